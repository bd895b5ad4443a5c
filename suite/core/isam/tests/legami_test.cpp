// Symbolic links planted in the data root after an archive's name was resolved: the archive's
// files (its database, log, shared memory and lock file) are never opened through a link that
// leads out of the root, and the file the link names is left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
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

// An archive whose database does not exist: a folder on its way that leads out of the root is
// refused as for an archive that exists; otherwise it is missing, and nothing is made on either
// side of a link out among its other files (log, shared memory, lock), which the open neither
// follows nor creates. A database laid there afterwards is found at the next open, or refused for
// the links beside it.
TEST_F(LegamiNellaRadice, AMissingArchiveIsRefusedForTheLinksItsFilesWouldFollow) {
    const fs::path fuori = radice_.string() + "-fuori";
    fs::create_directories(fuori);
    std::ofstream(fuori / "altrui") << "dati di un altro";
    isamcl(Nuovo("/usr/diz4/modello"));
    isam::RilasciaFile(radice_ / "diz4" / "modello.db");  // closed, so that it can be copied whole
    auto nomi = [](const fs::path& cartella) {
        std::set<std::string> n;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(cartella, ec)) n.insert(e.path().filename());
        return n;
    };
    struct Caso {
        const char* nome;     // of the missing archive
        const char* legato;   // under the root: what becomes a link out of it, or nothing
        bool cartella;        // a folder, there before it becomes a link
        int atteso;           // with the database missing
        int posato;           // once the database is laid: 0 when it opens
    } casi[] = {
        {"/usr/diz4/solo", nullptr, false, isam::ArchivioMancante, 0},
        {"/usr/diz9/solo", nullptr, false, isam::ArchivioMancante, 0},  // no folder either
        {"/usr/diz4/wal", "diz4/wal.db-wal", false, isam::ArchivioMancante, isam::NomeNonValido},
        {"/usr/diz4/shm", "diz4/shm.db-shm", false, isam::ArchivioMancante, isam::NomeNonValido},
        {"/usr/diz4/lck", "diz4/lck.lck", false, isam::ArchivioMancante, isam::NomeNonValido},
        {"/usr/red7/cartella", "red7", true, isam::NomeNonValido, -1},
    };
    for (const auto& c : casi) {
        if (c.cartella) fs::create_directories(radice_ / c.legato);
        EXPECT_LT(isamoo(c.nome, "r", "m"), 0) << c.nome;  // the name is resolved and known
        EXPECT_EQ(get_iserrno(), isam::ArchivioMancante) << c.nome;
        if (c.cartella) {
            fs::remove(radice_ / c.legato);
            fs::create_directory_symlink(fuori, radice_ / c.legato);
        } else if (c.legato) {
            fs::create_symlink(fuori / "altrui", radice_ / c.legato);
        }
        const fs::path db = radice_.string() + "/" + (c.nome + 5) + ".db";
        const auto accanto = nomi(db.parent_path());
        EXPECT_LT(isamoo(c.nome, "u", "m"), 0) << c.nome;
        EXPECT_EQ(get_iserrno(), c.atteso) << c.nome;
        EXPECT_EQ(nomi(fuori), std::set<std::string>{"altrui"}) << c.nome;
        EXPECT_EQ(Contenuto(fuori / "altrui"), "dati di un altro") << c.nome;
        if (c.cartella) continue;
        EXPECT_EQ(nomi(db.parent_path()), accanto) << c.nome;
        fs::create_directories(db.parent_path());
        fs::copy_file(radice_ / "diz4" / "modello.db", db);  // laid by another hand
        const int h = isamoo(c.nome, "u", "m");
        if (c.posato == 0) {
            EXPECT_GE(h, 1) << c.nome << " " << get_iserrno();
            isamcl(h);
        } else {
            EXPECT_LT(h, 0) << c.nome;
            EXPECT_EQ(get_iserrno(), c.posato) << c.nome;
            EXPECT_EQ(nomi(fuori), std::set<std::string>{"altrui"}) << c.nome;
        }
    }
    EXPECT_EQ(Contenuto(fuori / "altrui"), "dati di un altro");
    std::error_code ec;
    fs::remove_all(fuori, ec);
}

// Links planted in the root that stay inside it are followed, as the resolver lets them: a folder
// on the way, or the archive's own file, that leads to another place under the root opens the
// archive there, and a missing archive behind such a folder is missing.
TEST_F(LegamiNellaRadice, LinksThatStayInsideTheRootAreFollowed) {
    struct Caso {
        const char* nome;    // of the archive
        const char* legato;  // under the root: moved away, and a link to where it went put in its place
        bool esiste;
    } casi[] = {
        {"/usr/red8/dentro", "red8", true},
        {"/usr/red9/nulla", "red9", false},
        {"/usr/diz4/gemello", "diz4/gemello.db", true},
    };
    for (const auto& c : casi) {
        const fs::path legato = radice_ / c.legato;
        if (c.esiste) {
            isamcl(Nuovo(c.nome));
            isam::RilasciaFile(radice_ / c.legato);
        } else {
            fs::create_directories(legato);
            EXPECT_LT(isamoo(c.nome, "r", "m"), 0) << c.nome;  // the name is resolved and known
        }
        const fs::path vero = legato.string() + "-vero";
        fs::rename(legato, vero);
        if (fs::is_directory(vero))
            fs::create_directory_symlink(vero, legato);
        else
            fs::create_symlink(vero, legato);
        const int h = isamoo(c.nome, "r", "m");
        if (c.esiste) {
            EXPECT_GE(h, 1) << c.nome << " " << get_iserrno();
            isamcl(h);
        } else {
            EXPECT_LT(h, 0) << c.nome;
            EXPECT_EQ(get_iserrno(), isam::ArchivioMancante) << c.nome;
        }
    }
}

}  // namespace
