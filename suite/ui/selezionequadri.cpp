/*
 * Keeps an ordered list of unique keys, lets the user move keys between an offered and a chosen
 * list, and shows the print options. The picker stores only the offered and the chosen keys; what
 * is still available is computed from the two at each redraw. Buttons, double clicks and the
 * public move methods all end in Sposta, which checks the move, asks the listener, changes the
 * choice and redraws. The print options are independent of the picker: they are shown or hidden
 * one by one and read straight from their controls.
 */
#include "selezionequadri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "services/messaggi.h"

namespace suite::ui {

// ---- the list -----------------------------------------------------------------------------------

ListaQuadri::ListaQuadri(std::initializer_list<std::string> chiavi) {
    // Going through Add drops empty and repeated keys: {"A", "B", "A"} gives a list of two.
    for (const auto& c : chiavi) Add(c);
}

// Keys stay in insertion order and unique, which is why Remove can stop at the first match.
bool ListaQuadri::Add(const std::string& chiave) {
    if (chiave.empty() || Exists(chiave)) return false;
    chiavi_.push_back(chiave);
    return true;
}

bool ListaQuadri::Remove(const std::string& chiave) {
    auto it = std::find(chiavi_.begin(), chiavi_.end(), chiave);
    if (it == chiavi_.end()) return false;
    chiavi_.erase(it);
    return true;
}

bool ListaQuadri::Exists(const std::string& chiave) const {
    return std::find(chiavi_.begin(), chiavi_.end(), chiave) != chiavi_.end();
}

std::string ListaQuadri::Item(int i) const {
    // Add refuses empty keys, so an empty result can only mean an index out of range.
    if (i < 0 || i >= Count()) return {};
    return chiavi_[static_cast<size_t>(i)];
}

// ---- the picker ---------------------------------------------------------------------------------

namespace {
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// With no current row the result is empty, which Sposta refuses, so the callers need no check of
// their own.
std::string Corrente(QListWidget* l) {
    auto* v = l->currentItem();
    return v ? v->text().toStdString() : std::string();
}
}  // namespace

usrSelQuadri::usrSelQuadri(QWidget* parent) : QWidget(parent) {
    auto* griglia = new QGridLayout(this);
    griglia->addWidget(new QLabel(QStringLiteral("Quadri disponibili"), this), 0, 0);
    griglia->addWidget(new QLabel(QStringLiteral("Quadri selezionati"), this), 0, 2);
    disponibili_ = new QListWidget(this);
    disponibili_->setObjectName(QStringLiteral("lstDisponibili"));
    selezionati_ = new QListWidget(this);
    selezionati_->setObjectName(QStringLiteral("lstSelezionati"));
    griglia->addWidget(disponibili_, 1, 0);
    griglia->addWidget(selezionati_, 1, 2);
    auto* pulsanti = new QVBoxLayout;
    uno_ = new QPushButton(QStringLiteral(">"), this);
    tutti_ = new QPushButton(QStringLiteral(">>"), this);
    togliUno_ = new QPushButton(QStringLiteral("<"), this);
    togliTutti_ = new QPushButton(QStringLiteral("<<"), this);
    pulsanti->addStretch();
    for (auto* p : {uno_, tutti_, togliUno_, togliTutti_}) pulsanti->addWidget(p);
    pulsanti->addStretch();
    griglia->addLayout(pulsanti, 1, 1);
    connect(uno_, &QPushButton::clicked, this, [this] { Seleziona(Corrente(disponibili_)); });
    connect(tutti_, &QPushButton::clicked, this, [this] { SelezionaTutti(); });
    connect(togliUno_, &QPushButton::clicked, this, [this] { Deseleziona(Corrente(selezionati_)); });
    connect(togliTutti_, &QPushButton::clicked, this, [this] { DeselezionaTutti(); });
    // The item's text is copied into a string before the move, because the redraw inside Sposta
    // deletes the item.
    connect(disponibili_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* v) { Seleziona(v->text().toStdString()); });
    connect(selezionati_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* v) { Deseleziona(v->text().toStdString()); });
    connect(disponibili_, &QListWidget::currentRowChanged, this, [this] { AggiornaPulsanti(); });
    connect(selezionati_, &QListWidget::currentRowChanged, this, [this] { AggiornaPulsanti(); });
    Ridisegna();
}

