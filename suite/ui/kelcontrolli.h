#pragma once
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QVector>

#include <array>

#include "kelinput.h"

// The other input controls: check box, list, label, tax code, municipality and section titler.
// They share the behaviour of kelinput.h (binding, commit, Change with Cancel, action keys,
// Enter to move on).
namespace suite::ui {

// ---- KelCheck ----------------------------------------------------------------------------------
// Ticked, it stores its on-value ("X" unless set, "S" for the S/N flags); unticked, its off-value
// (empty unless set, "N" for the S/N flags). The box is ticked exactly when the field holds the
// on-value. Space ticks and unticks; the change is committed at once.
class KelCheck : public KelControlloBase {
    Q_OBJECT
public:
    explicit KelCheck(QWidget* parent = nullptr);

    QString Caption() const { return box_->text(); }
    void setCaption(const QString& c) { box_->setText(c); }
    QString ValoreAttivo() const { return on_; }
    void setValoreAttivo(const QString& v) { on_ = v; MostraValore(); }
    QString ValoreNonAttivo() const { return off_; }
    void setValoreNonAttivo(const QString& v) { off_ = v; MostraValore(); }

    // The stored value ("X" or "" ...). Setting it ticks the box when it is the on-value.
    QString KelValue() const override;
    bool setKelValue(const QString& v) override;
    bool Value() const { return box_->isChecked(); }

    QCheckBox* Box() const { return box_; }

protected:
    void MostraValore() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Cambiato(bool spuntato);
    QCheckBox* box_;
    QString on_ = QStringLiteral("X");
    QString off_;
    bool mostrando_ = false;
};

// ---- KelCombo ----------------------------------------------------------------------------------
// The list is "text;value|text;value|": each item a text, ";" and the value stored. A blank first
// line stands for the empty value, so the field can be emptied; a stored value that is not in the
// list shows that blank line. The choice is committed at once.
class KelCombo : public KelControlloBase {
    Q_OBJECT
public:
    explicit KelCombo(QWidget* parent = nullptr);

    QString Lista() const { return lista_; }
    void setLista(const QString& l);
    // The value stored for the line chosen.
    QString KelValue() const override;
    bool setKelValue(const QString& v) override;
    QComboBox* Combo() const { return combo_; }

protected:
    void MostraValore() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Scelto(int i);
    QComboBox* combo_;
    QString lista_;
    bool mostrando_ = false;
};

// ---- KelLabel ----------------------------------------------------------------------------------
// A caption for a control: a click on it gives the focus to its control.
class KelLabel : public KelControlloBase {
    Q_OBJECT
public:
    explicit KelLabel(QWidget* parent = nullptr);
    QString Caption() const { return label_->text(); }
    void setCaption(const QString& c) { label_->setText(c); }
    QWidget* KelControl() const { return controllo_; }
    void setKelControl(QWidget* c) { controllo_ = c; }
    // The caption (a label edits nothing).
    QString KelValue() const override { return Caption(); }
    bool setKelValue(const QString& v) override {
        setCaption(v);
        return true;
    }
    bool CanGetFocus() const override { return false; }
    QLabel* Label() const { return label_; }

protected:
    void MostraValore() override {}
    void mousePressEvent(QMouseEvent* e) override;

private:
    QLabel* label_;
    QPointer<QWidget> controllo_;
};

// ---- KelCF -------------------------------------------------------------------------------------
// The tax code: typed in any case, shown and stored in upper case. It takes a personal code of
// 16 characters with a right check character (letters for digits allowed) or a numeric code of
// 11 digits with a right check digit; anything else is refused with "Codice fiscale non valido.".
// The link properties name the controls of surname, first name, municipality and birth date.
// Its actions ("Ricostruzione" Ctrl + R, "ListAnagCom" F5 in the panels' list) raise KelAzione
// like any action key.
class KelCF : public KelInput {
    Q_OBJECT
public:
    explicit KelCF(QWidget* parent = nullptr);

