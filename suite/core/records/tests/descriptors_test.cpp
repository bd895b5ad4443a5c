// Every descriptor shipped in data/descriptors loads and passes the checks of the check tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "records/descrittore.h"

namespace fs = std::filesystem;

// The shipped files are themselves the input, so a descriptor added to the folder is tested with
// no change here. Failures do not stop the loop: one run reports the faults of all the files.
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
    // Without this count a folder holding no .x file would pass, as the loop would have checked
    // nothing.
    EXPECT_GT(visti, 0);
}

TEST(DescrittoriDistribuiti, UnArchivioHaUnaSolaDefinizione) {
    std::vector<fs::path> file;
    for (const auto& e : fs::directory_iterator(fs::path(REDDITI_DATA_DIR) / "descriptors"))
        if (e.path().extension() == ".x") file.push_back(e.path());
    for (const auto& g : ControllaCoerenzaArchivi(file)) ADD_FAILURE() << g;
}

TEST(DescrittoriDistribuiti, DefinizioniDiverseSonoSegnalate) {
    fs::path dir = fs::temp_directory_path() / ("redditi_coerenza_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto scrivi = [&](const char* nome, const char* testo) {
        // The stream is a temporary, closed at the end of this statement, so the text is written
        // out before the path is handed back.
        std::ofstream(dir / nome) << testo;
        return dir / nome;
    };
    auto a = scrivi("a.x", "DESCRITTORE A\nARCHIVIO 0 /usr/diz4/qx 64\nINDICE 0 0 k T:0:1:0 N:1:2:1\n");
    auto b = scrivi("b.x", "DESCRITTORE B\nARCHIVIO 0 \\USR\\DIZ4\\QX 64\nINDICE 0 0 k T:0:1:0 N:1:2:1\n");
    // Differs from a.x twice, in record length (128 against 64) and in lacking the N segment, yet
    // a single message naming c.x is expected.
    auto c = scrivi("c.x", "DESCRITTORE C\nARCHIVIO 0 /usr/diz4/qx 128\nINDICE 0 0 k T:0:1:0\n");
    EXPECT_TRUE(ControllaCoerenzaArchivi({a, b}).empty());
    auto g = ControllaCoerenzaArchivi({a, b, c});
    ASSERT_EQ(g.size(), 1u);
    EXPECT_NE(g[0].find("c.x"), std::string::npos);
    fs::remove_all(dir);
}
