// Row limits of the main record and the rented homes of RP32: donation caps of codes 20 and 61,
// codes 36, 38 and 39 sharing their yearly limits, the 300000 of RP32 shared across rows with its
// eight yearly slots, the family checks by age, the 730 document reminder and the small follow-ups.
#include "oneri_calcoli_fixture.h"

namespace {

class LimitiRighe : public CalcoliOneri {
protected:
    void SetUp() override {
        CalcoliOneri::SetUp();
        // Round limits make the sharing easy to follow by hand. They are set for this test and
        // differ from those the data-root tool lays, such as 530 for code 304. The lookup after
        // them loads the year just written.
        PosaLimiti(2022, {{304, "1000"}, {668, "1000"}, {318, "1500"}});
        ASSERT_EQ(FnEsisteLimitiOneriW32(), 1);
        messaggi_->Pulisci();
    }
    // An RP32 row: share, expense, interest and the base of the interest, contract date.
    static std::string RigaRP32(int numero, const char* spesa, const char* data, const char* quota = "100") {
        std::string r = Prospetto('j', numero);
        Importo(r.data(), 24, quota);
        Importo(r.data(), 167, spesa);
        // The remaining amounts start at zero so that the recalculation works from the expense
        // alone; a test that wants interest puts it at 288 afterwards.
        for (int o : {174, 181, 188, 281, 288}) Importo(r.data(), o, "0");
        // The contract date is given as eight digits, year first, and takes four bytes.
        EXPECT_EQ(cfstore(data, r.data(), 195, 4, 6, 8, 0), 0);
        return r;
    }
    // The eight yearly slots are amounts of seven bytes placed one after the other from 2048, the
    // last at 2097. The slots that are not zero are counted, so the record must reach at least
    // offset 2104.
    static int Rate(const char* r) {
        int n = 0;
        for (int k = 0; k < 8; ++k)
            if (TestCampo(r, 2048 + 7 * k, 7, 5) != 0) ++n;
        return n;
    }
};

TEST_F(LimitiRighe, Codice20NelCampoEPrimaDelSalvataggio) {
    // 2066 passes the field hook...
    std::string m = Principale();
    Importo(m.data(), 812, "2066");
    EXPECT_EQ(fnDopoCaseW32(m.data(), 0, 812, 110), 0);
    EXPECT_EQ(Testo(m.data(), 812), "2066.00");
    EXPECT_TRUE(messaggi_->Testi().empty());
    // ...but the rows of code 20 are held at 2065.83 before saving (logged, nothing changed).
    std::string p = Prospetto('A', 13);
    stint(1, p.data() + 2062);
    std::string riga = Riga(13, 1, 'A', "2066");
    // The row goes at 4096 of the prospect buffer, and the check before saving reads it from
    // there: the message it logs concerns this row and not the amount at 812.
    std::memcpy(p.data() + 4096, riga.data(), 256);
    sbDopoSelezioneProspW32(p.data(), 0, m.data(), 811);
    fnControlliPrimaF10QuadroPMultiploW32(p.data(), m.data(), 811, 0);
    const auto* v = Voce("L'importo del rigo Cod. 20 non può superare Euro 2.065,83.");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->livello, 0);
    EXPECT_EQ(Testo(m.data(), 812), "2066.00");
    // One cent more: brought to 2066 by the field hook, with the warning.
    Importo(m.data(), 812, "2066.01");
    EXPECT_EQ(fnDopoCaseW32(m.data(), 0, 812, 110), 0);
    EXPECT_EQ(Testo(m.data(), 812), "2066.00");
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "L'importo del rigo Cod. 20 non può superare Euro 2.066.");
}

