// What a run has already replaced: the keys of committed batches, and those of the declaration
// being written, which its batch may still drop.
#include "import/sostituzioni.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "isam/isam.h"

namespace importazione {

namespace {

// A key's hash, eight bytes at a time (the keys run to some fifty bytes, a few of them asked for
// every expense row).
std::size_t Hash(std::string_view k) {
    constexpr std::uint64_t kMolt = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = k.size() * kMolt;
    std::size_t i = 0;
    for (; i + 8 <= k.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, k.data() + i, 8);
        h = std::rotl((h ^ w) * kMolt, 29);
    }
    std::uint64_t w = 0;
    if (i < k.size()) std::memcpy(&w, k.data() + i, k.size() - i);
    h = (h ^ w) * kMolt;
    return static_cast<std::size_t>(h ^ (h >> 32));
}

// Every key met in the run, committed or not, laid one after the other in one text, and a table of
// their places by hash: a key is one look-up, a new one one copy into the text (no block of its
// own to make and free, as every expense row meets a new one), and a committed batch's keys stay
// where they are. The keys the batch being written met first are the text's last ones, from
// `sospese` on: a dropped batch cuts them off again.
class Chiavi {
public:
    // Whether `chiave` was met; met from now on when `incontra`. True when met before.
    bool Incontra(std::string_view chiave, bool incontra) {
        const std::size_t h = Hash(chiave);
        std::size_t i = h & (posti_.size() - 1);
        for (; posti_[i].chiave != 0; i = (i + 1) & (posti_.size() - 1))
            if (posti_[i].hash == h && Chiave(posti_[i].chiave - 1) == chiave) return true;
        if (!incontra) return false;
        testo_.append(chiave);
        fini_.push_back(testo_.size());
        posti_[i] = {h, fini_.size()};
        if (2 * fini_.size() > posti_.size()) Rifai(2 * posti_.size());
        return false;
    }
    // The keys met since the last Conferma are forgotten again, or kept.
    void Scarta() {
        for (std::size_t n = fini_.size(); n > sospese_; --n) Togli(n);
        fini_.resize(sospese_);
        testo_.resize(sospese_ == 0 ? 0 : fini_.back());
    }
    void Conferma() { sospese_ = fini_.size(); }
    void Azzera() {
        testo_.clear();
        fini_.clear();
        sospese_ = 0;
        Rifai(kPostiIniziali);
    }

private:
    static constexpr std::size_t kPostiIniziali = 64;  // a power of two, at most half of them taken
    struct Posto {
        std::size_t hash = 0;
        std::size_t chiave = 0;  // 1 + the key's number; 0: free
    };
    std::string_view Chiave(std::size_t n) const {
        const std::size_t inizio = n == 0 ? 0 : fini_[n - 1];
        return std::string_view(testo_).substr(inizio, fini_[n] - inizio);
    }
    // The place of key `n - 1` emptied. Every key left came before it, and took the first free
    // place on its way from its own (the table laid again keeps their order of coming): no key's
    // way passes over a place taken after it, so no other key need move.
    void Togli(std::size_t n) {
        const std::size_t maschera = posti_.size() - 1;
        std::size_t i = Hash(Chiave(n - 1)) & maschera;
        while (posti_[i].chiave != n) i = (i + 1) & maschera;
        posti_[i] = Posto{};
    }
    void Rifai(std::size_t posti) {
        posti_.assign(posti, Posto{});
        for (std::size_t n = 0; n < fini_.size(); ++n) {
            const std::size_t h = Hash(Chiave(n));
            std::size_t i = h & (posti - 1);
            while (posti_[i].chiave != 0) i = (i + 1) & (posti - 1);
            posti_[i] = {h, n + 1};
        }
    }

    std::string testo_;
    std::vector<std::size_t> fini_;  // where each key ends in testo_
    std::size_t sospese_ = 0;        // the first key of the batch being written
    std::vector<Posto> posti_ = std::vector<Posto>(kPostiIniziali);
};

Chiavi& Stato() {
    static auto* s = new Chiavi;
    return *s;
}

// Moved by every forgetting of keys; from 1, so that 0 is never a generation.
unsigned long& Generazione() {
    static unsigned long g = 1;
    return g;
}

}  // namespace

bool PrimaSostituzione(const std::string& chiave) {
    // Outside a declaration's batch nothing is cleared: what is stored stays, and the routine
    // numbers after it.
    if (!isam::LottoComuneAperto()) return false;
    return !Stato().Incontra(chiave, true);
}

bool GiaSostituita(const std::string& chiave) { return Stato().Incontra(chiave, false); }

void FineSostituzioni(bool confermata) {
    if (confermata) {
        Stato().Conferma();
    } else {
        Stato().Scarta();
        ++Generazione();
    }
}

void AzzeraSostituzioni() {
    Stato().Azzera();
    ++Generazione();
}

unsigned long GenerazioneSostituzioni() { return Generazione(); }

}  // namespace importazione
