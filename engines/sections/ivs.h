#pragma once
// The records of the IVS quadri in "/usr/diz4/qivs" (4096-byte records; key: kind letter, tax
// code, bytes 17-18): the calculation record "A" of "740_IVS" (and its category-change prospect
// "B", same layout), the general-data record "C" of "740_IVS2", and the partner record of the
// instalment section "740_VRI", kind PartnerVRI. Offsets are 0-based bytes; amounts 7 bytes,
// months and small numbers 2-byte integers, flags one character.

namespace ivs {

// ---- kinds of record of the archive -------------------------------------------------------------
inline constexpr char Calcolo = 'A';
inline constexpr char Prospetto = 'B';       // category change during the year
inline constexpr char DatiGenerali = 'C';    // "740_IVS2"
// The instalment section "740_VRI": no letter of the system is known for it; this one is free
// among the kinds of the archive (A, B, C, the movements 1 and 2, last year's E, F, 3, 4).
inline constexpr char PartnerVRI = 'I';
inline constexpr char StoricoCalcolo = 'E';    // last year's "A", copied by the adaptation
inline constexpr char StoricoProspetto = 'F';  // last year's "B"
inline constexpr char StoricoMovimento1 = '3';
inline constexpr char StoricoMovimento2 = '4';

inline constexpr int LunghezzaRecord = 4096;
inline constexpr int LunghezzaChiave = 19;  // kind, tax code, bytes 17-18
// The form buffer of "740_IVS": the record, the category description and the currency label.
inline constexpr int LunghezzaBuffer = 4120;

// ---- the calculation record ---------------------------------------------------------------------
inline constexpr int Tipo = 0;
inline constexpr int CodiceFiscale = 1;          // 16
inline constexpr int SottoChiave = 17;           // 2: bytes 17-18 of the key, blank on this record
inline constexpr int Creazione = 19;             // "S" on creation
inline constexpr int Posizione = 21;             // "T" holder, "C" collaborator
inline constexpr int Manuale = 22;               // "S": contributions entered by hand
inline constexpr int RedditoRF = 23;
inline constexpr int RedditoRG = 30;
inline constexpr int RedditoRH = 37;
inline constexpr int RedditoRD = 44;
inline constexpr int ImportoRF = 51;
inline constexpr int ImportoRG = 58;
inline constexpr int ImportoRD = 65;
inline constexpr int Minore21 = 72;              // "X": collaborator under 21 (balance)
inline constexpr int Compie21 = 73;              // "X": turns 21 in the year (balance)
inline constexpr int TotaleRedditiSaldo = 74;
inline constexpr int F1RedditoOrd = 81;
inline constexpr int MesiOrd = 88;
inline constexpr int F1AliquotaOrd = 90;
inline constexpr int F1ContributoOrd = 106;
inline constexpr int F1RedditoU21 = 113;
inline constexpr int MesiU21 = 120;
inline constexpr int F1AliquotaU21 = 122;
inline constexpr int F1ContributoU21 = 138;
inline constexpr int F2RedditoOrd = 145;
inline constexpr int MesiF2Ord = 152;
inline constexpr int F2AliquotaOrd = 154;
inline constexpr int F2ContributoOrd = 170;
inline constexpr int F2RedditoU21 = 177;
inline constexpr int MesiF2U21 = 184;
inline constexpr int F2AliquotaU21 = 186;
inline constexpr int F2ContributoU21 = 202;
inline constexpr int DovutoMinimale = 209;
inline constexpr int DedottoMinimale = 216;
inline constexpr int DedottoEccedenza = 223;
inline constexpr int PeriodoDa = 230;
inline constexpr int PeriodoA = 232;
inline constexpr int Importo234 = 234;           // copied into 333 after the advances
inline constexpr int Importo241 = 241;           // copied into 340
inline constexpr int PercLMSaldo = 255;
inline constexpr int PercLMAcconti = 262;
inline constexpr int RedditoAcconti = 276;
inline constexpr int RedditoLMAcconti = 283;
inline constexpr int TotaleRedditiAcconti = 290;
inline constexpr int QuotaCollaboratore = 304;
inline constexpr int RedditoSaldoManuale = 332;  // "X": 1989 entered by hand
inline constexpr int Importo333 = 333;
inline constexpr int Importo340 = 340;
inline constexpr int Importo347 = 347;
inline constexpr int TipoIscritto = 354;         // "1" holder, "2" collaborator
inline constexpr int Riduzione35Acconti = 355;
inline constexpr int RedditoQC = 356;
inline constexpr int RedditoRigheLMAcconti = 370;
inline constexpr int PercRigheLMSaldo = 391;
inline constexpr int PercRigheLMAcconti = 398;
inline constexpr int Flag405 = 405;              // set with the manual switch
inline constexpr int Riduzione35Saldo = 406;
inline constexpr int Escluso = 816;              // "X": holder excluded
inline constexpr int CreditoMinimaleUsato = 819;
inline constexpr int PosizioneInps = 826;        // 2
inline constexpr int CodiceAzienda = 828;        // 8 digits, no decimals
inline constexpr int TotaleRedditoPerc = 835;
inline constexpr int TotaleContributiPerc = 842;
inline constexpr int SaldoEccedenza = 849;
inline constexpr int MinimaleMesi = 856;
inline constexpr int Maternita = 863;
inline constexpr int Flag870 = 870;
inline constexpr int CodiceFiscaleTitolare = 878;  // 16
inline constexpr int CreditoPrecMinimale = 894;
inline constexpr int TotaleRedditoAcconti = 901;
inline constexpr int MaternitaPerc = 908;
inline constexpr int CreditoPrecEccedenza = 915;
inline constexpr int CreditoEccedenza = 929;
inline constexpr int MassimaleFisso = 943;       // not blank: the table's fixed ceiling
inline constexpr int MaternitaManuale = 944;
inline constexpr int CodiceRiduzione = 945;      // "A", "B", "C" or blank
inline constexpr int MinimaleNonDovuto = 946;    // blank, "1" or "2"
inline constexpr int PrimoAccontoDovuto = 948;   // "S"/"N"
inline constexpr int Flag949 = 949;
inline constexpr int CreditoPrecMinimaleF24 = 950;
inline constexpr int TotaleContributiAcconti = 971;
inline constexpr int AccontiVersati = 978;
inline constexpr int RedditoRN = 990;
inline constexpr int CreditoMinimaleCompensabile = 1003;
inline constexpr int F1Reddito50 = 1010;
inline constexpr int F1Aliquota50 = 1017;
inline constexpr int F1Contributo50 = 1024;
inline constexpr int F2Reddito50 = 1031;
inline constexpr int F2Aliquota50 = 1038;
inline constexpr int F2Contributo50 = 1045;
inline constexpr int CreditoPrecEccedenzaF24 = 1052;
inline constexpr int VersatoMinimale = 1080;
inline constexpr int AccontiAnnoImposta = 1087;
inline constexpr int ContributoMinimale = 1108;
inline constexpr int Mesi50 = 1115;
inline constexpr int MesiF2_50 = 1117;
inline constexpr int AccontiDa = 1119;
inline constexpr int AccontiA = 1121;
inline constexpr int MesiRiduzione = 1125;
inline constexpr int RiduzioneDa = 1127;
inline constexpr int RiduzioneA = 1129;
inline constexpr int CreditoPrecMinimaleResiduo = 1132;
inline constexpr int Riduzione50Saldo = 1141;
inline constexpr int VersatoManuale = 1142;
inline constexpr int VariazioneCategoria = 1143;  // "S": a prospect "B" exists
inline constexpr int DopoPrimaRegistrazione = 1144;  // "0" after the first save
inline constexpr int RateManuali = 1145;          // "S"/"N": instalment section kept by hand
inline constexpr int SecondoAccontoDovuto = 1146;
inline constexpr int Riduzione50Acconti = 1148;
inline constexpr int Minore21Acconti = 1149;
inline constexpr int Compie21Acconti = 1150;
inline constexpr int SenzaCodiceRiduzione = 1151;
inline constexpr int Importo1164 = 1164;
inline constexpr int CreditoPrecCompensato = 1171;
inline constexpr int CodiceInpsAcconti = 1178;    // 17
inline constexpr int CodiceInpsSaldo = 1208;      // 17
inline constexpr int CreditoRimborso = 1232;
inline constexpr int CreditoDaUtilizzare = 1239;
inline constexpr int CreditoPrecEccedenzaResiduo = 1246;
inline constexpr int SedeInps = 1253;             // 4
inline constexpr int EtichettaSaldo1265 = 1265;   // the six balance labels, 3 each
inline constexpr int EtichettaSaldo1268 = 1268;
inline constexpr int EtichettaSaldo1273 = 1273;
inline constexpr int EtichettaSaldo1276 = 1276;
inline constexpr int EtichettaSaldo1285 = 1285;
inline constexpr int EtichettaSaldo1288 = 1288;
inline constexpr int Categoria = 1271;            // 2: "2" artisans, "3" traders
inline constexpr int Manuale1968 = 1279;          // "X": 1968 entered by hand
inline constexpr int MesiAcc50 = 1301;
inline constexpr int MesiAccOrd = 1303;
inline constexpr int MesiAccU21 = 1305;
inline constexpr int MesiAccF2_50 = 1307;
inline constexpr int MesiAccF2Ord = 1309;
inline constexpr int MesiAccF2U21 = 1311;
inline constexpr int CopiaRedditoRF = 1672;
inline constexpr int CopiaRedditoRG = 1679;
inline constexpr int AccF1Reddito50 = 1686;
inline constexpr int AccF1RedditoOrd = 1693;
inline constexpr int AccF1RedditoU21 = 1700;
inline constexpr int AccF2Reddito50 = 1707;
inline constexpr int AccF2RedditoOrd = 1714;
inline constexpr int AccF2RedditoU21 = 1721;
inline constexpr int AccF1Aliquota50 = 1728;
inline constexpr int AccF1AliquotaOrd = 1735;
inline constexpr int AccF1AliquotaU21 = 1742;
inline constexpr int AccF2Aliquota50 = 1749;
inline constexpr int AccF2AliquotaOrd = 1756;
inline constexpr int AccF2AliquotaU21 = 1763;
inline constexpr int AccF1Contributo50 = 1770;
inline constexpr int AccF1ContributoOrd = 1777;
inline constexpr int AccF1ContributoU21 = 1784;
inline constexpr int AccF2Contributo50 = 1791;
inline constexpr int AccF2ContributoOrd = 1798;
inline constexpr int AccF2ContributoU21 = 1805;
inline constexpr int Importo1870 = 1870;
inline constexpr int Importo1877 = 1877;
inline constexpr int EccedenzaVersamentoSaldo = 1884;
inline constexpr int QuoteAssociative = 1891;
inline constexpr int SaldoMinimale = 1898;
inline constexpr int CreditoMinimale = 1905;
// An amount the balance rounds (mode 1) that no table of the record lists; it lies in the free
// bytes between 1905 and 1926, and it is declared there so that the rounding touches a field.
inline constexpr int Importo1912 = 1912;
inline constexpr int PrimoAcconto = 1926;
inline constexpr int SecondoAcconto = 1933;
inline constexpr int PrimoAccontoVersato = 1940;
inline constexpr int SecondoAccontoVersato = 1947;
inline constexpr int RedditoLMSaldo = 1954;
inline constexpr int Importo1961 = 1961;
inline constexpr int CreditoPrecF24 = 1968;
inline constexpr int AltriRedditi = 1982;
inline constexpr int RedditoSaldo = 1989;
inline constexpr int CopiaRedditoRH = 1996;
inline constexpr int CopiaRedditoRD = 2003;
inline constexpr int Testo2010 = 2010;            // 17
inline constexpr int RedditoAccontiManuale = 2028;  // "X": 276 entered by hand
inline constexpr int EtichettaAcc2030 = 2030;     // the six advance labels, 3 each
inline constexpr int EtichettaAcc2033 = 2033;
inline constexpr int EtichettaAcc2036 = 2036;
inline constexpr int EtichettaAcc2039 = 2039;
inline constexpr int EtichettaAcc2042 = 2042;
inline constexpr int EtichettaAcc2045 = 2045;
inline constexpr int RedditoRigheLM = 2088;
inline constexpr int Descrizione = 4096;          // 20, display only
inline constexpr int Valuta = 4116;               // 4, display only

// ---- the general-data record "C" of "740_IVS2" ---------------------------------------------------
namespace dg {
inline constexpr int TitolareManuale = 20;    // "N" computed, "S" by hand
inline constexpr int TitolareDa = 21;
inline constexpr int TitolareA = 23;
inline constexpr int PosizioneInps = 25;      // 2
inline constexpr int CodiceAzienda = 27;
inline constexpr int MassimaleFisso = 34;
inline constexpr int CodiceEsenzione = 35;
inline constexpr int Riduzione50 = 36;
inline constexpr int SedeInps = 37;           // 4
inline constexpr int Categoria = 41;
inline constexpr int Minimale = 43;
inline constexpr int Aliquota = 50;
inline constexpr int Contributo = 57;
inline constexpr int Maternita = 64;
inline constexpr int Totale = 71;
inline constexpr int Rata1 = 78;              // instalments 1-4 at 78, 85, 92, 99
inline constexpr int Altri1 = 106;
inline constexpr int Altri2 = 113;
inline constexpr int TotaliManuale = 214;     // "N" computed
inline constexpr int TotaleGenerale = 215;
inline constexpr int RataTotale1 = 222;       // 222, 229, 236, 243
inline constexpr int Scadenza1 = 250;         // dates 250, 254, 258, 262
inline constexpr int PrimaRiga = 281;         // collaborator rows, 105 bytes each
inline constexpr int LunghezzaRiga = 105;
inline constexpr int NumeroRighe = 13;
inline constexpr int Riduzione35 = 382;       // inside the tail of row 0
inline constexpr int ImportiMensili = 1432;   // inside the tail of row 10: blank = table amounts
inline constexpr int Descrizione = 2048;      // 20, display
inline constexpr int CodiceInps = 2135;       // 17

// Offsets inside a collaborator row.
namespace riga {
inline constexpr int Manuale = 0;
inline constexpr int CodiceFiscale = 1;   // 16
inline constexpr int Flag17 = 17;
inline constexpr int Da = 18;
inline constexpr int A = 20;
inline constexpr int Riduzione50 = 22;
inline constexpr int AliquotaRidotta = 23;
inline constexpr int Minimale = 24;
inline constexpr int Aliquota = 31;
inline constexpr int Contributo = 38;
inline constexpr int Maternita = 45;
inline constexpr int Totale = 52;
inline constexpr int Rata1 = 59;          // 59, 66, 73, 80
}  // namespace riga
}  // namespace dg

// ---- the contribution table "/usr/diz4/tsal" ----------------------------------------------------
// Key "B", the category character and a blank; a 512-byte record read into a buffer blanked first.
namespace tab {
inline constexpr int LunghezzaRecord = 512;
// The key: "B" and TSCATEG, two characters: the category and a blank.
inline constexpr int Categoria = 1, LunghezzaCategoria = 2;
inline constexpr int DopoCategoria = Categoria + 1;
// Tax year (balance).
inline constexpr int F1Aliquota = 244;
inline constexpr int Minimale = 251;
inline constexpr int Soglia = 258;
inline constexpr int F2Aliquota = 265;
inline constexpr int Massimale = 272;
inline constexpr int F1AliquotaU21 = 279;
inline constexpr int MinimaleU21 = 286;
inline constexpr int SogliaU21 = 293;
inline constexpr int F2AliquotaU21 = 300;
inline constexpr int MassimaleU21 = 307;
inline constexpr int MassimaleFisso = 314;
inline constexpr int MassimaleFissoU21 = 328;
// Following year (advances).
inline constexpr int AccF1Aliquota = 33;
inline constexpr int AccMinimale = 47;
inline constexpr int AccSoglia = 153;
inline constexpr int AccF2Aliquota = 160;
inline constexpr int AccMassimale = 181;
inline constexpr int AccF1AliquotaU21 = 188;
inline constexpr int AccMinimaleU21 = 202;
inline constexpr int AccSogliaU21 = 209;
inline constexpr int AccF2AliquotaU21 = 216;
inline constexpr int AccMassimaleU21 = 237;
inline constexpr int AccMassimaleFisso = 321;
inline constexpr int AccMassimaleFissoU21 = 335;
// Fixed contributions of the current year ("740_IVS2").
inline constexpr int FissoMinimale = 342;
inline constexpr int FissoAliquotaRidotta = 349;
inline constexpr int FissoAliquota = 356;
inline constexpr int FissoMensile = 363;
inline constexpr int FissoMensileRidotto = 370;
}  // namespace tab

// The INPS office table: key "B", the 4-character office code and a blank.
namespace sedi {
inline constexpr int LunghezzaRecord = 256;
inline constexpr int Codice = 1;       // 4
inline constexpr int Nome = 6;         // 40
}  // namespace sedi

}  // namespace ivs
