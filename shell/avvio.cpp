#include "avvio.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QWidget>

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "frame.h"
#include "impostazioni.h"
#include "patto_lanciatore.h"
#include "programma.h"
#include "base/env.h"
#include "base/resolver.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "settings/impostazioni.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"

namespace fs = std::filesystem;

std::int32_t hWndLanciatore = 0;
std::string sRadiceRegistro;
long lGdiIniziali = 0;
long lUserIniziali = 0;

namespace {

// The accepted start: set once Main has checked the handshake.
bool g_avvioAccettato = false;

std::unique_ptr<IstanzaUnica> g_istanza;

std::string Trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

// The leading numeric part of a trimmed line (Val): an optional sign and digits; 0 when there is
// none or it does not fit 32 bits.
std::int32_t ValoreIniziale(const std::string& riga) {
    std::string t = Trim(riga);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    std::int32_t v = 0;
    const char* inizio = t.data() + (t.empty() || t[0] != '+' ? 0 : 1);
    auto r = std::from_chars(inizio, t.data() + i, v);
    if (r.ec != std::errc()) return 0;
    return v;
}

bool ContieneVoce(const std::string& path, const std::string& cartella, char sep) {
    std::size_t inizio = 0;
    while (inizio <= path.size()) {
        std::size_t fine = path.find(sep, inizio);
        if (fine == std::string::npos) fine = path.size();
        std::string voce = path.substr(inizio, fine - inizio);
        while (voce.size() > 1 && voce.back() == '/') voce.pop_back();
        if (voce == cartella) return true;
        inizio = fine + 1;
    }
    return false;
}

std::string SenzaBarraFinale(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

// ---- launcher properties ------------------------------------------------------------------------

std::int32_t LeggiProprietaLanciatore(std::int32_t hwnd, std::string_view nome) {
    if (hwnd == 0 || hwnd != hWndLanciatore || !g_avvioAccettato) return 0;
    if (nome == "DNX") return suite::lanciatore::ValoreDNX;
    if (nome == "KelUserID") return static_cast<std::int32_t>(geteuid());
    return 0;
}

// ---- PATH ---------------------------------------------------------------------------------------

std::string CartellaProgramma() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return SenzaBarraFinale(fs::current_path(ec).string());
    return SenzaBarraFinale(exe.parent_path().string());
}

std::string CartellaRuntimeSuite() { return "/usr/lib/KelRTSh"; }

std::string EstendiPath(std::string path, const std::string& cartellaProgramma,
                        const std::string& cartellaRuntime, char separatore) {
    path = Trim(path);
    for (const std::string& c : {cartellaProgramma, cartellaRuntime}) {
        if (c.empty() || ContieneVoce(path, SenzaBarraFinale(c), separatore)) continue;
        if (!path.empty() && path.back() != separatore) path += separatore;
        path += c;
    }
    return path;
}

bool fnImpostaPath() {
    const char* p = std::getenv("PATH");
    std::string runtime = CartellaRuntimeSuite();
    if (runtime.empty()) return false;
    std::string nuovo = EstendiPath(p ? p : "", CartellaProgramma(), runtime, ':');
    return setenv("PATH", nuovo.c_str(), 1) == 0;
}

// ---- helpers of the module ----------------------------------------------------------------------

void sbAllineaAnnoStudioCopia(::Dichiarazione* d) {
    int copia = WIsInCopia();
    if (copia == 0 || !d) return;
    std::string chiave = d->Chiave();
    if (WfnSetAnnoStudio(chiave.c_str(), copia - 1) == 9999) d->AggiornaStudio();
}

std::string fnElencoSimulazioni(bool bRelativo) {
    std::string r;
    try {
        std::string arc = Utilita::Istanza().LeggiImpostazione("General", "PathARC", "");
        if (arc.empty()) return r;
        std::error_code ec;
        fs::directory_iterator it(fs::path(arc + "/REDDITI"), ec);
        if (ec) return r;
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (!it->is_directory(ec)) continue;
            std::string nome = it->path().filename().string();
            std::string basso = nome;
            for (char& c : basso) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (nome.size() != 5 || basso.find("sim") == std::string::npos) continue;
            if (!std::isdigit(static_cast<unsigned char>(nome[3])) ||
                !std::isdigit(static_cast<unsigned char>(nome[4])))
                continue;
            if (!r.empty()) r += "|";
            r += (bRelativo ? std::string() : arc) + "/REDDITI/" + nome;
        }
    } catch (...) {
        // a folder that cannot be listed adds no simulation year: the list keeps what was found
    }
    return r;
}

// ---- object counts ------------------------------------------------------------------------------

