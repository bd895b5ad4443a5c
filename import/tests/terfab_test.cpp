// The land, buildings and lease-contract rows through the model's library (the binding, the
// shared sequence, the field logic, the contracts) and quadri RE, RQ, IQ, RM, RK and AC.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/errore.h"
#include "classi_sc_prova.h"
#include "com/registro.h"
#include "import/dispatcher.h"
#include "import/errori.h"
#include "import/fnzsc.h"
#include "import/importazione.h"
#include "import/modcontr.h"
#include "import/modterfab.h"
#include "import/routine_interno.h"
#include "isam/isam.h"
#include "import/terreni_fabbricati_import.h"
#include "import_fixture.h"
#include "KelRd3FabW32/kelrd3fab.h"
#include "kel32/kel32.h"
#include "ret/dichiarazione.h"
#include "terfab/terfab.h"

namespace {

constexpr const char* kCF = "RSSMRA80A01H501U";
constexpr int kDitta = 7;

TEST(IndiceModelloTerFab, TheLastThreeLettersAndTheEighthCharacterChooseTheLibrary) {
    const struct {
        const char* nome;
        int indice;
    } casi[] = {{"QuadroRAUSC", 8}, {"QuadroRBAQOV", 1}, {"QuadroRA730", 5}, {"QuadroRB730", 0},
                {"ContrattiRBUSP", 2}, {"ContrattiRBENC", 4}, {"QuadroRAENC", 9}, {"QuadroRBXYZ", 0},
                {"QuadroRAXYZ", 5}, {"RAUSC", 3}, {"", 0}};
    for (const auto& c : casi) EXPECT_EQ(importazione::fnIndiceModelloTerFab(c.nome), c.indice) << c.nome;
}

// ---- the binding ------------------------------------------------------------------------------

struct Visto {
    std::string testo;
    bool nullo = false;
    char tipo = 0;
    int chiamate = 0;
};
Visto& V() {
    static Visto v;
    return v;
}

TEST(LibreriaTerFab, AnIndexOutsideTheTenCallsNothingAndGivesZero) {
    for (int indice : {-1, 10}) {
        std::string cf = "ABC", tipo = "A";
        EXPECT_EQ(ModTerFab::fnCreateCacheTerFab(indice, cf, tipo), 0);
        EXPECT_EQ(cf, "ABC");
        EXPECT_EQ(ModTerFab::Libreria(indice), nullptr);
    }
    // the contract rows and the municipality descriptions exist for the buildings libraries only
    terfab::Esportazioni d = *KelRd6TerW32_Esportazione();
    d.fnCacheMulDataOp = [](char*, int32_t, int32_t, char*) -> int32_t { return ++V().chiamate; };
    V() = {};
    ModTerFab::SostituisciLibreria(8, &d);
    std::string op = "ADD";
    EXPECT_EQ(ModTerFab::fnCacheMulDataOpTerFab(8, op, 1, 0, nullptr), 0);
    EXPECT_EQ(V().chiamate, 0);
    ModTerFab::SostituisciLibreria(8, nullptr);
}

TEST(LibreriaTerFab, TextsComeBackWholeAndTheKindCrossesAsOneByte) {
    terfab::Esportazioni d = *KelRd6FabW32_Esportazione();
    d.fnSetBuffers = [](char* b1, char*, char*, char*, char*, int32_t, char*, int32_t, char tipo) -> int32_t {
        V().tipo = tipo;
        b1[10] = '\0';  // a NUL written inside the buffer
        b1[11] = 'Z';
        return 0;
    };
    d.fnCacheMulDataOp = [](char* op, int32_t, int32_t, char* r) -> int32_t {
        V().testo = op;
        V().nullo = r == nullptr;
        return 7;
    };
    ModTerFab::SostituisciLibreria(3, &d);
    V() = {};
    std::string b[5];
    for (auto& x : b) x.assign(terfab::DimensioneBuffer, ' ');
    std::string cf(100, ' ');
    ModTerFab::fnSetBuffersTerFab(3, b[0], b[1], b[2], b[3], b[4], 1, cf, 1, ModTerFab::ByteTipo("A"));
    EXPECT_EQ(V().tipo, 'D');
    ASSERT_EQ(b[0].size(), terfab::DimensioneBuffer);
    EXPECT_EQ(b[0][10], '\0');
    EXPECT_EQ(b[0][11], 'Z');
    EXPECT_EQ(ModTerFab::ByteTipo(""), 'C');
    EXPECT_EQ(ModTerFab::ByteTipo("B"), 'C');
    std::string op = "DELETEALL";
    EXPECT_EQ(ModTerFab::fnCacheMulDataOpTerFab(3, op, 4, 0, nullptr), 7);
    EXPECT_EQ(V().testo, "DELETEALL");
    EXPECT_TRUE(V().nullo);
    ModTerFab::SostituisciLibreria(3, nullptr);
}

// A run over many declarants: the stand-in holds the elements of the declarant opened last, as
// much memory after 50 declarants as after 5, and a declarant opened again finds its elements.
TEST(LibreriaTerFab, TheStandInHoldsOneDeclarantsElementsHoweverManyCame) {
    terfab::StandIn s("prova", true, "USC");
    auto tenuti = [&] {
        std::size_t byte = 0;
        for (const auto& [chiave, elementi] : s.Archivio())
            for (const auto& [n, e] : elementi)
                for (const auto& b : e.buffer) byte += b.size();
        return byte;
    };
    auto codice = [](int i) {
        std::string cf = "TRRFBB80A01H" + std::to_string(1000 + i);
        return cf + std::string(100 - cf.size(), ' ');
    };
    std::string b[5];
    for (auto& x : b) x.assign(terfab::DimensioneBuffer, ' ');
    char* p[5] = {b[0].data(), b[1].data(), b[2].data(), b[3].data(), b[4].data()};
    std::size_t dopoCinque = 0;
    for (int i = 0; i < 50; ++i) {
        std::string cf = codice(i), tipo = "A";
        EXPECT_EQ(s.fnCreateCache(cf.data(), tipo.data()), 0) << i;
        for (int n = 1; n <= 15; ++n) {
            s.fnSetBuffers(p, n, cf.data(), n, 'D');
            s.fnAddInCache(p);
            s.fnRegistra(p, 0, 1, 1);
        }
        s.fnDestroyCache(0);
        if (i == 4) dopoCinque = tenuti();
    }
    EXPECT_EQ(tenuti(), dopoCinque);
    EXPECT_EQ(tenuti(), 15 * 5 * terfab::DimensioneBuffer);
    std::string cf = codice(49), tipo = "A";
    EXPECT_EQ(s.fnCreateCache(cf.data(), tipo.data()), 15);
}

// Each cache opened is the one of its tax code and part, whichever was open before it (and whether or
// not it was destroyed first): the elements of one are never read or added in another.
TEST(LibreriaTerFab, EachCacheOpenedIsThatOfItsTaxCodeAndPart) {
    terfab::StandIn s("prova", false, "USC");
    std::string b[5];
    for (auto& x : b) x.assign(terfab::DimensioneBuffer, ' ');
    char* p[5] = {b[0].data(), b[1].data(), b[2].data(), b[3].data(), b[4].data()};
    auto apri = [&](const char* codice, const char* parte) {
        std::string cf = codice, tipo = parte;
        cf.resize(100, ' ');
        return s.fnCreateCache(cf.data(), tipo.data());
    };
    auto aggiungi = [&](const char* codice, int n) {
        std::string cf = codice;
        s.fnSetBuffers(p, n, cf.data(), n, 'D');
        s.fnAddInCache(p);
    };
    ASSERT_EQ(apri("AAAAAA80A01H501A", "A"), 0);
    aggiungi("AAAAAA80A01H501A", 1);
    const struct Passo {
        const char *codice, *parte;
        bool distrutta;  // the cache before destroyed first
        int32_t presenti;
    } passi[] = {
        {"AAAAAA80A01H501A", "B", false, 0},  // the other part of the same declarant
        {"AAAAAA80A01H501A", "A", false, 1},
        {"BBBBBB80A01H501B", "A", false, 0},  // another declarant: the first one's elements go
        {"BBBBBB80A01H501B", "A", true, 0},
        {"AAAAAA80A01H501A", "A", true, 0},
    };
    for (const Passo& x : passi) {
        SCOPED_TRACE(std::string(x.codice) + " " + x.parte);
        if (x.distrutta) s.fnDestroyCache(0);
        EXPECT_EQ(apri(x.codice, x.parte), x.presenti);
        EXPECT_EQ(s.fnGetFromCache(1, p), x.presenti);
    }
    // no cache open, after its destruction or after the stand-in was cleared: nothing is found
    aggiungi("AAAAAA80A01H501A", 2);
    s.fnDestroyCache(0);
    EXPECT_EQ(s.fnGetFromCache(2, p), 0);
    EXPECT_EQ(apri("AAAAAA80A01H501A", "A"), 1);
    s.Archivio().clear();  // the elements taken away by the caller, the cache still open
    EXPECT_EQ(s.fnGetFromCache(2, p), 0);
    aggiungi("AAAAAA80A01H501A", 2);
    s.Azzera();
    EXPECT_EQ(s.fnGetFromCache(2, p), 0);
    EXPECT_EQ(apri("AAAAAA80A01H501A", "A"), 0);
}

// The record keeps the last calls however full it got and whenever it was asked for on the way.
TEST(LibreriaTerFab, TheRecordOfCallsKeepsTheLastOnesWhenEverItIsRead) {
    const int oltre = static_cast<int>(terfab::ChiamateTenute) + 10;
    std::vector<std::string> attese;
    for (int i = static_cast<int>(terfab::ChiamateTenute / 2); i < oltre; ++i)
        attese.push_back("fnDestroyFabsCacheUSCW32 " + std::to_string(i));
    for (const int letta : {-1, 1000, static_cast<int>(terfab::ChiamateTenute) + 4}) {
        terfab::StandIn s("prova", true, "USC");
        for (int i = 0; i < oltre; ++i) {
            s.fnDestroyCache(i);
            if (i == letta) { EXPECT_EQ(s.Chiamate().back(), "fnDestroyFabsCacheUSCW32 " + std::to_string(i)); }
        }
        EXPECT_EQ(s.Chiamate(), attese) << letta;
    }
}

// Each call is recorded as its export name and its values in order, whatever their mix: numbers
// of either sign up to 32 bits' ends, an empty text, a text between numbers, a text longer than
// the room the record had made.
TEST(LibreriaTerFab, EachCallIsRecordedAsItsNameAndItsValuesInOrder) {
    terfab::StandIn s("prova", true, "USC");
    std::string b[5];
    for (auto& x : b) x.assign(terfab::DimensioneBuffer, ' ');
    char* p[5] = {b[0].data(), b[1].data(), b[2].data(), b[3].data(), b[4].data()};
    std::string cf = "RSSMRA80A01H501U" + std::string(84, ' '), vuoto, elimina = "DELETEALL", riga = "X",
                lungo(20000, 'L');
    const struct {
        std::function<void()> chiamata;
        std::string attesa;
    } casi[] = {
        {[&] { s.fnCreateCache(cf.data(), vuoto.data()); }, "fnCreateFabsCacheUSCW32 RSSMRA80A01H501U "},
        {[&] { s.fnSetBuffers(p, -2147483647 - 1, cf.data(), 3, 'D'); }, "fnSetFabBuffersUSCW32 3 D -2147483648"},
        {[&] { s.fnAddInCache(p); }, "fnAddFabInCacheUSCW32 3"},
        {[&] { s.sbChiamate(p, -1, 0, 2147483647); }, "sbChiamateFabUSCW32 -1 0 2147483647"},
        {[&] { s.fnRegistra(p, 4, -5, 6); }, "fnRegistraFabUSCW32 3 4 -5 6"},
        {[&] { s.fnGetFromCache(-7, p); }, "fnGetFabFromCacheUSCW32 -7"},
        {[&] { s.fnCacheMulDataOp(elimina.data(), 3, riga.data()); }, "fnCacheMulDataOpUSCW32 DELETEALL 3"},
        {[&] { s.fnCacheMulDataOp(lungo.data(), 3, riga.data()); }, "fnCacheMulDataOpUSCW32 " + lungo + " 3"},
        {[&] { s.fnLoopOnCache(p[0]); }, "fnLoopOnFabsFromCacheUSCW32"},
        {[&] { s.fnDestroyCache(0); }, "fnDestroyFabsCacheUSCW32 0"},
    };
    std::vector<std::string> attese;
    for (const auto& c : casi) {
        c.chiamata();
        attese.push_back(c.attesa);
    }
    EXPECT_EQ(s.Chiamate(), attese);
}

// The calls for buffers whose blank tails the caller knows leave in the buffers and in the
// elements byte for byte what the calls over the whole buffers leave, and are recorded the same:
// tails longer and shorter than the element's, an element read back after a shorter write, a
// buffer not passed, and the nodes of a declarant gone serving the next one's elements.
TEST(LibreriaTerFab, BuffersWithKnownTailsEndAsTheWholeBuffersDo) {
    terfab::StandIn interi("prova", true, "USC"), noti("prova", true, "USC");
    struct Cinque {
        std::string b[5];
        std::size_t usato[5];
        char* p[5];
        Cinque() {
            for (int i = 0; i < 5; ++i) {
                b[i].assign(terfab::DimensioneBuffer, ' ');
                usato[i] = terfab::DimensioneBuffer;
                p[i] = b[i].data();
            }
        }
    } x, y;  // x through the whole buffers, y with its tails
    auto scrivi = [&](int i, std::size_t da, const std::string& testo) {
        x.b[i].replace(da, testo.size(), testo);
        y.b[i].replace(da, testo.size(), testo);
        y.usato[i] = std::max(y.usato[i], da + testo.size());
    };
    auto uguali = [&](const char* dove) {
        SCOPED_TRACE(dove);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(x.b[i], y.b[i]) << "buffer " << i + 1;
        ASSERT_EQ(interi.Archivio().size(), noti.Archivio().size());
        for (const auto& [chiave, elementi] : interi.Archivio()) {
            const auto& altri = noti.Archivio()[chiave];
            ASSERT_EQ(elementi.size(), altri.size()) << chiave;
            for (const auto& [n, e] : elementi)
                for (int i = 0; i < 5; ++i) EXPECT_EQ(e.buffer[i], altri.at(n).buffer[i]) << n << ", buffer " << i + 1;
        }
    };
    auto codice = [](const char* cf) { return std::string(cf) + std::string(84, ' '); };
    for (const char* cf : {"TRRFBB80A01H5010", "TRRFBB80A01H5011"}) {
        std::string c = codice(cf), tipo = "A";
        EXPECT_EQ(interi.fnCreateCache(c.data(), tipo.data()), noti.fnCreateCache(c.data(), tipo.data()));
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(interi.fnGetFromCache(n, x.p), noti.fnGetFromCache(n, y.p, y.usato));
            interi.fnSetBuffers(x.p, 7, c.data(), n, 'D');
            noti.fnSetBuffers(y.p, y.usato, 7, c.data(), n, 'D');
            uguali("nuovo");
            if (n > 1) {
                std::string giro(terfab::DimensioneBuffer, ' ');
                ASSERT_EQ(interi.fnLoopOnCache(giro.data()), 1);
                int32_t primo = 0;
                ASSERT_EQ(noti.fnLoopOnCache(primo), 1);
                EXPECT_EQ(primo, ldint(giro.data() + terfab::PosizioneNumero));
                char* solo5x[5] = {nullptr, nullptr, nullptr, nullptr, x.p[4]};
                char* solo5y[5] = {nullptr, nullptr, nullptr, nullptr, y.p[4]};
                interi.fnGetFromCache(primo, solo5x);
                noti.fnGetFromCache(primo, solo5y, y.usato);
                uguali("buffer 5 del primo");
            }
            scrivi(0, 40, "elemento " + std::to_string(n));
            scrivi(4, 100 * static_cast<std::size_t>(n), std::string(50 * n, 'q'));
            if (n == 1) scrivi(2, terfab::DimensioneBuffer - 4, "coda");
            interi.fnAddInCache(x.p);
            noti.fnAddInCache(y.p, y.usato);
            uguali("aggiunto");
            scrivi(0, 3000, "dopo la logica");
            interi.fnRegistra(x.p, 0, 1, 1);
            noti.fnRegistra(y.p, y.usato, 0, 1, 1);
            uguali("registrato");
        }
        // element 1 laid again from new buffers, shorter than its own, then read back over others
        interi.fnSetBuffers(x.p, 7, c.data(), 1, 'D');
        noti.fnSetBuffers(y.p, y.usato, 7, c.data(), 1, 'D');
        interi.fnRegistra(x.p, 0, 1, 1);
        noti.fnRegistra(y.p, y.usato, 0, 1, 1);
        EXPECT_EQ(interi.fnGetFromCache(3, x.p), noti.fnGetFromCache(3, y.p, y.usato));
        EXPECT_EQ(interi.fnGetFromCache(1, x.p), noti.fnGetFromCache(1, y.p, y.usato));
        uguali("riletto");
        char* senza2x[5] = {x.p[0], nullptr, x.p[2], x.p[3], x.p[4]};
        char* senza2y[5] = {y.p[0], nullptr, y.p[2], y.p[3], y.p[4]};
        interi.fnRegistra(senza2x, 0, 1, 1);
        noti.fnRegistra(senza2y, y.usato, 0, 1, 1);
        uguali("senza il buffer 2");
        interi.fnDestroyCache(0);
        noti.fnDestroyCache(0);
    }
    EXPECT_EQ(interi.Chiamate(), noti.Chiamate());
}

