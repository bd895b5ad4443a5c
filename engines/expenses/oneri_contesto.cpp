// The expenses engine's state, its context set-up and the hooks of quadro RP: open, pre-save,
// save, delete, the flag initialisation of a new main record and the section computations the
// import and the adaptation call. The field hooks live in oneri_dopocase.cpp and
// oneri_abilita.cpp.
#include <cstring>
#include <string>

#include "engines/campi/rl.h"
#include "engines/campi/rp.h"
#include "engines/expenses/campi_cu.h"
#include "engines/expenses/oneri.h"
#include "engines/sections/campi_quadri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace ONERI_NS {

using namespace quadri::rp;

// ---- state --------------------------------------------------------------------------------------
char* g_StructDichiarazione = nullptr;
char g_Quadro[LunghezzaStrutturaQuadro] = {};
char* g_StructProcedura = nullptr;
int g_bSimulazione = 0;
// The main record as it was handed to sbIngressoQuadro, copied before any field is reset. The mark
// update after a save or a delete receives it.
char g_RecordApertura[LunghezzaRecord] = {};
// The mode of the last sbChiamateByLinkW32 call. fnVerificaQuadroCM reads it from here, so the
// mode has to be stored before that routine runs.
int g_nModoChiamata = 0;
// -1 means closed. The handle stays open from sbIngressoQuadro until the next open replaces it or
// UnLoadOneriW32 closes it.
int g_hArchivioRC = -1;
// Rebuilt from the declarant's key at every open; sbChiamateW32 still reads its totals after
// sbIngressoQuadro has returned.
char RecTotaliCU[LunghezzaTotaliCU] = {};
char RecOneriDaCU[LunghezzaOneriDaCU] = {};
// This and the next three hold the default records that sbChiamateW32 loads from the quadro
// layout, sub-records 15, 6, 3 and 2 in this order.
char g_RecordVuotoRigo[LunghezzaRiga] = {};
char g_RecordVuotoInteressi[LunghezzaRecord] = {};
char g_RecordVuotoVeicoli[LunghezzaRecord] = {};
char g_RecordVuotoCaniGuida[LunghezzaRecord] = {};
int g_bQuadroCM = 0;
char RecRNOneri[ponte_rn::DimensioneLavoroRN] = {};
char g_ChiaveLimiti[3] = {};
OneriDescrizioneCampo g_fnDescrizioneCampo = nullptr;
OneriDescrittoreProspetto g_DescrittoreCorrente = {' ', -1, -1, "----", -1, -1, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, -1};
char g_RecordProspettoSelezionato[LunghezzaRecord] = {};
LayoutOneri g_LayoutCorrente;

