#pragma once
// Fields of the main record of quadro RP that the detraction and deduction steps clear and fill
// from their prospects. Offsets are 0-based bytes of the record; amounts 7 bytes, items and
// marks one character, dates 4 bytes, counts and codes 2-byte integers.

namespace campi_rp {

// RP14, the home leasing (prospect "["): the item, three marks, the contract date and the
// years of the last row, the totals of the rows' four columns.
inline constexpr int Leasing = 1381;
inline constexpr int LeasingMarca1051 = 1051, LeasingMarca2046 = 2046, LeasingMarca2047 = 2047;
inline constexpr int LeasingData = 1410;
inline constexpr int LeasingTotale1 = 1382, LeasingTotale2 = 1389, LeasingTotale3 = 1396, LeasingTotale4 = 1403;
inline constexpr int LeasingNumero = 1414;
// A leasing row: its four columns, its date (4 bytes) and its years (2-byte integer).
inline constexpr int LeasingRigaColonna1 = 167, LeasingRigaColonna2 = 174, LeasingRigaColonna3 = 181,
                     LeasingRigaColonna4 = 288;
inline constexpr int LeasingRigaData = 195, LeasingRigaAnni = 22;

// RP80, the start-ups (prospect "<"): the item, the company's tax code and foreign identifier
// (16 characters each), the row amount, the amount and total, the two integers of the row.
inline constexpr int StartUp = 1001;
inline constexpr int StartUpCodiceFiscale = 1009, StartUpIdEstero = 1582;
inline constexpr int StartUpImportoRiga = 1002, StartUpImporto = 1029, StartUpTotale = 1036;
inline constexpr int StartUpIntero = 1025, StartUpCodice = 1027;

// The participated company (prospect "n"): its amount.
inline constexpr int SocietaPartecipataImporto = 978;

// RP32, the rented homes (prospect "j"): the item, the date, the two column totals and the total.
inline constexpr int AbitazioniLocate = 1279;
inline constexpr int AbitazioniData = 1280;
inline constexpr int AbitazioniColonna1 = 1284, AbitazioniColonna2 = 1291, AbitazioniTotale = 1298;

}  // namespace campi_rp
