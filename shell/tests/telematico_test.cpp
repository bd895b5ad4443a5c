// The telematic files dialog: groups by intermediary and folder, missing files, folder and zip
// names that would lead out of the sending folder, and the telematic programs started with an
// argument list.
#include <gtest/gtest.h>

#include <QTabWidget>

#include <filesystem>
#include <fstream>

#include "base/resolver.h"
#include "generiche.h"
#include "risposta_modale.h"
#include "sessione_fixture.h"
#include "telematico.h"

using namespace prova_sessione;
namespace fs = std::filesystem;

namespace {

// Written into each sending record and expected again as the last argument when the XML file is
// opened.
constexpr const char* kRossi = "RSSMRA80A01H501U";

void Invio(const char* cartella, int interm, const char* cognome, const char* nome, const char* file,
           const char* tipo = "P", const char* dich = "I") {
    ScriviRecord("unisttel", {{"STTELTIPOREC", "A"},
                              {"STTELCODFIS", kRossi},
                              {"STTELANNOCONT", "2022"},
                              {"STTELTRMOD", "PF"},
                              {"STTELCARTELLA", cartella},
                              {"STTELCODINTERM", std::to_string(interm)},
                              {"STTELDENOMINT", cognome},
                              {"STTELNOMEINT", nome},
                              {"STTELFILEINVIO", file},
                              {"STTELTIPO", tipo},
                              {"STTELDICHINT", dich},
                              {"STTELDATAINVIO", "20230415"}});
}

fs::path Cartella(const char* relativo) {
    auto p = suite::RisolviPercorso(relativo);
    EXPECT_TRUE(p);
    fs::create_directories(*p);
    return *p;
}

// The temporary stream is closed at the end of the statement, so the one-byte file is complete on
// return.
void Tocca(const fs::path& p) { std::ofstream(p) << "x"; }

}  // namespace

class Telematico : public SessioneRossi {
protected:
    void SetUp() override {
        SessioneRossi::SetUp();
        // A fatal assertion in the base SetUp only leaves that function; without this check the
        // records would be written on a half-prepared session.
        if (HasFatalFailure()) return;
        const fs::path invio = Cartella("TELE/INVII/2023/RPF/INVIO");
        // The only file of the "Invii" group that exists. RPF00002 and RPF00003.xml have a record
        // alone, yet they are still listed because their folder is not empty.
        Tocca(invio / "RPF00001");
        Invio("Invii", 12, "ALFA", "BETA", "RPF00001", "P", "I");
        Invio("Invii", 12, "ALFA", "BETA", "RPF00002", "R", "C");
        Invio("Invii", 13, "GAMMA SERVIZI TRIBUTARI SOCIETA A RESPONSABILITA", "LIMITATA", "RPF00003.xml");
        // Folder names that lead elsewhere are not followed.
        Cartella("TELE/ALTRO/2023/RPF/INVIO");
        // The file really is there, so following "Invii/../Altro" would find it and add rows;
        // their absence shows that the name was refused.
        Tocca(*suite::RisolviPercorso("TELE/ALTRO/2023/RPF/INVIO") / "RPF00009");
        Invio("..", 14, "FUORI", "", "RPF00009");
        Invio("Invii/../Altro", 15, "FUORI", "", "RPF00009");
        // An empty folder: the group is skipped.
        Cartella("TELE/VUOTA/2023/RPF/INVIO");
        Invio("Vuota", 16, "VUOTA", "", "RPF00010");
    }
    void TearDown() override {
        // Takes out the launch hook, whose lambda refers to a local vector of the test that set
        // it.
        ImpostaAvvioEsterno({});
        Sessione::TearDown();
    }
};

