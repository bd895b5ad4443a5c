/*
 * Shows the adaptation while it runs and reports on it afterwards. The run holds the UI thread, so
 * FinestraAdeguamento has no event loop of its own: each text from the library and each step
 * writes into a widget and then calls Ridisegna, which lets Qt paint. The window refuses to close
 * until Concludi is called. The lines gathered by the list writer outlast the progress display and
 * are handed to RapportoAdeguamento, which uses them both as text and to explain why a declarant
 * was not adapted.
 */
#include "finestra_adeguamento.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstring>

#include "base/release.h"
#include "kelrd4adeglib.h"
#include "ui/messaggi_qt.h"

namespace kelrd4adeglib {

namespace {

// While the run holds the UI thread, the window is repainted at most this often: a run over many
// declarants sends a text per declarant, and painting each would cost more than the run itself.
constexpr qint64 IntervalloDisegnoMs = 100;

// One callback shared by all progress windows; it is empty until AdOgniPasso sets it, so Passo
// tests it before calling.
std::function<void(FinestraAdeguamento&, int)>& Osservatore() {
    static std::function<void(FinestraAdeguamento&, int)> f;
    return f;
}

QString Intestazione() {
    return QStringLiteral("Adeguamento Redditi %1 -> Redditi PF %2")
        .arg(rilascio::AnnoImposta)
        .arg(rilascio::AnnoDichiarazione);
}

QFont Monospazio() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

}  // namespace

QString TestoLibreria(const char* testo) {
    // strlen must not be given a null pointer, so null becomes an empty text here.
    if (!testo) return {};
    return suite::ui::TestoUtf8OCp1252(QByteArray(testo, static_cast<qsizetype>(std::strlen(testo))));
}

// ---- progress window ------------------------------------------------------------------------------

void FinestraAdeguamento::AdOgniPasso(std::function<void(FinestraAdeguamento&, int)> f) { Osservatore() = std::move(f); }

// The writers are built before the labels exist. Each Riga therefore holds a reference to the
// label pointer, not a copy of it, and sees the label once the body below has assigned it; no text
// may be sent through them earlier.
FinestraAdeguamento::FinestraAdeguamento(QWidget* parent)
    : QDialog(parent), fasi_(*this, fase_), dichiarante_(*this, corrente_), elenco_(*this) {
    setWindowTitle(QString::fromUtf8(TitoloAdeguamento));
    setModal(true);
    auto* lay = new QVBoxLayout(this);
    auto* titolo = new QLabel(Intestazione(), this);
    QFont grassetto = titolo->font();
    grassetto.setBold(true);
    titolo->setFont(grassetto);
    lay->addWidget(titolo);
    fase_ = new QLabel(this);
    passo_ = new QLabel(this);
    barra_ = new QProgressBar(this);
    barra_->setTextVisible(true);
    corrente_ = new QLabel(this);
    corrente_->setTextFormat(Qt::PlainText);
    corrente_->setMinimumWidth(520);
    // Plain text keeps a name or file containing < or & from being taken for markup, which a
    // QLabel otherwise tries to detect by itself.
    for (QLabel* l : {fase_, passo_}) l->setTextFormat(Qt::PlainText);
    lay->addWidget(fase_);
    lay->addWidget(passo_);
    lay->addWidget(barra_);
    lay->addWidget(corrente_);
    lay->addWidget(new QLabel(QStringLiteral("Dichiaranti segnalati dal frontespizio:"), this));
    segnalati_ = new QListWidget(this);
    segnalati_->setFont(Monospazio());
    segnalati_->setMinimumHeight(60);
    segnalati_->setMaximumHeight(120);
    lay->addWidget(segnalati_);
}

void FinestraAdeguamento::Riga::ImpostaTesto(const char* testo) {
    if (etichetta_) etichetta_->setText(TestoLibreria(testo));
    f_.Ridisegna(false);
}

void FinestraAdeguamento::Lista::ImpostaTesto(const char* testo) {
    const QString t = TestoLibreria(testo);
    // Stored as UTF-8 besides being shown, because the report is built after this window has
    // closed and needs the lines themselves.
    f_.righe_.push_back(t.toStdString());
    f_.segnalati_->addItem(t);
    f_.Ridisegna(false);
}

void FinestraAdeguamento::Passo(int indice, int totale, const adeguamento::Passo& passo) {
    // The library announces only the phases before the steps.
    if (indice == 0) fase_->setText(QStringLiteral("Riporto dei quadri di Redditi %1").arg(rilascio::AnnoImposta));
    // The bar counts finished steps while the label counts the one starting: with 25 steps, indice
    // 2 shows "Passo 3 di 25" and a bar at 2 of 25. The last step leaves it at 24, and Concludi
    // fills it.
    barra_->setRange(0, totale);
    barra_->setValue(indice);
    passo_->setText(QStringLiteral("Passo %1 di %2: %3").arg(indice + 1).arg(totale).arg(QString::fromUtf8(passo.descrizione)));
    Ridisegna(true);
    // Called after the forced repaint, so the callback finds the window already showing this step.
    if (Osservatore()) Osservatore()(*this, indice);
}

void FinestraAdeguamento::Ridisegna(bool subito) {
    const qint64 ora = QDateTime::currentMSecsSinceEpoch();
    // With the last repaint at 1000 ms, a text at 1060 is set but not painted, and one at 1100 is
    // painted. A step passes subito and is painted at once; the first text passes too, since
    // ultimoDisegno_ starts at 0.
    if (!subito && ora - ultimoDisegno_ < IntervalloDisegnoMs) return;
    ultimoDisegno_ = ora;
    // User input is left out, so no click or key press is handled in the middle of a library call;
    // it waits for a later, ordinary event pass.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FinestraAdeguamento::Concludi() {
    // Opens the two guards below, so it must come before close(), which would otherwise be
    // ignored.
    conclusa_ = true;
    barra_->setValue(barra_->maximum());
}

void FinestraAdeguamento::reject() {
    // the run cannot be stopped half-way: the archives would stay half replaced
    if (conclusa_) QDialog::reject();
}

void FinestraAdeguamento::closeEvent(QCloseEvent* e) {
    // The window's close button arrives here and Escape arrives in reject, so both need the same
    // guard.
    if (conclusa_)
        QDialog::closeEvent(e);
    else
        e->ignore();
}

// ---- report ---------------------------------------------------------------------------------------

namespace {

QString TestoEsito(const adeguamento::Risultato& r, int adeguati, int nonAdeguati) {
    // An interrupted run gets no counts, because declarants may already be in this year's archive
    // although their quadri were not all carried.
    if (r.esito == adeguamento::Esito::Interrotto && r.passoFallito)
        return QStringLiteral("L'adeguamento si è fermato al passo \"%1\": i passi seguenti non sono stati eseguiti e "
                              "gli archivi non risultano adeguati. Ripetere l'adeguamento.")
            .arg(QString::fromUtf8(r.passoFallito->descrizione));
    return QStringLiteral("%1 eseguito: dichiaranti adeguati %2, non adeguati %3.")
        .arg(Intestazione())
        .arg(adeguati)
        .arg(nonAdeguati);
}

// What became of a declarant, with the reason when it was not adapted.
QString EsitoDichiarante(const adeguamento::DichiaranteAdeguato& d, const std::vector<std::string>& righeElenco) {
    // This condition must stay the same as the one that counts adeguati in the report's
    // constructor, or the headline would disagree with the rows.
    if (d.presente && !d.escluso) return QStringLiteral("Adeguato");
    if (d.presente)
        return QStringLiteral("Non adeguato: escluso nel %1, solo il frontespizio").arg(rilascio::AnnoImposta);
    // For a declarant missing from this year's archive, the reason is looked for in the library's
    // list: a line starting with U that contains the tax code. The empty test comes first because
    // riga[0] is read next.
    for (const auto& riga : righeElenco)
        if (!riga.empty() && riga[0] == 'U' && riga.find(d.codiceFiscale) != std::string::npos)
            return QStringLiteral("Non adeguato: non presente nell'anagrafica unica dello studio");
    return QStringLiteral("Non adeguato");
}

QString Quadri(const adeguamento::DichiaranteAdeguato& d) {
    if (d.quadri.empty()) return QStringLiteral("nessuno");
    QStringList l;
    for (const auto& q : d.quadri) l << QString::fromStdString(q);
    return l.join(QStringLiteral(", "));
}

}  // namespace

RapportoAdeguamento::RapportoAdeguamento(const adeguamento::Risultato& risultato,
                                         const std::vector<adeguamento::DichiaranteAdeguato>& dichiaranti,
                                         const std::vector<std::string>& righeElenco, const std::string& messaggi,
                                         QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(TitoloAdeguamento) + QStringLiteral(" - Rapporto"));
    auto* lay = new QVBoxLayout(this);
    int adeguati = 0;
    for (const auto& d : dichiaranti)
        if (d.presente && !d.escluso) ++adeguati;
    // Excluded declarants fall among those not adapted even when present: of 10 declarants with 2
    // absent and 1 present but excluded, the text says 7 and 3.
    esito_ = new QLabel(TestoEsito(risultato, adeguati, static_cast<int>(dichiaranti.size()) - adeguati), this);
    esito_->setWordWrap(true);
    QFont grassetto = esito_->font();
    grassetto.setBold(true);
    esito_->setFont(grassetto);
    lay->addWidget(esito_);

