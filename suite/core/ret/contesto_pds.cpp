#include "ret/contesto_pds.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"

namespace {

struct Contesto {
    std::array<int32_t, pds::NumeroSlot> slot{};
    std::unique_ptr<Pds> set;
    // Sets whose layouts were replaced while their archives stay published (WInitRtools).
    std::vector<std::unique_ptr<Pds>> precedenti;
    std::vector<int32_t> layout;  // the layout handles this context made
};

// A layout of a loaded set, where the set's descriptor holds it: the descriptor never changes
// and is kept alive by the entry, so the layout is not copied at every load (the engines load
// their sets for every declarant).
struct LayoutRegistrato {
    std::string set;
    std::shared_ptr<const Descrittore> descrittore;
    const LayoutDescrittore* layout = nullptr;
};

std::mutex g_mutex;
std::map<const int32_t*, std::unique_ptr<Contesto>> g_contesti;
std::map<int32_t, LayoutRegistrato> g_layout;
int32_t g_prossimoLayout = pds::BaseHandleLayout;
std::set<char*> g_ambienti;
std::set<void*> g_blocchi;

// Contexts and environment blocks released, kept for the next ones: the engines create and
// release both for every computation, and blocks of 4 KB are the allocations that make the heap
// consolidate. A reused context is reset as a new one is, a reused block zeroed as calloc's.
constexpr size_t kMassimoRiusati = 8;
std::vector<std::unique_ptr<Contesto>> g_contestiLiberi;
struct AmbientiLiberi : std::vector<char*> {
    ~AmbientiLiberi() {
        for (char* a : *this) std::free(a);
    }
};
AmbientiLiberi g_ambientiLiberi;

// The semaphore environment: one block for the process, so that its holds belong to it.
std::array<char, 64> g_semaforo{};

Contesto* Trova(const int32_t* p) {
    auto it = g_contesti.find(p);
    return it == g_contesti.end() ? nullptr : it->second.get();
}

void Azzera(Contesto& c) {
    c.slot.fill(0);
    for (int i = 0; i < pds::MassimoArchivi; ++i) c.slot[pds::SlotArchivio(i)] = pds::NessunHandle;
}

void TogliLayout(Contesto& c) {
    for (int32_t h : c.layout) g_layout.erase(h);
    c.layout.clear();
    for (int k = 0; k < pds::MassimoLayout; ++k) c.slot[pds::SlotLayout(k)] = 0;
}

const LayoutDescrittore* LayoutDi(int32_t handle) {
    auto it = g_layout.find(handle);
    return it == g_layout.end() ? nullptr : it->second.layout;
}

char* NuovoAmbiente() {
    char* a = nullptr;
    if (!g_ambientiLiberi.empty()) {
        a = g_ambientiLiberi.back();
        g_ambientiLiberi.pop_back();
        std::memset(a, 0, pds::DimensioneAmbiente);
    } else {
        a = static_cast<char*>(std::calloc(pds::DimensioneAmbiente, 1));
    }
    if (a) g_ambienti.insert(a);
    return a;
}

}  // namespace

int32_t* lpPds = nullptr;
char* lpKelWinEnviroment = nullptr;
void* g_lpSemaforoEnv = g_semaforo.data();

