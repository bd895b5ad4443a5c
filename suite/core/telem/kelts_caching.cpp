/*
 * Registers the cache's members as handlers that share one document list, one current position and
 * one call log. Each handler logs its call before acting, so a call that then raises an error is
 * still in the log. Load empties the list, AddElem and CurrentElem move the position, and
 * BufferLegacy writes where it points.
 */
#include "telem/kelts_caching.h"

#include <algorithm>
#include <memory>

#include "base/errore.h"
#include "com/registro.h"
#include "com/variante.h"

namespace {
std::string Descrivi(const std::string& nome, const Oggetto::Argomenti& a) {
    std::string t = nome;
    // An omitted argument keeps its place as "-", so AddElem(omitted, 3) is logged as "AddElem -
    // 3".
    for (const Variante& v : a) t += " " + (v.EMancante() ? std::string("-") : v.Testo());
    return t;
}
}  // namespace

cCacheGest::cCacheGest() {
    for (const char* n : {"InitCache", "Load", "CalcALL", "SaveAll", "Unload", "SetDefaultValues"})
        RegistraMetodo(n, [this, nome = std::string(n)](Argomenti& a) {
            chiamate_.push_back(Descrivi(nome, a));
            // Of these six names only Load changes state; the position is reset with the list
            // because it indexes into it.
            if (nome == "Load") {
                documenti_.clear();
                corrente_ = -1;
            }
            return Variante();
        });
    RegistraLettura("LastElem", [this] {
        chiamate_.emplace_back("LastElem");
        return Variante(corrente_ >= 0);
    });
    RegistraLettura("Key", [this] {
        chiamate_.emplace_back("Key");
        return Variante(corrente_ >= 0 ? static_cast<int>(documenti_[static_cast<std::size_t>(corrente_)].chiave) : 0);
    });
    RegistraMetodo("CurrentElem", [this](Argomenti& a) {
        chiamate_.push_back(Descrivi("CurrentElem", a));
        Documento* d = Trova(static_cast<int32_t>(Argomento(a, 0).Long()));
        if (!d) throw Errore(9, "Indice non compreso nell'intervallo");
        // Trova returns a pointer into the vector, so the subtraction gives the document's index.
        corrente_ = static_cast<int>(d - documenti_.data());
        return Variante();
    });
    RegistraMetodo("AddElem", [this](Argomenti& a) {
        chiamate_.push_back(Descrivi("AddElem", a));
        if (a.size() < 2) {
            int32_t chiave = 0;
            for (const Documento& d : documenti_) chiave = std::max(chiave, d.chiave);
            // Keys 1 and 2 give 3, and an empty list gives 1. The document starts with one empty
            // row, so BufferLegacy has a last row to fill.
            documenti_.push_back({chiave + 1, {""}});
            corrente_ = static_cast<int>(documenti_.size()) - 1;
        } else {
            Documento* d = Trova(static_cast<int32_t>(Argomento(a, 1).Long()));
            if (!d) throw Errore(9, "Indice non compreso nell'intervallo");
            d->righe.emplace_back();
            corrente_ = static_cast<int>(d - documenti_.data());
        }
        return Variante();
    });
    RegistraScrittura("BufferLegacy", [this](const Variante& v) {
        chiamate_.emplace_back("BufferLegacy");
        if (corrente_ < 0) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
        documenti_[static_cast<std::size_t>(corrente_)].righe.back() = v.Testo();
    });
}

cCacheGest::Documento* cCacheGest::Trova(int32_t chiave) {
    for (Documento& d : documenti_)
        if (d.chiave == chiave) return &d;
    return nullptr;
}

void RegistraClassi_KelTSCachingLib() {
    suite::RegistraClasse("KelTSCachingLib.cCacheGest", [] { return std::make_shared<cCacheGest>(); });
}
