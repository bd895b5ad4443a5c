/*
 * Carries values between Qt line editors and the fields of a bound record, and names the controls
 * whose value was refused. Typed text is converted by field type, written through ScriviCampo,
 * offered to the Change handlers and shown again from the field, so the editor ends up with what
 * the record holds. A commit starts on focus loss, on Enter, on an action key, or from
 * ValoriAccettati before a save. The inConferma_ flag stops a commit from starting another while
 * its handlers or message boxes move the focus. A control holds its record weakly and looks its
 * field up by name each time.
 */
#include "kelinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QToolTip>

#include <vector>

#include "base/clock.h"
#include "base/cp1252.h"
#include "kel32/kel32.h"
#include "kelcontrolli.h"
#include "services/messaggi.h"
#include "testo_qt.h"

namespace suite::ui {

namespace {

// An empty string gives false, so callers that accept a missing part, such as absent decimals,
// must test for emptiness first.
bool SoloCifre(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return true;
}

}  // namespace

// ---- conversions -------------------------------------------------------------------------------

QString TestoPerVideo(const ::Field& f) {
    // Empty numbers and amounts show as blank, not as 0, so the user can tell a missing value from
    // a zero.
    switch (f.Tipo()) {
        case TipoTesto: return DaCp1252(f.Testo());
        case TipoIntero:
        case TipoLungo:
            if (f.IsEmpty()) return {};
            return QString::number(f.Intero());
        case TipoImporto: {
            if (f.IsEmpty()) return {};
            std::string t = f.Testo();
            // FormatStr works in place, so the buffer needs room for what it adds: 12 stored
            // characters get 12 + 4 + 8 = 24 bytes. The zero fill also terminates the copied text.
            std::vector<char> buf(t.size() + t.size() / 3 + 8, '\0');
            std::copy(t.begin(), t.end(), buf.begin());
            FormatStr(buf.data(), TipoImporto, static_cast<int>(buf.size()) - 1, 0);
            return QString::fromLatin1(buf.data());
        }
        case TipoData: {
            std::string t = f.Testo();
            // The stored form is year, month, day: "20221231" is shown as "31/12/2022". Text of
            // another length shows as blank.
            if (t.size() != 8) return {};
            return QString::fromLatin1(t.substr(6, 2) + "/" + t.substr(4, 2) + "/" + t.substr(0, 4));
        }
    }
    return DaCp1252(f.Testo());
}

// Returns the amount with a point before the decimals and no thousands separators, or nullopt with
// errore filled. "1.234,50" becomes "1234.5", "-,5" becomes "-0.5", and blank input gives an empty
// string, which is a valid empty value and not an error.
std::optional<std::string> ImportoDaDigitato(const QString& digitato, int decimali, QString& errore) {
    QString s = digitato;
    s.remove(' ');
    if (s.isEmpty()) return std::string();
    const QString esempio = QStringLiteral("Importo non valido: indicare i decimali dopo la virgola e, se si vuole, "
                                           "il punto tra le migliaia (es. 1.234,56).");
    // This pass checks single characters only. A misplaced sign such as "1-2" gets through here
    // and is refused by the SoloCifre test below.
    for (QChar c : s)
        if (!c.isDigit() && c != ',' && c != '.' && c != '-' && c != '+') {
            errore = QStringLiteral("Importo non valido: sono ammesse solo cifre, la virgola prima dei decimali e il "
                                    "punto tra le migliaia (es. 1.234,56).");
            return std::nullopt;
        }
    bool negativo = false;
    if (s.startsWith('-')) {
        negativo = true;
        s.remove(0, 1);
    } else if (s.startsWith('+')) {
        s.remove(0, 1);
    }
    QString intera = s, dec;
    int virgola = s.indexOf(',');
    if (virgola >= 0) {
        if (s.indexOf(',', virgola + 1) >= 0) {
            errore = esempio;
            return std::nullopt;
        }
        intera = s.left(virgola);
        dec = s.mid(virgola + 1);
    }
    if (intera.contains('.')) {
        // Thousands separators: groups of three after a first group of one to three digits.
        const QStringList gruppi = intera.split('.');
        // A point is never read as a decimal mark: "1.234" is 1234, while "12.5" is refused
        // because its second group has one digit. Guessing here could change an amount a
        // thousandfold.
        bool ok = gruppi.front().size() >= 1 && gruppi.front().size() <= 3;
        for (int i = 1; ok && i < gruppi.size(); ++i) ok = gruppi[i].size() == 3;
        if (!ok) {
            errore = esempio;
            return std::nullopt;
        }
        intera.remove('.');
    }
    if (intera.isEmpty() && dec.isEmpty()) {  // a sign or a comma alone
        errore = esempio;
        return std::nullopt;
    }
    if (intera.isEmpty()) intera = QStringLiteral("0");
    // Points are removed from the whole part only, so one left among the decimals, as in "1,2.3",
    // is refused here.
    if (!SoloCifre(intera) || (!dec.isEmpty() && !SoloCifre(dec))) {
        errore = esempio;
        return std::nullopt;
    }
    // Trailing zeros of the decimals carry nothing.
    while (!dec.isEmpty() && dec.endsWith('0')) dec.chop(1);
    // The count comes after the trailing zeros are dropped: "1,20" fits a field with one decimal,
    // "1,25" does not.
    if (dec.size() > decimali) {
        errore = decimali == 0 ? QStringLiteral("Il campo non ammette decimali.")
                               : QStringLiteral("Il campo ammette al massimo %1 decimali.").arg(decimali);
        return std::nullopt;
    }
    QString r = (negativo ? QStringLiteral("-") : QString()) + intera;
    if (!dec.isEmpty()) r += '.' + dec;
    return r.toStdString();
}

// Returns eight digits as year, month, day, or an empty string for blank input. It accepts
// separated dates and bare digits: "31/12/2022", "31122022" and "311222" all give "20221231" when
// the short year falls in the 2000s.
std::optional<std::string> DataDaDigitato(const QString& digitato, QString& errore) {
    QString s = digitato.trimmed();
    if (s.isEmpty()) return std::string();
    const QString messaggio = QStringLiteral("Data non valida: indicare giorno, mese e anno (es. 31/12/2022).");
    QString g, m, a;
    static const QRegularExpression sep(QStringLiteral("^(\\d{1,2})[/.\\-](\\d{1,2})[/.\\-](\\d{2}|\\d{4})$"));
    auto k = sep.match(s);
    if (k.hasMatch()) {
        g = k.captured(1);
        m = k.captured(2);
        a = k.captured(3);
    } else if (SoloCifre(s) && (s.size() == 8 || s.size() == 6)) {
        g = s.mid(0, 2);
        m = s.mid(2, 2);
        a = s.mid(4);
    } else {
        errore = messaggio;
        return std::nullopt;
    }
    int anno = a.toInt();
    // Two-digit years go to the 2000s unless that lies more than ten years ahead. With 2024 as the
    // current year, 34 gives 2034 and 35 gives 1935.
    if (a.size() == 2) {
        int corrente = Adesso().anno;
        anno += 2000;
        if (anno > corrente + 10) anno -= 100;
    }
    int mese = m.toInt(), giorno = g.toInt();
    // A rough range check: 30/02 passes here and is left to the field's SetValue, whose refusal
    // EseguiConferma reports as a day that does not exist.
    if (anno < 1 || mese < 1 || mese > 12 || giorno < 1 || giorno > 31) {
        errore = messaggio;
        return std::nullopt;
    }
    return QStringLiteral("%1%2%3")
        .arg(anno, 4, 10, QChar('0'))
        .arg(mese, 2, 10, QChar('0'))
        .arg(giorno, 2, 10, QChar('0'))
        .toStdString();
}

// Turns typed text into the form given to SetValue. nullopt means refused, with the reason in
// errore; an empty string means the field is to be emptied.
std::optional<std::string> TestoPerCampo(const ::Field& f, const QString& digitato, QString& errore) {
    switch (f.Tipo()) {
        case TipoTesto: {
            std::string t = ACp1252(digitato);
            // The length is measured after the conversion to the stored encoding, because that is
            // the text the field has to hold.
            if (static_cast<int>(t.size()) > f.Length()) {
                errore = QStringLiteral("Il campo ammette al massimo %1 caratteri.").arg(f.Length());
                return std::nullopt;
            }
            return t;
        }
        case TipoIntero:
        case TipoLungo: {
            QString s = digitato.trimmed();
            if (s.isEmpty()) return std::string();
            static const QRegularExpression intero(QStringLiteral("^[-+]?\\d+$"));
            if (!intero.match(s).hasMatch()) {
                errore = QStringLiteral("Numero non valido: indicare solo cifre.");
                return std::nullopt;
            }
            return s.toStdString();
        }
        case TipoImporto: return ImportoDaDigitato(digitato, f.Decimali(), errore);
        case TipoData: return DataDaDigitato(digitato, errore);
    }
    return ACp1252(digitato);
}

// Writes first and asks afterwards, so that a Change handler reading the field sees the new value.
// Cancel then puts the raw old value back. The handler does not run when the value is refused or
// when the raw content stays the same.
EsitoScrittura ScriviCampo(Record& r, ::Field& f, const std::string& testo,
                           const std::function<void(bool&)>& change) {
    const std::string vecchio = f.RawValue();
    const bool changedPrima = r.Changed();
    if (!f.SetValue(std::string_view(testo))) return EsitoScrittura::Rifiutato;
    if (f.RawValue() == vecchio) return EsitoScrittura::Invariato;
    bool Cancel = false;
    if (change) change(Cancel);
    if (!Cancel) return EsitoScrittura::Scritto;
    const bool changedDopo = r.Changed();
    f.SetRawValue(vecchio);
    // After a cancelled change the record counts as changed only if it did both before the write
    // and after the handler. A clean record stays clean, and a flag the handler cleared is not
    // raised again.
    r.setChanged(changedPrima && changedDopo);
    return EsitoScrittura::Annullato;
}

void AvvisoValore(const QString& testo) {
    MostraMessaggio(testo.toStdString(), Pulsanti::OK, Icona::Esclamazione, TitoloAvvisiControlli);
}

// ---- KelControlloBase -------------------------------------------------------------------------

KelControlloBase::KelControlloBase(QWidget* parent) : QWidget(parent) {}

// The record may be destroyed before the control, in which case the lock fails and there is
// nothing to detach from.
KelControlloBase::~KelControlloBase() {
    if (auto r = rec_.lock(); r && attaccato_) r->Detach(this);
}

void KelControlloBase::setKelMacro(const std::string& m) {
    macro_ = m;
    MostraValore();
}

// Takes either a carry-over state label or a list of actions. A label changes the state and keeps
// the control's own pad, a list replaces that pad and keeps the state; pad_ is then rebuilt from
// both.
void KelControlloBase::setKelAzioni(const QString& a) {
    azioni_ = a;
    if (const int stato = StatoDaEtichettaRiporto(a); stato >= 0)
        statoRiporto_ = stato;
    else
        padProprio_ = CreaKelPad(a);
    pad_ = PadConRiporto(padProprio_, statoRiporto_);
    MostraStatoRiporto();
}

bool KelControlloBase::CanGetFocus() const { return isEnabled() && isVisible(); }

// Detaches first, so the control is registered with one record at a time. A null record simply
// leaves it detached.
void KelControlloBase::Attach(const std::shared_ptr<Record>& r) {
    Detach();
    if (!r) return;
    rec_ = r;
    r->Attach(static_cast<::KelComponent*>(this));
    attaccato_ = true;
    MostraValore();
}

void KelControlloBase::Detach() {
    if (auto r = rec_.lock(); r && attaccato_) r->Detach(static_cast<::KelComponent*>(this));
    rec_.reset();
    attaccato_ = false;
}

::Field* KelControlloBase::Campo() const {
    auto r = rec_.lock();
    if (!r || macro_.empty()) return nullptr;
    return r->Fields().Trova(macro_);
}

// Positions arrive in twips and are cut to whole pixels. A negative width or height keeps the
// present size.
void KelControlloBase::Move(int left, int top, int width, int height) {
    int w = width >= 0 ? width / TwipPerPixel : this->width();
    int h = height >= 0 ? height / TwipPerPixel : this->height();
    setGeometry(left / TwipPerPixel, top / TwipPerPixel, w, h);
}

// The single path by which a control's value reaches its field. It also decides whether the value
// stands as refused: a handler may warn without setting Cancel, and comparing the count of
// warnings before and after the signal reveals that.
EsitoScrittura KelControlloBase::Applica(const std::string& testo, bool conEvento) {
    auto r = rec_.lock();  // held for the whole write: a handler may drop the panel's reference
    ::Field* f = Campo();
    if (!r || !f) return EsitoScrittura::Invariato;
    std::string scritto;
    std::uint64_t avvisiPrima = 0, avvisiDopo = 0;
    // The lambda runs even with conEvento false. No signal goes out then, the two counts match,
    // and a written value clears an earlier refusal.
    auto esito = ScriviCampo(*r, *f, testo, [&](bool& Cancel) {
        scritto = f->RawValue();
        avvisiPrima = AvvisiMostrati();
        if (conEvento) emit Change(index_, Cancel);
        avvisiDopo = AvvisiMostrati();
    });
    if (esito == EsitoScrittura::Scritto || esito == EsitoScrittura::Annullato) {
        // A warning raised by the change, with the value left as written: the value is refused.
        ::Field* g = Campo();
        // The raw value is compared again because the handler may have corrected the field itself;
        // a corrected value is not marked as refused.
        rifiutato_ = esito == EsitoScrittura::Scritto && avvisiDopo != avvisiPrima && g && g->RawValue() == scritto;
        valoreRifiutato_ = rifiutato_ ? scritto : std::string();
        avvisoRifiutato_ = rifiutato_ ? QString::fromStdString(UltimoAvviso()) : QString();
    }
    // Done for every outcome, so a value retyped in another form, such as "1234,5" for "1.234,50",
    // returns to the display form even when nothing changed.
    MostraValore();
    return esito;
}

// This base form reports success whatever Conferma does. KelInput overrides it to return the real
// outcome.
bool KelControlloBase::ConfermaModifica() {
    if (inConferma_) return true;
    inConferma_ = true;
    Conferma();
    inConferma_ = false;
    return true;
}

// The refusal holds only while the field still contains the refused value. Once another write
// replaces it, the warning lapses without being cleared.
QString KelControlloBase::AvvisoValoreRifiutato() const {
    if (!rifiutato_) return {};
    ::Field* f = Campo();
    if (!f || f->RawValue() != valoreRifiutato_) return {};
    return avvisoRifiutato_.isEmpty() ? QStringLiteral("valore non valido") : avvisoRifiutato_;
}

void KelControlloBase::ChiediInfo() {
    int larghezza = 0;
    int top = y() * TwipPerPixel;
    QString testo = tipInfo_;
    emit InfoToolTip(index_, larghezza, top, testo);
    if (!testo.isEmpty()) QToolTip::showText(mapToGlobal(QPoint(0, height())), testo, this);
}

// Returns true when the key is used up. An action key commits the edit first, so its handler finds
// the typed value in the field, and the action goes out even if that commit fails; Enter, instead,
// stays on the control.
bool KelControlloBase::GestisciTasto(QWidget* editor, QKeyEvent* e, const std::function<bool()>& conferma) {
    const int k = e->key();
    if (pad_) {
        // The keypad modifier is dropped so that a key pressed on the numeric keypad matches the
        // same action as on the main keyboard.
        QKeySequence premuto(QKeyCombination(e->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(k)));
        if (const VoceKelPad* v = pad_->PerTasto(premuto)) {
            if (conferma) conferma();
            emit KelAzione(index_, v->azione);
            return true;
        }
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (conferma && !conferma()) return true;  // refused: stay for a new value
        const bool indietro = e->modifiers() & Qt::ShiftModifier;
        if (QWidget* w = editor->window()) {
            QWidget* prossimo = indietro ? editor->previousInFocusChain() : editor->nextInFocusChain();
            // Walk the chain to the next control that takes the focus by Tab.
            for (int giri = 0; prossimo && prossimo != editor && giri < 1000; ++giri) {
                // Widgets with a focus proxy are passed over. Going backwards, the first one met
                // may be the editor's own container, whose proxy is the editor, and the focus
                // would never leave it.
                if ((prossimo->focusPolicy() & Qt::TabFocus) && prossimo->isEnabled() &&
                    prossimo->isVisibleTo(w) && !prossimo->focusProxy())
                    break;
                prossimo = indietro ? prossimo->previousInFocusChain() : prossimo->nextInFocusChain();
            }
            if (prossimo && prossimo != editor)
                prossimo->setFocus(indietro ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        }
        return true;
    }
    return false;
}

// Makes w the real editor: its events pass through eventFilter, and focus given to the control
// lands on w.
void KelControlloBase::Osserva(QWidget* w) {
    w->installEventFilter(this);
    setFocusProxy(w);
}

bool KelControlloBase::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
        case QEvent::FocusIn:
            emit GotFocus(index_);
            ChiediInfo();
            break;
        case QEvent::FocusOut:
            // A popup (a context menu, a list opening) does not end the edit.
            if (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason) break;
            // A commit may open a message box, which takes the focus from the editor. Without this
            // guard that FocusOut would start a second commit inside the first.
            if (!inConferma_) {
                inConferma_ = true;
                Conferma();
                inConferma_ = false;
            }
            break;
        case QEvent::ToolTip:
            ChiediInfo();
            // Returning true keeps Qt from showing its own tool tip over this one.
            return true;
        default: break;
    }
    return QWidget::eventFilter(o, e);
}

