#pragma once
// Pieces the sheet's source files share.
#include <memory>
#include <string>
#include <string_view>

#include "isa/sheet/schedaisa.h"
#include "isa/testo.h"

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

using isa::Maiuscolo;
using isa::Pulito;
// The one-field record of the chunks of "E" and "C" (the text field "pippo" over the data area of
// an archive record), bound to the archive's handle.
std::unique_ptr<Record> RecordPezzo(int handle);
// Puts a record type into characters 1-2 of the record's buffer ("E3", "N1", "EC").
void ImpostaTipo(Record& r, const std::string& tipo);
// The text of a number as the record layer's integer fields take it.
std::string Intero(long v);
// The number before the first "." of a version text ("3.0" gives 3); 0 when there is none.
int VersionePrincipale(std::string_view versione);
// Writes one engine line as a record of the telematic archive open on `fdtelem` (tax code, kind,
// module, number, the next progressive of the tax code, the declarant's progressive, the line),
// through the 2048-character buffer `b` that the caller keeps across its records.
void ScriviRecordTelematico(std::string& b, const std::string& riga, long fdtelem, long lProgressivoDich);

}  // namespace scheda
