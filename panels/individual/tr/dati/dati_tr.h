#pragma once
// The demonstration records of quadro TR of the individual return, laid by `lay_data_root --demo`:
// for the second demo declarant a quadro TR with TR1, one TR2 row of a transparent company, two
// TR11 elements and a TR12-TR20 row linked to the first; the company in the shared register of
// subjects and its section-2 record naming the declarant as partner (the F4 list of TR2); for the
// third demo declarant an RN record whose net tax and total income give the average rate of a
// new quadro TR. Records already there are left as they are.
#include <filesystem>
#include <string>

namespace datitr {

inline constexpr const char* CfDichiaranteTR = "BNCLRA82C45F205Z";
inline constexpr const char* CfDichiaranteRN = "VRDGPP75M10L219I";
inline constexpr const char* CfSocietaTrasparente = "02468135799";
inline constexpr const char* NomeSocietaTrasparente = "GAMMA TRASPORTI SRL";

// False with `errore` in Italian when a record cannot be written.
bool PosaQuadroTRDemo(const std::filesystem::path& radice, std::string* errore);

}  // namespace datitr
