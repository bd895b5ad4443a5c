// The frame's command dispatcher: one key, one row of the table below, compared exactly (letter
// case included). Keys in no row go to the active module window's Execute, so that toolbar
// buttons such as "New", "First" or "Print" act on the window that has the focus; while the quadro
// chooser is that window, of an open declarant, "First", "Previous", "Next" and "Last" step through
// the declarants instead. After most commands the focus goes back to that window.
//
// Also here: the toolbar click (the delete button of a quadro that deletes all its records sends
// "DeleteAll"), the notes context, the delegations list and the two laser-print launchers.
#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

#include "assistente.h"
#include "clmdi.h"
#include "com/errori_com.h"
#include "com/registro.h"
#include "frame.h"
#include "generiche.h"
#include "impostazioni.h"
#include "lanciatore.h"
#include "menu/cltoolbar.h"
#include "menu/frmdeskmenu.h"
#include "menu/menu_frame.h"
#include "procedure.h"
#include "telematico.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/formmotore.h"
#include "ui/host.h"
#include "ui/pannello.h"
#include "ui/scelta.h"

MenuFrame& MenuDelFrame(frmMdiDravonWindows& frame);

namespace {

using Frame = frmMdiDravonWindows;

// What follows a row: the focus step, or the dispatcher ends at once.
enum class Esito { Fuoco, Fine };
using Azione = Esito (*)(Frame&, const std::string&);

struct Riga {
    const char* chiave;
    bool guardata;  // the focused input is asked to finish first; a refusal skips the row
    Azione azione;
};

// ---- the active child window ----------------------------------------------------------------------

struct Attiva {
    QMdiSubWindow* sub = nullptr;
    QWidget* widget = nullptr;
    bool desk = false;  // the desk menu
};

Attiva FinestraAttiva(Frame& f) {
    Attiva a;
    if (f.MdiClient1) a.sub = f.MdiClient1->activeSubWindow();
    if (a.sub) {
        a.widget = a.sub->widget() ? a.sub->widget() : a.sub;
    } else if (f.m_frmDeskMenu && !f.m_frmDeskMenu->isHidden()) {
        a.widget = f.m_frmDeskMenu.data();
    }
    a.desk = a.widget && f.m_frmDeskMenu && a.widget == f.m_frmDeskMenu.data();
    return a;
}

// The object behind a window: the form of the module whose window it is, or the window itself
// when it is an object; nullptr when it is neither.
std::shared_ptr<Oggetto> OggettoFinestra(Frame& f, const Attiva& a) {
    if (!a.widget) return nullptr;
    if (f.m_Modules) {
        for (const auto& h : f.m_Modules->Elenco()) {
            if (!h || !h->icGest) continue;
            const long hw = h->HwndModulo();
            if (hw <= 0) continue;
            QWidget* w = suite::ui::WidgetDaHandle(hw);
            if (w && (w == a.widget || w == a.sub || (a.sub && a.sub->isAncestorOf(w)))) return h->icGest->frmGestione();
        }
    }
    if (auto* o = dynamic_cast<Oggetto*>(a.widget)) return o->weak_from_this().lock();
    return nullptr;
}

[[noreturn]] void SenzaMembro() {
    com_errori::Solleva(com_errori::MembroNonSupportato, com_errori::TestoMembroNonSupportato);
}

// The window's Execute, called by name.
void EseguiSuFinestra(Frame& f, const Attiva& a, const std::string& chiave) {
    if (auto* h = qobject_cast<suite::ui::HostQuadro*>(a.sub)) {
        h->EseguiVerbo(chiave);
        return;
    }
    if (auto* m = qobject_cast<suite::ui::FinestraMotore*>(a.widget)) {
        // The form engine's window knows saving and deleting its record.
        if (chiave == "Save")
            m->Salva();
        else if (chiave == "Delete" || chiave == "DeleteAll")
            m->CancellaRecord();
        return;
    }
    auto o = OggettoFinestra(f, a);
    if (!o) SenzaMembro();
    CallByName(o, "Execute", Oggetto::TipoChiamata::Metodo, {Variante(chiave)});
}

// A property of the window read by name.
Variante LeggiDaFinestra(Frame& f, const Attiva& a, const std::string& nome) {
    auto o = OggettoFinestra(f, a);
    if (!o) SenzaMembro();
    return CallByName(o, nome, Oggetto::TipoChiamata::Leggi, {});
}

void PassoFuoco(Frame& f) {
    const Attiva a = FinestraAttiva(f);
    if (!a.widget || a.desk) return;
    if (a.widget->isVisible() && a.widget->isEnabled()) a.widget->setFocus();
}

// ---- shared values ------------------------------------------------------------------------------

long Azienda(Frame& f) { return f.Dichiarazione ? f.Dichiarazione->Dichiarante().CodiceAzienda() : 0; }
std::string NomeProcedura(Frame& f) { return fnNomeProcedura(f.m_ClMdi ? f.m_ClMdi->Procedura : 0); }
std::string NomeProceduraAttiva(Frame& f) { return fnNomeProcedura(f.m_ClMdi ? f.m_ClMdi->ProceduraAttiva : 0); }

bool Lancia(Frame& f, const std::string& procedura, const std::string& classe, std::int16_t modo,
            Variante param = Variante::Mancante()) {
    return f.RunModule(procedura, classe, modo, param);
}

// The program's own file name without path and extension, in upper case.
std::string NomeProgramma() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper().toStdString();
}

