// The land, buildings and lease-contract rows of the post-import: one shared sequence over the
// model's outside library, the field logic of a land and of a building element, and the contract
// rows attached to their building.
//
// Every run sets up the library's context and the declarant's element cache and switches the
// suite's current return to a return object of its own; whatever happens inside, the cache is
// destroyed, the context released and the host's return made current again before the run ends
// (an error then goes on to the dispatcher, which ignores it). The own object that found the
// declarant serves the declarant's next rows as it is (the dictionary loaded and the declarant
// opened once, not once a row: most of a row's cost); it is closed when a row of another
// declarant comes or the import's state is reset.
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/errore.h"
#include "import/cfnz730_interno.h"
#include "import/errori.h"
#include "import/fnzsc.h"
#include "import/importazione.h"
#include "import/modterfab.h"
#include "import/routine_interno.h"
#include "import/stato.h"
#include "import/terreni_fabbricati_import.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "base/resolver.h"
#include "ret/dichiarazione.h"

namespace ModTerFab {

namespace {

constexpr std::size_t LunghezzaCodiceFiscale = 100;
constexpr int ArrotondaEuro = 0;

struct Modello {
    const char* dizionario;
    const char* terreni;     // land quadro (730: kind "A")
    const char* terreniC;    // 730, other kinds
    const char* fabbricati;  // building quadro (730: kind "A")
    const char* fabbricatiC;
    int setTerreni, layoutTerreni;
    int setFabbricati, layoutFabbricati;
    int righePerModulo;
    // The descriptor whose layout 0 is the quadro archive's own record "A" that the element
    // layouts lie over, when they do: a new element then starts as that record empty (its
    // numbers and dates at their empty values, which blanks are not), the key the library's.
    // nullptr: the library's start as it is.
    const char* vuotoTerreni;
    const char* vuotoFabbricati;
};

constexpr Modello kModelli[5] = {
    {"730.dic", "730D_A1", "730C_A1", "730D_B1", "730C_B1", 1, 3, 1, 4, 7, nullptr, nullptr},
    {"740.dic", "740_RA1", "740_RA1", "740_RB1", "740_RB1", 2, 11, 2, 12, 9, "rd4quara", "rd4quarb"},
    {"750.dic", "750_RA1", "750_RA1", "750_RB1", "750_RB1", 1, 100, 1, 101, 12, nullptr, nullptr},
    {"760.dic", "760_TER1", "760_TER1", "760_FAB1", "760_FAB1", 2, 45, 2, 46, 34, nullptr, nullptr},
    {"760.dic", "760B_RA1", "760B_RA1", "760B_RB1", "760B_RB1", 2, 0, 2, 1, 9, nullptr, nullptr},
};

int g_indice = 0;

const Modello& DelModello(int indice) {
    const int m = indice % 5;
    if (indice < 0 || indice > 9) throw Errore(9, "Indice non compreso nell'intervallo");
    return kModelli[m];
}

// The fields a procedure names by fixed names (literals of the code) in the records of one
// layout, found as Record::Field finds them. A land or building row copies some ninety fields
// by the same names, each looked up every row: a table keeps, for each name (the literal's own
// text), the place the lookup found in the layout's own block of fields, while records of that
// layout follow. The layout is held with its table of names, so a set loaded again is looked at
// anew, and it is checked once when a record is taken (Campi), not at every lookup. A name the
// layout's block does not hold (a field added in code, or none: the lookup's Errore, raised when
// the name is reached, as before) is looked up by name every time.
class Tavola {
public:
    static constexpr std::size_t kPosti = 128;  // a power of two; at most half of them taken
    struct Posto {
        const char* nome = nullptr;
        int indice = -1;
    };
    std::array<Posto, kPosti> posti{};
    std::size_t presi = 0;
    const LayoutDescrittore* layout = nullptr;
    std::shared_ptr<const TabellaNomi> nomi;
    bool inUso = false;
};

// One record seen through a table for one procedure's run. A table already in use (a procedure
// run again from inside its own run, which nothing does today) is not shared: the record gets a
// table of its own for the run.
class Campi {
public:
    Campi(Record& r, Tavola& t) : record(r), campi_(r.Fields()) {
        if (t.inUso) {
            propria_ = std::make_unique<Tavola>();
            t_ = propria_.get();
        } else {
            t_ = &t;
        }
        t_->inUso = true;
        const LayoutDescrittore* l = r.Layout();
        n_ = l && l->tabellaNomi ? std::min(campi_.Count(), static_cast<int>(l->campi.size())) : 0;
        if (n_ <= 0) {
            n_ = 0;
            return;
        }
        primo_ = &campi_.Item(0);
        if (t_->layout != l || t_->nomi != l->tabellaNomi) {
            t_->posti.fill({});
            t_->presi = 0;
            t_->layout = l;
            t_->nomi = l->tabellaNomi;
        }
    }
    ~Campi() { t_->inUso = false; }
    Campi(const Campi&) = delete;
    Campi& operator=(const Campi&) = delete;

    ::Field& operator()(const char* nome) {
        std::size_t i = (reinterpret_cast<std::uintptr_t>(nome) >> 1) & (Tavola::kPosti - 1);
        while (primo_) {
            const Tavola::Posto& p = t_->posti[i];
            if (p.nome == nome) {
                if (p.indice >= 0 && p.indice < n_) return primo_[p.indice];
                break;
            }
            if (!p.nome) break;
            i = (i + 1) & (Tavola::kPosti - 1);
        }
        ::Field& f = campi_.Item(nome);
        if (primo_ && t_->posti[i].nome != nome && t_->presi < Tavola::kPosti / 2) {
            // kept only for one of the layout's own fields (they come first, in one block, the
            // same for every record of the layout): a field added in code belongs to its record
            const std::less<const ::Field*> prima;
            const bool proprio = !prima(&f, primo_) && prima(&f, primo_ + n_);
            t_->posti[i] = {nome, proprio ? static_cast<int>(&f - primo_) : -1};
            ++t_->presi;
        }
        return f;
    }

    // The field `nome` as operator() finds it, and its place in the layout's own block (-1: a
    // field added in code, or a record without a layout's table: looked up by name every time).
    ::Field& Posto(const char* nome, int& posto) {
        ::Field& f = (*this)(nome);
        const std::less<const ::Field*> prima;
        posto = primo_ && !prima(&f, primo_) && prima(&f, primo_ + n_) ? static_cast<int>(&f - primo_) : -1;
        return f;
    }
    // The field at place `posto` of the layout's own block, when this record has it.
    ::Field* AlPosto(int posto) { return primo_ && posto >= 0 && posto < n_ ? primo_ + posto : nullptr; }
    // The layout and the table of names the places belong to (none without a layout's table).
    const LayoutDescrittore* Layout() const { return primo_ ? t_->layout : nullptr; }
    const std::shared_ptr<const TabellaNomi>& Nomi() const { return t_->nomi; }

