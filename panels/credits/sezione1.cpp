/*
 * Recomputes one section-I credit element by reading its fields, applying the flags of its
 * catalogue row and writing the results back to the same record. Control enters at
 * sbCalcolaSezione1RU, which empties unused slots and then takes one of two paths: the per-slot
 * loop for 1 to 999 slots, or a single-column calculation for the rest. The instalments or the
 * final remainder follow, and the accounting marker comes last. Fields double as working storage:
 * later steps read back what earlier ones stored, so the order of the statements is part of the
 * calculation.
 */
#include "panels/credits/sezione1.h"

#include <cmath>
#include <string>

#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/quote.h"
#include "panels/credits/sezioni_campi.h"
#include "panels/credits/statoru.h"

using namespace ru;

namespace ru {

bool RegolaCedutoSP(const cCodiceCredito& c, short nModello) {
    return nModello == 1 && c.sCodiceCredito != "H8" && c.nfTrasferito == 1 && c.nfCeduto1 == 1;
}

bool CodiceColonnaCeduta(const cCodiceCredito& c, short nModello) {
    static constexpr std::string_view codici[] = {
        "R8", "R7", "R6", "R5", "R4", "R2", "R1", "Q9", "Q8", "Q7", "Q6", "Q5", "Q4", "Q3", "Q2",
        "Q1", "P9", "P6", "P5", "P4", "P3", "O9", "O8", "O7", "O3", "O2", "O1", "N9", "I7"};
    for (auto k : codici)
        if (c.sCodiceCredito == k) return true;
    return nModello == 2 && c.sCodiceCredito == "N2";
}

}  // namespace ru

namespace {

bool SeiSlot(const std::string& c) { return c == "3L" || c == "2L" || c == "L3"; }

// The section IV variation that reduces the residuals of "L3", "2L" and "3L".
double Variazione(const std::string& c) {
    const char* campo = c == "L3" ? "RU4VARCRE1BS213"
                        : c == "2L" ? "RU4VARCRE2BS213"
                        : c == "3L" ? "RU4VARCRE3BS213"
                                    : nullptr;
    if (!campo || !oRecordQuadroRU) return 0;
    return Num(*oRecordQuadroRU, campo);
}

// n / 2 + 1 to the nearest whole number, a half going to the even number.
int PrimoSlotSecondaMeta(int n) {
    // A half stays down when the whole part is even and goes up when it is odd: 6 slots give 4, 5
    // slots give 3.5 and so 4, 3 slots give 2.5 and so 2.
    double x = n / 2.0 + 1;
    double f = std::floor(x);
    if (x - f > 0.5 || (x - f == 0.5 && std::fmod(f, 2.0) != 0)) f += 1;
    return static_cast<int>(f);
}

}  // namespace

