#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Paths of the ISA library. The library joins its folders as texts and writes their names in
// several spellings ("StuIsa.x" and "STUISA.x", "Calcolo\" and "calcolo/", "\" and "/"); on disk
// one spelling exists. Every file path of the library goes through PercorsoIsa.
namespace isa {

// "\" turned into "/".
std::string Barre(std::string_view percorso);

// The file or folder a path names, found without regard to letter case, part by part, with "\"
// read as "/". A path under the data root goes through the suite's resolver and stays confined
// there (std::nullopt when it would leave it or is malformed); any other path (the program's
// layout folder) is looked up as it stands. A part that is not there in any case keeps its own
// spelling (a file still to be made). A path with a ".." part is refused.
std::optional<std::filesystem::path> PercorsoIsa(std::string_view percorso);

}  // namespace isa
