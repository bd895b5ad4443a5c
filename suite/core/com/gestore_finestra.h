#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "com/interfacce.h"

// The suite's generic window manager of a plug-in module (`GestoreFinestra`): a module class
// creates one, hands it its window as `frmGestione`, and lets it answer IMainGest by forwarding
// to the window's IMainForm face: Show, Execute, Buffer, Cancel and Flags go to the window.
// Without a window: Show does nothing, Execute answers False, Cancel True, Buffer and Flags keep
// the values given. IsActive answers whether it holds a window; RequireSelection False (the
// module classes that use it answer these two themselves). The container is kept for the module.
class GestoreFinestra : public IMainGest {
public:
    std::string NomeClasse() const override { return "GestoreFinestra"; }

    void Show(std::int16_t& Mode, Variante& Param) override;
    bool Execute(const std::string& sAction) override;
    std::shared_ptr<IMainForm> frmGestione() override { return form_; }
    void frmGestione(std::shared_ptr<IMainForm> form) override { form_ = std::move(form); }
    void Contenitore(std::shared_ptr<IAppContainer> contenitore) override {
        contenitore_ = std::move(contenitore);
    }
    std::string Buffer() override;
    void Buffer(const std::string& valore) override;
    bool Cancel() override;
    std::int32_t Flags() override;
    void Flags(std::int32_t valore) override;
    bool IsActive() override { return form_ != nullptr; }
    bool RequireSelection() override { return false; }

    const std::shared_ptr<IAppContainer>& Contenitore() const { return contenitore_; }

private:
    std::shared_ptr<IMainForm> form_;
    std::shared_ptr<IAppContainer> contenitore_;
    std::string buffer_;
    std::int32_t flags_ = 0;
};

// The module class that lets its `GestoreFinestra` answer the window's data: Buffer, Cancel and
// Flags go to the manager, and the window handed in becomes the manager's. The module creates
// the manager itself and answers the rest of IMainGest.
class ModuloSuGestore : public IMainGest {
public:
    void frmGestione(std::shared_ptr<IMainForm> form) override { gestore_->frmGestione(std::move(form)); }
    std::string Buffer() override { return gestore_->Buffer(); }
    void Buffer(const std::string& valore) override { gestore_->Buffer(valore); }
    bool Cancel() override { return gestore_->Cancel(); }
    std::int32_t Flags() override { return gestore_->Flags(); }
    void Flags(std::int32_t valore) override { gestore_->Flags(valore); }
    using IMainGest::frmGestione;

protected:
    std::shared_ptr<GestoreFinestra> gestore_;
};
