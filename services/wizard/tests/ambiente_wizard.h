#pragma once
// A demo data root for the selection wizard: the demo declarants and groups, settings in the
// root, the active application "740", a scripted message service, and helpers that work the
// modal window from inside its loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "base/clock.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ret/tests/anagrafica_prova.h"
#include "services/messaggi.h"
#include "services/wizard/credwizard.h"
#include "services/wizard/finestra_wizard.h"
#include "services/wizard/frmprnwizard.h"
#include "services/wizard/gruppi.h"
#include "services/wizard/mselect.h"
#include "settings/impostazioni.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"

namespace prova_wizard {

inline void Attendi(int giri = 5) {
    for (int i = 0; i < giri; ++i) QApplication::processEvents();
}

inline void Fotografa(QWidget& w, const char* nome) {
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    Attendi();
    EXPECT_TRUE(w.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/") + QString::fromUtf8(nome)));
}

// The 2-byte packed code as the record layer stores it.
inline std::string Packed(int codice) {
    std::string b(2, '\0');
    b[0] = static_cast<char>(codice & 0xff);
    b[1] = static_cast<char>((codice >> 8) & 0xff);
    return b;
}

class AmbienteWizard : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> n{0};
        radice_ = std::filesystem::temp_directory_path() /
                  ("wizard_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        std::filesystem::remove_all(radice_);
        std::filesystem::create_directories(radice_ / "config");
        ::setenv("XDG_CONFIG_HOME", (radice_ / "config").c_str(), 1);
        suite::ImpostaLivelloSimulazione(0);
        suite::ImpostaRadiceDati(radice_);
        suite::ImpostaCartellaImpostazioni(radice_ / "impostazioni");
        Pds::ImpostaCartellaDescrittori({});
        messaggi_ = suite::InstallaCopioneMessaggi();
        SetKelActiveApplication("740");
        std::string err;
        ASSERT_GT(suite::PosaDichiarantiDemo(radice_, &err), 0) << err;
        ASSERT_TRUE(wizard::PosaGruppiDemo(radice_, &err)) << err;
        Utilita::Istanza().SalvaImpostazione("740\\GENERAL", "ActiveSection", "PROVA");
    }
    void TearDown() override {
        wizard::FinestraWizard::AllaComparsa({});
        wizard::ImpostaServizioViste({});
        suite::InstallaServizioMessaggi(nullptr);
        SetKelActiveApplication(nullptr);
        isam::RilasciaFile(radice_);
        std::error_code ec;
        std::filesystem::remove_all(radice_, ec);
    }

    // The wizard of a "MULTI" run over the 740 declarants.
    static std::unique_ptr<wizard::cRedWizard> Wizard740() {
        auto w = std::make_unique<wizard::cRedWizard>();
        w->Parametri(Variante("1"));
        w->Style(2);
        w->IconStyle(2);
        w->Caption("Servizio di prova");
        return w;
    }

    // Shows the wizard; `passi` runs inside the window's loop; the window is closed afterwards
    // (without question) if the script left it open.
    static void Mostra(wizard::cRedWizard& w, std::function<void(wizard::FinestraWizard&)> passi) {
        wizard::FinestraWizard::AllaComparsa([passi, &w](wizard::FinestraWizard& f) {
            wizard::FinestraWizard::AllaComparsa({});
            passi(f);
            if (f.isVisible()) {
                w.PrintWizard().RequestCancel = false;
                f.Logica().Annulla();
            }
        });
        w.Show();
        wizard::FinestraWizard::AllaComparsa({});
    }

    // A declarant of the demo register with that code.
    static void AggiungiDichiarante(int codice, const char* cf, const char* cognome, const char* nome) {
        Pds anag;
        std::shared_ptr<Record> a;
        ASSERT_NO_FATAL_FAILURE(RecordAnagrafica740(anag, cf, a));
        a->Field("D4CODICE").SetValue(codice);
        a->Field("D4COGNOME").SetValue(cognome);
        a->Field("D4NOME").SetValue(nome);
        ASSERT_EQ(a->Save(1), 0);
    }

    // Declarants with every code 1..n: the demo register's, and new ones for the codes it lacks
    // (tax code "PRVDCH80A01H" and the code, surname "COGNOME" and the code, name `nome` when
    // given). A code the register already has keeps its declarant.
    static void AggiungiDichiaranti(int n, const char* nome = nullptr) {
        Pds anag;
        ASSERT_TRUE(anag.Load("rd4anag4"));
        ASSERT_GE(anag.ApriArchivio(0), 0);
        auto a = anag.Record(0);
        for (int c = 1; c <= n; ++c) {
            char cf[17];
            std::snprintf(cf, sizeof cf, "PRVDCH80A01H%04d", c % 10000);
            a->Clear();
            a->Field("D4TR").SetValue("A");
            a->Field("D4COFI").SetValue(cf);
            a->Field("D4CODICE").SetValue(c);
            a->Field("D4COGNOME").SetValue("COGNOME" + std::to_string(c));
            if (nome) a->Field("D4NOME").SetValue(nome);
            a->Save(1);  // refused for a code the register already has: that declarant stays
        }
    }

    std::filesystem::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
};

}  // namespace prova_wizard