    // The control's own binding operations.
    void Collega(const std::shared_ptr<Record>& r) { Attach(r); }
    void Scollega() { Detach(); }

    QWidget* LinkCognome() const { return cognome_; }
    void setLinkCognome(QWidget* w) { cognome_ = w; }
    QWidget* LinkNome() const { return nome_; }
    void setLinkNome(QWidget* w) { nome_ = w; }
    QWidget* LinkComune() const { return comune_; }
    void setLinkComune(QWidget* w) { comune_ = w; }
    QWidget* LinkDataNascita() const { return dataNascita_; }
    void setLinkDataNascita(QWidget* w) { dataNascita_ = w; }
    // The mode of the action set; the panels set 0.
    int ModoAzioni() const { return modoAzioni_; }
    void setModoAzioni(int m) { modoAzioni_ = m; }

    // The check of a code: 16-character personal code or 11-digit numeric code.
    static bool CodiceValido(const QString& cf);

protected:
    std::optional<std::string> Converti(const ::Field& f, const QString& digitato, QString& errore) const override;
    void Adatta() override;

private:
    QPointer<QWidget> cognome_, nome_, comune_, dataNascita_;
    int modoAzioni_ = 0;
};

// ---- KelComune ---------------------------------------------------------------------------------
// A municipality in four parts (0 cadastral code, 1 name, 2 province, 3 postcode), each a text
// box with its own bound field, configured by index: visible, display only, required (shown with
// a darker frame; the panel's checks report a missing value), field and position (left, in twips,
// from the control's left; -1 lays the parts side by side). KelMacro() is the field of part 0;
// kelmacro(i) names part i. Attach binds every part; the F5 action "Lista" raises KelAzione.
class KelComune : public KelControlloBase {
    Q_OBJECT
public:
    static constexpr int Parti = 4;
    explicit KelComune(QWidget* parent = nullptr);

    std::string kelmacro(int parte) const;
    void setkelmacro(int parte, const std::string& m);
    void setKelMacro(const std::string& m) override { setkelmacro(0, m); }
    bool ParteVisibile(int parte) const;
    void setParteVisibile(int parte, bool v);
    bool ParteSoloLettura(int parte) const;
    void setParteSoloLettura(int parte, bool v);
    bool ParteObbligatoria(int parte) const;
    void setParteObbligatoria(int parte, bool v);
    int PartePosizione(int parte) const;
    void setPartePosizione(int parte, int left);

    KelInput* Parte(int parte) const;

    QString KelValue() const override;  // part 0
    bool setKelValue(const QString& v) override;
    void Attach(const std::shared_ptr<Record>& r) override;
    void Detach() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void MostraValore() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disponi();
    struct Conf {
        bool visibile = true, soloLettura = false, obbligatoria = false;
        int posizione = -1;
    };
    std::array<KelInput*, Parti> parti_{};
    std::array<Conf, Parti> conf_{};
};

// ---- SectionTitler -----------------------------------------------------------------------------
// The title bar of a section: the caption in the text colour (white) on a band that runs from the
// header colour to the section colour.
class SectionTitler : public QWidget {
    Q_OBJECT
public:
    explicit SectionTitler(QWidget* parent = nullptr);
    QString Caption() const { return caption_; }
    void setCaption(const QString& c) {
        caption_ = c;
        update();
    }
    QColor ColoreTesto() const { return testo_; }
    void setColoreTesto(const QColor& c) { testo_ = c; update(); }
    QColor ColoreSezione() const { return sezione_; }
    void setColoreSezione(const QColor& c) { sezione_ = c; update(); }
    QColor ColoreIntestazione() const { return intestazione_; }
    void setColoreIntestazione(const QColor& c) { intestazione_ = c; update(); }
    // Place and size in twips.
    void Move(int left, int top, int width, int height);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
    QColor testo_ = Qt::white;
    QColor sezione_ = QColor(198, 214, 236);
    QColor intestazione_ = QColor(54, 96, 146);
};

}  // namespace suite::ui
