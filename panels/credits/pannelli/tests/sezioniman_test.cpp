// The RU section manager in the quadro host on the demo declarant: its tabs, its record of three
// parts, the credits used in other quadri, the compensation detail, the checks, and its set-up
// failures.
#include <QTimer>

#include "ambiente_man.h"
#include "com/colbus.h"
#include "isam/isam.h"
#include "panels/common/redditi.h"
#include "panels/common/tests/ritorno_fixture.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/griglione.h"
#include "panels/credits/tests/blocco_ru.h"
#include "panels/credits/totali.h"
#include "settings/utilita.h"
#include "ucrusezione1.h"
#include "ret/paesi_demo.h"
#include "ucrusezioniman.h"
#include "ucrutitolare.h"

using namespace suite::ui;
using namespace kelrd4man3ctl;
using prova_ru::Digita;

namespace {

// The child: locks an RU record of the individual return (blocco_ru.h).
TEST(FiglioRUMan, Esegui) {
    // In an ordinary run the variable is missing and the skip leaves the test at once. Only the
    // process started by the lock helper goes on to take the lock.
    if (!std::getenv("RU_FIGLIO")) GTEST_SKIP() << "solo come processo figlio";
    EseguiFiglioBloccoRU();
}

// A running child holding the declarant's RU record of one section (module 1) locked.
struct Blocco : BloccoRU {
    // The first argument is the full name of the test above, by which the child is started.
    // Renaming that test without changing this string would leave the child with nothing to run.
    Blocco(const std::filesystem::path& radice, const char* cf, char sezione)
        : BloccoRU("FiglioRUMan.Esegui", radice, "/usr/diz4/qu", cf, sezione, 1) {}
};

using SezioniMan = prova_ru::AmbienteMan;

TEST_F(SezioniMan, OpensInTheHostWithTheSectionTabsTheModelLayoutAndOneCaption) {
    ASSERT_NE(ApriManager(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    UC_RU_SezioniMan* m = Man();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(host_->Titolo(), "Quadro RU - Crediti d'imposta concessi a favore delle imprese");
    // A section's tag is made of title, subtitle and kind separated by bars. A frame with an empty
    // tag, such as the one at index 4, has no section.
    EXPECT_EQ(Tag(m->fratab(0)).toStdString(), "Sezione I|Crediti d'imposta|MUL");
    EXPECT_EQ(Tag(m->fratab(7)).toStdString(), "Sezione V@(RU401 - RU407)|Altri crediti d'imposta|MAN");
    EXPECT_TRUE(Tag(m->fratab(4)).isEmpty());
    // The line break at the end of the search text keeps "Sezione V" from also matching "Sezione
    // VI-C".
    EXPECT_GE(Scheda(QStringLiteral("Sezione V\n")), 0);
    EXPECT_GE(Scheda(QStringLiteral("Sezione II\n")), 0);
    // The "@" of a section title breaks the tab's caption and is never shown.
    EXPECT_EQ(host_->Schede()->tabText(Scheda(QStringLiteral("Sezione V\n"))), QStringLiteral("Sezione V\n(RU401 - RU407)"));
    // No section III for the individual return.
    EXPECT_FALSE(host_->SchedaVisibile(m->fratab(2)));
    EXPECT_TRUE(host_->SchedaVisibile(m->fratab(1)));
    EXPECT_EQ(m->LblDescRiga(74)->text(), QStringLiteral("IRPEF (Acconti)"));
    EXPECT_EQ(m->LblDescRiga(75)->text(), QStringLiteral("IRPEF (Saldo)"));
    EXPECT_EQ(m->LblDescRiga(527)->text(), QStringLiteral("IRPEF"));
    EXPECT_EQ(m->LblDescRiga(523)->text(), QStringLiteral("Totale (RU516 + RU517 + RU518)"));
    // Row visibility depends on the model: for the individual return rows 10 and 520 are hidden
    // while row 12 stays.
    EXPECT_FALSE(m->RigaVisibile(10));
    EXPECT_FALSE(m->RigaVisibile(520));
    EXPECT_TRUE(m->RigaVisibile(12));
    // The caption uses the study year, whereas nAnnoImpostaRU and the bus call checked below use
    // the reference year. The two come from different functions and must not be exchanged.
    EXPECT_EQ(m->LblTotaleCrediti()->text().toStdString(),
              "Totale crediti da quadro RU " + std::to_string(fnAnnoStudio(dich_.get())));
    // The sections share the state the manager set.
    EXPECT_EQ(oRecordQuadroRU, m->RecordQuadro());
    EXPECT_NE(oSezione1RU, nullptr);
    EXPECT_NE(oColBusRU, nullptr);
    ASSERT_NE(oFileCotribu, nullptr);
    EXPECT_GE(oFileCotribu->Handle(), 0);
    EXPECT_EQ(nAnnoImpostaRU, fnAnnoRiferimento(dich_.get()));
    // This has to stop the test when the list is empty, because front() on an empty vector is
    // undefined.
    ASSERT_FALSE(suite::StatoBus().chiamate.empty());
    EXPECT_EQ(suite::StatoBus().chiamate.front(),
              "IsQuadroAbilitato|" + std::to_string(fnAnnoRiferimento(dich_.get())) + "|64|740_RU");

    // A code typed in section I and saved: section VI follows.
    host_->MostraScheda(Scheda(QStringLiteral("Sezione I")));
    // The events are handled after the tab is shown, so that the section's panel is there when it
    // is asked for on the next line.
    QApplication::processEvents();
    auto* p = Sezione<UC_RU_Sezione1>();
    ASSERT_NE(p, nullptr);
    Digita(p->KelInput(0), QStringLiteral("24"));
    // The amount is typed with the thousands separator, so "1.000" has to be read as one thousand
    // and not as one.
    Digita(p->KelInput(2), QStringLiteral("1.000"));
    Digita(p->KelInput(5), QStringLiteral("500"));
    ASSERT_TRUE(host_->EseguiVerbo("SAVECONTINUE")) << ::testing::PrintToString(messaggi_->Testi());
    auto r = m->RecordQuadro();
    // The expected totals follow the section VI lists. If code 24 is in list C the 1000 of the
    // residual counts, and if it is in list B the 500 of the credit due counts, otherwise 0.
    const double residuo = ru::CodiceInElencoSezione6('C', "24") ? 1000 : 0;
    const double spettante = ru::CodiceInElencoSezione6('B', "24") ? 500 : 0;
    EXPECT_EQ(r->Field("RU6TOOLTIP2").Numero(), residuo);
    EXPECT_EQ(r->Field("RU6TOOLTIP3").Numero(), spettante);
    // If the code were in neither list, both expected values would be 0 and the comparisons above
    // would prove nothing.
    EXPECT_GT(residuo + spettante, 0);
    host_->MostraScheda(Scheda(QStringLiteral("Sezione VI-C\n")));
    QApplication::processEvents();
    Fotografa("ru_quadro");
}

TEST_F(SezioniMan, WithoutARecordTheDefaultsAndSaveContinueWritesTheThreeParts) {
    ASSERT_NE(ApriManager(), nullptr);
    EXPECT_TRUE(messaggi_->Testi().empty()) << ::testing::PrintToString(messaggi_->Testi());
    UC_RU_SezioniMan* m = Man();
    auto r = m->RecordQuadro();
    // The defaults checked below are already in the record, yet it counts neither as stored nor as
    // changed. Closing at once therefore has nothing to save.
    EXPECT_EQ(m->StatoRecord(), 0);
    EXPECT_FALSE(m->SomeThingChanged());
    EXPECT_EQ(r->Field("RUQSTAMP").Testo(), "N");
    EXPECT_EQ(r->Field("RUQDEFIN").Testo(), "S");
    EXPECT_EQ(r->Field("RUCALMAN").Testo(), "N");
    EXPECT_EQ(r->Field("RUCOMPAUTO").Testo(), "A");
    // The F24 flags are 2 of section 2, 2 of section 3 and 16 of section 5. The size of 20 guards
    // the loops that build the names.
    std::vector<std::string> flag;
    for (int i = 1; i <= 2; ++i) flag.push_back("RU2F24P" + std::to_string(i));
    for (int i = 1; i <= 2; ++i) flag.push_back("RU3F24P" + std::to_string(i));
    for (int i = 1; i <= 16; ++i) flag.push_back("RU5F24P" + std::to_string(i));
    ASSERT_EQ(flag.size(), 20u);
    for (const auto& f : flag) EXPECT_EQ(r->Field(f).Testo(), "X") << f;

    ASSERT_TRUE(host_->Execute("SAVECONTINUE")) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(m->StatoRecord(), 1);
    // The quadro's record is stored as three rows, sections 3, 4 and 5, with module 1 in each.
    // After one save the three must be readable on their own with the right key.
    for (char sezione : {'3', '4', '5'}) {
        auto letto = LeggiRU(sezione, 1, 1);
        ASSERT_NE(letto, nullptr) << sezione;
        EXPECT_EQ(letto->Field("QRTRSEZ").Testo(), std::string(1, sezione));
        EXPECT_EQ(letto->Field("QUNUQUA").Intero(), 1);
    }
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("740\\Settings", "LastQuadroExitState"), "DOSCROLL");
}

TEST_F(SezioniMan, APartThreeThatCannotBeWrittenIsReportedAndTheRecordStaysChanged) {
    ASSERT_NE(ApriManager(), nullptr);
    UC_RU_SezioniMan* m = Man();
    // The first save creates the three parts, so that the child process has an existing record to
    // lock.
    ASSERT_TRUE(host_->Execute("SAVECONTINUE"));
    // Section 5 is the last of the three parts, so the failure concerns the third write alone. An
    // outcome of "0" confirms that the child holds the lock before the test goes on.
    Blocco b(radice_, prova_ru::CfRossi, '5');
    ASSERT_EQ(b.Esito(), "0");
    m->RecordQuadro()->Field("RU5CREDSPETT").SetValue(250.0);
    // The record is marked as changed explicitly, so that the save really attempts the write.
    m->RecordQuadro()->setChanged(true);
    messaggi_->Pulisci();
    EXPECT_FALSE(host_->Execute("SAVECONTINUE"));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    // The message ends with the error number of the write, so it must begin with "SCRITTURA:" but
    // not be "SCRITTURA:0".
    EXPECT_EQ(messaggi_->Testi()[0].rfind("SCRITTURA:", 0), 0u) << messaggi_->Testi()[0];
    EXPECT_NE(messaggi_->Testi()[0], "SCRITTURA:0");
    // The box is the quadro's, not that of the last section attached (the beneficial owner).
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, m->TitoloManager());
    EXPECT_EQ(m->TitoloManager().find("Titolare effettivo"), std::string::npos) << m->TitoloManager();
    EXPECT_NE(m->TitoloManager().find("Quadro RU"), std::string::npos) << m->TitoloManager();
    // The record stays changed after the failure, so the amount is not taken for saved and can be
    // saved again.
    EXPECT_TRUE(m->SomeThingChanged());
}

TEST_F(SezioniMan, AMoveWhoseSaveFailsStaysOnTheRecordStillChanged) {
    ASSERT_NE(ApriManager(), nullptr);
    UC_RU_SezioniMan* m = Man();
    ASSERT_TRUE(host_->Execute("SAVECONTINUE"));
    auto r = m->RecordQuadro();
    // Here the lock is on section 3, the first part, so the save started by the move meets it
    // there.
    Blocco b(radice_, prova_ru::CfRossi, '3');
    ASSERT_EQ(b.Esito(), "0");
    r->Field("RU5CREDSPETT").SetValue(250.0);
    r->setChanged(true);
    messaggi_->Pulisci();
    // The answer is queued beforehand: with a changed record the move asks whether to save, and
    // Yes leads to the save that fails.
    messaggi_->Accoda(suite::vbYes);
    EXPECT_NE(r->Leggi(true), 0);  // the move is refused
    EXPECT_TRUE(r->Changed());
    // A move that went on would have loaded the stored record over the 250 typed.
    EXPECT_EQ(r->Field("RU5CREDSPETT").Numero(), 250.0);
}

TEST_F(SezioniMan, CreditsUsedInQuadroLmWithoutRnBecomeTheBalanceUsedInOtherQuadri) {
    {
        // The inner block ends the life of this descriptor and its record before the manager is
        // opened, and the file is released explicitly as its last step.
        Pds lm;
        ASSERT_TRUE(lm.Load("RD4QCM02"));
        auto r = lm.Record(0);
        r->fdArchivio(lm.Handle(0));
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(prova_ru::CfRossi);
        r->Field("QQTRSEZ").SetValue("1");
        r->Field("QUNUQUA").SetValue(1);
        r->Field("QCM40C15SALIRP").SetValue(100.0);
        r->Field("QCM40C19SALIRP").SetValue(50.0);
        r->Field("QCM40C15ACCIRP").SetValue(7.0);
        ASSERT_EQ(r->Save(1), 0);
        isam::RilasciaFile(*suite::RisolviArchivio("/usr/diz4/qcm"));
    }
    ASSERT_NE(ApriManager(), nullptr);
    auto r = Man()->RecordQuadro();
    // The two balance amounts are added, 100 + 50 = 150, while the 7 of the advance goes to a
    // field of its own. Nothing was laid for the other quadro, so RU6RIPRQ is 0.
    EXPECT_EQ(r->Field("RU6RIPRN").Numero(), 150.0);
    EXPECT_EQ(r->Field("RU6RIPRNAC").Numero(), 7.0);
    EXPECT_EQ(r->Field("RU6RIPRQ").Numero(), 0.0);
    EXPECT_FALSE(Man()->SomeThingChanged());
}

TEST_F(SezioniMan, CompensationDetailWithNothingCompensableWarns) {
    ASSERT_NE(ApriManager(), nullptr);
    messaggi_->Pulisci();
    // The click handler is called directly. With no compensable credit it shows the warning and
    // returns, so no dialog has to be closed here.
    Man()->cmdGriglione_Click();
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Non sono presenti crediti compensabili in RN/RQ. ");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!!");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
}

