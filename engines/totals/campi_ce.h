#pragma once
// The fields of quadro CE that the RN engine reads: the rows of section "1" (layout 0 of
// "rd4quace", rn::ce), of section "5" (layout 1, rn::ce5) and the record of section "6", module 1
// (layout 2, rn::ce6), made from the descriptor at build time (campi_generati/rd4quace_<n>.h),
// each named by its NOME line or else by the descriptor's key. The key bytes (type, tax code,
// section, numbers) are those of every quadro record.
#include "campi_generati/rd4quace_0.h"
#include "campi_generati/rd4quace_1.h"
#include "campi_generati/rd4quace_2.h"
