#pragma once
// The fields of the sections of quadro CR that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro CR, the rows of section "3" (layout RD4QUACR2 of "rd4quacr").
namespace rn::cr2 {
inline constexpr int CR2TIPO = 27, CR2RATA = 53, QCR2RESPRECDIC = 62;
}  // namespace rn::cr2

// Quadro CR, the rows of section "4" (layout RD4QUACR3 of "rd4quacr").
namespace rn::cr3 {
inline constexpr int QCR3CREDITO = 37, QCR3TOTALE = 44, QCRRESPRECDICIN = 58, CR3F24IMP2055 = 2055;
inline constexpr int CR3F24IMP2062 = 2062, CR3IMP2069 = 2069, CR3IMP2076 = 2076;
}  // namespace rn::cr3

// Quadro CR, the rows of section "6" (layout RD4QUACR4 of "rd4quacr").
namespace rn::cr4 {
inline constexpr int QCR6CREDITOANNO = 30, QCR6COMPF24 = 51, CR4RESIDUO = 65, CR4COMPF24 = 2053;
inline constexpr int CR4F24IMP2060 = 2060;
}  // namespace rn::cr4

// Quadro CR, the rows of section "8" (by the credit's code at 27) (layout RD4QUACR5 of "rd4quacr").
namespace rn::cr5 {
inline constexpr int QCR8CODICE = 27, QCR8DICUIF24 = 30, QCR8CREDITSPETT = 37, CR5IMP0044 = 44;
inline constexpr int QCR8RESIDUOAP1 = 58, CR5IMP0072 = 72;
}  // namespace rn::cr5
