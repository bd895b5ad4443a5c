// Step 7: quadro RC (employment income, archive "qc"): the section-1 records carried from last
// year with the whole year as period for a declarant with one employment, the totals record of
// each declarant, and the report; in a resume the records come back from the simulation.
#include <cstring>
#include <string>

#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "engines/campi/rc.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/servizisuite.h"

namespace adeg {
namespace {

constexpr const char* Archivio = "qc";
constexpr const char* TestoLayout = "loadrecord RC";
constexpr const char* TestoLayoutTotali = "loadrecord RC - Totali";
constexpr const char* TestoScrittura = "Scrittura Quadro RC sez. 1";
constexpr const char* TestoScritturaTotali = "Inserimento Quadro C - Sez Totali";
constexpr int LunghezzaRC = 1024;  // what a section-1 record uses
constexpr char SottotipoSezione1 = '1';
constexpr char SottotipoTotali = '3';
constexpr int GiorniAnno = 365;


// Which pair of days and dates the declarant's one employment record took: 0 none.
enum Periodo { Nessuno = 0, SecondaCoppia = 1, PrimaCoppia = 2 };

// Joins the year and a month-day text into eight digits: 2024 and "0101" become "20240101", which
// stdata stores at the offset.
void Data(char* t, int off, int anno, const char* meseGiorno) {
    char testo[16];
    std::snprintf(testo, sizeof testo, "%d%s", anno, meseGiorno);
    stdata(testo, t + off, 8);
}

// The number of the declarant's subtype-"1" records last year.
int fnContaModuliRC(int h, const char* codiceFiscale) {
    // Without an open archive the count is 0, so the caller's test for exactly one record fails
    // and no whole-year period is given.
    if (h < 0) return 0;
    // The scan has a buffer of its own, so the record the caller holds in s is not disturbed.
    char r[LunghezzaQuadro];
    std::memset(r, ' ', sizeof r);
    r[TipoRecord] = 'A';
    std::memcpy(r + CodiceFiscale, codiceFiscale, LunghezzaCodice);
    r[Sottotipo] = SottotipoSezione1;
    // Module 0 puts the starting key ahead of the declarant's module 1, so the count begins with
    // the first one.
    stint(0, r + NumeroModulo);
    int n = 0;
    for (int rc = isamrg(h, r, 0); rc == 0; rc = isamrn(h, r, 0)) {
        if (r[TipoRecord] != 'A' || std::memcmp(r + CodiceFiscale, codiceFiscale, LunghezzaCodice) != 0 ||
            r[Sottotipo] != SottotipoSezione1)
            break;
        ++n;
    }
    return n;
}

// The declarant's totals record. False only when the RC layout cannot be loaded again after it.
bool fnScriviTotaliRC(int h, const char* s, Periodo periodo) {
    char t[LunghezzaQuadro];
    // When the totals layout does not load, the totals record is left out and the step goes on;
    // that alone is not reported as a failure.
    if (passo::Layout(layout::RCTotali, TestoLayoutTotali)) {
        passo::Pulisci(t, LunghezzaQuadro);
        t[TipoRecord] = 'A';
        std::memcpy(t + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
        t[Sottotipo] = SottotipoTotali;
        stint(1, t + NumeroModulo);
        std::memcpy(t + quadri::rc3::SecondoNumero, s + quadri::rc3::SecondoNumero, 2);
        passo::Stato(t, quadri::rc3::PrimoStato, quadri::rc3::SecondoStato);
        t[quadri::rc3::RCFLAG0073] = 'N';
        // The 365 days go to the same pair that the employment record used. With Nessuno both day
        // counts stay as cleared.
        if (periodo == SecondaCoppia) stint(GiorniAnno, t + quadri::rc3::Giorni2);
        if (periodo == PrimaCoppia) stint(GiorniAnno, t + quadri::rc3::Giorni1);
        passo::Scrivi(h, t, true, TestoScritturaTotali);
    }
    // Puts back the layout that the caller's loop goes on writing with. This is needed on both
    // paths, and its outcome is the method's result.
    return passo::Layout(layout::RC, TestoLayout);
}

// The ADEDICH declarant's records of type "A" other than the totals.
void sbCancellaQuadroRC(int h) {
    char r[LunghezzaQuadro];
    passo::ChiaveIniziale(r, 'A', ' ');
    // Type and tax code are saved before reading, because each read overwrites r.
    const std::string inizio(r, 1 + LunghezzaCodice);
    bool fallita = false;
    // The last argument of fnLeggiIsam depends on whether the current record is still there: 0
    // after a successful deletion, 1 when it was kept.
    for (int rc = isamrg(h, r, 0); rc == 0; rc = fnLeggiIsam(h, r, 0, fallita ? 1 : 0)) {
        if (std::memcmp(r, inizio.data(), inizio.size()) != 0) break;
        // True for a totals record or a deletion that failed. The test on the subtype comes first,
        // so isamdr is not reached for the totals.
        fallita = r[Sottotipo] == SottotipoTotali || isamdr(h, r) != 0;
    }
}

}  // namespace

int fnAdeguaQuadroRC(const char*) {
    if (!passo::Layout(layout::RC, TestoLayout)) return -1;
    passo::Report rep(modulo::RC);
    if (!rep.Apri()) return -1;
    const int anno = WfnGetAnnoStudio("740");
    const bool ripresa = passo::InRipresa();
    // Set in the shared context before any record is written, and left at 'N' when the step ends.
    if (ripresa) Ctx().flagRichiesta = 'N';
    passo::Archivio origine, destinazione;
    if (!passo::ApriPasso(passo::NomeOrigine(Archivio), Archivio, origine, destinazione)) return 0;
    // Last year's archive is opened a second time for counting, so that fnContaModuliRC does not
    // move the position of the main scan on origine.
    passo::Archivio conteggio(passo::NomePrecedente(Archivio), "r");
    // Must come before the loop, or the records just brought back would be deleted too.
    if (ripresa) sbCancellaQuadroRC(destinazione.Handle());

    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    std::string ultimo;  // the declarant whose totals are written
    passo::ChiaveIniziale(s, 'A', SottotipoSezione1);
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        // Old totals are not copied: fnScriviTotaliRC builds a new record for each declarant.
        if (s[Sottotipo] == SottotipoTotali || !passo::Ammesso(s)) continue;
        const std::string codice(s + CodiceFiscale, LunghezzaCodice);
        // Relies on the records of one declarant being read one after another, as the key order
        // gives them: a change of tax code marks the first record of the next.
        const bool primo = codice != ultimo;
        if (primo) rep.Intestazione(s + CodiceFiscale);
        sbMostraDichiarante(s);
        passo::Pulisci(t, LunghezzaRC);
        // Pulisci covers just the part a section-1 record uses, so the rest of the buffer is
        // blanked here and holds nothing from earlier use.
        std::memset(t + LunghezzaRC, ' ', LunghezzaQuadro - LunghezzaRC);
        Periodo periodo = Nessuno;
        if (ripresa) {
            std::memcpy(t, s, LunghezzaRC);
        } else {
            // Outside a resume, the bytes from the start through the two of SecondoNumero are
            // copied, then the Dati block; anything else stays cleared. A resume takes the whole
            // 1024 bytes.
            std::memcpy(t, s, quadri::rc::SecondoNumero + 2);
            passo::Copia(t, s, quadri::rc::Dati, quadri::rc::LunghezzaDati);
        }
        // Comes after the copies because in a resume they bring the old status bytes along, which
        // this call is to set anew.
        passo::Stato(t, quadri::rc::PrimoStato, quadri::rc::SecondoStato);
        if (!ripresa && s[Sottotipo] == SottotipoSezione1) {
            t[quadri::rc::TipoReddito] = s[quadri::rc::TipoReddito];
            t[quadri::rc::Contratto] = s[quadri::rc::Contratto];
            // Exactly one section-1 record last year means the whole year can be given as period.
            // With two or more, or none counted, days and dates are not set here.
            if (fnContaModuliRC(conteggio.Handle(), s + CodiceFiscale) == 1) {
                // Income types '1' and '7' use the second pair of fields, the others the first. A
                // single record of type '1' gets Giorni2 = 365, Da2 = 1 January and A2 = 31
                // December of anno.
                const bool seconda = t[quadri::rc::TipoReddito] == '1' || t[quadri::rc::TipoReddito] == '7';
                periodo = seconda ? SecondaCoppia : PrimaCoppia;
                stint(GiorniAnno, t + (seconda ? quadri::rc::Giorni2 : quadri::rc::Giorni1));
                Data(t, seconda ? quadri::rc::Da2 : quadri::rc::Da1, anno, "0101");
                Data(t, seconda ? quadri::rc::A2 : quadri::rc::A1, anno, "1231");
            }
        }
        passo::Scrivi(destinazione.Handle(), t, false, TestoScrittura);
        // The totals are written once per declarant, right after the first record, because periodo
        // is worked out while that record is built.
        if (primo) {
            ultimo = codice;
            if (!fnScriviTotaliRC(destinazione.Handle(), s, periodo)) {
                destinazione.Chiudi(TestoScrittura);  // what was written stays
                return -1;
            }
        }
        char riga[64];
        std::snprintf(riga, sizeof riga, "Modulo %4d  Giorni %4d", ldint(s + NumeroModulo),
                      ldint(s + quadri::rc::Giorni1));
        rep.Riga(1, riga);
    }
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
