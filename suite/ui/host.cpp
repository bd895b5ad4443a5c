#include "host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <functional>

#include "base/errore.h"
#include "base/testo.h"
#include "com/errori_com.h"
#include "com/stdtoolbar.h"
#include "com/registro.h"
#include "kelinput.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "scroller.h"
#include "services/messaggi.h"
#include "frontiera.h"
#include "ucredquadrimul.h"

namespace suite::ui {

namespace {

constexpr const char* kDomandaSalvataggio =
    "I dati risultano essere variati. Si desidera effettuare il salvataggio?";

using testo::Maiuscolo;

bool EGuardato(const std::string& v) { return v == "SAVE" || v == "SAVECONTINUE"; }

// The caption of a frame's tab: the first part of its Tag, where the "@" of a section title
// ("Sezione II@(RU21 - RU28)") breaks the line and is never shown; a frame whose Tag names no
// section shows its own caption (its window title) instead of an empty tab.
QString TestoScheda(const QString& sezione, const QWidget* frame) {
    QString t = sezione.trimmed();
    if (t.isEmpty() && frame) t = frame->windowTitle();
    t.replace(QLatin1Char('@'), QLatin1Char('\n'));
    return t;
}

constexpr std::int16_t vbKeyF10 = 121;

// The input control that holds `w` (the control itself or its editor); nullptr when none.
KelControlloBase* ControlloDi(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* c = dynamic_cast<KelControlloBase*>(w)) return c;
    return nullptr;
}

}  // namespace

HostQuadro::HostQuadro(QMdiArea* area, ::Dichiarazione* d, std::string chiave, const OpzioniHost& o)
    : QMdiSubWindow(nullptr),
      dichiarazione_(d),
      chiave_(std::move(chiave)),
      opzioni_(o),
      corpo_(new QWidget),
      fisso_(new QWidget(corpo_)),
      schede_(new QTabBar(corpo_)),
      scroller_(new ::suite::ui::ucScroller(corpo_)),
      supporto_(new QWidget) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(corpo_);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    auto* fl = new QVBoxLayout(fisso_);
    fl->setContentsMargins(0, 0, 0, 0);
    fisso_->hide();
    schede_->setExpanding(false);
    schede_->setDrawBase(true);
    schede_->setFocusPolicy(Qt::NoFocus);
    lay->addWidget(fisso_);
    lay->addWidget(schede_);
    lay->addWidget(scroller_, 1);
    auto* sl = new QVBoxLayout(supporto_);
    sl->setContentsMargins(0, 0, 0, 0);
    scroller_->setCorpo(supporto_);
    setWidget(corpo_);
    area->addSubWindow(this);

    connect(schede_, &QTabBar::currentChanged, this, [this](int i) {
        Frontiera(Titolo(), [&] {
            MostraScheda(i);
            return true;
        });
    });
    connect(scroller_, &ucScroller::VisibilitaScheda, this, [this](QWidget* frame, bool visibile) {
        VisibilitaFrame(frame, visibile);
    });
    connect(scroller_, &ucScroller::StatoMulCambiato, this, [this](const QString& tag, int elementi, bool visibile) {
        StatoSezione(tag, elementi, visibile);
    });
    connect(scroller_, &ucScroller::MessaggioScelto, this, [this](const QString& macro) {
        Frontiera(Titolo(), [&] {
            AndaAlCampo(macro);
            return true;
        });
    });
    // Brought forward, the quadro shows its own "Salva" state on the shell's toolbar.
    connect(this, &QMdiSubWindow::aboutToActivate, this, [this] {
        QPointer<HostQuadro> io = this;
        QTimer::singleShot(0, this, [io] {
            if (io && !io->chiuso_) io->AggiornaBarra(true);
        });
    });
    if ((divisore_ = scroller_->findChild<QSplitter*>()))
        connect(divisore_, &QSplitter::splitterMoved, this, [this] { divisoreMosso_ = true; });
    qApp->installEventFilter(this);
}

HostQuadro::~HostQuadro() {
    qApp->removeEventFilter(this);
    Termina();
    Rilascia();
}

