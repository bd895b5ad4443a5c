// Mortgage interest and the per-code caps of quadro RP: the caps of funeral, nursery and sports
// expenses typed in the main record, the mortgage-interest prospect (the declarant's share, the
// share of the mortgage that financed the property, the detractable interest and its caps), the
// joint caps of row RP7 with code 8 and of codes 10 and 46, and the copy of a single prospect
// record into the main record. Caps never refuse an amount: they bring it down and say so.
#include <cstring>
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "isam/isam.h"

namespace ONERI_NS {

using namespace calcolo;
using namespace quadri::rp;
using namespace quadri::rp::mutui;

namespace {


// The amount as a fraction of another, in per cent, to three decimals and at most 100.
void Percentuale(const char* parte, const char* intero, char* r) {
    char prodotto[7];
    mul_buf(parte, DecConst("100"), prodotto);
    div_buf(prodotto, intero, r);
    KelArrot(r, 0, 3, 7, 3, '*');
    fnMinMaxImporto(r, DecConst("100"), 5, 7, 2);
}

// a x b / 100, rounded to the cent.
void PerCento(const char* a, const char* b, char* r) {
    perc_dec(a, b, r);
    RedArrotEuro(r, 7, 0);
}

// ---- joint caps ---------------------------------------------------------------------------------
struct Voce {
    char lettera;
    int flag;        // flag of the row in the main record
    int importo;     // amount of the row in the main record
    int codiceOnere; // expense code of the yearly limit
};
constexpr Voce kRigo7Col1 = {'3', RP7Col1ProspettoMutui, RP7Col1Interessi, 80};
constexpr Voce kRigo7Col2 = {'5', RP7Col2ProspettoMutui, RP7Col2Interessi, 871};
constexpr Voce kCodice8 = {'4', RP8Cod8ProspettoMutui, RP8Cod8InteressiMutuiIpotecariAcquisto, 94};
constexpr Voce kCodice10 = {'7', RP8Cod10ProspettoMutui, RP8Cod10InteressiMutuiIpotecariCostruzione, 122};
constexpr Voce kCodice46 = {'6', RP8Cod46ProspettoMutui, RP8Cod46Interessi, 843};

// The kind's amount: with the row's flag 'S' the prospect total held at the yearly limit, else
// the amount typed in the main record. `tipo` is the total type of the prospect scan.
void TotaleVoce(const Voce& v, const char* record, const char* principale, int tipo, int handle, char* totale) {
    if (principale[v.flag] != 'S') {
        movebyte(totale, principale + v.importo, 7);
        return;
    }
    std::string copia(record, record + LunghezzaRecord);
    copia[OffLettera] = v.lettera;
    fnTotaleProspetto(totale, copia.data(), tipo, handle);
    // A limit the table does not give leaves the total as it is.
    if (WFnNormalizzaOnere(" ", v.codiceOnere, g_ChiaveLimiti, 0, g_UscitaOnere1, g_UscitaOnere2, g_LimiteOnere) == 2)
        fnMinMaxImporto(totale, g_LimiteOnere, 5, 7, 2);
}

// The message of a joint cap: a box for the main record, the log for a prospect record.
void MessaggioCap(bool principaleInCheck, const std::string& testo) {
    if (principaleInCheck)
        Box(BoxAvviso, testo);
    else
        Log(Notizia, testo);
}

// a - b, not below zero.
void Differenza(const char* a, const char* b, char* r) {
    meno_dec(a, b, r);
    NonNegativo(r);
}

}  // namespace

// ---- 1. caps of the main record -------------------------------------------------------------------
void sbLimiteSpeseFunebri(char* r) {
    if (!r || r[FlagFunebri] != 'N' || !Pieno(r, ImportoFunebri)) return;
    if (!Oltre(r, ImportoFunebri, "1550")) return;
    Box(BoxAvviso, " L'importo da portare in detrazione non può superare Euro 1.550");
    Poni(r, ImportoFunebri, "1550");
}

void sbLimiteAsiliNido(char* r) {
    if (!r || r[FlagAsili] != 'N' || !Pieno(r, ImportoAsili)) return;
    int figli = ldint(r + FigliAsili);
    if (figli < 1) figli = 1;
    char limite[7];
    mul_intdec(figli, DecConst("632"), limite);
    RedArrotEuro(limite, 7, 1);
    if (cfcmp(limite, r + ImportoAsili, 5, 7) >= 0) return;
    Box(BoxAvviso, figli <= 1 ? " L'importo da portare in detrazione non può superare Euro 632."
                              : " L'importo da portare in detrazione per ciascun \n figlio non può superare Euro 632.");
    movebyte(r + ImportoAsili, limite, 7);
}

void sbLimiteAttivitaSportive(char* r) {
    if (!r || r[FlagSport] != 'N' || !Pieno(r, ImportoSport)) return;
    if (!Oltre(r, ImportoSport, "210")) return;
    Box(BoxAvviso, " L'importo da portare in detrazione non può superare \n Euro 210 per ciascun avente diritto.");
    Poni(r, ImportoSport, "210");
}

// ---- 2-3. the mortgage-interest prospect -----------------------------------------------------------
void sbPercentualeInteressiMutuo(char* p) {
    Azzera(p, QuotaDichiarante);
    if (Positivo(p, MutuoPerQuota) && Positivo(p, ParteDichiarante))
        Percentuale(p + ParteDichiarante, p + MutuoPerQuota, p + QuotaDichiarante);
    if (p[QuotaDigitata] == 'X') return;
    Azzera(p, QuotaInteressi);
    if (Positivo(p, QuotaDichiarante) && Positivo(p, InteressiPagati))
        PerCento(p + InteressiPagati, p + QuotaDichiarante, p + QuotaInteressi);
}

void sbCalcInteressiPassivi(char* p) {
    if (!p) return;
    const char tipo = p[OffLettera];
    if (TraLettere(tipo, "C76")) {
        Azzera(p, OnereAccessorio2);
        Azzera(p, OnereAccessorio4);
    }
    if (p[MutuoCointestato] == 'X') {
        sbPercentualeInteressiMutuo(p);
    } else {
        for (int o : {ParteDichiarante, MutuoPerQuota, QuotaDichiarante, QuotaInteressi}) Azzera(p, o);
        p[QuotaDigitata] = ' ';
    }
    totalizza(p, PrimoOnereAccessorio, 5, TotaleOneriAccessori, 0);
    piu_dec(p + ValoreImmobile, p + TotaleOneriAccessori, p + ValorePiuOneri);
    if (Pieno(p, ValoreImmobile) && Pieno(p, MutuoErogato))
        Percentuale(p + ValorePiuOneri, p + MutuoErogato, p + PercentualeFinanziata);
    else
        Azzera(p, PercentualeFinanziata);
    if (p[FlagCalcoloInteressi] == 'N') {
        const bool quota = Pieno(p, QuotaInteressi);
        if (quota || Pieno(p, InteressiPagati) || Pieno(p, PercentualeFinanziata)) {
            perc_dec(p + (quota ? QuotaInteressi : InteressiPagati), p + PercentualeFinanziata, p + InteressiDetraibili);
            if (tipo != '4') perc_dec(p + InteressiDetraibili, p + Spettanza, p + InteressiDetraibili);
            Centesimi(p, InteressiDetraibili);
        } else if (tipo != '4') {
            Azzera(p, InteressiDetraibili);
        }
    }
    if (tipo != '4') fnLimiteInteressiPassivi(p, 0);
}

// ---- 4. the interest cap ------------------------------------------------------------------------------
int fnLimiteInteressiPassivi(char* p, int messaggi) {
    if (!p) return 0;
    const char tipo = p[OffLettera];
    const char* q = p + InteressiDetraibili;
    char* esito = p + InteressiNelLimite;
    std::string testo;
    if ((tipo == '3' || tipo == '5') && p[LimiteFisso] == 'X') {
        if (cfcmp(q, DecConst("4000"), 5, 7) >= 0) {
            Poni(p, InteressiNelLimite, "4000");
            testo = "L'importo degli interessi passivi detraibili non può superare Euro 4.000.";
        } else {
            movebyte(esito, q, 7);
        }
    } else if (tipo == '3' || tipo == '5') {
        char limite[7];
        PerCento(DecConst("4000"), p + Spettanza, limite);
        if (cfcmp(q, limite, 5, 7) <= 0) {
            movebyte(esito, q, 7);
        } else {
            movebyte(esito, limite, 7);
            testo = "L'importo degli interessi passivi detraibili non può superare Euro " + Formato(limite, 2) +
                    ", pari al limite massimo di 4.000 rapportato alla percentuale di spettanza.";
        }
    } else if (TraLettere(tipo, "C76")) {
        const char* rigo = tipo == 'C' ? "Cod.9" : tipo == '7' ? "Cod.10" : "Cod.46";
        const bool intera = cfcmp(p + Spettanza, DecConst("100"), 5, 7) == 0;
        char limite[7];
        if (intera)
            movebyte(limite, DecConst("2582.28"), 7);
        else
            PerCento(DecConst("2582.28"), p + Spettanza, limite);
        if (cfcmp(q, limite, 5, 7) <= 0) {
            movebyte(esito, q, 7);
        } else {
            movebyte(esito, limite, 7);
            testo = intera ? Testo("L'importo degli interessi passivi di cui al rigo %s non può superare Euro 2.582,28",
                                   rigo)
                           : Testo("L'importo degli interessi passivi di cui al rigo %s non può superare Euro %s, pari "
                                   "al limite massimo di 2.582,28 rapportato alla percentuale di spettanza.",
                                   rigo, Formato(limite, 2).c_str());
        }
    } else {
        movebyte(esito, q, 7);
    }
    if (testo.empty() || !messaggi) return 0;
    Log(Notizia, testo);
    return 1;
}

// ---- 5. RP7 columns 1 and 2 and code 8 ----------------------------------------------------------------
void fnLimiteRigo7Codice8(char* record, char* principale, int messaggi, int handle) {
    if (!record || !principale) return;
    const char lettera = record[OffLettera];
    // A record of another kind has no part in these caps.
    if (!TraLettere(lettera, "354M")) return;
    const bool suPrincipale = lettera == 'M';
    auto tipo = [&](const Voce& v) {
        if (v.lettera == lettera) return v.lettera == '4' ? 10 : 9;
        return v.lettera == '4' ? 12 : 11;
    };
    char c1[7], c2[7], c8[7];
    TotaleVoce(kRigo7Col1, record, principale, tipo(kRigo7Col1), handle, c1);
    TotaleVoce(kRigo7Col2, record, principale, tipo(kRigo7Col2), handle, c2);
    TotaleVoce(kCodice8, record, principale, tipo(kCodice8), handle, c8);
    if (suPrincipale)
        for (char* t : {c1, c2, c8}) RedArrotEuro(t, 7, 1);
    char somma[7];
    // First check: columns 1 and 2 within 4000.
    if (lettera != '4') {
        piu_dec(c1, c2, somma);
        if (Maggiore(somma, DecConst("4000"))) {
            if (messaggi)
                MessaggioCap(suPrincipale, "La somma degli importi indicati nelle col. 1 e 2 del rigo RP7 non può superare "
                                           "euro 4.000");
            Differenza(DecConst("4000"), c1, c2);
            if (suPrincipale) movebyte(principale + kRigo7Col2.importo, c2, 7);
        }
    }
    // Second check: the three together within the code-8 limit.
    const char* limite8 = DecConst(suPrincipale ? "2066" : "2065.83");
    piu_dec(c1, c2, somma);
    piu_dec(somma, c8, somma);
    if (TestCampo(c8, 0, 7, 5) != 0 && Maggiore(somma, limite8)) {
        if (messaggi)
            MessaggioCap(suPrincipale, "La somma degli importi indicati nelle col. 1 e 2 del rigo RP7 e nel cod. 8 non "
                                       "può superare euro " +
                                           Formato(limite8, suPrincipale ? 0 : 2));
        if (suPrincipale) {
            char resto[7];
            meno_dec(limite8, c1, resto);
            meno_dec(resto, c2, resto);
            NonNegativo(resto);
            movebyte(principale + kCodice8.importo, resto, 7);
        }
    }
    if (suPrincipale)
        for (int o : {kRigo7Col1.importo, kRigo7Col2.importo, kCodice8.importo}) Euro(principale, o);
}

// ---- 6. codes 10 and 46 -----------------------------------------------------------------------------------
void fnLimiteCodici10e46(char* record, char* principale, int messaggi, int handle) {
    if (!record || !principale) return;
    const char lettera = record[OffLettera];
    if (!TraLettere(lettera, "76M")) return;
    const bool suPrincipale = lettera == 'M';
    char c10[7], c46[7];
    TotaleVoce(kCodice10, record, principale, lettera == kCodice10.lettera ? 9 : 11, handle, c10);
    TotaleVoce(kCodice46, record, principale, lettera == kCodice46.lettera ? 9 : 11, handle, c46);
    if (suPrincipale)
        for (char* t : {c10, c46}) RedArrotEuro(t, 7, 1);
    const char* limite = DecConst(suPrincipale ? "2582" : "2582.28");
    char somma[7];
    piu_dec(c10, c46, somma);
    if (Maggiore(somma, limite)) {
        if (messaggi)
            MessaggioCap(suPrincipale, "L'importo cod. 10 + cod. 46 non può superare Euro " +
                                           Formato(limite, suPrincipale ? 0 : 2));
        Differenza(limite, c10, c46);
        if (suPrincipale) movebyte(principale + kCodice46.importo, c46, 7);
    }
    if (suPrincipale)
        for (int o : {kCodice10.importo, kCodice46.importo}) Euro(principale, o);
}

// ---- 8. one prospect into the main record ------------------------------------------------------------------
void sbCopiaDatiProspetto(char* principale, char lettera, int offset) {
    if (!principale) return;
    ArchivioTemporaneo qp(ArchivioOneri, "r");
    if (!qp.Aperto()) {
        errdisp(2, "QUADRO ONERI");
        return;
    }
    ScorriTipo(principale, lettera, qp.Handle(), [&](char* r) {
        using namespace quadri::rp;
        if (lettera == 'j') {
            movebyte(principale + AbitazioniData, r + abitazioni::REDDATCON_LOCAZ, 4);
            return true;
        }
        if (offset >= 0) movebyte(principale + offset, r + multiprospetto::REDCODFISCALPRO, 16);
        if (lettera == '<') {
            movebyte(principale + StartUpIdEstero, r + multiprospetto::RPAC2031, 16);
            movebyte(principale + StartUpImportoRiga, r + multiprospetto::RED_SPESETOTALE, 7);
            movebyte(principale + StartUpIntero, r + StartUpRigaIntero, 2);
            movebyte(principale + StartUpCodice, r + multiprospetto::REDNUMELE2, 2);
        } else if (lettera == 'n') {
            movebyte(principale + SocietaPartecipataImporto, r + multiprospetto::RED_SPESETOTALE, 7);
        }
        return true;
    });
}

}  // namespace ONERI_NS
