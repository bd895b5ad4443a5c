#pragma once
// The shell's container as the tests stand it in: every member answers as a shell with no
// company open and no module to run does (the toolbar and the keys ignored, company 0, no
// declarant, closing allowed, no module run). A test overrides what it watches or answers.
#include <cstdint>
#include <memory>
#include <string>

#include "com/interfacce.h"
#include "com/stdtoolbar.h"
#include "com/variante.h"

class ContenitoreNullo : public IAppContainer {
public:
    void RefreshToolBar(const std::shared_ptr<StdToolBar>&) override {}
    void KeyDownForm(std::int16_t&, std::int16_t&) override {}
    void KeyUpForm(std::int16_t&, std::int16_t&) override {}
    std::int32_t CodiceAzienda() override { return 0; }
    std::shared_ptr<Oggetto> Dichiarante() override { return nullptr; }
    bool ChiudiAzienda() override { return true; }
    bool RunModule(const std::string&, std::int16_t, Variante&) override { return false; }
};
