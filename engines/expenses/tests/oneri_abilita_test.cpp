// The field-enable hook by case code.
#include <functional>

#include "oneri_fixture.h"

namespace {

// The buffer is longer than 2048 bytes because some rules look at the mark at 2047 and at the
// two-byte integer at 2048.
constexpr int kLung = 4096;

class Abilita : public RadiceOneri {
protected:
    // The base prepares the test's data root before the archives of quadro RP are opened on it.
    void SetUp() override {
        RadiceOneri::SetUp();
        ApriArchiviRP();
    }
};

// One call of the hook: the letter of the record, the case code, the field asked about, the bytes
// to lay beforehand and the answer, 0 for an open field and -1 for a closed one.
struct Caso {
    const char* nome;
    char lettera;
    int caso;
    int campo;
    // Runs on a record just built for this case, so nothing laid by an earlier case is left in it.
    std::function<void(char*)> prepara;
    int atteso;
};

TEST_F(Abilita, RegolePerCodice) {
    // Builds a preparation that lays the year at 153 and the code at 157 as two-byte integers. The
    // inner lambda captures by value, since the parameters are gone by the time it runs.
    auto anni = [](int anno, int codice) {
        return [=](char* r) {
            stint(anno, r + 153);
            stint(codice, r + 157);
        };
    };
    // For the cases decided by the record as Record builds it.
    auto nulla = [](char*) {};
    // In the code 2000 cases the flag lies one byte before its field (91 for 92, 346 for 347, 99
    // for 100) and 'S' closes the field, unless a second byte such as 761 or 788 holds 'N'. Field
    // 26 follows the same layout but stays open, having no rule, and a record with letter '3' is
    // left alone even with the closing bytes laid.
    const Caso casi[] = {
        {"92 col rigo S e 761 N", 'M', 2000, 92, [](char* r) { r[91] = 'S'; r[761] = 'N'; }, 0},
        {"92 col rigo S e 761 S", 'M', 2000, 92, [](char* r) { r[91] = 'S'; r[761] = 'S'; }, -1},
        {"92 col rigo N", 'M', 2000, 92, [](char* r) { r[91] = 'N'; r[761] = 'S'; }, 0},
        {"347 col rigo S e 788 N", 'M', 2000, 347, [](char* r) { r[346] = 'S'; r[788] = 'N'; }, 0},
        {"100 col rigo S", 'M', 2000, 100, [](char* r) { r[99] = 'S'; }, -1},
        {"campo fuori tabella", 'M', 2000, 26, [](char* r) { r[25] = 'S'; }, 0},
        {"non sul record principale", '3', 2000, 92, [](char* r) { r[91] = 'S'; r[761] = 'S'; }, 0},
        {"edilizia 2021 e 20: 2047 aperto", 'N', 11390, 2047, anni(2021, 20), 0},
        {"edilizia 2021 e 20: 2046 chiuso", 'N', 11390, 2046,
         [&](char* r) {
             // The function built by anni is called at once on the same record, then the mark at
             // 2047 is added. With 2021 and code 20 the mark does not open 2046.
             anni(2021, 20)(r);
             r[2047] = 'X';
         },
         -1},
        {"edilizia 2020 e 20: 2047 chiuso", 'N', 11390, 2047, anni(2020, 20), -1},
        {"edilizia 2020 e 7: 2047 aperto", 'N', 11390, 2047, anni(2020, 7), 0},
        {"edilizia 2022 e 7: 2046 aperto con 2047", 'N', 11390, 2046,
         [&](char* r) {
             // With 2022 and code 7 the same mark does open 2046; the next case leaves it out and
             // finds the field closed.
             anni(2022, 7)(r);
             r[2047] = 'X';
         },
         0},
        {"edilizia 2022 e 7: 2046 chiuso senza 2047", 'N', 11390, 2046, anni(2022, 7), -1},
        {"edilizia 2012: 157 chiuso", 'N', 11390, 157, anni(2012, 0), -1},
        {"edilizia 2013: 157 aperto", 'N', 11390, 157, anni(2013, 0), 0},
        {"edilizia: 22 chiuso", 'N', 11390, 22, anni(2022, 0), -1},
        {"edilizia 2022: 174 chiuso", 'N', 11390, 174, anni(2022, 0), -1},
        {"veicoli, 29 X: 59 chiuso", 'Q', 11420, 59, [](char* r) { r[29] = 'X'; }, -1},
        {"veicoli, 29 X: 66 aperto", 'Q', 11420, 66, [](char* r) { r[29] = 'X'; }, 0},
        // The seller's name is a text: no letter of it closes the amounts.
        {"veicoli, una S nel nome del venditore", 'Q', 11420, 59,
         [](char* r) { std::memcpy(r + 115, "CONCESSIONARIA AUTOVEICOLI DI ROSSI S.N.C.", 42); }, 0},
        {"cani guida, 71 X: 101 chiuso", 'T', 11610, 101, [](char* r) { r[71] = 'X'; }, -1},
        {"cani guida, 71 vuoto: 101 aperto", 'T', 11610, 101, [](char* r) { r[71] = ' '; }, 0},
        {"cani guida, 100 senza importo a 101", 'T', 11610, 100, nulla, -1},
        {"cani guida, 36 con un importo a 22", 'T', 11045, 36, [](char* r) { Importo(r, 22, "1"); }, -1},
        {"risp. energ. 2008, 26 '2': 122 aperto", 'k', 140, 122, [](char* r) { stint(2008, r + 24); r[26] = '2'; }, 0},
        {"risp. energ. 2009: 122 chiuso", 'k', 140, 122, [](char* r) { stint(2009, r + 24); r[26] = '2'; }, -1},
        {"risp. energ. senza codice: 24 chiuso", 'k', 140, 24, [](char* r) { stint(0, r + 22); }, -1},
        {"risp. energ. 2020 codice 31: 2047 aperto", 'k', 140, 2047,
         [](char* r) {
             // This record keeps its year at 24 and its code at 22, not at 153 and 157.
             stint(2020, r + 24);
             stint(31, r + 22);
         },
         0},
        {"S at 762", 'M', 20, 765, [](char* r) { r[762] = 'S'; }, -1},
        {"N at 762", 'M', 20, 765, [](char* r) { r[762] = 'N'; }, 0},
        {"11020 senza previdenza", 'M', 11020, 934, [](char* r) { stint(0, r + 2048); }, -1},
        {"11020 con previdenza e calcolo N", 'M', 11020, 934,
         [](char* r) {
             // The case before lays 0 at 2048 and finds 934 closed; here the integer is 1, with
             // 'N' at 24, and the field is open.
             stint(1, r + 2048);
             r[24] = 'N';
         },
         0},
        {"11065: 84 chiuso senza opzione 3", 'M', 11065, 84, [](char* r) { r[82] = 'N'; r[83] = ' '; r[24] = 'N'; }, -1},
        {"11065: 84 aperto con opzione 3", 'M', 11065, 84, [](char* r) { r[82] = 'N'; r[83] = '3'; r[24] = 'N'; }, 0},
        {"11800: 38 chiuso con una descrizione", 'A', 11800, 38, [](char* r) { stint(2, r + 173); }, -1},
        {"180 sempre chiuso", 'M', 180, 1, nulla, -1},
        {"codice senza regola", 'M', 4242, 26, [](char* r) { r[25] = 'S'; }, 0},
    };
    for (const auto& c : casi) {
        // Puts the case's name into the message of a failed check, since all cases share one
        // EXPECT.
        SCOPED_TRACE(c.nome);
        std::string r = Record(c.lettera, 1, kLung);
        c.prepara(r.data());
        // The hook takes the field before the case code, the reverse of their order in Caso. Both
        // are plain integers, so a swap would still compile.
        EXPECT_EQ(fnAbilitaDisabilitaCampoW32(r.data(), c.campo, c.caso, 1), c.atteso);
    }
}

// The hook is not a pure question: under this code it writes 'N' into a blank flag while answering
// that the field is open. The caller's record must be writable, and an 'S' already there is kept.
TEST_F(Abilita, Codice11005ScriveNSuUnFlagVuoto) {
    std::string r = Record('M', 1, kLung);
    r[33] = ' ';
    EXPECT_EQ(fnAbilitaDisabilitaCampoW32(r.data(), 33, 11005, 1), 0);
    EXPECT_EQ(r[33], 'N');
    r[33] = 'S';
    EXPECT_EQ(fnAbilitaDisabilitaCampoW32(r.data(), 33, 11005, 1), 0);
    EXPECT_EQ(r[33], 'S');
}

// Code 2000 of the main record through the harness: the form engine takes no value in a field
// the hook closes.
TEST_F(Abilita, CampoChiusoNonPrendeValore) {
    MotoreForm m(TabellaRP());
    // The steps below write through the form's record, so the test stops here if the form did not
    // open.
    ASSERT_TRUE(m.Apri("740_RP", ChiavePrincipale(), ponte_rn::DimensioneRecordOneri)) << m.Errore();
    m.Record()[91] = 'S';
    m.Record()[761] = 'S';
    // Both the answer and the field are checked: a refused entry must leave the amount at 0.00.
    EXPECT_EQ(m.ImmettiCampo("RPI0092", 2000, "10"), EsitoCampo::Disabilitato);
    EXPECT_EQ(m.Testo("RPI0092"), "0.00");
    // Changing this one byte is enough for the next entry to be accepted, so the hook's answer
    // follows the record as it stands at each entry.
    m.Record()[761] = 'N';
    EXPECT_EQ(m.ImmettiCampo("RPI0092", 2000, "10"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Testo("RPI0092"), "10.00");
}

}  // namespace
