#pragma once
// The instalment plan window on a temporary data root: the demo declarants and the plan's demo
// data, the individual return open on a declarant, a container that hands the return out, the
// scripted message service, an MDI frame the window opens in, and pictures into build/artefatti.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/resolver.h"
#include "com/interfacce.h"
#include "com/registro.h"
#include "engines/instalments/demo.h"
#include "engines/instalments/kelrd4rat02.h"
#include "instalments/crd4rat02.h"
#include "instalments/frmrd4rat02.h"
#include "instalments/frmrd4rat02_finestra.h"
#include "instalments/kelrd4rat02lib.h"
#include "instalments/tests/piano_prova.h"
#include "isam/isam.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ret/oggetto_dichiarazione.h"
#include "ret/tests/contenitore_dichiarazione_prova.h"
#include "services/kelmessaggi.h"
#include "services/listadeleghe.h"
#include "services/messaggi.h"
#include "services/servizirate.h"
#include "services/servizisuite.h"
#include "settings/impostazioni.h"

namespace prova_rate {

inline constexpr const char* kRossi = "RSSMRA80A01H501U";    // demo debts: lines 2, 4, 5, 62
inline constexpr const char* kGalli = "GLLLCU90E15D612E";    // no debts

inline void Attendi(int giri = 5) {
    for (int i = 0; i < giri; ++i) QApplication::processEvents();
}

// The container of the shell as far as a module asks it: the return, and what it is told.
class ContenitoreProva : public ContenitoreDichiarazione {
public:
    void RefreshToolBar(const std::shared_ptr<StdToolBar>& t) override { ultimaToolbar = t ? t->Bits() : -1; }
    std::int32_t ultimaToolbar = -1;
};

class FinestraRate : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> n{0};
        radice_ = std::filesystem::temp_directory_path() /
                  ("rate_finestra_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        std::filesystem::remove_all(radice_);
        std::filesystem::create_directories(radice_);
        ::unsetenv("KELDEBUG");
        suite::ImpostaLivelloSimulazione(0);
        suite::ImpostaRadiceDati(radice_);
        suite::ImpostaCartellaImpostazioni(radice_ / "impostazioni");
        Pds::ImpostaCartellaDescrittori({});
        suite::ImpostaCartellaDizionari({});
        suite::AzzeraStatoServizi();
        suite::AzzeraStatoServiziRate();
        suite::AzzeraListaDeleghe();
        messaggi_ = suite::InstallaCopioneMessaggi();
        KelLog_Init();
        std::string err;
        ASSERT_GT(suite::PosaDichiarantiDemo(radice_, &err), 0) << err;
        ASSERT_TRUE(rat02::PosaDatiRateDemo(radice_, true, &err)) << err;
        RegistraClassi_KelRd4rat02Lib();
        frame_ = std::make_unique<QMainWindow>();
        area_ = new QMdiArea;
        frame_->setCentralWidget(area_);
        frame_->resize(1000, 760);
        frame_->show();
    }
    void TearDown() override {
        modulo_.reset();
        if (area_)
            for (QMdiSubWindow* w : area_->subWindowList()) delete w;
        Attendi();
        frame_.reset();
        area_ = nullptr;
        contenitore_.reset();
        dich_.reset();
        ::unsetenv("KELDEBUG");
        suite::InstallaServizioMessaggi(nullptr);
        suite::AzzeraStatoServizi();
        suite::AzzeraStatoServiziRate();
        suite::AzzeraListaDeleghe();
        isam::RilasciaFile(radice_);
        std::error_code ec;
        std::filesystem::remove_all(radice_, ec);
    }

    // The return open on the declarant, with quadri CC and AI compiled as asked.
    void ApriDichiarante(const char* cf, bool cc = true, bool ai = true) {
        modulo_.reset();
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile("740.dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        long codice = 0;
        ASSERT_TRUE(dich_->ApriDichiarante(cf, codice));
        ASSERT_TRUE(dich_->ImpostaCompilato("740_CC", cc ? 1 : 0));
        ASSERT_TRUE(dich_->ImpostaCompilato("740_AI", ai ? 1 : 0));
        contenitore_ = std::make_shared<ContenitoreProva>();
        contenitore_->dichiarazione = dich_.get();
    }

    // The module made by ProgID, given the container and shown (as the shell's RunModule does).
    void Avvia(bool byLink = false, std::int32_t flags = 0) {
        modulo_ = suite::CreaOggettoCome<kelrd4rat02lib::cRd4rat02>("KelRd4rat02Lib.cRd4rat02");
        modulo_->Contenitore(contenitore_);
        if (byLink) {
            modulo_->Finestra()->ByLink(true);
            modulo_->Finestra()->Flags(flags);
        }
        std::int16_t modo = 0;
        Variante param;
        modulo_->Show(modo, param);
        Attendi();
    }

    kelrd4rat02lib::frmRd4rat02& F() { return *modulo_->Finestra(); }
    kelrd4rat02lib::FinestraRd4rat02& W() { return *F().Widget(); }
    Record& Riep() { return *F().RecordRiepilogo(); }
    Record& Rata() { return *F().RecordRata(); }
    std::string Stato() { return W().pannelloStato->text().toStdString(); }

    // A value typed into a bound control and committed.
    void Digita(suite::ui::KelControlloBase& c, const QString& valore) {
        ASSERT_TRUE(c.setKelValue(valore));
        bool Cancel = false;
        emit c.Change(c.Index(), Cancel);
        Attendi();
    }

    void MostraScheda(int i) {
        W().SSTab->setCurrentIndex(i);
        Attendi();
    }

    // A picture of the frame into build/artefatti.
    void Fotografa(const std::string& nome) {
        QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
        Attendi();
        frame_->grab().save(QString::fromStdString(std::string(REDDITI_ARTEFATTI) + "/" + nome + ".png"));
    }

    // Answers the next modal dialog (after `ms`) through `azione`.
    void RispondiDialogo(std::function<void(QDialog&)> azione) {
        QTimer::singleShot(50, [azione] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) azione(*d);
        });
    }

    bool Mostrato(const std::string& parte) const {
        for (const auto& t : messaggi_->Testi())
            if (t.find(parte) != std::string::npos) return true;
        return false;
    }
    // The letters of the declarant's stored plan records ("A"-"O").
    std::string LettereSalvate(const std::string& cf) { return LetterePianoSalvate(cf); }

    std::filesystem::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
    std::unique_ptr<Dichiarazione> dich_;
    std::shared_ptr<ContenitoreProva> contenitore_;
    std::shared_ptr<kelrd4rat02lib::cRd4rat02> modulo_;
    std::unique_ptr<QMainWindow> frame_;
    QMdiArea* area_ = nullptr;
};

// The window open on the plan of ROSSI, who has debts.
class PianoRossi : public FinestraRate {
protected:
    void SetUp() override {
        FinestraRate::SetUp();
        ApriDichiarante(kRossi);
        Avvia();
        ASSERT_TRUE(F().Caricata());
    }
};

}  // namespace prova_rate
