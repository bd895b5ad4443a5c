// What a run has already replaced: the keys of committed batches, and those of the declaration
// being written, which its batch may still drop.
#include "import/sostituzioni.h"

#include <unordered_set>

#include "isam/isam.h"

namespace importazione {

namespace {

struct Sostituzioni {
    std::unordered_set<std::string> confermate, inSospeso;
};

Sostituzioni& Stato() {
    static auto* s = new Sostituzioni;
    return *s;
}

}  // namespace

bool PrimaSostituzione(const std::string& chiave) {
    // Outside a declaration's batch nothing is cleared: what is stored stays, and the routine
    // numbers after it.
    if (!isam::LottoComuneAperto()) return false;
    auto& s = Stato();
    if (s.confermate.count(chiave) || s.inSospeso.count(chiave)) return false;
    s.inSospeso.insert(chiave);
    return true;
}

bool GiaSostituita(const std::string& chiave) {
    const auto& s = Stato();
    return s.confermate.count(chiave) || s.inSospeso.count(chiave);
}

void FineSostituzioni(bool confermata) {
    auto& s = Stato();
    if (confermata) s.confermate.insert(s.inSospeso.begin(), s.inSospeso.end());
    s.inSospeso.clear();
}

void AzzeraSostituzioni() {
    Stato().confermate.clear();
    Stato().inSospeso.clear();
}

}  // namespace importazione
