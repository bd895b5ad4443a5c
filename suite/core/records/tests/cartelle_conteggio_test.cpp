// The count text of a descriptor, and the program folders whose descriptors a path may name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/resolver.h"
#include "records/records.h"

namespace fs = std::filesystem;

TEST(DescrittoreConteggio, TheCountTextIsKeptAsWritten) {
    std::string e;
    auto d = LeggiDescrittore("DESCRITTORE X\nVERSIONE 3.1\nCONTEGGIO 2|4\n", e);
    ASSERT_TRUE(d) << e;
    EXPECT_EQ(d->conteggio, "2|4");
    EXPECT_EQ(d->versione, "3.1");
    EXPECT_FALSE(LeggiDescrittore("DESCRITTORE X\nCONTEGGIO\n", e));
}

TEST(PdsCartelle, APathOutsideTheAdmittedFoldersIsRefusedUntilItsFolderIsAdmitted) {
    const fs::path base = fs::temp_directory_path() / ("pdscartelle_" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "radice");
    fs::create_directories(base / "programma" / "WSTU");
    suite::ImpostaRadiceDati(base / "radice");
    std::ofstream(base / "programma" / "WSTU" / "Prova.x")
        << "DESCRITTORE PROVA\nVERSIONE 2.0\nCONTEGGIO 0|0\nARCHIVIO 0 /usr/prova 10\n"
           "INDICE 0 0 k K:0:2:0\nLAYOUT 0 PROVA 0 10\nCAMPO K 0 0 2 2 0\n";
    Pds p;
    const std::string file = (base / "programma" / "WSTU" / "PROVA.x").string();
    EXPECT_FALSE(p.Load(file));
    Pds::AmmettiCartella(base / "programma" / "WSTU");
    ASSERT_TRUE(p.Load(file)) << p.UltimoErrore();  // the name is matched without regard to case
    EXPECT_EQ(p.Conteggio(), "0|0");
    EXPECT_EQ(p.Versione(), "2.0");
    // A path that climbs out of the admitted folder stays refused.
    Pds q;
    EXPECT_FALSE(q.Load((base / "programma" / "WSTU" / ".." / ".." / "radice" / ".." / "altro.x").string()));
    suite::ImpostaRadiceDati({});
    fs::remove_all(base);
}
