/*
 * Holds the one set of land-and-buildings routines of the process and throws when it is asked for
 * before any is installed.
 */
#include "import/terreni_fabbricati_import.h"

#include "base/errore.h"

namespace importazione {

namespace {
// Made at the first call, so it is ready even for an installation during static initialisation.
std::shared_ptr<RoutineTerreniFabbricati>& Installate() {
    static std::shared_ptr<RoutineTerreniFabbricati> r;
    return r;
}
constexpr int ErrComponenteAssente = 429;
}  // namespace

void InstallaRoutineTerreniFabbricati(std::shared_ptr<RoutineTerreniFabbricati> routine) {
    Installate() = std::move(routine);
}

RoutineTerreniFabbricati& TerreniFabbricati() {
    if (!Installate())
        throw Errore(ErrComponenteAssente, "Routine di importazione di terreni e fabbricati non disponibili");
    return *Installate();
}

int fnIndiceModelloTerFab(const std::string& nome) {
    const std::string fine = nome.size() >= 3 ? nome.substr(nome.size() - 3) : nome;
    int indice = 0;
    if (fine == "QOV") indice = 1;
    else if (fine == "USP") indice = 2;
    else if (fine == "USC") indice = 3;
    else if (fine == "ENC") indice = 4;
    // The two choices add up: "QuadroRAUSP" gives 2 for its ending and 5 for the "A", so 7.
    if (nome.size() >= 8 && nome[7] == 'A') indice += 5;
    return indice;
}

}  // namespace importazione
