#pragma once
#include <optional>
#include <string>
#include <string_view>

// The value encodings of the engine record file: the 18 value columns of an element and the
// columns of a field written at a fixed position, and the readings back. Numbers travel as
// decimal texts ("." or "," as decimal point, an optional leading "-") and are worked on digit
// by digit, so that no amount goes through binary floating point; halves round away from zero.
//
// An encoder answers std::nullopt when the value cannot be laid out in its columns (a text over
// 18 characters, an NU4 value over four digits, a formatted number over 18 characters, a text
// that is not a number where a number is needed): the caller writes nothing for it.
namespace isa::codifica {

inline constexpr int Colonne = 18;

// A number as its parts: sign, integer digits (no leading zeros, "0" for none), decimals.
struct Numero {
    bool negativo = false;
    std::string interi = "0";
    std::string decimali;
};
// The number of a text; std::nullopt when it is not one (blanks around it are allowed).
std::optional<Numero> LeggiNumero(std::string_view testo);
// Rounded to n decimals, halves away from zero.
Numero Arrotonda(Numero n, int decimali);
// "-12,5": the unsigned digits, a comma and the decimals that are not trailing zeros.
std::string TestoVirgola(const Numero& n);
// "-12.5", for the record layer's amount fields.
std::string TestoPunto(const Numero& n);
bool Zero(const Numero& n);

// ---- text kind (the record field's text, by the layout's value type) ----
// VALC18 and NUC18: sign column, unsigned digits, a comma (added when missing), "0" to 17.
std::optional<std::string> Valc18(std::string_view valore);
// NU4: 14 blanks and the value in 4 zero-filled digits.
std::optional<std::string> Nu4(std::string_view valore);
// Any value type: the 18 value columns.
std::optional<std::string> ValoreTesto(std::string_view tipo, std::string_view valore);

// ---- numeric kind ----
// The layout's number format: D decimals (0 < D < 99) with I zero-filled integer digits; the
// free form for I = D = 99 (sign column, value, comma, zeros up to W characters); else rounded
// to I zero-filled digits. A negative value carries "-" in front.
std::optional<std::string> FormatoNumero(const Numero& n, int interi, int decimali, int larghezza);
// The 18 value columns: the rightmost L (all 18 for L > 18) "0", the formatted text
// right-aligned at the end.
std::optional<std::string> ValoreNumerico(const Numero& n, int lunghezza, int interi, int decimali, int larghezza);
// A fixed-position number: L columns of "0" with the digits right-aligned, the integer part
// padded to L - d digits and the decimals to d (the record field's decimals).
std::optional<std::string> PosizioneFissa(std::string_view valore, int lunghezza, int decimali);

// ---- readings of 18 value columns ----
// The leading digits (the integer part, reading stops at the comma); 0 for none.
long long CifreIniziali(std::string_view valore);

}  // namespace isa::codifica
