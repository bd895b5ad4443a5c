#pragma once
// What the per-quadro steps share besides the library's own routines: the names of the archives
// in the three modes, an archive held for the length of a step (with the batch its writes join),
// the start key, the common filters, the write rule, the layouts and templates, the small field
// moves, the deletion of a declarant's key range, the next free module, the activity lookup and
// the adaptation report.
//
// Modes: a resume when SIMRIP holds a number of at least 1; a simulation while the suite's
// simulation level is above 0; the adaptation otherwise.
//
// Archive names. A step reads last year's archive "/usr/red422/<name>"; in a resume it reads
// simulation n's, which the create filled through the current names, "/usr/diz4/<name>|S_<n>"
// (the resolver keeps a "|S_" on last year's names at last year's archive, which the RS prospects
// carry relies on). It writes the current archive "/usr/diz4/<name>" through RED_isamoo, which is
// the return's own outside a simulation and the simulation's while a simulation level is active.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engines/adaptation/adeg_interno.h"
#include "isam/isam.h"
#include "isam/lotto.h"
#include "services/kelmessaggi.h"

namespace adeg::passo {

// ---- modes -------------------------------------------------------------------------------------
bool InSimulazione();  // WfnIsSimulazione() > 0
int NumeroRipresa();   // the SIMRIP number, 0 outside a resume
inline bool InRipresa() { return NumeroRipresa() >= 1; }
// Neither a simulation nor a resume: the mode in which the filters apply and the report is made.
inline bool InAdeguamento() { return !InSimulazione() && !InRipresa(); }

// ---- names -------------------------------------------------------------------------------------
std::string NomePrecedente(std::string_view nome);  // "/usr/red422/<nome>"
std::string NomeCorrente(std::string_view nome);    // "/usr/diz4/<nome>"
// Last year's archive, or simulation n's in a resume.
std::string NomeOrigine(std::string_view nome);
// Simulation n's archive ("/usr/diz4/<nome>|S_<n>").
std::string NomeSimulazione(std::string_view nome, int n);

// ---- archives ----------------------------------------------------------------------------------
// An archive opened through RED_isamoo for the length of a step and closed by the destructor.
// With `lotto` the writes of every handle of the archive join one batch, committed when the
// archive is closed: what a step wrote before it stops early stays written.
class Archivio {
public:
    Archivio() = default;
    Archivio(const std::string& nome, const char* modo, bool lotto = false);
    ~Archivio();
    Archivio(const Archivio&) = delete;
    Archivio& operator=(const Archivio&) = delete;
    Archivio(Archivio&& a) noexcept;
    Archivio& operator=(Archivio&& a) noexcept;

