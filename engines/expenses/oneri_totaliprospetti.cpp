// The totals of the furniture prospects (kinds 'w', '*', '?') and of the RP56 rows into the main
// record, and the two column totals a single prospect record keeps behind its stored bytes. The
// quadro archive is read, never written; only the caller's buffer changes.
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"

namespace ONERI_NS {

using namespace calcolo;

namespace {

constexpr int TipoAmmessiQuote = 2;  // the two-column totals of the admitted amounts and the quotas

// The furniture kinds and the pair of main-record fields each one totals into.
struct Arredo {
    char lettera;
    int ammesso;
    int quota;
};
constexpr Arredo kArredi[] = {{'w', 1110, 1117}, {'*', 1054, 1061}, {'?', 1693, 1700}};

// The yearly quotas detracted at 50 percent (furniture and the first three RP56 pairs) and those
// at 110 percent (the other six RP56 pairs).
constexpr int Quote50 = quadri::rp::RateDetrazione50;
constexpr int kAddendi50[] = {1117, 1061, 1700, 878, 892, 906};
constexpr int Quote110 = quadri::rp::RateDetrazione110;
constexpr int kAddendi110[] = {1609, 1623, 1637, 1651, 1665, 1679};

// Behind a prospect record of any other kind.
constexpr int TotaleAmmessi = quadri::rp::multiprospetto::RPAI2134;
constexpr int TotaleQuote = quadri::rp::multiprospetto::RPAI2141;

void Somma(char* r, int destinazione, const int* addendi, int n) {
    Azzera(r, destinazione);
    for (int i = 0; i < n; ++i) piu_dec(r + destinazione, r + addendi[i], r + destinazione);
}

}  // namespace

void sbTotalizzaRigheProspetti(char* r, char marca) {
    if (!r) return;
    // A quadro archive that does not open makes the scans find nothing.
    ArchivioTemporaneo qp(ArchivioOneri, "r");
    const char lettera[2] = {marca, '\0'};
    if (r[OffLettera] != 'M') {
        sbTotaliColonneProspetto(r + TotaleAmmessi, r + TotaleQuote, r, TipoAmmessiQuote, lettera, qp.Handle());
        return;
    }
    for (const auto& a : kArredi) {
        std::string chiave = ChiaveTipo(r, a.lettera);
        movebyte(chiave.data(), r, OffLettera);
        sbTotaliColonneProspetto(r + a.ammesso, r + a.quota, chiave.data(), TipoAmmessiQuote, lettera, qp.Handle());
        Euro(r, a.ammesso);
        Euro(r, a.quota);
    }
    sbTotalizzaRigheRP56(r, 0, qp.Handle());
    // The two grand totals of the quotas are the 740 build's: the 730 build leaves them as they are.
    if constexpr (!build::Modello730) {
        Somma(r, Quote50, kAddendi50, 6);
        Somma(r, Quote110, kAddendi110, 6);
    }
}

}  // namespace ONERI_NS
