// The furniture and RP56 totals into the main record, the two column totals of a prospect record,
// the same-property spending test of the building-works rows and the carry of last year's
// building-works and furniture prospects.
#include "oneri_calcoli_fixture.h"

namespace {

class TotaliProspetti : public CalcoliOneri {
protected:
    // A furniture record with its admitted amount and yearly quota.
    static std::string Arredo(char tipo, int numero, const char* ammesso, const char* quota) {
        std::string r = Prospetto(tipo, numero);
        Importo(r.data(), 46, ammesso);
        Importo(r.data(), 53, quota);
        return r;
    }
    // A building-works row: year, type code, property order number and detractable expense.
    static std::string Rigo(int numero, int anno, int tipologia, int immobile, const char* spesa) {
        std::string r = Prospetto('N', numero);
        stint(anno, r.data() + 153);
        stint(tipologia, r.data() + 157);
        stint(immobile, r.data() + 312);
        Importo(r.data(), 356, spesa);
        return r;
    }
};

TEST_F(TotaliProspetti, ArrediNelPrincipale) {
    Scrivi(HQ(), Arredo('w', 1, "1000", "100.40"));
    Scrivi(HQ(), Arredo('w', 2, "2000", "200.40"));
    Scrivi(HQ(), Arredo('?', 1, "500", "50"));
    std::string m = Principale();
    oneri740::sbTotalizzaRigheProspetti(m.data(), 'X');
    EXPECT_EQ(Testo(m.data(), 1110), "3000.00");
    EXPECT_EQ(Testo(m.data(), 1117), "301.00");  // 300.80 to the whole euro
    EXPECT_EQ(Testo(m.data(), 1700), "50.00");
    EXPECT_EQ(Testo(m.data(), 1061), "0.00");
    EXPECT_EQ(Testo(m.data(), 1316), "351.00");
    EXPECT_EQ(Testo(m.data(), 1997), "0.00");
    // The record's own totals keep the cents.
    std::string w = Arredo('w', 2, "2000", "200.40");
    oneri740::sbTotalizzaRigheProspetti(w.data(), 'X');
    EXPECT_EQ(Testo(w.data(), 2134), "3000.00");
    EXPECT_EQ(Testo(w.data(), 2141), "300.80");
}

// With a blank marker the record counts from the buffer, whatever its stored copy holds.
TEST_F(TotaliProspetti, ArredoDalBuffer) {
    Scrivi(HQ(), Arredo('*', 1, "1000", "100"));
    Scrivi(HQ(), Arredo('*', 2, "500", "50"));
    std::string r = Arredo('*', 2, "700", "70");
    oneri740::sbTotalizzaRigheProspetti(r.data(), ' ');
    EXPECT_EQ(Testo(r.data(), 2134), "1700.00");
    EXPECT_EQ(Testo(r.data(), 2141), "170.00");
}

TEST_F(TotaliProspetti, StessoImmobile) {
    struct Altro {
        int anno, tipologia, immobile;
        const char* spesa;
    };
    struct Caso {
        const char* nome;
        std::vector<Altro> altri;  // stored rows 1, 2, ...
        Altro rigo;                // the row tested, number 9
        int esito;
        const char* somma;   // the property-wide sum
        const char* limite;  // given back
    };
    // Ceilings: class 2 48000 (2021 code 16), class 3 50000 (2022 code 21), class 4 96000 (code 0).
    const Caso casi[] = {
        {"due righe di classe 4 da 60000", {{2022, 0, 1, "60000"}}, {2022, 0, 1, "60000"}, 2, "96000.00", "144000.00"},
        {"48000 + 96000: 144000 esatti", {{2021, 16, 1, "48000"}}, {2021, 0, 1, "96000"}, 0, "144000.00", "144000.00"},
        {"oltre l'immobile", {{2022, 21, 1, "50000"}}, {2022, 0, 1, "96000"}, 1, "146000.00", "144000.00"},
        {"oltre entrambi", {{2022, 21, 1, "50000"}, {2022, 0, 1, "60000"}}, {2022, 0, 1, "60000"}, 3, "146000.00",
         "144000.00"},
        {"altro immobile", {{2022, 0, 2, "60000"}}, {2022, 0, 1, "60000"}, 0, "60000.00", "144000.00"},
        {"altro anno", {{2021, 0, 1, "60000"}}, {2022, 0, 1, "60000"}, 0, "60000.00", "144000.00"},
        {"tipologia 12: mai l'immobile", {{2022, 0, 1, "96000"}}, {2022, 12, 1, "4000"}, 0, "0.00", "0.00"},
        {"anno 2011", {{2011, 0, 1, "96000"}}, {2011, 0, 1, "96000"}, 0, "0.00", "0.00"},
        {"senza numero d'ordine", {{2022, 0, 0, "96000"}}, {2022, 0, 0, "96000"}, 0, "0.00", "0.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        oneri740::sbEliminaProspetti(Principale().data());
        oneri740::sbAzzeraTabellaStessoImmobile();
        int n = 0;
        for (const auto& a : c.altri) Scrivi(HQ(), Rigo(++n, a.anno, a.tipologia, a.immobile, a.spesa));
        std::string r = Rigo(9, c.rigo.anno, c.rigo.tipologia, c.rigo.immobile, c.rigo.spesa);
        oneri740::EsitoStessoImmobile e;
        EXPECT_EQ(oneri740::fnSommeStessoImmobile(r.data(), HQ(), e), c.esito);
        EXPECT_EQ(Testo(e.somma, 0), c.somma);
        char limite[7];
        EXPECT_EQ(oneri740::fnControlloSpeseStessoImmobile(r.data(), HQ(), limite), c.esito);
        EXPECT_EQ(Testo(limite, 0), c.limite);
    }
}

// Two class-4 rows of 60000: the class sum 120000 exceeds 96000.
TEST_F(TotaliProspetti, SommeDiClasse) {
    oneri740::sbAzzeraTabellaStessoImmobile();
    Scrivi(HQ(), Rigo(1, 2022, 0, 1, "60000"));
    std::string r = Rigo(2, 2022, 0, 1, "60000");
    oneri740::EsitoStessoImmobile e;
    EXPECT_EQ(oneri740::fnSommeStessoImmobile(r.data(), HQ(), e), 2);
    EXPECT_EQ(Testo(e.classi[4], 0), "120000.00");
    // Code 16 sums only the rows of the property with code 16.
    Scrivi(HQ(), Rigo(3, 2021, 16, 5, "30000"));
    Scrivi(HQ(), Rigo(4, 2021, 0, 5, "50000"));
    std::string s = Rigo(5, 2021, 16, 5, "30000");
    EXPECT_EQ(oneri740::fnSommeStessoImmobile(s.data(), HQ(), e), 2);
    EXPECT_EQ(Testo(e.classi[2], 0), "60000.00");
    EXPECT_EQ(Testo(e.classi[4], 0), "0.00");
}

// Last year's prospects carried twice in mode 2: one copy of each, rows included, no message.
class RiportoEdilizia : public TotaliProspetti {
protected:
    void SetUp() override {
        TotaliProspetti::SetUp();
        ASSERT_TRUE(prec_.Load("rd4annoprec")) << prec_.UltimoErrore();
        set_ = pds::CreaContesto();
        std::string err;
        ASSERT_TRUE(pds::CaricaNelContesto(set_, "rd4qup02", true, 0, err)) << err;
        lpPds = set_;
    }
    void TearDown() override {
        lpPds = contesto_;
        RilasciaPds(set_);
        TotaliProspetti::TearDown();
    }
    // Last year's building-works row (ten instalments, 2019, 10000), its property data, a furniture
    // record of each kind with one row.
    void AnnoPrecedente() {
        const int h = prec_.ApriArchivio(1), hr = prec_.ApriArchivio(2);
        std::string n = Record('N', 1, 2048);
        n[24] = 'X';
        stint(2019, n.data() + 153);
        stint(0, n.data() + 157);
        stint(3, n.data() + 312);
        Importo(n.data(), 55, "10000");
        Scrivi(h, n);
        std::string s = Record('s', 1, 2048);
        stint(3, s.data() + 22);
        Scrivi(h, s);
        for (char tipo : {'w', '*'}) {
            std::string a = Record(tipo, 1, 2048);
            stint(1, a.data() + 67);
            Importo(a.data(), 39, "800");
            stint(2021, a.data() + 74);
            Importo(a.data(), 60, "100");
            Scrivi(h, a);
            std::string riga(256, ' ');
            riga[0] = 'A';
            std::memcpy(riga.data() + 1, kCF, 16);
            stint(1, riga.data() + 17);
            stint(1, riga.data() + 19);
            stint(0, riga.data() + 21);
            riga[23] = tipo;
            Importo(riga.data(), 24, "800");
            Scrivi(hr, riga);
        }
    }
    int Quanti(char tipo) {
        std::string m = Principale();
        return oneri740::fnContaProspettiTipo(m.data(), tipo, HQ(), 0);
    }
    int RigheDi(char tipo) {
        int n = 0;
        std::string r(256, ' ');
        if (isamrf(HR(), r.data(), 0) != 0) return 0;
        do
            if (r[23] == tipo) ++n;
        while (isamrn(HR(), r.data(), 0) == 0);
        return n;
    }
    Pds prec_;
    int32_t* set_ = nullptr;
};

TEST_F(RiportoEdilizia, DueVolteSenzaDoppioni) {
    AnnoPrecedente();
    std::string m = Principale();
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        messaggi_->Pulisci();
        EXPECT_EQ(FnRipAnnoPrec_Edilizia_W32(m.data(), 2), 1);
        EXPECT_TRUE(messaggi_->Testi().empty());
        EXPECT_EQ(Quanti('N'), 1);
        EXPECT_EQ(Quanti('s'), 1);
        EXPECT_EQ(Quanti('w'), 1);
        EXPECT_EQ(Quanti('*'), 1);
        EXPECT_EQ(RigheDi('w'), 1);
        EXPECT_EQ(RigheDi('*'), 1);
    }
    std::string n = Record('N', 1, 2048);
    ASSERT_EQ(isamrk(HQ(), n.data(), 0), 0);
    EXPECT_EQ(n[173], 'A');
    std::string w = Record('w', 1, 2048);
    ASSERT_EQ(isamrk(HQ(), w.data(), 0), 0);
    EXPECT_EQ(w[126], 'A');
    // The main record took the furniture totals and the building-works columns.
    EXPECT_EQ(Testo(m.data(), 1110), Testo(w.data(), 46));
    EXPECT_NE(Testo(m.data(), 1110), "0.00");
}

// A record entered by hand (no mark) stays when the carry runs again.
TEST_F(RiportoEdilizia, RecordDigitatiRestano) {
    AnnoPrecedente();
    Scrivi(HQ(), Record('w', 7, 2048));
    std::string m = Principale();
    FnRipAnnoPrec_Edilizia_W32(m.data(), 2);
    FnRipAnnoPrec_Edilizia_W32(m.data(), 2);
    EXPECT_EQ(Quanti('w'), 2);
    std::string digitato = Record('w', 7, 2048);
    EXPECT_EQ(isamrk(HQ(), digitato.data(), 0), 0);
}

// Without last year's archives nothing is carried, nothing removed, the main record unchanged.
TEST_F(TotaliProspetti, SenzaAnnoPrecedente) {
    std::string riportato = Arredo('w', 1, "10", "1");
    riportato[126] = 'A';
    Scrivi(HQ(), riportato);
    std::string m = Principale();
    const std::string prima = m;
    EXPECT_EQ(FnRipAnnoPrec_Edilizia_W32(m.data(), 2), 0);
    EXPECT_EQ(m, prima);
    std::string letto = Record('w', 1, 2048);
    EXPECT_EQ(isamrk(HQ(), letto.data(), 0), 0);
    EXPECT_TRUE(messaggi_->Testi().empty());
    // Mode 1 still switches the building-works item to simple entry: its records go.
    Scrivi(HQ(), Rigo(1, 2022, 0, 1, "1000"));
    m[1053] = 'S';
    EXPECT_EQ(FnRipAnnoPrec_Edilizia_W32(m.data(), 1), 0);
    std::string n = Record('N', 1, 2048);
    EXPECT_NE(isamrk(HQ(), n.data(), 0), 0);
}

}  // namespace
