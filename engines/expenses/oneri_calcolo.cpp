// The shared habits of the quadro RP computations (oneri_calcolo.h).
#include "engines/expenses/oneri_calcolo.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "isam/isam.h"

namespace ONERI_NS {
namespace calcolo {

std::string Formato(const char* importo, int decimali) {
    char lavoro[64] = "";
    Check(lavoro, importo, 7, 5, LarghezzaImporto, decimali);
    return lavoro;
}

std::string Testo(const char* formato, ...) {
    char testo[2048];
    va_list a;
    va_start(a, formato);
    std::vsnprintf(testo, sizeof testo, formato, a);
    // A longer text is cut to 2047 characters, since vsnprintf counts the closing zero in the size
    // it is given.
    va_end(a);
    return testo;
}

OneriDescrittoreProspetto Descrittore(int posizione) {
    OneriDescrittoreProspetto d;
    sbInitDescrittoreProspetto(&d);
    d.Posizione = posizione;
    sbLeggiDescrittoreProspetto(&d);
    return d;
}

std::string ChiaveTipo(const char* record, char lettera) {
    std::string k(static_cast<size_t>(LunghezzaLavoro), ' ');
    movebyte(k.data(), record, 17);
    stint(0, k.data() + OffNumero);
    stint(0, k.data() + OffRiga);
    k[OffLettera] = lettera;
    return k;
}

void ScorriTipo(const char* record, char lettera, int handle, const std::function<bool(char*)>& f) {
    if (!record || !isam::Aperto(handle)) return;
    const int lung = isam::LunghezzaRecord(handle);
    std::string buf = ChiaveTipo(record, lettera);
    // The buffer only ever grows: a shorter stored record leaves it at LunghezzaLavoro bytes, a
    // longer one gets the room its read needs.
    if (lung > static_cast<int>(buf.size())) buf.resize(static_cast<size_t>(lung), ' ');
    if (isamrg(handle, buf.data(), 0) != 0) return;
    do {
        // The first read starts from a key with number and row 0, and each next read can run past
        // the kind, so both are checked here before `f` sees the record. The first foreign key
        // ends the scan.
        if (bytecmp(buf.data(), record, 17) != 0 || buf[OffLettera] != lettera) return;
        if (!f(buf.data())) return;
    } while (isamrn(handle, buf.data(), 0) == 0);
}

ArchivioTemporaneo::ArchivioTemporaneo(const char* nome, const char* modo)
    : h_(nome ? isamoo(nome, modo, "m") : -1) {}

ArchivioTemporaneo::~ArchivioTemporaneo() {
    if (h_ >= 0) isamcl(h_);
}

bool RicalcolaVoce(char* record, int posizione, int arrotonda, int handle, int righe) {
    if (!record || record[posizione] != 'S') return false;
    const OneriDescrittoreProspetto d = Descrittore(posizione);
    // The generic rows live in the rows archive, every other kind in the quadro archive.
    const bool inRighe = d.MultiRiga == 1 && d.TipoRigo > 0;
    // MultiRiga 1 with TipoRigo 2 reads `righe`; MultiRiga 1 with TipoRigo 0 or -1 stays on
    // `handle`. The true returned below says that the totals were run, not that they found
    // records.
    sbTotaleRigheDescrittore(record, posizione, arrotonda, inRighe ? righe : handle, -1);
    return true;
}

}  // namespace calcolo
}  // namespace ONERI_NS
