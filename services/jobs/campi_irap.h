#pragma once
// The fields the IRAP credit report reads from the declarant's register record (descriptor
// RD4ANAG4) and from the two IRAP quadro records (descriptor RD4QRX02, layout 0 for section 1,
// layout 5 for section 6), where a reader walks them straight through ISAM. Offsets count from 0;
// each constant is the descriptor field of its name (services/jobs/tests/campi_lavori_test.cpp).
#include <cstddef>

namespace anag4 {

inline constexpr std::size_t D4TR = 0;                     // 'A' for a declarant
inline constexpr std::size_t D4COFI = 1, LarCodiceFiscale = 16;
inline constexpr std::size_t D4CODICE = 17;                // ISAM integer
inline constexpr std::size_t D4COGNOME = 19, LarCognome = 40;
inline constexpr std::size_t D4NOME = 59, LarNome = 25;

}  // namespace anag4

namespace qrx {

inline constexpr int LayoutSezione1 = 0, LayoutSezione6 = 5;
inline constexpr std::size_t QRXTIPOREC = 0;               // 'A'
inline constexpr std::size_t QRXCODFIS = 1, LarCodiceFiscale = 16;
inline constexpr std::size_t QRXTIPORECSEZ = 17;           // the section: '1' or '6'
inline constexpr std::size_t QRXNUMMOD = 18;               // the form number, ISAM integer
inline constexpr int QRXIMPCRE05 = 537;                    // section 1: the credit (7-byte amount)
inline constexpr int QRX6CRE06 = 481;                      // section 6: the credit offset in F24

}  // namespace qrx
