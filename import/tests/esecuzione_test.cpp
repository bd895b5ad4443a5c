// The run: files that do not open, descriptors that do not load, the health-card cache, the
// quadri the loop passes over, malformed files refused before anything is written, the bars.
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <thread>

#include "motore_fixture.h"

using namespace telematico_prova;

namespace {

class Esecuzione : public MotoreProva {
protected:
    // A run of its own, with fresh map state, on the fixture's return, for the quadro given.
    void NuovaEsecuzione(std::shared_ptr<TelematicoProva> t, const char* quadro) {
        importazione::AzzeraImportazione();
        ModContr::AzzeraStato();
        ModContr::Stato().FileTelematico = std::move(t);
        ModContr::Stato().Childapp = std::make_shared<ChildApp>();
        auto& r = importazione::Importazione();
        r.Dichiarazione = &dichiarazione;
        r.Procedura = "740";
        r.QuadroElaborato = quadro;
        r.Progresso = &progresso;
        r.Lettere = importazione::LettereElementi();
        r.Dispatcher = std::make_unique<CGestFunzioni>();
        messaggi->Pulisci();
    }
};

std::vector<std::string> Buono() {
    return {Riga('B', MotoreProva::kDichiarante, 1), Riga('D', MotoreProva::kDichiarante, 1, {{"RU001001", "C1"}})};
}

TEST_F(Esecuzione, AFirstFileThatDoesNotOpenEndsTheRunWithNoMessageOfItsOwn) {
    const std::string assente = (radice / "tele" / "assente").string();
    Esegui({assente});
    // Only the telematic-file object says why.
    EXPECT_EQ(Testi(), std::vector<std::string>{"Il file selezionato è corrotto\n" + assente});
    EXPECT_TRUE(routine->chiamate.empty());
    EXPECT_EQ(progresso.clessidre, 0);
}

TEST_F(Esecuzione, MalformedFilesAreRefusedBeforeAnythingIsReadOrWritten) {
    const auto prima = Archivi();
    const std::string buono = File("buono", "RPF23", Buono());
    // With the doubles, then with the library's own routines.
    for (int volta = 0; volta < 2; ++volta)
    for (const auto& [nome, contenuto] : FileMalformati("RPF23")) {
        if (volta == 1) importazione::InstallaRoutineCampi(nullptr);
        const auto p = radice / "tele" / nome;
        std::ofstream(p, std::ios::binary) << contenuto;
        messaggi->Pulisci();
        routine->chiamate.clear();
        // First among the chosen files, or after a good one: refused either way.
        for (const auto& scelti : {std::vector<std::string>{p.string()}, std::vector<std::string>{buono, p.string()}}) {
            Esegui(scelti);
            EXPECT_EQ(messaggi->Testi().back(), "Il file selezionato è corrotto\n" + p.string()) << nome;
        }
        EXPECT_EQ(messaggi->Mostrati().size(), 2u) << nome;
        EXPECT_TRUE(routine->chiamate.empty()) << nome;
        EXPECT_EQ(Archivi(), prima) << nome;
    }
}

TEST_F(Esecuzione, ADescriptorThatDoesNotLoadEndsTheRunWithItsReport) {
    std::ofstream(programma / "rotta.lst", std::ios::binary) << "DESCRITTORE: NONCE\r\nQUADRO RU\r\n";
    telematico->mappe = {"", "rotta"};
    Esegui({File("buono", "RPF23", Buono())});
    ASSERT_EQ(messaggi->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "FrmProgress::StartImportazione");
    EXPECT_EQ(messaggi->Mostrati()[0].testo, "Code: 1000\r\nDescription: Impossibile caricare il pds NONCE");
    EXPECT_EQ(messaggi->Mostrati()[0].icona, suite::Icona::Critico);
    EXPECT_EQ(progresso.clessidre, 0);
}

TEST_F(Esecuzione, WithoutOtherRoutinesTheRunUsesTheLibrarysOwn) {
    importazione::InstallaRoutineCampi(nullptr);
    Esegui({File("buono", "RPF23", Buono())});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    const auto elementi = RecordDi("/usr/prova/elementi");
    ASSERT_EQ(elementi.size(), 1u);
    EXPECT_EQ(elementi[0].substr(1, 16), kDichiarante);
    EXPECT_EQ(elementi[0].substr(20, 2), "C1");
    EXPECT_TRUE(routine->chiamate.empty());
}

TEST_F(Esecuzione, QuadriOfTheSkipListAndDaOutsideThe770AreNotImported) {
    std::ofstream(programma / "esclusi.lst", std::ios::binary)
        << "DESCRITTORE: IMPRUN\r\nNOSTUDI\r\nQUADRO AA\r\nQUADRO PF\r\nQUADRO DA\r\nQUADRO RU\r\nQUADRO UU\r\n";
    telematico->mappe = {"", "esclusi"};
    Esegui({File("buono", "RPF23", Buono())});
    // The VAT selection runs once for each quadro imported: RU only.
    EXPECT_EQ(std::count_if(routine->chiamate.begin(), routine->chiamate.end(),
                            [](const std::string& c) { return c.rfind("SelectIVA_770", 0) == 0; }),
              1);
}

// A telematic-file object whose declarations take the regimes a test gives, in order, and whose
// regimes name the maps it gives; `primaDellaMappa` runs when a regime is set.
class TelematicoRegimi : public TelematicoProva {
public:
    std::vector<std::string> regimi;
    std::map<std::string, std::string> mappaDelRegime;
    std::function<void(const std::string&)> primaDellaMappa;
    std::vector<const void*> mappaAllaSelezione;  // the quadri of the map state when selected
    void SelezionaDichiarazione(long n) override {
        TelematicoProva::SelezionaDichiarazione(n);
        mappaAllaSelezione.push_back(ModContr::Stato().colQuadri.get());
        if (auto* d = DatiDichiarazione(-1L); d && n >= 1 && static_cast<size_t>(n) <= regimi.size())
            d->Regime(regimi[static_cast<size_t>(n - 1)]);
    }
    void ImpostaRegime(std::string_view regime) override {
        const std::string r(regime);
        if (primaDellaMappa) primaDellaMappa(r);
        if (mappaDelRegime.count(r)) mappe = {"", mappaDelRegime[r]};
    }
};

TEST_F(Esecuzione, TheMapsAreReadAgainOnlyWhenTheRegimeNamesOtherFilesOrTheFilesChanged) {
    std::filesystem::copy_file(programma / "motore.lst", programma / "altra.lst");
    // Without an open return every declaration of the file is registered, and each is selected
    // and has its maps loaded in turn.
    struct Caso {
        const char* nome;
        std::vector<std::string> regimi;
        const char* mappaDiT;
        bool modificaPerT;
        std::vector<bool> riletta;  // for each declaration: a map state of its own
    } casi[] = {
        {"one regime", {"N", "N"}, "motore", false, {false, false}},
        {"another regime naming the same map", {"N", "T"}, "motore", false, {false, false}},
        {"another regime naming another map", {"N", "T"}, "altra", false, {false, true}},
        {"another regime, the same map edited meanwhile", {"N", "T"}, "motore", true, {false, true}},
        {"another map, then the first one again", {"T", "N"}, "altra", false, {true, true}},
    };
    for (const auto& c : casi) {
        // Each case as a dialog of its own.
        importazione::RilasciaDialogo();
        importazione::AzzeraImportazione();
        auto& r = importazione::Importazione();
        r.Procedura = "740";
        r.QuadroElaborato = "RU";
        r.Progresso = &progresso;
        r.Lettere = importazione::LettereElementi();
        r.Dispatcher = std::make_unique<CGestFunzioni>();
        auto t = std::make_shared<TelematicoRegimi>();
        t->regimi = c.regimi;
        t->mappaDelRegime = {{"N", "motore"}, {"T", c.mappaDiT}};
        t->primaDellaMappa = [&](const std::string& regime) {
            if (regime == "T" && c.modificaPerT)
                std::ofstream(programma / "motore.lst", std::ios::binary | std::ios::app) << "\r\n";
        };
        ModContr::Stato().FileTelematico = t;
        messaggi->Pulisci();
        Esegui({File("due", "RPF23",
                     {Riga('B', kAltro, 1), Riga('D', kAltro, 1, {{"RU001001", "C2"}}), Riga('B', kDichiarante, 1),
                      Riga('D', kDichiarante, 1, {{"RU001001", "C1"}})})});
        EXPECT_TRUE(Testi().empty()) << c.nome << ": " << Testi().front();
        // The map state before each declaration's load, and after the last one.
        std::vector<const void*> stati = t->mappaAllaSelezione;
        stati.push_back(ModContr::Stato().colQuadri.get());
        ASSERT_EQ(stati.size(), 3u) << c.nome;
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(stati[i + 1] != stati[i], c.riletta[i]) << c.nome << ", " << i + 1;
        // Whatever was kept or read, the state holds the map and its descriptor.
        EXPECT_NE(ModContr::Stato().colGruppi->Item("RU1"), nullptr) << c.nome;
        ASSERT_GE(ModContr::Stato().Descrittori.size(), 3u) << c.nome;
        EXPECT_EQ(ModContr::Stato().Descrittori[1].Nome, "IMPRUN") << c.nome;
    }
}

// Whatever the regime of the current declaration does to the maps, the three collections hold
// the maps it names or stand new and empty: a regime that cannot be set empties them, whether
// the maps were just loaded or kept from a load before, and the next regime that can be set
// brings the maps back.
TEST_F(Esecuzione, ARegimeThatCannotBeSetLeavesTheCollectionsNewAndEmpty) {
    auto t = std::make_shared<TelematicoRegimi>();
    t->regimi = {"N"};
    t->mappaDelRegime = {{"N", "motore"}, {"T", "motore"}};
    t->primaDellaMappa = [](const std::string& regime) {
        if (regime == "X") throw Errore(importazione::ErrOggetto, "Regime non impostabile");
    };
    NuovaEsecuzione(t, "RU");
    Esegui({File("buono", "RPF23", Buono())});
    ASSERT_TRUE(Testi().empty()) << Testi().front();
    auto& s = ModContr::Stato();
    ASSERT_GT(s.colQuadri->Count(), 0);
    auto* d = t->DatiDichiarazione(-1L);
    ASSERT_NE(d, nullptr);
    for (const char* regime : {"X", "T", "X", "X", "N"}) {
        const auto prima = s.colQuadri;
        d->Regime(regime);
        const bool impostato = importazione::InizializzaStrutture();
        const bool fallito = std::string(regime) == "X";
        EXPECT_EQ(impostato, !fallito) << regime;
        for (const auto* c : {&s.colQuadri, &s.colGruppi, &s.colCampi}) {
            ASSERT_NE(*c, nullptr) << regime;
            EXPECT_EQ((*c)->Count() == 0, fallito) << regime;
        }
        if (fallito) EXPECT_NE(s.colQuadri, prima) << regime;
        else EXPECT_NE(s.colGruppi->Item("RU1"), nullptr) << regime;
    }
}

// A telematic-file object that converts one code of the map into another.
class TelematicoConverte : public TelematicoProva {
public:
    int ConvertiCodice(std::string& codice) override {
        if (codice == "RZ001001") codice = "RZ009001";
        return 0;
    }
};

TEST_F(Esecuzione, RunsWithFreshStatesKeepTheMapsReadOnlyWhileFilesConversionsAndCollectionsStayTheSame) {
    // Each run as the program makes them: fresh engine and map states, a telematic-file object
    // of its own.
    struct Caso {
        const char* nome;
        std::function<void()> traLeDue;  // done between the two runs
        std::function<std::shared_ptr<TelematicoProva>()> secondo;
        const char* quadro;  // the quadro of the second run
        bool riletta;
        const char* quadroAtteso;  // a quadro the second run's map holds
        const char* campoAtteso;   // a field the second run's map holds
    } casi[] = {
        {"nothing changed", [] {}, [] { return std::make_shared<TelematicoProva>(); }, "RU", false, "RU",
         "RZ001001"},
        {"nothing changed, studies asked", [] {}, [] { return std::make_shared<TelematicoProva>(); }, "RF", false,
         "RU", "RZ001001"},
        {"the map file edited",
         [&] { std::ofstream(programma / "motore.lst", std::ios::binary | std::ios::app) << "QUADRO RW\r\n"; },
         [] { return std::make_shared<TelematicoProva>(); }, "RU", true, "RW", "RZ001001"},
        {"codes converted otherwise", [] {}, [] { return std::make_shared<TelematicoConverte>(); }, "RU", true, "RU",
         "RZ009001"},
        {"a field added to the map state",
         [] { ModContr::Stato().colCampi->Add(TipoCampo, "ZZ001001", "ZZ001001;1;ELDESCR;0", nullptr, "ZZ1"); },
         [] { return std::make_shared<TelematicoProva>(); }, "RU", true, "RU", "RZ001001"},
    };
    for (const auto& c : casi) {
        std::filesystem::copy_file(std::filesystem::path(IMPORT_FIXTURE_DIR) / "motore.lst", programma / "motore.lst",
                                   std::filesystem::copy_options::overwrite_existing);
        NuovaEsecuzione(std::make_shared<TelematicoProva>(), "RU");
        Esegui({File("buono", "RPF23", Buono())});
        ASSERT_TRUE(Testi().empty()) << c.nome << ": " << Testi().front();
        const auto primi = ModContr::Stato().colQuadri;
        const auto descrittori = ModContr::Stato().Descrittori;
        c.traLeDue();
        NuovaEsecuzione(c.secondo(), c.quadro);
        Esegui({File("buono", "RPF23", Buono())});
        EXPECT_TRUE(Testi().empty()) << c.nome << ": " << Testi().front();
        const auto& s = ModContr::Stato();
        EXPECT_EQ(s.colQuadri != primi, c.riletta) << c.nome;
        EXPECT_TRUE(s.colQuadri->Contiene(c.quadroAtteso)) << c.nome;
        EXPECT_TRUE(s.colCampi->Contiene(c.campoAtteso)) << c.nome;
        EXPECT_FALSE(s.colCampi->Contiene("ZZ001001")) << c.nome;
        // Kept or read, the run stands as after a load: the map's descriptor, "NOSTUDI" applied.
        ASSERT_EQ(s.Descrittori.size(), descrittori.size()) << c.nome;
        for (size_t i = 0; i < s.Descrittori.size(); ++i) {
            EXPECT_EQ(s.Descrittori[i].Nome, descrittori[i].Nome) << c.nome;
            EXPECT_EQ(s.Descrittori[i].NumeroLst, descrittori[i].NumeroLst) << c.nome;
        }
        EXPECT_FALSE(s.AcquisizioneStudi) << c.nome;
        const auto elementi = RecordDi("/usr/prova/elementi");
        ASSERT_EQ(elementi.size(), 1u) << c.nome;
        EXPECT_EQ(elementi[0].substr(20, 2), "C1") << c.nome;
    }
}

// A run after another finds the map files of the kept load by their stat alone once they are old
// enough to tell a change by it; a file changed since is read again, whichever way it changed.
TEST_F(Esecuzione, ARunTakesTheKeptMapFilesByTheirStatAndReadsAChangedOneAgain) {
    auto esecuzione = [&] {
        NuovaEsecuzione(std::make_shared<TelematicoProva>(), "RU");
        Esegui({File("buono", "RPF23", Buono())});
        EXPECT_TRUE(Testi().empty()) << Testi().front();
        return ModContr::Stato().colQuadri;
    };
    const auto mappa = programma / "motore.lst";
    std::filesystem::copy_file(std::filesystem::path(IMPORT_FIXTURE_DIR) / "motore.lst", mappa,
                               std::filesystem::copy_options::overwrite_existing);
    std::string testo;
    {
        std::ifstream in(mappa, std::ios::binary);
        testo.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_NE(testo.find("QUADRO RU"), std::string::npos);
    struct Caso {
        const char* nome;
        std::function<void()> modifica;
        const char* quadroAtteso;
    } casi[] = {
        {"a quadro added", [&] { std::ofstream(mappa, std::ios::binary | std::ios::app) << "QUADRO RW\r\n"; }, "RW"},
        // The same size: the times and the inode's change tell it.
        {"a quadro renamed in place",
         [&] {
             std::string t = testo;
             t.replace(t.find("QUADRO RU") + 7, 2, "RY");
             std::fstream(mappa, std::ios::binary | std::ios::in | std::ios::out) << t;
         },
         "RY"},
        // The name then finds the file through another letter case.
        {"the file now under another letter case",
         [&] {
             std::filesystem::remove(mappa);
             std::ofstream(programma / "MOTORE.LST", std::ios::binary) << testo << "QUADRO RV\r\n";
         },
         "RV"},
    };
    for (const auto& c : casi) {
        std::filesystem::remove(programma / "MOTORE.LST");
        std::ofstream(mappa, std::ios::binary | std::ios::trunc) << testo;
        // Old enough for its stat to tell any later change.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        const auto primi = esecuzione();
        EXPECT_EQ(esecuzione(), primi) << c.nome;
        c.modifica();
        const auto dopo = esecuzione();
        EXPECT_NE(dopo, primi) << c.nome;
        EXPECT_TRUE(dopo->Contiene(c.quadroAtteso)) << c.nome;
        EXPECT_EQ(esecuzione(), dopo) << c.nome;
    }
    std::filesystem::remove(programma / "MOTORE.LST");
}

// A load kept while its map file was too new for its stat to tell a later change: the next run
// reads the file again, and once the file is old enough the stat that run took before reading it
// stands for the kept bytes. A change is read again all the same, even one of the same size with
// the file's time put back; a file removed fails the run as a map that is not there does.
TEST_F(Esecuzione, AMapKeptWhileItsFileWasNewIsTakenByItsStatOnlyOnceTheStatCanTellAChange) {
    auto esecuzione = [&] {
        NuovaEsecuzione(std::make_shared<TelematicoProva>(), "RU");
        Esegui({File("buono", "RPF23", Buono())});
        return ModContr::Stato().colQuadri;
    };
    const auto mappa = programma / "motore.lst";
    std::string testo;
    {
        std::ifstream in(std::filesystem::path(IMPORT_FIXTURE_DIR) / "motore.lst", std::ios::binary);
        testo.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_NE(testo.find("QUADRO RU"), std::string::npos);
    auto stessaDimensioneStessaOra = [&] {
        const auto ora = std::filesystem::last_write_time(mappa);
        std::string t = testo;
        t.replace(t.find("QUADRO RU") + 7, 2, "RY");
        std::fstream(mappa, std::ios::binary | std::ios::in | std::ios::out) << t;
        std::filesystem::last_write_time(mappa, ora);
    };
    auto rimossa = [&] { std::filesystem::remove(mappa); };
    struct Caso {
        const char* nome;
        bool invecchiata;  // old enough at the second run
        std::function<void()> modifica;
        const char* quadroAtteso;  // nullptr: the run fails on the missing map
    } casi[] = {
        {"unchanged, then edited at the same size and time", true, stessaDimensioneStessaOra, "RY"},
        {"edited at once at the same size and time", false, stessaDimensioneStessaOra, "RY"},
        {"unchanged, then removed", true, rimossa, nullptr},
        {"removed at once", false, rimossa, nullptr},
    };
    for (const auto& c : casi) {
        std::ofstream(mappa, std::ios::binary | std::ios::trunc) << testo;
        const auto primi = esecuzione();
        ASSERT_TRUE(Testi().empty()) << c.nome << ": " << Testi().front();
        if (c.invecchiata) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2100));
            // Read again and found the same, then taken by the stat that reading took.
            EXPECT_EQ(esecuzione(), primi) << c.nome;
            EXPECT_EQ(esecuzione(), primi) << c.nome;
            EXPECT_TRUE(Testi().empty()) << c.nome;
        }
        c.modifica();
        const auto dopo = esecuzione();
        if (c.quadroAtteso) {
            EXPECT_TRUE(Testi().empty()) << c.nome << ": " << Testi().front();
            EXPECT_NE(dopo, primi) << c.nome;
            EXPECT_TRUE(dopo->Contiene(c.quadroAtteso)) << c.nome;
            EXPECT_FALSE(dopo->Contiene("RU")) << c.nome;
        } else {
            // Each load the run tries says so, as for any map that is not there.
            EXPECT_FALSE(messaggi->Mostrati().empty()) << c.nome;
            for (const auto& m : messaggi->Mostrati()) {
                EXPECT_EQ(m.titolo, "ModContr::ApriFileLst") << c.nome;
                EXPECT_EQ(m.testo, "Code: 53 - Riga: \r\nDescription: Impossibile trovare il file " + mappa.string())
                    << c.nome;
            }
            EXPECT_EQ(dopo->Count(), 0) << c.nome;
        }
    }
}

