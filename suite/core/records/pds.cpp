// Descriptor sets (Pds): a descriptor's name looked up in the descriptor folders (the one set,
// the folders admitted beside it, and their states kept per scope of IstantaneaCartelle), its
// text read and kept per file, the descriptors a scope of DescrittoriFissi holds, the archives a
// set opens; and ISAM files opened by path (FileIsam), with the index selected on each handle.
#include "records/records.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "base/errore.h"
#include "base/resolver.h"
#include "base/tabella_interi.h"
#include "isam/apertura.h"
#include "records/firma_file.h"
#include "records/istantanea_cartelle.h"
#include "records/spazi.h"

namespace fs = std::filesystem;

namespace {

using namespace records::spazi;

std::mutex g_mutex;

// The index selected through FileIsam on each handle that has one (handle -> index), under
// g_mutex. The engines select an index on nearly every archive they open and open dozens per
// declarant: the table keeps no node per entry.
suite::TabellaPerIntero<int> g_indiceFile;
fs::path g_cartellaDescrittori;
std::atomic<unsigned long> g_generazioneCartella{1};  // changes at every ImpostaCartellaDescrittori
std::vector<fs::path> g_cartelleAmmesse;  // further folders of Pds::AmmettiCartella
std::atomic<Pds*> g_corrente{nullptr};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pds

namespace {

const Descrittore& DescrittoreVuoto() {
    static const Descrittore d;
    return d;
}

bool Dentro(const fs::path& base, const fs::path& p) {
    if (base.empty()) return false;
    std::error_code ec;
    fs::path b = fs::weakly_canonical(base, ec);
    if (ec) return false;
    fs::path q = fs::weakly_canonical(p, ec);
    if (ec) return false;
    auto bi = b.begin();
    auto qi = q.begin();
    for (; bi != b.end(); ++bi, ++qi) {
        if (bi->empty()) continue;  // trailing separator
        if (qi == q.end() || *qi != *bi) return false;
    }
    return true;
}

// The folders and the folder states seen by the loads of an IstantaneaCartelle on this thread.
struct Istantanea {
    std::shared_ptr<const std::vector<fs::path>> cartelle;
    std::map<std::string, std::optional<records::FirmaFile>> stati;
};
thread_local Istantanea* t_istantanea = nullptr;

// The descriptors a scope of records::DescrittoriFissi loaded, by name, with the error of a load
// that failed. The folders (the data root's among them) are the scope's snapshot's.
struct DescrittoreFisso {
    std::shared_ptr<const Descrittore> d;
    std::shared_ptr<const fs::path> file;
    std::string errore;
};
struct Fissi {
    unsigned long numero;
    std::unordered_map<std::string, DescrittoreFisso> caricati;
};
thread_local Fissi* t_fissi = nullptr;
std::atomic<unsigned long> g_prossimiFissi{1};

std::optional<records::FirmaFile> StatoCartella(const fs::path& cartella) {
    if (!t_istantanea) return records::FirmaDi(cartella);
    auto [it, nuovo] = t_istantanea->stati.try_emplace(cartella.native());
    if (nuovo) it->second = records::FirmaDi(cartella);
    return it->second;
}

// The folders as last laid on this thread, with the numbers of the settings they were laid
// from: every load asks for them, and they change only when a root or the set folder is set.
struct CartelleFatte {
    unsigned long radici = 0;
    unsigned long cartella = 0;
    std::shared_ptr<const std::vector<fs::path>> cartelle;
};
thread_local CartelleFatte t_cartelle;

// The vector stays as it was laid; a change of the settings lays a new one.
const std::shared_ptr<const std::vector<fs::path>>& CartelleTrovate() {
    // The numbers are read before the settings: a setting changed meanwhile gives other numbers
    // at the next call, which lays the folders again.
    const unsigned long radici = suite::GenerazioneRadici();
    const unsigned long cartella = g_generazioneCartella.load();
    if (t_cartelle.cartelle && t_cartelle.radici == radici && t_cartelle.cartella == cartella && radici != 0 &&
        cartella != 0)
        return t_cartelle.cartelle;
    std::vector<fs::path> c;
    fs::path impostata = Pds::CartellaDescrittori();
    if (!impostata.empty()) c.push_back(impostata);
    fs::path radice = suite::RadiceDati();
    if (!radice.empty()) c.push_back(radice / "descrittori");
    c.push_back(fs::path(REDDITI_DATA_DIR) / "descriptors");
    t_cartelle.cartelle = std::make_shared<const std::vector<fs::path>>(std::move(c));
    t_cartelle.radici = radici;
    t_cartelle.cartella = cartella;
    return t_cartelle.cartelle;
}

// Valid while the load that asked runs.
const std::vector<fs::path>& CartelleRicerca() {
    if (!t_istantanea) return *CartelleTrovate();
    if (!t_istantanea->cartelle) t_istantanea->cartelle = CartelleTrovate();
    return *t_istantanea->cartelle;
}

using records::FirmaDi;
using records::Stabile;
using Firma = records::FirmaFile;

// What the look-up of a name in a descriptor folder found, with the folder's state when it was
// looked at. Every return object loads its descriptors again, and most names are looked for in
// folders that do not hold them (the set folder before the shipped one). An entry is used only
// while the folder is in the state it was looked at (adding, removing or renaming an entry
// changes its time) and a file found is still a regular file; a folder changed too recently to
// tell a later change apart by its time is not remembered.
struct RicercaInCartella {
    Firma cartella;
    std::optional<fs::path> trovato;
};
std::mutex g_mutexRicerche;
std::map<std::string, RicercaInCartella> g_ricerche;
constexpr size_t kMaxRicerche = 256;

// The file named `file` (compared without regard to case) in the folder, if any; `firma` gets
// the stat of the file found.
std::optional<fs::path> TrovaInCartella(const fs::path& cartella, const std::string& file,
                                        std::optional<Firma>& firma) {
    firma.reset();
    const std::string chiave = cartella.native() + '\0' + file;
    // Joined as text: this runs for every load, and the name is a single component.
    const std::string& c = cartella.native();
    const std::string esatto = c.empty() || c.back() == '/' ? c + file : c + '/' + file;
    std::optional<fs::path> esattoNoto;  // the name as given was the file found here
    {
        std::lock_guard<std::mutex> l(g_mutexRicerche);
        auto it = g_ricerche.find(chiave);
        if (it != g_ricerche.end() && it->second.trovato && it->second.trovato->native() == esatto)
            esattoNoto = it->second.trovato;
    }
    // A file of exactly that name wins whatever else the folder holds: where it was found last
    // time, it is looked for first, without looking at the folder.
    if (esattoNoto) {
        firma = FirmaDi(esatto.c_str());
        if (firma && firma->regolare) return esattoNoto;
        firma.reset();
    }
    const auto stato = StatoCartella(cartella);
    // No folder there (or none that can be read): no file in it either.
    if (!stato) return std::nullopt;
    {
        std::lock_guard<std::mutex> l(g_mutexRicerche);
        auto it = g_ricerche.find(chiave);
        if (it != g_ricerche.end() && it->second.cartella == *stato) {
            if (!it->second.trovato) return std::nullopt;
            firma = FirmaDi(*it->second.trovato);
            if (firma && firma->regolare) return it->second.trovato;
            firma.reset();
        }
    }
    auto ricorda = [&](const std::optional<fs::path>& trovato) {
        if (!Stabile(*stato)) return;
        const auto dopo = FirmaDi(cartella);
        if (!dopo || !(*dopo == *stato)) return;
        std::lock_guard<std::mutex> l(g_mutexRicerche);
        if (g_ricerche.size() >= kMaxRicerche) g_ricerche.clear();
        g_ricerche[chiave] = {*stato, trovato};
    };
    const fs::path diretto(esatto);
    firma = FirmaDi(diretto);
    if (firma && firma->regolare) {
        ricorda(diretto);
        return diretto;
    }
    firma.reset();
    std::error_code ec;
    std::optional<fs::path> trovato;
    bool omonimo = false;  // an entry of that name that is not a regular file (kept out of memory)
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        if (!Uguali(it->path().filename().string(), file)) continue;
        auto f = FirmaDi(it->path());
        if (f && f->regolare) {
            trovato = it->path();
            firma = f;
            break;
        }
        omonimo = true;
    }
    if (!ec && !omonimo) ricorda(trovato);
    return trovato;
}

// A descriptor file is read and checked once while it stays the same: the engines load their
// descriptor on every computation, and every post-import step opens a return object that loads
// the descriptors of all its quadri. A file whose stat is the one it was read with, changed long
// enough ago, is taken as read; any other is read again and compared by its text.
struct DescrittoreInMemoria {
    std::string testo;
    std::optional<Firma> firma;  // the file's when its text was read
    std::shared_ptr<const Descrittore> d;
};
std::mutex g_mutexLetti;
std::map<std::string, DescrittoreInMemoria> g_letti;
constexpr size_t kMaxLetti = 256;
constexpr size_t kMaxTestoInMemoria = 1 << 20;

std::optional<std::string> TestoDi(const fs::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string t;
    char buf[16384];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && t.size() <= kMaxTestoInMemoria) t.append(buf, n);
    const bool ok = !std::ferror(f) && t.size() <= kMaxTestoInMemoria;
    std::fclose(f);
    if (!ok) return std::nullopt;
    return t;
}

