// The detractable items of the main record taken again from the prospects and held at their
// limits, the medical, vehicle, guide-dog and building-works instalments, and the switch back to
// simple entry. Expected amounts are worked out from the law's limits by hand.
#include "engines/campi/rp.h"
#include "oneri_calcoli_fixture.h"

namespace {

class Detrazioni : public CalcoliOneri {};

// One row of the rows archive for an item entered in detail, the item recomputed.
TEST_F(Detrazioni, VociDettagliateRicondotteAiLimiti) {
    struct Caso {
        const char* nome;
        int posizione;    // the item's flag
        int sottoTipo;    // its rows' sub-kind
        int importo;      // its amount in the main record
        const char* riga;
        const char* atteso;
    };
    const Caso casi[] = {
        {"cod. 62 sotto 30", 157, 34, 158, "29.99", "0.00"},
        {"cod. 62 esattamente 30", 157, 34, 158, "30", "30.00"},
        {"cod. 62 oltre 30000", 157, 34, 158, "30000.01", "30000.00"},
        {"RP2 oltre 6197: 6197 esatti", 33, 1, 34, "7000.40", "6197.00"},
        {"RP2 entro il limite, arrotondato", 33, 1, 34, "6196.60", "6197.00"},
        {"cod. 9 oltre 2582,28", 107, 0, 108, "3000", "2582.00"},
        {"cod. 21 oltre 1500", 173, 14, 174, "1600", "1500.00"},
        {"cod. 17 oltre 1000", 772, 12, 773, "1000.49", "1000.00"},
        {"cod. 15 oltre 2100 nel 740", 735, 11, 736, "2500", "2100.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string m = Principale();
        m[c.posizione] = 'S';
        std::string riga;
        if (c.sottoTipo > 0) {
            riga = Riga(c.sottoTipo, 1, 'A', c.riga);
            Scrivi(HR(), riga);
        } else {
            // Code 9 is kept in mortgage-interest records: the interest within its cap at 202.
            riga = Prospetto('C', 1);
            Importo(riga.data(), 202, c.riga);
            Scrivi(HQ(), riga);
        }
        oneri740::sbCalcolaOneriDetraz(m.data(), HQ(), 0);
        EXPECT_EQ(Testo(m.data(), c.importo), c.atteso);
        ASSERT_EQ(isamdr(c.sottoTipo > 0 ? HR() : HQ(), riga.data()), 0);
    }
}

TEST_F(Detrazioni, VeicoliConRateDiverseDannoIlCodice5) {
    for (auto [numero, codice, importo] : {std::tuple{1, '2', "1000"}, std::tuple{2, '4', "500.40"}}) {
        std::string v = Prospetto('Q', numero);
        v[58] = codice;
        Importo(v.data(), 80, importo);
        Importo(v.data(), 101, "0");
        Scrivi(HQ(), v);
    }
    std::string m = Principale();
    sbCalcoloVeicoliAdattW32(m.data(), 1);
    EXPECT_EQ(m[58], '5');
    EXPECT_EQ(Testo(m.data(), 59), "1500.00");  // 1500.40 to the whole euro
}

TEST_F(Detrazioni, RigoVeicoli) {
    struct Caso {
        const char* nome;
        char codice;
        const char* spesa;
        const char* rimborso;
        const char* detraibile;  // 73
        const char* rata;        // 80
        int rateRiempite;        // slots from 30
    };
    const Caso casi[] = {
        {"oltre il limite, con rimborso", ' ', "20000", "2000", "16075.99", "16075.99", 1},
        {"rimborso oltre la spesa", ' ', "1000", "2000", "0.00", "0.00", 1},
        {"quattro rate", '1', "10000.10", "0", "10000.10", "2500.03", 4},
        {"ultima rata", '4', "8000", "0", "8000.00", "2000.00", 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string v = Prospetto('Q', 1);
        v[58] = c.codice;
        Importo(v.data(), 59, c.spesa);
        Importo(v.data(), 66, c.rimborso);
        Importo(v.data(), 87, "0");
        Importo(v.data(), 94, "0");
        sbCalcoloVeicoliAdattW32(v.data(), 0);
        EXPECT_EQ(Testo(v.data(), 73), c.detraibile);
        EXPECT_EQ(Testo(v.data(), 80), c.rata);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Testo(v.data(), 30 + 7 * i), i < c.rateRiempite ? c.rata : "0.00") << i;
    }
}

TEST_F(Detrazioni, CaneGuidaDellAnnoSenzaRateLasciaIlCodiceVuoto) {
    std::string t = Prospetto('T', 1);
    for (int o : {22, 29, 36, 43, 50, 57}) Importo(t.data(), o, "0");
    Importo(t.data(), 101, "3000");
    Importo(t.data(), 108, "3000");
    t[100] = ' ';
    Scrivi(HQ(), t);
    std::string m = Principale();
    m[73] = 'S';
    m[74] = 'X';
    oneri740::sbTotaleCaniGuida(m.data(), HQ());
    EXPECT_EQ(m[74], ' ');
    EXPECT_EQ(Testo(m.data(), 75), "3000.00");
}

// RP1-RP3 exactly at 15494 with the option: refused with the notice box, in both models.
TEST_F(Detrazioni, RateSanitarieAllaSogliaRifiutate) {
    std::string m = Principale();
    Importo(m.data(), 26, "15000");
    Importo(m.data(), 34, "494");
    m[268] = 'X';
    EXPECT_EQ(oneri740::fnRateizzazioneSpeseMediche740(m.data(), 1), -1);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], " L'ammontare  complessivo delle spese  indicate nei \n righi RP1, RP2 ed RP3 non "
                                     "supera Euro 15.494, quindi \n non è possibile fruire della rateizzazione.");
    EXPECT_EQ(Testo(m.data(), 530), "0.00");
    {
        ComeModello730 modello;
        messaggi_->Pulisci();
        m[268] = '1';
        EXPECT_EQ(oneri740::fnRateizzazioneSpeseMediche730(m.data(), 1), -1);
        ASSERT_EQ(messaggi_->Testi().size(), 1u);
        EXPECT_EQ(messaggi_->Testi()[0], "L'ammontare  complessivo  delle  spese  indicate  nei\nrighi E1, E2 ed E3 non "
                                         "supera Euro 15.494, quindi non\nè possibile fruire della rateizzazione.");
    }
}

