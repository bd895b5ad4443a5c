// The sheet window: show, load, activation, layout, unload, keys and the plug-in face.
#include "isa/window/frmschedaisa.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include <filesystem>
#include <set>

#include "base/cp1252.h"
#include "base/env.h"
#include "base/errore.h"
#include "base/release.h"
#include "com/stato_record.h"
#include "com/variante.h"
#include "isa/demo.h"
#include "isa/engine/isaservices.h"
#include "isa/percorsi.h"
#include "isa/sheet/isadichiarante.h"
#include "isa/sheet/precompilato.h"
#include "isa/sheet/schedaisa.h"
#include "isa/telaio.h"
#include "isa/window/frmschedaisa_finestra.h"
#include "isa/window/frmschedaisa_interno.h"
#include "isa/window/iva.h"
#include "isa/window/modimpostazioni.h"
#include "isa/window/modstudi.h"
#include "kelisa23lib/layoutisa.h"
#include "ret/dichiarazione.h"
#include "ret/oggetto_dichiarazione.h"
#include "services/messaggi.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"
#include "ucisapanel.h"
#include "ui/help.h"
#include "ui/icone_risorse.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/pannello.h"

using namespace isa::finestra;

namespace isa {
namespace {

std::multiset<std::string>& Registrate() {
    static std::multiset<std::string> r;
    return r;
}

}  // namespace

bool FinestraRegistrata(const std::string& progid) { return Registrate().count(progid) > 0; }
void RegistraFinestra(const std::string& progid) { Registrate().insert(progid); }
void RimuoviFinestra(const std::string& progid) {
    if (auto it = Registrate().find(progid); it != Registrate().end()) Registrate().erase(it);
}

}  // namespace isa