// `firma`: the file's stat just taken (nullopt when none was).
std::shared_ptr<const Descrittore> DescrittoreLetto(const fs::path& file, std::optional<Firma> firma,
                                                    std::string& errore) {
    const std::string chiave = file.string();
    if (!firma) firma = FirmaDi(file);
    if (firma) {
        std::lock_guard<std::mutex> l(g_mutexLetti);
        auto it = g_letti.find(chiave);
        if (it != g_letti.end() && it->second.firma && *it->second.firma == *firma && Stabile(*it->second.firma))
            return it->second.d;
    }
    auto testo = TestoDi(file);
    if (!testo) {
        // Too long to keep, or unreadable now: read and told as any file is, and not kept.
        auto d = CaricaDescrittore(file, errore);
        return d ? std::make_shared<const Descrittore>(std::move(*d)) : nullptr;
    }
    {
        std::lock_guard<std::mutex> l(g_mutexLetti);
        auto it = g_letti.find(chiave);
        if (it != g_letti.end() && it->second.testo == *testo) {
            it->second.firma = firma;
            return it->second.d;
        }
    }
    auto d = CaricaDescrittoreDaTesto(file.filename().string(), *testo, errore);
    if (!d) return nullptr;
    auto letto = std::make_shared<const Descrittore>(std::move(*d));
    // The stat was taken before the text was read: a change while reading gives the file other
    // times, so the next load reads it again.
    std::lock_guard<std::mutex> l(g_mutexLetti);
    if (g_letti.size() >= kMaxLetti) g_letti.clear();
    g_letti[chiave] = {std::move(*testo), firma, letto};
    return letto;
}

}  // namespace

