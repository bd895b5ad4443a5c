// The RN computation: total income, taxable income, gross tax by brackets, the detractions and
// the net tax.
#include <cstddef>
#include <cstring>

#include "engines/totals/campi_rn.h"
#include "engines/totals/campi_tabella.h"
#include "engines/totals/rn_interno.h"
#include "isam/isam.h"
#include "ret/contesto.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace rn {

using namespace campo;
using namespace tabella;

namespace {

int g_log = 0;

void sbLogMessaggioRN(int livello, const char* testo) {
    if (g_log) KelLog(0, 0, 0, livello, testo, "");
}

template <std::size_t n>
Imp Somme(const char* rec, const int (&off)[n]) {
    Imp t;
    for (int o : off) t = t + I(rec, o);
    return t;
}

Imp Tassa(const Imp& reddito) {
    Imp r;
    fnImpostaLordaPerScaglioni(reddito.Dati(), r.Dati());
    return r;
}

}  // namespace

void fnImpostaLordaPerScaglioni(const char* reddito, char* risultato) {
    const char* ti = TI();
    Imp r = Imp::Di(reddito, 0), imposta;
    for (int i = 0; i < NumeroScaglioni; ++i) {
        Imp ampiezza = I(ti, AmpiezzaScaglione + LunghezzaImporto * i),
            aliquota = I(ti, AliquotaScaglione + LunghezzaImporto * i);
        if (aliquota.Zero()) break;
        if (cfcmp_Arrot(r.Dati(), ampiezza.Dati(), 5, 7) <= 0) {
            imposta = imposta + r.Perc(aliquota);
            break;
        }
        r = r - ampiezza;
        imposta = imposta + ampiezza.Perc(aliquota);
    }
    Metti(risultato, 0, imposta.Arrotonda(1));
}

int fnVerificaEsoneroRN(const char* rn) {
    const char* aq = AQ();
    int flag = 0;
    Imp a7 = I(aq, 7);
    if (I(rn, RedditoComplessivo) == a7 + I(rn, 295) + I(rn, 274) + I(rn, 281) && a7 == I(rn, 302) &&
        !a7.Zero()) {
        int giorni = ldint(aq + altri::GiorniPensione);
        if (giorni > 0 && (a7 * 365 / giorni).Arrotonda(1) <= Imp::Da(7500)) flag = 1;
        if (!Nullo(rn, 295) && !(I(rn, 295) == I(rn, DeduzioneImponibile))) flag = 0;
        if ((!Nullo(rn, 274) || !Nullo(rn, 281)) && I(rn, 274) + I(rn, 281) > Imp::Da(186)) flag = 0;
        else if (flag == 1) return 1;
    }
    Imp fab = I(rn, 295) + I(rn, 274) + I(rn, 281);
    if (I(rn, RedditoComplessivo) == fab && fab + I(aq, 441) <= Imp::Da(500) &&
        Nullo(rn, RedditoAssorbePerdite))
        return 1;
    return flag;
}

void fnDetrazioneCanoni(int tipo, const Imp& p, char* rn) {
    static const int giorniRP[5] = {0, oneri::GiorniInquilini, oneri::GiorniCanoneConvenzionale,
                                    oneri::GiorniTrasferimentoLavoro, oneri::GiorniGiovaniInquilini};
    static const char sezione[5] = {' ', 'x', 'g', 'h', 'y'};
    static const int detrazione[5] = {0, DetrazioneInquilini, DetrazioneCanoneConvenzionale,
                                      DetrazioneTrasferimentoLavoro, DetrazioneGiovaniInquilini};
    static const int primo[5] = {0, InquiliniFinoLimite1, ConvenzionaleFinoLimite1, TrasferimentoFinoLimite1,
                                 0};
    static const int secondo[5] = {0, InquiliniFinoLimite2, ConvenzionaleFinoLimite2,
                                   TrasferimentoFinoLimite2, 0};
    const char* rp = RP();
    const char* ti = TI();
    Imp s, alto, basso, risultato;
    auto calcola = [&](int giorni, int quota, const Imp& canone) {
        Imp gq = Imp::Da(giorni), q = Imp::Da(quota);
        if (tipo == 4) {
            s = s + (canone * gq / 365).Perc(q).Perc(Imp::Da(20)).Arrotonda(0);
            alto = alto + (Imp::Da(2000) * gq / 365).Perc(q).Arrotonda(0);
            basso = basso + (Imp::Da("991.60") * gq / 365).Perc(q).Arrotonda(0);
        } else {
            Imp importo;
            if (p <= I(ti, CanoniLimite1)) importo = I(ti, primo[tipo]);
            else if (p <= I(ti, CanoniLimite2)) importo = I(ti, secondo[tipo]);
            risultato = risultato + (importo * gq / 365).Perc(q).Arrotonda(0);
        }
    };
    int giorni = ldint(rp + giorniRP[tipo]), quota = ldint(rp + giorniRP[tipo] + 2);
    if (giorni > 0 && quota > 0) {
        calcola(giorni, quota, I(rp, oneri::CanoneGiovaniInquilini));
    } else {
        int h = ArchivioForm(9);  // the tenth archive of the environment: the rows of quadro RP
        if (h >= 0) {
            char r[8192];
            std::memset(r, ' ', sizeof r);
            std::memcpy(r, rp, 17);
            stint(0, r + 17);
            r[21] = sezione[tipo];
            std::memset(r + 19, 0, 2);
            if (isamrg(h, r, 0) == 0)
                while (std::memcmp(r, rp, 17) == 0 && r[21] == sezione[tipo]) {
                    calcola(ldint(r + 22), ldint(r + 24), I(r, 167));
                    if (isamrn(h, r, 0) != 0) break;
                }
        }
    }
    if (tipo != 4) {
        Metti(rn, detrazione[tipo], risultato.Arrotonda(1));
    } else {
        Imp v = Max(Min(s, alto), basso);
        if (p > Imp::Da(15494)) v = Imp();
        Metti(rn, detrazione[tipo], v.Arrotonda(1));
    }
}

