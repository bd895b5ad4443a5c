// The XML return files: every element of the chosen files becomes a node of the data tree, matched
// to its entry of the map's element tree; the write walk goes over the nodes in document order,
// registers the declarations and gathers the mapped values into working archives, each written
// as one record (xml_scrittura.cpp). Every declaration is written in its own batch. The run reads
// and writes as the file comes (ImportaFileXml), keeping one declaration at a time; the load pass
// and the write pass over a whole tree (ScansioneFileXml, ElaboraCampiXml) are the same steps
// taken one after the other.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/come.h"
#include "base/cp1252.h"
#include "com/oggetto.h"
#include "com/registro.h"
#include "import/errori.h"
#include "import/importazione.h"
#include "import/interno.h"
#include "import/mappa_xml.h"
#include "import/rapporto.h"
#include "import/registrazione.h"
#include "import/routine_importazione.h"
#include "import/routine_interno.h"
#include "import/sostituzioni.h"
#include "import/stato.h"
#include "import/testo.h"
#include "import/xml_documento.h"
#include "import/xml_scrittura.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "telem/kelredgesttelem.h"

namespace importazione {

// The path of an element's names as the write walk keys its values by it (PercorsoNodo, before
// the field), and whether it holds "Modulo": the same for every element of the same names.
struct PercorsoXml {
    std::string prefisso;  // the names joined by "$", then "-"
    bool conModulo = false;
    // The key of a value of the element's map entry (the prefix and the entry's first field),
    // worked out once for the many values it keys; none when the element has no map entry.
    std::optional<ChiaveFatta> chiave;
};

namespace {

const std::string kTitoloElabora = "FrmProgress::ElaboraCampiXml";
const std::string kTitoloScansione = "FrmProgress::ScansioneFileXml";
// A file without declarations is said with a warning.
constexpr int StileAvviso = 48;

constexpr const char* kModelloTessera = "TSS";
constexpr const char* kIdentificativo = "identificativo";
constexpr const char* kModulo = "Modulo";
constexpr const char* kPrimoModulo = "PrimoModulo";
constexpr const char* kAlternativi = "CAMPIALTERNATIVI";

// The health-card frontispiece keys usual for a lookup by tax code, by pharmacy code (5
// characters), by structure code (6). The archive layer keeps at most five indexes (0 to 4), so
// the last one cannot exist as such: the frontispiece's descriptor names the index of each code.
constexpr int ChiaveTesseraCodiceFiscale = 1;
constexpr int ChiaveTesseraFarmacia = 4;
constexpr int ChiaveTesseraStruttura = 5;
constexpr const char* kCampoTipoTessera = "TSSFDTR";

// The object let go last, taken back from those kept for the next ones; none when none is kept.
template <class Puntatore>
Puntatore Ripreso(std::vector<Puntatore>& liberi) {
    if (liberi.empty()) return nullptr;
    Puntatore p = std::move(liberi.back());
    liberi.pop_back();
    return p;
}

const NodoXml* ElementoDi(const cCampoXml& c) { return c.NodeXml; }

std::string Sostituisci(std::string s, const std::string& da, const std::string& a) {
    for (size_t i = s.find(da); i != std::string::npos; i = s.find(da, i + a.size())) s.replace(i, da.size(), a);
    return s;
}

bool ElementoDichiarazione(const NodoXml* e) { return e && ElementoDichiarazioneXml(e->nome, e->attributi); }

const NodoXml* PrimoFiglio(const NodoXml& n) { return n.figli.empty() ? nullptr : n.figli.front().get(); }

// The element a declaration's tax code is read from, as the report names it.
constexpr const char* kCampoCodiceFiscale = "CodiceFiscale";

// The text with its ASCII letters in capitals (a tax code holds no other letters).
std::string Maiuscolo(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// A declaration as the report names it: its tax code, else its identifier in the file.
std::string NomeDichiarazione(const NodoXml& e, const std::string& cf) {
    if (!cf.empty() && cf.size() <= LarghezzaCodiceFiscale && !ConCaratteriDiControllo(cf)) return cf;
    const std::string id = e.Attributo(kIdentificativo);
    return id.empty() ? e.nome : "identificativo " + id;
}

// ---- load pass ------------------------------------------------------------------------------------

bool PercorsoCorrisponde(const NodoXml& n, const cCampoXml* ambito) {
    const NodoXml* padre = n.padre;
    if (!padre || !padre->Elemento() || !ambito) return true;
    if (PiegaChiave(padre->nome) != PiegaChiave(ambito->Key)) return false;
    return PercorsoCorrisponde(*padre, ambito->Parent().get());
}

std::shared_ptr<cCampoXml> TrovaCampoMappa(const NodoXml& n, const cCampoXml* padreDati,
                                           const std::shared_ptr<cCampoXml>& ambito) {
    auto& s = ModContr::Stato();
    std::shared_ptr<cGestCollectionsXml> elenco = ambito ? ambito->Campi() : s.AlberoMappaXml;
    if (!elenco) return nullptr;
    if (auto e = elenco->Campo(n.nome)) {
        if (!padreDati || PercorsoCorrisponde(n, ambito.get())) return e;
    }
    // 3. The branch named like the data parent first.
    if (padreDati) {
        if (auto e = elenco->Campo(padreDati->Key)) {
            if (auto r = TrovaCampoMappa(n, padreDati, e)) return r;
        }
    }
    // 4. Then the whole map, depth first.
    for (const auto& voce : *elenco) {
        auto e = std::dynamic_pointer_cast<cCampoXml>(voce);
        if (!e || e->Campi()->Count() == 0) continue;
        if (padreDati && PiegaChiave(e->Key) == PiegaChiave(padreDati->Key)) continue;
        if (auto r = TrovaCampoMappa(n, padreDati, e)) return r;
    }
    return nullptr;
}

// The keys given to the children of one node: an element's name, then the name with "A"
// appended once, twice, ... for each further sibling of that name; past kAMassime the number of
// the siblings before it follows the "A"s, so that a file of thousands of declarations does not
// make keys thousands of characters long. A key taken all the same (by a sibling whose own name
// ends in "A"s) gets further "A"s. Keys compare folded, as the collections compare them.
class ChiaviFigli {
public:
    // The key of the next child named `nome`, written in `chiave`.
    void Prossima(const std::string& nome, std::string& chiave) {
        // The name's entry, found once: an entry made after it points it again where it went
        // (Nuova).
        const std::string* piegataNome = nullptr;
        Voce* proprio = &DiNome(nome, piegataNome);
        const long n = proprio->fratelli;
        // The first child of its name whose name no other key took: the name is its key.
        if (n == 0 && !proprio->data && !PresaNumerata(*piegataNome)) {
            proprio->data = true;
            proprio->fratelli = 1;
            chiave.assign(nome);
            return;
        }
        // The folded name in a text kept from one child to the next, as the entries may move.
        std::string& piegata = piegata_;
        if (piegataNome != &piegata) piegata.assign(*piegataNome);
        // What is appended folds to "a"s and digits: the folded key is built beside the key, in a
        // text kept from one child to the next.
        chiave.assign(nome);
        std::string& data = data_;
        data.assign(piegata);
        if (n > 0) {
            const size_t a = static_cast<size_t>(std::min(n, kAMassime));
            chiave.append(a, 'A');
            data.append(a, 'a');
            if (n > kAMassime) {
                const std::string numero = std::to_string(n);
                chiave += numero;
                data += numero;
            }
        }
        // The key past kAMassime is a new one (its number is the siblings' count, never given
        // before), kept out of the table: a parent of thousands of children (the declarations of
        // a file) would otherwise keep a text for each of them.
        const bool numerata = n > kAMassime;
        for (bool primoTentativo = true;; primoTentativo = false) {
            Voce* v = TrovaVoce(data);
            if (!(v && v->data) && !PresaNumerata(data)) {
                if (!(primoTentativo && numerata)) {
                    if (v) v->data = true;
                    else Nuova(data, proprio);
                }
                break;
            }
            chiave += "A";
            data += 'a';
        }
        (proprio ? *proprio : Di(piegata)).fratelli = n + 1;
    }

    // As new, keeping the room of its few texts. The table is mostly empty (only a parent of
    // many children fills it), and clearing an empty one still goes over its buckets.
    void Azzera() {
        poche_.clear();
        if (!tabella_.empty()) tabella_.clear();
    }

private:
    static constexpr long kAMassime = 8;
    // What a folded text is among the children: the name of so many of them, and whether it is
    // the key of one.
    struct Voce {
        long fratelli = 0;
        bool data = false;
    };
    // A folded key is taken by a child that was given it (its entry's `data`), or as the key past
    // kAMassime of a name (the name, kAMassime "a"s and the number of its siblings before it)
    // that so many of its children took: whether it is so taken.
    bool PresaNumerata(const std::string& k) const {
        // Most names end in no digit: told at once, where it is asked.
        return !k.empty() && k.back() >= '0' && k.back() <= '9' && PresaConNumero(k);
    }
    bool PresaConNumero(const std::string& k) const {
        size_t i = k.size();
        while (i > 0 && k[i - 1] >= '0' && k[i - 1] <= '9') --i;
        const size_t cifre = k.size() - i;
        if (cifre == 0 || cifre > 18 || k[i] == '0' || i < static_cast<size_t>(kAMassime)) return false;
        const size_t base = i - static_cast<size_t>(kAMassime);
        for (size_t j = base; j < i; ++j)
            if (k[j] != 'a') return false;
        const long numero = std::stol(k.substr(i));
        if (numero <= kAMassime) return false;
        const Voce* v = Trova(k.substr(0, base));
        return v && v->fratelli > numero;
    }
    // The entry of a folded text, or nullptr.
    const Voce* Trova(const std::string& k) const {
        if (tabella_.empty()) {
            for (const auto& [testo, voce] : poche_)
                if (StessiByte(testo, k)) return &voce;
            return nullptr;
        }
        const auto it = tabella_.find(k);
        return it == tabella_.end() ? nullptr : &it->second;
    }
    Voce* TrovaVoce(const std::string& k) { return const_cast<Voce*>(std::as_const(*this).Trova(k)); }
    // The entry of a folded text, made when new; good until the next one is asked for. Most
    // elements have a handful of children, whose texts are searched one by one; only a parent
    // of many children (the declarations of a file) files them in a table.
    Voce& Di(const std::string& k) {
        if (tabella_.empty()) {
            for (auto& [testo, voce] : poche_)
                if (StessiByte(testo, k)) return voce;
            if (poche_.size() < kPoche) {
                if (poche_.empty()) poche_.reserve(4);
                return poche_.emplace_back(k, Voce{}).second;
            }
            for (auto& [testo, voce] : poche_) tabella_.emplace(std::move(testo), voce);
            std::vector<std::pair<std::string, Voce>>().swap(poche_);
        }
        return tabella_[k];
    }

    // The entry of a child's name, as Di gives the entry of the name folded; `piegata`: the
    // folded name, good until an entry is made. The few are compared with the name folded as it
    // is read, and only a name met first is copied, into its entry.
    Voce& DiNome(const std::string& nome, const std::string*& piegata) {
        if (tabella_.empty()) {
            for (auto& [testo, voce] : poche_)
                if (UgualePiegato{}(testo, nome)) {
                    piegata = &testo;
                    return voce;
                }
            if (poche_.size() < kPoche) {
                if (poche_.empty()) poche_.reserve(4);
                auto& nuova = poche_.emplace_back(nome, Voce{});
                PiegaInPosto(nuova.first);
                piegata = &nuova.first;
                return nuova.second;
            }
        }
        piegata_.assign(nome);
        PiegaInPosto(piegata_);
        piegata = &piegata_;
        return Di(piegata_);
    }

    // The entry of a folded text that has none, given: made without a search for it. `proprio`,
    // an entry the making may move, is pointed at it again where it went, or made nullptr.
    void Nuova(const std::string& k, Voce*& proprio) {
        if (!tabella_.empty()) {
            // The table's entries stay where they are as others are made.
            tabella_.try_emplace(k).first->second.data = true;
            return;
        }
        if (poche_.size() < kPoche) {
            size_t posto = poche_.size();
            for (size_t i = 0; proprio && i < poche_.size(); ++i)
                if (&poche_[i].second == proprio) posto = i;
            poche_.emplace_back(k, Voce{}).second.data = true;
            if (proprio) proprio = posto < poche_.size() ? &poche_[posto].second : nullptr;
            return;
        }
        Di(k).data = true;
        proprio = nullptr;
    }

    static constexpr size_t kPoche = 16;
    std::string piegata_, data_;
    std::vector<std::pair<std::string, Voce>> poche_;  // while the table is empty
    std::unordered_map<std::string, Voce> tabella_;
};

// The keys ChiaviFigli gives a parent's children depend only on their names, in order: the
// thousands of declarations of a file repeat the same few sequences of names, whose keys are
// worked out once per run and remembered as a tree of the sequences met, each step a child's name
// and the key it took. A parent follows the tree while its children's names are in it; at a name
// the tree lacks there, its own ChiaviFigli is given the names of the steps taken (it holds what it
// would hold had it given every key) and gives the key, which becomes a step while the tree has
// room: at most kPassiMassimi steps in all, each at most kFigliMassimi children deep (the
// declarations of a file, thousands of children of one parent, would fill it with one sequence).
// A parent that leaves the tree takes every further key from its ChiaviFigli.
class SequenzeChiavi {
    struct Passo;

public:
    // Where a parent stands among the steps.
    struct Posizione {
        const Passo* passo = nullptr;      // the last step taken; none before the first child
        const Passo* allineate = nullptr;  // the step up to which its ChiaviFigli was given the names
        bool fuori = false;                // its ChiaviFigli gives every key from now on
    };
    // The key of the parent's next child named `nome`, as `chiavi` (the parent's, given nothing but
    // through this) gives it, written in `chiave`.
    void Prossima(Posizione& p, ChiaviFigli& chiavi, const std::string& nome, std::string& chiave) {
        if (p.fuori) return chiavi.Prossima(nome, chiave);
        const Passo* da = p.passo;
        const std::vector<Passo*>& seguenti = da ? da->seguenti : primi_;
        for (const Passo* s : seguenti)
            if (StessiByte(s->nome, nome)) {
                chiave.assign(s->chiave);
                p.passo = s;
                return;
            }
        Allinea(p, chiavi);
        chiavi.Prossima(nome, chiave);
        const int figli = da ? da->figli + 1 : 1;
        if (passi_.size() >= kPassiMassimi || figli > kFigliMassimi) {
            p.fuori = true;
            return;
        }
        auto& nuovo = passi_.emplace_back(std::make_unique<Passo>(Passo{da, nome, chiave, figli, {}}));
        (da ? da->seguenti : primi_).push_back(nuovo.get());
        p.passo = p.allineate = nuovo.get();
    }

private:
    static constexpr size_t kPassiMassimi = 4096;
    static constexpr int kFigliMassimi = 64;
    struct Passo {
        const Passo* prima;  // none for a first child
        std::string nome, chiave;
        int figli;  // the children up to this one
        // The steps after it, which the tree adds as it is followed.
        mutable std::vector<Passo*> seguenti;
    };
    // The parent's ChiaviFigli given the names of the steps after those it was given, in order.
    void Allinea(Posizione& p, ChiaviFigli& chiavi) {
        nomi_.clear();
        for (const Passo* s = p.passo; s != p.allineate; s = s->prima) nomi_.push_back(s);
        for (size_t i = nomi_.size(); i-- > 0;) chiavi.Prossima(nomi_[i]->nome, scarto_);
        p.allineate = p.passo;
    }
    std::vector<std::unique_ptr<Passo>> passi_;
    std::vector<Passo*> primi_;
    std::vector<const Passo*> nomi_;
    std::string scarto_;
};

// The folded names of every entry of the map's element tree.
using NomiPiegati = std::unordered_set<std::string, HashPiegato, UgualePiegato>;
void NomiMappa(const cGestCollectionsXml& elenco, NomiPiegati& nomi) {
    for (const auto& voce : elenco) {
        auto e = std::dynamic_pointer_cast<cCampoXml>(voce);
        if (!e) continue;
        nomi.insert(PiegaChiave(e->Key));
        if (e->Campi()->Count() > 0) NomiMappa(*e->Campi(), nomi);
    }
}

// The names of the element and of its ancestors, outermost first, joined by "$" (names of the
// element's own end that are empty add nothing, not even a "$"), with "-" and `campo` after them:
// measured first and written once, not rebuilt at each level. Written in `percorso`, whose room
// is kept from one node to the next.
void PercorsoElemento(const NodoXml* primo, std::string_view campo, std::string& percorso) {
    while (primo && primo->Elemento() && primo->nome.empty()) primo = primo->padre;
    size_t lunghezza = 1 + campo.size();
    for (const NodoXml* e = primo; e && e->Elemento(); e = e->padre) lunghezza += e->nome.size() + (e == primo ? 0 : 1);
    percorso.assign(lunghezza, '$');
    size_t fine = lunghezza - campo.size() - 1;
    percorso[fine] = '-';
    campo.copy(percorso.data() + fine + 1, campo.size());
    for (const NodoXml* e = primo; e && e->Elemento(); e = e->padre) {
        if (e != primo) --fine;
        fine -= e->nome.size();
        e->nome.copy(percorso.data() + fine, e->nome.size());
    }
}

// The map entries found during one load pass. The search depends only on the map, which the pass
// does not change, on the names of the element and of its ancestors, and on the data parent's
// key, and on that key only when some map entry bears it (the search compares it with the
// entries' names and nothing else): a thousand declarations of one file ask the same few
// questions, and their keys, all different, do not make a thousand questions of each.
class RicercheMappa {
public:
    // What the data parent puts in the question, the same for all its children: asked once per
    // parent.
    std::string Ambito(const cCampoXml* padreDati) {
        if (!padreDati) return "0";
        if (!nomi_) {
            nomi_.emplace();
            if (const auto& albero = ModContr::Stato().AlberoMappaXml) NomiMappa(*albero, *nomi_);
        }
        // Looked up folded as it is read: most keys are no name of the map.
        if (nomi_->find(std::string_view(padreDati->Key)) == nomi_->end()) return "2";
        return "1" + PiegaChiave(padreDati->Key);
    }
    // The map entry of an element, and the number of the names of the element and of its
    // ancestors (its chain): the same number for the same names, 0 for none (the document).
    struct Risposta {
        int catena = 0;
        std::shared_ptr<cCampoXml> campo;
        std::string archivio;  // campo->Archivio(), found once: the map does not change either
        PercorsoXml percorso;  // of the element's names, which its chain tells
    };
    // `ambito`: Ambito(padreDati); `catenaPadre`: the chain of the element's parent. The question
    // is the parent's chain, the element's name and the scope, written in a buffer kept from one
    // to the next and copied only when new: the ancestors' names are not walked again for each
    // element. No name holds a NUL, the separator of the name and the scope.
    const Risposta& Trova(const NodoXml& n, const cCampoXml* padreDati, const std::string& ambito, int catenaPadre) {
        // The same question as one of the last ones asked, told apart by its parts without
        // building it: the elements of every declaration ask the few questions of the first.
        Recente& recente = recenti_[Posto(catenaPadre, n.nome)];
        if (recente.risposta && recente.catena == catenaPadre && StessiByte(recente.nome, n.nome) &&
            recente.ambito == ambito)
            return *recente.risposta;
        domanda_.assign(reinterpret_cast<const char*>(&catenaPadre), sizeof catenaPadre);
        domanda_ += n.nome;
        const size_t catena = domanda_.size();
        domanda_ += '\0';
        domanda_ += ambito;
        auto it = trovate_.find(domanda_);
        if (it == trovate_.end()) {
            const int numero = catene_.try_emplace(domanda_.substr(0, catena), static_cast<int>(catene_.size()) + 1).first->second;
            auto campo = TrovaCampoMappa(n, padreDati, nullptr);
            std::string archivio = campo ? campo->Archivio() : std::string();
            it = trovate_.emplace(domanda_, Risposta{numero, std::move(campo), std::move(archivio), {}}).first;
            PercorsoXml& percorso = it->second.percorso;
            PercorsoElemento(&n, "", percorso.prefisso);
            percorso.conModulo = percorso.prefisso.find(kModulo) != std::string::npos;
            if (const auto& m = it->second.campo) percorso.chiave.emplace(percorso.prefisso + m->MacroCampo(0));
        }
        // The answers stay where they are in the table of those found (which never lets one go).
        recente = Recente{catenaPadre, n.nome, ambito, &it->second};
        return it->second;
    }

private:
    struct Recente {
        int catena = 0;
        std::string nome, ambito;
        const Risposta* risposta = nullptr;
    };
    static constexpr size_t kRecenti = 256;
    static size_t Posto(int catena, const std::string& nome) {
        const uint64_t w = nome.size() < 8 ? CortoDa(nome.data(), nome.size()) : OttoDa(nome.data()) ^ OttoDa(nome.data() + nome.size() - 8);
        const uint64_t h = (w ^ (static_cast<uint64_t>(static_cast<uint32_t>(catena)) << 32) ^ nome.size()) * 0x9E3779B97F4A7C15ULL;
        return static_cast<size_t>(h >> 56);
    }
    std::array<Recente, kRecenti> recenti_;
    std::string domanda_;
    std::optional<NomiPiegati> nomi_;
    std::unordered_map<std::string, int> catene_;  // a parent's chain and a name: the chain
    std::unordered_map<std::string, Risposta> trovate_;
};

class Scrittura;

// The data tree as the events of one file build it. Every element becomes a node matched to its
// map entry, keyed among its siblings, with the value of its text.
//
// Without a write walk the whole tree is kept (the load pass). With one, the tree is written as it
// comes, declaration by declaration, and what is written is let go: a declaration element is kept
// whole until it closes (its tax code is read from inside it), then walked and dropped; an element
// outside any declaration is walked as it comes (its own step when its first child opens, or when
// it closes without children; its end step when it closes) and dropped when it closes. The memory
// is that of the largest declaration and of the elements open around it.
class CaricamentoXml : public AscoltatoreXml {
public:
    CaricamentoXml(cGestCollectionsXml& radice, ChiaviFigli& chiaviRadice, SequenzeChiavi& sequenze, RicercheMappa& ricerche,
                   Scrittura* scrittura)
        : radice_(radice), chiaviRadice_(chiaviRadice), sequenze_(sequenze), ricerche_(ricerche), scrittura_(scrittura),
          documento_(std::make_shared<NodoXml>()), debug_(DebugAttivo()) {}

    void Apertura(std::string nome, AttributiXml attributi) override;
    void Testo(std::string testo) override;
    void Chiusura() override;

private:
    // A declaration kept whole until it closes, when the write walk goes over it: the steps of the
    // walk in their order, each node's own step when it opens and its end step when it closes, as
    // Scrittura::ElaboraNodo walks a node and what it holds (what the load pass keeps in the
    // collections of the nodes, which the walk only goes over in order). The steps hold the data
    // nodes until the walk; emptied after it, keeping their room for the next declaration.
    struct Passo {
        std::shared_ptr<cCampoXml> dato;
        bool termine = false;
    };
    void Percorri();

    struct Aperto {
        NodoXml* nodo = nullptr;
        std::shared_ptr<cCampoXml> dato{};
        ChiaviFigli chiavi{};  // of its children
        SequenzeChiavi::Posizione sequenza{};  // of its children's names
        long figli = 0;        // its children, elements and texts
        std::string testo{};   // its first child's text, when that child is a text
        std::optional<std::string> ambito{};  // RicercheMappa::Ambito of its data node, for its children
        int catena = 0;                       // RicercheMappa::Risposta::catena of its element
        bool primoTesto = false;
        bool trattenuto = false;  // kept whole: the load pass, or a declaration and what it holds
        bool avviato = false;     // its own write step ran

        // As new for the next element open at its depth, keeping the room of its texts.
        void Azzera() {
            nodo = nullptr;
            dato.reset();
            chiavi.Azzera();
            sequenza = {};
            figli = 0;
            testo.clear();
            ambito.reset();
            catena = 0;
            primoTesto = trattenuto = avviato = false;
        }
    };
    // The open elements, innermost last: those of each depth made once for the file and used again
    // by the elements open there after them (an open element is a large object).
    Aperto* Ultimo() { return aperti_ > 0 ? &elementi_[aperti_ - 1] : nullptr; }
    Aperto* Penultimo() { return aperti_ > 1 ? &elementi_[aperti_ - 2] : nullptr; }
    Aperto& Apri() {
        if (aperti_ == elementi_.size()) elementi_.emplace_back();
        return elementi_[aperti_++];
    }
    void Chiudi() { elementi_[--aperti_].Azzera(); }

    // The key of the next child named `nome` of `padre` (of the document when none), in `chiave`.
    void ChiaveFiglio(Aperto* padre, const std::string& nome, std::string& chiave) {
        if (padre) sequenze_.Prossima(padre->sequenza, padre->chiavi, nome, chiave);
        else chiaviRadice_.Prossima(nome, chiave);
    }

    void AggiungiCampo() {
        int16_t uno = 1;
        Importazione().Progresso->AggiungiCampo(uno);
    }

    // With a write walk the nodes written and let go are taken again by the elements after them,
    // as new: a file's thousands of declarations are of the same few nodes, which are then made
    // once for the largest of them instead of once for every element (a node and its data node
    // are an allocation each, and the node's list of children one more). At most kRiciclati of
    // each are kept.
    static constexpr size_t kRiciclati = 1024;
    static constexpr size_t kStanzaTenuta = 1024;  // bytes of a text kept with a node
    std::unique_ptr<NodoXml> NuovoNodo(NodoXml::Genere genere, NodoXml* padre);
    // The node and every node below it, as new, for NuovoNodo.
    void RiciclaNodo(std::unique_ptr<NodoXml> n);
    std::shared_ptr<cCampoXml> NuovoDato();
    // A data node no one else holds, for NuovoDato; one still held elsewhere is only let go.
    void RiciclaDato(std::shared_ptr<cCampoXml> d);

    cGestCollectionsXml& radice_;
    ChiaviFigli& chiaviRadice_;
    SequenzeChiavi& sequenze_;
    RicercheMappa& ricerche_;
    Scrittura* scrittura_;
    std::shared_ptr<NodoXml> documento_;  // owns the elements open and those kept
    std::vector<Aperto> elementi_;
    size_t aperti_ = 0;  // the elements open, the first of elementi_
    std::vector<Passo> passi_;  // of the declaration kept whole, with a write walk
    std::vector<std::unique_ptr<NodoXml>> nodiLiberi_;
    std::string chiave_;  // the key of the element opening in the load pass (Apertura), its room kept
    std::vector<std::shared_ptr<cCampoXml>> datiLiberi_;
    const bool debug_;  // read once for the file: the environment is searched by every spelling
};

// ---- write pass -----------------------------------------------------------------------------------

// The path of the node's element with `campo` after it, as PercorsoElemento writes it.
void PercorsoNodo(const cCampoXml& d, std::string_view campo, std::string& percorso) {
    PercorsoElemento(ElementoDi(d), campo, percorso);
}

std::string CodiceFiscaleProprietario(const NodoXml* x) {
    for (; x; x = PrimoFiglio(*x)) {
        if (x->Elemento() && (x->nome == "cfProprietario" || x->nome == "CodiceFiscale")) return x->Testo();
    }
    return "";
}

// The index of the frontispiece archive that a lookup by `campo` reads: one whose segments hold
// that field and otherwise only the record-kind field, the only other field the lookup sets. The
// usual index when it is such an index, else the first such index of the descriptor; -1 when the
// descriptor declares none.
int IndiceTessera(const Descrittore& d, int archivio, int usuale, std::string_view campo) {
    const std::string codice = PiegaChiave(campo);
    const std::string tipo = PiegaChiave(kCampoTipoTessera);
    auto adatto = [&](const IndiceDescrittore& x) {
        bool conCodice = false;
        for (const auto& sg : x.segmenti) {
            const std::string n = PiegaChiave(sg.nome);
            if (n == codice) conCodice = true;
            else if (n != tipo) return false;
        }
        return conCodice;
    };
    if (const IndiceDescrittore* x = d.Indice(archivio, usuale); x && adatto(*x)) return usuale;
    for (const IndiceDescrittore* x : d.IndiciArchivio(archivio))
        if (adatto(*x)) return x->numero;
    return -1;
}

// The tax code of a health-card declaration: its own, or the one of the frontispiece record that
// its pharmacy or structure code names.
std::string CodiceFiscaleTessera(const NodoXml& e) {
    std::string q, sa, candidato;
    for (const auto& f : e.figli) {
        if (!f->Elemento()) continue;
        if (f->nome == "cfProprietario") {
            q = f->Testo();
        } else if (f->nome == "codiceSSA") {
            sa = f->Testo();
        } else if (!f->figli.empty() && !f->figli.front()->DiTesto()) {
            candidato = CodiceFiscaleTessera(*f);
            break;
        }
    }
    if (q.empty() && sa.empty()) return candidato;
    int usuale;
    const char* campo;
    std::string valore = sa;
    if (!q.empty() && sa.empty()) {
        usuale = ChiaveTesseraCodiceFiscale;
        campo = "TSSFDCODFIS";
        valore = q;
    } else if (sa.size() == 5) {
        usuale = ChiaveTesseraFarmacia;
        campo = "TSSFDCODFARM";
    } else if (sa.size() == 6) {
        usuale = ChiaveTesseraStruttura;
        campo = "TSSFDCODSTRU";
    } else {
        return candidato;
    }
    auto& s = ModContr::Stato();
    auto a1 = s.ArchiviXml ? s.ArchiviXml->Archivio("A1") : nullptr;
    if (!a1 || a1->NumPds() <= 0 || static_cast<size_t>(a1->NumPds()) >= s.DescrittoriCaricati.size() ||
        !s.DescrittoriCaricati[a1->NumPds()])
        return "";
    const Pds& pds = *s.DescrittoriCaricati[a1->NumPds()];
    const LayoutDescrittore* layout = pds.Layout(a1->IndiceRecord());
    const int chiave = layout ? IndiceTessera(pds.Descrizione(), layout->archivio, usuale, campo) : -1;
    if (chiave < 0) return "";
    FileIsam file;
    if (!file.Open(a1->Archivio(0), 3, 1) || file.Handle() < 0) return "";
    std::string risultato;
    if (file.SetKey(chiave)) {
        auto rec = s.DescrittoriCaricati[a1->NumPds()]->Record(a1->IndiceRecord());
        if (rec) {
            rec->Attach(file);
            rec->Clear();
            rec->SetKey(chiave);
            ScriviTesto(CampoRecord(*rec, kCampoTipoTessera), "A");
            ScriviTesto(CampoRecord(*rec, campo), valore);
            if (rec->Reposition(false) == 0) risultato = CampoRecord(*rec, "TSSFDCODFIS").Testo();
        }
    }
    file.Close();
    return risultato;
}

// The walk of the write pass and what it carries from node to node.
class Scrittura {
public:
    // Every node of the collection with what it holds, in order.
    void Elabora(cGestCollectionsXml& collezione);
    // One node with what it holds: its own step, its children, its end step.
    void ElaboraNodo(cCampoXml& d);
    // A node's own step (archive change, declaration start, its value collected) and its end step
    // (declaration end, progress), for a walk that meets the children in between.
    void Inizio(cCampoXml& d);
    void Termine(cCampoXml& d);
    // A working archive still open when the walk ends is not written.
    void Fine() { corrente_.reset(); }
    // A new file: its declarations are numbered from 1.
    void NuovoFile() { numeroNelFile_ = 0; }

private:
    void Avvia(const std::string& chiave);
    void Scrivi();
    // The key a value was given in the working archive: noted when it ends in "-".
    void NotaChiaveData(const std::string& k) {
        if (!k.empty() && k.back() == '-') chiaveConTrattino_ = true;
    }
    // A value of an archive of several records, under its key `k` (without "Modulo"):
    // a key the record being collected holds already starts the next record.
    void AggiungiAlMultiplo(const cCampoXml& d, const std::string& arch, std::string& k, const ChiaveFatta* fatta);
    // The key of a node's value in `k`: its path, "-" and its field (PercorsoNodo); whether the
    // key holds "Modulo". `fatta`: the same key worked out before, when the reading has it.
    static bool ChiaveDelNodo(const cCampoXml& d, std::string& k, const ChiaveFatta*& fatta);
    // `nuovo` under the first key free in the collection, k then k with "A" appended until it is
    // (k is never empty, so an Add refused is a key taken); `fatta`, when given, is k worked out.
    static void AggiungiLibera(cGestCollectionsXml& campi, const std::shared_ptr<ElementoXml>& nuovo, std::string& k,
                               const ChiaveFatta* fatta);
    // A working archive written (or dropped) and let go, with its entries, for the next Avvia and
    // the values it collects: the same few archives are written for every declaration, and
    // making each anew with an entry for each value cost more than most of their writes.
    void Ricicla(std::shared_ptr<cArchivioXml> a);
    std::shared_ptr<ElementoXml> NuovaVoce();
    void InizioDichiarazione(const NodoXml& e);
    void FineDichiarazione();

    std::shared_ptr<cArchivioXml> corrente_;
    static constexpr size_t kArchiviLiberi = 8;
    static constexpr size_t kVociLibere = 256;
    std::vector<std::shared_ptr<cArchivioXml>> archiviLiberi_;
    std::vector<std::shared_ptr<ElementoXml>> vociLibere_;  // each a cCampoXml as new
    // The template of the last archive started, under its key in the map's archives of that
    // version.
    const cGestCollectionsXml* modelli_ = nullptr;
    uint64_t versioneModelli_ = 0;
    std::string chiaveModello_;
    std::shared_ptr<cArchivioXml> modello_;
    std::string percorso_;  // the key of the node being collected (Inizio)
    // Whether a key ending in "-" was given in the working archive (NotaChiaveData): only such a
    // key can be that of a node without a field, its path and "-".
    bool chiaveConTrattino_ = false;
    bool inDichiarazione_ = false;
    // The declaration being walked is skipped: its codes name no frontispiece, or one of its
    // archives could not be written. Nothing more of it is written and its batch is dropped.
    bool scartata_ = false;
    bool ripetuta_ = false;   // skipped as a declarant met before in the run
    long numeroNelFile_ = 0;  // the declarations met in the file being read
    // Whether the declarant was one of the office's before its declaration was walked.
    std::optional<RegistrazioneDichiarante> registrazione_;
};

void Scrittura::Avvia(const std::string& chiave) {
    auto& s = ModContr::Stato();
    // The template found by name once for as long as the map's archives and the key stay.
    if (!s.ArchiviXml || s.ArchiviXml.get() != modelli_ || s.ArchiviXml->Versione() != versioneModelli_ ||
        !StessiByte(chiave, chiaveModello_)) {
        modello_ = s.ArchiviXml ? s.ArchiviXml->Archivio(chiave) : nullptr;
        modelli_ = s.ArchiviXml.get();
        versioneModelli_ = s.ArchiviXml ? s.ArchiviXml->Versione() : 0;
        chiaveModello_ = chiave;
    }
    if (!modello_) throw Errore(ErrIndice, "Archivio " + suite::Cp1252ToUtf8(chiave) + " assente nella mappa");
    if (archiviLiberi_.empty()) {
        corrente_ = std::make_shared<cArchivioXml>();
    } else {
        corrente_ = std::move(archiviLiberi_.back());
        archiviLiberi_.pop_back();
    }
    corrente_->Key = chiave;
    corrente_->CopiaDati(*modello_);
    // The template's entries are keyed by their kind and number ("F_1"), never ending in "-".
    chiaveConTrattino_ = false;
}

void Scrittura::Scrivi() {
    auto a = std::move(corrente_);
    corrente_.reset();
    if (!a) return;
    if (scartata_) return Ricicla(std::move(a));
    try {
        if (!ScriviArchivioXml(*a) && inDichiarazione_) scartata_ = true;
    } catch (const DichiarazioneRifiutata& e) {
        // Said once; nothing more of the declaration is written and its batch is dropped.
        Segnala(kTitoloElabora, e.Riga());
        if (inDichiarazione_) scartata_ = true;
    }
    Ricicla(std::move(a));
}

void Scrittura::Ricicla(std::shared_ptr<cArchivioXml> a) {
    // Only what no one else holds: the archive, its collection (held by the archive and here) and
    // each of its entries.
    if (a.use_count() != 1 || archiviLiberi_.size() >= kArchiviLiberi) return;
    const auto campi = a->Campi();
    if (campi.use_count() != 2) return;
    const size_t prima = vociLibere_.size();
    for (const auto& v : *campi)
        if (v.use_count() == 1 && vociLibere_.size() < kVociLibere && typeid(*v) == typeid(cCampoXml))
            vociLibere_.push_back(v);
    campi->Azzera();
    for (size_t i = prima; i < vociLibere_.size(); ++i) static_cast<cCampoXml&>(*vociLibere_[i]).Azzera();
    a->Key.clear();
    a->NoCancella = false;
    archiviLiberi_.push_back(std::move(a));
}

std::shared_ptr<ElementoXml> Scrittura::NuovaVoce() {
    if (auto v = Ripreso(vociLibere_)) return v;
    return std::make_shared<cCampoXml>();
}

void Scrittura::InizioDichiarazione(const NodoXml& e) {
    auto& r = Importazione();
    FileTelematico& f = Telematico();
    const bool tessera = f.Modello() == kModelloTessera;
    const std::string letto = tessera ? CodiceFiscaleTessera(e) : CodiceFiscaleProprietario(PrimoFiglio(e));
    inDichiarazione_ = true;
    scartata_ = ripetuta_ = false;
    ++numeroNelFile_;
    // A tax code in lower case is the same code: the declarant is found under it, in capitals.
    const std::string cf = tessera ? letto : Maiuscolo(letto);
    ApriRiepilogo(cf.empty() ? NomeDichiarazione(e, cf) : cf);
    if (r.Dichiarazione) r.Dichiarazione->InElaborazione(true);
    if (tessera && cf.empty()) {
        // Imported under an empty tax code, its values would reach no declarant.
        Segnala(kTitoloElabora, RigaRapporto{.dichiarazione = NomeDichiarazione(e, cf),
                                             .motivo = "Nessun frontespizio corrisponde ai codici della dichiarazione",
                                             .interaDichiarazione = true});
        scartata_ = true;
        return;
    }
    // A declaration without a tax code would go under a blank key, one with a longer code under
    // its first 16 characters, into another declarant's records, one with a code of another
    // length under a declarant no office has: left out whole.
    if (!tessera) {
        const std::string lunghezza = "Codice fiscale di " + std::to_string(cf.size()) +
                                      " caratteri (16 per una persona, 11 per un soggetto diverso)";
        const std::string motivo = cf.empty()                              ? "Codice fiscale mancante"
                                   : cf.size() > LarghezzaCodiceFiscale    ? "Codice fiscale più lungo di 16 caratteri"
                                   : ConCaratteriDiControllo(cf)           ? "Caratteri di controllo nel codice fiscale"
                                   : cf.size() != LarghezzaCodiceFiscale && cf.size() != LarghezzaPartitaIva
                                       ? lunghezza
                                       : "";
        if (!motivo.empty()) {
            Segnala(kTitoloElabora,
                    RigaRapporto{.dichiarazione = NomeDichiarazione(e, cf),
                                 .campo = kCampoCodiceFiscale,
                                 .valore = letto,
                                 .motivo = motivo + ": la dichiarazione non è stata importata",
                                 .interaDichiarazione = true});
            scartata_ = true;
            return;
        }
        if (cf != letto)
            Segnala(kTitoloElabora, RigaRapporto{.dichiarazione = cf,
                                                 .campo = kCampoCodiceFiscale,
                                                 .valore = letto,
                                                 .motivo = "Codice fiscale in lettere minuscole: importato in maiuscolo"},
                    StileAvviso);
    }
    // 3. A tax code met again in the run would merge two declarations into one: the second is
    // left out, naming where the first was.
    const PostoDichiarazione qui{FileCorrenteRapporto(), numeroNelFile_};
    if (const auto prima = RegistraDichiarante(cf, qui)) {
        Segnala(kTitoloElabora, RigaDichiarazioneRipetuta(cf, *prima, qui), StileAvviso);
        scartata_ = ripetuta_ = true;
        return;
    }
    // The declarations done with are let go: the object holds the one being written alone, and
    // what the run replaced and numbered under the keys of the last one (all of them that
    // declarant's, who does not come again) is forgotten.
    f.DimenticaDichiarazioni();
    DimenticaSoloNumeriXml();
    AzzeraSostituzioniXml();
    AzzeraSostituzioni();
    DichiarazioneTelematica& nuova = f.AggiungiDichiarazione(cf);
    nuova.NumeroGruppiTrovati(0);
    if (tessera && r.Cache)
        CallByName(r.Cache, "Load", Oggetto::TipoChiamata::Metodo,
                   {Variante(nuova.RecordAnagrafico().Field("AUCODFI").Testo())});
    registrazione_.emplace(r.Procedura, r.Dichiarazione != nullptr, cf);
    try {
        InizioDichiarazioneDelRun();
    } catch (const DichiarazioneRifiutata& rifiuto) {
        Segnala(kTitoloElabora, rifiuto.Riga());
        scartata_ = true;
    }
}

void Scrittura::FineDichiarazione() {
    auto& r = Importazione();
    if (corrente_) Scrivi();
    // The batch ends with no archive of the walk left open.
    ChiudiArchivioXml();
    if (!scartata_ && registrazione_) {
        try {
            registrazione_->Controlla();
        } catch (const DichiarazioneRifiutata& e) {
            Segnala(kTitoloElabora, e.Riga());
            scartata_ = true;
        }
    }
    registrazione_.reset();
    bool scrivere = !scartata_;
    // A dropped batch frees the numbers its records took.
    if (!scrivere) DimenticaNumeriXml();
    try {
        FineDichiarazioneDelRun(scrivere);
    } catch (const DichiarazioneRifiutata& rifiuto) {
        DimenticaNumeriXml();
        Segnala(kTitoloElabora, rifiuto.Riga());
        scrivere = false;
    } catch (...) {
        ChiudiRiepilogo(EsitoDichiarazione::NonImportata);
        throw;
    }
    ChiudiRiepilogo(scrivere    ? EsitoDichiarazione::Importata
                    : ripetuta_ ? EsitoDichiarazione::Ripetuta
                                : EsitoDichiarazione::NonImportata);
    RicordaSostituzioniXml(scrivere);
    inDichiarazione_ = false;
    scartata_ = ripetuta_ = false;
    DichiarazioneTelematica* d = Telematico().DatiDichiarazione(-1L);
    if (scrivere && d && d->Elaborabile() && Telematico().Modello() == kModelloTessera && r.Cache) {
        DimenticaNumeriXml();
        CallByName(r.Cache, "CalcALL");
        CallByName(r.Cache, "SaveAll");
        CallByName(r.Cache, "Unload");
    }
}

void Scrittura::Elabora(cGestCollectionsXml& collezione) {
    for (const auto& voce : collezione)
        if (auto d = suite::Come<cCampoXml>(voce)) ElaboraNodo(*d);
}

void Scrittura::ElaboraNodo(cCampoXml& d) {
    Inizio(d);
    if (d.HaCampi()) Elabora(*d.Campi());
    Termine(d);
}

void Scrittura::Inizio(cCampoXml& d) {
    const NodoXml* e = ElementoDi(d);
    // Held by the node or by an ancestor, which the walk holds while it goes over the node.
    const std::string& arch = d.Archivio();
    // The archive open is mostly the node's, in the same bytes: told before a folded comparison.
    if (!corrente_ && !arch.empty()) {
        Avvia(arch);
    } else if (corrente_ && !StessiByte(arch, corrente_->Key) && !UgualePiegato{}(arch, corrente_->Key)) {
        Scrivi();
        if (!arch.empty()) Avvia(arch);
    }
    if (ElementoDichiarazione(e)) InizioDichiarazione(*e);
    if (!corrente_ || scartata_) return;
    const bool alternativo = d.Tipo().find(kAlternativi) != std::string::npos;
    const bool multiplo = corrente_->isMul() == 1;
    // A node without a field of its own changes nothing but in an archive of several records,
    // where its key may close the record being collected: its key is not built.
    if (d.MacroCampo(0).empty() && !alternativo && !multiplo) return;
    // In an archive of several records its key, its path and "-", and the key's variant with
    // "PrimoModulo" both end in "-": unless some value was given such a key, neither is there and
    // the node closes nothing. Its key is not built then either.
    if (d.MacroCampo(0).empty() && !alternativo && !chiaveConTrattino_) return;
    std::string& k = percorso_;
    // k worked out, while k is the key the reading worked out.
    const ChiaveFatta* fatta = nullptr;
    const bool conModulo = ChiaveDelNodo(d, k, fatta);
    // Held by the working archive, which only Scrivi and Avvia replace.
    cGestCollectionsXml* campi = &corrente_->CampiTenuti();
    const auto presa = [&] { return fatta ? campi->Contiene(*fatta) : campi->Contiene(k); };
    if (multiplo && !d.MacroCampo(0).empty() && !conModulo) return AggiungiAlMultiplo(d, arch, k, fatta);
    if (alternativo || multiplo) {
        // Without "Modulo" the replaced key is k itself, just found absent.
        if (presa() || (conModulo && campi->Contiene(Sostituisci(k, kModulo, kPrimoModulo)))) {
            Scrivi();
            Avvia(arch);
            campi = &corrente_->CampiTenuti();
        }
    }
    if (corrente_->isMul() != 1 && d.NumMacro() > 1) {
        for (int i = 1; presa() && i < d.NumMacro(); ++i) {
            k = d.Key + "-" + d.MacroCampo(i);
            fatta = nullptr;
        }
    }
    if (!d.MacroCampo(0).empty()) {
        const std::shared_ptr<ElementoXml> nuovo = NuovaVoce();
        AggiungiLibera(*campi, nuovo, k, fatta);
        NotaChiaveData(k);
        static_cast<cCampoXml&>(*nuovo).CopiaDati(d);
    }
}

bool Scrittura::ChiaveDelNodo(const cCampoXml& d, std::string& k, const ChiaveFatta*& fatta) {
    const std::string& campo = d.MacroCampo(0);
    fatta = nullptr;
    if (!d.Percorso) {
        PercorsoNodo(d, campo, k);
        return k.find(kModulo) != std::string::npos;
    }
    // The node's field is mostly its map entry's, whose key the reading worked out.
    const PercorsoXml& p = *d.Percorso;
    if (p.chiave && StessiByte(std::string_view(p.chiave->Testo()).substr(p.prefisso.size()), campo)) {
        k.assign(p.chiave->Testo());
        fatta = &*p.chiave;
    } else {
        k.assign(p.prefisso);
        k += campo;
    }
    // "Modulo" lies within a name or within the field: the "$" and the "-" are none of its letters.
    return d.Percorso->conModulo || campo.find(kModulo) != std::string::npos;
}

void Scrittura::AggiungiLibera(cGestCollectionsXml& campi, const std::shared_ptr<ElementoXml>& nuovo, std::string& k,
                               const ChiaveFatta* fatta) {
    if (fatta) {
        if (campi.Aggiungi(nuovo, *fatta)) return;
        k += "A";
    }
    while (!campi.Aggiungi(nuovo, k)) k += "A";
}

void Scrittura::AggiungiAlMultiplo(const cCampoXml& d, const std::string& arch, std::string& k, const ChiaveFatta* fatta) {
    // The key taken in the record being collected closes it: an Add refused tells it with the one
    // look-up of the key that the Add makes anyway.
    const std::shared_ptr<ElementoXml> nuovo = NuovaVoce();
    cGestCollectionsXml& raccolti = corrente_->CampiTenuti();
    if (!(fatta ? raccolti.Aggiungi(nuovo, *fatta) : raccolti.Aggiungi(nuovo, k))) {
        Scrivi();
        Avvia(arch);
        AggiungiLibera(corrente_->CampiTenuti(), nuovo, k, fatta);
    }
    NotaChiaveData(k);
    static_cast<cCampoXml&>(*nuovo).CopiaDati(d);
}

void Scrittura::Termine(cCampoXml& d) {
    if (ElementoDichiarazione(ElementoDi(d))) FineDichiarazione();
    Importazione().Progresso->AggiungiElemento();
}

// ---- the events of a file -------------------------------------------------------------------------

void CaricamentoXml::Percorri() {
    // Emptied also when the write throws: the reading ends then.
    struct Vuotati {
        std::vector<Passo>& passi;
        ~Vuotati() { passi.clear(); }
    } vuotati{passi_};
    for (const Passo& p : passi_) {
        if (p.termine) scrittura_->Termine(*p.dato);
        else scrittura_->Inizio(*p.dato);
    }
    // Each data node has one own step and one end step: the own steps let go first, the end
    // steps then leave each node to the one step alone.
    for (Passo& p : passi_)
        if (!p.termine) p.dato.reset();
    for (Passo& p : passi_)
        if (p.termine) RiciclaDato(std::move(p.dato));
}

std::unique_ptr<NodoXml> CaricamentoXml::NuovoNodo(NodoXml::Genere genere, NodoXml* padre) {
    std::unique_ptr<NodoXml> n = Ripreso(nodiLiberi_);
    if (!n) n = std::make_unique<NodoXml>();
    n->genere = genere;
    n->padre = padre;
    return n;
}

void CaricamentoXml::RiciclaNodo(std::unique_ptr<NodoXml> n) {
    for (auto& f : n->figli) RiciclaNodo(std::move(f));
    if (nodiLiberi_.size() >= kRiciclati) return;
    // As make_unique makes it, keeping the room of its texts and lists but of a long text (a
    // text may take up to ValoreMassimoXml bytes, and the nodes kept are many).
    n->genere = NodoXml::Genere::Documento;
    n->nome.clear();
    n->attributi.clear();
    if (n->testo.capacity() > kStanzaTenuta) std::string().swap(n->testo);
    n->testo.clear();
    n->figli.clear();
    n->padre = nullptr;
    nodiLiberi_.push_back(std::move(n));
}

std::shared_ptr<cCampoXml> CaricamentoXml::NuovoDato() {
    if (auto d = Ripreso(datiLiberi_)) return d;
    return std::make_shared<cCampoXml>();
}

void CaricamentoXml::RiciclaDato(std::shared_ptr<cCampoXml> d) {
    if (!d || d.use_count() != 1 || datiLiberi_.size() >= kRiciclati) return;
    d->Azzera();
    datiLiberi_.push_back(std::move(d));
}

void CaricamentoXml::Apertura(std::string nome, AttributiXml attributi) {
    Aperto* padre = Ultimo();
    // A node walked as it comes has its own step when its first child opens: with a child
    // element, its value is the one its map entry gave it.
    if (padre && scrittura_ && !padre->trattenuto && !padre->avviato) {
        padre->avviato = true;
        scrittura_->Inizio(*padre->dato);
    }
    NodoXml* padreXml = padre ? padre->nodo : documento_.get();
    auto n = scrittura_ ? NuovoNodo(NodoXml::Genere::Elemento, padreXml) : std::make_unique<NodoXml>();
    n->genere = NodoXml::Genere::Elemento;
    n->nome = std::move(nome);
    n->attributi = std::move(attributi);
    n->padre = padreXml;
    NodoXml* nodo = n.get();
    // Room for a few children at once: most elements of a return file have two or three.
    if (padreXml->figli.empty()) padreXml->figli.reserve(4);
    padreXml->figli.push_back(std::move(n));
    if (padre) ++padre->figli;
    // 2. The node under its key; kept nodes in their parent's collection (the load pass) or in
    // the tree of their declaration (the write walk), as the walk reads them.
    const bool trattenuto = !scrittura_ || (padre && padre->trattenuto) || ElementoDichiarazione(nodo);
    std::shared_ptr<cCampoXml> dato;
    if (!scrittura_) {
        std::string& chiave = chiave_;
        ChiaveFiglio(padre, nodo->nome, chiave);
        cGestCollectionsXml& collezione = padre ? *padre->dato->Campi() : radice_;
        dato = suite::Come<cCampoXml>(collezione.Add(TipoCampoXml, chiave));
        if (!dato) throw Errore(ErrOggetto, "Elemento non aggiunto: " + suite::Cp1252ToUtf8(nodo->nome));
    } else {
        // The key written where it stays, with no copy. Its siblings' keys differ folded
        // (ChiaviFigli), as a collection would have them.
        dato = NuovoDato();
        ChiaveFiglio(padre, nodo->nome, dato->Key);
        if (trattenuto) passi_.push_back(Passo{dato});
    }
    // The document is kept by the data tree that outlives the reading (the load pass); with a
    // write walk every data node is let go before its element, and nothing need keep it.
    dato->NodeXml = nodo;
    if (!scrittura_) dato->DocumentoXml = documento_;
    if (padre) dato->Parent(padre->dato);
    const cCampoXml* padreDati = padre ? padre->dato.get() : nullptr;
    if (padre && !padre->ambito) padre->ambito = ricerche_.Ambito(padreDati);
    const std::string radice = padre ? std::string() : ricerche_.Ambito(nullptr);
    const auto& risposta = ricerche_.Trova(*nodo, padreDati, padre ? *padre->ambito : radice, padre ? padre->catena : 0);
    // The answers outlive the write walk, which lets every data node go before the reading ends;
    // a data tree kept after the reading (the load pass) builds its paths as it is walked.
    if (scrittura_) dato->Percorso = &risposta.percorso;
    if (const auto& m = risposta.campo) {
        dato->CopiaDati(*m, risposta.archivio);
    } else if (debug_) {
        suite::MostraMessaggio("Il campo " + suite::Cp1252ToUtf8(nodo->nome) + " non è inserito nel file .lst",
                               suite::Pulsanti::OK);
    }
    Aperto& aperto = Apri();
    aperto.nodo = nodo;
    aperto.dato = std::move(dato);
    aperto.trattenuto = trattenuto;
    aperto.catena = risposta.catena;
}

void CaricamentoXml::Testo(std::string testo) {
    Aperto& a = *Ultimo();
    if (a.figli++ == 0) {
        a.primoTesto = true;
        // A copy only when the element's node keeps the text too.
        if (a.trattenuto) a.testo = testo;
        else a.testo = std::move(testo);
    }
    if (a.trattenuto) {
        auto n = scrittura_ ? NuovoNodo(NodoXml::Genere::Testo, a.nodo) : std::make_unique<NodoXml>();
        n->genere = NodoXml::Genere::Testo;
        n->testo = std::move(testo);
        n->padre = a.nodo;
        a.nodo->figli.push_back(std::move(n));
    }
    // 5. Every child counts on the fields bar.
    AggiungiCampo();
}

void CaricamentoXml::Chiusura() {
    // Taken off the open elements when done with (also when the write throws: the reading ends
    // then, and the open elements with it).
    struct Chiuso {
        CaricamentoXml& c;
        ~Chiuso() { c.Chiudi(); }
    } chiuso{*this};
    Aperto& a = *Ultimo();
    Aperto* padre = Penultimo();
    // 4. A node of one text child takes its text, one without children an empty value.
    if (a.figli == 0) a.dato->Value.clear();
    else if (a.figli == 1 && a.primoTesto) a.dato->Value = std::move(a.testo);
    if (padre) AggiungiCampo();
    if (!scrittura_) return;
    if (a.trattenuto) passi_.push_back(Passo{std::move(a.dato), true});
    if (a.trattenuto && padre && padre->trattenuto) return;
    // Written, then let go: the data node first, then its element, the last child of its parent.
    if (a.trattenuto) {
        Percorri();
    } else {
        if (!a.avviato) scrittura_->Inizio(*a.dato);
        scrittura_->Termine(*a.dato);
    }
    RiciclaDato(std::move(a.dato));
    auto& fratelli = a.nodo->padre->figli;
    RiciclaNodo(std::move(fratelli.back()));
    fratelli.pop_back();
}

// The files of the run in order, each checked whole before anything of it is read: a file that
// does not load (or is refused) is said and skipped; the others are read (from the events the
// check kept, when it kept them all). With a write walk each is written as it is read.
void LeggiFileXml(const std::vector<std::string>& fileScelti, cGestCollectionsXml& radice, Scrittura* scrittura) {
    Avanzamento& p = *Importazione().Progresso;
    ChiaviFigli radici;
    SequenzeChiavi sequenze;
    RicercheMappa ricerche;
    for (size_t i = 1; i < fileScelti.size(); ++i) {
        p.Didascalia("Scansione file: " + fileScelti[i]);
        FileInEsame(fileScelti[i]);
        DichiarazioneInEsame("");
        if (scrittura) scrittura->NuovoFile();
        // The count keeps the file's events when they fit: the file is then not read again.
        EventiXml eventi;
        const auto conteggio = ContaXml(fileScelti[i], &eventi);
        if (!conteggio) {
            suite::MostraMessaggio(std::string(gesttelem::TestoFileCorrotto) + "\n" + fileScelti[i], suite::Pulsanti::OK,
                                   suite::Icona::Esclamazione, "Attenzione!!");
            Annota(RigaRapporto{.file = fileScelti[i], .motivo = std::string(gesttelem::TestoFileCorrotto) +
                                                                 ": il file non è stato letto"});
            continue;
        }
        // A file without declarations would import nothing without a word.
        if (conteggio->dichiarazioni == 0)
            Segnala(kTitoloScansione, RigaRapporto{.file = fileScelti[i], .motivo = kNessunaDichiarazione}, StileAvviso);
        // 3. The walk advances the elements bar once per element.
        p.NumCampi(static_cast<double>(conteggio->nodi));
        p.AzzeraCampi();
        p.NumElem(p.NumElem() + static_cast<double>(conteggio->elementi));
        CaricamentoXml caricamento(radice, radici, sequenze, ricerche, scrittura);
        if (eventi.Completi())
            eventi.Ripeti(caricamento);
        else if (!LeggiXml(fileScelti[i], caricamento)) {
            suite::MostraMessaggio(std::string(gesttelem::TestoFileCorrotto) + "\n" + fileScelti[i], suite::Pulsanti::OK,
                                   suite::Icona::Esclamazione, "Attenzione!!");
            Annota(RigaRapporto{.file = fileScelti[i], .motivo = std::string(gesttelem::TestoFileCorrotto) +
                                                                 ": il file non è stato letto per intero"});
        }
        p.FineCampi();
        p.AzzeraCedimenti();
    }
    // The file stays named until the run closes its report: a walk of the whole tree after the
    // load writes the last file's declarations.
    DichiarazioneInEsame("");
}

}  // namespace

namespace {
// A run's walk, however it ends, leaves no archive open behind it.
struct ArchivioChiusoInFine {
    ArchivioChiusoInFine() = default;
    ArchivioChiusoInFine(const ArchivioChiusoInFine&) = delete;
    ArchivioChiusoInFine& operator=(const ArchivioChiusoInFine&) = delete;
    ~ArchivioChiusoInFine() { ChiudiArchivioXml(); }
};
}  // namespace

void ScansioneFileXml(const std::vector<std::string>& fileScelti) {
    auto& s = ModContr::Stato();
    if (!s.AlberoDatiXml) s.AlberoDatiXml = std::make_shared<cGestCollectionsXml>();
    LeggiFileXml(fileScelti, *s.AlberoDatiXml, nullptr);
}

void ElaboraCampiXml() {
    auto& s = ModContr::Stato();
    if (!s.AlberoDatiXml) return;
    DimenticaNumeriXml();
    AzzeraSostituzioniXml();
    AzzeraSostituzioni();
    const ArchivioChiusoInFine chiuso;
    Scrittura w;
    w.Elabora(*s.AlberoDatiXml);
    w.Fine();
    DimenticaNumeriXml();
}

void ImportaFileXml(const std::vector<std::string>& fileScelti) {
    DimenticaTestiNonRappresentabili();
    DimenticaNumeriXml();
    AzzeraSostituzioniXml();
    AzzeraSostituzioni();
    // Nothing stays in the data tree: each file's elements are written and let go as they come.
    cGestCollectionsXml radice;
    const ArchivioChiusoInFine chiuso;
    Scrittura w;
    LeggiFileXml(fileScelti, radice, &w);
    w.Fine();
    DimenticaNumeriXml();
}

}  // namespace importazione
