// The side bar: groups by position and key, entries with their tags, the header click that may
// be cancelled, the entry click, the views.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPainter>

#include "base/errore.h"
#include "ui/outlbar.h"

namespace {

using suite::ui::KelOutLBar;

class OutLBar : public ::testing::Test {
protected:
    void SetUp() override {
        auto& g1 = bar.Groups().Add("b10", "Scelta Quadri");
        g1.Tag = "10,Scelta Quadri";
        auto& g2 = bar.Groups().Add("b20", "Stampe");
        g2.Tag = "20,Stampe,*,1";
        g2.Items().Add("i21", "Stampa dichiarazione", 1).Tag = "21,x";
        g2.Items().Add("i22", "Stampa F24", 2).Tag = "22,y";
        bar.Groups().Add("b30", "Utilità");
    }
    KelOutLBar bar;
};

TEST_F(OutLBar, GruppiPerPosizioneEPerChiave) {
    EXPECT_EQ(bar.Groups().Count(), 3);
    EXPECT_EQ(bar.Groups().Item(2)->Key, "b20");
    EXPECT_EQ(bar.Groups().Item("b30")->Position(), 3);
    EXPECT_EQ(bar.Groups().Item(4), nullptr);
    EXPECT_EQ(bar.Groups().Item("b99"), nullptr);
    EXPECT_EQ(bar.Groups().Item("b20")->Items().Item("i99"), nullptr);
    EXPECT_THROW(bar.Groups().Add("b20", "Doppio"), Errore);
    bar.Groups().Remove(1);
    EXPECT_EQ(bar.Groups().Item("b30")->Position(), 2);
    EXPECT_EQ(bar.CurrentGroup(), "b20");  // the open group went away: the first opens
    bar.Groups().Clear();
    EXPECT_EQ(bar.Groups().Count(), 0);
    EXPECT_EQ(bar.CurrentGroup(), "");
}

TEST_F(OutLBar, UnClicSullaTestataAnnullatoLasciaIlGruppoChiuso) {
    std::vector<std::string> visti;
    bar.HeaderClick.Collega([&](suite::ui::GruppoOutLBar& g, bool& Cancel) {
        visti.push_back(g.Caption());
        if (g.Key == "b10") Cancel = true;
    });
    EXPECT_EQ(bar.CurrentGroup(), "b10");
    EXPECT_TRUE(bar.ApriGruppo("b20"));
    EXPECT_FALSE(bar.ApriGruppo("b10"));
    EXPECT_EQ(bar.CurrentGroup(), "b20");
    EXPECT_EQ(visti, (std::vector<std::string>{"Stampe", "Scelta Quadri"}));
}

TEST_F(OutLBar, UnClicSullaVocePassaLaVoceConIlSuoTag) {
    std::vector<std::string> visti;
    bar.ItemClick.Collega([&](suite::ui::VoceOutLBar& v) { visti.push_back(v.Key + " " + v.Tag); });
    EXPECT_FALSE(bar.CliccaVoce("i21"));  // not in the open group
    bar.ApriGruppo("b20");
    EXPECT_TRUE(bar.CliccaVoce("i22"));
    EXPECT_EQ(visti, (std::vector<std::string>{"i22 22,y"}));
    auto* lista = bar.findChild<QListWidget*>(QStringLiteral("VociBarra"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->iconSize(), QSize(32, 32));
    bar.Groups().Item("b20")->View(1);
    EXPECT_EQ(lista->iconSize(), QSize(16, 16));
    int menu = 0;
    bar.ContextMenu.Collega([&](int, int, int, int) { ++menu; });
    bar.MenuContestuale(5, 5);
    EXPECT_EQ(menu, 1);
}

TEST_F(OutLBar, UnGruppoNascostoNonSiApreEIlPrimoMostratoPrendeIlSuoPosto) {
    int clic = 0;
    bar.HeaderClick.Collega([&](suite::ui::GruppoOutLBar&, bool&) { ++clic; });
    EXPECT_EQ(bar.CurrentGroup(), "b10");
    bar.Groups().Item("b10")->Visible(false);
    // The open group went into hiding: the first shown one opens, without a header click.
    EXPECT_EQ(bar.CurrentGroup(), "b20");
    EXPECT_FALSE(bar.ApriGruppo("b10"));
    EXPECT_FALSE(bar.CurrentGroup("b10"));
    EXPECT_EQ(bar.CurrentGroup(), "b20");
    auto* testa = bar.findChild<QWidget*>(QStringLiteral("Gruppo_b10"));
    ASSERT_NE(testa, nullptr);
    EXPECT_TRUE(testa->isHidden());
    // The program's own choice of the open group raises no header click either.
    EXPECT_TRUE(bar.CurrentGroup("b30"));
    EXPECT_EQ(bar.CurrentGroup(), "b30");
    EXPECT_FALSE(bar.CurrentGroup("b99"));
    EXPECT_EQ(clic, 0);
    bar.Groups().Item("b10")->Visible(true);
    EXPECT_FALSE(testa->isHidden());
    EXPECT_EQ(bar.CurrentGroup(), "b30");
    for (int i = 1; i <= 3; ++i) bar.Groups().Item(i)->Visible(false);
    EXPECT_EQ(bar.CurrentGroup(), "");
}

// The longest captions of the program's side bar at its default width (1920 twips), in both
// views: every word comes out whole and in order, no line is wider than the room it has, and
// nothing stands for a cut ("…").
TEST(OutLBarDidascalie, SiAndanoACapoSenzaPerdereNulla) {
    KelOutLBar bar;
    auto& g = bar.Groups().Add("b1", "Dichiarazione");
    const char* didascalie[] = {"Piano di rateizzazione", "Precompilati ISA", "Ritenute da quadro CIF",
                                "Società trasparenti", "Immissione anagrafica",
                                "Dichiarazioneintegrativaaggiuntivalunghissima"};
    int n = 0;
    for (const char* d : didascalie) g.Items().Add("i" + std::to_string(++n), d);
    bar.resize(1920 / 15, 400);
    bar.show();
    QApplication::processEvents();
    auto* lista = bar.findChild<QListWidget*>(QStringLiteral("VociBarra"));
    ASSERT_NE(lista, nullptr);
    const QFontMetrics fm(lista->font());
    for (int vista : {0, 1}) {
        g.View(vista);
        QApplication::processEvents();
        const int spazio = lista->viewport()->width() - (vista == 1 ? lista->iconSize().width() : 0);
        n = 0;
        for (const char* d : didascalie) {
            const std::string chiave = "i" + std::to_string(++n);
            const auto righe = bar.RigheVoce(chiave);
            ASSERT_FALSE(righe.empty()) << d;
            QString unite;
            for (const QString& r : righe) {
                EXPECT_LE(fm.horizontalAdvance(r), spazio) << d << " / " << r.toStdString();
                EXPECT_FALSE(r.contains(QChar(0x2026))) << d;
                unite += r;
            }
            QString attesa = QString::fromUtf8(d);
            attesa.remove(QLatin1Char(' '));
            EXPECT_EQ(unite.remove(QLatin1Char(' ')), attesa) << d << " vista " << vista;
            // The entry is as tall as its lines.
            const QRect r = lista->visualItemRect(lista->item(n - 1));
            EXPECT_GE(r.height(), static_cast<int>(righe.size()) * fm.lineSpacing()) << d;
        }
    }
    // "Piano di rateizzazione" needs two lines in the large view.
    g.View(0);
    EXPECT_EQ(bar.RigheVoce("i1"), (std::vector<QString>{"Piano di", "rateizzazione"}));
}

// A picture drawn as the menu icons are: a coloured tile with a short glyph.
QIcon Figura(const char* glifo, QColor colore, int lato) {
    QPixmap p(lato, lato);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(colore);
    g.drawRoundedRect(QRectF(0.5, 0.5, lato - 1.0, lato - 1.0), lato / 5.0, lato / 5.0);
    QFont f = QApplication::font();
    f.setBold(true);
    f.setPixelSize(lato / 2);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, lato, lato), Qt::AlignCenter, QString::fromUtf8(glifo));
    return QIcon(p);
}

