// The panel contracts of pannello.h: the form parts and the members registered for calls by name,
// the key codes, tags, window handles and the table of panels by quadro key.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariant>

#include <map>

#include "pannello.h"

namespace suite::ui {

namespace {

// Folds only A to Z, so bytes outside ASCII pass unchanged and the result does not depend on the
// locale. Registration and lookup both go through it, so "Rn" and "RN" meet in one entry.
std::string Minuscolo(std::string_view s) {
    std::string k(s);
    for (auto& c : k)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return k;
}

// Built on first use, so a registration that runs while other static objects are still being
// constructed already finds a live map.
std::map<std::string, std::string>& TabellaPannelli() {
    static std::map<std::string, std::string> t;
    return t;
}

// The number handed out for each widget. The QPointer empties itself when its widget is destroyed,
// so an old number leads to null and not to freed memory. Numbering starts above 0 because
// HandleDi answers 0 for no widget.
struct Handles {
    std::map<long, QPointer<QWidget>> perNumero;
    long prossimo = 0x1000;
};
Handles& TabellaHandle() {
    static Handles h;
    return h;
}

const char* const kProprietaTag = "Tag";
const char* const kProprietaHandle = "suite_hwnd";

}  // namespace

// Translates a Qt key event into the numeric key code and the Shift/Ctrl/Alt mask that the panels
// work with. Ctrl+C gives 65 + 2 = 67 with vbCtrlMask. A key with no mapping returns false with
// KeyCode 0, yet Shift is still filled in.
bool CodiceTasto(const QKeyEvent& e, std::int16_t& KeyCode, std::int16_t& Shift) {
    Shift = 0;
    const auto m = e.modifiers();
    if (m & Qt::ShiftModifier) Shift |= vbShiftMask;
    if (m & Qt::ControlModifier) Shift |= vbCtrlMask;
    if (m & Qt::AltModifier) Shift |= vbAltMask;
    const int k = e.key();
    int c = 0;
    // Qt numbers letters, digits and function keys in unbroken runs, so an offset is enough: F3
    // becomes 112 + 2 = 114.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) c = 65 + (k - Qt::Key_A);
    else if (k >= Qt::Key_0 && k <= Qt::Key_9) c = 48 + (k - Qt::Key_0);
    else if (k >= Qt::Key_F1 && k <= Qt::Key_F12) c = 112 + (k - Qt::Key_F1);
    else {
        switch (k) {
            case Qt::Key_Backspace: c = 8; break;
            case Qt::Key_Tab:
            case Qt::Key_Backtab: c = 9; break;
            case Qt::Key_Return:
            case Qt::Key_Enter: c = 13; break;
            case Qt::Key_Escape: c = 27; break;
            case Qt::Key_Space: c = 32; break;
            case Qt::Key_PageUp: c = 33; break;
            case Qt::Key_PageDown: c = 34; break;
            case Qt::Key_End: c = 35; break;
            case Qt::Key_Home: c = 36; break;
            case Qt::Key_Left: c = 37; break;
            case Qt::Key_Up: c = 38; break;
            case Qt::Key_Right: c = 39; break;
            case Qt::Key_Down: c = 40; break;
            case Qt::Key_Insert: c = 45; break;
            case Qt::Key_Delete: c = 46; break;
            // The keypad modifier is not looked at, so plus and minus give the same codes from the
            // main row and from the keypad.
            case Qt::Key_Plus: c = 107; break;
            case Qt::Key_Minus: c = 109; break;
            case Qt::Key_Comma: c = 188; break;
            case Qt::Key_Period: c = 190; break;
            default: break;
        }
    }
    // Qt reports Shift+Tab as a key of its own. It was mapped to 9 like Tab, so the Shift bit is
    // what still tells the two apart, even if the event's modifiers lack it.
    if (k == Qt::Key_Backtab) Shift |= vbShiftMask;
    KeyCode = static_cast<std::int16_t>(c);
    return c != 0;
}

QString Tag(const QWidget* w) { return w ? w->property(kProprietaTag).toString() : QString(); }
void ImpostaTag(QWidget* w, const QString& tag) {
    if (w) w->setProperty(kProprietaTag, tag);
}

// The number is kept on the widget as a dynamic property, so asking again returns the same one
// without searching the table. Null gives 0.
long HandleDi(QWidget* w) {
    if (!w) return 0;
    QVariant v = w->property(kProprietaHandle);
    if (v.isValid()) return v.toLongLong();
    auto& t = TabellaHandle();
    // Entries of widgets that are gone are dropped as new ones come.
    for (auto it = t.perNumero.begin(); it != t.perNumero.end();)
        it = it->second ? std::next(it) : t.perNumero.erase(it);
    // The counter only goes up and erased numbers are not handed out again, so a caller holding an
    // old handle does not reach a newer widget through it.
    long h = t.prossimo++;
    t.perNumero[h] = w;
    w->setProperty(kProprietaHandle, static_cast<qlonglong>(h));
    return h;
}

// An unknown number and the number of a destroyed widget both answer nullptr, so callers must test
// the result.
QWidget* WidgetDaHandle(long hwnd) {
    auto& t = TabellaHandle();
    auto it = t.perNumero.find(hwnd);
    return it == t.perNumero.end() ? nullptr : it->second.data();
}

// Registering a key again replaces its earlier ProgID.
void RegistraPannelloQuadro(std::string_view chiaveQuadro, std::string_view progid) {
    TabellaPannelli()[Minuscolo(chiaveQuadro)] = std::string(progid);
}

// Uses find and not the index operator, so asking about an unregistered key does not add an empty
// entry. The answer is then an empty string.
std::string PannelloDelQuadro(std::string_view chiaveQuadro) {
    auto& t = TabellaPannelli();
    auto it = t.find(Minuscolo(chiaveQuadro));
    return it == t.end() ? std::string() : it->second;
}

PadrePannello::~PadrePannello() = default;

namespace {
// Carries a reference to the panel until Qt deletes this object, at which point the reference is
// dropped.
class Custode : public QObject {
public:
    explicit Custode(std::shared_ptr<Oggetto> o) : o_(std::move(o)) {}

private:
    std::shared_ptr<Oggetto> o_;
};
}  // namespace

// Lets go of a panel only when control is back in the event loop, so a panel can be released from
// inside one of its own handlers without being destroyed under the running call. If others still
// hold references, the panel outlives this one.
void RilasciaPiuTardi(std::shared_ptr<Oggetto> pannello) {
    if (!pannello) return;
    if (auto* w = dynamic_cast<QWidget*>(pannello.get())) {
        w->hide();
        // Taken out of its parent because a QWidget deletes its children. The panel belongs to the
        // shared_ptr, and a parent destroyed first would delete it a second time.
        w->setParent(nullptr);
    }
    (new Custode(std::move(pannello)))->deleteLater();
}

namespace {

// A widget does not count as its own ancestor, so focus on the panel itself gives nullptr, as does
// focus in another window.
QWidget* Attivo(const QWidget* pannello) {
    QWidget* f = QApplication::focusWidget();
    return f && pannello->isAncestorOf(f) ? f : nullptr;
}

}  // namespace

// ---- main panel ------------------------------------------------------------------------------

PannelloPrincipale::PannelloPrincipale(QWidget* parent)
    : QWidget(parent), picBar_(new QWidget(this)), stack_(new QStackedWidget(this)) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    picBar_->setObjectName(QStringLiteral("picBar"));
    picBar_->setFixedHeight(24);  // 360 twips
    picBar_->setAutoFillBackground(true);
    stack_->setObjectName(QStringLiteral("SSTab1"));
    lay->addWidget(picBar_);
    lay->addWidget(stack_, 1);