TEST_F(LimitiRighe, Codice61ELimiteCongiunto) {
    std::string m = Principale();
    Importo(m.data(), 166, "30000.01");
    // The second argument selects the check: 0 holds code 61 alone to 30000, 3 looks at the sum
    // with code 20. Here the extra cent is removed without any box.
    oneri740::sbLimitiErogazioni(m.data(), 0, 1);
    EXPECT_EQ(Testo(m.data(), 166), "30000.00");
    EXPECT_TRUE(messaggi_->Testi().empty());
    Importo(m.data(), 166, "29000");
    Importo(m.data(), 812, "1000");
    oneri740::sbLimitiErogazioni(m.data(), 3, 0);
    EXPECT_TRUE(Log().empty());  // 30000 exactly
    // 29000 + 1000.01 is one cent too much. The joint check reports it in the log, whereas the
    // call above corrected the field.
    Importo(m.data(), 812, "1000.01");
    oneri740::sbLimitiErogazioni(m.data(), 3, 0);
    EXPECT_TRUE(Registrato("(cod. 20) e per le \"Erogazioni liberali a favore delle Onlus\" (cod. 61) non può superare "
                           "Euro 30.000."));
}

TEST_F(LimitiRighe, Codici36_38_39) {
    struct Caso {
        const char* nome;
        const char* c36;
        const char* c38;
        const char* c39;
        const char* d36;
        const char* d38;
        const char* d39;
        const char* testo;  // "" nothing logged
    };
    // The limits: 1000 for code 36, 1000 for code 38, 1500 for code 39.
    const Caso casi[] = {
        {"36 al limite del 38: il 38 azzerato", "1000", "500", "0", "1000.00", "0.00", "0.00",
         " La somma degli importi indicati in Cod. 36 e Cod. 38 non può superare Euro Euro 1.000, pertanto l'importo "
         "del rigo Cod. 38 è stato azzerato."},
        {"38 ridotto a quanto resta", "600", "700", "0", "600.00", "400.00", "0.00",
         " Il limite massimo da portare in deduzione nel rigo Cod. 38 non può eccedere Euro 400, avendo già indicato "
         "nel rigo Cod. 36 importi pari a Euro:600."},
        {"36 oltre il limite", "1200", "0", "0", "1000.00", "0.00", "0.00",
         "L'importo del rigo Cod. 36 non può superare Euro 1.000, pertanto lo stesso è stato ricondotto al suddetto "
         "limite."},
        {"39 dopo 36 e 38", "300", "200", "1200", "300.00", "200.00", "1000.00",
         " Il limite massimo da portare in deduzione nel rigo Cod. 39 non può eccedere Euro 1.000, avendo già indicato "
         "nei righi Cod. 36 e Cod. 38 importi pari a Euro:500."},
        {"entro i limiti", "300", "200", "900", "300.00", "200.00", "900.00", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        KelLog_Init();
        std::string m = Principale();
        Importo(m.data(), 1708, c.c36);
        Importo(m.data(), 1723, c.c38);
        Importo(m.data(), 1738, c.c39);
        // The typed amounts at 1708, 1723 and 1738 are the input. Each allowed amount is written
        // seven bytes further on, and that is where the results are read.
        oneri740::sbLimitiCodici36_38_39(m.data(), 1, 0);
        EXPECT_EQ(Testo(m.data(), 1715), c.d36);
        EXPECT_EQ(Testo(m.data(), 1730), c.d38);
        EXPECT_EQ(Testo(m.data(), 1745), c.d39);
        const auto log = Log();
        if (!*c.testo) {
            EXPECT_TRUE(log.empty());
            continue;
        }
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].testo, c.testo);
        EXPECT_EQ(log[0].livello, 4);
    }
}

