/*
 * Logs the RW library calls in one process-wide list, in call order, and computes nothing.
 */
#include "services/kelrd4rw.h"

namespace suite {
namespace {
std::vector<std::pair<std::string, std::string>> g_chiamate;

void RegistraRW(const char* funzione, const char* record) {
    // The set-up functions pass a null record and get an empty key; any other record must hold at
    // least 22 bytes, copied even across NULs.
    g_chiamate.emplace_back(funzione, record ? std::string(record, 22) : std::string());
}
}  // namespace

const std::vector<std::pair<std::string, std::string>>& ChiamateRW() { return g_chiamate; }
void AzzeraRW() { g_chiamate.clear(); }

}  // namespace suite

void WsbSettaAmbienteRd4Mul02() { suite::RegistraRW("WsbSettaAmbienteRd4Mul02", nullptr); }
void sbCalcoliRW1_W32(char* record) { suite::RegistraRW("sbCalcoliRW1_W32", record); }
void WsbSettaAmbienteRd4Man02() { suite::RegistraRW("WsbSettaAmbienteRd4Man02", nullptr); }
void WsbIngressoRW2(char* record, int) { suite::RegistraRW("WsbIngressoRW2", record); }
