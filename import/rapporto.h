#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/errore.h"

// What the import refused, changed or could not find in its files, one line each: a value that no
// field may hold (a date that is none, control characters in a text, an amount too large for its
// field), a value stored otherwise than the file holds it (a text cut to its field, letters the
// archives cannot hold, a broken character dropped), a declaration refused whole (no tax code or
// one that is none, a declaration met again in the same run, an archive held by another
// workstation, more modules than its element numbers hold), a file that holds no declaration or
// was chosen twice. The rest of the file is imported.
//
// A run of the import (StartImportazione) opens its report when it starts and closes it when it
// ends. While it is open:
//   - every line names the file and the declaration the run is at (FileInEsame,
//     DichiarazioneInEsame), unless it names its own;
//   - every report of the import's error report (fnSegnalaErrore) is a line too, with its title,
//     number, description and further text;
//   - the message box of a cause (the number and the description of an error, wherever it comes
//     from, or the reason of a line) is shown once, the first time the cause comes: the other
//     lines of that cause are read in the report. Outside a run every report is its own box.
// The lines stay, in order, until the next run opens its report: the dialog and the report window
// read them after the run.
//
// What the report keeps per declaration is bounded: each declaration's outcome and the elements it
// wrote by quadro, and the declarants met with the place each was first met, are kept in a
// temporary store on disk, not in memory, so that a file of any size is imported in the memory of
// its largest declaration; only the lines of what was refused or changed stay in memory.
namespace importazione {

// The number of every report of a refusal.
inline constexpr int ErrRifiuto = 1000;

// The reason given for a file of the run that holds no declaration.
inline constexpr const char* kNessunaDichiarazione = "Il file non contiene alcuna dichiarazione";
// The reasons of the lines of values stored otherwise than the file holds them, or refused.
inline constexpr const char* kTestoTroncato = "Testo più lungo del campo: memorizzato troncato";
inline constexpr const char* kNumeroTroppoGrande = "Numero troppo grande per il campo: il campo è lasciato vuoto";
inline constexpr const char* kCarattereTroncato =
    "Carattere UTF-8 interrotto alla fine del valore: memorizzato senza di esso";
inline constexpr const char* kLettereNonLatine =
    "Lettere che l'archivio non può contenere: memorizzate come \"?\"";
// The reason given for a declarant met a second time in one run.
inline constexpr const char* kDichiarazioneRipetuta =
    "Dichiarazione già letta in questa importazione: non è stata importata una seconda volta";
// The reason given for a file chosen a second time in one run.
inline constexpr const char* kFileGiaScelto =
    "Il file è già stato scelto in questa importazione: non è stato letto una seconda volta";

struct RigaRapporto {
    std::string file{};                // the file (as chosen: a path whose bytes need not be UTF-8)
    std::string dichiarazione{};       // the declarant's tax code, or how the file names the declaration
    std::string campo{};               // the field: its code in the file and the record field, or its element
    std::string valore{};              // the value as the file holds it, CP1252
    std::string motivo{};              // why it was refused or changed (UTF-8)
    bool interaDichiarazione = false;  // the whole declaration was left out
    // The value as the file holds it when CP1252 cannot hold it (UTF-8): shown in place of valore.
    std::string valoreUtf8{};
    // What further names the place (UTF-8): the further text of an error report ("Archivio: " and
    // a name, "Riga: " and a record), or where a declaration met again was met first.
    std::string nota{};

