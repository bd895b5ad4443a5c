/*
 * Implements form controls that show and edit a field of a record, plus a label and a section
 * title bar that only paint or pass on focus. Values travel from field to widget in MostraValore
 * and from widget to field through Applica, converted between CP1252 and Qt text where needed. The
 * mostrando_ flag marks changes made by the code itself, so that they are not taken for user
 * input. KelComune holds no value of its own and spreads its work over four KelInput parts.
 */
#include "kelcontrolli.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QResizeEvent>

#include "base/cp1252.h"
#include "kel32/kel32.h"
#include "testo_qt.h"

namespace suite::ui {

// ---- KelCheck ----------------------------------------------------------------------------------

KelCheck::KelCheck(QWidget* parent) : KelControlloBase(parent), box_(new QCheckBox(this)) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(box_);
    setFocusPolicy(Qt::StrongFocus);
    Osserva(box_);
    connect(box_, &QCheckBox::toggled, this, &KelCheck::Cambiato);
}

QString KelCheck::KelValue() const { return box_->isChecked() ? on_ : off_; }

// Without a field the box is simply set, and any text other than on_ unchecks it. With a field the
// text goes through Applica, and the result comes from Regge.
bool KelCheck::setKelValue(const QString& v) {
    if (!Campo()) {
        mostrando_ = true;
        box_->setChecked(v == on_);
        mostrando_ = false;
        return true;
    }
    return Regge(Applica(ACp1252(v), false));
}

void KelCheck::MostraValore() {
    ::Field* f = Campo();
    if (!f) return;
    // setChecked emits toggled, which would reach Cambiato and write the value just read back into
    // the field.
    mostrando_ = true;
    // An empty on_ never checks the box, since otherwise an empty field would match it.
    box_->setChecked(!on_.isEmpty() && DaCp1252(f->Testo()) == on_);
    mostrando_ = false;
}

void KelCheck::Cambiato(bool spuntato) {
    if (mostrando_) return;
    Applica(ACp1252(spuntato ? on_ : off_));
}

// The key is offered to GestisciTasto first. Returning true here keeps it from the check box, and
// any other event goes to the base class.
bool KelCheck::eventFilter(QObject* o, QEvent* e) {
    if (o == box_ && e->type() == QEvent::KeyPress) {
        if (GestisciTasto(box_, static_cast<QKeyEvent*>(e), [] { return true; })) return true;
    }
    return KelControlloBase::eventFilter(o, e);
}

// ---- KelCombo ----------------------------------------------------------------------------------

KelCombo::KelCombo(QWidget* parent) : KelControlloBase(parent), combo_(new QComboBox(this)) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(combo_);
    combo_->setEditable(false);
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo_->setMinimumContentsLength(8);
    setFocusPolicy(Qt::StrongFocus);
    Osserva(combo_);
    // Puts the blank entry in place at once, so index 0 exists before any list is given.
    setLista(QString());
    // Qt emits activated only for a choice by the user, so setCurrentIndex called from the code
    // does not end up in Scelto.
    connect(combo_, &QComboBox::activated, this, &KelCombo::Scelto);
}

// Entries are separated by "|", each with its label before the last ";" and its value after it:
// "A;B;3" shows "A;B" and stands for "3". An entry without ";" is both label and value, and empty
// entries are dropped. Index 0 is a blank entry with an empty value.
void KelCombo::setLista(const QString& l) {
    lista_ = l;
    mostrando_ = true;
    combo_->clear();
    combo_->addItem(QString(), QString());
    QStringList voci = l.split('|');
    for (const QString& v : voci) {
        if (v.isEmpty()) continue;
        int p = v.lastIndexOf(';');
        if (p < 0)
            combo_->addItem(v, v);
        else
            combo_->addItem(v.left(p), v.mid(p + 1));
    }
    mostrando_ = false;
    // Clearing the list lost the selection, so the field's value is looked up again among the new
    // entries.
    MostraValore();
}

QString KelCombo::KelValue() const { return combo_->currentData().toString(); }

