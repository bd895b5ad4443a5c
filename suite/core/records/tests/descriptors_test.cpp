// Every descriptor shipped in data/descriptors loads and passes the checks of the check tool.
#include <gtest/gtest.h>

#include <filesystem>

#include "records/descrittore.h"

namespace fs = std::filesystem;

TEST(DescrittoriDistribuiti, OgniFileSuperaIControlli) {
    fs::path cartella = fs::path(REDDITI_DATA_DIR) / "descriptors";
    ASSERT_TRUE(fs::is_directory(cartella)) << cartella;
    int visti = 0;
    for (const auto& e : fs::directory_iterator(cartella)) {
        if (e.path().extension() != ".x") continue;
        ++visti;
        SCOPED_TRACE(e.path().filename().string());
        auto guasti = ControllaFileDescrittore(e.path());
        for (const auto& g : guasti) ADD_FAILURE() << g;
        std::string errore;
        EXPECT_TRUE(CaricaDescrittore(e.path(), errore).has_value()) << errore;
    }
    EXPECT_GT(visti, 0);
}
