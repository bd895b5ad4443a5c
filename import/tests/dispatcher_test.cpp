// The post-import dispatch by name.
#include "import/dispatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "com/registro.h"
#include "import/stato.h"
#include "records/records.h"
#include "telem/kelredgesttelem.h"

namespace {

// The post-import classes of the tests, with what happened to them.
struct Registro {
    std::map<std::string, int> creati, inizializzati;
    std::vector<std::string> chiamate;
    std::vector<Variante> tenuti;  // the record arguments the methods kept
    int fatti = 0;               // the instances made so far
    std::map<std::string, int> ultimo;  // the last instance made of each class
    std::vector<int> chiamati;  // the instance (by its order of making) each QuadroE730 ran on
    CGestFunzioni* dispatcher = nullptr;
};
Registro g;

class ClasseProva : public ClassePostImportazione {
public:
    ClasseProva(std::string nome, bool conNumArchivio) : nome_(std::move(nome)), ordine_(++g.fatti) {
        ++g.creati[nome_];
        g.ultimo[nome_] = ordine_;
        RegistraMetodo("InitializeClass", [this](Argomenti& a) {
            ++g.inizializzati[nome_];
            telematico_ = Argomento(a, 0).RiferimentoCome<FileTelematico>();
            return Variante();
        });
        RegistraPostImportazione("QuadroE730", [this](std::shared_ptr<Record>&) {
            g.chiamate.push_back(nome_ + ".QuadroE730");
            g.chiamati.push_back(ordine_);
        });
        RegistraPostImportazione("Sostituisci", [this](std::shared_ptr<Record>& r) {
            g.chiamate.push_back(nome_ + ".Sostituisci");
            r = std::make_shared<Record>();
        });
        RegistraPostImportazione("Sbaglia", [this](std::shared_ptr<Record>&) -> void {
            g.chiamate.push_back(nome_ + ".Sbaglia");
            throw Errore(5, "errore del metodo");
        });
        RegistraPostImportazione("Sposta", [this](std::shared_ptr<Record>&) { numero_ = 2; });
        RegistraMetodo("Tieni", [](Argomenti& a) {
            g.tenuti.push_back(a[0]);
            return Variante();
        });
        // Puts a record in place, then runs another text through the same dispatcher.
        RegistraMetodo("Annida", [](Argomenti& a) {
            a[0] = Variante(std::make_shared<OggettoRecord>(std::make_shared<Record>()));
            auto& archivio = ModContr::Stato().ArchivioCorrente;
            const std::string testo = archivio.FunzionePostImportazione;
            archivio.FunzionePostImportazione = "cFnzIVA.Tieni";
            g.dispatcher->Elabora();
            archivio.FunzionePostImportazione = testo;
            return Variante();
        });
        if (conNumArchivio) {
            RegistraLettura("NumArchivio", [this] { return Variante(numero_); });
            RegistraScrittura("NumArchivio", [this](const Variante& v) { numero_ = static_cast<int>(v.Intero()); });
        }
    }
    std::shared_ptr<FileTelematico> telematico_;

private:
    std::string nome_;
    int ordine_;
    int numero_ = 0;
};

class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        g = Registro{};
        ModContr::AzzeraStato();
        ModContr::Stato().FileTelematico = std::make_shared<gesttelem::FileTelematicoSuite>();
        record = std::make_shared<Record>();
        ModContr::Stato().ArchivioCorrente.Record = record;
        g.dispatcher = &d;
        for (const char* c : {"cFnz730", "cFnzIVA", "cFnzUSC", "cAltro"})
            suite::RegistraClasse(std::string("KelRedImpTeQuaLib.") + c,
                                  [c] { return std::make_shared<ClasseProva>(c, std::string(c) == "cFnzUSC"); });
    }
    void TearDown() override {
        for (const char* c : {"cFnz730", "cFnzIVA", "cFnzUSC", "cAltro"})
            suite::RimuoviClasse(std::string("KelRedImpTeQuaLib.") + c);
        ModContr::AzzeraStato();
    }
    void Elabora(const std::string& testo) {
        ModContr::Stato().ArchivioCorrente.FunzionePostImportazione = testo;
        d.Elabora();
    }
    CGestFunzioni d;
    std::shared_ptr<Record> record;
};

