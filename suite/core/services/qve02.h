#pragma once
#include <string>
#include <vector>

// Stand-in of the suite's VE library KelRd4Qve02W32, which the adaptation library loads by name
// (services/librerie.h) while it carries quadro VE: sbCalcolaTotaliAnnoPrec receives the 4096-byte
// VE pair being built (the record at 0, its second part at 2048) and fills the previous year's
// totals in it.
//
// How the suite's library computes those totals is not known to this system. The stand-in
// records each call (the letter at 0 and the tax code at 1-16 of the pair, trailing blanks
// dropped) and leaves the pair as it received it. A null pair is ignored.
namespace suite {

struct ChiamataTotaliVE {
    char tipo;
    std::string codiceFiscale;
};
std::vector<ChiamataTotaliVE>& ChiamateTotaliVE();

}  // namespace suite

void sbCalcolaTotaliAnnoPrec(char* coppiaVE);
