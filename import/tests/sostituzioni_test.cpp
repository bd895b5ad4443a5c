// What a run has already replaced, over long runs of asks: each answer as two plain sets of keys
// (the committed batches' and the pending batch's) give it.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "cartelle_prova.h"
#include "import/sostituzioni.h"
#include "isam/isam.h"

namespace {

class Sostituzioni : public ::testing::Test, protected CartelleImportazione {
protected:
    void SetUp() override { Prepara("sostituzioni"); }
    void TearDown() override {
        if (isam::LottoComuneAperto()) isam::AnnullaLottoComune();
        importazione::AzzeraSostituzioni();
        Ripristina();
    }
};

// Keys of one kind asked row after row, kinds taking turns, hundreds of keys (many of them new in
// one batch), committed and dropped batches, asks outside a batch and new runs, in every order a
// seeded sequence gives.
TEST_F(Sostituzioni, EveryAnswerIsThatOfTheKeysCommittedAndPending) {
    std::vector<std::string> chiavi = {"righe|qe|ERSSMRA80A01H501U|E", "totale|qe|ERSSMRA80A01H501U|REDIMP", ""};
    for (int n = 0; n < 400; ++n)
        chiavi.push_back("dettaglio|qerow|E" + std::string(n % 2 ? "RSSMRA80A01H501U" : "VRDGNN70A01F205X") + "|1|" +
                         std::to_string(n / 2));
    for (const unsigned seme : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seme);
        std::mt19937 caso(seme);
        std::set<std::string> confermate, inSospeso;
        std::size_t ultima = 0;
        importazione::AzzeraSostituzioni();
        ASSERT_EQ(isam::InizioLottoComune(), 0);
        for (int passo = 0; passo < 20000; ++passo) {
            SCOPED_TRACE(passo);
            const int scelta = static_cast<int>(caso() % 100);
            // mostly the key asked last, as the rows of one kind ask it
            if (caso() % 2 == 0) ultima = caso() % (caso() % 4 == 0 ? 3 : chiavi.size());
            const std::string& k = chiavi[ultima];
            const bool aperto = isam::LottoComuneAperto();
            const bool incontrata = confermate.count(k) || inSospeso.count(k);
            if (scelta < 60) {
                const bool attesa = aperto && !incontrata;
                if (attesa) inSospeso.insert(k);
                ASSERT_EQ(importazione::PrimaSostituzione(k), attesa);
            } else if (scelta < 75) {
                ASSERT_EQ(importazione::GiaSostituita(k), incontrata);
            } else if (scelta < 80) {
                // a batch ends, committed or dropped, and the next one begins (or not yet)
                const bool conferma = scelta < 78;
                if (aperto) {
                    ASSERT_EQ(conferma ? isam::ConfermaLottoComune() : isam::AnnullaLottoComune(), 0);
                }
                const unsigned long generazione = importazione::GenerazioneSostituzioni();
                importazione::FineSostituzioni(conferma);
                // a key met is kept while the generation stays: only forgetting moves it
                ASSERT_EQ(importazione::GenerazioneSostituzioni() == generazione, conferma);
                if (conferma) confermate.insert(inSospeso.begin(), inSospeso.end());
                inSospeso.clear();
                if (scelta % 4 != 0) {
                    ASSERT_EQ(isam::InizioLottoComune(), 0);
                }
            } else if (scelta < 81 && caso() % 8 == 0) {
                const unsigned long generazione = importazione::GenerazioneSostituzioni();
                importazione::AzzeraSostituzioni();
                ASSERT_NE(importazione::GenerazioneSostituzioni(), generazione);
                confermate.clear();
                inSospeso.clear();
            } else if (!aperto) {
                ASSERT_EQ(isam::InizioLottoComune(), 0);
            }
        }
        if (isam::LottoComuneAperto()) isam::AnnullaLottoComune();
    }
}

}  // namespace
