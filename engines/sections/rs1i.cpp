// The prospects record of quadro RS ("740_RS1I"): its entry (defaults, the instalments from quadri
// RF and RG, the carry from the other RS sections, from the company returns and from last year),
// the derived totals, the field rules, the pre-save checks, and the carry that the adaptation
// library runs through computation code 1005.
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/sections/aiuti.h"
#include "engines/sections/man03_interno.h"
#include "engines/sections/rs1i.h"
#include "engines/sections/scansioni.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace man03 {

using namespace rs1i;

namespace {

// The form's RF and RG archives (archives 1 and 2 of the prospects' descriptor).
constexpr int SlotRF = pds::SlotArchivio(1);
constexpr int SlotRG = pds::SlotArchivio(2);

// The partners' records of the company returns (partner tax code at 26) and quadro RH's section-1
// records.
constexpr int SocioPartecipazione = 26;
// The two figures taken from the company returns are 11 bytes wide, not the width that I() reads,
// so they are summed through NCalcola with explicit lengths.
constexpr int QuotaQTN = 865, QuotaQPN = 799, LunghezzaQuota = 11;
constexpr int RedditoRH = 220;

// Adds to whatever the field already holds, so a routine that may run more than once has to zero
// its target first, otherwise each run would count the same amounts again.
void Aggiungi(char* b, int off, const Imp& v) { Metti(b, off, I(b, off) + v); }
void Log(int livello, const char* testo, const char* campo = "") { KelLog(0, 0, 0, livello, testo, campo); }

// A record counts as new while the context has no existing-record pointer, or when its Ripeti box
// is marked. The entry blanks that box at the end, so a repeat request is honoured once.
bool Nuovo(const char* b) { return !C().bRecordEsistente || Segnato(b, Ripeti); }

// The record "A", tax code, `sezione`, element 1 of the archive of the handle.
bool LeggiSezione(int h, const char* cf, char sezione, std::string& r) {
    // An archive that is not open gives the same answer as a record that is not found, so callers
    // need no separate test.
    if (h < 0 || !isam::Aperto(h)) return false;
    // The buffer is replaced at each call: pointers taken from r.data() after an earlier read must
    // not be used after this one.
    r = BufferArchivio(h);
    ChiaveRecord(r, 'A', cf, sezione, 1);
    return isamrk(h, r.data(), 0) == 0;
}

// ---- 2. derived totals ----------------------------------------------------------------------------------

void sbCalcolaSvalutazioni(char* b) {
    // The order matters: Residuo feeds FondoFinale below. With 1000 initial, 300 used and 200 set
    // aside, the residue is 700 and the final fund 900; with 1200 used, the residue stops at 0 and
    // the final fund is 200. A marked box keeps the typed figure, and a typed Residuo still enters
    // the final sum.
    if (!Segnato(b, Manuale318)) Metti(b, Residuo, (I(b, FondoIniziale) - I(b, Utilizzi)).NonNegativo());
    // The fiscal chain mirrors the book one with its own boxes, but what it adds at the end is
    // Svalutazioni, not Accantonamenti.
    if (!Segnato(b, Manuale505)) Metti(b, FiscaleResiduo, (I(b, FiscaleIniziale) - I(b, FiscaleUtilizzi)).NonNegativo());
    if (!Segnato(b, Manuale332)) Metti(b, FondoFinale, I(b, Residuo) + I(b, Accantonamenti));
    if (!Segnato(b, Manuale519)) Metti(b, FiscaleFinale, I(b, FiscaleResiduo) + I(b, Svalutazioni));
}

// Both totals are rebuilt from their full list of terms rather than adjusted, so the routine can
// be run after any change. A marked manual box leaves the typed total alone even if it no longer
// matches the terms.
void sbCalcolaTotaliRS1I(char* b) {
    auto Somma = [&](const auto& campi) {
        Imp s;
        for (int c : campi) s += I(b, c);
        return s;
    };
    if (!Segnato(b, Manuale354)) Metti(b, Totale354, Somma(Termini354));
    if (!Segnato(b, Manuale445)) Metti(b, Totale445, Somma(Termini445));
}

void PulisciForfetario(char* b) {
    // The fields survive only when the regime read from quadro LM is not '1' and the exclusion box
    // is blank. The same condition drives case 5000 of fnAbilitaCampiRS1I; the two must change
    // together, or fields open to typing would be wiped here.
    if (b[RegimeLM] != '1' && !Segnato(b, EscludeForfetario)) return;
    for (int off : ImportiForfetario) Azzera(b, off);
    AzzeraN(b, IntForfetario1);
    AzzeraN(b, IntForfetario2);
}

// ---- 3. instalments from RF and RG -------------------------------------------------------------------------

void sbRateizzoDaRFRG(char* b) {
    // RF and RG add into the same six fields, so they start from zero. Amounts typed by hand are
    // lost here, and if neither archive has a record the fields stay at zero.
    for (int off : {RS2Col1, RS4, RS2Col2, RS3Col2, RS3Col1, RS5}) Azzera(b, off);
    const char* cf = b + 1;
    std::string r;
    // The marks in a section '1' record decide whether the section '2' amounts are taken, so '1'
    // must be read first. If it is missing, the marks stay false and section '2' adds nothing.
    bool plus = false, sopravvenienze = false;
    if (LeggiSezione(HandleSlot(SlotRF), cf, '1', r)) {
        const char* f = r.data();
        Aggiungi(b, RS2Col1, I(f, campiRF::VersoRS2Col1));
        // Column 2 takes what the RS2 total leaves after column 1: a total of 1000 with 400 in
        // column 1 gives 600, while a total of 300 with 400 gives 0 and not -100.
        Metti(b, RS2Col2, (I(f, campiRF::TotaleRS2) - I(f, campiRF::VersoRS2Col1)).NonNegativo());
        plus = Segnato(f, campiRF::Plusvalenze);
        sopravvenienze = Segnato(f, campiRF::Sopravvenienze);
        Aggiungi(b, RS4, I(f, campiRF::VersoRS4));
    }
    if (LeggiSezione(HandleSlot(SlotRF), cf, '2', r)) {
        const char* f = r.data();
        if (plus) {
            Aggiungi(b, RS3Col1, I(f, campiRF::VersoRS3Col1));
            Aggiungi(b, RS3Col2, I(f, campiRF::VersoRS3Col2));
        }
        if (sopravvenienze) Aggiungi(b, RS5, I(f, campiRF::VersoRS5));
    }
    // The marks are cleared between the two quadri, otherwise those set by RF would let RG amounts
    // through when RG has no section '1' record.
    plus = sopravvenienze = false;
    if (LeggiSezione(HandleSlot(SlotRG), cf, '1', r)) {
        plus = Segnato(r.data(), campiRG::Plusvalenze);
        sopravvenienze = Segnato(r.data(), campiRG::Sopravvenienze);
    }
    if (LeggiSezione(HandleSlot(SlotRG), cf, '2', r)) {
        const char* g = r.data();
        // For RG every amount, including those for RS2 and RS4, comes from section '2' and depends
        // on a mark; they are added on top of what RF has already left in the fields.
        if (plus) {
            Aggiungi(b, RS2Col1, I(g, campiRG::VersoRS2Col1));
            Aggiungi(b, RS2Col2, I(g, campiRG::VersoRS2Col2));
            Aggiungi(b, RS3Col1, I(g, campiRG::VersoRS3Col1));
            Aggiungi(b, RS3Col2, I(g, campiRG::VersoRS3Col2));
        }
        if (sopravvenienze) {
            Aggiungi(b, RS4, I(g, campiRG::VersoRS4));
            Aggiungi(b, RS5, I(g, campiRG::VersoRS5));
        }
    }
}

// ---- 4. carry from the other RS sections ----------------------------------------------------------------------

int fnDatiProspettiRS1I(char* b, int h) {
    // Zeroed before the archive is tested, so a closed archive or a missing section leaves zeros
    // and not the figures of an earlier entry.
    for (int off : ImportiSezioni) Azzera(b, off);
    if (h < 0 || !isam::Aperto(h)) return 0;
    int trovati = 0;
    std::string r = BufferArchivio(h);
    // The first 20 bytes of the prospects record serve as the key; only the section letter is
    // changed, so the read stays on the same tax code and element.
    std::memcpy(r.data(), b, 20);
    r[SezioneRecord] = campiPERD::SezionePerdite;
    if (isamrk(h, r.data(), 0) == 0) {
        ++trovati;
        const char* p = r.data();
        using namespace campiPERD;
        const int copie[][2] = {{PerditeAutonomo7, ResiduoAutonomo7}, {PerditeImpresa7, ResiduoImpresa7},
                                {PerditeAutonomo6, ResiduoAutonomo6}, {PerditeQuota828, Quota828},
                                {PerditeQuota1196, Quota1196},        {PerditeResiduoFinale, ResiduoFinale}};
        for (const auto& c : copie) Metti(b, c[0], I(p, c[1]));
        Metti(b, PerditeQuotaSeparata, I(p, Quota828) + I(p, ResiduoSeparata));
        // Without quadro CM the older columns are carried too, and the eighth residue is merged
        // into the seventh: residues of 100 and 50 give 150 in PerditeAutonomo7. The merge adds to
        // the values set by the first table, so it has to come after it.
        if (!WIsCompilato("740_CM")) {
            const int altre[][2] = {{PerditeAutonomo1, ResiduoAutonomo1}, {PerditeAutonomo2, ResiduoAutonomo2},
                                    {PerditeAutonomo3, ResiduoAutonomo3}, {PerditeAutonomo4, ResiduoAutonomo4},
                                    {PerditeAutonomo5, ResiduoAutonomo5}, {PerditeImpresa1, ResiduoImpresa1},
                                    {PerditeImpresa2, ResiduoImpresa2},   {PerditeImpresa3, ResiduoImpresa3},
                                    {PerditeImpresa4, ResiduoImpresa4},   {PerditeImpresa5, ResiduoImpresa5}};
            for (const auto& c : altre) Metti(b, c[0], I(p, c[1]));
            Aggiungi(b, PerditeAutonomo7, I(p, ResiduoAutonomo8));
            Aggiungi(b, PerditeImpresa7, I(p, ResiduoImpresa8));
        }
    }
    // The previous read has overwritten the buffer, so the key is built again from the prospects
    // record.
    std::memcpy(r.data(), b, 20);
    r[SezioneRecord] = campiPERD::SezioneB;
    if (isamrk(h, r.data(), 0) == 0) {
        ++trovati;
        Metti(b, PerditeB276, I(r.data(), campiPERD::ImportoB775));
        Metti(b, PerditeB283, I(r.data(), campiPERD::ImportoB789));
    }
    // The result says only whether at least one of the two sections was found; fnRiportoRS1I adds
    // it to its tally to decide whether there is something to save.
    return trovati ? 1 : 0;
}

// ---- 6. company-return totals -------------------------------------------------------------------------------------

// The company-return archives are adapted to the year: their marker exists and opens.
bool fnArchivioAdeguato() {
    char logico[64];
    // Two digits of the year, moved one ahead in simulation: a declaration year of 2024 would give
    // the suffix 24, or 25 in simulation.
    const int anno = rilascio::AnnoDichiarazione % 100 + (C().bSimulazione ? 1 : 0);
    std::snprintf(logico, sizeof logico, "/usr/red6/rd6ok%2.2d", anno);
    char percorso[4096];
    if (RED_NomeArcAdeg(logico, percorso, sizeof percorso) != 0) return false;
    return fnFilePresente(percorso) == 1;
}

// The 760 records of section "2" in which the declarant takes part (partner tax code at 26,
// compared on its first `confronto` characters): the 11-byte figure at `importo` of each.
Imp Partecipazioni760(const char* nome, const char* cf, int confronto, int importo) {
    Imp totale;
    Archivio a(nome);
    if (!a.Aperto()) return totale;
    // The key number is chosen before positioning, because the loop relies on the declarant's
    // records being adjacent in that order: the first record that differs ends the walk.
    isamkey(a.Handle(), 1);
    // The company's own code is left blank and the element at 0, so that the search starts from
    // the lowest key of section '2'; the partner's code is filled in next.
    a.Chiave('A', "                ", '2', 0);
    std::memcpy(a.Buf() + SocioPartecipazione, cf, 16);
    for (bool ok = a.DaChiave(); ok; ok = a.Prossimo()) {
        const char* r = a.Buf();
        if (r[0] != 'A' || r[SezioneRecord] != '2' ||
            std::memcmp(r + SocioPartecipazione, cf, static_cast<size_t>(confronto)) != 0)
            break;
        char somma[LunghezzaImporto];
        // A nonzero result from NCalcola leaves the running total as it was, and the walk goes on
        // with the next record.
        if (NCalcola(0, totale.Dati(), LunghezzaImporto, r + importo, LunghezzaQuota, somma, LunghezzaImporto) == 0)
            totale = Imp::Di(somma, 0);
    }
    return totale;
}

// The grand total is written last because it reads back the two partial totals. In simulation, or
// when the archives are not adapted, the company part stays at zero while the quadro RH part is
// still summed.
void sbCollegamenti760(char* b) {
    for (int off : {TotaleRH, Totale760, TotaleCollegamenti}) Azzera(b, off);
    const char* cf = b + 1;
    if (fnArchivioAdeguato() && !C().bSimulazione) {
        // The two archives differ both in the position of the figure and in how much of the
        // partner's code must match: 11 characters for the first, all 16 for the second.
        Aggiungi(b, Totale760, Partecipazioni760("/usr/red6/qtn", cf, 11, QuotaQTN));
        Aggiungi(b, Totale760, Partecipazioni760("/usr/red6/qpn", cf, 16, QuotaQPN));
    }
    Archivio qh("/usr/diz4/qh");
    ScorriSezione(qh.Handle(), 'A', cf, '1', [&](const char* r) {
        Aggiungi(b, TotaleRH, I(r, RedditoRH));
        return true;
    });
    Metti(b, TotaleCollegamenti, I(b, TotaleRH) + I(b, Totale760));
}

// ---- 7. carry from last year -----------------------------------------------------------------------------------------

int fnRiportoAnnoPrecRS1I(char* b) {
    char nome[64];
    // With bRiportoRS1I at 0 the name ends in "S_0", with 1 in "S_1".
    std::snprintf(nome, sizeof nome, "/usr/%s/qs|S_%d", "red422", C().bRiportoRS1I);
    Archivio prec(nome, "r", true);
    if (!prec.Aperto()) return 0;
    prec.Chiave('A', b + 1, Sezione, Elemento);
    if (!prec.Leggi()) return 0;
    const char* p = prec.Buf();
    const bool simulazione = C().bSimulazione != 0;
    const int riporto = C().bRiportoRS1I;
    int contati = 0;
    // Last year's closing funds become this year's opening ones: a final fund of 900 is the new
    // FondoIniziale. They are copied even when zero and are not counted, so on their own they
    // leave the result at 0.
    if (!simulazione && riporto == 0) {
        Metti(b, FondoIniziale, I(p, FondoFinale));
        Metti(b, FiscaleIniziale, I(p, FiscaleFinale));
        b[RS140] = p[RS140];
    }
    if (!simulazione && riporto == 1) {
        // Each field on its own: the amounts above zero, the boxes not blank.
        auto Riporta = [&](int off) {
            const bool casella = off == Manuale354 || off == Manuale445;
            // A blank box, or an amount that is zero or negative, is skipped, so it neither erases
            // what b already holds nor raises the count.
            if (casella ? Vuoto(p, off) : !I(p, off).Positivo()) return;
            if (casella) b[off] = p[off];
            else Metti(b, off, I(p, off));
            ++contati;
        };
        for (int off : Termini354) Riporta(off);
        for (int off : {Importo106, Totale354, Manuale354}) Riporta(off);
        for (int off : Termini445) Riporta(off);
        for (int off : {RS117Oneri, RS117Dipendente, AnnoPrecedente361, Totale445, Manuale445, AnnoPrecedente452})
            Riporta(off);
    }
    // This runs in every case except the carry with value 1 outside simulation, where
    // AnnoPrecedente361 is instead copied from last year's field of the same position.
    if ((!simulazione && riporto == 0) || simulazione) {
        // Last year's first term of 445 is this year's amount carried at 361.
        if (I(p, Termini445[0]).Positivo()) {
            Metti(b, AnnoPrecedente361, I(p, Termini445[0]));
            ++contati;
        }
    }
    // The code is carried in all modes, and a blank one does not overwrite the present value.
    if (!Vuoto(p, CodiceRiportato)) {
        b[CodiceRiportato] = p[CodiceRiportato];
        ++contati;
    }
    return contati;
}

void ControlliSvalutazioni(const char* b) {
    // The limit is half a percent of the credits: with 100000 it is 500, so 500 passes and 501
    // gives the message.
    const Imp x = (I(b, Crediti) * Imp::Da("0.005")).Arrotonda(1);
    if (I(b, Svalutazioni) > x)
        Log(0, "Le svalutazioni e gli accantonamenti a fronte di future perdite su crediti sono eccedenti la quota ammessa in deduzione ai fini fiscali, pari al 0,50% dei crediti iscritti in bilancio.", "QS1CRVF04");
    if (I(b, FiscaleFinale) > I(b, FondoFinale))
        Log(0, "Le svalutazioni dirette e i fondi per rischi su crediti riconosciuti fiscalmente non possono eccedere quelli iscritti in bilancio.");
    // The second limit is five percent and is applied to the final fiscal fund: 100000 of credits
    // allow up to 5000.
    const Imp y = (I(b, Crediti) * Imp::Da("0.05")).Arrotonda(1);
    if (I(b, FiscaleFinale) > y)
        Log(0, "Le svalutazioni e i fondi accantonati a copertura di presunte perdite su crediti eccedono l`ammontare massimo riconosciuto ai fini fiscali, pari al 5% dei crediti iscritti in bilancio.", "QS1CRVF06");
}

// Only a count without its amount is reported. The opposite case is dealt with by case 4000 of
// fnDopoCaseRS1I, which zeroes the amount when the count is zero.
void ControlliMinusvalenze(const char* b) {
    if (N(b, AttiRS118) != 0 && Nullo(b, MinusRS118))
        Log(0, "E' stato indicato il numero degli atti di disposizione a colonna 1 del rigo RS118. Pertanto, è necessario indicare, a colonna 2 del medesimo rigo, l'ammontare delle minusvalenze realizzate. Controllare i dati immessi.", "QS1MINUSVAL1");
    if (N(b, AttiRS119Col1) != 0 && Nullo(b, MinusRS119Col2))
        Log(0, "E' stato indicato il numero degli atti di disposizione a colonna 1 del rigo RS119. Pertanto, è necessario indicare, a colonna 2 del medesimo rigo, l'ammontare delle minusvalenze e delle differenze negative. Controllare i dati immessi.", "QS1MINUSVAL2");
    if (N(b, AttiRS119Col3) != 0 && Nullo(b, MinusRS119Col4))
        Log(0, "E' stato indicato il numero degli atti di disposizione a colonna 3 del rigo RS119. Pertanto, è necessario indicare, a colonna 4 del medesimo rigo, l'ammontare delle minusvalenze e delle differenze negative. Controllare i dati immessi.", "QS1MINUSVAL3");
}

// Any character found in the 11 bytes is enough; the number itself is not validated. Without a
// procedure buffer the answer is false, so RS140 is not asked for.
bool PartitaIvaPresente() {
    const char* p = C().lpProcedura;
    return p && contalettere(p + strproc::RecordDichiarante + strproc::G_PartitaIva, 11) > 0;
}

// Setting DaRFRG to 'S' has an immediate effect at entry, where the instalments are filled from RF
// and RG right after this call.
void NuovoRecord(char* b) {
    b[Flag23] = 'S';
    b[Flag22] = 'N';
    b[DaRFRG] = 'S';
}

}  // namespace

