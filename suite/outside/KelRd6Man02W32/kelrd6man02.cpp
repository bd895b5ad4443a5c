#include "outside/KelRd6Man02W32/kelrd6man02.h"

namespace kelrd6man02 {

using outside::NessunCaso;

outside::Libreria& Registro() {
    static outside::Libreria l("KelRd6Man02W32");
    return l;
}

void WsbSettaAmbienteRd6Man02() {
    Registro().Imposta(outside::QuadroAttivo());
    Registro().Esegui(__func__, NessunCaso, 0, {});
}

void InizializzaValoriRTW32(char* buffer, int32_t lunghezza) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}});
}

void sbChiamateW32(char* buffer, int32_t lunghezza, int32_t stato) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}}, {stato});
}

int32_t fnAbilitaDisabilitaCampoW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso) {
    return Registro().Esegui(__func__, caso, 0, {{buffer, lunghezza}}, {campo, caso});
}

int32_t fnDopoCaseW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso) {
    return Registro().Esegui(__func__, caso, 0, {{buffer, lunghezza}}, {campo, caso});
}

int32_t fnInfoToolTipW32(char* testo, int32_t lunghezzaTesto, char* buffer, int32_t lunghezza, int32_t campo, int32_t caso) {
    return Registro().Esegui(__func__, caso, 0, {{testo, lunghezzaTesto}, {buffer, lunghezza}}, {campo, caso});
}

int32_t ControlliPrimaF10W32(char* buffer, int32_t lunghezza, int32_t modo, int32_t sezione) {
    return Registro().Esegui(__func__, sezione, 0, {{buffer, lunghezza}}, {modo, sezione});
}

void WsbAggiornaFlag760Man02(char* buffer, int32_t lunghezza, char* vecchio, int32_t lunghezzaVecchio,
                             const char* quadro, int32_t aggiornaStati) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}, {vecchio, lunghezzaVecchio}}, {aggiornaStati},
                      {outside::Testo(quadro)});
}

void WsbCalcoliQuadroRT(char* buffer, int32_t lunghezza) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}});
}

int32_t WfnMessF10_RT_ProspI(char* buffer, int32_t lunghezza, int32_t modo) {
    return Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}}, {modo});
}

int32_t WfnMessF10_RT_ProspIIA(char* buffer, int32_t lunghezza, int32_t modo) {
    return Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}}, {modo});
}

int32_t WfnMessF10_RT_ProspIV(char* buffer, int32_t lunghezza, int32_t modo) {
    return Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}}, {modo});
}

int32_t WfnMessF10_RT_ProspIntermediari(char* buffer, int32_t lunghezza, int32_t modo) {
    return Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}}, {modo});
}

}  // namespace kelrd6man02