bool BuildRidotta(const std::string& p) { return p == "QOVRID" || p == "QOVRIDUP"; }

ClToolbar* Barra(Frame& f) {
    if (f.m_ClToolbar) return f.m_ClToolbar.get();
    return f.m_ClMdi ? f.m_ClMdi->ClToolbar().get() : nullptr;
}

// The focus release of a guarded row: False when the focused input refused to finish.
bool RilascioFuoco() { return sbInviaKillFocus() != -1; }

// ---- the rows' actions --------------------------------------------------------------------------

Esito SceltaQuadri(Frame& f, const std::string&) {
    if (!fnAnagraficaUnicaAttiva(f.m_Modules.get())) Lancia(f, NomeProcedura(f), "SceltaQuadri", 0);
    return Esito::Fuoco;
}

Esito AziendaCmd(Frame& f, const std::string&) {
    Lancia(f, NomeProcedura(f), Azienda(f) != 0 ? "ChiudiDichiarante" : "SceltaQuadri", 0);
    return Esito::Fuoco;
}

Esito Chiudi(Frame& f, const std::string&) {
    Lancia(f, NomeProcedura(f), "ChiudiDichiarante", 0);
    return Esito::Fuoco;
}

// The navigation commands under the names the menu lines give them too: a menu file's built-in
// command is named with its first letter in upper case and the rest in lower case ("?MoveNext"
// is "Movenext").
Esito Naviga(Frame& f, const std::string& k) {
    const std::string comando = k == "Movenext" ? "MoveNext"
                                : k == "Moveprev" ? "MovePrev"
                                : k == "Movefirst" ? "MoveFirst"
                                : k == "Movelast" ? "MoveLast"
                                                  : k;
    f.sbNavigaDichiarante(comando);
    return Esito::Fuoco;
}

// The toolbar's first, previous, next and last, while the chooser is the window in front of an
// open declarant: they step through the declarants ("" when they are the window's own).
const char* NavigazioneDaBarra(Frame& f, const std::string& k) {
    if (!f.fnNavigazioneDaBarra()) return "";
    if (k == "First") return "MoveFirst";
    if (k == "Previous") return "MovePrev";
    if (k == "Next") return "MoveNext";
    if (k == "Last") return "MoveLast";
    return "";
}

Esito Nulla(Frame&, const std::string&) { return Esito::Fuoco; }

Esito VariazioneUnica(Frame& f, const std::string&) {
    f.sbVariazioneUnica();
    return Esito::Fuoco;
}

