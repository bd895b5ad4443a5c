/*
 * Draws one panel of an ISA layout as child widgets and carries values both ways between them and
 * the sheet's records. Ridisegna rebuilds the drawing: Disegna makes a widget for a visible layout
 * field and notes the pair in disegnati_, then Refresh fills the boxes through MostraValore. In
 * the other direction a box's signal, or ChiudiInput, leads to Scrivi, which writes the record
 * field and shows it again. Fields and records are matched by name at the moment of use, ignoring
 * case for record keys. Whether a box is enabled is settled when it is drawn, so Records has to be
 * called before Pannello.
 */
#include "ucisapanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

#include "base/cp1252.h"

namespace {

QString U(const std::string& cp1252) { return QString::fromStdString(suite::Cp1252ToUtf8(cp1252)); }
std::string C(const QString& utf8) { return suite::Utf8ToCp1252(utf8.toStdString()); }

// Red sits in the low byte and blue in the third: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor DaRgb(long rgb) { return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF)); }

// Kinds that hold no record value: MostraValore passes them over, and Disegna enables them by the
// layout flag alone.
bool Etichetta(const std::string& t) { return t == "LBL" || t == "TTL" || t == "SUBTTL" || t == "RECT"; }

// The choices of a "CBN" field: code and text.
std::vector<std::pair<std::string, std::string>> Scelte(const std::string& l) {
    // "1;Uno|2;Due" gives ("1","Uno") and ("2","Due"). An entry without ";" serves as both code
    // and text, and empty entries, as after a trailing "|", are dropped.
    std::vector<std::pair<std::string, std::string>> v;
    size_t i = 0;
    while (i <= l.size() && !l.empty()) {
        size_t j = l.find('|', i);
        if (j == std::string::npos) j = l.size();
        const std::string e = l.substr(i, j - i);
        if (!e.empty()) {
            const size_t p = e.find(';');
            v.emplace_back(e.substr(0, p), p == std::string::npos ? e : e.substr(p + 1));
        }
        i = j + 1;
    }
    return v;
}

// A layout field that shows a quantity (an amount, a number of days, a percentage): not a code,
// a choice or a year.
bool Quantita(const CampoIsa& c) {
    return c.TipoDato == "N" && c.Tipo != "CB" && c.Tipo.rfind("CBN", 0) != 0 && c.Tipo != "CAT" && c.Tipo != "NU2" &&
           c.Tipo != "NU4";
}

// The value of a field as the box shows it: quantities the Italian way, with the thousands
// point and the layout's decimals ("50.000", "8,50"); other numbers with the decimal comma;
// nothing for zero. A quantity the record keeps as text (the calculation's results, with the
// engine's decimal comma and all its decimals) is shown as the other quantities.
QString Mostrato(::Field& f, const CampoIsa& c) {
    if (f.Tipo() == TipoTesto) {
        const QString t = U(f.Testo());
        if (!Quantita(c)) return t;
        QString n = t.trimmed();
        // A comma marks the Italian form, so points are thousands: "12.345,678" is read as
        // 12345.678 and, with two decimals, shown as "12.345,68". Without a comma a point is taken
        // as the decimal sign. Text that is not a number is shown unchanged.
        if (n.contains(',')) {
            n.remove('.');
            n.replace(',', '.');
        }
        bool ok = false;
        const double v = n.toDouble(&ok);
        if (!ok) return t;
        return v == 0 ? QString() : QLocale(QLocale::Italian).toString(v, 'f', std::max(0, c.Decimali));
    }
    if (f.IsEmpty()) return {};
    QString t = U(f.Testo());
    if (Quantita(c)) {
        bool ok = false;
        const double v = t.trimmed().toDouble(&ok);
        if (ok) return QLocale(QLocale::Italian).toString(v, 'f', std::max(0, c.Decimali));
    }
    if (f.Tipo() == TipoImporto) t.replace('.', ',');
    return t;
}

}  // namespace

ucIsaPanel::ucIsaPanel(QWidget* parent) : QWidget(parent) {
    // A child widget paints its palette's Window colour only with this set; Stile relies on it for
    // the light background.
    setAutoFillBackground(true);
    Stile();
}

ucIsaPanel::~ucIsaPanel() {
    // The boxes go before the control's own state: closing them must not call back into it.
    for (auto& d : disegnati_)
        if (d.widget) {
            // The row label is not in this list; it goes with the other children when QWidget is
            // destroyed.
            d.widget->disconnect(this);
            d.widget->removeEventFilter(this);
            delete d.widget;
        }
}

