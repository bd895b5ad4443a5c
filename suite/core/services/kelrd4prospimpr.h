#pragma once
// Stand-in of the suite's business-prospects library KelRd4ProspImprW32: fnCalcoliProspImprW32
// (record, prospect number, year, -1, "QOV", quadro letters) recomputes one prospect of a quadro
// RE, RF or RG record. The computations are the suite's; the stand-in records the call and
// leaves the record as it was.
#include <string>
#include <vector>

namespace suite {

struct ChiamataProspetto {
    int prospetto = 0;
    int anno = 0;
    std::string procedura;  // "QOV"
    std::string quadro;     // "RE", "RF", "RG"
    std::string chiave;     // the record's first 22 bytes
};
const std::vector<ChiamataProspetto>& ChiamateProspetti();
void AzzeraProspetti();

}  // namespace suite

// The library's entry: the prospect recomputed in `record` (the stand-in leaves it as it was).
int fnCalcoliProspImprW32(char* record, int prospetto, int anno, int riservato, const char* procedura,
                          const char* quadro);
