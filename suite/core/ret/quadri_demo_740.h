#pragma once
#include <filesystem>
#include <string>

// Demonstration records of quadri NR and DI of the individual return for the first demo declarant
// (ROSSI MARIO), and two of his family members in the base register "/usr/base/anagra" (the
// register that the NR3 section reads by tax code). Records already there under the same keys
// are replaced; the other records of the archives are left alone. False with `errore` in Italian
// on a failure. An empty folder: the data root in use.
namespace suite {

inline constexpr const char* CfFamiliareDemo1 = "RSSGLI10A41H501D";  // ROSSI GIULIA
inline constexpr const char* CfFamiliareDemo2 = "RSSLCU12C15H501L";  // ROSSI LUCA

bool PosaQuadriNRDIDemo(const std::filesystem::path& radice, std::string* errore);

}  // namespace suite
