/*
 * Collects notices for the office in one process-wide queue and hands them out later, and builds
 * the Italian text of those about journals. Accoda stores a notice and raises a flag; InAttesa
 * reads that flag without locking; Consegna empties the queue and passes each notice, in the order
 * queued, to the installed function or to standard error. The text builders touch no shared state.
 */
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
// The reference is to be used only with Mutex() held.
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

// Relaxed is enough for a hint: the notices themselves are read under the mutex in Consegna.
bool InAttesa() { return g_inAttesa.load(std::memory_order_relaxed); }

void Consegna() {
    std::vector<Avviso> v;
    {
        std::lock_guard<std::mutex> g(Mutex());
        // Taking the whole queue at once lets the functions below run without the mutex, so one
        // that queues another notice does not deadlock; that notice waits for the next Consegna.
        v.swap(Coda());
        // Cleared under the same lock as the swap, so a notice queued just after it sets the flag
        // again and is not lost.
        g_inAttesa.store(false, std::memory_order_release);
    }
    // Read once, so a whole delivery goes to one function even if another is installed meanwhile.
    Segnalatore f = g_segnalatore.load();
    for (const Avviso& a : v) (f ? f : SuErrore)(a);
}

std::string TestoGuasto(Guasto g, const std::string& giornale, const std::vector<std::string>& archivi,
                        const std::string& aParte) {
    std::string t = "Il giornale delle registrazioni \"" + giornale + "\" ";
    t += g == Guasto::Danneggiato ? "è danneggiato e non si può leggere."
         : g == Guasto::Mancante  ? "non c'è più (cancellato o spostato) mentre una registrazione lo usava ancora."
         : g == Guasto::Fuori     ? "si trova fuori dalla cartella dei dati e non viene letto."
                                  : "nomina archivi fuori dalla cartella dei dati (fu scritto da una versione precedente, "
                                    "prima che la cartella fosse copiata o spostata) e non viene applicato.";
    if (archivi.empty()) {
        t += "\nGli archivi che toccava non si possono riconoscere: l'ultima registrazione fatta prima "
             "dell'interruzione potrebbe essere incompleta; controllare i dati registrati per ultimi.";
    } else {
        t += "\nL'ultima registrazione di questi archivi potrebbe essere incompleta: controllare i dati "
             "registrati per ultimi e, se serve, ripetere l'operazione.";
        for (const std::string& a : archivi) t += "\n- " + a;
    }
    // With no place aside, only Danneggiato and ArchiviFuori say that the journal stays where it
    // is; Mancante and Fuori add nothing.
    if (!aParte.empty())
        t += "\nIl giornale è stato messo da parte in \"" + aParte + "\" per un controllo.";
    else if (g == Guasto::Danneggiato || g == Guasto::ArchiviFuori)
        t += "\nIl giornale non si è potuto mettere da parte: resta dov'è.";
    t += "\nIl lavoro può continuare.";
    return t;
}

std::string TestoCartellaGiornali(const std::string& cartella, bool fuori) {
    if (fuori)
        return "La cartella dei giornali delle registrazioni \"" + cartella +
               "\" è un collegamento che porta fuori dalla cartella dei dati: non viene letta né usata, e le "
               "registrazioni che toccano più archivi non si possono fare finché non è una cartella della cartella "
               "dei dati.";
    return "Impossibile scrivere nella cartella dei giornali delle registrazioni \"" + cartella +
           "\": le registrazioni che toccano più archivi non si possono fare. Controllare che la cartella si possa "
           "scrivere (permessi, disco in sola lettura).";
}

}  // namespace avvisi

}  // namespace isam