TEST_F(LimitiRighe, RP32TettoCondivisoTraLeRighe) {
    Scrivi(HQ(), RigaRP32(1, "200000", "20190315"));
    Scrivi(HQ(), RigaRP32(2, "200000", "20190315"));
    // Row number 0 together with the argument 0 means that no row is being edited, so the shares
    // come from the archive alone.
    std::string chiave = Prospetto('j', 0);
    oneri740::sbRicalcolaRigheRP32(chiave.data(), 0, HQ());
    std::string r1 = Record('j', 1, 4096), r2 = Record('j', 2, 4096);
    // The recalculation writes its results to the stored rows, so both are read back by key into
    // new buffers.
    ASSERT_EQ(isamrk(HQ(), r1.data(), 0), 0);
    ASSERT_EQ(isamrk(HQ(), r2.data(), 0), 0);
    EXPECT_EQ(Testo(r1.data(), 181), "200000.00");
    // Row 1 is served first and takes 200000 of the 300000, leaving 100000 to row 2, whose yearly
    // part is 100000 x 20 % / 8 = 2500.
    EXPECT_EQ(Testo(r2.data(), 181), "100000.00");
    EXPECT_EQ(Testo(r1.data(), 188), "5000.00");  // 200000 x 20 % / 8
    EXPECT_EQ(Testo(r2.data(), 188), "2500.00");
    // The row being edited takes its own place: a new row 1 of 250000 leaves 50000 to row 2.
    std::string nuova = RigaRP32(1, "250000", "20190315");
    // With the argument 1 the record passed stands in for the stored row 1, and its result comes
    // back in the caller's buffer. Its 250000 would not fit if the old 200000 were still counted.
    oneri740::sbRicalcolaRigheRP32(nuova.data(), 1, HQ());
    EXPECT_EQ(Testo(nuova.data(), 181), "250000.00");
}

TEST_F(LimitiRighe, RP32RateAnnuali) {
    struct Caso {
        const char* data;
        int simulazione;
        int rate;
    };
    // From the contract year 2015 (2016 in a simulation) one more slot a year, at most eight.
    const Caso casi[] = {{"20190601", 0, 5}, {"20190601", 1, 4}, {"20140601", 0, 0}, {"20150601", 0, 1}, {"20180101", 0, 4}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.data) + (c.simulazione ? " simulazione" : ""));
        WfnSetLivelloSimulazione(c.simulazione);
        // The environment has to be set again after the level changes, and once more after the
        // loop, or the next calculation would work with the wrong year.
        WsbSettaAmbienteQOVOneri();
        std::string r = RigaRP32(1, "80000", c.data);
        sbCalcRateizz_AbitazLocatW32(r.data(), DecConst("80000"));
        EXPECT_EQ(Rate(r.data()), c.rate);
        if (c.rate > 0) {
            // Each open slot holds the same share: 80000 x 20 % / 8 = 2000.
            EXPECT_EQ(Testo(r.data(), 2048), "2000.00");
        }
    }
    WfnSetLivelloSimulazione(0);
    WsbSettaAmbienteQOVOneri();
    // 20 percent of the deductible interest joins the yearly deduction.
    std::string r = RigaRP32(1, "80000", "20190601");
    Importo(r.data(), 288, "1000");
    sbCalcRateizz_AbitazLocatW32(r.data(), DecConst("80000"));
    // The part due to interest is not spread over the years: 80000 x 20 % / 8 + 1000 x 20 % = 2000
    // + 200.
    EXPECT_EQ(Testo(r.data(), 188), "2200.00");
}

TEST_F(LimitiRighe, ControlliRP32) {
    // One row breaks three rules at once: the share is zero, the expense is above 300000 and the
    // contract is of 2014. Each must be reported, so one finding may not stop the others.
    std::string r = RigaRP32(1, "350000", "20140601", "0");
    oneri740::sbControlliRP32(r.data());
    EXPECT_TRUE(Registrato("Non risulta compilato il campo \"Quota di proprietà\""));
    EXPECT_TRUE(Registrato("Pertanto l'importo indicato in RP32 col. 2 è stato ricondotto"));
    const auto* v = Voce("La col. 2 \"Spesa Acquisto/Costruzione\" non può essere compilata");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->campo, "REDSPESAB_LOCAZ");
    KelLog_Init();
    std::string m = Principale();
    Importo(m.data(), 1291, "1000");
    Importo(m.data(), 1298, "61000.01");
    // The same function also takes the main record, where it looks at the RP32 columns; 61000.01
    // is one cent above the cap of column 4.
    oneri740::sbControlliRP32(m.data());
    v = Voce("L'importo del rigo RP32col. 4 non può essere maggiore a Euro 61.000.");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->livello, 32);
}