    // The registered functions capture this, so they may be called only while the panel lives.
    RegistraMetodo("InitUSC", [this](Argomenti&) { InitUSC(); return Variante(); });
    RegistraMetodo("TerminaUSC", [this](Argomenti&) { TerminaUSC(); return Variante(); });
    RegistraMetodo("Execute", [this](Argomenti& a) {
        return Variante(Execute(Argomento(a, 0).Testo(), Facoltativo(a, 1, false).Booleano()));
    });
    // The key code is copied out, passed to GestioneTasti and stored back in the first argument,
    // so a caller by name sees the code as it stands after the call. The shift state is not
    // written back.
    RegistraMetodo("GestioneTasti", [this](Argomenti& a) {
        auto k = static_cast<std::int16_t>(Argomento(a, 0).Intero());
        auto s = static_cast<std::int16_t>(Facoltativo(a, 1, 0).Intero());
        GestioneTasti(k, s);
        a[0] = Variante(static_cast<int>(k));
        return Variante();
    });
    RegistraMetodo("PreExit", [this](Argomenti& a) {
        std::int16_t c = static_cast<std::int16_t>(Facoltativo(a, 0, 0).Intero());
        PreExit(c, nullptr);
        // The argument may be left out, and writing to a[0] of an empty list would be out of
        // bounds.
        if (!a.empty()) a[0] = Variante(static_cast<int>(c));
        return Variante();
    });
    RegistraMetodo("SincronizzaAmbiente", [this](Argomenti&) { SincronizzaAmbiente(); return Variante(); });
    RegistraMetodo("SomeThingChanged", [this](Argomenti&) { return Variante(SomeThingChanged()); });
    RegistraMetodo("AggiornaDati", [this](Argomenti&) { AggiornaDati(); return Variante(); });
    RegistraMetodo("CheckFields", [this](Argomenti&) { CheckFields(); return Variante(); });
    RegistraLettura("NumSezione", [this] { return Variante(static_cast<int>(numSezione_)); });
    RegistraScrittura("NumSezione", [this](const Variante& v) { numSezione_ = static_cast<std::int16_t>(v.Intero()); });
    RegistraLettura("RetAsTab", [this] { return Variante(retAsTab_); });
    RegistraScrittura("RetAsTab", [this](const Variante& v) { retAsTab_ = v.Booleano(); });
    RegistraScrittura("NoModifica", [this](const Variante& v) { noModifica_ = v.Booleano(); });
}

