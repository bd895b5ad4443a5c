// Row RP56 of quadro RP (prospect rows of letter '%'): the further building expenses by code.
// Codes 2 and 3 share 3000 a year over all of the declarant's rows, code 4 is held at 2000 a row
// and 4000 a year, codes 1 and 5 have no cap; the admitted amount of column 1 is spread over 10,
// 5 or 4 yearly instalments; the rows' amounts are summed by code into nine pairs of the main
// record (or of a row used as totals record).
#include <cstring>
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "isam/isam.h"

namespace ONERI_NS {

using namespace calcolo;

int g_nCoppieCodice4 = 0;

namespace {

constexpr int OffSpesaAttribuita = quadri::rp::edilizia::REDSPESEATTR;   // column 8
constexpr int OffAmmesso68 = quadri::rp::edilizia::RPEI0032;
constexpr int OffSpesa = quadri::rp::edilizia::Spesa;             // column 3
constexpr int OffQuota13 = quadri::rp::edilizia::Rata;
constexpr int OffQuota68 = quadri::rp::edilizia::RPEI0069;
constexpr int PrimaRata = quadri::rp::edilizia::RPEI0083;            // ten slots, slot k the quota of year T + k
constexpr int NumeroRate = 10;
constexpr int OffAnno2 = quadri::rp::edilizia::Anno;
constexpr int OffNumeroRata = quadri::rp::edilizia::RPEN0155;
constexpr int OffCodice6 = quadri::rp::edilizia::Tipologia;
constexpr int OffNumeroRate = quadri::rp::edilizia::RPEN0159;
constexpr int OffAnno7 = quadri::rp::edilizia::REDANNO_COL;
constexpr int OffAmmesso13 = quadri::rp::edilizia::RPEI0356;
constexpr int OffTotaleAnno68 = quadri::rp::edilizia::RPEI2049;
constexpr int OffTotaleAnno13 = quadri::rp::edilizia::RPEI2056;
constexpr int FlagSuperbonusPrincipale = quadri::rp::RPF2421;
constexpr int NumeroCoppie = 9;
constexpr int NumeroPosizioniAnno = 10;

// The year slots of one computation, and the limits of the codes.
struct Anni {
    char totale[NumeroPosizioniAnno][7];
    char limiti[4 * 7];  // 3000, 2000, 4000, no limit
    Anni() {
        for (auto& t : totale) cfinit(t, 0, 7, 5);
        cfinit(limiti, 0, 7, 5);
    }
    const char* L1() const { return limiti; }
    const char* L2() const { return limiti + 7; }
    const char* L3() const { return limiti + 14; }
};

// One column group of a row: columns 1-3 or, in the 740 only, 6-8.
struct Gruppo {
    int codice;
    int anno;
    int spesa;    // offset of the expense
    int ammesso;  // offset of the admitted amount
};
Gruppo Colonna1(const char* r) { return {fnCodiceTipoRigo(r), ldint(r + OffAnno2), OffSpesa, OffAmmesso13}; }
Gruppo Colonna6(const char* r) {
    return {ldint(r + OffCodice6), ldint(r + OffAnno7), OffSpesaAttribuita, OffAmmesso68};
}

int PairIndice1(int codice) {
    switch (codice) {
        case 1: return 0;
        case 2: return 1;
        case 3: return 3;
        case 4: return 5;
        case 5: return 7;
        default: return -1;
    }
}
int PairIndice2(int codice) {
    if (!Modello740()) return -1;
    switch (codice) {
        case 2: return 2;
        case 3: return 4;
        case 4: return 6;
        case 5: return 8;
        default: return -1;
    }
}

bool CodiceLimitato(int c) { return c >= 2 && c <= 4; }

// The number of instalments of a code and year; 0 when none follows from them.
int NumeroRateCodice(int c, int y) {
    if (c == 2) return 10;
    if ((c == 3 || c == 4 || c == 5) && y >= 2022) return 4;
    if (c == 1) return 5;
    if ((c == 4 || c == 5) && y == 2021) return 5;
    if (c == 3 && (y == 2020 || y == 2021)) return 5;
    return 0;
}

// 1. One column group against the year slots. A year older than the slots is not capped.
void LimiteGruppo(char* r, const Gruppo& g, Anni& a) {
    if (!CodiceLimitato(g.codice)) return;
    const int posizione = fnPosizioneAnnoRP56(g.codice, g.anno);
    if (posizione < 0) {
        // A year older than the slots shares no yearly limit; code 4 keeps its limit per row.
        if (g.anno > 0 && g.anno <= AnnoCorrente()) {
            if (g.codice == 4)
                Minimo(r + g.spesa, a.L2(), r + g.ammesso);
            else
                Copia(r, g.ammesso, g.spesa);
            Centesimi(r, g.ammesso);
        }
        return;
    }
    char* slot = a.totale[posizione];
    Azzera(r, g.ammesso);
    char considerato[7];
    const char* tetto = a.L1();
    if (g.codice == 4) {
        Minimo(r + g.spesa, a.L2(), considerato);
        tetto = a.L3();
    } else {
        movebyte(considerato, r + g.spesa, 7);
    }
    char spazio[7];
    meno_dec(tetto, slot, spazio);
    if (cfcmp(slot, tetto, 5, 7) < 0 && Pieno(r, g.spesa) && TestCampo(spazio, 0, 7, 5) > 0)
        Minimo(considerato, spazio, r + g.ammesso);
    piu_dec(slot, considerato, slot);
    Centesimi(r, g.ammesso);
}

// The total of the year slot of a group, into the row's work field.
void TotaleAnno(char* r, const Gruppo& g, const Anni& a, int campo) {
    if (!CodiceLimitato(g.codice) || g.anno > AnnoCorrente()) return;
    const int posizione = fnPosizioneAnnoRP56(g.codice, g.anno);
    if (posizione >= 0) movebyte(r + campo, a.totale[posizione], 7);
}

// The row's two column groups against the year slots, then its instalments.
void sbLimiteRigaRP56(char* r, Anni& a) {
    LimiteGruppo(r, Colonna1(r), a);
    if (Modello740()) LimiteGruppo(r, Colonna6(r), a);
    sbRateRigaRP56(r);
}

bool Coppie(const char* record, int ammessi[NumeroCoppie], int quote[NumeroCoppie]) {
    const char lettera = record[OffLettera];
    int primo, dopo;
    if (lettera == 'M') {
        primo = 871;
        dopo = 1602;
    } else if (lettera == '%') {
        primo = 314;
        dopo = 363;
    } else {
        return false;
    }
    for (int j = 0; j < NumeroCoppie; ++j) {
        ammessi[j] = j < 3 ? primo + 14 * j : dopo + 14 * (j - 3);
        quote[j] = ammessi[j] + 7;
    }
    return true;
}

void ArrotondaCoppie(char* record, const int ammessi[NumeroCoppie], const int quote[NumeroCoppie]) {
    for (int j = 0; j < NumeroCoppie; ++j) {
        Euro(record, ammessi[j]);
        Euro(record, quote[j]);
    }
}

}  // namespace

// ---- small routines ------------------------------------------------------------------------------------
int fnCodiceTipoRigo(const char* r) {
    if (!r) return 0;
    const char c = r[quadri::rp::edilizia::RPEF0161];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

int fnPosizioneAnnoRP56(int codice, int anno) {
    const int T = AnnoCorrente();
    if (anno > T) return -1;
    int posizione = -1;
    if (codice == 2 || codice == 3) posizione = T - anno;
    else if (codice == 4) posizione = T + 5 - anno;
    // Codes 2-3 use the slots 0-4 and code 4 the slots 5-9: older years have none.
    const int primo = codice == 4 ? 5 : 0;
    return posizione >= primo && posizione <= primo + 4 ? posizione : -1;
}

int fnRigaRP56Limitata(const char* r) {
    if (!r) return 0;
    return CodiceLimitato(fnCodiceTipoRigo(r)) || CodiceLimitato(ldint(r + OffCodice6)) ? 1 : 0;
}

int fnContaCodice4StessoAnno(const char* a, const char* b) {
    int n = 0;
    if (fnCodiceTipoRigo(a) == 4 && fnCodiceTipoRigo(b) == 4 && ldint(a + OffAnno2) == ldint(b + OffAnno2)) ++n;
    if (ldint(a + OffCodice6) == 4 && ldint(b + OffCodice6) == 4 && ldint(a + OffAnno7) == ldint(b + OffAnno7)) ++n;
    return n;
}

bool sbColonneRP56(char* record, int ammessi[9], int quote[9]) {
    if (!record || !Coppie(record, ammessi, quote)) return false;
    for (int j = 0; j < NumeroCoppie; ++j) {
        Azzera(record, ammessi[j]);
        Azzera(record, quote[j]);
    }
    return true;
}

void sbSommaRigaRP56(char* record, const char* riga, const int ammessi[9], const int quote[9]) {
    if (!record || !riga) return;
    const int j1 = PairIndice1(fnCodiceTipoRigo(riga));
    if (j1 >= 0) {
        piu_dec(record + ammessi[j1], riga + OffAmmesso13, record + ammessi[j1]);
        piu_dec(record + quote[j1], riga + OffQuota13, record + quote[j1]);
    }
    const int j2 = PairIndice2(ldint(riga + OffCodice6));
    if (j2 >= 0) {
        piu_dec(record + ammessi[j2], riga + OffAmmesso68, record + ammessi[j2]);
        piu_dec(record + quote[j2], riga + OffQuota68, record + quote[j2]);
    }
}

// ---- 3. instalments of a row -------------------------------------------------------------------------------
void sbRateRigaRP56(char* r) {
    if (!r) return;
    const int T = AnnoCorrente();
    for (int k = 0; k < NumeroRate; ++k) Azzera(r, PrimaRata + 7 * k);
    Azzera(r, OffQuota13);
    Azzera(r, OffQuota68);
    stint(0, r + OffNumeroRate);
    stint(0, r + OffNumeroRata);
    const Gruppo g1 = Colonna1(r);
    const int n = NumeroRateCodice(g1.codice, g1.anno);
    stint(n, r + OffNumeroRate);
    const int restanti = n + g1.anno - T;
    if (g1.anno > 0) stint(T - g1.anno + 1, r + OffNumeroRata);
    // 4. An undetermined number of instalments leaves the quota and the slots empty.
    if (Pieno(r, OffAmmesso13) && n > 0) {
        movebyte(r + OffQuota13, r + OffAmmesso13, 7);
        div_dec2int(r + OffQuota13, n);
        Centesimi(r, OffQuota13);
        for (int k = 0; k < restanti && k < NumeroRate; ++k) Copia(r, PrimaRata + 7 * k, OffQuota13);
        Euro(r, OffQuota13);
    }
    // 5. Columns 6-8 have a yearly quota but no slots.
    const Gruppo g6 = Colonna6(r);
    const int n6 = NumeroRateCodice(g6.codice, g6.anno);
    if (Pieno(r, OffAmmesso68) && g6.codice >= 1 && n6 > 0) {
        movebyte(r + OffQuota68, r + OffAmmesso68, 7);
        div_dec2int(r + OffQuota68, n6);
        Euro(r, OffQuota68);
    }
}

// ---- 2. every row -------------------------------------------------------------------------------------------
void sbCalcolaRigheRP56(char* record, int modo, int handle) {
    if (!record) return;
    int ammessi[NumeroCoppie], quote[NumeroCoppie];
    if (!sbColonneRP56(record, ammessi, quote)) return;
    Anni a;
    g_nCoppieCodice4 = 0;
    const bool riga = record[OffLettera] == '%';
    if (riga)
        for (int o : {OffAmmesso13, OffAmmesso68, OffTotaleAnno13, OffTotaleAnno68}) Azzera(record, o);
    sbLimiteSpesaCodice(record, a.limiti, 0);
    const int proprio = ldint(record + OffNumero);
    const bool limitata = riga && fnRigaRP56Limitata(record);
    bool collocata = false;
    ScorriTipo(record, '%', handle, [&](char* altra) {
        const int numero = ldint(altra + OffNumero);
        const bool stessa = modo == 1 && numero == proprio;
        if (fnRigaRP56Limitata(altra)) {
            if (modo == 1) {
                // The row being edited takes the year slots in its place of the row-number order.
                if (limitata && !collocata && numero >= proprio) {
                    sbLimiteRigaRP56(record, a);
                    collocata = true;
                }
                if (!stessa) sbLimiteRigaRP56(altra, a);
            } else {
                sbLimiteRigaRP56(altra, a);
                if (isamrw(handle, altra) != 0) errdisp(2, "rw4");
            }
        }
        if (stessa) return true;
        if (modo == 1) g_nCoppieCodice4 += fnContaCodice4StessoAnno(record, altra);
        sbSommaRigaRP56(record, altra, ammessi, quote);
        return true;
    });
    if (modo == 1 && riga) {
        if (limitata) {
            if (!collocata) sbLimiteRigaRP56(record, a);
            TotaleAnno(record, Colonna1(record), a, OffTotaleAnno13);
            TotaleAnno(record, Colonna6(record), a, OffTotaleAnno68);
            g_nCoppieCodice4 += fnContaCodice4StessoAnno(record, record);
        }
        const int c1 = fnCodiceTipoRigo(record);
        if (c1 == 1 || c1 == 5) Copia(record, OffAmmesso13, OffSpesa);
        if (ldint(record + OffCodice6) == 5) Copia(record, OffAmmesso68, OffSpesaAttribuita);
        sbRateRigaRP56(record);
        sbSommaRigaRP56(record, record, ammessi, quote);
        Euro(record, OffTotaleAnno13);
        Euro(record, OffTotaleAnno68);
    }
    ArrotondaCoppie(record, ammessi, quote);
}

void sbInitRigaRP56(char* r, int, int handle) {
    if (!r) return;
    struct Campo {
        int offset, lunghezza, tipo;
    };
    const Campo campi[] = {{153, 2, 1}, {55, 7, 5}, {178, 50, 0}, {232, 80, 0},
                           {228, 4, 6}, {39, 16, 0}, {175, 2, 1}, {25, 7, 5}};
    for (const auto& c : campi)
        if (fnAbilitaDisabilitaCampoW32(r, c.offset, 280, 1) == -1) cfinit(r, c.offset, c.lunghezza, c.tipo);
    sbCalcolaRigheRP56(r, 1, handle);
}

// ---- 4. totals into the main record ---------------------------------------------------------------------------
void sbTotalizzaRigheRP56(char* record, int, int handle) {
    if (!record) return;
    int ammessi[NumeroCoppie], quote[NumeroCoppie];
    if (!sbColonneRP56(record, ammessi, quote)) return;
    const bool principale = record[OffLettera] == 'M';
    const int T = AnnoCorrente();
    if (principale) record[FlagSuperbonusPrincipale] = ' ';
    ScorriTipo(record, '%', handle, [&](char* riga) {
        sbSommaRigaRP56(record, riga, ammessi, quote);
        const Gruppo g1 = Colonna1(riga), g6 = Colonna6(riga);
        auto superbonus = [&](const Gruppo& g) { return g.anno > 2020 && g.anno <= T && g.codice >= 3 && g.codice <= 5; };
        if (principale && (superbonus(g1) || superbonus(g6))) record[FlagSuperbonusPrincipale] = 'X';
        return true;
    });
    ArrotondaCoppie(record, ammessi, quote);
}

}  // namespace ONERI_NS
