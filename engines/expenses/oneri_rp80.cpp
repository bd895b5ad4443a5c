// Row RP80, the investments in innovative start-ups and SMEs: one investment on the main record,
// further ones on the rows of kind '<' (kind 'n' has the same layout). The type of investment
// tells whether the detraction is computed (30 percent for codes 1, 2 and 5, 50 percent for codes
// 3 and 4) or does not apply; the yearly caps by code and the pre-save checks of a row follow.
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "ret/contesto.h"

namespace ONERI_NS {

using namespace calcolo;

namespace {

// Where the fields of one investment lie: the main record and the rows differ.
struct CampiRP80 {
    int interruttore;  // 'S' stops the automatic classification and computation
    int codiceFiscale;
    int identificativoEstero;
    int tipologia;     // 2-byte integer, col. 2
    int ammontare;     // col. 3
    int codice;        // 2-byte integer, col. 4
    int detrazione;    // col. 5
};
constexpr CampiRP80 kPrincipale{OffCalcolo, 1009, 1582, 1025, 1002, 1027, 1029};
constexpr CampiRP80 kRiga{69, 23, 2031, 70, 39, 72, 46};

constexpr int FlagProspettoPrincipale = quadri::rp::StartUp;  // 'S': the main record takes its RP80 from the rows
constexpr int CopiaDetrazione = quadri::rp::StartUpTotale;
// Totals the prospect totals keep in a row buffer.
constexpr int TotaleInvestimento = quadri::rp::multiprospetto::RPAI2141;
constexpr int TotaleDetrazione = quadri::rp::multiprospetto::RPAI2134;
constexpr int TotaleDetrazioneCodice4 = quadri::rp::multiprospetto::RPAI2064;
constexpr int TipoTotaleRP80 = 20;
constexpr int OffTitoloPersonale = quadri::rp::multiprospetto::RigaEsclusa;  // "Investimento a titolo personale"
constexpr int CasoAbilitazione = 195;

constexpr const char* LimiteInvestimento = "1100000";
constexpr const char* MinimoCodice4PerCodice5 = "150000";

bool Principale(const char* r) { return r[OffLettera] == 'M'; }
const CampiRP80& Campi(const char* r) { return Principale(r) ? kPrincipale : kRiga; }

// The detraction cap of the code (nullptr: none).
const char* Tetto(int codice, int tipologia) {
    switch (codice) {
        case 3: return "50000";
        case 4: return "150000";
        case 5: return tipologia == 2 || tipologia == 3 ? nullptr : "200000";
        default: return nullptr;
    }
}

// The field a row check points to: none when the checks come from the multi-row pre-save.
const char* CampoSe(int modo, const char* campo) { return modo == 1 ? "" : campo; }

}  // namespace

// -1 a type with computed detraction (1-3), 2 a type without detraction (4-5), 0 otherwise or when
// the switch is 'S' and the test is not forced.
int fnTipologiaRP80(char* r, int forza) {
    if (!r) return 0;
    const CampiRP80& c = Campi(r);
    if (!forza && r[c.interruttore] == 'S') return 0;
    const int t = ldint(r + c.tipologia);
    if (t >= 1 && t <= 3) return -1;
    if (t == 4 || t == 5) return 2;
    return 0;
}

// Two records are one investment: codes 3 and 4 by the code, code 5 by the company's identity.
int fnTestRedditoStartUp(char* primo, char* secondo) {
    if (!primo || !secondo) return 0;
    const int codice = ldint(primo + kRiga.codice);
    if (codice == 3 || codice == 4) return ldint(secondo + kRiga.codice) == codice ? 1 : 0;
    if (codice == 5)
        return bytecmp(primo + kRiga.codiceFiscale, secondo + kRiga.codiceFiscale, 16) == 0 &&
                       bytecmp(primo + kRiga.identificativoEstero, secondo + kRiga.identificativoEstero, 16) == 0
                   ? 1
                   : 0;
    return 0;
}

void sbCalcolaRP80(char* r, int handle) {
    if (!r) return;
    const bool principale = Principale(r);
    const bool rigaStartUp = r[OffLettera] == '<';
    const CampiRP80& c = Campi(r);
    // 1. A foreign identifier stays only without a tax code.
    if ((principale && r[c.interruttore] != 'S') || rigaStartUp)
        if (TestCampo(r, c.codiceFiscale, 16, 0) != 0) cfinit(r, c.identificativoEstero, 16, 0);
    // 2. Classification and detraction.
    if (!(principale && r[FlagProspettoPrincipale] == 'S')) {
        if (principale) Azzera(r, CopiaDetrazione);
        const int classe = fnTipologiaRP80(r, 0);
        const int codice = ldint(r + c.codice);
        if (classe == -1) {
            if (rigaStartUp && r[kRiga.interruttore] != 'X') sbCalcolaRigaProspetto(r);
            Azzera(r, c.detrazione);
            if (codice >= 1 && codice <= 5) {
                perc_dec(r + c.ammontare, DecConst(codice == 3 || codice == 4 ? "50" : "30"), r + c.detrazione);
                Euro(r, c.detrazione);
            }
        } else if (classe == 2) {
            if (rigaStartUp && r[kRiga.interruttore] != 'X') Azzera(r, c.ammontare);
            stint(0, r + c.codice);
        }
        if (principale) Copia(r, CopiaDetrazione, c.detrazione);
    }
    // 3. The personal box where the field is closed; the prospect's totals into the row.
    if (rigaStartUp) {
        if (fnAbilitaDisabilitaCampoW32(r, OffTitoloPersonale, CasoAbilitazione, 1) == -1) r[OffTitoloPersonale] = ' ';
        fnTotaleProspetto(r + TotaleDetrazione, r, TipoTotaleRP80, handle);
    }
}

void sbLimitiRP80(char* r, int modo) {
    if (!r) return;
    const bool principale = Principale(r);
    const CampiRP80& c = Campi(r);
    // 1. The investment.
    const char* investimento = r + (principale ? c.ammontare : TotaleInvestimento);
    if (Maggiore(investimento, DecConst(LimiteInvestimento)))
        Log(Notizia,
            Testo("L'ammontare dell'investimento indicato in RP80 col. 3 non può essere maggiore di %s euro. "
                  "Controllare i dati immessi.",
                  Formato(DecConst(LimiteInvestimento), 0).c_str()),
            principale && modo != 0 ? "REDIMPSTARTUP1" : "");
    // 2. The detraction, by code.
    const int codice = ldint(r + c.codice);
    if (principale && (codice < 3 || codice > 5)) return;
    const char* tetto = Tetto(codice, ldint(r + c.tipologia));
    const char* detrazione = r + (principale ? c.detrazione : TotaleDetrazione);
    if (!tetto || !Maggiore(detrazione, DecConst(tetto))) return;
    const std::string limite = Formato(DecConst(tetto), 0);
    if (!principale && codice == 5)
        Log(Notizia, Testo("L'importo della detrazione per PMI innovative per i quali è stato indicato il codice 5, non "
                           "può essere superiore a %s euro al netto della detrazione già indicata per gli elementi "
                           "aventi lo stesso codice fiscale o codice identificativo estero.",
                           limite.c_str()));
    else
        Log(Notizia, Testo("L'ammontare della detrazione, indicato in RP80 col. 5 non può essere maggiore di %s euro. "
                           "Controllare i dati immessi.",
                           limite.c_str()));
}

void sbControlliRP80(char* r, int modo) {
    if (!r) return;
    const CampiRP80& c = kRiga;
    if (modo != 0) {
        r[c.interruttore] = 'X';
        sbCalcolaRP80(r, HandleQuadro());
    }
    // 2. The columns an investment needs.
    const bool classeCalcolata = fnTipologiaRP80(r, 1) == -1;
    if (Pieno(r, c.ammontare)) {
        const char* obbligo = "In presenza del rigo \"RP80 col.3 Ammontare dell'investimento\" l'indicazione del campo "
                              "\"%s\" è obbligatoria.";
        if (TestCampo(r, c.codiceFiscale, 16, 0) == 0 && TestCampo(r, c.identificativoEstero, 16, 0) == 0)
            Log(Errore, Testo(obbligo, "RP80 col. 1 Codice fiscale"), "REDCODFISCALPRO");
        if (ldint(r + c.tipologia) == 0) Log(Errore, Testo(obbligo, "RP80 col. 2 Tipologia di investimento"), "REDNUMELE1");
        if (ldint(r + c.codice) == 0) Log(Errore, Testo(obbligo, "RP80 col. 4 Codice"), "REDNUMELE2");
    } else if (classeCalcolata) {
        Log(Errore, "Il rigo RP80 col. 3 \"Ammontare dell'investimento\" deve essere compilato");
    }
    // 3. The personal box beside the business quadri.
    if (Segnato(r[OffTitoloPersonale])) {
        bool impresa = false;
        for (const char* q : {"740_RE", "740_RF", "740_RG", "740_RD", "740_CM"}) impresa = impresa || WIsCompilato(q);
        if (impresa)
            Log(Notizia,
                "Risulta compilato uno dei seguenti quadri RE, RF, RG, RD o LM, pertanto la casella \"Investimento a "
                "titolo personale\" non deve essere compilata",
                CampoSe(modo, "RED_DETRAZ36"));
    }
    if (classeCalcolata && ldint(r + c.codice) == 0)
        Log(Notizia, "Il rigo RP80 col. 4 \"Codice\" deve essere compilato", CampoSe(modo, "REDNUMELE2"));
    sbLimitiRP80(r, modo);
    // 6. Code 5 only once the code-4 detraction reached its cap.
    if (ldint(r + c.codice) == 5 && cfcmp(r + TotaleDetrazioneCodice4, DecConst(MinimoCodice4PerCodice5), 5, 7) < 0)
        Log(Notizia,
            "La col. 4 \"Codice investimenti in start up\", può assumere il codice \"5\", solo se l'ammontare "
            "detrazione, dei moduli per i quali la col. 4 assume valore \"4\" è pari a 150.000. Controllare i dati "
            "immessi.",
            CampoSe(modo, "REDNUMELE2"));
}

}  // namespace ONERI_NS