// Created anew for each showing; a load error reaches the dispatcher's report.
Esito Telematico(Frame& f, const std::string&) {
    frmTelematico dialogo(&f);
    dialogo.Mostra();
    return Esito::Fuoco;
}

Esito Tabella(Frame&, const std::string& k) {
    suite::MostraMessaggio(k, suite::Pulsanti::OK, suite::Icona::Nessuna, sTitoloApplicazione);
    return Esito::Fuoco;
}

Esito Note(Frame& f, const std::string&) {
    if (fnAnagraficaUnicaAttiva(f.m_Modules.get())) return Esito::Fuoco;
    if (!RilascioFuoco()) return f.isNewFabbricati() ? Esito::Fine : Esito::Fuoco;
    std::string tipo;
    std::int32_t numero = -1;
    f.sbContestoNote(tipo, numero);
    const std::int32_t attiva = f.m_ClMdi ? f.m_ClMdi->ProceduraAttiva : 0;
    const std::string descrittore =
        fnDescrittoreNote(attiva != 0 ? attiva : fnNumeroProcedura("REDD", f.m_ClMdi ? f.m_ClMdi->Procedura : 0));
    Lancia(f, NomeProceduraAttiva(f), "KelRedNoteLib.credgnote", 1,
           Variante::Array({Variante(descrittore), Variante(tipo), Variante(numero)}));
    if (f.sq && f.sq->Visibile()) f.Dichiarazione_AggiornamentoDichiarante();
    return Esito::Fuoco;
}

// The F24 delegation commands: only with a declarant open; the states are read again afterwards
// whatever the module did.
Esito F24(Frame& f, const std::string& k) {
    const long azienda = Azienda(f);
    if (azienda == 0) return Esito::Fuoco;
    if (k == "F24List") {
        f.sbElencoDeleghe();
        return Esito::Fuoco;
    }
    const Variante hwnd(static_cast<std::int32_t>(f.hWnd()));
    const Variante codice(static_cast<std::int32_t>(azienda));
    const Variante zero(static_cast<short>(0));
    const std::string modello = fnCodiceModello();
    const std::string programma = NomeProgramma();
    std::string classe;
    Variante p;
    if (k == "F24Print") {
        classe = "KelDelLaserLib.clDellaser";
        p = Variante::Array({hwnd, Variante("DA_ALTRELINEE"), codice, Variante(modello), zero});
    } else if (k == "F24PrintC") {
        ::ProceduraDichiarazione* c = f.Dichiarazione ? f.Dichiarazione->Procedure("730_CON") : nullptr;
        if (!c || !c->RecordProcedura()) return Esito::Fuoco;
        classe = "KelDelLaserLib.clDellaser";
        p = Variante::Array({hwnd, Variante("DA_ALTRELINEE"), codice, Variante("730C"), zero});
    } else if (k == "F24Import") {
        classe = "KelDelBrimpLib.clDelbrimp";
        std::string codiceProgramma = modello, tipo = "DIC ";
        if (BuildRidotta(programma)) {
            codiceProgramma = "QOVRID";
        } else if (programma == "730" || programma == "730UP") {
            tipo = "730D";
        }
        p = Variante::Array({hwnd, Variante("DA_ALTRELINEE"), codice, Variante(codiceProgramma), Variante(tipo), zero});
    } else if (k == "F24ImportC") {
        classe = "KelDelBrimpLib.clDelbrimp";
        p = Variante::Array({hwnd, Variante("DA_ALTRELINEE"), codice, Variante(modello), Variante("730C"), zero});
    } else {  // "F24Del"
        classe = "KelDelCancLib.cDelCanc";
        p = BuildRidotta(programma) ? Variante::Array({Variante("QOVRID"), codice}) : Variante::Array({codice});
    }
    f.RunModule(NomeProceduraAttiva(f), classe, 1, p);
    if (f.Dichiarazione) f.Dichiarazione->RileggiStati();
    return Esito::Fuoco;
}

