// The step engine on its own: step flags, limit kinds, the firm's currency.
#include "base/clock.h"
#include "base/errore.h"
#include "services/wizard/contabilita_wizard.h"
#include "services/wizard/cprintwizard.h"
#include "services/wizard/tests/ambiente_wizard.h"

namespace {

using wizard::CPrintWizard;

// Checks the step engine and its selection values without a window or a demo root. The setters act
// on one another: enabling step 1 forces step 2, and choosing one limit kind drops the other. The
// default date and the currency come from global state, the clock and the table of firms, which
// the tests set before they build the engine and put back at the end.
TEST(Motore, StepOneBringsTheDeclarantPage) {
    CPrintWizard m;
    m.StepEnabled(1, true);
    EXPECT_TRUE(m.StepEnabled(2));
    m.StepEnabled(2, false);
    EXPECT_TRUE(m.StepEnabled(2));  // held by step 1
    m.StepEnabled(1, false);
    // Turning step 1 off only releases step 2; it stays on until it is cleared itself.
    EXPECT_TRUE(m.StepEnabled(2));
    m.StepEnabled(2, false);
    EXPECT_FALSE(m.StepEnabled(2));
    EXPECT_THROW(m.StepEnabled(12, true), Errore);
    EXPECT_THROW(m.KeyForCode(), Errore);
}

TEST(Motore, OnlyOneLimitKind) {
    CPrintWizard m;
    m.OnlyByDesc(true);
    m.OnlyByCode(true);
    EXPECT_TRUE(m.OnlyByCode());
    EXPECT_FALSE(m.OnlyByDesc());
    // Clearing a kind that is already off must not disturb the one in force.
    m.OnlyByDesc(false);
    EXPECT_TRUE(m.OnlyByCode());
}

TEST(Motore, Defaults) {
    suite::FissaOrologio(suite::DataOra{2023, 5, 7, 10, 0, 0});
    CPrintWizard m;
    // Day before month: 7 May 2023, not 5 July.
    EXPECT_EQ(m.DefaultSelections().DataStampa().Testo(), "07/05/2023");
    EXPECT_EQ(m.DefaultSelections().Pollici, 1);
    EXPECT_EQ(m.CodSettings().Caption, "Codice");
    EXPECT_EQ(m.DesSettings().KelLenB, 40);
    EXPECT_EQ(m.DesSettings().KeyArc, -1);
    EXPECT_TRUE(m.DesSettings().PathNameArc.empty());
    EXPECT_TRUE(m.RequestCancel);
    EXPECT_TRUE(m.GestioneGruppo);
    suite::FissaOrologio(std::nullopt);
}

TEST(Motore, CurrencyOfTheAccountingFirm) {
    struct Caso {
        int anno, euro, atteso;
    };
    // The result is 1 when the euro year is set and the firm's year has reached it: 2001 and 2005
    // against 2001 give 1, 2000 gives 0, and a euro year of 0 gives 0.
    const Caso casi[] = {{2001, 0, 0}, {2001, 2001, 1}, {2000, 2001, 0}, {2005, 2001, 1}};
    for (const auto& c : casi) {
        // Each case overwrites firm 5, and a new engine then reads it.
        kelsrvcon02w32::ImpostaAzienda(5, {c.anno, c.anno - 1, c.euro});
        CPrintWizard m;
        m.CodiceAziendaCont(5);
        EXPECT_EQ(m.fnMonetaDaAzienda(), c.atteso) << c.anno << " " << c.euro;
    }
    CPrintWizard m;
    EXPECT_EQ(m.fnMonetaDaAzienda(), 1);  // no firm
    m.CodiceAziendaCont(99);
    EXPECT_EQ(m.fnMonetaDaAzienda(), 1);  // not read
    kelsrvcon02w32::DimenticaAziende();
}

TEST(Valori, VariantMembersKeepTheObject) {
    wizard::CSelections s;
    auto o = std::make_shared<wizard::CMSelSelection>();
    s.Limite1(Variante(o));
    // Comparing addresses shows that the variant hands back the same object, not a copy.
    EXPECT_EQ(s.Limite1().Riferimento().get(), o.get());
    s.Limite2(Variante("ABC"));
    EXPECT_EQ(s.Limite2().Testo(), "ABC");
}

}  // namespace
