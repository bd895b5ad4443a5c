#pragma once
// Registration of the RU panels of a control library: the section manager under
// "<library>.UC_RU_SezioniMan", the sub-panels under "<library>.UC_RU_Sezione1",
// "<library>.UC_RU_CreditiRic_Tras", "<library>.UC_RU_Eccedenze" and "<library>.UC_RU_Titolare";
// the panels of the quadro keys of each model the library serves: "<model>_RU" the section
// manager, "<model>_RU1" section I, "<model>_RU3" received credits, "<model>_RU4" transferred
// credits, "<model>_RU5" excess credits, "<model>_RU6" beneficial owner. The library's
// registration function calls it.
#include <initializer_list>
#include <string>

#include "panels/common/supporto/libreria.h"

namespace PANNELLI_NS {

inline const std::string ProgIdSezioniManRU = std::string(NomeLibreria) + ".UC_RU_SezioniMan";
inline const std::string ProgIdTitolareRU = std::string(NomeLibreria) + ".UC_RU_Titolare";
inline const std::string ProgIdSezione1RU = std::string(NomeLibreria) + ".UC_RU_Sezione1";
inline const std::string ProgIdCreditiRicTrasRU = std::string(NomeLibreria) + ".UC_RU_CreditiRic_Tras";
inline const std::string ProgIdEccedenzeRU = std::string(NomeLibreria) + ".UC_RU_Eccedenze";

void RegistraPannelliRU(std::initializer_list<const char*> modelli);
// The RU dialogs, under the ProgIDs of dialoghiru.h (RegistraPannelliRU calls it).
void RegistraDialoghiRU();

}  // namespace PANNELLI_NS
