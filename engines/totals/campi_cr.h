#pragma once
// The fields of the records of quadro CR (forms "740_CR1" to "740_CR5", descriptor "rd4quacr",
// layout n for form CRn) that the CR hooks, the RN computation and the adaptation use: 7-byte
// amounts unless marked, each the descriptor field of its name unless named by meaning. The RN computation reads the CR1 record as its
// CR record (layout 6 of "rd4qrn01", where the same amounts lie at the same offsets); a test holds
// every constant against both descriptors.

// Form CR1 (section 2).
namespace rn::cr1 {
inline constexpr int CalcoloTotali = 26;  // CR1CALCOLO: 'N' computes the row totals, 'S' leaves them to the user
inline constexpr int CR1IMP0028 = 28;
inline constexpr int CR1IMP0035 = 35;
inline constexpr int QCRPRIMACF24 = 42;
inline constexpr int CR1IMP0049 = 49;
inline constexpr int CR1IMP0056 = 56;
inline constexpr int CR1IMP0063 = 63;
inline constexpr int CR1IMP0077 = 77;
inline constexpr int CR1IMP0085 = 85;
inline constexpr int CR1IMP0092 = 92;
inline constexpr int CR1IMP0099 = 99;
inline constexpr int CR1IMP0106 = 106;
inline constexpr int CR1IMP0113 = 113;
inline constexpr int CR1IMP0120 = 120;
inline constexpr int CR1IMP0128 = 128;
inline constexpr int CR1IMP0135 = 135;
inline constexpr int CR1IMP0142 = 142;
inline constexpr int CR1IMP0149 = 149;
inline constexpr int CR1IMP0156 = 156;
inline constexpr int CR1IMP0163 = 163;
inline constexpr int CR1IMP0185 = 185;
inline constexpr int QCR10DICUI1 = 192;
inline constexpr int CR1IMP0199 = 199;
inline constexpr int CR1IMP0211 = 211;
inline constexpr int CR1IMP0223 = 223;
inline constexpr int CR1IMP0244 = 244;
inline constexpr int CR1IMP0251 = 251;
inline constexpr int CR1IMP0265 = 265;
inline constexpr int CR1IMP0296 = 296;
inline constexpr int CR1IMP0303 = 303;
inline constexpr int CR1IMP0310 = 310;
inline constexpr int CR1IMP0317 = 317;
inline constexpr int CR1IMP0324 = 324;
inline constexpr int CR1IMP0339 = 339;
inline constexpr int CR1IMP0346 = 346;
inline constexpr int CR1IMP0353 = 353;
inline constexpr int CR1IMP0360 = 360;
inline constexpr int CR1IMP0367 = 367;
inline constexpr int CR1IMP0374 = 374;
inline constexpr int CR1IMP0381 = 381;
inline constexpr int CR1IMP0402 = 402;
inline constexpr int QCVIDSORVDICUI = 409;
inline constexpr int CR1IMP0416 = 416;
inline constexpr int CR1IMP0423 = 423;
inline constexpr int QCSCHBONRAT1I = 430;
inline constexpr int CR1IMP0444 = 444;
inline constexpr int CR1IMP0451 = 451;
inline constexpr int CR1CODTRIB = 479;  // 4 bytes
// The adaptation's resume clears these amounts in the records of this section: fields of its own
// layout of the CR records (AR0388, AR0395 of "rd4adegu" layout 45), in a gap of this form's.
inline constexpr char SezioneQuadro = '2';
inline constexpr int AzzeratiRipresa[] = {388, 395};
}  // namespace rn::cr1

// Form CR2 (section 3, row CR10).
namespace rn::cr2 {
inline constexpr int SecondoNumero = 20;  // 2-byte integer, 1 in the instalment records
inline constexpr int TerzoNumero = 22;    // 2-byte integer
inline constexpr int PrimoStato = 24;
inline constexpr int SecondoStato = 25;
inline constexpr int TerzoStato = 26;
inline constexpr int Tipo = 27;           // CR2TIPO: "1", "2" the other credits
inline constexpr int Byte28 = 28;
inline constexpr int Testo29 = 29;        // 16
inline constexpr int Piano = 45;          // QCR2RATE: "1" five instalments, "2" ten
inline constexpr int Importo = 46;        // QCR2TOTCRED: the whole credit
inline constexpr int Rata = 53;           // CR2RATA: the yearly instalment
inline constexpr int Contatore = 60;      // QCR2NRATA, 2 bytes: the instalment's number
inline constexpr int CR2GIAINDICATO = 2062;  // 1 byte
// Read by the RN computation.
inline constexpr int QCR2RESPRECDIC = 62;
}  // namespace rn::cr2

// Form CR3 (section 4, row CR12).
namespace rn::cr3 {
inline constexpr int QCR3ANNOANT = 27;  // 2 bytes
inline constexpr int QCR3REINTEGRO = 29;  // 1 byte
inline constexpr int QCR3SOMREINT = 30;
inline constexpr int CR3F24MODIF = 2048;  // 1 byte
inline constexpr int CR3COMPF24 = 2083;
inline constexpr int CR3GIAINDICATO = 2090;  // 1 byte
// Read by the RN computation.
inline constexpr int QCR3CREDITO = 37, QCR3TOTALE = 44, QCRRESPRECDICIN = 58, CR3F24IMP2055 = 2055;
inline constexpr int CR3F24IMP2062 = 2062, CR3IMP2069 = 2069, CR3IMP2076 = 2076;
}  // namespace rn::cr3

// Form CR4 (section 6, row CR16).
namespace rn::cr4 {
// Read by the RN computation.
inline constexpr int QCR6CREDITOANNO = 30, QCR6COMPF24 = 51, CR4RESIDUO = 65, CR4COMPF24 = 2053;
inline constexpr int CR4F24IMP2060 = 2060;
}  // namespace rn::cr4

// Form CR5 (section 8, row CR31).
namespace rn::cr5 {
inline constexpr char SezioneQuadro = '8';
inline constexpr int CodiceCredito = 27;  // QCR8CODICE, 2-byte integer
// Read by the RN computation.
inline constexpr int QCR8DICUIF24 = 30, QCR8CREDITSPETT = 37, CR5IMP0044 = 44;
inline constexpr int QCR8RESIDUOAP1 = 58, CR5IMP0072 = 72;
}  // namespace rn::cr5
