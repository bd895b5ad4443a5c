// The frame's bars set-up and its message hook.
#include <QEvent>
#include <QMdiArea>
#include <QStatusBar>

#include "clmdi.h"
#include "frame.h"
#include "frame_aggancio.h"
#include "menu/menu.h"
#include "settings/kelutility.h"
#include "statusbar.h"

AggancioMessaggi::AggancioMessaggi(frmMdiDravonWindows& frame) : frame_(&frame) {
    frame.installEventFilter(this);
}

AggancioMessaggi::~AggancioMessaggi() { Stacca(); }

void AggancioMessaggi::Stacca() {
    if (frame_) frame_->removeEventFilter(this);
    frame_ = nullptr;
}

bool AggancioMessaggi::eventFilter(QObject* o, QEvent* e) {
    if (frame_ && o == frame_.data() && e->type() == QEvent::Paint) {
        long ret = 0;
        bool cancel = false;
        frame_->Hook_BeforeMessage(frame_->hWnd(), WM_PAINT, 0, 0, ret, cancel);
    }
    return false;
}

void frmMdiDravonWindows::Hook_BeforeMessage(long, long uMsg, long, long, long&, bool&) {
    if (uMsg == AggancioMessaggi::WM_PAINT) MDIForm_Resize();
}

void frmMdiDravonWindows::sbInizializzaBarre() {
    m_ClStatusBar = m_ClMdi ? m_ClMdi->ClStatusBar() : nullptr;
    m_ClToolbar = m_ClMdi ? m_ClMdi->ClToolbar() : nullptr;
    sbInizializzaToolbarStandard();
    sbMostraBarraStato();
    // The side bar's popup ("Icone Grandi" IG, "Icone Piccole" IP) belongs to the side bar of the
    // menu engine.
    if (m_ClToolbar) {
        m_ClToolbar->TBWord(WKelCheckPresenzaModuloMicrosoftOffice(1) == 1);
        m_ClToolbar->TBExcel(WKelCheckPresenzaModuloMicrosoftOffice(2) == 1);
        m_ClToolbar->TBIExplorer(WKelCheckPresenzaModuloMicrosoftOffice(3) == 1);
    }
}

void frmMdiDravonWindows::sbInizializzaToolbarStandard() {
    m_oStdToolBar = std::make_shared<StdToolBar>();
    // The frame's toolbar follows its own set (when the last module window closes, the set is
    // disabled and the toolbar must show it).
    std::weak_ptr<StdToolBar> debole = m_oStdToolBar;
    m_oStdToolBar->Change.Collega([this, debole] {
        if (auto s = debole.lock()) RefreshToolbar(s);
    });
    if (!MdiClient1 || !MdiClient1->activeSubWindow()) m_oStdToolBar->Disable(StdToolBar::Tutti);
    if (m_ClToolbar) m_ClToolbar->Visibile(true);
}

void frmMdiDravonWindows::sbMostraBarraStato() {
    if (m_ClStatusBar) m_ClStatusBar->Visibile(true);
}
