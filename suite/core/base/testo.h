#pragma once
// Text helpers of the suite's single-byte texts (archive names, codes, descriptor names).
#include <string>
#include <string_view>

namespace testo {

// The text with the letters a-z made A-Z and every other byte left as it is: the same result
// whatever the process's locale.
inline std::string Maiuscolo(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

}  // namespace testo
