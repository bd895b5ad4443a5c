// Before a save: the questions on the instalment table (VAT holder, deferral, heirs) and the notes
// of the message log. After a save: the F24 delegations withdrawn against the load snapshot.
// The study year is the release's tax year, 2022, so the heirs' limit is 28 February 2023 and the
// second advances' delegation is that of November 2023.
#include "engines/instalments/tests/rate_fixture.h"

namespace {

using namespace prova;
using Delega = std::tuple<std::string, int, int, std::string>;

// Saves instalment plans against a temporary archive and checks the return value, the messages
// shown, the log entries and the delegations withdrawn. The question tests fill the frontispiece,
// set a table code, load, queue an answer and save. The withdrawal tests start from PianoCaricato,
// which saves a plan and loads it again so that there is a snapshot to compare with, then alter
// the summary or one instalment and save once more. The two buffers and the service state carry
// over from step to step, so Frontespizio, which makes the records anew, must run before any field
// is set.
class ControlliRate : public RadiceRate {
protected:
    // The declarant's frontispiece: VAT number, kind of return (7 filed by the heir), date of death.
    void Frontespizio(const char* partitaIva, int tipo, const char* decesso) {
        {
            // The block ends the life of this descriptor set before the declarant is opened again
            // below.
            Pds p;
            ASSERT_TRUE(p.Load("rd4anag4"));
            ASSERT_GE(p.ApriArchivio(0), 0);
            auto r = p.Record(0);
            // The key fields come first because the record is found by them; the three values are
            // set only after the repositioning, so they are what the save writes.
            r->Field("D4TR").SetValue("A");
            r->Field("D4COFI").SetValue(cf_);
            ASSERT_EQ(r->Reposition(false), 0);
            r->Field("D4PARTIVA").SetValue(partitaIva);
            r->Field("D4E4CODICECARIC").SetValue(tipo);
            r->Field("D4DATADEC").SetValue(decesso);
            ASSERT_EQ(r->Save(1), 0);
        }
        // ApriDichiarante assigns its argument to cf_, so it is given a copy and not a pointer
        // into the string being overwritten.
        const std::string cf = cf_;
        ApriDichiarante(cf.c_str());
    }
    // Table 3 on the 16th, a plan of three instalments saved and loaded again.
    void PianoCaricato() {
        // The three dates fall in June, July and August 2023, and the withdrawal tests expect
        // those months.
        Tabella(3, 'N', {{"20230616", "0"}, {"20230717", "0.18"}, {"20230821", "0.51"}});
        MettiN(riep_, 0, "QRTCODTABRAT", 3);
        MettiN(riep_, 0, "QRTNRATEUNICO", 3);
        Carica();
        messaggi_->Accoda(suite::vbYes);  // a table for VAT holders
        ASSERT_EQ(rat02::fnRegistraW32(riep_.data()), 0);
        // The buffers are blanked so that what follows can only come from the archive; Carica
        // returns 0 when it finds a stored plan and 1 when there is none.
        NuoviRecord();
        ASSERT_EQ(Carica(), 0);
        // The first save withdraws delegations of its own, every due date being new, so the lists
        // are emptied and a test sees only what its own change causes.
        suite::StatoServizi().delegheDisattivate.clear();
        suite::StatoServiziRateCorrente().disattivazioniCCIAA.clear();
        messaggi_->Pulisci();
    }
    // In manual mode, a field of instalment k changed by the user.
    void CambiaRata(int k, const char* campo, const char* valore) {
        // NuoviRecord starts the summary at 'N'; a second change in the same test finds 'S' and
        // does not run the mode's hook again.
        if (riep_[R("QRTCALCMAN")] != 'S') {
            ASSERT_EQ(Digita("QRTCALCMAN", "S", 15), 0);
        }
        // Rata brings instalment k into the window's buffer; the changed copy must go back into
        // rata_ before the hook, which works on that buffer.
        std::string r = Rata(k);
        Metti(r, 2, campo, valore);
        rata_ = r;
        // The instalment goes first and the summary second, the reverse of Digita, because the
        // field typed belongs to the instalment.
        ASSERT_EQ(rat02::WfnDopoCase(rata_.data(), 90, T(campo), riep_.data()), 0);
    }
    const std::vector<Delega>& Ritirate() { return suite::StatoServizi().delegheDisattivate; }
};

TEST_F(ControlliRate, AVatHolderWithATableForNonHoldersIsAskedAndNoStopsTheSave) {
    Frontespizio("01234567890", 0, "");
    MettiN(riep_, 0, "QRTCODTABRAT", 2);
    Carica();
    messaggi_->Accoda(suite::vbNo);
    EXPECT_EQ(rat02::fnRegistraW32(riep_.data()), -1);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              " Nella tabella di rateizzazione è stato selezionato un codice di versamento  relativo ai non "
              "titolari di partita Iva. \n Il contribuente risulta invece essere titolare di partita Iva. \n\n Si "
              "vuole confermare la scelta effettuata?");
    // A refused save leaves no trace: no plan record is stored and no delegation is withdrawn.
    EXPECT_EQ(LettereSalvate(), "");
    EXPECT_TRUE(Ritirate().empty());
    // The same buffers are saved again without a reload, so a No does not spoil them. A is the
    // summary; an instalment takes two of the other letters, the third one D and K.
    messaggi_->Accoda(suite::vbYes);
    EXPECT_EQ(rat02::fnRegistraW32(riep_.data()), 0);
    EXPECT_EQ(LettereSalvate(), "ABCDEFGHIJKLMNO");
}

