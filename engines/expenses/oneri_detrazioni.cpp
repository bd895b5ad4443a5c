// The detractable and deductible computations of the main record of quadro RP: every item
// entered in detail (its flag 'S') takes its totals from the declarant's prospect records and
// rows again, and is held within its legal limit; in the 740 the total income of quadro RN and
// the quadro totals follow. Only the record buffer given is changed.
#include <cstring>
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "isam/isam.h"

namespace ONERI_NS {

using namespace calcolo;
using namespace quadri::rp;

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
    using namespace quadri::rp;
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
    using namespace quadri::rp;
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
    if (lettera == 'n') Azzera(r, quadri::rp::SocietaPartecipataImporto);
    if (fnContaAltriRecordTipo(chiave.data()) <= 1) sbCopiaDatiProspetto(r, lettera, codiceFiscale);
}

// 6. RP32, the rented homes (prospect 'j').
void ProspettoAbitazioniLocate(char* r, int handle) {
    using namespace quadri::rp;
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
constexpr Locazione kLocazioni[] = {
    {REDCHKLOCAZ3, 'x'}, {REDCHKLOCAZ1, 'g'}, {REDCHKLOCAZ2, 'h'}, {REDCHKLOCAZ4, 'y'}};

}  // namespace

void sbCalcolaOneriDetraz(char* r, int handle, int flag) {
    if (!r) return;
    Archivi a(handle);
    for (int p : {RPF0025, RPF0049, RPF0041, RPF0123}) a.Voce(r, p, Arrotondato);
    for (int p : {RPF1707, RPF1722, RPF1737})
        if (a.Voce(r, p, Arrotondato)) sbLimitiCodici36_38_39(r, 0, 0);
    // 3. funeral expenses and the number of persons
    if (a.Voce(r, FlagFunebri, Arrotondato)) stint(fnContaProspettiTipo(r, '8', handle, 0), r + RPN0148);
    for (int p : {RPF0139, RPF0260}) a.Voce(r, p, Arrotondato);
    VoceConLimite(a, r, RPF0033, Arrotondato, RP2SpeseFamiliariPatologieEsenti, "6197");
    VoceConLimite(a, r, RPF0107, NonArrotondato, RPI0108, "2582.28");
    if (a.Voce(r, RPF0157, NonArrotondato)) {
        if (cfcmp(r + RPI0158, DecConst("30"), 5, 7) < 0)
            Azzera(r, RPI0158);
        else
            Trattieni(r, RPI0158, DecConst("30000"));
        Euro(r, RPI0158);
    }
    if (a.Voce(r, RPF0165, Arrotondato)) sbLimitiErogazioni(r, 0, 1);
    // 9. vehicles and guide dogs
    if (r[RPF0057] == 'S') sbTotaleVeicoli(r, handle);
    if (r[RPF0073] == 'S') sbTotaleCaniGuida(r, handle);
    // 10. veterinary expenses within the yearly limit of code 29
    if (a.Voce(r, RPF0244, NonArrotondato)) {
        fnLimiteCorrente(3);
        Trattieni(r, RPI0245, g_LimiteCorrente);
        Euro(r, RPI0245);
    }
    VoceConLimite(a, r, RPF0173, NonArrotondato, RPI0174, "1500");
    for (int p : {RPF0197, RPF0205, RPF0213, RPF0221, RPF0229, RPF0252}) a.Voce(r, p, Arrotondato);
    if (a.Voce(r, FlagAsili, Arrotondato)) stint(fnContaProspettiTipo(r, 'e', handle, 0), r + FigliAsili);
    VoceConLimite(a, r, RPF0772, Arrotondato, RPI0773, "1000");
    if (a.Voce(r, RPF0780, Arrotondato)) Trattieni(r, RPI0781, DecConst("2633"));
    if (a.Voce(r, RPF0811, Arrotondato)) sbLimitiErogazioni(r, 0, 0);
    for (int p : {RPF0753, RPF0827}) a.Voce(r, p, Arrotondato);
    // 18. energy saving
    if (r[RPF0463] == 'S') sbTotalizzaRispEnerg(r, handle);
    // 19-20. code 15 is held at 2100 in the 740 only
    if (a.Voce(r, RPF0735, Arrotondato) && Modello740()) {
        Trattieni(r, RPI0736, DecConst("2100"));
        Euro(r, RPI0736);
    }
    a.Voce(r, RPF0803, Arrotondato);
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
    if (a.Voce(r, RPF0290, Arrotondato)) sbTotaleRP21(r);
    if (a.Voce(r, RPF0306, Arrotondato)) {
        fnLimiteCorrente(1);
        Trattieni(r, RPI0307, g_LimiteCorrente);
        Euro(r, RPI0307);
    }
    for (int p : {RPF0314, RPF0448}) a.Voce(r, p, Arrotondato);
    ProspettoUnico(r, handle, 'L', RPF0322, RPI0323, REDCODFISCONIUG);
    ProspettoUnico(r, handle, 'n', RPF0977, RPI0789, SocietaPartecipataCodiceFiscale);
    ProspettoAbitazioniLocate(r, handle);
    VoceConLimite(a, r, RPF0298, NonArrotondato, RPI0299, "1549");
    // 8. RP26 codes 6 and 13
    if (r[RPF0425] == 'S' || r[RPF0835] == 'S') {
        if (a.Voce(r, RPF0425, Arrotondato)) Copia(r, RPI0426, REDSSNIMP_COMPL);
        if (a.Voce(r, RPF0835, Arrotondato)) Copia(r, RPI0843, REDIMPCONTRLAV1);
        sbControlloLimiteRP26(r + REDSSNIMP_COMPL, r + REDIMPCONTRLAV1, r, 1, 0);
    }
    // 9-11. code 8 of RP26 is held at 70000 in the 740 only
    a.Voce(r, RPF0440, Arrotondato);
    if (a.Voce(r, RPF0719, NonArrotondato)) {
        if (Modello740()) Trattieni(r, RPI0720, DecConst("70000"));
        Euro(r, RPI0720);
    }
    for (int p : {RPF0727, RPF0513}) a.Voce(r, p, Arrotondato);
    // 12. rentals
    for (const auto& l : kLocazioni)
        if (r[l.flag] == 'S') sbTotalizzaLocazioni(r, l.lettera);
    // 13. agricultural rents
    if (r[RPF0969] == 'S') {
        sbRicalcolaTotaleTipo(r, RP73, handle, Arrotondato);
        Trattieni(r, RP73, DecConst("6318"));
    }
    RicalcoloReddito(r, flag);
    if (Modello740()) sbCalcolaTotaleOneriDeducibili(r);
}

