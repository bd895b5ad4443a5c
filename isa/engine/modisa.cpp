/*
 * Answers the library's environment switches, names the library of a year and opens text files.
 * fnApriFile translates the mode and the path, tries again while the file is refused to it, and
 * hands the open stream to a FileTesto, which owns it until Chiudi or its destructor. Write errors
 * do not interrupt the caller: they are collected in errore_ and come out in the result of Chiudi.
 */
#include "isa/engine/modisa.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "base/env.h"
#include "com/registro.h"
#include "isa/percorsi.h"
#include "isa/testo.h"
#include "services/messaggi.h"

namespace fs = std::filesystem;

namespace ModIsa {

namespace {

constexpr int ErroreFileNonTrovato = 53;
constexpr int ErroreAutorizzazione = 70;
constexpr int ErroreAccesso = 75;
constexpr int ErrorePercorsoNonTrovato = 76;
constexpr int Riprove = 20;
constexpr auto AttesaRiprova = std::chrono::milliseconds(1000);
constexpr const char* TitoloApertura = "Attenzione!!!";

// A variable that is not set gives the same empty string as one set to nothing; longer values are
// cut to 255 characters.
std::string Variabile(const char* nome) {
    auto v = suite::AmbienteLeggi(nome);
    return v ? v->substr(0, 255) : "";
}

struct ErroreApertura {
    int numero;
    const char* descrizione;
};

// Turns errno into the number and text shown to the user. Only the first group gives
// ErroreAutorizzazione, the number on which fnApriFile tries again.
ErroreApertura Traduci(int e, const fs::path& p) {
    switch (e) {
        case EACCES:
        case EPERM:
        case EBUSY:
        case ETXTBSY: return {ErroreAutorizzazione, "Autorizzazione negata"};
        // ENOENT alone does not say what is missing, so the parent folder is checked: without it
        // the path is at fault, with it the file.
        case ENOENT: {
            std::error_code ec;
            if (!p.parent_path().empty() && !fs::is_directory(p.parent_path(), ec))
                return {ErrorePercorsoNonTrovato, "Impossibile trovare il percorso"};
            return {ErroreFileNonTrovato, "Impossibile trovare il file"};
        }
        default: return {ErroreAccesso, "Errore di accesso al percorso/file"};
    }
}

void MostraErrore(const ErroreApertura& e, std::string_view percorso) {
    suite::MostraMessaggio("Errore " + std::to_string(e.numero) + " in apertura file: " + std::string(percorso) +
                               " - " + e.descrizione,
                           suite::Pulsanti::OK, suite::Icona::Critico, TitoloApertura);
}

}  // namespace

bool fnModalitaEditorISA() {
    // Both switches are read, as the library always did, and neither changes anything.
    (void)Variabile("ABILITAISA");
    (void)Variabile("ISAEDITOR");
    return false;
}

bool fnAmbienteSviluppo() { return isa::Maiuscolo(Variabile("SVILUPPO").substr(0, 8)) == "SVILUPPO"; }

std::string fnNomeLibreriaISA(const ChildApp*, std::int16_t anno) {
    // The remainder loses a leading zero, which the next line puts back: 2023 gives "23", 2005
    // gives "5" and then "05".
    const std::string due = std::to_string(anno % 100);
    const std::string nome = "KelRedIsa" + std::string(due.size() < 2 ? "0" : "") + due + "Lib";
    return suite::ClasseRegistrata(nome + ".cIsaDichiarante") ? nome : "";
}

FileTesto::~FileTesto() {
    // The result of closing is lost here; a writer that must know whether its data arrived calls
    // Chiudi first.
    if (f_) std::fclose(f_);
}

bool FileTesto::LeggiRiga(std::string& riga) {
    riga.clear();
    if (!f_) return false;
    int c = 0;
    // Tells an empty line from the end of the file: "a\n\n" gives "a", then "" with true, then
    // false. A last line without a line end is still returned.
    bool letto = false;
    while ((c = std::fgetc(f_)) != EOF) {
        letto = true;
        if (c == '\n') break;
        riga.push_back(static_cast<char>(c));
    }
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    return letto;
}

void FileTesto::ScriviRiga(std::string_view riga) {
    if (!f_) return;
    if (std::fwrite(riga.data(), 1, riga.size(), f_) != riga.size() || std::fputs("\r\n", f_) == EOF) errore_ = true;
}

bool FileTesto::Chiudi() {
    if (!f_) return !errore_;
    // fclose writes out what is still buffered, so a full disk may show only here. f_ is then
    // cleared so that the destructor does not close the stream a second time.
    const bool chiuso = std::fclose(f_) == 0;
    f_ = nullptr;
    return chiuso && !errore_;
}

std::unique_ptr<FileTesto> fnApriFile(std::string_view percorso, std::string_view modo) {
    const std::string m = isa::Maiuscolo(modo);
    // The modes are binary, so the CR LF of ScriviRiga reaches the file unchanged.
    const char* fmodo = m == "OUTPUT" ? "wb" : m == "INPUT" ? "rb" : m == "APPEND" ? "ab" : nullptr;
    if (!fmodo) return nullptr;
    auto p = isa::PercorsoIsa(percorso);
    if (!p) {
        MostraErrore({ErroreAccesso, "Errore di accesso al percorso/file"}, percorso);
        return nullptr;
    }
    std::error_code ec;
    // On Linux fopen can open a folder for reading, and the failure would appear only at the first
    // read.
    if (fs::is_directory(*p, ec)) {
        MostraErrore({ErroreAccesso, "Errore di accesso al percorso/file"}, percorso);
        return nullptr;
    }
    // Blocks the calling thread while it waits, about 20 seconds in the worst case.
    for (int tentativo = 0;; ++tentativo) {
        errno = 0;
        if (std::FILE* f = std::fopen(p->c_str(), fmodo)) return std::make_unique<FileTesto>(f);
        const ErroreApertura e = Traduci(errno, *p);
        if (e.numero != ErroreAutorizzazione || tentativo >= Riprove) {
            MostraErrore(e, percorso);
            return nullptr;
        }
        std::this_thread::sleep_for(AttesaRiprova);
    }
}

}  // namespace ModIsa
