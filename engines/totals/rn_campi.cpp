// The field hooks of quadro RN: what follows when the user leaves a field (re-gather, both
// pairs recomputed) and which fields are skipped. Quadro RN is two record pairs side by side:
// a buffer flag tells the hooks which one the field belongs to.
#include <cstring>

#include "engines/totals/campi_rn.h"
#include "engines/totals/rn_interno.h"
#include "ret/contesto.h"
#include "services/kelmessaggi.h"

namespace rn {

using namespace campo;
using namespace altri;

namespace {

// Shown by WfnDopoCase when a usable credit lies below 13: a credit of 12 brings it up, a credit
// of 13 does not.
const char* kCreditoPiccolo =
    "Il credito IRPEF da dichiarazione è inferiore o uguale a 12 euro.\n"
    "In questa ipotesi tale credito non dovrebbe essere utilizzato\n"
    "per abbattere gli acconti.";

// Case codes of the skip rules.
enum Caso : int {
    SempreChiuso = 1,
    SoloPrimaCoppia = 10,
    Calcolato = 100,
    Immesso = 200,
    ConFlag = 300,
    Regola = 400,
    ColonneZfu = 500,
    GuardiaZfu = 510,
    GuardiaTrattamento = 550,
    CasiParticolari = 600,
    TestZfu = 667,
    FasciaTrattamento = 668,
    SenzaSecondaCoppia = 1000,  // 1100, 1200, 1300, 1400: the rule without the second-pair skip
};

// The control flag of a field that case 300 opens only when it is 'X'.
struct FlagCampo {
    int campo;
    int flag;
};
// FlagDelCampo takes the first row whose field matches, so a field should appear once. Several
// fields may share one flag: ManualeRipartoResiduo opens seven RN47 columns together.
const FlagCampo kFlagCampi[] = {
    {CreditoRN29, ManualeCreditoRN29},
    {RNIMP0132, Manuale132},
    {RitenuteTotali, ManualeRitenuteTotali},
    {ImpostaLorda, ManualeImpostaLorda},
    {RNIMP1096, RNFLAG1424},
    {RNIMP1103, RNFLAG2001},
    {CreditoRN24Col6, ManualeCreditoRN24Col6},
    {RedditoImponibile, ManualeRedditoImponibile},
    {CreditoRN24Col3, ManualeCreditoRN24Col3},
    {CreditoRN24Col4, ManualeCreditoRN24Col4},
    {ResiduoRN47Col13, ManualeRipartoResiduo},
    {ResiduoRN47Col14, ManualeRipartoResiduo},
    {ResiduoRN47Col6, ManualeRipartoResiduo},
    {ResiduoRN47Col11, ManualeRipartoResiduo},
    {ResiduoRN47Col12, ManualeRipartoResiduo},
    {ResiduoRN47Col15, ManualeRipartoResiduo},
    {ResiduoRN47Col44, ManualeRipartoResiduo},
    {AgevolazioneUsata, ManualeAgevolazioneUsata},
    {CreditoRN24Col1, ManualeCreditoRN24Col1},
    {CreditoRN24Col2, ManualeCreditoRN24Col2},
    {RNIMP1733, Manuale1733},
    {AltreRitenuteSubite, ManualeAltreRitenute},
    {CreditoRN24Col5, ManualeCreditoRN24Col5},
};

// Gives -1 for a field outside the table. Callers must test for that before using the result as an
// offset into the record.
int FlagDelCampo(int campo) {
    for (const auto& f : kFlagCampi)
        if (f.campo == campo) return f.flag;
    return -1;
}

// Depends on bSecondoPassaggio, which WfnSaltaCampi raises just before it calls Salta for a field
// of the second pair.
bool InRNSecondo() { return QuadroAttivo("740_RN") && S().bSecondoPassaggio; }

bool Vuoto(char c) { return c == ' ' || c == '\0'; }

// Case 400: the field rules; -1 when the field has none.
int RegolaCampo(const char* r, int campo) {
    // Only a positive result skips the field. For Salta both 0 and -1 mean that no rule closes it,
    // and the second-pair test still follows.
    switch (campo) {
        case RNFLAG1083:
        case RNIMP1719:
            // In automatic mode TipoSaldo opens one side and closes the other: '2' skips these two
            // fields, '1' skips RNIMP1379.
            return r[FlagCalcolo] == Automatico && r[TipoSaldo] == '2';
        case RNIMP1379:
            return r[FlagCalcolo] == Automatico && r[TipoSaldo] == '1';
        case CreditiUtilizzati:
            return r[FlagCalcolo] == Automatico &&
                   (!I(r, Differenza).Positivo() || fnCampiRNoRS4Compilati(0));
        case RNFLAG1915: return S().bRecordPresente == 0;
        case UtilizzoPrimoAcconto:
        // With no credit to set against the advances there is nothing to choose, so both choices
        // are skipped.
        case UtilizzoSecondoAcconto: return Nullo(r, CreditoControAcconti);
        default: return -1;
    }
}

// Returns non-zero when the field must be skipped. Codes with a rule of their own are answered in
// the first switch; the rest fall through to the second, which works on the code without its 1000
// offset.
int Salta(const char* r, int caso, int campo) {
    const char* g = RegistroDichiarante();
    const bool secondo = InRNSecondo();
    // For example, 1300 gives base 300 with conSecondo false, so the flag rule applies but the
    // second pair stays open. 1101 never gets that far, because the first switch answers it.
    const int base = caso > SenzaSecondaCoppia && caso < 2000 ? caso - SenzaSecondaCoppia : caso;
    const bool conSecondo = base == caso;  // 1100-1400 never take the second-pair skip
    switch (caso) {
        case SempreChiuso: return 1;
        case SoloPrimaCoppia: return secondo;
        case 106:
            return (r[FlagCalcolo] == Automatico && Nullo(AQ(), AQIMP0819)) || secondo;
        case 107:
            // Without a declarant register the condition is false and the field stays open; the
            // same holds for case 1101.
            return r[FlagCalcolo] == Automatico && g && Vuoto(g[strproc::G_Flag1440]) &&
                   Vuoto(g[strproc::G_Flag1436]) && Vuoto(g[strproc::G_Flag456]);
        case 108:
            // The field opens only with the box ticked and a difference above 206 and up to 258:
            // 206 is skipped, 207 and 258 are open.
            return r[RNFLAG1879] != Barrato || I(r, Differenza) <= Imp::Da(206) ||
                   I(r, Differenza) > Imp::Da(258);
        case 109:
            return (r[FlagCalcolo] == Automatico && !InSimulazione()) || secondo;
        case 1101:
            return r[FlagCalcolo] == Automatico && g && ldint(g + strproc::G_TipoDichiarazione) == 7;
        case ColonneZfu:
            // A ticked box opens the columns whatever the amounts. Unticked, they open only if the
            // ZFU fields are compiled and the ZFU difference is positive.
            return r[RNFLAG1421] == NonBarrato &&
                   (!fnCampiRNoRS4Compilati(0) || !I(r, ZfuDifferenza).Positivo());
        case GuardiaZfu:
            return r[RNFLAG1421] == NonBarrato;
        case GuardiaTrattamento:
            return r[ManualeTrattamentoIntegrativo] == NonBarrato;
        case CasiParticolari:
            return r[FlagCalcolo] == Automatico && r[RiportoSecondoPassaggio] == NonBarrato;
        case TestZfu: return !fnCampiRNoRS4Compilati(0);
        case FasciaTrattamento: {
            Imp rif = Imp::Di(S().RedditoRiferimento, 0);
            // The lower bound is excluded and the upper one included: 15000 gives 0, 28000 gives
            // 1.
            return rif > Imp::Da(15000) && rif <= Imp::Da(28000);
        }
        default: break;
    }
    switch (base) {
        case Calcolato:
            return r[FlagCalcolo] == Automatico || (conSecondo && secondo);
        case Immesso:
            return r[FlagCalcolo] == Manuale || (conSecondo && secondo);
        case ConFlag: {
            int flag = FlagDelCampo(campo);
            // A field without a row in kFlagCampi has flag -1 and is not closed by this rule.
            if (flag >= 0 && r[flag] == NonBarrato) return 1;
            return conSecondo && secondo;
        }
        case Regola: {
            int regola = RegolaCampo(r, campo);
            if (regola > 0) return 1;
            return conSecondo && secondo;
        }
        default: return 0;
    }
}

}  // namespace

}  // namespace rn

