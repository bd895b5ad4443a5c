// The IVS record's fields that the year adaptation lays and carries, against the IVS descriptor.
#include "campi_descrittore.h"
#include "engines/sections/ivs.h"

namespace {

using campi_descrittore::ControllaNominati;
// Width in bytes expected of the amount rows; a row fails if the descriptor's field at that offset
// has another size.
constexpr int Importo = 7;

TEST(CampiNominatiIVS, OgniCostanteEIlCampoDelDescrittoreDelRecordDiCalcolo) {
    using namespace ivs;
    // Rows may stand in any order, since each offset is looked up separately in layout 2.
    ControllaNominati("rd4quaiv", 2, {
        {SottoChiave, "IVCHIAVE", 2},
        {Posizione, "IV0021", 1},
        {TipoIscritto, "IV0354", 1},
        {MinimaleNonDovuto, "IV0946", 1},
        {Riduzione50Acconti, "IV1148", 1},
        {CodiceInpsAcconti, "IV1178", 17},
        {CodiceFiscaleTitolare, "IV0878", 16},
        {PrimoAcconto, "IV1926", Importo},
        {SecondoAcconto, "IV1933", Importo},
        {PrimoAccontoVersato, "IV1940", Importo},
        {SecondoAccontoVersato, "IV1947", Importo},
    });
}

TEST(CampiNominatiIVS, LaChiaveDellaTabellaContributi) {
    // The width comes from a constant too, so this row fails if either Categoria or
    // LunghezzaCategoria disagrees with layout 3.
    ControllaNominati("rd4quaiv", 3, {{ivs::tab::Categoria, "TSCATEG", ivs::tab::LunghezzaCategoria}});
}

}  // namespace
