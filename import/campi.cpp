// ImportaCampi: the values a telematic file holds for one found group, matched to the fields of
// one map group and written into the record being prepared; then what the file lacks (absent
// boxes, the declarant's own tax code for a deceased subject's, copies and numeric constants).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/cp1252.h"
#include "import/chiavi_corte.h"
#include "import/errori.h"
#include "import/importazione.h"
#include "import/interno.h"
#include "import/modcontr.h"
#include "import/routine_importazione.h"
#include "import/routine_interno.h"
#include "import/stato.h"
#include "import/testo.h"

namespace importazione {

namespace {

const std::string kTitolo = "FrmProgress::ImportaCampi";

constexpr const char* kSenzaGruppo = "NO";
constexpr const char* kCodiceEstinto = "CODICEESTINTO";
constexpr const char* kProceduraDeleghe = "DEL";
// The F24 sections: a duration field of these lines holds 17 characters.
constexpr const char* kGruppoF24 = "VV";
constexpr const char* kDurate[] = {"DURIEMAT1", "DURIEMAT2", "DURIEMAT3", "DURIEMAT4"};
constexpr int16_t LunghezzaDurata = 17;

// The number after a group's two letters.
long NumeroGruppo(std::string_view nome) { return nome.size() > 2 ? ValInteroCifre(nome.substr(2)) : 0; }

[[noreturn, gnu::cold, gnu::noinline]] void SenzaVoce(long k) {
    throw Errore(ErrIndice, "La riga della mappa non ha la destinazione " + std::to_string(k));
}

// Asked for several times for every field: the failure is kept out of the way of the look-up.
inline const std::string& Voce(const DescrittoreCampo& c, long k) {
    if (k < 1 || k >= static_cast<long>(c.Macro().size())) SenzaVoce(k);
    return c.Macro()[static_cast<size_t>(k)];
}

// Whether the walk of a collection ordered by quadro and group number has gone past `gruppo`:
// for an item of another group, True when it stops the walk. `raggiunto` tells whether the group
// (or, with `anchePerQuadro`, its quadro) has been met.
// `numeroGruppo` is NumeroGruppo(gruppo), read once for the whole walk.
bool Oltre(std::string_view gruppoItem, std::string_view gruppo, long numeroGruppo, bool& raggiunto, bool anchePerQuadro) {
    if (StessiByte(gruppoItem.substr(0, 2), gruppo.substr(0, 2))) {
        if (anchePerQuadro) raggiunto = true;
        return numeroGruppo < NumeroGruppo(gruppoItem);
    }
    return raggiunto;
}

// The collection an answer was worked out on, as it was: the very collection (not one made since
// where it stood) at the same version (every item added or removed moves it).
class CollezioneNotata {
public:
    bool Stessa(const std::shared_ptr<cGestCollections>& c) const {
        return versione_ == c->Versione() && !nota_.owner_before(c) && !c.owner_before(nota_);
    }
    void Nota(const std::shared_ptr<cGestCollections>& c) {
        nota_ = c;
        versione_ = c->Versione();
    }

private:
    std::weak_ptr<cGestCollections> nota_;
    uint64_t versione_ = 0;
};

// Where each quadro's fields start in the map's fields collection, by the quadro's letters: the
// walk of a group passes over every field of the quadri before its own without a look, so it
// starts at the first field of its quadro. Made once per collection; a map read again is a new
// collection, and one changed since (or let go) is indexed again.
class InizioQuadri {
public:
    size_t Posizione(const std::shared_ptr<cGestCollections>& campi, std::string_view gruppo) {
        if (!campi_.Stessa(campi)) Indicizza(campi);
        auto it = inizio_.find(std::string(gruppo.substr(0, 2)));
        return it == inizio_.end() ? static_cast<size_t>(conteggio_) : it->second;
    }

private:
    void Indicizza(const std::shared_ptr<cGestCollections>& campi) {
        campi_.Nota(campi);
        conteggio_ = campi->Count();
        inizio_.clear();
        size_t i = 0;
        for (const auto& e : *campi) {
            if (auto campo = Come<const cCampo>(e.get()))
                inizio_.try_emplace(campo->GruppoAppartenenza.substr(0, 2), i);
            ++i;
        }
    }

