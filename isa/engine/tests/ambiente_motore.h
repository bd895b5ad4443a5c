#pragma once
// The ISA library's test root (isa/sheet/tests/ambiente_isa.h) with what a calculation needs on
// top: a private temporary folder of the test's own, the 740 declarant archive, a scripted
// process runner whose "child" is the stand-in engine run in-process, a scripted opener, and the
// stand-in runtime laid into the root and registered in the test's settings.
#include <QApplication>
#include <QDir>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../sheet/tests/ambiente_isa.h"
#include "isa/engine/motore_sostituto.h"
#include "motore_isa.h"
#include "services/apertura.h"
#include "services/processi.h"

namespace provaisa {

inline std::string LeggiFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Saves a picture of a window into build/artefatti.
inline void Fotografa(QWidget& w, const char* nome) {
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    const QString file = QStringLiteral(REDDITI_ARTEFATTI "/") + QLatin1String(nome) + QStringLiteral(".png");
    EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
}

class AmbienteMotore : public AmbienteIsa {
protected:
    void SetUp() override {
        AmbienteIsa::SetUp();
        vecchioRuntime_ = suite::AmbienteLeggi("XDG_RUNTIME_DIR").value_or("");
        std::filesystem::create_directories(base_ / "runtime");
        std::filesystem::permissions(base_ / "runtime", std::filesystem::perms::owner_all);
        suite::AmbienteImposta("XDG_RUNTIME_DIR", (base_ / "runtime").string());
        ModStudi::sbImpostaArchivioDichiaranti("740");
        processi_ = suite::InstallaCopioneProcessi();
        apertura_ = suite::InstallaCopioneApertura();
    }
    void TearDown() override {
        suite::InstallaEsecutoreProcessi({});
        suite::InstallaServizioApertura(nullptr);
        if (vecchioRuntime_.empty()) suite::AmbienteCancella("XDG_RUNTIME_DIR");
        else suite::AmbienteImposta("XDG_RUNTIME_DIR", vecchioRuntime_);
        AmbienteIsa::TearDown();
    }

    // The stand-in runtime in the root, registered as lay_data_root registers it.
    void RegistraMotore() {
        std::string err;
        ASSERT_TRUE(isa::PosaMotoreIsa(radice_, std::filesystem::path(REDDITI_BIN_DIR) / "motore_isa", &err)) << err;
    }
    std::filesystem::path CartellaMotore() const { return radice_ / isa::CartellaMotoreSostituto(); }
    std::filesystem::path CartellaJava() const { return radice_ / isa::CartellaJavaSostituto; }
    void Controllo(const std::string& testo) { std::ofstream(CartellaMotore() / motore_isa::FileControllo) << testo; }

    // The next run's child: the stand-in engine, in its working folder, after `letture` reads
    // that still find it running.
    void AccodaMotore(int letture = 0) {
        suite::CopioneProcessi::Passo p;
        p.azione = [](const suite::AvvioProcesso& a) { return motore_isa::Esegui(a.argomenti, a.cartella); };
        p.lettureInCorso = letture;
        processi_->Accoda(p);
    }

    std::string Temp() const { return (base_ / "runtime" / "redditi" / "temp").string() + "/"; }
    std::string Calcolo() const { return (radice_ / "STUDI" / "2022" / "Calcolo").string() + "/"; }

    std::shared_ptr<suite::CopioneProcessi> processi_;
    std::shared_ptr<suite::ServizioAperturaCopione> apertura_;
    std::string vecchioRuntime_;
};

}  // namespace provaisa
