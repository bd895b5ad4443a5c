#pragma once
// The expenses library of quadro E of the 730 return, KelRd3OneriW32. It is built from the
// sources of the quadro RP engine and lives in the same process as KelRd4OneriW32 (the import
// calls both), so it exports no C name of its own but this one: callers look every entry point
// up by name in its table. The names and the arguments are those of the same-named entry points
// of the 740 build (kelrd4oneri.h), plus the 730-only ones:
//
//   void WsbSettaAmbienteRd3Oneri()                  context of the open 730 return
//   void sbCalcolaOneriDetrazW32(char* record)       detractable expenses over "/usr/red3/qe"
//   void sbCalcolaOneriDeducibiliW32(char* record)   deductible expenses over "/usr/red3/qe"
//   int  sbProspRateizzazioneAnnoPrecW32(char* record, int tipo)
//                                                    previous years' medical instalments: type 1
//                                                    the total at 677, 2 at 572, 3 at 625
//   int  sbValorizzaPrevidenzaComplementareW32(char* record)
//   void sbPrevidenzaComplementareDaQCW32(char* record)
//                                                    supplementary pension from quadro C
//   int  WFnControlli_Oneri(char* record, int handle, char* limite, int flag)
//
// "sbCalcolaE21_E22MulW32" is the same entry as "sbCalcolaE21_E22W32"; "sbLeggiFillerW32" is the
// undecorated name of the 740 build's "_sbLeggiFillerW32@4".

extern "C" {

// The entry point of the export named `nome` (exact case); nullptr for a name the library does
// not export.
void* KelRd3OneriW32_Esportazione(const char* nome);

}  // extern "C"
