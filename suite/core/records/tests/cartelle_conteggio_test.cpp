// The count text of a descriptor, and the program folders whose descriptors a path may name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/resolver.h"
#include "records/istantanea_cartelle.h"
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

// Each group of loads (an opening of a return object) finds a name as a first load would: a file
// edited in place, a file added to an earlier folder and that file taken away again are all seen
// at the next group, also when the name was resolved the same way by the groups before.
TEST(PdsCartelle, EachGroupFindsTheNameAsTheFoldersAreNow) {
    const fs::path base = fs::temp_directory_path() / ("pdsgruppi_" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "radice" / "descrittori");
    fs::create_directories(base / "impostata");
    suite::ImpostaRadiceDati(base / "radice");
    Pds::ImpostaCartellaDescrittori(base / "impostata");
    auto testo = [](const std::string& nome) {
        return "DESCRITTORE " + nome + "\nARCHIVIO 0 /usr/diz4/t 10\nINDICE 0 0 K A:0:1:0\nLAYOUT 0 L 0 10\n";
    };
    auto scrivi = [&](const fs::path& f, const std::string& nome) { std::ofstream(f, std::ios::binary) << testo(nome); };
    const fs::path radice = base / "radice" / "descrittori" / "rdgruppo.x";
    const fs::path impostato = base / "impostata" / "RDGRUPPO.X";
    auto inGruppo = [] {
        records::IstantaneaCartelle gruppo;
        Pds p;
        return p.Load("rdgruppo") ? p.Nome() : "errore: " + p.UltimoErrore();
    };
    // Long enough after each change for files and folders to be told by their stat alone.
    auto attendi = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2200)); };
    scrivi(radice, "RADICE");
    attendi();
    EXPECT_EQ(inGruppo(), "RADICE");
    EXPECT_EQ(inGruppo(), "RADICE");
    const auto tempo = fs::last_write_time(radice);
    std::fstream(radice, std::ios::in | std::ios::out | std::ios::binary) << testo("RADIC2");
    fs::last_write_time(radice, tempo);
    attendi();
    EXPECT_EQ(inGruppo(), "RADIC2");
    scrivi(impostato, "IMPOST");
    attendi();
    EXPECT_EQ(inGruppo(), "IMPOST");
    EXPECT_EQ(inGruppo(), "IMPOST");
    fs::remove(impostato);
    EXPECT_EQ(inGruppo(), "RADIC2");
    attendi();
    EXPECT_EQ(inGruppo(), "RADIC2");
    EXPECT_EQ(inGruppo(), "RADIC2");
    Pds::ImpostaCartellaDescrittori({});
    suite::ImpostaRadiceDati({});
    fs::remove_all(base);
}