TEST(LibreriaTerFab, IndexZeroReachesThe730BuildingsEngine) {
    kelrd3fab::Azzera();
    KelRd3FabW32_Risultati() = {};
    KelRd3FabW32_Risultati().precedente = 3;
    std::string record(40, ' ');
    EXPECT_EQ(ModTerFab::fnLeggiPrecedenteElementoPrincipaleTerFab(0, record), 3);
    std::string cf = std::string(kCF) + std::string(84, ' '), tipo = "A";
    EXPECT_EQ(ModTerFab::fnCreateCacheTerFab(0, cf, tipo), 0);
    EXPECT_EQ(cf.size(), 100u);
    EXPECT_EQ(kelrd3fab::Chiamate(),
              (std::vector<std::string>{"sbLeggiPrecedenteElementoPrincipale730W32",
                                        std::string("fnCreateFabsCache730W32 ") + kCF + " A"}));
    KelRd3FabW32_Risultati() = {};
    kelrd3fab::Azzera();
}

TEST(LibreriaTerFab, AMissingExportIsARunTimeError) {
    terfab::Esportazioni d = *KelRd5TerW32_Esportazione();
    d.sbSettaAmbiente = nullptr;
    ModTerFab::SostituisciLibreria(7, &d);
    EXPECT_THROW(ModTerFab::sbSettaAmbienteTerFab(7), Errore);
    ModTerFab::SostituisciLibreria(7, nullptr);
}

