/*
 * Fills a carry-over record from last year's archive: the caller's first 20 bytes serve as the
 * key, and the amounts found are copied over at the same offsets. The answer tells whether any
 * amount is non-zero.
 */
#include "services/kelrd4man05.h"

#include <cstring>

#include "base/release.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace suite {
namespace {

std::vector<std::string> g_chiamate;

inline constexpr int PrimoImporto = 1189;
inline constexpr int Importi = 40;
inline constexpr int LunghezzaImporto = 7;

}  // namespace

const std::vector<std::string>& ChiamateRiporti() { return g_chiamate; }
void AzzeraRiporti() { g_chiamate.clear(); }

}  // namespace suite

int RiportiQuadroRIPExtW32(char* record, int) {
    if (!record) return 0;
    suite::g_chiamate.emplace_back(record + 1, 16);
    const std::string nome = std::string(rilascio::CartellaPrecedente740) + "/qs";
    int h = RED_isamoo(nome.c_str(), "r", "m");
    if (h < 0) return 0;
    int esito = 0;
    const int lunghezza = isam::LunghezzaRecord(h);
    std::string r(static_cast<size_t>(lunghezza > 0 ? lunghezza : 0), ' ');
    // The last amount ends at 1189 + 40 * 7 = 1469, so a shorter archive record is not read at
    // all. This keeps the copies below inside `r`.
    if (lunghezza >= suite::PrimoImporto + suite::Importi * suite::LunghezzaImporto) {
        std::memcpy(r.data(), record, 20);  // "A", tax code, "B", module
        if (isamrk(h, r.data(), 0) == 0) {
            for (int k = 0; k < suite::Importi; ++k) {
                const int off = suite::PrimoImporto + k * suite::LunghezzaImporto;
                // Zero amounts are copied too, replacing what the caller had; without a matching
                // record the caller's amounts stay untouched.
                std::memcpy(record + off, r.data() + off, suite::LunghezzaImporto);
                if (TestCampo(record, off, suite::LunghezzaImporto, 5) != 0) esito = 1;
            }
        }
    }
    isamcl(h);
    return esito;
}
