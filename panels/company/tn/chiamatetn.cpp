/*
 * Thin wrappers that turn std::string buffers into the pointer and length pairs taken by the
 * computation library. The library writes straight into the storage it is given, so a wrapper
 * either passes the caller's string or first makes a local copy to shield it. A bool picks the TN2
 * or the PN2 entry point where the library has both.
 */
#include "chiamatetn.h"

#include <algorithm>

#include "outside/KelRd6Mul02W32/kelrd6mul02.h"

namespace chiamatetn {

namespace {
// The library takes lengths as signed 32-bit numbers, so a buffer must stay below 2 GB.
int32_t L(const std::string& s) { return static_cast<int32_t>(s.size()); }
}  // namespace

// The result is exactly n characters long: with n = 4, "AB" gives "AB" and two blanks, and "ABCDE"
// gives "ABCD".
std::string Allinea(const std::string& s, std::size_t n) {
    std::string t = s.substr(0, std::min(s.size(), n));
    t.resize(n, ' ');
    return t;
}

// A record of 100 characters comes back as 4096, one of 5000 stays at 5000.
std::string BufferElemento(const std::string& record) {
    return record.size() >= LunghezzaElemento ? record : Allinea(record, LunghezzaElemento);
}

void SettaAmbiente() { kelrd6mul02::WsbSettaAmbienteRd6Mul02(); }

void InizializzaBuffer(std::string& elemento, std::string& record1, int32_t stato) {
    kelrd6mul02::sbInizializzaBufferW32(elemento.data(), L(elemento), record1.data(), L(record1), stato);
}

void LeggiProspetti(bool tn2, std::string& s4, std::string& s7, std::string& c, std::string& e) {
    (tn2 ? kelrd6mul02::sbLeggiProspettiTN2W32 : kelrd6mul02::sbLeggiProspettiPN2W32)(s4.data(), L(s4), s7.data(), L(s7),
                                                                                      c.data(), L(c), e.data(), L(e));
}

int32_t CalcolaProspetti(bool tn2, std::string& s4, std::string& s7, std::string& c, std::string& e) {
    return (tn2 ? kelrd6mul02::fnCalcolaProspettiTN2W32 : kelrd6mul02::fnCalcolaProspettiPN2W32)(
        s4.data(), L(s4), s7.data(), L(s7), c.data(), L(c), e.data(), L(e));
}

int32_t DopoCase(std::string& elemento, int16_t inizio, int16_t caso) {
    return kelrd6mul02::fnDopoCaseW32(elemento.data(), L(elemento), inizio, caso);
}

// The parameter is not const because the library needs a writable pointer; the string keeps its
// length.
bool Abilitato(std::string& testo, int16_t inizio, int32_t caso) {
    return kelrd6mul02::fnAbilitaDisabilitaCampoW32(testo.data(), L(testo), inizio, caso) == 0;
}

void RefreshTN1(const std::string& record1) {
    std::string copia = record1;
    kelrd6mul02::sbRefreshTN1W32(copia.data(), L(copia));
}

void Controlli(const std::string& record, int32_t scheda) {
    std::string copia = record;
    kelrd6mul02::fnControlliPrimaF10W32(copia.data(), L(copia), 0, scheda);
}

int32_t CercaLast(const std::string& record) {
    std::string copia = record;
    return kelrd6mul02::fnLocalCercaLastW32(copia.data(), L(copia));
}

void AggiornaAnag(const std::string& record) {
    std::string copia = record;
    kelrd6mul02::sbAggiornaAnagW32(copia.data(), L(copia), 1);
}

void RiportiAnnoPrec(bool tn2) {
    if (tn2) kelrd6mul02::sbRiportiAnnoPrecTN2W32();
    else kelrd6mul02::sbRiportiAnnoPrecPN2W32();
}

// Both strings are brought to 2100 before data() is read, since resizing may move their storage.
// The element goes through a local copy, so the caller's stays as it was.
int32_t InfoToolTip(std::string& griglia, const std::string& elemento, int32_t inizio, std::string& testo) {
    griglia = Allinea(griglia, LunghezzaInfo);
    std::string e = Allinea(elemento, LunghezzaInfo);
    testo = Allinea(testo, LunghezzaInfo);
    return kelrd6mul02::fnInfoToolTipW32(griglia.data(), L(griglia), e.data(), L(e), inizio, testo.data(), L(testo));
}

}  // namespace chiamatetn
