#pragma once
#include <string_view>

namespace importazione {

// The bytes the suite's store makes of a plain amount text (digits with an optional "-" in front
// and an optional "." followed by digits, at most 18 digits in all) for an amount field of
// `lunghezza` bytes (1 to 9), `cifre` digits of mask (0: as many as the field holds) and
// `decimali` decimals, when the value needs no rounding and fits both mask and field: true, and
// `byte` holds `lunghezza` bytes. False for any other text or measures (nothing said about the
// store's answer: the caller asks the store).
bool ByteImportoSemplice(std::string_view testo, int lunghezza, int cifre, int decimali, char* byte);

}  // namespace importazione
