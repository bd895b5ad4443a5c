#pragma once
// The bindings of quadro RT to the suite's RT computation libraries: the module ModQuadroRT,
// through which the RT main panel and the prospect dialogs of sections I, II-A, IV and the
// intermediaries reach KelRd6Man02W32 (and one export of KelRd6Mul03W32), and the calls of the RT
// sub-panels into KelRd6Mul03W32 and KelRd6Mul02W32.
//
// Convention (rule 3 of the libraries): a text variable goes to the library as a copy of its own
// length and comes back into the caller's variable at that same length, so a 4096-character
// buffer returns with 4096 characters and the library never writes past it. The wrappers add no
// step of their own and return the library's result unchanged; what a result means to each
// caller is the calling layer's one table (chiamate760.h: Chiamante::RT, RTProspetti,
// RTElementi, RTProspettoIII). A missing export raises Errore (453) from inside the call; the
// calling procedure handles it as its own error.
//
// Buffers: the main record is 4096 characters (sections "1" and "4" side by side), an element
// 2048 (padded to 4096 by the sub-panels), the combined buffer 6144 (element, then main record),
// the tooltip text 256.
#include <cstdint>
#include <string>

namespace ModQuadroRT {

inline constexpr std::size_t LunghezzaPrincipale = 4096;
inline constexpr std::size_t LunghezzaElemento = 2048;
inline constexpr std::size_t LunghezzaCombinato = 6144;
inline constexpr std::size_t LunghezzaToolTip = 256;

// Special case numbers of the RT libraries.
inline constexpr int32_t CasoRicalcolo = 10000;        // with the offset of QTCALCMAN1
inline constexpr int32_t CasoRicalcoloSezione3 = 13300; // the main panel's section III pass, offset 0
inline constexpr int32_t CasoProspetto3 = 13200;       // prospect III on opening, offset 0
inline constexpr int32_t ModoControlliPrincipale = -1;
inline constexpr int32_t ModoControlliElemento = -99;

// ---- the eight procedures of the module (KelRd6Man02W32 and one of KelRd6Mul03W32) ----
void sbChiamateRT(std::string& buffer, int32_t stato);
int32_t fnAbilitaDisabilitaCampoRT(std::string& buffer, int32_t campo, int32_t caso);
void sbSettaAmbienteRT();
int32_t fnDopoCaseRT(std::string& buffer, int32_t campo, int32_t caso);
int32_t fnInfoToolTipRT(std::string& testo, std::string& buffer, int32_t campo, int32_t caso);
int32_t fnControlliPrimaF10RT(std::string& buffer, int32_t modo, int32_t sezione);
// The three texts go as copies: nothing returns to the caller.
void sbAggiornaFlagRT(std::string Buffer, std::string pbVario, std::string IDQuadro, int32_t nAggStatoQuadri);
int32_t fnDopoCaseMulRT(std::string& buffer, int32_t campo, int32_t caso);

// ---- the direct calls of KelRd6Man02W32 ----
void InizializzaValoriRT(const std::string& buffer);  // read only: a copy goes
void CalcoliQuadroRT(std::string& buffer);           // WsbCalcoliQuadroRT
// WfnMessF10_RT_ProspI, ...ProspIIA, ...ProspIV, ...ProspIntermediari on a copy, with 0.
enum class Prospetto { I, IIA, IV, Intermediari };
int32_t fnMessF10Prospetto(Prospetto p, const std::string& buffer);

// ---- the RT sub-panels' calls (KelRd6Mul03W32, KelRd6Mul02W32) ----
namespace elementi {
void SettaAmbiente();                                           // WsbSettaAmbienteRd6Mul03
void Chiamate(std::string& buffer, int32_t stato);             // sbChiamateW32
int32_t AbilitaDisabilita(std::string& buffer, int32_t campo, int32_t caso);  // fnAbilitaDisabilitaCampiW32
int32_t DopoCase(std::string& buffer, int32_t campo, int32_t caso);           // fnDopoCaseW32
void Controlli(const std::string& buffer);                     // fnControlli_Prima_F10W32 (copy, -99)
void AggiornaFlag(std::string Buffer, std::string pbVario, std::string IDQuadro, int32_t nAggStatoQuadri);
int32_t MessF10ProspettoIII(const std::string& principale, const std::string& elemento);
// fnLocalCercaLastW32 of KelRd6Mul02W32 on a 2048-character copy of the buffer.
int32_t CercaLast(const std::string& buffer);
}  // namespace elementi

}  // namespace ModQuadroRT