// ---- 1. entry --------------------------------------------------------------------------------------------------------

int fnIngressoRS1I(char* b, int h) {
    // Records of this section are left exactly as they are, without defaults, carries or totals.
    if (b[SezioneRecord] == SezioneIntatta) return 0;
    // Evaluated once at the start and reused further down for last year's carry, so both steps
    // agree on whether the record is new.
    const bool nuovo = Nuovo(b);
    if (nuovo) NuovoRecord(b);
    // This is not limited to new records: as long as the flag is 'S', each entry replaces the six
    // instalment amounts. Amounts typed by hand last only with another value in the flag.
    if (b[DaRFRG] == 'S') sbRateizzoDaRFRG(b);
    fnDatiProspettiRS1I(b, h);
    // Blanked first, so that a declarant without an LM record does not keep a regime read earlier.
    // PulisciForfetario below depends on this value.
    b[RegimeLM] = ' ';
    {
        Archivio qcm("/usr/diz4/qcm");
        qcm.Chiave('A', b + 1, '1', 1);
        if (qcm.Leggi()) b[RegimeLM] = qcm.Buf()[quadri::lm::Regime];
    }
    sbCollegamenti760(b);
    fnPlusvalenzeRFRG(b, HandleSlot(SlotRF), HandleSlot(SlotRG));
    // Last year's carry comes before the calculations, since the opening funds and the terms of
    // the totals are among the fields it may fill.
    if (nuovo) fnRiportoAnnoPrecRS1I(b);
    sbCalcolaSvalutazioni(b);
    sbCalcolaTotaliRS1I(b);
    PulisciForfetario(b);
    // Cleared only after every step that tests for a new record, so the next entry treats this one
    // as existing.
    if (Segnato(b, Ripeti)) b[Ripeti] = ' ';
    return 0;
}

