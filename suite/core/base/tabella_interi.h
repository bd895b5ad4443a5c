#pragma once
#include <bit>
#include <climits>
#include <cstdint>
#include <cstddef>
#include <vector>

namespace suite {

// A table by small non-negative integers (handle numbers) that allocates nothing once grown:
// open addressing with linear probing from a slot the number is scattered to (Casella). Handles
// come numbered upwards, and those kept open for long (a batch of reads keeps some from one
// declarant to the next) would lie side by side in the slots of their low bits, so that every
// later number coming round to them probed past them all; scattered, they spread over the table
// as the short-lived ones do, and a look-up reads one slot or few. A removal moves back the
// entries after it in its run, so that no look-up stops at the gap short of them. It never
// shrinks: it stays at the size of its busiest moment.
template <class V>
class TabellaPerIntero {
public:
    // nullptr when `k` is not in the table (a negative `k` never is).
    const V* Trova(int k) const {
        if (k < 0 || posti_.empty()) return nullptr;
        for (size_t i = Inizio(k);; i = (i + 1) & maschera_) {
            const Posto& p = posti_[i];
            if (p.k == k) return &p.v;
            if (p.k == kLibero) return nullptr;
        }
    }
    // `k` >= 0 gets `v`, in place of what it had.
    void Metti(int k, V v) {
        if ((n_ + 1) * 2 > posti_.size()) Cresci();
        size_t i = Inizio(k);
        while (posti_[i].k != kLibero && posti_[i].k != k) i = (i + 1) & maschera_;
        if (posti_[i].k == kLibero) ++n_;
        posti_[i] = {k, v};
    }
    // Takes `k` out into `v`; false when it is not there.
    bool Togli(int k, V* v = nullptr) {
        if (k < 0 || posti_.empty()) return false;
        size_t i = Inizio(k);
        for (;; i = (i + 1) & maschera_) {
            if (posti_[i].k == k) break;
            if (posti_[i].k == kLibero) return false;
        }
        if (v) *v = posti_[i].v;
        posti_[i] = {};
        --n_;
        // An entry after the gap moves into it unless its own slot lies cyclically in
        // (gap, entry], from where it is reached without passing the gap.
        for (size_t j = (i + 1) & maschera_; posti_[j].k != kLibero; j = (j + 1) & maschera_) {
            const size_t s = Inizio(posti_[j].k);
            const bool resta = i <= j ? (i < s && s <= j) : (i < s || s <= j);
            if (resta) continue;
            posti_[i] = posti_[j];
            posti_[j] = {};
            i = j;
        }
        return true;
    }
    // The slot that `k` is looked for from in a table of `posti` slots (a power of two, up to 2^31):
    // the high bits of its product with an odd constant, which neighbouring numbers scatter.
    static size_t Casella(int k, size_t posti) {
        const uint32_t x = static_cast<uint32_t>(k) * 0x9E3779B1u;
        return posti < 2 ? 0 : static_cast<size_t>(x >> (32 - std::countr_zero(posti)));
    }
    template <typename F>
    void PerOgni(F&& f) const {
        for (const Posto& p : posti_)
            if (p.k != kLibero) f(p.v);
    }
    void Svuota() {
        posti_.clear();
        maschera_ = 0;
        n_ = 0;
    }

private:
    static constexpr int kLibero = INT_MIN;
    struct Posto {
        int k = kLibero;
        V v{};
    };
    size_t Inizio(int k) const { return Casella(k, posti_.size()); }
    void Cresci() {
        std::vector<Posto> vecchi = std::move(posti_);
        posti_.assign(vecchi.empty() ? 64 : vecchi.size() * 2, Posto{});
        maschera_ = posti_.size() - 1;
        n_ = 0;
        for (const Posto& p : vecchi)
            if (p.k != kLibero) Metti(p.k, p.v);
    }
    std::vector<Posto> posti_;
    size_t maschera_ = 0;
    size_t n_ = 0;
};

}  // namespace suite
