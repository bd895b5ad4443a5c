// The suite's choice list and the tax-code view of the view library.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QTimer>

#include "isam/isam.h"
#include "records/records.h"
#include "ui/listascelta.h"
#include "ui/vistalib.h"

#include "ret/tests/dichiarazione_fixture.h"

namespace {

// Columns are separated by '|'. The row added with 0 becomes the header and isn't counted among
// the choices, so "24" is row 0, "L3" row 1 and "2L" row 2.
suite::ui::ListaScelta Lista() {
    suite::ui::ListaScelta l;
    l.Titolo(QStringLiteral("Lista codici credito"));
    l.AddRow(QStringLiteral("Codice|Descrizione"), 0);
    l.AddRow(QStringLiteral("24|Assunzione detenuti"), 1);
    l.AddRow(QStringLiteral("L3|Beni strumentali 4.0"), 1);
    l.AddRow(QStringLiteral("2L|Beni strumentali"), 1);
    return l;
}

TEST(ListaScelta, ARowChosenGivesItsFirstColumnAndNoChoiceLeavesTheValue) {
    auto l = Lista();
    QString valore = QStringLiteral("L3");
    int selezionata = -1;
    // Show blocks in a modal loop, so the operator's part is queued beforehand; the zero timer
    // fires once that loop is running.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Lista codici credito"));
        auto* t = d->findChild<QTableWidget*>(QStringLiteral("RigheScelta"));
        selezionata = t->currentRow();
        EXPECT_EQ(t->horizontalHeaderItem(0)->text(), QStringLiteral("Codice"));
        t->selectRow(2);
        d->accept();
    });
    EXPECT_TRUE(l.Show(valore));
    EXPECT_EQ(selezionata, 1);  // opened on the current value
    EXPECT_EQ(valore, QStringLiteral("2L"));

    // Rejecting must leave the value from the first choice, "2L", as it was.
    QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
    EXPECT_FALSE(l.Show(valore));
    EXPECT_EQ(valore, QStringLiteral("2L"));
}

TEST(ListaScelta, AScriptAnswersInPlaceOfTheWindow) {
    auto l = Lista();
    // The script is static and answers for every list, not just this one, so it has to be removed
    // at the end or later tests would get no window.
    suite::ui::ListaScelta::ImpostaCopione([](const suite::ui::ListaScelta& lista, QString& valore) {
        valore = lista.Righe().front().section('|', 0, 0);
        return true;
    });
    QString v;
    EXPECT_TRUE(l.Show(v));
    EXPECT_EQ(v, QStringLiteral("24"));
    suite::ui::ListaScelta::ImpostaCopione({});
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class VistaTributi : public RadiceDemo {};

TEST_F(VistaTributi, TheTaxCodeViewListsTheTableFromTheCodeGiven) {
    Pds p;
    ASSERT_TRUE(p.Load("COTRIBU"));
    auto r = p.Record(0);
    r->fdArchivio(p.Handle(0));
    for (int codice : {6858, 6935, 6936}) {
        r->Clear();
        // TREC is the first digit of the code: 6858 gives "6".
        r->Field("TREC").SetValue(std::to_string(codice).substr(0, 1));
        r->Field("CODTRIB").SetValue(codice);
        r->Field("DESCTRIB").SetValue("TRIBUTO " + std::to_string(codice));
        ASSERT_EQ(r->Save(1), 0);
    }
    // A small record with just the key fields. It builds the starting key and, through setBuffer,
    // also decodes the rows the view returns.
    Record chiave;
    chiave.Fields().Add("TREC", 0, 0, 1, 1, 0);
    chiave.Fields().Add("CODTRIB", 1, 1, 2, 4, 0);
    chiave.Field("TREC").SetValue("6");
    // 6900 isn't in the table: the view starts at the first code not below it, so 6858 is left out
    // and 6935 comes first.
    chiave.Field("CODTRIB").SetValue(6900);
    suite::ui::ListaVista l;
    std::string err;
    auto righe = l.Righe("unitctv1", chiave.buffer(), err);
    ASSERT_TRUE(err.empty()) << err;
    ASSERT_EQ(righe.size(), 2u);  // 6935 and 6936, from the code given on
    chiave.setBuffer(righe[0]);
    EXPECT_EQ(chiave.Field("CODTRIB").Intero(), 6935);
    // Goes in as the starting key, now 6935, and comes back holding the chosen row. Row 1 is
    // therefore 6936.
    std::string b = chiave.buffer();
    QString colonna;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* t = d->findChild<QTableWidget*>(QStringLiteral("RigheVista"));
        colonna = t->item(1, 0)->text();
        t->selectRow(1);
        d->accept();
    });
    EXPECT_EQ(l.Mostra("unitctv1", b, "", 1), 0);
    EXPECT_EQ(colonna, QStringLiteral("6936"));
    chiave.setBuffer(b);
    EXPECT_EQ(chiave.Field("CODTRIB").Intero(), 6936);
}

}  // namespace
