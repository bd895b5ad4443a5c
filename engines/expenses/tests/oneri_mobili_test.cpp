// The limits of the prospect rows by letter, a single row's admitted and detractable amounts,
// the furniture rows with their ten yearly instalments and the young couples' shared limit.
#include "oneri_calcoli_fixture.h"

namespace {

class Mobili : public CalcoliOneri {
protected:
    // A row whose expense is typed (69 'X').
    static std::string Riga(char lettera, int numero, const char* spesa, const char* percentuale, int anno = 0) {
        std::string r = Record(lettera, numero, 4096 + 256 * 4);
        r[69] = 'X';
        Importo(r.data(), 39, spesa);
        Importo(r.data(), 60, percentuale);
        stint(anno, r.data() + 74);
        stint(0, r.data() + 67);
        return r;
    }
};

TEST_F(Mobili, RigaSingola) {
    struct Caso {
        const char* nome;
        char lettera;
        const char* spesa;
        const char* percentuale;
        int anno;
        const char* ammesso;
        const char* detraibile;
    };
    const Caso casi[] = {
        {"asili nido al 50 %", 'e', "1000", "50", 0, "632.00", "316.00"},
        {"canoni di studenti al 100 %", 'p', "3000", "100", 0, "2633.00", "2633.00"},
        {"spese funebri", '8', "2000.40", "0", 0, "1550.00", "1550.00"},
        {"arredo 2021", 'w', "20000", "100", 2021, "16000.00", ""},
        {"arredo 2022", 'w', "20000", "100", 2022, "10000.00", ""},
        {"affitto di terreni", 'W', "7000", "0", 0, "6318.00", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string r = Riga(c.lettera, 1, c.spesa, c.percentuale, c.anno);
        Importo(r.data(), 53, "0");
        oneri740::sbCalcolaRigaProspetto(r.data());
        EXPECT_EQ(Testo(r.data(), 46), c.ammesso);
        if (*c.detraibile) {
            EXPECT_EQ(Testo(r.data(), 53), c.detraibile);
        }
    }
    // The expense from the detail rows unless it is typed.
    std::string r = Riga('e', 1, "0", "100");
    r[69] = ' ';
    stint(2, r.data() + 2062);
    Importo(r.data(), 4096 + 24, "300.25");
    Importo(r.data(), 4096 + 256 + 24, "200.25");
    oneri740::sbCalcolaRigaProspetto(r.data());
    EXPECT_EQ(Testo(r.data(), 39), "500.50");
    EXPECT_EQ(Testo(r.data(), 53), "501.00");
    // A generic row of another sub-kind than 41 has no ceiling: nothing is admitted.
    std::string a = Riga('A', 40, "100", "100");
    char limite[7];
    oneri740::sbLimiteSpesaCodice(a.data(), limite, 0);
    EXPECT_EQ(Testo(limite, 0), "0.00");
}

// Two young-couple rows share 16000.
TEST_F(Mobili, GiovaniCoppieCondividonoIlLimite) {
    for (const char* percentuale : {"100", "50"}) {
        SCOPED_TRACE(percentuale);
        std::string primo = Riga('*', 1, "12000", percentuale, 2016);
        if (isamrw(HQ(), primo.data()) != 0) Scrivi(HQ(), primo);
        std::string secondo = Riga('*', 2, "12000", percentuale, 2016);
        oneri740::sbCalcolaRigheMobiliCumulativo(secondo.data(), 1, HQ());
        const bool intera = std::string(percentuale) == "100";
        EXPECT_EQ(Testo(secondo.data(), 46), intera ? "4000.00" : "6000.00");
        // Recomputed and rewritten: the first keeps what it admits on its own.
        oneri740::sbCalcolaRigheMobiliCumulativo(secondo.data(), 0, HQ());
        std::string letto = Riga('*', 1, "0", "0");
        ASSERT_EQ(isamrk(HQ(), letto.data(), 0), 0);
        EXPECT_EQ(Testo(letto.data(), 46), intera ? "12000.00" : "6000.00");
    }
}

TEST_F(Mobili, RateDegliArredi) {
    struct Caso {
        int anno;
        int numeroRata;
        int riempite;
    };
    const Caso casi[] = {{2022, 1, 10}, {2013, 10, 1}, {2012, 11, 0}, {2023, 0, 10}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.anno);
        std::string r = Riga('w', 1, "5000", "100", c.anno);
        sbCalcolaAcquistoMobiliW32(r.data(), 1, HQ());
        EXPECT_EQ(Testo(r.data(), 46), "5000.00");
        EXPECT_EQ(ldint(r.data() + 67), c.numeroRata);
        EXPECT_EQ(Testo(r.data(), 53), "500.00");
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Testo(r.data(), 2064 + 7 * i), i < c.riempite ? "500.00" : "0.00") << i;
    }
    // No year: no instalment number.
    std::string r = Riga('w', 1, "5000", "100", 0);
    stint(5, r.data() + 67);
    sbCalcolaAcquistoMobiliW32(r.data(), 1, HQ());
    EXPECT_EQ(ldint(r.data() + 67), 0);
}

}  // namespace