records::IstantaneaCartelle::IstantaneaCartelle() : esterna_(t_istantanea == nullptr) {
    if (esterna_) t_istantanea = new Istantanea;
}

records::IstantaneaCartelle::~IstantaneaCartelle() {
    if (!esterna_) return;
    delete t_istantanea;
    t_istantanea = nullptr;
}

records::DescrittoriFissi::DescrittoriFissi() : esterna_(t_fissi == nullptr) {
    if (esterna_) t_fissi = new Fissi{g_prossimiFissi++, {}};
}

records::DescrittoriFissi::~DescrittoriFissi() {
    if (!esterna_) return;
    delete t_fissi;
    t_fissi = nullptr;
}

unsigned long records::DescrittoriFissi::Corrente() { return t_fissi ? t_fissi->numero : 0; }

Pds::Pds() = default;

Pds::~Pds() {
    Chiudi();
    Pds* io = this;
    g_corrente.compare_exchange_strong(io, nullptr);
}

void Pds::ImpostaCartellaDescrittori(const fs::path& cartella) {
    std::lock_guard<std::mutex> l(g_mutex);
    g_cartellaDescrittori = cartella;
    ++g_generazioneCartella;
}

fs::path Pds::CartellaDescrittori() {
    std::lock_guard<std::mutex> l(g_mutex);
    return g_cartellaDescrittori;
}

