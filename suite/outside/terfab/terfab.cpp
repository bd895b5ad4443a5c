/*
 * Keeps the elements of one declarant in memory, a cache for each of the two types, and answers
 * the library's calls from them. fnCreateCache must come first: it chooses the cache and merges in
 * the elements stored in the ISAM archive. The other calls then read, blank, add or register
 * elements of five buffers each, and nothing here writes back to the archive. Next to each buffer
 * goes a count, `usato`, from which on its bytes are blanks, so that copies touch only what can
 * differ. Calls are logged in a compact binary form and turned into text only when Chiamate asks.
 */
#include "terfab/terfab.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>

#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/dichiarazione.h"

namespace terfab {

namespace {
// The tax code as the library reads it: 16 characters at most, the blanks after it dropped.
std::string_view Tagliato(const char* cf) {
    // strnlen stops at 16 bytes, so a fixed field without a closing NUL can be passed. Null gives
    // an empty code.
    std::string_view s = cf ? std::string_view(cf, strnlen(cf, 16)) : std::string_view();
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
// The record keeps each call as its operation's byte and its values, each a kind byte and its
// bytes: a number's eight, a text's length in four and its characters.
constexpr char kNumero = 'N', kTesto = 'T';
// The element number is a two-byte integer inside buffer 1, read with ldint; a null buffer counts
// as number 0.
int Numero(const char* b) { return b ? ldint(b + PosizioneNumero) : 0; }
void Copia(const std::string& da, char* a) {
    if (a) std::memcpy(a, da.data(), std::min(da.size(), DimensioneBuffer));
}
// Five buffers of which nothing is known.
struct Ignoti {
    // The full size claims no blank tail, so the routines that take these counts copy or blank the
    // whole buffer.
    std::size_t usato[5] = {DimensioneBuffer, DimensioneBuffer, DimensioneBuffer, DimensioneBuffer, DimensioneBuffer};
};
// A buffer whose bytes from `usato` on are blanks into the element's own text (whose room an
// element written again already has): the text gets only the bytes before that, and blanks where
// its own held other bytes. No buffer: an empty text.
void LeggiNoto(const char* b, std::size_t usato, std::string& in, std::size_t& usatoIn) {
    if (!b) {
        in.clear();
        usatoIn = DimensioneBuffer;
        return;
    }
    const std::size_t u = std::min(usato, DimensioneBuffer);
    // A text of another size has no tail that can be relied on, so the whole buffer is taken. The
    // caller's buffer must hold DimensioneBuffer bytes.
    if (in.size() != DimensioneBuffer) {
        in.assign(b, DimensioneBuffer);
    } else {
        std::memcpy(in.data(), b, u);
        // With u 40 and an old count of 100, bytes 0 to 39 are copied and 40 to 99 blanked; those
        // from 100 on are blanks already. A count that is too low would leave old bytes in the
        // text.
        if (usatoIn > u) std::memset(in.data() + u, ' ', std::min(usatoIn, DimensioneBuffer) - u);
    }
    usatoIn = u;
}
// Copia into a buffer whose bytes from `usatoA` on are blanks, laying only what can differ.
void CopiaNota(const std::string& da, std::size_t usatoDa, char* a, std::size_t& usatoA) {
    if (!a) return;
    usatoA = std::min(usatoA, DimensioneBuffer);
    // A text shorter than the buffer replaces only its leading bytes. What follows stays as it
    // was, so the count may grow but not shrink.
    if (da.size() != DimensioneBuffer) {
        const std::size_t n = std::min(da.size(), DimensioneBuffer);
        std::memcpy(a, da.data(), n);
        usatoA = std::max(usatoA, n);
        return;
    }
    const std::size_t u = std::min(usatoDa, DimensioneBuffer);
    std::memcpy(a, da.data(), u);
    // The caller's old bytes beyond the new contents must go, or the end of the element shown
    // before would remain visible.
    if (usatoA > u) std::memset(a + u, ' ', usatoA - u);
    usatoA = u;
}
// Indexed by Operazione, so the order must be that of the enum: the static_assert in the
// constructor checks only how many there are, and a swap would log calls under the wrong name.
constexpr const char* kOperazioni[] = {"sbSettaAmbiente", "fnCreateCache",    "fnGetFromCache",   "fnSetBuffers",
                                       "fnLoopOnCache",   "fnAddInCache",     "sbChiamate",       "fnRegistra",
                                       "fnDestroyCache",  "sbFreeRTOOLS",     "fnLeggiPrecedente", "fnCacheMulDataOp",
                                       "sbReadDescrComuniPrecomp"};
// One value for every LettureTenute object; each notices a change at its next question.
std::uint64_t g_ambitoLetture = 0;  // the caller's scope of reads (0: none)
}  // namespace

void ImpostaAmbitoLetture(std::uint64_t ambito) { g_ambitoLetture = ambito; }
std::uint64_t AmbitoLetture() { return g_ambitoLetture; }

// Tells whether the key was already read in the present scope. Keys of an earlier scope are
// dropped here, on the first question after the change, and in scope 0 the answer is always false.
bool LettureTenute::Tenuta(std::string_view chiave) {
    if (ambito_ != g_ambitoLetture) {
        ambito_ = g_ambitoLetture;
        chiavi_.clear();
    }
    return ambito_ != 0 && std::find(chiavi_.begin(), chiavi_.end(), chiave) != chiavi_.end();
}

void LettureTenute::Letta(std::string_view chiave) {
    // Tenuta has to run first, because it also brings ambito_ up to date: when the scope has gone
    // from 0 to 7, ambito_ is still 0 until that call, and testing it earlier would lose the key.
    if (!Tenuta(chiave) && ambito_ != 0) chiavi_.emplace_back(chiave);
}

// Calls f with each stored record of the code and type, in key order. True means the read came to
// its end, even with no element found; false means that the set is not known, though f may already
// have had some records.
bool ElementiArchiviati(std::string_view codice, char tipo, const std::function<void(const std::string&)>& f) {
    Dichiarazione* d = Dichiarazione::Corrente();
    if (!d || !d->DichiaranteAperto() || codice.empty() || codice.size() > 16) return false;
    DescrittoreQuadro* q = d->TrovaQuadro(d->QuadroAttivo());
    if (!q || q->NomeDescrittore().empty()) return false;
    std::string errore;
    const auto desc = Pds::Condiviso(q->NomeDescrittore(), errore);
    const ArchivioDescrittore* a = desc && desc->Layout(q->LayoutPrimoRecord()) ? desc->Archivio(q->ArchivioRecord()) : nullptr;
    if (!a) return false;
    const int h = isamoo(a->nome.c_str(), "r", "m");  // read only: a missing archive is not made
    if (h < 0) return false;
    bool letto = false;
    {
        // The record lives in an inner block so that it is gone before the handle it reads through
        // is closed.
        Record r(desc, q->LayoutPrimoRecord());
        r.fdArchivio(h);
        // The key is the type, the code padded with blanks, and number 0, so that the read starts
        // ahead of the elements numbered from 1.
        std::string chiave(PosizioneNumero + 2, ' ');
        chiave[0] = tipo;
        chiave.replace(1, codice.size(), codice);
        stint(0, chiave.data() + PosizioneNumero);
        std::string img = r.buffer();
        if (img.size() >= chiave.size() && (q->DefinizioneChiave().empty() || r.SetKey(q->DefinizioneChiave()))) {
            img.replace(0, chiave.size(), chiave);
            r.setBuffer(img);
            int e = r.Requery();
            // Only type and code are compared, not the number, so the loop ends at the first
            // record of another declarant or type.
            for (; e == 0 && r.buffer().compare(0, PosizioneNumero, chiave, 0, PosizioneNumero) == 0; e = r.MoveNext())
                f(r.buffer());
            letto = e >= 0;  // a failed read has not seen every stored element
        }
        // Takes the handle away from the record, since the closing is done below by isamcl.
        r.fdArchivio(-1);
    }
    isamcl(h);
    return letto;
}

StandIn::StandIn(std::string libreria, bool fabbricati, std::string modello)
    : libreria_(std::move(libreria)), modello_(std::move(modello)), fabbricati_(fabbricati) {
    static_assert(std::size(kOperazioni) == OpQuante);
    // The export names are the same for the stand-in's whole life: made once.
    for (int i = 0; i < OpQuante; ++i) nomi_[i] = NomeEsportazione(kOperazioni[i]);
}

// Builds the export's name from the operation. With fabbricati_ false and modello_ "USC",
// fnCreateCache gives fnCreateTersCacheUSCW32; with fabbricati_ true the "Ter" becomes "Fab". The
// previous-element export has "Ter" or nothing, and the last two names are the same for both
// kinds.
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

// Drops the oldest half of the log. The calls already turned into text are older than the pending
// ones, so they go first: with a limit of 1000, 300 in text and 700 pending, all 300 go and then
// 200 pending.
void StandIn::Sfoltisci() {
    std::size_t via = ChiamateTenute / 2;
    const std::size_t date = std::min(via, chiamate_.size());
    chiamate_.erase(chiamate_.begin(), chiamate_.begin() + static_cast<std::ptrdiff_t>(date));
    via -= date;
    if (via > 0) {
        const std::size_t taglio = fini_[via - 1];
        attesa_.erase(0, taglio);
        fini_.erase(fini_.begin(), fini_.begin() + static_cast<std::ptrdiff_t>(via));
        // The ends are offsets into attesa_, so they move back by the bytes cut: ends 10, 25 and
        // 40 without the first call become 15 and 30.
        for (auto& f : fini_) f -= taglio;
    }
}

void StandIn::Registra(Operazione op, std::initializer_list<Valore> valori) {
    if (chiamate_.size() + fini_.size() >= ChiamateTenute) Sfoltisci();
    std::size_t dim = 1;
    // The size is worked out first so that attesa_ grows once per call. One number and a text of 3
    // characters take 1 + 9 + 8 = 18 bytes.
    for (const Valore& v : valori) dim += v.eTesto ? 1 + sizeof(std::uint32_t) + v.testo.size() : 1 + sizeof v.numero;
    const std::size_t da = attesa_.size();
    attesa_.resize(da + dim);
    char* p = attesa_.data() + da;
    *p++ = static_cast<char>(op);
    for (const Valore& v : valori) {
        if (v.eTesto) {
            const auto n = static_cast<std::uint32_t>(v.testo.size());
            *p++ = kTesto;
            // Copied bytewise because values lie at any offset, with no alignment.
            std::memcpy(p, &n, sizeof n);
            if (n) std::memcpy(p + sizeof n, v.testo.data(), n);
            p += sizeof n + n;
        } else {
            *p++ = kNumero;
            std::memcpy(p, &v.numero, sizeof v.numero);
            p += sizeof v.numero;
        }
    }
    fini_.push_back(attesa_.size());
}

// Moves the pending calls into the text log and returns that log itself, so a caller can also
// clear it. A later call may trim it, so references to its entries should not be kept.
std::vector<std::string>& StandIn::Chiamate() {
    chiamate_.reserve(chiamate_.size() + fini_.size());
    std::size_t da = 0;
    for (const std::size_t a : fini_) {
        // its export name, then each value after a blank (a number in std::to_string's form)
        std::string& voce = chiamate_.emplace_back(nomi_[static_cast<unsigned char>(attesa_[da])]);
        for (std::size_t i = da + 1; i < a;) {
            voce.push_back(' ');
            if (attesa_[i++] == kNumero) {
                long long n;
                std::memcpy(&n, attesa_.data() + i, sizeof n);
                i += sizeof n;
                char t[24];
                voce.append(t, std::to_chars(t, t + sizeof t, n).ptr);
            } else {
                std::uint32_t n;
                std::memcpy(&n, attesa_.data() + i, sizeof n);
                i += sizeof n;
                voce.append(attesa_, i, n);
                i += n;
            }
        }
        da = a;
    }
    attesa_.clear();
    fini_.clear();
    return chiamate_;
}

// Gives the element of that number, making it when absent. A node from riserva_ still holds
// another element's buffers and counts, which agree with each other; the caller must therefore
// write all five buffers before the element is read.
Elemento& StandIn::Nuovo(int numero) {
    auto& cache = Cache();
    const auto it = cache.lower_bound(numero);
    if (it != cache.end() && it->first == numero) return it->second;
    if (riserva_.empty()) return cache.try_emplace(it, numero)->second;
    auto nodo = std::move(riserva_.back());
    riserva_.pop_back();
    nodo.key() = numero;
    nodo.mapped().contratti.clear();  // the buffers are all written by the caller
    return cache.insert(it, std::move(nodo))->second;
}

void StandIn::Azzera() {
    chiamate_.clear();
    attesa_.clear();
    fini_.clear();
    archivio_.clear();
    riserva_.clear();
    aperta_.clear();
    // Reset together with the caches, as it is wherever aperta_ changes or caches are removed.
    aperto_ = nullptr;
    dichiarante_.clear();
    risultati_ = {};
    letture_.Dimentica();
}

// Brings the open cache in line with the archive: stored elements are added or have their buffer 1
// refreshed, and the others are set aside.
bool StandIn::DallArchivio(std::string_view codice, char tipo) {
    std::vector<int> registrati;
    const bool letto = ElementiArchiviati(codice, tipo, [this, &registrati](const std::string& registrato) {
        const std::size_t n = std::min(registrato.size(), DimensioneBuffer);
        auto& cache = Cache();
        const int numero = Numero(registrato.data());
        registrati.push_back(numero);
        // Asked before Nuovo, which would make the element and so hide that it was new.
        const bool tenuto = cache.count(numero) != 0;
        Elemento& e = Nuovo(numero);
        if (!tenuto || e.buffer[0].size() != DimensioneBuffer) {
            // an element the process had not held: buffer 1 the record, the others blank
            for (int i = 0; i < 5; ++i) {
                e.buffer[i].assign(DimensioneBuffer, ' ');
                e.usato[i] = 0;
            }
            e.contratti.clear();
            e.usato[0] = n;
        } else {
            // Only the first n bytes are replaced, so older bytes after them may remain: with a
            // count of 300 and a record of 250 the count stays 300.
            e.usato[0] = std::max(e.usato[0], n);
        }
        e.buffer[0].replace(0, n, registrato, 0, n);
    });
    // Only after a complete read: after a failed one, elements that were merely not reached would
    // be dropped.
    if (letto) Scarta(registrati);
    return letto;
}

void StandIn::Scarta(std::vector<int>& registrati) {
    std::sort(registrati.begin(), registrati.end());
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        // The iterator moves on before extract, which invalidates the one to the node taken out.
        // The nodes go to riserva_ for Nuovo to use again.
        const auto da = it++;
        if (!std::binary_search(registrati.begin(), registrati.end(), da->first))
            riserva_.push_back(cache.extract(da));
    }
}

void StandIn::sbSettaAmbiente() {
    Registra(OpSettaAmbiente);
}

// Opens the cache of a declarant and type, fills it from the archive unless that was done in this
// scope, and returns the number of its elements or the scripted count.
int32_t StandIn::fnCreateCache(char* cf, char* tipo) {
    const std::string_view t = tipo ? std::string_view(tipo) : std::string_view();
    // Another declarant: what the stand-in held for the one before goes (the library keeps a
    // declarant's elements in its archives, not for the process); its nodes serve the next one.
    const std::string_view codice = Tagliato(cf);
    aperto_ = nullptr;
    if (codice != dichiarante_) {
        dichiarante_.assign(codice);
        letture_.Dimentica();
        for (auto e = archivio_.begin(); e != archivio_.end();) {
            const std::string_view chiave = e->first;
            // A cache key is the code, a bar and the type letter; what precedes the last bar is
            // compared, so both caches of the same declarant stay.
            if (chiave.substr(0, chiave.rfind('|')) == codice) {
                ++e;
                continue;
            }
            while (!e->second.empty()) riserva_.push_back(e->second.extract(e->second.begin()));
            e = archivio_.erase(e);
        }
    }
    aperta_.assign(codice);
    aperta_.push_back('|');
    // Type "A" is kept under 'D' here but is 'A' in the stored records; any other type is 'C' in
    // both.
    aperta_.push_back(t == "A" ? 'D' : 'C');
    // read once in a scope of reads: what its rows registered since is what the archive holds
    if (!letture_.Tenuta(aperta_) && DallArchivio(codice, t == "A" ? 'A' : 'C')) letture_.Letta(aperta_);
    Registra(OpCreateCache, {codice, t});
    return risultati_.conteggio.value_or(static_cast<int32_t>(Cache().size()));
}

// The calls over whole buffers are those for buffers of which nothing is known.
int32_t StandIn::fnGetFromCache(int32_t n, char* b[5]) {
    Ignoti u;
    return fnGetFromCache(n, b, u.usato);
}

int32_t StandIn::fnSetBuffers(char* b[5], int32_t codice, char* cf, int32_t n, char tipo) {
    Ignoti u;
    return fnSetBuffers(b, u.usato, codice, cf, n, tipo);
}

int32_t StandIn::fnLoopOnCache(char* giro) {
    // An empty cache answers 0 and leaves the caller's buffer alone.
    Registra(OpLoopOnCache);
    auto& cache = Cache();
    if (cache.empty()) return 0;
    Copia(cache.begin()->second.buffer[0], giro);
    return 1;
}

int32_t StandIn::fnAddInCache(char* b[5]) {
    Ignoti u;
    return fnAddInCache(b, u.usato);
}

void StandIn::sbChiamate(char*[5], int32_t a, int32_t c, int32_t d) {
    // The buffers are neither changed nor logged, only the three integers.
    Registra(OpChiamate, {a, c, d});
}

int32_t StandIn::fnRegistra(char* b[5], int32_t a, int32_t c, int32_t d) {
    Ignoti u;
    return fnRegistra(b, u.usato, a, c, d);
}

// Copies the element into the caller's buffers and updates their counts; an unknown number leaves
// both as they were. A scripted result replaces only the answer: the copy is still made.
int32_t StandIn::fnGetFromCache(int32_t n, char* b[5], std::size_t usato[5]) {
    Registra(OpGetFromCache, {n});
    auto& cache = Cache();
    const auto it = cache.find(n);
    if (it != cache.end())
        for (int i = 0; i < 5; ++i) CopiaNota(it->second.buffer[i], it->second.usato[i], b[i], usato[i]);
    return risultati_.lettura.value_or(it == cache.end() ? 0 : 1);
}

int32_t StandIn::fnSetBuffers(char* b[5], std::size_t usato[5], int32_t codice, char* cf, int32_t n, char tipo) {
    Registra(OpSetBuffers, {n, std::string_view(&tipo, 1), codice});
    for (int i = 0; i < 5; ++i)
        if (b[i]) {
            // Blanking up to the count is enough, the bytes after it being blanks already. A null
            // buffer is skipped.
            std::memset(b[i], ' ', std::min(usato[i], DimensioneBuffer));
            usato[i] = 0;
        }
    if (b[0]) {
        // The caller's 'D' becomes the 'A' of the stored records, the reverse of the mapping in
        // fnCreateCache.
        b[0][0] = tipo == 'D' ? 'A' : 'C';
        const std::string_view c = Tagliato(cf);
        std::memcpy(b[0] + 1, c.data(), c.size());
        stint(n, b[0] + PosizioneNumero);
        // The number is the last thing written and takes two bytes, so blanks start right after
        // it.
        usato[0] = PosizioneNumero + 2;
    }
    return 0;
}

// Gives just the number of the first element, without a whole buffer being copied. With an empty
// cache it returns 0 and numero keeps its value.
int32_t StandIn::fnLoopOnCache(int32_t& numero) {
    Registra(OpLoopOnCache);
    auto& cache = Cache();
    if (cache.empty()) return 0;
    // the two characters a blank loop buffer would hold once the first element's buffer 1 is in
    const std::string& primo = cache.begin()->second.buffer[0];
    char c[2] = {' ', ' '};
    for (std::size_t k = 0; k < 2; ++k)
        if (PosizioneNumero + k < std::min(primo.size(), DimensioneBuffer)) c[k] = primo[PosizioneNumero + k];
    numero = ldint(c);
    return 1;
}

// Stores the five buffers under the number found in buffer 1, replacing an element that has it. A
// null buffer is stored as an empty text.
int32_t StandIn::fnAddInCache(char* b[5], const std::size_t usato[5]) {
    const int numero = Numero(b[0]);
    Registra(OpAddInCache, {numero});
    auto& e = Nuovo(numero);
    for (int i = 0; i < 5; ++i) LeggiNoto(b[i], usato[i], e.buffer[i], e.usato[i]);
    return 1;
}

int32_t StandIn::fnRegistra(char* b[5], const std::size_t usato[5], int32_t a, int32_t c, int32_t d) {
    const int numero = Numero(b[0]);
    Registra(OpRegistra, {numero, a, c, d});
    // A null buffer 1 or a blank type byte means there is no element to register: the call is
    // logged, but nothing is stored.
    if (!b[0] || b[0][0] == ' ') return 0;
    auto& e = Nuovo(numero);
    for (int i = 0; i < 5; ++i) LeggiNoto(b[i], usato[i], e.buffer[i], e.usato[i]);
    return 1;
}

// Closes the cache without emptying it: the elements stay in archivio_ and are found again when
// the same declarant is reopened, subject to what a new archive read sets aside.
int32_t StandIn::fnDestroyCache(int32_t a) {
    Registra(OpDestroyCache, {a});
    aperta_.clear();
    aperto_ = nullptr;
    return 1;
}

void StandIn::sbFreeRTOOLS() {
    Registra(OpFreeRTOOLS);
}

int32_t StandIn::fnLeggiPrecedente(char*) {
    Registra(OpLeggiPrecedente);
    return risultati_.precedente.value_or(0);
}

// Changes the contracts of element n: "DELETEALL" empties them and "ADD" appends without looking
// for duplicates. Any other operation changes nothing and still answers 1; 0 means that the
// element is not in the cache.
int32_t StandIn::fnCacheMulDataOp(char* op, int32_t n, char* record) {
    const std::string_view o = op ? std::string_view(op) : std::string_view();
    Registra(OpCacheMulDataOp, {o, n});
    auto& cache = Cache();
    const auto it = cache.find(n);
    if (it == cache.end()) return 0;
    if (o == "DELETEALL") it->second.contratti.clear();
    else if (o == "ADD" && record) it->second.contratti.emplace_back(record);
    return 1;
}

void StandIn::sbReadDescrComuniPrecomp(char*) {
    Registra(OpReadDescrComuni);
}

}  // namespace terfab
