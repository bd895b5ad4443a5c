#pragma once
// A data root laid by `lay_data_root --demo`, as a user gets it: laid once for every test
// process of this build (the first process lays it under a lock, beside the test programs, keyed
// by the tool's build and the shipped data), copied afresh for every test. The 740 return opened
// on its declarant ROSSI MARIO, the message boxes scripted, and the libraries' hook tables
// registered as the program registers them.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "base/resolver.h"
#include "engines/expenses/aggancio_rp.h"
#include "engines/totals/aggancio_rn.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ret/dizionario.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "ui/formmotore.h"

extern char** environ;

namespace posata {

namespace fs = std::filesystem;

inline constexpr const char* kRossi = "RSSMRA80A01H501U";

// One application for the whole test program, made at the first window test and never
// destroyed (at exit Qt's own statics may already be gone).
inline QApplication& Applicazione() {
    static int argc = 1;
    static char nome[] = "KelRd4qrn02W32_tests";
    static char* argv[] = {nome, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The newest change among the files under a folder (a root laid from older data is laid again).
inline long long UltimaModifica(const fs::path& cartella) {
    long long ultima = std::numeric_limits<long long>::min();
    std::error_code ec;
    for (fs::recursive_directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        ultima = std::max<long long>(ultima, fs::last_write_time(it->path(), ec).time_since_epoch().count());
    }
    return ultima;
}

// Runs the tool and waits for it; its standard output goes nowhere.
inline int Esegui(const std::vector<std::string>& argomenti) {
    std::vector<char*> argv;
    for (const auto& a : argomenti) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int r = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (r != 0) return -1;
    int st = 0;
    if (waitpid(pid, &st, 0) != pid) return -1;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// The root laid for this build: the folder of a laid root, laid the first time it is asked for.
// Empty (with the reason in `errore`) when the tool failed.
inline fs::path RadiceModello(std::string& errore, const std::vector<std::string>& opzioni = {"--demo"}) {
    const std::string exe = std::string(REDDITI_BIN_DIR) + "/lay_data_root";
    std::error_code ec;
    // The file clock's counts may be negative: both go into the name.
    const std::string chiave = std::to_string(fs::last_write_time(exe, ec).time_since_epoch().count()) + "_" +
                               std::to_string(UltimaModifica(REDDITI_DATA_DIR));
    if (ec) {
        errore = "manca " + exe;
        return {};
    }
    std::string nome = "radice";
    for (const auto& o : opzioni) nome += o;
    const fs::path cartella = fs::path(REDDITI_BIN_DIR).parent_path() / "prove_totali";
    fs::create_directories(cartella, ec);
    const fs::path modello = cartella / (nome + "_" + chiave);
    const int blocco = ::open((cartella / "posa.lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (blocco < 0 || ::flock(blocco, LOCK_EX) != 0) {
        errore = "blocco della posa";
        return {};
    }
    const fs::path pronta = modello.string() + ".pronta";
    if (!fs::exists(pronta)) {
        // The roots of earlier builds go.
        for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
            const std::string n = it->path().filename().string();
            if (n.rfind(nome + "_", 0) == 0) fs::remove_all(it->path(), ec);
        }
        std::vector<std::string> argomenti{exe};
        argomenti.insert(argomenti.end(), opzioni.begin(), opzioni.end());
        argomenti.push_back(modello.string());
        // The tool's settings (the ISA engine it registers) go into a folder of its own.
        const fs::path config = cartella / (nome + "_config");
        fs::create_directories(config, ec);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        if (Esegui(argomenti) != 0) {
            errore = "lay_data_root non ha posato la radice";
            ::close(blocco);
            return {};
        }
        std::ofstream(pronta) << "\n";
    }
    ::close(blocco);
    return modello;
}

// A fresh copy of the laid root for one test, the return open on ROSSI MARIO.
class RadicePosata : public ::testing::Test {
protected:
    void SetUp() override {
        Applicazione();
        std::string err;
        const fs::path modello = RadiceModello(err);
        ASSERT_FALSE(modello.empty()) << err;
        char cartella[] = "/tmp/rn_posata_XXXXXX";
        ASSERT_NE(mkdtemp(cartella), nullptr);
        base_ = cartella;
        radice_ = base_ / "radice";
        fs::copy(modello, radice_, fs::copy_options::recursive);
        suite::ImpostaRadiceDati(radice_);
        suite::ImpostaLivelloSimulazione(0);
        suite::AzzeraStatoServizi();
        messaggi_ = suite::InstallaCopioneMessaggi();
        suite::ui::RegistraHookQuadro("740_RP", TabellaHookRP());
        suite::ui::RegistraHookQuadro("740_RN", TabellaHookRN());
        for (const char* sezione : {"740_RN1", "740_RN2"}) suite::ui::RegistraHookQuadro(sezione, TabellaHookSezioneRN());
        for (const char* forma : {"740_CR1", "740_CR2", "740_CR3", "740_CR4", "740_CR5"})
            suite::ui::RegistraHookQuadro(forma, TabellaHookCR());
        suite::ui::RegistraHookQuadro(QuadroCR, TabellaHookCRPadre());
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile("740.dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        long codice = 0;
        ASSERT_TRUE(dich_->ApriDichiarante(kRossi, codice));
        messaggi_->Pulisci();
    }
    void TearDown() override {
        dich_.reset();
        suite::InstallaServizioMessaggi(nullptr);
        suite::AzzeraStatoServizi();
        suite::ImpostaRadiceDati({});
        std::error_code ec;
        fs::remove_all(base_, ec);
    }

    // Writes a record of the declarant into an archive of a descriptor set, by its layout's
    // fields (the rest cleared, the key laid first).
    void Scrivi(const char* descrittore, int archivio, const std::string& immagine) {
        Pds set;
        ASSERT_TRUE(set.Load(descrittore)) << set.UltimoErrore();
        int h = set.ApriArchivio(archivio);
        ASSERT_GE(h, 0) << descrittore << " " << archivio;
        if (isamwa(h, immagine.data()) != 0) {
            ASSERT_EQ(isamrw(h, immagine.data()), 0) << descrittore;
        }
    }

    // A screenshot into build/artefatti.
    static void Fotografa(QWidget& w, const char* nome) {
        const QString cartella = QStringLiteral(REDDITI_BIN_DIR "/../artefatti");
        QDir().mkpath(cartella);
        w.resize(std::max(w.width(), 820), std::max(w.height(), 680));
        w.show();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        ASSERT_TRUE(w.grab().save(cartella + "/" + QString::fromUtf8(nome)));
        w.hide();
    }

    fs::path base_;
    fs::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
    std::unique_ptr<Dichiarazione> dich_;
};

}  // namespace posata
