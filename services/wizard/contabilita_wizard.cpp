/*
 * Answers the accounting calls from one in-memory map of firms: ImpostaAzienda fills it,
 * fnLeggeAzienda writes a firm's code and two years as text into a buffer, and fnAnnoCont later
 * cuts a year out of that buffer without going back to the map.
 */
#include "contabilita_wizard.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace kelsrvcon02w32 {

namespace {
std::map<int, AziendaContabile>& Aziende() {
    static std::map<int, AziendaContabile> a;
    return a;
}
}  // namespace

int fnLeggeAzienda(std::string& buffer, int codice) {
    auto it = Aziende().find(codice);
    if (it == Aziende().end()) return 1;
    // The firm code and both accounting years at the head of the buffer.
    char b[32];
    // Firm 12 with years 2002 and 2001 gives 00001220022001, the 14 characters that fnAnnoCont
    // slices at 6 and 10.
    std::snprintf(b, sizeof b, "%06d%04d%04d", codice, it->second.annoContabile, it->second.annoContabilePrecedente);
    buffer.assign(2048, ' ');
    buffer.replace(0, 14, b);
    return 0;
}

int fnAnnoCont(const std::string& buffer, int precedente) {
    if (buffer.size() < 14) return 0;
    return std::atoi(buffer.substr(precedente ? 10 : 6, 4).c_str());
}

int fnAnnoEuroUnica(int, int codice, int) {
    auto it = Aziende().find(codice);
    return it == Aziende().end() ? 0 : it->second.annoEuro;
}

void ImpostaAzienda(int codice, const AziendaContabile& a) { Aziende()[codice] = a; }
void DimenticaAziende() { Aziende().clear(); }

}  // namespace kelsrvcon02w32
