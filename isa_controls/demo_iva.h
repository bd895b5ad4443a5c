#pragma once
// The demo VAT return of the return year for the ISA demo declarant: regime "Q" in the VAT
// register, two activities in quadro DA and their quadro VE amounts, so that the VAT carry of
// the ISA box can be tried on a laid root. Needs the root laid by isa::PosaDatiIsa with `demo`.
#include <filesystem>
#include <string>

namespace kelelecont23ctl {
bool PosaIvaQuadriDemo(const std::filesystem::path& radice, std::string* errore = nullptr);
}
