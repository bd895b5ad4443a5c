// Each control library registers the RU section manager and the RU section panels under its own
// name, as the main panel of its models' RU quadro and as the sub-panels of their section keys.
#include <gtest/gtest.h>

#include "com/registro.h"
#include "panels/common/kelrd6man4ctl/kelrd6man4ctl.h"
#include "panels/individual/kelrd4man3ctl/kelrd4man3ctl.h"
#include "panels/partnership/kelrd5man3ctl/kelrd5man3ctl.h"
#include "ui/pannello.h"

namespace {

// Registration comes first because the lookups and creations below go by name. For each library,
// the test checks that a section key leads to the expected progid, that the progid creates an
// object of the right kind, and that the object answers to the member names listed.
TEST(RegistrazioneRU, EachLibraryRegistersThePanelsForTheSectionsOfItsModels) {
    RegistraClassi_KelRd4man3Ctl();
    RegistraClassi_KelRd5man3Ctl();
    RegistraClassi_KelRd6Man4Ctl();
    struct Caso {
        const char* libreria;
        std::vector<const char*> modelli;
    };
    // The last library serves two models, so its progids must come back for both "760" and "760B"
    // keys.
    const Caso casi[] = {{"KelRd4man3Ctl", {"740"}}, {"KelRd5man3Ctl", {"750"}}, {"KelRd6Man4Ctl", {"760", "760B"}}};
    const struct {
        const char* sezione;
        const char* classe;
    } sezioni[] = {{"_RU1", "UC_RU_Sezione1"},
                   {"_RU3", "UC_RU_CreditiRic_Tras"},
                   {"_RU4", "UC_RU_CreditiRic_Tras"},
                   {"_RU5", "UC_RU_Eccedenze"},
                   {"_RU6", "UC_RU_Titolare"}};
    for (const auto& c : casi) {
        for (const auto& s : sezioni) {
            const std::string progid = std::string(c.libreria) + "." + s.classe;
            // For example, "740" with "_RU1" must give "KelRd4man3Ctl.UC_RU_Sezione1"; the keys
            // ending in _RU3 and _RU4 share one class.
            for (const char* m : c.modelli) EXPECT_EQ(suite::ui::PannelloDelQuadro(std::string(m) + s.sezione), progid);
            auto o = std::dynamic_pointer_cast<suite::ui::SottoPannello>(suite::CreaOggetto(progid));
            // A null here means either that nothing was created or that the object is not a
            // SottoPannello; the assertion ends the test before the pointer is used.
            ASSERT_NE(o, nullptr) << progid;
            EXPECT_EQ(o->NomeClasse(), s.classe);
            for (const char* membro : {"DopoCancellazioneConChiave"})
                EXPECT_TRUE(o->HaMembro(membro, Oggetto::TipoChiamata::Metodo)) << progid << " " << membro;
        }
        // The section manager is the main panel of "<model>_RU".
        const std::string manager = std::string(c.libreria) + ".UC_RU_SezioniMan";
        // The manager's key has no section number: "750_RU" must give
        // "KelRd5man3Ctl.UC_RU_SezioniMan".
        for (const char* m : c.modelli) EXPECT_EQ(suite::ui::PannelloDelQuadro(std::string(m) + "_RU"), manager);
        auto man = std::dynamic_pointer_cast<suite::ui::PannelloPrincipale>(suite::CreaOggetto(manager));
        ASSERT_NE(man, nullptr) << manager;
        for (const char* membro : {"PanelChanged", "DopoCancellazioneConChiave"})
            EXPECT_TRUE(man->HaMembro(membro, Oggetto::TipoChiamata::Metodo)) << manager << " " << membro;
        const std::string sezione1 = std::string(c.libreria) + ".UC_RU_Sezione1";
        // The section loop has already required this same progid to create an object, so the
        // members are queried directly.
        auto o = suite::CreaOggetto(sezione1);
        for (const char* membro : {"ControllaCancellazione", "DisattivazioneSezI", "ControllaDisattivazione"})
            EXPECT_TRUE(o->HaMembro(membro, Oggetto::TipoChiamata::Metodo)) << membro;
    }
}

}  // namespace
