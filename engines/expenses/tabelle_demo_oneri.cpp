// The demonstration table of the registration offices (tabelle_demo_oneri.h).
#include <cstring>
#include <iterator>
#include <string>

#include "base/radice_temporanea.h"
#include "engines/expenses/oneri.h"
#include "engines/expenses/tabelle_demo_oneri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"

namespace ONERI_NS {
namespace {

// Codes made up for the demonstration (an office lays the Agency's own table over them), one
// office in each town of the demonstration municipalities.
const UfficioDemo kUffici[] = {
    {.codice = "DBO", .descrizione = "UFFICIO TERRITORIALE BOLOGNA"},
    {.codice = "DFI", .descrizione = "UFFICIO TERRITORIALE FIRENZE"},
    {.codice = "DGE", .descrizione = "UFFICIO TERRITORIALE GENOVA"},
    {.codice = "DMI", .descrizione = "UFFICIO TERRITORIALE MILANO"},
    {.codice = "DNA", .descrizione = "UFFICIO TERRITORIALE NAPOLI"},
    {.codice = "DRM", .descrizione = "UFFICIO TERRITORIALE ROMA"},
    {.codice = "DTO", .descrizione = "UFFICIO TERRITORIALE TORINO"},
};

// Record layout: the code in bytes 0 to 3, the description in bytes 4 to 33, and spaces in
// whatever follows.
constexpr int OffCodice = 0, LunghezzaCodice = 4;
constexpr int OffDescrizione = 4, LunghezzaDescrizione = 30;

}  // namespace

// The array is static, so the pointer stays valid; the count is written only when a destination is
// given.
const UfficioDemo* UfficiDemo(int* numero) {
    if (numero) *numero = static_cast<int>(std::size(kUffici));
    return kUffici;
}

// Answers the number of offices written, 0 when the table already holds a record, or -1 on
// failure, with the reason in errore if the caller passed one.
int PosaTabellaUfficiDemo(const std::filesystem::path& radice, std::string* errore) {
    if (radice.empty()) {
        if (errore) *errore = "Cartella dei dati non indicata";
        return -1;
    }
    // Declared before p, so it is destroyed after it and the archive is both opened and released
    // while this object exists.
    suite::RadiceTemporanea rt(radice);
    Pds p;
    const int h = p.Load("redcouff") ? p.ApriArchivio(0) : -1;
    if (h < 0) {
        if (errore) *errore = "Impossibile aprire la tabella degli uffici: " + p.UltimoErrore();
        return -1;
    }
    std::string r(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    // A single readable record is enough to leave the table untouched, which also makes a second
    // call harmless to the rows already laid.
    if (isamrf(h, r.data(), 0) == 0) return 0;  // the office's own table
    int n = 0;
    for (const auto& u : kUffici) {
        // The buffer is shared by all the offices, so it is blanked each time to keep one record's
        // text out of the next.
        r.assign(r.size(), ' ');
        ststring(u.codice, r.data() + OffCodice, LunghezzaCodice);
        ststring(u.descrizione, r.data() + OffDescrizione, LunghezzaDescrizione);
        if (isamwa(h, r.data()) != 0) {
            if (errore) *errore = "SCRITTURA: " + std::to_string(get_iserrno()) + " - /usr/red/redcouff";
            return -1;
        }
        ++n;
    }
    return n;
}

}  // namespace ONERI_NS
