#pragma once
// The habits the computations of quadro RP share: tests and changes of the 7-byte amounts of a
// buffer, the message log and the boxes, the model and the return's year, a scan over the
// declarant's prospect records of one kind, and an archive opened for the length of one
// computation. Everything here acts on the caller's buffers only; the scan and the archive
// report nothing themselves (a missing archive makes a scan find no record).
#include <functional>
#include <string>

#include "base/release.h"
#include "engines/expenses/oneri.h"
#include "engines/common/importi.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"

namespace ONERI_NS {
namespace calcolo {

// Severities of the message log and kinds of KelMessaggio.
inline constexpr int Notizia = 0;
inline constexpr int Avvertenza = 1;
inline constexpr int Richiamo = 4;
inline constexpr int Errore = 32;
inline constexpr int BoxAvviso = 4;
inline constexpr int BoxDomanda = 128;  // answers 0 for Yes
// Width of an amount shown in a message, as the engine formats it with Check.
inline constexpr int LarghezzaImporto = 12;

// ---- amounts ---------------------------------------------------------------------------------
// An amount field that is not zero.
inline bool Pieno(const char* r, int off) { return !importi::Nullo(r, off); }
inline bool Positivo(const char* r, int off) { return TestCampo(r, off, 7, 5) > 0; }
inline bool Maggiore(const char* a, const char* b) { return cfcmp(a, b, 5, 7) > 0; }
inline bool Oltre(const char* r, int off, const char* limite) { return cfcmp(r + off, DecConst(limite), 5, 7) > 0; }
inline bool Uguale(const char* a, const char* b) { return cfcmp(a, b, 5, 7) == 0; }
inline void Poni(char* r, int off, const char* valore) { movebyte(r + off, DecConst(valore), 7); }
inline void Copia(char* r, int a, int da) { movebyte(r + a, r + da, 7); }
using importi::Azzera;
inline void Euro(char* r, int off) { RedArrotEuro(r + off, 7, 1); }
inline void Centesimi(char* r, int off) { RedArrotEuro(r + off, 7, 0); }
// The amount brought down to the limit when above it; true when it was lowered.
inline bool Trattieni(char* r, int off, const char* limite) { return fnMinMaxImporto(r + off, limite, 5, 7, 2) > 0; }
// A negative amount becomes zero.
inline void NonNegativo(char* importo) {
    if (TestCampo(importo, 0, 7, 5) < 0) cfinit(importo, 0, 7, 5);
}
// The smaller of two amounts into `r` (r may be either operand).
inline void Minimo(const char* a, const char* b, char* r) { movebyte(r, cfcmp(a, b, 5, 7) <= 0 ? a : b, 7); }

// The amount as the messages show it ("4.000", "2.582,28").
std::string Formato(const char* importo, int decimali);
// A text from a fixed format of the engine. Never pass an assembled text as the format: join the
// pieces with + instead.
std::string Testo(const char* formato, ...) __attribute__((format(printf, 1, 2)));

// ---- messages ----------------------------------------------------------------------------------
inline void Log(int livello, const std::string& testo, const char* campo = "") {
    KelLog(0, 0, 0, livello, testo.c_str(), campo ? campo : "");
}
inline int Box(int tipo, const std::string& testo) { return KelMessaggio(0, 0, 0, tipo, testo.c_str()); }

// ---- model and year ------------------------------------------------------------------------------
inline bool Modello740() { return fnIsModello("740") != 0; }
inline bool Modello730() { return fnIsModello("730") != 0; }
// The row prefix of the model: "RP" in the 740, "E" in the 730.
inline const char* Prefisso() { return Modello730() ? "E" : "RP"; }
inline int Simulazione() { return g_bSimulazione == 1 ? 1 : 0; }
// The return's year T: the tax year, one more in a simulation.
inline int AnnoCorrente() { return rilascio::AnnoImposta + Simulazione(); }
inline bool TraLettere(char c, const char* lettere) {
    for (; *lettere; ++lettere)
        if (*lettere == c) return true;
    return false;
}
template <size_t N>
bool Tra(int v, const int (&valori)[N]) {
    for (int x : valori)
        if (x == v) return true;
    return false;
}
// A box is set when it holds anything but a blank.
inline bool Segnato(char c) { return c != ' ' && c != '\0'; }

// ---- prospect records -------------------------------------------------------------------------
// The descriptor entry of the position (the reset work copy when none has it).
OneriDescrittoreProspetto Descrittore(int posizione);
// Calls `f` for each of the declarant's records of the kind (in key order, from number 0) read
// from the handle; `f` answers false to stop. The buffer handed to `f` is at least as long as a
// multi-row buffer, blank past the stored record; it may be rewritten through the handle.
void ScorriTipo(const char* record, char lettera, int handle, const std::function<bool(char*)>& f);
// A key record of the declarant: the first 17 bytes of the record, number 0, the kind; blank
// elsewhere (LunghezzaLavoro bytes, so that the totals can write their work fields into it).
inline constexpr int LunghezzaLavoro = InizioRighe + LunghezzaRiga;
std::string ChiaveTipo(const char* record, char lettera);

// An archive opened by name for one computation and closed with it; handle -1 when it did not
// open or no name was given (reads through it then fail, so scans find nothing).
class ArchivioTemporaneo {
public:
    ArchivioTemporaneo(const char* nome, const char* modo);
    ~ArchivioTemporaneo();
    ArchivioTemporaneo(const ArchivioTemporaneo&) = delete;
    ArchivioTemporaneo& operator=(const ArchivioTemporaneo&) = delete;
    int Handle() const { return h_; }
    bool Aperto() const { return h_ >= 0; }

private:
    int h_;
};

// Recompute item P: the total fields of the item whose flag is at P from the declarant's prospect
// records (quadro archive `handle`) or, for the generic rows, from the rows archive `righe`;
// `arrotonda` 1 rounds them to whole euro. Nothing happens unless the byte at P is 'S'.
bool RicalcolaVoce(char* record, int posizione, int arrotonda, int handle, int righe);

}  // namespace calcolo
}  // namespace ONERI_NS
