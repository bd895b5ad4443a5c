#include "import/mappa.h"

#include <atomic>
#include <cstddef>
#include <new>
#include <thread>
#include <vector>

#include "base/cp1252.h"
#include "services/messaggi.h"

namespace importazione {

void MostraChiaveOccupata(std::string_view chiave) {
    suite::MostraMessaggio("Prima di inserire i dati di un nuovo elemento modificare quelli del precedente: " +
                               suite::Cp1252ToUtf8(chiave),
                           suite::Pulsanti::OK, suite::Icona::Esclamazione, "Controllo file Telematico");
}

}  // namespace importazione

namespace {

// Things the elements leave when they go, kept for the next elements instead of going back to the
// heap: the scan adds a found value or group for every slot it takes, the map reading an element
// for every line, and their collections go whole at every declaration and every run; a block the
// heap takes back in such numbers leaves its fast lists and costs several times more to give
// again. At most kTenuti things are kept, the others go back to the heap. Elements go on any
// thread: the list is held under a lock of its own, taken for a few instructions.
template <typename T>
class Scorta {
public:
    static constexpr size_t kTenuti = 4096;
    Scorta() { liberi_.reserve(kTenuti); }
    // The last thing kept into `dove`, when there is one that `adatto` takes.
    template <typename F>
    bool Prendi(T& dove, F&& adatto) {
        const Chiusura c(occupata_);
        if (liberi_.empty() || !adatto(liberi_.back())) return false;
        dove = std::move(liberi_.back());
        liberi_.pop_back();
        return true;
    }
    // False when as many are kept already: the thing stays with the caller.
    bool Rendi(T& cosa) noexcept {
        const Chiusura c(occupata_);
        if (liberi_.size() >= kTenuti) return false;
        liberi_.push_back(std::move(cosa));
        return true;
    }

private:
    class Chiusura {
    public:
        explicit Chiusura(std::atomic_flag& f) : f_(f) {
            while (f_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
        }
        ~Chiusura() { f_.clear(std::memory_order_release); }
        Chiusura(const Chiusura&) = delete;
        Chiusura& operator=(const Chiusura&) = delete;

    private:
        std::atomic_flag& f_;
    };
    std::atomic_flag occupata_;
    std::vector<T> liberi_;
};

// The blocks of one size (each element with its shared count, in one block).
template <size_t Dimensione>
class ScortaBlocchi {
public:
    static void* Prendi() {
        void* p = nullptr;
        if (Di().Prendi(p, [](void*) { return true; })) return p;
        return ::operator new(Dimensione);
    }
    static void Rendi(void* p) noexcept {
        if (!Di().Rendi(p)) ::operator delete(p, Dimensione);
    }

private:
    // Never destroyed: elements may go after the end of main.
    static Scorta<void*>& Di() {
        static auto* s = new Scorta<void*>;
        return *s;
    }
};

// The texts of the elements' lines and keys too long to lie within the text itself: a found
// value's line is its whole slot, a found group's the declarant's tax code, and each took a block
// of the heap of its own. A kept text gives its room to the next element's text that fits it.
class ScortaTesti {
public:
    // Room kept for a text of `n` characters given to `t`, an element's text still empty, when
    // the text needs room of its own and some kept room fits it.
    static void Prendi(std::string& t, size_t n) {
        if (n <= t.capacity()) return;
        Di().Prendi(t, [n](const std::string& k) { return k.capacity() >= n; });
    }
    // The room of a text of an element that goes.
    static void Rendi(std::string& t) noexcept {
        if (t.capacity() > kCorto) Di().Rendi(t);
    }

private:
    // The room of every text, within the text itself.
    static inline const size_t kCorto = std::string().capacity();
    static Scorta<std::string>& Di() {
        static auto* s = new Scorta<std::string>;
        return *s;
    }
};

// The allocator of the elements' blocks (std::allocate_shared), through ScortaBlocchi.
template <typename T>
struct AllocatoreElementi {
    using value_type = T;
    AllocatoreElementi() = default;
    template <typename U>
    AllocatoreElementi(const AllocatoreElementi<U>&) noexcept {}
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    T* allocate(size_t n) {
        if (n != 1) return std::allocator<T>{}.allocate(n);
        return static_cast<T*>(ScortaBlocchi<sizeof(T)>::Prendi());
    }
    void deallocate(T* p, size_t n) noexcept {
        if (n != 1) return std::allocator<T>{}.deallocate(p, n);
        ScortaBlocchi<sizeof(T)>::Rendi(p);
    }
    // An element made without its bytes zeroed first, as a value-initialised one would be: every
    // member of an element is of a class or has its initialiser, so both give the same element.
    template <typename U>
    void construct(U* p) {
        ::new (static_cast<void*>(p)) U;
    }
    // An element that goes leaves the room of its line and key for the next ones.
    template <typename U>
    void destroy(U* p) noexcept {
        ScortaTesti::Rendi(p->RigaLst);
        ScortaTesti::Rendi(p->Key);
        p->~U();
    }
    template <typename U>
    bool operator==(const AllocatoreElementi<U>&) const noexcept {
        return true;
    }
};

// Under the address sanitizer every element has a block of the heap's own, so that the sanitizer
// sees each one go.
#if defined(__SANITIZE_ADDRESS__)
#define REDDITI_ELEMENTI_DAL_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define REDDITI_ELEMENTI_DAL_HEAP 1
#endif
#endif
template <typename T>
std::shared_ptr<T> NuovoElemento() {
#if defined(REDDITI_ELEMENTI_DAL_HEAP)
    return std::make_shared<T>();
#else
    return std::allocate_shared<T>(AllocatoreElementi<T>{});
#endif
}

void Avvisa(const std::string& testo, std::string_view chiave, const std::string& titolo) {
    suite::MostraMessaggio(testo + suite::Cp1252ToUtf8(chiave), suite::Pulsanti::OK, suite::Icona::Esclamazione,
                           titolo);
}

}  // namespace

std::shared_ptr<cGestCollections> ElementoMappa::cGestCollections() { return collezione_.Leggi(); }

std::string cQuadro::NomeQuadro() const {
    size_t blank = RigaLst.find(' ');
    return blank == std::string::npos ? RigaLst : RigaLst.substr(blank + 1);
}

std::string cGruppo::QuadroAppartenenza() const { return NomeGruppo.substr(0, 2); }

std::string cCampo::QuadroAppartenenza() const { return GruppoAppartenenza.substr(0, 2); }

std::shared_ptr<ElementoMappa> cGestCollections::Add(int mTipo, std::string_view sKey, std::string_view sRigaLst,
                                                     const std::shared_ptr<cGestCollections>& collezione,
                                                     std::string_view vDescrizione, std::string_view Before,
                                                     std::string_view After, bool DaiErrore) {
    if ((mTipo == TipoGruppo || mTipo == TipoReport) && vDescrizione.empty()) {
        Avvisa("Inserire la descrizione per il gruppo: ", sKey, "Attenzione");
        return nullptr;
    }
    if (mTipo == TipoCampo && vDescrizione.empty()) {
        Avvisa("Inserire il gruppo di appartenenza per il campo: ", sKey, "Attenzione");
        return nullptr;
    }
    std::shared_ptr<ElementoMappa> e;
    switch (mTipo) {
        case TipoQuadro: e = NuovoElemento<cQuadro>(); break;
        case TipoGruppo: {
            auto g = NuovoElemento<cGruppo>();
            g->NomeGruppo.append(vDescrizione);
            e = std::move(g);
            break;
        }
        case TipoCampo: {
            auto c = NuovoElemento<cCampo>();
            c->GruppoAppartenenza.append(vDescrizione);
            e = std::move(c);
            break;
        }
        case TipoReport: {
            auto r = NuovoElemento<cReport>();
            r->ifWrite = vDescrizione == "WRITE";
            e = std::move(r);
            break;
        }
        default:
            suite::MostraMessaggio("Tipo non valido!", suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!");
            return nullptr;
    }
    // The texts of a new element are empty, or hold a kept room's old text: each is emptied and
    // then given its own (an append, which has nothing to move aside, costs less than an assign).
    ScortaTesti::Prendi(e->RigaLst, sRigaLst.size());
    e->RigaLst.clear();
    e->RigaLst.append(sRigaLst);
    ScortaTesti::Prendi(e->Key, sKey.size());
    e->Key.clear();
    e->Key.append(sKey);
    // The collection passed is referred to as it is, without a copy of its pointer for the choice.
    if (collezione) e->cGestCollections(collezione);
    else e->cGestCollections(weak_from_this().lock());
    auto esito = voci_.Inserisci(sKey, e, Before, After);
    if (esito == importazione::CollezioneChiavi<ElementoMappa>::Esito::Inserito) return e;
    if (esito == importazione::CollezioneChiavi<ElementoMappa>::Esito::ChiaveOccupata && DaiErrore)
        importazione::MostraChiaveOccupata(sKey);
    return nullptr;
}
