#pragma once
// The return object as it travels in a Variante: a container answers "GET_DICHIARAZIONE" by
// placing one of these (holding its return object) into `Param`, and every module that asks for
// the return takes it out with DichiarazioneDaVariante.
#include <memory>
#include <string>

#include "com/oggetto.h"
#include "com/variante.h"

class Dichiarazione;

class OggettoDichiarazione : public Oggetto {
public:
    explicit OggettoDichiarazione(::Dichiarazione* d) : dichiarazione(d) {}
    std::string NomeClasse() const override { return "Dichiarazione"; }
    ::Dichiarazione* dichiarazione = nullptr;
};

namespace suite {

// The return object held by the Variante; nullptr when it holds none.
inline ::Dichiarazione* DichiarazioneDaVariante(const Variante& v) {
    if (!v.EOggetto() || v.ENiente()) return nullptr;
    auto o = std::dynamic_pointer_cast<OggettoDichiarazione>(v.Riferimento());
    return o ? o->dichiarazione : nullptr;
}

}  // namespace suite