// One cent above the threshold: the net total less the 129 franchise in four instalments.
TEST_F(Detrazioni, RateSanitarieOltreLaSoglia) {
    std::string m = Principale();
    Importo(m.data(), 26, "15000.01");
    Importo(m.data(), 34, "494");
    m[268] = 'X';
    EXPECT_EQ(oneri740::fnRateizzazioneSpeseMediche740(m.data(), 1), 0);
    EXPECT_TRUE(messaggi_->Testi().empty());
    // 15494.01 - 129 = 15365.01; a quarter 3841.25 gives 3841; the rest 15365.01 - 3 x 3841.
    EXPECT_EQ(Testo(m.data(), 530), "15365.01");
    for (int o : {537, 544, 551, 558}) EXPECT_EQ(Testo(m.data(), o), "3841.00") << o;
    EXPECT_EQ(Testo(m.data(), 565), "3842.01");
    EXPECT_EQ(Testo(m.data(), 269), "3841.00");
    // Without the option RP1 col. 1 takes no part in the amount due: 15000.01 + 494 - 129.
    m[268] = ' ';
    Importo(m.data(), 42, "1000");
    EXPECT_EQ(oneri740::fnRateizzazioneSpeseMediche740(m.data(), 1), 0);
    EXPECT_EQ(Testo(m.data(), 269), "15365.01");
    EXPECT_EQ(Testo(m.data(), 530), "0.00");
}

