// The frame's answers to the return object's events, the quadro chooser's set-up at load, and the
// chooser's actions on the open declarant: the F24 link of the status panel, the delegation
// module and the web wizard.
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "clmdi.h"
#include "com/registro.h"
#include "frame.h"
#include "impostazioni.h"
#include "lanciatore.h"
#include "procedure.h"
#include "status_f24.h"
#include "base/errore.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/formmotore.h"
#include "ui/frontiera.h"
#include "ui/host_ospite.h"
#include "ui/popup.h"
#include "ui/scelta.h"

namespace {

// Keeps the chooser's MDI window in step with the chooser: its Mostra and Nascondi show and hide
// the chooser itself, and the window around it follows.
class FinestraScelta : public QObject {
public:
    FinestraScelta(suite::ui::SceltaQuadri* scelta, QMdiSubWindow* finestra)
        : QObject(scelta), scelta_(scelta), finestra_(finestra) {
        scelta->installEventFilter(this);
        finestra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The window may be going (its events then come from a plain widget): it is reached only
        // through a checked cast.
        auto* finestra = qobject_cast<QMdiSubWindow*>(finestra_.data());
        if (!finestra) return QObject::eventFilter(o, e);
        if (o == finestra) {
            // The window hides for a moment when it is maximised or restored and comes back at
            // once; it stays hidden when the user closed it. Only then does the chooser count as
            // hidden, so that its next Mostra shows the window again. The other way round, the
            // window never stays shown around a hidden chooser (an empty frame).
            if (e->type() == QEvent::Hide || e->type() == QEvent::Show) {
                QPointer<QObject> s = scelta_;
                QPointer<QWidget> w = finestra_;
                QTimer::singleShot(0, this, [s, w] {
                    auto* scelta = qobject_cast<suite::ui::SceltaQuadri*>(s.data());
                    auto* fin = qobject_cast<QMdiSubWindow*>(w.data());
                    if (!scelta || !fin) return;
                    if (fin->isHidden() && !scelta->isHidden()) scelta->hide();
                    else if (!fin->isHidden() && scelta->isHidden()) fin->hide();
                });
            }
            return QObject::eventFilter(o, e);
        }
        if (e->type() == QEvent::ShowToParent) {
            if (auto* area = finestra->mdiArea()) {
                // The first showing takes the whole area; later ones keep what the user made of it.
                if (!mostrata_) finestra->setGeometry(area->viewport()->rect());
                mostrata_ = true;
                finestra->show();
                area->setActiveSubWindow(finestra);
            }
            finestra->raise();
        } else if (e->type() == QEvent::HideToParent) {
            finestra->hide();
        }
        return QObject::eventFilter(o, e);
    }

private:
    QPointer<QObject> scelta_;
    QPointer<QWidget> finestra_;
    bool mostrata_ = false;
};

}  // namespace

// ---- the return object's events -----------------------------------------------------------------

namespace {
void AggiornaScelta(frmMdiDravonWindows& f) {
    if (!f.sq) return;
    f.sbAggiornaBarraFunzioni(*f.sq);
    f.sq->Refresh();
}
}  // namespace

// The opening of a declarant skips the refresh its own event would bring (the flags are read
// again meanwhile): once the chooser has the new declarant, the bar and the states follow it.
void frmMdiDravonWindows::sbRicaricaScelta() {
    if (!sq) return;
    sq->RicaricaDichiarante();
    AggiornaScelta(*this);
}

void frmMdiDravonWindows::Dichiarazione_AggiornamentoDichiarante() { AggiornaScelta(*this); }
void frmMdiDravonWindows::Dichiarazione_AggiornamentoStatoQuadri() { AggiornaScelta(*this); }
void frmMdiDravonWindows::Dichiarazione_CambioDichiarante() { AggiornaScelta(*this); }

void frmMdiDravonWindows::Dichiarazione_AggiornamentoFlagDichiarazione() {
    // The one raised while the frame opens a return is skipped.
    if (!bSaltaAggiornamentoFlag) AggiornaScelta(*this);
    bSaltaAggiornamentoFlag = false;
}

void frmMdiDravonWindows::Dichiarazione_AggiornamentoFlagQuadroManuale(std::string& quadro, int& CodiceDiRitorno) {
    if (quadro != "740_CR") return;
    sbAggiornaFlagManualeCR(quadro);
    CodiceDiRitorno = 1;
}

