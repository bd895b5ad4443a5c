// Quadro RU walked as a user does on a freshly laid demo root: a credit code of section I picked
// from its F5 list is taken as a typed one (its description shown, the rows of the code open for
// input), F10 saves, the toolbar's "Salva" can be clicked while there is something to save, and
// the chooser marks the quadro filled as soon as the save is done.
#include <QTableWidget>

#include "menu/cltoolbar.h"
#ifndef PANNELLI_NS
#define PANNELLI_NS kelrd4man3ctl  // the individual return's control library
#endif
#include "panels/credits/pannelli/ucrusezione1.h"
#include "percorso_fixture.h"
#include "ui/host.h"
#include "ui/kelinput.h"

using namespace prova_percorso;

namespace {

class PercorsoRU : public Percorso {
protected:
    void ApriRossi() {
        AvviaInPrimoPiano();
        ASSERT_NO_FATAL_FAILURE(ScegliDichiarante(QStringLiteral("ROSSI"), "RSSMRA80A01H501U"));
    }

    suite::ui::HostQuadro* Host() const {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (auto* h = qobject_cast<suite::ui::HostQuadro*>(s)) return h;
        return nullptr;
    }

    // The section I sub-panel of the open quadro, its tab brought forward with a click.
    PANNELLI_NS::UC_RU_Sezione1* SezioneI() {
        suite::ui::HostQuadro* h = Host();
        if (!h) return nullptr;
        auto* schede = h->findChild<QTabBar*>();
        for (int i = 0; schede && i < schede->count(); ++i)
            if (schede->tabText(i).section(QLatin1Char('\n'), 0, 0).trimmed() == QStringLiteral("Sezione I")) {
                QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(i).center());
                Attendi();
            }
        for (QWidget* w : h->findChildren<QWidget*>())
            if (auto* s = dynamic_cast<PANNELLI_NS::UC_RU_Sezione1*>(w)) return s;
        std::string schedeViste;
        for (int i = 0; schede && i < schede->count(); ++i) schedeViste += schede->tabText(i).toStdString() + "|";
        ADD_FAILURE() << schedeViste;
        return nullptr;
    }

    // Types into an input of the panel: a click into it, the old text replaced, Tab to leave it.
    void DigitaInput(suite::ui::KelInput* e, const QString& testo) {
        ASSERT_NE(e, nullptr);
        Attiva(*Host());
        QTest::mouseClick(e->Editor(), Qt::LeftButton);
        QTest::keyClick(e->Editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e->Editor(), testo);
        QTest::keyClick(e->Editor(), Qt::Key_Tab);
        Attendi();
    }

    // The answer to the F5 list: the row of `codice` double-clicked, as the user picks it.
    static RispostaModale::Azione ScegliCodice(const QString& codice) {
        return [codice](QDialog& d) {
            auto* t = d.findChild<QTableWidget*>(QStringLiteral("RigheScelta"));
            if (!t) {
                d.reject();
                return;
            }
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 0) && t->item(r, 0)->text().trimmed() == codice) {
                    t->scrollToItem(t->item(r, 0));
                    const QPoint p = t->visualItemRect(t->item(r, 0)).center();
                    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p);
                    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, p);
                    return;
                }
            d.reject();
        };
    }
};

TEST_F(PercorsoRU, UnCodiceSceltoDallaListaValeComeDigitatoEF10Registra) {
    ApriRossi();
    ASSERT_TRUE(DoppioClicQuadro("740_RU"));
    ASSERT_NE(Host(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    PANNELLI_NS::UC_RU_Sezione1* s = SezioneI();
    ASSERT_NE(s, nullptr);
    // Nothing typed yet: nothing to save.
    ClToolbar& barra = *f_->m_ClMdi->ClToolbar();
    EXPECT_FALSE(barra.Pulsante("Save")->isEnabled());

    suite::ui::KelInput* codice = s->KelInput(0);
    ASSERT_NE(codice, nullptr);
    Attiva(*Host());
    QTest::mouseClick(codice->Editor(), Qt::LeftButton);
    {
        RispostaModale lista(ScegliCodice(QStringLiteral("A3")));
        QTest::keyClick(codice->Editor(), Qt::Key_F5);
        Attendi(10);
        ASSERT_EQ(lista.titoli, std::vector<std::string>{"Lista codici credito"});
    }
    EXPECT_EQ(codice->KelValue().trimmed().toStdString(), "A3");
    // Taken as typed: the description of the code and its rows open for input.
    EXPECT_FALSE(s->KelDisplay1()->KelValue().trimmed().isEmpty());
    ASSERT_NE(s->KelInput(2), nullptr);
    EXPECT_TRUE(s->KelInput(2)->isEnabled());
    EXPECT_TRUE(barra.Pulsante("Save")->isEnabled());
    Fotografa(*Host(), "percorso_ru_codice_da_lista.png");

    DigitaInput(s->KelInput(2), QStringLiteral("1500,00"));
    messaggi_->Pulisci();
    Attiva(*Host());
    // F10 where the user is: the control that took the focus after the amount.
    QWidget* fuoco = QApplication::focusWidget();
    ASSERT_NE(fuoco, nullptr);
    ASSERT_TRUE(Host()->isAncestorOf(fuoco));
    QTest::keyClick(fuoco, Qt::Key_F10);
    Attendi(10);
    EXPECT_EQ(Host(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    // The chooser shows the quadro filled at once.
    EXPECT_TRUE(f_->Dichiarazione->Quadro("740_RU")->Stato().Compilato());
    QTreeWidgetItem* riga = RigaQuadro("740_RU");
    ASSERT_NE(riga, nullptr);
    EXPECT_TRUE(riga->font(0).bold());
}

}  // namespace
