/*
 * Looks for the declarant's subjects by filling a three-field key, reading with it and comparing
 * what comes back.
 */
#include "ret/soggetto_estinto.h"

#include "records/records.h"
#include "ret/dichiarazione.h"

void Dichiarazione::RichiestaSoggetto(bool& richiesto) {
    // Set first, so that each early return answers false.
    richiesto = false;
    if (!aperto_ || dichiarante_.CodiceFiscale().empty()) return;
    FileIsam f;
    if (!f.Open(kArchivioSostituti, 1, 2)) return;
    ::Record r;
    r.Fields().Add("SOSTIPOREC", 0, 0, 1, 1, 0);
    r.Fields().Add("SOSCODFISDIC", 0, 1, 16, 16, 0);
    r.Fields().Add("SOSANNOCONT", 1, 17, 2, 4, 0);
    r.Attach(f);
    r.Clear();
    r.Field("SOSTIPOREC").SetValue("A");
    r.Field("SOSCODFISDIC").SetValue(dichiarante_.CodiceFiscale());
    r.Field("SOSANNOCONT").SetValue(dichiarante_.Anno());
    if (r.Requery() != 0) return;
    // A successful read isn't enough: a record of another kind, declarant or year still gives
    // false.
    richiesto = r.Field("SOSTIPOREC").Testo() == "A" &&
                r.Field("SOSCODFISDIC").Testo() == dichiarante_.CodiceFiscale() &&
                r.Field("SOSANNOCONT").Intero() == dichiarante_.Anno();
}
