#pragma once
// The fields of quadro RN: the stored record "N" of "/usr/diz4/qn" and the RN work buffer laid on it
// (layout 0 of the form environment "rd4qrn01": the two records of a pair and the work fields behind
// them), as the totals computation and the other engines reach them by meaning. Amounts
// are 7 bytes (LunghezzaImporto), flags 1 byte; each constant is the field's byte offset, and
// a test holds every one against the descriptor's field of the same offset and length.
//
// A guard flag beside a computed field is ' ' while the engine computes it and 'X' once the
// user typed the value, which the engine then keeps.
#include "engines/campi/chiave.h"

namespace quadri::rn {
// ---- the key of the stored record "N" (archive "/usr/diz4/qn"): type and tax code as every quadro
// record (engines/campi/chiave.h), then the return's number and the record code ------------------
inline constexpr int NumeroDichiarazione = 17;  // RNINTERO, 2-byte integer: 0 the return itself
inline constexpr int CodiceRecord = 19;         // QNQUADRO: 'N', '1', '2'

// The credits used against the IRPEF advances (QNCREDDIMACC), which quadro RQ takes.
inline constexpr int CreditoAcconti = 90;

// ---- the mode of the quadro and the indicators the computation sets ---------------------------
inline constexpr int FlagCalcolo = 272;                // 'N' computed by the engine, 'S' typed
inline constexpr int RedditoImponibileNegativo = 1447; // 'X': the taxable income came out < 0
inline constexpr int ImpostaLordaAzzerata = 1341;      // 'X': the gross tax was cleared
inline constexpr int ImpostaNettaNegativa = 1448;      // 'X': the net tax came out < 0
// 'X' in the first pair: its second-pass income carries into the second pair.
inline constexpr int RiportoSecondoPassaggio = 1338;

// ---- guard flags (' ' computed, 'X' typed), by the field each guards ----------------------------
inline constexpr int ManualeAgevolazioneUsata = 1627;
inline constexpr int ManualeRedditoImponibile = 2008;
inline constexpr int ManualeImpostaLorda = 2009;
inline constexpr int ManualeCreditoRN24Col1 = 2010;
inline constexpr int ManualeCreditoRN24Col2 = 2011;
inline constexpr int ManualeCreditoRN24Col3 = 273;
inline constexpr int ManualeCreditoRN24Col4 = 1091;
inline constexpr int ManualeCreditoRN24Col5 = 2068;
inline constexpr int ManualeCreditoRN24Col6 = 2769;
inline constexpr int ManualeCreditoRN29 = 2004;
inline constexpr int ManualeAltreRitenute = 1548;
inline constexpr int ManualeRitenuteTotali = 1556;
inline constexpr int Manuale132 = 1321;    // RN 132: the sum of AQ 175-203
inline constexpr int Manuale1733 = 1449;   // RN 1733: AQ 595 outside quadro LM
inline constexpr int ManualeRipartoResiduo = 1322;  // the split of the residual credits
inline constexpr int ManualeTrattamentoIntegrativo = 2771;

// The values of the flags.
inline constexpr char Automatico = 'N';    // FlagCalcolo
inline constexpr char Manuale = 'S';       // FlagCalcolo
inline constexpr char Barrato = 'X';
inline constexpr char NonBarrato = ' ';

// ---- total income ---------------------------------------------------------------------------------
inline constexpr int SommaRedditi = 883;
inline constexpr int SommaPerdite = 167;
inline constexpr int DeduzioniRedditiSpecifici = 48;   // capped by the incomes they belong to
inline constexpr int RedditoDopoPerdite = 216;         // after the losses and those deductions
inline constexpr int QuotaRegimeSeparato = 237;        // the share of AQ 343/350/357
inline constexpr int AgevolazioneUsata = 1606;         // set against the entitlement of AQ 420-434
inline constexpr int AgevolazioneResidua = 1613;
inline constexpr int AgevolazioneData = 1620;
inline constexpr int AgevolazioneTotale = 1628;        // given + used
inline constexpr int RedditoComplessivoProvvisorio = 244;
inline constexpr int RedditoComplessivoCalcolato = 1973;
inline constexpr int RedditoComplessivo = 890;         // row RN1 column 5
// The total income with AQ 441, RN 680 and AQ 259: the income the detraction tests take.
inline constexpr int RedditoComplessivoEsteso = 1044;
inline constexpr int DeduzioneImponibile = 1698;       // subtracted for the taxable income
inline constexpr int RedditoAssorbePerdite = 209;
inline constexpr int PerditeAssorbite = 540;
inline constexpr int OneriDeducibili = 1187;
inline constexpr int RedditoImponibile = 1201;         // row RN4

// ---- gross tax ------------------------------------------------------------------------------------
inline constexpr int RedditoFondoScaglioni = 1901;     // taxed at the bottom of the brackets
inline constexpr int ImpostaFondoScaglioni = 1987;
inline constexpr int BaseScaglioni = 223;
inline constexpr int ImpostaScaglioni = 230;
inline constexpr int ImpostaLorda = 1002;              // row RN5
// In the re-determination: the gross tax less the tax of the re-determined income.
inline constexpr int ImpostaLordaRideterminata = 27;
inline constexpr int CreditoEntroTrentaPerCento = 1492; // capped at 30% of the gross tax

// ---- family and work detractions ----------------------------------------------------------------
inline constexpr int DetrazioneConiuge = 1740;
inline constexpr int DetrazioneFigli = 1747;
inline constexpr int DetrazioneFamigliaNumerosa = 1754;
inline constexpr int DetrazioneAltriFamiliari = 1917;
inline constexpr int DetrazioneLavoroDipendente = 1924;
inline constexpr int DetrazionePensione = 1852;
inline constexpr int DetrazioneAltriRedditi = 2027;
inline constexpr int FlagDetrazioniLavoro = 2012;      // the flag the work detractions return
inline constexpr int TotaleDetrazioniFamigliaLavoro = 547;
// The detractions above in the order they are summed (and copied in the re-determination).
inline constexpr int DetrazioniFamigliaLavoro[] = {
    DetrazioneConiuge,          DetrazioneFigli,   DetrazioneFamigliaNumerosa, DetrazioneAltriFamiliari,
    DetrazioneLavoroDipendente, DetrazionePensione, DetrazioneAltriRedditi};

// ---- rent and expense detractions --------------------------------------------------------------
inline constexpr int DetrazioneInquilini = 1705;
inline constexpr int DetrazioneCanoneConvenzionale = 1712;
inline constexpr int DetrazioneGiovaniInquilini = 1824;
inline constexpr int DetrazioneTrasferimentoLavoro = 1831;
inline constexpr int DetrazioniCanoni = 1838;          // the four above and RN 118
inline constexpr int DetrazioniCanoniUsate = 456;
inline constexpr int DetrazioniCanoniNonUsate = 393;
inline constexpr int DetrazioneOneri = 146;            // the expenses of quadro RP at their rates
inline constexpr int DetrazioneSpeseMediche = 1642;

// ---- net tax --------------------------------------------------------------------------------------
inline constexpr int TotaleDetrazioni = 918;
inline constexpr int ImpostaNetta = 1030;
inline constexpr int RedditoCampione = 2013;           // the income of Campione d'Italia
inline constexpr int RiduzioneCampione = 1131;
inline constexpr int RiduzioneZes = 2419;          // the same reduction for the ZES income
inline constexpr int CreditoRN24Col1 = 1649;
inline constexpr int CreditoRN24Col2 = 1656;
inline constexpr int CreditoRN24Col3 = 1425;
inline constexpr int CreditoRN24Col4 = 1432;
inline constexpr int CreditoRN24Col5 = 2118;
inline constexpr int CreditoRN24Col6 = 1138;
inline constexpr int TotaleCrediti = 1663;         // with RN 1642

// ---- credits, withholdings, difference ------------------------------------------------------------
inline constexpr int CreditoRN29Col1 = 1789;
inline constexpr int CreditoRN29 = 20;                 // row RN29 column 2, the whole credit
inline constexpr int RitenuteNonUtilizzate = 1271;     // row RN33 column 3
inline constexpr int RitenuteTotali = 202;             // row RN33 column 4
inline constexpr int AltreRitenuteSubite = 1803;
inline constexpr int Differenza = 1037;                // row RN34
inline constexpr int CreditiUtilizzati = 1527;         // row RN35, the credits of quadro RU

// ---- balance, integrative treatment, advances ----------------------------------------------------
inline constexpr int SaldoDebito = 1065;               // the tax due
inline constexpr int SaldoCredito = 1072;
inline constexpr int TrattamentoDovuto = 1513;
inline constexpr int TrattamentoDaRicevere = 1534;
inline constexpr int TrattamentoDaRestituire = 1541;
inline constexpr int PrimoAcconto = 1051;
inline constexpr int SecondoAcconto = 1058;
inline constexpr int PrimoAccontoIndicato = 1110;      // as typed
inline constexpr int SecondoAccontoIndicato = 1117;
inline constexpr int PrimoAccontoUsato = 1009;
inline constexpr int SecondoAccontoUsato = 1016;
inline constexpr int CreditoSulPrimoAcconto = 1243;
inline constexpr int CreditoSulSecondoAcconto = 1250;
inline constexpr int PrimoAccontoResiduo = 1400;
inline constexpr int SecondoAccontoResiduo = 1407;
inline constexpr int TotaleAcconti = 1264;

// ---- the ZFU columns: each main field as the re-determination of the urban free zone computes it --
inline constexpr int ZfuRedditoComplessivo = 743;      // row RS301
inline constexpr int ZfuOneriDeducibili = 1194;
inline constexpr int ZfuRedditoImponibile = 757;       // row RS304
inline constexpr int ZfuImpostaLorda = 1635;
inline constexpr int ZfuTotaleDetrazioniFamigliaLavoro = 1557;
inline constexpr int ZfuTotaleDetrazioni = 1585;
inline constexpr int ZfuTotaleCrediti = 1677;
inline constexpr int ZfuImpostaNetta = 1599;
inline constexpr int ZfuDifferenza = 1180;

// ---- residual credits: the columns of row RN47 (and of RS347 for the ZFU) and the rows the exit checks
// hold them against ----------------------------------------------------------------------------------
inline constexpr int RigoRN19Col1 = 617;
inline constexpr int RigoRN20Col1 = 2195;
inline constexpr int RigoRN21Col1 = 561;
inline constexpr int RigoRN28Col1 = 1159;
inline constexpr int RigoRN30Col2 = 645;
inline constexpr int RigoRN30Col5 = 2244;
inline constexpr int RigoRN30Col7 = 2188;
inline constexpr int RigoRN32Col4 = 139;
inline constexpr int RigoRN32Col7 = 519;
inline constexpr int RigoRN32Col11 = 2426;
inline constexpr int RigoRN32Col12 = 2433;
inline constexpr int RigoRN32Col16 = 2629;
inline constexpr int RigoRN32Col17 = 2643;
inline constexpr int RigoRN32Col18 = 2657;
inline constexpr int RigoRN32Col19 = 2671;
inline constexpr int ResiduoRN47Col1 = 1478;
inline constexpr int ResiduoRN47Col2 = 2230;
inline constexpr int ResiduoRN47Col3 = 673;
inline constexpr int ResiduoRN47Col6 = 1564;
inline constexpr int ResiduoRN47Col11 = 1571;
inline constexpr int ResiduoRN47Col12 = 1578;
inline constexpr int ResiduoRN47Col13 = 1450;
inline constexpr int ResiduoRN47Col14 = 1457;
inline constexpr int ResiduoRN47Col15 = 2125;
inline constexpr int ResiduoRN47Col21 = 953;
inline constexpr int ResiduoRN47Col26 = 1761;
inline constexpr int ResiduoRN47Col27 = 2265;
inline constexpr int ResiduoRN47Col28 = 2272;
inline constexpr int ResiduoRN47Col31 = 1865;
inline constexpr int ResiduoRN47Col32 = 2279;
inline constexpr int ResiduoRN47Col33 = 2111;
inline constexpr int ResiduoRN47Col36 = 687;
inline constexpr int ResiduoRN47Col37 = 708;
inline constexpr int ResiduoRN47Col38 = 41;
inline constexpr int ResiduoRN47Col39 = 946;
inline constexpr int ResiduoRN47Col40 = 1372;
inline constexpr int ResiduoRN47Col42 = 1592;
inline constexpr int ResiduoRN47Col43 = 2237;
inline constexpr int ResiduoRN47Col44 = 2349;
inline constexpr int ResiduoRN47Col45 = 2370;
inline constexpr int ResiduoRN47Col46 = 2377;
inline constexpr int ResiduoRN47Col47 = 2384;
inline constexpr int ResiduoRN47Col48 = 2517;
inline constexpr int ResiduoRN47Col51 = 2524;
inline constexpr int ResiduoRN47Col52 = 2531;
inline constexpr int ResiduoRN47Col53 = 2538;
inline constexpr int ResiduoRN47Col54 = 2545;
inline constexpr int ResiduoRS347Col1 = 1931;
inline constexpr int ResiduoRS347Col2 = 2286;
inline constexpr int ResiduoRS347Col3 = 596;
inline constexpr int ResiduoRS347Col6 = 750;
inline constexpr int ResiduoRS347Col11 = 771;
inline constexpr int ResiduoRS347Col12 = 778;
inline constexpr int ResiduoRS347Col13 = 1471;
inline constexpr int ResiduoRS347Col14 = 1684;
inline constexpr int ResiduoRS347Col15 = 2139;
inline constexpr int ResiduoRS347Col21 = 1084;
inline constexpr int ResiduoRS347Col26 = 1994;
inline constexpr int ResiduoRS347Col27 = 2293;
inline constexpr int ResiduoRS347Col28 = 2300;
inline constexpr int ResiduoRS347Col31 = 1023;
inline constexpr int ResiduoRS347Col32 = 2307;
inline constexpr int ResiduoRS347Col33 = 2146;
inline constexpr int ResiduoRS347Col36 = 1363;
inline constexpr int ResiduoRS347Col37 = 1386;
inline constexpr int ResiduoRS347Col38 = 1342;
inline constexpr int ResiduoRS347Col39 = 1393;
inline constexpr int ResiduoRS347Col40 = 1414;
inline constexpr int ResiduoRS347Col42 = 1768;
inline constexpr int ResiduoRS347Col43 = 2356;
inline constexpr int ResiduoRS347Col44 = 2391;
inline constexpr int ResiduoRS347Col45 = 2398;
inline constexpr int ResiduoRS347Col46 = 2405;
inline constexpr int ResiduoRS347Col47 = 2412;
inline constexpr int ResiduoRS347Col48 = 2559;

// ---- the fields whose only name is the descriptor's (RNIMPnnnn the 7-byte amount at nnnn, RNFLAGnnnn
// the flag byte at nnnn): a reader finds each in the layout by that name ------------------------
inline constexpr int RNIMP0034 = 34;
inline constexpr int RNIMP0055 = 55, RNIMP0062 = 62, RNIMP0104 = 104;
inline constexpr int RNIMP0111 = 111, RNIMP0118 = 118, RNIMP0125 = 125, RNIMP0132 = 132;
inline constexpr int RNIMP0160 = 160, RNIMP0174 = 174, RNIMP0181 = 181, RNIMP0188 = 188;
inline constexpr int RNIMP0195 = 195, RNIMP0251 = 251, RNIMP0258 = 258, RNIMP0265 = 265;
inline constexpr int RNIMP0274 = 274, RNIMP0281 = 281, RNIMP0288 = 288, RNIMP0295 = 295;
inline constexpr int RNIMP0302 = 302, RNIMP0309 = 309, RNIMP0316 = 316, RNIMP0323 = 323;
inline constexpr int RNIMP0330 = 330, RNIMP0337 = 337, RNIMP0344 = 344, RNIMP0351 = 351;
inline constexpr int RNIMP0358 = 358, RNIMP0365 = 365, RNIMP0379 = 379, RNIMP0386 = 386;
inline constexpr int RNIMP0400 = 400, RNIMP0407 = 407, RNIMP0414 = 414, RNIMP0421 = 421;
inline constexpr int RNIMP0428 = 428, RNIMP0435 = 435, RNIMP0442 = 442, RNIMP0449 = 449;
inline constexpr int RNIMP0463 = 463, RNIMP0470 = 470, RNIMP0477 = 477, RNIMP0484 = 484;
inline constexpr int RNIMP0491 = 491, RNIMP0498 = 498, RNIMP0505 = 505, RNIMP0512 = 512;
inline constexpr int RNIMP0526 = 526, RNIMP0533 = 533, RNIMP0554 = 554, RNIMP0568 = 568;
inline constexpr int RNIMP0575 = 575, RNIMP0582 = 582, RNIMP0624 = 624, RNIMP0631 = 631;
inline constexpr int RNIMP0638 = 638, RNIMP0652 = 652, RNIMP0659 = 659, RNIMP0666 = 666;
inline constexpr int RNIMP0680 = 680, RNIMP0694 = 694, RNIMP0701 = 701;
inline constexpr int RNIMP0764 = 764, RNIMP0792 = 792;
inline constexpr int RNIMP0799 = 799, RNIMP0806 = 806, RNIMP0813 = 813, RNIMP0820 = 820;
inline constexpr int RNIMP0827 = 827, RNIMP0897 = 897, RNIMP0925 = 925, RNIMP0974 = 974;
inline constexpr int RNFLAG1083 = 1083, RNIMP1096 = 1096, RNIMP1103 = 1103, RNIMP1124 = 1124;
inline constexpr int RNIMP1152 = 1152, RNIMP1208 = 1208, RNIMP1222 = 1222;
inline constexpr int RNIMP1229 = 1229, RNIMP1278 = 1278, RNIMP1292 = 1292;
inline constexpr int RNFLAG1320 = 1320, RNFLAG1339 = 1339, RNFLAG1340 = 1340, RNIMP1349 = 1349;
inline constexpr int RNIMP1379 = 1379, RNFLAG1421 = 1421, RNFLAG1424 = 1424, RNIMP1439 = 1439;
inline constexpr int RNIMP1464 = 1464, RNIMP1506 = 1506, RNIMP1520 = 1520, RNIMP1670 = 1670;
inline constexpr int RNIMP1719 = 1719, RNIMP1733 = 1733, RNIMP1782 = 1782, RNIMP1796 = 1796;
inline constexpr int RNIMP1810 = 1810, RNIMP1817 = 1817, RNIMP1872 = 1872, RNFLAG1879 = 1879;
inline constexpr int RNIMP1908 = 1908, RNFLAG1915 = 1915, RNIMP1938 = 1938, RNIMP1945 = 1945;
inline constexpr int RNIMP1952 = 1952, RNIMP1959 = 1959, RNIMP1966 = 1966, RNIMP1980 = 1980;
inline constexpr int RNFLAG2001 = 2001, RNFLAG2005 = 2005, RNFLAG2006 = 2006, RNIMP2034 = 2034;
inline constexpr int RNIMP2069 = 2069, RNIMP2076 = 2076, RNIMP2090 = 2090, RNIMP2104 = 2104;
inline constexpr int RNIMP2202 = 2202, RNIMP2209 = 2209, RNIMP2223 = 2223, RNIMP2251 = 2251;
inline constexpr int RNIMP2258 = 2258, RNIMP2314 = 2314, RNIMP2321 = 2321, RNIMP2363 = 2363;
inline constexpr int RNIMP2440 = 2440, RNIMP2608 = 2608, RNIMP2615 = 2615, RNIMP2706 = 2706;
inline constexpr int RNIMP2713 = 2713, RNIMP4096 = 4096, RNIMP4103 = 4103, RNIMP4110 = 4110;
inline constexpr int RNIMP4117 = 4117, RNIMP4124 = 4124, RNIMP4131 = 4131, RNIMP4138 = 4138;
inline constexpr int RNIMP4145 = 4145, RNIMP4152 = 4152, RNIMP4159 = 4159, RNIMP4180 = 4180;
inline constexpr int RNIMP4187 = 4187, RNIMP4194 = 4194, RNIMP4201 = 4201, RNIMP4208 = 4208;
inline constexpr int RNIMP4229 = 4229, RNIMP4250 = 4250, RNIMP4257 = 4257, RNIMP4264 = 4264;
inline constexpr int RNIMP4271 = 4271, RNIMP4278 = 4278, RNIMP4285 = 4285, RNTRIB1816 = 4296;
inline constexpr int RNTRIB4001 = 4304;


// Fields the balance, ZFU, CR, delegation and pension steps use
// (each the descriptor field of that name: amounts 7 bytes unless marked).
inline constexpr int RNIMP0069 = 69;
inline constexpr int RNIMP0076 = 76;
inline constexpr int RNIMP0083 = 83;
inline constexpr int RNIMP0153 = 153;
inline constexpr int RNIMP0372 = 372;
inline constexpr int RNIMP0589 = 589;
inline constexpr int RNIMP0603 = 603;
inline constexpr int RNIMP0610 = 610;
inline constexpr int RedditoComplessivoRiportato = 715;  // RedditoComplessivoRiportato: the first pair's total income, carried
inline constexpr int ImpostaNettaRiportata = 722;  // ImpostaNettaRiportata: the first pair's net tax, carried
inline constexpr int DifferenzaRiportata = 729;  // DifferenzaRiportata: the first pair's difference, carried
inline constexpr int RNIMP0736 = 736;
inline constexpr int RNIMP0785 = 785;
inline constexpr int RNIMP0834 = 834;
inline constexpr int RNIMP0841 = 841;
inline constexpr int RNIMP0848 = 848;
inline constexpr int RNIMP0855 = 855;
inline constexpr int RNIMP0862 = 862;
inline constexpr int RNIMP0869 = 869;
inline constexpr int RNIMP0876 = 876;
inline constexpr int RNIMP0904 = 904;
inline constexpr int RNIMP0911 = 911;
inline constexpr int RNIMP0932 = 932;
inline constexpr int RNIMP0939 = 939;
inline constexpr int RNIMP0960 = 960;
inline constexpr int RNIMP0967 = 967;
inline constexpr int RNIMP0981 = 981;
inline constexpr int RNIMP0988 = 988;
inline constexpr int RNIMP0995 = 995;
inline constexpr int CreditoPrimaCoppia = 1145;  // CreditoPrimaCoppia: the first pair's credit (RN 1072) in the second pair
inline constexpr int RNIMP1166 = 1166;
inline constexpr int RNIMP1215 = 1215;
inline constexpr int CreditoControAcconti = 1236;  // CreditoControAcconti: the credit that can be set against the advances
inline constexpr int CreditoResiduoAcconti = 1257;  // RNIMP1257: the credit left once set against the advances
inline constexpr int RNIMP1285 = 1285;
inline constexpr int RNIMP1299 = 1299;
inline constexpr int RNIMP1323 = 1323;
inline constexpr int RNIMP1330 = 1330;
inline constexpr int RNFLAG1337 = 1337;  // 1 byte
inline constexpr int RNIMP1356 = 1356;
inline constexpr int RNIMP1499 = 1499;
inline constexpr int RNIMP1726 = 1726;
inline constexpr int RNIMP1775 = 1775;
inline constexpr int RNIMP1845 = 1845;
inline constexpr int RNIMP1880 = 1880;
inline constexpr int RNIMP1894 = 1894;
inline constexpr int RNFLAG2007 = 2007;  // 1 byte
inline constexpr int RNIMP2020 = 2020;
inline constexpr int RNIMP2041 = 2041;
inline constexpr int RNIMP2083 = 2083;
inline constexpr int RNIMP2097 = 2097;
inline constexpr int RNIMP2153 = 2153;
inline constexpr int RNIMP2160 = 2160;
inline constexpr int RNIMP2216 = 2216;
inline constexpr int RNIMP2328 = 2328;
inline constexpr int CreditoResiduo = 2335;  // RNIMP2335: the credit left in all
inline constexpr int RNIMP2342 = 2342;
inline constexpr int RNIMP2447 = 2447;
inline constexpr int RNIMP2454 = 2454;
inline constexpr int RNIMP2461 = 2461;
inline constexpr int RNIMP2468 = 2468;
inline constexpr int RNIMP2475 = 2475;
inline constexpr int RNIMP2482 = 2482;
inline constexpr int RNIMP2489 = 2489;
inline constexpr int RNIMP2496 = 2496;
inline constexpr int RNIMP2503 = 2503;
inline constexpr int RNIMP2510 = 2510;
inline constexpr int RNIMP2552 = 2552;
inline constexpr int RNIMP2566 = 2566;
inline constexpr int RNIMP2573 = 2573;
inline constexpr int RNIMP2580 = 2580;
inline constexpr int RNIMP2587 = 2587;
inline constexpr int RNIMP2594 = 2594;
inline constexpr int RNIMP2601 = 2601;
inline constexpr int RNIMP2622 = 2622;
inline constexpr int RNIMP2636 = 2636;
inline constexpr int RNIMP2650 = 2650;
inline constexpr int RNIMP2664 = 2664;
inline constexpr int RNIMP2678 = 2678;
inline constexpr int RNIMP2685 = 2685;
inline constexpr int RNIMP2692 = 2692;
inline constexpr int RNIMP2699 = 2699;
inline constexpr int RNIMP4236 = 4236;
inline constexpr int RNIMP4243 = 4243;
inline constexpr int TributoSaldo = 4292;  // RNTRIB4292: 4 characters, the tax code of the balance
}  // namespace quadri::rn
