#pragma once
// Quadro AC ("/usr/diz4/qac", subtype "1") as the AC step carries it. The fields are made from the
// adaptation's layout at build time (campi_generati/rd4adegu_41.h); those whose meaning no form
// gives keep the layout's own names (AA0027 is the field at 27).
#include "campi_generati/rd4adegu_41.h"