// Works in three stages: fixed-slot moves, clearing of the totals, then one loop that computes
// each slot and adds it to the totals. Under automatic calculation the totals restart from 0, so a
// repeated run does not pile up amounts.
void sbCalcolaPeriodiSezione1RU(Record& e, const cCodiceCredito& k, Dichiarazione* d) {
    const std::string& c = k.sCodiceCredito;
    const int n = k.nCodiceTributo;
    const bool automatico = Automatico(e);
    const short modello = fnIndiceModello(d);
    const bool regolaSP = RegolaCedutoSP(k, modello);

    // Totals of "C4" typed without slots move into their fixed slots, once.
    if (c == "C4") {
        // This has to come before the totals are set to 0 below, or the typed amount would be
        // lost. A typed RU1RESPREC of 500 with slots 1 and 2 empty goes to slot 2, from where the
        // loop can sum it back.
        if (Vuoto(e, "RU1RESPRECP1") && Vuoto(e, "RU1RESPRECP2") && !Vuoto(e, "RU1RESPREC"))
            Metti(e, "RU1RESPRECP2", Num(e, "RU1RESPREC"));
        if (Vuoto(e, "RU1RIVERP1") && Vuoto(e, "RU1RIVERP2") && Vuoto(e, "RU1RIVERP3") &&
            !Vuoto(e, "RU1RIVER"))
            Metti(e, "RU1RIVERP3", Num(e, "RU1RIVER"));
        if (Vuoto(e, "RU1CREDSPETTP3") && !Vuoto(e, "RU1CREDSPETT"))
            Metti(e, "RU1CREDSPETTP3", Num(e, "RU1CREDSPETT"));
    }

    double variazione = 0;
    if (automatico) {
        variazione = Variazione(c);
        // The totals are cleared whatever the flags say, while the loop adds only under a set
        // flag, so a total whose flag is off ends at 0.
        for (const char* f : {"RU1RESPREC", "RU1TUIR", "RU1CREDSPETT"}) Metti(e, f, 0.0);
        if (SeiSlot(c)) {
            Metti(e, "RU1CREDSPETTCU1", 0.0);
            Metti(e, "RU1CREDSPETTCU2", 0.0);
        }
        for (const char* f : {"RU1UTIOLD", "RU1UTINEW", "RU1RITENUTE", "RU1IVAACC", "RU1IVA",
                              "RU1IRPEFACC", "RU1IRPEF", "RU1RIVER", "RU1CRCEDUTO1"})
            Metti(e, f, 0.0);
        // Under the partnership rule RU1CRTRACON is an input, later subtracted from RU1CRCEDUTO2
        // to give column 1, so it must survive here. Otherwise it is a total that the loop
        // rebuilds.
        Metti(e, regolaSP ? "RU1CRCEDUTO2" : "RU1CRTRACON", 0.0);
        Metti(e, "RU1RESSUCC", 0.0);

        // The six-slot credits take received and transferred amounts as totals in slot 12 and
        // spread them onto their spread slot.
        if (SeiSlot(c)) {
            const int o = c == "L3" ? 3 : 2;
            // Only the slots above the spread slot are subtracted, and the remainder may be
            // negative. For "2L", 1000 in slot 12 with 200 in slot 3, 100 in slot 4 and nothing in
            // the later ones leaves 700 in slot 2.
            double resto = Num(e, "RU1TUIRP12");
            for (int i = o + 1; i <= n; ++i) resto -= Num(e, "RU1TUIRP", i);
            Metti(e, "RU1TUIRP", o, resto);
            if (modello == 0 || modello == 1) {
                double r2 = Num(e, "RU1CRTRACONP12");
                for (int i = o + 1; i <= n; ++i) r2 -= Num(e, "RU1CRTRACONP", i);
                Metti(e, "RU1CRTRACONP", o, r2);
            }
        }
    }

    // F24 uses of the six-slot credits: the F24 copy puts them in slot 12; slot 1 takes the rest.
    if (SeiSlot(c) && !Vuoto(e, "RU1F24P1")) {
        // Slot 1 restarts from slot 12 on each run, so the subtractions below do not accumulate:
        // 1000 in slot 12 and only 300 in slot 2 leave 700 in slot 1. With slot 12 empty, slot 1
        // becomes 0 and the loop sets the other slots to 0 too.
        Metti(e, "RU1UTIOLDP1", Num(e, "RU1UTIOLDP12"));
        Metti(e, "RU1UTINEWP1", Num(e, "RU1UTINEWP12"));
        for (int i = 2; i <= n; ++i) {
            if (!Vuoto(e, "RU1UTIOLDP12"))
                Metti(e, "RU1UTIOLDP1", Num(e, "RU1UTIOLDP1") - Num(e, "RU1UTIOLDP", i));
            else
                Metti(e, "RU1UTIOLDP", i, 0.0);
            if (!Vuoto(e, "RU1UTINEWP12"))
                Metti(e, "RU1UTINEWP1", Num(e, "RU1UTINEWP1") - Num(e, "RU1UTINEWP", i));
            else
                Metti(e, "RU1UTINEWP", i, 0.0);
        }
    }

    for (int i = 1; i <= n; ++i) {
        if (automatico) {
            if (k.nfPrecedenteDich == 1) Somma(e, "RU1RESPREC", Num(e, "RU1RESPRECP", i));
            if (k.nfRicevuto == 1) Somma(e, "RU1TUIR", Num(e, "RU1TUIRP", i));
            if (k.nfConcessoNelPeriodo == 1) {
                double v = Num(e, "RU1CREDSPETTP", i);
                Somma(e, "RU1CREDSPETT", v);
                if (SeiSlot(c)) {
                    // For "L3" slots 3 and 4 feed the first part; for "2L" and "3L" slots 2 and 5
                    // do. The other slots feed the second part, so the two together equal
                    // RU1CREDSPETT.
                    bool cu1 = c == "L3" ? (i == 3 || i == 4) : (i == 2 || i == 5);
                    Somma(e, cu1 ? "RU1CREDSPETTCU1" : "RU1CREDSPETTCU2", v);
                }
            }
            if (k.nfCompPImposta == 1) Somma(e, "RU1UTIOLD", Num(e, "RU1UTIOLDP", i));
            if (k.nfCompAnnoCor == 1) Somma(e, "RU1UTINEW", Num(e, "RU1UTINEWP", i));
            if (k.nfRitenute == 1) Somma(e, "RU1RITENUTE", Num(e, "RU1RITENUTEP", i));
            if (k.nfIVA == 1) {
                Somma(e, "RU1IVAACC", Num(e, "RU1IVAACCP", i));
                Somma(e, "RU1IVA", Num(e, "RU1IVAP", i));
            }
            if (k.nfImposta == 1) {
                Somma(e, "RU1IRPEFACC", Num(e, "RU1IRPEFACCP", i));
                Somma(e, "RU1IRPEF", Num(e, "RU1IRPEFP", i));
            }
            if (k.nfRiversato == 1) Somma(e, "RU1RIVER", Num(e, "RU1RIVERP", i));
            // Under the rule the slot amounts add up in column 2, because column 1 is derived from
            // that sum after the loop.
            if (regolaSP) {
                Somma(e, "RU1CRCEDUTO2", Num(e, "RU1CRCEDUTOP", i));
            } else {
                if (k.nfCeduto1 == 1) Somma(e, "RU1CRCEDUTO1", Num(e, "RU1CRCEDUTOP", i));
                if (k.nfTrasferito == 1) Somma(e, "RU1CRTRACON", Num(e, "RU1CRTRACONP", i));
            }
        }

        // Without nfResiduo the slot gets no availability or residual, and under automatic
        // calculation RU1RESSUCC stays at the 0 set above.
        if (k.nfResiduo != 1) continue;
        double imp = 0;
        if (k.nfPrecedenteDich == 1) imp += Num(e, "RU1RESPRECP", i);
        if (k.nfConcessoNelPeriodo == 1) imp += Num(e, "RU1CREDSPETTP", i);
        if (k.nfRicevuto == 1) imp += Num(e, "RU1TUIRP", i);
        Metti(e, "RU1UTIIMPP", i, imp);
        imp = Num(e, "RU1UTIIMPP", i);
        double all = imp;
        if (k.nfCompPImposta == 1) {
            if (imp == 0) {
                Metti(e, "RU1IRPEFACCP", i, 0.0);
                Metti(e, "RU1IRPEFP", i, 0.0);
            }
            all -= Num(e, "RU1UTIOLDP", i);
        }
        if (k.nfRitenute == 1) all -= Num(e, "RU1RITENUTEP", i);
        if (k.nfIVA == 1) all -= Num(e, "RU1IVAACCP", i) + Num(e, "RU1IVAP", i);
        if (k.nfRiversato == 1) all += Num(e, "RU1RIVERP", i);
        if (k.nfCeduto1 == 1) all -= Num(e, "RU1CRCEDUTOP", i);
        if (k.nfTrasferito == 1) all -= Num(e, "RU1CRTRACONP", i);
        if (k.nfRimborso == 1) all -= Num(e, "RU1RIMBORSOP", i);
        // Stored before the RU1IRPEF, RU1IMPSOS and RU1IRAP amounts are taken off: those reduce
        // the residual below but not this field.
        Metti(e, "RU1UTIIMPALLP", i, all);

        double cap = Num(e, "RU1UTIIMPALLP", i);
        if (k.nfImposta == 1) cap -= Num(e, "RU1IRPEFACCP", i) + Num(e, "RU1IRPEFP", i);
        if (k.nfSostitutiva == 1) cap -= Num(e, "RU1IMPSOSP", i);
        if (k.nfIRAP == 1) cap -= Num(e, "RU1IRAPP", i);
        // The section IV variation is taken from the slots in ascending order; what is left
        // after the last slot is dropped.
        if (variazione > 0) {
            if (variazione > cap) {
                variazione -= cap;
                cap = 0;
            } else {
                cap -= variazione;
                variazione = 0;
            }
        }
        Metti(e, "RU1RESSUCCCAP", i, cap);

        // A filled RU1PERCRED keeps the slot residual as it is, and the remainder below is then
        // worked out from that kept value.
        if (automatico && Vuoto(e, "RU1PERCRED"))
            Metti(e, "RU1RESSUCCP", i, Num(e, "RU1RESSUCCCAP", i));

        // With instalments the caller sets the remainder from the quotas, so this step is left
        // out.
        if (k.nAnnoInizioRateizzazione == 0) {
            if (c != "H3") {
                double rx = Num(e, "RU1RESSUCCP", i);
                if (k.nfCompAnnoCor == 1) {
                    double nuovi = Num(e, "RU1UTINEWP", i);
                    rx -= nuovi;
                    // The field was rewritten earlier in this pass, so the new uses come off once
                    // per run.
                    Metti(e, "RU1UTIIMPALLP", i, Num(e, "RU1UTIIMPALLP", i) - nuovi);
                }
                Metti(e, "RU1RXP", i, rx);
            } else if (i == n) {
                // For "H3" the last slot alone gives the remainder of the whole element, stored in
                // RU1RX and not per slot.
                double rx = Num(e, "RU1RESSUCCP", i);
                if (k.nfCompAnnoCor == 1) rx -= Num(e, "RU1UTINEWP", i);
                Metti(e, "RU1RX", rx);
            }
        }
        if (automatico) Somma(e, "RU1RESSUCC", Num(e, "RU1RESSUCCP", i));
    }
}

