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
// An amount as the Italian regional settings show it: thousands grouped with ".", the decimals
// after "," ("##,##" is 0 decimals: 1234 gives "1.234"; "##,#0.00" is 2: "1.234,50").
std::string Migliaia(double v, int decimali);
// A message text for the screen. The library's own messages are written in UTF-8, the texts it
// reads from records and outside files are CP1252, and one message log holds both: a text that
// is valid UTF-8 is shown as it is, any other is converted from CP1252.
std::string TestoPerVideo(std::string_view s);

}  // namespace isa