Esito Scansione(Frame& f, const std::string&) {
    Lancia(f, NomeProcedura(f), "KelRedPdfLib.cRedScan", 0);
    return Esito::Fuoco;
}

Esito ProprietaStampante(Frame& f, const std::string&) {
    Lancia(f, NomeProcedura(f), "KelRedSrv02Lib.cPropertyStampa", 1);
    return Esito::Fuoco;
}

Esito Ombrix(Frame& f, const std::string&) {
    f.sbAvviaOmbrix();
    return Esito::Fuoco;
}

Esito DeskTel(Frame& f, const std::string&) {
    f.sbAvviaDesktopTelematico();
    return Esito::Fuoco;
}

Esito AgeEntrate(Frame& f, const std::string&) {
    f.sbAvviaControlliTelematici();
    return Esito::Fuoco;
}

Esito Archiviazione(Frame& f, const std::string&) {
    f.sbAvviaArchiviazione();
    return Esito::Fuoco;
}

Esito BancheDati(Frame&, const std::string&) {
    sbApriSitoWeb();
    return Esito::Fuoco;
}

// The office programs: 1 the word processor, 2 the spreadsheet, 3 the web browser. They are
// started and not waited for; a program that is not installed starts nothing.
void WKelAvviaModuloMicrosoftOffice(long /*hWnd*/, int codice, int /*riservato*/) {
    switch (codice) {
        case 1: AvviaProgrammaEsterno(QStringLiteral("libreoffice"), {QStringLiteral("--writer")}); break;
        case 2: AvviaProgrammaEsterno(QStringLiteral("libreoffice"), {QStringLiteral("--calc")}); break;
        case 3: AvviaProgrammaEsterno(QStringLiteral("x-www-browser"), {}); break;
        default: break;
    }
}

Esito Ufficio(Frame& f, const std::string& k) {
    WKelAvviaModuloMicrosoftOffice(f.hWnd(), k == "MWord" ? 1 : k == "MExcel" ? 2 : 3, 0);
    return Esito::Fuoco;
}

constexpr const char* kCalcolatrice = "gnome-calculator";

// The calculator starts by its program name, the setting Calcolatrice of section "General".
Esito Calcolatrice(Frame&, const std::string&) {
    const std::string programma = fnLeggiImpostazione("General", "Calcolatrice", kCalcolatrice);
    if (!programma.empty() && AvviaProgrammaEsterno(QString::fromStdString(programma), {})) return Esito::Fine;
    suite::MostraMessaggio("Attenzione !!!  La calcolatrice non è disponibile", suite::Pulsanti::OK,
                           suite::Icona::Critico, sTitoloApplicazione);
    return Esito::Fuoco;
}

Esito Assistente(Frame& f, const std::string&) {
    sbCommutaAssistente(f, Barra(f));
    return Esito::Fuoco;
}

Esito OpzioniAssistente(Frame&, const std::string&) {
    fnOpzioniAssistente();
    return Esito::Fuoco;
}

Esito VisStato(Frame& f, const std::string&) {
    f.sbVisualizzaBarraStato();
    return Esito::Fuoco;
}

Esito VisMenu(Frame& f, const std::string&) {
    f.sbVisualizzaMenu();
    return Esito::Fuoco;
}

Esito VisStrumenti(Frame& f, const std::string&) {
    if (f.CoolBar1) {
        const bool mostra = f.CoolBar1->isHidden();
        f.CoolBar1->setVisible(mostra);
        if (f.BandaLogo) f.BandaLogo->setVisible(mostra);
    }
    f.MDIForm_Resize();
    return Esito::Fuoco;
}

Esito NuovoMenu(Frame& f, const std::string&) {
    MenuDelFrame(f).sbAttivaNuovoMenu();
    return Esito::Fuoco;
}

Esito CercaVoce(Frame& f, const std::string&) {
    MenuDelFrame(f).sbCercaVoceMenu();
    return Esito::Fuoco;
}

