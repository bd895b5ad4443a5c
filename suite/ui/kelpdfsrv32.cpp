/*
 * Draws pages with QPainter on a QPdfWriter whose resolution makes one unit one twip, so the
 * callers' coordinates go to Qt unscaled. The first drawing call opens the document through Apri
 * at the path the service has set; EndDoc commits the file, and KillDoc or a change of path
 * discards it. The service functions share the one Printer() object and the Stato() record, and a
 * print needs this order: open session, set path, draw, EndDoc, close session.
 */
#include "kelpdfsrv32.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <filesystem>

#include "base/cp1252.h"
#include "base/errore.h"

namespace {

// The page: A4 portrait with small margins, so that the printable area is wider than the
// 11,400 twips the system's prints reach.
constexpr double TwipsPerPollice = 1440;
// A4 is 210 mm wide: less 4 mm on each side, 202 mm / 25.4 * 1440 is about 11,450 twips, just
// above the 11,400 needed.
constexpr double MargineOrizzontaleMm = 4;
constexpr double MargineVerticaleMm = 5;

QString Testo(const std::string& cp1252) { return QString::fromStdString(suite::Cp1252ToUtf8(cp1252)); }

QColor Colore(std::uint32_t rgb) { return QColor((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

QPageLayout Pagina() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(MargineOrizzontaleMm, MargineVerticaleMm, MargineOrizzontaleMm, MargineVerticaleMm),
                       QPageLayout::Millimeter);
}

// The printable area in twips, the same for every page.
QSizeF AreaStampabile() {
    const QRectF r = Pagina().paintRect(QPageLayout::Inch);
    return {r.width() * TwipsPerPollice, r.height() * TwipsPerPollice};
}

QString Famiglia(const std::string& nome) {
    const QString n = QString::fromStdString(nome);
    if (n.contains("courier", Qt::CaseInsensitive) || n.contains("mono", Qt::CaseInsensitive))
        return QStringLiteral("DejaVu Sans Mono");
    if (n.contains("times", Qt::CaseInsensitive) || n.contains("serif", Qt::CaseInsensitive))
        return QStringLiteral("DejaVu Serif");
    return QStringLiteral("DejaVu Sans");
}

}  // namespace

// Members are destroyed from the last to the first: the painter before the writer it draws on, and
// the writer before the file it writes to.
struct StampantePdf::Documento {
    QSaveFile file;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    explicit Documento(const std::string& percorso) : file(QString::fromStdString(percorso)) {}
};

StampantePdf::StampantePdf() = default;
StampantePdf::~StampantePdf() { KillDoc(); }

void StampantePdf::ScaleMode(int modo) {
    if (modo != vbTwips) throw Errore(380, "Valore proprietà non valido");
}

double StampantePdf::ScaleWidth() const { return AreaStampabile().width(); }
double StampantePdf::ScaleHeight() const { return AreaStampabile().height(); }

void StampantePdf::FontName(const std::string& nome) { nomeFont_ = Famiglia(nome).toStdString(); }

void StampantePdf::FontSize(double punti) {
    if (punti <= 0) throw Errore(380, "Valore proprietà non valido");
    punti_ = punti;
}

namespace {
// A size of 8 points gives 160 pixels; the minimum of 1 keeps the size valid for setPixelSize,
// which refuses zero.
QFont FontDi(const std::string& nome, double punti, bool grassetto) {
    QFont f(QString::fromStdString(nome));
    // Points at 1440 dots per inch: one dot is one twip.
    f.setPixelSize(std::max(1, static_cast<int>(punti * 20 + 0.5)));
    f.setBold(grassetto);
    return f;
}
}  // namespace

double StampantePdf::TextWidth(const std::string& testo) const {
    return QFontMetricsF(FontDi(nomeFont_, punti_, grassetto_)).horizontalAdvance(Testo(testo));
}

double StampantePdf::TextHeight(const std::string& testo) const {
    const QFontMetricsF m(FontDi(nomeFont_, punti_, grassetto_));
    // A text with one line break counts as two lines, matching the advance Print makes for it.
    const auto righe = std::max<qsizetype>(1, Testo(testo).split('\n').size());
    return m.height() * static_cast<double>(righe);
}

StampantePdf::Documento& StampantePdf::Apri() {
    if (doc_) return *doc_;
    if (destinazione_.empty()) throw Errore(482, "Errore della stampante");
    // The document is built in a local and moved to doc_ only when the painter has begun, so a
    // failure leaves the printer with no document open.
    auto d = std::make_unique<Documento>(destinazione_);
    if (!d->file.open(QIODevice::WriteOnly)) throw Errore(482, "Errore della stampante");
    d->writer = std::make_unique<QPdfWriter>(&d->file);
    d->writer->setResolution(static_cast<int>(TwipsPerPollice));
    d->writer->setPageLayout(Pagina());
    d->writer->setCreator(QStringLiteral("Redditi"));
    if (!d->painter.begin(d->writer.get())) {
        d->file.cancelWriting();
        throw Errore(482, "Errore della stampante");
    }
    // Reset here and not in Chiudi, so the texts and the page number of an ended document can
    // still be read.
    registro_.clear();
    pagina_ = 1;
    doc_ = std::move(d);
    return *doc_;
}

void StampantePdf::Print(const std::string& testo) {
    Documento& d = Apri();
    const QFont f = FontDi(nomeFont_, punti_, grassetto_);
    d.painter.setFont(f);
    d.painter.setPen(Colore(colore_));
    const QFontMetricsF m(f);
    double y = CurrentY;
    for (const QString& riga : Testo(testo).split('\n')) {
        // drawText takes the baseline, so the ascent is added to put the top of the text at y.
        d.painter.drawText(QPointF(CurrentX, y + m.ascent()), riga);
        y += m.height();
    }
    // Logged before the position moves, so the entry holds the point where the text began.
    registro_.push_back({testo, CurrentX, CurrentY, punti_, grassetto_, colore_, pagina_});
    CurrentX = 0;
    CurrentY = y;
}

void StampantePdf::PSet(double x, double y, std::uint32_t colore) {
    Documento& d = Apri();
    d.painter.setPen(QPen(Colore(colore), 1));
    d.painter.drawPoint(QPointF(x, y));
    CurrentX = x;
    CurrentY = y;
}

void StampantePdf::Line(double x1, double y1, double x2, double y2, std::uint32_t colore) {
    Documento& d = Apri();
    d.painter.setPen(QPen(Colore(colore), 15));  // one screen pixel
    d.painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    CurrentX = x2;
    CurrentY = y2;
}

void StampantePdf::Box(double x1, double y1, double x2, double y2, std::uint32_t colore, bool riempito) {
    Documento& d = Apri();
    // The corners may come in either order; the current position still moves to the second one as
    // given.
    const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    if (riempito) {
        d.painter.fillRect(r, Colore(colore));
    } else {
        d.painter.setPen(QPen(Colore(colore), 15));
        d.painter.setBrush(Qt::NoBrush);
        d.painter.drawRect(r);
    }
    CurrentX = x2;
    CurrentY = y2;
}

std::pair<double, double> StampantePdf::DimensioniImmagine(const std::string& file) {
    QImageReader r(QString::fromStdString(file));
    const QImage img = r.read();
    if (img.isNull()) throw Errore(481, "Immagine non valida");
    // A picture without its own resolution counts at 96 dots per inch, as the screen shows it.
    const double dpmX = img.dotsPerMeterX() > 0 ? img.dotsPerMeterX() : 96 / 0.0254;
    const double dpmY = img.dotsPerMeterY() > 0 ? img.dotsPerMeterY() : 96 / 0.0254;
    // A picture 96 pixels wide at 96 dots per inch is one inch, which gives 2540.
    return {img.width() / dpmX * 100000.0, img.height() / dpmY * 100000.0};
}

void StampantePdf::PaintPicture(const std::string& file, double x, double y, double larghezza, double altezza) {
    QImageReader r(QString::fromStdString(file));
    const QImage img = r.read();
    // Checked before Apri, so an unreadable picture does not start a document.
    if (img.isNull()) throw Errore(481, "Immagine non valida");
    Documento& d = Apri();
    d.painter.drawImage(QRectF(x, y, larghezza, altezza), img);
}

void StampantePdf::NewPage() {
    // Called before any drawing, this starts the document and leaves page 1 blank.
    Documento& d = Apri();
    d.writer->newPage();
    ++pagina_;
    CurrentX = 0;
    CurrentY = 0;
}

bool StampantePdf::DocumentoAperto() const { return doc_ != nullptr; }

void StampantePdf::Chiudi(bool salva) {
    if (!doc_) return;
    std::unique_ptr<Documento> d = std::move(doc_);
    // The painter must end before its writer goes, and the writer must be gone before the file is
    // committed or dropped.
    d->painter.end();
    d->writer.reset();
    if (salva) {
        d->file.commit();
    } else {
        d->file.cancelWriting();
    }
    CurrentX = 0;
    CurrentY = 0;
}

void StampantePdf::EndDoc() { Chiudi(true); }
void StampantePdf::KillDoc() { Chiudi(false); }

void StampantePdf::Destinazione(const std::string& percorso) {
    // An open document belongs to the old path, so it is dropped before the path changes. EndDoc
    // keeps the path, so drawing again after it starts a new document for the same file.
    KillDoc();
    destinazione_ = percorso;
}

StampantePdf& Printer() {
    static StampantePdf p;
    return p;
}

namespace kelpdfsrv32 {

StatoServizio& Stato() {
    static StatoServizio s;
    return s;
}

void AzzeraStato() {
    Printer().Destinazione("");
    Stato() = StatoServizio{};
}

std::int16_t KelSrvOpenSession() {
    if (Stato().rifiutaApertura) return 0;
    Stato().sessioneAperta = true;
    ++Stato().aperture;
    return 1;
}

namespace {
void Messaggio(std::string& buffer, const std::string& testo) {
    // The buffer keeps 256 bytes: at most 255 of text and the rest NUL, so a message always ends
    // in NUL.
    buffer.assign(256, '\0');
    buffer.replace(0, std::min<size_t>(testo.size(), 255), testo.substr(0, 255));
}
}  // namespace

std::int16_t KelSrvSetPdfPrinting(std::string& percorso, std::int32_t, std::string& messaggio) {
    // The path is cleared first, so after a refusal below drawing raises Errore 482 instead of
    // writing to an earlier file.
    Printer().Destinazione("");
    if (!Stato().sessioneAperta) {
        Messaggio(messaggio, "Sessione di stampa PDF non aperta.");
        return 0;
    }
    if (Stato().rifiutaImpostazione || percorso.empty()) {
        Messaggio(messaggio, "Impossibile creare il file PDF.");
        return 0;
    }
    const std::filesystem::path p(percorso);
    std::error_code ec;
    // A bare file name without a folder is refused too; the overload with an error code reports a
    // failed lookup as no folder instead of throwing.
    if (!p.has_parent_path() || !std::filesystem::is_directory(p.parent_path(), ec)) {
        Messaggio(messaggio, "Cartella del file PDF inesistente.");
        return 0;
    }
    Printer().Destinazione(percorso);
    Stato().ultimoPercorso = percorso;
    Messaggio(messaggio, "");
    return 1;
}

void KelSrvCloseSession() {
    ++Stato().chiusure;
    Printer().Destinazione("");
    Stato().sessioneAperta = false;
}

}  // namespace kelpdfsrv32
