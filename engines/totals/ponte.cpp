// Fills the expenses library's bridge to this library when it loads.
#include "engines/expenses/ponte_rn.h"
#include "engines/totals/kelrd4qrn02.h"

// Hands three of this library's functions to the expenses library as pointers, from a
// namespace-scope object's constructor, so no caller has to start it; the build stops first if the
// two libraries' buffer sizes disagree.
static_assert(rn::LunghezzaRecordOneri == ponte_rn::DimensioneRecordOneri,
              "the expenses record handed over has the length the expenses library allocates");
static_assert(rn::LunghezzaLavoroChiamante <= ponte_rn::DimensioneLavoroRN,
              "the work buffer of the expenses library holds what is copied back");

namespace {

struct RegistrazionePonte {
    RegistrazionePonte() {
        ponte_rn::PonteRN p;
        p.WsbSettaAmbienteRd4qrn02 = WsbSettaAmbienteRd4qrn02;
        p.WCalcolaRedditoComplessivoRN = WCalcolaRedditoComplessivoRN;
        p.WCalcolaPrevidenzaComplementare = WCalcolaPrevidenzaComplementare;
        ponte_rn::RegistraPonteRN(p);
    }
};
// Exists only for its constructor, which runs during static initialization; initializers in other
// source files have no guaranteed order against it, so they must not rely on the bridge.
const RegistrazionePonte registrazione;

}  // namespace
