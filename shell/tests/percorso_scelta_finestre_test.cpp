// The chooser and the windows of the client area at the frame's first size (1024x768), walked with
// keys and clicks on the demo root: the chooser maximised and restored still shows its rows and
// leaves no empty frame behind when the declarant is closed; Alt+D, Q gives its list the keys, and
// so does the close of a quadro; a double click opens a quadro without opening or closing its
// branch; every window opens inside the client area and fits it, and the area scrolls to a window
// whose least size is larger.
#include <QApplication>
#include <QMenuBar>
#include <QScrollBar>


#include "percorso_fixture.h"

using namespace prova_percorso;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";

class SceltaFinestre : public Percorso {
protected:
    void ApriRossi() {
        AvviaInPrimoPiano(1024, 768);
        ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                             CercaDichiarante(QStringLiteral("ROSSI"))));
        ASSERT_EQ(CodiceFiscaleAperto(), kRossi) << ::testing::PrintToString(dialoghi_);
        messaggi_->Pulisci();
    }
    QMdiSubWindow* FinestraScelta() const {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (s->widget() == f_->sq) return s;
        return nullptr;
    }
    // The windows of the area shown now, but the chooser's.
    std::vector<QMdiSubWindow*> AltreFinestre() const {
        std::vector<QMdiSubWindow*> v;
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (s->widget() != f_->sq && s->isVisible()) v.push_back(s);
        return v;
    }
    // A key to the widget that has the keyboard focus, as the user types it.
    static void Tasto(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, k, m);
        Attendi();
    }
};

// Maximised and restored, the chooser shows its rows; closing the declarant with the chooser
// maximised leaves no empty "Scelta Quadri" frame over the home page.
TEST_F(SceltaFinestre, MassimizzataERipristinataLaSceltaMostraLeRighe) {
    ApriRossi();
    QMdiSubWindow* finestra = FinestraScelta();
    ASSERT_NE(finestra, nullptr);
    finestra->showMaximized();
    Attendi(10);
    EXPECT_TRUE(finestra->isMaximized());
    EXPECT_TRUE(f_->sq->isVisible());
    EXPECT_TRUE(ListaQuadri()->isVisible());
    EXPECT_GT(ListaQuadri()->topLevelItemCount(), 10);
    Fotografa(*f_, "percorso_scelta_massimizzata.png");
    finestra->showNormal();
    Attendi(10);
    EXPECT_TRUE(f_->sq->isVisible());
    EXPECT_TRUE(ListaQuadri()->isVisible());
    Fotografa(*f_, "percorso_scelta_ripristinata.png");

    finestra->showMaximized();
    Attendi(10);
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Chiudi dichiarante")));
    Attendi(10);
    EXPECT_EQ(CodiceFiscaleAperto(), "");
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_FALSE(f_->sq->isVisible());
    Attendi(20);
    Fotografa(*f_, "percorso_scelta_dopo_chiusura_massimizzata.png");
    // Opened again, it shows its rows.
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                         CercaDichiarante(QStringLiteral("ROSSI"))));
    Attendi(10);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_TRUE(ListaQuadri()->isVisible());
    EXPECT_GT(ListaQuadri()->topLevelItemCount(), 10);
}

