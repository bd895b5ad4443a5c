// Room made ahead in a keyed collection (Prenota), or kept when it is emptied (Azzera), changes
// only its room: the same steps on a collection given room and on one without any give the same
// outcomes, items and order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "import/collezione.h"

using importazione::CollezioneChiavi;

namespace {

using Collezione = CollezioneChiavi<std::string>;

// The outcome of every step and, after it, what the collection holds and finds.
std::vector<std::string> Passi(Collezione& c, long primaStanza, long dopoStanza) {
    std::vector<std::string> visto;
    auto fotografa = [&] {
        std::string s = std::to_string(c.Count()) + ":";
        for (const auto& p : c) s += *p + (c.Contiene(*p) && *c.Item(*p) == *p ? "," : "!,");
        visto.push_back(s);
    };
    auto chiave = [](int n) { return (n % 2 ? "RU" : "ru") + std::to_string(n % 37) + "A" + std::to_string(n / 37); };
    if (primaStanza >= 0) c.Prenota(static_cast<size_t>(primaStanza));
    for (int n = 0; n < 120; ++n) {
        const auto k = chiave(n);
        visto.push_back(std::to_string(static_cast<int>(c.Inserisci(k, std::make_shared<std::string>(k)))));
        if (n == 40 && dopoStanza >= 0) c.Prenota(static_cast<size_t>(dopoStanza));
        if (n % 9 == 0) fotografa();
    }
    for (int n = 0; n < 120; n += 4) visto.push_back(c.Remove(chiave(n)) ? "tolta" : "assente");
    fotografa();
    for (long pos = 1; pos <= c.Count(); pos += 7) visto.push_back(c.Remove(pos) ? "tolta" : "assente");
    fotografa();
    // Before, after and at the end, with keys that fold onto ones held.
    visto.push_back(std::to_string(static_cast<int>(c.Inserisci("PRIMA", std::make_shared<std::string>("PRIMA"), "RU1A0"))));
    visto.push_back(std::to_string(static_cast<int>(c.Inserisci("DOPO", std::make_shared<std::string>("DOPO"), {}, "ru2A0"))));
    visto.push_back(std::to_string(static_cast<int>(c.Inserisci("RU3A0", std::make_shared<std::string>("RU3A0")))));
    visto.push_back(std::to_string(static_cast<int>(c.Inserisci("ru3a0", std::make_shared<std::string>("ru3a0")))));
    fotografa();
    return visto;
}

TEST(CollezioneChiavi, RoomMadeAheadChangesNothingTheCollectionHoldsOrFinds) {
    struct Caso {
        long prima, dopo;  // -1: none
    };
    Collezione senza;
    const auto attesi = Passi(senza, -1, -1);
    for (const Caso c : {Caso{0, -1}, Caso{1, -1}, Caso{3, -1}, Caso{120, -1}, Caso{5000, -1}, Caso{-1, 2}, Caso{-1, 41},
                         Caso{-1, 300}, Caso{64, 64}}) {
        Collezione con;
        EXPECT_EQ(Passi(con, c.prima, c.dopo), attesi) << c.prima << " / " << c.dopo;
    }
}

// Emptied keeping its room, a collection takes the same steps as a new one: nothing of what it
// held is found, counted or walked, and its version is one never given before.
TEST(CollezioneChiavi, AnEmptiedCollectionTakesEveryStepAsANewOne) {
    Collezione nuova;
    const auto attesi = Passi(nuova, -1, -1);
    for (const long stanza : {-1L, 3L, 500L}) {
        Collezione c;
        Passi(c, stanza, -1);
        const auto prima = c.Versione();
        c.Azzera();
        EXPECT_NE(c.Versione(), prima);
        EXPECT_EQ(c.Count(), 0);
        EXPECT_FALSE(c.Contiene("RU1A0"));
        EXPECT_FALSE(c.Contiene("PRIMA"));
        EXPECT_EQ(c.begin(), c.end());
        EXPECT_EQ(Passi(c, -1, -1), attesi) << stanza;
        // Twice over, and with keys of more than sixteen bytes held when it was emptied.
        c.Azzera();
        const std::string lunga = "Fornitura$Dichiarazione$Righi$Rigo$Importo-XRIMP";
        ASSERT_EQ(c.Inserisci(lunga, std::make_shared<std::string>(lunga)), Collezione::Esito::Inserito);
        c.Azzera();
        EXPECT_FALSE(c.Contiene(lunga));
        EXPECT_EQ(Passi(c, -1, -1), attesi) << stanza;
    }
}

}  // namespace
