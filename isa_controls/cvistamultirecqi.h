#pragma once
// The pick list of activities and ISA codes (F6 on the activity field of the ISA box): the list
// view over stuatt07 shows each line with the activity's description from coef07, which
// cVistaMultiRecQi (KelEleCont23Ctl.cVistaMultiRecQi) writes into the line.
#include <memory>
#include <string>

#include "com/oggetto.h"
#include "records/records.h"
#include "ui/vistalib.h"

namespace kelelecont23ctl {

inline constexpr const char* ProgIdVistaMultiRec = "KelEleCont23Ctl.cVistaMultiRecQi";

class cVistaMultiRecQi : public Oggetto, public suite::ui::IFillLineNotify {
public:
    std::string NomeClasse() const override { return "cVistaMultiRecQi"; }
    std::shared_ptr<Record> oRecCoefXX;  // a record of the coef07 layout
    int anno = 0;                        // kept for the caller
    void NomeVistaVMR(const std::string& v);
    const std::string& NomeVistaVMR() const { return m_NomeVista; }
    void ApriFileTemporanei();
    void ChiudiFileTemporanei();
    // Positions 65-114 of the line get the activity's description, or
    // "*** Descrizione non disponibile ***".
    void OnFillLine(std::string& linea) override;

private:
    std::string m_NomeVista;
    FileIsam m_Coef;
    std::string m_CampoCodice, m_CampoDescrizione;
};

// The pick list "redsatv3": True when a line was picked, `attivita` then its activity code.
bool fnScegliAttivitaStudi(const std::string& NomeVista, int anno, std::string& attivita, const std::string& CodiceIsa,
                           std::shared_ptr<Record>& recStuatt, std::shared_ptr<Record>& recCoef);

}  // namespace kelelecont23ctl