// Rows RP1-RP3 by the model: RP1 col. 1 (exempt pathologies) is apart from col. 2; the franchise
// of 129 comes off the columns of RP1 and RP2, never off RP3. Without instalments col. 1 is left
// to quadro RN (RN23); with them all four are split.
TEST_F(Detrazioni, RigheRP1RP3ComeIlModello) {
    using namespace quadri::rp;
    struct Caso {
        const char* nome;
        const char *col1, *col2, *rp2, *rp3;
        char opzione;
        int esito;
        const char *dovuto, *totale, *rata, *residuo;
    } casi[] = {
        {"senza rate", "200", "1000", "300", "400", ' ', 0, "1571.00", "0.00", "0.00", "0.00"},
        // 1900 in all is below the threshold: refused, nothing written.
        {"rate sotto la soglia", "200", "1000", "300", "400", 'X', -1, "0.00", "0.00", "0.00", "0.00"},
        // 15000 - 129 + 4000 = 18871 in four: 4717.75 gives 4718, the rest 4717.
        {"rate", "2000", "10000", "3000", "4000", 'X', 0, "4718.00", "18871.00", "4718.00", "4717.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string m = Principale();
        m[24] = 'N';
        Importo(m.data(), RP1Col1SpesePatologieEsenti, c.col1);
        Importo(m.data(), RP1Col2SpeseSanitarie, c.col2);
        Importo(m.data(), RP2SpeseFamiliariPatologieEsenti, c.rp2);
        Importo(m.data(), RP3SpeseDisabili, c.rp3);
        m[OpzioneRateSanitarie] = c.opzione;
        EXPECT_EQ(oneri740::fnRateizzazioneSpeseMediche740(m.data(), 0), c.esito);
        EXPECT_EQ(Testo(m.data(), SanitarieDovutoAnno), c.dovuto);
        EXPECT_EQ(Testo(m.data(), TotaleRateSanitarie), c.totale);
        EXPECT_EQ(Testo(m.data(), PrimaRataSanitarie), c.rata);
        EXPECT_EQ(Testo(m.data(), ResiduoRateSanitarie), c.residuo);
    }
}

TEST_F(Detrazioni, RateAnniPrecedenti) {
    std::string m = Principale();
    Importo(m.data(), 677, "10001");
    Importo(m.data(), 625, "10001");
    EXPECT_EQ(sbProspRateizzazioneW32(m.data(), 1), '2');
    EXPECT_EQ(sbProspRateizzazioneW32(m.data(), 3), '4');
    // A quarter of 10001 is 2500.25: 2500 three times, the remainder 2501.
    for (int o : {691, 698, 705}) EXPECT_EQ(Testo(m.data(), o), "2500.00");
    EXPECT_EQ(Testo(m.data(), 712), "2501.00");
    EXPECT_EQ(Testo(m.data(), 669), "2500.00");  // the 740 carries this year's quarter
    EXPECT_EQ(Testo(m.data(), 617), "2501.00");  // the oldest year carries its remainder
    EXPECT_EQ(m[668], '2');
    EXPECT_EQ(sbProspRateizzazioneW32(m.data(), 0), 1);
    EXPECT_EQ(sbProspRateizzazioneW32(m.data(), 7), 7);
}

TEST_F(Detrazioni, RateEdiliziaPerAnno) {
    struct Caso {
        const char* nome;
        int anno;
        int rateBox;  // 22, 23 or 24
        const char* spesa;
        int numeroRata;
        int riempite;
        const char* rata;
    };
    const Caso casi[] = {
        {"2020 in dieci rate", 2020, 24, "10000", 3, 8, "1000.00"},
        {"2022 in quattro rate", 2022, 22, "10000", 1, 4, "2500.00"},
        {"2013 in dieci rate, l'ultima", 2013, 24, "5000", 10, 1, "500.00"},
        {"2012 fuori dagli anni", 2012, 24, "5000", 0, 0, "0.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string n = Prospetto('N', 1);
        stint(c.anno, n.data() + 153);
        stint(0, n.data() + 157);
        n[c.rateBox] = 'X';
        Importo(n.data(), 55, c.spesa);
        sbCalcProspettoRateizzazioneEdiliziaW32(n.data());
        EXPECT_EQ(ldint(n.data() + 155), c.numeroRata);
        EXPECT_EQ(Testo(n.data(), 62), c.rata);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Testo(n.data(), 83 + 7 * i), i < c.riempite ? c.rata : "0.00") << i;
    }
}

TEST_F(Detrazioni, InterruttoreDiCalcoloFermaIlRicalcoloDelReddito) {
    for (char interruttore : {'S', 'N'}) {
        SCOPED_TRACE(interruttore);
        std::string m = Principale();
        m[24] = interruttore;
        g_rn.calcoli = 0;
        oneri740::sbCalcolaOneriDetraz(m.data(), HQ(), 1);
        EXPECT_EQ(g_rn.calcoli, interruttore == 'S' ? 0 : 1);
    }
}

// Back to simple entry: the user is asked; "No" keeps the detail, "Yes" removes the rows.
TEST_F(Detrazioni, PassaggioDaAnaliticoASemplice) {
    Scrivi(HR(), Riga(34, 1, 'A', "100"));
    std::string m = Principale();
    m[157] = ' ';
    Importo(m.data(), 158, "100");
    messaggi_->Accoda(suite::vbNo);
    EXPECT_EQ(fnPassaggioAnaliticoNormaleW32(m.data(), 157, 1), -1);
    EXPECT_EQ(m[157], 'S');
    EXPECT_EQ(Testo(m.data(), 158), "100.00");
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_NE(messaggi_->Testi()[0].find("Sono state inserite detrazioni o deduzioni"), std::string::npos);
    m[157] = ' ';
    messaggi_->Accoda(suite::vbYes);
    EXPECT_EQ(fnPassaggioAnaliticoNormaleW32(m.data(), 157, 1), 0);
    EXPECT_EQ(Testo(m.data(), 158), "0.00");
    std::string letta = Riga(34, 1, 'A', "0");
    EXPECT_NE(isamrk(HR(), letta.data(), 0), 0) << "the row is removed";
    // A previous-year prospect with an empty total asks nothing.
    messaggi_->Pulisci();
    EXPECT_EQ(fnPassaggioAnaliticoNormaleW32(m.data(), 82, 1), 0);
    EXPECT_TRUE(messaggi_->Testi().empty());
}

}  // namespace

