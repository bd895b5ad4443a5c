// IVS: the prospect of the category or INPS code changed during the year (record "B").
#include <cstring>

#include "engines/sections/man03_interno.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"

namespace man03 {
namespace {

using namespace ivs;

void AliquotaUnicaSaldoDa(const char* r) {
    // The indicator is -1 for true: position "C" with both age flags blank. Either flag filled, or
    // another position, gives 0.
    S().bAliquotaUnicaSaldo = r[Posizione] == 'C' && Vuoto(r, Minore21) && Vuoto(r, Compie21) ? -1 : 0;
}

void PredefinitoSeVuoto(char* r, int off, char valore) {
    if (Vuoto(r, off)) r[off] = valore;
}

}  // namespace

// Mode 0 computes the main record `a`; another mode computes the prospect `p`, reading from `a`
// what it is compared with. The copy of `a` in the shared state is refreshed in both modes, even
// if `p` is null.
void sbVariazioneCategoriaIVS(char* a, char* p, int modo) {
    StatoIVS& s = S();
    std::memcpy(s.RecordIVSPrincipale, a, LunghezzaCoppia);
    if (modo == 0) {
        // 1. the main record
        s.bVariazioneCategoria = false;
        AliquotaUnicaSaldoDa(a);
        s.bAliquotaUnicaAcconti = a[Posizione] == 'C' && Vuoto(a, Minore21Acconti) && Vuoto(a, Compie21Acconti) ? -1 : 0;
        // The income reader goes first because it also loads the category's contribution table
        // into the shared state.
        sbLeggiRedditiIVS(a);
        sbCalcolaSaldoIVS(a);
        sbCalcolaAccontiIVS(a);
        DescrizioneCategoria(a, a[Categoria], Descrizione);
        return;
    }
    if (!p) return;
    // 2.1 what the prospect's checks compare with
    s.bVariazioneCategoria = true;
    // A missing code is stored as a written zero, so fnStessaPosizioneINPS has a proper amount to
    // compare.
    if (Nullo(a, CodiceAzienda)) Imp().Scrivi(s.codiceAziendaPrincipale, 0);
    else std::memcpy(s.codiceAziendaPrincipale, a + CodiceAzienda, LunghezzaImporto);
    std::memcpy(s.posizionePrincipale, a + PosizioneInps, 2);
    s.categoriaPrincipale = a[Categoria];
    // Months are added over the three columns of each band: 3, 0 and 6 give 9.
    s.mesiFascia1Principale = N(a, Mesi50) + N(a, MesiU21) + N(a, MesiOrd);
    s.mesiFascia2Principale = N(a, MesiF2_50) + N(a, MesiF2U21) + N(a, MesiF2Ord);
    AliquotaUnicaSaldoDa(p);
    p[VariazioneCategoria] = 'S';
    p[SegnoTitolare] = ' ';
    if (C().bRecordEsistente) {
        // 2.4 defaults of the blank bytes
        PredefinitoSeVuoto(p, Manuale, 'N');
        PredefinitoSeVuoto(p, Creazione, 'S');
        PredefinitoSeVuoto(p, PrimoAccontoDovuto, 'S');
        PredefinitoSeVuoto(p, SecondoAccontoDovuto, 'S');
        PredefinitoSeVuoto(p, RateManuali, 'N');
        DescrizioneCategoria(p, p[Categoria], Descrizione);
    } else {
        // 2.5 a prospect of a new main record
        PredefinitoSeVuoto(p, Manuale, 'N');
        p[Creazione] = 'S';
        p[RateManuali] = 'N';
        // This runs once per state flag, so later recalculations keep what the user has since
        // entered in these fields.
        if (!s.prospettoInizializzato) {
            p[Manuale] = 'N';
            for (int c : {MassimaleFisso, Minore21, Compie21, Riduzione50Saldo}) Sbianca(p, c);
            s.prospettoInizializzato = true;
        }
        // Advances code 7 turns off both advances of the prospect.
        const char dovuti = CodiceAcconti() == 7 ? 'N' : 'S';
        p[PrimoAccontoDovuto] = dovuti;
        p[SecondoAccontoDovuto] = dovuti;
        if (Vuoto(p, Posizione)) p[Posizione] = a[Posizione];
        if (p[Posizione] == 'C' && contalettere(p + CodiceFiscaleTitolare, 16) == 0)
            std::memcpy(p + CodiceFiscaleTitolare, a + CodiceFiscaleTitolare, 16);
        if (p[Categoria] == '3' || p[Categoria] == '2') {
            DescrizioneCategoria(p, p[Categoria], Descrizione);
        } else {
            // Any other category is blanked, and sbLeggiRedditiIVS then skips the table lookup.
            Sbianca(p, Descrizione, 20);
            Sbianca(p, Categoria, 2);
        }
    }
    // 2.6-2.8 the prospect computed on its share of the year
    if (p[Manuale] != 'S') sbAzzeraColonneNonUsate(p);
    // Zero counts as missing here: a prospect with income 0 takes the main record's figure.
    if (Nullo(p, RedditoSaldo)) Metti(p, RedditoSaldo, I(a, RedditoSaldo));
    if (Nullo(p, RedditoAcconti)) Metti(p, RedditoAcconti, I(a, RedditoAcconti));
    // This replaces the main record's table in the shared state with that of the prospect's
    // category.
    sbLeggiRedditiIVS(p);
    sbCalcolaSaldoIVS(p);
    sbCalcolaAccontiIVS(p);
}

// Compares with the values saved by the last prospect pass of sbVariazioneCategoriaIVS, which must
// therefore have run before. Code, position and category must all match.
bool fnStessaPosizioneINPS(const char* p) {
    const StatoIVS& s = S();
    return cfcmp(p + CodiceAzienda, s.codiceAziendaPrincipale, 5, LunghezzaImporto) == 0 &&
           std::memcmp(p + PosizioneInps, s.posizionePrincipale, 2) == 0 && p[Categoria] == s.categoriaPrincipale;
}

void sbMessaggiVariazioneCategoria(const char* p) {
    // An unchanged position only logs the message; the prospect is not altered.
    if (fnStessaPosizioneINPS(p))
        KelLog(0, 0, 0, 4,
               "Il prospetto  deve essere compilato solo se, nel corso dell'anno e' variata la categoria d'appartenenza e/o il codice Inps.",
               "");
}

}  // namespace man03