    // The line as the report shows it, UTF-8: "File: ...; Dichiarazione: ...; Campo: ...;
    // Valore: "..."; <nota>; <motivo>", the parts that are empty left out, control characters of
    // the value written as \xNN.
    std::string Testo() const;
};

// A file name as the report shows it: its bytes when they are UTF-8, else read as CP1252 (the
// names that come from offices' own machines).
std::string NomeFileLeggibile(std::string_view percorso);

// ---- the run ---------------------------------------------------------------------------------------

// Opens the report of a run: the lines, the declarations and the causes shown of the last run
// emptied.
void ApriRapporto();
// Closes it: from now on each report is its own message box again. The lines stay.
void ChiudiRapporto();
bool RapportoAperto();
// Empties the lines and the declarations of the run (ApriRapporto does it too).
void AzzeraRapporto();

// The file the run is reading or importing, and the declaration (its tax code, or how the file
// names it) it is at: "" for none.
void FileInEsame(const std::string& percorso);
void DichiarazioneInEsame(const std::string& dichiarazione);
const std::string& FileCorrenteRapporto();
const std::string& DichiarazioneCorrenteRapporto();

// Where the run first met a declarant: the file and the declaration's place among the file's
// declarations (from 1).
struct PostoDichiarazione {
    std::string file;
    long numero = 0;
    // "File: <file> (dichiarazione n. <numero> del file)", UTF-8.
    std::string Testo() const;
};
// The declarant `codice` (blanks trimmed) met in the run at `posto`: std::nullopt when it is the
// first time (or no run is open), else where it was met first (nothing is then registered).
std::optional<PostoDichiarazione> RegistraDichiarante(const std::string& codice, const PostoDichiarazione& posto);
// Where the run first met the declarant; std::nullopt when it did not.
std::optional<PostoDichiarazione> PostoDelDichiarante(const std::string& codice);
// The line of a declaration met again: refused, naming both places.
RigaRapporto RigaDichiarazioneRipetuta(const std::string& codice, const PostoDichiarazione& prima,
                                       const PostoDichiarazione& ora);

// The lines of the run, in the order they were reported.
const std::vector<RigaRapporto>& RigheRapporto();

// What each declaration of the run left in the archives: the elements the import wrote for it
// (each group of the file written into its record), quadro by quadro, and whether its batch was
// stored. The run opens an entry when it starts a declaration, counts every element it writes
// for it and closes the entry with the outcome of its batch; a declaration whose batch is
// dropped keeps its counts, which then say what was not stored.
enum class EsitoDichiarazione {
    Importata,     // its batch was stored
    NonImportata,  // refused whole, or its batch could not be stored
    Interrotta,    // the user stopped the run before or while it was imported
    Ripetuta,      // refused: its declarant was met before in the run
};
struct QuadroScritto {
    std::string quadro;  // the quadro letters (CP1252)
    long record = 0;     // the elements written for it
};
struct RiepilogoDichiarazione {
    std::string file;                   // the file it came from
    std::string dichiarazione;          // the declarant's tax code, trimmed (CP1252)
    std::vector<QuadroScritto> quadri;  // in the order the quadri were first written
    EsitoDichiarazione esito = EsitoDichiarazione::Importata;
    bool chiuso = false;                // the outcome is known
};
// The entries of the run, in order, read back from the store.
std::vector<RiepilogoDichiarazione> RiepiloghiDichiarazioni();
// A new entry for the declaration now imported, from the file the run is at (FileInEsame); it
// becomes the declaration the run is at.
void ApriRiepilogo(const std::string& dichiarazione);
// One element written for the quadro into the open entry (none open: not counted).
void ContaRecordScritto(std::string_view quadro);
// The outcome of the open entry; nothing when none is open.
void ChiudiRiepilogo(EsitoDichiarazione esito);

// The report of the run as the user reads it, UTF-8: one line per declaration with its file, its
// outcome and the elements written by quadro, then the lines of what was refused or changed.
// `intestazione` opens it (the files read, say).
std::string TestoRapporto(const std::string& intestazione = "");

// Keeps the line (its file and declaration those the run is at when it names none) and reports it
// under `titolo` with the style (critical by default): a message box, during a run only the first
// of its cause.
void Segnala(const std::string& titolo, RigaRapporto riga, int stile = 16);
// Keeps the line without a message of its own (the caller shows one, or none is due).
void Annota(RigaRapporto riga);

// The line of a report of the error report during a run (fnSegnalaErrore): kept, and the text of
// its message box when its cause is new in the run (std::nullopt when it was shown already).
std::optional<std::string> SegnalazioneNelRapporto(int numero, std::string_view descrizione, const std::string& titolo,
                                                   std::string_view testo);

// Whether the text holds a control character (below 0x20, or 0x7F), which no text field of the
// archives stores.
bool ConCaratteriDiControllo(std::string_view testo);

// A value that its field refuses: the field is left as it was (or empty, when the caller says so)
// and the rest is imported. Thrown by the value conversions, reported by the field writers as a
// line of the report.
class ValoreRifiutato : public Errore {
public:
    ValoreRifiutato(std::string valore, std::string motivo)
        : Errore(ErrRifiuto, motivo), valore_(std::move(valore)), motivo_(std::move(motivo)) {}
    const std::string& Valore() const { return valore_; }
    const std::string& Motivo() const { return motivo_; }

private:
    std::string valore_;
    std::string motivo_;
};

// A declaration that cannot be stored whole: its batch is dropped and the run goes on with the
// next declaration. Carries the line that says why. It is no Errore, so that the procedures that
// report an Errore and go on let it pass to the declaration's loop.
class DichiarazioneRifiutata : public std::runtime_error {
public:
    explicit DichiarazioneRifiutata(RigaRapporto riga) : std::runtime_error(riga.motivo), riga_(std::move(riga)) {
        riga_.interaDichiarazione = true;
    }
    const RigaRapporto& Riga() const { return riga_; }

private:
    RigaRapporto riga_;
};

// The refusal of a declaration whose archive another workstation (or process) holds beyond the
// archive layer's wait: the run goes on with the next declaration, and a later run imports it.
DichiarazioneRifiutata ArchivioBloccato(const std::string& archivio);

}  // namespace importazione
