#pragma once
#include <string>
#include <vector>

// What the archive layer has to tell the office beside a call's result: a journal of batches that
// could not be read (the last unit of work of its archives may be incomplete), a data root on a
// network share, a journal folder that cannot be written. The archives do not show windows: the
// message service of the suite (services/) installs the function that shows and logs each notice.
// A notice raised inside a call goes out once the call has let go of the archives' table, on the
// calling thread, so that the function may call the archives again.
namespace isam {

struct Avviso {
    std::string titolo;
    std::string testo;
};

using Segnalatore = void (*)(const Avviso&);
// nullptr goes back to the built-in one, which writes the notice to standard error.
void InstallaSegnalatore(Segnalatore f);

namespace avvisi {
// Queues a notice for the end of the call (with the archives' table locked).
void Accoda(Avviso a);
// Whether notices wait; cheap, for every call that may have raised one.
bool InAttesa();
// Hands the queued notices to the installed function (without the table locked).
void Consegna();

// Why a journal's batch cannot be settled.
enum class Guasto {
    Danneggiato,   // its header or body cannot be read
    Mancante,      // gone, or another journal in its place
    Fuori,         // named by an earlier release's mark with a path outside the root being opened
    ArchiviFuori,  // an earlier release's body naming archives outside its root (a root copied or moved)
};
// The notice of such a journal: what happened to it, the archives it touched (their paths without
// extension) and that their last unit of work may be incomplete, where it was kept aside ("" when it
// was not), and that work goes on.
std::string TestoGuasto(Guasto g, const std::string& giornale, const std::vector<std::string>& archivi,
                        const std::string& aParte);
// The notice of a journal folder that a link carries out of the root (`fuori`) or that cannot be
// written.
std::string TestoCartellaGiornali(const std::string& cartella, bool fuori);
}  // namespace avvisi

}  // namespace isam