TEST_F(SezioniMan, AResidualBelowZeroInSectionIIIsLoggedAndTheChecksStillAnswerTrue) {
    ASSERT_NE(ApriManager(), nullptr);
    UC_RU_SezioniMan* m = Man();
    // RU2RX2 is the residual of a single credit, and -1 is the smallest whole amount that breaks
    // the rule. The year in the message is the one after the reference year.
    m->RecordQuadro()->Field("RU2RX2").SetValue(-1.0);
    host_->Scroller()->Log()->ClearMessages();
    EXPECT_TRUE(m->Execute("CHECKFIELDS", false));
    const std::string atteso = "2|Il credito utilizzato in compensazione o ceduto nel " +
                               std::to_string(fnAnnoRiferimento(dich_.get()) + 1) +
                               " non può eccedere il credito stesso (codice credito 23).|RU2RX2";
    EXPECT_TRUE(LogContiene(atteso)) << ::testing::PrintToString(Log());
    // With the residual back at 0 the message must disappear: using up the whole credit is
    // allowed, and only a value below zero is reported.
    m->RecordQuadro()->Field("RU2RX2").SetValue(0.0);
    host_->Scroller()->Log()->ClearMessages();
    EXPECT_TRUE(m->Execute("CHECKFIELDS", false));
    EXPECT_FALSE(LogContiene(atteso));
}