// ---- the land, building and contract rows of the company return --------------------------------

class TerreniFabbricati : public ::testing::Test, protected CartelleImportazione {
protected:
    void SetUp() override {
        Prepara("terfab");
        classi_sc::Prepara(kCF, kDitta);
        auto pds = std::make_shared<PdsLoader>();
        ASSERT_TRUE(pds->Load("TERFAB")) << pds->UltimoErrore();
        ModContr::Stato().DescrittoriCaricati = {nullptr, pds, pds};
        set = pds;
        host.Attiva();
        importazione::Importazione().Dichiarazione = &host;
        KelRd6TerW32_StandIn().Azzera();
        KelRd6FabW32_StandIn().Azzera();
        KelRd5FabW32_StandIn().Azzera();
        ASSERT_NO_FATAL_FAILURE(RegistraSocieta(kCF, kDitta));
    }
    // The company's register record, under its company code.
    static void RegistraSocieta(const char* cf, int ditta) {
        Pds a;
        std::shared_ptr<Record> r;
        ASSERT_NO_FATAL_FAILURE(classi_sc::AnagraficaSocieta(a, cf, r));
        r->Field("D6CODICE").SetValue(ditta);
        ASSERT_EQ(r->Save(1), 0);
    }
    void TearDown() override {
        classi_sc::Rimuovi();
        importazione::Importazione().Dichiarazione = nullptr;
        for (int i = 0; i < 10; ++i) ModTerFab::SostituisciLibreria(i, nullptr);
        Ripristina();
    }
    std::shared_ptr<Record> Terreno(int numero, const char* cf = kCF) {
        auto r = set->Record(45);
        r->Field("QQTR").SetValue("A");
        r->Field("REDACOFISC").SetValue(cf);
        r->Field("QQNUQUA").SetValue(numero);
        r->Field("REDACODIC").SetValue(kDitta);
        return r;
    }
    std::shared_ptr<Record> Fabbricato(int numero) {
        auto r = set->Record(46);
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCF);
        r->Field("QQNUQUA").SetValue(numero);
        r->Field("REDBCODIC").SetValue(kDitta);
        return r;
    }
    std::shared_ptr<Record> Contratto(int riga, int modulo) {
        auto r = set->Record(47);
        r->Field("REDBMULTR").SetValue("A");
        r->Field("REDBMULCOFI").SetValue(kCF);
        r->Field("REDBMULSEZ").SetValue("1");
        r->Field("REDBMULIDFAB").SetValue("F1");
        r->Field("REDBMULNELEM").SetValue("3");
        r->Field("REDBNURIGO").SetValue(riga);
        r->Field("REDBNUMODULO").SetValue(modulo);
        r->Field("REDBINF30GG").SetValue("1");
        return r;
    }
    // The method by name through a fresh instance, as the dispatcher calls it.
    void Chiama(const char* classe, const std::string& metodo, std::shared_ptr<Record>& r) {
        r = ChiamaPostImportazione(classe, metodo, r);
    }
    static std::vector<std::string> Nomi(const std::vector<std::string>& chiamate) {
        std::vector<std::string> n;
        for (const auto& c : chiamate) n.push_back(c.substr(0, c.find(' ')));
        return n;
    }

    std::shared_ptr<PdsLoader> set;
    Dichiarazione host;
};

TEST_F(TerreniFabbricati, ANewContinuationLandRowTakesThePreviousMainElementInOrder) {
    static std::string passato;
    static std::size_t lunghezza = 0;
    terfab::Esportazioni d = *KelRd6TerW32_Esportazione();
    d.fnLeggiPrecedente = [](char* r) -> int32_t {
        passato.assign(r, lunghezza);  // the record's binary fields may hold NUL bytes
        return KelRd6TerW32_Esportazione()->fnLeggiPrecedente(r);
    };
    ModTerFab::SostituisciLibreria(8, &d);
    KelRd6TerW32_StandIn().Imposta().precedente = 4;
    auto r = Terreno(2);
    r->Field("REDACONTCOPIA").SetValue("1");
    r->Field("REDAREDOMR").SetValue(123.0);
    r->Field("REDAESEIMUCOPIA").SetValue("1");
    const int copia = r->Field("REDACONTCOPIA").Start();
    lunghezza = r->buffer().size();
    Chiama("cFnzUSC", "QuadroRAUSC", r);

    EXPECT_EQ(passato.substr(copia, 1), "X");  // the record the library read already says "X"
    EXPECT_EQ(r->Field("REDACONTINUA").Testo(), "X");
    EXPECT_EQ(r->Field("REDACODRIP").Intero(), 4);
    EXPECT_EQ(r->Field("REDAREDOMC").Numero(), 123.0);
    EXPECT_EQ(r->Field("REDAESEIMUCOPIA").Testo(), "X");
    EXPECT_EQ(r->Field("REDAESENTEIMU").Testo(), "X");
    EXPECT_EQ(Nomi(KelRd6TerW32_StandIn().Chiamate()),
              (std::vector<std::string>{"sbSettaAmbienteTerUSCW32", "sbLeggiPrecedenteElementoPrincipaleTerUSCW32",
                                        "fnCreateTersCacheUSCW32", "fnGetTerFromCacheUSCW32", "fnSetTerBuffersUSCW32",
                                        "fnAddTerInCacheUSCW32", "sbChiamateTerUSCW32", "fnRegistraTerUSCW32",
                                        "fnDestroyTersCacheUSCW32", "sbFreeTerRTOOLSUSCW32"}));
    const auto& c = KelRd6TerW32_StandIn().Chiamate();
    EXPECT_EQ(c[4], "fnSetTerBuffersUSCW32 2 D 7");
    EXPECT_EQ(c[6], "sbChiamateTerUSCW32 0 1 1");
    EXPECT_EQ(c[7], "fnRegistraTerUSCW32 2 0 1 1");
    EXPECT_EQ(c[8], "fnDestroyTersCacheUSCW32 0");
    EXPECT_EQ(Dichiarazione::Corrente(), &host);
    // the element the library keeps carries the link too
    auto& el = KelRd6TerW32_StandIn().Archivio()[std::string(kCF) + "|D"][2];
    EXPECT_EQ(ldint(el.buffer[0].data() + r->Field("REDACODRIP").Start()), 4);
}

TEST_F(TerreniFabbricati, TheInstalledRoutinesServeTheClassesOfTheOtherModels) {
    ModTerFab::InstallaRoutine();
    Variante risultato;
    int indice = importazione::fnIndiceModelloTerFab("QuadroRAUSC");
    auto r = Terreno(1);
    importazione::TerreniFabbricati().sbImportaTerreniRA(risultato, indice, *r);
    EXPECT_EQ(KelRd6TerW32_StandIn().Chiamate().size(), 9u);  // a new element, no walk, no continuation
    // a 730 land row of a declarant the 730 return does not hold reaches its library and calls nothing
    indice = importazione::fnIndiceModelloTerFab("QuadroRA730");
    KelRd3TerW32_StandIn().Azzera();
    auto a = Terreno(1, "VRDLGU70A01F205X");
    importazione::TerreniFabbricati().sbImportaTerreniRA(risultato, indice, *a);
    EXPECT_TRUE(KelRd3TerW32_StandIn().Chiamate().empty());
    EXPECT_EQ(Dichiarazione::Corrente(), &host);
    importazione::InstallaRoutineTerreniFabbricati(nullptr);
}

TEST_F(TerreniFabbricati, AnExistingLandElementRunsTheFieldLogicOnceWithoutTheComputation) {
    auto r = Terreno(3);
    Chiama("cFnzUSC", "QuadroRAUSC", r);
    KelRd6TerW32_StandIn().Chiamate().clear();
    auto s = Terreno(3);
    s->Field("REDASTATERCOPIA").SetValue("2");
    Chiama("cFnzUSC", "QuadroRAUSC", s);
    const auto n = Nomi(KelRd6TerW32_StandIn().Chiamate());
    EXPECT_EQ(std::count(n.begin(), n.end(), "sbChiamateTerUSCW32"), 0);
    EXPECT_EQ(std::count(n.begin(), n.end(), "fnRegistraTerUSCW32"), 1);
    EXPECT_EQ(s->Field("REDATITOLO1").Testo(), "2");
    EXPECT_EQ(s->Field("REDACONTINUA").Testo(), "");
}

