#include "isa/testo.h"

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
        const unsigned char u = static_cast<unsigned char>(c);
        // CP1252: the accented small letters sit 0x20 above their capitals (0xF7 is the division sign).
        if (u >= 0xE0 && u != 0xF7 && u != 0xFF) c = static_cast<char>(u - 0x20);
        else c = static_cast<char>(std::toupper(u));
    }
    return r;
}

bool Uguali(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::toupper(x) == std::toupper(y);
           });
}

}  // namespace isa
