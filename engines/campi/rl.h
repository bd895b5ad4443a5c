#pragma once
// Quadro RL: the records of "/usr/diz4/qi1" (256 bytes: kinds "A" to "I", tax code, two 2-byte
// numbers at 17 and 19) and the section records of "/usr/diz4/ql" (sections "1" to "3" at 17,
// number at 18), descriptor "rd4quarl".
// The fields are made from the descriptor at build time, each named by the meaning its NOME line
// gives or else by the descriptor's key: campi_generati/rd4quarl_0.h (quadri::rl, a record of
// "qi1" of any kind), _1.h (quadri::rl_b, a row of kind "B", capital income), _2.h, _3.h and _4.h
// (quadri::rl1, rl2 and rl3, the records of sections "1", "2" and "3" of "ql"). The bytes the
// adaptation sets in every section record (20, 478-490) lie on the same offsets in the three
// sections. Last year's records the adaptation carries (descriptor "rd4adeg2" layouts 52 to 55)
// lay their fields on the same offsets too.
#include "campi_generati/rd4quarl_0.h"
#include "campi_generati/rd4quarl_1.h"
#include "campi_generati/rd4quarl_2.h"
#include "campi_generati/rd4quarl_3.h"
#include "campi_generati/rd4quarl_4.h"
