#pragma once
// Fields of last year's RN records that the expenses engine carries into quadro RP: those of the
// individual return (records "N" and "1" of "/usr/red422/qn", layouts 0 and 1 of "rd4annoprec")
// and those of the 730 (records "R" and "N" of "/usr/red322/qn", with the declarant's and the
// spouse's column, layouts 0 and 1 of "rd3annoprec"), and the spouse's tax code in the 730's
// anagraphic record. The fields are made from those descriptors at build time, a namespace per
// record (campi_generati/rd4annoprec_<layout>.h, rd3annoprec_<layout>.h); amounts are 7 bytes.
#include "campi_generati/rd3annoprec_0.h"
#include "campi_generati/rd3annoprec_1.h"
#include "campi_generati/rd3annoprec_2.h"
#include "campi_generati/rd4annoprec_0.h"
#include "campi_generati/rd4annoprec_1.h"

namespace campi_rn_precedente {

// The key's record letter, at the same byte in every RN record of both returns.
using redditi_n::LetteraRecord;
static_assert(redditi_1::LetteraRecord == LetteraRecord && modello730_r::LetteraRecord == LetteraRecord &&
              modello730_n::LetteraRecord == LetteraRecord);

}  // namespace campi_rn_precedente