PannelloPrincipale::~PannelloPrincipale() = default;

QWidget* PannelloPrincipale::ActiveControl() const { return Attivo(this); }

// Hands the parent a copy of the section number, so numSezione_ keeps its value whatever happens
// to n. Without a parent nothing is done.
void PannelloPrincipale::CheckFields() {
    if (padre_) {
        std::int16_t n = numSezione_;
        padre_->sbSetIconElem(n);
    }
}

QWidget* PannelloPrincipale::AggiungiScheda() {
    auto* f = new QWidget;
    // Named before the push, so the number in the name equals the page's index in fratab_: the
    // first page is "fratab0".
    f->setObjectName(QStringLiteral("fratab%1").arg(fratab_.size()));
    // The stack becomes the page's parent and deletes it. The pointers in fratab_ do not own their
    // pages.
    stack_->addWidget(f);
    fratab_.push_back(f);
    return f;
}

void PannelloPrincipale::MostraScheda(int i) {
    if (QWidget* f = fratab(i)) stack_->setCurrentWidget(f);
}

// ---- sub-panel -------------------------------------------------------------------------------

SottoPannello::SottoPannello(QWidget* parent) : QWidget(parent) {
    RegistraMetodo("InitUSC", [this](Argomenti&) { InitUSC(); return Variante(); });
    RegistraMetodo("TerminaUSC", [this](Argomenti&) { TerminaUSC(); return Variante(); });
    // The optional second argument is a 16-bit number here, while the main panel's Execute takes a
    // Boolean in that place.
    RegistraMetodo("Execute", [this](Argomenti& a) {
        return Variante(Execute(Argomento(a, 0).Testo(),
                                static_cast<std::int16_t>(Facoltativo(a, 1, 0).Intero())));
    });
    RegistraMetodo("CaricaElemento", [this](Argomenti&) { CaricaElemento(); return Variante(); });
    RegistraMetodo("SincronizzaAmbiente", [this](Argomenti&) { SincronizzaAmbiente(); return Variante(); });
    RegistraMetodo("AzzeraDati", [this](Argomenti&) { AzzeraDati(); return Variante(); });
    RegistraLettura("Changed", [this] { return Variante(Changed()); });
    RegistraLettura("buffer", [this] { return Variante(buffer_); });
    RegistraScrittura("buffer", [this](const Variante& v) { buffer_ = v.Testo(); });
    RegistraLettura("BufferCorrente", [this] { return Variante(BufferCorrente()); });
    RegistraScrittura("BufferCorrente", [this](const Variante& v) { BufferCorrente(v.Testo()); });
    RegistraScrittura("NoModifica", [this](const Variante& v) { noModifica_ = v.Booleano(); });
}

SottoPannello::~SottoPannello() = default;

QWidget* SottoPannello::ActiveControl() const { return Attivo(this); }

}  // namespace suite::ui