namespace pds {

int32_t* CreaContesto() {
    std::lock_guard<std::mutex> l(g_mutex);
    std::unique_ptr<Contesto> c;
    if (!g_contestiLiberi.empty()) {
        c = std::move(g_contestiLiberi.back());
        g_contestiLiberi.pop_back();
    } else {
        c = std::make_unique<Contesto>();
    }
    Azzera(*c);
    int32_t* p = c->slot.data();
    g_contesti.emplace(p, std::move(c));
    return p;
}

bool ContestoValido(const int32_t* contesto) {
    std::lock_guard<std::mutex> l(g_mutex);
    return Trova(contesto) != nullptr;
}

Pds* PdsDelContesto(const int32_t* contesto) {
    std::lock_guard<std::mutex> l(g_mutex);
    Contesto* c = Trova(contesto);
    return c ? c->set.get() : nullptr;
}

bool CaricaNelContesto(int32_t* contesto, const std::string& nome, bool apriArchivi, int primo,
                       std::string& errore) {
    errore.clear();
    auto set = std::make_unique<Pds>();
    if (!set->Load(nome)) {
        errore = "Impossibile caricare il descrittore \"" + nome + "\": " + set->UltimoErrore();
        return false;
    }
    const Descrittore& d = set->Descrizione();
    for (const auto& l : d.layout) {
        if (l.numero < 0 || l.numero >= MassimoLayout) {
            errore = "Il descrittore \"" + nome + "\" ha il layout " + std::to_string(l.numero) +
                     " fuori dall'intervallo 0-" + std::to_string(MassimoLayout - 1);
            return false;
        }
    }
    std::vector<int> ordine;
    std::array<int32_t, MassimoArchivi> maniglie{};  // the handle of each archive of `ordine`
    if (apriArchivi) {
        if (static_cast<int>(d.archivi.size()) > MassimoArchivi) {
            errore = "Il descrittore \"" + nome + "\" ha troppi archivi";
            return false;
        }
        if (d.Archivio(primo)) ordine.push_back(primo);
        for (const auto& a : d.archivi)
            if (a.numero != primo || !d.Archivio(primo)) ordine.push_back(a.numero);
        // Archive numbers may repeat a logical archive; each number gets a handle of its own.
        for (size_t i = 0; i < ordine.size(); ++i) {
            const int n = ordine[i];
            maniglie[i] = set->ApriArchivio(n);
            if (maniglie[i] < 0) {
                errore = "Errore in fase di apertura dell'archivio \"" + d.Archivio(n)->nome + "\"";
                return false;  // the set closes what it opened
            }
        }
    }
    std::lock_guard<std::mutex> l(g_mutex);
    Contesto* c = Trova(contesto);
    if (!c) {
        errore = "Contesto del descrittore non valido";
        return false;
    }
    TogliLayout(*c);
    const std::shared_ptr<const Descrittore> descrittore = set->DescrizioneCondivisa();
    for (const auto& ld : d.layout) {
        int32_t h = g_prossimoLayout++;
        g_layout.emplace(h, LayoutRegistrato{nome, descrittore, &ld});
        c->layout.push_back(h);
        c->slot[SlotLayout(ld.numero)] = h;
    }
    if (apriArchivi) {
        for (int i = 0; i < MassimoArchivi; ++i) c->slot[SlotArchivio(i)] = NessunHandle;
        for (size_t i = 0; i < ordine.size(); ++i) c->slot[SlotArchivio(static_cast<int>(i))] = maniglie[i];
        c->precedenti.clear();  // the archives they held are no longer published
        c->set = std::move(set);  // the previous set (if any) closes its archives
    } else {
        // Layouts only: the archives the context already holds stay open and published.
        if (c->set) c->precedenti.push_back(std::move(c->set));
        c->set = std::move(set);
    }
    return true;
}

}  // namespace pds

int InitEnvironment(const char* nome, char** ambiente, int32_t** contesto) {
    if (!ambiente || !contesto) return -1;
    std::string n = nome ? nome : "";
    int32_t* c = pds::CreaContesto();
    if (!n.empty() && n != "NULL") {
        std::string errore;
        if (!pds::CaricaNelContesto(c, n, true, 0, errore)) {
            RilasciaPds(c);
            return -1;
        }
    }
    char* a;
    {
        std::lock_guard<std::mutex> l(g_mutex);
        a = NuovoAmbiente();
    }
    if (!a) {
        RilasciaPds(c);
        return -1;
    }
    *ambiente = a;
    *contesto = c;
    return 0;
}

int WInitRtools(const char* nome, char** ambiente, int32_t** contesto) {
    if (!ambiente || !contesto || !nome || !*nome) return -1;
    bool nuovo = *contesto == nullptr || !pds::ContestoValido(*contesto);
    int32_t* c = nuovo ? pds::CreaContesto() : *contesto;
    std::string errore;
    if (!pds::CaricaNelContesto(c, nome, false, 0, errore)) {
        if (nuovo) RilasciaPds(c);
        return -1;
    }
    if (!*ambiente) {
        std::lock_guard<std::mutex> l(g_mutex);
        *ambiente = NuovoAmbiente();
    }
    *contesto = c;
    return *ambiente ? 0 : -1;
}

int RilasciaPds(int32_t* contesto) {
    std::unique_ptr<Contesto> c;
    {
        std::lock_guard<std::mutex> l(g_mutex);
        auto it = g_contesti.find(contesto);
        if (it == g_contesti.end()) return -1;
        c = std::move(it->second);
        g_contesti.erase(it);
        TogliLayout(*c);
        if (lpPds == contesto) lpPds = nullptr;
    }
    // Closing a handle twice is harmless: handles are never reused in a process. The sets close
    // in the order the context's destruction closed them: the replaced ones, then the current.
    c->precedenti.clear();
    c->set.reset();
    std::lock_guard<std::mutex> l(g_mutex);
    if (g_contestiLiberi.size() < kMassimoRiusati) g_contestiLiberi.push_back(std::move(c));
    return 0;
}

