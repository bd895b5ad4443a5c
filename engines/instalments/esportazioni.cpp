// The fifteen exports of KelRd4rat02W32: the suite's context, reading the summary and the
// instalments, initialising, the field hooks, the instalment switch, the changed flag, the
// pre-save checks, saving and deleting the fifteen records, and the table of entry points by name.
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/instalments/kelrd4rat02.h"
#include "engines/instalments/rat02_interno.h"
#include "engines/instalments/testi.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"
#include "services/servizirate.h"
#include "services/servizisuite.h"

namespace rat02 {

namespace {

constexpr int LivelloArchivio = 2;
constexpr int DimensioneCodice = 5;
constexpr int ModoCopiaDentro = 1;
constexpr int ModoCopiaFuori = 0;

// The result of a read as the window takes it: 0 read, 1 no such record, negative on failure.
int EsitoLettura(int h, char* rec) {
    if (h < 0) return -isam::NonAperto;
    if (isamrk(h, rec, 0) == 0) return 0;
    const int e = get_iserrno();
    return e == isam::ChiaveNonTrovata ? 1 : -(e > 0 ? e : 1);
}

void ErroreArchivio(const char* formato, int valore) {
    char t[128];
    std::snprintf(t, sizeof t, formato, valore);
    errdisp(LivelloArchivio, t);
}

// Add, else rewrite.
bool Scrivi(int h, const char* rec) { return h >= 0 && (isamwa(h, rec) == 0 || isamrw(h, rec) == 0); }

void sbAllocaCodTribDebiti() {
    Stato& s = S();
    if (s.codiciTributo) KelGlobalFree(s.codiciTributo);
    s.codiciTributo = static_cast<char*>(KelGlobalMalloc(DimensioneCodice * (s.numeroDebiti > 0 ? s.numeroDebiti : 1)));
}

void sbSalvaStatoIniziale() {
    Stato& s = S();
    std::memcpy(s.riepilogoIniziale, s.riepilogo, LunghezzaRecord);
    std::memcpy(s.rateIniziali, s.rate, sizeof s.rate);
}

// The records of the deleted plan emptied field by field (the summary, each slot's first record).
void sbAzzeraRecordDaTracciato() {
    constexpr int LayoutRiepilogo = 0, LayoutRata = 2;
    if (!AzzeraDaTracciato(S().riepilogo, LayoutRiepilogo, lpPds, true)) errdisp(0, testo::Tracciato);
    for (int k = 1; k <= NumeroRate; ++k)
        if (!AzzeraDaTracciato(Slot(k), LayoutRata, lpPds, true)) {
            errdisp(0, testo::Tracciato);
            return;
        }
}

}  // namespace

// ---- context, reading and initialising -------------------------------------------------------------

int WsbSettaAmbienteRd4Rat02() {
    Stato& s = S();
    s.lpDichiarazione = WGetStructDichiarazione();
    if (WGetQuadroAttivo(s.QuadroAttivo)) WGetQuadro(s.QuadroAttivo, s.Quadro);
    std::memset(s.ChiaveProcedura, 0, sizeof s.ChiaveProcedura);
    WGetStructProcedura(s.ChiaveProcedura, &s.lpProcedura, &s.lpDatiProcedura);
    WSetModalita(0);
    WsbSettaAmbienteSrvRd4();
    return 0;
}

int fnLeggiQuadroW32(char* riepilogo) {
    if (!riepilogo) return -isam::ArgomentoErrato;
    // A plan read before (another declarant's, the library stays loaded) must not live on in the
    // slots: they wait to be prepared for this plan.
    S().ratePreparate = false;
    char rec[LunghezzaRecord];
    std::memcpy(rec, riepilogo, LunghezzaRecord);
    const int esito = EsitoLettura(HandleRate(), rec);
    if (esito == 0) std::memcpy(riepilogo, rec, LunghezzaRecord);
    return esito;
}

int sbInizializzaRateW32(char* rata) {
    if (rata) sbPreparaSlotRate(rata);
    return 0;
}

int fnCaricaRateW32(char* rata) {
    if (!rata) return -isam::ArgomentoErrato;
    sbPreparaSlotRate(rata);
    const int h = HandleRate();
    int somma = 0;
    for (int k = 1; k <= NumeroRate; ++k) {
        char* s = Slot(k);
        const int prima = EsitoLettura(h, s);
        char seconda[LunghezzaRecord];
        std::memcpy(seconda, s + rata::Seconda, LunghezzaRecord);
        const int esitoSeconda = EsitoLettura(h, seconda);
        std::memcpy(s + rata::Seconda, seconda, LunghezzaRecord);
        if (prima != 0) ErroreArchivio(testo::CaricamentoRata, k);
        if (esitoSeconda != 0) ErroreArchivio(testo::CaricamentoRata, k);
        somma += prima + esitoSeconda;
    }
    return somma > 0 ? 1 : somma;
}

int WIsTitolarePIva(char* riepilogo) { return riepilogo ? fnTitolarePartitaIva(riepilogo) : 0; }

int fnInizializzaW32(char* riepilogo, char* rata, int modo) {
    Stato& s = S();
    if (!riepilogo || !rata) return 0;
    // 1-4. mode, study year, deferral, debt lines
    s.modo = modo;
    s.annoStudio = s.lpDichiarazione && ldlong(s.lpDichiarazione + strdich::FlagStudio) != 0 ? WfnGetAnnoStudio("QOV") : 0;
    s.proroga = WfnProroga();
    const int debiti = WfnGetNumDebCred(ContestoDebiti1(), ContestoDebiti2(), "740", 0, "D");
    s.numeroDebiti = debiti < 0 ? 0 : debiti > MassimoLineeDebito ? MassimoLineeDebito : debiti;
    sbAllocaCodTribDebiti();
    // The payment schedule is this plan's: a table code without a record keeps the schedule of
    // the plan's earlier loads, never that of the plan initialised before (another declarant's).
    s.scadenze = Scadenzario{};
    // 6. the summary; slots that no read prepared become the caller's blank instalment
    std::memcpy(s.riepilogo, riepilogo, LunghezzaRiepilogo);
    if (!s.ratePreparate) sbPreparaSlotRate(rata);
    sbSalvaStatoIniziale();
    sbInizializzaPiano();
    MettiN(s.riepilogo, riep::NumRateMax, fnNumeroRateMax(s.riepilogo));
    std::memcpy(riepilogo, s.riepilogo, LunghezzaRiepilogo);
    std::memcpy(rata, Slot(1), LunghezzaRata);
    s.modificato = 0;
    return 0;
}

// ---- the window's field hooks ------------------------------------------------------------------------

int SetChangedW32(int valore) {
    S().modificato = valore;
    return valore;
}

int fnSomethingChangedW32() { return S().modificato; }

int fnAbilitaDisabilitaCampiW32(char* riepilogo, int campo, int caso) {
    if (!riepilogo) return 0;
    sbScambiaBufferRecord(riepilogo, ModoCopiaDentro);
    return fnRegolaCampo(riepilogo, campo, caso);
}

int WfnDopoCase(char* bufferCampo, int caso, int campo, char* bufferAltro) {
    if (!bufferCampo) return 0;
    sbScambiaBufferRecord(bufferCampo, ModoCopiaDentro);
    sbScambiaBufferRecord(bufferAltro, ModoCopiaDentro);
    const int esito = fnDopoCampo(bufferCampo, campo, caso);
    sbScambiaBufferRecord(bufferCampo, ModoCopiaFuori);
    sbScambiaBufferRecord(bufferAltro, ModoCopiaFuori);
    return esito;
}

int fnCambioMeseW32(char* rata, int numero) { return rata ? fnCambiaRata(rata, numero) : 1; }

int ControlliPrimaF10W32(char* riepilogo) { return riepilogo ? fnControlliPrimaF10Rate(riepilogo, 1) : 0; }

// ---- saving and deleting -------------------------------------------------------------------------------

int fnRegistraW32(char* riepilogo) {
    if (!riepilogo) return -1;
    Stato& s = S();
    sbScambiaBufferRecord(riepilogo, ModoCopiaDentro);
    if (fnControlliPrimaF10Rate(s.riepilogo, 0) != 0) return -1;
    const int h = HandleRate();
    int esito = 0;
    // 3. the summary
    if (!Scrivi(h, s.riepilogo)) {
        errdisp(LivelloArchivio, testo::ScritturaRecordA);
        esito = -2;
    }
    // 4. the instalments, the second record only after the first
    for (int k = 1; k <= NumeroRate; ++k) {
        char* slot = Slot(k);
        if (!Scrivi(h, slot)) {
            ErroreArchivio(testo::ScritturaRecord, LetteraPrima(k));
            esito = -2;
            continue;
        }
        char seconda[LunghezzaRecord];
        std::memcpy(seconda, slot + rata::Seconda, LunghezzaRecord);
        if (!Scrivi(h, seconda)) {
            ErroreArchivio(testo::ScritturaRecord, LetteraPrima(k));
            esito = -2;
        }
    }
    fnAggiornaRateIVS(riepilogo, 1);
    sbAggiornaDelegheRate(s.riepilogo);
    sbScambiaBufferRecord(riepilogo, ModoCopiaFuori);
    return esito;
}

int fnCancellaW32() {
    Stato& s = S();
    const int h = HandleRate();
    int esito = 0;
    if (h < 0 || isamdr(h, s.riepilogo) != 0) {
        errdisp(LivelloArchivio, testo::CancellazioneRecordA);
        esito = 1;
    }
    for (int k = 1; k <= NumeroRate; ++k) {
        char* slot = Slot(k);
        if (h < 0 || isamdr(h, slot) != 0) {
            ErroreArchivio(testo::CancellazioneRecord, LetteraPrima(k));
            esito = 1;
            continue;
        }
        char seconda[LunghezzaRecord];
        std::memcpy(seconda, slot + rata::Seconda, LunghezzaRecord);
        if (isamdr(h, seconda) != 0) {
            ErroreArchivio(testo::CancellazioneRecord, LetteraSeconda(k));
            esito = 1;
        }
    }
    // 3. the deleted plan
    char cancellato[LunghezzaRiepilogo];
    std::memcpy(cancellato, s.riepilogo, LunghezzaRecord);
    std::memset(cancellato + LunghezzaRecord, ' ', LunghezzaRiepilogo - LunghezzaRecord);
    sbAzzeraRecordDaTracciato();
    fnAggiornaRateIVS(cancellato, 0);
    sbAggiornaDelegheRate(cancellato);
    return esito;
}

int FreeCodTribDebitiW32() {
    Stato& s = S();
    if (s.codiciTributo) KelGlobalFree(s.codiciTributo);
    s.codiciTributo = nullptr;
    return 0;
}

}  // namespace rat02

// ---- entry points by name ---------------------------------------------------------------------------

namespace {

struct Voce {
    const char* nome;
    void* indirizzo;
};

#define VOCE(f) {#f, reinterpret_cast<void*>(&rat02::f)}
const Voce kEsportazioni[] = {
    VOCE(WsbSettaAmbienteRd4Rat02), VOCE(fnLeggiQuadroW32),     VOCE(sbInizializzaRateW32),
    VOCE(fnCaricaRateW32),          VOCE(WIsTitolarePIva),       VOCE(fnInizializzaW32),
    VOCE(SetChangedW32),            VOCE(fnAbilitaDisabilitaCampiW32), VOCE(WfnDopoCase),
    VOCE(fnCambioMeseW32),          VOCE(fnSomethingChangedW32), VOCE(ControlliPrimaF10W32),
    VOCE(fnRegistraW32),            VOCE(fnCancellaW32),         VOCE(FreeCodTribDebitiW32),
};
#undef VOCE

}  // namespace

extern "C" void* KelRd4rat02W32_Esportazione(const char* nome) {
    if (!nome) return nullptr;
    for (const auto& v : kEsportazioni)
        if (std::strcmp(v.nome, nome) == 0) return v.indirizzo;
    return nullptr;
}
