// The checks the buildings step makes before it carries a building: IMU periods after the first,
// variation records made from it, the next variation record, the origin's periods.
#include <cstring>

#include "engines/adaptation/immobili.h"
#include "kel32/kel32.h"

namespace adeg::immobili {
namespace {

using namespace fab;

// Months in an IMU period after the first.
bool MesiDopoIlPrimo(const char* r) {
    for (int g = 1; g < Periodi; ++g)
        if (ldint(r + ImuMesi + 2 * g) > 0) return true;
    return false;
}

}  // namespace

int fnFabbricatoConVariazioni(const char* record) {
    if (record[FinePrimaDellAnno] == 'S') return -1;
    return MesiDopoIlPrimo(record) ? 1 : 0;
}

int fnEsisteVariazioneDaFabbricato(const char* record, int handle) {
    return EsisteVariazioneDa(record, handle, MarcaVariazioneImu, NumeroOrigine);
}

int fnEsisteVariazioneSuccessiva(const char* record, int handle) {
    return EsisteVariazioneSuccessiva(record, handle, MarcaVariazioneImu, NumeroOrigine);
}

int fnRiportaDaOrigineControllo(const char* record, int handle) {
    char o[LunghezzaCoppia];
    if (!LeggiFabbricato(handle, record[TipoRecord], record + CodiceFiscale, ldint(record + NumeroOrigine), o)) return 0;
    return MesiDopoIlPrimo(o) ? 1 : 0;
}

}  // namespace adeg::immobili
