#pragma once
// The plug-in module `cRedRidAcc` ("KelRd4rat02Lib.cRedRidAcc"): the shell creates it by ProgID,
// hands it the container and shows it; it owns the redetermination window `frmRedRidAcc` and the
// suite's generic window manager, to which it passes the window and most IMainGest calls.
//
// The quadro: the return's current quadro when the container is set; a launch from the menu,
// with no quadro open, takes the model's redetermination quadro ("<model>_RIDACC") instead. Its
// `Gruppo` is the module identifier of the window's application context.
// IsActive: False with no quadro or no application context, else while the window is loaded.
#include <QPointer>

#include <memory>
#include <string>

#include "com/gestore_finestra.h"
#include "com/interfacce.h"

class ChildApp;
class Dichiarazione;
class frmRedRidAcc;

class cRedRidAcc : public ModuloSuGestore {
public:
    cRedRidAcc();
    ~cRedRidAcc() override;
    std::string NomeClasse() const override { return "cRedRidAcc"; }

    void Show(std::int16_t& Mode, Variante& Param) override;
    bool Execute(const std::string& sAction) override;
    std::shared_ptr<IMainForm> frmGestione() override;
    using ModuloSuGestore::frmGestione;
    void Contenitore(std::shared_ptr<IAppContainer> contenitore) override;
    bool IsActive() override;
    bool RequireSelection() override { return true; }

    const std::shared_ptr<frmRedRidAcc>& Finestra() const { return finestra_; }
    const std::string& ChiaveQuadro() const { return chiaveQuadro_; }

private:
    std::shared_ptr<frmRedRidAcc> finestra_;
    // The window as long as it lives: the frame that holds it may delete it with itself.
    QPointer<frmRedRidAcc> viva_;
    std::shared_ptr<IAppContainer> contenitore_;
    ::Dichiarazione* dichiarazione_ = nullptr;
    std::string chiaveQuadro_;
    std::shared_ptr<::ChildApp> childApp_;
};

