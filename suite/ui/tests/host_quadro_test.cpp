/*
 * Opens quadro host windows against a test archive and drives them as an operator would, through
 * field editors, key presses and verbs, then checks what was stored, shown and logged. Three
 * shared channels carry the evidence: the archive read back by record, the message double that
 * queues answers and keeps the boxes shown, and the diary in which the test panel logs its calls.
 * Answers have to be queued before the action that asks for them, because the question comes up
 * inside that call. A closed host is destroyed through Qt's deferred delete, so tests that check
 * its destruction flush those events themselves.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QFileInfo>

#include <algorithm>

#include "pannello_prova.h"
#include "pannello_prova_quadro.h"
#include "ui/host.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

using namespace suite::ui;
using prova_quadro::Campo;
using prova_quadro::Diario;

namespace {

class HostQuadroTest : public prova_quadro::AmbienteQuadro {
protected:
    // May return null: the EXPECT records the failure, with the last message shown as its text,
    // but doesn't stop the test. Callers therefore assert on the pointer before they use it.
    HostQuadro* ApriMA() {
        HostQuadro* h = HostQuadro::Apri(area_, dich_.get(), "PRV_MA");
        EXPECT_NE(h, nullptr) << (msg_->Testi().empty() ? "" : msg_->Testi().back());
        return h;
    }
    // Types into the field's editor and leaves it with Enter, as the operator does.
    static void Scrivi(HostQuadro* h, const std::string& macro, const QString& testo) {
        // An ASSERT leaves only this helper, so after an unknown macro the calling test still runs
        // on with the field untouched.
        KelInput* c = Campo(h->Pannello(), macro);
        ASSERT_NE(c, nullptr) << macro;
        prova::Digita(c->Editor(), testo);
        prova::Invio(c->Editor());
    }
    // Index of the first entry equal to the whole string, or -1 when there is none. Indexes can be
    // compared to prove call order; with repeated entries the earliest one counts.
    static int Posizione(const std::string& voce) {
        auto& d = Diario();
        auto it = std::find(d.begin(), d.end(), voce);
        return it == d.end() ? -1 : static_cast<int>(it - d.begin());
    }
};

TEST_F(HostQuadroTest, OpensTheQuadroWithItsRecordAndTypedValuesReachTheFields) {
    ScriviRecord('A', 1, "Prima riga", "10.50");
    HostQuadro* h = ApriMA();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Quadro MA - Dati del contribuente"));
    EXPECT_EQ(dich_->QuadroAttivo(), "PRV_MA");
    ASSERT_EQ(h->Schede()->count(), 1);
    EXPECT_EQ(h->Schede()->tabText(0), QStringLiteral("MA"));
    EXPECT_EQ(h->Stato(), 0);
    EXPECT_EQ(Campo(h->Pannello(), "PRDESCR")->Editor()->text(), QStringLiteral("Prima riga"));
    // The archive text uses a decimal point and the editor a decimal comma: 10.50 is shown as
    // 10,50.
    EXPECT_EQ(Campo(h->Pannello(), "PRIMPORTO")->Editor()->text(), QStringLiteral("10,50"));
    // The operator starts typing in the first field.
    EXPECT_EQ(QApplication::focusWidget(), Campo(h->Pannello(), "PRDESCR")->Editor()) << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nessuno");
    // The host's key record carries the declarant and the first module.
    auto rk = h->reckey();
    ASSERT_TRUE(rk);
    EXPECT_EQ(rk->Field("QQCOFI").Testo(), cf_);
    EXPECT_EQ(rk->Field("QUNUQUA").Intero(), 1);

    Scrivi(h, "PRDESCR", QStringLiteral("Nuova descrizione"));
    Scrivi(h, "PRIMPORTO", QStringLiteral("1.234,56"));
    // The cast is unchecked: it relies on PRV_MA opening a panel that derives from
    // PannelloPrincipale.
    auto rec = static_cast<PannelloPrincipale*>(h->Pannello());
    EXPECT_TRUE(rec->SomeThingChanged());
    // The field change reached the host's section mark.
    EXPECT_GT(h->ChiamateIcona(), 0);
    // Nothing is written before a save.
    std::string testo;
    // Reads the archive rather than the panel, so it still finds the old text while the editor
    // already shows the new one.
    LeggiRecord('A', 1, &testo);
    EXPECT_EQ(testo, "Prima riga");
    EXPECT_TRUE(h->EseguiVerbo("SaveContinue"));
    LeggiRecord('A', 1, &testo);
    EXPECT_EQ(testo, "Nuova descrizione");
    // SaveContinue writes and leaves the host open, whereas the plain save verb also closes it.
    EXPECT_FALSE(h->Chiuso());
}

// An unsaved move asks the panel's question; the scripted answer decides.
TEST_F(HostQuadroTest, AnUnsavedMoveAsksAndFollowsTheAnswer) {
    // One scripted answer, whether NEXT then reaches record 2, and the description record 1 must
    // hold afterwards. Cancel, for example, stays on record 1 with "Cambiata" in the editor while
    // the archive keeps "Uno".
    struct Caso {
        int risposta;
        bool spostato;
        const char* scritto;
    };
    const Caso casi[] = {
        {suite::vbYes, true, "Cambiata"},
        {suite::vbNo, true, "Uno"},
        {suite::vbCancel, false, "Uno"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risposta);
        // Both records are written again on each pass, since the Yes case leaves "Cambiata" in
        // record 1 and the next case expects to start from "Uno".
        ScriviRecord('A', 1, "Uno");
        ScriviRecord('A', 2, "Due");
        msg_->Pulisci();
        HostQuadro* h = ApriMA();
        ASSERT_NE(h, nullptr);
        Scrivi(h, "PRDESCR", QStringLiteral("Cambiata"));
        msg_->Accoda(c.risposta);
        h->EseguiVerbo("NEXT");
        ASSERT_EQ(msg_->Mostrati().size(), 1u);
        EXPECT_EQ(msg_->Mostrati()[0].testo, "I dati risultano essere variati. Si desidera effettuare il salvataggio?");
        EXPECT_EQ(msg_->Mostrati()[0].pulsanti, suite::Pulsanti::SiNoAnnulla);
        EXPECT_EQ(Campo(h->Pannello(), "PRDESCR")->Editor()->text(),
                  c.spostato ? QStringLiteral("Due") : QStringLiteral("Cambiata"));
        std::string testo;
        LeggiRecord('A', 1, &testo);
        EXPECT_EQ(testo, c.scritto);
        // The Yes answer went through the host back to the panel as "SaveContinue".
        EXPECT_EQ(Posizione("ucProvaMan.Execute SAVECONTINUE") >= 0, c.risposta == suite::vbYes);
        msg_->Accoda(suite::vbNo);  // the close question when the move was cancelled
        // The QPointer turns null once the host is destroyed, which makes the deletion observable.
        // After the flush below, h dangles and must not be used.
        QPointer<HostQuadro> p(h);
        h->Chiudi();
        // No event loop runs here, so pending deletions have to be sent explicitly.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(p.isNull());
        // Without this, the SAVECONTINUE entry of the Yes pass would still be found in the No and
        // Cancel passes, which expect none.
        Diario().clear();
    }
}

TEST_F(HostQuadroTest, SaveWritesAndClosesWithTheEndOfThePanelLast) {
    HostQuadro* h = ApriMA();
    ASSERT_NE(h, nullptr);
    Scrivi(h, "PRDESCR", QStringLiteral("Da salvare"));
    QPointer<HostQuadro> p(h);
    QString chiuso;
    // The lambda writes to a local by reference, so the signal has to arrive while this test is
    // running; the check after the verb expects it to have come during the call.
    QObject::connect(h, &HostQuadro::QuadroChiuso, [&](const QString& k) { chiuso = k; });
    EXPECT_TRUE(h->EseguiVerbo("save"));
    std::string testo;
    // No record was written beforehand, so a non-empty result shows that the save created record
    // 1.
    EXPECT_FALSE(LeggiRecord('A', 1, &testo).empty());
    EXPECT_EQ(testo, "Da salvare");
    EXPECT_EQ(chiuso, QStringLiteral("PRV_MA"));
    EXPECT_TRUE(msg_->Mostrati().empty());  // a saved quadro closes without asking
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
    // The positions give the closing order: PreExit must come first, and TerminaUSC must be the
    // final entry, so nothing is logged by the panel after its end.
    const int pre = Posizione("ucProvaMan.PreExit"), fine = Posizione("ucProvaMan.TerminaUSC");
    ASSERT_GE(pre, 0);
    EXPECT_GT(fine, pre);
    EXPECT_EQ(fine, static_cast<int>(Diario().size()) - 1);
}

TEST_F(HostQuadroTest, EscClosesAndAsksFirstWhenSomethingChanged) {
    ScriviRecord('A', 1, "Originale");
    // Cancel keeps the quadro open, No closes without writing.
    HostQuadro* h = ApriMA();
    ASSERT_NE(h, nullptr);
    Scrivi(h, "PRDESCR", QStringLiteral("Non salvata"));
    // Keys reach the widget that holds the focus.
    msg_->Accoda(suite::vbCancel);
    prova::Tasto(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(h->Chiuso());
    EXPECT_EQ(msg_->Mostrati().size(), 1u);
    msg_->Accoda(suite::vbNo);
    prova::Tasto(QApplication::focusWidget(), Qt::Key_Escape);
    // The host is still read after it has closed, which works only while its deletion is pending;
    // flushing deferred deletes before this point would leave h dangling.
    EXPECT_TRUE(h->Chiuso());
    std::string testo;
    LeggiRecord('A', 1, &testo);
    EXPECT_EQ(testo, "Originale");
    EXPECT_EQ(Diario().back(), "ucProvaMan.TerminaUSC");
}

TEST_F(HostQuadroTest, CheckFieldsFillsTheLogAndAMessageLeadsToItsField) {
    ScriviRecord('A', 1, "Qualcosa", "-5.00");
    HostQuadro* h = ApriMA();
    ASSERT_NE(h, nullptr);
    // Emptying the description adds one error to the one already caused by the stored amount of
    // -5.00, which gives the two messages expected below, in field order.
    Scrivi(h, "PRDESCR", QString());
    // The verb succeeds here even though the checks find errors; the findings are in the log, not
    // in the return value.
    EXPECT_TRUE(h->EseguiVerbo("CHECKFIELDS"));
    Log* log = h->Scroller()->Log();
    ASSERT_EQ(log->Messaggi().size(), 2);
    EXPECT_EQ(log->Messaggi()[0].testo, QStringLiteral("Descrizione obbligatoria"));
    EXPECT_EQ(log->Messaggi()[0].campo, QStringLiteral("PRDESCR"));
    EXPECT_EQ(log->Messaggi()[0].sezione, QStringLiteral("MA"));
    EXPECT_EQ(log->Messaggi()[1].campo, QStringLiteral("PRIMPORTO"));
    EXPECT_EQ(log->Mostrati(), 2);
    // Choosing the second message takes the user to the amount.
    log->Scegli(1);
    EXPECT_EQ(QApplication::focusWidget(), Campo(h->Pannello(), "PRIMPORTO")->Editor());
}

TEST_F(HostQuadroTest, KeysGoToThePanelFirst) {
    HostQuadro* h = ApriMA();
    ASSERT_NE(h, nullptr);
    KelInput* c = Campo(h->Pannello(), "PRDESCR");
    c->Editor()->setFocus();
    prova::Tasto(c->Editor(), Qt::Key_F5);
    // The panel receives Windows virtual-key codes rather than Qt ones: F5 arrives as 116, and
    // Enter would be 13.
    EXPECT_NE(Posizione("ucProvaMan.GestioneTasti 116"), -1);
    // Enter inside an input control is the control's: it moves on by itself.
    Diario().clear();
    prova::Invio(c->Editor());
    EXPECT_EQ(Posizione("ucProvaMan.GestioneTasti 13"), -1);
    EXPECT_EQ(QApplication::focusWidget(), Campo(h->Pannello(), "PRIMPORTO")->Editor());
}

// Failures at the boundary are shown as "Errore: n - description" and the host goes on.
TEST_F(HostQuadroTest, ErrorsAreShownAtTheBoundary) {
    struct Caso {
        const char* chiave;
        const char* progid;
        const char* atteso;
    };
    // Three ways an opening can fail: a component that can't be created, an unknown quadro key,
    // and a component that exists but is of the wrong type for a host.
    const Caso casi[] = {
        {"PRV_MA", "KelNessuno.ucNiente", "Errore: 429 - Il componente ActiveX non può creare l'oggetto"},
        {"PRV_XX", "", "Errore: 9 - "},
        {"PRV_MA", "KelProvaCtl.ucProvaSez", "Errore: 13 - Tipo non corrispondente"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.chiave);
        msg_->Pulisci();
        OpzioniHost o;
        o.progid = c.progid;
        EXPECT_EQ(HostQuadro::Apri(area_, dich_.get(), c.chiave, o), nullptr);
        ASSERT_EQ(msg_->Mostrati().size(), 1u);
        // rfind with position 0 is a starts-with test, so "Errore: 9 - " fixes the number and
        // leaves the description open.
        EXPECT_EQ(msg_->Mostrati()[0].testo.rfind(c.atteso, 0), 0u) << msg_->Mostrati()[0].testo;
        EXPECT_EQ(msg_->Mostrati()[0].icona, suite::Icona::Critico);
    }
    // A failed opening must not leave an empty subwindow behind in the area.
    EXPECT_TRUE(area_->subWindowList().isEmpty());

    msg_->Pulisci();
    HostQuadro* h = ApriMA();
    ASSERT_NE(h, nullptr);
    // An error raised while a verb runs is turned into a false result and one message box titled
    // with the quadro's caption; the host stays open.
    EXPECT_FALSE(h->EseguiVerbo("BOOM"));
    ASSERT_EQ(msg_->Mostrati().size(), 1u);
    EXPECT_EQ(msg_->Mostrati()[0].testo, "Errore: 5 - Chiamata di routine o argomento non validi");
    EXPECT_EQ(msg_->Mostrati()[0].titolo, "Quadro MA - Dati del contribuente");
    EXPECT_FALSE(h->Chiuso());
}

TEST_F(HostQuadroTest, ReadOnlyHostReportsItsState) {
    OpzioniHost o;
    o.noModifica = true;
    HostQuadro* h = HostQuadro::Apri(area_, dich_.get(), "PRV_MA", o);
    ASSERT_NE(h, nullptr);
    // A normally opened host reports 0; read-only gives 2, and the flag must reach the panel too.
    EXPECT_EQ(h->Stato(), 2);
    EXPECT_TRUE(h->Pannello()->NoModifica());
}

TEST_F(HostQuadroTest, ScreenshotOfTheHostWithAPanel) {
    ScriviRecord('A', 1, "Canone di locazione", "1234.56");
    HostQuadro* h = ApriMA();
    ASSERT_NE(h, nullptr);
    h->showMaximized();
    h->Scroller()->Log()->AddMessaggio(3, QStringLiteral("Verificare l'importo indicato"), QStringLiteral("PRIMPORTO"));
    h->Scroller()->Log()->SynchMessages();
    h->Scroller()->InfoPanel()->MostraPagina(1);
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    // The panel wrote its own bar: the host adds nothing to it.
    EXPECT_EQ(h->findChild<QLabel*>(QStringLiteral("TitoloQuadro")), nullptr);
    // Saving a pixmap doesn't create directories, so the folder must exist first. The macro has to
    // be a string literal, because it is joined to the file name at compile time.
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    const QString file = QStringLiteral(REDDITI_ARTEFATTI "/host_quadro.png");
    ASSERT_TRUE(frame_->grab().save(file));
    EXPECT_TRUE(QFileInfo::exists(file));
}

}  // namespace
