#pragma once
// The fields of quadro LM that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.
// Where no field of the descriptor starts at an offset read, the constant is named after what it
// holds and the offset (IMP a 7-byte amount, FLAG a byte, NUM a 2-byte integer, COD a 4-character
// code, COFI a tax code) and is left out of the descriptor test.

// Quadro LM, section "1", module 1 (layout RD4QCM02 of "rd4qcm02").
namespace rn::lm {
// Not descriptor fields (see above).
inline constexpr int LMIMP0111 = 111, LMIMP0118 = 118, LMIMP0125 = 125, LMIMP0132 = 132;
inline constexpr int LMIMP0139 = 139, LMIMP0298 = 298, LMIMP0602 = 602, LMIMP0609 = 609;
inline constexpr int LMIMP0616 = 616, LMIMP0623 = 623, LMIMP0638 = 638, LMIMP0645 = 645;
inline constexpr int LMIMP0652 = 652, LMIMP0659 = 659, LMIMP0688 = 688, LMIMP0710 = 710;
inline constexpr int LMIMP0981 = 981, LMIMP0988 = 988, LMIMP0995 = 995, LMIMP1037 = 1037;
inline constexpr int LMIMP1044 = 1044;
// The descriptor's fields.
inline constexpr int QCMECCPREDICDI = 425, QCMECCPREDICTOT = 432, QCMCREDICINT = 474, QCMABRUZZOPRINC = 523;
inline constexpr int QCMCREIMPPRCASA = 530, QCMCREIMPEST = 537;
}  // namespace rn::lm

// Quadro LM, the rows of section "2" (layout RD4QCM2S of "rd4qcm02").
namespace rn::lm2 {
// Not descriptor fields (see above).
inline constexpr int LMIMP0216 = 216;
}  // namespace rn::lm2
