// Quadro RU's named fields against its descriptor, where the descriptor lays a field there.
#include "engines/campi/ru.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

TEST(CampiRU, ElementoDellaSezione1) {
    campi_descrittore::ControllaNominati("rd4quaru", 0, {{quadri::ru::Codice, "RU1CODCRED", 2}});
}

}  // namespace
