// The menu engine: loading a menu file into the menu component and the side bar, launches,
// the toolbar mirror, the search and the stored group views.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include "base/errore.h"
#include "menu/clmenu.h"
#include "menu/immagini.h"
#include "menu/kelmenuctl.h"
#include "menu_ambiente.h"
#include "ui/outlbar.h"
#include "ui/pannello.h"

namespace {

using menu_prova::AmbienteMenu;
using suite::ui::KelOutLBar;

// One launch as the menu reports it through OnItemClick. The handler fills it by position with {c,
// m, p, i}, so the order of the fields must match the order of the event's arguments.
struct Lancio {
    std::string classe;
    bool modale;
    std::vector<std::string> parametri;
    std::string id;
};

// Each test loads a menu through Carica or Setup and then looks at what the events left in lanci
// and comandi. The window is declared before the menu, so the menu is destroyed first, while the
// window is still there. The bar and the image lists are plain pointers handed the window at
// construction; the fixture never deletes them.
class MotoreMenu : public AmbienteMenu {
protected:
    void SetUp() override {
        AmbienteMenu::SetUp();
        finestra = std::make_unique<QMainWindow>();
        barra = new KelOutLBar(finestra.get());
        l16 = new ListaImmagini(finestra.get());
        l32 = new ListaImmagini(finestra.get());
        // The parameters arrive by reference, and the push stores a copy, so what the menu does
        // with its vector afterwards cannot alter a recorded launch.
        menu.OnItemClick.Collega([this](const std::string& c, bool m, std::vector<std::string>& p,
                                        const std::string& i) { lanci.push_back({c, m, p, i}); });
        menu.OnSpecialCommand.Collega([this](const std::string& c) { comandi.push_back(c); });
    }
    // Assigns every property first and runs Setup last, because Setup works from them. Anything
    // else a test needs, such as OnlyGroupKey, must be set before this call. Without conComponente
    // the menu runs with NoInterface; without conBarra it gets a null bar.
    void Carica(const std::string& file, bool conBarra = true, bool conComponente = true) {
        menu.NomeFile = file;
        menu.hwnd = suite::ui::HandleDi(finestra.get());
        // The expected text has a blank before the number: a handle of 1234 gives " 1234".
        // Comparing against the bare number would fail.
        h = " " + std::to_string(menu.hwnd);
        menu.NoInterface = !conComponente;
        menu.OutLookBar = conBarra ? barra : nullptr;
        menu.ImageList[0] = l16;
        menu.ImageList[1] = l32;
        menu.MdiParent = finestra.get();
        menu.Setup();
    }
    // The keys in load order, as text. Duplicates and zeros are kept, so the order and the number
    // of loaded lines can be checked together.
    std::vector<std::string> Chiavi() const {
        std::vector<std::string> v;
        for (const auto& m : menu.MenuItems()) v.push_back(std::to_string(m->rKey()));
        return v;
    }

    std::unique_ptr<QMainWindow> finestra;
    KelOutLBar* barra = nullptr;
    ListaImmagini* l16 = nullptr;
    ListaImmagini* l32 = nullptr;
    ClMenu menu;
    std::string h;  // the frame handle as "#HWND" becomes
    std::vector<Lancio> lanci;
    std::vector<std::string> comandi;
};

TEST_F(MotoreMenu, LeRigheMalformateSiSegnalanoEIlRestoSiCarica) {
    Carica("prova.mew");
    // every malformed line has its message, with the line number counted over all lines
    const auto testi = messaggi->Testi();
    // An assertion and not an expectation, because the lines below index testi and would read past
    // its end if a message were absent.
    ASSERT_EQ(testi.size(), 4u) << ::testing::PrintToString(testi);
    EXPECT_NE(testi[0].find("Riga:\t16"), std::string::npos);
    EXPECT_NE(testi[0].find("Salto di livello non corretto."), std::string::npos);
    // rfind with position 0 can match at the start only, so a result of 0 means the message begins
    // with this text.
    EXPECT_EQ(testi[0].rfind("Errore di sintassi nel Menu:     \r\n\r\nFile:\tprova.mew\r\n", 0), 0u);
    EXPECT_NE(testi[1].find("Riga:\t19"), std::string::npos);
    EXPECT_NE(testi[1].find("Livello precedente non definito."), std::string::npos);
    EXPECT_NE(testi[2].find("la chiave 21"), std::string::npos);
    EXPECT_NE(testi[2].find("riga 23"), std::string::npos);
    EXPECT_NE(testi[3].find("\"anno\""), std::string::npos);
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "Attenzione!");
    EXPECT_EQ(messaggi->Mostrati()[2].titolo, "InitMenuCalls");
    EXPECT_EQ(messaggi->Mostrati()[2].icona, suite::Icona::Critico);

