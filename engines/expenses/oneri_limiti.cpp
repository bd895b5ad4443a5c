// The per-expense limit table of quadro RP and its checks: the limit of a row from the yearly
// limits table with its warning (after-field hook) or its log message (pre-save checks of the
// prospects), the public-transport bonus, the after-field reaction of an amount listed in the
// table; and the small shared routines: the bounded copy of an amount, the current limit, the
// CU instalment threshold.
#include <cstring>
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"

namespace ONERI_NS {

// These four 7-byte amounts are shared by the whole namespace. Each lookup through
// WFnNormalizzaOnere is handed the same three output buffers, so a limit read there must be used
// or copied before the next lookup. g_LimiteCorrente is kept apart from them and changes in this
// code only through fnLimiteCorrente.
char g_LimiteCorrente[7] = {};
char g_UscitaOnere1[7] = {};
char g_UscitaOnere2[7] = {};
// Not always the plain table value: for the transport passes sbLimiteAbbonamenti lowers it in
// place after the lookup, and the messages then print the lowered figure.
char g_LimiteOnere[7] = {};

using namespace quadri::rp;

// One entry an expense row with a yearly limit; the entry number is in the comment.
const OneriLimiteCodice g_TabellaLimiti[NumeroLimitiCodice] = {
    {.Lettera = 'v', .Posizione = RPF1347, .CampoImporto = RPI1350, .CampoAventiDiritto = RPN1348,
     .CodiceOnere = 136, .Natura = NaturaDetrazione, .Descrizione = "istruzione"},  // 0
    {.Lettera = 'r', .Posizione = FlagSport, .CampoImporto = ImportoSport, .CampoAventiDiritto = RPN0763,
     .CodiceOnere = 178, .Natura = NaturaDetrazione, .Descrizione = "attività sportive"},  // 1
    {.Lettera = 'P', .Posizione = RPF0181, .CampoImporto = RPI0182, .CodiceOnere = 248, .Natura = NaturaDetrazione,
     .ControlloF10 = 1},  // 2
    {.Lettera = 'A', .TipoRigo = 26, .Posizione = RPF1707, .CampoImporto = RPI1708, .CodiceOnere = 304,
     .Natura = NaturaDetrazione, .Azione = azione_limite::Codici36_38_39},  // 3
    {.Lettera = 'A', .TipoRigo = 27, .Posizione = RPF1722, .CampoImporto = RPI1723, .CodiceOnere = 668,
     .Natura = NaturaDetrazione, .Azione = azione_limite::Codici36_38_39},  // 4
    {.Lettera = 'A', .TipoRigo = 28, .Posizione = RPF1737, .CampoImporto = RPI1738, .CodiceOnere = 318,
     .Natura = NaturaDetrazione, .Azione = azione_limite::Codici36_38_39},  // 5
    {.Lettera = 'A', .TipoRigo = 29, .Posizione = RPF0189, .CampoImporto = RPI1445, .CampoLimitato = RPI0190,
     .CodiceOnere = 696, .Natura = NaturaDetrazione,
     .Descrizione = "l'acquisto degli abbonamenti ai servizi di trasporto pubblico", .ControlloF10 = 1},  // 6
    {.Lettera = 'A', .TipoRigo = 30, .Posizione = RPF1271, .CampoImporto = RPI1272, .CodiceOnere = 710,
     .Natura = NaturaDetrazione},  // 7
    {.Lettera = 'A', .TipoRigo = 31, .Posizione = RPF1323, .CampoImporto = RPI1324, .CodiceOnere = 724,
     .Natura = NaturaDetrazione},  // 8
    {.Lettera = 'B', .Posizione = RPF1305, .CampoImporto = REDIMPCONS_AFAM, .CampoAventiDiritto = RPN1306,
     .CodiceOnere = 822, .Natura = NaturaDetrazione,
     .Descrizione = "iscrizione annuale o abbonamenti a conservatori di musica o agli AFAM"},  // 9
    {.Lettera = 'A', .TipoRigo = 35, .Posizione = RPF1331, .CampoImporto = RPI1332, .CodiceOnere = 738,
     .Natura = NaturaDetrazione, .ControlloF10 = 1},  // 10
    {.Lettera = 'A', .TipoRigo = 36, .Posizione = RPF1339, .CampoImporto = RPI1340, .CodiceOnere = 745,
     .Natura = NaturaDetrazione, .ControlloF10 = 1},  // 11
    {.Lettera = 'A', .TipoRigo = 41, .Posizione = RPF0819, .CampoImporto = RPI0820, .CodiceOnere = 437,
     .Natura = NaturaDeduzione, .Azione = build::AzioneVoceCampo820},  // 12
    {.Lettera = 'A', .TipoRigo = 42, .Posizione = RPF0835, .CampoImporto = REDIMPCONTRLAV1, .CodiceOnere = 444,
     .Natura = NaturaDeduzione, .Azione = azione_limite::RP26},  // 13
    {.Lettera = 'A', .TipoRigo = 44, .Posizione = RPF1357, .CampoImporto = TettoDieciPerCento,
     .Natura = NaturaDeduzione, .Azione = azione_limite::DieciPerCento, .ControlloF10 = 1},  // 14
    {.Lettera = 'A', .TipoRigo = 46, .Posizione = RPF1423, .CampoImporto = RPI1424, .CodiceOnere = 857,
     .Natura = NaturaDetrazione, .Azione = azione_limite::Principale},  // 15
    {.Lettera = 'A', .TipoRigo = 47, .Posizione = RPF1365, .CampoImporto = RPI1366, .CodiceOnere = 759,
     .Natura = NaturaDetrazione, .ControlloF10 = 1},  // 16
    {.Lettera = '3', .Posizione = RPF0091, .CampoImporto = RPI0092, .CodiceOnere = 80, .Natura = NaturaDetrazione,
     .Azione = azione_limite::LimiteEComuni},  // 17
    {.Lettera = '5', .Posizione = RPF0346, .CampoImporto = RPI0347, .CodiceOnere = 871, .Natura = NaturaDetrazione,
     .Azione = azione_limite::LimiteEComuni},  // 18
    {.Lettera = '4', .Posizione = RPF0099, .CampoImporto = RPI0100, .CodiceOnere = 94, .Natura = NaturaDetrazione,
     .Azione = azione_limite::LimiteEComuni},  // 19
    {.Lettera = '7', .Posizione = RPF0115, .CampoImporto = RPI0116, .CodiceOnere = 122, .Natura = NaturaDetrazione,
     .Azione = azione_limite::LimiteEComuni},  // 20
    {.Lettera = '6', .Posizione = RPF1373, .CampoImporto = RPI1374, .CodiceOnere = 843, .Natura = NaturaDetrazione,
     .Azione = azione_limite::LimiteEComuni},  // 21
};

namespace {

// The entries whose reaction is followed by the joint limits of row RP7 and code 8 (17-19) and
// by those of codes 10 and 46 (20-21); the one entry that feeds quadro RN (9) and the one
// among codes 36, 38 and 39 that does (5), in the 740 build, which has the total-income library.
constexpr int PrimaVoceRigo7 = 17, UltimaVoceRigo7 = 19;
// These numbers, like the ones around them, are positions in g_TabellaLimiti. Inserting or moving
// an entry there means changing them too, or the joint caps and the RN recalculation would follow
// the wrong field.
constexpr int PrimaVoceCodici10e46 = 20, UltimaVoceCodici10e46 = 21;
constexpr int VoceConservatori = 9;
constexpr int VoceCodice39 = 5;
constexpr int VoceAbbonamenti = 6;

constexpr int CodiceVeterinarie = 276;  // the limit of the current-limit selector, choice 3

// The public-transport passes: the amount paid, the bonus received, the amount held within the limit.
constexpr int OffAbbonamenti = RPI1445;
constexpr int OffBonusTrasporti = RPI1452;
constexpr const char* LimiteBonusTrasporti = "720";  // 60 euros a month

// The limit of the entry through the limits table: 2 when read.
int LeggiLimite(const OneriLimiteCodice& e, int principale) {
    // Entry 14 sets no CodiceOnere; sbDopoCaseLimite sends it to sbRegolaDieciPerCento and does
    // not look it up here.
    return WFnNormalizzaOnere(" ", e.CodiceOnere, g_ChiaveLimiti, principale, g_UscitaOnere1, g_UscitaOnere2,
                              g_LimiteOnere);
}

std::string TestoLimite(const char* importo, int decimali) {
    char lavoro[64] = "";
    Check(lavoro, importo, 7, 5, 12, decimali);
    return lavoro;
}

// Anything other than NaturaDeduzione reads as "detrazione", so a new nature needs its own case
// here.
const char* NaturaTesto(const OneriLimiteCodice& e) { return e.Natura == NaturaDeduzione ? "deduzione" : "detrazione"; }

}  // namespace

// Modes 0 and 1 raise an amount below the limit, modes 2 and 3 lower one above it; 1 and 3 also
// copy when the two are equal, and any other mode just compares. The result is the comparison made
// before the copy, so a positive value in mode 2 means the amount was lowered: 800 against 720
// becomes 720 and returns a positive number. A null pointer returns 0, the same as equal amounts.
int fnMinMaxImporto(char* importo, const char* limite, int tipo, int lunghezza, int modo) {
    if (!importo || !limite) return 0;
    const int c = cfcmp(importo, limite, tipo, lunghezza);
    const bool copia = (modo == 0 && c < 0) || (modo == 1 && c <= 0) || (modo == 2 && c > 0) ||
                       (modo == 3 && c >= 0);
    if (copia) movebyte(importo, limite, lunghezza);
    return c;
}

// The choice is left in g_LimiteCorrente for later use. An unknown choice gives zero, which as a
// ceiling would wipe out every positive amount, whereas a failed lookup in choice 3 gives
// NessunLimite.
void fnLimiteCorrente(int scelta) {
    switch (scelta) {
        case 1: movebyte(g_LimiteCorrente, DecConst("14461"), 7); break;
        case 2: movebyte(g_LimiteCorrente, DecConst("10000"), 7); break;
        case 3:
            // This lookup also overwrites g_LimiteOnere, so a row limit read earlier is lost after
            // choice 3.
            if (WFnNormalizzaOnere(" ", CodiceVeterinarie, g_ChiaveLimiti, 0, g_UscitaOnere1, g_UscitaOnere2,
                                   g_LimiteOnere) == 2)
                movebyte(g_LimiteCorrente, g_LimiteOnere, 7);
            else
                movebyte(g_LimiteCorrente, DecConst(NessunLimite), 7);
            break;
        default: cfinit(g_LimiteCorrente, 0, 7, 5); break;
    }
}

// The model is asked at run time through fnIsModello, not taken from build::Modello730; every
// model other than the 730 gets 15494.
const char* fnSogliaRateizzazioneCU() { return DecConst(fnIsModello("730") ? "15366" : "15494"); }

// Returns the first match, or -1 for a field without a yearly limit. The search is on CampoImporto
// only: the passes are found by the amount paid, not by the CampoLimitato copy.
int fnIndiceLimitePerImporto(int campo) {
    for (int i = 0; i < NumeroLimitiCodice; ++i)
        if (g_TabellaLimiti[i].CampoImporto == campo) return i;
    return -1;
}

// Same search by the row's flag position; the -1 of a miss can go straight to fnLimiteOnere, which
// answers it with -2.
int fnIndiceLimitePerPosizione(int posizione) {
    for (int i = 0; i < NumeroLimitiCodice; ++i)
        if (g_TabellaLimiti[i].Posizione == posizione) return i;
    return -1;
}

// Narrows the limit to what the declarant really bore, paid minus bonus. With a limit of 250, 300
// paid and a bonus of 100 bring it to 200, while 500 paid leave it at 250. The position test lets
// the callers run this for every entry, as other rows pass through unchanged.
void sbLimiteAbbonamenti(char* record, char* limite, int posizione) {
    if (!record || !limite || posizione != g_TabellaLimiti[VoceAbbonamenti].Posizione) return;
    if (TestCampo(record, OffBonusTrasporti, 7, 5) == 0) return;
    char differenza[7];
    sub_buf(record + OffAbbonamenti, record + OffBonusTrasporti, differenza);
    // A bonus above the amount paid gives a zero limit; a negative one would be copied into the
    // amount by fnMinMaxImporto.
    if (TestCampo(differenza, 0, 7, 5) < 0)
        cfinit(limite, 0, 7, 5);
    else if (cfcmp(limite, differenza, 5, 7) > 0)
        movebyte(limite, differenza, 7);
}

// Lowers the row's amount to its limit. A bad argument returns -2 and an unread limit returns the
// lookup result less 2, in both cases with the record untouched. An amount within the limit
// returns zero or a negative number, so a negative result alone does not prove a failure. A
// lowered amount returns 0 when silent, else the result of the message box.
int fnLimiteOnere(char* record, int indice, int avvisa, int principale) {
    if (!record || indice < 0 || indice >= NumeroLimitiCodice) return -2;
    const OneriLimiteCodice& e = g_TabellaLimiti[indice];
    const int letto = LeggiLimite(e, principale);
    if (letto != 2) return letto - 2;
    // Must follow the lookup, which would otherwise overwrite the narrowed limit.
    sbLimiteAbbonamenti(record, g_LimiteOnere, e.Posizione);
    int provato = e.CampoImporto;
    if (e.CampoLimitato > 0) {
        // The cap works on a fresh copy, so the amount paid stays as typed and a later, higher
        // limit can raise the copy again. With 300 paid and a limit of 200, CampoImporto keeps 300
        // and CampoLimitato gets 200.
        movebyte(record + e.CampoLimitato, record + e.CampoImporto, 7);
        provato = e.CampoLimitato;
    }
    const int c = fnMinMaxImporto(record + provato, g_LimiteOnere, 5, 7, 2);
    if (c <= 0) return c;
    if (!avvisa) return 0;
    std::string testo = std::string("L'importo da portare in ") + NaturaTesto(e);
    // An offset of -1 marks an entry without a field for the entitled persons.
    if (e.CampoAventiDiritto != -1) testo += "\nper ciascun avente diritto";
    // The formatted limit comes without its leading blanks: the space before it is the text's.
    testo += "\nnon può superare Euro " + TestoLimite(g_LimiteOnere, 0);
    return KelMessaggio(0, 0, 0, 4, testo.c_str());
}

// Compares and logs without writing to the record; the lowering itself is done by fnLimiteOnere.
// The return codes for bad arguments and unread limits are the same, but 0 covers both an amount
// equal to the limit and one above it, logged or not.
int fnLimiteOnereLog(char* record, int indice, int log, int principale) {
    if (!record || indice < 0 || indice >= NumeroLimitiCodice) return -2;
    const OneriLimiteCodice& e = g_TabellaLimiti[indice];
    const int letto = LeggiLimite(e, principale);
    if (letto != 2) return letto - 2;
    sbLimiteAbbonamenti(record, g_LimiteOnere, e.Posizione);
    const int c = cfcmp(record + e.CampoImporto, g_LimiteOnere, 5, 7);
    if (c <= 0) return c;
    if (!log) return 0;
    std::string testo = std::string("L'importo da portare in ") + NaturaTesto(e) + ", non può superare Euro " +
                        TestoLimite(g_LimiteOnere, 0) +
                        ", pertanto il valore del rigo è stato ricondotto al suddetto valore limite.";
    KelLog(0, 0, 0, 0, testo.c_str(), "");
    return 0;
}

// The order matters: the bonus is capped first and the rows are totalled next, because the limit
// of the passes depends on both. With 900 paid, a bonus of 800 becomes 720 and leaves at most 180
// within the limit.
void sbBonusTrasporti(char* record, int avvisa, int handle) {
    if (!record) return;
    // The cap stands before the test of avvisa so that it is applied in silent calls too.
    if (fnMinMaxImporto(record + OffBonusTrasporti, DecConst(LimiteBonusTrasporti), 5, 7, 2) > 0 && avvisa)
        KelMessaggio(0, 0, 0, 4, "Il Bonus trasporti spetta fino ad un massimo di 60 euro al mese");
    const int posizione = g_TabellaLimiti[VoceAbbonamenti].Posizione;
    if (record[posizione] == 'S') sbTotaleRigheDescrittore(record, posizione, 1, handle, -1);
    fnLimiteOnere(record, VoceAbbonamenti, avvisa, 1);
}

// Reaction to a changed amount: the field selects the table entry and the entry's Azione selects
// the checks. A field not in the table does nothing, and the result is 0 in every case.
int sbDopoCaseLimite(char* record, int campo, int avvisa) {
    if (!record) return 0;
    const int i = fnIndiceLimitePerImporto(campo);
    if (i < 0) return 0;
    const int principale = record[OffLettera] == 'M' ? 1 : 0;
    switch (g_TabellaLimiti[i].Azione) {
        case azione_limite::Limite:
            fnLimiteOnere(record, i, avvisa, principale);
            // Runs after the limit, so that the recalculation starts from the lowered amount.
            if (!build::Modello730 && i == VoceConservatori) sbRicalcoloRNDaCampo(record, campo);
            break;
        case azione_limite::Codici36_38_39:
            sbLimitiCodici36_38_39(record, avvisa, 0);
            if (!build::Modello730 && i == VoceCodice39) sbRicalcoloRNDaCampo(record, campo);
            break;
        case azione_limite::RP26:
            sbControlloLimiteRP26(record + quadri::rp::REDSSNIMP_COMPL, record + quadri::rp::REDIMPCONTRLAV1, record, 1, 0);
            break;
        case azione_limite::DieciPerCento:
            // The limit of the amount at 920 is ten per cent of the total income: the 730 build
            // has no total-income library and no such rule.
            if constexpr (!build::Modello730) sbRegolaDieciPerCento(record);
            break;
        case azione_limite::LimiteEComuni:
            // The row's own limit comes before the joint cap, which reads the amounts from the
            // record. On a main record with typed amounts, 3000 and 1500 in the two columns of RP7
            // then leave 1000 in the second.
            fnLimiteOnere(record, i, avvisa, principale);
            if (i >= PrimaVoceRigo7 && i <= UltimaVoceRigo7)
                fnLimiteRigo7Codice8(record, record, avvisa, HandleQuadro());
            else if (i >= PrimaVoceCodici10e46 && i <= UltimaVoceCodici10e46)
                fnLimiteCodici10e46(record, record, avvisa, HandleQuadro());
            break;
        case azione_limite::Principale:
            // Amounts are limited before sbTotalizzaRP18 runs; any calculation flag other than 'N'
            // leaves the record alone.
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
