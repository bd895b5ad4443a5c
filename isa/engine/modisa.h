#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

class ChildApp;

// The module ModIsa of the ISA library: the editor-mode and development switches, the name of
// the ISA library of a year, and the opener of text files that waits out a file held by another
// process.
namespace ModIsa {

// Always False: the library has no editor mode (ABILITAISA and ISAEDITOR are read and ignored).
bool fnModalitaEditorISA();
// True when the first eight characters of SVILUPPO, in capitals, are "SVILUPPO".
bool fnAmbienteSviluppo();
// The library of a year, by its ProgID: "KelRedIsa" + the year's last two digits + "Lib" when
// that library has registered its class cIsaDichiarante, else "". Nothing is loaded from a path:
// a library is there when the program registered it.
std::string fnNomeLibreriaISA(const ChildApp* contesto, std::int16_t anno);

// An open text file of fnApriFile. Lines are read without their line end (CR LF or LF) and
// written with CR LF. Closing reports whether every write reached the file.
class FileTesto {
public:
    explicit FileTesto(std::FILE* f) : f_(f) {}
    ~FileTesto();
    FileTesto(const FileTesto&) = delete;
    FileTesto& operator=(const FileTesto&) = delete;
    // False at the end of the file.
    bool LeggiRiga(std::string& riga);
    void ScriviRiga(std::string_view riga);
    bool Chiudi();

private:
    std::FILE* f_;
    bool errore_ = false;
};

// Opens a text file: "OUTPUT" for writing from the start (created or emptied), "INPUT" for
// reading, "APPEND" for writing at its end (created when missing); the mode in any case. A file
// held by another process (error 70, "Autorizzazione negata") is tried again every second, 21
// times in all. Any other failure, or error 70 at the last try, shows "Errore " + number +
// " in apertura file: " + path + " - " + description (critical icon, title "Attenzione!!!") and
// answers nullptr; so does a path that PercorsoIsa refuses. Another mode opens nothing and
// answers nullptr without a message.
std::unique_ptr<FileTesto> fnApriFile(std::string_view percorso, std::string_view modo);

}  // namespace ModIsa
