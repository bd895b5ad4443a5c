// The quadro RU maps shipped with the program, over the RU archives of the four models, with the
// project's fixture files.
#include <set>

#include "import/credimpte.h"
#include "import/fornitura.h"
#include "import/rapporto.h"
#include "motore_fixture.h"

namespace {

class MappeRU : public MotoreProva {
protected:
    void SetUp() override {
        MotoreProva::SetUp();
        CopiaMappeDistribuite();
        // The suite's telematic-file object, which names the maps by the supply code.
        ModContr::Stato().FileTelematico = std::make_shared<gesttelem::FileTelematicoSuite>();
        // The post-import classes the shipped maps name, as the program registers them at start.
        RegistraClassi_KelRedImpTeQuaLib();
        // The further files of the carries' archive line.
        PosaArchiviDelleMappe({"RD6PN202", "RD6TN202", "RD6QGN"});
    }
    // The library's own field routines write the amounts, into the individual return's RU archive.
    void RoutineDellaLibreria() {
        importazione::InstallaRoutineCampi(nullptr);
        Pds pds;
        ASSERT_TRUE(pds.Load("RD4QUARU")) << pds.UltimoErrore();
        ASSERT_GE(pds.ApriArchivio(0), 1);
    }
    void TearDown() override {
        for (const char* c : {"cFnzUSC", "cFnzUSP", "cFnzENC"})
            suite::RimuoviClasse(std::string(importazione::PrefissoProgId) + c);
        MotoreProva::TearDown();
    }
};

// Each model's fixture file through its shipped map: two section-one elements of its RU archive,
// each as the RU member of the model's post-import class leaves it.
TEST_F(MappeRU, EachModelsFixtureFileBecomesTwoSectionOneElementsOfItsRuArchive) {
    struct Caso {
        const char* procedura;
        const char* file;
        const char* descrittore;
        const char* archivio;
        const char* dichiarante;
        // The twelve F24 switches as the model's RU member leaves them (the non-commercial
        // bodies' member does nothing).
        const char* interruttori;
    };
    const Caso casi[] = {
        {"740", "rpf23_ru", "RD4QUARU", "/usr/diz4/qu", "RSSMRA80A01H501U", "X"},
        {"750", "rsp23_ru", "RD5QUARU", "/usr/red5/qs", "12345670017", "X"},
        {"760", "rsc23_ru", "RD6QUARU", "/usr/red6/qr", "23456780015", "X"},
        {"76B", "rnc23_ru", "RD6QUARU", "/usr/red6/qr", "34567890013", ""},
    };
    for (const auto& c : casi) {
        Pds pds;
        ASSERT_TRUE(pds.Load(c.descrittore)) << pds.UltimoErrore();
        ASSERT_GE(pds.ApriArchivio(0), 1);  // made empty when missing
        dichiarazione.Dichiarante().CodiceFiscale(c.dichiarante);
        importazione::Importazione().Procedura = c.procedura;
        messaggi->Pulisci();
        Esegui({(std::filesystem::path(REDDITI_DATA_DIR) / "maps" / "telematici" / c.file).string()});
        EXPECT_TRUE(Testi().empty()) << c.file << ": " << Testi().front();

        // The archive line's roles over the RU key: type, tax code, section, 2-byte element number.
        const auto& d = ModContr::Stato().ArchivioCorrente;
        EXPECT_EQ(d.PosTipoRecord, 0);
        EXPECT_EQ(d.PosCodiceFiscale, 1);
        EXPECT_EQ(d.PosTipoRecordSezione, 17);
        EXPECT_EQ(d.PosNumeroElemento, 18);
        EXPECT_EQ(d.LenNumeroElemento, 2);
        EXPECT_EQ(d.TipoArchivio, ArchivioMulti);

        std::vector<std::pair<int, std::string>> elementi;
        for (const auto& b : RecordDi(c.archivio)) {
            if (importazione::Trim(b.substr(1, 16)) != c.dichiarante) continue;
            elementi.emplace_back(Numero(b), b.substr(0, 1) + b.substr(17, 1) + b.substr(25, 2));
            auto r = pds.Record(0);
            r->setBuffer(b);
            for (int n = 1; n <= 12; ++n)
                EXPECT_EQ(r->Field("RU1F24P" + std::to_string(n)).Testo(), c.interruttori) << c.file << " " << n;
        }
        const std::vector<std::pair<int, std::string>> attesi{{1, "A1L3"}, {2, "A16A"}};
        EXPECT_EQ(elementi, attesi) << c.file;
        // The other declarant of the file is not imported.
        for (const auto& r : RecordDi(c.archivio)) EXPECT_NE(importazione::Trim(r.substr(1, 16)), "98765430013");
    }
}

TEST_F(MappeRU, TheLibrarysOwnRoutinesWriteTheAmountsOfBothModules) {
    ASSERT_NO_FATAL_FAILURE(RoutineDellaLibreria());
    Esegui({(std::filesystem::path(REDDITI_DATA_DIR) / "maps" / "telematici" / "rpf23_ru").string()});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    Pds pds;
    ASSERT_TRUE(pds.Load("RD4QUARU"));
    struct Atteso {
        int numero;
        const char* codice;
        double resprec, tuir, spett, ritenute, ressucc;
    };
    std::vector<Atteso> letti;
    for (const auto& b : RecordDi("/usr/diz4/qu")) {
        auto r = pds.Record(0);
        r->setBuffer(b);
        if (importazione::Trim(b.substr(1, 16)) != kDichiarante) continue;
        letti.push_back({Numero(b), "", r->Field("RU1RESPREC").Numero(), r->Field("RU1TUIR").Numero(),
                         r->Field("RU1CREDSPETTCU1").Numero(), r->Field("RU1RITENUTE").Numero(),
                         r->Field("RU1RESSUCC").Numero()});
        EXPECT_EQ(r->Field("RU1CODCRED").Testo(), letti.size() == 1 ? "L3" : "6A");
    }
    ASSERT_EQ(letti.size(), 2u);
    EXPECT_EQ(letti[0].numero, 1);
    EXPECT_DOUBLE_EQ(letti[0].resprec, 150.00);
    EXPECT_DOUBLE_EQ(letti[0].spett, 1234.56);
    EXPECT_DOUBLE_EQ(letti[0].ressucc, 984.56);
    EXPECT_EQ(letti[1].numero, 2);
    EXPECT_DOUBLE_EQ(letti[1].tuir, 300.00);
    EXPECT_DOUBLE_EQ(letti[1].ritenute, 100.00);
    EXPECT_DOUBLE_EQ(letti[1].ressucc, 200.00);
}

// A generated individual-return file through the shipped map: the RU line names the
// individual-return post-import class, which marks the twelve F24 boxes of each section-one row
// before the engine writes it; the imported values stay as they came, the three columns of RU5 in
// the fields of their columns.
TEST_F(MappeRU, TheIndividualReturnMapHandsEachSectionOneRowToItsPostImportClass) {
    ASSERT_NO_FATAL_FAILURE(RoutineDellaLibreria());
    const std::string file =
        File("rpf_qov", "RPF23",
             {telematico_prova::Riga('B', kDichiarante, 1),
              telematico_prova::Riga('D', kDichiarante, 1,
                                     {{"RU001001", "L3"}, {"RU005001", "1000,00"}, {"RU005002", "234,56"},
                                      {"RU005003", "1234,56"}}),
              telematico_prova::Riga('D', kDichiarante, 2, {{"RU001001", "6A"}, {"RU008001", "100,00"}})});
    Esegui({file});
    EXPECT_TRUE(Testi().empty()) << Testi().front();

    Pds pds;
    ASSERT_TRUE(pds.Load("RD4QUARU"));
    std::vector<std::string> codici;
    for (const auto& b : RecordDi("/usr/diz4/qu")) {
        if (importazione::Trim(b.substr(1, 16)) != kDichiarante) continue;
        auto r = pds.Record(0);
        r->setBuffer(b);
        codici.push_back(r->Field("RU1CODCRED").Testo());
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(r->Field("RU1F24P" + std::to_string(n)).Testo(), "X") << Numero(b) << " " << n;
        if (codici.size() == 1) {
            EXPECT_DOUBLE_EQ(r->Field("RU1CREDSPETTCU1").Numero(), 1000.00);
            EXPECT_DOUBLE_EQ(r->Field("RU1CREDSPETTCU2").Numero(), 234.56);
            EXPECT_DOUBLE_EQ(r->Field("RU1CREDSPETT").Numero(), 1234.56);
        } else {
            EXPECT_DOUBLE_EQ(r->Field("RU1RITENUTE").Numero(), 100.00);
        }
    }
    EXPECT_EQ(codici, (std::vector<std::string>{"L3", "6A"}));
}

// A second run over the same file replaces the declarant's RU rows: the surplus rows of section E,
// which their member numbers after the last one stored, are the same rows under the same numbers,
// and the run leaves the archive as the first one did.
TEST_F(MappeRU, ASecondRunOverTheSameFileLeavesTheRuArchiveAsTheFirst) {
    ASSERT_NO_FATAL_FAILURE(RoutineDellaLibreria());
    const std::string file =
        File("rpf_qov", "RPF23",
             {telematico_prova::Riga('B', kDichiarante, 1),
              telematico_prova::Riga('D', kDichiarante, 1, {{"RU001001", "L3"}, {"RU005001", "1234,56"}}),
              telematico_prova::Riga('D', kDichiarante, 1, {{"RU301001", "L3"}, {"RU301003", "10,00"}}),
              telematico_prova::Riga('D', kDichiarante, 2, {{"RU301001", "6A"}, {"RU301003", "20,00"}})});
    Esegui({file});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    const auto primo = RecordDi("/usr/diz4/qu");
    Esegui({file});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    const auto secondo = RecordDi("/usr/diz4/qu");
    EXPECT_EQ(secondo.size(), primo.size());
    EXPECT_TRUE(std::multiset<std::string>(secondo.begin(), secondo.end()) ==
                std::multiset<std::string>(primo.begin(), primo.end()));
}

}  // namespace

