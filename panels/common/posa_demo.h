#pragma once
// Laying demo records into a data root: a record is written only when none with its key is
// there, so laying twice changes nothing. What the demo data of the return models share.
#include <functional>
#include <string>
#include <vector>

#include "records/records.h"
#include "ret/demo_posa.h"

namespace posademo {

// A field and the text it is given.
struct Campo {
    const char* nome;
    const char* valore;
};

// Loads descriptor `descrittore` and opens its first archive; false with "Impossibile aprire
// <descrittore>: <reason>" in `errore` when either fails.
inline bool Apri(Pds& p, const char* descrittore, std::string* errore) {
    if (p.Load(descrittore) && p.ApriArchivio(0) >= 0) return true;
    if (errore) *errore = std::string("Impossibile aprire ") + descrittore + ": " + p.UltimoErrore();
    return false;
}

// Writes a record of layout `layout` with the fields given, unless one with its key (set by
// `chiave`) is there. A refused write gives false with "SCRITTURA: <iserrno> - <archive>".
inline bool Posa(Pds& p, int layout, const std::vector<Campo>& campi, const std::function<void(Record&)>& chiave,
                 std::string* errore) {
    return suite::PosaSeAssente(p, layout, chiave, [&](Record& r) {
        for (const Campo& c : campi) r.Field(c.nome).SetValue(c.valore);
    }, errore);
}

// The key of a quadro record of the declarant `cf`: QQTR `tipo`, QQCOFI, QQTRSEZ, QUNUQUA.
inline std::function<void(Record&)> ChiaveQuadro(std::string tipo, std::string cf, std::string sezione, int modulo) {
    return [=](Record& r) { suite::ChiaveQuadroDemo(r, tipo, cf, sezione, modulo); };
}

}  // namespace posademo