std::string HostQuadro::Titolo() const {
    if (!dichiarazione_) return "Attenzione!";
    DescrittoreQuadro* q = dichiarazione_->TrovaQuadro(chiave_);
    if (!q) return "Attenzione!";
    std::string breve = q->DescrizioneBreve();
    if (!q->Keypadre().empty())
        if (DescrittoreQuadro* p = dichiarazione_->TrovaQuadro(q->Keypadre())) breve = p->DescrizioneBreve();
    // A short description that already reads "Quadro ..." does not get the word twice.
    if (breve.rfind("Quadro ", 0) == 0 || breve.rfind("QUADRO ", 0) == 0) return breve + " - " + q->Descrizione();
    return "Quadro " + breve + " - " + q->Descrizione();
}

HostQuadro* HostQuadro::Apri(QMdiArea* area, ::Dichiarazione* dichiarazione, const std::string& chiave,
                             const OpzioniHost& opzioni) {
    if (!area) return nullptr;
    auto* h = new HostQuadro(area, dichiarazione, chiave, opzioni);
    if (!h->Avvia()) {
        h->Termina();
        h->Rilascia();
        area->removeSubWindow(h);
        delete h;
        return nullptr;
    }
    // A panel is laid out for the whole area: the quadro's window opens over it, as large as the
    // area, before its first field takes the focus, so that the view scrolls to that field (if
    // at all) at the size it is shown with, not at a subwindow's default size.
    if (area->viewport()) h->setGeometry(area->viewport()->rect());
    h->show();
    area->setActiveSubWindow(h);
    // The focus goes to the first input control of the panel that takes it.
    for (KelControlloBase* c : h->pannello_->findChildren<KelControlloBase*>()) {
        if (!c->CanGetFocus() || !c->isVisibleTo(h->pannello_.get())) continue;
        if (auto* in = dynamic_cast<KelInput*>(c)) in->Editor()->setFocus(Qt::TabFocusReason);
        else c->setFocus(Qt::TabFocusReason);
        break;
    }
    return h;
}

bool HostQuadro::Avvia() {
    const std::string titolo = Titolo();
    setWindowTitle(QString::fromStdString(titolo));
    bool avviato = Frontiera(titolo, [&] {
        if (!dichiarazione_)
            com_errori::Solleva(com_errori::OggettoNonImpostato, com_errori::TestoOggettoNonImpostato);
        dichiarazione_->Quadro(chiave_);  // Errore 9 for a key the return does not have
        std::string progid = opzioni_.progid.empty() ? PannelloDelQuadro(chiave_) : opzioni_.progid;
        auto p = CreaOggettoCome<PannelloPrincipale>(progid);
        dichiarazione_->QuadroAttivo(chiave_);
        childApp_ = std::make_shared<::ChildApp>();
        auto punto = progid.find('.');
        childApp_->Nome(punto == std::string::npos ? progid : progid.substr(punto + 1));
        p->Contenitore(opzioni_.contenitore);
        p->Dichiarazione(dichiarazione_);
        p->ChildApp(childApp_);
        p->ucScroller(scroller_);
        p->NumSezione(opzioni_.numSezione);
        p->NoModifica(opzioni_.noModifica);
        p->ImpostaPadre(this);
        pannello_ = p;
        supporto_->layout()->addWidget(p.get());
        p->InitUSC();
        return true;
    });
    if (!avviato) return false;
    // Entry checks: the panel warns by itself and answers False when the quadro cannot be used.
    for (const char* controllo : {"ControlliAggiuntivi", "FunzioniIngresso", "EnterUSC"}) {
        if (!pannello_->HaMembro(controllo, Oggetto::TipoChiamata::Metodo)) continue;
        bool ok = Frontiera(titolo, [&] {
            Oggetto::Argomenti a;
            return pannello_->Chiama(controllo, Oggetto::TipoChiamata::Metodo, a).Booleano();
        });
        if (!ok) return false;
    }
    CostruisciSchede();
    if (!opzioni_.sezione.empty()) MostraSezione(opzioni_.sezione);
    stato_ = opzioni_.noModifica ? 2 : 0;
    return true;
}

void HostQuadro::CostruisciSchede() {
    const QSignalBlocker blocco(schede_);
    while (schede_->count() > 0) schede_->removeTab(0);
    mostrate_.clear();
    const auto& frame = pannello_->fratab();
    for (int i = 0; i < frame.size(); ++i) {
        const QStringList parti = Tag(frame[i]).split(QLatin1Char('|'));
        if (parti.size() < 3) continue;
        const QString tipo = parti[2].trimmed().toUpper();
        if (tipo != QLatin1String("MAN") && tipo != QLatin1String("MUL")) continue;
        int t = schede_->addTab(TestoScheda(parti[0], frame[i]));
        // The section's name as the Tag gives it, for the message log.
        schede_->setTabData(t, parti[0]);
        schede_->setTabToolTip(t, parti[1]);
        if (nascosti_.contains(frame[i])) schede_->setTabVisible(t, false);
        mostrate_.push_back(i);
    }
    schede_->setVisible(!mostrate_.isEmpty());
    schede_->setFixedHeight(schede_->sizeHint().height());
    if (!mostrate_.isEmpty()) MostraScheda(0);
}

