// The member tables of the VAT, consolidation, IRAP, IRI, health-card and 770 post-import classes are in their own files; this
// one puts them in the library's class register.
#include "import/fnz_altri_modelli.h"

#include "com/registro.h"

void RegistraClassi_FnzAltriModelli() {
    const std::string p = importazione::PrefissoProgId;
    suite::RegistraClasse(p + "cFnzIVA", [] { return std::make_shared<cFnzIVA>(); });
    suite::RegistraClasse(p + "cFnzCNM", [] { return std::make_shared<cFnzCNM>(); });
    suite::RegistraClasse(p + "cFnzDEL", [] { return std::make_shared<cFnzDEL>(); });
    suite::RegistraClasse(p + "cFnzIRA", [] { return std::make_shared<cFnzIRA>(); });
    suite::RegistraClasse(p + "cFunzIRI", [] { return std::make_shared<cFunzIRI>(); });
    suite::RegistraClasse(p + "cFnzTSS", [] { return std::make_shared<cFnzTSS>(); });
    suite::RegistraClasse(p + "cFnz770", [] { return std::make_shared<cFnz770>(); });
}