namespace {

// A declarant's prospects on the data root, the quadro opened: the main record's totals from
// them, and the log of the page that is left.
TEST_F(Detrazioni, AperturaDelQuadroConIProspetti) {
    std::string veicolo = Prospetto('Q', 1);
    veicolo[58] = ' ';
    Importo(veicolo.data(), 80, "1000");
    Importo(veicolo.data(), 101, "0");
    Scrivi(HQ(), veicolo);
    std::string lavori = Prospetto('N', 1);
    stint(2021, lavori.data() + 153);
    stint(7, lavori.data() + 157);
    lavori[2047] = 'X';
    Importo(lavori.data(), 62, "1000");
    Scrivi(HQ(), lavori);
    std::string energia = Prospetto('k', 1);
    stint(2, energia.data() + 22);
    stint(2022, energia.data() + 24);
    Importo(energia.data(), 41, "500");
    Scrivi(HQ(), energia);
    std::string m = Principale();
    m[57] = 'S';
    Importo(m.data(), 26, "500");
    Scrivi(HQ(), m);
    sbChiamateW32(m.data(), 1);
    // Vehicles 1000; RP1 500 less the 129 franchise; together in RP18.
    EXPECT_EQ(Testo(m.data(), 59), "1000.00");
    EXPECT_EQ(Testo(m.data(), 269), "371.00");
    EXPECT_EQ(Testo(m.data(), 1187), "1371.00");
    // Building works of 2021, code 7 with the Superbonus box: 110 %.
    EXPECT_EQ(Testo(m.data(), 1857), "1000.00");
    EXPECT_EQ(Testo(m.data(), 1864), "1100.00");
    EXPECT_EQ(m[2418], 'X');
    // Energy saving, code 2 of 2022: 65 %.
    EXPECT_EQ(Testo(m.data(), 478), "500.00");
    EXPECT_EQ(Testo(m.data(), 485), "325.00");
    // The total income asked of quadro RN once.
    EXPECT_EQ(g_rn.calcoli, 1);
    fnControlliPrimaF10W32(m.data(), 9);
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_NE(Log()[0].testo.find("\"Superbonus\""), std::string::npos);
}

}  // namespace
