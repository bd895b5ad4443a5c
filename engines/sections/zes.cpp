// The ZES rows of quadro RS ("740_RS10"): one element per zone code and tax period, and the
// declarant's total record with row RS493, which the State-aid gathering turns into the ZES
// share of aid code 25. The buffer holds the element record, the image of the total record at
// 2048-4095, and a small extension.
#include <cstring>
#include <string>

#include "engines/sections/man03_interno.h"
#include "engines/sections/scansioni.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "services/kelmessaggi.h"

namespace man03 {
namespace zes {

// Keeps one ZES element and the declarant's total in a single buffer and recomputes the total from
// the archive whenever a field changes. Entry loads the stored RS493 columns into the total's
// image. From then on each accepted field goes through the recomputation, which first clears the
// fields the enable rules close, then sums the elements and derives the remainder. The pre-save
// checks only log messages. The total is written separately from the image, by a sum that reads
// stored elements alone.
inline constexpr char SezioneZes = 'M';
inline constexpr char TipoTotale = 'T';
inline constexpr int Elemento = 18;
inline constexpr int DopoChiave = 20;         // 2 bytes after the key, carried to the total
inline constexpr int Reddito = 40;            // D7_RSCNRITENUTE
inline constexpr int QuadroRiferimento = 111; // D7_RSCNQUARIF, 2
inline constexpr int Periodo = 113;           // RD4_D7RSANNO, 1 to 7
inline constexpr int CodiceZes = 115;         // RD4_D7RSCODICE
inline constexpr int Totale = 2048;           // image of the total record
// Buffer offsets from here to Collaboratori are the total record's own offsets plus 2048: column
// 2, at 29 in the record, is 2077 here.
inline constexpr int RS493Col1 = 2070;
inline constexpr int RS493Col2 = 2077;        // RD4_D7RS_ZES2
inline constexpr int Resto = 2084;
inline constexpr int Collaboratori = 2091;    // RD4_D7RS_ZES_CO
inline constexpr int Spettante = 4096;        // income due for column 2, given by the form
inline constexpr int DescrizioneZes = 4103;   // 50
inline constexpr int Duplicato = 4153;        // 2-byte integer
// In the total record itself: column 2 to the collaborators' part (29-49) is what the entry
// brings back into the buffer.
inline constexpr int TotaleCol2 = 29;
// Three adjacent 7-byte amounts: column 2, the remainder and the collaborators' part.
inline constexpr int LunghezzaColonne = 21;
inline constexpr int PeriodoMassimo = 7;

}  // namespace zes

using namespace zes;

namespace {

// Set at each entry and shared by the later enable calls; it is tested for null and never
// dereferenced here.
const void* g_bElementoZesEsistente = nullptr;

void Log(int livello, const char* testo, const char* campo) { KelLog(0, 0, 0, livello, testo, campo); }

// ---- 2. total of the elements ---------------------------------------------------------------------------

int fnTotaleElementiZes(char* b, bool proprio, int h) {
    Azzera(b, RS493Col1);
    const int elemento = ldint(b + Elemento);
    int numero = 0;
    Imp totale;
    std::string k = BufferArchivio(h);
    std::memcpy(k.data(), b, quadri::chiave::LunghezzaDichiarante);
    k[quadri::chiave::Sezione] = SezioneZes;
    // Element 0 starts the scan ahead of the section's first numbered element.
    stint(0, k.data() + Elemento);
    Scorri(h, k, 18, [&](const char* r) {
        if (proprio && ldint(r + Elemento) == elemento) return true;
        totale += I(r, Reddito);
        ++numero;
        return true;
    });
    if (proprio) totale += I(b, Reddito);
    Metti(b, RS493Col1, totale);
    return numero;
}

// ---- 3. recomputation -----------------------------------------------------------------------------------

void fnRicalcolaZes(char* b, bool proprio, int h) {
    // The code must be cleared first: the period and the income are open only while a code is
    // present, so losing it empties them too, before the income enters the sum.
    if (fnAbilitaCampiZes(b, CodiceZes) != 0) {
        AzzeraN(b, CodiceZes);
        Sbianca(b, DescrizioneZes, 50);
    }
    if (fnAbilitaCampiZes(b, Periodo) != 0) AzzeraN(b, Periodo);
    if (fnAbilitaCampiZes(b, Reddito) != 0) Azzera(b, Reddito);
    fnTotaleElementiZes(b, proprio, h);
    // 300 + 200 - 50 leaves 450; a collaborators' part above the two columns leaves 0, not a
    // negative amount.
    Metti(b, Resto, (I(b, RS493Col1) + I(b, RS493Col2) - I(b, Collaboratori)).NonNegativo());
}

// ---- 6. duplicate test -------------------------------------------------------------------------------------

void fnCodiceZesDuplicato(char* b) {
    // Lowered before the early return, so that removing the code also removes an earlier duplicate
    // mark.
    MettiN(b, Duplicato, 0);
    const int codice = ldint(b + CodiceZes);
    if (codice == 0) return;
    const int elemento = ldint(b + Elemento);
    std::string k = BufferArchivio(HandleQuadro());
    std::memcpy(k.data(), b, 18);
    stint(0, k.data() + Elemento);
    Scorri(HandleQuadro(), k, 18, [&](const char* r) {
        // The element's own stored copy is passed over, otherwise editing a saved row would report
        // itself.
        if (ldint(r + Elemento) == elemento || ldint(r + CodiceZes) != codice) return true;
        MettiN(b, Duplicato, 1);
        return false;
    });
}

bool QuadroImpresaCompilato() { return WIsCompilato("740_RF") || WIsCompilato("740_RG") || WIsCompilato("740_RD"); }

}  // namespace

// ---- 1. entry --------------------------------------------------------------------------------------------------

void sbIngressoZes(char* b, const void* indicatore, int h) {
    g_bElementoZesEsistente = indicatore;
    std::string t = BufferArchivio(h);
    ChiaveRecord(t, TipoTotale, b + 1, b[quadri::chiave::Sezione], 1);
    // When no total is stored, the three columns keep what the buffer already held. The read has
    // to come before the recomputation, which uses column 2 and the collaborators' part.
    if (h >= 0 && isam::Aperto(h) && isamrk(h, t.data(), 0) == 0)
        std::memcpy(b + RS493Col2, t.data() + TotaleCol2, LunghezzaColonne);
    fnRicalcolaZes(b, false, h);
}

// ---- 4. field enable ---------------------------------------------------------------------------------------------

int fnAbilitaCampiZes(char* b, int campo) {
    // Returns 0 for an open field and -1 for a closed one; fields not named here are open.
    switch (campo) {
        case 22: return g_bElementoZesEsistente ? 0 : -1;
        case Reddito:
        case Periodo: return QuadroImpresaCompilato() && ldint(b + CodiceZes) != 0 ? 0 : -1;
        case CodiceZes: return QuadroImpresaCompilato() ? 0 : -1;
        default: return 0;
    }
}

// ---- 5. after-field ------------------------------------------------------------------------------------------------

int fnDopoCaseZes(char* b, int campo) {
    // An 8 is refused before anything is recomputed, while 7 goes through.
    if (campo == Periodo && ldint(b + Periodo) > PeriodoMassimo) return -1;
    if (campo == CodiceZes) fnCodiceZesDuplicato(b);
    // The amount just typed is not in the archive yet, hence the sum with the buffer's own
    // element.
    fnRicalcolaZes(b, true, HandleQuadro());
    return 0;
}

// ---- 7. pre-save checks -----------------------------------------------------------------------------------------------

void sbControlliZes(char* b) {
    const bool codice = ldint(b + CodiceZes) != 0;
    const int periodo = ldint(b + Periodo);
    if (contalettere(b + QuadroRiferimento, 2) == 0)
        Log(32, "Non è stato compilato il quadro di riferimento.", "D7_RSCNQUARIF");
    if (ldint(b + Duplicato) > 0) Log(32, "Il codice ZES indicato risulta già inserito.", "RD4_D7RSCODICE");
    if (codice && periodo == 0) Log(0, "Non risulta compilato il campo N. periodo d'imposta.", "RD4_D7RSANNO");
    if (codice && Nullo(b, Reddito)) Log(0, "Non risulta compilato il campo Reddito.", "D7_RSCNRITENUTE");
    // Tighter than the field's own limit of 7: a period of 3 is accepted in simulation and logged
    // otherwise.
    if (periodo > (C().bSimulazione ? 3 : 2))
        Log(0, "Il numero periodo d'imposta sembra errato. Controllare i dati immessi.", "RD4_D7RSANNO");
    // Without an amount due from the form there is nothing to compare with, so the check is
    // skipped.
    if (!Nullo(b, Spettante) && I(b, RS493Col2) > I(b, Spettante))
        Log(0, "L'importo del reddito attribuito (RS493 c. 2) risulta superiore a quello spettante.", "RD4_D7RS_ZES2");
    // The remainder is already held at 0 in this case, so the message is what shows the excess.
    if (I(b, Collaboratori) > I(b, RS493Col1) + I(b, RS493Col2))
        Log(0, "L'importo del reddito attribuito ai collaboratori dell'impresa familiare o al coniuge dell'azienda coniugale risulta superiore a quello spettante (RS493c. 1 + RS493 c. 2).",
            "RD4_D7RS_ZES_CO");
}

// ---- 8. total record -------------------------------------------------------------------------------------------------

void sbRegistraTotaleZes(char* b, int h) {
    if (h < 0 || !isam::Aperto(h)) return;
    // Comes before the copy below because it puts column 1 into the image being copied.
    const int elementi = fnTotaleElementiZes(b, false, h);
    std::string t = BufferArchivio(h);
    std::memcpy(t.data(), b + Totale, LunghezzaRecord);
    t[0] = TipoTotale;
    // The key is rebuilt from the element's, with number 1, whatever key the image carried.
    std::memcpy(t.data() + 1, b + 1, 17);
    stint(1, t.data() + Elemento);
    std::memcpy(t.data() + DopoChiave, b + DopoChiave, 2);
    // With no elements left the total is deleted rather than stored at zero; the outcome of the
    // delete is not examined.
    if (elementi == 0) {
        isamdr(h, t.data());
        return;
    }
    // Insertion is tried first and rewriting second, so the error shows only when both fail.
    if (isamwa(h, t.data()) != 0 && isamrw(h, t.data()) != 0) errdisp(2, "Registrazione Quadro RS - Zes man");
}

}  // namespace man03
