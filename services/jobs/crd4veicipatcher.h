#pragma once
// cRd4VEICIpatcher: "Cambio tipologia di versamento ICI (Bollettino/F24)". Switches the print
// method (ICIMETSTAMPA: "B" postal form, "F" F24) of the property-tax payment rows of chosen
// declarants: the wizard (by limits or selective choice with "MULTI", else only its pages for the
// open declarant) carries a step of this job's own, usrRd4VEICIpatcher, where the user picks one
// municipality or all and the advance and/or balance rows; the window frmRd4VEICIpatcher then
// lists the rows and writes the ticks. No semaphore, no busy flag.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

#include "records/records.h"
#include "services/jobs/cornice.h"
#include "services/wizard/controllo_passo.h"

class QLineEdit;

namespace suite::ui {
class KelCheck;
class KelComune;
}  // namespace suite::ui

namespace lavori {

inline constexpr const char* TitoloVEICI = "Cambio tipologia di versamento ICI (Bollettino/F24)";
inline constexpr const char* ClassePassoVEICI = "KelRd4ser02Lib.usrRd4VEICIpatcher";

// The widget of the step: the advance and balance checks, "every municipality" and the
// municipality with its code.
class usrRd4VEICIpatcherWidget : public QWidget {
public:
    usrRd4VEICIpatcherWidget();
    ~usrRd4VEICIpatcherWidget() override;
    suite::ui::KelCheck* chkTipo(int i) const { return chkTipo_[i]; }
    suite::ui::KelCheck* Tutti() const { return tutti_; }
    suite::ui::KelComune* KelComune1() const { return comune_; }
    QLineEdit* txtCodice() const { return codice_; }
    // The municipality's description (value 0) and code (value 3).
    std::string DescrizioneComune() const;
    std::string CodiceDelComune() const;

    void sbAbilitaComune();
    void TuttiCambiato();
    void ComuneCambiato();

private:
    suite::ui::KelCheck* chkTipo_[2] = {};
    suite::ui::KelCheck* tutti_ = nullptr;
    suite::ui::KelComune* comune_ = nullptr;
    QLineEdit* codice_ = nullptr;
    std::shared_ptr<::Record> record_;
};

class usrRd4VEICIpatcher : public wizard::ControlloPasso {
public:
    usrRd4VEICIpatcher();
    ~usrRd4VEICIpatcher() override;
    std::string TypeName() const override { return "usrRd4VEICIpatcher"; }
    QWidget* Widget() override { return w_; }
    bool Validate() override;
    bool Acconto() const;
    bool Saldo() const;
    std::string CodiceComune() const;
    usrRd4VEICIpatcherWidget* Finestra() const { return w_; }

private:
    QPointer<usrRd4VEICIpatcherWidget> w_;
};

class cRd4VEICIpatcher : public cLavoro {
public:
    std::string NomeClasse() const override { return "cRd4VEICIpatcher"; }
    std::string ProgId() const override { return "KelRd4ser02Lib.cRd4VEICIpatcher"; }
    void Show(std::int16_t& Mode, Variante& Param) override;
    bool IsActive() override { return ContestoLavoro::FinestraFiglia(ProgId()); }

    // "1" the declarants chosen in the wizard, any other text the open declarant.
    void Show(const std::string& szParam);
    // Opens the window with the wizard's choice and the step's choices.
    void Elabora(const std::string& szParam);

private:
    bool fnCaricaDescrittore();

    bool saldo_ = true, acconto_ = true;
    std::string codiceComune_;
};

// Registers the step control's class name.
void RegistraPassoVEICI();

}  // namespace lavori
