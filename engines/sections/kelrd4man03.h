#pragma once
// Exports of the computation library KelRd4man03W32: the hooks behind the quadri RS, IVS, RQ,
// RT and the prior-year losses prospect of the individual return, which the form engine calls
// while the user works in one of them, and the context set-up and computation by code that the
// adaptation library calls.
//
// The hooks share their names with other libraries' hooks (the expenses library exports
// sbChiamateW32, fnDopoCaseW32 and fnRegistrazioneW32 too), and no two libraries of one process
// may export the same C symbol: the exports live in namespace man03 under their own names, and
// a caller that looks them up by name goes through KelRd4man03W32_Esportazione.
//
// Buffers: "record" is the caller's record buffer of the open quadro, changed in place: 2048
// bytes, longer for the quadri with a work area ("740_IVS" ivs::LunghezzaBuffer, "740_IVS2" 4096,
// "740_PERD" 2078). The existing-record indicator is pointer-sized; only null (a new record)
// versus non-null matters.
namespace man03 {

// ---- context and hooks ------------------------------------------------------------------------
// Context set-up; the suite's simulation indicator.
int WsbSettaAmbienteRd4Man03();
// Sets the existing-record indicator and gives it back.
const void* SincronizzaMan03W32(const void* indicatore);
// Entry hook: the record read (indicator non-null) or the blank new record (null).
void sbChiamateW32(char* record, const void* indicatore);
// After-field hook: the handler's answer (-1 refuses the field), 0 when no handler.
int fnDopoCaseW32(char* record, int campo, int caso);
// Field-enable hook: 0 enabled, non-zero disabled.
int fnAbilitaDisabilitaCampiW32(char* record, int campo, int caso);
// Pre-save checks: -1 when the mode is negative, else the message log's show result.
int ControlliPrimaF10W32(char* record, int modo, int argomento);
// Save hook: 0 saved, -1 refused or write error.
int fnRegistrazioneW32(char* record);
// Delete hook: 0 deleted, 1 delete error, the question's answer when the user declines.
int fnCancellazioneW32(char* record);
int sbImmissioneW32(int a, int b);
void WsbAggiornaFlag740Man03(char* record, const char* prima, const char* quadro, int modo);
void WsbonCancellazioneRQ1(char* record, const char* prima);
int FnEseguiCalcoli_W32Man03(char* record, int codice);
void sbValoriVisteW32(char* record, char* vista, int campo, int caso, int direzione);
// Direction non-zero: the 2048-byte buffer into the partner area; zero: the partner into it.
void sbAggiornaBufferIW32(char* buffer, int direzione);
int fnControllaPrimaSezioneW32();
int WFnLeggiSFU_RN(char* buffer);
int WGetIdLeggiEccedenze(int valore);
int fnInfoToolTipW32(char* testo, char* record, int riservato, int caso);

// ---- quadro RT and RQ ---------------------------------------------------------------------------
void InizializzaValoriRTW32(char* record);
void WsbCalcoliQuadroRT(char* record);
int WfnMessF10_RT_ProspI(char* record, int modo);
int WfnMessF10_RT_ProspIIA(char* record, int modo);
int WfnMessF10_RT_ProspIV(char* record, int modo);
int WfnMessF10_RT_ProspIntermediari(char* record, int modo);
void sbCalcoliRQW32(char* record);

// ---- State aid ------------------------------------------------------------------------------------
int WFnAiuti_CompilazioneAut(char* uscita, char* record, const char* scelta, int lunghezza);

// ---- IVS ------------------------------------------------------------------------------------------
// `prospetto` is the category-change prospect record "B" (the form's second record).
int fnVariazioneCategoriaIVSW32(char* record, char* prospetto, int modo);
// Last year's records for display: the tax code at 1-16 of `codice`; two areas of 4116 bytes.
int fnAnnoPrecedenteIVSW32(char* codice, char* area1, char* area2, int riservato);
// The INPS code dialog: `dialogo` its buffer, direction non-zero fills it from the record, zero
// writes it back.
int fnCreaCodiceINPSW32(char* record, char* dialogo, int direzione);
int WRiportaDaF24IVS(char* record, int modo, int argomento);
int sbMessF10VarCatW32(char* record);

}  // namespace man03

extern "C" {
// The entry point of the export named `nome` (exact case); nullptr for a name the library does
// not export.
void* KelRd4man03W32_Esportazione(const char* nome);
}
