// What the panels of received, transferred and excess credits share (ucRURigaRU3).
#include "base/errore.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/credits/statoru.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ucrucrediti.h"
#include "ui/frontiera.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

// An index outside the inputs built so far, negative ones included, gives null, so the caller has
// to test the result.
suite::ui::KelInput* ucRURigaRU3::KelInput(int i) const {
    return i >= 0 && i < static_cast<int>(input_.size()) ? input_[static_cast<std::size_t>(i)] : nullptr;
}

void ucRURigaRU3::AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) {
    if (azione != QLatin1String("F5") || NomeTipo(&c) != "KelInput") return;
    if (c.Index() == 0) sbListaCodiciCredito();
    else if (c.Index() == 2) CodiceTributoF5(input_[2], m_oCodiceCredito.get());
}

// Type 2 checks the element in buffer() and answers True whatever it finds. For type 3,
// ControlliQuadro comes first and, if it answers True, the element shown is not checked. Otherwise
// EsitoControlli decides.
bool ucRURigaRU3::Controlli(std::int16_t TipoAzione) {
    suite::ui::Log* log = LogMessaggi();
    if (!log) return true;
    if (TipoAzione == 2) {
        // The element handed over is checked on a record of its own: the one shown keeps its edits.
        auto r = RecordDiLavoro(buffer());
        ControllaElemento(*r);
        return true;
    }
    // Type 2 has already returned, so its messages add to those in the log instead of replacing
    // them.
    log->ClearMessages();
    if (TipoAzione == 3 && ControlliQuadro()) {
        ucScroller()->InfoPanel()->Refresh();
        return true;
    }
    ControllaElemento(*m_oRecord);
    return EsitoControlli(TipoAzione);
}

// The carry-over is handed in as a step, so RegistraElementoSemplice decides when it runs.
bool ucRURigaRU3::fnRegistraElemento(bool bChiudi) {
    return suite::ui::FrontieraErrori(sTitoloQuadro, [&] {
        return RegistraElementoSemplice(bChiudi, [this] { RiportaDopoModifica(*m_oPds, *m_oRecord); });
    });
}

// Works on a Pds and a record of its own, not on the element shown. The carry-over comes before
// the deletion is concluded.
void ucRURigaRU3::DopoCancellazioneConChiave(const std::string& sImmagine, const std::string& sChiave) {
    Pds pds;
    std::shared_ptr<Record> r;
    if (!RecordCancellato(sChiave, sImmagine, pds, r)) return;
    RiportaDopoModifica(pds, *r);
    ConcludiCancellazione(r, sChiave);
}

void ucRURigaRU3::AvvisoCodiceNonValido() {
    suite::MostraMessaggio(MessaggioCodiceNonValidoRU, suite::Pulsanti::OK, suite::Icona::Esclamazione,
                           TitoloAttenzioneRU);
}

}  // namespace PANNELLI_NS
