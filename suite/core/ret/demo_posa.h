#pragma once
#include <functional>
#include <string>

#include "records/records.h"

// What the routines that lay demonstration data share: their failure answer, the opening of an
// archive through its descriptor, the laying of a record once and the demonstration subjects'
// records.
namespace suite {

// A failed laying: the reason in `errore` (when given); false.
inline bool FallitoDemo(std::string* errore, const std::string& testo) {
    if (errore) *errore = testo;
    return false;
}

// The descriptor loaded and its archive open; false with "Impossibile aprire <descrittore>: " and
// the reason.
inline bool ApriDemo(Pds& p, const char* descrittore, int archivio, std::string* errore) {
    if (p.Load(descrittore) && p.ApriArchivio(archivio) >= 0) return true;
    return FallitoDemo(errore, std::string("Impossibile aprire ") + descrittore + ": " + p.UltimoErrore());
}

// Writes the record of layout `layout` that `prepara` fills, unless one with its key (set by
// `chiave`) is there, so that laying twice changes nothing. A refused write gives false with
// "SCRITTURA: <iserrno> - <archive>".
inline bool PosaSeAssente(Pds& p, int layout, const std::function<void(Record&)>& chiave,
                          const std::function<void(Record&)>& prepara, std::string* errore) {
    auto r = p.Record(layout);
    r->Clear();
    chiave(*r);
    if (r->Leggi(false) == 0) return true;
    r->Clear();
    chiave(*r);
    prepara(*r);
    if (r->Save(1) == 0) return true;
    return FallitoDemo(errore, "SCRITTURA: " + std::to_string(r->Iserrno()) + " - " + r->PathArchivio());
}

// The key of a quadro record of the declarant `cf`: QQTR `tipo`, QQCOFI, QQTRSEZ `sezione` and
// QUNUQUA, the form's number.
inline void ChiaveQuadroDemo(Record& r, const std::string& tipo, const std::string& cf, const std::string& sezione,
                             int modulo) {
    r.Field("QQTR").SetValue(tipo);
    r.Field("QQCOFI").SetValue(cf);
    r.Field("QQTRSEZ").SetValue(sezione);
    r.Field("QUNUQUA").SetValue(modulo);
}

// A demonstration subject's records as every demonstration root lays them: in the shared register
// "/usr/base/unica" (layout 0 of "redunica") and among the 740 declarants "/usr/diz4/anag4"
// (layout 0 of "rd4anag4"), each cleared and given the subject's code, tax code, surname and
// name. The caller adds the fields of its own and writes the record.

inline void RiempiUnicaDemo(Record& u, int codice, const std::string& cf, const std::string& cognome,
                            const std::string& nome) {
    u.Clear();
    u.Field("AUTR").SetValue("A");
    u.Field("AUCODNO").SetValue(codice);
    u.Field("AUCODFI").SetValue(cf);
    u.Field("AUCOGNO").SetValue(cognome);
    u.Field("AUNOME").SetValue(nome);
}

inline void RiempiAnagrafica740Demo(Record& a, int codice, const std::string& cf, const std::string& cognome,
                                    const std::string& nome) {
    a.Clear();
    a.Field("D4TR").SetValue("A");
    a.Field("D4COFI").SetValue(cf);
    a.Field("D4CODICE").SetValue(codice);
    a.Field("D4COGNOME").SetValue(cognome);
    a.Field("D4NOME").SetValue(nome);
}

}  // namespace suite
