// The after-field switch of quadro E in the 730 build: the energy-saving instalment number, the
// medical-expense carry from the CU naming quadro C with the 730 threshold, and the religious
// institutions' cap.
#include "oneri730_fixture.h"

namespace {

class DopoCampoE : public RadiceQuadroE {
protected:
    void SetUp() override {
        RadiceQuadroE::SetUp();
        ApriArchiviE();
        Come730();
    }
    int Volte(const std::string& parte) const {
        int n = 0;
        for (const auto& t : messaggi_->Testi())
            for (size_t p = t.find(parte); p != std::string::npos; p = t.find(parte, p + 1)) ++n;
        return n;
    }
};

TEST_F(DopoCampoE, NumeroRataDel2008) {
    struct Caso {
        int rata;
        int esito;
    };
    for (const Caso c : {Caso{6, 0}, Caso{12, 0}, Caso{5, -1}, Caso{13, -1}}) {
        messaggi_->Pulisci();
        std::string r = Record('k', 1);
        stint(2008, r.data() + 24);
        stint(c.rata, r.data() + 120);
        EXPECT_EQ(e730::fnDopoCaseW32(r.data(), 0, 120, 140), c.esito) << c.rata;
        EXPECT_EQ(Mostrato("Numero rata non valido."), c.esito != 0) << c.rata;
    }
}

TEST_F(DopoCampoE, RiportoDallaCUSottoSogliaNominaIlQuadroC) {
    std::string r = Record('M', 1);
    r[529] = 'X';
    cfstore("15364.60", e730::RecTotaliCU, 1315, 7, 5, 12, 2);  // 15365 once rounded to the euro
    EXPECT_EQ(e730::fnDopoCaseW32(r.data(), 0, 529, 11205), -1);
    EXPECT_EQ(TestCampo(r.data(), 572, 7, 5), 0);
    EXPECT_EQ(r[529], ' ');
    EXPECT_EQ(Volte("quadro C "), 2);
    EXPECT_EQ(Volte("quadro RC"), 0);
    EXPECT_TRUE(Mostrato("inferiore a 15.494"));
}

TEST_F(DopoCampoE, RiportoDallaCUASogliaResta) {
    std::string r = Record('M', 1);
    r[529] = 'X';
    cfstore("15366", e730::RecTotaliCU, 1315, 7, 5, 12, 2);
    EXPECT_EQ(e730::fnDopoCaseW32(r.data(), 0, 529, 11205), 0);
    EXPECT_EQ(Testo730(r.data(), 572), "15366.00");
    EXPECT_EQ(r[529], 'X');
    EXPECT_FALSE(Mostrato("inferiore a 15.494"));
}

TEST_F(DopoCampoE, IstituzioniReligioseEntro103291) {
    const int campo = 24, importo = 4096 + 256 + campo;  // row 2
    std::string r = Record('M', 1, 4096 + 4 * 256);
    Importo730(r.data(), importo, "1032.92");
    EXPECT_EQ(e730::fnDopoCaseW32(r.data(), 2, campo, 11310), 0);
    EXPECT_EQ(Testo730(r.data(), importo), "1032.91");
    EXPECT_TRUE(Mostrato("1.032,91"));
    messaggi_->Pulisci();
    Importo730(r.data(), importo, "1032.91");
    EXPECT_EQ(e730::fnDopoCaseW32(r.data(), 2, campo, 11310), 0);
    EXPECT_EQ(Testo730(r.data(), importo), "1032.91");
    EXPECT_FALSE(Mostrato("1.032,91"));
}

}  // namespace

namespace {

TEST_F(RadiceQuadroE, DescrizioneDelRigoDallaCU) {
    char uscita[512] = {};
    e730::WFnDescProspRipCud_Oneri(82, uscita, 1000);
    EXPECT_STREQ(uscita, "Importo da quadro C (Certificazione Unica codice 6 - Anno 2020)");
}

}  // namespace
