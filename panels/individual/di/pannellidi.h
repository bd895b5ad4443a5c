#pragma once
// The host panel of quadro DI of the individual return ("740_DI", credits from integrative
// returns) on the DI panel of pannello_di.h: its archive "/USR/DIZ4/QDI", its codes, its checks.
#include <string>

#include "pannello_di.h"

namespace PANNELLI_NS {

inline constexpr const char* ProgIdDI = "KelRd4man3Ctl.ucRd4qdi01";
inline constexpr const char* ArchivioDI = "\\USR\\DIZ4\\QDI";
inline constexpr const char* CodiciTributoDI =
    "1121,1123,1127,1130,1242,1683,1684,1714,1792,1795,1811,1813,1816,1822,1842,1847,1856,1857,1858,1859,3801,3844,"
    "4001,4005,4040,4041,4043,4200,4722";

// The individual return's table.
const ParametriDI& Parametri740DI();

class ucRd4qdi01 : public ucPannelloDI {
public:
    ucRd4qdi01() : ucPannelloDI(Parametri740DI()) {}
    std::string NomeClasse() const override { return "ucRd4qdi01"; }
    // The checks of an element (reference year `nAnno`) into the log, in their order.
    static void sbControlliDI(::Record& r, int nAnno, suite::ui::Log& log);
};

// Registers the DI panel under its ProgID and the quadro key "740_DI".
void RegistraPannelliDI();

}  // namespace PANNELLI_NS