void HostQuadro::MostraScheda(int tab) {
    if (tab < 0 || tab >= mostrate_.size()) return;
    if (schede_->currentIndex() != tab) {
        const QSignalBlocker blocco(schede_);
        schede_->setCurrentIndex(tab);
    }
    pannello_->MostraScheda(mostrate_[tab]);
    scroller_->setCurrentSection(schede_->tabData(tab).toString());
}

bool HostQuadro::MostraSezione(const std::string& chiaveSezione) {
    if (!pannello_) return false;
    const QString cercata = QString::fromStdString(chiaveSezione);
    for (int t = 0; t < mostrate_.size(); ++t) {
        if (!schede_->isTabVisible(t)) continue;
        QWidget* f = pannello_->fratab(mostrate_[t]);
        if (!f) continue;
        for (ucRedQuadriMul* m : f->findChildren<ucRedQuadriMul*>())
            if (QString::fromStdString(m->chiavequadro()).compare(cercata, Qt::CaseInsensitive) == 0) {
                MostraScheda(t);
                return true;
            }
    }
    return false;
}

void HostQuadro::VisibilitaFrame(QWidget* frame, bool visibile) {
    if (visibile) nascosti_.remove(frame);
    else nascosti_.insert(frame);
    for (int t = 0; t < mostrate_.size(); ++t)
        if (pannello_ && pannello_->fratab(mostrate_[t]) == frame) {
            const bool corrente = schede_->currentIndex() == t;
            schede_->setTabVisible(t, visibile);
            // The frame shown goes with its tab: the first tab still shown takes its place.
            if (!visibile && corrente)
                for (int u = 0; u < mostrate_.size(); ++u)
                    if (schede_->isTabVisible(u)) {
                        MostraScheda(u);
                        break;
                    }
        }
}

void HostQuadro::StatoSezione(const QString& tag, int elementi, bool visibile) {
    if (!pannello_) return;
    for (int t = 0; t < mostrate_.size(); ++t) {
        QWidget* f = pannello_->fratab(mostrate_[t]);
        if (!f || Tag(f) != tag) continue;
        const QString descrizione = tag.split(QLatin1Char('|')).value(1);
        schede_->setTabToolTip(t, descrizione + QStringLiteral(" (elementi: %1)").arg(elementi));
        VisibilitaFrame(f, visibile);
    }
}

bool HostQuadro::SchedaVisibile(QWidget* frame) const {
    for (int t = 0; t < mostrate_.size(); ++t)
        if (pannello_ && pannello_->fratab(mostrate_[t]) == frame) return schede_->isTabVisible(t);
    return false;
}

ucRedQuadriMul* HostQuadro::MulCorrente() const {
    if (!pannello_) return nullptr;
    int tab = schede_->currentIndex();
    if (tab < 0 || tab >= mostrate_.size()) return nullptr;
    QWidget* f = pannello_->fratab(mostrate_[tab]);
    if (!Tag(f).endsWith(QLatin1String("|MUL"), Qt::CaseInsensitive)) return nullptr;
    return f->findChild<ucRedQuadriMul*>();
}

bool HostQuadro::EseguiVerbo(const std::string& verbo) {
    if (!pannello_ || chiuso_) return false;
    const std::string v = Maiuscolo(verbo);
    if (EGuardato(v) && !ValoriDaSalvareAccettati()) return false;
    bool dallaSezione = false;
    bool ok = Frontiera(Titolo(), [&] {
        if (ucRedQuadriMul* m = MulCorrente()) {
            dallaSezione = true;
            if (!m->EseguiVerbo(v)) return false;
            // The main panel commits its pending edit and records the exit state.
            if (EGuardato(v)) return pannello_->Execute(v, false);
            return true;
        }
        if (v == "DELETE" && ElementiConArchivi()) return CancellaElementoPrincipale();
        if (v == "DELETE" && QuadroConCancellazione()) return CancellaQuadroPrincipale();
        return pannello_->Execute(v, false);
    });
    if (ok && (EGuardato(v) || v == "DELETE")) {
        Frontiera(Titolo(), [&] {
            DopoModifica();
            if (dallaSezione && chiamaPanelChanged_ && pannello_->HaMembro("PanelChanged", Oggetto::TipoChiamata::Metodo)) {
                Oggetto::Argomenti a;
                pannello_->Chiama("PanelChanged", Oggetto::TipoChiamata::Metodo, a);
            }
            return true;
        });
    }
    if (ok && v == "SAVE") close();
    return ok;
}

