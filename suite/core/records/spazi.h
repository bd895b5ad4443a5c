#pragma once
// Text helpers that the record layer's files share: blanks as std::isspace tells them, trimmed
// texts, and names compared without regard to case.
#include <cctype>
#include <string>
#include <string_view>

#include "base/testo.h"

namespace records::spazi {

inline bool Uguali(std::string_view a, std::string_view b) { return testo::Maiuscolo(a) == testo::Maiuscolo(b); }

// Blank as std::isspace tells it; the printable ASCII characters other than the blank are no
// blank in any locale, and most texts begin and end with one.
inline bool Bianco(char c) {
    const auto u = static_cast<unsigned char>(c);
    return !(u > ' ' && u < 0x7F) && std::isspace(u);
}

inline std::string_view SenzaSpaziVista(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && Bianco(s[a])) ++a;
    while (b > a && Bianco(s[b - 1])) --b;
    return std::string_view(s.data() + a, b - a);
}

inline std::string SenzaSpazi(std::string_view s) { return std::string(SenzaSpaziVista(s)); }


}  // namespace records::spazi
