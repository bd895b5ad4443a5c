#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

// Stand-in of the quadro LC routines of the suite's library KelRd4man01W32 (the flat-rate tax on
// rents of a building), as the adaptation library calls them after it has registered a
// declarant's building again.
//
// The LC record ("/usr/diz4/qlc", 2048 bytes): "A" at 0, the building's tax code at 1 (16),
// its row number at 19 (2-byte integer); the amounts the calculation fills at 50 and 156, the
// amount the adaptation copies at 279 and its flag at 491 (7-byte amounts).
//
// How the library computes quadro LC from the building is not known to this system: the amounts
// come from settable state, by tax code (trailing blanks dropped) and row number, as decimal
// texts; a building without an entry gets zero amounts. Every call is recorded.
namespace quadrolc {

inline constexpr const char* Archivio = "/usr/diz4/qlc";
inline constexpr int LunghezzaRecord = 2048;
inline constexpr int CodiceFiscale = 1;   // 16
inline constexpr int Riga = 19;           // 2-byte integer: the building's row number
inline constexpr int Importo50 = 50;      // 7-byte amount, filled by the calculation
inline constexpr int Flag155 = 155;       // 1
inline constexpr int Importo156 = 156;    // 7-byte amount, filled by the calculation
inline constexpr int Importo279 = 279;    // 7-byte amount: takes 156 when the record is written
inline constexpr int Flag491 = 491;       // "X" when the record is written
inline constexpr int LunghezzaImporto = 7;

}  // namespace quadrolc

namespace suite {

struct ImportiLC {
    std::string importo50;   // "" = zero
    std::string importo156;
};
struct StatoQuadroLC {
    std::map<std::pair<std::string, int>, ImportiLC> importi;
    int ambienti = 0;  // calls of WsbSettaAmbienteRd4Man01
    std::vector<std::pair<std::string, int>> calcoli;  // (tax code, row) of each calculation
};
StatoQuadroLC& StatoLC();
void AzzeraStatoLC();

}  // namespace suite

void WsbSettaAmbienteRd4Man01();
// Fills the amounts at 50 and 156 of the LC record (zero when none is set); a null record is
// ignored.
void WsbCalcoliQuadroLC(char* record);
