#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "com/oggetto.h"

// The suite's expense-document cache (KelTSCachingLib.cCacheGest) as the health-card import
// reaches it, by member name. What the suite computes and saves for a declaration is not known
// to this system: this stand-in keeps the documents in memory (one element per document, each
// with the buffers of its rows), records every call in order and computes nothing.
//
// Members: InitCache(a, b, c, d), Load(tax code), CalcALL, SaveAll, Unload; LastElem (get: a
// document is current); Key (get: the current document's key, 0 when none); CurrentElem(key,
// flag) makes that document current (Errore 9 when there is none); AddElem() starts a new
// document with the next key; AddElem(omitted, key) adds a row to the document of that key and
// makes it current (Errore 9 when there is none); BufferLegacy (let) fills the last added row;
// SetDefaultValues.
class cCacheGest : public Oggetto {
public:
    cCacheGest();
    std::string NomeClasse() const override { return "cCacheGest"; }

    struct Documento {
        int32_t chiave = 0;
        std::vector<std::string> righe;
    };
    const std::vector<Documento>& Documenti() const { return documenti_; }
    // Every call, as "name" or "name arg1 arg2 ...".
    const std::vector<std::string>& Chiamate() const { return chiamate_; }

private:
    Documento* Trova(int32_t chiave);
    std::vector<Documento> documenti_;
    int corrente_ = -1;
    std::vector<std::string> chiamate_;
};

void RegistraClassi_KelTSCachingLib();
