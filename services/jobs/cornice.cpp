/*
 * Holds the frame the service jobs are built on: a process-wide table of registered contexts, the
 * steps a job's Show calls one by one, and the procedures they share for messages, limits and
 * keys. Contenitore binds the return first; the steps then fill the context, semaphore and
 * descriptor members, and Rilascia gives them back. ConsegnaSelezione turns the wizard's selection
 * into a call to the suite, which runs the job named.
 */
#include "services/jobs/cornice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"
#include "ret/oggetto_dichiarazione.h"
#include "services/jobs/finestra_avanzamento.h"
#include "services/servizisuite.h"
#include "services/wizard/credwizard.h"
#include "services/wizard/procedure_servizio.h"
#include "services/wizard/valori.h"
#include "settings/utilita.h"

namespace lavori {

namespace {

// The parameter is an unsigned char because toupper is undefined for negative values, which a
// plain char above 127 can give.
std::string Maiuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// A multiset, so that a job registered twice has two entries: closing one context removes one, and
// FinestraFiglia keeps answering true until the other is closed too.
std::multiset<std::string>& Registrati() {
    static std::multiset<std::string> s;
    return s;
}

// True for a value of 1 to 7 characters that starts with '1': "1" and "1abc" count, "0" and
// "12345678" do not.
bool DebugAttivo() {
    const char* v = std::getenv("KELDEBUG");
    if (!v) return false;
    const std::string s(v);
    return s.size() < 8 && !s.empty() && s[0] == '1';
}

// A writable zero-terminated buffer of the text's length.
struct BufferTesto {
    explicit BufferTesto(const std::string& t) : dati(t.begin(), t.end()) { dati.push_back('\0'); }
    char* p() { return dati.data(); }
    // The closing zero is not counted: "0102" takes 5 bytes and gives 4.
    int32_t l() const { return static_cast<int32_t>(dati.size() - 1); }
    std::vector<char> dati;
};

}  // namespace

// ---- context ----------------------------------------------------------------------------------

ContestoLavoro::~ContestoLavoro() { Chiudi(); }

void ContestoLavoro::Registra(const std::string& progId, std::int32_t hwnd) {
    bool esito = false;
    app_.Imposta(progId, hwnd, esito);
    // The key is kept in upper case, as FinestraFiglia searches it, which makes the lookup
    // independent of case. It is set after Imposta, so if that throws there is nothing for Chiudi
    // to remove.
    chiave_ = Maiuscolo(progId);
    Registrati().insert(chiave_);
    app_.Prepara(esito);
    app_.ImpostaFinestra(hwnd, esito);
}

void ContestoLavoro::Chiudi() {
    // An empty key marks a context not registered or already closed. Rilascia closes explicitly
    // and the destructor closes again, so the second call must do nothing, or it would remove the
    // entry of another context with the same name.
    if (chiave_.empty()) return;
    // Erasing through the iterator removes a single entry; erasing by key would drop all the equal
    // ones.
    if (auto it = Registrati().find(chiave_); it != Registrati().end()) Registrati().erase(it);
    chiave_.clear();
}

bool ContestoLavoro::FinestraFiglia(const std::string& chiave) { return Registrati().count(Maiuscolo(chiave)) > 0; }

// ---- the job ----------------------------------------------------------------------------------

cLavoro::cLavoro() = default;
cLavoro::~cLavoro() = default;

void cLavoro::RegistraShowExecutePropri(std::function<void(std::int16_t&, Variante&)> show,
                                        std::function<bool(const std::string&)> execute) {
    RegistraMetodo("Show", [show = std::move(show)](Argomenti& a) {
        // Mode and Param are optional: a missing one is an empty value of the caller's own.
        std::int16_t modo = 0;
        Variante param;
        if (a.size() > 0 && !a[0].EMancante() && !a[0].EVuoto()) modo = static_cast<std::int16_t>(a[0].Intero());
        if (a.size() > 1 && !a[1].EMancante()) param = a[1];
        show(modo, param);
        // Both values go back into the arguments after the run, so a caller by name sees what the
        // job changed. Mode returns as a 32-bit integer, and an argument the caller left out is
        // not written.
        if (a.size() > 0 && !a[0].EMancante()) a[0] = Variante(static_cast<std::int32_t>(modo));
        if (a.size() > 1 && !a[1].EMancante()) a[1] = param;
        return Variante();
    });
    RegistraMetodo("Execute", [execute = std::move(execute)](Argomenti& a) {
        const Variante& azione = Argomento(a, 0);
        // An action that is not text is passed on as an empty string.
        return Variante(execute(azione.ETesto() ? azione.Testo() : std::string()));
    });
}

void cLavoro::Contenitore(std::shared_ptr<IAppContainer> c) {
    contenitore_ = std::move(c);
    // Cleared first, so that a null container, or a job that does not work on the return, leaves
    // no return from an earlier binding. PassoDichiarazionePresente tests this member.
    dichiarazione_ = nullptr;
    if (contenitore_ && LavoraSullaDichiarazione()) dichiarazione_ = DichiarazioneDaContenitore(*contenitore_);
}

void cLavoro::PassoContesto() {
    // The context is stored in the member before it registers, so if Registra throws halfway, a
    // later reset of contesto_ still removes the entry.
    contesto_ = std::make_unique<ContestoLavoro>();
    contesto_->Registra(ProgId(), wizard::fnHwndPrincipale());
}

bool cLavoro::PassoDichiarazionePresente() {
    if (dichiarazione_) return true;
    suite::MostraMessaggio("Errore: impostazioni oggetto Dichiarazione non valide.", suite::Pulsanti::OK,
                           suite::Icona::Esclamazione, "Show");
    return false;
}

bool cLavoro::PassoSemaforo() {
    semaforo_ = std::make_unique<suite::Semaforo>();
    // A result above zero counts as acquired. The semaphore object stays in the member even when
    // this returns false, until Rilascia or another call replaces it.
    return semaforo_->Acquisisci(1, 3, 0, 0, 512, 0, 0) > 0;
}

bool cLavoro::PassoAdeguamento() { return ControllaAdeguamentoW32() != NonAdeguato; }

// A descriptor that does not load leaves the members as they were. The record is taken from the
// descriptor before ownership moves to the member; the move does not relocate the Pds object
// itself.
bool cLavoro::PassoDescrittore(const std::string& nome) {
    auto pds = std::make_unique<Pds>();
    if (!pds->Load(nome)) return false;
    m_oRecord = pds->Record(0);
    if (!m_oRecord) return false;
    descrittore_ = std::move(pds);
    return true;
}

void cLavoro::AttivaDescrittore() {
    if (descrittore_) descrittore_->Attiva();
}

void cLavoro::Occupata(bool v) {
    // only a flag this job set is cleared: an error before the work leaves the shell's own as it is
    if (!dichiarazione_ || (!v && !occupata_)) return;
    dichiarazione_->InElaborazione(v);
    occupata_ = v;
}

// Undoes the steps: the pointer first, then the context, the semaphore and the working objects,
// with the record dropped before the descriptor it came from. With tutto false the container and
// the return stay bound, so the job need not be given its container again.
void cLavoro::Rilascia(PuntatoreSalvato& puntatore, bool tutto) {
    puntatore.Ripristina();
    if (contesto_) contesto_->Chiudi();
    contesto_.reset();
    semaforo_.reset();
    m_oRedWizard.reset();
    m_oRecord.reset();
    descrittore_.reset();
    if (tutto) {
        contenitore_.reset();
        dichiarazione_ = nullptr;
    }
}

// ---- shared procedures -------------------------------------------------------------------------

void RifiutaBylink() {
    suite::MostraMessaggio("Impossibile richiamare la gestione in modalità bylink", suite::Pulsanti::OK,
                           suite::Icona::Critico, "Attenzione!");
}

// Accepts the text itself or an array whose first element is that text: {"MULTI", 5} counts, {5,
// "MULTI"} and an empty array do not. The comparison is case-sensitive.
bool ParametroMulti(const Variante& Param) {
    if (Param.EArray()) {
        const auto& a = Param.Elementi();
        return !a.empty() && a.front().ETesto() && a.front().Testo() == "MULTI";
    }
    return Param.ETesto() && Param.Testo() == "MULTI";
}

// Cuts or pads with blanks to exactly LunghezzaLimite. A limit by code keeps its binary bytes,
// zeros included, because the length comes from the string and not from a terminator.
std::string Limite65(const std::string& limite) {
    std::string s = limite.substr(0, std::min<size_t>(limite.size(), LunghezzaLimite));
    s.resize(LunghezzaLimite, ' ');
    return s;
}

std::int32_t ConsegnaSelezione(const wizard::CSelections& s, const std::string& archivioMSelect,
                               const std::string& nomeLavoro, const std::string& titolo) {
    // Sets the progress title for the length of this call; the destructor clears it on either
    // return and when an exception passes.
    struct Titolo {
        explicit Titolo(const std::string& t) { TitoloAvanzamento(t); }
        ~Titolo() { TitoloAvanzamento({}); }
    } intestazione(titolo);
    BufferTesto lavoro(nomeLavoro);
    // With a selective choice the archive name is handed over and the limits are not read at all.
    if (s.TipoSelezione != 0) {
        BufferTesto archivio(archivioMSelect);
        return kelrd4ser02w32::WfnSceltaSelettiva(archivio.p(), archivio.l(), lavoro.p(), lavoro.l());
    }
    const bool perDescrizione = s.TipoLimite != 0;
    // A limit by description is two parts joined as they stand, with no padding between them, so
    // the first must already have its full key width for the second to fall in place. A limit by
    // code uses the first part alone, and the type passed changes with it.
    const std::string l1 = perDescrizione ? s.Limite1().Testo() + s.Limite1Des2().Testo() : s.Limite1().Testo();
    const std::string l2 = perDescrizione ? s.Limite2().Testo() + s.Limite2Des2().Testo() : s.Limite2().Testo();
    BufferTesto tipo(perDescrizione ? "0102" : "0101");
    BufferTesto limite1(Limite65(l1)), limite2(Limite65(l2)), sellimit("sellimit");
    return kelrd4ser02w32::WfnSceltaTraLimiti(tipo.p(), tipo.l(), limite1.p(), limite1.l(), limite2.p(), limite2.l(),
                                             sellimit.p(), sellimit.l(), lavoro.p(), lavoro.l());
}

bool fnImpostaPercorsoUtente() {
    try {
        const std::string percorso = ChildApp().PathUtente();
        if (percorso.empty()) return false;
        std::error_code ec;
        // The working folder belongs to the whole process, so relative paths used afterwards start
        // from here. The error_code form turns a missing folder into false instead of an
        // exception.
        std::filesystem::current_path(percorso, ec);
        return !ec;
    } catch (...) {
        // the folder is not changed, and the job that asked for it ends
        return false;
    }
}

int fnMostraMessaggio(std::string testo, suite::Pulsanti pulsanti, suite::Icona icona, const std::string& titolo,
                      int predefinito) {
    // Every ampersand is dropped from the text, though not from the title: "A & B" becomes "A  B"
    // with two blanks.
    testo.erase(std::remove(testo.begin(), testo.end(), '&'), testo.end());
    return suite::MostraMessaggio(testo, pulsanti, icona, titolo, predefinito);
}

void sbGestioneTastiForm(std::int16_t& KeyCode, std::int16_t& Shift, IMainForm& finestra) {
    constexpr std::int16_t TastoF12 = 123, TastoF2 = 113, BitShift = 1;
    std::string azione;
    // Shift is a mask, so the bit is tested alone: a value of 3 with F12 still saves. F2 deletes
    // whatever the Shift state.
    if ((Shift & BitShift) && KeyCode == TastoF12)
        azione = "Save";
    else if (KeyCode == TastoF2)
        azione = "Delete";
    else
        return;
    // Outside a by-link window the keys work in debug mode alone. Returning here leaves KeyCode as
    // it was, so the key stays available to the caller.
    if (!finestra.ByLink() && !DebugAttivo()) return;
    Utilita::Istanza().SalvaImpostazione(wizard::fnApplicazioneAttiva() + "\\Settings", "LastQuadroExitState",
                                         "DOSCROLL");
    finestra.Execute(azione);
    // Zeroing both references after the action tells the caller that the key has been used up.
    KeyCode = 0;
    Shift = 0;
}

}  // namespace lavori