TEST_F(Esecuzione, AQuadrosFieldsAreFoundWhereverTheMapLoadedPutsIt) {
    // First a map whose RU fields come after another quadro's, then one where they come first.
    std::ofstream(programma / "dopo.lst", std::ios::binary)
        << "DESCRITTORE: IMPRUN\r\nNOSTUDI\r\nQUADRO RZ\r\n"
           "ARCHIVIO \\prova\\elementi2;0;4;TIPORECORD-A;CODICEFISCALE;TIPORECORDSEZIONE-2;NUMEROELEMENTO;1;1;0;;MUL;;\r\n"
           "RZ001001;1;ELCODICE;1\r\nRZ002001;1;ELIMPORTO;0\r\nRZ003001;1;ELDESCR;0\r\nQUADRO RU\r\n"
           "ARCHIVIO \\prova\\elementi;0;4;TIPORECORD-A;CODICEFISCALE;TIPORECORDSEZIONE-1;NUMEROELEMENTO;1;1;0;;MUL;;\r\n"
           "RU001001;1;ELCODICE;1\r\nRU003001;1;ELDESCR;0\r\n";
    importazione::InstallaRoutineCampi(nullptr);
    for (const auto& [mappa, codice] : {std::pair{"dopo", "C1"}, std::pair{"motore", "C2"}}) {
        telematico->mappe = {"", mappa};
        Esegui({File(mappa, "RPF23",
                     {Riga('B', kDichiarante, 1), Riga('D', kDichiarante, 1, {{"RU001001", codice}, {"RU003001", "RIGA"}})})});
        EXPECT_TRUE(Testi().empty()) << mappa << ": " << Testi().front();
        // The stored element is rewritten by the second run.
        const auto elementi = RecordDi("/usr/prova/elementi");
        ASSERT_EQ(elementi.size(), 1u) << mappa;
        EXPECT_EQ(elementi[0].substr(20, 2), codice) << mappa;
        EXPECT_NE(elementi[0].find("RIGA"), std::string::npos) << mappa;
    }
}

