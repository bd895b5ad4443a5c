#include "import/studi.h"

#include "base/errore.h"
#include "import/errori.h"
#include "import/testo.h"

namespace {

// Where the study's own key lies in its records.
constexpr long InizioChiaveStudio = 90;  // from 1
constexpr long LarghezzaChiaveStudio = 12;

[[noreturn]] void ChiaveOccupata() {
    throw Errore(importazione::ErrChiaveOccupata, "Chiave già associata a un elemento della collezione");
}

}  // namespace

std::shared_ptr<cRecStudi> cRecStudio::cRecStudi() { return collezione_.Leggi(); }

std::shared_ptr<cRecStudio> cRecStudi::Add(std::string_view sKey, const std::shared_ptr<cRecStudi>& collezione) {
    auto r = std::make_shared<cRecStudio>();
    r->Key = std::string(sKey);
    r->cRecStudi(collezione ? collezione : weak_from_this().lock());
    if (voci_.Inserisci(sKey, r) != importazione::CollezioneChiavi<cRecStudio>::Esito::Inserito) ChiaveOccupata();
    return r;
}

std::shared_ptr<cStudi> cStudio::cStudi() { return collezione_.Leggi(); }

std::shared_ptr<cStudio> cStudi::Add(std::string_view sKey, const std::shared_ptr<cStudi>& collezione) {
    auto s = std::make_shared<cStudio>();
    s->Key = std::string(sKey);
    s->cStudi(collezione ? collezione : weak_from_this().lock());
    if (voci_.Inserisci(sKey, s) != importazione::CollezioneChiavi<cStudio>::Esito::Inserito) ChiaveOccupata();
    return s;
}

std::string ChiaveStudio(std::string_view record, std::string_view codiceFiscale) {
    return importazione::Mid(record, InizioChiaveStudio, LarghezzaChiaveStudio) + importazione::Trim(codiceFiscale);
}

void AggiungiRecordStudio(cStudi& studi, std::string_view record, std::string_view codiceFiscale) {
    const char tipo = record.empty() ? ' ' : record[0];
    if (tipo != 'P' && tipo != 'Q' && tipo != 'R') return;
    const std::string chiave = ChiaveStudio(record, codiceFiscale);
    // Failures are ignored: a study met again keeps its first record set, a record held twice
    // is one record.
    try {
        if (tipo == 'P') studi.Add(chiave, studi.weak_from_this().lock());
    } catch (const Errore&) {
        // a study met again keeps its first record set
    }
    auto studio = studi.Item(chiave);
    if (!studio) return;
    try {
        studio->RecStudi()->Add(record, studio->RecStudi());
    } catch (const Errore&) {
        // a record held twice is one record
    }
}
