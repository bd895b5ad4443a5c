// The 730 reminder about the document data: the automatic 730/2 form needs, for every expense
// group of a prospect record that has an amount or any document field, the document date and at
// least one of the description and the denomination. The first group that lacks them logs the
// reminder once. The 740 has no such form and logs nothing.
#include "engines/expenses/oneri_calcolo.h"

namespace ONERI_NS {

using namespace calcolo;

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

// Offsets of a row of a multi-row buffer, added to the row's start.
constexpr Gruppo kRiga{24, Nessuno, 38, 118, 168};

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

// The groups of the record by kind; true when one lacks its document data.
bool GruppoMancante(const char* p) {
    switch (p[OffLettera]) {
        case '3': case '4': case '5': case '6': case '7': case 'C':
            return Mancante(p, {117, Nessuno, 30, 220, 270}, false);
        case '%': case 'N':
            return AnnoCorrenteIn(p, 153) && Mancante(p, {62, Nessuno, 232, 178, 228}, false);
        case 'k':
            return AnnoCorrenteIn(p, 24) && Mancante(p, {27, Nessuno, 181, 127, 177}, false);
        case 'Q':
            return ((p[58] == ' ' || p[58] == '1') && Mancante(p, {59, Nessuno, 277, 115, 265}, false)) ||
                   Mancante(p, {94, Nessuno, 357, 165, 269}, false);
        case 'T': return Mancante(p, {101, Nessuno, 172, 118, 168}, false);
        case 'W': case 'j': return Mancante(p, {167, 174, 85, 31, 81}, false);
        case 'g': case 'h': case 'x': case 'y': return Mancante(p, {Nessuno, Nessuno, 85, 31, 81}, true);
        case '[':
            return Mancante(p, {167, Nessuno, 85, 31, 81}, false) || Mancante(p, {174, Nessuno, 1965, 1911, 1961}, false);
        case '*': case 's': case 't': return false;
        case '?': case 'w':
            if (!AnnoCorrenteIn(p, 74)) return false;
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
