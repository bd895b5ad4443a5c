// Where offices meet the journal's folder and the archives' lock pages in an odd state: a ".lotti"
// that a link carries out of the root, one that cannot be written, a ".lck" full of random bytes,
// and a data root on a network share.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "guasti_disco.h"
#include "isam/avvisi.h"
#include "isam/rete.h"
#include "isam_fixture.h"
#include "settings/impostazioni.h"

namespace fs = std::filesystem;

namespace {

std::vector<isam::Avviso> g_avvisi;
void Cattura(const isam::Avviso& a) { g_avvisi.push_back(a); }

class Cartelle : public RadiceTemporanea {
protected:
    void SetUp() override {
        RadiceTemporanea::SetUp();
        g_avvisi.clear();
        isam::InstallaSegnalatore(&Cattura);
        isamcl(Nuovo("/usr/diz4/qa"));
        isamcl(Nuovo("/usr/base/qb"));
    }
    void TearDown() override {
        isam::InstallaSegnalatore(nullptr);
        isam::ImpostaTipoFileSystem(nullptr);
        RadiceTemporanea::TearDown();
    }
    // A batch over both archives: 0 when committed, else the error.
    static int Lotto(int n) {
        isam::InizioLottoComune();
        int e = 0;
        for (const char* a : {"/usr/diz4/qa", "/usr/base/qb"}) {
            const int h = isamoo(a, "u", "m");
            if (isamwa(h, Rec("LOTTO", n).c_str()) != 0 && !e) e = get_iserrno();
            isamcl(h);
        }
        if (isam::ConfermaLottoComune() != 0 && !e) e = get_iserrno();
        return e;
    }
    static int Leggi(const char* a, int n) {
        const int h = isamoo(a, "r", "m");
        std::string b = Rec("LOTTO", n);
        const int rc = isamrk(h, b.data(), 0);
        isamcl(h);
        return rc;
    }
    bool Detto(const std::string& parte) const {
        for (const auto& a : g_avvisi)
            if (a.testo.find(parte) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Cartelle, AJournalFolderThatALinkCarriesOutOfTheRootIsRefusedAndNamedOnce) {
    const fs::path fuori = radice_.string() + "-fuori";
    fs::create_directories(fuori);
    fs::create_directory_symlink(fuori, radice_ / ".lotti");
    EXPECT_EQ(Lotto(1), isam::NomeNonValido);
    EXPECT_EQ(Lotto(2), isam::NomeNonValido);
    EXPECT_TRUE(fs::is_empty(fuori)) << "le immagini dei record sono state scritte fuori dalla radice";
    EXPECT_EQ(Leggi("/usr/diz4/qa", 1), -1);  // nothing of the batch is stored
    ASSERT_EQ(g_avvisi.size(), 1u);
    EXPECT_TRUE(Detto((radice_ / ".lotti").string())) << g_avvisi.front().testo;
    fs::remove(radice_ / ".lotti");
    EXPECT_EQ(Lotto(3), 0);
    std::error_code ec;
    fs::remove_all(fuori, ec);
}

TEST_F(Cartelle, AJournalFolderThatCannotBeWrittenIsNamedNotJustAnError) {
    std::ofstream(radice_ / ".lotti") << "non una cartella";
    EXPECT_EQ(Lotto(1), isam::ErroreIO);
    ASSERT_EQ(g_avvisi.size(), 1u);
    EXPECT_TRUE(Detto("Impossibile scrivere nella cartella dei giornali delle registrazioni \"" +
                      (radice_ / ".lotti").string() + "\""))
        << g_avvisi.front().testo;
    // A single archive's write needs no journal.
    const int h = isamoo("/usr/diz4/qa", "u", "m");
    EXPECT_EQ(isamwa(h, Rec("SOLO", 1).c_str()), 0);
    isamcl(h);
}

// Random bytes in a ".lck" (a file restored from another program, a disk's garbage) read as a mark
// that names no journal: the page is laid again once no process holds the archive, and writes and
// batches go on.
TEST_F(Cartelle, ALockPageOfRandomBytesIsLaidAgainAndWritesGoOn) {
    isam::RilasciaFile(radice_);
    std::mt19937 caso(11u);
    std::string b(8192, '\0');
    for (char& c : b) c = static_cast<char>(caso());
    std::ofstream(radice_ / "diz4" / "qa.lck", std::ios::binary | std::ios::trunc) << b;
    const int h = isamoo("/usr/diz4/qa", "u", "m");
    ASSERT_GE(h, 1) << get_iserrno();
    EXPECT_EQ(isamwa(h, Rec("SOLO", 1).c_str()), 0) << get_iserrno();
    isamcl(h);
    EXPECT_EQ(Lotto(1), 0);
    EXPECT_EQ(Leggi("/usr/diz4/qa", 1), 0);
    EXPECT_EQ(Leggi("/usr/base/qb", 1), 0);
    EXPECT_EQ(guasti::SegniPendenti(radice_), 0);
    EXPECT_TRUE(g_avvisi.empty());
}

// The question of the file system type, made to answer NFS under the test's root.
std::string g_condivisa;
long TipoFinto(const char* p) { return std::string_view(p).rfind(g_condivisa, 0) == 0 ? 0x6969 : 0xEF53; }

TEST_F(Cartelle, ARootOnANetworkShareIsNotWrittenAndTheOfficeIsToldHowToShareIt) {
    g_condivisa = radice_.string();
    isam::ImpostaTipoFileSystem(&TipoFinto);
    isam::RilasciaFile(radice_);
    EXPECT_EQ(isam::rete::FileSystemDiRete(radice_ / "diz4" / "qa.db"), "NFS");
    EXPECT_EQ(isam::rete::FileSystemDiRete("/altrove/x"), "");
    // Opened and read as ever; every write refused, and so is a new archive.
    const int h = isamoo("/usr/diz4/qa", "u", "m");
    ASSERT_GE(h, 1) << get_iserrno();
    EXPECT_EQ(isamwa(h, Rec("RETE", 1).c_str()), -1);
    EXPECT_EQ(get_iserrno(), isam::RadiceInRete);
    std::string r = Rec("RETE", 1);
    EXPECT_EQ(isamrk(h, r.data(), 0), -1);
    EXPECT_EQ(get_iserrno(), isam::ChiaveNonTrovata);
    EXPECT_EQ(ais_build("/usr/diz4/nuovo", DefinizioneProva()), -1);
    EXPECT_EQ(get_iserrno(), isam::RadiceInRete);
    EXPECT_EQ(Lotto(1), isam::RadiceInRete);
    EXPECT_EQ(isamwa(h, Rec("RETE", 2).c_str()), -1);
    ASSERT_EQ(g_avvisi.size(), 1u) << "un messaggio per cartella, non uno per scrittura";
    const std::string& t = g_avvisi.front().testo;
    EXPECT_NE(t.find("\"" + radice_.string() + "\" si trova su un disco di rete (NFS)"), std::string::npos) << t;
    EXPECT_NE(t.find("sessioni di lavoro"), std::string::npos) << t;
    EXPECT_NE(t.find(std::string(isam::SezioneRadiceInRete) + "\\" + isam::ChiaveRadiceInRete), std::string::npos) << t;
    EXPECT_STREQ(isam::DescrizioneErrore(isam::RadiceInRete),
                 "Cartella dei dati su un disco di rete: gli archivi qui non vengono scritti");
    // An office that knows its share serves one machine takes the risk with the setting.
    const fs::path impostazioni = radice_.string() + "-impostazioni";
    suite::ImpostaCartellaImpostazioni(impostazioni);
    suite::SalvaImpostazione(suite::RadiceRegistro(), isam::SezioneRadiceInRete, isam::ChiaveRadiceInRete, "1");
    EXPECT_EQ(isamwa(h, Rec("RETE", 3).c_str()), 0) << get_iserrno();
    isamcl(h);
    suite::ImpostaCartellaImpostazioni({});
    std::error_code ec;
    fs::remove_all(impostazioni, ec);
    // A local root is not refused: the real question answers for it.
    isam::ImpostaTipoFileSystem(nullptr);
    isam::RilasciaFile(radice_);
    EXPECT_EQ(isam::rete::FileSystemDiRete(radice_), "");
    EXPECT_EQ(Lotto(4), 0);
}

}  // namespace
