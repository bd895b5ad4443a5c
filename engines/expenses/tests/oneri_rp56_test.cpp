// Row RP56: the yearly limits of codes 2, 3 and 4 shared by the declarant's rows, the instalments
// of column 1, the totals by code into the main record and the row's pre-save messages.
#include "oneri_calcoli_fixture.h"

namespace {

class RigheRP56 : public CalcoliOneri {
protected:
    static std::string Riga(int numero, char codice, int anno, const char* spesa) {
        std::string r = Prospetto('%', numero);
        r[161] = codice;
        stint(anno, r.data() + 153);
        for (int o : {155, 157, 159, 175}) stint(0, r.data() + o);
        Importo(r.data(), 55, spesa);
        return r;
    }
    // The row stored as the mode-0 recomputation leaves it: its admitted amount and quotas.
    void Salva(const std::string& r) { Scrivi(HQ(), r); }
};

// Codes 2 and 3 share 3000 a year: the second row admits what the first left.
TEST_F(RigheRP56, Codici2e3NelLimiteAnnuale) {
    Salva(Riga(1, '2', 2022, "2000"));
    std::string r = Riga(2, '2', 2022, "1500");
    oneri740::sbCalcolaRigheRP56(r.data(), 1, HQ());
    EXPECT_EQ(Testo(r.data(), 356), "1000.00");
    EXPECT_EQ(Testo(r.data(), 2056), "3500.00");
    // The stored row keeps its own admitted amount in the row's pairs: 2000 at code 2.
    EXPECT_EQ(Testo(r.data(), 328), "3000.00");
    // Row 1 edited with row 2 stored after it takes the slot first.
    Salva(r);
    std::string primo = Riga(1, '2', 2022, "2000");
    oneri740::sbCalcolaRigheRP56(primo.data(), 1, HQ());
    EXPECT_EQ(Testo(primo.data(), 356), "2000.00");
}

TEST_F(RigheRP56, Codice4PerRigaEPerAnno) {
    Salva(Riga(1, '4', 2022, "2500"));
    std::string r = Riga(2, '4', 2022, "2500");
    oneri740::sbCalcolaRigheRP56(r.data(), 1, HQ());
    EXPECT_EQ(Testo(r.data(), 356), "2000.00");
    EXPECT_EQ(Testo(r.data(), 2056), "4000.00");
    EXPECT_EQ(oneri740::g_nCoppieCodice4, 2);  // the pair with row 1, and the row with itself
    // A third code-4 row of the year: nothing left, and the row check says so.
    Salva(r);
    std::string terzo = Riga(3, '4', 2022, "1000");
    oneri740::sbCalcolaRigheRP56(terzo.data(), 1, HQ());
    EXPECT_EQ(Testo(terzo.data(), 356), "0.00");
    EXPECT_EQ(oneri740::g_nCoppieCodice4, 3);
    oneri740::sbControlliRigoCodiciEdilizia(terzo.data());
    const auto* v = Voce("Con riferimento al medesimo anno");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->testo,
              "Con riferimento al medesimo anno, il numero dei righi nei quali è indicato il cod. \"4\" in colonna "
              "\"1\" o in col. \"6\" non può essere superiore a due. Controllare i dati immessi");
    EXPECT_EQ(v->campo, "REDCMBCODICEDIL");
}

TEST_F(RigheRP56, RateDellaColonna1) {
    struct Caso {
        const char* nome;
        char codice;
        int anno;
        const char* spesa;
        int numeroRate, numeroRata, riempite;
        const char* ammesso;
        const char* quota;
    };
    const Caso casi[] = {
        {"cod. 2 del 2021", '2', 2021, "3000", 10, 2, 9, "3000.00", "300.00"},
        {"cod. 3 del 2021", '3', 2021, "3000", 5, 2, 4, "3000.00", "600.00"},
        {"cod. 3 del 2022", '3', 2022, "3000", 4, 1, 4, "3000.00", "750.00"},
        {"cod. 1 senza limite", '1', 2022, "9000", 5, 1, 5, "9000.00", "1800.00"},
        {"cod. 2 di un anno dopo T", '2', 2023, "1000", 10, 0, 0, "0.00", "0.00"},
        {"cod. 3 prima del 2020: rate indeterminate", '3', 2019, "1000", 0, 4, 0, "1000.00", "0.00"},
        {"cod. 2 più vecchio delle posizioni", '2', 2016, "5000", 10, 7, 4, "5000.00", "500.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string r = Riga(1, c.codice, c.anno, c.spesa);
        oneri740::sbCalcolaRigheRP56(r.data(), 1, HQ());
        EXPECT_EQ(Testo(r.data(), 356), c.ammesso);
        EXPECT_EQ(ldint(r.data() + 159), c.numeroRate);
        EXPECT_EQ(ldint(r.data() + 155), c.numeroRata);
        EXPECT_EQ(Testo(r.data(), 62), c.quota);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Testo(r.data(), 83 + 7 * i), i < c.riempite ? c.quota : "0.00") << i;
    }
}

// The rows by code into the nine pairs of the main record, and the Superbonus mark.
TEST_F(RigheRP56, TotaliNelRecordPrincipale) {
    auto riga = [&](int numero, char codice, int anno, const char* ammesso, const char* quota) {
        std::string r = Riga(numero, codice, anno, ammesso);
        Importo(r.data(), 356, ammesso);
        Importo(r.data(), 62, quota);
        Salva(r);
    };
    riga(1, '1', 2022, "1000.40", "200.10");
    riga(2, '2', 2021, "3000", "300");
    riga(3, '3', 2021, "500", "100");
    riga(4, '4', 2022, "2000.60", "500.20");
    std::string m = Principale();
    oneri740::sbTotalizzaRigheRP56(m.data(), 0, HQ());
    EXPECT_EQ(Testo(m.data(), 871), "1000.00");
    EXPECT_EQ(Testo(m.data(), 878), "200.00");
    EXPECT_EQ(Testo(m.data(), 885), "3000.00");
    EXPECT_EQ(Testo(m.data(), 892), "300.00");
    EXPECT_EQ(Testo(m.data(), 1602), "500.00");  // code 3: the fourth pair
    EXPECT_EQ(Testo(m.data(), 1630), "2001.00");  // code 4: the sixth pair
    EXPECT_EQ(Testo(m.data(), 1637), "500.00");
    EXPECT_EQ(m[2421], 'X');  // code 3 of 2021
}

}  // namespace
