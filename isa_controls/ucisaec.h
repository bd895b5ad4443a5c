#pragma once
// The accounting-elements control of a business quadro (KelEleCont23Ctl.ucISAEC): the accounting
// panel of the quadro's ISA sheet (record "EC"), drawn by the suite's ISA panel control, with the
// enable rules of the elements by business quadro and by flag element, the emptying of the
// elements a flag excludes, the notes shown on entering some elements, and the two carries behind
// the panel's field actions: the carry-over rows of the business quadro ("RIPORTIIMPRESA") and the
// carry from the annual VAT return ("RIPORTODAIVA").
//
// The host places it beside the ISA status box and gives it the box's sheet through schedaisa; the
// control only holds a reference to the sheet and lets it go at Termina. It relies on the status
// box having chosen the model palette and handed the quadro's records to the sheet.
//
// Buttons of the layout. A button belongs to the element its name follows ("BUTTON" + element
// code: "BUTTONF0100501"), and its code is the action the panel raises for it ("RIPORTIIMPRESA");
// the VAT carry's button is named "BUTTONIVA". Every other descriptor's element is its code.
//
// Emptied and blanked elements are written only when their value differs, so that processing the
// descriptors again (each time the panel gets the focus) does not mark a calculated sheet as to be
// calculated again without a change by the user.
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

#include "com/oggetto.h"
#include "isa/sheet/schedaisa.h"
#include "records/records.h"

class ucIsaPanel;
class CampoIsa;
class QLabel;
namespace suite::ui {
class HelpHtml;
}

namespace kelelecont23ctl {

inline constexpr const char* ProgIdElementiContabili = "KelEleCont23Ctl.ucISAEC";

// The help binding of the control: its window, its help file and its year.
struct LegameHelpIsa {
    long finestra = 0;
    std::string file;
    int anno = 0;
};

// The element a layout descriptor stands for (see the header comment).
std::string fnElementoDescrittore(const CampoIsa& c);

class ucISAEC : public QWidget, public virtual Oggetto {
    Q_OBJECT
public:
    explicit ucISAEC(QWidget* parent = nullptr);
    ~ucISAEC() override;
    std::string NomeClasse() const override { return "ucISAEC"; }

    // ---- public members, in the order of the interface ----
    bool Enabled() const;
    void Enabled(bool v);
    void schedaisa(std::shared_ptr<cSchedaISA> s);
    const std::shared_ptr<cSchedaISA>& schedaisa() const { return mSchedaIsa; }
    void Termina();
    void SetColors(std::int32_t /*Backcolor*/) {}
    void ImpostaColoriSchedaStudio(const std::string& CodiceIsa = "");
    void Refresh();

    // ---- for the host and the tests ----
    ucIsaPanel* IsaPanel1() const { return m_IsaPanel; }
    QLabel* Label1() const { return m_Label1; }
    std::int32_t QuadroImpresa() const { return m_QuadroImpresa; }
    const LegameHelpIsa* Help() const { return m_Help.get(); }
    // How many help bindings were made since the control was created.
    int LegamiHelpCreati() const { return m_nLegamiHelp; }
    std::int32_t ColoreSfondo() const { return m_Sfondo; }

    // The panel's events, also driven by the tests.
    void IsaPanel_Azione(Record* record, const std::string& Macro, const std::string& Azione);
    void IsaPanel_AggiungeControllo(CampoIsa* ctl);
    void IsaPanel_EntrataCampo(const std::string& Macro, bool& MostraNota, QString& Nota);
    void IsaPanel_GotFocus();

signals:
    void EnteringField(QWidget*& ctl);
    void AddingControl(CampoIsa* ctl);
    void FieldChange(::Field* Item, Record* Record);
    void CurrentRecordChanged(Record* NewRecord);  // declared for the hosts; never raised
    void KelAzione(Record* Record, const QString& Macro, const QString& Azione);
    void KeyUp(int& KeyCode, int& Shift);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Scheda_FieldChange(const std::string& Tiporecord, const std::string& Macro);
    void RegoleDescrittore(CampoIsa& c);
    void AggiornaControlli();
    Record* EC() const;
    std::string ValoreEC(const std::string& macro) const;
    bool Uno(const std::string& macro) const { return ValoreEC(macro) == "1"; }
    void Svuota(const std::string& macro, const char* valore);
    Valore fnValoreQuadroImpresa(const std::string& campo) const;
    double NumeroQuadro(const std::string& campo) const;
    void Scollega();

    std::shared_ptr<cSchedaISA> mSchedaIsa;
    std::size_t m_tokField = 0;
    std::int32_t m_QuadroImpresa = 0;
    std::unique_ptr<LegameHelpIsa> m_Help;
    int m_nLegamiHelp = 0;
    std::int32_t m_Sfondo = 0;
    ucIsaPanel* m_IsaPanel = nullptr;
    QLabel* m_Label1 = nullptr;
};

}  // namespace kelelecont23ctl
