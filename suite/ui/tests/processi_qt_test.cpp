// The QProcess face of the process runner.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "ui/processi_qt.h"

namespace {

suite::StatoProcesso Attendi(suite::EsecutoreProcesso& e) {
    QElapsedTimer t;
    t.start();
    suite::StatoProcesso s = e.Stato();
    while (s == suite::StatoProcesso::InEsecuzione && t.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        s = e.Stato();
    }
    return s;
}

// Each argument reaches the child whole, blanks and quotes included: no shell splits anything.
TEST(EsecutoreQt, ArgomentiUnoPerUno) {
    auto e = suite::ui::NuovoEsecutoreQt();
    ASSERT_TRUE(e->Avvia({"/usr/bin/test", {"a b; \"c\"", "=", "a b; \"c\""}, "/tmp"}));
    EXPECT_EQ(Attendi(*e), suite::StatoProcesso::Terminato);
    EXPECT_EQ(e->CodiceUscita(), 0);
    auto diverso = suite::ui::NuovoEsecutoreQt();
    ASSERT_TRUE(diverso->Avvia({"/usr/bin/test", {"a b", "=", "a"}, ""}));
    EXPECT_EQ(Attendi(*diverso), suite::StatoProcesso::Terminato);
    EXPECT_EQ(diverso->CodiceUscita(), 1);
}

TEST(EsecutoreQt, ProgrammaCheNonParte) {
    auto e = suite::ui::NuovoEsecutoreQt();
    EXPECT_FALSE(e->Avvia({"/percorso/che/non/esiste", {}, ""}));
    EXPECT_FALSE(e->UltimoErrore().empty());
    EXPECT_EQ(e->Stato(), suite::StatoProcesso::NonAvviato);
}

// A runner that goes away ends its own child.
TEST(EsecutoreQt, IlFiglioFinisceConLEsecutore) {
    auto e = suite::ui::NuovoEsecutoreQt();
    ASSERT_TRUE(e->Avvia({"/bin/sleep", {"30"}, ""}));
    EXPECT_EQ(e->Stato(), suite::StatoProcesso::InEsecuzione);
    QElapsedTimer t;
    t.start();
    e.reset();
    EXPECT_LT(t.elapsed(), 5000);
}

}  // namespace
