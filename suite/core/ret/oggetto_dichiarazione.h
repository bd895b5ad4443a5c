#pragma once
// The return object as it travels in a Variante: the shell's container answers
// "GET_DICHIARAZIONE" by placing one of these (holding its return object) into `Param`, and the
// modules take the return out of it.
#include <string>

#include "com/oggetto.h"

class Dichiarazione;

class OggettoDichiarazione : public Oggetto {
public:
    explicit OggettoDichiarazione(::Dichiarazione* d) : dichiarazione(d) {}
    std::string NomeClasse() const override { return "Dichiarazione"; }
    ::Dichiarazione* dichiarazione = nullptr;
};
