// The calculation summary control and the benefits window.
#include <QApplication>
#include <QTableWidget>
#include <QTimer>

#include "ambiente_motore.h"
#include "isa/engine/displayinfo.h"
#include "isa/engine/riepilogo.h"
#include "isa/window/modimpostazioni.h"

namespace {

using provaisa::AmbienteMotore;

// Fills the summary control from a sheet with Refresh and reads its labels and gauges back by the
// control's own names, then checks the benefits window that the same control opens. The sheets
// come in three states: calculated through the queued engine, never calculated, and marked as
// calculated with no results file behind the mark. Refresh also writes to the sheet, since it
// stores the engine version it finds, so the tests check the record as well as the labels.
class Riepilogo : public AmbienteMotore {};

TEST_F(Riepilogo, SchedaCalcolata) {
    RegistraMotore();
    AccodaMotore();
    AccodaMotore();
    auto s = Nuova();
    s->NumeroElemento(3);
    ASSERT_TRUE(s->Calcola(cSchedaISA::teCalcolo));
    // The version is read again from the results file when the sheet has none.
    s->RecordS()->Item("G").Field("VERSIONEMOTORE").SetValue("");
    ModImpostazioni::sbImpostaColoriModello("740");
    ucRiepilogoCalcolo u;
    u.Refresh(*s);
    EXPECT_EQ(u.Testo("lblAffidabilita"), "8,50");
    EXPECT_EQ(u.Testo("lblVerCalc"), "Calcolato con ISA versione 03.01.05");
    EXPECT_TRUE(u.Visibile("lblVerCalc"));
    // Refresh has stored the version it read from the results file, and the label shows the same
    // six digits in pairs: 030105 becomes 03.01.05.
    EXPECT_EQ(s->RecordS()->Item("G").Field("VERSIONEMOTORE").Testo(), "030105");
    EXPECT_EQ(u.Testo("lblAffidabilita1"), "(N/D)");
    // The year in each heading counts back from 2022, so the first earlier score is 2021 and the
    // second 2020.
    EXPECT_EQ(u.Testo("lblISA1"), "Punteggio ISA 2021");
    EXPECT_EQ(u.Testo("lblAffidabilita2"), "(N/D)");
    EXPECT_EQ(u.Testo("lblISA2"), "Punteggio ISA 2020");
    // With no 2021 score the label shows no average, while the average gauge below still draws,
    // taking the missing year as 0.
    EXPECT_EQ(u.Testo("lblAffidabilitaMedia"), "N/D");
    EXPECT_EQ(u.Testo("Label5"), "Punteggio ISA P.I. 2022");
    EXPECT_EQ(u.Testo("lblMedia"), "Media Punteggio ISA P.I. 2022/2021");
    EXPECT_EQ(u.Testo("lblAliquotaIVAMedia"), "22,00");
    EXPECT_EQ(u.Testo("lblValConsigliato"), "0,00");
    // 8.5 draws 426 lines; the average (8.5 + 0) / 2, ten times, 213 (42.5 x 5 = 212.5, to even).
    EXPECT_EQ(u.LineeIndicatore(), 426);
    EXPECT_EQ(u.LineeIndicatoreMedia(), 213);
    u.show();
    // The pending events are handled first, so that the control is laid out and painted when the
    // picture is taken.
    QApplication::processEvents();
    provaisa::Fotografa(u, "isa_riepilogo_calcolo");
    // A second refresh extends the average's heading once more, as the control always did.
    u.Refresh(*s);
    EXPECT_EQ(u.Testo("lblMedia"), "Media Punteggio ISA P.I. 2022/2021 2022/2021");
}

TEST_F(Riepilogo, SchedaNonCalcolata) {
    auto s = Nuova();
    // The version is emptied as in the calculated case, but this sheet has no calculation, so
    // Refresh must leave the field empty and the label hidden.
    s->RecordS()->Item("G").Field("VERSIONEMOTORE").SetValue("");
    ucRiepilogoCalcolo u;
    u.Refresh(*s);
    EXPECT_EQ(u.Testo("lblAffidabilita"), "0,00");
    EXPECT_FALSE(u.Visibile("lblVerCalc"));
    EXPECT_EQ(s->RecordS()->Item("G").Field("VERSIONEMOTORE").Testo(), "");
    EXPECT_EQ(u.LineeIndicatore(), 1);  // line 0 is drawn for the score 0
    EXPECT_EQ(u.Testo("LblIVADOVUTA"), "0,00");
}

TEST_F(Riepilogo, CalcolataSenzaFileDeiRisultati) {
    auto s = Nuova();
    Record& g = s->RecordS()->Item("G");
    // The three fields make a sheet that claims to be calculated while the file it names does not
    // exist. The version label is then shown with a text of its own, and the version field stays
    // empty.
    g.Field("STUCALCOLATO").SetValue("X");
    g.Field("STUCALCFILENAME").SetValue("mancante");
    g.Field("IIISAAFF").SetValue("10,5");
    ucRiepilogoCalcolo u;
    u.Refresh(*s);
    EXPECT_EQ(u.Testo("lblVerCalc"), "Versione Calcolo ISA non disponibile");
    EXPECT_EQ(g.Field("VERSIONEMOTORE").Testo(), "");
    EXPECT_EQ(u.LineeIndicatore(), 501);  // a score of 10 or more fills the gauge
}

TEST(TestoBenefici, RigheDellaTabella) {
    FrmDisplayInfo f;
    f.DisplayText(ucRiepilogoCalcolo::TestoBenefici(), ucRiepilogoCalcolo::TitoloBenefici);
    EXPECT_EQ(f.windowTitle().toStdString(), "Benefici Affidabilità ISA");
    QTableWidget* g = f.Griglia();
    ASSERT_EQ(g->rowCount(), 6);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text().toStdString(), "2022");
    EXPECT_EQ(g->horizontalHeaderItem(1)->text().toStdString(), "2022/2021");
    EXPECT_EQ(g->item(0, 0)->text().toStdString(), "< 8");
    // Below 8 there is no average that gives a benefit, so the second column is empty, while from
    // 8 on it carries the alternative threshold.
    EXPECT_EQ(g->item(0, 1)->text().toStdString(), "");
    EXPECT_EQ(g->item(2, 0)->text().toStdString(), "8");
    EXPECT_EQ(g->item(2, 1)->text().toStdString(), "8,5");
    // Benefits A and B are one row, with both paragraphs.
    const std::string ab = g->item(2, 2)->text().toStdString();
    EXPECT_EQ(ab.rfind("A) Esonero", 0), 0u);
    EXPECT_NE(ab.find("\nB) Esonero"), std::string::npos);
    EXPECT_EQ(g->verticalHeaderItem(5)->text().toStdString(), "R5");
    f.DisplayText("senza righe", "x");
    // The table fetched before is still the one in use: a second DisplayText empties it and does
    // not replace it.
    EXPECT_EQ(g->rowCount(), 0);
    EXPECT_TRUE(f.DisplayFileEsito("qualsiasi", "titolo"));
}

// The "i" of the control opens the benefits window (here photographed and closed).
TEST(TestoBenefici, FinestraDaIlControllo) {
    ucRiepilogoCalcolo u;
    u.show();
    bool vista = false;
    // Queued before the window is opened, because sbMostraBenefici does not return until the
    // window is closed. The timer fires inside the window's own event loop, where the window can
    // be found among the top-level ones.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<FrmDisplayInfo*>(w); f && f->isVisible()) {
                QApplication::processEvents();
                provaisa::Fotografa(*f, "isa_benefici");
                vista = f->windowTitle().toStdString() == "Benefici Affidabilità ISA";
                // Closing the window lets sbMostraBenefici return; without this the test would
                // wait for ever.
                f->accept();
            }
    });
    u.sbMostraBenefici();
    // Fails also when no window appeared at all, since the flag is set nowhere else.
    EXPECT_TRUE(vista);
}

}  // namespace
