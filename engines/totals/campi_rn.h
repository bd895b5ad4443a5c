#pragma once
// The fields of the RN work buffer (layout 0 of the form environment "rd4qrn01": the two records
// of a pair and the work fields behind them) that the computation reaches by meaning. Amounts
// are 7 bytes (LunghezzaImporto), flags 1 byte; each constant is the field's byte offset, and
// a test holds every one against the descriptor's field of the same offset and length.
//
// A guard flag beside a computed field is ' ' while the engine computes it and 'X' once the
// user typed the value, which the engine then keeps.
namespace rn::campo {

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

}  // namespace rn::campo

// The RN figures the computation hands back in its caller's record (the expenses record of
// quadro RP, layout 4 of the environment), each the RN field of the same name.
namespace rn::oneri {
inline constexpr int RedditoComplessivo = 1208;
inline constexpr int RedditoComplessivoEsteso = 1215;
inline constexpr int AgevolazioneTotale = 1222;
inline constexpr int DeduzioneImponibile = 1229;  // not a field of the expenses layout
inline constexpr int ImpostaLorda = 1236;

// The rent rows of quadro RP in the record itself (one entry of each kind): the 2-byte days and,
// right after them, the 2-byte share in per cent.
inline constexpr int GiorniInquilini = 851;            // row RP71 code 1
inline constexpr int GiorniCanoneConvenzionale = 493;  // row RP71 code 2
inline constexpr int GiorniTrasferimentoLavoro = 503;  // row RP72
inline constexpr int GiorniGiovaniInquilini = 861;     // row RP71 code 4
inline constexpr int CanoneGiovaniInquilini = 1438;    // the rent of the young tenant
}  // namespace rn::oneri

