#pragma once
// The prospects record of quadro RS ("740_RS1I", layout "RD4QS102", 2145 bytes): the record "A",
// tax code, section "A", element 1 of "/usr/diz4/qs" followed by a 97-byte extension the archive
// does not store. Offsets are 0-based bytes; amounts 7 bytes, counts 2-byte integers, boxes "X".

namespace rs1i {

inline constexpr int LunghezzaBuffer = 2145;
inline constexpr char Sezione = 'A';
inline constexpr int Elemento = 1;
inline constexpr char SezioneIntatta = 'h';   // a section the entry leaves untouched

inline constexpr int Flag22 = 22;             // "N" on a new record
inline constexpr int Flag23 = 23;             // "S" on a new record; the code byte of the carry
inline constexpr int RS140 = 24;              // box, QS1CONSERV_DOC
inline constexpr int DaRFRG = 25;             // "S": RS2-RS5 from quadri RF and RG
inline constexpr int RS2Col1 = 26, RS2Col2 = 695;
inline constexpr int RS3Col1 = 33, RS3Col2 = 702;
inline constexpr int RS4 = 40, RS5 = 47;
inline constexpr int AttiRS118 = 54, AttiRS119Col1 = 56, AttiRS119Col3 = 58;   // counts
inline constexpr int MinusRS118 = 60, MinusRS119Col2 = 67, MinusRS119Col4 = 74;
inline constexpr int EscludeForfetario = 169;  // box
inline constexpr int FondoIniziale = 304, Utilizzi = 311, Residuo = 318, Accantonamenti = 325, FondoFinale = 332;
inline constexpr int QuadroRiferimento = 346;  // 2, QS1QUADRIFRS1
inline constexpr int Manuale354 = 348, Manuale445 = 349;
inline constexpr int IntForfetario1 = 350, IntForfetario2 = 352;
inline constexpr int Totale354 = 354;
// The terms of the two totals, and the amount at 106 carried beside the first ones.
inline constexpr int Termini354[] = {99, 113, 120, 127, 134, 141, 148, 155, 162};
inline constexpr int Termini445[] = {368, 375, 382, 410, 417, 424, 431, 438};
inline constexpr int Importo106 = 106;
inline constexpr int AnnoPrecedente361 = 361;
inline constexpr int Totale445 = 445;
inline constexpr int AnnoPrecedente452 = 452;
inline constexpr int Manuale318 = 459, Manuale505 = 460, Manuale332 = 461, Manuale519 = 462;
inline constexpr int RS117Dipendente = 463;    // "di cui per lavoro dipendente"
inline constexpr int RS117Oneri = 470;         // "altri oneri di produzione e vendita"
inline constexpr int FiscaleIniziale = 491, FiscaleUtilizzi = 498, FiscaleResiduo = 505, Svalutazioni = 512,
                     FiscaleFinale = 519;
inline constexpr int Crediti = 526;            // receivables in the balance sheet
inline constexpr int ImportiForfetario[] = {534, 541, 548, 555, 562, 569};
inline constexpr int NumeroFabbricati[] = {724, 726, 728, 730};   // RS25 col. 1, 3, RS26 col. 1, 3
inline constexpr int ValoreTerreni[] = {732, 739, 746, 753};      // RS25 col. 2, 4, RS26 col. 2, 4
inline constexpr int Ripeti = 1948;            // box: defaults and carry again at the next entry
inline constexpr int CodiceRiportato = 1949;
inline constexpr int ImportoRFRG = 2048;
inline constexpr int RegimeLM = 2055;          // "2"/"3" flat-rate regime, "1" not
inline constexpr int ProspettoForfetario = 2056;  // box given by the form
inline constexpr int TotaleRH = 2123, Totale760 = 2130, TotaleCollegamenti = 2137;

// The amounts of the carry from the losses prospect (section "P"): the residues of the
// self-employment and business loss categories by order, its shares, and the two amounts of
// section "B".
inline constexpr int SezioneRecord = 17;
// The registry number of the register of subjects (2 bytes from its byte 1), after the key.
inline constexpr int NumeroRegistro = 20;
inline constexpr int NumeroNelRegistro = 1;
inline constexpr int PerditeAutonomo1 = 171, PerditeAutonomo2 = 178, PerditeAutonomo3 = 192, PerditeAutonomo4 = 206,
                     PerditeAutonomo5 = 213, PerditeAutonomo6 = 185, PerditeAutonomo7 = 199;
inline constexpr int PerditeImpresa1 = 220, PerditeImpresa2 = 227, PerditeImpresa3 = 234, PerditeImpresa4 = 241,
                     PerditeImpresa5 = 248, PerditeImpresa7 = 255;
inline constexpr int PerditeQuota828 = 262, PerditeQuotaSeparata = 269, PerditeQuota1196 = 290,
                     PerditeResiduoFinale = 297;
inline constexpr int PerditeB276 = 276, PerditeB283 = 283;
// Zeroed before the carry.
inline constexpr int ImportiSezioni[] = {PerditeAutonomo1, PerditeAutonomo2, PerditeAutonomo3,    PerditeAutonomo4,
                                         PerditeAutonomo5, PerditeAutonomo7, PerditeImpresa1,     PerditeImpresa2,
                                         PerditeImpresa3,  PerditeImpresa4,  PerditeImpresa5,     PerditeImpresa7,
                                         PerditeAutonomo6, PerditeB276,      PerditeB283,         PerditeQuota828,
                                         PerditeQuotaSeparata, PerditeQuota1196, PerditeResiduoFinale};

// The records of quadri RF and RG that feed RS2-RS5, named by where they go: section "1" of RF
// with its two boxes (capital gains, contingent assets) and the amount box of the RF/RG amount,
// section "2" of both.
namespace campiRF {
inline constexpr int VersoRS2Col1 = 728, TotaleRS2 = 249, VersoRS4 = 256;
inline constexpr int Plusvalenze = 538, Sopravvenienze = 539, ConImportoRFRG = 540;
inline constexpr int VersoRS3Col1 = 1467, VersoRS3Col2 = 1572, VersoRS5 = 302, ImportoRFRG = 1910;
}  // namespace campiRF
namespace campiRG {
inline constexpr int Plusvalenze = 1277, Sopravvenienze = 1278, ConImportoRFRG = 1282;
inline constexpr int VersoRS2Col1 = 1432, VersoRS2Col2 = 1537, VersoRS3Col1 = 1467, VersoRS3Col2 = 1572;
inline constexpr int VersoRS4 = 232, VersoRS5 = 302, ImportoRFRG = 1910;
}  // namespace campiRG
// The losses prospect's record (section "P"): the residues of its self-employment and business
// loss categories by order, the separate category's residue, and its shares; the record of
// section "B" with its two amounts.
namespace campiPERD {
inline constexpr char SezionePerdite = 'P', SezioneB = 'B';
inline constexpr int ResiduoAutonomo1 = 459, ResiduoAutonomo2 = 1210, ResiduoAutonomo3 = 1384, ResiduoAutonomo4 = 1678,
              ResiduoAutonomo5 = 1779, ResiduoAutonomo6 = 295, ResiduoAutonomo7 = 1398, ResiduoAutonomo8 = 1454;
inline constexpr int ResiduoImpresa1 = 940, ResiduoImpresa2 = 947, ResiduoImpresa3 = 954, ResiduoImpresa4 = 1615,
              ResiduoImpresa5 = 1699, ResiduoImpresa7 = 1636, ResiduoImpresa8 = 1538;
inline constexpr int ResiduoSeparata = 1147, Quota828 = 828, Quota1196 = 1196, ResiduoFinale = 1238;
inline constexpr int ImportoB775 = 775, ImportoB789 = 789;
}  // namespace campiPERD
}  // namespace rs1i
