// Stand-ins of the suite libraries the engine calls that the system does not contain: the CU
// totals of the employee-income library come from a settable source.
#include "engines/expenses/oneri.h"

namespace ONERI_NS {

namespace {
FonteTotaliCU g_fonteCU = nullptr;
}  // namespace

void ImpostaFonteTotaliCU(FonteTotaliCU fonte) { g_fonteCU = fonte; }
void WsbTotaliOneriDeducibili(char* totaliCU, int handleRC, int modo) {
    if (g_fonteCU && totaliCU) g_fonteCU(totaliCU, handleRC, modo);
}

}  // namespace ONERI_NS
