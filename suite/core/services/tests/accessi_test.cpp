#include <gtest/gtest.h>
#include <unistd.h>

#include "base/clock.h"
#include "radice_prova.h"
#include "services/accessi.h"

using namespace suite;

class Accessi : public RadiceProva {
protected:
    void SetUp() override {
        RadiceProva::SetUp();
        AzzeraStatoAccessi();
        FissaOrologio(DataOra{2023, 5, 31, 9, 15, 0});
    }
    void TearDown() override {
        FissaOrologio(std::nullopt);
        AzzeraStatoAccessi();
        RadiceProva::TearDown();
    }
};

TEST_F(Accessi, SessionAndUseRecordsInOrder) {
    StatoGestoreAccessi().utente = "mrossi";
    GestoreAccessi g;
    EXPECT_EQ(g.NomeUtente(7), "mrossi");
    ASSERT_TRUE(g.InizioSessione(7, "LF", "QOV"));
    // A launch with an identifier: item number from the identifier, opened, then closed by the
    // sweep with -1 as company code.
    long n = g.NumeroVoce("LF", "QOV", "316709");
    EXPECT_EQ(n, 316709);
    EXPECT_TRUE(g.RegistraUso("316709", 1, n, 12));
    EXPECT_TRUE(g.RegistraUso("316709", 2, n, -1));
    // A launch with "NO_PRIV": the switch is off for its records only.
    g.Registrazione(false);
    EXPECT_TRUE(g.RegistraUso("320709", 1, 320709, -1));
    g.Registrazione(true);
    // Holders created without an identifier are recorded too.
    EXPECT_TRUE(g.RegistraUso("", 2, g.NumeroVoce("LF", "QOV", ""), -1));
    g.FineSessione();
    g.FineSessione();

    auto r = LeggiRegistroAccessi();
    ASSERT_EQ(r.size(), 5u);
    std::string tipi;
    for (const auto& a : r) tipi += a.tipo;
    EXPECT_EQ(tipi, "I122F");
    EXPECT_EQ(r[1].identificativo, "316709");
    EXPECT_EQ(r[1].numeroVoce, 316709);
    EXPECT_EQ(r[1].codiceAzienda, 12);
    EXPECT_EQ(r[2].codiceAzienda, -1);
    EXPECT_EQ(r[3].identificativo, "");
    EXPECT_EQ(r[3].numeroVoce, 0);
    for (const auto& a : r) {
        EXPECT_EQ(a.utente, "mrossi");
        EXPECT_EQ(a.dataOra, "20230531091500");
        EXPECT_EQ(a.codiceProcedura, "QOV");
        EXPECT_EQ(a.ambito, "LF");
        EXPECT_EQ(a.pid, static_cast<long>(getpid()));
    }
    // The archive lies under the data root, in the shared tables' folder.
    EXPECT_TRUE(std::filesystem::exists(RisolviArchivio("/usr/base/kelaccessi")->string() + ".db"));
}

TEST_F(Accessi, UserIsTheOperatingSystemAccount) {
    GestoreAccessi g;
    std::string nome = g.NomeUtente(0);
    EXPECT_FALSE(nome.empty());
    EXPECT_EQ(g.NomeUtente(42), nome);  // the launcher's id does not change it
}

TEST_F(Accessi, ChecksAndLevelsFromSettableState) {
    GestoreAccessi g;
    EXPECT_TRUE(g.ControllaAccesso("LF", "QOV", "316709", true, true));
    EXPECT_EQ(g.LivelloAccesso("LF", "QOV", "316709"), 2);
    StatoGestoreAccessi().negati.insert("316709");
    StatoGestoreAccessi().livelli["740_RN"] = 1;
    EXPECT_FALSE(g.ControllaAccesso("LF", "QOV", "316709", true, true));
    EXPECT_TRUE(g.ControllaAccesso("LF", "QOV", "318709", true, true));
    EXPECT_EQ(g.LivelloAccesso("LF", "QOV", "740_RN"), 1);
    EXPECT_TRUE(LeggiRegistroAccessi().empty());  // checks write nothing
}

TEST_F(Accessi, ItemNumberOfIdentifiers) {
    GestoreAccessi g;
    struct Caso { const char* id; long n; } casi[] = {
        {"316709", 316709}, {"0", 0}, {"", 0}, {"740_RN", 0}, {"12a", 0}, {" 12", 0}, {"-5", -5}};
    for (const auto& c : casi) EXPECT_EQ(g.NumeroVoce("LF", "QOV", c.id), c.n) << c.id;
}

TEST_F(Accessi, UnwritableLogAnswersFalseAndLosesNothingElse) {
    // A folder where the archive should be: the log cannot be created.
    std::filesystem::create_directories(RisolviArchivio("/usr/base/kelaccessi")->string() + ".db");
    GestoreAccessi g;
    EXPECT_FALSE(g.InizioSessione(1, "LF", "QOV"));
    EXPECT_TRUE(g.SessioneAperta());
    EXPECT_FALSE(g.RegistraUso("316709", 1, 316709, -1));
    EXPECT_TRUE(messaggi->Mostrati().empty());  // no box from the log
}
