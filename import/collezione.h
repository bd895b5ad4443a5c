#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The keyed, ordered collection that every collection of the import is made of (map quadri,
// groups and fields, the XML trees and archives, the studies, the error list): objects under
// unique text keys, found by key or by 1-based position, enumerated in insertion order.
//
// Keys compare without regard to letter case: ASCII letters and the CP1252 letters with an upper
// and a lower form ("È" and "è" are one key). An empty key is no key: nothing is inserted under it.
namespace importazione {

// The key as the collections compare it.
std::string PiegaChiave(std::string_view chiave);
// CP1252 letters with an upper and a lower form: the lower form is the upper + 0x20 in the
// Latin-1 range (but × and ÷), and three pairs of the 0x80 block; Ÿ is 0x9F, ÿ 0xFF.
constexpr unsigned char Minuscola(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 0x10);
    if (c == 0x9F) return 0xFF;
    return c;
}
// The lower form of each byte, as PiegaChiave folds keys. A folded key folds to itself.
inline constexpr std::array<char, 256> kTabellaPiega = [] {
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c) t[static_cast<size_t>(c)] = static_cast<char>(Minuscola(static_cast<unsigned char>(c)));
    return t;
}();
static_assert([] {
    for (int c = 0; c < 256; ++c)
        if (kTabellaPiega[static_cast<unsigned char>(kTabellaPiega[static_cast<size_t>(c)])] != kTabellaPiega[static_cast<size_t>(c)])
            return false;
    return true;
}());

// Eight bytes of a key folded at once. When none is above 0x7F only the ASCII capitals change,
// each taking 0x20 (a bit they lack), which three subtractions find without a borrow crossing
// bytes; otherwise byte by byte through the table.
inline uint64_t PiegaOtto(uint64_t w) {
    constexpr uint64_t kAlti = 0x8080808080808080ULL;
    if ((w & kAlti) == 0) {
        const uint64_t h = w | kAlti;
        const uint64_t daA = h - 0x4141414141414141ULL;  // high bit: the byte is 'A' or above
        const uint64_t oltreZ = h - 0x5B5B5B5B5B5B5B5BULL;  // high bit: above 'Z'
        return w | ((daA & ~oltreZ & kAlti) >> 2);
    }
    unsigned char b[8];
    std::memcpy(b, &w, 8);
    for (unsigned char& c : b) c = static_cast<unsigned char>(kTabellaPiega[c]);
    std::memcpy(&w, b, 8);
    return w;
}
// Eight bytes from p.
inline uint64_t OttoDa(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}
// The last n < 8 bytes from p, the missing ones zero (which fold to themselves).
inline uint64_t CodaDa(const char* p, size_t n) {
    uint64_t w = 0;
    for (size_t i = 0; i < n; ++i) w |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return w;
}

// The key folded where it lies, as PiegaChiave folds it, eight bytes at a time.
inline void PiegaInPosto(std::string& k) {
    char* p = k.data();
    const size_t n = k.size();
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const uint64_t w = PiegaOtto(OttoDa(p + i));
        std::memcpy(p + i, &w, 8);
    }
    for (; i < n; ++i) p[i] = kTabellaPiega[static_cast<unsigned char>(p[i])];
}

// Hash and equality of keys as they fold, for the look-ups: the key asked for is folded as it is
// read instead of being copied folded first (the engine looks keys up many times per value), eight
// bytes at a time. The stored keys are folded already, and fold to themselves.
struct HashPiegato {
    using is_transparent = void;
    // Not noexcept: the table then keeps each key's hash beside it, as it does for std::hash of a
    // text, and a rehash or a probe of a busy bucket does not fold the stored keys again.
    size_t operator()(std::string_view k) const {
        uint64_t h = 14695981039346656037ULL ^ k.size();
        auto aggiungi = [&h](uint64_t w) {
            h = (h ^ PiegaOtto(w)) * 0x9E3779B97F4A7C15ULL;
            h ^= h >> 29;
        };
        size_t i = 0;
        for (; i + 8 <= k.size(); i += 8) aggiungi(OttoDa(k.data() + i));
        if (i < k.size()) aggiungi(CodaDa(k.data() + i, k.size() - i));
        return static_cast<size_t>(h);
    }
};
struct UgualePiegato {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        if (a.size() != b.size()) return false;
        auto uguali = [](uint64_t x, uint64_t y) { return x == y || PiegaOtto(x) == PiegaOtto(y); };
        size_t i = 0;
        for (; i + 8 <= a.size(); i += 8)
            if (!uguali(OttoDa(a.data() + i), OttoDa(b.data() + i))) return false;
        return i == a.size() || uguali(CodaDa(a.data() + i, a.size() - i), CodaDa(b.data() + i, b.size() - i));
    }
};

