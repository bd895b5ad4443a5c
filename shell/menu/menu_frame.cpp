/*
 * Ties the menu engine, the side bar, the toolbar, the desk menu and the find dialog to the main
 * frame, which is reached only through frame_. sbInizializzaMenu creates the engine, lends it the
 * frame's controls and connects the events before running its Setup. From then on a choice in the
 * menu or side bar comes back to a handler here, which asks the frame whether it may go ahead and
 * then launches or refuses it. The engine and the desk menu pointer are kept by the frame, so
 * methods fetch them again on each call and allow for their absence. Scarica undoes the bindings
 * at unload.
 */
#include "menu/menu_frame.h"

#include <QMdiArea>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <cctype>

#include "base/cp1252.h"
#include "menu/clmenu.h"
#include "menu/cltoolbar.h"
#include "menu/frmdeskmenu.h"
#include "menu/frmfindmenuitem.h"
#include "menu/immagini.h"
#include "ret/childapp.h"
#include "services/messaggi.h"
#include "ui/outlbar.h"
#include "ui/popup.h"

namespace {

std::string Maiuscolo(std::string s) {
    // The cast to unsigned char matters: accented CP1252 bytes can be negative as char, and
    // toupper is undefined for those.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Minuscolo(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void Avviso(const std::string& testo) {
    suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!");
}

// The group of the quadro chooser: its caption lies within "Scelta Quadri" (any letter case).
bool EGruppoSceltaQuadri(const suite::ui::GruppoOutLBar& gruppo) {
    // The caption is looked for inside the fixed text, not the other way round: "QUADRI" matches,
    // while "Scelta quadri extra" does not.
    return std::string("scelta quadri").find(Minuscolo(gruppo.Caption())) != std::string::npos;
}

const char* const TestoDichiarazioneAperta =
    "Risulta attiva l'apertura di una dichiarazione.\r\n\r\n"
    "E' necessario chiuderle prima di eseguire l'operazione richiesta.";

}  // namespace

MenuFrame::MenuFrame(IFrameMenu& frame, QObject* parent) : QObject(parent), frame_(frame) {
    // Both lists are children of this object, so Qt deletes them with it.
    iml_[0] = new ListaImmagini(this);
    iml_[0]->setObjectName("imlMenu0");
    iml_[1] = new ListaImmagini(this);
    iml_[1]->setObjectName("imlMenu1");
}

MenuFrame::~MenuFrame() {
    // The helper menu is created without a parent, so it has to be deleted by hand. The dialog's
    // QPointer is already null if something else destroyed it first.
    delete mnuComodo_;
    if (m_frmFindMenuItem) delete m_frmFindMenuItem.data();
}

ListaImmagini* MenuFrame::imlMenu(int i) const { return i == 0 || i == 1 ? iml_[i].data() : nullptr; }

// ---- set-up --------------------------------------------------------------------------------------

