#pragma once
// What every stand-in of an outside computation library shares: the calls it received, in order,
// and the table of scripted answers by function and case.
//
// A library answers a call from its script when the table holds the function with the call's
// case (the case number argument; functions without one are looked up with NessunCaso), or the
// function with QualsiasiCaso; otherwise with its neutral default. A scripted answer may also
// give a buffer, which replaces the leading bytes of the caller's first buffer (never past its
// length), as the real library changes the buffer in place.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace outside {

inline constexpr int32_t NessunCaso = INT32_MIN;
inline constexpr int32_t QualsiasiCaso = INT32_MIN + 1;

struct Chiamata {
    std::string funzione;
    std::vector<int32_t> interi;      // the integer arguments, in order
    std::vector<std::string> testi;   // text arguments that are not buffers (quadro keys)
    std::vector<std::string> buffer;  // each buffer as it came in
    std::vector<std::string> uscita;  // each buffer as it went back
    int32_t risultato = 0;
};

struct Risposta {
    int32_t risultato = 0;
    std::optional<std::string> buffer;
};

class Libreria {
public:
    explicit Libreria(std::string nome) : nome_(std::move(nome)) {}
    const std::string& Nome() const { return nome_; }

    void Programma(const std::string& funzione, int32_t caso, Risposta risposta);
    void Programma(const std::string& funzione, int32_t caso, int32_t risultato) {
        Programma(funzione, caso, Risposta{risultato, std::nullopt});
    }
    // The scripted answer for the function and case (or any case); null when none.
    const Risposta* Cerca(const std::string& funzione, int32_t caso) const;
    // Takes an export out of the library, as a library file of another release that lacks it:
    // every call of it then fails before anything is recorded, with the platform's error for an
    // entry point that cannot be found (Errore 453), which reaches the calling procedure.
    void Manca(const std::string& funzione) { mancanti_.insert(funzione); }
    // Raises that error when the export is missing.
    void VerificaPresente(const std::string& funzione) const;
    // Forgets the calls, the script, the missing exports and the context.
    void Azzera();
    const std::vector<Chiamata>& Chiamate() const { return chiamate_; }
    // The calls of one function, in order.
    std::vector<Chiamata> Chiamate(const std::string& funzione) const;
    void PulisciChiamate() { chiamate_.clear(); }

    // Runs one call: looks up the script, applies its buffer, records the call with every buffer
    // as it came in and as it goes back, and gives the result (the default when nothing is
    // scripted; with `copione` false the script is not read). Buffers are (pointer, length) pairs; a null pointer is recorded as empty.
    int32_t Esegui(const char* funzione, int32_t caso, int32_t predefinito,
                   std::vector<std::pair<char*, int32_t>> buffer, std::vector<int32_t> interi = {},
                   std::vector<std::string> testi = {}, bool copione = true);

    // The context that the library's set-up function takes: how many times it ran and the
    // active quadro of the open return at the last run.
    int Impostazioni() const { return impostazioni_; }
    const std::string& QuadroContesto() const { return quadro_; }
    void Imposta(std::string quadro) {
        ++impostazioni_;
        quadro_ = std::move(quadro);
    }
    // The archive of the records the library writes and numbers (a handle of the one handle
    // space; -1 none), as the real library knows it from the open return.
    int Archivio() const { return archivio_; }
    void ImpostaArchivio(int handle) { archivio_ = handle; }
    // The last number the library gave a new element (0 before the first).
    int32_t& UltimoNumero() { return ultimo_; }

private:
    std::string nome_;
    std::map<std::pair<std::string, int32_t>, Risposta> copione_;
    std::set<std::string> mancanti_;
    std::vector<Chiamata> chiamate_;
    int impostazioni_ = 0;
    std::string quadro_;
    int archivio_ = -1;
    int32_t ultimo_ = 0;
};

// The active quadro of the open return ("" when none).
std::string QuadroAttivo();
// Text of a NUL-terminated argument (empty for null).
inline std::string Testo(const char* s) { return s ? std::string(s) : std::string(); }

}  // namespace outside
