#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kelpad.h"
#include "records/kelcomponent.h"
#include "records/records.h"

// The input controls of the panels and what they share. A control shows one field of a record,
// named by its `KelMacro`, and writes what the user types back through the record layer:
//
//   - The value is committed when the user leaves the control (Enter, Tab, a click elsewhere) or,
//     for a check box or a list, when the choice is made. Enter and Tab move to the next control,
//     Shift+Enter and Shift+Tab to the previous one; Enter stays on the control when the value is
//     refused, so the operator can type it again.
//   - A commit writes the field (Field::SetValue), which sets the record's Changed flag and raises
//     FieldChange; then the control raises Change(Index, Cancel). A handler that sets Cancel
//     refuses the change: the field gets its old value back (FieldChange is raised again) and the
//     record's Changed flag is what it was before the edit, or false when the handler cleared it.
//     A commit that leaves the stored value as it was raises nothing.
//   - A value that does not fit the field (a bad amount, date or number, too many decimals, a
//     wrong tax code) is refused before anything is written: a message tells why (title
//     "Attenzione", exclamation icon) and the old value is shown again.
//   - Texts are shown and typed in UTF-8 and stored in CP1252; a text field takes at most as many
//     characters as the field holds. Amounts are shown the Italian way ("1.234,56"), right-aligned,
//     blank when zero; they are typed with "," before the decimals and "." between thousands
//     (the "." must then stand between groups of three digits; the "." of the numeric keypad types
//     ","), with at most the field's decimals. Integers are right-aligned, blank when zero. Dates
//     are shown "DD/MM/YYYY" and typed "DD/MM/YYYY", "D/M/YYYY", "DDMMYYYY" or with a two-digit
//     year ("DD/MM/YY", "DDMMYY"): a two-digit year is in this century unless that would put it
//     more than ten years after the current year (the suite clock), then in the last one.
//   - Keys of the control's action list (`KelAzioni`, "name;caption;key;flag|...") raise
//     KelAzione(Index, name) and are consumed.
//   - On focus the control raises GotFocus(Index) and then asks for its information text with
//     InfoToolTip(Index, Width, Top, Text) (also when the mouse rests on it); a text left in Text
//     is shown as the control's own tooltip.
//
// Binding: Attach(record) attaches the control to the record (Record::Attach with the control's
// KelComponent) and keeps a weak reference to it; Detach() undoes it; the destructor detaches.
// Without a record (or when the record lacks the field) a control is a plain editor.
namespace suite::ui {

// Twips (the panels' units) per pixel.
inline constexpr int TwipPerPixel = 15;

inline constexpr const char* TitoloAvvisiControlli = "Attenzione";

// ---- value conversions (exposed for the grid and for tests) -----------------------------------
// The field's value as the control shows it.
QString TestoPerVideo(const ::Field& f);
// What the user typed, as the record layer takes it for that field ("1234.56", "20221231",
// CP1252 text). std::nullopt with `errore` set when the text does not fit the field's type.
std::optional<std::string> TestoPerCampo(const ::Field& f, const QString& digitato, QString& errore);
// Amount typed the Italian way -> decimal text with '.' ("-1234.5"); at most `decimali` decimals.
std::optional<std::string> ImportoDaDigitato(const QString& digitato, int decimali, QString& errore);
// Date typed -> "YYYYMMDD" ("" for an empty text). Only the form is checked here; the layer
// refuses dates that do not exist.
std::optional<std::string> DataDaDigitato(const QString& digitato, QString& errore);

enum class EsitoScrittura { Invariato, Scritto, Rifiutato, Annullato };
// Writes `testo` (the layer's form) into field `f` of `r`, raises `change` (the control's Change
// event, Cancel by reference) after a write that changed the stored value, and puts the old
// value back when the handler cancels. A value the layer refuses: Rifiutato, nothing written.
EsitoScrittura ScriviCampo(Record& r, ::Field& f, const std::string& testo,
                           const std::function<void(bool&)>& change);

// Shows the refusal message of a control.
void AvvisoValore(const QString& testo);

// ---- what every control shares -----------------------------------------------------------------
class KelControlloBase : public QWidget, public ::KelComponent {
    Q_OBJECT
public:
    explicit KelControlloBase(QWidget* parent = nullptr);
    ~KelControlloBase() override;