// ---- KelInput ----------------------------------------------------------------------------------

KelInput::KelInput(QWidget* parent) : KelControlloBase(parent), edit_(new QLineEdit(this)) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(edit_);
    setFocusPolicy(Qt::StrongFocus);
    Osserva(edit_);
    Adatta();
}

// Adatta comes before the value is shown because QLineEdit cuts text to its maximum length, and
// the limit of the previous field could be shorter.
void KelInput::setKelMacro(const std::string& m) {
    macro_ = m;
    Adatta();
    MostraValore();
}

void KelInput::Attach(const std::shared_ptr<Record>& r) {
    KelControlloBase::Attach(r);
    Adatta();
    // The base Attach has already shown the value, but under the old length limit and alignment,
    // so it is shown again after Adatta.
    MostraValore();
}

bool KelInput::CanGetFocus() const { return KelControlloBase::CanGetFocus() && !soloLettura_; }

void KelInput::Adatta() {
    ::Field* f = Campo();
    // Without a field the type falls back to text, so the amount case below can use f without a
    // test.
    const int tipo = f ? f->Tipo() : TipoTesto;
    const bool numero = tipo == TipoImporto || tipo == TipoIntero || tipo == TipoLungo;
    edit_->setAlignment(numero ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
    edit_->setReadOnly(soloLettura_);
    // Every key types what it says: a character an amount, a number or a date cannot hold is
    // refused with the value, with the message that tells why, never dropped without a word.
    switch (tipo) {
        // For 12 digits this allows 12 + 4 + 3 = 19 characters: the thousands points plus three
        // more.
        case TipoImporto: edit_->setMaxLength(f->Cifre() + f->Cifre() / 3 + 3); break;
        case TipoIntero:
        case TipoLungo: edit_->setMaxLength(12); break;
        case TipoData: edit_->setMaxLength(10); break;
        default: edit_->setMaxLength(f ? f->Length() : 32767); break;
    }
}

// The text on screen, which may hold an edit not yet committed to the field.
QString KelInput::KelValue() const { return edit_->text(); }

// Setting from code raises no Change and shows no message; a failed conversion is told only by the
// false result. With no field the text is just displayed.
bool KelInput::setKelValue(const QString& v) {
    ::Field* f = Campo();
    if (!f) {
        edit_->setText(v);
        return true;
    }
    QString errore;
    auto t = Converti(*f, v, errore);
    if (!t) return false;
    return Regge(Applica(*t, false));
}

// setText also clears the editor's modified mark, so showing a value ends the pending edit and
// EseguiConferma then has nothing to do.
void KelInput::MostraValore() {
    ::Field* f = Campo();
    if (!f) return;
    edit_->setText(TestoPerVideo(*f));
    edit_->setCursorPosition(0);
}

std::optional<std::string> KelInput::Converti(const ::Field& f, const QString& digitato, QString& errore) const {
    return TestoPerCampo(f, digitato, errore);
}

// Commits what the user typed and returns whether the control may be left. An untouched or
// read-only editor counts as success, so walking through fields never writes to the record.
bool KelInput::EseguiConferma() {
    ::Field* f = Campo();
    if (!f || soloLettura_ || !edit_->isModified()) return true;
    QString errore;
    auto t = Converti(*f, edit_->text(), errore);
    if (!t) {
        // The field's value is restored before the warning opens, so the refused text is gone and
        // no edit is pending while the box is up.
        MostraValore();
        AvvisoValore(errore);
        return false;
    }
    // Read before the write, because Change handlers run inside Applica and f is not used after
    // them.
    const int tipo = f->Tipo();
    const EsitoScrittura esito = Applica(*t);
    if (esito == EsitoScrittura::Rifiutato) {
        // The layer refused a value of the right form: a date that does not exist, an amount or
        // a number too large for the field.
        AvvisoValore(tipo == TipoData ? QStringLiteral("Data non valida: il giorno indicato non esiste.")
                                      : QStringLiteral("Valore troppo grande per il campo."));
    }
    return Regge(esito);
}

void KelInput::Conferma() { EseguiConferma(); }

bool KelInput::ConfermaModifica() {
    if (inConferma_) return true;
    inConferma_ = true;
    const bool ok = EseguiConferma();
    inConferma_ = false;
    return ok;
}

// Commits a text as if it had been typed. setText clears the modified mark, so it must be set
// again or EseguiConferma would skip the write.
bool KelInput::ConfermaDigitato(const QString& testo) {
    edit_->setText(testo);
    edit_->setModified(true);
    inConferma_ = true;
    const bool ok = EseguiConferma();
    inConferma_ = false;
    return ok;
}

// The marker is created the first time the state is 1 or 2, and later hidden rather than deleted;
// controls that never reach those states carry no extra label.
void KelInput::MostraStatoRiporto() {
    const bool collegato = statoRiporto_ == 1 || statoRiporto_ == 2;
    if (!collegato && !marcaRiporto_) return;
    if (!marcaRiporto_) {
        marcaRiporto_ = new QLabel(QStringLiteral("C"), this);
        marcaRiporto_->setObjectName(QStringLiteral("MarcaRiporto"));
        marcaRiporto_->setAlignment(Qt::AlignCenter);
        marcaRiporto_->setFixedWidth(14);
        if (auto* l = qobject_cast<QHBoxLayout*>(layout())) l->addWidget(marcaRiporto_);
    }
    marcaRiporto_->setVisible(collegato);
    // Green: an amount came from the accounting; amber: the field is fed but no amount came.
    marcaRiporto_->setStyleSheet(statoRiporto_ == 1 ? QStringLiteral("QLabel { color: white; background: #2e8b57; }")
                                                    : QStringLiteral("QLabel { color: black; background: #f0c040; }"));
    const QString tasto = QString::fromUtf8(TastoRiportoContabile);
    marcaRiporto_->setToolTip(statoRiporto_ == 1
                                  ? QStringLiteral("Importo riportato dalla contabilità (%1: dettaglio)").arg(tasto)
                                  : QStringLiteral("Campo collegato alla contabilità senza importo riportato (%1: dettaglio)").arg(tasto));
}

bool KelInput::eventFilter(QObject* o, QEvent* e) {
    if (o == edit_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Action keys and Enter come first, so a keypad key bound to an action runs it instead of
        // typing a comma.
        if (GestisciTasto(edit_, k, [this] {
                inConferma_ = true;
                bool ok = EseguiConferma();
                inConferma_ = false;
                return ok;
            }))
            return true;
        // The decimal key of the numeric keypad types the decimal comma in amounts.
        ::Field* f = Campo();
        if (f && f->Tipo() == TipoImporto && (k->modifiers() & Qt::KeypadModifier) &&
            (k->key() == Qt::Key_Period || k->key() == Qt::Key_Comma)) {
            edit_->insert(QStringLiteral(","));
            return true;
        }
    }
    return KelControlloBase::eventFilter(o, e);
}

// ---- KelDisplay --------------------------------------------------------------------------------

KelDisplay::KelDisplay(QWidget* parent) : KelInput(parent) {
    // The flag is needed besides setReadOnly, since Adatta sets the editor again from it at each
    // new field. The direct call covers the time before that, because the KelInput constructor ran
    // with the flag still unset.
    soloLettura_ = true;
    edit_->setReadOnly(true);
    edit_->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::NoFocus);
    edit_->setStyleSheet(QStringLiteral("QLineEdit { background: palette(window); }"));
}

}  // namespace suite::ui

