#include "outside/comune/registro.h"

#include <algorithm>
#include <cstring>

#include "base/errore.h"
#include "ret/contesto.h"

namespace outside {

void Libreria::Programma(const std::string& funzione, int32_t caso, Risposta risposta) {
    // Scripting the same function and case again replaces the earlier answer.
    copione_[{funzione, caso}] = std::move(risposta);
}

const Risposta* Libreria::Cerca(const std::string& funzione, int32_t caso) const {
    auto it = copione_.find({funzione, caso});
    // The exact case wins: with answers for case 7 and for QualsiasiCaso, a call with case 7 gets
    // the first and one with case 8 the second.
    if (it == copione_.end()) it = copione_.find({funzione, QualsiasiCaso});
    return it == copione_.end() ? nullptr : &it->second;
}

void Libreria::VerificaPresente(const std::string& funzione) const {
    if (mancanti_.count(funzione))
        throw Errore(453, "Impossibile trovare il punto di ingresso " + funzione + " nella DLL " + nome_);
}

void Libreria::Azzera() {
    copione_.clear();
    mancanti_.clear();
    chiamate_.clear();
    impostazioni_ = 0;
    quadro_.clear();
    archivio_ = -1;
    ultimo_ = 0;
}

std::vector<Chiamata> Libreria::Chiamate(const std::string& funzione) const {
    std::vector<Chiamata> v;
    for (const auto& c : chiamate_)
        if (c.funzione == funzione) v.push_back(c);
    return v;
}

int32_t Libreria::Esegui(const char* funzione, int32_t caso, int32_t predefinito,
                         std::vector<std::pair<char*, int32_t>> buffer, std::vector<int32_t> interi,
                         std::vector<std::string> testi, bool copione) {
    VerificaPresente(funzione);
    Chiamata c;
    c.funzione = funzione;
    c.interi = std::move(interi);
    c.testi = std::move(testi);
    // Copied before the script touches the first buffer, so that buffer and uscita can differ.
    for (const auto& [p, n] : buffer) c.buffer.emplace_back(p && n > 0 ? std::string(p, static_cast<size_t>(n)) : std::string());
    const Risposta* r = copione ? Cerca(c.funzione, caso) : nullptr;
    c.risultato = r ? r->risultato : predefinito;
    if (r && r->buffer && !buffer.empty() && buffer[0].first && buffer[0].second > 0) {
        // A scripted text of 10 bytes changes the first 10 of a longer buffer; the others stay.
        const size_t n = std::min(r->buffer->size(), static_cast<size_t>(buffer[0].second));
        std::memcpy(buffer[0].first, r->buffer->data(), n);
    }
    for (const auto& [p, n] : buffer) c.uscita.emplace_back(p && n > 0 ? std::string(p, static_cast<size_t>(n)) : std::string());
    chiamate_.push_back(std::move(c));
    // Read from the stored call, since c has been moved from.
    return chiamate_.back().risultato;
}

std::string QuadroAttivo() {
    char nome[100] = {};
    if (WGetQuadroAttivo(nome) == 0) return {};
    return std::string(nome);
}

}  // namespace outside
