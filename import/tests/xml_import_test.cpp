// The XML return-file import end to end: files of several declarations through the map of the
// XML dialect into a frontispiece archive and a numbered rows archive, the value forms, the
// numbering of new rows, declarants met again, and files refused before anything is written.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>

#include "import/mappa_xml.h"
#include "import/rapporto.h"
#include "import/routine_importazione.h"
#include "import/testo.h"
#include "import/xml_documento.h"
#include "motore_fixture.h"
#include "xml_fronte_righi.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kA = "RSSMRA80A01H501U";
constexpr const char* kB = "VRDLGU75B02F205Z";

class ImportXml : public MotoreProva {
protected:
    void SetUp() override {
        MotoreProva::SetUp();
        const std::string p = "\xA7";  // the map's path separator, CP1252
        PreparaMappaXml("xmlprova", {
                 std::string("DESCRITTORE: IMPXML"),
                 std::string("ARCHIVIO:\\prova\\xfront;0;2;TIPORECORD-F;CODICEFISCALE;0;;MAN;;"),
                 std::string("ARCHIVIO:\\prova\\xrighi;0;3;TIPORECORD-R;CODICEFISCALE;NUMEROELEMENTO;1;;MUL;;"),
                 std::string("ARCHIVIO:\\prova\\sostituti;0;2;TIPORECORD-S;CODICEFISCALE;2;;MAN;;"),
                 // Rows written with the number the file gives them, beside the numbered ones.
                 std::string("ARCHIVIO:\\prova\\xrighi;0;2;TIPORECORD-R;CODICEFISCALE;1;;MAN;;"),
                 "Fornitura" + p + "@",
                 "Fornitura$Dichiarazione" + p + "@",
                 "Fornitura$Dichiarazione$Frontespizio" + p + "@A1",
                 "Fornitura$Dichiarazione$Frontespizio$CodiceFiscale" + p + "@",
                 "Fornitura$Dichiarazione$Frontespizio$Cognome" + p + "XFCOGN|@",
                 "Fornitura$Dichiarazione$Frontespizio$Barrata" + p + "XFBARR|CASELLABARRATA(S/N)@",
                 "Fornitura$Dichiarazione$Frontespizio$Data" + p + "XFDATA|@",
                 "Fornitura$Dichiarazione$Frontespizio$DataTrattini" + p + "XFDATA2|@",
                 "Fornitura$Dichiarazione$Frontespizio$Importo" + p + "XFIMP|@",
                 "Fornitura$Dichiarazione$Frontespizio$Alt" + p + "XFALT1|XFALT2|XFALT3|CAMPIALTERNATIVI@",
                 "Fornitura$Dichiarazione$Frontespizio$Codice" + p + "XFCODA|XFCODB|CAMPIACCORPATI@",
                 "Fornitura$Dichiarazione$Righi" + p + "@A2",
                 "Fornitura$Dichiarazione$Righi$Rigo" + p + "@",
                 "Fornitura$Dichiarazione$Righi$Rigo$Importo" + p + "XRIMP|@",
                 "Fornitura$Dichiarazione$Righi$Rigo$Descrizione" + p + "XRDESCR|@",
                 "Fornitura$Dichiarazione$Righi$Fisso" + p + "@A4",
                 "Fornitura$Dichiarazione$Righi$Fisso$Numero" + p + "XRNUM|@",
                 "Fornitura$Dichiarazione$Righi$Fisso$Importo" + p + "XRIMP|@",
                 "Fornitura$Dichiarazione$Sostituto" + p + "@A3",
                 "Fornitura$Dichiarazione$Sostituto$Nome" + p + "XSNOME|@",
                 "Fornitura$precompilata" + p + "@",
                 "Fornitura$precompilata$Frontespizio" + p + "@A1",
                 "Fornitura$precompilata$Frontespizio$Cognome" + p + "XFCOGN|@",
        });
    }

    // The map's two archives laid again empty and the reports cleared, so that each case of a table
    // starts from nothing the one before left.
    void ArchiviDaCapo() {
        SetUpPds();
        for (int n : {0, 1}) ASSERT_EQ(isam::Elimina(pds.Descrizione().Archivio(n)->nome.c_str()), 0);
        CreaArchivio("IMPXML", 0);
        CreaArchivio("IMPXML", 1);
        messaggi->Pulisci();
    }

    // A declaration element of the fixture dialect.
    static std::string Dichiarazione(const std::string& cf, const std::string& cognome,
                                     const std::vector<std::string>& righi = {}, const std::string& altro = "") {
        std::string x = "<Dichiarazione identificativo=\"1\"><Frontespizio><CodiceFiscale>" + cf +
                        "</CodiceFiscale><Cognome>" + cognome + "</Cognome>" + altro + "</Frontespizio>";
        if (!righi.empty()) {
            x += "<Righi>";
            for (const auto& r : righi) x += "<Rigo><Importo>" + r + "</Importo><Descrizione>R" + r + "</Descrizione></Rigo>";
            x += "</Righi>";
        }
        return x + "</Dichiarazione>";
    }
    std::string FileXml(const std::string& nome, const std::string& corpo) {
        const auto p = radice / "tele" / nome;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Fornitura>" << corpo
                                           << "</Fornitura>\n";
        return p.string();
    }

    // The frontispiece of a declarant, read back.
    std::shared_ptr<Record> Frontespizio(const std::string& cf) {
        auto r = pds.Record(0);
        FileIsam f;
        if (!f.Open(pds.Descrizione().Archivio(0)->nome, 1, 1)) return nullptr;
        r->Attach(f);
        r->Clear();
        r->Field("XFTR").SetValue("F");
        r->Field("XFCF").SetValue(cf);
        const bool trovato = r->Reposition(false) == 0;
        f.Close();
        return trovato ? r : nullptr;
    }
    // Rows stored before a run, each with its declarant, its number and the amount 1.
    void RighiSalvati(const std::vector<std::pair<const char*, int>>& righi) {
        ASSERT_GE(pds.ApriArchivio(1), 1);
        auto r = pds.Record(1);
        for (const auto& [cf, n] : righi) {
            r->Clear();
            r->Field("XRTR").SetValue("R");
            r->Field("XRCF").SetValue(cf);
            r->Field("XRNUM").SetValue(n);
            r->Field("XRIMP").SetValue(1.0);
            ASSERT_EQ(r->Save(1), 0);
        }
    }
    // The rows of a declarant: number and amount.
    std::vector<std::pair<int, std::string>> Righi(const std::string& cf) {
        std::vector<std::pair<int, std::string>> v;
        for (const auto& b : RecordDi("/usr/prova/xrighi")) {
            if (importazione::Trim(b.substr(1, 16)) != cf) continue;
            auto r = pds.Record(1);
            r->setBuffer(b);
            v.emplace_back(static_cast<int>(r->Field("XRNUM").Intero()), r->Field("XRIMP").Testo());
        }
        return v;
    }
    std::vector<std::vector<std::string>> Fotografia() {
        return {RecordDi("/usr/prova/xfront"), RecordDi("/usr/prova/xrighi"), RecordDi("/usr/prova/sostituti")};
    }

    // A map whose two prospect archives number their rows under the declarant's last element, the
    // element number in two bytes (Prospetto) and in four (Prospetto4).
    void MappaProspetti() {
        const std::string p = "\xA7";
        PreparaMappaXml("xmlprosp", {
                 std::string("DESCRITTORE: IMPXML"),
                 std::string("ARCHIVIO:\\prova\\xfront;0;2;TIPORECORD-F;CODICEFISCALE;0;;MAN;;"),
                 std::string("ARCHIVIO:\\prova\\xprosp;0;4;TIPORECORD-P;CODICEFISCALE;NUMEROELEMENTO-1;NUMELEMPROSP;3;;MUL;;"),
                 std::string("ARCHIVIO:\\prova\\xprosp4;0;4;TIPORECORD-P;CODICEFISCALE;NUMEROELEMENTO-1;NUMELEMPROSP;4;;MUL;;"),
                 "Fornitura" + p + "@",
                 "Fornitura$Dichiarazione" + p + "@",
                 "Fornitura$Dichiarazione$Frontespizio" + p + "@A1",
                 "Fornitura$Dichiarazione$Frontespizio$CodiceFiscale" + p + "@",
                 "Fornitura$Dichiarazione$Frontespizio$Cognome" + p + "XFCOGN|@",
                 "Fornitura$Dichiarazione$Prospetto" + p + "@A2",
                 "Fornitura$Dichiarazione$Prospetto$Rigo" + p + "@",
                 "Fornitura$Dichiarazione$Prospetto$Rigo$Importo" + p + "XPIMP|@",
                 "Fornitura$Dichiarazione$Prospetto4" + p + "@A3",
                 "Fornitura$Dichiarazione$Prospetto4$Rigo" + p + "@",
                 "Fornitura$Dichiarazione$Prospetto4$Rigo$Importo" + p + "XQIMP|@",
        });
    }

    void SetUpPds() { ASSERT_TRUE(pds.Load("IMPXML")) << pds.UltimoErrore(); }

    Pds pds;
};

TEST_F(ImportXml, DeclarationsOfAFileGoToTheirArchivesWithTheirValueForms) {
    SetUpPds();
    const std::string f = FileXml(
        "dich.xml", Dichiarazione(kA, "ROSSI", {"100,50", "200.25", "7"},
                                  "<Barrata/><Data>31122022</Data><DataTrattini>2022-12-31</DataTrattini>"
                                  "<Importo>1234,56</Importo>") +
                        Dichiarazione(kB, "VERDI", {}, "<Barrata>1</Barrata>"));
    Esegui({f});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    auto a = Frontespizio(kA);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Field("XFCOGN").Testo(), "ROSSI");
    EXPECT_EQ(a->Field("XFBARR").Testo(), "N");
    EXPECT_EQ(a->Field("XFDATA").Testo(), "20221231");
    EXPECT_EQ(a->Field("XFDATA2").Testo(), "20221231");
    EXPECT_EQ(a->Field("XFIMP").Testo(), "1234.56");
    auto b = Frontespizio(kB);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Field("XFBARR").Testo(), "S");
    // Three sibling rows, three records numbered in order.
    EXPECT_EQ(Righi(kA), (std::vector<std::pair<int, std::string>>{{1, "100.50"}, {2, "200.25"}, {3, "7.00"}}));
    EXPECT_TRUE(Righi(kB).empty());
    EXPECT_EQ(progresso.ValoreElementi(), progresso.NumElem());
}

