/*
 * Runs the shell's real launch code against fake plug-in modules, so that a test can see what the
 * shell told each of them. SetUp moves the data root to a new temporary folder and installs
 * scripted messages before it builds the frame, its container and the access manager. A test then
 * registers classes by name, launches them through the frame, and reads the outcome from the
 * module objects, the shown messages and the use log. The fixture shares ownership of the modules
 * with the shell, so they can still be examined after the shell has dropped them. TearDown takes
 * the frame down first and the factories last.
 */
#pragma once
// A frame with its container and access manager over a temporary data root, and small plug-in
// modules registered by ProgID, for the tests of the launcher, the container and the sweep.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/env.h"
#include "base/resolver.h"
#include "clmdi.h"
#include "com/interfacce.h"
#include "com/registro.h"
#include "com/tests/modulo_prova.h"
#include "frame.h"
#include "ret/dichiarazione.h"
#include "services/accessi.h"
#include "services/messaggi.h"
#include "ui/pannello.h"

namespace prova_lanciatore {

// A module window: a widget inside the frame's MDI client, offering its id as "hWnd".
class FinestraProva : public IMainForm {
public:
    // The area must not be null. addSubWindow puts the widget inside the new sub-window, which
    // owns it from then on. "hWnd" is worked out at each read, not stored here.
    FinestraProva(QMdiArea* area, const std::string& titolo) {
        widget = new QWidget;
        widget->setWindowTitle(QString::fromStdString(titolo));
        sub = area->addSubWindow(widget);
        sub->show();
        caption = titolo;
        RegistraLettura("hWnd", [this] { return Variante(suite::ui::HandleDi(widget)); });
    }
    // Deleting the sub-window deletes the widget in it too. If the MDI area went first, the
    // QPointer is already null and nothing is deleted twice.
    ~FinestraProva() override {
        if (sub) delete sub.data();
    }
    bool ByLink() override { return false; }
    void ByLink(bool) override {}
    std::string Buffer() override { return ""; }
    void Buffer(const std::string&) override {}
    bool Execute(const std::string&) override { return true; }
    void Show(std::int16_t&, Variante&) override {}
    std::string Caption() override { return caption; }
    bool Cancel() override { return false; }
    std::int32_t Flags() override { return 0; }
    void Flags(std::int32_t) override {}

    QPointer<QWidget> widget;
    QPointer<QMdiSubWindow> sub;
    std::string caption;
};

// A plug-in module that records what the shell does to it. With `area` set, Show opens a window.
class ModuloProva : public ModuloMostrato {
public:
    // duranteShow runs before the window is made, so a test can look at the shell in the middle of
    // a launch. A form already held is kept, so a second Show opens no second window.
    void Show(std::int16_t& Mode, Variante& Param) override {
        ModuloMostrato::Show(Mode, Param);
        if (duranteShow) duranteShow(*this);
        if (area && !form) form = std::make_shared<FinestraProva>(area, titolo);
    }
    // Returns true even when the module refuses to exit, so a refusal shows only in IsActive,
    // which stays true. Each command is recorded, but "Exit" is the one that changes state.
    bool Execute(const std::string& a) override {
        eseguiti.push_back(a);
        if (a == "Exit" && esceAllExit) {
            attivo = false;
            form.reset();
        }
        return true;
    }
    std::shared_ptr<IMainForm> frmGestione() override { return form; }
    void frmGestione(std::shared_ptr<IMainForm> f) override { form = std::move(f); }
    void Contenitore(std::shared_ptr<IAppContainer> c) override {
        ++contenitoriRicevuti;
        contenitore = std::move(c);
    }
    std::string Buffer() override { return ""; }
    void Buffer(const std::string&) override {}
    bool Cancel() override { return false; }
    std::int32_t Flags() override { return 0; }
    void Flags(std::int32_t) override {}
    // A plain flag, independent of the window: a module can be at work with no form, or idle while
    // its object is still held.
    bool IsActive() override { return attivo; }
    bool RequireSelection() override { return richiedeSelezione; }