TEST_F(SezioniMan, ADescriptorThatDoesNotLoadGivesOneMessageAndNoSections) {
    std::filesystem::create_directories(radice_ / "descrittori");
    // An unreadable descriptor is placed in the test's own folder before the opening, so the load
    // meets it and fails. It is removed at the end.
    std::ofstream(radice_ / "descrittori" / "rd4quaru.x") << "NON UN DESCRITTORE\n";
    Apri();
    HostQuadro::Apri(area_, dich_.get(), "740_RU", OpzioniHost{});
    // Other messages may appear, so only those about the descriptor are collected. Comparing with
    // a list of one element also proves that the error is not repeated for the single sections.
    std::vector<std::string> errori;
    for (const auto& b : messaggi_->Mostrati())
        if (b.testo.rfind("Errore nel caricamento del descrittore", 0) == 0) {
            errori.push_back(b.testo);
            EXPECT_EQ(b.icona, suite::Icona::Critico);
        }
    EXPECT_EQ(errori, std::vector<std::string>{"Errore nel caricamento del descrittore <RD4QUARU.x>"});
    EXPECT_EQ(oRecordQuadroRU, nullptr);
    std::filesystem::remove(radice_ / "descrittori" / "rd4quaru.x");
}

// The beneficial-owner rows in the manager's section, on a declarant with an L1 credit in section I.
class TitolareRU : public SezioniMan {
protected:
    void SetUp() override {
        SezioniMan::SetUp();
        std::string err;
        ASSERT_GE(suite::PosaPaesiDemo(radice_, &err), 0) << err;
        ScriviRU('1', 1, 0, {{"RU1CODCRED", "L1"}, {"RU1CREDSPETT", "1000"}});
    }
    // Returns null when the manager does not open, and the callers assert on that. The tab is
    // shown and the events handled before the panel is looked up.
    UC_RU_Titolare* ApriTitolare() {
        if (!ApriManager()) return nullptr;
        const int t = Scheda(QStringLiteral("Titolare effettivo"));
        EXPECT_GE(t, 0);
        host_->MostraScheda(t);
        QApplication::processEvents();
        return Sezione<UC_RU_Titolare>();
    }
};

