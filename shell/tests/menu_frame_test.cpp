// The frame's side of the menus over the program's menu file: loading it into the menu bar, the
// side bar and the desk menu; every road from a click to the launcher or the dispatcher; the
// menu-parse rules; the toolbar refresh; the side-menu modes; screenshots of both modes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QTimer>

#include "com/registro.h"
#include "menu/cmenuitem.h"
#include "menu/kelmenuctl.h"
#include "menu_ambiente.h"
#include "menu_frame_prova.h"
#include "ui/popup.h"

namespace {

using menu_prova::AmbienteMenu;
using menu_prova::FrameProva;

class MenuDelFrame : public AmbienteMenu {
protected:
    void SetUp() override {
        AmbienteMenu::SetUp();
        frame = std::make_unique<FrameProva>();
    }
    void TearDown() override {
        frame.reset();
        AmbienteMenu::TearDown();
    }
    void Avvia(bool desk = false) {
        frame->menuDesk = desk;
        frame->menuFrame->sbInizializzaMenu();
        frame->menuFrame->sbMostraMenuLaterale(true);
        frame->show();
        QApplication::processEvents();
    }
    std::string H() const { return " " + std::to_string(frame->hWnd()); }
    std::int32_t Id(const std::string& chiave) const { return frame->m_oMenuBar->MenuItems().Item(chiave)->IDMenu(); }
    KelMenuCtl* Componente() const { return frame->m_oMenuBar->MenuComponent(); }