TEST_F(ImportXml, SiblingsTakeKeysWithAAppendedAndKeepTheirElementsPath) {
    SetUpPds();
    const std::string f = FileXml("dich.xml", Dichiarazione(kA, "ROSSI", {"1", "2", "3"}));
    importazione::Importazione().Xml = true;
    ASSERT_TRUE(importazione::InizializzaStrutture());
    importazione::ScansioneFileXml({"", f});
    auto righi = ModContr::Stato().AlberoDatiXml->Campo("Fornitura")->Campi()->Campo("Dichiarazione")->Campi()->Campo("Righi");
    ASSERT_NE(righi, nullptr);
    std::vector<std::string> chiavi;
    for (const auto& e : *righi->Campi()) chiavi.push_back(e->Key);
    EXPECT_EQ(chiavi, (std::vector<std::string>{"Rigo", "RigoA", "RigoAA"}));
    // Each row's amount matched its map entry through its element's ancestors; its element is
    // read still, after the reading that made it.
    std::vector<std::string> testi;
    for (const auto& e : *righi->Campi()) {
        auto importo = std::dynamic_pointer_cast<cCampoXml>(e)->Campi()->Campo("Importo");
        ASSERT_NE(importo, nullptr);
        EXPECT_EQ(importo->MacroCampo(0), "XRIMP");
        EXPECT_EQ(importo->Archivio(), "A2");
        ASSERT_NE(importo->NodeXml, nullptr);
        testi.push_back(importo->NodeXml->nome + "=" + importo->NodeXml->Testo());
    }
    EXPECT_EQ(testi, (std::vector<std::string>{"Importo=1", "Importo=2", "Importo=3"}));
}

// Keys among many siblings, as among few: a name met again takes "A"s, past eight a number, a
// key taken by a sibling whose name ends in "A"s takes more "A"s, and names compare folded.
TEST_F(ImportXml, SiblingsKeysStayTheSameHoweverManyTheSiblingsAre) {
    SetUpPds();
    struct Caso {
        std::vector<std::string> nomi, chiavi;
    };
    std::vector<Caso> casi = {
        {{"Rigo", "RigoA", "Rigo", "rigo"}, {"Rigo", "RigoA", "RigoAA", "rigoAAA"}},
        {std::vector<std::string>(20, "X"),
         {"X", "XA", "XAA", "XAAA", "XAAAA", "XAAAAA", "XAAAAAA", "XAAAAAAA", "XAAAAAAAA", "XAAAAAAAA9", "XAAAAAAAA10",
          "XAAAAAAAA11", "XAAAAAAAA12", "XAAAAAAAA13", "XAAAAAAAA14", "XAAAAAAAA15", "XAAAAAAAA16", "XAAAAAAAA17",
          "XAAAAAAAA18", "XAAAAAAAA19"}},
        // Names that are the numbered keys of their siblings: those given before take "A"s,
        // and so does the key given after one of them took it.
        {{"X", "X", "X", "X", "X", "X", "X", "X", "X", "X", "X", "X", "XAAAAAAAA9", "xaaaaaaaa11", "XAAAAAAAA12", "X"},
         {"X", "XA", "XAA", "XAAA", "XAAAA", "XAAAAA", "XAAAAAA", "XAAAAAAA", "XAAAAAAAA", "XAAAAAAAA9", "XAAAAAAAA10",
          "XAAAAAAAA11", "XAAAAAAAA9A", "xaaaaaaaa11A", "XAAAAAAAA12", "XAAAAAAAA12A"}},
        {{}, {}},
    };
    // Twenty names, then some of them again in other cases and with "A"s of their own.
    for (int i = 0; i < 20; ++i) casi.back().nomi.push_back("N" + std::to_string(i));
    casi.back().chiavi = casi.back().nomi;
    for (const auto& [nome, chiave] : std::vector<std::pair<std::string, std::string>>{
             {"n3", "n3A"}, {"N3A", "N3AA"}, {"N19", "N19A"}, {"n19a", "n19aA"}, {"N0", "N0A"}, {"N0", "N0AA"}}) {
        casi.back().nomi.push_back(nome);
        casi.back().chiavi.push_back(chiave);
    }
    for (const auto& caso : casi) {
        std::string corpo;
        for (const auto& n : caso.nomi) corpo += "<" + n + ">v</" + n + ">";
        const std::string f = FileXml("fratelli.xml", corpo);
        ModContr::Stato().AlberoDatiXml.reset();
        ASSERT_TRUE(importazione::InizializzaStrutture());
        importazione::ScansioneFileXml({"", f});
        auto fornitura = ModContr::Stato().AlberoDatiXml->Campo("Fornitura");
        ASSERT_NE(fornitura, nullptr);
        std::vector<std::string> chiavi;
        for (const auto& e : *fornitura->Campi()) chiavi.push_back(e->Key);
        EXPECT_EQ(chiavi, caso.chiavi) << caso.nomi.front();
    }
}

// The children of a parent keep no key of the children of the one before it at that depth, also
// when that one had so many names that they were filed in a table.
TEST_F(ImportXml, EachParentsChildrenTakeTheirKeysAfreshAfterAParentOfManyNames) {
    SetUpPds();
    std::string figli;
    std::vector<std::string> nomi;
    for (int i = 0; i < 20; ++i) nomi.push_back("N" + std::to_string(i));
    for (const auto& n : nomi) figli += "<" + n + ">v</" + n + ">";
    const std::string f = FileXml("genitori.xml", "<P>" + figli + "</P><P>" + figli + "<N0>w</N0></P>");
    ASSERT_TRUE(importazione::InizializzaStrutture());
    importazione::ScansioneFileXml({"", f});
    auto fornitura = ModContr::Stato().AlberoDatiXml->Campo("Fornitura");
    ASSERT_NE(fornitura, nullptr);
    std::vector<std::vector<std::string>> chiavi;
    for (const auto& p : *fornitura->Campi()) {
        chiavi.emplace_back();
        for (const auto& e : *std::dynamic_pointer_cast<cCampoXml>(p)->Campi()) chiavi.back().push_back(e->Key);
    }
    std::vector<std::string> seconde = nomi;
    seconde.push_back("N0A");
    EXPECT_EQ(chiavi, (std::vector<std::vector<std::string>>{nomi, seconde}));
}

// Parents of the same children's names, more of them than one parent's keys are remembered for,
// and parents whose names part from those met before after many of them: each parent's keys are
// those of its own names.
TEST_F(ImportXml, ParentsOfTheSameNamesTakeTheSameKeysAndOnesThatPartFromThemTheirOwn) {
    SetUpPds();
    const auto chiaviDi = [](const std::vector<std::string>& nomi) {
        std::vector<std::string> chiavi;
        for (size_t i = 0; i < nomi.size(); ++i) {
            const size_t n = static_cast<size_t>(std::count(nomi.begin(), nomi.begin() + static_cast<long>(i), nomi[i]));
            chiavi.push_back(nomi[i] + std::string(std::min<size_t>(n, 8), 'A') + (n > 8 ? std::to_string(n) : ""));
        }
        return chiavi;
    };
    const std::vector<std::string> molti(70, "X");
    std::vector<std::string> poi = molti;
    poi.insert(poi.begin() + 30, "Y");
    std::vector<std::string> corti(molti.begin(), molti.begin() + 10);
    corti.push_back("Y");
    corti.push_back("X");
    const std::vector<std::vector<std::string>> genitori = {molti, molti, poi, corti, molti};
    std::string corpo;
    for (const auto& nomi : genitori) {
        corpo += "<P>";
        for (const auto& n : nomi) corpo += "<" + n + ">v</" + n + ">";
        corpo += "</P>";
    }
    const std::string f = FileXml("genitori.xml", corpo);
    ASSERT_TRUE(importazione::InizializzaStrutture());
    importazione::ScansioneFileXml({"", f});
    auto fornitura = ModContr::Stato().AlberoDatiXml->Campo("Fornitura");
    ASSERT_NE(fornitura, nullptr);
    std::vector<std::vector<std::string>> chiavi, attese;
    for (const auto& p : *fornitura->Campi()) {
        chiavi.emplace_back();
        for (const auto& e : *std::dynamic_pointer_cast<cCampoXml>(p)->Campi()) chiavi.back().push_back(e->Key);
    }
    for (const auto& nomi : genitori) attese.push_back(chiaviDi(nomi));
    EXPECT_EQ(chiavi, attese);
}

// An element's map entry depends on its data parent's key where the map has a branch of that name
// (searched first), spelled in any case: two rows of the same path whose parents' keys differ so
// take different entries, and the entry found for one is never taken for the other.
TEST_F(ImportXml, AnElementUnderAParentKeyedLikeAMapBranchTakesThatBranchsEntry) {
    SetUpPds();
    {
        const std::string p = "\xA7";
        std::ofstream m(programma / "xmlprova.lst", std::ios::binary | std::ios::app);
        std::string percorso = "RIGOA";
        m << percorso << p << "@\r\n";
        for (const char* nome : {"Fornitura", "Dichiarazione", "Righi", "Rigo"}) {
            percorso += std::string("$") + nome;
            m << percorso << p << "@\r\n";
        }
        m << percorso << "$Importo" << p << "XRDESCR|@\r\n";
    }
    const std::string f = FileXml("dich.xml", Dichiarazione(kA, "ROSSI", {"1", "2", "3"}));
    ASSERT_TRUE(importazione::InizializzaStrutture());
    importazione::ScansioneFileXml({"", f});
    auto righi = ModContr::Stato().AlberoDatiXml->Campo("Fornitura")->Campi()->Campo("Dichiarazione")->Campi()->Campo("Righi");
    ASSERT_NE(righi, nullptr);
    std::vector<std::string> campi;
    for (const auto& e : *righi->Campi())
        campi.push_back(e->Key + ":" + std::dynamic_pointer_cast<cCampoXml>(e)->Campi()->Campo("Importo")->MacroCampo(0));
    EXPECT_EQ(campi, (std::vector<std::string>{"Rigo:XRIMP", "RigoA:XRDESCR", "RigoAA:XRIMP"}));
}

TEST_F(ImportXml, JoinedValuesAreCutAcrossTheirFieldsAndAlternativesTakeTheNextFreeColumn) {
    SetUpPds();
    Esegui({FileXml("dich.xml", Dichiarazione(kA, "ROSSI", {}, "<Alt>PRIMO</Alt><Alt>SECON</Alt><Codice>ABCDEFG</Codice>") +
                                    Dichiarazione(kB, "VERDI", {}, "<Codice>AB</Codice>"))});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    auto a = Frontespizio(kA);
    ASSERT_NE(a, nullptr);
    // The second occurrence found the first one's column filled in the stored record.
    EXPECT_EQ(a->Field("XFALT1").Testo(), "PRIMO");
    EXPECT_EQ(a->Field("XFALT2").Testo(), "SECON");
    EXPECT_EQ(a->Field("XFALT3").Testo(), "");
    EXPECT_EQ(a->Field("XFCOGN").Testo(), "ROSSI");
    // Three characters, then two; the rest dropped. A shorter value fills only the first.
    EXPECT_EQ(a->Field("XFCODA").Testo(), "ABC");
    EXPECT_EQ(a->Field("XFCODB").Testo(), "DE");
    auto b = Frontespizio(kB);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Field("XFCODA").Testo(), "AB");
    EXPECT_EQ(b->Field("XFCODB").Testo(), "");
}