TEST_F(TitolareRU, NewAfterElementsOneAndTwoIsElementThree) {
    ScriviRU('9', 1, 2, {{"RU3CODCRED", "L1"}});
    ScriviRU('9', 2, 2, {{"RU3CODCRED", "F7"}});
    UC_RU_Titolare* p = ApriTitolare();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Mul()->Elementi().size(), 2u);
    // The new element takes the number after the stored ones, here 1 and 2, so 3. Its state 0
    // means that it is not in the archive yet.
    ASSERT_TRUE(host_->EseguiVerbo("NEW"));
    EXPECT_EQ(p->RecordElemento()->Field("QUNUQUA").Intero(), 3);
    EXPECT_EQ(p->StatoRecord(), 0);
}

TEST_F(TitolareRU, AForeignStateTheTableLacksIsEmptiedWithItsDescription) {
    UC_RU_Titolare* p = ApriTitolare();
    ASSERT_NE(p, nullptr);
    auto r = p->RecordElemento();
    // A known code comes first, to fill in the description. Otherwise the emptying checked after
    // "999" could not be told from a field that had never been filled.
    Digita(p->KelInput(13), QStringLiteral("029"));
    EXPECT_EQ(r->Field("RU3DESCSTESTDOM").Testo(), "FRANCIA");
    messaggi_->Pulisci();
    Digita(p->KelInput(13), QStringLiteral("999"));
    ASSERT_EQ(messaggi_->Testi(), std::vector<std::string>{"Paese estero inesistente"});
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
    EXPECT_TRUE(r->Field("RU3STATOESTDOM").IsEmpty());
    EXPECT_TRUE(r->Field("RU3DESCSTESTDOM").IsEmpty());
    Fotografa("ru_titolare");
}