    CollezioneNotata campi_;
    long conteggio_ = -1;
    std::unordered_map<std::string, size_t> inizio_;
};

InizioQuadri& Inizi() {
    static auto* i = new InizioQuadri;
    return *i;
}

// The map fields each map group's walk imports, in map order: those of the group from the first
// field of its quadro up to the first field past the group (of the quadro's letters and a higher
// group number, or of other letters once the quadro was met). Every instance of a group walks the
// same fields; gathered once per collection, as InizioQuadri.
// A walk holds the list it goes over: what a field's import does to the lists (a collection that
// changed lets them all go) does not reach it. Beside each field, the kept reading of its line as
// the walks found it last (ModContr::CampoLetto), which every instance of the group asks for.
struct CampoDellaLista {
    std::shared_ptr<ElementoMappa> campo;
    mutable ModContr::CampoLettoNotato letto;
};
using ListaCampi = std::vector<CampoDellaLista>;
class CampiDeiGruppi {
public:
    std::shared_ptr<const ListaCampi> Di(const std::shared_ptr<cGestCollections>& campi, const std::string& gruppo) {
        if (!campi_.Stessa(campi)) {
            campi_.Nota(campi);
            gruppi_.clear();
            ultima_.reset();
        }
        // The instances of a group come one after the other: the last list asked for is at hand.
        if (ultima_ && StessiByte(ultimoGruppo_, gruppo)) return ultima_;
        auto [it, nuovo] = gruppi_.try_emplace(gruppo);
        ultimoGruppo_ = gruppo;
        if (!nuovo) return ultima_ = it->second;
        auto lista = std::make_shared<ListaCampi>();
        it->second = ultima_ = lista;
        bool raggiunto = false;
        const long numero = NumeroGruppo(gruppo);
        const auto inizio = campi->begin() + static_cast<long>(Inizi().Posizione(campi, gruppo));
        for (auto c = inizio; c != campi->end(); ++c) {
            const auto* campo = Come<const cCampo>(c->get());
            if (!campo) continue;
            if (campo->GruppoAppartenenza != gruppo) {
                if (Oltre(campo->GruppoAppartenenza, gruppo, numero, raggiunto, true)) break;
                continue;
            }
            raggiunto = true;
            lista->push_back(CampoDellaLista{*c, {}});
        }
        return lista;
    }

private:
    CollezioneNotata campi_;
    std::unordered_map<std::string, std::shared_ptr<const ListaCampi>, HashByte, UgualeByte> gruppi_;
    std::string ultimoGruppo_;
    std::shared_ptr<const ListaCampi> ultima_;  // gruppi_'s list of ultimoGruppo_
};

CampiDeiGruppi& CampiDi() {
    static auto* c = new CampiDeiGruppi;
    return *c;
}

// Where each found group's values start in the found values collection. A walk over the values of
// one group passes over every value before the group's first without writing anything, unless it
// stops there first: at a value of the same letters with a higher group number. So the walk
// starts at the group's first value, or writes nothing when such a value comes before it; one
// walk per group over the whole collection would make a declaration of many modules cost the
// square of its modules. Made once per collection, as InizioQuadri.
// Every declaration brings a collection of its own, mostly of the same groups: the tables keep
// their entries from one index to the next, each marked with the index that wrote it, so that a
// group met again costs no room; an entry of an earlier index counts as absent.
class InizioGruppi {
public:
    // The position of the group's first value; the collection's end when the walk writes nothing.
    size_t Posizione(const std::shared_ptr<cGestCollections>& valori, const std::string& gruppo) {
        if (!valori_.Stessa(valori)) Indicizza(valori);
        auto it = inizio_.find(gruppo);
        return it == inizio_.end() || it->second.indice != indice_ ? static_cast<size_t>(conteggio_)
                                                                   : it->second.posizione;
    }

private:
    // Entries of earlier indexes beyond this many are let go, so that files of ever new groups do
    // not make the tables grow without end.
    static constexpr size_t kVociTenute = 4096;

