#pragma once
// Linked elements of quadro TR: whether an element is still referred to by a record of the TR
// section that links elements (section PANNELLI_SEZIONE_COLLEGAMENTO of this library), so that the
// element or its section may not be deleted. The next module number of a new element is
// fnProssimoNumeroModulo (panels/common/redditi.h), the same in every library.
#include "libreria.h"

class Dichiarazione;
class Pds;

namespace PANNELLI_NS {

inline constexpr char SezioneCollegamento = PANNELLI_SEZIONE_COLLEGAMENTO;

// The message of the TR panels that refuse a deletion when this answers True.
inline constexpr const char* MessaggioElementiCollegati =
    "Esistono elementi collegati nella sezione VII (righi TR12-TR20), è necessario cancellare tali "
    "elementi per effettuare l'operazione richiesta";

// True when a record of the declarant's linking section has QTRELEM equal to the element. A read
// that fails (anything but the end of the data) counts as in use: a deletion is then refused
// rather than leave a link without its element.
bool fnElementoUsatoSezioneG(Pds& oPds, Dichiarazione* oDichiarazione, short nElemento);

}  // namespace PANNELLI_NS
