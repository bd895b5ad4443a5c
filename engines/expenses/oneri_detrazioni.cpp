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
    // One temporary rows archive serves the whole computation: it is made with the Archivi object
    // and shared by the items that go through Voce. The quadro handle belongs to the caller and is
    // not closed here.
    ArchivioTemporaneo righe{ArchivioRigheOneri, "r"};
    explicit Archivi(int h) : quadro(h) {}
    bool Voce(char* r, int posizione, int arrotonda) {
        return RicalcolaVoce(r, posizione, arrotonda, quadro, righe.Handle());
    }
};

// Item P recomputed, then its amount (at `importo`) within `limite` and rounded to whole euro.
void VoceConLimite(Archivi& a, char* r, int posizione, int arrotonda, int importo, const char* limite) {
    if (!a.Voce(r, posizione, arrotonda)) return;
    // The limit comes before the rounding because a limit may have cents. With 2582.28 an amount
    // of 2582.60 becomes 2582.28 and then 2582; rounded first, it would be 2583, then be lowered
    // to 2582.28 and keep its cents.
    Trattieni(r, importo, DecConst(limite));
    Euro(r, importo);
}

// ---- sbCalcolaOneriDetraz steps -------------------------------------------------------------------
// 21. RP14, the home leasing (prospect '[').
void ProspettoLeasing(char* r, int handle) {
    using namespace quadri::rp;
    // Without the flag the whole of RP14 is emptied, so nothing of an earlier prospect stays. RP80
    // below works the other way and leaves its fields alone.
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
    // The scan leaves the date and the number of the last prospect it read. They describe the row
    // when there is exactly one prospect; with none, or with two or more, they are emptied and the
    // four totals stay.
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
        // An entry is of one of two kinds. With a field for it, the number of prospects of that
        // letter is stored; with -1, the amount goes to sbDopoCaseLimite. An entry with a count
        // gets no limit in this loop.
        if (e.CampoAventiDiritto != -1)
            stint(fnContaProspettiTipo(r, static_cast<char>(e.Lettera), a.quadro, 0), r + e.CampoAventiDiritto);
        else
            sbDopoCaseLimite(r, e.CampoImporto, 0);
    }
}

// 24-25 of the detractable items; 14 of the deductible ones.
void RicalcoloReddito(char* r, int flag) {
    // A 740, a flag other than 0 and an OffCalcolo byte other than 'S' are all needed. Caso11000
    // passes 1 to both computations, so there the total income is worked out after the detractable
    // items and again after the deductible ones.
    if (Modello740() && flag != 0 && r[OffCalcolo] != 'S') RN_CalcolaRedditoComplessivo(RecRNOneri, r);
}

// ---- sbCalcolaOneriDeducibili steps -----------------------------------------------------------------
// 4-5. The spouse (prospect 'L') and the participated company (prospect 'n').
void ProspettoUnico(char* r, int handle, char lettera, int posizione, int importo, int codiceFiscale) {
    if (r[posizione] != 'S') return;
    const std::string chiave = ChiaveTipo(r, lettera);
    if (lettera != 'n' || r[OffCalcolo] != 'S') sbRicalcolaTotaleTipo(r, importo, handle, NonArrotondato);
    // The code is blanked first and copied back when no more than one prospect exists. Blanking
    // after the copy would lose it, and not blanking would leave one person's code beside the
    // total of several.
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
    {RP71Cod1ProspettoContratti, 'x'}, {RP71Cod2ProspettoContratti, 'g'}, {RP72ProspettoContratti, 'h'}, {RP71Cod4ProspettoContratti, 'y'}};

}  // namespace

