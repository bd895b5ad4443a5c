// The after-field hook of quadro RP: the reaction of each case code to a changed field of the
// main record, of a prospect record or of a row of a multi-row prospect. A reaction holds an
// amount within its legal limit (warning box), refuses a value, resets the fields that depend
// on it and recomputes what follows from it; every code without a reaction accepts the value.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/release.h"
#include "engines/campi/rp.h"
#include "engines/expenses/campi_cu.h"
#include "engines/expenses/oneri.h"
#include "engines/expenses/oneri_calcolo.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace ONERI_NS {

namespace {

using namespace quadri::rp;

using calcolo::Azzera;
using calcolo::Modello730;
using calcolo::Modello740;
using calcolo::Oltre;
using calcolo::Pieno;
using calcolo::Poni;

// Rifiutato tells the caller that the value just entered is refused; an amount lowered to its
// limit counts as accepted. The kind of box does not settle this: ControlloAbitazioneLocata shows
// an Avviso and still refuses.
constexpr int Accettato = 0;
constexpr int Rifiutato = -1;
constexpr int TipoAvviso = 4;
constexpr int TipoRifiuto = 32;

void Avviso(const char* testo) { KelMessaggio(0, 0, 0, TipoAvviso, testo); }
void Avviso(const std::string& testo) { Avviso(testo.c_str()); }
void Rifiuto(const char* testo) { KelMessaggio(0, 0, 0, TipoRifiuto, testo); }

bool Sotto(const char* r, int off, const char* limite) { return cfcmp(r + off, DecConst(limite), 5, 7) < 0; }
int Simulazione() { return fnSimulazioneAttiva(); }
char Lettera(const char* r) { return r[OffLettera]; }
// strchr also finds the closing zero of the list, so without the first test a zero byte in the
// record would pass as one of the letters.
bool TraLettere(char c, const char* lettere) { return c != '\0' && std::strchr(lettere, c) != nullptr; }

// Text form of a 7-byte amount for the boxes. The string is returned by value; the callers use its
// c_str() inside the same snprintf call, where the temporary is still alive.
std::string TestoImporto(const char* importo) {
    char lavoro[64] = "";
    Check(lavoro, importo, 7, 5, 12, 0);
    return lavoro;
}

// ---- tails -----------------------------------------------------------------------------------
void CodaA(char* r) {
    // The byte 'N' is required here, while CodaB adds up the deductible items in any 740.
    if (Modello740() && r[OffCalcolo] == 'N') sbTotalizzaRP18(r);
}
void CodaB(char* r) {
    if (Modello740()) sbCalcolaTotaleOneriDeducibili(r);
}
void CodaC(char* r, int campo) {
    if (Modello740() && r[OffCalcolo] == 'N') {
        sbRicalcoloRNDaCampo(r, campo);
        sbTotalizzaRP18(r);
    }
}

// ---- limits held by the hook itself ---------------------------------------------------------
// The amount at `off` held within the limit; true when it was lowered (the warning then shown).
bool TrattieniConAvviso(char* r, int off, const char* limite, const char* avviso) {
    // The call itself lowers the amount, and a result above 0 says that it did, so the box appears
    // when the record already holds the limit. LimiteConAvviso works in the reverse order, box
    // first.
    if (fnMinMaxImporto(r + off, DecConst(limite), 5, 7, 2) <= 0) return false;
    Avviso(avviso);
    return true;
}

// Above the limit: warning and the limit. Amounts equal to the limit pass without a message.
void LimiteConAvviso(char* r, int off, const char* limite, const char* avviso) {
    if (!Oltre(r, off, limite)) return;
    Avviso(avviso);
    Poni(r, off, limite);
}

// Code 30: above 1000 the row is brought down and nothing more runs (no totals).
void Caso30(char* r, int campo) {
    if (Oltre(r, campo, "1000")) {
        Avviso("L'importo del rigo non può superare Euro 1.000");
        Poni(r, campo, "1000");
        return;
    }
    CodaA(r);
}

// Code 140: instalments of a 2008 energy-saving row, 6 to 12 (7 to 13 in a simulation).
constexpr int OffCodiceRispEnerg = energia::Codice;
constexpr int OffAnnoRispEnerg = energia::Anno;
constexpr int OffRateRispEnerg = energia::NumeroRata;
constexpr int AnnoRateVariabili = 2008;
int Caso140(char* r, int campo) {
    // The range is checked when the instalment number is the field just changed and the year is
    // 2008. Other fields and other years go straight to the recomputation. A refusal returns
    // before it, so the row is not computed with a number out of range.
    if (campo == OffRateRispEnerg && ldint(r + OffAnnoRispEnerg) == AnnoRateVariabili) {
        const int s = Simulazione();
        const int n = ldint(r + OffRateRispEnerg);
        if (n < 6 + s || n > 12 + s) {
            Rifiuto("Numero rata non valido.");
            return Rifiutato;
        }
    }
    sbRicalcolaRigaRispEnerg(r, HandleQuadro());
    return Accettato;
}

// Codes 160, 165: furniture rows, the year of the works and the percentage of the expense.
constexpr int OffAnnoArredo = multiprospetto::RPAN0074;
constexpr int OffPercentuale = multiprospetto::RED_FAMPERDETR;
int Caso160(char* r, int campo) {
    if (campo == OffAnnoArredo) {
        const int anno = ldint(r + OffAnnoArredo);
        const int s = Simulazione();
        // An empty or zero year is accepted, so the field can be cleared. Rows with letter '?'
        // take 2016 and 2017 with no shift for a simulation; for the others both bounds move by
        // the simulation value. The refusal shows no box.
        if (anno > 0) {
            const bool buono = Lettera(r) == '?' ? (anno == 2016 || anno == 2017)
                                                 : (anno >= 2013 + s && anno <= rilascio::AnnoImposta + s);
            if (!buono) return Rifiutato;
        }
    } else if (campo == OffPercentuale) {
        if (Oltre(r, OffPercentuale, "100")) return Rifiutato;
        if (!Pieno(r, OffPercentuale)) Poni(r, OffPercentuale, "100");
    }
    sbCalcolaAcquistoMobili(r, 1, HandleQuadro());
    return Accettato;
}

// Code 230: the rented home of row RP32 (E32 in the 730).
constexpr int OffSpesaRP32 = abitazioni::REDSPESAB_LOCAZ;
constexpr int OffDeducibileRP32 = abitazioni::RPJI0181;
constexpr int OffDataStipula = abitazioni::REDDATCON_LOCAZ;
int ControlloAbitazioneLocata(char* r, int campo) {
    const char* rigo = Modello730() ? "E32" : "RP32";
    if (campo == OffSpesaRP32) {
        movebyte(r + OffDeducibileRP32, r + OffSpesaRP32, 7);
        // The limit is worked out on a copy of the record, because sbSpesaDeducibileRP32 writes
        // its result into the record it is given. In r the deductible amount starts as the whole
        // expense and is lowered when the copy holds less: with 900 entered and 300 on the copy,
        // the field ends at 300 and the box names 300.
        char copia[LunghezzaRecord];
        movebyte(copia, r, LunghezzaRecord);
        sbSpesaDeducibileRP32(copia);
        if (fnMinMaxImporto(r + OffDeducibileRP32, copia + OffDeducibileRP32, 5, 7, 2) > 0) {
            char testo[256];
            std::snprintf(testo, sizeof testo, "L'ammontare del rigo %s col. 2 non può essere superiore a %s euro.",
                          rigo, TestoImporto(copia + OffDeducibileRP32).c_str());
            Avviso(testo);
        }
        return Accettato;
    }
    if (campo == OffDataStipula && TestCampo(r, OffDataStipula, 4, 6) != 0) {
        // A simulation moves the first day to 01/01/2015; the last one, 31/10/2018, is fixed. Both
        // are turned into the 4-byte form of the record before they are compared, and both end
        // days are accepted. An empty date does not get this far.
        const int annoMinimo = 2014 + (g_bSimulazione == 1 ? 1 : 0);
        char testo[16], inizio[4], fine[4];
        std::snprintf(testo, sizeof testo, "%4.4d0101", annoMinimo);
        stdata(testo, inizio, 8);
        stdata("20181031", fine, 8);
        if (cfcmp(r + OffDataStipula, inizio, 6, 4) < 0 || cfcmp(r + OffDataStipula, fine, 6, 4) > 0) {
            char avviso[160];
            std::snprintf(avviso, sizeof avviso,
                          "La \"Data stipula locazione\" deve essere compresa tra 01/01/%4.4d e il 31/10/2018.",
                          annoMinimo);
            Avviso(avviso);
            return Rifiutato;
        }
    }
    return Accettato;
}

// Code 240: the home leasing of row RP14.
constexpr int OffPercentualeLeasing = leasing::RPXI0024;
int ControlloLeasing(char* r, int campo) {
    if (campo == OffPercentualeLeasing) return Oltre(r, OffPercentualeLeasing, "100") ? Rifiutato : Accettato;
    // The date is read at the offset defined for the rented homes (abitazioni::REDDATCON_LOCAZ),
    // so this holds as long as both prospect layouts keep their contract date in the same place.
    // An empty date passes, and so do both end days.
    if (campo == OffDataStipula && TestCampo(r, OffDataStipula, 4, 6) != 0) {
        char inizio[4], fine[4];
        stdata("20160101", inizio, 8);
        stdata("20201231", fine, 8);
        if (cfcmp(r + OffDataStipula, inizio, 6, 4) < 0 || cfcmp(r + OffDataStipula, fine, 6, 4) > 0) {
            Avviso("La \"Data stipula leasing\" deve essere compresa tra 01/01/2016 e il 31/12/2020.");
            return Rifiutato;
        }
    }
    return Accettato;
}

// ---- RP4: vehicles for the disabled ------------------------------------------------------------
constexpr int OffFlagRP4 = RP4ProspettoVeicoli;
constexpr int OffOpzioneRP4 = RP4Rateizzazione;  // the instalment option: blank, '1' to '4'
constexpr int OffPrimoRP4 = RP4Col1SpesaAcquistoVeicolo;
constexpr int OffSecondoRP4 = RP4Col2UlterioriSpeseLimite;

struct LimiteRP4 {
    const char* importo;
    bool rateizzato;  // mode 2: the instalment limit
};

LimiteRP4 LimiteDiRP4(const char* r) {
    // A blank option has the full limit of 18076; with an instalment chosen the limit is a quarter
    // of it, 18076 / 4 = 4519. In the 730 the option is not looked at and the limit stays at
    // 18076.
    if (Modello730() || r[OffOpzioneRP4] == ' ') return {"18076", false};
    return {"4519", true};
}

// The first amount (at `off`) within the limit; `arrotondaSempre` rounds it even when it was not
// lowered.
void PrimoImportoRP4(char* r, int caso, int off, const LimiteRP4& l, bool arrotondaSempre) {
    bool ridotto = false;
    if (Oltre(r, off, l.importo)) {
        const char* avviso;
        if (Modello730())
            avviso = caso == 11410 ? " La detrazione spetta nel limite di spesa di Euro 18.076 "
                                   : "La detrazione spetta nel limite di spesa di Euro 18.076";
        else
            avviso = l.rateizzato ? "In presenza di rateizzazione la detrazione spetta nel limite di spesa di euro 4.519"
                                  : "In assenza di rateizzazione la detrazione spetta nel limite di spesa di Euro 18.076";
        Avviso(avviso);
        Poni(r, off, l.importo);
        ridotto = true;
    }
    // Code 11400 passes false, so a change of the option leaves an amount already within the limit
    // untouched; codes 11125 and 11410 round in any case.
    if (ridotto || arrotondaSempre) RedArrotEuro(r + off, 7, 1);
}

// Field 1 + field 2 within the limit: field 2 takes what is left.
void SommaRP4(char* r, int caso, const LimiteRP4& l) {
    const bool provare = caso == 11400 ? Pieno(r, OffSecondoRP4) : Pieno(r, OffPrimoRP4);
    if (!provare || !Pieno(r, OffSecondoRP4)) return;
    char somma[7];
    piu_dec(r + OffPrimoRP4, r + OffSecondoRP4, somma);
    if (cfcmp(somma, DecConst(l.importo), 5, 7) <= 0) return;
    const char* avviso;
    if (Modello730())
        avviso = " L'importo di E4 (campo 1 + campo 2) non può superare Euro 18.076 ";
    else
        avviso = l.rateizzato ? "In presenza di rateizzazione l'importo di RP4 (campo 1 + campo 2) non può superare Euro 4.519"
                              : "In assenza di rateizzazione l'importo di RP4 (campo 1 + campo 2) non può superare Euro 18.076";
    Avviso(avviso);
    // The first amount keeps its value and the second gives way: with limit 4519, amounts of 4000
    // and 1000 make 5000 and the second becomes 519. If the first alone is above the limit, as it
    // can be for code 11125, the difference is negative and the second becomes 0.
    meno_dec(DecConst(l.importo), r + OffPrimoRP4, r + OffSecondoRP4);
    if (TestCampo(r, OffSecondoRP4, 7, 5) < 0) Azzera(r, OffSecondoRP4);
}

// Codes 11125 (amount at 66) and 11410 (amount at the field).
void LimitiRP4(char* r, int caso, int campo) {
    const LimiteRP4 l = LimiteDiRP4(r);
    // One amount is held on its own first and the pair afterwards. When code 11410 comes from the
    // first amount, with 5000 and 300 in instalments, the first goes to 4519 and the sum step then
    // leaves nothing for the second.
    PrimoImportoRP4(r, caso, caso == 11125 ? OffSecondoRP4 : campo, l, true);
    SommaRP4(r, caso, l);
}

// Code 11400: the instalment option of RP4. The limits apply in the 740 with the row's flag 'N'.
int OpzioneRP4(char* r, int campo) {
    int esito = Accettato;
    if (campo == OffOpzioneRP4) {
        if (!TraLettere(r[OffOpzioneRP4], " 1234")) {
            esito = Rifiutato;
        } else if (r[OffFlagRP4] == 'N' && Modello740()) {
            // The option byte already holds the new value, so the limit is the new one: from blank
            // to '2' it falls from 18076 to 4519, and amounts that were within the old limit are
            // brought down here.
            const LimiteRP4 l = LimiteDiRP4(r);
            if (Pieno(r, OffPrimoRP4)) PrimoImportoRP4(r, 11400, OffPrimoRP4, l, false);
            SommaRP4(r, 11400, l);
            CodaA(r);
        }
    }
    // In the 730 the detractable items are computed again after any field with this code, also
    // after a refused option.
    if (Modello730()) sbCalcolaOneriDetraz(r, HandleQuadro(), 0);
    return esito;
}

// ---- previous-year medical expenses and the CU ------------------------------------------------
struct RateAnnoPrecedente {
    int flag;    // the option byte of the year
    int spunta;  // the 'X' mark of the amount carried from the CU
    int totale;  // the amount
    int cu;      // the CU amount
};
// The loops look a line up by its field, so the order of the lines does not matter, but the four
// offsets of a line must belong together: 2020 goes with the first CU amount, 2019 with the second
// and 2021 with the third.
const RateAnnoPrecedente kRateAnniPrecedenti[] = {
    {RP6Anno2020ProspettoRateizzazione, RP6Anno2020TotaleRiportatoCertificazioneUnica, RP6Anno2020TotaleSpeseSanitarieRateizzate, campi_cu::SpeseSanitarieRateAnno1},
    {RP6Anno2019ProspettoRateizzazione, RP6Anno2019TotaleRiportatoCertificazioneUnica, RP6Anno2019TotaleSpeseSanitarieRateizzate, campi_cu::SpeseSanitarieRateAnno2},
    {RP6Anno2021ProspettoRateizzazione, RP6Anno2021TotaleRiportatoCertificazioneUnica, RP6Anno2021TotaleSpeseSanitarieRateizzate, campi_cu::SpeseSanitarieRateAnno3},
};

// Code 11070: below the CU threshold the previous year's total may not be paid in instalments.
int Caso11070(char* r, int campo) {
    if (Modello740()) {
        // The threshold applies to the total just entered. An empty total passes, so it can be
        // deleted, and 15494 itself is accepted. On a refusal the instalments are not worked out
        // again.
        for (const auto& a : kRateAnniPrecedenti)
            if (a.totale == campo && Pieno(r, campo) && cfcmp(r + campo, DecConst("15494"), 5, 7) < 0) {
                Avviso("Ai fini della detrazione d'imposta, non è consentito rateizzare il totale spese sanitarie della "
                       "precedente dichiarazione rigo RP6 se questo è inferiore a 15.494 Euro");
                return Rifiutato;
            }
    }
    fnRateizzazioneAnniPrecedenti(r, campo);
    return Accettato;
}

// Code 11205: the carry from the CU of one prospect amount.
int RiportoCU(char* r, int campo) {
    if (Lettera(r) == 'M') {
        for (const auto& a : kRateAnniPrecedenti) {
            if (a.spunta != campo) continue;
            int esito = Accettato;
            if (r[campo] == 'X') {
                // The amount is copied and rounded first and checked afterwards, because the
                // threshold is compared with what arrived in the record. Below it the copy is
                // undone, amount and mark together, and the mark is refused.
                sbCopiaValoriCU(a.totale, -1, r, a.cu, -1);
                RedArrotEuro(r + a.totale, 7, 1);
                if (cfcmp(r + a.totale, fnSogliaRateizzazioneCU(), 5, 7) < 0) {
                    // The employment-income quadro of the build: "RC" for the 740, "C" for the 730.
                    const std::string q = build::PrefissoRedditiLavoro;
                    Avviso("Il valore di riporto dal quadro " + q +
                           " ai fini della detrazione d’imposta, è inferiore a 15.494, "
                           "pertanto non è consentito rateizzare il totale spese sanitarie della precedente "
                           "dichiarazione.\n In questa condizione il valore presente nel prospetto \"Oneri detraibili e "
                           "deducibili\" del quadro " + q + " non verrà riportato.");
                    Azzera(r, a.totale);
                    r[campo] = ' ';
                    esito = Rifiutato;
                }
            }
            // Also reached after a refusal and when the mark is taken away: the instalments then
            // follow the amount left in the record.
            fnRateizzazioneAnniPrecedenti(r, a.totale);
            return esito;
        }
        return Accettato;
    }
    if (r[campo] == 'X') {
        // For records with a letter other than 'M' the fields come from the shared
        // g_DescrittoreCorrente, which has to describe the prospect in r by the time the hook
        // runs.
        const auto& d = g_DescrittoreCorrente;
        sbCopiaValoriCU(d.CampoDestinazione, d.CampoDestinazione2, r, d.CampoCU1, d.CampoCU2);
    }
    if (TraLettere(Lettera(r), "34567C"))
        sbCalcInteressiPassivi(r);
    else if (Lettera(r) == 'Q')
        sbRigoVeicoli(r);
    return Accettato;
}

// ---- rows of a multi-row prospect -------------------------------------------------------------
constexpr int OffDescrizioneRiga = multiriga::RRDESCRIZIONE;
constexpr int LunghezzaDescrizioneRiga = 80;
constexpr int OffIndiceDescrizione = multiriga::IndiceDescrizione;
constexpr int PrimaDescrizioneInps = multiprospetto::RPAC2165;
constexpr int NumeroDescrizioniInps = 6;

// Occurrences count from 1: row 1 starts at InizioRighe, row 3 two row lengths after it. With 0
// the offset would fall before the rows, hence the tests for values below 1 in the reactions that
// use it.
int OffsetRiga(int occorrenza) { return InizioRighe + LunghezzaRiga * (occorrenza - 1); }

// Code 11800: a row takes one of the six INPS descriptions once.
int SceltaDescrizione(char* r, int occorrenza, int campo) {
    if (occorrenza < 1 || campo != OffDescrizioneRiga) return Accettato;
    char* riga = r + OffsetRiga(occorrenza);
    // The row's own index is cleared first. The duplicate search below also passes over this row,
    // and with the old index still there, choosing the same description again would be refused as
    // already present.
    stint(0, riga + OffIndiceDescrizione);
    int scelta = 0;
    for (int i = 1; i <= NumeroDescrizioniInps && !scelta; ++i)
        if (bytecmp(riga + OffDescrizioneRiga, r + PrimaDescrizioneInps + LunghezzaDescrizioneRiga * (i - 1),
                    LunghezzaDescrizioneRiga) == 0)
            scelta = i;
    // A text that is none of the six is accepted with index 0, and the same text can stand in
    // several rows.
    if (!scelta) return Accettato;
    const int righe = ldint(r + OffNumeroRighe);
    for (int j = 1; j <= righe; ++j)
        if (ldint(r + OffsetRiga(j) + OffIndiceDescrizione) == scelta) {
            Rifiuto("Descrizione già inserita.");
            return Rifiutato;
        }
    stint(scelta, riga + OffIndiceDescrizione);
    return Accettato;
}

// Code 11310: each religious institution within 1032.91.
void ErogazioniReligiose(char* r, int occorrenza, int campo) {
    if (occorrenza < 1) return;
    // The field offset is counted from the start of a row, so the offset of the row is added to
    // reach the amount in the record.
    LimiteConAvviso(r, campo + OffsetRiga(occorrenza), "1032.91",
                    " Le erogazioni a istituzione religiose \n sono deducibili nel limite massimo di \n Euro 1.032,91 per "
                    "ciascuna istituzione.");
}

// ---- other reactions -------------------------------------------------------------------------
// Code 11000: the flags of the previous-year medical instalments and the S/N flags of the rows.
void Caso11000(char* r, int campo) {
    if (campo == RP6Anno2020ProspettoRateizzazione || campo == RP6Anno2019ProspettoRateizzazione || campo == RP6Anno2021ProspettoRateizzazione) {
        // The layout is relied on here: the byte after the flag and the amount two bytes after it
        // must belong to the same year as the flag. They are emptied when that year has no total,
        // since there is nothing to divide.
        if (!Pieno(r, fnTotaleRateizzazione(campo))) {
            r[campo + 1] = ' ';
            Azzera(r, campo + 2);
        }
        return;
    }
    if (campo == RP36ProspettoDettaglio && Modello740()) {
        sbRegolaDieciPerCento(r);
        sbCalcolaTotaleOneriDeducibili(r);
        return;
    }
    const int h = HandleQuadro();
    // A flag not dealt with above computes the whole record again: E21 and E22, the rows of the
    // prospects, then the detractable and the deductible items, with 1 to ask for the total income
    // too.
    sbCalcolaE21_E22(r, h);
    sbTotalizzaRigheProspetti(r, 'X');
    sbCalcolaOneriDetraz(r, h, 1);
    sbCalcolaOneriDeducibili(r, h, 1);
}

// Code 11005: the S/N flags.
void Caso11005(char* r, int campo) {
    // The calculation switch of a 740 return recomputes the record and the total income in the
    // 740 build only.
    if (!build::Modello730 && Modello740() && campo == OffCalcolo) {
        sbCopiaImporto978(r);
        sbRicalcolaRN(r);
        sbLimitiRecordPrincipale(r);
    }
    if (r[campo] == 'N') {
        fnRateizzazioneSpeseMediche740(r, 0);
        sbTotalizzaRP18(r);
    }
    if (Modello740()) {
        sbRicalcolaPrevidenzaComplementare(r);
        sbCalcolaTotaleOneriDeducibili(r);
        sbCalcolaRP80(r, HandleQuadro());
    }
}

// Code 11015: the medical expenses of RP2 (E2).
void Caso11015(char* r) {
    if (Oltre(r, RP2SpeseFamiliariPatologieEsenti, "6197")) {
        Avviso(Modello730() ? " La detrazione spetta nel limite massimo di spesa di Euro 6.197. "
                            : " L' ammontare massimo delle spese sanitarie da indicare \n al  rigo  RP2 non può eccedere  "
                              "l'importo di Euro 6197 \n (all'unità di euro).");
        Poni(r, RP2SpeseFamiliariPatologieEsenti, "6197");
    }
    // Runs also when the amount was within the limit, since the instalments follow any change of
    // it. In the 740 this call totals RP18 as well, so no tail is needed here.
    fnRateizzazioneSpeseSanitarie(r, 0);
}

// Code 11045: guide dogs, the amounts exclude one another.
void CaniGuida(char* r, int campo) {
    using namespace cani;
    // The six amounts and the mark are emptied before anything is carried from the CU, so an
    // amount of an earlier choice cannot stay beside the new one; without the 'X' nothing is
    // filled again.
    for (int o : {RPCI0101, RPCI0108, RPCI0072, RPCI0079, RPCI0086, RPCI0093}) Azzera(r, o);
    r[cani::RPCF0100] = ' ';
    if (r[campo] == 'X') {
        sbCopiaValoriCU(cani::RPCI0101, -1, r, campi_cu::CaniGuida, -1);
        if (Modello730()) stint(0, r + cani::RPCN0115);
        sbRigoCaniGuida(r, campo);
    }
}

// Code 11095: the donations of code 62, from 30 to 30000.
void Caso11095(char* r) {
    if (!Pieno(r, RP8Cod62ErogazioniLiberaliFavorePartiti)) return;
    // Both tests are made before the amount changes, and one box serves the two cases. 25 becomes
    // 0 and 40000 becomes 30000; 30 and 30000 pass without a box.
    const bool basso = Sotto(r, RP8Cod62ErogazioniLiberaliFavorePartiti, "30");
    const bool alto = Oltre(r, RP8Cod62ErogazioniLiberaliFavorePartiti, "30000");
    if (basso || alto)
        Avviso(" L'importo del rigo  non  può essere \n inferiore a Euro 30, nè superiore a \n Euro 30.000.");
    if (basso) Azzera(r, RP8Cod62ErogazioniLiberaliFavorePartiti);
    if (alto) Poni(r, RP8Cod62ErogazioniLiberaliFavorePartiti, "30000");
}

// Codes 11130 and 11630: the amount held within the current limit.
void LimiteCorrenteConAvviso(char* r, int off, int scelta, const char* formato) {
    // The choice sets the shared g_LimiteCorrente; the test, the text and the stored amount all
    // read it from there, so they agree. The format must hold exactly one %s, which takes the
    // limit as text.
    fnLimiteCorrente(scelta);
    if (cfcmp(r + off, g_LimiteCorrente, 5, 7) <= 0) return;
    char testo[200];
    std::snprintf(testo, sizeof testo, formato, TestoImporto(g_LimiteCorrente).c_str());
    Avviso(testo);
    movebyte(r + off, g_LimiteCorrente, 7);
}

// Code 11390: the building-works row; the fields the year closes are reset.
void Caso11390(char* r, int campo) {
    if (campo == edilizia::Anno) {
        // A result of -1 means that the field is closed for the year entered, and its old content
        // must go: 0 for these two numeric fields, a blank for the one-byte RPEF0174.
        for (int f : {edilizia::Tipologia, edilizia::NumeroImmobile})
            if (fnAbilitaDisabilitaCampoW32(r, f, 11390, 1) == -1) stint(0, r + f);
        if (fnAbilitaDisabilitaCampoW32(r, edilizia::RPEF0174, 11390, 1) == -1) r[edilizia::RPEF0174] = ' ';
    }
    sbSceltaRateEdilizia(r);
    fnRateizzazioneEdilizia(r);
    sbCalcolaE21_E22(r, HandleQuadro());
}

// Code 350: the amounts of codes 3 and 4 of row 83 (RP83 in the 740, E83 in the 730).
void Caso350(char* r, int campo) {
    if (!Pieno(r, campo)) return;
    char testo[120];
    if (campo == RP83Cod3Importo) {
        std::snprintf(testo, sizeof testo, "L'importo del rigo %s83 cod. 3 non può essere superiore a 100 euro",
                      build::PrefissoRigo);
        LimiteConAvviso(r, RP83Cod3Importo, "100", testo);
    } else if (campo == RP83Cod4Importo) {
        std::snprintf(testo, sizeof testo, "L'importo del rigo %s83 cod. 4 non può essere superiore a 400 euro",
                      build::PrefissoRigo);
        LimiteConAvviso(r, RP83Cod4Importo, "400", testo);
    }
}

// Codes 260, 11020, 11790 and 11795 reach limits that only the 740 build computes: the ten-percent
// rule of the amount at 920 against the total income, and the supplementary-pension limit through
// the total-income library. The 730 build has no total-income library and no such rule, whatever
// the open return says, so the choice is the build's and not fnIsModello's.
void LimiteDieciPerCento(char* r) {
    // With if constexpr the call is dropped at compile time, so in the 730 build this function
    // does nothing. Caso11000 reaches the same rule through a test of the open return at run time.
    if constexpr (!build::Modello730) sbRegolaDieciPerCento(r);
}
void LimitePrevidenzaComplementare(char* r) {
    if constexpr (!build::Modello730) sbRicalcolaPrevidenzaComplementare(r);
}

}  // namespace