TEST_F(ImportXml, TheWithholdingAgentsArchiveIsNeverWritten) {
    SetUpPds();
    const std::string f = FileXml("sost.xml", "<Dichiarazione identificativo=\"1\"><Frontespizio><CodiceFiscale>" + std::string(kA) +
                                                  "</CodiceFiscale><Cognome>ROSSI</Cognome></Frontespizio><Sostituto><Nome>DITTA"
                                                  "</Nome></Sostituto></Dichiarazione>");
    Esegui({f});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    ASSERT_NE(Frontespizio(kA), nullptr);
    EXPECT_TRUE(RecordDi("/usr/prova/sostituti").empty());
}

TEST_F(ImportXml, TheFilesRowsReplaceTheDeclarantsStoredRowsAndARerunDoesNotAddThem) {
    SetUpPds();
    ASSERT_NO_FATAL_FAILURE(RighiSalvati({{kA, 1}, {kA, 2}, {kA, 4}, {kB, 1}}));
    const std::string f = FileXml("dich.xml", Dichiarazione(kA, "ROSSI", {"30", "50"}));
    for (int volta = 1; volta <= 2; ++volta) {
        Esegui({f});
        EXPECT_TRUE(Testi().empty()) << Testi().front();
        EXPECT_EQ(Righi(kA), (std::vector<std::pair<int, std::string>>{{1, "30.00"}, {2, "50.00"}})) << volta;
        // Another declarant's rows are not touched.
        EXPECT_EQ(Righi(kB), (std::vector<std::pair<int, std::string>>{{1, "1.00"}})) << volta;
    }
    // A declarant met twice in one run: the first declaration replaces the stored rows, the second
    // is refused (never merged into the first).
    Esegui({FileXml("due.xml", Dichiarazione(kA, "ROSSI", {"7"}) + Dichiarazione(kA, "ROSSI", {"8"}))});
    EXPECT_EQ(Righi(kA), (std::vector<std::pair<int, std::string>>{{1, "7.00"}}));
}

// A declarant's stored rows are found wherever their numbers lie, at the lowest and the highest
// the number holds too, and the rows of the declarants on either side of it are never taken for
// its own, whether it has rows or not.
TEST_F(ImportXml, TheStoredRowsOfADeclarantAreReplacedWhateverTheirNumbersAndItsNeighboursKeepTheirs) {
    constexpr const char* kC = "ZNNGNN70C03L219X";
    const std::vector<std::vector<std::pair<const char*, int>>> casi = {
        {},
        {{kA, 1}, {kC, 1}},
        {{kA, 32767}, {kC, -32768}},
        {{kA, 5}, {kB, -32768}, {kB, 0}, {kC, 1}},
        {{kB, 32767}, {kB, 3}},
        {{kB, -1}},
    };
    for (size_t i = 0; i < casi.size(); ++i) {
        ArchiviDaCapo();
        ASSERT_NO_FATAL_FAILURE(RighiSalvati(casi[i]));
        const auto a = Righi(kA), c = Righi(kC);
        Esegui({FileXml("dich.xml", Dichiarazione(kB, "VERDI", {"30", "50"}))});
        EXPECT_TRUE(Testi().empty()) << Testi().front();
        EXPECT_EQ(Righi(kB), (std::vector<std::pair<int, std::string>>{{1, "30.00"}, {2, "50.00"}})) << i;
        EXPECT_EQ(Righi(kA), a) << i;
        EXPECT_EQ(Righi(kC), c) << i;
    }
}

// A prospect row goes under the declarant's last stored element: that of the last record whose
// key is not above the declarant's key with the highest element number, a record at exactly that
// key included. The element number in two bytes and in four; neighbours of other declarants and a
// row of another kind at the top never count, and keep their rows.
TEST_F(ImportXml, ProspectRowsGoUnderTheDeclarantsLastElementEvenAtTheHighestNumber) {
    MappaProspetti();
    constexpr const char* kC = "ZNNGNN70C03L219X";
    struct Rigo {
        char tipo;
        const char* cf;
        int numero, prospetto;
        bool operator<(const Rigo& o) const {
            return std::tie(tipo, cf, numero, prospetto) < std::tie(o.tipo, o.cf, o.numero, o.prospetto);
        }
        bool operator==(const Rigo& o) const {
            return tipo == o.tipo && std::string(cf) == o.cf && numero == o.numero && prospetto == o.prospetto;
        }
    };
    struct Caso {
        std::vector<Rigo> salvati;
        int numero;  // the element the declaration's rows go under
    };
    const std::vector<Caso> casi = {
        {{}, 1},
        {{{'P', kB, 32767, 0}, {'P', kB, 5, 0}, {'P', kA, 32767, 0}, {'P', kC, -32768, 0}}, 32767},
        {{{'P', kB, 32767, 0}, {'P', kC, 1, 0}}, 32767},
        {{{'P', kB, 7, 3}, {'P', kC, 32767, 0}, {'Q', kB, 32767, 0}}, 7},
        {{{'P', kA, 32767, 0}, {'P', kB, -2, 1}}, -2},
    };
    for (int archivio : {3, 4}) {
        const char* nome = archivio == 3 ? "/usr/prova/xprosp" : "/usr/prova/xprosp4";
        const std::string x = archivio == 3 ? "XP" : "XQ";
        for (size_t i = 0; i < casi.size(); ++i) {
            SetUpPds();
            for (int n : {0, 3, 4}) {
                isam::Elimina(pds.Descrizione().Archivio(n)->nome.c_str());
                CreaArchivio("IMPXML", n);
            }
            messaggi->Pulisci();
            ASSERT_GE(pds.ApriArchivio(archivio), 1);
            auto r = pds.Record(archivio);
            for (const Rigo& g : casi[i].salvati) {
                r->Clear();
                r->Field(x + "TR").SetValue(std::string(1, g.tipo));
                r->Field(x + "CF").SetValue(g.cf);
                r->Field(x + "NUM").SetValue(g.numero);
                r->Field(x + "PRO").SetValue(g.prospetto);
                r->Field(x + "IMP").SetValue(1.0);
                ASSERT_EQ(r->Save(1), 0);
            }
            const std::string tag = archivio == 3 ? "Prospetto" : "Prospetto4";
            Esegui({FileXml("dich.xml", "<Dichiarazione identificativo=\"1\"><Frontespizio><CodiceFiscale>" +
                                            std::string(kB) + "</CodiceFiscale><Cognome>VERDI</Cognome></Frontespizio><" +
                                            tag + "><Rigo><Importo>30</Importo></Rigo></" +
                                            tag + "></Dichiarazione>")});
            EXPECT_TRUE(Testi().empty()) << Testi().front();
            // What was stored but the declarant's own rows under that element, which the file's
            // rows replace, and the declaration's row as the first of the element.
            std::vector<Rigo> attesi;
            const Rigo nuovo{'P', kB, casi[i].numero, 1};
            for (const Rigo& g : casi[i].salvati)
                if (!(g.tipo == 'P' && std::string(g.cf) == kB && g.numero == casi[i].numero)) attesi.push_back(g);
            attesi.push_back(nuovo);
            std::sort(attesi.begin(), attesi.end());
            std::vector<Rigo> letti;
            std::string importo;
            for (const auto& b : RecordDi(nome)) {
                r->setBuffer(b);
                const std::string cf = r->Field(x + "CF").Testo();
                const char* c = cf == kA ? kA : cf == kB ? kB : kC;
                letti.push_back({r->Field(x + "TR").Testo()[0], c, static_cast<int>(r->Field(x + "NUM").Intero()),
                                 static_cast<int>(r->Field(x + "PRO").Intero())});
                if (letti.back() == nuovo) importo = r->Field(x + "IMP").Testo();
            }
            std::sort(letti.begin(), letti.end());
            EXPECT_EQ(letti, attesi) << nome << " " << i;
            EXPECT_EQ(importo, "30.00") << nome << " " << i;
        }
    }
}

// The rows of a prospect are numbered 1, 2, ... in the file's order under the declarant's last
// element, whichever element that is, and a run again replaces them rather than adding to them or
// leaving the rows of an earlier run beside them. Another element's rows and another declarant's
// are kept.
TEST_F(ImportXml, ProspectRowsUnderAnyElementAreNumberedInTurnAndReplacedByARerun) {
    MappaProspetti();
    constexpr const char* kC = "ZNNGNN70C03L219X";
    // Declarant, element, row and amount of a stored prospect row.
    using Rigo = std::tuple<std::string, int, int, std::string>;
    for (int archivio : {3, 4}) {
        const char* nome = archivio == 3 ? "/usr/prova/xprosp" : "/usr/prova/xprosp4";
        const std::string x = archivio == 3 ? "XP" : "XQ";
        const std::string tag = archivio == 3 ? "Prospetto" : "Prospetto4";
        for (int elemento : {1, 7}) {
            SetUpPds();
            for (int n : {0, 3, 4}) {
                isam::Elimina(pds.Descrizione().Archivio(n)->nome.c_str());
                CreaArchivio("IMPXML", n);
            }
            messaggi->Pulisci();
            ASSERT_GE(pds.ApriArchivio(archivio), 1);
            auto r = pds.Record(archivio);
            // An earlier run's three rows under the element, a row under an element before it, and
            // another declarant's row under the same element.
            const std::vector<Rigo> salvati = {{kB, elemento - 2, 1, "1.00"}, {kB, elemento, 1, "1.00"},
                                               {kB, elemento, 2, "1.00"},     {kB, elemento, 3, "1.00"},
                                               {kC, elemento, 1, "1.00"}};
            for (const auto& [cf, numero, prospetto, importo] : salvati) {
                r->Clear();
                r->Field(x + "TR").SetValue("P");
                r->Field(x + "CF").SetValue(cf);
                r->Field(x + "NUM").SetValue(numero);
                r->Field(x + "PRO").SetValue(prospetto);
                r->Field(x + "IMP").SetValue(1.0);
                ASSERT_EQ(r->Save(1), 0);
            }
            const std::string f = FileXml(
                "dich.xml", "<Dichiarazione identificativo=\"1\"><Frontespizio><CodiceFiscale>" + std::string(kB) +
                                "</CodiceFiscale><Cognome>VERDI</Cognome></Frontespizio><" + tag +
                                "><Rigo><Importo>30</Importo></Rigo><Rigo><Importo>50</Importo></Rigo></" + tag +
                                "></Dichiarazione>");
            const std::vector<Rigo> attesi = {{kB, elemento - 2, 1, "1.00"}, {kB, elemento, 1, "30.00"},
                                              {kB, elemento, 2, "50.00"},    {kC, elemento, 1, "1.00"}};
            for (int volta = 1; volta <= 2; ++volta) {
                Esegui({f});
                EXPECT_TRUE(Testi().empty()) << Testi().front();
                std::vector<Rigo> letti;
                for (const auto& b : RecordDi(nome)) {
                    r->setBuffer(b);
                    letti.emplace_back(r->Field(x + "CF").Testo(), static_cast<int>(r->Field(x + "NUM").Intero()),
                                       static_cast<int>(r->Field(x + "PRO").Intero()), r->Field(x + "IMP").Testo());
                }
                std::sort(letti.begin(), letti.end());
                EXPECT_EQ(letti, attesi) << nome << " elemento " << elemento << " volta " << volta;
            }
        }
    }
}

