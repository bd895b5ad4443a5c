// Byte and field routines: field texts both ways, blank records, comparisons, display texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kel32/kel32.h"

namespace {

// Copies exactly len bytes, embedded NULs included, so a zeroed binary field can be compared
// whole; a plain C string would stop at its first zero.
std::string Campo(const char* rec, int off, int len) { return std::string(rec + off, static_cast<size_t>(len)); }

TEST(Byte, MovebyteBytecmpContalettereStstring) {
    char b[] = "abcdefgh";
    // The destination comes first. A simple ascending copy would read bytes it had already
    // overwritten and give "abababah" instead of "ababcdeh".
    movebyte(b + 2, b, 5);  // overlapping, forwards
    EXPECT_STREQ(b, "ababcdeh");
    // The mirror case: here a copy from the last byte down would spoil the source.
    movebyte(b, b + 2, 5);  // overlapping, backwards
    EXPECT_STREQ(b, "abcdedeh");
    EXPECT_EQ(bytecmp("abc", "abc", 3), 0);
    EXPECT_LT(bytecmp("abc", "abd", 3), 0);
    EXPECT_GT(bytecmp("\xe0", "a", 1), 0);  // bytes compare unsigned
    EXPECT_EQ(bytecmp("abX", "abY", 2), 0);

    // Trailing blanks are not counted but inner ones are, so "A B  " gives 3. A NUL ends the text
    // early, and len bounds a text with no terminator.
    struct Caso {
        const char* testo;
        int len;
        int atteso;
    } casi[] = {{"ROSSI   ", 8, 5}, {"        ", 8, 0}, {"A B  ", 5, 3}, {"AB\0CD  ", 7, 2}, {"ABCDEF", 3, 3}};
    for (const auto& c : casi) EXPECT_EQ(contalettere(c.testo, c.len), c.atteso) << c.testo;

    char f[8];
    std::memset(f, 'x', sizeof f);
    // The field is padded with blanks to its width and gets no NUL, so the last two bytes stay
    // 'x'. A longer text is cut to the width and still answers 0.
    EXPECT_EQ(ststring("ROMA", f, 6), 0);
    EXPECT_EQ(Campo(f, 0, 8), "ROMA  xx");
    EXPECT_EQ(ststring("MILANO CENTRO", f, 6), 0);
    EXPECT_EQ(Campo(f, 0, 8), "MILANOxx");
    EXPECT_EQ(ststring("", f, 3), 0);
    EXPECT_EQ(Campo(f, 0, 3), "   ");
}

TEST(Campi, CfinitETestCampoPerTipo) {
    char rec[40];
    std::memset(rec, 'Z', sizeof rec);
    // Arguments are record, offset, length and type: 0 text, 1 two-byte integer, 2 four-byte
    // integer, 5 amount, 6 date. Empty text is blanks; the other types are emptied to zero bytes.
    EXPECT_EQ(cfinit(rec, 0, 5, 0), 0);
    EXPECT_EQ(Campo(rec, 0, 5), "     ");
    EXPECT_EQ(TestCampo(rec, 0, 5, 0), 0);
    EXPECT_EQ(cfinit(rec, 5, 2, 1), 0);
    EXPECT_EQ(cfinit(rec, 7, 4, 2), 0);
    EXPECT_EQ(cfinit(rec, 11, 7, 5), 0);
    EXPECT_EQ(cfinit(rec, 18, 4, 6), 0);
    // The four binary fields lie side by side from offset 5: 2 + 4 + 7 + 4 = 17 bytes.
    EXPECT_EQ(Campo(rec, 5, 17), std::string(17, '\0'));
    // An unknown type answers -1 and leaves the field as it was.
    EXPECT_EQ(cfinit(rec, 30, 4, 9), -1);
    EXPECT_EQ(rec[30], 'Z');
    const struct {
        int off, len, tipo;
    } vuoti[] = {{5, 2, 1}, {7, 4, 2}, {11, 7, 5}, {18, 4, 6}};
    for (const auto& v : vuoti) EXPECT_EQ(TestCampo(rec, v.off, v.len, v.tipo), 0) << v.tipo;

    ststring("X", rec, 5);
    EXPECT_NE(TestCampo(rec, 0, 5, 0), 0);
    // For integers and amounts the answer is the sign of the value, -1, 0 or 1, not just empty or
    // filled.
    stint(-3, rec + 5);
    EXPECT_EQ(TestCampo(rec, 5, 2, 1), -1);
    stlong(70000, rec + 7);
    EXPECT_EQ(TestCampo(rec, 7, 4, 2), 1);
    std::memcpy(rec + 11, DecConst("-0.01"), 7);
    EXPECT_EQ(TestCampo(rec, 11, 7, 5), -1);
    // One unit in the seventh decimal still counts as positive: the sign is taken from the exact
    // value, not from one rounded to cents.
    std::memcpy(rec + 11, DecConst("0.0000001"), 7);
    EXPECT_EQ(TestCampo(rec, 11, 7, 5), 1);
    stdata("20230415", rec + 18, 8);
    EXPECT_NE(TestCampo(rec, 18, 4, 6), 0);
}

TEST(Campi, SpaziECifreNonValideValgonoZero) {
    char spazi[7];
    // Read literally, seven 0x20 bytes would be scale 2 with digits 0202020202020, that is
    // 2020202020.20, so blanks have to be recognised before the digits are decoded.
    std::memset(spazi, ' ', 7);
    char guasto[7] = {0x01, 0x2F, 0, 0, 0, 0, 0x10};  // a nibble above 9
    for (const char* p : {static_cast<const char*>(spazi), static_cast<const char*>(guasto)}) {
        EXPECT_EQ(TestCampo(p, 0, 7, 5), 0);
        char t[20];
        EXPECT_EQ(cfload(t, p, 0, 7, 5, 12, 2), 0);
        EXPECT_STREQ(t, "0.00");
        char r[7];
        // An unreadable operand counts as zero and raises no error: 0 + 1.5 is stored as 1.5.
        EXPECT_EQ(piu_dec(p, DecConst("1.5"), r), 0);
        EXPECT_EQ(cfload(t, r, 0, 7, 5, 12, 2), 0);
        EXPECT_STREQ(t, "1.50");
        EXPECT_EQ(cfcmp(p, DecConst("0"), 5, 7), 0);
    }
    // A blank date is an empty date.
    char d[4] = {' ', ' ', ' ', ' '};
    EXPECT_EQ(TestCampo(d, 0, 4, 6), 0);
    EXPECT_EQ(getanno(d), 0);
}

TEST(Campi, CfstoreCfloadAndataERitorno) {
    // For amounts, cifre counts all digits and decimali those after the point, so 12 and 2 leave
    // ten integer digits and 9999999999.99 is the largest that fits. Point and comma both mark
    // decimals, outer blanks are ignored, and halves round away from zero: 1.005 gives 1.01,
    // -1.005 gives -1.01.
    struct Caso {
        int len, tipo, cifre, decimali;
        const char* dentro;
        const char* fuori;
    } casi[] = {
        {10, 0, 10, 0, "ROSSI", "ROSSI     "},
        {2, 1, 4, 0, "1234", "1234"},
        {2, 1, 5, 0, "-32768", "-32768"},
        {2, 1, 4, 0, "  -12 ", "-12"},
        {4, 2, 8, 0, "12345678", "12345678"},
        {4, 2, 9, 0, "-7", "-7"},
        {7, 5, 12, 2, "1234.5", "1234.50"},
        {7, 5, 12, 2, " -1234,56 ", "-1234.56"},
        {7, 5, 12, 2, "+0.5", "0.50"},
        {7, 5, 12, 2, "", "0.00"},
        {7, 5, 12, 2, "1.005", "1.01"},
        {7, 5, 12, 2, "-1.005", "-1.01"},
        {7, 5, 12, 2, "9999999999.99", "9999999999.99"},
        {7, 5, 12, 0, "999999999999", "999999999999"},
        {7, 5, 12, 4, "0.7692", "0.7692"},
        {7, 5, 12, 0, "2.5", "3"},
        {11, 5, 18, 3, "123456789012345.678", "123456789012345.678"},
        {4, 5, 7, 2, "99999.99", "99999.99"},
        {4, 6, 8, 0, "20230415", "20230415"},
        {4, 6, 8, 0, "        ", ""},
    };
    for (const auto& c : casi) {
        // The 'Q' filler marks the bytes around the field: a write one byte too early or too late
        // changes rec[2] or rec[3 + len].
        char rec[32];
        std::memset(rec, 'Q', sizeof rec);
        ASSERT_EQ(cfstore(c.dentro, rec, 3, c.len, c.tipo, c.cifre, c.decimali), 0) << c.dentro;
        EXPECT_EQ(rec[2], 'Q');
        EXPECT_EQ(rec[3 + c.len], 'Q') << c.dentro;
        char t[40];
        ASSERT_EQ(cfload(t, rec, 3, c.len, c.tipo, c.cifre, c.decimali), 0) << c.dentro;
        EXPECT_STREQ(t, c.fuori) << c.dentro;
    }
}

TEST(Campi, CfstoreRifiutaELasciaIlCampo) {
    // Mask and type limit apply separately: "10000" fits two bytes but not four digits, while
    // "40000" fits five digits but not a signed two-byte integer. Dates must exist in the calendar
    // and be eight plain digits.
    struct Caso {
        int len, tipo, cifre, decimali;
        const char* testo;
    } casi[] = {
        {7, 5, 12, 2, "10000000000.00"},   // eleven integer digits where ten fit
        {7, 5, 12, 2, "-10000000000"},
        {7, 5, 12, 0, "1000000000000"},
        {4, 5, 7, 2, "100000"},
        {7, 5, 12, 2, "12a"},
        {7, 5, 12, 2, "1.2.3"},
        {7, 5, 12, 2, "-"},
        {7, 5, 12, 2, "1 000"},
        {2, 1, 4, 0, "10000"},
        {2, 1, 5, 0, "40000"},
        {2, 1, 5, 0, "-32769"},
        {4, 2, 10, 0, "2147483648"},
        {4, 2, 8, 0, "abc"},
        {4, 6, 8, 0, "20230230"},
        {4, 6, 8, 0, "20231301"},
        {4, 6, 8, 0, "2023041"},
        {4, 6, 8, 0, "15/04/2023"},
    };
    for (const auto& c : casi) {
        char rec[16];
        std::memset(rec, 'Q', sizeof rec);
        EXPECT_EQ(cfstore(c.testo, rec, 2, c.len, c.tipo, c.cifre, c.decimali), -1) << c.testo;
        // The whole record is compared, so a refusal found halfway through the text must not leave
        // part of a value behind.
        EXPECT_EQ(std::string(rec, 16), std::string(16, 'Q')) << c.testo;
    }
}

// No text or only blanks stores the amount zero, all zero bytes, at every width, scale and mask;
// a sign without digits is refused and leaves the field; past 16 bytes nothing is an amount.
TEST(Campi, CfstoreTestoVuotoEZeroAOgniLarghezza) {
    const char* vuoti[] = {nullptr, "", "   ", "\t ", " \t"};
    const char* soloSegno[] = {"-", "+", " - ", "+ "};
    // Width 17 is there only to be refused. Decimals -1, 8 and 9 lie outside the 0 to 7 a stored
    // scale can hold, yet an empty text must still store zero with them.
    for (int len = 1; len <= 17; ++len)
        for (int decimali = -1; decimali <= 9; ++decimali)
            for (int cifre : {0, 1, 13, 38}) {
                for (const char* t : vuoti) {
                    char rec[24];
                    std::memset(rec, 'Q', sizeof rec);
                    const int esito = cfstore(t, rec, 3, len, 5, cifre, decimali);
                    // Above 16 bytes even an empty text is refused and nothing is written, so the
                    // checks for a zeroed field are skipped.
                    if (len > 16) {
                        EXPECT_EQ(esito, -1);
                        EXPECT_EQ(std::string(rec, 24), std::string(24, 'Q'));
                        continue;
                    }
                    ASSERT_EQ(esito, 0) << len << ' ' << decimali << ' ' << cifre;
                    EXPECT_EQ(Campo(rec, 3, len), std::string(static_cast<size_t>(len), '\0')) << len;
                    EXPECT_EQ(rec[2], 'Q');
                    EXPECT_EQ(rec[3 + len], 'Q') << len;
                }
                for (const char* t : soloSegno) {
                    char rec[24];
                    std::memset(rec, 'Q', sizeof rec);
                    EXPECT_EQ(cfstore(t, rec, 3, len, 5, cifre, decimali), -1) << t;
                    EXPECT_EQ(std::string(rec, 24), std::string(24, 'Q')) << t;
                }
            }
}

// Without a narrower mask the field is the limit, as the value is stored: twelve integer digits
// fit a 7-byte field asked for two decimals; what needs fourteen digits once rounded does not.
TEST(Campi, CfstoreIlLimiteDelCampoSenzaMaschera) {
    // Seven bytes hold 13 digits, and decimals that are zero after rounding take no room.
    // 123456789012.5 needs 13 digits and fits; 123456789012.25 needs 14 and is refused.
    // 99999999999.995 rounds up to 100000000000, which needs only 12.
    struct Caso {
        int cifre, decimali;
        const char* testo;
        const char* atteso;  // nullptr: refused
    } casi[] = {
        {0, 2, "100000000000", "100000000000.00"},
        {0, 2, "9999999999999", "9999999999999.00"},
        {18, 2, "123456789012.5", "123456789012.50"},
        {18, 2, "123456789012.004", "123456789012.00"},
        {0, 2, "99999999999.995", "100000000000.00"},
        {0, 2, "123456789012.25", nullptr},
        {0, 2, "1234567890123.5", nullptr},
        {0, 0, "10000000000000", nullptr},
        {18, 2, "12345678901234", nullptr},
    };
    for (const auto& c : casi) {
        char rec[16];
        std::memset(rec, 'Q', sizeof rec);
        const int esito = cfstore(c.testo, rec, 2, 7, 5, c.cifre, c.decimali);
        if (!c.atteso) {
            EXPECT_EQ(esito, -1) << c.testo;
            EXPECT_EQ(std::string(rec, 16), std::string(16, 'Q')) << c.testo;
            continue;
        }
        ASSERT_EQ(esito, 0) << c.testo;
        char t[40];
        // Loaded with cifre 0, so that no digit mask on reading can refuse a value the field did
        // accept.
        ASSERT_EQ(cfload(t, rec, 2, 7, 5, 0, 2), 0) << c.testo;
        EXPECT_STREQ(t, c.atteso) << c.testo;
        EXPECT_EQ(rec[9], 'Q') << c.testo;
    }
}

TEST(Campi, ImportoDiLavoroNelCampoDaSette) {
    // An 11-byte work amount goes into a 7-byte field through its text.
    char src[20] = {}, dst[20] = {};
    ASSERT_EQ(cfstore("1234567.891", src, 4, 11, 5, 18, 3), 0);
    char work[21];
    // Loading with two decimals does the rounding: 1234567.891 becomes "1234567.89", which the
    // narrower field then takes unchanged.
    ASSERT_EQ(cfload(work, src, 4, 11, 5, 18, 2), 0);
    EXPECT_STREQ(work, "1234567.89");
    ASSERT_EQ(cfstore(work, dst, 9, 7, 5, 12, 2), 0);
    EXPECT_EQ(cfcmp(dst + 9, DecConst("1234567.89"), 5, 7), 0);
    // A work amount that needs more digits than the text may hold is not written.
    ASSERT_EQ(cfstore("1000000000000000", src, 4, 11, 5, 18, 0), 0);
    char corto[15];
    // The old text shows what a failed load does: the destination becomes empty, unlike a failed
    // cfstore, which leaves its field alone. 10^15 has 16 integer digits where the mask allows
    // ten.
    std::strcpy(corto, "prima");
    EXPECT_EQ(cfload(corto, src, 4, 11, 5, 12, 2), -1);
    EXPECT_STREQ(corto, "");
}

TEST(Campi, CfcmpPerValoreETipo) {
    // 1.5 written with one decimal and, by hand, with two: different bytes, same value.
    char a[7], b[7] = {0x20, 0, 0, 0, 0, 0x01, 0x50};  // scale 2, digits ...150
    std::memcpy(a, DecConst("1.5"), 7);
    // Makes sure the bytes really differ; otherwise the equality by value below would prove
    // nothing.
    EXPECT_NE(bytecmp(a, b, 7), 0);
    EXPECT_EQ(cfcmp(a, b, 5, 7), 0);
    // Amounts answer exactly -1, 0 or 1. Between two negatives the larger magnitude is the smaller
    // value, so -2 comes before -1.5, and negative zero equals zero.
    struct Caso {
        const char* x;
        const char* y;
        int atteso;
    } casi[] = {{"-1", "0.5", -1}, {"0.5", "-1", 1}, {"-2", "-1.5", -1}, {"100", "99.9999999", 1},
                {"0", "-0", 0}, {"0.0000001", "0", 1}, {"9999999999999", "-9999999999999", 1}};
    for (const auto& c : casi) {
        char x[7], y[7];
        std::memcpy(x, DecConst(c.x), 7);
        std::memcpy(y, DecConst(c.y), 7);
        EXPECT_EQ(cfcmp(x, y, 5, 7), c.atteso) << c.x << " " << c.y;
    }
    char i1[2], i2[2];
    stint(-1, i1);
    stint(1, i2);
    EXPECT_LT(cfcmp(i1, i2, 1, 2), 0);  // by value although 0xFFFF > 0x0100 bytewise
    char l1[4], l2[4];
    stlong(-70000, l1);
    stlong(3, l2);
    EXPECT_LT(cfcmp(l1, l2, 2, 4), 0);
    EXPECT_LT(cfcmp("ABC", "ABD", 0, 3), 0);
    EXPECT_EQ(cfcmp("ABC", "ABD", 0, 2), 0);
    char d1[4], d2[4];
    stdata("20221231", d1, 8);
    stdata("20230101", d2, 8);
    EXPECT_LT(cfcmp(d1, d2, 6, 4), 0);
    EXPECT_GT(cfcmp(d2, d1, 6, 4), 0);
}

TEST(Campi, CfcmpArrotConfrontaAlCentesimo) {
    // Both sides are compared at two decimals, halves away from zero: 15000.005 counts as 15000.01
    // and exceeds 15000, while -0.004 counts as zero.
    struct Caso {
        const char* x;
        const char* y;
        int atteso;
    } casi[] = {{"15000.004", "15000", 0}, {"15000.005", "15000", 1}, {"-0.004", "0", 0},
                {"-0.005", "0", -1}, {"28000", "28000.01", -1}};
    for (const auto& c : casi) {
        char x[7], y[7];
        std::memcpy(x, DecConst(c.x), 7);
        std::memcpy(y, DecConst(c.y), 7);
        EXPECT_EQ(cfcmp_Arrot(x, y, 5, 7), c.atteso) << c.x << " " << c.y;
    }
    EXPECT_LT(cfcmp_Arrot("AB", "AC", 0, 2), 0);
}

TEST(Testi, FormatStrECheck) {
    // Points group the thousands and a comma marks the decimals. -123456 would become "-123.456",
    // eight characters, so a width of 6 gives six asterisks rather than a cut number. Text that is
    // not a number comes back unchanged.
    struct Caso {
        const char* dentro;
        int tipo, lunghezza;
        const char* fuori;
    } casi[] = {
        {"1234567.5", 5, 15, "1.234.567,5"}, {"-1234.50", 5, 15, "-1.234,50"}, {"0.00", 5, 15, "0,00"},
        {"999", 5, 15, "999"},            {"  0001000 ", 5, 15, "1.000"},   {"-123456", 5, 6, "******"},
        {"abc", 5, 15, "abc"},            {"20230415", 6, 10, "15/04/2023"}, {"", 6, 10, ""},
    };
    for (const auto& c : casi) {
        char t[32];
        std::strcpy(t, c.dentro);
        EXPECT_STREQ(FormatStr(t, c.tipo, c.lunghezza, 0), c.fuori) << c.dentro;
    }

    char w[80] = "";
    EXPECT_STREQ(Check(w, DecConst("4000"), 7, 5, 12, 0), "4.000");
    std::strcpy(w, "sul mod. F24 è pari a Euro ");
    // The amount is added after the text already in w, rounded to the decimals asked for: 1234.5
    // with none becomes 1.235.
    EXPECT_STREQ(Check(w, DecConst("1234.5"), 7, 5, 14, 0), "sul mod. F24 è pari a Euro 1.235");
    // Without this reset the next amount would be appended to the sentence.
    w[0] = '\0';
    EXPECT_STREQ(Check(w, DecConst("-1234.5"), 7, 5, 12, 2), "-1.234,50");
    w[0] = '\0';
    EXPECT_STREQ(Check(w, DecConst("1234567890123"), 7, 5, 12, 0), "************");
}

}  // namespace

