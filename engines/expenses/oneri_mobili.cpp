// Expense limits of the prospect rows of quadro RP by record letter, the computation of a single
// row (expense from its detail rows, admitted amount, detractable amount), the furniture rows
// (RP57 'w', RP58 '*' of young couples, RP59 '?') with their ten yearly instalments and the
// young couples' limit shared by all of the declarant's rows, and the number of instalments of a
// building-works row.
#include <cstring>
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "isam/isam.h"

namespace ONERI_NS {

using namespace calcolo;
using namespace quadri::rp;

namespace {

constexpr int OffSpesa = multiprospetto::RED_SPESETOTALE;
constexpr int OffAmmesso = multiprospetto::RPAI0046;
constexpr int OffDetraibile = multiprospetto::RPAI0053;   // the yearly quota of the furniture rows
constexpr int OffPercentuale = multiprospetto::RED_FAMPERDETR;
constexpr int OffNumeroRata = multiprospetto::RPAN0067;
constexpr int OffDigitata = multiprospetto::RPAF0069;     // 'X': the expense is typed, not summed
constexpr int OffAnno = multiprospetto::RPAN0074;
constexpr int PrimaRata = multiprospetto::RPAI2064;     // ten slots, slot k the quota of year T + k
constexpr int NumeroRate = 10;
constexpr int RateCumulativo = 8;   // the slots the shared computation clears first
constexpr int PosizioneGiovaniCoppie = PosizioneMobiliRP58;

// The yearly limit of an expense code: NessunLimite when the limits table does not give it, so
// that nothing is brought down to a limit that was not read.
void LimiteAnnuale(int codice, char* limite) {
    if (WFnNormalizzaOnere(" ", codice, g_ChiaveLimiti, 0, g_UscitaOnere1, g_UscitaOnere2, g_LimiteOnere) == 2)
        movebyte(limite, g_LimiteOnere, 7);
    else
        movebyte(limite, DecConst(NessunLimite), 7);
}

struct LimiteLettera {
    char lettera;
    const char* fisso;  // the fixed limit, or nullptr for a yearly limit
    int codice;         // expense code of the yearly limit
    bool scalato;       // the limit follows the row's percentage
};
constexpr LimiteLettera kLimiti[] = {
    {'#', nullptr, 668, true}, {'*', "16000", 0, false}, {'8', "1550", 0, false},
    {'?', NessunLimite, 0, false}, {'B', nullptr, 822, true}, {'J', nullptr, 696, true},
    {'W', "6318", 0, false},    {'e', "632", 0, true},    {'p', "2633", 0, true},
    {'r', nullptr, 178, true},  {'v', nullptr, 136, true},
};

constexpr int SottoTipoCodice12 = 41;  // the generic row of RP26 code 12
constexpr int CodiceOnereCodice12 = 437;

// The rows whose own limit is applied before the percentage.
bool PerPersona(char c) { return TraLettere(c, "eprvB"); }

// The young couples' expense of the row from its detail rows in the rows archive.
void SpesaDaRighe(char* riga) {
    ArchivioTemporaneo righe(ArchivioRigheOneri, "r");
    std::string chiave(static_cast<size_t>(LunghezzaLavoro), ' ');
    movebyte(chiave.data(), riga, 19);
    chiave[multiriga::RRTIPO] = riga[OffLettera];
    const OneriDescrittoreProspetto d = Descrittore(PosizioneGiovaniCoppie);
    sbTotaleRigheDescrittore(chiave.data(), PosizioneGiovaniCoppie, 0, righe.Handle(), ldint(riga + OffNumero));
    if (d.CampoImporto >= 0) movebyte(riga + OffSpesa, chiave.data() + d.CampoImporto, 7);
}

}  // namespace

// ---- 1. limit by record letter ----------------------------------------------------------------------
void sbLimiteSpesaCodice(char* riga, char* limite, int senzaScala) {
    if (!limite) return;
    cfinit(limite, 0, 7, 5);
    if (!riga) return;
    const char lettera = riga[OffLettera];
    if (lettera == '%') {
        // The RP56 rows: four limits one after the other.
        const char* const valori[] = {"3000", "2000", "4000", NessunLimite};
        for (int i = 0; i < 4; ++i) movebyte(limite + 7 * i, DecConst(valori[i]), 7);
        return;
    }
    if (lettera == 'w') {
        Poni(limite, 0, ldint(riga + OffAnno) == 2021 ? "16000" : "10000");
        return;
    }
    if (lettera == 'A') {
        // The 730 build gives the rows of kind 'A' no limit.
        if (!build::Modello730 && ldint(riga + OffNumero) == SottoTipoCodice12)
            LimiteAnnuale(CodiceOnereCodice12, limite);
        return;
    }
    for (const auto& l : kLimiti) {
        if (l.lettera != lettera) continue;
        if (l.fisso)
            Poni(limite, 0, l.fisso);
        else
            LimiteAnnuale(l.codice, limite);
        if (l.scalato && !senzaScala) perc_dec(limite, riga + OffPercentuale, limite);
        return;
    }
}

// ---- 2. one row -------------------------------------------------------------------------------------
void sbCalcolaRigaProspetto(char* riga) {
    if (!riga) return;
    const char lettera = riga[OffLettera];
    if (riga[OffDigitata] != 'X') {
        Azzera(riga, OffSpesa);
        const int n = ldint(riga + OffNumeroRighe);
        for (int i = 0; i < n; ++i)
            piu_dec(riga + OffSpesa, riga + InizioRighe + LunghezzaRiga * i + multiriga::RRIMPORTO, riga + OffSpesa);
    }
    if (TraLettere(lettera, "L<n")) {
        Euro(riga, OffSpesa);
        return;
    }
    char limite[7];
    sbLimiteSpesaCodice(riga, limite, PerPersona(lettera) ? 1 : 0);
    Minimo(riga + OffSpesa, limite, riga + OffAmmesso);
    if (PerPersona(lettera)) {
        perc_dec(riga + OffAmmesso, riga + OffPercentuale, riga + OffDetraibile);
        Euro(riga, OffDetraibile);
    } else if (lettera == '8') {
        Copia(riga, OffDetraibile, OffAmmesso);
        Euro(riga, OffDetraibile);
    }
}

// ---- 3-4. furniture of young couples ------------------------------------------------------------------
void sbCalcolaRigaMobili(char* riga, const char* giaAmmesso, int aggiorna) {
    if (!riga || !giaAmmesso) return;
    char limite[7];
    sbLimiteSpesaCodice(riga, limite, 0);
    if (aggiorna == 1) {
        if (riga[OffDigitata] != 'X') SpesaDaRighe(riga);
    } else {
        sbCalcolaRigaProspetto(riga);
    }
    Azzera(riga, OffAmmesso);
    if (Maggiore(limite, giaAmmesso) && Pieno(riga, OffPercentuale)) {
        char resto[7], quota[7];
        meno_dec(limite, giaAmmesso, resto);
        perc_dec(riga + OffSpesa, riga + OffPercentuale, quota);
        Minimo(resto, quota, riga + OffAmmesso);
    }
    Euro(riga, OffAmmesso);
}

void sbCalcolaRigheMobiliCumulativo(char* riga, int modo, int handle) {
    if (!riga) return;
    char ammesso[7];
    cfinit(ammesso, 0, 7, 5);
    if (modo == 1)
        for (int k = 0; k < RateCumulativo; ++k) Azzera(riga, PrimaRata + 7 * k);
    const int proprio = ldint(riga + OffNumero);
    bool collocata = false;
    auto calcolaPropria = [&] {
        sbCalcolaRigaMobili(riga, ammesso, 0);
        piu_dec(ammesso, riga + OffAmmesso, ammesso);
        collocata = true;
    };
    ScorriTipo(riga, '*', handle, [&](char* altra) {
        const int numero = ldint(altra + OffNumero);
        if (modo == 1) {
            // The row being worked on takes its place in row-number order, instead of its stored copy.
            if (!collocata && numero >= proprio) calcolaPropria();
            if (numero == proprio) return true;
            sbCalcolaRigaMobili(altra, ammesso, 1);
            piu_dec(ammesso, altra + OffAmmesso, ammesso);
            return true;
        }
        sbCalcolaRigaMobili(altra, ammesso, 1);
        piu_dec(ammesso, altra + OffAmmesso, ammesso);
        if (isamrw(handle, altra) != 0) errdisp(2, "rw4");
        return true;
    });
    if (modo == 1 && !collocata) calcolaPropria();
}

// ---- 5. furniture rows with their instalments --------------------------------------------------------------
void sbCalcolaAcquistoMobili(char* riga, int modo, int handle) {
    if (!riga) return;
    for (int k = 0; k < NumeroRate; ++k) Azzera(riga, PrimaRata + 7 * k);
    if (riga[OffLettera] == '*')
        sbCalcolaRigheMobiliCumulativo(riga, modo, handle);
    else
        sbCalcolaRigaProspetto(riga);
    Euro(riga, OffAmmesso);
    const int anno = ldint(riga + OffAnno);
    if (anno == 0) {
        stint(0, riga + OffNumeroRata);
        return;
    }
    const int numero = AnnoCorrente() + 1 - anno;
    stint(numero, riga + OffNumeroRata);
    movebyte(riga + OffDetraibile, riga + OffAmmesso, 7);
    div_dec2int(riga + OffDetraibile, 10);
    Centesimi(riga, OffDetraibile);
    // A year after T would ask for more quotas than slots: the ten slots hold the first ten.
    const int restanti = 11 - numero;
    for (int k = 0; numero <= 10 && k < restanti && k < NumeroRate; ++k) Copia(riga, PrimaRata + 7 * k, OffDetraibile);
    Euro(riga, OffDetraibile);
    sbTotalizzaRigheProspetti(riga, ' ');
}

void sbCalcolaAcquistoMobiliW32(char* riga, int modo, int handle) {
    if (modo == 1)
        sbCalcolaAcquistoMobili(riga, 1, handle);
    else if (modo == 2)
        sbTotalizzaRigheProspetti(riga, 'X');
}

// ---- 6. instalments of a building-works row ------------------------------------------------------------------
void sbSceltaRateEdilizia(char* p) {
    if (!p) return;
    using namespace edilizia;
    constexpr int Caso = 11390;
    if (fnAbilitaDisabilitaCampoW32(p, Superbonus, Caso, 1) == -1) p[Superbonus] = ' ';
    if (fnAbilitaDisabilitaCampoW32(p, MaggiorazioneSisma, Caso, 1) == -1) p[MaggiorazioneSisma] = ' ';
    p[QuattroRate] = p[CinqueRate] = p[DieciRate] = ' ';
    if (fnClassePercentualeEdilizia(p) < 0) return;
    const int y = ldint(p + Anno);
    const int c = ldint(p + Tipologia);
    const bool f = Segnato(p[Superbonus]);
    const int s = Simulazione();
    auto da = [](int v, int a, int b) { return v >= a && v <= b; };
    // 4. Ten instalments.
    if (da(y, 2013 + s, 2016) || (y >= 2017 && c == 0) || (y >= 2018 && (c == 12 || c == 13)) ||
        (y >= 2020 && c == 15) || (y >= 2021 && c == 20 && !f)) {
        p[DieciRate] = 'X';
        return;
    }
    // 5. Five.
    if ((da(y, 2018, 2021) && da(c, 5, 11)) || (da(y, 2020, 2021) && da(c, 16, 19)) || (y == 2021 && c == 20 && f) ||
        (y >= 2022 && da(c, 5, 11) && !f) || c == 19 || c == 21 || c == 22) {
        p[CinqueRate] = 'X';
        return;
    }
    // 6. Four.
    if ((y >= 2022 && da(c, 5, 11) && f) || da(c, 16, 18) || (c == 20 && f)) p[QuattroRate] = 'X';
}

}  // namespace ONERI_NS
