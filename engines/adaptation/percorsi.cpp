// Folders and markers of the data root.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "base/resolver.h"
#include "engines/adaptation/adeg_interno.h"
#include "services/kelmessaggi.h"

namespace fs = std::filesystem;

namespace adeg {

std::optional<fs::path> PercorsoDati(std::string_view relativo) {
    // The "/usr" of the logical names is the data root itself, so a folder built by hand from
    // the data root and the folder of the logical names are one: the resolver folds both.
    if (suite::RadiceDati().empty()) return std::nullopt;
    return suite::RisolviPercorso(relativo);
}

std::optional<fs::path> File740(std::string_view nome) {
    if (nome.empty() || nome.find('/') != std::string_view::npos || nome.find('\\') != std::string_view::npos)
        return std::nullopt;
    return PercorsoDati(std::string(Cartella740) + "/" + std::string(nome));
}

bool fnEsisteFileArchivi(std::string_view nome) {
    auto p = File740(nome);
    std::error_code ec;
    return p && fs::exists(*p, ec);
}

int ScriviMarcatore(std::string_view nome) {
    const std::string n(nome);
    auto p = File740(nome);
    if (!p) {
        errdisp(2, n.c_str());
        return -1;
    }
    // The marker's existence is the state: it appears whole or not at all.
    const fs::path tmp = p->string() + ".scrittura." + std::to_string(::getpid());
    int32_t valore = Ctx().contenutoMarcatori;
    unsigned char byte[4];
    for (int i = 0; i < 4; ++i) byte[i] = static_cast<unsigned char>((static_cast<uint32_t>(valore) >> (8 * i)) & 0xFF);
    std::error_code ec;
    fs::create_directories(p->parent_path(), ec);
    std::FILE* f = std::fopen(tmp.c_str(), "w+b");
    bool ok = f != nullptr;
    if (f) {
        ok = std::fwrite(byte, 1, 4, f) == 4;
        ok = std::fclose(f) == 0 && ok;
    }
    if (ok) {
        fs::rename(tmp, *p, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(tmp, ec);
        errdisp(2, n.c_str());
        return -1;
    }
    return 0;
}

void RimuoviFile740(std::string_view nome) {
    auto p = File740(nome);
    std::error_code ec;
    if (p) fs::remove(*p, ec);
}

}  // namespace adeg
