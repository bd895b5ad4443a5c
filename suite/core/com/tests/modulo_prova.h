#pragma once
// A plug-in module double for the tests that watch how a module is shown: it counts its Show calls
// and keeps the mode and the parameter of the last one. A test derives its double from it.
#include <cstdint>

#include "com/interfacce.h"
#include "com/variante.h"

class ModuloMostrato : public IMainGest {
public:
    void Show(std::int16_t& Mode, Variante& Param) override {
        ++mostrato;
        modo = Mode;
        param = Param;
    }

    int mostrato = 0;
    std::int16_t modo = -1;
    Variante param;
};
