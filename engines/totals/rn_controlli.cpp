// The exit checks of quadro RN: six groups the form engine asks for one after another before
// the save. Each finding is one entry of the message log; no field changes, the answer is 0.
#include <cstdio>
#include <cstring>

#include "engines/totals/campi_rn.h"
#include "engines/totals/rn_interno.h"
#include "ret/contesto.h"
#include "services/kelmessaggi.h"

namespace rn {

using namespace campo;
using namespace altri;

namespace {

// The one way findings of these checks reach the log. Without a field name the entry carries an
// empty string, which suits reminders that concern no single field.
void Log(int livello, const char* testo, const char* campo = "") { KelLog(0, 0, 0, livello, testo, campo); }

// "Variable" severity: an error while the quadro is computed by the engine, a warning when the
// user entered it.
int Variabile(const char* rn) { return rn[FlagCalcolo] == Automatico ? 32 : 4; }

// The comparison is strict, so a residue equal to its ceiling is accepted.
bool Maggiore(const Imp& a, const Imp& b) { return a > b; }

// A row of the RN47 and RS347 tables: the residue exceeds the amount it is compared with (an RN
// field, an RN field less another, or an RP field).
struct RigaResiduo {
    // Offset of the residue, read from the RN record in both tables.
    int residuo;
    // Offset of the ceiling; daRP decides which record it is read in, so the two must be changed
    // together.
    int confronto;
    // Offset in the RN record, even for a row whose ceiling comes from the expenses record. Since
    // 0 stands for nothing, a field at offset 0 could not be subtracted.
    int meno;      // subtracted from the comparison amount (0: nothing)
    bool daRP;     // the comparison amount is of the expenses record
    bool conFlag;  // RN47 rows that run only with RN{1322} 'X'
    // Name handed to the log with the finding; the RS347 rows leave it empty.
    const char* campo;
    const char* testo;
};

// Read by Gruppo5 only when the quadro is entered by hand. The seven rows with conFlag set are the
// same seven columns that the skip rules in rn_campi.cpp open with ManualeRipartoResiduo, so a
// column added to one list belongs in the other too.
const RigaResiduo kRN47[] = {
    {ResiduoRN47Col1, RigoRN19Col1, 0, false, false, "QNRESSTARTUPAP1", "Il rigo RN47 col.1 risulta essere maggiore del corrispondente RN19 col.1. Controllare i dati immessi."},
    {ResiduoRN47Col2, RigoRN20Col1, 0, false, false, "QNRESSTARTUPAP1", "Il rigo RN47 col.2 risulta essere maggiore del corrispondente RN20 col.1. Controllare i dati immessi."},
    {ResiduoRN47Col3, RigoRN21Col1, 0, false, false, "QNSTARTUP1", "Il rigo RN47 col.3 risulta essere maggiore del corrispondente RN21 col.1. Controllare i dati immessi."},
    {ResiduoRN47Col6, DetrazioneSpeseMediche, 0, false, true, "QNRN35RESRN16", "Il rigo RN47 col.6 risulta essere maggiore del corrispondente RN23. Controllare i dati immessi."},
    {ResiduoRN47Col11, CreditoRN24Col1, 0, false, true, "QNRN35RESRN17", "Il rigo RN47 col.11 risulta essere maggiore del corrispondente RN24 col.1. Controllare i dati immessi."},
    {ResiduoRN47Col12, CreditoRN24Col2, 0, false, true, "QNRN35RESRN18", "Il rigo RN47 col.12 risulta essere maggiore del corrispondente RN24 col.2. Controllare i dati immessi."},
    {ResiduoRN47Col13, CreditoRN24Col3, 0, false, true, "QNRESANTICPENS", "Il rigo RN47 col.13 risulta essere maggiore del corrispondente RN24 col.3. Controllare i dati immessi."},
    {ResiduoRN47Col14, CreditoRN24Col4, 0, false, true, "QNRESMEDIAZIONI", "Il rigo RN47 col.14 risulta essere maggiore del corrispondente RN24 col.4. Controllare i dati immessi."},
    {ResiduoRN47Col15, CreditoRN24Col5, 0, false, true, "QNRESARBITRATO", "Il rigo RN47 col.15 risulta essere maggiore del corrispondente RN24 col.5. Controllare i dati immessi."},
    {ResiduoRN47Col44, CreditoRN24Col6, 0, false, true, "QNRESCASAUND36", "Il rigo RN47 col.44 risulta essere maggiore del corrispondente RN24 col.6. Controllare i dati immessi."},
    {ResiduoRN47Col21, RigoRN28Col1, 0, false, false, "QNRESABRUZZO", "Il rigo RN47 col.21 risulta essere maggiore del corrispondente RN28 col.1. Controllare i dati immessi."},
    {ResiduoRN47Col26, RigoRN30Col2, 0, false, false, "QNRESEROGCULT", "Il rigo RN47 col.26 risulta essere maggiore del corrispondente RN30 col.2. Controllare i dati immessi."},
    {ResiduoRN47Col27, RigoRN30Col5, 0, false, false, "QNRESEROGCULT", "Il rigo RN47 col.27 risulta essere maggiore del corrispondente RN30 col.5. Controllare i dati immessi."},
    {ResiduoRN47Col28, RigoRN30Col7, 0, false, false, "QNRESEROGCULT", "Il rigo RN47 col.28 risulta essere maggiore del corrispondente RN30 col.7. Controllare i dati immessi."},
    {ResiduoRN47Col31, oneri::RPIMP0796, 0, true, false, "QNRESDEDSTRUP2", "Il rigo RN47 col.31 risulta essere maggiore del corrispondente RP34 col.5. Controllare i dati immessi."},
    {ResiduoRN47Col32, oneri::RP31ContributiVersatiFamiliariCarico, 0, true, false, "QNRESDEDSTRUP2", "Il rigo RN47 col.32 risulta essere maggiore del corrispondente RP34 col.4. Controllare i dati immessi."},
    {ResiduoRN47Col33, oneri::InvestimentiStartUpImporto, 0, true, false, "QNRESDEDSTRUP3", "Il rigo RN47 col.33 risulta essere maggiore del corrispondente RP34 col.3. Controllare i dati immessi."},
    {ResiduoRN47Col36, oneri::RP33Totale, 0, true, false, "QNRESRPALTRI", "Il rigo RN47 col.36 risulta essere maggiore del corrispondente RP33 col.3. Controllare i dati immessi."},
    {ResiduoRN47Col37, oneri::LimitePiu962, 0, true, false, "QNRESDEDEROLIB", "Il rigo RN47 col.37 risulta essere maggiore del corrispondente RP36 col.3. Controllare i dati immessi."},
    {ResiduoRN47Col38, oneri::RPIMP0913, 0, true, false, "QNDEDEROGLIBRES", "Il rigo RN47 col.38 risulta essere maggiore del corrispondente RP36 col.4. Controllare i dati immessi."},
    {ResiduoRN47Col43, oneri::RPIMP1568, 0, true, false, "QNDEDEROGLIBAP2", "Il rigo RN47 col.43 risulta essere maggiore del corrispondente RP36 col.5. Controllare i dati immessi."},
    {ResiduoRN47Col47, oneri::RPIMP1575, 0, true, false, "QNDEDEROGLIBAP3", "Il rigo RN47 col.47 risulta essere maggiore del corrispondente RP36 col.6. Controllare i dati immessi."},
    {ResiduoRN47Col39, RigoRN32Col4, 0, false, false, "QNRESEROGSPORT", "Il rigo RN47 col.39 risulta essere maggiore del corrispondente RN32 col.4. Controllare i dati immessi."},
    {ResiduoRN47Col40, RigoRN32Col7, 0, false, false, "QNRESBONAMBIEN", "Il rigo RN47 col.40 risulta essere maggiore del corrispondente RN32 col.7. Controllare i dati immessi."},
    {ResiduoRN47Col45, RigoRN32Col11, 0, false, false, "QNRESSANIFDPI", "Il rigo RN47 col.45 risulta essere maggiore del corrispondente RN32 col.11. Controllare i dati immessi."},
    {ResiduoRN47Col46, RigoRN32Col12, 0, false, false, "QNRESDEPURATOR", "Il rigo RN47 col.46 risulta essere maggiore del corrispondente RN32 col.12. Controllare i dati immessi."},
    {ResiduoRN47Col42, RNIMP2104, RNIMP1506, false, false, "QNRESALLOGGSOC", "Il rigo RN47 col.42 non può essere maggiore del Totale Credito - RN32 col.10. Controllare i dati immessi."},
    {ResiduoRN47Col48, RNIMP2608, RNIMP2615, false, false, "QNRESSOCBONUS", "Il rigo RN47 col.48 non può essere maggiore del Totale Credito - RN32 col.15. Controllare i dati immessi."},
    {ResiduoRN47Col51, RigoRN32Col16, 0, false, false, "QNRESATTFISAD", "Il rigo RN47 col.51 risulta essere maggiore del corrispondente RN32 col.16. Controllare i dati immessi."},
    {ResiduoRN47Col52, RigoRN32Col17, 0, false, false, "QNRESSYSACCINT", "Il rigo RN47 col.52 risulta essere maggiore del corrispondente RN32 col.17. Controllare i dati immessi."},
    {ResiduoRN47Col53, RigoRN32Col18, 0, false, false, "QNRESITSACAD30", "Il rigo RN47 col.53 risulta essere maggiore del corrispondente RN32 col.18. Controllare i dati immessi."},
    {ResiduoRN47Col54, RigoRN32Col19, 0, false, false, "QNRESITSACAD60", "Il rigo RN47 col.54 risulta essere maggiore del corrispondente RN32 col.19. Controllare i dati immessi."},
};

// Read by Gruppo5 in automatic and manual mode alike. Columns 26, 27 and 28 subtract a second
// amount here, which the RN47 rows of the same columns do not. With RN30 col.2 at 1000 and
// RNIMP0652 at 300 the ceiling is 700: a residue of 700 passes and 701 is logged.
const RigaResiduo kRS347[] = {
    {ResiduoRS347Col1, RigoRN19Col1, 0, false, false, "", "L'importo di RS347 col.1 risulta essere maggiore del corrispondente RN19 col.1"},
    {ResiduoRS347Col2, RigoRN20Col1, 0, false, false, "", "L'importo di RS347 col.2 risulta essere maggiore del corrispondente RN20 col.1"},
    {ResiduoRS347Col3, RigoRN21Col1, 0, false, false, "", "L'importo di RS347 col.3 risulta essere maggiore del corrispondente RN21 col.1"},
    {ResiduoRS347Col6, DetrazioneSpeseMediche, 0, false, false, "", "L'importo di RS347 col.6 risulta essere maggiore del corrispondente RN23"},
    {ResiduoRS347Col11, CreditoRN24Col1, 0, false, false, "", "L'importo di RS347 col.11 risulta essere maggiore del corrispondente RN24 col.1"},
    {ResiduoRS347Col12, CreditoRN24Col2, 0, false, false, "", "L'importo di RS347 col.12 risulta essere maggiore del corrispondente RN24 col.2"},
    {ResiduoRS347Col13, CreditoRN24Col3, 0, false, false, "", "L'importo di RS347 col.13 risulta essere maggiore del corrispondente RN24 col.3"},
    {ResiduoRS347Col14, CreditoRN24Col4, 0, false, false, "", "L'importo di RS347 col.14 risulta essere maggiore del corrispondente RN24 col.4"},
    {ResiduoRS347Col15, CreditoRN24Col5, 0, false, false, "", "L'importo di RS347 col.15 risulta essere maggiore del corrispondente RN24 col.5"},
    {ResiduoRS347Col44, CreditoRN24Col6, 0, false, false, "", "L'importo di RS347 col.44 risulta essere maggiore del corrispondente RN24 col.6"},
    {ResiduoRS347Col21, RigoRN28Col1, 0, false, false, "", "L'importo di RS347 col.21 risulta essere maggiore del corrispondente RN28"},
    {ResiduoRS347Col26, RigoRN30Col2, RNIMP0652, false, false, "", "Il rigo RS347 col.26 risulta essere maggiore del corrispondente RN30 col.2"},
    {ResiduoRS347Col27, RigoRN30Col5, RNIMP2251, false, false, "", "Il rigo RS347 col.27 risulta essere maggiore del corrispondente RN30 col.5. Controllare i dati immessi."},
    {ResiduoRS347Col28, RigoRN30Col7, RNIMP2258, false, false, "", "Il rigo RS347 col.28 risulta essere maggiore del corrispondente RN30 col.7. Controllare i dati immessi."},
    {ResiduoRS347Col48, RNIMP2608, RNIMP2615, false, false, "", "Il rigo RS347 col.48 risulta essere maggiore del corrispondente RN30 col.14. Controllare i dati immessi."},
    {ResiduoRS347Col31, oneri::RPIMP0796, 0, true, false, "", "Il rigo RS347 col.31 risulta essere maggiore del corrispondente RP34 col.5"},
    {ResiduoRS347Col32, oneri::RP31ContributiVersatiFamiliariCarico, 0, true, false, "", "Il rigo RS347 col.32 risulta essere maggiore del corrispondente RP34 col.4"},
    {ResiduoRS347Col33, oneri::InvestimentiStartUpImporto, 0, true, false, "", "Il rigo RS347 col.33 risulta essere maggiore del corrispondente RP34 col.3"},
    {ResiduoRS347Col36, oneri::RP33Totale, 0, true, false, "", "Il rigo RS347 col.36 risulta essere maggiore del corrispondente RP33 col.3"},
    {ResiduoRS347Col37, oneri::LimitePiu962, 0, true, false, "", "Il rigo RS347 col.37 risulta essere maggiore del corrispondente RP36 col.3"},
    {ResiduoRS347Col38, oneri::RPIMP0913, 0, true, false, "", "Il rigo RS347 col.38 risulta essere maggiore del corrispondente RP36 col.4"},
    {ResiduoRS347Col43, oneri::RPIMP1568, 0, true, false, "", "Il rigo RS347 col.43 risulta essere maggiore del corrispondente RP36 col.5"},
    {ResiduoRS347Col47, oneri::RPIMP1575, 0, true, false, "", "Il rigo RS347 col.47 risulta essere maggiore del corrispondente RP36 col.6"},
    {ResiduoRS347Col39, RigoRN32Col4, 0, false, false, "", "Il rigo RS347 col.39 risulta essere maggiore del corrispondente RN32 col.4"},
    {ResiduoRS347Col40, RigoRN32Col7, 0, false, false, "", "Il rigo RS347 col.40 risulta essere maggiore del corrispondente RN32 col.7"},
    {ResiduoRS347Col45, RigoRN32Col11, 0, false, false, "", "Il rigo RS347 col.45 risulta essere maggiore del corrispondente RN32 col.11"},
    {ResiduoRS347Col46, RigoRN32Col12, 0, false, false, "", "Il rigo RS347 col.46 risulta essere maggiore del corrispondente RN32 col.12"},
    {ResiduoRS347Col42, RNIMP2104, RNIMP1506, false, false, "", "Il rigo RS347 col.42 risulta essere maggiore del corrispondente RN32 col.10"},
};

// The array is taken by reference so that its length N is deduced; a row added to a table is
// checked without touching any count. Each row is judged by itself, so one call can log several
// findings.
template <size_t N>
void Residui(const char* rn, const RigaResiduo (&righe)[N], bool conFlag1322) {
    for (const auto& r : righe) {
        // Rows tied to the manual split are left out unless the caller says that it is active.
        if (r.conFlag && !conFlag1322) continue;
        // The subtracted amount always comes from the RN record. The result can be negative, and
        // then even an empty residue exceeds it and is logged.
        Imp confronto = I(r.daRP ? RP() : rn, r.confronto) - (r.meno ? I(rn, r.meno) : Imp());
        if (Maggiore(I(rn, r.residuo), confronto)) Log(0, r.testo, r.campo);
    }
}

// True when all the listed fields are null; it stops at the first one that is filled. An empty
// list gives true.
bool Zero(const char* rec, std::initializer_list<int> off) {
    for (int o : off)
        if (!Nullo(rec, o)) return false;
    return true;
}

// Checks against the cover page, the ACE section and the amounts at the top of the quadro. The
// tests are independent, so several entries can come from one call.
void Gruppo1(const char* rn) {
    const char* g = RegistroDichiarante();
    // Space and the zero byte both count as not filled in. Without a register the reminder is left
    // out.
    if (g && g[strproc::G_SezioneLiquidatore] != ' ' && g[strproc::G_SezioneLiquidatore] != '\0')
        Log(1, "Nel Frontespizio risulta compilata la sezione riservata al Liquidatore ovvero al Curatore fallimentare. Si ricorda che in questa casistica il quadro RN può non essere presente.");
    // Only a reminder: the amount may stand, but the section it refers to has not been compiled.
    if (!Nullo(rn, AgevolazioneData) && !WIsCompilato("740_RSACE"))
        Log(1, "Risulta compilata la quota del rendimento nozionale relativa alle società partecipate beneficiarie della deduzione (RS37 col.15 - Rendimento nozionale società partecipate). Si ricorda di compilare la sezione ACE del quadro RS.", "QRNRSACE3");
    // The comparison runs only if RNIMP4229 is filled. Otherwise an empty ceiling would count as
    // zero and any positive credit would be logged.
    if (!Nullo(rn, RNIMP4229) && I(rn, RedditoAssorbePerdite) > I(rn, RNIMP4229))
        Log(0, "Il credito per fondi comuni e per imposte estere di campo RN1 col. 2 eccede la somma dei crediti utilizzabili.", "QNCREDFONDICOM");
    // One amount comes from the AQ record and the other from the RN record. Equality is accepted.
    if (I(AQ(), AQIMP0798) > I(rn, ImpostaLorda))
        Log(1, "L'importo indicato nel campo 'Quota imposta branch (art 168-ter del TUIR)' non può essere superiore all'importo dell'imposta lorda indicata in RN5. Si consiglia di accedere al quadro CE e verificare l'importo indicato nel suddetto campo.");
}

void Gruppo2(const char* rn) {
    // The two quadri are proved by different fields: RC1 needs at least one of three AQ amounts,
    // RC2 needs RNIMP0309. They share a single message, so even when both fail only one entry is
    // written.
    if ((WIsCompilato("740_RC1") && Zero(AQ(), {AQIMP0000, AQIMP0007, AQIMP0014})) ||
        (WIsCompilato("740_RC2") && Nullo(rn, RNIMP0309)))
        Log(0, "Risulta compilato il quadro \"RC - Redditi di lavoro dipendente a assimilati\" ma non risulta compilato il campo \"Redditi\", controllare i dati ai fini di una corretta determinazione delle detrazioni.", "QNREC2D");
}

// Looks for credits claimed in RN24 without their source, and for start-up amounts to subtract
// that exceed the available excess. An RN24 column left null raises no finding, whatever its
// source holds.
void Gruppo3(const char* rn) {
    const char* cr = CR();
    const char* aq = AQ();
    const int anno = S().nAnnoRN;
    // One buffer serves the three start-up messages in turn, so each text must be logged before
    // the next one is formatted. snprintf keeps within its size and would cut a longer text.
    char testo[600];
    // Any one of the three CR7 columns is enough to justify the credit. The test only asks whether
    // a source exists and does not compare the amounts.
    if (Zero(cr, {crediti::CR7Col1ResiduoPrecedente, crediti::CR7Col2CreditoAnno, crediti::CR7Col3CompensatoF24}) && !Nullo(rn, CreditoRN24Col1))
        Log(0, "Il credito d'imposta per il riacquisto della prima casa (rigo RN24 col.1) deve essere calcolato solo se il contribuente ha compilato il rigo CR7. Controllare i dati immessi.", "QNRN19COL2");
    // The finding appears when RNIMP1908 is smaller than RNIMP2069; equal amounts leave zero and
    // pass.
    if ((I(rn, RNIMP1908) - I(rn, RNIMP2069)).Negativo()) {
        // The two years are derived separately from nAnnoRN: with 2024 the text names Redditi 2022
        // and RPF/2024.
        std::snprintf(testo, sizeof testo, "L'importo dell'eccedenza start-up da sottrarre a RN18 c.1 risulta superiore all'eccedenza detrazione Redditi %d (RN47 c.1 di RPF/%d).", anno - 2, anno);
        Log(0, testo, "QNDECADSTARTUP4");
    }
    if ((I(rn, RNIMP2090) - I(rn, RNIMP2076)).Negativo()) {
        // Same form one year later: with nAnnoRN at 2024 the text names Redditi 2023, still with
        // RPF/2024.
        std::snprintf(testo, sizeof testo, "L'importo dell'eccedenza start-up da sottrarre a RN19 c.1 risulta superiore all'eccedenza detrazione Redditi %d (RN47 c.2 di RPF/%d).", anno - 1, anno);
        Log(0, testo, "QNDECADSTARTUP5");
    }
    if ((I(rn, RNIMP2223) - I(rn, RNIMP2209)).Negativo()) {
        // Here both placeholders take the same year, so 2024 appears twice.
        std::snprintf(testo, sizeof testo, "L'importo dell'eccedenza start-up da sottrarre a RN20 c.1 risulta superiore all'eccedenza detrazione Redditi %d (RN47 c.3 di RPF/%d).", anno, anno);
        Log(0, testo, "QNDECADSTARTUP6");
    }
    if (Zero(cr, {crediti::CR9Col1ResiduoPrecedente, crediti::CR9Col2CompensatoF24}) && !Nullo(rn, CreditoRN24Col2))
        Log(0, "Il credito d'imposta per incremento dell'occupazione (rigo RN24 col. 2) deve essere calcolato solo se il contribuente ha compilato il rigo CR9. Controllare i dati immessi.", "QNRN20COL2");
    // For columns 3, 4 and 5 the source is an amount in the AQ record rather than a CR field. It
    // must be positive: zero and a negative amount both count as no source.
    if (!I(aq, AQIMP0133).Positivo() && !Nullo(rn, CreditoRN24Col3))
        Log(0, "Il credito d'imposta per reintegro anticipazioni fondi pensione (rigo RN24 col. 3) deve essere calcolato solo se il contribuente ha compilato il rigo CR12. Controllare i dati immessi.", "QNRN21COL2");
    if (!I(aq, AQIMP0889).Positivo() && !Nullo(rn, CreditoRN24Col4))
        Log(0, "Il credito d'imposta per mediazioni (rigo RN24 col. 4) deve essere calcolato solo se il contribuente ha compilato il rigo CR31 c.1 con il codice '1'. Controllare i dati immessi.", "QNRN22COL2");
    if (!I(aq, AQIMP0770).Positivo() && !Nullo(rn, CreditoRN24Col5))
        Log(0, "Il credito d'imposta per negoziazione e arbitrato (rigo RN24 col.5) deve essere calcolato solo se il contribuente ha compilato il rigo CR16. Controllare i dati immessi.", "QNRN23COL2");
    // Like the CR7 test, but with four columns: the credit is questioned only if all four are
    // null.
    if (Zero(cr, {crediti::CR13Col1ResiduoPrecedente, crediti::CR13Col2CreditoAnno, crediti::CR13Col3CompensatoF24, crediti::CR13Col4UtilizzatoAtti}) &&
        !Nullo(rn, CreditoRN24Col6))
        Log(0, "Il credito d'imposta per acquisto prima casa under 36 (rigo RN24 col. 6) deve essere calcolato solo se il contribuente ha compilato il rigo CR13. Controllare i dati immessi.", "QNCASAUNDER36");
}

// Compares the instalments, fund credits and withholdings of the quadro with their ceilings. Each
// test stands alone, so one wrong total can produce several entries.
void Gruppo4(const char* rn) {
    const char* aq = AQ();
    // Takes 65% of the donation, then a third, and rounds only that last result. A donation of
    // 3000 gives 1950 and then 650, so an instalment of 650 passes and 651 is logged.
    Imp x = (I(CR(), crediti::CR14Col1ErogazioniLiberali).Perc(Imp::Da(65)) / 3).Arrotonda(1);
    if (I(rn, RN30Col1RataCredito2022) > x)
        Log(0, "L'importo della rata del credito d'imposta spettante, di cui al campo RN30 col. 1, non può essere superiore ad un terzo del 65% dell'importo dell'erogazione liberale indicata nel campo CR14 col.1. Controllare i dati immessi.", "QNEROGCULTURA1");
    // The amount is read from the separate ZFU record kept in the state, not from the record
    // passed in, and only when the ZFU fields are compiled.
    if (fnCampiRNoRS4Compilati(0) && !Nullo(S().RecRNZfu, RNIMP2034))
        Log(0, "La norma (Legge 244/2007 art. 1 comma 15 - Finanziaria 2008) prevede che nel caso in cui l'ammontare dell'ulteriore detrazione per figli a carico non trovi capienza nell'imposta lorda diminuita delle altre detrazioni, spetta un credito di ammontare pari alla quota di detrazione che non ha trovato capienza. Per l'individuazione dell'ammontare della detrazione che non ha trovato capienza nella imposta lorda, nel caso di determinazione agevolazione ZFU, data la poca chiarezza delle istruzioni emanate dall'Agenzia delle entrate, l'utente deve verificare la correttezza dell'ammontare dato che costituisce un credito da utilizzare in dichiarazione.");
    // Column 1 is a part of the total in column 2, so it may equal that total but not exceed it.
    if (I(rn, CreditoRN29Col1) > I(rn, CreditoRN29))
        Log(0, "L'importo indicato in RN29 col. 1 non può eccedere l'importo totale del credito indicato in RN29 col. 2.", "QNCREIMPFIG");
    // The part already shown in LM40 is taken off first. With 500 in RN1 col. 2 and 200 in
    // AQIMP0371, 300 remains: RN32 col. 2 may hold 300, and 301 is logged.
    if (I(rn, RedditoAssorbePerdite) - I(aq, AQIMP0371) < I(rn, RN32Col2CreditiImpostaFondiComuni))
        Log(0, "L'importo dei crediti sui fondi comuni indicati nel rigo RN32 col.2 eccede l'importo indicato nel rigo RN1 col. 2, assunto al netto di quello indicato nel campo LM40 colonna 3.", "QNCREIMPDICOL2");
    // The next three tests share the ceiling RitenuteTotali, but each part is compared alone;
    // their sum is not tested here.
    if (I(rn, RNIMP1796) > I(rn, RitenuteTotali))
        Log(0, "Le ritenute sospese non possono essere maggiori del totale delle ritenute indicate nella quarta colonna del rigo RN33. Controllare i dati immessi.", "QNRITOTSOSP");
    if (I(rn, AltreRitenuteSubite) > I(rn, RitenuteTotali))
        Log(0, "Le altre ritenute subite  non  possono  essere maggiori del  totale  delle  ritenute  indicate nella quarta colonna del rigo RN33. Controllare i dati immessi.", "QNALTRERITSUB");
    if (I(rn, RitenuteNonUtilizzate) > I(rn, RitenuteTotali))
        Log(0, "Le ritenute non utilizzate eccedenti il debito IRPEF non possono essere maggiori del totale delle ritenute indicate nella quarta colonna del rigo RN33. Controllare i dati immessi.", "QNRITTOTNONUTI");
    // A reminder that depends only on the field being filled, and is left out during a simulation.
    if (!InSimulazione() && !Nullo(rn, RitenuteNonUtilizzate))
        Log(1, "Risulta compilato il campo RN33 col. 3, si ricorda che le ritenute riattribuite alle società ed associazioni di cui all'art. 5 del TUIR vanno indicate nel quadro RO di Redditi Società di Persone. È possibile abilitare l'apposita funzione di importazione all'interno del quadro RO stesso.");
    // Second ceiling for the same amount, logged under the same field name as the earlier one. An
    // amount above both totals gives two entries.
    if (I(rn, RitenuteNonUtilizzate) > I(rn, RNIMP4187))
        Log(0, "Le  ritenute non utilizzate eccedenti il debito IRPEF non possono essere maggiori del totale delle ritenute attribuite dalle società ed associazioni di cui all'art. 5 del TUIR. Controllare i dati immessi.", "QNRITTOTNONUTI");
    // This notice and the next depend on the tick alone; no amount is looked at.
    if (rn[RNFLAG2005] == Barrato)
        Log(0, "Si ricorda che il credito d'imposta per attività fisica adattata sarà utilizzabile dai contribuenti solo a seguito dell'emanazione del relativo Decreto attuativo.");
    if (rn[RNFLAG2006] == Barrato)
        Log(0, "Si ricorda che il credito d'imposta per sistemi accumulo integrati sarà utilizzabile dai contribuenti solo a seguito dell'emanazione del relativo Decreto attuativo.");
}

// The limits of the credits used in compensation; before 2021 (the year after nAnnoRN) the
// older ones.
void LimitiCrediti(const char* rn) {
    const char* aq = AQ();
    // The limits are tested only while AQFLAG1241 is NonBarrato; any other value switches off the
    // whole check.
    if (aq[AQFLAG1241] != NonBarrato) return;
    // The year compared is nAnnoRN plus one: 2020 already takes the newer limits, 2019 still the
    // older ones.
    const bool recenti = S().nAnnoRN + 1 >= 2021;
    // This limit is not a ceiling that raises a finding by itself: it decides which of the two
    // tests below applies to the other credits.
    const Imp limiteA = Imp::Da(recenti ? 2000000 : 700000);
    // AQIMP0329 is kept out of the sum at this point, because only the first branch adds it.
    Imp s = I(rn, CreditiUtilizzati) + I(aq, AQIMP0021) + I(aq, AQIMP1078) +
            I(aq, AQIMP0616) + I(aq, AQIMP0035);
    // An amount exactly at the limit still takes this branch.
    if (I(aq, AQIMP0329) <= limiteA) {
        s = s + I(aq, AQIMP0329);
        // The joint ceiling is limiteA plus 250000, raised by AQIMP0336. With the newer limits,
        // AQIMP0329 at 1500000 and the others at 800000 make 2300000, which exceeds 2250000 and is
        // logged if AQIMP0336 is zero.
        if (s > Imp::Da(recenti ? 2250000 : 950000) + I(aq, AQIMP0336)) {
            char testo[600];
            // The ceiling is printed from fixed text, so these two strings must be kept equal to
            // the amounts in the condition above. The increase from AQIMP0336 does not appear in
            // the message.
            std::snprintf(testo, sizeof testo, "La somma dei crediti utilizzati nei quadri RU, LM, RN e RQ, nonché degli altri crediti compensati mediante Mod. F24, ha superato il limite del credito da utilizzare in compensazione di euro %s. Controllare i dati immessi.",
                          recenti ? "2.250.000" : "950.000");
            Log(0, testo, "QNCREAUT");
        }
    } else if (s > Imp::Da(250000) + I(aq, AQIMP0336)) {
        // Reached when AQIMP0329 alone exceeds limiteA: the other credits are then measured by
        // themselves against 250000 plus AQIMP0336. With AQIMP0329 at 2100000 and the others at
        // 260000, the entry is written if AQIMP0336 is zero.
        Log(0, "Il totale dei crediti d'imposta utilizzati nei quadri RU, LM, RN ed RQ è superiore al limite di 250.000 euro. Controllare i dati immessi.");
    }
}

// Covers the credits used, the advances, the residue tables and the ZFU amounts. Findings on
// computed amounts take their severity from Variabile, the others have a fixed level.
void Gruppo5(const char* rn) {
    const char* aq = AQ();
    // The second condition matters when the difference is negative: an empty credit field would
    // then be greater than it and would be logged for nothing.
    if (I(rn, CreditiUtilizzati) > I(rn, Differenza) && !Nullo(rn, CreditiUtilizzati))
        Log(Variabile(rn), "I crediti utilizzati indicati nel rigo RN35 non possono eccedere l'imposta dovuta, di cui al rigo RN34.", "QNCREAUT");
    // The amount tested is what is left of the credit, so a value below zero means more was used
    // than was available.
    if (I(rn, CreditoAcconti).Negativo())
        Log(Variabile(rn), "L'ammontare dei crediti utilizzati in diminuzione degli acconti IRPEF è maggiore di quelli disponibili. Controllare i dati immessi.", "QNCREDDIMACC");
    LimitiCrediti(rn);
    // The missing RU quadro counts only outside a simulation and only if RN35 holds an amount.
    if (!InSimulazione() && !WIsCompilato("740_RU") && !Nullo(rn, CreditiUtilizzati))
        Log(0, "E' stato indicato un valore nel rigo RN35 anche se il quadro 'RU' - Crediti di imposta concessi alle imprese - non risulta compilato. Si ricorda che per poter utilizzare i crediti è necessario che gli stessi risultino dichiarati nel relativo quadro.", "QNCREAUT");
    if (I(rn, RN36Col1EccedenzaQuadriRQRM) > I(rn, RN36Col2EccedenzaPrecedenteDichiarazione))
        Log(0, "L'importo indicato nella colonna 1 del rigo RN36 non può eccedere l'importo indicato nella colonna 2 del medesimo rigo.", "QNDICUICREDICI");
    // Here any divergence counts, above or below. With RNIMP0181 null there is nothing to compare
    // and the test is passed over.
    if (!Nullo(rn, RNIMP0181) && !(I(rn, RNIMP0181) == I(rn, RNIMP1719)))
        Log(0, "Il  valore  del  Credito Irpef utilizzato in F24 diverge  da quello riportato dal Mod. F24", "QNECCF24I");
    // Same rule for the solidarity contribution: the comparison starts only once RNIMP1278 is
    // filled.
    if (!Nullo(rn, RNIMP1278) && !(I(rn, RNIMP1278) == I(rn, RNIMP1292)))
        Log(0, "Il  valore  del  Credito contributo di solidarietà utilizzato in F24 diverge  da quello riportato dal Mod. F24", "QNECCF24I2");
    // Transferred advances and suspended advances are each held against the total in column 6,
    // separately and not as a sum.
    if (I(rn, RNIMP1782) > I(rn, RN38Col6AccontiVersati))
        Log(0, "L'importo degli acconti ceduti non può essere maggiore del totale degli acconti indicati nella colonna 6 del rigo RN38. Controllare i dati immessi.", "QNACCVERCED");
    if (I(rn, RN38Col1AccontiSospesi) > I(rn, RN38Col6AccontiVersati))
        Log(0, "L'importo degli acconti sospesi per eventi eccezionali non può essere maggiore del totale degli acconti indicati nella colonna 6 del rigo RN38. Controllare i dati immessi.", "QNACCVERSOSP");
    const char* g = RegistroDichiarante();
    // A missing register counts as no exceptional event, so the entry is written. This differs
    // from the liquidator check in Gruppo1, where a missing register silences the finding. The
    // null test must stay first, since ldint reads through the pointer.
    if (!Nullo(rn, RN38Col1AccontiSospesi) && (!g || ldint(g + strproc::G_EventiEccezionali) == 0))
        Log(0, "E' stato indicato un importo nel campo RN38 col. 1 a titolo di acconti sospesi, ma non risulta compilato il campo Eventi eccezionali nel Frontespizio.", "QNACCVERSOSP");
    // The two columns exclude each other: either may be filled, but not both.
    if (!Nullo(rn, RNIMP1124) && !Nullo(rn, RNIMP0111))
        Log(0, "Sono state compilate sia la colonna 1 che la colonna 2 di rigo RN42, condizione che risulta non corretta.", "QN730VERS");
    // In automatic mode the RN47 table is not run at all. In manual mode the flagged rows join in
    // only if the split box is ticked.
    if (rn[FlagCalcolo] == Manuale) Residui(rn, kRN47, rn[ManualeRipartoResiduo] == Barrato);
    // Unused withholdings mean the tax was already covered, so they cannot stand beside a balance
    // still due.
    if (!Nullo(rn, RitenuteNonUtilizzate) && !Nullo(rn, SaldoDebito))
        Log(0, "Sono state indicate nel campo RN33 col. 3 ritenute non utilizzate eccedenti il debito IRPEF, tuttavia risulta una imposta a debito nel rigo RN45 col.2. Controllare i dati immessi.", "QNIMVE");
    if (I(rn, RN37EccedenzaCompensataModF24) > I(rn, RN36Col2EccedenzaPrecedenteDichiarazione))
        Log(0, "Il credito indicato come utilizzato in compensazione sul mod.F24 (rigo RN37) non può eccedere l'ammontare del credito complessivo indicato nel rigo RN36 colonna 2.", "QNECCF24");
    // The four comparisons below hold only without the losses in AQIMP0693 and AQIMP0700, since a
    // loss could lower the recomputed amounts. One filled loss field switches off all four.
    if (fnCampiRNoRS4Compilati(0) && Zero(aq, {AQIMP0693, AQIMP0700})) {
        // The recomputed figure may equal the ordinary one but not fall below it: 20000 against
        // 20000 passes, 19999 is logged. The next three tests follow the same direction.
        if (I(rn, ZfuRedditoComplessivo) < I(rn, RedditoComplessivo))
            Log(0, "In assenza di perdite di lavoro autonomo e di associazioni di professionisti l'importo del reddito complessivo rideterminato (campo RS301) non può essere inferiore al reddito complessivo da quadro RN (campo RN1 col. 5)");
        if (I(rn, ZfuRedditoImponibile) < I(rn, RedditoImponibile))
            Log(0, "In assenza di perdite di lavoro autonomo e di associazioni di professionisti l'importo del reddito imponibile rideterminato (campo RS304) non può essere inferiore al reddito imponibile da quadro RN (campo RN4)");
        if (I(rn, ZfuImpostaLorda) < I(rn, ImpostaLorda))
            Log(0, "In assenza di perdite di lavoro autonomo e di associazioni di professionisti l'importo dell'imposta lorda rideterminata (campo RS305) non può essere inferiore all'imposta lorda da quadro RN (campo RN5)");
        if (I(rn, ZfuDifferenza) < I(rn, Differenza))
            Log(0, "L'importo del campo Differenza rideterminata (RS334) non può essere inferiore al campo Differenza (RN34) del quadro RN, calcolato con le modalità ordinarie non considerando l'agevolazione ZFU.");
    }
    // Runs outside the manual-mode condition above. The last argument has no effect with the
    // present table, which has no row tied to the flag.
    Residui(rn, kRS347, true);
}

// Covers the recomputed advance, the use of the IRPEF credit and the columns of RN61. The first
// three entries are notices about how the advance is worked out, the later ones compare or exclude
// values.
void Gruppo6(const char* rn) {
    const char* aq = AQ();
    // One filled correction out of the six is enough for the notice, which is written once however
    // many are filled.
    if (!Zero(rn, {RNIMP0792, RNIMP0799, RNIMP0806, RNIMP0813, RNIMP0820, RNIMP0827}))
        Log(1, "Al fine del corretto calcolo dell’acconto, da riportare nel rigo RN62, si deve, preventivamente procedere alla rideterminazione del reddito complessivo e dell’importo corrispondente al rigo RN34, introducendo, in presenza di redditi d’impresa, per ciascun caso, i correttivi previsti dalla norme vigenti. Data la poca chiarezza delle istruzioni emanate dall’Agenzia delle entrate, l’utente deve verificare la correttezza dei suddetti correttivi.");
    // Either of the two AQ amounts brings up the notice; their size does not matter.
    if (!Nullo(aq, AQIMP0728) || !Nullo(aq, AQIMP0721))
        Log(0, "Nella rideterminazione dell'acconto non è chiaro se i redditi derivanti dall'attività di noleggio occasionale di imbarcazioni e navi da diporto assoggettati ad imposta sostitutiva, che rientrino nell'attività di impresa, vadano considerati. Data la poca chiarezza delle istruzioni emanate dall'Agenzia delle entrate, l'utente deve verificare la correttezza dei dati calcolati.");
    if (fnCampiRNoRS4Compilati(0))
        Log(0, "Al fine del corretto calcolo dell'acconto, nel caso di determinazione agevolazione ZFU, data la poca chiarezza delle istruzioni emanate dall'Agenzia delle entrate, l'utente deve verificare la correttezza dei dati calcolati.");
    // A zero difference passes: using the whole credit is allowed, using more is logged. The next
    // test applies the same rule to the amount left after RQ.
    if ((I(rn, CreditoPrimaCoppia) - I(rn, RNIMP1152)).Negativo())
        Log(Variabile(rn), "La differenza tra il campo Credito IRPEF da dichiarazione e quello utilizzato per l'imposta sostitutiva rigo RQ4 è negativa, controllare i dati immessi.", "QNIMRIEURO");
    if ((I(rn, RNIMP1208) - I(rn, RNIMP1229)).Negativo())
        Log(Variabile(rn), "La differenza tra il campo Credito IRPEF al netto di utilizzi in RQ e quello utilizzato in compensazione è negativa controllare i dati immessi.", "QNCREIRPEFRQEU");
    // Same condition as the notice in WfnDopoCase, but taken over both choices at once, so a
    // single entry is written even if both are ticked. The null test keeps a missing credit quiet;
    // a credit of 12 is logged and one of 13 is not.
    if ((rn[UtilizzoPrimoAcconto] == Barrato || rn[UtilizzoSecondoAcconto] == Barrato) && !Nullo(rn, CreditoControAcconti) &&
        I(rn, CreditoControAcconti) < Imp::Da(13))
        Log(0, "Nella sezione relativa alla compensazione dei crediti con gli acconti calcolati, risulta che il credito IRPEF disponibile è inferiore o uguale a 12 euro. In questa ipotesi tale credito non dovrebbe essere utilizzato per abbattere gli acconti.", "QNCREIRPEF");
    const char* g = RegistroDichiarante();
    // The message depends only on the declaration type and not on RN61 or RN62 being filled. Type
    // 7 also drives skip case 1101 in rn_campi.cpp.
    if (g && ldint(g + strproc::G_TipoDichiarazione) == 7)
        Log(0, "Nel caso di dichiarazione presentata dall'erede, i righi RN61 e RN62 non devono essere compilati.");
    // The three columns may hold values only with the special-cases box ticked. Skip case 600
    // keeps them in step in automatic mode, so this test mainly concerns quadri entered by hand.
    if (rn[RiportoSecondoPassaggio] == NonBarrato && !Zero(rn, {RedditoComplessivoRiportato, ImpostaNettaRiportata, DifferenzaRiportata}))
        Log(0, "Non è possibile valorizzare le colonne 2, 3 e 4 del rigo RN61 in assenza di selezione del relativo check 'casi particolari' (campo RN61 col. 1). Controllare i dati immessi.");
    // Without an amount in RNIMP2314 the use is not compared, so a use entered alone raises
    // nothing here.
    if (!Nullo(rn, RNIMP2314) && I(rn, RNIMP2321) > I(rn, RNIMP2314))
        Log(0, "Utilizzo del credito da dichiarazioni integrative non può essere maggiore del credito stesso.", "QNCREDINTUTIL");
}

}  // namespace

}  // namespace rn

using namespace rn;

// Runs one group per call on the first record only; the second buffer is accepted but not read.
// The caller has to ask for groups 1 to 6 in turn to cover all the checks.
extern "C" int WfnKelPad(char* rn, char*, int gruppo) {
    // Called before the group is chosen, so it happens on each call, even for a number that
    // matches no group.
    KelLog_Init();
    switch (gruppo) {
        case 1: Gruppo1(rn); break;
        case 2: Gruppo2(rn); break;
        case 3: Gruppo3(rn); break;
        case 4: Gruppo4(rn); break;
        case 5: Gruppo5(rn); break;
        case 6: Gruppo6(rn); break;
        default: break;
    }
    // The result is the same with or without findings, so a caller can learn of them only from the
    // log.
    return 0;
}
