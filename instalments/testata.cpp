/*
 * Fills the header band from the open return, recolours a tab bar while a tab control is attached,
 * and watches one MDI sub-window for activation. The three classes work on their own and share no
 * state. The header keeps no pointer to the return, so its text stays as it was until
 * Dichiarazione is called again. The tab colouring holds the earlier style sheet between Collega
 * and Scollega, and only Scollega puts it back.
 */
#include "testata.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>

#include "base/release.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ui/kelinput.h"

namespace kelrd4rat02lib {
namespace {

QString Rifilato(const std::string& s) { return QString::fromStdString(s).trimmed(); }

// The name of the declarant from the return's general record: the individual return's surname
// and name; empty for a record without them.
QString Nominativo(::Dichiarazione& d) {
    // A missing general record or a missing D4COGNOME gives an empty name, which the caller leaves
    // out of the band; a missing or blank D4NOME leaves the surname alone, with no blank after it.
    auto g = d.RecordGenerale();
    if (!g) return {};
    ::Field* cognome = g->Fields().Trova("D4COGNOME");
    ::Field* nome = g->Fields().Trova("D4NOME");
    if (!cognome) return {};
    QString n = Rifilato(cognome->Testo());
    if (nome && !Rifilato(nome->Testo()).isEmpty()) n += QLatin1Char(' ') + Rifilato(nome->Testo());
    return n;
}

}  // namespace

ucTestata::ucTestata(QWidget* parent) : QLabel(parent) {
    // The style sheet in Colore selects on this object name, so the two must change together or
    // the band loses its colours.
    setObjectName(QStringLiteral("ucTestata1"));
    setMinimumHeight(1095 / suite::ui::TwipPerPixel);
    setMargin(8);
    setWordWrap(true);
    Colore(QColor());
}

void ucTestata::Colore(const QColor& c) {
    // The default colour has a lightness of (158 + 54) / 2 = 106, below the limit of 140, so its
    // text is white.
    const QColor fondo = c.isValid() ? c : QColor(0x36, 0x60, 0x9e);
    // White on a dark band, dark on a light one.
    const QColor testo = fondo.lightness() < 140 ? QColor(Qt::white) : QColor(Qt::black);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QLabel#ucTestata1 { background: %1; color: %2; font-weight: bold; }")
                      .arg(fondo.name(), testo.name()));
}

void ucTestata::Dichiarazione(::Dichiarazione* d) {
    const std::string cf = d ? d->Dichiarante().CodiceFiscale() : std::string();
    if (!d || cf.empty()) {
        setText(QString());
        return;
    }
    QStringList parti;
    if (const QString n = Nominativo(*d); !n.isEmpty()) parti << n;
    parti << QStringLiteral("Codice fiscale: %1").arg(QString::fromStdString(cf));
    parti << QStringLiteral("Modello %1 - %2").arg(QString::fromStdString(d->Chiave())).arg(rilascio::AnnoDichiarazione);
    setText(parti.join(QStringLiteral("    ")));
}

void ucKelRedChgSSTabColor::Collega(QTabWidget* tab, const QColor& colore) {
    // Detaching comes first: a second call for the same control would otherwise save the coloured
    // sheet as the earlier one. It also means that a null control or an invalid colour ends the
    // colouring in force.
    Scollega();
    if (!tab || !colore.isValid()) return;
    tab_ = tab;
    colore_ = colore;
    foglioPrima_ = tab->tabBar()->styleSheet();
    // The selected tab gets the colour itself; darker(112) divides the brightness by 1.12 for the
    // others, so 224 becomes 200.
    tab->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { background: %1; padding: 4px 10px; }"
                                                "QTabBar::tab:selected { background: %2; font-weight: bold; }"
                                                "QTabBar::tab:disabled { color: gray; }")
                                     .arg(colore.darker(112).name(), colore.name()));
}

void ucKelRedChgSSTabColor::Scollega() {
    // The QPointer turns null when the tab control is destroyed, so detaching afterwards only
    // clears the fields.
    if (tab_) tab_->tabBar()->setStyleSheet(foglioPrima_);
    tab_ = nullptr;
    colore_ = QColor();
    foglioPrima_.clear();
}

MdiClient::MdiClient(int x, int y, QObject* parent) : QObject(parent), minsizex_(x), minsizey_(y) {}

int MdiClient::LarghezzaMinima() const { return minsizex_ / suite::ui::TwipPerPixel; }
int MdiClient::AltezzaMinima() const { return minsizey_ / suite::ui::TwipPerPixel; }

void MdiClient::Segui(QMdiSubWindow* sottofinestra) {
    if (!sottofinestra || sottofinestra == sottofinestra_) return;
    sottofinestra_ = sottofinestra;
    QMdiArea* area = sottofinestra->mdiArea();
    if (!area) return;
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        // The signal also comes with null when no sub-window is active; the first test keeps that
        // null from matching sottofinestra_ once the followed sub-window is gone.
        if (s && s == sottofinestra_) emit Attivato();
    });
}

}  // namespace kelrd4rat02lib