    // Position of the control in its control array; every event carries it.
    int Index() const { return index_; }
    void setIndex(int i) { index_ = i; }

    // The bound field's name. `kelmacro` is the same member.
    std::string KelMacro() const override { return macro_; }
    virtual void setKelMacro(const std::string& m);
    std::string kelmacro() const { return KelMacro(); }
    void setkelmacro(const std::string& m) { setKelMacro(m); }

    int KelCase() const { return case_; }
    void setKelCase(int c) { case_ = c; }
    // Help number as text ("1234"); the number is its leading digits.
    QString KelHelp() const { return help_; }
    void setKelHelp(const QString& h) { help_ = h; }
    int HelpContextID() const { return helpContext_; }
    void setHelpContextID(int h) { helpContext_ = h; }
    // The action list; Actions() is its pad (nullptr when the list has no "|"). The accounting
    // link tag "*RiportoContabilità*n" (kelpad.h) sets the link state instead: the entries already
    // there stay, a linked field adds the accounting action to them and shows its state.
    QString KelAzioni() const { return azioni_; }
    virtual void setKelAzioni(const QString& a);
    std::shared_ptr<KelLinkPad> Actions() const { return pad_; }
    // The accounting link state of the last tag (0 none, 1 fed with an amount, 2 fed without).
    int StatoRiportoContabile() const { return statoRiporto_; }

    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool e) { QWidget::setEnabled(e); }
    // Whether the control takes the focus (enabled, visible and editable).
    virtual bool CanGetFocus() const;

    // The value shown, as text. Setting it writes the field as typing would, without the Change
    // event (false when the value is refused; no message). Unbound: only the shown text.
    virtual QString KelValue() const = 0;
    virtual bool setKelValue(const QString& v) = 0;

    // What a record binds.
    ::KelComponent* KelComponent() { return this; }
    virtual void Attach(const std::shared_ptr<Record>& r);
    virtual void Detach();
    std::shared_ptr<Record> RecordCollegato() const { return rec_.lock(); }
    // The bound field, nullptr without record or field.
    ::Field* Campo() const;

    void AggiornaDaRecord() override { MostraValore(); }

    // Commits an edit under way, as leaving the control does; False when the value typed was
    // refused (its message shown, the old value back).
    virtual bool ConfermaModifica();
    // The warning the panel gave about the value this control wrote, while the field still holds
    // that value; empty otherwise. A commit whose Change handler showed a warning (an OK box
    // with an exclamation or critical icon) and neither cancelled nor replaced the value leaves
    // the value refused: the holders do not save it (ValoriAccettati).
    QString AvvisoValoreRifiutato() const;

    // The control's own information text, offered to the InfoToolTip handler.
    QString ToolTipInfo() const { return tipInfo_; }
    void setToolTipInfo(const QString& t) { tipInfo_ = t; }

    // Size and place in twips, as the panels give them.
    void Move(int left, int top, int width = -1, int height = -1);

signals:
    void GotFocus(int Index);
    void Change(int Index, bool& Cancel);
    void KelAzione(int Index, const QString& Azione);
    void InfoToolTip(int Index, int& Width, int& Top, QString& Text);

protected:
    // Shows the field's value again.
    virtual void MostraValore() = 0;
    // Writes a value in the layer's form, with the Change event, and shows the field again.
    // Without record or field: Invariato.
    EsitoScrittura Applica(const std::string& testo, bool conEvento = true);
    static bool Regge(EsitoScrittura e) { return e == EsitoScrittura::Scritto || e == EsitoScrittura::Invariato; }
    // Key handling shared by the editors: action keys and Enter. True when consumed.
    bool GestisciTasto(QWidget* editor, QKeyEvent* e, const std::function<bool()>& conferma);
    // Watches `w` (the control's editor) for focus and keys.
    void Osserva(QWidget* w);
    bool eventFilter(QObject* o, QEvent* e) override;
    // Called when the editor loses the focus; commits.
    virtual void Conferma() {}
    void ChiediInfo();
    // Shows the accounting link state (an input marks its box); nothing by default.
    virtual void MostraStatoRiporto() {}

