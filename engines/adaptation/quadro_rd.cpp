// Step 8: quadro RD (farm breeding income, archive "qa1") carried from last year with its activity's
// ISA code, and its report with the head counts of last year's species.
#include <cstring>
#include <string>

#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "engines/campi/rd.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg {
namespace {

namespace rd = quadri::rd;

using passo::Campo;

constexpr const char* Archivio = "qa1";
constexpr const char* Specie = "/usr/red/taball";
constexpr const char* TestoLayout = "loadrecord RD";
constexpr const char* TestoScrittura = "Scrittura Quadro RD";
constexpr char SottotipoRD = '1';

// Adjacent amounts form one run, so a single Campo carries the whole group; Importi() walks the
// same run in steps of 7 bytes.
constexpr int LunghezzaImporti = rd::Importi * passo::LunghezzaImporto;
// Offset and length pairs copied from last year's record outside a resume. A field that is not
// listed here keeps what Pulisci left in it.
constexpr Campo Riportati[] = {
    {CodiceFiscale, LunghezzaCodice},        {NumeroModulo, 2},
    {rd::Importi1, LunghezzaImporti},        {rd::Importi2, LunghezzaImporti},
    {rd::RD0780, passo::LunghezzaImporto},   {rd::QuotaTitolare, passo::LunghezzaImporto + 1},
    {rd::RD0803, 1},                         {rd::RD0853, 1},
    {rd::CodiceAttivita, rd::LunghezzaCodiceAttivita}, {rd::DescrizioneAttivita, 100},
};
// Added only in a simulation. The first run starts at CapiA and is two groups of rd::Specie counts
// long.
constexpr Campo RiportatiSimulazione[] = {
    {rd::CapiA, 2 * rd::Specie * passo::LunghezzaImporto}, {rd::CapiC, passo::LunghezzaImporto}, {rd::RD1142, 35}};

// The species table "/usr/red/taball": records "A", "B", "C", 45-character names from 211.
namespace taball {
// Name k starts at 211 + 45 * k, so the third one (k = 2) starts at 301.
inline constexpr int Nomi = 211;
inline constexpr int LunghezzaNome = 45;
}  // namespace taball

std::string Importo(const char* r, int off, int cifre, int decimali) {
    char testo[40] = {};
    cfload(testo, r, off, 7, 5, cifre, decimali);
    return testo;
}

// Lines up rd::Importi amounts starting at offset `primo`. Each takes a blank plus at least 12
// right-aligned characters, so the columns of the two years match in the report as long as no
// amount is wider than 12.
std::string Importi(const char* r, int primo) {
    std::string v;
    for (int k = 0; k < rd::Importi; ++k) {
        char campo[24];
        std::snprintf(campo, sizeof campo, " %12s", Importo(r, primo + 7 * k, 13, 2).c_str());
        v += campo;
    }
    return v;
}

// Reads one species record by its type into a blank buffer as long as the table's own record.
// False covers a table that is not open, a record too short for the names and a failed read; the
// caller then just leaves the group out.
bool RecordSpecie(int h, char tipo, std::string& r) {
    if (h < 0) return false;
    r.assign(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    // RigaSpecie reads names straight from this buffer, up to 211 + 45 * rd::Specie, so a shorter
    // record must be refused here.
    if (r.size() < static_cast<size_t>(taball::Nomi + rd::Specie * taball::LunghezzaNome)) return false;
    r[TipoRecord] = tipo;
    return isamrk(h, r.data(), 0) == 0;
}

void RigaSpecie(passo::Report& rep, const std::string& tab, int k, const char* s, int off) {
    char testo[24] = {};
    cfload(testo, s, off, 7, 5, 12, 0);
    FormatStr(testo, 5, 11, 0);
    char riga[96];
    // The names are fixed-width and have no terminator between them: the precision in %45.45s
    // stops the read at the end of name k. The row is 6 + 45 + 2 + 11 = 64 characters, which fits
    // in `riga`.
    std::snprintf(riga, sizeof riga, "      %45.45s  %11.11s", tab.data() + taball::Nomi + taball::LunghezzaNome * k, testo);
    rep.Riga(3, riga);
}

void sbStampaQuadroRD(passo::Report& rep, const char* s, const char* t) {
    rep.Riga(1, "Anno prec.:" + Importi(s, rd::Importi1) + "  Anno corr.:" + Importi(t, rd::Importi1));
    rep.Riga(1, "Anno prec.:" + Importi(s, rd::Importi2) + "  Anno corr.:" + Importi(t, rd::Importi2));
    rep.Riga(2, "      Specie animale                                   n. capi allevati ");
    rep.Riga(3, "");
    rep.Riga(2, "");
    passo::Archivio tabella(Specie, "r");
    std::string tab;
    struct Gruppo {
        char tipo;
        int primo;
    };
    // Count k of a group, 7 bytes after the previous one, belongs to name k of the table record
    // with the same letter. The counts come from `s`, so the report shows last year's animals.
    for (const Gruppo& gr : {Gruppo{'A', rd::CapiA}, Gruppo{'B', rd::CapiB}}) {
        if (!RecordSpecie(tabella.Handle(), gr.tipo, tab)) continue;
        rep.Riga(2, "");
        for (int k = 0; k < rd::Specie; ++k)
            if (TestCampo(s, gr.primo + 7 * k, 7, 5) != 0) RigaSpecie(rep, tab, k, s, gr.primo + 7 * k);
    }
    // Type C has a single count, paired with the first name of its record.
    if (RecordSpecie(tabella.Handle(), 'C', tab)) {
        rep.Riga(2, "");
        if (TestCampo(s, rd::CapiC, 7, 5) != 0) RigaSpecie(rep, tab, 0, s, rd::CapiC);
    }
}

}  // namespace

int fnAdeguaQuadroRD(const char*) {
    passo::Report rep(modulo::RD);
    if (!rep.Apri()) return -1;
    if (!passo::Layout(layout::RD, TestoLayout)) return -1;
    passo::Archivio tabella(passo::TabellaAttivita, "r");
    if (!tabella.Aperto()) return 0;
    passo::Archivio origine, destinazione;
    if (!passo::ApriPasso(passo::NomeOrigine(Archivio), Archivio, origine, destinazione)) return 0;
    const bool simulazione = passo::InSimulazione();
    const bool ripresa = passo::InRipresa();
    const bool adeguamento = passo::InAdeguamento();
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    passo::ChiaveIniziale(s, 'A', SottotipoRD);
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        // The scan ends at the first record of another type or declarant, while a different
        // subtype is only skipped.
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        if (s[Sottotipo] != SottotipoRD) continue;
        if (adeguamento) {
            if (!passo::Ammesso(s)) continue;
            sbMostraDichiarante(s);
        }
        passo::Pulisci(t, LunghezzaQuadro);
        if (ripresa) {
            // The whole record comes first and the clearing after it, otherwise the copy would
            // bring the old amounts back.
            std::memcpy(t, s, LunghezzaQuadro);
            for (int off : rd::AzzeratiRipresa) cfinit(t, off, 7, 5);
        } else {
            t[TipoRecord] = 'A';
            t[Sottotipo] = SottotipoRD;
            passo::Copia(t, s, Riportati);
            if (simulazione) passo::Copia(t, s, RiportatiSimulazione);
            // The activity code is looked up in `t`, so Copia must already have put it there. The
            // final -1 stands where RF and RG pass the offset of their AnnoIsa field.
            passo::sbLeggiCodiceStudio(tabella.Handle(), AnnoPrecedente, t, rd::CodiceAttivita, rd::CodiceIsa, -1);
        }
        // Set after both branches, because the full copy of a resume would overwrite the two
        // states.
        passo::Stato(t, rd::PrimoStato, rd::SecondoStato);
        passo::Scrivi(destinazione.Handle(), t, true, TestoScrittura);
        rep.Intestazione(s + CodiceFiscale);
        if (adeguamento) sbStampaQuadroRD(rep, s, t);
    }
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