// A constant's stored form depends on its text and width alone, however many other texts were
// asked for in between (the forms already worked out are kept, and let go when too many).
TEST(Campi, DecConstStessoTestoStessaForma) {
    // The check inside is EXPECT because a lambda that returns a value cannot use ASSERT, which
    // returns nothing.
    auto Testo = [](const char* stored, int len) {
        char t[40];
        EXPECT_EQ(cfload(t, stored, 0, len, 5, 12, 2), 0);
        return std::string(t);
    };
    // The second round asks for the same texts again after 1500 others have passed through, when
    // the first forms may have been dropped and must be worked out anew.
    for (int giro = 0; giro < 2; ++giro) {
        EXPECT_EQ(Testo(DecConst("1234.5", 7), 7), "1234.50");
        // The same text at another width has a different byte layout, so a form kept for 7 bytes
        // must not be returned for 9.
        EXPECT_EQ(Testo(DecConst("1234.5", 9), 9), "1234.50");
        EXPECT_EQ(Testo(DecConst("-0.25", 7), 7), "-0.25");
        EXPECT_EQ(Testo(DecConst(nullptr, 7), 7), "0.00");
        EXPECT_EQ(Testo(DecConst("", 7), 7), "0.00");
        for (int i = 0; i < 1500; ++i) {
            // Each v may reuse the address of the one before with other characters, so a form
            // looked up by pointer instead of by text would come back wrong.
            const std::string v = std::to_string(i) + ".01";
            ASSERT_EQ(Testo(DecConst(v.c_str(), 7), 7), v) << i;
        }
    }
}