namespace {

// The flag bytes of a new main record. The flag of the row of sub-kind 44 is its position 1357;
// 1358 is that row's amount and is not touched.
const int kFlagN[] = {RP1Col2ProspettoDettaglio, RP2ProspettoDettaglio, RP1Col1ProspettoDettaglio, RP3ProspettoDettaglio, RP4ProspettoVeicoli, RP5ProspettoCaniGuida, RP6Anno2020ProspettoRateizzazione, RP7Col1ProspettoMutui, RP8Cod8ProspettoMutui, RP8Cod9ProspettoMutui,
                      RP8Cod10ProspettoMutui, RP8Cod11ProspettoDettaglio, RP8Cod13ProspettoDettaglio, FlagFunebri, RP8Cod62ProspettoDettaglio, RP8Cod61ProspettoDettaglio, RP8Cod21ProspettoDettaglio, RP8Cod22ProspettoDettaglio, RP8Cod40ProspettoDettaglio,
                      RP8Cod24ProspettoDettaglio, RP8Cod25ProspettoBeni, RP8Cod26ProspettoDettaglio, RP8Cod27ProspettoDettaglio, RP8Cod28ProspettoDettaglio, RP8Cod29ProspettoDettaglio, RP8Cod30ProspettoDettaglio, RP8Cod99ProspettoDettaglio, RP21ProspettoDettaglio, RP23ProspettoDettaglio,
                      RP24ProspettoIstituzioni, RP25ProspettoDettaglio, RP22ProspettoConiugi, RP7Col2ProspettoMutui, RP26Cod6ProspettoDettaglio, RP26Cod7ProspettoDettaglio, RP26Cod21ProspettoDettaglio, RP71Cod2ProspettoContratti, RP72ProspettoContratti,
                      RP83Cod12ProspettoDettaglio, RP6Anno2019ProspettoRateizzazione, RP6Anno2021ProspettoRateizzazione, RP26Cod8ProspettoDettaglio, RP26Cod9ProspettoDettaglio, RP8Cod15ProspettoDettaglio, FlagAsili, RP8Cod31ProspettoDettaglio, FlagSport,
                      RP8Cod17ProspettoDettaglio, RP8Cod18ProspettoDettaglio, RP8Cod35ProspettoDettaglio, RP8Cod20ProspettoDettaglio, RP26Cod12ProspettoDettaglio, RP8Cod32ProspettoDettaglio, RP26Cod13ProspettoDettaglio, RP71Cod1ProspettoContratti, RP71Cod4ProspettoContratti,
                      RP73ProspettoTerreni, InvestimentiStartUpProspetto, StartUp, RP8Cod43ProspettoDettaglio, RP8Cod45ProspettoRagazzo, RP8Cod44ProspettoDettaglio, RP8Cod71ProspettoDettaglio, RP8Cod76ProspettoDettaglio, RP8Cod12ProspettoAlunno, RP36ProspettoDettaglio,
                      RP8Cod81ProspettoDettaglio, RP8Cod46ProspettoMutui, RP8Cod47ProspettoDettaglio, RP8Cod36ProspettoDettaglio, RP8Cod38ProspettoDettaglio, RP8Cod39ProspettoDettaglio};
// These start at 'S', unlike the flags above. An offset must stand in one list only, because
// sbInizializzaFlagW32 writes the lists in turn and the last write wins.
const int kFlagS[] = {SezIVProspettoInterventi, RP7Col1RiportoInteressiProspetti, RP7Col2RiportoInteressiProspetti, SezIIIProspettoInterventi, AbitazioniLocate, Leasing};
const int kFlagBlank[] = {RP4Rateizzazione, RP5Rateizzazione, RP6Anno2020NumeroRata, OpzioneRateSanitarie, RP6Anno2019NumeroRata, RP6Anno2021NumeroRata};

#if !ONERI_730
// Declared ahead because sbChiamateW32 calls it before its definition; both exist in the 740 build
// only.
void Modello740Coda(char* record);

// A routine of the total-income library called with its arguments; 0, with the message that the
// library is missing, when it did not load.
template <typename Routine, typename... Argomenti>
int ChiamaRN(Routine routine, Argomenti... argomenti) {
    // A missing library is reported but does not stop the caller, who gets the same 0 that a
    // routine may itself return. The routine's output buffers then keep what they held before.
    if (!routine) {
        errdisp(99, ponte_rn::MessaggioPonteRNAssente);
        return 0;
    }
    return routine(argomenti...);
}
#endif

}  // namespace

// ---- context --------------------------------------------------------------------------------------
#if !ONERI_730
void WsbSettaAmbienteQOVOneri() {
    // This pointer must be set before fnIsModello can recognise a model, so the context set-up
    // comes before any computation that branches on the model.
    g_StructDichiarazione = WGetStructDichiarazione();
    char nome[100] = {};
    // Without an active quadro g_Quadro keeps its earlier content.
    if (WGetQuadroAttivo(nome)) WGetQuadro(nome, g_Quadro);
    char chiave[32] = {};
    WGetStructProcedura(chiave, &g_StructProcedura);
    WSetModalita(0);
    WsbSettaAmbienteSrvRd4();
    RN_SettaAmbiente();
    // Brought down to 0 or 1 because calcolo::Simulazione tests for exactly 1 and AnnoCorrente
    // adds the result to the tax year: an answer of 2 is stored as 1, a negative one as 0.
    g_bSimulazione = WfnIsSimulazione() > 0 ? 1 : 0;
}
#endif

int fnSimulazioneAttiva() {
    // Asks the service again at each call instead of reading g_bSimulazione, so it does not depend
    // on the context set-up having run.
    if constexpr (build::HaSimulazione) return WfnIsSimulazione() > 0 ? 1 : 0;
    return 0;
}

