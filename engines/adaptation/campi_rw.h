#pragma once
// Quadro RW (foreign assets, "/usr/diz4/qw") as the RW step carries it: the records RW1 (subtype
// "1", one a module) and RW2 (subtype "2", module 1), both on one layout of the adaptation
// (campi_generati/rd4adegu_56.h, made from the descriptor at build time); fields no form names
// keep the layout's own names (RW0027 is the field at 27).
#include "campi_generati/rd4adegu_56.h"
