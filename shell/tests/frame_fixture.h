#pragma once
// A demo data root laid by the data-root tool (laid once per build, copied for each test), a
// settings store and a runtime folder of the test's own, scripted message boxes and fresh suite
// state; helpers to start the frame on them.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <string>

#include "avvio.h"
#include "base/env.h"
#include "base/resolver.h"
#include "frame.h"
#include "services/accessi.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "settings/impostazioni.h"
#include "settings/kelutility.h"
#include "test_support/radice_modello.h"

class AmbienteShell : public ::testing::Test {
protected:
    void SetUp() override {
        char modello[] = "/tmp/qov_shell_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        base_ = modello;
        std::filesystem::create_directories(base_ / "config");
        std::filesystem::create_directories(base_ / "run");
        chmod((base_ / "run").c_str(), 0700);
        vecchioRuntime_ = getenv("XDG_RUNTIME_DIR") ? getenv("XDG_RUNTIME_DIR") : "";
        setenv("XDG_RUNTIME_DIR", (base_ / "run").c_str(), 1);
        suite::ImpostaCartellaImpostazioni(base_ / "config");
        suite::AzzeraStatoServizi();
        suite::AzzeraStatoAccessi();
        suite::AmbienteCancella("KELDEBUG");
        suite::AmbienteCancella("KEL");
        SetKelActiveApplication("740");
        messaggi_ = suite::InstallaCopioneMessaggi();
    }

    void TearDown() override {
        ChiudiFrame();
        RilasciaIstanzaUnica();
        suite::InstallaServizioMessaggi(nullptr);
        suite::AzzeraStatoServizi();
        suite::AzzeraStatoAccessi();
        suite::AmbienteCancella("KELDEBUG");
        suite::ImpostaLivelloSimulazione(0);
        suite::ImpostaRadiceDati({});
        suite::ImpostaCartellaImpostazioni({});
        setenv("XDG_RUNTIME_DIR", vecchioRuntime_.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(base_, ec);
    }

    // A demo data root as `lay_data_root --demo` lays it (a copy of the one laid for this build,
    // test_support/radice_modello.h), with the settings the tool records (the ISA engine it lays)
    // in the test's own settings, as it records them in the user's, and the settings (PathARC)
    // and the resolver pointing at it.
    void StendiRadiceDemo() {
        radice_ = base_ / "dati";
        std::string errore;
        ASSERT_TRUE(radice_modello::CopiaDemo(radice_, errore)) << errore;
        ASSERT_TRUE(radice_modello::CopiaImpostazioni({"--demo"}, base_ / "config", errore)) << errore;
        suite::SalvaImpostazione(suite::RadiceRegistro(), "General", "PathARC", radice_.string());
        suite::ImpostaRadiceDati(radice_);
    }

    // A frame created and shown as Main shows it.
    frmMdiDravonWindows* ApriFrame() {
        auto* f = new frmMdiDravonWindows();
        f->Mostra();
        QApplication::processEvents();
        return f;
    }

    // Closes the frame of the process (through its close query and unload) and deletes it.
    void ChiudiFrame() {
        if (auto* f = frmMdiDravonWindows::Istanza()) {
            f->close();
            delete f;
        }
        QApplication::processEvents();
    }

    std::string Valore(const std::string& sezione, const std::string& chiave,
                       const std::string& predefinito = "<assente>") {
        return suite::LeggiImpostazione(suite::RadiceRegistro(), sezione, chiave, predefinito);
    }

    std::filesystem::path base_;
    std::filesystem::path radice_;
    std::string vecchioRuntime_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
};
