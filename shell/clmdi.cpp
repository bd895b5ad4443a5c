/*
 * Gives plug-in modules one meeting point for the frame and the shared return object. Requests
 * that need a window are passed on to the frame through a guarded pointer, while data requests are
 * answered from the return object. Modules get at that data by two routes: a reference object
 * holding a plain pointer, which the destructor clears, and a by-name view of the declarant that
 * shares ownership. The number in Procedura selects both the record handed out and the procedure
 * name under which modules run.
 */
#include "clmdi.h"

#include "frame.h"
#include "menu/menu.h"
#include "procedure.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/accessi.h"
#include "statusbar.h"

// ---- the declarant as an object -----------------------------------------------------------------

OggettoDichiarante::OggettoDichiarante(std::shared_ptr<::Dichiarazione> d) : dich_(std::move(d)) {
    // The readers look up the declarant at each call, so a view handed out earlier still shows
    // current values.
    RegistraLettura("CodiceAzienda", [this] { return Variante(static_cast<long>(Dichiarante().CodiceAzienda())); });
    RegistraScrittura("CodiceAzienda", [this](const Variante& v) { Dichiarante().CodiceAzienda(v.Long()); });
    RegistraLettura("CodiceFiscale", [this] { return Variante(Dichiarante().CodiceFiscale()); });
    RegistraLettura("Anno", [this] { return Variante(Dichiarante().Anno()); });
    RegistraLettura("Mese", [this] { return Variante(Dichiarante().Mese()); });
}

::Dichiarante& OggettoDichiarante::Dichiarante() const { return dich_->Dichiarante(); }

// ---- which record AnagProcedura hands out ---------------------------------------------------------

std::string ChiaveAnagProcedura(std::int32_t procedura) {
    // Several procedures share the general record: 4 and 12 both give "GENERALE", while 9 gives
    // its own key, "730_DICH". Numbers not listed, such as 0 or 11, give "".
    switch (procedura) {
        case 1: return "IVA_IVA";
        case 4: case 5: case 6: case 7: case 8: case 12: case 19: case 20: return "GENERALE";
        case 9: return "730_DICH";
        case 10: return "CPF_CPF";
        case 13: return "RIA_RIA";
        case 14: return "SSP_SSP";
        case 15: return "BSF_BSF";
        case 16: return "IRI_IRI";
        case 17: return "CSO_CSO";
        case 18: return "CMU_CMU";
        case 23: return "DFE_DFE";
        default: return "";
    }
}

// ---- the container --------------------------------------------------------------------------------

ClMdi::ClMdi(frmMdiDravonWindows& frame) : frame_(&frame) {
    toolbar_ = std::make_shared<::ClToolbar>(frame);
    statusBar_ = std::make_shared<::ClStatusBar>(frame);
    dich_ = std::make_shared<::Dichiarazione>();
    // Needs dich_ to exist already, because it takes the plain pointer.
    rifDich_ = std::make_shared<OggettoDichiarazione>(dich_.get());
}

ClMdi::~ClMdi() {
    gestAccessi_.reset();
    statusBar_.reset();
    toolbar_.reset();
    // A module may still hold the return object it received: it no longer reaches it.
    if (rifDich_) rifDich_->dichiarazione = nullptr;
    rifDich_.reset();
    dich_.reset();
}

std::string ClMdi::AnagProcedura() {
    const std::string chiave = ChiaveAnagProcedura(Procedura);
    if (chiave.empty() || !dich_) return "";
    std::shared_ptr<::Record> r;
    if (chiave == "GENERALE") {
        // The general record belongs to the return itself, so "GENERALE" is not looked up among
        // its procedures.
        r = dich_->RecordGenerale();
    } else if (auto* p = dich_->Procedure(chiave)) {
        r = p->RecordProcedura();
    }
    return r ? r->buffer() : std::string();
}

::Dichiarante& ClMdi::DichiaranteCorrente() { return dich_->Dichiarante(); }

void ClMdi::CodiceAzienda(std::int32_t valore) { dich_->Dichiarante().CodiceAzienda(valore); }

std::shared_ptr<::Record> ClMdi::Unica() { return dich_ ? dich_->RecordUnica() : nullptr; }

::Dichiarazione* ClMdi::Dichiarazione() const { return dich_.get(); }

void ClMdi::RefreshToolBar(const std::shared_ptr<StdToolBar>& oToolBar) {
    if (frame_) frame_->RefreshToolbar(oToolBar);
}

void ClMdi::KeyDownForm(std::int16_t&, std::int16_t&) {}
void ClMdi::KeyUpForm(std::int16_t&, std::int16_t&) {}

// The declarant's code wins over the stored one, which is refreshed at each call.
std::int32_t ClMdi::CodiceAzienda() {
    if (dich_) codiceAzienda_ = static_cast<std::int32_t>(dich_->Dichiarante().CodiceAzienda());
    return codiceAzienda_;
}

std::shared_ptr<Oggetto> ClMdi::Dichiarante() {
    if (!dich_) return nullptr;
    // Each call makes a new view, and each view keeps the return object alive even after the
    // container has gone.
    return std::make_shared<OggettoDichiarante>(dich_);
}

bool ClMdi::ChiudiAzienda() {
    if (!frame_) return false;
    return frame_->ImpostaAzienda(nullptr);
}

bool ClMdi::RunModule(const std::string& sClassName, std::int16_t Mode, Variante& Param) {
    if (sClassName == "GET_DICHIARAZIONE") {
        // Answered before the frame test, so it works without a frame. Every caller gets the same
        // reference object, so clearing it once in the destructor reaches them all.
        Param = Variante(rifDich_);
        return true;
    }
    if (!frame_) return false;
    return frame_->RunModule(fnNomeProcedura(Procedura), sClassName, Mode, Param);
}
