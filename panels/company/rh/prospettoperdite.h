#pragma once
// The prospect of the prior-period business losses that the year did not offset ("Perdite
// d'impresa degli esercizi precedenti non compensate nell'anno"), edited on the record of the RH
// main panel itself: the dialog frmPePeImNoCo hosts the control ucPePeImNoCo, which binds its grid
// and its "Calcoli manuali" check to that record and runs the field rule of the computation
// library on every field exit. "OK" and the close box keep what was entered; "Annulla" and Esc
// put back the whole buffer as it was when the dialog received the record (also what the field
// rules changed outside the prospect). Enter moves to the next field and never presses "OK".
#include <QDialog>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <string>

#include "com/oggetto.h"
#include "records/records.h"

namespace suite::ui {
class KelCheck;
class KelSpread;
}

namespace PANNELLI_NS {

inline constexpr const char* ProgIdProspettoPerdite = "KelRd6Man4Ctl.ucPePeImNoCo";
// The window property that the dialog and its control publish with their background colour.
inline constexpr const char* ProprietaSfondo = "BKCOLOR";

class ucPePeImNoCo : public QWidget, public virtual ::Oggetto {
public:
    ucPePeImNoCo();
    ~ucPePeImNoCo() override;
    std::string NomeClasse() const override { return "ucPePeImNoCo"; }

    std::shared_ptr<::Record> Record() const { return m_oRecord; }
    // Keeps the record, gives QH1INSMANPRO "N" when it is empty, binds the controls and applies
    // the manual-entry rule.
    void Record(std::shared_ptr<::Record> r);
    // The control's end: the controls unbound, the grid released, the record dropped.
    void Termina();

    suite::ui::KelCheck* KelCheck() const { return check_; }
    suite::ui::KelSpread* KelSpread() const { return griglia_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void AttachDetach(bool attacca);
    void sbAbilitaCampi();
    void sbDopoCampo(const std::string& macro, int caso);

    QWidget* fraUC_;
    suite::ui::KelCheck* check_;
    suite::ui::KelSpread* griglia_;
    std::shared_ptr<::Record> m_oRecord;
    bool terminato_ = false;
};

class frmPePeImNoCo : public QDialog {
public:
    explicit frmPePeImNoCo(QWidget* parent = nullptr);
    ~frmPePeImNoCo() override;

    // Keeps the record object and a copy of its buffer; the control is built at the dialog's load.
    void Record(std::shared_ptr<::Record> r);
    // Loads the dialog (colours, buttons, the control on the record) and shows it modally.
    void Mostra();
    // The load alone, for a caller that shows the dialog itself.
    void Carica();

    ucPePeImNoCo* myCtl() const { return myCtl_.get(); }
    QPushButton* cmdOk() const { return ok_; }
    QPushButton* cmdAnnulla() const { return annulla_; }
    const std::string& BufferIniziale() const { return m_sBufferIniziale; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void sbCreaProspetto();
    void sbAnnulla();
    void Scarica();

    std::shared_ptr<::Record> m_oRecord;
    std::string m_sBufferIniziale;
    std::shared_ptr<ucPePeImNoCo> myCtl_;
    QPushButton* ok_;
    QPushButton* annulla_;
    bool caricato_ = false;
    bool scaricato_ = false;
};

}  // namespace PANNELLI_NS
