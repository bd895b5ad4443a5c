#pragma once
// Reading back a record of an archive of the data root, for the tests.
#include <string>

#include "isam/isam.h"

namespace suite::prova {

// The stored record whose key is laid at the start of `chiave` (blank-padded to the record
// length); "" when the archive does not open or holds no such record.
inline std::string LeggiRecord(const char* archivio, std::string chiave) {
    int h = RED_isamoo(archivio, "r", "m");
    if (h < 0) return {};
    chiave.resize(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    const bool trovato = isamrk(h, chiave.data(), 0) == 0;
    isamcl(h);
    return trovato ? chiave : std::string();
}

}  // namespace suite::prova