// The health-card cache of the tests.
class CacheProva : public Oggetto {
public:
    static inline std::vector<std::string> chiamate;
    static inline std::weak_ptr<Oggetto> ultima;
    CacheProva() {
        RegistraMetodo("InitCache", [](Argomenti& a) {
            std::string t = "InitCache";
            for (const auto& v : a) t += " " + v.Testo();
            chiamate.push_back(t);
            return Variante();
        });
    }
};

TEST_F(Esecuzione, AHealthCardRunMakesTheCacheInitialisesItAndReleasesItAtTheEnd) {
    CacheProva::chiamate.clear();
    suite::RegistraClasse("KelTSCachingLib.cCacheGest", [] {
        auto c = std::make_shared<CacheProva>();
        CacheProva::ultima = c;
        return c;
    });
    Esegui({File("tss", "TSS", Buono())});
    suite::RimuoviClasse("KelTSCachingLib.cCacheGest");
    EXPECT_EQ(CacheProva::chiamate, std::vector<std::string>{"InitCache 0 qdf 2022 0"});
    EXPECT_TRUE(CacheProva::ultima.expired());
    // Without the cache's library the run ends with the creation error.
    Esegui({File("tss", "TSS", Buono())});
    ASSERT_FALSE(messaggi->Mostrati().empty());
    EXPECT_EQ(messaggi->Mostrati().back().titolo, "FrmProgress::StartImportazione");
    EXPECT_EQ(messaggi->Mostrati().back().testo.rfind("Code: 429", 0), 0u);
}

