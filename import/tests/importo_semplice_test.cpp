// A plain amount of a file gets from the import the bytes that the suite's store makes of the
// number the value reads as, under the same measures; whatever the store refuses or rounds, and
// any value of another form, is left to the store.
#include <gtest/gtest.h>

#include <string>

#include "import/importo_semplice.h"
#include "import/routine_interno.h"
#include "kel32/kel32.h"
#include "records/descrittore.h"

namespace {

TEST(ImportoSemplice, PlainAmountsGetTheStoresBytesAndTheRestIsLeftToIt) {
    // Plain values the files give most of the time (made here), and blanks, signs, leading and
    // trailing zeros, commas, decimals past the field's, masks and fields too narrow, and values
    // of other forms.
    struct Testo {
        const char* testo;
        bool semplice;  // made here under the roomy measures {7, 13, 2}
    };
    const Testo testi[] = {{"0", true},           {"1", true},          {"1234", true},       {"-1234", true},
                           {"1234.5", true},      {"1234.56", true},    {"0.05", true},       {"-0.5", true},
                           {"100000", true},      {"007", true},        {"12.50", true},      {"-0", true},
                           {"99999999999", true}, {"  1234", true},     {"1234  ", true},     {"\t12\t", true},
                           {"+12", true},         {"12,5", true},       {"-0,50", true},      {"000000000000000012", true},
                           {"1234.567", false},   {"0.001", false},     {"", false},          {"   ", false},
                           {"-", false},          {".5", false},        {"5.", false},        {"- 12", false},
                           {"1 2", false},        {"1e3", false},       {"12abc", false},     {"1.2.3", false},
                           {"1,2.3", false},      {"--1", false},       {"+-1", false},       {"1234567890123456789", false},
                           {"0000000000000000012", false}, {"123456789012345678", false}, {"9999999999999", false},
                           // as a file's column gives them: 16 characters, blanks (and tabs) after
                           {"123,05          ", true}, {"        12      ", true}, {"7\t              ", true},
                           {"12      5       ", false}, {"                ", false}, {"1,      ", false}};
    struct Misure {
        int lunghezza, cifre, decimali;
    };
    const Misure misure[] = {{7, 13, 2}, {7, 0, 2}, {7, 13, 0}, {7, 11, 2}, {4, 7, 2},  {2, 3, 0},
                             {1, 1, 0},  {9, 17, 7}, {9, 0, 9}, {3, 5, -1}, {7, 2, 0},  {5, 9, 3},
                             {10, 19, 2}, {0, 0, 0}, {8, 15, 7}};
    for (const Misure& m : misure)
        for (const Testo& t : testi) {
            std::string atteso(12, '\x5a'), fatto(12, '\x5a');
            const int cifre = m.cifre > 0 ? m.cifre : 2 * m.lunghezza - 1;
            const std::string numero = importazione::TestoNumero(t.testo, true);
            const bool accettato = cfstore(numero.c_str(), atteso.data(), 1, m.lunghezza, TipoImporto, cifre, m.decimali) == 0;
            const bool semplice =
                importazione::ByteImportoSemplice(t.testo, m.lunghezza, m.cifre, m.decimali, fatto.data() + 1);
            if (m.lunghezza == 7 && m.cifre == 13 && m.decimali == 2) {
                EXPECT_EQ(semplice, t.semplice) << t.testo;
            }
            if (!semplice) continue;
            EXPECT_TRUE(accettato) << t.testo << " " << m.lunghezza << " " << m.cifre << " " << m.decimali;
            EXPECT_EQ(fatto, atteso) << t.testo << " " << m.lunghezza << " " << m.cifre << " " << m.decimali;
        }
}

}  // namespace