void ucIsaPanel::Records(const VociRecord& voci) {
    // The copy shares ownership, which keeps valid the raw pointers that RecordDi hands out.
    records_ = voci;
    Refresh();
}

void ucIsaPanel::Pannello(PannelloIsa* pannello) {
    pannello_ = pannello;
    // Rows count from 1; 0 means that the panel has none.
    riga_ = pannello && !pannello->PannelliMul.empty() ? 1 : 0;
    Ridisegna();
}

// The first non-null record whose key matches wins. The pointer stays owned by records_, and
// callers must expect nullptr.
Record* ucIsaPanel::RecordDi(const CampoIsa& c) const {
    for (const auto& [k, r] : records_)
        if (r && QString::fromStdString(k).compare(QString::fromStdString(c.Tiporecord), Qt::CaseInsensitive) == 0) return r.get();
    return nullptr;
}

void ucIsaPanel::Colori(long chiaro, long scuro, long base) {
    chiaro_ = DaRgb(chiaro);
    scuro_ = DaRgb(scuro);
    base_ = DaRgb(base);
    Stile();
    // Titles take the dark colour when they are drawn, so a new colour needs a new drawing; Stile
    // changes just the background.
    Ridisegna();
}

void ucIsaPanel::Stile() {
    QPalette p = palette();
    p.setColor(QPalette::Window, chiaro_);
    setPalette(p);
}

void ucIsaPanel::Ridisegna() {
    // Let go later: the drawing may be renewed from inside a signal of one of its own boxes.
    for (auto& d : disegnati_)
        if (d.widget) {
            // deleteLater acts once control is back in the event loop; until then a box left
            // visible would lie among the new ones.
            d.widget->hide();
            d.widget->deleteLater();
        }
    disegnati_.clear();
    if (rigaEtichetta_) {
        rigaEtichetta_->hide();
        rigaEtichetta_->deleteLater();
    }
    rigaEtichetta_ = nullptr;
    if (!pannello_) return;
    for (const auto& c : pannello_->Campi) Disegna(*c);
    // Row 2 reads PannelliMul[1]. The row's fields come after the panel's own, so Trova meets the
    // panel's first if a macro occurs in both.
    if (riga_ > 0 && riga_ <= static_cast<int>(pannello_->PannelliMul.size())) {
        for (const auto& c : pannello_->PannelliMul[static_cast<size_t>(riga_ - 1)]->Campi) Disegna(*c);
        rigaEtichetta_ = new QLabel(QStringLiteral("Riga %1 di %2").arg(riga_).arg(pannello_->PannelliMul.size()), this);
        rigaEtichetta_->setGeometry(480, 12, 150, 24);
        rigaEtichetta_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rigaEtichetta_->show();
    }
    // right() is left + width - 1: a box at 100, 50 wide, asks for a width of 149 + 12 = 161. The
    // row label does not count here.
    int larghezza = 0, altezza = 0;
    for (const auto& d : disegnati_)
        if (d.widget) {
            larghezza = std::max(larghezza, d.widget->geometry().right() + 12);
            altezza = std::max(altezza, d.widget->geometry().bottom() + 12);
        }
    setMinimumSize(larghezza, altezza);
    Refresh();
}