// ---- refused values -------------------------------------------------------------------------------

namespace suite::ui {

namespace {

// A caption worth reading: one that holds a letter (column numbers "1", "2" are not names).
bool Leggibile(const QString& t) {
    for (QChar c : t)
        if (c.isLetter()) return true;
    return false;
}

// Strips the mnemonic mark, extra spaces and final colons: "&Cognome :" becomes "Cognome".
QString Pulita(QString t) {
    t.remove(QLatin1Char('&'));
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t.trimmed();
}

// The second widget must be an ancestor of the first, as mapTo requires.
QRect PostoIn(const QWidget* w, const QWidget* finestra) {
    return QRect(w->mapTo(finestra, QPoint(0, 0)), w->size());
}

}  // namespace

// Finds the name a user would give the control, from the surest source to the weakest: its own
// button text, a label tied to it, the nearest caption on screen, and last the field name.
QString EtichettaDi(const KelControlloBase& c) {
    // A check box or button carries its own caption.
    for (const QAbstractButton* b : c.findChildren<QAbstractButton*>())
        if (Leggibile(b->text())) return Pulita(b->text());
    const QWidget* finestra = c.window();
    // A label bound to the control.
    for (const KelLabel* l : finestra->findChildren<KelLabel*>())
        if (l->KelControl() == &c && Leggibile(l->Caption())) return Pulita(l->Caption());
    // The buddy may be the editor inside the control rather than the control itself, so
    // descendants count too.
    for (const QLabel* l : finestra->findChildren<QLabel*>())
        if (l->buddy() && (l->buddy() == &c || c.isAncestorOf(l->buddy())) && Leggibile(l->text()))
            return Pulita(l->text());
    // The nearest caption on the left on the same line, else the nearest one above: first among
    // the control's own neighbours (its container), then in the wider containers around it, so
    // that a caption of another frame or bar at the same height is not taken.
    for (const QWidget* ambito = c.parentWidget(); ambito; ambito = ambito == finestra ? nullptr : ambito->parentWidget()) {
        const QRect posto = PostoIn(&c, ambito);
        const QLabel* sinistra = nullptr;
        const QLabel* sopra = nullptr;
        int dSinistra = 0, dSopra = 0;
        for (const QLabel* l : ambito->findChildren<QLabel*>()) {
            // Labels inside the control are left out; otherwise the "C" marker of a KelInput could
            // be taken for its caption.
            if (!l->isVisibleTo(finestra) || !Leggibile(l->text()) || c.isAncestorOf(l)) continue;
            const QRect r = PostoIn(l, ambito);
            // On the same line means that the two vertical spans meet. The 2 pixels allow a label
            // that slightly overlaps the control.
            if (r.right() <= posto.left() + 2 && r.bottom() >= posto.top() && r.top() <= posto.bottom()) {
                const int d = posto.left() - r.right();
                if (!sinistra || d < dSinistra) sinistra = l, dSinistra = d;
            } else if (r.bottom() <= posto.top() + 2 && r.right() >= posto.left() && r.left() <= posto.right()) {
                const int d = posto.top() - r.bottom();
                if (!sopra || d < dSopra) sopra = l, dSopra = d;
            }
        }
        // A caption on the left within 240 pixels wins even when one above is closer: 200 on the
        // left beats 10 above. If both are too far, the search goes on in the next wider
        // container.
        if (sinistra && dSinistra <= 240) return Pulita(sinistra->text());
        if (sopra && dSopra <= 80) return Pulita(sopra->text());
    }
    return QString::fromStdString(c.KelMacro());
}

KelControlloBase* ControlloConValoreRifiutato(const QWidget* dove) {
    if (!dove) return nullptr;
    for (KelControlloBase* c : dove->findChildren<KelControlloBase*>())
        if (!c->AvvisoValoreRifiutato().isEmpty()) return c;
    return nullptr;
}

// The warning goes inside brackets in the middle of a sentence, so its final full stops are
// removed.
QString MessaggioValoreRifiutato(const KelControlloBase& c) {
    QString avviso = c.AvvisoValoreRifiutato().simplified();
    while (avviso.endsWith(QLatin1Char('.'))) avviso.chop(1);
    return QStringLiteral("Il campo \"%1\" contiene un valore non accettato (%2): correggerlo prima di salvare.")
        .arg(EtichettaDi(c), avviso);
}

// The gate before a save: true when no control under dove holds a refused value. Otherwise it
// tells the user which field to correct and moves the focus there. A null dove has nothing to
// check and passes.
bool ValoriAccettati(QWidget* dove, const std::string& titolo, const std::function<void(KelControlloBase&)>& mostra) {
    if (!dove) return true;
    // The edit under way is committed first, as leaving the field would.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        auto* c = dynamic_cast<KelControlloBase*>(w);
        if (!c) continue;
        // A failed commit ends the check here, without the general message below.
        if (dove->isAncestorOf(c) && !c->ConfermaModifica()) return false;
        break;
    }
    KelControlloBase* c = ControlloConValoreRifiutato(dove);
    if (!c) return true;
    MostraMessaggio(MessaggioValoreRifiutato(*c).toStdString(), Pulsanti::OK, Icona::Esclamazione, titolo);
    // Called before the visibility test, so a control that the callback brings into view can still
    // receive the focus.
    if (mostra) mostra(*c);
    if (c->isVisible() && c->isEnabled()) {
        if (auto* in = dynamic_cast<KelInput*>(c)) {
            in->Editor()->setFocus(Qt::OtherFocusReason);
            in->Editor()->selectAll();
        } else {
            c->setFocus(Qt::OtherFocusReason);
        }
    }
    return false;
}

}  // namespace suite::ui
