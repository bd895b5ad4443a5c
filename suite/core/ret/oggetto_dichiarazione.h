#pragma once
// The return object as it travels in a Variante: the shell's container answers
// "GET_DICHIARAZIONE" by placing one of these (holding its return object) into `Param`; a module
// takes the return out of the Variante with DichiarazioneDaVariante, or asks a container with
// DichiarazioneDaContenitore.
#include <memory>
#include <string>

#include "com/interfacce.h"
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

// The return object the container hands out for "GET_DICHIARAZIONE"; nullptr when it places none.
inline ::Dichiarazione* DichiarazioneDaContenitore(IAppContainer& contenitore) {
    Variante param = Variante::Niente();
    contenitore.RunModule("GET_DICHIARAZIONE", 0, param);
    return suite::DichiarazioneDaVariante(param);
}
