#pragma once
// Deactivation registration, quadro refresh and recolouring: the services the panels call around
// their own work.
#include <memory>
#include <string>
#include <vector>

#include "com/interfacce.h"
#include "com/variante.h"
#include "libreria.h"
#include "ret/disattivazione.h"

class Dichiarazione;
class Record;
class QWidget;

namespace PANNELLI_NS {

// The ProgID of the multi-record view module that refreshes a summary quadro.
inline constexpr const char* ProgIdVistaQuadriMul = "KelRedViewQuadriMul.cGestViewMul";

// Registers a quadro with the model's deactivation object: creates it on first use (by the model
// kind of the return; none for kinds without one), hands it each record, the return, and the key.
// On any error it stops; in the in-house mode a box titled "SetClasseDisattivazione" shows the
// error's description.
void SetClasseDisattivazione(std::shared_ptr<Cdisattivazione>& oDisattivazione, Dichiarazione* oDichiarazione,
                             const std::vector<std::shared_ptr<Record>>& vRecord, const std::string& sQuadro);

// After an element's deletion: the invalidation object registered on the deleted element's
// records `vRecord` of quadro `sQuadro` and told of the deletion (SetVario, then Disattiva(True)).
void sbDisattivaCancellato(std::shared_ptr<Cdisattivazione>& oDisattivazione, Dichiarazione* oDichiarazione,
                           const std::vector<std::shared_ptr<Record>>& vRecord, const std::string& sQuadro);

// Runs the multi-record view module (Flags 19, Show with mode 1 and the parameters); nothing in a
// simulation or when the module is not there. Never reports.
void sbLanciaVistaQuadriMul(const std::shared_ptr<IAppContainer>& oContenitore, Variante& vParametri);

// Refreshes the model's summary quadro ("740_RS5", "750_RS8", "760_RSP13", "760B_RS13").
void sbAggiornaRS13(Dichiarazione* oDichiarazione, const std::shared_ptr<IAppContainer>& oContenitore);
// The summary quadro of a model kind; empty for kinds without one.
std::string QuadroRiepilogo(short nModello);

// Recolours a form or panel and everything inside it with the current palette: the design colour
// `nColoreProgetto` becomes the dialog colour (bRigo True) or the section colour (False). With
// the palette index outside the tables (an unknown family) nothing is changed.
void sbColoraControlli(QWidget* oOggetto, std::int32_t nColoreProgetto, bool bRigo);

// 1 when the widget holds child controls, 0 otherwise (a Qt widget has no separate `Object`).
short fnTipoContenitore(const QWidget* oOggetto);

}  // namespace PANNELLI_NS
