#pragma once
// The plug-in class of the ISA sheet window (KelRedISA23Lib.cStudi): the shell creates it by the
// ProgID of a menu line, or the sheet's modal view does; it checks that the procedure
// customisation is set to the ISA data year, in the in-house mode prepares that year's archive
// folder, and shows the sheet window through the suite's window manager. The window's key
// events go to the container.
#include <cstdint>
#include <memory>
#include <string>

#include "com/gestore_finestra.h"
#include "com/interfacce.h"

class frmSchedaISA;

// In the namespace: the import engine has a collection of its own called cStudi.
namespace isa {

class cStudi : public IMainGest {
public:
    cStudi();
    ~cStudi() override;
    std::string NomeClasse() const override { return "cStudi"; }

    // ---- own interface ----
    // Shows without the checks of IMainGest's Show; nothing without a container.
    void MostraDiretto(std::int16_t& Mode, Variante& Param);
    bool IsStudioCorretto() const { return false; }

    // ---- IMainGest ----
    // The customisation-year check, the in-house folder preparation, then the show.
    void Show(std::int16_t& Mode, Variante& Param) override;
    bool Execute(const std::string& sAction) override { return m_Gestore->Execute(sAction); }
    std::shared_ptr<IMainForm> frmGestione() override { return m_Gestore->frmGestione(); }
    void frmGestione(std::shared_ptr<IMainForm> form) override { m_Gestore->frmGestione(std::move(form)); }
    void Contenitore(std::shared_ptr<IAppContainer> c) override { m_Contenitore = std::move(c); }
    std::string Buffer() override { return m_Gestore->Buffer(); }
    void Buffer(const std::string& v) override { m_Gestore->Buffer(v); }
    bool Cancel() override { return m_Gestore->Cancel(); }
    std::int32_t Flags() override { return m_Gestore->Flags(); }
    void Flags(std::int32_t v) override { m_Gestore->Flags(v); }
    // Whether a sheet window is registered under the module's ProgID.
    bool IsActive() override;
    bool RequireSelection() override { return true; }

    const std::shared_ptr<frmSchedaISA>& Finestra() const { return f; }

private:
    std::shared_ptr<frmSchedaISA> f;
    std::shared_ptr<GestoreFinestra> m_Gestore;
    std::shared_ptr<IAppContainer> m_Contenitore;
};

}  // namespace isa

namespace isa {
// The procedure digit of the active application: "7" for "760B", else its second character.
std::string fnCodiceProceduraStudi();
// The in-house preparation of the year's ISA archive folder under the data root.
void PreparaCartellaInterna();
}  // namespace isa
