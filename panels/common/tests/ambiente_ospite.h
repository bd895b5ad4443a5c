#pragma once
// What the tests of panels in the quadro host share: a temporary data root with the demo
// declarants and the office records, the shipped descriptors and dictionaries, the suite's services
// at their defaults, a scripted message service, an MDI frame for the hosts, and pictures of the
// frame into build/artefatti. A fixture lays what its panels need beside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTimer>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/resolver.h"
#include "panels/common/tests/radice_prova.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "ui/host.h"
#include "ui/logmessaggi.h"
#include "ui/pannello.h"

// Record `layout` of the descriptor set `p` on its first archive, cleared and keyed QQTR "A" and
// QQCOFI `cf`: a stored record of that declarant once the test has set the rest of its key.
inline std::shared_ptr<Record> RecordDichiarante(Pds& p, const std::string& cf, int layout = 0) {
    auto r = p.Record(layout);
    r->fdArchivio(p.Handle(0));
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(cf);
    return r;
}

// The same, keyed on the element of section `sezione` in module `modulo` of a sectioned quadro.
inline std::shared_ptr<Record> RecordSezione(Pds& p, const std::string& cf, int layout, char sezione, int modulo) {
    auto r = RecordDichiarante(p, cf, layout);
    r->Field("QRTRSEZ").SetValue(std::string(1, sezione));
    r->Field("QUNUQUA").SetValue(modulo);
    return r;
}

// One row of a check table: `campi` set on the sub-panel's record `rec`, then its checks
// ("CHECKFIELDS" with TipoAzione 0); the messages `log` holds afterwards, as "level|field".
inline std::vector<std::string> LivelliControlli(suite::ui::SottoPannello& p, Record& rec,
                                                 const std::vector<std::pair<const char*, const char*>>& campi,
                                                 const suite::ui::Log& log) {
    for (const auto& [campo, valore] : campi) rec.Field(campo).SetValue(valore);
    p.Execute("CHECKFIELDS", 0);
    std::vector<std::string> visti;
    for (const auto& m : log.Messaggi()) visti.push_back(std::to_string(m.livello) + "|" + m.campo.toStdString());
    return visti;
}

class AmbienteOspite : public ::testing::Test {
protected:
    // The root named after `prefisso`, the demo declarants in it.
    void PreparaRadice(const std::string& prefisso) {
        radice_ = NuovaRadiceProva(prefisso);
        messaggi_ = ImpostaAmbienteProva(radice_);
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

    // Shows the tab of a frame of the host.
    static void MostraFrame(suite::ui::HostQuadro* h, int frame) {
        const auto& m = h->SchedeMostrate();
        for (int t = 0; t < m.size(); ++t)
            if (m[t] == frame) h->MostraScheda(t);
        QApplication::processEvents();
    }
    // Picks line `riga` of the next list dialog that opens (-1 cancels it).
    static void ScegliDallaLista(int riga) {
        QTimer::singleShot(0, [riga] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QDialog*>(w);
                if (!d || d->objectName() != QLatin1String("ListaVista") || !d->isVisible()) continue;
                if (riga < 0) {
                    d->reject();
                    return;
                }
                if (auto* t = d->findChild<QTableWidget*>(QStringLiteral("RigheVista"))) t->selectRow(riga);
                d->accept();
                return;
            }
        });
    }
    // Answers the next list window as it opens, on the line it shows first: chosen or closed.
    static void RispondiLista(bool accetta) {
        QTimer::singleShot(0, [accetta] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->objectName() == "ListaVista" && d->isVisible()) {
                    if (accetta) d->accept();
                    else d->reject();
                }
        });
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
