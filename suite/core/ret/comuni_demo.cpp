/*
 * Fills an empty municipality table from a constant array, so that a fresh data root has something
 * to look up. PosaComuniDemo opens the archive, tries to read one record and, if that succeeds,
 * returns without writing. Otherwise it saves the array row by row and returns the count.
 * ComuniDemo exposes the same array, so a caller can compare what was laid with its source.
 */
#include "ret/comuni_demo.h"

#include <iterator>

#include "base/radice_temporanea.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "records/records.h"

namespace suite {
namespace {

// Real codes and names, and one merger made up for the demonstration: "Valfondo" was absorbed
// by "Montefondo" in the tax year.
const ComuneDemo kComuni[] = {
    {.codice = "A944", .nome = "BOLOGNA", .provincia = "BO", .cap = "40100", .soppressione = "", .assorbente = ""},
    {.codice = "B513", .nome = "CAMPIONE D'ITALIA", .provincia = "CO", .cap = "22061", .soppressione = "", .assorbente = ""},
    {.codice = "D612", .nome = "FIRENZE", .provincia = "FI", .cap = "50100", .soppressione = "", .assorbente = ""},
    {.codice = "D969", .nome = "GENOVA", .provincia = "GE", .cap = "16121", .soppressione = "", .assorbente = ""},
    {.codice = "F205", .nome = "MILANO", .provincia = "MI", .cap = "20100", .soppressione = "", .assorbente = ""},
    {.codice = "F839", .nome = "NAPOLI", .provincia = "NA", .cap = "80100", .soppressione = "", .assorbente = ""},
    {.codice = "H501", .nome = "ROMA", .provincia = "RM", .cap = "00100", .soppressione = "", .assorbente = ""},
    {.codice = "L219", .nome = "TORINO", .provincia = "TO", .cap = "10100", .soppressione = "", .assorbente = ""},
    {.codice = "M997", .nome = "BORGOFONDO", .provincia = "BO", .cap = "40062", .soppressione = "20230101", .assorbente = "M998"},
    {.codice = "M998", .nome = "MONTEFONDO", .provincia = "BO", .cap = "40060", .soppressione = "", .assorbente = ""},
    {.codice = "M999", .nome = "VALFONDO", .provincia = "BO", .cap = "40061", .soppressione = "20220101", .assorbente = "M998"},
};


}  // namespace

// The pointer refers to static storage: the caller must not free it and may keep it. `numero` may
// be null.
const ComuneDemo* ComuniDemo(int* numero) {
    if (numero) *numero = static_cast<int>(std::size(kComuni));
    return kComuni;
}

int PosaComuniDemo(const std::filesystem::path& radice, std::string* errore) {
    if (radice.empty()) {
        if (errore) *errore = "Cartella dei dati non indicata";
        return -1;
    }
    // Declared before the Pds, so it stays alive through the opening, the probe and every save,
    // and is destroyed after it.
    RadiceTemporanea rt(radice);
    Pds p;
    // A descriptor that fails to load also gives -1, so both failures share the error path below.
    int h = p.Load("redcomun") ? p.ApriArchivio(0) : -1;
    if (h < 0) {
        if (errore) *errore = "Impossibile aprire la tabella dei comuni: " + p.UltimoErrore();
        return -1;
    }
    std::string primo(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    if (isamrf(h, primo.data(), 0) == 0) return 0;  // the office's own table
    int n = 0;
    for (const auto& c : kComuni) {
        auto r = p.Record(0);
        // Cleared before each fill because two fields are written only when present: M998, which
        // has no date, must not inherit the 20230101 of M997 before it.
        r->Clear();
        r->Field("COCODICE").SetValue(c.codice);
        r->Field("CONOME").SetValue(c.nome);
        r->Field("COPROV").SetValue(c.provincia);
        r->Field("COCAP").SetValue(c.cap);
        if (*c.soppressione) r->Field("CODATASOPP").SetValue(c.soppressione);
        if (*c.assorbente) r->Field("COASSORB").SetValue(c.assorbente);
        // The first failed save ends the run with -1, not with the count reached so far.
        if (r->Save(1) != 0) {
            if (errore) *errore = std::string("SCRITTURA: ") + std::to_string(r->Iserrno()) + " - /usr/base/comuni";
            return -1;
        }
        ++n;
    }
    // 11 when the whole array was written.
    return n;
}

}  // namespace suite
