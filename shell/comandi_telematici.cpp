// The outside programs of the telematic filing: the desktop tool of the toolbar button "Ombrix",
// the Revenue Agency's filing program and the maker's telematic program in its control mode; and
// the client of the document-archiving product (button "Archiviazione").
// The shell only finds them, through the program's machine-wide configuration, and starts them
// with an argument list; it does not wait for them.
#include <QAction>
#include <QString>

#include <filesystem>

#include "about.h"
#include "clmdi.h"
#include "com/registro.h"
#include "frame.h"
#include "generiche.h"
#include "impostazioni.h"
#include "menu/cltoolbar.h"
#include "ret/childapp.h"
#include "services/messaggi.h"

namespace fs = std::filesystem;

namespace {

ClToolbar* Barra(frmMdiDravonWindows& f) {
    if (f.m_ClToolbar) return f.m_ClToolbar.get();
    return f.m_ClMdi ? f.m_ClMdi->ClToolbar().get() : nullptr;
}

bool Valore(const std::string& chiave, const std::string& nome, std::string& valore) {
    std::int32_t radice = HKEY_LOCAL_MACHINE;
    std::string k = chiave, n = nome;
    return frmAbout::GetKeyValue(radice, k, n, valore);
}

std::string FinoAlNull(const std::string& t) {
    std::string r = t.substr(0, t.find('\0'));
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

}  // namespace

void frmMdiDravonWindows::sbImpostaPulsanteOmbrix() {
    ClToolbar* barra = Barra(*this);
    std::string trovato;
    for (const char* ditta : {"Ostrel", "Vellanto", "Morvane"}) {
        std::string cartella;
        if (!Valore(std::string("SOFTWARE\\") + ditta + "\\Brisomel", "PATH", cartella)) continue;
        const std::string candidato = (fs::path(cartella) / "Bin" / "Ostrel.Menu.Start.exe").string();
        std::error_code ec;
        if (fs::is_regular_file(candidato, ec)) {
            trovato = candidato;
            break;
        }
    }
    QAction* pulsante = barra ? barra->Pulsante("Ombrix") : nullptr;
    if (pulsante) pulsante->setVisible(!trovato.empty());
    if (trovato.empty()) return;
    if (barra) barra->Tag("Ombrix", trovato);
    if (pulsante) pulsante->setToolTip(QStringLiteral("Brisomel"));
    try {
        auto o = suite::CreaOggetto("KelRedTelemLib.cBrisomel");
        try {
            const std::string p = CallByName(o, "GetPath", Oggetto::TipoChiamata::Metodo, {}).Testo();
            std::error_code ec;
            if (!p.empty()) fs::create_directories(p, ec);
        } catch (const std::exception&) {
            // a class that gives no path creates no folder; the button is set up all the same
        }
    } catch (const std::exception&) {
        // the suite's class is not installed: the button stays as it is
    }
}

void frmMdiDravonWindows::sbAvviaOmbrix() {
    ClToolbar* barra = Barra(*this);
    const std::string percorso = barra ? barra->Tag("Ombrix") : std::string();
    std::error_code ec;
    if (percorso.empty() || !fs::is_regular_file(percorso, ec)) return;
    const fs::path p(percorso);
    AvviaProgrammaEsterno(QString::fromStdString(p.string()), {QStringLiteral("1")},
                          QString::fromStdString(p.parent_path().string()));
}

void frmMdiDravonWindows::sbAvviaDesktopTelematico() {
    if (sbInviaKillFocus() == -1) return;
    std::string valore;
    bool letto = false;
    for (const char* versione : {"1.0.0", "1.1.0"}) {
        if (Valore(std::string("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Desktop Telematico ") + versione,
                   "InstallLocation", valore)) {
            letto = true;
            break;
        }
    }
    if (letto) {
        const std::string luogo = FinoAlNull(valore);
        if (luogo.empty()) return;
        const fs::path cartella = fs::path(luogo) / "DesktopTelematico";
        if (AvviaProgrammaEsterno(QString::fromStdString((cartella / "DesktopTelematico.exe").string()), {},
                                  QString::fromStdString(cartella.string())))
            return;
    }
    suite::MostraMessaggio("Desktop Telematico non installato.", suite::Pulsanti::OK, suite::Icona::Esclamazione,
                           "Attenzione!!");
}

void frmMdiDravonWindows::sbAvviaControlliTelematici() {
    ChildApp app;
    const fs::path cartella = fs::path(app.PathProgramma()) / "bin";
    const fs::path programma = cartella / "KelOmbrixematico.exe";
    std::error_code ec;
    // A program that is missing, or that does not start, is said: a click answered by nothing
    // leaves the user waiting for the controls.
    if (fs::is_regular_file(programma, ec) &&
        AvviaProgrammaEsterno(QString::fromStdString(programma.string()), {QStringLiteral("VERSIONECONTROLLI")},
                              QString::fromStdString(cartella.string())))
        return;
    suite::MostraMessaggio("Il programma KelOmbrixematico.exe non è installato nel PC.", suite::Pulsanti::OK,
                           suite::Icona::Esclamazione, "Attenzione!!");
}

namespace {

// The installation's product identifier: value "KelIdProduct" of section "KelUtility" of the
// configuration; 0 when missing.
long KelIdProduct() {
    std::string v;
    if (!Valore("KelUtility", "KelIdProduct", v)) return 0;
    return QString::fromStdString(v).trimmed().toLong();
}

}  // namespace

void frmMdiDravonWindows::sbImpostaPulsanteArchiviazione() {
    std::string chiave;
    switch (KelIdProduct()) {
        case 1: chiave = "SOFTWARE\\Vellanto\\ZUR"; break;
        case 2: chiave = "SOFTWARE\\Morvane\\Tambrel"; break;
        case 3: chiave = "SOFTWARE\\Ostrel\\Pelvane"; break;
        default: break;
    }
    std::string cartella, percorso;
    if (!chiave.empty() && Valore(chiave, "PATH", cartella)) {
        // The folder is written with its closing separator; the client name follows it directly.
        percorso = cartella + "Client/Pelvane.exe";
        std::error_code ec;
        if (!fs::is_regular_file(percorso, ec)) percorso.clear();
    }
    ClToolbar* barra = Barra(*this);
    if (!barra) return;
    if (QAction* a = barra->Pulsante("Archiviazione")) a->setVisible(!percorso.empty());
    barra->Tag("Archiviazione", percorso);
}

void frmMdiDravonWindows::sbAvviaArchiviazione() {
    ClToolbar* barra = Barra(*this);
    const std::string percorso = barra ? barra->Tag("Archiviazione") : std::string();
    std::error_code ec;
    if (percorso.empty() || !fs::is_regular_file(percorso, ec)) return;
    const fs::path p(percorso);
    AvviaProgrammaEsterno(QString::fromStdString(p.string()), {}, QString::fromStdString(p.parent_path().string()));
}
