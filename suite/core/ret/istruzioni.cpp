/*
 * Keeps a document path given by the caller and, on request, hands it to the opener service once
 * it is known to be a regular file.
 */
#include "ret/istruzioni.h"

#include <filesystem>

#include "com/registro.h"
#include "services/apertura.h"
#include "services/messaggi.h"

bool cIstruzioni::InitClass(std::string& documento, std::shared_ptr<IAppContainer>& contenitore) {
    documento_ = documento;
    contenitore_ = contenitore;
    return !documento_.empty();
}

bool cIstruzioni::IstruzioniMinisteriali() {
    // With an error_code the check does not throw: a bad path just counts as not there.
    std::error_code ec;
    if (documento_.empty() || !std::filesystem::is_regular_file(documento_, ec)) {
        suite::MostraMessaggio("Istruzioni non disponibili: " + documento_, suite::Pulsanti::OK,
                               suite::Icona::Informazione, "Istruzioni Ministeriali");
        return false;
    }
    return suite::ApriDocumento(documento_);
}

namespace suite {
void RegistraClassi_Istruzioni() {
    RegistraClasse(ProgIdIstruzioni, [] { return std::make_shared<cIstruzioni>(); });
}
}  // namespace suite
