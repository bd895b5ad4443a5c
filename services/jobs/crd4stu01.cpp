/*
 * Shows and edits the office settings record in a window whose controls are attached to the
 * record's fields, with the business rules delegated to the kelrd4ser02w32 module. The plug-in
 * class cRd4stu01 creates the window, links its toolbar and key events to the container, and on
 * Show hands it the declaration and the application context. The first Show loads the descriptor,
 * positions the record and derives the state (selection, insertion, variation), which drives the
 * toolbar; closing unloads the record again while the window object survives for a later Show. The
 * record image travels to the module as a blank-padded 2048-character buffer and is copied back
 * when it has changed. Loading must precede activation, and the controls must be detached before
 * the record is released.
 */
#include "services/jobs/crd4stu01.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

#include "base/env.h"
#include "base/errore.h"
#include "com/risorse.h"
#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "ret/oggetto_dichiarazione.h"
#include "services/messaggi.h"
#include "services/wizard/procedure_servizio.h"
#include "settings/utilita.h"
#include "ui/frontiera.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/pannello.h"
#include "ui/vistalib.h"
#include "records/stati.h"

namespace lavori {

namespace {

// Positions and sizes below are written in twips, 15 to the pixel, which is 1440 per inch at 96
// dpi.
constexpr int Twip = 15;
// Length of the buffers exchanged with the module; they are allocated with one more position for
// the closing NUL.
constexpr int LunghezzaLavoro = 2048;
// Smallest window size in twips: 473 by 647 pixels.
constexpr int LarghezzaMinima = 7095, AltezzaMinima = 9705;
constexpr int TestoSalvare = 4100;

// Integer division drops the remainder: P(1000) gives 66, not 67.
int P(int twip) { return twip / Twip; }

// Cuts or pads the record to exactly 2048 characters: a record of 300 gets 1748 blanks after it,
// then a NUL at index 2048. The module gets a writable copy, so the record itself changes only
// when the caller copies the result back.
std::vector<char> Buffer2048(const std::string& record) {
    std::vector<char> b(LunghezzaLavoro + 1, ' ');
    std::copy_n(record.begin(), std::min<size_t>(record.size(), LunghezzaLavoro), b.begin());
    b[LunghezzaLavoro] = '\0';
    return b;
}

// Writable, NUL-terminated copy of a text. The size includes the NUL, which is why the calls pass
// size() - 1 as the length.
std::vector<char> Testo(const std::string& t) {
    std::vector<char> b(t.begin(), t.end());
    b.push_back('\0');
    return b;
}

// The closing question of the shared helper family: text 4100 of the suite's resource library.
frmRd4stu01::ListaStudi& Lista() {
    // Shared by every window of the process and empty until ImpostaListaStudi fills it; while it
    // is empty, sbListaStudi opens the standard list.
    static frmRd4stu01::ListaStudi l;
    return l;
}

// True means the window may close. An unchanged record asks nothing; otherwise only a Yes gives
// True, and the focus goes back to the window whatever the answer.
bool fnConfermaUscita(bool variato, const std::string& titolo, QWidget* finestra) {
    if (!variato) return true;
    Risorse r;
    r.NomeLibreria(Risorse::LibreriaPredefinita);
    const int risposta =
        suite::MostraMessaggio(r.Stringa(TestoSalvare), suite::Pulsanti::SiNo, suite::Icona::Domanda, titolo, 1);
    if (finestra) finestra->setFocus(Qt::OtherFocusReason);
    return risposta == suite::vbYes;
}

}  // namespace

// ---- the window ------------------------------------------------------------------------------------

frmRd4stu01::frmRd4stu01() {
    setObjectName("frmRd4stu01");
    // Closing must not destroy the form: its lifetime belongs to the shared pointer held by the
    // plug-in, and a later Show loads the same object again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    Costruisci();
}

// A window that was closed has already been unloaded by closeEvent, so the unloading runs here
// just for one destroyed while still loaded.
frmRd4stu01::~frmRd4stu01() {
    if (caricata_) Scarica();
    LasciaSottofinestra();
}

// Takes the form out of its MDI frame before the frame goes. The frame is the form's Qt parent and
// would delete it too, so setParent(nullptr) has to come before deleteLater. The member is cleared
// first, which makes a second call, from the destructor after the shared pointer's deleter, return
// at once.
void frmRd4stu01::LasciaSottofinestra() {
    QMdiSubWindow* s = sottofinestra_.data();
    sottofinestra_ = nullptr;
    if (!s) return;
    setParent(nullptr);
    s->hide();
    s->deleteLater();
}

void frmRd4stu01::Costruisci() {
    using namespace suite::ui;
    resize(P(6975), P(9240));
    // Registers a control: the macro names the record field it is bound to, and the case number
    // identifies it to the module. The entry kept in controlli_ is what loading, validation and
    // unloading later walk through, in the order of these calls. A help number of 0 leaves the
    // control without a help context.
    auto aggiungi = [&](KelControlloBase* c, const char* tipo, const char* macro, const char* didascalia,
                        bool obbligatorio, int caso, int help) {
        c->setKelMacro(macro);
        c->setKelCase(caso);
        if (help) c->setHelpContextID(help);
        controlli_.push_back({c, tipo, macro, didascalia, obbligatorio, caso, help});
        // Each change runs the module's check for that control; when the check refuses the value,
        // the focus returns to the control.
        connect(c, &KelControlloBase::Change, this, [this, c](int, bool&) {
            if (sbdopocase(c) == 1) c->setFocus(Qt::OtherFocusReason);
        });
    };
    auto* frame1 = new QGroupBox(QStringLiteral("Dati studio"), this);
    frame1->setObjectName("Frame1");
    frame1->setGeometry(P(30), 0, P(6915), P(1245));
    auto* codice = new KelInput(frame1);
    codice->setObjectName("KelInput0");
    codice->setGeometry(P(120), P(180) + 12, P(780), P(540) - 12);
    codice->setToolTip(QStringLiteral("Codice (F5 Lista)"));
    aggiungi(codice, "KelInput", "REDCOSTU", "Codice", true, 1, 7000);
    codice->setKelAzioni(QStringLiteral("F5;Lista;F5;True|"));
    // The action declared just above for F5 arrives here by name and opens the list of offices.
    connect(codice, &KelControlloBase::KelAzione, this, [this](int, const QString& azione) {
        if (azione == QLatin1String("F5")) sbListaStudi();
    });
    auto* cf = new KelDisplay(frame1);
    cf->setObjectName("KelDisplay0");
    cf->setGeometry(P(960), P(180) + 12, P(2010), P(540) - 12);
    cf->setToolTip(QStringLiteral("Codice fiscale"));
    aggiungi(cf, "KelDisplay", "COMCOFIC", "Codice fiscale", false, 2, 0);
    auto* des = new KelDisplay(frame1);
    des->setObjectName("KelDisplay1");
    des->setGeometry(P(120), P(810), P(4890), P(315));
    aggiungi(des, "KelDisplay", "COMDESTU", "", false, 3, 0);

    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName("Frame2");
    frame2->setGeometry(P(30), P(1260), P(6915), P(7485));
    auto* anno = new KelInput(frame2);
    anno->setObjectName("KelInput1");
    anno->setGeometry(P(150), P(150), P(1800), P(480));
    anno->setToolTip(QStringLiteral("Anno contabile"));
    aggiungi(anno, "KelInput", "REDANN4", "Anno contabile", true, 4, 0);
    auto* etichettaAnno = new QLabel(QStringLiteral("Anno contabile"), frame2);
    etichettaAnno->setGeometry(P(150) + P(1800) + 8, P(150), P(2400), P(480));
    // One check box: y is in twips, and attivo and nonAttivo are the characters stored in the
    // field when it is ticked or not. The row order decides the case number, while indice only
    // names the control.
    struct Spunta {
        int indice;
        const char* macro;
        const char* didascalia;
        int y;
        const char* attivo;
        const char* nonAttivo;
        int help;
    };
    const Spunta spunte[] = {
        {11, "REDCONTRIBUENTE", "Dati contribuente alla data impegno/consegna", 690, "X", " ", 7030},
        {2, "REDINTSTU", "Stampa i&ntestazione studio nelle stampe di servizio e liste", 1065, "S", "N", 7011},
        {3, "REDMODDATA740", "Modifica data di stampa nelle stampe di &riepilogo", 1365, "X", " ", 0},
        {1, "REDCOMPCREDACC", "Com&pensazione crediti/acconti ", 1680, "X", " ", 0},
        {4, "RED8X1004", "Stampa la dicitura \"Apposta firma\" nella scelta &8 x 1000", 1995, "X", " ", 0},
        {5, "RED5X1004", "Stampa la dicitura \"Apposta firma\" nella scelta &5 x 1000", 2310, "X", " ", 0},
        {10, "RED2X1004", "Stampa la dicitura \"Apposta firma\" nella scelta &2 x 1000 (Partiti politici)", 2610, "X", " ", 0},
        {6, "REDDEFQOV", "&Definitivo Automatico quadri in variazione", 2910, "X", " ", 0},
        {7, "REDSTINT", "Stampa denominazione nella pagina di presentazione", 3210, "X", " ", 0},
        {9, "REDSELDIC740", "Disabilita Selezione Dichiarante Avanzata", 3540, "X", " ", 0},
        {0, "REDFLTER", "Riporto in stampa/telematico Terreni con reddito zero", 3870, "X", " ", 0},
        {8, "REDLASCOL", "Stampa laser a colori", 4200, "X", " ", 0},
    };
    // Cases 1 to 4 are taken by the controls above. The twelve check boxes get 5 to 16, the four
    // combos 17 to 20 and the percentage 21, so inserting or moving a row shifts the numbers the
    // module receives for those that follow.
    int caso = 5;
    for (const auto& s : spunte) {
        auto* c = new KelCheck(frame2);
        c->setObjectName(QStringLiteral("KelCheck%1").arg(s.indice));
        c->setIndex(s.indice);
        c->setCaption(QString::fromUtf8(s.didascalia));
        c->setValoreAttivo(QString::fromUtf8(s.attivo));
        c->setValoreNonAttivo(QString::fromUtf8(s.nonAttivo));
        c->setGeometry(P(150), P(s.y), P(6600), P(300));
        aggiungi(c, "KelCheck", s.macro, s.didascalia, false, caso++, s.help);
    }
    // One combo with its label. In lista each entry is the shown text, a semicolon and the stored
    // value, closed by a bar.
    struct Tendina {
        int indice;
        const char* macro;
        const char* didascalia;
        int y;
        const char* lista;
        int help;
    };
    const Tendina tendine[] = {
        {0, "REDPERSFIRM740", "Personalizzazione firma nei modelli", 4560,
         "1 - Stampa delle X;1|2 - Stampa del cognome e del nome del dichiarante;2|3 - Stampa del cognome e del nome "
         "del rappresentante;3|",
         7012},
        {2, "REDINCFIRM740", "Firma dell'incaricato", 5160,
         "1 - Stampa delle X;1|2 - Stampa del cognome e del nome dell'Incaricato;2|", 0},
        {4, "REDCAFPRO", "Firma del responsabile CAF o Professionista (Visto di conformità)", 5790,
         "1 - Stampa delle X;1|2 - Stampa del cognome e del nome del CAF o Professionista;2|", 0},
        {5, "REDPROCERT", "Firma del professionista (Certificazione Tributaria) ", 6420,
         "1 - Stampa delle X;1|2 - Stampa del cognome e del nome del professionista;2|", 0},
    };
    for (const auto& t : tendine) {
        auto* l = new QLabel(QString::fromUtf8(t.didascalia), frame2);
        // The label ends where the combo begins: for y 4560, which is pixel 304, the label covers
        // 302 to 318 and the combo 318 to 342.
        l->setGeometry(P(150), P(t.y) - 2, P(6600), 16);
        auto* c = new KelCombo(frame2);
        c->setObjectName(QStringLiteral("KelCombo%1").arg(t.indice));
        c->setIndex(t.indice);
        c->setLista(QString::fromUtf8(t.lista));
        c->setGeometry(P(150), P(t.y) + 14, P(5130), 24);
        aggiungi(c, "KelCombo", t.macro, t.didascalia, false, caso++, t.help);
    }
    auto* etichetta = new QLabel(QStringLiteral("Percentuale di maggiorazione da utilizzare nella rateizzazione"), frame2);
    etichetta->setObjectName("Label16");
    etichetta->setWordWrap(true);
    etichetta->setGeometry(P(150), P(6960), P(4350), 34);
    auto* perc = new KelInput(frame2);
    perc->setObjectName("KelInput3");
    perc->setGeometry(P(4575), P(7050), P(1000), P(360));
    aggiungi(perc, "KelInput", "REDPERCMAGG740", "Percentuale di maggiorazione da utilizzare nella rateizzazione",
             false, caso++, 7020);

    txtFittizio_ = new QLineEdit(this);
    txtFittizio_->setObjectName("txtFittizio");
    txtFittizio_->setGeometry(P(5880), P(930), P(270), P(300));
    txtFittizio_->installEventFilter(this);

    sbChild_ = new QStatusBar(this);
    sbChild_->setObjectName("sbChild");
    sbChild_->setGeometry(0, P(8865), P(6975), P(375));
    pannelloInfo_ = new QLabel(QStringLiteral("Pronto"));
    pannelloStato_ = new QLabel(QStringLiteral("Selezione"));
    sbChild_->addWidget(pannelloInfo_, 1);
    sbChild_->addPermanentWidget(pannelloStato_);
}

QString frmRd4stu01::TestoStato() const { return pannelloStato_->text(); }

// Looks a control up by its record field; null when no control is bound to that name, so callers
// test the result.
suite::ui::KelControlloBase* frmRd4stu01::Controllo(const std::string& campo) const {
    for (const auto& c : controlli_)
        if (c.macro == campo) return c.controllo;
    return nullptr;
}

void frmRd4stu01::Show(std::int16_t& Mode, Variante&) {
    // Loads on the first Show and again after a close, which clears caricata_. When loading fails,
    // nothing is shown.
    if (!caricata_ && !Carica()) return;
    try {
        // The MDI frame is created once and reused by later calls. Without a main window or an MDI
        // area in it, the form opens as a window of its own.
        if (!sottofinestra_ && !parentWidget()) {
            auto* frame = suite::ui::WidgetDaHandle(wizard::fnHwndPrincipale());
            QMdiArea* area = frame ? frame->findChild<QMdiArea*>() : nullptr;
            if (area) {
                sottofinestra_ = area->addSubWindow(this);
                sottofinestra_->setAttribute(Qt::WA_DeleteOnClose, false);
                sottofinestra_->setMinimumSize(P(LarghezzaMinima), P(AltezzaMinima));
                sottofinestra_->resize(P(LarghezzaMinima), P(AltezzaMinima));
                // Qt also sends this signal with a null window when no subwindow is active, and
                // for the other subwindows of the area; both are filtered out, as is a form that
                // is not loaded.
                connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
                    if (s && s == sottofinestra_ && caricata_) Attivazione();
                });
            }
        }
        if (Mode != 0) setWindowModality(Qt::ApplicationModal);
        // closeEvent hides the frame, so a reopened form stays invisible unless the frame is shown
        // again too.
        if (sottofinestra_) sottofinestra_->show();
        QWidget::show();
        // Called directly because the activation signal is not connected when the form has no MDI
        // frame.
        Attivazione();
    } catch (...) {
        // errors inside the window's Show are ignored
    }
}

