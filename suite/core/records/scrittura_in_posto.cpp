// A record's text written where it lies: the key bytes of an element are written for every element
// of every imported declaration, and a copy of the whole text out and back for each is most of
// their cost.
#include <algorithm>
#include <array>
#include <cstring>

#include "records/records.h"

namespace {

// The bytes a write may change, kept aside to be put back when it does not hold. A key's bytes
// are a few dozen: they are kept on the stack.
class Salvati {
public:
    Salvati(const std::string& testo, size_t da, size_t a) : da_(std::min(da, testo.size())) {
        n_ = std::min(a, testo.size()) > da_ ? std::min(a, testo.size()) - da_ : 0;
        if (n_ > piccoli_.size()) grandi_.assign(testo, da_, n_);
        else std::memcpy(piccoli_.data(), testo.data() + da_, n_);
    }
    void Rimetti(std::string& testo) { std::memcpy(testo.data() + da_, Dati(), n_); }

private:
    char* Dati() { return n_ > piccoli_.size() ? grandi_.data() : piccoli_.data(); }
    size_t da_;
    size_t n_;
    std::array<char, 64> piccoli_;
    std::string grandi_;
};

}  // namespace

bool Record::ScriviInPosto(size_t da, size_t a, const std::function<bool(std::string&)>& scrivi) {
    Salvati prima(buffer_, da, a);
    bool tiene = false;
    try {
        tiene = scrivi(buffer_);
    } catch (...) {
        prima.Rimetti(buffer_);
        throw;
    }
    if (!tiene) {
        prima.Rimetti(buffer_);
        return false;
    }
    // What setBuffer does after taking the text.
    const size_t minimo = LunghezzaMinima();
    intatto_ = false;
    Estendi(minimo);
    AggiornaComponenti();
    return true;
}
