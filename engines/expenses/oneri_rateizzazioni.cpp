// The instalment prospects of quadro RP: the medical expenses of rows RP1-RP3 (E1-E3) above the
// threshold, the previous years' medical instalments of row RP6 (E6), the vehicles for the
// disabled, the guide dogs and the building works; and the switch that turns an item entered in
// detail back into a simple item, which removes its prospect data after the user confirms.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "isam/isam.h"

namespace ONERI_NS {

using namespace calcolo;
using namespace quadri::rp;

namespace {

// ---- RP1-RP3 ------------------------------------------------------------------------------------
constexpr const char* Soglia = "15494";
constexpr const char* Franchigia = "129";  // the law's 129.11 in whole euro, on RP1 and RP2 only

// Both calculations of RP1-RP3 call this first, so when they stop early, with the option off or
// the threshold not passed, no instalment of an earlier run is left in the record.
void AzzeraRateSanitarie(char* r) {
    for (int o : {TotaleRateSanitarie, RateSanitarie[0], RateSanitarie[1], RateSanitarie[2], ResiduoRateSanitarie,
                  PrimaRataSanitarie})
        Azzera(r, o);
}

// All four amounts of RP1-RP3, and the net total of the instalments: the franchise comes off the two
// columns of RP1 and RP2, never off RP3.
struct Sanitarie {
    // s3 is RP1 (both columns) plus RP2 before the franchise; totale adds RP3 and is what the
    // threshold is tested on; netto is what gets divided into instalments.
    char s3[7];
    char totale[7];
    char netto[7];
};
Sanitarie SommaSanitarie(const char* r) {
    Sanitarie s;
    piu_dec(r + RP1Col2SpeseSanitarie, r + RP2SpeseFamiliariPatologieEsenti, s.s3);
    piu_dec(s.s3, r + RP1Col1SpesePatologieEsenti, s.s3);
    piu_dec(s.s3, r + RP3SpeseDisabili, s.totale);
    // The floor at zero has to come before RP3 is added, or an unused part of the franchise would
    // eat into RP3. With 100 in RP1 and 20000 in RP3, 100 - 129 becomes 0 and the net is 20000,
    // not 19971.
    meno_dec(s.s3, DecConst(Franchigia), s.netto);
    NonNegativo(s.netto);
    piu_dec(s.netto, r + RP3SpeseDisabili, s.netto);
    return s;
}

// The quarter of the amount, to the whole euro.
void Quarto(const char* importo, char* q) {
    // The division works in place, so the amount is copied first and the caller's field keeps its
    // value; q must be a separate 7-byte buffer.
    movebyte(q, importo, 7);
    div_dec2int(q, 4);
    RedArrotEuro(q, 7, 1);
}

// ---- previous years' prospects -------------------------------------------------------------------
struct AnnoPrecedente {
    // The int members up to spunta are offsets into the main record, not values. The switch,
    // numero and spunta are single characters; the amounts are 7-byte decimals.
    int opzione;     // the detail switch of the prospect
    int totale;
    int rate[3];
    int residuo;
    int corrente;    // this year's instalment
    int riportato;   // the amount carried into the totals
    int numero;      // instalment number byte
    int spunta;      // the fourth one-character field: the CU mark
    // Written into the numero byte when an amount is carried, and returned by the calculation; '4'
    // also marks the prospect that pays its remainder instead of a quarter.
    char cifra;
    int anniPrima;   // Y - anniPrima is the year of the expenses
};
// One row per prospect, found by the offset of its total or of its switch. In each row cifra is
// anniPrima + 1: expenses of one year before are at instalment '2', those of three years before at
// '4'.
constexpr AnnoPrecedente kAnni[] = {
    {RP6Anno2021ProspettoRateizzazione, RP6Anno2021TotaleSpeseSanitarieRateizzate, {RPI0691, RPI0698, RPI0705}, RPI0712, RPI0684, RP6Anno2021ImportoRata, RP6Anno2021NumeroRata, RP6Anno2021TotaleRiportatoCertificazioneUnica, '2', 1},
    {RP6Anno2020ProspettoRateizzazione, RP6Anno2020TotaleSpeseSanitarieRateizzate, {RPI0579, RPI0586, RPI0593}, RPI0600, RPI0607, RP6Anno2020ImportoRata, RP6Anno2020NumeroRata, RP6Anno2020TotaleRiportatoCertificazioneUnica, '3', 2},
    {RP6Anno2019ProspettoRateizzazione, RP6Anno2019TotaleSpeseSanitarieRateizzate, {RPI0639, RPI0646, RPI0653}, RPI0660, RPI0632, RP6Anno2019ImportoRata, RP6Anno2019NumeroRata, RP6Anno2019TotaleRiportatoCertificazioneUnica, '4', 3},
};
const AnnoPrecedente* AnnoPerTotale(int totale) {
    for (const auto& a : kAnni)
        if (a.totale == totale) return &a;
    return nullptr;
}
// A null result is the normal answer for a switch that belongs to no previous year's prospect; the
// caller then goes on with the general descriptor.
const AnnoPrecedente* AnnoPerOpzione(int opzione) {
    for (const auto& a : kAnni)
        if (a.opzione == opzione) return &a;
    return nullptr;
}

// ---- vehicles -------------------------------------------------------------------------------------
constexpr const char* LimiteVeicoli = "18075.99";

// The quarter of an amount to the cent.
void QuartoCentesimi(const char* importo, char* q) {
    // Unlike Quarto, this divides straight into q and passes 0 as the last argument of the
    // rounding, which keeps the cents.
    div_buf(importo, DecConst("4"), q);
    RedArrotEuro(q, 7, 0);
}

// ---- building works -------------------------------------------------------------------------------
constexpr int EdiliziaRate = edilizia::RPEI0083;     // ten instalments from the current year on
constexpr int EdiliziaNumeroRata = edilizia::RPEN0155;
constexpr int EdiliziaNumeroRate = edilizia::RPEI0166;
constexpr int EdiliziaDetraibile = edilizia::RPEI0356;

// ---- detailed-to-simple switch ----------------------------------------------------------------------
const char* kDomandaVariazioni =
    "Sono state indicate delle variazioni della\npercentuale di spettanza della detrazione.\nConfermando  "
    "l'opzione , i  dati inseriti \nanaliticamente verranno persi.              \nSi vuole comunque confermare "
    "l'opzione?     ";
const char* kDomandaAnalitico =
    "Sono state inserite detrazioni o deduzioni \nin modo analitico.\nConfermando  l'opzione , i  dati inseriti "
    "\nanaliticamente verranno persi.              \nSi vuole comunque confermare l'opzione?     ";

// Refreshes the RP18 total after a prospect is dropped, for the 740 model and while the OffCalcolo
// flag is 'N'.
void CodaPassaggio(char* r) {
    if (Modello740() && r[OffCalcolo] == 'N') sbTotalizzaRP18(r);
}

// Step 1: a previous year's medical prospect.
int PassaggioAnnoPrecedente(char* r, const AnnoPrecedente& a) {
    if (!Pieno(r, a.totale)) return 0;
    const int anno = AnnoCorrente() - a.anniPrima;
    const std::string testo = Testo(Modello730() ? "E' stato compilato il prospetto di rateizzazione E6 relativo alle "
                                                   "spese sanitarie del %4.4d.\nConfermando  l'opzione , i  dati "
                                                   "inseriti  all'interno di tale prospetto verranno persi.\nSi vuole "
                                                   "comunque confermare l'opzione?     "
                                                 : "E' stato compilato il prospetto di rateizzazione RP6 relativo alle "
                                                   "spese sanitarie del %4.4d.\nConfermando  l'opzione , i  dati "
                                                   "inseriti  all'interno di tale prospetto verranno persi.\nSi vuole "
                                                   "comunque confermare l'opzione?     ",
                                    anno);
    // Box gives 0 for a confirmation. On any other answer the switch goes back to 'S', so the item
    // stays in detail and agrees with the prospect data, which is still there.
    if (Box(BoxDomanda, testo) != 0) {
        r[a.opzione] = 'S';
        return -1;
    }
    Azzera(r, a.riportato);
    Azzera(r, a.totale);
    r[a.numero] = ' ';
    r[a.spunta] = ' ';
    // The total must already be zero here: the recalculation then writes zero to the instalments,
    // the remainder and this year's amount, and leaves the number blank. The CU mark is cleared
    // above because the recalculation does not touch it.
    fnRateizzazioneAnniPrecedenti(r, a.totale);
    CodaPassaggio(r);
    return 0;
}

// Step 4: the item's fields of the main record.
void AzzeraCampiVoce(char* r, const OneriDescrittoreProspetto& d, int p) {
    switch (d.Lettera) {
        // For '3' and '5' the amount is cleared and the matching interest carry flag is also set
        // to 'S'.
        case '3': Azzera(r, p + 1); r[RP7Col1RiportoInteressiProspetti] = 'S'; break;
        case '5': Azzera(r, p + 1); r[RP7Col2RiportoInteressiProspetti] = 'S'; break;
        case '8': case 'B': case 'e': case 'g': case 'h': case 'p': case 'r': case 'v': case 'x': case 'y':
            stint(0, r + p + 1);
            Azzera(r, p + 3);
            if (d.Lettera == 'y') Azzera(r, CanoneGiovaniInquilini);
            break;
        case '<':
            cfinit(r, StartUpCodiceFiscale, 16, 0);
            cfinit(r, StartUpIdEstero, 16, 0);
            for (int o : {StartUpImportoRiga, StartUpImporto, StartUpTotale}) Azzera(r, o);
            stint(0, r + StartUpIntero);
            stint(0, r + StartUpCodice);
            break;
        // A decimal takes 7 bytes, so the 16-character field that follows the amount at p + 1
        // starts at p + 8.
        case 'L': Azzera(r, p + 1); cfinit(r, p + 8, 16, 0); break;
        case 'Q': r[p + 1] = ' '; Azzera(r, p + 2); Azzera(r, p + 9); break;
        case 'T': r[p + 1] = ' '; Azzera(r, p + 2); break;
        case '[':
            cfinit(r, LeasingData, 4, 6);
            for (int o : {LeasingTotale1, LeasingTotale3, LeasingTotale2, LeasingTotale4}) Azzera(r, o);
            stint(0, r + LeasingNumero);
            break;
        case 'j':
            cfinit(r, AbitazioniData, 4, 6);
            for (int o : {AbitazioniColonna1, AbitazioniColonna2, AbitazioniTotale}) Azzera(r, o);
            break;
        case 'k':
            for (int o : {SezIVRate50, SezIVDetrazione50, SezIVRate55, SezIVDetrazione55, SezIVRate65, SezIVDetrazione65, SezIVRate70, SezIVDetrazione70, SezIVRate75, SezIVDetrazione75})
                Azzera(r, o);
            // Seven more decimals lie one after the other from SezIVRate80, 7 bytes apart.
            for (int i = 0; i < 7; ++i) Azzera(r, SezIVRate80 + 7 * i);
            Azzera(r, SezIVDetrazione110);
            break;
        case 'n': cfinit(r, SocietaPartecipataCodiceFiscale, 16, 0); Azzera(r, SocietaPartecipataImporto); break;
        default:
            // Letter 'A' covers several rows told apart by TipoRigo. Rows 3 and 4 have fields of
            // their own to clear; the others fall through to the offsets in the descriptor.
            if (d.Lettera == 'A' && d.TipoRigo == 3) {
                r[RP3ProspettoDettaglio] = ' ';
                Azzera(r, RP3SpeseDisabili);
            } else if (d.Lettera == 'A' && d.TipoRigo == 4) {
                Azzera(r, RP21ContributiPrevidenzialiAssistenziali);
                Azzera(r, RP21TotaleContributi);
            } else {
                // A negative offset in the descriptor means that the item has no such field.
                if (d.CampoImporto >= 0) Azzera(r, d.CampoImporto);
                if (d.CampoImporto2 >= 0) Azzera(r, d.CampoImporto2);
            }
            break;
    }
}

// The first row of the item in the rows archive, or its record number 1 in the quadro archive.
bool DatiProspetto(const char* r, const OneriDescrittoreProspetto& d, int quadro, int righe) {
    if (d.MultiRiga == 1 && d.TipoRigo > 0) {
        if (!isam::Aperto(righe)) return false;
        // The buffer takes the larger of the archive's record length and LunghezzaRiga, so a read
        // cannot write past its end and the key offsets are inside it.
        std::string riga(static_cast<size_t>(std::max(isam::LunghezzaRecord(righe), LunghezzaRiga)), ' ');
        movebyte(riga.data(), r, 17);
        stint(d.TipoRigo, riga.data() + multiriga::RRSOTTO);
        stint(0, riga.data() + multiriga::RRNUMERO);
        stint(0, riga.data() + multiriga::RRMODULO);
        riga[multiriga::RRTIPO] = d.Lettera;
        // The positioned read can land on a row of another declarant, kind or sub-row, so success
        // alone proves nothing: the first 17 bytes, the letter and the sub-row are compared as
        // well.
        return isamrg(righe, riga.data(), 0) == 0 && bytecmp(riga.data(), r, 17) == 0 &&
               riga[multiriga::RRTIPO] == d.Lettera &&
               ldint(riga.data() + multiriga::RRSOTTO) == d.TipoRigo;
    }
    if (!isam::Aperto(quadro)) return false;
    std::string rec = ChiaveTipo(r, d.Lettera);
    const int lung = isam::LunghezzaRecord(quadro);
    if (lung > static_cast<int>(rec.size())) rec.resize(static_cast<size_t>(lung), ' ');
    // Number 1 stands for the whole kind here: if that record is absent the item counts as having
    // no detail in the quadro archive.
    stint(1, rec.data() + OffNumero);
    return isamrk(quadro, rec.data(), 0) == 0;
}

// Step 5: the declarant's records (and rows) of the kind are removed.
void EliminaDatiProspetto(const char* r, const OneriDescrittoreProspetto& d, int quadro, int righe) {
    // An item with a TipoRigo in the rows archive shares its letter with other rows. Deleting the
    // quadro records by letter would take theirs too, so for such an item just its own rows go.
    if (d.TipoRigo <= 0 || d.MultiRiga == 0) {
        std::string chiave = ChiaveTipo(r, d.Lettera);
        ScorriTipo(chiave.data(), d.Lettera, quadro, [&](char* q) {
            // A failed deletion is reported and the scan goes on to the next record.
            if (isamdr(quadro, q) != 0) errdisp(2, ArchivioOneri);
            return true;
        });
    }
    if (d.MultiRiga != 1 || !isam::Aperto(righe)) return;
    std::string riga(static_cast<size_t>(std::max(isam::LunghezzaRecord(righe), LunghezzaRiga)), ' ');
    movebyte(riga.data(), r, 17);
    // Without a TipoRigo the search starts from sub-row 0, and the loop below then removes the
    // rows of the letter whatever their sub-row.
    stint(d.TipoRigo > 0 ? d.TipoRigo : 0, riga.data() + multiriga::RRSOTTO);
    stint(0, riga.data() + multiriga::RRNUMERO);
    stint(0, riga.data() + multiriga::RRMODULO);
    riga[multiriga::RRTIPO] = d.Lettera;
    if (isamrg(righe, riga.data(), 0) != 0) return;
    // The walk relies on the key order: the rows to remove are adjacent, so the first one of
    // another declarant, letter or sub-row ends it. The test comes before the deletion because the
    // first read may already have landed on a foreign row.
    do {
        if (bytecmp(riga.data(), r, 17) != 0 || riga[multiriga::RRTIPO] != d.Lettera) break;
        if (d.TipoRigo > 0 && ldint(riga.data() + multiriga::RRSOTTO) != d.TipoRigo) break;
        if (isamdr(righe, riga.data()) != 0) errdisp(2, ArchivioRigheOneri);
    } while (isamrn(righe, riga.data(), 0) == 0);
}

// The quadro archive of the switch: the open quadro's, or one opened for the call.
struct ArchiviPassaggio {
    // quadro must stay declared before proprio, since members are initialised in declaration
    // order. It starts as the open quadro's handle and is replaced in the constructor body if that
    // one is not open.
    int quadro;
    ArchivioTemporaneo proprio;
    ArchivioTemporaneo righe{ArchivioRigheOneri, "u"};
    ArchiviPassaggio()
        : quadro(HandleQuadro()), proprio(isam::Aperto(HandleQuadro()) ? nullptr : ArchivioOneri, "u") {
        if (!isam::Aperto(quadro)) quadro = proprio.Handle();
    }
};

}  // namespace

// ---- RP1-RP3 instalments -----------------------------------------------------------------------------
int fnRateizzazioneSpeseMediche730(char* r, int messaggi) {
    if (!r) return 0;
    AzzeraRateSanitarie(r);
    if (r[OpzioneRateSanitarie] != '1') return 0;
    const Sanitarie s = SommaSanitarie(r);
    // The gross total is tested, before the franchise, and it must be above the threshold: exactly
    // 15494 is refused, while 15495 passes even though its net may be 15366.
    if (cfcmp(s.totale, DecConst(Soglia), 5, 7) <= 0) {
        if (messaggi)
            Box(BoxAvviso, "L'ammontare  complessivo  delle  spese  indicate  nei\nrighi E1, E2 ed E3 non supera Euro "
                           "15.494, quindi non\nè possibile fruire della rateizzazione.");
        return -1;
    }
    movebyte(r + TotaleRateSanitarie, s.netto, 7);
    char q[7];
    Quarto(s.netto, q);
    for (int o : RateSanitarie) movebyte(r + o, q, 7);
    // The remainder is found by subtraction, not as a fourth quarter, so the four parts add up to
    // the net whatever the rounding did. With a net of 15871 and quarters of 3968 it is 3967.
    meno_dec(r + TotaleRateSanitarie, r + RateSanitarie[0], r + ResiduoRateSanitarie);
    meno_dec(r + ResiduoRateSanitarie, r + RateSanitarie[1], r + ResiduoRateSanitarie);
    meno_dec(r + ResiduoRateSanitarie, r + RateSanitarie[2], r + ResiduoRateSanitarie);
    movebyte(r + PrimaRataSanitarie, q, 7);
    return 0;
}

// Here the option is marked with 'X', and besides the prospect the function works out the amount
// due this year: the full net without instalments, one quarter with them.
int fnRateizzazioneSpeseMediche740(char* r, int messaggi) {
    if (!r) return 0;
    AzzeraRateSanitarie(r);
    const Sanitarie s = SommaSanitarie(r);
    char dovuto[7];
    int esito = 0;
    if (r[OpzioneRateSanitarie] != 'X') {
        // Without instalments RP1 col. 1 takes no part in the amount due this year: quadro RN
        // detracts it apart, with what is left of the franchise.
        piu_dec(r + RP1Col2SpeseSanitarie, r + RP2SpeseFamiliariPatologieEsenti, dovuto);
        // As in the sum above, the floor comes before RP3: 100 in RP1 column 2 and 500 in RP3 give
        // 0 + 500 = 500.
        meno_dec(dovuto, DecConst(Franchigia), dovuto);
        NonNegativo(dovuto);
        piu_dec(dovuto, r + RP3SpeseDisabili, dovuto);
    } else if (cfcmp(s.totale, DecConst(Soglia), 5, 7) <= 0) {
        if (messaggi)
            Box(BoxAvviso, " L'ammontare  complessivo delle spese  indicate nei \n righi RP1, RP2 ed RP3 non supera "
                           "Euro 15.494, quindi \n non è possibile fruire della rateizzazione.");
        esito = -1;
    } else {
        movebyte(r + TotaleRateSanitarie, s.netto, 7);
        Quarto(s.netto, dovuto);
        for (int o : RateSanitarie) movebyte(r + o, dovuto, 7);
        movebyte(r + PrimaRataSanitarie, dovuto, 7);
        char tre[7];
        mul_intdec(3, dovuto, tre);
        meno_dec(s.netto, tre, r + ResiduoRateSanitarie);
    }
    // When the threshold is not passed, dovuto has never been given a value, so the test on esito
    // must stay; the amount due already in the record is then left as it was.
    if (r[OffCalcolo] == 'N' && esito != -1) movebyte(r + SanitarieDovutoAnno, dovuto, 7);
    return esito;
}

// totale is the offset of a prospect's total, which also identifies the prospect. An unknown
// offset changes nothing and returns 0. Otherwise the result is the instalment digit as a
// character code ('2', not 2), or 0 when nothing is carried.
int fnRateizzazioneAnniPrecedenti(char* r, int totale) {
    if (!r) return 0;
    const AnnoPrecedente* a = AnnoPerTotale(totale);
    if (!a) return 0;
    for (int o : a->rate) Azzera(r, o);
    for (int o : {a->residuo, a->corrente, a->riportato}) Azzera(r, o);
    r[a->numero] = ' ';
    char q[7];
    Quarto(r + a->totale, q);
    for (int o : a->rate) movebyte(r + o, q, 7);
    // The remainder takes up the rounding of the three quarters, so it can differ from them by a
    // few euro units.
    meno_dec(r + a->totale, r + a->rate[0], r + a->residuo);
    meno_dec(r + a->residuo, r + a->rate[1], r + a->residuo);
    meno_dec(r + a->residuo, r + a->rate[2], r + a->residuo);
    // The oldest year's prospect pays its remainder this year, the others a quarter.
    movebyte(r + a->corrente, a->cifra == '4' ? r + a->residuo : q, 7);
    // The 730 carries the whole original amount into the totals, the 740 just this year's
    // instalment: with a total of 16000, 16000 against 4000.
    movebyte(r + a->riportato, Modello730() ? r + a->totale : r + a->corrente, 7);
    if (!Pieno(r, a->riportato)) return 0;
    r[a->numero] = a->cifra;
    return a->cifra;
}

// Modes 1 to 3 recalculate one previous year, from the latest to the oldest. Modes 0 and 4 do not
// touch the record and tell whether the model is a 730 or a 740; any other mode is handed back
// unchanged.
int sbProspRateizzazioneW32(char* r, int modo) {
    switch (modo) {
        case 0: case 4: return Modello730() || Modello740() ? 1 : 0;
        case 1: return fnRateizzazioneAnniPrecedenti(r, RP6Anno2021TotaleSpeseSanitarieRateizzate);
        case 2: return fnRateizzazioneAnniPrecedenti(r, RP6Anno2020TotaleSpeseSanitarieRateizzate);
        case 3: return fnRateizzazioneAnniPrecedenti(r, RP6Anno2019TotaleSpeseSanitarieRateizzate);
        default: return modo;
    }
}

// ---- detailed-to-simple switch ------------------------------------------------------------------------
int fnPassaggioAnaliticoNormaleW32(char* r, int p, int chiedi) {
    if (!r) return 0;
    if (const AnnoPrecedente* a = AnnoPerOpzione(p)) return PassaggioAnnoPrecedente(r, *a);
    const OneriDescrittoreProspetto d = Descrittore(p);
    ArchiviPassaggio h;
    // Building works can have related kinds filled in while their own rows are gone, so those are
    // counted too; otherwise that data would be left behind without a question.
    const int correlati = d.Lettera == 'N' ? fnContaTipiEdilizia(r) : 0;
    const bool trovato = d.Lettera != ' ' && DatiProspetto(r, d, h.quadro, h.righe.Handle());
    int esito = 0;
    if (trovato || correlati > 0) {
        const bool confermato =
            !chiedi || Box(BoxDomanda, TraLettere(d.Lettera, "ghxy") ? kDomandaVariazioni : kDomandaAnalitico) == 0;
        if (!confermato) {
            r[p] = 'S';
            esito = -1;
        } else {
            AzzeraCampiVoce(r, d, p);
            // After an I/O error no deletion is tried; the item's fields in the main record have
            // already been cleared by then.
            if (trovato && get_iserrno() != isam::ErroreIO) EliminaDatiProspetto(r, d, h.quadro, h.righe.Handle());
            // The related kinds of a building-works item go with it even when it had no row left.
            if (d.Lettera == 'N') {
                sbAzzeraColonneEdilizia(r);
                for (int o : {RP58SpesaAmmessa, RP58RataAnnuale, RP59SpesaAmmessa, RP59RataAnnuale}) Azzera(r, o);
                r[RP58GiovaniCoppie] = ' ';
                // The related items are switched through this same function by their offsets, 2411
                // to 2416, with the question off because the user has already confirmed for the
                // whole group.
                for (int k = 2411; k <= 2416; ++k) fnPassaggioAnaliticoNormaleW32(r, k, 0);
            }
        }
    }
    // This also runs when no detail was found, as esito is still 0. The CU amounts are in the
    // separate record RecOneriDaCU, so clearing r does not reach them.
    if (esito == 0) {
        if (d.CampoCU1 >= 0) Azzera(RecOneriDaCU, d.CampoCU1);
        if (d.CampoCU2 >= 0) Azzera(RecOneriDaCU, d.CampoCU2);
    }
    // The medical rows feed the RP1-RP3 instalments, so these are worked out again. TipoRigo 4 is
    // left out: under letter 'A' it is the contributions of RP21.
    if (d.Lettera == 'A' && (d.TipoRigo == 1 || d.TipoRigo == 2 || d.TipoRigo == 3 || d.TipoRigo == 5))
        fnRateizzazioneSpeseSanitarie(r, 0);
    if (Modello740()) {
        sbTotalizzaRP18(r);
        sbCalcolaTotaleOneriDeducibili(r);
    }
    return esito;
}

// ---- vehicles ---------------------------------------------------------------------------------------
void sbRigoVeicoli(char* r) {
    if (!r) return;
    for (int o : veicoli::Rate) Azzera(r, o);
    const char codice = r[veicoli::CodiceRate];
    if (codice != ' ' && codice != '1') r[veicoli::SegnoRate] = ' ';
    // The cap is applied before the refund is taken off: 20000 spent with a refund of 2075.99
    // gives 18075.99 - 2075.99 = 16000. A refund above the capped expense ends at zero.
    Minimo(r + veicoli::Spesa, DecConst(LimiteVeicoli), r + veicoli::Detraibile);
    if (Pieno(r, veicoli::Rimborso)) meno_dec(r + veicoli::Detraibile, r + veicoli::Rimborso, r + veicoli::Detraibile);
    NonNegativo(r + veicoli::Detraibile);
    // A blank code means no instalments: the whole deductible amount is this year's and goes into
    // the first slot, the others staying at zero.
    if (codice == ' ') {
        Copia(r, veicoli::Rata, veicoli::Detraibile);
        Copia(r, veicoli::Rate[0], veicoli::Detraibile);
    } else {
        char q[7];
        QuartoCentesimi(r + veicoli::Detraibile, q);
        movebyte(r + veicoli::Rata, q, 7);
        // The code is the number of the instalment reached, and the slots filled are those still
        // to come, this year's included: '1' gives 4, '3' gives 2, '4' gives 1. Any other
        // character fills none.
        const int rate = codice >= '1' && codice <= '4' ? 5 - (codice - '0') : 0;
        for (int i = 0; i < rate; ++i) movebyte(r + veicoli::Rate[i], q, 7);
    }
    char resto[7];
    // What the expense and Ulteriore87 leave of the limit caps Ulteriore94. With 10000 and 5000
    // used, 3075.99 is left, so 4000 is cut to 3075.99; once the limit is used up the result is
    // zero.
    meno_dec(DecConst(LimiteVeicoli), r + veicoli::Spesa, resto);
    meno_dec(resto, r + veicoli::Ulteriore87, resto);
    Minimo(r + veicoli::Ulteriore94, resto, r + veicoli::EntroLimite);
    NonNegativo(r + veicoli::EntroLimite);
}

// Mode 0 recalculates the row in r. Mode 1 totals the vehicles from the archive, opened for
// reading, and leaves r alone if it cannot be opened. Other modes do nothing.
void sbCalcoloVeicoliAdattW32(char* r, int modo) {
    if (!r) return;
    if (modo == 0) {
        sbRigoVeicoli(r);
    } else if (modo == 1) {
        ArchivioTemporaneo qp(ArchivioOneri, "r");
        if (!qp.Aperto()) {
            errdisp(2, "Archivio Oneri");
            return;
        }
        sbTotaleVeicoli(r, qp.Handle());
    }
}

// ---- guide dogs -------------------------------------------------------------------------------------
void sbRigoCaniGuida(char* r, int campo) {
    using namespace cani;
    if (!r) return;
    const bool m730 = Modello730();
    // Writes the quarter into the record and returns a pointer to it there, so the same value can
    // then be copied to the other fields.
    auto quarto = [&](int da, int a) {
        QuartoCentesimi(r + da, r + a);
        return r + a;
    };
    auto azzera730 = [&] {
        if (m730) stint(0, r + RPCN0115);
    };
    auto copie = [&](const char* q, std::initializer_list<int> campi) {
        for (int o : campi) movebyte(r + o, q, 7);
    };
    switch (campo) {
        case RPCI0022:
            if (Pieno(r, RPCI0022)) {
                copie(quarto(RPCI0022, RPCI0029), {RPCI0072});
            } else {
                for (int o : {RPCI0029, RPCI0072, RPCI0079, RPCI0086}) Azzera(r, o);
                azzera730();
            }
            break;
        // The two fields differ in how many amounts receive the quarter: 1000 in RPCI0036 puts 250
        // into two of them, 1000 in RPCI0050 puts 250 into three.
        case RPCI0036: case RPCI0050: {
            const int quota = campo == RPCI0036 ? RPCI0043 : RPCI0057;
            if (Pieno(r, campo)) {
                const char* q = quarto(campo, quota);
                if (campo == RPCI0036)
                    copie(q, {RPCI0072, RPCI0079});
                else
                    copie(q, {RPCI0072, RPCI0079, RPCI0086});
            } else {
                Azzera(r, quota);
                Azzera(r, RPCI0072);
                azzera730();
                for (int o : {RPCI0079, RPCI0086, RPCI0093}) Azzera(r, o);
            }
            break;
        }
        // The result depends on the amount and on the mark together, so a change to any of these
        // fields repeats the same calculation. With the mark set a quarter goes into four amounts;
        // with it blank the whole sum goes into the first.
        case RPCF0071: case RPCF0100: case RPCI0101:
            if (Pieno(r, RPCI0101)) {
                if (r[RPCF0100] != ' ') {
                    copie(quarto(RPCI0101, RPCI0108), {RPCI0072, RPCI0079, RPCI0086, RPCI0093});
                } else {
                    Copia(r, RPCI0108, RPCI0101);
                    Copia(r, RPCI0072, RPCI0101);
                    for (int o : {RPCI0079, RPCI0086, RPCI0093}) Azzera(r, o);
                }
            } else {
                azzera730();
                // Without an amount the choice of instalments has no meaning, so the mark is
                // removed too.
                r[RPCF0100] = ' ';
                for (int o : {RPCI0108, RPCI0072, RPCI0079, RPCI0086, RPCI0093}) Azzera(r, o);
            }
            break;
        default: break;
    }
}

void sbCalcoloSpeseCaniGuidaW32(char* r, int campo) { sbRigoCaniGuida(r, campo); }

// ---- building works ---------------------------------------------------------------------------------
void fnRateizzazioneEdilizia(char* p) {
    if (!p) return;
    // The results are cleared before any check, so each early return below leaves an empty
    // prospect instead of figures from earlier input.
    Azzera(p, EdiliziaDetraibile);
    Azzera(p, edilizia::Rata);
    for (int i = 0; i < 10; ++i) Azzera(p, EdiliziaRate + 7 * i);
    stint(0, p + EdiliziaNumeroRata);
    using namespace edilizia;
    // If more than one mark is set, the shortest plan wins: 4, then 5, then 10.
    int n = p[QuattroRate] == 'X' ? 4 : p[CinqueRate] == 'X' ? 5 : p[DieciRate] == 'X' ? 10 : 0;
    if (n == 0) {
        Azzera(p, EdiliziaNumeroRate);
        return;
    }
    Poni(p, EdiliziaNumeroRate, std::to_string(n).c_str());
    const int anno = ldint(p + edilizia::Anno);
    const int T = AnnoCorrente();
    // A year up to 2012 + Simulazione(), or after the current one, gets no instalments; the number
    // of instalments chosen is still recorded above.
    if (anno <= 2012 + Simulazione() || anno > T) return;
    char limite[7];
    // Class 0 takes the expense in full, a positive class caps it at the limit returned. With a
    // negative class, or a positive one whose limit is empty, the deductible amount stays at zero.
    const int classe = fnClasseLimiteEdilizia(p, limite, 0);
    if (classe == 0)
        Copia(p, EdiliziaDetraibile, edilizia::Spesa);
    else if (classe > 0 && TestCampo(limite, 0, 7, 5) != 0)
        Minimo(p + edilizia::Spesa, limite, p + EdiliziaDetraibile);
    if (Pieno(p, EdiliziaDetraibile)) {
        div_buf(p + EdiliziaDetraibile, p + EdiliziaNumeroRate, p + edilizia::Rata);
        Centesimi(p, edilizia::Rata);
    }
    // Instalments still due, this year's included. For 10 instalments from 2018 with T = 2022, 10
    // + 2018 - 2022 = 6 remain and this is number 5. With 4 instalments the result is 0 and no
    // slot is filled.
    const int restanti = n + anno - T;
    if (restanti > 0) {
        stint(T - anno + 1, p + EdiliziaNumeroRata);
        for (int i = 0; i < restanti && i < 10; ++i) movebyte(p + EdiliziaRate + 7 * i, p + edilizia::Rata, 7);
    }
    // Rounding to the euro comes last on purpose of order: the slots were copied from Rata while
    // it still had its cents, and moving this up would round them as well.
    Euro(p, edilizia::Rata);
}

void sbCalcProspettoRateizzazioneEdiliziaW32(char* p) { fnRateizzazioneEdilizia(p); }

}  // namespace ONERI_NS
