// Step 12: quadro RH (partnership income, archive "qh") carried from last year on the quadro's
// templates: the participations (subtypes "1" and "3") and, after each, the record of module 9999.
#include <cstring>

#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "engines/campi/rh.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg {
namespace {

namespace rh = quadri::rh;
namespace rh2 = quadri::rh2;

using passo::Campo;

constexpr const char* Archivio = "qh";
constexpr const char* TestoScrittura1 = "Scrittura Quadro RH1";
constexpr const char* TestoScrittura2 = "Scrittura Quadro RH2";
constexpr const char* TestoScrittura3 = "Scrittura Quadro RH3";
constexpr int ModuloRiepilogo = 9999;

// Copied for both subtypes: besides the key fields it includes the company's tax code and name, so
// a participation keeps its identity from one year to the next.
constexpr Campo Chiave[] = {{CodiceFiscale, LunghezzaCodice},
                            {Sottotipo, 1},
                            {NumeroModulo, 2},
                            {rh::SecondoNumero, 2},
                            {rh::CodiceFiscaleSocieta, 16},
                            {rh::DenominazioneSocieta, 25},
                            {rh::RHTXT0063, 40}};
// Subtype "1" carries Tipo, which subtype "3" does not; subtype "3" has RHFLAG0408 in its place.
constexpr Campo Riportati1[] = {{rh::Tipo, 1},
                                {rh::Segnata, 1},
                                {rh::RHIMP0365, passo::LunghezzaImporto},
                                {rh::RHTXT0104, 6},
                                {rh::CodiceRientro, 1}};
constexpr Campo Riportati3[] = {{rh::CodiceRientro, 1},
                                {rh::Segnata, 1},
                                {rh::RHIMP0365, passo::LunghezzaImporto},
                                {rh::RHTXT0104, 6},
                                {rh::RHFLAG0408, 1}};

struct Modelli {
    char uno[LunghezzaQuadro];
    char tre[LunghezzaQuadro];
    char due[LunghezzaQuadro];
};

}  // namespace

int fnAdeguaQuadroRH(const char*) {
    static Modelli m;
    if (!passo::Modello(modello::RH1, 0, m.uno, LunghezzaQuadro) ||
        !passo::Modello(modello::RH3, 0, m.tre, LunghezzaQuadro) ||
        !passo::Modello(modello::RH2, 0, m.due, LunghezzaQuadro))
        return -1;
    passo::Archivio origine, destinazione;
    if (!passo::ApriPasso(passo::NomeOrigine(Archivio), Archivio, origine, destinazione)) return 0;
    const bool simulazione = passo::InSimulazione();
    const bool adeguamento = passo::InAdeguamento();
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    // Done before the scan, so it cannot remove records written by this run.
    passo::CancellaInRipresa(destinazione.Handle(), t, 'A');
    // A failed write sets -1 and the loop goes on, so one bad record does not keep the others from
    // being carried.
    int esito = 0;
    passo::ChiaveIniziale(s, 'A', '1');
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        if (adeguamento && !passo::Ammesso(s)) continue;
        const bool uno = s[Sottotipo] == '1';
        // Last year's subtype "2" records are not copied: a new one is made below for each
        // participation.
        if (!uno && s[Sottotipo] != '3') continue;
        // `t` still holds the module 9999 record of the previous turn, so the full template copy
        // is also what clears it.
        std::memcpy(t, uno ? m.uno : m.tre, LunghezzaQuadro);
        t[TipoRecord] = 'A';
        passo::Copia(t, s, Chiave);
        if (uno) {
            passo::Copia(t, s, Riportati1);
            // Outside a simulation types "3" and "6" are blanked: a participation of type "3" is
            // carried with a blank type, one of type "1" keeps it. In a simulation both stay as
            // they were.
            if (!simulazione && (t[rh::Tipo] == '3' || t[rh::Tipo] == '6')) t[rh::Tipo] = ' ';
        } else {
            passo::Copia(t, s, Riportati3);
        }
        t[rh::StatoRichiesta] = c.flagRichiesta;
        if (!passo::Scrivi(destinazione.Handle(), t, true, uno ? TestoScrittura1 : TestoScrittura2)) esito = -1;

        // Reuses `t`, so the participation must already have been written.
        std::memcpy(t, m.due, LunghezzaQuadro);
        t[TipoRecord] = 'A';
        std::memcpy(t + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
        t[Sottotipo] = '2';
        stint(ModuloRiepilogo, t + NumeroModulo);
        // Tax code, subtype and module are the same for all of a declarant's records of this kind;
        // the second number is what ties this one to its participation.
        std::memcpy(t + rh::SecondoNumero, s + rh::SecondoNumero, 2);
        t[rh2::StatoRichiesta] = c.flagRichiesta;
        t[rh2::RHFLAG0220] = 'N';
        if (!passo::Scrivi(destinazione.Handle(), t, true, TestoScrittura3)) esito = -1;
    }
    // A failure on closing also gives -1, even when every write went well.
    if (destinazione.Chiudi(TestoScrittura1) != 0) esito = -1;
    return esito;
}

}  // namespace adeg
