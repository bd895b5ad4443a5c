// The amounts of the files are new at every declaration, so the table of converted values rarely
// knows them; most of them are plain texts of a few digits, whose stored form follows from the
// digits and the scale alone, without the store's reading of a fraction and its rounding.
#include "import/importo_semplice.h"

#include <algorithm>
#include <cstdint>

#include "kel32/decimale.h"

namespace importazione {

bool ByteImportoSemplice(std::string_view t, int lunghezza, int cifre, int decimali, char* byte) {
    if (lunghezza < 1 || lunghezza > 9) return false;
    const auto bianco = [](char c) { return c == ' ' || c == '\t'; };
    while (!t.empty() && bianco(t.back())) t.remove_suffix(1);
    std::size_t i = 0;
    while (i < t.size() && bianco(t[i])) ++i;
    const bool negativo = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    std::uint64_t m = 0;
    int letti = 0, scala = 0, n = 0;  // n: the digits of m
    bool punto = false, cifraPrima = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            if (++letti > 18) return false;
            m = m * 10 + static_cast<unsigned>(c - '0');
            if (m != 0) ++n;
            cifraPrima = true;
            if (punto) ++scala;
        } else if ((c == '.' || c == ',') && !punto && cifraPrima) {
            punto = true;
            cifraPrima = false;
        } else {
            return false;
        }
    }
    // No digit at all, or a point with no digit after it.
    if (!cifraPrima) return false;
    // The stored value drops the decimal zeros at its end.
    while (scala > 0 && m % 10 == 0) {
        m /= 10;
        --scala;
        --n;
    }
    if (m == 0) {
        std::fill(byte, byte + lunghezza, '\0');
        return true;
    }
    const int d = std::clamp(decimali, 0, 7);
    // More decimals than the field keeps would be rounded: the store decides.
    if (scala > d) return false;
    // The mask counts the digits at the field's scale; the field its 2 * lunghezza - 1 digits.
    const int maschera = cifre > 0 ? cifre : kel32::CifreCampo(lunghezza);
    if (n + (d - scala) > maschera || n > kel32::CifreCampo(lunghezza)) return false;
    kel32::ScriviCorto(m, scala, negativo, byte, lunghezza);
    return true;
}

}  // namespace importazione