// Compares only the first LunghezzaCodiceModello characters of the code. Until the return's
// structure is set it answers 0 for every model, so the branches for "740" and for "730" are both
// skipped.
int fnIsModello(const char* modello) {
    if (!g_StructDichiarazione || !modello) return 0;
    return std::strncmp(g_StructDichiarazione + strdich::CodiceModello, modello,
                        strdich::LunghezzaCodiceModello) == 0
               ? 1
               : 0;
}

int HandleQuadro() { return lpPds ? lpPds[pds::SlotArchivio(0)] : -1; }
int HandleSecondo() { return lpPds ? lpPds[pds::SlotArchivio(1)] : -1; }

// Chooses the handle for a scan. The second slot serves only when it is open on the same path as
// the quadro's archive; a scan through it then leaves the reading position of the first handle
// alone. In any other case the quadro's own handle is returned, which is -1 when there are no
// slots.
int HandleScansione() {
    const int quadro = HandleQuadro();
    const int secondo = HandleSecondo();
    if (isam::Aperto(secondo) && isam::Percorso(secondo) == isam::Percorso(quadro)) return secondo;
    return quadro;
}

int RN_SettaAmbiente() {
#if ONERI_730
    // The 730 build links no total-income library.
    return 0;
#else
    return ChiamaRN(ponte_rn::PonteRNCorrente().WsbSettaAmbienteRd4qrn02);
#endif
}

int RN_CalcolaRedditoComplessivo(char* lavoroRN, char* record) {
#if ONERI_730
    // The 730 build links no total-income library.
    (void)lavoroRN;
    (void)record;
    return 0;
#else
    return ChiamaRN(ponte_rn::PonteRNCorrente().WCalcolaRedditoComplessivoRN, lavoroRN, record);
#endif
}

int RN_CalcolaPrevidenzaComplementare(char* record, char* lavoroRN) {
#if ONERI_730
    // The 730 build links no total-income library.
    (void)lavoroRN;
    (void)record;
    return 0;
#else
    // The library routine takes the record first and the work area second, the reverse of the
    // total-income routine above.
    return ChiamaRN(ponte_rn::PonteRNCorrente().WCalcolaPrevidenzaComplementare, record, lavoroRN);
#endif
}

void sbRicalcolaRN(char* record) {
    // A record with 'S' at OffCalcolo is left out, and RecRNOneri then keeps the result of the
    // previous computation.
    if (record && record[OffCalcolo] != 'S') RN_CalcolaRedditoComplessivo(RecRNOneri, record);
}

// `campo` reaches the log only when `flag` is not zero; otherwise the entry carries an empty field
// name.
void sbScriviLog(const char* testo, const char* campo, int livello, int flag) {
    KelLog(0, 0, 0, livello, testo, flag ? campo : "");
}

// Answers 1 when the declarant has contributions paid either in module 1 of section 1 or in any
// module of section 2. It also writes to the main record on the way, so it is more than a test. An
// archive that does not open gives 0 and leaves the record as it was.
int fnVerificaQuadroCM(char* record) {
    using quadri::chiave::Modulo;
    using quadri::chiave::Sezione;
    int h = isamoo("/usr/diz4/qcm", "r", "m");
    if (h < 0) return 0;
    int esito = 0;
    int lung = isam::LunghezzaRecord(h);
    // At least 2048 bytes, so that the field offsets used below lie inside the buffer even when
    // the stored record is shorter.
    std::string buf(static_cast<size_t>(lung > 2048 ? lung : 2048), ' ');
    buf[0] = 'A';
    movebyte(buf.data() + 1, record + OffCodiceFiscale, 16);
    buf[Sezione] = '1';
    stint(1, buf.data() + Modulo);
    if (isamrk(h, buf.data(), 0) == 0) {
        // Only mode 0 sets the box; with any other mode the box already in the record stands. The
        // amount on the next line is copied in every mode, also when it is zero.
        if (g_nModoChiamata == 0) record[RP21ContributiQuadroLmCompresi] = 'X';
        movebyte(record + QuadroLmContributiPrevidenziali, buf.data() + quadri::lm::ContributiRP21, 7);
        if (TestCampo(buf.data(), quadri::lm::ContributiPagati, 7, 5) != 0) esito = 1;
    }
    if (!esito) {
        // The read above may have filled the buffer with the section 1 record, so it is blanked
        // before the new key is built.
        buf.assign(buf.size(), ' ');
        buf[0] = 'A';
        movebyte(buf.data() + 1, record + OffCodiceFiscale, 16);
        buf[Sezione] = '2';
        // The lowest 16-bit number, so that the scan begins before any module of section 2,
        // whatever its number.
        stint(-32768, buf.data() + Modulo);
        if (isamrg(h, buf.data(), 0) == 0) {
            do {
                // The ordered reads run on into other sections and other declarants; the first key
                // that differs ends the scan.
                if (buf[0] != 'A' || bytecmp(buf.data() + 1, record + OffCodiceFiscale, 16) != 0 || buf[Sezione] != '2')
                    break;
                if (TestCampo(buf.data(), quadri::lm2::ContributiPagati, 7, 5) != 0) {
                    esito = 1;
                    break;
                }
            } while (isamrn(h, buf.data(), 0) == 0);
        }
    }
    isamcl(h);
    return esito;
}

