// The keyed collections find a key by folding it as it is read; a key is found exactly when its
// PiegaChiave equals the PiegaChiave of the key it was stored under.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "import/collezione.h"

using importazione::CollezioneChiavi;
using importazione::PiegaChiave;

namespace {

std::vector<std::string> Chiavi() {
    std::vector<std::string> v{"RU001001", "ru001001", "Ru001001A", "RU00100", "", "\xC8TA", "\xE8ta", "\xD7X", "\xF7X",
                               "\x8A\x8C\x8E", "\x9A\x9C\x9E", "\x9F", "\xFF", "\xDF", "\xDE", "\xFE", "@[`{", "A1b2"};
    // Keys of more than eight bytes, compared and hashed eight at a time: lengths on both sides of
    // eight and sixteen, letters and CP1252 letters in either word.
    for (std::string k : {"RIGOABCD", "rigoabcd", "RIGOABC@", "RIGOABCDE", "rigoabcde", "RIGOABCDÈ", "rigoabcdè",
                          "RÈGOABCDEFGHIJKL", "règoabcdefghijkl", "RÈGOABCDEFGHIJK", "RÈGOABCDEFGHIJKLM",
                          "Fornitura$Dichiarazione$Frontespizio$Cognome-XFCOGN",
                          "FORNITURA$DICHIARAZIONE$FRONTESPIZIO$COGNOME-xfcogn",
                          "Fornitura$Dichiarazione$Frontespizio$Cognome-XFCOGM"})
        v.push_back(k);
    // Keys of three whole words and of three and a byte, a CP1252 letter in the last word: the
    // last word folded and stored with the words before it, and overlapping them.
    for (size_t n : {23, 24}) {
        v.push_back(std::string(n, 'R') + "\xC8");
        v.push_back(std::string(n, 'r') + "\xE8");
        v.push_back(std::string(n, 'R') + "\xE8");
    }
    // Every byte alone, and inside the second word of a longer key.
    for (int c = 1; c < 256; ++c) {
        v.emplace_back(1, static_cast<char>(c));
        v.push_back("Dichiarazione" + std::string(1, static_cast<char>(c)) + "AbC");
    }
    return v;
}

TEST(CollezioneChiavi, TrovaComePiegaChiave) {
    const auto chiavi = Chiavi();
    for (const auto& memorizzata : chiavi) {
        CollezioneChiavi<int> c;
        c.Inserisci(memorizzata, std::make_shared<int>(1));
        for (const auto& cercata : chiavi) {
            const bool attesa = !memorizzata.empty() && PiegaChiave(cercata) == PiegaChiave(memorizzata);
            EXPECT_EQ(c.Contiene(cercata), attesa) << memorizzata << " / " << cercata;
            EXPECT_EQ(c.Item(cercata) != nullptr, attesa) << memorizzata << " / " << cercata;
        }
    }
}

TEST(CollezioneChiavi, ChiaveOccupataComePiegaChiave) {
    const auto chiavi = Chiavi();
    for (const auto& prima : chiavi) {
        if (prima.empty()) continue;
        for (const auto& seconda : chiavi) {
            if (seconda.empty()) continue;
            CollezioneChiavi<int> c;
            c.Inserisci(prima, std::make_shared<int>(1));
            const auto esito = c.Inserisci(seconda, std::make_shared<int>(2));
            const bool occupata = PiegaChiave(prima) == PiegaChiave(seconda);
            EXPECT_EQ(esito == CollezioneChiavi<int>::Esito::ChiaveOccupata, occupata) << prima << " / " << seconda;
            EXPECT_EQ(c.Count(), occupata ? 1 : 2);
            EXPECT_TRUE(c.Remove(seconda));
            EXPECT_EQ(c.Count(), occupata ? 0 : 1);
        }
    }
}

// A key worked out once finds and takes what its text would, against keys stored as text and as
// worked-out keys alike, and is stored under its text: found by text, removed by text.
TEST(CollezioneChiavi, AKeyWorkedOutOnceFindsAndTakesWhatItsTextWould) {
    using importazione::ChiaveFatta;
    const auto chiavi = Chiavi();
    for (const auto& prima : chiavi) {
        if (prima.empty()) continue;
        for (bool primaFatta : {false, true}) {
            CollezioneChiavi<int> c;
            c.Inserisci("Intanto", std::make_shared<int>(0));
            const auto esitoPrima = primaFatta ? c.Inserisci(ChiaveFatta(prima), std::make_shared<int>(1))
                                               : c.Inserisci(prima, std::make_shared<int>(1));
            ASSERT_EQ(esitoPrima, CollezioneChiavi<int>::Esito::Inserito) << prima;
            for (const auto& seconda : chiavi) {
                if (seconda.empty()) continue;
                const bool occupata = PiegaChiave(prima) == PiegaChiave(seconda);
                const ChiaveFatta fatta(seconda);
                EXPECT_EQ(fatta.Testo(), seconda);
                EXPECT_EQ(c.Contiene(fatta), occupata) << prima << " / " << seconda;
                if (!primaFatta) continue;
                EXPECT_EQ(c.Contiene(seconda), occupata) << prima << " / " << seconda;
                CollezioneChiavi<int> d = c;
                EXPECT_EQ(d.Inserisci(fatta, std::make_shared<int>(2)) == CollezioneChiavi<int>::Esito::ChiaveOccupata,
                          occupata) << prima << " / " << seconda;
                EXPECT_EQ(d.Count(), occupata ? 2 : 3);
                EXPECT_EQ(*d.Item(static_cast<long>(d.Count())), occupata ? 1 : 2);
                EXPECT_TRUE(d.Remove(seconda));
                EXPECT_EQ(d.Count(), occupata ? 1 : 2);
            }
        }
    }
    CollezioneChiavi<int> vuota;
    EXPECT_FALSE(vuota.Contiene(ChiaveFatta("RU001001")));
    EXPECT_EQ(vuota.Inserisci(ChiaveFatta(""), std::make_shared<int>(1)), CollezioneChiavi<int>::Esito::ChiaveVuota);
}

// Many keys, removed by key and by position in an order that mixes them, with keys inserted
// again in between: after each step the collection holds exactly the keys of a plain list kept
// beside it, in its order, and finds each under its folded key. A moved collection is the
// same, and the one it was moved from is empty and takes keys again.
TEST(CollezioneChiavi, KeysRemovedAndInsertedAgainAreFoundAsAListHoldsThem) {
    CollezioneChiavi<std::string> c;
    std::vector<std::string> lista;
    auto controlla = [&](const CollezioneChiavi<std::string>& col, const char* passo) {
        ASSERT_EQ(col.Count(), static_cast<long>(lista.size())) << passo;
        long i = 1;
        for (const auto& p : col) {
            EXPECT_EQ(*p, lista[static_cast<size_t>(i - 1)]) << passo;
            ++i;
        }
        for (const auto& k : lista) {
            auto p = col.Item(k);
            ASSERT_TRUE(p) << passo << " " << k;
            EXPECT_EQ(*p, k) << passo;
            EXPECT_TRUE(col.Contiene(PiegaChiave(k))) << passo << " " << k;
        }
    };
    auto chiave = [](int n) { return (n % 3 ? "RU" : "rn") + std::to_string(n * 7919 % 1000) + "A" + std::to_string(n); };
    for (int n = 0; n < 400; ++n) {
        lista.push_back(chiave(n));
        ASSERT_EQ(c.Inserisci(lista.back(), std::make_shared<std::string>(lista.back())),
                  CollezioneChiavi<std::string>::Esito::Inserito);
    }
    controlla(c, "inseriti");
    for (int n = 0; n < 400; n += 3) {
        ASSERT_TRUE(c.Remove(chiave(n)));
        std::erase(lista, chiave(n));
        EXPECT_FALSE(c.Contiene(chiave(n)));
    }
    controlla(c, "tolti per chiave");
    for (long pos = 1; pos <= static_cast<long>(lista.size()); pos += 5) {
        ASSERT_TRUE(c.Remove(pos));
        lista.erase(lista.begin() + (pos - 1));
    }
    controlla(c, "tolti per posizione");
    for (int n = 0; n < 400; n += 6) {
        const auto k = chiave(n);
        if (std::find(lista.begin(), lista.end(), k) != lista.end()) continue;
        lista.push_back(k);
        ASSERT_EQ(c.Inserisci(k, std::make_shared<std::string>(k)), CollezioneChiavi<std::string>::Esito::Inserito);
    }
    controlla(c, "inseriti di nuovo");
    CollezioneChiavi<std::string> spostata(std::move(c));
    controlla(spostata, "spostata");
    EXPECT_EQ(c.Count(), 0);
    EXPECT_FALSE(c.Contiene(lista.front()));
    EXPECT_EQ(c.Inserisci(lista.front(), std::make_shared<std::string>(lista.front())),
              CollezioneChiavi<std::string>::Esito::Inserito);
    EXPECT_TRUE(c.Contiene(lista.front()));
}

// Keys short and long (past sixteen bytes, kept apart from the table), put at the end, before
// and after others, some refused as taken, removed by key and by position: after each step the
// collection, a copy of it and a plain list kept beside it hold the same keys in the same order,
// each found under its key in any case, each in its place.
TEST(CollezioneChiavi, KeysPutBeforeAndAfterOthersKeepTheirPlacesAsAListHoldsThem) {
    using C = CollezioneChiavi<std::string>;
    C c;
    std::vector<std::string> lista;
    auto controlla = [&](const C& col, const std::string& passo) {
        ASSERT_EQ(col.Count(), static_cast<long>(lista.size())) << passo;
        for (size_t i = 0; i < lista.size(); ++i) {
            const std::string& k = lista[i];
            ASSERT_EQ(*col.Item(static_cast<long>(i + 1)), k) << passo;
            std::string altra = k;
            for (char& ch : altra) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            const auto p = col.Item(altra);
            ASSERT_TRUE(p) << passo << " " << k;
            EXPECT_EQ(p, col.Item(static_cast<long>(i + 1))) << passo << " " << k;
        }
    };
    auto chiave = [](int n) {
        const std::string k = "k" + std::to_string(n * 7919 % 1000) + "_" + std::to_string(n);
        return n % 2 ? k : "fornitura$dichiarazione$quadro$" + k;
    };
    for (int n = 0; n < 300; ++n) {
        const std::string k = chiave(n);
        auto p = std::make_shared<std::string>(k);
        if (lista.empty() || n % 4 == 0) {
            ASSERT_EQ(c.Inserisci(k, p), C::Esito::Inserito);
            lista.push_back(k);
        } else {
            const size_t r = static_cast<size_t>(n * 31) % lista.size();
            const bool prima = n % 4 == 1;
            ASSERT_EQ(prima ? c.Inserisci(k, p, lista[r]) : c.Inserisci(k, p, {}, lista[r]), C::Esito::Inserito);
            lista.insert(lista.begin() + static_cast<long>(r + (prima ? 0 : 1)), k);
        }
        // A key taken, short or long, and an absent reference: nothing changes.
        EXPECT_EQ(c.Inserisci(lista[static_cast<size_t>(n) % lista.size()], std::make_shared<std::string>("x")),
                  C::Esito::ChiaveOccupata);
        EXPECT_EQ(c.Inserisci("nuova" + k, std::make_shared<std::string>("x"), "assente" + k), C::Esito::RiferimentoAssente);
        EXPECT_EQ(c.Inserisci("nuova" + k, std::make_shared<std::string>("x"), {}, "assente" + k),
                  C::Esito::RiferimentoAssente);
    }
    controlla(c, "inseriti");
    for (int n = 0; n < 300; n += 5) {
        // (A key removed by position before is not there to be removed.)
        ASSERT_EQ(c.Remove(chiave(n)), std::erase(lista, chiave(n)) == 1) << chiave(n);
        EXPECT_FALSE(c.Contiene(chiave(n)));
        const long pos = 1 + (n * 13) % static_cast<long>(lista.size());
        ASSERT_TRUE(c.Remove(pos));
        EXPECT_FALSE(c.Contiene(lista[static_cast<size_t>(pos - 1)]));
        lista.erase(lista.begin() + (pos - 1));
    }
    EXPECT_FALSE(c.Remove(0L));
    EXPECT_FALSE(c.Remove(static_cast<long>(lista.size()) + 1));
    controlla(c, "tolti");
    const C copia = c;
    for (int n = 0; n < 300; n += 10) {
        if (c.Contiene(chiave(n))) continue;
        ASSERT_EQ(c.Inserisci(chiave(n), std::make_shared<std::string>(chiave(n)), {}, lista.front()), C::Esito::Inserito);
        lista.insert(lista.begin() + 1, chiave(n));
    }
    controlla(c, "inseriti di nuovo");
    EXPECT_LT(copia.Count(), c.Count());
    EXPECT_FALSE(copia.Contiene(chiave(0)));
    // Most keys removed: the long keys left are still found where they are kept.
    for (int n = 0; n < 300; ++n)
        if (n % 7 && std::erase(lista, chiave(n)) == 1) { ASSERT_TRUE(c.Remove(chiave(n))) << chiave(n); }
    controlla(c, "quasi tutti tolti");
    for (int n = 0; n < 300; ++n) EXPECT_EQ(c.Contiene(chiave(n)), std::count(lista.begin(), lista.end(), chiave(n)) == 1);
}

}  // namespace

