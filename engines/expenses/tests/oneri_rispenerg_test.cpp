// Energy saving: rate, spending limit, instalments and quotas of a row; the totals by rate into
// the main record; the row's pre-save checks and the joint limit of two codes on one property.
#include "oneri_calcoli_fixture.h"

namespace {

// Runs the energy-saving calculations on fixed-layout records whose fields are reached by byte
// offset. A builder fills a row, the tests pass it to the calculation, limit or check functions,
// and then compare the amounts written back into the buffer or the messages left in the log. The
// row calculation and the checks work on the buffer alone, while the totals and the joint limit
// also need rows already stored through HQ(). The log is shared by consecutive calls, so it is
// cleared wherever an earlier message could satisfy or spoil a later expectation.
class RisparmioEnergetico : public CalcoliOneri {
protected:
    static std::string Riga(int numero, int codice, int anno, const char* spesa, char superbonus = ' ',
                            char periodo = ' ') {
        // The offsets written below reach 2047 and std::string indexing does not check them, so
        // the record has to be at least 2048 bytes long.
        std::string k = Prospetto('k', numero);
        stint(codice, k.data() + 22);
        stint(anno, k.data() + 24);
        // Two-byte integers. The one at 118 is the property number, which the joint-limit test
        // sets afterwards.
        for (int o : {118, 120, 122, 124}) stint(0, k.data() + o);
        Importo(k.data(), 27, spesa);
        k[2046] = superbonus;
        k[2047] = ' ';
        k[261] = periodo;
        return k;
    }
    // The table must keep the order of the indexes returned by the function. A negative index
    // means no rate and becomes an empty text, which avoids reading before the array.
    static std::string Aliquota(const char* k) {
        const int i = oneri740::fnIndiceAliquotaRispEnerg(k);
        const char* aliquote[] = {"50", "55", "60", "65", "70", "75", "80", "85", "90", "110"};
        return i < 0 ? "" : aliquote[i];
    }
};

TEST_F(RisparmioEnergetico, RigaPerCodiceEAnno) {
    struct Caso {
        const char* nome;
        int codice, anno;
        char superbonus, periodo;
        const char* spesa;
        const char* limite;      // "-1.00" none
        const char* aliquota;
        const char* nelLimite;   // 34
        const char* quota;       // 41
        int rate;                // slots filled from 48
    };
    // Year 2022 still has all ten slots and each earlier year loses one: 2021 leaves 9, 2013
    // leaves 1, 2012 none. The Superbonus row is split in five, so 54545 / 5 = 10909 and 4 slots
    // remain. Limits and quotas are whole euros: 60000 / 0.65 gives 92308, and a tenth of that
    // gives 9231.
    const Caso casi[] = {
        {"cod. 2, 2021, Superbonus", 2, 2021, 'X', ' ', "60000", "54545.00", "110", "54545.00", "10909.00", 4},
        {"cod. 2, 2022", 2, 2022, ' ', ' ', "100000", "92308.00", "65", "92308.00", "9231.00", 10},
        {"cod. 1, 2013 primo periodo", 1, 2013, ' ', '1', "10000", "181818.00", "55", "10000.00", "1000.00", 1},
        {"cod. 1, 2013 secondo periodo", 1, 2013, ' ', '2', "10000", "153846.00", "65", "10000.00", "1000.00", 1},
        {"2012: nessuna rata resta", 1, 2012, ' ', ' ', "10000", "153846.00", "65", "10000.00", "0.00", 0},
        {"2010: la quota resta, nessuna rata", 1, 2010, ' ', ' ', "10000", "153846.00", "65", "10000.00", "1000.00", 0},
        {"cod. 7, 2021: senza limite", 7, 2021, ' ', ' ', "500000", "-1.00", "65", "500000.00", "50000.00", 9},
        {"anno dopo T: le dieci rate", 1, 2023, ' ', ' ', "10000", "153846.00", "65", "10000.00", "1000.00", 10},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string k = Riga(1, c.codice, c.anno, c.spesa, c.superbonus, c.periodo);
        // Amount fields are seven bytes wide, which is also the step between the instalment slots
        // at 48, 55, 62 and so on.
        char limite[7];
        oneri740::sbLimiteSpesaRispEnerg(k.data(), limite);
        EXPECT_EQ(Testo(limite, 0), c.limite);
        EXPECT_EQ(Aliquota(k.data()), c.aliquota);
        // Mode 1 computes the single row in the buffer; mode 2, used for the totals, takes the
        // main record instead.
        sbCalcoliDetrRispEnergW32(k.data(), 1, HQ());
        EXPECT_EQ(Testo(k.data(), 34), c.nelLimite);
        EXPECT_EQ(Testo(k.data(), 41), c.quota);
        // All ten slots are compared, so a quota written past the last remaining year fails the
        // test too.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Testo(k.data(), 48 + 7 * i), i < c.rate ? c.quota : "0.00") << i;
    }
}

// Rows of every rate: all ten pairs of the main record, the 60 per cent pair included.
TEST_F(RisparmioEnergetico, TotaliPerAliquota) {
    struct Voce {
        int codice, anno;
        char periodo;
        int quota, detrazione;  // the main record's pair
        const char* attesa;
    };
    // The rate depends on more than the code: code 15 gives 90 per cent in 2021 and 60 in 2022.
    // With 100 in every row, the second amount of each pair reads directly as the percentage.
    const Voce voci[] = {
        {12, 2019, ' ', 1899, 1906, "50.00"}, {1, 2013, '1', 464, 471, "55.00"},   {15, 2022, ' ', 1913, 1920, "60.00"},
        {1, 2019, ' ', 478, 485, "65.00"},    {8, 2019, ' ', 1871, 1878, "70.00"}, {9, 2019, ' ', 1885, 1892, "75.00"},
        {10, 2019, ' ', 1927, 1934, "80.00"}, {11, 2019, ' ', 1941, 1948, "85.00"}, {15, 2021, ' ', 1955, 1962, "90.00"},
        {30, 2021, ' ', 1969, 1976, "110.00"},
    };
    int numero = 1;
    for (const auto& v : voci) {
        std::string k = Riga(numero++, v.codice, v.anno, "100", ' ', v.periodo);
        // The quota is set directly because the row calculation is not run on these rows.
        Importo(k.data(), 41, "100");
        Scrivi(HQ(), k);
    }
    std::string m = Principale();
    sbCalcoliDetrRispEnergW32(m.data(), 2, HQ());
    for (const auto& v : voci) {
        SCOPED_TRACE(v.quota);
        EXPECT_EQ(Testo(m.data(), v.quota), "100.00");
        EXPECT_EQ(Testo(m.data(), v.detrazione), v.attesa);
    }
    EXPECT_EQ(m[2419], 'X');  // code 30 of 2021
}

TEST_F(RisparmioEnergetico, LimiteCongiuntoSulloStessoImmobile) {
    std::string caldaia = Riga(1, 13, 2019, "0");
    stint(1, caldaia.data() + 118);
    // The expense of this row is zero, so the 40000 can reach the joint sum only from the admitted
    // amount at 34.
    Importo(caldaia.data(), 34, "40000");
    Scrivi(HQ(), caldaia);
    std::string altrove = Riga(2, 4, 2019, "0");
    stint(2, altrove.data() + 118);
    Importo(altrove.data(), 34, "20000");
    Scrivi(HQ(), altrove);
    // This row is never stored: the function has to add the buffer's amount to those it reads from
    // the file.
    std::string riga = Riga(3, 4, 2019, "30000");
    stint(1, riga.data() + 118);
    Importo(riga.data(), 34, "30000");
    char limite[7];
    // 40000 + 30000 on property 1 exceed the code-13 limit 60000; property 2 does not count.
    EXPECT_EQ(oneri740::fnLimiteStessoImmobile(riga.data(), HQ(), limite, 1), -1);
    EXPECT_EQ(Testo(limite, 0), "60000.00");
    // Fatal on purpose, since the next check indexes the first entry.
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].testo,
              "L'ammontare delle spese relative agli interventi di tipologia \"4\" e di tipologia \"13\" riferite allo "
              "stesso immobile, per le spese sostenute dal 01 gennaio 2018 al 31 dicembre 2022, non possono essere "
              "maggiori di 60.000 euro. Controllare i dati immessi");
    // 20000 + 30000 on property 1: within, even with the 20000 of property 2 beside them.
    KelLog_Init();
    Importo(caldaia.data(), 34, "20000");
    // If the rewrite failed, the file would still hold 40000 and the next result would mean
    // nothing.
    ASSERT_EQ(isamrw(HQ(), caldaia.data()), 0);
    EXPECT_EQ(oneri740::fnLimiteStessoImmobile(riga.data(), HQ(), limite, 1), 0);
    EXPECT_TRUE(Log().empty());
}

