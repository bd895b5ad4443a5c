// The RU section manager in the quadro host: the checks of sections IV and VI-C, and the three
// ways a new quadro RU is filled from outside (last year's quadro, a telematic file, accounting).
#include <QApplication>

#include <algorithm>

#include "ambiente_man.h"
#include "com/colbus.h"
#include "isam/isam.h"
#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/riporto_anno_ru.h"
#include "import/credimpte.h"
#include "import/frmprogress.h"
#include "panels/common/modimpcon.h"
#include "services/servizisuite.h"
#include "ui/kelinput.h"
#include "ui/processi_qt.h"
#include "ui/scroller.h"

#include <QElapsedTimer>
#include <QProcess>
#include "ucrusezioniman.h"

#include <QDialog>
#include <QTimer>
#include <fstream>

using namespace suite::ui;
using namespace kelrd4man3ctl;

namespace {

// Fixture for the carry tests. Its helpers lay the sources on disk or in the bus double before the
// manager is opened, because the carry from last year's quadro runs during the opening itself and
// would find nothing laid afterwards.
class RiportiMan : public prova_ru::AmbienteMan {
protected:
    // A section-I code of the individual return that may be carried from last year, with a single
    // F24 tax code and no instalments.
    std::string CodiceRiportabile() {
        // The reference year and the catalogue are both derived from the declaration, so it has to
        // be open first. A declaration that is already open is kept.
        if (!dich_) Apri();
        nAnnoRiferimentoRU = fnAnnoRiferimento(dich_.get());
        sbInizializzaCatalogoCrediti(dich_.get(), nullptr);
        std::string trovato;
        // The first match wins. nCodiceTributo has two readings: above 1000 it is the F24 tax code
        // itself, while a small value is the number of codes the credit has, which is what
        // CodiceMultiplo looks for.
        for (const auto& k : *oCatalogoCrediti)
            if (k->nSezione == 1 && k->nfPrecedenteDich == 1 && k->nCodiceTributo > 1000 &&
                k->nAnnoInizioRateizzazione == 0 && k->sCodiceCredito.size() == 2) {
                trovato = k->sCodiceCredito;
                descrizione_ = k->sDescrizioneCredito;
                tributo_ = k->nCodiceTributo;
                break;
            }
        // What is needed has already been copied into trovato and the members, so the shared RU
        // state can go. The year returns to 0 as well, so that the manager opened later sets both
        // up for itself. An empty string tells the caller that no code qualified, and the tests
        // assert on that.
        sbRilasciaStatoRU();
        nAnnoRiferimentoRU = 0;
        return trovato;
    }
    // Last year's RU archive of the individual return with one element (and its linked records)
    // and one excess row of the declarant.
    void LaySezioniAnnoPrecedente(const std::string& codice, double residuo) {
        Pds p;
        ASSERT_TRUE(p.Load("RD4QUARU"));
        const char* nome = "/usr/red422/qu";
        // The archive is built from the definition held in the same descriptor, so the field
        // offsets used below agree with the records on disk. The handle from isamoo must be
        // greater than zero before anything is written through it.
        ais_build(nome, Pds::DefinizioneDa(p.Descrizione(), 0));
        const int h = isamoo(nome, "u", "m");
        ASSERT_GT(h, 0);
        auto e = p.Record(0);
        e->setEventi(false);
        e->Clear();
        e->Field("QQTR").SetValue("A");
        e->Field("QQCOFI").SetValue(cf_);
        e->Field("QRTRSEZ").SetValue("1");
        e->Field("QUNUQUA").SetValue(3);
        e->Field("RU1CODCRED").SetValue(codice);
        e->Field("RU1RESSUCC").SetValue(residuo);
        // The linked parts have keys of their own inside the same buffer. They are filled in after
        // the main key fields are set and before any save, since the pieces cut out below are
        // written exactly as they stand.
        sbImpostaChiaviCollegateRU(*e);
        e->fdArchivio(h);
        ASSERT_EQ(e->Save(1), 0);
        // One element spans three records of 2048 bytes. The save above is followed by two more
        // through a plain Record on the same handle: bytes 2048 to 4095, then bytes 4096 to 6143.
        // Without them last year's element would lack its linked records.
        for (std::size_t da : {std::size_t(2048), std::size_t(4096)}) {
            Record parte;
            parte.fdArchivio(h);
            parte.setBuffer(e->buffer().substr(da, 2048));
            ASSERT_EQ(parte.Save(1), 0);
        }
        auto x = p.Record(2);
        x->setEventi(false);
        x->Clear();
        x->Field("QQTR").SetValue("A");
        x->Field("QQCOFI").SetValue(cf_);
        // The excess row has section "E" and module 1 under the same declarant key, so it sits in
        // the archive beside the element of section "1", which has module 3.
        x->Field("QRTRSEZ").SetValue("E");
        x->Field("QUNUQUA").SetValue(1);
        x->Field("RU3CODCRED").SetValue(codice);
        x->Field("RU3ANNOECC").SetValue(2019);
        // The two amounts differ on purpose: 80 received and 60 left. The new year's row must show
        // 60 as received, which proves that the remainder is carried and not the original amount.
        x->Field("RU3IMPRICEVUTO").SetValue(80.0);
        x->Field("RU3CREDRES").SetValue(60.0);
        x->fdArchivio(h);
        ASSERT_EQ(x->Save(1), 0);
        // The handle is closed and the file released before the manager opens the archive on its
        // own account.
        isamcl(h);
        isam::RilasciaFile(*suite::RisolviArchivio(nome));
    }
    int Righe(char sezione) {
        int n = 0;
        for (int m = 1; m <= 20; ++m)
            if (LeggiRU(sezione, m, sezione == '1' ? 0 : 2)) ++n;
        return n;
    }