int RilasciaEnv(char* ambiente) {
    std::lock_guard<std::mutex> l(g_mutex);
    auto it = g_ambienti.find(ambiente);
    if (it == g_ambienti.end()) return -1;
    g_ambienti.erase(it);
    if (lpKelWinEnviroment == ambiente) lpKelWinEnviroment = nullptr;
    if (g_ambientiLiberi.size() < kMassimoRiusati)
        g_ambientiLiberi.push_back(ambiente);
    else
        std::free(ambiente);
    return 0;
}

std::shared_ptr<const LayoutDescrittore> LayoutDiAdegua(int32_t layout, const int32_t* contesto) {
    std::lock_guard<std::mutex> l(g_mutex);
    int32_t h = layout;
    if (h >= 0 && h < pds::MassimoLayout) {
        Contesto* c = Trova(contesto);
        if (!c) return nullptr;
        h = c->slot[pds::SlotLayout(h)];
    }
    auto it = g_layout.find(h);
    if (it == g_layout.end() || !it->second.layout || !it->second.descrittore) return nullptr;
    return std::shared_ptr<const LayoutDescrittore>(it->second.descrittore, it->second.layout);
}

int AdeguaLoadrecord(int32_t layout, int* offset, int* lunghezza, int* tipo, int* cifre,
                     int* decimali, const int32_t* contesto) {
    std::lock_guard<std::mutex> l(g_mutex);
    int32_t h = layout;
    if (h >= 0 && h < pds::MassimoLayout) {
        Contesto* c = Trova(contesto);
        if (!c) return -1;
        h = c->slot[pds::SlotLayout(h)];
    }
    const LayoutDescrittore* ld = LayoutDi(h);
    if (!ld) return -1;
    int n = std::min<int>(static_cast<int>(ld->campi.size()), pds::MassimoCampiLayout);
    for (int i = 0; i < n; ++i) {
        const CampoDescrittore& f = ld->campi[i];
        if (offset) offset[i] = f.offset;
        if (lunghezza) lunghezza[i] = f.dimensione;
        if (tipo) tipo[i] = f.tipo;
        if (cifre) cifre[i] = f.cifre;
        if (decimali) decimali[i] = f.decimali;
    }
    return n;
}

int WfnLoadRecordLite(const char* nomeSet, int record, char* buffer, int dimensione) {
    if (!nomeSet || !*nomeSet || !buffer || dimensione < 1) return -1;
    Pds set;
    if (!set.Load(nomeSet)) return -1;
    const LayoutDescrittore* ld = set.Layout(record);
    if (!ld) return -1;
    std::memset(buffer, ' ', static_cast<size_t>(dimensione));
    for (const auto& f : ld->campi)
        if (f.offset >= 0 && f.dimensione > 0 && f.offset + f.dimensione <= dimensione)
            cfinit(buffer, f.offset, f.dimensione, f.tipo);
    return 0;
}

char* AllocIsRecs(int handle, int numero) {
    int lung = isam::LunghezzaRecord(handle);
    if (lung < 1 || numero < 1) return nullptr;
    size_t n = static_cast<size_t>(lung) * static_cast<size_t>(numero);
    char* p = static_cast<char*>(std::malloc(n + 1));
    if (!p) return nullptr;
    std::memset(p, ' ', n);
    p[n] = '\0';
    std::lock_guard<std::mutex> l(g_mutex);
    g_blocchi.insert(p);
    return p;
}

void* KelGlobalMalloc(int dimensione) {
    if (dimensione < 1) return nullptr;
    void* p = std::calloc(static_cast<size_t>(dimensione), 1);
    if (!p) return nullptr;
    std::lock_guard<std::mutex> l(g_mutex);
    g_blocchi.insert(p);
    return p;
}

int KelGlobalFree(void* blocco) {
    if (!blocco) return 0;
    std::lock_guard<std::mutex> l(g_mutex);
    auto it = g_blocchi.find(blocco);
    // A pointer we did not hand out is not freed: freeing it would corrupt the heap.
    if (it == g_blocchi.end()) return -1;
    g_blocchi.erase(it);
    std::free(blocco);
    return 0;
}
