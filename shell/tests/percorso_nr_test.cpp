// Quadro NR walked on the demo root at the frame's first size: it opens with its row labels in
// sight (the wide first control does not scroll them away), and on a state code F5 and F4 list
// the states by code and by name, with the quadro's codes only.
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include "percorso_fixture.h"
#include "ui/host.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"

using namespace prova_percorso;

namespace {

class PercorsoNR : public Percorso {
protected:
    // The scroll area of the open quadro's body.
    static QScrollArea* Corpo(suite::ui::HostQuadro& h) {
        QScrollArea* area = nullptr;
        for (auto* a : h.findChildren<QScrollArea*>())
            if (a->widget() && a->widget()->isAncestorOf(h.Pannello())) area = a;
        return area;
    }
};

TEST_F(PercorsoNR, SiApreConLeEtichetteDeiRighiEGliStatiSiScelgonoConF5EF4) {
    AvviaInPrimoPiano(1024, 768);
    ASSERT_NO_FATAL_FAILURE(ScegliDichiarante(QStringLiteral("BIANCHI"), "BNCLRA82C45F205Z"));
    ASSERT_TRUE(DoppioClicQuadro("740_NR1"));
    suite::ui::HostQuadro* h = HostAperto();
    ASSERT_NE(h, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    Attendi(10);
    QScrollArea* area = Corpo(*h);
    ASSERT_NE(area, nullptr);
    // The body is wider than the window, and still shown from its left edge.
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->horizontalScrollBar()->value(), 0);
    Fotografa(*f_, "percorso_nr_aperto.png");
    // In a narrower window the first control, the wide type of taxpayer, takes the focus again:
    // the body shows it from its left edge, with the row's column number before it.
    suite::ui::KelControlloBase* tipo = nullptr;
    for (auto* c : h->findChildren<suite::ui::KelControlloBase*>())
        if (c->KelMacro() == "NRTIPOCONT") tipo = c;
    ASSERT_NE(tipo, nullptr);
    h->resize(560, h->height());
    Attendi();
    ASSERT_LT(area->viewport()->width(), tipo->width() + 100);
    Attiva(*h);
    h->findChild<suite::ui::KelCF*>()->Editor()->setFocus(Qt::TabFocusReason);
    Attendi();
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    ASSERT_NE(tipo->findChild<QComboBox*>(), nullptr);
    tipo->findChild<QComboBox*>()->setFocus(Qt::BacktabFocusReason);
    Attendi();
    EXPECT_LE(area->horizontalScrollBar()->value(), tipo->mapTo(area->widget(), QPoint(0, 0)).x());
    Fotografa(*f_, "percorso_nr_stretto.png");
    h->resize(f_->MdiClient1->viewport()->size());
    Attendi();

    suite::ui::KelInput* stato = nullptr;
    for (auto* in : h->findChildren<suite::ui::KelInput*>())
        if (in->KelMacro() == "NRALTCITCEST3") stato = in;
    ASSERT_NE(stato, nullptr);
    Attiva(*h);
    QTest::mouseClick(stato->Editor(), Qt::LeftButton);
    for (const auto& [tasto, scelto, nome] : {std::tuple{Qt::Key_F4, "037", "GERMANIA"}, std::tuple{Qt::Key_F5, "071", "SVIZZERA"}}) {
        QStringList codici;
        {
            RispostaModale risposta([&codici, scelto = scelto](QDialog& d) {
                auto* t = d.findChild<QTableWidget*>(QStringLiteral("RigheVista"));
                for (int i = 0; t && i < t->rowCount(); ++i) {
                    codici << t->item(i, 0)->text().trimmed();
                    if (codici.back() == QLatin1String(scelto)) t->selectRow(i);
                }
                Fotografa(d, "percorso_nr_lista_stati.png");
                d.accept();
            });
            QTest::keyClick(stato->Editor(), tasto);
            Attendi(10);
        }
        ASSERT_FALSE(codici.isEmpty()) << scelto;
        for (const auto& c : codici) EXPECT_TRUE(!c.isEmpty() && c.front().isDigit()) << c.toStdString();
        EXPECT_EQ(stato->KelValue().trimmed().toStdString(), scelto);
        suite::ui::KelControlloBase* descrizione = nullptr;
        for (auto* c : h->findChildren<suite::ui::KelControlloBase*>())
            if (c->KelMacro() == "NRDESCREST1") descrizione = c;
        ASSERT_NE(descrizione, nullptr);
        EXPECT_EQ(descrizione->KelValue().trimmed().toStdString(), nome);
    }
    Fotografa(*f_, "percorso_nr_stato_scelto.png");
}

}  // namespace
