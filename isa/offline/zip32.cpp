/*
 * Adds a list of files to a zip archive through libzip, steered by callbacks and options. Both sit
 * in process-wide objects that ZpInit and ZpSetOptions replace and ZpArchive reads, so a change
 * holds for the calls that follow. ZpArchive checks the options, the list and the files in that
 * order, queues the entries and leaves the writing to the close.
 */
#include "isa/offline/zip32.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace izip {
namespace {

ZIPUSERFUNCTIONS& Funzioni() {
    static ZIPUSERFUNCTIONS f;
    return f;
}
ZPOPT& Opzioni() {
    static ZPOPT o;
    return o;
}

void Scrivi(const std::string& testo) {
    if (Funzioni().print) Funzioni().print(testo);
}

// relative_path drops the root: "/a/b.txt" becomes "a/b.txt", or "b.txt" with senzaCartelle.
std::string NomeVoce(const std::string& file, bool senzaCartelle) {
    const std::filesystem::path p(file);
    if (senzaCartelle) return p.filename().string();
    std::string n = p.relative_path().generic_string();
    return n;
}

}  // namespace

int ZpInit(const ZIPUSERFUNCTIONS& funzioni) {
    Funzioni() = funzioni;
    return 1;
}

int ZpSetOptions(const ZPOPT& opzioni) {
    // A refused level leaves the earlier options in force; the range keeps fLevel - '0' within 0
    // to 9.
    if (opzioni.fLevel < '0' || opzioni.fLevel > '9') return 0;
    Opzioni() = opzioni;
    return 1;
}

ZPOPT ZpGetOptions() { return Opzioni(); }

int ZpArchive(const ZCL& comando) {
    const ZPOPT& o = Opzioni();
    if (o.fEncrypt || o.fRecurse || o.fUpdate || o.fFreshen || o.fComment || !o.Date.empty()) {
        Scrivi("zip: opzione non disponibile");
        return ZE_PARMS;
    }
    if (comando.FNV.empty() || comando.lpszZipFN.empty()) return ZE_NONE;
    // Every file must be readable before the archive is touched.
    for (const auto& f : comando.FNV) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(f, ec) || !std::ifstream(f, std::ios::binary)) {
            Scrivi("zip: impossibile leggere " + f);
            return ZE_OPEN;
        }
    }
    int errore = 0;
    zip_t* za = zip_open(comando.lpszZipFN.c_str(), ZIP_CREATE, &errore);
    if (!za) return ZE_CREAT;
    const zip_uint32_t livello = static_cast<zip_uint32_t>(o.fLevel - '0');
    for (const auto& f : comando.FNV) {
        zip_source_t* src = zip_source_file(za, f.c_str(), 0, -1);
        const std::string nome = NomeVoce(f, o.fJunkDir);
        zip_int64_t indice = src ? zip_file_add(za, nome.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS) : -1;
        if (indice < 0) {
            // libzip owns the source only after a successful add, so on failure it is freed here.
            if (src) zip_source_free(src);
            zip_discard(za);
            return ZE_OPEN;
        }
        const zip_int32_t metodo = livello == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(za, static_cast<zip_uint64_t>(indice), metodo, livello) != 0) {
            zip_discard(za);
            return ZE_PARMS;
        }
        if (Funzioni().ServiceApplication) {
            std::error_code ec;
            Funzioni().ServiceApplication(nome, static_cast<unsigned long>(std::filesystem::file_size(f, ec)));
        }
    }
    // The queued files are read and compressed here. A failed close leaves the handle open, so it
    // must still be discarded.
    if (zip_close(za) != 0) {
        zip_discard(za);
        return ZE_CREAT;
    }
    return ZE_OK;
}

}  // namespace izip
