/*
 * Fills the scroller's info panel when a control gets the focus, opens help by key, and handles
 * small focus and pop-up chores. Control types are told apart by the name NomeTipo returns, and
 * that name decides both the cast and where pad, help number and macro come from; a grid hands the
 * work to its selected cell. There are two ways to a help topic: fnMostraHelpControllo works with
 * a help object of its own for one call, while AiutoPannello keeps one for the panel's life and
 * relies on HelpContextID being set beforehand.
 */
#include "focus.h"

#include <QApplication>
#include <QPushButton>
#include <QToolTip>
#include <QWidget>

#include <cmath>

#include "base/env.h"
#include "base/errore.h"
#include "colori.h"
#include "services/messaggi.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"
#include "tipi.h"
#include "ui/kelcontrolli.h"
#include "ui/kelspread.h"
#include "ui/pannello.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

using namespace suite::ui;

bool fnModalitaInterna() {
    // An unset variable gives False, and so does a value of 255 characters or more. The comparison
    // is case-sensitive and looks at the first three characters, so "KEL1" counts and "kel" does
    // not.
    auto v = suite::AmbienteLeggi("KEL");
    return v && v->size() < 255 && v->compare(0, 3, "KEL") == 0;
}

namespace {

// Treats the selected cell as if it were the focused control: its KelAzioni, KelHelp and KelMacro
// properties feed the same three places of the info panel. Without a cell the pad and help already
// shown stay.
void FocusGriglia(InfoPanel* info, KelSpread* g, const QString& h) {
    // Each part on its own: a failing part is skipped and the next one runs.
    KelCellaGriglia* cella = nullptr;
    try {
        cella = g->FieldFromCoords(g->KelGrid().SelectedRow(), g->KelGrid().SelectedCol());
    } catch (...) {
        // no cell under the selection: nothing to focus
    }
    if (!cella) return;
    try {
        // A cell fed by the accounting offers its accounting action beside its own entries.
        if (cella->KelControlName() != QLatin1String("Button"))
            info->SetLinkPad(PadConRiporto(fnCreaLinkPad(cella->KelControlProperty(QStringLiteral("KelAzioni")).toString()),
                                           cella->StatoRiporto()));
    } catch (...) {
        // a malformed pad text leaves the pad as it was
    }
    info->ShowHelp(ValoreNumerico(cella->KelControlProperty(QStringLiteral("KelHelp")).toString()), h);
    info->setMacroActiveCtlF1(cella->KelControlProperty(QStringLiteral("KelMacro")).toString());
}

}  // namespace

void sbGestioneFocusHelp(ucScroller* oScroller, QWidget* oControllo, const QString& sTestoHelp, short) {
    if (!oScroller) return;
    InfoPanel* info = oScroller->InfoPanel();
    // Cleared before the checks below, so that F1 cannot act on the macro of the previous control
    // when the new one is missing or disabled. Pad and help text are left alone in that case.
    info->setMacroActiveCtlF1(QString());
    if (!oControllo || !oControllo->isEnabled()) return;
    oScroller->EnsureVisible(oControllo);
    // The static_casts below rest on this name alone, so a new type name may join a branch only if
    // its class really derives from the type cast to there.
    const std::string tipo = NomeTipo(oControllo);
    if (tipo == "KelComune") {
        auto* c = static_cast<KelComune*>(oControllo);
        // A municipality control has no pad of its own to read here: it gets a fixed one whose
        // single action is the F5 list.
        info->SetLinkPad(fnCreaLinkPad(QStringLiteral("F5;Lista;F5;True|")));
        info->ShowHelp(c->HelpContextID(), sTestoHelp);
        info->setMacroActiveCtlF1(QString::fromStdString(c->kelmacro(0)));
    } else if (tipo == "KelInput" || tipo == "KelCF") {
        auto* c = static_cast<KelControlloBase*>(oControllo);
        info->SetLinkPad(c->Actions());
        info->ShowHelp(ValoreNumerico(c->KelHelp()), sTestoHelp);
        info->setMacroActiveCtlF1(QString::fromStdString(c->kelmacro()));
    } else if (tipo == "KelCheck" || tipo == "KelCombo" || tipo == "KelDatePicker") {
        auto* c = static_cast<KelControlloBase*>(oControllo);
        info->SetLinkPad(nullptr);
        info->ShowHelp(ValoreNumerico(c->KelHelp()), sTestoHelp);
        info->setMacroActiveCtlF1(QString::fromStdString(c->kelmacro()));
    } else if (tipo == "KelSpread") {
        FocusGriglia(info, static_cast<KelSpread*>(oControllo), sTestoHelp);
    } else {
        // Other widgets have neither pad nor topic: -1 stands for no topic number and the help
        // text is still handed over.
        info->SetLinkPad(nullptr);
        info->ShowHelp(-1, sTestoHelp);
    }
}

