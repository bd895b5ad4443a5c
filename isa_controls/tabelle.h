#pragma once
// The tables behind the ISA status box: the exclusion causes and the ones each business quadro
// admits, the rule that says whether an ISA code fits a quadro, and the lookups from an activity
// code to its description and to its ISA codes in the shared tables coef07 and stuatt07.
//
// The routines keep no state and show no messages (the code lists are the user's choice, not a
// message); their callers in the status box show what needs showing. A table that cannot be
// opened counts as a table without the code.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/records.h"

namespace kelelecont23ctl {

// The ISA data year of the tables (stuatt07 and the layout folder WSTU/<year>).
int AnnoDatiIsa();

inline constexpr const char* ArchivioStuatt07 = "\\usr\\base\\stuatt07";
inline constexpr const char* ArchivioCoef07 = "\\usr\\base\\coef07";
inline constexpr int LunghezzaStuatt07 = 114;
inline constexpr int LunghezzaCoef07 = 106;
// Bytes of a stuatt07 record: year (stint) 0-1, ISA code 2-6, activity 7-12.
inline constexpr int OffAnnoStuatt = 0;
inline constexpr int OffIsaStuatt = 2;
inline constexpr int LenIsa = 5;
inline constexpr int OffAttivitaStuatt = 7;
inline constexpr int LenAttivita = 6;
// Bytes of a coef07 record: activity 0-5, description 6-105.
inline constexpr int OffAttivitaCoef = 0;
inline constexpr int OffDescrizioneCoef = 6;
inline constexpr int LenDescrizioneCoef = 100;

// The business quadri of the RE kind (self-employment): 1, 4 and 8.
bool fnQuadroRE(long QuadroImpresa);

// The fifteen cause rows "n|text" in order (entry n-1 is cause n), lines joined by CR LF.
const std::vector<std::string>& TestiCauseEsclusione();
// The admitted causes of a business quadro as a comma-separated text ("" for an unknown code).
std::string CauseAmmesse(long QuadroImpresa);

// False for 0, 7, 14 and 15 (the sheet is still filled), True for every other cause.
bool fnCausaEscludeScheda(long Causa);

// With bMostra the code list "ISA: cause di esclusione " of the quadro's causes, positioned at the
// field's value; a picked cause is written into the field and the answer is True. Without it, True
// when the field's value is one of the quadro's causes. The field is `sCampo` of `rec`.
bool fnListaCauseEsclusione(const std::string& sCampo, long QuadroImpresa, Record& rec, bool bMostra);

// True when the ISA code's layout file (<program folder>/WSTU/<year>/<code>.lst) says, on its
// first "@TR:" line, "@TR:0": the code fits every kind of business quadro. Only a code of five
// letters or digits names a file; anything else gives False.
bool fnIsaAmmessoOgniQuadro(std::string_view CodiceIsa);
// The compatibility rule: an ISA code with "K" as its second letter belongs to the RE quadri.
bool fnIsaCompatibile(std::string_view CodiceIsa, long QuadroImpresa);

// The description of an activity code from coef07; "" for an empty or unknown code.
std::string fnDescrizioneAttivita(std::string_view CodiceAttivita);

// -1 the activity is not in coef07; -2 every ISA code of the activity belongs to the other kind of
// quadro; otherwise the number of ISA codes that fit: with one, `CodiceIsa` is that code; with
// several, each code followed by "|". `Descrizione` is the coef07 description.
int fnRicercaIsaAttivita(std::string_view CodiceAttivita, std::string& CodiceIsa, std::string& Descrizione, int anno,
                         long QuadroImpresa);

// The ISA code an activity takes in a quadro: the single fitting code; with several and
// bListaAmmessa the list "Selezione codice ISA" lets the user choose; "NC" when the activity has
// codes but none is left, "NO" when it has none.
std::string fnSceltaCodiceISA(std::string_view CodiceAttivita, long QuadroImpresa, int anno, std::string* Descrizione,
                              bool bListaAmmessa);

// The layouts of the two tables, built in code.
void sbTracciatoStuatt07(std::shared_ptr<Record>& rec);
void sbTracciatoCoef07(std::shared_ptr<Record>& rec);

}  // namespace kelelecont23ctl