void HostQuadro::DopoModifica() {
    QMdiArea* area = mdiArea();
    if (!area) return;
    for (QMdiSubWindow* w : area->subWindowList()) {
        auto* h = qobject_cast<HostQuadro*>(w);
        if (!h || h == this || h->chiuso_ || !h->pannello_ || !h->chiamaPanelChanged_) continue;
        if (!h->pannello_->HaMembro("PanelChanged", Oggetto::TipoChiamata::Metodo)) continue;
        Frontiera(h->Titolo(), [&] {
            Oggetto::Argomenti a;
            h->pannello_->Chiama("PanelChanged", Oggetto::TipoChiamata::Metodo, a);
            return true;
        });
    }
}

bool HostQuadro::Chiudi() {
    if (chiuso_) return true;
    close();
    return chiuso_;
}

bool HostQuadro::PreparaChiusura() {
    if (!pannello_) return true;
    if (inChiusura_) return false;
    inChiusura_ = true;
    bool ok = Frontiera(Titolo(), [&] {
        // Unsaved changes of the panel and of the sections it hosts.
        QVector<ucRedQuadriMul*> sezioni;
        for (ucRedQuadriMul* m : pannello_->findChildren<ucRedQuadriMul*>())
            if (m->Pannello() && m->Pannello()->Changed()) sezioni.push_back(m);
        const bool proprio = pannello_->SomeThingChanged();
        if ((proprio || !sezioni.isEmpty()) && stato_ != 2) {
            int r = MostraMessaggio(kDomandaSalvataggio, Pulsanti::SiNoAnnulla, Icona::Domanda, Titolo());
            if (r == vbCancel) return false;
            if (r == vbYes) {
                // A value a field refused is never written: the user stays on that field.
                if (!ValoriDaSalvareAccettati()) return false;
                for (ucRedQuadriMul* m : sezioni)
                    if (!m->Salva(true)) return false;
                if (proprio && !pannello_->Execute("SAVECONTINUE", false)) return false;
            }
        }
        std::int16_t cancel = 0;
        pannello_->PreExit(cancel, this);
        return cancel == 0;
    });
    inChiusura_ = false;
    return ok;
}

void HostQuadro::Termina() {
    if (terminato_) return;
    terminato_ = true;
    stato_ = 3;
    if (!pannello_) return;
    Frontiera(Titolo(), [&] {
        pannello_->TerminaUSC();
        return true;
    });
    // The panel stays (hidden) until the window goes: the key that closed the quadro may still
    // be on its way to one of the panel's controls.
    pannello_->hide();
}

void HostQuadro::Rilascia() {
    if (!pannello_) return;
    // The panel's widgets go back to it before the reference is let go.
    if (picBar_) picBar_->setParent(pannello_.get());
    pannello_->setParent(nullptr);
    pannello_.reset();
}

void HostQuadro::closeEvent(QCloseEvent* e) {
    if (chiuso_) {
        e->accept();
        return;
    }
    if (!PreparaChiusura()) {
        e->ignore();
        return;
    }
    chiuso_ = true;
    // Nothing of this quadro is left to save on the toolbar.
    if (opzioni_.contenitore && barra_ && bitsInviati_ > 0) {
        bitsInviati_ = 0;
        barra_->Disable(StdToolBar::Tutti);
        opzioni_.contenitore->RefreshToolBar(barra_);
    }
    Termina();
    emit QuadroChiuso(QString::fromStdString(chiave_));
    QMdiSubWindow::closeEvent(e);
}