TEST_F(Esecuzione, XmlFilesGoToTheXmlImport) {
    importazione::Importazione().Xml = true;
    bool xml = true;
    telematico->FormatoXml(xml);
    const auto p = radice / "dich";
    std::ofstream(p) << "<Fornitura/>";
    std::ofstream(programma / "motore.lst", std::ios::binary | std::ios::trunc) << "DESCRITTORE: IMPRUN\r\n";
    Esegui({p.string()});
    EXPECT_EQ(routine->chiamate, (std::vector<std::string>{"ImportaFileXml 1"}))
        << (Testi().empty() ? "" : Testi().front());
    EXPECT_EQ(progresso.ValoreElementi(), progresso.NumElem());
}

TEST(Avanzamento, BarsKeepTheirMaximumAndTheRunYieldsEveryTenthStep) {
    struct Caso {
        double massimo;
        float atteso;
    };
    for (const Caso c : {Caso{0, 1}, Caso{-3, 1}, Caso{0.5, 1}, Caso{10, 10}}) {
        AvanzamentoProva p;
        p.NumCampi(c.massimo);
        EXPECT_EQ(p.NumCampi(), c.atteso) << c.massimo;
    }
    AvanzamentoProva e;
    e.NumElem(0);
    EXPECT_EQ(e.NumElem(), 1);
    e.NumElem(0.5);
    EXPECT_EQ(e.NumElem(), 0.5f);

    AvanzamentoProva p;
    p.NumCampi(10);
    int16_t otto = 8, cinque = 5;
    p.AggiungiCampo(otto);
    p.AggiungiCampo(cinque);
    EXPECT_EQ(p.ValoreCampi(), 10);
    for (int i = 0; i < 8; ++i) p.AggiungiElemento();
    EXPECT_EQ(p.messaggi, 1);  // ten steps so far
    for (int i = 0; i < 10; ++i) p.AggiungiElemento();
    EXPECT_EQ(p.messaggi, 2);
    p.FineCampi();
    EXPECT_EQ(p.messaggi, 3);
}