void sbLimitiErogazioniRP(const char* rn) {
    if (!QuadroAttivo("740_RP")) return;
    char* rp = RP();
    Imp p = I(rn, RedditoComplessivoEsteso) + I(rn, AgevolazioneTotale) - I(AQ(), 630),
        q = I(rn, RedditoComplessivoEsteso);
    auto cap = [&](int dst, int src, const Imp& base, int perc) {
        Imp v = I(rp, src), lim = base.Perc(Imp::Da(perc)).Arrotonda(1);
        if (v.Positivo() && v > lim) v = lim;
        Metti(rp, dst, v);
    };
    Metti(rp, 1131, (!Nullo(rp, 736) && p > Imp::Da(40000)) ? Imp() : I(rp, 736));
    cap(1138, 198, p, 30);
    cap(1145, 222, p, 2);
    cap(1152, 230, p, 2);
    cap(1159, 237, p, 30);
    Imp s = I(rp, 1152) + I(rp, 1159);
    if (s.Positivo() && s > p.Perc(Imp::Da(30)).Arrotonda(1)) Azzera(rp, 1152);
    Metti(rp, 1250, (!Nullo(rp, 1308) && p > Imp::Da(36000)) ? Imp() : I(rp, 1308));
    cap(1166, 441, q, 2);
    cap(1173, 720, q, 10);
    cap(1766, 820, q, 20);
}

