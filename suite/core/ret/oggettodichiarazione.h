#pragma once
#include <string>

#include "com/oggetto.h"

class Dichiarazione;

// The return object as it travels in a Variante: a container answers "GET_DICHIARAZIONE" by
// placing one of these (holding its return object) into `Param`, so that the libraries that ask
// for it can read it without knowing the container.
class PortaDichiarazione : public Oggetto {
public:
    explicit PortaDichiarazione(::Dichiarazione* d) : dichiarazione(d) {}
    std::string NomeClasse() const override { return "Dichiarazione"; }
    ::Dichiarazione* dichiarazione = nullptr;
};