// The row's buffers are kept from row to row: a new element holds only what the library and its
// own row laid, whatever the rows before it left in them.
TEST_F(TerreniFabbricati, ANewElementHoldsNothingOfThePreviousRows) {
    auto elemento = [](int n) { return KelRd6TerW32_StandIn().Archivio()[std::string(kCF) + "|D"][n]; };
    auto quarto = [&](bool pieni) {
        KelRd6TerW32_StandIn().Azzera();
        for (const int n : {3, 3}) {  // a new element, then the same one again, existing
            auto r = Terreno(n);
            if (pieni) {
                r->Field("REDAREDOMR").SetValue(123.0);
                r->Field("REDAREAGRR").SetValue(45.0);
                r->Field("REDASTATERCOPIA").SetValue("2");
                r->Field("REDACONTCOPIA").SetValue("X");
            }
            Chiama("cFnzUSC", "QuadroRAUSC", r);
        }
        auto r = Terreno(4);
        Chiama("cFnzUSC", "QuadroRAUSC", r);
        // buffer 5 of a new element is that of the cache's first one
        EXPECT_EQ(elemento(4).buffer[4], elemento(3).buffer[4]);
        return std::pair{elemento(4), r->buffer()};
    };
    const auto [vuoto, rigaVuota] = quarto(false);
    const auto [dopoPieni, rigaDopoPieni] = quarto(true);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dopoPieni.buffer[i], vuoto.buffer[i]) << "buffer " << i + 1;
    EXPECT_EQ(rigaDopoPieni, rigaVuota);
}

// While the stand-in's own entry table serves the index, a row reaches the stand-in straight with
// its buffers' known tails: the rows, the elements, their contracts and the calls are those of
// the same rows through the entry table (a copy of it put in its place), whose new elements go
// through the field logic a second time after the library's computation.
TEST_F(TerreniFabbricati, RowsReachingTheStandInStraightEndAsThroughItsEntryTable) {
    struct Esito {
        std::vector<std::string> righe, chiamate, elementi;
    };
    auto corsa = [&](bool perTabella) {
        KelRd6TerW32_StandIn().Azzera();
        KelRd6FabW32_StandIn().Azzera();
        static terfab::Esportazioni fab, ter;
        fab = *KelRd6FabW32_Esportazione();
        ter = *KelRd6TerW32_Esportazione();
        ModTerFab::SostituisciLibreria(3, perTabella ? &fab : nullptr);
        ModTerFab::SostituisciLibreria(8, perTabella ? &ter : nullptr);
        EXPECT_EQ(ModTerFab::StandInProprio(3) == nullptr, perTabella);
        Esito e;
        for (const int n : {1, 2, 2}) {  // two new buildings, then the second again
            auto r = Fabbricato(n);
            r->Field("REDBRENRED").SetValue("02");
            r->Field("REDBCANONE").SetValue("1");
            r->Field("REDBREDEFF").SetValue(950.0 + n);
            Chiama("cFnzUSC", "QuadroRBUSC", r);
            e.righe.push_back(r->buffer());
        }
        auto c = Contratto(2, 1);
        Chiama("cFnzUSC", "ContrattiRBSC", c);
        e.righe.push_back(c->buffer());
        for (const int n : {3, 4, 3}) {  // a land element, a continuation, the first again
            auto r = Terreno(n);
            r->Field("REDAREDOMR").SetValue(100.0 + n);
            r->Field("REDASTATERCOPIA").SetValue("1");
            if (n == 4) r->Field("REDACONTCOPIA").SetValue("X");
            Chiama("cFnzUSC", "QuadroRAUSC", r);
            e.righe.push_back(r->buffer());
        }
        {
            // element 3 laid as new (the read answers 0) and its field logic failing (its set is
            // missing): it stays as the row added it
            auto& caricati = ModContr::Stato().DescrittoriCaricati;
            const auto tutti = caricati;
            caricati.resize(2);
            KelRd6TerW32_StandIn().Imposta().lettura = 0;
            auto r = Terreno(3);
            r->Field("REDACONTCOPIA").SetValue("X");
            Chiama("cFnzUSC", "QuadroRAUSC", r);
            KelRd6TerW32_StandIn().Imposta().lettura.reset();
            caricati = tutti;
        }
        for (terfab::StandIn* s : {&KelRd6FabW32_StandIn(), &KelRd6TerW32_StandIn()}) {
            for (const auto& ch : s->Chiamate()) e.chiamate.push_back(ch);
            for (const auto& [chiave, elementi] : s->Archivio())
                for (const auto& [n, el] : elementi) {
                    for (const auto& b : el.buffer) e.elementi.push_back(chiave + std::to_string(n) + ":" + b);
                    for (const auto& ct : el.contratti) e.elementi.push_back(ct);
                }
        }
        return e;
    };
    const Esito diretta = corsa(false), perTabella = corsa(true);
    EXPECT_EQ(diretta.righe, perTabella.righe);
    EXPECT_EQ(diretta.chiamate, perTabella.chiamate);
    EXPECT_EQ(diretta.elementi, perTabella.elementi);
    EXPECT_EQ(diretta.elementi.size(), 5u * 4u + 1u);  // four elements, one contract
}

// A library whose computation writes into the new element's buffer 1 has the field logic run
// again over what it wrote: the building's municipality it computed is copied, a land flag it
// changed is the logic's again.
TEST_F(TerreniFabbricati, WhatALibrarysComputationWritesGoesThroughTheFieldLogicAgain) {
    static int posto = 0;
    static const char* scritto = "";
    const struct {
        int indice;
        const char *metodo, *campo, *testo, *atteso, *valore;
    } casi[] = {{3, "QuadroRBUSC", "REDBCOMU", "TORINO", "REDBICOMU", "TORINO"},
                {8, "QuadroRAUSC", "REDAIAP", "Z", "REDAIAP", "X"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.metodo);
        const bool fabbricato = c.indice == 3;
        KelRd6TerW32_StandIn().Azzera();
        KelRd6FabW32_StandIn().Azzera();
        static terfab::Esportazioni d;
        d = fabbricato ? *KelRd6FabW32_Esportazione() : *KelRd6TerW32_Esportazione();
        d.sbChiamate = [](char* b1, char* b2, char* b3, char* b4, char* b5, int32_t a, int32_t x, int32_t y) {
            const terfab::Esportazioni* proprio = ModTerFab::IndiceCorrente() == 3 ? KelRd6FabW32_Esportazione()
                                                                                   : KelRd6TerW32_Esportazione();
            proprio->sbChiamate(b1, b2, b3, b4, b5, a, x, y);
            std::memcpy(b1 + posto, scritto, std::strlen(scritto));
        };
        ModTerFab::SostituisciLibreria(c.indice, &d);
        auto r = fabbricato ? Fabbricato(2) : Terreno(2);
        if (!fabbricato) r->Field("REDAIAPCOPIA").SetValue("1");
        posto = r->Field(c.campo).Start();
        scritto = c.testo;
        Chiama("cFnzUSC", c.metodo, r);
        auto& s = fabbricato ? KelRd6FabW32_StandIn() : KelRd6TerW32_StandIn();
        auto el = set->Record(fabbricato ? 46 : 45);
        el->setBuffer(s.Archivio()[std::string(kCF) + "|D"][2].buffer[0]);
        EXPECT_EQ(el->Field(c.atteso).Testo(), c.valore);
        ModTerFab::SostituisciLibreria(c.indice, nullptr);
    }
}

