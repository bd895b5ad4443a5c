#pragma once
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "isam/giornale.h"

namespace giornale_prova {

inline uint64_t Leggi64(const std::string& b, size_t p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(b[p + i])) << (8 * i);
    return v;
}
inline void Metti64(std::string& b, size_t p, uint64_t v) {
    for (int i = 0; i < 8; ++i) b[p + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

inline std::string Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
inline void Scrivi(const std::filesystem::path& p, const std::string& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
}

// Lays again a journal of batches (version 3 or later) as a body of `versione` holds them: every
// batch's head and the header's body hash taken with that version's hash, and each header copy
// named that version, with its own hash made again. The header's hash is the same at every version.
inline void Riscrivi(const std::filesystem::path& giornale, uint32_t versione, uint32_t dichiarata) {
    std::string b = Bytes(giornale);
    const size_t inizio = 4096;
    uint64_t ultima = 0;
    for (size_t p = inizio; p + 20 <= b.size();) {
        const uint32_t n = static_cast<uint32_t>(Leggi64(b, p + 8) & 0xffffffffu);
        ultima = isam::giornale::ImprontaCorpo(std::string_view(b).substr(p + 20, n), versione);
        Metti64(b, p + 12, ultima);
        p += 20 + n;
    }
    for (size_t h : {size_t{0}, size_t{512}}) {
        if (b.compare(h, 8, "REDLOTTO") != 0) continue;
        for (int i = 0; i < 4; ++i) b[h + 8 + i] = static_cast<char>((dichiarata >> (8 * i)) & 0xff);
        Metti64(b, h + 40, ultima);
        Metti64(b, h + 56, isam::giornale::ImprontaCorpo(std::string_view(b).substr(h, 56), 3));
    }
    Scrivi(giornale, b);
}

}  // namespace giornale_prova
