// A 730 return file imported through the program's 730 map: the post-import class completes the
// frontispiece, registers the declarant, tags the dependants and types the expense rows of
// quadro E, in the archives of the data root.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/resolver.h"
#include "import/cfnz730.h"
#include "import/dispatcher.h"
#include "import/errori.h"
#include "import/importazione.h"
#include "import/rapporto.h"
#include "import/stato.h"
#include "isam/isam.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "ret/dizionario.h"
#include "services/messaggi.h"
#include "services/servizi730.h"
#include "telem/kelredgesttelem.h"
#include "telem/tests/telematico_prova.h"

#include "import/tests/importazione_mappa_prova.h"

namespace fs = std::filesystem;
using telematico_prova::Riga;

namespace {

constexpr const char* kCf = "RSSMRA80A01H501U";

class Importazione730 : public prova_mappe::ImportazioneMappaProva {
protected:
    void SetUp() override {
        PreparaImportazione(prova_mappe::Ambiente730("imp730", kCf));
        RegistraClassi_cFnz730();
    }

    // The imported records by the keys of their kinds: the title page, the declarant `cf` in the
    // register, the family page, the prospect `n` of kind `tipo` of quadro E, the main record of
    // quadro E and quadro F.
    std::shared_ptr<Record> Frontespizio() {
        return Leggi(1, [](Record& r) {
            r.Field("D3TIPOREC").SetValue("A");
            r.Field("D3COFI").SetValue(kCf);
        });
    }
    std::shared_ptr<Record> Anagrafica(const std::string& cf = kCf) {
        return Leggi(0, [&](Record& r) {
            r.SetKey(1);
            r.Field("AUCODFI").SetValue(cf);
        });
    }
    std::shared_ptr<Record> Familiari() {
        return Leggi(13, [](Record& r) {
            r.Field("FAMTR").SetValue("F");
            r.Field("FAMCOFI").SetValue(kCf);
        });
    }
    std::shared_ptr<Record> ProspettoE(const char* tipo, int n) {
        return Leggi(36, [&](Record& r) {
            r.Field("REDTR").SetValue("E");
            r.Field("REDCOFI").SetValue(kCf);
            r.Field("REDTRSEZ").SetValue(tipo);
            r.Field("REDNUQUA").SetValue(n);
        });
    }
    std::shared_ptr<Record> PrincipaleE() {
        return Leggi(10, [](Record& r) {
            r.Field("REDTR").SetValue("E");
            r.Field("REDCOFI").SetValue(kCf);
            r.Field("REDTRSEZ").SetValue("M");
            r.Field("REDNUQUA").SetValue(1);
        });
    }
    // The declaration's header and a record with its frontispiece and a dependant.
    static std::vector<std::string> Testa() {
        return {Riga('B', kCf, 1), Riga('D', kCf, 1,
                                        {{"FD001001", "ROSSI"}, {"FD001002", "MARIO"}, {"FA002001", "F"},
                                         {"FA002002", "FGLMRA10A01H501Q"}, {"FA002004", "100"}})};
    }
    std::shared_ptr<Record> QuadroF() {
        return Leggi(24, [](Record& r) {
            r.Field("QFTR").SetValue("F");
            r.Field("QFCOFI").SetValue(kCf);
        });
    }
};

}  // namespace

