#pragma once
// The calls of the 760 panels into the suite's computation libraries (KelRd6Man02W32,
// KelRd6Man03W32, KelRd6Mul02W32, KelRd6Mul03W32): what each caller hands over, what it takes
// back, and what each caller makes of a result.
//
// Buffers: the after-field rules get the record left-aligned in a text of 4096 characters,
// blank-padded (longer records go whole); every other call gets the plain record buffer. A call
// that "rewrites" hands the caller's buffer and takes the library's text back into it (the first
// buffer-length characters); the checks get a copy. The after-field buffer is taken back in
// every case, refused or accepted.
//
// Result meanings are kept in one table by caller (Significato): which after-field answer
// refuses the field exit and which enable answer leaves the control enabled.
#include <cstdint>
#include <string>

namespace chiamate760 {

inline constexpr std::size_t LunghezzaDopoCampo = 4096;

// Who calls: the panel (or panel family) whose meaning of the results holds.
enum class Chiamante {
    RJ2,           // quadro RJ main panel (KelRd6Man03W32)
    RJ1,           // RJ rows (KelRd6Mul02W32)
    RV1,           // quadro RV section 1, its RV rules (KelRd6Mul03W32)
    RVOperazioni,  // RV operations page and its two company sub-panels (KelRd6Mul03W32)
    RH,            // RH main panel and the losses prospect (KelRd6Man03W32)
    RHSotto,       // RH sub-panels (KelRd6Mul03W32)
    RT,            // RT main panel (KelRd6Man02W32)
    RTProspetti,   // RT prospect dialogs I, IIA, IV, intermediaries (KelRd6Man02W32)
    RTElementi,    // RT element sub-panels (KelRd6Mul03W32)
    RTProspettoIII,  // RT prospect III (KelRd6Mul03W32)
    TN2,           // TN2 elements (KelRd6Mul02W32): the after-field result is not read
    PN2,           // PN2 elements (KelRd6Mul02W32)
};

enum class Libreria { Man02, Man03, Mul02, Mul03 };

// What refuses a field exit.
enum class Rifiuto {
    SuUno,       // 1 refuses, any other value accepts
    SuNonZero,   // any value other than 0 refuses
    SuMenoUno,   // -1 refuses (1 accepts)
    Mai,         // the result is not read
};
// What leaves a control enabled.
enum class Apertura {
    SuZero,      // 0 enabled, any other value disabled
    SalvoUno,    // 1 disabled, any other value enabled
};

struct Significato {
    Chiamante chiamante;
    Libreria libreria;
    Rifiuto rifiuto;
    Apertura apertura;
};

// The row of a caller.
const Significato& SignificatoDi(Chiamante c);
bool DopoCampoRifiutato(Chiamante c, int32_t risultato);
bool CampoAbilitato(Chiamante c, int32_t risultato);
// The message checks of the RT prospect dialogs (WfnMessF10_RT_Prosp...): only -1 keeps the
// dialog open; 0, -2 or any other value confirms it.
inline bool ProspettoRifiutato(int32_t risultato) { return risultato == -1; }

// The record left-aligned in 4096 characters, blank-padded (a longer record is kept whole).
std::string TestoDopoCampo(const std::string& buffer);

// ---- KelRd6Man03W32 ----
namespace man03 {
void SettaAmbiente();
void Apertura(std::string& buffer, int32_t stato);  // sbChiamateW32, rewritten
bool Abilitato(Chiamante c, std::string& buffer, int32_t campo, int32_t caso, int32_t stato);
// The after-field rule on the 4096 text; the rewritten record goes back into `buffer` in every
// case. True when the exit is refused.
bool DopoCampo(Chiamante c, std::string& buffer, int32_t campo, int32_t caso);
void Controlli(const std::string& buffer, int32_t sezione);  // (buffer, -1, sezione), a copy
// The after-field rule on the plain record buffer (not padded), run for the buffer it rewrites;
// its result is not read (the RH losses prospect and the RH archive update).
void DopoCampoSulRecord(std::string& buffer, int32_t campo, int32_t caso);
// The flag update: the old buffer is rewritten.
void AggiornaFlag(const std::string& buffer, std::string& vecchio, const std::string& quadro);
void TotaleDaRighe(std::string& buffer, const std::string& riga);  // sbCalcolaTotaleDaRJ1W32
}  // namespace man03

// ---- KelRd6Mul02W32 ----
namespace mul02 {
void SettaAmbiente();
void Apertura(std::string& buffer, int32_t codiceAzienda, int32_t stato);
bool Abilitato(Chiamante c, std::string& buffer, int32_t campo, int32_t caso);
bool DopoCampo(Chiamante c, std::string& buffer, int32_t campo, int32_t caso);
void Controlli(const std::string& buffer, int32_t sezione);  // (buffer, 0, sezione), a copy
void AggiornaFlag(const std::string& buffer, std::string& vecchio, const std::string& quadro);
int32_t NumeroNuovo(const std::string& buffer);  // fnLocalCercaLastW32 on a copy
// The archive the library numbers new elements in (a handle; -1 none).
void ArchivioNumerazione(int handle);
}  // namespace mul02

// ---- KelRd6Mul03W32 ----
namespace mul03 {
void SettaAmbiente();
void AperturaRV(std::string& buffer, int32_t stato);  // (buffer, state, 1)
bool AbilitatoRV(std::string& buffer, int32_t campo, int32_t caso);
bool DopoCampoRV(std::string& buffer, int32_t campo, int32_t caso);
void Apertura(std::string& buffer, int32_t stato);
bool Abilitato(Chiamante c, std::string& buffer, int32_t campo, int32_t caso);
bool DopoCampo(Chiamante c, std::string& buffer, int32_t campo, int32_t caso);
void Controlli(const std::string& buffer, int32_t modo);  // fnControlli_Prima_F10W32, a copy
// The library writes the record; False when it answers -1.
bool Registra(std::string& buffer, int32_t stato);
void DopoRegistra(std::string& buffer);
void AggiornaFlag(const std::string& buffer, std::string& vecchio, const std::string& quadro);
// The archive the library writes into and numbers in (a handle; -1 none).
void ArchivioRegistrazione(int handle);
}  // namespace mul03

}  // namespace chiamate760
