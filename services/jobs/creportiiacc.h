#pragma once
// cReportIIACC: the list of the returns of VAT-registered declarants whose second advances fall
// under the extension of those payments. The adaptation library writes the list; the job takes
// the workstation semaphore, asks for confirmation on the wizard's introduction page, has the
// shell rebuild the declarants' turnover archive and shows the written file (mostra_report.h).
// The library writes into the folder HOME names, the job reads from the user path: for the call
// HOME names the user path, as the suite's environment had it. A count without its file is
// reported to the user.
#include <string>

#include "services/jobs/cornice.h"

namespace lavori {

inline constexpr const char* TitoloReportIIACC = "Lista soggetti interessati alla proroga dei secondi acconti";
inline constexpr const char* FileReportIIACC = "ReportIIACC.TXT";

class cReportIIACC : public cLavoro {
public:
    std::string NomeClasse() const override { return "cReportIIACC"; }
    std::string ProgId() const override { return "KelRd4ser02lib.cReportIIACC"; }
    void Show(std::int16_t& Mode, Variante& Param) override;
    bool IsActive() override { return ContestoLavoro::FinestraFiglia(ProgId()); }
    void Show(const std::string& szParam);

protected:
    bool LavoraSullaDichiarazione() const override { return false; }

private:
    bool fnControlliIniziali();
    void MostraReport(std::int16_t conteggio);
};

}  // namespace lavori