void sbTotaleRP21(char* r) {
    if (!r) return;
    if (r[RPF0424] == 'X')
        Copia(r, RPI2032, RPI2213);
    else
        Azzera(r, RPI2032);
    piu_dec(r + REDIMP_PREVASS, r + RPI2032, r + RPI2039);
}

void sbTotaleVeicoli(char* r, int handle) {
    if (!r) return;
    const OneriDescrittoreProspetto d = Descrittore(RPF0057);
    if (d.CampoCU1 >= 0) Azzera(RecOneriDaCU, d.CampoCU1);
    if (d.CampoCU2 >= 0) Azzera(RecOneriDaCU, d.CampoCU2);
    Azzera(r, RPI0059);
    Azzera(r, RPI0066);
    r[RPF0058] = ' ';
    const int detraibile = Modello730() ? veicoli::Detraibile : veicoli::Rata;
    char codice = ' ';
    int letti = 0;
    ScorriTipo(r, 'Q', handle, [&](char* v) {
        // Rows with different instalment codes give code "5".
        if (letti++ == 0)
            codice = v[veicoli::CodiceRate];
        else if (v[veicoli::CodiceRate] != codice)
            codice = '5';
        piu_dec(r + RPI0059, v + detraibile, r + RPI0059);
        piu_dec(r + RPI0066, v + veicoli::EntroLimite, r + RPI0066);
        if (d.CampoRiporto > 0 && d.CampoCU1 >= 0 && d.CampoSpuntaCU >= 0 && v[d.CampoSpuntaCU] == 'X')
            piu_dec(RecOneriDaCU + d.CampoCU1, v + d.CampoRiporto, RecOneriDaCU + d.CampoCU1);
        return true;
    });
    Euro(r, RPI0059);
    Euro(r, RPI0066);
    if (letti > 0) r[RPF0058] = codice;
}

void sbTotaleCaniGuida(char* r, int handle) {
    if (!r) return;
    const OneriDescrittoreProspetto d = Descrittore(73);
    if (d.CampoCU1 >= 0) Azzera(RecOneriDaCU, d.CampoCU1);
    if (d.CampoCU2 >= 0) Azzera(RecOneriDaCU, d.CampoCU2);
    Azzera(r, RPI0075);
    r[RPF0074] = ' ';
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
    using namespace cani;
    const Anno anni[] = {{RPCI0022, RPCI0022, RPCI0029, '4'},
                         {RPCI0036, RPCI0036, RPCI0043, '3'},
                         {RPCI0050, RPCI0050, RPCI0057, '2'}};
    int importo = m730 ? RPCI0101 : RPCI0108;
    char codice = c[RPCF0100] == ' ' ? ' ' : '1';
    for (const auto& x : anni)
        if (Pieno(c, x.spesa)) {
            importo = m730 ? x.importo730 : x.importo740;
            codice = x.codice;
            break;
        }
    movebyte(r + RPI0075, c + importo, 7);
    r[RPF0074] = codice;
    Euro(r, RPI0075);
    if (d.CampoRiporto > 0 && d.CampoCU1 >= 0 && d.CampoSpuntaCU >= 0 && c[d.CampoSpuntaCU] == 'X')
        piu_dec(RecOneriDaCU + d.CampoCU1, c + d.CampoRiporto, RecOneriDaCU + d.CampoCU1);
}

void sbTotaleProspettoQuadrato(char* r, char* chiave, int modo, int handle) {
    if (!r || !chiave) return;
    struct Colonna {
        int origine, totale;
    };
    using namespace quadri::rp;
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