// A row another map line writes with the number the file gives it, among the numbered rows of
// the same declarant: the numbered rows after it take the numbers still free, never its own.
TEST_F(ImportXml, ARowWrittenWithItsOwnNumberAmongTheNumberedRowsKeepsItsNumber) {
    SetUpPds();
    struct Caso {
        std::string numero;
        std::vector<std::pair<int, std::string>> righi;
    };
    const Caso casi[] = {
        {"2", {{1, "10.00"}, {2, "20.00"}, {3, "30.00"}, {4, "40.00"}}},
        {"3", {{1, "10.00"}, {2, "30.00"}, {3, "20.00"}, {4, "40.00"}}},
        {"9", {{1, "10.00"}, {2, "30.00"}, {3, "40.00"}, {9, "20.00"}}},
    };
    for (const auto& caso : casi) {
        ArchiviDaCapo();
        const std::string righi = "<Rigo><Importo>10</Importo></Rigo><Fisso><Numero>" + caso.numero +
                                  "</Numero><Importo>20</Importo></Fisso><Rigo><Importo>30</Importo></Rigo>"
                                  "<Rigo><Importo>40</Importo></Rigo>";
        Esegui({FileXml("fisso.xml", "<Dichiarazione identificativo=\"1\"><Frontespizio><CodiceFiscale>" +
                                         std::string(kA) + "</CodiceFiscale><Cognome>ROSSI</Cognome></Frontespizio><Righi>" +
                                         righi + "</Righi></Dichiarazione>")});
        EXPECT_TRUE(Testi().empty()) << Testi().front();
        auto trovati = Righi(kA);
        std::sort(trovati.begin(), trovati.end());
        EXPECT_EQ(trovati, caso.righi) << caso.numero;
    }
}

// Rows numbered by an index that holds, beside the key and the number, a field the rows' values
// fill: the numbers are searched by that index, which no longer finds a row once its value is
// written, so each row is given the number again and takes the place of the one before. Known and
// kept as it is: a number counts as taken only while the searched index still finds its row.
TEST_F(ImportXml, RowsNumberedByAnIndexOverAValueFieldTakeOnlyTheNumbersThatIndexFinds) {
    auto righe = prova_xml::MappaFronteRighi();
    righe[0] = "DESCRITTORE: IMPXMLLET";
    righe[2] = "ARCHIVIO:\\prova\\xrighi;1;3;TIPORECORD-R;CODICEFISCALE;NUMEROELEMENTO;1;;MUL;;";
    PreparaMappaXml("xmllettura", righe);
    SetUpPds();
    // The two archives laid again with the second index.
    for (int n : {0, 1}) {
        ASSERT_EQ(isam::Elimina(pds.Descrizione().Archivio(n)->nome.c_str()), 0);
        CreaArchivio("IMPXMLLET", n);
    }
    const std::string f = FileXml("lettura.xml", Dichiarazione(kA, "ROSSI", {"10", "20", "30"}) +
                                                     Dichiarazione(kB, "VERDI", {"40", "50"}));
    using Righe = std::vector<std::pair<int, std::string>>;
    for (int volta = 1; volta <= 2; ++volta) {
        Esegui({f});
        EXPECT_TRUE(Testi().empty()) << Testi().front();
        EXPECT_EQ(Righi(kA), (Righe{{1, "30.00"}})) << volta;
        EXPECT_EQ(Righi(kB), (Righe{{1, "50.00"}})) << volta;
    }
}

// Two row archives over one archive and layout, told apart only by their record kind: the
// rows of each keep their own kind and numbers however the file interleaves them, and a second
// declarant's rows theirs.
TEST_F(ImportXml, RowArchivesOfOneLayoutKeepTheirOwnKindAndNumbersWhenTheirRowsAlternate) {
    // The shared map with a third archive over the rows' archive and layout, of kind "Q".
    const std::string p = "\xA7";
    auto righe = prova_xml::MappaFronteRighi();
    righe.insert(righe.begin() + 3, "ARCHIVIO:\\prova\\xrighi;0;3;TIPORECORD-Q;CODICEFISCALE;NUMEROELEMENTO;1;;MUL;;");
    for (const std::string& r : {p + "@A3", "$Rigo" + p + "@", "$Rigo$Importo" + p + "XRIMP|@"})
        righe.push_back("Fornitura$Dichiarazione$Altri" + r);
    PreparaMappaXml("xmlalterni", righe);
    SetUpPds();
    auto gruppo = [](const char* nome, std::initializer_list<const char*> importi) {
        std::string x = std::string("<") + nome + ">";
        for (const char* i : importi) x += std::string("<Rigo><Importo>") + i + "</Importo></Rigo>";
        return x + "</" + nome + ">";
    };
    auto dichiarazione = [&](const char* cf, const std::string& gruppi) {
        return "<Dichiarazione identificativo=\"1\"><Frontespizio><CodiceFiscale>" + std::string(cf) +
               "</CodiceFiscale><Cognome>ROSSI</Cognome></Frontespizio>" + gruppi + "</Dichiarazione>";
    };
    Esegui({FileXml("alterni.xml",
                    dichiarazione(kA, gruppo("Righi", {"10"}) + gruppo("Altri", {"20", "21"}) + gruppo("Righi", {"30"})) +
                        dichiarazione(kB, gruppo("Altri", {"40"}) + gruppo("Righi", {"50"})))});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    std::vector<std::tuple<char, std::string, int, std::string>> trovati;
    for (const auto& b : RecordDi("/usr/prova/xrighi")) {
        auto r = pds.Record(1);
        r->setBuffer(b);
        trovati.emplace_back(b[0], importazione::Trim(b.substr(1, 16)), static_cast<int>(r->Field("XRNUM").Intero()),
                             r->Field("XRIMP").Testo());
    }
    std::sort(trovati.begin(), trovati.end());
    const std::vector<std::tuple<char, std::string, int, std::string>> attesi = {
        {'Q', kA, 1, "20.00"}, {'Q', kA, 2, "21.00"}, {'Q', kB, 1, "40.00"},
        {'R', kA, 1, "10.00"}, {'R', kA, 2, "30.00"}, {'R', kB, 1, "50.00"},
    };
    EXPECT_EQ(trovati, attesi);
}

// An element met again in its record: in an archive of one record per key it stays in that one
// record; in an archive of several, a field met again starts the next row, while a row element
// without a field of its own starts none (the row it opens goes on in the one before).
TEST_F(ImportXml, OnlyAFieldMetAgainInARowStartsTheNextRowAndTheFrontispieceStaysOneRecord) {
    // The shared map with a frontispiece field of two values.
    auto righe = prova_xml::MappaFronteRighi();
    const auto cognome = std::find_if(righe.begin(), righe.end(),
                                      [](const std::string& r) { return r.find("$Cognome") != std::string::npos; });
    righe.insert(cognome, "Fornitura$Dichiarazione$Frontespizio$Codici\xA7XFCODA|XFCODB|@");
    PreparaMappaXml("xmlripetuti", righe);
    SetUpPds();
    Esegui({FileXml("ripetuti.xml", "<Dichiarazione identificativo=\"1\"><Frontespizio><CodiceFiscale>" + std::string(kA) +
                                        "</CodiceFiscale><Codici>AB</Codici><Codici>CD</Codici><Cognome>ROSSI</Cognome>"
                                        "</Frontespizio><Righi><Rigo><Importo>10</Importo></Rigo><Rigo><Descrizione>X"
                                        "</Descrizione></Rigo><Rigo><Importo>20</Importo></Rigo></Righi></Dichiarazione>")});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    auto f = Frontespizio(kA);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Field("XFCOGN").Testo(), "ROSSI");
    std::vector<std::tuple<int, std::string, std::string>> righi;
    for (const auto& b : RecordDi("/usr/prova/xrighi")) {
        auto r = pds.Record(1);
        r->setBuffer(b);
        righi.emplace_back(static_cast<int>(r->Field("XRNUM").Intero()), r->Field("XRIMP").Testo(), r->Field("XRDESCR").Testo());
    }
    std::sort(righi.begin(), righi.end());
    const std::vector<std::tuple<int, std::string, std::string>> attesi = {{1, "10.00", "X"}, {2, "20.00", ""}};
    EXPECT_EQ(righi, attesi);
    // Each record written once: the summary counts the frontispiece once and the two rows.
    const auto riepiloghi = importazione::RiepiloghiDichiarazioni();
    ASSERT_EQ(riepiloghi.size(), 1u);
    std::vector<std::pair<std::string, long>> quadri;
    for (const auto& q : riepiloghi[0].quadri) quadri.emplace_back(q.quadro, static_cast<long>(q.record));
    const std::vector<std::pair<std::string, long>> scritti = {{"xfront", 1}, {"xrighi", 2}};
    EXPECT_EQ(quadri, scritti);
}

// A node without a field of its own keys itself by its path and "-": in an archive of several
// records it closes the record being collected when a value was given that very key (here a field
// name ending in "-", after an element named like its path), and only then.
// A row's field met again spelled in other letters is the same field: it starts the next row, in
// every declaration of the file.
TEST_F(ImportXml, AFieldMetAgainInOtherLettersStartsTheNextRowInEveryDeclaration) {
    SetUpPds();
    const std::string righi = "<Righi><Rigo><Importo>10</Importo><IMPORTO>20</IMPORTO><importo>30</importo></Rigo></Righi>";
    std::string corpo;
    for (const char* cf : {kA, kB})
        corpo += "<Dichiarazione identificativo=\"1\"><Frontespizio><CodiceFiscale>" + std::string(cf) +
                 "</CodiceFiscale></Frontespizio>" + righi + "</Dichiarazione>";
    Esegui({FileXml("lettere.xml", corpo)});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    const std::vector<std::pair<int, std::string>> attesi = {{1, "10.00"}, {2, "20.00"}, {3, "30.00"}};
    EXPECT_EQ(Righi(kA), attesi);
    EXPECT_EQ(Righi(kB), attesi);
}

