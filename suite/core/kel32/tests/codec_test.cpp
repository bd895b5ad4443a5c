// Integer and date codecs, today, and the tax-code check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/clock.h"
#include "kel32/kel32.h"

namespace {

TEST(Interi, DueEQuattroByteLittleEndian) {
    for (int v : {-32768, -1, 0, 1, 255, 256, 32767}) {
        char b[2];
        stint(v, b);
        EXPECT_EQ(ldint(b), v);
    }
    char b[2];
    stint(0x1234, b);
    EXPECT_EQ(b[0], 0x34);
    EXPECT_EQ(b[1], 0x12);
    for (long v : {-2147483648L, -70000L, -1L, 0L, 65536L, 2147483647L}) {
        char l[4];
        stlong(v, l);
        EXPECT_EQ(ldlong(l), v);
    }
    char l[4];
    stlong(0x01020304, l);
    EXPECT_EQ(std::string(l, 4), std::string("\x04\x03\x02\x01", 4));
}

TEST(Date, CodificaOrdinataELetturaInversa) {
    const std::vector<std::string> date = {"19991231", "20000101", "20000229", "20221231",
                                           "20230101", "20230415", "20231130", "21000101"};
    std::vector<std::string> codificate;
    for (const auto& d : date) {
        char b[4];
        ASSERT_EQ(stdata(d.c_str(), b, 8), 0) << d;
        codificate.emplace_back(b, 4);
        char t[9];
        EXPECT_EQ(lddata(b, t), 0);
        EXPECT_EQ(t, d);
    }
    // Bytewise order of the stored dates is the calendar order.
    std::vector<std::string> ordinate = codificate;
    std::sort(ordinate.begin(), ordinate.end(), [](const std::string& a, const std::string& b) {
        return bytecmp(a.data(), b.data(), 4) < 0;
    });
    EXPECT_EQ(ordinate, codificate);

    char b[4];
    ASSERT_EQ(stdata("20230415", b, 8), 0);
    EXPECT_EQ(getanno(b), 2023);
    EXPECT_EQ(getmmgg(b, 0), 4);
    EXPECT_EQ(getmmgg(b, 1), 15);
}

TEST(Date, VuoteEDateSbagliate) {
    for (const char* vuota : {"", "        ", "00000000"}) {
        char b[4] = {'x', 'x', 'x', 'x'};
        EXPECT_EQ(stdata(vuota, b, 8), 0) << vuota;
        EXPECT_EQ(std::string(b, 4), std::string(4, '\0'));
        char t[9] = "xx";
        EXPECT_EQ(lddata(b, t), 1);
        EXPECT_STREQ(t, "");
        EXPECT_EQ(getanno(b), 0);
        EXPECT_EQ(getmmgg(b, 0), 0);
    }
    for (const char* errata : {"20230229", "20231301", "20230400", "20230431", "2023041", "2023-4-1", "202304150"}) {
        char b[4] = {'x', 'x', 'x', 'x'};
        EXPECT_EQ(stdata(errata, b, static_cast<int>(std::strlen(errata))), -1) << errata;
        EXPECT_EQ(std::string(b, 4), "xxxx") << errata;
    }
    char b[4];
    EXPECT_EQ(stdata("20240229", b, 8), 0);  // leap year
    // Only the first len characters are read.
    EXPECT_EQ(stdata("20230415XYZ", b, 8), 0);
    EXPECT_EQ(getmmgg(b, 1), 15);
}

TEST(Date, OggiDallOrologioDellaSuite) {
    suite::FissaOrologio(suite::DataOra{2023, 6, 30, 10, 0, 0});
    char b[4];
    EXPECT_EQ(oggi(b), 0);
    char t[9];
    lddata(b, t);
    EXPECT_STREQ(t, "20230630");
    suite::FissaOrologio(std::nullopt);
}

// The check character as the tax authority defines it, written here independently of the code
// under test.
char Controllo(const std::string& c15) {
    static const int dispari[36] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21,  // 0-9
                                    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10,
                                    22, 25, 24, 23};  // A-Z
    int s = 0;
    for (int i = 0; i < 15; ++i) {
        const char ch = c15[static_cast<size_t>(i)];
        const int idx = ch <= '9' ? ch - '0' : 10 + ch - 'A';
        const int pari = ch <= '9' ? ch - '0' : ch - 'A';
        s += (i % 2 == 0) ? dispari[idx] : pari;
    }
    return static_cast<char>('A' + s % 26);
}

std::string ConControllo(std::string c15) { return c15 + Controllo(c15); }

TEST(CodiceFiscale, ValidiEOmocodie) {
    ASSERT_EQ(Controllo("RSSMRA85T10A562"), 'S');  // the reference code checks out
    const std::vector<std::string> validi = {
        "RSSMRA85T10A562S",
        "rssmra85t10a562s",
        ConControllo("RSSMRA85T50A562"),  // a woman: day + 40
        ConControllo("RSSMRA85T71A562"),
        ConControllo("RSSMRA85T01Z404"),  // born abroad
        ConControllo("RSSMRA85T10A56N"),  // omocodia: last digit replaced
        ConControllo("RSSMRAURTMLAQRS"),  // every numeric place replaced
    };
    for (const auto& c : validi) EXPECT_EQ(cod_fis(c.c_str()), 0) << c;
    // The code may be a field of a record, not followed by a NUL.
    const std::string rec = "A" + std::string("RSSMRA85T10A562S") + "XYZ";
    EXPECT_EQ(cod_fis(rec.c_str() + 1), 0);
}

TEST(CodiceFiscale, NonValidi) {
    const std::vector<std::string> errati = {
        "RSSMRA85T10A562T",                // wrong check character
        "RSSMRA85T10A562",                 // too short
        "",
        ConControllo("RSSMRA85F10A562"),   // F is not a month letter
        ConControllo("RSSMRA85T32A562"),   // day 32
        ConControllo("RSSMRA85T40A562"),   // day 40
        ConControllo("RSSMRA85T72A562"),   // day 72
        ConControllo("RSSMRA85T00A562"),   // day 0
        ConControllo("RSSMR185T10A562"),   // digit in a letter place
        ConControllo("RSSMRA85T10A56A"),   // A is not a substitution letter
        ConControllo("RSSMRA8WT10A562"),   // nor W
        ConControllo("RSSMRA85T101562"),   // digit as the place letter
        "12345678901     ",                // a numeric code is not a personal one
    };
    for (const auto& c : errati) EXPECT_NE(cod_fis(c.c_str()), 0) << c;
}

}  // namespace
