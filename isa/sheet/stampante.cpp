#include "isa/sheet/stampante.h"

#include <mutex>

#include "services/messaggi.h"

namespace {

// The printing part of the library is not in this build: printing fails in the open.
class StampanteAssente : public StampanteScheda {
public:
    bool PrintScheda(cSchedaISA&, const std::string&, bool) override {
        suite::MostraMessaggio("La stampa della scheda ISA in PDF non è disponibile in questa versione.",
                               suite::Pulsanti::OK, suite::Icona::Informazione, "ISA");
        return false;
    }
};

std::mutex g_mutex;
std::shared_ptr<StampanteScheda> g_stampante;

}  // namespace

void InstallaStampanteScheda(std::shared_ptr<StampanteScheda> s) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_stampante = std::move(s);
}

StampanteScheda& StampanteSchedaCorrente() {
    static StampanteAssente assente;
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_stampante ? *g_stampante : assente;
}
