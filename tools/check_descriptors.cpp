// check_descriptors [folder]
// Checks every descriptor (".x") of the folder (by default the descriptors shipped in data/):
// syntax, no overlapping fields, every field and key segment inside its record, unique names.
// One line per fault; exit code 1 when any descriptor has a fault.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "records/descrittore.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "uso: check_descriptors [cartella]\n");
        return 2;
    }
    fs::path cartella = argc == 2 ? fs::path(argv[1]) : fs::path(REDDITI_DATA_DIR) / "descriptors";
    std::error_code ec;
    if (!fs::is_directory(cartella, ec)) {
        std::fprintf(stderr, "Cartella dei descrittori inesistente: %s\n", cartella.string().c_str());
        return 1;
    }
    std::vector<fs::path> file;
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        std::string est = it->path().extension().string();
        std::transform(est.begin(), est.end(), est.begin(), [](unsigned char c) { return std::tolower(c); });
        if (est == ".x" && it->is_regular_file()) file.push_back(it->path());
    }
    if (ec) {
        std::fprintf(stderr, "Impossibile leggere la cartella %s\n", cartella.string().c_str());
        return 1;
    }
    std::sort(file.begin(), file.end());
    int guasti = 0;
    for (const auto& f : file)
        for (const auto& g : ControllaFileDescrittore(f)) {
            std::fprintf(stderr, "%s\n", g.c_str());
            ++guasti;
        }
    for (const auto& g : ControllaCoerenzaArchivi(file)) {
        std::fprintf(stderr, "%s\n", g.c_str());
        ++guasti;
    }
    if (guasti > 0) {
        std::fprintf(stderr, "%d errori in %zu descrittori\n", guasti, file.size());
        return 1;
    }
    std::printf("%zu descrittori controllati, nessun errore\n", file.size());
    return 0;
}
