#pragma once
// Inside the adaptation library: the land (quadro RA, archive "qa") and buildings (quadro RB,
// archives "qb" and "fabmul") of the 740 carried into the new year with their IMU data. The
// record layouts, the routines of one record and the filters the two step loops use.
//
// Years: the land and buildings records of last year's archives describe the tax year of last
// year's return (income data) and the IMU of the year it was filed in; that IMU year is the new
// return's tax year Y (2022; 2023 while a simulation is being created), and the IMU period that
// closes it becomes the first IMU period of the year after (2023).
//
// Amounts of these records are 11-byte decimals, dates 4-byte packed dates, numbers 2-byte
// integers; "x5" marks five entries, one per IMU period, at the stride given.
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "engines/adaptation/adeg_interno.h"

namespace adeg::immobili {

// ---- layouts of the adaptation sets (context slot = 529 + number) ---------------------------
inline constexpr int LayoutTerreno = 13;           // slot 542: land record
inline constexpr int LayoutFabbricato = 15;        // slot 544: the logical building (4096)
inline constexpr int LayoutAnnoPrecFabbricato = 16;  // slot 545: previous-year summary "E"/"H"
inline constexpr int LayoutCostoImu = 17;          // slot 546: IMU cost "F"/"G"
inline constexpr int LayoutCompagnoTerreno = 27;   // slot 556: land companion "I"/"L"
inline constexpr int LayoutImuTerreno = 37;        // slot 566: the land record's IMU data
// The template of the monthly grid record: layout 3 of the buildings' set.
inline constexpr const char* SetFabbricati = "RD4REDRB";
inline constexpr int RecordGriglia = 3;
// The template of the quadro LC record: layout 0 of its set.
inline constexpr const char* SetQuadroLC = "RD4QUALC";
inline constexpr int RecordQuadroLC = 0;

inline constexpr int LunghezzaImporto = 11;
inline constexpr int Periodi = 5;  // IMU periods of a record

// ---- archives --------------------------------------------------------------------------------
inline constexpr const char* TerreniCorrente = "/usr/DIZ4/qa";
inline constexpr const char* FabbricatiCorrente = "/usr/DIZ4/qb";
inline constexpr const char* ContrattiCorrente = "/usr/DIZ4/fabmul";
inline constexpr const char* NoteCorrente = "/usr/diz4/annot";
inline constexpr const char* NotePrecedente = "/usr/red422/annot";
inline constexpr const char* TabellaCoefficienti = "/usr/base/tabb1";
inline constexpr const char* TabellaAliquoteImu = "/usr/base/alimu";
inline constexpr const char* RegistroUnica = "/usr/base/unica";
// Last year's archives, named as the steps format them ("%5.5s%6.6s%3.3s" of "/usr/",
// "red422", "/qa").
std::string NomePrecedente(const char* archivio);  // "/qa" -> "/usr/red422/qa"

// The common key of the records of "qa" and "qb": kind, tax code, number, module bytes.
inline constexpr int Numero = 17;       // 2-byte integer
inline constexpr int Moduli = 19;       // 2
inline constexpr int LunghezzaChiave = 21;

// ---- buildings ---------------------------------------------------------------------------------
// The logical building: the "A"/"C" record at 0-2047, the bytes 128-2047 of its second half
// "S"/"T" at 2176-4095 (2048-2175 unused).
namespace fab {
inline constexpr int SecondaMeta = 2048;      // logical offset of the second half's byte 0
inline constexpr int TestaSecondaMeta = 128;  // the second half's bytes 0-127 repeat the key
inline constexpr char Compagno(char tipo) { return tipo == 'A' ? 'S' : 'T'; }

inline constexpr int Comune1Nome = 21;        // 40
inline constexpr int Comune1Codice = 61;      // 4
inline constexpr int Comune1Provincia = 65;   // 2
inline constexpr int Comune2Nome = 67;        // 40
inline constexpr int Comune2Codice = 107;     // 4
inline constexpr int Comune2Provincia = 111;  // 2
inline constexpr int NumeroOrigine = 113;     // a variation record: the building it comes from
inline constexpr int MarcaVariazioneImu = 115;  // "X": made from an IMU period
inline constexpr int Dati116 = 116;           // 12
inline constexpr int MarcaVariazioneCatastale = 130;  // blank: none
inline constexpr int IdentificativoCatastale = 131;   // 45
inline constexpr int Rendita = 176;
inline constexpr int Giorni = 187;            // days of possession in the tax year
inline constexpr int Importo189 = 189;
inline constexpr int Stato200 = 200;          // "N"
inline constexpr int Stato201 = 201;          // the land and buildings request flag
inline constexpr int Flag202 = 202;
inline constexpr int Catasto203 = 203;        // 4
inline constexpr int Catasto207 = 207;        // 5
inline constexpr int Flag212 = 212;           // 1
inline constexpr int Catasto214 = 214;        // 4
inline constexpr int Catasto224 = 224;        // 2
inline constexpr int Categoria = 226;         // 4: "A/1 ", "C/6 ", group D begins with "D"
inline constexpr int Catasto230 = 230;        // 2
inline constexpr int Catasto232 = 232;        // 2
inline constexpr int Importo267 = 267;
inline constexpr int Data291 = 291;
inline constexpr int FinePossesso = 295;      // date
inline constexpr int PeriodoInizio = 299;     // possession in the tax year: start, end
inline constexpr int PeriodoFine = 303;
inline constexpr int Flag307 = 307;
inline constexpr int FinePrimaDellAnno = 308;  // "S": possession ended before the year
inline constexpr int ConversioneImu = 309;    // "S": the IMU periods are converted, "N" plain rule
inline constexpr int Utilizzo = 310;          // 2: "1 " .. "15"
inline constexpr int CasoParticolare = 312;   // 1
inline constexpr int Importo313 = 313;
inline constexpr int Canone = 357;
inline constexpr int Flag435 = 435;           // "1"
inline constexpr int Codice449 = 449;
inline constexpr int Importo450 = 450;
inline constexpr int EsenzioneImu = 461;      // "1", "2", "3" or blank
// Linked entries of "/usr/base/unica", x5.
inline constexpr int EnteFlag = 462;          // 1, stride 1
inline constexpr int EnteNumero = 467;        // 2-byte integer, stride 2: code of the register
inline constexpr int EnteGiorni = 477;        // 2-byte integer, stride 2
inline constexpr int EnteImporto = 487;       // stride 11
inline constexpr int Ente542 = 542;           // 2, stride 2
inline constexpr int EnteCodiceFiscale = 612;  // 16, stride 16
inline constexpr int Ente702 = 702;           // 2-byte integer, stride 2
inline constexpr int Ente717 = 717;           // 2-byte integer, stride 2
inline constexpr int Dati733 = 733;           // 2
inline constexpr int Contratto = 921;         // "X": lease contracts are carried
inline constexpr int Importo923 = 923;
inline constexpr int Codice934 = 934;
inline constexpr int Numero948 = 948;         // 2-byte integer, set to 0
inline constexpr int Flag951 = 951;           // "X"
inline constexpr int Flag952 = 952;
inline constexpr int Flag969 = 969;
inline constexpr int Testo970 = 970;          // 50
inline constexpr int Testo1020 = 1020;        // 50
inline constexpr int Numero1081 = 1081;       // 2-byte integer
inline constexpr int Numero1083 = 1083;       // last year's layout: carried into 1081
inline constexpr int Stato1097 = 1097;
inline constexpr int Stato1098 = 1098;
inline constexpr int Stato1099 = 1099;
inline constexpr int Flag1108 = 1108;         // "N" when 934 is "1", else "S"
inline constexpr int Data1230 = 1230;
inline constexpr int FinePossessoImu = 1234;  // date
inline constexpr int CopiaRendita = 1309;     // copy of 2310
inline constexpr int ImuPrecedente1529 = 1529;
inline constexpr int ImuAcconto = 1540;       // totals of the year: first instalment
inline constexpr int ImuPrecedente1551 = 1551;
inline constexpr int ImuSaldo = 1562;         //   balance
inline constexpr int ImuAnnoPrecedente = 1584;  // 1529 + 1551 of last year
inline constexpr int Dati1595 = 1595;         // 2
inline constexpr int CodiceTributo = 1609;    // 2-byte integer, stride 2: F24 code of a period
inline constexpr int CodiceTributoPrec = 1695;  // last year's layout, stride 2
inline constexpr int Catasto1857 = 1857;      // 10
inline constexpr int ImuPrecedente1882 = 1882;  // last year's layout, stride 11
inline constexpr int Catasto1954 = 1954;      // 10
// Last year's per-period arrays that land elsewhere this year (stride 2, 2, 11, 11).
inline constexpr int Precedente1685 = 1685;   // -> 3651
inline constexpr int Precedente1705 = 1705;   // -> 3671
inline constexpr int Precedente1254 = 1254;   // -> 3803
inline constexpr int Precedente1364 = 1364;   // -> 3913
// Second half.
inline constexpr int Flag2176 = 2176;         // 2176-2181: flags
inline constexpr int Flag2177 = 2177;
inline constexpr int Flag2178 = 2178;
inline constexpr int Codice2179 = 2179;       // replaces 449 when set
inline constexpr int Flag2180 = 2180;
inline constexpr int Flag2181 = 2181;
// The cadastral variation: the building's data after it.
inline constexpr int Var2182 = 2182;          // 4
inline constexpr int Var2186 = 2186;          // 2
inline constexpr int Var2188 = 2188;          // 2
inline constexpr int Var2190 = 2190;          // 4
inline constexpr int Var2194 = 2194;          // 5
inline constexpr int Var2199 = 2199;          // 10
inline constexpr int Var2212 = 2212;          // 2
inline constexpr int Var2217 = 2217;          // 45
inline constexpr int VarCategoria = 2262;     // 4
inline constexpr int Var2266 = 2266;
inline constexpr int Var2277 = 2277;
inline constexpr int Var2288 = 2288;          // 10
inline constexpr int VarRendita = 2310;
inline constexpr int Var2321 = 2321;
inline constexpr int Var2332 = 2332;
inline constexpr int Imu2298 = 2298;          // 1
inline constexpr int Imu2343 = 2343;
inline constexpr int Imu2356 = 2356;
inline constexpr int Imu2391 = 2391;          // 1
inline constexpr int Imu2403 = 2403;
inline constexpr int Imu2414 = 2414;
inline constexpr int Imu2502 = 2502;          // 1
inline constexpr int Imu2536 = 2536;
inline constexpr int Imu2547 = 2547;          // 2-byte integer
inline constexpr int Imu2549 = 2549;
inline constexpr int Pertinenza = 2610;       // 2-byte integer: the main dwelling's number, 0 none
inline constexpr int Flag2617 = 2617;
// IMU periods, x5.
inline constexpr int ImuInizio = 2618;        // date, stride 4
inline constexpr int ImuFine = 2638;          // date, stride 4
inline constexpr int ImuMesi = 2658;          // 2-byte integer, stride 2
inline constexpr int ImuImporto = 2668;       // stride 11
inline constexpr int ImuUtilizzo = 2723;      // 2, stride 2
inline constexpr int ImuAbitazione = 2853;    // 1: set = the period's main dwelling
inline constexpr int ImuEsente1 = 2863;       // 1: "X" = exemption code "1"
inline constexpr int ImuFlag2873 = 2873;      // 1
inline constexpr int ImuImporto2883 = 2883;   // stride 11
inline constexpr int ImuMaggiorata = 2958;    // 1: "M"
inline constexpr int ImuAliquota = 2963;      // 2-byte integer, stride 2: code of "/usr/base/alimu"
inline constexpr int ImuImporto2973 = 2973;   // stride 11
inline constexpr int ImuFlag3028 = 3028;      // 1
inline constexpr int ImuAliquotaPrec = 3033;  // 2-byte integer, stride 2
inline constexpr int ImuImporto3043 = 3043;   // stride 11
inline constexpr int Flag3169 = 3169;
inline constexpr int Flag3171 = 3171;
inline constexpr int ImuRata3183 = 3183;      // last year's instalments, stride 11
inline constexpr int ImuFlag3238 = 3238;      // 1
inline constexpr int ImuImporto3243 = 3243;   // stride 11
inline constexpr int ImuRata3320 = 3320;
inline constexpr int ImuRata3375 = 3375;
inline constexpr int ImuNuovoAcconto = 3430;  // the new year's IMU of a period: first instalment
inline constexpr int ImuNuovoSaldo = 3485;    //   balance
inline constexpr int ImuRata3540 = 3540;
inline constexpr int ImuRata3595 = 3595;
inline constexpr int Dati3651 = 3651;         // 2-byte integer
inline constexpr int Dati3671 = 3671;         // 2-byte integer, stride 2
inline constexpr int Dati3691 = 3691;         // 2-byte integer
inline constexpr int ImuUnico = 3710;         // 1: "X" one IMU total
inline constexpr int ImuUnicoPrec = 3711;     // 1
inline constexpr int ImuCodice3712 = 3712;    // 1, stride 1
inline constexpr int PerLaVendita = 3717;     // "X": built for sale
inline constexpr int ImuEsenzione = 3718;     // 1, stride 1: the period's exemption code
inline constexpr int ImuNuovoTotale = 3723;   // stride 11
inline constexpr int ImuTotale = 3778;        // sum of the year
inline constexpr int Dati3803 = 3803;         // stride 11
inline constexpr int Dati3913 = 3913;         // stride 11
inline constexpr int ImuCodice4078 = 4078;    // 1, stride 1
inline constexpr int ImuCodice4083 = 4083;    // 1, stride 1
}  // namespace fab

// The previous-year summary "E"/"H" of a building (layout 16), also the IMU cost buffer.
namespace fabap {
inline constexpr char Tipo(char tipo) { return tipo == 'A' ? 'E' : 'H'; }
inline constexpr int Rendita = 31;
inline constexpr int Giorni = 42;             // 2-byte integer
inline constexpr int Importo189 = 44;
inline constexpr int Canone = 55;
inline constexpr int Utilizzo = 66;           // 2
inline constexpr int FinePrimaDellAnno = 68;  // 1
inline constexpr int Categoria = 69;          // 4
inline constexpr int Dichiarante73 = 73;      // 1: the declarant's record "X" 68
inline constexpr int CasoParticolare = 84;
inline constexpr int Mesi = 145;              // x5, stride 2
inline constexpr int ImuImporto = 155;        // x5, stride 11
inline constexpr int Esente = 210;            // x5, stride 1
inline constexpr int Flag215 = 215;           // x5, stride 1
inline constexpr int Importo220 = 220;        // x5, stride 11
inline constexpr int Importo275 = 275;        // x5, stride 11
inline constexpr int Importo330 = 330;
inline constexpr int Flag385 = 385;           // x5, stride 1
inline constexpr int Costi = 41;              // the yearly IMU costs of a group D building
inline constexpr int Costo = 390;             // stride 22
inline constexpr int CostoRivalutato = 401;   // stride 22
inline constexpr int TotaleRivalutato = 1468;
inline constexpr int Quota = 1479;            // the total divided by 50
inline constexpr int Divisore = 50;
}  // namespace fabap

// The IMU cost record "F"/"G" of a group D building (layout 17).
namespace fabcosto {
inline constexpr char Tipo(char tipo) { return tipo == 'A' ? 'F' : 'G'; }
inline constexpr int Costo = 129;             // stride 22: this year's costs
inline constexpr int CostoPrecedente = 1053;  // stride 22: the costs carried from
}  // namespace fabcosto

// The declarant's record "X"/"Y" (number 0) of the buildings archive.
namespace fabdich {
inline constexpr char Tipo(char tipo) { return tipo == 'A' ? 'X' : 'Y'; }
inline constexpr int Flag68 = 68;
}  // namespace fabdich

// The monthly grid record "I"/"L" (template "RD4REDRB" record 3).
namespace griglia {
inline constexpr char Tipo(char tipo) { return tipo == 'A' ? 'I' : 'L'; }
// Byte ranges copied from last year's record onto the template.
struct Tratto {
    int da, a;  // inclusive
};
inline constexpr Tratto Copiati[] = {{0, 149}, {726, 1261}, {1262, 1272}};
inline constexpr int Importo128 = 128;
inline constexpr int Importo139 = 139;
inline constexpr int Celle = 8;
inline constexpr int Righe = 12;
inline constexpr int CodiciPrecedenti = 2005;  // last year's record: 8 codes, 2-byte integers
inline constexpr int Codici1 = 1797;           // 8 codes
inline constexpr int Codici2 = 1813;
inline constexpr int Griglia1 = 1295;          // 12 rows of 8 codes (row stride 16)
inline constexpr int Griglia2 = 1829;
inline constexpr int Totali1 = 1489;           // 12 totals, stride 11
inline constexpr int Totali2 = 1621;
inline constexpr int PassoRiga = 16;
// What a cell adds to its row's total, by its code (the suite's values are not known): a cell
// of code 1 counts one whole unit, a cell of code 2 half of one.
inline constexpr const char* QuotaCodice1 = "1";
inline constexpr const char* QuotaCodice2 = "0.5";
}  // namespace griglia

// The lease contracts of "fabmul": letter, two blanks, tax code at 3, two numbers.
namespace contratto {
inline constexpr int CodiceFiscale = 3;
inline constexpr int Numero1 = 21;  // 2-byte integers
inline constexpr int Numero2 = 23;
}  // namespace contratto

// The coefficients of "/usr/base/tabb1" by cadastral category (key: the category at 0, 4).
namespace tabb1 {
inline constexpr int LunghezzaCoefficiente = 7;
// The coefficient of year i of the 41: 53 + 7i up to 22, 382 + 7(i - 23) up to 27, 452 +
// 14(i - 28) up to 40.
int OffsetCoefficiente(int i);
}  // namespace tabb1

// The IMU rate descriptions of "/usr/base/alimu": municipality code (4), "P", "M", the rate
// code (2-byte integer), the description (15) at 8.
namespace alimu {
inline constexpr int Comune = 0;
inline constexpr int LetteraP = 4;
inline constexpr int LetteraM = 5;
inline constexpr int Codice = 6;
inline constexpr int Descrizione = 8;
inline constexpr int LunghezzaDescrizione = 15;
}  // namespace alimu

// The subject's code in "/usr/base/unica" (index 4: kind "A" and the code at 1).
namespace unica {
inline constexpr int Numero = 1;          // 2-byte integer
inline constexpr int CodiceFiscale = 3;   // 16
inline constexpr int IndiceNumero = 4;
}  // namespace unica

// ---- land ---------------------------------------------------------------------------------------
namespace ter {
inline constexpr char Compagno(char tipo) { return tipo == 'A' ? 'I' : 'L'; }
inline constexpr int Comune1Codice = 21;      // 4
inline constexpr int Comune1Nome = 25;        // 40
inline constexpr int Catasto65 = 65;          // 45
inline constexpr int Comune1Provincia = 110;  // 2
inline constexpr int Catasto112 = 112;        // 10
inline constexpr int Catasto124 = 124;        // 2
inline constexpr int Catasto128 = 128;        // 10
inline constexpr int Catasto138 = 138;        // 4
inline constexpr int Catasto143 = 143;        // 5
inline constexpr int Catasto149 = 149;        // 4
inline constexpr int Catasto154 = 154;        // 25
inline constexpr int NumeroOrigine = 191;     // a variation record: the land it comes from
inline constexpr int MarcaVariazioneImu = 193;  // "X": made from an IMU period
inline constexpr int Stato195 = 195;          // the land and buildings request flag
inline constexpr int Stato196 = 196;          // "N"
inline constexpr int Codice197 = 197;
inline constexpr int Flag198 = 198;
inline constexpr int FinePrimaDellAnno = 199;  // "S": possession ended before the year
inline constexpr int ConversioneImu = 200;    // "S": IMU periods converted, "N" plain rule
inline constexpr int MarcaVariazioneCatastale = 201;  // "X"
inline constexpr int EsenteImu = 202;         // "X"
inline constexpr int Flag203 = 203;
inline constexpr int Titolo = 204;            // 2: possession title
inline constexpr int CasoParticolare = 206;   // 1
inline constexpr int FinePossesso = 207;      // date
inline constexpr int Data211 = 211;
inline constexpr int Giorni = 215;            // days of possession in the tax year
inline constexpr int Importo217 = 217;
inline constexpr int Importo228 = 228;
inline constexpr int Importo239 = 239;
inline constexpr int Importo250 = 250;
inline constexpr int Importo349 = 349;
inline constexpr int PeriodoInizio = 360;     // possession in the tax year: start, end
inline constexpr int PeriodoFine = 364;
inline constexpr int Importo390 = 390;
inline constexpr int Importo401 = 401;
inline constexpr int Importo412 = 412;
inline constexpr int Flag544 = 544;
// The cadastral variation: the land's data after it.
inline constexpr int Var545 = 545;            // 45
inline constexpr int Var590 = 590;            // 4
inline constexpr int Var595 = 595;            // 5
inline constexpr int Var600 = 600;            // 10
inline constexpr int Var610 = 610;            // 4
inline constexpr int Var615 = 615;            // 25
inline constexpr int Var653 = 653;            // 2
inline constexpr int Var666 = 666;            // 10
inline constexpr int Flag678 = 678;
inline constexpr int Codice680 = 680;         // "1"
inline constexpr int Importo681 = 681;
inline constexpr int Importo692 = 692;
inline constexpr int Flag714 = 714;
inline constexpr int Importo715 = 715;
inline constexpr int Importo726 = 726;        // carried into 715 (and the companion's 508)
inline constexpr int Importo739 = 739;
inline constexpr int Numero750 = 750;         // 2-byte integer
inline constexpr int Numero752 = 752;         // carried into 750
// IMU periods, x5.
inline constexpr int ImuMesi = 790;           // 2-byte integer, stride 2
inline constexpr int ImuImporto = 800;        // stride 11
inline constexpr int ImuTitolo = 855;         // 2, stride 2
inline constexpr int ImuFlag865 = 865;        // 1, stride 1
inline constexpr int ImuImporto870 = 870;     // stride 11
inline constexpr int ImuFlag925 = 925;        // 1, stride 1
inline constexpr int ImuImporto930 = 930;     // stride 11
inline constexpr int Flag1186 = 1186;
inline constexpr int Flag1194 = 1194;
inline constexpr int ImuEsente1208 = 1208;    // 1, stride 1
inline constexpr int SenzaVariazioni = 1218;  // "X": 199 "S", 200 "N", no variation records
inline constexpr int ImuInizio = 1221;        // date, stride 4
inline constexpr int ImuFine = 1241;          // date, stride 4
inline constexpr int Dati1289 = 1289;         // 12
inline constexpr int Flag1345 = 1345;
inline constexpr int Flag1348 = 1348;
inline constexpr int Flag1349 = 1349;
inline constexpr int Importo1350 = 1350;
inline constexpr int ImuAnnoPrecedente = 1372;
inline constexpr int Importo1405 = 1405;
inline constexpr int Numero1460 = 1460;       // 2-byte integer
inline constexpr int Numero1480 = 1480;       // 2-byte integer, stride 2
inline constexpr int Flag1500 = 1500;
inline constexpr int Catasto1501 = 1501;      // 10
inline constexpr int Catasto1511 = 1511;      // 10
inline constexpr int Var1521 = 1521;          // 10
inline constexpr int Var1531 = 1531;          // 10
inline constexpr int Var1561 = 1561;          // date
inline constexpr int FinePossessoImu = 1565;  // date
inline constexpr int ImuFlag1901 = 1901;      // 1, stride 1
inline constexpr int Flag1906 = 1906;         // "N" when 197 is "1", else "S"
inline constexpr int Comune2Codice = 1911;    // 4
inline constexpr int Comune2Nome = 1915;      // 40
inline constexpr int Comune2Provincia = 1955;  // 2
inline constexpr int Catasto1957 = 1957;      // 25
inline constexpr int Var1986 = 1986;          // 25
}  // namespace ter

// The land companion record "I"/"L" (layout 27).
namespace teri {
inline constexpr int Comune = 21;             // 4: bytes 21-24 of the land record
inline constexpr int EnteFlag = 25;           // x5, stride 1
inline constexpr int EnteNumero = 30;         // 2-byte integer, stride 2
inline constexpr int EnteGiorni = 40;         // 2-byte integer, stride 2
inline constexpr int EnteImporto50 = 50;      // stride 11
inline constexpr int EnteImporto105 = 105;    // stride 11
inline constexpr int Ente160 = 160;           // 2, stride 2
inline constexpr int EnteCodiceFiscale = 170;  // 16, stride 16
inline constexpr int Ente250 = 250;           // 15, stride 15
inline constexpr int Ente325 = 325;           // 15, stride 30
inline constexpr int Importo508 = 508;
inline constexpr int Importo519 = 519;        // stride 11
inline constexpr int Importo574 = 574;        // stride 11
inline constexpr int Mesi = 629;              // 2-byte integer, stride 2
inline constexpr int Titolo = 645;            // 2
inline constexpr int Importo659 = 659;
inline constexpr int Importo670 = 670;
inline constexpr int Giorni = 681;            // 2-byte integer
inline constexpr int Importo683 = 683;
inline constexpr int Importo694 = 694;
inline constexpr int Importo705 = 705;
inline constexpr int Flag717 = 717;
inline constexpr int Flag718 = 718;
inline constexpr int ImuImporto = 719;        // stride 11
inline constexpr int Codice774 = 774;
inline constexpr int Importo805 = 805;
inline constexpr int CasoParticolare = 817;
inline constexpr int Importo878 = 878;
inline constexpr int Importo889 = 889;
inline constexpr int Importo900 = 900;
inline constexpr int Esente1358 = 1358;       // 1358-1362
inline constexpr int UnicoPrecedente = 1363;  // "X": one IMU total last year
inline constexpr int Unico = 1364;
inline constexpr int Rata1555 = 1555;         // last year's per-period amounts, stride 11
inline constexpr int Rata1610 = 1610;
inline constexpr int TotalePeriodo = 1665;    // stride 11
inline constexpr int TotalePrec1775 = 1775;
inline constexpr int Totale = 1786;
inline constexpr int TotalePrec1797 = 1797;
inline constexpr int Rata1819 = 1819;
}  // namespace teri

// ---- shared routines ------------------------------------------------------------------------
// The tax year whose periods the records describe: 2022, 2023 while a simulation is being made.
int AnnoY();
bool InSimulazione();

// Days from the date at `inizio` to the date at `fine` of the record, both included; 0 when the
// end comes first or either date is empty.
int fnGiorniTraDate(const char* record, int inizio, int fine);
// Days from 1 January 2022 to the date at `offset`, both included; 0 before it or when empty.
int fnGiorniDaInizioAnno(const char* record, int offset);
// The next free number for the kind and tax code of `chiave` in the archive: the highest + 1,
// 1 when there is none.
int fnProssimaRigaQuadro(const char* chiave, int handle);
// The notes of a record: "A", tax code, kind "4" then "8" at 19, the record's number (its own
// with `numeroProprio`, else its origin `numeroOrigine`) at 2036 and the quadro letter at 2038;
// each one found in last year's notes is written into this year's under the record's own number.
void sbCopiaNoteQuadro(int notePrecedenti, int noteCorrenti, char quadro, const char* record, bool numeroProprio,
                       int offsetOrigine);

// Texts of a date: "YYYYMMDD" ("" when empty) and back; the year (0 when empty).
std::string Data(const char* record, int offset);
void ImpostaData(char* record, int offset, const std::string& yyyymmdd);
int Anno(const char* record, int offset);
bool DataImpostata(const char* record, int offset);
// A field is set: a non-blank text, a non-zero number or amount, a date.
bool Impostato(const char* record, int offset, int lunghezza, int tipo);
bool ImportoImpostato(const char* record, int offset);
void Copia(char* destinazione, const char* origine, int offset, int lunghezza);
// Months of an IMU period: (month of the end, + 1 from the 16th) - (month of the start, + 1 from
// the 16th); 0 when the end comes first.
int MesiPeriodo(const std::string& inizio, const std::string& fine);
// A field copied from a record of last year's layout: destination, source, width, type.
struct Riporto {
    int a, da, lunghezza, tipo;
};
inline void Applica(char* n, const char* p, const Riporto& r) {
    std::memcpy(n + r.a, p + r.da, static_cast<size_t>(r.lunghezza));
}
// The 11-byte amount at `da` of p into `a` of n.
inline void Importo(char* n, int a, const char* p, int da) { std::memcpy(n + a, p + da, LunghezzaImporto); }
// 1 January and 31 December of the year as "YYYYMMDD"; a date text that is a 31 December.
inline std::string Inizio(int anno) { return std::to_string(anno) + "0101"; }
inline std::string Fine(int anno) { return std::to_string(anno) + "1231"; }
inline bool Chiude(const std::string& data) { return data.size() == 8 && data.compare(4, 4, "1231") == 0; }
// Adds the 11-byte amounts a and b into r.
void Somma11(const char* a, const char* b, char* r);

// The municipality block: the code looked up in the table; `assorbente` receives the absorbing
// municipality (name, code, province) when the table names one and, with `soloFinoA` > 0, its
// suppression year is at most that year. True when it did.
struct Comune {
    std::string nome, codice, provincia;
};
bool ComuneAssorbente(const char* codice, int soloFinoA, Comune& assorbente, char* bufferComune);

// ---- land and buildings of one record ---------------------------------------------------------
// The state the buildings and land steps share with the routines of one record.
struct StatoPasso {
    int modo = 0;                 // 1: the option that makes the IMU periods records of their own
    int precedente = -1;          // last year's archive (lookups and checks)
    int corrente = -1;            // this year's archive, where the records go
    int coefficienti = -1;        // "/usr/base/tabb1" (buildings)
    int aliquote = -1;            // "/usr/base/alimu" (buildings)
    int unica = -1;               // "/usr/base/unica"
    int contrattiPrecedenti = -1;  // the lease contracts (buildings)
    int contrattiCorrenti = -1;
    int prossimoNumero = 1;       // the number the next variation record takes
};

// One building: 0, -1 when a layout does not load. `precedente` is the logical record.
int fnAdeguaFabbricato(const char* precedente, char tipo, StatoPasso& passo, char* nuovo);
int fnFabbricatoConVariazioni(const char* record);
int fnEsisteVariazioneDaFabbricato(const char* record, int handle);
int fnEsisteVariazioneSuccessiva(const char* record, int handle);
// With flag 0: 1 when the building the record comes from had months in an IMU period after the
// first.
int fnRiportaDaOrigineControllo(const char* record, int handle);

// The IMU rules of the building record `r` for its period i (the main-dwelling links are looked
// up in last year's archive `precedente`): the kind of dwelling (3 main dwelling, 2 appurtenance
// of a luxury main dwelling, 0 neither), the exemption code at 461, the F24 tax code.
int fnTipoAbitazioneIMU(const char* r, int i, int precedente);
void sbCodiceEsenzioneIMU(char* r, int i, int precedente);
int fnCodiceTributoIMU(const char* r, int j, int aliquote);
inline constexpr int TributoAbitazionePrincipale = 3912;
inline constexpr int TributoAltriFabbricati = 3918;
inline constexpr int TributoRuraliStrumentali = 3913;
inline constexpr int TributoGruppoDStato = 3925;
inline constexpr int TributoGruppoDComune = 3930;
inline constexpr int TributoInVendita = 3939;

// The records that hang on a building: monthly grid, lease contracts, IMU cost, previous-year
// summary, linked entries. `p` is last year's logical building; 0, -1 after a layout error.
int fnRiportaRecordIL(const char* p, StatoPasso& passo);
void fnRiportaContrattiFabbricato(const char* p, StatoPasso& passo);
int fnScriviCostoIMUFabbricato(const char* p, StatoPasso& passo, char* costo);
int fnScriviAnnoPrecFabbricato(const char* p, StatoPasso& passo, const char* costo);
void sbRiportaEntiUnicaFabbricato(const char* p, char* n, int unica);

// One land record with its companion: 0, -1 when a layout does not load.
int fnAdeguaTerreno(const char* precedente, const char* compagno, StatoPasso& passo, char* nuovo);
int fnTerrenoConVariazioni(const char* record, int handle);
int fnTerrenoConMesiVariazione(const char* record, int handle);
int fnEsisteVariazioneSuccessivaTerreno(const char* record, int handle);
int fnEsisteVariazioneDaTerreno(const char* record, int handle);

// The first key of a step's walk in `s` (`lunghezza` bytes): blanks, kind "A", the ADEDICH tax
// code `codice` when there is one, number 0.
void ChiaveInizialeImmobili(char* s, int lunghezza, const std::optional<std::string>& codice);
// How the land or buildings step treats a record of last year by its variation mark: the quadro
// letter of its notes, the offset of its origin number, and the lookups in last year's archive.
struct RegoleVariazione {
    char quadro;
    int marca, numeroOrigine;
    int (*variazioneDa)(const char* record, int handle);     // a variation record made from it
    int (*mesiDaOrigine)(const char* record, int handle);    // its origin keeps months (option 1)
    int (*successiva)(const char* record, int handle);       // the next variation record
};
// Whether last year's record `s` is carried, its notes copied when it is: a record without a mark
// is not when, with no IMU period of its own (`periodo` 0), a variation record made from it
// carries it; a variation record ("X") is not when its origin keeps it (with option `modo` 1) or
// a later variation record of the same origin does. Other marks are carried without notes.
bool RiportaConNote(const char* s, int periodo, int modo, int ricerche, int notePrecedenti, int noteCorrenti,
                    const RegoleVariazione& r);
// Calls `f` with every record of the kind and tax code in `handle` (2048 bytes), in number order,
// while it answers true.
void PerOgniRecord(int handle, char tipo, const char* codiceFiscale, const std::function<bool(const char*)>& f);
// Reads the record of the kind, tax code and number into `record` (2048): true when found.
bool LeggiRecord(int handle, char tipo, const char* codiceFiscale, int numero, char* record);

// The possession period of the tax year of a land or building record n, after its own rules, from
// last year's record p: an empty start is 1 January of `anno`; an empty end is the end of
// possession when it lies after the start and either date of possession falls in `anno`, else
// 31 December; an end of IMU possession before the first IMU period's end closes the period there
// (days counted from 1 January), otherwise the days run from start to end.
struct CampiPeriodo {
    int inizio, fine, finePossesso, finePossessoImu, imuFine, giorni;
    int imuInizio, imuMesi;  // the first IMU period's start date and months (x5 as imuFine)
};
void RegolaFinalePeriodo(char* n, const char* p, int anno, const CampiPeriodo& c);
// The possession period of the tax year of a record whose IMU periods are not converted: an
// end of possession within `anno` closes it there; otherwise the whole year (the simulation year,
// or nothing when the possession ended the year before, while a simulation is being made); no
// days when the possession ended in a year before `anno`.
void PeriodoAnnoImposta(char* n, const char* p, int anno, bool simulazione, const CampiPeriodo& c);
// The IMU period of p that closes the year (its index, -1 when none does) becomes the first IMU
// period of n: from 1 January of the year after to its 31 December, or to an earlier end of IMU
// possession, with its months.
int PrimoPeriodoImu(char* n, const char* p, const CampiPeriodo& c);
// The head of a record made from an IMU period of p: blank and cleaned to `lunghezza` bytes, p's
// kind, tax code and modules, the number given, p's number as its origin at `numeroOrigine` and
// the "X" at `marca`.
void IntestaVariazioneImu(char* v, int lunghezza, const char* p, int numero, int numeroOrigine, int marca);
// The possession period of a record made from IMU period g of p: the IMU period's, closed earlier
// by the end of IMU possession, and its days.
void PeriodoDaImu(char* v, const char* p, int g, const CampiPeriodo& c);

// The variation records of land and buildings (`marca` the offset of their "X", `origine` that of
// the number they come from): 1 when the archive holds one whose origin is the record, or when
// the record's next number is one with the same origin as the record; else 0.
int EsisteVariazioneDa(const char* record, int handle, int marca, int origine);
int EsisteVariazioneSuccessiva(const char* record, int handle, int marca, int origine);

// Reads a logical building (first half and second half) of last year's archive: true when the
// first half exists (the second half is then blank when missing).
bool LeggiFabbricato(int handle, char tipo, const char* codiceFiscale, int numero, char* logico);

}  // namespace adeg::immobili