    // the lines after the bad ones are loaded; the refused popup takes its child with it
    EXPECT_EQ(Chiavi(), (std::vector<std::string>{"10", "11", "20", "21", "22", "23", "24", "25", "26",
                                                  "27", "28", "40", "0"}));
    EXPECT_EQ(menu.Keywords().Item("RELEASE"), "2023.1");
    EXPECT_EQ(menu.Keywords().Item("anno"), "2023");
    // An unknown keyword throws instead of giving an empty text, so a caller that is unsure of a
    // name has to be ready for Errore.
    EXPECT_THROW(menu.Keywords().Item("manca"), Errore);

    // the menu bar is complete (the completion call was made) and shows the file's entries
    KelMenuCtl* comp = menu.MenuComponent();
    ASSERT_NE(comp, nullptr);
    EXPECT_TRUE(comp->Completato());
    // The component knows its entries by IDMenu, not by the key written in the file. Each lookup
    // therefore goes from the file key to the item, and from the item's IDMenu to the entry; padre
    // holds an IDMenu too.
    const auto* esci = comp->VoceDi(menu.MenuItems().Item("11")->IDMenu());
    ASSERT_NE(esci, nullptr);
    EXPECT_EQ(esci->padre, menu.MenuItems().Item("10")->IDMenu());
    EXPECT_EQ(esci->descrizione, "Esce dal programma");
    EXPECT_EQ(comp->VoceDi(menu.MenuItems().Item("10")->IDMenu())->tipo, 0);
    EXPECT_EQ(comp->VoceDi(menu.MenuItems().Item("23")->IDMenu())->tipo, 2);
    EXPECT_EQ(comp->VoceDi(menu.MenuItems().Item("23")->IDMenu())->caption, "-");
    EXPECT_TRUE(comp->VoceDi(menu.MenuItems().Item("28")->IDMenu())->tipo3);
    EXPECT_FALSE(comp->VoceDi(menu.MenuItems().Item("26")->IDMenu())->abilitato);
    QStringList alto;
    for (QAction* a : finestra->menuBar()->actions()) alto << a->text();
    EXPECT_EQ(alto, (QStringList{"&File", "&Dichiarazione", "Voce semplice", "Malformata"}));

    // breadcrumbs
    EXPECT_EQ(menu.MenuItems().Item("25")->Path(), "Dichiarazione -> Stampe -> Dichiarazione dell'anno");
    EXPECT_EQ(menu.MenuItems().Item("21")->Path(), "Dichiarazione -> Immissione anagrafica");
    EXPECT_EQ(menu.MenuItems().Item("40")->Path(), " -> Voce semplice");
    EXPECT_EQ(menu.MenuItems().Item("24")->Path(), "");
    EXPECT_EQ(menu.MenuItems().Item("28")->Path(), "");

    // the commands tied to toolbar buttons: only those written with "*"
    ASSERT_EQ(menu.ComandiSpeciali().size(), 2u);
    EXPECT_EQ(menu.ComandiSpeciali()[0].sComando, "Exit");
    EXPECT_EQ(menu.ComandiSpeciali()[1].sComando, "Calcolatrice");

