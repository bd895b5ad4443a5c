/*
 * Keeps shared records in one vector, in insertion order, and finds them with a linear scan that
 * ignores letter case. Since Add refuses a key already present, a key names at most one entry.
 */
#include "isa/sheet/collezione.h"

#include <algorithm>
#include <cctype>

#include "base/errore.h"
#include "isa/testo.h"

using isa::Uguali;

void CollezioneRecord::Add(std::shared_ptr<Record> r, std::string_view chiave) {
    if (Trova(chiave)) throw Errore(457, "Chiave già associata a un elemento della collezione: " + std::string(chiave));
    voci_.emplace_back(std::string(chiave), std::move(r));
}

Record* CollezioneRecord::Trova(std::string_view chiave) const {
    for (const auto& [k, r] : voci_)
        if (Uguali(k, chiave)) return r.get();
    return nullptr;
}

// Shares ownership, so the record can outlive its entry; the pointer from Trova keeps nothing
// alive.
std::shared_ptr<Record> CollezioneRecord::Condiviso(std::string_view chiave) const {
    for (const auto& [k, r] : voci_)
        if (Uguali(k, chiave)) return r;
    return nullptr;
}

Record& CollezioneRecord::Item(std::string_view chiave) const {
    if (Record* r = Trova(chiave)) return *r;
    throw Errore(5, "Chiamata di routine o argomento non validi: elemento \"" + std::string(chiave) +
                        "\" non presente nella collezione");
}

void CollezioneRecord::Remove(std::string_view chiave) {
    std::erase_if(voci_, [&](const auto& v) { return Uguali(v.first, chiave); });
}

void CollezioneRecord::RemovePrimo() {
    // Erasing begin() of an empty vector is undefined.
    if (!voci_.empty()) voci_.erase(voci_.begin());
}
