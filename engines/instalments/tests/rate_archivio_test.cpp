// The plan's records and buffers: the letters of the slots, the buffer exchange and the changed
// flag, the fifteen records of a save, the failures of writing, loading and deleting, and a read
// that fails after another declarant's plan.
#include <unistd.h>

#include <cstdlib>

#include "base/tests/processo_figlio.h"
#include "engines/instalments/tests/rate_fixture.h"

namespace {

using namespace prova;

// The second process of the write tests: it holds a lock on one record of Rossi's plan (the
// letter in RATE_FIGLIO_LETTERA) until it is killed. Run only as that process; skipped otherwise.
TEST(FiglioRate, BloccaUnRecordDelPiano) {
    const char* radice = std::getenv("RATE_FIGLIO_RADICE");
    const char* lettera = std::getenv("RATE_FIGLIO_LETTERA");
    if (!radice || !lettera) GTEST_SKIP() << "solo come processo figlio";
    suite::ImpostaRadiceDati(radice);
    int h = isamoo("/usr/diz4/qrx", "u", "m");
    std::string k = ChiaveRate(kRossi, lettera[0]);
    const char* esito = h >= 1 && isamrk(h, k.data(), 1) == 0 ? "bloccato\n" : "errore\n";
    ssize_t n = ::write(ProcessoFiglio::DescrittoreRapporto, esito, std::strlen(esito));
    (void)n;
    for (;;) ::pause();
}

class ArchivioRate : public RadiceRate {
protected:
    // A plan of table 1 in three instalments, saved.
    void PianoSalvato() {
        MettiN(riep_, 0, "QRTCODTABRAT", 1);
        MettiN(riep_, 0, "QRTNRATEUNICO", 3);
        Carica();
        ASSERT_EQ(rat02::fnRegistraW32(riep_.data()), 0);
        messaggi_->Pulisci();
    }
    std::unique_ptr<ProcessoFiglio> Blocca(char lettera) {
        auto f = std::make_unique<ProcessoFiglio>(
            "FiglioRate.BloccaUnRecordDelPiano",
            std::vector<std::string>{"RATE_FIGLIO_RADICE=" + suite::RadiceDati().string(),
                                     std::string("RATE_FIGLIO_LETTERA=") + lettera});
        EXPECT_EQ(f->Riga(), "bloccato");
        return f;
    }
    std::vector<std::string> ErroriArchivio() const {
        std::vector<std::string> v;
        for (const auto& t : messaggi_->Testi())
            if (t.rfind("Errore nell'accesso all'archivio: ", 0) == 0) v.push_back(t.substr(34));
        return v;
    }
};

TEST_F(ArchivioRate, WithoutAStoredPlanTheSlotsAreTheWindowsBlankInstalmentLetteredBToHAndIToO) {
    const std::string prima = riep_;
    EXPECT_EQ(rat02::fnLeggiQuadroW32(riep_.data()), 1);
    EXPECT_EQ(riep_, prima);
    Metti(rata_, 2, "QRTRATA_10", "12.34");  // a byte of the window's own, carried into every slot
    rat02::sbInizializzaRateW32(rata_.data());
    rat02::fnInizializzaW32(riep_.data(), rata_.data(), 0);
    for (int k = 1; k <= 7; ++k) {
        const std::string r = Rata(k);
        EXPECT_EQ(r[17], static_cast<char>('A' + k)) << k;
        EXPECT_EQ(r[2065], static_cast<char>('H' + k)) << k;
        EXPECT_EQ(r.substr(1, 16), kRossi);
    }
    EXPECT_EQ(Rata(3)[17], 'D');
    EXPECT_EQ(Rata(3)[2065], 'K');
}

TEST_F(ArchivioRate, ASaveWritesFifteenRecordsAlsoForAPlanOfOneInstalment) {
    MettiN(riep_, 0, "QRTCODTABRAT", 11);  // a single payment
    Carica();
    EXPECT_EQ(ldint(riep_.data() + R("QRTNUMRATEMAX")), 1);
    EXPECT_EQ(Data(Rata(2).data(), T("QRTDATASCAD")), "");
    EXPECT_EQ(rat02::fnRegistraW32(riep_.data()), 0);
    EXPECT_EQ(LettereSalvate(), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(Testo(LeggiRata('B').data(), T("QRTIMPTOTGEN1")), "2325.70");
}

TEST_F(ArchivioRate, TheExchangeCopiesTheBufferOfItsLetterAndMarksAChange) {
    Carica();
    EXPECT_EQ(rat02::fnSomethingChangedW32(), 0);
    // the same summary again: no change
    rat02::fnAbilitaDisabilitaCampiW32(riep_.data(), R("QRTDEFINI"), 0);
    EXPECT_EQ(rat02::fnSomethingChangedW32(), 0);
    // one byte of the extension differs
    riep_[2099] = 'Z';
    rat02::fnAbilitaDisabilitaCampiW32(riep_.data(), R("QRTDEFINI"), 0);
    EXPECT_EQ(rat02::fnSomethingChangedW32(), 1);
    EXPECT_EQ(rat02::SetChangedW32(0), 0);
    // a buffer lettered "I" (a second record) is neither taken in nor given back
    std::string seconda = rata_;
    seconda[17] = 'I';
    seconda[100] = 'Q';
    const std::string copia = seconda;
    EXPECT_EQ(rat02::WfnDopoCase(seconda.data(), 90, T("QRTRATA_02"), riep_.data()), 0);
    EXPECT_EQ(seconda, copia);
    EXPECT_EQ(rat02::fnSomethingChangedW32(), 0);
    // the summary handed back is 2100 bytes, an instalment 4100
    std::string lungo = riep_ + "oltre";
    EXPECT_EQ(rat02::WfnDopoCase(lungo.data(), 0, R("QRTDEFINI"), rata_.data()), 0);
    EXPECT_EQ(lungo.substr(2100), "oltre");
    EXPECT_EQ(lungo.substr(0, 2100), riep_);
    // an instalment number out of range stores the shown one and gives nothing back
    std::string r = Rata(2);
    Metti(r, 2, "QRTRATA_03", "9.99");
    const std::string mostrata = r;
    EXPECT_EQ(rat02::fnCambioMeseW32(r.data(), 8), 1);
    EXPECT_EQ(r, mostrata);
    rata_ = r;
    EXPECT_EQ(Testo(Rata(1).data(), T("QRTRATA_03")), "0.00");
    EXPECT_EQ(Testo(Rata(2).data(), T("QRTRATA_03")), "9.99");
    std::string sbagliata = rata_;
    sbagliata[17] = 'I';
    EXPECT_EQ(rat02::fnCambioMeseW32(sbagliata.data(), 1), 1);
}

TEST_F(ArchivioRate, ASummaryThatCannotBeWrittenLeavesTheSlotsWrittenAndAnswersMinusTwo) {
    PianoSalvato();
    EliminaRata('C');
    auto figlio = Blocca('A');
    EXPECT_EQ(rat02::fnRegistraW32(riep_.data()), -2);
    EXPECT_EQ(ErroriArchivio(), std::vector<std::string>{"scrittura record A"});
    EXPECT_FALSE(LeggiRata('C').empty()) << "the slots are still written";
    EXPECT_EQ(LettereSalvate(), "ABCDEFGHIJKLMNO");
}

TEST_F(ArchivioRate, AnInstalmentWhoseFirstRecordFailsKeepsItsSecondRecordUnwritten) {
    PianoSalvato();
    EliminaRata('K');
    auto figlio = Blocca('D');
    EXPECT_EQ(rat02::fnRegistraW32(riep_.data()), -2);
    EXPECT_EQ(ErroriArchivio(), std::vector<std::string>{"scrittura record D"});
    EXPECT_TRUE(LeggiRata('K').empty());
    EXPECT_FALSE(LeggiRata('E').empty());
    EXPECT_FALSE(LeggiRata('L').empty());
}

TEST_F(ArchivioRate, AnInstalmentThatFailsToLoadIsShownOnce) {
    PianoSalvato();
    EliminaRata('C');
    NuoviRecord();
    EXPECT_EQ(rat02::fnLeggiQuadroW32(riep_.data()), 0);
    EXPECT_EQ(rat02::fnCaricaRateW32(rata_.data()), 1);
    EXPECT_EQ(ErroriArchivio(), std::vector<std::string>{"Errore caricamento rata 2"});
}

TEST_F(ArchivioRate, ADeleteThatMissesASecondRecordNamesItsLetter) {
    PianoSalvato();
    EliminaRata('K');
    EXPECT_EQ(rat02::fnCancellaW32(), 1);
    EXPECT_EQ(ErroriArchivio(), std::vector<std::string>{"Errore cancellazione tiporecord K"});
    EXPECT_EQ(LettereSalvate(), "");
    // the window's buffers are not touched
    EXPECT_EQ(Testo(riep_.data(), R("QRTTOTALI")), "2325.70");
}

// A read that fails right after another declarant's plan must not leave that plan in the slots:
// the plan is prepared from the window's blank instalment of the declarant now open.
TEST_F(ArchivioRate, AFailedReadLeavesNoSlotOfThePreviousDeclarantsPlan) {
    PianoSalvato();
    ApriDichiarante(kBianchi);
    const int h = lpPds[pds::SlotArchivioQuadro];
    lpPds[pds::SlotArchivioQuadro] = pds::NessunHandle;
    EXPECT_LT(rat02::fnLeggiQuadroW32(riep_.data()), 0);
    lpPds[pds::SlotArchivioQuadro] = h;
    rat02::fnInizializzaW32(riep_.data(), rata_.data(), 0);
    for (int k = 1; k <= 7; ++k) {
        const std::string r = Rata(k);
        EXPECT_EQ(r.substr(1, 16), kBianchi) << k;
        EXPECT_EQ(r.substr(2049, 16), kBianchi) << k;
    }
    EXPECT_EQ(Testo(Rata(3).data(), T("QRTIMPTOTGEN1")), "0.00");
    // Bianchi's plan is saved under Bianchi's keys; Rossi's stays as it was.
    EXPECT_EQ(DigitaN("QRTCODTABRAT", 1, 110), 0);
    ASSERT_EQ(rat02::fnRegistraW32(riep_.data()), 0);
    EXPECT_EQ(LettereSalvate(), "ABCDEFGHIJKLMNO");
    cf_ = kRossi;
    EXPECT_EQ(Testo(LeggiRata('D').data(), T("QRTIMPTOTGEN1")), "780.34");
    EXPECT_EQ(Testo(LeggiRata('D').data(), T("QRTRATA_02")), "416.66");
}

}  // namespace

namespace {

using namespace prova;

// The payment schedule belongs to the plan being initialised: Bianchi's new plan, with no table
// chosen, gets no due dates from Rossi's table 1 loaded before it, so none of its instalments
// carries an amount until a table is chosen.
TEST_F(ArchivioRate, ANewPlanDoesNotInheritTheScheduleOfThePlanBeforeIt) {
    MettiN(riep_, 0, "QRTCODTABRAT", 1);
    Carica();
    ASSERT_EQ(Data(Rata(1).data(), T("QRTDATASCAD")), "20230630");
    ApriDichiarante(kBianchi);
    ASSERT_EQ(Carica(), 1);
    EXPECT_NE(Testo(riep_.data(), R("QRTTOTALI")), "0.00");
    EXPECT_EQ(Data(riep_.data(), R("QRTDATASC1")), "");
    const std::string prima = Rata(1);
    EXPECT_EQ(Data(prima.data(), T("QRTDATASCAD")), "");
    EXPECT_EQ(Testo(prima.data(), T("QRTIMPTOTGEN1")), "0.00");
    // Table 1 chosen: the first instalment falls due on 30 June.
    EXPECT_EQ(DigitaN("QRTCODTABRAT", 1, 110), 0);
    EXPECT_EQ(Data(riep_.data(), R("QRTDATASC1")), "20230630");
}

}  // namespace
