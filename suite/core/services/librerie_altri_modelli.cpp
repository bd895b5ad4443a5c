/*
 * Stands in for library functions of other forms: each call is noted in one shared state, then
 * answered from values or rewriting hooks set there. The functions that take a record copy it into
 * a string, let the hook change the string and write it back at the original length. Without a
 * hook the caller's data stays as it was.
 */
#include "services/librerie_altri_modelli.h"

#include <cstring>

namespace suite {
namespace {
StatoLibrerieAltriModelli g_stato;
}  // namespace

StatoLibrerieAltriModelli& StatoLibrerieAltriModelli_() { return g_stato; }
void AzzeraLibrerieAltriModelli() { g_stato = StatoLibrerieAltriModelli(); }

}  // namespace suite

using suite::StatoLibrerieAltriModelli_;

void WsbInitFD_IVA(char* record, std::size_t lunghezza, int a, int b) {
    if (!record) return;
    auto& s = StatoLibrerieAltriModelli_();
    std::string t(record, lunghezza);
    // Noted before the hook runs, so the list shows the text as it came in.
    s.chiamateInitFDIva.emplace_back(t, a, b);
    if (!s.riscriviFrontespizioIva) return;
    const std::size_t n = t.size();
    s.riscriviFrontespizioIva(t);
    // The hook may change the length; cutting or blank-padding to `n` keeps the copy back within
    // the caller's buffer. With n = 10, a text of 7 gains three blanks and one of 12 loses two
    // bytes.
    t.resize(n, ' ');
    std::memcpy(record, t.data(), n);
}

void WfnAggiornaDatiIR_FD(const std::string& libreria, std::string& testo, int32_t flag) {
    auto& s = StatoLibrerieAltriModelli_();
    s.chiamateAggiornaIR.emplace_back(libreria, testo, flag);
    if (!s.riscriviIR) return;
    // Here the caller's own string is rewritten, so its size is taken first and restored after the
    // hook.
    const std::size_t n = testo.size();
    s.riscriviIR(libreria, testo);
    testo.resize(n, ' ');
}

int32_t fnSezioneAttivaW32(const std::string& libreria, std::string& testo, int32_t sezione) {
    auto& s = StatoLibrerieAltriModelli_();
    s.chiamateSezioneAttiva.emplace_back(libreria, testo, sezione);
    // The key joins library and section, as in "LIB|3"; the library name must match exactly,
    // letter case included. A pair not in the map gets the default answer.
    auto it = s.sezioniAttive.find(libreria + "|" + std::to_string(sezione));
    return it == s.sezioniAttive.end() ? s.sezioneAttivaPredefinita : it->second;
}

int32_t WfnIsSEMxSTSX_ORD(int32_t codiceDitta) {
    auto& s = StatoLibrerieAltriModelli_();
    s.chiamateSTSXOrdinario.push_back(codiceDitta);
    auto it = s.stsxNelSemplificato.find(codiceDitta);
    return it == s.stsxNelSemplificato.end() ? 0 : it->second;
}

// The answer is 0 on every path, so a change shows only in the record.
int32_t WfnDeterminaPersonaFisica(char* record, std::size_t lunghezza, int32_t flag) {
    if (!record) return 0;
    auto& s = StatoLibrerieAltriModelli_();
    std::string t(record, lunghezza);
    s.chiamatePersonaFisica.emplace_back(t, flag);
    if (!s.riscriviFrontespizioIri) return 0;
    const std::size_t n = t.size();
    s.riscriviFrontespizioIri(t);
    t.resize(n, ' ');
    std::memcpy(record, t.data(), n);
    return 0;
}

// Follows the same copy, note, rewrite and restore order as WsbInitFD_IVA; `record` must hold
// `lunghezza` bytes.
void WsbCalcoliRiepilogo(char* record, std::size_t lunghezza) {
    if (!record) return;
    auto& s = StatoLibrerieAltriModelli_();
    std::string t(record, lunghezza);
    s.chiamateRiepilogo.push_back(t);
    if (!s.riscriviRiepilogo) return;
    const std::size_t n = t.size();
    s.riscriviRiepilogo(t);
    t.resize(n, ' ');
    std::memcpy(record, t.data(), n);
}
