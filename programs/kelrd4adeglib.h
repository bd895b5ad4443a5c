#pragma once
// KelRd4AdegLib: the stand-in of the suite's adaptation module of the individual return, the
// plug-in "KelRd4AdegLib.cRd4adeg" that the menu ("Servizi" > "Adeguamento degli archivi") and
// the frame's first activation ("E' necessario eseguire un adeguamento di procedura.") start
// modally. Its Show runs the year adaptation on the open data root (corsa_adeguamento.h) with a
// progress window and ends with the run's report; it holds nothing once Show returns.
//
// Before the run, in this order: a declarant open in the frame ends it with a message (the run
// replaces the archives the return is reading); a data root with nothing of last year to carry,
// or adapted already, gets a message saying so; when this year's archives already hold
// declarants the user confirms (default No) that they are replaced by last year's; the
// workstation semaphore must be held exclusively (another workstation at work ends it with a
// message).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "com/interfacce.h"

namespace kelrd4adeglib {

inline constexpr const char* ProgIdAdeguamento = "KelRd4AdegLib.cRd4adeg";
inline constexpr const char* TitoloAdeguamento = "Adeguamento degli archivi";

class cRd4adeg : public IMainGest {
public:
    cRd4adeg();
    ~cRd4adeg() override;
    std::string NomeClasse() const override { return "cRd4adeg"; }

    void Show(std::int16_t& Mode, Variante& Param) override;
    bool Execute(const std::string&) override { return true; }
    std::shared_ptr<IMainForm> frmGestione() override { return nullptr; }
    void frmGestione(std::shared_ptr<IMainForm>) override {}
    void Contenitore(std::shared_ptr<IAppContainer> c) override { contenitore_ = std::move(c); }
    std::string Buffer() override { return {}; }
    void Buffer(const std::string&) override {}
    bool Cancel() override { return false; }
    std::int32_t Flags() override { return 0; }
    void Flags(std::int32_t) override {}
    // The run lasts as long as Show: afterwards the module has nothing open.
    bool IsActive() override { return false; }
    bool RequireSelection() override { return false; }

private:
    std::shared_ptr<IAppContainer> contenitore_;
};

}  // namespace kelrd4adeglib

// Registers "KelRd4AdegLib.cRd4adeg". The program calls it once at start-up
// (shell/registrazione.cpp); calling it again is harmless.
void RegistraClassi_KelRd4AdegLib();
