// Quadri A and B of a 730 return file through the program's 730 map: the land rows reach the 730
// land library and the buildings, with their lease contract, the 730 buildings engine, each with
// the values of its row; the rows the libraries hand back are those the archives keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "KelRd3FabW32/kelrd3fab.h"
#include "base/errore.h"
#include "import/cfnz730.h"
#include "import/dispatcher.h"
#include "import/importazione.h"
#include "import/modterfab.h"
#include "import/stato.h"
#include "import/terreni_fabbricati_import.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/servizi730.h"
#include "telem/kelredgesttelem.h"
#include "telem/tests/telematico_prova.h"
#include "terfab/terfab.h"

#include "import/tests/importazione_mappa_prova.h"

namespace fs = std::filesystem;
using telematico_prova::Riga;

namespace {

constexpr const char* kCf = "VRDLGU75C12F205X";

class Mappe730TerFab : public prova_mappe::ImportazioneMappaProva {
protected:
    void SetUp() override {
        PreparaImportazione({.cartella = "imp730tf",
                             .codiceFiscale = kCf,
                             .procedura = "730",
                             .mappe = {"imp730.lst"},
                             .archivi = {"rd3imp01"},
                             .insiemi = {"rd3imp01"},
                             .sigla = "MI",
                             .regione = 9});
        RegistraClassi_cFnz730();
        ModTerFab::InstallaRoutine();
        KelRd3TerW32_StandIn().Azzera();
        kelrd3fab::Azzera();
        KelRd3FabW32_Risultati() = {};
    }
    void TearDown() override {
        importazione::InstallaRoutineTerreniFabbricati(nullptr);
        KelRd3TerW32_StandIn().Azzera();
        kelrd3fab::Azzera();
        ImportazioneMappaProva::TearDown();
    }

    // The file of the declarant: frontispiece, two land rows (the second continuing the first,
    // with the exemption box marked), two buildings (the second let at a yearly rent of 950 under
    // rent kind 1) and the second building's lease contract.
    fs::path File() {
        const fs::path file = radice / "tele" / "t730";
        std::vector<std::string> record{Riga('B', kCf, 1)};
        record.push_back(Riga('D', kCf, 1, {{"FD001001", "VERDI"}, {"FD001002", "LUIGI"}, {"FD003001", "MILANO"},
                                            {"FD003002", "MI"}}));
        record.push_back(Riga('D', kCf, 1,
                              {{"A1001001", "120,00"}, {"A1001002", "1"}, {"A1001003", "80,00"}, {"A1001004", "365"},
                               {"A1001005", "100,00"}, {"A1002001", "45,50"}, {"A1002002", "2"}, {"A1002004", "180"},
                               {"A1002005", "50,00"}, {"A1002008", "1"}, {"A1002009", "1"}}));
        record.push_back(Riga('D', kCf, 1,
                              {{"B1001001", "500,00"}, {"B1001002", "01"}, {"B1001003", "365"}, {"B1001004", "100,00"},
                               {"B1001009", "F205"}, {"B1002001", "700,00"}, {"B1002002", "03"}, {"B1002003", "365"},
                               {"B1002004", "50,00"}, {"B1002005", "950,00"}, {"B1002006", "1"}, {"B1002009", "F205"},
                               {"B2001001", "2"}, {"B2001002", "1"}, {"B2001003", "TK123456789012"},
                               {"B2001004", "1"}}));
        telematico_prova::ScriviFile(file, "73023", record);
        return file;
    }

    // A record of the layout over a buffer a library holds.
    std::shared_ptr<Record> Su(int layout, const std::string& buffer) {
        auto r = Insieme(1)->Record(layout);
        r->setBuffer(buffer);
        return r;
    }
    std::vector<std::string> Messaggi() const {
        std::vector<std::string> t;
        for (const auto& m : messaggi->Mostrati()) t.push_back(m.titolo + ": " + m.testo);
        return t;
    }
};

}  // namespace

