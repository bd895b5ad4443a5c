#pragma once
// A data root laid by the data-root tool itself, with or without the demo declarants, for the
// tests over the yearly tables every root holds (the instalment tables here, the contribution
// table in engines/sections/tests): laid once per build of the tool and of the shipped data, and
// copied into a folder of its own for every test (test_support/radice_modello.h).
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "test_support/radice_modello.h"

namespace prova_radice {

namespace fs = std::filesystem;

// A copy of the model root of the kind asked in a new temporary folder (the root is its
// "radice" subfolder); empty on failure.
inline fs::path Copia(bool demo) {
    char cartella[] = "/tmp/posata_XXXXXX";
    if (!mkdtemp(cartella)) return {};
    const fs::path radice = fs::path(cartella) / "radice";
    std::string errore;
    if (!radice_modello::Copia(demo ? std::vector<std::string>{"--demo"} : std::vector<std::string>{}, radice,
                               errore)) {
        std::error_code ec;
        fs::remove_all(cartella, ec);
        return {};
    }
    return radice;
}

}  // namespace prova_radice
