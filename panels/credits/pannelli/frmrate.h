#pragma once
// "Ripartizione Crediti": a credit split into yearly quotas, one pair of grid rows (the credit
// and its use in F24) per year of origin and one column per calendar year, for the F24 slot
// chosen in the combo. The grid is laid again from its template at every choice: the years and
// the years of origin that do not apply are hidden, the cells past the last quota emptied. The
// cells, the manual-entry check, the two interconnected-goods inputs and the usable credit are
// bound to the opener's record, under the fields of the chosen slot.
#include <QGroupBox>
#include <QLabel>
#include <QString>

#include "dialogoru.h"

namespace suite::ui {
class KelCheck;
class KelCombo;
class KelDisplay;
class KelInput;
}

namespace PANNELLI_NS {

class frmRate : public DialogoRU {
public:
    static constexpr int RigheModello = 10;
    static constexpr int CelleModello = 13;

    frmRate();
    void sbParamSetting_Prospetto(ParametriProspettoRU& p) override;

    // Lays the grid out for option v (the F24 slot, 1-based).
    void sbImpostaRipartizione(const QString& v);
    // The option chosen, as a user picks it in the combo.
    void ScegliOpzione(int v);
    int Opzione() const { return opzione_; }

    suite::ui::KelCombo* KelCombo1() const { return combo_; }
    suite::ui::KelCheck* KelCheck0() const { return check_; }
    suite::ui::KelInput* KelInput(int i) const { return input_[i]; }
    suite::ui::KelDisplay* KelDisplay0() const { return display_; }
    suite::ui::KelSpread* KelSpreadDummies() const { return modello_; }
    // The tooltips of the two inputs and of a grid cell by its field, for the option shown.
    QString SuggerimentoInput(int i) const;
    QString SuggerimentoCella(const std::string& campo) const;

private:
    void Carica();
    void ProgettaModello();
    void sbCaricaCodiciTributo();
    void sbAggiornaMacroRata(int n);
    void sbCollegaControlli(bool collega);
    void sbAbilitaCelleRate();
    void sbRipristinaPosizioni();
    void Dopo(short caso, const std::string& campo, bool* cancel);
    void Scarica() override;

    QGroupBox* fra_ = nullptr;
    suite::ui::KelCombo* combo_ = nullptr;
    QLabel* etichettaCombo_ = nullptr;
    suite::ui::KelCheck* check_ = nullptr;
    suite::ui::KelInput* input_[2] = {};
    QLabel* etichettaInput_[2] = {};
    suite::ui::KelDisplay* display_ = nullptr;
    QLabel* lblDescRiga_ = nullptr;
    suite::ui::KelSpread* modello_ = nullptr;
    int opzione_ = 1;
    bool primoLayout_ = false;
};

}  // namespace PANNELLI_NS