TEST_F(ControlliRate, TheQuestionsOfTheTableByHolderIsaSubjectAndDeferral) {
    struct Caso {
        bool titolare;
        char isa;
        int codice;
        int proroga;
        const char* domanda;  // the start of the one question asked, "" for none
    };
    // Codes 3 and 6 each appear twice with one condition changed: code 3 draws a different
    // question from a non-holder than from a holder marked 'X', and code 6 is questioned with the
    // deferral on but not with it off.
    const Caso casi[] = {
        {false, ' ', 3, 1, " Nella tabella di rateizzazione è stato selezionato un codice di versamento  relativo ai titolari"},
        {true, 'X', 3, 1, "Nella tabella di rateizzazione è stato selezionato un codice di versamento non inerente"},
        {false, ' ', 6, 1, "Nella tabella di rateizzazione è stato selezionato un codice di versamento per usufruire"},
        {false, ' ', 6, 0, ""},
        {true, 'X', 7, 1, ""},
        {false, 'X', 1, 0, ""},
    };
    for (const auto& c : casi) {
        // This reopens the declarant with blank records, so the table code and the 'X' mark have
        // to be set after it in each round.
        Frontespizio(c.titolare ? "01234567890" : "", 0, "");
        suite::StatoServiziRateCorrente().proroga = c.proroga;
        MettiN(riep_, 0, "QRTCODTABRAT", c.codice);
        riep_[R("QRTSOGISA")] = c.isa;
        Carica();
        messaggi_->Pulisci();
        // The No is queued even where no question is due: an unexpected question would then make
        // the save return -1 and fail the case.
        messaggi_->Accoda(suite::vbNo);
        const int esito = rat02::fnRegistraW32(riep_.data());
        const auto& m = messaggi_->Mostrati();
        if (*c.domanda) {
            EXPECT_EQ(esito, -1) << c.codice;
            ASSERT_FALSE(m.empty()) << c.codice;
            // A search that may match only at position 0 is a test of the beginning, so the rest
            // of the text is left free.
            EXPECT_EQ(m[0].testo.rfind(c.domanda, 0), 0u) << c.codice << ": " << m[0].testo;
            EXPECT_EQ(m[0].pulsanti, suite::Pulsanti::SiNo);
        } else {
            EXPECT_EQ(esito, 0) << c.codice;
            // Plain notices are allowed here; only a yes/no box counts as a question.
            for (const auto& x : m) EXPECT_NE(x.pulsanti, suite::Pulsanti::SiNo) << c.codice << ": " << x.testo;
            // Without the deletion the next round's Carica would find this plan stored and read it
            // in place of the code just set.
            rat02::fnCancellaW32();
        }
    }
}

