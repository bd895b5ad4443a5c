#include "outside/KelRd4Mul03W32/kelrd4mul03.h"

#include <cstring>

namespace kelrd4mul03 {

outside::Libreria& Registro() {
    static outside::Libreria l("KelRd4Mul03W32");
    return l;
}

int32_t WRipresaCollaboratori(char* codiceFiscale, int32_t lunghezza) {
    return Registro().Esegui(__func__, outside::NessunCaso, 0, {{codiceFiscale, lunghezza}});
}

void sbAggiornaBufferProspettoW32(char* importato, char* recordB, int32_t flag) {
    const auto lunghezza = [](char* b) { return b ? static_cast<int32_t>(std::strlen(b)) : 0; };
    Registro().Esegui(__func__, outside::NessunCaso, 0, {{importato, lunghezza(importato)}, {recordB, lunghezza(recordB)}},
                      {flag}, {}, false);
}

void sbAggiornaQuadroRRdaProspW32(char* sezione1) {
    Registro().Esegui(__func__, outside::NessunCaso, 0,
                      {{sezione1, sezione1 ? static_cast<int32_t>(std::strlen(sezione1)) : 0}});
}

}  // namespace kelrd4mul03