// The field logic of a land and of a building element, run again over what it left with the same
// imported row, leaves every byte as it stands, in the element layouts of each model the program
// ships: blank, zero, largest and negative values and the codes that switch other fields, over a
// blank element and over one holding other values (what a library's start or an earlier row may
// leave in it).
TEST_F(TerreniFabbricati, TheFieldLogicOverWhatItLeftLeavesItAsItIsInEveryModelsLayout) {
    using Valori = std::vector<std::pair<const char*, const char*>>;
    const Valori fabbricati[] = {
        {},
        {{"REDBRENDI2", "0"}, {"REDBREDEFF", "0"}, {"REDBSPESE", "0"}, {"REDBPERCPO", "0"}, {"REDBGGPOSST", "0"}},
        {{"REDBRENDI2", "99999999999.99"}, {"REDBREDEFF", "99999999999.99"}, {"REDBSPESE", "99999999999.99"},
         {"REDBPERCPO", "100"}, {"REDBGGPOSST", "366"}, {"REDBCODCOMU", "Z999"}, {"REDBRENRED", "01"}},
        {{"REDBREDEFF", "-0.01"}, {"REDBRENDI2", "-1234.5"}, {"REDBCANONE", "4"}},
        {{"REDBRENRED", "01"}, {"REDBREDEFF", "10"}, {"REDBCANONE", "1"}, {"REDBCODCOMU", "H501"}},
        {{"REDBRENRED", "05"}, {"REDBREDEFF", "1234.56"}, {"REDBCANONE", "2"}, {"REDBSTAEM", "1"}, {"REDBSTAEMCOPIA", "2"}},
        {{"REDBRENRED", "09"}, {"REDBCANONE", "3"}, {"REDBOPCED", "1"}, {"REDBSTORICO", "1"}, {"REDBESENTEIMU", "1"}},
        {{"REDBRENRED", "AB"}, {"REDBOPCED", "X"}, {"REDBCASIPAR", "1"}, {"REDBESENTEIMU", "X"}, {"REDBREDEFF", "650"}}};
    const Valori terreni[] = {
        {},
        {{"REDAREDOMR", "0"}, {"REDAREAGRR", "0"}, {"REDAGGINTER", "0"}, {"REDAPQDIRPCOPIA", "0"}},
        {{"REDAREDOMR", "99999999999.99"}, {"REDAREAGRR", "99999999999.99"}, {"REDAGGINTER", "366"},
         {"REDAPQDIRPCOPIA", "100"}},
        {{"REDAREDOMR", "-0.01"}, {"REDAREAGRR", "-1234.5"}},
        {{"REDAESEIMUCOPIA", "1"}, {"REDAIAPCOPIA", "1"}, {"REDASTATERCOPIA", "2"}, {"REDACAFFCOPIA", "1"},
         {"REDACONPARCOPIA", "1"}, {"REDACONTINUA", "X"}},
        {{"REDAESEIMUCOPIA", "X"}, {"REDAIAPCOPIA", "2"}, {"REDASTATERCOPIA", "9"}}};
    // Other values an element may hold before the logic runs, and bytes past its fields.
    const Valori altriFabbricato = {{"REDBCOMU", "ROMA"},   {"REDBPROVIN", "RM"}, {"REDBRENDI2", "321.09"},
                                    {"REDBUTILIZ", "9"},    {"REDBREFLU", "5"},   {"REDBICOMU", "ALTRO"},
                                    {"REDBCANONE", "3"},    {"REDBOPCED", "X"},   {"REDBSTORICO", "X"}};
    const Valori altriTerreno = {{"REDAESENTEIMU", "Z"}, {"REDATITOLO1", "7"}, {"REDASTATER", "5"},
                                 {"REDAREDOMC", "1.5"},  {"REDAIAP", "X"}};
    const struct {
        const char* set;
        int fabbricati, terreni, layoutFabbricati, layoutTerreni;
    } modelli[] = {{"RD3IMP01", 0, 5, 4, 3},   {"RD4IMP02", 1, 6, 12, 11}, {"RD5IMP01", 2, 7, 101, 100},
                   {"RD6QUARU", 3, 8, 46, 45}, {"RD6BQRAB", 4, 9, 1, 0}};
    Pds::ImpostaCartellaDescrittori(std::filesystem::path(REDDITI_DATA_DIR) / "descriptors");
    for (const auto& m : modelli) {
        auto pds = std::make_shared<PdsLoader>();
        ASSERT_TRUE(pds->Load(m.set)) << pds->UltimoErrore();
        ModContr::Stato().DescrittoriCaricati = {nullptr, pds, pds};
        for (const bool fabbricato : {true, false}) {
            const int layout = fabbricato ? m.layoutFabbricati : m.layoutTerreni;
            auto elemento = [&](const Valori& valori) {
                auto r = pds->Record(layout);
                for (const auto& [campo, valore] : valori) importazione::ScriviTesto(r->Field(campo), valore);
                std::string b = r->buffer();
                b.resize(terfab::DimensioneBuffer, ' ');
                b.replace(3000, 5, "coda!");
                return b;
            };
            const std::string inizi[] = {std::string(terfab::DimensioneBuffer, ' '),
                                         elemento(fabbricato ? altriFabbricato : altriTerreno)};
            for (const Valori& valori : fabbricato ? std::span<const Valori>(fabbricati) : std::span<const Valori>(terreni)) {
                auto importato = pds->Record(layout);
                for (const auto& [campo, valore] : valori) importazione::ScriviTesto(importato->Field(campo), valore);
                for (const std::string& inizio : inizi) {
                    SCOPED_TRACE(std::string(m.set) + (fabbricato ? " building " : " land ") +
                                 (valori.empty() ? "blank" : valori[0].first + std::string("=") + valori[0].second) +
                                 (&inizio == &inizi[0] ? ", blank element" : ", element with other values"));
                    std::string b = inizio;
                    const int indice = fabbricato ? m.fabbricati : m.terreni;
                    auto logica = [&] {
                        if (fabbricato) ModTerFab::sbRiportaDatiFabbricato(indice, b, *importato);
                        else ModTerFab::sbRiportaDatiTerreno(indice, b, *importato);
                    };
                    ASSERT_NO_THROW(logica());
                    const std::string primo = b;
                    // past the element record's own bytes the buffer is as it was
                    const std::size_t record = pds->Record(layout)->buffer().size();
                    EXPECT_EQ(primo.substr(record), inizio.substr(record));
                    ASSERT_NO_THROW(logica());
                    EXPECT_EQ(b, primo);
                    if (!valori.empty()) {
                        EXPECT_NE(b, inizio);
                    }
                }
            }
        }
    }
}

TEST_F(TerreniFabbricati, AnUnknownDeclarantCallsNoLibraryAndLeavesTheRow) {
    auto r = Terreno(1, "VRDLGU70A01F205X");
    r->Field("REDACONTCOPIA").SetValue("X");
    const std::string prima = r->buffer();
    Chiama("cFnzUSC", "QuadroRAUSC", r);
    EXPECT_TRUE(KelRd6TerW32_StandIn().Chiamate().empty());
    EXPECT_EQ(r->buffer(), prima);
    EXPECT_EQ(Dichiarazione::Corrente(), &host);
}

// A row takes back of the element's buffer 1 as many bytes as it holds, and at least the record
// its archive stores when it is on one, byte for byte: the rest of the buffer belongs to none of
// its fields and is never stored.
TEST_F(TerreniFabbricati, TheRowTakesBackBufferOneToItsLengthOrItsArchivesRecord) {
    Pds lungo;  // an archive of records longer than the rows' layouts
    ASSERT_TRUE(lungo.Load("FNZSCRU")) << lungo.UltimoErrore();
    ASSERT_GE(lungo.ApriArchivio(0), 0);
    const std::size_t archivio = static_cast<std::size_t>(isam::LunghezzaRecord(lungo.Handle(0)));
    struct Caso {
        bool terreno, sullArchivio;
    } const casi[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    int numero = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(numero));
        auto r = c.terreno ? Terreno(++numero) : Fabbricato(++numero);
        if (c.sullArchivio) r->fdArchivio(lungo.Handle(0));
        const std::size_t prima = r->buffer().size();
        ASSERT_LT(prima, archivio);
        Chiama("cFnzUSC", c.terreno ? "QuadroRAUSC" : "QuadroRBUSC", r);
        r->fdArchivio(-1);
        terfab::StandIn& s = c.terreno ? KelRd6TerW32_StandIn() : KelRd6FabW32_StandIn();
        const std::string& b1 = s.Archivio()[std::string(kCF) + "|D"][numero].buffer[0];
        EXPECT_EQ(r->buffer(), b1.substr(0, c.sullArchivio ? archivio : prima));
    }
}

// The own return object that found a declarant serves that declarant's next rows; a row of
// another declarant is run on a return opened on that one.
TEST_F(TerreniFabbricati, TheOwnReturnOfADeclarantServesItsNextRowsAndNotAnothers) {
    constexpr const char* kAltro = "BNCGNN75B02F205Z";
    ASSERT_NO_FATAL_FAILURE(RegistraSocieta(kAltro, kDitta + 1));
    static std::vector<std::pair<Dichiarazione*, std::string>> visti;
    visti.clear();
    terfab::Esportazioni d = *KelRd6TerW32_Esportazione();
    d.sbSettaAmbiente = [] {
        Dichiarazione* c = Dichiarazione::Corrente();
        visti.emplace_back(c, c && c->DichiaranteAperto() ? c->Dichiarante().CodiceFiscale() : "");
        KelRd6TerW32_Esportazione()->sbSettaAmbiente();
    };
    ModTerFab::SostituisciLibreria(8, &d);
    for (const auto& [numero, cf] : {std::pair{1, kCF}, std::pair{2, kCF}, std::pair{1, kAltro}, std::pair{3, kCF}}) {
        auto r = Terreno(numero, cf);
        Chiama("cFnzUSC", "QuadroRAUSC", r);
        EXPECT_EQ(Dichiarazione::Corrente(), &host);
    }
    ASSERT_EQ(visti.size(), 4u);
    for (std::size_t i = 0; i < visti.size(); ++i) {
        EXPECT_NE(visti[i].first, &host) << i;
        EXPECT_EQ(visti[i].second, i == 2 ? kAltro : kCF) << i;
    }
    EXPECT_EQ(KelRd6TerW32_StandIn().Archivio().size(), 1u);  // the last declarant's elements
    EXPECT_EQ(KelRd6TerW32_StandIn().Archivio().begin()->first, std::string(kCF) + "|D");
}

