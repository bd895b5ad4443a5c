#include "ret/paesi_demo.h"

#include <iterator>
#include <optional>

#include "base/cp1252.h"
#include "base/radice_temporanea.h"
#include "isam/isam.h"
#include "records/records.h"

namespace suite {
namespace {

// Demonstration rows: the codes are those of this table, not an official list. The table serves
// readers of two codings (three-digit state codes of the tax-credit quadro, two-letter codes of the
// import), so the demo carries rows of both.
const PaeseDemo kPaesi[] = {
    {.codice = "011", .nome = "AUSTRIA"},   {.codice = "017", .nome = "BELGIO"},
    {.codice = "029", .nome = "FRANCIA"},   {.codice = "037", .nome = "GERMANIA"},
    {.codice = "044", .nome = "GRECIA"},    {.codice = "067", .nome = "SPAGNA"},
    {.codice = "071", .nome = "SVIZZERA"},  {.codice = "031", .nome = "REGNO UNITO"},
    {.codice = "069", .nome = "STATI UNITI D'AMERICA"},
    {.codice = "AT", .nome = "Austria"},     {.codice = "CH", .nome = "Svizzera"},
    {.codice = "DE", .nome = "Germania"},    {.codice = "ES", .nome = "Spagna"},
    {.codice = "FR", .nome = "Francia"},     {.codice = "GB", .nome = "Regno Unito"},
    {.codice = "SM", .nome = "San Marino"},  {.codice = "US", .nome = "Stati Uniti d'America"},
};

}  // namespace

const PaeseDemo* PaesiDemo(int* numero) {
    if (numero) *numero = static_cast<int>(std::size(kPaesi));
    return kPaesi;
}

int PosaPaesiDemo(const std::filesystem::path& radice, std::string* errore) {
    // An empty folder: the data root in use.
    std::optional<RadiceTemporanea> rt;
    if (!radice.empty()) rt.emplace(radice);
    Pds p;
    int h = p.Load("redpaesi") ? p.ApriArchivio(0) : -1;
    if (h < 0) {
        if (errore) *errore = "Impossibile aprire la tabella dei paesi esteri: " + p.UltimoErrore();
        return -1;
    }
    std::string primo(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    if (isamrf(h, primo.data(), 0) == 0) return 0;  // the office's own table
    int n = 0;
    for (const auto& c : kPaesi) {
        auto r = p.Record(0);
        r->Clear();
        r->Field("PAESICODALFA").SetValue(c.codice);
        r->Field("PAESIDESCRPA").SetValue(Utf8ToCp1252(c.nome));
        if (r->Save(1) != 0) {
            if (errore) *errore = "SCRITTURA: " + std::to_string(r->Iserrno()) + " - /usr/base/paesi";
            return -1;
        }
        ++n;
    }
    return n;
}

}  // namespace suite
