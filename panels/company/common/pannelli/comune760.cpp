#include "comune760.h"

#include "panels/common/redditi.h"
#include "ret/childapp.h"
#include "settings/utilita.h"
#include "ui/pannello.h"

namespace PANNELLI_NS {

std::unique_ptr<AiutoPannello> CreaAiuto760(Pds& pds, suite::ui::PadrePannello* padre, ChildApp* childApp,
                                            Dichiarazione* dichiarazione, const std::string& predefinito) {
    const std::string documento = pds.HelpFile();
    if (documento.empty()) return nullptr;
    auto aiuto = std::make_unique<AiutoPannello>();
    aiuto->Owner(padre ? padre->hwnd() : 0);
    const std::string programma = childApp ? childApp->PathProgramma() : std::string();
    // The path is built inside the program folder from the descriptor's file name.
    aiuto->HelpFile(Utilita::Istanza().PercorsoFile(documento, programma, predefinito));
    aiuto->AnnoRiferimento(fnAnnoRiferimento(dichiarazione));
    return aiuto;
}

}  // namespace PANNELLI_NS
