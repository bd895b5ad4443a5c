// What the user meets in the program's windows, walked with clicks and keys on a freshly laid demo
// root: the home page's tiles and entries start what the menu starts (also after a declarant was
// closed), a value a field refused is never saved, letters in an amount are refused with a
// message, the chooser keeps its rows where they were after a save, and the 760 program's chooser
// names its declarant and shows its status panel.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "menu/frmdeskmenu.h"
#include "menu/menu_frame.h"
#include "percorso_fixture.h"
#include "ui/host.h"
#include "ui/kelinput.h"
#include "ui/outlbar.h"

using namespace prova_percorso;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";
constexpr const char* kDomanda = "I dati risultano essere variati. Si desidera effettuare il salvataggio?";
constexpr const char* kImportoConLettere =
    "Importo non valido: sono ammesse solo cifre, la virgola prima dei decimali e il punto tra le migliaia "
    "(es. 1.234,56).";

class PercorsoFinestre : public Percorso {
protected:
    void AvviaGrande() {
        Avvia();
        f_->resize(1024, 700);
        QApplication::setActiveWindow(f_);
        Attendi();
    }

    void ApriRossi() {
        AvviaGrande();
        ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                             CercaDichiarante(QStringLiteral("ROSSI"))));
        ASSERT_EQ(CodiceFiscaleAperto(), kRossi) << ::testing::PrintToString(dialoghi_);
    }

    // The entry of the home page shown with that caption.
    QPushButton* VoceHome(const QString& testo) const {
        if (!f_->m_frmDeskMenu) return nullptr;
        for (QPushButton* b : f_->m_frmDeskMenu->findChildren<QPushButton*>(QStringLiteral("voceDesk")))
            if (b->text() == testo) return b;
        return nullptr;
    }

    // The "Apri" button of the home page's tile with that caption.
    QPushButton* TesseraHome(const QString& testo) const {
        if (!f_->m_frmDeskMenu) return nullptr;
        for (QLabel* l : f_->m_frmDeskMenu->findChildren<QLabel*>())
            if (l->text() == testo && l->parentWidget())
                if (auto* b = l->parentWidget()->findChild<QPushButton*>()) return b;
        return nullptr;
    }

    // The home page and the side bar start their entries on a timer, once the click is over.
    static void AttendiLancio() {
        QTest::qWait(100);
        Attendi(10);
    }

    static suite::ui::KelInput* Ingresso(QWidget* w, const char* macro) {
        for (auto* c : w->findChildren<suite::ui::KelInput*>())
            if (c->KelMacro() == macro) return c;
        return nullptr;
    }

    // Types into a panel's input as a user does: a click into it, the old text replaced, Tab.
    static void DigitaIngresso(suite::ui::KelInput& c, const QString& testo) {
        QLineEdit* e = c.Editor();
        QApplication::setActiveWindow(e->window());
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, testo);
        QTest::keyClick(e, Qt::Key_Tab);
        Attendi();
    }

    // Quadro DI of the open declarant, from the chooser.
    suite::ui::HostQuadro* ApriDI() {
        EXPECT_TRUE(DoppioClicQuadro("740_DI"));
        suite::ui::HostQuadro* h = HostAperto();
        EXPECT_NE(h, nullptr) << ::testing::PrintToString(messaggi_->Testi());
        return h;
    }
};

