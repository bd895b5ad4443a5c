#pragma once
// The fields of quadro RN: the stored record "N" of "/usr/diz4/qn" and the RN work buffer laid on it
// (layout 0 of the form environment "rd4qrn01": the two records of a pair and the work fields behind
// them), as the totals computation and the other engines reach them by meaning. Amounts
// are 7 bytes (LunghezzaImporto), flags 1 byte. The fields are made from the descriptor at build
// time (campi_generati/rd4qrn01_0.h), each named by the meaning its NOME line gives; what is
// declared here is what is no field.
//
// A guard flag beside a computed field is ' ' while the engine computes it and 'X' once the
// user typed the value, which the engine then keeps.
#include "campi_generati/rd4qrn01_0.h"
#include "engines/campi/chiave.h"

namespace quadri::rn {

// The values of the flags.
inline constexpr char Automatico = 'N';    // FlagCalcolo
inline constexpr char Manuale = 'S';       // FlagCalcolo
inline constexpr char Barrato = 'X';
inline constexpr char NonBarrato = ' ';

// The detractions above in the order they are summed (and copied in the re-determination).
inline constexpr int DetrazioniFamigliaLavoro[] = {
    DetrazioneConiuge,          DetrazioneFigli,   DetrazioneFamigliaNumerosa, DetrazioneAltriFamiliari,
    DetrazioneLavoroDipendente, DetrazionePensione, DetrazioneAltriRedditi};

}  // namespace quadri::rn
