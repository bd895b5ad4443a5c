// The table of the process (Stato, interno.h) over its life: made at the first call and never
// destroyed; its lock held across a fork, so that the child finds it whole, and let go of by the
// child at its first call (LasciaIlPadre: no handle, connection or journal of the parent comes
// along); the end of the process (AllaFine), which closes the pool; and the watcher thread
// (Custode), which ends the read snapshots that scans and groups left standing past
// kAbbandonoCursore, so that they do not hold back the checkpoints of other processes.
#include <pthread.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include "isam/interno.h"

namespace isam::interno {

std::atomic<bool> g_figlio{false};

namespace {


void AllaFine();
// A fork waits for the calls of the other threads, so that the child finds the table whole.
void PrimaDelFork() { S().m.lock(); }
void DopoNelPadre() { S().m.unlock(); }
void DopoNelFiglio() {
    g_figlio.store(true);
    S().m.unlock();
}

}  // namespace

// Never destroyed: handles may still be closed by objects that outlive static destruction.
[[gnu::noinline]] Stato* NuovoStato() {
    auto* n = new Stato;
    n->pid = getpid();
    pthread_atfork(PrimaDelFork, DopoNelPadre, DopoNelFiglio);
    std::atexit(AllaFine);
    return n;
}

// A child made by fork() must not touch its parent's connections, and must not keep the
// parent's lock descriptors (an inherited descriptor would hold the parent's record locks).
[[gnu::noinline]] void LasciaIlPadre(Stato& s) {
    g_figlio.store(false);
    s.maniglie.PerOgni([](Maniglia* m) {
        if (m->fdBlocchi >= 0) ::close(m->fdBlocchi);
    });
    // The open handles' entries are left to the parent, as its connections are.
    for (auto& [p, c] : s.connessioni) c.release();   // NOLINT: left to the parent
    s.maniglie.Svuota();
    s.libere.clear();
    s.ultimaManiglia = nullptr;
    s.connessioni.clear();
    s.perFile.clear();
    ++s.congedi;
    s.inattive = 0;
    s.comuni.clear();
    s.archiviScritti = 0;
    s.lottoComune = false;
    s.mancantiNelLotto.clear();
    s.letture = 0;
    s.inLettura.clear();
    s.lottoLetture = 0;
    // The parent's journal files and their locks are the parent's: the child takes its own.
    for (auto& [c, g] : s.giornali) gl::Abbandona(*g);
    s.giornali.clear();
    s.cartelleEsaminate.clear();
    s.inRisoluzione = false;
    s.dubbi.clear();
    s.pid = getpid();
    // The parent's thread did not come along, and its wait state must not be inherited.
    s.sveglia = new std::condition_variable_any;  // NOLINT: the parent's is left as it is
    s.custode = s.custodeMancato = false;
    s.custodePrevisto = Orologio::time_point::max();
    s.affidati = 0;
}

namespace {

// The watcher looks at the connections at the earliest deadline it knows. With none left it
// looks once more a hold later while deadlines keep being entrusted (an import begins a scan for
// every declaration), and waits without a deadline only after a hold in which none came: a new
// scan's deadline falls a hold after its start, so while the watcher goes round it needs no
// wake-up (AffidaAlCustode), and an idle process keeps a thread that sleeps.
void Custode() {
    Stato& s = S();
    std::unique_lock<Serratura> l(s.m);
    uint64_t visti = s.affidati;
    for (;;) {
        const auto ora = Orologio::now();
        std::optional<Orologio::time_point> prossima;
        for (auto& [p, c] : s.connessioni) {
            const auto fine = c->inizioTransazione + kAbbandonoCursore;
            if (c->sospesa) {
                // A transaction that waits for the next group gives its snapshot back as a scan does.
                if (fine <= ora)
                    FineLettura(*c);
                else if (!prossima || fine < *prossima)
                    prossima = fine;
            } else if (c->lettura && !c->leggera && s.lottoLetture > 0 && fine > ora) {
                // One a group of a batch reads in now may wait for the next group when this one
                // ends, until the same moment: looked at then, its wait needs no wake-up.
                if (!prossima || fine < *prossima) prossima = fine;
            }
            if (!c->cursore.st) continue;
            auto scadenza = c->cursore.inizio + kAbbandonoCursore;
            if (scadenza <= ora)
                FermaCursore(*c);
            else if (!prossima || scadenza < *prossima)
                prossima = scadenza;
        }
        if (!prossima && s.affidati != visti) prossima = ora + kAbbandonoCursore;
        visti = s.affidati;
        std::condition_variable_any* cv = s.sveglia;
        s.custodePrevisto = prossima ? *prossima : Orologio::time_point::max();
        if (prossima)
            cv->wait_until(l, *prossima);
        else
            cv->wait(l);
        // Woken, in time or not, it looks now: a deadline entrusted meanwhile is no earlier.
        s.custodePrevisto = Orologio::time_point::min();
    }
}

// At the end of the process the pool closes its connections, so that their logs are checkpointed
// and removed as after any last close.
void AllaFine() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    s.uscita = true;
    RilasciaSotto(s, "");
    // The batches the journals hold for archives that did not sync them are synced now, and the
    // journals left settled.
    RendiDurevoliTutti(s);
}

}  // namespace

// Makes sure a new scan's snapshot (or a transaction left waiting for the next group), to be
// ended at `scadenza`, will be ended in time; false when that cannot be promised. The watcher is
// woken only for a deadline earlier than it means to look: mostly it finds the new one itself.
bool AffidaAlCustode(Stato& s, Orologio::time_point scadenza) {
    if (s.custodeMancato) return false;
    ++s.affidati;
    if (!s.custode) {
        try {
            std::thread(Custode).detach();
        } catch (...) {
            s.custodeMancato = true;
            return false;
        }
        s.custode = true;
        s.custodePrevisto = Orologio::time_point::min();  // its first look is to come
        return true;
    }
    if (scadenza < s.custodePrevisto) {
        s.custodePrevisto = scadenza;
        s.sveglia->notify_one();
    }
    return true;
}

}  // namespace isam::interno
