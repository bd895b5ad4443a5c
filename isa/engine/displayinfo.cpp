/*
 * Builds a fixed-size modal window with a three-column grid and a close button, and fills the grid
 * from a delimited text. The constructor creates the widgets and centres the window; DisplayText
 * then sets caption, headings and widths and rebuilds the rows from nothing, so it can be called
 * again with a new text. Cella makes the cells, with one look for thresholds and another for
 * descriptions. The widgets belong to the window as their Qt parent, and the grid owns the items
 * put into it.
 */
#include "isa/engine/displayinfo.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include "base/release.h"

namespace {

// Fifteen twips make one pixel at 96 dpi, and the 7 rounds to the nearest: 10935 gives 729.
constexpr int Twip(int t) { return (t + 7) / 15; }
constexpr int LarghezzaFinestra = 10935, AltezzaFinestra = 7680;
constexpr int SinistraGriglia = 75, AltoGriglia = 75, LarghezzaGriglia = 10770, AltezzaGriglia = 7050;
constexpr int SinistraChiudi = 4695, AltoChiudi = 7215, LarghezzaChiudi = 1275, AltezzaChiudi = 360;
// The three columns' widths in the grid's units: 100, 100 and 490.
constexpr int PesoSoglia = 100, PesoDescrizione = 490;
constexpr int AltezzaRiga = 110;  // the grid's units: about a centimetre and a half

QString Qs(const std::string& s) { return QString::fromUtf8(s.c_str()); }

QTableWidgetItem* Cella(const QString& testo, bool soglia) {
    auto* c = new QTableWidgetItem(QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QFont f = c->font();
    f.setBold(soglia);
    f.setPointSize(soglia ? 15 : 11);
    c->setFont(f);
    c->setForeground(soglia ? QColor(255, 0, 0) : QColor(0, 0, 0));
    c->setTextAlignment(soglia ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    // Enabled alone: without the selectable and editable flags the cell can be read but not picked
    // or changed.
    c->setFlags(Qt::ItemIsEnabled);
    return c;
}

}  // namespace

FrmDisplayInfo::FrmDisplayInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmDisplayInfo"));
    setWindowTitle(QStringLiteral("Informazioni "));
    setModal(true);
    setFixedSize(Twip(LarghezzaFinestra), Twip(AltezzaFinestra));
    KelGrid1_ = new QTableWidget(this);
    KelGrid1_->setObjectName(QStringLiteral("KelGrid1"));
    KelGrid1_->setGeometry(Twip(SinistraGriglia), Twip(AltoGriglia), Twip(LarghezzaGriglia), Twip(AltezzaGriglia));
    KelGrid1_->setShowGrid(true);
    KelGrid1_->setFrameShape(QFrame::NoFrame);
    KelGrid1_->verticalHeader()->hide();
    KelGrid1_->horizontalHeader()->setSectionsClickable(false);
    KelGrid1_->horizontalHeader()->setSectionsMovable(false);
    KelGrid1_->setWordWrap(true);
    KelGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    KelGrid1_->setSelectionMode(QAbstractItemView::NoSelection);
    cmdClose_ = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setGeometry(Twip(SinistraChiudi), Twip(AltoChiudi), Twip(LarghezzaChiudi), Twip(AltezzaChiudi));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    cmdClose_->setFont(f);
    cmdClose_->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(0, 192, 0); color: white; }"));
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

bool FrmDisplayInfo::DisplayFileEsito(const std::string&, const std::string&) { return true; }

void FrmDisplayInfo::DisplayText(const std::string& testo, const std::string& titolo) {
    setWindowTitle(Qs(titolo));
    QFont f = KelGrid1_->font();
    f.setBold(false);
    f.setPointSize(11);
    KelGrid1_->setFont(f);
    const QString corrente = QString::number(rilascio::AnnoImposta);
    const QString media = corrente + QLatin1Char('/') + QString::number(rilascio::AnnoImposta - 1);
    KelGrid1_->setColumnCount(3);
    KelGrid1_->setHorizontalHeaderLabels({corrente, media, QStringLiteral("Benefici")});
    const int pesi = 2 * PesoSoglia + PesoDescrizione;
    // The weights share out the width: in a grid 718 pixels wide, 716 * 100 / 690 gives 103 pixels
    // for each threshold column, and the last section stretches over the rest.
    const int larghezza = KelGrid1_->viewport()->width() > 0 ? KelGrid1_->width() - 2 : Twip(LarghezzaGriglia);
    KelGrid1_->setColumnWidth(0, larghezza * PesoSoglia / pesi);
    KelGrid1_->setColumnWidth(1, larghezza * PesoSoglia / pesi);
    KelGrid1_->horizontalHeader()->setStretchLastSection(true);
    const QStringList righe = Qs(testo).split(QLatin1Char('@'));
    KelGrid1_->setRowCount(0);
    // What follows the last "@" is the last piece of the split, so the loop stops one short; an
    // empty text gives one piece and no rows.
    for (int k = 0; k + 1 < righe.size(); ++k) {
        const QStringList campi = righe[k].split(QLatin1Char('|'));
        auto campo = [&campi](int i) { return i < campi.size() ? campi[i] : QString(); };
        const int r = KelGrid1_->rowCount();
        KelGrid1_->insertRow(r);
        KelGrid1_->setVerticalHeaderItem(r, new QTableWidgetItem(QStringLiteral("R%1").arg(k)));
        // The order changes here: "Testo|8|9@" puts 8 and 9 in the first two columns and Testo in
        // the third.
        KelGrid1_->setItem(r, 0, Cella(campo(1), true));
        KelGrid1_->setItem(r, 1, Cella(campo(2), true));
        KelGrid1_->setItem(r, 2, Cella(campo(0), false));
    }
    KelGrid1_->resizeRowsToContents();
    // Runs after the resize to contents, which would otherwise undo it: 110 * 96 / 240 sets a
    // floor of 44 pixels, and taller wrapped rows keep their height.
    for (int r = 0; r < KelGrid1_->rowCount(); ++r)
        KelGrid1_->setRowHeight(r, std::max(KelGrid1_->rowHeight(r), AltezzaRiga * 96 / 240));
}