void frmMdiDravonWindows::CollegaDichiarazione() {
    ScollegaDichiarazione();
    if (!Dichiarazione) return;
    ::Dichiarazione& d = *Dichiarazione;
    gestoriDichiarazione_ = {
        d.AggiornamentoDichiarante.Collega([this] { Dichiarazione_AggiornamentoDichiarante(); }),
        d.AggiornamentoFlagDichiarazione.Collega([this] { Dichiarazione_AggiornamentoFlagDichiarazione(); }),
        d.AggiornamentoFlagQuadroManuale.Collega(
            [this](std::string& q, int& c) { Dichiarazione_AggiornamentoFlagQuadroManuale(q, c); }),
        d.AggiornamentoStatoQuadri.Collega([this] { Dichiarazione_AggiornamentoStatoQuadri(); }),
        d.CambioDichiarante.Collega([this] { Dichiarazione_CambioDichiarante(); }),
    };
    dichiarazioneCollegata_ = Dichiarazione;
}

void frmMdiDravonWindows::ScollegaDichiarazione() {
    if (dichiarazioneCollegata_ && gestoriDichiarazione_.size() == 5) {
        ::Dichiarazione& d = *dichiarazioneCollegata_;
        d.AggiornamentoDichiarante.Scollega(gestoriDichiarazione_[0]);
        d.AggiornamentoFlagDichiarazione.Scollega(gestoriDichiarazione_[1]);
        d.AggiornamentoFlagQuadroManuale.Scollega(gestoriDichiarazione_[2]);
        d.AggiornamentoStatoQuadri.Scollega(gestoriDichiarazione_[3]);
        d.CambioDichiarante.Scollega(gestoriDichiarazione_[4]);
    }
    gestoriDichiarazione_.clear();
    dichiarazioneCollegata_ = nullptr;
}

// ---- the chooser's set-up -----------------------------------------------------------------------

void frmMdiDravonWindows::sbInizializzaSceltaQuadri() {
    auto passo = [](auto&& f) {
        try {
            f();
        } catch (...) {
            // an error of a set-up step is ignored: the chooser runs without what it set
        }
    };
    // 1. The chooser in a window of the MDI area, with its hosts: hook-driven quadri open in the
    // form engine's window, the others in the panels' host.
    passo([&] {
        auto* scelta = new suite::ui::SceltaQuadri;
        scelta->setObjectName("SceltaQuadri");
        scelta->ImpostaDichiarazione(Dichiarazione);
        QMdiSubWindow* finestra = MdiClient1->addSubWindow(scelta);
        finestra->setObjectName("FinestraSceltaQuadri");
        finestra->setWindowTitle(QStringLiteral("Scelta Quadri"));
        // Closing the chooser's window hides it; it lives until the frame goes.
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
        finestra->hide();
        scelta->hide();
        new FinestraScelta(scelta, finestra);
        sq = scelta;
        m_OspitePannelli = std::make_unique<suite::ui::OspiteQuadriMdi>(MdiClient1, Dichiarazione, scelta, m_ClMdi);
        m_OspiteForm = std::make_unique<suite::ui::OspiteFormMotore>(scelta, MdiClient1, m_OspitePannelli.get());
        scelta->ImpostaOspite(m_OspiteForm.get());
        scelta->BeforeQuadroLanciato.Collega([this](const std::string& c, std::int16_t m, Variante& p,
                                                    const std::string& id, bool& cancel) {
            SQ_BeforeQuadroLanciato(c, m, p, id, cancel);
        });
        scelta->AfterQuadroLanciato.Collega([this](const std::string& c, std::int16_t m, Variante& p,
                                                   const std::string& id, bool partito) {
            SQ_AfterQuadroLanciato(c, m, p, id, partito);
        });
        scelta->OnQuadroLoading.Collega([this](std::int32_t h, const std::string& c) { SQ_OnQuadroLoading(h, c); });
        scelta->OnQuadroUnLoading.Collega([this](std::int32_t h) { SQ_OnQuadroUnLoading(h); });
        scelta->InfoLinkClick.Collega([this](const std::string& k) { sq_InfoLinkClick(k); });
        scelta->AzioniSimulazione.Collega(
            [this](int tipo, int livello, bool& cancel) { sq_AzioniSimulazione(tipo, livello, cancel); });
        scelta->BTNClick.Collega([this](int i, const std::string& flag, bool& cancel) { sq_BTNClick(i, flag, cancel); });
        scelta->RapidLinkClick.Collega([this](const std::string& k) { sq_RapidLinkClick(k); });
        scelta->SelezioneProcedura.Collega([this](const std::string& k) { sq_SelezioneProcedura(k); });
        // The toolbar's navigation buttons follow the window in front (once the window that
        // came forward has sent its own buttons).
        connect(MdiClient1, &QMdiArea::subWindowActivated, this, [this] {
            QTimer::singleShot(0, this, [this] { sbAggiornaPulsantiNavigazione(); });
        });
        m_MenuSQ = std::make_unique<suite::ui::PopUpMenu>();
        m_MenuSQ->PopUpClick.Collega(
            [this](int i, const std::string& c, const std::string& t) { m_MenuSQ_PopUpClick(i, c, t); });
    });
    if (!sq) return;
    passo([&] { sbConfiguraBarraFunzioni(*sq); });
    passo([&] {
        CollezioneModuliCreata();
        sq->Init(this, m_ClMdi, m_Modules, fnNomeProcedura(m_ClMdi->Procedura));
    });
    // 4. The year: the two characters before the last "\" of the first procedure's path, + 2000.
    passo([&] {
        const std::string percorso = Dichiarazione && Dichiarazione->Procedure(1)
                                         ? Dichiarazione->Procedure(1)->Percorso()
                                         : std::string();
        if (percorso.empty()) return;
        const auto ultima = percorso.rfind('\\');
        if (ultima == std::string::npos || ultima < 2) return;
        sq->Anno(static_cast<int>(ValoreIniziale(percorso.substr(ultima - 2, 2))) + 2000);
    });
    passo([&] { sq->ImpostaPulsante(0, true, true, "Dichiarazione Chiusa", "Chiudi Dichiarazione"); });
    passo([&] {
        sq->FiltroQuadri("ALL");
        if (m_ClMdi->Procedura == 9) sq->FiltroQuadriSecondo("ALL");
    });
    passo([&] { sq->Pronto(true); });
}