// ---- hooks ------------------------------------------------------------------------------------------
void sbChiamateByLinkW32(char* record, int modo) {
    // Stored before the null test, so the mode is updated even when there is no record.
    g_nModoChiamata = modo;
    if (!record) return;
    fnDatiNascitaDichiarante(record);
    fnEsisteQuadroFA(record);
    sbCalcolaRedditoCampione(record, record + OffCodiceFiscale, HandleQuadro(), nullptr, nullptr);
}

// The part of the open that goes from the opening copy to the CU totals. sbChiamateW32 runs it
// before its other readings, which count on the amounts reset here and on the mode stored here.
void sbIngressoQuadro(char* record, int modo) {
    // Must stay ahead of the resets below, or the opening copy would hold zeros in place of the
    // amounts the record arrived with.
    movebyte(g_RecordApertura, record, LunghezzaRecord);
    g_bQuadroCM = 0;
    // Amounts brought in from elsewhere start at zero, so a value from an earlier open does not
    // survive when its source is absent. For example QuadroRlSezioneII is written later only if
    // the section 2 record is found.
    for (int o : {RNPrecedente231, RNPrecedente1865, RNPrecedente63, QuadroRlSezioneII}) cfinit(record, o, 7, 5);
    sbInitDescrittoreProspetto(&g_DescrittoreCorrente);
    sbChiamateByLinkW32(record, modo);
    // 4: the handle kept from an earlier open is closed first, so that only one stays open.
    if (g_hArchivioRC >= 0) isamcl(g_hArchivioRC);
    g_hArchivioRC = isamoo(build::ArchivioRedditiLavoro, "r", "m");
    std::memset(RecTotaliCU, 0, sizeof RecTotaliCU);
    // The declarant's 17-byte key goes in after the clearing and before the totals routine, which
    // receives this same record.
    movebyte(RecTotaliCU, record, 17);
    stint(0, RecTotaliCU + campi_cu::QUNUQUA);
    WsbTotaliOneriDeducibili(RecTotaliCU, g_hArchivioRC, 0);
    sbRiportoPrevidenzaComplementare(record, g_hArchivioRC);
    movebyte(record + CertificazioneUnicaImportoPunto, RecTotaliCU + campi_cu::Punto441, 7);
    movebyte(record + CertificazioneUnicaSommeRestituite, RecTotaliCU + campi_cu::Punto440, 7);
    // Only mode 0 takes the amount over into this field; in the other modes the value already in
    // the record is kept.
    if (modo == 0) movebyte(record + RP33Col1SommeRestituiteAnno, record + CertificazioneUnicaSommeRestituite, 7);
}

