// The frame's layout pass, placement, close query and unload.
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMdiArea>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <charconv>

#include "assistente.h"
#include "avvio.h"
#include "base/errore.h"
#include "clmdi.h"
#include "frame.h"
#include "frame_aggancio.h"
#include "impostazioni.h"
#include "menu/menu.h"
#include "procedure.h"
#include "ret/dichiarazione.h"
#include "services/accessi.h"
#include "services/messaggi.h"
#include "settings/impostazioni.h"
#include "statusbar.h"
#include "ui/scelta.h"
#include "ui/selettore.h"
#include "azienda.h"
#include "estinto.h"

namespace {

// Val of a stored placement value: its leading whole number, 0 when none.
long ValoreTwips(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return 0;
    long v = 0;
    const char* i = s.data() + a;
    if (*i == '+') ++i;
    std::from_chars(i, s.data() + s.size(), v);
    return v;
}

template <typename F>
void Ignora(F&& f) {
    try {
        f();
    } catch (...) {
        // the layout steps are courtesies: one that fails leaves that part of the frame as it was
    }
}

}  // namespace

void frmMdiDravonWindows::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    MDIForm_Resize();
}

void frmMdiDravonWindows::MDIForm_Resize() {
    Ignora([&] {
        // The logo at the right end of the tool band: its band sits at the end of the tool row
        // and comes and goes with the buttons' band; the row lays both out.
        if (CoolBar1 && BandaLogo && BandaLogo->isHidden() != CoolBar1->isHidden())
            BandaLogo->setHidden(CoolBar1->isHidden());
        if (bMenuDesk) {
            if (m_frmDeskMenu && MdiClient1) {
                QWidget* area = MdiClient1->viewport();
                m_frmDeskMenu->setGeometry(0, 0, area->width(), area->height());
            }
            return;
        }
        if (pctOutLookBar && pctOutLookBar->isVisible() && OutLookBar) {
            QRect interno = pctOutLookBar->contentsRect();
            OutLookBar->setGeometry(interno);
        }
    });
}

void frmMdiDravonWindows::sbRipristinaPosizione() {
    // The toolbar refresh reads ActiveSection in the active application's section "General":
    // that is the value a previous session may have left, so it is cleared there, and under the
    // registry root's own "General" as well.
    Ignora([&] { sbSalvaImpostazione("General", "ActiveSection", ""); });
    Ignora([&] { suite::SalvaImpostazione(sRadiceRegistro.empty() ? suite::RadiceRegistro() : sRadiceRegistro,
                                          "General", "ActiveSection", ""); });
    Ignora([&] {
        // Before the first close nothing is stored: the frame takes a size that shows its whole
        // toolbar (the stored defaults of 10000 twips, 666 pixels, would fold it).
        const std::string larghezza = fnLeggiImpostazione("Settings", "MainWidth", "");
        const std::string altezza = fnLeggiImpostazione("Settings", "MainHeight", "");
        if (larghezza.empty() || altezza.empty()) {
            const QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
            setGeometry(PrimaGeometria(schermo ? schermo->availableGeometry() : QRect(0, 0, 1024, 768)));
            return;
        }
        long l = ValoreTwips(fnLeggiImpostazione("Settings", "MainLeft", "0"));
        long t = ValoreTwips(fnLeggiImpostazione("Settings", "MainTop", "0"));
        long w = ValoreTwips(larghezza);
        long h = ValoreTwips(altezza);
        // A size the window cannot take is skipped, as its assignment would be.
        if (w <= 0 || h <= 0) return;
        // The frame starts maximised: the placement becomes its normal geometry, which it takes
        // when the user restores it.
        setGeometry(static_cast<int>(l / TwipsPerPixel), static_cast<int>(t / TwipsPerPixel),
                    static_cast<int>(w / TwipsPerPixel), static_cast<int>(h / TwipsPerPixel));
    });
}

QRect frmMdiDravonWindows::PrimaGeometria(const QRect& libero) const {
    // The buttons' band shows every button when it gets its whole size hint; the logo's band and
    // the frame's border come beside it.
    int barra = 0;
    if (CoolBar1) barra += CoolBar1->sizeHint().width();
    if (BandaLogo) barra += BandaLogo->sizeHint().width();
    const int bordo = frameGeometry().width() - geometry().width();
    const QSize voluta(std::max(barra + bordo + 16, 1024), 768);
    QRect g(QPoint(0, 0), voluta.boundedTo(libero.size()));
    g.moveCenter(libero.center());
    return g;
}

void frmMdiDravonWindows::MdiClient1_QueryUnload(bool& Cancel) {
    if (m_frmDeskMenu && m_frmDeskMenu->ChiusuraBloccata) {
        Cancel = true;
        return;
    }
    if (bLancioQuadroInCorso) {
        Cancel = true;
        return;
    }
    Cancel = fnModuliInManutenzione(CollezioneModuliCreata());
}