// A new offer clears the choice directly, without asking the listener.
void usrSelQuadri::ListaQuadri(const suite::ui::ListaQuadri& l) {
    offerti_ = l;
    scelti_.Clear();
    Ridisegna();
}

std::string usrSelQuadri::StringaSelezionati() const {
    std::string s;
    for (const auto& c : scelti_.Chiavi()) {
        // An empty s means the first key, since no stored key is empty; "A" and "B" give "A,B".
        if (!s.empty()) s += ',';
        s += c;
    }
    return s;
}

suite::ui::ListaQuadri usrSelQuadri::Disponibili() const {
    suite::ui::ListaQuadri d;
    for (const auto& c : offerti_.Chiavi())
        if (!scelti_.Exists(c)) d.Add(c);
    return d;
}

// The kept keys stay in the order they were chosen, and the listener is not asked about the
// dropped ones.
void usrSelQuadri::Refresh() {
    suite::ui::ListaQuadri tenuti;
    for (const auto& c : scelti_.Chiavi())
        if (offerti_.Exists(c)) tenuti.Add(c);
    scelti_ = tenuti;
    Ridisegna();
}

bool usrSelQuadri::Seleziona(const std::string& chiave) { return Sposta(chiave, true); }
bool usrSelQuadri::Deseleziona(const std::string& chiave) { return Sposta(chiave, false); }

void usrSelQuadri::SelezionaTutti() {
    // Sposta changes the choice during the loop, so the keys come from a list taken beforehand.
    // Each key is put to the listener separately: a refused one stays where it is and the others
    // still move.
    const suite::ui::ListaQuadri disponibili = Disponibili();
    for (const auto& c : disponibili.Chiavi()) Sposta(c, true);
}

void usrSelQuadri::DeselezionaTutti() {
    // This has to be a copy, because Sposta removes keys from scelti_ while the loop runs.
    const auto scelti = scelti_.Chiavi();
    for (const auto& c : scelti) Sposta(c, false);
}

bool usrSelQuadri::Sposta(const std::string& chiave, bool versoScelti) {
    // The last test requires the key to be on the side it leaves. Towards the chosen list, a key
    // already chosen gives true != false and is refused; the other way, a key not chosen gives
    // false != true and is refused too.
    if (chiave.empty() || !offerti_.Exists(chiave) || scelti_.Exists(chiave) != !versoScelti) return false;
    const suite::ui::ListaQuadri disponibili = Disponibili();
    bool annulla = false;
    // The listener gets the source list, then the destination list, both as they are before the
    // move, and stops it by setting annulla.
    if (notifica_) {
        if (versoScelti)
            notifica_->SelectionChanging(disponibili, scelti_, chiave, annulla);
        else
            notifica_->SelectionChanging(scelti_, disponibili, chiave, annulla);
    }
    if (annulla) return false;
    // A chosen key goes to the end of the choice, while a removed one reappears at its offered
    // position, because Disponibili follows the offered order.
    if (versoScelti)
        scelti_.Add(chiave);
    else
        scelti_.Remove(chiave);
    Ridisegna();
    return true;
}

void usrSelQuadri::Ridisegna() {
    auto riempi = [](QListWidget* l, const suite::ui::ListaQuadri& q) {
        // The row is read before clear() loses it, so repeated clicks on a button keep working in
        // the same place. With row 2 of three keys moved away, two remain and min(2, 1) selects
        // the new last one; no current row (-1) counts as 0.
        const int riga = std::max(l->currentRow(), 0);
        l->clear();
        for (const auto& c : q.Chiavi()) l->addItem(Q(c));
        if (l->count() > 0) l->setCurrentRow(std::min(riga, l->count() - 1));
    };
    riempi(disponibili_, Disponibili());
    riempi(selezionati_, scelti_);
    // The row signals also call this while the lists are being refilled, so the last call settles
    // the buttons on the final contents.
    AggiornaPulsanti();
}

void usrSelQuadri::AggiornaPulsanti() {
    uno_->setEnabled(disponibili_->currentItem() != nullptr);
    tutti_->setEnabled(disponibili_->count() > 0);
    togliUno_->setEnabled(selezionati_->currentItem() != nullptr);
    togliTutti_->setEnabled(selezionati_->count() > 0);
}