    struct Inizio {
        size_t posizione;
        uint64_t indice;
    };
    struct Massimo {
        long numero;
        uint64_t indice;
    };

    // The first two letters of a group (fewer when it is shorter), as one number.
    static uint32_t Lettere(std::string_view g) {
        uint32_t k = static_cast<uint32_t>(std::min<size_t>(g.size(), 2)) << 16;
        if (!g.empty()) k |= static_cast<uint32_t>(static_cast<unsigned char>(g[0])) << 8;
        if (g.size() > 1) k |= static_cast<unsigned char>(g[1]);
        return k;
    }

    // The entry of `chiave` in `tabella`, made or taken over for this index: True when this index
    // had not written it.
    template <typename Tabella, typename Chiave, typename Voce>
    bool Nuova(Tabella& tabella, const Chiave& chiave, const Voce& voce, typename Tabella::iterator& it) {
        bool nuova;
        std::tie(it, nuova) = tabella.try_emplace(chiave, voce);
        if (!nuova && it->second.indice != indice_) {
            it->second = voce;
            nuova = true;
        }
        return nuova;
    }

    void Indicizza(const std::shared_ptr<cGestCollections>& valori) {
        valori_.Nota(valori);
        conteggio_ = valori->Count();
        ++indice_;
        if (inizio_.size() > kVociTenute) inizio_.clear();
        if (massimo_.size() > kVociTenute) massimo_.clear();
        size_t i = 0;
        // A value of the same group as the value before it changes nothing: its group's start is
        // noted and the highest number of its letters is at least its own.
        const std::string* precedente = nullptr;
        for (const auto& e : *valori) {
            if (auto v = Come<const cCampo>(e.get())) {
                const std::string& g = v->GruppoAppartenenza;
                if (precedente && StessiByte(*precedente, g)) {
                    ++i;
                    continue;
                }
                precedente = &g;
                const long n = NumeroGruppo(g);
                // One look-up each: the highest number before this value is read, then raised.
                decltype(massimo_)::iterator m;
                const bool nuovo = Nuova(massimo_, Lettere(g), Massimo{n, indice_}, m);
                decltype(inizio_)::iterator p;
                if (Nuova(inizio_, g, Inizio{i, indice_}, p) && !nuovo && m->second.numero > n)
                    p->second.posizione = static_cast<size_t>(conteggio_);
                if (!nuovo && n > m->second.numero) m->second.numero = n;
            }
            ++i;
        }
    }

