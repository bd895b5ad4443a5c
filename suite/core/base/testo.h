#pragma once
// Text helpers of the suite's single-byte texts (archive names, codes, descriptor names).
#include <cctype>
#include <cstdint>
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

// std::toupper and std::tolower of the thread's locale for a pass over many bytes (the field
// names of a record, the entries of the environment): with glibc the very tables its functions
// read, taken once, instead of a call for every byte.
class PiegaLocale {
public:
#if defined(__GLIBC__)
    PiegaLocale() : su_(*__ctype_toupper_loc()), giu_(*__ctype_tolower_loc()) {}
    char Maiuscola(char c) const { return static_cast<char>(su_[static_cast<unsigned char>(c)]); }
    char Minuscola(char c) const { return static_cast<char>(giu_[static_cast<unsigned char>(c)]); }

private:
    const std::int32_t* su_;
    const std::int32_t* giu_;
#else
    char Maiuscola(char c) const { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
    char Minuscola(char c) const { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
#endif
};

}  // namespace testo
