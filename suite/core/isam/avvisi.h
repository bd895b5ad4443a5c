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
}  // namespace avvisi

}  // namespace isam