// ---- 5. RF/RG amount -------------------------------------------------------------------------------------------------

int fnPlusvalenzeRFRG(char* b, int handleRF, int handleRG) {
    // RF has precedence and the two quadri are not summed here, unlike the instalments. RG is
    // consulted only if RF lacks the mark or one of its two records; if neither qualifies, the
    // amount stays zero and the result is 0.
    Azzera(b, ImportoRFRG);
    const char* cf = b + 1;
    std::string uno, due;
    if (LeggiSezione(handleRF, cf, '1', uno) && Segnato(uno.data(), campiRF::ConImportoRFRG) &&
        LeggiSezione(handleRF, cf, '2', due)) {
        Metti(b, ImportoRFRG, I(due.data(), campiRF::ImportoRFRG));
        return 1;
    }
    if (LeggiSezione(handleRG, cf, '1', uno) && Segnato(uno.data(), campiRG::ConImportoRFRG) &&
        LeggiSezione(handleRG, cf, '2', due)) {
        Metti(b, ImportoRFRG, I(due.data(), campiRG::ImportoRFRG));
        return 1;
    }
    return 0;
}

// ---- 8. after-field --------------------------------------------------------------------------------------------------

int fnDopoCaseRS1I(char* b, int campo, int caso) {
    switch (caso) {
        case 30: sbCalcolaSvalutazioni(b); break;
        case 40: sbCalcolaTotaliRS1I(b); break;
        case 1490:
            // Only switching the flag to 'S' reloads the instalments; any other value keeps the
            // amounts present, which then become editable through case 1495.
            if (campo == DaRFRG && b[DaRFRG] == 'S') sbRateizzoDaRFRG(b);
            break;
        case 2220:
            // A land value makes sense only with a count of buildings, so a zero count clears it;
            // case 2210 of fnAbilitaCampiRS1I disables the same field under the same condition.
            for (int i = 0; i < 4; ++i)
                if (N(b, NumeroFabbricati[i]) == 0) Azzera(b, ValoreTerreni[i]);
            break;
        case 4000: {
            const int atti[] = {AttiRS118, AttiRS119Col1, AttiRS119Col3};
            const int minus[] = {MinusRS118, MinusRS119Col2, MinusRS119Col4};
            for (int i = 0; i < 3; ++i)
                if (N(b, atti[i]) == 0) Azzera(b, minus[i]);
            break;
        }
        case 5010: PulisciForfetario(b); break;
        default: break;
    }
    return 0;
}

