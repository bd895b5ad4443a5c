#pragma once
// The expenses engine of quadro RP: its state and its routines. The same source serves the 740
// build and, compiled into another namespace, the 730 build: everything lives in ONERI_NS, and
// only the export file of a build names it.
#include <cstdint>

#include "engines/expenses/kelrd4oneri.h"
#include "engines/expenses/ponte_rn.h"

#ifndef ONERI_NS
#define ONERI_NS oneri740
#endif

namespace ONERI_NS {

// ---- record layout ---------------------------------------------------------------------------
inline constexpr int LunghezzaRecord = 2048;        // the stored record
inline constexpr int LunghezzaRiga = 256;           // a row of a multi-row prospect
inline constexpr int InizioRighe = 4096;            // rows of a multi-row buffer start here
inline constexpr int LunghezzaTotaliCU = 4096;      // RecTotaliCU
inline constexpr int LunghezzaOneriDaCU = 1636;     // RecOneriDaCU
inline constexpr int LunghezzaStrutturaQuadro = 1024;

// Key and fixed bytes of every record of quadro RP.
inline constexpr int OffTipoRecord = 0;   // 'A'
inline constexpr int OffCodiceFiscale = 1;  // 16
inline constexpr int OffNumero = 17;      // 2-byte integer
inline constexpr int OffRiga = 19;        // 2-byte integer (module number in the quadro archive)
inline constexpr int OffLettera = 21;     // 'M' main record, else the prospect kind
inline constexpr int OffCalcolo = 24;     // main record: 'S' / 'N'
inline constexpr int OffNumeroRighe = 2062;  // rows held in a multi-row buffer

inline constexpr const char* ArchivioOneri = "/usr/diz4/qp";
inline constexpr const char* ArchivioRigheOneri = "/usr/diz4/qprow";

// ---- prospect descriptor table -----------------------------------------------------------------
struct OneriDescrittoreProspetto {
    char Lettera;
    int TipoRigo;
    int MultiRiga;
    char Codice[5];  // 4 characters and a NUL
    int Posizione;
    int CampoImporto;
    int CampoImporto2;
    int CampoImporto3;
    char SottoCodice1;
    char SottoCodice2;
    int CampoCU1;
    int CampoCU2;
    int CampoSpuntaCU;
    int CampoDestinazione;
    int CampoDestinazione2;
    int CampoRiporto;
};
inline constexpr int NumeroDescrittori = 83;  // the end entry follows them
extern const OneriDescrittoreProspetto g_TabellaProspetti[NumeroDescrittori + 1];

// Field layout loaded last for a prospect record.
inline constexpr int MassimoCampi = 600;
struct LayoutOneri {
    int offset[MassimoCampi];
    int lunghezza[MassimoCampi];
    int tipo[MassimoCampi];
    int cifre[MassimoCampi];
    int decimali[MassimoCampi];
    int valore = -1;  // what AdeguaLoadrecord answered: the number of fields
};

// ---- engine state (one per process) ------------------------------------------------------------
extern char* g_StructDichiarazione;
extern char g_Quadro[LunghezzaStrutturaQuadro];
extern char* g_StructProcedura;
extern int g_bSimulazione;
extern char g_RecordApertura[LunghezzaRecord];
extern int g_nModoChiamata;
extern int g_hArchivioRC;
extern char RecTotaliCU[LunghezzaTotaliCU];
extern char RecOneriDaCU[LunghezzaOneriDaCU];
extern char g_RecordVuotoRigo[LunghezzaRiga];
extern char g_RecordVuotoInteressi[LunghezzaRecord];
extern char g_RecordVuotoVeicoli[LunghezzaRecord];
extern char g_RecordVuotoCaniGuida[LunghezzaRecord];
extern int g_bQuadroCM;
// The RN work buffer handed to the total-income library: as long as the RN computation's work
// buffer, not the 2048 bytes of one RN record.
extern char RecRNOneri[ponte_rn::DimensioneLavoroRN];
extern char g_ChiaveLimiti[3];
extern OneriDescrizioneCampo g_fnDescrizioneCampo;
extern OneriDescrittoreProspetto g_DescrittoreCorrente;
extern char g_RecordProspettoSelezionato[LunghezzaRecord];
extern LayoutOneri g_LayoutCorrente;

// ---- context and common helpers (contesto) -------------------------------------------------------
void WsbSettaAmbienteQOVOneri();
int fnIsModello(const char* modello);
// The handles the form engine published: the open quadro's archive and the one after it.
int HandleQuadro();
int HandleSecondo();
int fnVerificaQuadroCM(char* record);
void sbScriviLog(const char* testo, const char* campo, int livello, int flag);
// The three total-income entry points through the bridge; with the bridge empty they show
// ponte_rn::MessaggioPonteRNAssente and do nothing (the first answers 0).
int RN_SettaAmbiente();
int RN_CalcolaRedditoComplessivo(char* lavoroRN, char* record);
int RN_CalcolaPrevidenzaComplementare(char* record, char* lavoroRN);
// Unless byte 24 is 'S': the RN computation into RecRNOneri with the record.
void sbRicalcolaRN(char* record);

void sbChiamateW32(char* record, int modo);
void sbChiamateByLinkW32(char* record, int modo);
int fnAbilitaDisabilitaCampoW32(char* record, int campo, int caso, int flag);
int fnDopoCaseW32(char* record, int occorrenza, int campo, int caso);
int fnControlliPrimaF10W32(char* record, int flag);
int fnRegistrazioneW32(char* record, int modo);
void sbCancellazioneW32(char* record);
void WsbAggiornaFlag740Oneri(char* record, char* recordApertura, char* quadro, int modo);
char* sbInizializzaFlagW32(char* record);
int WFnSez_Calcola_Oneri(char* record, char* prospetto, int tipo, int handle);
OneriDescrizioneCampo LoadOneriW32(OneriDescrizioneCampo callback);
void UnLoadOneriW32();
int FnConta_ProspW32(char* record, char* lettera, int flag);
void WsbCalcolOneriQOV(char* record);
void sbCalcAbbatimentoRNW32(char* record);
void sbLeggiFillerW32(char* prospetto);

// ---- descriptor table and prospect records (prospetti) -------------------------------------------
int WInfoProspetti_Oneri(int campo, const char* codice, int tipoRicerca, char* lettera,
                         short* sottoTipo, short* multiRiga);
void WInfoRigaMan_Oneri(const char* codice, int tipoRicerca, char* lettera, short* sottoTipo,
                        short* multiRiga, short* posizione, short* importo, short* importo2);
int WOneriCerca_lastMultiRiga(char* chiave, int handle);
void sbLeggiDescrittoreProspetto(OneriDescrittoreProspetto* copia);
void sbInitDescrittoreProspetto(OneriDescrittoreProspetto* copia);
void sbPulisciRecordOneri(char* record, int lunghezza);
// The first entry of the letter (the end entry when none).
const OneriDescrittoreProspetto& DescrittorePerLettera(char lettera);
int fnOffsetRigaProspetto(int indice);

// ---- scans over the prospect records (scansioni) -------------------------------------------------
int fnTotaleProspetto(char* totale, char* record, int tipo, int handle);
void sbTotaliColonneProspetto(char* totale1, char* totale2, char* record, int tipo,
                              const char* lettera, int handle);
int fnEsisteAltroRecordConFlag(char* record, int modo);
int fnProssimoNumeroProspetto(char* record, int handle);
void sbEliminaProspetti(char* record);
int fnTotaleRateizzazione(int posizione);
void sbCopiaValoriCU(int campo1, int campo2, char* record, int origine1, int origine2);
int fnContaProspettiTipo(char* record, char lettera, int handle, int flagArresto);

// ---- totals of the main record (totali) ----------------------------------------------------------
int fnTipoTotaleProspetto(char lettera);
void sbRicalcolaTotaleTipo(char* record, int offsetImporto, int handle, int arrotonda);
void sbTotaleRigheDescrittore(char* record, int posizione, int arrotonda, int handle, int sottoTipo);
void sbTotalizzaRP18(char* record);
void sbCalcolaTotaleOneriDeducibili(char* record);
void sbRicalcolaPrevidenzaComplementare(char* record);
void sbAvvisoPrevidenzaComplementare(char* record);
void sbCalcolaRigaSoggRegVincol(char* buffer, char* totaleProgressivo, int posizione);
void sbCalcolaRigheSoggRegVincol(char* record);
void sbRicalcolaElemSoggRegVincol(char* riga, int handle);

// ---- Campione d'Italia and other quadri (altriquadri) ---------------------------------------------
void sbCalcolaRedditoCampione(char* record, const char* codiceFiscale, int handle, const char* quadro,
                              char* recordQuadro);
void sbSommaRCCampione(char* record, const char* codiceFiscale, const char* quadro, char* recordQuadro);
void sbSommaRLCampione(char* record, const char* codiceFiscale, const char* quadro, char* recordQuadro);
void Reddito_CampioneItalia_W32(char* record, const char* codiceFiscale, const char* quadro,
                                char* recordQuadro, int riservato);
int sbLeggiRedditoRN(char* record);
void sbLeggiRNAnnoPrecedente(char* record);
void sbLeggiQuadroRT(char* record);
void sbLeggiQuadroIRS(char* record);
void sbLeggiQuadroVC(char* record);
int fnEsisteArchivioModello(int modello);
void sbImportiTrasparenzaTN(char* record, int campo);
void sbRegolaDieciPerCento(char* record);
// After a change of the field: the RN computation again when the field is one that feeds it.
void sbRicalcoloRNDaCampo(char* record, int campo);
int fnRigoRP90DopoCodice(char* riga, int campo);
void sbControlliRigoRP90(char* riga, char* record);
int fnResidenteEstero(char* record);
int FnControlloResidenteEsteroW32(char* record, int modo);
int FnEsisteLimitiOneriW32();
int WValorizzaRP_DaAltriQuadri(char* record, int modo);

// ---- steps of the engine's other computations (rinvii) --------------------------------------------
// Called at the points where the open hook, the totals and the exports need them; each is the
// entry of a computation of its own (instalments, building works, CU carry, limits, family data,
// previous-year carries, checks).
void sbRiportoPrevidenzaComplementare(char* record, int handle);
void sbRiportoQuadriA_RH(char* record);
void fnDatiNascitaDichiarante(char* record);
int fnEsisteQuadroFA(char* record);
void sbControlloLimiteRP26(char* importo1, char* importo2, char* record, int modo, int flag);
void sbRiportoAnnoPrecedente(char* record, int simulazione, int riporto);
int WRiportoAutomaticoCUD(char* record, int ricalcolo, int riporto);
void sbTotaliDettaglio(char* record);
void sbCalcolaOneriDetraz(char* record, int handle, int flag);
void sbCalcolaOneriDeducibili(char* record, int handle, int flag);
void sbCalcolaE21_E22(char* record, int handle);
void sbTotalizzaRigheProspetti(char* record, char marca);
void sbSceltaRateEdilizia(char* prospetto);
void fnRateizzazioneEdilizia(char* prospetto);
void sbAggiungiRigoEdilizia(char* record, char* prospetto);
void sbCalcolaRigaRispEnerg(char* prospetto);
void sbAggiungiRigaRispEnerg(char* record, char* prospetto);
void sbInitRigaRP56(char* prospetto, int modo, int handle);
void fnLimiteRigo7Codice8(char* prospetto, char* record, int modo, int handle);
void fnLimiteCodici10e46(char* prospetto, char* record, int modo, int handle);
void sbBonusTrasporti(char* record, int modo, int handle);
void sbReportAdeguamento(int modello);
void sbControlliQuadro(char* record, int flag);
int fnTestRedditoStartUp(char* record, char* altro);
void sbLeggiFillerPerTipo(char* prospetto, int handle);

// ---- libraries of the suite this engine calls (stand-ins) -------------------------------------------
// The declarant's CU totals (employee-income library): fills the 4096-byte buffer, whose first
// 17 bytes hold the declarant's key, at the CU offsets. The source is settable; with none the
// buffer stays as the open hook laid it (no CU).
using FonteTotaliCU = void (*)(char* totaliCU, int handleRC, int modo);
void ImpostaFonteTotaliCU(FonteTotaliCU fonte);
void WsbTotaliOneriDeducibili(char* totaliCU, int handleRC, int modo);
// The yearly expense limits (table library): non-zero when the limits record of the key
// ('O' + 2-byte year) exists. The answer is settable; with none set it is 0 (no record).
using FonteLimitiOneri = int (*)(const char* chiave);
void ImpostaFonteLimitiOneri(FonteLimitiOneri fonte);
int WFnLeggiLimitiOneri(const char* chiave);

}  // namespace ONERI_NS