// The end of a declaration lets the kept return go: a declarant removed since is not found again.
TEST_F(TerreniFabbricati, AfterTheDeclarationsEndARemovedDeclarantIsNotFoundAgain) {
    auto r = Terreno(1);
    Chiama("cFnzUSC", "QuadroRAUSC", r);
    ASSERT_FALSE(KelRd6TerW32_StandIn().Chiamate().empty());
    {
        Pds a;
        std::shared_ptr<Record> d;
        ASSERT_NO_FATAL_FAILURE(classi_sc::AnagraficaSocieta(a, kCF, d));
        ASSERT_EQ(d->Reposition(false), 0);
        ASSERT_EQ(d->Delete(), 0);
    }
    importazione::FineDichiarazione(true);
    KelRd6TerW32_StandIn().Chiamate().clear();
    auto s = Terreno(2);
    Chiama("cFnzUSC", "QuadroRAUSC", s);
    EXPECT_TRUE(KelRd6TerW32_StandIn().Chiamate().empty());
    EXPECT_EQ(Dichiarazione::Corrente(), &host);
}

// A declaration's rows read the declarant's stored elements once: what the archive holds after a
// row is what the library registered, which the import stores as the row. The next row reads them
// again after a row that stopped on the way (the import stores it as it stood) and in an XML run
// (its writing replaces a key's stored records once it meets the key), and another declarant's row
// reads that declarant's. Element 9, stored before the rows and dropped from the archive after the
// first, shows whether a row read them again.
TEST_F(TerreniFabbricati, ADeclarationsRowsReadTheStoredElementsOnceUntilTheArchiveMayHaveChanged) {
    Pds::ImpostaCartellaDescrittori(std::filesystem::path(REDDITI_DATA_DIR) / "descriptors");
    Pds quadro;  // the land quadro's own archive, which the library reads
    ASSERT_TRUE(quadro.Load("RD6TERFAB"));
    ASSERT_GT(quadro.ApriArchivio(0), 0);
    auto registrato = [&](int numero) {
        auto w = quadro.Record(0);
        w->fdArchivio(quadro.Handle(0));
        w->Clear();
        w->Field("QQTR").SetValue("A");
        w->Field("REDACOFISC").SetValue(kCF);
        w->Field("QQNUQUA").SetValue(numero);
        return w;
    };
    static int fermata = 0;  // the row whose library call fails
    terfab::Esportazioni d = *KelRd6TerW32_Esportazione();
    d.sbChiamate = [](char* b1, char* b2, char* b3, char* b4, char* b5, int32_t a, int32_t c, int32_t e) {
        if (ldint(b1 + terfab::PosizioneNumero) == fermata) throw Errore(5, "guasto");
        KelRd6TerW32_Esportazione()->sbChiamate(b1, b2, b3, b4, b5, a, c, e);
    };
    ModTerFab::SostituisciLibreria(8, &d);
    const struct Caso {
        const char* nome;
        bool xml;
        int fermata;
        bool riletto;
    } casi[] = {{"telematico", false, 0, false}, {"xml", true, 0, true}, {"riga fermata", false, 2, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        KelRd6TerW32_StandIn().Azzera();
        ModContr::RilasciaRitornoTerFab();  // a new declaration
        importazione::Importazione().Xml = c.xml;
        fermata = c.fermata;
        for (int numero = 1; numero <= 3; ++numero)  // the case before's rows
            if (auto w = registrato(numero); w->Reposition(false) == 0) ASSERT_EQ(w->Delete(), 0);
        auto nove = registrato(9);
        nove->Field("REDAREDOMR").SetValue(99.0);
        ASSERT_EQ(nove->Save(1), 0);
        std::string comeStava;
        for (int numero = 1; numero <= 3; ++numero) {
            auto r = Terreno(numero);
            r->Field("REDAREDOMR").SetValue(10.0 * numero);
            if (numero == c.fermata) {
                EXPECT_THROW(ModTerFab::sbImportaTerreniRA(8, *r), Errore);
            } else {
                ModTerFab::sbImportaTerreniRA(8, *r);
            }
            // stored as the import stores the row, the one that stopped as it stood
            auto w = registrato(numero);
            w->setBuffer(r->buffer());
            ASSERT_EQ(w->Save(1), 0);
            if (numero == c.fermata) comeStava = w->buffer();
            if (numero == 1) {
                auto via = registrato(9);
                ASSERT_EQ(via->Reposition(false), 0);
                ASSERT_EQ(via->Delete(), 0);
            }
        }
        auto& elementi = KelRd6TerW32_StandIn().Archivio()[std::string(kCF) + "|D"];
        EXPECT_EQ(elementi.count(9), c.riletto ? 0u : 1u);
        EXPECT_EQ(elementi.size(), c.riletto ? 3u : 4u);
        if (c.fermata) EXPECT_EQ(elementi[c.fermata].buffer[0].substr(0, comeStava.size()), comeStava);
    }
    importazione::Importazione().Xml = false;
    // The next declarant's row finds that declarant's stored elements.
    constexpr const char* kAltro = "BNCGNN75B02F205Z";
    ASSERT_NO_FATAL_FAILURE(RegistraSocieta(kAltro, kDitta + 1));
    auto altrui = registrato(9);
    altrui->Field("REDACOFISC").SetValue(kAltro);
    ASSERT_EQ(altrui->Save(1), 0);
    auto r = Terreno(1, kAltro);
    ModTerFab::sbImportaTerreniRA(8, *r);
    EXPECT_EQ(KelRd6TerW32_StandIn().Archivio()[std::string(kAltro) + "|D"].count(9), 1u);
}

TEST_F(TerreniFabbricati, ALibraryFailureStillReleasesTheCacheAndMakesTheHostCurrent) {
    terfab::Esportazioni d = *KelRd6TerW32_Esportazione();
    d.sbChiamate = [](char*, char*, char*, char*, char*, int32_t, int32_t, int32_t) { throw Errore(5, "guasto"); };
    ModTerFab::SostituisciLibreria(8, &d);
    auto r = Terreno(1);
    EXPECT_THROW(ModTerFab::sbImportaTerreniRA(8, *r), Errore);
    EXPECT_EQ(Dichiarazione::Corrente(), &host);
    const auto n = Nomi(KelRd6TerW32_StandIn().Chiamate());
    ASSERT_GE(n.size(), 2u);
    EXPECT_EQ(n[n.size() - 2], "fnDestroyTersCacheUSCW32");
    EXPECT_EQ(n.back(), "sbFreeTerRTOOLSUSCW32");
}

TEST_F(TerreniFabbricati, BuildingFieldLogicUtilisationAndRent) {
    const struct {
        const char* renred;
        const char* canone;
        double effettivo;
        const char* utilizzo;
        double fluttuante;
    } casi[] = {{"01", "", 0, "1", 0},        {"01", "", 200, "3", 200},   {"07", "", 0, "07", 0},
                {"10", "", 0, "10", 0},       {"02", "1", 950, "2", 1000}, {"04", "2", 750, "4", 1000},
                {"05", "4", 650, "5", 1000},  {"03", "3", 500, "3", 500},
                // the same income again, without a rent type and then with the first one's
                {"02", "", 950, "2", 950},    {"02", "1", 950, "2", 1000}};
    int numero = 1;
    for (const auto& c : casi) {
        auto r = Fabbricato(numero++);
        r->Field("REDBRENRED").SetValue(c.renred);
        r->Field("REDBCANONE").SetValue(c.canone);
        r->Field("REDBREDEFF").SetValue(c.effettivo);
        r->Field("REDBESENTEIMU").SetValue("1");
        Chiama("cFnzUSC", "QuadroRBUSC", r);
        EXPECT_EQ(r->Field("REDBUTILIZ").Testo(), c.utilizzo) << c.renred;
        EXPECT_EQ(r->Field("REDBUTI1").Testo(), c.utilizzo);
        EXPECT_EQ(r->Field("REDBRENRED").Testo(), c.utilizzo);
        EXPECT_EQ(r->Field("REDBREFLU").Numero(), c.fluttuante) << c.canone;
        EXPECT_EQ(r->Field("REDBREDEFF").Numero(), c.fluttuante);
        EXPECT_EQ(r->Field("REDBOPCED").Testo(), std::string(c.canone) == "3" ? "X" : "");
        EXPECT_EQ(r->Field("REDBESENTEIMU").Testo(), "1");  // "X" for the partnership only
    }
    EXPECT_EQ(Dichiarazione::Corrente(), &host);
}

// The test set with the fields of layout `layout` (its line `riga`) listed the other way round:
// each at the same place of the row, at another position in the layout's list.
std::shared_ptr<PdsLoader> Rovesciato(const std::filesystem::path& radice, const std::string& riga, int layout) {
    std::ifstream in(std::filesystem::path(IMPORT_FIXTURE_DIR) / "terfab.x", std::ios::binary);
    std::vector<std::string> righe;
    for (std::string l; std::getline(in, l);) righe.push_back(l == "DESCRITTORE TERFAB" ? "DESCRITTORE TERFABR" : l);
    const auto inizio = std::find(righe.begin(), righe.end(), riga);
    if (inizio == righe.end()) return nullptr;
    const auto fine = std::find_if(inizio + 1, righe.end(), [](const std::string& l) { return l.rfind("CAMPO", 0) != 0; });
    std::reverse(inizio + 1, fine);
    std::filesystem::create_directories(radice / "descrittori");
    {
        std::ofstream out(radice / "descrittori" / "terfabr.x", std::ios::binary);
        for (const auto& l : righe) out << l << "\n";
    }
    auto rovescio = std::make_shared<PdsLoader>();
    if (!rovescio->Load("TERFABR")) return nullptr;
    return rovescio->Layout(layout) ? rovescio : nullptr;
}

// The field logic of a land and of a building element finds each field by its name in whichever
// set it is given, in turn: here the test set and one that lists the same fields the other way
// round; the building's copies read both the row and the element.
TEST_F(TerreniFabbricati, TheFieldLogicFindsItsFieldsInEachSetGivenInTurn) {
    const struct {
        const char* riga;
        int layout, indice;
        void (*logica)(int, std::string&, Record&);
        std::function<void(Record&)> riempi, verifica;
    } casi[] = {
        {"LAYOUT 45 TER 0 1024", 45, 8, &ModTerFab::sbRiportaDatiTerreno,
         [](Record& r) {
             r.Field("REDAREDOMR").SetValue(123.0);
             r.Field("REDAGGINTER").SetValue(200);
             r.Field("REDASTATERCOPIA").SetValue("2");
             r.Field("REDAESEIMUCOPIA").SetValue("1");
             r.Field("REDACAFFCOPIA").SetValue("S");
         },
         [](Record& e) {
             EXPECT_EQ(e.Field("REDAREDOMC").Numero(), 123.0);
             EXPECT_EQ(e.Field("REDAGGPOSS").Intero(), 200);
             EXPECT_EQ(e.Field("REDATITOLO1").Testo(), "2");
             EXPECT_EQ(e.Field("REDAESENTEIMU").Testo(), "X");
             EXPECT_EQ(e.Field("REDACAFF").Testo(), "S");
         }},
        {"LAYOUT 46 FAB 1 1024", 46, 3, &ModTerFab::sbRiportaDatiFabbricato,
         [](Record& r) {
             r.Field("REDBRENDI2").SetValue(512.5);
             r.Field("REDBRENRED").SetValue("02");
             r.Field("REDBGGPOSST").SetValue(180);
             r.Field("REDBPERCPO").SetValue(50.0);
             r.Field("REDBCANONE").SetValue("1");
             r.Field("REDBREDEFF").SetValue(950.0);
             r.Field("REDBSPESE").SetValue(12.0);
             r.Field("REDBCODCOMU").SetValue("F205");
         },
         [](Record& e) {
             EXPECT_EQ(e.Field("REDBRENCAT").Numero(), 512.5);
             EXPECT_EQ(e.Field("REDBUTI1").Testo(), "2");
             EXPECT_EQ(e.Field("REDGGPOSS").Intero(), 180);
             EXPECT_EQ(e.Field("REDBPERCOPIA").Numero(), 50.0);
             EXPECT_EQ(e.Field("REDBCANONECOPIA").Testo(), "1");
             EXPECT_EQ(e.Field("REDBREDEFF").Numero(), 1000.0);
             EXPECT_EQ(e.Field("REDBSPESE").Numero(), 12.0);
             EXPECT_EQ(e.Field("REDBICODCOMU").Testo(), "F205");
             EXPECT_EQ(e.Field("REDBRENRED").Testo(), "2");
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        auto rovescio = Rovesciato(radice, c.riga, c.layout);
        ASSERT_TRUE(rovescio);
        ASSERT_NE(rovescio->Layout(c.layout)->campi.front().nome, set->Layout(c.layout)->campi.front().nome);
        auto elemento = [&](const std::shared_ptr<PdsLoader>& s) {
            ModContr::Stato().DescrittoriCaricati = {nullptr, s, s};
            auto r = s->Record(c.layout);
            c.riempi(*r);
            std::string b(terfab::DimensioneBuffer, ' ');
            c.logica(c.indice, b, *r);
            return b;
        };
        const std::string atteso = elemento(set);
        auto e = set->Record(c.layout);
        e->setBuffer(atteso);
        c.verifica(*e);
        for (const auto& s : {rovescio, set, rovescio}) EXPECT_EQ(elemento(s), atteso);
    }
}

TEST_F(TerreniFabbricati, AnExistingBuildingLosesItsContractsAndIsNotComputedAgain) {
    // the contract row as the library receives it (whole: its binary fields may hold NUL bytes)
    static std::string riga;
    static std::size_t lunghezza = 0;
    terfab::Esportazioni d = *KelRd6FabW32_Esportazione();
    d.fnCacheMulDataOp = [](char* op, int32_t n, int32_t a, char* r) -> int32_t {
        if (r) riga.assign(r, lunghezza);
        return KelRd6FabW32_Esportazione()->fnCacheMulDataOp(op, n, a, r);
    };
    ModTerFab::SostituisciLibreria(3, &d);
    auto r = Fabbricato(2);
    Chiama("cFnzUSC", "QuadroRBUSC", r);
    auto c = Contratto(2, 1);
    lunghezza = c->buffer().size();
    const int inf30 = c->Field("REDBINF30GG").Start();
    Chiama("cFnzUSC", "ContrattiRBSC", c);
    auto& el = KelRd6FabW32_StandIn().Archivio()[std::string(kCF) + "|D"][2];
    ASSERT_EQ(el.contratti.size(), 1u);
    EXPECT_EQ(riga.substr(inf30, 1), "X");
    KelRd6FabW32_StandIn().Chiamate().clear();
    auto s = Fabbricato(2);
    Chiama("cFnzUSC", "QuadroRBUSC", s);
    const auto& ch = KelRd6FabW32_StandIn().Chiamate();
    EXPECT_NE(std::find(ch.begin(), ch.end(), "fnCacheMulDataOpUSCW32 DELETEALL 2"), ch.end());
    EXPECT_EQ(std::count(ch.begin(), ch.end(), "sbChiamateFabUSCW32 0 1 1"), 0);
    EXPECT_TRUE(el.contratti.empty());
}

TEST_F(TerreniFabbricati, AContractJoinsItsBuildingAndLosesItsFiveFields) {
    auto f = Fabbricato(36);  // row 2 of module 2 of the company return
    Chiama("cFnzUSC", "QuadroRBUSC", f);
    auto c = Contratto(2, 2);
    Chiama("cFnzUSC", "ContrattiRBSC", c);
    EXPECT_EQ(KelRd6FabW32_StandIn().Archivio()[std::string(kCF) + "|D"][36].contratti.size(), 1u);
    for (const char* n : {"REDBMULTR", "REDBMULSEZ", "REDBMULCOFI", "REDBMULIDFAB", "REDBMULNELEM"})
        EXPECT_EQ(c->Field(n).Testo(), "") << n;
    EXPECT_EQ(c->Field("REDBINF30GG").Testo(), "X");
    EXPECT_EQ(Dichiarazione::Corrente(), &host);
}

TEST_F(TerreniFabbricati, AContractWithoutItsBuildingIsReportedAndNothingIsStored) {
    const long prima = NumeroSegnalazioni();
    auto c = Contratto(5, 1);
    Chiama("cFnzUSC", "ContrattiRBSC", c);
    EXPECT_EQ(NumeroSegnalazioni(), prima + 1);
    const auto& ch = KelRd6FabW32_StandIn().Chiamate();
    EXPECT_EQ(std::count_if(ch.begin(), ch.end(), [](const std::string& s) { return s.find("ADD") != std::string::npos; }), 0);
    EXPECT_EQ(std::count_if(ch.begin(), ch.end(), [](const std::string& s) { return s.rfind("fnRegistra", 0) == 0; }), 0);
    EXPECT_EQ(c->Field("REDBMULCOFI").Testo(), "");
}

TEST(ElementoContratto, RowPlusRowsPerModuleOfTheModel) {
    const struct {
        int indice, riga, modulo, elemento;
    } casi[] = {{2, 5, 1, 5}, {2, 5, 2, 17}, {0, 7, 2, 14}, {3, 2, 3, 70}, {1, 1, 2, 10}, {4, 3, 1, 3}};
    for (const auto& c : casi)
        EXPECT_EQ(ModTerFab::NumeroElementoContratto(c.indice, c.riga, c.modulo), c.elemento) << c.indice;
}

// ---- quadri RE, RQ, IQ, RM, RK, AC ------------------------------------------------------------

std::shared_ptr<Record> Laid(std::initializer_list<std::pair<const char*, int>> campi) {
    auto r = std::make_shared<Record>();
    int off = 0;
    for (const auto& [n, dim] : campi) {
        const int tipo = dim < 0 ? TipoIntero : TipoTesto;
        const int d = dim < 0 ? 2 : dim;
        r->Fields().Add(n, tipo, off, d, dim < 0 ? 4 : d, 0);
        off += d;
    }
    r->setBuffer(std::string(off, ' '));
    return r;
}

TEST_F(TerreniFabbricati, RatesAndFlagsOfQuadriRQRMRK) {
    auto rq = Laid({{"QRYALIQ1", -1}, {"QRYALIQ2", -1}, {"QRYALIQ3", -1}, {"QRYALIQ4", -1}, {"QRY32INS", 1}});
    rq->Field("QRYALIQ4").SetValue(20);
    Chiama("cFnzUSP", "QuadroRQ1", rq);
    EXPECT_EQ(rq->Field("QRYALIQ1").Intero(), 10);
    EXPECT_EQ(rq->Field("QRYALIQ2").Intero(), 10);
    EXPECT_EQ(rq->Field("QRYALIQ3").Intero(), 10);
    EXPECT_EQ(rq->Field("QRYALIQ4").Intero(), 5);
    Chiama("cFnzUSP", "QuadroRQ3_MAN", rq);
    EXPECT_EQ(rq->Field("QRY32INS").Testo(), "X");
    auto rqb = Laid({{"QRQBALIQ7", -1}, {"QRQBALIQ8", -1}, {"QRQBALIQ9", -1}, {"QRQBALIQ10", -1}});
    Chiama("cFnzENC", "QuadroRQENC", rqb);
    EXPECT_EQ(rqb->Field("QRQBALIQ9").Intero(), 10);
    EXPECT_EQ(rqb->Field("QRQBALIQ10").Intero(), 5);

    auto rm = Laid({{"QITIPORE11", 2}, {"QITIPORE12", 2}, {"QRMINSMAN1", 1}, {"QRMINSMAN2", 1}});
    rm->Field("QITIPORE11").SetValue("A1");
    rm->Field("QRMINSMAN2").SetValue("X");
    Chiama("cFnzUSP", "sbQuadroRM_USP", rm);
    EXPECT_EQ(rm->Field("QRMINSMAN1").Testo(), "X");
    EXPECT_EQ(rm->Field("QRMINSMAN2").Testo(), "X");
    for (const char* v : {"1", "X", ""}) {
        auto rk = Laid({{"QMOCCU", 1}});
        rk->Field("QMOCCU").SetValue(v);
        Chiama("cFnzUSP", "QuadroRK", rk);
        EXPECT_EQ(rk->Field("QMOCCU").Testo(), std::string(v) == "1" ? "X" : v);
    }
}

TEST_F(TerreniFabbricati, QuadroIQKindAndRegionCodes) {
    auto campi = [] {
        std::vector<std::string> n;
        for (const char* p : {"QRQBVALCONT", "QRQBVARPOS", "QRQBVARNEG"})
            for (int i = 7; i <= 20; ++i) n.push_back(p + std::to_string(i));
        return n;
    }();
    auto nuovo = [&] {
        auto r = std::make_shared<Record>();
        int off = 0;
        for (const auto& n : campi) r->Fields().Add(n, TipoTesto, off++, 1, 1, 0);
        r->Fields().Add("QRQBTIPOCONTRIB", TipoTesto, off++, 1, 1, 0);
        r->setBuffer(std::string(off, ' '));
        return r;
    };
    const struct {
        const char* pieno;
        const char* tipo;
    } casi[] = {{nullptr, "2"}, {"QRQBVALCONT7", "1"}, {"QRQBVARPOS20", "1"}, {"QRQBVARNEG19", "1"},
                {"QRQBVALCONT12", "2"}, {"QRQBVARNEG20", "2"}};
    for (const auto& c : casi) {
        auto r = nuovo();
        r->Field("QRQBTIPOCONTRIB").SetValue("9");
        if (c.pieno) r->Field(c.pieno).SetValue("1");
        Chiama("cFnzENC", "QuadroIQENC", r);
        EXPECT_EQ(r->Field("QRQBTIPOCONTRIB").Testo(), c.tipo) << (c.pieno ? c.pieno : "none");
    }
    auto reg = std::make_shared<Record>();
    int off = 0;
    for (int i = 1; i <= 11; ++i) {
        reg->Fields().Add("IQP3CODREG7_" + std::to_string(i), TipoTesto, off, 2, 2, 0);
        off += 2;
    }
    for (int i = 1; i <= 6; ++i) {
        reg->Fields().Add("IQP2CODREG8_" + std::to_string(i), TipoTesto, off, 2, 2, 0);
        off += 2;
    }
    reg->setBuffer(std::string(off, ' '));
    reg->Field("IQP3CODREG7_1").SetValue("3");
    reg->Field("IQP3CODREG7_2").SetValue("12");
    reg->Field("IQP2CODREG8_6").SetValue("9");
    Chiama("cFnzENC", "QuadroIQPReg3ENC", reg);
    EXPECT_EQ(reg->Field("IQP3CODREG7_1").Testo(), "03");
    EXPECT_EQ(reg->Field("IQP3CODREG7_2").Testo(), "12");
    EXPECT_EQ(reg->Field("IQP2CODREG8_6").Testo(), "09");
    EXPECT_EQ(reg->Field("IQP3CODREG7_3").Testo(), "");
}

TEST_F(TerreniFabbricati, QuadroREENCCodesBecomeTwoCharacterNumbers) {
    const struct {
        const char* da;
        const char* a;
    } casi[] = {{"007", " 7"}, {"12", "12"}, {"AB", " 0"}, {"", ""}};
    for (const auto& c : casi) {
        auto r = Laid({{"QEPARSTUDI2", 3}, {"QEPARSTUDI3", 3}, {"QECODATT", 6}, {"QECODSTUDIO", 5}, {"QEDESCATT", 40},
                       {"QEANNOSTU", -1}, {"QEBCISONOSTUDI", 1}});
        r->Field("QEPARSTUDI2").SetValue(c.da);
        r->Field("QECODSTUDIO").SetValue("AB01");
        Chiama("cFnzENC", "QuadroREENC", r);
        EXPECT_EQ(r->Field("QEPARSTUDI2").RawValue().substr(0, std::strlen(c.a) ? 2 : 0), c.a) << c.da;
        if (!*c.da) { EXPECT_TRUE(r->Field("QEPARSTUDI2").IsEmpty()); }
    }
}

TEST_F(TerreniFabbricati, QuadroAC1TakesTheStoredRowOfTheSameCondominium) {
    Pds ac;
    ASSERT_TRUE(ac.Load("RD5QAC01")) << ac.UltimoErrore();
    ASSERT_GT(ac.ApriArchivio(0), 0);
    auto scrivi = [&](const char* cf, int elemento, const char* perc, const char* nome) {
        auto r = ac.Record(0);
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf);
        r->Field("QATRSEZ").SetValue("1");
        r->Field("QUNUQUA").SetValue(1);
        r->Field("QACNUMELXSEZ").SetValue(elemento);
        r->Field("QAC1CFPERC").SetValue(perc);
        r->Field("QAC1DENOM").SetValue(nome);
        ASSERT_EQ(r->Save(1), 0);
    };
    scrivi(kCF, 1, "80000000001", "PRIMO");
    scrivi(kCF, 2, "80000000002", "SECONDO");
    scrivi(kCF, 3, "80000000002", "TERZO");
    scrivi("ZZZZZZ80A01H501U", 1, "80000000009", "ALTRO");
    ac.Chiudi();
    const struct {
        const char* perc;
        const char* nome;
        int elemento;
    } casi[] = {{"80000000002", "SECONDO", 2}, {"80000000009", "NUOVO", 0}, {"80000000005", "NUOVO", 0}};
    for (const auto& c : casi) {
        Pds p;
        ASSERT_TRUE(p.Load("RD5QAC01"));
        auto r = p.Record(0);
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCF);
        r->Field("QATRSEZ").SetValue("1");
        r->Field("QAC1CFPERC").SetValue(c.perc);
        r->Field("QAC1DENOM").SetValue("NUOVO");
        Chiama("cFnzUSP", "sbQuadroAC1", r);
        EXPECT_EQ(r->Field("QAC1DENOM").Testo(), c.nome) << c.perc;
        EXPECT_EQ(r->Field("QACNUMELXSEZ").Intero(), c.elemento);
    }
}

}  // namespace

