// Removing a work archive from the disk through the ISAM layer.
#include <filesystem>
#include <fstream>

#include "isam_fixture.h"

namespace fs = std::filesystem;

namespace {

class IsamElimina : public RadiceTemporanea {};

TEST_F(IsamElimina, RemovesTheArchiveItsJournalsAndLocksOnly) {
    const char* nome = "/usr/lavoro/oneri_1";
    int h = Nuovo(nome);
    std::string r = Rec("RSSMRA80A01H501U", 1);
    ASSERT_EQ(isamwa(h, r.data()), 0);
    ASSERT_EQ(isamrk(h, r.data(), 1), 0);  // a lock: the ".lck" file exists
    auto base = suite::RisolviArchivio(nome);
    ASSERT_TRUE(base);
    const fs::path db = base->string() + ".db";
    const fs::path lck = base->string() + ".lck";
    const fs::path vicino = base->string() + "_altro.db";
    std::ofstream(vicino) << "x";
    EXPECT_TRUE(fs::exists(lck));

    // Open in this process: refused, nothing touched.
    EXPECT_EQ(isam::Elimina(nome), -1);
    EXPECT_EQ(get_iserrno(), isam::RecordBloccato);
    EXPECT_TRUE(fs::exists(db));

    ASSERT_EQ(isamcl(h), 0);
    EXPECT_EQ(isam::Elimina(nome), 0);
    for (const auto& f : {db, fs::path(db.string() + "-wal"), fs::path(db.string() + "-shm"), lck})
        EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::exists(vicino));
    EXPECT_LT(isamoo(nome, "r", "m"), 0);

    // Gone already, or a name that leaves the root.
    EXPECT_EQ(isam::Elimina(nome), -1);
    EXPECT_EQ(get_iserrno(), isam::ArchivioMancante);
    EXPECT_EQ(isam::Elimina("/usr/../../fuori"), -1);
    EXPECT_EQ(get_iserrno(), isam::NomeNonValido);
    EXPECT_EQ(isam::Elimina(nullptr), -1);
}

}  // namespace
