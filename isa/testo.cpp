/*
 * Trims, upper-cases, compares and formats short texts, and chooses how a message is decoded for
 * the screen. No state is kept between calls; TestoPerVideo relies on the UTF-8 check to decide
 * whether to convert.
 */
#include "isa/testo.h"

#include "base/cp1252.h"

#include <cstdio>

#include <algorithm>
#include <cctype>

namespace isa {

std::string Pulito(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return std::string(s.substr(a, b - a));
}

std::string Maiuscolo(std::string_view s) {
    std::string r(s);
    for (auto& c : r) {
        // std::toupper is undefined for the negative values a signed char gives from 0x80 up. 0xFF
        // stays out of the shift because its CP1252 capital is 0x9F.
        const unsigned char u = static_cast<unsigned char>(c);
        // CP1252: the accented small letters sit 0x20 above their capitals (0xF7 is the division sign).
        if (u >= 0xE0 && u != 0xF7 && u != 0xFF) c = static_cast<char>(u - 0x20);
        else c = static_cast<char>(std::toupper(u));
    }
    return r;
}

bool Uguali(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads b over the whole length of a.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::toupper(x) == std::toupper(y);
           });
}

std::string Migliaia(double v, int decimali) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimali, v);
    std::string t(buf);
    std::string segno;
    if (!t.empty() && t[0] == '-') {
        segno = "-";
        t.erase(0, 1);
    }
    std::string interi = t, dec;
    if (auto p = t.find('.'); p != std::string::npos) {
        interi = t.substr(0, p);
        dec = t.substr(p + 1);
    }
    std::string r;
    for (size_t i = 0; i < interi.size(); ++i) {
        // A dot precedes each remaining multiple of three digits: 1234567 gets one at i = 1 (6
        // left) and at i = 4 (3 left).
        if (i > 0 && (interi.size() - i) % 3 == 0) r += '.';
        r += interi[i];
    }
    if (segno == "-" && r.find_first_not_of("0.") == std::string::npos && dec.find_first_not_of('0') == std::string::npos)
        segno.clear();  // no "-0"
    return segno + r + (dec.empty() ? "" : "," + dec);
}

namespace {

bool Utf8Valido(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int seguito = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (seguito < 0 || (seguito > 0 && c < 0xC2)) return false;
        // A sequence cut short by the end is not UTF-8: a final CP1252 "è" (0xE8) announces two
        // more bytes, so the text gets converted.
        if (i + static_cast<std::size_t>(seguito) >= s.size()) return false;
        for (int k = 1; k <= seguito; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) >> 6) != 0x2) return false;
        i += static_cast<std::size_t>(seguito) + 1;
    }
    return true;
}

}  // namespace

std::string TestoPerVideo(std::string_view s) { return Utf8Valido(s) ? std::string(s) : suite::Cp1252ToUtf8(s); }

}  // namespace isa
