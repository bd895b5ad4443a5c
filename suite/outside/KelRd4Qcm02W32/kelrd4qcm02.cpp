#include "outside/KelRd4Qcm02W32/kelrd4qcm02.h"

namespace kelrd4qcm02 {

using outside::NessunCaso;

outside::Libreria& Registro() {
    static outside::Libreria l("KelRd4Qcm02W32");
    return l;
}

void WsbSettaAmbienteRd4Qcm02() {
    Registro().Imposta(outside::QuadroAttivo());
    Registro().Esegui(__func__, NessunCaso, 0, {});
}

void sbChiamateW32(char* buffer, int32_t lunghezza, int32_t stato) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}}, {stato});
}

int32_t fnDopoCaseCMW32(char* buffer, int32_t lunghezza, int32_t inizio, int32_t caso) {
    return Registro().Esegui(__func__, caso, 0, {{buffer, lunghezza}}, {inizio, caso});
}

int32_t fnAbilitaDisabilitaCampoCMW32(char* buffer, int32_t lunghezza, int32_t inizio, int32_t caso) {
    return Registro().Esegui(__func__, caso, 0, {{buffer, lunghezza}}, {inizio, caso});
}

int32_t WfnControlliPrimaF10(char* buffer, int32_t lunghezza, int32_t modo, int32_t sezione) {
    return Registro().Esegui(__func__, sezione, 0, {{buffer, lunghezza}}, {modo, sezione});
}

void WsbCalcolaQuadroCM_MUL(char* buffer, int32_t lunghezza) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}});
}

}  // namespace kelrd4qcm02
