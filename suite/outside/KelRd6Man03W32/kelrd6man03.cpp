#include "outside/KelRd6Man03W32/kelrd6man03.h"

namespace kelrd6man03 {

using outside::NessunCaso;

outside::Libreria& Registro() {
    static outside::Libreria l("KelRd6Man03W32");
    return l;
}

void WsbSettaAmbienteRd6Man03() {
    Registro().Imposta(outside::QuadroAttivo());
    Registro().Esegui(__func__, NessunCaso, 0, {});
}

void sbChiamateW32(char* buffer, int32_t lunghezza, int32_t stato) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}}, {stato});
}

int32_t fnAbilitaDisabilitaCampoW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso, int32_t stato) {
    return Registro().Esegui(__func__, caso, 0, {{buffer, lunghezza}}, {campo, caso, stato});
}

int32_t fnDopoCaseW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso) {
    return Registro().Esegui(__func__, caso, 0, {{buffer, lunghezza}}, {campo, caso});
}

int32_t fnControlliPrimaF10W32(char* buffer, int32_t lunghezza, int32_t modo, int32_t sezione) {
    return Registro().Esegui(__func__, sezione, 0, {{buffer, lunghezza}}, {modo, sezione});
}

void WsbAggiornaFlag760Man03(char* buffer, int32_t lunghezza, char* vecchio, int32_t lunghezzaVecchio,
                             const char* quadro, int32_t aggiornaStati) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}, {vecchio, lunghezzaVecchio}}, {aggiornaStati},
                      {outside::Testo(quadro)});
}

void sbCalcolaTotaleDaRJ1W32(char* bufferRJ, int32_t lunghezzaRJ, char* riga, int32_t lunghezzaRiga) {
    Registro().Esegui(__func__, NessunCaso, 0, {{bufferRJ, lunghezzaRJ}, {riga, lunghezzaRiga}});
}

}  // namespace kelrd6man03
