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

// The blocks of one size that the elements (each with its shared count, in one block) leave, kept
// for the next element instead of going back to the heap: the scan adds a found value or group for
// every slot it takes, the map reading an element for every line, and their collections go whole
// at every declaration and every run; a block the heap takes back in such numbers leaves its fast
// lists and costs several times more to give again. At most kTenuti blocks are kept, the others go
// back to the heap. Elements go on any thread: the list is held under a lock of its own, taken for
// a few instructions.
template <size_t Dimensione>
class ScortaBlocchi {
public:
    static void* Prendi() {
        ScortaBlocchi& s = Di();
        {
            const Chiusura c(s.occupata_);
            if (!s.liberi_.empty()) {
                void* p = s.liberi_.back();
                s.liberi_.pop_back();
                return p;
            }
        }
        return ::operator new(Dimensione);
    }
    static void Rendi(void* p) noexcept {
        ScortaBlocchi& s = Di();
        {
            const Chiusura c(s.occupata_);
            if (s.liberi_.size() < kTenuti) {
                s.liberi_.push_back(p);
                return;
            }
        }
        ::operator delete(p, Dimensione);
    }

private:
    static constexpr size_t kTenuti = 4096;
    ScortaBlocchi() { liberi_.reserve(kTenuti); }
    // Never destroyed: elements may go after the end of main.
    static ScortaBlocchi& Di() {
        static auto* s = new ScortaBlocchi;
        return *s;
    }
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
    std::vector<void*> liberi_;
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
            g->NomeGruppo.assign(vDescrizione);
            e = std::move(g);
            break;
        }
        case TipoCampo: {
            auto c = NuovoElemento<cCampo>();
            c->GruppoAppartenenza.assign(vDescrizione);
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
    e->RigaLst.assign(sRigaLst);
    e->Key.assign(sKey);
    // The collection passed is referred to as it is, without a copy of its pointer for the choice.
    if (collezione) e->cGestCollections(collezione);
    else e->cGestCollections(weak_from_this().lock());
    auto esito = voci_.Inserisci(sKey, e, Before, After);
    if (esito == importazione::CollezioneChiavi<ElementoMappa>::Esito::Inserito) return e;
    if (esito == importazione::CollezioneChiavi<ElementoMappa>::Esito::ChiaveOccupata && DaiErrore)
        importazione::MostraChiaveOccupata(sKey);
    return nullptr;
}
