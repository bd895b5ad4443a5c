#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The process runner: the one way the system starts an outside program. A child is named by its
// program and an argument list built item by item (never a command text split into words, never
// a shell), and starts in a working folder; the caller then reads its state until it has ended.
// suite/ui installs the QProcess runner at program start; tests install the scripted one.
//
// One runner serves one child: `Avvia` once, then `Stato` as often as wanted. A runner that goes
// away while its child still runs ends that child (by the child's own process id, nothing else).
//
// Results: `Avvia` True when the child is running (or has already ended); False when it could not
// be started, with the reason in UltimoErrore() and nothing running. `Stato` after a failed or
// missing start is NonAvviato; Illeggibile when the state could not be read (UltimoErrore says
// why).
namespace suite {

enum class StatoProcesso { NonAvviato, InEsecuzione, Terminato, Illeggibile };

struct AvvioProcesso {
    std::string programma;               // path of the program file
    std::vector<std::string> argomenti;  // each one passed to the child as it stands
    std::string cartella;                // working folder of the child; empty: the caller's
    // Variables the child gets on top of this process's environment (this process's own
    // environment is left as it is).
    std::vector<std::pair<std::string, std::string>> ambiente = {};
};

class EsecutoreProcesso {
public:
    virtual ~EsecutoreProcesso() = default;
    virtual bool Avvia(const AvvioProcesso& avvio) = 0;
    virtual StatoProcesso Stato() = 0;
    // The exit code once the state is Terminato (the callers of the system do not use it).
    virtual int CodiceUscita() const = 0;
    virtual std::string UltimoErrore() const = 0;
};

using FabbricaEsecutori = std::function<std::unique_ptr<EsecutoreProcesso>()>;
// Installs the runner of the process; an empty function goes back to the built-in one, which
// starts nothing (a process without UI has no runner): its Avvia answers False.
void InstallaEsecutoreProcessi(FabbricaEsecutori fabbrica);
// A new runner of the installed kind, for one child.
std::unique_ptr<EsecutoreProcesso> NuovoEsecutoreProcesso();

// For tests: every runner that the factory gives records its start here and follows the next
// scripted step. A step says whether the start succeeds, what the "child" does at its start
// (the action, given the start; its answer is the exit code) and how many state reads answer
// InEsecuzione before Terminato (or Illeggibile, when the step says the state cannot be read).
// With no step queued a start succeeds, does nothing and ends at the first read.
class CopioneProcessi {
public:
    struct Passo {
        bool avvia = true;
        std::function<int(const AvvioProcesso&)> azione{};
        int lettureInCorso = 0;
        bool statoIlleggibile = false;
    };
    void Accoda(Passo p) { passi_.push_back(std::move(p)); }
    // Every start asked for, in order (also those scripted to fail).
    const std::vector<AvvioProcesso>& Avvii() const { return avvii_; }
    // How many state reads were made, over all runners.
    int Letture() const { return letture_; }
    // Called at every state read, before it answers (a test looks at the windows then).
    std::function<void()> aOgniLettura;

private:
    friend class EsecutoreCopione;
    std::deque<Passo> passi_;
    std::vector<AvvioProcesso> avvii_;
    int letture_ = 0;
};
// Installs a scripted runner and returns its script (tests keep it to read the starts).
std::shared_ptr<CopioneProcessi> InstallaCopioneProcessi();

}  // namespace suite
