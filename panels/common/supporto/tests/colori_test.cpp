// The palette by model family, the shade of a colour, the function-key pad built from its text,
// and the recolouring of a form with the current palette.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "base/env.h"
#include "base/errore.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/tipi.h"
#include "ui/pannello.h"

using namespace kelrd6man4ctl;

namespace {

// Checks the palette chosen for a model family, the arithmetic that shades a colour, the parsing
// of key pads and the recolouring of a form. Choosing a family sets a global index and colour
// tables that recolouring then reads, so a test that depends on them chooses its family first.
// Colours are integers with red in the lowest byte: Rgb(1, 2, 3) is 1 + 512 + 196608 = 197121.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

TEST(Palette, FamilyCodesChooseTheirIndexCaseSensitively) {
    // Several codes share an index, and the suffix can matter: 760USC falls with 760 on 3, 760ENC
    // with 760B on 4. An unknown or empty code gives -1, and so does 760b, because case counts.
    const std::pair<const char*, int> casi[] = {{"740QOV", 1}, {"740CC", 1}, {"760B", 4}, {"760", 3}, {"760ENC", 4},
                                                {"760USC", 3}, {"760b", -1}, {"", -1},  {"770_ORD", 11},
                                                {"ICT", 25},   {"ICT_ICT", 25}};
    for (const auto& [codice, indice] : casi) {
        sbImpostaColoriModello(codice);
        EXPECT_EQ(gIndiceColore, indice) << codice;
    }
}

TEST(Palette, DialogColoursAreTheSectionColoursTenPercentDarker) {
    sbImpostaColoriModello("740QOV");
    EXPECT_EQ(gColoreDialogo[1], Rgb(189, 198, 225));
    // 215 × -10 / 100 = -21.5 rounds to -22.
    EXPECT_EQ(gColoreDialogo[16], Rgb(193, 175, 194));
    EXPECT_EQ(gColoreSezione[11], gColoreSezione[6]);
    EXPECT_EQ(gColoreIntestazione[11], gColoreIntestazione[6]);
}

TEST(Palette, IndexTwentyThreeFollowsNewtsac) {
    // The environment belongs to the whole process, so the value found here is put back at the
    // end; a variable that was unset is removed again rather than left empty.
    const auto prima = suite::AmbienteLeggi("NEWTSAC");
    struct Caso {
        const char* valore;  // nullptr: unset
        std::int32_t sezione, intestazione;
    };
    const Caso casi[] = {{"1", Rgb(214, 231, 255), Rgb(57, 113, 255)},
                         {nullptr, Rgb(221, 241, 231), Rgb(97, 117, 107)},
                         {"", Rgb(221, 241, 231), Rgb(97, 117, 107)}};
    for (const auto& c : casi) {
        // The variable changes before the family is chosen on every pass, so the choice has to
        // read it afresh; a value kept from the first pass would fail the second case.
        if (c.valore) suite::AmbienteImposta("NEWTSAC", c.valore);
        else suite::AmbienteCancella("NEWTSAC");
        sbImpostaColoriModello("TSS_TSA");
        EXPECT_EQ(gIndiceColore, 23);
        EXPECT_EQ(gColoreSezione[23], c.sezione) << (c.valore ? c.valore : "unset");
        EXPECT_EQ(gColoreIntestazione[23], c.intestazione);
        // The dialogue colour must follow whichever section colour was picked. For the first case,
        // red 214 loses 21.4, rounded to 21, giving 193; blue 255 loses 25.5, rounded to the even
        // 26, giving 229.
        EXPECT_EQ(gColoreDialogo[23], fnVariaLuminositaColore(c.sezione, -10));
    }
    if (prima) suite::AmbienteImposta("NEWTSAC", *prima);
    else suite::AmbienteCancella("NEWTSAC");
}

TEST(Palette, ShadesRoundHalvesToEvenAndStayInRange) {
    // Darkening takes a share of the channel itself, but lightening does not: at +100 the channel
    // 12 reaches 255, not 24.
    const struct {
        std::int32_t colore;
        int percento;
        std::int32_t atteso;
    } casi[] = {{Rgb(205, 205, 205), -10, Rgb(185, 185, 185)},  // -20.5 rounds to -20
                {Rgb(205, 205, 205), 0, Rgb(205, 205, 205)},
                {Rgb(12, 140, 250), 100, Rgb(255, 255, 255)},
                {Rgb(12, 140, 250), -100, Rgb(0, 0, 0)},
                {Rgb(100, 0, 255) + (0x7F << 24), 0, Rgb(100, 0, 255)}};  // bits above 23 are dropped
    for (const auto& c : casi) EXPECT_EQ(fnVariaLuminositaColore(c.colore, c.percento), c.atteso) << c.colore;
}

TEST(Pad, EntriesAreBuiltFromTheTextUpToItsLastBar) {
    auto pad = fnCreaLinkPad(QStringLiteral("F5;Lista;F5;True|"));
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->Count(), 1);
    EXPECT_EQ(pad->Voci()[0].caption.toStdString(), "Lista");
    EXPECT_TRUE(pad->Voci()[0].flag);
    // Only text closed by a bar counts as an entry, so the same text without it yields no pad at
    // all, not an empty one.
    EXPECT_EQ(fnCreaLinkPad(QStringLiteral("F5;Lista;F5;True")), nullptr);
    EXPECT_EQ(fnCreaLinkPad(QString()), nullptr);
    // The flag is true only for the exact spelling "True"; "true" is accepted as an entry but
    // reads as false.
    EXPECT_FALSE(fnCreaLinkPad(QStringLiteral("F5;Lista;F5;true|"))->Voci()[0].flag);
    auto due = fnCreaLinkPad(QStringLiteral(
        "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica Comune;F5;True|"));
    ASSERT_EQ(due->Count(), 2);
    EXPECT_FALSE(due->Voci()[0].flag);
    EXPECT_TRUE(due->Voci()[1].flag);
    // A closed entry with too few fields is an error, unlike an unclosed one, which is dropped
    // quietly.
    EXPECT_THROW(fnCreaLinkPad(QStringLiteral("F5;Lista|")), Errore);
}

