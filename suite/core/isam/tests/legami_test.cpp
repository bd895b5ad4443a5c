// Symbolic links planted in the data root after an archive's name was resolved: the archive's
// files (its database, log, shared memory and lock file) are never opened through a link that
// leads out of the root, and the file the link names is left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "isam_fixture.h"

namespace fs = std::filesystem;

namespace {

using LegamiNellaRadice = RadiceTemporanea;

std::string Contenuto(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_F(LegamiNellaRadice, AnArchiveWhoseFilesALinkLeadsOutOfTheRootIsRefused) {
    const fs::path fuori = radice_.string() + "-fuori";
    fs::create_directories(fuori);
    std::ofstream(fuori / "altrui") << "dati di un altro";
    struct Caso {
        const char* suffisso;  // the file of the archive that becomes a link
    } casi[] = {{".db"}, {".db-wal"}, {".db-shm"}, {".lck"}};
    for (const auto& c : casi) {
        const std::string nome = std::string("/usr/diz4/legato") + (c.suffisso + 1);
        isamcl(Nuovo(nome.c_str()));  // resolved, opened and closed once: the name is known
        isam::RilasciaFile(radice_ / "diz4");
        const fs::path base = radice_ / "diz4" / (std::string("legato") + (c.suffisso + 1));
        const fs::path f = base.string() + c.suffisso;
        std::error_code ec;
        if (std::string(c.suffisso) == ".db") fs::rename(f, fuori / "copia.db");
        fs::remove(f, ec);
        fs::create_symlink(std::string(c.suffisso) == ".db" ? fuori / "copia.db" : fuori / "altrui", f);
        EXPECT_LT(isamoo(nome.c_str(), "u", "m"), 0) << c.suffisso;
        EXPECT_EQ(get_iserrno(), isam::NomeNonValido) << c.suffisso;
        EXPECT_EQ(Contenuto(fuori / "altrui"), "dati di un altro") << c.suffisso;
    }
    // A folder of the root that leads out: nothing is made through it either.
    fs::create_directory_symlink(fuori, radice_ / "red6");
    EXPECT_NE(ais_build("/usr/red6/nuovo", DefinizioneProva()), 0);
    EXPECT_EQ(get_iserrno(), isam::NomeNonValido);
    EXPECT_FALSE(fs::exists(fuori / "nuovo.db"));
    std::error_code ec;
    fs::remove_all(fuori, ec);
}

}  // namespace
