#pragma once
// The record of quadro RT ("740_RT2", archive "/usr/diz4/qt"): capital gains of a financial nature
// in four sections (I at 20 percent, II at 26 percent, crypto-assets at 26 percent, rows
// RT85/RT86), the loss categories carried from earlier years, the excess tax of the previous
// return. The same archive holds the prospects of revalued participations (section "2") and
// crypto-assets (section "6") and the section-5 records. Offsets are 0-based bytes of the
// 2048-byte record; amounts 7 bytes, flags one character.

namespace rt {

// ---- the section and option flags ---------------------------------------------------------------
inline constexpr int FlagSezioneI = 163;      // "N" computes the section
inline constexpr int FlagSezioneII = 1347;
inline constexpr int FlagCripto = 24;
inline constexpr int FlagRT85 = 326;
inline constexpr int CopiaResidui = 834;      // "N": the residues 884-905 go to 835-870
inline constexpr int RivalutateI = 1337;      // "S": sale of revalued participations
inline constexpr int RivalutateII = 1348;
inline constexpr int RivalutateCripto = 25;
inline constexpr int RivalutateRT85 = 1333;
inline constexpr int PerditaManualeI = 1336;  // "X": the loss field by hand
inline constexpr int PerditaManualeII = 1353;
inline constexpr int PerditaManualeCripto = 26;
inline constexpr int PerditaManualeRT85 = 1335;
inline constexpr int ImpostaManualeI = 1338;  // "X": the tax field by hand
inline constexpr int ImpostaManualeII = 1357;
inline constexpr int ImpostaManualeCripto = 132;
inline constexpr int Manuale369 = 1339;
inline constexpr int Manuale827 = 826;
inline constexpr int Manuale156 = 155;
inline constexpr int EccedenzaUtenteI = 1352;   // "X": the excess used was set by the user
inline constexpr int EccedenzaUtenteII = 1358;
inline constexpr int EccedenzaUtenteCripto = 1356;
inline constexpr int Flag1344 = 1344;
inline constexpr int Flag1359 = 1359;

// ---- section I --------------------------------------------------------------------------------------
inline constexpr int CorrispettiviI = 164;    // RT1
inline constexpr int CostiI = 171;            // RT2
inline constexpr int MinusvalenzeI = 178;     // RT3 col. 1
inline constexpr int PlusvalenzeI = 185;      // RT3 col. 2
inline constexpr int EccedenzeI1 = 441;       // RT4 col. 1
inline constexpr int EccedenzeI2 = 427;       // RT4 col. 2
inline constexpr int EccedenzeI = 192;        // RT4 col. 3
inline constexpr int CertificateI1 = 27;      // RT5 col. 1
inline constexpr int CertificateI = 34;       // RT5 col. 2
inline constexpr int ImponibileI = 199;
inline constexpr int ImpostaI = 206;          // RT7
inline constexpr int EccedenzaUsataI = 41;    // RT8
inline constexpr int DovutaI = 48;
inline constexpr int CostoRivalutatoI1 = 1101;
inline constexpr int CostoRivalutatoI2 = 1108;
inline constexpr int RT11 = 383;

// ---- section II -------------------------------------------------------------------------------------
inline constexpr int CorrispettiviII = 1360;  // RT21
inline constexpr int CostiII = 1381;          // RT22
inline constexpr int MinusvalenzeII = 1388;   // RT23 col. 1
inline constexpr int PlusvalenzeII = 1402;    // RT23 col. 2
inline constexpr int EccedenzeII1 = 707;      // RT24 col. 1
inline constexpr int EccedenzeII2 = 700;
inline constexpr int EccedenzeII3 = 434;
inline constexpr int EccedenzeII = 1416;      // RT24 col. 4
inline constexpr int CertificateII1 = 1423;   // RT25 col. 1
inline constexpr int CertificateII = 1430;    // RT25 col. 2
inline constexpr int ImponibileII = 1437;
inline constexpr int ImpostaII = 1444;        // RT27
inline constexpr int EccedenzaUsataII = 1318;
inline constexpr int DovutaII = 714;
inline constexpr int RT30 = 1395;
inline constexpr int CostoRivalutatoII1 = 1367;
inline constexpr int CostoRivalutatoII2 = 1374;

// ---- crypto-assets ------------------------------------------------------------------------------------
inline constexpr int CorrispettiviCripto = 213;
inline constexpr int CostiCripto = 234;
inline constexpr int MinusvalenzeCripto = 242;   // RT33 col. 1
inline constexpr int PlusvalenzeCripto = 277;    // RT33 col. 2
inline constexpr int RT34Col2 = 291;
inline constexpr int RT35Col2 = 312;
inline constexpr int ImponibileCripto = 319;
inline constexpr int ImpostaCripto = 334;
inline constexpr int Cripto341 = 341;
inline constexpr int DovutaCripto = 348;
inline constexpr int Cripto284 = 284;
inline constexpr int Cripto305 = 305;
inline constexpr int CopiaMinusCripto = 1486;
inline constexpr int FonteRT35 = 982;
inline constexpr int CostoRivalutatoCripto1 = 220;
inline constexpr int CostoRivalutatoCripto2 = 227;

// ---- rows RT85/RT86 --------------------------------------------------------------------------------------
inline constexpr int Termine249 = 249;
inline constexpr int Termine1255 = 1255;
inline constexpr int Termine1283 = 1283;
inline constexpr int CostoRivalutato85 = 1080;
inline constexpr int CostoRivalutato85a = 256;
inline constexpr int CostoRivalutato85b = 721;
inline constexpr int Minusvalenze85 = 263;       // RT85 col. 1
inline constexpr int Plusvalenze85 = 270;        // RT85 col. 2
inline constexpr int MinusUsate86 = 362;         // RT86
inline constexpr int Dovuta86 = 376;
// RT95, columns 2018 to 2022: residue = available - used.
struct ResiduoRT95 {
    int residuo, disponibile, usato, anno;
};
inline constexpr ResiduoRT95 kRT95[] = {{62, 1262, 1129, 2018}, {1122, 1157, 1143, 2019}, {1150, 1136, 1171, 2020},
                                        {1164, 1115, 1248, 2021}};
inline constexpr int RT95Col2022 = 1241;         // = 263

// ---- excess tax of the previous return --------------------------------------------------------------------
inline constexpr int EccedenzaPrecedente = 148;
inline constexpr int CopiaEccedenza = 141;
inline constexpr int UsataF24 = 134;             // RT103 col. 2
inline constexpr int Residua156 = 156;           // 148 - 134
inline constexpr int Residua369 = 369;           // 148 - 134 - 41 - 1318
inline constexpr int DelegaF24 = 298;            // as the delegation shows it
inline constexpr int Importo827 = 827;           // section-5 amounts at 89 + 405
inline constexpr int Importo405 = 405;

// ---- loss categories by year of origin ----------------------------------------------------------------
struct Categoria {
    int disponibile, usato, residuo;
};
inline constexpr Categoria kOrdiniI1[] = {{1500, 1528, 1962}, {1577, 1591, 1612}, {1584, 1598, 1619}, {1570, 1605, 1626}};
inline constexpr Categoria kOrdiniI2[] = {{1507, 1017, 1668}, {989, 1710, 1731}, {996, 1045, 1948}, {1794, 1801, 1808}};
inline constexpr Categoria kOrdiniII[] = {{1668, 1724, 1857}, {1731, 1969, 1976}, {1948, 1843, 784}, {1808, 1052, 1787}};
inline constexpr int TotaleOrdiniI1 = 1640;
inline constexpr int TotaleOrdiniI2 = 1024;
inline constexpr int CopiaMinusI = 1682;         // = 178
inline constexpr int DaCompensareRT24 = 1633;
inline constexpr int Residuo1647 = 1647;
// Losses taken at 76.92 percent in section II, by year column 2018 to 2021, against the section I
// residues; the remainders are residue - used x 1.3.
struct Colonna7692 {
    int usato, residuoI, resto, anno;
};
inline constexpr Colonna7692 kColonne7692[] = {{1836, 1962, 791, 2018}, {1815, 1612, 728, 2019},
                                               {1822, 1619, 798, 2020}, {1829, 1626, 805, 2021}};
inline constexpr int Totale7692 = 1850;

// ---- prospects and the section-5 records ------------------------------------------------------------------
inline constexpr char SezionePartecipazioni = '2';
inline constexpr char SezioneCripto = '6';
inline constexpr char SezioneCinque = '5';
inline constexpr int ProspettoImporto1 = 24;
inline constexpr int ProspettoImporto2 = 31;
inline constexpr int ProspettoTipo1 = 348;
inline constexpr int ProspettoTipo2 = 349;

// ---- the two cascades' further terms --------------------------------------------------------------------
inline constexpr int TotaleCompensatoAnno = 1752;   // the losses offset in the year
inline constexpr int QuotaAggiuntaRiportoI = 1955;  // added to the residue 1647 in the carry of order 4
inline constexpr int RiportoOrdine4 = 812;          // 1647 + 1955: next year's order 4
inline constexpr int PlusvalenzaResiduaI = 1654;    // G less the orders of section I
inline constexpr int CompensatoAnnoI = 1661;        // = 1752
inline constexpr int PlusvalenzaNettaI = 1675;      // 1654 - 1661 when above 0, else 1654
inline constexpr int CopiaMinusII = 1745;           // = 1388
inline constexpr int RiportoOrdine8 = 819;          // 1745 - 1752: next year's order 8
inline constexpr int TotaleOrdiniII = 1738;
inline constexpr int PlusvalenzaResiduaII = 1759;   // G less the 76.92 columns and the orders
inline constexpr int DaCompensareII = 1766;         // = 1633
inline constexpr int EccedenzeSezioneCinque = 1990; // the section-5 records' amounts
inline constexpr int Importo525 = 525;
inline constexpr int CopiaImporto525 = 1983;
inline constexpr int PlusvalenzaNettaII = 1780;     // 1759 - 1766 - 1990 - 1983

// ---- losses certified by intermediaries, by year of origin -------------------------------------------
// The 2018 column has no residue; the four later ones have one, and a copy of it (835-870) that
// the record keeps when 834 is "N".
inline constexpr int CertificateDisponibili2018 = 1087;
inline constexpr int CertificateUsateRT5_2018 = 912;
inline constexpr int CertificateUsateRT25_2018 = 947;
struct CertificateAnno {
    int disponibili, usateRT5, usateRT25, residuo, residuoCopiato, anno;
};
inline constexpr CertificateAnno kCertificate[] = {{104, 919, 954, 884, 835, 2019},
                                                   {111, 926, 961, 891, 842, 2020},
                                                   {118, 933, 968, 898, 849, 2021},
                                                   {125, 940, 975, 905, 870, 2022}};
// The copies of the available columns and of the 2022 amounts used in RT5 and RT25.
inline constexpr int CopiaCertificate2018 = 1451;
inline constexpr int CopiaCertificate2019 = 1458;
inline constexpr int CopiaCertificate2020 = 1465;
inline constexpr int CopiaCertificate2021 = 1472;
inline constexpr int CopiaCertificate2022 = 856;
inline constexpr int CopiaCertificateUsate2022 = 1479;

// ---- last year's carry --------------------------------------------------------------------------------
// Four amounts of last year's record that come back twice, each in a pair of fields of this one.
struct RiportoDoppio {
    int destinazione, copia, origine;
};
inline constexpr RiportoDoppio kRiportiDoppi[] = {{69, 567, 602}, {76, 602, 637}, {83, 637, 672}, {90, 672, 686}};

// The section-5 record's amounts: the one that goes into 827, the four that go into 1990.
inline constexpr int CinqueImporto827 = 89;
inline constexpr int CinqueEccedenze1 = 117, CinqueEccedenze2 = 124, CinqueEccedenze3 = 131, CinqueEccedenze4 = 138;

// Codes of the revalued-cost sums: the flag and the target of each.
inline constexpr int CodiceI = 1;
inline constexpr int CodiceII = 2;
inline constexpr int CodiceRT85 = 6;
inline constexpr int CodiceCripto = 101;

}  // namespace rt
