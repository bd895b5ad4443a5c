// The program's frame as the menus see it: the frame's menu members over the menu engine, the
// toolbar definition and the desk menu, and the adapter through which they reach the frame.
#include <QMdiArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "clmdi.h"
#include "com/registro.h"
#include "frame.h"
#include "generiche.h"
#include "impostazioni.h"
#include "lanciatore.h"
#include "menu/clmenu.h"
#include "menu/cltoolbar.h"
#include "menu/frmdeskmenu.h"
#include "menu/menu_frame.h"
#include "procedure.h"
#include "ret/dichiarazione.h"
#include "services/accessi.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "statusbar.h"
#include "ui/outlbar.h"
#include "ui/pannello.h"

#include <unistd.h>

namespace {

// Reads the frame's members at the moment of each call and keeps no copy of them, so parts that
// the frame creates or drops later are seen at the next call. It holds the frame by reference
// only, so the frame has to outlive the adapter.
class FrameQov : public IFrameMenu {
public:
    explicit FrameQov(frmMdiDravonWindows& f) : f_(f) {}

    long hWnd() override { return f_.hWnd(); }
    QWidget* Finestra() override { return &f_; }
    bool RunModule(const std::string& p, const std::string& c, std::int16_t m, Variante& par,
                   const Variante& id) override {
        return f_.RunModule(p, c, m, par, id);
    }
    void AsyncRunModule(const std::string& c, std::int16_t m, Variante& par, const Variante& id) override {
        f_.AsyncRunModule(c, m, par, id);
    }
    void sbEseguiComando(const std::string& k) override { f_.sbEseguiComando(k); }
    bool fnRichiediDichiarante(bool b) override { return f_.fnRichiediDichiarante(b); }

    // The leading "::" selects the free function. Without it the name would resolve to this
    // member, which would then call itself without end. The same holds for the other overrides
    // below that share their name with a free function.
    bool fnVerificaQuadroAttivabile(const Variante& Param) override { return ::fnVerificaQuadroAttivabile(Param); }
    bool fnControllaAltroQuadroAttivo(const std::string& classe) override { return f_.fnControllaAltroQuadroAttivo(classe); }
    std::string fnNomeProcedura(int p) override { return ::fnNomeProcedura(p); }
    std::string fnFileMenu(int p) override { return ::fnFileMenu(p); }
    void MDIForm_Resize() override { f_.MDIForm_Resize(); }
    // The frame closes through its own close query and unload, once the command that asked for
    // it has returned (as a key sent to the frame would).
    void sbInviaAltF4() override {
        // The queued call runs later from the event loop. If the frame is destroyed before that,
        // the QPointer reads null and nothing is closed.
        QPointer<frmMdiDravonWindows> f(&f_);
        QMetaObject::invokeMethod(
            &f_, [f] { if (f) f->close(); }, Qt::QueuedConnection);
    }
    void sbAbilitaVociMenu(ClMenu& menu) override { ::sbAbilitaVociMenu(menu); }

