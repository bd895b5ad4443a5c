// The RN computation: total income, taxable income, gross tax by brackets, the detractions and
// the net tax.
#include <cstddef>
#include <cstring>

#include "engines/sections/campi_quadri.h"
#include "engines/totals/campi_locazioni.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/campi_tabella.h"
#include "engines/totals/rn_interno.h"
#include "isam/isam.h"
#include "ret/contesto.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace rn {

using namespace campo;
using namespace altri;
using namespace tabella;

namespace {

int g_log = 0;

void sbLogMessaggioRN(int livello, const char* testo) {
    if (g_log) KelLog(0, 0, 0, livello, testo, "");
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
        if (r.ConfrontaAlCentesimo(ampiezza) <= 0) {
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
    Imp a7 = I(aq, AQIMP0007);
    if (I(rn, RedditoComplessivo) == a7 + I(rn, RNIMP0295) + I(rn, RNIMP0274) + I(rn, RNIMP0281) &&
        a7 == I(rn, RNIMP0302) && !a7.Zero()) {
        int giorni = ldint(aq + altri::GiorniPensione);
        if (giorni > 0 && (a7 * 365 / giorni).Arrotonda(1) <= Imp::Da(7500)) flag = 1;
        if (!Nullo(rn, RNIMP0295) && !(I(rn, RNIMP0295) == I(rn, DeduzioneImponibile))) flag = 0;
        if ((!Nullo(rn, RNIMP0274) || !Nullo(rn, RNIMP0281)) &&
            I(rn, RNIMP0274) + I(rn, RNIMP0281) > Imp::Da(186))
            flag = 0;
        else if (flag == 1) return 1;
    }
    Imp fab = I(rn, RNIMP0295) + I(rn, RNIMP0274) + I(rn, RNIMP0281);
    if (I(rn, RedditoComplessivo) == fab && fab + I(aq, AQIMP0441) <= Imp::Da(500) &&
        Nullo(rn, RedditoAssorbePerdite))
        return 1;
    return flag;
}

void fnDetrazioneCanoni(int tipo, const Imp& p, char* rn) {
    static const int giorniRP[5] = {0, oneri::GiorniInquilini, oneri::GiorniCanoneConvenzionale,
                                    oneri::GiorniTrasferimentoLavoro, oneri::GiorniGiovaniInquilini};
    // The share of the detraction in per cent beside each kind's days: an amount, as quadro RP's
    // form lays it ("50,00").
    static const int quotaRP[5] = {0, oneri::RP71Cod1Percentuale, oneri::RP71Cod2Percentuale,
                                   oneri::RP72Percentuale, oneri::RP71Cod4Percentuale};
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
    // `alCentesimo`: each amount rounded to the cent before it is added. The rows are; the single
    // entry of kinds 1-3 is not, so that only the final rounding to the euro applies to it.
    auto calcola = [&](int giorni, const Imp& q, const Imp& canone, bool alCentesimo) {
        Imp gq = Imp::Da(giorni);
        if (tipo == 4) {
            s = s + (canone * gq / 365).Perc(q).Perc(Imp::Da(20)).Arrotonda(0);
            alto = alto + (Imp::Da(2000) * gq / 365).Perc(q).Arrotonda(0);
            static const Imp minimo = Imp::Da("991.60");  // read from its text once, as the half below
            basso = basso + (minimo * gq / 365).Perc(q).Arrotonda(0);
        } else {
            Imp importo;
            if (p <= I(ti, CanoniLimite1)) importo = I(ti, primo[tipo]);
            else if (p <= I(ti, CanoniLimite2)) importo = I(ti, secondo[tipo]);
            const Imp v = (importo * gq / 365).Perc(q);
            risultato = risultato + (alCentesimo ? v.Arrotonda(0) : v);
        }
    };
    const int giorni = ldint(rp + giorniRP[tipo]);
    const Imp quota = I(rp, quotaRP[tipo]);
    if (giorni > 0 && quota.Positivo()) {
        calcola(giorni, quota, I(rp, oneri::CanoneGiovaniInquilini), false);
    } else {
        int h = ArchivioForm(ArchivioRN::QuadroRP);
        // Only the declarant's rows are taken: an archive known to hold none of them (the key's
        // first 17 bytes are the expenses record's) is not read, and no area is laid for it.
        if (h >= 0 && !NotoVuoto(h, rp)) {
            Rec area;  // all blanks, as the 8 KB area always was
            char* r = area.p();
            std::memcpy(r, rp, 17);
            stint(0, r + quadri::rp::Numero);
            r[quadri::rp::Tipo] = sezione[tipo];
            std::memset(r + quadri::rp::Modulo, 0, 2);
            static_assert(quadri::rp::Numero + 2 <= kTestata && quadri::rp::Tipo < kTestata &&
                          quadri::rp::Modulo + 2 <= kTestata);
            const auto leggi = [&](int e) {
                area.Letto(h);
                return e;
            };
            if (leggi(isamrg(h, r, 0)) == 0)
                while (std::memcmp(r, rp, 17) == 0 && r[quadri::rp::Tipo] == sezione[tipo]) {
                    calcola(ldint(r + locazioni::Giorni), I(r, locazioni::Quota), I(r, locazioni::Canone), true);
                    if (leggi(isamrn(h, r, 0)) != 0) break;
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
    Imp p = I(rn, RedditoComplessivoEsteso) + I(rn, AgevolazioneTotale) - I(AQ(), AQIMP0630),
        q = I(rn, RedditoComplessivoEsteso);
    auto cap = [&](int dst, int src, const Imp& base, int perc) {
        Imp v = I(rp, src), lim = base.Perc(Imp::Da(perc)).Arrotonda(1);
        if (v.Positivo() && v > lim) v = lim;
        Metti(rp, dst, v);
    };
    Metti(rp, oneri::RP8Cod15SpeseLimiteReddito,
          (!Nullo(rp, oneri::RP8Cod15SpeseAddettiAssistenzaPersonale) && p > Imp::Da(40000)) ? Imp() : I(rp, oneri::RP8Cod15SpeseAddettiAssistenzaPersonale));
    cap(oneri::RP8Cod24ErogazioniLimiteReddito, oneri::RP8Cod24ErogazioniLiberaliSocietaCultura, p, 30);
    cap(oneri::RP8Cod27ErogazioniLimiteReddito, oneri::RP8Cod27ErogazioniLiberaliFavoreEnti, p, 2);
    cap(oneri::RP8Cod28ErogazioniLimiteReddito, oneri::RP8Cod28ErogazioniLiberaliFavoreFondazioni, p, 2);
    cap(oneri::RP8Cod28SecondaParteLimiteReddito, oneri::RP8Cod28ErogazioniLiberaliFondazioniSeconda, p, 30);
    Imp s = I(rp, oneri::RP8Cod28ErogazioniLimiteReddito) + I(rp, oneri::RP8Cod28SecondaParteLimiteReddito);
    if (s.Positivo() && s > p.Perc(Imp::Da(30)).Arrotonda(1)) Azzera(rp, oneri::RP8Cod28ErogazioniLimiteReddito);
    Metti(rp, oneri::RP8Cod45SpeseLimiteReddito,
          (!Nullo(rp, oneri::RP8Cod45SpeseIscrizioneConservatoriMusica) && p > Imp::Da(36000)) ? Imp() : I(rp, oneri::RP8Cod45SpeseIscrizioneConservatoriMusica));
    cap(oneri::RP26Cod7ImportoLimite2Reddito, oneri::RP26Cod7ErogazioniLiberaliDeducibili, q, 2);
    cap(oneri::RP26Cod8ImportoLimite10Reddito, oneri::RP26Cod8Importo, q, 10);
    cap(oneri::RP26Cod12ImportoLimite20Reddito, oneri::RP26Cod12Importo, q, 20);
}

// ---- the computation, step by step ----------------------------------------------------------------

namespace {

// What every step of the computation shares: the records it reads and writes, the two modes that
// steer it and the amounts one step leaves for a later one.
struct CalcoloRN {
    Stato& st;
    char* rn;
    char* aq;
    char* rp;
    const char* rpc;
    const char* cr;
    const char* ro;
    int nuovo;
    // The caller's re-determination switch, handed on as it came to the residual credits.
    int z;
    // The ZFU re-determination, on its scratch copy: its own incomes and the ordinary record's.
    bool bRideterminazione;
    bool bRNAttivo;
    // The engine computes the quadro (its mode 'N'), or this is the second pass of the open quadro RN.
    bool bCalcoloAutomatico;
    // The exempt share of the re-determined incomes, taken off the income after losses.
    Imp esente;
    // The income for the family, work and expense detractions (D).
    Imp redditoDetrazioni;
};

// The log, the treatment indicator, the second-pass carry and the indicator flags; then the mode,
// once the carry has run; in manual mode every guard keeps what the user typed.
void IndicatoriEGuardie(CalcoloRN& k, int log) {
    char* rn = k.rn;
    if (log) KelLog_Init();
    k.st.nIndicatoreTrattamento = 0;
    sbRiportaDatiSecondoPassaggio(rn);
    rn[RedditoImponibileNegativo] = rn[ImpostaLordaAzzerata] = rn[ImpostaNettaNegativa] = NonBarrato;
    k.bCalcoloAutomatico = rn[FlagCalcolo] == Automatico || (k.bRNAttivo && k.st.bSecondoPassaggio == 1);
    if (rn[FlagCalcolo] == Manuale && k.bRNAttivo && k.st.bSecondoPassaggio == 0)
        for (int off :
             {ManualeAgevolazioneUsata, ManualeRedditoImponibile, ManualeImpostaLorda, ManualeCreditoRN24Col1,
              ManualeCreditoRN24Col2, ManualeCreditoRN24Col3, ManualeCreditoRN24Col4, ManualeCreditoRN24Col5,
              ManualeCreditoRN24Col6, ManualeCreditoRN29, ManualeAltreRitenute, ManualeRitenuteTotali,
              Manuale132, Manuale1733, ManualeRipartoResiduo})
            rn[off] = Barrato;
}

// The re-determination: its own incomes and the exempt share.
void RedditiRideterminati(CalcoloRN& k) {
    char* rn = k.rn;
    const char* aq = k.aq;
    if (I(aq, AQIMP0679) > I(rn, RNIMP0323)) Metti(rn, RNIMP0323, I(aq, AQIMP0679));
    if (I(aq, AQIMP0651) > I(rn, RNIMP0344)) Metti(rn, RNIMP0344, I(aq, AQIMP0651));
    if (I(aq, AQIMP0658) > I(rn, RNIMP0351)) Metti(rn, RNIMP0351, I(aq, AQIMP0658));
    Imp a = I(aq, AQIMP0553).NonNegativo();
    if (I(aq, AQIMP0665) > a) Accumula(rn, RNIMP0358, I(aq, AQIMP0665) - I(aq, AQIMP0553));
    a = I(aq, AQIMP0854).NonNegativo();
    if (I(aq, AQIMP0686) > a) Accumula(rn, RNIMP0358, I(aq, AQIMP0686) - I(aq, AQIMP0854));
    if (!Nullo(aq, AQIMP0679)) Azzera(rn, RNIMP0034);
    if (!Nullo(aq, AQIMP0686) && I(aq, AQIMP0854).Negativo())
        Metti(rn, RNIMP0055, I(rn, RNIMP0055) - (Imp() - I(aq, AQIMP0854)));
    Imp base = I(rn, RNIMP0344) + I(rn, RNIMP0351) + I(rn, RNIMP0358) + I(rn, RNIMP0288);
    k.esente = Min(Min(I(aq, AQIMP0644) + I(aq, AQIMP0623) + I(aq, AQIMP0672),
                       (base - I(aq, AQIMP0651) - I(aq, AQIMP0658) - I(aq, AQIMP0665)).NonNegativo()),
                   (base - I(aq, AQIMP0343) - I(aq, AQIMP0350) - I(aq, AQIMP0357)).NonNegativo());
}

// The sums of the incomes and losses, with the income of the first pair in the second pass.
void SommeRedditiEPerdite(CalcoloRN& k) {
    char* rn = k.rn;
    const char* aq = k.aq;
    Metti(rn, SommaRedditi,
          SommaCampi(rn, {RNIMP0274, RNIMP0281, RNIMP0295, RNIMP0302, RNIMP0309, RNIMP0323, RNIMP0344, RNIMP0351,
                     RNIMP0358, RNIMP0365, RNIMP0379, RNIMP0316, RNIMP0330, RNIMP0337, RNIMP0463, RNIMP0288,
                     RNIMP0386, RNIMP0174}));
    Metti(rn, SommaPerdite,
          I(rn, RNIMP0034) + I(rn, RNIMP0055) + (k.bRideterminazione ? I(aq, AQIMP0693) + I(aq, AQIMP0700) : Imp()));
    Metti(
        rn, RNIMP0897,
        SommaCampi(rn, {RNIMP0407, RNIMP0435, RNIMP0449, RNIMP0470, RNIMP0477, RNIMP0974, RNIMP0484, RNIMP0764,
                   RNIMP0505, RNIMP0442, RNIMP0582, RNIMP0491, RNIMP0498, RNIMP0414, RNIMP0512, RNIMP0526}));
    if (k.bRNAttivo && k.st.bSecondoPassaggio == 1 &&
        ((rn[FlagCalcolo] == Automatico && rn[RiportoSecondoPassaggio] == Barrato) ||
         rn[FlagCalcolo] == Manuale)) {
        Imp v = I(rn, RNIMP1349) + I(rn, RNIMP1872) + I(rn, RNIMP0701);
        if (v.Positivo())
            Accumula(rn, SommaRedditi, v);
        else
            Accumula(rn, SommaPerdite, Imp() - v);
    }
}

// The income after losses, the entitlement against AQ 420-434, the provisional total income and
// the income that absorbs losses.
void RedditoDopoPerditeEAgevolazione(CalcoloRN& k) {
    char* rn = k.rn;
    char* aq = k.aq;
    const char* rp = k.rp;
    // Each amount this step writes is taken on from the value it wrote, not read back from the
    // record: the field holds that value exactly.
    const Imp deduzioni =
        Min(I(rp, oneri::RPIMP2257), I(rn, RNIMP0274)) + Min(I(rp, oneri::RPIMP2264), I(rn, RNIMP0281)) +
        Min(I(rp, oneri::RPIMP2271), I(rn, RNIMP0295)) +
        Min(I(rp, oneri::RCSezione2Segnato) + I(rp, oneri::RCSezione2), I(rn, RNIMP0309)) +
        Min(I(rp, oneri::RLCodice6Residuo) + I(rp, oneri::RLImpresa),
            SommaCampi(rn, {RNIMP0379, RNIMP0316, RNIMP0330, RNIMP0337, RNIMP0463})) +
        Min(I(rp, oneri::RPIMP2299), I(rn, RNIMP0386)) + Min(I(rp, oneri::RPIMP2306), I(rn, RNIMP0365)) +
        I(rp, oneri::RPIMP2313) + I(rp, oneri::RPIMP2341);
    Metti(rn, DeduzioniRedditiSpecifici, deduzioni);
    const Imp redditi = I(rn, SommaRedditi), perdite = I(rn, SommaPerdite);
    const Imp dopoPerdite = redditi - perdite - deduzioni - (k.bRideterminazione ? k.esente : Imp());
    Metti(rn, RedditoDopoPerdite, dopoPerdite);
    if (I(aq, AQIMP0448).Negativo()) Azzera(aq, AQIMP0448);
    if (I(aq, AQIMP0812).Negativo()) Azzera(aq, AQIMP0812);
    Imp quota = Min(I(aq, AQIMP0343), I(aq, AQIMP0448)) + Min(I(aq, AQIMP0350), I(aq, AQIMP0812)) + I(aq, AQIMP0357);
    Metti(rn, QuotaRegimeSeparato, quota);
    if (k.bRideterminazione) {
        Imp s = SommaCampi(aq, {AQIMP0651, AQIMP0658, AQIMP0679, AQIMP0665, AQIMP0686});
        if (s > quota) {
            Metti(rn, QuotaRegimeSeparato, s);
            quota = s;
        }
    }
    const Imp data = I(aq, AQIMP0462);
    Metti(rn, AgevolazioneData, data);
    const Imp spettante = I(aq, AQIMP0420) - I(aq, AQIMP0427);
    const Imp deduzione = I(rn, DeduzioneImponibile);
    Imp usata;
    if (rn[ManualeAgevolazioneUsata] == NonBarrato) {
        const Imp rn1945 = I(rn, RNIMP1945);
        Imp t = dopoPerdite - rn1945 - deduzione;
        Imp u = t <= Imp::Da(9296) ? rn1945 : Imp();
        Imp w = Max(quota, dopoPerdite - u).NonNegativo();
        usata = Min(Min(w, spettante), I(aq, AQIMP0434));
        Metti(rn, AgevolazioneUsata, usata);
    } else {
        usata = I(rn, AgevolazioneUsata);  // as typed
    }
    Metti(rn, AgevolazioneTotale, data + usata);
    Metti(rn, AgevolazioneResidua, spettante - usata);
    Imp r244 = (!quota.Zero() && quota > dopoPerdite) ? quota : dopoPerdite;
    Metti(rn, RedditoComplessivoProvvisorio, r244 - usata + I(aq, AQIMP0630));
    if (!Nullo(aq, AQIMP0014) && dopoPerdite - deduzione - I(aq, AQIMP0014) > Imp::Da(9296))
        aq[altri::RedditoSopraSoglia] = Barrato;
    const Imp rn0251 = redditi - quota;
    Metti(rn, RNIMP0251, rn0251);
    Metti(rn, RNIMP0265, rn0251 < perdite ? perdite - rn0251 : Imp());
    if (Nullo(aq, AQIMP0819))
        Metti(rn, RedditoAssorbePerdite,
              SommaCampi(aq, {AQIMP0042, AQIMP0056, AQIMP0070, AQIMP0077, AQIMP0763, AQIMP0735, AQIMP0742, AQIMP0749,
                         AQIMP0756}));
}

// The work incomes with AQ 819, kept apart.
void RedditiLavoroConAQ819(CalcoloRN& k) {
    const char* aq = k.aq;
    if (!Nullo(aq, AQIMP0819))
        Metti(k.rn, RNIMP4229,
              SommaCampi(aq, {AQIMP0042, AQIMP0056, AQIMP0070, AQIMP0077, AQIMP0763, AQIMP0819, AQIMP0735, AQIMP0742,
                         AQIMP0749, AQIMP0756}));
}

// Row RN1: the total income, with the losses it absorbs and the deductible expenses.
void RedditoComplessivoRN1(CalcoloRN& k) {
    char* rn = k.rn;
    const char* aq = k.aq;
    // As in the step before: what it writes is taken on as written.
    const Imp dopoPerdite = I(rn, RedditoDopoPerdite);
    Metti(rn, RNIMP1938, dopoPerdite);
    const Imp rn1945 = I(rn, RNIMP1945);
    const Imp rn1952 = dopoPerdite - rn1945;
    Metti(rn, RNIMP1952, rn1952);
    const Imp deduzione = I(rn, DeduzioneImponibile);
    Metti(rn, RNIMP1959, deduzione);
    const Imp rn1966 = rn1952 - deduzione;
    Metti(rn, RNIMP1966, rn1966);
    const Imp quota = I(rn, QuotaRegimeSeparato);
    Imp calcolato;
    if (rn1966 > Imp::Da(9296) || rn1966.Negativo()) {
        calcolato = I(rn, RedditoComplessivoProvvisorio);
        Metti(rn, RedditoComplessivoCalcolato, calcolato);
        Metti(rn, RNIMP1980, I(rn, RNIMP0897));
    } else {
        if (!rn1945.Zero()) {
            Imp v = rn1952;
            if (quota > v) v = quota;
            calcolato = v - I(rn, AgevolazioneUsata) + I(aq, AQIMP0630);
        } else {
            calcolato = I(rn, RedditoComplessivoProvvisorio);
        }
        Metti(rn, RedditoComplessivoCalcolato, calcolato);
        Metti(rn, RNIMP1980, I(rn, RNIMP0897) - I(aq, AQIMP0574));
    }
    Metti(rn, PerditeAssorbite, Min(I(rn, RedditoAssorbePerdite), I(rn, RNIMP0265)));
    Metti(rn, RNIMP0533, quota);
    Metti(rn, RedditoComplessivo, calcolato);
    Metti(rn, RedditoComplessivoEsteso,
          (calcolato + I(aq, AQIMP0441) + I(rn, RNIMP0680) + I(aq, AQIMP0259)).NonNegativo());
    Metti(rn, OneriDeducibili, I(k.rp, oneri::TotaleOneriDeducibiliAmmessi));
}

// Messages for the rent detractions of rows RP71 and RP72 that the income rules out.
void MessaggiCanoniRP71RP72(const CalcoloRN& k) {
    const char* rn = k.rn;
    const char* rp = k.rp;
    Imp r = I(rn, RedditoComplessivoEsteso) + I(rn, AgevolazioneTotale) - I(k.aq, AQIMP0630);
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

// Rows RN4 and RN5: the taxable income and the gross tax by brackets (in re-determination mode,
// less the tax of the re-determined income), the credit capped at 30 per cent, RP 2004.
void ImponibileRN4EImpostaLordaRN5(CalcoloRN& k) {
    char* rn = k.rn;
    const char* aq = k.aq;
    const char* rp = k.rp;
    const char* ro = k.ro;
    if (k.bRideterminazione)
        Metti(rn, OneriDeducibili,
              Min(I(ro, DeduzioneImponibile) + I(ro, OneriDeducibili),
                  (I(rn, RedditoComplessivo) - I(aq, AQIMP0637)).NonNegativo()));
    if (rn[ManualeRedditoImponibile] == NonBarrato) {
        Imp v = k.bRideterminazione
                    ? I(rn, RedditoComplessivo) + I(ro, RedditoAssorbePerdite) - I(rn, OneriDeducibili) -
                          I(ro, PerditeAssorbite)
                    : I(rn, RedditoComplessivo) + I(rn, RedditoAssorbePerdite) - I(rn, OneriDeducibili) -
                          I(rn, DeduzioneImponibile) - I(rn, PerditeAssorbite);
        if (v.Negativo()) {
            rn[RedditoImponibileNegativo] = Barrato;
            v = Imp();
        }
        Metti(rn, RedditoImponibile, v);
    }
    // The income taxed at the bottom of the brackets.
    Imp b;
    if (!k.bRideterminazione)
        b = I(rn, AgevolazioneTotale);
    else if (!Nullo(aq, AQIMP0420) || !Nullo(aq, AQIMP0434) || !Nullo(rn, AgevolazioneData))
        b = Min(Min((I(aq, AQIMP0434) - I(aq, AQIMP0637)).NonNegativo() + I(rn, AgevolazioneData),
                    (I(ro, RedditoComplessivo) + I(rn, AgevolazioneUsata) - I(aq, AQIMP0637)).NonNegativo() +
                        I(rn, AgevolazioneData)),
                I(rn, AgevolazioneUsata) + I(rn, AgevolazioneData));
    // The bracket amounts are taken on as written, not read back from the record.
    const Imp fondo = I(aq, AQIMP0455) + b;
    Metti(rn, RedditoFondoScaglioni, fondo);
    const Imp impostaFondo = Tassa(fondo);
    Metti(rn, ImpostaFondoScaglioni, impostaFondo);
    const Imp base = I(rn, RedditoImponibile) + fondo;
    Metti(rn, BaseScaglioni, base);
    const Imp imposta = Tassa(base);
    Metti(rn, ImpostaScaglioni, imposta);
    if (rn[ManualeImpostaLorda] == NonBarrato) {
        Imp v = imposta - impostaFondo + I(rp, oneri::RP80Col8DetrazioneFruita);
        Metti(rn, ImpostaLorda, v);
        if (v.Negativo() || fnVerificaEsoneroRN(rn)) {
            rn[ImpostaLordaAzzerata] = Barrato;
            Azzera(rn, ImpostaLorda);
        }
    }
    if (k.bRideterminazione) {
        Imp e = (I(rn, RedditoComplessivo) - I(aq, AQIMP0637) - (I(ro, DeduzioneImponibile) + I(ro, OneriDeducibili)))
                    .NonNegativo() +
                (I(rn, RedditoImponibile) - (I(rn, RedditoComplessivo) - I(rn, OneriDeducibili))) + b;
        Imp t = Tassa(e) - Tassa(b);
        Metti(k.st.ImpostaRideterminata, 0, t);
        Metti(rn, ImpostaLordaRideterminata, I(rn, ImpostaLorda) - t - I(rp, oneri::RP80Col8DetrazioneFruita));
    }
    Azzera(rn, CreditoEntroTrentaPerCento);
    if (I(rp, oneri::RP83Cod2ErogazioniLiberaliOspedaleGalliera).Positivo() && I(rn, ImpostaLorda).Positivo())
        Metti(rn, CreditoEntroTrentaPerCento,
              Min(I(rp, oneri::RP83Cod2ErogazioniLiberaliOspedaleGalliera), I(rn, ImpostaLorda).Perc(Imp::Da(30)).Arrotonda(1)));
    Metti(rn, RNIMP2363, !Nullo(rp, oneri::RP83Cod3Importo) ? I(rp, oneri::RP83Cod3Importo) : Imp());
}

// The family and work detractions of income D (in re-determination mode, the ordinary record's).
void DetrazioniFamigliaELavoro(CalcoloRN& k) {
    char* rn = k.rn;
    const char* ro = k.ro;
    const Imp& d = k.redditoDetrazioni;
    if (k.bRideterminazione) {
        for (int off : DetrazioniFamigliaLavoro) Metti(rn, off, I(ro, off));
        rn[FlagDetrazioniLavoro] = ro[FlagDetrazioniLavoro];
    } else {
        fnDetrazionePerFasceReddito(rn + DetrazioneConiuge, d, -1);
        fnDetrazioneFigli(rn + DetrazioneFigli, rn + DetrazioneFamigliaNumerosa, d);
        fnDetrazioneAltriFamiliari(rn + DetrazioneAltriFamiliari, d);
        sbDetrazioniLavoro(rn + DetrazioneLavoroDipendente, rn + DetrazionePensione, rn + DetrazioneAltriRedditi,
                           rn + FlagDetrazioniLavoro, d, rn, nullptr);
    }
    Imp s = SommaCampi(rn, DetrazioniFamigliaLavoro);
    if (k.bRideterminazione)
        s = Min(I(ro, TotaleDetrazioniFamigliaLavoro),
                (I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata)).NonNegativo());
    Metti(rn, TotaleDetrazioniFamigliaLavoro, s);
}

// The credits of quadro RU against their yearly limit (row RN35): the message, kept and logged.
void MessaggioLimiteCreditiRU(CalcoloRN& k) {
    const char* aq = k.aq;
    Stato& st = k.st;
    if (InSimulazione() || aq[AQFLAG1241] != NonBarrato) return;
    st.b.Messaggio[0] = '\0';
    int y = st.nAnnoRN + 1;
    bool vecchio = y < 2021;
    if (I(aq, AQIMP0329) > Imp::Da(vecchio ? 700000 : 2000000) &&
        I(aq, AQIMP0035) >= Imp::Da(250000) + I(aq, AQIMP0336)) {
        std::strcpy(st.b.Messaggio, "Il totale dei crediti d'imposta utilizzati nel quadro RU è superiore o uguale al limite di 250.000 euro. In queste condizioni non si dovrebbero utilizzare i suddetti crediti all'interno del presente quadro (Rigo RN35).");
    } else if (I(aq, AQIMP0035) + I(aq, AQIMP0329) >= Imp::Da(vecchio ? 950000 : 2250000) + I(aq, AQIMP0336)) {
        std::snprintf(st.b.Messaggio, AreaStato, "La somma dei crediti utilizzati nel quadro RU, nonché degli altri crediti compensati mediante Mod. F24, ha raggiunto il limite del credito da utilizzare in compensazione di euro %s. In questa condizione non si dovrebbero utilizzare i suddetti crediti  all'interno del presente quadro (Rigo RN35).",
                      vecchio ? "950.000" : "2.250.000");
    }
    if (st.b.Messaggio[0]) sbLogMessaggioRN(1, st.b.Messaggio);
}

// The messages on quadro FA and on the advances of the minimum-taxpayers regime (row RN37).
void MessaggiFAEAccontiMinimiRN37(const CalcoloRN& k) {
    if (k.aq[altri::PercentualeFANonPrevista] == Barrato)
        sbLogMessaggioRN(0, "Nel quadro FA è stata indicata una percentuale di spettanza non prevista dalle Istruzioni Ministeriali. Controllare i dati immessi.");
    if (!WIsCompilato("740_CM") && !Nullo(k.rn, RNIMP4201))
        sbLogMessaggioRN(0, "Dalla Delega Mod. F24 risultano versamenti effettuati a titolo di acconto per l'imposta sostitutiva dovuta dai contribuenti minimi con codici tributo \"1793\" e \"1794\"; da Istruzioni ministeriali, i suddetti versamenti non dovrebbero essere indicati nel rigo RN37 col.4 ma nel quadro LM.");
}

// Any land, building or employment income (or quadro RH) marks the incomes present.
void SegnaRedditiPresenti(CalcoloRN& k) {
    const char* rn = k.rn;
    bool r = false;
    for (int off : {RNIMP0274, RNIMP0281, RNIMP0295, RNIMP0302, RNIMP0309, RNIMP0379, RNIMP0337, RNIMP0386})
        r = r || !Nullo(rn, off);
    if (r || !Nullo(rn, RedditoAssorbePerdite) || WIsCompilato("740_RH1") || WIsCompilato("740_RH2"))
        k.aq[altri::RedditiPresenti] = Barrato;
}

// The rent detractions, and the share of them that the tax left by the other detractions takes.
void DetrazioniPerCanoni(CalcoloRN& k) {
    char* rn = k.rn;
    const char* rp = k.rp;
    Metti(rn, RNIMP0125, I(rp, oneri::RP80Col7InteressiDetrazioneFruita));
    Metti(rn, RNIMP0659, I(rp, oneri::RP80Col8DetrazioneFruita));
    Metti(rn, RNIMP0666, I(rn, RNIMP2069) + I(rn, RNIMP2076) + I(rn, RNIMP2209));
    for (int tipo = 1; tipo <= 4; ++tipo) fnDetrazioneCanoni(tipo, k.redditoDetrazioni, rn);
    Azzera(rn, RNIMP0118);
    if (!Nullo(rp, oneri::RP73))
        Metti(rn, RNIMP0118, Min(I(rp, oneri::RP73).Perc(Imp::Da(19)).Arrotonda(1), Imp::Da(1200)));
    Metti(rn, DetrazioniCanoni,
          SommaCampi(rn, {DetrazioneInquilini, DetrazioneCanoneConvenzionale, DetrazioneGiovaniInquilini,
                     DetrazioneTrasferimentoLavoro, RNIMP0118}));
    Metti(rn, RNIMP0568, (I(rn, RNIMP1908) - I(rn, RNIMP2069)).NonNegativo());
    Metti(rn, RigoRN19Col1, (I(rn, RNIMP2090) - I(rn, RNIMP2076)).NonNegativo());
    Metti(rn, RigoRN20Col1, (I(rn, RNIMP2223) - I(rn, RNIMP2209)).NonNegativo());
    if (!Nullo(rn, RedditoComplessivo) || k.aq[altri::RedditiPresenti] == Barrato) {
        Imp cc = k.bRideterminazione
                     ? I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata) -
                           I(rn, TotaleDetrazioniFamigliaLavoro) - I(rn, RNIMP0568) - I(rn, RigoRN19Col1) -
                           I(rp, oneri::StartUpTotale)
                     : I(rn, ImpostaLorda) - I(rn, TotaleDetrazioniFamigliaLavoro) - I(rn, RNIMP0568) -
                           I(rn, RigoRN19Col1) - I(rn, RigoRN20Col1) - I(rp, oneri::StartUpTotale);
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
}

// The expenses at their percentages (reduced above 120000 of income) and the other detractions
// of quadro RP.
void DetrazioniOneri(CalcoloRN& k) {
    char* rn = k.rn;
    char* aq = k.aq;
    const char* rp = k.rp;
    const Imp& d = k.redditoDetrazioni;
    Imp s = I(rp, oneri::RP18AltreSpeseDetrazione19).Perc(Imp::Da(19)) + I(rp, oneri::RP18Cod61SpeseDetrazione26).Perc(Imp::Da(26)) +
            I(rp, oneri::RP18SpeseDetrazione90).Perc(Imp::Da(90));
    Imp x;
    if (d <= Imp::Da(120000)) x = s;
    else if (d <= Imp::Da(240000)) x = s * (Imp::Da(240000) - d) / 120000;
    Metti(rn, DetrazioneOneri,
          (x + I(rp, oneri::RP18SpeseDetrazione19).Perc(Imp::Da(19)) + I(rp, oneri::RP18Cod62SpeseDetrazione26).Perc(Imp::Da(26)) +
           I(rp, oneri::RP18SpeseDetrazione30).Perc(Imp::Da(30)) + I(rp, oneri::RP18SpeseDetrazione35).Perc(Imp::Da(35)))
              .Arrotonda(1));
    Metti(rn, RN14DetrazioneOneriSezIIIA,
          SommaCampi(rp, {oneri::SezIIIDetrazione60, oneri::SezIIIDetrazione50, oneri::SezIIIDetrazione65, oneri::SezIIIDetrazione70, oneri::SezIIIDetrazione75,
                     oneri::SezIIIDetrazione80, oneri::SezIIIDetrazione85, oneri::SezIIIDetrazione36, oneri::SezIIIDetrazione90, oneri::SezIIIDetrazione110}));
    Metti(rn, RN15DetrazioneOneriSezIIIC,
          (I(rp, oneri::RateDetrazione50).Perc(Imp::Da(50)) + I(rp, oneri::RateDetrazione110).Perc(Imp::Da(110))).Arrotonda(1));
    Metti(rn, RN17DetrazioneOneriSezIV,
          SommaCampi(rp, {oneri::SezIVDetrazione50, oneri::SezIVDetrazione55, oneri::SezIVDetrazione65, oneri::SezIVDetrazione70, oneri::SezIVDetrazione75,
                     oneri::SezIVDetrazione80, oneri::SezIVDetrazione85, oneri::SezIVDetrazione90, oneri::SezIVDetrazione110, oneri::SezIVDetrazione60}));
    Azzera(rn, RNIMP1520);
    if (rp[oneri::RP81MantenimentoCaniGuida] == Barrato) {
        if (d <= Imp::Da(120000)) Metti(rn, RNIMP1520, Imp::Da(1000));
        else if (d <= Imp::Da(240000))
            Metti(rn, RNIMP1520, (Imp::Da(1000) * (Imp::Da(240000) - d) / 120000).Arrotonda(1));
    }
    Metti(rn, RNIMP1439, I(rp, oneri::RP83Cod1DetrazioneBorsaStudio));
    for (int off : {AQIMP0861, AQIMP0868, AQIMP0875}) Metti(aq, off, I(aq, off).Arrotonda(1));
    Metti(rn, RNIMP0062,
          Min(I(aq, AQIMP0861) + I(aq, AQIMP0868) + I(aq, AQIMP0875), Imp::Da(491)) - I(aq, AQIMP0875));
    Metti(rn, RNIMP0104, SommaCampi(rn, {RNIMP1439, CreditoEntroTrentaPerCento, RNIMP1520, RNIMP2363}));
}

// One detraction taken up to what is left of the tax: what it takes, and its residual of row
// RN47. Returns what is left of the tax after it.
Imp Capienza(char* rn, const Imp& resto, int detrazione, int presa, int residuo) {
    const Imp d = I(rn, detrazione);
    if (resto.Positivo()) {
        const Imp p = Min(d, resto);
        Metti(rn, presa, p);
        Metti(rn, residuo, d - p);
        return resto - p;
    }
    Azzera(rn, presa);
    Metti(rn, residuo, d);
    return resto - Imp();
}

// The detractions capped by what is left of the tax, in order, with their residuals of row RN47;
// then the total detractions.
void DetrazioniEntroLImpostaRN47(CalcoloRN& k) {
    char* rn = k.rn;
    Imp v = (k.bRideterminazione ? I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata) : I(rn, ImpostaLorda)) -
            (I(rn, TotaleDetrazioniFamigliaLavoro) - I(rn, DetrazioneFamigliaNumerosa)).NonNegativo() -
            SommaCampi(rn,
                  {DetrazioniCanoniUsate, DetrazioneOneri, RN14DetrazioneOneriSezIIIA, RN15DetrazioneOneriSezIIIC, RN17DetrazioneOneriSezIV, RNIMP0062, RNIMP0104});
    if (k.bRideterminazione) Metti(rn, RNIMP0624, I(k.ro, RNIMP0624));
    else Metti(rn, RNIMP0624, v.Positivo() ? Min(I(rn, RNIMP0568), v) : Imp());
    v = v - I(rn, RNIMP0624);
    v = Capienza(rn, v, RigoRN19Col1, RNIMP0631, ResiduoRN47Col1);
    v = Capienza(rn, v, RigoRN20Col1, RNIMP2202, ResiduoRN47Col2);
    Metti(rn, RigoRN21Col1, I(k.rp, oneri::StartUpTotale));
    Capienza(rn, v, RigoRN21Col1, RNIMP0575, ResiduoRN47Col3);
    Imp tot = SommaCampi(rn, {TotaleDetrazioniFamigliaLavoro, DetrazioniCanoniUsate, DetrazioneOneri, RN14DetrazioneOneriSezIIIA,
                         RN15DetrazioneOneriSezIIIC, RN17DetrazioneOneriSezIV, RNIMP0062, RNIMP0104, RNIMP0624, RNIMP0631, RNIMP2202, RNIMP0575});
    if (k.bRideterminazione)
        tot = Min(I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata), I(k.ro, TotaleDetrazioni));
    Metti(rn, TotaleDetrazioni, tot);
}

// Row RN23 and the credits of row RN24, each unless typed, and their total.
void CreditiRN23RN24(CalcoloRN& k) {
    char* rn = k.rn;
    const char* aq = k.aq;
    const char* rp = k.rp;
    const char* cr = k.cr;
    // RN23, the expenses for exempt pathologies of RP1 col. 1 not paid in instalments, 19 per
    // cent of what the franchise of 129 leaves of them once RP1 col. 2 and RP2 have taken
    // their share of it; never below zero.
    Azzera(rn, DetrazioneSpeseMediche);
    if (!Nullo(rp, oneri::RP1Col1SpesePatologieEsenti) && rp[oneri::OpzioneRateSanitarie] == NonBarrato) {
        const Imp esenti = I(rp, oneri::RP1Col1SpesePatologieEsenti), franchigia = Imp::Da(129);
        const Imp altre = I(rp, oneri::RP1Col2SpeseSanitarie) + I(rp, oneri::RP2SpeseFamiliariPatologieEsenti);
        const Imp base = altre < franchigia ? esenti - (franchigia - altre) : esenti;
        Metti(rn, DetrazioneSpeseMediche, base.Perc(Imp::Da(19)).NonNegativo().Arrotonda(1));
    }
    if (rn[ManualeCreditoRN24Col1] == NonBarrato)
        Metti(rn, CreditoRN24Col1,
              (I(cr, crediti::CR7Col1ResiduoPrecedente) + I(cr, crediti::CR7Col2CreditoAnno) - I(cr, crediti::CR7Col3CompensatoF24) - I(aq, AQIMP0385))
                  .NonNegativo());
    if (rn[ManualeCreditoRN24Col2] == NonBarrato)
        Metti(rn, CreditoRN24Col2, (I(cr, crediti::CR9Col1ResiduoPrecedente) - I(cr, crediti::CR9Col2CompensatoF24)).NonNegativo());
    if (rn[ManualeCreditoRN24Col3] == NonBarrato) Metti(rn, CreditoRN24Col3, I(aq, AQIMP0133).NonNegativo());
    if (rn[ManualeCreditoRN24Col4] == NonBarrato)
        Metti(rn, CreditoRN24Col4, (I(aq, AQIMP0889) - I(aq, AQIMP0714)).NonNegativo());
    if (rn[ManualeCreditoRN24Col5] == NonBarrato) Metti(rn, CreditoRN24Col5, I(aq, AQIMP0770).NonNegativo());
    if (rn[ManualeCreditoRN24Col6] == NonBarrato)
        Metti(rn, CreditoRN24Col6,
              (I(cr, crediti::CR13Col1ResiduoPrecedente) + I(cr, crediti::CR13Col2CreditoAnno) - I(cr, crediti::CR13Col3CompensatoF24) -
               I(cr, crediti::CR13Col4UtilizzatoAtti) - I(aq, AQIMP1099))
                  .NonNegativo());
    Imp cred = SommaCampi(rn, {DetrazioneSpeseMediche, CreditoRN24Col1, CreditoRN24Col2, CreditoRN24Col3, CreditoRN24Col4,
                          CreditoRN24Col5, CreditoRN24Col6});
    if (k.bRideterminazione)
        cred = Min(I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata) - I(rn, TotaleDetrazioni),
                   I(k.ro, TotaleCrediti));
    Metti(rn, TotaleCrediti, cred);
}

// The net tax, less the reductions for the income of Campione d'Italia and of the ZES.
void ImpostaNettaERiduzioni(CalcoloRN& k) {
    char* rn = k.rn;
    const char* rp = k.rp;
    Imp netta = I(rn, ImpostaLorda) - I(rn, TotaleDetrazioni) - I(rn, TotaleCrediti);
    if (netta.Negativo()) {
        rn[ImpostaNettaNegativa] = Barrato;
        netta = Imp();
    }
    Metti(rn, ImpostaNetta, netta);
    Imp campione = SommaCampi(k.rpc, {oneri::RPIMP2257, oneri::RPIMP2264, oneri::RPIMP2271, oneri::RPIMP2299,
                                 oneri::RPIMP2306, oneri::RCTipo1, oneri::RCTipo2Uno, oneri::RCTipo2Due,
                                 oneri::RCTipo7, oneri::RCSezione2Segnato, oneri::RCSezione2, oneri::RLQuotaResidua,
                                 oneri::RLCodice6Residuo, oneri::RLImpresa}) -
                   SommaCampi(rp, {oneri::RPIMP2257, oneri::RPIMP2264, oneri::RPIMP2271, oneri::RPIMP2299,
                              oneri::RPIMP2306, oneri::RPIMP2313, oneri::RPIMP2320, oneri::RPIMP2327,
                              oneri::RPIMP2334, oneri::RPIMP2341, oneri::RCTipo1, oneri::RCTipo2Uno,
                              oneri::RCTipo2Due, oneri::RCTipo7, oneri::RCSezione2Segnato, oneri::RCSezione2,
                              oneri::RLCodice6Residuo, oneri::RLImpresa}) +
                   SommaCampi(rp, {oneri::RP91Col1, oneri::RP91Col2, oneri::RP91Col3, oneri::RP91Col4});
    Metti(rn, RedditoCampione, campione.NonNegativo());
    Imp divisore = I(rn, RedditoComplessivo) + I(rn, AgevolazioneUsata);
    Imp uno = Imp::Da(1);
    // The half, read from its text once: it is never written to, so every thread may share it.
    static const Imp mezzo = Imp::Da("0.5");
    // A zero (or negative) total income leaves no share to reduce.
    Imp q = divisore.Positivo() ? Min(I(rn, RedditoCampione) / divisore, uno) : Imp();
    Metti(rn, RiduzioneCampione, (I(rn, ImpostaNetta) * q * mezzo).Arrotonda(1));
    Imp q2 = divisore.Positivo() ? Min(I(k.aq, AQIMP1113) / divisore, uno) : Imp();
    Metti(rn, RiduzioneZes, (I(rn, ImpostaNetta) * q2 * mezzo).Arrotonda(1));
    Metti(rn, ImpostaNetta, I(rn, ImpostaNetta) - I(rn, RiduzioneCampione) - I(rn, RiduzioneZes));
}

}  // namespace

void sbCalcolaQuadroRN(char* rn, int log, int nuovo, int z) {
    Stato& st = S();
    const bool rnAttivo = QuadroAttivo("740_RN");
    CalcoloRN k{.st = st,
                .rn = rn,
                .aq = AQ(),
                .rp = RP(),
                .rpc = RPC(),
                .cr = CR(),
                .ro = RO(),
                .nuovo = nuovo,
                .z = z,
                .bRideterminazione = z != 0,
                .bRNAttivo = rnAttivo,
                .bCalcoloAutomatico = false,
                .esente = Imp(),
                .redditoDetrazioni = Imp()};
    // The ZFU re-determination runs this routine again inside it: the caller's logging switch
    // comes back when it returns.
    const int logChiamante = g_log;
    g_log = log;

    IndicatoriEGuardie(k, log);
    if (k.bRideterminazione && k.bCalcoloAutomatico) RedditiRideterminati(k);
    SommeRedditiEPerdite(k);
    if (k.bCalcoloAutomatico) RedditoDopoPerditeEAgevolazione(k);
    RedditiLavoroConAQ819(k);
    if (k.bCalcoloAutomatico) RedditoComplessivoRN1(k);
    MessaggiCanoniRP71RP72(k);
    if (QuadroAttivo("740_RP")) sbLimitiErogazioniRP(rn);
    if (k.bCalcoloAutomatico) ImponibileRN4EImpostaLordaRN5(k);
    // The capped credit goes back to the expenses record.
    Metti(k.rp, oneri::RPIMP1180, I(rn, CreditoEntroTrentaPerCento));
    k.redditoDetrazioni = I(rn, RedditoComplessivoEsteso) - I(rn, DeduzioneImponibile) +
                          I(rn, AgevolazioneTotale) - I(k.aq, AQIMP0630);
    if (k.bCalcoloAutomatico) DetrazioniFamigliaELavoro(k);
    MessaggioLimiteCreditiRU(k);
    MessaggiFAEAccontiMinimiRN37(k);
    SegnaRedditiPresenti(k);
    if (k.bCalcoloAutomatico) {
        DetrazioniPerCanoni(k);
        DetrazioniOneri(k);
        DetrazioniEntroLImpostaRN47(k);
        CreditiRN23RN24(k);
        ImpostaNettaERiduzioni(k);
    }
    // The rest (residual credits, balance, advances) belongs to quadro RN itself.
    if (rnAttivo) sbCalcolaCreditiSaldoRN(rn, k.nuovo, k.z);
    // The log of the open quadro is shown once its computation is done.
    if (rnAttivo && log) KelLog_Show(8);
    g_log = logChiamante;
}

}  // namespace rn
