#pragma once
// The expenses engine of quadro RP: its state and its routines. The same source serves the 740
// build and, compiled into another namespace, the 730 build: everything lives in ONERI_NS, and
// only the export file of a build names it.
#include <cstdint>

#include "engines/expenses/kelrd4oneri.h"
#include "engines/expenses/oneri_build.h"
#include "engines/expenses/ponte_rn.h"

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

inline constexpr const char* ArchivioOneri = build::ArchivioQuadro;
inline constexpr const char* ArchivioRigheOneri = build::ArchivioRighe;

// ---- prospect descriptor table -----------------------------------------------------------------
// An entry names only what its kind has: an offset left out is -1 (none), a sub-code blank;
// CampoRiporto is 0 or -1 where the kind carries no amount.
struct OneriDescrittoreProspetto {
    char Lettera = ' ';
    int TipoRigo = -1;               // row type of kind 'A', else -1
    int MultiRiga = 0;               // 1: the kind keeps rows
    char Codice[5] = "    ";         // 4 characters and a NUL
    int Posizione = -1;              // the kind's flag byte in the main record (its key)
    int CampoImporto = -1;           // the amounts of the main record the kind feeds
    int CampoImporto2 = -1;
    int CampoImporto3 = -1;
    char SottoCodice1 = ' ';
    char SottoCodice2 = ' ';
    int CampoCU1 = -1;               // the matching totals of the employer's certificate
    int CampoCU2 = -1;
    int CampoSpuntaCU = -1;          // the mark of a record or row carried from the certificate
    int CampoDestinazione = -1;      // where the carried amounts land in the prospect record
    int CampoDestinazione2 = -1;
    int CampoRiporto = 0;            // the carried amount's own field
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
// 1 while a simulation is active; the 730 build has no simulation year and always answers 0.
int fnSimulazioneAttiva();
void WsbSettaAmbienteQOVOneri();
// The context set-up of the 730 build ("730_DICH" and "730_CON").
void WsbSettaAmbienteRd3Oneri();
// The 730 return's flag service (quadro E compiled or empty), in place of WsbAggiornaFlag740Oneri.
void WsbAggiornaFlag(char* record, char* riferimento, char* quadro, int modo);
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
// The first steps of the open hook, the same in both builds: the entry copy, the cleared work
// fields, the entry preparation, the employment-income quadro opened again, the CU totals, the
// supplementary pension and the CU amounts at 2114 and 2121 (and 1257 for a new record).
void sbIngressoQuadro(char* record, int modo);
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

// ---- small shared routines (limiti) ----------------------------------------------------------------
// The engines' "no limit": an amount no row reaches.
inline constexpr const char* NessunLimite = "9999999999.99";
// Compares the amount with the bound (cfcmp of `tipo`, `lunghezza`) and answers the comparison
// (<0, 0, >0), after copying the bound over the amount: mode 0 when amount < bound, 1 when <=,
// 2 when > (the amount is held within the bound), 3 when >=; any other mode copies nothing.
int fnMinMaxImporto(char* importo, const char* limite, int tipo, int lunghezza, int modo);
// The current limit g_LimiteCorrente: choice 1 14461, 2 10000, 3 the yearly limit of expense
// code 276; any other choice 0. When the limits table does not answer for code 276 the limit is
// NessunLimite, so that nothing is brought down to a limit that was not read.
extern char g_LimiteCorrente[7];
void fnLimiteCorrente(int scelta);
// The CU amount from which the previous-year medical expenses may be paid in instalments.
const char* fnSogliaRateizzazioneCU();

// ---- per-expense limit table (limiti) --------------------------------------------------------------
// The kind of relief an entry gives, and the after-field reaction of an amount it lists.
inline constexpr int NaturaDeduzione = 1, NaturaDetrazione = 2;
namespace azione_limite {
inline constexpr int Limite = 0;          // the entry's own yearly limit
inline constexpr int Codici36_38_39 = 1;  // the joint limits of codes 36, 38 and 39
inline constexpr int RP26 = 2;            // the cap of RP26 codes 6 and 13
inline constexpr int DieciPerCento = 3;   // the ten-percent rule
inline constexpr int LimiteEComuni = 4;   // the own limit, then the joint caps of RP7 and code 8 or codes 10 and 46
inline constexpr int Principale = 5;      // the main record's caps and the RP18 totals
}  // namespace azione_limite
// An entry names only what its row has; an offset left out is -1 (none).
struct OneriLimiteCodice {
    int Lettera = ' ';                 // the row's record letter
    int TipoRigo = -1;                 // row type of kind 'A', else -1
    int Attivo = 1;                    // 1 in every entry
    int Posizione = -1;                // flag byte of the row in the main record
    int CampoImporto = -1;             // the amount typed
    int CampoLimitato = -1;            // the amount held within the limit, -1: CampoImporto itself
    int CampoAventiDiritto = -1;       // number of persons entitled, -1 none
    int CodiceOnere = -1;              // expense code of the limits table, -1 none
    int Natura = NaturaDetrazione;
    const char* Descrizione = "xxxxx"; // "xxxxx" when none
    int Azione = azione_limite::Limite;
    int ControlloF10 = 0;              // 1: the prospects' pre-save checks apply the limit
    int Riservato = 0;                 // 0 in every entry
};
inline constexpr int NumeroLimitiCodice = 22;
extern const OneriLimiteCodice g_TabellaLimiti[NumeroLimitiCodice];
// The three outputs of the limits table, the third being the limit.
extern char g_UscitaOnere1[7];
extern char g_UscitaOnere2[7];
extern char g_LimiteOnere[7];
// The index of the entry whose CampoImporto (or Posizione) is the offset; -1 none.
int fnIndiceLimitePerImporto(int campo);
int fnIndiceLimitePerPosizione(int posizione);
int fnLimiteOnere(char* record, int indice, int avvisa, int principale);
int fnLimiteOnereLog(char* record, int indice, int log, int principale);
void sbLimiteAbbonamenti(char* record, char* limite, int posizione);
int sbDopoCaseLimite(char* record, int campo, int avvisa);

// ---- field hooks (dopocase, abilita) ---------------------------------------------------------------
int fnRateizzazioneSpeseSanitarie(char* record, int flag);
// The field-enable rule of the limit table (case code 2000).
int fnAbilitaLimite(const char* record, int campo);

// ---- choice of a prospect kind and the adaptation report (selezione, report) ------------------------
void sbDopoSelezioneProspW32(char* prospetto, int flag, char* principale, int posizione);
// The previous year's supplementary pension into a row prospect of kind 'A' type 4: 1 when the
// previous year's data were found, else 0.
int fnPrevidenzaComplementareAP(char* principale, int handle, char* prospetto, const char* cartella);
// Description `numero` (1-6) of the INPS contribution rows for the year, 80 characters at the offset.
void sbDescrizioneInps(char* record, int anno, int numero, int offset);
// The report file of the adaptation check for the model (740 or 730), under the data root.
inline constexpr const char* FileReportOneri740 = "red4/reportOneri.txt";
inline constexpr const char* FileReportOneri730 = "red3/reportOneri.txt";

// ---- carries from the previous year (riporti) -------------------------------------------------------
int fnRiportoRNAnnoPrecedente(char* record, const char* codiceFiscale, const char* cartella, int simulazione,
                              int prova730);
int fnRiportoRN730(char* record, const char* codiceFiscale, char lettera, int simulazione, int riservato);
int fnCercaConiuge730(char* record);
int fnRiportoEdilizia(int hOrigine, int hOrigineDati, int hDestinazione, int riservato1, int riservato2,
                      const char* codiceFiscale, char lettera, char marca);
int fnRiportoDatiEdilizia(char* nuovo, int hDestinazione, int hOrigineDati, char tipo, const char* codiceFiscale,
                          char lettera, char marca);
int fnRiportoPaceContributiva(int hOrigine, int hDestinazione, char* principale, int riservato,
                              const char* codiceFiscale, char lettera, char marca);
int fnRiportoArredo(int hOrigine, int hDestinazione, int hRigheDestinazione, int hRigheOrigine,
                    char* principaleDestinazione, const char* principaleOrigine, const char* codiceFiscale,
                    char lettera, char marca, char tipo);
int fnCopiaRigheProspetto(char* nuovo, const char* origine, char marca, int hRigheDestinazione,
                          int hRigheOrigine);

// ---- pre-save checks, save and delete of a prospect record (controlliprosp, registraprosp) -----------
int fnControlliPrimaF10QuadroPMultiploW32(char* prospetto, char* principale, int posizione, int extra);
int fnRegistraQuadroPMultiploW32(char* prospetto, int modo, char* principale);
void sbCancellazioneQuadroPMultiploW32(char* prospetto, char* principale, int salta);
// The declarant's other records of the prospect's kind in "/usr/diz4/qp" (0, 1 or 2: the count
// stops at 2).
int fnContaAltriRecordTipo(const char* prospetto);
// 1 when another record of the same kind of the declarant carries the tax code at 23.
int fnCodFisGiaPresente(const char* prospetto);
// The linked records of a deleted building-works row (kind 'N'), by its selector at 2048.
void sbCancellaDatiCollegati(const char* prospetto, char* principale);
// The birth year from a tax code (0 when the code is not valid).
int fnAnnoNascitaCodiceFiscale(const char* codiceFiscale);
// The split of a per-person row's limit: 0 no limit applies, 2 the whole limit (percentage 100),
// 1 the limit brought to the percentage at 60; the limit in `limite`.
int fnRipartizioneLimite(char* prospetto, char* limite);

// ---- the computations of quadro RP --------------------------------------------------------------------
// Each takes the record buffers it is given and changes only them (and the engine state named);
// the handles are ISAM handles of the one handle space.

// Shared scans: the declarant's records of the kind for the prospect computations that read a
// second handle on the quadro archive. The form publishes that handle after the quadro's own;
// where it publishes another archive there (the rows archive), the quadro's own handle serves.
int HandleScansione();
// Resident abroad by the procedure structure alone (the non-resident test without the fields).
int fnDichiaranteNonResidente();

// Detractable and deductible items of the main record (detrazioni). `flag` not 0 asks, in the 740,
// for the total-income recomputation at the end.
void sbCalcolaOneriDetraz(char* record, int handle, int flag);
void sbCalcolaOneriDeducibili(char* record, int handle, int flag);
void sbTotaleRP21(char* record);
void sbTotaleVeicoli(char* record, int handle);
void sbTotaleCaniGuida(char* record, int handle);
// Mode 1 totals the leasing records of the key's declarant into the main record; any other mode
// reports "Flag mancante" for each record.
void sbTotaleProspettoQuadrato(char* record, char* chiave, int modo, int handle);

// Instalments and the detailed-to-simple switch (rateizzazioni). The medical instalments answer
// -1 when the RP1-RP3 total does not pass 15494.
int fnRateizzazioneSpeseMediche730(char* record, int messaggi);
int fnRateizzazioneSpeseMediche740(char* record, int messaggi);
// The previous-year prospect whose total is at `totale` (677, 572, 625): the instalment number
// character when the carried amount is filled, else 0.
int fnRateizzazioneAnniPrecedenti(char* record, int totale);
int sbProspRateizzazioneW32(char* record, int modo);
// -1 when the user kept the detail (the switch is 'S' again), else 0.
int fnPassaggioAnaliticoNormaleW32(char* record, int posizione, int chiedi);
void sbRigoVeicoli(char* record);
void sbCalcoloVeicoliAdattW32(char* record, int modo);
void sbRigoCaniGuida(char* record, int campo);
void sbCalcoloSpeseCaniGuidaW32(char* record, int campo);
void fnRateizzazioneEdilizia(char* prospetto);
void sbCalcProspettoRateizzazioneEdiliziaW32(char* prospetto);

// Main-record pre-save checks by page (controlliquadro).
void sbControlliQuadro(char* record, int pagina);
// 1 when RP1-RP3 ask for instalments and do not pass 15494.
int fnRateizzazioneNonAmmessa(const char* record);

// Building works (edilizia): the ten percentage classes, the ceiling class and its amount (-1
// none; classes 0 and -1 have a zero ceiling), the class columns of a main or 'N' record.
int fnClassePercentualeEdilizia(const char* rigo);
const char* fnPercentualeClasse(int classe);
int fnClasseLimiteEdilizia(const char* rigo, char* limite, int modo);
bool sbColonneEdilizia(char* record, int basi[10], int detrazioni[10]);
void sbAzzeraColonneEdilizia(char* record);
void sbCalcolaE21_E22(char* record, int handle);
void sbCalcolaE21_E22W32(char* record);
void sbAggiungiRigoEdilizia(char* record, char* prospetto);
// The same-property table the building-works computation fills: entry n for record number n.
struct TabellaStessoImmobile {
    int numero;  // 0: empty entry
    int anno;
    int tipologia;
    char sisma;  // "Maggiorazione sisma"
};
inline constexpr int VociStessoImmobile = 1000;
extern TabellaStessoImmobile g_TabellaStessoImmobile[VociStessoImmobile + 1];
void sbAzzeraTabellaStessoImmobile();
void sbAggiungiTabellaStessoImmobile(const char* rigo);
// The seismic class of a row: 5 when the "Maggiorazione sisma" raises its ceiling, else 4; in mode
// 1 any row of the last computation's same-property table counts.
int fnClasseSismicaEdilizia(const char* rigo, int modo);
// How many of the kinds 's', 't', 'w', '*', '?' the declarant has records of.
int fnContaTipiEdilizia(char* record);

// Pre-save checks of the building-works, property and furniture rows (controlliedilizia).
void sbControlliRigoEdilizia(char* riga);
void sbControlliRigoImmobile(char* riga);
void sbControlliRigoLocazione(char* riga);
void sbControlliRigoCodiciEdilizia(char* riga);
void sbControlliRigoArredo(char* riga);
int fnRigoEdiliziaCompilato(const char* riga);
int fnAltriDatiCatastaliCompilati(const char* riga, int posizione);
// The filled contract-registration fields (0-4) and the name of the first empty one.
int fnEstremiContrattoCompilati(const char* riga, const char** campo);
int fnDomandaAccatastamentoIncompleta(const char* riga, const char** campo);
// The field groups of a kind-'t' row, the given field left out.
int fnEstremiRegistrazioneCompilati(const char* riga, int campo);
int fnDomandaAccatastamentoCompilata(const char* riga, int campo);
int fnAltriDatiConduttore(const char* riga, int campo);

// Mortgage interest and the per-code caps (interessi).
void sbLimiteAttivitaSportive(char* record);
void sbLimiteAsiliNido(char* record);
void sbLimiteSpeseFunebri(char* record);
void sbPercentualeInteressiMutuo(char* prospetto);
void sbCalcInteressiPassivi(char* prospetto);
// 1 when a cap message was written.
int fnLimiteInteressiPassivi(char* prospetto, int messaggi);
// The joint caps: `record` is the main record or a prospect record of the caps' kinds (any other
// kind is left alone); the main record's amounts are brought down, a prospect is never written.
void fnLimiteRigo7Codice8(char* record, char* principale, int messaggi, int handle);
void fnLimiteCodici10e46(char* record, char* principale, int messaggi, int handle);
void sbCopiaDatiProspetto(char* principale, char lettera, int offset);

// Energy saving (rispenerg): the rate index (-1 none), the spending limit (-1 none), the row.
int fnIndiceAliquotaRispEnerg(const char* riga);
void sbLimiteSpesaRispEnerg(const char* riga, char* limite);
void sbCalcolaRigaRispEnerg(char* riga);
void sbInitDetrRispEnerg(char* riga, int campo);
void sbInitDetrRispEnergW32(char* riga, int campo);
void sbRicalcolaRigaRispEnerg(char* riga, int handle);
void sbColonneRispEnerg(char* record, int quote[10], int detrazioni[10]);
void sbTotalizzaRispEnerg(char* record, int handle);
void sbCalcoliDetrRispEnergW32(char* record, int modo, int handle);
void sbAggiungiRigaRispEnerg(char* record, char* riga);
void sbControlliRigaRispEnerg(char* riga);
// 100 no joint limit, 1 a partner row on another property, 0 within, -1 above the joint limit.
int fnLimiteStessoImmobile(char* riga, int handle, char* limite, int messaggio);

// Limits by row kind and furniture (mobili). For letter '%' the limit takes four amounts (28
// bytes): 3000, 2000, 4000 and no limit; every other letter one. A yearly limit that the limits
// table does not give is NessunLimite.
void sbLimiteSpesaCodice(char* riga, char* limite, int senzaScala);
void sbCalcolaRigaProspetto(char* riga);
void sbCalcolaRigaMobili(char* riga, const char* giaAmmesso, int aggiorna);
void sbCalcolaRigheMobiliCumulativo(char* riga, int modo, int handle);
void sbCalcolaAcquistoMobili(char* riga, int modo, int handle);
void sbCalcolaAcquistoMobiliW32(char* riga, int modo, int handle);
void sbSceltaRateEdilizia(char* prospetto);

// Tenants, agricultural rents and the birth data (locazioni).
extern int g_bCodFisErrato;
extern int g_nAnnoNascita;
extern char g_DataNascita[4];
extern char g_Data35Anni[4];
extern char g_CodFisUfficio[16];
int fnDatiNascitaDichiarante(char* record);
int fnMeseCodiceFiscale(const char* codiceFiscale);
int fnCodFisErrato();
int FnCodFisErratoW32();
int fnGiorniLocazione(char* record, int proprio, char lettera);
void sbMessaggioGiorniLocazione(int livello, const char* campo);
void sbControlloGiorniLocazione(char* riga, char* principale);
void sbTotalizzaLocazioni(char* principale, char lettera);
void sbControlloEtaGiovani(int livello, const char* campo);
void sbControlloAffittoTerreni(char* riga);
void sbControlloEtaAffittoTerreni(char* record);

// RP26 codes 6 and 13 and quadro FA (familiari).
void sbControlloLimiteRP26(char* importo1, char* importo2, char* record, int tipo, int messaggi);
extern int g_nEsitoFA;        // -1 not found
extern char g_PercentualeFA[7];
extern int g_bQuadroFA;
extern int g_bMesiFA;
extern int g_nRigheFA;
extern int g_nTipoFamiliare;  // -1 before a lookup, 0 relationship 'A', 1 any other
extern char g_RecordFA[LunghezzaRecord];
int fnEsisteQuadroFA(char* record);
int fnLeggiDatiFA(char* riga, int copia);
int fnCodFisDiversoDichiarante(const char* riga);
void sbControlloPercentualeFA(char* riga);
void sbControlloCodFisFamiliare(char* riga);

// RP56 (rp56).
extern int g_nCoppieCodice4;
int fnCodiceTipoRigo(const char* riga);
// The year slot of a code (2-3: 0-4, 4: 5-9); -1 for other codes, a later year or an older one.
int fnPosizioneAnnoRP56(int codice, int anno);
int fnRigaRP56Limitata(const char* riga);
int fnContaCodice4StessoAnno(const char* a, const char* b);
bool sbColonneRP56(char* record, int ammessi[9], int quote[9]);
void sbSommaRigaRP56(char* record, const char* riga, const int ammessi[9], const int quote[9]);
void sbRateRigaRP56(char* riga);
void sbCalcolaRigheRP56(char* record, int modo, int handle);
void sbInitRigaRP56(char* riga, int campo, int handle);
void sbTotalizzaRigheRP56(char* record, int modo, int handle);

// Amounts from quadri A, RH and RC (previdenza).
void sbRiportoQuadriA_RH(char* record);
void sbRiportoPrevidenzaComplementare(char* record, int handle);
void sbAzzeraPrevidenzaComplementare(char* record);
void sbDistribuisciPrevidenzaComplementare(char* record);
int fnCampoPrevidenzaDisabilitato(char* record, int campo);
void sbControlloPrevidenzaComplementare(char* record, int messaggi);

// ---- steps the open hook, the totals and the exports share ------------------------------------------
// The previous year's RN carry of a new main record (riporti).
void sbRiportoAnnoPrecedente(char* record, int simulazione, int riporto);
void sbBonusTrasporti(char* record, int modo, int handle);
void sbReportAdeguamento(int modello);

// Property rows of section III B (immobili). The lookups change only the caller's buffer; the
// municipality table that does not open or lacks the code leaves the names as they were, the
// office and province tables that do not open show their error and answer 0.
// The number of another record of the kind holding the record's property order number (with
// `flag` 0 the record's own stored copy counts too); 0 none.
int FnNumOrdineImmobileW32(char* record, int flag);
void sbDatiComune(char* prospetto);
// 1 when found (the description filled), else 0 (the description cleared).
int fnDescrizioneUfficio(char* prospetto, int campo);
int fnDescrizioneProvincia(char* prospetto, int campo);
// The "Condominio" rules: the question (Yes/No) when other data are there; "No" resets the box.
// Field -1 is the choice of the kind. Kind 't' answers -1 for an office code the table does
// not hold (the after-field hook refuses the field), else 0.
int sbCondominioImmobile(char* record, int campo);
int fnCondominioConduttore(char* record, int campo, int modo);
// The completion of a record read from the archive, by kind (sbLeggiFillerW32's body).
void sbLeggiFillerPerTipo(char* prospetto, int handle);
void sbRicalcolaProspettoRP56(char* prospetto, char* principale);

// RP80 (rp80). The type class: -1 computed detraction (types 1-3), 2 no detraction (4-5), 0
// otherwise or when the switch is 'S' and `forza` is 0.
int fnTipologiaRP80(char* record, int forza);
// 1 when two rows are one investment (codes 3 and 4 by code, 5 by the company's identity).
int fnTestRedditoStartUp(char* record, char* altro);
void sbCalcolaRP80(char* record, int handle);
void sbLimitiRP80(char* record, int modo);
void sbControlliRP80(char* record, int modo);

// RP14, the home leasing (leasing): the totals prepare the engine's leasing state for one row,
// then the computation and the checks of that row use it.
void sbTotaliLeasingRP14(char* riga, int flag, int handle);
void sbCalcolaLeasingRP14(char* riga);
void sbControlliLeasingRP14(char* riga);
// All leasing rows of the declarant again, with their status bytes into the main record.
void sbRicalcolaLeasing(char* principale);

// Row limits of the main record (limitirighe). Donations: choice 0 code 20 at 2066, 1 code 61 at
// 30000, 2 code 20 at 2065.83; mode 0 caps, 1 caps with a warning box, 2 only logs, 3 logs
// the joint cap of both codes.
void sbLimitiErogazioni(char* record, int modo, int scelta);
void sbLimitiCodici36_38_39(char* record, int rapporto, int decimali);
void sbLimitiRecordPrincipale(char* record);
void sbCopiaImporto978(char* record);
// 1686 = 1257 + 1264.
void sbTotaliDettaglio(char* record);
void sbRicopiaCUInteressi(char* prospetto);

// RP32, the homes let (rp32). Modes of the rows recomputation: 1 the caller's row in its key
// place instead of its stored copy, 200 the caller's row where it is stored or after the stored
// rows, 0 every stored row rewritten, 100 the rows read and nothing kept.
void sbControlliRP32(char* riga);
void sbRicalcolaRigheRP32(char* riga, int modo, int handle);
// The yearly slots and the yearly deduction of a row from the 7-byte amount.
void sbCalcRateizz_AbitazLocatW32(char* riga, char* importo);
// The deductible expense of one RP32 row at 181 of the (copied) record.
void sbSpesaDeducibileRP32(char* copia);

// The family flags of the person of a record linked to quadro FA, and the family check of one
// kind ('r' sports, 'e' nursery, 'B' conservatories) of an expense record (flagfamiliari).
void sbFlagFamiliari(char* record);
void sbControlloFamiliari(char* record, char tipo);
// The birth year of the spouse of quadro FA (the first member, of kind 'C'); 0 when not known.
int fnAnnoNascitaPartner();
// The 730 reminder about the document data (promemoria730); nothing in the 740.
void sbPromemoriaDocumenti730(char* prospetto);

// Prospect-row totals (totaliprospetti): the marker 'X' counts every stored record of the kind.
void sbTotalizzaRigheProspetti(char* record, char marca);
// The same-property test of a building-works row (stessoimmobile): 0 nothing exceeded, 1 the
// property-wide sum, 2 the row's class sum, 3 both, 4 the seismic class sum; the limit to quote
// in `limite`. fnSommeStessoImmobile gives the sums as well.
struct EsitoStessoImmobile {
    int esito = 0;
    char classi[6][7];  // the class sums A0-A5
    char somma[7];      // the property-wide sum S
    char limite[7];
};
int fnSommeStessoImmobile(char* rigo, int handle, EsitoStessoImmobile& esito);
int fnControlloSpeseStessoImmobile(char* rigo, int handle, char* limite);
// Last year's building-works, "pace contributiva" and furniture prospects into this year
// (riportoedilizia): 1 when anything was carried. Mode 1 first switches the building-works item
// to simple entry; mode 2 first removes what an earlier run carried (mark "A"), provided last
// year's archives open.
int FnRipAnnoPrec_Edilizia_W32(char* principale, int modo);
// The declarant's records of the kind (mode 2: only those marked as carried), with the rows of a
// furniture record through `righe`.
void sbEliminaRiportiAnnoPrec(char* principale, char lettera, int handle, int modo, int righe);

// The CU carry (riportocu). `riporto` not 0 adds the missing rows and records and sets the
// instalment options; `ricalcolo` not 0 recomputes the quadro afterwards. Always 0.
int WRiportoAutomaticoCUD(char* record, int ricalcolo, int riporto);
// The description of the rows carried from the CU for the prospect at `posizione`: 1 (2 for row
// type 45) for a multi-row prospect of kind 'A', else 0. Mode 1000 writes the whole text for
// any prospect, mode 0 the whole text, any other mode each part at 38 of its 256-byte block;
// nothing is written for a result of 0 outside mode 1000, nor without a terminating zero.
int WFnDescProspRipCud_Oneri(int posizione, char* uscita, int modo);
// The comparison of the carried certificate amounts before saving.
void sbControlloRiportoCU(char* record);

// ---- libraries of the suite this engine calls (stand-ins) -------------------------------------------
// The declarant's CU totals (employee-income library): fills the 4096-byte buffer, whose first
// 17 bytes hold the declarant's key, at the CU offsets. The source is settable; with none the
// buffer stays as the open hook laid it (no CU).
using FonteTotaliCU = void (*)(char* totaliCU, int handleRC, int modo);
void ImpostaFonteTotaliCU(FonteTotaliCU fonte);
void WsbTotaliOneriDeducibili(char* totaliCU, int handleRC, int modo);
// The yearly expense limits (table library KelUniTab04W32), kept in the suite's limits table
// "/usr/base/taboneri" that the data-root tool lays (data/descriptors/taboneri.x): one record
// per key 'O' + 2-byte year, with the limits by expense code.
// WFnLeggiLimitiOneri: 1 when the record of the key exists, else 0. A source set with
// ImpostaFonteLimitiOneri answers instead (tests).
using FonteLimitiOneri = int (*)(const char* chiave);
void ImpostaFonteLimitiOneri(FonteLimitiOneri fonte);
int WFnLeggiLimitiOneri(const char* chiave);
inline constexpr const char* ArchivioLimitiOneri = "/usr/base/taboneri";
// WFnNormalizzaOnere (text, expense code, key, main-record flag, three 7-byte outputs): 2 with
// the code's limit in the third output (the first two zero) when the key's record lists the
// code; 0 when the code is not listed, the record or the table is missing, or an output is null
// (the outputs then untouched). The text and the main-record flag are accepted and not read.
int WFnNormalizzaOnere(const char* testo, int codice, const char* chiave, int principale, char* uscita1,
                       char* uscita2, char* uscita3);

}  // namespace ONERI_NS
