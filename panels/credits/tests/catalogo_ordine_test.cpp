/*
 * Runs the credit catalogue's lookup functions against tables of literal cases, one function per
 * test: sort key, tax code or label of a slot, slot of a tax code, description. No return is
 * opened; the only shared state is the global reference year, held at 2023 for each test. The slot
 * tests look at the same mapping from both sides, so a changed slot usually needs both tables
 * updated.
 */
#include <gtest/gtest.h>

#include "panels/credits/catalogo.h"
#include "panels/credits/tabelle_descrizioni.h"

namespace {

class CatalogoOrdine : public ::testing::Test {
protected:
    void SetUp() override { nAnnoRiferimentoRU = 2023; }
    void TearDown() override { nAnnoRiferimentoRU = 0; }
};

// Numeric codes are their own value. A letter and a digit give 100 + 10 * position in the
// 26-letter alphabet + digit: L1 is 100 + 120 + 1 = 221. A digit and a letter give 100 * digit +
// position: 2L is 212. XX, VS, TS and S6 have fixed keys from 100 to 103, so S6 does not get 296.
TEST_F(CatalogoOrdine, ChiaviDiOrdinamento) {
    struct Caso {
        const char* codice;
        long chiave;
    } casi[] = {{"07", 7},   {"99", 99},  {"XX", 100}, {"xx", 100}, {"VS", 101}, {"TS", 102},
                {"S6", 103}, {"s6", 103}, {"", 0},     {"A1", 111}, {"H9", 189}, {"IV", 190},
                {"I1", 191}, {"I9", 199}, {"2H", 208}, {"2L", 212}, {"L1", 221}, {"S1", 291},
                {"3H", 308}, {"3L", 312}, {"2", 2}};
    for (const auto& c : casi) EXPECT_EQ(fnOrdineCodiceCredito(c.codice), c.chiave) << c.codice;
}

// H3_UTI counts months from the last argument: starting in month 7, slot 6 is December 2023 and
// slot 7 rolls over to January 2024. Slots past the end give an empty string.
TEST_F(CatalogoOrdine, TributiEColonneDegliSlot) {
    struct Caso {
        const char* codice;
        int slot;
        long modello;
        int mese;
        const char* atteso;
    } casi[] = {
        {"03", 1, 0, 1, "6732"},        {"03", 12, 0, 1, "6757"},       {"03", 13, 0, 1, ""},
        {"07", 3, 0, 1, ""},            {"99", 9, 2, 1, "6777"},        {"99", 9, 0, 1, "3887"},
        {"99", 9, 1, 1, "3887"},        {"99", 9, 3, 1, "Altri tributi"}, {"99", 15, 0, 1, ""},
        {"99", 16, 2, 1, "Att. regolar."}, {"99", 16, 7, 1, "Att. regolar."},
        {"C4", 3, 0, 1, "2022"},        {"H8", 40, 0, 1, "2059"},
        {"L3", 1, 0, 1, "Materiali 2022"}, {"L3", 4, 0, 1, "Immateriali 2023"},
        {"L3", 6, 0, 1, "Immateriali 2024"}, {"L3", 7, 0, 1, ""},
        {"2L", 1, 0, 1, "2021"},        {"2L", 3, 0, 1, "a 30/11/24"},  {"3L", 3, 0, 1, "a 30/06/24"},
        {"3L", 4, 0, 1, "Non Interconnessi 22"}, {"2L", 6, 0, 1, "Non Interconnessi 24"},
        {"H3_UTI", 6, 2, 7, "Dicembre - 2023"}, {"H3_UTI", 7, 2, 7, "Gennaio - 2024"},
        {"H3_UTI", 19, 2, 7, ""},       {"s6", 1, 0, 1, ""},            {"S6", 2, 0, 1, "6776"},
        {"L1", 3, 0, 1, "6940"},        {"01", 1, 0, 1, ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(fnCodiceTributoCredito(c.codice, c.slot, c.modello, c.mese), c.atteso)
            << c.codice << " slot " << c.slot << " kind " << c.modello;
}

// Zero means that the code has no such tax code in that model. A tax code that is a year is not
// clamped: 2022 gives 3 and 1990 gives -29, so callers can receive a negative slot.
TEST_F(CatalogoOrdine, SlotDiUnTributo) {
    struct Caso {
        int tributo;
        const char* codice;
        long modello;
        int slot;
    } casi[] = {{6777, "99", 3, 0}, {6777, "99", 2, 9}, {6778, "99", 2, 10}, {3887, "99", 0, 9},
                {3887, "99", 2, 11}, {3887, "99", 3, 5}, {6712, "99", 3, 0}, {6712, "99", 1, 2},
                {6712, "99", 9, 2}, {2022, "C4", 0, 3}, {1990, "H3", 0, -29}, {6935, "L3", 0, 0},
                {6733, "03", 0, 2}, {6999, "03", 0, 0}, {6821, "76", 0, 1}};
    for (const auto& c : casi)
        EXPECT_EQ(fnIndiceCodiceTributo(c.tributo, c.codice, c.modello), c.slot) << c.tributo << " " << c.codice;
}

// A code can have a sort key and still no description, as IV does.
TEST_F(CatalogoOrdine, Descrizioni) {
    EXPECT_EQ(fnDescrizioneCodiceCredito("01"), "Teler.con biomassa ed energia geotermica");
    EXPECT_EQ(fnDescrizioneCodiceCredito("I9"), "Campagne pubblicitarie affidate a leghe e società sportive ");
    EXPECT_EQ(fnDescrizioneCodiceCredito("2H"), fnDescrizioneCodiceCredito("H4"));
    EXPECT_EQ(fnDescrizioneCodiceCredito("3L"), fnDescrizioneCodiceCredito("L3"));
    EXPECT_EQ(fnDescrizioneCodiceCredito("IV"), "");
    EXPECT_EQ(fnDescrizioneCodiceCredito("XX"), "");
    EXPECT_EQ(fnDescrizioneCodiceCredito("s6"), "");
    EXPECT_EQ(fnDescrizioneCodiceCredito("F8"), "Welfare di comunita'");
}

}  // namespace
