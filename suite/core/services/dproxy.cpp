/*
 * Starts a program for the single message it accepts and passes ownership of the runner to the
 * caller.
 */
#include "services/dproxy.h"

namespace suite {

std::unique_ptr<EsecutoreProcesso> DProxy::DSendMessageWO(std::string_view sMessaggio, const AvvioProcesso& oAvvio,
                                                          std::string* sErrore) {
    if (sMessaggio != MessaggioAvvio) {
        if (sErrore) *sErrore = "Messaggio non gestito: " + std::string(sMessaggio);
        return nullptr;
    }
    auto e = NuovoEsecutoreProcesso();
    if (!e || !e->Avvia(oAvvio)) {
        // Without a runner there is no reason to fetch, so the error text becomes empty.
        if (sErrore) *sErrore = e ? e->UltimoErrore() : std::string();
        return nullptr;
    }
    return e;
}

}  // namespace suite