void MenuFrame::sbInizializzaMenu() {
    // Each call puts a new engine in the frame, while the helper menu and the side bar's popup are
    // created once and reused.
    auto menu = std::make_shared<ClMenu>();
    frame_.MenuBar() = menu;
    if (!mnuComodo_) {
        mnuComodo_ = new QMenu(QStringLiteral("Comodo"));
        mnuComodo_->setObjectName("mnuComodo");
        mnuComodo_->addAction(QStringLiteral("Comodo"))->setObjectName("mniComodo");
    }
    menu->MenuItemComodo = mnuComodo_;
    menu->MdiParent = frame_.Finestra();
    menu->hwnd = frame_.hWnd();
    menu->ImageList[0] = iml_[0];
    menu->ImageList[1] = iml_[1];
    menu->OutLookBar = frame_.OutLookBar();
    menu->NomeFile = frame_.fnFileMenu(frame_.Procedura());

    // The events are connected before Setup, so anything the engine raises while setting up
    // already finds its handler.
    menu->OnItemClick.Collega([this](const std::string& c, bool m, std::vector<std::string>& p,
                                     const std::string& i) {
        m_oMenuBar_OnItemClick(c, m, Variante::Testi(p), i);
    });
    menu->OnSpecialCommand.Collega([this](const std::string& c) { m_oMenuBar_OnSpecialCommand(c); });
    menu->OnRequestAzienda.Collega([this](bool& c) { m_oMenuBar_OnRequestAzienda(c); });
    menu->OnSelectMenuItem.Collega(
        [this](const std::string& c, const std::string& d) { m_oMenuBar_OnSelectMenuItem(c, d); });
    menu->OnParseMenuItem.Collega([this](cMenuItem& m, bool& a) { m_oMenuBar_OnParseMenuItem(m, a); });

    if (auto* barra = frame_.OutLookBar()) {
        // The side bar outlives a single set-up. Without this, a second call would add the
        // handlers again and one click would run them twice.
        barra->HeaderClick.ScollegaTutti();
        barra->ItemClick.ScollegaTutti();
        barra->ContextMenu.ScollegaTutti();
        barra->HeaderClick.Collega([this](suite::ui::GruppoOutLBar& g, bool& c) { OutLookBar_HeaderClick(g, c); });
        barra->ItemClick.Collega([this](suite::ui::VoceOutLBar& v) { OutLookBar_ItemClick(v); });
        barra->ContextMenu.Collega([this](int, int, int, int) { OutLookBar_ContextMenu(); });
    }
    if (!popup_) {
        popup_ = std::make_unique<suite::ui::PopUpMenu>();
        // m_OutLookPopUpMenu_PopUpClick recognises the choice by these exact captions, so a change
        // here must be made there too.
        popup_->Add("Icone Grandi", "IG");
        popup_->Add("Icone Piccole", "IP");
        popup_->PopUpClick.Collega([this](int i, const std::string& c, const std::string& t) {
            m_OutLookPopUpMenu_PopUpClick(i, c, t);
        });
    }

    // The order counts: the frame enables or disables entries that Setup has created, and the side
    // bar's groups are adjusted last.
    menu->Setup();
    frame_.sbAbilitaVociMenu(*menu);
    sbAggiornaGruppiBarraLaterale();
}

void MenuFrame::Scarica() {
    if (auto& menu = frame_.MenuBar()) {
        try {
            menu->Quit();
        } catch (...) {
            // unloading goes on: a menu that cannot quit must not keep the frame open
        }
        // The engine is held by a shared pointer and may live on after the frame's controls, so
        // the borrowed pointers are cleared even when Quit has failed.
        menu->MenuItemComodo = nullptr;
        menu->ImageList[0] = nullptr;
        menu->ImageList[1] = nullptr;
        menu->OutLookBar = nullptr;
        menu->MdiParent = nullptr;
    }
    if (m_frmFindMenuItem) {
        m_frmFindMenuItem->Scarica();
        // Deleting the dialog also nulls the QPointer, so the destructor does not delete it twice
        // and a later search would create a new one.
        delete m_frmFindMenuItem.data();
    }
}

// ---- handlers of the menu engine ---------------------------------------------------------------

void MenuFrame::m_oMenuBar_OnItemClick(const std::string& NomeClasse, bool Modal, const Variante& Parametri,
                                       const std::string& Identificativo) {
    // The checks run in sequence and the first refusal ends the click; the two frame checks come
    // before any warning of this method, so at most one of its messages appears.
    if (!frame_.fnVerificaQuadroAttivabile(Parametri)) return;
    if (!frame_.fnControllaAltroQuadroAttivo(NomeClasse)) return;
    // With a quadro open in simulation, only classes whose name contains this text, in any letter
    // case, get through.
    if (!frame_.QuadroAttivo().empty() && Maiuscolo(NomeClasse).find("KELUNIFOBNSLIB") == std::string::npos &&
        frame_.SimulazioneAttiva()) {
        Avviso("Risulta attiva la gestione \"Simulazione dichiarazione\".\r\n\r\n"
               "E' necessario ritornare nella \"Dichiarazione dei redditi\" prima di eseguire l'operazione "
               "richiesta.");
        return;
    }
    // The class name is compared exactly, case included, and the same class launched non-modally
    // is not stopped.
    if (!frame_.CodiceFiscaleDichiarante().empty() && NomeClasse == "KelUniimaziLib.cUniuni01" && Modal) {
        Avviso(TestoDichiarazioneAperta);
        return;
    }
    // rfind with position 0 is a prefix test: "32105" takes the name of procedure 1, while "13210"
    // takes that of the active procedure.
    const std::string procedura = Identificativo.rfind("321", 0) == 0
                                      ? frame_.fnNomeProcedura(1)
                                      : frame_.fnNomeProcedura(frame_.ProceduraAttiva());
    // RunModule takes its parameter by non-const reference, so it gets a copy and the caller's
    // value stays as it was.
    Variante param = Parametri;
    frame_.RunModule(procedura, NomeClasse, static_cast<std::int16_t>(Modal ? 1 : 0), param,
                     Variante(Identificativo));
    frame_.MDIForm_Resize();
}

