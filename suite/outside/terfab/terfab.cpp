#include "terfab/terfab.h"

#include <charconv>
#include <cstring>
#include <initializer_list>

#include "kel32/kel32.h"

namespace terfab {

namespace {
std::string Taglia(const char* cf) {
    std::string s = cf ? std::string(cf, strnlen(cf, 16)) : std::string();
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}
// Numbers of a call as its record writes them (std::to_string's decimal form), one blank apart,
// made in one text.
std::string Numeri(std::initializer_list<long long> numeri) {
    char t[24 * 8];
    char* p = t;
    for (const long long n : numeri) {
        if (p != t) *p++ = ' ';
        p = std::to_chars(p, t + sizeof t, n).ptr;
    }
    return std::string(t, p);
}
int Numero(const char* b) { return b ? ldint(b + PosizioneNumero) : 0; }
void Copia(const std::string& da, char* a) {
    if (a) std::memcpy(a, da.data(), std::min(da.size(), DimensioneBuffer));
}
// Into the element's own text, whose room an element written again already has.
void Leggi(const char* b, std::string& in) {
    if (b) in.assign(b, DimensioneBuffer);
    else in.clear();
}
}  // namespace

StandIn::StandIn(std::string libreria, bool fabbricati, std::string modello)
    : libreria_(std::move(libreria)), modello_(std::move(modello)), fabbricati_(fabbricati) {}

std::string StandIn::NomeEsportazione(const std::string& op) const {
    const std::string k = fabbricati_ ? "Fab" : "Ter";
    const std::string m = modello_ + "W32";
    if (op == "sbSettaAmbiente") return "sbSettaAmbiente" + k + m;
    if (op == "fnCreateCache") return "fnCreate" + k + "sCache" + m;
    if (op == "fnGetFromCache") return "fnGet" + k + "FromCache" + m;
    if (op == "fnSetBuffers") return "fnSet" + k + "Buffers" + m;
    if (op == "fnLoopOnCache") return "fnLoopOn" + k + "sFromCache" + m;
    if (op == "fnAddInCache") return "fnAdd" + k + "InCache" + m;
    if (op == "sbChiamate") return "sbChiamate" + k + m;
    if (op == "fnRegistra") return "fnRegistra" + k + m;
    if (op == "fnDestroyCache") return "fnDestroy" + k + "sCache" + m;
    if (op == "sbFreeRTOOLS") return "sbFree" + k + "RTOOLS" + m;
    if (op == "fnLeggiPrecedente")
        return "sbLeggiPrecedenteElementoPrincipale" + std::string(fabbricati_ ? "" : "Ter") + m;
    if (op == "fnCacheMulDataOp") return "fnCacheMulDataOp" + m;
    if (op == "sbReadDescrComuniPrecomp") return "sbReadDescrComuniPrecomp" + m;
    return op;
}

void StandIn::Registra(std::string_view op, std::string_view resto) {
    // The older half goes when the record is full.
    if (chiamate_.size() >= ChiamateTenute)
        chiamate_.erase(chiamate_.begin(), chiamate_.begin() + static_cast<std::ptrdiff_t>(ChiamateTenute / 2));
    // The export names are the same for the stand-in's whole life: made once per operation.
    auto nome = nomi_.find(op);
    if (nome == nomi_.end()) {
        const std::string o(op);
        nome = nomi_.emplace(o, NomeEsportazione(o)).first;
    }
    // The call's text made once, in room of its size.
    std::string voce;
    voce.reserve(nome->second.size() + (resto.empty() ? 0 : 1 + resto.size()));
    voce.append(nome->second);
    if (!resto.empty()) {
        voce.push_back(' ');
        voce.append(resto);
    }
    chiamate_.push_back(std::move(voce));
}

void StandIn::Azzera() {
    chiamate_.clear();
    archivio_.clear();
    aperta_.clear();
    dichiarante_.clear();
    risultati_ = {};
}

void StandIn::sbSettaAmbiente() { Registra("sbSettaAmbiente"); }

int32_t StandIn::fnCreateCache(char* cf, char* tipo) {
    const std::string t = tipo ? tipo : "";
    // Another declarant: what the stand-in held for the one before goes (the library keeps a
    // declarant's elements in its archives, not for the process).
    const std::string codice = Taglia(cf);
    if (codice != dichiarante_) {
        dichiarante_ = codice;
        std::erase_if(archivio_, [&](const auto& e) { return e.first.substr(0, e.first.rfind('|')) != codice; });
    }
    aperta_ = codice + "|" + (t == "A" ? "D" : "C");
    Registra("fnCreateCache", codice + " " + t);
    return risultati_.conteggio.value_or(static_cast<int32_t>(Cache().size()));
}

int32_t StandIn::fnGetFromCache(int32_t n, char* b[5]) {
    Registra("fnGetFromCache", Numeri({n}));
    auto it = Cache().find(n);
    if (it != Cache().end())
        for (int i = 0; i < 5; ++i) Copia(it->second.buffer[i], b[i]);
    return risultati_.lettura.value_or(it == Cache().end() ? 0 : 1);
}

int32_t StandIn::fnSetBuffers(char* b[5], int32_t codice, char* cf, int32_t n, char tipo) {
    std::string voce = Numeri({n});
    voce.push_back(' ');
    voce.push_back(tipo);
    voce.push_back(' ');
    voce.append(Numeri({codice}));
    Registra("fnSetBuffers", voce);
    for (int i = 0; i < 5; ++i)
        if (b[i]) std::memset(b[i], ' ', DimensioneBuffer);
    if (b[0]) {
        b[0][0] = tipo == 'D' ? 'A' : 'C';
        const std::string c = (Taglia(cf) + std::string(16, ' ')).substr(0, 16);
        std::memcpy(b[0] + 1, c.data(), 16);
        stint(n, b[0] + PosizioneNumero);
    }
    return 0;
}

int32_t StandIn::fnLoopOnCache(char* giro) {
    Registra("fnLoopOnCache");
    if (Cache().empty()) return 0;
    Copia(Cache().begin()->second.buffer[0], giro);
    return 1;
}

int32_t StandIn::fnAddInCache(char* b[5]) {
    Registra("fnAddInCache", Numeri({Numero(b[0])}));
    auto& e = Cache()[Numero(b[0])];
    for (int i = 0; i < 5; ++i) Leggi(b[i], e.buffer[i]);
    return 1;
}

void StandIn::sbChiamate(char*[5], int32_t a, int32_t c, int32_t d) {
    Registra("sbChiamate", Numeri({a, c, d}));
}

int32_t StandIn::fnRegistra(char* b[5], int32_t a, int32_t c, int32_t d) {
    Registra("fnRegistra", Numeri({Numero(b[0]), a, c, d}));
    if (!b[0] || b[0][0] == ' ') return 0;
    auto& e = Cache()[Numero(b[0])];
    for (int i = 0; i < 5; ++i) Leggi(b[i], e.buffer[i]);
    return 1;
}

int32_t StandIn::fnDestroyCache(int32_t a) {
    Registra("fnDestroyCache", Numeri({a}));
    aperta_.clear();
    return 1;
}

void StandIn::sbFreeRTOOLS() { Registra("sbFreeRTOOLS"); }

int32_t StandIn::fnLeggiPrecedente(char*) {
    Registra("fnLeggiPrecedente");
    return risultati_.precedente.value_or(0);
}

int32_t StandIn::fnCacheMulDataOp(char* op, int32_t n, char* record) {
    const std::string o = op ? op : "";
    Registra("fnCacheMulDataOp", o + " " + Numeri({n}));
    auto it = Cache().find(n);
    if (it == Cache().end()) return 0;
    if (o == "DELETEALL") it->second.contratti.clear();
    else if (o == "ADD" && record) it->second.contratti.emplace_back(record);
    return 1;
}

void StandIn::sbReadDescrComuniPrecomp(char*) { Registra("sbReadDescrComuniPrecomp"); }

}  // namespace terfab