void Pds::AmmettiCartella(const fs::path& cartella) {
    if (cartella.empty()) return;
    std::lock_guard<std::mutex> l(g_mutex);
    if (std::find(g_cartelleAmmesse.begin(), g_cartelleAmmesse.end(), cartella) == g_cartelleAmmesse.end())
        g_cartelleAmmesse.push_back(cartella);
}

namespace {

// How a plain name was last resolved, for the loads of later groups (each opening of a return
// object is one, and loads the same few dozen names): the folders looked in, the state of each
// one before the folder that held the file (and of that one too when the name matched only
// without regard to case), the file and its stat. While all of them are as they were, every one
// of them changed long enough ago to tell, the same file is found again with the same text: its
// descriptor is taken without looking the name up again. The file's own stat is still taken at
// every such load.
struct NomeRisolto {
    std::vector<std::string> cartelle;
    std::vector<std::optional<Firma>> stati;  // one per folder looked at
    // Shared with the sets loaded from it: a path copied for each load costs far more than a count.
    std::shared_ptr<const fs::path> file;
    Firma firma;
    std::shared_ptr<const Descrittore> d;
};
std::mutex g_mutexNomi;
std::unordered_map<std::string, std::shared_ptr<const NomeRisolto>> g_nomi;
constexpr size_t kMaxNomi = 256;

bool StesseCartelle(const std::vector<std::string>& a, const std::vector<fs::path>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i].native()) return false;
    return true;
}

std::shared_ptr<const Descrittore> GiaRisolto(const std::string& minuscolo, const std::vector<fs::path>& cartelle,
                                              std::shared_ptr<const fs::path>& file) {
    std::shared_ptr<const NomeRisolto> n;
    {
        std::lock_guard<std::mutex> l(g_mutexNomi);
        auto it = g_nomi.find(minuscolo);
        if (it == g_nomi.end()) return nullptr;
        n = it->second;
    }
    if (!StesseCartelle(n->cartelle, cartelle)) return nullptr;
    for (size_t i = 0; i < n->stati.size(); ++i) {
        const auto stato = StatoCartella(cartelle[i]);
        if (stato.has_value() != n->stati[i].has_value()) return nullptr;
        if (stato && !(*stato == *n->stati[i])) return nullptr;
    }
    const auto firma = FirmaDi(*n->file);
    if (!firma || !firma->regolare || !(*firma == n->firma)) return nullptr;
    file = n->file;
    return n->d;
}

void RicordaRisolto(const std::string& minuscolo, const std::vector<fs::path>& cartelle, const fs::path& file,
                    const std::optional<Firma>& firma, const std::shared_ptr<const Descrittore>& d) {
    if (!firma || !firma->regolare || !Stabile(*firma) || !d) return;
    auto n = std::make_shared<NomeRisolto>();
    bool trovata = false;
    for (const auto& c : cartelle) {
        const std::string& t = c.native();
        const bool qui = file.parent_path().native() == (t.size() > 1 && t.back() == '/' ? t.substr(0, t.size() - 1) : t);
        const bool esatto = qui && file.native() == (t.empty() || t.back() == '/' ? t + minuscolo : t + '/' + minuscolo);
        trovata = qui;
        // A file of exactly that name wins whatever else its folder holds.
        if (esatto) break;
        const auto stato = StatoCartella(c);
        if (stato && !Stabile(*stato)) return;
        if (stato) {
            // Only what a folder's look-up remembered (no entry of that name at all, or this
            // file found without regard to case) stays so while the folder is as it is.
            std::lock_guard<std::mutex> l(g_mutexRicerche);
            auto it = g_ricerche.find(t + '\0' + minuscolo);
            if (it == g_ricerche.end() || !(it->second.cartella == *stato)) return;
            if (qui ? !it->second.trovato || it->second.trovato->native() != file.native() : it->second.trovato.has_value())
                return;
        }
        n->stati.push_back(stato);
        if (qui) break;
    }
    if (!trovata) return;
    for (const auto& c : cartelle) n->cartelle.push_back(c.native());
    n->file = std::make_shared<const fs::path>(file);
    n->firma = *firma;
    n->d = d;
    std::lock_guard<std::mutex> l(g_mutexNomi);
    if (g_nomi.size() >= kMaxNomi) g_nomi.clear();
    g_nomi[minuscolo] = std::move(n);
}

