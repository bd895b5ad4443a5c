/*
 * Deletes one declarant's records from the archives of a 740 folder. The entry point pads the
 * code, lists the folder's databases and hands each logical name to a helper, which opens the
 * archive, checks the shape of its primary key, gathers the matching records and deletes them in
 * one batch. The gathering step jumps from record kind to record kind on index 0, so it depends on
 * that key shape having been checked first.
 */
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
#include "isam/lotto.h"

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
    // ArchivioNonValido counts as nothing to empty; any other open error is a failure.
    if (h < 0) return get_iserrno() == isam::ArchivioNonValido ? 0 : -1;
    const DefinizioneArchivio* d = isam::Definizione(h);
    if (!d || !suite::ArchivioDiDichiaranti(*d)) {
        isamcl(h);
        return 0;
    }
    // The list is completed before the first deletion, so the walk along the index never runs over
    // records being removed.
    std::vector<std::string> daCancellare;
    bool ok = suite::RecordsDelDichiarante(h, codice, daCancellare);
    if (ok && !daCancellare.empty()) {
        isam::Lotto lotto(h);
        ok = lotto.Aperto();
        for (const auto& x : daCancellare)
            if (ok && isamdr(h, x.data()) != 0) ok = false;
        // Reached after a failure too: a false ok tells the batch to drop the deletions already
        // made.
        ok = lotto.Concludi(ok);
    }
    isamcl(h);
    return ok ? 0 : -1;
}

}  // namespace

namespace suite {

bool ArchivioDiDichiaranti(const DefinizioneArchivio& d) {
    // The record needs at least 17 bytes, 1 for the kind and 16 for the code, and the first two
    // key segments must cover exactly those.
    if (d.lunghezzaRecord < InizioCodice + LunghezzaCodice || d.indici.empty()) return false;
    const auto& s = d.indici[0].segmenti;
    return s.size() >= 2 && s[0].inizio == 0 && s[0].lunghezza == 1 && s[1].inizio == InizioCodice &&
           s[1].lunghezza == LunghezzaCodice;
}

bool RecordsDelDichiarante(int h, const std::string& codice, std::vector<std::string>& v) {
    const int lunghezza = isam::LunghezzaRecord(h);
    if (lunghezza < InizioCodice + LunghezzaCodice || codice.size() != LunghezzaCodice || isamkey(h, 0) != 0)
        return false;
    const std::string n(static_cast<size_t>(lunghezza), '\0');
    auto delDichiarante = [&](const std::string& r, char tipo) {
        return r[0] == tipo && r.compare(InizioCodice, LunghezzaCodice, codice) == 0;
    };
    // Running off the index or finding no key is the normal end of a walk; other error codes mean
    // a failed read.
    auto fine = [] { return get_iserrno() == isam::FineArchivio || get_iserrno() == isam::ChiaveNonTrovata; };
    // The first kind present.
    std::string r = n;
    int rc = isamrg(h, r.data(), 0);
    while (rc == 0) {
        const char tipo = r[0];
        // The kind and the code with the lowest bytes after them: the records of the declarant
        // lie around that point (a negative number after the code sorts before it).
        std::string sonda = n;
        sonda[0] = tipo;
        sonda.replace(InizioCodice, LunghezzaCodice, codice);
        std::string x = sonda;
        // A miss is expected here, since the probe has zero bytes after the code. The walks below
        // start from the probe's place either way.
        const bool esatto = isamrk(h, x.data(), 0) == 0;
        if (!esatto && get_iserrno() != isam::ChiaveNonTrovata) return false;
        std::vector<std::string> prima;
        std::string p = n;
        int rp;
        while ((rp = isamrp(h, p.data(), 0)) == 0 && delDichiarante(p, tipo)) prima.push_back(p);
        if (rp != 0 && !fine()) return false;
        // The backward walk meets the records in descending order, so they are added reversed:
        // read as r2, r1, they go into v as r1, r2.
        v.insert(v.end(), prima.rbegin(), prima.rend());
        x = sonda;
        // The backward walk moved the position, so the probe is read again before going forward.
        // An exact match is seen by neither walk and is added between them.
        isamrk(h, x.data(), 0);
        if (esatto) v.push_back(x);
        int rn;
        while ((rn = isamrn(h, p.data(), 0)) == 0 && delDichiarante(p, tipo)) v.push_back(p);
        if (rn != 0 && !fine()) return false;
        // The next kind present.
        if (static_cast<unsigned char>(tipo) == 0xFF) return true;
        r = n;
        // With kinds A and C present, the probe after A starts with B and zero bytes, and so lands
        // on the first C record.
        r[0] = static_cast<char>(static_cast<unsigned char>(tipo) + 1);
        rc = isamrg(h, r.data(), 0);
    }
    return fine();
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
    // At most 16 bytes are read, so a full code needs no terminator. A shorter one is padded: 11
    // characters get 5 blanks, as RecordsDelDichiarante accepts only 16.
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
