/*
 * Records each update of the capital-goods register and can overwrite the caller's old image with
 * a text prepared in the shared state. The new image is only read.
 */
#include "services/kelrd6qrx02.h"

#include <algorithm>
#include <cstring>

namespace suite {

namespace {
StatoAggiornaCedutoBNS g_cedutoBNS;
}  // namespace

StatoAggiornaCedutoBNS& StatoCedutoBNS() { return g_cedutoBNS; }
void AzzeraCedutoBNS() { g_cedutoBNS = StatoAggiornaCedutoBNS{}; }

}  // namespace suite

void WsbAggiornaCedutoRUinBNS(char* sBufferVecchio, char* sBufferNuovo, std::int32_t nCodiceTributo,
                              std::int32_t nModo) {
    using suite::LunghezzaBufferBNS;
    auto& s = suite::StatoCedutoBNS();
    suite::ChiamataCedutoBNS c;
    // Copied before the rewrite below, so the list keeps the image as it came in.
    if (sBufferVecchio) c.vecchio.assign(sBufferVecchio, LunghezzaBufferBNS);
    if (sBufferNuovo) c.nuovo.assign(sBufferNuovo, LunghezzaBufferBNS);
    c.codiceTributo = nCodiceTributo;
    c.modo = nModo;
    s.chiamate.push_back(std::move(c));
    if (sBufferVecchio && !s.vecchioRiscritto.empty()) {
        // Works on a copy, so the prepared text keeps its own length and serves later calls too.
        std::string r = s.vecchioRiscritto;
        r.resize(LunghezzaBufferBNS, ' ');
        std::memcpy(sBufferVecchio, r.data(), LunghezzaBufferBNS);
    }
}
