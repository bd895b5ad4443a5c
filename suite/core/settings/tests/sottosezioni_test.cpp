// The subsections of a settings section, as the registry's subkeys are enumerated, and a section
// removed whole with them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "settings/impostazioni.h"

namespace {

namespace fs = std::filesystem;

TEST(Sottosezioni, FigliDirettiInOrdineSenzaRipetizioni) {
    const fs::path cartella = fs::temp_directory_path() / ("sottosez_" + std::to_string(::getpid()));
    fs::remove_all(cartella);
    suite::ImpostaCartellaImpostazioni(cartella);
    EXPECT_TRUE(suite::ElencaSottosezioni("Sistema", "SOFTWARE\\JavaSoft").empty());
    suite::SalvaImpostazione("Sistema", "SOFTWARE\\JavaSoft\\Java Runtime Environment\\1.8", "JavaHome", "/a");
    suite::SalvaImpostazione("Sistema", "SOFTWARE\\JavaSoft\\Java Runtime Environment\\1.7", "JavaHome", "/b");
    suite::SalvaImpostazione("Sistema", "software/javasoft/java runtime environment/1.7/MSI", "x", "1");
    suite::SalvaImpostazione("Sistema", "SOFTWARE\\JavaSoft\\Java Runtime Environment", "CurrentVersion", "1.8");
    suite::SalvaImpostazione("Sistema", "SOFTWARE\\JavaSoftware\\Altro", "x", "1");
    EXPECT_EQ(suite::ElencaSottosezioni("Sistema", "software\\javasoft\\Java Runtime Environment\\"),
              (std::vector<std::string>{"1.7", "1.8"}));
    EXPECT_EQ(suite::ElencaSottosezioni("Sistema", "SOFTWARE\\JavaSoft"),
              std::vector<std::string>{"Java Runtime Environment"});
    EXPECT_EQ(suite::ElencaSottosezioni("Sistema", ""), std::vector<std::string>{"SOFTWARE"});
    EXPECT_TRUE(suite::ElencaSottosezioni("Sistema", "SOFTWARE\\JavaSoft\\Java Runtime Environment\\1.8").empty());
    suite::ImpostaCartellaImpostazioni({});
    fs::remove_all(cartella);
}

TEST(Sottosezioni, UnaSezioneCancellataConLeSueSottosezioni) {
    const fs::path cartella = fs::temp_directory_path() / ("cancsez_" + std::to_string(::getpid()));
    fs::remove_all(cartella);
    suite::ImpostaCartellaImpostazioni(cartella);
    EXPECT_EQ(suite::CancellaSezione("qov", "OTLB"), 0);  // no store: nothing, no error
    EXPECT_FALSE(fs::exists(suite::FileImpostazioni("qov")));
    for (const char* k : {"1", "2", "17"}) suite::SalvaImpostazione("qov", "OTLB", k, "1");
    suite::SalvaImpostazione("qov", "otlb\\Gruppi", "1", "1");
    suite::SalvaImpostazione("qov", "OTLBX", "1", "1");
    suite::SalvaImpostazione("qov", "Altro\\OTLB", "1", "1");
    EXPECT_EQ(suite::CancellaSezione("qov", ""), 0);  // never the whole tree
    EXPECT_EQ(suite::CancellaSezione("qov", "\\Otlb\\"), 4);
    EXPECT_EQ(suite::LeggiImpostazione("qov", "OTLB", "17", "x"), "x");
    EXPECT_EQ(suite::LeggiImpostazione("qov", "OTLB\\Gruppi", "1", "x"), "x");
    EXPECT_EQ(suite::LeggiImpostazione("qov", "OTLBX", "1", "x"), "1");
    EXPECT_EQ(suite::LeggiImpostazione("qov", "Altro\\OTLB", "1", "x"), "1");
    EXPECT_EQ(suite::CancellaSezione("qov", "OTLB"), 0);
    suite::ImpostaCartellaImpostazioni({});
    fs::remove_all(cartella);
}

}  // namespace
