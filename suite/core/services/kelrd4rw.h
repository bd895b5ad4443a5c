#pragma once
// Stand-ins of the suite's quadro RW libraries, as the adaptation of RW calls them: KelRd4Mul02W32
// (WsbSettaAmbienteRd4Mul02, sbCalcoliRW1_W32 on a record RW1) and KelRd4man02W32
// (WsbSettaAmbienteRd4Man02, WsbIngressoRW2 on a record RW2). The computations are the suite's;
// the stand-ins record the calls (name and the record's first 22 bytes) and leave the record as
// it was.
#include <string>
#include <utility>
#include <vector>

namespace suite {

const std::vector<std::pair<std::string, std::string>>& ChiamateRW();
void AzzeraRW();

}  // namespace suite

void WsbSettaAmbienteRd4Mul02();
void sbCalcoliRW1_W32(char* record);
void WsbSettaAmbienteRd4Man02();
void WsbIngressoRW2(char* record, int modo);