TEST_F(Dispatcher, ConsecutiveCallsOfOneClassShareOneInstance) {
    Elabora("cFnz730.QuadroE730");
    Elabora("cFnz730.QuadroE730");
    EXPECT_EQ(g.creati["cFnz730"], 1);
    EXPECT_EQ(g.inizializzati["cFnz730"], 1);
    EXPECT_EQ(g.chiamate, (std::vector<std::string>{"cFnz730.QuadroE730", "cFnz730.QuadroE730"}));
}

TEST_F(Dispatcher, AnotherClassInBetweenMakesAFreshInstance) {
    Elabora("cFnz730.QuadroE730");
    Elabora("cFnzIVA.QuadroE730");
    Elabora("cFnz730.QuadroE730");
    EXPECT_EQ(g.creati["cFnz730"], 2);
    EXPECT_EQ(g.inizializzati["cFnz730"], 2);
    EXPECT_EQ(g.creati["cFnzIVA"], 1);
}

TEST_F(Dispatcher, EveryCallRunsOnTheInstanceMadeWhenItsClassWasLastNamedAnew) {
    // Another class of the table and one outside it (never made) end the run of the class before;
    // a class of the table that cannot be made leaves it as it was.
    struct Caso {
        const char* nel;  // the text run between two runs of cFnz730
        bool rimossa;     // its class is not registered
        bool nuova;       // the second run is on a fresh instance
    };
    const Caso casi[] = {
        {"cFnzIVA.QuadroE730", false, true}, {"cAltro.QuadroE730", false, true}, {"cFnzIVA.QuadroE730", true, false}};
    for (const auto& c : casi) {
        g.chiamati.clear();
        Elabora("cFnzUSC.QuadroE730");  // every case starts from another class
        Elabora("cFnz730.QuadroE730");
        Elabora("cFnz730.QuadroE730");
        if (c.rimossa) {
            suite::RimuoviClasse("KelRedImpTeQuaLib.cFnzIVA");
            EXPECT_THROW(Elabora(c.nel), Errore);
        } else {
            Elabora(c.nel);
        }
        Elabora("cFnz730.QuadroE730");
        Elabora("cFnz730.QuadroE730");
        const auto& v = g.chiamati;
        ASSERT_GE(v.size(), 5u) << c.nel;
        const auto dopo = v.end() - 2;  // the two runs after the text in between
        EXPECT_EQ(v[1], v[2]) << c.nel;
        EXPECT_EQ(dopo[0], dopo[1]) << c.nel;
        EXPECT_EQ(dopo[0] != v[1], c.nuova) << c.nel;
        EXPECT_EQ(dopo[0], g.ultimo["cFnz730"]) << c.nel;
    }
}

TEST_F(Dispatcher, TheClassIsFoundWhateverItsCaseAndTheMethodAsWritten) {
    Elabora("cfnz730.QuadroE730");
    Elabora("CFNZ730.QuadroE730");
    EXPECT_EQ(g.creati["cFnz730"], 1);
    Elabora("cFnz730.quadroe730");  // member names compare as automation names do
    EXPECT_EQ(g.chiamate.size(), 3u);
}

TEST_F(Dispatcher, UnknownMethodsClassesAndErrorsOfTheMethodDoNothing) {
    Elabora("cFnz730.Nessuno");
    EXPECT_TRUE(g.chiamate.empty());
    EXPECT_EQ(d.NumArchivio(), 0);
    Elabora("cFnz730.Sbaglia");
    EXPECT_EQ(g.chiamate, std::vector<std::string>{"cFnz730.Sbaglia"});
    // A class outside the table is never created, even when some library registered it.
    Elabora("cAltro.QuadroE730");
    EXPECT_EQ(g.creati.count("cAltro"), 0u);
    EXPECT_EQ(d.NumArchivio(), 0);
}

TEST_F(Dispatcher, ATextWithoutADotAndAClassNotRegisteredAreErrorsOfElabora) {
    EXPECT_THROW(Elabora("cFnz730"), Errore);
    suite::RimuoviClasse("KelRedImpTeQuaLib.cFnzIVA");
    try {
        Elabora("cFnzIVA.QuadroE730");
        FAIL();
    } catch (const Errore& e) {
        EXPECT_EQ(e.Numero(), 429);
    }
}

