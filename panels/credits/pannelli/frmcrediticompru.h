#pragma once
// "Ripresa dati da F24": the credits of the current code used in compensation, one grid row per
// F24 tax code of the code, with the take-over check ("Ripresa") and the amounts used within the
// tax year and in the following year. The cells are bound to the opener's record.
#include <QGroupBox>
#include <QString>

#include <array>

#include "dialogoru.h"

namespace PANNELLI_NS {

class frmCreditiCompRU : public DialogoRU {
public:
    static constexpr int RigheGriglia = 20;

    frmCreditiCompRU();
    // Keeps what the opener hands over and loads the dialog (CodTributo: the code's single F24
    // tax code, shown as the label of the one row of a single-code credit).
    void sbParamSetting_Prospetto(ParametriProspettoRU& p) override;
    void Show(int stile) override;

    QString FormCaption() const { return formCaption_; }
    QString FrameCaption() const { return frameCaption_; }
    // The rows in use (0 when the dialog refused to open).
    int Righe() const { return righe_; }
    QGroupBox* FraCorpo() const { return fra_; }

private:
    void Carica();
    bool sbCostruisciGriglia();
    void sbAbilitaCelleCompensazione();
    void CellaCambiata(const QString& macro, bool& cancel);

    QGroupBox* fra_ = nullptr;
    QString formCaption_, frameCaption_;
    std::array<QString, RigheGriglia + 1> etichette_{};
    int righe_ = 0;
    bool rifiutato_ = false;
};

}  // namespace PANNELLI_NS
