// Steps 21 and 22: the instalments of quadro CR (records "B" "3" of the archive "qfc" that FC
// shares) carried from last year with one instalment more; in a resume the declarant's CR records
// are taken back from the simulation.
#include <cstring>

#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "engines/totals/campi_cr.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg {
namespace {

namespace cr = ::rn::cr2;
namespace cr1 = ::rn::cr1;
namespace cr5 = ::rn::cr5;

constexpr const char* Archivio = "qfc";
constexpr const char* TestoLayout = "loadrecord CR";
constexpr const char* TestoScrittura = "Scrittura Quadro CR";
constexpr char TipoCR = 'B';
constexpr char SottotipoRate = '3';


// How many instalments the credit has, 0 when the record is past its last one.
int Rate(const char* s) {
    // Tipo is tested first, so Piano does not matter for type '1'. The counter is the one read
    // from the old record: for plan '1' a counter of 4 gives 5 instalments and the new record is
    // written with 5, and a record read with 5 gives 0 and is dropped. For type '1' the last
    // counter accepted is 19.
    const int contatore = ldint(s + cr::Contatore);
    if (s[cr::Tipo] == '1') return contatore <= 19 ? 20 : 0;
    if (s[cr::Piano] == '1') return contatore < 5 ? 5 : 0;
    if (s[cr::Piano] == '2') return contatore < 10 ? 10 : 0;
    return 0;
}

// Expects t already cleared and rate other than 0, since rate is the divisor of the instalment.
// The caller skips records for which Rate returns 0.
void Costruisci(char* t, const char* s, int rate) {
    t[TipoRecord] = TipoCR;
    std::memcpy(t + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
    t[Sottotipo] = s[Sottotipo];
    std::memcpy(t + NumeroModulo, s + NumeroModulo, 2);
    stint(1, t + cr::SecondoNumero);
    std::memcpy(t + cr::TerzoNumero, s + cr::TerzoNumero, 2);
    // For type '1' both bytes stay as cleared, in line with Rate, which does not look at the plan
    // for that type.
    if (s[cr::Tipo] != '1') {
        t[cr::CR2FLAG28] = s[cr::CR2FLAG28];
        t[cr::Piano] = s[cr::Piano];
    }
    t[cr::Tipo] = s[cr::Tipo];
    // Moves the credit on by one instalment: a counter of 2 in the old record becomes 3 in the new
    // one.
    stint(ldint(s + cr::Contatore) + 1, t + cr::Contatore);
    passo::Copia(t, s, cr::IdentificativoImmobile, 16);
    passo::MuoviImporto(t, cr::Importo, s, cr::Importo);
    // The division works on the amount in t, so MuoviImporto must come first. An amount of 1000.00
    // with rate 5 gives 200.00, which RedArrotEuro then treats in place.
    divto(t + cr::Importo, rate, t + cr::Rata);
    RedArrotEuro(t + cr::Rata, 7, 1);
    passo::Stato(t, cr::PrimoStato, cr::SecondoStato);
    t[cr::TerzoStato] = 'N';
}

// The resume: the declarant's "B" records replaced by the simulation's.
int Ripresa() {
    passo::Archivio origine, destinazione;
    if (!passo::ApriPasso(passo::NomeOrigine(Archivio), Archivio, origine, destinazione)) return 0;
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    // Record type plus tax code, without the subtype, so both the deletion and the scan span each
    // subtype the declarant has under "B".
    const int prefisso = 1 + LunghezzaCodice;
    passo::ChiaveIniziale(t, TipoCR, ' ');
    // The old records go before anything is copied; otherwise the deletion would also match the
    // records written by the loop, which have the same prefix.
    passo::CancellaIntervallo(destinazione.Handle(), t, prefisso);
    passo::ChiaveIniziale(s, TipoCR, ' ');
    // The prefix is kept in a string of its own because each read overwrites s, the buffer it was
    // built in.
    const std::string inizio(s, static_cast<size_t>(prefisso));
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (std::memcmp(s, inizio.data(), inizio.size()) != 0) break;
        // Credits with codes 6, 7 and 8 in this section are not brought back. As the destination
        // was emptied above, it ends up without them.
        if (s[Sottotipo] == cr5::SezioneQuadro) {
            const int codice = ldint(s + cr5::CodiceCredito);
            if (codice >= 6 && codice <= 8) continue;
        }
        // The whole record is copied, so no clearing is needed first. The lines after it change t
        // alone and must follow the copy, or it would undo them.
        std::memcpy(t, s, LunghezzaQuadro);
        t[cr::SecondoStato] = c.flagRichiesta;
        if (t[Sottotipo] == cr1::SezioneQuadro)
            for (int off : cr1::AzzeratiRipresa) cfinit(t, off, 7, 5);
        passo::Scrivi(destinazione.Handle(), t, true, TestoScrittura);
    }
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace

// A resume goes to Ripresa, which copies the simulation's records without adding an instalment.
// The rest serves the other modes, reading last year's archive, so the counter advances by one
// from there.
int fnAdeguaQuadroCR(const char*) {
    if (passo::InRipresa()) return Ripresa();
    passo::Archivio origine, destinazione;
    if (!passo::ApriPasso(passo::NomePrecedente(Archivio), Archivio, origine, destinazione)) return 0;
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    passo::ChiaveIniziale(s, TipoCR, SottotipoRate);
    // Completes the starting key with the same value 1 that Costruisci writes in this field.
    stint(1, s + cr::SecondoNumero);
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != TipoCR || !passo::DelDichiarante(s)) break;
        if (s[Sottotipo] != SottotipoRate || !passo::Ammesso(s)) continue;
        sbMostraDichiarante(s);
        // The layout is loaded once an admitted instalment record is found, so a declarant without
        // any cannot make the step fail here.
        if (!passo::Layout(layout::CR, TestoLayout)) {
            destinazione.Chiudi(TestoScrittura);  // what was written stays
            return -1;
        }
        passo::Pulisci(t, LunghezzaQuadro);
        // Checked before Costruisci, both to drop credits past their last instalment and to keep a
        // zero divisor out of divto.
        const int rate = Rate(s);
        if (rate == 0) continue;
        Costruisci(t, s, rate);
        passo::Scrivi(destinazione.Handle(), t, true, TestoScrittura);
    }
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
