#pragma once
// The instalment plan module `cRd4rat02` (ProgID "KelRd4rat02Lib.cRd4rat02"): the shell creates
// it, gives it its container and calls Show; the module applies the opening rule (a return and a
// quadro, quadri "740_CC" and "740_AI" compiled unless the debug switch is on), prepares the
// application context and lets the window manager show the window frmRd4rat02.
//
// Started from the menu, the return has no active quadro: the module then works on the plan's own
// quadro, QuadroPiano, which it makes the active one while its window is open.
#include <memory>
#include <string>

#include "com/gestore_finestra.h"
#include "com/interfacce.h"

class ChildApp;
class Dichiarazione;

namespace kelrd4rat02lib {

class frmRd4rat02;

inline constexpr const char* QuadroPiano = "740_RAT";

class cRd4rat02 : public ModuloSuGestore {
public:
    cRd4rat02();
    ~cRd4rat02() override;
    std::string NomeClasse() const override { return "cRd4rat02"; }

    void Show(std::int16_t& Mode, Variante& Param) override;
    bool Execute(const std::string& sAction) override;
    std::shared_ptr<IMainForm> frmGestione() override { return gestore_->frmGestione(); }
    using ModuloSuGestore::frmGestione;
    void Contenitore(std::shared_ptr<IAppContainer> contenitore) override;
    bool IsActive() override;
    bool RequireSelection() override { return true; }

    // The class's own Show and Execute: straight to the window manager, without the opening rule.
    void MostraDiretto(std::int16_t& Mode, Variante& Param) { gestore_->Show(Mode, Param); }

    const std::shared_ptr<frmRd4rat02>& Finestra() const { return finestra_; }
    const std::string& ChiaveQuadro() const { return sQuadro_; }

private:
    void CollegaEventi();

    std::shared_ptr<frmRd4rat02> finestra_;
    std::shared_ptr<IAppContainer> contenitore_;
    ::Dichiarazione* dichiarazione_ = nullptr;
    std::string sQuadro_;
    bool quadroProprio_ = false;
    std::shared_ptr<::ChildApp> childApp_;
};

}  // namespace kelrd4rat02lib
