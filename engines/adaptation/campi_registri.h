#pragma once
// The records of the notes archive "annot" and of the registers the conversion carries (the
// declarant register "/usr/red/reddit", the base register "/usr/base/anagra" and the register of
// subjects "/usr/base/unica"), as the adaptation steps read them and the demo lays them.
// Offsets are 0-based bytes.

namespace adeg {

// The note record: "A", tax code, the kind of note at 19, its text, its number at 2036 and the
// quadro letter at 2038 (blank for a free note).
namespace nota {
inline constexpr int Tipo = 19;
inline constexpr int Testo = 20;
inline constexpr int Numero = 2036;  // 2-byte integer
inline constexpr int Quadro = 2038;
}  // namespace nota

// The declarant register: "A", tax code, the procedure and the year.
namespace reddit {
inline constexpr int Procedura = 19;  // 1: "4" = the individual return
inline constexpr char Procedura740 = '4';
inline constexpr int Anno = 20;       // 2-byte integer
inline constexpr int Marca = 2047;    // 1
}  // namespace reddit

// The base register (256 bytes).
namespace anagra {
inline constexpr int CodiceFiscale = 0;  // 16
inline constexpr int Cognome = 16;       // 40
inline constexpr int Nome = 56;          // 25
inline constexpr int Cap = 86;           // 5
inline constexpr int Indirizzo = 91;     // 30
inline constexpr int Provincia = 121;    // 2
inline constexpr int Comune = 123;       // 25
inline constexpr int CodiceComune = 153; // 4
inline constexpr int Telefono = 157;     // 9
inline constexpr int PartitaIva = 166;   // 11
inline constexpr int Campo184 = 184;     // 5
inline constexpr int Campo189 = 189;     // 25, from the register of subjects' 167
inline constexpr int Campo219 = 219;     // 2
inline constexpr int Data = 221;         // date
inline constexpr int LunghezzaData = 4;
inline constexpr int Campo225 = 225;     // 1
inline constexpr int Marca = 255;        // "@" handled in this run, "*" keeps its address fields
}  // namespace anagra

// The register of subjects.
namespace unica {
inline constexpr int Numero = 1;           // 2-byte integer: the registry number
inline constexpr int CodiceFiscale = 3;    // 16
inline constexpr int Cognome = 19;         // 40
inline constexpr int Nome = 59;            // 25
inline constexpr int PartitaIva = 85;      // 11
inline constexpr int Campo84 = 84;         // 1, into anagra's 225
inline constexpr int PrimoIndirizzo = 96;  // 35: blank = the second address group is used
inline constexpr int LunghezzaPrimoIndirizzo = 35;
// The two address groups: address (30 of the first group's 35), postcode, town, province,
// municipality code and telephone.
inline constexpr int Indirizzo1 = PrimoIndirizzo, Cap1 = 131, Comune1 = 136, Provincia1 = 161;
inline constexpr int CodiceComune1 = 981, Telefono1 = 789;
inline constexpr int Indirizzo2 = 194, Cap2 = 229, Comune2 = 234, Provincia2 = 259;
inline constexpr int CodiceComune2 = 985, Telefono2 = 261;
inline constexpr int Data163 = 163;        // 4, into anagra's date
inline constexpr int Campo167 = 167;       // 25, into anagra's 189
inline constexpr int Campo192 = 192;       // 2, into anagra's 219
}  // namespace unica

}  // namespace adeg