TEST_F(Dispatcher, NumArchivioComesOnlyFromAClassThatHasIt) {
    Elabora("cFnzUSC.Sposta");
    EXPECT_EQ(d.NumArchivio(), 2);
    Elabora("cFnzUSC.QuadroE730");  // set back to 0 before every call
    EXPECT_EQ(d.NumArchivio(), 0);
    Elabora("cFnz730.Sposta");
    EXPECT_EQ(d.NumArchivio(), 0);
}

TEST_F(Dispatcher, ARecordPutInPlaceByTheMethodBecomesTheArchivesRecord) {
    Elabora("cFnz730.Sostituisci");
    EXPECT_NE(ModContr::Stato().ArchivioCorrente.Record, record);
    EXPECT_NE(ModContr::Stato().ArchivioCorrente.Record, nullptr);
}

TEST_F(Dispatcher, EachCallHandsItsOwnRecordAndKeepsNoneAfterwards) {
    Elabora("cFnz730.Tieni");
    auto secondo = std::make_shared<Record>();
    ModContr::Stato().ArchivioCorrente.Record = secondo;
    Elabora("cFnz730.QuadroE730");
    Elabora("cFnz730.Tieni");
    ASSERT_EQ(g.tenuti.size(), 2u);
    // what a method kept is what it was handed, whatever the calls after it
    EXPECT_EQ(g.tenuti[0].RiferimentoCome<OggettoRecord>()->record, record);
    EXPECT_EQ(g.tenuti[1].RiferimentoCome<OggettoRecord>()->record, secondo);
    // a record no longer the archive's lives only as long as its keepers
    std::weak_ptr<Record> terzo = std::make_shared<Record>();
    ModContr::Stato().ArchivioCorrente.Record = terzo.lock();
    Elabora("cFnz730.QuadroE730");
    ModContr::Stato().ArchivioCorrente.Record = record;
    EXPECT_TRUE(terzo.expired());
}

TEST_F(Dispatcher, ACallMadeWhileAnotherRunsLeavesTheOuterCallsArgumentAlone) {
    Elabora("cFnz730.Annida");
    ASSERT_EQ(g.tenuti.size(), 1u);
    EXPECT_EQ(g.tenuti[0].RiferimentoCome<OggettoRecord>()->record, record);
    // the record the outer method put in place comes back to the archive
    EXPECT_NE(ModContr::Stato().ArchivioCorrente.Record, record);
    EXPECT_NE(ModContr::Stato().ArchivioCorrente.Record, nullptr);
}

TEST(ChiamaPerNome, TheArgumentComesBackByReferenceAndErrorsGiveAnEmptyResult) {
    class Oggetto1 : public Oggetto {
    public:
        Oggetto1() {
            RegistraMetodo("Raddoppia", [](Argomenti& a) {
                a[0] = Variante(a[0].Intero() * 2);
                return Variante("fatto");
            });
            RegistraMetodo("Rompe", [](Argomenti& a) -> Variante {
                a[0] = Variante(7);
                throw Errore(5, "rotto");
            });
        }
    };
    auto o = std::make_shared<Oggetto1>();
    Variante v(21);
    EXPECT_EQ(fnChiamaPerNome(o, "Raddoppia", Oggetto::TipoChiamata::Metodo, v).Testo(), "fatto");
    EXPECT_EQ(v.Intero(), 42);
    EXPECT_TRUE(fnChiamaPerNome(o, "Rompe", Oggetto::TipoChiamata::Metodo, v).EVuoto());
    EXPECT_EQ(v.Intero(), 7);
    EXPECT_TRUE(fnChiamaPerNome(o, "Assente", Oggetto::TipoChiamata::Metodo, v).EVuoto());
    EXPECT_TRUE(fnChiamaPerNome(nullptr, "Raddoppia", Oggetto::TipoChiamata::Metodo, v).EVuoto());
    EXPECT_EQ(ClassePerTag("cfnz730"), "cFnz730");
    EXPECT_EQ(ClassePerTag("cfnzcn"), "cFnzCNM");
    EXPECT_EQ(ClassePerTag("cFnz730"), "");
}

}  // namespace
