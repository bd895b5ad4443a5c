#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "import/descrittori.h"
#include "records/records.h"

// What the field, key and XML routines share among themselves (not part of the library's face).
namespace importazione {

// The element-number field of a key part: widths 2 and 4 are integers of 4 and 8 digits (the suite's
// cfload/cfstore forms), any other width decimal digits right-aligned and padded with "0".
inline constexpr int LarghezzaIntero = 2;
inline constexpr int LarghezzaLungo = 4;

// Records are written with the layer's mode 1: added, or replacing the stored one.
inline constexpr int ScritturaAggiornata = 1;

// The first archive of a descriptor, as the reports name it: its full path.
std::string PrimoArchivio(const DescrittoreArchivio& d);

// The bytes [from, to) of a record's text of `dimensione` bytes that writing the archive's key
// parts may change (each part within its width from its position): what is put back when a part
// is refused. The whole text when the further key parts are not all described.
std::pair<size_t, size_t> TrattoChiave(const DescrittoreArchivio& d, size_t dimensione);
// The number of an element-number field of `buffer` as text (the characters as they stand for a
// text field). Errore 9 for a field outside the buffer.
std::string LeggiNumeroChiave(const std::string& buffer, long pos, long larghezza);
// Writes the number given as text into the element-number field. Errore 6 when it does not fit
// (more digits than the field holds, or not a number for an integer field) and Errore 9 for a
// field outside the buffer; `buffer` is then unchanged.
void ScriviNumeroChiave(std::string& buffer, long pos, long larghezza, const std::string& valore);

// The leading number of a file value as exact decimal text ("-1234.56", "0" when there is none):
// leading blanks skipped, a sign, digits, decimals after "." (and after "," with `virgola`),
// reading stops at the first character that cannot continue the number.
std::string TestoNumero(std::string_view valore, bool virgola);
// The date "YYYYMMDD" of day, month and year texts (1-2, 1-2 and 4 digits, a calendar date);
// std::nullopt for anything else.
std::optional<std::string> DataDa(std::string_view giorno, std::string_view mese, std::string_view anno);
// A date written "dd/mm/yyyy" (the system's date format) as "YYYYMMDD"; std::nullopt when it is none.
std::optional<std::string> DataDiSistema(std::string_view testo);

// A record's field by name; Errore 9 when the record has none.
::Field& CampoRecord(Record& record, std::string_view nome);
// Field writes through the record layer; a value the field refuses raises Errore 6 ("Overflow")
// or 13 ("Tipo non corrispondente") naming the field, and leaves it untouched.
void ScriviTesto(::Field& campo, std::string_view testo);
// The text of a file into a text field, cut to the field's width when it is longer: then a line of
// the report (naming `campo`, under `titolo`) says what was stored. Refusals as ScriviTesto.
void ScriviTestoDelFile(::Field& campo, std::string_view testo, const std::string& campo_, const std::string& titolo);
// The same with the report's name made only for a cut text, as the code and the target field:
// "<codice> (<destinazione>)".
void ScriviTestoDelFile(::Field& campo, std::string_view testo, std::string_view codice, std::string_view destinazione,
                        const std::string& titolo);
// A number (TestoNumero's form) by the field's type: integers rounded half to even, amounts exact.
void ScriviNumero(::Field& campo, const std::string& numero);
// The same for a number of a file: one the field cannot hold leaves the field empty (0) and is
// refused (ValoreRifiutato with `valore`, the value as the file holds it), not an error.
void ScriviNumeroDelFile(::Field& campo, const std::string& numero, const std::string& valore);
// A plain amount of a file (as ByteImportoSemplice takes it) into an amount field, its bytes made
// without the text of the number; false, with nothing written, for any other value or field, which
// then goes through ScriviNumeroDelFile. What it stores and tells is what that would.
bool ScriviImportoSemplice(::Field& campo, std::string_view valore);
void ScriviData(::Field& campo, const std::string& aaaammgg);
void ScriviValore(::Field& campo, const Valore& valore);
// Field::SetRawValue (the bytes cut or blank-padded to the field's length), not called when the
// field holds those bytes already: the layer's write would then store nothing and raise nothing.
void ScriviGrezzo(::Field& campo, std::string_view grezzo);
// A field's stored bytes, as RawValue gives them, lent from its record's buffer.
std::string_view Grezzo(const ::Field& f);
// A text field's text as Testo gives it (its stored bytes without the trailing blanks and NULs),
// lent from its record's buffer.
std::string_view TestoGrezzo(const ::Field& f);
// `bersaglio` given the value of `sorgente` as Field::SetValue(sorgente.Value()) gives it, with
// the same field write and events; false when the value is refused (the field untouched). The
// bytes an amount stores in an amount depend only on the source's stored bytes and the two
// masks, and their way through the decimal conversion is the dearest part of a copy: each is
// converted once and its result reused.
bool CopiaValoreCampo(const ::Field& sorgente, ::Field& bersaglio);

// Whether the debug switch KELDEBUG begins with "1".
bool DebugAttivo();

}  // namespace importazione
