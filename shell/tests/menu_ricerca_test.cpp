// The find dialog: the list follows the text, the arrows move the current row, OK and cancel,
// and the placement kept in the settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "menu/clmenu.h"
#include "menu/frmfindmenuitem.h"
#include "menu_ambiente.h"

namespace {

using menu_prova::AmbienteMenu;

class Ricerca : public AmbienteMenu {
protected:
    void SetUp() override {
        AmbienteMenu::SetUp();
        menu = std::make_shared<ClMenu>();
        menu->NomeFile = "740.mew";
        menu->NoInterface = true;
        menu->Setup();
        ASSERT_TRUE(messaggi->Testi().empty());
    }
    void Tasto(frmFindMenuItem& d, int tasto) {
        QKeyEvent k(QEvent::KeyPress, tasto, Qt::NoModifier);
        QApplication::sendEvent(d.txtSearch(), &k);
    }
    std::string Sezione() const { return "740\\FINDMENU"; }
    std::shared_ptr<ClMenu> menu;
};

TEST_F(Ricerca, LaListaSegueIlTesto) {
    frmFindMenuItem d;
    d.MenuBar(menu);
    EXPECT_TRUE(d.Cancel());
    EXPECT_EQ(d.windowTitle(), "Ricerca voce di menu");
    EXPECT_TRUE(d.lblCount()->text().isEmpty());
    d.txtSearch()->setText("dichiarante");
    // the popup's caption is part of every path below it
    EXPECT_EQ(d.grdResult()->rowCount(), 10);
    EXPECT_EQ(d.lblCount()->text(), "10 elementi trovati.");
    EXPECT_EQ(d.grdResult()->item(0, 0)->text(), "Dichiarante -> Seleziona dichiarante");
    EXPECT_EQ(d.RigaCorrente(), 1);
    d.txtSearch()->setText("AFFIDABILITÀ indici");  // the accented letter crosses to the file's code page
    ASSERT_EQ(d.grdResult()->rowCount(), 1);
    EXPECT_EQ(d.grdResult()->item(0, 0)->text(), "Dichiarazione -> Indici sintetici di affidabilità (ISA)");
    d.txtSearch()->setText("cerca");  // below "File": never found
    EXPECT_EQ(d.grdResult()->rowCount(), 0);
    EXPECT_EQ(d.lblCount()->text(), "Nessun elemento trovato.");
    d.cmdOK_Click();  // nothing to choose: no message
    EXPECT_TRUE(messaggi->Testi().empty());
    d.txtSearch()->setText("   ");
    EXPECT_EQ(d.grdResult()->rowCount(), 0);
    EXPECT_TRUE(d.lblCount()->text().isEmpty());
}

TEST_F(Ricerca, FrecceOkEAnnulla) {
    frmFindMenuItem d;
    d.MenuBar(menu);
    d.txtSearch()->setText("servizi");
    const int righe = d.grdResult()->rowCount();
    ASSERT_GE(righe, 3);
    Tasto(d, Qt::Key_Down);
    EXPECT_EQ(d.RigaCorrente(), 2);
    Tasto(d, Qt::Key_Up);
    Tasto(d, Qt::Key_Up);  // on the first row it stays
    EXPECT_EQ(d.RigaCorrente(), 1);
    d.grdResult()->setCurrentCell(-1, -1);
    Tasto(d, Qt::Key_Up);  // no current row: the last one
    EXPECT_EQ(d.RigaCorrente(), righe);
    Tasto(d, Qt::Key_Down);  // on the last row it stays
    EXPECT_EQ(d.RigaCorrente(), righe);

    // rows but none current: the user is asked to choose
    d.grdResult()->setCurrentCell(-1, -1);
    d.cmdOK_Click();
    ASSERT_EQ(messaggi->Testi().size(), 1u);
    EXPECT_EQ(messaggi->Testi()[0], "Selezionare un elemento dalla lista.");
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_TRUE(d.Cancel());

    // exactly one row and none current: OK takes it
    d.txtSearch()->setText("rateizzazione");
    d.grdResult()->setCurrentCell(-1, -1);
    d.cmdOK_Click();
    EXPECT_FALSE(d.Cancel());
    ASSERT_NE(d.MenuItem(), nullptr);
    EXPECT_EQ(d.MenuItem()->rClassName(), "KelRd4rat02Lib.cRd4rat02");

    d.cmdCancel_Click();
    EXPECT_TRUE(d.Cancel());
}

TEST_F(Ricerca, RicordaDimensioniEStato) {
    {
        frmFindMenuItem d;  // nothing stored: 7000 x 5000 twips
        EXPECT_EQ(d.width(), 7000 / 15);
        EXPECT_EQ(d.height(), 5000 / 15);
        d.resize(600, 400);
        d.resize(100, 100);  // smaller than the least size snaps back
        EXPECT_EQ(d.width(), 7000 / 15);
        EXPECT_EQ(d.height(), 5000 / 15);
        d.resize(600, 420);
        d.Scarica();
    }
    const std::string r = suite::RadiceRegistro();
    EXPECT_EQ(suite::LeggiImpostazione(r, Sezione(), "WinState", ""), "0");
    EXPECT_EQ(suite::LeggiImpostazione(r, Sezione(), "LastWidth", ""), "9000");
    EXPECT_EQ(suite::LeggiImpostazione(r, Sezione(), "LastHeight", ""), "6300");
    {
        frmFindMenuItem d;
        EXPECT_EQ(d.width(), 600);
        EXPECT_EQ(d.height(), 420);
        d.showMaximized();
        QApplication::processEvents();
        d.Scarica();
    }
    // maximised: the state is stored, the size kept from before
    EXPECT_EQ(suite::LeggiImpostazione(r, Sezione(), "WinState", ""), "2");
    EXPECT_EQ(suite::LeggiImpostazione(r, Sezione(), "LastWidth", ""), "9000");
    frmFindMenuItem d;
    EXPECT_TRUE(d.windowState() & Qt::WindowMaximized);
}

}  // namespace