void MenuFrame::m_oMenuBar_OnParseMenuItem(cMenuItem& mnuItem, bool& bAddItem) {
    std::string classe = mnuItem.rClassName();
    // In a copy the marker drops the entry. Otherwise the marker must be cut out, or it would
    // remain part of the class name: "Lib.cClasse #NOCOPIA" becomes "Lib.cClasse".
    if (classe.find("#NOCOPIA") != std::string::npos) {
        if (frame_.bSiCopia()) {
            bAddItem = false;
            return;
        }
        // 8 is the length of "#NOCOPIA"; the loop removes repeated markers too.
        for (std::size_t p; (p = classe.find("#NOCOPIA")) != std::string::npos;) classe.erase(p, 8);
        const auto a = classe.find_first_not_of(" \t");
        const auto b = classe.find_last_not_of(" \t");
        // A name made only of blanks has no first character to keep and becomes empty.
        mnuItem.rClassName(a == std::string::npos ? std::string() : classe.substr(a, b - a + 1));
    }
    const auto& args = mnuItem.rArgs();
    if (args.empty()) return;
    for (const auto& e : args) {
        // Among the arguments the marker counts only at level 0, and it is left in the text when
        // the entry is kept.
        if (mnuItem.rLivello() == 0 && frame_.bSiCopia() && e.find("#NOCOPIA") != std::string::npos) {
            bAddItem = false;
            return;
        }
        // Availability is written straight into bAddItem, so this argument can switch the entry on
        // as well as off.
        if (e.find("#MENU_SIMULAZIONE") != std::string::npos) bAddItem = frame_.bSimulazioneDisponibile();
    }
}

void MenuFrame::m_oMenuBar_OnRequestAzienda(bool& Cancel) {
    Cancel = false;
    if (!frame_.fnRichiediDichiarante(true)) Cancel = true;
}

void MenuFrame::m_oMenuBar_OnSelectMenuItem(const std::string&, const std::string& DescStatus) {
    // Menu texts are CP1252 and the status panel is given UTF-8.
    frame_.StatusPanel(1, suite::Cp1252ToUtf8(DescStatus));
}

void MenuFrame::m_oMenuBar_OnSpecialCommand(const std::string& Comando) { frame_.sbEseguiComando(Comando); }

// ---- side bar ------------------------------------------------------------------------------------

void MenuFrame::sbAggiornaGruppiBarraLaterale() {
    auto* barra = frame_.OutLookBar();
    if (!barra) return;
    const bool scelta = frame_.SceltaQuadriPresente();
    // Groups are numbered from 1. Visibility is settled before the open group is checked, because
    // sbPrimoGruppoBarraLaterale picks only among visible groups.
    for (int i = 1; i <= barra->Groups().Count(); ++i)
        if (auto* g = barra->Groups().Item(i); g && EGruppoSceltaQuadri(*g)) g->Visible(scelta);
    auto* aperto = barra->Groups().Item(barra->CurrentGroup());
    if (!aperto || EGruppoSceltaQuadri(*aperto)) sbPrimoGruppoBarraLaterale();
}

void MenuFrame::sbPrimoGruppoBarraLaterale() {
    auto* barra = frame_.OutLookBar();
    if (!barra) return;
    // If no group qualifies, the loop ends and the current group stays open.
    for (int i = 1; i <= barra->Groups().Count(); ++i) {
        auto* g = barra->Groups().Item(i);
        if (g && g->Visible() && !EGruppoSceltaQuadri(*g)) {
            barra->CurrentGroup(g->Key);
            return;
        }
    }
}