// ---- the print options --------------------------------------------------------------------------

usrSelVarie::usrSelVarie(QWidget* parent) : QWidget(parent) {
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    etData_ = new QLabel(QStringLiteral("Data di stampa"), this);
    data_ = new QLineEdit(this);
    data_->setObjectName(QStringLiteral("txtDataStampa"));
    data_->setPlaceholderText(QStringLiteral("gg/mm/aaaa"));
    data_->setMaxLength(10);
    etBrogliaccio_ = new QLabel(QStringLiteral("Tipo brogliaccio"), this);
    brogliaccio_ = new QComboBox(this);
    brogliaccio_->setObjectName(QStringLiteral("cboTipoBrogliaccio"));
    // The entry's position is the value TipoBrogliaccio returns, so reordering the texts changes
    // what callers receive; the same holds for the graphic print below.
    brogliaccio_->addItems({QStringLiteral("Completo"), QStringLiteral("Ridotto")});
    etGrafica_ = new QLabel(QStringLiteral("Stampa grafica"), this);
    grafica_ = new QComboBox(this);
    grafica_->setObjectName(QStringLiteral("cboTipoStampaGrafica"));
    grafica_->addItems({QStringLiteral("Su modulo bianco"), QStringLiteral("Su modulo prestampato")});
    ristampa_ = new QCheckBox(QStringLiteral("Ristampa"), this);
    ristampa_->setObjectName(QStringLiteral("chkRistampa"));
    g->addWidget(etData_, 0, 0);
    g->addWidget(data_, 0, 1);
    g->addWidget(etBrogliaccio_, 1, 0);
    g->addWidget(brogliaccio_, 1, 1);
    g->addWidget(etGrafica_, 2, 0);
    g->addWidget(grafica_, 2, 1);
    g->addWidget(ristampa_, 3, 0, 1, 2);
    // Each option starts hidden and appears only when its Abilita method receives a value above 0.
    AbilitaDataStampa(0);
    AbilitaTipoBrogliaccio(0);
    AbilitaStampaGrafica(0);
    AbilitaRistampa(0);
}

void usrSelVarie::AbilitaDataStampa(std::int32_t v) {
    etData_->setVisible(v > 0);
    data_->setVisible(v > 0);
}
void usrSelVarie::AbilitaTipoBrogliaccio(std::int32_t v) {
    etBrogliaccio_->setVisible(v > 0);
    brogliaccio_->setVisible(v > 0);
}
void usrSelVarie::AbilitaStampaGrafica(std::int32_t v) {
    etGrafica_->setVisible(v > 0);
    grafica_->setVisible(v > 0);
}
void usrSelVarie::AbilitaRistampa(std::int32_t v) { ristampa_->setVisible(v > 0); }

// The readers look at the control's value and not at its visibility, so an option hidden after
// being set still reports that value.
bool usrSelVarie::Ristampa() const { return ristampa_->isChecked(); }
// A combo box without a selection has index -1, which is reported as 0, the first entry.
std::int32_t usrSelVarie::TipoBrogliaccio() const { return std::max(brogliaccio_->currentIndex(), 0); }
std::int32_t usrSelVarie::TipoStampaGrafica() const { return std::max(grafica_->currentIndex(), 0); }

std::string usrSelVarie::DataStampa() const { return data_->text().trimmed().toStdString(); }

std::string usrSelVarie::DataStampaAmd() const {
    // The text must be a real calendar date: "05/03/2024" becomes "20240305", while "31/02/2024"
    // gives an empty string.
    const QDate d = QDate::fromString(data_->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")).toStdString() : std::string();
}

bool usrSelVarie::Valida() {
    // isHidden tells whether the field itself was hidden, whereas isVisible would also be false
    // while the parent window is not shown. A date that is not offered is not checked.
    if (data_->isHidden()) return true;
    // An empty date is accepted; only text that was typed and does not convert reaches the
    // message.
    if (DataStampa().empty() || !DataStampaAmd().empty()) return true;
    suite::MostraMessaggio("La data di stampa non è valida: scriverla come gg/mm/aaaa.", suite::Pulsanti::OK,
                           suite::Icona::Esclamazione, "ATTENZIONE!!!");
    return false;
}

}  // namespace suite::ui