TEST_F(ControlliRate, TheHeirsTableDependsOnTheDateOfDeath) {
    struct Caso {
        int tipo;
        const char* decesso;
        const char* partitaIva;
        int codice;
        int esito;
        const char* testo;
    };
    // The first three cases fail one condition each: not filed by the heir, no date of death, a
    // death on 15 January, before the limit. With 10 March the limit is passed: code 1 draws the
    // notice that 20 is possible, and code 20 is saved.
    const Caso casi[] = {
        {0, "", "", 20, -1,
         "Dal Frontespizio non risulta che la dichiarazione venga presentata dall'erede del dichiarante. Non è "
         "pertanto possibile inserire il codice \"20\" nella tabella rateizzazione"},
        {7, "", "", 20, -1,
         "Non è stata indicata la data del decesso del dichiarante all'interno del quadro FD (Frontespizio "
         "dichiarante). Non è pertanto possibile indicare il codice \"20\" nella tabella rateizzazione. Il codice "
         "\"20\" può essere utilizzato solo se la data del decesso è successiva al 28 Febbraio 2023"},
        {7, "20230115", "", 20, -1,
         "La data di decesso del dichiarante è precedente al 28 Febbraio 2023. In questa condizione i versamenti "
         "devono essere effettuati entro i termini ordinari. Non è pertanto possibile indicare il codice \"20\" "
         "nella tabella rateizzazione"},
        // a No to the VAT question does not stop it: the heir's notice goes straight to the notes
        {7, "20230310", "01234567890", 1, 0,
         "La data di decesso del dichiarante è successiva al 28 Febbraio 2023. In questa condizione il termine "
         "ordinario di versamento è prorogato di sei mesi. Pertanto è possibile indicare il codice \"20\" nella "
         "tabella rateizzazione"},
        {7, "20230310", "", 20, 0, nullptr},
    };
    for (const auto& c : casi) {
        Frontespizio(c.partitaIva, c.tipo, c.decesso);
        MettiN(riep_, 0, "QRTCODTABRAT", c.codice);
        Carica();
        messaggi_->Pulisci();
        messaggi_->Accoda(suite::vbNo);
        EXPECT_EQ(rat02::fnRegistraW32(riep_.data()), c.esito) << c.decesso << "/" << c.codice;
        // The last case has no text, so only its result and its stored records are checked, not
        // the absence of messages.
        if (c.testo) {
            EXPECT_TRUE(Mostrato(c.testo)) << c.decesso << "/" << c.codice;
        }
        // The letters are read before the plan is deleted; a result of -1 must have stored none.
        EXPECT_EQ(LettereSalvate(), c.esito == 0 ? "ABCDEFGHIJKLMNO" : "") << c.decesso << "/" << c.codice;
        if (c.esito == 0) rat02::fnCancellaW32();
    }
    // The window's check asks nothing: code 20 on a return not filed by the heir only gives notes.
    Frontespizio("", 0, "");
    MettiN(riep_, 0, "QRTCODTABRAT", 20);
    Carica();
    messaggi_->Pulisci();
    // The same frontispiece and code made the save return -1 in the first case above.
    EXPECT_EQ(rat02::ControlliPrimaF10W32(riep_.data()), 0);
    EXPECT_FALSE(Mostrato("Dal Frontespizio"));
    EXPECT_EQ(NelLog("Si rammenta che il rinvio").size(), 1u);
}

TEST_F(ControlliRate, APlanWithoutTableIsANoteUnlessThereAreDebts) {
    // No table code is set in either half: the declarant's debts are the only difference that
    // turns the level 4 note into a level 32 entry that stops the save.
    ApriDichiarante(kGalli);
    Carica();
    EXPECT_EQ(rat02::fnRegistraW32(riep_.data()), 0);
    const auto note = NelLog("Non e' stata indicata la Tabella Rateizzazione.");
    ASSERT_EQ(note.size(), 1u);
    EXPECT_EQ(note[0].livello, 4);
    EXPECT_FALSE(suite::LogBloccante());
    EXPECT_EQ(LettereSalvate(), "ABCDEFGHIJKLMNO");

    ApriDichiarante(kRossi);
    Carica();
    EXPECT_EQ(rat02::fnRegistraW32(riep_.data()), -1);
    // Still one entry after two saves that both report it, so the log does not pile up from one
    // declarant to the next.
    ASSERT_EQ(NelLog("Non e' stata indicata la Tabella Rateizzazione.").size(), 1u);
    EXPECT_EQ(NelLog("Non e' stata indicata la Tabella Rateizzazione.")[0].livello, 32);
    EXPECT_EQ(LettereSalvate(), "");
}

