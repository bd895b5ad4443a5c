/*
 * Makes, empties or fills a selection archive, working on it through the ISAM calls.
 * WfnCreaSelettiva checks the arguments and hands mode 0 to Svuota and mode 1 to Riempi, which
 * copies company code and tax code from the model's register. Filling does not empty the selection
 * first and does not create it, so a caller wanting a fresh list runs mode 0 before mode 1.
 */
#include "services/selettiva.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/release.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace {

// The register of each model: its archive and the index by record kind and company code.
struct Registro {
    const char* modello;
    const char* archivio;  // in the current year's folder
    int indiceCodice;
};
const Registro kRegistri[] = {
    {.modello = "740", .archivio = "/anag4", .indiceCodice = 3},
};
// Offsets of the register record.
constexpr int RegTipo = 0;
constexpr int RegCodiceFiscale = 1;
constexpr int RegCodiceAzienda = 17;

DefinizioneArchivio Definizione() {
    DefinizioneArchivio d{selettiva::LunghezzaRecord, {}};
    d.indici.push_back({{{selettiva::CodiceAzienda, 2, 1}}, false});
    return d;
}

int Svuota(const char* selezione) {
    int h = isamoo(selezione, "u", "m");
    if (h < 0) {
        auto base = suite::RisolviArchivio(selezione ? selezione : "", suite::ModoNome::Semplice);
        // Only a missing archive is created; after any other open error the existing one is left
        // alone and the answer is -1.
        if (get_iserrno() != isam::ArchivioMancante || !base) return -1;
        return isam::Crea(*base, Definizione()) == 0 ? 0 : -1;
    }
    // All records are gathered before the first delete, so the deletions cannot disturb the walk
    // through the index.
    std::vector<std::string> chiavi;
    std::string r(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    for (int rc = isamrf(h, r.data(), 0); rc == 0; rc = isamrn(h, r.data(), 0)) chiavi.push_back(r);
    int esito = 0;
    // A failed delete does not end the loop: the remaining records are still tried and the result
    // is -1.
    for (const auto& k : chiavi)
        if (isamdr(h, k.data()) != 0) esito = -1;
    isamcl(h);
    return esito;
}

int Riempi(const Registro& reg, const char* selezione, int da, int a) {
    const std::string nome = std::string(rilascio::CartellaCorrente740) + reg.archivio;
    int hr = isamoo(nome.c_str(), "r", "m");
    if (hr < 0) return -1;
    int hs = isamoo(selezione, "u", "m");
    if (hs < 0 || isamkey(hr, reg.indiceCodice) != 0) {
        isamcl(hr);
        if (hs >= 0) isamcl(hs);
        return -1;
    }
    std::string r(static_cast<size_t>(isam::LunghezzaRecord(hr)), ' ');
    // Kind and lower bound form the start key, so the walk begins near the first wanted code
    // instead of at the top of the register.
    r[RegTipo] = 'A';
    stint(da, r.data() + RegCodiceAzienda);
    int n = 0;
    for (int rc = isamrg(hr, r.data(), 0); rc == 0 && n >= 0; rc = isamrn(hr, r.data(), 0)) {
        if (r[RegTipo] != 'A') break;
        const int codice = ldint(r.data() + RegCodiceAzienda);
        if (codice < da) continue;
        // Codes rise along the index, so the first one above the range ends the walk: with 5 to 9,
        // code 9 is written and code 10 stops the loop.
        if (a != 0 && codice > a) break;
        std::string s(static_cast<size_t>(isam::LunghezzaRecord(hs)), ' ');
        stint(codice, s.data() + selettiva::CodiceAzienda);
        std::memcpy(s.data() + selettiva::CodiceFiscale, r.data() + RegCodiceFiscale, 16);
        // When the add fails the record is rewritten instead, so a code already in the selection
        // is refreshed and still counted. If both fail, n = -1 ends the loop, and records written
        // earlier stay.
        if (isamwa(hs, s.data()) != 0 && isamrw(hs, s.data()) != 0) n = -1;
        else ++n;
    }
    isamcl(hr);
    isamcl(hs);
    return n;
}

}  // namespace

int WfnCreaSelettiva(const char* modello, const char* filtro, int modo, const char* selezione,
                     const char* inizio, const char* fine) {
    (void)filtro;
    if (!selezione || !*selezione) return -1;
    if (modo == 0) return Svuota(selezione);
    if (modo != 1 || !modello) return -1;
    for (const auto& reg : kRegistri)
        if (std::strcmp(reg.modello, modello) == 0)
            return Riempi(reg, selezione, inizio ? ldint(inizio) : 0, fine ? ldint(fine) : 0);
    return -1;
}