    // icons: one per name, 16 and 32 pixels at the same position
    EXPECT_EQ(l16->Count(), 3);
    EXPECT_EQ(l16->Posizione("ANAG"), 1);
    EXPECT_EQ(l32->Posizione("ANAG"), 1);
    EXPECT_EQ(l32->Figura(1).width(), 32);
}

TEST_F(MotoreMenu, BarraLateraleGruppiEVoci) {
    Carica("prova.mew");
    auto& g = barra->Groups();
    // the group whose only entry names a missing line is removed; the empty one without stays
    ASSERT_EQ(g.Count(), 3);
    EXPECT_EQ(g.Item(1)->Key, "b60");
    EXPECT_EQ(g.Item(1)->Caption(), "Archivi");
    EXPECT_EQ(g.Item(2)->Key, "b80");
    EXPECT_EQ(g.Item(3)->Key, "b90");
    auto& voci = g.Item(1)->Items();
    ASSERT_EQ(voci.Count(), 2);  // the entry of the disabled line is not shown
    EXPECT_EQ(voci.Item(1)->Key, "i61");
    EXPECT_EQ(voci.Item(1)->Image, 1);
    EXPECT_EQ(voci.Item(2)->Key, "i62");
    EXPECT_EQ(voci.Item(2)->Image, 0);

    // a side-bar entry launches the line it names, read again from the file
    menu.LanciaApplicazioneOutlookBar(voci.Item(1)->Tag);
    ASSERT_EQ(lanci.size(), 1u);
    EXPECT_EQ(lanci[0].classe, "KelProva.cAnag");
    EXPECT_TRUE(lanci[0].modale);
    EXPECT_EQ(lanci[0].parametri, (std::vector<std::string>{h, "x"}));
    EXPECT_EQ(lanci[0].id, "PRV01");
    // A special command takes the other route: it arrives through OnSpecialCommand and adds
    // nothing to lanci.
    menu.LanciaApplicazioneOutlookBar(g.Item(3)->Items().Item(1)->Tag);
    EXPECT_EQ(comandi, std::vector<std::string>{"Exit"});

    // a reference to no line
    cMenuItem rif;
    // The leading blank makes this an item line and not a keyword line. It reads as level 1, key
    // 77, no icon, caption X, 999 in the class field, node type 5, not modal. The literal is cut
    // after some escapes because a hex escape swallows all the hex digits that follow it: \xA7999
    // would be a single character.
    rif.PackedString("\x20" "1\xA7 77\xA7\xA7X\xA7" "999\xA7\xA7" "5\xA7" "0\xA7");
    messaggi->Pulisci();
    menu.LanciaApplicazioneOutlookBar(rif.PackedString());
    ASSERT_EQ(messaggi->Testi().size(), 1u);
    EXPECT_EQ(messaggi->Testi()[0], "Applicazione non riconosciuta (riferimento 999).");

    // a modal group asks for a declarant before it opens
    int richieste = 0;
    menu.OnRequestAzienda.Collega([&](bool& Cancel) {
        ++richieste;
        Cancel = true;
    });
    // Starts as true so that the first click proves the menu writes false itself, and does not
    // merely leave the variable alone.
    bool annulla = true;
    menu.OutlookHeaderClicked(*g.Item(2), annulla);
    EXPECT_FALSE(annulla);
    EXPECT_EQ(richieste, 0);
    // The first group does ask, and the handler's Cancel travels back through the menu into
    // annulla.
    menu.OutlookHeaderClicked(*g.Item(1), annulla);
    EXPECT_TRUE(annulla);
    EXPECT_EQ(richieste, 1);
}

