// A hash of a short run of bytes (a key, or a key's beginning) for tables looked up many times a
// second: a few multiplications over whole words, no byte loop for the usual lengths.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace base {

inline uint64_t Parola(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// Up to 24 bytes three words cover them all, the last one ending with the last byte and
// overlapping the ones before; longer runs go eight bytes at a time. `seme` is mixed in as well
// (a number the run belongs with).
inline uint64_t Impronta(const char* p, size_t n, uint64_t seme = 0) {
    constexpr uint64_t k1 = 0x9E3779B97F4A7C15ULL, k2 = 0xC2B2AE3D27D4EB4FULL, k3 = 0xFF51AFD7ED558CCDULL;
    uint64_t h = n ^ (seme * k2);
    if (n >= 8 && n <= 24) {
        const uint64_t a = Parola(p), b = Parola(p + (n >= 16 ? 8 : n - 8)), c = Parola(p + n - 8);
        h ^= (a * k1) ^ std::rotl(b * k2, 31) ^ std::rotl(c * k3, 17);
    } else if (n > 24) {
        size_t i = 0;
        for (; i + 8 <= n; i += 8) h = std::rotl((h ^ Parola(p + i)) * k1, 29);
        if (i < n) h ^= Parola(p + n - 8) * k2;
    } else {
        for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 0x100000001B3ULL;
    }
    h ^= h >> 32;
    h *= k3;
    return h ^ (h >> 29);
}

}  // namespace base