// Alt+D, Q: the declarant dialog, then the chooser whose list takes the arrow keys at once; after a
// quadro opened from the list is closed with Esc, the list has the keys again.
TEST_F(SceltaFinestre, LaListaDellaSceltaPrendeITastiSenzaUnClic) {
    AvviaInPrimoPiano(1024, 768);
    {
        RispostaModale r(CercaDichiarante(QStringLiteral("ROSSI")));
        QTest::keyClick(f_, Qt::Key_D, Qt::AltModifier);
        Attendi();
        QWidget* tendina = QApplication::activePopupWidget();
        ASSERT_NE(tendina, nullptr) << "Alt+D opens the menu";
        QTest::keyClick(tendina, Qt::Key_Q);
        Attendi(10);
        EXPECT_EQ(r.titoli, std::vector<std::string>{"Selezione Dichiarante"});
    }
    ASSERT_EQ(CodiceFiscaleAperto(), kRossi);
    // The dialog gone, the window system gives the frame back its activation.
    QApplication::setActiveWindow(f_);
    Attendi(10);
    QTreeWidget* lista = ListaQuadri();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), lista);
    QTreeWidgetItem* prima = lista->currentItem();
    Tasto(Qt::Key_Down);
    EXPECT_NE(lista->currentItem(), prima);

    // Down to DI, Enter opens it; Esc closes it; the list has the keys again.
    lista->setCurrentItem(RigaQuadro("740_DI"));
    Tasto(Qt::Key_Return);
    ASSERT_NE(HostAperto(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    Tasto(Qt::Key_Escape);
    Attendi(10);
    ASSERT_EQ(HostAperto(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), lista);
    prima = lista->currentItem();
    Tasto(Qt::Key_Down);
    EXPECT_NE(lista->currentItem(), prima);
}

// A double click on a quadro with sections opens the quadro and leaves its branch as it was: closed
// stays closed, open stays open.
TEST_F(SceltaFinestre, IlDoppioClicNonApreNeChiudeIlRamo) {
    ApriRossi();
    for (bool aperto : {false, true}) {
        SCOPED_TRACE(aperto);
        QTreeWidgetItem* ra = RigaQuadro("740_RA");
        ASSERT_NE(ra, nullptr);
        ra->setExpanded(aperto);
        ASSERT_TRUE(DoppioClicQuadro("740_RA"));
        suite::ui::FinestraMotore* f = FinestraForm();
        ASSERT_NE(f, nullptr) << ::testing::PrintToString(messaggi_->Testi());
        ASSERT_TRUE(f->ChiudiQuadro());
        Attendi(10);
        ra = RigaQuadro("740_RA");
        ASSERT_NE(ra, nullptr);
        EXPECT_EQ(ra->isExpanded(), aperto);
    }
}

// At 1024x768 every window opens inside the client area: the redetermination opened from its row
// of the chooser, the instalment plan and the ISA sheets from the menu, one after the other. The
// ISA window's least size is wider than the area: it stands at the corner and the area scrolls to
// its rest.
TEST_F(SceltaFinestre, OgniFinestraSiApreDentroLAreaDellaCornice) {
    AvviaInPrimoPiano(1024, 768);
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                         CercaDichiarante(QStringLiteral("FERRARI"))));
    ASSERT_FALSE(CodiceFiscaleAperto().empty());
    const QSize area = f_->MdiClient1->viewport()->size();
    auto dentro = [&](QMdiSubWindow* s) {
        const QRect g = s->geometry();
        return g.left() >= 0 && g.top() >= 0 && g.right() < area.width() && g.bottom() < area.height();
    };
    auto chiudi = [&] {
        for (QMdiSubWindow* s : AltreFinestre()) s->close();
        if (f_->m_Modules) f_->m_Modules->Clear();
        Attendi(10);
    };

    // The chooser moved away to the right first, as a user may leave it: the next window still
    // opens inside.
    QMdiSubWindow* scelta = FinestraScelta();
    ASSERT_NE(scelta, nullptr);
    scelta->setGeometry(600, 300, 700, 500);
    Attendi();
    EXPECT_TRUE(DoppioClicQuadro("740_RIDACC"));
    AttendiFinche([&] { return !AltreFinestre().empty(); });
    Attendi(10);
    ASSERT_EQ(AltreFinestre().size(), 1u);
    EXPECT_TRUE(dentro(AltreFinestre()[0])) << AltreFinestre()[0]->geometry().x() << ","
                                           << AltreFinestre()[0]->geometry().y();
    Fotografa(*f_, "percorso_ridacc_nella_cornice.png");
    chiudi();

    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarazione"), QStringLiteral("Piano di rateizzazione")));
    AttendiFinche([&] { return !AltreFinestre().empty(); });
    Attendi(10);
    for (QMdiSubWindow* s : AltreFinestre()) EXPECT_TRUE(dentro(s)) << s->windowTitle().toStdString();
    chiudi();

    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarazione"), QStringLiteral("Indici sintetici di affidabilità (ISA)")));
    AttendiFinche([&] { return !AltreFinestre().empty(); });
    Attendi(10);
    ASSERT_EQ(AltreFinestre().size(), 1u);
    QMdiSubWindow* isa = AltreFinestre()[0];
    EXPECT_EQ(isa->geometry().topLeft(), QPoint(0, 0));
    if (isa->width() > f_->MdiClient1->viewport()->width()) {
        EXPECT_TRUE(f_->MdiClient1->horizontalScrollBar()->isVisible());
    }
    EXPECT_LE(isa->height(), f_->MdiClient1->viewport()->height());
    Fotografa(*f_, "percorso_isa_nella_cornice.png");
    messaggi_->Accoda(suite::vbYes);
    chiudi();
}

}  // namespace
