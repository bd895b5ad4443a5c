#pragma once
// The form-window tests of the engines on a data root as a user gets it: a demo root laid by
// `lay_data_root --demo` once for every test process of this build of the tool and of the shipped
// data, copied afresh for every test (test_support/radice_modello.h), the message boxes scripted
// and the 740 return opened on its declarant ROSSI MARIO. A test program's fixture derives from
// it and sets up, in Prepara, what its libraries need before the return opens.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "base/resolver.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "test_support/radice_modello.h"

namespace posata {

namespace fs = std::filesystem;

inline constexpr const char* kRossi = "RSSMRA80A01H501U";

// One application for the whole test program, named after it, made at the first window test and
// never destroyed (at exit Qt's own statics may already be gone). The first call names it.
inline QApplication& Applicazione(const char* programma) {
    static std::string nome = programma;
    static int argc = 1;
    static char* argv[] = {nome.data(), nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A fresh copy of the laid demo root for one test, the return open on ROSSI MARIO.
class RadiceDemo740 : public ::testing::Test {
protected:
    void SetUp() override {
        Applicazione(Programma());
        char cartella[] = "/tmp/radice740_XXXXXX";
        ASSERT_NE(mkdtemp(cartella), nullptr);
        base_ = cartella;
        radice_ = base_ / "radice";
        std::string errore;
        ASSERT_TRUE(radice_modello::CopiaDemo(radice_, errore)) << errore;
        suite::ImpostaLivelloSimulazione(0);
        suite::ImpostaRadiceDati(radice_);
        messaggi_ = suite::InstallaCopioneMessaggi();
        Prepara();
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

    // The test program's name, given to its application.
    virtual const char* Programma() const = 0;
    // What the test program sets up on the root before the return opens.
    virtual void Prepara() {}

    // A screenshot into build/artefatti, at least `larghezza` x `altezza`.
    static void Fotografa(QWidget& w, const char* nome, int larghezza = 820, int altezza = 680) {
        const QString cartella = QStringLiteral(REDDITI_BIN_DIR "/../artefatti");
        QDir().mkpath(cartella);
        w.resize(std::max(w.width(), larghezza), std::max(w.height(), altezza));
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