TEST_F(OutLBar, UnaVoceSenzaImmagineMostraQuellaGenerica) {
    bar.ImageList(0, {Figura("St", QColor(0x37, 0x47, 0x4f), 32), Figura("F24", QColor(0xc6, 0x28, 0x28), 32)});
    bar.ImageList(1, {Figura("St", QColor(0x37, 0x47, 0x4f), 16), Figura("F24", QColor(0xc6, 0x28, 0x28), 16)});
    auto& stampe = *bar.Groups().Item("b20");
    stampe.Items().Add("i23", "Registro delle stampe");        // no image
    stampe.Items().Add("i24", "Stampa del modello F24", 7);    // beyond the list
    bar.ApriGruppo("b20");
    const QImage propria = bar.IconaVoce("i21").pixmap(32, 32).toImage();
    const QImage generica = bar.IconaVoce("i23").pixmap(32, 32).toImage();
    EXPECT_FALSE(propria.isNull());
    EXPECT_FALSE(generica.isNull());
    EXPECT_NE(propria, generica);
    EXPECT_NE(bar.IconaVoce("i21").pixmap(32, 32).toImage(), bar.IconaVoce("i22").pixmap(32, 32).toImage());
    EXPECT_FALSE(bar.IconaVoce("i24").isNull());
    EXPECT_TRUE(bar.IconaVoce("i99").isNull());

    bar.resize(1920 / 15, 360);
    bar.show();
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    EXPECT_TRUE(bar.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/barra_laterale.png")));
}

}  // namespace