TEST_F(Importazione730, IlFileRiempieGliArchiviDel730) {
    const fs::path file = radice / "tele" / "d730";
    std::vector<std::string> record{Riga('B', kCf, 1)};
    record.push_back(Riga('D', kCf, 1,
                          {{"FD001001", "ROSSI"}, {"FD001002", "MARIO"}, {"FD003001", "ROMA"}, {"FD003002", "RM"},
                           {"FD005003", "X"}, {"FD005004", "7"}, {"FA002001", "F"}, {"FA002002", "FGLMRA10A01H501Q"},
                           {"FA002004", "100"}, {"F1001001", "5"}}));
    for (int n = 1; n <= 3; ++n)
        record.push_back(Riga('E', kCf, n, {{"E1001001", "12"}, {"E1001002", std::to_string(100 * n) + ",00"}}));
    telematico_prova::ScriviFile(file, "73023", record);

    for (const char* q : {"FD", "FA", "E1", "F1"}) Importa(file, q);
    ASSERT_TRUE(messaggi->Mostrati().empty()) << messaggi->Mostrati()[0].titolo << ": " << messaggi->Mostrati()[0].testo;

    auto fd = Frontespizio();
    ASSERT_TRUE(fd);
    EXPECT_EQ(fd->Field("D3COGNO").Testo(), "ROSSI");
    EXPECT_EQ(fd->Field("D3CODREG").Testo(), "12");
    EXPECT_EQ(fd->Field("D3SECE").Testo(), "S");
    EXPECT_EQ(fd->Field("D3TUTELATO").Testo(), "X");
    auto u = Anagrafica();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->Field("AUCOGNO").Testo(), "ROSSI");

    auto fa = Familiari();
    ASSERT_TRUE(fa);
    EXPECT_EQ(fa->Field("FAMTDET2").Testo(), "D");
    EXPECT_EQ(fa->Field("FAMTPER2").Numero(), 100);

    // The expense rows of code 12 are numbered prospects of kind "v", each with its row.
    for (int n = 1; n <= 3; ++n) {
        auto e = ProspettoE("v", n);
        ASSERT_TRUE(e) << n;
        EXPECT_EQ(e->Field("REDIMPORTOCUD1").Numero(), 100 * n);
        EXPECT_EQ(e->Field("RED_FAMPERDETR").Numero(), 100);
    }
    auto m = PrincipaleE();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Field("REDCALMAN").Testo(), "S");
    auto qf = QuadroF();
    ASSERT_TRUE(qf);
    EXPECT_EQ(qf->Field("QF1CODREGF4").Testo(), "05");
}

TEST_F(Importazione730, UnaDataDiNascitaInesistenteNonEntraNelFrontespizioEIlRestoSi) {
    for (const char* data : {"31022022", "00000000"}) {
        const fs::path file = radice / "tele" / "d730";
        telematico_prova::ScriviFile(file, "73023",
                                     {Riga('B', kCf, 1), Riga('D', kCf, 1, {{"FD001001", "ROSSI"}, {"FD001004", data}})});
        messaggi->Pulisci();
        Importa(file, "FD");
        ASSERT_EQ(importazione::RigheRapporto().size(), 1u) << data;
        EXPECT_EQ(importazione::RigheRapporto()[0].Testo(), "File: " + file.string() + "; Dichiarazione: " + kCf +
                                                                "; Campo: FD001004 (D3DATNA); Valore: \"" + data +
                                                                "\"; Data non valida");
        auto fd = Frontespizio();
        ASSERT_TRUE(fd) << data;
        EXPECT_EQ(fd->Field("D3COGNO").Testo(), "ROSSI") << data;
        EXPECT_TRUE(fd->Field("D3DATNA").IsEmpty()) << data;
    }
}