TEST_F(RisparmioEnergetico, ControlliDellaRiga) {
    struct Caso {
        const char* nome;
        int codice, anno;
        char periodo;
        const char* spesa;
        const char* atteso;
        int livello;
    };
    // Level 32 goes with data that is missing or not allowed. The over-limit case has level 0, as
    // its message only reports that 70000 was brought down to 60000.
    const Caso casi[] = {
        {"cod. 5 prima del 2015", 5, 2014, ' ', "1000",
         "La tipologia di spesa contraddistinta dal codice 5 può essere indicata solo se la stessa è stata sostenuta "
         "dal 01 gennaio 2015 al 31 dicembre 2022. Controllare i dati immessi",
         32},
        {"2013 senza periodo", 1, 2013, ' ', "1000",
         "Per le spese sostenute nel 2013, è necessario indicare nella colonna 3, il periodo in cui sono state "
         "sostenute (tramite l'utilizzo degli appositi codici), per individuare se spetta la detrazione del 55% o "
         "del 65%.",
         32},
        {"spesa mancante", 1, 2019, ' ', "0", "La compilazione della col. 8 \"Spesa totale\" è obbligatoria.", 32},
        {"oltre il limite", 6, 2019, ' ', "70000",
         "L'ammontare delle spese relative agli interventi per la tipologia \"6\"  è stato ricondotto al valore "
         "limite di 60.000 Euro, pertanto la detrazione del 50% spetta per la spesa sostenuta entro il suddetto "
         "limite.",
         0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Without this, a message from the previous case could be found again.
        KelLog_Init();
        std::string k = Riga(1, c.codice, c.anno, c.spesa, ' ', c.periodo);
        oneri740::sbControlliRigaRispEnerg(k.data());
        const auto* v = Voce(c.atteso);
        ASSERT_NE(v, nullptr);
        // Voce can also find a message by its opening words, so this comparison is what proves the
        // whole text.
        EXPECT_EQ(v->testo, c.atteso);
        EXPECT_EQ(v->livello, c.livello);
    }
    // A row whose expense equals its limit gives no limit message.
    KelLog_Init();
    // The empty log also shows that a blank period is accepted for 2019, unlike 2013.
    std::string k = Riga(1, 6, 2019, "60000");
    oneri740::sbControlliRigaRispEnerg(k.data());
    EXPECT_TRUE(Log().empty());
}

}  // namespace