    Record& record;

private:
    ::Fields& campi_;
    Tavola* t_ = nullptr;
    std::unique_ptr<Tavola> propria_;
    ::Field* primo_ = nullptr;
    int n_ = 0;
};


// A text field's stored characters without their trailing blanks and NULs, as Field::Testo gives
// them, lent from the record's buffer instead of copied: a row copies dozens of texts.
std::string_view TestoGrezzo(const Record& r, const ::Field& f) {
    std::string_view t = std::string_view(r.buffer()).substr(static_cast<std::size_t>(f.Start()),
                                                             static_cast<std::size_t>(f.Length()));
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.remove_suffix(1);
    return t;
}

// The field's value as text; a text field's characters taken from the buffer (as its value gives
// them) without the value made on the way.
std::string TestoCampo(Campi& r, const char* campo) {
    const ::Field& f = r(campo);
    if (f.Tipo() == TipoTesto) return std::string(TestoGrezzo(r.record, f));
    return f.Value().Testo();
}
// Whether the field's value, as text, is `testo`; a text field's is read in place.
bool Vale(Campi& r, const char* campo, std::string_view testo) {
    const ::Field& f = r(campo);
    if (f.Tipo() == TipoTesto) return TestoGrezzo(r.record, f) == testo;
    return f.Value().Testo() == testo;
}
void ScriviCampo(Campi& r, const char* campo, std::string_view testo) { importazione::ScriviTesto(r(campo), testo); }
// The field's value written into the other field through the record layer's conversions. Which
// bytes that stores depends only on the source's stored bytes and on the two fields' kind and
// mask: a text is copied without its trailing blanks, an integer of the same width as it is
// stored, and an amount into an amount, whose way through the decimal conversion (read as text,
// as a number, rounded to the mask, stored) is most of a land or building row, is converted once
// per stored value and masks and its result reused. The target gets the bytes through the same
// field write, with the same events (none when it holds them already, and the write is left out:
// the second pass of the field logic over a new element finds most of them in place); a value the
// target refuses still raises the same error.
void CopiaCampo(const Record& da, const ::Field& sorgente, ::Field& bersaglio) {
    const int tipo = sorgente.Tipo();
    if (tipo == TipoTesto && bersaglio.Tipo() == TipoTesto)
        return importazione::ScriviGrezzo(bersaglio, TestoGrezzo(da, sorgente));
    if (tipo == bersaglio.Tipo() && ((tipo == TipoIntero && sorgente.Length() == 2 && bersaglio.Length() == 2) ||
                                     (tipo == TipoLungo && sorgente.Length() == 4 && bersaglio.Length() == 4)))
        return importazione::ScriviGrezzo(bersaglio,
                                          std::string_view(da.buffer()).substr(static_cast<std::size_t>(sorgente.Start()),
                                                                               static_cast<std::size_t>(sorgente.Length())));
    // a refused value is written again through the checked write, which raises its error
    if (!importazione::CopiaValoreCampo(sorgente, bersaglio)) importazione::ScriviValore(bersaglio, sorgente.Value());
}

void CopiaValore(Campi& daCampi, const char* campoDa, Campi& aCampi, const char* campoA) {
    const ::Field& sorgente = daCampi(campoDa);
    CopiaCampo(daCampi.record, sorgente, aCampi(campoA));
}

// A run of a procedure's copies, each from the imported row or from the element into a field of
// the element, in their order, as CopiaValore one after the other. Every row copies the same
// names between records of the same two layouts: the places the names are found at are kept
// while both records are of the layouts (and tables of names) they were found in, and a copy
// takes its two fields by place. A name is found the first time the run reaches it, so a missing
// one raises its error after the copies before it, as by name; a field added in code is looked up
// by name every time.
struct Copia {
    bool dallElemento;  // the value read from the element, not from the imported row
    const char* da;
    const char* a;
};

class PianoCopie {
public:
    void Esegui(std::span<const Copia> copie, Campi& importato, Campi& elemento) {
        // A run from inside a run of the same plan (which nothing does today) finds its own places.
        if (inUso_) return PianoCopie().Esegui(copie, importato, elemento);
        inUso_ = true;
        struct Fine {
            bool& inUso;
            ~Fine() { inUso = false; }
        } fine{inUso_};
        if (importato.Layout() != layoutImportato_ || importato.Nomi() != nomiImportato_ ||
            elemento.Layout() != layoutElemento_ || elemento.Nomi() != nomiElemento_ || posti_.size() != copie.size()) {
            layoutImportato_ = importato.Layout();
            nomiImportato_ = importato.Nomi();
            layoutElemento_ = elemento.Layout();
            nomiElemento_ = elemento.Nomi();
            posti_.assign(copie.size(), {kDaTrovare, kDaTrovare});
            ultimi_.assign(copie.size(), {});
        }
        for (std::size_t i = 0; i < copie.size(); ++i) {
            const Copia& c = copie[i];
            Campi& da = c.dallElemento ? elemento : importato;
            auto& [pDa, pA] = posti_[i];
            ::Field* sorgente = da.AlPosto(pDa);
            if (!sorgente) sorgente = pDa == kDaTrovare ? &da.Posto(c.da, pDa) : &da(c.da);
            ::Field* bersaglio = elemento.AlPosto(pA);
            if (!bersaglio) bersaglio = pA == kDaTrovare ? &elemento.Posto(c.a, pA) : &elemento(c.a);
            if (pDa >= 0 && pA >= 0 && sorgente->Tipo() == TipoImporto && bersaglio->Tipo() == TipoImporto)
                CopiaImporto(ultimi_[i], da.record, *sorgente, *bersaglio);
            else
                CopiaCampo(da.record, *sorgente, *bersaglio);
        }
    }

private:
    // What the copy last wrote of an amount into an amount, by the source's stored bytes. Both
    // fields are of the layouts the places were found in, so their kind and mask are the same
    // at every row, and the bytes written follow from the source's alone (as the conversions'
    // table keeps them): most amounts of a row are the same as the row before's (blank, mostly),
    // and their bytes are written again, through the same write, without the table's key.
    struct UltimoImporto {
        static constexpr std::size_t kMassimo = 32;
        std::array<char, kMassimo> da{}, scritto{};
        std::uint8_t nDa = 0, nScritto = 0;
        bool valido = false;
    };
    static void CopiaImporto(UltimoImporto& u, const Record& da, const ::Field& sorgente, ::Field& bersaglio) {
        const std::string_view grezzo = importazione::Grezzo(sorgente);
        if (u.valido && grezzo == std::string_view(u.da.data(), u.nDa))
            return importazione::ScriviGrezzo(bersaglio, std::string_view(u.scritto.data(), u.nScritto));
        // the source's bytes kept before the write, which may be into the same record
        u.valido = false;
        const bool tiene = grezzo.size() <= UltimoImporto::kMassimo;
        if (tiene) {
            std::copy(grezzo.begin(), grezzo.end(), u.da.begin());
            u.nDa = static_cast<std::uint8_t>(grezzo.size());
        }
        CopiaCampo(da, sorgente, bersaglio);
        const std::string_view scritto = importazione::Grezzo(bersaglio);
        if (!tiene || scritto.size() > UltimoImporto::kMassimo) return;
        std::copy(scritto.begin(), scritto.end(), u.scritto.begin());
        u.nScritto = static_cast<std::uint8_t>(scritto.size());
        u.valido = true;
    }

