// SIGTERM and SIGINT inside one process: the request waits in the pipe until the watcher runs,
// and waits out a nested event loop before the frame is closed. The whole program's end on a
// signal, through the launcher, is in avvio_test.cpp.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "frame_fixture.h"
#include "segnali.h"

namespace {

class Segnali : public AmbienteShell {
protected:
    void SetUp() override {
        AmbienteShell::SetUp();
        ASSERT_TRUE(InstallaGestoriSegnali());
    }
    void TearDown() override {
        chiusura_.reset();
        RimuoviGestoriSegnali();
        AmbienteShell::TearDown();
    }

    // Runs the events until the watcher has carried out `n` requests (at most 5 s).
    void AttendiRichieste(int n) {
        QElapsedTimer t;
        t.start();
        while (chiusura_->Richieste() < n && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    std::unique_ptr<ChiusuraSuSegnale> chiusura_;
};

TEST_F(Segnali, UnSegnaleArrivatoPrimaDelControlloreAttendeEChiudeIlFrame) {
    StendiRadiceDemo();
    auto* f = ApriFrame();
    const std::string hwnd = std::to_string(f->hWnd());
    ASSERT_EQ(Valore("740\\General", "hwnd"), hwnd);
    for (int s : {SIGTERM, SIGINT}) ASSERT_EQ(raise(s), 0);
    EXPECT_FALSE(f->Scaricato());
    chiusura_ = std::make_unique<ChiusuraSuSegnale>();
    AttendiRichieste(1);
    EXPECT_TRUE(f->Scaricato());
    EXPECT_EQ(Valore("740\\General", "hwnd"), "<assente>");
    EXPECT_NE(Valore("740\\Settings", "MainWidth"), "<assente>");
    // Both signals were read together: one close.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(chiusura_->Richieste(), 1);
}

TEST_F(Segnali, DuranteUnCicloAnnidatoLaChiusuraAttendeCheFinisca) {
    StendiRadiceDemo();
    auto* f = ApriFrame();
    chiusura_ = std::make_unique<ChiusuraSuSegnale>();
    bool apertoNelCiclo = false;
    bool chiusoDopo = false;
    QEventLoop esterno;  // stands for the program's event loop
    QObject::connect(chiusura_.get(), &ChiusuraSuSegnale::Eseguita, &esterno, [&](bool chiuso) {
        chiusoDopo = chiuso;
        esterno.quit();
    });
    QTimer::singleShot(0, &esterno, [&] {
        // A modal window's loop: the signal arrives while it runs.
        QEventLoop annidato;
        QTimer::singleShot(0, &annidato, [] { raise(SIGTERM); });
        QTimer::singleShot(400, &annidato, [&] {
            apertoNelCiclo = !f->Scaricato();
            annidato.quit();
        });
        annidato.exec();
    });
    QTimer::singleShot(5000, &esterno, &QEventLoop::quit);
    esterno.exec();
    EXPECT_TRUE(apertoNelCiclo);
    EXPECT_TRUE(chiusoDopo);
    EXPECT_TRUE(f->Scaricato());
}

TEST_F(Segnali, UnaChiusuraRifiutataLasciaApertoIlProgramma) {
    StendiRadiceDemo();
    auto* f = ApriFrame();
    chiusura_ = std::make_unique<ChiusuraSuSegnale>();
    // A quadro being launched: the close query refuses.
    f->bLancioQuadroInCorso = true;
    ASSERT_EQ(raise(SIGTERM), 0);
    AttendiRichieste(1);
    EXPECT_EQ(chiusura_->Richieste(), 1);
    EXPECT_FALSE(f->Scaricato());
    // A later signal asks again.
    f->bLancioQuadroInCorso = false;
    ASSERT_EQ(raise(SIGTERM), 0);
    AttendiRichieste(2);
    EXPECT_TRUE(f->Scaricato());
}

}  // namespace
