#pragma once
// What a run has already replaced. A post-import routine that numbers rows itself (the next free
// number of their kind) or adds an imported amount into a total meets the rows and totals a
// previous run over the same file stored: the first time a run meets one of them it clears it, so
// a rerun writes the rows again instead of adding a second set after the first. The clearing
// happens in the batch of the declaration being written, so a dropped batch keeps what was stored.
#include <string>

namespace importazione {

// True the first time the run meets `chiave` inside a declaration's batch (the routine then clears
// what it names); false after, and always outside a batch (a routine called on its own keeps what
// is stored and numbers after it). The key stays pending until the batch ends.
bool PrimaSostituzione(const std::string& chiave);
// Whether the run met `chiave` already (in a committed batch or in the one being written), without
// meeting it: a routine asks whether what another one clears was cleared.
bool GiaSostituita(const std::string& chiave);
// The end of a declaration's batch: a committed one keeps its keys as replaced, a dropped one
// (which kept the stored records) forgets them.
void FineSostituzioni(bool confermata);
// A new run: nothing replaced yet.
void AzzeraSostituzioni();
// Changes whenever keys met are forgotten (a dropped batch, a new run), never otherwise: a key the
// run met stays met while this stays as it was, so a caller may keep that answer meanwhile.
unsigned long GenerazioneSostituzioni();

}  // namespace importazione
