// A write that fails during the carry or the grid write-back is shown and ends the run. The
// failure is real: another process (this test program run again as FiglioRU.Esegui) holds the
// record locked, as another workstation would, so the rewrite is refused.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/griglione.h"
#include "panels/credits/riporto_ru.h"
#include "panels/credits/tests/blocco_ru.h"
#include "panels/credits/tests/riporto_fixture.h"

namespace {

// The child: locks an RU record of the company return (blocco_ru.h).
TEST(FiglioRU, Esegui) {
    if (!std::getenv("RU_FIGLIO")) GTEST_SKIP() << "solo come processo figlio";
    EseguiFiglioBloccoRU();
}

// A running child holding one record of the company return's RU archive locked.
struct Blocco : BloccoRU {
    Blocco(const std::filesystem::path& radice, const char* cf, char sezione, int modulo)
        : BloccoRU("FiglioRU.Esegui", radice, "/usr/red6/qr", cf, sezione, modulo) {}
};

class ScritturaFallita : public RiportoRU {
protected:
    void SetUp() override {
        RiportoRU::SetUp();
        Apri760();
        sTitoloQuadro = "Quadro RU - Crediti d'imposta";
        // Three elements holding a received amount that the carry would empty, and a row of
        // the third code that it would carry.
        for (auto [modulo, codice] : {std::pair{1, "62"}, {2, "H9"}, {3, "17"}}) {
            auto e = Elemento(codice, modulo);
            Metti(*e, {{"RU1TUIR", 999}});
            SalvaElemento(*e);
        }
        Riga3({"7", 1, "17", "6701", 2022, 10});
    }
    void TearDown() override {
        sTitoloQuadro.clear();
        RiportoRU::TearDown();
    }
    std::vector<std::string> Mostrati() const { return messaggi_->Testi(); }
};

TEST_F(ScritturaFallita, ElementWriteStopsTheCarryAfterWhatWasWritten) {
    Blocco b(radice_, CodiceFiscale, '1', 2);
    ASSERT_EQ(b.Esito(), "0");
    auto q = Quadro();
    std::string buffer;
    EXPECT_FALSE(sbRiportaCreditiRicevutiRU(q.get(), dich_.get(), *pds_, "", "", buffer));

    EXPECT_EQ(Mostrati(), std::vector<std::string>{"SCRITTURA: 107"});
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, sTitoloQuadro);
    EXPECT_EQ(V(*Letto(1), "RU1TUIR"), 0);    // cleared and written before the failure
    EXPECT_EQ(V(*Letto(2), "RU1TUIR"), 999);  // refused
    EXPECT_EQ(V(*Letto(3), "RU1TUIR"), 999);  // neither cleared nor carried
    EXPECT_EQ(sezione1_->chiamate.size(), 1u);
}

TEST_F(ScritturaFallita, LinkedRecordWriteStopsTheCarryToo) {
    Blocco b(radice_, CodiceFiscale, '2', 1);  // the section "2" record of element 1
    ASSERT_EQ(b.Esito(), "0");
    auto q = Quadro();
    std::string buffer;
    EXPECT_FALSE(sbRiportaCreditiRicevutiRU(q.get(), dich_.get(), *pds_, "", "", buffer));
    EXPECT_EQ(Mostrati(), std::vector<std::string>{"SCRITTURA: 107"});
    EXPECT_EQ(V(*Letto(1), "RU1TUIR"), 0);    // the element itself was written
    EXPECT_EQ(V(*Letto(2), "RU1TUIR"), 999);
    EXPECT_TRUE(sezione1_->chiamate.empty());  // no deactivation for a half-written element
}

TEST_F(ScritturaFallita, GridWriteBackStopsAtTheFailedElement) {
    // Usable credit on elements 1 and 2, and a balance to spread over both.
    for (int modulo : {1, 2}) {
        auto e = Letto(modulo);
        Metti(*e, {{"RU1TUIR", 0}, {"RU1RESPREC", 50}});
        fnDopoCaseRU(*e, nullptr, 0, "", fnRigaCatalogoRU(e->Field("RU1CODCRED").Testo()).get(), dich_.get());
        Salva(*e);
    }
    auto q = Quadro();
    Metti(*q, {{"RU6RIPRN", 80}});
    std::string buffer;
    sbCaricaGriglioneRU(*q, dich_.get(), *pds_, buffer);
    ASSERT_EQ(nRigheGriglioneRU, 2);
    sbCompensazioneAutomaticaRU();

    Blocco b(radice_, CodiceFiscale, '1', 1);
    ASSERT_EQ(b.Esito(), "0");
    EXPECT_FALSE(sbRiportaGriglioneRU(*q, dich_.get(), *pds_, buffer));
    EXPECT_EQ(Mostrati(), std::vector<std::string>{"SCRITTURA: 107"});
    EXPECT_EQ(V(*Letto(1), "RU1IRPEF"), 0);
    EXPECT_EQ(V(*Letto(2), "RU1IRPEF"), 0);  // its row (30) is not written after the failure
}

}  // namespace
