#pragma once
// Quadro RU filled from the declarant's accounting (the rows that the accounting link bus gives
// for the quadro): each row of a section-I key writes its amount into the section-I element of
// its credit code, which is created when the declarant has none, marked as carried from
// accounting (RU1RIPCONT "X", RU1CHIAVECONT the row's key), recomputed and written.
#include <string>
#include <string_view>
#include <vector>

class Dichiarazione;
class Pds;
class Record;
struct RigoContabile;

// The section-I field an accounting key writes for a code of nCodiceTributo n; "" for the keys
// that write nothing. bBeniNonInterconnessi: the key also marks the element's RU1BENNINT.
std::string fnCampoRigoContabileRU(std::string_view sChiave, int n, bool& bBeniNonInterconnessi);

// One row: its key, its credit code, its amount. Nothing is written when the code is not in the
// catalogue, the key writes no field, or the field already holds an amount and bSovrascrivi is
// False. oQuadro: the manager's record (declarant, RUCALMAN, RURIPTELEM); sChiaveQuadro the RU
// quadro key ("740_RU"). True when the element was written.
bool sbRiportaRigoContabileRU(const std::string& sChiave, const std::string& sCodice, double dImporto,
                              bool bSovrascrivi, Record& oQuadro, Pds& oPds, Dichiarazione* oDichiarazione,
                              const std::string& sChiaveQuadro);

// Every row of a section-I key ("740_RU_SEZ1", "750_RU_SEZ1", "760_RU_SEZ1", "760B_RU_SEZ1")
// whose amount is not 0, with the credit code at characters 26-27 of its description.
void sbRiportaRighiContabiliRU(const std::vector<RigoContabile>& vRighi, bool bSovrascrivi, Record& oQuadro,
                               Pds& oPds, Dichiarazione* oDichiarazione, const std::string& sChiaveQuadro);

// Without the accounting link: the message for the year (2009 the first year handled).
std::string fnMessaggioSenzaCollegamentoRU(int nAnno);
