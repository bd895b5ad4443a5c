#pragma once
// Puts a panel class of this library in the class registry under "<library>.<class>" and names it
// the panel of quadro `chiave`, so that the quadro host creates it by its ProgID.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "com/registro.h"
#include "libreria.h"
#include "ui/pannello.h"

namespace PANNELLI_NS {

template <class T>
void RegistraPannello(const char* classe, const char* chiave) {
    const std::string progid = std::string(NomeLibreria) + "." + classe;
    suite::RegistraClasse(progid, [] { return std::make_shared<T>(); });
    suite::ui::RegistraPannelloQuadro(chiave, progid);
}

// A model's panels in one call: each class beside its class name and its quadro key, registered
// in that order.
template <class... T>
void RegistraPannelli(const std::array<std::pair<const char*, const char*>, sizeof...(T)>& voci) {
    std::size_t i = 0;
    ([&] {
        RegistraPannello<T>(voci[i].first, voci[i].second);
        ++i;
    }(), ...);
}

}  // namespace PANNELLI_NS