    lay->addWidget(new QLabel(QStringLiteral("Dichiaranti dell'anno %1:").arg(rilascio::AnnoImposta), this));
    dichiaranti_ = new QTreeWidget(this);
    dichiaranti_->setRootIsDecorated(false);
    dichiaranti_->setHeaderLabels({QStringLiteral("Codice"), QStringLiteral("Codice fiscale"),
                                   QStringLiteral("Denominazione"), QStringLiteral("Quadri riportati"),
                                   QStringLiteral("Esito")});
    for (const auto& d : dichiaranti) {
        // Building the item with the tree as parent appends it and gives the tree ownership, so
        // rows keep the order of the vector.
        auto* r = new QTreeWidgetItem(dichiaranti_);
        r->setText(0, QString::number(d.codice));
        r->setText(1, QString::fromStdString(d.codiceFiscale));
        r->setText(2, QString::fromStdString(d.denominazione));
        r->setText(3, Quadri(d));
        r->setText(4, EsitoDichiarante(d, righeElenco));
        r->setToolTip(4, r->text(4));
    }
    // Done after the rows are in, since the widths are measured from their contents.
    for (int c = 0; c < dichiaranti_->columnCount(); ++c) dichiaranti_->resizeColumnToContents(c);
    lay->addWidget(dichiaranti_, 2);

