#pragma once
// Second advances already paid: whether a second-advance payment of the declarant of the open
// return stands in one of its F24 delegations that is blocked, printed or sent.
class Dichiarazione;

namespace kelrd4rat02lib {

// True when a qualifying delegation of the return year (or of the year after, up to May) holds
// one of the second-advance tax codes on one of its six lines. A delegation qualifies when it is
// blocked ("DURIEDELBLOC" "X"), customised ("DURIEPDE" "2"), sent ("DURIEINVIATA" "E", "C", "A",
// "X") or printed ("DURIESTAMSN" "S"). Without the delegation-list library, or without a return:
// False. Changes nothing.
bool fnEsisteIIAccontoInF24(Dichiarazione* oDichiarazione);

}  // namespace kelrd4rat02lib
