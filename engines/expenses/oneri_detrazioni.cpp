// The detractable and deductible computations of the main record of quadro RP: every item
// entered in detail (its flag 'S') takes its totals from the declarant's prospect records and
// rows again, and is held within its legal limit; in the 740 the total income of quadro RN and
// the quadro totals follow. Only the record buffer given is changed.
#include <cstring>
#include <string>

#include "engines/expenses/campi_rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "isam/isam.h"

namespace ONERI_NS {

using namespace calcolo;

namespace {

constexpr int Arrotondato = 1;
constexpr int NonArrotondato = 0;

// The handles of one computation: the quadro archive the caller gave and the rows archive.
struct Archivi {
    int quadro;
    ArchivioTemporaneo righe{ArchivioRigheOneri, "r"};
    explicit Archivi(int h) : quadro(h) {}
    bool Voce(char* r, int posizione, int arrotonda) {
        return RicalcolaVoce(r, posizione, arrotonda, quadro, righe.Handle());
    }
};

// Item P recomputed, then its amount (at `importo`) within `limite` and rounded to whole euro.
void VoceConLimite(Archivi& a, char* r, int posizione, int arrotonda, int importo, const char* limite) {
    if (!a.Voce(r, posizione, arrotonda)) return;
    Trattieni(r, importo, DecConst(limite));
    Euro(r, importo);
}

// ---- sbCalcolaOneriDetraz steps -------------------------------------------------------------------
// 21. RP14, the home leasing (prospect '[').
void ProspettoLeasing(char* r, int handle) {
    using namespace campi_rp;
    if (r[Leasing] != 'S') {
        for (int o : {LeasingMarca1051, LeasingMarca2046, LeasingMarca2047}) r[o] = ' ';
        cfinit(r, LeasingData, 4, 6);
        for (int o : {LeasingTotale1, LeasingTotale3, LeasingTotale2, LeasingTotale4}) Azzera(r, o);
        stint(0, r + LeasingNumero);
        return;
    }
    std::string chiave = ChiaveTipo(r, '[');
    movebyte(chiave.data(), r, 21);
    stint(0, chiave.data() + OffNumero);
    sbRicalcolaLeasing(r);
    sbTotaleProspettoQuadrato(r, chiave.data(), 1, handle);
    if (fnContaProspettiTipo(r, '[', handle, 1) != 1) {
        cfinit(r, LeasingData, 4, 6);
        stint(0, r + LeasingNumero);
    }
}

// 22. RP80, the start-ups (prospect '<').
void ProspettoStartUp(char* r, int handle) {
    using namespace campi_rp;
    if (r[StartUp] != 'S') return;
    cfinit(r, StartUpCodiceFiscale, 16, 0);
    cfinit(r, StartUpIdEstero, 16, 0);
    for (int o : {StartUpImportoRiga, StartUpImporto, StartUpTotale}) Azzera(r, o);
    stint(0, r + StartUpIntero);
    stint(0, r + StartUpCodice);
    sbRicalcolaTotaleTipo(r, StartUpTotale, handle, Arrotondato);
    std::string chiave = ChiaveTipo(r, '<');
    if (fnContaAltriRecordTipo(chiave.data()) <= 1) {
        sbCopiaDatiProspetto(r, '<', StartUpCodiceFiscale);
        Copia(r, StartUpImporto, StartUpTotale);
    }
}

// 23. The items of the per-expense limit table.
void VociTabellaLimiti(Archivi& a, char* r) {
    for (const auto& e : g_TabellaLimiti) {
        if (!a.Voce(r, e.Posizione, Arrotondato)) continue;
        if (e.CampoAventiDiritto != -1)
            stint(fnContaProspettiTipo(r, static_cast<char>(e.Lettera), a.quadro, 0), r + e.CampoAventiDiritto);
        else
            sbDopoCaseLimite(r, e.CampoImporto, 0);
    }
}

// 24-25 of the detractable items; 14 of the deductible ones.
void RicalcoloReddito(char* r, int flag) {
    if (Modello740() && flag != 0 && r[OffCalcolo] != 'S') RN_CalcolaRedditoComplessivo(RecRNOneri, r);
}

// ---- sbCalcolaOneriDeducibili steps -----------------------------------------------------------------
// 4-5. The spouse (prospect 'L') and the participated company (prospect 'n').
void ProspettoUnico(char* r, int handle, char lettera, int posizione, int importo, int codiceFiscale) {
    if (r[posizione] != 'S') return;
    const std::string chiave = ChiaveTipo(r, lettera);
    if (lettera != 'n' || r[OffCalcolo] != 'S') sbRicalcolaTotaleTipo(r, importo, handle, NonArrotondato);
    cfinit(r, codiceFiscale, 16, 0);
    if (lettera == 'n') Azzera(r, campi_rp::SocietaPartecipataImporto);
    if (fnContaAltriRecordTipo(chiave.data()) <= 1) sbCopiaDatiProspetto(r, lettera, codiceFiscale);
}

// 6. RP32, the rented homes (prospect 'j').
void ProspettoAbitazioniLocate(char* r, int handle) {
    using namespace campi_rp;
    if (r[AbitazioniLocate] != 'S' || fnContaProspettiTipo(r, 'j', handle, 1) < 1) {
        cfinit(r, AbitazioniData, 4, 6);
        for (int o : {AbitazioniColonna1, AbitazioniColonna2, AbitazioniTotale}) Azzera(r, o);
        return;
    }
    std::string chiave = ChiaveTipo(r, 'j');
    sbTotaliColonneProspetto(r + AbitazioniColonna1, r + AbitazioniColonna2, chiave.data(), 4, "M", handle);
    sbRicalcolaTotaleTipo(r, AbitazioniTotale, handle, NonArrotondato);
    cfinit(r, AbitazioniData, 4, 6);
    if (fnContaAltriRecordTipo(chiave.data()) <= 1) sbCopiaDatiProspetto(r, 'j', -1);
    sbRicalcolaRigheRP32(chiave.data(), 100, handle);
}

// 12. The rentals.
struct Locazione {
    int flag;
    char lettera;
};
constexpr Locazione kLocazioni[] = {{850, 'x'}, {492, 'g'}, {502, 'h'}, {860, 'y'}};

}  // namespace

void sbCalcolaOneriDetraz(char* r, int handle, int flag) {
    if (!r) return;
    Archivi a(handle);
    for (int p : {25, 49, 41, 123}) a.Voce(r, p, Arrotondato);
    for (int p : {1707, 1722, 1737})
        if (a.Voce(r, p, Arrotondato)) sbLimitiCodici36_38_39(r, 0, 0);
    // 3. funeral expenses and the number of persons
    if (a.Voce(r, 147, Arrotondato)) stint(fnContaProspettiTipo(r, '8', handle, 0), r + 148);
    for (int p : {139, 260}) a.Voce(r, p, Arrotondato);
    VoceConLimite(a, r, 33, Arrotondato, 34, "6197");
    VoceConLimite(a, r, 107, NonArrotondato, 108, "2582.28");
    if (a.Voce(r, 157, NonArrotondato)) {
        if (cfcmp(r + 158, DecConst("30"), 5, 7) < 0)
            Azzera(r, 158);
        else
            Trattieni(r, 158, DecConst("30000"));
        Euro(r, 158);
    }
    if (a.Voce(r, 165, Arrotondato)) sbLimitiErogazioni(r, 0, 1);
    // 9. vehicles and guide dogs
    if (r[57] == 'S') sbTotaleVeicoli(r, handle);
    if (r[73] == 'S') sbTotaleCaniGuida(r, handle);
    // 10. veterinary expenses within the yearly limit of code 29
    if (a.Voce(r, 244, NonArrotondato)) {
        fnLimiteCorrente(3);
        Trattieni(r, 245, g_LimiteCorrente);
        Euro(r, 245);
    }
    VoceConLimite(a, r, 173, NonArrotondato, 174, "1500");
    for (int p : {197, 205, 213, 221, 229, 252}) a.Voce(r, p, Arrotondato);
    if (a.Voce(r, 743, Arrotondato)) stint(fnContaProspettiTipo(r, 'e', handle, 0), r + 744);
    VoceConLimite(a, r, 772, Arrotondato, 773, "1000");
    if (a.Voce(r, 780, Arrotondato)) Trattieni(r, 781, DecConst("2633"));
    if (a.Voce(r, 811, Arrotondato)) sbLimitiErogazioni(r, 0, 0);
    for (int p : {753, 827}) a.Voce(r, p, Arrotondato);
    // 18. energy saving
    if (r[463] == 'S') sbTotalizzaRispEnerg(r, handle);
    // 19-20. code 15 is held at 2100 in the 740 only
    if (a.Voce(r, 735, Arrotondato) && Modello740()) {
        Trattieni(r, 736, DecConst("2100"));
        Euro(r, 736);
    }
    a.Voce(r, 803, Arrotondato);
    ProspettoLeasing(r, handle);
    ProspettoStartUp(r, handle);
    VociTabellaLimiti(a, r);
    // 24. 740: the caps of the main record, RP18, Campione d'Italia, the total income
    if (Modello740()) {
        if (r[OffCalcolo] == 'N') {
            sbLimitiRecordPrincipale(r);
            sbTotalizzaRP18(r);
        }
        sbCalcolaRedditoCampione(r, r + OffCodiceFiscale, handle, nullptr, nullptr);
        RicalcoloReddito(r, flag);
    }
    // 25. the medical instalments, without messages
    fnRateizzazioneSpeseSanitarie(r, 0);
}

void sbCalcolaOneriDeducibili(char* r, int handle, int flag) {
    if (!r) return;
    Archivi a(handle);
    if (a.Voce(r, 290, Arrotondato)) sbTotaleRP21(r);
    if (a.Voce(r, 306, Arrotondato)) {
        fnLimiteCorrente(1);
        Trattieni(r, 307, g_LimiteCorrente);
        Euro(r, 307);
    }
    for (int p : {314, 448}) a.Voce(r, p, Arrotondato);
    ProspettoUnico(r, handle, 'L', 322, 323, 330);
    ProspettoUnico(r, handle, 'n', 977, 789, 985);
    ProspettoAbitazioniLocate(r, handle);
    VoceConLimite(a, r, 298, NonArrotondato, 299, "1549");
    // 8. RP26 codes 6 and 13
    if (r[425] == 'S' || r[835] == 'S') {
        if (a.Voce(r, 425, Arrotondato)) Copia(r, 426, 433);
        if (a.Voce(r, 835, Arrotondato)) Copia(r, 843, 836);
        sbControlloLimiteRP26(r + 433, r + 836, r, 1, 0);
    }
    // 9-11. code 8 of RP26 is held at 70000 in the 740 only
    a.Voce(r, 440, Arrotondato);
    if (a.Voce(r, 719, NonArrotondato)) {
        if (Modello740()) Trattieni(r, 720, DecConst("70000"));
        Euro(r, 720);
    }
    for (int p : {727, 513}) a.Voce(r, p, Arrotondato);
    // 12. rentals
    for (const auto& l : kLocazioni)
        if (r[l.flag] == 'S') sbTotalizzaLocazioni(r, l.lettera);
    // 13. agricultural rents
    if (r[969] == 'S') {
        sbRicalcolaTotaleTipo(r, 970, handle, Arrotondato);
        Trattieni(r, 970, DecConst("6318"));
    }
    RicalcoloReddito(r, flag);
    if (Modello740()) sbCalcolaTotaleOneriDeducibili(r);
}

void sbTotaleRP21(char* r) {
    if (!r) return;
    if (r[424] == 'X')
        Copia(r, 2032, 2213);
    else
        Azzera(r, 2032);
    piu_dec(r + 291, r + 2032, r + 2039);
}

void sbTotaleVeicoli(char* r, int handle) {
    if (!r) return;
    const OneriDescrittoreProspetto d = Descrittore(57);
    if (d.CampoCU1 >= 0) Azzera(RecOneriDaCU, d.CampoCU1);
    if (d.CampoCU2 >= 0) Azzera(RecOneriDaCU, d.CampoCU2);
    Azzera(r, 59);
    Azzera(r, 66);
    r[58] = ' ';
    const int detraibile = Modello730() ? 73 : 80;
    char codice = ' ';
    int letti = 0;
    ScorriTipo(r, 'Q', handle, [&](char* v) {
        // Rows with different instalment codes give code "5".
        if (letti++ == 0)
            codice = v[58];
        else if (v[58] != codice)
            codice = '5';
        piu_dec(r + 59, v + detraibile, r + 59);
        piu_dec(r + 66, v + 101, r + 66);
        if (d.CampoRiporto > 0 && d.CampoCU1 >= 0 && d.CampoSpuntaCU >= 0 && v[d.CampoSpuntaCU] == 'X')
            piu_dec(RecOneriDaCU + d.CampoCU1, v + d.CampoRiporto, RecOneriDaCU + d.CampoCU1);
        return true;
    });
    Euro(r, 59);
    Euro(r, 66);
    if (letti > 0) r[58] = codice;
}

void sbTotaleCaniGuida(char* r, int handle) {
    if (!r) return;
    const OneriDescrittoreProspetto d = Descrittore(73);
    if (d.CampoCU1 >= 0) Azzera(RecOneriDaCU, d.CampoCU1);
    if (d.CampoCU2 >= 0) Azzera(RecOneriDaCU, d.CampoCU2);
    Azzera(r, 75);
    r[74] = ' ';
    if (!isam::Aperto(handle)) return;
    std::string cane = ChiaveTipo(r, 'T');
    const int lung = isam::LunghezzaRecord(handle);
    if (lung > static_cast<int>(cane.size())) cane.resize(static_cast<size_t>(lung), ' ');
    stint(1, cane.data() + OffNumero);
    if (isamrk(handle, cane.data(), 0) != 0) return;
    const char* c = cane.data();
    const bool m730 = Modello730();
    // The earliest year's expense that is filled, with its instalment code.
    struct Anno {
        int spesa;
        int importo730, importo740;
        char codice;
    };
    const Anno anni[] = {{22, 22, 29, '4'}, {36, 36, 43, '3'}, {50, 50, 57, '2'}};
    int importo = m730 ? 101 : 108;
    char codice = c[100] == ' ' ? ' ' : '1';
    for (const auto& x : anni)
        if (Pieno(c, x.spesa)) {
            importo = m730 ? x.importo730 : x.importo740;
            codice = x.codice;
            break;
        }
    movebyte(r + 75, c + importo, 7);
    r[74] = codice;
    Euro(r, 75);
    if (d.CampoRiporto > 0 && d.CampoCU1 >= 0 && d.CampoSpuntaCU >= 0 && c[d.CampoSpuntaCU] == 'X')
        piu_dec(RecOneriDaCU + d.CampoCU1, c + d.CampoRiporto, RecOneriDaCU + d.CampoCU1);
}

void sbTotaleProspettoQuadrato(char* r, char* chiave, int modo, int handle) {
    if (!r || !chiave) return;
    struct Colonna {
        int origine, totale;
    };
    using namespace campi_rp;
    const Colonna colonne[] = {{LeasingRigaColonna1, LeasingTotale1},
                               {LeasingRigaColonna2, LeasingTotale2},
                               {LeasingRigaColonna3, LeasingTotale3},
                               {LeasingRigaColonna4, LeasingTotale4}};
    if (modo == 1)
        for (const auto& c : colonne) Azzera(r, c.totale);
    ScorriTipo(chiave, '[', handle, [&](char* q) {
        if (modo != 1) {
            errdisp(99, "Flag mancante");
            return true;
        }
        for (const auto& c : colonne) {
            char importo[7];
            movebyte(importo, q + c.origine, 7);
            RedArrotEuro(importo, 7, 1);
            piu_dec(r + c.totale, importo, r + c.totale);
        }
        movebyte(r + LeasingData, q + LeasingRigaData, 4);
        movebyte(r + LeasingNumero, q + LeasingRigaAnni, 2);
        return true;
    });
    if (modo == 1)
        for (const auto& c : colonne) Euro(r, c.totale);
}

}  // namespace ONERI_NS
