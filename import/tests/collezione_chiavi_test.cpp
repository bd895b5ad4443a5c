// The keyed collections find a key by folding it as it is read; a key is found exactly when its
// PiegaChiave equals the PiegaChiave of the key it was stored under.
#include <gtest/gtest.h>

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

}  // namespace
