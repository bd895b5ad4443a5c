/*
 * Registers the main frame with the assistant manager, takes it out again, and keeps the toolbar
 * button in step. Calls go by member name to a manager obtained afresh, while bAssistenteVisibile
 * carries the wanted state from one call to the next. The toggle and the periodic check both end
 * by copying that flag to the button.
 */
#include "assistente.h"

#include <QPointer>

#include <string>

#include "com/oggetto.h"
#include "com/registro.h"
#include "frame.h"
#include "impostazioni.h"
#include "menu/cltoolbar.h"
#include "settings/impostazioni.h"

bool bAssistenteVisibile = false;

namespace {

class ContenitoreFrame : public Oggetto {
public:
    explicit ContenitoreFrame(frmMdiDravonWindows* f) : frame_(f) {
        RegistraLettura("hWnd", [this] { return Variante(static_cast<std::int32_t>(frame_ ? frame_->hWnd() : 0)); });
        RegistraLettura("Caption",
                        [this] { return Variante(frame_ ? frame_->windowTitle().toStdString() : std::string()); });
    }
    // False once the frame is destroyed, even for a new frame at the same address, so
    // ContenitoreAssistente then makes a new object.
    bool Di(const frmMdiDravonWindows* f) const { return frame_ && frame_.data() == f; }

private:
    // Becomes null when the frame is destroyed; a manager still holding this object then reads 0
    // and an empty caption instead of a dangling frame.
    QPointer<frmMdiDravonWindows> frame_;
};

std::shared_ptr<Oggetto> Manager() { return suite::ProvaCreaOggetto(kClasseAssistente); }

Variante Chiama(const std::shared_ptr<Oggetto>& o, const char* nome, Oggetto::TipoChiamata tipo,
                std::initializer_list<Variante> a = {}) {
    return CallByName(o, nome, tipo, a);
}

void ImpostaPulsante(ClToolbar* toolbar) {
    try {
        if (toolbar) toolbar->Value("Assistente", bAssistenteVisibile ? 1 : 0);
    } catch (...) {
        // the button is left as it is
    }
}

}  // namespace

std::shared_ptr<Oggetto> ContenitoreAssistente(frmMdiDravonWindows& frame) {
    static std::shared_ptr<ContenitoreFrame> c;
    if (!c || !c->Di(&frame)) c = std::make_shared<ContenitoreFrame>(&frame);
    return c;
}

bool fnAggiungiContenitore(frmMdiDravonWindows& frame) {
    // Cleared before the manager is asked for, so a manager that cannot be created leaves the flag
    // false; an AddContainer that raises leaves it true.
    bAssistenteVisibile = false;
    auto m = Manager();
    if (!m) return false;
    bAssistenteVisibile = true;
    try {
        Chiama(m, "AddContainer", Oggetto::TipoChiamata::Metodo, {Variante(ContenitoreAssistente(frame))});
    } catch (...) {
        // ignored: the manager was there
    }
    return true;
}

bool fnRimuoviContenitore(frmMdiDravonWindows& frame) {
    auto m = Manager();
    // Leaves the flag as it was, so the next toggle tries the removal again.
    if (!m) return false;
    bAssistenteVisibile = false;
    try {
        Chiama(m, "RemoveContainer", Oggetto::TipoChiamata::Metodo, {Variante(ContenitoreAssistente(frame))});
    } catch (...) {
        // ignored: the manager was there
    }
    return true;
}

void sbCommutaAssistente(frmMdiDravonWindows& frame, ClToolbar* toolbar) {
    if (bAssistenteVisibile)
        fnRimuoviContenitore(frame);
    else
        fnAggiungiContenitore(frame);
    // Set from the flag after the call, so the button shows what came of the command: without a
    // manager a first press leaves it released.
    ImpostaPulsante(toolbar);
}

void sbRipristinaContenitore(frmMdiDravonWindows& frame) {
    try {
        if (!bAssistenteVisibile) return;
        auto m = Manager();
        if (m && !Chiama(m, "ExistContainer", Oggetto::TipoChiamata::Metodo, {Variante(ContenitoreAssistente(frame))})
                      .Booleano())
            fnAggiungiContenitore(frame);
    } catch (...) {
        // this step ends silently
    }
}

void sbControllaAssistente(frmMdiDravonWindows& frame, ClToolbar* toolbar) {
    sbRipristinaContenitore(frame);
    ImpostaPulsante(toolbar);
}

bool fnOpzioniAssistente() {
    try {
        auto m = Manager();
        if (!m) return false;
        const Variante a = Chiama(m, "Assistente", Oggetto::TipoChiamata::Leggi);
        // The variant may hold no object, or an object reference that is null; both mean there are
        // no options to show.
        if (!a.EOggetto() || !a.Riferimento()) return false;
        CallByName(a.Riferimento(), "ShowOption", Oggetto::TipoChiamata::Metodo, {});
        return true;
    } catch (...) {
        // an assistant that cannot be reached shows no options
        return false;
    }
}

bool fnAssistenteAttivato() {
    try {
        auto m = Manager();
        return m && Chiama(m, "Activated", Oggetto::TipoChiamata::Leggi).Booleano();
    } catch (...) {
        // an assistant that cannot be reached is not active
        return false;
    }
}

void sbChiudiAssistente(frmMdiDravonWindows& frame) {
    try {
        // The setting has to be written before fnRimuoviContenitore, which clears the flag: the
        // other way round a shown assistant would be stored as "0".
        if (fnAssistenteAttivato())
            suite::SalvaImpostazione(fnRadiceRegistro(), fnApplicazioneAttiva() + "\\General", "AssistenteVisible",
                                     bAssistenteVisibile ? "-1" : "0");
    } catch (...) {
        // a setting that cannot be written is not reported at the unload
    }
    fnRimuoviContenitore(frame);
}
