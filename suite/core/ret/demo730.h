#pragma once
// The demo declarant of the 730 return: ROSSI MARIO in the anagraphic archive of the 730
// ("/usr/red3/anag3"), filing jointly with his spouse BIANCHI LAURA, whose register record
// ("/usr/base/unica") the demo declarants already hold. His quadro E is "730D_E", the spouse's
// "730C_E" (730.dic).
#include <filesystem>
#include <string>

#include "ret/contesto_730.h"

namespace suite {

inline constexpr const char* CfDichiarante730Demo = "RSSMRA80A01H501U";
inline constexpr const char* CfConiuge730Demo = "BNCLRA82C45F205Z";

// Lays the 730 demo declarant into "/usr/red3/anag3" of the data root `radice` (the archive
// created when missing; a record already there is replaced). Needs the demo declarants laid
// first (the spouse's register record). 1 when laid, -1 with `errore` set.
int PosaDichiarante730Demo(const std::filesystem::path& radice, std::string* errore = nullptr);

// The joint data of the demo 730 return, as the return's procedures carry them: no second
// declarant, the spouse's register code.
inline contesto::Dati730 Dati730Demo() { return {0, "", CfConiuge730Demo}; }

}  // namespace suite
