#include "ret/paesi_demo.h"

#include <iterator>

#include "base/radice_temporanea.h"
#include "isam/isam.h"
#include "records/records.h"

namespace suite {
namespace {

// Demonstration rows: the codes are those of this table, not an official list.
const PaeseDemo kPaesi[] = {
    {.codice = "011", .nome = "AUSTRIA"},   {.codice = "017", .nome = "BELGIO"},
    {.codice = "029", .nome = "FRANCIA"},   {.codice = "037", .nome = "GERMANIA"},
    {.codice = "044", .nome = "GRECIA"},    {.codice = "067", .nome = "SPAGNA"},
    {.codice = "071", .nome = "SVIZZERA"},  {.codice = "031", .nome = "REGNO UNITO"},
    {.codice = "069", .nome = "STATI UNITI D'AMERICA"},
};

}  // namespace

const PaeseDemo* PaesiDemo(int* numero) {
    if (numero) *numero = static_cast<int>(std::size(kPaesi));
    return kPaesi;
}

int PosaPaesiDemo(const std::filesystem::path& radice, std::string* errore) {
    if (radice.empty()) {
        if (errore) *errore = "Cartella dei dati non indicata";
        return -1;
    }
    RadiceTemporanea rt(radice);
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
        r->Field("CODICE").SetValue(c.codice);
        r->Field("DESCRIZIONE").SetValue(c.nome);
        if (r->Save(1) != 0) {
            if (errore) *errore = "SCRITTURA: " + std::to_string(r->Iserrno()) + " - /usr/base/paesi";
            return -1;
        }
        ++n;
    }
    return n;
}

}  // namespace suite