// Steps taken together are the steps taken one by one: the window's messages run at the same
// steps, each with the bar drawn as it stands then, and the bar ends at the same value.
TEST(Avanzamento, StepsTakenTogetherYieldWhereOneByOneTheyWould) {
    // What a yield finds: the bar's value and the value last drawn.
    class Notato : public importazione::Avanzamento {
    public:
        std::vector<std::pair<float, float>> cedimenti;
        float disegnato = -1;

    protected:
        void Ridisegna() override { disegnato = ValoreCampi(); }
        void ElaboraMessaggi() override { cedimenti.emplace_back(ValoreCampi(), disegnato); }
    };
    struct Caso {
        int prima;  // steps taken one by one before
        long insieme;
        int16_t passo;
        double massimo;
    };
    for (const Caso c : {Caso{0, 0, 1, 100}, Caso{0, 9, 1, 100}, Caso{0, 10, 1, 100}, Caso{3, 75, 1, 1000},
                         Caso{9, 1, 1, 100}, Caso{7, 23, 2, 30}, Caso{0, 75, 1, 1e7},
                         // a maximum that is not a whole number; steps back
                         Caso{7, 23, 2, 30.5}, Caso{4, 20, -1, 100},
                         // sums up to 2^24 and past it, where a float no longer holds every odd number
                         Caso{511, 1, 32767, 1e9}, Caso{510, 9, 32767, 1e9}, Caso{511, 12, 32767, 16777300},
                         Caso{513, 10, 32767, 1e9}}) {
        SCOPED_TRACE(::testing::Message() << c.prima << " + " << c.insieme << " x " << c.passo);
        Notato uno, insieme;
        uno.NumCampi(c.massimo);
        insieme.NumCampi(c.massimo);
        int16_t passo = c.passo;
        for (int i = 0; i < c.prima; ++i) {
            uno.AggiungiCampo(passo);
            insieme.AggiungiCampo(passo);
        }
        for (long i = 0; i < c.insieme; ++i) uno.AggiungiCampo(passo);
        insieme.AggiungiCampi(c.insieme, c.passo);
        EXPECT_EQ(insieme.cedimenti, uno.cedimenti);
        EXPECT_EQ(insieme.ValoreCampi(), uno.ValoreCampi());
        EXPECT_EQ(insieme.disegnato, uno.disegnato);
        // the next single step yields where it would
        uno.AggiungiCampo(passo);
        insieme.AggiungiCampo(passo);
        EXPECT_EQ(insieme.cedimenti, uno.cedimenti);
    }
}

}  // namespace
