/*
 * Marks the current return closed or open in its general record, and stands in for the libraries
 * of the other models. The 740 path edits the record in memory, saves it through a briefly opened
 * archive handle, then has the return read it again. The other models' functions only log their
 * arguments in a shared list and give a fixed answer, while the simulation check looks a tax code
 * up in a shared map.
 */
#include "ret/dichiarazione_chiusa.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/clock.h"
#include "isam/isam.h"
#include "ret/dichiarazione.h"

namespace suite {
std::map<std::string, std::string>& PeriodiSimulazione() {
    static std::map<std::string, std::string> m;
    return m;
}
std::vector<std::tuple<std::string, std::string, std::string>>& ChiamateAltriModelli() {
    static std::vector<std::tuple<std::string, std::string, std::string>> v;
    return v;
}
}  // namespace suite

namespace {
std::string Testo(const char* s) { return s ? s : ""; }
// Strips trailing blanks only: "ABC  " gives "ABC", and a leading blank stays.
std::string Spoglia(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}
// Null arguments are logged as empty strings; `esito` passes through, so a caller logs and answers
// in one expression.
int Registra(const char* funzione, const char* cf, const char* arg, int esito) {
    suite::ChiamateAltriModelli().emplace_back(funzione, Testo(cf), Testo(arg));
    return esito;
}
}  // namespace

int WfnAggiornaDichiarazioneChiusa740(const char* flag) {
    const std::string f = Testo(flag);
    // A null flag has become "" here, so it is refused too.
    if (f != "X" && f != " ") return 1;
    ::Dichiarazione* d = ::Dichiarazione::Corrente();
    if (!d || !d->DichiaranteAperto()) return 1;
    auto g = d->RecordGenerale();
    if (!g) return 1;
    // The && chains below stop at the first field that refuses its value, leaving earlier ones
    // changed; this copy undoes that.
    const std::string prima = g->buffer();
    bool ok = true;
    if (f == "X") {
        const suite::DataOra t = suite::Adesso();
        char data[16];
        // Year 2024, month 3, day 5 gives "20240305".
        std::snprintf(data, sizeof data, "%04d%02d%02d", t.anno, t.mese, t.giorno);
        ok = g->Field("D4DICHCOMPL").SetValue("X") && g->Field("D4_C_DATA").SetValue(data) &&
             g->Field("D4_C_ORA").SetValue(t.ora) && g->Field("D4_C_MIN").SetValue(t.minuto) &&
             g->Field("D4_C_SEC").SetValue(t.secondo);
    } else {
        ok = g->Field("D4DICHCOMPL").SetValue(" ") && g->Field("D4_C_DATA").SetValue("") &&
             g->Field("D4_C_ORA").SetValue(0) && g->Field("D4_C_MIN").SetValue(0) &&
             g->Field("D4_C_SEC").SetValue(0);
    }
    if (ok) {
        // The general record lives in the 740 anagraphic archive of the current level.
        int h = RED_isamoo("/usr/diz4/anag4", "u", "m");
        ok = h >= 0;
        if (ok) {
            g->fdArchivio(h);
            ok = g->Save(1) == 0;
            // Detached before the close, so the record never keeps a closed handle.
            g->fdArchivio(-1);
            isamcl(h);
        }
    }
    if (!ok) {
        g->setBuffer(prima);
        return 1;
    }
    int esito = 0;
    d->AggiornaDichiarante(esito);
    return 0;
}

int WfnAggiornaDichiarazioneChiusa750(const char* flag) { return Registra("WfnAggiornaDichiarazioneChiusa750", "", flag, 1); }
int WfnAggiornaDichiarazioneChiusa760(const char* flag) { return Registra("WfnAggiornaDichiarazioneChiusa760", "", flag, 1); }
int WfnAggiornaDichiarazioneChiusa730(const char* flag) { return Registra("WfnAggiornaDichiarazioneChiusa730", "", flag, 1); }

int WfnControllaPeriodoSimulazione(const char* codiceFiscale, char* buffer100) {
    const auto& m = suite::PeriodiSimulazione();
    auto it = m.find(Spoglia(Testo(codiceFiscale)));
    // A listed code with an empty list still answers 1, with an empty string.
    if (it == m.end() || !buffer100) return 0;
    // Keeps the last byte for the terminator: a 120-character list is cut to 99.
    const std::size_t n = std::min<std::size_t>(it->second.size(), 99);
    std::memcpy(buffer100, it->second.data(), n);
    buffer100[n] = '\0';
    return 1;
}

int WfnCancellaDich750(const char* cf) { return Registra("WfnCancellaDich750", cf, "", 0); }
int WfnCancellaDich760(const char* cf) { return Registra("WfnCancellaDich760", cf, "", 0); }
int WfnRipresaSimulazione_750(const char* cf, const char* l) { return Registra("WfnRipresaSimulazione_750", cf, l, 1); }
int WfnRipresaSimulazione_760(const char* cf, const char* l) { return Registra("WfnRipresaSimulazione_760", cf, l, 1); }
