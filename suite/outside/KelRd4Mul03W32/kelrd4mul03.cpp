#include "outside/KelRd4Mul03W32/kelrd4mul03.h"

namespace kelrd4mul03 {

outside::Libreria& Registro() {
    static outside::Libreria l("KelRd4Mul03W32");
    return l;
}

int32_t WRipresaCollaboratori(char* codiceFiscale, int32_t lunghezza) {
    return Registro().Esegui(__func__, outside::NessunCaso, 0, {{codiceFiscale, lunghezza}});
}

}  // namespace kelrd4mul03
