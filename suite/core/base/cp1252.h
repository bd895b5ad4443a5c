#pragma once
#include <string>
#include <string_view>

// Record images and archive texts are single-byte CP1252; the UI speaks UTF-8. These two functions
// are the only crossing.
namespace suite {

std::string Cp1252ToUtf8(std::string_view cp1252);
// Characters that CP1252 cannot hold become '?'. Invalid UTF-8 bytes become '?' too.
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace suite
