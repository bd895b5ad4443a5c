// The amounts of the files are new at every declaration, so the table of converted values rarely
// knows them; most of them are plain texts of a few digits, whose stored form follows from the
// digits and the scale alone, without the store's reading of a fraction and its rounding.
#include "import/importo_semplice.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "kel32/decimale.h"

namespace importazione {

namespace {

// Whether the eight bytes from `p` are blanks, as the files fill the room after a value.
bool OttoSpazi(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w == 0x2020202020202020u;
}

// 10 to the power of the index, up to the 17 digits of the widest field.
constexpr auto kPotenze10 = [] {
    std::array<std::uint64_t, 18> p{};
    std::uint64_t v = 1;
    for (auto& x : p) {
        x = v;
        v *= 10;
    }
    return p;
}();

bool Cifra(char c) { return c >= '0' && c <= '9'; }

// The digits from `p` on added to `m`; the first that is not one is returned.
const char* Cifre(const char* p, const char* fine, std::uint64_t& m) {
    for (; p < fine && Cifra(*p); ++p) m = m * 10 + static_cast<unsigned>(*p - '0');
    return p;
}

}  // namespace

bool ByteImportoSemplice(std::string_view t, int lunghezza, int cifre, int decimali, char* byte) {
    if (lunghezza < 1 || lunghezza > 9) return false;
    const auto bianco = [](char c) { return c == ' ' || c == '\t'; };
    // A file's value is left in a column of blanks: they go eight at a time.
    while (t.size() >= 8 && OttoSpazi(t.data() + t.size() - 8)) t.remove_suffix(8);
    while (!t.empty() && bianco(t.back())) t.remove_suffix(1);
    std::size_t i = 0;
    while (i < t.size() && bianco(t[i])) ++i;
    const bool negativo = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    // Digits, then an optional point or comma followed by digits, and nothing else.
    const char* const fine = t.data() + t.size();
    const char* const intero = t.data() + i;
    std::uint64_t m = 0;  // past 18 digits it may wrap: the value is refused then anyway
    const char* p = Cifre(intero, fine, m);
    if (p == intero) return false;
    int scala = 0;
    if (p < fine && (*p == '.' || *p == ',')) {
        const char* const primaDecimale = ++p;
        p = Cifre(p, fine, m);
        scala = static_cast<int>(p - primaDecimale);
        if (scala == 0) return false;
    }
    if (p != fine || (p - intero) - (scala > 0 ? 1 : 0) > 18) return false;
    // The stored value drops the decimal zeros at its end.
    while (scala > 0 && m % 10 == 0) {
        m /= 10;
        --scala;
    }
    if (m == 0) {
        std::fill(byte, byte + lunghezza, '\0');
        return true;
    }
    const int d = std::clamp(decimali, 0, 7);
    // More decimals than the field keeps would be rounded: the store decides.
    if (scala > d) return false;
    // The mask counts the digits at the field's scale; the field its 2 * lunghezza - 1 digits (17
    // at most, so their bound is in the table).
    const int maschera = cifre > 0 ? cifre : kel32::CifreCampo(lunghezza);
    const int ammesse = std::min(maschera - (d - scala), kel32::CifreCampo(lunghezza));
    if (ammesse < 1 || m >= kPotenze10[ammesse]) return false;
    kel32::ScriviCorto(m, scala, negativo, byte, lunghezza);
    return true;
}

}  // namespace importazione