using namespace rn;

extern "C" {

// Recomputes both pairs whichever one the field belongs to. The first pair must come first,
// because its computed record is copied into the state before the second is calculated.
int WfnDopoCase(char* primo, char* secondo, int caso, int campo, int flag) {
    (void)caso;
    Stato& s = S();
    char* r = flag ? secondo : primo;
    // Only a change of TipoSaldo passes 1 to the two calculations.
    const int nuovo = campo == TipoSaldo ? 1 : 0;
    if (campo == ManualeRipartoResiduo && r[ManualeRipartoResiduo] == Barrato)
        AQ()[AQFLAG1245] = Barrato;
    // The notice does not stop anything: the recalculation below runs all the same.
    if ((campo == UtilizzoPrimoAcconto || campo == UtilizzoSecondoAcconto) && r[campo] == Barrato && !Nullo(r, CreditoControAcconti) &&
        I(r, CreditoControAcconti) < Imp::Da(13))
        KelMessaggio(0, 0, 0, 0, kCreditoPiccolo);
    // Entering automatic mode gathers the data of both pairs again before calculating. The second
    // gathering runs with bSecondoPassaggio raised, between the save and the restore of the
    // first-pass state, and its own state is kept before that restore.
    if (campo == FlagCalcolo && r[FlagCalcolo] == Automatico) {
        sbCaricaDatiQuadriRN(primo);
        s.bSecondoPassaggio = 1;
        SalvaStatoPrimoPassaggio();
        sbCaricaDatiQuadriRN(secondo);
        ConservaStatoSecondoPassaggio();
        RipristinaStatoPrimoPassaggio();
        s.bSecondoPassaggio = 0;
    }
    sbCalcolaQuadroRN(primo, 0, nuovo, 0);
    s.bSecondoPassaggio = 1;
    SalvaStatoPrimoPassaggio();
    InstallaStatoSecondoPassaggio();
    // Copies LunghezzaCoppia bytes, so the caller's first buffer must be at least that long.
    std::memcpy(s.b.CopiaPrimaCoppia, primo, LunghezzaCoppia);
    sbCalcolaQuadroRN(secondo, 0, nuovo, 0);
    // Needs both records already calculated, and runs before the first-pass state is restored.
    sbCopiaValoriRN(primo, secondo);
    RipristinaStatoPrimoPassaggio();
    s.bSecondoPassaggio = 0;
    return 0;
}

// Raises the second-pass flag only while Salta runs and leaves it at 0 on return, whatever it was
// before. The answer is reduced to 0 or 1.
int WfnSaltaCampi(char* primo, char* secondo, int caso, int campo, int flag) {
    Stato& s = S();
    if (flag) s.bSecondoPassaggio = 1;
    int esito = Salta(flag ? secondo : primo, caso, campo) ? 1 : 0;
    s.bSecondoPassaggio = 0;
    return esito;
}

}  // extern "C"
