// The 730 reminder about the document data: the automatic 730/2 form needs, for every expense
// group of a prospect record that has an amount or any document field, the document date and at
// least one of the description and the denomination. The first group that lacks them logs the
// reminder once. The 740 has no such form and logs nothing.
#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"

namespace ONERI_NS {

using namespace calcolo;
using namespace quadri::rp;

namespace {

constexpr int LunghezzaDescrizione = 80;
constexpr int LunghezzaDenominazione = 50;
constexpr int LunghezzaData = 4;
constexpr int Nessuno = -1;

// One group of a record: its amounts (Nessuno when the group is tested even when empty) and the
// document fields.
struct Gruppo {
    int importo;
    int importo2;
    int descrizione;
    int denominazione;
    int data;
};

// Offsets of a row of a multi-row buffer, added to the row's start. The row's denomination (118)
// and document date (168) are not described by the row's layout.
constexpr Gruppo kRiga{multiriga::RRIMPORTO, Nessuno, multiriga::RRDESCRIZIONE, 118, 168};

bool Mancante(const char* r, const Gruppo& g, bool sempre) {
    const bool documento = TestCampo(r, g.descrizione, LunghezzaDescrizione, 0) != 0 ||
                           TestCampo(r, g.denominazione, LunghezzaDenominazione, 0) != 0 ||
                           TestCampo(r, g.data, LunghezzaData, 6) != 0;
    const bool importo = (g.importo != Nessuno && Pieno(r, g.importo)) || (g.importo2 != Nessuno && Pieno(r, g.importo2));
    if (!sempre && !importo && !documento) return false;
    const bool testo = TestCampo(r, g.descrizione, LunghezzaDescrizione, 0) != 0 ||
                       TestCampo(r, g.denominazione, LunghezzaDenominazione, 0) != 0;
    return TestCampo(r, g.data, LunghezzaData, 6) == 0 || !testo;
}

bool AnnoCorrenteIn(const char* p, int off) { return ldint(p + off) == AnnoCorrente(); }

// The groups of each record kind.
constexpr Gruppo kMutuo{mutui::InteressiPagati, Nessuno, mutui::RPMC0030, mutui::RPMC0220, mutui::RPMD0270};
constexpr Gruppo kEdilizia{edilizia::Rata, Nessuno, edilizia::RPEC0232, edilizia::RPEC0178,
                           edilizia::RPED0228};
constexpr Gruppo kEnergia{energia::SpesaTotale, Nessuno, energia::RPKC0181, energia::RPKC0127,
                          energia::RPKD0177};
constexpr Gruppo kVeicolo{veicoli::Spesa, Nessuno, veicoli::RPVC0277, veicoli::RPVC0115, veicoli::RPVD0265};
constexpr Gruppo kVeicoloUlteriore{veicoli::Ulteriore94, Nessuno, veicoli::RPVC0357, veicoli::RPVC0165,
                                   veicoli::RPVD0269};
constexpr Gruppo kCane{cani::RPCI0101, Nessuno, cani::RPCC0172, cani::RPCC0118, cani::RPCD0168};
constexpr Gruppo kAbitazione{abitazioni::REDSPESAB_LOCAZ, abitazioni::RPJI0174, abitazioni::RPJC0085,
                             abitazioni::RPJC0031, abitazioni::RPJD0081};
constexpr Gruppo kLocazione{Nessuno, Nessuno, locazioni::RPLC0085, locazioni::RPLC0031, locazioni::RPLD0081};
constexpr Gruppo kLeasing{leasing::LeasingRigaColonna1, Nessuno, leasing::RPXC0085, leasing::RPXC0031, leasing::RPXD0081};
constexpr Gruppo kLeasingUlteriore{leasing::LeasingRigaColonna2, Nessuno, leasing::RPXC1965, leasing::RPXC1911,
                                   leasing::RPXD1961};

// The groups of the record by kind; true when one lacks its document data.
bool GruppoMancante(const char* p) {
    switch (p[OffLettera]) {
        case '3': case '4': case '5': case '6': case '7': case 'C': return Mancante(p, kMutuo, false);
        case '%': case 'N': return AnnoCorrenteIn(p, edilizia::Anno) && Mancante(p, kEdilizia, false);
        case 'k': return AnnoCorrenteIn(p, energia::Anno) && Mancante(p, kEnergia, false);
        case 'Q': {
            const char codice = p[veicoli::CodiceRate];
            return ((codice == ' ' || codice == '1') && Mancante(p, kVeicolo, false)) ||
                   Mancante(p, kVeicoloUlteriore, false);
        }
        case 'T': return Mancante(p, kCane, false);
        case 'W': case 'j': return Mancante(p, kAbitazione, false);
        case 'g': case 'h': case 'x': case 'y': return Mancante(p, kLocazione, true);
        case '[': return Mancante(p, kLeasing, false) || Mancante(p, kLeasingUlteriore, false);
        case '*': case 's': case 't': return false;
        case '?': case 'w':
            if (!AnnoCorrenteIn(p, multiprospetto::RPAN0074)) return false;
            break;
        default: break;
    }
    const int righe = ldint(p + OffNumeroRighe);
    for (int i = 0; i < righe; ++i) {
        const char* riga = p + InizioRighe + LunghezzaRiga * i;
        if (Mancante(riga, kRiga, false)) return true;
    }
    return false;
}

}  // namespace

void sbPromemoriaDocumenti730(char* p) {
    if (!p || !Modello730()) return;
    if (GruppoMancante(p))
        Log(Notizia,
            "Ai fini della compilazione automatica del quadro 730/2 si ricorda che è necessaria la compilazione del "
            "campo \"Data documento\" e di almeno un campo tra: \"Descrizione documento\" e \"Denominazione/Rif "
            "doc.\".");
}

}  // namespace ONERI_NS
