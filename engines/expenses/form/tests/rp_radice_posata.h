#pragma once
// Quadro RP as a user meets it: a demo data root laid by the data-root tool, the individual
// return open on ROSSI MARIO, the form engine's window with the quadro's shipped description and
// the expenses library's hooks, the total-income library loaded beside it (its bridge filled as
// in the program). The root is laid once for every test process of this build: the first process
// lays it (under a lock) beside the test programs, keyed by the tool's build; each test copies it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/env.h"
#include "base/resolver.h"
#include "engines/expenses/aggancio_rp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/formmotore.h"

extern char** environ;

namespace rpprova {

namespace fs = std::filesystem;

inline constexpr const char* kRossi = "RSSMRA80A01H501U";

// One application for the whole test program; never destroyed (Qt's statics may be gone at exit).
inline QApplication& Applicazione() {
    static int argc = 1;
    static char nome[] = "KelRd4OneriW32_form_tests";
    static char* argv[] = {nome, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class RadicePosataRP : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string exe = std::string(REDDITI_BIN_DIR) + "/lay_data_root";
        std::error_code ec;
        const auto quando = fs::last_write_time(exe, ec).time_since_epoch().count();
        ASSERT_FALSE(ec) << exe;
        const fs::path cartella = fs::path(REDDITI_BIN_DIR).parent_path() / "prove_quadro_rp";
        fs::create_directories(cartella, ec);
        modello_ = cartella / ("radice_" + std::to_string(quando));
        const int blocco = ::open((cartella / "posa.lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(blocco, 0);
        ASSERT_EQ(::flock(blocco, LOCK_EX), 0);
        const fs::path pronta = modello_.string() + ".pronta";
        if (!fs::exists(pronta)) {
            for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
                if (it->path().filename().string().rfind("radice_", 0) == 0) fs::remove_all(it->path(), ec);
            Posa(exe, modello_);
            std::ofstream(pronta) << "\n";
        }
        ::close(blocco);
    }
    static void Posa(const std::string& exe, const fs::path& radice) {
        std::string r = radice.string();
        char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>("--demo"), r.data(), nullptr};
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&fa);
        int st = 0;
        ASSERT_EQ(waitpid(pid, &st, 0), pid);
        ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << "lay_data_root";
    }

    void SetUp() override {
        Applicazione();
        char cartella[] = "/tmp/quadro_rp_XXXXXX";
        ASSERT_NE(mkdtemp(cartella), nullptr);
        base_ = cartella;
        radice_ = base_ / "radice";
        fs::copy(modello_, radice_, fs::copy_options::recursive);
        suite::ImpostaLivelloSimulazione(0);
        suite::ImpostaRadiceDati(radice_);
        suite::ImpostaRadiceAnnoPrecedente({});
        suite::AmbienteImposta("PATHARC", radice_.string());
        messaggi_ = suite::InstallaCopioneMessaggi();
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile("740.dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        long codice = 0;
        ASSERT_TRUE(dich_->ApriDichiarante(kRossi, codice));
    }
    void TearDown() override {
        dich_.reset();
        suite::InstallaServizioMessaggi(nullptr);
        suite::ImpostaRadiceDati({});
        std::error_code ec;
        fs::remove_all(base_, ec);
    }

    // The quadro opened in the form engine's window as the program opens it.
    std::unique_ptr<suite::ui::FinestraMotore> ApriRP() {
        auto f = std::make_unique<suite::ui::FinestraMotore>(TabellaHookRP());
        if (!f->Apri("740_RP")) {
            ADD_FAILURE() << f->Errore();
            return nullptr;
        }
        return f;
    }

    // The messages shown, less those of the total-income library about the archives of its own
    // that a laid root does not define yet: they are that library's, not the quadro's.
    std::vector<std::string> MessaggiDelQuadro() const {
        std::vector<std::string> t;
        for (const auto& x : messaggi_->Testi())
            if (x.find("\"/usr/diz4/qce\"") == std::string::npos) t.push_back(x);
        return t;
    }

    bool Mostrato(const std::string& parte) const {
        for (const auto& t : messaggi_->Testi())
            if (t.find(parte) != std::string::npos) return true;
        return false;
    }

    static void Fotografa(QWidget& w, const char* nome) {
        const QString cartella = QStringLiteral(REDDITI_BIN_DIR "/../artefatti");
        QDir().mkpath(cartella);
        w.resize(900, 700);
        w.show();
        QApplication::processEvents();
        ASSERT_TRUE(w.grab().save(cartella + "/" + QString::fromUtf8(nome)));
        w.hide();
    }

    static inline fs::path modello_;
    fs::path base_;
    fs::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
    std::unique_ptr<Dichiarazione> dich_;
};

}  // namespace rpprova