// ---- 9. field enable -----------------------------------------------------------------------------------------------------

int fnAbilitaCampiRS1I(char* b, int campo, int caso) {
    // The form's convention here is 0 for an enabled field and -1 for a disabled one.
    auto Se = [](bool abilitato) { return abilitato ? 0 : -1; };
    switch (caso) {
        case 30:
            // A derived figure opens to typing only when its box is marked, which is also when
            // sbCalcolaSvalutazioni stops overwriting it. Other fields in the same case stay
            // enabled.
            if (campo == Residuo) return Se(Segnato(b, Manuale318));
            if (campo == FondoFinale) return Se(Segnato(b, Manuale332));
            if (campo == FiscaleResiduo) return Se(Segnato(b, Manuale505));
            if (campo == FiscaleFinale) return Se(Segnato(b, Manuale519));
            return 0;
        case 40:
            if (campo == Totale354) return Se(Segnato(b, Manuale354));
            if (campo == Totale445) return Se(Segnato(b, Manuale445));
            return 0;
        case 1495: return Se(b[DaRFRG] != 'S');
        case 2210:
            for (int i = 0; i < 4; ++i)
                if (campo == ValoreTerreni[i]) return Se(N(b, NumeroFabbricati[i]) != 0);
            return 0;
        case 4000: {
            const int atti[] = {AttiRS118, AttiRS119Col1, AttiRS119Col3};
            const int minus[] = {MinusRS118, MinusRS119Col2, MinusRS119Col4};
            for (int i = 0; i < 3; ++i)
                if (campo == minus[i]) return Se(N(b, atti[i]) != 0);
            return 0;
        }
        // The exact opposite of the condition under which PulisciForfetario zeroes these fields.
        case 5000: return Se(!(b[RegimeLM] == '1' || Segnato(b, EscludeForfetario)));
        case 9900: return -1;
        case 9997: return Se(C().bRecordEsistente != nullptr && !C().bSimulazione);
        default: return 0;
    }
}