// Runs the detractable items one by one on r, then the steps that build on them: in the 740 the
// caps, RP18 and the total income, and at the end the medical instalments. Moved earlier, these
// would work on amounts not yet recomputed or capped. A null r does nothing; a flag other than 0
// asks for the total income.
void sbCalcolaOneriDetraz(char* r, int handle, int flag) {
    if (!r) return;
    Archivi a(handle);
    for (int p : {RP1Col2ProspettoDettaglio, RP3ProspettoDettaglio, RP1Col1ProspettoDettaglio, RP8Cod11ProspettoDettaglio}) a.Voce(r, p, Arrotondato);
    for (int p : {RP8Cod36ProspettoDettaglio, RP8Cod38ProspettoDettaglio, RP8Cod39ProspettoDettaglio})
        if (a.Voce(r, p, Arrotondato)) sbLimitiCodici36_38_39(r, 0, 0);
    // 3. funeral expenses and the number of persons
    if (a.Voce(r, FlagFunebri, Arrotondato)) stint(fnContaProspettiTipo(r, '8', handle, 0), r + RP8Cod14NumeroProspetti);
    for (int p : {RP8Cod13ProspettoDettaglio, RP8Cod99ProspettoDettaglio}) a.Voce(r, p, Arrotondato);
    VoceConLimite(a, r, RP2ProspettoDettaglio, Arrotondato, RP2SpeseFamiliariPatologieEsenti, "6197");
    VoceConLimite(a, r, RP8Cod9ProspettoMutui, NonArrotondato, RP8Cod9InteressiMutuiContratti1997, "2582.28");
    if (a.Voce(r, RP8Cod62ProspettoDettaglio, NonArrotondato)) {
        // The comparison is made on the amount with its cents: 29.60 is below 30 and becomes 0,
        // though it would round to 30. An amount of 30 passes and 31000 becomes 30000.
        if (cfcmp(r + RP8Cod62ErogazioniLiberaliFavorePartiti, DecConst("30"), 5, 7) < 0)
            Azzera(r, RP8Cod62ErogazioniLiberaliFavorePartiti);
        else
            Trattieni(r, RP8Cod62ErogazioniLiberaliFavorePartiti, DecConst("30000"));
        Euro(r, RP8Cod62ErogazioniLiberaliFavorePartiti);
    }
    if (a.Voce(r, RP8Cod61ProspettoDettaglio, Arrotondato)) sbLimitiErogazioni(r, 0, 1);
    // 9. vehicles and guide dogs
    if (r[RP4ProspettoVeicoli] == 'S') sbTotaleVeicoli(r, handle);
    if (r[RP5ProspettoCaniGuida] == 'S') sbTotaleCaniGuida(r, handle);
    // 10. veterinary expenses within the yearly limit of code 29
    if (a.Voce(r, RP8Cod29ProspettoDettaglio, NonArrotondato)) {
        // fnLimiteCorrente sets the shared g_LimiteCorrente that the next line reads, so the two
        // must stay together: RP24 uses the same variable with choice 1.
        fnLimiteCorrente(3);
        Trattieni(r, RP8Cod29SpeseVeterinarie, g_LimiteCorrente);
        Euro(r, RP8Cod29SpeseVeterinarie);
    }
    VoceConLimite(a, r, RP8Cod21ProspettoDettaglio, NonArrotondato, RP8Cod21ErogazioniLiberaliAssociazioniSportive, "1500");
    for (int p : {RP8Cod24ProspettoDettaglio, RP8Cod25ProspettoBeni, RP8Cod26ProspettoDettaglio, RP8Cod27ProspettoDettaglio, RP8Cod28ProspettoDettaglio, RP8Cod30ProspettoDettaglio}) a.Voce(r, p, Arrotondato);
    if (a.Voce(r, FlagAsili, Arrotondato)) stint(fnContaProspettiTipo(r, 'e', handle, 0), r + FigliAsili);
    VoceConLimite(a, r, RP8Cod17ProspettoDettaglio, Arrotondato, RP8Cod17SpeseIntermediazioneImmobiliare, "1000");
    if (a.Voce(r, RP8Cod18ProspettoDettaglio, Arrotondato)) Trattieni(r, RP8Cod18SpeseCanoniLocazioneSostenute, DecConst("2633"));
    if (a.Voce(r, RP8Cod20ProspettoDettaglio, Arrotondato)) sbLimitiErogazioni(r, 0, 0);
    for (int p : {RP8Cod31ProspettoDettaglio, RP8Cod32ProspettoDettaglio}) a.Voce(r, p, Arrotondato);
    // 18. energy saving
    if (r[SezIVProspettoInterventi] == 'S') sbTotalizzaRispEnerg(r, handle);
    // 19-20. code 15 is held at 2100 in the 740 only
    if (a.Voce(r, RP8Cod15ProspettoDettaglio, Arrotondato) && Modello740()) {
        // The recomputation stands first in the condition, so the 730 gets its total too; the
        // model then decides about the limit alone.
        Trattieni(r, RP8Cod15SpeseAddettiAssistenzaPersonale, DecConst("2100"));
        Euro(r, RP8Cod15SpeseAddettiAssistenzaPersonale);
    }
    a.Voce(r, RP8Cod35ProspettoDettaglio, Arrotondato);
    ProspettoLeasing(r, handle);
    ProspettoStartUp(r, handle);
    VociTabellaLimiti(a, r);
    // 24. 740: the caps of the main record, RP18, Campione d'Italia, the total income
    if (Modello740()) {
        // The caps and RP18 ask for exactly 'N', while RicalcoloReddito stops on 'S': with any
        // other byte the total income can be computed without the caps.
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

// Same scheme as the detractable items: first the items, then in the 740 the total income when
// flag asks for it, and last the total of the deductible items, which has to follow them. A null r
// does nothing.
void sbCalcolaOneriDeducibili(char* r, int handle, int flag) {
    if (!r) return;
    Archivi a(handle);
    if (a.Voce(r, RP21ProspettoDettaglio, Arrotondato)) sbTotaleRP21(r);
    if (a.Voce(r, RP24ProspettoIstituzioni, Arrotondato)) {
        fnLimiteCorrente(1);
        Trattieni(r, RP24ErogazioniLiberaliFavoreIstituzioni, g_LimiteCorrente);
        Euro(r, RP24ErogazioniLiberaliFavoreIstituzioni);
    }
    for (int p : {RP25ProspettoDettaglio, RP26Cod21ProspettoDettaglio}) a.Voce(r, p, Arrotondato);
    ProspettoUnico(r, handle, 'L', RP22ProspettoConiugi, RP22Col2Importo, RP22Col1CodiceFiscaleConiuge);
    ProspettoUnico(r, handle, 'n', InvestimentiStartUpProspetto, InvestimentiStartUpImporto, SocietaPartecipataCodiceFiscale);
    ProspettoAbitazioniLocate(r, handle);
    VoceConLimite(a, r, RP23ProspettoDettaglio, NonArrotondato, RP23ContributiAddettiServiziDomestici, "1549");
    // 8. RP26 codes 6 and 13
    if (r[RP26Cod6ProspettoDettaglio] == 'S' || r[RP26Cod13ProspettoDettaglio] == 'S') {
        // Each amount is first taken whole as deductible. The check below then gets both codes,
        // even when one of the two has no flag 'S', because it works on the pair.
        if (a.Voce(r, RP26Cod6ProspettoDettaglio, Arrotondato)) Copia(r, RP26Cod6ImportoDeducibile, RP26Cod6ContributiEntiCasseFine);
        if (a.Voce(r, RP26Cod13ProspettoDettaglio, Arrotondato)) Copia(r, RP26Cod13ImportoDeducibile, RP26Cod13Importo);
        sbControlloLimiteRP26(r + RP26Cod6ContributiEntiCasseFine, r + RP26Cod13Importo, r, 1, 0);
    }
    // 9-11. code 8 of RP26 is held at 70000 in the 740 only
    a.Voce(r, RP26Cod7ProspettoDettaglio, Arrotondato);
    if (a.Voce(r, RP26Cod8ProspettoDettaglio, NonArrotondato)) {
        if (Modello740()) Trattieni(r, RP26Cod8Importo, DecConst("70000"));
        Euro(r, RP26Cod8Importo);
    }
    for (int p : {RP26Cod9ProspettoDettaglio, RP83Cod12ProspettoDettaglio}) a.Voce(r, p, Arrotondato);
    // 12. rentals
    for (const auto& l : kLocazioni)
        if (r[l.flag] == 'S') sbTotalizzaLocazioni(r, l.lettera);
    // 13. agricultural rents
    if (r[RP73ProspettoTerreni] == 'S') {
        sbRicalcolaTotaleTipo(r, RP73, handle, Arrotondato);
        Trattieni(r, RP73, DecConst("6318"));
    }
    RicalcoloReddito(r, flag);
    if (Modello740()) sbCalcolaTotaleOneriDeducibili(r);
}

// Rebuilds the sum from its two parts, so a repeated call does not add twice. With 3000 of
// contributions and 500 from quadro LM, the mark 'X' gives 3500; without it RPI2032 is set to zero
// and the total is 3000.
void sbTotaleRP21(char* r) {
    if (!r) return;
    if (r[RP21ContributiQuadroLmCompresi] == 'X')
        Copia(r, RPI2032, QuadroLmContributiPrevidenziali);
    else
        Azzera(r, RPI2032);
    piu_dec(r + RP21ContributiPrevidenzialiAssistenziali, r + RPI2032, r + RP21TotaleContributi);
}

// Adds up the prospects with letter 'Q' into the two amounts and the instalment code of RP4.
// Besides r it rewrites the CU amounts in the shared RecOneriDaCU. Clearing comes before the scan,
// so a second call gives the same result, and with no prospect the amounts stay zero and the code
// blank.
void sbTotaleVeicoli(char* r, int handle) {
    if (!r) return;
    const OneriDescrittoreProspetto d = Descrittore(RP4ProspettoVeicoli);
    if (d.CampoCU1 >= 0) Azzera(RecOneriDaCU, d.CampoCU1);
    if (d.CampoCU2 >= 0) Azzera(RecOneriDaCU, d.CampoCU2);
    Azzera(r, RP4Col1SpesaAcquistoVeicolo);
    Azzera(r, RP4Col2UlterioriSpeseLimite);
    r[RP4Rateizzazione] = ' ';
    const int detraibile = Modello730() ? veicoli::Detraibile : veicoli::Rata;
    // Rows with codes '2', '2', '3' end at '5': the third differs from the '2' held, and a later
    // '2' differs from '5' and leaves it there.
    char codice = ' ';
    int letti = 0;
    ScorriTipo(r, 'Q', handle, [&](char* v) {
        // Rows with different instalment codes give code "5".
        if (letti++ == 0)
            codice = v[veicoli::CodiceRate];
        else if (v[veicoli::CodiceRate] != codice)
            codice = '5';
        piu_dec(r + RP4Col1SpesaAcquistoVeicolo, v + detraibile, r + RP4Col1SpesaAcquistoVeicolo);
        piu_dec(r + RP4Col2UlterioriSpeseLimite, v + veicoli::EntroLimite, r + RP4Col2UlterioriSpeseLimite);
        if (d.CampoRiporto > 0 && d.CampoCU1 >= 0 && d.CampoSpuntaCU >= 0 && v[d.CampoSpuntaCU] == 'X')
            piu_dec(RecOneriDaCU + d.CampoCU1, v + d.CampoRiporto, RecOneriDaCU + d.CampoCU1);
        return true;
    });
    // Rounded after the scan, so the cents of several rows add up first; the leasing totals below
    // round each row instead.
    Euro(r, RP4Col1SpesaAcquistoVeicolo);
    Euro(r, RP4Col2UlterioriSpeseLimite);
    if (letti > 0) r[RP4Rateizzazione] = codice;
}

// Fills RP5 from a single prospect, number 1 of letter 'T'. The amount and the code are cleared
// before the archive is read, so a closed archive or a failed read leaves RP5 at zero with a blank
// code.
void sbTotaleCaniGuida(char* r, int handle) {
    if (!r) return;
    const OneriDescrittoreProspetto d = Descrittore(73);
    if (d.CampoCU1 >= 0) Azzera(RecOneriDaCU, d.CampoCU1);
    if (d.CampoCU2 >= 0) Azzera(RecOneriDaCU, d.CampoCU2);
    Azzera(r, RP5SpeseAcquistoCaniGuida);
    r[RP5Rateizzazione] = ' ';
    if (!isam::Aperto(handle)) return;
    std::string cane = ChiaveTipo(r, 'T');
    const int lung = isam::LunghezzaRecord(handle);
    // The read fills a whole record, so the buffer is widened from the key to the record length
    // first.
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
    // The order of the lines decides: the first filled expense wins. If RPCI0022 is empty and
    // RPCI0036 filled, the code is '3' and the amount is RPCI0036 in the 730 and RPCI0043 in the
    // 740, even when RPCI0050 is filled as well.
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
    movebyte(r + RP5SpeseAcquistoCaniGuida, c + importo, 7);
    r[RP5Rateizzazione] = codice;
    Euro(r, RP5SpeseAcquistoCaniGuida);
    if (d.CampoRiporto > 0 && d.CampoCU1 >= 0 && d.CampoSpuntaCU >= 0 && c[d.CampoSpuntaCU] == 'X')
        piu_dec(RecOneriDaCU + d.CampoCU1, c + d.CampoRiporto, RecOneriDaCU + d.CampoCU1);
}

// Adds the four columns of the '[' prospects into the leasing totals, scanning from chiave, whose
// number ProspettoLeasing sets to 0. Modo 1 is the one that computes: with another value the
// totals are left alone and errdisp is called for each prospect met.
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
            // A local copy is rounded, so the row handed in by the scan stays as read. Rounding
            // comes before the sum: 100.40 and 200.40 give 300, where adding the cents first would
            // give 300.80.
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