#if !ONERI_730
// The open hook of the 740. It sets the state, reads the other quadri, loads the default records,
// fills the record according to the mode and computes the totals last, since they add up what the
// earlier steps wrote. A layout that fails to load is reported and the open goes on.
void sbChiamateW32(char* record, int modo) {
    if (!record) return;
    sbIngressoQuadro(record, modo);
    g_bQuadroCM = fnVerificaQuadroCM(record);
    sbLeggiRedditoRN(record);
    sbLeggiRNAnnoPrecedente(record);
    sbLeggiQuadroRT(record);
    sbLeggiQuadroIRS(record);
    sbLeggiQuadroVC(record);
    // 10: RecOneriDaCU is empty at every open, whether or not its layout loads.
    std::memset(RecOneriDaCU, 0, sizeof RecOneriDaCU);
    if (WfnLoadRecordLite("RD4LAV01", 0, RecOneriDaCU, LunghezzaOneriDaCU) != 0)
        errdisp(-99, "WfnLoadRecordLite (ONERI - record CUD)");
    if (WfnLoadRecordLite("rd4qup02", 15, g_RecordVuotoRigo, LunghezzaRiga) != 0)
        errdisp(-99, "WfnLoadRecordLite (ONERI - record rigo)");
    if (WfnLoadRecordLite("rd4qup02", 6, g_RecordVuotoInteressi, LunghezzaRecord) != 0)
        errdisp(-99, "WfnLoadRecordLite (ONERI - record Ineressi Passivi)");
    if (WfnLoadRecordLite("rd4qup02", 3, g_RecordVuotoVeicoli, LunghezzaRecord) != 0)
        errdisp(-99, "WfnLoadRecordLite (ONERI - record veicoli)");
    if (WfnLoadRecordLite("rd4qup02", 2, g_RecordVuotoCaniGuida, LunghezzaRecord) != 0)
        errdisp(-99, "WfnLoadRecordLite (ONERI - record cani guida)");
    int riportoCU;
    if (modo == 0) {
        // The flags come before the carry-over from the previous year: run afterwards, this call
        // would overwrite any of them that the carry-over had set.
        sbInizializzaFlagW32(record);
        sbRiportoAnnoPrecedente(record, g_bSimulazione, 1);
        if (TestCampo(RecTotaliCU, campi_cu::TotaleMarca512, 7, 5) != 0) record[RP81MantenimentoCaniGuida] = 'X';
        riportoCU = 1;
    } else {
        // An existing record has its limit checked only when at least one of the two amounts is
        // not zero.
        if (TestCampo(record, RP26Cod6ContributiEntiCasseFine, 7, 5) != 0 || TestCampo(record, RP26Cod13Importo, 7, 5) != 0)
            sbControlloLimiteRP26(record + RP26Cod6ContributiEntiCasseFine, record + RP26Cod13Importo, record, 1, 0);
        if (ldint(record + RPN2048) == 0) record[RiportoPrevidenzaComplementareEscluso] = ' ';
        riportoCU = 0;
    }
    // The last argument is 1 in mode 0 and 0 in every other mode.
    WRiportoAutomaticoCUD(record, 0, riportoCU);
    // The build alone does not decide: the model of the open return is asked as well, here and
    // before the closing steps.
    if (fnIsModello("740")) {
        sbRiportoQuadriA_RH(record);
        int h = isamoo("/usr/diz4/ql", "r", "m");
        if (h >= 0) {
            int lung = isam::LunghezzaRecord(h);
            std::string buf(static_cast<size_t>(lung > 2048 ? lung : 2048), ' ');
            buf[0] = 'A';
            movebyte(buf.data() + 1, record + OffCodiceFiscale, 16);
            buf[quadri::chiave::Sezione] = '2';
            stint(0, buf.data() + quadri::chiave::Modulo);
            // Needs the exact key, section 2 with number 0. If the archive or the record is
            // missing, the field keeps the zero set by sbIngressoQuadro.
            if (isamrk(h, buf.data(), 0) == 0) movebyte(record + QuadroRlSezioneII, buf.data() + quadri::rl2::RLIMP0418, 7);
            isamcl(h);
        }
    }
    sbTotaliDettaglio(record);
    sbCalcolaOneriDetraz(record, HandleQuadro(), 0);
    sbCalcolaOneriDeducibili(record, HandleQuadro(), 0);
    sbCalcolaE21_E22(record, HandleQuadro());
    sbTotalizzaRigheProspetti(record, 'X');
    if (fnIsModello("740")) Modello740Coda(record);
}

