/*
 * Works out the instalment quotas of one credit element and writes them into the same record. A
 * first pass finds, for each index without the manual flag, the period's net amount and the uses
 * to charge. A second pass splits the row amounts into yearly quotas, moves unused quota to the
 * next column and charges the uses from the oldest row on. The passes are tied by the two arrays
 * of uses and by RU1CSRAT_{i}, which the first sets to zero and the second adds up, so their order
 * cannot change.
 */
#include "panels/credits/quote.h"

#include <cmath>
#include <string>

#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/sezioni_campi.h"
#include "panels/credits/statoru.h"

using namespace ru;

namespace ru {

// Up to 2,500,000 the share is a flat 0.15, and the formula gives the same 0.15 at that point, so
// there is no jump. For 3,000,000 it is 180,000 / 1,100,000 = 0.16363..., returned as 0.1636.
double CoefficienteInvestimento2L(double v) {
    if (v <= 2500000) return 0.15;
    double x = (0.06 * v) / (1000000 + 0.2 * (v - 2500000));
    // To 4 decimal places, a half going to the even digit.
    double s = x * 10000;
    double f = std::floor(s);
    double resto = s - f;
    // The tolerance of 1e-9 lets a half blurred by floating point still count as a half. With f
    // odd it goes up, 1635.5 to 1636; with f even it stays, 1636.5 to 1636.
    if (resto > 0.5 + 1e-9 || (std::fabs(resto - 0.5) <= 1e-9 && std::fmod(f, 2.0) != 0)) f += 1;
    return f / 10000;
}

}  // namespace ru

namespace {

double Euro(double x) { return fnArrotondaEuro(x, 1, 0, 0); }

// Field names of the grid: {j} row, {c} column, {i} index, each one decimal digit.
std::string Cella(const char* p, int j, int c, int i) {
    // Cella("RU1CSRAT", 3, 2, 5) gives "RU1CSRAT32_5", the quota in column 2 of row 3 for index 5.
    // Riga drops the column, "RU1CSRAT3_5", for the amount of the row, and Indice keeps the index
    // alone, "RU1CSRAT_5", for the usable credit.
    return std::string(p) + std::to_string(j) + std::to_string(c) + "_" + std::to_string(i);
}
std::string Riga(const char* p, int j, int i) {
    return std::string(p) + std::to_string(j) + "_" + std::to_string(i);
}
std::string Indice(const char* p, int i) { return std::string(p) + std::to_string(i); }

double Max0(double x) { return x < 0 ? 0 : x; }

}  // namespace