Esito Lanciatore(Frame& f, const std::string&) {
    f.sbMostraLanciatore();
    return Esito::Fine;
}

Esito Esci(Frame& f, const std::string&) {
    f.sbEsci();
    return Esito::Fine;
}

Esito ControllaCampi(Frame& f, const std::string& k) {
    const Attiva a = FinestraAttiva(f);
    ClToolbar* barra = Barra(f);
    if (!a.widget || a.desk || !barra || !barra->TBCheckFields()) return Esito::Fuoco;
    std::string chiave = k;
    chiave[5] = 'F';
    EseguiSuFinestra(f, a, chiave);
    return Esito::Fuoco;
}

// "Save", "Delete" and "DeleteAll" reach the desk menu too.
Esito SalvaCancella(Frame& f, const std::string& k) {
    const Attiva a = FinestraAttiva(f);
    if (a.widget) EseguiSuFinestra(f, a, k);
    return Esito::Fuoco;
}

Esito Guida(Frame& f, const std::string& k) { return f.fnComandoGuida(k) ? Esito::Fine : Esito::Fuoco; }

// The dispatcher's table.
constexpr Riga Tabella_[] = {
    // session, chooser and navigation
    {"SceltaQuadri", false, SceltaQuadri},
    {"Azienda", true, AziendaCmd},
    {"Chiudi", true, Chiudi},
    {"MoveNext", false, Naviga},
    {"MovePrev", false, Naviga},
    {"MoveFirst", false, Naviga},
    {"MoveLast", false, Naviga},
    {"Movenext", false, Naviga},
    {"Moveprev", false, Naviga},
    {"Movefirst", false, Naviga},
    {"Movelast", false, Naviga},
    {"VarUnica", false, VariazioneUnica},
    {"Note", false, Note},  // its own focus release, after the register test
    {"Trasparenza", false, Nulla},
    {"Tabella", false, Tabella},
    // F24 delegations
    {"F24Print", false, F24},
    {"F24PrintC", false, F24},
    {"F24Import", false, F24},
    {"F24ImportC", false, F24},
    {"F24Del", false, F24},
    {"F24List", false, F24},
    // other modules, programs and tools
    {"Scansione", false, Scansione},
    {"Proprietastampante", false, ProprietaStampante},
    {"Telematico", false, Telematico},
    {"Ombrix", false, Ombrix},
    {"DeskTel", true, DeskTel},
    {"AgeEntrate", true, AgeEntrate},
    {"Ageentrate", true, AgeEntrate},  // the menu's "*AgeEntrate" (its special commands come capitalised)
    {"Archiviazione", false, Archiviazione},
    {"BancheDati", false, BancheDati},
    {"MWord", false, Ufficio},
    {"MExcel", false, Ufficio},
    {"IntExplorer", false, Ufficio},
    {"Calcolatrice", false, Calcolatrice},
    {"Assistente", false, Assistente},
    {"Opzioniassistente", false, OpzioniAssistente},
    // frame view
    {"Vis_stato", false, VisStato},
    {"Vis_menu", false, VisMenu},
    {"Vis_strumenti", false, VisStrumenti},
    {"AttivaNuovoMenu", false, NuovoMenu},
    {"Findmenuitem", false, CercaVoce},
    {"FindMenuItem", false, CercaVoce},
    {"Shell", false, Lanciatore},
    {"Exit", false, Esci},
    // the active module window
    {"Checkfields", true, ControllaCampi},
    {"CheckFields", true, ControllaCampi},
    {"Save", true, SalvaCancella},
    {"Delete", true, SalvaCancella},
    {"DeleteAll", true, SalvaCancella},
    // help and instructions
    {"Help", false, Guida},
    {"Helpfull", false, Guida},
    {"HelpSceltaQuadri", false, Guida},
    {"Help_index", false, Guida},
    {"Help_index_sim", false, Guida},
    {"Help_index_bis_sim", false, Guida},
    {"Help_index_telem", false, Guida},
    {"Help_index_iiacc", false, Guida},
    {"Help_index_bis", false, Guida},
    {"Help_index_cons", false, Guida},
    {"Help_index_tras", false, Guida},
    {"Help_search", false, Guida},
    {"Help_search_bis", false, Guida},
    {"Help_info", false, Guida},
};

