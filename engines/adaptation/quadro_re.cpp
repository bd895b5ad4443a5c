// Step 9: quadro RE (self-employment income, archive "qe"): the main record of module 1 carried
// from last year with its activity's ISA code, and its prospect record recomputed by the business
// prospects library; in a resume both come back from the simulation.
#include <cstring>
#include <string>

#include "engines/adaptation/impresa.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelrd4prospimpr.h"

namespace adeg {
namespace {

constexpr const char* Archivio = "qe";
constexpr const char* TestoLayout = "loadrecord RE";
constexpr const char* TestoLayoutProspetto = "loadrecord RE prosp.";
constexpr const char* TestoScrittura = "Scrittura Quadro RE";
constexpr const char* TestoScritturaProspetto = "Scrittura Quadro RE prosp.";
constexpr char SottotipoPrincipale = '1';
constexpr char SottotipoProspetto = '2';
constexpr int ProspettoRE = 12;

namespace re {
inline constexpr int SecondoNumero = 20;   // 2-byte integer
inline constexpr int Codice = 829;         // activity code, 6
inline constexpr int Byte610 = 610;
inline constexpr int CodiceIsa = 1562;     // 5
inline constexpr int Origine = 709;        // "X" carried, "R" resumed
inline constexpr int PrimoStato = 605;
inline constexpr int SecondoStato = 606;
inline constexpr int Stato614 = 614;
inline constexpr int Riportati = 1569;     // 1569-1571 outside a resume
// Resume.
inline constexpr int Importo549 = 549;
inline constexpr int ImportoProspetto = 955;
inline constexpr int Codice1567 = 1567;    // 2: "15", "16", "17" cleared
inline constexpr int Importo1457 = 1457;   // moves to 1586
inline constexpr int Importo1586 = 1586;
inline constexpr int Byte1560 = 1560;
inline constexpr int Numero620 = 620;      // 2-byte integers cleared
inline constexpr int Numero643 = 643;
inline constexpr int Importo455 = 455;
}  // namespace re

// Sets only the key fields and leaves the rest of `t` alone. The module is forced to 1, while the
// second number is taken as it is from `s`.
void Chiave(char* t, const char* s, char sottotipo) {
    t[TipoRecord] = 'A';
    std::memcpy(t + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
    t[Sottotipo] = sottotipo;
    stint(1, t + NumeroModulo);
    std::memcpy(t + re::SecondoNumero, s + re::SecondoNumero, 2);
}

// The record "A", tax code, subtype, module 1 of the archive into `r`.
bool Leggi(int h, const char* codice, char sottotipo, char* r) {
    // Every byte outside the key fields set below stays blank for the read, including the second
    // number at 20.
    std::memset(r, ' ', LunghezzaQuadro);
    r[TipoRecord] = 'A';
    std::memcpy(r + CodiceFiscale, codice, LunghezzaCodice);
    r[Sottotipo] = sottotipo;
    stint(1, r + NumeroModulo);
    // The handle is tested first, so an archive that is not open gives false without a read.
    return h >= 0 && isamrk(h, r, 0) == 0;
}

// Takes the amount at 955 of the prospect record in archive `h` into 549 of the main record. When
// that record is not found or its amount is zero, 549 keeps the value already in `t`.
void sbRiprendiImportoRE(char* t, int h) {
    char p[LunghezzaQuadro];
    if (Leggi(h, t + CodiceFiscale, SottotipoProspetto, p) && TestCampo(p, re::ImportoProspetto, 7, 5) != 0)
        passo::MuoviImporto(t, re::Importo549, p, re::ImportoProspetto);
}

// Starts from a full copy of the origin's record, then changes single fields; the copy must stay
// first or it would undo them.
void CostruisciRipresa(char* t, const char* s, int origine) {
    std::memcpy(t, s, LunghezzaQuadro);
    sbRiprendiImportoRE(t, origine);
    if (impresa::CodiceDaAzzerare(t + re::Codice1567)) cfinit(t, re::Codice1567, 2, 0);
    // The amount goes to 1586 before 1457 is cleared. With 1000.00 at 1457, the record ends with
    // 1000.00 at 1586 and zero at 1457; in the reverse order the amount would be lost.
    passo::MuoviImporto(t, re::Importo1586, t, re::Importo1457);
    cfinit(t, re::Importo1457, 7, 5);
    t[re::Origine] = 'R';
    t[re::Byte1560] = ' ';
    stint(0, t + re::Numero620);
    stint(0, t + re::Numero643);
    cfinit(t, re::Importo455, 7, 5);
}

// Deletes the record only after a successful read, so a missing one is passed over silently.
void CancellaModulo(int h, const char* codice, char sottotipo) {
    char r[LunghezzaQuadro];
    if (Leggi(h, codice, sottotipo, r)) isamdr(h, r);
}

}  // namespace

int fnAdeguaQuadroRE(const char*) {
    passo::Archivio tabella(passo::TabellaAttivita, "r");
    passo::Archivio origine, destinazione;
    if (!passo::ApriPasso(passo::NomeOrigine(Archivio), Archivio, origine, destinazione)) return 0;
    const bool ripresa = passo::InRipresa();
    const std::string codice = passo::CodiceOppureVuoto();
    // Main and prospect records are removed before the loop, so what an earlier run wrote does not
    // remain when the origin has nothing to put back.
    if (ripresa) {
        CancellaModulo(destinazione.Handle(), codice.c_str(), SottotipoPrincipale);
        CancellaModulo(destinazione.Handle(), codice.c_str(), SottotipoProspetto);
    }
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    // Main and prospect records are built in the same buffer `t`; this copy keeps the main one for
    // the rewrite after the prospect calculation.
    char copia[LunghezzaQuadro];
    passo::ChiaveIniziale(s, 'A', SottotipoPrincipale);
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        // The prospect records and the modules after the first are passed over here; the prospect
        // is built together with its main record.
        if (s[Sottotipo] != SottotipoPrincipale || ldint(s + NumeroModulo) != 1) continue;
        if (ripresa) {
            CostruisciRipresa(t, s, origine.Handle());
        } else {
            if (!passo::Ammesso(s)) continue;
            // Loaded again for each record, because the previous turn of the loop ended with the
            // prospect's layout in place.
            if (!passo::Layout(layout::RE, TestoLayout)) {
                destinazione.Chiudi(TestoScrittura);  // what was written stays
                return -1;
            }
            passo::Pulisci(t, LunghezzaQuadro);
            Chiave(t, s, SottotipoPrincipale);
            passo::Copia(t, s, re::Codice, 6);
            t[re::Byte610] = s[re::Byte610];
            // Needs the activity code that Copia has just put in `t`.
            passo::sbLeggiCodiceStudio(tabella.Handle(), AnnoPrecedente, t, re::Codice, re::CodiceIsa, -1);
            t[re::Origine] = 'X';
        }
        passo::Stato(t, re::PrimoStato, re::SecondoStato);
        t[re::Stato614] = 'N';
        // The snapshot is taken after the last change to the main record, so that rewriting it
        // later loses none of the fields set above.
        if (!ripresa) {
            passo::Copia(t, s, re::Riportati, 3);
            std::memcpy(copia, t, LunghezzaQuadro);
        }
        // The prospect record is built only when its main record has been written.
        if (passo::Scrivi(destinazione.Handle(), t, false, TestoScrittura)) {
            if (!passo::Layout(layout::REProspetto, TestoLayoutProspetto)) {
                destinazione.Chiudi(TestoScrittura);
                return -1;
            }
            passo::Pulisci(t, LunghezzaQuadro);
            Chiave(t, s, SottotipoProspetto);
            if (ripresa) {
                char p[LunghezzaQuadro];
                // If the origin has no prospect record, the cleared record with just its key is
                // written.
                if (Leggi(origine.Handle(), s + CodiceFiscale, SottotipoProspetto, p)) std::memcpy(t, p, LunghezzaQuadro);
            } else {
                // The calculation works on the prospect in `t`. The main record is then rewritten
                // from the snapshot taken before the call, and the prospect itself is written
                // last.
                fnCalcoliProspImprW32(t, ProspettoRE, AnnoPrecedente, -1, "QOV", "RE");
                isamrw(destinazione.Handle(), copia);
            }
            passo::Scrivi(destinazione.Handle(), t, false, TestoScritturaProspetto);
        }
        // In a resume only the first main record is taken.
        if (ripresa) break;
    }
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