bool KelCombo::setKelValue(const QString& v) {
    if (!Campo()) {
        int i = combo_->findData(v);
        // A value that is not in the list selects the blank entry, and the call still answers
        // true.
        combo_->setCurrentIndex(i < 0 ? 0 : i);
        return true;
    }
    return Regge(Applica(ACp1252(v), false));
}

void KelCombo::MostraValore() {
    ::Field* f = Campo();
    if (!f) return;
    mostrando_ = true;
    // Text fields are compared as stored, other types in their display form, so the list's values
    // must be written the way TestoPerVideo writes them. A value not in the list shows as blank
    // and the field is left alone.
    QString v = f->Tipo() == TipoTesto ? DaCp1252(f->Testo()) : TestoPerVideo(*f);
    int i = v.isEmpty() ? 0 : combo_->findData(v);
    combo_->setCurrentIndex(i < 0 ? 0 : i);
    mostrando_ = false;
}

void KelCombo::Scelto(int i) {
    if (mostrando_) return;
    ::Field* f = Campo();
    if (!f) return;
    QString v = combo_->itemData(i).toString();
    if (f->Tipo() == TipoTesto) {
        Applica(ACp1252(v));
        return;
    }
    QString errore;
    // When the chosen value cannot be converted for the field, the field's own value is shown
    // again, which undoes the choice.
    if (auto t = TestoPerCampo(*f, v, errore))
        Applica(*t);
    else
        MostraValore();
}

bool KelCombo::eventFilter(QObject* o, QEvent* e) {
    // While the drop-down list is open its keys are left to Qt, so that moving and choosing in it
    // work as usual.
    if (o == combo_ && e->type() == QEvent::KeyPress && !combo_->view()->isVisible()) {
        if (GestisciTasto(combo_, static_cast<QKeyEvent*>(e), [] { return true; })) return true;
    }
    return KelControlloBase::eventFilter(o, e);
}

// ---- KelLabel ----------------------------------------------------------------------------------

KelLabel::KelLabel(QWidget* parent) : KelControlloBase(parent), label_(new QLabel(this)) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(label_);
    // Captions are taken literally, so characters such as "<" are not read as markup.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
}

void KelLabel::mousePressEvent(QMouseEvent* e) {
    // The label takes no focus itself; a click passes it to the linked control if that is enabled.
    if (controllo_ && controllo_->isEnabled()) controllo_->setFocus(Qt::MouseFocusReason);
    KelControlloBase::mousePressEvent(e);
}

// ---- KelCF -------------------------------------------------------------------------------------

KelCF::KelCF(QWidget* parent) : KelInput(parent) {
    Adatta();
    // Shown in upper case while it is typed.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString m = t.toUpper();
        if (m == t) return;
        // setText moves the cursor to the end and clears the modified flag, so both are put back.
        // It does not emit textEdited, so this handler is not entered again.
        const int cursore = edit_->cursorPosition();
        edit_->setText(m);
        edit_->setModified(true);
        edit_->setCursorPosition(cursore);
    });
}

// The base class runs first because its validator and length are then replaced. The old validator
// is deleted since it would otherwise stay with the editor. A field of length 11 limits typing to
// 11 characters, and with no field the limit is 16.
void KelCF::Adatta() {
    KelInput::Adatta();
    delete edit_->validator();
    edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]*")), edit_));
    ::Field* f = Campo();
    edit_->setMaxLength(f ? std::min(16, f->Length()) : 16);
}

// Accepts 16 characters when cod_fis answers 0, or 11 digits whose last one is the check digit.
// Blanks at the ends and letter case do not matter. Any other length is refused.
bool KelCF::CodiceValido(const QString& cf) {
    const QString c = cf.trimmed().toUpper();
    if (c.size() == 16) return cod_fis(c.toLatin1().constData()) == 0;
    if (c.size() == 11) {
        int somma = 0;
        // All eleven characters are tested before the sum, so digitValue is not applied to a
        // letter.
        for (int i = 0; i < 11; ++i) {
            if (!c[i].isDigit()) return false;
        }
        for (int i = 0; i < 10; ++i) {
            int d = c[i].digitValue();
            // Every second digit is doubled, less 9 when above 9. For 1234567890 the sum is
            // 1+4+3+8+5+3+7+7+9+0 = 47, so the check digit is 3.
            if (i % 2 == 1) {
                d *= 2;
                if (d > 9) d -= 9;
            }
            somma += d;
        }
        // The outer remainder turns 10 into 0 when the sum is a multiple of ten.
        return (10 - somma % 10) % 10 == c[10].digitValue();
    }
    return false;
}

