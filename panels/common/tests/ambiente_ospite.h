#pragma once
// What the tests of panels in the quadro host share: a temporary data root with the demo
// declarants and the office records, the shipped descriptors and dictionaries, the suite's services
// at their defaults, a scripted message service, an MDI frame for the hosts, and pictures of the
// frame into build/artefatti. A fixture lays what its panels need beside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "base/resolver.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

class AmbienteOspite : public ::testing::Test {
protected:
    // The root named after `prefisso`, the demo declarants in it.
    void PreparaRadice(const std::string& prefisso) {
        static std::atomic<int> n{0};
        radice_ = std::filesystem::temp_directory_path() /
                  (prefisso + "_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        std::filesystem::remove_all(radice_);
        std::filesystem::create_directories(radice_);
        suite::ImpostaLivelloSimulazione(0);
        suite::ImpostaRadiceDati(radice_);
        Pds::ImpostaCartellaDescrittori({});
        suite::ImpostaCartellaDizionari({});
        suite::AzzeraStatoServizi();
        messaggi_ = suite::InstallaCopioneMessaggi();
        std::string err;
        ASSERT_GT(suite::PosaDichiarantiDemo(radice_, &err), 0) << err;
    }
    void PreparaFinestra(int larghezza, int altezza) {
        frame_ = std::make_unique<QMainWindow>();
        area_ = new QMdiArea;
        frame_->setCentralWidget(area_);
        frame_->resize(larghezza, altezza);
        frame_->show();
    }
    // The hosts and the frame go first (they hold the return), then the return.
    void ChiudiFinestre() {
        if (area_)
            for (QMdiSubWindow* w : area_->subWindowList()) delete w;
        QApplication::processEvents();
        frame_.reset();
        area_ = nullptr;
        dich_.reset();
    }
    void RipristinaServizi() {
        suite::AzzeraStatoServizi();
        suite::InstallaServizioMessaggi(nullptr);
        Pds::ImpostaCartellaDescrittori({});
        suite::ImpostaCartellaDizionari({});
        suite::ImpostaRadiceDati({});
        std::error_code ec;
        std::filesystem::remove_all(radice_, ec);
    }

    // Opens the return of the dictionary on the declarant with that tax code.
    Dichiarazione* ApriDichiarazione(const std::string& dizionario, const std::string& cf) {
        cf_ = cf;
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile(dizionario);
        EXPECT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        dich_->Dichiarante().CodiceFiscale(cf);
        EXPECT_TRUE(dich_->ApriDichiarante(cf)) << dich_->UltimoErrore();
        return dich_.get();
    }

    // Saves a picture of the frame into build/artefatti.
    void Fotografa(const std::string& nome) {
        QApplication::processEvents();
        std::filesystem::create_directories(REDDITI_ARTEFATTI);
        frame_->grab().save(QString::fromStdString(std::string(REDDITI_ARTEFATTI) + "/" + nome + ".png"));
    }

    std::filesystem::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
    std::unique_ptr<Dichiarazione> dich_;
    std::string cf_;
    std::unique_ptr<QMainWindow> frame_;
    QMdiArea* area_ = nullptr;
};