TEST_F(ImportXml, ANodeWithoutAFieldClosesTheRowOnlyWhenAValueTookItsKey) {
    auto righe = prova_xml::MappaFronteRighi();
    righe.push_back("Fornitura$Dichiarazione$Righi$Nota\xA7XRDESCR-|@");
    PreparaMappaXml("xmltrattino", righe);
    SetUpPds();
    struct Caso {
        const char* nome;
        const char* vuoto;  // the element without a field between the two rows
        std::vector<std::tuple<int, std::string, std::string>> attesi;
    };
    const Caso casi[] = {
        {"chiave data", "<Nota-XRDESCR/>", {{1, "10.00", ""}, {2, "0.00", "Y"}}},
        {"chiave non data", "<Nota-XRIMP/>", {{1, "10.00", "Y"}}},
    };
    for (const auto& c : casi) {
        ASSERT_NO_FATAL_FAILURE(ArchiviDaCapo()) << c.nome;
        Esegui({FileXml("trattino.xml", "<Dichiarazione identificativo=\"1\"><Frontespizio><CodiceFiscale>" +
                                            std::string(kA) + "</CodiceFiscale></Frontespizio><Righi><Rigo><Importo>10"
                                            "</Importo></Rigo><Nota>X</Nota>" + c.vuoto +
                                            "<Rigo><Descrizione>Y</Descrizione></Rigo></Righi></Dichiarazione>")});
        std::vector<std::tuple<int, std::string, std::string>> righi;
        for (const auto& b : RecordDi("/usr/prova/xrighi")) {
            auto r = pds.Record(1);
            r->setBuffer(b);
            righi.emplace_back(static_cast<int>(r->Field("XRNUM").Intero()), r->Field("XRIMP").Testo(),
                               r->Field("XRDESCR").Testo());
        }
        std::sort(righi.begin(), righi.end());
        EXPECT_EQ(righi, c.attesi) << c.nome;
    }
}

// In an archive of several records a value under a "Modulo" element starts the next record when
// the record being collected holds its key with "PrimoModulo" in place of "Modulo", for every
// declarant.
TEST_F(ImportXml, AValueUnderAModuloStartsTheNextRowAfterTheFirstModulosValue) {
    auto righe = prova_xml::MappaFronteRighi();
    for (const char* r : {"Fornitura$Dichiarazione$Moduli\xA7@A2", "Fornitura$Dichiarazione$Moduli$PrimoModulo\xA7@",
                          "Fornitura$Dichiarazione$Moduli$PrimoModulo$Importo\xA7XRIMP|@",
                          "Fornitura$Dichiarazione$Moduli$Modulo\xA7@",
                          "Fornitura$Dichiarazione$Moduli$Modulo$Importo\xA7XRIMP|@"})
        righe.push_back(r);
    PreparaMappaXml("xmlmoduli", righe);
    SetUpPds();
    auto dichiarazione = [](const std::string& cf, const std::string& primo, const std::string& altro) {
        return "<Dichiarazione identificativo=\"1\"><Frontespizio><CodiceFiscale>" + cf +
               "</CodiceFiscale></Frontespizio><Moduli><PrimoModulo><Importo>" + primo +
               "</Importo></PrimoModulo><Modulo><Importo>" + altro + "</Importo></Modulo></Moduli></Dichiarazione>";
    };
    Esegui({FileXml("moduli.xml", dichiarazione(kA, "1", "2") + dichiarazione(kB, "3", "4"))});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    EXPECT_EQ(Righi(kA), (std::vector<std::pair<int, std::string>>{{1, "1.00"}, {2, "2.00"}}));
    EXPECT_EQ(Righi(kB), (std::vector<std::pair<int, std::string>>{{1, "3.00"}, {2, "4.00"}}));
}

TEST_F(ImportXml, ADeclarantMetAgainInTheRunIsNeverMergedAndItsLineNamesBothPlaces) {
    SetUpPds();
    const std::string ripetuta = std::string("; ") + importazione::kDichiarazioneRipetuta;
    struct Caso {
        const char* nome;
        std::vector<std::string> file;  // the files chosen, in order
        std::vector<std::string> righe;
        const char* esito;  // the report's count of the declarations
    };
    const std::string primo = FileXml("primo.xml", Dichiarazione(kA, "ROSSI") + Dichiarazione(kB, "VERDI"));
    const std::string ripetuto = FileXml("ripetuto.xml", Dichiarazione(kA, "ROSSI") + Dichiarazione(kB, "VERDI") +
                                                             Dichiarazione(kA, "ROSSINI", {"9"}));
    const std::string secondo = FileXml("secondo.xml", Dichiarazione(kA, "ROSSINI", {"9"}));
    const fs::path collegato = radice / "tele" / "collegato.xml";
    fs::remove(collegato);
    fs::create_hard_link(primo, collegato);
    const Caso casi[] = {
        {"nello stesso file",
         {ripetuto},
         {"File: " + ripetuto + "; Dichiarazione: " + kA + "; dichiarazione n. 3 del file, letta prima in File: " +
          ripetuto + " (dichiarazione n. 1 del file)" + ripetuta},
         "2 su 3"},
        {"in un altro file",
         {primo, secondo},
         {"File: " + secondo + "; Dichiarazione: " + kA + "; dichiarazione n. 1 del file, letta prima in File: " + primo +
          " (dichiarazione n. 1 del file)" + ripetuta},
         "2 su 3"},
        {"lo stesso file scelto due volte", {primo, primo}, {"File: " + primo + "; " + importazione::kFileGiaScelto}, "2 su 2"},
        {"lo stesso file sotto un altro nome",
         {primo, collegato.string()},
         {"File: " + collegato.string() + "; " + importazione::kFileGiaScelto},
         "2 su 2"},
    };
    for (const auto& c : casi) {
        ASSERT_NO_FATAL_FAILURE(ArchiviDaCapo()) << c.nome;
        Esegui(c.file);
        std::vector<std::string> righe;
        for (const auto& r : importazione::RigheRapporto()) righe.push_back(r.Testo());
        EXPECT_EQ(righe, c.righe) << c.nome;
        // The first declaration stands as the file gave it; nothing of the second reached it.
        ASSERT_NE(Frontespizio(kA), nullptr) << c.nome;
        EXPECT_EQ(Frontespizio(kA)->Field("XFCOGN").Testo(), "ROSSI") << c.nome;
        EXPECT_TRUE(Righi(kA).empty()) << c.nome;
        EXPECT_EQ(Frontespizio(kB)->Field("XFCOGN").Testo(), "VERDI") << c.nome;
        // The report says which declaration was not imported.
        const std::string testo = importazione::TestoRapporto();
        EXPECT_NE(testo.find(std::string("Dichiarazioni importate: ") + c.esito), std::string::npos)
            << c.nome << "\n" << testo;
    }
}

// The telematic-file object with a step taken before each declarant is added, and the company
// code the register of subjects gave each one.
class TelematicoConPasso : public TelematicoProva {
public:
    std::function<void(const std::string&)> prima;
    std::vector<std::pair<std::string, long long>> ditte;
    DichiarazioneTelematica& AggiungiDichiarazione(std::string_view cf) override {
        if (prima) prima(std::string(cf));
        DichiarazioneTelematica& d = TelematicoProva::AggiungiDichiarazione(cf);
        ditte.emplace_back(std::string(cf), d.RecordAnagrafico().Field("AUCODNO").Intero());
        return d;
    }
};

TEST_F(ImportXml, TheRegisterOfSubjectsLaidOrChangedByAnotherProcessDuringTheRunNamesTheDeclarantsAfter) {
    // The register is the office's, shared by every workstation: the run finds in it, for each
    // declarant as it is met, what it holds then. Laid by another process after the first
    // declarant, then given one more subject, it names the second and the third.
    SetUpPds();
    constexpr const char* kC = "BNCCRL70C03L219X";
    ASSERT_FALSE(fs::exists(radice / "base" / "unica.db"));
    auto t = std::make_shared<TelematicoConPasso>();
    t->mappe = telematico->mappe;
    bool xml = true;
    t->FormatoXml(xml);
    const std::map<std::string, int> registrati = {{kB, 42}, {kC, 43}};
    t->prima = [&](const std::string& cf) {
        const auto r = registrati.find(cf);
        if (r == registrati.end()) return;
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) ::_exit(telematico_prova::RegistraInUnica(r->first, r->second) ? 0 : 1);
        int stato = -1;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << cf;
    };
    ModContr::Stato().FileTelematico = t;
    Esegui({FileXml("ditte.xml", Dichiarazione(kA, "ROSSI") + Dichiarazione(kB, "VERDI") + Dichiarazione(kC, "BIANCHI"))});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    EXPECT_EQ(t->ditte, (std::vector<std::pair<std::string, long long>>{{kA, 0}, {kB, 42}, {kC, 43}}));
    EXPECT_NE(Frontespizio(kC), nullptr);
}

TEST_F(ImportXml, AnArchiveThatDoesNotOpenIsReportedAndItsDeclarationDropped) {
    SetUpPds();
    const std::string f =
        FileXml("dich.xml", Dichiarazione(kA, "ROSSI", {"1"}) + Dichiarazione(kB, "VERDI", {"2"}));
    // Let the map load, then take the rows archive away.
    ASSERT_TRUE(importazione::InizializzaStrutture());
    importazione::ScansioneFileXml({"", f});
    const std::string righi = ModContr::Stato().ArchiviXml->Archivio("A2")->Archivio(0);
    isam::Elimina(pds.Descrizione().Archivio(1)->nome.c_str());
    auto& r = importazione::Importazione();
    r.FileScelti = {"", f};
    importazione::ElaboraCampiXml();
    ASSERT_FALSE(messaggi->Mostrati().empty());
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "FrmProgress::ScriviArchivioXml");
    EXPECT_NE(messaggi->Mostrati()[0].testo.find("Archivio: " + righi), std::string::npos) << messaggi->Mostrati()[0].testo;
    // Neither declaration kept its frontispiece: each lost its rows.
    EXPECT_EQ(Frontespizio(kA), nullptr);
    EXPECT_EQ(Frontespizio(kB), nullptr);
}