    std::weak_ptr<Record> rec_;
    bool attaccato_ = false;
    int index_ = 0;
    std::string macro_;
    int case_ = 0;
    QString help_;
    int helpContext_ = 0;
    QString azioni_;
    std::shared_ptr<KelLinkPad> pad_;
    std::shared_ptr<KelLinkPad> padProprio_;  // the entries of the last list that was not a tag
    int statoRiporto_ = 0;
    QString tipInfo_;
    bool inConferma_ = false;
    // The value of the field that the panel refused (see AvvisoValoreRifiutato).
    bool rifiutato_ = false;
    std::string valoreRifiutato_;
    QString avvisoRifiutato_;
};

// ---- refused values: what the holders check before they save ----------------------------------
// The caption the user reads for a control: a label bound to it, else the nearest caption on its
// left on the same line, else the nearest one above it (a column heading); the field's name when
// there is none. Captions of digits alone (column numbers) are passed over.
QString EtichettaDi(const KelControlloBase& c);
// The first control inside `dove` whose field holds a refused value; nullptr when none.
KelControlloBase* ControlloConValoreRifiutato(const QWidget* dove);
// What a holder says before it refuses to save such a value.
QString MessaggioValoreRifiutato(const KelControlloBase& c);
// The save check of a holder: commits the edit under way in `dove` (False when its value was
// refused), then, when a field holds a refused value, shows MessaggioValoreRifiutato with
// `titolo`, puts the focus on that control and answers False; True when the save may go on.
// `mostra` brings the control into view first (the holder's tab or page).
bool ValoriAccettati(QWidget* dove, const std::string& titolo,
                     const std::function<void(KelControlloBase&)>& mostra = {});

// ---- KelInput: the text box ---------------------------------------------------------------------
class KelInput : public KelControlloBase {
    Q_OBJECT
public:
    explicit KelInput(QWidget* parent = nullptr);

    QString KelValue() const override;
    bool setKelValue(const QString& v) override;
    void setKelMacro(const std::string& m) override;
    void Attach(const std::shared_ptr<Record>& r) override;
    bool CanGetFocus() const override;

    // Kept for the panels that set them; the field's type decides how the value is shown.
    int KelTipo() const { return tipo_; }
    void setKelTipo(int t) { tipo_ = t; }
    bool KelTroncMigliaia() const { return troncMigliaia_; }
    void setKelTroncMigliaia(bool t) { troncMigliaia_ = t; }

    QLineEdit* Editor() const { return edit_; }
    bool ConfermaModifica() override;
    // Takes `testo` as if the user had typed it and confirmed it (a value picked from a list):
    // the Change event follows as after typing; false when the value was refused (the user was
    // told, the field shows its value again).
    bool ConfermaDigitato(const QString& testo);
    // The mark of the accounting link beside the box (shown in states 1 and 2).
    QLabel* MarcaRiporto() const { return marcaRiporto_; }

protected:
    void MostraValore() override;
    void Conferma() override;

    void MostraStatoRiporto() override;
    // Validates and converts a typed text for the field (KelCF adds the tax-code rule).
    virtual std::optional<std::string> Converti(const ::Field& f, const QString& digitato, QString& errore) const;
    // Adapts the editor to the field's type (alignment, length, allowed characters).
    virtual void Adatta();
    bool EseguiConferma();  // true when the value stands
    bool eventFilter(QObject* o, QEvent* e) override;

    QLineEdit* edit_;
    QLabel* marcaRiporto_ = nullptr;
    int tipo_ = 0;
    bool troncMigliaia_ = true;
    bool soloLettura_ = false;
};

// ---- KelDisplay: shows a field, not editable -----------------------------------------------------
class KelDisplay : public KelInput {
    Q_OBJECT
public:
    explicit KelDisplay(QWidget* parent = nullptr);
    bool CanGetFocus() const override { return false; }
};

}  // namespace suite::ui
