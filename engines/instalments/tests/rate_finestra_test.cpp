// The fifteen exports driven in the plan window's order on a demo declarant with debts: a new
// plan chosen, split and saved, loaded again and deleted. The amounts are worked out by hand from
// the demo debts and the demo table 1 (30/06, 31/07, 31/08 at 0, 0.33 and 0.66 percent).
#include "engines/instalments/tests/rate_fixture.h"

namespace {

using namespace prova;

class FinestraRate : public RadiceRate {};

TEST_F(FinestraRate, TheFifteenExportsInTheWindowsOrderPlanSaveLoadAndDelete) {
    auto esporta = [](const char* nome) { return KelRd4rat02W32_Esportazione(nome); };
    EXPECT_EQ(esporta("fnRegistraW32"), reinterpret_cast<void*>(&rat02::fnRegistraW32));
    EXPECT_EQ(esporta("fnregistraw32"), nullptr);

    // Loading: no plan yet.
    EXPECT_EQ(rat02::WsbSettaAmbienteRd4Rat02(), 0);
    const std::string prima = riep_;
    EXPECT_EQ(rat02::fnLeggiQuadroW32(riep_.data()), 1);
    EXPECT_EQ(riep_, prima);
    rat02::sbInizializzaRateW32(rata_.data());
    EXPECT_EQ(rat02::WIsTitolarePIva(riep_.data()), 0);
    EXPECT_EQ(rat02::fnInizializzaW32(riep_.data(), rata_.data(), 0), 0);
    EXPECT_EQ(WfnRedLeggiStatusF24(-1, kRossi, 2023, 0), 0);
    EXPECT_EQ(rat02::fnAbilitaDisabilitaCampiW32(riep_.data(), R("QRTNRATEUNICO"), 50), -1) << "no table yet";
    EXPECT_EQ(rat02::SetChangedW32(0), 0);
    // The debts of the demo declarant: IRPEF 1250.00, regional 180.50, municipal 95.20 and the
    // first IRPEF advance 800.00, each in one instalment.
    EXPECT_EQ(Testo(riep_.data(), R("QRTDEB_02")), "1250.00");
    EXPECT_EQ(Testo(riep_.data(), R("QRTDEB_62")), "800.00");
    EXPECT_EQ(Testo(riep_.data(), R("QRTTOTALI")), "2325.70");
    EXPECT_EQ(ldint(riep_.data() + R("QRTNRAT_05")), 1);

    // The user chooses table 1 and three instalments.
    EXPECT_EQ(DigitaN("QRTCODTABRAT", 1, 110), 0);
    EXPECT_EQ(std::string(riep_.data() + R("QRTTABDESCRRAT"), 44), "Non titolari di partita IVA - dal 30/06/2023");
    EXPECT_EQ(rat02::fnAbilitaDisabilitaCampiW32(riep_.data(), R("QRTNRATEUNICO"), 50), 0);
    EXPECT_EQ(DigitaN("QRTNRATEUNICO", 3, 50), 0);
    EXPECT_EQ(ldint(riep_.data() + R("QRTNUMRATEMAX")), 3);
    EXPECT_EQ(Data(riep_.data(), R("QRTDATASC1")), "20230630");
    EXPECT_EQ(rat02::fnAbilitaDisabilitaCampiW32(riep_.data(), R("QRTNRAT_02"), 55), -1);
    EXPECT_EQ(rat02::fnSomethingChangedW32(), 1);

    struct Quota {
        int linea;
        const char* rata[3];
        const char* interessi[3];
    };
    const Quota quote[] = {
        {2, {"416.67", "416.67", "416.66"}, {"0.00", "1.38", "2.75"}},
        {4, {"60.17", "60.17", "60.16"}, {"0.00", "0.20", "0.40"}},
        {5, {"31.73", "31.73", "31.74"}, {"0.00", "0.10", "0.21"}},
        {62, {"266.67", "266.67", "266.66"}, {"0.00", "0.88", "1.76"}},
    };
    const char* scadenze[] = {"20230630", "20230731", "20230831"};
    const char* totali[] = {"775.24", "777.80", "780.34"};
    for (int k = 1; k <= 3; ++k) {
        const std::string r = Rata(k);
        EXPECT_EQ(Data(r.data(), T("QRTDATASCAD")), scadenze[k - 1]) << k;
        EXPECT_EQ(Testo(r.data(), T("QRTIMPTOTGEN1")), totali[k - 1]) << k;
        for (const auto& q : quote) {
            EXPECT_EQ(Testo(r.data(), T(Nn("QRTRATA", q.linea))), q.rata[k - 1]) << k << "/" << q.linea;
            EXPECT_EQ(Testo(r.data(), T(Nn("QRTINT", q.linea))), q.interessi[k - 1]) << k << "/" << q.linea;
        }
    }
    EXPECT_EQ(Data(Rata(4).data(), T("QRTDATASCAD")), "");

    // Check, then save.
    EXPECT_EQ(rat02::ControlliPrimaF10W32(riep_.data()), 0);
    messaggi_->Pulisci();
    EXPECT_EQ(rat02::fnRegistraW32(riep_.data()), 0);
    // The notes: only the reminder about the second advances.
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_NE(messaggi_->Testi()[0].find("Si rammenta che il rinvio"), std::string::npos) << messaggi_->Testi()[0];
    EXPECT_EQ(suite::VociLog().size(), 1u);
    EXPECT_EQ(LettereSalvate(), "ABCDEFGHIJKLMNO");
    // A plan never saved before: every due date is new, so each instalment's delegation goes.
    using Delega = std::tuple<std::string, int, int, std::string>;
    EXPECT_EQ(suite::StatoServizi().delegheDisattivate,
              (std::vector<Delega>{{kRossi, 2023, 6, "740-RATE"}, {kRossi, 2023, 7, "740-RATE"},
                                   {kRossi, 2023, 8, "740-RATE"}}));
    ASSERT_EQ(suite::StatoServiziRateCorrente().disattivazioniCCIAA.size(), 1u);

    // The window opens the plan again: the stored plan comes back whole.
    NuoviRecord();
    EXPECT_EQ(Carica(), 0);
    EXPECT_EQ(ldint(riep_.data() + R("QRTNRATEUNICO")), 3);
    const std::string terza = Rata(3);
    EXPECT_EQ(terza[17], 'D');
    EXPECT_EQ(terza[2065], 'K');
    EXPECT_EQ(Testo(terza.data(), T("QRTIMPTOTGEN1")), "780.34");
    EXPECT_EQ(Testo(terza.data(), T("QRTVERS_02")), "419.41");
    EXPECT_EQ(Testo(LeggiRata('K').data(), T("QRTVERS_02") - 2048), "419.41");
    EXPECT_EQ(rat02::fnSomethingChangedW32(), 0);

    // Delete and unload.
    suite::StatoServizi().delegheDisattivate.clear();
    EXPECT_EQ(rat02::fnCancellaW32(), 0);
    EXPECT_EQ(LettereSalvate(), "");
    EXPECT_EQ(suite::StatoServizi().delegheDisattivate,
              (std::vector<Delega>{{kRossi, 2023, 6, "740-RATE"}, {kRossi, 2023, 7, "740-RATE"},
                                   {kRossi, 2023, 8, "740-RATE"}}));
    EXPECT_EQ(rat02::FreeCodTribDebitiW32(), 0);
}

}  // namespace
