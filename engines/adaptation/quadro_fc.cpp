// Step 20: quadro FC (archive "qfc", the pair of subtypes "1" and "3") carried from last year.
#include <cstring>

#include "engines/adaptation/campi_qfc.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg {
namespace {

constexpr const char* Archivio = "qfc";
constexpr const char* TestoLayout = "loadrecord FC";
constexpr const char* TestoScrittura = "Scrittura Quadro FC";
constexpr char SottotipoFC = '1';
constexpr char SottotipoSecondo = '3';

constexpr const char* Valore339 = "59.65";
constexpr const char* Valore353 = "95.8";

// Amounts moved: from S at `da` to T at `a` (and at `a2` when set).
struct Spostamento {
    int da;
    int a;
    // A value of 0 means there is no second target. Importo1905, for example, goes to AC1842
    // alone, while Importo1336 goes to both AC1386 and AC1393.
    int a2;
};
constexpr Spostamento Spostati[] = {
    {.da = fc::Importo1905, .a = fc::AC1842, .a2 = 0}, {.da = fc::AC1912, .a = fc::AC1849, .a2 = 0},
    {.da = fc::AC2024, .a = fc::AC1961, .a2 = 0}, {.da = fc::AC2031, .a = fc::AC1968, .a2 = 0},
    {.da = fc::Importo1336, .a = fc::AC1386, .a2 = fc::AC1393}, {.da = fc::AC1413, .a = fc::AC1490, .a2 = fc::AC1504},
    {.da = fc::AC1497, .a = fc::AC1511, .a2 = fc::AC1525}, {.da = fc::AC1518, .a = fc::AC1532, .a2 = fc::AC1546},
};

// Fills both records of the pair in one buffer, t for subtype "1" and secondo for subtype "3". The
// caller must have cleared LunghezzaCoppia bytes first.
void Costruisci(char* t, const char* s) {
    char* secondo = t + fc::SecondoRecord;
    std::memcpy(t, s, fc::Chiave);
    // The second record starts from the same key bytes as the first, subtype included, so its own
    // subtype has to be set after this copy.
    std::memcpy(secondo, s, fc::Chiave);
    secondo[Sottotipo] = SottotipoSecondo;
    cfstore(Valore339, secondo, fc::Importo339, 7, 5, 13, 2);
    cfstore(Valore353, secondo, fc::Importo353, 7, 5, 13, 2);
    for (const Spostamento& m : Spostati) {
        // Amounts are read from s and written to t, so no entry of the table can pick up a value
        // moved by an earlier one.
        passo::MuoviImporto(t, m.a, s, m.da);
        if (m.a2) passo::MuoviImporto(t, m.a2, s, m.da);
    }
    const int contatore = ldint(s + fc::Contatore);
    // The counter goes up by one each year and stops at ContatoreMassimo: one below the maximum
    // reaches it, and the maximum stays as it is.
    stint(contatore == fc::ContatoreMassimo ? contatore : contatore + 1, t + fc::Contatore);
    passo::Stato(t, fc::PrimoStato, fc::SecondoStato);
    passo::Stato(secondo, fc::PrimoStato, fc::SecondoStato);
}

}  // namespace

int fnAdeguaQuadroFC(const char*) {
    if (!passo::Layout(layout::FC, TestoLayout)) return -1;
    passo::Archivio origine, destinazione;
    if (!passo::ApriPasso(passo::NomePrecedente(Archivio), Archivio, origine, destinazione)) return 0;
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    passo::ChiaveIniziale(s, 'A', SottotipoFC);
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        // Other subtypes share the archive under the same declarant, so they are passed over
        // without ending the scan.
        if (s[Sottotipo] != SottotipoFC || !passo::Ammesso(s)) continue;
        sbMostraDichiarante(s);
        passo::Pulisci(t, LunghezzaCoppia);
        Costruisci(t, s);
        // The second record is written just when the first one was, so that a failed first write
        // does not leave half a pair behind.
        if (passo::Scrivi(destinazione.Handle(), t, false, TestoScrittura))
            passo::Scrivi(destinazione.Handle(), t + fc::SecondoRecord, false, TestoScrittura);
    }
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