namespace {

TEST_F(TerreniFabbricati, QuadroREOfThePartnershipNumbersItsCodesAndEnsuresTheSecondArchive) {
    Pds dic;
    ASSERT_TRUE(dic.Load("RD5DIC02"));
    ASSERT_GT(dic.ApriArchivio(0), 0);
    auto a = dic.Record(0);
    a->Field("D5TR").SetValue("A");
    a->Field("D5COFI").SetValue(kCF);
    a->Field("D5CODICE").SetValue(kDitta);
    ASSERT_EQ(a->Save(1), 0);
    Pds re;
    ASSERT_TRUE(re.Load("RD5QRE"));
    auto secondo = [&] {
        EXPECT_GT(re.ApriArchivio(1), 0);
        auto r = re.Record(1);
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCF);
        const bool c = r->Reposition(false) == 0;
        re.Chiudi();
        return c;
    };
    EXPECT_FALSE(secondo());
    auto r = re.Record(0);
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(kCF);
    r->Field("QCCAUESC2").SetValue("007");
    r->Field("QCCAUESC3").SetValue("12");
    Chiama("cFnzUSP", "QuadroRE", r);
    EXPECT_EQ(r->Field("QCCAUESC2").Testo(), "7");
    EXPECT_EQ(r->Field("QCCAUESC3").Testo(), "12");
    EXPECT_TRUE(secondo());
    Chiama("cFnzUSP", "QuadroRE", r);  // a stored record: none added
    EXPECT_TRUE(secondo());
    EXPECT_EQ(Dichiarazione::Corrente(), &host);
}

}  // namespace
