#pragma once
// The step routines that carry the identity records (FD, PRE, AC), the dependants and credits
// (FA, FC, CR, CIF), the income quadri (RC, RD, RE, RH, RL, RW), the business quadri (RF, RG and
// their resume) and quadro RS with its parts (ZFU, sections D and E, ACE) and the carry-over
// record RIP from last year's archives into this year's. Each gives 0 when its work is done (also
// when its source archive cannot be opened) and a non-zero value when a layout, a template or a
// report form cannot be loaded or, where its quadro says so, a write failed.
//
// The layouts they load are in both layout sets of the adaptation ("rd4adegu" and "rd4adeg2",
// data/descriptors), at the numbers below; the RL layouts are in "rd4adeg2" only, which the RL
// step needs. The templates of RF, RG, RH and RS are layout sets of their own.

namespace adeg {

// ---- layouts of the adaptation sets -------------------------------------------------------------
namespace layout {
inline constexpr int FD = 40;        // "/usr/diz4/anag4", record "A"
inline constexpr int AC = 41;        // "/usr/diz4/qac"
inline constexpr int PRE = 42;       // "/usr/diz4/qvc", record "P", 1024 bytes
inline constexpr int FA = 43;        // "/usr/diz4/qfam", the pair "F" + "G", 4096 bytes
inline constexpr int FC = 44;        // "/usr/diz4/qfc", the pair of subtypes "1" and "3"
inline constexpr int CR = 45;        // "/usr/diz4/qfc", instalment record "B" "3"
inline constexpr int CIF = 46;       // "/usr/diz4/rd4col"
inline constexpr int RC = 47;        // "/usr/diz4/qc", section 1 (1024 bytes used)
inline constexpr int RCTotali = 48;  // "/usr/diz4/qc", totals (subtype "3")
inline constexpr int RD = 49;        // "/usr/diz4/qa1"
inline constexpr int RE = 50;        // "/usr/diz4/qe", main record
inline constexpr int REProspetto = 51;
inline constexpr int RL = 52;        // "/usr/diz4/qi1", 256 bytes ("rd4adeg2")
inline constexpr int RL2 = 53;       // "/usr/diz4/ql", subtype "3" ("rd4adeg2")
inline constexpr int RL4 = 54;       // subtype "1" ("rd4adeg2")
inline constexpr int RL5 = 55;       // subtype "2" ("rd4adeg2")
inline constexpr int RW = 56;        // "/usr/diz4/qw", records RW1 and RW2
inline constexpr int RIP = 57;       // "/usr/diz4/qs", subtype "B", 4096 bytes
}  // namespace layout

// ---- templates (layout sets of their own, loaded by WfnLoadRecordLite) ---------------------------
namespace modello {
inline constexpr const char* RF = "RD4QRF01";  // 2 main, 3 prospect, 7 exemption elements
inline constexpr int RFPrincipale = 2;
inline constexpr int RFProspetto = 3;
inline constexpr int RFEsenzione = 7;
inline constexpr const char* RG = "RD4QRG02";  // 0 main, 3 prospect, 9 RG41
inline constexpr int RGPrincipale = 0;
inline constexpr int RGProspetto = 3;
inline constexpr int RG41 = 9;
inline constexpr const char* RH1 = "RD4H1D02";
inline constexpr const char* RH2 = "RD4H2D02";
inline constexpr const char* RH3 = "RD4H3D02";
inline constexpr const char* RS = "RD4QRS03";         // record 0
inline constexpr const char* RSZfu = "RD4QRS12";      // record 0, 4096 bytes
inline constexpr const char* RSSezioni = "RD4QRS07";  // record 0, sections D and E
inline constexpr const char* ACE = "RD4QS102";        // record 1
inline constexpr int ACERecord = 1;
}  // namespace modello

// ---- report forms of the message file ------------------------------------------------------------
namespace modulo {
inline constexpr int FD = 1;
inline constexpr int FA = 4;
inline constexpr int RC = 7;
inline constexpr int RD = 8;
}  // namespace modulo

// ---- step routines (the option string is the caller's, at least three characters) --------------
int fnAdeguaFrontespizio(const char* opzioni);  // step 0
int fnAdeguaQuadroPRE(const char* opzioni);     // 2
int fnAdeguaQuadroAC(const char* opzioni);      // 3
int fnAdeguaQuadroFA(const char* opzioni);      // 4
int fnAdeguaQuadroRC(const char* opzioni);      // 7
int fnAdeguaQuadroRD(const char* opzioni);      // 8
int fnAdeguaQuadroRE(const char* opzioni);      // 9
int fnAdeguaQuadroRF(const char* opzioni);      // 10
int fnAdeguaQuadroRG(const char* opzioni);      // 11
int fnAdeguaQuadroRH(const char* opzioni);      // 12
int fnAdeguaQuadroCIF(const char* opzioni);     // 16
int fnAdeguaQuadroRL(const char* opzioni);      // 18
int fnAdeguaQuadroRS(const char* opzioni);      // 19
int fnAdeguaQuadroFC(const char* opzioni);      // 20
int fnAdeguaQuadroRIP(const char* opzioni);     // 21
int fnAdeguaQuadroCR(const char* opzioni);      // 21, 22
int fnAdeguaQuadroRW(const char* opzioni);      // 23
// The resume of RF and RG for the declarant: the number of failed writes (0 done); RG gives 1
// when its templates cannot be loaded.
int fnRipresaSimulazioneRF(const char* codiceFiscale);
int fnRipresaSimulazioneRG(const char* codiceFiscale);

// ---- parts the tests reach -------------------------------------------------------------------------
// The frontispiece of the simulation for the declarant: 0 done or nothing found, 1 not written.
int fnFrontespizioSimulazione(const char* codiceFiscale);
// The registry check of the frontispiece: the registry number (0: not in the registry, the "U"
// line in the list window); updates S's company code and VAT number as the registry has them.
int fnControllaUnica(int registro, const char* modello, char* s);
// The period S f..t moved one year on into T (see frontespizio.cpp).
void sbSpostaPeriodoAnno(const char* s, char* t, int da, int a, bool predefinito);

}  // namespace adeg