    CollezioneNotata valori_;
    long conteggio_ = -1;
    uint64_t indice_ = 0;  // the index being made, or the last one
    std::unordered_map<std::string, Inizio, HashByte, UgualeByte> inizio_;
    // The highest group number met so far under each pair of letters, while indexing.
    std::unordered_map<uint32_t, Massimo> massimo_;
};

InizioGruppi& IniziGruppi() {
    static auto* i = new InizioGruppi;
    return *i;
}

// The room of the last walk's list of values and of its value's text, handed to the next walk of
// the thread: every instance of every group gathers its values anew, into room that would
// otherwise grow from nothing each time. Found once per walk, which gives it back on its thread.
struct Stanza {
    std::vector<const cCampo*> valori;
    std::string valore;
};
Stanza& DaParte() {
    thread_local Stanza s;
    return s;
}

// `uso` takes the room kept aside, emptied; Restituisci gives it back when it is larger.
template <typename T>
void Prendi(T& uso, T& aParte) {
    uso.swap(aParte);
    uso.clear();
}
template <typename T>
void Restituisci(T& uso, T& aParte) {
    uso.clear();
    if (uso.capacity() > aParte.capacity()) uso.swap(aParte);
}

class CampiGruppo {
public:
    CampiGruppo(const std::string& trovato, const std::string& mappa)
        : trovato_(trovato), mappa_(mappa), senzaGruppo_(trovato == kSenzaGruppo), aParte_(DaParte()) {
        Prendi(delGruppo_, aParte_.valori);
        Prendi(valore_, aParte_.valore);
    }
    ~CampiGruppo() {
        Restituisci(delGruppo_, aParte_.valori);
        Restituisci(valore_, aParte_.valore);
    }
    CampiGruppo(const CampiGruppo&) = delete;
    CampiGruppo& operator=(const CampiGruppo&) = delete;
    void Esegui();
    // The code of the map line being imported, for the report: as much of the line as the code
    // is long once the line is read, its first eight characters before.
    std::string Codice() const { return riga_ ? std::string(VistaSinistra(*riga_, lunghezzaCodice_)) : std::string(); }

private:
    // False: the whole walk stops.
    bool Campo(const cCampo& campo, ModContr::CampoLettoNotato& letto);
    void CercaValori();
    // The found group's values the walk of CercaValori writes from, in order: the same for every
    // field of the map group, so gathered at its first field (again if the collection changed).
    const std::vector<const cCampo*>& ValoriDelGruppo() {
        const std::shared_ptr<cGestCollections>& valori = s_.colCampiLog;
        if (valori_ != valori || versioneValori_ != valori->Versione()) RaccogliValori(valori);
        return delGruppo_;
    }
    // What ValoriDelGruppo gives, gathered from the collection as it is now.
    void RaccogliValori(const std::shared_ptr<cGestCollections>& valori);
    bool PerRighe() const;
    // Whether the file's line `casella` is the i-th code of the field `c` describes.
    bool Corrisponde(const DescrittoreCampo& c, const std::string& casella, size_t i, bool perRighe) const;
    void Completa();
    // The descriptor of the field being imported: the line's kept reading while it is not yet in
    // CampoCorrente, CampoCorrente once it is.
    const DescrittoreCampo& C() const { return letto_ ? *letto_ : c_; }
    // CampoCorrente made to hold the field's line, as the walk's GetCampo would have made it, before
    // anything that reads it, changes it or reports is reached.
    void Tieni();

