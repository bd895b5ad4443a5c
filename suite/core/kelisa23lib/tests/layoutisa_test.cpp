// The layout library read from the layout files of the program folder, as the ISA library and the
// panel control use it; the files written back read again the same.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/errore.h"
#include "kelisa23lib/layoutisa.h"
#include "ret/childapp.h"

namespace fs = std::filesystem;

namespace {

// Each test runs against a temporary program folder holding one real layout file, which SetUp
// builds and registers with ChildApp before any test body calls Load. Tests that need other
// content write it with Scrivi and pass the path to CaricaFile, which takes no part in the folder
// search. Together they check lookup, parsing, collection access, rewriting and failure. TearDown
// withdraws the registration and deletes the folder, so nothing is carried from one test to the
// next.
class LayoutDaFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart. Tests of one process
        // share the name, hence the removal before the folder is built.
        cartella_ = fs::temp_directory_path() / ("layoutisa_" + std::to_string(::getpid()));
        fs::remove_all(cartella_);
        // The folder and file names spelt otherwise than the callers spell them.
        fs::create_directories(cartella_ / "wstu" / "2022");
        fs::copy_file(fs::path(REDDITI_DATA_DIR) / "isa" / "AG01U.lst", cartella_ / "wstu" / "2022" / "ag01u.LST");
        ChildApp::ImpostaCartellaProgramma(cartella_);
    }
    void TearDown() override {
        // Reset first, so the program folder never names a directory already deleted.
        ChildApp::ImpostaCartellaProgramma({});
        fs::remove_all(cartella_);
    }
    fs::path Scrivi(const std::string& nome, const std::string& testo) {
        fs::path f = cartella_ / nome;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(f, std::ios::binary) << testo;
        return f;
    }
    fs::path cartella_;
};

TEST_F(LayoutDaFile, LoadFindsTheCodeInTheYearFolderWhateverTheCase) {
    LayoutIsa l;
    ASSERT_TRUE(l.Load(2022, "AG01U", "AG01U", 2, 0, 0)) << l.UltimoErrore();
    EXPECT_EQ(l.CodiceIsa(), "AG01U");
    EXPECT_EQ(l.TipoReddito(), 1);
    EXPECT_EQ(l.Versione(), 3);
    EXPECT_EQ(l.RigaTR(), "@TR:1");
    // Comes from the fourth argument of Load; the file format has no name for it.
    EXPECT_EQ(l.QuadroImpresa(), 2);
    ASSERT_GE(l.Pannelli().Count(), 5);
    EXPECT_EQ(l.Pannelli().Item(1).Codice, "X0");
    // Comparing addresses proves that both spellings reach the same panel, not an equal copy.
    EXPECT_EQ(&l.Pannelli().Item("f01"), &l.Pannelli().Item("F01"));

    const PannelloIsa& b = l.Pannelli().Item("B0");
    EXPECT_EQ(b.NumPanels(), 3);
    ASSERT_EQ(b.PannelliMul.size(), 3u);
    // The vector counts from 0 and Index from 1, so element 1 is row 2.
    EXPECT_EQ(b.PannelliMul[1]->Index, 2);
    EXPECT_NE(b.PannelliMul[1]->Campi.Trova("B0200201"), nullptr);
    EXPECT_NE(b.Campi.Trova("GROUPDEF_B"), nullptr);
    EXPECT_EQ(l.Pannelli().Item("D0").NumPanels(), 1);

    const CampoIsa& f = l.Pannelli().Item("F01").Campi.Item("F0100203");
    EXPECT_EQ(f.Tiporecord, "EC");
    EXPECT_EQ(f.Tipo, "VALC18");
    EXPECT_EQ(f.TipoDato, "N");
    EXPECT_FALSE(f.Abilitato);
    // Dati() reads Esportabile, set by "Esporta"; the file's "Dati" line fills TipoDato instead.
    EXPECT_TRUE(f.Dati());
    EXPECT_GT(f.Width, 0);
    const CampoIsa& cbn = l.Pannelli().Item("D0").Campi.Item("d0100401");
    EXPECT_EQ(cbn.Scelte, "1;Negozio|2;Ambulante|3;Vendita online");
    // Captions keep their accents in the single-byte texts of the system.
    EXPECT_EQ(l.Pannelli().Item("A0").Descrizione, "Personale addetto all'attivit\xE0");
}

TEST_F(LayoutDaFile, UnknownPositionsAndKeysFailAsCollectionsDo) {
    LayoutIsa l;
    ASSERT_TRUE(l.Load(2022, "AG01U", "AG01U", 2));
    EXPECT_THROW(l.Pannelli().Item(0), Errore);
    EXPECT_THROW(l.Pannelli().Item("ZZ"), Errore);
    EXPECT_THROW(l.Pannelli().Item("A0").Campi.Item("NONCE"), Errore);
    EXPECT_EQ(l.Pannelli().Trova("ZZ"), nullptr);
}