template <typename T>
class CollezioneChiavi {
public:
    using Puntatore = std::shared_ptr<T>;

    enum class Esito {
        Inserito,
        ChiaveOccupata,      // the key is there already; nothing inserted
        ChiaveVuota,         // an empty key; nothing inserted
        RiferimentoAssente,  // the Before or After key is not there; nothing inserted
    };

    // Inserts before the item keyed `prima` when that is not empty, else after the item keyed
    // `dopo` when that is not empty, else at the end.
    Esito Inserisci(std::string_view chiave, Puntatore p, std::string_view prima = {},
                    std::string_view dopo = {}) {
        if (chiave.empty()) return Esito::ChiaveVuota;
        std::string k(chiave);
        PiegaInPosto(k);
        if (prima.empty() && dopo.empty()) {
            // At the end: one look-up both tells a taken key and files the new one.
            auto [it, nuova] = indice_.try_emplace(std::move(k), p);
            if (!nuova) return Esito::ChiaveOccupata;
            voci_.push_back(std::move(p));
            return Esito::Inserito;
        }
        if (indice_.count(k)) return Esito::ChiaveOccupata;
        size_t dove = voci_.size();
        if (!prima.empty() || !dopo.empty()) {
            long i = Posizione(prima.empty() ? dopo : prima);
            if (i < 0) return Esito::RiferimentoAssente;
            dove = static_cast<size_t>(i) + (prima.empty() ? 1 : 0);
        }
        voci_.insert(voci_.begin() + static_cast<long>(dove), p);
        indice_.emplace(std::move(k), std::move(p));
        return Esito::Inserito;
    }

    // nullptr when there is no such item.
    Puntatore Item(std::string_view chiave) const {
        auto it = indice_.find(chiave);
        return it == indice_.end() ? nullptr : it->second;
    }
    Puntatore Item(long posizione) const {
        if (posizione < 1 || posizione > Count()) return nullptr;
        return voci_[static_cast<size_t>(posizione - 1)];
    }
    bool Contiene(std::string_view chiave) const { return indice_.find(chiave) != indice_.end(); }
    long Count() const { return static_cast<long>(voci_.size()); }

    // False when there is no such item (an error for the caller).
    bool Remove(std::string_view chiave) {
        auto it = indice_.find(chiave);
        if (it == indice_.end()) return false;
        std::erase(voci_, it->second);
        indice_.erase(it);
        return true;
    }
    bool Remove(long posizione) {
        Puntatore p = Item(posizione);
        if (!p) return false;
        for (auto it = indice_.begin(); it != indice_.end(); ++it)
            if (it->second == p) {
                indice_.erase(it);
                break;
            }
        voci_.erase(voci_.begin() + (posizione - 1));
        return true;
    }

    // Enumeration in order (NewEnum).
    auto begin() const { return voci_.begin(); }
    auto end() const { return voci_.end(); }

private:
    long Posizione(std::string_view chiave) const {
        Puntatore p = Item(chiave);
        for (size_t i = 0; p && i < voci_.size(); ++i)
            if (voci_[i] == p) return static_cast<long>(i);
        return -1;
    }

    std::vector<Puntatore> voci_;
    // Under the folded keys.
    std::unordered_map<std::string, Puntatore, HashPiegato, UgualePiegato> indice_;
};

// The members every collection of the import shows over its keyed list; the Add that creates
// the items is each collection's own.
template <typename T>
class FacciataCollezione {
public:
    // nullptr when there is no such item; never an error.
    std::shared_ptr<T> Item(std::string_view chiave) const { return voci_.Item(chiave); }
    std::shared_ptr<T> Item(long posizione) const { return voci_.Item(posizione); }
    bool Contiene(std::string_view chiave) const { return voci_.Contiene(chiave); }
    long Count() const { return voci_.Count(); }
    // False for a missing key or position (an error for the caller).
    bool Remove(std::string_view chiave) { return voci_.Remove(chiave); }
    bool Remove(long posizione) { return voci_.Remove(posizione); }
    auto begin() const { return voci_.begin(); }
    auto end() const { return voci_.end(); }

protected:
    CollezioneChiavi<T> voci_;
};

// An item's reference to the collection that holds it. It does not own the collection; read when
// it was never set (or the collection is gone) it gives a new empty collection, which the item
// then keeps.
template <typename C>
class RiferimentoCollezione {
public:
    std::shared_ptr<C> Leggi() {
        if (auto c = debole_.lock()) return c;
        if (!propria_) propria_ = std::make_shared<C>();
        return propria_;
    }
    void Imposta(const std::shared_ptr<C>& c) {
        debole_ = c;
        propria_.reset();
    }

private:
    std::weak_ptr<C> debole_;
    std::shared_ptr<C> propria_;
};

}  // namespace importazione
