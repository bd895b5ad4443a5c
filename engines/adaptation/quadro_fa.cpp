// Step 4: the dependants quadro FA (archive "qfam", the pair of records "F" and "G") carried from
// last year, with the family library's under-three and over-21 rules, and its report.
#include <cstring>
#include <string>

#include "engines/adaptation/campi_fa.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelrd4fam02.h"

namespace adeg {
namespace {

using passo::Campo;

constexpr const char* Archivio = "qfam";
constexpr const char* TestoLayout = "loadrecord FA";
constexpr const char* TestoScrittura = "Scrittura Quadro FA";
constexpr const char* TestoScritturaG = "Scrittura Quadro FA 2";
constexpr int Righe = 30;
constexpr int MesiInteri = 12;


constexpr Campo Intestazione[] = {{CodiceFiscale, LunghezzaCodice}, {fa::CodiceAzienda, 2}, {fa::Cognome, 40}, {fa::Nome, 25}};

// The single bytes at 1686 + j run into the under-three counts from row 26 on (1686 + 26 =
// 1712): only the rows whose byte lies before them carry it, so that no count is overwritten.
bool Byte1686Libero(int j) { return fa::Byte1686 + j < fa::MesiMinore3; }

// Tells whether a two-byte number is filled in, whatever its value; the callers use it to decide
// if a month count is to be replaced by 12.
bool Impostato2(const char* r, int off) { return TestCampo(r, off, 2, 1) != 0; }

// Builds row j, counted from 0. The rows are not stored one after another: each kind of data is
// its own array with its own stride. Row 3, for example, has its tax code at fa::CodiceFiscale +
// 48, its months at fa::Mesi2 + 6 and its amount at fa::Percentuale + 21.
void CostruisciRiga(char* t, const char* s, int j, bool simulazione) {
    // The family library calls below are given the row counted from 1.
    const int riga = j + 1;
    t[fa::Relazione + j] = s[fa::Relazione + j];
    passo::Copia(t, s, fa::CodiceFiscale + 16 * j, 16);
    passo::Copia(t, s, fa::Blocco + fa::LunghezzaBlocco * j, fa::LunghezzaBlocco);
    // Last year's number of months is not kept, just the fact that there was one: a row with 4
    // months gets 12, an empty one stays empty.
    if (Impostato2(s, fa::Mesi2 + 2 * j)) stint(MesiInteri, t + fa::Mesi2 + 2 * j);
    if (Byte1686Libero(j)) t[fa::Byte1686 + j] = s[fa::Byte1686 + j];
    if (j == 0) return;  // row 0 keeps neither its amount nor the bytes 1986 and 2016
    if (Impostato2(s, fa::Mesi1 + 2 * j)) stint(MesiInteri, t + fa::Mesi1 + 2 * j);
    if (!simulazione && Impostato2(s, fa::MesiMinore3 + 2 * j)) {
        // The count is stored before the library call, which receives t and so finds the new value
        // there. In a simulation both the count and the call are left out.
        stint(MesiInteri, t + fa::MesiMinore3 + 2 * j);
        sbControlliMinore3W32_QOV(t, riga, -AnnoPrecedente);
    }
    // Rows whose relation is fa::Altro skip the over-21 rule. The relation must already be in t,
    // which the first copy of this method sees to.
    if (t[fa::Relazione + j] != fa::Altro) sbControlliMaggiore21W32_RPF(t, riga, -AnnoPrecedente);
    passo::MuoviImporto(t, fa::Percentuale + 7 * j, s, fa::Percentuale + 7 * j);
    t[fa::Byte1986 + j] = s[fa::Byte1986 + j];
    if (simulazione) t[fa::Byte2016 + j] = s[fa::Byte2016 + j];
}

std::string Importo(const char* r, int off) {
    char testo[32] = {};
    cfload(testo, r, off, 7, 5, 13, 2);
    return testo;
}

void Stampa(passo::Report& rep, const char* t) {
    // Index of the first row marked fa::Figlio, or -1 when there is none; later ones do not
    // replace it. Its tax code gets a line of its own after the rows.
    int figlio = -1;
    for (int j = 0; j < Righe; ++j) {
        const char lettera = t[fa::Relazione + j];
        if (lettera == ' ') continue;
        char riga[128];
        // The precision in %16.16s is needed because the tax code fills its 16 bytes with no
        // terminator; without it the print would run on into the next row.
        std::snprintf(riga, sizeof riga, "%c %16.16s %2d %2d %s", lettera, t + fa::CodiceFiscale + 16 * j,
                      ldint(t + fa::Mesi1 + 2 * j), ldint(t + fa::Mesi2 + 2 * j),
                      Importo(t, fa::Percentuale + 7 * j).c_str());
        rep.Riga(1, riga);
        if (lettera == fa::Figlio && figlio < 0) figlio = j;
    }
    if (figlio >= 0) rep.Riga(3, std::string(t + fa::CodiceFiscale + 16 * figlio, 16));
    rep.Riga(2, "");
}

}  // namespace

int fnAdeguaQuadroFA(const char*) {
    passo::Report rep(modulo::FA);
    if (!rep.Apri()) return -1;
    passo::Archivio origine, destinazione;
    if (!passo::ApriPasso(passo::NomeOrigine(Archivio), Archivio, origine, destinazione)) return 0;
    const bool simulazione = passo::InSimulazione();
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    // The "G" record lies inside the same buffer as "F", so clearing LunghezzaCoppia bytes of t
    // prepares both, and g needs no clearing of its own.
    char* g = t + fa::SecondoRecord;
    bool ambiente = false;
    passo::ChiaveIniziale(s, 'F', '\0');
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != 'F' || !passo::DelDichiarante(s)) break;
        if (!passo::Ammesso(s)) continue;
        rep.Intestazione(s + CodiceFiscale);
        if (!passo::Layout(layout::FA, TestoLayout)) {
            destinazione.Chiudi(TestoScrittura);  // what was written stays
            return -1;
        }
        passo::Pulisci(t, LunghezzaCoppia);
        sbMostraDichiarante(s);
        // The library's environment is set up once, at the first admitted record, and before
        // CostruisciRiga calls the library's rules.
        if (!ambiente) {
            WsbSettaAmbienteQOVFam02();
            ambiente = true;
        }
        t[TipoRecord] = 'F';
        passo::Copia(t, s, Intestazione);
        // A blank relation marks an unused row, which stays cleared in t. Gaps are allowed: a
        // blank row does not end the loop.
        for (int j = 0; j < Righe; ++j)
            if (s[fa::Relazione + j] != ' ') CostruisciRiga(t, s, j, simulazione);
        if (simulazione) passo::Copia(t, s, fa::Simulazione91, 2);
        // Must follow the rows, since it tests the months of row 0 in t and replaces the byte that
        // CostruisciRiga may have copied for that row.
        if (Impostato2(t, fa::Mesi2)) t[fa::Byte1686] = fa::Coniuge;
        passo::Stato(t, fa::PrimoStato, fa::SecondoStato);
        // The second record gets little more than its key: the tax code and two bytes from
        // Sottotipo on, equal to those of the source. The rest stays cleared.
        g[TipoRecord] = 'G';
        std::memcpy(g + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
        std::memcpy(g + Sottotipo, s + Sottotipo, 2);
        passo::Scrivi(destinazione.Handle(), t, true, TestoScrittura);
        passo::Scrivi(destinazione.Handle(), g, true, TestoScritturaG);
        Stampa(rep, t);
    }
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
