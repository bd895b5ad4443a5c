// The archives of a step keep the path of a name while the data roots stay as set: a root set
// again is looked at anew, and a refused name stays refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/resolver.h"
#include "import/cfnz730_interno.h"
#include "import/importazione.h"
#include "import/tests/cfnz730_fixture.h"
#include "isam/isam.h"

namespace {

using ArchivioPassoProva = Cfnz730Prova;

bool Apre(const char* nome) { return cfnz730::ArchivioPasso(nome, false).Aperto(); }

constexpr const char* kQuadroE = "\\red3\\qe";

// The handle a step had for the quadro's archive, once the step is over.
int HandleDelPasso(bool scrittura) { return cfnz730::ArchivioPasso(kQuadroE, scrittura).Handle(); }

// The main records of quadro E of two declarants, stored; and what the next read from a handle
// that stands nowhere gives (rc and bytes).
class ArchiviLasciatiProva : public ArchivioPassoProva {
protected:
    void SetUp() override {
        ArchivioPassoProva::SetUp();
        for (const char* cf : {"AAAAAA00A00A000A", "BBBBBB00B00B000B"}) {
            auto r = Nuovo(10);
            r->Field("REDTR").SetValue("E");
            r->Field("REDCOFI").SetValue(cf);
            r->Field("REDTRSEZ").SetValue("M");
            r->Field("REDNUQUA").SetValue(1);
            ASSERT_NO_FATAL_FAILURE(Salva(*r));
        }
    }
    void TearDown() override {
        if (isam::LottoComuneAperto()) importazione::FineDichiarazioneInPiuRun(false);
        ArchivioPassoProva::TearDown();
    }
    static std::pair<int, std::string> Prossimo(int h) {
        std::string buf(static_cast<size_t>(isam::LunghezzaRecord(h)), '\0');
        const int rc = isamrn(h, buf.data(), 0);
        return {rc, buf};
    }
};

TEST_F(ArchiviLasciatiProva, UnArchivioLasciatoSiRiprendeComeUnoAppenaAperto) {
    std::pair<int, std::string> appenaAperto;
    {
        cfnz730::ArchivioPasso nuovo(kQuadroE, true);
        ASSERT_TRUE(nuovo.Aperto());
        appenaAperto = Prossimo(nuovo.Handle());
        nuovo.Chiudi();
    }
    ASSERT_EQ(appenaAperto.first, 0);
    importazione::InizioDichiarazione();
    int h = -1;
    {
        cfnz730::ArchivioPasso primo(kQuadroE, true);
        h = primo.Handle();
        // The step reads on, past the first record.
        ASSERT_EQ(Prossimo(h).first, 0);
        ASSERT_EQ(Prossimo(h).first, 0);
    }
    cfnz730::ArchivioPasso secondo(kQuadroE, true);
    EXPECT_EQ(secondo.Handle(), h);  // left open and taken again
    EXPECT_EQ(secondo.File().Key(), 0);
    EXPECT_EQ(Prossimo(secondo.Handle()), appenaAperto);
}

TEST_F(ArchiviLasciatiProva, LeFiniDelLottoChiudonoGliArchiviLasciati) {
    struct Caso {
        const char* nome;
        void (*inizio)();
        void (*fine)();
    };
    const Caso casi[] = {
        {"declaration dropped", [] { importazione::InizioDichiarazione(); }, [] { importazione::FineDichiarazione(false); }},
        {"declaration confirmed", [] { importazione::InizioDichiarazione(); }, [] { importazione::FineDichiarazione(true); }},
        {"next declaration", [] { importazione::InizioDichiarazione(); }, [] { importazione::InizioDichiarazione(); }},
        {"unit dropped", [] { ASSERT_TRUE(importazione::InizioDichiarazioneInPiuRun()); },
         [] { importazione::FineDichiarazioneInPiuRun(false); }},
        {"unit confirmed", [] { ASSERT_TRUE(importazione::InizioDichiarazioneInPiuRun()); },
         [] { importazione::FineDichiarazioneInPiuRun(true); }},
        {"unit begun again", [] { ASSERT_TRUE(importazione::InizioDichiarazioneInPiuRun()); },
         [] { ASSERT_TRUE(importazione::InizioDichiarazioneInPiuRun()); }},
        {"batch dropped with the dialog", [] { importazione::InizioDichiarazione(); }, [] { importazione::RilasciaDialogo(); }},
    };
    for (const Caso& c : casi) {
        c.inizio();
        const int h = HandleDelPasso(true);
        ASSERT_GT(h, 0) << c.nome;
        EXPECT_TRUE(isam::Aperto(h)) << c.nome;  // left for the next step
        c.fine();
        EXPECT_FALSE(isam::Aperto(h)) << c.nome;
        if (isam::LottoComuneAperto()) importazione::FineDichiarazioneInPiuRun(false);
    }
}

TEST_F(ArchiviLasciatiProva, FuoriDalLottoEInUnAltroLottoUnPassoChiudeIlSuo) {
    // No batch: closed when the step ends.
    const int fuori = HandleDelPasso(true);
    ASSERT_GT(fuori, 0);
    EXPECT_FALSE(isam::Aperto(fuori));
    // Taken in one batch, ended in the next: not left to it.
    importazione::InizioDichiarazione();
    auto passo = std::make_unique<cfnz730::ArchivioPasso>(kQuadroE, true);
    const int h = passo->Handle();
    importazione::FineDichiarazione(false);
    importazione::InizioDichiarazione();
    passo.reset();
    EXPECT_FALSE(isam::Aperto(h));
    // A batch that the archives end themselves, past the run's boundaries.
    importazione::FineDichiarazione(false);
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    passo = std::make_unique<cfnz730::ArchivioPasso>(kQuadroE, true);
    const int k = passo->Handle();
    ASSERT_EQ(isam::AnnullaLottoComune(), 0);
    passo.reset();
    EXPECT_FALSE(isam::Aperto(k));
    // What such a batch left open is closed by the next step outside a batch.
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    const int lasciato = HandleDelPasso(false);
    ASSERT_EQ(isam::AnnullaLottoComune(), 0);
    ASSERT_TRUE(isam::Aperto(lasciato));
    EXPECT_FALSE(isam::Aperto(HandleDelPasso(true)));
    EXPECT_FALSE(isam::Aperto(lasciato));
}

TEST_F(ArchiviLasciatiProva, DuePassiInsiemeHannoDueArchiviEUnoPerModo) {
    importazione::InizioDichiarazione();
    int scrittura[2], lettura = -1;
    {
        cfnz730::ArchivioPasso a(kQuadroE, true), b(kQuadroE, true), c(kQuadroE, false);
        scrittura[0] = a.Handle();
        scrittura[1] = b.Handle();
        lettura = c.Handle();
        EXPECT_NE(scrittura[0], scrittura[1]);
    }
    {
        cfnz730::ArchivioPasso a(kQuadroE, true), b(kQuadroE, true), c(kQuadroE, false);
        EXPECT_NE(a.Handle(), b.Handle());
        for (const auto* p : {&a, &b}) EXPECT_TRUE(p->Handle() == scrittura[0] || p->Handle() == scrittura[1]);
        EXPECT_EQ(c.Handle(), lettura);  // the read one only for a read
    }
}

TEST_F(ArchiviLasciatiProva, UnArchivioLasciatoNonSiRiprendeSottoUnAltraRadice) {
    importazione::InizioDichiarazione();
    const int h = HandleDelPasso(false);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(isam::Aperto(h));  // left for the next step of the batch
    const std::filesystem::path vuota = cartella / "vuota";
    std::filesystem::create_directories(vuota);
    suite::ImpostaRadiceDati(vuota);
    EXPECT_FALSE(Apre(kQuadroE));  // the name is looked at under the root now set
    suite::ImpostaRadiceDati(radice);
    EXPECT_EQ(HandleDelPasso(false), h);  // the archive left under this root is taken again
}

TEST_F(ArchivioPassoProva, UnaRadiceImpostataDiNuovoSiGuardaDaCapo) {
    ASSERT_TRUE(Apre("\\red3\\qe"));
    ASSERT_TRUE(Apre("\\red3\\qe"));
    const std::filesystem::path vuota = cartella / "vuota";
    std::filesystem::create_directories(vuota);
    suite::ImpostaRadiceDati(vuota);
    EXPECT_FALSE(Apre("\\red3\\qe"));  // not laid under the other root
    suite::ImpostaRadiceDati(radice);
    EXPECT_TRUE(Apre("\\red3\\qe"));
}

TEST_F(ArchivioPassoProva, UnNomeRifiutatoRestaRifiutato) {
    for (int i = 0; i < 2; ++i) {
        cfnz730::ArchivioPasso a("\\..\\..\\fuori", true);
        EXPECT_FALSE(a.Aperto());
        EXPECT_LT(a.Handle(), 0);
    }
}

}  // namespace
