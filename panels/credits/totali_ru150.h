#pragma once
// The per-code totals that the rules of rows RU150 and RU151 (beneficial owner, section IV-B) judge
// the declarant's section-I credits by, and the removal of those rows when none of the credits is
// left.
#include <string_view>

class Pds;
class Record;

// Rewrites TotaliRU150 (panels/credits/statoru.h) from the declarant's section-I elements: for each
// of the codes F7, L1, L3, 2L, 3L and G5 the amounts of the last element of that code met in key
// order. `oElemento` gives the declarant (QQTR, QQCOFI); `sVistaSezione1` and `sVistaSezione9` are
// the views of the section-I elements and of the section "9" rows. Unless `bNoModifica`, when the
// eleven credit and residual amounts are all 0 every section "9" row of the declarant is deleted.
void sbTotaliCodiciRU150(Record& oElemento, Pds& oPds, std::string_view sVistaSezione1,
                         std::string_view sVistaSezione9, bool bNoModifica);
