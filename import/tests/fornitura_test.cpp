// The supply kind of a chosen file and the procedure it belongs to.
#include "import/fornitura.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "telem/tests/telematico_prova.h"

using namespace telematico_prova;
namespace fs = std::filesystem;

namespace {

// Checks how a supply kind is read from a file and how a kind is turned into a procedure. The
// first test needs no file and runs a table of kinds through the mapping. The others use the
// fixture below to write telematic or XML files into a temporary folder and compare the kind read
// back. In these cases a refused telematic file gives nullopt, a refused XML file an empty string.
TEST(Fornitura, EachSupplyKindGivesItsProcedure) {
    struct Caso {
        const char* k;
        const char* procedura;
    };
    const Caso casi[] = {
        {"73023", "730"},   {"RPF23", "740"},   {"RSP23", "750"},   {"RSC23", "760"},    {"RNC23", "76B"},
        {"CNM23", "760C"},  {"77023", "770"},   {"77S23", "770S"},  {"IVA23", "IVA"},    {"CPF23", "CPF"},
        {"IRA23-1", "750I"}, {"IRA23-2", "760I"}, {"IRA23-3", "760BI"}, {"IRA23-4", ""}, {"IRA23", ""},
        {"IRI23", "IRI"},   {"TSS", "TSS"},     {"F24EP", "DEL"},   {"F24A0", "DEL"},    {"F24XX", ""},
        {"F24", ""},        {"ZZZ23", ""},      {"", ""},
    };
    for (const auto& c : casi) EXPECT_EQ(importazione::ProceduraDaFornitura(c.k), c.procedura) << c.k;
}

class FornituraFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char modello[] = "/tmp/fornitura_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        cartella = modello;
    }
    void TearDown() override {
        // With an error code, remove_all reports a failed cleanup instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(cartella, ec);
    }
    fs::path Xml(const std::string& nome, const std::string& testo) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a reader opens the returned path.
        std::ofstream(cartella / nome, std::ios::binary) << testo;
        return cartella / nome;
    }
    fs::path cartella;
};

TEST_F(FornituraFile, AnIrapTelematicFileTakesTheKindFromItsSecondRecord) {
    std::string b = Riga('B', "RSSMRA80A01H501U", 1);
    // The expected kind is the header's IRA23, a dash and the 3 put here in the B record.
    Colonna(b, 242, "3");
    ScriviFile(cartella / "irap", "IRA23", {b});
    EXPECT_EQ(importazione::FornituraTelematica(cartella / "irap"), "IRA23-3");
    ScriviFile(cartella / "rpf", "RPF23", {});
    EXPECT_EQ(importazione::FornituraTelematica(cartella / "rpf"), "RPF23");
    Scrivi(cartella / "rotto", {Testata("RPF23")});
    EXPECT_EQ(importazione::FornituraTelematica(cartella / "rotto"), std::nullopt);
}

TEST_F(FornituraFile, TheXmlWalkStopsAtTheFirstSupplyCodeExceptForIrap) {
    struct Caso {
        const char* nome;
        const char* testo;
        const char* procedura;
        const char* atteso;
    };
    // The first code met wins, so elemento gives RPF23 and not RSC23. After IRA23 the walk goes
    // on: irap appends the 3 found further in and still ignores the later RPF23. The precompilata
    // element counts only when the procedure is TSS. Malformed text gives an empty string even
    // when a code came before the error.
    const Caso casi[] = {
        {"elemento", "<Fornitura><Intestazione><CodiceFornitura>RPF23</CodiceFornitura></Intestazione>"
                     "<CodiceFornitura>RSC23</CodiceFornitura></Fornitura>", "740", "RPF23"},
        {"prefisso", "<iv:Fornitura xmlns:iv=\"urn:x\"><iv:CodiceFornitura>IVA23</iv:CodiceFornitura></iv:Fornitura>",
         "IVA", "IVA23"},
        {"attributo", "<F><Contenuto CodiceFornitura=\"RSP23\"/></F>", "750", "RSP23"},
        {"irap", "<F><Contenuto CodiceFornitura=\"IRA23\"><Dich><DichiarazioneRedditi>3</DichiarazioneRedditi>"
                 "</Dich></Contenuto><CodiceFornitura>RPF23</CodiceFornitura></F>", "760BI", "IRA23-3"},
        {"precompilata", "<x:Doc xmlns:x=\"urn:y\"><x:precompilata/><CodiceFornitura>RPF23</CodiceFornitura></x:Doc>",
         "TSS", "TSS"},
        {"precompilata fuori da TSS", "<Doc><precompilata/><CodiceFornitura>RPF23</CodiceFornitura></Doc>", "740",
         "RPF23"},
        {"non ben formato", "<F><CodiceFornitura>RPF23</F>", "740", ""},
        {"dtd", "<!DOCTYPE F [<!ENTITY e \"RPF23\">]><F><CodiceFornitura>&e;</CodiceFornitura></F>", "740", ""},
        {"entita esterna", "<!DOCTYPE F [<!ENTITY e SYSTEM \"/etc/passwd\">]><F><CodiceFornitura>&e;</CodiceFornitura></F>",
         "740", ""},
        {"entita non dichiarata", "<F><CodiceFornitura>&e;</CodiceFornitura></F>", "740", ""},
        {"vuoto", "", "740", ""},
    };
    for (const auto& c : casi) EXPECT_EQ(importazione::FornituraXml(Xml(c.nome, c.testo), c.procedura), c.atteso) << c.nome;

    std::string profondo;
    // The tags open one level more than the limit while the text stays well formed, so depth alone
    // makes the result empty.
    for (int i = 0; i < importazione::ProfonditaMassimaXml + 1; ++i) profondo += "<a>";
    profondo += "<CodiceFornitura>RPF23</CodiceFornitura>";
    for (int i = 0; i < importazione::ProfonditaMassimaXml + 1; ++i) profondo += "</a>";
    EXPECT_EQ(importazione::FornituraXml(Xml("profondo", profondo), "740"), "");
    EXPECT_EQ(importazione::FornituraXml(cartella / "assente", "740"), "");
}

}  // namespace
