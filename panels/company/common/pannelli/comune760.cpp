/*
 * Supplies the help object, the help keys, the control connections and the closing step of the
 * checks that 760 panels share. A panel connects its controls once; from then on their signals
 * read the panel's help object and run its field-exit function. The functions keep no state of
 * their own, so what the connections refer to must stay alive in the panel.
 */
#include "comune760.h"

#include <QApplication>
#include <QKeyEvent>

#include "base/errore.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/meccanica.h"
#include "ret/childapp.h"
#include "services/messaggi.h"
#include "settings/utilita.h"
#include "ui/frontiera.h"
#include "ui/kelcontrolli.h"
#include "ui/logmessaggi.h"
#include "ui/pannello.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

std::unique_ptr<AiutoPannello> CreaAiuto760(Pds& pds, suite::ui::PadrePannello* padre, ChildApp* childApp,
                                            Dichiarazione* dichiarazione, const std::string& predefinito) {
    const std::string documento = pds.HelpFile();
    // No help file gives a null pointer, so users of the result must test it, as the focus handler
    // below does.
    if (documento.empty()) return nullptr;
    auto aiuto = std::make_unique<AiutoPannello>();
    aiuto->Owner(padre ? padre->hwnd() : 0);
    const std::string programma = childApp ? childApp->PathProgramma() : std::string();
    // The path is built inside the program folder from the descriptor's file name.
    aiuto->HelpFile(Utilita::Istanza().PercorsoFile(documento, programma, predefinito));
    aiuto->AnnoRiferimento(fnAnnoRiferimento(dichiarazione));
    return aiuto;
}

bool TastoF1Aiuto760(QWidget* pannello, QKeyEvent* e, AiutoPannello* help) {
    if (e->key() != Qt::Key_F1 || e->modifiers() != Qt::NoModifier) return false;
    sbAiutoF1(fnControlloConFuoco(pannello), help);
    e->accept();
    return true;
}

bool TastoCtrlMAiuto760(QKeyEvent* e, AiutoPannello* help) {
    // The modifiers must match exactly: Ctrl+Shift+M is not taken and the event stays untouched
    // for the caller to pass on.
    if (e->key() != Qt::Key_M || e->modifiers() != Qt::ControlModifier) return false;
    fnMostraHelpControllo(help ? help->TestoHelp() : QString(), QApplication::focusWidget(), false);
    e->accept();
    return true;
}

void CollegaFocusECampo760(QWidget* pannello, const suite::ui::ContestoPannello* contesto,
                           suite::ui::KelControlloBase* c, const std::unique_ptr<AiutoPannello>& help,
                           std::function<bool()> dopoCampo) {
    using suite::ui::KelControlloBase;
    // The address of the panel's unique_ptr is kept, not the object inside, so a help object
    // created or dropped after this connection is still seen correctly. The unique_ptr itself must
    // outlive the connection; with `pannello` as context, Qt breaks it when the panel is
    // destroyed.
    const std::unique_ptr<AiutoPannello>* aiuto = &help;
    QObject::connect(c, &KelControlloBase::GotFocus, pannello, [contesto, c, aiuto](int) {
        sbGestioneFocusHelp(contesto->ucScroller(), c, *aiuto ? (*aiuto)->TestoHelp() : QString(), 0);
    });
    // Cancel is written through the signal's reference, so the handler has to run before the
    // emitting control reads it. If dopoCampo throws, the assignment does not happen and Cancel
    // keeps the value it arrived with.
    QObject::connect(c, &KelControlloBase::Change, pannello, [dopoCampo = std::move(dopoCampo)](int, bool& Cancel) {
        suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
            Cancel = dopoCampo();
        });
    });
}

bool EsitoControlli760(suite::ui::ucScroller* scroller, suite::ui::Log* log, int TipoAzione) {
    if (TipoAzione == 0) {
        if (scroller && scroller->InfoPanel()) scroller->InfoPanel()->Refresh();
        return true;
    }
    if (TipoAzione == 1) {
        if (!log) return true;
        log->SynchMessages();
        return log->Show();
    }
    return true;
}

}  // namespace PANNELLI_NS
