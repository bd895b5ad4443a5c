#pragma once
// The frame that every service job of the individual return shares: the standard answers of
// IMainGest, the start steps from which each job builds its sequence, the hand-over of the
// wizard's choice to the suite's per-declarant routines and the library's shared procedures.
//
// A job does its whole work inside Show and releases everything before Show returns; each step
// below answers False when the job must end (a refusal shows its message inside the step).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "com/interfacce.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/semaforo.h"
#include "services/messaggi.h"
#include "ui/puntatore.h"

namespace wizard {
class cRedWizard;
class CSelections;
}  // namespace wizard

namespace lavori {

// The length of each limit of the hand-over.
inline constexpr int LunghezzaLimite = 65;
// Result of ControllaAdeguamentoW32 that ends a job: the archives are not adapted.
inline constexpr int NonAdeguato = 99;

// The application context of a job (start step 2): the suite's ChildApp plus the registration
// under the job's ProgID that the child-window test reads. Closing it (an empty text) ends the
// registration; so does dropping it.
class ContestoLavoro {
public:
    ~ContestoLavoro();
    // Register, activate, empty text, window handle, in this order.
    void Registra(const std::string& progId, std::int32_t hwnd);
    void Chiudi();
    ChildApp& App() { return app_; }
    // True while a context is registered under the key (matched without regard to case).
    static bool FinestraFiglia(const std::string& chiave);

private:
    ChildApp app_;
    std::string chiave_;
};

// Start step 1 and its release: the application's mouse pointer as it was.
using PuntatoreSalvato = suite::ui::PuntatoreSalvato;

// The standard answers of a job (Execute True, no window, no buffer, Cancel False, Flags 0,
// RequireSelection False); Contenitore keeps the container and, for a job on the open return,
// asks it for the return object.
class cLavoro : public IMainGest {
public:
    cLavoro();
    ~cLavoro() override;
    bool Execute(const std::string&) override { return true; }
    std::shared_ptr<IMainForm> frmGestione() override { return nullptr; }
    void frmGestione(std::shared_ptr<IMainForm>) override {}
    void Contenitore(std::shared_ptr<IAppContainer> c) override;
    std::string Buffer() override { return {}; }
    void Buffer(const std::string&) override {}
    bool Cancel() override { return false; }
    std::int32_t Flags() override { return 0; }
    void Flags(std::int32_t) override {}
    bool IsActive() override { return contesto_ && ContestoLavoro::FinestraFiglia(ProgId()); }
    bool RequireSelection() override { return false; }

    virtual std::string ProgId() const = 0;
    // Start step 6 for the job windows that run it themselves: False when the archives are not
    // adapted.
    static bool PassoAdeguamentoPubblico() { return PassoAdeguamento(); }
    const std::shared_ptr<IAppContainer>& ContenitoreTenuto() const { return contenitore_; }
    ::Dichiarazione* DichiarazioneTenuta() const { return dichiarazione_; }

protected:
    // Whether Contenitore also keeps the return object.
    virtual bool LavoraSullaDichiarazione() const { return true; }
    // The class's own Show (Mode, Param, both optional and by reference) and Execute (sAction),
    // which a caller reaches by member name (CallByName) rather than through IMainGest.
    void RegistraShowExecutePropri(std::function<void(std::int16_t&, Variante&)> show,
                                   std::function<bool(const std::string&)> execute);

    // 2. context
    void PassoContesto();
    // 3. return present (warning, title "Show")
    bool PassoDichiarazionePresente();
    // 5. semaphore (1, 3, 0, 0, 512, 0, 0)
    bool PassoSemaforo();
    // 6. adaptation check
    static bool PassoAdeguamento();
    // 8. descriptor: loads it, makes record 0 m_oRecord
    bool PassoDescrittore(const std::string& nome);
    // Makes the job's descriptor set current for the outside libraries.
    void AttivaDescrittore();
    // 11. busy flag around the work
    void Occupata(bool v);
    // The releases of the jobs on the open declarant and of the MULTI runs, in their order:
    // pointer, context (closed), semaphore, wizard, descriptor set, record; with `tutto` also the
    // container and the return.
    void Rilascia(PuntatoreSalvato& puntatore, bool tutto);

    std::shared_ptr<IAppContainer> contenitore_;
    ::Dichiarazione* dichiarazione_ = nullptr;  // owned by the shell
    std::unique_ptr<ContestoLavoro> contesto_;
    std::unique_ptr<suite::Semaforo> semaforo_;
    std::unique_ptr<Pds> descrittore_;
    std::shared_ptr<::Record> m_oRecord;
    std::unique_ptr<wizard::cRedWizard> m_oRedWizard;

private:
    bool occupata_ = false;  // the busy flag is set by this job's work
};

// The refusal of the jobs that cannot be driven by link.
void RifiutaBylink();

// Element 0 of the launch arguments is "MULTI", compared exactly.
bool ParametroMulti(const Variante& Param);

// A limit of the hand-over: left-aligned in 65 characters, blank-padded, cut at 65.
std::string Limite65(const std::string& limite);

// The selection hand-over of a MULTI run: WfnSceltaSelettiva (selection archive, job name) for a
// selective or group choice, else WfnSceltaTraLimiti ("0101" or "0102", the two limits,
// "sellimit", job name). The result of the outside call. `titolo`, the job's caption, heads the
// walk's progress window.
std::int32_t ConsegnaSelezione(const wizard::CSelections& s, const std::string& archivioMSelect,
                               const std::string& nomeLavoro, const std::string& titolo = {});

// Creates a context, makes its user path the current folder; False when any step fails.
bool fnImpostaPercorsoUtente();
// Shows the text with every "&" removed; the answer code.
int fnMostraMessaggio(std::string testo, suite::Pulsanti pulsanti, suite::Icona icona, const std::string& titolo,
                      int predefinito = 0);

// Key handler of a job window: Shift+F12 "Save", F2 "Delete", only by link or in debug mode;
// stores "DOSCROLL" as LastQuadroExitState, runs the window's Execute and clears the keys.
void sbGestioneTastiForm(std::int16_t& KeyCode, std::int16_t& Shift, IMainForm& finestra);

}  // namespace lavori