    // The states live as long as the program, each at one place (a fresh one is written over it).
    ModContr::StatoMappe& s_ = ModContr::Stato();
    StatoImportazione& r_ = Importazione();
    DescrittoreCampo& c_ = s_.CampoCorrente;
    // The line's kept reading, when getting it into CampoCorrente is left until it is needed: for
    // most fields nothing is written, and the next field's line takes its place.
    const DescrittoreCampo* letto_ = nullptr;
    DescrittoreArchivio& a_ = s_.ArchivioCorrente;
    const std::string& trovato_;
    const std::string& mappa_;
    const bool senzaGruppo_;  // the found group is none: the walk stops at the first field to import
    // The map fields walked, held until the walk's failure is reported: riga_ is one's line.
    std::shared_ptr<const ListaCampi> campi_;
    const std::string* riga_ = nullptr;  // the map line being imported
    long lunghezzaCodice_ = 0;
    std::string valore_;  // the value being written
    bool scritto_ = false;
    // What ValoriDelGruppo gathered, from the collection it holds at the version it had.
    std::shared_ptr<cGestCollections> valori_;
    uint64_t versioneValori_ = 0;
    std::vector<const cCampo*> delGruppo_;
    Stanza& aParte_;
};

void CampiGruppo::RaccogliValori(const std::shared_ptr<cGestCollections>& valori) {
    // Held with the pointers taken from it.
    valori_ = valori;
    versioneValori_ = valori->Versione();
    delGruppo_.clear();
    // The walk goes from the group's first value and stops at the first value past the group:
    // of the same letters and a higher group number, or of other letters once the group was met.
    bool raggiunto = false;
    const long numero = NumeroGruppo(trovato_);
    const auto inizio = valori->begin() + static_cast<long>(IniziGruppi().Posizione(valori, trovato_));
    for (auto it = inizio; it != valori->end(); ++it) {
        const auto* valore = Come<const cCampo>(it->get());
        if (!valore) continue;
        if (!StessiByte(valore->GruppoAppartenenza, trovato_)) {
            if (Oltre(valore->GruppoAppartenenza, trovato_, numero, raggiunto, false)) break;
            continue;
        }
        raggiunto = true;
        delGruppo_.push_back(valore);
    }
}

void CampiGruppo::Esegui() {
    // Held for the walk: the fields stay while their import runs.
    const std::shared_ptr<cGestCollections> campi = s_.colCampi;
    // The list held: the walk must not depend on what a field's import does to the lists.
    campi_ = CampiDi().Di(campi, mappa_);
    try {
        for (const auto& e : *campi_)
            if (!Campo(static_cast<const cCampo&>(*e.campo), e.letto)) break;
    } catch (...) {
        Tieni();
        throw;
    }
    Tieni();
}

void CampiGruppo::Tieni() {
    if (!letto_) return;
    ModContr::GetCampoLetto(*std::exchange(letto_, nullptr), c_);
}

bool CampiGruppo::Campo(const cCampo& campo, ModContr::CampoLettoNotato& nota) {
    scritto_ = false;
    // The line before never reaches CampoCorrente when this one's kept reading takes its place;
    // before a GetCampo it gets there, for what a failing one leaves over it.
    const DescrittoreCampo* letto = ModContr::CampoLetto(campo.RigaLst, nota);
    if (!letto) Tieni();
    letto_ = letto;
    riga_ = &campo.RigaLst;
    lunghezzaCodice_ = 8;
    if (!letto_) ModContr::GetCampo(campo.RigaLst, c_);
    const DescrittoreCampo& c = C();
    lunghezzaCodice_ = c.LunghezzaCodice;
    // 1. - 2. Fields the map leaves out.
    const std::string& primo = Voce(c, 1);
    if (primo == "*" || primo == "**") return true;
    // Parte reports a line without codes.
    const std::string& codice = c.Codici.empty() ? Parte(c.Codici, 0) : c.Codici[0];
    if (VistaMezzo(codice, c.InizioRiga, 3) == "XXX") return true;
    // 3. A constant field: its code is all "O" in the row and column.
    const std::string_view rigaColonna = VistaMezzo(codice, c.InizioRiga, c.LunghezzaColonna + 3);
    if (!rigaColonna.empty() && rigaColonna.find_first_not_of('O') == std::string_view::npos) {
        if (r_.MacroCorrente == 1) {
            Tieni();
            ScriviCampo(Parte(c_.Codici, 0), "");
        }
        return true;
    }
    if (senzaGruppo_) return false;
    CercaValori();
    if (!scritto_) Completa();
    return true;
}

// Kinds 1, 2 and 4 with blocks of several rows match a value by its row in the element's block.
bool CampiGruppo::PerRighe() const {
    return (a_.TipoArchivio == ArchivioMultiBlocco || a_.TipoArchivio == ArchivioManBlocco ||
            a_.TipoArchivio == ArchivioMultiNegativo) &&
           a_.RigheElemento() != 1;
}

bool CampiGruppo::Corrisponde(const DescrittoreCampo& c, const std::string& casella, size_t i, bool perRighe) const {
    const std::string& codice = c.Codici[i];
    if (!perRighe) return StessiByte(VistaSinistra(casella, c.LunghezzaCodice), VistaSinistra(codice, c.LunghezzaCodice));
    // The rows of the element's block, shifted by the code's distance from the first code (none
    // for the first code itself, which is not read twice to find it).
    const long d = i == 0 ? 0
                          : ValIntero(VistaMezzo(codice, c.InizioRiga, 3)) -
                                ValIntero(VistaMezzo(c.Codici[0], c.InizioRiga, 3));
    const long riga = ValInteroCifre(VistaMezzo(casella, c.InizioRiga, 3));
    const long inizio = a_.RigaIniziale() + d;
    return riga >= inizio && riga < inizio + a_.RigheElemento() &&
           StessiByte(VistaMezzo(casella, c.InizioColonna, c.LunghezzaColonna),
                      VistaMezzo(codice, c.InizioColonna, c.LunghezzaColonna)) &&
           StessiByte(VistaSinistra(casella, 2), VistaSinistra(codice, 2));
}

void CampiGruppo::CercaValori() {
    const bool durata = [&] {
        const DescrittoreCampo& c = C();
        if (!StessiByte(r_.Procedura, kProceduraDeleghe) || !IniziaCon(c.ElencoCodici(), kGruppoF24) ||
            c.ElencoCodici().find("OOOOOO") != std::string::npos)
            return false;
        for (const char* m : kDurate)
            if (Voce(c, 1) == m) return true;
        return false;
    }();
    // The archive's kind and block stay as they are while the field's values are written.
    const bool perRighe = PerRighe();
    // The field's descriptor, the same until a value is written (C() is CampoCorrente from then).
    const DescrittoreCampo* c = &C();
    // ValoriDelGruppo holds the collection for the walk, as the map fields are held.
    for (const cCampo* valore : ValoriDelGruppo()) {
        const std::string& casella = valore->RigaLst;
        for (size_t i = 0; i < c->Codici.size(); ++i) {
            if (!Corrisponde(*c, casella, i, perRighe)) {
                // Once a value is written, a code that does not match ends this found value.
                if (scritto_) break;
                continue;
            }
            Tieni();
            if (!perRighe && durata) c_.LunghezzaValore = LunghezzaDurata;
            scritto_ = true;
            const std::string codice = c_.Codici[i];
            // Cut into a text of the walk, which keeps its room from value to value.
            valore_.assign(VistaMezzo(casella, c_.LunghezzaCodice + 1, c_.LunghezzaValore));
            ScriviCampo(codice, valore_);
            c = &C();
        }
    }
}

void CampiGruppo::Completa() {
    Record& rec = *a_.Record;
    const int n = C().NumeroMacro();
    if (C().ElencoCodici().find('=') == std::string::npos) {
        // An absent box takes the line's last entry; a deceased subject's tax code the declarant's own.
        const int k = r_.MacroCorrente;
        if (k >= n || Voce(C(), k) == "-1") return;
        Tieni();
        const std::string& ultima = Voce(c_, n);
        ::Field& f = CampoRecord(rec, Voce(c_, k));
        if (ultima.size() == 1 && n > 2 && f.Length() == 1) return ScriviTesto(f, ultima);
        if (n > 1 && ultima == kCodiceEstinto)
            ScriviValore(f, DichiarazioneCorrente().RecordAnagrafico().Field("AUCODFI").Value());
        return;
    }
    // A copy line: another field's value, or a number marked with "*".
    Tieni();
    Voce(c_, 2);
    std::string& origine = c_.Macro()[2];
    ::Field& destinazione = CampoRecord(rec, Voce(c_, 1));
    if (origine.find('*') == std::string::npos) return ScriviValore(destinazione, CampoRecord(rec, origine).Value());
    std::erase(origine, '*');
    ScriviNumero(destinazione, TestoNumero(origine, false));
}

}  // namespace

void ImportaCampi(const std::string& /*sNonUsato1*/, const std::string& /*sNonUsato2*/, const std::string& sGruppoTrovato,
                  const std::string& sGruppoMappa) {
    // The dialog's Cancel is never set, so the walk always runs; a stop asked for meanwhile takes
    // effect at the next map group, after every instance of this one.
    CampiGruppo importazione(sGruppoTrovato, sGruppoMappa);
    try {
        if (!ModContr::Stato().ArchivioCorrente.Record) throw Errore(ErrOggetto, "Record dell'archivio non impostato");
        importazione.Esegui();
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, kTitolo, "Campo: " + importazione.Codice());
    }
}

}  // namespace importazione
