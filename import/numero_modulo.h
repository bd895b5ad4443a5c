#pragma once
// The module number of a telematic record, read for every record of a declaration: a field of
// digits alone, as it nearly always is, is added up where it lies; anything else is read as
// ValIntero reads it.
#include <string_view>

#include "import/testo.h"

namespace importazione {

inline long NumeroModulo(std::string_view campo) {
    // Up to fifteen digits the sum of ValIntero (in a double) is exact, and equal to this one.
    if (campo.empty() || campo.size() > 15) return ValIntero(campo);
    long n = 0;
    for (const char c : campo) {
        if (c < '0' || c > '9') return ValIntero(campo);
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace importazione
