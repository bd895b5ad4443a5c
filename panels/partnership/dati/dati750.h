#pragma once
// The demonstration partnership of the partnership return (750), laid by `lay_data_root --demo`:
// its anagraphic record in "/usr/red5/anag5" (the general record of its return), its quadro RS
// row of section "F" with the assets of the patent box, and one element of quadro OP section I
// (tonnage tax) with its option record, two modules of quadro DI, the record of quadro RF that
// row TR1 of quadro TR carries from; and the table of the DI tax codes
// ("/usr/base/codmon", only when empty). Records already there are left as they are.
#include <filesystem>
#include <string>

namespace dati750 {

inline constexpr const char* CfSocietaPersone = "03456789019";
inline constexpr int CodiceSocietaPersone = 31;
inline constexpr const char* NomeSocietaPersone = "EPSILON NAVI SNC";
// The subject named by the demo OP1 element: a company of the registry of subjects.
inline constexpr const char* CfSoggettoOP1 = "01234567897";
inline constexpr const char* NomeSoggettoOP1 = "ALFA NAVIGAZIONE SPA";

// False with `errore` in Italian when an archive cannot be opened or a record written.
bool PosaDati750Demo(const std::filesystem::path& radice, std::string* errore);

}  // namespace dati750
