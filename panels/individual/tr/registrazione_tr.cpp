#include "pannelli740.h"

#include "com/registro.h"
#include "ui/pannello.h"

namespace PANNELLI_NS {

namespace {

template <class T>
void Registra(const char* classe, const char* chiave) {
    const std::string progid = std::string(NomeLibreria) + "." + classe;
    suite::RegistraClasse(progid, [] { return std::make_shared<T>(); });
    suite::ui::RegistraPannelloQuadro(chiave, progid);
}

}  // namespace

void RegistraPannelliTR740() {
    Registra<ucrd4qtr02>("ucrd4qtr02", "740_TR");
    Registra<ucrd4qtr03>("ucrd4qtr03", "740_TR1");
    Registra<ucrd4qtr04>("ucrd4qtr04", "740_TR3");
    Registra<ucrd4qtr05>("ucrd4qtr05", "740_TR4");
    Registra<ucrd4qtr06>("ucrd4qtr06", "740_TR5");
}

}  // namespace PANNELLI_NS
