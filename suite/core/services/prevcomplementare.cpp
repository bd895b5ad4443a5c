/*
 * Looks up a declarant's bytes by tax code in one process-wide state and copies them into the
 * caller's fixed-size buffer. A call is logged before the lookup, so declarants that are not found
 * appear in the log too.
 */
#include "services/prevcomplementare.h"

#include <algorithm>
#include <cstring>

namespace suite {
namespace {

StatoPrevComplementareAP g_stato;

}  // namespace

StatoPrevComplementareAP& StatoPrevComplementare() { return g_stato; }
void AzzeraPrevComplementare() { g_stato = StatoPrevComplementareAP{}; }

}  // namespace suite

int WFnLeggiOldPrevComplementare_QOV(char* uscita, const char* codiceFiscale, const char* cartella, int flag) {
    if (!uscita || !codiceFiscale) return 0;
    std::string cf;
    for (int i = 0; i < 16 && codiceFiscale[i] != '\0'; ++i) cf.push_back(codiceFiscale[i]);
    while (!cf.empty() && cf.back() == ' ') cf.pop_back();
    auto& s = suite::StatoPrevComplementare();
    s.chiamate.push_back({cf, cartella ? cartella : "", flag});
    auto it = s.dati.find(cf);
    if (it == s.dati.end()) return 0;
    const std::string& d = it->second;
    // Data of 20 bytes gives n = 20 and 44 zero bytes after it; data of 80 bytes gives n = 64 and
    // nothing to fill.
    const size_t n = std::min(d.size(), static_cast<size_t>(suite::LunghezzaPrevComplementareAP));
    std::memcpy(uscita, d.data(), n);
    std::memset(uscita + n, 0, static_cast<size_t>(suite::LunghezzaPrevComplementareAP) - n);
    return 1;
}
