// The engine context of KelRd4man03W32 and the hooks that route to the quadro handlers: context
// set-up, entry hook, after-field and field-enable hooks, pre-save checks.
#include <cstring>

#include "engines/sections/kelrd4man03.h"
#include "engines/sections/man03_interno.h"
#include "engines/sections/scansioni.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace man03 {

// Keeps the engine's shared context and routes the form's hooks to the handler of the quadro in
// use. WsbSettaAmbienteRd4Man03 has to run first: it fills the return, the procedure and the
// quadro keys in C(), which the routing then compares. The entry hook records whether the record
// already exists and prepares it, the field hooks dispatch by quadro and case number, and the
// pre-save hook collects messages in the log. Archivio wraps an archive handle together with the
// one buffer that carries both the key and the record read.
Contesto& C() {
    static Contesto c;
    return c;
}

// A second shared object, for IVS values kept between hook calls. It outlives the record, so
// IngressoIVS resets three of its fields when a new record opens.
StatoIVS& S() {
    static StatoIVS s;
    return s;
}

// Tests the key inside the loaded quadro description, while QuadroAttivoE tests the active key
// itself. The two can differ, because set-up reloads the description only when an active quadro is
// reported.
bool QuadroE(const char* chiave) {
    return std::strncmp(C().Quadro + strquadro::Chiave, chiave, strquadro::LunghezzaChiave) == 0;
}

bool QuadroAttivoE(const char* chiave) { return std::strncmp(C().QuadroAttivo, chiave, sizeof C().QuadroAttivo) == 0; }

int AnnoImposta() {
    // Without a return loaded the release's own tax year is used.
    if (!C().lpDichiarazione) return rilascio::AnnoImposta;
    return static_cast<int>(ldlong(C().lpDichiarazione + strdich::AnnoImposta));
}

char FlagFrontespizio107() {
    // With no procedure the blank counts as "not 6", so IngressoIVS marks both advances as due.
    return C().lpProcedura ? C().lpProcedura[strproc::RecordDichiarante + strproc::G_Flag107] : ' ';
}

int CodiceAcconti() {
    return C().lpProcedura ? ldint(C().lpProcedura + strproc::RecordDichiarante + strproc::G_TipoDichiarazione) : 0;
}

const char* ChiaveDichiarante() {
    // Stands in for type and fiscal code, 1 + 16 characters, when there is no procedure. The array
    // has no terminator, so it must be read by length and not as a C string.
    static char vuota[17] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    return C().lpProcedura ? C().lpProcedura + strproc::RecordDichiarante : vuota;
}

// A missing slot table gives -1, the same kind of negative value that Archivio treats as not open.
int HandleSlot(int slot) { return lpPds ? lpPds[slot] : -1; }
int HandleQuadro() { return HandleSlot(pds::SlotArchivioQuadro); }

// ---- archives opened by name ---------------------------------------------------------------------

Archivio::Archivio(const char* nome, const char* modo, bool redirezione) {
    h_ = redirezione ? RED_isamoo(nome, modo, "m") : isamoo(nome, modo, "m");
    // The buffer is at least LunghezzaRecord long even when the open failed, so a key can still be
    // written into it. A longer archive record enlarges it, since the reads fill the whole record.
    buf_.assign(static_cast<size_t>(h_ >= 0 ? std::max(isam::LunghezzaRecord(h_), LunghezzaRecord) : LunghezzaRecord), ' ');
}

Archivio::~Archivio() {
    if (h_ >= 0) isamcl(h_);
}

void Archivio::Chiave(char tipo, const char* codiceFiscale, char sezione, int numero) {
    ChiaveRecord(buf_, tipo, codiceFiscale, sezione, numero);
}

