/*
 * Records each prospect call in a process-wide list that callers read back and clear; the record
 * itself is only read.
 */
#include "services/kelrd4prospimpr.h"

namespace suite {
namespace {
std::vector<ChiamataProspetto> g_chiamate;
}  // namespace

const std::vector<ChiamataProspetto>& ChiamateProspetti() { return g_chiamate; }
void AzzeraProspetti() { g_chiamate.clear(); }

}  // namespace suite

int fnCalcoliProspImprW32(char* record, int prospetto, int anno, int, const char* procedura, const char* quadro) {
    suite::ChiamataProspetto c;
    c.prospetto = prospetto;
    c.anno = anno;
    c.procedura = procedura ? procedura : "";
    c.quadro = quadro ? quadro : "";
    // Copies by length, so the record must hold at least 22 bytes; a null record leaves the key
    // empty, and the call is still listed.
    if (record) c.chiave.assign(record, 22);
    suite::g_chiamate.push_back(std::move(c));
    return 0;
}
