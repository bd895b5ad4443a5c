// The master record's named fields against the record's descriptor.
#include "engines/sections/tests/campi_descrittore.h"
#include "services/campi_unica.h"

namespace {

using campi_descrittore::ControllaNominati;

// The explicit cast keeps a length or offset held as size_t from being narrowed implicitly inside
// the braced rows.
constexpr int Di(std::size_t n) { return static_cast<int>(n); }

TEST(CampiNominatiUnica, OgniCostanteEIlCampoDelDescrittoreDiQuelNome) {
    // AUCODFI and AUCODFIATT both take LarCodiceFiscale, so a change to that one constant is
    // checked against two fields.
    ControllaNominati("redunica", 0, {
        {Di(unica::AUTR), "AUTR", 1},
        {Di(unica::AUCODNO), "AUCODNO", 2},
        {Di(unica::AUCODFI), "AUCODFI", Di(unica::LarCodiceFiscale)},
        {Di(unica::AUCOGNO), "AUCOGNO", Di(unica::LarCognome)},
        {Di(unica::AUNOME), "AUNOME", Di(unica::LarNome)},
        {Di(unica::AUCODFIATT), "AUCODFIATT", Di(unica::LarCodiceFiscale)},
        {Di(unica::AUFLAGCF), "AUFLAGCF", 1},
    });
}

}  // namespace