namespace {

// The closing steps of the open. The total income is recomputed first and the total of the
// deductible expenses comes last, after the steps between them have changed the record.
void Modello740Coda(char* record) {
    sbRicalcolaRN(record);
    sbRicalcolaPrevidenzaComplementare(record);
    sbRegolaDieciPerCento(record);
    if (record[RPF2128] == 'X') {
        sbImportiTrasparenzaTN(record, StartUpCodiceFiscale);
        sbImportiTrasparenzaTN(record, SocietaPartecipataCodiceFiscale);
        // The same routine runs for the two tax code fields and then once more with -1, which
        // names no field.
        sbImportiTrasparenzaTN(record, -1);
    }
    sbTotalizzaRP18(record);
    sbCalcolaTotaleOneriDeducibili(record);
}

}  // namespace

#endif

// The log is initialised even without a record, so messages of an earlier check do not mix with
// the new ones. The answer is 0 in every case: findings do not show in the return value.
int fnControlliPrimaF10W32(char* record, int flag) {
    KelLog_Init();
    if (record) sbControlliQuadro(record, flag);
    return 0;
}

// The quadro's compiled mark after a save or delete of the main record: the 740 build's own
// routine, the 730 return's flag service in the 730 build.
namespace {
void AggiornaFlagPrincipale(char* record) {
#if ONERI_730
    WsbAggiornaFlag(record, g_RecordApertura, g_Quadro, 1);
#else
    WsbAggiornaFlag740Oneri(record, g_RecordApertura, g_Quadro, 1);
#endif
}
}  // namespace

// Mode 1 adds the record, any other mode rewrites it. The answer is -1 both for a null record and
// for a failed write; only the failed write shows a message. The mark is updated only once the
// write has succeeded.
int fnRegistrazioneW32(char* record, int modo) {
    if (!record) return -1;
    int h = HandleQuadro();
    int r = modo == 1 ? isamwa(h, record) : isamrw(h, record);
    if (r != 0) {
        errdisp(2, modo == 1 ? "wa2" : "rw4");
        return -1;
    }
    AggiornaFlagPrincipale(record);
    return 0;
}

void sbCancellazioneW32(char* record) {
    if (!record) return;
    // A failed delete is shown and the prospects go all the same, also those of a main record
    // that was never written.
    if (isamdr(HandleQuadro(), record) != 0) errdisp(2, "dr3");
    sbEliminaProspetti(record);
    // Static tables, shared by all calls: AdeguaLoadrecord fills them again each time, and two
    // calls must not overlap.
    static int offset[MassimoCampi], lunghezza[MassimoCampi], tipo[MassimoCampi], cifre[MassimoCampi],
        decimali[MassimoCampi];
    int n = AdeguaLoadrecord(0, offset, lunghezza, tipo, cifre, decimali, lpPds);
    if (n < 0) {
        errdisp(0, "loadrecord - Oneri ");
        return;
    }
    // The tables have MassimoCampi places, so a larger count is cut before the loop reads them.
    if (n > MassimoCampi) n = MassimoCampi;
    // The first five fields, 0 to 4, keep their content; clearing starts at the sixth.
    for (int i = 5; i < n; ++i) {
        // Stops at the first field that would end beyond the record. With a record of 100 bytes, a
        // field at 96 of length 4 is cleared and one at 97 ends the loop, along with all the
        // fields listed after it.
        if (offset[i] + lunghezza[i] > LunghezzaRecord) break;
        cfinit(record, offset[i], lunghezza[i], tipo[i]);
    }
    // Runs after the clearing, so the mark routine receives the emptied record together with the
    // opening copy.
    AggiornaFlagPrincipale(record);
}

#if !ONERI_730
void WsbAggiornaFlag740Oneri(char* record, char* recordApertura, char* quadro, int modo) {
    (void)record;
    (void)recordApertura;
    // Only the quadro and the sign of `modo` count: 0 and above refresh the flag, a negative value
    // does nothing.
    if (modo >= 0 && quadro) WAggiornaFlag(quadro, -1);
}

#endif

// Writes the listed flag bytes and nothing else, whatever they held before, and returns the
// pointer it was given, null included.
char* sbInizializzaFlagW32(char* record) {
    if (!record) return record;
    for (int o : kFlagN) record[o] = 'N';
    for (int o : kFlagS) record[o] = 'S';
    for (int o : kFlagBlank) record[o] = ' ';
    return record;
}