// Loads the descriptor, opens its first archive and binds the controls to the record. The
// descriptor stays in a local pointer until the archive is open, so a failure before that leaves
// pds_ as it was.
bool frmRd4stu01::fnCaricaDescrittore() {
    try {
        auto pds = std::make_unique<Pds>();
        if (!pds->Load(DescrittoreStudio)) return false;
        titolo_ = TitoloStudio;
        setWindowTitle(QString::fromUtf8(TitoloStudio));
        const int numero = pds->ApriArchivio(0);
        if (numero < 0) return false;
        pds_ = std::move(pds);
        m_oRecord = pds_->Record(0);
        for (const auto& c : controlli_) c.controllo->Attach(m_oRecord);
        m_oRecord->Attach(numero);
        sbNuovoRecord();
        return true;
    } catch (...) {
        // a descriptor that cannot be loaded answers False; the caller shows its loading error
        return false;
    }
}

// Prepares the window for use: toolbar, descriptor, record events, first positioning, the module's
// step after reading. The record events are connected after fnCaricaDescrittore, so the clearing
// and key filling done there do not reach these handlers.
bool frmRd4stu01::Carica() {
    primaAttivazione_ = true;
    retAsTab_ = true;
    if (childApp_) {
        bool esito = false;
        childApp_->ImpostaFinestra(suite::ui::HandleDi(this), esito);
        Utilita::Istanza().SalvaImpostazione(wizard::fnApplicazioneAttiva() + "\\" + childApp_->Nome() + "\\Run",
                                             "Grassetto", "1");
    }
    m_oStdToolBar = std::make_shared<StdToolBar>();
    if (!fnCaricaDescrittore()) {
        suite::MostraMessaggio(std::string("Errore nel caricamento del descrittore <") + DescrittoreStudio + ".x>",
                               suite::Pulsanti::OK, suite::Icona::Critico, titolo_);
        return false;
    }
    // the record events
    m_oRecord->ChangeRecord.Collega([this] {
        // A completed read that ended before the first or after the last record has nothing to
        // modify, so it counts as an insertion; on a real record it is a variation. Any other
        // record state goes back to selection.
        if (m_oRecord->State() == records::StatoFatto)
            sbImpostaStato(m_oRecord->Bof() || m_oRecord->Eof() ? stato_record::Inserimento : stato_record::Variazione);
        else
            sbImpostaStato(stato_record::Selezione);
        // Moving to another record is not an edit: the changed mark is dropped and Save stays off
        // until a field changes.
        m_oRecord->setChanged(false);
        m_oStdToolBar->Disable(StdToolBar::Save);
        Aggiorna();
    });
    m_oRecord->FieldChange.Collega([this](::Field&) {
        // In selection, typing serves to choose a record, so it must neither enable Save nor cause
        // the question on closing.
        if (stato_ == stato_record::Selezione) {
            m_oRecord->setChanged(false);
            return;
        }
        m_oStdToolBar->Enable(StdToolBar::Save);
        Aggiorna();
    });
    // The result sets the state: 0 is an existing record, 1 a new one, and -2 with a not-found
    // error abandons the loading. Any other result leaves the state as it is.
    const int esito = m_oRecord->Reposition(false);
    if (esito == -2 && m_oRecord->Iserrno() == records::ErrNonTrovato) return false;
    if (esito == 0)
        sbImpostaStato(stato_record::Variazione);
    else if (esito == 1)
        sbImpostaStato(stato_record::Inserimento);
    // Lets the module complete the record just read, before the controls first show it.
    PassaBuffer([](std::string& b) {
        auto buf = Buffer2048(b);
        auto nome = Testo(DescrittoreStudio);
        kelrd4ser02w32::WSbFunzioneDopoLetturaRecordRD(buf.data(), LunghezzaLavoro, nome.data(),
                                                      static_cast<int32_t>(nome.size() - 1));
        b.assign(buf.data(), LunghezzaLavoro);
    });
    // the accounting year accepts input only in-house
    const auto kel = suite::AmbienteLeggi("KEL");
    // The search from position 0 is a prefix test: "KEL1" passes, "XKEL" and an unset variable do
    // not, and then the year stays read-only.
    const bool interno = kel && kel->substr(0, std::min<size_t>(kel->size(), 255)).rfind("KEL", 0) == 0;
    if (auto* anno = dynamic_cast<suite::ui::KelInput*>(Controllo("REDANN4"))) anno->Editor()->setReadOnly(!interno);
    // The module may have rewritten the buffer above; that is not an edit by the user.
    m_oRecord->setChanged(false);
    // Set this late so that changes raised by the controls during loading are ignored: sbdopocase
    // and Attivazione return at once while it is false.
    caricata_ = true;
    if (byLink_) sbPrimaLettura();
    return true;
}