namespace {

constexpr int Px(int twip) { return twip / suite::ui::TwipPerPixel; }
constexpr int LarghezzaMinima = 18525;
constexpr int AltezzaMinima = 9270;
constexpr const char* SezioneImpostazioni = "IsaSettings";
constexpr const char* FileHelp = "StuIsa.chm";

std::string ProgId() { return ModImpostazioni::fnNomeProgetto() + ".cStudi"; }

// The hourglass for as long as the object lives.
struct Clessidra {
    Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

frmSchedaISA::frmSchedaISA() {
    // The launcher asks a module's window for its handle to bring it forward.
    RegistraLettura("hWnd", [this] { return Variante(static_cast<std::int32_t>(suite::ui::HandleDi(finestra_))); });
}

frmSchedaISA::~frmSchedaISA() {
    if (finestra_) {
        isa::FinestraSchedaISA* w = finestra_;
        Form_Unload();
        w->Sgancia();
        w->ChiudiSenzaDomanda();
    }
    LasciaScheda();
}

int frmSchedaISA::LarghezzaTwip() const { return finestra_ ? finestra_->width() * suite::ui::TwipPerPixel : 0; }
int frmSchedaISA::AltezzaTwip() const { return finestra_ ? finestra_->height() * suite::ui::TwipPerPixel : 0; }

int frmSchedaISA::StatoFinestra() const {
    if (!finestra_) return 0;
    QWidget* w = finestra_->parentWidget() ? finestra_->parentWidget() : finestra_.data();
    if (w->isMinimized()) return 1;
    if (w->isMaximized()) return 2;
    return 0;
}

bool frmSchedaISA::InAttesaDiScheda() const { return finestra_ && finestra_->FraChiave->isEnabled(); }

// ---- the sheet held --------------------------------------------------------------------------

void frmSchedaISA::PrendiScheda(cSchedaISA* s) {
    LasciaScheda();
    scheda_ = s;
    if (!s) return;
    auto lega = [this](auto& evento, auto gestore) {
        const std::size_t t = evento.Collega(gestore);
        legami_.push_back([&evento, t] { evento.Scollega(t); });
    };
    lega(s->CaricataScheda, [this](const std::string& c) { Scheda_CaricataScheda(c); });
    lega(s->DopoLettura, [this] { Scheda_DopoLettura(); });
    lega(s->PrimaSalvataggio, [this](bool& c) { Scheda_PrimaSalvataggio(c); });
    lega(s->DopoSalvataggio, [this] { Scheda_DopoSalvataggio(); });
    lega(s->PrimaCancellazione, [this](bool& c) { Scheda_PrimaCancellazione(c); });
    lega(s->DopoCancellazione, [this] { Scheda_DopoCancellazione(); });
    lega(s->FieldChange, [this](const std::string& t, const std::string& m) { Scheda_FieldChange(t, m); });
}

void frmSchedaISA::LasciaScheda() {
    for (auto& l : legami_) l();
    legami_.clear();
    scheda_ = nullptr;
    propria_.reset();
}

// ---- the plug-in face ------------------------------------------------------------------------

void frmSchedaISA::contenitore(std::shared_ptr<IAppContainer> c) {
    contenitore_ = std::move(c);
    if (contenitore_ && contenitore_->Dichiarante()) {
        dichiarazione_ = DichiarazioneDaContenitore(*contenitore_);
        std::string chiave = dichiarazione_ ? dichiarazione_->Chiave() : std::string();
        if (chiave == "760" && dichiarazione_ && dichiarazione_->RecordGenerale()) {
            ::Field* f = dichiarazione_->RecordGenerale()->Fields().Trova("D6TISO");
            if (f && (f->Testo() == "E" || f->Testo() == "e")) chiave = "760B";
        }
        ModStudi::sbImpostaArchivioDichiaranti(chiave);
        if (dichiarazione_) ModStudi::fnLeggiDichiarante(dichiarazione_->Dichiarante().CodiceFiscale(), ModStudi::m_sTipoArchivio);
    } else if (contenitore_) {
        ModStudi::sbImpostaArchivioDichiaranti("STU");
    }
}

void frmSchedaISA::Show(std::int16_t& Mode, Variante& Param) {
    // 1.-2. The sheet of the parameter.
    auto schedaDi = [](const Variante& v) -> cSchedaISA* {
        if (!v.EOggetto() || v.ENiente()) return nullptr;
        auto sp = std::dynamic_pointer_cast<SchedaParam>(v.Riferimento());
        return sp ? sp->scheda : nullptr;
    };
    cSchedaISA* nuova = Param.EArray() ? (Param.Conta() > 0 ? schedaDi(Param[0]) : nullptr) : schedaDi(Param);
    if (scheda_ || nuova) PrendiScheda(nuova);
    // 3. The first show loads the window.
    if (!finestra_) {
        CreaFinestra();
        Form_Load();
    }
    QMdiArea* area = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (t == finestra_) continue;
        if ((area = t->findChild<QMdiArea*>())) break;
    }
    const int stato = std::atoi(Utilita::Istanza().LeggiImpostazione(SezioneImpostazioni, "WindowState", "0").c_str());
    if (Mode == 1 && !finestra_->parentWidget()) {
        // Modal (a business quadro's "Compila"): the opener is itself a modal window that blocks
        // the frame, so a sheet inside the MDI area could never be reached. The window opens on
        // its own over its opener, modal in its turn, without a minimise button.
        QWidget* sopra = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
        finestra_->setParent(sopra, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
        finestra_->setWindowModality(Qt::ApplicationModal);
        finestra_->setWindowTitle(Q(caption_));
        // Centred on its owner, the frame, and inside it: a frame smaller than the window's
        // least size bounds that size.
        isa::ApriNelTelaio(*finestra_);
        minima_ = minima_.boundedTo(finestra_->size());
        if (stato == 2) finestra_->showMaximized();
        else finestra_->show();
    } else if (area && !finestra_->parentWidget()) {
        QMdiSubWindow* s = area->addSubWindow(finestra_);
        s->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
        s->setWindowTitle(Q(caption_));
        s->setWindowIcon(finestra_->windowIcon());
        QObject::connect(s, &QMdiSubWindow::aboutToActivate, finestra_, [this] { Form_Activate(); });
        const QSize voluta = finestra_->size();
        if (stato == 2) {
            if (area->viewport()) minima_ = minima_.boundedTo(area->viewport()->size());
            finestra_->setMinimumSize(minima_);
            s->showMaximized();
        } else {
            s->show();
            // The sub-window around the window's own size, as far as the MDI area has room: an
            // area smaller than the window's least size bounds that size.
            // The sub-window's frame and title bar: its contents margins (the window's own size
            // may already be held by its minimum, so the difference of the two sizes is no measure).
            const QMargins m = s->contentsMargins();
            const QSize cornice(m.left() + m.right(), m.top() + m.bottom());
            const QSize misura =
                area->viewport() ? voluta.boundedTo(area->viewport()->size() - cornice).expandedTo(QSize(1, 1)) : voluta;
            minima_ = minima_.boundedTo(misura);
            s->resize(misura + cornice);
            if (finestra_->size() != misura) s->resize(s->size() + (misura - finestra_->size()));
            s->move(0, 0);
        }
    } else if (!finestra_->parentWidget()) {
        finestra_->setWindowModality(Mode == 1 ? Qt::ApplicationModal : Qt::NonModal);
        if (stato == 2) finestra_->showMaximized();
        else finestra_->show();
    }
    finestra_->show();
    Form_Activate();
    if (Mode == 1 && !modale_ && finestra_ && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // Modal: back to the opener when the window is gone.
        modale_ = true;
        QEventLoop ciclo;
        QObject::connect(finestra_, &QObject::destroyed, &ciclo, &QEventLoop::quit);
        ciclo.exec();
        modale_ = false;
    }
}

void frmSchedaISA::CreaFinestra() { finestra_ = new isa::FinestraSchedaISA(this); }

// ---- load ------------------------------------------------------------------------------------

void frmSchedaISA::Form_Load() {
    isa::FinestraSchedaISA& w = *finestra_;
    m_AbilitaIsa = suite::AmbienteLeggi("ABILITAISA").value_or("").rfind('1', 0) == 0;
    w.Frame1->setVisible(true);
    Clessidra clessidra;
    // 3. The icon: the resource object's picture 505.
    w.setWindowIcon(suite::ui::IconaRisorsa(505, Q(suite::ApplicazioneAttiva())));
    // 4.-9. Colours.
    sbApplicaColori();
    if (ModStudi::fnInSimulazione() && dichiarazione_ && dichiarazione_->RecordGenerale()) {
        const std::string t = ModStudi::m_sTipoArchivio;
        std::string p = t == "4" ? "D4" : t == "5" ? "D5" : (t == "6" || t == "7") ? "D6" : "";
        if (!p.empty()) {
            Record& g = *dichiarazione_->RecordGenerale();
            if (::Field* m = g.Fields().Trova(p + "SIM_MESE")) ModStudi::m_nMeseSimulazione = static_cast<std::int16_t>(m->Intero());
            if (::Field* a = g.Fields().Trova(p + "SIM_ANNO")) ModStudi::m_nAnnoSimulazione = static_cast<std::int16_t>(a->Intero());
            w.lblSimulazione->setText(Q("Simulazione " + ModStudi::fnNomeMeseSimulazione() + "/" +
                                        std::to_string(ModStudi::m_nAnnoSimulazione)));
        }
    }
    // 10.-11. The library-wide context; the window registers itself under the module's ProgID.
    ModStudi::m_nAnnoStudi = rilascio::AnnoImposta;
    ModStudi::m_nAnnoArchivio = rilascio::AnnoImposta;
    ModStudi::m_oChildApp = std::make_shared<ChildApp>();
    bool esito = false;
    ModStudi::m_oChildApp->Imposta(ProgId(), suite::ui::HandleDi(&w), esito);
    ModStudi::m_oChildApp->ImpostaFinestra(suite::ui::HandleDi(&w), esito);
    isa::RegistraFinestra(ProgId());
    Utilita::Istanza().SalvaImpostazione(suite::ApplicazioneAttiva() + "\\" + ModStudi::m_oChildApp->Nome() + "\\Run",
                                         "Grassetto", "1");
    if (dichiarazione_) {
        iva_ = std::make_unique<cIVA>();
        iva_->Init(dichiarazione_->Dichiarante());
    }
    m_sCartellaIsa = ModStudi::m_oChildApp->PathProgramma() + "wstu/" + std::to_string(rilascio::AnnoImposta) + "/";
    // 16. The engine services the library shares while the window is loaded, found without a word
    // (a calculation says what is missing when it runs).
    ModStudi::m_oISAServices = std::make_shared<cISAServices>();
    ModStudi::m_oISAServices->DaiMessaggi(false);
    ModStudi::m_oISAServices->TipoElab(cISAServices::teVerifica);
    ModStudi::m_oISAServices->AnnoISA(ModStudi::m_nAnnoArchivio + 1);
    ModStudi::m_oISAServices->Init();
    m_Cancel = true;
    retAsTab_ = true;
    // 18. The size of the settings (twips).
    const int stato = std::atoi(Utilita::Istanza().LeggiImpostazione(SezioneImpostazioni, "WindowState", "0").c_str());
    if (stato != 2) {
        const int larghezza = std::atoi(
            Utilita::Istanza().LeggiImpostazione(SezioneImpostazioni, "Width", std::to_string(LarghezzaMinima)).c_str());
        const int altezza = std::atoi(
            Utilita::Istanza().LeggiImpostazione(SezioneImpostazioni, "Height", std::to_string(AltezzaMinima)).c_str());
        w.resize(Px(std::max(larghezza, LarghezzaMinima)), Px(std::max(altezza, AltezzaMinima)));
    }
    sbAggiornaStatoBarra();
    // 20. The help object of the window, bound to it, on the help file of the program folder.
    m_Help = std::make_unique<suite::ui::HelpHtml>();
    m_Help->Finestra(&w);
    m_Help->FileHelp(ModStudi::m_oChildApp->PathProgramma() + FileHelp);
    // 21. The simulation's check bar, the information links.
    sbImpostaControlliSimulazione();
    sbImpostaLinksInformazioni();
    // The key frame: the sheets the declarant can open.
    w.cmbChiave->clear();
    for (const auto& s : ScelteScheda()) w.cmbChiave->addItem(Q(s.descrizione));
    if (scheda_ && scheda_->SchedaCaricata()) {
        w.IsaPanel1->Records(scheda_->RecordS()->Voci());
        sbAttivaCorpoScheda();
        w.lblCodStudio->setText(Q(scheda_->CodiceIsa()));
        w.lblCodatt->setText(Q(scheda_->codiceAttivita()));
        w.lblDesAtt->setText(Q(suite::Cp1252ToUtf8(scheda_->DesAtt())));
        sbCaricaSezioni();
        bool salva = false;
        scheda_->ControlliF10(&salva, nullptr);
        AttaccaLog();
    } else {
        // Waiting for a sheet: no body yet.
        w.lblCodStudio->setText(QString());
        w.piccheck->setVisible(false);
    }
    // 23. The message panel: the window's background, its darker shade as the tag, the help file.
    {
        QPalette pal = w.KelInfoPanel1->palette();
        pal.setColor(QPalette::Window, Colore(ModStudi::m_lColoreChiaro));
        w.KelInfoPanel1->setPalette(pal);
        w.KelInfoPanel1->setProperty("Tag", QString::number(VariaLuminosita(ModStudi::m_lColoreChiaro, -10)));
        w.KelInfoPanel1->setProperty("HelpFile", Q(m_Help->FileHelp()));
    }
    const bool interna = ModStudi::fnModalitaInterna();
    for (const char* v : {"mnuOfflineAltro", "mnuCalcoloService", "mnuCalcoloServiceEsportaTelematico",
                          "mnuCalcoloServiceVisualizza"})
        w.Voce(QString::fromLatin1(v))->setVisible(interna);
    w.Voce(QStringLiteral("mnuCalcoloAzzera"))->setVisible(true);
    w.Voce(QStringLiteral("mnuOfflineStampa"))->setVisible(false);
    w.Voce(QStringLiteral("mnuImportAEEliminaPrecompilati"))
        ->setEnabled(!scheda_ || scheda_->TipoPrecompilato() != cSchedaISA::tpNonPresente);
    AggiornaComandi();
}

void frmSchedaISA::sbApplicaColori() {
    isa::FinestraSchedaISA& w = *finestra_;
    // Colours: the model palette of the return's current quadro, the sector of the ISA code.
    ModStudi::m_lColoreScuro = ModStudi::m_lColoreChiaro = ModStudi::m_lColoreBase = ModStudi::m_lColoreSfondo = 0;
    std::string famiglia = "740";
    if (dichiarazione_)
        if (auto* q = dichiarazione_->TrovaQuadro(dichiarazione_->QuadroAttivo()); q && !q->Famiglia().empty())
            famiglia = q->Famiglia();
    ModImpostazioni::sbImpostaColoriModello(famiglia);
    const std::string codice = scheda_ ? scheda_->CodiceIsa() : std::string();
    ModStudi::sbImpostaColoriSettore(codice.size() > 1 ? codice.substr(1, 1) : std::string());
    // A sheet without a sector (no ISA code yet) takes the model palette's own colours.
    const long riga = ModImpostazioni::RigaPalette();
    if (ModStudi::m_lColoreChiaro == 0 && ModStudi::m_lColoreScuro == 0) {
        ModStudi::m_lColoreChiaro = ModImpostazioni::m_aColoreChiaro[static_cast<std::size_t>(riga)];
        ModStudi::m_lColoreScuro = ModImpostazioni::m_aColoreTestata[static_cast<std::size_t>(riga)];
        ModStudi::m_lColoreSfondo = ModImpostazioni::m_aColoreSfondo[static_cast<std::size_t>(riga)];
    }
    const long chiaro = ModStudi::m_lColoreChiaro, scuro = ModStudi::m_lColoreScuro;
    const long sfondo = ModStudi::m_lColoreSfondo;
    // 5.-6. The background of the sheet, the panel and the frames.
    w.setProperty("BKCOLOR", static_cast<qlonglong>(sfondo));
    w.IsaPanel1->Colori(chiaro, scuro, ModStudi::m_lColoreBase);
    w.piccheck->setStyleSheet("#piccheck{background:" + Css(sfondo) + ";}");
    w.SectionBar1->setStyleSheet("QListWidget{background:" + Css(sfondo) + ";}QListWidget::item{background:" + Css(chiaro) +
                                 ";color:black;border:1px solid " + Css(scuro) + ";}QListWidget::item:selected{background:" +
                                 Css(scuro) + ";color:white;}");
    w.fraDatiContabilita->setStyleSheet("#fraDatiContabilita{background:" + Css(sfondo) + ";}");
    w.fraCalcolo->setStyleSheet("#fraCalcolo{background:" + Css(sfondo) + ";}");
    // 7. and 9. The headings, the logo and the labels in the dark colour.
    w.Label1[2]->setStyleSheet("background:" + Css(scuro) + ";color:white;");
    w.Label1[1]->setStyleSheet("background:" + Css(scuro) + ";color:white;");
    w.Label1[0]->setStyleSheet("background:" + Css(VariaLuminosita(scuro, -15)) + ";color:white;");
    w.ISALogo->setStyleSheet("color:" + Css(scuro) + ";");
    w.lblAnnoCont->setText(QString::number(rilascio::AnnoDichiarazione));
    w.lblSimulazione->setStyleSheet("color:" + Css(scuro) + ";");
    w.lblSimulazione->setVisible(ModStudi::fnInSimulazione());
    for (QFrame* s : w.Shape1) s->setStyleSheet("background:" + Css(scuro) + ";");
    w.lblCodStudio->setStyleSheet("color:" + Css(chiaro == 0 ? scuro : chiaro) + ";");
    w.setAutoFillBackground(true);
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, Colore(chiaro));
    w.setPalette(pal);
    w.Picture1->setStyleSheet("#Picture1{background:" + Css(sfondo) + ";}");
}

void frmSchedaISA::sbImpostaControlliSimulazione() {
    finestra_->fraDatiContabilita->setFrameShape(QFrame::NoFrame);
    finestra_->KelCheck1->setVisible(!ModStudi::fnInSimulazione());
    finestra_->KelCheck1->setEnabled(!ModStudi::fnInSimulazione());
}

void frmSchedaISA::sbImpostaLinksInformazioni() {
    // The ISA quadro of a return carries the links to its information pages: their help object.
    // The links pad itself is never shown.
    try {
        const std::string quadro = dichiarazione_ ? dichiarazione_->QuadroAttivo() : std::string();
        if (quadro == "740_STU" || quadro == "750_STU" || quadro == "760_STU" || quadro == "760B_STU") {
            m_HelpLinks = std::make_unique<suite::ui::HelpHtml>();
            m_HelpLinks->Finestra(finestra_);
        }
        finestra_->LinksPad1->setVisible(false);
    } catch (const Errore& e) {
        suite::MostraMessaggio("Errore in Impostazione Links informazioni: " + std::to_string(e.Numero()) + " - " +
                                   e.Descrizione(),
                               suite::Pulsanti::OK, suite::Icona::Critico, ModStudi::g_sTitoloISA);
    }
}

void frmSchedaISA::sbAggiornaStatoBarra() {
    const int s = fnStatoRecord();
    if (s == cSchedaISA::StatoVariazione) finestra_->pannelloStato->setText(stato_record::TestoVariazione);
    else if (s == cSchedaISA::StatoInserimento) finestra_->pannelloStato->setText(stato_record::TestoInserimento);
}

int frmSchedaISA::fnStatoRecord() const { return scheda_ ? scheda_->ImVar() : cSchedaISA::StatoNessunaScheda; }

// ---- activation and layout -------------------------------------------------------------------

void frmSchedaISA::Form_Activate() {
    if (!finestra_) return;
    isa::FinestraSchedaISA& w = *finestra_;
    // 1. Each activation widens the section bar by 15 twips.
    larghezzaSezioni_ += 15;
    w.SectionBar1->setFixedWidth(Px(larghezzaSezioni_));
    if (ModStudi::m_oChildApp) {
        bool esito = false;
        ModStudi::m_oChildApp->ImpostaFinestra(suite::ui::HandleDi(&w), esito);
    }
    ModStudi::g_sTitoloISA = "ISA " + std::to_string(ModStudi::m_nAnnoStudi + 1);
    caption_ = "Indicatori Sintetici di Affidabilità (ISA) " + std::to_string(ModStudi::m_nAnnoStudi + 1);
    w.setWindowTitle(Q(caption_));
    if (auto* p = w.parentWidget(); p && p->inherits("QMdiSubWindow")) p->setWindowTitle(Q(caption_));
    if (dichiarazione_) w.lblCodDic->setText(QString::number(dichiarazione_->Dichiarante().CodiceAzienda()));
    if (scheda_) {
        w.LblCodFis->setText(Q(scheda_->CodiceFiscale()));
        w.lblCognomeNome->setText(Q(suite::Cp1252ToUtf8("  " + scheda_->CognomeDichiarante() + " " +
                                                        scheda_->NomeDichiarante() + "  ")));
    }
    Form_Resize();
}

void frmSchedaISA::Form_Resize() {
    if (!finestra_) return;
    isa::FinestraSchedaISA& w = *finestra_;
    // 1. Never below the least size (as far as the room the window opened in allows): kept as
    // the window's minimum, which its sub-window or the window manager then honours (resizing
    // from here would fight a sub-window that holds the window at its own size).
    if (w.minimumSize() != minima_) w.setMinimumSize(minima_);
    // 2.-11.: the layouts place the regions; the section bar keeps its width.
    w.SectionBar1->setFixedWidth(Px(larghezzaSezioni_));
}

// ---- closing ---------------------------------------------------------------------------------

bool frmSchedaISA::Chiudi() {
    if (!finestra_) return true;
    if (!Form_QueryUnload()) return false;
    return Form_Unload();
}

std::string frmSchedaISA::QuadroImpresaScheda() const {
    if (!scheda_) return {};
    const std::string d = ModStudi::fnDescrizioneQuadroImpresa(static_cast<std::int16_t>(scheda_->QuadroImpresa()), false);
    return d.size() >= 2 ? d.substr(d.size() - 2) : std::string();
}

bool frmSchedaISA::Form_QueryUnload() {
    if (!scheda_ || !scheda_->SchedaCaricata() || !scheda_->SomeThingChanged()) return true;
    const std::string promemoria =
        "Si ricorda di confermare il quadro d'impresa per salvare le modifiche effettuate alla Scheda ISA.";
    const std::string quadro = QuadroImpresaScheda().empty() ? "d'impresa" : QuadroImpresaScheda();
    if (!propria_) {
        // The sheet is the business quadro's: it keeps the values until that quadro is confirmed.
        suite::MostraMessaggio(promemoria + "\r\nLe modifiche si salvano confermando il quadro " + quadro +
                                   " (\"Registra (F10)\" nel quadro, \"Conferma\" nel riquadro dei quadri d'impresa): "
                                   "senza la conferma i valori immessi andranno persi.",
                               suite::Pulsanti::OK, suite::Icona::Informazione, "ATTENZIONE");
        return true;
    }
    // A sheet opened from the menu belongs to no quadro: closing the window drops what was typed.
    return suite::MostraMessaggio(promemoria + "\r\nQuesta scheda è stata aperta dal menu: si salva aprendola con "
                                               "\"Compila\" dal riquadro ISA del quadro " + quadro +
                                      ", nel quadro della dichiarazione (registrandolo con \"Registra (F10)\") o nel "
                                      "riquadro dei quadri d'impresa (menu \"Dichiarazione\", \"Riquadro ISA dei quadri "
                                      "d'impresa\") confermandolo con \"Conferma\".\r\nChiudendo ora i valori immessi "
                                      "andranno persi. Chiudere la scheda?",
                                  suite::Pulsanti::SiNo, suite::Icona::Esclamazione, "ATTENZIONE", 1) == suite::vbYes;
}

bool frmSchedaISA::Form_Unload() {
    if (!finestra_ || scaricando_) return false;
    isa::FinestraSchedaISA& w = *finestra_;
    if (dichiarazione_) dichiarazione_->RileggiStati();
    if (w.fraCorpo->isEnabled() && !w.fraCorpo->isVisibleTo(&w)) {
        m_Cancel = true;
        return false;
    }
    scaricando_ = true;
    Utilita::Istanza().SalvaImpostazione(SezioneImpostazioni, "Width", std::to_string(LarghezzaTwip()));
    Utilita::Istanza().SalvaImpostazione(SezioneImpostazioni, "Height", std::to_string(AltezzaTwip()));
    Utilita::Istanza().SalvaImpostazione(SezioneImpostazioni, "WindowState", std::to_string(StatoFinestra()));
    iva_.reset();
    w.setProperty("BKCOLOR", QVariant());
    w.IsaPanel1->Detach();
    w.IsaPanel1->Rilascia();
    // 6.-8. The return, the messages, the window's registration, the shared context and engine
    // services, the help objects and the sheet let go.
    dichiarazione_ = nullptr;
    w.KelInfoPanel1->ClearMessages();
    isa::RimuoviFinestra(ProgId());
    ModStudi::m_oChildApp.reset();
    ModStudi::m_oISAServices.reset();
    m_Help.reset();
    m_HelpLinks.reset();
    LasciaScheda();
    contenitore_.reset();
    isa::FinestraSchedaISA* f = finestra_;
    finestra_ = nullptr;
    f->Sgancia();
    f->ChiudiSenzaDomanda();
    scaricando_ = false;
    return true;
}

// ---- keys ------------------------------------------------------------------------------------

namespace {
constexpr std::int16_t F1 = 112, F2 = 113, F3 = 114, F6 = 117, F7 = 118;
constexpr std::int16_t PagSu = 33, PagGiu = 34, Invio = 13, Esc = 27;
}  // namespace

std::int16_t frmSchedaISA::InviaKillFocus() {
    // The pending edit of the panel control is written into its record.
    if (finestra_ && finestra_->IsaPanel1->isVisible()) finestra_->IsaPanel1->ChiudiInput();
    return 0;
}

void frmSchedaISA::Form_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) {
    KeyDownForm(KeyCode, Shift);
    if (Shift == 1) {
        if (KeyCode == F2) {
            KeyCode = 0;
            if (!Campo(scheda_, "G", "STUCODSTUDIO").empty() && !Campo(scheda_, "G", "STUCODATT").empty()) InviaKillFocus();
        } else if (KeyCode == F3) {
            KeyCode = 0;
            if (scheda_ && scheda_->SchedaCalcolata()) scheda_->VisualizzaCalcolo();
        }
        ModImpostazioni::sbTastiFunzioneModulo(KeyCode, Shift, *this);
        return;
    }
    if (Shift != 0) return;
    if (KeyCode == F2 && byLink_) return;
    if (KeyCode == Invio) {
        QWidget* attivo = QApplication::focusWidget();
        if (attivo && retAsTab_ && attivo != static_cast<QWidget*>(finestra_->cmdApri)) {
            // Without the suite's key sender the Tab goes to the control itself.
            if (!Utilita::Istanza().SendKeys("{TAB}"))
                QApplication::postEvent(attivo, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
            KeyCode = 0;
        }
        return;
    }
    if (KeyCode == Esc) {
        KeyCode = 0;
        if (InviaKillFocus() == -1) return;
        if (InAttesaDiScheda() || (byLink_ && !ConFlag(flag_finestra::EscNuovo))) Chiudi();
        else Execute("New");
        return;
    }
    ModImpostazioni::sbTastiFunzioneModulo(KeyCode, Shift, *this);
}

void frmSchedaISA::Form_KeyUp(std::int16_t& KeyCode, std::int16_t& Shift) {
    KeyUpForm(KeyCode, Shift);
    if (!finestra_) return;
    if (KeyCode == F1 && Shift == 0) {
        // The help of the field entered last, from the window's help file.
        try {
            if (!m_Help) return;
            const int argomento = finestra_->KelInfoPanel1->property("helpContext").toInt();
            if (argomento > 0) m_Help->MostraArgomento(argomento);
            else m_Help->MostraIndice();
        } catch (...) {
            // F1 never fails loudly
        }
        return;
    }
    if (KeyCode == F2 && Shift == 1) {
        KeyCode = 0;
        if (QAction* a = finestra_->Voce(QStringLiteral("mnuCalcoloLancia")); a && a->isEnabled()) mnuCalcoloLancia_Click();
        return;
    }
    const bool indietro = (KeyCode == F6 || KeyCode == PagSu) && Shift == 0;
    const bool avanti = (KeyCode == F7 || KeyCode == PagGiu) && Shift == 0;
    if (!indietro && !avanti) return;
    if (InviaKillFocus() == -1) return;
    ucIsaPanel* p = finestra_->IsaPanel1;
    bool mossa = false;
    if (p->isVisible() && p->Pannello() && p->Pannello()->NumPanels() >= 2 && scheda_) {
        const std::string macro = "GROUPDEF_" + p->Pannello()->Codice.substr(0, 1);
        int riga = std::atoi(Campo(scheda_, "E", macro).c_str());
        if (riga <= 0) riga = p->RigaCorrente();
        riga += avanti ? 1 : -1;
        if (riga >= 1 && p->VaiARiga(riga)) {
            ImpostaCampo(scheda_, "E", macro, std::to_string(riga));
            mossa = true;
        }
    }
    if (!mossa) {
        auto* b = finestra_->SectionBar1;
        const int i = b->currentIndex() + (avanti ? 1 : -1);
        if (i >= 0 && i < b->count()) b->setCurrentIndex(i);
    }
    KeyCode = 0;
}

bool frmSchedaISA::SelectDefaultPrinter(const std::string& DeviceName) {
    // The sheet prints to PDF files: the PDF printer is the only one the program has.
    if (DeviceName.empty()) return true;
    return DeviceName == "PDF";
}

// ---- the key frame ---------------------------------------------------------------------------

std::vector<frmSchedaISA::SceltaScheda> frmSchedaISA::ScelteScheda() const {
    std::vector<SceltaScheda> v;
    if (!dichiarazione_ || dichiarazione_->Dichiarante().CodiceFiscale().empty()) return v;
    const std::string cf = dichiarazione_->Dichiarante().CodiceFiscale();
    const long procedura = std::atol(ModStudi::m_sTipoArchivio.c_str());
    try {
        cIsaDichiarante d;
        d.anno(rilascio::AnnoImposta);
        d.Procedura(procedura);
        d.CodiceFiscale(cf);
        for (const auto& [chiave, s] : d.Schede()) {
            SceltaScheda c;
            c.chiaveArchivio = chiave;
            c.codiceIsa = s->CodiceIsa();
            c.attivita = s->codiceAttivita();
            c.quadro = s->QuadroImpresa();
            c.descrizione = "Scheda " + c.codiceIsa + " - attività " + c.attivita + " (" +
                            suite::Cp1252ToUtf8(ModStudi::fnDescrizioneQuadroImpresa(static_cast<std::int16_t>(c.quadro), false)) + ")";
            v.push_back(c);
        }
    } catch (const std::exception&) {
        // the stored sheets cannot be read: only new ones are offered
    }
    // New sheets: the activities of the ISA table whose layout is installed.
    for (const auto& a : isa::AttivitaIsa()) {
        bool gia = false;
        for (const auto& c : v) gia = gia || c.codiceIsa == a.codiceIsa;
        if (gia) continue;
        LayoutIsa l;
        if (!l.Load(rilascio::AnnoImposta, a.codiceIsa, a.codiceIsa, 0)) continue;
        SceltaScheda c;
        c.codiceIsa = a.codiceIsa;
        c.attivita = a.attivita;
        // Income type 2 (self-employed) goes with quadro RE, business income with quadro RF.
        c.quadro = l.TipoReddito() == 2 ? 1 : 2;
        c.descrizione = "Nuova scheda " + c.codiceIsa + " - attività " + c.attivita + " " + a.descrizione;
        v.push_back(c);
    }
    return v;
}

bool frmSchedaISA::ApriScheda(const SceltaScheda& c) {
    if (!finestra_ || !dichiarazione_) return false;
    auto s = std::make_unique<cSchedaISA>();
    const long procedura = std::atol(ModStudi::m_sTipoArchivio.c_str());
    s->Init(procedura, rilascio::AnnoImposta, 0, dichiarazione_->Dichiarante().CodiceFiscale(), rilascio::AnnoImposta);
    if (!s->CaricaScheda(c.attivita, c.codiceIsa, c.quadro, true)) return false;
    if (!c.chiaveArchivio.empty()) {
        cIsaDichiarante d;
        d.anno(rilascio::AnnoImposta);
        d.Procedura(procedura);
        d.CodiceFiscale(dichiarazione_->Dichiarante().CodiceFiscale());
        if (auto st = d.Scheda(c.chiaveArchivio)) s->Read(st->NumeroElemento());
    }
    cSchedaISA* p = s.get();
    PrendiScheda(p);
    propria_ = std::move(s);
    isa::FinestraSchedaISA& w = *finestra_;
    sbApplicaColori();
    w.IsaPanel1->Records(p->RecordS()->Voci());
    sbAttivaCorpoScheda();
    w.lblCodStudio->setText(Q(p->CodiceIsa()));
    w.lblCodatt->setText(Q(p->codiceAttivita()));
    w.lblDesAtt->setText(Q(suite::Cp1252ToUtf8(p->DesAtt())));
    m_SezioneCorrente.clear();
    sbCaricaSezioni();
    sbControlliCaricamento();
    Form_Activate();
    return true;
}