void ucIsaPanel::Disegna(CampoIsa& c) {
    // The handler may change the flags, so they are read after this signal. A hidden field gets no
    // entry in disegnati_, and Trova then does not find it. The lambdas below keep a reference to
    // c, so the layout field must outlive its widget.
    emit ImpostaCampo(&c);
    if (!c.Visibile) return;
    QWidget* w = nullptr;
    const QRect g(static_cast<int>(c.Left), static_cast<int>(c.Top), std::max(1, static_cast<int>(c.Width)),
                  std::max(1, static_cast<int>(c.Height)));
    Record* r = RecordDi(c);
    // Both the record and the field in it must exist for an input to be enabled.
    const bool legato = r && r->Fields().Trova(c.Macro);
    if (c.Tipo == "TTL" || c.Tipo == "SUBTTL") {
        auto* l = new QLabel(U(c.Didascalia).replace('\r', '\n'), this);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, scuro_);
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setContentsMargins(6, 0, 6, 0);
        w = l;
    } else if (c.Tipo == "LBL") {
        const QString testo = (c.CodiceRigo.empty() ? QString() : U(c.CodiceRigo) + "  ") + U(c.Didascalia).replace('\r', '\n');
        auto* l = new QLabel(testo, this);
        QFont f = l->font();
        f.setBold(c.Grassetto);
        l->setFont(f);
        w = l;
    } else if (c.Tipo == "RECT") {
        auto* f = new QFrame(this);
        f->setFrameShape(QFrame::Box);
        w = f;
    } else if (c.Tipo == "BUTTON") {
        auto* b = new QPushButton(U(c.Didascalia), this);
        // A button is enabled even without a record, so the receiver must be ready for a null one.
        connect(b, &QPushButton::clicked, this, [this, &c] {
            emit ComandoCampo(RecordDi(c), QString::fromStdString(c.Macro),
                              QString::fromStdString(c.Codice.empty() ? c.Macro : c.Codice));
        });
        w = b;
    } else if (c.Tipo == "CB") {
        auto* b = new QCheckBox(this);
        // toggled also fires when code changes the tick, which is why MostraValore blocks signals
        // around setChecked.
        connect(b, &QCheckBox::toggled, this, [this, &c](bool) {
            if (const Disegnato* d = Trova(c.Macro)) Scrivi(*d);
        });
        w = b;
    } else if (c.Tipo.rfind("CBN", 0) == 0) {
        auto* b = new QComboBox(this);
        // The blank entry stands for no choice, with an empty code; MostraValore falls back on its
        // index 0.
        b->addItem(QString(), QString());
        for (const auto& [codice, testo] : Scelte(c.Scelte)) b->addItem(U(testo), U(codice));
        connect(b, &QComboBox::activated, this, [this, &c](int) {
            if (const Disegnato* d = Trova(c.Macro)) Scrivi(*d);
        });
        w = b;
    } else {
        auto* e = new QLineEdit(this);
        // A quantity is shown with its thousands points and decimal comma: room for them besides
        // the digits the layout gives.
        if (c.Lunghezza > 0) e->setMaxLength(Quantita(c) ? std::max(c.Lunghezza, c.Larghezza) + 8 : c.Lunghezza);
        if (c.TipoDato == "N") e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Enter and loss of focus both emit this, so one edit can arrive twice; Scrivi drops the
        // repeat because the text then equals the value shown.
        connect(e, &QLineEdit::editingFinished, this, [this, &c] {
            if (const Disegnato* d = Trova(c.Macro)) Scrivi(*d);
        });
        w = e;
    }
    w->setGeometry(g);
    w->setObjectName(QString::fromStdString(c.Macro));
    if (!Etichetta(c.Tipo) && c.Tipo != "BUTTON") w->setEnabled(c.Abilitato && legato);
    else w->setEnabled(c.Abilitato);
    if (c.Help > 0) w->setWhatsThis(QString::number(c.Help));
    w->installEventFilter(this);
    w->show();
    // The value is not set here; Ridisegna calls Refresh after the last field.
    disegnati_.push_back({&c, w});
}

