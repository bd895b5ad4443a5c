#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace importazione {

// Where the kept entry of a text was found, by the address of the caller's string: a run hands
// over the same strings of the loaded map again and again, and a look-up by the whole text hashes
// all of it every time. A place noted is taken only while the kept entries are of the same
// generation (their owner moves it on whenever it lets entries go) and when the caller's test
// finds that the entry is the text's, the same text in full; a string that moved, or another one
// at an address used before, is looked up as before.
template <class V, std::size_t N = 256>
class PostiPerIndirizzo {
public:
    template <class Stessa>
    V* Trova(const std::string& testo, unsigned long generazione, Stessa&& stessa) const {
        const Posto& p = posti_[Indice(testo)];
        return p.testo == &testo && p.generazione == generazione && stessa(*p.voce) ? p.voce : nullptr;
    }
    void Nota(const std::string& testo, unsigned long generazione, V* voce) {
        posti_[Indice(testo)] = {&testo, generazione, voce};
    }

private:
    struct Posto {
        const std::string* testo = nullptr;
        unsigned long generazione = 0;
        V* voce = nullptr;
    };
    // The address mixed before it is cut to the table: the strings of a map's lines lie in
    // objects of one size, at strides that a plain remainder would fold onto a few places.
    static std::size_t Indice(const std::string& t) {
        const std::uint64_t mescolato = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&t)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mescolato >> 32) % N;
    }
    std::array<Posto, N> posti_{};
};

}  // namespace importazione
