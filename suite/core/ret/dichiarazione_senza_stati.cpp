// A declarant opened without the states of its quadri (see the header).
#include "ret/dichiarazione.h"

#include "base/resolver.h"
#include "isam/isam.h"
#include "ret/dichiarazione_interno.h"

bool ApriDichiaranteSenzaStati(Dichiarazione& d, std::string_view codiceFiscale, long& codiceAzienda) {
    // the general record read at one moment, its descriptor looked for and checked once
    isam::Letture letture;
    records::DescrittoriFissi descrittori;
    d.ChiudiInterno();
    bool ok = false;
    const std::string cf = dichiarazione_interno::Spoglia(codiceFiscale);
    if (d.diz_ && !cf.empty() && cf.size() <= 16) {
        d.dichiarante_.CodiceFiscale(cf);
        auto gen = d.LeggiGenerale(false);
        // A simulation need not copy the anagraphic archive: the declarant is the return proper's.
        if (!gen && suite::LivelloSimulazione() > 0) gen = d.LeggiGenerale(true);
        if (gen) {
            if (!d.diz_->campoCodice.empty())
                if (::Field* f = gen->Fields().Trova(d.diz_->campoCodice))
                    codiceAzienda = static_cast<long>(f->Intero());
            d.dichiarante_.CodiceAzienda(codiceAzienda);
            d.generale_rec_ = gen;
            d.aperto_ = true;
            d.Attiva();
            ok = true;
        }
    }
    d.AggiornamentoFlagDichiarazione();
    return ok;
}