void MenuFrame::OutLookBar_HeaderClick(suite::ui::GruppoOutLBar& gruppo, bool& Cancel) {
    if (EGruppoSceltaQuadri(gruppo)) {
        if (frame_.SceltaQuadriPresente()) {
            // The module is started with omitted arguments, held in a variable because RunModule
            // needs one it can modify.
            Variante nessuno = Variante::Mancante();
            frame_.RunModule(frame_.fnNomeProcedura(frame_.Procedura()), "SceltaQuadri", 0, nessuno,
                             Variante::Mancante());
        }
        // Cancelled whether or not the chooser was launched, which keeps this group from ever
        // opening. For other groups the engine decides.
        Cancel = true;
        return;
    }
    if (auto& menu = frame_.MenuBar()) menu->OutlookHeaderClicked(gruppo, Cancel);
}

void MenuFrame::OutLookBar_ItemClick(suite::ui::VoceOutLBar& voce) {
    // Copies: the launch may rebuild the side bar.
    const std::string chiave = voce.Key;
    const std::string caption = voce.Caption;
    // The entry's key doubles as the class name in this check.
    if (!frame_.fnControllaAltroQuadroAttivo(chiave)) return;
    if (!frame_.CodiceFiscaleDichiarante().empty() && caption == "Immissione anagrafica") {
        Avviso(TestoDichiarazioneAperta);
        return;
    }
    sbLanciaVoceBarraLaterale(chiave, caption);
}

void MenuFrame::sbLanciaVoceBarraLaterale(const std::string& chiave, const std::string&) {
    try {
        if (frame_.bMenuDesk()) return;
        auto* barra = frame_.OutLookBar();
        auto& menu = frame_.MenuBar();
        if (!barra || !menu) return;
        // The key is searched group by group and the first match is launched. A key found nowhere
        // ends quietly.
        for (int i = 1; i <= barra->Groups().Count(); ++i) {
            auto* g = barra->Groups().Item(i);
            auto* v = g ? g->Items().Item(chiave) : nullptr;
            if (!v) continue;
            // Copied for the same reason as in OutLookBar_ItemClick: the entry may be gone before
            // the launch returns.
            const std::string tag = v->Tag;
            menu->LanciaApplicazioneOutlookBar(tag);
            return;
        }
    } catch (...) {
        // an entry that cannot be launched from the side bar leaves the menu as it is
    }
}

void MenuFrame::OutLookBar_ContextMenu() {
    auto& menu = frame_.MenuBar();
    // The engine raises no menu events while Show runs, so moving over the popup cannot start a
    // command or change the status text.
    if (menu) menu->EnableEvents(false);
    if (popup_) popup_->Show(frame_.Finestra(), -1, -1);
    if (menu) menu->EnableEvents(true);
}

void MenuFrame::m_OutLookPopUpMenu_PopUpClick(int, const std::string& CaptionMenu, const std::string&) {
    auto* barra = frame_.OutLookBar();
    if (!barra) return;
    // -1 stands for an unknown caption and leaves the view alone; 0 is large icons and 1 small.
    // Only the current group changes.
    int vista = -1;
    if (CaptionMenu == "Icone Grandi") vista = 0;
    if (CaptionMenu == "Icone Piccole") vista = 1;
    if (vista < 0) return;
    if (auto* g = barra->Groups().Item(barra->CurrentGroup())) g->View(vista);
}

// ---- toolbar -------------------------------------------------------------------------------------

std::string MenuFrame::fnIdentificativoModulo(const std::string& sClassName) {
    // Both names are lowered before comparing. An empty result means the class is not among the
    // loaded modules.
    const std::string cercata = Minuscolo(sClassName);
    for (const auto& m : frame_.Moduli())
        if (Minuscolo(m.classe) == cercata) return m.identificativo;
    return {};
}