// The load of a descriptor by its name (spaces taken off, '/' separators) from the folders.
bool CaricaPerNome(const std::string& nome, std::shared_ptr<const Descrittore>& desc,
                   std::shared_ptr<const fs::path>& file, std::string& errore) {
    std::optional<fs::path> trovato;
    std::optional<Firma> firma;
    const std::vector<fs::path>& cartelle = CartelleRicerca();
    if (nome.find('/') != std::string::npos) {
        // A path: absolute inside the data root or a descriptor folder, or relative to the root.
        fs::path p(nome);
        if (p.extension().empty()) p += ".x";
        std::optional<fs::path> candidato;
        if (p.is_absolute()) {
            bool ammesso = Dentro(suite::RadiceDati(), p);
            for (const auto& c : cartelle) ammesso = ammesso || Dentro(c, p);
            std::vector<fs::path> ammesse;
            {
                std::lock_guard<std::mutex> l(g_mutex);
                ammesse = g_cartelleAmmesse;
            }
            for (const auto& c : ammesse) ammesso = ammesso || Dentro(c, p);
            if (ammesso) candidato = p;
        } else {
            candidato = suite::RisolviPercorso(p.string());
        }
        if (!candidato) {
            errore = "Descrittore fuori dalle cartelle ammesse: " + nome;
            return false;
        }
        firma = FirmaDi(*candidato);
        if (firma && firma->regolare)
            trovato = candidato;
        else if (auto t = TrovaInCartella(candidato->parent_path(), candidato->filename().string(), firma))
            trovato = t;
    } else {
        if (nome.find("..") != std::string::npos) {
            errore = "Nome del descrittore non valido: " + nome;
            return false;
        }
        // Ending in ".x" without regard to case.
        std::string minuscolo = nome;
        if (minuscolo.size() < 2 || minuscolo[minuscolo.size() - 2] != '.' ||
            (minuscolo.back() != 'x' && minuscolo.back() != 'X'))
            minuscolo += ".x";
        const testo::PiegaLocale piega;
        for (char& c : minuscolo) c = piega.Minuscola(c);
        // Within a snapshot of the folders, a name resolved as before is taken as it was, with
        // the file it was found in: a set knows its file (and the folder of its help) whether it
        // was loaded within a snapshot or not.
        if (t_istantanea) {
            if (auto d = GiaRisolto(minuscolo, cartelle, file)) {
                desc = std::move(d);
                return true;
            }
        }
        for (const auto& c : cartelle)
            if ((trovato = TrovaInCartella(c, minuscolo, firma))) break;
        if (trovato && t_istantanea) {
            std::string e;
            desc = DescrittoreLetto(*trovato, firma, e);
            if (!desc) {
                errore = e;
                return false;
            }
            RicordaRisolto(minuscolo, cartelle, *trovato, firma, desc);
            file = std::make_shared<const fs::path>(std::move(*trovato));
            return true;
        }
    }
    if (!trovato) {
        errore = "Descrittore non trovato: " + nome;
        return false;
    }
    std::string e;
    desc = DescrittoreLetto(*trovato, firma, e);
    if (!desc) {
        errore = e;
        return false;
    }
    file = std::make_shared<const fs::path>(std::move(*trovato));
    return true;
}

}  // namespace

