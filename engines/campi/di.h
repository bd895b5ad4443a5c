#pragma once
// Quadro DI (descriptor "rd4quadi"): the rows of tax codes.
// The key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based bytes;
// amounts 7 bytes, marks one character.
#include "engines/campi/chiave.h"

// A row: its tax code (4 characters; "4005" the one quadro RQ takes, "4001" and "1683" those the RN
// gathering takes) and its columns 2 and 3 (QRDIMACRE; no field starts at 32 or 49).
namespace quadri::di {
inline constexpr int CodiceTributo = 32;
inline constexpr char Tributo4005[] = "4005";
inline constexpr int Colonna2 = 38, Colonna3 = 49;
}  // namespace quadri::di
