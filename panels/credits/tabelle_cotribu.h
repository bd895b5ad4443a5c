#pragma once
// The demo F24 tax-code table "/usr/base/cotribu" of a fresh data root: one entry for every
// F24 tax code that the four credit catalogues name, with UNITCTANNOCOMP "N". An office's own
// table replaces it.
#include <filesystem>
#include <string>
#include <vector>

struct VoceCotribu {
    int nCodiceTributo;
    std::string sDescrizione;
    char cUnicoAnnoComp;  // 'S' or 'N'
};

// The demo entries, in ascending tax-code order.
const std::vector<VoceCotribu>& VociCotribuDemo();

// Writes the entries into the table under the data root `radice` (created when missing; entries
// already there are replaced). The number of entries written, or -1 with `errore` set.
int PosaTabellaCotribu(const std::filesystem::path& radice, const std::vector<VoceCotribu>& voci,
                       std::string* errore = nullptr);
inline int PosaTabellaCotribuDemo(const std::filesystem::path& radice, std::string* errore = nullptr) {
    return PosaTabellaCotribu(radice, VociCotribuDemo(), errore);
}
