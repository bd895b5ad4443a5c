#pragma once
// Fields of the registry records the expenses engine reads: the declarants' record of the return
// ("/usr/diz4/anag4" for 740, "/usr/red3/anag3" for 730) and the office's shared-register record
// ("/usr/base/unica").

namespace campi_anagrafiche {

// The declarants' record: the declarant's code (2-byte integer), surname and name.
namespace dichiaranti {
inline constexpr int Codice = 17;    // 2, D4CODICE / A3CODICE
inline constexpr int Cognome = 19;   // 40, D4COGNOME / A3COGNOME
inline constexpr int Nome = 59;      // 25, D4NOME / A3NOME
// 730: the mark of a spouse filing jointly and the spouse's tax code.
inline constexpr int FlagConiuge = 293;            // 1, D3FLAGCON
inline constexpr int CodiceFiscaleConiuge = 294;   // 16, D3COFICON
// The spouse's record ('C') lays the spouse's code, surname and name this far after the
// declarant's, and its tax code at 89; no descriptor lays that record.
inline constexpr int ScartoConiuge = 86;
inline constexpr int CodiceFiscaleRecordConiuge = 89;
}  // namespace dichiaranti

// The shared-register record: the register's own tax code and the one of the office that files
// for it, taken when its mark is "X".
namespace unica {
inline constexpr int CodiceFiscale = 3;           // 16, AUCODFI
inline constexpr int CodiceFiscaleUfficio = 1263;  // 16, AUCODFIATT
inline constexpr int FlagUfficio = 1279;           // 1, AUFLAGCF
}  // namespace unica

}  // namespace campi_anagrafiche
