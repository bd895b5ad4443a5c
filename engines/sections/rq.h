#pragma once
// The record of quadro RQ ("740_RQ1", archive "/usr/diz4/qrq"): the 2048-byte record and the work
// fields after it up to byte 2133, which the form keeps and the archive does not store. Offsets
// are 0-based bytes; amounts 7 bytes unless stated, counts 2-byte integers, flags one character.

namespace rq {

inline constexpr int LunghezzaBuffer = 2134;

// ---- flags ----------------------------------------------------------------------------------------
inline constexpr int Manuale = 257;              // "S": amounts by hand, only the splits run
inline constexpr int Manuale241 = 258;           // "X": 241 by hand, else the VE total
inline constexpr int DaRS = 259;                 // "X": the three row groups from quadro RS
inline constexpr int CreditoPrimoAcconto = 460;  // "X": the credit goes against the first advance
inline constexpr int CreditoSecondoAcconto = 461;
inline constexpr int PrimoAccontoDovuto = 462;   // "X"
inline constexpr int SecondoAccontoDovuto = 463;
inline constexpr int Acconti5050 = 464;          // "X": 50/50 over 207, else 40/60 over 258
inline constexpr int Manuale612 = 467;           // "X": 612 by hand
inline constexpr int Manuale619 = 468;
inline constexpr int IntegrativeNelSaldo = 469;  // "X": the integrative credit goes into 129

// ---- substitute tax at 19 percent (RQ2-RQ5) -----------------------------------------------------
inline constexpr int Imponibile19 = 94;
inline constexpr int Imposta19 = 101;            // RQ2
inline constexpr int CreditiUsati = 108;         // RQ3, QRQ03
inline constexpr int EccedenzaUsata = 115;       // RQ4, QRQ04
inline constexpr int Imposta19DaVersare = 122;

// ---- progressive substitute tax ---------------------------------------------------------------------
inline constexpr int PrimoGruppo = 143;          // six amounts, total 185
inline constexpr int RighePrimoGruppo = 6;
inline constexpr int TotalePrimoGruppo = 185;
inline constexpr int SecondoGruppo = 192;        // four amounts, total 220
inline constexpr int RigheSecondoGruppo = 4;
inline constexpr int TotaleSecondoGruppo = 220;
inline constexpr int TerzoGruppo = 274;          // five amounts, total 309
inline constexpr int RigheTerzoGruppo = 5;
inline constexpr int TotaleTerzoGruppo = 309;
inline constexpr int ImportiAnno = 521;          // 185 + 220 + 309
inline constexpr int ImportiPrecedenti = 528;
inline constexpr int ImportiPrecedentiUsati = 535;  // 528 on a new record
inline constexpr int ImpostaProgressiva = 323;
inline constexpr int PrimaRata = 24;
inline constexpr int PrimaRataCopia = 38;
inline constexpr int SecondaRata = 45;
inline constexpr int InteressiSecondaRata = 52;
inline constexpr int TotaleSecondaRata = 59;
inline constexpr int TerzaRata = 66;
inline constexpr int InteressiTerzaRata = 73;
inline constexpr int TotaleTerzaRata = 80;
inline constexpr int PrimaRataCopia330 = 330;

// ---- surtax at 25 percent and its advances ------------------------------------------------------------
inline constexpr int BaseTassaEtica = 136;
inline constexpr int TassaEtica = 227;           // 136 x 0.25
inline constexpr int AltroImporto = 241;         // the VE total unless 258 is "X"
inline constexpr int AccontoSospeso = 337;       // RQ49 col. 6, QRQ21COL4
inline constexpr int Colonna5RQ49 = 316;         // 337 + 241
inline constexpr int Colonna3RQ49 = 598;         // QRQ45COL3
inline constexpr int Colonna4RQ49 = 605;         // QRQ45COL4
inline constexpr int TassaDaVersare = 248;
inline constexpr int CreditoTassa = 344;
inline constexpr int PrimoAcconto = 351;
inline constexpr int SecondoAcconto = 365;
inline constexpr int PrimoAccontoManuale = 358;
inline constexpr int SecondoAccontoManuale = 372;
inline constexpr int CreditoDisponibile = 379;
inline constexpr int CreditoF24Delega = 386;
inline constexpr int CreditoF24 = 393;           // QRQ3ECCIMPF24
inline constexpr int CreditoPerAcconti = 400;
inline constexpr int PrimoDaCompensare = 407;
inline constexpr int SecondoDaCompensare = 414;
inline constexpr int CreditoSuPrimo = 421;
inline constexpr int CreditoSuSecondo = 514;
inline constexpr int CreditoResiduo = 549;
inline constexpr int PrimoDaVersare = 556;
inline constexpr int SecondoDaVersare = 563;
inline constexpr int TotaleDaVersare = 570;
inline constexpr int Azzerato577 = 577;          // zeroed when the first advance is not due
inline constexpr int Azzerato584 = 584;          // zeroed when the second advance is not due
inline constexpr int SaldoCredito = 129;
inline constexpr int VEAnnoPrecedente = 591;
inline constexpr int CreditoDI4005Col2 = 2113;
inline constexpr int RQ80Col1 = 612;             // QRQADE_STU_IVA1
inline constexpr int RQ80Col2 = 619;
inline constexpr int CreditoIntegrative = 626;
inline constexpr int UsoIntegrative = 839;       // QRQ48DICHINTUTI

// ---- rows RQ92 and RQ93 ---------------------------------------------------------------------------
struct BaseAliquota {
    int base, imposta;
    const char* aliquota;
};
inline constexpr BaseAliquota kRQ92[] = {{633, 640, "0.12"}, {647, 654, "0.10"}, {661, 668, "0.10"},
                                         {675, 682, "0.12"}, {689, 696, "0.10"}, {703, 710, "0.10"}};
inline constexpr int TotaleRQ92 = 717;
inline constexpr int RateRQ92 = 428;             // QRQ92RATE
inline constexpr int PrimaRataRQ92 = 87;         // QRQ92_2
inline constexpr int SlotRQ92 = 1164;            // six instalments
inline constexpr int BaseRQ93 = 724;
inline constexpr int TotaleRQ93 = 731;           // 724 x 0.10
inline constexpr int RateRQ93 = 432;             // QRQ93RATE
inline constexpr int PrimaRataRQ93 = 542;        // QRQ93_3
inline constexpr int SlotRQ93 = 1206;
inline constexpr int NumeroSlot = 6;

// ---- amounts read at entry (work fields) -----------------------------------------------------------
inline constexpr int CreditiRU = 260;
inline constexpr int EccedenzaRN = 267;
inline constexpr int TotaleVE = 2049;
inline constexpr int Importo11Col1 = 2056;       // 11 bytes, into 612
inline constexpr int Importo11Col2 = 2067;       // 11 bytes, into 619
inline constexpr int LunghezzaImporto11 = 11;
inline constexpr int CreditoDI4005Col3 = 2078;
inline constexpr int ImportoRN = 2085;
inline constexpr int CreditiRUTipoE = 2092;
inline constexpr int RU5Importo1 = 2099;
inline constexpr int RU5Importo2 = 2106;
inline constexpr int EccedenzaF24Delega = 2120;  // given by the form
inline constexpr int ImportiLM = 2127;

// ---- the RS work record ("/usr/diz4/qs", "A", tax code, section "B", module 1) ----------------------
inline constexpr char SezioneRSB = 'B';
inline constexpr int RSPrimoGruppo = 1189;
inline constexpr int RSPrimoGruppoMeno = 1329;
inline constexpr int RSSecondoGruppo = 1238;
inline constexpr int RSSecondoGruppoMeno = 1378;
inline constexpr int RSTerzoGruppo = 1273;
inline constexpr int RSTerzoGruppoMeno = 1413;

}  // namespace rq
