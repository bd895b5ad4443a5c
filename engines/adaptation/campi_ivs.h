#pragma once
// The IVS calculation record ("/usr/diz4/qivs", 4096 bytes; the sections library's layout 2 of
// "rd4quaiv") as the IVS step builds the new year's record "A" from last year's. Its fields are
// the IVS quadro's own, made from the layout at build time (campi_generati/rd4quaiv_2.h): each
// byte has the one name the descriptor gives it.
#include "campi_generati/rd4quaiv_2.h"

namespace adeg {
namespace ivs = ::ivs;
}  // namespace adeg
