// The archive layer's notices (isam/avvisi.h) reach the office through the one message service,
// and are kept in the message log beside the other messages of the run.
#include "isam/avvisi.h"
#include "services/kelmessaggi.h"
#include "services/messaggi.h"

namespace {

// A warning: it does not stop a save that the log is judged for.
constexpr int kLivelloAvviso = 4;

void Segnala(const isam::Avviso& a) {
    KelLog(0, 0, 0, kLivelloAvviso, a.testo.c_str(), "");
    suite::MostraMessaggio(a.testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, a.titolo);
}

// Installed as the library loads, before any archive is opened.
[[maybe_unused]] const bool g_installato = (isam::InstallaSegnalatore(&Segnala), true);

}  // namespace