TEST_F(LimitiRighe, FamiliariPerEta) {
    // An Italian tax code has sixteen characters, with the year of birth in the seventh and
    // eighth. The helper gets the first fifteen and supplies the closing check character.
    const std::string nato2010 = CodiceFiscaleValido("RSSMRA10A01H501");
    const std::string figlio2016 = CodiceFiscaleValido("RSSLCA16B02H501");
    struct Caso {
        const char* nome;
        const std::string* dichiarante;
        char persona;               // 'A' the declarant, 'C' the spouse
        const char* coniuge;        // FA member 0 ("" none)
        const std::string* figlio;  // FA member 1, kind 'F', with months
        bool sport, asilo, conservatorio;  // reported
    };
    const std::string adulto = kCF;
    // Ages are those reached in 2022. A declarant born in 2010 is 12, which suits sport and the
    // conservatory but not the nursery. A child born in 2016 avoids all three reports. An adult
    // without children gets all three, and so does the spouse in the last row.
    const Caso casi[] = {
        {"dichiarante nato nel 2010, nessun familiare", &nato2010, 'A', "", nullptr, false, true, false},
        {"dichiarante adulto senza figli", &adulto, 'A', "", nullptr, true, true, true},
        {"figlio del 2016", &adulto, 'A', "", &figlio2016, false, false, false},
        {"coniuge dal codice errato", &adulto, 'C', "RSSMRA80A01H501X", nullptr, true, true, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        StrutturaProva s(nullptr, c.dichiarante->c_str());
        // The family record and its flag are globals that outlive a case, so they are cleared
        // before each one and the flag again after the loop.
        std::memset(oneri740::g_RecordFA, ' ', sizeof oneri740::g_RecordFA);
        oneri740::g_bQuadroFA = 0;
        if (*c.coniuge || c.figlio) {
            oneri740::g_bQuadroFA = 1;
            // The two tables of thirty two-byte numbers need real zeros: the blanks just written
            // would read as 0x2020, that is 8224.
            for (int i = 0; i < 30; ++i) {
                stint(0, oneri740::g_RecordFA + 1325 + 2 * i);
                stint(0, oneri740::g_RecordFA + 1385 + 2 * i);
            }
            if (*c.coniuge) {
                oneri740::g_RecordFA[125] = 'C';
                std::memcpy(oneri740::g_RecordFA + 155, c.coniuge, 16);
                stint(12, oneri740::g_RecordFA + 1325);
            }
            if (c.figlio) {
                oneri740::g_RecordFA[126] = 'F';
                // Every member has a kind letter from 125, a code of sixteen characters from 155
                // and a two-byte number of months from 1325. Member 1 is therefore at 126, 171 and
                // 1327.
                std::memcpy(oneri740::g_RecordFA + 155 + 16, c.figlio->data(), 16);
                stint(12, oneri740::g_RecordFA + 1327);
            }
        }
        std::string m = Principale();
        m[0] = c.persona;
        // The flags must be worked out from the family record before the checks use them. The log
        // is emptied after this step, so only entries made by the three checks are counted.
        oneri740::sbFlagFamiliari(m.data());
        KelLog_Init();
        oneri740::sbControlloFamiliari(m.data(), 'r');
        oneri740::sbControlloFamiliari(m.data(), 'e');
        oneri740::sbControlloFamiliari(m.data(), 'B');
        const char* chi = c.persona == 'C' ? "coniuge" : "dichiarante";
        const std::string eta = std::string("in relazione all'età del ") + chi;
        // Each comparison works both ways: a message that should be absent fails the test just as
        // a missing one does. The noun in the text follows the person set in the first byte of the
        // record.
        EXPECT_EQ(Registrato(eta + ", non spetta la detrazione per attività sportive"), c.sport);
        EXPECT_EQ(Registrato(eta + ", non spetta la detrazione per le spese sostenute dai genitori"), c.asilo);
        EXPECT_EQ(Registrato(eta + ", non spetta la detrazione per le spese di iscrizione dei ragazzi ai conservatori"),
                  c.conservatorio);
        for (const auto& v : Log()) EXPECT_EQ(v.livello, 32);
    }
    oneri740::g_bQuadroFA = 0;
}

TEST_F(LimitiRighe, PromemoriaDocumenti730) {
    std::string p = Prospetto('3', 1);
    Importo(p.data(), 117, "800");
    // The document date is left empty and no description is given; this is the state that calls
    // for the reminder in the 730.
    cfinit(p.data(), 270, 4, 6);
    oneri740::sbPromemoriaDocumenti730(p.data());
    EXPECT_TRUE(Log().empty());  // never in the 740
    // It must stay a named object: the 730 model applies to the checks that follow it until the
    // end of the test.
    ComeModello730 m730;
    oneri740::sbPromemoriaDocumenti730(p.data());
    EXPECT_TRUE(Registrato("Ai fini della compilazione automatica del quadro 730/2 si ricorda"));
    KelLog_Init();
    ASSERT_EQ(cfstore("20220510", p.data(), 270, 4, 6, 8, 0), 0);
    std::memcpy(p.data() + 30, "FATTURA", 7);
    oneri740::sbPromemoriaDocumenti730(p.data());
    EXPECT_TRUE(Log().empty());
}

TEST_F(LimitiRighe, PiccoliSeguiti) {
    std::string m = Principale();
    Importo(m.data(), 124, "5000");
    Importo(m.data(), 2185, "3000");
    Importo(m.data(), 1424, "4000");
    Importo(m.data(), 2192, "6000");
    // The 3000 at 2185 is shared. The amount at 124 is served first, its allowed part going to
    // 1243, and the one at 1424 gets what remains at 1431: nothing while 124 holds 5000, then 3000
    // - 1000 = 2000 once it holds 1000.
    oneri740::sbLimitiRecordPrincipale(m.data());
    EXPECT_EQ(Testo(m.data(), 1243), "3000.00");
    EXPECT_EQ(Testo(m.data(), 1431), "0.00");
    EXPECT_EQ(Testo(m.data(), 2199), "5000.00");
    Importo(m.data(), 124, "1000");
    oneri740::sbLimitiRecordPrincipale(m.data());
    EXPECT_EQ(Testo(m.data(), 1243), "1000.00");
    EXPECT_EQ(Testo(m.data(), 1431), "2000.00");
    // 1686 = 1257 + 1264 through the after-field hook.
    Importo(m.data(), 1257, "100.50");
    Importo(m.data(), 1264, "20");
    fnDopoCaseW32(m.data(), 0, 1257, 80);
    EXPECT_EQ(Testo(m.data(), 1686), "120.50");
    // A carried mortgage-interest record takes the CU amount again.
    Importo(oneri740::RecTotaliCU, 1168, "800");
    std::string p = Prospetto('3', 1);
    // The 'X' at 22 marks the record as carried over. With it the 50 typed at 117 gives way to the
    // 800 of the totals; without it the typed amount stands.
    p[22] = 'X';
    Importo(p.data(), 117, "50");
    fnDopoCaseW32(p.data(), 0, 117, 120);
    EXPECT_EQ(Testo(p.data(), 117), "800.00");
    p[22] = ' ';
    Importo(p.data(), 117, "50");
    fnDopoCaseW32(p.data(), 0, 117, 120);
    EXPECT_EQ(Testo(p.data(), 117), "50.00");
    Importo(oneri740::RecTotaliCU, 1168, "0");
}

}  // namespace