// In the grid, row 5 is the newest and the sum of row and column gives the period: 6 is the
// current one and 5 the one before. Row 3 thus reaches the current period in column 3, and row 5
// in column 1.
void sbCalcolaRateSezione1RU(Record& e, const cCodiceCredito& k, Dichiarazione* d) {
    const std::string& c = k.sCodiceCredito;
    // nCodiceTributo serves two purposes: from 1 to 999 it is the number of indexes, otherwise the
    // credit has a single one, whose fields carry no P suffix.
    const bool singolo = k.nCodiceTributo >= 1000 || k.nCodiceTributo <= 0;
    const int n = singolo ? 1 : k.nCodiceTributo;
    const short modello = fnIndiceModello(d);
    const bool trasferito = k.nfTrasferito > 0 || (modello == 1 && c == "F6");
    const bool mezzi = c == "3L" || c == "2L";

    // Uses charged against the quotas, per index (room for the indexes the catalogue gives).
    double usiCorrenti[7] = {0, 0, 0, 0, 0, 0, 0};
    double usiPrecedenti[7] = {0, 0, 0, 0, 0, 0, 0};
    double primo = 1.0, secondo = 1.0;
    const int nUsi = n < 6 ? n : 6;

    if (singolo) {
        // Cleared even for a manual index, because the second pass adds the residuals on top of
        // it.
        Metti(e, "RU1CSRAT_1", 0.0);
        if (Vuoto(e, "RU1INSMANRAT_1")) {
            double t = 0;
            if (k.nfConcessoNelPeriodo > 0) t += Num(e, "RU1CREDSPETT");
            if (k.nfRicevuto > 0) t += Num(e, "RU1TUIR");
            if (k.nfRitenute > 0) t -= Num(e, "RU1RITENUTE");
            if (k.nfIVA > 0) t -= Num(e, "RU1IVAACC") + Num(e, "RU1IVA");
            if (k.nfCeduto1 > 0) t -= Num(e, "RU1CRCEDUTO1");
            if (k.nfCeduto2 > 0) t -= Num(e, "RU1CRCEDUTO2");
            if (trasferito) t -= Num(e, "RU1CRTRACON");
            if (k.nfRimborso > 0) t -= Num(e, "RU1RIMBORSO");
            // The amount of the period opens row 5. Reductions larger than the credit give 0, not
            // a negative amount to split.
            Metti(e, "RU1CSRAT5_1", Max0(t));
            usiCorrenti[1] = k.nfCompAnnoCor == 1 ? Num(e, "RU1UTINEW") : 0;
            usiPrecedenti[1] = k.nfCompPImposta == 1 ? Num(e, "RU1UTIOLD") : 0;
            // What was paid back lowers the previous period's uses: 300 used and 100 paid back
            // charge 200, and the result stops at 0.
            if (k.nfRiversato > 0) usiPrecedenti[1] = Max0(usiPrecedenti[1] - Num(e, "RU1RIVER"));
        }
    } else {
        for (int i = 1; i <= n; ++i) {
            if (Vuoto(e, Indice("RU1INSMANRAT_", i))) {
                primo = 1.0;
                secondo = 1.0;
                // For 2L and 3L the upper half of the indexes takes a reduced share of the credit
                // due; with 6 indexes these are 4, 5 and 6.
                if (mezzi && i > n / 2.0) {
                    primo = 0;
                    secondo = 0.2;
                    if (c == "3L") {
                        primo = 0.12;
                    } else if (i == 5 || i == 6) {
                        double v = 0;
                        if (oRecordQuadroRU)
                            v = Num(*oRecordQuadroRU, i == 5 ? "RU4INVEST1BS21" : "RU4INVEST1BS212");
                        primo = CoefficienteInvestimento2L(v);
                    }
                }
                int riga = 5;
                // Decides whether the amount belongs in row 4 or row 5. For 2L, 3L and L3 the
                // other of the two rows is set to zero, or an amount left there would be split as
                // well. With 6 indexes, 2L and 3L use row 5 for 3 and 6 and row 4 for the rest.
                if (c == "L3" && i <= n - 2) {
                    riga = 4;
                    Metti(e, Riga("RU1CSRAT", 5, i), 0.0);
                } else if (mezzi && i % 3 != 0) {
                    riga = 4;
                    Metti(e, Riga("RU1CSRAT", 5, i), 0.0);
                } else if (mezzi || c == "L3") {
                    Metti(e, Riga("RU1CSRAT", 4, i), 0.0);
                }
                double t = 0;
                if (k.nfConcessoNelPeriodo > 0) t += Num(e, "RU1CREDSPETTP", i) * primo;
                if (k.nfRicevuto > 0) t += Num(e, "RU1TUIRP", i);
                if (k.nfRitenute > 0) t -= Num(e, "RU1RITENUTEP", i);
                if (k.nfIVA > 0) t -= Num(e, "RU1IVAACCP", i) + Num(e, "RU1IVAP", i);
                // Both flags refer to one field here, so it is subtracted once even when both are
                // set; the single-index branch has a field for each.
                if (k.nfCeduto1 > 0 || k.nfCeduto2 > 0) t -= Num(e, "RU1CRCEDUTOP", i);
                if (trasferito) t -= Num(e, "RU1CRTRACONP", i);
                Metti(e, Riga("RU1CSRAT", riga, i), Max0(t));
                if (i <= nUsi) {
                    usiCorrenti[i] = k.nfCompAnnoCor == 1 ? Num(e, "RU1UTINEWP", i) : 0;
                    usiPrecedenti[i] = k.nfCompPImposta == 1 ? Num(e, "RU1UTIOLDP", i) : 0;
                    if (k.nfRiversato > 0)
                        usiPrecedenti[i] = Max0(usiPrecedenti[i] - Num(e, "RU1RIVERP", i));
                }
            }
            Metti(e, Indice("RU1CSRAT_", i), 0.0);
        }
    }

    const int K = k.nRate;
    double riferimento[8] = {0, 0, 0, 0, 0, 0, 0, 0};  // reference quotas by column
    for (int i = 1; i <= n; ++i) {
        const bool manuale = !Vuoto(e, Indice("RU1INSMANRAT_", i));
        double& prec = usiPrecedenti[i <= 6 ? i : 0];
        double& corr = usiCorrenti[i <= 6 ? i : 0];
        // The plan's length gives the oldest row still running: 3 instalments start from row 3.
        // Rows go upwards because older ones must absorb the uses first and because riferimento is
        // read by later rows.
        for (int j = 6 - K; j <= 5 && K >= 1; ++j) {
            if (j < 1) continue;
            if (!manuale) {
                for (int kk = 1; kk <= 5; ++kk) {
                    int col = kk;
                    // In these cases row 3 starts its instalments in column 2, so instalment 4
                    // falls in column 5 and the loop ends there.
                    if ((c == "L3" && n - 4 < i && i <= n - 2 && j == 3) ||
                        (mezzi && (i == 2 || i == 5) && j == 3))
                        col = kk + 1;
                    if (col > 5) break;

                    // For these rows the stored amount is ignored and q starts from 0; the block
                    // below rebuilds it from RU1CREINT1 or RU1CREINT2.
                    double q = (mezzi && (i == 4 || i == 5) && j >= i) ? 0
                                                                       : Num(e, Riga("RU1CSRAT", j, i));
                    if (mezzi && i > n / 2.0) {
                        if (kk > 1 && i == 4 && j == 3) q -= secondo * Num(e, "RU1CREINT1_4");
                        if (kk > 2 && (i == 4 || i == 5) && j == 3)
                            q -= secondo * Num(e, Indice("RU1CREINT2_", i));
                        if (kk > 1 && i == 5 && j == 4) {
                            double int2 = Num(e, "RU1CREINT2_5");
                            double res = Num(e, "RU1RESPRECP5");
                            if (res < int2) q -= primo * (int2 - res);
                            if (!Vuoto(e, "RU1CREDSPETTP5"))
                                q += int2 * Num(e, "RU1CRTRACONP5") / Num(e, "RU1CREDSPETTP5");
                        }
                        q = Max0(q);
                        if ((i == 4 && j >= 4) || (i == 5 && j == 5)) {
                            q += Num(e, Indice(j == 4 ? "RU1CREINT1_" : "RU1CREINT2_", i));
                            if (q > 0) {
                                int a = j + 1 - i, b = j + 2 - i;
                                // A fall in the reference quotas is taken off once per period
                                // elapsed. For index 4 in row 5, a is 2 and b is 3: quotas of 500
                                // and 400 remove 200.
                                if (riferimento[a] > riferimento[b])
                                    q -= (riferimento[a] - riferimento[b]) * a;
                                q = Euro(q);
                                if (i == 5) {
                                    double q32 = Num(e, "RU1CSRAT32_5"), q34 = Num(e, "RU1CSRAT34_5");
                                    if (q32 > q34) q -= 2 * (q32 - q34);
                                    if (!Vuoto(e, "RU1CREDSPETTP5"))
                                        q -= Num(e, "RU1CREINT2_5") * Num(e, "RU1CRTRACONP5") /
                                             Num(e, "RU1CREDSPETTP5");
                                }
                            }
                            // Repeated for each instalment with the same result, because q was
                            // rebuilt from 0 and not from this field.
                            Metti(e, Riga("RU1CSRAT", j, i), q);
                        }
                    }

                    const std::string cella = Cella("RU1CSRAT", j, col, i);
                    // The last instalment takes what the rounded ones leave, so the row adds up to
                    // q: if Euro(1000 / 3) is 333, the quotas are 333, 333 and 334. A row marked
                    // as a single quota puts the whole amount in the first.
                    double quota;
                    if (Testo(e, Riga("RU1UNICAQUOT", j, i)) == "X")
                        quota = kk == 1 ? q : 0;
                    else if (kk < K)
                        quota = q / K;
                    else if (kk == K)
                        quota = q - (K - 1) * Euro(q / K);
                    else
                        quota = 0;
                    Metti(e, cella, quota);
                    // Taken before the rounding and before the carry-over below, so the reference
                    // holds the bare quota.
                    if (mezzi && (i == 4 || i == 5) && j == i - 1) riferimento[col] = Num(e, cella);
                    Metti(e, cella, Euro(Num(e, cella)));

                    // The part of the previous column's quota not used moves on, up to the
                    // current period's column.
                    if (col + j <= 6 && kk > 1) {
                        // A quota of 333 with 100 used passes 233 on. This needs the previous
                        // column finished first; for columns older than the previous period, the
                        // used part is read as stored.
                        double qp = Num(e, Cella("RU1CSRAT", j, col - 1, i));
                        double up = Num(e, Cella("RU1CCRAT", j, col - 1, i));
                        if (qp > up) Metti(e, cella, Num(e, cella) + qp - up);
                    }
                    // Uses are charged oldest row first.
                    if (col + j == 5 || col + j == 6) {
                        // A reference, so what a row absorbs is gone for the next: uses of 500
                        // against 400 in the older row leave 100 for the newer one.
                        double& usi = col + j == 5 ? prec : corr;
                        double v = Num(e, cella);
                        const std::string usata = Cella("RU1CCRAT", j, col, i);
                        Metti(e, usata, usi > v ? v : usi);
                        usi -= Num(e, usata);
                    }
                }
            }
            // The column of the current period for this row. Later instalments are not yet usable
            // and stay out of the residual. This part also runs for a manual index, from the
            // quotas and uses it holds.
            const int cc = 6 - j;
            double residuo = Num(e, Cella("RU1CSRAT", j, cc, i)) - Num(e, Cella("RU1CCRAT", j, cc, i));
            Metti(e, Riga("RU1CFRAT", j, i), residuo);
            Metti(e, Indice("RU1CSRAT_", i), Num(e, Indice("RU1CSRAT_", i)) + Num(e, Riga("RU1CFRAT", j, i)));
        }
    }
}