    static constexpr int kDaTrovare = -2;
    const LayoutDescrittore* layoutImportato_ = nullptr;
    const LayoutDescrittore* layoutElemento_ = nullptr;
    std::shared_ptr<const TabellaNomi> nomiImportato_, nomiElemento_;
    std::vector<std::pair<int, int>> posti_;  // (source, target) of each copy
    std::vector<UltimoImporto> ultimi_;        // of each copy
    bool inUso_ = false;
};

// The tables of the procedures and the element records they keep, each thread's, reached
// through a plain pointer: one access to the thread's storage a procedure, with no guard to test.
// Where the fields of a layout end, kept with the layout it was worked out for.
struct FineLayout {
    const LayoutDescrittore* layout = nullptr;
    std::shared_ptr<const TabellaNomi> nomi;
    std::size_t campi = 0;
    std::size_t fine = 0;
};

struct DelThread {
    Tavola rigaTerreno, rigaFabbricato;       // the imported row in the shared sequence
    Tavola importatoTerreno, elementoTerreno;  // the field logic's imported row and element
    Tavola importatoFabbricato, elementoFabbricato;
    Tavola contratto;
    PianoCopie copieTerreno, copieTerrenoElemento;  // the field logic's runs of copies
    PianoCopie copieFabbricato, copieFabbricatoFine;
    std::shared_ptr<Record> recordTerreno, recordFabbricato;  // laid out again at each run
    std::string chiaveCanone;  // the room of a building's rent key, kept from row to row
    FineLayout fineTerreno, fineFabbricato;  // where the element layouts' fields end
};
thread_local DelThread* t_delThread = nullptr;
DelThread& DelThread_() {
    if (!t_delThread) [[unlikely]] {
        struct Proprio {
            DelThread* p = new DelThread;
            ~Proprio() {
                delete p;
                t_delThread = nullptr;
            }
        };
        thread_local Proprio proprio;
        t_delThread = proprio.p;
    }
    return *t_delThread;
}

// A field's value as a 32-bit integer (a text that is no number: Errore 13; outside: Errore 6).
int32_t Intero32(Campi& r, const char* campo) {
    const double v = fnzsc::ValoreNumerico(r(campo));
    const double t = std::trunc(v);
    if (t < INT32_MIN || t > INT32_MAX) throw Errore(6, "Overflow");
    return static_cast<int32_t>(t);
}

std::string BufferCodiceFiscale(Campi& r, const char* campo) {
    std::string cf;
    cf.reserve(LunghezzaCodiceFiscale + 1);  // with room for the NUL a library call appends
    const ::Field& f = r(campo);
    // a text field's characters laid in from the record's buffer, without a copy on the way
    if (f.Tipo() == TipoTesto) cf.append(TestoGrezzo(r.record, f));
    else cf.append(f.Value().Testo());
    cf.resize(LunghezzaCodiceFiscale, ' ');
    return cf;
}

// A copy of a record's text with room for the NUL a library call appends (the call would otherwise
// move the whole copy to a larger block).
std::string CopiaPerLibreria(std::string_view testo) {
    std::string copia;
    copia.reserve(testo.size() + 1);
    copia.assign(testo);
    return copia;
}

std::string Spogliato(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The stored characters of a field of `da` laid at the same place of `buffer`; where the field
// ends in it.
std::size_t CopiaGrezzo(Campi& daCampi, const char* campo, std::string& buffer) {
    const Record& da = daCampi.record;
    const ::Field& f = daCampi(campo);
    const std::size_t inizio = static_cast<std::size_t>(f.Start()), n = static_cast<std::size_t>(f.Length());
    const std::string_view t = std::string_view(da.buffer()).substr(std::min(inizio, da.buffer().size()), n);
    if (buffer.size() < inizio + n) buffer.resize(inizio + n, ' ');
    // the characters the record holds, blank-padded to the field's width when it holds fewer
    std::memcpy(buffer.data() + inizio, t.data(), t.size());
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(inizio + t.size()),
              buffer.begin() + static_cast<std::ptrdiff_t>(inizio + n), ' ');
    return inizio + n;
}

// A blank record of a layout of the run's descriptor sets: `tenuto` (the record the previous run
// had) laid out again by the record layer exactly as a new one when nothing else holds it and
// the layer can, else a new record. Laying out a new record of a quadro's fields is a large part
// of the field logic of a row, which runs twice for every new element.
std::shared_ptr<Record> RecordDelModello(int set, int layout, std::shared_ptr<Record>& tenuto) {
    auto& s = ModContr::Stato();
    if (set < 1 || static_cast<std::size_t>(set) >= s.DescrittoriCaricati.size() || !s.DescrittoriCaricati[set])
        throw Errore(9, "Indice non compreso nell'intervallo");
    auto r = s.DescrittoriCaricati[set]->Record(layout, tenuto);
    if (!r || !r->Layout()) throw Errore(9, "Indice non compreso nell'intervallo");
    return r;
}

// The run's descriptor set `set` (nullptr when the run has none).
const void* InsiemeDelModello(int set) {
    auto& s = ModContr::Stato();
    if (set < 1 || static_cast<std::size_t>(set) >= s.DescrittoriCaricati.size()) return nullptr;
    return s.DescrittoriCaricati[set].get();
}

// The five buffers of a row, each of the element's length with room for the NUL a library call
// appends (the call would otherwise move the whole buffer to a larger block, for each of the five,
// at the row's first call). Their room is the thread's, kept from row to row: five blocks of
// several kilobytes made and freed at every row otherwise. They are not laid blank first: the
// row's first call on them fills all five, with the element the cache holds or, for a new one,
// with the library's own start (fnSetBuffersTerFab), so what a previous row left in them is never
// read. Buffers made while the thread's are in use (no row runs inside another today) have room of
// their own.
//
// With each buffer goes where its blank tail begins, as far as the rows know (every byte from
// usato[i] on is a blank): the library's stand-in, reached straight when its own entry table
// serves the index (StandInProprio), then lays and copies only the bytes before it, a few hundred
// of each buffer's 6144 (most of a new element's buffers stay blank). A call through the entry
// table, or a write the rows do not follow, leaves nothing known first.
struct Cinque {
    std::string b[5];
    std::size_t usato[5] = {terfab::DimensioneBuffer, terfab::DimensioneBuffer, terfab::DimensioneBuffer,
                            terfab::DimensioneBuffer, terfab::DimensioneBuffer};
};
thread_local bool t_buffersInUso = false;
class Buffers {
public:
    explicit Buffers(int indice) : indice_(indice), s_(StandInProprio(indice)), tenuti_(!t_buffersInUso) {
        thread_local Cinque t_cinque;
        if (tenuti_) t_buffersInUso = true;
        Cinque& c = tenuti_ ? t_cinque : propri_;
        b = c.b;
        usato = c.usato;
        for (int i = 0; i < 5; ++i) {
            b[i].reserve(terfab::DimensioneBuffer + 1);
            b[i].resize(terfab::DimensioneBuffer, ' ');
        }
    }
    ~Buffers() {
        if (tenuti_) t_buffersInUso = false;
    }
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;

    // Nothing known of the buffers' tails (before a write the rows do not follow).
    void Ignoti() { std::fill(usato, usato + 5, terfab::DimensioneBuffer); }
    // Buffer i was written up to `fine` at most.
    void Scritto(int i, std::size_t fine) { usato[i] = std::max(usato[i], fine); }
    // Buffer 1 after the field logic, which left it blank from `fine` on: so while the stand-in
    // serves the index (another library may rewrite it with the municipality description the
    // field logic asks for).
    void DopoLaLogica(std::size_t fine) {
        if (s_) usato[0] = std::min(fine, terfab::DimensioneBuffer);
    }

