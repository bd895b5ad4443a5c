#pragma once
#include <string_view>

namespace importazione {

// The bytes that an amount field of `lunghezza` bytes (1 to 9), `cifre` digits of mask (0: as
// many as the field holds) and `decimali` decimals gets from the store for the number a file's
// value reads as (TestoNumero with the comma taken as a point), for a plain value: blanks around,
// an optional sign, digits, an optional point or comma followed by digits, at most 18 digits in
// all, needing no rounding and fitting both mask and field. True, and `byte` holds `lunghezza`
// bytes; false for any other value or measures (nothing said of the store's answer: the caller
// asks the store).
bool ByteImportoSemplice(std::string_view valore, int lunghezza, int cifre, int decimali, char* byte);

}  // namespace importazione
