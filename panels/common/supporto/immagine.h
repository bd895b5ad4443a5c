#pragma once
// Reading fields out of a record image that the host hands over (the key of the element).
#include <cstddef>
#include <initializer_list>
#include <string>

#include "records/records.h"

namespace PANNELLI_NS {

// Copies the raw characters of the named fields from `immagine` into the record's own fields; a
// field the image does not reach to its end keeps what the record holds.
inline void CopiaCampiDaImmagine(::Record& r, const std::string& immagine, std::initializer_list<const char*> campi) {
    for (const char* k : campi) {
        ::Field& f = r.Field(k);
        const auto inizio = static_cast<std::size_t>(f.Start());
        const auto lunghezza = static_cast<std::size_t>(f.Length());
        if (immagine.size() >= inizio + lunghezza) f.SetRawValue(immagine.substr(inizio, lunghezza));
    }
}

}  // namespace PANNELLI_NS
