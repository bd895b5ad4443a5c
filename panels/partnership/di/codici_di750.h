#pragma once
// The tax codes that quadro DI of the partnership return accepts: the panel's list object takes
// them, the demo lays them into the table of the F4 look-up.
namespace dati750 {

inline constexpr const char* CodiciTributoDI750 =
    "1121,1123,1126,1130,1242,1811,1813,1821,1822,1823,1836,1837,1847,1857,1858,1859,4005,4041,4043";

}  // namespace dati750
