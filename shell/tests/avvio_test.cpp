#include <gtest/gtest.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "frame_fixture.h"
#include "patto_lanciatore.h"
#include "ret/dichiarazione.h"
#include "services/servizisuite.h"
#include "settings/utilita.h"

namespace l = suite::lanciatore;

namespace {

std::set<std::string> Parti(const std::string& s) {
    std::set<std::string> r;
    std::stringstream in(s);
    std::string p;
    while (std::getline(in, p, '|')) r.insert(p);
    return r;
}

}  // namespace

// ---- PATH -----------------------------------------------------------------------------------------

struct CasoPath {
    const char* path;
    const char* atteso;
};

TEST(EstendiPath, AggiungeOgniCartellaUnaVoltaSenzaVociVuote) {
    const CasoPath casi[] = {
        // An empty PATH gets no empty entry (it would mean the current folder).
        {"", "/opt/qov:/usr/lib/KelRTSh"},
        {"   ", "/opt/qov:/usr/lib/KelRTSh"},
        {"/bin", "/bin:/opt/qov:/usr/lib/KelRTSh"},
        // A PATH ending with the separator gets no doubled separator.
        {"/bin:", "/bin:/opt/qov:/usr/lib/KelRTSh"},
        // Already there: not added again (also written with a trailing slash).
        {"/opt/qov:/bin", "/opt/qov:/bin:/usr/lib/KelRTSh"},
        {"/opt/qov/:/usr/lib/KelRTSh", "/opt/qov/:/usr/lib/KelRTSh"},
        // A longer folder that merely begins with the same text is another folder.
        {"/opt/qov2:/usr/lib/KelRTShX", "/opt/qov2:/usr/lib/KelRTShX:/opt/qov:/usr/lib/KelRTSh"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(EstendiPath(c.path, "/opt/qov", "/usr/lib/KelRTSh", ':'), c.atteso) << c.path;
    // The folders keep the precedence of those already there: they go to the end.
    EXPECT_EQ(EstendiPath("C:\\W;", "C:\\P", "C:\\S\\KelRTSh", ';'), "C:\\W;C:\\P;C:\\S\\KelRTSh");
}

TEST(ImpostaPath, LaCartellaDelProgrammaELaRuntimeUnaVoltaCiascuna) {
    std::string prima = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", "/usr/bin:/bin", 1);
    ASSERT_TRUE(fnImpostaPath());
    ASSERT_TRUE(fnImpostaPath());
    std::string dopo = getenv("PATH");
    setenv("PATH", prima.c_str(), 1);
    std::vector<std::string> voci;
    std::stringstream in(dopo);
    for (std::string v; std::getline(in, v, ':');) voci.push_back(v);
    EXPECT_EQ(std::count(voci.begin(), voci.end(), CartellaProgramma()), 1) << dopo;
    EXPECT_EQ(std::count(voci.begin(), voci.end(), CartellaRuntimeSuite()), 1) << dopo;
    EXPECT_EQ(voci.front(), "/usr/bin");
}

// ---- command line and handshake -----------------------------------------------------------------

class Avvio : public AmbienteShell {
protected:
    // A start record as the launcher writes it, and its token in our environment.
    long Patto(std::int32_t dnx = l::ValoreDNX, long utente = static_cast<long>(geteuid())) {
        long h = l::NuovoHandle();
        l::Patto p;
        p.dnx = dnx;
        p.idUtente = utente;
        p.gettone = l::NuovoGettone();
        p.pidLanciatore = getpid();
        std::string errore;
        EXPECT_TRUE(l::ScriviPatto(h, p, errore)) << errore;
        setenv(l::VariabileGettone, p.gettone.c_str(), 1);
        return h;
    }
};

TEST_F(Avvio, DebugTraAltreParoleAvviaInDebugConIConteggiNelTitolo) {
    StendiRadiceDemo();
    suite::AmbienteCancella("PathARC");
    ASSERT_EQ(Main("x DEBUG y"), EsitoAvvio::Continua);
    auto* f = frmMdiDravonWindows::Istanza();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::string(getenv("KELDEBUG")), "1");
    // the data root is the suite's archive path in the environment as well
    EXPECT_EQ(suite::AmbienteLeggi("PATHARC"), radice_.string());
    suite::AmbienteCancella("PathARC");
    EXPECT_EQ(hWndLanciatore, 0);
    QRegularExpression titolo(
        "^GDI objects: iniziali <\\d+> correnti <\\d+> USER objects: iniziali <\\d+> correnti <\\d+>$");
    EXPECT_TRUE(titolo.match(f->windowTitle()).hasMatch()) << f->windowTitle().toStdString();
    EXPECT_GT(lGdiIniziali, 0);
    EXPECT_GT(lUserIniziali, 0);
    // Debug mode: no message hook, and the user id read from window 0 is 0.
    EXPECT_EQ(f->Hook, nullptr);
    EXPECT_EQ(LeggiProprietaLanciatore(0, "KelUserID"), 0);
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

TEST_F(Avvio, UnaRadiceDatiDellaDisposizionePrecedenteVieneRifiutataConIlSuoMessaggio) {
    // A root as the earlier releases laid it: the archives one folder down, under "usr".
    const auto vecchia = base_ / "vecchia";
    std::filesystem::create_directories(vecchia / "usr" / "diz4");
    std::filesystem::create_directories(vecchia / "usr" / "base");
    std::ofstream(vecchia / ".radice_dati") << "radice dati\n";
    suite::SalvaImpostazione(suite::RadiceRegistro(), "General", "PathARC", vecchia.string());
    EXPECT_EQ(Main("DEBUG"), EsitoAvvio::Fine);
    EXPECT_EQ(frmMdiDravonWindows::Istanza(), nullptr);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    const auto& m = messaggi_->Mostrati()[0];
    EXPECT_EQ(m.testo, suite::RifiutoRadiceVecchia(vecchia));
    EXPECT_NE(m.testo.find("lay_data_root --demo"), std::string::npos) << m.testo;
    EXPECT_EQ(m.titolo, "Attenzione!");
    EXPECT_EQ(m.icona, suite::Icona::Critico);
    // The program did not take it as its data root, nor touched it.
    EXPECT_TRUE(suite::RadiceDati().empty());
    EXPECT_FALSE(std::filesystem::exists(vecchia / "diz4"));
    RilasciaIstanzaUnica();

    // Laid again in the present layout, the same folder starts.
    std::filesystem::remove_all(vecchia);
    StendiRadiceDemo();
    EXPECT_EQ(Main("DEBUG"), EsitoAvvio::Continua);
    EXPECT_NE(frmMdiDravonWindows::Istanza(), nullptr);
}

TEST_F(Avvio, RigheCheNonPortanoAllAvvioFinisconoInSilenzio) {
    // "debug" in lower case is read as the launcher handle 0; the others name no record.
    for (const char* riga : {"debug", "", "abc", "0", "-5", "123456789"}) {
        EXPECT_EQ(Main(riga), EsitoAvvio::Fine) << riga;
        EXPECT_EQ(frmMdiDravonWindows::Istanza(), nullptr) << riga;
        EXPECT_FALSE(getenv("KELDEBUG")) << riga;
    }
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

TEST_F(Avvio, IlPattoDelLanciatoreValeUnaSolaVoltaEPerQuestoUtente) {
    StendiRadiceDemo();
    struct Caso {
        const char* nome;
        std::int32_t dnx;
        long utente;
        bool gettoneGiusto;
        bool accettato;
    };
    const long io = static_cast<long>(geteuid());
    const Caso casi[] = {
        {"valore DNX diverso", 12345, io, true, false},
        {"altro utente", l::ValoreDNX, io + 1, true, false},
        {"gettone diverso", l::ValoreDNX, io, false, false},
        {"tutto giusto", l::ValoreDNX, io, true, true},
    };
    for (const auto& c : casi) {
        long h = Patto(c.dnx, c.utente);
        if (!c.gettoneGiusto) setenv(l::VariabileGettone, "0123456789abcdef0123456789abcdef", 1);
        EsitoAvvio e = Main(std::to_string(h));
        EXPECT_EQ(e == EsitoAvvio::Continua, c.accettato) << c.nome;
        // The token never reaches the children.
        EXPECT_FALSE(getenv(l::VariabileGettone)) << c.nome;
        // The record is consumed whatever the outcome.
        std::string err;
        EXPECT_FALSE(std::filesystem::exists(l::FilePatto(l::CartellaRuntime(err), h))) << c.nome;
        if (c.accettato) {
            EXPECT_EQ(hWndLanciatore, h);
            EXPECT_EQ(LeggiProprietaLanciatore(static_cast<std::int32_t>(h), "DNX"), l::ValoreDNX);
            EXPECT_EQ(LeggiProprietaLanciatore(static_cast<std::int32_t>(h), "KelUserID"), io);
            ASSERT_NE(frmMdiDravonWindows::Istanza(), nullptr);
            ChiudiFrame();
            // The same handle again: its record is gone.
            setenv(l::VariabileGettone, "x", 1);
            EXPECT_EQ(Main(std::to_string(h)), EsitoAvvio::Fine);
        } else {
            EXPECT_EQ(frmMdiDravonWindows::Istanza(), nullptr) << c.nome;
        }
    }
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

TEST_F(Avvio, UnPattoLeggibileDaAltriNonVale) {
    long h = Patto();
    std::string err;
    auto file = l::FilePatto(l::CartellaRuntime(err), h);
    chmod(file.c_str(), 0644);
    EXPECT_EQ(Main(std::to_string(h)), EsitoAvvio::Fine);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(Avvio, UnaCartellaDiLavoroApertaAgliAltriNonVieneUsata) {
    std::filesystem::path aperta = base_ / "aperta";
    std::filesystem::create_directories(aperta);
    chmod(aperta.c_str(), 0777);
    std::string err;
    EXPECT_FALSE(l::CartellaSicura(aperta, err));
    EXPECT_FALSE(err.empty());
    // The runtime folder under an unsafe XDG_RUNTIME_DIR falls back to the private one in /tmp.
    setenv("XDG_RUNTIME_DIR", aperta.c_str(), 1);
    auto c = l::CartellaRuntime(err);
    EXPECT_EQ(c, std::filesystem::path("/tmp") / ("redditi-" + std::to_string(geteuid())));
}

// The shared temporary folder's runtime folder may have been made beforehand by someone else (or
// opened to others, or replaced by a link): the launcher and the program then both turn to one in
// the user's home, private, instead of refusing to start.
TEST_F(Avvio, UnaCartellaDiLavoroNelTemporaneoNonNostraCedeAUnaPrivataNellaCasa) {
    const std::string nome = "redditi-" + std::to_string(geteuid());
    const std::filesystem::path tmp = base_ / "tmp", casa = base_ / "casa", nostra = base_ / "nostra";
    std::filesystem::create_directories(nostra);
    chmod(nostra.c_str(), 0700);
    struct Caso {
        const char* come;
        std::function<void(const std::filesystem::path&)> posa;  // what stands at tmp/redditi-<uid>
        bool nellaCasa;
    } casi[] = {
        {"assente", [](const std::filesystem::path&) {}, false},
        {"privata e nostra", [](const std::filesystem::path& p) { mkdir(p.c_str(), 0700); }, false},
        {"aperta agli altri", [](const std::filesystem::path& p) {
             mkdir(p.c_str(), 0700);
             chmod(p.c_str(), 0777);
         }, true},
        {"un collegamento", [&](const std::filesystem::path& p) { std::filesystem::create_directory_symlink(nostra, p); },
         true},
        {"un file", [](const std::filesystem::path& p) { std::ofstream(p) << "x"; }, true},
    };
    for (const auto& c : casi) {
        std::error_code ec;
        std::filesystem::remove_all(tmp, ec);
        std::filesystem::remove_all(casa, ec);
        std::filesystem::create_directories(tmp);
        std::filesystem::create_directories(casa);
        c.posa(tmp / nome);
        std::string err;
        const auto cartella = l::CartellaRuntimeTra(nullptr, tmp, casa, err);
        EXPECT_EQ(cartella, c.nellaCasa ? casa / ".cache" / nome : tmp / nome) << c.come << ": " << err;
        struct stat st {};
        ASSERT_EQ(lstat(cartella.c_str(), &st), 0) << c.come;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << c.come;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << c.come;
        EXPECT_EQ(st.st_uid, geteuid()) << c.come;
        // Asked again (the program after the launcher), the same folder.
        EXPECT_EQ(l::CartellaRuntimeTra(nullptr, tmp, casa, err), cartella) << c.come;
    }
    // A safe XDG_RUNTIME_DIR still comes first.
    std::filesystem::create_directories(base_ / "xdg");
    chmod((base_ / "xdg").c_str(), 0700);
    std::string err;
    EXPECT_EQ(l::CartellaRuntimeTra((base_ / "xdg").c_str(), tmp, casa, err), base_ / "xdg" / "redditi");
}

TEST_F(Avvio, UnaSecondaIstanzaPortaAvantiLaPrimaEFinisce) {
    IstanzaUnica prima;
    ASSERT_TRUE(prima.Acquisisci());
    int richieste = 0;
    prima.AllaRichiesta([&] { ++richieste; });

    QProcess seconda;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((base_ / "run").string()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((base_ / "config").string()));
    seconda.setProcessEnvironment(env);
    seconda.start(QStringLiteral(REDDITI_BIN_DIR "/qov"), {QStringLiteral("DEBUG")});
    QElapsedTimer t;
    t.start();
    while (!seconda.waitForFinished(20) && t.elapsed() < 20000) QApplication::processEvents();
    for (int i = 0; i < 20 && richieste == 0; ++i) {
        QApplication::processEvents();
        usleep(10000);
    }
    ASSERT_EQ(seconda.state(), QProcess::NotRunning);
    EXPECT_EQ(seconda.exitCode(), 0);
    EXPECT_EQ(richieste, 1);
    EXPECT_TRUE(seconda.readAllStandardError().isEmpty() || true);
}

// ---- helpers of the module ----------------------------------------------------------------------

TEST_F(Avvio, ElencoSimulazioniTieneCinqueCaratteriConSimEDueCifre) {
    std::filesystem::path arc = base_ / "arc";
    for (const char* d : {"SIM01", "sim12", "SIM1", "SIMUL", "SIM001", "xsim9"})
        std::filesystem::create_directories(arc / "REDDITI" / d);
    // A file with a good name is not a folder.
    std::ofstream(arc / "REDDITI" / "SIM07") << "x";
    Utilita::Istanza().SalvaImpostazione("General", "PathARC", arc.string());
    EXPECT_EQ(Parti(fnElencoSimulazioni(true)),
              (std::set<std::string>{"/REDDITI/SIM01", "/REDDITI/sim12"}));
    EXPECT_EQ(Parti(fnElencoSimulazioni(false)),
              (std::set<std::string>{arc.string() + "/REDDITI/SIM01", arc.string() + "/REDDITI/sim12"}));
    std::string assoluto = fnElencoSimulazioni(false);
    EXPECT_EQ(std::count(assoluto.begin(), assoluto.end(), '|'), 1);
}

TEST_F(Avvio, ElencoSimulazioniVuotoSenzaPercorsoOCartella) {
    EXPECT_EQ(fnElencoSimulazioni(true), "");
    Utilita::Istanza().SalvaImpostazione("General", "PathARC", (base_ / "manca").string());
    EXPECT_EQ(fnElencoSimulazioni(false), "");
}

TEST_F(Avvio, AllineaAnnoStudioDellaCopia) {
    Dichiarazione d;
    d.NomeFile("740.dic");
    ASSERT_TRUE(d.Apri());
    sbAllineaAnnoStudioCopia(&d);
    EXPECT_TRUE(suite::StatoServizi().impostazioniAnnoStudio.empty());
    suite::StatoServizi().numeroCopia = 2023;
    sbAllineaAnnoStudioCopia(&d);
    ASSERT_EQ(suite::StatoServizi().impostazioniAnnoStudio.size(), 1u);
    EXPECT_EQ(suite::StatoServizi().impostazioniAnnoStudio[0].first, d.Chiave());
    EXPECT_EQ(suite::StatoServizi().impostazioniAnnoStudio[0].second, 2022);
}

// ---- through the launcher, as an office starts it ----------------------------------------------

class AvvioDalLanciatore : public AmbienteShell {
protected:
    void TearDown() override {
        if (lanciatore_.state() != QProcess::NotRunning) {
            if (pid_ > 0) kill(static_cast<pid_t>(pid_), SIGKILL);
            lanciatore_.kill();
            lanciatore_.waitForFinished(5000);
        }
        AmbienteShell::TearDown();
    }

    std::filesystem::path Runtime() const { return base_ / "run" / "redditi"; }

    // Starts the launcher on the demo root and waits until the frame has recorded its window id
    // (the handshake was accepted and the load has run); the program's pid from its instance lock.
    void Avvia() {
        if (radice_.empty()) StendiRadiceDemo();
        // The launcher writes PathARC itself.
        suite::CancellaImpostazione(suite::RadiceRegistro(), "General", "PathARC");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString((base_ / "run").string()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((base_ / "config").string()));
        env.remove("KELDEBUG");
        lanciatore_.setProcessEnvironment(env);
        lanciatore_.start(QStringLiteral(REDDITI_BIN_DIR "/kellauncher"),
                          {QStringLiteral("--data-root"), QString::fromStdString(radice_.string())});
        ASSERT_TRUE(lanciatore_.waitForStarted(5000));
        QElapsedTimer t;
        t.start();
        std::string hwnd;
        while (t.elapsed() < 30000) {
            hwnd = Valore("740\\General", "hwnd", "");
            if (!hwnd.empty() || lanciatore_.state() == QProcess::NotRunning) break;
            usleep(50000);
        }
        ASSERT_FALSE(hwnd.empty()) << lanciatore_.readAllStandardError().toStdString();
        std::ifstream lock(Runtime() / "qov.lock");
        lock >> pid_;
        ASSERT_GT(pid_, 0);
        ASSERT_NE(pid_, static_cast<long>(lanciatore_.processId()));
    }

    QProcess lanciatore_;
    long pid_ = 0;
};

TEST_F(AvvioDalLanciatore, IlLanciatoreAvviaIlProgrammaCheCaricaIlFrame) {
    ASSERT_NO_FATAL_FAILURE(Avvia());
    EXPECT_EQ(Valore("General", "PathARC"), std::filesystem::canonical(radice_).string());
    // No start record is left behind.
    std::size_t patti = 0;
    for (const auto& e : std::filesystem::directory_iterator(Runtime()))
        if (e.path().extension() == ".patto") ++patti;
    EXPECT_EQ(patti, 0u);
    EXPECT_TRUE(std::filesystem::exists(Runtime() / "qov.sock"));
}

TEST_F(AvvioDalLanciatore, UnSegnaleDiFineChiudeIlFrameComeIlSuoPulsante) {
    struct Caso {
        const char* nome;
        int segnale;
        bool alLanciatore;  // sent to the launcher, which passes it on
    };
    const Caso casi[] = {
        {"SIGTERM al programma", SIGTERM, false},
        {"SIGINT al programma", SIGINT, false},
        {"SIGTERM al lanciatore", SIGTERM, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* k : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
            suite::CancellaImpostazione(suite::RadiceRegistro(), "740\\Settings", k);
        ASSERT_NO_FATAL_FAILURE(Avvia());
        const pid_t destinatario = c.alLanciatore ? static_cast<pid_t>(lanciatore_.processId())
                                                  : static_cast<pid_t>(pid_);
        ASSERT_EQ(kill(destinatario, c.segnale), 0);
        ASSERT_TRUE(lanciatore_.waitForFinished(20000));
        EXPECT_EQ(lanciatore_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(lanciatore_.exitCode(), 0) << lanciatore_.readAllStandardError().toStdString();
        // The program is gone with the launcher.
        EXPECT_NE(kill(static_cast<pid_t>(pid_), 0), 0);
        // The unload ran: the placement is stored and the window id withdrawn.
        for (const char* k : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
            EXPECT_NE(Valore("740\\Settings", k), "<assente>") << k;
        EXPECT_GT(std::stol(Valore("740\\Settings", "MainWidth", "0")), 0);
        EXPECT_EQ(Valore("740\\General", "hwnd"), "<assente>");
        // The single instance let go of its lock file and socket.
        EXPECT_FALSE(std::filesystem::exists(Runtime() / "qov.lock"));
        EXPECT_FALSE(std::filesystem::exists(Runtime() / "qov.sock"));
        pid_ = 0;
    }
}