TEST_F(MotoreMenu, ClicSulMenuComandiEParametri) {
    Carica("prova.mew");
    KelMenuCtl* comp = menu.MenuComponent();
    comp->Clicca(menu.MenuItems().Item("21")->IDMenu());
    comp->Clicca(menu.MenuItems().Item("27")->IDMenu());
    comp->Clicca(menu.MenuItems().Item("28")->IDMenu());
    comp->Clicca(menu.MenuItems().Item("26")->IDMenu());  // disabled: nothing
    // Four clicks give one launch and two commands: 21 is a launch, 27 and 28 are commands, and 26
    // is ignored.
    ASSERT_EQ(lanci.size(), 1u);
    EXPECT_EQ(lanci[0].parametri, (std::vector<std::string>{h, "x"}));
    EXPECT_EQ(comandi, (std::vector<std::string>{"Calcolatrice", "Help"}));

    // the Qt action reaches the same place
    menu.MenuComponent()->Azione(menu.MenuItems().Item("22")->IDMenu())->trigger();
    ASSERT_EQ(lanci.size(), 2u);
    EXPECT_EQ(lanci[1].classe, "KelProva.cAnno");
    // The group key written with "@" stays among the parameters and reaches the handler unchanged;
    // only "#HWND" is replaced.
    EXPECT_EQ(lanci[1].parametri, std::vector<std::string>{"@740|A|B|C|D"});

    // events switched off: no launch
    menu.EnableEvents(false);
    comp->Clicca(menu.MenuItems().Item("21")->IDMenu());
    EXPECT_EQ(lanci.size(), 2u);
    menu.EnableEvents(true);

    std::string descrizione;
    menu.OnSelectMenuItem.Collega([&](const std::string&, const std::string& d) { descrizione = d; });
    comp->Evidenzia(menu.MenuItems().Item("21")->IDMenu());
    EXPECT_EQ(descrizione, "Anagrafica dei dichiaranti");

    // The replacement works in place and only on an element that is exactly "#HWND". A different
    // letter case, or the same text inside a longer one, is left as it is.
    std::vector<std::string> p{"#HWND", "#hwnd", "a#HWND"};
    menu.RisolviParametri(p);
    EXPECT_EQ(p, (std::vector<std::string>{h, "#hwnd", "a#HWND"}));
    // The overload for a Variante follows the same rule on an array, here one that also holds a
    // number.
    Variante v = Variante::Array({"#HWND", 3});
    menu.RisolviParametri(v);
    EXPECT_EQ(v.Elementi()[0].Testo(), h);
}

TEST_F(MotoreMenu, LoSpecchioDellaToolbar) {
    Carica("prova.mew");
    QToolBar tb;
    QAction* calc = tb.addAction("Calcolatrice");
    // The object name is what links a button to a menu command, so it must equal the command name
    // with the same letters.
    calc->setObjectName("Calcolatrice");
    QAction* esci = tb.addAction("Exit");
    esci->setObjectName("Exit");
    KelMenuCtl* comp = menu.MenuComponent();
    const auto idCalc = menu.MenuItems().Item("27")->IDMenu();
    // The menu does not follow the button by itself: the state is copied when RefreshToolbar runs,
    // so each change here is followed by a call. The entry for Exit stays enabled because its own
    // button is.
    calc->setEnabled(false);
    menu.RefreshToolbar(&tb);
    EXPECT_FALSE(comp->VoceDi(idCalc)->abilitato);
    EXPECT_TRUE(comp->VoceDi(menu.MenuItems().Item("11")->IDMenu())->abilitato);
    calc->setEnabled(true);
    menu.RefreshToolbar(&tb);
    EXPECT_TRUE(comp->VoceDi(idCalc)->abilitato);
    // "?help" is not tied to any button
    QAction* help = tb.addAction("Help");
    help->setObjectName("Help");
    help->setEnabled(false);
    menu.RefreshToolbar(&tb);
    EXPECT_TRUE(comp->VoceDi(menu.MenuItems().Item("28")->IDMenu())->abilitato);
}

