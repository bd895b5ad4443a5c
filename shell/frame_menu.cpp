// The frame's members of the menu subsystem, over the least menu engine of menu_stub.h.
#include <QMdiArea>

#include "base/errore.h"
#include "clmdi.h"
#include "frame.h"
#include "impostazioni.h"
#include "lanciatore.h"
#include "menu_stub.h"
#include "procedure.h"
#include "ret/dichiarazione.h"
#include "services/accessi.h"
#include "statusbar.h"

// The container may not exist yet, in which case the menu file of procedure 4 is taken. The engine
// gets its frame, window handle, side bar and file name first, because Setup runs on what these
// fields hold.
void frmMdiDravonWindows::sbInizializzaMenu() {
    m_oMenuBar = std::make_shared<ClMenu>();
    m_oMenuBar->MdiParent = this;
    m_oMenuBar->hwnd = hWnd();
    m_oMenuBar->OutLookBar = OutLookBar;
    m_oMenuBar->NomeFile = fnFileMenu(m_ClMdi ? m_ClMdi->Procedura : 4);
    m_oMenuBar->Setup();
}

void frmMdiDravonWindows::sbMostraMenuLaterale(bool bMostra) {
    auto chiudiDesk = [this] {
        if (m_frmDeskMenu) {
            m_frmDeskMenu->hide();
            m_frmDeskMenu->deleteLater();
            // The pointer is cleared at once, since deleteLater destroys the window only later,
            // while the resize, the close query and sbVisualizzaMenu all read this pointer as "the
            // desk menu is open".
            m_frmDeskMenu = nullptr;
        }
    };
    if (bMostra && bMenuDesk) {
        pctOutLookBar->setFixedWidth(0);
        try {
            if (!m_frmDeskMenu) m_frmDeskMenu = new frmDeskMenu(*this);
            m_frmDeskMenu->show();
            m_frmDeskMenu->raise();
        } catch (...) {
        }
    } else if (bMostra) {
        // With 15 twips to the pixel, 1920 twips give a panel 128 pixels wide.
        pctOutLookBar->setFixedWidth(1920 / TwipsPerPixel);
        chiudiDesk();
    } else {
        chiudiDesk();
        pctOutLookBar->setFixedWidth(0);
    }
    MDIForm_Resize();
}

void frmMdiDravonWindows::sbEsci() { sbInviaAltF4(); }

void frmMdiDravonWindows::sbVisualizzaBarraStato() {
    auto s = m_ClStatusBar ? m_ClStatusBar : (m_ClMdi ? m_ClMdi->ClStatusBar() : nullptr);
    if (s) s->Visibile(!s->b_isVisible());
    MDIForm_Resize();
}

// No flag records whether the menu is shown: in desk mode the window's existence tells it,
// otherwise a panel width other than 0.
void frmMdiDravonWindows::sbVisualizzaMenu() {
    if (bMenuDesk)
        sbMostraMenuLaterale(!m_frmDeskMenu);
    else
        sbMostraMenuLaterale(pctOutLookBar->width() == 0);
}

bool frmMdiDravonWindows::fnModuliAttiviPresenti() {
    try {
        if (!m_Modules) return false;
        for (const auto& h : m_Modules->Elenco())
            if (h && h->icGest && h->icGest->IsActive()) return true;
    } catch (...) {
    }
    return false;
}

void frmMdiDravonWindows::RefreshToolbar(const std::shared_ptr<StdToolBar>& oToolBar) {
    if (!oToolBar) return;
    auto tb = m_ClToolbar ? m_ClToolbar : (m_ClMdi ? m_ClMdi->ClToolbar() : nullptr);
    if (!tb) return;
    // The bits are copied into a local set, so that disabling buttons here leaves the caller's
    // toolbar object as it was.
    StdToolBar set;
    set.Enable(oToolBar->Bits());
    // New, Save and Delete also need write access to the active section and an open declaration.
    bool scrittura = true;
    std::string sezione = fnLeggiImpostazione("General", "ActiveSection", "");
    // Without an active section, or without the access manager, the level is not asked and writing
    // stays allowed. A level of 1 takes away New, Save and Delete; 2 keeps them.
    if (!sezione.empty() && oGestAccessi)
        scrittura = oGestAccessi->LivelloAccesso("LF", fnCodiceProceduraPrivacy(), sezione) >= 2;
    if (Dichiarazione && Dichiarazione->DichiarazioneChiusa()) scrittura = false;
    if (!scrittura) set.Disable(StdToolBar::New | StdToolBar::Save | StdToolBar::Delete);
    tb->ApplicaBottoni(set);
}
