#pragma once
// The per-code prospect of one amount row of the current credit code (the residual of the
// previous return, the credits received, granted, repaid, transferred, ceded, the residual, the
// credits usable in compensation and their uses by tax): the row's amount by use slot, two slots
// a grid row, bound to the opener's record. OK asks first when the change will remove linked
// sections of the quadro.
#include <QGroupBox>
#include <QString>

#include <array>

#include "dialogoru.h"

namespace PANNELLI_NS {

class frmAltriCreditiRU : public DialogoRU {
public:
    static constexpr int RigheGriglia = 11;

    frmAltriCreditiRU();
    void sbParamSetting_Prospetto(ParametriProspettoRU& p) override;
    void Show(int stile) override;

    QGroupBox* FraCorpo() const { return fra_; }
    int Righe() const { return righe_; }
    const std::string& Prefisso() const { return prefisso_; }
    // The title of a prospect row of a code, for the model kind.
    static QString TitoloRiga(int eRigo, const std::string& codice, short modello);

private:
    void Carica();
    bool Imposta();
    void Layout();
    void Abilita();
    void CellaCambiata(const QString& macro, bool& cancel);
    // OK: asks first when the change will remove linked sections.
    void PremutoOk() override;

    QGroupBox* fra_ = nullptr;
    int eRigo_ = 0;
    QString titolo_;
    std::string prefisso_;
    int righe_ = 0;
    int caso_ = 0;
    int aiuto_ = 0;
    bool solaLettura_ = false;
    std::array<QString, RigheGriglia> sinistra_{}, destra_{};
    bool rifiutato_ = false;
};

}  // namespace PANNELLI_NS
