// The RU section manager filled from outside: the carry-over from a telematic return file ("Riporto
// da telematico") and from the declarant's accounting ("Riporto moduli contabili (F4)").
#include <QApplication>

#include "base/errore.h"
#include "base/resolver.h"
#include "com/registro.h"
#include "import/credimpte.h"
#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/griglione.h"
#include "panels/credits/riporto_ru.h"
#include "panels/credits/riporto_telematico_ru.h"
#include "panels/credits/statoru.h"
#include "panels/credits/totali.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "baseru.h"
#include "ucrusezioniman.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// A log that keeps nothing: the carry-over runs without a scroller too.
class LogMuto : public cRaccoltaMessaggiRU {
public:
    using cRaccoltaMessaggiRU::AddMessaggio;
    void AddMessaggio(int, const std::string&, const std::string&) override {}
};

}  // namespace

// ---- telematic file -----------------------------------------------------------------------------

bool UC_RU_SezioniMan::fnRiportoTelematicoDisponibile() const {
    const short m = fnIndiceModello(Dichiarazione());
    const char* file = m == ModelloPF ? "/usr/diz4/riptelemru" : (m == ModelloSP ? "/usr/red5/riptelemru" : "/usr/red6/riptelemru");
    auto p = suite::RisolviPercorso(file);
    return p && fnAnnoOffertoTelematicoRU(*p, anno_);
}

void UC_RU_SezioniMan::ElaboraQuadroTelematico(Record& oRecord) {
    if (!m_oRecord || !m_oPds) return;
    Log* logQt = ucScroller() ? ucScroller()->Log() : nullptr;
    LogMuto muto;
    std::unique_ptr<LogRU> log;
    if (logQt) log = std::make_unique<LogRU>(*logQt);
    try {
        sbElaboraRecordTelematicoRU(oRecord, *m_oRecord, *m_oPds, Dichiarazione(), m_oQuadro->Chiave(),
                                    log ? static_cast<cRaccoltaMessaggiRU&>(*log) : muto);
    } catch (const Errore& e) {
        // The record is not written rather than written half-merged.
        sbSvuotaChiaveRU(oRecord);
        suite::MostraMessaggio("Riporto da telematico - Errore: " + std::to_string(e.Numero()) + " - " + e.Descrizione(),
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, gTitoloQuadro);
    }
}

void UC_RU_SezioniMan::cmdTelematico_Click() {
    if (!m_oRecord || !m_oPds) return;
    ::Dichiarazione* d = Dichiarazione();
    suite::MostraMessaggio(
        "Dopo avere eseguito l'operazione, verificare la corretta compilazione delle sezioni. In particolare "
        "verificare la corretta ripartizione degli importi, relativamente ai codici credito in cui sono presenti più "
        "codici tributo o diversi anni di riferimento",
        suite::Pulsanti::OK, suite::Icona::Informazione, "Attenzione!");
    if (oRipTelematico_) oRipTelematico_->ElaboraQuadro.Scollega(evTelematico_);
    oRipTelematico_ = std::dynamic_pointer_cast<cRedImpte>(suite::ProvaCreaOggetto("KelRedImpTeQuaLib.cRedImpte"));
    if (oRipTelematico_) {
        evTelematico_ = oRipTelematico_->ElaboraQuadro.Collega([this](Record& r) { ElaboraQuadroTelematico(r); });
        oRipTelematico_->Childapp(ChildApp());
        oRipTelematico_->Contenitore(Contenitore());
        oRipTelematico_->Dichiarazione(d);
        oRipTelematico_->isXml(false);
        oRipTelematico_->ImpStudi(false);
        const std::string procedura = fnIndiceModello(d) == ModelloSCE ? "76B" : d->Chiave();
        oRipTelematico_->AvviaImportazione(procedura, "RU");
        // The import made its own quadri current.
        if (m_oQuadro) d->QuadroAttivo(m_oQuadro->Chiave());
    } else {
        suite::MostraMessaggio("Show: importazione da file telematico non disponibile", suite::Pulsanti::OK,
                               suite::Icona::Critico, "ATTENZIONE!!");
    }
    Record& q = *m_oRecord;
    q.Field("RURIPTELEMEFF").SetValue("X");
    TotaliBeneficiario(NoModifica());
    std::string vuoto;
    if (q.Field("RUCALMAN").Testo() == "N") sbRiportaCreditiRicevutiRU(m_oRecord.get(), d, *m_oPds, "", "", vuoto);
    sbCaricaGriglioneRU(q, d, *m_oPds, vuoto);
    if (q.Field("RUCOMPAUTO").Testo() == "A") {
        sbCompensazioneAutomaticaRU();
        sbRiportaGriglioneRU(q, d, *m_oPds, vuoto);
    } else {
        sbAggiornaDisponibileGriglioneRU();
    }
    sbCalcolaSezione6RU(q, d, *m_oPds);
    fnDopoCaseRU(q, m_oPds.get(), 0, "", nullptr, d, nullptr);
    const int frame[5] = {0, 8, 9, 11, 5};
    for (int i = 0; i < 5; ++i) {
        ucRedQuadriMul* m = mul_[i];
        if (!m || !m->Attaccato()) continue;
        std::string k = m->chiavequadro();
        d->AggiornaStatoQuadro(k, true, false);
        m->Refresh();
        if (ucScroller()) ucScroller()->SetMulState(Tag(fratab(frame[i])), m->nElementi(), true);
    }
    for (auto& c : controlli_)
        if (c) c->AggiornaDaRecord();
    CheckFields();
}

}  // namespace PANNELLI_NS
