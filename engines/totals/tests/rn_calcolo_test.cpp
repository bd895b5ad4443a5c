// The RN computation seen from outside: the declarant's quadri in the archives, the amounts the
// RN buffer holds after the computation. Expected values are computed apart from the rules of the
// law for 2022 (regole_2022.h).
#include "regole_2022.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/campi_locazioni.h"
#include "engines/totals/campi_tabella.h"
#include "rn_fixture.h"

namespace {

using namespace regole2022;

enum class Tipo { Lavoro, Pensione, Altri };

struct Caso {
    Tipo tipo;
    ll reddito;  // cents
    bool coniuge;
    int mesi = 12;  // of the spouse's dependence
};

class CalcoloRN : public RadiceRN {
protected:
    // A row of the leases of quadro RP (its section letter the rent kind), its share in per cent
    // laid as the form lays it.
    static std::string RigoLocazione(const char* cf, char sezione, int giorni, const char* quota,
                                     const char* canone = nullptr) {
        std::string r(2048, ' ');
        r[0] = 'A';
        r.replace(1, 16, cf);
        stint(1, r.data() + 17);  // number
        stint(1, r.data() + 19);  // module
        r[21] = sezione;
        stint(giorni, r.data() + rn::locazioni::Giorni);
        Importo(r, rn::locazioni::Quota, quota);
        if (canone) Importo(r, rn::locazioni::Canone, canone);
        return r;
    }
};

TEST_F(CalcoloRN, ImpostaDetrazioniEImpostaNettaSecondoLeRegoleDiLegge) {
    std::vector<Caso> casi;
    for (ll r : {8000 * E, 15000 * E, 15000 * E + 1, 20000 * E, 25000 * E, 25000 * E + 1, 28000 * E,
                 28000 * E + 1, 35000 * E, 35000 * E + 1, 50000 * E, 50000 * E + 1, 60000 * E})
        casi.push_back({Tipo::Lavoro, r, false});
    for (ll r : {7500 * E, 8500 * E, 8500 * E + 1, 20000 * E, 25000 * E, 25000 * E + 1, 28000 * E,
                 29000 * E, 29000 * E + 1, 50000 * E, 50000 * E + 1})
        casi.push_back({Tipo::Pensione, r, false});
    for (ll r : {5500 * E, 5500 * E + 1, 10000 * E, 11000 * E, 11000 * E + 1, 12000 * E, 17000 * E,
                 17000 * E + 1, 18000 * E, 28000 * E, 28000 * E + 1, 50000 * E, 60000 * E})
        casi.push_back({Tipo::Altri, r, false});
    for (ll r : {10000 * E, 14999 * E, 15000 * E, 15000 * E + 1, 29000 * E, 29100 * E, 29200 * E + 1,
                 34800 * E, 35050 * E, 35150 * E, 35200 * E + 1, 40000 * E, 40000 * E + 1, 80000 * E,
                 80000 * E + 1})
        casi.push_back({Tipo::Lavoro, r, true});
    casi.push_back({Tipo::Pensione, 20000 * E, true});
    for (ll r : {10000 * E, 30000 * E, 29100 * E, 34800 * E, 60000 * E})
        for (int mesi : {1, 6, 7, 11}) casi.push_back({Tipo::Lavoro, r, true, mesi});

    for (const auto& c : casi) {
        std::string importo = Euro(c.reddito);
        SCOPED_TRACE((c.tipo == Tipo::Lavoro ? "lavoro " : c.tipo == Tipo::Pensione ? "pensione " : "altri ") +
                     importo + (c.coniuge ? " con coniuge per " + std::to_string(c.mesi) + " mesi" : ""));
        if (c.tipo == Tipo::Altri) {
            AltroRedditoRC(importo.c_str());
        } else {
            RedditoRC(c.tipo == Tipo::Lavoro ? '2' : '1', importo.c_str(), 365);
            TotaleRC(importo.c_str());
        }
        if (c.coniuge) Coniuge(c.mesi);

        std::string rn = Calcola();

        bool esente = c.tipo == Tipo::Pensione && c.reddito <= 7500 * E;
        ll lorda = esente ? 0 : Imposta(c.reddito);
        ll lav = c.tipo == Tipo::Lavoro ? Lavoro(c.reddito, 365) : 0;
        ll pen = c.tipo == Tipo::Pensione ? Pensione(c.reddito, 365) : 0;
        ll alt = c.tipo == Tipo::Altri ? AltriRedditi(c.reddito) : 0;
        ll con = c.coniuge ? ConiugeACarico(c.reddito, c.mesi) : 0;
        ll netta = std::max(0LL, lorda - lav - pen - alt - con);
        EXPECT_EQ(Testo(rn, 890), importo);
        EXPECT_EQ(Testo(rn, 1201), importo);
        EXPECT_EQ(Testo(rn, 1002), Euro(lorda * E));
        EXPECT_EQ(Testo(rn, 1924), Euro(lav * E));
        EXPECT_EQ(Testo(rn, 1852), Euro(pen * E));
        EXPECT_EQ(Testo(rn, 2027), Euro(alt * E));
        EXPECT_EQ(Testo(rn, 1740), Euro(con * E));
        EXPECT_EQ(Testo(rn, 918), Euro((lav + pen + alt + con) * E));
        EXPECT_EQ(Testo(rn, 1030), Euro(netta * E));
        EXPECT_EQ(rn[1448], lorda - lav - pen - alt - con < 0 ? 'X' : ' ');
        EXPECT_EQ(rn[1341], esente ? 'X' : ' ');
        Svuota();
    }
}

// The figures worked out by hand from the 2022 rules. Other income alone: gross tax 23 % up to
// 15,000 and 25 % above; detraction 500 + 765 x (28,000 - R) / 22,500 (ratio to 4 decimals),
// plus 50 above 11,000 up to 17,000:
//   12,000: 500 + 765 x 0.7111 = 1,043.99 -> 1,044 + 50 = 1,094; tax 2,760 - 1,094 = 1,666
//   17,000: 500 + 765 x 0.4888 =   873.93 ->   874 + 50 =   924; tax 3,950 -   924 = 3,026
//   18,000: 500 + 765 x 0.4444 =   839.97 ->   840;             tax 4,200 -   840 = 3,360
// An employee at 30,000 with the spouse dependent for six months: (690 + 20) x 6 / 12 = 355;
// employment 1,910 x 0.9090 = 1,736.19 -> 1,736 + 65 = 1,801; tax 7,400 - 1,801 - 355 = 5,244.
TEST_F(CalcoloRN, DetrazioniDelDueMilaVentiDue) {
    struct Altri {
        const char* reddito;
        const char* lorda;
        const char* detrazione;
        const char* netta;
    } altri[] = {{"12000.00", "2760.00", "1094.00", "1666.00"},
                 {"17000.00", "3950.00", "924.00", "3026.00"},
                 {"18000.00", "4200.00", "840.00", "3360.00"}};
    for (const auto& a : altri) {
        SCOPED_TRACE(a.reddito);
        AltroRedditoRC(a.reddito);
        std::string rn = Calcola();
        EXPECT_EQ(Testo(rn, 1002), a.lorda);
        EXPECT_EQ(Testo(rn, 2027), a.detrazione);
        EXPECT_EQ(Testo(rn, 918), a.detrazione);
        EXPECT_EQ(Testo(rn, 1030), a.netta);
        Svuota();
    }
    RedditoRC('2', "30000", 365);
    TotaleRC("30000");
    Coniuge(6);
    std::string rn = Calcola();
    EXPECT_EQ(Testo(rn, 1740), "355.00");
    EXPECT_EQ(Testo(rn, 1924), "1801.00");
    EXPECT_EQ(Testo(rn, 1030), "5244.00");
}

// A year has 365 days: two employments of 200 days each give the detraction of a whole year.
TEST_F(CalcoloRN, GiorniDiLavoroOltre365ContanoPer365) {
    for (bool conTotale : {false, true}) {
        SCOPED_TRACE(conTotale ? "con il record riepilogativo" : "senza il record riepilogativo");
        RedditoRC('2', "10000", 200, 1);
        RedditoRC('2', "10000", 200, 2);
        if (conTotale) TotaleRC("20000");
        std::string rn = Calcola();
        EXPECT_EQ(ldint(rn::AQ() + 1225), 365);
        if (conTotale) {
            EXPECT_EQ(Testo(rn, 1924), Euro(Lavoro(20000 * E, 365) * E));
        }
        Svuota();
    }
}

TEST_F(CalcoloRN, RedditoImponibileNegativoDiventaZeroConIlSuoFlag) {
    RedditoRC('2', "20000", 365);
    TotaleRC("20000");
    std::string perdita = Record('A', '1', 1);  // a loss of another quadro
    Importo(perdita, 418, "-30000");
    Aggiungi(12, perdita);
    std::string rn = Calcola();
    EXPECT_EQ(Testo(rn, 890), "-10000.00");
    EXPECT_EQ(Testo(rn, 1201), "0.00");
    EXPECT_EQ(rn[1447], 'X');
    EXPECT_EQ(Testo(rn, 1002), "0.00");
    EXPECT_EQ(Testo(rn, 1030), "0.00");
}

// The flow seen through the brackets alone: the bracket routine over the table as written.
TEST_F(CalcoloRN, ScaglioniDellaTabella) {
    Calcola();  // loads the table
    for (ll r : {0LL, 1LL, 15000 * E, 15000 * E + 1, 28000 * E, 28000 * E + 1, 50000 * E, 50000 * E + 1,
                 123456 * E + 78}) {
        rn::Imp v = rn::Imp::Da(Euro(r).c_str()), t;
        rn::fnImpostaLordaPerScaglioni(v.Dati(), t.Dati());
        char testo[40];
        cfload(testo, t.Dati(), 0, 7, 5, 13, 2);
        EXPECT_EQ(std::string(testo), Euro(Imposta(r) * E)) << Euro(r);
    }
}

// The tenants' detraction from the declarant's rows of leases in the RP archive, the record of
// the expenses naming the declarant: a row of his for the whole year gives the 300 euro of an
// income within the first limit, at the share in per cent the row's form lays ("50,00" halves
// it); no row, or a row of another declarant, gives nothing.
TEST_F(CalcoloRN, DetrazioneInquiliniDalleRigheDelDichiarante) {
    struct {
        const char* caso;
        const char* cf;  // of the row; null for none
        const char* quota;
        const char* detrazione;
    } casi[] = {{"riga del dichiarante", kCF, "100", "300.00"},
                {"riga del dichiarante a meta'", kCF, "50", "150.00"},
                {"quota con decimali", kCF, "33.33", "100.00"},  // 99.99 to the euro
                {"nessuna riga", nullptr, "100", "0.00"},
                {"riga di un altro", "BNCGVN70B02F205X", "100", "0.00"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        RedditoRC('2', "10000", 365);
        TotaleRC("10000");
        Aggiungi(9, PrincipaleRP());
        if (c.cf) Aggiungi(9, RigoLocazione(c.cf, 'x', 365, c.quota, "6000"));  // the tenants' section
        WsbSettaAmbienteRd4qrn02();
        std::string lavoro(rn::LunghezzaLavoroChiamante, '\0');
        std::string oneri(rn::LunghezzaRecordOneri, ' ');
        oneri[0] = 'A';
        oneri.replace(1, 16, kCF);
        WCalcolaRedditoComplessivoRN(lavoro.data(), oneri.data());
        EXPECT_EQ(Testo(lavoro, 1705), c.detrazione);
        Svuota();
    }
}

// A rent detraction of kinds 1-3 typed once in the main record (days and share) is the table's
// amount x days / 365 x share, rounded to the euro only: an exact 82.4959 gives 82. The same
// amount from a row of the leases is first rounded to the cent, as every row is, and gives 83.
TEST_F(CalcoloRN, DetrazioneCanoniDiUnaSolaVoceArrotondataSoloAllEuro) {
    // The table's amount up to the first income limit of each kind: 164.9918, so that half a
    // share for the whole year is 82.4959.
    const int h = set_->Handle(5);
    std::string t(2048, '\0');
    t[0] = 'F';
    stint(rilascio::AnnoImposta, t.data() + 1);
    ASSERT_EQ(isamrk(h, t.data(), 0), 0);
    for (int off : {rn::tabella::InquiliniFinoLimite1, rn::tabella::ConvenzionaleFinoLimite1,
                    rn::tabella::TrasferimentoFinoLimite1})
        Importo(t, off, "164.9918");
    ASSERT_EQ(isamrw(h, t.data()), 0);
    struct Caso {
        const char* caso;
        LocazioneRP voce;  // the kind's days and share in the main record
        char sezione;      // the kind's rows
        int detrazione;    // the RN field
    } casi[] = {{"inquilini", kLocazioniRP[0], 'x', 1705},
                {"canone convenzionale", kLocazioniRP[1], 'g', 1712},
                {"trasferimento per lavoro", kLocazioniRP[2], 'h', 1831}};
    for (const auto& c : casi)
        for (bool righe : {false, true}) {
            SCOPED_TRACE(std::string(c.caso) + (righe ? ", da un rigo" : ", voce unica"));
            RedditoRC('2', "10000", 365);
            TotaleRC("10000");
            std::string principale = PrincipaleRP();
            if (!righe) {
                stint(365, principale.data() + c.voce.giorni);
                Importo(principale, c.voce.quota, "50");
            }
            Aggiungi(9, principale);
            if (righe) Aggiungi(9, RigoLocazione(kCF, c.sezione, 365, "50"));
            const std::string lavoro = Calcola();
            EXPECT_EQ(Testo(lavoro, c.detrazione), righe ? "83.00" : "82.00");
            Svuota();
        }
}

// The young tenants' detraction (RP71 code 4): 20 per cent of the rent for the days and the share,
// held between 991.60 and 2000 euro for the same days and share, none above an income of 15494.
// The rent of the single entry is the main record's, that of a row the row's own.
TEST_F(CalcoloRN, DetrazioneGiovaniInquiliniAllaQuotaEFraIDueLimiti) {
    struct {
        const char* caso;
        const char* reddito;
        bool riga;
        int giorni;
        const char* quota;
        const char* canone;
        const char* detrazione;
    } casi[] = {
        {"intero anno, tutta la quota", "10000", false, 365, "100", "6000", "1200.00"},
        {"meta' della quota", "10000", false, 365, "50", "6000", "600.00"},
        {"sotto il minimo per la quota", "10000", false, 365, "50", "2000", "496.00"},  // 495.80
        {"oltre il massimo", "10000", false, 365, "100", "20000", "2000.00"},
        {"meta' anno", "10000", false, 183, "100", "6000", "602.00"},  // 601.64
        {"da un rigo", "10000", true, 365, "50", "6000", "600.00"},
        {"reddito oltre 15494", "20000", false, 365, "100", "6000", "0.00"},
        {"nessuna quota", "10000", false, 365, "0", "6000", "0.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        RedditoRC('2', c.reddito, 365);
        TotaleRC(c.reddito);
        std::string principale = PrincipaleRP();
        if (!c.riga) {
            stint(c.giorni, principale.data() + kLocazioniRP[3].giorni);
            Importo(principale, kLocazioniRP[3].quota, c.quota);
            Importo(principale, rn::oneri::CanoneGiovaniInquilini, c.canone);
        }
        Aggiungi(9, principale);
        if (c.riga) Aggiungi(9, RigoLocazione(kCF, 'y', c.giorni, c.quota, c.canone));  // young tenants
        EXPECT_EQ(Testo(Calcola(), 1824), c.detrazione);
        Svuota();
    }
}

}  // namespace