TEST_F(ImportXml, MalformedOrUnsafeFilesAreRefusedAndTheOthersImported) {
    SetUpPds();
    // A file outside the data root that an external entity would name.
    const auto segreto = cartella / "segreto.txt";
    std::ofstream(segreto) << "SEGRETISSIMO";
    const std::string buono = FileXml("buono.xml", Dichiarazione(kB, "VERDI"));
    const std::string dich = Dichiarazione(kA, "ROSSI", {"1"});
    const std::string grande(importazione::ValoreMassimoXml + 1, 'X');
    std::string profondo;
    for (int i = 0; i < 70; ++i) profondo += "<a>";
    for (int i = 0; i < 70; ++i) profondo += "</a>";
    // Bytes that are no XML, a NUL among them: all of them, and no byte beyond.
    static constexpr char kSpazzatura[] = "\x01\xff\xfe<<>>&&\0garbage";
    const std::vector<std::pair<std::string, std::string>> casi = {
        {"troncato", "<?xml version=\"1.0\"?><Fornitura>" + dich.substr(0, dich.size() / 2)},
        {"spazzatura", std::string(kSpazzatura, sizeof kSpazzatura - 1)},
        {"grande", "<Fornitura>" + Dichiarazione(kA, grande) + "</Fornitura>"},
        {"attributo", "<Fornitura><Dichiarazione identificativo=\"" + grande + "\"/></Fornitura>"},
        {"profondo", "<Fornitura>" + profondo + "</Fornitura>"},
        {"esterna", "<?xml version=\"1.0\"?><!DOCTYPE Fornitura [<!ENTITY s SYSTEM \"file://" + segreto.string() +
                        "\">]><Fornitura>" + Dichiarazione(kA, "&s;") + "</Fornitura>"},
        {"risate", "<?xml version=\"1.0\"?><!DOCTYPE F [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">"
                   "<!ENTITY c \"&b;&b;&b;&b;&b;&b;\">]><Fornitura>" +
                       Dichiarazione(kA, "&c;") + "</Fornitura>"},
        {"nondichiarata", "<Fornitura>" + Dichiarazione(kA, "&ignota;") + "</Fornitura>"},
    };
    for (const auto& [nome, contenuto] : casi) {
        const auto p = radice / "tele" / (nome + ".xml");
        std::ofstream(p, std::ios::binary) << contenuto;
        EXPECT_EQ(importazione::CaricaDocumentoXml(p), nullptr) << nome;
        const auto prima = Fotografia();
        messaggi->Pulisci();
        Esegui({p.string()});
        EXPECT_EQ(Fotografia(), prima) << nome;
        EXPECT_EQ(Testi(), std::vector<std::string>{"Il file selezionato è corrotto\n" + p.string()}) << nome;
        for (const auto& r : RecordDi("/usr/prova/xfront")) EXPECT_EQ(r.find("SEGRET"), std::string::npos) << nome;
    }
    // Beside a good file: the good one is imported.
    messaggi->Pulisci();
    Esegui({(radice / "tele" / "esterna.xml").string(), buono});
    EXPECT_EQ(Testi().size(), 1u);
    ASSERT_NE(Frontespizio(kB), nullptr);
    EXPECT_EQ(Frontespizio(kA), nullptr);
}

TEST_F(ImportXml, AHealthCardDeclarationWhoseCodesNameNoFrontispieceIsReportedAndSkipped) {
    SetUpPds();
    auto tessera = std::make_shared<TelematicoTessera>();
    tessera->mappe = telematico->mappe;
    bool xml = true;
    tessera->FormatoXml(xml);
    ModContr::Stato().FileTelematico = tessera;
    const std::string f = FileXml(
        "tss.xml", "<precompilata><codiceSSA>12345</codiceSSA><Frontespizio><Cognome>ROSSI</Cognome>"
                   "</Frontespizio></precompilata>");
    const auto prima = Fotografia();
    ASSERT_TRUE(importazione::InizializzaStrutture());
    importazione::ScansioneFileXml({"", f});
    importazione::ElaboraCampiXml();
    ASSERT_EQ(messaggi->Mostrati().size(), 1u) << Testi().front();
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "FrmProgress::ElaboraCampiXml");
    EXPECT_NE(Testi()[0].find("Nessun frontespizio corrisponde"), std::string::npos) << Testi()[0];
    // No declaration under an empty tax code, nothing written.
    EXPECT_EQ(tessera->NumeroDichiarazioni(), 0);
    EXPECT_EQ(Fotografia(), prima);
}

TEST_F(ImportXml, UnmappedElementsAreNamedOnlyInDebugMode) {
    SetUpPds();
    const std::string f = FileXml("dich.xml", Dichiarazione(kA, "ROSSI", {}, "<Ignoto>1</Ignoto>"));
    ASSERT_TRUE(importazione::InizializzaStrutture());
    for (const char* debug : {"0", "1"}) {
        ASSERT_EQ(setenv("KELDEBUG", debug, 1), 0);
        messaggi->Pulisci();
        importazione::Importazione().Xml = true;
        ModContr::Stato().AlberoDatiXml = std::make_shared<cGestCollectionsXml>();
        importazione::ScansioneFileXml({"", f});
        if (debug[0] == '1')
            EXPECT_EQ(Testi(), std::vector<std::string>{"Il campo Ignoto non è inserito nel file .lst"});
        else
            EXPECT_TRUE(Testi().empty());
    }
    unsetenv("KELDEBUG");
}

TEST_F(ImportXml, TheRunReadingAsTheFileComesWritesWhatTheWholeTreeWouldAndKeepsNoTree) {
    SetUpPds();
    // Elements around the declarations, mapped and not, a declarant met again, repeated rows,
    // alternatives, joined values, an empty element, a text beside child elements.
    const std::string corpo =
        "<Intestazione><Nota>testa</Nota></Intestazione>" +
        Dichiarazione(kA, "ROSSI", {"1", "2,5"}, "<Alt>PRIMO</Alt><Alt>SECON</Alt><Codice>ABCDE</Codice><Barrata/>") +
        "<Separatore>x<Vuoto/>y</Separatore>" + Dichiarazione(kB, "VERDI", {}, "<Data>31122022</Data>") +
        Dichiarazione(kA, "ROSSINI", {"9"}, "<Alt>TERZO</Alt>") +
        "<precompilata><Frontespizio><Cognome>SENZA</Cognome></Frontespizio></precompilata>";
    const std::string f = FileXml("dich.xml", corpo);
    auto vuote = [&] {
        for (int n : {0, 1, 2}) ASSERT_EQ(isam::Elimina(pds.Descrizione().Archivio(n)->nome.c_str()), 0);
        for (int n : {0, 1, 2}) CreaArchivio("IMPXML", n);
    };
    // As the run reads it.
    Esegui({f});
    const auto testiFlusso = Testi();
    const auto flusso = Fotografia();
    EXPECT_FALSE(flusso[0].empty());
    EXPECT_TRUE(!ModContr::Stato().AlberoDatiXml || ModContr::Stato().AlberoDatiXml->Count() == 0);
    // The same file loaded whole, then written.
    vuote();
    messaggi->Pulisci();
    bool nuova = true;
    telematico->NuovaImportazione(nuova);
    importazione::ApriRapporto();
    ASSERT_TRUE(importazione::InizializzaStrutture());
    importazione::ScansioneFileXml({"", f});
    importazione::ElaboraCampiXml();
    EXPECT_EQ(Fotografia(), flusso);
    EXPECT_EQ(Testi(), testiFlusso);
    importazione::ChiudiRapporto();
}

// What one declaration's walk leaves to the next (the working archives and their entries, the
// records written, the nodes of the elements) is taken up as new: the declarations of one run
// are stored as each would be by a run of its own.
TEST_F(ImportXml, TheDeclarationsOfOneRunAreStoredAsEachInARunOfItsOwn) {
    SetUpPds();
    const std::string kC = "BNCLRA85C03L219X";
    const std::vector<std::string> dichiarazioni = {
        Dichiarazione(kA, "ROSSI", {"1", "2,5", "3"}, "<Alt>PRIMO</Alt><Alt>SECON</Alt><Codice>ABCDE</Codice><Barrata/>"),
        Dichiarazione(kB, "VERDI", {}, "<Data>31122022</Data><Importo>12</Importo>"),
        Dichiarazione(kC, "BIANCHI", {"9"}, "<Vuoto/><Alt>TERZO</Alt><Nota>n</Nota>"),
    };
    std::string tutte;
    for (const auto& d : dichiarazioni) tutte += d;
    Esegui({FileXml("tutte.xml", tutte)});
    const auto insieme = Fotografia();
    ASSERT_EQ(insieme[0].size(), 3u);
    ASSERT_EQ(insieme[1].size(), 4u);
    for (int n : {0, 1, 2}) ASSERT_EQ(isam::Elimina(pds.Descrizione().Archivio(n)->nome.c_str()), 0);
    for (int n : {0, 1, 2}) CreaArchivio("IMPXML", n);
    for (size_t i = 0; i < dichiarazioni.size(); ++i)
        Esegui({FileXml("sola" + std::to_string(i) + ".xml", dichiarazioni[i])});
    EXPECT_EQ(Fotografia(), insieme);
}

// ---- refused values and declarations -------------------------------------------------------------

TEST_F(ImportXml, ARefusedValueIsAReportLineAndTheRestOfTheFileIsImported) {
    constexpr const char* kC = "BNCLRA80A01H501X";
    struct Caso {
        const char* nome;
        std::string altro;     // the frontispiece elements of the middle declaration
        std::string campo;     // the field left empty
        std::string riga;      // the report line
    };
    const std::string rossi = "File: " + (radice / "tele" / "dich.xml").string() + "; Dichiarazione: " + kB + "; Campo: ";
    const Caso casi[] = {
        {"giorno inesistente", "<Data>31022022</Data>", "XFDATA", rossi + "XFDATA; Valore: \"31022022\"; Data non valida"},
        {"data di zeri", "<Data>00000000</Data>", "XFDATA", rossi + "XFDATA; Valore: \"00000000\"; Data non valida"},
        {"data con trattini", "<DataTrattini>2022-02-30</DataTrattini>", "XFDATA2",
         rossi + "XFDATA2; Valore: \"2022-02-30\"; Data non valida"},
        {"tabulazione", "<Codice>A&#9;C</Codice>", "XFCODA",
         rossi + "XFCODA; Valore: \"A\\x09C\"; Caratteri di controllo non ammessi in un testo"},
    };
    for (const auto& c : casi) {
        ASSERT_NO_FATAL_FAILURE(ArchiviDaCapo()) << c.nome;
        Esegui({FileXml("dich.xml", Dichiarazione(kA, "ROSSI", {"1"}) +
                                        Dichiarazione(kB, "VERDI", {"2"}, "<Importo>5</Importo>" + c.altro) +
                                        Dichiarazione(kC, "BIANCHI", {"3"}))});
        const auto& righe = importazione::RigheRapporto();
        ASSERT_EQ(righe.size(), 1u) << c.nome;
        EXPECT_EQ(righe[0].Testo(), c.riga) << c.nome;
        ASSERT_EQ(Testi().size(), 1u) << c.nome;
        EXPECT_EQ(messaggi->Mostrati()[0].titolo, "FrmProgress::ScriviArchivioXml") << c.nome;
        // The field is left out; the declaration's other values and the other declarations are there.
        auto b = Frontespizio(kB);
        ASSERT_NE(b, nullptr) << c.nome;
        EXPECT_TRUE(b->Field(c.campo).IsEmpty()) << c.nome;
        EXPECT_EQ(b->Field("XFCOGN").Testo(), "VERDI") << c.nome;
        EXPECT_EQ(b->Field("XFIMP").Testo(), "5.00") << c.nome;
        EXPECT_EQ(Righi(kB), (std::vector<std::pair<int, std::string>>{{1, "2.00"}})) << c.nome;
        ASSERT_NE(Frontespizio(kA), nullptr) << c.nome;
        ASSERT_NE(Frontespizio(kC), nullptr) << c.nome;
        EXPECT_EQ(Righi(kC), (std::vector<std::pair<int, std::string>>{{1, "3.00"}})) << c.nome;
    }
}

