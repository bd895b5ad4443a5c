#pragma once
// cRd4contrRV: checks that the municipal-surcharge advance declared in line RV11 as paid by F24
// matches what was paid the year before (quadro UVE1). The check and its text report are the
// suite's (WfnControllaVE1RV); the job confirms on the print wizard's introduction page, shows a
// small processing window while the library works and then shows the report (mostra_report.h);
// when the library wrote none, the user is told so. The workstation semaphore guards only the
// start: the wizard's activation releases it.
#include <QDialog>
#include <memory>
#include <string>

#include "services/jobs/cornice.h"

namespace wizard {
class CPrintWizard;
}

namespace lavori {

inline constexpr const char* TitoloRV11 = "Verifica acconti versati addizionale comunale 2007 (RV11)";
inline constexpr const char* ReportRV11 = "diz4/repve1rv.txt";

// The processing window: a caption and one label, no code of its own.
class frmElaborazione : public QDialog {
public:
    explicit frmElaborazione(QWidget* padre = nullptr);
};

class cRd4contrRV : public cLavoro {
public:
    cRd4contrRV();
    ~cRd4contrRV() override;
    std::string NomeClasse() const override { return "cRd4contrRV"; }
    std::string ProgId() const override { return "KelRd4ser02lib.cRd4contrRV"; }
    // Registers the context, then runs the public Show.
    void Show(std::int16_t& Mode, Variante& Param) override;
    bool Execute(const std::string&) override { return false; }
    bool IsActive() override { return contesto_ && ContestoLavoro::FinestraFiglia("KelRd4Ser02Lib.cRd4contrRV"); }

    // The job; both arguments are ignored.
    void ShowLavoro();
    wizard::CPrintWizard* PrintWizard() const { return m_oPrintWizard.get(); }

protected:
    bool LavoraSullaDichiarazione() const override { return false; }

private:
    void Pulizia();

    std::unique_ptr<wizard::CPrintWizard> m_oPrintWizard;
    std::unique_ptr<frmElaborazione> elaborazione_;
};

}  // namespace lavori
