// What stands around the body of the plan window: the header of the open return, the tabs in
// the model's colour, the MDI-client control (smallest size, activation of the sub-window), the
// help of the fields and of the link, and the shared pop-up reset when the window closes.
#include <QEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolTip>

#include "finestra_fixture.h"
#include "instalments/testata.h"
#include "ret/contesto_pds.h"
#include "panels/common/supporto/colori.h"
#include "ui/help.h"

namespace {

using namespace prova_rate;
using namespace kelrd4rat02lib;

using CorniceRate = PianoRossi;

QMdiSubWindow* SottofinestraDi(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

TEST_F(CorniceRate, TheHeaderShowsTheReturnAndTheTabsTakeTheModelsColour) {
    const QString testata = W().ucTestata1->text();
    EXPECT_TRUE(testata.contains(QStringLiteral("ROSSI MARIO"))) << testata.toStdString();
    EXPECT_TRUE(testata.contains(QStringLiteral("Codice fiscale: RSSMRA80A01H501U"))) << testata.toStdString();
    EXPECT_TRUE(testata.contains(QStringLiteral("Modello 740 - 2023"))) << testata.toStdString();
    EXPECT_TRUE(W().ucTestata1->isVisible());
    EXPECT_LT(W().ucTestata1->geometry().bottom(), W().SSTab->geometry().top()) << "the header is above the tabs";

    ucKelRedChgSSTabColor& colore = *W().ucKelRedChgSSTabColor1;
    ASSERT_EQ(colore.Tab(), W().SSTab);
    ASSERT_TRUE(W().property("BKCOLOR").isValid());
    EXPECT_EQ(ColoreVB(colore.Colore()), W().property("BKCOLOR").toInt()) << "the palette colour of the window";
    EXPECT_TRUE(W().SSTab->tabBar()->styleSheet().contains(colore.Colore().name()));
    Fotografa("rate_testata_schede");

    // Closing detaches the colouring and puts the tab bar back as it was.
    QPointer<ucKelRedChgSSTabColor> dopo = W().ucKelRedChgSSTabColor1;
    QPointer<QTabWidget> schede = W().SSTab;
    ASSERT_TRUE(F().Chiudi());
    ASSERT_TRUE(dopo && schede);
    EXPECT_EQ(dopo->Tab(), nullptr);
    EXPECT_FALSE(schede->tabBar()->styleSheet().contains(QStringLiteral("background")));
}

TEST_F(CorniceRate, ComingBackToTheSubWindowRunsTheActivationAgain) {
    QMdiSubWindow* piano = SottofinestraDi(&W());
    ASSERT_NE(piano, nullptr);
    auto* altra = area_->addSubWindow(new QWidget);
    altra->show();
    area_->setActiveSubWindow(altra);
    Attendi();
    contenitore_->ultimaToolbar = -7;
    lpPds = nullptr;
    area_->setActiveSubWindow(piano);
    Attendi();
    // The shell's toolbar shows the window's buttons again and its descriptor set is current.
    EXPECT_EQ(contenitore_->ultimaToolbar, F().ToolBarSet()->Bits());
    EXPECT_NE(lpPds, nullptr);
}

TEST_F(CorniceRate, TheHelpOfTheFocusedFieldAndOfTheLinkOpenTheirTopics) {
    ASSERT_NE(F().Aiuto(), nullptr) << "the descriptor names the help pages";
    EXPECT_NE(F().Aiuto()->HelpFile().find("Manuali/rd4rat02.chm"), std::string::npos);
    // F1 on the instalment-table code: topic 2.
    auto* tabella = W().KelInput[0];
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->KelHelp(), QStringLiteral("2"));
    frame_->activateWindow();
    tabella->setFocus(Qt::OtherFocusReason);
    Attendi();
    ASSERT_TRUE(tabella->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == tabella);
    QKeyEvent f1(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&W(), &f1);
    Attendi();
    QDialog* guida = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("FinestraGuida") && t->isVisible()) guida = qobject_cast<QDialog*>(t);
    ASSERT_NE(guida, nullptr) << (messaggi_->Testi().empty() ? "" : messaggi_->Testi()[0]);
    EXPECT_EQ(guida->windowTitle(), QStringLiteral("Tabella di rateizzazione"));
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    guida->grab().save(QStringLiteral(REDDITI_ARTEFATTI "/rate_guida_campo.png"));

    // The link of the second-advance tab: topic 21, "Soggetti interessati".
    MostraScheda(SchedaSecondoAcconto);
    F().lblSoggettiInteressati_Click();
    Attendi();
    ASSERT_NE(F().GuidaArgomenti(), nullptr);
    ASSERT_NE(F().GuidaArgomenti()->Dialogo(), nullptr);
    EXPECT_TRUE(F().GuidaArgomenti()->Dialogo()->isVisible());
    EXPECT_EQ(F().GuidaArgomenti()->Dialogo()->windowTitle(), QStringLiteral("Soggetti interessati"));
    EXPECT_TRUE(messaggi_->Testi().empty());
}

TEST_F(CorniceRate, ClosingTheWindowTakesTheSharedPopUpAway) {
    auto* tabella = W().KelInput[0];
    QToolTip::showText(tabella->mapToGlobal(QPoint(4, 4)), QStringLiteral("Vista codici rateizzazione"), tabella);
    Attendi();
    ASSERT_TRUE(QToolTip::isVisible());
    ASSERT_TRUE(F().Chiudi());
    Attendi();
    EXPECT_FALSE(QToolTip::isVisible());
}

// Opened by link, the window keeps the MDI-client control's smallest size.
class CorniceRateCollegata : public FinestraRate {};

TEST_F(CorniceRateCollegata, InLinkedModeTheWindowGrowsBackToTheSmallestSize) {
    ApriDichiarante(kRossi);
    Avvia(true, 2);
    ASSERT_TRUE(F().Caricata());
    QMdiSubWindow* s = SottofinestraDi(&W());
    ASSERT_NE(s, nullptr);
    s->resize(300, 200);
    Attendi();
    EXPECT_GE(W().width(), LarghezzaMinimaMdi / suite::ui::TwipPerPixel);
    EXPECT_GE(W().height(), AltezzaMinimaMdi / suite::ui::TwipPerPixel);
}

}  // namespace