std::optional<std::string> KelCF::Converti(const ::Field& f, const QString& digitato, QString& errore) const {
    QString c = digitato.trimmed().toUpper();
    // Empty input is accepted as an empty value, so a code can be deleted. A refusal is nullopt
    // with the reason in errore.
    if (c.isEmpty()) return std::string();
    if (!CodiceValido(c)) {
        errore = QStringLiteral("Codice fiscale non valido.");
        return std::nullopt;
    }
    return TestoPerCampo(f, c, errore);
}

// ---- KelComune ---------------------------------------------------------------------------------

KelComune::KelComune(QWidget* parent) : KelControlloBase(parent) {
    static const int larghezze[Parti] = {5, 24, 3, 6};  // characters
    for (int i = 0; i < Parti; ++i) {
        auto* p = new KelInput(this);
        p->setIndex(i);
        p->setMinimumWidth(p->fontMetrics().averageCharWidth() * (larghezze[i] + 2));
        parti_[static_cast<size_t>(i)] = p;
        // The parts' signals are sent on with the group's own index, so listeners see one control
        // and not which part spoke. Cancel is passed by reference, so a listener's refusal gets
        // back to the part.
        connect(p, &KelControlloBase::GotFocus, this, [this](int) { emit GotFocus(index_); });
        connect(p, &KelControlloBase::Change, this, [this](int, bool& Cancel) { emit Change(index_, Cancel); });
        connect(p, &KelControlloBase::KelAzione, this, [this](int, const QString& a) { emit KelAzione(index_, a); });
    }
    setFocusProxy(parti_[0]);
    setKelAzioni(QStringLiteral("F5;Lista;F5;True|"));
    Disponi();
}

// Lays the parts out from left to right and applies their settings. x is the next free pixel; a
// part with a position of 0 or more goes there, converted from twips, and those after it continue
// from its right edge.
void KelComune::Disponi() {
    int x = 0;
    const int h = parti_[0]->sizeHint().height();
    for (int i = 0; i < Parti; ++i) {
        auto* p = parti_[static_cast<size_t>(i)];
        const Conf& c = conf_[static_cast<size_t>(i)];
        p->setVisible(c.visibile);
        p->Editor()->setReadOnly(c.soloLettura);
        // Read-only parts are left out of focus handling, so Tab passes over them.
        p->Editor()->setFocusPolicy(c.soloLettura ? Qt::NoFocus : Qt::StrongFocus);
        p->Editor()->setStyleSheet(c.obbligatoria ? QStringLiteral("QLineEdit { border: 1px solid #8a6d1f; }") : QString());
        // A hidden part does not move x, so the next one closes the gap.
        if (!c.visibile) continue;
        int w = p->minimumWidth();
        // Part 1 takes the width left over, less the minimum widths of parts 2 and 3 and three
        // gaps of 4. With width 400, x 60 and minimums 40 and 60 it gets 228. It does not go below
        // its own minimum.
        if (i == 1) w = std::max(w, width() - x - parti_[2]->minimumWidth() - parti_[3]->minimumWidth() - 12);
        int left = c.posizione >= 0 ? c.posizione / TwipPerPixel : x;
        p->setGeometry(left, 0, w, h);
        x = left + w + 4;
    }
    // sizeHint counts visible parts only, so the enclosing layout has to ask again.
    updateGeometry();
}

