#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "records/firma_file.h"

namespace fs = std::filesystem;

namespace {

timespec Secondi(long s) { return timespec{s, 0}; }

// A signature's stability is the file's age when the stat was taken, not when it is asked: a
// signature taken within the margin of a change stays unable to prove the file unchanged, since
// a second change within the same tick could have left the times alone.
TEST(FirmaFile, StabileSeCambiatoDaAbbastanzaQuandoFuPresa) {
    struct Caso {
        long modifica, cambio, preso;
        bool stabile;
    } casi[] = {
        {1000, 1000, 1010, true},   // changed ten seconds before the stat
        {1000, 1000, 1001, false},  // one second before: too soon to tell
        {1000, 1009, 1010, false},  // the inode changed after the text
        {1009, 1000, 1010, false},
        {1000, 1000, 1002, false},  // exactly the margin is not past it
        {1000, 1000, 1003, true},
        {1000, 1000, 999, false},   // a clock that went back
    };
    for (const Caso& c : casi) {
        records::FirmaFile f;
        f.modifica = Secondi(c.modifica);
        f.cambio = Secondi(c.cambio);
        f.preso = Secondi(c.preso);
        EXPECT_EQ(records::Stabile(f), c.stabile) << c.modifica << " " << c.cambio << " " << c.preso;
    }
}

// A file just written gives a signature that is not stable, and stays so when asked much later:
// only a signature taken again, once the file is old, is. When it was taken is no part of the
// comparison of two signatures.
TEST(FirmaFile, UnaFirmaPresaSubitoDopoLaScritturaNonDiventaStabile) {
    const fs::path file = fs::temp_directory_path() / ("firma_file_test_" + std::to_string(::getpid()));
    { std::ofstream(file) << "testo"; }
    const auto appena = records::FirmaDi(file);
    ASSERT_TRUE(appena.has_value());
    EXPECT_FALSE(records::Stabile(*appena));
    // The same stat taken later, as if ten seconds had passed: still not stable, as it was taken.
    records::FirmaFile dopo = *appena;
    dopo.preso.tv_sec += 10;
    EXPECT_TRUE(records::Stabile(dopo));
    EXPECT_FALSE(records::Stabile(*appena));
    const auto ancora = records::FirmaDi(file);
    ASSERT_TRUE(ancora.has_value());
    EXPECT_TRUE(*ancora == *appena);
    EXPECT_TRUE(dopo == *appena);
    std::error_code ec;
    fs::remove(file, ec);
}

}  // namespace