// The key must be in the buffer beforehand, and a successful read replaces it with the record. A
// closed archive and a failed read both give false, so callers cannot tell them apart.
bool Archivio::Leggi() { return h_ >= 0 && isamrk(h_, buf_.data(), 0) == 0; }
bool Archivio::DaChiave() { return h_ >= 0 && isamrg(h_, buf_.data(), 0) == 0; }
bool Archivio::Prossimo() { return h_ >= 0 && isamrn(h_, buf_.data(), 0) == 0; }
bool Archivio::Riscrivi() { return h_ >= 0 && isamrw(h_, buf_.data()) == 0; }

bool StessoDichiarante(const char* a, const char* b, bool sezione) {
    // 17 bytes cover the type and the 16 characters of the fiscal code; the 18th adds the section.
    return std::memcmp(a, b, sezione ? 18 : 17) == 0;
}

void DescrizioneCategoria(char* r, char categoria, int destinazione) {
    const char* t = categoria == '2' ? "ARTIGIANI   " : categoria == '3' ? "COMMERCIANTI" : "";
    Testo(r, destinazione, t, 20);
}

// ---- 1. context set-up ---------------------------------------------------------------------------

int WsbSettaAmbienteRd4Man03() {
    Contesto& c = C();
    c.lpDichiarazione = WGetStructDichiarazione();
    // The description is loaded from the active key, so the key must be obtained first. If none is
    // reported, Quadro keeps its earlier content.
    if (WGetQuadroAttivo(c.QuadroAttivo)) WGetQuadro(c.QuadroAttivo, c.Quadro);
    WGetStructProcedura(c.ChiaveProcedura, &c.lpProcedura);
    WSetModalita(0);
    WsbSettaAmbienteSrvRd4();
    WsbSettaAmbienteSrvRed02("QOV");
    // The context is static, so these flags would otherwise carry over from an earlier form.
    c.bCompilazioneAutomatica = 0;
    c.bRiportoRS1I = 0;
    const int simulazione = WfnIsSimulazione();
    // The context keeps only 0 or 1, while the caller receives the raw value; a negative result
    // counts as no simulation.
    c.bSimulazione = simulazione > 0 ? 1 : 0;
    return simulazione;
}

// A null indicator means a new record. The form's field, save and delete hooks call this first,
// because the handlers read the state from the context.
const void* SincronizzaMan03W32(const void* indicatore) {
    C().bRecordEsistente = indicatore;
    return indicatore;
}

// ---- 2. entry hook ---------------------------------------------------------------------------------