TEST_F(MotoreMenu, RicercaPerParole) {
    // Written in the file's code page: \xA7 separates the fields, \xE0 and \xC8 are accented
    // letters. Literals are split where the next character is a hex digit, which includes the D of
    // "Dichiarazione". Key 2 is the one entry below "File"; keys 4, 5 and 6 hang under "Stampe".
    ScriviMenu("cerca.mew",
               "primo=riga\r\n"
               " 0\xA7 1\xA7\xA7&File\xA7\xA7\xA7" "1\xA7" "0\xA7\xA7\r\n"
               " 1\xA7 2\xA7\xA7Stampa anno\xA7L.c2\xA7\xA7" "0\xA7" "0\xA7\xA7\r\n"
               " 0\xA7 3\xA7\xA7Stampe\xA7\xA7\xA7" "1\xA7" "0\xA7\xA7\r\n"
               " 1\xA7 4\xA7\xA7" "Dichiarazione dell'anno\xA7L.c4\xA7\xA7" "0\xA7" "0\xA7\xA7\r\n"
               " 1\xA7 5\xA7\xA7Redichiarazione anno\xA7L.c5\xA7\xA7" "0\xA7" "0\xA7\xA7\r\n"
               " 1\xA7 6\xA7\xA7\xA7\xA7\xA7" "4\xA7" "0\xA7\xA7\r\n"
               " 0\xA7 7\xA7\xA7Qualit\xE0 \xC8lite\xA7L.c7\xA7\xA7" "0\xA7" "0\xA7\xA7\r\n");
    Carica("cerca.mew");
    auto chiavi = [&](const std::string& criterio) {
        std::vector<int> v;
        for (const auto& m : menu.FindMenuItems(criterio)) v.push_back(m->rKey());
        return v;
    };
    // Every word must be found, and not from the middle of another word. Key 5 has "anno" but only
    // "Redichiarazione", so it drops out; in key 4 the apostrophe of "dell'anno" lets "anno" count
    // as a word of its own.
    EXPECT_EQ(chiavi("dichiarazione anno"), std::vector<int>{4});
    EXPECT_EQ(chiavi("ANNO"), (std::vector<int>{4, 5}));  // never below "File"
    // The order of the words is free, and "stampe" comes from the parent's caption, since the
    // search runs over the whole path.
    EXPECT_EQ(chiavi("anno stampe"), (std::vector<int>{4, 5}));
    EXPECT_EQ(chiavi("ichiarazione"), std::vector<int>{});
    EXPECT_EQ(chiavi("\xE8lite"), std::vector<int>{7});  // accented letters fold too
    EXPECT_EQ(chiavi(""), (std::vector<int>{1, 3, 4, 5, 6, 7}));  // even popups and separators, whose path is empty
    EXPECT_EQ(chiavi("stampe  anno"), (std::vector<int>{4, 5}));  // an empty word matches all
}

TEST_F(MotoreMenu, SenzaComponenteESenzaBarra) {
    Carica("prova.mew", false, false);
    EXPECT_EQ(menu.MenuComponent(), nullptr);
    // Clicks come from the component, and without one events read as switched off, although nobody
    // called EnableEvents(false).
    EXPECT_FALSE(menu.EnableEvents());
    // no "Livello precedente non definito" without a component: the orphan is kept
    for (const auto& m : menu.MenuItems()) EXPECT_EQ(m->IDMenu(), -1);
    EXPECT_TRUE(menu.MenuItems().Contiene("41"));
    EXPECT_FALSE(menu.MenuItems().Contiene("51"));
    EXPECT_EQ(l16->Count(), 0);  // no icons without the interface
    // A second Quit is accepted and counted like the first.
    menu.Quit();
    menu.Quit();
    EXPECT_EQ(menu.NumeroQuit(), 2);
}