// Picks the instalment routine of the open return. In the 740 RP18 is totalled after it whatever
// the result; a model that is neither gives 0. Code 11025 passes flag 1 and takes -1 as a refused
// option, while the callers that pass flag 0, sbCalcolaOneriDetraz among them, ignore the result.
int fnRateizzazioneSpeseSanitarie(char* record, int flag) {
    if (Modello730()) return fnRateizzazioneSpeseMediche730(record, flag);
    if (Modello740()) {
        int r = fnRateizzazioneSpeseMediche740(record, flag);
        sbTotalizzaRP18(record);
        return r;
    }
    return 0;
}

namespace {

// Codes 10055 and 11260: a row's percentage within 100, then the row.
int PercentualeRiga(char* r, int campo) {
    // The refusal returns before the row is computed, so a percentage above 100 does not enter its
    // amounts; 100 itself is accepted.
    if (campo == OffPercentuale && Oltre(r, OffPercentuale, "100")) return Rifiutato;
    sbCalcolaRigaProspetto(r);
    return Accettato;
}

// Codes below 11000: the prospects, their rows and the lines computed with the quadro's archive.
int DopoCaseProspetti(char* r, int campo, int caso) {
    const int h = HandleQuadro();
    switch (caso) {
        case 20: sbLimiteAttivitaSportive(r); CodaA(r); break;
        case 30: Caso30(r, campo); break;
        case 40:
            TrattieniConAvviso(r, campo, "2633", " L'importo da portare in detrazione non può \n superare Euro 2.633.");
            CodaA(r);
            break;
        case 50: case 90: case 130: CodaA(r); break;
        case 60:
            if (TraLettere(Lettera(r), "repvB")) {
                // The result goes into the shared g_nEsitoFA before the row is computed. Here the
                // FA data are read for the five letters listed; code 300 reads them whatever the
                // letter and computes no row.
                g_nEsitoFA = fnLeggiDatiFA(r, 1);
                sbCalcolaRigaProspetto(r);
            }
            break;
        case 70: return fnCondominioConduttore(r, campo, 1);
        case 80: sbTotaliDettaglio(r); CodaB(r); break;
        case 100: return sbCondominioImmobile(r, campo);
        case 110: sbLimitiErogazioni(r, 1, 0); CodaA(r); break;
        case 120: sbRicopiaCUInteressi(r); break;
        case 140: return Caso140(r, campo);
        case 150:
            TrattieniConAvviso(r, campo, "6318", " L'importo da portare in detrazione non può \n superare Euro 6.318.");
            break;
        case 160: case 165: return Caso160(r, campo);
        case 170:
            if (Modello740()) {
                if (campo == SocietaPartecipataCodiceFiscale) sbImportiTrasparenzaTN(r, campo);
                sbCopiaImporto978(r);
                sbCalcolaTotaleOneriDeducibili(r);
            }
            break;
        case 180:
            if (Modello740()) {
                if (campo == StartUpCodiceFiscale) sbImportiTrasparenzaTN(r, StartUpCodiceFiscale);
                sbCalcolaRP80(r, h);
            }
            break;
        case 190:
            if (Modello740()) {
                sbCalcolaRigaProspetto(r);
                if (Lettera(r) == '<') sbCalcolaRP80(r, h);
            }
            break;
        case 195: case 215:
            if (Modello740() && Lettera(r) == '<') sbCalcolaRP80(r, h);
            break;
        case 210:
            if (Modello740()) {
                if (campo == multiprospetto::REDCODFISCALPRO) sbImportiTrasparenzaTN(r, campo);
                if (Lettera(r) == '<' || Lettera(r) == 'n') sbCalcolaRP80(r, h);
            }
            break;
        case 230:
            // A refused date must not reach the totals, so the rows of RP32 are computed after the
            // check and are skipped with it.
            if (ControlloAbitazioneLocata(r, campo) == Rifiutato) return Rifiutato;
            sbRicalcolaRigheRP32(r, 1, h);
            break;
        case 240:
            if (ControlloLeasing(r, campo) == Rifiutato) return Rifiutato;
            if (campo == OffDataStipula) sbTotaliLeasingRP14(r, 1, h);
            sbCalcolaLeasingRP14(r);
            break;
        case 250: sbTotaleRP21(r); CodaB(r); break;
        case 260: LimiteDieciPerCento(r); break;
        case 270: return fnRigoRP90DopoCodice(r, campo);
        case 280: sbInitRigaRP56(r, campo, HandleScansione()); break;
        case 300:
            fnEsisteQuadroFA(r);
            g_nEsitoFA = fnLeggiDatiFA(r, 1);
            break;
        case 310: sbBonusTrasporti(r, 1, h); break;
        case 350: Caso350(r, campo); break;
        case 2000:
            if (Lettera(r) == 'M') sbDopoCaseLimite(r, campo, 1);
            if (Modello740()) {
                // Unlike CodaC, the income is computed again in any 740; the byte 'N' is asked for
                // RP18 alone, and the deductible total follows in both cases.
                sbRicalcoloRNDaCampo(r, campo);
                if (r[OffCalcolo] == 'N') sbTotalizzaRP18(r);
                sbCalcolaTotaleOneriDeducibili(r);
            }
            break;
        case 9000: sbCalcolaRigaProspetto(r); break;
        case 10000:
            if (campo == mutui::Spettanza && Oltre(r, mutui::Spettanza, "100")) return Rifiutato;
            sbCalcInteressiPassivi(r);
            break;
        case 10020:
            if (Modello740()) {
                if (Pieno(r, RP26Cod8Importo))
                    LimiteConAvviso(r, RP26Cod8Importo, "70000", "L'importo del rigo non può superare Euro 70.000");
                sbRicalcoloRNDaCampo(r, campo);
                sbCalcolaTotaleOneriDeducibili(r);
            }
            break;
        case 10030: CodaB(r); break;
        case 10040:
            if (Modello740()) {
                LimiteConAvviso(r, RP8Cod15SpeseAddettiAssistenzaPersonale, "2100", " L'importo del rigo Cod.15 non può superare Euro 2.100 ");
                CodaC(r, campo);
            }
            break;
        case 10050: sbLimiteAsiliNido(r); CodaA(r); break;
        case 10055: return PercentualeRiga(r, campo);
        default: break;
    }
    return Accettato;
}

// Codes from 11000 on: the fields of the main record and of the multi-row prospects.
int DopoCaseRecordPrincipale(char* r, int occorrenza, int campo, int caso) {
    switch (caso) {
        case 11000: Caso11000(r, campo); break;
        case 11005: Caso11005(r, campo); break;
        case 11015: Caso11015(r); break;
        case 11020:
            sbControlloPrevidenzaComplementare(r, 0);
            LimitePrevidenzaComplementare(r);
            sbCalcolaTotaleOneriDeducibili(r);
            break;
        case 11025:
            // The field is tested first, so the routine runs for the option byte alone. When it
            // gives -1 the option is blanked again and the value refused.
            if (campo == OpzioneRateSanitarie && fnRateizzazioneSpeseSanitarie(r, 1) == -1) {
                r[OpzioneRateSanitarie] = ' ';
                return Rifiutato;
            }
            break;
        case 11035: sbLimitiErogazioni(r, 1, 1); CodaA(r); break;
        case 11045: CaniGuida(r, campo); break;
        case 11050:
            if (Modello740() && r[OffCalcolo] == 'N') {
                sbLimitiRecordPrincipale(r);
                sbTotalizzaRP18(r);
            }
            break;
        case 11055:
            // The typed amount is held at 2582 and rounded. The recomputation of the same item
            // uses 2582.28 and rounds afterwards, so both ways end at 2582.
            if (Oltre(r, campo, "2582")) {
                Avviso(" L'importo del rigo Cod.9 non può superare Euro 2.582 ");
                Poni(r, RP8Cod9InteressiMutuiContratti1997, "2582");
            }
            RedArrotEuro(r + RP8Cod9InteressiMutuiContratti1997, 7, 1);
            CodaA(r);
            break;
        case 11065:
            // Without an instalment number there is no instalment, so its amount goes to zero;
            // with the byte 'S' the amount is left as it is. Codes 11066 and 11180 do the same for
            // the other two years.
            if (r[OffCalcolo] != 'S' && r[RP6Anno2020NumeroRata] == ' ') Azzera(r, RP6Anno2020ImportoRata);
            CodaA(r);
            break;
        case 11066:
            if (r[OffCalcolo] != 'S' && r[RP6Anno2021NumeroRata] == ' ') Azzera(r, RP6Anno2021ImportoRata);
            CodaA(r);
            break;
        case 11070: return Caso11070(r, campo);
        case 11080: CodaB(r); break;
        case 11085: case 11100: CodaA(r); break;
        case 11095: Caso11095(r); CodaA(r); break;
        case 11105:
            // The spouse's tax code carries no amount, so a change of it leaves the total as it
            // is.
            if (Modello740() && campo != RP22Col1CodiceFiscaleConiuge) sbCalcolaTotaleOneriDeducibili(r);
            break;
        case 11110:
            if (Modello740()) sbRicalcoloRNDaCampo(r, campo);
            break;
        case 11120: sbControlloLimiteRP26(r + RP26Cod6ContributiEntiCasseFine, r + RP26Cod13Importo, r, 1, 0); CodaB(r); break;
        case 11125: LimitiRP4(r, caso, campo); CodaA(r); break;
        case 11130:
            LimiteCorrenteConAvviso(r, RP24ErogazioniLiberaliFavoreIstituzioni, 1, "L'ammontare massimo deducibile è di Euro %s");
            CodaB(r);
            break;
        case 11135: case 11140: case 11145: fnRateizzazioneSpeseSanitarie(r, 0); break;
        case 11160: case 11490: CodaC(r, campo); break;
        case 11170: CodaB(r); break;
        case 11180:
            if (r[OffCalcolo] != 'S' && r[RP6Anno2019NumeroRata] == ' ') Azzera(r, RP6Anno2019ImportoRata);
            CodaA(r);
            break;
        case 11205: return RiportoCU(r, campo);
        case 11207: case 11470: case 11480: CodaA(r); break;
        case 11260: return PercentualeRiga(r, campo);
        case 11310: ErogazioniReligiose(r, occorrenza, campo); break;
        case 11390: Caso11390(r, campo); break;
        case 11400: return OpzioneRP4(r, campo);
        case 11410: LimitiRP4(r, caso, campo); CodaA(r); break;
        case 11420: sbRigoVeicoli(r); break;
        case 11450: sbLimiteSpeseFunebri(r); CodaA(r); break;
        case 11460: CodaC(r, campo); break;
        case 11505: sbTotaleRP21(r); CodaB(r); break;
        case 11590: CodaA(r); break;
        case 11610:
            // An unknown mark is turned into a blank, not refused, and the row is then computed
            // with the corrected mark.
            if (campo == cani::RPCF0100 && r[campo] != ' ' && r[campo] != 'X') r[campo] = ' ';
            sbRigoCaniGuida(r, campo);
            break;
        case 11620:
            // Unlike the option of RP4, where such a byte is refused, this one is blanked and
            // accepted.
            if (campo == RP5Rateizzazione && !TraLettere(r[RP5Rateizzazione], " 1234")) r[RP5Rateizzazione] = ' ';
            break;
        case 11630:
            if (Pieno(r, campo))
                LimiteCorrenteConAvviso(r, RP8Cod29SpeseVeterinarie, 3,
                                        "L'importo del rigo non può superare Euro %s \ncomprensivo della franchigia di Euro 129.");
            CodaA(r);
            break;
        case 11640:
            LimiteConAvviso(r, RP8Cod21ErogazioniLiberaliAssociazioniSportive, "1500", " L'importo del rigo non può essere \n superiore a Euro 1.500. ");
            CodaA(r);
            break;
        case 11650:
            LimiteConAvviso(r, RP23ContributiAddettiServiziDomestici, "1549",
                            " L'importo dei contributi deducibili non può essere \n superiore a euro 1.549 (all'unità di "
                            "euro).\n");
            CodaB(r);
            break;
        case 11740: sbCalcolaRigheSoggRegVincol(r); break;
        case 11790: case 11795:
            LimitePrevidenzaComplementare(r);
            sbCalcolaTotaleOneriDeducibili(r);
            break;
        case 11800: return SceltaDescrizione(r, occorrenza, campo);
        default: break;
    }
    return Accettato;
}

}  // namespace

// Splits the codes at 11000 between the two switches. The occurrence is the row of a multi-row
// prospect, counted from 1, and goes to the second switch alone, where codes 11310 and 11800 use
// it; below 1 they do nothing. A null record is accepted without a reaction. The result is 0 for
// an accepted value and -1 for a refused one, or whatever a called routine hands back.
int fnDopoCaseW32(char* record, int occorrenza, int campo, int caso) {
    if (!record) return Accettato;
    if (caso < 11000) return DopoCaseProspetti(record, campo, caso);
    return DopoCaseRecordPrincipale(record, occorrenza, campo, caso);
}

}  // namespace ONERI_NS