// Fields the balance, ZFU, CR, delegation and pension steps use
// (each the descriptor field of that name: amounts 7 bytes unless marked).
namespace rn::campo {
inline constexpr int RNIMP0041 = 41;
inline constexpr int RNIMP0055 = 55;
inline constexpr int RNIMP0069 = 69;
inline constexpr int RNIMP0076 = 76;
inline constexpr int RNIMP0083 = 83;
inline constexpr int QNCREDDIMACC = 90;
inline constexpr int RNIMP0111 = 111;
inline constexpr int RNIMP0132 = 132;
inline constexpr int RNIMP0139 = 139;
inline constexpr int RNIMP0153 = 153;
inline constexpr int RNIMP0160 = 160;
inline constexpr int RNIMP0181 = 181;
inline constexpr int RNIMP0188 = 188;
inline constexpr int RNIMP0195 = 195;
inline constexpr int RNIMP0258 = 258;
inline constexpr int RNIMP0288 = 288;
inline constexpr int RNIMP0323 = 323;
inline constexpr int RNIMP0344 = 344;
inline constexpr int RNIMP0351 = 351;
inline constexpr int RNIMP0358 = 358;
inline constexpr int RNIMP0365 = 365;
inline constexpr int RNIMP0372 = 372;
inline constexpr int RNIMP0386 = 386;
inline constexpr int RNIMP0407 = 407;
inline constexpr int RNIMP0470 = 470;
inline constexpr int RNIMP0477 = 477;
inline constexpr int RNIMP0512 = 512;
inline constexpr int RNIMP0519 = 519;
inline constexpr int RNIMP0554 = 554;
inline constexpr int RNIMP0589 = 589;
inline constexpr int RNIMP0596 = 596;
inline constexpr int RNIMP0603 = 603;
inline constexpr int RNIMP0610 = 610;
inline constexpr int RNIMP0638 = 638;
inline constexpr int RNIMP0645 = 645;
inline constexpr int RNIMP0652 = 652;
inline constexpr int RNIMP0673 = 673;
inline constexpr int RNIMP0687 = 687;
inline constexpr int RNIMP0701 = 701;
inline constexpr int RNIMP0708 = 708;
inline constexpr int RedditoComplessivoRiportato = 715;  // RNIMP0715: the first pair's total income, carried
inline constexpr int ImpostaNettaRiportata = 722;  // RNIMP0722: the first pair's net tax, carried
inline constexpr int DifferenzaRiportata = 729;  // RNIMP0729: the first pair's difference, carried
inline constexpr int RNIMP0736 = 736;
inline constexpr int RNIMP0750 = 750;
inline constexpr int RNIMP0764 = 764;
inline constexpr int RNIMP0771 = 771;
inline constexpr int RNIMP0778 = 778;
inline constexpr int RNIMP0785 = 785;
inline constexpr int RNIMP0792 = 792;
inline constexpr int RNIMP0799 = 799;
inline constexpr int RNIMP0806 = 806;
inline constexpr int RNIMP0813 = 813;
inline constexpr int RNIMP0820 = 820;
inline constexpr int RNIMP0827 = 827;
inline constexpr int RNIMP0834 = 834;
inline constexpr int RNIMP0841 = 841;
inline constexpr int RNIMP0848 = 848;
inline constexpr int RNIMP0855 = 855;
inline constexpr int RNIMP0862 = 862;
inline constexpr int RNIMP0869 = 869;
inline constexpr int RNIMP0876 = 876;
inline constexpr int RNIMP0904 = 904;
inline constexpr int RNIMP0911 = 911;
inline constexpr int RNIMP0925 = 925;
inline constexpr int RNIMP0932 = 932;
inline constexpr int RNIMP0939 = 939;
inline constexpr int RNIMP0946 = 946;
inline constexpr int RNIMP0953 = 953;
inline constexpr int RNIMP0960 = 960;
inline constexpr int RNIMP0967 = 967;
inline constexpr int RNIMP0981 = 981;
inline constexpr int RNIMP0988 = 988;
inline constexpr int RNIMP0995 = 995;
inline constexpr int RNIMP1023 = 1023;
inline constexpr int RNFLAG1083 = 1083;  // 1 byte
inline constexpr int RNIMP1084 = 1084;
inline constexpr int RNIMP1096 = 1096;
inline constexpr int RNIMP1103 = 1103;
inline constexpr int RNIMP1124 = 1124;
inline constexpr int CreditoPrimaCoppia = 1145;  // RNIMP1145: the first pair's credit (RN 1072) in the second pair
inline constexpr int RNIMP1152 = 1152;
inline constexpr int RNIMP1159 = 1159;
inline constexpr int RNIMP1166 = 1166;
inline constexpr int RNIMP1208 = 1208;
inline constexpr int RNIMP1215 = 1215;
inline constexpr int RNIMP1229 = 1229;
inline constexpr int CreditoControAcconti = 1236;  // RNIMP1236: the credit that can be set against the advances
inline constexpr int CreditoResiduoAcconti = 1257;  // RNIMP1257: the credit left once set against the advances
inline constexpr int RNIMP1285 = 1285;
inline constexpr int RNIMP1292 = 1292;
inline constexpr int RNIMP1299 = 1299;
inline constexpr int RNFLAG1320 = 1320;  // 1 byte
inline constexpr int RNIMP1323 = 1323;
inline constexpr int RNIMP1330 = 1330;
inline constexpr int RNFLAG1337 = 1337;  // 1 byte
inline constexpr int RNFLAG1339 = 1339;  // 1 byte
inline constexpr int RNFLAG1340 = 1340;  // 1 byte
inline constexpr int RNIMP1342 = 1342;
inline constexpr int RNIMP1349 = 1349;
inline constexpr int RNIMP1356 = 1356;
inline constexpr int RNIMP1363 = 1363;
inline constexpr int RNIMP1372 = 1372;
inline constexpr int RNIMP1379 = 1379;
inline constexpr int RNIMP1386 = 1386;
inline constexpr int RNIMP1393 = 1393;
inline constexpr int RNIMP1414 = 1414;
inline constexpr int RNFLAG1421 = 1421;  // 1 byte
inline constexpr int RNFLAG1424 = 1424;  // 1 byte
inline constexpr int RNIMP1450 = 1450;
inline constexpr int RNIMP1457 = 1457;
inline constexpr int RNIMP1471 = 1471;
inline constexpr int RNIMP1478 = 1478;
inline constexpr int RNIMP1499 = 1499;
inline constexpr int RNIMP1506 = 1506;
inline constexpr int RNIMP1564 = 1564;
inline constexpr int RNIMP1571 = 1571;
inline constexpr int RNIMP1578 = 1578;
inline constexpr int RNIMP1592 = 1592;
inline constexpr int RNIMP1684 = 1684;
inline constexpr int RNIMP1719 = 1719;
inline constexpr int RNIMP1726 = 1726;
inline constexpr int RNIMP1733 = 1733;
inline constexpr int RNIMP1761 = 1761;
inline constexpr int RNIMP1768 = 1768;
inline constexpr int RNIMP1775 = 1775;
inline constexpr int RNIMP1782 = 1782;
inline constexpr int RNIMP1796 = 1796;
inline constexpr int RNIMP1810 = 1810;
inline constexpr int RNIMP1845 = 1845;
inline constexpr int RNIMP1865 = 1865;
inline constexpr int RNIMP1872 = 1872;
inline constexpr int RNFLAG1879 = 1879;  // 1 byte
inline constexpr int RNIMP1880 = 1880;
inline constexpr int RNIMP1894 = 1894;
inline constexpr int RNIMP1908 = 1908;
inline constexpr int RNIMP1931 = 1931;
inline constexpr int RNIMP1980 = 1980;
inline constexpr int RNIMP1994 = 1994;
inline constexpr int RNFLAG2001 = 2001;  // 1 byte
inline constexpr int RNFLAG2005 = 2005;  // 1 byte
inline constexpr int RNFLAG2006 = 2006;  // 1 byte
inline constexpr int RNFLAG2007 = 2007;  // 1 byte
inline constexpr int RNIMP2020 = 2020;
inline constexpr int RNIMP2034 = 2034;
inline constexpr int RNIMP2041 = 2041;
inline constexpr int RNIMP2069 = 2069;
inline constexpr int RNIMP2076 = 2076;
inline constexpr int RNIMP2083 = 2083;
inline constexpr int RNIMP2090 = 2090;
inline constexpr int RNIMP2097 = 2097;
inline constexpr int RNIMP2104 = 2104;
inline constexpr int RNIMP2111 = 2111;
inline constexpr int RNIMP2125 = 2125;
inline constexpr int RNIMP2139 = 2139;
inline constexpr int RNIMP2146 = 2146;
inline constexpr int RNIMP2153 = 2153;
inline constexpr int RNIMP2160 = 2160;
inline constexpr int RNIMP2188 = 2188;
inline constexpr int RNIMP2209 = 2209;
inline constexpr int RNIMP2216 = 2216;
inline constexpr int RNIMP2223 = 2223;
inline constexpr int RNIMP2230 = 2230;
inline constexpr int RNIMP2237 = 2237;
inline constexpr int RNIMP2244 = 2244;
inline constexpr int RNIMP2251 = 2251;
inline constexpr int RNIMP2258 = 2258;
inline constexpr int RNIMP2265 = 2265;
inline constexpr int RNIMP2272 = 2272;
inline constexpr int RNIMP2279 = 2279;
inline constexpr int RNIMP2286 = 2286;
inline constexpr int RNIMP2293 = 2293;
inline constexpr int RNIMP2300 = 2300;
inline constexpr int RNIMP2307 = 2307;
inline constexpr int RNIMP2314 = 2314;
inline constexpr int RNIMP2321 = 2321;
inline constexpr int RNIMP2328 = 2328;
inline constexpr int CreditoResiduo = 2335;  // RNIMP2335: the credit left in all
inline constexpr int RNIMP2342 = 2342;
inline constexpr int RNIMP2349 = 2349;
inline constexpr int RNIMP2356 = 2356;
inline constexpr int RNIMP2370 = 2370;
inline constexpr int RNIMP2377 = 2377;
inline constexpr int RNIMP2384 = 2384;
inline constexpr int RNIMP2391 = 2391;
inline constexpr int RNIMP2398 = 2398;
inline constexpr int RNIMP2405 = 2405;
inline constexpr int RNIMP2412 = 2412;
inline constexpr int RNIMP2426 = 2426;
inline constexpr int RNIMP2433 = 2433;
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
inline constexpr int RNIMP2517 = 2517;
inline constexpr int RNIMP2524 = 2524;
inline constexpr int RNIMP2531 = 2531;
inline constexpr int RNIMP2538 = 2538;
inline constexpr int RNIMP2545 = 2545;
inline constexpr int RNIMP2552 = 2552;
inline constexpr int RNIMP2559 = 2559;
inline constexpr int RNIMP2566 = 2566;
inline constexpr int RNIMP2573 = 2573;
inline constexpr int RNIMP2580 = 2580;
inline constexpr int RNIMP2587 = 2587;
inline constexpr int RNIMP2594 = 2594;
inline constexpr int RNIMP2601 = 2601;
inline constexpr int RNIMP2608 = 2608;
inline constexpr int RNIMP2615 = 2615;
inline constexpr int RNIMP2622 = 2622;
inline constexpr int RNIMP2629 = 2629;
inline constexpr int RNIMP2636 = 2636;
inline constexpr int RNIMP2643 = 2643;
inline constexpr int RNIMP2650 = 2650;
inline constexpr int RNIMP2657 = 2657;
inline constexpr int RNIMP2664 = 2664;
inline constexpr int RNIMP2671 = 2671;
inline constexpr int RNIMP2678 = 2678;
inline constexpr int RNIMP2685 = 2685;
inline constexpr int RNIMP2692 = 2692;
inline constexpr int RNIMP2699 = 2699;
inline constexpr int RNIMP4236 = 4236;
inline constexpr int RNIMP4243 = 4243;
inline constexpr int RNIMP4250 = 4250;
inline constexpr int RNIMP4257 = 4257;
inline constexpr int RNIMP4264 = 4264;
inline constexpr int RNIMP4271 = 4271;
inline constexpr int RNIMP4278 = 4278;
inline constexpr int RNIMP4285 = 4285;
inline constexpr int TributoSaldo = 4292;  // RNTRIB4292: 4 characters, the tax code of the balance
}  // namespace rn::campo