TEST_F(TitolareRU, TheChecksOfRowRU151) {
    UC_RU_Titolare* p = ApriTitolare();
    ASSERT_NE(p, nullptr);
    auto r = p->RecordElemento();
    // The cases are a code not allowed in the row, an allowed code with the other two columns
    // missing, an entirely empty row, and a complete one. The last two give no message: an empty
    // row is not an incomplete one.
    struct Caso {
        const char* codice;
        const char* anno;
        const char* descrizione;
        std::vector<std::string> attesi;
    } casi[] = {
        {"A1", "2022", "Altro", {"1|RU151 col.1 - Il codice inserito non è congruente|RU3CODCRED"}},
        {"L1", "", "", {"1|RU151 - In presenza di un dato nel rigo, le colonne 1, 2 e 3 devono essere presenti|"}},
        {"", "", "", {}},
        {"L1", "2021", "Altro", {}},
    };
    for (const auto& c : casi) {
        r->Field("RU3CODCRED").SetValue(c.codice);
        r->Field("RU3ANNORIF").SetValue(c.anno);
        r->Field("RU3ULTSOV").SetValue(c.descrizione);
        EXPECT_TRUE(p->Execute("CHECKFIELDS", 0));
        // The whole log is compared although the test does not clear it. The third case, with no
        // messages after the second has logged one, therefore also proves that a run of the checks
        // drops what the previous run left.
        EXPECT_EQ(Log(), c.attesi) << c.codice;
    }
}

