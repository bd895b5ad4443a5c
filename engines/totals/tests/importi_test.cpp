// The amounts of the engines against the suite's decimal routines: every operator gives the bytes
// the routine writes into a fresh zero, over amounts that reach each corner of the rules (blanks
// and bad digits, the 13th digit, seven decimals, results that must drop decimals or do not fit,
// division by zero), and a copied amount keeps its bytes as they stood.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engines/common/importi.h"
#include "kel32/kel32.h"

namespace {

using importi::Imp;
using importi::LunghezzaImporto;

using Byte = std::string;  // the 7 bytes of an amount

Byte DaTesto(const char* t) { return Byte(DecConst(t, LunghezzaImporto), LunghezzaImporto); }

std::vector<Byte> Campione() {
    std::vector<Byte> v;
    for (const char* t : {"0", "1", "-1", "0.5", "-0.5", "0.005", "2.345", "-2.345", "0.0000001", "-0.0000001",
                          "19", "26", "100", "365", "120000", "15494.999", "9999999999999", "-9999999999999",
                          "999999.9999999", "-999999.9999999", "123456.1234567", "5000000000000", "3333333.333333",
                          "0.4999999", "1.125", "7", "1.005", "1.0049999", "-1.005"})
        v.push_back(DaTesto(t));
    v.push_back(Byte(LunghezzaImporto, ' '));                    // a field never laid out
    v.push_back(Byte("\x80\0\0\0\0\0\0", LunghezzaImporto));     // a negative zero
    v.push_back(Byte("\x2A\x1B\0\0\0\0\0", LunghezzaImporto));   // a nibble above 9: zero
    v.push_back(Byte("\x20\0\0\0\0\x01\x50", LunghezzaImporto)); // 1.50, not normalised
    return v;
}

// The amount's bytes as a failure message shows them: the framework's own printing of bytes.
std::string Mostra(const Byte& b) { return ::testing::PrintToString(std::vector<unsigned char>(b.begin(), b.end())); }

Byte Di(const Imp& v) { return Byte(v.Dati(), LunghezzaImporto); }

// What the routine writes into a fresh zero.
template <typename F>
Byte Routine(F f) {
    char r[LunghezzaImporto] = {};
    f(r);
    return Byte(r, LunghezzaImporto);
}

TEST(Importi, EveryOperatorOfTwoAmountsWritesWhatTheRoutineWrites) {
    const auto campione = Campione();
    for (const Byte& a : campione) {
        for (const Byte& b : campione) {
            const Imp x = Imp::Di(a.data(), 0), y = Imp::Di(b.data(), 0);
            const std::string caso = Mostra(a) + " " + Mostra(b);
            EXPECT_EQ(Di(x + y), Routine([&](char* r) { piu_dec(a.data(), b.data(), r); })) << "+ " << caso;
            EXPECT_EQ(Di(x - y), Routine([&](char* r) { meno_dec(a.data(), b.data(), r); })) << "- " << caso;
            EXPECT_EQ(Di(x * y), Routine([&](char* r) { mul_buf(a.data(), b.data(), r); })) << "* " << caso;
            EXPECT_EQ(Di(x / y), Routine([&](char* r) { div_buf(a.data(), b.data(), r); })) << "/ " << caso;
            EXPECT_EQ(Di(x.Perc(y)), Routine([&](char* r) { perc_dec(a.data(), b.data(), r); })) << "% " << caso;
            EXPECT_EQ(x.Confronta(y), cfcmp(a.data(), b.data(), 5, LunghezzaImporto)) << "cmp " << caso;
            EXPECT_EQ(x.ConfrontaAlCentesimo(y), cfcmp_Arrot(a.data(), b.data(), 5, LunghezzaImporto)) << "cmp. " << caso;
            // A result used again before it is written: the chain gives what the routines give step by step.
            const Byte somma = Routine([&](char* r) { piu_dec(a.data(), b.data(), r); });
            EXPECT_EQ(Di((x + y) * y), Routine([&](char* r) { mul_buf(somma.data(), b.data(), r); })) << "(+)* " << caso;
        }
    }
}

TEST(Importi, WholeNumbersRoundingAndSignAsTheRoutines) {
    const auto campione = Campione();
    for (const Byte& a : campione) {
        const Imp x = Imp::Di(a.data(), 0);
        const std::string caso = Mostra(a);
        for (int n : {0, 1, -1, 3, 7, 12, 365, 120000, 1000000, -2147483647 - 1, 2147483647}) {
            EXPECT_EQ(Di(x.Per(n)), Routine([&](char* r) { multo(a.data(), n, r); })) << caso << " x " << n;
            EXPECT_EQ(Di(x.Diviso(n)), Routine([&](char* r) { divto(a.data(), n, r); })) << caso << " : " << n;
            const Byte amm = Routine([&](char* r) { multo(DecConst("1"), n, r); });
            EXPECT_EQ(Di(Imp::Da(n)), amm) << n;
            EXPECT_EQ(Di(x * n), Routine([&](char* r) { mul_buf(a.data(), amm.data(), r); })) << caso << " * " << n;
            EXPECT_EQ(Di(x / n), Routine([&](char* r) { div_buf(a.data(), amm.data(), r); })) << caso << " / " << n;
        }
        for (int modo : {0, 1, 2}) {
            Byte atteso = a;
            RedArrotEuro(atteso.data(), LunghezzaImporto, modo);
            EXPECT_EQ(Di(x.Arrotonda(modo)), atteso) << caso << " mode " << modo;
        }
        for (int n : {0, 2, 7}) {
            Byte atteso = a;
            TroncaDecimali(atteso.data(), LunghezzaImporto, n);
            EXPECT_EQ(Di(x.Tronca(n)), atteso) << caso << " to " << n;
        }
        Byte assoluto = a;
        if (TestCampo(a.data(), 0, LunghezzaImporto, 5) < 0) inverti(assoluto.data(), 0, LunghezzaImporto);
        EXPECT_EQ(Di(x.Assoluto()), assoluto) << caso;
        EXPECT_EQ(x.Segno(), TestCampo(a.data(), 0, LunghezzaImporto, 5)) << caso;
        EXPECT_EQ(importi::Nullo(a.data(), 0), TestCampo(a.data(), 0, LunghezzaImporto, 5) == 0) << caso;
    }
}

TEST(Importi, AnAmountCopiedUntouchedKeepsItsBytesAndAComputedOneIsNormalised) {
    char rec[3 * LunghezzaImporto];
    std::memset(rec, ' ', sizeof rec);
    const Imp bianco = importi::I(rec, 0);
    importi::Metti(rec, LunghezzaImporto, bianco);
    importi::Metti(rec, 2 * LunghezzaImporto, bianco + Imp());
    EXPECT_EQ(Byte(rec + LunghezzaImporto, LunghezzaImporto), Byte(LunghezzaImporto, ' '));
    EXPECT_EQ(Byte(rec + 2 * LunghezzaImporto, LunghezzaImporto), Byte(LunghezzaImporto, '\0'));
    EXPECT_EQ(Di(importi::Max(bianco, Imp())), Byte(LunghezzaImporto, ' '));
}

// A sum of fields gives what adding them one by one gives, bytes and value, whatever stands
// between the amounts of the sample (empty fields of zeros or blanks, a negative zero, bad digits)
// and whatever the sum made so far is (zero, computed, written by a routine past 13 digits).
TEST(Importi, ASumOfFieldsIsTheSumOfTheFieldsOneByOne) {
    const auto campione = Campione();
    for (const Byte& a : campione)
        for (const Byte& b : campione)
            for (const Byte& c : {Byte(LunghezzaImporto, '\0'), Byte(LunghezzaImporto, ' '), campione[campione.size() - 3],
                                  campione[campione.size() - 2], b}) {
                const Byte rec = c + a + c + b + c + c;
                const Imp attesa = importi::I(rec.data(), 0) + importi::I(rec.data(), 7) + importi::I(rec.data(), 14) +
                                   importi::I(rec.data(), 21) + importi::I(rec.data(), 28) + importi::I(rec.data(), 35);
                const Imp somma = importi::SommaCampi(rec.data(), {0, 7, 14, 21, 28, 35});
                const std::string caso = Mostra(a) + " " + Mostra(b) + " " + Mostra(c);
                EXPECT_EQ(Di(somma), Di(attesa)) << caso;
                EXPECT_EQ(somma.Confronta(attesa), 0) << caso;
                EXPECT_EQ(Di(somma - Imp::Da("0.01")), Di(attesa - Imp::Da("0.01"))) << caso;
            }
}

// Adding to a field in place writes what the routine writes for the field plus the amount, an
// amount of nothing (a computed zero, or one read from zeros or blanks) onto an empty field too.
TEST(Importi, AnAmountAddedToAFieldInPlaceWritesWhatTheRoutineWrites) {
    const auto campione = Campione();
    for (const Byte& a : campione) {
        for (const Byte& b : campione) {
            for (const Imp& y : {Imp::Di(b.data(), 0), Imp::Di(b.data(), 0) - Imp::Di(b.data(), 0)}) {
                Byte rec = a;
                importi::Accumula(rec.data(), 0, y);
                EXPECT_EQ(rec, Routine([&](char* r) { piu_dec(a.data(), Di(y).data(), r); })) << Mostra(a) << " += " << Mostra(b);
            }
        }
    }
}

TEST(Importi, AnAmountARoutineWroteIntoIsReadFromItsBytes) {
    Imp v = Imp::Da(5);
    const Imp tre = Imp::Da("3.25");
    std::memcpy(v.Dati(), tre.Dati(), LunghezzaImporto);
    EXPECT_EQ(v, tre);
    EXPECT_EQ(Di(v + Imp::Da(1)), DaTesto("4.25"));
}

}  // namespace
