#pragma once
// The field-enable rule of quadro RU: which fields the user may type into, by the control's
// case number (KelCase) and field name (kelmacro), under the current credit code
// (oCodiceCorrenteRU), the record's calculation flag RUCALMAN, the F24 flags of the use slots,
// the section-I totals (TotaliRU150, as sbTotaliCodiciRU150 last filled them) and the model kind
// of the return. For some fields that no longer apply the rule also clears the value; clearing
// the field named by the call is its only effect.
#include <string_view>

class Record;
class Dichiarazione;

// True when the field is enabled. A case number without a rule (0, 101, 105, 108, 111, 201 ...)
// answers True. A rule that needs the current code while there is none answers True and clears
// nothing.
bool fnAbilitaCampoRU(Record& oRecord, short nCaso, std::string_view sCampo,
                      Dichiarazione* oDichiarazione);
