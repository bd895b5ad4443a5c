#include "chiamate760.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "outside/KelRd6Man03W32/kelrd6man03.h"
#include "outside/KelRd6Mul02W32/kelrd6mul02.h"
#include "outside/KelRd6Mul03W32/kelrd6mul03.h"

namespace chiamate760 {

namespace {

const Significato kTabella[] = {
    {Chiamante::RJ2, Libreria::Man03, Rifiuto::SuUno, Apertura::SuZero},
    {Chiamante::RJ1, Libreria::Mul02, Rifiuto::SuNonZero, Apertura::SuZero},
    {Chiamante::RV1, Libreria::Mul03, Rifiuto::SuUno, Apertura::SuZero},
    {Chiamante::RVOperazioni, Libreria::Mul03, Rifiuto::SuMenoUno, Apertura::SuZero},
    {Chiamante::RH, Libreria::Man03, Rifiuto::SuUno, Apertura::SuZero},
    {Chiamante::RHSotto, Libreria::Mul03, Rifiuto::SuMenoUno, Apertura::SuZero},
    {Chiamante::RT, Libreria::Man02, Rifiuto::SuUno, Apertura::SuZero},
    {Chiamante::RTProspetti, Libreria::Man02, Rifiuto::SuNonZero, Apertura::SalvoUno},
    {Chiamante::RTElementi, Libreria::Mul03, Rifiuto::SuUno, Apertura::SuZero},
    {Chiamante::RTProspettoIII, Libreria::Mul03, Rifiuto::SuNonZero, Apertura::SalvoUno},
    {Chiamante::TN2, Libreria::Mul02, Rifiuto::Mai, Apertura::SuZero},
    {Chiamante::PN2, Libreria::Mul02, Rifiuto::SuUno, Apertura::SuZero},
};

int32_t Lunghezza(const std::string& s) { return static_cast<int32_t>(s.size()); }

// Takes the library's text back into the caller's buffer (its first buffer-length characters).
void Riprendi(std::string& buffer, const std::string& testo) {
    std::memcpy(buffer.data(), testo.data(), std::min(buffer.size(), testo.size()));
}

}  // namespace

const Significato& SignificatoDi(Chiamante c) {
    for (const auto& s : kTabella)
        if (s.chiamante == c) return s;
    throw std::logic_error("chiamante senza significato");
}

bool DopoCampoRifiutato(Chiamante c, int32_t r) {
    switch (SignificatoDi(c).rifiuto) {
        case Rifiuto::SuUno: return r == 1;
        case Rifiuto::SuNonZero: return r != 0;
        case Rifiuto::SuMenoUno: return r == -1;
        case Rifiuto::Mai: return false;
    }
    return false;
}

bool CampoAbilitato(Chiamante c, int32_t r) {
    return SignificatoDi(c).apertura == Apertura::SuZero ? r == 0 : r != 1;
}

std::string TestoDopoCampo(const std::string& buffer) {
    std::string t = buffer;
    if (t.size() < LunghezzaDopoCampo) t.resize(LunghezzaDopoCampo, ' ');
    return t;
}

// ---- KelRd6Man03W32 ----
namespace man03 {

void SettaAmbiente() { kelrd6man03::WsbSettaAmbienteRd6Man03(); }

void Apertura(std::string& b, int32_t stato) { kelrd6man03::sbChiamateW32(b.data(), Lunghezza(b), stato); }

bool Abilitato(Chiamante c, std::string& b, int32_t campo, int32_t caso, int32_t stato) {
    return CampoAbilitato(c, kelrd6man03::fnAbilitaDisabilitaCampoW32(b.data(), Lunghezza(b), campo, caso, stato));
}

bool DopoCampo(Chiamante c, std::string& b, int32_t campo, int32_t caso) {
    std::string t = TestoDopoCampo(b);
    const int32_t r = kelrd6man03::fnDopoCaseW32(t.data(), Lunghezza(t), campo, caso);
    Riprendi(b, t);
    return DopoCampoRifiutato(c, r);
}

void DopoCampoSulRecord(std::string& b, int32_t campo, int32_t caso) {
    kelrd6man03::fnDopoCaseW32(b.data(), Lunghezza(b), campo, caso);
}

void Controlli(const std::string& b, int32_t sezione) {
    std::string copia = b;
    kelrd6man03::fnControlliPrimaF10W32(copia.data(), Lunghezza(copia), -1, sezione);
}

void AggiornaFlag(const std::string& b, std::string& vecchio, const std::string& quadro) {
    std::string nuovo = b;
    kelrd6man03::WsbAggiornaFlag760Man03(nuovo.data(), Lunghezza(nuovo), vecchio.data(), Lunghezza(vecchio),
                                         quadro.c_str(), 1);
}

void TotaleDaRighe(std::string& b, const std::string& riga) {
    std::string r = riga;
    kelrd6man03::sbCalcolaTotaleDaRJ1W32(b.data(), Lunghezza(b), r.data(), Lunghezza(r));
}

}  // namespace man03

// ---- KelRd6Mul02W32 ----
namespace mul02 {

void SettaAmbiente() { kelrd6mul02::WsbSettaAmbienteRd6Mul02(); }

void Apertura(std::string& b, int32_t codiceAzienda, int32_t stato) {
    kelrd6mul02::sbChiamateW32(b.data(), Lunghezza(b), codiceAzienda, stato);
}

bool Abilitato(Chiamante c, std::string& b, int32_t campo, int32_t caso) {
    return CampoAbilitato(c, kelrd6mul02::fnAbilitaDisabilitaCampoW32(b.data(), Lunghezza(b), campo, caso));
}

bool DopoCampo(Chiamante c, std::string& b, int32_t campo, int32_t caso) {
    std::string t = TestoDopoCampo(b);
    const int32_t r = kelrd6mul02::fnDopoCaseW32(t.data(), Lunghezza(t), campo, caso);
    Riprendi(b, t);
    return DopoCampoRifiutato(c, r);
}

void Controlli(const std::string& b, int32_t sezione) {
    std::string copia = b;
    kelrd6mul02::fnControlliPrimaF10W32(copia.data(), Lunghezza(copia), 0, sezione);
}

void AggiornaFlag(const std::string& b, std::string& vecchio, const std::string& quadro) {
    std::string nuovo = b;
    kelrd6mul02::WsbAggiornaFlag760Mul02(nuovo.data(), Lunghezza(nuovo), vecchio.data(), Lunghezza(vecchio),
                                         quadro.c_str(), 1);
}

int32_t NumeroNuovo(const std::string& b) {
    std::string copia = b;
    return kelrd6mul02::fnLocalCercaLastW32(copia.data(), Lunghezza(copia));
}

void ArchivioNumerazione(int handle) { kelrd6mul02::Registro().ImpostaArchivio(handle); }

}  // namespace mul02

// ---- KelRd6Mul03W32 ----
namespace mul03 {

void SettaAmbiente() { kelrd6mul03::WsbSettaAmbienteRd6Mul03(); }

void AperturaRV(std::string& b, int32_t stato) { kelrd6mul03::sbChiamateRVW32(b.data(), Lunghezza(b), stato, 1); }

bool AbilitatoRV(std::string& b, int32_t campo, int32_t caso) {
    return CampoAbilitato(Chiamante::RV1, kelrd6mul03::fnAbilitaDisabilitaCampiRVW32(b.data(), Lunghezza(b), campo, caso, 1));
}

bool DopoCampoRV(std::string& b, int32_t campo, int32_t caso) {
    std::string t = TestoDopoCampo(b);
    const int32_t r = kelrd6mul03::fnDopoCaseRVW32(t.data(), Lunghezza(t), campo, caso, 1);
    Riprendi(b, t);
    return DopoCampoRifiutato(Chiamante::RV1, r);
}

void Apertura(std::string& b, int32_t stato) { kelrd6mul03::sbChiamateW32(b.data(), Lunghezza(b), stato); }

bool Abilitato(Chiamante c, std::string& b, int32_t campo, int32_t caso) {
    return CampoAbilitato(c, kelrd6mul03::fnAbilitaDisabilitaCampiW32(b.data(), Lunghezza(b), campo, caso));
}

bool DopoCampo(Chiamante c, std::string& b, int32_t campo, int32_t caso) {
    std::string t = TestoDopoCampo(b);
    const int32_t r = kelrd6mul03::fnDopoCaseW32(t.data(), Lunghezza(t), campo, caso);
    Riprendi(b, t);
    return DopoCampoRifiutato(c, r);
}

void Controlli(const std::string& b, int32_t modo) {
    std::string copia = b;
    kelrd6mul03::fnControlli_Prima_F10W32(copia.data(), Lunghezza(copia), modo);
}

bool Registra(std::string& b, int32_t stato) { return kelrd6mul03::fnRegistrazioneW32(b.data(), Lunghezza(b), stato) != -1; }

void DopoRegistra(std::string& b) { kelrd6mul03::sbFunzioniDopoRegistra(b.data(), Lunghezza(b)); }

void AggiornaFlag(const std::string& b, std::string& vecchio, const std::string& quadro) {
    std::string nuovo = b;
    kelrd6mul03::WsbAggiornaFlag760Mul03(nuovo.data(), Lunghezza(nuovo), vecchio.data(), Lunghezza(vecchio),
                                         quadro.c_str(), 1);
}

void ArchivioRegistrazione(int handle) { kelrd6mul03::Registro().ImpostaArchivio(handle); }

}  // namespace mul03

}  // namespace chiamate760