void MenuFrame::RefreshToolbar(const std::shared_ptr<StdToolBar>& m_oMyToolbar) {
    if (!m_oMyToolbar) return;
    ClToolbar* tb = frame_.Toolbar();
    if (!tb) return;
    // A reference to the caller's own set: the operations disabled further down are seen by the
    // module that passed it in.
    StdToolBar& set = *m_oMyToolbar;

    bool scrittura = true;
    const std::string sezione = frame_.fnLeggiImpostazione("General", "ActiveSection", "");
    if (!sezione.empty()) {
        const int livello =
            frame_.LivelloAccesso("LF", frame_.fnCodiceProceduraPrivacy(), fnIdentificativoModulo(sezione));
        // Only level 2 allows writing. Levels 0 and 1 take it away, and -1, with no access
        // manager, leaves it granted.
        if (livello >= 0) scrittura = livello == 2;
    }
    const std::string quadro = frame_.QuadroAttivo();
    // A closed declaration blocks writing only with a company and a quadro open, and a quadro
    // whose attributes contain "#SKIP" is exempt.
    if (frame_.CodiceAzienda() != 0 && scrittura && !quadro.empty() && frame_.DichiarazioneChiusa()) {
        if (Maiuscolo(frame_.DescrittoreQuadro(quadro).attributi).find("#SKIP") == std::string::npos)
            scrittura = false;
    }

    // Only New, Save and Delete depend on the write permission; printing, preview and moving
    // between records follow the module's set alone, so a read-only user can still browse.
    tb->TBNew(scrittura && set.Test(StdToolBar::New));
    tb->TBSave(scrittura && set.Test(StdToolBar::Save));
    tb->TBDelete(scrittura && set.Test(StdToolBar::Delete));
    tb->TBPrint(set.Test(StdToolBar::Print));
    tb->TBPreview(set.Test(StdToolBar::Preview));
    tb->TBNext(set.Test(StdToolBar::Next));
    tb->TBPrevious(set.Test(StdToolBar::Previous));
    tb->TBLast(set.Test(StdToolBar::Last));
    tb->TBFirst(set.Test(StdToolBar::First));
    tb->TBCheckFields(set.Test(StdToolBar::CheckFields));

    // The module sees the operations the shell refused.
    if (set.Test(StdToolBar::New) && !tb->TBNew()) set.Disable(StdToolBar::New);
    if (set.Test(StdToolBar::Save) && !tb->TBSave()) set.Disable(StdToolBar::Save);
    if (set.Test(StdToolBar::Delete) && !tb->TBDelete()) set.Disable(StdToolBar::Delete);

    bool pdf = false;
    if (!frame_.SimulazioneAttiva() && !quadro.empty()) {
        IFrameMenu::Quadro q = frame_.DescrittoreQuadro(quadro);
        // A child quadro takes the save-and-PDF flag from its parent, one level up only. With no
        // parent key its own flag counts.
        if (q.figlio && !q.chiavePadre.empty()) q = frame_.DescrittoreQuadro(q.chiavePadre);
        pdf = q.salvaEPdf;
    }
    tb->TBSalvaEPdf(pdf);

    if (auto& menu = frame_.MenuBar()) menu->RefreshToolbar(tb->BandObject());
}

// ---- side-menu modes -----------------------------------------------------------------------------

bool MenuFrame::fnModuliAttiviPresenti() {
    // Stops at the first active module. A failure answers false, which lets sbAttivaNuovoMenu go
    // on with the switch.
    try {
        for (const auto& m : frame_.Moduli())
            if (m.attivo) return true;
    } catch (...) {
        // a modules list that cannot be walked counts as no active module
    }
    return false;
}

