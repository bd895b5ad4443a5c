#pragma once
// The fields of archive qs1 that the RN engine reads: the record of section 1, module 1, number 0
// (layout 1 of "rd4qs102", rn::qs1), made from the descriptor at build time
// (campi_generati/rd4qs102_1.h), each named by its NOME line or else by the descriptor's key. The
// key bytes (type, tax code) are those of every quadro record; the three 2-byte integers after
// them (TipoRecordAce, NumeroAce, NumeroSoggetto) complete the record's key.
#include "campi_generati/rd4qs102_1.h"
