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
    for (int o : off) t = t + L(rec, o);
    return t;
}

Imp Tassa(const Imp& reddito) {
    Imp r;
    fnImpostaLordaPerScaglioni(reddito.b, r.b);
    return r;
}

}  // namespace

void fnImpostaLordaPerScaglioni(const char* reddito, char* risultato) {
    const char* ti = TI();
    Imp r(reddito), imposta;
    for (int i = 0; i < 10; ++i) {
        Imp ampiezza = L(ti, 353 + 7 * i), aliquota = L(ti, 423 + 7 * i);
        if (aliquota.Zero()) break;
        if (cfcmp_Arrot(r.b, ampiezza.b, 5, 7) <= 0) {
            imposta = imposta + Perc(r, aliquota);
            break;
        }
        r = r - ampiezza;
        imposta = imposta + Perc(ampiezza, aliquota);
    }
    M(risultato, 0, Arr(imposta));
}

int fnVerificaEsoneroRN(const char* rn) {
    const char* aq = AQ();
    int flag = 0;
    Imp a7 = L(aq, 7);
    if (L(rn, 890) == a7 + L(rn, 295) + L(rn, 274) + L(rn, 281) && a7 == L(rn, 302) && !a7.Zero()) {
        int giorni = ldint(aq + 1227);
        if (giorni > 0 && Arr(a7 * 365 / giorni) <= Imp::Di(7500)) flag = 1;
        if (Set(rn, 295) && !(L(rn, 295) == L(rn, 1698))) flag = 0;
        if ((Set(rn, 274) || Set(rn, 281)) && L(rn, 274) + L(rn, 281) > Imp::Di(186)) flag = 0;
        else if (flag == 1) return 1;
    }
    Imp fab = L(rn, 295) + L(rn, 274) + L(rn, 281);
    if (L(rn, 890) == fab && fab + L(aq, 441) <= Imp::Di(500) && !Set(rn, 209)) return 1;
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
        Imp gq = Imp::Di(giorni), q = Imp::Di(quota);
        if (tipo == 4) {
            s = s + Arr(Perc(Perc(canone * gq / 365, q), 20), 0);
            alto = alto + Arr(Perc(Imp::Di(2000) * gq / 365, q), 0);
            basso = basso + Arr(Perc(Imp::Di("991.60") * gq / 365, q), 0);
        } else {
            Imp importo;
            if (p <= L(ti, 1669)) importo = L(ti, primo[tipo]);
            else if (p <= L(ti, 1697)) importo = L(ti, secondo[tipo]);
            risultato = risultato + Arr(Perc(importo * gq / 365, q), 0);
        }
    };
    int giorni = ldint(rp + giorniRP[tipo]), quota = ldint(rp + giorniRP[tipo] + 2);
    if (giorni > 0 && quota > 0) {
        calcola(giorni, quota, L(rp, 1438));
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
                    calcola(ldint(r + 22), ldint(r + 24), L(r, 167));
                    if (isamrn(h, r, 0) != 0) break;
                }
        }
    }
    if (tipo != 4) {
        M(rn, campo[tipo], Arr(risultato));
    } else {
        Imp v = Max(Min(s, alto), basso);
        if (p > Imp::Di(15494)) v = Imp();
        M(rn, campo[tipo], Arr(v));
    }
}

