// The field rules: which fields the window may open, the work after a field (counts refused or
// brought back to one with the due-date message, the second advance's question), and the
// due-date message.
#include "engines/instalments/tests/rate_fixture.h"

namespace {

using namespace prova;

class CampiRate : public RadiceRate {
protected:
    int Regola(const std::string& nome, int caso) { return rat02::fnAbilitaDisabilitaCampiW32(riep_.data(), R(nome), caso); }
};

TEST_F(CampiRate, ACountAboveSevenIsRefusedAndOneTheScheduleCannotHoldComesBackToOne) {
    MettiN(riep_, 0, "QRTCODTABRAT", 8);  // five dates
    MettiN(riep_, 0, "QRTNRATEUNICO", 2);
    Carica();
    const std::string totale = Testo(Rata(1).data(), T("QRTIMPTOTGEN1"));
    messaggi_->Pulisci();
    EXPECT_EQ(DigitaN("QRTNRATEUNICO", 8, 50), -1);
    EXPECT_TRUE(messaggi_->Testi().empty());
    EXPECT_EQ(Testo(Rata(1).data(), T("QRTIMPTOTGEN1")), totale) << "nothing recalculated";
    EXPECT_EQ(ldint(riep_.data() + R("QRTNUMRATEMAX")), 2);

    EXPECT_EQ(DigitaN("QRTNRATEUNICO", 6, 50), 0);
    const std::string atteso =
        " In base alla data della prima rata di versamento,   \n"
        " il piano di rateizzazione corretto è il seguente:  \n\n"
        "  Scadenza prima rata         31/07/2023 \n"
        "  Scadenza seconda rata    21/08/2023 \n"
        "  Scadenza terza rata         18/09/2023 \n"
        "  Scadenza quarta rata       16/10/2023 \n"
        "  Scadenza quinta rata        16/11/2023 \n" +
        std::string(1, ' ') + std::string(53, ' ') + " \n" + " " + std::string(53, ' ') + " \n\n" +
        " Si consiglia pertanto di controllare i dati immessi \n\n";
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, atteso);
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
    EXPECT_EQ(ldint(riep_.data() + R("QRTNRATEUNICO")), 1);
    EXPECT_EQ(ldint(riep_.data() + R("QRTNUMRATEMAX")), 1);
    EXPECT_EQ(Data(Rata(2).data(), T("QRTDATASCAD")), "");
    // a line's own count is refused above seven too
    EXPECT_EQ(DigitaN("QRTNRATEUNICO", 0, 50), 0);
    EXPECT_EQ(DigitaN("QRTNRAT_02", 9, 55), -1);
    EXPECT_EQ(DigitaN("QRTNRAT_02", 3, 55), 0);
    EXPECT_EQ(ldint(riep_.data() + R("QRTNUMRATEMAX")), 3);
}

TEST_F(CampiRate, TheEnableRulesByCase) {
    MettiN(riep_, 0, "QRTCODTABRAT", 2);  // surcharge "S"
    MettiN(riep_, 0, "QRTNRATEUNICO", 3);
    Carica();
    struct Caso {
        const char* campo;
        int caso;
        int atteso;
    };
    const Caso automatico[] = {
        {"QRTFLAGMAGGTAB", -99, -1}, {"QRTINSMANIVA", 30, 0},    {"QRTPERCMAGGIVA", 30, -1},
        {"QRTPERCMAGGUNC", 40, -1},  {"QRTMAGGIOR_02", 70, -1},  {"QRTNRATEUNICO", 50, 0},
        {"QRTNRAT_02", 55, -1},      {"QRTNRAT_03", 55, -1},     {"QRTDATA1RATA", 545, -1},
        {"QRTCODTABRAT", 110, 0},    {"QRTSPOSTVERS", 110, 0},   {"QRTDEFINI", 0, 0},
    };
    for (const auto& c : automatico) EXPECT_EQ(Regola(c.campo, c.caso), c.atteso) << c.campo;
    EXPECT_EQ(rat02::fnAbilitaDisabilitaCampiW32(riep_.data(), T("QRTRATA_02"), 90), -1);
    // without a single count the lines with a total may take their own
    EXPECT_EQ(DigitaN("QRTNRATEUNICO", 0, 50), 0);
    EXPECT_EQ(Regola("QRTNRAT_02", 55), 0);
    EXPECT_EQ(Regola("QRTNRAT_03", 55), -1) << "no total";
    // manual mode
    EXPECT_EQ(Digita("QRTCALCMAN", "S", 15), 0);
    const Caso manuale[] = {
        {"QRTINSMANIVA", 30, -1}, {"QRTPERCMAGGIVA", 30, 0}, {"QRTPERCMAGGUNC", 40, 0},
        {"QRTMAGGIOR_02", 70, 0}, {"QRTNRAT_03", 55, 0},     {"QRTSPOSTVERS", 110, 0},
    };
    for (const auto& c : manuale) EXPECT_EQ(Regola(c.campo, c.caso), c.atteso) << c.campo;
    EXPECT_EQ(rat02::fnAbilitaDisabilitaCampiW32(riep_.data(), T("QRTRATA_02"), 90), 0);
    // the heirs' table locks the single count; codes 6 and 8 open the first payment's date
    for (auto [codice, conteggio, data] : {std::tuple{20, -1, -1}, {6, 0, 0}, {8, 0, 0}, {0, -1, -1}}) {
        MettiN(riep_, 0, "QRTCODTABRAT", codice);
        EXPECT_EQ(Regola("QRTNRATEUNICO", 50), conteggio) << codice;
        EXPECT_EQ(Regola("QRTDATA1RATA", 545), data) << codice;
    }
    // under the deferral the built-in schedules are locked for codes 0, 11 and 12
    for (auto [codice, atteso] : {std::pair{0, -1}, {11, -1}, {12, -1}, {3, 0}}) {
        MettiN(riep_, 0, "QRTCODTABRAT", codice);
        EXPECT_EQ(Regola("QRTSPOSTVERS", 110), atteso) << codice;
    }
}