    lay->addWidget(new QLabel(QStringLiteral("Messaggi dell'adeguamento:"), this));
    messaggi_ = new QPlainTextEdit(this);
    messaggi_->setReadOnly(true);
    messaggi_->setLineWrapMode(QPlainTextEdit::NoWrap);
    messaggi_->setFont(Monospazio());
    QString testo;
    // The list lines are already UTF-8, whereas the message file is raw bytes that may be CP1252,
    // so the two are converted separately and joined with a blank line between them.
    for (const auto& riga : righeElenco) testo += QString::fromStdString(riga) + QLatin1Char('\n');
    if (!righeElenco.empty()) testo += QLatin1Char('\n');
    testo += suite::ui::TestoUtf8OCp1252(QByteArray::fromStdString(messaggi));
    // The trimmed copy serves only the test: a file of blanks or line ends counts as no message,
    // while real text keeps its spacing.
    messaggi_->setPlainText(testo.trimmed().isEmpty() ? QStringLiteral("Nessun messaggio.") : testo);
    lay->addWidget(messaggi_, 1);

    chiudi_ = new QPushButton(QStringLiteral("Chiudi"), this);
    connect(chiudi_, &QPushButton::clicked, this, &QDialog::accept);
    lay->addWidget(chiudi_, 0, Qt::AlignRight);
    resize(900, 600);
}

}  // namespace kelrd4adeglib
