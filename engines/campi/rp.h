#pragma once
// The fields of quadro RP's records that the expenses engine reads and writes: the main record,
// the prospect records of each kind (a namespace per kind, as the layouts of the quadro's form
// "rd4quarp" lay them) and a row of a multi-row prospect (multiriga). Offsets are 0-based bytes
// of the record; amounts 7 bytes, items and marks one character, dates 4 bytes, counts and codes
// 2-byte integers. A field is named by its meaning where the engine gives it one, otherwise as
// the descriptor names it, so that it can be found there; the tests hold every constant against
// the descriptor's field at its offset.

namespace quadri::rp {

// The records of "/usr/diz4/qp": the row number at 17 and the module at 19 (2-byte integers), the
// kind at 21: "M" the main record, "<" an RP80 row, "!" an RP90 row.
inline constexpr int Numero = 17, Modulo = 19, Tipo = 21;
inline constexpr char Principale = 'M', RigaRP80 = '<', RigaRP90 = '!';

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
// The start-up prospect record's integer that StartUpIntero takes (2 bytes; no field of the
// prospect layout starts there).
inline constexpr int StartUpRigaIntero = 70;

// The amounts the totals of the main record add up: the two RP18 totals (at RPI1187 and
// RPI1194) and the deductible total (at RPI0456 and RPI1201, each with its own further amounts).
inline constexpr int AddendiRP18Primo[] = {269,  59,   66,   75,  669,  84,   617,  92,   347, 100, 108, 116,
                                           1374, 1243, 1431, 812, 182, 1138, 1152, 1159, 828, 746, 261};
inline constexpr int AddendiRP18Secondo[] = {1350, 140, 150,  1131, 765,  773, 781,  174,  206,  214, 1145, 253,
                                             754,  804, 1715, 1730, 1745, 190, 1272, 1324, 1250, 1396, 1403};
inline constexpr int AddendiDeducibili[] = {2039, 299,  307, 315, 323,  728, 449, 934, 941, 948,  955,  1298,
                                            1257, 1264, 789, 796, 1044, 132, 426, 927, 913, 1568, 1575, 276};

// The participated company (prospect "n"): its amount.
inline constexpr int SocietaPartecipataImporto = 978;
inline constexpr int SocietaPartecipataCodiceFiscale = 985;  // 16

// RP32, the rented homes (prospect "j"): the item, the date, the two column totals and the total.
inline constexpr int AbitazioniLocate = 1279;
inline constexpr int AbitazioniData = 1280;
inline constexpr int AbitazioniColonna1 = 1284, AbitazioniColonna2 = 1291, AbitazioniTotale = 1298;

// RP1-RP3, the medical expenses: the instalment option ("X" in the 740, "1" in the 730), the
// amount due this year, the instalments' total, this year's, the three further ones and what is
// left.
inline constexpr int OpzioneRateSanitarie = 268;
inline constexpr int SanitarieDovutoAnno = 269;
inline constexpr int TotaleRateSanitarie = 530;
inline constexpr int PrimaRataSanitarie = 537;
inline constexpr int RateSanitarie[] = {544, 551, 558};
inline constexpr int ResiduoRateSanitarie = 565;
// The amounts of rows RP1-RP3 (E1-E3 of the 730), by the model's row and column. Column 1 of RP1
// (the expenses for exempt pathologies) is not part of column 2. The franchise of 129 euros comes
// off RP1 col. 2 and RP2, and what is left of it off RP1 col. 1, whose detraction quadro RN keeps
// apart (RN23) unless the expenses are paid in instalments; RP3 takes no franchise.
inline constexpr int RP1Col2SpeseSanitarie = 26;
inline constexpr int RP2SpeseFamiliariPatologieEsenti = 34;
inline constexpr int RP1Col1SpesePatologieEsenti = 42;
inline constexpr int RP3SpeseDisabili = 50;
// The funeral expenses, the nursery (with the children counted) and the sports of the children:
// each row's flag and amount.
inline constexpr int FlagFunebri = 147, ImportoFunebri = 150;
inline constexpr int FlagAsili = 743, FigliAsili = 744, ImportoAsili = 746;
inline constexpr int FlagSport = 762, ImportoSport = 765;

// The work fields behind the stored record that the other quadri fill, and the ten-percent rule.
// Campione d'Italia (row RP90): the total, the RL quota, and the amounts of codes 1-13, each at
// TrentaPerCento + 7 x code.
inline constexpr int TotaleCampione = 2243;
inline constexpr int TrentaPerCento = 2250;
constexpr int CampioneRP90(int codice) { return TrentaPerCento + 7 * codice; }
inline constexpr int RLQuota = 2236;
inline constexpr int CampioneCodice6 = 2292;
// The RP90 codes whose amounts keep their value through the reductions (4, 5 and 6).
inline constexpr int CampioneCodice4 = 2278, CampioneCodice5 = 2285;

// The main record's work fields behind the stored record that the other quadri fill (7-byte
// amounts unless stated). Campione d'Italia amounts of quadro RC: section 1 by kind ("1"; "2"
// with "1" or "2" at 79; "7"), section 2 marked at 176 or not; then quadro RL section II-B and
// the business records of "qi1". The first and the last bound the run the reductions go over.
inline constexpr int RCTipo1 = 2348;
inline constexpr int RCTipo2Uno = 2355;
inline constexpr int RCTipo2Due = 2362;
inline constexpr int RCTipo7 = 2369;
inline constexpr int RCSezione2Segnato = 2376;
inline constexpr int RCSezione2 = 2383;
inline constexpr int RLQuotaResidua = 2390;  // RL II-B: A less the exempt share
inline constexpr int RLCodice6Residuo = 2397;  // the code-6 amount less A and the business amounts
inline constexpr int RLImpresa = 2404;  // "qi1" records "D"-"I" of Campione
inline constexpr int RNPrecedente231 = 2150;  // last year's RN record "1"
inline constexpr int RNPrecedente1865 = 2157;  // last year's RN record "N"
inline constexpr int RNPrecedente63 = 2164;  // last year's RN record "1"
inline constexpr int RedditoRN = 2206;  // this year's RN record "N"
inline constexpr int ImportiIRS = 2228;  // amounts partnerships attribute to the declarant
inline constexpr int MarcaRT = 2235;  // 1: "X" when quadro RT has RT66 or RT87
inline constexpr int MarcaVC = 2420;  // 1: "X" from the declarant's record of "qvc"
// Amounts companies in transparency attribute to the main record by the field of the investee's
// tax code that asks (StartUpCodiceFiscale, SocietaPartecipataCodiceFiscale) or with no filter;
// an RP80 row receives its own at multiprospetto::RPAI2064.
inline constexpr int Trasparenza1009 = 2129;
inline constexpr int Trasparenza985 = 2136;
inline constexpr int TrasparenzaTutte = 2143;
// The ten-percent rule: the limit, the limit plus the amount at 962, and the amount that caps the
// limit.
inline constexpr int LimiteDieciPerCento = 920;
inline constexpr int LimitePiu962 = 927;
inline constexpr int Importo962 = 962;
inline constexpr int TettoDieciPerCento = 1358;


// The kinds of prospect without a flag byte in the main record: the descriptor table keys them
// by these positions, which lie above the stored record and are no field of it.
inline constexpr int PosizioneImmobili = 2411;            // 's', the building works' cadastral data
inline constexpr int PosizioneConduttore = 2412;          // 't', the rented or lent property
inline constexpr int PosizioneRP56 = 2413;                // '%', the further building expenses
inline constexpr int PosizioneMobiliRP57 = 2414;          // 'w', the furniture of renovated homes
inline constexpr int PosizioneMobiliRP58 = 2415;          // '*', the furniture of young couples
inline constexpr int PosizioneMobiliRP59 = 2416;          // '?', the third furniture row
inline constexpr int PosizioneRP90 = 2417;                // '!', the rows of row RP90

// The mortgage-interest prospect record (kinds '3' to '7' and 'C'): 7-byte amounts unless stated.
namespace mutui {
inline constexpr int QuotaDichiarante = 23;  // per cent, computed
inline constexpr int Spettanza = 110;  // "% di spettanza"
inline constexpr int InteressiPagati = 117;
inline constexpr int MutuoErogato = 124;
inline constexpr int ValoreImmobile = 131;
inline constexpr int PrimoOnereAccessorio = 138;  // five amounts
inline constexpr int OnereAccessorio2 = 145;
inline constexpr int OnereAccessorio4 = 159;
inline constexpr int TotaleOneriAccessori = 180;
inline constexpr int PercentualeFinanziata = 187;
inline constexpr int FlagCalcoloInteressi = 194;  // 'N': computed
inline constexpr int InteressiDetraibili = 195;
inline constexpr int InteressiNelLimite = 202;
inline constexpr int LimiteFisso = 211;  // 'X': kinds '3' and '5' use 4000 as it stands
inline constexpr int ValorePiuOneri = 213;
inline constexpr int MutuoCointestato = 274;
inline constexpr int QuotaDigitata = 275;
inline constexpr int ParteDichiarante = 276;
inline constexpr int MutuoPerQuota = 283;
inline constexpr int QuotaInteressi = 290;
}  // namespace mutui

// The vehicle record (kind 'Q'): the yearly instalments, the instalment sign and code, the expense,
// the refund, the detractable expense and its instalment, the further expenses counted against
// the limit and the expense left within it.
namespace veicoli {
inline constexpr int Rate[] = {30, 37, 44, 51};
inline constexpr int SegnoRate = 29;  // 1
inline constexpr int CodiceRate = 58;  // 1: " " none, "1" to "4"
inline constexpr int Spesa = 59;
inline constexpr int Rimborso = 66;
inline constexpr int Detraibile = 73;
inline constexpr int Rata = 80;
inline constexpr int Ulteriore87 = 87;
inline constexpr int Ulteriore94 = 94;
inline constexpr int EntroLimite = 101;
}  // namespace veicoli

// The building-works record (kinds 'N' and '%').
namespace edilizia {
// The instalment choice: 'X' on four, five or ten instalments.
inline constexpr int QuattroRate = 22, CinqueRate = 23, DieciRate = 24;  // 1
inline constexpr int Spesa = 55;  // 7: column 3
inline constexpr int Rata = 62;  // 7
inline constexpr int Anno = 153;  // 2-byte integer: the year of the works
inline constexpr int Tipologia = 157;  // 2-byte integer
inline constexpr int NumeroImmobile = 312;  // 2-byte integer
inline constexpr int MaggiorazioneSisma = 2046;  // 1: "Maggiorazione sisma"
inline constexpr int Superbonus = 2047;  // 1
}  // namespace edilizia

// The energy-saving record (kind 'k'): 7-byte amounts unless stated.
namespace energia {
inline constexpr int Codice = 22;  // 2-byte integer: the intervention code
inline constexpr int Anno = 24;  // 2-byte integer
inline constexpr int Colonna4 = 26;  // 1
inline constexpr int SpesaTotale = 27;
inline constexpr int SpesaNelLimite = 34;
inline constexpr int Quota = 41;
inline constexpr int PrimaRata = 48;  // ten slots, slot k the quota of year T + k
inline constexpr int Immobile = 118;  // 2-byte integer: "Rif. Immobile"
inline constexpr int NumeroRata = 120;  // 2-byte integer
inline constexpr int Rate2008 = 122;  // 2-byte integer
inline constexpr int Intero124 = 124;  // 2-byte integer
inline constexpr int Periodo2013 = 261;  // 1
inline constexpr int Superbonus = 2046;  // 1
inline constexpr int SecondaOpzione = 2047;  // 1
// The row's ten pairs of amounts by rate, quota and detraction, 14 bytes apart (RPKI2048 and
// RPKI2055, RPKI2062 and RPKI2069, ...).
inline constexpr int PrimaQuotaAliquota = 2048, PrimaDetrazioneAliquota = 2055, PassoAliquote = 14;
}  // namespace energia

// Further fields of the main record, named as the descriptor names them (width in the comment).
inline constexpr int RPF0025 = 25;  // 1
inline constexpr int RPF0033 = 33;  // 1
inline constexpr int RPF0041 = 41;  // 1
inline constexpr int RPF0049 = 49;  // 1
inline constexpr int RPF0057 = 57;  // 1
inline constexpr int RPF0058 = 58;  // 1
inline constexpr int RPI0059 = 59;  // 7
inline constexpr int RPI0066 = 66;  // 7
inline constexpr int RPF0073 = 73;  // 1
inline constexpr int RPF0074 = 74;  // 1
inline constexpr int RPI0075 = 75;  // 7
inline constexpr int RPF0082 = 82;  // 1
inline constexpr int RPF0083 = 83;  // 1
inline constexpr int REDRATPREDICTOT = 84;  // 7
inline constexpr int RPF0091 = 91;  // 1
inline constexpr int RPI0092 = 92;  // 7
inline constexpr int RPF0099 = 99;  // 1
inline constexpr int RPI0100 = 100;  // 7
inline constexpr int RPF0107 = 107;  // 1
inline constexpr int RPI0108 = 108;  // 7
inline constexpr int RPF0115 = 115;  // 1
inline constexpr int RPI0116 = 116;  // 7
inline constexpr int RPF0123 = 123;  // 1
inline constexpr int RPI0124 = 124;  // 7
inline constexpr int RPF0131 = 131;  // 1
inline constexpr int RPI0132 = 132;  // 7
inline constexpr int RPF0139 = 139;  // 1
inline constexpr int RPI0140 = 140;  // 7
inline constexpr int RPN0148 = 148;  // 2
inline constexpr int RPF0157 = 157;  // 1
inline constexpr int RPI0158 = 158;  // 7
inline constexpr int RPF0165 = 165;  // 1
inline constexpr int RPI0166 = 166;  // 7
inline constexpr int RPF0173 = 173;  // 1
inline constexpr int RPI0174 = 174;  // 7
inline constexpr int RPF0181 = 181;  // 1
inline constexpr int RPI0182 = 182;  // 7
inline constexpr int RPF0189 = 189;  // 1
inline constexpr int RPI0190 = 190;  // 7
inline constexpr int RPF0197 = 197;  // 1
inline constexpr int RPI0198 = 198;  // 7
inline constexpr int RPF0205 = 205;  // 1
inline constexpr int RPI0206 = 206;  // 7
inline constexpr int RPF0213 = 213;  // 1
inline constexpr int RPI0214 = 214;  // 7
inline constexpr int RPF0221 = 221;  // 1
inline constexpr int RPI0222 = 222;  // 7
inline constexpr int RPF0229 = 229;  // 1
inline constexpr int RPI0230 = 230;  // 7
inline constexpr int RPI0237 = 237;  // 7
inline constexpr int RPF0244 = 244;  // 1
inline constexpr int RPI0245 = 245;  // 7
inline constexpr int RPF0252 = 252;  // 1
inline constexpr int RPI0253 = 253;  // 7
inline constexpr int RPF0260 = 260;  // 1
inline constexpr int RPI0261 = 261;  // 7
inline constexpr int RPI0276 = 276;  // 7
inline constexpr int RPF0290 = 290;  // 1
inline constexpr int REDIMP_PREVASS = 291;  // 7
inline constexpr int RPF0298 = 298;  // 1
inline constexpr int RPI0299 = 299;  // 7
inline constexpr int RPF0306 = 306;  // 1
inline constexpr int RPI0307 = 307;  // 7
inline constexpr int RPF0314 = 314;  // 1
inline constexpr int RPI0315 = 315;  // 7
inline constexpr int RPF0322 = 322;  // 1
inline constexpr int RPI0323 = 323;  // 7
inline constexpr int REDCODFISCONIUG = 330;  // 16
inline constexpr int RPF0346 = 346;  // 1
inline constexpr int RPI0347 = 347;  // 7
inline constexpr int RPI0354 = 354;  // 7
inline constexpr int RPI0361 = 361;  // 7
inline constexpr int RPI0368 = 368;  // 7
inline constexpr int RPI0375 = 375;  // 7
inline constexpr int RPI0382 = 382;  // 7
inline constexpr int RPI0389 = 389;  // 7
inline constexpr int RPI0396 = 396;  // 7
inline constexpr int RPI0403 = 403;  // 7
inline constexpr int RPI0410 = 410;  // 7
inline constexpr int RPI0417 = 417;  // 7
inline constexpr int RPF0424 = 424;  // 1
inline constexpr int RPF0425 = 425;  // 1
inline constexpr int RPI0426 = 426;  // 7
inline constexpr int REDSSNIMP_COMPL = 433;  // 7
inline constexpr int RPF0440 = 440;  // 1
inline constexpr int RPI0441 = 441;  // 7
inline constexpr int RPF0448 = 448;  // 1
inline constexpr int RPI0449 = 449;  // 7
inline constexpr int RPI0456 = 456;  // 7
inline constexpr int RPF0463 = 463;  // 1
inline constexpr int RPI0464 = 464;  // 7
inline constexpr int RPI0471 = 471;  // 7
inline constexpr int RPI0478 = 478;  // 7
inline constexpr int RPI0485 = 485;  // 7
inline constexpr int REDCHKLOCAZ1 = 492;  // 1
inline constexpr int RPN0493 = 493;  // 2
inline constexpr int RPI0495 = 495;  // 7
inline constexpr int REDCHKLOCAZ2 = 502;  // 1
inline constexpr int RPN0503 = 503;  // 2
inline constexpr int RPI0505 = 505;  // 7
inline constexpr int RPF0512 = 512;  // 1
inline constexpr int RPF0513 = 513;  // 1
inline constexpr int RPI0514 = 514;  // 7
inline constexpr int RPI0521 = 521;  // 7
inline constexpr int RPF0529 = 529;  // 1
inline constexpr int RPI0572 = 572;  // 7
inline constexpr int RPI0579 = 579;  // 7
inline constexpr int RPI0586 = 586;  // 7
inline constexpr int RPI0593 = 593;  // 7
inline constexpr int RPI0600 = 600;  // 7
inline constexpr int RPI0607 = 607;  // 7
inline constexpr int RPF0615 = 615;  // 1
inline constexpr int RPF0616 = 616;  // 1
inline constexpr int REDIMPRATDIC01 = 617;  // 7
inline constexpr int RPF0624 = 624;  // 1
inline constexpr int RPI0625 = 625;  // 7
inline constexpr int RPI0632 = 632;  // 7
inline constexpr int RPI0639 = 639;  // 7
inline constexpr int RPI0646 = 646;  // 7
inline constexpr int RPI0653 = 653;  // 7
inline constexpr int RPI0660 = 660;  // 7
inline constexpr int RPF0667 = 667;  // 1
inline constexpr int RPF0668 = 668;  // 1
inline constexpr int REDIMPRATDIC03 = 669;  // 7
inline constexpr int RPF0676 = 676;  // 1
inline constexpr int RPI0677 = 677;  // 7
inline constexpr int RPI0684 = 684;  // 7
inline constexpr int RPI0691 = 691;  // 7
inline constexpr int RPI0698 = 698;  // 7
inline constexpr int RPI0705 = 705;  // 7
inline constexpr int RPI0712 = 712;  // 7
inline constexpr int RPF0719 = 719;  // 1
inline constexpr int RPI0720 = 720;  // 7
inline constexpr int RPF0727 = 727;  // 1
inline constexpr int RPI0728 = 728;  // 7
inline constexpr int RPF0735 = 735;  // 1
inline constexpr int RPI0736 = 736;  // 7
inline constexpr int RPF0753 = 753;  // 1
inline constexpr int RPI0754 = 754;  // 7
inline constexpr int RPF0761 = 761;  // 1
inline constexpr int RPN0763 = 763;  // 2
inline constexpr int RPF0772 = 772;  // 1
inline constexpr int RPI0773 = 773;  // 7
inline constexpr int RPF0780 = 780;  // 1
inline constexpr int RPI0781 = 781;  // 7
inline constexpr int RPF0788 = 788;  // 1
inline constexpr int RPI0789 = 789;  // 7
inline constexpr int RPI0796 = 796;  // 7
inline constexpr int RPF0803 = 803;  // 1
inline constexpr int RPI0804 = 804;  // 7
inline constexpr int RPF0811 = 811;  // 1
inline constexpr int RPI0812 = 812;  // 7
inline constexpr int RPF0819 = 819;  // 1
inline constexpr int RPI0820 = 820;  // 7
inline constexpr int RPF0827 = 827;  // 1
inline constexpr int RPI0828 = 828;  // 7
inline constexpr int RPF0835 = 835;  // 1
inline constexpr int REDIMPCONTRLAV1 = 836;  // 7
inline constexpr int RPI0843 = 843;  // 7
inline constexpr int REDCHKLOCAZ3 = 850;  // 1
inline constexpr int RPN0851 = 851;  // 2
inline constexpr int RPI0853 = 853;  // 7
inline constexpr int REDCHKLOCAZ4 = 860;  // 1
inline constexpr int RPN0861 = 861;  // 2
inline constexpr int RPI0863 = 863;  // 7
inline constexpr int RPF0870 = 870;  // 1
inline constexpr int RPI0913 = 913;  // 7
inline constexpr int RPI0934 = 934;  // 7
inline constexpr int RPI0941 = 941;  // 7
inline constexpr int RPI0948 = 948;  // 7
inline constexpr int RPI0955 = 955;  // 7
inline constexpr int RPF0969 = 969;  // 1
inline constexpr int RP73 = 970;  // 7, REDAFFITTOTEIMP: the agricultural rents
inline constexpr int RPF0977 = 977;  // 1
inline constexpr int RPF1043 = 1043;  // 1
inline constexpr int RPI1044 = 1044;  // 7
inline constexpr int RPF1053 = 1053;  // 1
inline constexpr int RPI1054 = 1054;  // 7
inline constexpr int RPI1061 = 1061;  // 7
inline constexpr int RPI1068 = 1068;  // 7
inline constexpr int RPI1082 = 1082;  // 7
inline constexpr int RPI1096 = 1096;  // 7
inline constexpr int RPI1110 = 1110;  // 7
inline constexpr int RPI1117 = 1117;  // 7
inline constexpr int RPI1124 = 1124;  // 7
inline constexpr int RPI1131 = 1131;  // 7
inline constexpr int RPI1138 = 1138;  // 7
inline constexpr int RPI1152 = 1152;  // 7
inline constexpr int RPI1159 = 1159;  // 7
inline constexpr int RPI1166 = 1166;  // 7
inline constexpr int RPI1173 = 1173;  // 7
inline constexpr int RPI1180 = 1180;  // 7
inline constexpr int RPI1187 = 1187;  // 7
inline constexpr int RPI1194 = 1194;  // 7
inline constexpr int RPI1201 = 1201;  // 7
inline constexpr int RPI1243 = 1243;  // 7
inline constexpr int REDSOMMERESANNO = 1257;  // 7
inline constexpr int RPI1264 = 1264;  // 7
inline constexpr int RPF1271 = 1271;  // 1
inline constexpr int RPI1272 = 1272;  // 7
inline constexpr int RPF1305 = 1305;  // 1
inline constexpr int RPN1306 = 1306;  // 2
inline constexpr int REDIMPCONS_AFAM = 1308;  // 7
inline constexpr int RPI1316 = 1316;  // 7
inline constexpr int RPF1323 = 1323;  // 1
inline constexpr int RPI1324 = 1324;  // 7
inline constexpr int RPF1331 = 1331;  // 1
inline constexpr int RPI1332 = 1332;  // 7
inline constexpr int RPF1339 = 1339;  // 1
inline constexpr int RPI1340 = 1340;  // 7
inline constexpr int RPF1347 = 1347;  // 1
inline constexpr int RPN1348 = 1348;  // 2
inline constexpr int RPI1350 = 1350;  // 7
inline constexpr int RPF1357 = 1357;  // 1
inline constexpr int RPF1365 = 1365;  // 1
inline constexpr int RPI1366 = 1366;  // 7
inline constexpr int RPF1373 = 1373;  // 1
inline constexpr int RPI1374 = 1374;  // 7
inline constexpr int RPF1423 = 1423;  // 1
inline constexpr int RPI1424 = 1424;  // 7
inline constexpr int RPI1431 = 1431;  // 7
inline constexpr int RPI1438 = 1438;  // 7
inline constexpr int RPI1445 = 1445;  // 7
inline constexpr int RPI1452 = 1452;  // 7
inline constexpr int RP91Col3 = 1554;  // 7, RED_CAMPITA3
inline constexpr int RED_CAMPITA4 = 1561;  // 7
inline constexpr int RPI1568 = 1568;  // 7
inline constexpr int RPI1575 = 1575;  // 7
inline constexpr int RPI1686 = 1686;  // 7
inline constexpr int RPI1693 = 1693;  // 7
inline constexpr int RPI1700 = 1700;  // 7
inline constexpr int RPF1707 = 1707;  // 1
inline constexpr int RPI1708 = 1708;  // 7
inline constexpr int RPI1715 = 1715;  // 7
inline constexpr int RPF1722 = 1722;  // 1
inline constexpr int RPI1723 = 1723;  // 7
inline constexpr int RPI1730 = 1730;  // 7
inline constexpr int RPF1737 = 1737;  // 1
inline constexpr int RPI1738 = 1738;  // 7
inline constexpr int RPI1745 = 1745;  // 7
inline constexpr int REDTOTINVESTIM3 = 1752;  // 7
inline constexpr int RPI1759 = 1759;  // 7
inline constexpr int RPI1766 = 1766;  // 7
inline constexpr int RPI1773 = 1773;  // 7
inline constexpr int RPI1871 = 1871;  // 7
inline constexpr int RPI1878 = 1878;  // 7
inline constexpr int RPI1885 = 1885;  // 7
inline constexpr int RPI1892 = 1892;  // 7
inline constexpr int RPI1899 = 1899;  // 7
inline constexpr int RPI1906 = 1906;  // 7
inline constexpr int RPI1913 = 1913;  // 7
inline constexpr int RPI1920 = 1920;  // 7
inline constexpr int RPI1927 = 1927;  // 7
inline constexpr int RPI1934 = 1934;  // 7
inline constexpr int RPI1941 = 1941;  // 7
inline constexpr int RPI1948 = 1948;  // 7
inline constexpr int RPI1955 = 1955;  // 7
inline constexpr int RPI1962 = 1962;  // 7
inline constexpr int RPI1969 = 1969;  // 7
inline constexpr int RPI1976 = 1976;  // 7
inline constexpr int RP91Col1 = 1983;  // 7, RED_CAMPITA1
inline constexpr int RED_CAMPITA2 = 1990;  // 7
inline constexpr int RPI1997 = 1997;  // 7
inline constexpr int RPI2004 = 2004;  // 7
inline constexpr int RPI2011 = 2011;  // 7
inline constexpr int RPI2018 = 2018;  // 7
inline constexpr int RPI2025 = 2025;  // 7
inline constexpr int RPI2032 = 2032;  // 7
inline constexpr int RPI2039 = 2039;  // 7
inline constexpr int RPN2048 = 2048;  // 2
inline constexpr int RPF2050 = 2050;  // 1
inline constexpr int RPI2051 = 2051;  // 7
inline constexpr int RPI2058 = 2058;  // 7
inline constexpr int RPI2065 = 2065;  // 7
inline constexpr int RPI2072 = 2072;  // 7
inline constexpr int RPI2079 = 2079;  // 7
inline constexpr int RPI2086 = 2086;  // 7
inline constexpr int RPI2093 = 2093;  // 7
inline constexpr int RPI2114 = 2114;  // 7
inline constexpr int RPI2121 = 2121;  // 7
inline constexpr int RPF2128 = 2128;  // 1
inline constexpr int RPI2178 = 2178;  // 7
inline constexpr int RPI2185 = 2185;  // 7
inline constexpr int RPI2192 = 2192;  // 7
inline constexpr int RPI2199 = 2199;  // 7
inline constexpr int RPI2213 = 2213;  // 7
inline constexpr int RPF2220 = 2220;  // 1
inline constexpr int RPF2418 = 2418;  // 1
inline constexpr int RPF2419 = 2419;  // 1
inline constexpr int RPF2421 = 2421;  // 1

// Fields of the multi-row prospect record, named as the descriptor names them.
// In the RP80 rows ("<") 22 is the "X" that leaves the row out, 46 the row's amount and 72 its code;
// in the RP90 rows ("!") 74 is the code.
namespace multiprospetto {
inline constexpr int RigaEsclusa = 22;  // 1, RED_DETRAZ36
inline constexpr int REDCODFISCALPRO = 23;  // 16
inline constexpr int RED_SPESETOTALE = 39;  // 7
inline constexpr int RPAI0046 = 46;  // 7
inline constexpr int RPAI0053 = 53;  // 7
inline constexpr int RED_FAMPERDETR = 60;  // 7
inline constexpr int RPAN0067 = 67;  // 2
inline constexpr int RPAF0069 = 69;  // 1
inline constexpr int RPAF0126 = 126;  // 1
inline constexpr int REDNUMELE2 = 72;  // 2
inline constexpr int RPAN0074 = 74;  // 2
inline constexpr int RPAC2031 = 2031;  // 16
inline constexpr int RPAI2064 = 2064;  // 7
inline constexpr int RPAI2048 = 2048;  // 7
inline constexpr int RPAI2055 = 2055;  // 7
inline constexpr int RPAI2141 = 2141;  // 7
inline constexpr int RED_COPPIA_35 = 2150;  // 1
// The first of the six INPS descriptions a row may take, 80 characters each.
inline constexpr int RPAC2165 = 2165;  // 80
inline constexpr int RED_DETRAZ36 = 22;  // 1
inline constexpr int RPAI2134 = 2134;  // 7
// The row's work amounts that last year's pension data fill.
inline constexpr int RPAI2071 = 2071, RPAI2078 = 2078, RPAI2085 = 2085;  // 7 each
inline constexpr int RPAI2092 = 2092, RPAI2099 = 2099;                    // 7 each
inline constexpr int RPAI2151 = 2151, RPAI2158 = 2158;                    // 7 each
}  // namespace multiprospetto

// Fields of the guide dogs record, named as the descriptor names them.
namespace cani {
inline constexpr int RPCI0022 = 22;  // 7
inline constexpr int RPCI0029 = 29;  // 7
inline constexpr int RPCI0036 = 36;  // 7
inline constexpr int RPCI0043 = 43;  // 7
inline constexpr int RPCI0050 = 50;  // 7
inline constexpr int RPCI0057 = 57;  // 7
inline constexpr int RPCF0071 = 71;  // 1
inline constexpr int RPCI0072 = 72;  // 7
inline constexpr int RPCI0079 = 79;  // 7
inline constexpr int RPCI0086 = 86;  // 7
inline constexpr int RPCI0093 = 93;  // 7
inline constexpr int RPCF0100 = 100;  // 1
inline constexpr int RPCI0101 = 101;  // 7
inline constexpr int RPCI0108 = 108;  // 7
inline constexpr int RPCN0115 = 115;  // 2
inline constexpr int RPCC0118 = 118;  // 50
inline constexpr int RPCD0168 = 168;  // 4
inline constexpr int RPCC0172 = 172;  // 80
}  // namespace cani

// Fields of the vehicles record, named as the descriptor names them.
namespace veicoli {
inline constexpr int RPVC0115 = 115;  // 50
inline constexpr int RPVC0165 = 165;  // 50
inline constexpr int RPVD0265 = 265;  // 4
inline constexpr int RPVD0269 = 269;  // 4
inline constexpr int RPVC0277 = 277;  // 80
inline constexpr int RPVC0357 = 357;  // 80
}  // namespace veicoli

// Fields of the building-works record, named as the descriptor names them.
namespace edilizia {
inline constexpr int REDSPESEATTR = 25;  // 7
inline constexpr int RPEI0083 = 83;  // 7
inline constexpr int RPEN0155 = 155, RPEN0159 = 159;  // 2
inline constexpr int REDCODFIS = 39;  // 16
inline constexpr int RPEF0161 = 161;  // 1
inline constexpr int RPEF0173 = 173;  // 1
inline constexpr int RPEF0174 = 174;  // 1
inline constexpr int REDANNO_COL = 175;  // 2
inline constexpr int RPEC0178 = 178;  // 50
inline constexpr int RPED0228 = 228;  // 4
inline constexpr int RPEC0232 = 232;  // 80
inline constexpr int RPEI0314 = 314, RPEI0328 = 328, RPEI0342 = 342;  // 7
// The fourth base of the classes, then every 14 bytes (RPEI0377, RPEI0391, ...).
inline constexpr int RPEI0363 = 363;  // 7
inline constexpr int RPEF2048 = 2048;  // 1
inline constexpr int RPEI0032 = 32;  // 7
inline constexpr int RPEI0069 = 69;  // 7
inline constexpr int RPEI0356 = 356;  // 7
inline constexpr int RPEI2049 = 2049;  // 7
inline constexpr int RPEI2056 = 2056;  // 7
inline constexpr int RPEI0166 = 166;  // 7
}  // namespace edilizia

// Fields of the energy-saving record, named as the descriptor names them.
namespace energia {
inline constexpr int RPKC0127 = 127;  // 50
inline constexpr int RPKD0177 = 177;  // 4
inline constexpr int RPKC0181 = 181;  // 80
}  // namespace energia

// Fields of the mortgage-interest record, named as the descriptor names them.
namespace mutui {
inline constexpr int RPMF0022 = 22;  // 1
inline constexpr int RPMC0030 = 30;  // 80
inline constexpr int RPMC0220 = 220;  // 50
inline constexpr int RPMD0270 = 270;  // 4
}  // namespace mutui

// Fields of the rentals record, named as the descriptor names them.
namespace locazioni {
inline constexpr int RPLC0031 = 31;  // 50
inline constexpr int RPLD0081 = 81;  // 4
inline constexpr int RPLC0085 = 85;  // 80
inline constexpr int RPLI0167 = 167;  // 7
inline constexpr int RED_GIORNI = 22;  // 2
inline constexpr int RPLI0024 = 24;  // 7
// The hectares of an agricultural-land row ('W'), a 2-byte integer the layout lays no field for.
inline constexpr int Ettari = 199;
}  // namespace locazioni

// Fields of the rented-homes record, named as the descriptor names them.
namespace abitazioni {
inline constexpr int RPJC0031 = 31;  // 50
inline constexpr int RPJD0081 = 81;  // 4
inline constexpr int RPJC0085 = 85;  // 80
inline constexpr int REDSPESAB_LOCAZ = 167;  // 7
inline constexpr int RPJI0174 = 174;  // 7
inline constexpr int RPJI0188 = 188;  // 7
inline constexpr int REDDATCON_LOCAZ = 195;  // 4
inline constexpr int RPJI0024 = 24;  // 7
inline constexpr int RPJI0181 = 181;  // 7
inline constexpr int RPJI0281 = 281;  // 7
inline constexpr int RPJI0288 = 288;  // 7
inline constexpr int RPJI2048 = 2048;  // 7
}  // namespace abitazioni

// Fields of the building works cadastral-data record, named as the descriptor names them.
namespace immobili {
inline constexpr int REDNUORDINE_IMM = 22;  // 2
inline constexpr int RPSF0024 = 24;  // 1
inline constexpr int RPSF2047 = 2047;  // 1
inline constexpr int REDCODCOMUNE = 25;  // 5
}  // namespace immobili

// Fields of the rented or lent property record, named as the descriptor names them.
namespace conduttore {
inline constexpr int REDNUMORD_IM_DC = 22;  // 2
inline constexpr int RPTF0024 = 24;  // 1
inline constexpr int REDDATACONTRAT = 25;  // 4
inline constexpr int REDSERIE = 29;  // 2
inline constexpr int REDNUMERO_CONTR = 31;  // 16
// The registration's further text (16 characters): the descriptor leaves its bytes free.
inline constexpr int TestoRegistrazione = 47;
inline constexpr int REDCODUFF_CONTR = 63;  // 4
inline constexpr int REDDATA_ACCAT = 67;  // 4
inline constexpr int REDNUMERO_ACCAT = 71;  // 16
inline constexpr int REDPRSIGL_ACCAT = 91;  // 2
inline constexpr int REDCODIDE_CONTR = 93;  // 17
inline constexpr int RPTF2047 = 2047;  // 1
}  // namespace conduttore

// Fields of the home-leasing record, named as the descriptor names them.
namespace leasing {
inline constexpr int RPXC0031 = 31;  // 50
inline constexpr int RPXD0081 = 81;  // 4
inline constexpr int RPXC0085 = 85;  // 80
inline constexpr int RPXI0167 = 167;  // 7
inline constexpr int RPXI0174 = 174;  // 7
inline constexpr int RPXC1911 = 1911;  // 50
inline constexpr int RPXD1961 = 1961;  // 4
inline constexpr int RPXC1965 = 1965;  // 80
inline constexpr int RPXF2118 = 2118, RPXF2119 = 2119, RPXF2120 = 2120;  // 1
inline constexpr int RPXI0024 = 24;  // 7
}  // namespace leasing

// Fields of the Campione d'Italia record, named as the descriptor names them.
namespace campione {
inline constexpr int RED_IMPORTORATA = 53;  // 7
inline constexpr int REDANNORATA1 = 74;  // 2
}  // namespace campione

// Fields of a row of a multi-row prospect, named as the descriptor names them.
namespace multiriga {
inline constexpr int RRSOTTO = 17;  // 2
inline constexpr int RRNUMERO = 19;  // 2
inline constexpr int RRMODULO = 21;  // 2
inline constexpr int RRTIPO = 23;  // 1
inline constexpr int RRIMPORTO = 24;  // 7
inline constexpr int RRDETRAIBILE = 31;  // 7
inline constexpr int RRDESCRIZIONE = 38;  // 80
inline constexpr int RRSOTTOCODICE = 172;  // 1
inline constexpr int RRDACU = 175;  // 1
inline constexpr int RRMARCA = 176;  // 1
inline constexpr int RRRIPORTO = 255;  // 1
// The number (1 to 6) of the INPS description the row took, a 2-byte integer in the bytes the
// descriptor leaves free between RRSOTTOCODICE and RRDACU.
inline constexpr int IndiceDescrizione = 173;
}  // namespace multiriga

}  // namespace quadri::rp
