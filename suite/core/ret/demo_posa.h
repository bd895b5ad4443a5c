#pragma once
#include <string>

#include "records/records.h"

// What the routines that lay demonstration data share: their failure answer, the opening of an
// archive through its descriptor and the demonstration subjects' records.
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
