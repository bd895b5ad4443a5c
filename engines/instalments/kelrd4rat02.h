#pragma once
// Exports of the computation library KelRd4rat02W32, the back end of the 740 instalment plan: the
// plan window hands it the summary buffer (2100 bytes) and an instalment buffer (4100 bytes), it
// keeps one plan in static state (its copy of the summary, seven instalment slots, the load
// snapshot, the changed flag, the tax-code table), recomputes it and hands the buffers back; it
// alone reads and writes the fifteen records of the plan in "/usr/diz4/qrx" (whose handle and
// record layouts it takes from lpPds, the window's descriptor set "rd4qrx01") and the IVS records.
//
// The window calls the exports one at a time on its thread, in this order: WsbSettaAmbienteRd4Rat02;
// fnLeggiQuadroW32; on 1 sbInizializzaRateW32, on 0 fnCaricaRateW32; WIsTitolarePIva;
// fnInizializzaW32; fnAbilitaDisabilitaCampiW32 for every control; SetChangedW32(0). Then
// WfnDopoCase after each field, fnCambioMeseW32 when another instalment is shown, fnRegistraW32,
// ControlliPrimaF10W32 (the verb "CHECKFIELDS"), fnCancellaW32, fnSomethingChangedW32, and
// FreeCodTribDebitiW32 when the window unloads.
//
// Failures of the instalment archive are shown through errdisp (level 2) and the operation goes
// on with the next record; only the result tells. Questions and notices go through KelMessaggio,
// notes through the message log (services/kelmessaggi.h).
//
// Other libraries export names of these hooks too (ControlliPrimaF10W32, fnAbilitaDisabilitaCampiW32),
// and no two libraries may export the same C symbol: the exports live in namespace rat02, and a
// caller that looks them up by name goes through KelRd4rat02W32_Esportazione.
namespace rat02 {

// The suite's context of the open return and quadro. 0.
int WsbSettaAmbienteRd4Rat02();
// Reads the stored summary whose key the buffer holds: 0 read (the first 2048 bytes replaced),
// 1 no stored plan, negative when the read failed (the buffer untouched either way but on 0).
// The slots of the plan read before are dropped: until sbInizializzaRateW32 or fnCaricaRateW32
// prepares them, fnInizializzaW32 prepares them from its instalment buffer.
int fnLeggiQuadroW32(char* riepilogo);
// A plan not stored yet: the seven slots become the window's blank instalment. 0.
int sbInizializzaRateW32(char* rata);
// A stored plan: the slots are prepared as by sbInizializzaRateW32, then read from the archive.
// 0 when all fourteen records were read, 1 when some were missing, negative on a read error.
int fnCaricaRateW32(char* rata);
// 1 when the declarant holds a VAT number, else 0.
int WIsTitolarePIva(char* riepilogo);
// Collects the debts, loads the instalment table and recomputes the plan; both buffers are
// written back (the instalment buffer with instalment 1). `modo`: 0 a new plan, 1 a stored one.
// The changed flag is cleared. 0.
int fnInizializzaW32(char* riepilogo, char* rata, int modo);
int SetChangedW32(int valore);
// 0 when the field (its offset in its record, the window's case code) is enabled, non-zero
// disabled. The rule may clear a flag byte of the buffer in place.
int fnAbilitaDisabilitaCampiW32(char* riepilogo, int campo, int caso);
// After a field: recomputes and writes both buffers back. -1 refuses the value.
int WfnDopoCase(char* bufferCampo, int caso, int campo, char* bufferAltro);
// Stores the shown instalment (its letter "B"-"H") into its slot and gives instalment `numero`
// (1-7). 0 done; 1 for another letter (nothing stored) or number (nothing given).
int fnCambioMeseW32(char* rata, int numero);
int fnSomethingChangedW32();
// The pre-save notes on the window's buffer (no questions): the message log's answer.
int ControlliPrimaF10W32(char* riepilogo);
// 0 saved; -1 the pre-save checks refused (nothing written, the buffer not handed back); -2 a
// record could not be written (the others are).
int fnRegistraW32(char* riepilogo);
// 0 deleted; 1 a record could not be deleted (the others are).
int fnCancellaW32();
// Frees the tax-code table. 0.
int FreeCodTribDebitiW32();

}  // namespace rat02

extern "C" {
// The entry point of the export named `nome` (exact case); nullptr for a name the library does
// not export.
void* KelRd4rat02W32_Esportazione(const char* nome);
}
