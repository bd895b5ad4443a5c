#pragma once
// The shell's container as a module asks it for the return: GET_DICHIARAZIONE answers the return
// object of `dichiarazione`; any other module is not run.
#include <cstdint>
#include <memory>
#include <string>

#include "com/tests/contenitore_prova.h"
#include "ret/oggetto_dichiarazione.h"

class ContenitoreDichiarazione : public ContenitoreNullo {
public:
    bool RunModule(const std::string& sClassName, std::int16_t, Variante& Param) override {
        if (sClassName != "GET_DICHIARAZIONE") return false;
        Param = Variante(std::static_pointer_cast<Oggetto>(std::make_shared<OggettoDichiarazione>(dichiarazione)));
        return true;
    }
    ::Dichiarazione* dichiarazione = nullptr;
};