TEST_F(Mappe730TerFab, TerreniFabbricatiEContrattoGiungonoAlleLibrerieConIValoriDelleRighe) {
    const fs::path file = File();
    for (const char* q : {"FD", "A1", "B1", "B2"}) Importa(file, q);
    EXPECT_TRUE(Messaggi().empty()) << Messaggi().front();
    EXPECT_EQ(Dichiarazione::Corrente(), &dichiarazione);  // every run gave the host its return back

    // ---- land: the 730 land library, declarant's part
    const auto& ct = KelRd3TerW32_StandIn().Chiamate();
    for (const char* attesa : {"fnSetTerBuffers730W32 1 D 0", "fnSetTerBuffers730W32 2 D 0",
                               "fnRegistraTer730W32 1 0 1 1", "fnRegistraTer730W32 2 0 1 1"})
        EXPECT_NE(std::find(ct.begin(), ct.end(), attesa), ct.end()) << attesa;
    auto& terreni = KelRd3TerW32_StandIn().Archivio()[std::string(kCf) + "|D"];
    ASSERT_EQ(terreni.size(), 2u);
    struct Terreno {
        int numero;
        double dominicale, agrario, percentuale;
        int giorni;
        const char* titolo;
        const char* continua;
        const char* esente;
    };
    const Terreno attesi[] = {{1, 120.0, 80.0, 100.0, 365, "1", "", ""}, {2, 45.5, 0.0, 50.0, 180, "2", "X", "X"}};
    for (const auto& t : attesi) {
        SCOPED_TRACE(t.numero);
        auto e = Su(3, terreni[t.numero].buffer[0]);
        EXPECT_EQ(e->Field("REDACOFISC").Testo(), kCf);
        EXPECT_EQ(e->Field("QQNUQUA").Intero(), t.numero);
        EXPECT_EQ(e->Field("REDAREDOMC").Numero(), t.dominicale);
        EXPECT_EQ(e->Field("REDAREAGRC").Numero(), t.agrario);
        EXPECT_EQ(e->Field("REDAPQDIRP").Numero(), t.percentuale);
        EXPECT_EQ(e->Field("REDAPQAGR").Numero(), t.percentuale);
        EXPECT_EQ(e->Field("REDAGGPOSS").Intero(), t.giorni);
        EXPECT_EQ(e->Field("REDASTATER").Testo(), t.titolo);
        EXPECT_EQ(e->Field("REDATITOLO1").Testo(), t.titolo);
        EXPECT_EQ(e->Field("REDACONTINUA").Testo(), t.continua);
        EXPECT_EQ(e->Field("REDAESENTEIMU").Testo(), t.esente);
        // the land archive keeps the row the library holds
        auto a = Leggi(3, [&](Record& r) {
            r.Field("QQTR").SetValue("A");
            r.Field("REDACOFISC").SetValue(kCf);
            r.Field("QQNUQUA").SetValue(t.numero);
        });
        ASSERT_TRUE(a);
        EXPECT_EQ(a->Field("REDAREDOMC").Numero(), t.dominicale);
        EXPECT_EQ(a->Field("REDACONTINUA").Testo(), t.continua);
    }

    // ---- buildings: the 730 buildings engine, with the contract on the second
    auto& fabbricati = kelrd3fab::Archivio()[std::string(kCf) + "|D"];
    ASSERT_EQ(fabbricati.size(), 2u);
    struct Fabbricato {
        int numero;
        double rendita, percentuale, canone;
        const char* utilizzo;
        size_t contratti;
    };
    const Fabbricato fab[] = {{1, 500.0, 100.0, 0.0, "1", 0}, {2, 700.0, 50.0, 1000.0, "3", 1}};
    for (const auto& f : fab) {
        SCOPED_TRACE(f.numero);
        auto e = Su(4, fabbricati[f.numero].buffer[0]);
        EXPECT_EQ(e->Field("QQCOFI").Testo(), kCf);
        EXPECT_EQ(e->Field("REDBRENCAT").Numero(), f.rendita);
        EXPECT_EQ(e->Field("REDBUTILIZ").Testo(), f.utilizzo);
        EXPECT_EQ(e->Field("REDGGPOSS").Intero(), 365);
        EXPECT_EQ(e->Field("REDBPERCPO").Numero(), f.percentuale);
        EXPECT_EQ(e->Field("REDBREFLU").Numero(), f.canone);
        EXPECT_EQ(e->Field("REDBCODCOMU").Testo(), "F205");
        ASSERT_EQ(fabbricati[f.numero].contratti.size(), f.contratti);
        auto a = Leggi(4, [&](Record& r) {
            r.Field("QQTR").SetValue("A");
            r.Field("QQCOFI").SetValue(kCf);
            r.Field("QQNUQUA").SetValue(f.numero);
        });
        ASSERT_TRUE(a);
        EXPECT_EQ(a->Field("REDBUTILIZ").Testo(), f.utilizzo);
    }
    // The contract row went to building 2 (row 2 of module 1) under the declarant's key; the row
    // itself is the library's to keep, not the contracts archive's.
    EXPECT_EQ(fabbricati[2].contratti[0].substr(0, 17), std::string("A") + kCf);
    const auto& cf = kelrd3fab::Chiamate();
    EXPECT_NE(std::find(cf.begin(), cf.end(), "fnCacheMulDataOp730W32 ADD 2"), cf.end());
    EXPECT_FALSE(Leggi(12, [](Record& r) {
        r.Field("REDBMULTR").SetValue("A");
        r.Field("REDBMULCOFI").SetValue(kCf);
        r.Field("REDBNUMODULO").SetValue(1);
        r.Field("REDBNURIGO").SetValue(2);
    }));
}

