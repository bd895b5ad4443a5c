// The carry-over rows window over a prospect of a sheet: amounts shown the Italian way, typing in
// the input row updates the calculated rows, "Chiudi" carries the total into "EC"; a picture of
// the window into build/artefatti.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>

#include <QTextBrowser>

#include <filesystem>
#include <fstream>

#include "ambiente_isa.h"
#include "isa_controls/frmriporti.h"
#include "isa_controls/ospite.h"
#include "isa_controls/ucisaec.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/focus.h"
#include "isa_controls/ucstatoisa.h"
#include "quadro_impresa.h"
#include "tastiera_prova.h"
#include "ui/kelinput.h"

using namespace kelelecont23ctl;

namespace {

TEST(FormatoRiporti, WholeEurosGroupedByThousands) {
    struct Caso {
        double v;
        const char* atteso;
    };
    const Caso casi[] = {{1234567, "1.234.567"}, {0, ""}, {0.4, ""}, {999.5, "1.000"}, {-1234.2, "-1.234"}, {12, "12"}};
    for (const auto& c : casi) EXPECT_EQ(FormattaRiporto(c.v), c.atteso) << c.v;
}

class Riporti : public provaisa::AmbienteIsa {};

TEST_F(Riporti, TypingUpdatesTheTotalAndChiudiCarriesIt) {
    auto s = Nuova("AG01U", 5);
    auto quadro = provaisa::Quadro(provaisa::RecordQuadro("rf", {{"QASPESERAPPR", 1234567}}));
    s->RecordsQuadroImpresa(quadro);
    cProspetto* p = s->Prospetti().Trova("F0101203");
    ASSERT_NE(p, nullptr);
    frmRiporti f;
    f.SetProspetto(p);
    ASSERT_EQ(f.Righe().size(), p->Righi()->size());
    EXPECT_EQ(f.lblTitolo()->text(), QStringLiteral("VALORI DI RIPORTO"));
    EXPECT_EQ(f.Label1(1)->text(), QString::fromStdString(p->SubTitle()));
    ucRigaRiporti* input = nullptr;
    std::vector<ucRigaRiporti*> calcolate;
    bool vistoImporto = false;
    for (auto* r : f.Righe()) {
        if (r->Rigo()->isInput) input = r;
        if (r->Rigo()->isCalcolato) calcolate.push_back(r);
        if (r->lblValore()->text() == QStringLiteral("1.234.567")) vistoImporto = true;
    }
    EXPECT_TRUE(vistoImporto);
    ASSERT_NE(input, nullptr);
    ASSERT_FALSE(calcolate.empty());
    f.show();
    QApplication::processEvents();
    // Every row's description reads whole in the window's font.
    for (auto* r : f.Righe()) {
        const QLabel* d = r->lblDescrizione();
        EXPECT_LE(d->fontMetrics().horizontalAdvance(d->text()), d->width()) << d->text().toStdString();
    }
    std::filesystem::create_directories(REDDITI_ARTEFATTI);
    EXPECT_TRUE(f.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/frmriporti.png")));
    // The user types 100 in the input row and leaves it.
    prova_tastiera::Digita(input->KelInput1(), QStringLiteral("100"));
    for (auto* r : calcolate) EXPECT_EQ(r->lblValore()->text(), QStringLiteral("1.234.667"));
    // Typed and not yet committed: "Chiudi" commits it before carrying the total.
    QLineEdit* e = input->KelInput1()->Editor();
    e->setFocus(Qt::TabFocusReason);
    e->selectAll();
    prova_tastiera::Tasto(e, Qt::Key_Delete);
    for (QChar ch : QStringLiteral("200")) prova_tastiera::Tasto(e, ch.unicode(), QString(ch));
    f.CmdOKClick();
    EXPECT_DOUBLE_EQ(s->GetFieldValue("EC", "F0101203").Doppio(), 1234767.0);
}

TEST_F(Riporti, TheAccountingElementsOpenTheWindowOfAProspectOfTheLinkedSheet) {
    auto quadro = RecordQuadroDemo(2, "471110");
    quadro->Field("QFREDIM").SetValue(300.0);
    cOspiteQuadriImpresa o({{2, quadro}});
    o.Inizializza(provaisa::Cf, nullptr);
    ASSERT_NE(o.Elementi(0)->schedaisa(), nullptr);
    EXPECT_NE(o.Elementi(0)->schedaisa()->Prospetti().Trova("F0101203"), nullptr);
    bool vista = false;
    EXPECT_TRUE(o.ApriRiporti(0, "F0101203", [&](QDialog& f) {
        vista = f.isVisible() && !dynamic_cast<frmRiporti&>(f).Righe().empty();
        dynamic_cast<frmRiporti&>(f).CmdOKClick();
    }));
    EXPECT_TRUE(vista);
    EXPECT_FALSE(o.ApriRiporti(0, "F9999999"));
    o.Termina();
}

// The help window a help object opened: a visible dialog other than `tranne` with a page view.
QTextBrowser* PaginaAiuto(const QWidget* tranne) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != tranne && w->isVisible() && qobject_cast<QDialog*>(w))
            if (auto* v = w->findChild<QTextBrowser*>()) return v;
    return nullptr;
}

TEST_F(Riporti, TheModelColourIsAWindowPropertyWhileLoadedAndF1AsksTheHelpObject) {
    auto s = Nuova("AG01U", 5);
    s->RecordsQuadroImpresa(provaisa::Quadro(provaisa::RecordQuadro("rf", {{"QASPESERAPPR", 10}})));
    cProspetto* p = s->Prospetti().Trova("F0101203");
    ASSERT_NE(p, nullptr);
    sbImpostaColoriModello("740");
    const auto cartella = base_ / "aiuto";
    std::filesystem::create_directories(cartella / "StuIsa");
    std::ofstream(cartella / "StuIsa" / "7.html") << "<html><body>Valori di riporto</body></html>";
    auto help = std::make_shared<AiutoPannello>();
    help->HelpFile((cartella / "StuIsa.chm").string());

    frmRiporti f;
    EXPECT_EQ(f.property("BKCOLOR").toLongLong(), 16440530);
    f.SetProspetto(p);
    ucRigaRiporti* input = nullptr;
    for (auto* r : f.Righe())
        if (r->Rigo()->isInput) input = r;
    ASSERT_NE(input, nullptr);
    input->KelInput1()->setHelpContextID(7);
    f.show();
    f.activateWindow();
    QLineEdit* e = input->KelInput1()->Editor();
    e->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // No help object (the opener gives none): F1 does nothing.
    prova_tastiera::Tasto(e, Qt::Key_F1);
    EXPECT_EQ(PaginaAiuto(&f), nullptr);
    f.HtmlHelp(help);
    prova_tastiera::Tasto(e, Qt::Key_F1);
    QTextBrowser* pagina = PaginaAiuto(&f);
    ASSERT_NE(pagina, nullptr);
    EXPECT_TRUE(pagina->toPlainText().contains(QStringLiteral("Valori di riporto")));
    pagina->window()->close();
    // Unload: the property goes and the help object is let go.
    f.CmdOKClick();
    EXPECT_FALSE(f.property("BKCOLOR").isValid());
    EXPECT_EQ(f.HtmlHelp(), nullptr);
    EXPECT_EQ(help.use_count(), 1);
}

}  // namespace