TEST_F(Telematico, GruppiPerIntermediarioECartella) {
    frmTelematico d(f_);
    ASSERT_TRUE(d.Form_Load());
    EXPECT_EQ(d.SSTab1()->tabText(0).toStdString(), "Diduzud Aderere Rudazuv");
    EXPECT_FALSE(d.SSTab1()->isTabVisible(1));
    const auto& r = d.Righe(0);
    // Two headings and two files for intermediary 12, two headings and one file for 13: 4 + 3 = 7.
    // Intermediaries 14, 15 and 16 add nothing.
    ASSERT_EQ(r.size(), 7u);
    EXPECT_TRUE(r[0].testata);
    EXPECT_EQ(r[0].testo, " Intermediario: 0012 - ALFA BETA");
    EXPECT_EQ(r[1].testo.rfind(" Percorso nome file: ", 0), 0u);
    const std::string coda = "\\TELE\\INVII\\2023\\RPF\\INVIO\\";
    // Stops the test before the subtraction below, which is unsigned and would wrap around on a
    // shorter text.
    ASSERT_GE(r[1].testo.size(), coda.size());
    EXPECT_EQ(r[1].testo.substr(r[1].testo.size() - coda.size()), coda);
    EXPECT_EQ(r[2].file, "RPF00001");
    EXPECT_EQ(r[2].data, "15/04/2023");
    EXPECT_NE(r[2].ora, "--.--.--");
    EXPECT_EQ(r[2].tipo, "Presentazione");
    EXPECT_EQ(r[2].correzione, "Integrativa");
    EXPECT_EQ(r[3].file, "RPF00002");
    EXPECT_EQ(r[3].ora, "--.--.--");
    EXPECT_EQ(r[3].tipo, "Rinvio");
    EXPECT_EQ(r[3].correzione, "Correttiva");
    // A new intermediary in the same folder: a new pair of headings, the name cut at 40.
    EXPECT_EQ(r[4].testo, " Intermediario: 0013 - GAMMA SERVIZI TRIBUTARI SOCIETA A RESPON");
    EXPECT_EQ(r[6].file, "RPF00003.xml");
    d.show();
    Fotografa(d, "frmTelematico.png");
}

TEST_F(Telematico, IProgrammiSiAvvianoConArgomentiSeparati) {
    std::vector<QStringList> avvii;
    // Records the launch instead of starting a process: the program goes first, its arguments
    // after it, so index 0 below is the program's path.
    ImpostaAvvioEsterno([&](const QString& p, const QStringList& a) {
        avvii.push_back(QStringList{p} + a);
        return true;
    });
    frmTelematico d(f_);
    ASSERT_TRUE(d.Form_Load());
    const std::string programma = f_->sPathProgramma;
    // No program in the programs folder.
    f_->sPathProgramma = (fs::temp_directory_path() / "qov_tele_programmi").string();
    // Clears what an interrupted run may have left, or the first clicks would find the programs.
    fs::remove_all(f_->sPathProgramma);
    // The clicked row counts from 1 while Righe counts from 0: row 3 is r[2], RPF00001, and row 7
    // is r[6], RPF00003.xml. The first argument is the tab.
    d.KelGrid1_DblClick(0, 3);
    d.KelGrid1_DblClick(0, 4);  // missing non-XML file: nothing
    d.KelGrid1_DblClick(0, 7);
    d.KelGrid1_DblClick(0, 1);  // heading: nothing
    EXPECT_EQ(messaggi_->Testi(), (std::vector<std::string>{"Il programma KelTelem.exe non è installato nel PC.",
                                                            "Il programma KelOmbrixematico.exe non è installato nel PC."}));
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    // With both programs there.
    fs::create_directories(fs::path(f_->sPathProgramma) / "bin");
    // The dialog stays the same as before, so the programs must be looked for at each double click
    // and not once at loading.
    Tocca(fs::path(f_->sPathProgramma) / "bin" / "KelRedtelem2.exe");
    Tocca(fs::path(f_->sPathProgramma) / "bin" / "KelOmbrixematico.exe");
    d.KelGrid1_DblClick(0, 3);
    d.KelGrid1_DblClick(0, 7);
    ASSERT_EQ(avvii.size(), 2u);
    EXPECT_EQ(avvii[0].size(), 3);
    EXPECT_TRUE(avvii[0][0].endsWith("KelRedtelem2.exe"));
    EXPECT_EQ(avvii[0][1], "-P");
    EXPECT_TRUE(avvii[0][2].endsWith("RPF00001"));
    ASSERT_EQ(avvii[1].size(), 4);
    EXPECT_EQ(avvii[1][1], "VISUALIZZATELEMATICO");
    EXPECT_TRUE(avvii[1][2].endsWith("RPF00003.xml"));
    EXPECT_EQ(avvii[1][3].toStdString(), kRossi);
    fs::remove_all(f_->sPathProgramma);
    f_->sPathProgramma = programma;
}