namespace {

// Answers worked out on a collection are kept while its version stays: every change of its items
// moves it, even one that leaves as many items; reading does not; an emptied collection moved
// from is not taken for what it held.
TEST(CollezioneChiavi, LaVersioneCambiaAOgniModificaDegliElementi) {
    CollezioneChiavi<int> c;
    auto v = c.Versione();
    auto cambia = [&](const char* passo, bool atteso) {
        EXPECT_EQ(c.Versione() != v, atteso) << passo;
        v = c.Versione();
    };
    c.Inserisci("A", std::make_shared<int>(1));
    cambia("inserito in fondo", true);
    c.Inserisci("B", std::make_shared<int>(2), "A");
    cambia("inserito prima di un altro", true);
    c.Inserisci("A", std::make_shared<int>(3));
    cambia("chiave occupata", false);
    c.Item("A");
    c.Contiene("B");
    c.Item(1L);
    cambia("letture", false);
    c.Remove("A");
    c.Inserisci("C", std::make_shared<int>(4));
    EXPECT_EQ(c.Count(), 2);
    cambia("tolto uno e messo un altro, tanti quanti prima", true);
    c.Remove(1L);
    cambia("tolto per posizione", true);
    c.Remove("ASSENTE");
    cambia("tolta una chiave assente", false);
    CollezioneChiavi<int> altra = std::move(c);
    EXPECT_EQ(altra.Versione(), v);
    EXPECT_NE(c.Versione(), v);
    EXPECT_EQ(c.Count(), 0);
}

}  // namespace
