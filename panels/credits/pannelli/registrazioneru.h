#pragma once
// Registration of the RU section panels of a control library: the three classes under
// "<library>.UC_RU_Sezione1", "<library>.UC_RU_CreditiRic_Tras" and "<library>.UC_RU_Eccedenze",
// and the sub-panels of the section keys of each model the library serves: "<model>_RU1"
// section I, "<model>_RU3" received credits, "<model>_RU4" transferred credits, "<model>_RU5"
// excess credits. The library's registration function calls it.
#include <initializer_list>
#include <string>

#include "panels/common/supporto/libreria.h"

namespace PANNELLI_NS {

inline const std::string ProgIdSezione1RU = std::string(NomeLibreria) + ".UC_RU_Sezione1";
inline const std::string ProgIdCreditiRicTrasRU = std::string(NomeLibreria) + ".UC_RU_CreditiRic_Tras";
inline const std::string ProgIdEccedenzeRU = std::string(NomeLibreria) + ".UC_RU_Eccedenze";

void RegistraPannelliRU(std::initializer_list<const char*> modelli);

}  // namespace PANNELLI_NS
