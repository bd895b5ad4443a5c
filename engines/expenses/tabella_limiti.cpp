// The stand-in of the suite's yearly limits library: the limits record of a year and the limit
// of one expense code, read from the limits table that the data-root tool lays.
#include <string>

#include "engines/expenses/oneri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace ONERI_NS {

namespace {

FonteLimitiOneri g_fonteLimiti = nullptr;

// Record of the limits table: the key, then pairs of code and limit.
constexpr int LunghezzaChiaveLimiti = 3;  // 'O' + 2-byte year
constexpr int PrimaVoceLimiti = 3;
constexpr int LunghezzaVoceLimiti = 9;    // 2-byte code, 7-byte amount
constexpr int OffsetLimiteVoce = 2;

// The record of the key into `record`; false when the table or the record is missing.
bool LeggiRecordLimiti(const char* chiave, std::string& record) {
    int h = isamoo(ArchivioLimitiOneri, "r", "m");
    if (h < 0) return false;
    record.assign(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    bool trovato = record.size() >= static_cast<size_t>(LunghezzaChiaveLimiti);
    if (trovato) {
        movebyte(record.data(), chiave, LunghezzaChiaveLimiti);
        trovato = isamrk(h, record.data(), 0) == 0;
    }
    isamcl(h);
    return trovato;
}

}  // namespace

void ImpostaFonteLimitiOneri(FonteLimitiOneri fonte) { g_fonteLimiti = fonte; }

int WFnLeggiLimitiOneri(const char* chiave) {
    if (!chiave) return 0;
    if (g_fonteLimiti) return g_fonteLimiti(chiave);
    std::string record;
    return LeggiRecordLimiti(chiave, record) ? 1 : 0;
}

int WFnNormalizzaOnere(const char*, int codice, const char* chiave, int, char* uscita1, char* uscita2,
                       char* uscita3) {
    if (!chiave || !uscita1 || !uscita2 || !uscita3 || codice <= 0) return 0;
    std::string record;
    if (!LeggiRecordLimiti(chiave, record)) return 0;
    const int n = static_cast<int>(record.size());
    for (int o = PrimaVoceLimiti; o + LunghezzaVoceLimiti <= n; o += LunghezzaVoceLimiti) {
        int c = ldint(record.data() + o);
        if (c == 0) break;
        if (c != codice) continue;
        cfinit(uscita1, 0, 7, 5);
        cfinit(uscita2, 0, 7, 5);
        movebyte(uscita3, record.data() + o + OffsetLimiteVoce, 7);
        return 2;
    }
    return 0;
}

}  // namespace ONERI_NS
