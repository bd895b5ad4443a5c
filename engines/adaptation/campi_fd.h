#pragma once
// The frontispiece record "A" of "anag4" (the new year's T built from last year's S) and the
// declarant's record "G" that the frontispiece step reads, as the step carries them and the demo
// lays last year's. Offsets are 0-based bytes.

namespace adeg {

// The frontispiece record (T built from last year's S).
namespace fd {
inline constexpr int CodiceAzienda = 17;       // 2-byte integer
inline constexpr int Cognome = 19;             // 40
inline constexpr int Nome = 59;                // 25
inline constexpr int PartitaIva = 89;          // 11
inline constexpr int Provincia = 100;          // 4: its letters lead the code at 404
inline constexpr int CodiceSuProvincia = 404;  // the letters of 100 followed by 10 of S 404
inline constexpr int CodiceDopoProvincia = 10;
inline constexpr int Simulato = 282;           // "X": the return has a simulation
inline constexpr int FlagBlocco = 309;         // "X": the flag block is set afresh
inline constexpr int AltroIndirizzo = 1116;    // 40: when set, the address moves to 315
inline constexpr int Indirizzo = 315;          // 40
inline constexpr int IndirizzoProvincia = 313; // 2
inline constexpr int IndirizzoComune = 355;    // 4
inline constexpr int AltroProvincia = 1156;    // 2
inline constexpr int AltroComune = 1158;       // 4
inline constexpr int AltroCodice = 1162;       // 4, moves to 1525
inline constexpr int Codice1525 = 1525;
inline constexpr int MeseResidenza = 372;      // 2-byte integer
inline constexpr int AnnoResidenza = 374;      // 2-byte integer
inline constexpr int PeriodoDa = 396;          // date
inline constexpr int PeriodoA = 400;           // date
inline constexpr int PrimoStato = 457;
inline constexpr int SecondoStato = 458;
inline constexpr int Adeguato = 1265;          // "S"
inline constexpr int Flag1292 = 1292;          // blanked in a simulation
inline constexpr int MeseSimulazione = 1320;   // 2-byte integer
inline constexpr int AnnoSimulazione = 1322;   // 2-byte integer
inline constexpr int InizioBlocco = 776;
inline constexpr int FineBlocco = 816;
// Two flags of the block: one carried when the block is not set afresh, one never carried.
inline constexpr int FlagBlocco777 = 777, FlagBlocco796 = 796;
// The flags of the block carried when it is not set afresh, as runs of positions (796 never).
struct TrattoFlag {
    int primo, ultimo;
};
inline constexpr TrattoFlag FlagRiportati[] = {
    {.primo = FlagBlocco777, .ultimo = FlagBlocco777}, {.primo = 779, .ultimo = 779}, {.primo = 781, .ultimo = 784},
    {.primo = 786, .ultimo = FlagBlocco796 - 1},       {.primo = FlagBlocco796 + 1, .ultimo = 801},
    {.primo = 803, .ultimo = 803},                     {.primo = 805, .ultimo = 806},
    {.primo = 808, .ultimo = 811},                     {.primo = 813, .ultimo = 814},
    {.primo = FineBlocco, .ultimo = FineBlocco},
};
// The two flags of the block set to "S" when the block is set afresh.
inline constexpr int FlagBlocco781 = 781, FlagBlocco783 = 783;
inline constexpr int CodiceG = 2034;  // 14: the letters of G 456 followed by G 460
// Fields carried as they stand, and the targets of the fields of record "G" (the layout's names).
inline constexpr int AF0084 = 84, AF0106 = 106, AF0107 = 107, AF0145 = 145, AF0177 = 177;
inline constexpr int AF0182 = 182, AF0212 = 212, AF0246 = 246, AF0277 = 277, AF0280 = 280;
inline constexpr int AF0281 = 281, AF0308 = 308, AF0310 = 310, AF0359 = 359, AF0376 = 376;
inline constexpr int AF0459 = 459, AF0490 = 490, AF0515 = 515, AF0546 = 546, AF0579 = 579;
inline constexpr int AF0707 = 707, AF0736 = 736, AF0740 = 740, AF1115 = 1115, AF1172 = 1172;
inline constexpr int AF1287 = 1287, AF1289 = 1289, AF1324 = 1324, AF1326 = 1326, AF1370 = 1370;
inline constexpr int AF1374 = 1374, AF1382 = 1382, AF1386 = 1386, AF1398 = 1398, AF1431 = 1431;
inline constexpr int AF1434 = 1434, AF1437 = 1437, AF1438 = 1438, AF1443 = 1443, AF1444 = 1444;
inline constexpr int AF1460 = 1460, AF1500 = 1500, AF1800 = 1800, AF1816 = 1816, AF1832 = 1832;
inline constexpr int AF1836 = 1836, AF1876 = 1876, AF1901 = 1901, AF1902 = 1902, AF1906 = 1906;
inline constexpr int AF1941 = 1941, AF1943 = 1943, AF1978 = 1978, AF1980 = 1980, AF1985 = 1985;
inline constexpr int AF2020 = 2020, AF2024 = 2024, AF2028 = 2028, AF2032 = 2032, AF2033 = 2033;
}  // namespace fd

// The declarant's record "G": the name and the tax code it gives the frontispiece.
namespace fd_g {
inline constexpr int Nominativo = 105;     // 40
inline constexpr int CodiceFiscale = 271;  // 16
// The other fields of "G" the frontispiece takes (no layout names them: their offsets).
inline constexpr int G0145 = 145, G0337 = 337, G0338 = 338, G0342 = 342, G0377 = 377;
inline constexpr int G0379 = 379, G0414 = 414, G0416 = 416, G0421 = 421, G0536 = 536;
inline constexpr int G0667 = 667, G0668 = 668, G0672 = 672, G0676 = 676, G0683 = 683;
inline constexpr int G0685 = 685;
}  // namespace fd_g

}  // namespace adeg