TEST_F(LayoutDaFile, TheDefaultMemberGivesTheGroupsPanels) {
    // Q1 and Q2 belong to group Q by their first letter, A0 only through its Gruppo line. A0 in
    // the middle of the result shows file order, not code order.
    auto f = Scrivi("g.lst", "[LAYOUT]\nTipoReddito = 1\n[PANNELLO Q1]\n[PANNELLO A0]\nGruppo = Q\n[PANNELLO Q2]\n");
    LayoutIsa l;
    ASSERT_TRUE(l.CaricaFile(f));
    auto q = l("Q");
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[1]->Codice, "A0");
    EXPECT_TRUE(l("X").empty());
}

TEST_F(LayoutDaFile, CarryOverRulesGiveTextAndRecords) {
    LayoutIsa l;
    ASSERT_TRUE(l.Load(2022, "AG01U", "AG01U", 2));
    ASSERT_EQ(l.RegoleRiporto().size(), 2u);
    const auto& r = l.RegoleRiporto()[0];
    EXPECT_EQ(r.CodiceIsa, "AG01U");
    EXPECT_EQ(r.TipoReddito, 1);
    ASSERT_GE(r.Voci.size(), 4u);
    EXPECT_EQ(r.Voci[0].Testo, "A0100101@A0100101");
    EXPECT_EQ(r.Voci[3].Testo, "D0100201@D0100201");
    EXPECT_EQ(r.Voci[3].TipoRecordTo, "E");
    EXPECT_EQ(r.Voci[3].MacroFrom, "D0100201");
    EXPECT_EQ(l.RegoleRiporto()[1].CodiceIsa, "F01");
}

TEST_F(LayoutDaFile, AWrittenLayoutReadsBackTheSame) {
    LayoutIsa l;
    ASSERT_TRUE(l.Load(2022, "AG01U", "AG01U", 2));
    l.Pannelli().Item("D0").Campi.Item("D0100101").Value = "1.500";
    l.Pannelli().Item("A0").Campi.Item("TTLA0").Didascalia = "Riga uno\rRiga due \\ fine";
    fs::path f = cartella_ / "Scheda.lst";
    ASSERT_TRUE(l.Salva(f));
    LayoutIsa r;
    ASSERT_TRUE(r.CaricaFile(f)) << r.UltimoErrore();
    // A value that Testo failed to write would be absent from both sides and still compare equal,
    // so the changed fields are also checked directly below.
    EXPECT_EQ(r.Testo(), l.Testo());
    EXPECT_EQ(r.Pannelli().Item("D0").Campi.Item("D0100101").Value, "1.500");
    EXPECT_EQ(r.Pannelli().Item("A0").Campi.Item("TTLA0").Didascalia, "Riga uno\rRiga due \\ fine");
    EXPECT_EQ(r.RigaTR(), "@TR:1");
}

TEST_F(LayoutDaFile, AFaultyFileLeavesTheLayoutEmpty) {
    struct Caso {
        const char* testo;
        const char* riga;
    };
    const Caso casi[] = {
        {"[LAYOUT]\nVersione = tre\n", "riga 2"},
        {"[CAMPO X]\n", "riga 1"},
        {"[PANNELLO A]\n[CAMPO X]\nColore = rosso\n", "riga 3"},
        {"[PANNELLO A]\n[RIGA 2]\n", "riga 2"},
        {"[PANNELLO A]\n[RIGA 1]\n[CAMPO X]\n[PANNELLO B]\n[PANNELLO A]\n", "riga 5"},
        {"[PANNELLO A]\n[CAMPO X]\nEsporta = forse\n", "riga 3"},
        {"[PANNELLO A]\n[CAMPO X]\nPosizione = 1 2 3\n", "riga 3"},
    };
    for (const auto& c : casi) {
        auto f = Scrivi("guasto.lst", c.testo);
        LayoutIsa l;
        EXPECT_FALSE(l.CaricaFile(f)) << c.testo;
        EXPECT_NE(l.UltimoErrore().find(c.riga), std::string::npos) << l.UltimoErrore();
        // The reader adds panels as it goes, so in most cases A already exists when the fault is
        // met; CaricaFile must empty the layout again.
        EXPECT_EQ(l.Pannelli().Count(), 0) << c.testo;
    }
}

TEST_F(LayoutDaFile, AMissingFileOrACodeThatIsNoFileNameLoadsNothing) {
    LayoutIsa l;
    EXPECT_FALSE(l.Load(2022, "ZZ99U", "ZZ99U", 2));
    EXPECT_EQ(l.Pannelli().Count(), 0);
    EXPECT_FALSE(l.Load(2022, "../AG01U", "", 2));
    EXPECT_FALSE(l.Load(2022, "", "", 2));
    // The code is good here; only the year differs, and the fixture has no 2021 folder.
    EXPECT_FALSE(l.Load(2021, "AG01U", "AG01U", 2));
}

}  // namespace
