#pragma once
// The suite library KelRd6qrx02W32 as quadro RU calls it: WsbAggiornaCedutoRUinBNS brings the
// accounting modules' register of capital goods in step with a section-I element of the
// capital-goods credits (L3, 2L, 3L) that was carried over from the accounting, after the element
// was saved (mode 0) or deleted (mode 1). What the accounting keeps belongs to the suite; the
// stand-in records every call and, when told to, rewrites the old image in place as the library
// may (the panel takes the old image back afterwards).
//
// Buffers: two texts of exactly LunghezzaBufferBNS bytes (the element's own record and its two
// linked records), which the function may rewrite; the caller pads or cuts its images to that
// length and copies them back. A null buffer is passed over.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace suite {

inline constexpr std::size_t LunghezzaBufferBNS = 6144;

struct ChiamataCedutoBNS {
    std::string vecchio;  // the old image as it came in
    std::string nuovo;
    std::int32_t codiceTributo = 0;  // 6935 L3, 6936 2L, 6937 3L
    std::int32_t modo = 0;           // 0 after a save, 1 after a deletion
};

struct StatoAggiornaCedutoBNS {
    std::vector<ChiamataCedutoBNS> chiamate;
    // When not empty, the old image is rewritten with this text (cut or blank-padded).
    std::string vecchioRiscritto;
};

StatoAggiornaCedutoBNS& StatoCedutoBNS();
void AzzeraCedutoBNS();

}  // namespace suite

// The declared function. Its result is not used by the callers.
void WsbAggiornaCedutoRUinBNS(char* sBufferVecchio, char* sBufferNuovo, std::int32_t nCodiceTributo,
                              std::int32_t nModo);
