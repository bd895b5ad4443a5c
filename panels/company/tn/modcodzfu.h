#pragma once
// The urban free zones (ZFU) of the TN2 partners: the 47 zones by code, the code list filled from
// them, and the lookup of a code in such a list. The table is built in code; "redzfuv1", the
// suite's table view of the zones, is laid from the same rows (PosaTabellaZFU).
#include <QString>


namespace suite::ui {
class ListaCodici;
}

namespace PANNELLI_NS {

inline constexpr short PrimoCodiceZFU = 1;
inline constexpr short UltimoCodiceZFU = 47;

// The zone name of a code 1..47; empty for any other code.
QString fnComuneZFU(short nCodice);
// Clear, header "Codice|Descrizione", title "Codice ZFU", then "<code>|<name>" for 1..47.
void sbCaricaListaZFU(suite::ui::ListaCodici& oLista);
// The row of `nCodice` in the list: True with its description.
bool fnTrovaCodiceLista(const suite::ui::ListaCodici& oLista, short nCodice, QString& sDescrizione);

}  // namespace PANNELLI_NS