// The same file imported again: the stored rows are rewritten in place, each building the engine
// already holds drops its lease rows before the contract comes back, so nothing is doubled.
TEST_F(Mappe730TerFab, UnaSecondaImportazioneNonRaddoppiaRigheNeContratti) {
    const fs::path file = File();
    for (int volta = 0; volta < 2; ++volta)
        for (const char* q : {"FD", "A1", "B1", "B2"}) Importa(file, q);
    EXPECT_TRUE(Messaggi().empty()) << Messaggi().front();

    EXPECT_EQ(KelRd3TerW32_StandIn().Archivio()[std::string(kCf) + "|D"].size(), 2u);
    auto& fabbricati = kelrd3fab::Archivio()[std::string(kCf) + "|D"];
    ASSERT_EQ(fabbricati.size(), 2u);
    EXPECT_TRUE(fabbricati[1].contratti.empty());
    EXPECT_EQ(fabbricati[2].contratti.size(), 1u);
    const auto& c = kelrd3fab::Chiamate();
    EXPECT_EQ(std::count(c.begin(), c.end(), "fnCacheMulDataOp730W32 DELETEALL 2"), 1);
    EXPECT_EQ(std::count(c.begin(), c.end(), "fnCacheMulDataOp730W32 ADD 2"), 2);
    // one stored row per land element and per building, the second run's values
    int terreni = 0, righe = 0;
    for (int n = 1; n <= 3; ++n) {
        terreni += Leggi(3, [n](Record& r) {
                       r.Field("QQTR").SetValue("A");
                       r.Field("REDACOFISC").SetValue(kCf);
                       r.Field("QQNUQUA").SetValue(n);
                   }) != nullptr;
        righe += Leggi(4, [n](Record& r) {
                     r.Field("QQTR").SetValue("A");
                     r.Field("QQCOFI").SetValue(kCf);
                     r.Field("QQNUQUA").SetValue(n);
                 }) != nullptr;
    }
    EXPECT_EQ(terreni, 2);
    EXPECT_EQ(righe, 2);
}

// Imported again by a program started anew (both libraries' state fresh): the libraries find the
// land elements and buildings the archives keep, so each row updates its stored element (no new
// element is set up) and each building drops the lease rows it held before its contract comes back.
TEST_F(Mappe730TerFab, DopoUnRiavvioLaNuovaImportazioneAggiornaGliElementiRegistrati) {
    const fs::path file = File();
    for (const char* q : {"FD", "A1", "B1", "B2"}) Importa(file, q);
    KelRd3TerW32_StandIn().Azzera();
    kelrd3fab::Azzera();
    for (const char* q : {"FD", "A1", "B1", "B2"}) Importa(file, q);
    EXPECT_TRUE(Messaggi().empty()) << Messaggi().front();

    const auto& terreni = KelRd3TerW32_StandIn().Chiamate();
    EXPECT_EQ(std::count(terreni.begin(), terreni.end(), "fnGetTerFromCache730W32 1"), 1);
    EXPECT_EQ(std::count_if(terreni.begin(), terreni.end(),
                            [](const std::string& c) { return c.rfind("fnSetTerBuffers730W32", 0) == 0; }),
              0);
    const auto& c = kelrd3fab::Chiamate();
    EXPECT_EQ(std::count_if(c.begin(), c.end(),
                            [](const std::string& v) { return v.rfind("fnSetFabBuffers730W32", 0) == 0; }),
              0);
    EXPECT_EQ(std::count(c.begin(), c.end(), "fnCacheMulDataOp730W32 DELETEALL 1"), 1);
    EXPECT_EQ(std::count(c.begin(), c.end(), "fnCacheMulDataOp730W32 DELETEALL 2"), 1);
    auto& fabbricati = kelrd3fab::Archivio()[std::string(kCf) + "|D"];
    ASSERT_EQ(fabbricati.size(), 2u);
    EXPECT_EQ(fabbricati[2].contratti.size(), 1u);
}