namespace {

// A descriptor's name as the loads take it: no surrounding spaces, '/' separators.
std::string NomeDescrittore(std::string_view nome) {
    std::string n = SenzaSpazi(nome);
    std::replace(n.begin(), n.end(), '\\', '/');
    return n;
}

}  // namespace

std::shared_ptr<const Descrittore> Pds::Condiviso(std::string_view nomeIn, std::string& errore) {
    if (t_fissi) {
        if (auto it = t_fissi->caricati.find(NomeDescrittore(nomeIn)); it != t_fissi->caricati.end()) {
            if (!it->second.d) errore = it->second.errore;
            return it->second.d;
        }
    }
    Pds p;
    if (!p.Load(nomeIn)) {
        errore = p.UltimoErrore();
        return nullptr;
    }
    return p.DescrizioneCondivisa();
}

bool Pds::Load(std::string_view nomeIn) {
    Chiudi();
    desc_.reset();
    file_.reset();
    errore_.clear();
    const std::string nome = NomeDescrittore(nomeIn);
    if (nome.empty() || nome.find('\0') != std::string::npos) {
        errore_ = "Nome del descrittore vuoto";
        return false;
    }
    // Within a scope of fixed descriptors a name is looked up and read once.
    if (t_fissi) {
        if (auto it = t_fissi->caricati.find(nome); it != t_fissi->caricati.end()) {
            desc_ = it->second.d;
            file_ = it->second.file;
            errore_ = it->second.errore;
            return desc_ != nullptr;
        }
    }
    std::shared_ptr<const fs::path> file;
    const bool ok = CaricaPerNome(nome, desc_, file, errore_);
    // No file handed back reads as an empty one (File, BasePath): nothing to share then.
    if (ok && file && !file->empty()) file_ = std::move(file);
    if (t_fissi) t_fissi->caricati[nome] = {desc_, file_, errore_};
    return ok;
}

std::shared_ptr<::Record> Pds::Record(int n) {
    const LayoutDescrittore* l = desc_ ? desc_->Layout(n) : nullptr;
    if (!l) {
        errore_ = "Layout " + std::to_string(n) + " inesistente" + (desc_ ? " nel descrittore " + desc_->nome : "");
        return std::make_shared<::Record>();
    }
    auto r = std::make_shared<::Record>(desc_, n);
    int a = l->archivio;
    for (auto [num, h] : handle_)
        if (num == a) r->fdArchivio(h);
    return r;
}

std::shared_ptr<::Record> Pds::Record(int n, std::shared_ptr<::Record>& riuso) {
    // Rinnova takes only a record of layout n of this descriptor (none when there is no such
    // layout): the layout is then the record's own, not looked up again.
    if (!riuso || riuso.use_count() != 1 || !riuso->Rinnova(desc_, n)) return Record(n);
    auto r = std::move(riuso);
    int a = r->Layout()->archivio;
    for (auto [num, h] : handle_)
        if (num == a) r->fdArchivio(h);
    return r;
}

DefinizioneArchivio Pds::DefinizioneDa(const Descrittore& d, int archivio) {
    DefinizioneArchivio def{0, {}};
    if (auto* a = d.Archivio(archivio)) def.lunghezzaRecord = a->lunghezzaRecord;
    for (auto* x : d.IndiciArchivio(archivio)) {
        IndiceIsam i;
        i.duplicati = x->duplicati;
        for (const auto& s : x->segmenti) i.segmenti.push_back({s.inizio, s.lunghezza, s.tipo});
        def.indici.push_back(std::move(i));
    }
    return def;
}