bool fnMostraHelpControllo(const QString& sTestoHelp, QWidget* oControllo, bool, short) {
    try {
        auto* c = dynamic_cast<KelControlloBase*>(oControllo);
        if (!c) return false;
        const double contesto = NomeTipo(oControllo) == "KelComune" ? c->HelpContextID() : ValoreNumerico(c->KelHelp());
        // Under the default rounding mode halves go to the even neighbour: 12.5 gives topic 12 and
        // 13.5 gives 14. The range is tested after rounding, so 32767.4 passes as 32767 while
        // 32767.5 becomes 32768 and raises the overflow, which the catch below turns into False.
        const long argomento = std::lrint(std::nearbyint(contesto));
        if (argomento < -32768 || argomento > 32767) throw Errore(6, "Overflow");
        HelpHtml help;
        help.Finestra(oControllo->window());
        help.FileHelp(sTestoHelp.toStdString());
        help.MostraArgomento(static_cast<int>(argomento));
        return true;
    } catch (...) {
        return false;
    }
}

void sbSalvaUltimoControllo(QWidget* oFinestra) {
    try {
        // The settings live under the registry root already; "General" is its own section.
        char radice[256] = {};
        GetRegistryRoot(radice, sizeof radice);
        (void)Utilita::TroncaAlNull(std::string_view(radice, sizeof radice));
        Utilita::Istanza().SalvaImpostazione("General", "LastCtl",
                                             oFinestra ? std::to_string(HandleDi(oFinestra)) : std::string("0"));
    } catch (...) {
        // a failed write leaves the previous value
    }
}

// Raises error 438 for a null pointer as for a control of another class. A second call changes
// nothing, because the type is 5 by then.
void sbCorreggiTipoCampo(QWidget* oControllo) {
    auto* in = dynamic_cast<KelInput*>(oControllo);
    if (!in) throw Errore(438, "Proprietà o metodo non supportati dall'oggetto");
    if (in->KelTipo() == 7) {
        in->setKelTipo(5);
        in->setKelTroncMigliaia(false);
    }
}

void sbLasciaPulsante(QWidget* oPannello) {
    if (!oPannello) return;
    // Events still queued from the closing dialog may give the focus back to the button, so they
    // run before the focus is looked at.
    QApplication::processEvents();
    QWidget* pulsante = oPannello->window()->focusWidget();
    if (!qobject_cast<QPushButton*>(pulsante)) return;
    // The next widget that Tab stops at.
    for (QWidget* w = pulsante->nextInFocusChain(); w && w != pulsante; w = w->nextInFocusChain()) {
        // isVisibleTo asks about visibility inside the window, so a field on a hidden page is
        // passed over. A widget with a focus proxy is skipped because setFocus would land on the
        // proxy instead. If the chain comes back to the button without a match, the focus stays
        // where it is.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(w->window()) && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void sbSganciaEtichette(QWidget* oContenitore) {
    if (!oContenitore) return;
    // The search goes down through all levels but does not include the container itself.
    for (KelLabel* l : oContenitore->findChildren<KelLabel*>()) l->setKelControl(nullptr);
}

bool fnPopUpCondivisoAttivo() { return QToolTip::isVisible(); }

void sbAzzeraPopUpCondiviso() {
    // hideText also covers a tip that is about to fade; the loop below then hides the label by the
    // object name Qt gives it, without waiting for the delay.
    QToolTip::hideText();
    // The toolkit lets its pop-up fade after a delay: it goes now, before the new element shows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) w->hide();
}

void sbMessaggioErroreManutenzione(int nTipo) {
    if (!fnModalitaInterna()) return;
    std::string testo = nTipo == 0 ? "Verificare la presenza dei TAG su tutti i fratab della manutenzione del ctl man" : "";
    suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Critico, "Errore!");
}

bool AiutoPannello::MostraHelp(QWidget* oControllo) {
    auto* c = dynamic_cast<KelControlloBase*>(oControllo);
    // A context of zero or less means no topic. A control that keeps its topic in KelHelp must
    // have it copied to HelpContextID first, as sbAiutoF1 does.
    if (!c || c->HelpContextID() <= 0) return false;
    help_.Finestra(oControllo->window());
    help_.FileHelp(file_);
    return help_.MostraArgomento(c->HelpContextID());
}

}  // namespace PANNELLI_NS
