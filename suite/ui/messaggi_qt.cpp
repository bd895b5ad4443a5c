/*
 * Gives the message, progress, text-viewer, process and opener services their Qt implementations,
 * which InstallaServiziQt registers in one call. A message travels from CreaMessageBox, which
 * builds the box and stores each answer code on its button, through exec to RispostaDi, which
 * reads the code back. The property "risposta" is the link between the two, so both must use the
 * same name. The progress window keeps its dialog and labels between calls, while the text viewer
 * builds its window for one showing. Windows without an explicit owner take theirs from
 * FinestraAttiva.
 */
#include "messaggi_qt.h"
#include "processi_qt.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringDecoder>
#include <QTranslator>
#include <QVBoxLayout>

#include <vector>

#include "base/cp1252.h"

namespace suite::ui {

namespace {

QString DaUtf8(const std::string& s) {
    QString t = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    // The pair goes first: if the lone "\r" were replaced before it, "a\r\nb" would become
    // "a\n\nb".
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace('\r', '\n');
    return t;
}

// The window a box belongs to: the modal window on top, else the active window, else (while no
// window is active, as just after another box closed) a visible main window of the program.
QWidget* FinestraAttiva() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    // This last resort passes over message boxes, because a window is deleted together with its
    // owner and a box is deleted as soon as its answer is read.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType t = w->windowType();
        if (w->isVisible() && (t == Qt::Window || t == Qt::Widget) && !qobject_cast<QMessageBox*>(w)) return w;
    }
    return nullptr;
}

// The role only tells Qt where to place the button; the answer comes from the property "risposta",
// so Retry and Ignore can share a role with OK. An unknown code falls back to AcceptRole.
QMessageBox::ButtonRole Ruolo(int risposta) {
    switch (risposta) {
        case vbOK: return QMessageBox::AcceptRole;
        case vbYes: return QMessageBox::YesRole;
        case vbNo: return QMessageBox::NoRole;
        case vbCancel: return QMessageBox::RejectRole;
        case vbRetry: return QMessageBox::AcceptRole;
        case vbAbort: return QMessageBox::RejectRole;
        case vbIgnore: return QMessageBox::AcceptRole;
    }
    return QMessageBox::AcceptRole;
}

// The small progress window of the computation libraries: a title and a few rows of text.
class FinestraAvanzamentoQt : public FinestraAvanzamento {
public:
    void Apri(int, int, int righe, int larghezza, const std::string& titolo) override {
        // At most one progress window is open: a second Apri closes the first and drops its rows.
        Chiudi();
        dlg_ = new QDialog(FinestraAttiva());
        // Closing the dialog, by the user or by Chiudi, deletes it and its labels. This is why
        // dlg_ and righe_ hold QPointer, which then turn null.
        dlg_->setAttribute(Qt::WA_DeleteOnClose);
        dlg_->setWindowTitle(DaUtf8(titolo));
        auto* lay = new QVBoxLayout(dlg_);
        righe_.clear();
        // The row count is held between 1 and 40, so a request for 0 gives one row and one for 100
        // gives forty.
        for (int i = 0; i < std::max(1, std::min(righe, 40)); ++i) {
            auto* l = new QLabel(dlg_);
            l->setTextFormat(Qt::PlainText);
            lay->addWidget(l);
            righe_.push_back(l);
        }
        dlg_->setMinimumWidth(std::clamp(larghezza, 20, 120) * dlg_->fontMetrics().averageCharWidth());
        dlg_->show();
        // The caller may compute for long without returning to the event loop, so pending events
        // are run here to get the window painted. User input is delivered too, so the window can
        // be closed during this call.
        QApplication::processEvents();
    }
    void Stampa(int riga, int, int, const std::string& testo) override {
        if (!dlg_ || righe_.empty()) return;
        // Rows count from 1 and are clamped to those that exist: in a window of three rows, row 0
        // writes the first and row 9 the third (index 2).
        int i = std::clamp(riga - 1, 0, static_cast<int>(righe_.size()) - 1);
        if (righe_[static_cast<size_t>(i)]) righe_[static_cast<size_t>(i)]->setText(DaUtf8(testo));
        QApplication::processEvents();
    }
    void Chiudi() override {
        if (dlg_) dlg_->close();
        // With WA_DeleteOnClose the deletion is deferred to the event loop, so the pointer is
        // cleared here instead of waiting for it to turn null.
        dlg_ = nullptr;
        righe_.clear();
    }

private:
    QPointer<QDialog> dlg_;
    std::vector<QPointer<QLabel>> righe_;
};

// A report's text, its line ends made "\n".
QString TestoReport(const QByteArray& dati) {
    QString t = TestoUtf8OCp1252(dati);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace('\r', '\n');
    return t;
}