// Runs a call on a copy of the record. The callers hand back 2048 characters, so the result is cut
// to the record's own length: with a record of 500, the 1548 blanks added for the call are
// dropped. Records must not exceed 2048 characters, since the rest would come back blank.
// setBuffer is skipped when nothing changed.
void frmRd4stu01::PassaBuffer(const std::function<void(std::string&)>& chiamata) {
    const int lunghezza = static_cast<int>(m_oRecord->buffer().size());
    std::string b = m_oRecord->buffer();
    chiamata(b);
    b.resize(static_cast<size_t>(lunghezza), ' ');
    if (b != m_oRecord->buffer()) m_oRecord->setBuffer(b);
}

// Starts from the caller's buffer when the window was opened by link with that flag, otherwise
// from an empty record. The office key is filled in only where it is missing, so a key supplied by
// the caller is kept.
void frmRd4stu01::sbNuovoRecord() {
    if (byLink_ && ConFlag(flag_finestra::BufferChiamante))
        m_oRecord->setBuffer(buffer_);
    else
        m_oRecord->Clear();
    // the income returns' office record
    if (m_oRecord->Field("STKEY").IsEmpty()) m_oRecord->Field("STKEY").SetValue(ChiaveStudio);
    // Filling in the key must not make an untouched record look edited.
    m_oRecord->setChanged(false);
}