namespace {

// Whether an archive's index `x` is the descriptor's index `y`.
bool StessoIndice(const IndiceIsam& x, const IndiceDescrittore& y) {
    if (x.duplicati != y.duplicati || x.segmenti.size() != y.segmenti.size()) return false;
    for (size_t s = 0; s < y.segmenti.size(); ++s)
        if (x.segmenti[s].inizio != y.segmenti[s].inizio || x.segmenti[s].lunghezza != y.segmenti[s].lunghezza ||
            x.segmenti[s].tipo != y.segmenti[s].tipo)
            return false;
    return true;
}

// Whether an archive on disk is the one the descriptor declares as archive `n` (`a`, or none):
// its record length and, in the order of their numbers (equal numbers in the descriptor's order),
// its indexes (as DefinizioneDa lays them). Compared in place: the engines open their
// descriptors' archives on every computation. The archive's indexes of the descriptor are put in
// that order in one walk of its indexes; the archives hold five at most.
bool CorrispondeAlDescrittore(const DefinizioneArchivio* su, const Descrittore& d, int n,
                              const ArchivioDescrittore* a) {
    if (!su || su->lunghezzaRecord != (a ? a->lunghezzaRecord : 0)) return false;
    std::array<const IndiceDescrittore*, 8> ordine{};
    const size_t attesi = su->indici.size();
    if (attesi > ordine.size()) return false;  // not an archive the archive layer makes
    size_t trovati = 0;
    for (const IndiceDescrittore& y : d.indici) {
        if (y.archivio != n) continue;
        if (trovati == attesi) return false;  // more indexes than the archive has
        size_t i = trovati++;
        for (; i > 0 && ordine[i - 1]->numero > y.numero; --i) ordine[i] = ordine[i - 1];
        ordine[i] = &y;
    }
    if (trovati != attesi) return false;
    for (size_t i = 0; i < trovati; ++i)
        if (!StessoIndice(su->indici[i], *ordine[i])) return false;
    return true;
}

}  // namespace

int Pds::Apri(int n, bool secondo) {
    if (!desc_) {
        errore_ = "Nessun descrittore caricato";
        return -1;
    }
    const ArchivioDescrittore* a = desc_->Archivio(n);
    if (!a) {
        errore_ = "Archivio " + std::to_string(n) + " non dichiarato nel descrittore " + desc_->nome;
        return -1;
    }
    int h = RED_isamoo(a->nome.c_str(), "u", "m");
    // A missing archive is created, unless it belongs to an outside procedure: an empty one laid
    // here would read as that procedure's data.
    if (h < 0 && get_iserrno() == isam::ArchivioMancante && !a->esterno) {
        DefinizioneArchivio def = DefinizioneDa(*desc_, n);
        int c = ais_build(a->nome.c_str(), def);
        if (c != 0 && get_iserrno() != isam::ArchivioEsistente) {
            errore_ = "Impossibile creare l'archivio " + a->nome + ": " + isam::DescrizioneErrore(get_iserrno());
            return -1;
        }
        h = RED_isamoo(a->nome.c_str(), "u", "m");
    }
    if (h < 0) {
        errore_ = "Impossibile aprire l'archivio " + a->nome + ": " + isam::DescrizioneErrore(get_iserrno());
        return -1;
    }
    // The archive on disk must be the one the descriptor declares.
    if (!CorrispondeAlDescrittore(isam::Definizione(h), *desc_, n, a)) {
        isamcl(h);
        errore_ = "L'archivio " + a->nome + " non corrisponde al descrittore " + desc_->nome;
        return -1;
    }
    // Room for every archive of the descriptor at the first open: the engines open them all.
    auto& maniglie = secondo ? secondi_ : handle_;
    if (maniglie.capacity() == 0) maniglie.reserve(desc_->archivi.size());
    maniglie.emplace_back(n, h);
    return h;
}

int Pds::ApriArchivio(int n) {
    for (auto [num, h] : handle_)
        if (num == n) return h;
    return Apri(n, false);
}

int Pds::Handle(int n) { return ApriArchivio(n); }

int Pds::SecondoHandle(int n) {
    for (auto [num, h] : secondi_)
        if (num == n) return h;
    if (ApriArchivio(n) < 0) return -1;
    return Apri(n, true);
}

std::string Pds::HelpFile() const {
    if (!desc_) return "";
    auto* l = desc_->Layout(0);
    return l ? l->help : "";
}

