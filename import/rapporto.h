#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/errore.h"

// What the import refused or could not find in its files, one line each: a value that no field
// may hold (a date that is none, control characters in a text), a declaration refused whole (no
// tax code or one longer than a tax code, more modules than its element numbers hold), a file
// that holds no declaration. The rest of the file is imported.
//
// Every line is reported once through the import's error report (fnSegnalaErrore: a message box
// while the import runs interactively, an entry of the error list otherwise) and kept, in order,
// in the lines of the run, which StartImportazione empties when it starts: the dialog and a
// report window read them there after the run.
namespace importazione {

// The number of every report of a refusal.
inline constexpr int ErrRifiuto = 1000;

// The reason given for a file of the run that holds no declaration.
inline constexpr const char* kNessunaDichiarazione = "Il file non contiene alcuna dichiarazione";

struct RigaRapporto {
    std::string file{};                // the file, when the line is about a file (UTF-8)
    std::string dichiarazione{};       // the declarant's tax code, or how the file names the declaration
    std::string campo{};               // the field: its code in the file and the record field, or its element
    std::string valore{};              // the value as the file holds it, CP1252
    std::string motivo{};              // why it was refused (UTF-8)
    bool interaDichiarazione = false;  // the whole declaration was left out

    // The line as the report shows it, UTF-8: "File: ...; Dichiarazione: ...; Campo: ...;
    // Valore: "..."; <motivo>", the parts that are empty left out, control characters of the
    // value written as \xNN.
    std::string Testo() const;
};

// The lines of the last run, in the order they were reported.
const std::vector<RigaRapporto>& RigheRapporto();
void AzzeraRapporto();

// Keeps the line and reports it under `titolo` with the style (critical by default).
void Segnala(const std::string& titolo, RigaRapporto riga, int stile = 16);

// Whether the text holds a control character (below 0x20, or 0x7F), which no text field of the
// archives stores.
bool ConCaratteriDiControllo(std::string_view testo);

// A value that its field refuses: the field is left as it was and the rest is imported. Thrown by
// the value conversions, reported by the field writers as a line of the report.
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

}  // namespace importazione