// ---- 10. pre-save checks ---------------------------------------------------------------------------------------------------

void fnControlliRS1I(char* b, int argomento) {
    const bool simulazione = C().bSimulazione != 0;
    switch (argomento) {
        case 0:
            // The yearly share may equal the whole amount, as when it is taken in one year, but
            // not exceed it: 1000 against 1000 passes, 1001 does not.
            if (I(b, RS3Col1) > I(b, RS2Col1))
                Log(4, "L'importo della quota costante (RS3 col. 1) non può essere superiore all'importo complessivo da rateizzare (RS2 col. 1).", "QS1QUOTA1");
            if (I(b, RS3Col2) > I(b, RS2Col2))
                Log(4, "L'importo della quota costante (RS3 col. 2) non può essere superiore all'importo complessivo da rateizzare (RS2 col. 2).", "QS1QUOTA1_2");
            if (I(b, RS5) > I(b, RS4))
                Log(4, "L'importo della quota costante (RS5) non può essere superiore all'importo complessivo da rateizzare (RS4).", "QS1QUOTA2");
            break;
        case 2: {
            static const char* const testi[] = {
                "E' stato indicato il numero dei fabbricati industriali (RS25 col. 1) e, pertanto, va indicato il valore complessivo dei terreni relativi ai suddetti fabbricati (RS25 col. 2).",
                "E' stato indicato il numero degli altri fabbricati industriali (RS25 col. 3) e, pertanto, va indicato il valore complessivo dei terreni relativi ai suddetti fabbricati (RS25 col. 4).",
                "E' stato indicato il numero degli altri fabbricati non industriali (RS26 col. 1) e, pertanto, va indicato il valore complessivo dei terreni relativi ai suddetti fabbricati (RS26 col. 2).",
                "E' stato indicato il numero degli altri fabbricati non industriali (RS26 col. 3) e, pertanto, va indicato il valore complessivo dei terreni relativi ai suddetti fabbricati (RS26 col. 4)."};
            static const char* const campi[] = {"QS1IMPFABBSTR1", "QS1IMPFABBSTR2", "QS1IMPFABBSTR3", "QS1IMPFABBSTR4"};
            for (int i = 0; i < 4; ++i)
                if (N(b, NumeroFabbricati[i]) != 0 && Nullo(b, ValoreTerreni[i])) Log(4, testi[i], campi[i]);
            break;
        }
        case 3:
            if (!simulazione) ControlliSvalutazioni(b);
            if (I(b, RS117Dipendente) > I(b, RS117Oneri))
                Log(0, "RS117 - Il campo \"di cui per lavoro dipendente\" non può eccedere il totale degli \"altri oneri di produzione e vendita\".", "QS1ALTRIONERI1");
            if (!simulazione) {
                ControlliMinusvalenze(b);
                if (Vuoto(b, RS140) && PartitaIvaPresente())
                    Log(32, "Risulta compilata la Partita Iva nel Frontespizio, in questa situazione la compilazione del rigo RS140 risulta obbligatoria.", "QS1CONSERV_DOC");
            }
            break;
        case 5: {
            // The prospect counts as empty only if both integers and all the listed amounts are
            // zero; a single filled field is enough to avoid the message.
            bool vuoto = N(b, IntForfetario1) == 0 && N(b, IntForfetario2) == 0;
            for (int off : ImportiForfetario) vuoto = vuoto && Nullo(b, off);
            // Regimes '2' and '3' must fill the prospect unless the exclusion box is marked, while
            // regime '1' is warned if the prospect is marked. A blank regime, that is no LM
            // record, gives neither message.
            if ((b[RegimeLM] == '2' || b[RegimeLM] == '3') && !Segnato(b, EscludeForfetario) && vuoto)
                Log(0, "In caso di dichiarante aderente al regime forfetario è obbligatorio fornire nel quadro RS (righi da RS371 a RS381) gli specifici elementi informativi richiesti dal comma 73 dell'art. 1 della legge 190/2014.", "QS1_ESERCATIMP1");
            else if (b[RegimeLM] == '1' && Segnato(b, ProspettoForfetario))
                Log(32, "In base alla compilazione del quadro LM, il dichiarante non è soggetto a regime forfetario. Si ricorda che Il prospetto del Regime forfetario (righi da RS371 a RS381 può essere compilato esclusivamente dai contribuenti che aderiscono al regime forfetario per gli esercenti attività d'impresa, arti e professione, di cui all'art. 1, della Legge 23 Dicembre 2014 n. 190.");
            break;
        }
        case 9: {
            // The State-aid routines read and write their 3221-byte buffer: they run on a private
            // copy, so that nothing past the prospects record is read or written.
            std::string copia(aiuti::LunghezzaBuffer, ' ');
            std::memcpy(copia.data(), b, LunghezzaBuffer);
            // The integer at OffsetRecordRS is set to zero before the reading routine runs on the
            // copy. Whatever the two routines write stays in the copy and does not come back to b.
            stint(0, copia.data() + aiuti::OffsetRecordRS);
            aiuti::sbLeggiDatiAltriQuadriRS(copia.data(), 0);
            fnControlliAiutoStato(copia.data(), 2);
            break;
        }
        case -1: {
            bool rateizzo = false;
            for (int off : {RS2Col1, RS2Col2, RS3Col1, RS3Col2, RS4, RS5}) rateizzo = rateizzo || !Nullo(b, off);
            // The reference quadro is requested only when at least one of the six instalment
            // amounts is present.
            if (contalettere(b + QuadroRiferimento, 2) == 0 && rateizzo)
                Log(32, "Non è stato compilato il quadro di riferimento.", "QS1QUADRIFRS1");
            Log(512, "Per la corretta compilazione del prospetto delle perdite è necessario confermare il quadro PERD.");
            break;
        }
        default: break;
    }
}

