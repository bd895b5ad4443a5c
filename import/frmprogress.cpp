#include "import/frmprogress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "base/errore.h"
#include "import/dispatcher.h"
#include "import/routine.h"
#include "import/ucredimpte.h"
#include "services/messaggi.h"
#include "ui/frontiera.h"
#include "ui/kelinput.h"

using namespace importazione;

namespace {

constexpr const char* kTitoloDomanda = "Attenzione!";
constexpr const char* kAbbandona = "Si vuole abbandonare l'importazione?";
constexpr const char* kInterrompi = "Si vuole interrompere l'elaborazione?";
constexpr const char* kTitoloDialogo = "Importazione da telematico";
constexpr const char* kTitoloInCorso = "Elaborazione in corso ...";

// The bars show the run's single-precision values over this many steps.
constexpr int PassiBarra = 1000;
// The run moves the bars at every field slot of every record, thousands of times a second: they
// are painted again at most this often (and at once when one is empty or full), which the eye
// cannot tell from every step, instead of taking most of the run's time in painting.
constexpr qint64 IntervalloRidisegnoMs = 50;
// The window's messages are let in at most this often while the run goes on (ElaboraMessaggi).
constexpr qint64 IntervalloMessaggiMs = 20;

// Places in twips, as the dialog was laid out.
struct Posto {
    int x, y, w, h;
};
constexpr Posto kDialogo{0, 0, 8010, 4170};
constexpr Posto kAnnulla{6795, 3645, 1125, 405};
constexpr Posto kOk{5580, 3645, 1125, 405};
constexpr Posto kSceltaFile{0, 15, 7935, 3570};
constexpr Posto kProgresso{45, 60, 7920, 3495};
constexpr Posto kLabel0{15, 165, 7860, 765};
constexpr Posto kBarra0{0, 960, 7860, 330};
constexpr Posto kLabel1{0, 1410, 7860, 255};
constexpr Posto kBarra1{-15, 1725, 7860, 330};

QRect Rettangolo(const Posto& p) {
    const int t = suite::ui::TwipPerPixel;
    return QRect(p.x / t, p.y / t, p.w / t, p.h / t);
}

QLabel* Etichetta(const char* testo, QWidget* padre) {
    auto* l = new QLabel(QString::fromUtf8(testo), padre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

int Passi(float valore, float massimo) {
    return massimo > 0 ? static_cast<int>(static_cast<double>(valore) / massimo * PassiBarra) : 0;
}

// The boundary of a click: an error is shown, never thrown into Qt.
template <typename F>
void Frontiera(F&& f) {
    suite::ui::Frontiera(kTitoloDialogo, std::forward<F>(f));
}

}  // namespace

FrmProgress::FrmProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("FrmProgress"));
    setWindowTitle(QString::fromUtf8(kTitoloDialogo));
    setFixedSize(Rettangolo(kDialogo).size());
    setModal(true);

    ucRedImpTe1_ = new UCRedImpTe(this);
    ucRedImpTe1_->setObjectName(QStringLiteral("UCRedImpTe1"));
    ucRedImpTe1_->setGeometry(Rettangolo(kSceltaFile));
    progresso_ = new QFrame(this);
    progresso_->setFrameShape(QFrame::NoFrame);
    progresso_->setGeometry(Rettangolo(kProgresso));
    label0_ = Etichetta("Creazione Strutture", progresso_);
    label0_->setGeometry(Rettangolo(kLabel0));
    barra0_ = new QProgressBar(progresso_);
    barra0_->setGeometry(Rettangolo(kBarra0));
    label1_ = Etichetta("Acquisizione dati", progresso_);
    label1_->setGeometry(Rettangolo(kLabel1));
    barra1_ = new QProgressBar(progresso_);
    barra1_->setGeometry(Rettangolo(kBarra1));
    for (QProgressBar* b : {barra0_, barra1_}) {
        b->setRange(0, PassiBarra);
        b->setTextVisible(false);
    }
    ok_ = new QPushButton(QStringLiteral("Ok"), this);
    ok_->setObjectName(QStringLiteral("Command1_0"));
    ok_->setGeometry(Rettangolo(kOk));
    annulla_ = new QPushButton(QStringLiteral("Annulla"), this);
    annulla_->setObjectName(QStringLiteral("Command1_1"));
    annulla_->setGeometry(Rettangolo(kAnnulla));
    connect(ok_, &QPushButton::clicked, this, [this] { Frontiera([&] { ClicOk(); }); });
    connect(annulla_, &QPushButton::clicked, this, [this] { Frontiera([&] { ClicAnnulla(); }); });

