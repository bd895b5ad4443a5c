// The dispatcher's help and instruction keys: the program's help files through the help object,
// the ministerial instructions (PDF files) of the open quadro or of the whole return, the about
// box.
//
// Every help command that opens a file other than the standard one sets it as current, opens it
// and sets the standard file as current again, so that the standard file is current between
// commands.
//
// Instruction files come from the return's dictionary. Only a plain file name ending ".pdf" that
// lies inside the instructions folder is opened, by the desktop's opener with the file as its one
// argument: a name with a separator or ".." opens nothing.
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "about.h"
#include "base/errore.h"
#include "clmdi.h"
#include "frame.h"
#include "generiche.h"
#include "impostazioni.h"
#include "menu/clmenu.h"
#include "procedure.h"
#include "programma.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "settings/utilita.h"
#include "ui/help.h"

namespace fs = std::filesystem;

namespace {

using Frame = frmMdiDravonWindows;

std::string Maiuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

fs::path CartellaManuali(const Frame& f) { return fs::path(f.sPathProgramma) / "Manuali"; }

std::string FileStandard(const Frame& f) {
    if (!f.sFileGuida.empty()) return f.sFileGuida;
    return (CartellaManuali(f) / ProgrammaCorrente().guida).string();
}

enum class Pagina { Indice, Ricerca };

// Opens a help file of the Manuali folder on a page, then makes the standard file current again.
void ApriGuida(Frame& f, const std::string& nome, Pagina pagina) {
    suite::ui::HelpHtml& g = f.Guida();
    g.FileHelp((CartellaManuali(f) / nome).string());
    if (pagina == Pagina::Indice)
        g.MostraIndice();
    else
        g.MostraRicerca();
    g.FileHelp(FileStandard(f));
}

// A plain file name ending ".pdf": no folder part, no "..", no control characters.
bool NomeIstruzioniAmmesso(const std::string& nome) {
    if (nome.size() <= 4 || nome == "." || nome.find("..") != std::string::npos) return false;
    for (unsigned char c : nome)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    std::string coda = nome.substr(nome.size() - 4);
    std::transform(coda.begin(), coda.end(), coda.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return coda == ".pdf";
}

// The file of that name in the folder; the dictionary writes the names in upper case, so a file
// whose name differs only in letter case is taken too. Empty when there is none.
fs::path TrovaIstruzioni(const fs::path& cartella, const std::string& nome) {
    std::error_code ec;
    fs::path esatto = cartella / nome;
    if (fs::is_regular_file(esatto, ec)) return esatto;
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        if (Maiuscolo(it->path().filename().string()) == Maiuscolo(nome)) return it->path();
    }
    return {};
}

void NonDisponibili() {
    suite::MostraMessaggio("Le istruzioni ministeriali non sono disponibili", suite::Pulsanti::OK,
                           suite::Icona::Informazione, "Attenzione!!");
}

// Opens an instruction file; True when it was handed to the viewer (the dispatcher then ends).
bool ApriIstruzioni(Frame& f, const std::string& nome) {
    const fs::path cartella = f.fnCartellaIstruzioni();
    if (!NomeIstruzioniAmmesso(nome)) {
        NonDisponibili();
        return false;
    }
    const fs::path file = TrovaIstruzioni(cartella, nome);
    std::error_code ec;
    // The file must stay inside the folder also once links are followed.
    if (file.empty() || fs::weakly_canonical(file, ec).parent_path() != fs::weakly_canonical(cartella, ec)) {
        NonDisponibili();
        return false;
    }
    if (!AvviaProgrammaEsterno(QStringLiteral("xdg-open"), {QString::fromStdString(file.string())})) {
        suite::MostraMessaggio("Visualizzatore PDF non istallato", suite::Pulsanti::OK, suite::Icona::Critico,
                               "Attenzione!!");
        return false;
    }
    return true;
}

std::int32_t Procedura(const Frame& f) { return f.m_ClMdi ? f.m_ClMdi->Procedura : 0; }

// "Help": the instructions of the open quadro.
bool IstruzioniQuadro(Frame& f) {
    try {
        ::Dichiarazione* d = f.Dichiarazione;
        if (!d || d->QuadroAttivo().empty()) {
            suite::MostraMessaggio(
                "Non è possibile aprire le istruzioni ministeriali in quanto non è stato rilevato alcun quadro aperto.\n"
                "Aprire le istruzioni ministeriali complete tramite i tasti ALT+F2.",
                suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!");
            return false;
        }
        std::string nome = Maiuscolo(d->Quadro(d->QuadroAttivo())->FileIstruzioni());
        if (Procedura(f) == 6 && nome == "760_FD.PDF") {
            ::ProceduraDichiarazione* enc = d->Procedure("760ENC");
            if (enc && enc->Attiva()) nome = "76B_FD.PDF";
        }
        return ApriIstruzioni(f, nome);
    } catch (const std::exception&) {
        // instructions that cannot be opened answer False; the caller goes on without them
        return false;
    }
}

// "Helpfull": the complete instructions of the return, or of the part of the return that the
// open quadro belongs to.
bool IstruzioniComplete(Frame& f) {
    ::Dichiarazione* d = f.Dichiarazione;
    ::ProceduraDichiarazione* p = fnProceduraDichiarazione(d, Procedura(f));
    std::string nome = p ? p->IstruzioniMinisterialiGenerali() : std::string();
    const std::string quadro = d->QuadroAttivo();
    if (d->Dichiarante().CodiceAzienda() != 0 && !quadro.empty() && quadro != "760_FD") {
        ::ProceduraDichiarazione* parte = d->Procedure(d->Quadro(quadro)->ChiaveProcedura());
        if (parte && !parte->IstruzioniMinisterialiGenerali().empty()) nome = parte->IstruzioniMinisterialiGenerali();
    }
    if (nome.empty()) return false;
    try {
        return ApriIstruzioni(f, nome);
    } catch (const std::exception&) {
        // instructions that cannot be opened answer False; the caller goes on without them
        return false;
    }
}

// "Help_index": the help topic of the open quadro.
void GuidaContesto(Frame& f) {
    ::Dichiarazione* d = f.Dichiarazione;
    suite::ui::HelpHtml& g = f.Guida();
    if (!d || d->QuadroAttivo().empty() || d->Dichiarante().CodiceAzienda() == 0) {
        g.MostraIndice();
        return;
    }
    DescrittoreQuadro* q = d->Quadro(d->QuadroAttivo());
    if (q->ContestoHelp() < 1) {
        g.MostraIndice();
        return;
    }
    ::ProceduraDichiarazione* p = d->Procedure(q->ChiaveProcedura());
    if (!p) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
    std::string nome = p->FileHelp();
    if (Procedura(f) == 6) {
        if (const auto v = nome.find(','); v != std::string::npos)
            nome = fnSoggettoTipoE(f.m_ClMdi->Dichiarazione()) ? nome.substr(v + 1) : nome.substr(0, v);
    }
    g.FileHelp((CartellaManuali(f) / nome).string());
    g.MostraArgomento(q->ContestoHelp());
    g.FileHelp(FileStandard(f));
}

}  // namespace

suite::ui::HelpHtml& frmMdiDravonWindows::Guida() {
    if (!oHelp) {
        oHelp = std::make_shared<suite::ui::HelpHtml>();
        oHelp->Finestra(this);
        oHelp->FileHelp(FileStandard(*this));
    }
    return *oHelp;
}

std::string frmMdiDravonWindows::fnCartellaIstruzioni() const {
    std::string cartella = Utilita::Istanza().PathIstruzioni();
    std::replace(cartella.begin(), cartella.end(), '\\', '/');
    while (!cartella.empty() && cartella.front() == '/') cartella.erase(0, 1);
    return (fs::path(sPathProgramma) / cartella).string();
}

bool frmMdiDravonWindows::fnComandoGuida(const std::string& k) {
    if (k == "HelpSceltaQuadri") {
        ApriGuida(*this, "Scelta_Quadri.chm", Pagina::Indice);
    } else if (k == "Help_index_sim") {
        const std::int32_t p = Procedura(*this);
        ApriGuida(*this, p == 4 ? "simpf.chm" : p == 5 ? "simsp.chm" : p == 6 ? "simsc.chm" : ProgrammaCorrente().guida,
                  Pagina::Indice);
    } else if (k == "Help_index_bis_sim") {
        ApriGuida(*this, "simenc.chm", Pagina::Indice);
    } else if (k == "Help_index_telem") {
        ApriGuida(*this, "telematico.chm", Pagina::Indice);
    } else if (k == "Help_index_iiacc") {
        ApriGuida(*this, "II_Acconto.chm", Pagina::Indice);
    } else if (k == "Help_index_bis") {
        ApriGuida(*this, "ENC.chm", Pagina::Indice);
    } else if (k == "Help_index_cons") {
        ApriGuida(*this, "Consolidato.chm", Pagina::Indice);
    } else if (k == "Help_index_tras") {
        ApriGuida(*this, "trasparenza.chm", Pagina::Indice);
    } else if (k == "Help_search") {
        Guida().MostraRicerca();
    } else if (k == "Help_search_bis") {
        ApriGuida(*this, "ENC.chm", Pagina::Ricerca);
    } else if (k == "Help_index") {
        GuidaContesto(*this);
    } else if (k == "Help_info") {
        sbMostraInformazioni();
    } else if (k == "Help") {
        return IstruzioniQuadro(*this);
    } else if (k == "Helpfull") {
        return IstruzioniComplete(*this);
    }
    return false;
}

void frmMdiDravonWindows::sbMostraInformazioni() {
    frmAbout box(this);
    try {
        if (m_oMenuBar) box.Versione(m_oMenuBar->Keywords().Item("release"));
    } catch (const std::exception&) {
        // a menu without the release keyword leaves the box's version as it is
    }
    try {
        if (m_oMenuBar) box.anno(m_oMenuBar->Keywords().Item("Anno"));
    } catch (const std::exception&) {
        // a menu without the year keyword leaves the box's year as it is
    }
    box.Mostra();
}
