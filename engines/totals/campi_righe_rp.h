#pragma once
// The fields of the rows of quadro RP that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// A quadro RP row of kind "Q" (the vehicles) (layout RD4QUARPVEICOLI of "rd4quarp").
namespace rn::rp_veicoli {
inline constexpr int RPVF0058 = 58, RPVI0080 = 80;
}  // namespace rn::rp_veicoli

// A quadro RP row of kinds "N" and "%" (the building works) (layout RD4QUARPEDILIZIA of "rd4quarp").
namespace rn::rp_edilizia {
inline constexpr int RPEI0062 = 62, REDANNOEDIL = 153, REDCMBCODICEDIL = 157, RPEF0161 = 161;
inline constexpr int RPEF2047 = 2047;
}  // namespace rn::rp_edilizia

// A quadro RP row of kind "w" (layout RD4QUARPPROSP of "rd4quarp").
namespace rn::rp_prospetti {
inline constexpr int RPAI0053 = 53, RPAN0067 = 67;
}  // namespace rn::rp_prospetti

// A quadro RP row of kind "k" (the energy saving works) (layout RD4QUARPENERGIA of "rd4quarp").
namespace rn::rp_energia {
inline constexpr int RPKN0022 = 22, RPKN0024 = 24, RPKI0041 = 41, RPKF0261 = 261;
inline constexpr int RPKF2046 = 2046;
}  // namespace rn::rp_energia
