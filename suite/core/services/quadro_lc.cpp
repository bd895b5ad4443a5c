/*
 * Fills two amounts of an LC record from settable state, looked up by the tax code and row number
 * read from the record itself. Both fields go through cfinit before cfstore writes the stored
 * texts.
 */
#include "services/quadro_lc.h"

#include "kel32/kel32.h"

namespace suite {
namespace {

StatoQuadroLC g_stato;

}  // namespace

StatoQuadroLC& StatoLC() { return g_stato; }
void AzzeraStatoLC() { g_stato = StatoQuadroLC{}; }

}  // namespace suite

void WsbSettaAmbienteRd4Man01() { ++suite::StatoLC().ambienti; }

void WsbCalcoliQuadroLC(char* record) {
    if (!record) return;
    // Takes exactly 16 bytes, since the field need not end in a NUL; trailing blanks go so that
    // the key matches the one in the state.
    std::string cf(record + quadrolc::CodiceFiscale, 16);
    while (!cf.empty() && cf.back() == ' ') cf.pop_back();
    const int riga = ldint(record + quadrolc::Riga);
    auto& s = suite::StatoLC();
    s.calcoli.emplace_back(cf, riga);
    suite::ImportiLC importi;
    if (auto it = s.importi.find({cf, riga}); it != s.importi.end()) importi = it->second;
    // A value that does not fit the field leaves it zero, as a calculation with no rent would.
    cfinit(record, quadrolc::Importo50, quadrolc::LunghezzaImporto, 5);
    cfinit(record, quadrolc::Importo156, quadrolc::LunghezzaImporto, 5);
    cfstore(importi.importo50.c_str(), record, quadrolc::Importo50, quadrolc::LunghezzaImporto, 5, 0, 2);
    cfstore(importi.importo156.c_str(), record, quadrolc::Importo156, quadrolc::LunghezzaImporto, 5, 0, 2);
}
