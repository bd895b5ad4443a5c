#pragma once
// The binding of KelRd4man03W32 to the form engine (suite/core/ret/motore.h): the hook table of
// each of its quadri, as the program's binding or a test registers it.
//
// Entry: for "740_IVS" and "740_VRI" the partner of the pair is read from the quadro's archive
// (key: the partner's kind letter, then bytes 1-18 of the record) or, when missing, laid out
// blank by the calculation-record layout with that key, and handed to the library
// (sbAggiornaBufferIW32); then the entry hook. For "740_RT2" the three automatic-excess switches
// are set from the record (InizializzaValoriRTW32) before the entry hook.
// Save: the library's save hook runs the pre-save checks and shows the message log itself, so
// the engine does not judge the log again; for "740_PERD" and "740_RS1I", whose save hook skips
// them, the checks run before the save and the engine judges the log. After a save or delete of
// "740_RS5" or "740_RS10" the total records are written again from the archive by computation
// code 1007 (State aid: the total of the aid code and the declarant record) or 1001 (ZES: RS493).
// Parents: quadri "740_RT", "740_RQ" and "740_RS1" open on the record of their form "740_RT2",
// "740_RQ1" and "740_RS1I" (FormaDelPadre): the library is set up with that form as the return's
// active quadro, so that it computes, checks and follows up the record as the form's; at closing
// the form's compiled state is derived again beside the parent's.
#include <string>
#include <string_view>
#include <vector>

#include "ret/motore.h"

namespace man03 {

TabellaHook TabellaHookMan03(std::string_view quadro);
// The quadri the library drives, the parents among them.
const std::vector<std::string>& QuadriMan03();
// The form a parent quadro opens on; empty for a quadro that is not such a parent.
std::string FormaDelPadre(std::string_view quadro);

}  // namespace man03