TEST_F(TitolareRU, WithAllTheSectionITotalsZeroEveryFieldIsEmptiedAndDisabled) {
    UC_RU_Titolare* p = ApriTitolare();
    ASSERT_NE(p, nullptr);
    // A field is filled first, so that finding it empty at the end shows a real deletion and not
    // an initial state.
    Digita(p->KelInput(17), QStringLiteral("Ulteriore"));
    EXPECT_EQ(p->RecordElemento()->Field("RU3ULTSOV").Testo(), "Ulteriore");
    EXPECT_FALSE(prova_ru::Abilitati(p).empty());
    TotaliRU150 = cTotaliRU150{};
    EXPECT_TRUE(p->Execute("ABILITADISABILITACAMPI", 0));
    EXPECT_EQ(prova_ru::Abilitati(p), std::vector<std::string>{});
    EXPECT_TRUE(p->RecordElemento()->Field("RU3ULTSOV").IsEmpty());
}

// The quadro key and the link model flag by model and subject type.
class ChiaveRU : public RitornoProva {};

TEST_F(ChiaveRU, TheModelAndTheSubjectTypeGiveTheKeyAndTheFlag) {
    struct Caso {
        const char* modello;
        const char* tipo;
        const char* chiave;
        // The flag takes a different value for each quadro key, and the link calls checked in the
        // other tests carry it as 64 for the individual return.
        short flag;
    } casi[] = {{"740", "", "740_RU", 64},
                {"750", "", "750_RU", 256},
                {"760", "C", "760_RU", 128},
                {"760", "E", "760B_RU", 512},
                {"760", "X", "760B_RU", 512}};
    for (const auto& c : casi) {
        // For model 760 only type "C" gives its own key. "E" and the arbitrary "X" both give
        // 760B_RU, so that one is the fallback for the other types.
        Dichiarazione* d = Apri(c.modello, c.tipo);
        EXPECT_EQ(fnChiaveQuadroRU(d), c.chiave) << c.modello << c.tipo;
        EXPECT_EQ(fnTipoModelloCollegamento(d), c.flag) << c.modello << c.tipo;
    }
    // Both functions accept a null declaration and answer with an empty key and a zero flag.
    EXPECT_EQ(fnChiaveQuadroRU(nullptr), "");
    EXPECT_EQ(fnTipoModelloCollegamento(nullptr), 0);
}

// With a compensable credit the button opens "Dettaglio compensazione"; Esc writes nothing.
TEST_F(SezioniMan, CompensationDetailOpensTheDialogOverTheManager) {
    std::string codice;
    Apri();
    // The catalogue depends on the reference year, which is therefore set before it is built.
    nAnnoRiferimentoRU = 2023;
    sbInizializzaCatalogoCrediti(dich_.get(), nullptr);
    // The credit must be usable against the tax and have a single F24 code, hence the limit of
    // 1000, since lower values are a number of codes.
    for (const auto& k : *oCatalogoCrediti)
        if (k->nSezione == 1 && k->nfImposta && k->nCodiceTributo >= 1000) {
            codice = k->sCodiceCredito;
            break;
        }
    sbRilasciaStatoRU();
    ScriviRU('1', 1, 0, {{"RU1CODCRED", codice}, {"RU1RESPREC", "120"}, {"RU1CREDSPETT", "120"}, {"RU1UTIIMP", "120"}, {"RU1UTIIMPALL", "120"}, {"RUCALMAN", "X"}});
    ASSERT_NE(ApriManager(), nullptr);
    std::string titolo;
    // The action is registered before the click because the handler does not return while the
    // dialog is open. The title is read from inside the dialog, and an empty title afterwards
    // would mean that none appeared.
    prova_ru::QuandoModale([&titolo](QWidget* m) { titolo = m->windowTitle().toStdString(); });
    Man()->cmdGriglione_Click();
    EXPECT_EQ(titolo, "Dettaglio compensazione") << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(LeggiRU('1', 1, 0)->Field("RU1IRPEFACC").IsEmpty());
}

