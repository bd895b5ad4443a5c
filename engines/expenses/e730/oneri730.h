#pragma once
// The routines only the 730 build of the expenses engine has (namespace oneri730).
#include "engines/expenses/oneri.h"

namespace ONERI_NS {

// The quadro C archive of the 730 return (employment income): the open hook keeps it open until
// UnLoadOneriW32.
inline constexpr const char* ArchivioQuadroC = build::ArchivioRedditiLavoro;

// The spouse's procedure structure ("730_CON"); g_StructProcedura holds the declarant's
// ("730_DICH").
extern char* g_StructProceduraConiuge;
// Offsets of the two procedure structures of the 730 return.
inline constexpr int OffSecondoDichiarante = 304;  // "730_DICH": 4-byte integer, positive when present
inline constexpr int OffCodiceFiscaleSecondo = 602;  // "730_DICH": 16
inline constexpr int OffCodiceUnicaConiuge = 397;  // "730_CON": 16, the spouse's register key

void WsbSettaAmbienteRd3Oneri();

// The flag service of the 730 return: marks quadro E compiled or empty after a save or delete
// (record, 2048-byte reference copy, active quadro structure, 1). Without a source set it asks
// the suite to derive the quadro's compiled flag again.
using FonteAggiornaFlag = void (*)(char* record, char* riferimento, char* quadro, int modo);
void ImpostaFonteAggiornaFlag(FonteAggiornaFlag fonte);
void WsbAggiornaFlag(char* record, char* riferimento, char* quadro, int modo);

void sbCalcolaOneriDetrazW32(char* record);
void sbCalcolaOneriDeducibiliW32(char* record);
int sbProspRateizzazioneAnnoPrecW32(char* record, int tipo);
int sbValorizzaPrevidenzaComplementareW32(char* record);
void sbPrevidenzaComplementareDaQCW32(char* record);
int WFnControlli_Oneri(char* record, int handle, char* limite, int flag);

// 0 when the person of an education ('v') or student-rent ('p') row (tax code at 23) is the
// declarant or, in a joint return, the second declarant; non-zero otherwise. Every other row
// answers 1.
int fnSoggettoDichiarante(const char* riga);

}  // namespace ONERI_NS
