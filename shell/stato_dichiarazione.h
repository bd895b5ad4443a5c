#pragma once
// The shell's rules on the quadri's flags: whether a quadro takes part in the printed status of
// the declaration, and that printed status. The manual flags of quadro "740_CR" are the frame's
// sbAggiornaFlagManualeCR.
class Dichiarazione;
class DescrittoreQuadro;

// Not excluded, and enabled itself or (when it takes its state from its parent) through its
// parent; the parent's exclusion is not looked at.
bool fnQuadroStampabile(::Dichiarazione& d, DescrittoreQuadro& q);
// Every compiled quadro that counts (the return's general quadro, then in each active procedure
// its general quadro when the return includes them and every quadro with a record list that
// fnQuadroStampabile admits) is printed, among those with an archive of their own; False when no
// quadro counts at all.
bool fnDichiarazioneStampata(::Dichiarazione& d);
