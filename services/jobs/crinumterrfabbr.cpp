/*
 * Runs two maintenance jobs on the land and building archives, one renumbering them and one
 * updating fields, over a common base. The base forwards window calls to a manager that may be
 * absent, extracts the text argument and releases context and semaphore. Each job runs its body
 * through SottoSemaforo and goes through context, semaphore, adaptation check and the user's
 * consent in that order, leaving at the first refusal. Only then does the library get the
 * argument, as a writable buffer with its length.
 */
#include "services/jobs/crinumterrfabbr.h"

#include <QCursor>
#include <QGuiApplication>
#include <vector>

#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"

namespace lavori {

namespace {

// The library takes a modifiable char pointer, so it gets a copy ending in a zero. The callers
// pass the length without that zero: "TERRENI" makes a buffer of 8 bytes and a length of 7.
std::vector<char> BufferDi(const std::string& t) {
    std::vector<char> b(t.begin(), t.end());
    b.push_back('\0');
    return b;
}

// False when the application has no graphical part, and also when there is no application object,
// as qobject_cast of null gives null. The override cursor may be touched only when this is true.
bool ConInterfaccia() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

// ---- shared shape ----------------------------------------------------------------------------

cLavoroTerreniFabbricati::cLavoroTerreniFabbricati() {
    try {
        gestore_ = std::make_unique<GestoreFinestra>();
    } catch (...) {
        // a manager that cannot be created is passed over; the members below then answer alone
    }
}

bool cLavoroTerreniFabbricati::Execute(const std::string& a) { return gestore_ ? gestore_->Execute(a) : false; }
std::string cLavoroTerreniFabbricati::Buffer() { return gestore_ ? gestore_->Buffer() : std::string(); }
void cLavoroTerreniFabbricati::Buffer(const std::string& v) {
    if (gestore_) gestore_->Buffer(v);
}
bool cLavoroTerreniFabbricati::Cancel() { return gestore_ ? gestore_->Cancel() : false; }
std::int32_t cLavoroTerreniFabbricati::Flags() { return gestore_ ? gestore_->Flags() : 0; }
void cLavoroTerreniFabbricati::Flags(std::int32_t v) {
    if (gestore_) gestore_->Flags(v);
}

// Param is kept after the manager's Show, so a change the manager makes to it is kept too; without
// a manager it is stored as it came.
void cLavoroTerreniFabbricati::ShowGestore(std::int16_t& Mode, Variante& Param) {
    if (gestore_) gestore_->Show(Mode, Param);
    param_ = Param;
}

// Accepts plain text or an array whose first element is text; anything else, an empty array
// included, gives empty text. An array of "TERRENI" and 5 yields "TERRENI", while 5 followed by
// "TERRENI" yields nothing.
std::string cLavoroTerreniFabbricati::Argomento(const Variante& Param) {
    if (Param.EArray()) {
        const auto& a = Param.Elementi();
        return !a.empty() && a.front().ETesto() ? a.front().Testo() : std::string();
    }
    return Param.ETesto() ? Param.Testo() : std::string();
}

// The semaphore is dropped last, so that it is still held while the context closes. A second call
// finds null pointers and does nothing.
void cLavoroTerreniFabbricati::RilasciaContestoSemaforo() {
    if (contesto_) contesto_->Chiudi();
    contesto_.reset();
    semaforo_.reset();
}

// ---- renumbering -----------------------------------------------------------------------------

void cRinumTerrFabbr::Show(std::int16_t&, Variante& Param) {
    const std::string argomento = Argomento(Param);
    SottoSemaforo([&] {
        PassoContesto();
        if (!PassoSemaforo()) return;
        if (!PassoAdeguamento()) return;
        // Only the exact text "TERRENI" selects the land wording; any other argument shows the
        // building one. The library receives the argument itself, not this choice.
        const bool terreni = argomento == "TERRENI";
        const std::string titolo = terreni ? "Rinumerazione Terreni" : "Rinumerazione Fabbricati";
        // The three trailing blanks keep both variants the same length: "Terreni." has 8
        // characters and 3 blanks, "Fabbricati." has 11.
        const std::string riga2 = terreni ? "degli  elementi  dell'archivio  dei  Terreni.   "
                                          : "degli  elementi  dell'archivio  dei  Fabbricati.";
        const std::string domanda = "Il seguente  lavoro  consente  la  rinumerazione\r\n" + riga2 +
                                    "\r\nPer una  corretta  esecuzione  della gestione e'\r\n"
                                    "consigliabile effettuare una copia degli archivi.";
        if (suite::MostraMessaggio(domanda, suite::Pulsanti::OKAnnulla, suite::Icona::Esclamazione, titolo) !=
            suite::vbOK)
            return;
        if (!fnImpostaPercorsoUtente()) return;
        auto b = BufferDi(argomento);
        // Only the answer 1 counts as success; every other value leads to the error message.
        if (kelrd4ser02w32::WfnRinumerazione(b.data(), static_cast<int32_t>(argomento.size())) == 1)
            suite::MostraMessaggio("Rinumerazione effettuata con successo", suite::Pulsanti::OK,
                                   suite::Icona::Informazione, titolo);
        else
            suite::MostraMessaggio("Si è verificato un errore nella copia degli archivi.", suite::Pulsanti::OK,
                                   suite::Icona::Esclamazione, titolo);
    });
}

// ---- update of quadri RA and RB --------------------------------------------------------------

void cRd4Fabb::Show(std::int16_t&, Variante& Param) {
    const std::string argomento = Argomento(Param);
    const std::string titolo = "Aggiornamento Terreni e Fabbricati";
    SottoSemaforo([&] {
        PassoContesto();
        if (!PassoSemaforo()) return;
        if (!PassoAdeguamento()) return;
        if (suite::MostraMessaggio("Il seguente lavoro consente l'aggiornamento di alcuni campi dei quadri RA/RB "
                                   "di QOV. Si vuole proseguire?",
                                   suite::Pulsanti::OKAnnulla, suite::Icona::Esclamazione, titolo) != suite::vbOK)
            return;
        // Qt keeps override cursors on a stack, so this call needs exactly one restore on each way
        // out. It comes after the question, so the wait pointer does not cover the dialog.
        if (ConInterfaccia()) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        auto b = BufferDi(argomento);
        try {
            kelrd4ser02w32::WfnAggiornaFabbricatiTerreni(b.data(), static_cast<int32_t>(argomento.size()));
        } catch (...) {
            // Without this restore an exception would leave the wait pointer on the whole
            // application; the error itself is passed on.
            if (ConInterfaccia()) QGuiApplication::restoreOverrideCursor();
            throw;
        }
        // the default pointer again (the job keeps no earlier state of its own)
        if (ConInterfaccia()) QGuiApplication::restoreOverrideCursor();
        suite::MostraMessaggio("Elaborazione conclusa.", suite::Pulsanti::OK, suite::Icona::Informazione, titolo);
    });
}

}  // namespace lavori
