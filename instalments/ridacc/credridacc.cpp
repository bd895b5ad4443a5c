#include "credridacc.h"

#include "base/errore.h"
#include "frmredridacc.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "ret/oggetto_dichiarazione.h"
#include "services/messaggi.h"
#include "ui/frontiera.h"

namespace {

// The model's redetermination quadro.
std::string QuadroRideterminazione(::Dichiarazione* d) { return d ? d->Chiave() + "_RIDACC" : std::string(); }

}  // namespace

cRedRidAcc::cRedRidAcc() {
    // The box's title takes the window's caption once the window is there.
    std::string titolo = "Inizialize";
    suite::ui::Frontiera(suite::ui::Avviso{titolo, suite::Icona::Esclamazione, suite::ui::Cattura::SoloErrori}, [&] {
        auto* f = new frmRedRidAcc();
        viva_ = f;
        // Deleted here only while the frame that shows it has not deleted it already.
        finestra_ = std::shared_ptr<frmRedRidAcc>(f, [viva = QPointer<frmRedRidAcc>(f)](frmRedRidAcc*) {
            if (!viva) return;
            viva->LasciaSottofinestra(false);
            delete viva.data();
        });
        titolo += finestra_->Caption();
        gestore_ = std::make_shared<GestoreFinestra>();
        gestore_->frmGestione(finestra_);
    });
    if (!gestore_) gestore_ = std::make_shared<GestoreFinestra>();
}

cRedRidAcc::~cRedRidAcc() {
    finestra_.reset();
    contenitore_.reset();
    gestore_.reset();
    childApp_.reset();
}

void cRedRidAcc::Contenitore(std::shared_ptr<IAppContainer> contenitore) {
    contenitore_ = std::move(contenitore);
    dichiarazione_ = contenitore_ ? DichiarazioneDaContenitore(*contenitore_) : nullptr;
    if (!dichiarazione_) throw Errore(91, "Variabile oggetto non impostata");
    chiaveQuadro_ = dichiarazione_->QuadroAttivo();
    // A launch from the menu has no quadro open: the model's redetermination quadro.
    if (chiaveQuadro_.empty() && dichiarazione_->TrovaQuadro(QuadroRideterminazione(dichiarazione_)))
        chiaveQuadro_ = QuadroRideterminazione(dichiarazione_);
    if (finestra_) {
        finestra_->StdTbChange.ScollegaTutti();
        finestra_->KeyDownForm.ScollegaTutti();
        finestra_->KeyUpForm.ScollegaTutti();
        std::weak_ptr<IAppContainer> c = contenitore_;
        finestra_->StdTbChange.Collega([c](std::shared_ptr<StdToolBar>& b) {
            if (auto k = c.lock()) k->RefreshToolBar(b);
        });
        finestra_->KeyDownForm.Collega([c](std::int16_t& KeyCode, std::int16_t& Shift) {
            if (auto k = c.lock()) k->KeyDownForm(KeyCode, Shift);
        });
        finestra_->KeyUpForm.Collega([c](std::int16_t& KeyCode, std::int16_t& Shift) {
            if (auto k = c.lock()) k->KeyUpForm(KeyCode, Shift);
        });
    }
}

void cRedRidAcc::Show(std::int16_t& Mode, Variante& Param) {
    // 3. A new application context under the quadro's module identifier.
    DescrittoreQuadro* q = dichiarazione_ ? dichiarazione_->Quadro(chiaveQuadro_) : nullptr;
    if (!q) throw Errore(91, "Variabile oggetto non impostata");
    childApp_ = std::make_shared<::ChildApp>();
    bool esito = false;
    childApp_->Imposta(q->Gruppo(), 0, esito);
    childApp_->Prepara(esito);
    // 4-5. The window gets the context, the return and the quadro's key before it is shown.
    finestra_->ChildApp(childApp_);
    finestra_->Dichiarazione(dichiarazione_);
    finestra_->ChiaveQuadro(chiaveQuadro_);
    gestore_->Show(Mode, Param);
}

std::shared_ptr<IMainForm> cRedRidAcc::frmGestione() { return viva_ ? gestore_->frmGestione() : nullptr; }

bool cRedRidAcc::Execute(const std::string& sAction) {
    if (!viva_) return true;  // nothing left to close
    return gestore_->Execute(sAction);
}

bool cRedRidAcc::IsActive() {
    if (chiaveQuadro_.empty() || !childApp_) return false;
    return viva_ && finestra_->Caricata();
}
