// The per-expense limit table of quadro RP and its checks: the limit of a row from the yearly
// limits table with its warning (after-field hook) or its log message (pre-save checks of the
// prospects), the public-transport bonus, the after-field reaction of an amount listed in the
// table; and the small shared routines: the bounded copy of an amount, the current limit, the
// CU instalment threshold.
#include <cstring>
#include <string>

#include "engines/expenses/campi_rp.h"
#include "engines/expenses/oneri.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"

namespace ONERI_NS {

char g_LimiteCorrente[7] = {};
char g_UscitaOnere1[7] = {};
char g_UscitaOnere2[7] = {};
char g_LimiteOnere[7] = {};

// Lettera, TipoRigo, Attivo, Posizione, CampoImporto, CampoLimitato, CampoAventiDiritto,
// CodiceOnere, Natura, Descrizione, Azione, ControlloF10, Riservato.
const OneriLimiteCodice g_TabellaLimiti[NumeroLimitiCodice] = {
    {'v', -1, 1, 1347, 1350, -1, 1348, 136, 2, "istruzione", 0, 0, 0},                 // 0
    {'r', -1, 1, 762, 765, -1, 763, 178, 2, "attività sportive", 0, 0, 0},             // 1
    {'P', -1, 1, 181, 182, -1, -1, 248, 2, "xxxxx", 0, 1, 0},                          // 2
    {'A', 26, 1, 1707, 1708, -1, -1, 304, 2, "xxxxx", 1, 0, 0},                        // 3
    {'A', 27, 1, 1722, 1723, -1, -1, 668, 2, "xxxxx", 1, 0, 0},                        // 4
    {'A', 28, 1, 1737, 1738, -1, -1, 318, 2, "xxxxx", 1, 0, 0},                        // 5
    {'A', 29, 1, 189, 1445, 190, -1, 696, 2,
     "l'acquisto degli abbonamenti ai servizi di trasporto pubblico", 0, 1, 0},       // 6
    {'A', 30, 1, 1271, 1272, -1, -1, 710, 2, "xxxxx", 0, 0, 0},                        // 7
    {'A', 31, 1, 1323, 1324, -1, -1, 724, 2, "xxxxx", 0, 0, 0},                        // 8
    {'B', -1, 1, 1305, 1308, -1, 1306, 822, 2,
     "iscrizione annuale o abbonamenti a conservatori di musica o agli AFAM", 0, 0, 0},  // 9
    {'A', 35, 1, 1331, 1332, -1, -1, 738, 2, "xxxxx", 0, 1, 0},                        // 10
    {'A', 36, 1, 1339, 1340, -1, -1, 745, 2, "xxxxx", 0, 1, 0},                        // 11
    {'A', 41, 1, 819, 820, -1, -1, 437, 1, "xxxxx", build::AzioneVoceCampo820, 0, 0},                       // 12
    {'A', 42, 1, 835, 836, -1, -1, 444, 1, "xxxxx", 2, 0, 0},                          // 13
    {'A', 44, 1, 1357, 1358, -1, -1, -1, 1, "xxxxx", 3, 1, 0},                         // 14
    {'A', 46, 1, 1423, 1424, -1, -1, 857, 2, "xxxxx", 5, 0, 0},                        // 15
    {'A', 47, 1, 1365, 1366, -1, -1, 759, 2, "xxxxx", 0, 1, 0},                        // 16
    {'3', -1, 1, 91, 92, -1, -1, 80, 2, "xxxxx", 4, 0, 0},                             // 17
    {'5', -1, 1, 346, 347, -1, -1, 871, 2, "xxxxx", 4, 0, 0},                          // 18
    {'4', -1, 1, 99, 100, -1, -1, 94, 2, "xxxxx", 4, 0, 0},                            // 19
    {'7', -1, 1, 115, 116, -1, -1, 122, 2, "xxxxx", 4, 0, 0},                          // 20
    {'6', -1, 1, 1373, 1374, -1, -1, 843, 2, "xxxxx", 4, 0, 0},                        // 21
};

namespace {

// The entries whose reaction is followed by the joint limits of row RP7 and code 8 (17-19) and
// by those of codes 10 and 46 (20-21); the one entry that feeds quadro RN (9) and the one
// among codes 36, 38 and 39 that does (5).
constexpr int PrimaVoceRigo7 = 17, UltimaVoceRigo7 = 19;
constexpr int PrimaVoceCodici10e46 = 20, UltimaVoceCodici10e46 = 21;
constexpr int VoceConservatori = 9;
constexpr int VoceCodice39 = 5;
constexpr int VoceAbbonamenti = 6;

constexpr int CodiceVeterinarie = 276;  // the limit of the current-limit selector, choice 3

// The public-transport passes: the amount paid, the bonus received, the amount held within the limit.
constexpr int OffAbbonamenti = 1445;
constexpr int OffBonusTrasporti = 1452;
constexpr const char* LimiteBonusTrasporti = "720";  // 60 euros a month

// The limit of the entry through the limits table: 2 when read.
int LeggiLimite(const OneriLimiteCodice& e, int principale) {
    return WFnNormalizzaOnere(" ", e.CodiceOnere, g_ChiaveLimiti, principale, g_UscitaOnere1, g_UscitaOnere2,
                              g_LimiteOnere);
}

std::string TestoLimite(const char* importo, int decimali) {
    char lavoro[64] = "";
    Check(lavoro, importo, 7, 5, 12, decimali);
    return lavoro;
}

const char* NaturaTesto(const OneriLimiteCodice& e) { return e.Natura == 1 ? "deduzione" : "detrazione"; }

}  // namespace

int fnMinMaxImporto(char* importo, const char* limite, int tipo, int lunghezza, int modo) {
    if (!importo || !limite) return 0;
    const int c = cfcmp(importo, limite, tipo, lunghezza);
    const bool copia = (modo == 0 && c < 0) || (modo == 1 && c <= 0) || (modo == 2 && c > 0) ||
                       (modo == 3 && c >= 0);
    if (copia) movebyte(importo, limite, lunghezza);
    return c;
}

void fnLimiteCorrente(int scelta) {
    switch (scelta) {
        case 1: movebyte(g_LimiteCorrente, DecConst("14461"), 7); break;
        case 2: movebyte(g_LimiteCorrente, DecConst("10000"), 7); break;
        case 3:
            if (WFnNormalizzaOnere(" ", CodiceVeterinarie, g_ChiaveLimiti, 0, g_UscitaOnere1, g_UscitaOnere2,
                                   g_LimiteOnere) == 2)
                movebyte(g_LimiteCorrente, g_LimiteOnere, 7);
            else
                movebyte(g_LimiteCorrente, DecConst(NessunLimite), 7);
            break;
        default: cfinit(g_LimiteCorrente, 0, 7, 5); break;
    }
}

const char* fnSogliaRateizzazioneCU() { return DecConst(fnIsModello("730") ? "15366" : "15494"); }

int fnIndiceLimitePerImporto(int campo) {
    for (int i = 0; i < NumeroLimitiCodice; ++i)
        if (g_TabellaLimiti[i].CampoImporto == campo) return i;
    return -1;
}

int fnIndiceLimitePerPosizione(int posizione) {
    for (int i = 0; i < NumeroLimitiCodice; ++i)
        if (g_TabellaLimiti[i].Posizione == posizione) return i;
    return -1;
}

void sbLimiteAbbonamenti(char* record, char* limite, int posizione) {
    if (!record || !limite || posizione != g_TabellaLimiti[VoceAbbonamenti].Posizione) return;
    if (TestCampo(record, OffBonusTrasporti, 7, 5) == 0) return;
    char differenza[7];
    sub_buf(record + OffAbbonamenti, record + OffBonusTrasporti, differenza);
    if (TestCampo(differenza, 0, 7, 5) < 0)
        cfinit(limite, 0, 7, 5);
    else if (cfcmp(limite, differenza, 5, 7) > 0)
        movebyte(limite, differenza, 7);
}

int fnLimiteOnere(char* record, int indice, int avvisa, int principale) {
    if (!record || indice < 0 || indice >= NumeroLimitiCodice) return -2;
    const OneriLimiteCodice& e = g_TabellaLimiti[indice];
    const int letto = LeggiLimite(e, principale);
    if (letto != 2) return letto - 2;
    sbLimiteAbbonamenti(record, g_LimiteOnere, e.Posizione);
    int provato = e.CampoImporto;
    if (e.CampoLimitato > 0) {
        movebyte(record + e.CampoLimitato, record + e.CampoImporto, 7);
        provato = e.CampoLimitato;
    }
    const int c = fnMinMaxImporto(record + provato, g_LimiteOnere, 5, 7, 2);
    if (c <= 0) return c;
    if (!avvisa) return 0;
    std::string testo = std::string("L'importo da portare in ") + NaturaTesto(e);
    if (e.CampoAventiDiritto != -1) testo += "\nper ciascun avente diritto";
    testo += "\nnon può superare Euro" + TestoLimite(g_LimiteOnere, 0);
    return KelMessaggio(0, 0, 0, 4, testo.c_str());
}

int fnLimiteOnereLog(char* record, int indice, int log, int principale) {
    if (!record || indice < 0 || indice >= NumeroLimitiCodice) return -2;
    const OneriLimiteCodice& e = g_TabellaLimiti[indice];
    const int letto = LeggiLimite(e, principale);
    if (letto != 2) return letto - 2;
    sbLimiteAbbonamenti(record, g_LimiteOnere, e.Posizione);
    const int c = cfcmp(record + e.CampoImporto, g_LimiteOnere, 5, 7);
    if (c <= 0) return c;
    if (!log) return 0;
    std::string testo = std::string("L'importo da portare in ") + NaturaTesto(e) + ", non può superare Euro" +
                        TestoLimite(g_LimiteOnere, 0) +
                        ", pertanto il valore del rigo è stato ricondotto al suddetto valore limite.";
    KelLog(0, 0, 0, 0, testo.c_str(), "");
    return 0;
}

void sbBonusTrasporti(char* record, int avvisa, int handle) {
    if (!record) return;
    if (fnMinMaxImporto(record + OffBonusTrasporti, DecConst(LimiteBonusTrasporti), 5, 7, 2) > 0 && avvisa)
        KelMessaggio(0, 0, 0, 4, "Il Bonus trasporti spetta fino ad un massimo di 60 euro al mese");
    const int posizione = g_TabellaLimiti[VoceAbbonamenti].Posizione;
    if (record[posizione] == 'S') sbTotaleRigheDescrittore(record, posizione, 1, handle, -1);
    fnLimiteOnere(record, VoceAbbonamenti, avvisa, 1);
}

int sbDopoCaseLimite(char* record, int campo, int avvisa) {
    if (!record) return 0;
    const int i = fnIndiceLimitePerImporto(campo);
    if (i < 0) return 0;
    const int principale = record[OffLettera] == 'M' ? 1 : 0;
    switch (g_TabellaLimiti[i].Azione) {
        case 0:
            fnLimiteOnere(record, i, avvisa, principale);
            if (i == VoceConservatori) sbRicalcoloRNDaCampo(record, campo);
            break;
        case 1:
            sbLimitiCodici36_38_39(record, avvisa, 0);
            if (i == VoceCodice39) sbRicalcoloRNDaCampo(record, campo);
            break;
        case 2:
            sbControlloLimiteRP26(record + campi_rp::REDSSNIMP_COMPL, record + campi_rp::REDIMPCONTRLAV1, record, 1, 0);
            break;
        case 3:
            sbRegolaDieciPerCento(record);
            break;
        case 4:
            fnLimiteOnere(record, i, avvisa, principale);
            if (i >= PrimaVoceRigo7 && i <= UltimaVoceRigo7)
                fnLimiteRigo7Codice8(record, record, avvisa, HandleQuadro());
            else if (i >= PrimaVoceCodici10e46 && i <= UltimaVoceCodici10e46)
                fnLimiteCodici10e46(record, record, avvisa, HandleQuadro());
            break;
        case 5:
            if (record[OffCalcolo] == 'N' && fnIsModello("740")) {
                sbLimitiRecordPrincipale(record);
                sbTotalizzaRP18(record);
            }
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace ONERI_NS