    bool Aperto() const { return h_ >= 0; }
    int Handle() const { return h_; }
    // Commits the batch and closes: 0, or -1 when the batch was lost (nothing of it stored); with
    // `testoScrittura` the loss is shown as that write failure.
    int Chiudi(const char* testoScrittura = nullptr);
    // Selects index n for reads.
    bool Indice(int n);

private:
    int h_ = -1;
    std::optional<isam::Lotto> lotto_;
};
inline Archivio ApriOrigine(std::string_view nome) { return Archivio(NomeOrigine(nome), "r"); }
inline Archivio ApriCorrente(std::string_view nome) { return Archivio(NomeCorrente(nome), "u", true); }
// The two archives of a quadro step: `origine` opened for reading from `nomeOrigine` and, only
// when it opened, `destinazione` as this year's archive `nome` (ApriCorrente). True when both
// are open; false tells the step to do nothing.
bool ApriPasso(const std::string& nomeOrigine, std::string_view nome, Archivio& origine, Archivio& destinazione);
// The same with `ricerca`, a second reading handle of `nomeOrigine` for the lookups beside the
// walk: both are opened before either is checked.
bool ApriPasso(const std::string& nomeOrigine, std::string_view nome, Archivio& origine, Archivio& ricerca,
               Archivio& destinazione);

// ---- keys and filters --------------------------------------------------------------------------
// The tax code of the one-declarant mode, or 16 blanks.
std::string CodiceOppureVuoto();
// The start key in `r` (LunghezzaQuadro bytes, or `lunghezza`): blanks, the type, the code (the
// ADEDICH one or blanks), the subtype at 17 when not NUL, zero numbers at 18 and 20.
void ChiaveIniziale(char* r, char tipo, char sottotipo, int lunghezza = LunghezzaQuadro);
// True when the record is of the ADEDICH declarant (always true without ADEDICH).
bool DelDichiarante(const char* r);
// The common filters: the declarant is in last year's register with a status other than "6",
// and the selection hook admits it when the selection flag is `valoreSelezione`.
bool Ammesso(const char* r, char valoreSelezione = 'S');
// The walk over last year's records ends at a record of another type or declarant.
inline bool FineGiro(const char* r, char tipo) { return r[TipoRecord] != tipo || !DelDichiarante(r); }
// A record of the subtype whose declarant the common filters admit (they are asked only then).
inline bool AmmessoDelSottotipo(const char* r, char sottotipo) { return r[Sottotipo] == sottotipo && Ammesso(r); }
// The walk of a step over last year's records "A" of subtype `sottotipo` in archive `h`, from the
// start key to the first record of another type or declarant: each record of an admitted
// declarant is shown and handed to `adatta`(S, T) with the context's source and target buffers.
template <class Adatta>
void GiroPrincipali(int h, char sottotipo, Adatta adatta) {
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    ChiaveIniziale(s, 'A', sottotipo);
    for (int rc = isamrg(h, s, 0); rc == 0; rc = isamrn(h, s, 0)) {
        if (FineGiro(s, 'A')) break;
        if (!AmmessoDelSottotipo(s, sottotipo)) continue;
        sbMostraDichiarante(s);
        adatta(s, t);
    }
}

// ---- layouts, templates, writes ----------------------------------------------------------------
// Loads layout `layout` of the set in use: true, or false after errdisp(99, testo).
bool Layout(int layout, const char* testo);
// The blank template of layout `record` of the set `nome`: true, or false (after errdisp(99,
// testo) when a text is given).
bool Modello(const char* nome, int record, char* buffer, int dimensione, const char* testo = nullptr);
// The target cleared by the loaded layout over `lunghezza` bytes: blanks, then every field reset
// by its type (a layout that does not name every byte leaves no stale byte behind).
void Pulisci(char* t, int lunghezza);
// Adds the record; when that fails and `riscrivi`, rewrites it. False after errdisp(2, testo)
// when it was not written.
bool Scrivi(int h, const char* r, bool riscrivi, const char* testo);
// The two state bytes: the first "N", the second the request flag.
void Stato(char* t, int primo, int secondo);

struct Campo {
    int offset;
    int lunghezza;
};
inline void Copia(char* t, const char* s, int offset, int lunghezza) { std::memcpy(t + offset, s + offset, static_cast<size_t>(lunghezza)); }
inline void Copia(char* t, const char* s, const Campo& c) { Copia(t, s, c.offset, c.lunghezza); }
template <size_t N>
void Copia(char* t, const char* s, const Campo (&campi)[N]) {
    for (const Campo& c : campi) Copia(t, s, c);
}
// A 7-byte amount from S at `da` to T at `a`.
void MuoviImporto(char* t, int a, const char* s, int da);
// A text or amount field is set (TestCampo non-zero).
bool Impostato(const char* r, int offset, int lunghezza, int tipo);
inline constexpr int LunghezzaImporto = 7;

// ---- key ranges and modules --------------------------------------------------------------------
// Deletes every record whose first `prefisso` bytes equal those of the key laid in `chiave` (a
// buffer of the archive's record length), reading at or after that key. The number deleted.
int CancellaIntervallo(int h, char* chiave, int prefisso);
// In a resume, deletes the declarant's records of type `tipo` (and of subtype `sottotipo` when
// not NUL) from the current archive `h` before the step takes them back from the simulation; the
// key is laid in `r` (ChiaveIniziale). Outside a resume nothing is touched.
inline void CancellaInRipresa(int h, char* r, char tipo, char sottotipo = '\0') {
    if (!InRipresa()) return;
    ChiaveIniziale(r, tipo, sottotipo);
    CancellaIntervallo(h, r, sottotipo ? Sottotipo + 1 : Sottotipo);
}
// The highest module number (2-byte integer at 18) among the records whose first 18 bytes equal
// the record's, plus one; 1 when there is none.
int fnProssimoModulo(const char* record, int h);
// The activity lookup: clears T at `valore` (5 characters) and, when `secondo` > 0, the 2-byte
// integer there; reads "/usr/base/stuatt07" (handle `tabella`) by key 1 at or after the year and
// the 6-character code at `codice` of T; when the record found has that year and code, its ISA
// code goes to `valore` and, with `secondo`, its approval year to `secondo`.
void sbLeggiCodiceStudio(int tabella, int anno, char* t, int codice, int valore, int secondo);
// The activity table the lookup reads.
inline constexpr const char* TabellaAttivita = "/usr/base/stuatt07";

// ---- adaptation report -------------------------------------------------------------------------
// A report form of the message file (through sbEseguiForm): opened before the loop, a heading
// (section 0) for each declarant reported, lines in the sections the quadro names, closed at the
// end when anything was printed.
class Report {
public:
    explicit Report(int modulo) : modulo_(modulo) {}
    ~Report();
    // Opens the form: true, or false after "Errore in FORM %d".
    bool Apri();
    // Section 0 with the declarant's anagraphic data (read from the current "anag4").
    void Intestazione(const char* codiceFiscale);
    // One line: the buffer cleared, the text laid into it, the section printed.
    void Riga(int sezione, const std::string& testo);
    void Chiudi();

private:
    int modulo_;
    bool aperto_ = false;
    bool stampato_ = false;
    char riga_[LarghezzaRigaEform + 1] = {};
};

}  // namespace adeg::passo
