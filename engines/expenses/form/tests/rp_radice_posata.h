#pragma once
// Quadro RP as a user meets it: a demo data root laid by the data-root tool, the individual
// return open on ROSSI MARIO, the form engine's window with the quadro's shipped description and
// the expenses library's hooks, the total-income library loaded beside it (its bridge filled as
// in the program). The root is laid once for every test process of this build of the tool and of
// the shipped data, and each test copies it (tools/prove/radice_modello.h).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/env.h"
#include "base/resolver.h"
#include "engines/expenses/aggancio_rp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "tools/prove/radice_modello.h"
#include "ui/formmotore.h"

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
    void SetUp() override {
        Applicazione();
        char cartella[] = "/tmp/quadro_rp_XXXXXX";
        ASSERT_NE(mkdtemp(cartella), nullptr);
        base_ = cartella;
        radice_ = base_ / "radice";
        std::string errore;
        ASSERT_TRUE(radice_modello::CopiaDemo(radice_, errore)) << errore;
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

    fs::path base_;
    fs::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
    std::unique_ptr<Dichiarazione> dich_;
};

}  // namespace rpprova