    std::shared_ptr<IMainForm> form;
    std::shared_ptr<IAppContainer> contenitore;
    QMdiArea* area = nullptr;
    std::string titolo = "Modulo di prova";
    bool attivo = true;
    bool esceAllExit = true;
    bool richiedeSelezione = false;
    int contenitoriRicevuti = 0;
    std::vector<std::string> eseguiti;
    std::function<void(ModuloProva&)> duranteShow;
};

// Not a module: creatable, but not an IMainGest.
class NonModulo : public Oggetto {};

class FrameProva : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char modello[] = "/tmp/qov_lanc_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        radice_ = modello;
        suite::ImpostaRadiceDati(radice_);
        suite::AzzeraStatoAccessi();
        suite::AmbienteCancella("KELDEBUG");
        messaggi_ = suite::InstallaCopioneMessaggi();

        frame_ = std::make_unique<frmMdiDravonWindows>();
        frame_->m_ClMdi = std::make_shared<ClMdi>(*frame_);
        frame_->m_ClMdi->Procedura = 4;
        frame_->m_ClMdi->ProceduraAttiva = 4;
        frame_->Dichiarazione = frame_->m_ClMdi->Dichiarazione();
        frame_->oGestAccessi = std::make_shared<suite::GestoreAccessi>();
        frame_->m_ClMdi->GestAccessi(frame_->oGestAccessi);
        // A timer the frame already has is kept. Otherwise one is made with a 30 second period,
        // long enough not to fire during a short test, and the frame owns it.
        if (!frame_->tmClassKiller) {
            frame_->tmClassKiller = new QTimer(frame_.get());
            frame_->tmClassKiller->setInterval(30000);
        }
        frame_->tmClassKiller->start();
        area_ = frame_->MdiClient1;
        ASSERT_NE(area_, nullptr);
    }
    // Holders and container go before the frame they work on. The null check matters because
    // TearDown also runs when an assertion stopped SetUp before the frame existed.
    void TearDown() override {
        if (frame_) {
            if (frame_->m_Modules) frame_->m_Modules->Clear();
            frame_->m_ClMdi.reset();
            frame_.reset();
        }
        for (const auto& p : creati_) p->form.reset();
        creati_.clear();
        // The factories capture this fixture, so they must not stay registered after it is gone.
        for (const auto& p : registrati_) suite::RimuoviClasse(p);
        registrati_.clear();
        suite::InstallaServizioMessaggi(nullptr);
        suite::AzzeraStatoAccessi();
        suite::AmbienteCancella("KELDEBUG");
        suite::ImpostaRadiceDati({});
        std::error_code ec;
        std::filesystem::remove_all(radice_, ec);
    }

    // Registers a module class; every creation is kept in creati_ and handed to `prepara`.
    void Registra(const std::string& progid, std::function<void(ModuloProva&)> prepara = {}) {
        registrati_.push_back(progid);
        suite::RegistraClasse(progid, [this, prepara] {
            auto m = std::make_shared<ModuloProva>();
            // The setup runs before the shell receives the object, so fields such as area or
            // richiedeSelezione already hold at the first Show.
            if (prepara) prepara(*m);
            creati_.push_back(m);
            return m;
        });
    }

    bool Lancia(const std::string& classe, Variante param = Variante::Mancante(), std::int16_t modo = 0,
                const Variante& id = Variante::Mancante()) {
        // The parameters move into a member, so the object handed to RunModule outlives the call.
        ultimoParam_ = std::move(param);
        return frame_->RunModule("REDD", classe, modo, ultimoParam_, id);
    }

    std::size_t Moduli() const { return frame_->m_Modules ? frame_->m_Modules->Count() : 0; }

    // Keeps the records of type '1' and '2' in log order and leaves out the other types, so a test
    // can count uses alone.
    std::vector<suite::RecordAccesso> Usi() const {
        std::vector<suite::RecordAccesso> r;
        for (const auto& a : suite::LeggiRegistroAccessi())
            if (a.tipo == '1' || a.tipo == '2') r.push_back(a);
        return r;
    }

    std::filesystem::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
    std::unique_ptr<frmMdiDravonWindows> frame_;
    QMdiArea* area_ = nullptr;
    std::vector<std::shared_ptr<ModuloProva>> creati_;
    Variante ultimoParam_;
    std::vector<std::string> registrati_;
};

}  // namespace prova_lanciatore