TEST_F(ImportXml, AValueStoredOtherwiseOrLeftOutIsALineNamingItsFileDeclarationFieldAndValue) {
    constexpr const char* kC = "BNCLRA80A01H501X";
    const std::string lungo = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD";  // 30 characters into 20
    struct Caso {
        const char* nome;
        std::string cognome;  // the surname of the middle declaration
        std::string altro;    // its further frontispiece elements
        std::string campo;
        std::string attesa;   // what the field holds ("" for empty)
        std::string riga;     // the report line after "File: ...; Dichiarazione: ...; "
    };
    const Caso casi[] = {
        {"testo più lungo del campo", lungo, "", "XFCOGN", lungo.substr(0, 20),
         "Campo: XFCOGN; Valore: \"" + lungo + "\"; memorizzato \"" + lungo.substr(0, 20) +
             "\" (20 caratteri); Testo più lungo del campo: memorizzato troncato"},
        {"importo troppo grande", "VERDI", "<Importo>12345678901234567890</Importo>", "XFIMP", "",
         "Campo: XFIMP; Valore: \"12345678901234567890\"; Numero troppo grande per il campo: il campo è lasciato "
         "vuoto"},
        {"lettere non latine", "\xCE\x91\xCE\x92\xCE\x93 VERDI", "", "XFCOGN", "??? VERDI",
         "Campo: XFCOGN; Valore: \"\xCE\x91\xCE\x92\xCE\x93 VERDI\"; Lettere che l'archivio non può contenere: "
         "memorizzate come \"?\""},
    };
    for (const auto& c : casi) {
        ASSERT_NO_FATAL_FAILURE(ArchiviDaCapo()) << c.nome;
        const std::string file = FileXml("dich.xml", Dichiarazione(kA, "ROSSI", {"1"}) +
                                                         Dichiarazione(kB, c.cognome, {"2"}, c.altro) +
                                                         Dichiarazione(kC, "BIANCHI", {"3"}));
        Esegui({file});
        std::vector<std::string> righe;
        for (const auto& r : importazione::RigheRapporto()) righe.push_back(r.Testo());
        EXPECT_EQ(righe, std::vector<std::string>{"File: " + file + "; Dichiarazione: " + kB + "; " + c.riga}) << c.nome;
        auto b = Frontespizio(kB);
        ASSERT_NE(b, nullptr) << c.nome;
        if (c.attesa.empty())
            EXPECT_TRUE(b->Field(c.campo).IsEmpty()) << c.nome;
        else
            EXPECT_EQ(b->Field(c.campo).Testo(), c.attesa) << c.nome;
        EXPECT_EQ(Righi(kB), (std::vector<std::pair<int, std::string>>{{1, "2.00"}})) << c.nome;
        ASSERT_NE(Frontespizio(kC), nullptr) << c.nome;
    }
}

// A key part whose fixed value its field holds only cut is said for every record it is laid in,
// the first of the declaration and the ones after it alike.
TEST_F(ImportXml, AKeyValueItsFieldHoldsOnlyCutIsSaidForEveryRecordItIsLaidIn) {
    // The map of the many-declarations tests, its rows' record kind "RX" into a field of one.
    auto righe = prova_xml::MappaFronteRighi();
    for (auto& r : righe)
        if (r.find("TIPORECORD-R;") != std::string::npos) r.replace(r.find("TIPORECORD-R;"), 13, "TIPORECORD-RX;");
    PreparaMappaXml("xmltroncata", righe);
    Esegui({FileXml("tronca.xml", Dichiarazione(kA, "ROSSI", {"1", "2", "3"}) + Dichiarazione(kB, "VERDI", {"4", "5"}))});
    std::vector<std::string> tronchi;
    for (const auto& r : importazione::RigheRapporto())
        if (r.motivo == importazione::kTestoTroncato) tronchi.push_back(r.dichiarazione + " " + r.campo + " " + r.valore);
    const std::string a = std::string(kA) + " XRTR RX", b = std::string(kB) + " XRTR RX";
    EXPECT_EQ(tronchi, (std::vector<std::string>{a, a, a, b, b}));
}

TEST_F(ImportXml, ATaxCodeInLowerCaseIsTheSameDeclarantInCapitalsWithALine) {
    SetUpPds();
    std::string minuscolo = kA;
    for (char& ch : minuscolo) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::string file = FileXml("dich.xml", Dichiarazione(minuscolo, "ROSSI", {"1"}) + Dichiarazione(kA, "ROSSINI"));
    Esegui({file});
    std::vector<std::string> righe;
    for (const auto& r : importazione::RigheRapporto()) righe.push_back(r.Testo());
    // Imported under the code in capitals; the same code met again is the same declarant.
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0], "File: " + file + "; Dichiarazione: " + kA + "; Campo: CodiceFiscale; Valore: \"" + minuscolo +
                            "\"; Codice fiscale in lettere minuscole: importato in maiuscolo");
    EXPECT_NE(righe[1].find(importazione::kDichiarazioneRipetuta), std::string::npos) << righe[1];
    ASSERT_NE(Frontespizio(kA), nullptr);
    EXPECT_EQ(Frontespizio(kA)->Field("XFCOGN").Testo(), "ROSSI");
    EXPECT_EQ(Frontespizio(minuscolo), nullptr);
    EXPECT_EQ(Righi(kA), (std::vector<std::pair<int, std::string>>{{1, "1.00"}}));
}

TEST_F(ImportXml, ADeclarationWithoutAUsableTaxCodeIsLeftOutWholeWithAReportLine) {
    struct Caso {
        const char* nome;
        std::string cf;
        std::string riga;
    };
    const Caso casi[] = {
        {"mancante", "", "Dichiarazione: identificativo 1; Campo: CodiceFiscale; Valore: \"\"; Codice fiscale mancante: "
                         "la dichiarazione non è stata importata"},
        // Cut to 16 characters it would be the first declarant's code.
        {"lungo", std::string(kA) + "XXXXX",
         "Dichiarazione: identificativo 1; Campo: CodiceFiscale; Valore: \"" + std::string(kA) +
             "XXXXX\"; Codice fiscale più lungo di 16 caratteri: la dichiarazione non è stata importata"},
        {"controllo", "RSSMRA80\tA01H50", "Dichiarazione: identificativo 1; Campo: CodiceFiscale; Valore: "
                                          "\"RSSMRA80\\x09A01H50\"; Caratteri di controllo nel codice fiscale: la "
                                          "dichiarazione non è stata importata"},
        // Neither a person's code nor another subject's: a declarant no office has.
        {"15 caratteri", std::string(kA).substr(0, 15),
         "Dichiarazione: " + std::string(kA).substr(0, 15) + "; Campo: CodiceFiscale; Valore: \"" +
             std::string(kA).substr(0, 15) + "\"; Codice fiscale di 15 caratteri (16 per una persona, 11 per un soggetto diverso): la dichiarazione non "
             "è stata importata"},
    };
    for (const auto& c : casi) {
        ASSERT_NO_FATAL_FAILURE(ArchiviDaCapo()) << c.nome;
        Esegui({FileXml("dich.xml", Dichiarazione(kA, "ROSSI", {"1"}) + Dichiarazione(c.cf, "INTRUSO", {"7", "8"}) +
                                        Dichiarazione(kB, "VERDI", {"2"}))});
        const auto& righe = importazione::RigheRapporto();
        ASSERT_EQ(righe.size(), 1u) << c.nome;
        EXPECT_EQ(righe[0].Testo(), "File: " + (radice / "tele" / "dich.xml").string() + "; " + c.riga) << c.nome;
        EXPECT_TRUE(righe[0].interaDichiarazione) << c.nome;
        EXPECT_EQ(Testi().size(), 1u) << c.nome;
        // Nothing of it anywhere: not under a blank code, not over the declarant it would merge into.
        EXPECT_EQ(Frontespizio(""), nullptr) << c.nome;
        EXPECT_EQ(Frontespizio(kA)->Field("XFCOGN").Testo(), "ROSSI") << c.nome;
        EXPECT_EQ(Righi(kA), (std::vector<std::pair<int, std::string>>{{1, "1.00"}})) << c.nome;
        EXPECT_EQ(Righi(""), (std::vector<std::pair<int, std::string>>{})) << c.nome;
        EXPECT_EQ(Frontespizio(kB)->Field("XFCOGN").Testo(), "VERDI") << c.nome;
        EXPECT_EQ(RecordDi("/usr/prova/xrighi").size(), 2u) << c.nome;
        EXPECT_NE(importazione::TestoRapporto().find("Dichiarazioni importate: 2 su 3"), std::string::npos) << c.nome;
    }
}

TEST_F(ImportXml, MoreRowsThanTheElementNumberHoldsRefuseTheDeclarationWholeOnceAndTheOthersAreImported) {
    SetUpPds();
    // The rows' number is a 2-byte integer: 32767 rows at most.
    const std::vector<std::string> righi(32768, "1");
    Esegui({FileXml("dich.xml", Dichiarazione(kA, "ROSSI", righi) + Dichiarazione(kB, "VERDI", {"2"}))});
    ASSERT_EQ(Testi().size(), 1u);
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "FrmProgress::ElaboraCampiXml");
    ASSERT_EQ(importazione::RigheRapporto().size(), 1u);
    EXPECT_TRUE(importazione::RigheRapporto()[0].interaDichiarazione);
    EXPECT_EQ(importazione::RigheRapporto()[0].Testo(),
              "File: " + (radice / "tele" / "dich.xml").string() + "; Dichiarazione: " + kA +
                  "; Campo: XRNUM; Valore: \"32768\"; Il numero di elemento 32768 non entra nel campo XRNUM: la "
                  "dichiarazione ha più elementi di quanti l'archivio ne numeri e non è stata importata");
    EXPECT_EQ(Frontespizio(kA), nullptr);
    EXPECT_TRUE(Righi(kA).empty());
    ASSERT_NE(Frontespizio(kB), nullptr);
    EXPECT_EQ(Righi(kB), (std::vector<std::pair<int, std::string>>{{1, "2.00"}}));
}