std::string Pds::BasePath() const {
    if (!file_ || file_->empty()) return "";
    std::string s = file_->parent_path().string();
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

std::string Pds::Versione() const { return desc_ ? desc_->versione : ""; }
std::string Pds::Conteggio() const { return desc_ ? desc_->conteggio : ""; }
std::string Pds::Nome() const { return desc_ ? desc_->nome : ""; }

void Pds::Attiva() { g_corrente = this; }
Pds* Pds::Corrente() { return g_corrente.load(); }

void Pds::Chiudi() {
    for (auto [n, h] : secondi_) isamcl(h);
    for (auto [n, h] : handle_) isamcl(h);
    secondi_.clear();
    handle_.clear();
}

int Pds::NumeroLayout() const { return desc_ ? static_cast<int>(desc_->layout.size()) : 0; }
int Pds::NumeroArchivi() const { return desc_ ? static_cast<int>(desc_->archivi.size()) : 0; }
const Descrittore& Pds::Descrizione() const { return desc_ ? *desc_ : DescrittoreVuoto(); }
const LayoutDescrittore* Pds::Layout(int n) const { return desc_ ? desc_->Layout(n) : nullptr; }

// ---------------------------------------------------------------------------------------------
// FileIsam

int records::IndiceSelezionato(int handle) {
    std::lock_guard<std::mutex> l(g_mutex);
    const int* indice = g_indiceFile.Trova(handle);
    return indice ? *indice : 0;
}

FileIsam::~FileIsam() { Close(); }

bool FileIsam::Open(std::string_view percorso, int a, int b, int c) {
    // A file that is not open holds no entry in the table of keys (see Close).
    if (handle_ >= 0) Close();
    // The name given with its length, read as a C name (up to a NUL in it) by the archives: the
    // engines open their archives many times for every declarant.
    const std::string_view nome = SenzaSpaziVista(percorso);
    bool aggiorna = a == 3 || (a & 2) != 0;
    (void)b;
    (void)c;
    handle_ = isam::ApriRedirezionato(nome, aggiorna);
    if (handle_ < 0) {
        errore_ = get_iserrno();
        if (errore_ == 0) errore_ = isam::NonAperto;
        handle_ = -1;
        return false;
    }
    errore_ = 0;
    indice_ = 0;
    return true;
}

void FileIsam::Close() {
    if (handle_ >= 0) {
        isamcl(handle_);
        if (indiceTenuto_) {
            std::lock_guard<std::mutex> l(g_mutex);
            g_indiceFile.Togli(handle_);
        }
    }
    handle_ = -1;
    indiceTenuto_ = false;
}

bool FileIsam::SetKey(int n) {
    if (handle_ < 0 || isamkey(handle_, n) != 0) return false;
    indice_ = n;
    // Only this file puts its handle in the table, and Close takes it out again: while nothing is
    // put, the table answers 0 for the handle, the first key most groups select.
    if (n != 0 || indiceTenuto_) {
        std::lock_guard<std::mutex> l(g_mutex);
        g_indiceFile.Metti(handle_, n);
        indiceTenuto_ = true;
    }
    return true;
}

const DefinizioneArchivio* FileIsam::Definizione() const { return isam::Definizione(handle_); }
int FileIsam::LunghezzaRecord() const { return isam::LunghezzaRecord(handle_); }

int FileIsam::NumeroIndici() const {
    auto* d = Definizione();
    return d ? static_cast<int>(d->indici.size()) : 0;
}

int FileIsam::NumeroSegmenti(int indice) const {
    auto* d = Definizione();
    if (!d || indice < 0 || static_cast<size_t>(indice) >= d->indici.size()) return 0;
    return static_cast<int>(d->indici[static_cast<size_t>(indice)].segmenti.size());
}

SegmentoChiave FileIsam::Segmento(int indice, int parte) const {
    // One look-up of the definition: the import reads every key part of its archives this way.
    const auto* d = Definizione();
    if (!d || indice < 0 || static_cast<size_t>(indice) >= d->indici.size() || parte < 0) return {-1, 0, -1};
    const auto& segmenti = d->indici[static_cast<size_t>(indice)].segmenti;
    if (static_cast<size_t>(parte) >= segmenti.size()) return {-1, 0, -1};
    return segmenti[static_cast<size_t>(parte)];
}
