// Quadro RU on a data root laid by the data-root tool with --demo: the demo declarant with an
// accounting carries his section-I credits with "Riporto moduli contabili (F4)", with the bus
// stand-in left at its defaults.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include "ambiente_man.h"
#include "panels/credits/contabilita_demo.h"

using namespace kelrd4man3ctl;

namespace {

class ContabilitaDemo : public prova_ru::AmbienteMan {
protected:
    // The demo root laid inside the test's own root, and made the data root.
    void StendiRadiceDemo() {
        const auto demo = radice_ / "demo";
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((radice_ / "config_posa").string()));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(REDDITI_BIN_DIR "/lay_data_root"),
                {QStringLiteral("--demo"), QString::fromStdString(demo.string())});
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        suite::ImpostaRadiceDati(demo);
    }
};

TEST_F(ContabilitaDemo, OnTheDemoRootTheAccountingCarryIsOfferedAndFillsSectionI) {
    ASSERT_NO_FATAL_FAILURE(StendiRadiceDemo());
    Apri(CfContabilitaDemo);
    ASSERT_NE(ApriManager(), nullptr);
    UC_RU_SezioniMan* m = Man();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->cmdElaCo()->isEnabled());
    EXPECT_EQ(m->cmdElaCo()->text(), QStringLiteral("Riporto moduli contabili (F4)"));
    m->cmdElaCo()->click();
    QElapsedTimer t;
    t.start();
    while (m->RecordQuadro()->Field("RU2RIPCONT").Testo() != "B" && t.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(m->RecordQuadro()->Field("RU2RIPCONT").Testo(), "B");
    EXPECT_TRUE(m->RecordQuadro()->Field("RU4INTERCONBS21").IsEmpty());
    // One element for each credit code, in the order of the rows; code G6 takes two F24 slots.
    auto g6 = LeggiRU('1', 1, 0);
    ASSERT_NE(g6, nullptr);
    EXPECT_EQ(g6->Field("RU1CODCRED").Testo(), "G6");
    EXPECT_EQ(g6->Field("RU1CREDSPETTP2").Numero(), 1500);
    EXPECT_EQ(g6->Field("RU1RIPCONT").Testo(), "X");
    EXPECT_EQ(g6->Field("RU1CHIAVECONT").Testo(), "RU0005003061");
    auto c24 = LeggiRU('1', 2, 0);
    ASSERT_NE(c24, nullptr);
    EXPECT_EQ(c24->Field("RU1CODCRED").Testo(), "24");
    EXPECT_EQ(c24->Field("RU1CREDSPETT").Numero(), 800);
    EXPECT_EQ(m->QuadriMul(0)->nElementi(), 2);
    host_->MostraScheda(Scheda(QStringLiteral("Sezione I")));
    QApplication::processEvents();
    ASSERT_TRUE(Mul()->Primo());
    QApplication::processEvents();
    Fotografa("ru_riporto_contabile_demo");

    // Another declarant of the demo root has no accounting: the carry finds nothing to bring.
    ChiudiFinestre();
    PreparaFinestra(1100, 1000);
    Apri(prova_ru::CfRossi);
    ASSERT_NE(ApriManager(), nullptr);
    EXPECT_TRUE(Man()->cmdElaCo()->isEnabled());
    const int prima = Man()->QuadriMul(0)->nElementi();
    Man()->sbRiportoModuliContabili();
    EXPECT_TRUE(Man()->RecordQuadro()->Field("RU2RIPCONT").IsEmpty());
    EXPECT_EQ(Man()->QuadriMul(0)->nElementi(), prima);
}

}  // namespace
