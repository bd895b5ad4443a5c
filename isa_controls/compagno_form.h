#pragma once
// The ISA box of quadri RE, RF and RG of the individual return in the form window, as the
// business-quadro panels place it in their quadro: the box over the form's pages, bound to the
// quadro's main record on show (the activity code, the ISA code and the exclusion cause are the
// record's fields by the names the box reads), with the checks of the box under it.
//
// The record and the box keep in step: a code typed in the form binds the box again (its sheet
// found or made for the new code) unless the box's sheet holds typed values; the ISA code of the
// box's sheet goes into the form's field, as does a code the box changes, as typed there. Another
// record on show binds the box anew. The box gets the form's container (the shell's), so that the
// sheet window of "Compila" opens on the return and its declarant.
//
// The sheet is the quadro's: saving the quadro's main record ("Registra (F10)", or Yes to the
// question on closing) confirms the quadro's sheet as the box's host does: first its checks into
// the box's list and, with blocking findings, the user's word (No saves neither the quadro nor the
// sheet), then the record and the sheet stored. While the sheet holds typed values the quadro
// counts as changed: closing says that they will be lost without the save.
#include <memory>

#include "ui/formmotore.h"

namespace kelelecont23ctl {

// The quadro keys and their business-quadro codes: "740_RE" 1, "740_RF" 2, "740_RG" 3.
void RegistraRiquadriIsaForm();

// The companion of a form window open on one of those quadri (for the tests).
class ucStatoISA;
ucStatoISA* StatoIsaDelForm(const suite::ui::FinestraMotore& finestra);

}  // namespace kelelecont23ctl
