#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "import/collezione.h"

namespace importazione {

// Hash and equality of texts byte for byte, for the engine's own tables of codes and letters
// looked up for every value of a file: a text of up to sixteen bytes is hashed in the one or two
// words that hold it (CortoDa below eight), without a call; a longer one as the library hashes it.
struct HashByte {
    using is_transparent = void;
    size_t operator()(std::string_view k) const noexcept {
        const size_t n = k.size();
        if (n > 16) return std::hash<std::string_view>{}(k);
        uint64_t h = HashPiegato::Mescola(HashPiegato::Inizio(n), n < 8 ? CortoDa(k.data(), n) : OttoDa(k.data()));
        if (n > 8) h = HashPiegato::Mescola(h, OttoDa(k.data() + n - 8));
        return static_cast<size_t>(h);
    }
};
struct UgualeByte {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept { return StessiByte(a, b); }
};

}  // namespace importazione
