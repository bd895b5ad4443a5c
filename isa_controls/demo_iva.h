#pragma once
// The demo VAT return of the return year for the ISA demo declarant: regime "Q" in the VAT
// register, two activities in quadro DA and their quadro VE amounts, so that the VAT carry of
// the ISA box can be tried on a laid root. Needs the root laid by isa::PosaDatiIsa with `demo`.
#include <filesystem>
#include <string>

class Pds;

namespace kelelecont23ctl {
// Creates archive n of a loaded set when it is missing, as the outside procedure that owns it
// would (an ESTERNO archive is never created on open); False when it cannot be made.
bool CreaArchivioProcedura(Pds& pds, int n, std::string* errore = nullptr);
bool PosaIvaQuadriDemo(const std::filesystem::path& radice, std::string* errore = nullptr);
}
