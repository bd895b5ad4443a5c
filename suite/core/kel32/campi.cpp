// Byte and field routines, amount texts and their display form.
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

#include "kel32/decimale.h"
#include "kel32/kel32.h"

using namespace kel32;

namespace {

// Any other type code makes cfinit, cfload and cfstore return -1 and TestCampo return 0, while
// cfcmp compares the raw bytes.
constexpr int kTesto = 0, kIntero2 = 1, kIntero4 = 2, kImporto = 5, kData = 6;

// kIntero4 is 4 bytes wide whatever len says, and a kIntero2 field declared with 4 bytes is also
// read and written as 4.
bool Lungo(int type, int len) { return type == kIntero4 || len == 4; }

// A null pointer reads as 0, because ldlong and ldint both return 0 for it; Check relies on this.
long LeggiIntero(const char* p, int type, int len) {
    return Lungo(type, len) ? ldlong(p) : ldint(p);
}

int Segno(long v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// ConfrontaValori of two fields of at most 9 bytes: 17 digits at a common scale of at most 7
// decimals fit 128 bits.
int ConfrontaCorti(const char* a, const char* b, int len) {
    // Indexed by the difference between the common scale and a field's own scale, so it needs the
    // entries 0 to 7.
    static constexpr uint64_t kPot10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    Corto x, y;
    LeggiCorto(reinterpret_cast<const unsigned char*>(a), len, x);
    LeggiCorto(reinterpret_cast<const unsigned char*>(b), len, y);
    // The sign comes from the magnitude first, so a zero carrying a negative flag equals a plain
    // zero.
    const int sx = x.mag == 0 ? 0 : (x.neg ? -1 : 1);
    const int sy = y.mag == 0 ? 0 : (y.neg ? -1 : 1);
    if (sx != sy) return sx < sy ? -1 : 1;
    const int s = x.scala > y.scala ? x.scala : y.scala;
    // Both magnitudes are brought to the larger scale before comparing: 1.5 (15, scale 1) against
    // 1.25 (125, scale 2) becomes 150 against 125.
    const U128 mx = static_cast<U128>(x.mag) * kPot10[s - x.scala];
    const U128 my = static_cast<U128>(y.mag) * kPot10[s - y.scala];
    const int c = mx < my ? -1 : (mx > my ? 1 : 0);
    // The signs are equal here. For two negatives the larger magnitude is the smaller value, so -2
    // against -1 has c = 1 and returns -1.
    return sx < 0 ? -c : c;
}

// Date as the number YYYYMMDD, 0 when empty.
long DataNumero(const char* p) {
    char t[9];
    // lddata also fails on bytes that are no calendar date, so such a field counts as empty and
    // sorts before every real date.
    if (lddata(p, t) != 0) return 0;
    return std::strtol(t, nullptr, 10);
}

// "-1234.50" -> "-1.234,50". The input is a plain decimal text already checked by the caller.
std::string Italiano(const std::string& semplice) {
    std::string segno, intera, decimali;
    size_t i = 0;
    if (i < semplice.size() && (semplice[i] == '-' || semplice[i] == '+')) {
        if (semplice[i] == '-') segno = "-";
        ++i;
    }
    while (i < semplice.size() && semplice[i] != '.' && semplice[i] != ',') intera += semplice[i++];
    const bool punto = i < semplice.size();
    if (punto) decimali = semplice.substr(i + 1);
    // Leading zeros go but the last digit stays: "007" gives "7" and "000" gives "0".
    size_t z = 0;
    while (z + 1 < intera.size() && intera[z] == '0') ++z;
    intera = intera.substr(z);
    // A text such as ".5" has no integer digits and is shown as "0,5".
    if (intera.empty()) intera = "0";
    std::string gruppi;
    for (size_t k = 0; k < intera.size(); ++k) {
        // A point goes wherever the digits still to come are a multiple of three: with "1234567"
        // that is at k = 1 and k = 4, giving "1.234.567".
        if (k > 0 && (intera.size() - k) % 3 == 0) gruppi += '.';
        gruppi += intera[k];
    }
    std::string out = segno + gruppi;
    // A trailing separator with nothing after it is dropped, so "12." is shown as "12".
    if (punto && !decimali.empty()) out += "," + decimali;
    return out;
}

// A plain decimal text: optional sign, digits, one optional '.' or ',' followed by digits.
bool TestoDecimale(const std::string& s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    bool cifre = false, punto = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            cifre = true;
        else if ((s[i] == '.' || s[i] == ',') && !punto)
            punto = true;
        else
            return false;
    }
    // One digit anywhere is enough: "12." and ".5" pass, while an empty text, a lone sign or a
    // lone separator fails.
    return cifre;
}

std::string Taglia(const char* t) {
    std::string s = t ? t : "";
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// A text too wide becomes a row of stars, because cutting digits would show a different amount:
// "1.234,50" in width 6 gives "******". A width of 0 or less means no limit.
std::string Adatto(const std::string& s, int larghezza) {
    if (larghezza > 0 && static_cast<int>(s.size()) > larghezza)
        return std::string(static_cast<size_t>(larghezza), '*');
    return s;
}

// The amount rounded to d decimals (0..7), as plain text with exactly d decimals.
bool TestoImporto(const char* p, int len, int d, std::string& out) {
    Valore r;
    if (!ImportoArrotondato(p, len, d, r)) return false;
    // The same clamp as in ImportoArrotondato, so the text is written with the decimals the value
    // was rounded to.
    out = Testo(r, d < 0 ? 0 : (d > 7 ? 7 : d));
    return true;
}

}  // namespace

namespace kel32 {

bool ImportoArrotondato(const char* p, int len, int d, Valore& r) {
    Valore v;
    if (!Leggi(p, len, v)) return false;
    if (d < 0) d = 0;
    if (d > 7) d = 7;
    // The value read is mag / 10^scala: fitted in 128 bits as the wide fraction would fit it.
    bool fatto = false;
    // ok counts only when fatto is set. Otherwise the general fraction way decides, and it must
    // receive the same limits (38, d, d) for both ways to agree.
    const bool ok = AdattaPotenza(v.mag, v.scala, v.neg, 38, d, d, r, fatto);
    return fatto ? ok : Adatta(DaValore(v), 38, d, d, r);
}

}  // namespace kel32

// ---- bytes ------------------------------------------------------------------------------

void movebyte(void* dst, const void* src, int n) {
    // memmove lets source and destination overlap, as when shifting bytes inside one record.
    if (dst && src && n > 0) std::memmove(dst, src, static_cast<size_t>(n));
}

int bytecmp(const void* a, const void* b, int n) {
    if (n <= 0) return 0;
    const int c = std::memcmp(a, b, static_cast<size_t>(n));
    // memcmp promises only the sign of its result, so it is reduced to -1, 0 or 1. The bytes
    // compare as unsigned.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int contalettere(const char* text, int len) {
    if (!text || len <= 0) return 0;
    int n = 0;
    while (n < len && text[n] != '\0') ++n;
    while (n > 0 && text[n - 1] == ' ') --n;
    // Trailing blanks do not count but inner ones do: "A B  " gives 3, and a text of blanks gives
    // 0.
    return n;
}

// Fills a fixed-width field: "AB" in 4 bytes becomes "AB" and two blanks. No NUL is written, a
// longer text is cut and still returns 0, and a null text gives all blanks.
int ststring(const char* text, char* buf, int len) {
    if (!buf || len <= 0) return -1;
    int i = 0;
    if (text)
        for (; i < len && text[i] != '\0'; ++i) buf[i] = text[i];
    for (; i < len; ++i) buf[i] = ' ';
    return 0;
}

// ---- fields -----------------------------------------------------------------------------

int cfinit(char* rec, int off, int len, int type) {
    if (!rec || len <= 0) return -1;
    if (len == 7 && type == kImporto) {  // the amount of every computation: a store of 7 bytes
        std::memset(rec + off, 0, 7);
        return 0;
    }
    switch (type) {
    // Blanks are the empty state of a text, the same bytes ststring writes for a null text. The
    // other types start from zero bytes, which read back as integer 0 and as an empty date.
    case kTesto: std::memset(rec + off, ' ', static_cast<size_t>(len)); return 0;
    case kIntero2:
    case kIntero4:
    case kImporto:
    case kData: std::memset(rec + off, 0, static_cast<size_t>(len)); return 0;
    default: return -1;
    }
}

int TestCampo(const char* rec, int off, int len, int type) {
    if (!rec || len <= 0) return 0;
    const char* p = rec + off;
    switch (type) {
    case kTesto:
        // Blanks and NULs both count as empty, so a zero-filled text field is empty too.
        for (int i = 0; i < len; ++i)
            if (p[i] != ' ' && p[i] != '\0') return 1;
        return 0;
    case kIntero2:
    case kIntero4: return Segno(LeggiIntero(p, type, len));
    case kImporto: {
        // Amounts of up to 9 bytes are read in the short form; wider ones need a Valore. Both
        // branches give 0 for a zero magnitude whatever its sign flag.
        if (len <= 9) {
            Corto c;
            LeggiCorto(reinterpret_cast<const unsigned char*>(p), len, c);
            return c.mag == 0 ? 0 : (c.neg ? -1 : 1);
        }
        Valore v;
        Leggi(p, len, v);
        return v.mag == 0 ? 0 : (v.neg ? -1 : 1);
    }
    case kData: return DataNumero(p) != 0 ? 1 : 0;
    default: return 0;
    }
}

int cfcmp(const char* a, const char* b, int type, int len) {
    // A null side compares as equal, so 0 does not prove that two fields were read.
    if (!a || !b) return 0;
    switch (type) {
    case kIntero2:
    case kIntero4: {
        const long x = LeggiIntero(a, type, len), y = LeggiIntero(b, type, len);
        // Compared rather than subtracted, since a difference could overflow the returned int.
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case kImporto: {
        if (len >= 1 && len <= 9) return ConfrontaCorti(a, b, len);
        Valore x, y;
        Leggi(a, len, x);
        Leggi(b, len, y);
        return ConfrontaValori(x, y);
    }
    case kData: {
        // YYYYMMDD numbers order like the calendar. Two dates that cannot be read are both 0 and
        // compare equal.
        const long x = DataNumero(a), y = DataNumero(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Text, and any unknown type, compares byte by byte: case matters, and a blank differs from a
    // NUL.
    default: return bytecmp(a, b, len);
    }
}

// Amounts are compared after rounding to 2 decimals: 1.001 and 1.004 are equal here but differ in
// cfcmp. Other types go straight to cfcmp.
int cfcmp_Arrot(const char* a, const char* b, int type, int len) {
    if (type != kImporto || !a || !b) return cfcmp(a, b, type, len);
    Valore x, y, rx, ry;
    Leggi(a, len, x);
    Leggi(b, len, y);
    // If either value cannot be fitted, both are compared unrounded, so a rounded value never
    // meets an unrounded one.
    if (!Adatta(DaValore(x), 38, 2, 2, rx) || !Adatta(DaValore(y), 38, 2, 2, ry))
        return ConfrontaValori(x, y);
    return ConfrontaValori(rx, ry);
}

int cfload(char* text, const char* rec, int off, int len, int type, int digits, int decimals) {
    if (!text) return -1;
    // Emptied before any other check, so every later return of -1 leaves the caller an empty
    // string.
    text[0] = '\0';
    if (!rec || len <= 0) return -1;
    const char* p = rec + off;
    std::string s;
    switch (type) {
    case kTesto:
        // The buffer needs len + 1 bytes here. Trailing blanks are kept and digits is not
        // consulted.
        std::memcpy(text, p, static_cast<size_t>(len));
        text[len] = '\0';
        return 0;
    case kIntero2:
    case kIntero4: s = std::to_string(LeggiIntero(p, type, len)); break;
    case kImporto:
        if (!TestoImporto(p, len, decimals, s)) return -1;
        break;
    // An empty date still returns 0, with an empty text; a real one takes 9 bytes.
    case kData: lddata(p, text); return 0;
    default: return -1;
    }
    // The caller's buffer holds digits + 3 bytes: sign, digits, point and NUL.
    if (digits > 0 && static_cast<int>(s.size()) > digits + 2) return -1;
    std::memcpy(text, s.c_str(), s.size() + 1);
    return 0;
}

// The text is parsed and checked before anything is written, so a refused text leaves the old
// bytes of the field in place.
int cfstore(const char* text, char* rec, int off, int len, int type, int digits, int decimals) {
    if (!rec || len <= 0) return -1;
    char* p = rec + off;
    switch (type) {
    case kTesto: return ststring(text, p, len);
    case kIntero2:
    case kIntero4: {
        Frazione f;
        int dt;
        Valore v;
        // Without a mask 10 digits are allowed, enough for any 4-byte integer; the exact range is
        // tested below.
        if (!Analizza(text, f, dt) || !Adatta(f, digits > 0 ? digits : 10, 0, 0, v)) return -1;
        const bool lungo = Lungo(type, len);
        const U128 limite = lungo ? (U128(1) << 31) : (U128(1) << 15);
        // Two's complement holds one more negative value than positive: in 2 bytes -32768 is
        // stored and 32768 is refused.
        if (v.mag > limite || (v.mag == limite && !v.neg)) return -1;
        const long n = v.neg ? -static_cast<long>(v.mag) : static_cast<long>(v.mag);
        if (lungo)
            stlong(n, p);
        else
            stint(static_cast<int>(n), p);
        return 0;
    }
    case kImporto: {
        if (!LunghezzaValida(len)) return -1;
        // No text, or only blanks: the zero every field starts as, without the decimal way.
        if (digits <= 38) {
            const char* t = text;
            if (t)
                while (*t == ' ' || *t == '\t') ++t;
            if (!t || *t == '\0') {
                std::memset(p, 0, static_cast<size_t>(len));
                return 0;
            }
        }
        Frazione f;
        int dt;
        Valore v;
        int d = decimals < 0 ? 0 : (decimals > 7 ? 7 : decimals);
        if (!Analizza(text, f, dt)) return -1;
        // The mask: `digits` digits of which `decimals` are decimals.
        if (digits > 0 && !Adatta(f, digits, d, d, v)) return -1;
        // The field: the rounded value as stored, without the decimals it does not use.
        if (!ArrotondaA(f, d, CifreCampo(len), v)) return -1;
        Scrivi(v, p, len);
        return 0;
    }
    // Only the first 8 characters are read, so a leading blank costs a digit and the date is
    // refused. The field takes 4 bytes whatever len says.
    case kData: return stdata(text, p, 8);
    default: return -1;
    }
}

char* DecConst(const char* text, int len) {
    // The computations pass the same few constant texts again and again: each text's stored
    // form, per width, is worked out once. Texts of other kinds (values built at run time) would
    // grow the table without bound: it starts again when full. The last texts seen are looked
    // up first by their characters, without building the table's key.
    struct Costante {
        char byte[16];
    };
    struct Recente {
        int len = 0;            // 0: empty
        int lunghezzaTesto = 0;
        char testo[24];
        char byte[16];
    };
    struct Stato {
        // Results rotate through 16 buffers per thread: a returned pointer keeps its value until
        // the sixteenth later call on that thread, and the caller must not free it.
        char anello[16][16];
        int prossimo = 0;
        std::unordered_map<std::string, Costante> costanti;
        Recente recenti[16];
    };
    thread_local Stato st;
    constexpr std::size_t kMassimoCostanti = 512;
    char* buf = st.anello[st.prossimo];
    st.prossimo = (st.prossimo + 1) % 16;
    // All 16 bytes are cleared, so an invalid width or an unreadable text returns zeros, and the
    // whole-buffer copies below never carry over an earlier result.
    std::memset(buf, 0, sizeof st.anello[0]);
    if (!LunghezzaValida(len)) return buf;
    Recente* recente = nullptr;
    int lunghezzaTesto = 0;
    if (text) {
        while (lunghezzaTesto < 24 && text[lunghezzaTesto] != '\0') ++lunghezzaTesto;
        // Only texts shorter than 24 characters fit a recent slot; longer ones go straight to the
        // table.
        if (lunghezzaTesto < 24) {
            unsigned h = static_cast<unsigned>(len) * 31u + static_cast<unsigned>(lunghezzaTesto);
            for (int i = 0; i < lunghezzaTesto; ++i) h = h * 131u + static_cast<unsigned char>(text[i]);
            // Two texts may fall on the same slot: the newer replaces the older, and the
            // comparison below, not the hash, decides a match.
            recente = &st.recenti[h % 16];
            if (recente->len == len && recente->lunghezzaTesto == lunghezzaTesto &&
                std::memcmp(recente->testo, text, static_cast<size_t>(lunghezzaTesto)) == 0) {
                std::memcpy(buf, recente->byte, sizeof recente->byte);
                return buf;
            }
        }
    }
    // The width leads the key, so one text at two widths has two entries.
    std::string chiave(1, static_cast<char>(len));
    if (text) chiave.append(text);
    // Must run after buf is filled, since it copies the finished bytes.
    const auto ricorda = [&] {
        if (!recente) return;
        recente->len = len;
        recente->lunghezzaTesto = lunghezzaTesto;
        std::memcpy(recente->testo, text, static_cast<size_t>(lunghezzaTesto));
        std::memcpy(recente->byte, buf, sizeof recente->byte);
    };
    if (auto it = st.costanti.find(chiave); it != st.costanti.end()) {
        std::memcpy(buf, it->second.byte, sizeof it->second.byte);
        ricorda();
        return buf;
    }
    Frazione f;
    int dt;
    // If the text cannot be parsed buf stays zero, and that result is remembered like any other.
    if (Analizza(text, f, dt)) Memorizza(f, buf, len);
    if (!text) return buf;
    ricorda();
    // Clearing cannot hurt a returned pointer, because callers hold ring buffers and not table
    // entries.
    if (st.costanti.size() >= kMassimoCostanti) st.costanti.clear();
    Costante c;
    std::memcpy(c.byte, buf, sizeof c.byte);
    st.costanti.emplace(std::move(chiave), c);
    return buf;
}

// Rewrites the text in place, so the buffer needs up to length + 1 bytes. A text that is not of
// the expected form is left untouched.
char* FormatStr(char* text, int type, int length, int) {
    if (!text || length <= 0) return text;
    const std::string s = Taglia(text);
    std::string out;
    if (type == kImporto) {
        if (!TestoDecimale(s)) return text;
        out = Adatto(Italiano(s), length);
    } else if (type == kData) {
        // Only the eight digits are checked, not the calendar: "20240115" becomes "15/01/2024", or
        // stars if length is below 10.
        if (s.size() != 8 || s.find_first_not_of("0123456789") != std::string::npos) return text;
        out = Adatto(s.substr(6, 2) + "/" + s.substr(4, 2) + "/" + s.substr(0, 4), length);
    } else {
        return text;
    }
    std::memcpy(text, out.c_str(), out.size() + 1);
    return text;
}

char* Check(char* work, const char* amount, int len, int type, int width, int decimals) {
    if (!work) return work;
    std::string s;
    if (type == kIntero2 || type == kIntero4) {
        s = std::to_string(LeggiIntero(amount, type, len));
    } else if (!amount || !TestoImporto(amount, len, decimals, s)) {
        // A null or unreadable amount is shown as 0.
        s = "0";
    }
    s = Adatto(Italiano(s), width);
    // Appends, so work must already hold a terminated string and have room for the result.
    std::strcat(work, s.c_str());
    return work;
}
