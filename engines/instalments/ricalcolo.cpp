// The recalculation of the whole plan after every change: the instalment counts, the VAT balance
// with its surcharge, the late-payment percentage, the surcharges and totals of the summary, the
// due date and interest percentage of each instalment, and each debt line's share of every
// instalment. It works on the back end's summary and slots only.
#include <cstdio>
#include <cstring>

#include "engines/instalments/rat02_interno.h"
#include "kel32/kel32.h"
#include "services/servizirate.h"

namespace rat02 {

namespace {

constexpr int CodicePianoEredi = 20;         // paid in one instalment
constexpr const char* MaggiorazioneIva = "1.60";
constexpr const char* MaggiorazioneGiorno = "0.4";  // the deferral's surcharge for 11 days
constexpr int GiorniFinestra = 11;
constexpr int GiorniAnticipo = 10;           // the first payment may come this much before the table's date
constexpr const char* UnCentesimo = "0.01";

void AzzeraData(char* rec, int off) { cfinit(rec, off, 4, 6); }
bool DataVuota(const char* rec, int off) { return TestCampo(rec, off, 4, 6) == 0; }

// 3c: line 01 rebuilt from the VAT balance as collected and its surcharge.
void sbSaldoIva(char* r) {
    Imp totali = I(r, riep::Totali) - I(r, Deb(LineaIva));
    const bool manualeIva = r[riep::InsManIva] == 'X';
    if (!Nullo(r, riep::SaldoIva)) {
        if (!manualeIva) Metti(r, riep::PercMaggIva, Imp::Da(MaggiorazioneIva));
        const Imp maggiorazione = I(r, riep::SaldoIva).Perc(I(r, riep::PercMaggIva)).Arrotonda(0);
        Metti(r, Deb(LineaIva), I(r, riep::SaldoIva) + maggiorazione);
    } else {
        if (!manualeIva) Azzera(r, riep::PercMaggIva);
        Azzera(r, Deb(LineaIva));
    }
    Metti(r, riep::Totali, totali + I(r, Deb(LineaIva)));
}

// The deferral's first payment: QRTDATA1RATA brought into the ten days before the table's first
// date, instalment 1 due on the suite's due date of that payment, and the surcharge of the days
// from the start of the window to that due date (0.4 percent for the whole window of 11 days).
Imp sbRegolaPrimoPagamento(char* r, const Imp& iniziale) {
    Scadenzario& sc = S().scadenze;
    char primaData[4];
    stdata(sc.primaData, primaData, 8);
    const long prima = suite::NumeroGiornoData(primaData);
    const long inizio = prima - GiorniAnticipo;
    long pagamento = suite::NumeroGiornoData(r + riep::Data1Rata);
    if (pagamento == 0 || pagamento > prima) pagamento = prima;
    else if (pagamento < inizio) pagamento = inizio;
    suite::DataDaNumeroGiorno(pagamento, r + riep::Data1Rata);
    char scadenza[4];
    std::memcpy(scadenza, r + riep::Data1Rata, 4);
    WfnDeterminaDataScadenza(scadenza);
    char testo[9] = {};
    lddata(scadenza, testo);
    std::snprintf(sc.voci[0].data, sizeof sc.voci[0].data, "%-8.8s", testo);
    if (pagamento >= prima) return iniziale;
    const int giorni = static_cast<int>(suite::NumeroGiornoData(scadenza) - inizio + 1);
    char p[LunghezzaImporto];
    mul_intdec(giorni, DecConst(MaggiorazioneGiorno), p);
    div_dec2int(p, GiorniFinestra);
    RedArrotEuroEx(p, LunghezzaImporto, 0, 3);
    if (r[riep::Arrot2Dec] == 'X') RedArrotEuroEx(p, LunghezzaImporto, 0, 2);
    return I(p, 0);
}

// 3d: the late-payment percentage of the other taxes.
void sbPercentualeMora(char* r) {
    const auto senzaMaggiorazione = [r] {
        AzzeraData(r, riep::Data1Rata);
        r[riep::Arrot2Dec] = ' ';
        Azzera(r, riep::PercMaggUnc);
    };
    if (S().proroga && r[riep::SpostVers] == 'X') {
        r[riep::FlagMaggTab] = 'N';
        senzaMaggiorazione();
        return;
    }
    if (r[riep::FlagMaggTab] != 'S') {
        senzaMaggiorazione();
        return;
    }
    const char* d = S().lpDichiarazione;
    Imp p;
    if (d && ldlong(d + strdich::FlagStudio) != 0) p = I(d, strdich::PercentualeMaggiorazione);
    const int codice = N(r, riep::CodTabRat);
    if (S().proroga && (codice == 6 || codice == 8)) p = sbRegolaPrimoPagamento(r, p);
    else AzzeraData(r, riep::Data1Rata);
    S().percentualeMora = p;
    Metti(r, riep::PercMaggUnc, p);
}

// 4: the surcharge share of an instalment k of a line of c instalments with the surcharge M.
Imp QuotaMaggiorazione(const Imp& M, int c, int k) {
    const Imp centesimo = Imp::Da(UnCentesimo);
    Imp s = M.Diviso(c).Arrotonda(0);
    if (s.Zero()) return k == c ? M : Imp();
    if (s > centesimo) {
        if (k == c && s.Per(c) != M) s = s - (s.Per(c) - M);
        return s.Negativo() ? Imp() : s;
    }
    // Small surcharges go one cent at a time to the first instalments, the last of them
    // taking what is left.
    int j = c;
    for (int t = 1; t <= c; ++t)
        if (M.Diviso(t) <= centesimo) {
            j = t;
            break;
        }
    if (k > j) return Imp();
    if (k == j && s.Per(j) != M) s = s - (s.Per(j) - M);
    return s;
}

}  // namespace

void sbRicalcolaPianoRate() {
    char* r = S().riepilogo;
    // 1. manual mode types the VAT surcharge by hand
    if (Manuale(r)) r[riep::InsManIva] = 'X';
    // 2. the heirs' table is paid at once
    if (N(r, riep::CodTabRat) == CodicePianoEredi) MettiN(r, riep::NRateUnico, 1);
    // 3. counts, VAT balance and late-payment percentage of the automatic mode
    if (Automatico(r)) {
        sbNumeroRateMinimo(r);
        sbAssegnaNumeroRate(r);
        sbSaldoIva(r);
        sbPercentualeMora(r);
    }
    if (!Automatico(r) && r[riep::FlagMaggTab] == 'N') {
        AzzeraData(r, riep::Data1Rata);
        Azzera(r, riep::PercMaggUnc);
    }
    // 5. surcharges and totals
    sbCalcolaMaggiorazioni(r);
    // 6. running totals
    for (auto& p : S().progressivi) p = Imp();
    // 7. the slots
    for (int k = 1; k <= NumeroRate; ++k) sbAzzeraRata(Slot(k));
    // 8. due dates and percentages
    sbScadenzeRate(r);
    // 9. shares
    sbRipartisciRate(r);
    std::memcpy(r + riep::DataSc1, Slot(1) + rata::DataScad, 4);
}

void sbNumeroRateMinimo(char* r) {
    for (int n = 1; n <= NumeroDebiti(); ++n) {
        if (Nullo(r, Deb(n))) AzzeraN(r, NRat(n));
        else if (N(r, NRat(n)) == 0) MettiN(r, NRat(n), 1);
    }
}

void sbAssegnaNumeroRate(char* r) {
    const int unico = N(r, riep::NRateUnico);
    if (unico > S().scadenze.lunghezza) return;
    for (int n = 1; n <= NumeroDebiti(); ++n) {
        if (Nullo(r, Deb(n))) {
            AzzeraN(r, NRat(n));
            continue;
        }
        switch (TipoLinea(n)) {
            case 1:
                if (unico != 0) MettiN(r, NRat(n), 1);
                break;
            case 2:
                if (unico > 0) MettiN(r, NRat(n), unico);
                break;
            case 9:
                if (unico > 0) fnNumeroRateDaTributo(r, NRat(n), n);
                break;
        }
    }
    MettiN(r, riep::CopiaNRateUnico, unico);
}

void sbCalcolaMaggiorazioni(char* r) {
    const bool applicata = r[riep::FlagMaggTab] == 'S';
    Imp totale;
    for (int n = 1; n <= NumeroDebiti(); ++n) {
        if (r[riep::CalcMan] != 'S') {
            if (applicata) Metti(r, Maggior(n), I(r, Deb(n)).Perc(S().percentualeMora).Arrotonda(0));
            else Azzera(r, Maggior(n));
        }
        if (!applicata) Azzera(r, Maggior(n));
        Metti(r, Totale(n), I(r, Deb(n)) + I(r, Maggior(n)));
        totale += I(r, Maggior(n));
    }
    Metti(r, riep::MaggiorTotal, totale);
    Metti(r, riep::TotaleTot, I(r, riep::Totali) + totale);
}

void sbAzzeraRata(char* slot) {
    const bool automatico = Automatico(S().riepilogo);
    if (automatico) AzzeraData(slot, rata::DataScad);
    for (int n = 1; n <= NumeroDebiti(); ++n) {
        Azzera(slot, ImpDeb(n));
        Azzera(slot, Magg(n));
        Azzera(slot, Int(n));
        Azzera(slot, Vers(n));
        if (automatico) Azzera(slot, Rata(n));
    }
}

void sbScadenzeRate(char* r) {
    const int n = fnNumeroRateMax(r);
    for (int k = 1; k <= NumeroRate; ++k) {
        Azzera(Slot(k), rata::PercRata);
        Azzera(Slot(k), rata::ImpTotGen1);
    }
    if (n < 1 || n > NumeroRate) return;
    for (int k = 1; k <= n; ++k) {
        char* s = Slot(k);
        const VoceScadenza& v = S().scadenze.voci[k - 1];
        if (!(Manuale(r) && !DataVuota(s, rata::DataScad))) stdata(v.data, s + rata::DataScad, 8);
        Metti(s, rata::PercRata, Imp::Da(v.percentuale));
    }
}

void sbRipartisciRate(char* r) {
    for (int k = 1; k <= NumeroRate; ++k) {
        char* s = Slot(k);
        if (DataVuota(s, rata::DataScad)) continue;
        for (int n = 2; n <= NumeroDebiti(); ++n) sbRipartisciDebito(r, s, k, n);
        if (NumeroDebiti() >= LineaIva) sbRipartisciDebitoIVA(r, s, k);
        sbTotaleRata(s);
    }
}

void sbRipartisciDebito(const char* r, char* s, int k, int n) {
    const int c = N(r, NRat(n));
    if (k > c) return;
    // 2. the line's debt
    std::memcpy(s + ImpDeb(n), r + Deb(n), LunghezzaImporto);
    // 3. the debt share; the last instalment takes what rounding left over
    if (Automatico(r)) {
        Imp quota = I(s, ImpDeb(n)).Diviso(c).Arrotonda(0);
        S().progressivi[n] += quota;
        if (k == c) quota += I(s, ImpDeb(n)) - S().progressivi[n];
        Metti(s, Rata(n), quota);
    }
    // 4. the surcharge share
    Azzera(s, Magg(n));
    if (r[riep::FlagMaggTab] == 'S') Metti(s, Magg(n), QuotaMaggiorazione(I(r, Maggior(n)), c, k));
    // 5. interest at the percentage of the schedule's entry
    const Imp base = I(s, Rata(n)) + I(s, Magg(n));
    Metti(s, Int(n), base.Perc(Imp::Da(S().scadenze.voci[k - 1].percentuale)).Arrotonda(0));
    Metti(s, Vers(n), base + I(s, Int(n)));
}

void sbRipartisciDebitoIVA(const char* r, char* s, int k) { sbRipartisciDebito(r, s, k, LineaIva); }

void sbTotaleRata(char* s) {
    Imp totale;
    for (int n = 1; n <= NumeroDebiti(); ++n) totale += I(s, Vers(n));
    Metti(s, rata::ImpTotGen1, totale);
}

}  // namespace rat02