// First check of a window opened by link: a failed read clears the record, a missing one is
// prepared by the module for insertion, and an existing one is refused unless the caller declared
// it with RecordEsistente.
void frmRd4stu01::sbPrimaLettura() {
    if (txtFittizio_->isEnabled()) txtFittizio_->setEnabled(false);
    if (m_oRecord->Fields().Item(0).IsEmpty()) return;
    if (m_oRecord->State() < records::StatoFatto) {
        // Not found and end of data are normal outcomes and stay silent; other errors are shown,
        // and the record is cleared in either case.
        if (m_oRecord->Iserrno() != records::ErrNonTrovato && m_oRecord->Iserrno() != records::ErrFineDati)
            suite::MostraMessaggio("LETTURA NEWREC:" + std::to_string(m_oRecord->Iserrno()));
        m_oRecord->Clear();
    } else if (m_oRecord->State() == records::StatoNessunRecord) {
        PassaBuffer([](std::string& b) {
            auto buf = Buffer2048(b);
            auto nome = Testo(DescrittoreStudio);
            kelrd4ser02w32::WFnChiamate(buf.data(), LunghezzaLavoro, nome.data(), static_cast<int32_t>(nome.size() - 1));
            b.assign(buf.data(), LunghezzaLavoro);
        });
        sbImpostaStato(stato_record::Inserimento);
    } else if (m_oRecord->State() == records::StatoFatto && byLink_ && !ConFlag(flag_finestra::RecordEsistente)) {
        suite::MostraMessaggio("Dati già immessi.", suite::Pulsanti::OK, suite::Icona::Critico, titolo_);
        close();
    }
}