TEST_F(Importazione730, IlFileDimostrativoDel730) {
    const fs::path file = fs::path(REDDITI_DATA_DIR) / "maps" / "telematici" / "73023_730";
    for (const char* q : {"FD", "FC", "FA", "FS", "D1", "E1", "E8", "F1", "F4"}) Importa(file, q);
    ASSERT_TRUE(messaggi->Mostrati().empty()) << messaggi->Mostrati()[0].titolo << ": " << messaggi->Mostrati()[0].testo;

    auto fd = Frontespizio();
    ASSERT_TRUE(fd);
    EXPECT_EQ(fd->Field("D3COFICO").Testo(), "BNCNNA82B42H501Z");  // the spouse's record marked it
    EXPECT_EQ(fd->Field("D3DICONG").Testo(), "X");
    EXPECT_EQ(fd->Field("D3FLAGSOSTIMP").Testo(), "X");
    EXPECT_EQ(fd->Field("D3CODSOST").Testo(), "00000012345");
    EXPECT_EQ(fd->Field("D3SOSTCOFI").Testo(), "01234567890");
    // Declarant and spouse in the register, numbered 1 and 2.
    for (const auto& [cf, numero] : {std::pair{kCf, 1}, std::pair{"BNCNNA82B42H501Z", 2}}) {
        auto u = Anagrafica(cf);
        ASSERT_TRUE(u) << cf;
        EXPECT_EQ(u->Field("AUCODNO").Intero(), numero);
    }
    EXPECT_EQ(suite::Servizi730().sincronizzazioniUnica.size(), 2u);

    auto qd = Leggi(8, [](Record& r) {
        r.Field("QDTR").SetValue("D");
        r.Field("QDCOFI").SetValue(kCf);
    });
    ASSERT_TRUE(qd);
    EXPECT_EQ(qd->Field("D2UTEPRPREC2").Numero(), 1000);
    EXPECT_EQ(qd->Field("D2UTEPRPREC4").Numero(), 200);

    ASSERT_TRUE(ProspettoE("v", 1));
    ASSERT_TRUE(ProspettoE("v", 2));
    EXPECT_EQ(ProspettoE("v", 2)->Field("REDIMPORTOCUD1").Numero(), 120.5);
    ASSERT_TRUE(ProspettoE("A", 17));
    EXPECT_FALSE(ProspettoE("A", 16));  // code 24 is never stored
    auto interessi = ProspettoE("C", 1);
    ASSERT_TRUE(interessi);
    EXPECT_EQ(interessi->Field("REDINTPASDETINT").Numero(), 900);
    auto cani = ProspettoE("T", 1);
    ASSERT_TRUE(cani);
    EXPECT_EQ(cani->Field("REDIMPORTOCANI3").Numero(), 250);
    auto m = PrincipaleE();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Field("REDCMBCANIGUIDA").Testo(), "2");
    EXPECT_EQ(m->Field("REDQUADEF").Testo(), "N");
    auto qf = QuadroF();
    ASSERT_TRUE(qf);
    EXPECT_EQ(qf->Field("QF1CODREGF4").Testo(), "05");
    EXPECT_EQ(qf->Field("QF4CODREG").Testo(), "12");
}

TEST(Dizionario730, ElementiDeiTerreniEDeiFabbricatiDelDichiaranteEDelConiuge) {
    std::string errore;
    auto d = suite::CaricaDizionario("730", errore);
    ASSERT_TRUE(d) << errore;
    struct Caso {
        const char* quadro;
        int layout;
        bool coniuge;
    };
    const Caso casi[] = {{"730D_A1", 9, false}, {"730C_A1", 9, true}, {"730D_B1", 11, false}, {"730C_B1", 11, true}};
    for (const auto& c : casi) {
        const suite::DefinizioneQuadro* q = d->Quadro(c.quadro);
        ASSERT_NE(q, nullptr) << c.quadro;
        EXPECT_EQ(q->descrittore, "rd3imp01");
        EXPECT_EQ(q->layout, c.layout);
        EXPECT_EQ(!q->filtro.empty() && q->filtro[0].testo == "C", c.coniuge) << c.quadro;
        Pds pds;
        ASSERT_TRUE(pds.Load(q->descrittore));
        ASSERT_NE(pds.Layout(q->layout), nullptr);
        EXPECT_EQ(pds.Layout(q->layout)->archivio, q->archivio) << c.quadro;
    }
}

// A declaration imported in one run per quadro and stored once: whole when every run keeps it,
// absent when one run leaves it (what the runs before and after wrote for it included).
TEST_F(Importazione730, UnaDichiarazioneInPiuRunRegistrataInteraOAssente) {
    struct Caso {
        bool fermata;  // the user stops the quadro E run while it imports the declaration
        bool registrata;
    };
    // The stopped one first: the archives are still empty for the one stored.
    for (const Caso c : {Caso{true, false}, Caso{false, true}}) {
        messaggi->Pulisci();
        const fs::path file = radice / "tele" / "d730";
        std::vector<std::string> record = Testa();
        for (int n = 1; n <= 3; ++n)
            record.push_back(Riga('E', kCf, n, {{"E1001001", "12"}, {"E1001002", "100,00"}}));
        telematico_prova::ScriviFile(file, "73023", record);
        ASSERT_TRUE(importazione::InizioDichiarazioneInPiuRun());
        for (const char* q : {"FD", "E1", "FA"}) {
            std::function<void(Record&)> evento;
            if (c.fermata && std::string(q) == "E1")
                evento = [](Record&) { importazione::Importazione().Interrompi = true; };
            Importa(file, q, false, evento);
        }
        EXPECT_EQ(importazione::FineDichiarazioneInPiuRun(true), c.registrata) << c.fermata;
        EXPECT_FALSE(isam::LottoComuneAperto());
        auto fd = Frontespizio();
        auto u = Anagrafica();
        auto fa = Familiari();
        EXPECT_EQ(static_cast<bool>(fd), c.registrata) << c.fermata;
        EXPECT_EQ(static_cast<bool>(u), c.registrata) << c.fermata;
        EXPECT_EQ(static_cast<bool>(fa), c.registrata) << c.fermata;
    }
}

