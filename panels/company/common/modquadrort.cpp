/*
 * Wraps the RT library calls so that callers can pass ordinary strings. Each wrapper taking a
 * record builds a Copia, hands the library its pointer and length, and where the caller's string
 * is a non-const reference writes the result back through Riporta. Wrappers that take the text by
 * const reference or by value skip that last step, so the library's edits vanish with the copy. No
 * state is kept here between calls.
 */
#include "modquadrort.h"

#include <algorithm>
#include <cstring>

#include "outside/KelRd6Man02W32/kelrd6man02.h"
#include "outside/KelRd6Mul02W32/kelrd6mul02.h"
#include "outside/KelRd6Mul03W32/kelrd6mul03.h"

namespace ModQuadroRT {

namespace {

// The library's copy of a caller's text: NUL-terminated, of the caller's length (rule 3).
class Copia {
public:
    explicit Copia(const std::string& s) : n_(s.size()), dati_(s) { dati_.push_back('\0'); }
    // Forces the text to exactly n characters before the NUL: a shorter one is padded with spaces,
    // a longer one cut. With n = 2048, a text of 100 characters gains 1948 spaces and one of 4096
    // keeps its first half.
    Copia(const std::string& s, std::size_t n) : n_(n), dati_(s) {
        dati_.resize(n, ' ');
        dati_.push_back('\0');
    }
    char* p() { return dati_.data(); }
    // The length given to the library leaves out the closing NUL, although dati_ holds n_ + 1
    // characters.
    int32_t n() const { return static_cast<int32_t>(n_); }
    // Back into the caller's variable, at the variable's own length.
    void Riporta(std::string& s) const {
        // The smaller of the two lengths bounds the copy, so the caller's string keeps its size
        // and the NUL never reaches it.
        const std::size_t k = std::min(s.size(), n_);
        std::memcpy(s.data(), dati_.data(), k);
    }

private:
    std::size_t n_;
    std::string dati_;
};

}  // namespace

void sbChiamateRT(std::string& buffer, int32_t stato) {
    Copia c(buffer);
    kelrd6man02::sbChiamateW32(c.p(), c.n(), stato);
    c.Riporta(buffer);
}

int32_t fnAbilitaDisabilitaCampoRT(std::string& buffer, int32_t campo, int32_t caso) {
    Copia c(buffer);
    const int32_t r = kelrd6man02::fnAbilitaDisabilitaCampoW32(c.p(), c.n(), campo, caso);
    c.Riporta(buffer);
    return r;
}

void sbSettaAmbienteRT() { kelrd6man02::WsbSettaAmbienteRd6Man02(); }

int32_t fnDopoCaseRT(std::string& buffer, int32_t campo, int32_t caso) {
    Copia c(buffer);
    const int32_t r = kelrd6man02::fnDopoCaseW32(c.p(), c.n(), campo, caso);
    c.Riporta(buffer);
    return r;
}

int32_t fnInfoToolTipRT(std::string& testo, std::string& buffer, int32_t campo, int32_t caso) {
    // Two separate copies, each with its own length: the size of testo on entry limits how much
    // tooltip text can come back, so the caller must size it before the call.
    Copia t(testo), c(buffer);
    const int32_t r = kelrd6man02::fnInfoToolTipW32(t.p(), t.n(), c.p(), c.n(), campo, caso);
    t.Riporta(testo);
    c.Riporta(buffer);
    return r;
}

int32_t fnControlliPrimaF10RT(std::string& buffer, int32_t modo, int32_t sezione) {
    Copia c(buffer);
    const int32_t r = kelrd6man02::ControlliPrimaF10W32(c.p(), c.n(), modo, sezione);
    c.Riporta(buffer);
    return r;
}

void sbAggiornaFlagRT(std::string Buffer, std::string pbVario, std::string IDQuadro, int32_t nAggStatoQuadri) {
    // Both texts are copied because the library takes writable pointers; IDQuadro goes as a plain
    // NUL-terminated string with no length.
    Copia b(Buffer), v(pbVario);
    kelrd6man02::WsbAggiornaFlag760Man02(b.p(), b.n(), v.p(), v.n(), IDQuadro.c_str(), nAggStatoQuadri);
}

int32_t fnDopoCaseMulRT(std::string& buffer, int32_t campo, int32_t caso) {
    Copia c(buffer);
    const int32_t r = kelrd6mul03::fnDopoCaseW32(c.p(), c.n(), campo, caso);
    c.Riporta(buffer);
    return r;
}

void InizializzaValoriRT(const std::string& buffer) {
    // The library gets a writable copy, and whatever it changes there is dropped on return.
    Copia c(buffer);
    kelrd6man02::InizializzaValoriRTW32(c.p(), c.n());
}

void CalcoliQuadroRT(std::string& buffer) {
    Copia c(buffer);
    kelrd6man02::WsbCalcoliQuadroRT(c.p(), c.n());
    c.Riporta(buffer);
}

int32_t fnMessF10Prospetto(Prospetto p, const std::string& buffer) {
    Copia c(buffer);
    switch (p) {
        case Prospetto::I: return kelrd6man02::WfnMessF10_RT_ProspI(c.p(), c.n(), 0);
        case Prospetto::IIA: return kelrd6man02::WfnMessF10_RT_ProspIIA(c.p(), c.n(), 0);
        case Prospetto::IV: return kelrd6man02::WfnMessF10_RT_ProspIV(c.p(), c.n(), 0);
        case Prospetto::Intermediari: return kelrd6man02::WfnMessF10_RT_ProspIntermediari(c.p(), c.n(), 0);
    }
    // Reached only by a value outside the four enumerators, since each case returns by itself.
    return 0;
}

namespace elementi {

void SettaAmbiente() { kelrd6mul03::WsbSettaAmbienteRd6Mul03(); }

void Chiamate(std::string& buffer, int32_t stato) {
    Copia c(buffer);
    kelrd6mul03::sbChiamateW32(c.p(), c.n(), stato);
    c.Riporta(buffer);
}

int32_t AbilitaDisabilita(std::string& buffer, int32_t campo, int32_t caso) {
    Copia c(buffer);
    const int32_t r = kelrd6mul03::fnAbilitaDisabilitaCampiW32(c.p(), c.n(), campo, caso);
    c.Riporta(buffer);
    return r;
}

int32_t DopoCase(std::string& buffer, int32_t campo, int32_t caso) {
    Copia c(buffer);
    const int32_t r = kelrd6mul03::fnDopoCaseW32(c.p(), c.n(), campo, caso);
    c.Riporta(buffer);
    return r;
}

void Controlli(const std::string& buffer) {
    Copia c(buffer);
    kelrd6mul03::fnControlli_Prima_F10W32(c.p(), c.n(), ModoControlliElemento);
}

void AggiornaFlag(std::string Buffer, std::string pbVario, std::string IDQuadro, int32_t nAggStatoQuadri) {
    Copia b(Buffer), v(pbVario);
    kelrd6mul03::WsbAggiornaFlag760Mul03(b.p(), b.n(), v.p(), v.n(), IDQuadro.c_str(), nAggStatoQuadri);
}

int32_t MessF10ProspettoIII(const std::string& principale, const std::string& elemento) {
    // The main record goes at its own length, the element at exactly 2048: an element padded to
    // 4096 is cut back to its first 2048 characters.
    Copia p(principale), e(elemento, LunghezzaElemento);
    return kelrd6mul03::WfnMessF10_RT_ProspIII(p.p(), p.n(), e.p(), e.n(), 0);
}

int32_t CercaLast(const std::string& buffer) {
    Copia c(buffer, LunghezzaElemento);
    return kelrd6mul02::fnLocalCercaLastW32(c.p(), c.n());
}

}  // namespace elementi

}  // namespace ModQuadroRT
