#include "crd4rat02.h"

#include <cstdlib>

#include "base/errore.h"
#include "com/variante.h"
#include "frmrd4rat02.h"
#include "frmrd4rat02_finestra.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/libreria.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "ret/oggetto_dichiarazione.h"
#include "services/messaggi.h"
#include "servizi_finestre.h"
#include "settings/impostazioni.h"
#include "testi_rd4rat02.h"
#include "ui/frontiera.h"

namespace kelrd4rat02lib {
namespace {

// The main frame's handle as the frame stores it in the settings ("hwnd" of "<application>\General").
long fnHwndPrincipale() {
    try {
        const std::string radice = suite::RadiceRegistro();
        const std::string app = fnApplicazioneAttiva();
        long h = std::atol(suite::LeggiImpostazione(radice, app + "\\General", "hwnd", "0").c_str());
        if (h == 0 && app == "740")
            h = std::atol(suite::LeggiImpostazione(radice, app + "_rid\\General", "hwnd", "0").c_str());
        return h;
    } catch (...) {
        // an unreadable setting means no main frame recorded: 0, as for none
        return 0;
    }
}

}  // namespace

cRd4rat02::cRd4rat02() {
    const std::string titolo = "Inizialize" + gTitoloQuadro;
    suite::ui::Frontiera(suite::ui::Avviso{titolo, suite::Icona::Esclamazione, suite::ui::Cattura::SoloErrori}, [&] {
        finestra_ = std::make_shared<frmRd4rat02>();
        gestore_ = std::make_shared<GestoreFinestra>();
        gestore_->frmGestione(finestra_);
        CollegaEventi();
    });
    if (!gestore_) gestore_ = std::make_shared<GestoreFinestra>();
}

cRd4rat02::~cRd4rat02() {
    // A module that goes with its window open goes with the frame (the program's end): the window
    // it releases tells the container nothing, since the frame behind it may be half gone.
    if (finestra_) {
        finestra_->StdTbChange.ScollegaTutti();
        finestra_->KeyDownForm.ScollegaTutti();
        finestra_->KeyUpForm.ScollegaTutti();
    }
    contenitore_.reset();
    if (gestore_) gestore_->frmGestione(nullptr);
    finestra_.reset();
}

void cRd4rat02::CollegaEventi() {
    // The window's events reach the container.
    finestra_->KeyDownForm.Collega([this](std::int16_t& KeyCode, std::int16_t& Shift) {
        if (contenitore_) contenitore_->KeyDownForm(KeyCode, Shift);
    });
    finestra_->KeyUpForm.Collega([this](std::int16_t& KeyCode, std::int16_t& Shift) {
        if (contenitore_) contenitore_->KeyUpForm(KeyCode, Shift);
    });
    finestra_->StdTbChange.Collega([this](const std::shared_ptr<StdToolBar>& t) {
        if (contenitore_) contenitore_->RefreshToolBar(t);
    });
}

void cRd4rat02::Contenitore(std::shared_ptr<IAppContainer> contenitore) {
    contenitore_ = std::move(contenitore);
    gestore_->Contenitore(contenitore_);
    dichiarazione_ = contenitore_ ? DichiarazioneDaContenitore(*contenitore_) : nullptr;
    sQuadro_.clear();
    quadroProprio_ = false;
    if (!dichiarazione_) return;
    sQuadro_ = dichiarazione_->QuadroAttivo();
    if (sQuadro_.empty() && dichiarazione_->DichiaranteAperto() && dichiarazione_->TrovaQuadro(QuadroPiano)) {
        sQuadro_ = QuadroPiano;
        quadroProprio_ = true;
    }
}

bool cRd4rat02::IsActive() {
    if (sQuadro_.empty() || !childApp_) return false;
    return finestra_ && finestra_->Caricata();
}

bool cRd4rat02::Execute(const std::string& sAction) { return gestore_->Execute(sAction); }

void cRd4rat02::Show(std::int16_t& Mode, Variante& Param) {
    DescrittoreQuadro* quadro = dichiarazione_ && !sQuadro_.empty() ? dichiarazione_->TrovaQuadro(sQuadro_) : nullptr;
    if (!quadro) {
        suite::MostraMessaggio(TestoDichiarazioneNonValida, suite::Pulsanti::OK, suite::Icona::Esclamazione, TitoloShow);
        return;
    }
    DescrittoreQuadro* cc = dichiarazione_->TrovaQuadro("740_CC");
    DescrittoreQuadro* ai = dichiarazione_->TrovaQuadro("740_AI");
    const bool compilati = cc && ai && cc->Stato().Compilato() && ai->Stato().Compilato();
    if (!compilati) {
        suite::MostraMessaggio("Per poter compilare il presente quadro '" + quadro->Descrizione() +
                                   "' è necessario aver compilato i quadri '" +
                                   (cc ? cc->Descrizione() : std::string("740_CC")) + "' e '" +
                                   (ai ? ai->Descrizione() : std::string("740_AI")) + "'",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, TitoloAttenzione);
        if (!fnDebugAttivo()) return;
    }
    // The window of an earlier showing unloaded itself: a new one takes its place.
    if (!finestra_ || finestra_->Scaricata()) {
        finestra_ = std::make_shared<frmRd4rat02>();
        gestore_->frmGestione(finestra_);
        CollegaEventi();
    }
    if (finestra_->Caricata()) {
        gestore_->Show(Mode, Param);
        return;
    }
    if (quadroProprio_) {
        dichiarazione_->QuadroAttivo(sQuadro_);
        finestra_->RipristinaQuadroAllaChiusura(true);
    }
    childApp_ = std::make_shared<::ChildApp>();
    bool esito = false;
    childApp_->Imposta(quadro->KeyProcedura(), fnHwndPrincipale(), esito);
    childApp_->Prepara(esito);
    childApp_->ImpostaFinestra(fnHwndPrincipale(), esito);
    finestra_->ChildApp(childApp_);
    finestra_->Dichiarazione(dichiarazione_);
    gestore_->Show(Mode, Param);
}

}  // namespace kelrd4rat02lib
