#include "services/cancella_dich.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/release.h"
#include "isam/isam.h"

namespace fs = std::filesystem;

namespace {

constexpr int InizioCodice = 1;
constexpr int LunghezzaCodice = 16;
constexpr const char* Anagrafica = "anag4";

std::string Minuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Deletes the declarant's records of one archive in one batch: 0, or -1 with the archive as it was.
int SvuotaArchivio(const std::string& nome, const std::string& codice) {
    int h = isamoo(nome.c_str(), "u", "m");
    if (h < 0) return get_iserrno() == isam::ArchivioNonValido ? 0 : -1;
    const DefinizioneArchivio* d = isam::Definizione(h);
    if (!d || !suite::ArchivioDiDichiaranti(*d)) {
        isamcl(h);
        return 0;
    }
    std::vector<std::string> daCancellare;
    std::string r(static_cast<size_t>(d->lunghezzaRecord), ' ');
    bool ok = isamkey(h, 0) == 0;
    for (int rc = ok ? isamrf(h, r.data(), 0) : -1; rc == 0; rc = isamrn(h, r.data(), 0))
        if (r.compare(InizioCodice, LunghezzaCodice, codice) == 0) daCancellare.push_back(r);
    ok = ok && get_iserrno() == isam::FineArchivio;
    if (ok && !daCancellare.empty()) {
        ok = isam::InizioLotto(h) == 0;
        for (const auto& x : daCancellare)
            if (ok && isamdr(h, x.data()) != 0) ok = false;
        ok = ok ? isam::ConfermaLotto(h) == 0 : (isam::AnnullaLotto(h), false);
    }
    isamcl(h);
    return ok ? 0 : -1;
}

}  // namespace

namespace suite {

bool ArchivioDiDichiaranti(const DefinizioneArchivio& d) {
    if (d.lunghezzaRecord < InizioCodice + LunghezzaCodice || d.indici.empty()) return false;
    const auto& s = d.indici[0].segmenti;
    return s.size() >= 2 && s[0].inizio == 0 && s[0].lunghezza == 1 && s[1].inizio == InizioCodice &&
           s[1].lunghezza == LunghezzaCodice;
}

}  // namespace suite

int WfnCancellaDich740(const char* codiceFiscale) {
    std::string codice = codiceFiscale ? std::string(codiceFiscale, strnlen(codiceFiscale, LunghezzaCodice)) : "";
    codice.resize(LunghezzaCodice, ' ');
    if (codice.find_first_not_of(' ') == std::string::npos) return -1;

    // The 740 folder as the archive names reach it now (the simulation's during a simulation).
    char cartella[4096];
    if (RED_NomeDirAdeg(rilascio::CartellaCorrente740, cartella, sizeof cartella) != 0) return -1;
    std::error_code ec;
    if (!fs::is_directory(cartella, ec)) return 0;
    std::vector<fs::path> archivi;
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
        if (it->is_regular_file(ec) && Minuscolo(it->path().extension().string()) == ".db" &&
            Minuscolo(it->path().stem().string()) != Anagrafica)
            archivi.push_back(it->path());
    std::sort(archivi.begin(), archivi.end());
    int esito = 0;
    for (const auto& a : archivi)
        if (SvuotaArchivio((a.parent_path() / a.stem()).string(), codice) != 0) esito = -1;
    return esito;
}
