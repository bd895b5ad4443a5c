#pragma once
// Step 13: quadro RP of the individual return carried from last year's archives with the part of
// its expense prospects that lives on into the new year (instalments, mortgages, leases, the
// former spouse's allowance, contributions, building works, furniture, energy saving, the
// excesses of refunds and donations), or copied as it stands when a simulation is resumed.
#include <string>
#include <vector>

namespace adeg {

// The layouts of the adaptation set the step loads (slot 529 + number).
namespace layout_rp {
inline constexpr int Locazioni = 8;       // dwellings let and leasing rows
inline constexpr int Prospetto = 14;      // a prospect record: the former spouse, the RP21 rows
inline constexpr int Principale = 18;     // the RP main record
inline constexpr int CaniGuida = 30;
inline constexpr int Edilizia = 31;       // building works and "pace contributiva"
inline constexpr int Veicoli = 32;
inline constexpr int Interessi = 35;
inline constexpr int RisparmioEnergetico = 36;
}  // namespace layout_rp

// The step: 0 when done (also when "/usr/diz4/qp" cannot be opened), -1 when the layout of the
// main record cannot be loaded.
int fnAdeguaQuadroRP(const char* opzioni);

// The listing texts of the 23 marks, in the order they print; a mark's lines (the RP6 line twice
// with two years for mark 4).
struct RigaListaRP {
    int marca;  // 1..23
    std::string testo;
};
std::vector<RigaListaRP> RigheListaRP(const char* marche);

}  // namespace adeg
