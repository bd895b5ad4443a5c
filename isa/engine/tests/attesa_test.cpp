// The wait window and the runner of an engine run.
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include "isa/engine/asynchthread.h"
#include "services/messaggi.h"
#include "services/processi.h"

#include <gtest/gtest.h>

namespace {

TEST(Attesa, MessaggioLungoAllargaLaFinestra) {
    frmSplashForm f;
    EXPECT_EQ(f.Message(), "Calcolo Indicatori Sintetici in corso...");
    // The width is taken before the text changes, because the window resizes itself inside
    // Message().
    const int prima = f.width();
    f.Message("Un messaggio di attesa molto più lungo di quello che la finestra mostra all'inizio");
    auto* l = f.findChild<QLabel*>(QStringLiteral("lblMessage"));
    ASSERT_NE(l, nullptr);
    EXPECT_GT(f.width(), prima);
    EXPECT_EQ(f.width(), l->width() + l->x() + 13);  // 200 twips beyond the label
    auto* figura = f.findChild<QLabel*>(QStringLiteral("imgload"));
    // The picture has to be centred again after the window grows; integer division matches whole
    // pixel positions.
    EXPECT_EQ(figura->x(), (f.width() - figura->width()) / 2);
}

TEST(Attesa, AnimazioneCiclica) {
    frmSplashForm f;
    f.show();
    QEventLoop ciclo;
    // Allows 200 ms for each frame, one frame more to pass the wrap, and 100 ms of slack: three
    // frames would give 900 ms.
    QTimer::singleShot(200 * (frmSplashForm::NumeroFotogrammi + 1) + 100, &ciclo, &QEventLoop::quit);
    ciclo.exec();
    // After more than a whole turn the frames have started again from 1.
    EXPECT_GE(f.Fotogramma(), 1);
    EXPECT_LE(f.Fotogramma(), 3);
}

TEST(Attesa, SenzaAttesaNonParteNulla) {
    auto copione = suite::InstallaCopioneProcessi();
    cAsynchThread p;
    // The fourth argument asks for the wait. With false the call is refused before anything is
    // started, so the script records no start.
    EXPECT_FALSE(p.StartExternalProcess("/bin/true", {}, "/tmp", false));
    EXPECT_TRUE(copione->Avvii().empty());
    suite::InstallaEsecutoreProcessi({});
}

TEST(Attesa, FineVistaAlControlloEAvvisata) {
    auto copione = suite::InstallaCopioneProcessi();
    suite::CopioneProcessi::Passo p;
    p.lettureInCorso = 2;
    copione->Accoda(p);
    cAsynchThread t;
    int finiti = 0;
    t.ProcessEnded.Collega([&] { ++finiti; });
    EXPECT_TRUE(t.StartExternalProcess("/bin/true", {"a b"}, "/tmp", true, "Prova in corso...", true));
    EXPECT_EQ(finiti, 1);
    // Two reads find the process running and the third finds it ended: 2 + 1 = 3.
    EXPECT_EQ(copione->Letture(), 3);
    ASSERT_EQ(copione->Avvii().size(), 1u);
    EXPECT_EQ(copione->Avvii()[0].argomenti, std::vector<std::string>{"a b"});
    EXPECT_EQ(copione->Avvii()[0].cartella, "/tmp");
    // Without the window the wait is the same.
    copione->Accoda(p);
    cAsynchThread senza;
    EXPECT_TRUE(senza.StartExternalProcess("/bin/true", {}, "/tmp", true, "x", false));
    // Qt returns null when no override cursor is left, so a cursor set for the wait has to be
    // restored by its end.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The runner is shared by the whole process; the empty one removes the script so that later
    // tests do not inherit it.
    suite::InstallaEsecutoreProcessi({});
}

}  // namespace
