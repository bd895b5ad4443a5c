// Pre-save checks of the main record of quadro RP (quadro E of the 730), by the page of the form
// that is being left (-1 for the whole quadro). Every finding is a message of the log; the checks
// never refuse the save themselves.
#include <cstring>
#include <string>

#include "engines/campi/rn.h"
#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "ret/contesto.h"

namespace ONERI_NS {

using namespace calcolo;
using namespace quadri::rp;

namespace {

// ---- page 0: medical instalments, income checks, RP33 ------------------------------------------------
struct TotalePrecedente {
    // The offset, in the main record, of the amount brought forward from an earlier declaration.
    int totale;
    int anniPrima;  // the year of the prospect is 2022 - anniPrima (+1 in a simulation)
    const char* campo;
};
// Each entry ties an amount to its year and to the field that the message points to, so the three
// values have to be moved together. With a tax year of 2022, anniPrima 1 gives 2021 in the text,
// and 2022 in a simulation.
constexpr TotalePrecedente kTotaliPrecedenti[] = {
    {RP6Anno2021ImportoRata, 1, "REDIMPRATDIC03"},
    {RP6Anno2020ImportoRata, 2, "REDRATPREDICTOT"},
    {RP6Anno2019ImportoRata, 3, "REDIMPRATDIC01"}};

void RateAnniPrecedenti(const char* r) {
    const bool m730 = Modello730();
    // The same three fields are measured against a different minimum by form: 15366 in the 730 and
    // 3841 in the 740. The amounts are also written out in the two texts, so a new threshold has
    // to be changed in both places.
    const char* soglia = DecConst(m730 ? "15366" : "3841");
    for (const auto& t : kTotaliPrecedenti) {
        // An empty field is not an error, and an amount equal to the minimum passes: in the 740,
        // 3841 is accepted and 3840.99 is reported. Every year is tested, so up to three errors
        // can be logged.
        if (!Pieno(r, t.totale) || cfcmp(r + t.totale, soglia, 5, 7) >= 0) continue;
        const int anno = rilascio::AnnoImposta - t.anniPrima + Simulazione();
        Log(Errore,
            m730 ? Testo("Ai fini della detrazione d'imposta, non è consentito rateizzare il totale spese sanitarie della "
                         "precedente dichiarazione rigo E6 anno %4.4d se questo è inferiore a 15.366 Euro (al netto "
                         "della franchigia).",
                         anno)
                 : Testo("L'importo del rigo RP6 anno %4.4d non può essere inferiore a euro 3.841. Controllare i dati "
                         "immessi.",
                         anno),
            t.campo);
    }
}

void RateNonAmmesse(char* r, const char* righi) {
    // righi only fills the text; the rows that are really summed are chosen in
    // fnRateizzazioneNonAmmessa, and the two have to agree.
    if (fnRateizzazioneNonAmmessa(r))
        Log(Errore,
            Testo("L'ammontare complessivo delle spese indicate nei righi %s non supera Euro 15.494, quindi non è "
                  "possibile fruire della rateizzazione.",
                  righi),
            "REDRAT1_3FLAG");
}

void Pagina0(char* r) {
    const bool m730 = Modello730();
    // In the 730 this check opens the page, while in the 740 it comes after the donations. The two
    // calls exclude each other, and their places set the order of the messages in the log.
    if (m730) RateNonAmmesse(r, "E1, E2 ed E3");
    RateAnniPrecedenti(r);
    // 2. The family data of the items typed in the main record.
    const char* campoConservatori = "";
    // A flag of 'S' excludes the item from this check, so only an amount without it is tested. The
    // letters 'r', 'e' and 'B' are the kinds that ControlliPerTipo uses for the same expenses.
    if (Pieno(r, ImportoSport) && r[FlagSport] != 'S') sbControlloFamiliari(r, 'r');
    if (Pieno(r, ImportoAsili) && r[FlagAsili] != 'S') sbControlloFamiliari(r, 'e');
    // This branch also records the field name for the income message further down, so that message
    // points to the conservatory amount only when the flag is not 'S'.
    if (Pieno(r, RP8Cod45SpeseIscrizioneConservatoriMusica) && r[RP8Cod45ProspettoRagazzo] != 'S') {
        sbControlloFamiliari(r, 'B');
        campoConservatori = "REDIMPCONS_AFAM";
    }
    // 3. The reference income for the conservatories, which quadro RN gives: the 740 build's check
    // (the 730 build has no total-income library and no such check).
    char riferimento[7];
    using namespace quadri::rn;
    // The amounts come from RecRNOneri, the shared record of quadro RN, which must be loaded
    // before this page is checked. For example 30000 + 8000 - 1500 gives 36500, which is over the
    // threshold of 36000; exactly 36000 is not.
    piu_dec(RecRNOneri + quadri::rn::RedditoComplessivoEsteso, RecRNOneri + quadri::rn::AgevolazioneTotale, riferimento);
    meno_dec(riferimento, RecRNOneri + RNIMP1464, riferimento);
    // build::Modello730 is fixed when the program is built, unlike Modello730(), which is a call.
    // The notice also needs a conservatory amount: a high income alone is no finding.
    if (!build::Modello730 && Maggiore(riferimento, DecConst("36000")) && Pieno(r, RP8Cod45SpeseIscrizioneConservatoriMusica))
        Log(Notizia,
            "Il reddito di riferimento per le agevolazioni fiscali presente nel quadro RN, maggiorato del \"Totale "
            "rendimento nozionale società partecipate/imprenditore\", presente in RS37 col. 14 e decurtato "
            "dell'importo indicato in RS37 col. 22 è superiore a euro 36.000 pertanto non spetta la detrazione per le "
            "spese di iscrizione dei ragazzi ai conservatori e agli AFAM.",
            campoConservatori);
    // 4. Donations of codes 20 and 61.
    sbLimitiErogazioni(r, 1, 0);
    sbLimitiErogazioni(r, 3, 0);
    if (!m730) RateNonAmmesse(r, "RP1, RP2 ed RP3");
    sbControlliRP32(r);
    // 7. RP33 against point 440 of the certificate.
    if (cfcmp(r + RP33Col1SommeRestituiteAnno, r + CertificazioneUnicaSommeRestituite, 5, 7) != 0)
        Log(Notizia,
            Testo("Il valore indicato nel rigo %s33 col. 1 diverge dall'importo delle \"Somme restituite non escluse dai "
                  "redditi indicate nei punti 1, 2, 3, 4 e 5\" (Punto 440 della Certificazione Unica), pari a Euro ",
                  Prefisso()) +
                Formato(r + CertificazioneUnicaSommeRestituite, 0),
            "REDSOMMERESANNO");
}

// ---- page 5: RP21, RP22, donations, RP26, supplementary pension -----------------------------------
void Pagina5(char* r) {
    const bool m740 = Modello740();
    const char* p = Prefisso();
    // Contributions already entered in quadro LM must not appear again in RP21; g_bQuadroCM tells
    // that they are present there. The check concerns the 740 only.
    if (m740 && Pieno(r, RP21ContributiPrevidenzialiAssistenziali) && g_bQuadroCM)
        Log(Notizia,
            "Nel quadro LM risultano compilati i contributi previdenziali e assistenziali pagati, (righi LM7 col. 1 "
            "e/o rigo LM35 col.1), pertanto gli stessi non devono essere indicati nel rigo RP21. Controllare i dati "
            "immessi.",
            "REDIMP_PREVASS");
    // With the flag at 'S' the spouse's tax code is not asked for here: the prospects of kind 'L'
    // make the same check on each record. Otherwise an amount without the 16-character code is an
    // error.
    if (r[RP22ProspettoConiugi] != 'S' && Pieno(r, RP22Col2Importo) && TestCampo(r, RP22Col1CodiceFiscaleConiuge, 16, 0) == 0)
        Log(Errore,
            Testo("In presenza del rigo %s22 col.2 compilato l'indicazione del codice fiscale del coniuge è "
                  "obbligatoria.",
                  p),
            "REDCODFISCONIUG");
    // Any one of the four donation amounts together with code 7 of RP26 is enough for the notice,
    // and it is logged once however many of them are filled. Donations on one side only are a
    // valid choice and give nothing.
    if ((Pieno(r, RP8Cod61ErogazioniLiberaliFavoreOnlus) || Pieno(r, RP8Cod71ErogazioniLiberaliFavoreOnlus) || Pieno(r, RP8Cod76ErogazioniLiberaliFavoreOnlus) || Pieno(r, TettoDieciPerCento)) &&
        Pieno(r, RP26Cod7ErogazioniLiberaliDeducibili))
        Log(Notizia,
            Testo("Per le erogazione liberali ( indicate con i codici 61, 71 o 76 o nel rigo %s36), ed erogate nel "
                  "periodo d'imposta, è prevista, in alternativa alla detrazione, la possibilità di dedurre le stesse "
                  "dal reddito complessivo, indicando le stesse nel rigo %s26 cod. 7. Pertanto il contribuente deve "
                  "scegliere se fruire della detrazione d’imposta o della deduzione del reddito non potendo cumulare "
                  "entrambe le agevolazioni.",
                  p, p));
    // Here both amounts come from the main record: code 6 first, then code 13. The fourth argument
    // is 1, while the prospect checks pass 0 or 2 to the same routine.
    sbControlloLimiteRP26(r + RP26Cod6ContributiEntiCasseFine, r + RP26Cod13Importo, r, 1, 1);
    sbControlloPrevidenzaComplementare(r, 1);
    // Only in the 740, and only with the mark at 'N', is the supplementary pension recalculated.
    // The recalculation comes before the notice, so the notice is given the record after that
    // step.
    if (m740 && r[OffCalcolo] == 'N') {
        sbRicalcolaPrevidenzaComplementare(r);
        sbAvvisoPrevidenzaComplementare(r);
    }
}

// ---- page 9: the "Superbonus" reminder --------------------------------------------------------------------
void Pagina9(const char* r) {
    // The reminder of the box of quadro PRE belongs to the 740 build: the 730 build shows none.
    if (build::Modello730 || Simulazione() || r[MarcaVC] == 'X') return;
    // One mark out of three is enough to go on to the reminder; it is skipped only when none of
    // them is 'X'.
    if (r[RPF2418] != 'X' && r[RPF2419] != 'X' && r[RPF2421] != 'X') return;
    Log(Notizia,
        "Risultano compilate le spese che danno diritto alla fruizione in dichiarazione della detrazione delle spese "
        "per interventi rientranti nel \"Superbonus\", sostenute a decorrere dal 12 novembre 2021, a fronte di "
        "fatture emesse da tale data, verificare se debba essere selezionata, nel quadro PRE, la casella \"Presenza "
        "visto superbonus\".");
}

// ---- page 12: rentals --------------------------------------------------------------------------------
struct Locazione {
    // These are offsets in the main record, not values: the flag of the prospects, the days and
    // the second field of the pair.
    int flag, giorni, importo;
    // The two texts are the endings joined to a common sentence, one for each form; only the one
    // for the current form is used.
    const char* testo730;
    const char* testo740;
    const char* campo;
};

bool UnoSolo(const char* r, const Locazione& l) {
    // With the flag at 'S' the pair is not judged here, because ControlliLocazione makes the same
    // test on each rental prospect.
    if (r[l.flag] == 'S') return false;
    // True when exactly one of the two is filled: 90 days without the percentage, or the
    // percentage with 0 days.
    return (ldint(r + l.giorni) != 0) != Pieno(r, l.importo);
}

void Pagina12(char* r) {
    const std::string p = Prefisso();
    // Both sentences end with a space because the row name is appended directly. In the 740 the
    // ending begins with "di", so the text reads "entrambi i campi di RP71 codice 1.".
    const std::string inquilini = "Per calcolare la detrazione d'imposta spettante agli inquilini, prevista dalla "
                                  "sezione V del presente quadro, occorre compilare entrambi i campi ";
    const std::string lavoratori = "Per calcolare la detrazione d'imposta spettante ai lavoratori, prevista dalla "
                                   "sezione V del presente quadro, occorre compilare entrambi i campi ";
    // The order matters: the loop below gives the tenants' sentence to the first two entries and
    // the workers' sentence to the third. A new entry or a different order needs that test
    // adjusted.
    const Locazione locazioni[] = {
        {RP71Cod1ProspettoContratti, GiorniInquilini, RP71Cod1Percentuale, "E71 codice 1.", "di RP71 codice 1.", "REDCHKLOCAZ3"},
        {RP71Cod2ProspettoContratti, GiorniCanoneConvenzionale, RP71Cod2Percentuale, "E71 codice 2.", "di RP71 codice 2.", "REDCHKLOCAZ1"},
        {RP72ProspettoContratti, GiorniTrasferimentoLavoro, RP72Percentuale, "E72.", "di RP72.", "REDCHKLOCAZ2"},
    };
    const bool m730 = Modello730();
    for (size_t i = 0; i < 3; ++i) {
        const auto& l = locazioni[i];
        if (UnoSolo(r, l)) Log(Notizia, (i < 2 ? inquilini : lavoratori) + (m730 ? l.testo730 : l.testo740), l.campo);
    }
    // Code 4 stays out of the table because its ending is built from the prefix and is the same
    // for both forms; its two texts are never read.
    const Locazione codice4 = {RP71Cod4ProspettoContratti, GiorniGiovaniInquilini, RP71Cod4Percentuale, "", "", "REDCHKLOCAZ4"};
    if (UnoSolo(r, codice4)) Log(Notizia, lavoratori + p + "71 codice 4.", codice4.campo);
    // 5. The days of the four rentals together.
    int giorni = 0;
    // The days of the four kinds are added up: 200 for one and 180 for another make 380 and give
    // the error, although each is within the year. A sum of 365 passes. The second argument is 0
    // here and 1 when a single prospect is checked.
    for (char lettera : {'y', 'x', 'h', 'g'}) giorni += fnGiorniLocazione(r, 0, lettera);
    if (giorni > 365) sbMessaggioGiorniLocazione(Errore, "REDCHKLOCAZ3");
    // One filled field of the three is enough to require the age check, the same condition that
    // ControlliLocazione applies to kind 'y'.
    if (ldint(r + GiorniGiovaniInquilini) != 0 || Pieno(r, RP71Cod4Percentuale) || Pieno(r, CanoneGiovaniInquilini))
        sbControlloEtaGiovani(Notizia, "REDCHKLOCAZ4");
    // The young farmers' age: here in the 740 build, after the RP80 message in the 730 build.
    if constexpr (!build::Modello730) sbControlloEtaAffittoTerreni(r);
}

// ---- page 13: RP80 --------------------------------------------------------------------------------------
void Pagina13(char* r) {
    // Interest equal to the deduction passes; only a larger amount is reported. Two empty columns
    // are equal and give nothing.
    if (cfcmp(r + RP80Col7InteressiDetrazioneFruita, r + RP80Col8DetrazioneFruita, 5, 7) > 0)
        Log(Notizia,
            "L'ammontare degli \"Interessi sulla detrazione fruita\", indicati in RP80 col. 7, non può essere maggiore "
            "della \"Detrazione fruita\", indicata in RP80 col. 8. Controllare i dati immessi.",
            "REDTOTINVESTIM3");
    // Pagina12 makes this call in the 740 build and this page makes it in the 730 build, so each
    // build has it on one page only. It stays after the message above to keep that order in the
    // log.
    if constexpr (build::Modello730) sbControlloEtaAffittoTerreni(r);
}

// ---- page 14: RP91 ----------------------------------------------------------------------------------------
bool Compilato(std::initializer_list<const char*> quadri) {
    // The search stops at the first quadro that is filled in; if none of them is, the result is
    // false.
    for (const char* q : quadri)
        if (WIsCompilato(q)) return true;
    return false;
}

void Pagina14(const char* r) {
    // Computed once because columns 1 and 3 have the same requirement, any one of the five quadri.
    const bool impresa = Compilato({"740_RD", "740_RE", "740_RF", "740_RG", "740_RH"});
    if (Pieno(r, RP91Col1) && !impresa)
        Log(Errore,
            "Il rigo RP91 col. 1 può essere presente solo se risulta compilato almeno un quadro tra RD, RE, RF, RG e "
            "RH.",
            "RED_CAMPITA1");
    const bool s = Simulazione() != 0;
    // In a simulation RM and RT do not count. With RM alone filled in, column 2 is accepted in a
    // normal run and is an error in a simulation. The list at the end of the text changes in the
    // same way and must stay in step with this test.
    if (Pieno(r, RP91Col2) && !Compilato({"740_RA", "740_RB", "740_RC", "740_RL"}) &&
        (s || !Compilato({"740_RM", "740_RT"})))
        Log(Errore,
            std::string("Il rigo RP91 col. 2 può essere presente solo se risulta compilato almeno un quadro tra RA, RB, "
                        "RC") +
                (s ? " e RL." : ", RL, RM e RT."),
            "RED_CAMPITA2");
    if (Pieno(r, RP91Col3) && !impresa)
        Log(Errore,
            "Il rigo RP91 col. 3 può essere presente solo se risulta compilato almeno un quadro tra RD, RE, RF, RG e "
            "RH.",
            "RED_CAMPITA3");
    // This list is shorter than the one for columns 1 and 3: with only RD or RE filled in those
    // columns are accepted and column 4 is not.
    if (Pieno(r, RP91Col4) && !Compilato({"740_RH", "740_RF", "740_RG"}))
        Log(Errore, "Il rigo RP91 col. 4 può essere presente solo se risulta compilato almeno un quadro tra RH, RF, e RG.",
            "RED_CAMPITA4");
}

// ---- page -1: the whole quadro ----------------------------------------------------------------------------
void QuadroIntero(char* r) {
    if (Modello740()) {
        // The stored main record is read into a copy: the record being saved stays as the user left it.
        std::string copia(r, r + LunghezzaRecord);
        // The routine receives the writable copy, so whatever it loads there disappears with the
        // string at the end of the block. A nonzero result means non-resident and gives a warning,
        // not an error.
        if (FnControlloResidenteEsteroW32(copia.data(), 1))
            Log(Avvertenza,
                "Il contribuente risulta essere non residente, pertanto nel quadro RP devono essere compilati solo gli "
                "oneri relativi al rigo RP7 col. 1 e col. 2, ai codici 11, 47, 24, 25, 26 e 27 dei righi da RP8 a "
                "RP13, al rigo RP24, ai cod. 7, 12 e 21 del rigo RP26, o da RP56 o da quelli indicati nei righi da "
                "RP41 a RP53, a condizione che nella sezione IIIA la col. 2 \"Tipologia\" sia diversa dai codici 12 e "
                "13, o dai righi RP61 a RP66 o nel rigo RP80. Controllare i dati immessi.");
    }
    // Run for both forms, and on the record being saved rather than on the copy.
    sbControlloRiportoCU(r);
}

}  // namespace

int fnRateizzazioneNonAmmessa(const char* r) {
    if (!r) return 0;
    // The option is marked differently by form, '1' in the 730 and 'X' in the 740. With another
    // mark no instalments were requested, so there is nothing to refuse and the result is 0.
    if (r[OpzioneRateSanitarie] != (Modello730() ? '1' : 'X')) return 0;
    char somma[7];
    // The sum takes four fields, including both columns of row 1, and is built in a local buffer
    // so that the record is not touched.
    piu_dec(r + RP1Col2SpeseSanitarie, r + RP2SpeseFamiliariPatologieEsenti, somma);
    piu_dec(somma, r + RP3SpeseDisabili, somma);
    piu_dec(somma, r + RP1Col1SpesePatologieEsenti, somma);
    // Instalments need a total above 15494: 10000 + 3000 + 1000 + 1494 is exactly 15494 and
    // returns 1, not allowed; one cent more returns 0.
    return cfcmp(somma, DecConst("15494"), 5, 7) <= 0 ? 1 : 0;
}

// Each call checks the one page given. The value -1 runs only the checks of the quadro as a whole
// and does not repeat those of the single pages. Pages not listed, and a null record, do nothing.
// The log is not started here, so that is left to the caller.
void sbControlliQuadro(char* record, int pagina) {
    if (!record) return;
    switch (pagina) {
        case 0: Pagina0(record); break;
        case 5: Pagina5(record); break;
        case 9: Pagina9(record); break;
        case 12: Pagina12(record); break;
        case 13: Pagina13(record); break;
        case 14: Pagina14(record); break;
        case -1: QuadroIntero(record); break;
        default: break;
    }
}

}  // namespace ONERI_NS