    // A section-I code of the individual return with several F24 tax codes (1-998 slots).
    std::string CodiceMultiplo(int& n) {
        // Same sequence as in CodiceRiportabile: open, set the year, build the catalogue, copy
        // what is needed, release. Here n also goes back to the caller, since it picks the
        // numbered field the accounting amount must land in. It is left untouched when nothing
        // matches.
        if (!dich_) Apri();
        nAnnoRiferimentoRU = fnAnnoRiferimento(dich_.get());
        sbInizializzaCatalogoCrediti(dich_.get(), nullptr);
        std::string trovato;
        for (const auto& k : *oCatalogoCrediti)
            if (k->nSezione == 1 && k->nCodiceTributo >= 2 && k->nCodiceTributo <= 12 && k->sCodiceCredito != "3L" &&
                k->sCodiceCredito != "2L" && k->sCodiceCredito != "L3") {
                trovato = k->sCodiceCredito;
                n = k->nCodiceTributo;
                break;
            }
        sbRilasciaStatoRU();
        nAnnoRiferimentoRU = 0;
        return trovato;
    }
    // Makes one accounting row as the bus hands it over. The chiave argument becomes the row key,
    // which the carry later stores in RU1CHIAVECONT, and macro names the quadro field the row
    // feeds.
    static RigoContabile Rigo(const std::string& chiave, const std::string& codice, double importo,
                              const std::string& macro) {
        RigoContabile r;
        r.Key = chiave;
        // The credit code travels only inside the description, after 25 filler characters, so it
        // starts at index 25. Changing the length of the filler would move the code away from
        // where the carry picks it up.
        r.Descrizione = std::string(25, '.') + codice + " credito";
        r.importo = importo;
        r.keysezione = "740_RU_SEZ1";
        r.MacroF = macro;
        r.TipoCampo = 1;
        return r;
    }
    // The main product with the copier stand-in and the accounting module, in copy mode.
    void Prodotto(const std::string& risposta) {
        // Programs and exchange files live in two separate trees under the test's own root. The
        // settings PathEXE and PathArc, written below, point the carry at them.
        const auto exe = radice_ / "prodotto";
        const auto arc = radice_ / "prodotto_arc";
        std::filesystem::create_directories(exe / "bin");
        std::filesystem::create_directories(exe / "etc");
        std::filesystem::create_directories(arc);
        std::filesystem::copy_file(std::filesystem::path(REDDITI_BIN_DIR) / "KelCopiaContabilita20",
                                   exe / "bin" / "KelCopiaContabilita20",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(exe / "etc" / "cnt.mew") << "";
        std::ofstream(arc / "SerializeCont.risposta") << risposta;
        suite::SalvaImpostazione("Dravonex", "General", "PathEXE", exe.string());
        suite::SalvaImpostazione("Dravonex", "General", "PathArc", arc.string());
        suite::StatoServizi().numeroCopia = 1;
        // The process runner is installed for the whole program and not for one test, which is why
        // a test that calls Prodotto finishes with FineProdotto.
        suite::InstallaEsecutoreProcessi([] { return suite::ui::NuovoEsecutoreQt(); });
    }
    // Handles the events until the condition holds or the time is up.
    static void Attendi(const std::function<bool()>& fatto, int ms) {
        // The condition is tested before events are handled, so one that already holds returns at
        // once. Running out of time is not reported: callers check the outcome themselves
        // afterwards. A condition that is constantly false turns this into a plain pause during
        // which timers and signals still work.
        QElapsedTimer t;
        t.start();
        while (!fatto() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Ends the copy while the process runner is still installed, then takes away the runner and
    // the pause hook, so that the next test starts without them.
    void FineProdotto() {
        modimpcon::sbTerminaCopiaContabilita();
        suite::InstallaEsecutoreProcessi(nullptr);
        modimpcon::fnPausaCopiaContabilita = nullptr;
    }

    std::string descrizione_;
    // Set by CodiceRiportabile together with the code it returns, and compared with RU1CODTRIBU
    // after the carry. It stays 0 when no code was found.
    int tributo_ = 0;
};

// Log lines have the form level|text|field. The L1 rule concerns several rows at once, so its
// field part is empty, whereas the section VI-C message names the field it refers to.
TEST_F(RiportiMan, CheckFieldsReportsTheL1RuleOfSectionIVAtLevelTwo) {
    ScriviRU('1', 1, 0, {{"RU1CODCRED", "L1"}, {"RU1CREDSPETT", "100"}});
    ASSERT_NE(ApriManager(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(TotaliRU150.dCredSpettL1, 100);
    host_->Scroller()->Log()->ClearMessages();
    // CHECKFIELDS answers true even when it logs messages, so the log has to be examined as well
    // as the return value.
    EXPECT_TRUE(Man()->Execute("CHECKFIELDS", false));
    EXPECT_TRUE(LogContiene("2|E' stato compilato il codice L1, pertanto deve essere presente almeno uno dei "
                            "seguenti righi:RU100 colonna 7, RU101 colonna 6, RU101 colonna 13, RU101 colonna 21 e "
                            "RU102 colonna 6.|"))
        << ::testing::PrintToString(Log());
    // Section VI-C runs under its own frame: an amount of section V asks for row RU512.
    Man()->RecordQuadro()->Field("RU5CREDSPETT").SetValue(10.0);
    // The log is emptied again so that the message found below can only come from this second run,
    // made after the section V amount was set to 10.
    host_->Scroller()->Log()->ClearMessages();
    EXPECT_TRUE(Man()->Execute("CHECKFIELDS", false));
    EXPECT_TRUE(LogContiene("1|In base alla compilazione effettuata , deve essere presente almeno un rigo tra RU512 "
                            "colonna 1 e RU512 colonna 2 (Sezione VI-C - verifica limite)|RU6ANNOPRECRES"))
        << ::testing::PrintToString(Log());
}

TEST_F(RiportiMan, ANewQuadroStartsFromLastYearsAndReopeningItUnsavedAddsNoSecondRow) {
    const std::string codice = CodiceRiportabile();
    ASSERT_FALSE(codice.empty());
    // Last year's archive must be in place before ApriManager, since the opening performs the
    // carry.
    LaySezioniAnnoPrecedente(codice, 1500);
    ASSERT_NE(ApriManager(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Testi().empty()) << ::testing::PrintToString(messaggi_->Testi());
    // State 0 means that the quadro's main record is not stored yet, and the manager does not
    // count as changed either. The carried element is nevertheless already in the archive, where
    // LeggiRU finds it just below. This mix is what makes the second opening delicate.
    EXPECT_EQ(Man()->StatoRecord(), 0);
    EXPECT_FALSE(Man()->SomeThingChanged());
    auto e = LeggiRU('1', 1, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Field("RU1CODCRED").Testo(), codice);
    // Last year's RU1RESSUCC of 1500 becomes this year's RU1RESPREC. The tax code and the section
    // description were not laid in last year's row, so their presence shows that the carry
    // completes the element.
    EXPECT_EQ(e->Field("RU1RESPREC").Numero(), 1500);
    EXPECT_EQ(e->Field("RU1CODTRIBU").Intero(), tributo_);
    EXPECT_FALSE(e->Field("RU1DESCSEZ").IsEmpty());
    EXPECT_EQ(Man()->QuadriMul(0)->nElementi(), 1);
    EXPECT_EQ(Man()->QuadriMul(3)->nElementi(), 1);
    auto x = LeggiRU('E', 1, 2);
    ASSERT_NE(x, nullptr);
    // 60 is last year's RU3CREDRES, not the 80 that had been received then.
    EXPECT_EQ(x->Field("RU3IMPRICEVUTO").Numero(), 60);
    host_->MostraScheda(Scheda(QStringLiteral("Sezione I")));
    QApplication::processEvents();
    Fotografa("ru_riporto_anno_precedente");

    // Closed without saving and opened again: the main record is still missing, the carry runs
    // again and finds the element and the excess row already there.
    ASSERT_TRUE(host_->Chiudi());
    QApplication::processEvents();
    ASSERT_NE(ApriManager(), nullptr);
    // The counts read the archive itself and not the panel's lists. A second carry that added
    // instead of recognising what is there would give 2.
    EXPECT_EQ(Righe('1'), 1);
    EXPECT_EQ(Righe('E'), 1);
}

TEST_F(RiportiMan, TheTelematicCarryIsOfferedForTheYearsOfTheOfferFile) {
    Apri();
    // The years written to the offer file are relative to the declaration's reference year, so the
    // test does not depend on the year of the demo data.
    const int y = fnAnnoRiferimento(dich_.get());
    const auto offerta = radice_ / "diz4" / "riptelemru";
    std::filesystem::create_directories(offerta.parent_path());
    // Only the previous year is listed, so the carry must stay hidden: a file that exists is not
    // enough, it has to name the current reference year.
    std::ofstream(offerta) << y - 1 << "\n";
    ASSERT_NE(ApriManager(), nullptr);
    EXPECT_TRUE(Man()->cmdTelematico()->isHidden());
    EXPECT_TRUE(Man()->KelCheckBarra(4)->isHidden());
    // The flags of the bar keep their place whether the carry is offered or not.
    QApplication::processEvents();
    // The position is taken while the fourth flag is hidden and compared later while it is shown.
    // Events are handled first so that the layout has settled.
    const QRect stampato = Man()->KelCheckBarra(1)->geometry();
    ASSERT_TRUE(host_->Chiudi());
    QApplication::processEvents();

    // The file is rewritten from scratch, with blanks around the current year to show that they do
    // not prevent the match. The manager has been closed and is opened again, because the offer
    // shows only on a new opening.
    std::ofstream(offerta) << y - 1 << "\n " << y << " \n";
    ASSERT_NE(ApriManager(), nullptr);
    UC_RU_SezioniMan* m = Man();
    EXPECT_FALSE(m->cmdTelematico()->isHidden());
    EXPECT_FALSE(m->KelCheckBarra(4)->isHidden());
    EXPECT_TRUE(m->cmdTelematico()->isEnabled());
    // Two fields keep two facts apart: RURIPTELEM is set as soon as the carry is offered,
    // RURIPTELEMEFF after the button has been used.
    EXPECT_EQ(m->RecordQuadro()->Field("RURIPTELEM").Testo(), "X");
    QApplication::processEvents();
    EXPECT_EQ(m->KelCheckBarra(1)->geometry(), stampato);
    Fotografa("ru_riporto_telematico");

    // The button: the notice, the import dialog (closed at once), then the flag and the checks.
    RegistraClassi_KelRedImpTeQuaLib();
    messaggi_->Pulisci();
    bool dialogo = false;
    // The click on the button does not return while the import dialog is open, so a timer running
    // in the dialog's own event loop has to find the dialog and close it.
    QTimer chiudi;
    QObject::connect(&chiudi, &QTimer::timeout, [this, &dialogo, &chiudi] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FrmProgress*>(w); f && f->isVisible()) {
                dialogo = true;
                // The timer stops before the cancel button is clicked. The click raises a
                // question, and another tick in the meantime would click again and queue a second
                // answer.
                chiudi.stop();
                messaggi_->Accoda(suite::vbYes);  // "Si vuole abbandonare l'importazione?"
                f->Annulla()->click();
                return;
            }
    });
    chiudi.start(50);
    m->cmdTelematico()->click();
    // Without this check the test could pass even if no dialog had appeared, since the flag set by
    // the timer is the only trace of it.
    EXPECT_TRUE(dialogo);
    ASSERT_FALSE(messaggi_->Mostrati().empty());
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!");
    EXPECT_EQ(messaggi_->Mostrati()[0].testo.rfind("Dopo avere eseguito l'operazione, verificare", 0), 0u);
    // The flag is set although the import was abandoned: it records that the operation was run,
    // not that data arrived.
    EXPECT_EQ(m->RecordQuadro()->Field("RURIPTELEMEFF").Testo(), "X");
    EXPECT_EQ(dich_->QuadroAttivo(), "740_RU");
}

TEST_F(RiportiMan, WithoutTheAccountingLinkTheCarryOverSaysSoForTheYear) {
    suite::StatoServizi().anniStudio["740"] = 2008;
    ASSERT_NE(ApriManager(), nullptr);
    EXPECT_FALSE(Man()->cmdElaCo()->isEnabled());
    messaggi_->Pulisci();
    // The button is disabled for this year and a click on it would do nothing, so the method is
    // called directly to reach its own check of the year.
    Man()->sbRiportoModuliContabili();
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "Il riporto attraverso l'utilizzo del piano dei conti blindato è gestito a partire dal 2009.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!");
    // The refusal leaves the quadro unmarked. Otherwise the next opening would treat it as carried
    // from accounting.
    EXPECT_TRUE(Man()->RecordQuadro()->Field("RU2RIPCONT").IsEmpty());
}

TEST_F(RiportiMan, TheAccountingCarryFillsSectionIMarksTheQuadroAndTheFedInputs) {
    int n = 0;
    const std::string codice = CodiceMultiplo(n);
    ASSERT_FALSE(codice.empty());
    suite::StatoBus().quadroAbilitato = true;
    suite::StatoBus().esitoShow = true;
    // No stored processing exists, so this is a first carry and there is nothing to resume or
    // replace.
    suite::StatoBus().elaborazioneTrovata = false;
    suite::StatoBus().righi = {Rigo("RU0005003061", codice, 500, "RU5CREDSPETT"), Rigo("RU0130006084", "", 0, ""),
                               Rigo("RU9", "", 0, "RU5TUIR")};
    // The second row has no amount and no target field: what it brings is the value "1" under the
    // section IV key, and it ends up as the "X" in RU4INTERCONBS21.
    suite::StatoBus().righi[1].Value = "1";
    suite::StatoBus().righi[1].keysezione = "740_RU_SEZ4";
    ASSERT_NE(ApriManager(), nullptr);
    UC_RU_SezioniMan* m = Man();
    ASSERT_TRUE(m->cmdElaCo()->isEnabled());
    // F4 runs the carry-over as the button does.
    std::int16_t f4 = 115;
    m->GestioneTasti(f4, 0);
    // The key code is passed by reference and comes back as 0, which tells the caller that the key
    // has been consumed.
    EXPECT_EQ(f4, 0);
    Attendi([] { return false; }, 200);
    auto e = LeggiRU('1', 1, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Field("RU1CODCRED").Testo(), codice);
    // The amount goes to the slot numbered like the count of tax codes. For a credit with 3 codes,
    // for example, the 500 must be in RU1CREDSPETTP3.
    EXPECT_EQ(e->Field("RU1CREDSPETTP" + std::to_string(n)).Numero(), 500);
    EXPECT_EQ(e->Field("RU1RIPCONT").Testo(), "X");
    EXPECT_EQ(e->Field("RU1CHIAVECONT").Testo(), "RU0005003061");
    EXPECT_EQ(m->RecordQuadro()->Field("RU2RIPCONT").Testo(), "B");
    EXPECT_EQ(m->RecordQuadro()->Field("RU4INTERCONBS21").Testo(), "X");
    // The last figure of the marker is the state of the link. It is 1 for the input fed with the
    // 500 of the first row, 2 for the input whose row brings no amount, and 0 for one that the
    // rows do not feed.
    EXPECT_EQ(m->KelInput(5)->KelAzioni(), QStringLiteral("*RiportoContabilità*1"));
    EXPECT_EQ(m->KelInput(3)->KelAzioni(), QStringLiteral("*RiportoContabilità*2"));
    EXPECT_EQ(m->KelInput(2)->KelAzioni(), QStringLiteral("*RiportoContabilità*0"));
    EXPECT_EQ(m->QuadriMul(0)->nElementi(), 1);
    host_->MostraScheda(Scheda(QStringLiteral("Sezione V\n")));
    QApplication::processEvents();
    Fotografa("ru_riporto_contabile");
}

// A quadro carried from accounting, opened again, takes its link back: the rows of the stored
// processing (or, without one, of the bus's model) mark the inputs they feed, and the bus's
// table-version notice is shown by the checks, in every step of them, at level 7.
TEST_F(RiportiMan, ReopeningAQuadroCarriedFromAccountingMarksTheFedInputsAndShowsTheTableNotice) {
    const QString s1 = QStringLiteral("*RiportoContabilità*1"), s2 = QStringLiteral("*RiportoContabilità*2");
    const std::string avviso = "Le tabelle della contabilità sono state aggiornate alla versione 2023.1";
    suite::StatoBus().quadroAbilitato = true;
    suite::StatoBus().righi = {Rigo("RU0005003061", "2L", 500, "RU5CREDSPETT"), Rigo("RU9", "", 0, "RU5TUIR")};
    // The quadro as the carry-over leaves it, saved.
    ASSERT_NE(ApriManager(), nullptr);
    // The mark "B" is set by hand and saved, so the stored quadro looks like a carried one without
    // a carry having been run.
    Man()->RecordQuadro()->Field("RU2RIPCONT").SetValue("B");
    ASSERT_TRUE(Man()->Execute("SAVECONTINUE", true)) << ::testing::PrintToString(messaggi_->Testi());
    host_->Chiudi();
    delete host_;
    // The host is deleted and the pointer cleared so that ApriManager starts from a new host. Only
    // the stored record links one opening to the next.
    host_ = nullptr;
    const std::string anno = std::to_string(fnAnnoRiferimento(dich_.get()));
    // One opening per case: whether a stored processing is found, whether the bus has a table
    // notice, and the bus call and markers that must follow.
    struct Caso {
        bool trovata;
        bool avvisoBus;
        std::string righe;  // the call that gave the rows
        QString input5, input3;
    };
    const Caso casi[] = {
        {true, true, "Quadri|740_RU", s1, s2},
        {false, true, "GetModello|" + anno + "|64|740_RU", s2, s2},
        {true, false, "Quadri|740_RU", s1, s2},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.righe + (c.avvisoBus ? ", avviso" : ", senza avviso"));
        suite::StatoBus().elaborazioneTrovata = c.trovata;
        suite::StatoBus().avvisoVersione = c.avvisoBus;
        suite::StatoBus().testoAvvisoVersione = avviso;
        // The calls are cleared just before opening, so those examined below belong to this case.
        suite::StatoBus().chiamate.clear();
        ASSERT_NE(ApriManager(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
        UC_RU_SezioniMan* m = Man();
        const auto& k = suite::StatoBus().chiamate;
        EXPECT_NE(std::find(k.begin(), k.end(), c.righe), k.end()) << ::testing::PrintToString(k);
        EXPECT_EQ(m->KelInput(5)->KelAzioni(), c.input5);
        // Input 3 is marked 2 in the three cases. Input 5 changes: 1 when the rows come from the
        // stored processing, 2 when they come from the model, which names the fields but is no
        // carry behind them.
        EXPECT_EQ(m->KelInput(3)->KelAzioni(), c.input3);
        // The notice is compared as a whole line with an empty field part. The exact number
        // depends on how many sections the checks walk, so with a notice at least two are
        // required, and without one none.
        int volte = 0;
        for (const auto& r : Log())
            if (r == "7|" + avviso + "|") ++volte;
        // Once under "Dettaglio compensazione" and once under each section the checks walk.
        if (c.avvisoBus) EXPECT_GE(volte, 2) << ::testing::PrintToString(Log());
        else EXPECT_EQ(volte, 0);
        if (c.trovata && c.avvisoBus) {
            host_->MostraScheda(Scheda(QStringLiteral("Sezione V\n")));
            host_->Scroller()->InfoPanel()->MostraPagina(1);
            QApplication::processEvents();
            Fotografa("ru_ricollegamento_contabile");
        }
        host_->Chiudi();
        delete host_;
        host_ = nullptr;
    }
}

// Outside copy mode the deletion of a quadro carried from accounting removes the stored processing
// through a bus of its own, marks the inputs the bus's rows feed as no longer backed by a carry,
// and lets the bus go.
TEST_F(RiportiMan, DeletingAQuadroCarriedFromAccountingRemovesItsProcessingAndMarksTheFedInputs) {
    const QString s0 = QStringLiteral("*RiportoContabilità*0"), s1 = QStringLiteral("*RiportoContabilità*1"),
                  s2 = QStringLiteral("*RiportoContabilità*2");
    suite::StatoBus().quadroAbilitato = true;
    suite::StatoBus().righi = {Rigo("RU0005003061", "2L", 500, "RU5CREDSPETT"), Rigo("RU9", "", 0, "RU5TUIR")};
    ASSERT_NE(ApriManager(), nullptr);
    UC_RU_SezioniMan* m = Man();
    // The expected search is made of the link model flag 64, the quadro key, the year, an empty
    // part and the company code of the declarant.
    const std::string find = "Find|64|740_RU|" + std::to_string(fnAnnoRiferimento(dich_.get())) + "||" +
                             std::to_string(dich_->Dichiarante().CodiceAzienda());
    // A case gives the mark of the deleted record, whether its processing is found, and the
    // expected effects. An empty list of calls means that the bus must not be asked for a
    // processing at all.
    struct Caso {
        const char* ripcont;
        bool trovata;
        std::vector<std::string> chiamate;  // of the processing and of the rows, in order
        QString input5;
        bool busRilasciato;
    };
    // The quadro not carried first: it leaves the panel's own bus in place.
    const std::vector<Caso> casi = {
        {"", true, {}, s1, false},
        {"B", false, {find}, s1, true},
        {"B", true, {find, "Elabora|2", "Delete", "Quadri|740_RU"}, s2, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string("RU2RIPCONT \"") + c.ripcont + (c.trovata ? "\", trovata" : "\", non trovata"));
        suite::StatoBus().elaborazioneTrovata = c.trovata;
        // The markers as a carry-over leaves them.
        m->ImpostatoStatoCollegamento(suite::StatoBus().righi, true);
        // The starting markers are checked again for each case, since the previous one may have
        // changed input 5 from 1 to 2.
        ASSERT_EQ(m->KelInput(5)->KelAzioni(), s1);
        ASSERT_EQ(m->KelInput(3)->KelAzioni(), s2);
        // The deletion receives the image of the deleted record, not the live one. The mark is
        // therefore set just long enough to copy the buffer and then put back, so the outcome can
        // only depend on the image.
        auto rec = m->RecordQuadro();
        const std::string prima = rec->Field("RU2RIPCONT").Testo();
        rec->Field("RU2RIPCONT").SetValue(c.ripcont);
        const std::string immagine = rec->buffer();
        rec->Field("RU2RIPCONT").SetValue(prima);
        // The pointer is kept to show that a quadro not carried leaves the very same bus in place,
        // not merely some bus.
        const auto bus = oColBusRU;
        suite::StatoBus().chiamate.clear();
        m->DopoCancellazioneConChiave(immagine, "740_RU");
        // Other calls to the bus are ignored, but these four kinds must match in number and in
        // order. The processing has to be found and loaded before it is deleted, and the rows are
        // read last, to know which inputs to mark.
        std::vector<std::string> viste;
        for (const auto& k : suite::StatoBus().chiamate)
            if (k.rfind("Find|", 0) == 0 || k.rfind("Elabora|", 0) == 0 || k == "Delete" || k.rfind("Quadri|", 0) == 0)
                viste.push_back(k);
        EXPECT_EQ(viste, c.chiamate);
        EXPECT_EQ(m->KelInput(5)->KelAzioni(), c.input5);
        EXPECT_EQ(m->KelInput(3)->KelAzioni(), s2);
        EXPECT_EQ(m->KelInput(2)->KelAzioni(), s0);
        if (c.busRilasciato) EXPECT_EQ(oColBusRU, nullptr);
        else EXPECT_EQ(oColBusRU, bus);
    }
}

TEST_F(RiportiMan, InCopyModeTheCopierWritingOneResumesByReplacingAndItsFileGoes) {
    suite::StatoBus().quadroAbilitato = true;
    // A processing already exists, so the carry has to be told how to resume it, and in copy mode
    // that choice comes from the copier's answer.
    suite::StatoBus().elaborazioneTrovata = true;
    Prodotto("1\n\n");
    ASSERT_NE(ApriManager(), nullptr);
    UC_RU_SezioniMan* m = Man();
    ASSERT_TRUE(m->cmdElaCo()->isEnabled());
    m->cmdElaCo()->click();
    // The wait ends as soon as the quadro is marked, or after 15 seconds. The mark is checked
    // again at the end because a wait that expires does not fail by itself.
    Attendi([m] { return m->RecordQuadro()->Field("RU2RIPCONT").Testo() == "B"; }, 15000);
    // The copier answered 1 and the resume mode must become 2, so the two numberings are not the
    // same.
    EXPECT_EQ(oColBusRU->ElabUnico().ModalitaRipresa, 2);
    EXPECT_FALSE(std::filesystem::exists(radice_ / "prodotto_arc" / "SerializeCont.kel"));
    std::ifstream comando(radice_ / "prodotto_arc" / "SerializeCont.comando");
    std::string testo;
    std::getline(comando, testo);
    EXPECT_EQ(testo.rfind(std::to_string(fnAnnoRiferimento(dich_.get())) + "|740_RU|", 0), 0u) << testo;
    EXPECT_EQ(m->RecordQuadro()->Field("RU2RIPCONT").Testo(), "B");
    FineProdotto();
}

TEST_F(RiportiMan, ClosingThePanelDuringTheWaitEndsItsCopierOnly) {
    suite::StatoBus().quadroAbilitato = true;
    suite::StatoBus().elaborazioneTrovata = true;
    Prodotto("1\n\n20000\n");
    // Another program of the same name, not started by the carry-over.
    const auto altra = radice_ / "altra";
    std::filesystem::create_directories(altra);
    std::ofstream(altra / "SerializeCont.risposta") << "1\n\n20000\n";
    QProcess estraneo;
    // The outsider runs in a directory of its own with its own answer file, so it does not touch
    // the exchange files of the carry.
    estraneo.setWorkingDirectory(QString::fromStdString(altra.string()));
    estraneo.start(QString::fromStdString((radice_ / "prodotto" / "bin" / "KelCopiaContabilita20").string()),
                   {QStringLiteral("estraneo")});
    ASSERT_TRUE(estraneo.waitForStarted(10000));
    ASSERT_NE(ApriManager(), nullptr);
    // The closing is scheduled before the click, so that it falls in the middle of the wait for
    // the copier.
    QTimer::singleShot(2500, [this] { host_->Chiudi(); });
    Man()->cmdElaCo()->click();
    Attendi([] { return modimpcon::bCopiaContabilitaTerminata; }, 15000);
    // A further second and a half of events lets any late reaction to the closed panel show itself
    // before the checks.
    Attendi([] { return false; }, 1500);
    EXPECT_TRUE(modimpcon::bCopiaContabilitaTerminata);
    EXPECT_FALSE(modimpcon::fnCopiaInCorso());
    EXPECT_FALSE(std::filesystem::exists(radice_ / "prodotto_arc" / "SerializeCont.kel"));
    // The outsider has the same executable name and must still be running: the copier is ended as
    // the process that was started, not by looking for its name.
    EXPECT_EQ(estraneo.state(), QProcess::Running);
    // The outsider is stopped and waited for, so that its QProcess object is not destroyed while
    // the program is still running.
    estraneo.kill();
    estraneo.waitForFinished(5000);
    FineProdotto();
}

}  // namespace