// The pointer leads into disegnati_ and holds until the next Ridisegna.
const ucIsaPanel::Disegnato* ucIsaPanel::Trova(const std::string& macro) const {
    for (const auto& d : disegnati_)
        if (d.campo && QString::fromStdString(d.campo->Macro).compare(QString::fromStdString(macro), Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

QWidget* ucIsaPanel::Controllo(const std::string& macro) const {
    const Disegnato* d = Trova(macro);
    return d ? d->widget.data() : nullptr;
}

void ucIsaPanel::MostraValore(const Disegnato& d) {
    if (!d.widget || !d.campo || Etichetta(d.campo->Tipo) || d.campo->Tipo == "BUTTON") return;
    Record* r = RecordDi(*d.campo);
    ::Field* f = r ? r->Fields().Trova(d.campo->Macro) : nullptr;
    if (auto* e = qobject_cast<QLineEdit*>(d.widget)) {
        // setText does not emit editingFinished, so no signal blocker is needed here. Without a
        // record field the box is blank.
        e->setText(f ? Mostrato(*f, *d.campo) : QString());
        // A value that a load into the layout changed (the offline import) stands out in red.
        QPalette p = e->palette();
        p.setColor(QPalette::Text, d.campo->Cambiato ? QColor(0xC0, 0, 0) : palette().color(QPalette::Text));
        e->setPalette(p);
    } else if (auto* b = qobject_cast<QCheckBox*>(d.widget)) {
        const QSignalBlocker blocco(b);
        b->setChecked(f && !f->IsEmpty() && f->Testo() != "0");
    } else if (auto* b = qobject_cast<QComboBox*>(d.widget)) {
        const QSignalBlocker blocco(b);
        // A code that is not among the choices shows the blank entry; the record keeps its value
        // until the user picks another.
        const int i = f ? b->findData(U(f->Testo())) : 0;
        b->setCurrentIndex(i < 0 ? 0 : i);
    }
}

void ucIsaPanel::Scrivi(const Disegnato& d) {
    Record* r = d.campo ? RecordDi(*d.campo) : nullptr;
    ::Field* f = r ? r->Fields().Trova(d.campo->Macro) : nullptr;
    if (!f || !d.widget) return;
    std::string valore;
    if (auto* e = qobject_cast<QLineEdit*>(d.widget)) {
        // Also guards the precision: a stored 12345.678 shown as "12.345,68" would otherwise be
        // written back rounded when the user merely passes through the box.
        if (e->text() == Mostrato(*f, *d.campo)) return;  // nothing typed
        QString t = e->text().trimmed();
        // A quantity is typed as it is shown: the point groups thousands, the comma decimals.
        if (f->Tipo() != TipoTesto && (t.contains(',') || Quantita(*d.campo))) {
            // "1.234,5" becomes "1234.5", and in a quantity "1.234" becomes "1234". Text fields
            // skip this step and take the input as typed.
            t.remove('.');
            t.replace(',', '.');
        }
        valore = C(t);
    } else if (auto* b = qobject_cast<QCheckBox*>(d.widget)) {
        valore.assign(b->isChecked() ? 1 : 0, '1');  // "1" when ticked, empty otherwise
    } else if (auto* b = qobject_cast<QComboBox*>(d.widget)) {
        valore = C(b->currentData().toString());
    } else {
        return;
    }
    // A value the field cannot take leaves the record as it was; the box shows it again.
    f->SetValue(valore);
    // Brings an accepted value into display form too: a quantity typed "50000" comes back as
    // "50.000" when the layout gives no decimals.
    MostraValore(d);
}

void ucIsaPanel::RefreshCampo(const std::string& macro) {
    if (const Disegnato* d = Trova(macro)) MostraValore(*d);
}

void ucIsaPanel::Refresh() {
    for (const auto& d : disegnati_) MostraValore(d);
}

void ucIsaPanel::Attach(long hwnd) { finestra_ = hwnd; }
void ucIsaPanel::Detach() { finestra_ = 0; }

void ucIsaPanel::ChiudiInput() {
    // focusWidget() gives the child that last took the focus, even while the window is inactive.
    // If it is null it can match just a box already deleted, which Scrivi ignores.
    QWidget* w = focusWidget();
    for (const auto& d : disegnati_)
        if (d.widget == w) Scrivi(d);
}

bool ucIsaPanel::VaiARiga(int n) {
    if (!pannello_ || n < 1 || n > static_cast<int>(pannello_->PannelliMul.size())) return false;
    // The input must be written while its box is still drawn, since Ridisegna discards the boxes.
    // A row out of range returns before this, leaving input and drawing untouched.
    ChiudiInput();
    riga_ = n;
    Ridisegna();
    return true;
}

void ucIsaPanel::Rilascia() {
    pannello_ = nullptr;
    riga_ = 0;
    // The records are let go after this, because hiding a focused input box can still make it
    // write its value.
    Ridisegna();
    records_.clear();
    finestra_ = 0;
}

void ucIsaPanel::keyReleaseEvent(QKeyEvent* e) {
    // The signal takes references to these copies, so a handler that changes them does not alter
    // the Qt event. They hold Qt key and modifier values.
    int k = e->key(), s = static_cast<int>(e->modifiers());
    emit KeyUp(k, s);
    QWidget::keyReleaseEvent(e);
}

bool ucIsaPanel::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        for (const auto& d : disegnati_)
            if (d.widget == o && d.campo) {
                bool mostra = false;
                QString testo;
                emit CampoAttivato(QString::fromStdString(d.campo->Macro), mostra, testo);
                // Unless the handler asks for its text, the tooltip left by an earlier visit is
                // cleared.
                d.widget->setToolTip(mostra ? testo : QString());
            }
    } else if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        int codice = k->key(), s = static_cast<int>(k->modifiers());
        emit KeyUp(codice, s);
    }
    // The base filter returns false, so the box still receives the event.
    return QWidget::eventFilter(o, e);
}
