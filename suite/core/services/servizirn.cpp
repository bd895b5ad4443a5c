/*
 * Answers three library calls from fixed rules or from one process-wide state object, in which two
 * of them also record what the caller handed in.
 */
#include "services/servizirn.h"

#include "kel32/kel32.h"

namespace suite {
namespace {

StatoServiziRN g_stato;

}  // namespace

StatoServiziRN& StatoServiziRNCorrente() { return g_stato; }
void AzzeraStatoServiziRN() { g_stato = StatoServiziRN{}; }

}  // namespace suite

int WFnNewMeseDaRateizzazione(int anno, int mese, int giorno, int, const char* data) {
    suite::g_stato.chiamateMese.push_back({anno, mese, giorno});
    if (suite::g_stato.meseDelega != 0) return suite::g_stato.meseDelega;
    return data ? getmmgg(data, 0) : 0;
}

int CotribuString2IntW32(const char* codice) {
    if (!codice) return -1;
    int valore = 0;
    // At most four characters are read, and a shorter text stops at its NUL with -1 before
    // anything beyond it is touched; "1040" builds 1, 10, 104, 1040.
    for (int i = 0; i < 4; ++i) {
        if (codice[i] < '0' || codice[i] > '9') return -1;
        valore = valore * 10 + (codice[i] - '0');
    }
    return valore;  // four digits always fit the 2-byte key
}

void sbCalcola_FillerZFU_W32(char* buffer, int) {
    if (!buffer) return;
    suite::g_stato.buffersFillerZFU.emplace_back(buffer, 4106);
    const std::string& v = suite::g_stato.importoFillerZFU;
    if (cfstore(v.c_str(), buffer, 4106, 7, 5, 13, 2) != 0) cfinit(buffer, 4106, 7, 5);
}
