// The notes step of the year adaptation over 5,000 declarants with 3 notes each, beside the bare
// carry of the same records: reading last year's notes and adding them to this year's archive
// straight through the ISAM layer in one batch. The step also checks every declarant in last
// year's anagraphic archive; its target is twice the bare carry. The ratio is printed beside
// its target; the exit code is 1 only when a note was not carried.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engines/adaptation/kelrd4adeg.h"
#include "engines/adaptation/campi_registri.h"
#include "engines/common/misura_bench.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDichiaranti = 5000;
constexpr int kNotePerDichiarante = 3;
constexpr int kRipetizioni = 5;
constexpr double kRapportoMassimo = 2.0;
constexpr int kPassoNote = 15;

std::string CodiceFiscale(int i) { return misura::CodiceFiscale("VRDLCU70A01H", i); }

bool Posa(std::string& errore) {
    Pds prec, corr;
    if (!prec.Load("rd4adeap") || !corr.Load("rd4gnote")) {
        errore = "descrittori non trovati";
        return false;
    }
    int ha = prec.ApriArchivio(0), hn = prec.ApriArchivio(1);
    if (!misura::InizioLotti({ha, hn}, ha >= 0 && hn >= 0 && corr.ApriArchivio(0) >= 0, errore)) return false;
    for (int i = 0; i < kDichiaranti; ++i) {
        const std::string cf = CodiceFiscale(i);
        const std::string a = misura::RecordDichiarante(cf, i);
        bool ok = isamwa(ha, a.data()) == 0;
        for (int n = 1; ok && n <= kNotePerDichiarante; ++n) {
            std::string r = a;
            r[adeg::nota::Tipo] = '1';
            std::memcpy(r.data() + adeg::nota::Testo, "Nota dell'anno precedente", 25);
            stint(n, r.data() + adeg::nota::Numero);
            r[adeg::nota::Quadro] = ' ';
            ok = isamwa(hn, r.data()) == 0;
        }
        if (!ok) return misura::ScritturaFallita(errore);
    }
    return isam::ConfermaLotto(ha) == 0 && isam::ConfermaLotto(hn) == 0;
}

constexpr const char* kNoteCorrenti = "/usr/diz4/annot";

// This year's notes emptied for the next round.
bool Svuota() { return misura::Svuota(kNoteCorrenti); }
int Contati() { return misura::Contati(kNoteCorrenti); }

void CopiaDiretta() {
    int hs = RED_isamoo("/usr/red422/annot", "r", "m");
    int ht = isamoo("/usr/diz4/annot", "u", "m");
    std::string r(2048, ' ');
    isam::InizioLotto(ht);
    for (int rc = isamrf(hs, r.data(), 0); rc == 0; rc = isamrn(hs, r.data(), 0)) isamwa(ht, r.data());
    isam::ConfermaLotto(ht);
    isamcl(ht);
    isamcl(hs);
}

}  // namespace

int main() {
    const auto temporanea = misura::RadiceTemporanea("note_bench");
    if (!temporanea) return 1;
    const fs::path radice = *temporanea;
    std::string errore;
    int esito = 1;
    if (!Posa(errore)) {
        std::fprintf(stderr, "note_bench: %s\n", errore.c_str());
    } else {
        const double diretta = misura::Migliore(kRipetizioni, Svuota, CopiaDiretta);
        const int attese = kDichiaranti * kNotePerDichiarante;
        const bool copiate = Contati() == attese;
        const double passo = misura::Migliore(kRipetizioni, Svuota, [] { WfnAdeguaQuadriRd4(kPassoNote, nullptr); });
        const bool portate = Contati() == attese;
        const double rapporto = diretta > 0 ? passo / diretta : 0;
        std::printf("passo delle note dell'adeguamento, %d dichiaranti, %d note\n", kDichiaranti, attese);
        misura::Riepilogo("copia diretta", diretta, "passo note", passo, rapporto, kRapportoMassimo,
                          copiate && portate ? "tutte le note portate" : "note mancanti", "fuori obiettivo: passo note");
        // A benchmark is not a test: a slow run is printed, not failed; a wrong outcome is.
        esito = copiate && portate && diretta > 0 && passo >= 0 ? 0 : 1;
    }
    std::error_code ec;
    fs::remove_all(radice, ec);
    return esito;
}
