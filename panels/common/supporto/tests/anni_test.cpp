// Year placeholders in the captions of a panel's controls, and the enabling of a button.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "panels/common/supporto/anni.h"
#include "panels/common/tests/ritorno_fixture.h"
#include "services/servizisuite.h"
#include "ui/kelcontrolli.h"
#include "ui/kelspread.h"
#include "ui/pannello.h"

using namespace kelrd6man4ctl;
using namespace suite::ui;

namespace {

// Builds widgets in memory, runs the caption update on their parent and compares each text with
// the year expected, then checks how a button's enabled state shows in its colour. The caption
// tests open a 740 return through the fixture and make one call on the container, so the walk over
// its children is tested along with the year arithmetic. The year comes from the argument or, when
// that is 0, from the study year in the shared service state, and the simulation level may shift
// it.
class AnniCaption : public RitornoProva {};

TEST_F(AnniCaption, ThePlaceholdersOfEveryKindOfControlTakeTheYear) {
    QWidget pannello;
    auto* label = new QLabel(QStringLiteral("Utilizzato nel AAAA+1"), &pannello);
    auto* pulsante = new QPushButton(QStringLiteral("Consumi AAAA-1"), &pannello);
    auto* didascalia = new KelLabel(&pannello);
    didascalia->setCaption(QStringLiteral("di cui eccedenza da 2008 a AAAA-2"));
    auto* check = new KelCheck(&pannello);
    // One caption mixes offsets with the bare placeholder. Each occurrence needs its own offset
    // applied: replacing the bare text first would leave "2023+1" instead of 2024.
    check->setCaption(QStringLiteral("AAAA+1, AAAA-1 e AAAA"));
    auto* titolo = new SectionTitler(&pannello);
    titolo->setCaption(QStringLiteral("Sezione AAAA"));
    auto* cornice = new QGroupBox(QString(), &pannello);
    // The frame has a tag but no title: the tag must become "Anno 2024" while the title stays
    // empty.
    ImpostaTag(cornice, QStringLiteral("Anno AAAA+1"));
    auto* minuscolo = new QLabel(QStringLiteral("aaaa resta"), &pannello);
    auto* griglia = new KelSpread(&pannello);
    griglia->setIntestazioni({QStringLiteral("Anno AAAA"), QStringLiteral("Altro")});
    // These two cells hold the same text and differ only in kind: the static text becomes 2023,
    // the button cell keeps AAAA.
    griglia->DefinisciCella(1, 1, "CAMPO1", QStringLiteral("Static Text")).setKelControlProperty(QStringLiteral("Text"), QStringLiteral("AAAA"));
    griglia->DefinisciCella(1, 2, "CAMPO2", QStringLiteral("Button")).setKelControlProperty(QStringLiteral("Text"), QStringLiteral("AAAA"));

    Dichiarazione* d = Apri("740");
    sbAggiornaAnniCaption(d, &pannello, true, "AAAA", 2023);
    EXPECT_EQ(label->text(), QStringLiteral("Utilizzato nel 2024"));
    EXPECT_EQ(pulsante->text(), QStringLiteral("Consumi 2022"));
    EXPECT_EQ(didascalia->Caption(), QStringLiteral("di cui eccedenza da 2008 a 2021"));
    EXPECT_EQ(check->Caption(), QStringLiteral("2024, 2022 e 2023"));
    EXPECT_EQ(titolo->Caption(), QStringLiteral("Sezione 2023"));
    EXPECT_EQ(cornice->title(), QString());
    EXPECT_EQ(Tag(cornice), QStringLiteral("Anno 2024"));
    EXPECT_EQ(minuscolo->text(), QStringLiteral("aaaa resta"));
    EXPECT_EQ(griglia->Tabella()->horizontalHeaderItem(0)->text(), QStringLiteral("Anno 2023"));
    EXPECT_EQ(griglia->FieldFromCoords(1, 1)->KelControlProperty(QStringLiteral("Text")).toString(), QStringLiteral("2023"));
    EXPECT_EQ(griglia->FieldFromCoords(1, 2)->KelControlProperty(QStringLiteral("Text")).toString(), QStringLiteral("AAAA"));
}

TEST_F(AnniCaption, YearZeroIsTheStudyYearAndASimulationAddsOneWhenAsked) {
    Dichiarazione* d = Apri("740");
    suite::StatoServizi().anniStudio["740"] = 2022;
    struct Caso {
        int anno;
        bool piuUno;
        int simulazione;
        const char* atteso;
    };
    // With study year 2022 and simulation level 1, year 0 gives 2023 when the increment is asked
    // for and 2022 when it is not. The last case shows that an explicit year is shifted too: 2020
    // becomes 2021.
    const Caso casi[] = {{0, true, 0, "2022"}, {0, true, 1, "2023"}, {0, false, 1, "2022"}, {2020, true, 1, "2021"}};
    for (const auto& c : casi) {
        QWidget pannello;
        auto* l = new QLabel(QStringLiteral("AAAA"), &pannello);
        WfnSetLivelloSimulazione(c.simulazione);
        sbAggiornaAnniCaption(d, &pannello, c.piuUno, "AAAA", c.anno);
        EXPECT_EQ(l->text().toStdString(), c.atteso) << c.anno << " " << c.piuUno << " " << c.simulazione;
    }
    // The level is global and the last case leaves it at 1, which would add a year to captions
    // updated by later tests.
    WfnSetLivelloSimulazione(0);
}

TEST(AbilitaPulsante, AGraphicalButtonTakesTheColourOfItsState) {
    QPushButton b;
    b.setProperty("Grafico", true);
    sbAbilitaPulsante(&b, false);
    EXPECT_FALSE(b.isEnabled());
    // Read while the button is disabled, since enabling it replaces this colour in the palette.
    const QColor spento = b.palette().color(b.backgroundRole());
    sbAbilitaPulsante(&b, true);
    EXPECT_TRUE(b.isEnabled());
    EXPECT_NE(b.palette().color(b.backgroundRole()), spento);
    QPushButton semplice;
    const QColor prima = semplice.palette().color(semplice.backgroundRole());
    sbAbilitaPulsante(&semplice, false);
    EXPECT_EQ(semplice.palette().color(semplice.backgroundRole()), prima);
}

}  // namespace