// The text-file viewer: the file's text in a read-only window, titled with the report's title
// when its writer gives one, else with the file's path. The print mode shows it too: the user
// prints from the preview of the program.
class VisualizzatoreTestoQt : public VisualizzatoreTesto {
public:
    int Mostra(const std::string& percorso, int modo) override { return Mostra(percorso, modo, ""); }
    // Blocks until the user closes the window and then returns 0; a file that cannot be opened
    // gives -1 and no window. The mode is not used.
    int Mostra(const std::string& percorso, int, const std::string& titolo) override {
        QFile f(QString::fromStdString(percorso));
        if (!f.open(QIODevice::ReadOnly)) return -1;
        // At most 16 MiB are read, so only the beginning of a longer file is shown.
        QByteArray dati = f.read(16 * 1024 * 1024);
        QDialog dlg(FinestraAttiva());
        dlg.setWindowTitle(titolo.empty() ? QString::fromStdString(percorso) : DaUtf8(titolo));
        auto* lay = new QVBoxLayout(&dlg);
        auto* testo = new QPlainTextEdit(&dlg);
        testo->setReadOnly(true);
        testo->setLineWrapMode(QPlainTextEdit::NoWrap);
        QFont mono(QStringLiteral("Monospace"));
        mono.setStyleHint(QFont::TypeWriter);
        testo->setFont(mono);
        testo->setPlainText(TestoReport(dati));
        lay->addWidget(testo);
        auto* pulsanti = new QDialogButtonBox(&dlg);
        pulsanti->addButton(QString::fromUtf8(CaptionOK), QDialogButtonBox::AcceptRole);
        QObject::connect(pulsanti, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
        lay->addWidget(pulsanti);
        dlg.resize(800, 600);
        dlg.exec();
        return 0;
    }
};

}  // namespace

QString TestoUtf8OCp1252(const QByteArray& dati) {
    // Stateless makes a sequence cut off at the end of the data count as an error, instead of
    // being held for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding takes place in this assignment, so hasError has a meaning only after it. A
    // single CP1252 byte E8 ("è") followed by a blank is not valid UTF-8 and sends the whole text
    // to the CP1252 conversion.
    QString t = utf8(dati);
    if (!utf8.hasError()) return t;
    return QString::fromStdString(Cp1252ToUtf8(std::string_view(dati.constData(), static_cast<size_t>(dati.size()))));
}

QString CaptionRisposta(int risposta) {
    switch (risposta) {
        case vbOK: return QString::fromUtf8(CaptionOK);
        case vbCancel: return QString::fromUtf8(CaptionAnnulla);
        case vbAbort: return QString::fromUtf8(CaptionInterrompi);
        case vbRetry: return QString::fromUtf8(CaptionRiprova);
        case vbIgnore: return QString::fromUtf8(CaptionIgnora);
        case vbYes: return QString::fromUtf8(CaptionSi);
        case vbNo: return QString::fromUtf8(CaptionNo);
    }
    return {};
}

QMessageBox* CreaMessageBox(const Messaggio& m, QWidget* padre) {
    // The box is created on the heap and the caller deletes it after reading the answer.
    auto* box = new QMessageBox(padre ? padre : FinestraAttiva());
    QString titolo = DaUtf8(m.titolo);
    if (titolo.isEmpty()) titolo = QApplication::applicationDisplayName();
    box->setWindowTitle(titolo);
    box->setTextFormat(Qt::PlainText);
    box->setText(DaUtf8(m.testo));
    box->setWindowModality(Qt::ApplicationModal);
    switch (m.icona) {
        case Icona::Nessuna: box->setIcon(QMessageBox::NoIcon); break;
        case Icona::Informazione: box->setIcon(QMessageBox::Information); break;
        case Icona::Esclamazione: box->setIcon(QMessageBox::Warning); break;
        case Icona::Domanda: box->setIcon(QMessageBox::Question); break;
        case Icona::Critico: box->setIcon(QMessageBox::Critical); break;
    }
    const std::vector<int> risposte = RisposteDi(m.pulsanti);
    const int predefinita = RispostaPredefinita(m);
    for (int r : risposte) {
        QPushButton* b = box->addButton(CaptionRisposta(r), Ruolo(r));
        b->setProperty("risposta", r);
        if (r == predefinita) box->setDefaultButton(b);
        // The size test matters in a set with both OK and Cancel, where OK must not take the
        // Escape button.
        if (r == vbCancel || (r == vbOK && risposte.size() == 1)) box->setEscapeButton(b);
    }
    return box;
}

int RispostaDi(const QMessageBox& box, const Messaggio& m) {
    if (auto* b = box.clickedButton()) {
        bool ok = false;
        int r = b->property("risposta").toInt(&ok);
        // A button without the property gives ok = false, and the answer is then worked out as for
        // a box closed without a button.
        if (ok) return r;
    }
    for (int r : RisposteDi(m.pulsanti))
        if (r == vbCancel) return vbCancel;
    return RispostaPredefinita(m);
}

int ServizioMessaggiQt::Mostra(const Messaggio& m) {
    QMessageBox* box = CreaMessageBox(m);
    box->exec();
    // The answer is read before the delete, since it comes from the box's clicked button.
    int r = RispostaDi(*box, m);
    delete box;
    return r;
}

bool InstallaTraduzioniQt() {
    // Once per application: the translator lives as long as the application does.
    static QPointer<QTranslator> installato;
    // The translator is a child of the application object, so this pointer turns null when that
    // object goes, and a later one loads its own.
    if (installato) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A failed load leaves nothing behind, so a later call tries again.
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    installato = t;
    return true;
}

void InstallaServiziQt() {
    // The result is ignored on purpose of order alone: the services below are installed with or
    // without the Italian texts.
    InstallaTraduzioniQt();
    InstallaServizioMessaggi(std::make_shared<ServizioMessaggiQt>());
    InstallaFinestraAvanzamento(std::make_shared<FinestraAvanzamentoQt>());
    InstallaVisualizzatoreTesto(std::make_shared<VisualizzatoreTestoQt>());
    InstallaEsecutoreProcessi(NuovoEsecutoreQt);
    InstallaServizioApertura(std::make_shared<ServizioAperturaQt>());
}

}  // namespace suite::ui
