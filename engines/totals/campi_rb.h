#pragma once
// The fields of quadro RB that the RN engine reads: its record of kind "X" (form archive 10), the
// totals of row RB10 (layout 1 of "rd4quarb", rn::rb), made from the descriptor at build time
// (campi_generati/rd4quarb_1.h), each named by its NOME line or else by the descriptor's key. The
// key bytes (type, tax code, section, numbers) are those of every quadro record.
#include "campi_generati/rd4quarb_1.h"
