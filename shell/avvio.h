#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Dichiarazione;
class QLocalServer;
class QLockFile;

// The start-up of the main program (module ModuloPrincipale): one instance per user, PATH, the
// debug switch or the launcher's handshake, the registry root, the frame.
//
// Launcher handshake: the command line holds the launcher's handle; the start is accepted only
// when the per-user record of that handle (programs/patto_lanciatore.h) carries the agreed
// "DNX" value, this account, and the token the launcher put into our environment. The record is
// consumed. The user id ("KelUserID") is this process's operating-system account.
//
// Data root: the value PathARC of section "General" under the registry root (written by the
// launcher), when it names a folder.
//
// Object counts of debug mode (the original's GDI and USER counts): "GDI objects" counts the
// process's open file descriptors, "USER objects" the live widgets.

// ---- module-level state, set by Main ------------------------------------------------------------
// The launcher's handle (0 in debug mode).
extern std::int32_t hWndLanciatore;
extern std::string sRadiceRegistro;
extern long lGdiIniziali;
extern long lUserIniziali;

// The launcher's properties as the program reads them: "DNX" the agreed value of an accepted
// start (0 otherwise), "KelUserID" this account's user id when a start was accepted (0 in debug
// mode and on window 0); any other name 0.
std::int32_t LeggiProprietaLanciatore(std::int32_t hwnd, std::string_view nome);

// What Main decided.
enum class EsitoAvvio {
    Continua,  // the frame is shown: run the event loop
    Fine       // end the process now (exit status 0)
};

// The program's entry, with the command line after the program name (arguments joined by
// blanks). Needs the QApplication.
EsitoAvvio Main(const std::string& rigaComando);

// PATH gains the program folder and the suite's runtime folder, each once, at the end.
bool fnImpostaPath();
// The pure part: `path` with the folders appended where missing. Entries are whole folders
// separated by `separatore`; no empty entry is made (on Linux an empty entry means the current
// folder).
std::string EstendiPath(std::string path, const std::string& cartellaProgramma,
                        const std::string& cartellaRuntime, char separatore = ':');
// The program folder and the suite's runtime folder (the system library folder + "/KelRTSh").
std::string CartellaProgramma();
std::string CartellaRuntimeSuite();

void sbAllineaAnnoStudioCopia(::Dichiarazione* d);

// The simulation folders below PathARC + "/REDDITI": names of 5 characters that contain "sim" in
// any case and end with two digits; joined by "|", relative ("/REDDITI/SIM01") or absolute.
std::string fnElencoSimulazioni(bool bRelativo);

// ---- one instance per user ----------------------------------------------------------------------
// A per-user lock in the runtime folder and a local socket there (only the same account can reach
// it), named after the program's return (programma.h: "qov" for the individual return, "qov760"
// for the company return, so that one of each may run). The first instance listens; a later one asks it to bring its frame forward and ends.
class IstanzaUnica {
public:
    IstanzaUnica();
    ~IstanzaUnica();
    // True when this process is the first instance (it now holds the lock and listens).
    // False when another instance runs: that one has been asked to come forward.
    bool Acquisisci();
    // What the first instance does when a later one asks (bring the frame forward).
    void AllaRichiesta(std::function<void()> f) { richiesta_ = std::move(f); }
    bool Acquisita() const { return acquisita_; }
    std::string NomeServer() const;

private:
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> richiesta_;
    bool acquisita_ = false;
};

// The process's instance (created by Main); RilasciaIstanzaUnica lets tests start again.
IstanzaUnica* IstanzaCorrente();
void RilasciaIstanzaUnica();

// Object counts of debug mode.
long ContaOggettiGdi();
long ContaOggettiUser();