// A new section-I element typed and not yet saved is the element being edited: it goes into the
// compensation grid beside the stored one, and comes back from the dialog into the open element.
TEST_F(SezioniMan, CompensationDetailTakesTheNewElementBeingTyped) {
    std::vector<std::string> codici;
    Apri();
    nAnnoRiferimentoRU = 2023;
    sbInizializzaCatalogoCrediti(dich_.get(), nullptr);
    // Two different credits are needed, one stored and one typed. Those that can also be used for
    // the substitute tax or IRAP are left out, so that both are of the same kind.
    for (const auto& k : *oCatalogoCrediti)
        if (k->nSezione == 1 && k->nfImposta && !k->nfSostitutiva && !k->nfIRAP && k->nCodiceTributo >= 1000)
            codici.push_back(k->sCodiceCredito);
    sbRilasciaStatoRU();
    ASSERT_GE(codici.size(), 2u);
    ScriviRU('1', 1, 0, {{"RU1CODCRED", codici[0]}, {"RU1RESPREC", "120"}, {"RU1CREDSPETT", "120"}, {"RU1UTIIMP", "120"}, {"RU1UTIIMPALL", "120"}, {"RUCALMAN", "X"}});
    ASSERT_NE(ApriManager(), nullptr);
    host_->MostraScheda(Scheda(QStringLiteral("Sezione I")));
    QApplication::processEvents();
    ucRedQuadriMul* s1 = Man()->QuadriMul(0);
    ASSERT_TRUE(s1->Nuovo());
    ASSERT_TRUE(s1->ElementoNuovo());
    Pds ru;
    ASSERT_TRUE(ru.Load("RD4QUARU"));
    auto e = ru.Record(0);
    // The element on screen is changed through a separate record: its buffer is copied out, the
    // fields are set by name, and the buffer is put back into the panel. Nothing goes to the
    // archive on the way.
    e->setBuffer(s1->Pannello()->BufferCorrente());
    e->Field("RU1CODCRED").SetValue(codici[1]);
    e->Field("RU1RESPREC").SetValue(80.0);
    e->Field("RU1CREDSPETT").SetValue(80.0);
    e->Field("RU1UTIIMP").SetValue(80.0);
    e->Field("RU1UTIIMPALL").SetValue(80.0);
    e->Field("RUCALMAN").SetValue("X");
    s1->Pannello()->BufferCorrente(e->buffer());
    // The initial -1 cannot be mistaken for a count, so a dialog that does not open makes the
    // comparison with 2 fail.
    int righe = -1;
    // The number of grid rows is read while the dialog is open. It must be 2: the stored element
    // of 120 and the typed one of 80.
    prova_ru::QuandoModale([&righe](QWidget*) { righe = nRigheGriglioneRU; });
    Man()->cmdGriglione_Click();
    EXPECT_EQ(righe, 2) << ::testing::PrintToString(messaggi_->Testi());
    // The dialog closed with Esc: the element typed is still the one on screen, unsaved.
    EXPECT_TRUE(s1->ElementoNuovo());
    // The buffer is taken from the panel again, because the one in hand dates from before the
    // dialog and would show the code in any event.
    e->setBuffer(s1->Pannello()->BufferCorrente());
    EXPECT_EQ(e->Field("RU1CODCRED").Testo(), codici[1]);
    // Module 2 is where the new element would be stored. Its absence shows that the grid received
    // the element without saving it.
    EXPECT_EQ(LeggiRU('1', 2, 0), nullptr);
}

}  // namespace
