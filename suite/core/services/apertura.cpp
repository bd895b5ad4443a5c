/*
 * Routes requests to open a document to one process-wide service slot guarded by a mutex. While
 * the slot is empty, a static fallback answers with false and a line on standard error.
 */
#include "services/apertura.h"

#include <cstdio>
#include <mutex>

namespace suite {

namespace {

class AperturaSenzaVideo : public ServizioApertura {
public:
    bool Apri(const std::string& percorso) override {
        std::fprintf(stderr, "[apertura] nessun programma per aprire %s\n", percorso.c_str());
        return false;
    }
};

std::mutex g_mutex;
std::shared_ptr<ServizioApertura> g_servizio;

}  // namespace

void InstallaServizioApertura(std::shared_ptr<ServizioApertura> s) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_servizio = std::move(s);
}

ServizioApertura& ServizioAperturaCorrente() {
    static AperturaSenzaVideo predefinito;
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_servizio ? *g_servizio : predefinito;
}

bool ApriDocumento(const std::string& percorso) { return ServizioAperturaCorrente().Apri(percorso); }

std::shared_ptr<ServizioAperturaCopione> InstallaCopioneApertura() {
    auto c = std::make_shared<ServizioAperturaCopione>();
    // The slot and the caller share ownership, so the recorded requests stay readable after
    // another service takes the slot.
    InstallaServizioApertura(c);
    return c;
}

}  // namespace suite
