#pragma once
// The fields of the records of quadro CR (forms "740_CR1" to "740_CR5", descriptor "rd4quacr",
// layout n for form CRn) that the CR hooks, the RN computation and the adaptation use, made from
// the descriptor at build time (campi_generati/rd4quacr_<n>.h, namespace rn::crn): each named by
// its NOME line, with the model's row and column where the form shows them, or else by the
// descriptor's key. 7-byte amounts unless marked. The RN computation reads the CR1 record as its
// CR record (layout 6 of "rd4qrn01", rn::crediti, where the same amounts lie at the same offsets
// and take the names given here); a test holds the names against both descriptors.
//
// In form CR1 each amount the user may edit has its reference amount (Riferimento...), the value
// a new record starts it from.
#include "campi_generati/rd4quacr_1.h"
#include "campi_generati/rd4quacr_2.h"
#include "campi_generati/rd4quacr_3.h"
#include "campi_generati/rd4quacr_4.h"
#include "campi_generati/rd4quacr_5.h"

// Form CR1 (section 2). CalcoloTotali: 'N' computes the row totals, 'S' leaves them to the user.
namespace rn::cr1 {
// The adaptation's resume clears these amounts in the records of this section: fields of its own
// layout of the CR records (AR0388, AR0395 of "rd4adegu" layout 45), in a gap of this form's.
inline constexpr char SezioneQuadro = '2';
inline constexpr int AzzeratiRipresa[] = {388, 395};
}  // namespace rn::cr1

// Form CR2 (section 3, row CR10). SecondoNumero is 1 in the instalment records; Tipo "1", "2" the
// other credits; Piano "1" five instalments, "2" ten; Importo the whole credit, Rata the yearly
// instalment, Contatore (2 bytes) the instalment's number.
namespace rn::cr2 {
inline constexpr int TerzoNumero = 22;    // 2-byte integer, where the layout lays no field
}  // namespace rn::cr2

// Form CR5 (section 8, row CR31). CodiceCredito is a 2-byte integer.
namespace rn::cr5 {
inline constexpr char SezioneQuadro = '8';
}  // namespace rn::cr5