// Runs at each Show and each time the MDI frame becomes active, so the descriptor and the
// application context always refer to the window in front.
void frmRd4stu01::Attivazione() {
    if (!caricata_) return;
    if (pds_) pds_->Attiva();
    if (childApp_) {
        bool esito = false;
        childApp_->Prepara(esito);
        childApp_->ImpostaFinestra(suite::ui::HandleDi(this), esito);
    }
    setWindowTitle(QString::fromUtf8(TitoloStudio));
    // Done once per loading: later activations must not refresh the controls and toolbar over what
    // the user is typing.
    if (primaAttivazione_) {
        primaAttivazione_ = false;
        for (const auto& c : controlli_) c.controllo->AggiornaDaRecord();
        m_oStdToolBar->Disable(StdToolBar::Tutti);
        if (stato_ == stato_record::Variazione)
            m_oStdToolBar->Enable(StdToolBar::Delete | StdToolBar::Save);
        else if (stato_ == stato_record::Inserimento)
            m_oStdToolBar->Enable(StdToolBar::Save);
        // Sent directly because Aggiorna stays silent for a window opened by link, and the
        // container must receive the toolbar at least once.
        StdTbChange(m_oStdToolBar);
    }
    Aggiorna();
}

void frmRd4stu01::Aggiorna() {
    if (!byLink_ && m_oStdToolBar) StdTbChange(m_oStdToolBar);
}

// Keeps the state, its text in the status bar and the toolbar in step. A value that is neither
// selection nor insertion is treated as a variation. Before the toolbar exists, just the state and
// the text are set.
void frmRd4stu01::sbImpostaStato(int stato) {
    stato_ = stato;
    pannelloStato_->setText(stato == stato_record::Selezione     ? stato_record::TestoSelezione
                            : stato == stato_record::Inserimento ? stato_record::TestoInserimento
                                                                 : stato_record::TestoVariazione);
    if (!m_oStdToolBar) return;
    if (stato == stato_record::Selezione) {
        // Everything goes off first and New comes on afterwards; the reverse order would switch
        // New off again.
        m_oStdToolBar->Disable(StdToolBar::Tutti);
        m_oStdToolBar->Enable(StdToolBar::New);
    } else if (stato == stato_record::Inserimento) {
        m_oStdToolBar->Enable(StdToolBar::Save);
        m_oStdToolBar->Disable(StdToolBar::NuovoCancellaScorri);
    } else if (!byLink_) {
        m_oStdToolBar->Enable(StdToolBar::Delete | StdToolBar::Save);
        m_oStdToolBar->Disable(StdToolBar::New);
    } else {
        m_oStdToolBar->Enable(StdToolBar::Save);
        // A window opened by link can save its record but neither delete it nor start another.
        m_oStdToolBar->Disable(StdToolBar::New | StdToolBar::Delete);
    }
    Aggiorna();
}