// The engine reads the declarant's stored buildings once in a declaration, but not past a building
// whose row stopped on the way (its call failed): the import stores that row as it stood, and the
// next row finds the building as the archive keeps it, not as the engine had set it up.
TEST_F(Mappe730TerFab, UnFabbricatoFermatoSullaStradaVieneRilettoComeLArchivioLoTiene) {
    terfab::Esportazioni d = *KelRd3FabW32_Esportazione();
    d.sbChiamate = [](char* b1, char* b2, char* b3, char* b4, char* b5, int32_t a, int32_t c, int32_t e) {
        if (ldint(b1 + terfab::PosizioneNumero) == 1) throw Errore(5, "guasto");
        KelRd3FabW32_Esportazione()->sbChiamate(b1, b2, b3, b4, b5, a, c, e);
    };
    ModTerFab::SostituisciLibreria(0, &d);
    const fs::path file = File();
    for (const char* q : {"FD", "B1"}) Importa(file, q);
    ModTerFab::SostituisciLibreria(0, nullptr);
    auto fermato = Leggi(4, [](Record& r) {
        r.Field("QQTR").SetValue("A");
        r.Field("QQCOFI").SetValue(kCf);
        r.Field("QQNUQUA").SetValue(1);
    });
    ASSERT_TRUE(fermato);
    auto& fabbricati = kelrd3fab::Archivio()[std::string(kCf) + "|D"];
    ASSERT_EQ(fabbricati.count(1), 1u);
    const std::string& tenuto = fabbricati[1].buffer[0];
    EXPECT_EQ(tenuto.substr(0, fermato->buffer().size()), fermato->buffer());
}

// A building deleted in its form after the engine had taken it (and found it stored, with the
// description typed beside it, on a second import) is gone for the engine as well: the file imported
// once more in the same program sets the building up anew, stored as the first import stored it, and
// the typed description does not come back.
TEST_F(Mappe730TerFab, UnFabbricatoCancellatoNelFormTornaComeNuovoAllaNuovaImportazione) {
    const fs::path file = File();
    auto fabbricato = [this] {
        return Leggi(4, [](Record& r) {
            r.Field("QQTR").SetValue("A");
            r.Field("QQCOFI").SetValue(kCf);
            r.Field("QQNUQUA").SetValue(2);
        });
    };
    for (const char* q : {"FD", "B1"}) Importa(file, q);
    auto r = fabbricato();
    ASSERT_TRUE(r);
    const std::string importato = r->buffer();
    ASSERT_TRUE(r->Field("REDBDESCOMU").SetValue("MILANO"));
    ASSERT_EQ(r->Save(1), 0);
    Importa(file, "B1");
    r = fabbricato();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Field("REDBDESCOMU").Value(), Valore("MILANO"));
    ASSERT_EQ(r->Delete(), 0);  // as the form's "Cancella" does
    kelrd3fab::Chiamate().clear();
    Importa(file, "B1");
    EXPECT_TRUE(Messaggi().empty()) << Messaggi().front();
    r = fabbricato();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->buffer(), importato);
    const auto& c = kelrd3fab::Chiamate();
    EXPECT_TRUE(std::any_of(c.begin(), c.end(), [](const std::string& v) {
        return v.rfind("fnSetFabBuffers730W32 2 ", 0) == 0;
    })) << ::testing::PrintToString(c);
}