    std::unique_ptr<FrameProva> frame;
};

TEST_F(MenuDelFrame, IlFileDelProgrammaSiCaricaSenzaMessaggi) {
    Avvia();
    EXPECT_TRUE(messaggi->Testi().empty()) << ::testing::PrintToString(messaggi->Testi());
    EXPECT_EQ(frame->abilitazioni, 1);
    const auto& kw = frame->m_oMenuBar->Keywords();
    EXPECT_EQ(kw.Item("release"), "2023.1");
    EXPECT_EQ(kw.Item("Anno"), "2023");
    QStringList alto;
    for (QAction* a : frame->menuBar()->actions()) alto << a->text();
    EXPECT_EQ(alto, (QStringList{"&File", "&Dichiarante", "D&ichiarazione", "&Servizi", "&Telematico",
                                 "Str&umenti", "&?"}));
    // side-bar groups, in file order, with their entries
    auto& g = frame->barra->Groups();
    ASSERT_EQ(g.Count(), 6);
    EXPECT_EQ(g.Item(1)->Caption(), "Scelta Quadri");
    EXPECT_EQ(g.Item(2)->Caption(), "Dichiarante");
    EXPECT_EQ(g.Item(2)->Items().Count(), 3);
    EXPECT_EQ(g.Item(4)->Caption(), "Servizi");
    EXPECT_EQ(g.Item(4)->Items().Item(1)->Caption, "Società trasparenti");
    // the instalment plan's line carries its ProgID and access identifier
    auto rate = frame->m_oMenuBar->MenuItems().Item("201");
    EXPECT_EQ(rate->rClassName(), "KelRd4rat02Lib.cRd4rat02");
    EXPECT_EQ(rate->rProcId(), "RD4RAT");
    EXPECT_EQ(rate->Path(), "Dichiarazione -> Piano di rateizzazione");
    // the "#NOCOPIA" tag leaves the class name outside copy mode
    EXPECT_EQ(frame->m_oMenuBar->MenuItems().Item("308")->rClassName(), "KelRd4AdegLib.cRd4adeg");
}

TEST_F(MenuDelFrame, ClicDelMenuFinoAlLanciatore) {
    Avvia();
    Componente()->Clicca(Id("402"));  // modal, "#HWND", access identifier
    ASSERT_EQ(frame->lanci.size(), 1u);
    const auto& l = frame->lanci[0];
    EXPECT_EQ(l.procedura, "REDD");
    EXPECT_EQ(l.classe, "KelRedImpTeQuaLib.cGestImportazione");
    EXPECT_EQ(l.modo, 1);
    EXPECT_EQ(l.parametri, std::vector<std::string>{H()});
    EXPECT_EQ(l.identificativo, "RD4IMP");
    EXPECT_FALSE(l.differito);
    EXPECT_GE(frame->layout, 1);

    Componente()->Clicca(Id("301"));
    EXPECT_EQ(frame->lanci.back().parametri, std::vector<std::string>{"MULTI"});
    EXPECT_EQ(frame->lanci.back().modo, 0);
    // commands go to the dispatcher, with the command name
    Componente()->Clicca(Id("11"));
    Componente()->Clicca(Id("401"));
    Componente()->Clicca(Id("16"));
    EXPECT_EQ(frame->comandi, (std::vector<std::string>{"Findmenuitem", "Telematico", "Exit"}));
    // the highlighted entry's description reaches status-bar panel 1
    Componente()->Evidenzia(Id("204"));
    EXPECT_EQ(frame->pannelli[1], "Schede ISA del dichiarante");
}

TEST_F(MenuDelFrame, ClicDellaBarraLaterale) {
    Avvia();
    auto& g = frame->barra->Groups();
    // an entry of the side bar: the menu line it names, read from the file
    ASSERT_TRUE(frame->barra->ApriGruppo("b930"));
    ASSERT_TRUE(frame->barra->CliccaVoce("i932"));
    ASSERT_EQ(frame->lanci.size(), 1u);
    EXPECT_EQ(frame->lanci[0].classe, "KelRd4ser02Lib.cRd4autoh");
    EXPECT_EQ(frame->lanci[0].identificativo, "RD4S02");
    // the chooser's group starts the chooser and never opens
    frame->lanci.clear();
    EXPECT_FALSE(frame->barra->ApriGruppo("b900"));
    ASSERT_EQ(frame->lanci.size(), 1u);
    EXPECT_EQ(frame->lanci[0].classe, "SceltaQuadri");
    EXPECT_EQ(frame->lanci[0].identificativo, "<mancante>");
    frame->sceltaQuadri = false;
    EXPECT_FALSE(frame->barra->ApriGruppo("b900"));
    EXPECT_EQ(frame->lanci.size(), 1u);
    // a modal group asks for a declarant; none available keeps it closed
    frame->dichiaranteDisponibile = false;
    EXPECT_FALSE(frame->barra->ApriGruppo("b920"));
    EXPECT_EQ(frame->richiesteDichiarante, 1);
    frame->dichiaranteDisponibile = true;
    EXPECT_TRUE(frame->barra->ApriGruppo("b920"));
    // "Immissione anagrafica" with a declarant open is refused with the warning
    frame->codiceFiscale = "RSSMRA80A01H501U";
    ASSERT_TRUE(frame->barra->ApriGruppo("b910"));
    frame->lanci.clear();
    frame->barra->CliccaVoce("i912");
    EXPECT_TRUE(frame->lanci.empty());
    ASSERT_EQ(messaggi->Testi().size(), 1u);
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_EQ(messaggi->Testi()[0].rfind("Risulta attiva l'apertura di una dichiarazione.", 0), 0u);
    // in desk-menu mode the side bar launches nothing
    frame->menuDesk = true;
    frame->codiceFiscale.clear();
    frame->barra->CliccaVoce("i911");
    EXPECT_TRUE(frame->lanci.empty());
    // the popup of the side bar switches the open group's view
    frame->menuDesk = false;
    frame->menuFrame->m_OutLookPopUpMenu_PopUpClick(2, "Icone Piccole", "IP");
    EXPECT_EQ(g.Item("b910")->View(), 1);
    frame->menuFrame->m_OutLookPopUpMenu_PopUpClick(1, "Icone Grandi", "IG");
    EXPECT_EQ(g.Item("b910")->View(), 0);
}

TEST_F(MenuDelFrame, GuardieDelLancio) {
    Avvia();
    auto lancia = [&](const std::string& classe, bool modale, std::vector<std::string> p, const std::string& id) {
        frame->lanci.clear();
        messaggi->Pulisci();
        frame->menuFrame->m_oMenuBar_OnItemClick(classe, modale, Variante::Testi(p), id);
        return !frame->lanci.empty();
    };
    EXPECT_FALSE(lancia("Lib.cX", false, {"a", "NOT_ACTIVATE"}, ""));
    frame->altroQuadroAttivo = true;
    EXPECT_FALSE(lancia("Lib.cX", false, {}, ""));
    frame->altroQuadroAttivo = false;
    // simulation: refused while a quadro is open, except the unified-register classes
    frame->simulazioneAttiva = true;
    frame->quadroAttivo = "740_RP";
    EXPECT_FALSE(lancia("Lib.cX", false, {}, ""));
    ASSERT_EQ(messaggi->Testi().size(), 1u);
    EXPECT_EQ(messaggi->Testi()[0],
              "Risulta attiva la gestione \"Simulazione dichiarazione\".\r\n\r\nE' necessario ritornare nella "
              "\"Dichiarazione dei redditi\" prima di eseguire l'operazione richiesta.");
    EXPECT_TRUE(lancia("KelUniFobnsLib.cQualcosa", false, {}, ""));
    frame->quadroAttivo.clear();
    EXPECT_TRUE(lancia("Lib.cX", false, {}, ""));
    frame->simulazioneAttiva = false;
    // the unified register, modal, while a declarant is open
    frame->codiceFiscale = "RSSMRA80A01H501U";
    EXPECT_FALSE(lancia("KelUniimaziLib.cUniuni01", true, {}, ""));
    EXPECT_TRUE(lancia("KelUniimaziLib.cUniuni01", false, {}, ""));
    EXPECT_TRUE(lancia("KELUNIIMAZILIB.cUniuni01", true, {}, ""));  // the test is case-sensitive
    frame->codiceFiscale.clear();
    EXPECT_TRUE(lancia("KelUniimaziLib.cUniuni01", true, {}, ""));
    // an identifier beginning "321" starts under the VAT procedure
    EXPECT_TRUE(lancia("Lib.cX", false, {}, "321ABC"));
    EXPECT_EQ(frame->lanci[0].procedura, "IVA");
    EXPECT_TRUE(lancia("Lib.cX", false, {}, "ABC321"));
    EXPECT_EQ(frame->lanci[0].procedura, "REDD");
}

TEST_F(MenuDelFrame, RegoleDelleVociInCopiaEInSimulazione) {
    struct Caso {
        const char* riga;
        bool copia, simulazione;
        bool accettata;
        const char* classe;
    };
    const Caso casi[] = {
        {" 1\xA7 1\xA7\xA7V\xA7 Lib.cX #NOCOPIA \xA7\xA7" "0\xA7" "0\xA7", false, true, true, "Lib.cX"},
        {" 1\xA7 1\xA7\xA7V\xA7 Lib.cX #NOCOPIA \xA7\xA7" "0\xA7" "0\xA7", true, true, false, ""},
        {" 0\xA7 1\xA7\xA7V\xA7Lib.cX\xA7\xA7" "0\xA7" "0\xA7\xA7" "a,x#NOCOPIA", true, true, false, ""},
        {" 1\xA7 1\xA7\xA7V\xA7Lib.cX\xA7\xA7" "0\xA7" "0\xA7\xA7" "a,x#NOCOPIA", true, true, true, "Lib.cX"},
        {" 0\xA7 1\xA7\xA7V\xA7Lib.cX\xA7\xA7" "0\xA7" "0\xA7\xA7#MENU_SIMULAZIONE", false, false, false, ""},
        {" 0\xA7 1\xA7\xA7V\xA7Lib.cX\xA7\xA7" "0\xA7" "0\xA7\xA7#MENU_SIMULAZIONE", false, true, true, "Lib.cX"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        frame->copia = c.copia;
        frame->simulazioneDisponibile = c.simulazione;
        cMenuItem m;
        m.PackedString(c.riga);
        bool accettata = true;
        frame->menuFrame->m_oMenuBar_OnParseMenuItem(m, accettata);
        EXPECT_EQ(accettata, c.accettata);
        if (accettata) {
            EXPECT_EQ(m.rClassName(), c.classe);
        }
    }
    // over the program's file: without simulation the simulation popup and its child are gone
    frame->copia = false;
    frame->simulazioneDisponibile = false;
    Avvia();
    EXPECT_FALSE(frame->m_oMenuBar->MenuItems().Contiene("207"));
    EXPECT_FALSE(frame->m_oMenuBar->MenuItems().Contiene("208"));
    EXPECT_TRUE(frame->m_oMenuBar->MenuItems().Contiene("206"));
}

TEST_F(MenuDelFrame, LaRicercaLanciaLaVoceScelta) {
    Avvia();
    // the dialog is modal: the scripted user types, picks the only row and presses OK
    QTimer::singleShot(0, [&] {
        auto* d = frame->menuFrame->FindMenuItem();
        ASSERT_NE(d, nullptr);
        d->txtSearch()->setText("piano rate");
        d->txtSearch()->setText("rateizzazione");
        EXPECT_EQ(d->lblCount()->text(), "1 elementi trovati.");
        d->cmdOK_Click();
    });
    frame->menuFrame->sbCercaVoceMenu();
    ASSERT_EQ(frame->lanci.size(), 1u);
    EXPECT_EQ(frame->lanci[0].classe, "KelRd4rat02Lib.cRd4rat02");
    // the close box launches nothing; the dialog keeps its text for the next time
    QTimer::singleShot(0, [&] {
        auto* d = frame->menuFrame->FindMenuItem();
        EXPECT_EQ(d->txtSearch()->text(), "rateizzazione");
        d->close();
    });
    frame->menuFrame->sbCercaVoceMenu();
    EXPECT_EQ(frame->lanci.size(), 1u);
    EXPECT_TRUE(frame->menuFrame->FindMenuItem()->Cancel());
}

TEST_F(MenuDelFrame, AggiornamentoDellaToolbar) {
    Avvia();
    ClToolbar& tb = *frame->toolbar;
    auto set = std::make_shared<StdToolBar>();
    const std::int32_t tutto = StdToolBar::New | StdToolBar::Save | StdToolBar::Delete | StdToolBar::Print |
                               StdToolBar::Next | StdToolBar::CheckFields;
    set->Enable(tutto);
    frame->menuFrame->RefreshToolbar(set);
    EXPECT_TRUE(tb.TBNew());
    EXPECT_TRUE(tb.TBSave());
    EXPECT_TRUE(tb.TBDelete());
    EXPECT_TRUE(tb.TBPrint());
    EXPECT_FALSE(tb.TBPreview());
    EXPECT_TRUE(tb.TBNext());
    EXPECT_TRUE(tb.TBCheckFields());
    EXPECT_FALSE(tb.Pulsante("Preview")->isEnabled());
    EXPECT_TRUE(tb.Pulsante("New")->isEnabled());

    // the active section's access level is not 2: New, Save and Delete refused, also in the set
    frame->impostazioni["General\\ActiveSection"] = "KelRd4rat02Lib.cRd4rat02";
    frame->moduli = {{"kelrd4rat02lib.crd4rat02", "RD4RAT", true, 0}};
    frame->livelloAccesso = 1;
    frame->menuFrame->RefreshToolbar(set);
    EXPECT_EQ(frame->richiestaAccesso, "LF|QOV|RD4RAT");
    EXPECT_FALSE(tb.TBNew());
    EXPECT_FALSE(tb.Pulsante("Save")->isEnabled());
    EXPECT_TRUE(tb.TBPrint());
    EXPECT_FALSE(set->Test(StdToolBar::New));
    EXPECT_FALSE(set->Test(StdToolBar::Delete));
    EXPECT_TRUE(set->Test(StdToolBar::Print));

    // a closed declaration refuses them too, unless the quadro's attributes say "#skip"
    frame->livelloAccesso = 2;
    frame->codiceAzienda = 12;
    frame->quadroAttivo = "740_RP";
    frame->chiusa = true;
    frame->quadri["740_RP"] = {true, "", false, "", false};
    set->Enable(tutto);
    frame->menuFrame->RefreshToolbar(set);
    EXPECT_FALSE(tb.TBSave());
    frame->quadri["740_RP"].attributi = "x#Skip";
    set->Enable(tutto);
    frame->menuFrame->RefreshToolbar(set);
    EXPECT_TRUE(tb.TBSave());
    frame->codiceAzienda = 0;  // no declarant: the declaration state does not count
    frame->quadri["740_RP"].attributi.clear();
    frame->menuFrame->RefreshToolbar(set);
    EXPECT_TRUE(tb.TBSave());

    // save and PDF: from the quadro, or from its parent for a child quadro; never in simulation
    frame->quadri["740_RP"] = {true, "", true, "740_RPP", false};
    frame->quadri["740_RPP"] = {true, "", false, "", true};
    frame->menuFrame->RefreshToolbar(set);
    EXPECT_TRUE(tb.TBSalvaEPdf());
    frame->simulazioneAttiva = true;
    frame->menuFrame->RefreshToolbar(set);
    EXPECT_FALSE(tb.TBSalvaEPdf());

    // the command entries of the menu follow their buttons
    tb.Pulsante("Calcolatrice")->setEnabled(false);
    frame->menuFrame->RefreshToolbar(set);
    EXPECT_FALSE(Componente()->VoceDi(Id("501"))->abilitato);
    EXPECT_FALSE(Componente()->Azione(Id("501"))->isEnabled());

    frame->menuFrame->RefreshToolbar(nullptr);  // nothing happens
}

TEST_F(MenuDelFrame, ModiDelMenuLaterale) {
    Avvia(false);
    EXPECT_EQ(frame->contenitore->maximumWidth(), 128);
    EXPECT_EQ(frame->desk, nullptr);
    frame->menuFrame->sbVisualizzaMenu();
    EXPECT_EQ(frame->contenitore->maximumWidth(), 0);
    frame->menuFrame->sbVisualizzaMenu();
    EXPECT_EQ(frame->contenitore->maximumWidth(), 128);

    // the switch while a module is active changes nothing and the button snaps back
    frame->moduli = {{"Lib.cX", "", true, 0}};
    frame->toolbar->Value("AttivaNuovoMenu", 1);
    frame->menuFrame->sbAttivaNuovoMenu();
    EXPECT_FALSE(frame->menuDesk);
    EXPECT_EQ(frame->toolbar->Value("AttivaNuovoMenu"), 0);
    frame->moduli.clear();
    frame->menuFrame->sbAttivaNuovoMenu();
    EXPECT_TRUE(frame->menuDesk);
    EXPECT_EQ(frame->impostazioni["General\\AttivaNuovoMenu"], "1");
    EXPECT_EQ(frame->toolbar->Value("AttivaNuovoMenu"), 1);
    ASSERT_NE(frame->desk, nullptr);
    EXPECT_TRUE(frame->desk->Caricato());
    EXPECT_EQ(frame->contenitore->maximumWidth(), 0);
    frame->menuFrame->sbVisualizzaMenu();  // hides the desk menu
    QApplication::processEvents();
    EXPECT_EQ(frame->desk, nullptr);
    frame->menuFrame->sbVisualizzaMenu();
    EXPECT_NE(frame->desk, nullptr);

    frame->menuFrame->sbVisualizzaBarraStato();
    EXPECT_FALSE(frame->barraStato);
    frame->menuFrame->sbEsci();
    EXPECT_EQ(frame->altF4, 1);
}

TEST_F(MenuDelFrame, IlMenuATuttoSchermo) {
    frame->copia = true;  // "#NOCOPIA" entries are left out in copy mode
    Avvia(true);
    ASSERT_NE(frame->desk, nullptr);
    auto* desk = frame->desk->ucDeskMenuWithGadget1();
    std::vector<std::string> sezioni, voci;
    for (const auto& v : desk->Voci()) {
        if (sezioni.empty() || sezioni.back() != v.Sezione) sezioni.push_back(v.Sezione);
        voci.push_back(v.Caption);
    }
    EXPECT_EQ(sezioni, (std::vector<std::string>{"Dichiarante", "Dichiarazione", "Servizi", "Telematico",
                                                 "Strumenti"}));
    EXPECT_EQ(std::count(voci.begin(), voci.end(), "Adeguamento degli archivi"), 0);
    EXPECT_EQ(std::count(voci.begin(), voci.end(), "Piano di rateizzazione"), 1);
    EXPECT_EQ(std::count(voci.begin(), voci.end(), "Calcolatrice"), 0);  // commands stay on the bars
    std::vector<std::string> gadget;
    for (const auto& x : desk->Gadgets()) gadget.push_back(x.Caption);
    ASSERT_EQ(gadget.size(), 12u);  // one for each side-bar entry that is not a command of the shell
    EXPECT_EQ(gadget[0], "Seleziona dichiarante");
    EXPECT_EQ(gadget[3], "Piano di rateizzazione");
    EXPECT_EQ(frame->desk->ucBackPromemoria1()->Procedura(), "740");

    // an entry asks for a deferred launch, with "#HWND" resolved by the frame
    int n = 0;
    for (; n < static_cast<int>(desk->Voci().size()); ++n)
        if (desk->Voci()[static_cast<std::size_t>(n)].Caption == "Importazione da file telematico") break;
    desk->CliccaVoce(n);
    ASSERT_EQ(frame->lanci.size(), 1u);
    EXPECT_TRUE(frame->lanci[0].differito);
    EXPECT_EQ(frame->lanci[0].classe, "KelRedImpTeQuaLib.cGestImportazione");
    EXPECT_EQ(frame->lanci[0].modo, 1);
    EXPECT_EQ(frame->lanci[0].parametri, std::vector<std::string>{H()});
    EXPECT_EQ(frame->lanci[0].identificativo, "<mancante>");
    // a gadget passes its access identifier too
    desk->CliccaGadget(3);
    EXPECT_EQ(frame->lanci.back().classe, "KelRd4rat02Lib.cRd4rat02");
    EXPECT_EQ(frame->lanci.back().identificativo, "RD4RAT");

    // a module window disables the desk menu; closing the last one enables it again
    EXPECT_TRUE(frame->desk->isEnabled());
    auto* sub = frame->mdi->addSubWindow(new QLabel("modulo"));
    sub->show();
    frame->mdi->setActiveSubWindow(sub);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(frame->desk->isEnabled());
    EXPECT_FALSE(frame->desk->IsLonely());
    sub->close();
    delete sub;
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(frame->desk->IsLonely());
    EXPECT_TRUE(frame->desk->isEnabled());
}

TEST_F(MenuDelFrame, IlGruppoDellaSceltaQuadriSiMostraSoloConLaSceltaENonSiApreMai) {
    struct Caso {
        bool sceltaPresente;
    };
    for (const Caso c : {Caso{false}, Caso{true}}) {
        SCOPED_TRACE(c.sceltaPresente ? "con la scelta quadri" : "senza la scelta quadri");
        frame = std::make_unique<FrameProva>();
        frame->sceltaQuadri = c.sceltaPresente;
        Avvia(false);
        auto* scelta = frame->barra->Groups().Item("b900");
        ASSERT_NE(scelta, nullptr);
        EXPECT_EQ(scelta->Visible(), c.sceltaPresente);
        // The open group is the first one with entries, never the chooser's empty one; choosing
        // it asked for no declarant and launched nothing.
        EXPECT_EQ(frame->barra->CurrentGroup(), "b910");
        EXPECT_EQ(frame->richiesteDichiarante, 0);
        EXPECT_TRUE(frame->lanci.empty());
    }
    // The chooser comes and goes: the side bar follows when it is shown again.
    frame->sceltaQuadri = false;
    frame->menuFrame->sbMostraMenuLaterale(true);
    EXPECT_FALSE(frame->barra->Groups().Item("b900")->Visible());
    frame->sceltaQuadri = true;
    frame->menuFrame->sbMostraMenuLaterale(true);
    EXPECT_TRUE(frame->barra->Groups().Item("b900")->Visible());
    // Back to the first group (the closing of a declarant) skips the chooser's group.
    ASSERT_TRUE(frame->barra->ApriGruppo("b930"));
    frame->menuFrame->sbPrimoGruppoBarraLaterale();
    EXPECT_EQ(frame->barra->CurrentGroup(), "b910");
    EXPECT_TRUE(frame->lanci.empty());
}

void Salva(QWidget* w, const char* nome) {
    QDir().mkpath(REDDITI_ARTEFATTI);
    const QString f = QString(REDDITI_ARTEFATTI) + "/" + nome;
    ASSERT_TRUE(w->grab().save(f)) << f.toStdString();
}

TEST_F(MenuDelFrame, FotografiaMenuLaterale) {
    Avvia(false);
    frame->barra->ApriGruppo("b920");
    QApplication::processEvents();
    Salva(frame.get(), "menu_barra_laterale.png");
    // the open popup of the menu bar, on its own
    QMenu* m = frame->menuBar()->actions().at(2)->menu();
    ASSERT_NE(m, nullptr);
    m->popup(QPoint(0, 0));
    QApplication::processEvents();
    Salva(m, "menu_barra_dichiarazione.png");
    m->hide();
}

TEST_F(MenuDelFrame, FotografiaMenuATuttoSchermo) {
    Avvia(true);
    QApplication::processEvents();
    Salva(frame.get(), "menu_desk.png");
}

// The assistant's two items under "Strumenti" are loaded only when the assistant reports itself
// active.
class AssistenteAttivo : public Oggetto {
public:
    AssistenteAttivo() {
        RegistraLettura("Activated", [] { return Variante(true); });
    }
};

TEST_F(MenuDelFrame, LeVociDellAssistenteSoloConLAssistenteAttivo) {
    Avvia();
    EXPECT_FALSE(frame->m_oMenuBar->MenuItems().Contiene("507"));
    EXPECT_FALSE(frame->m_oMenuBar->MenuItems().Contiene("508"));
    frame.reset();
    suite::RegistraClasse("KelAssistant.AssistantManager", [] { return std::make_shared<AssistenteAttivo>(); });
    frame = std::make_unique<FrameProva>();
    Avvia();
    suite::RimuoviClasse("KelAssistant.AssistantManager");
    ASSERT_TRUE(frame->m_oMenuBar->MenuItems().Contiene("507"));
    EXPECT_EQ(frame->m_oMenuBar->MenuItems().Item("507")->rClassName(), "*Assistente");
    EXPECT_TRUE(frame->m_oMenuBar->MenuItems().Contiene("508"));
    EXPECT_TRUE(messaggi->Testi().empty()) << ::testing::PrintToString(messaggi->Testi());
}

}  // namespace