namespace {

void IngressoIVS2(char* r, bool nuovo) {
    namespace dg = ivs::dg;
    if (nuovo) {
        r[dg::TitolareManuale] = 'N';
        r[dg::TotaliManuale] = 'N';
        r[ivs::Creazione] = 'S';
        // A new record covers the whole year, months 1 to 12, for the holder and for each row.
        MettiN(r, dg::TitolareDa, 1);
        MettiN(r, dg::TitolareA, 12);
        for (int k = 0; k < dg::NumeroRighe; ++k) {
            // The row offsets are relative to the start of a row, so for k = 2 the base is
            // PrimaRiga plus twice LunghezzaRiga.
            char* riga = r + dg::PrimaRiga + dg::LunghezzaRiga * k;
            riga[dg::riga::Manuale] = 'N';
            MettiN(riga, dg::riga::Da, 1);
            MettiN(riga, dg::riga::A, 12);
        }
    } else {
        DescrizioneCategoria(r, r[dg::Categoria], dg::Descrizione);
    }
    sbCalcolaContributiMinimale(r);
}

void IngressoIVS(char* r, bool nuovo) {
    using namespace ivs;
    // 1. general data of a new record
    if (nuovo) {
        if (C().bSimulazione) sbDatiGeneraliDaIVSReale(r);
        else sbDatiGeneraliDaIVS2(r);
    }
    // 2. single-rate switches
    ImpostaAliquoteUniche(r);
    // 3. first computation
    r[SegnoTitolare] = ' ';
    sbContributoMaternita(r);
    // Only a new record has its months distributed; an existing one keeps those it holds.
    if (nuovo) sbRipartisciMesiSaldo(r, 0);
    sbLeggiRedditiIVS(r);
    sbCalcolaSaldoIVS(r);
    sbCalcolaAccontiIVS(r);
    // 4. defaults of a new record, display of an existing one
    if (nuovo) {
        r[VariazioneCategoria] = 'N';
        r[Manuale] = 'N';
        r[Creazione] = 'S';
        const char dovuti = FlagFrontespizio107() == '6' ? 'N' : 'S';
        r[PrimoAccontoDovuto] = dovuti;
        r[SecondoAccontoDovuto] = dovuti;
        r[RateManuali] = 'N';
        r[MaternitaManuale] = ' ';
        r[VersatoManuale] = ' ';
        // These values would otherwise still belong to the record opened before.
        S().mesiFascia1Principale = 0;
        S().mesiFascia2Principale = 0;
        S().prospettoInizializzato = false;
    } else {
        DescrizioneCategoria(r, r[Categoria], Descrizione);
        if (Vuoto(r, RateManuali)) r[RateManuali] = 'N';
        if (Segnato(r, SenzaCodiceRiduzione)) r[SenzaCodiceRiduzione] = ' ';
    }
    // 5. advances paid last year, labels, and the computation again
    sbAccontiAnnoPrecedente(r);
    sbEtichetteRiduzioniSaldo(r);
    sbEtichetteRiduzioniAcconti(r);
    // Step 4 has just set this mark to 'N' on a new record, so the test matters for existing ones,
    // where 'S' keeps maternity and reduction period from being recomputed.
    if (r[Manuale] != 'S') {
        sbContributoMaternita(r);
        sbPeriodoRiduzione(r);
    }
    // The first results predate the prior-year advances and the reduction period, so balance and
    // advances are computed again, in the same order.
    sbCalcolaSaldoIVS(r);
    sbCalcolaAccontiIVS(r);
}

}  // namespace

void sbChiamateW32(char* record, const void* indicatore) {
    if (!record) return;
    Contesto& c = C();
    c.bRecordEsistente = indicatore;
    // The copy is taken before any handler below changes the record.
    std::memcpy(c.RecordIngresso, record, LunghezzaRecord);
    const bool nuovo = indicatore == nullptr;
    if (QuadroE(QuadroVRI)) {
        if (nuovo) record[ivs::RateManuali] = 'N';
    } else if (QuadroE(QuadroIVS2)) {
        IngressoIVS2(record, nuovo);
    } else if (QuadroE(QuadroIVS)) {
        IngressoIVS(record, nuovo);
    } else if (QuadroE(QuadroRS1I)) {
        fnIngressoRS1I(record, HandleQuadro());
    } else if (QuadroE(QuadroRS5)) {
        sbIngressoAiutiStato(record, indicatore, HandleQuadro());
    } else if (QuadroE(QuadroRS10)) {
        sbIngressoZes(record, indicatore, HandleQuadro());
    } else if (QuadroE(QuadroPERD)) {
        sbIngressoPerdite(record);
    } else if (QuadroE(QuadroRQ1)) {
        sbIngressoRQ(record);
        fnLeggiRecordRSB(record);
        sbCalcoliRQ(record);
    } else if (QuadroE(QuadroRT2)) {
        sbIngressoRT(record);
    }
}

// ---- 3. after-field and field-enable hooks -------------------------------------------------------

namespace {

// Case codes that turn any other value of a Yes/No field into "S" or "N".
constexpr int CasoSiPredefinito = 9998;
constexpr int CasoNoPredefinito = 9999;

void SiNo(char* r, int campo, char predefinito) {
    if (r[campo] != 'N' && r[campo] != 'S') r[campo] = predefinito;
}

}  // namespace