TEST_F(Telematico, LeVociDiUnoZip) {
    // A stored zip with one entry, written by hand: local header, central directory, end record.
    const fs::path zip = fs::temp_directory_path() / "qov_tele_prova.zip";
    // `n` little-endian bytes of `v`; bytes past its four are zeros (the headers' zero runs).
    auto le = [](std::string& b, std::uint32_t v, int n) {
        // The test on i also avoids shifting a 32-bit value by 32 or more, which is undefined.
        // 0x04034b50 in four bytes becomes 50 4B 03 04.
        for (int i = 0; i < n; ++i) b.push_back(i < 4 ? static_cast<char>((v >> (8 * i)) & 0xFF) : '\0');
    };
    const std::string nome = "730XYZ.xml";
    std::string b;
    le(b, 0x04034b50, 4);
    // Version, flags, method, time, date, checksum and both sizes: all zero describes a stored,
    // empty entry. With the signature and the two lengths the header takes 4 + 22 + 2 + 2 = 30
    // bytes.
    le(b, 0, 22);
    le(b, static_cast<std::uint32_t>(nome.size()), 2);
    le(b, 0, 2);
    b += nome;
    // Offset of the central directory: 30 bytes of header and 10 of name give 40. It must be taken
    // before the next signature is appended.
    const std::uint32_t cd = static_cast<std::uint32_t>(b.size());
    le(b, 0x02014b50, 4);
    le(b, 0, 24);
    le(b, static_cast<std::uint32_t>(nome.size()), 2);
    // The last four of these zeros are the offset of the local header, correct because the entry
    // starts the file.
    le(b, 0, 16);
    b += nome;
    // Length of the central directory alone: 46 bytes of fixed fields and 10 of name, 56.
    const std::uint32_t lcd = static_cast<std::uint32_t>(b.size()) - cd;
    le(b, 0x06054b50, 4);
    le(b, 0, 4);
    // Entries on this disk, then entries in total; both must match the single header written
    // above.
    le(b, 1, 2);
    le(b, 1, 2);
    le(b, lcd, 4);
    le(b, cd, 4);
    le(b, 0, 2);
    std::ofstream(zip, std::ios::binary) << b;
    EXPECT_EQ(frmTelematico::VociZip(zip.string()), std::vector<std::string>{nome});
    // Opening without append truncates the file, so nothing of the valid zip is left. Unreadable
    // content must give an empty list, not an exception.
    std::ofstream(zip, std::ios::binary) << "non uno zip";
    EXPECT_TRUE(frmTelematico::VociZip(zip.string()).empty());
    fs::remove(zip);
}

TEST_F(Telematico, IlComandoMostraIlDialogo) {
    // Has to exist before the command runs, since it collects the titles of the dialogs opened
    // meanwhile.
    RispostaModale risposta;
    f_->sbEseguiComando("Telematico");
    EXPECT_EQ(risposta.titoli, std::vector<std::string>{"Gestione Telematico"});
    EXPECT_TRUE(messaggi_->Testi().empty());
}