TEST_F(ControlliRate, MovingTheFirstInstalmentWithdrawsTheDelegationsOfBothDates) {
    PianoCaricato();
    CambiaRata(1, "QRTDATASCAD", "20230630");
    ASSERT_EQ(rat02::fnRegistraW32(riep_.data()), 0);
    // One entry is for the old date, 16 June, and one for the new, 30 June; both fall in the same
    // month, so the same delegation is listed twice.
    const std::vector<Delega> attese{{kRossi, 2023, 6, "740-RATE"}, {kRossi, 2023, 6, "740-RATE"}};
    EXPECT_EQ(Ritirate(), attese);
    EXPECT_EQ(suite::StatoServiziRateCorrente().disattivazioniCCIAA,
              (std::vector<std::pair<std::string, std::string>>{{"740", kRossi}}));
    // a save does not renew the load snapshot: the same change is seen again
    suite::StatoServizi().delegheDisattivate.clear();
    ASSERT_EQ(rat02::fnRegistraW32(riep_.data()), 0);
    EXPECT_EQ(Ritirate(), attese);
}

TEST_F(ControlliRate, AChangeOfAmountsOnlyWithdrawsThatInstalmentsDelegation) {
    PianoCaricato();
    // The third instalment is due on 21 August and keeps its date, hence a single entry for month
    // 8 and nothing in the CCIAA list, which moving the first instalment does fill.
    CambiaRata(3, "QRTRATA_02", "100.00");
    ASSERT_EQ(rat02::fnRegistraW32(riep_.data()), 0);
    EXPECT_EQ(Ritirate(), (std::vector<Delega>{{kRossi, 2023, 8, "740-RATE"}}));
    EXPECT_TRUE(suite::StatoServiziRateCorrente().disattivazioniCCIAA.empty());
}

TEST_F(ControlliRate, ASecondInstalmentInTheMonthOfTheFirstIsItsSecondDelegation) {
    PianoCaricato();
    CambiaRata(2, "QRTDATASCAD", "20230628");
    ASSERT_EQ(rat02::fnRegistraW32(riep_.data()), 0);
    // July loses the instalment due on the 17th; in June the first instalment already holds
    // "740-RATE", so the one moved to the 28th is withdrawn as "740-II_RATE".
    EXPECT_EQ(Ritirate(), (std::vector<Delega>{{kRossi, 2023, 7, "740-RATE"}, {kRossi, 2023, 6, "740-II_RATE"}}));
}

TEST_F(ControlliRate, SwitchingAPerTaxSecondAdvanceCheckWithdrawsTheNovemberDelegation) {
    PianoCaricato();
    // Written straight into the summary with no after-field hook, so the save has to notice it by
    // comparing with the snapshot.
    riep_[R("QRTPRIIACCIRPEF")] = 'X';
    ASSERT_EQ(rat02::fnRegistraW32(riep_.data()), 0);
    EXPECT_EQ(Ritirate(), (std::vector<Delega>{{kRossi, 2023, 11, "740-II_ACCONTI"}}));
}

TEST_F(ControlliRate, TheNotesOfAChangedPlanWithFixedDelegations) {
    PianoCaricato();
    riep_[R("QRTESISTEDEL")] = 'X';
    riep_[R("QRTEXIMPIIACC")] = 'X';
    // Going from three instalments to two is the change of plan that the first note reports.
    EXPECT_EQ(DigitaN("QRTNRATEUNICO", 2, 50), 0);
    // the first instalment keeps its date, so no note about it
    suite::StatoServiziRateCorrente().vistoConformita[{kRossi, "740", 1}] = 1;
    EXPECT_EQ(rat02::ControlliPrimaF10W32(riep_.data()), 0);
    ASSERT_EQ(NelLog("modifica al piano di rateizzazione").size(), 1u);
    EXPECT_EQ(NelLog("modifica al piano di rateizzazione")[0].livello, 4);
    EXPECT_TRUE(NelLog("modifica al versamento dei secondi acconti").empty()) << "the deferral was not on";
    EXPECT_TRUE(NelLog("prima rata").empty());
    // moving the first instalment to a date the compliance visa tells apart
    CambiaRata(1, "QRTDATASCAD", "20230630");
    // The visa entries are keyed by day number, so the new date is packed into its four-byte
    // stored form and converted; the entry has to exist before the check runs.
    char d[4];
    stdata("20230630", d, 8);
    suite::StatoServiziRateCorrente().vistoConformita[{kRossi, "IRAP4", suite::NumeroGiornoData(d)}] = 1;
    EXPECT_EQ(rat02::ControlliPrimaF10W32(riep_.data()), 0);
    ASSERT_EQ(NelLog("E' stata modificata la data di versamento della prima rata").size(), 1u);
}

}  // namespace