const Riga* TrovaRiga(const std::string& chiave) {
    for (const Riga& r : Tabella_)
        if (chiave == r.chiave) return &r;
    return nullptr;
}

// Any key in no row: the active window's Execute, not on the desk menu.
Esito AltraChiave(Frame& f, const std::string& k) {
    const Attiva a = FinestraAttiva(f);
    if (a.widget && !a.desk) EseguiSuFinestra(f, a, k);
    return Esito::Fuoco;
}

std::string Minuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void MostraErrore(int numero, const std::string& descrizione) {
    suite::MostraMessaggio("Errore: " + std::to_string(numero) + " - " + descrizione, suite::Pulsanti::OK,
                           suite::Icona::Esclamazione, "Gestione ToolBar");
}

}  // namespace

void frmMdiDravonWindows::sbEseguiComando(const std::string& sKey) {
    if (const std::string mossa = NavigazioneDaBarra(*this, sKey); !mossa.empty()) {
        sbEseguiComando(mossa);
        return;
    }
    const Riga* riga = TrovaRiga(sKey);
    // The instructions of the open quadro skip their errors up to the end of the call ("Helpfull"
    // skips those of its opening step, inside its own action).
    const bool saltaErrori = sKey == "Help";
    try {
        const bool guardata = riga ? riga->guardata : true;
        if (guardata && !RilascioFuoco()) {
            if (isNewFabbricati()) return;
            PassoFuoco(*this);
            return;
        }
        const Esito e = riga ? riga->azione(*this, sKey) : AltraChiave(*this, sKey);
        if (e == Esito::Fine) return;
        PassoFuoco(*this);
    } catch (const Errore& e) {
        if (!saltaErrori) MostraErrore(e.Numero(), e.Descrizione());
    } catch (const std::exception& e) {
        if (!saltaErrori) MostraErrore(com_errori::ArgomentoNonValido, e.what());
    }
}

void frmMdiDravonWindows::Toolbar1_ButtonClick(const std::string& sChiave) {
    std::string chiave = sChiave;
    try {
        if (Minuscolo(chiave) == "delete" && Dichiarazione && !Dichiarazione->QuadroAttivo().empty()) {
            if (DescrittoreQuadro* q = Dichiarazione->Quadro(Dichiarazione->QuadroAttivo()); q && q->CancellaTutto())
                chiave = "DeleteAll";
        }
    } catch (const std::exception&) {
        // the key goes as it stands
    }
    sbEseguiComando(chiave);
}

void frmMdiDravonWindows::sbContestoNote(std::string& sTipoElemento, std::int32_t& nElemento) {
    sTipoElemento = "QUAD";
    nElemento = -1;
    try {
        if (m_Modules) {
            for (const auto& h : m_Modules->Elenco()) {
                if (!h || !h->icGest || !h->icGest->RequireSelection() || h->HwndModulo() <= 0) continue;
                const std::string& c = h->Chiave();
                std::string titolo = h->TitoloModulo();
                std::transform(titolo.begin(), titolo.end(), titolo.begin(),
                               [](unsigned char x) { return static_cast<char>(std::toupper(x)); });
                if (c.find("RedTerreni") != std::string::npos || c.find("RedTer") != std::string::npos) {
                    sTipoElemento = "TERR";
                    break;
                }
                if (c.find("RedFabbricati") != std::string::npos || c.find("RedFab") != std::string::npos) {
                    sTipoElemento = "FABB";
                    break;
                }
                if (titolo.find("QUADRO RW") != std::string::npos) {
                    sTipoElemento = "RWPF";
                    break;
                }
            }
        }
    } catch (const std::exception&) {
        // a module that cannot be asked leaves the context as found so far (the quadro by default)
        return;
    }
    if (sTipoElemento == "TERR" || sTipoElemento == "FABB") {
        try {
            nElemento = LeggiDaFinestra(*this, FinestraAttiva(*this), "NumeroElementoCorrente").Long();
        } catch (const std::exception&) {
            nElemento = -1;
        }
    } else if (sTipoElemento == "RWPF") {
        // The variable read into a buffer of 10 characters, taken as a number.
        const char* v = std::getenv("RW_RPF_NOTE_ELEM");
        const std::string testo = v ? std::string(v).substr(0, 10) : std::string();
        nElemento = static_cast<std::int32_t>(ValoreIniziale(testo));
    }
}

