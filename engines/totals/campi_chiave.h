#pragma once
// The key fields the records of the totals engine's archives share: the record type, the tax
// code, then either a section letter and module numbers (quadri CR, RS, the transparency and the
// instalment records) or, in the RN records, the return's integer and the record code (named with
// the RN record, engines/campi/rn.h). The
// first 17 bytes (type and tax code) tell one declarant's records from another's.
#include "engines/sections/campi_quadri.h"

namespace rn::chiave {

// The key every quadro record opens with: type (1 byte: 'A', 'B', 'T', ...), tax code (16 bytes),
// section (1 byte), module (2-byte integer).
using quadri::chiave::CodiceFiscale;
using quadri::chiave::LunghezzaDichiarante;
using quadri::chiave::Modulo;
using quadri::chiave::Sezione;
using quadri::chiave::Tipo;
inline constexpr int SecondoNumero = 20;              // 2-byte integer (quadro CR)
inline constexpr int LunghezzaSezioneModuli = 4;      // the two numbers after the section

}  // namespace rn::chiave
