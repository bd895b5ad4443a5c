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

// The amounts of the carry from the other RS sections, zeroed before it.
inline constexpr int ImportiSezioni[] = {171, 178, 192, 206, 213, 199, 220, 227, 234, 241,
                                         248, 255, 185, 276, 283, 262, 269, 290, 297};

}  // namespace rs1i