bool frmMdiDravonWindows::fnModuliInManutenzione(CollezioneModuli& moduli) {
    try {
        for (const auto& h : moduli.Elenco()) {
            try {
                if (!h || !h->icGest || !h->icGest->IsActive()) continue;
                std::string titolo = h->TitoloModulo();
                if (!titolo.empty()) {
                    int r = suite::MostraMessaggio(
                        "Uscire prima dalla manutenzione \"" + titolo + "\"\r\n\r\n" +
                            "Si vuole forzare l'uscita?",
                        suite::Pulsanti::SiNo, suite::Icona::Esclamazione, "Attenzione!!", 1);
                    if (r == suite::vbNo) return true;
                } else if (fnModalitaInterna()) {
                    suite::MostraMessaggio("Classe attiva: " + h->classname + " (hwnd=" +
                                               std::to_string(h->HwndModulo()) + ")",
                                           suite::Pulsanti::OK, suite::Icona::Esclamazione,
                                           "Attenzione!!");
                }
            } catch (...) {
                // a module that cannot be asked is not holding the exit: the next one is asked
            }
        }
    } catch (...) {
        // a modules list that cannot be walked holds no exit back
    }
    return false;
}

void frmMdiDravonWindows::closeEvent(QCloseEvent* e) {
    if (scaricato_ || !caricato_) {
        e->accept();
        return;
    }
    bool cancel = false;
    try {
        MdiClient1_QueryUnload(cancel);
    } catch (...) {
        cancel = false;
    }
    if (cancel) {
        e->ignore();
        return;
    }
    MDIForm_Unload();
    e->accept();
}

void frmMdiDravonWindows::MDIForm_Unload() {
    if (scaricato_) return;
    scaricato_ = true;
    Ignora([&] {
        if (m_frmDeskMenu) m_frmDeskMenu->deleteLater();
        m_frmDeskMenu = nullptr;
        // The chooser's window stays until the frame goes; it no longer reaches the return
        // object (which goes with the container) nor the hosts.
        if (sq) {
            sq->ImpostaDichiarazione(nullptr);
            sq->ImpostaOspite(nullptr);
            sq->hide();
        }
        sq = nullptr;
    });
    Ignora([&] {
        if (!fnDebugAttivo() && Hook) Hook->Stacca();
        Hook.reset();
    });
    // 3. The open declarant is closed unconditionally.
    Ignora([&] {
        if (Dichiarazione && Dichiarazione->Dichiarante().CodiceAzienda() != 0) {
            Variante nessuno = Variante::Mancante();
            RunModule(fnNomeProcedura(m_ClMdi ? m_ClMdi->Procedura : 4),
                      "ChiudiDichiaranteIncondizionato", 0, nessuno);
        }
    });
    Ignora([&] {
        if (m_ClMdi) {
            m_ClMdi->GestAccessi(nullptr);
            m_ClMdi->ClStatusBar(nullptr);
            m_ClMdi->ClToolbar(nullptr);
        }
    });
    for (auto& m : aMenuProcedura) {
        Ignora([&] {
            if (!m) return;
            m->Quit();
            m->MdiParent = nullptr;
            m.reset();
        });
    }
    Ignora([&] {
        if (!m_oMenuBar) return;
        // Quits the engine, drops its links and stores the find dialog's placement.
        MenuDelFrame(*this).Scarica();
        m_oMenuBar.reset();
    });
    // 7-8. The toolbars and the status bar go.
    Ignora([&] {
        m_ClToolbar.reset();
        m_ClStatusBar.reset();
        m_oStdToolBar.reset();
    });
    // 9. The shell's semaphore hold on the declarant.
    Ignora([&] { fnApriLock("", false); });
    Ignora([&] { sbChiudiAssistente(*this); });
    // 12. The placement, unless minimised.
    Ignora([&] {
        if (isMinimized()) return;
        QRect g = geometry();
        sbSalvaImpostazione("Settings", "MainLeft", std::to_string(g.x() * TwipsPerPixel));
        sbSalvaImpostazione("Settings", "MainTop", std::to_string(g.y() * TwipsPerPixel));
        sbSalvaImpostazione("Settings", "MainWidth", std::to_string(g.width() * TwipsPerPixel));
        sbSalvaImpostazione("Settings", "MainHeight", std::to_string(g.height() * TwipsPerPixel));
    });
    Ignora([&] {
        std::string suffisso = m_ClMdi && m_ClMdi->Procedura == 8 ? "_rid" : "";
        sbCancellaImpostazione("General", "hwnd", suffisso);
        sbCancellaImpostazione("General", "MenuName", suffisso);
    });
    ScollegaDichiarazione();
    Dichiarazione = nullptr;
    // 15. The modules still active are told to exit.
    Ignora([&] { fnClassKiller(true); });
    Ignora([&] {
        if (tmClassKiller) tmClassKiller->stop();
        if (TimerRun) TimerRun->stop();
    });
    // 16-17. The container and the collection of modules go.
    Ignora([&] { m_ClMdi.reset(); });
    Ignora([&] { m_Modules.reset(); });
    Ignora([&] {
        if (oGestAccessi) oGestAccessi->FineSessione();
        oGestAccessi.reset();
    });
    // 19. The declarant dialog (its record lock with it), the selector, the subject dialog; the
    // chooser's hosts go with the chooser.
    Ignora([&] { m_frmAzienda.reset(); });
    Ignora([&] { m_oSelettore.reset(); });
    Ignora([&] { m_frmEstinto.reset(); });
}