bool HostQuadro::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type tipo = e->type();
    if (tipo == QEvent::Resize && o == divisore_ && !divisoreMosso_) {
        // The panel's body takes most of the height, the info panel the rest, until the user
        // moves the divider; by the divider's own height, which is only known once it is laid
        // out in the window.
        const int h = static_cast<QResizeEvent*>(e)->size().height();
        if (h > 0) divisore_->setSizes({h * 3 / 4, h - h * 3 / 4});
    }
    if (!chiuso_ && pannello_ && !barraInAttesa_ &&
        (tipo == QEvent::KeyRelease || tipo == QEvent::MouseButtonRelease || tipo == QEvent::FocusIn)) {
        // What the user did may have changed what there is to save: the toolbar follows once
        // the event is handled.
        auto* w = qobject_cast<QWidget*>(o);
        if (w && (w == this || isAncestorOf(w)) && mdiArea() && mdiArea()->activeSubWindow() == this) {
            barraInAttesa_ = true;
            QPointer<HostQuadro> io = this;
            QTimer::singleShot(0, this, [io] {
                if (io && !io->chiuso_) io->AggiornaBarra();
            });
        }
    }
    if (tipo != QEvent::KeyPress || chiuso_ || !pannello_) return QMdiSubWindow::eventFilter(o, e);
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;
    // Each key once: at its first delivery, to the focus widget inside the quadro (or to the
    // window itself when nothing inside holds the focus).
    QWidget* f = QApplication::focusWidget();
    const bool dentro = f && (f == this || isAncestorOf(f));
    if (!(dentro ? w == f : w == this)) return QMdiSubWindow::eventFilter(o, e);
    return TastoPanel(static_cast<QKeyEvent*>(e));
}

bool HostQuadro::TastoPanel(QKeyEvent* k) {
    std::int16_t codice = 0, shift = 0;
    if (!CodiceTasto(*k, codice, shift)) return false;
    if (codice == vbKeyEscape && shift == 0) {
        Chiudi();
        return true;
    }
    // An input control moves on by itself with Enter and Tab.
    if ((codice == vbKeyReturn || codice == vbKeyTab) && ControlloDi(QApplication::focusWidget())) return false;
    bool consumato = false;
    Frontiera(Titolo(), [&] {
        pannello_->GestioneTasti(codice, shift);
        consumato = codice == 0;
        return true;
    });
    if (!consumato && codice == vbKeyF10 && shift == 0) {
        // F10 saves as the toolbar's "Salva" does; after the key, since the save may close the
        // window that is delivering it.
        QPointer<HostQuadro> io = this;
        QTimer::singleShot(0, this, [io] {
            if (io && !io->chiuso_) io->EseguiVerbo("SAVE");
        });
        return true;
    }
    return consumato;
}

bool HostQuadro::ValoriDaSalvareAccettati() {
    // The fixed bar sits in the host's window, outside the panel: the whole window is looked at.
    return ValoriAccettati(this, Titolo(), [this](KelControlloBase& c) { MostraSchedaDi(c); });
}

void HostQuadro::MostraSchedaDi(KelControlloBase& c) {
    if (!pannello_) return;
    for (int t = 0; t < mostrate_.size(); ++t) {
        QWidget* f = pannello_->fratab(mostrate_[t]);
        if (f && f->isAncestorOf(&c)) {
            MostraScheda(t);
            break;
        }
    }
    scroller_->EnsureVisible(&c);
}

bool HostQuadro::DaSalvare() const {
    if (!pannello_ || chiuso_ || stato_ == 2 || opzioni_.noModifica) return false;
    for (ucRedQuadriMul* m : pannello_->findChildren<ucRedQuadriMul*>())
        if (m->Pannello() && m->Pannello()->Changed()) return true;
    return pannello_->SomeThingChanged();
}

void HostQuadro::AggiornaBarra(bool sempre) {
    barraInAttesa_ = false;
    if (!opzioni_.contenitore) return;
    if (!barra_) barra_ = std::make_shared<StdToolBar>();
    bool salva = false;
    Frontiera(Titolo(), [&] {
        salva = DaSalvare();
        return true;
    });
    const int bits = salva ? StdToolBar::Save : 0;
    if (!sempre && bits == bitsInviati_) return;
    bitsInviati_ = bits;
    if (salva) barra_->Enable(StdToolBar::Save);
    else barra_->Disable(StdToolBar::Tutti);
    opzioni_.contenitore->RefreshToolBar(barra_);
}

