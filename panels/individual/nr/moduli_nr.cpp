// The module procedures of quadro NR: the next module number of a section and the foreign-state
// lookup, both on the caller's descriptor set, and the F5 and F4 lists of foreign states.
#include "base/errore.h"
#include "pannellinr.h"
#include "records/records.h"
#include "services/messaggi.h"
#include "ui/kelinput.h"
#include "ui/vistalib.h"

#include <QPointer>
#include <QTimer>

namespace PANNELLI_NS {

// Helpers that work on the caller's own record and descriptor set: archive 1 yields the next
// module number of a section, archive 2 the description of a foreign state. An archive error of
// type Errore does not leave either lookup; it becomes the plain answer 1 or an empty text. The
// list writes the chosen code and description straight into the record, and the focus helper puts
// its work off to the event loop.
std::int16_t fnProssimoNumeroModuloNR(Record& oRecord, Pds& oPds) {
    try {
        auto r = oPds.Record(1);
        const int h = oPds.Handle(1);
        if (h < 0) return 1;
        r->fdArchivio(h);
        r->SetKey(oRecord.Key());
        r->Clear();
        for (const char* k : {"QQTR", "QQCOFI", "QRTRSEZ"}) r->Field(k).SetRawValue(oRecord.Field(k).RawValue());
        // Copied out before MoveLast replaces the buffer, so that the record found can still be
        // compared with the section asked for.
        const std::string chiave = r->buffer().substr(0, 18);
        // The declarant's section only: the moves keep to the records whose type, tax code and
        // section equal the buffer's.
        r->SetVista("rd4quanrv1");
        if (r->MoveLast() != 0) return 1;
        if (r->buffer().compare(0, 18, chiave) != 0) return 1;
        // If the last stored module has QUNUQUA 3, the new element gets 4.
        return static_cast<std::int16_t>(r->Field("QUNUQUA").Intero() + 1);
    } catch (const Errore&) {
        return 1;
    }
}

std::string fnDescrizioneStatoEstero(Pds& oPds, const std::string& sCodice, bool bMessaggio) {
    if (sCodice.empty()) return {};
    std::string descrizione;
    bool trovato = false;
    try {
        auto r = std::make_shared<Record>();
        const int h = oPds.Handle(2);
        if (h >= 0) {
            r->fdArchivio(h);
            r->Fields().Add("CODICE", 0, 0, 4, 4, 0);
            r->Fields().Add("DESCR", 0, 4, 40, 40, 0);
            r->Clear();
            r->Field("CODICE").SetRawValue(sCodice);
            if (r->Leggi(false) == 0) {
                descrizione = r->Field("DESCR").Testo();
                trovato = true;
            }
        }
    } catch (const Errore&) {
        trovato = false;
    }
    // A negative handle, an Errore and a code without a row all count as not found.
    if (!trovato) {
        if (bMessaggio)
            suite::MostraMessaggio(MessaggioStatoInesistente, suite::Pulsanti::OK, suite::Icona::Esclamazione,
                                   TitoloStatoInesistente);
        return {};
    }
    return descrizione;
}

bool fnListaStatiEsteri(Record& r, const std::string& campoCodice, const std::string& campoDescrizione,
                        bool perDescrizione) {
    // One list object serves the whole library.
    static suite::ui::ListaVista lista;
    std::string testo(2048, ' ');
    const std::string codice = r.Field(campoCodice).RawValue();
    // As many characters are replaced as are put in, so the text keeps its length and the
    // description still starts at position 4: the code "12" fills positions 0-1 and leaves blanks
    // in 2-3.
    testo.replace(0, std::min<std::size_t>(4, codice.size()), codice.substr(0, 4));
    if (perDescrizione) {
        const std::string descrizione = r.Field(campoDescrizione).RawValue();
        testo.replace(4, std::min<std::size_t>(40, descrizione.size()), descrizione.substr(0, 40));
    }
    if (lista.Mostra(perDescrizione ? "Unitesv4" : "Unitesv2", testo, "", 1) != 0) return false;
    r.Field(campoCodice).SetRawValue(testo.substr(0, 4));
    r.Field(campoDescrizione).SetRawValue(testo.substr(4, 40));
    return true;
}

void TrattieniFuoco(suite::ui::KelControlloBase* c) {
    if (!c) return;
    // The control may be destroyed before the timer fires, so the lambda holds a guarded pointer
    // and tests it. For an input the focus goes to its inner editor, not to the outer control.
    QPointer<suite::ui::KelControlloBase> p(c);
    QTimer::singleShot(0, c, [p] {
        if (!p) return;
        if (auto* in = dynamic_cast<suite::ui::KelInput*>(p.data())) in->Editor()->setFocus(Qt::OtherFocusReason);
        else p->setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace PANNELLI_NS
