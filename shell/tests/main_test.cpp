// The one main of the shell's tests: a QApplication on the offscreen platform, and the per-user
// places (settings store, runtime folder) moved into a temporary folder of the run, so that no
// test touches the user's own.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QApplication>

#include <filesystem>
#include <string>

#include "settings/impostazioni.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    char modello[] = "/tmp/qov_tests_XXXXXX";
    if (!mkdtemp(modello)) return 1;
    const std::filesystem::path base = modello;
    std::filesystem::create_directories(base / "config");
    std::filesystem::create_directories(base / "run");
    chmod((base / "run").c_str(), 0700);
    setenv("XDG_CONFIG_HOME", (base / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (base / "run").c_str(), 1);
    suite::ImpostaCartellaImpostazioni(base / "config");

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Redditi"));
    ::testing::InitGoogleTest(&argc, argv);
    int r = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
    return r;
}