// The runs of one declaration may find the file rewritten between them: each run takes the text
// of the bytes it reads, UTF-8 into CP1252 and a single-byte file as it stands, whatever the
// file of the run before held.
TEST_F(Importazione730, OgniRunDiUnaDichiarazioneLeggeIlTestoDelFileCheTrova) {
    struct Caso {
        const char* nome;
        std::string primo, secondo;  // the surname in the file of the quadro FA run, then of FD
        std::string atteso;          // the surname stored
    };
    const Caso casi[] = {
        {"UTF-8 due volte", "NICOL\xC3\x92", "NICOL\xC3\x92", "NICOL\xD2"},
        {"ASCII poi UTF-8", "NICOLO'", "NICOL\xC3\x92", "NICOL\xD2"},
        {"UTF-8 poi CP1252", "NICOL\xC3\x92", "NICOL\xD2", "NICOL\xD2"},
        {"UTF-8 poi ASCII", "NICOL\xC3\x92", "NICOLO'", "NICOLO'"},
    };
    const fs::path file = radice / "tele" / "d730";
    const auto scrivi = [&](const std::string& cognome) {
        telematico_prova::ScriviFile(file, "73023",
                                     {Riga('B', kCf, 1),
                                      Riga('D', kCf, 1,
                                           {{"FD001001", cognome}, {"FD001002", "MARIO"}, {"FA002001", "F"},
                                            {"FA002002", "FGLMRA10A01H501Q"}, {"FA002004", "100"}})});
    };
    for (const auto& c : casi) {
        messaggi->Pulisci();
        ASSERT_TRUE(importazione::InizioDichiarazioneInPiuRun());
        scrivi(c.primo);
        Importa(file, "FA");
        scrivi(c.secondo);
        Importa(file, "FD");
        EXPECT_TRUE(importazione::FineDichiarazioneInPiuRun(true)) << c.nome;
        EXPECT_TRUE(messaggi->Mostrati().empty()) << c.nome << ": " << messaggi->Mostrati()[0].testo;
        auto fd = Frontespizio();
        ASSERT_TRUE(fd) << c.nome;
        EXPECT_EQ(fd->Field("D3COGNO").Testo(), c.atteso) << c.nome;
    }
}