    bool bSiCopia() override { return f_.bSiCopia; }
    bool bSimulazioneDisponibile() override { return f_.bSimulazioneDisponibile; }
    // A reference, so the menu code can change the frame's own flag. MenuBar() and DeskMenu()
    // below work the same way and let the caller put in or replace the object that the frame
    // holds.
    bool& bMenuDesk() override { return f_.bMenuDesk; }
    int Procedura() override { return f_.m_ClMdi ? f_.m_ClMdi->Procedura : 4; }
    int ProceduraAttiva() override { return f_.m_ClMdi ? f_.m_ClMdi->ProceduraAttiva : 4; }
    std::string CodiceFiscaleDichiarante() override {
        try {
            return f_.m_ClMdi ? f_.m_ClMdi->DichiaranteCorrente().CodiceFiscale() : std::string();
        } catch (...) {
            // no declarant open: no tax code
            return {};
        }
    }
    long CodiceAzienda() override {
        try {
            return f_.m_ClMdi ? f_.m_ClMdi->DichiaranteCorrente().CodiceAzienda() : 0;
        } catch (...) {
            // no declarant open: no firm code
            return 0;
        }
    }
    // With no declaration the active quadro is the empty text, and DichiarazioneChiusa() below
    // answers false, so a missing declaration is not reported as a closed one.
    std::string QuadroAttivo() override { return f_.Dichiarazione ? f_.Dichiarazione->QuadroAttivo() : ""; }
    bool DichiarazioneChiusa() override { return f_.Dichiarazione && f_.Dichiarazione->DichiarazioneChiusa(); }
    // For an unknown key, or with no declaration, the caller gets a default record. Only a found
    // quadro sets esiste, so test that before using the other fields.
    Quadro DescrittoreQuadro(const std::string& chiave) override {
        Quadro q;
        if (!f_.Dichiarazione) return q;
        if (auto* d = f_.Dichiarazione->Quadro(chiave)) {
            q.esiste = true;
            q.attributi = d->Attributi();
            q.figlio = d->CancellaTutto();
            q.chiavePadre = d->Keypadre();
            q.salvaEPdf = d->SalvaEPdf();
        }
        return q;
    }
    bool SimulazioneAttiva() override { return WfnIsSimulazione() != 0; }
    bool SceltaQuadriPresente() override { return !f_.sq.isNull(); }
    // Builds a fresh list on each call, so it shows the modules as they were at that moment and
    // has to be asked again after one opens or closes.
    std::vector<Modulo> Moduli() override {
        std::vector<Modulo> v;
        if (!f_.m_Modules) return v;
        for (const auto& h : f_.m_Modules->Elenco()) {
            if (!h) continue;
            Modulo m;
            m.classe = h->classname;
            m.identificativo = h->IdentificativoModulo;
            try {
                m.attivo = h->icGest && h->icGest->IsActive();
            } catch (...) {
                // a module that cannot be asked counts as not active
            }
            m.finestra = h->HwndModulo();
            v.push_back(m);
        }
        return v;
    }
    int LivelloAccesso(const std::string& c, const std::string& p, const std::string& i) override {
        // Without an access manager no level can be looked up, and -1 tells the caller so.
        if (!f_.oGestAccessi) return -1;
        return f_.oGestAccessi->LivelloAccesso(c, p, i);
    }
    std::string fnCodiceProceduraPrivacy() override { return ::fnCodiceProceduraPrivacy(); }
    std::string fnLeggiImpostazione(const std::string& s, const std::string& k, const std::string& d) override {
        return ::fnLeggiImpostazione(s, k, d);
    }
    void sbSalvaImpostazione(const std::string& s, const std::string& k, const std::string& v) override {
        ::sbSalvaImpostazione(s, k, v);
    }
    void StatusPanel(int n, const std::string& t) override {
        // The status bar held by the frame itself comes first, then the one of m_ClMdi. While
        // neither exists the text is dropped silently. InvertiBarraStato() uses the same order, so
        // both act on the same bar.
        auto s = f_.m_ClStatusBar ? f_.m_ClStatusBar : (f_.m_ClMdi ? f_.m_ClMdi->ClStatusBar() : nullptr);
        if (s) s->StatusPanel(t, static_cast<std::int16_t>(n));
    }
    void InvertiBarraStato() override {
        auto s = f_.m_ClStatusBar ? f_.m_ClStatusBar : (f_.m_ClMdi ? f_.m_ClMdi->ClStatusBar() : nullptr);
        if (s) s->Visibile(!s->b_isVisible());
    }
    long UserID() override { return static_cast<long>(::getuid()); }
    std::shared_ptr<ClMenu>& MenuBar() override { return f_.m_oMenuBar; }
    QPointer<frmDeskMenu>& DeskMenu() override { return f_.m_frmDeskMenu; }
    // Gives a plain pointer without ownership. It stays valid only while the frame or m_ClMdi
    // keeps the toolbar, so callers should ask again rather than store it.
    ClToolbar* Toolbar() override {
        if (f_.m_ClToolbar) return f_.m_ClToolbar.get();
        return f_.m_ClMdi ? f_.m_ClMdi->ClToolbar().get() : nullptr;
    }
    std::shared_ptr<StdToolBar> StdToolBarFrame() override { return f_.m_oStdToolBar; }
    QWidget* pctOutLookBar() override { return f_.pctOutLookBar; }
    suite::ui::KelOutLBar* OutLookBar() override {
        // The side bar lives inside the frame's side-bar control, filling it.
        if (!f_.OutLookBar) return nullptr;
        // The frame's control may itself be the side bar. If not, a bar among its direct children
        // is used, and only when there is none is one built. The next call finds that child, so
        // repeated calls give the same bar.
        if (auto* b = qobject_cast<suite::ui::KelOutLBar*>(f_.OutLookBar)) return b;
        auto* b = f_.OutLookBar->findChild<suite::ui::KelOutLBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (!b) {
            b = new suite::ui::KelOutLBar(f_.OutLookBar);
            // A widget can have only one layout, so an existing one is reused. A QVBoxLayout built
            // on the control installs itself there.
            auto* l = f_.OutLookBar->layout() ? f_.OutLookBar->layout() : new QVBoxLayout(f_.OutLookBar);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(b);
        }
        return b;
    }
    QMdiArea* MdiClient() override { return f_.MdiClient1; }
    // Each call builds another desk menu. With an MDI client its viewport becomes the Qt parent
    // and deletes it; without one there is no parent, and the caller has to delete it.
    frmDeskMenu* NuovoDeskMenu() override { return new frmDeskMenu(f_); }

private:
    frmMdiDravonWindows& f_;
};

}  // namespace

