#pragma once
// Pieces the sheet's source files share.
#include <string>
#include <string_view>

#include "isa/sheet/schedaisa.h"

// Sets the sheet's loading flag for the life of the object and puts back what it found, on every
// way out: a load, a read, a save or a deletion that ends with an error leaves the record handlers
// working again, and a load started inside a read does not wake them in the middle of the read.
class GuardiaCaricamento {
public:
    explicit GuardiaCaricamento(cSchedaISA& s) : s_(s), prima_(s.m_bCaricamento) { s_.m_bCaricamento = true; }
    ~GuardiaCaricamento() { s_.m_bCaricamento = prima_; }
    GuardiaCaricamento(const GuardiaCaricamento&) = delete;
    GuardiaCaricamento& operator=(const GuardiaCaricamento&) = delete;

private:
    cSchedaISA& s_;
    bool prima_;
};

namespace scheda {

// Positions and widths of the key area (the first 50 characters of every archive record).
inline constexpr size_t LunghezzaChiave = 50;
inline constexpr size_t LunghezzaRecordArchivio = 2048;
inline constexpr size_t LunghezzaDatiPezzo = LunghezzaRecordArchivio - LunghezzaChiave;  // 1998
inline constexpr int PezziMassimi = 9;  // the record type holds one digit: "E1" to "E9"
inline constexpr size_t PosProcedura = 26;       // character 27
inline constexpr size_t PosCodiceAnno = 2;       // characters 3-20: tax code and year
inline constexpr size_t LunghezzaCodiceAnno = 18;
inline constexpr size_t PosNumeroElemento = 20;  // characters 21-22
inline constexpr int NumeroSonda = 32000;         // above every element number in use

std::string Pulito(std::string_view s);
std::string Maiuscolo(std::string_view s);
// The text of a number as the record layer's integer fields take it.
std::string Intero(long v);
// The number before the first "." of a version text ("3.0" gives 3); 0 when there is none.
int VersionePrincipale(std::string_view versione);

}  // namespace scheda
