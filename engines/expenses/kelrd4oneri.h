#pragma once
// Exports of the expenses library KelRd4OneriW32 (quadro RP of the individual return, 740
// build): the names other libraries, the import and the form engine look up. Every record
// argument is the record buffer of the quadro (the 2048-byte record followed by the engine's
// work area, ponte_rn::DimensioneRecordOneri bytes for the main record; prospect buffers with
// rows of 256 bytes from 4096); a handle is an ISAM handle of the one handle space.
//
// Two exports are also known by their decorated names, "_WsbAggiornaFlag740Oneri@16" and
// "_sbLeggiFillerW32@4": an ELF dynamic symbol cannot carry that name (the linker reads the '@'
// as a symbol version), so callers that use them look them up in the library's table of entry
// points (KelRd4OneriW32_Esportazione), which also answers every plain name below.

extern "C" {

// Callback the caller hands to LoadOneriW32: (field offset, buffer size, buffer) fills the
// buffer with a zero-terminated description whose parts "|" separates.
typedef int (*OneriDescrizioneCampo)(int campo, int dimensione, char* buffer);

// ---- context and hooks ---------------------------------------------------------------------
void WsbSettaAmbienteQOVOneri();
OneriDescrizioneCampo LoadOneriW32(OneriDescrizioneCampo callback);
void UnLoadOneriW32();
void sbChiamateW32(char* record, int modo);
void sbChiamateByLinkW32(char* record, int modo);
int fnDopoCaseW32(char* record, int occorrenza, int campo, int caso);
int fnAbilitaDisabilitaCampoW32(char* record, int campo, int caso, int flag);
int fnControlliPrimaF10W32(char* record, int flag);
int fnRegistrazioneW32(char* record, int modo);
void sbCancellazioneW32(char* record);
void WsbAggiornaFlag740Oneri(char* record, char* recordApertura, char* quadro, int modo);
char* sbInizializzaFlagW32(char* record);
// The kind of a new prospect record or row was chosen: `posizione` is the kind's flag offset in
// the main record (the descriptor table's Posizione); `flag` 0 for a new record.
void sbDopoSelezioneProspW32(char* prospetto, int flag, char* principale, int posizione);
// Pre-save checks of a prospect record into the message log; always 0.
int fnControlliPrimaF10QuadroPMultiploW32(char* prospetto, char* principale, int posizione, int extra);
// Saves a prospect record: mode -1 recomputes only, 0 rewrites, any other adds. 0 saved, -1 when
// the write failed or the user cancelled the mortgage question. The main record is updated in
// the caller's buffer only.
int fnRegistraQuadroPMultiploW32(char* prospetto, int modo, char* principale);
// Deletes a prospect record (unless `salta` is not 0) and recomputes the main record.
void sbCancellazioneQuadroPMultiploW32(char* prospetto, char* principale, int salta);

// ---- prospects and rows ----------------------------------------------------------------------
int fnCerca_Last_ProspW32(char* prospetto, int handle);
int WOneriCerca_lastMultiRiga(char* chiave, int handle);
int FnConta_ProspW32(char* record, char* lettera, int flag);
// The number of another record of the record's kind that holds its property order number (with
// `flag` 0 the record's own stored copy counts too); 0 when none.
int FnNumOrdineImmobileW32(char* record, int flag);
int WInfoProspetti_Oneri(int campo, const char* codice, int tipoRicerca, char* lettera,
                         short* sottoTipo, short* multiRiga);
void WInfoRigaMan_Oneri(const char* codice, int tipoRicerca, char* lettera, short* sottoTipo,
                        short* multiRiga, short* posizione, short* importo, short* importo2);
void sbEliminaVerificaProspettiW32(char* record);
void sbRedArrotEuroW32(char* record, int offset);

// ---- totals ------------------------------------------------------------------------------------
void WsbCalcolOneriQOV(char* record);
void WsbTotalizzaRP18(char* record);
void sbCalcolaTotaleOneriDeducibiliW32(char* record);
void sbCalcAbbatimentoRNW32(char* record);
void sbLeggiFillerW32(char* prospetto);

// ---- calculations of the rows -------------------------------------------------------------------
// Vehicles: mode 0 the row, mode 1 the rows' totals into the main record.
void sbCalcoloVeicoliAdattW32(char* record, int modo);
void sbCalcoloSpeseCaniGuidaW32(char* record, int campo);
void sbCalcProspettoRateizzazioneEdiliziaW32(char* prospetto);
// A row switched from detailed to simple entry: -1 when the user kept the detail.
int fnPassaggioAnaliticoNormaleW32(char* record, int campo, int flag);
// The building-works classes (rows E21 and E22); the second name is the same entry.
void sbCalcolaE21_E22W32(char* record);
void sbCalcolaE21_E22MulW32(char* record);
void sbCalcInteressiPassiviW32(char* prospetto);
void sbInitDetrRispEnergW32(char* prospetto, int campo);
// Energy saving: mode 1 the row, mode 2 the rows' totals into the record.
void sbCalcoliDetrRispEnergW32(char* record, int modo, int handle);
// Furniture: mode 1 the row, mode 2 the prospect-row totals into the record.
void sbCalcolaAcquistoMobiliW32(char* record, int modo, int handle);
// Modes 0 and 4: 1 in the models 730 and 740; 1-3 the previous years' medical instalments; others
// are answered as they are.
int sbProspRateizzazioneW32(char* record, int modo);
// Whether the declarant's tax code was wrong at the last open.
int FnCodFisErratoW32();

// RP32: the eight yearly slots and the yearly deduction of a row from the 7-byte amount.
void sbCalcRateizz_AbitazLocatW32(char* riga, char* importo);

// ---- carries -----------------------------------------------------------------------------------
// The CU amounts into the prospects (the main record updated in place): `opzioni` not 0 adds the
// missing rows and records and sets the medical instalment options, `ricalcolo` not 0 recomputes
// the quadro. Always 0.
int WRiportoAutomaticoCUD_Oneri(char* record, int ricalcolo, int opzioni);
// The description texts of the rows carried from the CU: 1 (2 for row type 45) for a multi-row
// prospect of kind 'A', else 0. Mode 1000 writes the whole text for any prospect, mode 0 the
// whole text, any other mode each part at 38 of its 256-byte block; no terminating zero.
int WFnDescProspRipCud_Oneri(int posizione, char* uscita, int modo);
// Last year's building-works, "pace contributiva" and furniture prospects into this year: 1 when
// anything was carried. Mode 1 first switches the building-works item to simple entry, mode 2
// first removes the records an earlier run carried.
int FnRipAnnoPrec_Edilizia_W32(char* record, int modo);

// ---- other quadri ------------------------------------------------------------------------------
int FnControlloResidenteEsteroW32(char* record, int modo);
int FnEsisteLimitiOneriW32();
int WValorizzaRP_DaAltriQuadri(char* record, int modo);
void Reddito_CampioneItalia_W32(char* record, const char* codiceFiscale, const char* quadro,
                                char* recordQuadro, int riservato);
int WFnSez_Calcola_Oneri(char* record, char* prospetto, int tipo, int handle);

// The entry point of the export named `nome` (plain or decorated, exact case); nullptr for a
// name the library does not export.
void* KelRd4OneriW32_Esportazione(const char* nome);

}  // extern "C"