namespace {

// The XML return file of the demo data, through the program's XML map and the suite's
// telematic-file object: every declaration of the file, not only the open return's, gets its
// section-one credits.
TEST_F(MappeRU, TheDemoXmlFileGivesEveryDeclarantItsCreditsThroughTheProgramsXmlMap) {
    importazione::InstallaRoutineCampi(nullptr);
    importazione::Importazione().Xml = true;
    auto suite = std::make_shared<gesttelem::FileTelematicoSuite>();
    bool xml = true;
    suite->FormatoXml(xml);
    ModContr::Stato().FileTelematico = suite;
    {
        Pds pds;
        ASSERT_TRUE(pds.Load("RD4QUARU")) << pds.UltimoErrore();
        ASSERT_GE(pds.ApriArchivio(0), 1);
    }
    const auto file = std::filesystem::path(REDDITI_DATA_DIR) / "maps" / "telematici" / "rpf23_ru.xml";
    // The file choice takes it for the 740 procedure.
    EXPECT_EQ(importazione::ProceduraDaFornitura(importazione::FornituraXml(file, "740")), "740");
    Esegui({file.string()});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    EXPECT_EQ(suite->Modello(), "RPF23");
    EXPECT_EQ(suite->Anno(), 2022);
    // The object holds the declaration being written alone; the report holds the three.
    EXPECT_EQ(importazione::RiepiloghiDichiarazioni().size(), 3u);

    Pds pds;
    ASSERT_TRUE(pds.Load("RD4QUARU"));
    struct Letto {
        std::string cf;
        int numero;
        std::string sezione, codice;
        double spett, ressucc;
        bool operator==(const Letto&) const = default;
    };
    std::vector<Letto> letti;
    for (const auto& b : RecordDi("/usr/diz4/qu")) {
        auto r = pds.Record(0);
        r->setBuffer(b);
        letti.push_back({r->Field("QQCOFI").Testo(), static_cast<int>(r->Field("QUNUQUA").Intero()),
                         r->Field("QRTRSEZ").Testo(), r->Field("RU1CODCRED").Testo(), r->Field("RU1CREDSPETT").Numero(),
                         r->Field("RU1RESSUCC").Numero()});
    }
    // In key order: tax code, section, element.
    const std::vector<Letto> attesi = {
        {"BNCLRA82C45F205Z", 1, "1", "L3", 500.00, 420.00},
        {"RSSMRA80A01H501U", 1, "1", "L3", 1234.56, 984.56},
        {"RSSMRA80A01H501U", 2, "1", "6A", 0, 200.00},
        {"VRDGPP75M10L219I", 1, "1", "6A", 0, 120.50},
        {"VRDGPP75M10L219I", 2, "1", "L3", 90.00, 60.00},
    };
    EXPECT_EQ(letti, attesi);
}

}  // namespace
