// The carry of last year's building-works, "pace contributiva" and furniture prospects into this
// year's quadro RP (export FnRipAnnoPrec_Edilizia_W32). Every record the carry adds bears the mark
// "A", so that a second run (mode 2) first removes what the first one carried and never doubles
// it; mode 1 first switches the building-works item to simple entry, which removes the
// declarant's building-works records with their related kinds.
#include <algorithm>
#include <string>
#include <vector>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "isam/isam.h"
#include "ret/contesto.h"

namespace ONERI_NS {

using namespace calcolo;

namespace {

constexpr char MarcaRiporto = 'A';
constexpr int PosizioneEdilizia = quadri::rp::SezIIIProspettoInterventi;  // the building-works item of the main record
constexpr int ModoSemplice = 1;          // switch the item to simple entry first
constexpr int ModoRipeti = 2;            // remove what an earlier run carried

// The mark byte of a carried record by kind: building works and "pace contributiva" at 173, the
// furniture records at 126 (where their carry writes it).
struct Riportato {
    char lettera;
    int marca;
    bool righe;  // the record has rows in the rows archive
};
constexpr Riportato kRiportati[] = {
    {'N', quadri::rp::edilizia::StatoRiga, false},
    {'%', quadri::rp::edilizia::StatoRiga, false},
    {'w', quadri::rp::multiprospetto::RPAF0126, true},
    {'*', quadri::rp::multiprospetto::RPAF0126, true},
    {'?', quadri::rp::multiprospetto::RPAF0126, true},
};
const Riportato* RiportatoDi(char lettera) {
    for (const auto& r : kRiportati)
        if (r.lettera == lettera) return &r;
    return nullptr;
}

// Last year's archives, opened through the adaptation names and closed on every path.
class ArchivioPrecedente {
public:
    explicit ArchivioPrecedente(const char* nome) : h_(nome ? RED_isamoo(nome, "r", "m") : -1) {}
    ~ArchivioPrecedente() {
        if (h_ >= 0) isamcl(h_);
    }
    ArchivioPrecedente(const ArchivioPrecedente&) = delete;
    ArchivioPrecedente& operator=(const ArchivioPrecedente&) = delete;
    int Handle() const { return h_; }
    bool Aperto() const { return h_ >= 0; }

private:
    int h_;
};

struct NomiPrecedenti {
    const char* quadro;
    const char* righe;
};
NomiPrecedenti Precedenti() {
    if (Modello730()) return {"/usr/red322/qe", "/usr/red322/qerow"};
    if (Modello740()) return {"/usr/red422/qp", "/usr/red422/qprow"};
    return {nullptr, nullptr};
}

// The rows of a removed prospect record.
void EliminaRighe(const char* record, int righe) {
    if (!isam::Aperto(righe)) return;
    std::string b(static_cast<size_t>(std::max(isam::LunghezzaRecord(righe), LunghezzaRiga)), ' ');
    movebyte(b.data(), record, 19);
    stint(0, b.data() + quadri::rp::multiriga::RRNUMERO);
    stint(0, b.data() + quadri::rp::multiriga::RRMODULO);
    b[quadri::rp::multiriga::RRTIPO] = record[OffLettera];
    std::vector<std::string> trovate;
    if (isamrg(righe, b.data(), 0) == 0) {
        do {
            if (bytecmp(b.data(), record, 19) != 0 || b[quadri::rp::multiriga::RRTIPO] != record[OffLettera]) break;
            trovate.push_back(b);
        } while (isamrn(righe, b.data(), 0) == 0);
    }
    for (const auto& r : trovate)
        if (isamdr(righe, r.data()) != 0) errdisp(2, ArchivioRigheOneri);
}

}  // namespace

void sbEliminaRiportiAnnoPrec(char* principale, char lettera, int handle, int modo, int righe) {
    if (!principale) return;
    const Riportato* k = RiportatoDi(lettera);
    if (!k) return;
    // The records are gathered first and removed afterwards, so that the scan never stands on a
    // record that is gone.
    std::vector<std::string> eliminati;
    ScorriTipo(principale, lettera, handle, [&](char* r) {
        if (modo != ModoRipeti || r[k->marca] == MarcaRiporto) eliminati.emplace_back(r, LunghezzaRecord);
        return true;
    });
    for (const auto& r : eliminati) {
        if (isamdr(handle, r.data()) != 0) {
            errdisp(2, ArchivioOneri);
            continue;
        }
        if (k->righe) EliminaRighe(r.data(), righe);
    }
}

int FnRipAnnoPrec_Edilizia_W32(char* principale, int modo) {
    if (!principale) return 0;
    ArchivioTemporaneo qp(ArchivioOneri, "u");
    ArchivioTemporaneo qprow(ArchivioRigheOneri, "u");
    const NomiPrecedenti nomi = Precedenti();
    ArchivioPrecedente origine(nomi.quadro), origineDati(nomi.quadro), origineRighe(nomi.righe);
    // 2. Without last year's archives nothing can be carried again: nothing is removed either.
    if (modo == ModoSemplice) {
        fnPassaggioAnaliticoNormaleW32(principale, PosizioneEdilizia, 0);
    } else if (modo == ModoRipeti && origine.Aperto()) {
        for (const auto& k : kRiportati)
            sbEliminaRiportiAnnoPrec(principale, k.lettera, qp.Handle(), ModoRipeti, qprow.Handle());
    }
    const char* cf = g_StructDichiarazione ? g_StructDichiarazione + strdich::CodiceFiscale
                                           : principale + OffCodiceFiscale;
    const char lettera = principale[0];
    int esito = 0;
    // 3. Building works.
    if (fnRiportoEdilizia(origine.Handle(), origineDati.Handle(), qp.Handle(), 0, 0, cf, lettera, MarcaRiporto)) {
        sbCalcolaE21_E22(principale, qp.Handle());
        sbCalcolaE21_E22(principale, qp.Handle());
        esito = 1;
    }
    // 4. "Pace contributiva".
    if (fnRiportoPaceContributiva(origine.Handle(), qp.Handle(), principale, 0, cf, lettera, MarcaRiporto)) {
        sbTotalizzaRigheProspetti(principale, 'X');
        esito = 1;
    }
    // 5. Furniture. The carry's own main records are working copies of this one (this year's
    // module number for the new records); the main record itself is totalled after each kind.
    for (char tipo : {'w', '*', '?'}) {
        std::string destinazione(LunghezzaLavoro, ' ');
        movebyte(destinazione.data(), principale, LunghezzaRecord);
        const std::string sorgente = destinazione;
        if (fnRiportoArredo(origine.Handle(), qp.Handle(), qprow.Handle(), origineRighe.Handle(),
                            destinazione.data(), sorgente.data(), cf, lettera, MarcaRiporto, tipo)) {
            sbTotalizzaRigheProspetti(principale, 'X');
            esito = 1;
        }
    }
    // 6. The archives close with their holders.
    return esito;
}

}  // namespace ONERI_NS
