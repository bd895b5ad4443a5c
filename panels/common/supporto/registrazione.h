#pragma once
// Puts a panel class of this library in the class registry under "<library>.<class>" and names it
// the panel of quadro `chiave`, so that the quadro host creates it by its ProgID.
#include <memory>
#include <string>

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

}  // namespace PANNELLI_NS