long ContaOggettiGdi() {
    std::error_code ec;
    long n = 0;
    for (fs::directory_iterator it("/proc/self/fd", ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        ++n;
    return n;
}

long ContaOggettiUser() {
    return qApp ? static_cast<long>(QApplication::allWidgets().size()) : 0;
}

// ---- one instance -------------------------------------------------------------------------------

IstanzaUnica::IstanzaUnica() = default;
IstanzaUnica::~IstanzaUnica() {
    if (server_) server_->close();
    if (lock_) lock_->unlock();
}

std::string IstanzaUnica::NomeServer() const {
    std::string errore;
    fs::path c = suite::lanciatore::CartellaRuntime(errore);
    if (c.empty()) return {};
    return (c / (std::string(ProgrammaCorrente().nomeIstanza) + ".sock")).string();
}

bool IstanzaUnica::Acquisisci() {
    if (acquisita_) return true;
    std::string errore;
    fs::path cartella = suite::lanciatore::CartellaRuntime(errore);
    // Without a safe folder of our own there is no way to find another instance: run alone.
    if (cartella.empty()) {
        acquisita_ = true;
        return true;
    }
    QString nome = QString::fromStdString(NomeServer());
    lock_ = std::make_unique<QLockFile>(
        QString::fromStdString((cartella / (std::string(ProgrammaCorrente().nomeIstanza) + ".lock")).string()));
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        lock_.reset();
        QLocalSocket s;
        s.connectToServer(nome);
        if (s.waitForConnected(2000)) {
            s.write("ATTIVA\n");
            s.waitForBytesWritten(2000);
            s.disconnectFromServer();
        }
        return false;
    }
    QLocalServer::removeServer(nome);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* c = server_->nextPendingConnection()) {
            QObject::connect(c, &QLocalSocket::readyRead, c, [this, c] {
                QByteArray b = c->readAll();
                if (b.startsWith("ATTIVA") && richiesta_) richiesta_();
                c->disconnectFromServer();
            });
            QObject::connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
        }
    });
    server_->listen(nome);
    acquisita_ = true;
    return true;
}

IstanzaUnica* IstanzaCorrente() { return g_istanza.get(); }
void RilasciaIstanzaUnica() { g_istanza.reset(); }

// ---- Main ---------------------------------------------------------------------------------------

EsitoAvvio Main(const std::string& rigaComando) {
    // The launcher's token is ours alone: no child inherits it.
    std::string gettone;
    if (const char* g = std::getenv(suite::lanciatore::VariabileGettone)) gettone = g;
    unsetenv(suite::lanciatore::VariabileGettone);

    // 1. One instance per user.
    if (!g_istanza) g_istanza = std::make_unique<IstanzaUnica>();
    if (!g_istanza->Acquisisci()) return EsitoAvvio::Fine;
    g_istanza->AllaRichiesta([] {
        if (auto* f = frmMdiDravonWindows::Istanza()) {
            if (f->isMinimized()) f->showMaximized();
            f->raise();
            f->activateWindow();
        }
    });

    // 2. PATH.
    if (!fnImpostaPath()) {
        suite::MostraMessaggio("Impossibile settare le variabili di ambiente.", suite::Pulsanti::OK,
                               suite::Icona::Nessuna, "Attenzione!");
        return EsitoAvvio::Fine;
    }

    // 3-4. The debug switch or the launcher's handshake.
    g_avvioAccettato = false;
    hWndLanciatore = 0;
    if (rigaComando.find("DEBUG") != std::string::npos) {
        suite::AmbienteImposta("KELDEBUG", "1");
    } else {
        hWndLanciatore = ValoreIniziale(rigaComando);
        if (hWndLanciatore <= 0 ||
            !suite::lanciatore::VerificaPatto(hWndLanciatore, gettone)) {
            hWndLanciatore = 0;
            return EsitoAvvio::Fine;
        }
        g_avvioAccettato = true;
        if (LeggiProprietaLanciatore(hWndLanciatore, "DNX") != suite::lanciatore::ValoreDNX)
            return EsitoAvvio::Fine;
    }

    // 5. The registry root, and the data root the launcher recorded under it. A root in the
    // earlier layout is not worked on: the user is told how to lay it again, and the program ends.
    {
        char buf[256];
        std::fill(std::begin(buf), std::end(buf), '\0');
        GetRegistryRoot(buf, sizeof buf);
        sRadiceRegistro = Utilita::TroncaAlNull(std::string_view(buf, sizeof buf));
        std::string rifiuto;
        try {
            std::string arc = Utilita::Istanza().LeggiImpostazione("General", "PathARC", "");
            std::error_code ec;
            if (!arc.empty() && fs::is_directory(arc, ec)) {
                rifiuto = suite::RifiutoRadiceVecchia(arc);
                if (rifiuto.empty()) {
                    suite::ImpostaRadiceDati(arc);
                    // the suite's archive path is an environment value too: the libraries that
                    // build their paths by hand read it there (and refuse to run without it)
                    suite::AmbienteImposta("PathARC", arc);
                }
            }
        } catch (...) {
            // a recorded root that cannot be read is not set: the program goes on as without one
        }
        if (!rifiuto.empty()) {
            suite::MostraMessaggio(rifiuto, suite::Pulsanti::OK, suite::Icona::Critico, "Attenzione!");
            return EsitoAvvio::Fine;
        }
    }

    // 6. The frame; from here every error is ignored.
    try {
        auto* f = new frmMdiDravonWindows();
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Mostra();
        // A load or a first activation that unloaded the frame ends the program.
        if (!frmMdiDravonWindows::Istanza() || f->Scaricato()) return EsitoAvvio::Fine;
        // 7. Object counts in debug mode.
        if (fnDebugAttivo()) {
            lGdiIniziali = ContaOggettiGdi();
            lUserIniziali = ContaOggettiUser();
            long gdi = ContaOggettiGdi();
            long user = ContaOggettiUser();
            f->setWindowTitle(QString::fromStdString(
                "GDI objects: iniziali <" + std::to_string(lGdiIniziali) + "> correnti <" +
                std::to_string(gdi) + "> " + "USER objects: iniziali <" +
                std::to_string(lUserIniziali) + "> correnti <" + std::to_string(user) + ">"));
        }
    } catch (...) {
        // the frame is shown; the debug counts in its caption are a developer's aid only
    }
    return EsitoAvvio::Continua;
}
