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

namespace {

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
const FlagCampo kFlagCampi[] = {
    {20, 2004},   {132, 1321},  {202, 1556},  {1002, 2009}, {1096, 1424}, {1103, 2001}, {1138, 2769},
    {1201, 2008}, {1425, 273},  {1432, 1091}, {1450, 1322}, {1457, 1322}, {1564, 1322}, {1571, 1322},
    {1578, 1322}, {2125, 1322}, {2349, 1322}, {1606, 1627}, {1649, 2010}, {1656, 2011}, {1733, 1449},
    {1803, 1548}, {2118, 2068},
};

int FlagDelCampo(int campo) {
    for (const auto& f : kFlagCampi)
        if (f.campo == campo) return f.flag;
    return -1;
}

bool InRNSecondo() { return QuadroAttivo("740_RN") && S().bSecondoPassaggio; }

bool Vuoto(char c) { return c == ' ' || c == '\0'; }

// Case 400: the field rules; -1 when the field has none.
int RegolaCampo(const char* r, int campo) {
    switch (campo) {
        case 1083:
        case 1719:
            return r[FlagCalcolo] == Automatico && r[1320] == '2';
        case 1379:
            return r[FlagCalcolo] == Automatico && r[1320] == '1';
        case CreditiUtilizzati:
            return r[FlagCalcolo] == Automatico &&
                   (!I(r, Differenza).Positivo() || fnCampiRNoRS4Compilati(0));
        case 1915: return S().bRecordPresente == 0;
        case 1339:
        case 1340: return Nullo(r, 1236);
        default: return -1;
    }
}

int Salta(const char* r, int caso, int campo) {
    const char* g = RegistroDichiarante();
    const bool secondo = InRNSecondo();
    const int base = caso > SenzaSecondaCoppia && caso < 2000 ? caso - SenzaSecondaCoppia : caso;
    const bool conSecondo = base == caso;  // 1100-1400 never take the second-pair skip
    switch (caso) {
        case SempreChiuso: return 1;
        case SoloPrimaCoppia: return secondo;
        case 106:
            return (r[FlagCalcolo] == Automatico && Nullo(AQ(), 819)) || secondo;
        case 107:
            return r[FlagCalcolo] == Automatico && g && Vuoto(g[strproc::G_Flag1440]) &&
                   Vuoto(g[strproc::G_Flag1436]) && Vuoto(g[strproc::G_Flag456]);
        case 108:
            return r[1879] != Barrato || I(r, Differenza) <= Imp::Da(206) || I(r, Differenza) > Imp::Da(258);
        case 109:
            return (r[FlagCalcolo] == Automatico && !InSimulazione()) || secondo;
        case 1101:
            return r[FlagCalcolo] == Automatico && g && ldint(g + strproc::G_TipoDichiarazione) == 7;
        case ColonneZfu:
            return r[1421] == NonBarrato && (!fnCampiRNoRS4Compilati(0) || !I(r, ZfuDifferenza).Positivo());
        case GuardiaZfu:
            return r[1421] == NonBarrato;
        case GuardiaTrattamento:
            return r[ManualeTrattamentoIntegrativo] == NonBarrato;
        case CasiParticolari:
            return r[FlagCalcolo] == Automatico && r[RiportoSecondoPassaggio] == NonBarrato;
        case TestZfu: return !fnCampiRNoRS4Compilati(0);
        case FasciaTrattamento: {
            Imp rif = Imp::Di(S().RedditoRiferimento, 0);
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

int WfnDopoCase(char* primo, char* secondo, int caso, int campo, int flag) {
    (void)caso;
    Stato& s = S();
    char* r = flag ? secondo : primo;
    const int nuovo = campo == 1320 ? 1 : 0;
    if (campo == ManualeRipartoResiduo && r[ManualeRipartoResiduo] == Barrato) AQ()[1245] = Barrato;
    if ((campo == 1339 || campo == 1340) && r[campo] == Barrato && !Nullo(r, 1236) &&
        I(r, 1236) < Imp::Da(13))
        KelMessaggio(0, 0, 0, 0, kCreditoPiccolo);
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
    std::memcpy(s.b.CopiaPrimaCoppia, primo, LunghezzaCoppia);
    sbCalcolaQuadroRN(secondo, 0, nuovo, 0);
    sbCopiaValoriRN(primo, secondo);
    RipristinaStatoPrimoPassaggio();
    s.bSecondoPassaggio = 0;
    return 0;
}

int WfnSaltaCampi(char* primo, char* secondo, int caso, int campo, int flag) {
    Stato& s = S();
    if (flag) s.bSecondoPassaggio = 1;
    int esito = Salta(flag ? secondo : primo, caso, campo) ? 1 : 0;
    s.bSecondoPassaggio = 0;
    return esito;
}

}  // extern "C"
