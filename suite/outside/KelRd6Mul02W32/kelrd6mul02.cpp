#include "outside/KelRd6Mul02W32/kelrd6mul02.h"

#include "services/servizisuite.h"

namespace kelrd6mul02 {

using outside::NessunCaso;

outside::Libreria& Registro() {
    static outside::Libreria l("KelRd6Mul02W32");
    return l;
}

void WsbSettaAmbienteRd6Mul02() {
    Registro().Imposta(outside::QuadroAttivo());
    Registro().Esegui(__func__, NessunCaso, 0, {});
}

void sbChiamateW32(char* buffer, int32_t lunghezza, int32_t codiceAzienda, int32_t stato) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}}, {codiceAzienda, stato});
}

int32_t fnAbilitaDisabilitaCampoW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso) {
    return Registro().Esegui(__func__, caso, 0, {{buffer, lunghezza}}, {campo, caso});
}

int32_t fnDopoCaseW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso) {
    return Registro().Esegui(__func__, caso, 0, {{buffer, lunghezza}}, {campo, caso});
}

int32_t fnControlliPrimaF10W32(char* buffer, int32_t lunghezza, int32_t modo, int32_t sezione) {
    return Registro().Esegui(__func__, sezione, 0, {{buffer, lunghezza}}, {modo, sezione});
}

void WsbAggiornaFlag760Mul02(char* buffer, int32_t lunghezza, char* vecchio, int32_t lunghezzaVecchio,
                             const char* quadro, int32_t aggiornaStati) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}, {vecchio, lunghezzaVecchio}}, {aggiornaStati},
                      {outside::Testo(quadro)});
}

int32_t fnLocalCercaLastW32(char* buffer, int32_t lunghezza) {
    int32_t numero = Registro().UltimoNumero() + 1;
    if (Registro().Archivio() >= 0 && buffer && lunghezza > 0) {
        const long n = cerca_last(buffer, Registro().Archivio());
        if (n > 0) numero = static_cast<int32_t>(n);
    }
    const int32_t r = Registro().Esegui(__func__, NessunCaso, numero, {{buffer, lunghezza}});
    Registro().UltimoNumero() = r;
    return r;
}

void sbInizializzaBufferW32(char* elemento, int32_t lunghezzaElemento, char* record, int32_t lunghezzaRecord, int32_t stato) {
    Registro().Esegui(__func__, NessunCaso, 0, {{elemento, lunghezzaElemento}, {record, lunghezzaRecord}}, {stato});
}

void sbLeggiProspettiTN2W32(char* s4, int32_t l4, char* s7, int32_t l7, char* c, int32_t lc, char* e, int32_t le) {
    Registro().Esegui(__func__, NessunCaso, 0, {{s4, l4}, {s7, l7}, {c, lc}, {e, le}});
}

void sbLeggiProspettiPN2W32(char* s4, int32_t l4, char* s7, int32_t l7, char* c, int32_t lc, char* e, int32_t le) {
    Registro().Esegui(__func__, NessunCaso, 0, {{s4, l4}, {s7, l7}, {c, lc}, {e, le}});
}

int32_t fnCalcolaProspettiTN2W32(char* s4, int32_t l4, char* s7, int32_t l7, char* c, int32_t lc, char* e, int32_t le) {
    return Registro().Esegui(__func__, NessunCaso, 0, {{s4, l4}, {s7, l7}, {c, lc}, {e, le}});
}

int32_t fnCalcolaProspettiPN2W32(char* s4, int32_t l4, char* s7, int32_t l7, char* c, int32_t lc, char* e, int32_t le) {
    return Registro().Esegui(__func__, NessunCaso, 0, {{s4, l4}, {s7, l7}, {c, lc}, {e, le}});
}

void sbRefreshTN1W32(char* buffer, int32_t lunghezza) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}});
}

void sbAggiornaAnagW32(char* buffer, int32_t lunghezza, int32_t modo) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}}, {modo});
}

void sbRiportiAnnoPrecTN2W32() { Registro().Esegui(__func__, NessunCaso, 0, {}); }

void sbRiportiAnnoPrecPN2W32() { Registro().Esegui(__func__, NessunCaso, 0, {}); }

int32_t fnInfoToolTipW32(char* griglia, int32_t lunghezzaGriglia, char* elemento, int32_t lunghezzaElemento,
                         int32_t campo, char* testo, int32_t lunghezzaTesto) {
    return Registro().Esegui(__func__, NessunCaso, 0,
                             {{griglia, lunghezzaGriglia}, {elemento, lunghezzaElemento}, {testo, lunghezzaTesto}}, {campo});
}

}  // namespace kelrd6mul02