int fnDopoCaseW32(char* record, int campo, int caso) {
    if (!record) return 0;
    // The two default cases are handled before any routing, so they work in whichever quadro is
    // open.
    if (caso == CasoSiPredefinito) return SiNo(record, campo, 'S'), 0;
    if (caso == CasoNoPredefinito) return SiNo(record, campo, 'N'), 0;
    if (QuadroAttivoE(QuadroRS1I)) return fnDopoCaseRS1I(record, campo, caso);
    if (QuadroAttivoE(QuadroPERD)) return fnDopoCasePerdite(record, campo, caso);
    if (QuadroAttivoE(QuadroRT2)) return fnDopoCaseRT(record, campo, caso);
    if (QuadroAttivoE(QuadroRQ) || QuadroAttivoE(QuadroRQ1)) return fnDopoCaseRQ(record, campo, caso);
    // This handler takes the case before the field, the reverse of its neighbours; swapping the
    // two integers would compile.
    if (QuadroAttivoE(QuadroRS5)) return fnDopoCaseAiutiStato(record, caso, campo);
    if (QuadroE(QuadroRS10)) return fnDopoCaseZes(record, campo);
    // IVS and IVS2 are told apart by case number, not by quadro. Case 300 belongs to neither range
    // and returns 0.
    if (caso >= 1 && caso <= 299) return fnDopoCampoIVS(record, campo, caso);
    if (caso >= 301 && caso <= 499) return fnDopoCampoIVS2(record, campo, caso);
    return 0;
}

int fnAbilitaDisabilitaCampiW32(char* record, int campo, int caso) {
    if (!record) return 0;
    if (caso == CasoSiPredefinito) return SiNo(record, campo, 'S'), 0;
    if (caso == CasoNoPredefinito) {
        SiNo(record, campo, 'N');
        // On a new record the field reports -1 after its default is set; on an existing one it
        // reports 0.
        return C().bRecordEsistente == nullptr ? -1 : 0;
    }
    if (QuadroAttivoE(QuadroRS1I)) return fnAbilitaCampiRS1I(record, campo, caso);
    if (QuadroAttivoE(QuadroPERD)) return fnAbilitaCampoPerdite(record, campo, caso);
    if (QuadroAttivoE(QuadroRT2)) return fnAbilitaCampoRT(record, campo, caso);
    if (QuadroAttivoE(QuadroRQ) || QuadroAttivoE(QuadroRQ1)) return fnAbilitaCampoRQ(record, campo, caso);
    if (QuadroAttivoE(QuadroRS5)) return fnAbilitaCampiAiutiStato(record, caso, campo);
    if (QuadroE(QuadroRS10)) return fnAbilitaCampiZes(record, campo);
    if (caso >= 1 && caso <= 299) return fnCampoIVSDisabilitato(record, campo, caso);
    if (caso >= 301 && caso <= 499) return fnCampoIVS2Disabilitato(record, campo, caso);
    return 0;
}

// ---- 4. pre-save checks -------------------------------------------------------------------------------

int ControlliPrimaF10W32(char* record, int modo, int argomento) {
    // With modo -2 the messages are added to the log already open, so two calls can share it. With
    // -1 the log starts afresh but is not shown, and from 0 up it is shown and its result
    // returned.
    if (modo >= -1) KelLog_Init();
    if (record) {
        if (QuadroE(QuadroRT2)) sbControlliRT(record, argomento);
        else if (QuadroE(QuadroIVS)) sbControlliPrimaF10IVS(record);
        else if (QuadroE(QuadroRQ1)) sbControlliRQ(record, argomento);
        else if (QuadroE(QuadroVRI) && record[ivs::Posizione] == 'C')
            KelLog(0, 0, 0, 1, "Gli importi elencati saranno riprodotti nel modello F24 del 'Titolare'.", "");
        else if (QuadroE(QuadroRS1I)) fnControlliRS1I(record, argomento);
        else if (QuadroE(QuadroRS5)) fnControlliAiutoStato(record, argomento);
        else if (QuadroE(QuadroRS10)) sbControlliZes(record);
        else if (QuadroE(QuadroPERD)) sbControlliPerdite(record, argomento);
    }
    if (modo < 0) return -1;
    return KelLog_Show(modo);
}

}  // namespace man03