void frmMdiDravonWindows::sbElencoDeleghe() {
    auto lista = suite::CreaOggetto("keldellistlib.ListaDeleghe");
    const std::int32_t attiva = m_ClMdi ? m_ClMdi->ProceduraAttiva : 0;
    Oggetto::Argomenti a{Variante(std::make_shared<OggettoDichiarazione>(Dichiarazione)),
                         m_ClMdi ? Variante(std::static_pointer_cast<IAppContainer>(m_ClMdi)) : Variante::Niente(),
                         Variante(attiva == 9 ? "+" : "x"), Variante(0), Variante(0)};
    CallByName(lista, "Show", Oggetto::TipoChiamata::Metodo, a);
}

// ---- the laser-print launchers ---------------------------------------------------------------------

namespace {

bool StampaLaser(Frame& f, long hWnd, bool trust) {
    try {
        const std::int32_t proc = f.m_ClMdi ? f.m_ClMdi->ProceduraAttiva : 0;
        ::Dichiarazione* d = f.m_ClMdi ? f.m_ClMdi->Dichiarazione() : nullptr;
        std::string classe;
        std::array<const char*, 4> el{};
        if (!trust && (proc == 4 || proc == 8)) {
            classe = "KelRedGestLaserLib.cQOV";
            el = {"QOV", "PRO", "740", "PRN"};
        } else if (!trust && proc == 5) {
            classe = "KelRedGestLaserLib.cUSP";
            el = {"USP", "PRO", "750", "PRN"};
        } else if (proc == 6) {
            classe = fnSoggettoTipoE(d) ? "KelRedGestLaserLib.cENC" : "KelRedGestLaserLib.cUSC";
            el = {"USC", trust ? "TRUST" : "PRO", "760", "PRN"};
        } else {
            return false;
        }
        auto modulo = suite::CreaOggetto(classe);
        Variante par = Variante::Array({Variante(std::to_string(fnHwndPrincipale())), Variante(el[0]), Variante(el[1]),
                                        Variante(el[2]), Variante(el[3])});
        CallByName(modulo, "Param", Oggetto::TipoChiamata::Scrivi, {par});
        CallByName(modulo, "TipoStampa", Oggetto::TipoChiamata::Scrivi, {Variante(0)});
        CallByName(modulo, "ForzaEsportazione", Oggetto::TipoChiamata::Scrivi, {Variante(true)});
        Oggetto::Argomenti a{Variante(static_cast<std::int32_t>(hWnd)),
                             Variante(std::make_shared<OggettoDichiarazione>(d))};
        if (!CallByName(modulo, "InitClass", Oggetto::TipoChiamata::Metodo, a).Booleano()) return false;
        return CallByName(modulo, "fnStartPrint", Oggetto::TipoChiamata::Metodo, {}).Booleano();
    } catch (const std::exception&) {
        // a print module that cannot be created or run answers False: nothing was printed
        return false;
    }
}

}  // namespace

bool frmMdiDravonWindows::fnStampaTrasparenza(long hWndChiamante) { return StampaLaser(*this, hWndChiamante, false); }

bool frmMdiDravonWindows::fnStampaTrust(long hWndChiamante) { return StampaLaser(*this, hWndChiamante, true); }
