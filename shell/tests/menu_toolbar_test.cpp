// The toolbar definition: the build, the enable properties and what the control shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QToolBar>

#include "menu/cltoolbar.h"

namespace {

// The constructor alone builds the bar; nothing else is called before the checks. Positions run
// from 1 to 41 and separators take up positions too, so 32 buttons and 9 separators account for
// all of them.
TEST(MenuToolbar, DopoLaCreazione) {
    QToolBar barra;
    ClToolbar tb(&barra);
    EXPECT_EQ(tb.NumeroPulsanti(), 41);
    EXPECT_EQ(tb.Immagini().Count(), 35);
    EXPECT_EQ(tb.Immagini().Chiave(11), "Shell");
    EXPECT_EQ(tb.Immagini().Chiave(12), "CloseAzienda");
    int pulsanti = 0, separatori = 0, abilitati = 0;
    std::vector<int> nascosti;
    for (int i = 1; i <= 41; ++i) {
        QAction* a = tb.Pulsante(i);
        ASSERT_NE(a, nullptr) << i;
        if (a->isSeparator()) {
            ++separatori;
            continue;
        }
        ++pulsanti;
        // The hidden state is put back after the look, so the checks below the loop still see the
        // bar as it was built.
        if (!a->isVisible()) {
            nascosti.push_back(i);
            a->setVisible(true);  // a hidden action reads disabled; shown, it is enabled
            if (a->isEnabled()) ++abilitati;
            a->setVisible(false);
        } else if (a->isEnabled()) {
            ++abilitati;
        }
        EXPECT_TRUE(a->text().isEmpty());
        EXPECT_FALSE(a->icon().isNull()) << i;
    }
    EXPECT_EQ(pulsanti, 32);
    EXPECT_EQ(separatori, 9);
    // All 32 count as enabled, the seven hidden ones included.
    EXPECT_EQ(abilitati, 32);
    EXPECT_EQ(nascosti, (std::vector<int>{14, 16, 21, 33, 36, 37, 38}));
    // every property reads False until it is assigned, whatever the buttons show
    EXPECT_FALSE(tb.TBNew());
    EXPECT_FALSE(tb.TBCheckFields());
    EXPECT_FALSE(tb.b_isVisible());
    EXPECT_EQ(tb.Pulsante(16)->toolTip(), "Proprietà stampante laser");
    EXPECT_EQ(tb.Pulsante("Preview")->toolTip(), "Anteprima di Stampa");
    EXPECT_TRUE(tb.Pulsante("AttivaNuovoMenu")->isCheckable());
    EXPECT_TRUE(tb.Pulsante(41)->isCheckable());
    // An unknown key gives a null pointer, so a caller must test the result before using it.
    EXPECT_EQ(tb.Pulsante("new"), nullptr);  // keys keep their letter case
}

TEST(MenuToolbar, LeProprietaAbilitanoIlPulsanteDelLoroIndice) {
    QToolBar barra;
    ClToolbar tb(&barra);
    // Setter and getter share one name. The type of each member pointer picks the overload, which
    // is why the table can give &ClToolbar::TBNew twice in a row.
    struct Caso {
        void (ClToolbar::*imposta)(bool);
        bool (ClToolbar::*leggi)() const;
        int indice;
    };
    // The indexes skip the separators' positions, such as 3 between TBSave at 2 and TBFirst at 4.
    const Caso casi[] = {
        {&ClToolbar::TBNew, &ClToolbar::TBNew, 1},         {&ClToolbar::TBSave, &ClToolbar::TBSave, 2},
        {&ClToolbar::TBFirst, &ClToolbar::TBFirst, 4},     {&ClToolbar::TBPrevious, &ClToolbar::TBPrevious, 5},
        {&ClToolbar::TBNext, &ClToolbar::TBNext, 6},       {&ClToolbar::TBLast, &ClToolbar::TBLast, 7},
        {&ClToolbar::TBDelete, &ClToolbar::TBDelete, 9},   {&ClToolbar::TBPrint, &ClToolbar::TBPrint, 11},
        {&ClToolbar::TBPreview, &ClToolbar::TBPreview, 12}, {&ClToolbar::TBSalvaEPdf, &ClToolbar::TBSalvaEPdf, 15},
        {&ClToolbar::TBCheckFields, &ClToolbar::TBCheckFields, 24},
        {&ClToolbar::TBWord, &ClToolbar::TBWord, 26},      {&ClToolbar::TBIExplorer, &ClToolbar::TBIExplorer, 28},
        {&ClToolbar::TBHelp, &ClToolbar::TBHelp, 31},      {&ClToolbar::TBAssistente, &ClToolbar::TBAssistente, 41},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.indice);
        (tb.*c.imposta)(false);
        EXPECT_FALSE((tb.*c.leggi)());
        EXPECT_FALSE(tb.Pulsante(c.indice)->isEnabled());
        (tb.*c.imposta)(true);
        EXPECT_TRUE((tb.*c.leggi)());
        EXPECT_TRUE(tb.Pulsante(c.indice)->isEnabled());
    }
    // These two accept an assignment, but it cannot be read back: they still give false after
    // true.
    tb.TBAzienda(true);
    tb.TBLegenda(true);
    EXPECT_FALSE(tb.TBAzienda());
    EXPECT_FALSE(tb.TBLegenda());
}

TEST(MenuToolbar, InsiemeDiPulsantiVisibilitaEClic) {
    QToolBar barra;
    ClToolbar tb(&barra);
    StdToolBar set;
    set.Enable(StdToolBar::Save | StdToolBar::Print | StdToolBar::Help);
    // The set decides both ways: a button whose bit is present is enabled, and one whose bit is
    // absent, like New, is disabled.
    tb.ApplicaBottoni(set);
    EXPECT_FALSE(tb.Pulsante("New")->isEnabled());
    EXPECT_TRUE(tb.Pulsante("Save")->isEnabled());
    EXPECT_TRUE(tb.Pulsante("Print")->isEnabled());
    EXPECT_TRUE(tb.Pulsante("Help")->isEnabled());  // the Help bit is not the bar's

    tb.Visibile(false);
    // isHidden tells whether the bar was explicitly hidden, whereas isVisible would also depend on
    // its parents being shown.
    EXPECT_TRUE(barra.isHidden());
    EXPECT_FALSE(tb.b_isVisible());
    tb.Visibile(true);
    EXPECT_FALSE(barra.isHidden());

    std::vector<std::string> tasti;
    tb.ButtonClick.Collega([&](const std::string& k) { tasti.push_back(k); });
    tb.Pulsante("FindMenuItem")->trigger();
    // Qt ignores trigger on a disabled action, so "New" never reaches tasti and the list holds two
    // keys after three calls.
    tb.Pulsante(1)->trigger();  // disabled by the set: no click
    tb.Pulsante(2)->trigger();
    EXPECT_EQ(tasti, (std::vector<std::string>{"FindMenuItem", "Save"}));

    // Value and Tag are addressed by the button's key, not by its position.
    tb.Value("AttivaNuovoMenu", 1);
    EXPECT_EQ(tb.Value("AttivaNuovoMenu"), 1);
    tb.Tag("Ombrix", "/opt/tele/tele");
    EXPECT_EQ(tb.Tag("Ombrix"), "/opt/tele/tele");

    // building again adds nothing
    tb.inizializzazione();
    EXPECT_EQ(barra.actions().size(), 41);
    EXPECT_EQ(tb.Immagini().Count(), 35);
}

}  // namespace