    // Load: the letters, the bars, the dispatcher; the file choice shown.
    auto& r = Importazione();
    r.Lettere = LettereElementi();
    r.RegimeMappa = " ";
    r.Progresso = this;
    r.EventoElaboraQuadro = [this](Record& oRecord) { emit ElaboraQuadro(oRecord); };
    r.Dispatcher = std::make_unique<CGestFunzioni>();
    NumCampi(1);
    NumElem(1);
    AzzeraCampi();
    AzzeraCedimenti();
    progresso_->hide();
    ucRedImpTe1_->show();
    ucRedImpTe1_->Procedura(r.Procedura);
    try {
        ucRedImpTe1_->Load();
    } catch (...) {
        // a dialog that is not made leaves no hook of itself in the run's state
        RilasciaDialogo();
        throw;
    }
    ok_->show();
}

FrmProgress::~FrmProgress() {
    while (puntatori_ > 0) RipristinaPuntatore();
    RilasciaDialogo();
}

void FrmProgress::QuadroElaborato(const std::string& quadro) { Importazione().QuadroElaborato = quadro; }

void FrmProgress::ScriviCampo(const std::string& codice, const std::string& valore) {
    Routine().ScriviCampo(codice, valore);
}

void FrmProgress::Didascalia(const std::string& testo) { label0_->setText(QString::fromStdString(testo)); }

void FrmProgress::Clessidra() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++puntatori_;
}

void FrmProgress::RipristinaPuntatore() {
    if (puntatori_ <= 0) return;
    --puntatori_;
    QApplication::restoreOverrideCursor();
}

void FrmProgress::Ridisegna() {
    const int campi = Passi(ValoreCampi(), NumCampi());
    const int elementi = Passi(ValoreElementi(), NumElem());
    if (campi == barra0_->value() && elementi == barra1_->value()) return;
    // A bar that has just emptied or filled is shown at once.
    const auto estremo = [](int passi, const QProgressBar* b) {
        return passi != b->value() && (passi == 0 || passi == PassiBarra);
    };
    if (ridisegno_.isValid() && ridisegno_.elapsed() < IntervalloRidisegnoMs && !estremo(campi, barra0_) &&
        !estremo(elementi, barra1_))
        return;
    barra0_->setValue(campi);
    barra1_->setValue(elementi);
    progresso_->repaint();
    ridisegno_.start();
}

void FrmProgress::ElaboraMessaggi() {
    // Every tenth step of the run comes here, tens of thousands of times in a large file: the
    // window's messages ("Annulla" above all) are let in at most this often, which no user can
    // tell from every time.
    if (messaggi_.isValid() && messaggi_.elapsed() < IntervalloMessaggiMs) return;
    QApplication::processEvents();
    messaggi_.start();
}

void FrmProgress::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    update();
}

void FrmProgress::ClicOk() {
    if (!ucRedImpTe1_->Validate()) return;
    progresso_->show();
    ucRedImpTe1_->hide();
    ok_->hide();
    setWindowTitle(QString::fromUtf8(kTitoloInCorso));
    StartImportazione(ucRedImpTe1_->NomeFile());
    Chiudi();
}

void FrmProgress::ClicAnnulla() {
    const bool scelta = !ok_->isHidden();
    const int risposta = suite::MostraMessaggio(scelta ? kAbbandona : kInterrompi, suite::Pulsanti::SiNo,
                                                suite::Icona::Domanda, kTitoloDomanda);
    if (risposta != suite::vbYes) return;
    if (scelta)
        Chiudi();
    else
        Importazione().Interrompi = true;
}

void FrmProgress::Chiudi() {
    chiusuraPropria_ = true;
    done(QDialog::Accepted);
}

void FrmProgress::closeEvent(QCloseEvent* e) {
    // The close box, the system menu and Alt+F4 do not close the dialog.
    if (!chiusuraPropria_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void FrmProgress::reject() {
    if (chiusuraPropria_) QDialog::reject();
}
