// The RN computation: total income, taxable income, gross tax by brackets, the detractions and
// the net tax.
#include <cstring>

#include "engines/totals/rn_interno.h"
#include "isam/isam.h"
#include "ret/contesto.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace rn {

namespace {

int g_log = 0;

void sbLogMessaggioRN(int livello, const char* testo) {
    if (g_log) KelLog(0, 0, 0, livello, testo, "");
}

Imp Somme(const char* rec, std::initializer_list<int> off) {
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
    for (int i = 0; i < 10; ++i) {
        Imp ampiezza = I(ti, 353 + 7 * i), aliquota = I(ti, 423 + 7 * i);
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
    if (I(rn, 890) == a7 + I(rn, 295) + I(rn, 274) + I(rn, 281) && a7 == I(rn, 302) && !a7.Zero()) {
        int giorni = ldint(aq + 1227);
        if (giorni > 0 && (a7 * 365 / giorni).Arrotonda(1) <= Imp::Da(7500)) flag = 1;
        if (!Nullo(rn, 295) && !(I(rn, 295) == I(rn, 1698))) flag = 0;
        if ((!Nullo(rn, 274) || !Nullo(rn, 281)) && I(rn, 274) + I(rn, 281) > Imp::Da(186)) flag = 0;
        else if (flag == 1) return 1;
    }
    Imp fab = I(rn, 295) + I(rn, 274) + I(rn, 281);
    if (I(rn, 890) == fab && fab + I(aq, 441) <= Imp::Da(500) && Nullo(rn, 209)) return 1;
    return flag;
}

void fnDetrazioneCanoni(int tipo, const Imp& p, char* rn) {
    static const int giorniRP[5] = {0, 851, 493, 503, 861};
    static const char sezione[5] = {' ', 'x', 'g', 'h', 'y'};
    static const int campo[5] = {0, 1705, 1712, 1831, 1824};
    static const int primo[5] = {0, 1676, 1683, 1690, 0};
    static const int secondo[5] = {0, 1704, 1711, 1718, 0};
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
            if (p <= I(ti, 1669)) importo = I(ti, primo[tipo]);
            else if (p <= I(ti, 1697)) importo = I(ti, secondo[tipo]);
            risultato = risultato + (importo * gq / 365).Perc(q).Arrotonda(0);
        }
    };
    int giorni = ldint(rp + giorniRP[tipo]), quota = ldint(rp + giorniRP[tipo] + 2);
    if (giorni > 0 && quota > 0) {
        calcola(giorni, quota, I(rp, 1438));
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
        Metti(rn, campo[tipo], risultato.Arrotonda(1));
    } else {
        Imp v = Max(Min(s, alto), basso);
        if (p > Imp::Da(15494)) v = Imp();
        Metti(rn, campo[tipo], v.Arrotonda(1));
    }
}

