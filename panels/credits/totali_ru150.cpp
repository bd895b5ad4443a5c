/*
 * Collects the amounts of a few section-I credit codes into the shared TotaliRU150 and, when
 * allowed, clears the declarant's section "9" rows once no such amount is left. Both passes use
 * the same pattern: Ricerca prepares a work record keyed on declarant and section, Requery
 * positions it, and DelDichiarante ends the walk at the first foreign record. The totals are
 * complete before the deletion is decided, because the decision is taken from them.
 */
#include "panels/credits/totali_ru150.h"

#include <string>

#include "panels/credits/lookup_ru.h"
#include "panels/credits/statoru.h"
#include "records/records.h"
#include "records/stati.h"

namespace {

// The helpers look a field up by name and tolerate its absence, so one piece of code serves
// records of different layouts: a missing field reads as empty text or 0, and setting it does
// nothing.
std::string Testo(Record& r, std::string_view nome) {
    Field* f = r.Fields().Trova(nome);
    return f ? f->Testo() : std::string();
}

double Importo(Record& r, std::string_view nome) {
    Field* f = r.Fields().Trova(nome);
    return f ? f->Numero() : 0.0;
}

template <typename T>
void Imposta(Record& r, std::string_view nome, const T& v) {
    if (Field* f = r.Fields().Trova(nome)) f->SetValue(v);
}

// A work record of the layout on the archive, positioned by key on the declarant's section.
std::shared_ptr<Record> Ricerca(Pds& pds, int layout, int archivio, std::string_view vista,
                                const std::string& tr, const std::string& cf, const char* sezione) {
    const int h = pds.Handle(archivio);
    // The caller must test for null: without an open archive there is no record to walk.
    if (h < 0) return nullptr;
    auto r = pds.Record(layout);
    r->fdArchivio(h);
    r->SetVista(vista);
    r->setEventi(false);
    r->Clear();
    Imposta(*r, "QQTR", tr);
    Imposta(*r, "QQCOFI", cf);
    Imposta(*r, "QRTRSEZ", sezione);
    Imposta(*r, "QUNUQUA", 0);
    return r;
}

// Needed after every move, since the next record in the view may belong to another section or
// declarant.
bool DelDichiarante(Record& r, const std::string& tr, const std::string& cf, const char* sezione) {
    return Testo(r, "QQTR") == tr && Testo(r, "QQCOFI") == cf && Testo(r, "QRTRSEZ") == sezione;
}

}  // namespace

void sbTotaliCodiciRU150(Record& oElemento, Pds& oPds, std::string_view sVistaSezione1,
                         std::string_view sVistaSezione9, bool bNoModifica) {
    // The totals are shared state, so they are reset first; otherwise a code the declarant no
    // longer has would keep the amounts of an earlier call.
    TotaliRU150 = cTotaliRU150{};
    auto& t = TotaliRU150;
    const std::string tr = Testo(oElemento, "QQTR");
    const std::string cf = Testo(oElemento, "QQCOFI");

    if (auto r = Ricerca(oPds, LayoutSezione1RU, ArchivioRicercaRU, sVistaSezione1, tr, cf, "1")) {
        // From the key, whatever the view does: the walk stops at the end of the section.
        for (r->Requery(); r->State() == records::StatoFatto && DelDichiarante(*r, tr, cf, "1"); r->MoveNext()) {
            const std::string codice = Testo(*r, "RU1CODCRED");
            const double spett = Importo(*r, "RU1CREDSPETT");
            const double resprec = Importo(*r, "RU1RESPREC");
            const double cu1 = Importo(*r, "RU1CREDSPETTCU1");
            const double cu2 = Importo(*r, "RU1CREDSPETTCU2");
            const double p56 = Importo(*r, "RU1CREDSPETTP5") + Importo(*r, "RU1CREDSPETTP6");
            const bool benNInt = Testo(*r, "RU1BENNINT") == "X";
            // The four amounts the codes L1, L3, 2L and 3L share.
            auto Quattro = [&](double& s, double& c1, double& c2, double& rp) {
                // These are assignments, not sums: two L1 elements with 100 and then 40 leave 40.
                s = spett;
                c1 = cu1;
                c2 = cu2;
                rp = resprec;
            };
            if (codice == "F7") {
                t.dCredSpettF7 = spett;
                t.dResPrecF7 = resprec;
            } else if (codice == "L1") {
                Quattro(t.dCredSpettL1, t.dCredSpettCU1L1, t.dCredSpettCU2L1, t.dResPrecL1);
            } else if (codice == "L3") {
                Quattro(t.dCredSpettL3, t.dCredSpettCU1L3, t.dCredSpettCU2L3, t.dResPrecL3);
                // The flag records that the element exists, even when all its amounts are 0.
                t.bPresenteL3 = true;
            } else if (codice == "2L") {
                Quattro(t.dCredSpett2L, t.dCredSpettCU12L, t.dCredSpettCU22L, t.dResPrec2L);
                t.dCredSpettP562L = p56;
                t.bPresente2L = true;
                t.bBenNInt2L = benNInt;
            } else if (codice == "3L") {
                Quattro(t.dCredSpett3L, t.dCredSpettCU13L, t.dCredSpettCU23L, t.dResPrec3L);
                t.dCredSpettP563L = p56;
                t.bPresente3L = true;
                t.bBenNInt3L = benNInt;
            } else if (codice == "G5") {
                t.dCredSpettG5 = spett;
            }
        }
    }
    // Set before the early return, so a call that must not modify anything still leaves the
    // combined flag up to date.
    t.bBenNInt = t.bBenNInt2L || t.bBenNInt3L;
    if (bNoModifica) return;

    // The CU1, CU2 and P5/P6 amounts take no part in the decision, nor does a residual of G5,
    // which is not collected. A residual of 10 on F7 alone is enough to keep the rows.
    const double somma = t.dCredSpettF7 + t.dCredSpettL1 + t.dCredSpettL3 + t.dCredSpett2L +
                         t.dCredSpett3L + t.dCredSpettG5 + t.dResPrecF7 + t.dResPrecL1 +
                         t.dResPrecL3 + t.dResPrec2L + t.dResPrec3L;
    if (somma != 0) return;
    auto r = Ricerca(oPds, LayoutRighe3RU, ArchivioScritturaRU, sVistaSezione9, tr, cf, "9");
    if (!r) return;
    r->Requery();
    while (r->State() == records::StatoFatto && DelDichiarante(*r, tr, cf, "9")) {
        // The image is saved before the deletion because its key is needed afterwards: it is put
        // back and Requery resumes the search from the place of the deleted row.
        const std::string cancellato = r->buffer();
        if (r->Delete() != 0) {
            // A row that cannot be deleted is stepped over; searching again from its key would
            // find it again and the loop would not end.
            r->MoveNext();
            continue;
        }
        r->setBuffer(cancellato);
        r->Requery();
    }
}