// Has the module check the control just changed, which may also rewrite the record. Returns 1 when
// the focus must go back to the control, that is when the module answers -1, and 0 otherwise,
// including before loading or for an unregistered control.
int frmRd4stu01::sbdopocase(suite::ui::KelControlloBase* ctrl) {
    if (!m_oRecord || !caricata_) return 0;
    const ImpostazioniControllo* imp = nullptr;
    for (const auto& c : controlli_)
        if (c.controllo == ctrl) imp = &c;
    if (!imp) return 0;
    ::Field* f = m_oRecord->Fields().Trova(imp->macro);
    // The module locates the field by its start in the record; 0 is passed when the record has no
    // field of that name.
    const int inizio = f ? f->Start() : 0;
    int32_t esito = 0;
    PassaBuffer([&](std::string& b) {
        auto buf = Buffer2048(b);
        auto nome = Testo(DescrittoreStudio);
        esito = kelrd4ser02w32::WfnDopoCasePersProc(buf.data(), LunghezzaLavoro, inizio, imp->caso, nome.data(),
                                                    static_cast<int32_t>(nome.size() - 1));
        b.assign(buf.data(), LunghezzaLavoro);
    });
    // An accepted value can affect the other fields, so the module goes over them again; after a
    // refusal they are left alone.
    if (esito != -1) sbPrimoCase();
    setFocus(Qt::OtherFocusReason);
    return esito == -1 ? 1 : 0;
}

// Passes the controls to the module one at a time, skipping the display ones. The buffer is copied
// back after each call, so a call sees what the earlier ones changed, and the order of controlli_
// matters.
void frmRd4stu01::sbPrimoCase() {
    for (const auto& c : controlli_) {
        if (c.tipo == "KelDisplay") continue;
        ::Field* f = m_oRecord->Fields().Trova(c.macro);
        const int inizio = f ? f->Start() : 0;
        PassaBuffer([&](std::string& b) {
            auto buf = Buffer2048(b);
            auto nome = Testo(DescrittoreStudio);
            kelrd4ser02w32::WfnSaltaCampiPersProc(buf.data(), LunghezzaLavoro, inizio, c.caso, nome.data(),
                                                  static_cast<int32_t>(nome.size() - 1));
            b.assign(buf.data(), LunghezzaLavoro);
        });
    }
}

// Replaces the F5 list for all windows of the process; an empty function brings the standard list
// back.
void frmRd4stu01::ImpostaListaStudi(ListaStudi l) { Lista() = std::move(l); }