    // The library's calls on the five buffers.
    int32_t fnGetFromCache(int32_t numero) {
        if (s_) {
            char* p[5] = {b[0].data(), b[1].data(), b[2].data(), b[3].data(), b[4].data()};
            return s_->fnGetFromCache(numero, p, usato);
        }
        Ignoti();
        return fnGetFromCacheTerFab(indice_, numero, &b[0], &b[1], &b[2], &b[3], &b[4]);
    }
    int32_t fnSetBuffers(int32_t codice, std::string& cf, int32_t numero, char tipo) {
        if (s_) {
            char* p[5] = {b[0].data(), b[1].data(), b[2].data(), b[3].data(), b[4].data()};
            return s_->fnSetBuffers(p, usato, codice, cf.data(), numero, tipo);
        }
        Ignoti();
        return fnSetBuffersTerFab(indice_, b[0], b[1], b[2], b[3], b[4], codice, cf, numero, tipo);
    }
    // Buffer 5 of a new element: that of the first element of the cache.
    void Buffer5DalPrimo() {
        if (s_) {
            int32_t n = 0;
            if (s_->fnLoopOnCache(n) == 1) {
                char* p[5] = {nullptr, nullptr, nullptr, nullptr, b[4].data()};
                s_->fnGetFromCache(n, p, usato);
            }
            return;
        }
        Ignoti();
        std::string giro;
        giro.reserve(terfab::DimensioneBuffer + 1);  // with room for the NUL the call appends
        giro.assign(terfab::DimensioneBuffer, ' ');
        if (fnLoopOnCacheTerFab(indice_, 0, giro, nullptr, 0, 0) == 1) {
            const int n = ldint(giro.data() + terfab::PosizioneNumero);
            fnGetFromCacheTerFab(indice_, n, nullptr, nullptr, nullptr, nullptr, &b[4]);
        }
    }
    int32_t fnAddInCache() {
        if (s_) {
            char* p[5] = {b[0].data(), b[1].data(), b[2].data(), b[3].data(), b[4].data()};
            return s_->fnAddInCache(p, usato);
        }
        Ignoti();
        return fnAddInCacheTerFab(indice_, b[0], b[1], b[2], b[3], b[4]);
    }
    void sbChiamate(int32_t a, int32_t c, int32_t d) {
        if (s_) {
            char* p[5] = {b[0].data(), b[1].data(), b[2].data(), b[3].data(), b[4].data()};
            return s_->sbChiamate(p, a, c, d);  // the stand-in writes none of them
        }
        Ignoti();
        sbChiamateTerFab(indice_, b[0], b[1], b[2], b[3], b[4], a, c, d);
    }
    int32_t fnRegistra(int32_t a, int32_t c, int32_t d) {
        if (s_) {
            char* p[5] = {b[0].data(), b[1].data(), b[2].data(), b[3].data(), b[4].data()};
            return s_->fnRegistra(p, usato, a, c, d);
        }
        Ignoti();
        return fnRegistraTerFab(indice_, b[0], b[1], b[2], b[3], b[4], a, c, d);
    }

    // The stand-in reached straight, whose calls write nothing into the buffers but what they
    // were given to write; nullptr when the calls go through an entry table.
    terfab::StandIn* StandIn() const { return s_; }

    std::string* b;
    std::size_t* usato;

private:
    int indice_;
    terfab::StandIn* s_;
    bool tenuti_;
    Cinque propri_;
};

// Buffer 1 of a new element laid as the empty record of layout 0 of `descrittore` from the byte
// after the key on (the key, the element number included, stays the library's). The descriptor
// is read once for the run's descriptor set `insieme` (a set loaded anew reads it again). One
// that does not load leaves the library's start as it is.
void PosaVuoto(const char* descrittore, const void* insieme, Buffers& b) {
    thread_local struct {
        const void* insieme = nullptr;
        std::string nome;
        std::shared_ptr<const Descrittore> d;
    } t_vuoto;
    if (t_vuoto.insieme != insieme || t_vuoto.nome != descrittore || !t_vuoto.d) {
        std::string errore;
        t_vuoto = {insieme, descrittore, Pds::Condiviso(descrittore, errore)};
    }
    const LayoutDescrittore* l = t_vuoto.d ? t_vuoto.d->Layout(0) : nullptr;
    if (!l || !l->immagineVuota) return;
    const std::string& vuota = *l->immagineVuota;
    constexpr std::size_t daChiave = terfab::PosizioneNumero + 2;
    if (vuota.size() <= daChiave || vuota.size() > b.b[0].size()) return;
    b.b[0].replace(daChiave, vuota.size() - daChiave, vuota, daChiave, vuota.size() - daChiave);
    b.Scritto(0, vuota.size());
}

// The own return object's closing, as each run closed it: only a declarant with its code.
void ChiudiRitorno(Dichiarazione* d) {
    if (d && d->DichiaranteAperto() && d->Dichiarante().CodiceAzienda() != 0) d->Chiudi();
}

// The own return object of the declarant whose rows ended, given back as new
// (Dichiarazione::Ricicla) instead of destroyed: the next declarant's run opens it instead of a
// new object, and the quadri it keeps serve again when Apri loads that same dictionary (Apri
// compares what it loads: a dictionary changed since builds them anew). The thread's last one
// given back, taken only on the dictionary it was opened on and under the same roots' generation
// (the data root and the simulation level as they were set); one with a handler connected is
// destroyed, as before.
struct Riposto {
    std::string dizionario;
    unsigned long generazione = 0;
    std::unique_ptr<Dichiarazione> d;
};
thread_local Riposto t_riposto;

Dichiarazione* NuovoRitorno(const char* dizionario) {
    if (t_riposto.d && t_riposto.dizionario == dizionario && t_riposto.generazione == suite::GenerazioneRadici())
        return t_riposto.d.release();
    return new Dichiarazione;
}

// As the own object's end: closed as each run closed it, then given back or destroyed.
void FineRitorno(Dichiarazione* d) {
    std::unique_ptr<Dichiarazione> p(d);
    ChiudiRitorno(d);
    std::string dizionario = d->NomeFile();
    if (!d->Ricicla()) return;
    t_riposto.d = std::move(p);  // the one given back before is destroyed here
    t_riposto.dizionario = std::move(dizionario);
    t_riposto.generazione = suite::GenerazioneRadici();
}

// What the kept own object was opened on: the row's declarant (`cf`, nullptr when the row has no
// such field) under the dictionary and the roots' generation (the data root and the simulation
// level as they were set).
std::string ChiaveRitorno(const char* dizionario, const ::Field* cf) {
    if (!cf) return {};
    std::string testo;
    std::string_view codice;
    if (cf->Tipo() == TipoTesto) {
        codice = TestoGrezzo(cf->Parent(), *cf);  // its value, and without trailing blanks already
    } else {
        testo = Spogliato(cf->Value().Testo());
        codice = testo;
    }
    if (codice.empty()) return {};
    // The roots' generation moves whenever the data root or the simulation level is set: under
    // one generation both are as they were.
    char generazione[24];
    char* const fine = std::to_chars(generazione, generazione + sizeof generazione, suite::GenerazioneRadici()).ptr;
    const std::string_view d(dizionario);
    std::string k;
    k.reserve(d.size() + static_cast<std::size_t>(fine - generazione) + codice.size() + 2);
    k.append(d);
    k.push_back('\n');
    k.append(generazione, fine);
    k.push_back('\n');
    k.append(codice);
    return k;
}

// The scope of reads of a kept return object's rows (terfab::ImpostaAmbitoLetture): once a cache
// of its rows read the declarant's stored elements through, they change only by the elements its
// rows register, which the import then stores as the library holds them, until the object is let
// go (the declaration's end, another declarant's row, the run's end). A row that does not end as
// the sequence ends it (an error on the way: the import stores the row as it stands, not as the
// library holds it) ends the scope, its next rows read again; an XML run has none (its write pass
// drops a key's stored records when it first meets the key, after that key's first row). The
// thread's kept object and its scope's number.
struct AmbitoRitorno {
    std::weak_ptr<Dichiarazione> ritorno;
    std::uint64_t numero = 0;
};
thread_local AmbitoRitorno t_ambito;
std::atomic<std::uint64_t> g_ambiti{0};

// The scope of the kept object `d`: the one it has, or a new one.
std::uint64_t AmbitoDi(const std::shared_ptr<Dichiarazione>& d) {
    if (importazione::Importazione().Xml) return 0;
    const bool stesso = !t_ambito.ritorno.expired() && !t_ambito.ritorno.owner_before(d) && !d.owner_before(t_ambito.ritorno);
    if (!stesso || t_ambito.numero == 0) t_ambito = {d, ++g_ambiti};
    return t_ambito.numero;
}

// The scope of reads set for one library call, and taken back whatever the call does.
class AmbitoDellaChiamata {
public:
    explicit AmbitoDellaChiamata(std::uint64_t ambito) { terfab::ImpostaAmbitoLetture(ambito); }
    ~AmbitoDellaChiamata() { terfab::ImpostaAmbitoLetture(0); }
    AmbitoDellaChiamata(const AmbitoDellaChiamata&) = delete;
    AmbitoDellaChiamata& operator=(const AmbitoDellaChiamata&) = delete;
};

// One run's frame: the own return object, the library's context and cache. Chiudi ends the run
// in the order of the sequence; the destructor does what a failure left undone. `chiave` is the
// row's ChiaveRitorno: the object kept on it, if any, is the run's, current from the start as a
// new one is once its dictionary is loaded.
class Corsa {
public:
    Corsa(int indice, const char* dizionario, std::string chiave)
        : indice_(indice),
          host_(importazione::Importazione().Dichiarazione ? importazione::Importazione().Dichiarazione
                                                           : Dichiarazione::Corrente()),
          chiave_(std::move(chiave)) {
        g_indice = indice;
        auto& s = ModContr::Stato();
        if (host_ && !chiave_.empty() && s.RitornoTerFab && s.ChiaveRitornoTerFab == chiave_) {
            dich_ = s.RitornoTerFab;
            tenuto_ = true;
            ambito_ = AmbitoDi(dich_);
            dich_->Attiva();
            return;
        }
        dich_ = std::shared_ptr<Dichiarazione>(NuovoRitorno(dizionario), FineRitorno);
        dich_->NomeFile(dizionario);
        dich_->Apri();
    }
    ~Corsa() {
        try {
            Chiudi();
        } catch (...) {
            // the run has already failed; its error is the one the dispatcher receives
        }
    }
    Corsa(const Corsa&) = delete;
    Corsa& operator=(const Corsa&) = delete;