void HostQuadro::AndaAlCampo(const QString& macro) {
    if (!pannello_ || macro.isEmpty()) return;
    for (KelControlloBase* c : pannello_->findChildren<KelControlloBase*>()) {
        if (QString::fromStdString(c->KelMacro()).compare(macro, Qt::CaseInsensitive) != 0) continue;
        MostraSchedaDi(*c);
        if (!c->isVisibleTo(pannello_.get()) || !c->isEnabled()) continue;
        if (auto* in = dynamic_cast<KelInput*>(c)) in->Editor()->setFocus(Qt::OtherFocusReason);
        else c->setFocus(Qt::OtherFocusReason);
        scroller_->EnsureVisible(c);
        return;
    }
}

long HostQuadro::hwnd() { return HandleDi(this); }

void HostQuadro::SetFixedPanel(QWidget* picBar) {
    if (!picBar) return;
    if (picBar_ && picBar_ != picBar) picBar_->setParent(pannello_.get());
    picBar_ = picBar;
    fisso_->layout()->addWidget(picBar);
    TitolaBarra(picBar);
    picBar->show();
    fisso_->show();
}

void HostQuadro::TitolaBarra(QWidget* picBar) {
    if (picBar->layout() || !picBar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
        return;  // the panel's own bar (its checks, buttons or caption)
    auto* titolo = new QLabel(QString::fromStdString(Titolo()), picBar);
    titolo->setObjectName(QStringLiteral("TitoloQuadro"));
    QFont f = titolo->font();
    f.setBold(true);
    titolo->setFont(f);
    // Light text on a dark band, dark text on a light one.
    const QColor fondo = picBar->palette().color(picBar->backgroundRole());
    QPalette p = titolo->palette();
    p.setColor(QPalette::WindowText, fondo.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
    titolo->setPalette(p);
    auto* riga = new QHBoxLayout(picBar);
    riga->setContentsMargins(8, 0, 8, 0);
    riga->addWidget(titolo);
}

void HostQuadro::SezioneGotFocus(std::int16_t& NumSezione) { sezioneAttiva_ = NumSezione; }

void HostQuadro::sbSetIconElem(std::int16_t& NumSezione) {
    (void)NumSezione;
    ++chiamateIcona_;
    // The mark of the section shown: a warning while its checks hold errors.
    int tab = schede_->currentIndex();
    if (tab < 0) return;
    const bool errori = scroller_->Log() && scroller_->Log()->Bloccante();
    schede_->setTabIcon(tab, errori ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
}

bool HostQuadro::Execute(const std::string& sAzione, bool bManaged) {
    if (!pannello_) return false;
    if (EGuardato(Maiuscolo(sAzione)) && !ValoriDaSalvareAccettati()) return false;
    bool ok = pannello_->Execute(sAzione, bManaged);
    if (ok && EGuardato(Maiuscolo(sAzione))) DopoModifica();
    return ok;
}

void HostQuadro::SetFocus() {
    if (QMdiArea* a = mdiArea()) a->setActiveSubWindow(this);
    setFocus(Qt::OtherFocusReason);
}

std::shared_ptr<Record> HostQuadro::reckey() {
    if (reckey_) return reckey_;
    if (!dichiarazione_) return nullptr;
    DescrittoreQuadro* q = dichiarazione_->TrovaQuadro(chiave_);
    if (!q) return nullptr;
    std::shared_ptr<Record> r;
    {
        Pds pds;
        if (!q->NomeDescrittore().empty() && pds.Load(q->NomeDescrittore())) r = pds.Record(q->LayoutPrimoRecord());
    }
    if (!r || !r->Fields().Trova("QQTR")) {
        r = std::make_shared<Record>();
        r->Fields().Add("QQTR", 0, 0, 1, 1, 0);
        r->Fields().Add("QQCOFI", 0, 1, 16, 16, 0);
        r->Fields().Add("QQTRSEZ", 0, 17, 1, 1, 0);
        r->Fields().Add("QUNUQUA", 1, 18, 2, 4, 0);
    }
    r->Clear();
    r->Field("QQTR").SetRawValue("A");
    if (auto* f = r->Fields().Trova("QQCOFI")) f->SetRawValue(dichiarazione_->Dichiarante().CodiceFiscale());
    if (auto* f = r->Fields().Trova("QQCODIC")) f->SetValue(static_cast<long long>(dichiarazione_->Dichiarante().CodiceAzienda()));
    std::string macro = q->Definizione().macroNumElementi.empty() ? "QUNUQUA" : q->Definizione().macroNumElementi;
    if (auto* f = r->Fields().Trova(macro)) f->SetValue(1);
    r->setChanged(false);
    reckey_ = r;
    return reckey_;
}

}  // namespace suite::ui
