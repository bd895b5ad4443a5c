// The F6 pick list of activities and ISA codes: the lines of the view "redsatv3" carry the coef07
// description that cVistaMultiRecQi writes, or its placeholder.
#include <gtest/gtest.h>

#include "ambiente_isa.h"
#include "com/registro.h"
#include "isa_controls/cvistamultirecqi.h"
#include "isa_controls/registrazione.h"
#include "isa_controls/tabelle.h"
#include "kel32/kel32.h"

using namespace kelelecont23ctl;

namespace {

// Adds nothing to the shared environment; the name only groups the tests.
class VistaMultiRec : public provaisa::AmbienteIsa {};

TEST_F(VistaMultiRec, LinesCarryTheActivityDescription) {
    // An activity of the year that coef07 does not describe.
    {
        std::shared_ptr<Record> r;
        sbTracciatoStuatt07(r);
        FileIsam f;
        ASSERT_TRUE(f.Open(ArchivioStuatt07, 3, 1));
        r->Attach(f);
        // The year must equal the one put into the view's key buffer below, or the added row would
        // not be among the lines read.
        r->Field("STUDIATTANNO").SetValue(2022LL);
        r->Field("STUDIATTSTU").SetValue("CG99U");
        r->Field("STUDIATTATT").SetValue("999990");
        ASSERT_EQ(r->Save(1), 0);
    }
    std::shared_ptr<Record> coef;
    sbTracciatoCoef07(coef);
    cVistaMultiRecQi vmr;
    // The coef07 record and the view name are set before the files are opened, and the notifier is
    // attached before the lines are read.
    vmr.oRecCoefXX = coef;
    vmr.NomeVistaVMR("redsatv3");
    EXPECT_EQ(vmr.NomeVistaVMR(), "REDSATV3");
    vmr.ApriFileTemporanei();
    suite::ui::ListaVista vista;
    vista.Notifier(&vmr);
    std::string b(2048, ' ');
    stint(2022, b.data());
    std::string errore;
    const auto righe = vista.Righe("redsatv3", b, errore);
    vmr.ChiudiFileTemporanei();
    ASSERT_TRUE(errore.empty()) << errore;
    // Both flags start false, so a missing row fails the test just as a wrong description does.
    bool ipermercati = false, nonDisponibile = false;
    for (const auto& l : righe) {
        EXPECT_EQ(ldint(l.data()), 2022);
        // Offset 7 is the activity and 64 the description field of the stuatt07 layout; 11 and 35
        // are the lengths of the two expected texts.
        if (l.substr(7, 6) == "471110") ipermercati = l.substr(64, 11) == "Ipermercati";
        if (l.substr(7, 6) == "999990") nonDisponibile = l.substr(64, 35) == "*** Descrizione non disponibile ***";
    }
    EXPECT_TRUE(ipermercati);
    EXPECT_TRUE(nonDisponibile);
    // Creation by ProgID needs the registration first.
    RegistraClassi_KelEleCont23Ctl();
    EXPECT_NE(std::dynamic_pointer_cast<cVistaMultiRecQi>(suite::CreaOggetto("KelEleCont23Ctl.cVistaMultiRecQi")), nullptr);
}

}  // namespace
