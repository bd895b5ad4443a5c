#pragma once
#include <string>
#include <string_view>

// Small text helpers of the ISA library, over the system's single-byte CP1252 texts.
namespace isa {

// Without the blanks at either end.
std::string Pulito(std::string_view s);
// In capitals, the accented letters of CP1252 included.
std::string Maiuscolo(std::string_view s);
// Equal without regard to letter case (ASCII letters).
bool Uguali(std::string_view a, std::string_view b);

}  // namespace isa