// The home page's tiles and entries take clicks, double clicks and Tab and start what their menu
// entries start, also once a declarant was opened and closed again (its chooser stays hidden in
// the client area); the side bar's entries do the same.
TEST_F(PercorsoFinestre, LeTessereELeVociDelMenuPrincipaleAvvianoCioCheAvviaIlMenu) {
    AvviaGrande();
    ASSERT_TRUE(f_->m_frmDeskMenu);
    EXPECT_TRUE(f_->m_frmDeskMenu->isEnabled());
    Fotografa(*f_, "percorso_menu_principale.png");

    // Tab walks from entry to entry. (The page lays its entries out again as the frame resizes:
    // each is looked up when it is used.)
    ASSERT_NE(VoceHome(QStringLiteral("Seleziona dichiarante")), nullptr);
    QApplication::setActiveWindow(f_);
    VoceHome(QStringLiteral("Seleziona dichiarante"))->setFocus(Qt::MouseFocusReason);
    Attendi();
    ASSERT_EQ(QApplication::focusWidget(), VoceHome(QStringLiteral("Seleziona dichiarante")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Attendi();
    ASSERT_EQ(QApplication::focusWidget(), VoceHome(QStringLiteral("Scelta Quadri")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Attendi();
    EXPECT_EQ(QApplication::focusWidget(), VoceHome(QStringLiteral("Chiudi dichiarante")));

    // The tile "Seleziona dichiarante" opens the declarant dialog, as the menu entry does.
    ASSERT_NE(TesseraHome(QStringLiteral("Seleziona dichiarante")), nullptr);
    {
        RispostaModale r(CercaDichiarante(QStringLiteral("ROSSI")));
        QTest::mouseClick(TesseraHome(QStringLiteral("Seleziona dichiarante")), Qt::LeftButton);
        AttendiLancio();
        EXPECT_EQ(r.titoli, std::vector<std::string>{"Selezione Dichiarante"});
    }
    EXPECT_EQ(CodiceFiscaleAperto(), kRossi);
    EXPECT_TRUE(f_->sq->Visibile());
    // The chooser is shown: the home page, where it is still there beneath it, takes no input.
    EXPECT_TRUE(!f_->m_frmDeskMenu || !f_->m_frmDeskMenu->isVisible() || !f_->m_frmDeskMenu->isEnabled());

    // The declarant closed, its chooser hidden: the home page works again. A double click on an
    // entry starts it once.
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Chiudi dichiarante")));
    EXPECT_EQ(CodiceFiscaleAperto(), "");
    Attendi();
    ASSERT_TRUE(f_->m_frmDeskMenu);
    EXPECT_TRUE(f_->m_frmDeskMenu->isVisible());
    EXPECT_TRUE(f_->m_frmDeskMenu->isEnabled());
    Fotografa(*f_, "percorso_menu_principale_dopo_chiusura.png");
    ASSERT_NE(VoceHome(QStringLiteral("Scelta Quadri")), nullptr);
    {
        RispostaModale r(CercaDichiarante(QStringLiteral("BIANCHI")));
        // As the window system delivers a double click: press, release, double click, release.
        QPushButton* voce = VoceHome(QStringLiteral("Scelta Quadri"));
        QTest::mouseClick(voce, Qt::LeftButton);
        QTest::mouseDClick(voce, Qt::LeftButton);
        QTest::mouseRelease(voce, Qt::LeftButton);
        AttendiLancio();
        EXPECT_EQ(r.titoli, std::vector<std::string>{"Selezione Dichiarante"});
    }
    EXPECT_EQ(CodiceFiscaleAperto(), "BNCLRA82C45F205Z");
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Chiudi dichiarante")));

    // The side bar: a click on the entry "Seleziona dichiarante" of its group "Dichiarante".
    f_->bMenuDesk = false;
    f_->sbMostraMenuLaterale(true);
    Attendi();
    auto* barra = f_->OutLookBar->findChild<suite::ui::KelOutLBar*>();
    ASSERT_NE(barra, nullptr);
    ASSERT_EQ(barra->CurrentGroup(), "b910");
    auto* lista = barra->findChild<QListWidget*>();
    ASSERT_NE(lista, nullptr);
    QListWidgetItem* voce = nullptr;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->text() == QStringLiteral("Seleziona dichiarante")) voce = lista->item(i);
    ASSERT_NE(voce, nullptr);
    {
        RispostaModale r(CercaDichiarante(QStringLiteral("VERDI")));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(voce).center());
        AttendiLancio();
        EXPECT_EQ(r.titoli, std::vector<std::string>{"Selezione Dichiarante"});
    }
    EXPECT_EQ(CodiceFiscaleAperto(), "VRDGPP75M10L219I");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

// Quadro DI: a tax code the panel refused ("Codice tributo non valido") stays in the field but is
// never written: the Yes of the closing question names the field and keeps the user on it; the
// window closed without saving leaves the archive as it was.
TEST_F(PercorsoFinestre, UnCodiceTributoRifiutatoNonVieneMaiRegistrato) {
    ApriRossi();
    suite::ui::HostQuadro* h = ApriDI();
    ASSERT_NE(h, nullptr);
    suite::ui::KelInput* codice = Ingresso(h, "QRDICOTRIB");
    ASSERT_NE(codice, nullptr);
    ASSERT_EQ(codice->KelValue().toStdString(), "1811");
    messaggi_->Pulisci();
    DigitaIngresso(*codice, QStringLiteral("ABCD"));
    ASSERT_EQ(messaggi_->Testi(), std::vector<std::string>{"Codice tributo non valido"});

    // Closing with Esc, "Sì" to the question: not saved, the field named, the window open.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Attendi(10);
    const std::vector<std::string> attesi{
        kDomanda,
        "Il campo \"Cod.Tributo\" contiene un valore non accettato (Codice tributo non valido): correggerlo prima "
        "di salvare."};
    EXPECT_EQ(messaggi_->Testi(), attesi);
    ASSERT_EQ(HostAperto(), h);
    EXPECT_EQ(QApplication::focusWidget(), codice->Editor());
    Fotografa(*f_, "percorso_di_valore_rifiutato.png");

    // The toolbar's save is refused the same way.
    messaggi_->Pulisci();
    EXPECT_FALSE(h->EseguiVerbo("SAVE"));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], attesi[1]);

    // "No": closed without saving; opened again it shows the stored code.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Attendi(10);
    EXPECT_EQ(HostAperto(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    h = ApriDI();
    ASSERT_NE(h, nullptr);
    codice = Ingresso(h, "QRDICOTRIB");
    ASSERT_NE(codice, nullptr);
    EXPECT_EQ(codice->KelValue().toStdString(), "1811");
    ASSERT_TRUE(h->Chiudi());
    Attendi();
}

// Letters in an amount are refused with a message and the field keeps its value, in the form
// window (RC) as in a panel (DI); the digits the user typed are not taken for a value.
TEST_F(PercorsoFinestre, LeLettereInUnImportoSonoRifiutateConUnMessaggio) {
    ApriRossi();
    suite::ui::FinestraMotore* rc = nullptr;
    ASSERT_TRUE(DoppioClicQuadro("740_RC"));
    rc = FinestraForm();
    ASSERT_NE(rc, nullptr);
    const QString primaRc = rc->TestoMostrato("RCIMP0058");
    messaggi_->Pulisci();
    DigitaCampo(*rc, "RCIMP0058", QStringLiteral("abc12x"));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{kImportoConLettere});
    EXPECT_EQ(rc->TestoMostrato("RCIMP0058"), primaRc);
    EXPECT_EQ(QApplication::focusWidget(), rc->Editor("RCIMP0058"));
    Fotografa(*f_, "percorso_rc_importo_con_lettere.png");
    // A well-formed amount is then taken.
    messaggi_->Pulisci();
    DigitaCampo(*rc, "RCIMP0058", QStringLiteral("1.234,5"));
    EXPECT_EQ(rc->TestoMostrato("RCIMP0058").toStdString(), "1.234,50");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
    messaggi_->Accoda(suite::vbNo);
    ASSERT_TRUE(rc->ChiudiQuadro());
    Attendi();

    suite::ui::HostQuadro* h = ApriDI();
    ASSERT_NE(h, nullptr);
    suite::ui::KelInput* credito = Ingresso(h, "QRDIMACRE");
    ASSERT_NE(credito, nullptr);
    const QString primaDi = credito->Editor()->text();
    messaggi_->Pulisci();
    DigitaIngresso(*credito, QStringLiteral("abc12x"));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{kImportoConLettere});
    EXPECT_EQ(credito->Editor()->text(), primaDi);
    Fotografa(*f_, "percorso_di_importo_con_lettere.png");
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    ASSERT_TRUE(h->Chiudi());
    Attendi();
}

// After a save the chooser's rows stay where they were: the branch the user closed stays closed,
// the list keeps its scroll position and the row under the mouse is still the quadro just saved.
TEST_F(PercorsoFinestre, DopoIlSalvataggioLaSceltaQuadriNonSpostaLeRighe) {
    ApriRossi();
    QTreeWidget* lista = ListaQuadri();
    ASSERT_NE(lista, nullptr);
    // The user closes RA's branch with the Left key.
    QTreeWidgetItem* ra = RigaQuadro("740_RA");
    ASSERT_NE(ra, nullptr);
    ASSERT_GT(ra->childCount(), 0);
    ASSERT_TRUE(ra->isExpanded());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(ra).center());
    QTest::keyClick(lista->viewport(), Qt::Key_Left);
    Attendi();
    ASSERT_FALSE(ra->isExpanded());
    // Scrolls to RP and double clicks it.
    QTreeWidgetItem* rp = RigaQuadro("740_RP");
    ASSERT_NE(rp, nullptr);
    lista->scrollToItem(rp, QAbstractItemView::PositionAtTop);
    Attendi();
    const int scorrimento = lista->verticalScrollBar()->value();
    ASSERT_GT(scorrimento, 0) << "the list must scroll for this walk";
    const QPoint punto = lista->visualItemRect(rp).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
    Attendi(10);
    suite::ui::FinestraMotore* f = FinestraForm();
    ASSERT_NE(f, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    DigitaCampo(*f, "RPI0026", QStringLiteral("1000,00"));
    Attiva(*f);
    QTest::keyClick(f, Qt::Key_F10);
    Attendi(10);
    ASSERT_EQ(FinestraForm(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(f_->Dichiarazione->Quadro("740_RP")->Stato().Compilato());

    lista = ListaQuadri();
    ASSERT_NE(lista, nullptr);
    ra = RigaQuadro("740_RA");
    ASSERT_NE(ra, nullptr);
    EXPECT_FALSE(ra->isExpanded());
    EXPECT_EQ(lista->verticalScrollBar()->value(), scorrimento);
    QTreeWidgetItem* sotto = lista->itemAt(punto);
    ASSERT_NE(sotto, nullptr);
    EXPECT_EQ(sotto, RigaQuadro("740_RP"));
    Fotografa(*f_, "percorso_scelta_dopo_salvataggio.png");
}

// The 760 program: its chooser shows the status panel and names the company in its header; the
// menu's "Scelta Quadri" over the chooser shown offers another declarant.
class PercorsoFinestre760 : public PercorsoFinestre {
protected:
    void SetUp() override {
        ImpostaProgramma(6);
        PercorsoFinestre::SetUp();
    }
};

TEST_F(PercorsoFinestre760, LaSceltaQuadriMostraIlPannelloDiStatoEIlNomeDellaSocieta) {
    AvviaGrande();
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                         CercaDichiarante(QStringLiteral("ALFA"))));
    ASSERT_EQ(CodiceFiscaleAperto(), "01234567897") << ::testing::PrintToString(dialoghi_);
    ASSERT_TRUE(f_->sq->Visibile());
    auto* pannello = f_->sq->findChild<QWidget*>(QStringLiteral("PannelloStato"));
    ASSERT_NE(pannello, nullptr);
    EXPECT_TRUE(pannello->isVisible());
    QString titolo;
    for (QLabel* l : f_->sq->findChildren<QLabel*>())
        if (l->text().startsWith(QLatin1Char('['))) titolo = l->text();
    EXPECT_TRUE(titolo.startsWith(QStringLiteral("[21] 01234567897 - ALFA NAVIGAZIONE SPA"))) << titolo.toStdString();
    Fotografa(*f_, "percorso_760_scelta_quadri.png");

    // "Scelta Quadri" again: asked whether to choose another declarant; "Sì" opens the dialog.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    dialoghi_.clear();
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                         CercaDichiarante(QStringLiteral("ALFA"))));
    ASSERT_EQ(messaggi_->Testi().size(), 1u) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(messaggi_->Testi()[0],
              "I quadri del dichiarante [21] 01234567897 - ALFA NAVIGAZIONE SPA sono già elencati.\r\n"
              "Si desidera scegliere un altro dichiarante?");
    EXPECT_EQ(dialoghi_, std::vector<std::string>{"Selezione Dichiarante"});
    EXPECT_EQ(CodiceFiscaleAperto(), "01234567897");
    EXPECT_TRUE(f_->sq->Visibile());
}

}  // namespace
