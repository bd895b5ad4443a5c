#pragma once
// Lookups that tie a tax-credit code of quadro RU to the F24 form and to its name. They keep no
// state; fnCodiceTributoCredito reads nAnnoRiferimentoRU (statoru.h). None raises an error.
#include <string>
#include <string_view>

// Ordering key of a credit code (upper-cased first): two-digit codes their value; "XX" 100, "VS"
// 101, "TS" 102, "S6" 103; digit + letter ("2L") digit * 100 + letter - 64; letter + digit
// ("L1") (letter - 54) * 10 + digit. The F24-use provider knows a code's rows by this number.
long fnOrdineCodiceCredito(std::string_view sCodiceCredito);

// The F24 tax code or column label of use slot `nIndice` (from 1) of a multi-slot code; the
// empty text when there is none. `nModello` matters for "99" only, `nMeseInizio` for the
// pseudo-code "H3_UTI" only (callers pass 1). Codes are compared as given (case-sensitive).
std::string fnCodiceTributoCredito(std::string_view sCodiceCredito, int nIndice, long nModello,
                                   int nMeseInizio);

// The slot of an F24 tax code within a multi-slot code (for "C4", "H3", "H8": the year - 2019);
// 0 when there is none.
int fnIndiceCodiceTributo(int nCodiceTributo, std::string_view sCodiceCredito, long nModello);

// The description of a credit code; the empty text when there is none ("IV", "XX").
std::string fnDescrizioneCodiceCredito(std::string_view sCodiceCredito);
