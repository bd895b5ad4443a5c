#pragma once
// A hosting main panel for the RU section panels in the quadro host, standing where the RU
// section manager will stand: it sets the RU module state as the manager does when it opens
// quadro RU (tax year, tax-code table, catalogue and F24-use provider, the quadro record, the
// hidden section-I panel, the accounting bus) and shows one "|MUL" tab per section key it is
// given, each with a multi-record control that hosts the section's sub-panel.
#include <memory>
#include <string>
#include <vector>

#include "panels/common/supporto/pannello_principale.h"
#include "ui/ucredquadrimul.h"

namespace prova_ru {

inline constexpr const char* ProgIdProvaRU = "ProvaRU.ucProvaRU";

// The section keys of the tabs of the next panel made ("740_RU1" unless set).
std::vector<std::string>& SezioniProva();

class ucProvaRU : public kelrd4man3ctl::ucPannelloPrincipaleBase {
public:
    ucProvaRU();
    std::string NomeClasse() const override { return "ucProvaRU"; }
    suite::ui::ucRedQuadriMul* Mul(std::size_t i) const { return i < mul_.size() ? mul_[i] : nullptr; }
    // As the manager's: the quadro's calculation flag into the section-I element shown.
    void AggiornaDati() override;
    int ChiamateAggiornaDati() const { return aggiornaDati_; }

protected:
    bool Carica() override;
    void Rilascia() override;

private:
    std::vector<std::string> sezioni_;
    std::vector<suite::ui::ucRedQuadriMul*> mul_;
    std::unique_ptr<Pds> pds_;
    int aggiornaDati_ = 0;
};

void RegistraProvaRU();

}  // namespace prova_ru