void MenuFrame::sbMostraMenuLaterale(bool bMostra) {
    QWidget* contenitore = frame_.pctOutLookBar();
    auto& desk = frame_.DeskMenu();
    // desk refers to the frame's own pointer, so setting it to null here is what tells
    // sbVisualizzaMenu that no desk is open. Deletion is deferred, since the call may come from
    // the desk itself.
    auto chiudiDesk = [&] {
        if (desk) {
            desk->Scarica();
            desk->hide();
            desk->deleteLater();
            desk = nullptr;
        }
    };
    if (!bMostra) {
        chiudiDesk();
        if (contenitore) contenitore->setFixedWidth(0);
    } else if (frame_.bMenuDesk()) {
        if (contenitore) contenitore->setFixedWidth(0);
        // sbCreaDeskMenu stores the new desk in the frame's pointer, the one desk refers to, so
        // the test below sees whether creation worked.
        if (!desk) sbCreaDeskMenu();
        try {
            if (desk) desk->Mostra();
        } catch (...) {
            // a desk that cannot be shown leaves the side column empty; the frame goes on
        }
    } else {
        // 1920 twips at 15 per pixel give a width of 128 pixels.
        if (contenitore) contenitore->setFixedWidth(LarghezzaBarraTwips / TwipsPerPixel);
        chiudiDesk();
        sbAggiornaGruppiBarraLaterale();
    }
    try {
        frame_.MDIForm_Resize();
    } catch (...) {
        // A failed resize is tolerated only in desk mode; with the side bar it goes on to the
        // caller.
        if (!frame_.bMenuDesk()) throw;
    }
}

void MenuFrame::sbCreaDeskMenu() {
    try {
        frmDeskMenu* d = frame_.NuovoDeskMenu();
        if (!d) return;
        // Stored before it is configured, so a desk whose set-up throws halfway can still be shown
        // and closed through the frame.
        frame_.DeskMenu() = d;
        d->Gestore(this);
        d->ModuloAbilitato(true);
        d->CodiceAzienda(frame_.CodiceAzienda());
        auto& menu = frame_.MenuBar();
        // The file and folder come from the engine when there is one, so the desk reads the same
        // menu; otherwise they are worked out from the procedure and the program's path.
        d->MenuName(menu ? menu->NomeFile : frame_.fnFileMenu(frame_.Procedura()));
        d->MainPath(menu ? menu->CartellaMenu() : ChildApp().PathProgramma() + "etc/");
        d->UserPath(ChildApp().PathUtente());
        d->DllResourceName("KelRedResource.dll");
        d->UserID(frame_.UserID());
    } catch (...) {
        // a desk not fully set up shows what it has; the frame goes on
    }
}

void MenuFrame::sbVisualizzaMenu() {
    // The current state is read from the controls themselves: in desk mode an existing desk means
    // shown. In side bar mode setFixedWidth also sets the maximum width, so 0 means hidden and 128
    // shown; without a container the call asks to hide.
    if (frame_.bMenuDesk())
        sbMostraMenuLaterale(!frame_.DeskMenu());
    else
        sbMostraMenuLaterale(frame_.pctOutLookBar() && frame_.pctOutLookBar()->maximumWidth() == 0);
}

void MenuFrame::sbVisualizzaBarraStato() {
    frame_.InvertiBarraStato();
    frame_.MDIForm_Resize();
}

void MenuFrame::sbEsci() { frame_.sbInviaAltF4(); }

void MenuFrame::sbAttivaNuovoMenu() {
    // The mode cannot change while a module is active.
    if (!fnModuliAttiviPresenti()) {
        // A reference into the frame: flipping it changes the mode that sbMostraMenuLaterale reads
        // just below.
        bool& desk = frame_.bMenuDesk();
        desk = !desk;
        frame_.sbSalvaImpostazione("General", "AttivaNuovoMenu", desk ? "1" : "0");
        sbMostraMenuLaterale(true);
    }
    // Runs even when the switch was refused, so the toolbar button goes back to the mode really in
    // force.
    if (ClToolbar* tb = frame_.Toolbar()) tb->Value("AttivaNuovoMenu", frame_.bMenuDesk() ? 1 : 0);
}

// ---- find dialog ---------------------------------------------------------------------------------

void MenuFrame::sbCercaVoceMenu() {
    // The dialog is kept between searches; only the first one creates it and gives it the engine.
    if (!m_frmFindMenuItem) {
        m_frmFindMenuItem = new frmFindMenuItem(frame_.Finestra());
        m_frmFindMenuItem->MenuBar(frame_.MenuBar());
    }
    m_frmFindMenuItem->MostraModale();
    // The dialog's answer is read after MostraModale returns, and a cancelled search launches
    // nothing.
    if (!m_frmFindMenuItem->Cancel()) {
        auto voce = m_frmFindMenuItem->MenuItem();
        if (auto& menu = frame_.MenuBar()) menu->LanciaApplicazione(voce.get());
    }
}
