/*
 * Appends the first letter and trimmed tax code of a non-null pair to one process-wide list.
 */
#include "services/qve02.h"

namespace suite {

std::vector<ChiamataTotaliVE>& ChiamateTotaliVE() {
    static std::vector<ChiamataTotaliVE> c;
    return c;
}

}  // namespace suite

void sbCalcolaTotaliAnnoPrec(char* coppiaVE) {
    if (!coppiaVE) return;
    // Takes exactly 16 bytes and needs no terminator, so the pair must have at least 17 readable
    // bytes.
    std::string cf(coppiaVE + 1, 16);
    while (!cf.empty() && cf.back() == ' ') cf.pop_back();
    suite::ChiamateTotaliVE().push_back({coppiaVE[0], cf});
}
