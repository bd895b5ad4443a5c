#pragma once
// A data root laid by `lay_data_root --demo`, as a user gets it: laid once for every test
// process of this build of the tool and of the shipped data, copied afresh for every test
// (tools/prove/radice_modello.h). The 740 return opened on its declarant ROSSI MARIO, the message
// boxes scripted, and the libraries' hook tables registered as the program registers them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <filesystem>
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
#include "tools/prove/radice_modello.h"
#include "ui/formmotore.h"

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

// A fresh copy of the laid root for one test, the return open on ROSSI MARIO.
class RadicePosata : public ::testing::Test {
protected:
    void SetUp() override {
        Applicazione();
        char cartella[] = "/tmp/rn_posata_XXXXXX";
        ASSERT_NE(mkdtemp(cartella), nullptr);
        base_ = cartella;
        radice_ = base_ / "radice";
        std::string err;
        ASSERT_TRUE(radice_modello::CopiaDemo(radice_, err)) << err;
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
