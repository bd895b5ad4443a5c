#pragma once
// The RU dialogs on the demo declarant's 740 return: its credit catalogue, the RU descriptor set,
// records of section I and of the quadro in memory, the dialogs created by their ProgIDs as the
// panels create them, a cell typed as the user types it, and pictures of a dialog.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <functional>

#include "ambiente_ru.h"
#include "com/registro.h"
#include "dialoghiru.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/lookup_ru.h"
#include "ui/kelspread.h"

namespace prova_ru {

class DialoghiRU : public AmbienteRU {
protected:
    void SetUp() override {
        AmbienteRU::SetUp();
        Apri();
        nAnnoRiferimentoRU = 2023;
        sbInizializzaCatalogoCrediti(dich_.get(), nullptr);
        pds_ = std::make_unique<Pds>();
        ASSERT_TRUE(pds_->Load(fnDescrittoreRU(0))) << pds_->UltimoErrore();
    }
    void TearDown() override {
        oCodiceCorrenteRU.reset();
        rec_.reset();
        quadro_.reset();
        nAnnoRiferimentoRU = 0;
        AmbienteRU::TearDown();
    }
    // A section-I element of the code in memory, automatic calculation; the current code.
    std::shared_ptr<Record> Elemento(const std::string& codice) {
        rec_ = pds_->Record(LayoutSezione1RU);
        rec_->Clear();
        rec_->Field("QQTR").SetValue("A");
        rec_->Field("QQCOFI").SetValue(cf_);
        rec_->Field("QRTRSEZ").SetValue("1");
        rec_->Field("QUNUQUA").SetValue(1);
        rec_->Field("RU1CODCRED").SetValue(codice);
        rec_->Field("RUCALMAN").SetValue("N");
        oCodiceCorrenteRU = fnRigaCatalogoRU(codice);
        return rec_;
    }
    // The RU quadro record in memory (layout 1).
    std::shared_ptr<Record> Quadro() {
        quadro_ = pds_->Record(1);
        quadro_->Clear();
        quadro_->Field("QQTR").SetValue("A");
        quadro_->Field("QQCOFI").SetValue(cf_);
        quadro_->Field("QRTRSEZ").SetValue("3");
        quadro_->Field("QUNUQUA").SetValue(1);
        quadro_->Field("RUCALMAN").SetValue("N");
        return quadro_;
    }
    template <typename D>
    std::shared_ptr<D> Crea(const char* form) {
        return std::dynamic_pointer_cast<D>(suite::ProvaCreaOggetto(kelrd4man3ctl::ProgIdDialogoRU(form)));
    }
    kelrd4man3ctl::ParametriProspettoRU Parametri(std::shared_ptr<Record>& r, int eRigo = 0) {
        return {&r, pds_.get(), nullptr, nullptr, eRigo, dich_.get(), r && r->Changed() ? 1 : 0, &quadro_, 0, 0};
    }
    // Types a text into a cell (1-based), as a commit of the cell does.
    static void Scrivi(suite::ui::KelSpread* g, int r, int c, const QString& testo) {
        g->Tabella()->item(r - 1, c - 1)->setText(testo);
        QApplication::processEvents();
    }
    static void SpuntaCella(suite::ui::KelSpread* g, int r, int c, bool si) {
        g->Tabella()->item(r - 1, c - 1)->setCheckState(si ? Qt::Checked : Qt::Unchecked);
        QApplication::processEvents();
    }
    static QString Testo(suite::ui::KelSpread* g, int r, int c) { return g->Tabella()->item(r - 1, c - 1)->text(); }
    static void Esc(QWidget* w) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &k);
    }
    // A picture of the dialog into build/artefatti.
    static void FotografaDialogo(QWidget* d, const std::string& nome) {
        d->show();
        QApplication::processEvents();
        std::filesystem::create_directories(REDDITI_ARTEFATTI);
        d->grab().save(QString::fromStdString(std::string(REDDITI_ARTEFATTI) + "/" + nome + ".png"));
    }
    std::shared_ptr<Record> rec_;
    std::shared_ptr<Record> quadro_;
};

}  // namespace prova_ru