void sbLimitiErogazioniRP(const char* rn) {
    if (!QuadroAttivo("740_RP")) return;
    char* rp = RP();
    Imp p = I(rn, 1044) + I(rn, 1628) - I(AQ(), 630), q = I(rn, 1044);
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

    // 1. log, treatment indicator, second-pass carry, indicator flags
    if (log) KelLog_Init();
    st.nIndicatoreTrattamento = 0;
    sbRiportaDatiSecondoPassaggio(rn);
    rn[1447] = rn[1341] = rn[1448] = ' ';
    const bool c = rn[272] == 'N' || (rnAttivo && st.bSecondoPassaggio == 1);
    // 2. manual mode
    if (rn[272] == 'S' && rnAttivo && st.bSecondoPassaggio == 0)
        for (int off : {1627, 2008, 2009, 2010, 2011, 273, 1091, 2068, 2769, 2004, 1548, 1556, 1321, 1449, 1322})
            rn[off] = 'X';
    // 3. re-determination adjustments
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
    // 4. totals
    Metti(rn, 883, Somme(rn, {274, 281, 295, 302, 309, 323, 344, 351, 358, 365, 379, 316, 330, 337, 463, 288, 386, 174}));
    Metti(rn, 167, I(rn, 34) + I(rn, 55) + (z ? I(aq, 693) + I(aq, 700) : Imp()));
    Metti(rn, 897, Somme(rn, {407, 435, 449, 470, 477, 974, 484, 764, 505, 442, 582, 491, 498, 414, 512, 526}));
    // 5. second-pass income from the first pair
    if (rnAttivo && st.bSecondoPassaggio == 1 &&
        ((rn[272] == 'N' && rn[1338] == 'X') || rn[272] == 'S')) {
        Imp v = I(rn, 1349) + I(rn, 1872) + I(rn, 701);
        if (v.Positivo()) Accumula(rn, 883, v);
        else Accumula(rn, 167, Imp() - v);
    }
    // 6. income
    if (c) {
        Metti(rn, 48, Min(I(rp, 2257), I(rn, 274)) + Min(I(rp, 2264), I(rn, 281)) +
                      Min(I(rp, 2271), I(rn, 295)) + Min(I(rp, 2376) + I(rp, 2383), I(rn, 309)) +
                      Min(I(rp, 2397) + I(rp, 2404), Somme(rn, {379, 316, 330, 337, 463})) +
                      Min(I(rp, 2299), I(rn, 386)) + Min(I(rp, 2306), I(rn, 365)) + I(rp, 2313) +
                      I(rp, 2341));
        Metti(rn, 216, I(rn, 883) - I(rn, 167) - I(rn, 48) - (z ? esente : Imp()));
        if (I(aq, 448).Negativo()) Azzera(aq, 448);
        if (I(aq, 812).Negativo()) Azzera(aq, 812);
        Metti(rn, 237, Min(I(aq, 343), I(aq, 448)) + Min(I(aq, 350), I(aq, 812)) + I(aq, 357));
        if (z) {
            Imp s = Somme(aq, {651, 658, 679, 665, 686});
            if (s > I(rn, 237)) Metti(rn, 237, s);
        }
        Metti(rn, 1620, I(aq, 462));
        if (rn[1627] == ' ') {
            Imp t = I(rn, 216) - I(rn, 1945) - I(rn, 1698);
            Imp u = t <= Imp::Da(9296) ? I(rn, 1945) : Imp();
            Imp w = Max(I(rn, 237), I(rn, 216) - u).NonNegativo();
            Metti(rn, 1606, Min(Min(w, I(aq, 420) - I(aq, 427)), I(aq, 434)));
        }
        Metti(rn, 1628, I(rn, 1620) + I(rn, 1606));
        Metti(rn, 1613, I(aq, 420) - I(aq, 427) - I(rn, 1606));
        Imp r244 = (!Nullo(rn, 237) && I(rn, 237) > I(rn, 216)) ? I(rn, 237) : I(rn, 216);
        Metti(rn, 244, r244 - I(rn, 1606) + I(aq, 630));
        if (!Nullo(aq, 14) && I(rn, 216) - I(rn, 1698) - I(aq, 14) > Imp::Da(9296)) aq[1240] = 'X';
        Metti(rn, 251, I(rn, 883) - I(rn, 237));
        Metti(rn, 265, I(rn, 251) < I(rn, 167) ? I(rn, 167) - I(rn, 251) : Imp());
        if (Nullo(aq, 819)) Metti(rn, 209, Somme(aq, {42, 56, 70, 77, 763, 735, 742, 749, 756}));
    }
    // 7.
    if (!Nullo(aq, 819)) Metti(rn, 4229, Somme(aq, {42, 56, 70, 77, 763, 819, 735, 742, 749, 756}));
    // 8. total income
    if (c) {
        Metti(rn, 1938, I(rn, 216));
        Metti(rn, 1952, I(rn, 1938) - I(rn, 1945));
        Metti(rn, 1959, I(rn, 1698));
        Metti(rn, 1966, I(rn, 1952) - I(rn, 1959));
        if (I(rn, 1966) > Imp::Da(9296) || I(rn, 1966).Negativo()) {
            Metti(rn, 1973, I(rn, 244));
            Metti(rn, 1980, I(rn, 897));
        } else {
            if (!Nullo(rn, 1945)) {
                Imp v = I(rn, 1952);
                if (I(rn, 237) > v) v = I(rn, 237);
                Metti(rn, 1973, v - I(rn, 1606) + I(aq, 630));
            } else {
                Metti(rn, 1973, I(rn, 244));
            }
            Metti(rn, 1980, I(rn, 897) - I(aq, 574));
        }
        Metti(rn, 540, Min(I(rn, 209), I(rn, 265)));
        Metti(rn, 533, I(rn, 237));
        Metti(rn, 890, I(rn, 1973));
        Metti(rn, 1044, (I(rn, 890) + I(aq, 441) + I(rn, 680) + I(aq, 259)).NonNegativo());
        Metti(rn, 1187, I(rp, 1201));
    }
    // 9. rent messages
    {
        Imp r = I(rn, 1044) + I(rn, 1628) - I(aq, 630);
        Imp l1 = Imp::Da(30987), l2 = Imp::Da(15494);
        if (ldint(rp + 851) > 0 && r > l1)
            sbLogMessaggioRN(0, "E' stato compilato il rigo RP71 cod. 1 relativo alle detrazioni d'imposta per gli inquilini di immobili adibiti ad abitazione principale, ma il reddito di riferimento per agevolazioni fiscali è superiore a euro 30.987,41 e, quindi, non spetta alcuna detrazione.");
        if (ldint(rp + 493) > 0 && r > l1)
            sbLogMessaggioRN(0, "E' stato compilato il rigo RP71 cod. 2 relativo alle detrazioni d'imposta per gli inquilini di immobili adibiti ad abitazione principale locati con contratti in regime convenzionale, ma il reddito di riferimento per agevolazioni fiscali è superiore a euro 30.987,41 e, quindi, non spetta alcuna detrazione.");
        if (ldint(rp + 861) > 0 && r > l2)
            sbLogMessaggioRN(0, "E' stato compilato il rigo RP71 cod. 4 relativo alle detrazioni d'imposta per canone di locazione spettante ai giovani di età compresa tra i 20 e i 31 anni relativamente a contratti di locazione per intera unità immobiliare o porzione di essa da destinare a propria residenza ma il reddito di riferimento per agevolazioni fiscali è superiore a euro 15.493,71 e, quindi, non spetta alcuna detrazione.");
        if (ldint(rp + 503) > 0 && r > l1)
            sbLogMessaggioRN(0, "E' stato compilato il rigo RP72 relativo alle detrazioni d'imposta per i lavoratori dipendenti che trasferiscono la loro residenza per motivi di lavoro, ma il reddito di riferimento per agevolazioni fiscali è superiore a euro 30.987,41 e, quindi, non spetta alcuna detrazione.");
    }
    // 10.
    if (QuadroAttivo("740_RP")) sbLimitiErogazioniRP(rn);
    // 11. taxable income and gross tax
    if (c) {
        if (z) Metti(rn, 1187, Min(I(ro, 1698) + I(ro, 1187), (I(rn, 890) - I(aq, 637)).NonNegativo()));
        if (rn[2008] == ' ') {
            Imp v = z ? I(rn, 890) + I(ro, 209) - I(rn, 1187) - I(ro, 540)
                      : I(rn, 890) + I(rn, 209) - I(rn, 1187) - I(rn, 1698) - I(rn, 540);
            if (v.Negativo()) {
                rn[1447] = 'X';
                v = Imp();
            }
            Metti(rn, 1201, v);
        }
        Imp b;
        if (!z) b = I(rn, 1628);
        else if (!Nullo(aq, 420) || !Nullo(aq, 434) || !Nullo(rn, 1620))
            b = Min(Min((I(aq, 434) - I(aq, 637)).NonNegativo() + I(rn, 1620),
                        (I(ro, 890) + I(rn, 1606) - I(aq, 637)).NonNegativo() + I(rn, 1620)),
                    I(rn, 1606) + I(rn, 1620));
        Metti(rn, 1901, I(aq, 455) + b);
        Metti(rn, 1987, Tassa(I(rn, 1901)));
        Metti(rn, 223, I(rn, 1201) + I(rn, 1901));
        Metti(rn, 230, Tassa(I(rn, 223)));
        if (rn[2009] == ' ') {
            Imp v = I(rn, 230) - I(rn, 1987) + I(rp, 1759);
            Metti(rn, 1002, v);
            if (v.Negativo() || fnVerificaEsoneroRN(rn)) {
                rn[1341] = 'X';
                Azzera(rn, 1002);
            }
        }
        if (z) {
            Imp e = (I(rn, 890) - I(aq, 637) - (I(ro, 1698) + I(ro, 1187))).NonNegativo() +
                    (I(rn, 1201) - (I(rn, 890) - I(rn, 1187))) + b;
            Imp t = Tassa(e) - Tassa(b);
            Metti(st.ImpostaRideterminata, 0, t);
            Metti(rn, 27, I(rn, 1002) - t - I(rp, 1759));
        }
        Azzera(rn, 1492);
        if (I(rp, 521).Positivo() && I(rn, 1002).Positivo())
            Metti(rn, 1492, Min(I(rp, 521), I(rn, 1002).Perc(Imp::Da(30)).Arrotonda(1)));
        Metti(rn, 2363, !Nullo(rp, 2004) ? I(rp, 2004) : Imp());
    }
    // 12.
    Metti(rp, 1180, I(rn, 1492));
    // 13. family and work detractions
    Imp d = I(rn, 1044) - I(rn, 1698) + I(rn, 1628) - I(aq, 630);
    if (c) {
        if (z) {
            for (int off : {1740, 1747, 1754, 1917, 1924, 1852, 2027}) Metti(rn, off, I(ro, off));
            rn[2012] = ro[2012];
        } else {
            fnDetrazionePerFasceReddito(rn + 1740, d, -1);
            fnDetrazioneFigli(rn + 1747, rn + 1754, d);
            fnDetrazioneAltriFamiliari(rn + 1917, d);
            sbDetrazioniLavoro(rn + 1924, rn + 1852, rn + 2027, rn + 2012, d, rn, nullptr);
        }
        Imp s = Somme(rn, {1740, 1747, 1754, 1917, 1924, 1852, 2027});
        if (z) s = Min(I(ro, 547), (I(rn, 1002) - I(rn, 27)).NonNegativo());
        Metti(rn, 547, s);
    }
    // 14. credit-limit message
    if (!InSimulazione() && aq[1241] == ' ') {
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
    // 15.
    if (aq[1242] == 'X')
        sbLogMessaggioRN(0, "Nel quadro FA è stata indicata una percentuale di spettanza non prevista dalle Istruzioni Ministeriali. Controllare i dati immessi.");
    if (!WIsCompilato("740_CM") && !Nullo(rn, 4201))
        sbLogMessaggioRN(0, "Dalla Delega Mod. F24 risultano versamenti effettuati a titolo di acconto per l'imposta sostitutiva dovuta dai contribuenti minimi con codici tributo \"1793\" e \"1794\"; da Istruzioni ministeriali, i suddetti versamenti non dovrebbero essere indicati nel rigo RN37 col.4 ma nel quadro LM.");
    // 16.
    {
        bool r = false;
        for (int off : {274, 281, 295, 302, 309, 379, 337, 386}) r = r || !Nullo(rn, off);
        if (r || !Nullo(rn, 209) || WIsCompilato("740_RH1") || WIsCompilato("740_RH2")) aq[1243] = 'X';
    }

    // 17. expense detractions, credits and net tax
    if (c) {
        Metti(rn, 125, I(rp, 1752));
        Metti(rn, 659, I(rp, 1759));
        Metti(rn, 666, I(rn, 2069) + I(rn, 2076) + I(rn, 2209));
        for (int k = 1; k <= 4; ++k) fnDetrazioneCanoni(k, d, rn);
        Azzera(rn, 118);
        if (!Nullo(rp, 970)) Metti(rn, 118, Min(I(rp, 970).Perc(Imp::Da(19)).Arrotonda(1), Imp::Da(1200)));
        Metti(rn, 1838, Somme(rn, {1705, 1712, 1824, 1831, 118}));
        Metti(rn, 568, (I(rn, 1908) - I(rn, 2069)).NonNegativo());
        Metti(rn, 617, (I(rn, 2090) - I(rn, 2076)).NonNegativo());
        Metti(rn, 2195, (I(rn, 2223) - I(rn, 2209)).NonNegativo());
        if (!Nullo(rn, 890) || aq[1243] == 'X') {
            Imp cc = z ? I(rn, 1002) - I(rn, 27) - I(rn, 547) - I(rn, 568) - I(rn, 617) - I(rp, 1036)
                       : I(rn, 1002) - I(rn, 547) - I(rn, 568) - I(rn, 617) - I(rn, 2195) - I(rp, 1036);
            if (!cc.Positivo()) {
                Metti(rn, 393, I(rn, 1838));
                Azzera(rn, 456);
            } else if (cc < I(rn, 1838)) {
                Metti(rn, 393, I(rn, 1838) - cc);
                Metti(rn, 456, I(rn, 1838) - I(rn, 393));
            } else {
                Azzera(rn, 393);
                Metti(rn, 456, I(rn, 1838));
            }
        } else {
            Azzera(rn, 393);
            Metti(rn, 456, I(rn, 1838));
        }
        // 7. expenses at their percentages, reduced above 120000 of income
        Imp s = I(rp, 1194).Perc(Imp::Da(19)) + I(rp, 2018).Perc(Imp::Da(26)) + I(rp, 2025).Perc(Imp::Da(90));
        Imp x;
        if (d <= Imp::Da(120000)) x = s;
        else if (d <= Imp::Da(240000)) x = s * (Imp::Da(240000) - d) / 120000;
        Metti(rn, 146, (x + I(rp, 1187).Perc(Imp::Da(19)) + I(rp, 1124).Perc(Imp::Da(26)) + I(rp, 354).Perc(Imp::Da(30)) +
                       I(rp, 361).Perc(Imp::Da(35))).Arrotonda(1));
        Metti(rn, 1817, Somme(rp, {1075, 1089, 1103, 1780, 1794, 1808, 1822, 1836, 1850, 1864}));
        Metti(rn, 400, (I(rp, 1316).Perc(Imp::Da(50)) + I(rp, 1997).Perc(Imp::Da(110))).Arrotonda(1));
        Metti(rn, 1670, Somme(rp, {1906, 471, 485, 1878, 1892, 1934, 1948, 1962, 1976, 1920}));
        Azzera(rn, 1520);
        if (rp[512] == 'X') {
            if (d <= Imp::Da(120000)) Metti(rn, 1520, Imp::Da(1000));
            else if (d <= Imp::Da(240000)) Metti(rn, 1520, (Imp::Da(1000) * (Imp::Da(240000) - d) / 120000).Arrotonda(1));
        }
        Metti(rn, 1439, I(rp, 514));
        for (int off : {861, 868, 875}) Metti(aq, off, I(aq, off).Arrotonda(1));
        Metti(rn, 62, Min(I(aq, 861) + I(aq, 868) + I(aq, 875), Imp::Da(491)) - I(aq, 875));
        Metti(rn, 104, Somme(rn, {1439, 1492, 1520, 2363}));
        // 14. capped detractions in order
        Imp v = (z ? I(rn, 1002) - I(rn, 27) : I(rn, 1002)) - (I(rn, 547) - I(rn, 1754)).NonNegativo() -
                Somme(rn, {456, 146, 1817, 400, 1670, 62, 104});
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
        // 15. total detractions
        Imp tot = Somme(rn, {547, 456, 146, 1817, 400, 1670, 62, 104, 624, 631, 2202, 575});
        if (z) tot = Min(I(rn, 1002) - I(rn, 27), I(ro, 918));
        Metti(rn, 918, tot);
        // 16.
        Azzera(rn, 1642);
        if (!Nullo(rp, 42) && rp[268] == ' ') {
            Imp v42 = I(rp, 42), soglia = Imp::Da(129);
            if (!Nullo(rp, 26) || !Nullo(rp, 34)) {
                Imp s2 = I(rp, 26) + I(rp, 34);
                Metti(rn, 1642, (s2 < soglia ? (v42 - (soglia - s2)).Perc(Imp::Da(19)) : v42.Perc(Imp::Da(19))).Arrotonda(1));
            } else {
                Metti(rn, 1642, (v42 - soglia).Perc(Imp::Da(19)).NonNegativo().Arrotonda(1));
            }
        }
        // 17. credits
        if (rn[2010] == ' ') Metti(rn, 1649, (I(cr, 28) + I(cr, 35) - I(cr, 42) - I(aq, 385)).NonNegativo());
        if (rn[2011] == ' ') Metti(rn, 1656, (I(cr, 63) - I(cr, 77)).NonNegativo());
        if (rn[273] == ' ') Metti(rn, 1425, I(aq, 133).NonNegativo());
        if (rn[1091] == ' ') Metti(rn, 1432, (I(aq, 889) - I(aq, 714)).NonNegativo());
        if (rn[2068] == ' ') Metti(rn, 2118, I(aq, 770).NonNegativo());
        if (rn[2769] == ' ') Metti(rn, 1138, (I(cr, 265) + I(cr, 230) - I(cr, 237) - I(cr, 437) - I(aq, 1099)).NonNegativo());
        // 18.
        Imp cred = Somme(rn, {1642, 1649, 1656, 1425, 1432, 2118, 1138});
        if (z) cred = Min(I(rn, 1002) - I(rn, 27) - I(rn, 918), I(ro, 1663));
        Metti(rn, 1663, cred);
        // 19. net tax
        Imp netta = I(rn, 1002) - I(rn, 918) - I(rn, 1663);
        if (netta.Negativo()) {
            rn[1448] = 'X';
            netta = Imp();
        }
        Metti(rn, 1030, netta);
        // 20. Campione d'Italia
        Imp campione =
            Somme(rpc, {2257, 2264, 2271, 2299, 2306, 2348, 2355, 2362, 2369, 2376, 2383, 2390, 2397, 2404}) -
            Somme(rp, {2257, 2264, 2271, 2299, 2306, 2313, 2320, 2327, 2334, 2341, 2348, 2355, 2362, 2369,
                       2376, 2383, 2397, 2404}) +
            Somme(rp, {1983, 1990, 1554, 1561});
        Metti(rn, 2013, campione.NonNegativo());
        Imp divisore = I(rn, 890) + I(rn, 1606);
        Imp uno = Imp::Da(1);
        // A zero (or negative) total income leaves no share to reduce.
        Imp q = divisore.Positivo() ? Min(I(rn, 2013) / divisore, uno) : Imp();
        Metti(rn, 1131, (I(rn, 1030) * q * Imp::Da("0.5")).Arrotonda(1));
        Imp q2 = divisore.Positivo() ? Min(I(aq, 1113) / divisore, uno) : Imp();
        Metti(rn, 2419, (I(rn, 1030) * q2 * Imp::Da("0.5")).Arrotonda(1));
        Metti(rn, 1030, I(rn, 1030) - I(rn, 1131) - I(rn, 2419));
    }
    // 21. The rest (residual credits, balance, advances) belongs to quadro RN itself.
    if (rnAttivo) sbCalcolaCreditiSaldoRN(rn, nuovo, z);
    // 34. The second pass ends before the balance: its log is never on.
    if (rnAttivo && log) KelLog_Show(8);
    g_log = logChiamante;
}

}  // namespace rn