// Runs one section's computation outside the field hooks, chosen by `tipo`. The context is set up
// first because the routines called may ask for the model or the simulation. The answer is 0 in
// every case, also for an unknown `tipo` or a missing argument, when nothing is computed.
int WFnSez_Calcola_Oneri(char* record, char* prospetto, int tipo, int handle) {
#if ONERI_730
    WsbSettaAmbienteRd3Oneri();
#else
    WsbSettaAmbienteQOVOneri();
#endif
    switch (tipo) {
        case 0:
            if (handle >= 0 && prospetto) {
                // The prospect is completed first and then added to the main record; without a
                // main record only the prospect changes.
                sbSceltaRateEdilizia(prospetto);
                fnRateizzazioneEdilizia(prospetto);
                sbCalcolaE21_E22(prospetto, handle);
                if (record) sbAggiungiRigoEdilizia(record, prospetto);
            }
            break;
        case 1:
            if (prospetto) {
                sbCalcolaRigaRispEnerg(prospetto);
                if (record) sbAggiungiRigaRispEnerg(record, prospetto);
            }
            break;
        case 2:
            if (handle >= 0 && prospetto) {
                sbInitRigaRP56(prospetto, 1, handle);
                if (record) sbTotalizzaRigheProspetti(record, 'X');
            }
            break;
        case 3:
            if (record) {
                if (prospetto) {
                    fnLimiteRigo7Codice8(prospetto, record, 0, handle);
                    fnLimiteCodici10e46(prospetto, record, 0, handle);
                }
                // Needs no prospect: the two limits above are skipped without one, but this step
                // still runs.
                sbBonusTrasporti(record, 0, handle);
            }
            break;
        case 4:
            sbReportAdeguamento(build::ModelloAdeguamento);
            break;
        default:
            break;
    }
    return 0;
}

OneriDescrizioneCampo LoadOneriW32(OneriDescrizioneCampo callback) {
    g_fnDescrizioneCampo = callback;
    return callback;
}

void UnLoadOneriW32() {
    if (g_hArchivioRC >= 0) isamcl(g_hArchivioRC);
    // Back to -1, so that a second unload or a later open does not close the same handle twice.
    g_hArchivioRC = -1;
}

// Opens and closes its own read handle, so it does not need the quadro to be open. A null record
// or letter counts as 0.
int FnConta_ProspW32(char* record, char* lettera, int flag) {
    int h = isamoo(ArchivioOneri, "r", "m");
    if (h < 0) {
        errdisp(2, "Archivio Oneri");
        return flag;
    }
    int n = record && lettera ? fnContaProspettiTipo(record, *lettera, h, flag) : 0;
    isamcl(h);
    return n;
}

// Handles two kinds of record: letter 'A' with number 17, computed in place, and the main record
// 'M', which needs the archive for its prospects. Any other record is left unchanged, and so is a
// main record when the archive does not open.
void WsbCalcolOneriQOV(char* record) {
    if (!record) return;
    if (record[OffLettera] == 'A' && ldint(record + OffNumero) == 17) {
        sbCalcolaRigheSoggRegVincol(record);
    } else if (record[OffLettera] == 'M') {
        int h = isamoo(ArchivioOneri, "r", "m");
        if (h < 0) return;
        sbCalcolaOneriDeducibili(record, h, 0);
        sbCalcolaOneriDetraz(record, h, 0);
        isamcl(h);
    }
}

void sbCalcAbbatimentoRNW32(char* record) {
    if (!record) return;
    // The income is refreshed before the total of the deductible expenses, the same order as in
    // Modello740Coda.
    sbRicalcolaRN(record);
    sbCalcolaTotaleOneriDeducibili(record);
}

void sbLeggiFillerW32(char* prospetto) {
    if (!prospetto) return;
    // Opened with mode "u", while the other openings by name here use "r". The handle lives for
    // this one call and is closed only if it opened.
    int h = isamoo(ArchivioOneri, "u", "m");
    sbLeggiFillerPerTipo(prospetto, h);
    if (h >= 0) isamcl(h);
}

}  // namespace ONERI_NS