void sbLimitiErogazioniRP(const char* rn) {
    if (!QuadroAttivo("740_RP")) return;
    char* rp = RP();
    Imp p = L(rn, 1044) + L(rn, 1628) - L(AQ(), 630), q = L(rn, 1044);
    auto cap = [&](int dst, int src, const Imp& base, int perc) {
        Imp v = L(rp, src), lim = Arr(Perc(base, perc));
        if (v.Positivo() && v > lim) v = lim;
        M(rp, dst, v);
    };
    M(rp, 1131, (Set(rp, 736) && p > Imp::Di(40000)) ? Imp() : L(rp, 736));
    cap(1138, 198, p, 30);
    cap(1145, 222, p, 2);
    cap(1152, 230, p, 2);
    cap(1159, 237, p, 30);
    Imp s = L(rp, 1152) + L(rp, 1159);
    if (s.Positivo() && s > Arr(Perc(p, 30))) Azzera(rp, 1152);
    M(rp, 1250, (Set(rp, 1308) && p > Imp::Di(36000)) ? Imp() : L(rp, 1308));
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
        if (L(aq, 679) > L(rn, 323)) M(rn, 323, L(aq, 679));
        if (L(aq, 651) > L(rn, 344)) M(rn, 344, L(aq, 651));
        if (L(aq, 658) > L(rn, 351)) M(rn, 351, L(aq, 658));
        Imp a = Max0(L(aq, 553));
        if (L(aq, 665) > a) Somma(rn, 358, L(aq, 665) - L(aq, 553));
        a = Max0(L(aq, 854));
        if (L(aq, 686) > a) Somma(rn, 358, L(aq, 686) - L(aq, 854));
        if (Set(aq, 679)) Azzera(rn, 34);
        if (Set(aq, 686) && L(aq, 854).Negativo()) M(rn, 55, L(rn, 55) - (Imp() - L(aq, 854)));
        Imp base = L(rn, 344) + L(rn, 351) + L(rn, 358) + L(rn, 288);
        esente = Min(Min(L(aq, 644) + L(aq, 623) + L(aq, 672),
                         Max0(base - L(aq, 651) - L(aq, 658) - L(aq, 665))),
                     Max0(base - L(aq, 343) - L(aq, 350) - L(aq, 357)));
    }
    // 4. totals
    M(rn, 883, Somme(rn, {274, 281, 295, 302, 309, 323, 344, 351, 358, 365, 379, 316, 330, 337, 463, 288, 386, 174}));
    M(rn, 167, L(rn, 34) + L(rn, 55) + (z ? L(aq, 693) + L(aq, 700) : Imp()));
    M(rn, 897, Somme(rn, {407, 435, 449, 470, 477, 974, 484, 764, 505, 442, 582, 491, 498, 414, 512, 526}));
    // 5. second-pass income from the first pair
    if (rnAttivo && st.bSecondoPassaggio == 1 &&
        ((rn[272] == 'N' && rn[1338] == 'X') || rn[272] == 'S')) {
        Imp v = L(rn, 1349) + L(rn, 1872) + L(rn, 701);
        if (v.Positivo()) Somma(rn, 883, v);
        else Somma(rn, 167, Imp() - v);
    }
    // 6. income
    if (c) {
        M(rn, 48, Min(L(rp, 2257), L(rn, 274)) + Min(L(rp, 2264), L(rn, 281)) +
                      Min(L(rp, 2271), L(rn, 295)) + Min(L(rp, 2376) + L(rp, 2383), L(rn, 309)) +
                      Min(L(rp, 2397) + L(rp, 2404), Somme(rn, {379, 316, 330, 337, 463})) +
                      Min(L(rp, 2299), L(rn, 386)) + Min(L(rp, 2306), L(rn, 365)) + L(rp, 2313) +
                      L(rp, 2341));
        M(rn, 216, L(rn, 883) - L(rn, 167) - L(rn, 48) - (z ? esente : Imp()));
        if (L(aq, 448).Negativo()) Azzera(aq, 448);
        if (L(aq, 812).Negativo()) Azzera(aq, 812);
        M(rn, 237, Min(L(aq, 343), L(aq, 448)) + Min(L(aq, 350), L(aq, 812)) + L(aq, 357));
        if (z) {
            Imp s = Somme(aq, {651, 658, 679, 665, 686});
            if (s > L(rn, 237)) M(rn, 237, s);
        }
        M(rn, 1620, L(aq, 462));
        if (rn[1627] == ' ') {
            Imp t = L(rn, 216) - L(rn, 1945) - L(rn, 1698);
            Imp u = t <= Imp::Di(9296) ? L(rn, 1945) : Imp();
            Imp w = Max0(Max(L(rn, 237), L(rn, 216) - u));
            M(rn, 1606, Min(Min(w, L(aq, 420) - L(aq, 427)), L(aq, 434)));
        }
        M(rn, 1628, L(rn, 1620) + L(rn, 1606));
        M(rn, 1613, L(aq, 420) - L(aq, 427) - L(rn, 1606));
        Imp r244 = (Set(rn, 237) && L(rn, 237) > L(rn, 216)) ? L(rn, 237) : L(rn, 216);
        M(rn, 244, r244 - L(rn, 1606) + L(aq, 630));
        if (Set(aq, 14) && L(rn, 216) - L(rn, 1698) - L(aq, 14) > Imp::Di(9296)) aq[1240] = 'X';
        M(rn, 251, L(rn, 883) - L(rn, 237));
        M(rn, 265, L(rn, 251) < L(rn, 167) ? L(rn, 167) - L(rn, 251) : Imp());
        if (!Set(aq, 819)) M(rn, 209, Somme(aq, {42, 56, 70, 77, 763, 735, 742, 749, 756}));
    }
    // 7.
    if (Set(aq, 819)) M(rn, 4229, Somme(aq, {42, 56, 70, 77, 763, 819, 735, 742, 749, 756}));
    // 8. total income
    if (c) {
        M(rn, 1938, L(rn, 216));
        M(rn, 1952, L(rn, 1938) - L(rn, 1945));
        M(rn, 1959, L(rn, 1698));
        M(rn, 1966, L(rn, 1952) - L(rn, 1959));
        if (L(rn, 1966) > Imp::Di(9296) || L(rn, 1966).Negativo()) {
            M(rn, 1973, L(rn, 244));
            M(rn, 1980, L(rn, 897));
        } else {
            if (Set(rn, 1945)) {
                Imp v = L(rn, 1952);
                if (L(rn, 237) > v) v = L(rn, 237);
                M(rn, 1973, v - L(rn, 1606) + L(aq, 630));
            } else {
                M(rn, 1973, L(rn, 244));
            }
            M(rn, 1980, L(rn, 897) - L(aq, 574));
        }
        M(rn, 540, Min(L(rn, 209), L(rn, 265)));
        M(rn, 533, L(rn, 237));
        M(rn, 890, L(rn, 1973));
        M(rn, 1044, Max0(L(rn, 890) + L(aq, 441) + L(rn, 680) + L(aq, 259)));
        M(rn, 1187, L(rp, 1201));
    }
    // 9. rent messages
    {
        Imp r = L(rn, 1044) + L(rn, 1628) - L(aq, 630);
        Imp l1 = Imp::Di(30987), l2 = Imp::Di(15494);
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
        if (z) M(rn, 1187, Min(L(ro, 1698) + L(ro, 1187), Max0(L(rn, 890) - L(aq, 637))));
        if (rn[2008] == ' ') {
            Imp v = z ? L(rn, 890) + L(ro, 209) - L(rn, 1187) - L(ro, 540)
                      : L(rn, 890) + L(rn, 209) - L(rn, 1187) - L(rn, 1698) - L(rn, 540);
            if (v.Negativo()) {
                rn[1447] = 'X';
                v = Imp();
            }
            M(rn, 1201, v);
        }
        Imp b;
        if (!z) b = L(rn, 1628);
        else if (Set(aq, 420) || Set(aq, 434) || Set(rn, 1620))
            b = Min(Min(Max0(L(aq, 434) - L(aq, 637)) + L(rn, 1620),
                        Max0(L(ro, 890) + L(rn, 1606) - L(aq, 637)) + L(rn, 1620)),
                    L(rn, 1606) + L(rn, 1620));
        M(rn, 1901, L(aq, 455) + b);
        M(rn, 1987, Tassa(L(rn, 1901)));
        M(rn, 223, L(rn, 1201) + L(rn, 1901));
        M(rn, 230, Tassa(L(rn, 223)));
        if (rn[2009] == ' ') {
            Imp v = L(rn, 230) - L(rn, 1987) + L(rp, 1759);
            M(rn, 1002, v);
            if (v.Negativo() || fnVerificaEsoneroRN(rn)) {
                rn[1341] = 'X';
                Azzera(rn, 1002);
            }
        }
        if (z) {
            Imp e = Max0(L(rn, 890) - L(aq, 637) - (L(ro, 1698) + L(ro, 1187))) +
                    (L(rn, 1201) - (L(rn, 890) - L(rn, 1187))) + b;
            Imp t = Tassa(e) - Tassa(b);
            M(st.ImpostaRideterminata, 0, t);
            M(rn, 27, L(rn, 1002) - t - L(rp, 1759));
        }
        Azzera(rn, 1492);
        if (L(rp, 521).Positivo() && L(rn, 1002).Positivo())
            M(rn, 1492, Min(L(rp, 521), Arr(Perc(L(rn, 1002), 30))));
        M(rn, 2363, Set(rp, 2004) ? L(rp, 2004) : Imp());
    }
    // 12.
    M(rp, 1180, L(rn, 1492));
    // 13. family and work detractions
    Imp d = L(rn, 1044) - L(rn, 1698) + L(rn, 1628) - L(aq, 630);
    if (c) {
        if (z) {
            for (int off : {1740, 1747, 1754, 1917, 1924, 1852, 2027}) M(rn, off, L(ro, off));
            rn[2012] = ro[2012];
        } else {
            fnDetrazionePerFasceReddito(rn + 1740, d, -1);
            fnDetrazioneFigli(rn + 1747, rn + 1754, d);
            fnDetrazioneAltriFamiliari(rn + 1917, d);
            sbDetrazioniLavoro(rn + 1924, rn + 1852, rn + 2027, rn + 2012, d, rn, nullptr);
        }
        Imp s = Somme(rn, {1740, 1747, 1754, 1917, 1924, 1852, 2027});
        if (z) s = Min(L(ro, 547), Max0(L(rn, 1002) - L(rn, 27)));
        M(rn, 547, s);
    }
    // 14. credit-limit message
    if (!InSimulazione() && aq[1241] == ' ') {
        st.b.Messaggio[0] = '\0';
        int y = st.nAnnoRN + 1;
        bool vecchio = y < 2021;
        if (L(aq, 329) > Imp::Di(vecchio ? 700000 : 2000000) && L(aq, 35) >= Imp::Di(250000) + L(aq, 336)) {
            std::strcpy(st.b.Messaggio, "Il totale dei crediti d'imposta utilizzati nel quadro RU è superiore o uguale al limite di 250.000 euro. In queste condizioni non si dovrebbero utilizzare i suddetti crediti all'interno del presente quadro (Rigo RN35).");
        } else if (L(aq, 35) + L(aq, 329) >= Imp::Di(vecchio ? 950000 : 2250000) + L(aq, 336)) {
            std::snprintf(st.b.Messaggio, AreaStato, "La somma dei crediti utilizzati nel quadro RU, nonché degli altri crediti compensati mediante Mod. F24, ha raggiunto il limite del credito da utilizzare in compensazione di euro %s. In questa condizione non si dovrebbero utilizzare i suddetti crediti  all'interno del presente quadro (Rigo RN35).",
                          vecchio ? "950.000" : "2.250.000");
        }
        if (st.b.Messaggio[0]) sbLogMessaggioRN(1, st.b.Messaggio);
    }
    // 15.
    if (aq[1242] == 'X')
        sbLogMessaggioRN(0, "Nel quadro FA è stata indicata una percentuale di spettanza non prevista dalle Istruzioni Ministeriali. Controllare i dati immessi.");
    if (!WIsCompilato("740_CM") && Set(rn, 4201))
        sbLogMessaggioRN(0, "Dalla Delega Mod. F24 risultano versamenti effettuati a titolo di acconto per l'imposta sostitutiva dovuta dai contribuenti minimi con codici tributo \"1793\" e \"1794\"; da Istruzioni ministeriali, i suddetti versamenti non dovrebbero essere indicati nel rigo RN37 col.4 ma nel quadro LM.");
    // 16.
    {
        bool r = false;
        for (int off : {274, 281, 295, 302, 309, 379, 337, 386}) r = r || Set(rn, off);
        if (r || Set(rn, 209) || WIsCompilato("740_RH1") || WIsCompilato("740_RH2")) aq[1243] = 'X';
    }

    // 17. expense detractions, credits and net tax
    if (c) {
        M(rn, 125, L(rp, 1752));
        M(rn, 659, L(rp, 1759));
        M(rn, 666, L(rn, 2069) + L(rn, 2076) + L(rn, 2209));
        for (int k = 1; k <= 4; ++k) fnDetrazioneCanoni(k, d, rn);
        Azzera(rn, 118);
        if (Set(rp, 970)) M(rn, 118, Min(Arr(Perc(L(rp, 970), 19)), Imp::Di(1200)));
        M(rn, 1838, Somme(rn, {1705, 1712, 1824, 1831, 118}));
        M(rn, 568, Max0(L(rn, 1908) - L(rn, 2069)));
        M(rn, 617, Max0(L(rn, 2090) - L(rn, 2076)));
        M(rn, 2195, Max0(L(rn, 2223) - L(rn, 2209)));
        if (Set(rn, 890) || aq[1243] == 'X') {
            Imp cc = z ? L(rn, 1002) - L(rn, 27) - L(rn, 547) - L(rn, 568) - L(rn, 617) - L(rp, 1036)
                       : L(rn, 1002) - L(rn, 547) - L(rn, 568) - L(rn, 617) - L(rn, 2195) - L(rp, 1036);
            if (!cc.Positivo()) {
                M(rn, 393, L(rn, 1838));
                Azzera(rn, 456);
            } else if (cc < L(rn, 1838)) {
                M(rn, 393, L(rn, 1838) - cc);
                M(rn, 456, L(rn, 1838) - L(rn, 393));
            } else {
                Azzera(rn, 393);
                M(rn, 456, L(rn, 1838));
            }
        } else {
            Azzera(rn, 393);
            M(rn, 456, L(rn, 1838));
        }
        // 7. expenses at their percentages, reduced above 120000 of income
        Imp s = Perc(L(rp, 1194), 19) + Perc(L(rp, 2018), 26) + Perc(L(rp, 2025), 90);
        Imp x;
        if (d <= Imp::Di(120000)) x = s;
        else if (d <= Imp::Di(240000)) x = s * (Imp::Di(240000) - d) / 120000;
        M(rn, 146, Arr(x + Perc(L(rp, 1187), 19) + Perc(L(rp, 1124), 26) + Perc(L(rp, 354), 30) +
                       Perc(L(rp, 361), 35)));
        M(rn, 1817, Somme(rp, {1075, 1089, 1103, 1780, 1794, 1808, 1822, 1836, 1850, 1864}));
        M(rn, 400, Arr(Perc(L(rp, 1316), 50) + Perc(L(rp, 1997), 110)));
        M(rn, 1670, Somme(rp, {1906, 471, 485, 1878, 1892, 1934, 1948, 1962, 1976, 1920}));
        Azzera(rn, 1520);
        if (rp[512] == 'X') {
            if (d <= Imp::Di(120000)) M(rn, 1520, Imp::Di(1000));
            else if (d <= Imp::Di(240000)) M(rn, 1520, Arr(Imp::Di(1000) * (Imp::Di(240000) - d) / 120000));
        }
        M(rn, 1439, L(rp, 514));
        for (int off : {861, 868, 875}) M(aq, off, Arr(L(aq, off)));
        M(rn, 62, Min(L(aq, 861) + L(aq, 868) + L(aq, 875), Imp::Di(491)) - L(aq, 875));
        M(rn, 104, Somme(rn, {1439, 1492, 1520, 2363}));
        // 14. capped detractions in order
        Imp v = (z ? L(rn, 1002) - L(rn, 27) : L(rn, 1002)) - Max0(L(rn, 547) - L(rn, 1754)) -
                Somme(rn, {456, 146, 1817, 400, 1670, 62, 104});
        if (z) M(rn, 624, L(ro, 624));
        else M(rn, 624, v.Positivo() ? Min(L(rn, 568), v) : Imp());
        v = v - L(rn, 624);
        if (v.Positivo()) {
            M(rn, 631, Min(L(rn, 617), v));
            M(rn, 1478, L(rn, 617) - L(rn, 631));
        } else {
            Azzera(rn, 631);
            M(rn, 1478, L(rn, 617));
        }
        v = v - L(rn, 631);
        if (v.Positivo()) {
            M(rn, 2202, Min(L(rn, 2195), v));
            M(rn, 2230, L(rn, 2195) - L(rn, 2202));
        } else {
            Azzera(rn, 2202);
            M(rn, 2230, L(rn, 2195));
        }
        M(rn, 561, L(rp, 1036));
        v = v - L(rn, 2202);
        if (v.Positivo()) {
            M(rn, 575, Min(L(rn, 561), v));
            M(rn, 673, L(rn, 561) - L(rn, 575));
        } else {
            Azzera(rn, 575);
            M(rn, 673, L(rn, 561));
        }
        // 15. total detractions
        Imp tot = Somme(rn, {547, 456, 146, 1817, 400, 1670, 62, 104, 624, 631, 2202, 575});
        if (z) tot = Min(L(rn, 1002) - L(rn, 27), L(ro, 918));
        M(rn, 918, tot);
        // 16.
        Azzera(rn, 1642);
        if (Set(rp, 42) && rp[268] == ' ') {
            Imp v42 = L(rp, 42), soglia = Imp::Di(129);
            if (Set(rp, 26) || Set(rp, 34)) {
                Imp s2 = L(rp, 26) + L(rp, 34);
                M(rn, 1642, Arr(s2 < soglia ? Perc(v42 - (soglia - s2), 19) : Perc(v42, 19)));
            } else {
                M(rn, 1642, Arr(Max0(Perc(v42 - soglia, 19))));
            }
        }
        // 17. credits
        if (rn[2010] == ' ') M(rn, 1649, Max0(L(cr, 28) + L(cr, 35) - L(cr, 42) - L(aq, 385)));
        if (rn[2011] == ' ') M(rn, 1656, Max0(L(cr, 63) - L(cr, 77)));
        if (rn[273] == ' ') M(rn, 1425, Max0(L(aq, 133)));
        if (rn[1091] == ' ') M(rn, 1432, Max0(L(aq, 889) - L(aq, 714)));
        if (rn[2068] == ' ') M(rn, 2118, Max0(L(aq, 770)));
        if (rn[2769] == ' ') M(rn, 1138, Max0(L(cr, 265) + L(cr, 230) - L(cr, 237) - L(cr, 437) - L(aq, 1099)));
        // 18.
        Imp cred = Somme(rn, {1642, 1649, 1656, 1425, 1432, 2118, 1138});
        if (z) cred = Min(L(rn, 1002) - L(rn, 27) - L(rn, 918), L(ro, 1663));
        M(rn, 1663, cred);
        // 19. net tax
        Imp netta = L(rn, 1002) - L(rn, 918) - L(rn, 1663);
        if (netta.Negativo()) {
            rn[1448] = 'X';
            netta = Imp();
        }
        M(rn, 1030, netta);
        // 20. Campione d'Italia
        Imp campione =
            Somme(rpc, {2257, 2264, 2271, 2299, 2306, 2348, 2355, 2362, 2369, 2376, 2383, 2390, 2397, 2404}) -
            Somme(rp, {2257, 2264, 2271, 2299, 2306, 2313, 2320, 2327, 2334, 2341, 2348, 2355, 2362, 2369,
                       2376, 2383, 2397, 2404}) +
            Somme(rp, {1983, 1990, 1554, 1561});
        M(rn, 2013, Max0(campione));
        Imp divisore = L(rn, 890) + L(rn, 1606);
        Imp uno = Imp::Di(1);
        // A zero (or negative) total income leaves no share to reduce.
        Imp q = divisore.Positivo() ? Min(L(rn, 2013) / divisore, uno) : Imp();
        M(rn, 1131, Arr(L(rn, 1030) * q * Imp::Di("0.5")));
        Imp q2 = divisore.Positivo() ? Min(L(aq, 1113) / divisore, uno) : Imp();
        M(rn, 2419, Arr(L(rn, 1030) * q2 * Imp::Di("0.5")));
        M(rn, 1030, L(rn, 1030) - L(rn, 1131) - L(rn, 2419));
    }
    // 21. The rest (residual credits, balance, advances) belongs to quadro RN itself.
    if (rnAttivo) sbCalcolaCreditiSaldoRN(rn, nuovo, z);
    // 34. The second pass ends before the balance: its log is never on.
    if (rnAttivo && log) KelLog_Show(8);
    g_log = logChiamante;
}

}  // namespace rn