TEST_F(MotoreMenu, SoloChiaveDiGruppo) {
    // Must come before Carica, which runs Setup.
    menu.OnlyGroupKey = true;
    Carica("prova.mew");
    EXPECT_EQ(Chiavi(), std::vector<std::string>{});  // the only line with a group key hangs under a popup
    EXPECT_EQ(barra->Groups().Count(), 0);
}

TEST_F(MotoreMenu, FileMancanteONomeNonValido) {
    // A file that cannot be found ends in one message, not in an exception that leaves Setup.
    Carica("manca.mew");
    ASSERT_EQ(messaggi->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "Menu Setup");
    EXPECT_EQ(messaggi->Testi()[0].rfind("Errore 53 in fase di inizializzazione del Menu: ", 0), 0u);
    messaggi->Pulisci();
    // Setup is called directly from here on, because Carica would put the image list back. It
    // returns true even for the refused name, so the message is what tells the failure.
    menu.ImageList[0] = nullptr;
    menu.NomeFile = "../fuori.mew";
    EXPECT_TRUE(menu.Setup());
    ASSERT_EQ(messaggi->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "InitMenuCalls");
}

TEST_F(MotoreMenu, LeVisteDeiGruppiRestanoDaUnAvvioAlProssimo) {
    // the older place, read once for every group and then removed whole: the values past the
    // groups of today's menu and the other values of the section go too; other sections stay
    suite::SalvaImpostazione("qov", "OTLB", "2", "1");
    suite::SalvaImpostazione("qov", "OTLB", "3", "1");
    suite::SalvaImpostazione("qov", "OTLB", "9", "1");
    suite::SalvaImpostazione("qov", "OTLB", "Larghezza", "2400");
    suite::SalvaImpostazione("qov", "OTLB\\Vecchio", "1", "1");
    suite::SalvaImpostazione("qov", "OTLBX", "1", "1");
    Carica("prova.mew");
    // Precondition of the test: with nine or more groups, the value "9" would belong to one of
    // them and prove nothing about leftovers.
    ASSERT_LT(barra->Groups().Count(), 9);
    EXPECT_EQ(barra->Groups().Item(1)->View(), 0);
    EXPECT_EQ(barra->Groups().Item(2)->View(), 1);
    EXPECT_EQ(barra->Groups().Item(3)->View(), 1);
    // The default "x" coming back means the value is no longer stored.
    for (const char* chiave : {"2", "3", "9", "Larghezza"})
        EXPECT_EQ(suite::LeggiImpostazione("qov", "OTLB", chiave, "x"), "x") << chiave;
    EXPECT_EQ(suite::LeggiImpostazione("qov", "OTLB\\Vecchio", "1", "x"), "x");
    EXPECT_EQ(suite::LeggiImpostazione("qov", "OTLBX", "1", "x"), "1");
    // Both views are turned round from what was loaded, so the stored values can only come from
    // the changes made here.
    barra->Groups().Item(1)->View(1);
    barra->Groups().Item(2)->View(0);
    // Quit is the step that writes the views, one value per group under its position, and it also
    // leaves the component no longer complete.
    menu.Quit();
    EXPECT_EQ(suite::LeggiImpostazione(suite::RadiceRegistro(), "740\\OTLB", "1", ""), "1");
    EXPECT_EQ(suite::LeggiImpostazione(suite::RadiceRegistro(), "740\\OTLB", "2", ""), "0");
    EXPECT_FALSE(menu.MenuComponent()->Completato());

    // A second menu on the same bar stands for the next start. The older place is gone by now, so
    // the views have to come from the values that Quit stored.
    ClMenu altro;
    altro.NomeFile = "prova.mew";
    altro.OutLookBar = barra;
    altro.NoInterface = true;
    messaggi->Pulisci();
    altro.Setup();
    EXPECT_EQ(barra->Groups().Item(1)->View(), 1);
    EXPECT_EQ(barra->Groups().Item(2)->View(), 0);
}

}  // namespace
