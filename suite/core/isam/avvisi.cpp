#include "isam/avvisi.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace isam {

namespace {

void SuErrore(const Avviso& a) { std::fprintf(stderr, "[attenzione] %s: %s\n", a.titolo.c_str(), a.testo.c_str()); }

std::atomic<Segnalatore> g_segnalatore{nullptr};
std::atomic<bool> g_inAttesa{false};

// The queue has a lock of its own: it is filled with the archives' table locked and emptied
// without it.
std::mutex& Mutex() {
    static auto* m = new std::mutex;  // never destroyed: calls may come late at exit
    return *m;
}
std::vector<Avviso>& Coda() {
    static auto* c = new std::vector<Avviso>;
    return *c;
}

}  // namespace

void InstallaSegnalatore(Segnalatore f) { g_segnalatore.store(f); }

namespace avvisi {

void Accoda(Avviso a) {
    std::lock_guard<std::mutex> g(Mutex());
    Coda().push_back(std::move(a));
    g_inAttesa.store(true, std::memory_order_release);
}

bool InAttesa() { return g_inAttesa.load(std::memory_order_relaxed); }

void Consegna() {
    std::vector<Avviso> v;
    {
        std::lock_guard<std::mutex> g(Mutex());
        v.swap(Coda());
        g_inAttesa.store(false, std::memory_order_release);
    }
    Segnalatore f = g_segnalatore.load();
    for (const Avviso& a : v) (f ? f : SuErrore)(a);
}

}  // namespace avvisi

}  // namespace isam
