#include "services/cancella_dich.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/release.h"
#include "base/resolver.h"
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
    int h = RED_isamoo(nome.c_str(), "u", "m");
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

std::string NomeArchivio740(const std::string& archivio, int livello) {
    return std::string(rilascio::CartellaCorrente740) + "/" + archivio + "|S_" + std::to_string(livello);
}

std::vector<std::string> ArchiviCartella740(int livello) {
    std::vector<std::string> archivi;
    char cartella[4096];
    const std::string nome = std::string(rilascio::CartellaCorrente740) + "|S_" + std::to_string(livello);
    if (RED_NomeDirAdeg(nome.c_str(), cartella, sizeof cartella) != 0) return archivi;
    std::error_code ec;
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
        if (it->is_regular_file(ec) && Minuscolo(it->path().extension().string()) == ".db")
            archivi.push_back(Minuscolo(it->path().stem().string()));
    std::sort(archivi.begin(), archivi.end());
    return archivi;
}

}  // namespace suite

int WfnCancellaDich740(const char* codiceFiscale) {
    std::string codice = codiceFiscale ? std::string(codiceFiscale, strnlen(codiceFiscale, LunghezzaCodice)) : "";
    codice.resize(LunghezzaCodice, ' ');
    if (codice.find_first_not_of(' ') == std::string::npos) return -1;

    if (suite::RadiceDati().empty()) return -1;
    // The 740 folder as the archive names reach it now (the simulation's during a simulation).
    const int livello = suite::LivelloSimulazione();
    int esito = 0;
    for (const auto& a : suite::ArchiviCartella740(livello))
        if ((livello > 0 || a != Anagrafica) && SvuotaArchivio(suite::NomeArchivio740(a, livello), codice) != 0)
            esito = -1;
    return esito;
}
