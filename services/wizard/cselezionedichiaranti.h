#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "com/interfacce.h"
#include "services/wizard/valori.h"

// The declarant selection of the service jobs, on its own menu line: it shows the selection
// wizard over the 740 declarants (style 2) as a "MULTI" run of a job does, and keeps the last
// choice made. Like every job it does its whole work inside Show.
namespace wizard {

class cSelezioneDichiaranti : public IMainGest {
public:
    std::string NomeClasse() const override { return "cSelezioneDichiaranti"; }
    void Show(std::int16_t& Mode, Variante& Param) override;
    bool Execute(const std::string&) override { return false; }
    std::shared_ptr<IMainForm> frmGestione() override { return nullptr; }
    void frmGestione(std::shared_ptr<IMainForm>) override {}
    void Contenitore(std::shared_ptr<IAppContainer> c) override { contenitore_ = std::move(c); }
    std::string Buffer() override { return buffer_; }
    void Buffer(const std::string& v) override { buffer_ = v; }
    bool Cancel() override { return cancel_; }
    std::int32_t Flags() override { return flags_; }
    void Flags(std::int32_t v) override { flags_ = v; }
    bool IsActive() override { return false; }
    bool RequireSelection() override { return false; }

    // The choice of the last finished run (TipoSelezione 0 limits, 1 selection archive).
    static const CSelections& UltimaScelta();

private:
    std::shared_ptr<IAppContainer> contenitore_;
    std::string buffer_;
    bool cancel_ = true;
    std::int32_t flags_ = 0;
};

}  // namespace wizard
