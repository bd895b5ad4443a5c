// Integer and date codecs, today's date and the formal check of the personal tax code.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/clock.h"
#include "kel32/kel32.h"

namespace {

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool Bisestile(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

// m must be 1 to 12, as it indexes the table; both callers test the month first.
int GiorniDelMese(int a, int m) {
    static const int g[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Bisestile(a) ? 29 : g[m - 1];
}

struct Data {
    int anno = 0, mese = 0, giorno = 0;
};

// A 4-byte date that is not empty and holds a real calendar date.
bool Decodifica(const char* p, Data& d) {
    if (!p) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    int c[8];
    // Each byte holds two decimal digits, high half first: 15 January 2024 is the bytes 20 24 01
    // 15 in hexadecimal.
    for (int i = 0; i < 4; ++i) {
        c[2 * i] = b[i] >> 4;
        c[2 * i + 1] = b[i] & 0x0F;
    }
    for (int x : c)
        if (x > 9) return false;
    d.anno = c[0] * 1000 + c[1] * 100 + c[2] * 10 + c[3];
    d.mese = c[4] * 10 + c[5];
    d.giorno = c[6] * 10 + c[7];
    // The month range must stay ahead of GiorniDelMese. Year 0 is refused, which makes four zero
    // bytes the empty date.
    return d.anno > 0 && d.mese >= 1 && d.mese <= 12 && d.giorno >= 1 &&
           d.giorno <= GiorniDelMese(d.anno, d.mese);
}

// Expects a year of at most 9999, split in two pairs: 2024 gives 20 and 24.
void Codifica(const Data& d, char* p) {
    const int v[4] = {d.anno / 100, d.anno % 100, d.mese, d.giorno};
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>(((v[i] / 10) << 4) | (v[i] % 10));
}

}  // namespace

// Stores the low byte first, whatever the machine's order. Higher bits are dropped, 70000 becoming
// 4464, so cfstore tests the range beforehand.
void stint(int value, char* addr) {
    if (!addr) return;
    const auto u = static_cast<uint16_t>(value);
    addr[0] = static_cast<char>(u & 0xFF);
    addr[1] = static_cast<char>(u >> 8);
}

int ldint(const char* addr) {
    if (!addr) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(addr);
    // The 16-bit signed step restores the sign: FF FF reads as -1, not 65535.
    return static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
}

void stlong(long value, char* addr) {
    if (!addr) return;
    const auto u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) addr[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

long ldlong(const char* addr) {
    if (!addr) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(addr);
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | b[i];
    // Narrowed to 32 signed bits before widening, so FF FF FF FF is -1 even where long has 64
    // bits.
    return static_cast<int32_t>(u);
}

// Blanks are skipped wherever they stand, so "2024 01 15" is accepted when len covers it. len
// bounds the text; the field is always 4 bytes.
int stdata(const char* text, char* addr, int len) {
    if (!addr) return -1;
    char t[9] = {};
    int n = 0;
    if (text)
        for (int i = 0; i < len && text[i] != '\0'; ++i)
            if (text[i] != ' ') {
                if (n == 8) return -1;
                t[n++] = text[i];
            }
    // No text, only blanks or eight zeros store the empty date and count as success.
    if (n == 0 || std::strcmp(t, "00000000") == 0) {
        std::memset(addr, 0, 4);
        return 0;
    }
    if (n != 8) return -1;
    for (int i = 0; i < 8; ++i)
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return -1;
    Data d;
    d.anno = (t[0] - '0') * 1000 + (t[1] - '0') * 100 + (t[2] - '0') * 10 + (t[3] - '0');
    d.mese = (t[4] - '0') * 10 + (t[5] - '0');
    d.giorno = (t[6] - '0') * 10 + (t[7] - '0');
    // The same calendar rule as Decodifica, so a stored date can be read back.
    if (d.anno < 1 || d.mese < 1 || d.mese > 12 || d.giorno < 1 ||
        d.giorno > GiorniDelMese(d.anno, d.mese))
        return -1;
    Codifica(d, addr);
    return 0;
}

// Returns 0 for a real date and 1 otherwise, with an empty text; the buffer needs 9 bytes.
int lddata(const char* addr, char* text) {
    if (!text) return 1;
    Data d;
    if (!Decodifica(addr, d)) {
        text[0] = '\0';
        return 1;
    }
    std::snprintf(text, 9, "%04d%02d%02d", d.anno, d.mese, d.giorno);
    return 0;
}

int getanno(const char* date) {
    Data d;
    return Decodifica(date, d) ? d.anno : 0;
}

int getmmgg(const char* date, int parte) {
    Data d;
    if (!Decodifica(date, d)) return 0;
    // Any parte other than 0 gives the day.
    return parte == 0 ? d.mese : d.giorno;
}

int oggi(char* date) {
    if (!date) return -1;
    const suite::DataOra ora = suite::Adesso();
    Codifica(Data{ora.anno, ora.mese, ora.giorno}, date);
    return 0;
}

// Returns 0 when the code is formally valid and 1 when not. Lower case is accepted, and characters
// after the sixteenth are not looked at.
int cod_fis(const char* text) {
    if (!text) return 1;
    char c[16];
    for (int i = 0; i < 16; ++i) {
        if (text[i] == '\0') return 1;
        c[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    }
    auto lettera = [](char x) { return x >= 'A' && x <= 'Z'; };
    // A letter's position is the digit it replaces: L is 0, M is 1, V is 9.
    static const char* const kOmocodia = "LMNPQRSTUV";
    // A numeric place: a digit, or the letter that replaces it when codes collide.
    auto cifra = [](char x, int& v) {
        if (x >= '0' && x <= '9') {
            v = x - '0';
            return true;
        }
        // strchr would also find the closing NUL, so a zero character is excluded first.
        const char* q = x ? std::strchr(kOmocodia, x) : nullptr;
        if (!q) return false;
        v = static_cast<int>(q - kOmocodia);
        return true;
    };
    // With the loop below, this leaves only letters and digits, which keeps the index k within 0
    // to 25.
    for (int i : {0, 1, 2, 3, 4, 5, 8, 11, 15})
        if (!lettera(c[i])) return 1;
    int v[16] = {};
    for (int i : {6, 7, 9, 10, 12, 13, 14})
        if (!cifra(c[i], v[i])) return 1;
    if (!std::strchr("ABCDEHLMPRST", c[8])) return 1;
    const int giorno = v[9] * 10 + v[10];
    // Women's days are raised by 40, so 41 to 71 pass too. The day is not matched against the
    // month.
    if (!((giorno >= 1 && giorno <= 31) || (giorno >= 41 && giorno <= 71))) return 1;

    // Check character: odd places (1st, 3rd, ...) by the odd table, even places by their value.
    static const int kDispari[26] = {1,  0,  5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18,
                                     20, 11, 3,  6,  8,  12, 14, 16, 10, 22, 25, 24, 23};
    int somma = 0;
    for (int i = 0; i < 15; ++i) {
        // The sum uses the character as written, not its decoded digit: in an odd place L counts
        // 4, while the 0 it replaces counts 1.
        const int k = (c[i] >= '0' && c[i] <= '9') ? c[i] - '0' : c[i] - 'A';
        somma += (i % 2 == 0) ? kDispari[k] : k;
    }
    // The remainder picks the letter: 0 is A, 3 is D, 25 is Z.
    return c[15] == static_cast<char>('A' + somma % 26) ? 0 : 1;
}
