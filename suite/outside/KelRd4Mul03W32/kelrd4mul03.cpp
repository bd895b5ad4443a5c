/*
 * Logs each library call through one shared register and replays a prepared list of pairs to a
 * callback. A test sets the list and an optional follow-up function, the caller registers its
 * callback, and WsbLeggixTrasparenzaW32 then runs through the pairs. List, callback and follow-up
 * share one state that lasts for the process.
 */
#include "outside/KelRd4Mul03W32/kelrd4mul03.h"

#include <cstring>

namespace kelrd4mul03 {

namespace {

struct Stato {
    CallbackAbruzzo callback = nullptr;
    std::vector<std::pair<int32_t, int32_t>> elementi;
    std::function<void(int32_t, int32_t)> dopo;
};

Stato& S() {
    static Stato s;
    return s;
}

}  // namespace

outside::Libreria& Registro() {
    static outside::Libreria l("KelRd4Mul03W32");
    return l;
}

int32_t WRipresaCollaboratori(char* codiceFiscale, int32_t lunghezza) {
    // __func__ supplies the logged name, so renaming the function changes the log entry.
    return Registro().Esegui(__func__, outside::NessunCaso, 0, {{codiceFiscale, lunghezza}});
}

int32_t WfnTipoSocietaTrasp() { return Registro().Esegui(__func__, outside::NessunCaso, 0, {}); }

void WSetIDElaboraAbruzzo(CallbackAbruzzo callback) {
    // The log notes only whether a callback was given, as 1 or 0; a null one turns the replay off.
    Registro().Esegui(__func__, outside::NessunCaso, 0, {}, {callback ? 1 : 0});
    S().callback = callback;
}

void WsbLeggixTrasparenzaW32() {
    Registro().Esegui(__func__, outside::NessunCaso, 0, {});
    if (!S().callback) return;
    // Loops over a copy, so a callback that sets a new list does not disturb the run in progress.
    const auto elementi = S().elementi;
    for (const auto& [ditta, elemento] : elementi) {
        S().callback(ditta, elemento);
        // Runs after the callback for the same pair and before the next pair.
        if (S().dopo) S().dopo(ditta, elemento);
    }
}

void ImpostaElementiAbruzzo(std::vector<std::pair<int32_t, int32_t>> elementi) { S().elementi = std::move(elementi); }

void DopoCallback(std::function<void(int32_t, int32_t)> f) { S().dopo = std::move(f); }


void sbAggiornaBufferProspettoW32(char* importato, char* recordB, int32_t flag) {
    // Lengths come from the terminator, so a non-null text must end in a zero byte; null counts as
    // 0.
    const auto lunghezza = [](char* b) { return b ? static_cast<int32_t>(std::strlen(b)) : 0; };
    Registro().Esegui(__func__, outside::NessunCaso, 0, {{importato, lunghezza(importato)}, {recordB, lunghezza(recordB)}},
                      {flag}, {}, false);
}

void sbAggiornaQuadroRRdaProspW32(char* sezione1) {
    Registro().Esegui(__func__, outside::NessunCaso, 0,
                      {{sezione1, sezione1 ? static_cast<int32_t>(std::strlen(sezione1)) : 0}});
}

}  // namespace kelrd4mul03