TEST_F(ImportXml, AFileWithoutDeclarationsIsSaidAndTheOtherFilesImported) {
    SetUpPds();
    const std::string vuoto = FileXml("vuoto.xml", "<Intestazione><Nota>nulla</Nota></Intestazione>");
    Esegui({vuoto, FileXml("dich.xml", Dichiarazione(kA, "ROSSI"))});
    const auto& righe = importazione::RigheRapporto();
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].Testo(), "File: " + vuoto + "; Il file non contiene alcuna dichiarazione");
    ASSERT_EQ(Testi().size(), 1u);
    EXPECT_NE(Frontespizio(kA), nullptr);
}

TEST(DocumentoXml, PredefinedEntitiesAndCharacterReferencesAreRead) {
    const auto p = fs::temp_directory_path() / "docxml_prova.xml";
    std::ofstream(p, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a x=\"&quot;1&quot;\"><b>&lt;&amp;&gt;&#233;&#xE8;</b>"
                                          "<p:c xmlns:p=\"urn:x\">t</p:c><!-- nota --></a>";
    auto d = importazione::CaricaDocumentoXml(p);
    ASSERT_NE(d, nullptr);
    const auto* a = d->Radice();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Attributo("x"), "\"1\"");
    ASSERT_EQ(a->figli.size(), 2u);
    EXPECT_EQ(a->figli[0]->Testo(), "<&>\xE9\xE8");
    EXPECT_EQ(a->figli[1]->nome, "c");
    fs::remove(p);
}

// The counts the import takes before reading a file are those of the events the reading gives,
// and a file is refused by both or by neither; the events the count keeps are those of the reading.
TEST(DocumentoXml, TheCountsAndTheKeptEventsAreThoseOfTheReading) {
    struct Contati : importazione::AscoltatoreXml {
        importazione::ConteggioXml c;
        std::string traccia;
        void Apertura(std::string nome, importazione::AttributiXml attributi) override {
            ++c.nodi;
            ++c.elementi;
            if (importazione::ElementoDichiarazioneXml(nome, attributi)) ++c.dichiarazioni;
            traccia += "<" + nome;
            for (const auto& [n, v] : attributi) traccia += " " + n + "=" + v;
            traccia += ">";
        }
        void Testo(std::string t) override {
            ++c.nodi;
            traccia += "[" + t + "]";
        }
        void Chiusura() override { traccia += "</>"; }
    };
    const std::string lungo(importazione::ValoreMassimoXml, 'x');
    const std::vector<std::string> casi = {
        "<a><precompilata>1</precompilata><d identificativo=\"\"/><d p:identificativo=\"1\" xmlns:p=\"u\"/></a>",
        "<a> \t\r\n<b>  </b><b> x </b>t<!-- c -->u<?pi x?>v</a>  ",
        "<a><b>&#xA0;</b><b>&#x9;&#xA;</b><b><![CDATA[ ]]></b><b><![CDATA[y]]></b><b>\xC3\xA8</b></a>",
        "<a><precompilat\xC3\xA8/><d identificativ\xC3\xA8=\"1\"/><d Identificativo=\"1\"/><PRECOMPILATA/></a>",
        "<a><b>" + lungo + "</b><c v=\"" + lungo + "\"/></a>",
        "<a><b>" + lungo.substr(1) + "<!-- c -->xy</b></a>",
        "<a><b>" + lungo + "</b>x</a>",
        // More events than a block keeps.
        [] {
            std::string s = "<a>";
            for (int i = 0; i < 1500; ++i) s += "<b n=\"" + std::to_string(i) + "\">" + std::to_string(i) + "</b>";
            return s + "</a>";
        }(),
        "  <a/>  ",
        "",
        "<a><b></a>",
        "<a>&x;</a>",
        "<!DOCTYPE a><a/>",
    };
    const auto p = fs::temp_directory_path() / "docxml_conta.xml";
    for (const auto& testo : casi) {
        std::ofstream(p, std::ios::binary | std::ios::trunc) << testo;
        Contati e;
        const bool letto = importazione::LeggiXml(p, e);
        const auto c = importazione::ContaXml(p);
        ASSERT_EQ(c.has_value(), letto) << testo.substr(0, 80);
        importazione::EventiXml rifiutati;
        ASSERT_EQ(importazione::ContaXml(p, &rifiutati).has_value(), letto) << testo.substr(0, 80);
        if (!c) {
            EXPECT_FALSE(rifiutati.Completi());
            continue;
        }
        EXPECT_EQ(c->nodi, e.c.nodi) << testo.substr(0, 80);
        EXPECT_EQ(c->elementi, e.c.elementi) << testo.substr(0, 80);
        EXPECT_EQ(c->dichiarazioni, e.c.dichiarazioni) << testo.substr(0, 80);
        importazione::EventiXml tenuti;
        const auto conTenuti = importazione::ContaXml(p, &tenuti);
        ASSERT_TRUE(conTenuti.has_value());
        EXPECT_EQ(conTenuti->nodi, e.c.nodi);
        EXPECT_EQ(conTenuti->elementi, e.c.elementi);
        EXPECT_EQ(conTenuti->dichiarazioni, e.c.dichiarazioni);
        ASSERT_TRUE(tenuti.Completi()) << testo.substr(0, 80);
        Contati ripetuti;
        tenuti.Ripeti(ripetuti);
        EXPECT_EQ(ripetuti.traccia, e.traccia) << testo.substr(0, 80);
    }
    fs::remove(p);
}

}  // namespace

namespace {

// What a reading gives, written out: an element with its attributes, a text, a closing.
struct TracciaXml : importazione::AscoltatoreXml {
    std::string t;
    void Apertura(std::string nome, importazione::AttributiXml attributi) override {
        t += "<" + nome;
        for (const auto& [n, v] : attributi) t += " " + n + "=[" + v + "]";
        t += ">";
    }
    void Testo(std::string testo) override { t += "{" + testo + "}"; }
    void Chiusura() override { t += "</>"; }
};

TEST(DocumentoXml, EveryDocumentReadsAsTheStreamReaderReadsIt) {
    const std::string lungo(importazione::ValoreMassimoXml, 'x');
    auto annidati = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "<e>";
        for (int i = 0; i < n; ++i) s += "</e>";
        return s;
    };
    // Plain documents.
    const std::vector<std::string> semplici = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a x=\"1\" y='2'><b>t</b><c/><d z = \"3\" /></a>\n",
        "<?xml version='1.0' encoding='utf-8' standalone='yes'?><a/>",
        "<?xml version=\"1.0\"?>\r\n<a>&lt;&gt;&amp;&apos;&quot;&#65;&#x42;&#x7e;&#0067;&#x0044;</a>",
        "<a v=\"x\r\ny\tz\nw\rq\" w='&lt;&amp;&#32;'>l1\r\nl2\rl3\nl4\tl5</a>",
        "<a> <b> x </b> \r\n <c>\t</c>t<b/>u</a>  \r\n",
        "<Fornitura><Dichiarazione identificativo=\"1\"><Frontespizio><CodiceFiscale>RSSMRA80A01H501U"
        "</CodiceFiscale></Frontespizio><Righi><Rigo><Importo>1,5</Importo></Rigo></Righi></Dichiarazione></Fornitura>",
        "<a_b.c-d><_x/></a_b.c-d>",
        "<a>" + lungo + "</a>",
        "<a v=\"" + lungo + "\"/>",
        annidati(importazione::ProfonditaMassimaXml),
        "<a>\r</a>", "<a b=\"\r\n\"/>", "<a></a >", "<a></a\r\n>", "<a><ab></ab><a.b/></a>",
    };
    // What the plain reading leaves to the stream reader, read or refused.
    const std::vector<std::string> lasciati = {
        "<a>" + lungo + "x</a>",
        "<a v=\"" + lungo + "x\"/>",
        annidati(importazione::ProfonditaMassimaXml + 1),
        "<a><b></a>", "<a></a><b/>", "<a>x</a>y", "x<a/>", "<a b=\"1\" b=\"2\"/>", "<a b=\"<\"/>", "<a>]]></a>",
        "<a>&x;</a>", "<a>&amp</a>", "<a>&#1;</a>", "<a>&#13;&#10;&#9;</a>", "<a b='&#10;&#9;'/>", "<a>&#xE8;&#233;</a>",
        "<a b=\"1\"c=\"2\"/>", "<a b=1/>", "<1a/>", "<a></ a>", "</a>", "<a>", "", "  ",
        "<ab></a>", "<a></ab>", "<a></a1>", "<a></a.>", "<a.b></a>", "<a></>", "<a></a", "<a><b></b></b></a>",
        "<?xml version=\"1.1\"?><a/>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE8</a>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>e</a>", " <?xml version=\"1.0\"?><a/>",
        "<?xml version=\"1.0\"encoding=\"UTF-8\"?><a/>", "<?xml encoding=\"UTF-8\"?><a/>",
        "<a>\x01</a>", "<a>\x7F</a>", "<a>\xC3\xA8</a>", "\xEF\xBB\xBF<a/>", std::string("<a>\0</a>", 8),
        "<xmlns/>", "<XMLa/>", "<a xmlns=\"u\"/>", "<p:a xmlns:p=\"u\"/>", "<a p:b=\"1\" xmlns:p=\"u\"/>",
        "<a/><!-- c -->", "<a><b>x</b><!-- c --><c y=\"1\">z</c></a>", "<a><?pi x?></a>", "<a><![CDATA[x]]></a>", "<!DOCTYPE a><a/>",
    };
    const auto p = fs::temp_directory_path() / "docxml_semplice.xml";
    for (const auto* gruppo : {&semplici, &lasciati})
        for (const auto& testo : *gruppo) {
            EXPECT_EQ(importazione::LetturaSempliceXml(testo, nullptr), gruppo == &semplici) << testo.substr(0, 80);
            std::ofstream(p, std::ios::binary | std::ios::trunc) << testo;
            TracciaXml rapida, flusso;
            const bool letto = importazione::LeggiXml(p, rapida);
            EXPECT_EQ(letto, importazione::LeggiXmlInFlusso(p, flusso)) << testo.substr(0, 80);
            // Kept by the count, also when the plain reading gave up halfway.
            importazione::EventiXml tenuti;
            ASSERT_EQ(importazione::ContaXml(p, &tenuti).has_value(), letto) << testo.substr(0, 80);
            if (!letto) continue;
            EXPECT_EQ(rapida.t, flusso.t) << testo.substr(0, 80);
            ASSERT_TRUE(tenuti.Completi());
            TracciaXml ripetuta;
            tenuti.Ripeti(ripetuta);
            EXPECT_EQ(ripetuta.t, flusso.t) << testo.substr(0, 80);
        }
    fs::remove(p);
}

}  // namespace
