#pragma once
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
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
// The n < 8 bytes from p in one word, each byte at a place that depends only on n: the first and
// the last four (overlapping) from four bytes on, otherwise the first, the middle and the last.
// Two texts of the same length give the same word exactly when they have the same bytes, without
// a loop over them.
inline uint64_t CortoDa(const char* p, size_t n) {
    if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        return a | (static_cast<uint64_t>(b) << 32);
    }
    if (n == 0) return 0;
    return static_cast<uint64_t>(static_cast<unsigned char>(p[0])) |
           (static_cast<uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) |
           (static_cast<uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16);
}

// Whether two texts hold the same bytes, as == tells, in whole words without a call for the short
// texts that codes are: up to sixteen bytes in two overlapping words (CortoDa below eight).
inline bool StessiByte(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    if (n < 8) return CortoDa(a.data(), n) == CortoDa(b.data(), n);
    if (n <= 16)
        return OttoDa(a.data()) == OttoDa(b.data()) && OttoDa(a.data() + n - 8) == OttoDa(b.data() + n - 8);
    return std::memcmp(a.data(), b.data(), n) == 0;
}

// The key folded where it lies, as PiegaChiave folds it, eight bytes at a time.
inline void PiegaInPosto(char* p, size_t n) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const uint64_t w = PiegaOtto(OttoDa(p + i));
        std::memcpy(p + i, &w, 8);
    }
    for (; i < n; ++i) p[i] = kTabellaPiega[static_cast<unsigned char>(p[i])];
}
inline void PiegaInPosto(std::string& k) { PiegaInPosto(k.data(), k.size()); }

// Hash and equality of keys as they fold, for the look-ups: the key asked for is folded as it is
// read instead of being copied folded first (the engine looks keys up many times per value), eight
// bytes at a time, the last (partial) word read overlapping the one before it, or in one piece
// (CortoDa) when the key is shorter than eight. The stored keys are folded already, and fold to
// themselves.
struct HashPiegato {
    using is_transparent = void;
    // The hash's start for a key of n bytes, and a folded word of the key mixed into it.
    static uint64_t Inizio(size_t n) { return 14695981039346656037ULL ^ n; }
    static uint64_t Mescola(uint64_t h, uint64_t piegata) {
        h = (h ^ piegata) * 0x9E3779B97F4A7C15ULL;
        return h ^ (h >> 29);
    }
    size_t operator()(std::string_view k) const {
        uint64_t h = Inizio(k.size());
        auto aggiungi = [&h](uint64_t w) { h = Mescola(h, PiegaOtto(w)); };
        const size_t n = k.size();
        if (n < 8) {
            aggiungi(CortoDa(k.data(), n));
            return static_cast<size_t>(h);
        }
        size_t i = 0;
        for (; i + 8 <= n; i += 8) aggiungi(OttoDa(k.data() + i));
        if (i < n) aggiungi(OttoDa(k.data() + n - 8));
        return static_cast<size_t>(h);
    }
};
struct UgualePiegato {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        if (a.size() != b.size()) return false;
        auto uguali = [](uint64_t x, uint64_t y) { return x == y || PiegaOtto(x) == PiegaOtto(y); };
        const size_t n = a.size();
        if (n < 8) return uguali(CortoDa(a.data(), n), CortoDa(b.data(), n));
        size_t i = 0;
        for (; i + 8 <= n; i += 8)
            if (!uguali(OttoDa(a.data() + i), OttoDa(b.data() + i))) return false;
        return i == n || uguali(OttoDa(a.data() + n - 8), OttoDa(b.data() + n - 8));
    }
};

template <typename T>
class CollezioneChiavi;

// A key worked out once for many insertions and look-ups, in any collection: its text, and what
// the collections hash and compare of it (the key folded, its hash), which a key given as text has
// worked out at every call. It finds and takes exactly what its text would.
class ChiaveFatta {
public:
    explicit ChiaveFatta(std::string_view chiave);
    const std::string& Testo() const { return testo_; }

private:
    template <typename>
    friend class CollezioneChiavi;
    std::string testo_;
    std::string piegata_;  // of a key of more than sixteen bytes
    // As the cells hold them: the words of a key of up to sixteen bytes and the hash.
    uint64_t primo_ = 0, ultimo_ = 0, hash_ = 0;
};

