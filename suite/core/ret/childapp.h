#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// The application context that the suite hands to every panel and dialog: where the data and
// the programs are, the user's own folder, and the name under which the component keeps its
// settings.
//
//   PathDati        the data root (base/resolver.h), with a trailing '/'
//   PathProgramma   the folder of the running program, with a trailing '/' (settable for tests
//                   and for programs started from elsewhere)
//   PathUtente      "<data root>/utenti/<user name>/", created when asked for; print-outs and
//                   other files of one user go there
//   Nome            the component's name (for its settings section), empty until set
class ChildApp {
public:
    std::string PathDati() const;
    std::string PathProgramma() const;
    std::string PathUtente() const;
    std::string NomeUtente() const;

    const std::string& Nome() const { return nome_; }
    void Nome(std::string_view n) { nome_ = std::string(n); }

    // Set-up with the component's name and its window (0 for none); `esito` True when done.
    void Imposta(std::string_view nome, long hwnd, bool& esito);
    // Before each showing: nothing to prepare here; `esito` True.
    void Prepara(bool& esito);
    // The window the context belongs to; `esito` True.
    void ImpostaFinestra(long hwnd, bool& esito);
    long Finestra() const { return hwnd_; }

    static void ImpostaCartellaProgramma(const std::filesystem::path& cartella);

private:
    std::string nome_;
    long hwnd_ = 0;
};
