#include "import/mappa.h"

#include "base/cp1252.h"
#include "services/messaggi.h"

namespace importazione {

void MostraChiaveOccupata(std::string_view chiave) {
    suite::MostraMessaggio("Prima di inserire i dati di un nuovo elemento modificare quelli del precedente: " +
                               suite::Cp1252ToUtf8(chiave),
                           suite::Pulsanti::OK, suite::Icona::Esclamazione, "Controllo file Telematico");
}

}  // namespace importazione

namespace {

void Avvisa(const std::string& testo, std::string_view chiave, const std::string& titolo) {
    suite::MostraMessaggio(testo + suite::Cp1252ToUtf8(chiave), suite::Pulsanti::OK, suite::Icona::Esclamazione,
                           titolo);
}

}  // namespace

std::shared_ptr<cGestCollections> ElementoMappa::cGestCollections() { return collezione_.Leggi(); }

std::string cQuadro::NomeQuadro() const {
    size_t blank = RigaLst.find(' ');
    return blank == std::string::npos ? RigaLst : RigaLst.substr(blank + 1);
}

std::string cGruppo::QuadroAppartenenza() const { return NomeGruppo.substr(0, 2); }

std::string cCampo::QuadroAppartenenza() const { return GruppoAppartenenza.substr(0, 2); }

std::shared_ptr<ElementoMappa> cGestCollections::Add(int mTipo, std::string_view sKey, std::string_view sRigaLst,
                                                     const std::shared_ptr<cGestCollections>& collezione,
                                                     std::string_view vDescrizione, std::string_view Before,
                                                     std::string_view After, bool DaiErrore) {
    if ((mTipo == TipoGruppo || mTipo == TipoReport) && vDescrizione.empty()) {
        Avvisa("Inserire la descrizione per il gruppo: ", sKey, "Attenzione");
        return nullptr;
    }
    if (mTipo == TipoCampo && vDescrizione.empty()) {
        Avvisa("Inserire il gruppo di appartenenza per il campo: ", sKey, "Attenzione");
        return nullptr;
    }
    std::shared_ptr<ElementoMappa> e;
    switch (mTipo) {
        case TipoQuadro: e = std::make_shared<cQuadro>(); break;
        case TipoGruppo: {
            auto g = std::make_shared<cGruppo>();
            g->NomeGruppo.assign(vDescrizione);
            e = std::move(g);
            break;
        }
        case TipoCampo: {
            auto c = std::make_shared<cCampo>();
            c->GruppoAppartenenza.assign(vDescrizione);
            e = std::move(c);
            break;
        }
        case TipoReport: {
            auto r = std::make_shared<cReport>();
            r->ifWrite = vDescrizione == "WRITE";
            e = std::move(r);
            break;
        }
        default:
            suite::MostraMessaggio("Tipo non valido!", suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!");
            return nullptr;
    }
    e->RigaLst.assign(sRigaLst);
    e->Key.assign(sKey);
    // The collection passed is referred to as it is, without a copy of its pointer for the choice.
    if (collezione) e->cGestCollections(collezione);
    else e->cGestCollections(weak_from_this().lock());
    auto esito = voci_.Inserisci(sKey, e, Before, After);
    if (esito == importazione::CollezioneChiavi<ElementoMappa>::Esito::Inserito) return e;
    if (esito == importazione::CollezioneChiavi<ElementoMappa>::Esito::ChiaveOccupata && DaiErrore)
        importazione::MostraChiaveOccupata(sKey);
    return nullptr;
}