// The module translates both ways: with a last argument of 1 it turns the record into the list's
// key, with 0 it turns the chosen row back into a record image. Only the three office fields are
// then taken from that image, so the other settings in the record survive.
void frmRd4stu01::sbListaStudi() {
    if (!m_oRecord) return;
    auto nome = Testo(DescrittoreStudio);
    auto record = Buffer2048(m_oRecord->buffer());
    std::vector<char> vista(LunghezzaLavoro + 1, ' ');
    vista[LunghezzaLavoro] = '\0';
    kelrd4ser02w32::WSbVistaRdPersProc(record.data(), LunghezzaLavoro, vista.data(), LunghezzaLavoro, nome.data(),
                                       static_cast<int32_t>(nome.size() - 1), 1);
    std::string chiave(vista.data(), LunghezzaLavoro);
    const int esito = Lista() ? Lista()("uniuniv0", chiave) : suite::ui::ListaVista().Mostra("uniuniv0", chiave, "", -1);
    // A nonzero result means no row was taken: the record stays as it is and the focus returns to
    // the code.
    if (esito != 0) {
        if (auto* c = Controllo("REDCOSTU")) c->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The list may return a key of another length; at exactly 2048 characters the copy fits the
    // view buffer and leaves its closing NUL in place.
    chiave.resize(LunghezzaLavoro, ' ');
    std::copy(chiave.begin(), chiave.end(), vista.begin());
    std::vector<char> immagine(LunghezzaLavoro + 1, ' ');
    immagine[LunghezzaLavoro] = '\0';
    kelrd4ser02w32::WSbVistaRdPersProc(immagine.data(), LunghezzaLavoro, vista.data(), LunghezzaLavoro, nome.data(),
                                       static_cast<int32_t>(nome.size() - 1), 0);
    for (const char* campo : {"REDCOSTU", "COMCOFIC", "COMDESTU"}) {
        ::Field& f = m_oRecord->Field(campo);
        // The image has the record's layout, so each field is lifted by its own start and length.
        f.SetRawValue(std::string_view(immagine.data() + f.Start(), static_cast<size_t>(f.Length())));
    }
    for (const auto& c : controlli_) c.controllo->AggiornaDaRecord();
}

// True when no mandatory field is empty. Only inputs and combos registered as mandatory count,
// which today means the code and the accounting year; the missing ones are listed in a single
// message.
bool frmRd4stu01::fnControllaObbligatori() {
    std::string elenco;
    suite::ui::KelControlloBase* primo = nullptr;
    for (const auto& c : controlli_) {
        // isVisibleTo looks at the control relative to the form, so it holds even while the form
        // itself is not on screen.
        if ((c.tipo != "KelInput" && c.tipo != "KelCombo") || !c.obbligatorio || !c.controllo->isVisibleTo(this))
            continue;
        ::Field* f = m_oRecord->Fields().Trova(c.macro);
        if (!f || !f->IsEmpty()) continue;
        elenco += c.didascalia + "\r\n";
        // The focus goes to the first missing field that can receive it; disabled ones are still
        // listed.
        if (!primo && c.controllo->isEnabled()) primo = c.controllo;
    }
    const bool vuoto = elenco.find_first_not_of(" \r\n") == std::string::npos;
    if (!vuoto) {
        suite::MostraMessaggio("I seguenti campi obbligatori non sono stati compilati : \r\n" + elenco,
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!");
        if (primo) primo->setFocus(Qt::OtherFocusReason);
    }
    return vuoto;
}

bool frmRd4stu01::fnSalva() {
    try {
        // the field being edited commits its value
        if (auto* w = QApplication::focusWidget(); w && isAncestorOf(w)) w->clearFocus();
        if (!fnControllaObbligatori()) return true;
        auto buf = Buffer2048(m_oRecord->buffer());
        auto nome = Testo(DescrittoreStudio);
        // A result of 0 is a failed write. The state is passed along so that the module can tell
        // an insertion from a variation.
        if (kelrd4ser02w32::WSbRegistra(buf.data(), LunghezzaLavoro, nome.data(), static_cast<int32_t>(nome.size() - 1),
                                        stato_) == 0) {
            suite::MostraMessaggio("SCRITTURA:" + std::to_string(m_oRecord->Iserrno()), suite::Pulsanti::OK,
                                   suite::Icona::Nessuna, titolo_);
            return false;
        }
        // The module may have completed the record while writing, so its version replaces the one
        // in memory, cut back to the record's length.
        std::string b(buf.data(), LunghezzaLavoro);
        b.resize(m_oRecord->buffer().size(), ' ');
        m_oRecord->setBuffer(b);
        m_oRecord->setChanged(false);
        // The plug-in's Show sets the declaration before opening the window. Without one, this
        // error ends in the catch below and the answer is False.
        if (!dichiarazione_) throw Errore(91, "Variabile oggetto non impostata");
        dichiarazione_->AggiornaStudio();
        // Tells closeEvent to skip the question about unsaved changes.
        chiusura_ = true;
        close();
        return true;
    } catch (...) {
        // a save that fails answers False, so the window stays open on its data
        return false;
    }
}

// Deletes the record after confirmation. Outside the variation state there is no stored record to
// delete, so it answers False without asking.
bool frmRd4stu01::fnCancella() {
    try {
        if (stato_ != stato_record::Variazione) return false;
        if (suite::MostraMessaggio("Conferma cancellazione?", suite::Pulsanti::SiNo, suite::Icona::Domanda, titolo_, 1) !=
            suite::vbYes) {
            setFocus(Qt::OtherFocusReason);
            return false;
        }
        auto buf = Buffer2048(m_oRecord->buffer());
        const int32_t esito = kelrd4ser02w32::WFnCancellaRecord(buf.data(), LunghezzaLavoro);
        if (dichiarazione_) dichiarazione_->AggiornaStudio();
        // As with saving, 0 is the failure: the window then stays open after the message.
        if (esito != 0) {
            chiusura_ = true;
            close();
            return true;
        }
        suite::MostraMessaggio("CANCELLAZIONE:" + std::to_string(m_oRecord->Iserrno()), suite::Pulsanti::OK,
                               suite::Icona::Nessuna, titolo_);
        return false;
    } catch (...) {
        // a delete that fails answers False, so the window stays open on its data
        return false;
    }
}

// Runs a toolbar command. Save and delete answer with their own outcome and, on True, also store
// the exit state in the settings; a name not handled here does nothing and answers True.
bool frmRd4stu01::Execute(const std::string& a) {
    if (a == "Save" || a == "SaveContinue") {
        const bool esito = fnSalva();
        if (esito)
            Utilita::Istanza().SalvaImpostazione(wizard::fnApplicazioneAttiva() + "\\Settings", "LastQuadroExitState",
                                                 "DOSCROLL");
        return esito;
    }
    if (a == "New") {
        sbNuovoRecord();
        return true;
    }
    if (a == "Delete") {
        const bool esito = fnCancella();
        if (esito)
            Utilita::Istanza().SalvaImpostazione(wizard::fnApplicazioneAttiva() + "\\Settings", "LastQuadroExitState",
                                                 "DOSCROLL");
        return esito;
    }
    if (a == "Exit") close();
    return true;
}

void frmRd4stu01::closeEvent(QCloseEvent* e) {
    // Both conditions are needed: a changed record for which Save is off has nothing the user
    // could save, so no question is asked.
    const bool variato = m_oRecord && m_oStdToolBar && m_oRecord->Changed() && m_oStdToolBar->Test(StdToolBar::Save);
    if (!chiusura_ && !fnConfermaUscita(variato, titolo_, this)) {
        e->ignore();
        return;
    }
    // The exemption holds for one closing; the object is reused, so leaving it set would silence
    // the question next time.
    chiusura_ = false;
    e->accept();
    if (caricata_) Scarica();
    // The frame is a separate window and would stay on screen empty.
    if (sottofinestra_) sottofinestra_->hide();
}

// Undoes Carica. caricata_ goes false first, so activations and changes raised meanwhile are
// ignored. The controls are detached while the record still exists, and the record is released
// before the descriptor it came from.
void frmRd4stu01::Scarica() {
    caricata_ = false;
    if (m_oStdToolBar && !byLink_) {
        m_oStdToolBar->Disable(StdToolBar::Tutti);
        StdTbChange(m_oStdToolBar);
    }
    for (const auto& c : controlli_) {
        try {
            c.controllo->Detach();
        } catch (...) {
            // closing goes on with the other controls: one that cannot be detached holds nothing of the job's
        }
    }
    if (childApp_) {
        bool esito = false;
        // Handle 0 replaces the window registered at loading and activation, so the context no
        // longer points to a closed one.
        childApp_->ImpostaFinestra(0, esito);
    }
    m_oRecord.reset();
    pds_.reset();
}

void frmRd4stu01::keyPressEvent(QKeyEvent* e) {
    std::int16_t k = 0, s = 0;
    if (!suite::ui::CodiceTasto(*e, k, s)) return QWidget::keyPressEvent(e);
    // The container receives the key by reference and may change it or set it to zero; the tests
    // below work on what it leaves.
    if (!byLink_) KeyDownForm(k, s);
    // Enter moves to the next field as Tab would.
    if (k == 13 && retAsTab_ && QApplication::focusWidget()) {
        focusNextChild();
        return;
    }
    // Esc goes through closeEvent, so unsaved changes still raise the question.
    if (k == 27) {
        close();
        return;
    }
    sbGestioneTastiForm(k, s, *this);
    // A key set to zero has been consumed and does not reach Qt's own handling.
    if (k != 0) QWidget::keyPressEvent(e);
}

void frmRd4stu01::keyReleaseEvent(QKeyEvent* e) {
    std::int16_t k = 0, s = 0;
    if (suite::ui::CodiceTasto(*e, k, s) && !byLink_) KeyUpForm(k, s);
    QWidget::keyReleaseEvent(e);
}

// Keeps the form at its minimum size, except while minimized. Built at 465 by 616 pixels, it grows
// to 473 by 647; the inner resize brings one more event, which finds both sides large enough and
// stops.
void frmRd4stu01::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (isMinimized()) return;
    if (height() < P(AltezzaMinima) || width() < P(LarghezzaMinima))
        resize(std::max(width(), P(LarghezzaMinima)), std::max(height(), P(AltezzaMinima)));
}

// ---- the plug-in -------------------------------------------------------------------------------------

cRd4stu01::cRd4stu01() {
    const std::string titolo = std::string("Inizialize") + TitoloStudio;
    suite::ui::Frontiera(suite::ui::Avviso{titolo, suite::Icona::Esclamazione, suite::ui::Cattura::SoloErrori}, [&] {
        auto* f = new frmRd4stu01();
        viva_ = f;
        // Qt may already have destroyed the form together with a parent window. The QPointer turns
        // null in that case, and the deleter then does nothing instead of deleting it twice.
        finestra_ = std::shared_ptr<frmRd4stu01>(f, [viva = QPointer<frmRd4stu01>(f)](frmRd4stu01*) {
            if (!viva) return;
            viva->LasciaSottofinestra();
            delete viva.data();
        });
        gestore_ = std::make_shared<GestoreFinestra>();
        gestore_->frmGestione(finestra_);
    });
    // Show uses gestore_ without testing it, so one must exist even when the block above ended
    // early.
    if (!gestore_) gestore_ = std::make_shared<GestoreFinestra>();
}

// The context goes last: a window destroyed while loaded still calls its ChildApp, which lives
// inside contesto_.
cRd4stu01::~cRd4stu01() {
    finestra_.reset();
    gestore_.reset();
    contenitore_.reset();
    contesto_.reset();
}

// Can be called again with another container: the old links are removed first, or toolbar and key
// events would arrive twice. The handlers hold a weak reference, so the window does not keep the
// container alive, and events after its end are dropped. A null container also clears the
// declaration, and Show then does nothing.
void cRd4stu01::Contenitore(std::shared_ptr<IAppContainer> c) {
    contenitore_ = std::move(c);
    dichiarazione_ = contenitore_ ? DichiarazioneDaContenitore(*contenitore_) : nullptr;
    if (!finestra_) return;
    finestra_->StdTbChange.ScollegaTutti();
    finestra_->KeyDownForm.ScollegaTutti();
    finestra_->KeyUpForm.ScollegaTutti();
    std::weak_ptr<IAppContainer> w = contenitore_;
    finestra_->StdTbChange.Collega([w](std::shared_ptr<StdToolBar>& b) {
        if (auto k = w.lock()) k->RefreshToolBar(b);
    });
    finestra_->KeyDownForm.Collega([w](std::int16_t& k, std::int16_t& s) {
        if (auto c = w.lock()) c->KeyDownForm(k, s);
    });
    finestra_->KeyUpForm.Collega([w](std::int16_t& k, std::int16_t& s) {
        if (auto c = w.lock()) c->KeyUpForm(k, s);
    });
}

void cRd4stu01::Show(std::int16_t& Mode, Variante& Param) {
    if (!dichiarazione_ || !finestra_) return;
    contesto_ = std::make_unique<ContestoLavoro>();
    contesto_->Registra("KelRd4Ser02lib.cRd4stu01", wizard::fnHwndPrincipale());
    finestra_->Dichiarazione(dichiarazione_);
    // The pointer has an empty owner and merely refers to the context's ChildApp, so contesto_
    // must live as long as the window uses it.
    finestra_->ClsChildApp(std::shared_ptr<::ChildApp>(std::shared_ptr<::ChildApp>{}, &contesto_->App()));
    gestore_->Show(Mode, Param);
}

}  // namespace lavori