template <typename T>
class CollezioneChiavi {
public:
    using Puntatore = std::shared_ptr<T>;

    CollezioneChiavi() = default;
    CollezioneChiavi(const CollezioneChiavi&) = default;
    CollezioneChiavi& operator=(const CollezioneChiavi&) = default;
    // A collection moved from is left empty and usable, as the key table it had left it.
    CollezioneChiavi(CollezioneChiavi&& o) noexcept
        : voci_(std::move(o.voci_)),
          celle_(std::move(o.celle_)),
          testi_(std::move(o.testi_)),
          morti_(std::exchange(o.morti_, 0)),
          piene_(std::exchange(o.piene_, 0)),
          maschera_(std::exchange(o.maschera_, 0)),
          spostamento_(std::exchange(o.spostamento_, 0)),
          versione_(std::exchange(o.versione_, NuovaVersione())) {
        o.voci_.clear();
        o.celle_.clear();
        o.testi_.clear();
    }
    CollezioneChiavi& operator=(CollezioneChiavi&& o) noexcept {
        if (this == &o) return *this;
        voci_ = std::move(o.voci_);
        celle_ = std::move(o.celle_);
        testi_ = std::move(o.testi_);
        morti_ = std::exchange(o.morti_, 0);
        piene_ = std::exchange(o.piene_, 0);
        maschera_ = std::exchange(o.maschera_, 0);
        spostamento_ = std::exchange(o.spostamento_, 0);
        versione_ = std::exchange(o.versione_, NuovaVersione());
        o.voci_.clear();
        o.celle_.clear();
        o.testi_.clear();
        return *this;
    }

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
        size_t dove = voci_.size();
        if (!prima.empty() || !dopo.empty()) {
            if (Trova(chiave)) return Esito::ChiaveOccupata;
            const Cella* r = Trova(prima.empty() ? dopo : prima);
            if (!r) return Esito::RiferimentoAssente;
            dove = r->indice + (prima.empty() ? 1 : 0);
        }
        Riserva();
        Cella nuova{};
        size_t i;
        if (chiave.size() <= 16) {
            // A key of up to sixteen bytes: found and stored in Trova's words.
            const Corta c = Parole(chiave);
            i = CercaCorta(chiave.size(), c);
            if (celle_[i].hash != 0) return Esito::ChiaveOccupata;
            nuova = {c.hash, c.primo, c.ultimo, static_cast<uint32_t>(chiave.size()), 0};
        } else {
            // A longer key folded at the end of the keys' text, and taken back from it when the
            // key is there already.
            const size_t inizio = testi_.size();
            testi_.append(chiave);
            char* t = testi_.data() + inizio;
            const uint64_t h = PiegaEHash(t, chiave.size());
            const std::string_view k(t, chiave.size());
            i = Cerca(k, h);
            if (celle_[i].hash != 0) {
                testi_.resize(inizio);
                return Esito::ChiaveOccupata;
            }
            nuova = {h, inizio, 0, static_cast<uint32_t>(chiave.size()), 0};
        }
        if (dove == voci_.size()) {
            voci_.push_back(std::move(p));
        } else {
            voci_.insert(voci_.begin() + static_cast<long>(dove), std::move(p));
            for (Cella& c : celle_)
                if (c.hash != 0 && c.indice >= dove) ++c.indice;
        }
        nuova.indice = static_cast<uint32_t>(dove);
        celle_[i] = nuova;
        ++piene_;
        versione_ = NuovaVersione();
        return Esito::Inserito;
    }

    // As Inserisci at the end, of a key worked out before.
    Esito Inserisci(const ChiaveFatta& chiave, Puntatore p) {
        const size_t n = chiave.testo_.size();
        if (n == 0) return Esito::ChiaveVuota;
        Riserva();
        const size_t i = CercaFatta(chiave);
        if (celle_[i].hash != 0) return Esito::ChiaveOccupata;
        Cella nuova{chiave.hash_, chiave.primo_, chiave.ultimo_, static_cast<uint32_t>(n), static_cast<uint32_t>(voci_.size())};
        if (n > 16) {
            nuova.primo = testi_.size();
            testi_.append(chiave.piegata_);
        }
        voci_.push_back(std::move(p));
        celle_[i] = nuova;
        ++piene_;
        versione_ = NuovaVersione();
        return Esito::Inserito;
    }
    bool Contiene(const ChiaveFatta& chiave) const { return piene_ != 0 && celle_[CercaFatta(chiave)].hash != 0; }

    // nullptr when there is no such item.
    Puntatore Item(std::string_view chiave) const {
        const Cella* c = Trova(chiave);
        return c ? voci_[c->indice] : nullptr;
    }
    Puntatore Item(long posizione) const {
        if (posizione < 1 || posizione > Count()) return nullptr;
        return voci_[static_cast<size_t>(posizione - 1)];
    }
    bool Contiene(std::string_view chiave) const { return Trova(chiave) != nullptr; }
    long Count() const { return static_cast<long>(voci_.size()); }
    // Room for `n` keys in all, made at once: a collection known to take about as many keys as
    // one before it reaches them in one step instead of through every size on the way. Only the
    // room changes: keys, items and their order are the same.
    void Prenota(size_t n) {
        if (n == 0) return;
        size_t celle = celle_.empty() ? 8 : celle_.size();
        while (celle < n * 2) celle *= 2;
        if (celle > celle_.size()) Cresci(celle);
    }
    // Every item and key taken out, the room of the list, the table and the keys' text kept: a
    // collection filled again with about as many keys makes none of them anew.
    void Azzera() {
        voci_.clear();
        std::fill(celle_.begin(), celle_.end(), Cella{});
        testi_.clear();
        morti_ = 0;
        piene_ = 0;
        versione_ = NuovaVersione();
    }
    // Changes at every item inserted or removed, and with every assignment: no two contents of
    // any collection of the process share a number, so an answer worked out on a collection holds
    // while the collection and its number are the same.
    uint64_t Versione() const { return versione_; }

    // False when there is no such item (an error for the caller).
    bool Remove(std::string_view chiave) {
        const Cella* c = Trova(chiave);
        if (!c) return false;
        Togli(static_cast<size_t>(c - celle_.data()));
        return true;
    }
    bool Remove(long posizione) {
        if (!Item(posizione)) return false;
        const auto indice = static_cast<uint32_t>(posizione - 1);
        for (size_t i = 0; i < celle_.size(); ++i)
            if (celle_[i].hash != 0 && celle_[i].indice == indice) {
                Togli(i);
                break;
            }
        return true;
    }

    // Enumeration in order (NewEnum).
    auto begin() const { return voci_.begin(); }
    auto end() const { return voci_.end(); }

