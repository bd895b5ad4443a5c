// The choice of a prospect kind: the kind becomes the current descriptor, what can be carried at
// once is carried (CU amounts, the previous year's supplementary pension, the INPS row texts) and
// the prospect's own amounts and the totals of the main record follow.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/release.h"
#include "engines/campi/rp.h"
#include "engines/expenses/oneri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"
#include "services/prevcomplementare.h"
#include "services/servizisuite.h"

namespace ONERI_NS {

namespace {

bool TraLettere(char c, const char* lettere) { return c != '\0' && std::strchr(lettere, c) != nullptr; }

// Prospect bytes the choice writes.
constexpr int OffCollegamentoArredo = quadri::rp::multiprospetto::RPAN0067;  // 'w': 2-byte link to a building-works row
constexpr int OffGiovaniCoppie = quadri::rp::multiprospetto::RED_COPPIA_35;     // '*': the young-couple box
constexpr int OffAnnoArredo = quadri::rp::multiprospetto::RPAN0074;
constexpr int AnnoGiovaniCoppie = 2016;
constexpr int OffGiovaniCoppiePrincipale = quadri::rp::RP58GiovaniCoppie;
constexpr int OffTrasparenzaTN = quadri::rp::RPF2128;
constexpr int TipoPrevidenzaComplementare = 4;  // row type of kind 'A'
constexpr int PrimaDescrizioneInps = quadri::rp::multiprospetto::RPAC2165;
constexpr int LunghezzaDescrizioneInps = 80;
constexpr int NumeroDescrizioniInps = 6;

// The previous year's pension data: the amounts of the reader's output and where they go.
constexpr int LunghezzaUscitaPrevidenza = 2048;
struct CopiaPrevidenza {
    int da;  // offset in the output
    int a;   // offset in the prospect's work area
};
const CopiaPrevidenza kCopiePrevidenza[] = {
    {11, quadri::rp::multiprospetto::RPAI2151}, {18, quadri::rp::multiprospetto::RPAI2158},
    {4, quadri::rp::multiprospetto::RPAI2064},  {25, quadri::rp::multiprospetto::RPAI2078},
    {32, quadri::rp::multiprospetto::RPAI2085}, {39, quadri::rp::multiprospetto::RPAI2092},
    {46, quadri::rp::multiprospetto::RPAI2099},
};
constexpr int OffPrevidenzaAzzerata = quadri::rp::multiprospetto::RPAI2071;  // the second slot has no amount of its own

void SceltaPerLettera(char* p, int flag, char* principale, char lettera) {
    const int h = HandleQuadro();
    switch (lettera) {
        case 'N':
            sbSceltaRateEdilizia(p);
            fnRateizzazioneEdilizia(p);
            sbCalcolaE21_E22(p, h);
            if (principale) sbCalcolaE21_E22(principale, h);
            break;
        case 's': sbCondominioImmobile(p, -1); break;
        case 't': fnCondominioConduttore(p, -1, 0); break;
        case '%':
            sbInitRigaRP56(p, 1, HandleScansione());
            if (principale) sbTotalizzaRigheProspetti(principale, 'X');
            break;
        case '*':
            if (principale) p[OffGiovaniCoppie] = principale[OffGiovaniCoppiePrincipale];
            stint(AnnoGiovaniCoppie, p + OffAnnoArredo);
            [[fallthrough]];
        case 'w': case '?':
            sbCalcolaAcquistoMobili(p, 1, h);
            if (principale) sbTotalizzaRigheProspetti(principale, 'X');
            break;
        case '3': case '4': case '5': case '6': case '7': case 'C': sbCalcInteressiPassivi(p); break;
        case 'k':
            sbCalcolaRigaRispEnerg(p);
            sbTotalizzaRispEnerg(p, HandleScansione());
            break;
        case 'j': sbRicalcolaRigheRP32(p, 1, h); break;
        case 'A':
            if (ldint(p + OffNumero) == TipoPrevidenzaComplementare) {
                if (principale) {
                    std::string cartella = std::string(rilascio::CartellaPrecedente740) + "/";
                    fnPrevidenzaComplementareAP(principale, h, p, cartella.c_str());
                }
                const int anno = rilascio::AnnoImposta + fnSimulazioneAttiva();
                for (int i = 1; i <= NumeroDescrizioniInps; ++i)
                    sbDescrizioneInps(p, anno, i, PrimaDescrizioneInps + LunghezzaDescrizioneInps * (i - 1));
            }
            break;
        default: break;
    }
    (void)flag;
}

}  // namespace

void sbDescrizioneInps(char* record, int anno, int numero, int offset) {
    if (!record) return;
    char testo[LunghezzaDescrizioneInps + 1];
    switch (numero) {
        case 1: std::snprintf(testo, sizeof testo, "Contributi Inps IVS a saldo %d versato nel %d", anno - 1, anno); break;
        case 2: std::snprintf(testo, sizeof testo, "Contributi Inps IVS acconti %d (escluso il minimale)", anno); break;
        case 3: std::snprintf(testo, sizeof testo, "Contributi Inps IVS sul minimale"); break;
        case 4: std::snprintf(testo, sizeof testo, "Contrib. Inps L.335/95 a saldo %d versato nel %d", anno - 1, anno); break;
        case 5: std::snprintf(testo, sizeof testo, "Contrib. Inps L.335/95 I^ acc. %d versato nel %d", anno, anno); break;
        case 6: std::snprintf(testo, sizeof testo, "Contrib. Inps L.335/95 II^ acc.%d versato nel %d", anno, anno); break;
        default: testo[0] = '\0'; break;
    }
    ststring(testo, record + offset, LunghezzaDescrizioneInps);
}

int fnPrevidenzaComplementareAP(char* principale, int handle, char* prospetto, const char* cartella) {
    (void)handle;
    if (!principale || !prospetto) return 0;
    char adeguata[1024];
    if (RED_NomeDirAdeg(cartella, adeguata, sizeof adeguata) != 0) adeguata[0] = '\0';
    std::string uscita(LunghezzaUscitaPrevidenza, '\0');
    if (WFnLeggiOldPrevComplementare_QOV(uscita.data(), principale + OffCodiceFiscale, adeguata, 0) == 0) return 0;
    char riga[LunghezzaRiga];
    if (WfnLoadRecordLite("RD4QUP02", 15, riga, LunghezzaRiga) != 0) {
        errdisp(-99, "WfnLoadRecordLite (RD4QUP02 - record Riga prospetto)");
        return 1;
    }
    for (const auto& c : kCopiePrevidenza) movebyte(prospetto + c.a, uscita.data() + c.da, 7);
    cfinit(prospetto, OffPrevidenzaAzzerata, 7, 5);
    return 1;
}

void sbDopoSelezioneProspW32(char* prospetto, int flag, char* principale, int posizione) {
    if (!prospetto) return;
    char* p = prospetto;
    const char lettera = p[OffLettera];
    // 1. The kind becomes the current descriptor; a position the table does not know leaves it.
    g_nCoppieCodice4 = 0;
    OneriDescrittoreProspetto prova;
    sbInitDescrittoreProspetto(&prova);
    prova.Posizione = posizione;
    sbLeggiDescrittoreProspetto(&prova);
    if (prova.Lettera != ' ') g_DescrittoreCorrente = prova;
    const auto& d = g_DescrittoreCorrente;
    // 2-3. The link of a new furniture record; the CU amounts of a multi-row kind.
    if (flag == 0 && lettera == 'w') stint(1, p + OffCollegamentoArredo);
    if (d.MultiRiga == 1) sbCopiaValoriCU(d.CampoDestinazione, d.CampoDestinazione2, p, d.CampoCU1, d.CampoCU2);
    // 4. The row's person in quadro FA; the guide-dog row.
    if (TraLettere(lettera, "repvB"))
        g_nEsitoFA = fnLeggiDatiFA(p, 0);
    else if (lettera == 'T')
        sbRigoCaniGuida(p, quadri::rp::cani::RPCI0101);
    // 5. The prospect's own amounts by kind.
    SceltaPerLettera(p, flag, principale, lettera);
    // 6. The rental prospects are kept as they were chosen.
    if (TraLettere(lettera, "xghy")) movebyte(g_RecordProspettoSelezionato, p, LunghezzaRecord);
    // 7. RP14.
    if (lettera == '[') {
        sbTotaliLeasingRP14(p, flag, HandleQuadro());
        if (flag != 0) sbCalcolaLeasingRP14(p);
    }
    // 8. RP80 and the participated companies.
    if (fnIsModello("740") && (lettera == '<' || lettera == 'n')) {
        if (principale && principale[OffTrasparenzaTN] == 'X')
            sbImportiTrasparenzaTN(p, quadri::rp::multiprospetto::REDCODFISCALPRO);
        sbCalcolaRigaProspetto(p);
        if (lettera == '<') sbCalcolaRP80(p, HandleQuadro());
    }
}

}  // namespace ONERI_NS
