#pragma once
// Small text and error helpers that the panels and their sections share.
#include <string>

#include "base/errore.h"
#include "libreria.h"

namespace PANNELLI_NS {

// The text with its ASCII letters in upper case; other bytes (the CP-1252 accents) stay as they
// are, as the field and verb names the panels compare are plain ASCII.
inline std::string Maiuscolo(std::string s) {
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Error 91: a method reached an object the panel has not set (no record, no section bound).
[[noreturn]] inline void Oggetto91() {
    throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
}

}  // namespace PANNELLI_NS
