#pragma once
// The carry-over rows window: one carry-over prospect of the ISA sheet, one row control per row
// (line code, column, description, amount; a second amount "da Contabilità" where the row has
// one; an input for the rows the user types), and "Chiudi", which commits a pending edit and
// carries the prospect's total into the sheet. The accounting-elements control opens it.
#include <QDialog>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class cProspetto;
class cRigoProspetto;
namespace suite::ui {
class KelInput;
}

namespace kelelecont23ctl {

class AiutoPannello;

// An amount as the rows show it (pattern "##,##"): rounded to a whole number, thousands grouped
// with ".", "" for 0.
std::string FormattaRiporto(double valore);

class ucRigaRiporti : public QWidget {
    Q_OBJECT
public:
    explicit ucRigaRiporti(QWidget* parent = nullptr);
    ~ucRigaRiporti() override;
    void RigoToDisplay(cRigoProspetto* r);
    cRigoProspetto* Rigo() const { return m_Rigo; }
    void Refresh();
    bool DoppioValore() const { return m_bDoppioValore; }
    QLabel* lblValore() const { return m_lblValore; }
    QLabel* lblValore2() const { return m_lblValore2; }
    QLabel* lblDescrizione() const { return m_lblDescrizione; }
    suite::ui::KelInput* KelInput1() const { return m_Input; }

signals:
    void ValueChanged(ucRigaRiporti* sender);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Colori();
    void Scollega();

    cRigoProspetto* m_Rigo = nullptr;
    std::size_t m_tok = 0;
    bool m_bDoppioValore = false;
    QLabel* m_lblCodRigo = nullptr;
    QLabel* m_lblCol = nullptr;
    QLabel* m_lblDescrizione = nullptr;
    QLabel* m_lblValore2 = nullptr;
    QLabel* m_lblValore = nullptr;
    suite::ui::KelInput* m_Input = nullptr;
};

class frmRiporti : public QDialog {
    Q_OBJECT
public:
    explicit frmRiporti(QWidget* parent = nullptr);
    ~frmRiporti() override;
    void SetProspetto(cProspetto* p);
    const std::vector<ucRigaRiporti*>& Righe() const { return m_Righe; }
    QLabel* lblTitolo() const { return m_lblTitolo; }
    QLabel* Label1(int i) const { return m_Label1[i]; }
    // "Chiudi": the pending edit is committed, the total carried, the window closed.
    void CmdOKClick();
    // The help object F1 asks for the help of the active control; none (the opener's choice):
    // F1 does nothing.
    const std::shared_ptr<AiutoPannello>& HtmlHelp() const { return m_HtmlHelp; }
    void HtmlHelp(std::shared_ptr<AiutoPannello> h) { m_HtmlHelp = std::move(h); }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Unload: the window property goes, the prospect and the help object are let go.
    void done(int r) override;

private:
    cProspetto* m_oProspetto = nullptr;
    QLabel* m_lblTitolo = nullptr;
    QLabel* m_Label1[2] = {};
    ucRigaRiporti* m_Modello = nullptr;
    std::vector<ucRigaRiporti*> m_Righe;
    QWidget* m_Picture1 = nullptr;
    QPushButton* m_CmdOK = nullptr;
    std::shared_ptr<AiutoPannello> m_HtmlHelp;
};

// The window property that holds the model colour of the window while it is loaded.
inline constexpr const char* ProprietaSfondo = "BKCOLOR";

}  // namespace kelelecont23ctl
