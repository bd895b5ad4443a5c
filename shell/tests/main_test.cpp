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
#include "settings/tests/utente_temporaneo.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto cartella = CartellaUtenteTemporanea("qov_tests");
    if (!cartella) return 1;
    const std::filesystem::path base = *cartella;

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Redditi"));
    ::testing::InitGoogleTest(&argc, argv);
    int r = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
    return r;
}