void sbCalcolaQuadroRN(char* rn, int log, int nuovo, int z) {
    Stato& st = S();
    char* aq = AQ();
    char* rp = RP();
    const char* rpc = RPC();
    const char* cr = CR();
    const char* ro = RO();
    // The ZFU re-determination runs this routine again inside it: the caller's logging switch
    // comes back when it returns.
    const int logChiamante = g_log;
    g_log = log;
    const bool rnAttivo = QuadroAttivo("740_RN");

    // The log, the treatment indicator, the second-pass carry and the indicator flags.
    if (log) KelLog_Init();
    st.nIndicatoreTrattamento = 0;
    sbRiportaDatiSecondoPassaggio(rn);
    rn[RedditoImponibileNegativo] = rn[ImpostaLordaAzzerata] = rn[ImpostaNettaNegativa] = NonBarrato;
    const bool c = rn[FlagCalcolo] == Automatico || (rnAttivo && st.bSecondoPassaggio == 1);
    // Manual mode: every guard keeps what the user typed.
    if (rn[FlagCalcolo] == Manuale && rnAttivo && st.bSecondoPassaggio == 0)
        for (int off :
             {ManualeAgevolazioneUsata, ManualeRedditoImponibile, ManualeImpostaLorda, ManualeCreditoRN24Col1,
              ManualeCreditoRN24Col2, ManualeCreditoRN24Col3, ManualeCreditoRN24Col4, ManualeCreditoRN24Col5,
              ManualeCreditoRN24Col6, ManualeCreditoRN29, ManualeAltreRitenute, ManualeRitenuteTotali,
              Manuale132, Manuale1733, ManualeRipartoResiduo})
            rn[off] = Barrato;
    // The re-determination: its own incomes and the exempt share.
    Imp esente;
    if (z && c) {
        if (I(aq, 679) > I(rn, 323)) Metti(rn, 323, I(aq, 679));
        if (I(aq, 651) > I(rn, 344)) Metti(rn, 344, I(aq, 651));
        if (I(aq, 658) > I(rn, 351)) Metti(rn, 351, I(aq, 658));
        Imp a = I(aq, 553).NonNegativo();
        if (I(aq, 665) > a) Accumula(rn, 358, I(aq, 665) - I(aq, 553));
        a = I(aq, 854).NonNegativo();
        if (I(aq, 686) > a) Accumula(rn, 358, I(aq, 686) - I(aq, 854));
        if (!Nullo(aq, 679)) Azzera(rn, 34);
        if (!Nullo(aq, 686) && I(aq, 854).Negativo()) Metti(rn, 55, I(rn, 55) - (Imp() - I(aq, 854)));
        Imp base = I(rn, 344) + I(rn, 351) + I(rn, 358) + I(rn, 288);
        esente = Min(Min(I(aq, 644) + I(aq, 623) + I(aq, 672),
                         (base - I(aq, 651) - I(aq, 658) - I(aq, 665)).NonNegativo()),
                     (base - I(aq, 343) - I(aq, 350) - I(aq, 357)).NonNegativo());
    }
    // The sums of the incomes and losses.
    Metti(rn, SommaRedditi,
          Somme(rn,
                {274, 281, 295, 302, 309, 323, 344, 351, 358, 365, 379, 316, 330, 337, 463, 288, 386, 174}));
    Metti(rn, SommaPerdite, I(rn, 34) + I(rn, 55) + (z ? I(aq, 693) + I(aq, 700) : Imp()));
    Metti(rn, 897, Somme(rn, {407, 435, 449, 470, 477, 974, 484, 764, 505, 442, 582, 491, 498, 414, 512, 526}));
    // The second pass carries the income of the first pair.
    if (rnAttivo && st.bSecondoPassaggio == 1 &&
        ((rn[FlagCalcolo] == Automatico && rn[RiportoSecondoPassaggio] == Barrato) ||
         rn[FlagCalcolo] == Manuale)) {
        Imp v = I(rn, 1349) + I(rn, 1872) + I(rn, 701);
        if (v.Positivo())
            Accumula(rn, SommaRedditi, v);
        else
            Accumula(rn, SommaPerdite, Imp() - v);
    }
    // The income after losses, the entitlement against AQ 420-434, the income that absorbs losses.
    if (c) {
        Metti(rn, DeduzioniRedditiSpecifici,
              Min(I(rp, 2257), I(rn, 274)) + Min(I(rp, 2264), I(rn, 281)) + Min(I(rp, 2271), I(rn, 295)) +
                  Min(I(rp, 2376) + I(rp, 2383), I(rn, 309)) +
                  Min(I(rp, 2397) + I(rp, 2404), Somme(rn, {379, 316, 330, 337, 463})) +
                  Min(I(rp, 2299), I(rn, 386)) + Min(I(rp, 2306), I(rn, 365)) + I(rp, 2313) + I(rp, 2341));
        Metti(rn, RedditoDopoPerdite,
              I(rn, SommaRedditi) - I(rn, SommaPerdite) - I(rn, DeduzioniRedditiSpecifici) -
                  (z ? esente : Imp()));
        if (I(aq, 448).Negativo()) Azzera(aq, 448);
        if (I(aq, 812).Negativo()) Azzera(aq, 812);
        Metti(rn, QuotaRegimeSeparato,
              Min(I(aq, 343), I(aq, 448)) + Min(I(aq, 350), I(aq, 812)) + I(aq, 357));
        if (z) {
            Imp s = Somme(aq, {651, 658, 679, 665, 686});
            if (s > I(rn, QuotaRegimeSeparato)) Metti(rn, QuotaRegimeSeparato, s);
        }
        Metti(rn, AgevolazioneData, I(aq, 462));
        if (rn[ManualeAgevolazioneUsata] == NonBarrato) {
            Imp t = I(rn, RedditoDopoPerdite) - I(rn, 1945) - I(rn, DeduzioneImponibile);
            Imp u = t <= Imp::Da(9296) ? I(rn, 1945) : Imp();
            Imp w = Max(I(rn, QuotaRegimeSeparato), I(rn, RedditoDopoPerdite) - u).NonNegativo();
            Metti(rn, AgevolazioneUsata, Min(Min(w, I(aq, 420) - I(aq, 427)), I(aq, 434)));
        }
        Metti(rn, AgevolazioneTotale, I(rn, AgevolazioneData) + I(rn, AgevolazioneUsata));
        Metti(rn, AgevolazioneResidua, I(aq, 420) - I(aq, 427) - I(rn, AgevolazioneUsata));
        Imp r244 = (!Nullo(rn, QuotaRegimeSeparato) && I(rn, QuotaRegimeSeparato) > I(rn, RedditoDopoPerdite))
                       ? I(rn, QuotaRegimeSeparato)
                       : I(rn, RedditoDopoPerdite);
        Metti(rn, RedditoComplessivoProvvisorio, r244 - I(rn, AgevolazioneUsata) + I(aq, 630));
        if (!Nullo(aq, 14) &&
            I(rn, RedditoDopoPerdite) - I(rn, DeduzioneImponibile) - I(aq, 14) > Imp::Da(9296))
            aq[altri::RedditoSopraSoglia] = Barrato;
        Metti(rn, 251, I(rn, SommaRedditi) - I(rn, QuotaRegimeSeparato));
        Metti(rn, 265, I(rn, 251) < I(rn, SommaPerdite) ? I(rn, SommaPerdite) - I(rn, 251) : Imp());
        if (Nullo(aq, 819))
            Metti(rn, RedditoAssorbePerdite, Somme(aq, {42, 56, 70, 77, 763, 735, 742, 749, 756}));
    }
    // The work incomes with AQ 819, kept apart.
    if (!Nullo(aq, 819)) Metti(rn, 4229, Somme(aq, {42, 56, 70, 77, 763, 819, 735, 742, 749, 756}));
    // The total income.
    if (c) {
        Metti(rn, 1938, I(rn, RedditoDopoPerdite));
        Metti(rn, 1952, I(rn, 1938) - I(rn, 1945));
        Metti(rn, 1959, I(rn, DeduzioneImponibile));
        Metti(rn, 1966, I(rn, 1952) - I(rn, 1959));
        if (I(rn, 1966) > Imp::Da(9296) || I(rn, 1966).Negativo()) {
            Metti(rn, RedditoComplessivoCalcolato, I(rn, RedditoComplessivoProvvisorio));
            Metti(rn, 1980, I(rn, 897));
        } else {
            if (!Nullo(rn, 1945)) {
                Imp v = I(rn, 1952);
                if (I(rn, QuotaRegimeSeparato) > v) v = I(rn, QuotaRegimeSeparato);
                Metti(rn, RedditoComplessivoCalcolato, v - I(rn, AgevolazioneUsata) + I(aq, 630));
            } else {
                Metti(rn, RedditoComplessivoCalcolato, I(rn, RedditoComplessivoProvvisorio));
            }
            Metti(rn, 1980, I(rn, 897) - I(aq, 574));
        }
        Metti(rn, PerditeAssorbite, Min(I(rn, RedditoAssorbePerdite), I(rn, 265)));
        Metti(rn, 533, I(rn, QuotaRegimeSeparato));
        Metti(rn, RedditoComplessivo, I(rn, RedditoComplessivoCalcolato));
        Metti(rn, RedditoComplessivoEsteso,
              (I(rn, RedditoComplessivo) + I(aq, 441) + I(rn, 680) + I(aq, 259)).NonNegativo());
        Metti(rn, OneriDeducibili, I(rp, 1201));
    }
    // Messages for the rent detractions that the income rules out.
    {
        Imp r = I(rn, RedditoComplessivoEsteso) + I(rn, AgevolazioneTotale) - I(aq, 630);
        Imp l1 = Imp::Da(30987), l2 = Imp::Da(15494);
        if (ldint(rp + oneri::GiorniInquilini) > 0 && r > l1)
            sbLogMessaggioRN(0, "E' stato compilato il rigo RP71 cod. 1 relativo alle detrazioni d'imposta per gli inquilini di immobili adibiti ad abitazione principale, ma il reddito di riferimento per agevolazioni fiscali è superiore a euro 30.987,41 e, quindi, non spetta alcuna detrazione.");
        if (ldint(rp + oneri::GiorniCanoneConvenzionale) > 0 && r > l1)
            sbLogMessaggioRN(0, "E' stato compilato il rigo RP71 cod. 2 relativo alle detrazioni d'imposta per gli inquilini di immobili adibiti ad abitazione principale locati con contratti in regime convenzionale, ma il reddito di riferimento per agevolazioni fiscali è superiore a euro 30.987,41 e, quindi, non spetta alcuna detrazione.");
        if (ldint(rp + oneri::GiorniGiovaniInquilini) > 0 && r > l2)
            sbLogMessaggioRN(0, "E' stato compilato il rigo RP71 cod. 4 relativo alle detrazioni d'imposta per canone di locazione spettante ai giovani di età compresa tra i 20 e i 31 anni relativamente a contratti di locazione per intera unità immobiliare o porzione di essa da destinare a propria residenza ma il reddito di riferimento per agevolazioni fiscali è superiore a euro 15.493,71 e, quindi, non spetta alcuna detrazione.");
        if (ldint(rp + oneri::GiorniTrasferimentoLavoro) > 0 && r > l1)
            sbLogMessaggioRN(0, "E' stato compilato il rigo RP72 relativo alle detrazioni d'imposta per i lavoratori dipendenti che trasferiscono la loro residenza per motivi di lavoro, ma il reddito di riferimento per agevolazioni fiscali è superiore a euro 30.987,41 e, quindi, non spetta alcuna detrazione.");
    }
    // The expense limits of quadro RP by income.
    if (QuadroAttivo("740_RP")) sbLimitiErogazioniRP(rn);
    // The taxable income and the gross tax.
    if (c) {
        if (z)
            Metti(rn, OneriDeducibili,
                  Min(I(ro, DeduzioneImponibile) + I(ro, OneriDeducibili),
                      (I(rn, RedditoComplessivo) - I(aq, 637)).NonNegativo()));
        if (rn[ManualeRedditoImponibile] == NonBarrato) {
            Imp v = z ? I(rn, RedditoComplessivo) + I(ro, RedditoAssorbePerdite) - I(rn, OneriDeducibili) -
                            I(ro, PerditeAssorbite)
                      : I(rn, RedditoComplessivo) + I(rn, RedditoAssorbePerdite) - I(rn, OneriDeducibili) -
                            I(rn, DeduzioneImponibile) - I(rn, PerditeAssorbite);
            if (v.Negativo()) {
                rn[RedditoImponibileNegativo] = Barrato;
                v = Imp();
            }
            Metti(rn, RedditoImponibile, v);
        }
        Imp b;
        if (!z)
            b = I(rn, AgevolazioneTotale);
        else if (!Nullo(aq, 420) || !Nullo(aq, 434) || !Nullo(rn, AgevolazioneData))
            b = Min(Min((I(aq, 434) - I(aq, 637)).NonNegativo() + I(rn, AgevolazioneData),
                        (I(ro, RedditoComplessivo) + I(rn, AgevolazioneUsata) - I(aq, 637)).NonNegativo() +
                            I(rn, AgevolazioneData)),
                    I(rn, AgevolazioneUsata) + I(rn, AgevolazioneData));
        Metti(rn, RedditoFondoScaglioni, I(aq, 455) + b);
        Metti(rn, ImpostaFondoScaglioni, Tassa(I(rn, RedditoFondoScaglioni)));
        Metti(rn, BaseScaglioni, I(rn, RedditoImponibile) + I(rn, RedditoFondoScaglioni));
        Metti(rn, ImpostaScaglioni, Tassa(I(rn, BaseScaglioni)));
        if (rn[ManualeImpostaLorda] == NonBarrato) {
            Imp v = I(rn, ImpostaScaglioni) - I(rn, ImpostaFondoScaglioni) + I(rp, 1759);
            Metti(rn, ImpostaLorda, v);
            if (v.Negativo() || fnVerificaEsoneroRN(rn)) {
                rn[ImpostaLordaAzzerata] = Barrato;
                Azzera(rn, ImpostaLorda);
            }
        }
        if (z) {
            Imp e = (I(rn, RedditoComplessivo) - I(aq, 637) -
                     (I(ro, DeduzioneImponibile) + I(ro, OneriDeducibili)))
                        .NonNegativo() +
                    (I(rn, RedditoImponibile) - (I(rn, RedditoComplessivo) - I(rn, OneriDeducibili))) + b;
            Imp t = Tassa(e) - Tassa(b);
            Metti(st.ImpostaRideterminata, 0, t);
            Metti(rn, ImpostaLordaRideterminata, I(rn, ImpostaLorda) - t - I(rp, 1759));
        }
        Azzera(rn, CreditoEntroTrentaPerCento);
        if (I(rp, 521).Positivo() && I(rn, ImpostaLorda).Positivo())
            Metti(rn, CreditoEntroTrentaPerCento,
                  Min(I(rp, 521), I(rn, ImpostaLorda).Perc(Imp::Da(30)).Arrotonda(1)));
        Metti(rn, 2363, !Nullo(rp, 2004) ? I(rp, 2004) : Imp());
    }
    // The capped credit goes back to the expenses record.
    Metti(rp, 1180, I(rn, CreditoEntroTrentaPerCento));
    // The family and work detractions.
    Imp d =
        I(rn, RedditoComplessivoEsteso) - I(rn, DeduzioneImponibile) + I(rn, AgevolazioneTotale) - I(aq, 630);
    if (c) {
        if (z) {
            for (int off : DetrazioniFamigliaLavoro) Metti(rn, off, I(ro, off));
            rn[FlagDetrazioniLavoro] = ro[FlagDetrazioniLavoro];
        } else {
            fnDetrazionePerFasceReddito(rn + DetrazioneConiuge, d, -1);
            fnDetrazioneFigli(rn + DetrazioneFigli, rn + DetrazioneFamigliaNumerosa, d);
            fnDetrazioneAltriFamiliari(rn + DetrazioneAltriFamiliari, d);
            sbDetrazioniLavoro(rn + DetrazioneLavoroDipendente, rn + DetrazionePensione,
                               rn + DetrazioneAltriRedditi, rn + FlagDetrazioniLavoro, d, rn, nullptr);
        }
        Imp s = Somme(rn, DetrazioniFamigliaLavoro);
        if (z)
            s = Min(I(ro, TotaleDetrazioniFamigliaLavoro),
                    (I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata)).NonNegativo());
        Metti(rn, TotaleDetrazioniFamigliaLavoro, s);
    }
    // The credits of quadro RU against their yearly limit.
    if (!InSimulazione() && aq[1241] == NonBarrato) {
        st.b.Messaggio[0] = '\0';
        int y = st.nAnnoRN + 1;
        bool vecchio = y < 2021;
        if (I(aq, 329) > Imp::Da(vecchio ? 700000 : 2000000) && I(aq, 35) >= Imp::Da(250000) + I(aq, 336)) {
            std::strcpy(st.b.Messaggio, "Il totale dei crediti d'imposta utilizzati nel quadro RU è superiore o uguale al limite di 250.000 euro. In queste condizioni non si dovrebbero utilizzare i suddetti crediti all'interno del presente quadro (Rigo RN35).");
        } else if (I(aq, 35) + I(aq, 329) >= Imp::Da(vecchio ? 950000 : 2250000) + I(aq, 336)) {
            std::snprintf(st.b.Messaggio, AreaStato, "La somma dei crediti utilizzati nel quadro RU, nonché degli altri crediti compensati mediante Mod. F24, ha raggiunto il limite del credito da utilizzare in compensazione di euro %s. In questa condizione non si dovrebbero utilizzare i suddetti crediti  all'interno del presente quadro (Rigo RN35).",
                          vecchio ? "950.000" : "2.250.000");
        }
        if (st.b.Messaggio[0]) sbLogMessaggioRN(1, st.b.Messaggio);
    }
    // The messages on quadro FA and on the advances of the minimum-taxpayers regime.
    if (aq[altri::PercentualeFANonPrevista] == Barrato)
        sbLogMessaggioRN(0, "Nel quadro FA è stata indicata una percentuale di spettanza non prevista dalle Istruzioni Ministeriali. Controllare i dati immessi.");
    if (!WIsCompilato("740_CM") && !Nullo(rn, 4201))
        sbLogMessaggioRN(0, "Dalla Delega Mod. F24 risultano versamenti effettuati a titolo di acconto per l'imposta sostitutiva dovuta dai contribuenti minimi con codici tributo \"1793\" e \"1794\"; da Istruzioni ministeriali, i suddetti versamenti non dovrebbero essere indicati nel rigo RN37 col.4 ma nel quadro LM.");
    // Any land, building or employment income (or quadro RH) marks AQ 1243.
    {
        bool r = false;
        for (int off : {274, 281, 295, 302, 309, 379, 337, 386}) r = r || !Nullo(rn, off);
        if (r || !Nullo(rn, RedditoAssorbePerdite) || WIsCompilato("740_RH1") || WIsCompilato("740_RH2"))
            aq[altri::RedditiPresenti] = Barrato;
    }

    // The expense detractions, the credits and the net tax.
    if (c) {
        Metti(rn, 125, I(rp, 1752));
        Metti(rn, 659, I(rp, 1759));
        Metti(rn, 666, I(rn, 2069) + I(rn, 2076) + I(rn, 2209));
        for (int k = 1; k <= 4; ++k) fnDetrazioneCanoni(k, d, rn);
        Azzera(rn, 118);
        if (!Nullo(rp, 970)) Metti(rn, 118, Min(I(rp, 970).Perc(Imp::Da(19)).Arrotonda(1), Imp::Da(1200)));
        Metti(rn, DetrazioniCanoni,
              Somme(rn, {DetrazioneInquilini, DetrazioneCanoneConvenzionale, DetrazioneGiovaniInquilini,
                         DetrazioneTrasferimentoLavoro, 118}));
        Metti(rn, 568, (I(rn, 1908) - I(rn, 2069)).NonNegativo());
        Metti(rn, 617, (I(rn, 2090) - I(rn, 2076)).NonNegativo());
        Metti(rn, 2195, (I(rn, 2223) - I(rn, 2209)).NonNegativo());
        if (!Nullo(rn, RedditoComplessivo) || aq[altri::RedditiPresenti] == Barrato) {
            Imp cc = z ? I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata) -
                             I(rn, TotaleDetrazioniFamigliaLavoro) - I(rn, 568) - I(rn, 617) - I(rp, 1036)
                       : I(rn, ImpostaLorda) - I(rn, TotaleDetrazioniFamigliaLavoro) - I(rn, 568) -
                             I(rn, 617) - I(rn, 2195) - I(rp, 1036);
            if (!cc.Positivo()) {
                Metti(rn, DetrazioniCanoniNonUsate, I(rn, DetrazioniCanoni));
                Azzera(rn, DetrazioniCanoniUsate);
            } else if (cc < I(rn, DetrazioniCanoni)) {
                Metti(rn, DetrazioniCanoniNonUsate, I(rn, DetrazioniCanoni) - cc);
                Metti(rn, DetrazioniCanoniUsate, I(rn, DetrazioniCanoni) - I(rn, DetrazioniCanoniNonUsate));
            } else {
                Azzera(rn, DetrazioniCanoniNonUsate);
                Metti(rn, DetrazioniCanoniUsate, I(rn, DetrazioniCanoni));
            }
        } else {
            Azzera(rn, DetrazioniCanoniNonUsate);
            Metti(rn, DetrazioniCanoniUsate, I(rn, DetrazioniCanoni));
        }
        // The expenses at their percentages, reduced above 120000 of income.
        Imp s = I(rp, 1194).Perc(Imp::Da(19)) + I(rp, 2018).Perc(Imp::Da(26)) + I(rp, 2025).Perc(Imp::Da(90));
        Imp x;
        if (d <= Imp::Da(120000)) x = s;
        else if (d <= Imp::Da(240000)) x = s * (Imp::Da(240000) - d) / 120000;
        Metti(rn, DetrazioneOneri,
              (x + I(rp, 1187).Perc(Imp::Da(19)) + I(rp, 1124).Perc(Imp::Da(26)) +
               I(rp, 354).Perc(Imp::Da(30)) + I(rp, 361).Perc(Imp::Da(35)))
                  .Arrotonda(1));
        Metti(rn, 1817, Somme(rp, {1075, 1089, 1103, 1780, 1794, 1808, 1822, 1836, 1850, 1864}));
        Metti(rn, 400, (I(rp, 1316).Perc(Imp::Da(50)) + I(rp, 1997).Perc(Imp::Da(110))).Arrotonda(1));
        Metti(rn, 1670, Somme(rp, {1906, 471, 485, 1878, 1892, 1934, 1948, 1962, 1976, 1920}));
        Azzera(rn, 1520);
        if (rp[512] == Barrato) {
            if (d <= Imp::Da(120000)) Metti(rn, 1520, Imp::Da(1000));
            else if (d <= Imp::Da(240000)) Metti(rn, 1520, (Imp::Da(1000) * (Imp::Da(240000) - d) / 120000).Arrotonda(1));
        }
        Metti(rn, 1439, I(rp, 514));
        for (int off : {861, 868, 875}) Metti(aq, off, I(aq, off).Arrotonda(1));
        Metti(rn, 62, Min(I(aq, 861) + I(aq, 868) + I(aq, 875), Imp::Da(491)) - I(aq, 875));
        Metti(rn, 104, Somme(rn, {1439, CreditoEntroTrentaPerCento, 1520, 2363}));
        // The detractions capped by what is left of the tax, in order.
        Imp v = (z ? I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata) : I(rn, ImpostaLorda)) -
                (I(rn, TotaleDetrazioniFamigliaLavoro) - I(rn, DetrazioneFamigliaNumerosa)).NonNegativo() -
                Somme(rn, {DetrazioniCanoniUsate, DetrazioneOneri, 1817, 400, 1670, 62, 104});
        if (z) Metti(rn, 624, I(ro, 624));
        else Metti(rn, 624, v.Positivo() ? Min(I(rn, 568), v) : Imp());
        v = v - I(rn, 624);
        if (v.Positivo()) {
            Metti(rn, 631, Min(I(rn, 617), v));
            Metti(rn, 1478, I(rn, 617) - I(rn, 631));
        } else {
            Azzera(rn, 631);
            Metti(rn, 1478, I(rn, 617));
        }
        v = v - I(rn, 631);
        if (v.Positivo()) {
            Metti(rn, 2202, Min(I(rn, 2195), v));
            Metti(rn, 2230, I(rn, 2195) - I(rn, 2202));
        } else {
            Azzera(rn, 2202);
            Metti(rn, 2230, I(rn, 2195));
        }
        Metti(rn, 561, I(rp, 1036));
        v = v - I(rn, 2202);
        if (v.Positivo()) {
            Metti(rn, 575, Min(I(rn, 561), v));
            Metti(rn, 673, I(rn, 561) - I(rn, 575));
        } else {
            Azzera(rn, 575);
            Metti(rn, 673, I(rn, 561));
        }
        // The total detractions.
        Imp tot = Somme(rn, {TotaleDetrazioniFamigliaLavoro, DetrazioniCanoniUsate, DetrazioneOneri, 1817,
                             400, 1670, 62, 104, 624, 631, 2202, 575});
        if (z) tot = Min(I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata), I(ro, TotaleDetrazioni));
        Metti(rn, TotaleDetrazioni, tot);
        // The medical expenses above their franchise of 129.
        Azzera(rn, DetrazioneSpeseMediche);
        if (!Nullo(rp, 42) && rp[268] == NonBarrato) {
            Imp v42 = I(rp, 42), soglia = Imp::Da(129);
            if (!Nullo(rp, 26) || !Nullo(rp, 34)) {
                Imp s2 = I(rp, 26) + I(rp, 34);
                Metti(rn, DetrazioneSpeseMediche,
                      (s2 < soglia ? (v42 - (soglia - s2)).Perc(Imp::Da(19)) : v42.Perc(Imp::Da(19)))
                          .Arrotonda(1));
            } else {
                Metti(rn, DetrazioneSpeseMediche,
                      (v42 - soglia).Perc(Imp::Da(19)).NonNegativo().Arrotonda(1));
            }
        }
        // The credits, each unless typed.
        if (rn[ManualeCreditoRN24Col1] == NonBarrato)
            Metti(rn, CreditoRN24Col1, (I(cr, 28) + I(cr, 35) - I(cr, 42) - I(aq, 385)).NonNegativo());
        if (rn[ManualeCreditoRN24Col2] == NonBarrato)
            Metti(rn, CreditoRN24Col2, (I(cr, 63) - I(cr, 77)).NonNegativo());
        if (rn[ManualeCreditoRN24Col3] == NonBarrato) Metti(rn, CreditoRN24Col3, I(aq, 133).NonNegativo());
        if (rn[ManualeCreditoRN24Col4] == NonBarrato)
            Metti(rn, CreditoRN24Col4, (I(aq, 889) - I(aq, 714)).NonNegativo());
        if (rn[ManualeCreditoRN24Col5] == NonBarrato) Metti(rn, CreditoRN24Col5, I(aq, 770).NonNegativo());
        if (rn[ManualeCreditoRN24Col6] == NonBarrato)
            Metti(rn, CreditoRN24Col6,
                  (I(cr, 265) + I(cr, 230) - I(cr, 237) - I(cr, 437) - I(aq, 1099)).NonNegativo());
        // The total credits.
        Imp cred = Somme(rn, {DetrazioneSpeseMediche, CreditoRN24Col1, CreditoRN24Col2, CreditoRN24Col3,
                              CreditoRN24Col4, CreditoRN24Col5, CreditoRN24Col6});
        if (z)
            cred = Min(I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata) - I(rn, TotaleDetrazioni),
                       I(ro, TotaleCrediti));
        Metti(rn, TotaleCrediti, cred);
        // The net tax.
        Imp netta = I(rn, ImpostaLorda) - I(rn, TotaleDetrazioni) - I(rn, TotaleCrediti);
        if (netta.Negativo()) {
            rn[ImpostaNettaNegativa] = Barrato;
            netta = Imp();
        }
        Metti(rn, ImpostaNetta, netta);
        // The reduction for the income of Campione d'Italia.
        Imp campione =
            Somme(rpc, {2257, 2264, 2271, 2299, 2306, 2348, 2355, 2362, 2369, 2376, 2383, 2390, 2397, 2404}) -
            Somme(rp, {2257, 2264, 2271, 2299, 2306, 2313, 2320, 2327, 2334, 2341, 2348, 2355, 2362, 2369,
                       2376, 2383, 2397, 2404}) +
            Somme(rp, {1983, 1990, 1554, 1561});
        Metti(rn, RedditoCampione, campione.NonNegativo());
        Imp divisore = I(rn, RedditoComplessivo) + I(rn, AgevolazioneUsata);
        Imp uno = Imp::Da(1);
        // A zero (or negative) total income leaves no share to reduce.
        Imp q = divisore.Positivo() ? Min(I(rn, RedditoCampione) / divisore, uno) : Imp();
        Metti(rn, RiduzioneCampione, (I(rn, ImpostaNetta) * q * Imp::Da("0.5")).Arrotonda(1));
        Imp q2 = divisore.Positivo() ? Min(I(aq, 1113) / divisore, uno) : Imp();
        Metti(rn, 2419, (I(rn, ImpostaNetta) * q2 * Imp::Da("0.5")).Arrotonda(1));
        Metti(rn, ImpostaNetta, I(rn, ImpostaNetta) - I(rn, RiduzioneCampione) - I(rn, 2419));
    }
    // The rest (residual credits, balance, advances) belongs to quadro RN itself.
    if (rnAttivo) sbCalcolaCreditiSaldoRN(rn, nuovo, z);
    // The log of the open quadro is shown once its computation is done.
    if (rnAttivo && log) KelLog_Show(8);
    g_log = logChiamante;
}

}  // namespace rn