private:
    // The index of the keys: an open-addressed table of a power-of-two size, at most half full, each
    // folded key in a cell of its own with its hash and its item's place in the list, found by
    // probing the cells after the one its hash points to. A table of nodes would cost an allocation
    // for every key inserted and a walk through scattered nodes for every look-up; the engine
    // inserts a found value and looks keys up many times for every slot of a file. The cells hold
    // plain words only: a key of up to sixteen bytes (codes, letters) lies folded in the cell
    // itself, a longer one in the keys' text, so that neither growing the table nor letting it go
    // touches a text or an item.
    struct Cella {
        uint64_t hash;  // 0: an empty cell (no key hashes to 0, see Hash)
        // Up to sixteen bytes, the words of Parole; longer, `primo` is where the folded key
        // begins in the keys' text.
        uint64_t primo;
        uint64_t ultimo;
        uint32_t lunghezza;
        uint32_t indice;  // the item's place in the list, from 0
    };
    static_assert(std::is_trivially_copyable_v<Cella> && std::is_trivially_destructible_v<Cella>);

    static uint64_t Hash(std::string_view k) {
        const uint64_t h = HashPiegato{}(k);
        return h != 0 ? h : 1;
    }
    // A key of more than sixteen bytes folded where it lies, and its hash as Hash gives it, in one
    // pass over its words: each word is folded once and mixed as it is stored.
    static uint64_t PiegaEHash(char* t, size_t n) {
        uint64_t h = HashPiegato::Inizio(n);
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            const uint64_t w = PiegaOtto(OttoDa(t + i));
            std::memcpy(t + i, &w, 8);
            h = HashPiegato::Mescola(h, w);
        }
        if (i < n) {
            // The last word overlaps the one before it, whose bytes fold to themselves.
            const uint64_t w = PiegaOtto(OttoDa(t + n - 8));
            std::memcpy(t + n - 8, &w, 8);
            h = HashPiegato::Mescola(h, w);
        }
        return h != 0 ? h : 1;
    }
    // The cell a hash points to: its high bits after a multiplication, which every bit of the hash
    // moves.
    size_t Casa(uint64_t h) const { return static_cast<size_t>((h * 0x9E3779B97F4A7C15ULL) >> spostamento_); }
    // Whether the key asked for folds to the stored key, which is folded already: only the key
    // asked for is folded, as it is read.
    static bool UgualeAPiegata(std::string_view k, const char* p) {
        const size_t n = k.size();
        size_t i = 0;
        for (; i + 8 <= n; i += 8)
            if (PiegaOtto(OttoDa(k.data() + i)) != OttoDa(p + i)) return false;
        return i == n || PiegaOtto(OttoDa(k.data() + n - 8)) == OttoDa(p + n - 8);
    }
    // The cell of a key of more than sixteen bytes, or the empty cell where the probe for it ends.
    // The table has cells and at least one of them is empty.
    size_t Cerca(std::string_view k, uint64_t h) const {
        const Cella* celle = celle_.data();
        for (size_t i = Casa(h);; i = (i + 1) & maschera_) {
            const Cella& c = celle[i];
            if (c.hash == 0) return i;
            if (c.hash == h && c.lunghezza == k.size() && UgualeAPiegata(k, testi_.data() + c.primo)) return i;
        }
    }
    // The cell of a key worked out before, or the empty cell where the probe for it ends. The
    // table has cells and at least one of them is empty.
    size_t CercaFatta(const ChiaveFatta& k) const {
        const size_t n = k.testo_.size();
        if (n <= 16) return CercaCorta(n, Corta{k.primo_, k.ultimo_, k.hash_});
        const Cella* celle = celle_.data();
        for (size_t i = Casa(k.hash_);; i = (i + 1) & maschera_) {
            const Cella& c = celle[i];
            if (c.hash == 0) return i;
            if (c.hash == k.hash_ && c.lunghezza == n && std::memcmp(testi_.data() + c.primo, k.piegata_.data(), n) == 0)
                return i;
        }
    }
    const Cella* Trova(std::string_view k) const {
        if (piene_ == 0) return nullptr;
        const size_t n = k.size();
        const Cella& c = celle_[n > 16 ? Cerca(k, Hash(k)) : CercaCorta(n, Parole(k))];
        return c.hash != 0 ? &c : nullptr;
    }
    // A key of up to sixteen bytes, as codes and letters are, folded once into the one or two
    // words (CortoDa below eight) that HashPiegato mixes, and its hash as Hash gives it: what its
    // cell holds.
    struct Corta {
        uint64_t primo, ultimo, hash;
    };
    friend class ChiaveFatta;
    static Corta Parole(std::string_view k) {
        const size_t n = k.size();
        const uint64_t primo = PiegaOtto(n < 8 ? CortoDa(k.data(), n) : OttoDa(k.data()));
        const uint64_t ultimo = n > 8 ? PiegaOtto(OttoDa(k.data() + n - 8)) : (n == 8 ? primo : 0);
        uint64_t h = HashPiegato::Mescola(HashPiegato::Inizio(n), primo);
        if (n > 8) h = HashPiegato::Mescola(h, ultimo);
        return {primo, ultimo, h != 0 ? h : 1};
    }
    // As Cerca, for a key of up to sixteen bytes.
    size_t CercaCorta(size_t n, const Corta& k) const {
        const Cella* celle = celle_.data();
        for (size_t i = Casa(k.hash);; i = (i + 1) & maschera_) {
            const Cella& c = celle[i];
            if (c.hash == 0) return i;
            if (c.hash == k.hash && c.lunghezza == n && c.primo == k.primo && c.ultimo == k.ultimo) return i;
        }
    }
    // Room for one key more, the table kept at most half full. A small table grows fourfold: the
    // collections the scan and the map reading fill are made anew for every declaration, and each
    // growth moves every key.
    void Riserva() {
        if ((piene_ + 1) * 2 > celle_.size()) Cresci(celle_.empty() ? 8 : celle_.size() * (celle_.size() < 64 ? 4 : 2));
    }
    // The table made `n` cells (a power of two, more than twice the keys).
    void Cresci(size_t n) {
        // The list of the items takes the room of the keys the table now holds before it grows
        // again, at once instead of doubling its way there.
        voci_.reserve(n / 2);
        std::vector<Cella> vecchie = std::exchange(celle_, std::vector<Cella>(n));
        spostamento_ = 64;
        for (size_t k = celle_.size(); k > 1; k >>= 1) --spostamento_;
        maschera_ = celle_.size() - 1;
        for (const Cella& c : vecchie) {
            if (c.hash == 0) continue;
            size_t i = Casa(c.hash);
            while (celle_[i].hash != 0) i = (i + 1) & maschera_;
            celle_[i] = c;
        }
    }
    // The key of cell `i` and its item taken out: the items after it move up one place.
    void Togli(size_t i) {
        const uint32_t indice = celle_[i].indice;
        const uint32_t lunghezza = celle_[i].lunghezza;
        voci_.erase(voci_.begin() + static_cast<long>(indice));
        Svuota(i);
        for (Cella& c : celle_)
            if (c.hash != 0 && c.indice > indice) --c.indice;
        if (lunghezza > 16) {
            morti_ += lunghezza;
            if (morti_ > 256 && morti_ * 2 > testi_.size()) Compatta();
        }
        versione_ = NuovaVersione();
    }
    // The keys' text made anew of the keys still there, once the keys removed hold most of it.
    void Compatta() {
        std::string vivi;
        vivi.reserve(testi_.size() - morti_);
        for (Cella& c : celle_)
            if (c.hash != 0 && c.lunghezza > 16) {
                const size_t inizio = vivi.size();
                vivi.append(testi_, static_cast<size_t>(c.primo), c.lunghezza);
                c.primo = inizio;
            }
        testi_ = std::move(vivi);
        morti_ = 0;
    }
    // The cell emptied, and the keys probed past it moved back so that no probe stops short of them.
    // (A longer key's bytes stay in the keys' text, unused until Compatta.)
    void Svuota(size_t i) {
        const size_t maschera = maschera_;
        celle_[i] = Cella{};
        --piene_;
        for (size_t j = (i + 1) & maschera; celle_[j].hash != 0; j = (j + 1) & maschera) {
            // A key whose own cell lies after the empty one, up to where it is, stays.
            if (((j - Casa(celle_[j].hash)) & maschera) < ((j - i) & maschera)) continue;
            celle_[i] = celle_[j];
            celle_[j] = Cella{};
            i = j;
        }
    }

    std::vector<Puntatore> voci_;
    std::vector<Cella> celle_;
    std::string testi_;  // the keys of more than sixteen bytes, folded, one after another
    size_t morti_ = 0;   // the bytes of testi_ of keys removed
    size_t piene_ = 0;
    size_t maschera_ = 0;  // the table's size less one
    int spostamento_ = 0;  // 64 less the bits of the table's size, once it has cells
    static uint64_t NuovaVersione() {
        static std::atomic<uint64_t> ultima{0};
        return ultima.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    uint64_t versione_ = NuovaVersione();
};