TEST_F(CampiRate, TheSecondAdvanceDeferralChecksAreSwitchedOffWhereTheyCannotApply) {
    Carica();
    // not allowed: the deferral and then every per-tax check are switched off and locked
    riep_[R("QRTPRORIIACC")] = 'X';
    riep_[R("QRTPRIIACCIRPEF")] = 'X';
    EXPECT_EQ(Regola("QRTPRORIIACC", 100), -1);
    EXPECT_EQ(riep_[R("QRTPRORIIACC")], ' ');
    EXPECT_EQ(Regola("QRTPRIIACCIRPEF", 100), -1);
    EXPECT_EQ(riep_[R("QRTPRIIACCIRPEF")], ' ');
    // allowed: a check whose second advance is zero is switched off, one with an amount is free
    riep_[R("QRTABILPRIIACC")] = 'X';
    riep_[R("QRTPRORIIACC")] = 'X';
    riep_[R("QRTPRIIACCIRPEF")] = 'X';
    riep_[R("QRTPRIIACCCED")] = 'X';
    Metti(riep_, 0, "QRTIIACCCED", "120.00");
    EXPECT_EQ(Regola("QRTPRORIIACC", 100), 0);
    EXPECT_EQ(Regola("QRTPRIIACCIRPEF", 100), -1);
    EXPECT_EQ(riep_[R("QRTPRIIACCIRPEF")], ' ');
    EXPECT_EQ(Regola("QRTPRIIACCCED", 100), 0);
    EXPECT_EQ(riep_[R("QRTPRIIACCCED")], 'X');
    EXPECT_EQ(Regola("QRTNOPRIIAC", 100), 0);
    // on a copy of the archives the free ones are locked too
    suite::StatoServizi().numeroCopia = 1;
    EXPECT_EQ(Regola("QRTPRIIACCCED", 100), -1);
    EXPECT_EQ(riep_[R("QRTPRIIACCCED")], 'X');
}

TEST_F(CampiRate, TickingAPerTaxCheckAsksWhenItsAdvanceIsAlreadyInADelegation) {
    Carica();
    riep_[R("QRTEXIMPIIACC")] = 'X';
    messaggi_->Accoda(suite::vbNo);
    EXPECT_EQ(Digita("QRTPRIIACCIRPEF", "X", 100), -1);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].pulsanti, suite::Pulsanti::SiNo);
    EXPECT_NE(messaggi_->Mostrati()[0].testo.find("Si desidera procedere comunque"), std::string::npos);
    messaggi_->Accoda(suite::vbYes);
    EXPECT_EQ(Digita("QRTPRIIACCIRPEF", "X", 100), 0);
    EXPECT_EQ(Digita("QRTPRORIIACC", "X", 100), 0) << "the deferral itself asks nothing";
    EXPECT_EQ(messaggi_->Mostrati().size(), 2u);
}

}  // namespace
