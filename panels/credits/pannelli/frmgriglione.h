#pragma once
// "Dettaglio compensazione": how the four totals that section VI carries to the taxes of the
// return (IRPEF or IRES advances and balance, substitute tax, IRAP) are spread over the credit
// codes and their use slots, on the compensation grid record (oGriglioneRU). The mode combo
// ("A" automatic, "M" manual) is RUCOMPAUTO of the RU main record. An accepted OK writes the
// amounts back into the RU records when the dialog closes; every other way of closing writes
// nothing and puts the mode back as it was at opening.
#include <QString>

#include <string>

#include "dialogoru.h"
#include "panels/credits/messaggi_ru.h"

namespace suite::ui {
class KelCombo;
}

namespace PANNELLI_NS {

// The message collector of the compensation checks: set up with 0 it empties the message log of
// the services; every message goes into the log; the verdict shows what was collected and
// answers True when the distribution may be confirmed: never with a message of level 2 or more,
// after a Yes with one of level 1, always with none.
class cRaccoltaGriglioneRU : public cRaccoltaMessaggiRU {
public:
    void Setup(int nModo);
    using cRaccoltaMessaggiRU::AddMessaggio;
    void AddMessaggio(int nLivello, const std::string& sTesto, const std::string& sCampo) override;
    bool Verdetto();

private:
    int livelloMassimo_ = -1;
    std::string domande_;
};

class frmGriglione : public DialogoRU {
public:
    frmGriglione();
    void sbParamSetting_Prospetto(ParametriProspettoRU& p) override;
    void Show(int stile) override;
    // Loads the dialog; Show runs it when it has not been run yet.
    void Carica();

    const std::string& sBufferSez1() const { return buffer_; }
    suite::ui::KelCombo* Combo() const { return combo_; }

private:
    void Layout();
    void PassoModo();
    void ModoCambiato();
    void PremutoOk() override;
    void Scarica() override;

    suite::ui::KelCombo* combo_ = nullptr;
    suite::ui::KelSpread* clone_ = nullptr;
    std::shared_ptr<Record> griglia_rec_;
    std::string buffer_;
    std::string* bufferChiamante_ = nullptr;
    QString modoApertura_;
    bool testataCambiata_ = false;
    short modello_ = 0;
    bool caricato_ = false;
    cRaccoltaGriglioneRU raccolta_;
};

}  // namespace PANNELLI_NS