inline ChiaveFatta::ChiaveFatta(std::string_view chiave) : testo_(chiave) {
    // Every collection hashes and folds as any other: the words are those of any of them.
    using Collezione = CollezioneChiavi<char>;
    if (chiave.size() <= 16) {
        const auto parole = Collezione::Parole(chiave);
        primo_ = parole.primo;
        ultimo_ = parole.ultimo;
        hash_ = parole.hash;
        return;
    }
    piegata_.assign(chiave);
    hash_ = Collezione::PiegaEHash(piegata_.data(), piegata_.size());
}

// The members every collection of the import shows over its keyed list; the Add that creates
// the items is each collection's own.
template <typename T>
class FacciataCollezione {
public:
    // nullptr when there is no such item; never an error.
    std::shared_ptr<T> Item(std::string_view chiave) const { return voci_.Item(chiave); }
    std::shared_ptr<T> Item(long posizione) const { return voci_.Item(posizione); }
    bool Contiene(std::string_view chiave) const { return voci_.Contiene(chiave); }
    bool Contiene(const ChiaveFatta& chiave) const { return voci_.Contiene(chiave); }
    long Count() const { return voci_.Count(); }
    void Prenota(size_t n) { voci_.Prenota(n); }
    void Azzera() { voci_.Azzera(); }
    uint64_t Versione() const { return voci_.Versione(); }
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