TEST(Ricolorazione, DesignColourBecomesTheThemeAndHeadersTakeTheHeaderColour) {
    sbImpostaColoriModello("760");
    const std::int32_t progetto = Rgb(236, 233, 216);
    QWidget form;
    ImpostaColoreSfondo(&form, progetto);
    auto* uguale = new QLabel(QStringLiteral("a"), &form);
    ImpostaColoreSfondo(uguale, progetto);
    auto* diversa = new QLabel(QStringLiteral("b"), &form);
    ImpostaColoreSfondo(diversa, Rgb(1, 2, 3));
    auto* testata = new QLabel(QStringLiteral("c"), &form);
    // Same background as the label before it, so only the tag can explain why this one takes the
    // header colour.
    ImpostaColoreSfondo(testata, Rgb(1, 2, 3));
    suite::ui::ImpostaTag(testata, QStringLiteral("@header"));
    auto* riquadro = new QGroupBox(&form);
    ImpostaColoreSfondo(riquadro, Rgb(9, 9, 9));
    auto* dentro = new QLabel(QStringLiteral("d"), riquadro);
    ImpostaColoreSfondo(dentro, progetto);
    sbColoraControlli(&form, progetto, true);
    EXPECT_EQ(ColoreSfondo(uguale), gColoreDialogo[3]);
    EXPECT_EQ(ColoreSfondo(diversa), Rgb(1, 2, 3));
    EXPECT_EQ(ColoreSfondo(testata), gColoreIntestazione[3]);
    EXPECT_EQ(ColoreSfondo(riquadro), Rgb(9, 9, 9));  // a frame in another colour keeps it
    EXPECT_EQ(ColoreSfondo(dentro), gColoreDialogo[3]);  // its controls are the form's
    EXPECT_EQ(ColoreSfondo(&form), gColoreDialogo[3]);
}

TEST(Ricolorazione, AnUnknownFamilyLeavesTheColoursAsTheyAre) {
    sbImpostaColoriModello("760b");
    // An assertion that ends the test, because the checks below mean something only when no family
    // is selected: index -1 has no entry in the colour tables.
    ASSERT_EQ(gIndiceColore, -1);
    const std::int32_t progetto = Rgb(236, 233, 216);
    QWidget form;
    ImpostaColoreSfondo(&form, progetto);
    auto* l = new QLabel(QStringLiteral("a"), &form);
    ImpostaColoreSfondo(l, progetto);
    sbColoraControlli(&form, progetto, true);
    EXPECT_EQ(ColoreSfondo(l), progetto);
    EXPECT_EQ(ColoreSfondo(&form), progetto);
}

}  // namespace