// ---- the chooser's actions on the open declarant -------------------------------------------------

void frmMdiDravonWindows::sq_InfoLinkClick(const std::string& Key) {
    const std::string modello = fnCodiceModello();
    std::string cfConiuge;
    if (modello == "730") {
        if (Key != "U_DELEGA_DA_ELAB_C" && Key != "U_DELEGA_DA_ELAB") return;
        if (auto* con = Dichiarazione ? Dichiarazione->Procedure("730_CON") : nullptr)
            if (auto r = con->RecordProcedura()) cfConiuge = r->Field("C3COFI").RawValue();
    } else if (modello == "USP" || modello == "QOV" || modello == "USC" || modello == "ENC") {
        if (Key != "U_DELEGA_DA_ELAB") return;
    } else {
        return;
    }
    // 5. The dialog of the F24 periods to re-import; the call is also recorded with what the
    // dialog receives.
    const std::string cf = Dichiarazione ? Dichiarazione->Dichiarante().CodiceFiscale() : std::string();
    const int anno = fnAnnoStudio(Dichiarazione) + 1;
    RegistroChiamate.push_back("frmStatusDisattivazioneF24 " + cf + "|" + cfConiuge + "|" + std::to_string(anno) +
                               "|" + modello);
    {
        frmStatusDisattivazioneF24 dialogo(this);
        dialogo.pbCodicefiscale = cf;
        dialogo.pbCodicefiscaleCon = cfConiuge;
        dialogo.nAnnoContabile = static_cast<std::int16_t>(anno);
        dialogo.pbProcedura = modello;
        dialogo.m_oContenitore = m_ClMdi.get();
        suite::ui::Frontiera(suite::ui::Avviso{sTitoloApplicazione, suite::Icona::Esclamazione,
                                               suite::ui::Cattura::Eccezioni, suite::ui::TestoErroreSenzaNumero},
                             [&] { dialogo.Mostra(); });
    }
    if (Dichiarazione) Dichiarazione->RileggiStati();
}

void frmMdiDravonWindows::sbApriDelegaIva() {
    long anno = 0;
    if (auto r = Dichiarazione ? Dichiarazione->RecordStudio(4) : nullptr)
        anno = static_cast<long>(r->Field("DELSTUANNO").Intero());
    if (anno == 0) {
        suite::MostraMessaggio("Personalizzazione procedura Delega non compilato.", suite::Pulsanti::OK,
                               suite::Icona::Esclamazione, "Attenzione!!");
        return;
    }
    // 3. A creation error reaches the chooser.
    auto modulo = suite::CreaOggettoCome<IMainGest>("KelDelMul02Lib.cDelIva01");
    if (!modulo) return;
    modulo->Flags(59);
    modulo->Contenitore(m_ClMdi);
    if (sq) sq->Nascondi();
    std::int16_t modo = 1;
    const ::Dichiarante& d = Dichiarazione->Dichiarante();
    Variante param = Variante::Array({Variante("IVA"), Variante(anno), Variante(d.CodiceFiscale()),
                                      Variante(static_cast<long>(d.CodiceAzienda()))});
    modulo->Show(modo, param);
    if (sq) sq->Mostra();
    modulo.reset();
    Dichiarazione->RileggiStati();
}

void frmMdiDravonWindows::sbAvviaWizardWeb() {
    auto wizard = suite::CreaOggetto("KelRd3WebLib.cWizard");
    Oggetto::Argomenti a{m_ClMdi ? Variante(m_ClMdi->RifDichiarazione()) : Variante::Niente(),
                         Variante(std::static_pointer_cast<IAppContainer>(m_ClMdi))};
    CallByName(wizard, "StartWizard", Oggetto::TipoChiamata::Metodo, a);
}
