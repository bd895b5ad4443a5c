#pragma once
// The carry of the annual VAT return's quadro VE amounts into the VAT elements of an ISA sheet's
// accounting elements ("EC"). For a declarant of regime "Q" the window lists the activities of
// quadro DA, checked, and OK adds up the checked ones; for any other regime the single set of
// amounts is listed and the caller runs DoOK without showing the window.
//
// The dialog never saves the sheet: it only sets the five elements. Its messages are warnings
// with OK; what they mean for the caller is in NoOpen (the window must not be shown) and NoIVA
// (there is no VAT return to read).
#include <QDialog>

#include <memory>
#include <string>

class QTreeWidget;
class cSchedaISA;

namespace kelelecont23ctl {

// True when the VAT procedure of the return year is present: its marker file
// "<root>/iva/ivaok<yy>" and its register archive "/usr/iva/aniva11".
bool fnEsisteDichiarazioneIva();

class frmAttivitaIvaDA : public QDialog {
    Q_OBJECT
public:
    explicit frmAttivitaIvaDA(QWidget* parent = nullptr);
    void Init(std::shared_ptr<cSchedaISA> scheda);
    // The OK step without the window; the dialog closes itself at its end.
    void DoOK();
    const std::string& Regime() const { return m_Regime; }
    bool NoOpen() const { return m_NoOpen; }
    bool NoIVA() const { return m_NoIVA; }
    QTreeWidget* ListView1() const { return m_Lista; }

private:
    std::string fnRegimeIvaDichiarante(const std::string& cf);
    void sbCaricaAttivitaIva(const std::string& cf, const std::string& regime);
    void Chiudi();

    std::string m_Regime;
    bool m_NoOpen = false;
    bool m_NoIVA = false;
    std::shared_ptr<cSchedaISA> m_Scheda;
    QTreeWidget* m_Lista = nullptr;
};

}  // namespace kelelecont23ctl
