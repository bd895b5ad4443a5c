#pragma once
// The RU environment (ambiente_ru.h) with the accounting link bus registered, and quadro RU opened
// as the chooser opens it: the RU section manager registered for "740_RU".
#include "ambiente_ru.h"
#include "com/colbus.h"
#include "ucrusezioniman.h"

namespace prova_ru {

class AmbienteMan : public AmbienteRU {
protected:
    void SetUp() override {
        AmbienteRU::SetUp();
        suite::RegistraClassi_ColBus();
        suite::AzzeraStatoColBus();
    }
    void TearDown() override {
        AmbienteRU::TearDown();
        suite::AzzeraStatoColBus();
    }
    suite::ui::HostQuadro* ApriManager() {
        if (!dich_) Apri();
        host_ = suite::ui::HostQuadro::Apri(area_, dich_.get(), "740_RU", suite::ui::OpzioniHost{});
        if (!host_) return nullptr;
        host_->showMaximized();
        QApplication::processEvents();
        return host_;
    }
    kelrd4man3ctl::UC_RU_SezioniMan* Man() const {
        return host_ ? dynamic_cast<kelrd4man3ctl::UC_RU_SezioniMan*>(host_->Pannello()) : nullptr;
    }
    int Scheda(const QString& inizio) const {
        for (int t = 0; t < host_->Schede()->count(); ++t)
            if (host_->Schede()->tabText(t).startsWith(inizio)) return t;
        return -1;
    }
    bool LogContiene(const std::string& riga) {
        for (const auto& r : Log())
            if (r == riga) return true;
        return false;
    }
};

}  // namespace prova_ru
