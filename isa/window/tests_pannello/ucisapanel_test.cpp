// The ISA panel control on the panels of an "AG01U" sheet: drawing, writing into the records,
// rows, events, and a screenshot of a panel.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "isa/sheet/tests/ambiente_isa.h"
#include "ucisapanel.h"

namespace provaisa {
namespace {

// Fixture giving each test its own "AG01U" sheet and a control bound to that sheet's records.
// Every FieldChange of the sheet is logged in cambi_ as "record.field", for example "E.A0100101",
// so a test can check that the sheet heard an edit.
class Pannello : public AmbienteIsa {
protected:
    void SetUp() override {
        AmbienteIsa::SetUp();
        scheda_ = Nuova("AG01U", 2);
        scheda_->FieldChange.Collega([this](const std::string& t, const std::string& m) { cambi_.push_back(t + "." + m); });
        pannello_ = std::make_unique<ucIsaPanel>();
        pannello_->Records(scheda_->RecordS()->Voci());
        pannello_->resize(660, 420);
    }
    void TearDown() override {
        // The control goes first: it was given the sheet's records and points at the sheet's
        // panels, so it must not outlive the sheet. The sheet in turn goes before the environment
        // it was made in.
        pannello_.reset();
        scheda_.reset();
        AmbienteIsa::TearDown();
    }
    // A reference into the sheet's own panels, not a copy: a test that changes Visibile or
    // Cambiato through it changes what the control will draw.
    PannelloIsa& P(const char* codice) { return scheda_->LST()->Pannelli().Item(codice); }
    std::unique_ptr<cSchedaISA> scheda_;
    std::unique_ptr<ucIsaPanel> pannello_;
    std::vector<std::string> cambi_;
};

TEST_F(Pannello, APanelOfTheSheetIsDrawnWhereItsLayoutSaysAndShowsTheRecords) {
    scheda_->RecordS()->Item("E").Field("D0100101").SetValue(25000);
    scheda_->RecordS()->Item("E").Field("D0100201").SetValue(12.5);
    scheda_->RecordS()->Item("E").Field("D0100301").SetValue("1");
    scheda_->RecordS()->Item("E").Field("D0100401").SetValue("2");
    scheda_->RecordS()->Item("E").Field("D0200101").SetValue("Alimentari e prodotti per la casa");
    std::vector<std::string> impostati;
    // Connected before the panel is set, because the signal comes while the fields are being
    // placed; a later connection would miss it. It is expected once for each field of the panel's
    // collection.
    QObject::connect(pannello_.get(), &ucIsaPanel::ImpostaCampo, [&](CampoIsa* c) { impostati.push_back(c->Macro); });
    pannello_->Pannello(&P("D0"));
    EXPECT_EQ(static_cast<int>(impostati.size()), P("D0").Campi.Count());
    auto* valore = qobject_cast<QLineEdit*>(pannello_->Controllo("D0100101"));
    ASSERT_NE(valore, nullptr);
    // Quantities the Italian way: the thousands point and the layout's decimals.
    EXPECT_EQ(valore->text(), "25.000");
    EXPECT_EQ(valore->geometry().left(), static_cast<int>(P("D0").Campi.Item("D0100101").Left));
    // 12.5 gains a second decimal because the layout asks for two, while the 25000 above has none.
    EXPECT_EQ(qobject_cast<QLineEdit*>(pannello_->Controllo("D0100201"))->text(), "12,50");
    EXPECT_TRUE(qobject_cast<QCheckBox*>(pannello_->Controllo("D0100301"))->isChecked());
    // The record keeps the code "2"; the list shows the description that belongs to it.
    EXPECT_EQ(qobject_cast<QComboBox*>(pannello_->Controllo("D0100401"))->currentText(), "Ambulante");
    EXPECT_EQ(qobject_cast<QLabel*>(pannello_->Controllo("TTLD0"))->text(), QString::fromUtf8("Elementi specifici dell'attività"));
    EXPECT_FALSE(pannello_->Controllo("IDF00101")->isEnabled());  // not enabled in the layout
    EXPECT_EQ(pannello_->Campi(), &P("D0").Campi);

    pannello_->Colori((212 | (211 << 8) | (231 << 16)), (43 | (56 << 8) | (144 << 16)), 0);
    pannello_->show();
    // Lets the pending show and paint events run before the picture is taken.
    QApplication::processEvents();
    // Saving a pixmap does not make missing directories, so the folder has to exist before the
    // save.
    std::filesystem::create_directories(REDDITI_ARTEFATTI);
    ASSERT_TRUE(pannello_->grab().save(QString::fromStdString(std::string(REDDITI_ARTEFATTI) + "/ucisapanel_AG01U_D0.png")));
}

// The calculation's results are kept as text with the engine's fifteen decimals: shown as the
// layout's amounts (the score with two decimals, the suggested revenue in whole euros).
TEST_F(Pannello, TheResultsKeptAsTextShowAsTheLayoutsAmounts) {
    // The results live in record "C", while the typed values of the other tests are in "E".
    Record& c = scheda_->RecordS()->Item("C");
    c.Field("IIISAAFF").SetValue("8,500000000000000");
    c.Field("IIISAAVM").SetValue("1234567,000000000");
    c.Field("IAI00201").SetValue("22,00000000000000");
    c.Field("IAI00101").SetValue("0,000000000000000");
    pannello_->Pannello(&P("I0"));
    auto testo = [this](const char* m) { return qobject_cast<QLineEdit*>(pannello_->Controllo(m))->text().toStdString(); };
    EXPECT_EQ(testo("IIISAAFF"), "8,50");
    EXPECT_EQ(testo("IIISAAVM"), "1.234.567");
    EXPECT_EQ(testo("IAI00201"), "22,00");
    // A zero amount shows as an empty box, not as "0,00".
    EXPECT_EQ(testo("IAI00101"), "");
    // A value a load changed (the offline import marks it) is shown in red, the others are not.
    P("I0").Campi.Item("IIISAAFF").Cambiato = true;
    // The flag is set straight on the layout's field, so the control is refreshed before the
    // colours are read.
    pannello_->Refresh();
    auto colore = [this](const char* m) { return qobject_cast<QLineEdit*>(pannello_->Controllo(m))->palette().color(QPalette::Text); };
    EXPECT_EQ(colore("IIISAAFF"), QColor(0xC0, 0, 0));
    EXPECT_NE(colore("IIISAAVM"), QColor(0xC0, 0, 0));
    P("I0").Campi.Item("IIISAAFF").Cambiato = false;
}

TEST_F(Pannello, WhatIsTypedGoesIntoTheRecordAndTheSheetHearsIt) {
    pannello_->Pannello(&P("A0"));
    auto* e = qobject_cast<QLineEdit*>(pannello_->Controllo("A0100101"));
    ASSERT_NE(e, nullptr);
    e->setText("310");
    // setText does not emit editingFinished; the signal is sent by hand to stand for the user
    // leaving the field, which is when the value goes to the record.
    emit e->editingFinished();
    EXPECT_EQ(scheda_->RecordS()->Item("E").Field("A0100101").Intero(), 310);
    ASSERT_FALSE(cambi_.empty());
    EXPECT_EQ(cambi_.back(), "E.A0100101");
    // Typed as shown: the point groups the thousands.
    e->setText("1.500");
    emit e->editingFinished();
    // "1.500" must be read as 1500 and not as one and a half: on input the point is a thousands
    // separator, as it is on display.
    EXPECT_EQ(scheda_->RecordS()->Item("E").Field("A0100101").Intero(), 1500);
    EXPECT_EQ(e->text(), "1.500");
    e->setText("310");
    emit e->editingFinished();
    // A value the field cannot take is put back.
    e->setText("tre");
    emit e->editingFinished();
    // "tre" is not a number, so the box goes back to the value held by the record, which stays
    // 310.
    EXPECT_EQ(e->text(), "310");
    EXPECT_EQ(scheda_->RecordS()->Item("E").Field("A0100101").Intero(), 310);
    // A change made elsewhere shows at the field's refresh.
    scheda_->RecordS()->Item("E").Field("A0100101").SetValue(12);
    pannello_->RefreshCampo("A0100101");
    EXPECT_EQ(e->text(), "12");
    // Check boxes and choice lists.
    pannello_->Pannello(&P("D0"));
    auto* cb = qobject_cast<QCheckBox*>(pannello_->Controllo("D0100301"));
    // setChecked emits toggled by itself when the state changes, so no signal has to be sent by
    // hand here.
    cb->setChecked(true);
    EXPECT_EQ(scheda_->RecordS()->Item("E").Field("D0100301").Testo(), "1");
    auto* scelta = qobject_cast<QComboBox*>(pannello_->Controllo("D0100401"));
    scelta->setCurrentIndex(3);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it. Index 3 ends up in the record as the text "3".
    emit scelta->activated(3);
    EXPECT_EQ(scheda_->RecordS()->Item("E").Field("D0100401").Testo(), "3");
    EXPECT_EQ(cambi_.back(), "E.D0100401");
}

TEST_F(Pannello, APanelOfRowsShowsOneRowAtATime) {
    pannello_->Pannello(&P("B0"));
    // Rows count from 1, and the first one is on show as soon as the panel is set.
    EXPECT_EQ(pannello_->RigaCorrente(), 1);
    EXPECT_NE(pannello_->Controllo("B0100101"), nullptr);
    // Fields of a row that is not on show have no control at all, so Controllo gives null for
    // them; after the move to row 2 the two answers swap.
    EXPECT_EQ(pannello_->Controllo("B0200101"), nullptr);
    EXPECT_TRUE(pannello_->VaiARiga(2));
    EXPECT_EQ(pannello_->Controllo("B0100101"), nullptr);
    ASSERT_NE(pannello_->Controllo("B0200101"), nullptr);
    // A refused row leaves the current one as it was: still 2 after asking for 4.
    EXPECT_FALSE(pannello_->VaiARiga(4));
    EXPECT_EQ(pannello_->RigaCorrente(), 2);
    pannello_->Pannello(&P("D0"));
    // "D0" is not a panel of rows, so even row 1 is refused.
    EXPECT_FALSE(pannello_->VaiARiga(1));
}

TEST_F(Pannello, ButtonsAndEnteredFieldsReachTheWindow) {
    pannello_->Pannello(&P("F01"));
    // The RF quadro of a code without "G40U": the button of the opening stock is not shown.
    EXPECT_EQ(pannello_->Controllo("BUTTONF02"), nullptr);
    EXPECT_TRUE(pannello_->Controllo("F0100203")->isEnabled());
    P("F01").Campi.Item("BUTTONF02").Visibile = true;
    P("F01").Campi.Item("BUTTONF02").Abilitato = true;
    P("F01").Campi.Item("BUTTONF02").Codice = "SETMERC";
    // Setting the same panel again redraws it, and only then does the button made visible above
    // get a control.
    pannello_->Pannello(&P("F01"));
    std::vector<QString> comandi;
    QObject::connect(pannello_.get(), &ucIsaPanel::ComandoCampo,
                     [&](Record* r, const QString& m, const QString& c) { comandi.push_back(m + ":" + c + (r ? ":r" : "")); });
    auto* b = qobject_cast<QPushButton*>(pannello_->Controllo("BUTTONF02"));
    ASSERT_NE(b, nullptr);
    b->click();
    ASSERT_EQ(comandi.size(), 1u);
    // The slot adds ":r" when a record comes with the command; its absence here shows that a
    // button with no field behind it passes a null record.
    EXPECT_EQ(comandi[0], "BUTTONF02:SETMERC");
    // The control asks through reference arguments: the slot fills in whether to show a tip and
    // its text, and the control reads them when the signal returns.
    QObject::connect(pannello_.get(), &ucIsaPanel::CampoAttivato, [](const QString& m, bool& mostra, QString& testo) {
        mostra = m == "F0100101";
        testo = "Ricavi";
    });
    pannello_->show();
    pannello_->Controllo("F0100101")->setFocus();
    // Focus changes need a shown window and a turn of the event loop before CampoAttivato is sent
    // and the tip is set.
    QApplication::processEvents();
    EXPECT_EQ(pannello_->Controllo("F0100101")->toolTip(), "Ricavi");
    pannello_->Attach(42);
    EXPECT_EQ(pannello_->Finestra(), 42);
    pannello_->Detach();
    EXPECT_EQ(pannello_->Finestra(), 0);
    pannello_->Rilascia();
    // After the release the control holds neither panel nor records.
    EXPECT_EQ(pannello_->Pannello(), nullptr);
    EXPECT_TRUE(pannello_->Records().empty());
}

}  // namespace
}  // namespace provaisa

int main(int argc, char** argv) {
    // Set before QApplication is built, since the platform plugin is chosen there. A platform
    // already named in the environment is kept, so the tests can also be run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
