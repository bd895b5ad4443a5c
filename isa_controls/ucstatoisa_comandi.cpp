// "Compila", the "Calcolo ISA" menu and the click on the calculation picture.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <QEvent>

#include "isa_controls/frmriepcalcolo.h"
#include "ui/frontiera.h"
#include "isa_controls/ucstatoisa.h"

namespace kelelecont23ctl {

using suite::ui::Frontiera;

// Runs the user's commands on the linked sheet; without one they do nothing. CompilaClick shows
// the sheet modally between SchedaOpen and SchedaClose, and its own reference keeps the sheet
// alive even if the box changes its link meanwhile. CalcoloClick sets the menu entries from the
// sheet's state just before the menu appears, and the remaining methods calculate, show or clear
// the result.
void ucStatoISA::CompilaClick() {
    if (!mSchedaIsa) return;
    const std::shared_ptr<cSchedaISA> s = mSchedaIsa;
    std::string attivita;
    emit SchedaOpen(s.get(), attivita);
    s->ShowModal(m_Contenitore.get());
    Refresh();
    emit SchedaClose(s.get());
}

void ucStatoISA::CalcoloClick() {
    if (!mSchedaIsa) return;
    const cSchedaISA& s = *mSchedaIsa;
    m_mnuLancia->setEnabled(s.SchedaCaricata() && !m_bDichiarazioneChiusa);
    m_mnuAzzera->setEnabled(s.SchedaCaricata() && s.SchedaCalcolata());
    const Record* g = s.RecordS() ? s.RecordS()->Trova("G") : nullptr;
    // Viewing depends on the "X" in STUCALCOLATO of record "G"; a sheet without that record leaves
    // the entry disabled.
    m_mnuVisualizza->setEnabled(g && const_cast<Record*>(g)->Field("STUCALCOLATO").Testo() == "X");
    m_mnuCalcolo->popup(mapToGlobal(QPoint(m_BtnCalcolo->x(), m_BtnCalcolo->y() + m_BtnCalcolo->height())));
}

void ucStatoISA::CalcolaScheda() {
    if (!mSchedaIsa) return;
    // The sheet empties its error list when the run starts.
    bool Cancel = false;
    // A listener can stop the run by setting Cancel, in which case DopoCalcolo is not sent either.
    emit PrimaCalcolo(Cancel);
    if (Cancel) return;
    const std::shared_ptr<cSchedaISA> s = mSchedaIsa;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursore {
        // The destructor restores the cursor even if Calcola throws.
        ~Cursore() { QApplication::restoreOverrideCursor(); }
    } cursore;
    s->Calcola(cSchedaISA::teCalcolo);
    emit DopoCalcolo();
}

void ucStatoISA::VisualizzaCalcolo() {
    if (mSchedaIsa) mSchedaIsa->VisualizzaCalcolo();
}

void ucStatoISA::EliminaCalcolo() {
    if (mSchedaIsa) mSchedaIsa->AzzeraDatiCalcolo();
}

bool ucStatoISA::eventFilter(QObject* o, QEvent* e) {
    // A click on the calculation picture of a calculated sheet opens the summary window.
    if (o == m_Status[2] && e->type() == QEvent::MouseButtonRelease) {
        Frontiera("Calcolo ISA", [&] {
            if (mSchedaIsa && mSchedaIsa->SchedaCalcolata()) FinestraRiepilogoCalcolo()->ShowCalcolo(*mSchedaIsa);
        });
        // The release counts as handled even when there is no calculated sheet to show.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace kelelecont23ctl