void sbCalcolaSezione1RU(Record& e, const cCodiceCredito& k, Dichiarazione* d) {
    const std::string& c = k.sCodiceCredito;
    const int n = k.nCodiceTributo;
    const bool automatico = Automatico(e);

    // Without the goods not interconnected, the second half of the slots of "3L" and "2L" is
    // not in use.
    if ((c == "3L" || c == "2L") && Vuoto(e, "RU1BENNINT")) {
        // For 6 slots this empties 4 to 6. It comes before the calculation so that the emptied
        // amounts do not enter the totals.
        for (int i = PrimoSlotSecondaMeta(n); i <= n; ++i)
            for (const char* p : {"RU1CREDSPETTP", "RU1TUIRP", "RU1UTIOLDP", "RU1UTINEWP",
                                  "RU1RIVERP", "RU1CRTRACONP", "RU1RESSUCCP"})
                Svuota(e, p, i);
    }

    // Values outside 1 to 999, 0 included, take the single-column path with a count of 1.
    const bool slot = n >= 1 && n <= 999;
    int conteggio = 1;
    if (slot) {
        sbCalcolaPeriodiSezione1RU(e, k, d);
        // RU1CRCEDUTO2 is complete only after the loop: slot amounts of 900 less an RU1CRTRACON of
        // 300 give 600 in column 1.
        if (automatico && RegolaCedutoSP(k, fnIndiceModello(d)))
            Metti(e, "RU1CRCEDUTO1", Num(e, "RU1CRCEDUTO2") - Num(e, "RU1CRTRACON"));
        conteggio = n;
    } else {
        // The uses of a single tax code are copied from slot 1; with n at 0 both keep the value
        // they have.
        if (automatico && n > 0) {
            if (k.nfCompPImposta == 1) Metti(e, "RU1UTIOLD", Num(e, "RU1UTIOLDP1"));
            if (k.nfCompAnnoCor == 1) Metti(e, "RU1UTINEW", Num(e, "RU1UTINEWP1"));
        }
        // Example, with the matching flags set: 1000 brought forward plus 500 granted give 1500,
        // 400 of old use leave 1100, and 300 in RU1IRPEF leaves a residual of 800. With 200 of new
        // use and no instalments, the final step sets RU1RX to 600 and RU1UTIIMPALL to 900.
        if (automatico && k.nfResiduo == 1) {
            const short modello = fnIndiceModello(d);
            double imp = 0;
            if (k.nfPrecedenteDich == 1) imp += Num(e, "RU1RESPREC");
            if (k.nfConcessoNelPeriodo == 1) imp += Num(e, "RU1CREDSPETT");
            if (k.nfRicevuto == 1) imp += Num(e, "RU1TUIR");
            Metti(e, "RU1UTIIMP", imp);
            imp = Num(e, "RU1UTIIMP");

            double all = imp;
            if (k.nfCompPImposta == 1) all -= Num(e, "RU1UTIOLD");
            if (k.nfRitenute == 1) all -= Num(e, "RU1RITENUTE");
            if (k.nfIVA == 1) all -= Num(e, "RU1IVAACC") + Num(e, "RU1IVA");
            if (k.nfRiversato == 1) all += Num(e, "RU1RIVER");
            // Column 1 is derived before the next line subtracts it; the other way round the
            // deduction would use its previous value.
            if (RegolaCedutoSP(k, modello))
                Metti(e, "RU1CRCEDUTO1", Num(e, "RU1CRCEDUTO2") - Num(e, "RU1CRTRACON"));
            if (CodiceColonnaCeduta(k, modello) || k.nfCeduto1 == 1) all -= Num(e, "RU1CRCEDUTO1");
            if (k.nfCeduto2 == 1) all -= Num(e, "RU1CRCEDUTO2");
            if (k.nfTrasferito == 1 || (modello == 1 && c == "F6")) all -= Num(e, "RU1CRTRACON");
            if (k.nfRimborso == 1) all -= Num(e, "RU1RIMBORSO");
            Metti(e, "RU1UTIIMPALL", all);

            double calc = Num(e, "RU1UTIIMPALL");
            if (k.nfImposta == 1) {
                // With no credit to draw on, the amounts are set to 0 before the subtraction, so
                // old entries cannot lower the residual.
                if (imp == 0) {
                    Metti(e, "RU1IRPEFACC", 0.0);
                    Metti(e, "RU1IRPEF", 0.0);
                }
                calc -= Num(e, "RU1IRPEFACC") + Num(e, "RU1IRPEF");
            }
            if (k.nfSostitutiva == 1) {
                if (imp == 0) Metti(e, "RU1IMPSOS", 0.0);
                calc -= Num(e, "RU1IMPSOS");
            }
            if (k.nfIRAP == 1) {
                if (imp == 0) Metti(e, "RU1IRAP", 0.0);
                calc -= Num(e, "RU1IRAP");
            }
            Metti(e, "RU1RESSUCCCALC", calc);
            if (Vuoto(e, "RU1PERCRED")) Metti(e, "RU1RESSUCC", Num(e, "RU1RESSUCCCALC"));
        }
    }

    if (k.nAnnoInizioRateizzazione > 0) {
        sbCalcolaRateSezione1RU(e, k, d);
        if (k.nfResiduo == 1) {
            if (automatico) Metti(e, "RU1RX", 0.0);
            // A count of 1 only feeds the total; the per-slot fields are written from 2 slots up.
            // Quotas of 100, 150 and 50 give an RU1RX of 300.
            for (int i = 1; i <= conteggio; ++i) {
                double quota = Num(e, "RU1CSRAT_", i);
                if (conteggio > 1) {
                    Metti(e, "RU1RXP", i, quota);
                    Metti(e, "RU1UTIIMPALLP", i, Num(e, "RU1RXP", i));
                }
                if (automatico) Somma(e, "RU1RX", quota);
            }
            if (automatico) Metti(e, "RU1UTIIMPALL", Num(e, "RU1RX"));
        }
    } else if (c != "H3" && automatico && k.nfResiduo == 1) {
        // "H3" is kept out because its RU1RX, already set from the last slot, would be
        // overwritten.
        double rx = Num(e, "RU1RESSUCC");
        if (k.nfCompAnnoCor == 1) {
            double nuovi = Num(e, "RU1UTINEW");
            rx -= nuovi;
            // With slots, the new uses were already taken off each slot's own amount.
            if (!slot) Metti(e, "RU1UTIIMPALL", Num(e, "RU1UTIIMPALL") - nuovi);
        }
        Metti(e, "RU1RX", rx);
    }

    // An element carried over from the accounting modules keeps its first granted credit.
    if (Testo(e, "RU1RIPCONT") == "X" && Testo(e, "RU1ADEGCAMPOCON").empty()) {
        // RU1ADEGCAMPOCON is the once-only mark: while it is filled, later changes of RU1CREDSPETT
        // leave RU1IMPRIPCONT alone. The copy comes last so that it takes the total just computed.
        Metti(e, "RU1IMPRIPCONT", Num(e, "RU1CREDSPETT"));
        e.Field("RU1ADEGCAMPOCON").SetValue(std::string_view("X"));
    }
}