// A declaration imported in one run per quadro, in one unit, is stored as one run of the whole
// file stores it: what an earlier run of the unit wrote for its quadro (the numbered prospects of
// quadro E, the rows and totals of a kind) is neither removed nor written twice by the later
// runs, and the unit imported again replaces it.
TEST_F(Importazione730, UnaDichiarazioneInPiuRunRegistraQuantoUnSoloRun) {
    const fs::path file = radice / "tele" / "d730";
    std::vector<std::string> record = Testa();
    for (int n = 1; n <= 3; ++n)
        record.push_back(Riga('E', kCf, n, {{"E1001001", n == 2 ? "1" : "12"},
                                            {"E1001002", std::to_string(100 * n) + ",00"}}));
    record.push_back(Riga('E', kCf, 1, {{"E8001001", "150,00"}, {"E8001002", "1"}}));
    telematico_prova::ScriviFile(file, "73023", record);
    // Every record of the import set's archives removed.
    const auto svuota = [&] {
        Pds pds;
        ASSERT_TRUE(pds.Load("rd3imp01"));
        std::vector<bool> fatto(static_cast<size_t>(pds.NumeroArchivi()), false);
        for (const LayoutDescrittore& l : pds.Descrizione().layout) {
            if (l.archivio < 0 || fatto[static_cast<size_t>(l.archivio)]) continue;
            fatto[static_cast<size_t>(l.archivio)] = true;
            ASSERT_GE(pds.ApriArchivio(l.archivio), 1);
            auto r = pds.Record(l.numero);
            r->fdArchivio(pds.Handle(l.archivio));
            std::vector<std::string> tutti;
            for (int st = r->MoveFirst(); st == 0; st = r->MoveNext()) tutti.push_back(r->buffer());
            for (const auto& b : tutti) {
                r->setBuffer(b);
                ASSERT_EQ(r->Delete(), 0);
            }
        }
    };
    std::vector<const char*> quadri{"FD", "FA", "E1", "E8"};
    const auto unita = [&] {
        ASSERT_TRUE(importazione::InizioDichiarazioneInPiuRun());
        for (const char* q : quadri) Importa(file, q);
        ASSERT_TRUE(importazione::FineDichiarazioneInPiuRun(true));
    };
    Importa(file, "");
    ASSERT_TRUE(messaggi->Mostrati().empty()) << messaggi->Mostrati()[0].testo;
    const auto unSoloRun = Archivi(1);
    ASSERT_TRUE(ProspettoE("v", 2));
    ASSERT_NO_FATAL_FAILURE(svuota());
    for (const auto& archivio : Archivi(1)) ASSERT_TRUE(archivio.empty());
    ASSERT_NO_FATAL_FAILURE(unita());
    EXPECT_EQ(Archivi(1), unSoloRun);
    // imported again: the same, once
    ASSERT_NO_FATAL_FAILURE(unita());
    EXPECT_EQ(Archivi(1), unSoloRun);
    // a quadro run again inside the unit replaces what its first run wrote
    quadri = {"FD", "E1", "FA", "E8", "E1"};
    ASSERT_NO_FATAL_FAILURE(unita());
    EXPECT_EQ(Archivi(1), unSoloRun);
    EXPECT_TRUE(messaggi->Mostrati().empty()) << messaggi->Mostrati()[0].testo;
}

// Every run of a declaration imported in several runs finds its declarant's company code as the
// register holds it then: none before its first run registered the declarant, the number given
// from then on; a declaration refused takes its number back, and the next one takes it again.
TEST_F(Importazione730, OgniRunTrovaIlCodiceDittaCheIlRegistroHaAllora) {
    ASSERT_TRUE(telematico_prova::RegistraInUnica("BNCLRA85M41F205X", 1));  // another subject
    const fs::path file = radice / "tele" / "d730";
    telematico_prova::ScriviFile(file, "73023", Testa());
    const auto codice = [&](const char* quadro) {
        Importa(file, quadro);
        auto* d = ModContr::Stato().FileTelematico->DatiDichiarazione(std::string_view(kCf));
        return d ? d->RecordAnagrafico().Field("AUCODNO").Intero() : -1;
    };
    struct Unita {
        bool registrata;
        std::vector<const char*> quadri;
        std::vector<long long> codici;  // seen by each run
    };
    const Unita unita[] = {
        {false, {"FD", "FA", "E1"}, {0, 2, 2}},
        {true, {"FD", "FA", "E1"}, {0, 2, 2}},
        {true, {"FA", "FD", "E1"}, {2, 2, 2}},
    };
    for (const Unita& u : unita) {
        messaggi->Pulisci();
        ASSERT_TRUE(importazione::InizioDichiarazioneInPiuRun());
        std::vector<long long> visti;
        for (const char* q : u.quadri) visti.push_back(codice(q));
        EXPECT_EQ(visti, u.codici) << u.registrata;
        EXPECT_EQ(importazione::FineDichiarazioneInPiuRun(u.registrata), u.registrata);
        auto a = Anagrafica();
        EXPECT_EQ(a ? a->Field("AUCODNO").Intero() : 0, u.registrata ? 2 : 0) << u.registrata;
    }
}
