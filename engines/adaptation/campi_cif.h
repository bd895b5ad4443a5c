#pragma once
// Quadro CIF ("/usr/diz4/rd4col", subtype "1") as the CIF step carries it. The fields are made
// from the adaptation's layout at build time (campi_generati/rd4adegu_46.h), each named as the
// quadro's own descriptor names the field at that byte (rd4quaci.x); the bytes the quadro gives no
// meaning (270, 348, carried as they stand) keep the layout's key.
#include "campi_generati/rd4adegu_46.h"