// The frame's menu members: one MenuFrame per frame, a child of the frame.
MenuFrame& MenuDelFrame(frmMdiDravonWindows& frame) {
    // The first call creates the object and later calls find it here. Proprio is found as well,
    // because the search matches classes derived from MenuFrame.
    if (auto* m = frame.findChild<MenuFrame*>(QString(), Qt::FindDirectChildrenOnly)) return *m;
    struct Proprio : MenuFrame {
        // The base is built before adattatore, so MenuFrame receives the adapter while f still
        // owns it. The move afterwards hands over ownership without moving the adapter itself, and
        // the reference in the base stays valid.
        Proprio(std::unique_ptr<IFrameMenu> f, QObject* parent) : MenuFrame(*f, parent), adattatore(std::move(f)) {}
        std::unique_ptr<IFrameMenu> adattatore;
    };
    auto f = std::make_unique<FrameQov>(frame);
    // The frame is the Qt parent and deletes this object, and the adapter with it.
    return *new Proprio(std::move(f), &frame);
}

// ---- the frame's members -------------------------------------------------------------------------

void frmMdiDravonWindows::sbInizializzaMenu() { MenuDelFrame(*this).sbInizializzaMenu(); }

// These forwards go through MenuDelFrame(), so whichever member runs first creates the MenuFrame
// and no separate set-up call is needed.
void frmMdiDravonWindows::sbMostraMenuLaterale(bool bMostra) { MenuDelFrame(*this).sbMostraMenuLaterale(bMostra); }

void frmMdiDravonWindows::sbEsci() { MenuDelFrame(*this).sbEsci(); }

void frmMdiDravonWindows::sbVisualizzaBarraStato() { MenuDelFrame(*this).sbVisualizzaBarraStato(); }

void frmMdiDravonWindows::sbVisualizzaMenu() { MenuDelFrame(*this).sbVisualizzaMenu(); }

bool frmMdiDravonWindows::fnModuliAttiviPresenti() { return MenuDelFrame(*this).fnModuliAttiviPresenti(); }

void frmMdiDravonWindows::RefreshToolbar(const std::shared_ptr<StdToolBar>& oToolBar) {
    // Runs before the navigation update, so that the button states set by the latter are the ones
    // that remain.
    MenuDelFrame(*this).RefreshToolbar(oToolBar);
    // With the chooser in front the navigation buttons are the declarants'.
    sbAggiornaPulsantiNavigazione();
}

// ---- the toolbar and the desk menu on the program's frame ------------------------------------------

ClToolbar::ClToolbar(frmMdiDravonWindows& frame) : ClToolbar(frame.CoolBar1) {
    // A QPointer rather than a reference: a click that arrives after the frame is gone finds null
    // and does nothing.
    QPointer<frmMdiDravonWindows> f(&frame);
    ButtonClick.Collega([f](const std::string& chiave) {
        if (f) f->Toolbar1_ButtonClick(chiave);
    });
}

frmDeskMenu::frmDeskMenu(frmMdiDravonWindows& frame)
    : frmDeskMenu(*new FrameQov(frame), frame.MdiClient1 ? frame.MdiClient1->viewport() : nullptr) {
    // The constructor called above only stored the adapter's address in frame_. Ownership passes
    // to proprio_ here, so the adapter is freed with the desk menu. A desk menu built directly on
    // an IFrameMenu leaves proprio_ unset, and that frame object stays the caller's.
    proprio_.reset(frame_);
}