QSize KelComune::sizeHint() const {
    int w = 0;
    for (int i = 0; i < Parti; ++i)
        if (conf_[static_cast<size_t>(i)].visibile) w += parti_[static_cast<size_t>(i)]->minimumWidth() + 4;
    return {w, parti_[0]->sizeHint().height()};
}

void KelComune::resizeEvent(QResizeEvent* e) {
    KelControlloBase::resizeEvent(e);
    Disponi();
}

// Returns nullptr outside 0 to Parti - 1. The accessors below rely on it as their range check
// before they index conf_.
KelInput* KelComune::Parte(int parte) const {
    if (parte < 0 || parte >= Parti) return nullptr;
    return parti_[static_cast<size_t>(parte)];
}

std::string KelComune::kelmacro(int parte) const {
    auto* p = Parte(parte);
    return p ? p->KelMacro() : std::string();
}

void KelComune::setkelmacro(int parte, const std::string& m) {
    if (auto* p = Parte(parte)) p->setKelMacro(m);
    // The first part stands for the whole control, so its macro is also the group's.
    if (parte == 0) macro_ = m;
}

bool KelComune::ParteVisibile(int parte) const { return Parte(parte) && conf_[static_cast<size_t>(parte)].visibile; }
void KelComune::setParteVisibile(int parte, bool v) {
    if (!Parte(parte)) return;
    conf_[static_cast<size_t>(parte)].visibile = v;
    Disponi();
}
bool KelComune::ParteSoloLettura(int parte) const { return Parte(parte) && conf_[static_cast<size_t>(parte)].soloLettura; }
void KelComune::setParteSoloLettura(int parte, bool v) {
    if (!Parte(parte)) return;
    conf_[static_cast<size_t>(parte)].soloLettura = v;
    Disponi();
}
bool KelComune::ParteObbligatoria(int parte) const { return Parte(parte) && conf_[static_cast<size_t>(parte)].obbligatoria; }
void KelComune::setParteObbligatoria(int parte, bool v) {
    if (!Parte(parte)) return;
    conf_[static_cast<size_t>(parte)].obbligatoria = v;
    Disponi();
}
int KelComune::PartePosizione(int parte) const { return Parte(parte) ? conf_[static_cast<size_t>(parte)].posizione : -1; }
void KelComune::setPartePosizione(int parte, int left) {
    if (!Parte(parte)) return;
    conf_[static_cast<size_t>(parte)].posizione = left;
    Disponi();
}

// The group's value is that of its first part; the others are not reported here.
QString KelComune::KelValue() const { return parti_[0]->KelValue(); }
bool KelComune::setKelValue(const QString& v) { return parti_[0]->setKelValue(v); }

void KelComune::Attach(const std::shared_ptr<Record>& r) {
    rec_ = r;
    for (auto* p : parti_) {
        // The actions are handed down before attaching. A part whose macro is still empty is not
        // bound to the record.
        p->setKelAzioni(azioni_);
        if (!p->KelMacro().empty()) p->Attach(r);
    }
}

void KelComune::Detach() {
    for (auto* p : parti_) p->Detach();
    rec_.reset();
}

void KelComune::MostraValore() {
    for (auto* p : parti_) p->AggiornaDaRecord();
}

// ---- SectionTitler -----------------------------------------------------------------------------

SectionTitler::SectionTitler(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SectionTitler::Move(int left, int top, int width, int height) {
    // Takes twips, as the forms' coordinates are given, and the integer division drops fractions
    // of a pixel.
    setGeometry(left / TwipPerPixel, top / TwipPerPixel, width / TwipPerPixel, height / TwipPerPixel);
}

QSize SectionTitler::sizeHint() const { return {200, 765 / TwipPerPixel}; }

void SectionTitler::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The gradient runs along the top edge only, so the colour changes from left to right and not
    // in height.
    QLinearGradient g(rect().topLeft(), rect().topRight());
    g.setColorAt(0, intestazione_);
    g.setColorAt(1, sezione_);
    p.fillRect(rect(), g);
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    p.setFont(f);
    p.setPen(testo_);
    p.drawText(rect().adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
}

}  // namespace suite::ui
