#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The stand-in of the Revenue Agency's ISA engine: a program of our own that the ISA library
// starts as its Java runtime's "java" (lay_data_root links <runtime>/bin/java to it), with the
// command line of the real engine (isa/engine/protocollo_motore.h):
//
//   -Xmx256m -cp <engine folder>/.:<28 archives> <main class> -memorizza <report> <record file>
//   ...                                                       -esito <report> <record file> <results> <XML>
//   ...                                                       -elabora <report> <record file> <results>
//
// It runs in the engine folder (its working folder). Anything else on the command line (another
// option, main class, class path entry or order, mode or number of files) ends it with code 2,
// writing nothing.
//
// What every mode writes: the report, text lines in CP1252 ending in CR LF: a heading, then one
// entry per error: a line "(" + number + ") ERRORE", a line "Record Q1", a line "CF " + the tax
// code of the record file, and the text of the error. -elabora and -esito also write the results
// file: the input's P line with the engine version in columns 1892-1897, then one Q line with
// the input's Q header and the elements IFU00101 (the input's, or 3), IIISAAFF (score), IIISAAVM
// (suggested revenue), IAI00101 (further VAT components: the suggested revenue), IAI00201 and
// IAI00401 (average VAT rate), IAI00301 and IAI00501 (VAT on the further components), every value
// encoded as VALC18. -esito also writes the XML result that the library's "IsaCalc.xsl" shows.
//
// The control file "controllo_motore.txt" of the engine folder (UTF-8, "key = value" lines, "#"
// comments) picks the outcome; every key is optional:
//   esito = pulito | errori | senza_report | senza_risultati     (default pulito)
//   errore = <text>          one line per error of "errori" (default one standard text)
//   attesa_ms = <n>          milliseconds to wait before answering (default 0)
//   punteggio = 8,50         the score (default 8,50)
//   ricavo_suggerito = 0     the suggested revenue (default 0)
//   aliquota_iva = 22        the average VAT rate (default 22)
//   versione = 030105        the engine version (default 030105)
// A record file that is missing gives a report with one error and no results.
//
// Exit codes: 0 done, 1 a file could not be written, 2 command line refused.
namespace motore_isa {

inline constexpr const char* FileControllo = "controllo_motore.txt";

int Esegui(const std::vector<std::string>& argomenti, const std::filesystem::path& cartellaCorrente);

}  // namespace motore_isa