// ---- 11. carry for the adaptation library ---------------------------------------------------------------------------------

int fnRiportoRS1I(const char* codice, char byteCodice) {
    std::string b(LunghezzaBuffer, ' ');
    // The defaults are loaded over the whole buffer, so the key fields have to be written after
    // this call and not before.
    if (WfnLoadRecordLite("RD4QS102", 0, b.data(), LunghezzaBuffer) != 0) {
        errdisp(-99, "WfnLoadRecordLite (RD4QS102 - record RS Prospetti Vari)");
        return 1;
    }
    b[0] = 'A';
    std::memcpy(b.data() + 1, codice + 1, 16);
    b[SezioneRecord] = Sezione;
    stint(Elemento, b.data() + quadri::chiave::Modulo);
    {
        char anagrafica[2048];
        // The code sits inside a longer string; the copy gives it the terminator that c_str()
        // needs.
        const std::string cf(codice + 1, 16);
        if (fnLeggiUnicaxKeyW32(-1, cf.c_str(), "1", "1", anagrafica, 1, sizeof anagrafica) == 1)
            std::memcpy(b.data() + NumeroRegistro, anagrafica + NumeroNelRegistro, 2);
    }
    Contesto& c = C();
    // With no existing-record pointer, fnIngressoRS1I below treats the record as new and applies
    // defaults and last year's carry.
    c.bRecordEsistente = nullptr;
    // Static because the context keeps the address after this function has returned.
    static const char kEsistente = 1;
    Archivio qs("/usr/diz4/qs", "u");
    if (c.bSimulazione) {
        NuovoRecord(b.data());
    } else if (qs.Aperto()) {
        std::memcpy(qs.Buf(), b.data(), 20);
        if (qs.Leggi()) {
            // A record already in the archive replaces the defaults just prepared, so the carry is
            // applied on top of the saved data.
            std::memcpy(b.data(), qs.Buf(), LunghezzaRecord);
        } else {
            // A missing record goes through two carries: the entry runs with 0, which brings the
            // opening funds, then the value 1 makes the call further down open the other archive
            // and bring the terms and totals.
            c.bRiportoRS1I = 0;
            fnIngressoRS1I(b.data(), qs.Handle());
            c.bRiportoRS1I = 1;
        }
        c.bRecordEsistente = &kEsistente;
    }
    int riportati = fnRiportoAnnoPrecRS1I(b.data());
    // In simulation the entry has not been run, so the figures of the other RS sections are taken
    // here and count towards the decision to save.
    if (c.bSimulazione) riportati += fnDatiProspettiRS1I(b.data(), qs.Handle());
    // Nothing is written when the count is zero, even if the entry above has filled a new record
    // in memory.
    if (riportati == 0) return 0;
    b[Flag23] = byteCodice;
    // The second write is tried only if the first returns nonzero, and the error is raised only
    // when both fail; this covers both a new record and one already in the archive.
    if (qs.Aperto() && isamwa(qs.Handle(), b.data()) != 0 && isamrw(qs.Handle(), b.data()) != 0) {
        errdisp(2, "Scrittura Quadro RS1II");
        return 1;
    }
    WAggiornaFlag("740_RS1I", -1);
    return 0;
}

}  // namespace man03
