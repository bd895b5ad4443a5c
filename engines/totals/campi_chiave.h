#pragma once
// The key fields the records of the totals engine's archives share: the record type, the tax
// code, then either a section letter and module numbers (quadri CR, RS, the transparency and the
// instalment records) or, in the RN records, the return's integer and the record code. The
// first 17 bytes (type and tax code) tell one declarant's records from another's.
namespace rn::chiave {

inline constexpr int Tipo = 0;                        // 1 byte: 'A', 'B', 'T', ...
inline constexpr int CodiceFiscale = 1;               // 16 bytes
inline constexpr int LunghezzaDichiarante = 17;       // type and tax code
inline constexpr int Sezione = 17;                    // 1 byte
inline constexpr int Modulo = 18;                     // 2-byte integer
inline constexpr int SecondoNumero = 20;              // 2-byte integer (quadro CR)
inline constexpr int LunghezzaSezioneModuli = 4;      // the two numbers after the section
inline constexpr int InteroRN = 17;                   // 2-byte integer: the return's key integer
inline constexpr int CodiceRecordRN = 19;             // 1 byte: 'N', '1', '2'

}  // namespace rn::chiave
