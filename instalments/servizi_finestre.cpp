#include "servizi_finestre.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

#include "base/env.h"
#include "com/interfacce.h"
#include "com/risorse.h"
#include "panels/common/redditi.h"
#include "services/messaggi.h"
#include "ui/pannello.h"

namespace kelrd4rat02lib {
namespace {

constexpr int kTestoSalvare = 4100;
constexpr int kTestoPerdere = 4101;
constexpr std::int16_t kTastoF2 = 113;
constexpr std::int16_t kTastoF12 = 123;
// The variable is read into an 8-character buffer: a longer value counts as unset.
constexpr std::size_t kLunghezzaDebug = 8;

}  // namespace

bool fnConfermaUscita(bool bScelta, bool bVariato, const std::string& sTitolo, Risorse* oRisorse, QWidget* oFinestra) {
    if (!bVariato) return true;
    Risorse propria;
    Risorse* r = oRisorse ? oRisorse : &propria;
    // The question is a text of the suite's own library, whichever the object pointed to.
    const std::string libreria = r->NomeLibreria();
    r->NomeLibreria(Risorse::LibreriaPredefinita);
    const std::string testo = r->Stringa(bScelta ? kTestoSalvare : kTestoPerdere);
    r->NomeLibreria(libreria);
    const int risposta = suite::MostraMessaggio(testo, suite::Pulsanti::SiNo, suite::Icona::Domanda, sTitolo, 1);
    if (oFinestra) oFinestra->setFocus(Qt::OtherFocusReason);
    return risposta == suite::vbYes;
}

void sbTastiSalvaCancella(std::int16_t& KeyCode, std::int16_t& Shift, IMainForm& oFinestra) {
    std::string verbo;
    if (KeyCode == kTastoF12 && (Shift & suite::ui::vbShiftMask)) verbo = "Save";
    else if (KeyCode == kTastoF2) verbo = "Delete";
    if (verbo.empty()) return;
    if (!oFinestra.ByLink() && !fnDebugAttivo()) return;
    sbSalvaImpostazione("Settings", "LastQuadroExitState", "DOSCROLL", "");
    oFinestra.Execute(verbo);
    KeyCode = 0;
    Shift = 0;
}

bool fnDebugAttivo() {
    const auto v = suite::AmbienteLeggi("KELDEBUG");
    return v && v->size() < kLunghezzaDebug && !v->empty() && (*v)[0] == '1';
}

void sbAzzeraServizioCondiviso() {
    QToolTip::hideText();
    // The toolkit lets the pop-up fade after a delay: it goes at once.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) w->hide();
}

}  // namespace kelrd4rat02lib
