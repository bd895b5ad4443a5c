/*
 * Registers the RU panel classes and the dialogs under their ProgIDs, then links the section keys
 * of each model in the list to those ProgIDs.
 */
#include "registrazioneru.h"

#include "com/registro.h"
#include "ucrucrediti.h"
#include "ucrusezione1.h"
#include "ucrusezioniman.h"
#include "ucrutitolare.h"
#include "ui/pannello.h"

namespace PANNELLI_NS {

void RegistraPannelliRU(std::initializer_list<const char*> modelli) {
    suite::RegistraClasse(ProgIdSezione1RU, [] { return std::make_shared<UC_RU_Sezione1>(); });
    suite::RegistraClasse(ProgIdCreditiRicTrasRU, [] { return std::make_shared<UC_RU_CreditiRic_Tras>(); });
    suite::RegistraClasse(ProgIdEccedenzeRU, [] { return std::make_shared<UC_RU_Eccedenze>(); });
    suite::RegistraClasse(ProgIdTitolareRU, [] { return std::make_shared<UC_RU_Titolare>(); });
    suite::RegistraClasse(ProgIdSezioniManRU, [] { return std::make_shared<UC_RU_SezioniMan>(); });
    RegistraDialoghiRU();
    // "_RU3" and "_RU4" share one ProgID, so received and transferred credits are served by the
    // same panel class.
    const struct {
        const char* sezione;
        const std::string& progid;
    } sezioni[] = {{"_RU", ProgIdSezioniManRU},
                   {"_RU1", ProgIdSezione1RU},
                   {"_RU3", ProgIdCreditiRicTrasRU},
                   {"_RU4", ProgIdCreditiRicTrasRU},
                   {"_RU5", ProgIdEccedenzeRU},
                   {"_RU6", ProgIdTitolareRU}};
    // The classes above are registered once per call, the keys once per model: two models give
    // twelve keys, six for each.
    for (const char* m : modelli)
        for (const auto& s : sezioni) suite::ui::RegistraPannelloQuadro(std::string(m) + s.sezione, s.progid);
}

}  // namespace PANNELLI_NS