    Dichiarazione& Ritorno() { return *dich_; }
    // The kept object has the row's declarant open already. The rows and the libraries reach of
    // the own object only the declarant and the quadri's definitions: it opens the declarant
    // without the states of the quadri.
    bool Trova(const std::string& codiceFiscale) {
        if (tenuto_) return true;
        long codice = 0;
        if (!dich_->Aperta() || !dich_->ApriDichiaranteSenzaStati(Spogliato(codiceFiscale), codice)) return false;
        // Kept for the declarant's next rows only with a host to make current again after each
        // (without one the run leaves no current return) and when the row named its declarant.
        if (host_ && !chiave_.empty()) {
            auto& s = ModContr::Stato();
            s.RitornoTerFab.reset();  // the previous declarant's closed first
            s.RitornoTerFab = dich_;
            s.ChiaveRitornoTerFab = chiave_;
            tenuto_ = true;
            ambito_ = AmbitoDi(dich_);
        }
        return true;
    }
    void Attiva() {
        dich_->Attiva();
        attivata_ = true;
    }
    void Ambiente() {
        ambiente_ = true;
        sbSettaAmbienteTerFab(indice_);
    }
    int32_t CreaCache(std::string& cf, std::string& tipo) {
        cache_ = true;
        const AmbitoDellaChiamata ambito(ambito_);
        return fnCreateCacheTerFab(indice_, cf, tipo);
    }
    // The row went through the whole sequence.
    void Completa() { completa_ = true; }
    void Chiudi() {
        // a row that stopped on the way may have left the archive otherwise than the library
        if (!completa_ && ambito_ != 0 && t_ambito.numero == ambito_) t_ambito.numero = 0;
        ambito_ = 0;
        if (cache_) {
            cache_ = false;
            fnDestroyCacheTerFab(indice_, 0);
        }
        if (ambiente_) {
            ambiente_ = false;
            sbFreeRTOOLSTerFab(indice_);
        }
        // opening the own object on its dictionary already made it current: the host's return is
        // made current again whether or not the run activated the own object itself
        attivata_ = false;
        if (host_) host_->Attiva();
        dich_.reset();  // closed here unless kept for the declarant's next rows
    }

private:
    int indice_;
    Dichiarazione* host_;
    std::string chiave_;
    std::shared_ptr<Dichiarazione> dich_;
    bool tenuto_ = false;
    bool attivata_ = false, ambiente_ = false, cache_ = false;
    std::uint64_t ambito_ = 0;  // the row's scope of reads (0: none)
    bool completa_ = false;
};

bool ContinuaFlag(Campi& r, const char* campo) {
    const std::string v = TestoCampo(r, campo);
    if (v == "1") ScriviCampo(r, campo, "X");
    return v == "X" || v == "1";
}

// The field logic of sbRiportaDatiTerreno and sbRiportaDatiFabbricato, answering how far into
// buffer 1 it may have written: buffer 1 is laid into the element record whole and taken back from
// it, so its bytes past the record's fields are as they were (the municipality description of a
// building, the library's own, is not followed here).
//
// Run again over its own output with the same imported row, either logic writes every byte as it
// stands. What a field write stores follows from its source alone: the imported row, or an element
// field the same pass wrote before reading it. The building's municipality, province and cadastral
// income are the only element fields read without being written first, and no write goes to them
// or (a layout's fields never overlap: the descriptors' loader refuses them) over any of their
// bytes; so a second pass reads what the first one read and writes what it wrote.
std::size_t RiportaDatiTerreno(int indice, std::string& buffer1, Record& importato);
std::size_t RiportaDatiFabbricato(int indice, std::string& buffer1, Record& importato);

// How much of buffer 1 the row takes back: as many bytes as it holds, and at least the record its
// archive stores when it is on one. Its fields and what its archive stores lie within them; the
// rest of the element's buffer belongs to no field of the row and is never stored, and a row
// grown to the buffer's length would carry it through every later clearing, laying and save.
std::size_t LunghezzaRiga(const Record& riga) {
    std::size_t n = riga.buffer().size();
    if (riga.fdArchivio() >= 0)
        n = std::max(n, static_cast<std::size_t>(std::max(isam::LunghezzaRecord(riga.fdArchivio()), 0)));
    return n;
}

// The shared sequence of a land (terreni) or building row.
void ImportaRiga(int indice, Record& record, bool terreni) {
    const Modello& m = DelModello(indice);
    const char* campoCF = terreni ? "REDACOFISC" : "QQCOFI";
    const char* campoCont = terreni ? "REDACONTCOPIA" : "REDBCONTIN";
    const char* campoCodice = terreni ? "REDACODIC" : "REDBCODIC";
    const char* campoRip = terreni ? "REDACODRIP" : "REDBRIPRDAT";
    auto logica = [&](std::string& b1) {
        return terreni ? RiportaDatiTerreno(indice, b1, record) : RiportaDatiFabbricato(indice, b1, record);
    };

    DelThread& t = DelThread_();
    Campi riga(record, terreni ? t.rigaTerreno : t.rigaFabbricato);
    // 1.-3. The own return object on the row's declarant; none found, nothing is done.
    Corsa c(indice, m.dizionario, ChiaveRitorno(m.dizionario, record.Fields().Trova(campoCF)));
    if (!terreni) c.Attiva();
    std::string cf = BufferCodiceFiscale(riga, campoCF);
    const int32_t numero = Intero32(riga, "QQNUQUA");
    if (!c.Trova(cf)) {
        c.Chiudi();
        return;
    }
    if (terreni) c.Attiva();
    // 4.-5. The quadro of the row's part made active, the library's context set up.
    std::string tipo = TestoCampo(riga, "QQTR");
    const bool parteA = tipo == "A";
    c.Ritorno().QuadroAttivo(terreni ? (parteA ? m.terreni : m.terreniC) : (parteA ? m.fabbricati : m.fabbricatiC));
    c.Ambiente();
    // 6.-7. The main element a continuation row goes on from.
    int32_t principale = 0;
    if (ContinuaFlag(riga, campoCont)) {
        std::string testo = CopiaPerLibreria(record.buffer());
        principale = fnLeggiPrecedenteElementoPrincipaleTerFab(indice, testo);
    }
    if (terreni) CopiaValore(riga, "REDACONTCOPIA", riga, "REDACONTINUA");
    // 8.-9. The declarant's elements in the library's cache, the row's element looked for.
    const int32_t presenti = c.CreaCache(cf, tipo);
    Buffers b(indice);
    // the field logic rewrites buffer 1 alone
    auto logicaSu1 = [&] {
        const std::size_t prima = b.usato[0];
        b.Scritto(0, terfab::DimensioneBuffer);  // nothing known while it runs
        b.DopoLaLogica(std::max(prima, logica(b.b[0])));
    };
    if (b.fnGetFromCache(numero) == 0) {
        // 10. a new element
        b.fnSetBuffers(Intero32(riga, campoCodice), cf, numero, ByteTipo(tipo));
        if (const char* vuoto = terreni ? m.vuotoTerreni : m.vuotoFabbricati)
            PosaVuoto(vuoto, InsiemeDelModello(terreni ? m.setTerreni : m.setFabbricati), b);
        if (presenti > 0) b.Buffer5DalPrimo();
        const std::string flag = TestoCampo(riga, terreni ? "REDACONTINUA" : "REDBCONTIN");
        if (terreni) b.Scritto(0, CopiaGrezzo(riga, "REDACONTINUA", b.b[0]));
        else if (flag == "X") b.Scritto(0, CopiaGrezzo(riga, "REDBCONTIN", b.b[0]));
        if ((flag == "X" || flag == "1") && principale > 0)
            importazione::ScriviValore(record.Field(campoRip), Valore(static_cast<long long>(principale)));
        b.Scritto(0, CopiaGrezzo(riga, campoRip, b.b[0]));
        b.fnAddInCache();
        logicaSu1();
        b.sbChiamate(0, 1, 1);
        // The field logic again over what the library's computation left. The stand-in's leaves
        // the buffers as they are, and over its own output the logic writes every byte as it
        // stands (see the field logic below): of the second pass only the call for the municipality
        // description, which the stand-in records, is left.
        if (b.StandIn()) {
            if (!terreni) sbReadDescrComuniPrecompTerFab(indice, b.b[0]);
        } else {
            logicaSu1();
        }
    } else {
        // 11. an existing element
        logicaSu1();
        if (!terreni) {
            std::string op = "DELETEALL";
            fnCacheMulDataOpTerFab(indice, op, numero, 0, nullptr);
        }
    }
    // 12.-15. The row from the element's buffer, the element registered, the run closed.
    record.setBuffer(std::string_view(b.b[0]).substr(0, LunghezzaRiga(record)));
    b.fnRegistra(0, 1, 1);
    c.Completa();
    c.Chiudi();
}

// Buffer 1 from the element record after the field logic: the record's image, to the buffer's
// length. A record none of whose fields changed holds the buffer it was given, extended only past
// its end: a buffer of that length is its image already. A record laid from the first `posato`
// bytes of a whole buffer (PosaElemento) holds them, and the rest of the buffer is as it was.
void RiportaBuffer(const Record& elemento, std::string& buffer1, std::size_t posato) {
    if (!elemento.Changed() && buffer1.size() == terfab::DimensioneBuffer) return;
    if (posato < buffer1.size() && elemento.buffer().size() == posato) {
        buffer1.replace(0, posato, elemento.buffer());
        return;
    }
    buffer1 = elemento.buffer();
    buffer1.resize(terfab::DimensioneBuffer, ' ');
}

// Where the record's fields end. The layout's own fields (the record's first ones) end where they
// ended in the last record of that layout: that end is kept with the layout and its table of
// names (a set loaded again is looked at anew); fields added in code are looked at every time.
std::size_t FineCampi(Record& r, FineLayout& tenuta) {
    ::Fields& campi = r.Fields();
    const LayoutDescrittore* l = r.Layout();
    int i = 0;
    std::size_t fine = 0;
    if (l && l->tabellaNomi && static_cast<std::size_t>(campi.Count()) >= l->campi.size()) {
        if (tenuta.layout != l || tenuta.nomi != l->tabellaNomi || tenuta.campi != l->campi.size()) {
            std::size_t f = 0;
            for (const CampoDescrittore& c : l->campi) f = std::max(f, static_cast<std::size_t>(c.offset + c.dimensione));
            tenuta = {l, l->tabellaNomi, l->campi.size(), f};
        }
        fine = tenuta.fine;
        i = static_cast<int>(tenuta.campi);
    }
    for (; i < campi.Count(); ++i) {
        const ::Field& f = campi.Item(i);
        fine = std::max(fine, static_cast<std::size_t>(f.Start() + f.Length()));
    }
    return fine;
}

// The element record laid from buffer 1, answering from how many of its bytes. From a whole
// element buffer, only the bytes of the record's layout and fields: the record would hold no more
// of them than it reads or writes, and copying the rest in and out again is most of laying it.
std::size_t PosaElemento(Record& elemento, FineLayout& tenuta, const std::string& buffer1) {
    std::size_t posato = buffer1.size();
    if (buffer1.size() == terfab::DimensioneBuffer && elemento.Layout()) {
        const std::size_t n = std::max(static_cast<std::size_t>(std::max(elemento.Layout()->lunghezza, 0)),
                                       FineCampi(elemento, tenuta));
        posato = std::min(n, buffer1.size());
    }
    elemento.setBuffer(std::string_view(buffer1).substr(0, posato));
    if (elemento.buffer().size() != posato) {
        // a record that would have more (which no layout's fields ask for) is laid from it all
        elemento.setBuffer(buffer1);
        posato = buffer1.size();
    }
    return posato;
}

// The yearly rent of a building (REDBREFLU) is two writes: the effective income grossed up by the
// rent type, then that amount rounded to the euro. The bytes both writes store depend only on the
// stored bytes and kind of the effective income, the rent type and the rent field's kind and
// mask; their way through the decimal conversions and the rounding is a large part of a building
// row, and every new building runs the field logic twice over the same row. Each pair is worked
// out once and its bytes written again, through the same field writes; a value the field refused
// raised its error and was never kept.
struct ScrittureCanone {
    int tipo = 0, lunghezza = 0, cifre = 0, decimali = 0;  // the rent field's kind and mask
    std::string prima, arrotondata;
    bool Per(const ::Field& f) const {
        return f.Tipo() == tipo && f.Length() == lunghezza && f.Cifre() == cifre && f.Decimali() == decimali;
    }
};

thread_local std::unordered_map<std::string, ScrittureCanone> t_canoni;
constexpr std::size_t kMassimoCanoni = 1024;

// The key of a building's rent writes, laid in `k`.
void ChiaveCanone(std::string& k, const ::Field& effettivo, std::string_view canone) {
    k.clear();
    for (const int n : {effettivo.Tipo(), effettivo.Length(), effettivo.Cifre(), effettivo.Decimali()})
        k.append(reinterpret_cast<const char*>(&n), sizeof n);
    const std::string& b = effettivo.Parent().buffer();
    k.append(std::string_view(b).substr(static_cast<std::size_t>(effettivo.Start()),
                                        static_cast<std::size_t>(effettivo.Length())));
    k.push_back('\n');
    k.append(canone);
}

const ScrittureCanone* CanoneConvertito(const std::string& chiave) {
    const auto it = t_canoni.find(chiave);
    return it == t_canoni.end() ? nullptr : &it->second;
}

void RicordaCanone(std::string chiave, const ::Field& reflu, std::string prima) {
    if (t_canoni.size() >= kMassimoCanoni) t_canoni.clear();
    t_canoni.insert_or_assign(std::move(chiave), ScrittureCanone{reflu.Tipo(), reflu.Length(), reflu.Cifre(),
                                                                 reflu.Decimali(), std::move(prima), reflu.RawValue()});
}

// The utilisation code of a building from the imported income kind.
std::string Utilizzo(Campi& imp) {
    const std::string r = TestoCampo(imp, "REDBRENRED");
    if (r == "01") return fnzsc::ValoreNumerico(imp("REDBREDEFF")) != 0 ? "3" : "1";
    for (const char* k : {"02", "03", "04", "05", "06", "08", "09"})
        if (r == k) return std::string(1, k[1]);
    return r;
}

class Routine : public importazione::RoutineTerreniFabbricati {
public:
    void sbImportaTerreniRA(Variante&, int& indice, Record& record) override { ModTerFab::sbImportaTerreniRA(indice, record); }
    void sbImportaFabbricatiRB(Variante&, int& indice, Record& record) override {
        ModTerFab::sbImportaFabbricatiRB(indice, record);
    }
    void sbImportaContrattiRB(int& indice, Record& record) override { ModTerFab::sbImportaContrattiRB(indice, record); }
};

}  // namespace

int IndiceCorrente() { return g_indice; }

void sbImportaTerreniRA(int indice, Record& record) { ImportaRiga(indice, record, true); }

void sbImportaFabbricatiRB(int indice, Record& record) { ImportaRiga(indice, record, false); }

void sbRiportaDatiTerreno(int indice, std::string& buffer1, Record& importato) {
    RiportaDatiTerreno(indice, buffer1, importato);
}

void sbRiportaDatiFabbricato(int indice, std::string& buffer1, Record& importato) {
    RiportaDatiFabbricato(indice, buffer1, importato);
}

namespace {

std::size_t RiportaDatiTerreno(int indice, std::string& buffer1, Record& importato) {
    const Modello& m = DelModello(indice);
    DelThread& t = DelThread_();
    auto elemento = RecordDelModello(m.setTerreni, m.layoutTerreni, t.recordTerreno);
    const std::size_t posato = PosaElemento(*elemento, t.fineTerreno, buffer1);
    Campi imp(importato, t.importatoTerreno), e(*elemento, t.elementoTerreno);
    static constexpr Copia kCopie[] = {
        {false, "REDAREDOMR", "REDAREDOMC"},           {false, "REDAREAGRR", "REDAREAGRC"},
        {false, "REDASTATERCOPIA", "REDASTATER"},      {false, "REDAGGINTER", "REDAGGPOSS"},
        {false, "REDAGGINTER", "REDAGGINTER"},         {false, "REDAPQDIRPCOPIA", "REDAPQDIRP"},
        {false, "REDAPQDIRPCOPIA", "REDAPQDIRPCOPIA"}, {false, "REDAPQDIRPCOPIA", "REDAPQAGR"},
        {false, "REDAPQDIRPCOPIA", "REDAPQAGRCOPIA"},  {false, "REDACAFFCOPIA", "REDACAFF"},
        {false, "REDACAFFCOPIA", "REDACAFFCOPIA"},     {false, "REDACONPARCOPIA", "REDACONPAR"},
        {false, "REDACONTINUA", "REDACONTINUA"}};
    t.copieTerreno.Esegui(kCopie, imp, e);
    for (const char* c : {"REDAESEIMUCOPIA", "REDAIAPCOPIA"}) {
        if (Vale(imp, c, "1")) ScriviCampo(e, c, "X");
        else CopiaValore(imp, c, e, c);
    }
    static constexpr Copia kDallElemento[] = {{true, "REDAESEIMUCOPIA", "REDAESENTEIMU"},
                                              {true, "REDAIAPCOPIA", "REDAIAP"},
                                              {true, "REDASTATER", "REDATITOLO1"},
                                              {true, "REDASTATER", "REDASTATERCOPIA"}};
    t.copieTerrenoElemento.Esegui(kDallElemento, imp, e);
    RiportaBuffer(*elemento, buffer1, posato);
    const std::size_t fine = FineCampi(*elemento, t.fineTerreno);
    t.recordTerreno = std::move(elemento);
    return fine;
}

std::size_t RiportaDatiFabbricato(int indice, std::string& buffer1, Record& importato) {
    const Modello& m = DelModello(indice);
    DelThread& t = DelThread_();
    auto elemento = RecordDelModello(m.setFabbricati, m.layoutFabbricati, t.recordFabbricato);
    const std::size_t posato = PosaElemento(*elemento, t.fineFabbricato, buffer1);
    Campi imp(importato, t.importatoFabbricato), e(*elemento, t.elementoFabbricato);
    CopiaValore(imp, "REDBRENDI2", e, "REDBRENCAT");
    ScriviCampo(e, "REDBUTILIZ", Utilizzo(imp));
    static constexpr Copia kCopie[] = {
        {true, "REDBUTILIZ", "REDBUTI1"},      {false, "REDBGGPOSST", "REDGGPOSS"},
        {false, "REDBGGPOSST", "REDBGGPOSST"}, {false, "REDBPERCPO", "REDBPERCPO"},
        {false, "REDBPERCPO", "REDBPERCOPIA"}, {false, "REDBCANONE", "REDBCANONE"},
        {false, "REDBCANONE", "REDBCANONECOPIA"}, {false, "REDBCASIPAR", "REDBCASIPAR"}};
    t.copieFabbricato.Esegui(kCopie, imp, e);
    for (const char* c : {"REDBOPCED", "REDBOPCEDCOPIA"}) {
        if (Vale(imp, "REDBOPCED", "1")) ScriviCampo(e, c, "X");
        else CopiaValore(imp, "REDBOPCED", e, c);
    }
    for (const char* c : {"REDBESENTEIMU", "REDBESEIMUCOPIA"}) {
        if (indice == 2 && Vale(imp, "REDBESENTEIMU", "1")) ScriviCampo(e, c, "X");
        else CopiaValore(imp, "REDBESENTEIMU", e, c);
    }
    for (const char* c : {"REDBSTAEM", "REDBSTAEMCOPIA"}) CopiaValore(imp, indice == 0 ? "REDBSTAEMCOPIA" : "REDBSTAEM", e, c);
    CopiaValore(imp, "REDBCODCOMU", e, "REDBCODCOMU");
    if (Vale(imp, "REDBSTORICO", "1")) ScriviCampo(e, "REDBSTORICO", "X");
    // the yearly rent from the effective income by the rent type
    const std::string canone = TestoCampo(e, "REDBCANONE");
    const ::Field& redeff = imp("REDBREDEFF");
    // (the key's room is the thread's: between here and its last use only the element record,
    // which has no one listening to it, is written)
    std::string& chiave = t.chiaveCanone;
    ChiaveCanone(chiave, redeff, canone);
    const ScrittureCanone* fatte = CanoneConvertito(chiave);
    auto lordo = [&] {
        const double effettivo = fnzsc::ValoreNumerico(imp("REDBREDEFF"));
        if (canone == "1") return effettivo / 0.95;
        if (canone == "2") return effettivo / 0.75;
        if (canone == "4") return effettivo / 0.65;
        return effettivo;
    };
    double fluttuante = fatte ? 0 : lordo();
    if (canone == "3") {
        ScriviCampo(e, "REDBOPCED", "X");
        ScriviCampo(e, "REDBOPCEDCOPIA", "X");
    }
    ::Field& reflu = e("REDBREFLU");
    if (fatte && !fatte->Per(reflu)) {
        // kept for a rent field of another mask (the element record is the scratch of this
        // procedure alone: reading the income after its own two marks changes nothing seen)
        fatte = nullptr;
        fluttuante = lordo();
    }
    if (fatte) {
        reflu.SetRawValue(fatte->prima);
        reflu.SetRawValue(fatte->arrotondata);
    } else {
        importazione::ScriviValore(reflu, Valore(fluttuante));
        std::string prima = reflu.RawValue();
        importazione::ScriviValore(reflu, Valore(cfnz730::fnArrotondaEuro(reflu.Numero(), ArrotondaEuro)));
        RicordaCanone(chiave, reflu, std::move(prima));
    }
    static constexpr Copia kDopoIlCanone[] = {
        {true, "REDBREFLU", "REDBREDEFF"},    {false, "REDBSPESE", "REDBSPESE"},     {true, "REDBCOMU", "REDBICOMU"},
        {true, "REDBCODCOMU", "REDBICODCOMU"}, {true, "REDBPROVIN", "REDBIPROVIN"}, {true, "REDBRENDI2", "REDBRENDICI"},
        {true, "REDBUTILIZ", "REDBRENRED"}};
    t.copieFabbricatoFine.Esegui(kDopoIlCanone, imp, e);
    RiportaBuffer(*elemento, buffer1, posato);
    sbReadDescrComuniPrecompTerFab(indice, buffer1);
    const std::size_t fine = FineCampi(*elemento, t.fineFabbricato);
    t.recordFabbricato = std::move(elemento);
    return fine;
}

}  // namespace

int32_t NumeroElementoContratto(int indice, double riga, double modulo) {
    const double n = riga + DelModello(indice).righePerModulo * (modulo - 1);
    if (std::trunc(n) < INT32_MIN || std::trunc(n) > INT32_MAX) throw Errore(6, "Overflow");
    return static_cast<int32_t>(std::trunc(n));
}

void sbImportaContrattiRB(int indice, Record& record) {
    if (indice < 0 || indice > 4) throw Errore(9, "Indice non compreso nell'intervallo");
    const Modello& m = DelModello(indice);
    Campi riga(record, DelThread_().contratto);
    // 1.-3. The own return object on the contract's declarant.
    Corsa c(indice, m.dizionario, ChiaveRitorno(m.dizionario, record.Fields().Trova("REDBMULCOFI")));
    std::string cf = BufferCodiceFiscale(riga, "REDBMULCOFI");
    c.Attiva();
    if (c.Trova(cf)) {
        // 4.-8. The contract added to its building's element and the element registered.
        std::string tipo = TestoCampo(riga, "REDBMULTR");
        c.Ritorno().QuadroAttivo(tipo == "A" ? m.fabbricati : m.fabbricatiC);
        const int32_t numero = NumeroElementoContratto(indice, fnzsc::ValoreNumerico(record, "REDBNURIGO"),
                                                       fnzsc::ValoreNumerico(record, "REDBNUMODULO"));
        c.Ambiente();
        c.CreaCache(cf, tipo);
        Buffers b(indice);
        if (b.fnGetFromCache(numero) == 1) {
            if (Vale(riga, "REDBINF30GG", "1")) ScriviCampo(riga, "REDBINF30GG", "X");
            std::string op = "ADD";
            std::string riga = CopiaPerLibreria(record.buffer());
            fnCacheMulDataOpTerFab(indice, op, numero, 0, &riga);
            b.fnRegistra(0, 1, 1);
        } else {
            // Without its building the contract is not stored anywhere: the report says so.
            fnSegnalaErrore(0,
                            "Contratto di locazione non importato: il fabbricato " + std::to_string(numero) +
                                " del dichiarante " + Spogliato(cf) + " non è presente",
                            48, "ModTerFab::sbImportaContrattiRB");
        }
        c.Completa();
        c.Chiudi();
        for (const char* f : {"REDBMULTR", "REDBMULSEZ", "REDBMULCOFI", "REDBMULIDFAB", "REDBMULNELEM"})
            ScriviCampo(riga, f, "");
        return;
    }
    c.Chiudi();
}

void InstallaRoutine() { importazione::InstallaRoutineTerreniFabbricati(std::make_shared<Routine>()); }

}  // namespace ModTerFab
