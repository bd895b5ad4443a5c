// Quadro LM of the 740: the activity and study-code tables, the main panel in the quadro host
// (defaults, regime, section II modules, save and reopen, checks, F24 rows, library calls,
// accounting link, tooltips) and the section II sub-panel.
#include <QProcess>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "ambiente740.h"
#include "com/colbus.h"
#include "outside/KelRd4Qcm02W32/kelrd4qcm02.h"
#include "tables/attivita/attivita.h"
#include "tables/attivita/dati_lm.h"
#include "panels/individual/lm/pannello_lm.h"
#include "panels/individual/lm/sezione_lm2.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

using namespace suite::ui;
using namespace kelrd4man3ctl;
using namespace prova740;

namespace {

// Fixture shared by the LM tests. A test sets global state (year, bus rows, simulation level) and
// then opens the quadro, because the panel takes that state in while opening. The helpers then
// work through what the opening left: TestiLog reads the log of h_, so it needs an open quadro,
// and LeggiLM builds its key from cf_.
class QuadroLM : public Ambiente740 {
protected:
    void SetUp() override {
        // The base goes first, since radice_ comes from it and the demo data is placed under that
        // root. A failed ASSERT in SetUp keeps the test body from running.
        Ambiente740::SetUp();
        std::string err;
        ASSERT_TRUE(datilm::PosaQuadroLMDemo(radice_, &err)) << err;
        // The registry of library calls and the bus state outlive a single test. Without this
        // reset, assertions on counts, such as exactly one "sbChiamateW32", would also see the
        // calls of the tests run before.
        kelrd4qcm02::Registro().Azzera();
        suite::RegistraClassi_ColBus();
        suite::AzzeraStatoColBus();
    }
    // Replaces h_ at each call, so a test that opens several declarants in a loop has h_ on the
    // latest. Gives nullptr when the host does not open or holds another kind of panel, which is
    // why callers assert the result before using it.
    ucRd4qlm01* ApriLM(const std::string& cf) {
        Apri(cf);
        h_ = ApriQuadro("740_CM");
        return h_ ? dynamic_cast<ucRd4qlm01*>(h_->Pannello()) : nullptr;
    }
    // Fetch it again after an operation that can change the current module. The cast gives nullptr
    // when section II has no panel of this class.
    ucRd4qlm02* Sottopannello(ucRd4qlm01* p) { return dynamic_cast<ucRd4qlm02*>(p->Sezione2()->Pannello()); }
    // A study-code row of the table, for the table cases.
    void Studio(int anno, const char* studio, const char* attivita) {
        PosaRiga("redstuat", [&](Record& r) {
            r.Field("STAANNO").SetValue(anno);
            r.Field("STACODISA").SetValue(studio);
            r.Field("STACODATT").SetValue(attivita);
            // The approval year is stored without the century: 2019 gives 19, 2022 gives 22.
            r.Field("STAANNOAPPR").SetValue(anno - 2000);
        });
    }
    void Attivita(const char* codice, const char* descrizione) {
        PosaRiga("redcoef", [&](Record& r) {
            r.Field("ATT07CODATT").SetValue(codice);
            r.Field("ATT07DESCRATT").SetValue(descrizione);
        });
    }
    // A row of a table's first archive, cleared and then filled by `riempi`.
    void PosaRiga(const char* descrittore, const std::function<void(Record&)>& riempi) {
        // gtest's ASSERT macros need a void function, so the row is filled through a callback and
        // no record is returned. A failed ASSERT leaves this helper and marks the test as failed.
        Pds p;
        ASSERT_TRUE(p.Load(descrittore));
        ASSERT_GE(p.ApriArchivio(0), 0);
        auto r = p.Record(0);
        // Cleared first, so that the fields `riempi` does not set are empty and hold nothing of a
        // row read before.
        r->Clear();
        riempi(*r);
        ASSERT_EQ(r->Save(1), 0);
    }
    // A stored record of "/usr/diz4/qcm" of the open declarant; nullptr when none.
    std::shared_ptr<Record> LeggiLM(int layout, const char* sezione, int modulo) {
        // Opens its own Pds, separate from the panel's, so the result shows what reached the
        // archive and not what the panel holds in memory.
        auto p = std::make_shared<Pds>();
        // Layout 3, the section II module, is on archive 1; the other layouts are read from
        // archive 0.
        if (!p->Load("RD4QCM02") || p->ApriArchivio(layout == 3 ? 1 : 0) < 0) return nullptr;
        auto r = p->Record(layout);
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf_);
        r->Field("QQTRSEZ").SetValue(sezione);
        r->Field("QUNUQUA").SetValue(modulo);
        // A missing key ends here with nullptr. The tests use that to prove a deletion, or that no
        // further module was created.
        if (r->Leggi(false) != 0) return nullptr;
        // Keeps the Pds alive as long as the fixture, because the caller goes on using the record
        // after this function has returned.
        pds_.push_back(p);
        return r;
    }
    std::vector<std::string> TestiLog() const {
        std::vector<std::string> t;
        // Level and text are joined with a space, so a single comparison checks both: "2 In base
        // al tipo..." is a message of level 2.
        for (const auto& m : h_->Scroller()->Log()->Messaggi()) t.push_back(std::to_string(m.livello) + " " + m.testo.toStdString());
        return t;
    }
    HostQuadro* h_ = nullptr;
};

// ---- activity and study-code tables ------------------------------------------------------------

TEST_F(QuadroLM, TabellaAttivitaCasi) {
    // The rows are chosen so that the count depends on year and quadro: 2019 and 2022 have both
    // AK08U and AG03S, 2020 has AG04S, and 2021 has nothing.
    Attivita("AA1111", "ATTIVITA DI PROVA");
    Studio(2019, "AK08U", "AA1111");
    Studio(2019, "AG03S", "AA1111");
    Studio(2020, "AG04S", "AA1111");  // another year of the same activity: never counted
    Studio(2022, "AK08U", "AA1111");
    Studio(2022, "AG03S", "AA1111");
    Pds p;
    ASSERT_TRUE(p.Load("RD4QCM02"));
    auto r = p.Record(0);
    struct Caso {
        const char* codice;
        int anno;
        const char* quadro;
        int atteso;
        const char* studio;  // the study-code field afterwards
    };
    // The expected result is -1 for a code refused or not found, else the number of study codes
    // that fit. One fit is written to the field, several leave it as it was, none empties it. For
    // 2022, "740_RE" takes AK08U and "740_RF" takes AG03S.
    const Caso casi[] = {
        {"AA111", 2019, "740_RE", -1, "ZZ99Z"},     // 5 characters
        {"AA11111", 2019, "740_RE", -1, "ZZ99Z"},   // 7 characters
        {"", 2019, "740_RE", -1, "ZZ99Z"},
        {"aa1111", 2022, "740_RE", 1, "AK08U"},     // lower case is found
        {"AA1111", 2019, "740_RE", 2, "ZZ99Z"},     // AK08U and AG03S (listed in 2019): kept as it was
        {"AA1111", 2022, "740_RE", 1, "AK08U"},
        {"AA1111", 2019, "740_RF", 1, "AG03S"},
        {"AA1111", 2022, "740_RF", 1, "AG03S"},
        {"AA1111", 2019, "740_LM1", 2, "ZZ99Z"},
        {"AA1111", 2021, "740_RF", 0, ""},
    };
    for (const Caso& c : casi) {
        r->Clear();
        // Recognisable old values go in before each call, so that a field left alone ("ZZ99Z") can
        // be told from one that was emptied or rewritten.
        r->Field("QCMCODSTU").SetValue("ZZ99Z");
        r->Field("QCMDESATT").SetValue("VECCHIA");
        const int esito = attivita::fnControllaCodiceAttivita(c.codice, *r, "QCMCOATT", static_cast<std::int16_t>(c.anno),
                                                              c.quadro, "QCMCODSTU", "QCMDESATT", "", false);
        EXPECT_EQ(esito, c.atteso) << c.codice << " " << c.anno << " " << c.quadro;
        EXPECT_EQ(r->Field("QCMCODSTU").Testo(), c.studio) << c.codice << " " << c.anno << " " << c.quadro;
        // The description follows the activity and not the study code: it is filled even when no
        // study code fits (result 0) and emptied when the result is -1.
        EXPECT_EQ(r->Field("QCMDESATT").Testo(), esito < 0 ? "" : "ATTIVITA DI PROVA") << c.codice;
    }
    // A code not found with the restore switch: the code emptied, the other fields put back.
    r->Clear();
    r->Field("QCMCOATT").SetValue("XX0000");
    r->Field("QCMCODSTU").SetValue("AB12C");
    r->Field("QCMDESATT").SetValue("PRIMA");
    // Passed by reference as the last argument, so it has to be a variable of the exact type.
    std::int16_t si = -1;
    EXPECT_EQ(attivita::fnLeggiAttivita("XX0000", *r, "", "QCMCOATT", "", 2022, "740_RE", "QCMCODSTU", "QCMDESATT", "", si), -1);
    EXPECT_EQ(r->Field("QCMCOATT").Testo(), "");
    EXPECT_EQ(r->Field("QCMCODSTU").Testo(), "AB12C");
    EXPECT_EQ(r->Field("QCMDESATT").Testo(), "PRIMA");
}

TEST_F(QuadroLM, ModuliUnoETreDannoQuattro) {
    // No quadro is opened in this test, so the tax code that the keys need is set by hand.
    cf_ = datilm::CfSenzaLM;
    Pds p;
    ASSERT_TRUE(p.Load("RD4QCM02"));
    ASSERT_GE(p.ApriArchivio(1), 0);
    // The gap at 2 is deliberate. The next number comes from the highest stored module, 3 + 1 = 4,
    // and not from the first free one or from the count, which would give 2 or 3.
    for (int n : {1, 3}) {
        auto m = p.Record(3);
        m->Clear();
        m->Field("QQTR").SetValue("A");
        m->Field("QQCOFI").SetValue(cf_);
        m->Field("QQTRSEZ").SetValue("2");
        m->Field("QUNUQUA").SetValue(n);
        ASSERT_EQ(m->Save(1), 0);
    }
    auto r = p.Record(3);
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(cf_);
    r->Field("QQTRSEZ").SetValue("2");
    EXPECT_EQ(attivita::fnProssimoModuloLM(*r, p), 4);
    // Same record with another declarant in the key: the modules just stored for the first one
    // must not count, and the numbering starts at 1.
    r->Field("QQCOFI").SetValue(CfRossi);
    EXPECT_EQ(attivita::fnProssimoModuloLM(*r, p), 1);
}

// ---- main panel --------------------------------------------------------------------------------

TEST_F(QuadroLM, SenzaRecordSiApreConIValoriDiUnRecordNuovo) {
    ucRd4qlm01* p = ApriLM(datilm::CfSenzaLM);
    ASSERT_TRUE(p);
    // The streamed front() is evaluated only when the check fails, that is when the list has at
    // least one message, so it never runs on an empty list.
    EXPECT_TRUE(messaggi_->Testi().empty()) << messaggi_->Testi().front();
    Record& r = *p->RecordPannello();
    EXPECT_EQ(r.Field("QQTR").Testo(), "A");
    EXPECT_EQ(r.Field("QQTRSEZ").Testo(), "1");
    EXPECT_EQ(r.Field("QUNUQUA").Intero(), 1);
    EXPECT_EQ(r.Field("QCMSTAMSN").Testo(), "N");
    EXPECT_EQ(r.Field("QCMDEFINI").Testo(), "S");
    EXPECT_EQ(r.Field("QCMCALCMAN").Testo(), "N");
    EXPECT_EQ(r.Field("QCMTRIBUTO_1_1").Intero(), 1795);
    EXPECT_EQ(r.Field("QCMTRIBUTO_1_2").Intero(), 1792);
    EXPECT_EQ(r.Field("QCMTRIBUTO_2_1").Intero(), 1795);
    EXPECT_EQ(r.Field("QCMTRIBUTO_2_2").Intero(), 1792);
    EXPECT_EQ(r.Field("QCMVERS1ACC").Testo(), "X");
    EXPECT_EQ(r.Field("QCMVERS2ACC").Testo(), "X");
    EXPECT_EQ(r.Field("QCMFLAG1ACC").Testo(), "");  // no office option
    // The register's activity becomes the template activity of the new record.
    EXPECT_EQ(r.Field("QCMCOATTADEG").Testo(), datilm::AttivitaAnagrafica);
    // Filling in the defaults of a new record must not count as a change by the user, or closing
    // an untouched quadro would find something to save.
    EXPECT_FALSE(p->SomeThingChanged());
    EXPECT_FALSE(p->CmdContab()->isEnabled());
    // Library calls: the set-up, the entry hook after the read (state 0), one enable call a control.
    const auto& lib = kelrd4qcm02::Registro();
    ASSERT_FALSE(lib.Chiamate("WsbSettaAmbienteRd4Qcm02").empty());
    const auto entrata = lib.Chiamate("sbChiamateW32");
    // Asserted fatally because the next two checks index element 0.
    ASSERT_EQ(entrata.size(), 1u);
    EXPECT_EQ(entrata[0].interi, (std::vector<int32_t>{0}));
    EXPECT_EQ(entrata[0].buffer[0].size(), 4096u);
    EXPECT_FALSE(lib.Chiamate("fnAbilitaDisabilitaCampoCMW32").empty());
    // Showing each tab in turn also runs its drawing code, which the field checks above do not
    // reach.
    for (int i = 0; i < h_->Schede()->count(); ++i) {
        h_->MostraScheda(i);
        Fotografa("lm_scheda_" + std::to_string(i));
    }
}

TEST_F(QuadroLM, Regime2ConUnModuloSalvaERiapre) {
    ucRd4qlm01* p = ApriLM(datilm::CfSenzaLM);
    ASSERT_TRUE(p);
    auto r = p->RecordPannello();
    // The combo was empty: no question.
    r->Field("QCMREGIME").SetValue("2");
    bool cancel = false;
    p->sbValidaRegime(cancel);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(messaggi_->Testi().empty());
    // A module: the first takes the template activity.
    ucRedQuadriMul* mul = p->Sezione2();
    // Needs the regime already at "2": the sub-panel takes its read-only state and the template
    // activity from the host's record.
    ASSERT_TRUE(mul->Nuovo());
    ucRd4qlm02* s = Sottopannello(p);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->NoModificaPannello());
    auto m = s->RecordElemento();
    EXPECT_EQ(m->Field("QUNUQUA").Intero(), 1);
    EXPECT_EQ(m->Field("QCMCOATT1").Testo(), datilm::AttivitaAnagrafica);
    EXPECT_EQ(m->Field("QCMCODSTU1").Testo(), datilm::StudioAnagrafica);
    // F5 in the second activity cell picks from the activity list.
    RispondiDialogo([](QDialog& d) {
        auto* t = d.findChild<QTableWidget*>(QStringLiteral("RigheVista"));
        // The row is looked up by its code in the first column, so the test does not depend on the
        // order of the list. Without a table nothing is selected and the dialog is still accepted.
        for (int i = 0; t && i < t->rowCount(); ++i)
            if (t->item(i, 0)->text() == QLatin1String(datilm::AttivitaModulo)) t->selectRow(i);
        d.accept();
    });
    s->sbListaAttivita("QCMCOATT2");
    EXPECT_EQ(m->Field("QCMCOATT2").Testo(), datilm::AttivitaModulo);
    // Choosing from the list writes the code, and the change rule is then run for the cell. False
    // means accepted, and the study code of the same row, QCMCODSTU2, is filled from the activity.
    EXPECT_FALSE(s->fnCambioCella("QCMCOATT2"));
    EXPECT_EQ(m->Field("QCMCODSTU2").Testo(), datilm::StudioModulo);
    h_->MostraScheda(1);
    Fotografa("lm_sezione2_modulo");
    // The module is saved before the quadro, whose save then brings the study code of the first
    // activity into the main record, as checked below.
    ASSERT_TRUE(mul->Salva(true));
    ASSERT_TRUE(h_->EseguiVerbo("SAVECONTINUE"));
    EXPECT_EQ(r->Field("QCMCODSTU").Testo(), datilm::StudioAnagrafica);
    EXPECT_EQ(r->Field("QCMSOGSTUDI").Testo(), "X");
    ASSERT_TRUE(h_->Chiudi());
    // Lets the events still pending from the closing run before the same quadro is opened again.
    QApplication::processEvents();
    // Reopened: everything stands.
    h_ = ApriQuadro("740_CM");
    p = dynamic_cast<ucRd4qlm01*>(h_->Pannello());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->RecordPannello()->Field("QCMREGIME").Testo(), "2");
    EXPECT_EQ(p->RecordPannello()->Field("QCMCODSTU").Testo(), datilm::StudioAnagrafica);
    EXPECT_EQ(p->Sezione2()->nElementi(), 1);
    EXPECT_FALSE(p->Sezione2()->NoModifica());  // modules can be added to a stored flat-rate quadro
    // The reopened panel could show values it worked out again, so the module is also read
    // straight from the archive.
    auto stored = LeggiLM(3, "2", 1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Field("QCMCOATT2").Testo(), datilm::AttivitaModulo);
    EXPECT_EQ(stored->Field("QCMCODSTU1").Testo(), datilm::StudioAnagrafica);
}

TEST_F(QuadroLM, UnCodiceAttivitaSconosciutoERifiutato) {
    ucRd4qlm01* p = ApriLM(datilm::CfConLM);
    ASSERT_TRUE(p);
    ucRd4qlm02* s = Sottopannello(p);
    ASSERT_TRUE(s);
    s->RecordElemento()->Field("QCMCOATT3").SetValue("999999");
    // True refuses the cell. The code was written to the field beforehand because the rule reads
    // the record and not the text on screen.
    EXPECT_TRUE(s->fnCambioCella("QCMCOATT3"));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Codice Attività Inesistente!!");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    // On the main panel as well.
    messaggi_->Pulisci();
    p->RecordPannello()->Field("QCMCOATT").SetValue("999999");
    bool cancel = false;
    // Change carries `cancel` by reference: the panel's handler runs inside the emit and its
    // refusal can be read on the next line.
    emit p->KelInput(24)->Change(24, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(messaggi_->Testi(), (std::vector<std::string>{"Codice Attività Inesistente!!"}));
    // Empty: accepted without a message.
    messaggi_->Pulisci();
    p->RecordPannello()->Field("QCMCOATT").SetValue("");
    cancel = false;
    emit p->KelInput(24)->Change(24, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(messaggi_->Testi().empty());
}

TEST_F(QuadroLM, ControlliDellaSezioneIIPerRegime) {
    struct Caso {
        const char* regime;
        bool modulo;
        const char* atteso;  // the section II message, "" none
    };
    // Regimes "2" and "3" without a module give the level 2 message; "2" with a module gives the
    // level 3 reminder about quadro RS; "1" gives nothing about section II even when a module is
    // there.
    const Caso casi[] = {
        {"2", false, "2 In base al tipo di Regime indicato è necessario compilare almeno un elemento della sezione II"},
        {"2", true, "3 E' stata compilata la sezione II del quadro LM relativa al regime forfetario. Si ricorda di "
                    "compilare i dati informativi contenuti nel quadro RS (righi da RS375 a RS382)."},
        {"3", false, "2 In base al tipo di Regime indicato è necessario compilare almeno un elemento della sezione II"},
        {"1", true, ""},
    };
    for (const Caso& c : casi) {
        // The presence of a module comes from the choice of declarant, not from creating one, so
        // the regime can be set freely afterwards.
        ucRd4qlm01* p = ApriLM(c.modulo ? datilm::CfConLM : datilm::CfSenzaLM);
        ASSERT_TRUE(p);
        p->RecordPannello()->Field("QCMREGIME").SetValue(c.regime);
        // Drops what the opening may have logged, so that the messages found below come from this
        // check.
        h_->Scroller()->Log()->ClearMessages();
        // The verb returns true even when a level 2 message is logged: the outcome has to be read
        // in the log.
        EXPECT_TRUE(p->Execute("CHECKFIELDS", false));
        std::string trovato;
        for (const auto& t : TestiLog())
            if (t.find("sezione II") != std::string::npos) trovato = t;
        EXPECT_EQ(trovato, c.atteso) << c.regime;
        // The library's checks: the general data (-1), then each section of kind "MAN".
        std::vector<int32_t> sezioni;
        // The second integer of each call is the section. The order matters too: the general data,
        // -1, comes first, and section 1 is not in the expected list.
        for (const auto& k : kelrd4qcm02::Registro().Chiamate("WfnControlliPrimaF10")) sezioni.push_back(k.interi[1]);
        EXPECT_EQ(sezioni, (std::vector<int32_t>{-1, 0, 2, 3, 4, 5})) << c.regime;
        // SetUp runs once for the whole test, not once per case, so the calls, the windows and the
        // host window are renewed here. Otherwise the next case would find the six calls of this
        // one as well.
        kelrd4qcm02::Registro().PulisciChiamate();
        ChiudiFinestre();
        PreparaFinestra(1100, 1000);
    }
}

TEST_F(QuadroLM, CambioDiRegimeChiedeConferma) {
    ucRd4qlm01* p = ApriLM(datilm::CfConLM);
    ASSERT_TRUE(p);
    auto r = p->RecordPannello();
    ASSERT_EQ(p->Sezione2()->nElementi(), 1);
    // No: "2" stays, nothing deleted.
    emit p->KelCombo0()->GotFocus(0);
    r->Field("QCMREGIME").SetValue("1");
    // The answer is queued before the validation, which puts the question while it runs.
    messaggi_->Accoda(suite::vbNo);
    bool cancel = false;
    p->sbValidaRegime(cancel);
    EXPECT_TRUE(cancel);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    // rfind with position 0 equal to 0 means "starts with", so the rest of the message is not tied
    // to the test.
    EXPECT_EQ(messaggi_->Mostrati()[0].testo.rfind("Modificando il Tipo di Regime", 0), 0u);
    EXPECT_EQ(r->Field("QCMREGIME").Testo(), "2");
    EXPECT_TRUE(LeggiLM(3, "2", 1));
    // "3" never asks.
    messaggi_->Pulisci();
    r->Field("QCMREGIME").SetValue("3");
    cancel = false;
    p->sbValidaRegime(cancel);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(messaggi_->Testi().empty());
    // Yes to "1": the modules are deleted, the template activity refills section I.
    emit p->KelCombo0()->GotFocus(0);
    r->Field("QCMREGIME").SetValue("1");
    messaggi_->Accoda(suite::vbYes);
    cancel = false;
    p->sbValidaRegime(cancel);
    EXPECT_FALSE(cancel);
    // Checked in the archive, while nElementi below checks the list on screen: the two must agree
    // after the deletion.
    EXPECT_FALSE(LeggiLM(3, "2", 1));
    EXPECT_EQ(r->Field("QCMCOATT").Testo(), datilm::AttivitaModulo);
    EXPECT_EQ(r->Field("QCMFLAGAUT").Testo(), "X");
    EXPECT_EQ(r->Field("QCMIMPSOS20FTOT").Numero(), 0.0);
    EXPECT_EQ(p->Sezione2()->nElementi(), 0);
    ucRd4qlm02* s = Sottopannello(p);
    ASSERT_TRUE(s);
    // The sub-panel follows the host's regime: under "1" it is read-only, as the record has no
    // modules to edit.
    EXPECT_TRUE(s->NoModificaPannello());
}

TEST_F(QuadroLM, RigheF24ConAnno2024) {
    // Set before the opening because the years in the F24 rows follow the panel's year, which is
    // asserted before the rows are looked at.
    suite::StatoServizi().anniStudio["740"] = 2024;
    ucRd4qlm01* p = ApriLM(datilm::CfSenzaLM);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->Anno(), 2024);
    cUtilizziF24* f = p->F24();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->NumeroRighe(), 4);
    auto r10 = f->RigaDaChiave("10");
    ASSERT_TRUE(r10);
    EXPECT_EQ(r10->sDescrizione, "LM43 - Eccedenze Imposta sostitutiva  2023");
    // With year 2024, the excess of row "10" refers to 2024 - 1 = 2023 and is paid from 2024 to
    // 2025. Row "30" is this year's excess, so it refers to 2024 and is paid from 2025.
    EXPECT_EQ(r10->nAnnoRiferimentoDa, 2023);
    EXPECT_EQ(r10->nAnnoPagamentoDa, 2024);
    EXPECT_EQ(r10->nAnnoPagamentoA, 2025);
    EXPECT_EQ(r10->sCodiceTributo, "1795");
    EXPECT_EQ(f->RigaDaChiave("20")->sCodiceTributo, "1792");
    auto r30 = f->RigaDaChiave("30");
    ASSERT_TRUE(r30);
    EXPECT_EQ(r30->sDescrizione, "Eccedenza LM  2024");
    EXPECT_EQ(r30->nAnnoPagamentoDa, 2025);
    EXPECT_EQ(r30->nAnnoRiferimentoA, 2024);
    EXPECT_EQ(r30->nUlteriore, 4);
}

TEST_F(QuadroLM, InSimulazioneCompensazioneNonCaricataEStampatoNascosto) {
    Apri(datilm::CfSenzaLM);
    // The level goes between opening the declarant and opening the quadro, so ApriLM, which does
    // both in one go, cannot be used here.
    WfnSetLivelloSimulazione(1);
    h_ = ApriQuadro("740_CM");
    auto* p = dynamic_cast<ucRd4qlm01*>(h_->Pannello());
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->Simulazione());
    EXPECT_EQ(Tag(p->fratab(5)), "NOLOAD");
    EXPECT_FALSE(p->KelCheck(0)->isVisibleTo(p));
    ASSERT_TRUE(p->F24());
    // Two rows, against the four that RigheF24ConAnno2024 finds outside simulation.
    EXPECT_EQ(p->F24()->NumeroRighe(), 2);
    Fotografa("lm_simulazione");
    ChiudiFinestre();
    // The level is global and not part of the fixture's reset in SetUp above, so it is put back
    // once the windows are closed.
    WfnSetLivelloSimulazione(0);
}

TEST_F(QuadroLM, UnRifiutoDelDopoCampoNonRifaLAbilitazione) {
    ucRd4qlm01* p = ApriLM(datilm::CfConLM);
    ASSERT_TRUE(p);
    auto& lib = kelrd4qcm02::Registro();
    // The opening has already made its own enable calls; they are dropped so that the empty list
    // expected after the refusal means something.
    lib.PulisciChiamate();
    // Makes the library answer 1, a refusal, for case 1130. Case 1070, used further down, is not
    // programmed and is accepted.
    lib.Programma("fnDopoCaseCMW32", 1130, 1);
    bool cancel = false;
    emit p->KelInput(0)->Change(0, cancel);  // QCMTOTCOMPOS, case 1130
    EXPECT_TRUE(cancel);
    ASSERT_EQ(lib.Chiamate("fnDopoCaseCMW32").size(), 1u);
    const auto c = lib.Chiamate("fnDopoCaseCMW32")[0];
    EXPECT_EQ(c.buffer[0].size(), 4096u);
    // The library gets the whole 4096-byte buffer and the position of the changed field in it, not
    // the field's name.
    EXPECT_EQ(c.interi[0], p->RecordPannello()->Field("QCMTOTCOMPOS").Start());
    EXPECT_EQ(c.interi[1], 1130);
    EXPECT_TRUE(lib.Chiamate("fnAbilitaDisabilitaCampoCMW32").empty());
    // Accepted: the enable pass runs again, one call per control and bound grid cell.
    lib.PulisciChiamate();
    cancel = false;
    emit p->KelInput(63)->Change(63, cancel);  // QCMTOTPERCOL, case 1070
    EXPECT_FALSE(cancel);
    // The expected number is counted from the panel's own controls, so adding a bound control does
    // not break the test, while a control missed by the enable pass does.
    std::size_t attesi = 0;
    // The top bar is held fixed by the host, outside the panel's own widgets.
    QList<KelControlloBase*> controlli = p->findChildren<KelControlloBase*>();
    // Added only when the bar lies outside the panel; otherwise findChildren has already found its
    // controls and they would count twice.
    if (!p->isAncestorOf(p->picBar())) controlli += p->picBar()->findChildren<KelControlloBase*>();
    for (KelControlloBase* c : controlli) {
        // Left out are controls without a field, those of section II, which belong to the
        // sub-panel, and the grid itself, which is counted cell by cell below.
        if (c->KelMacro().empty() || p->Sezione2()->isAncestorOf(c) || c == p->KelSpread0()) continue;
        if (dynamic_cast<KelDisplay*>(c) || dynamic_cast<KelLabel*>(c)) continue;
        ++attesi;
    }
    for (int riga = 1; riga <= 7; ++riga)
        for (int col = 1; col <= 4; ++col)
            if (auto* cella = p->KelSpread0()->FieldFromCoords(riga, col); cella && !cella->KelMacro().empty()) ++attesi;
    EXPECT_EQ(lib.Chiamate("fnAbilitaDisabilitaCampoCMW32").size(), attesi);
}

TEST_F(QuadroLM, UnaScritturaFallitaRestaDaSalvare) {
    ucRd4qlm01* p = ApriLM(datilm::CfConLM);
    ASSERT_TRUE(p);
    p->RecordPannello()->Field("QCMTOTCOMPOS").SetValue(10.0);
    // Marks the record as changed, so that the save has something to write and reaches the failing
    // write.
    p->RecordPannello()->setChanged(true);
    // A buffer too short for the record is refused by the record layer.
    p->RecordPannello()->fdArchivio(-1);
    EXPECT_FALSE(h_->EseguiVerbo("SAVECONTINUE"));
    ASSERT_FALSE(messaggi_->Testi().empty());
    EXPECT_EQ(messaggi_->Testi().back().rfind("SCRITTURA:", 0), 0u);
    // A failed write must leave the panel marked as changed, so that the user's data can still be
    // saved and is not dropped at closing.
    EXPECT_TRUE(p->SomeThingChanged());
}

TEST_F(QuadroLM, StatoDelCollegamentoContabile) {
    ucRd4qlm01* p = ApriLM(datilm::CfConLM);
    ASSERT_TRUE(p);
    auto r = p->RecordPannello();
    // The three rows cover the link states: an amount other than zero gives 1 (500 for
    // QCMTOTCOMPOS), a row with amount 0 gives 2 (QCMRMFINAP), and KelInput(5), which has no row
    // here, gives 0.
    std::vector<RigoContabile> righi(3);
    righi[0].MacroF = "QCMTOTCOMPOS";
    righi[0].TipoCampo = 1;
    righi[0].importo = 500;
    righi[1].MacroF = "QCMRMFINAP";
    righi[1].TipoCampo = 1;
    righi[1].importo = 0;
    righi[2].MacroF = "QCMCOMNEG1";
    righi[2].TipoCampo = 1;
    righi[2].importo = 70;
    r->Field("QCMREGIME").SetValue("3");
    p->ImpostatoStatoCollegamento(righi, true);
    EXPECT_EQ(p->KelInput(0)->KelAzioni(), QString::fromUtf8("*RiportoContabilità*1"));
    EXPECT_EQ(p->KelInput(1)->KelAzioni(), QString::fromUtf8("*RiportoContabilità*2"));
    EXPECT_EQ(p->KelInput(3)->KelAzioni(), QString::fromUtf8("*RiportoContabilità*1"));
    EXPECT_EQ(p->KelInput(5)->KelAzioni(), QString::fromUtf8("*RiportoContabilità*0"));
    // Under regime "2" the section I fields show 0 whatever the rows; without an elaboration 2.
    r->Field("QCMREGIME").SetValue("2");
    p->ImpostatoStatoCollegamento(righi, true);
    EXPECT_EQ(p->KelInput(3)->KelAzioni(), QString::fromUtf8("*RiportoContabilità*0"));
    p->ImpostatoStatoCollegamento(righi, false);
    EXPECT_EQ(p->KelInput(0)->KelAzioni(), QString::fromUtf8("*RiportoContabilità*2"));
    // The regime the rows give, and the business flag from the module bits 2 and 8.
    std::vector<RigoContabile> conti(2);
    conti[0].Key = "LM0002000000";
    conti[0].importo = 10;
    conti[1].Key = "LM0022003001";
    conti[1].TipoCampo = 1;
    conti[1].importo = 5;
    EXPECT_EQ(ucRd4qlm01::fnRegimeDaContabilitaLM(conti), 3);
    conti.resize(1);
    EXPECT_EQ(ucRd4qlm01::fnRegimeDaContabilitaLM(conti), 1);
    EXPECT_EQ(ucRd4qlm01::fnRegimeDaContabilitaLM({}), 0);
    cColBus bus;
    bus.KeyQuadro = "740_CM";
    RigoContabile rg;
    rg.Key = "LM0002000000";
    // 10 is 8 + 2, so both module bits are set; the business flag is then "X" and QCMFLAGAUT stays
    // empty.
    rg.ModuliElaborati = 10;
    suite::StatoBus().righi = {rg};
    bus.ElabUnico().SovrascriviImporti = true;
    p->sbFlagTipoContabilitaLM(bus, *r);
    EXPECT_EQ(r->Field("QCMFLAGIMP").Testo(), "X");
    EXPECT_EQ(r->Field("QCMFLAGAUT").Testo(), "");
}

TEST_F(QuadroLM, IlRiportoContabileDisabilitatoAvvisa) {
    ucRd4qlm01* p = ApriLM(datilm::CfSenzaLM);
    ASSERT_TRUE(p);
    ASSERT_FALSE(p->CmdContab()->isEnabled());
    // Called directly, past the disabled button: the method has its own check and answers with the
    // message and no carry-over.
    p->sbRiportoContabileLM();
    EXPECT_EQ(messaggi_->Testi(),
              (std::vector<std::string>{"Per l'anno 2022 il riporto attraverso l’utilizzo del piano dei conti blindato non è gestito."}));
}

TEST_F(QuadroLM, ConIlBusAbilitatoIRecordSonoRegistratiEIlRiportoImpostaIlRegime) {
    // In place before the opening, since that is when the panel asks the bus whether the quadro is
    // enabled and sets the button.
    suite::StatoBus().quadroAbilitato = true;
    suite::StatoBus().esitoShow = true;
    RigoContabile a, b;
    a.Key = "LM0002000000";
    a.importo = 100;
    b.Key = "LM0022001001";
    b.TipoCampo = 1;
    b.importo = 7;
    suite::StatoBus().righi = {a, b};
    ucRd4qlm01* p = ApriLM(datilm::CfSenzaLM);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->CmdContab()->isEnabled());
    p->sbRiportoContabileLM();
    auto r = p->RecordPannello();
    // "B" marks a record filled from the accounting side. The deletion hook looks at this same
    // flag to decide whether the elaboration has to go as well.
    EXPECT_EQ(r->Field("QCMAGGCONTFLAG").Testo(), "B");
    EXPECT_EQ(r->Field("QCMREGIME").Testo(), "3");
    ASSERT_FALSE(messaggi_->Testi().empty());
    EXPECT_EQ(messaggi_->Testi()[0].rfind("I dati di riporto dai moduli contabili  sono relativi", 0), 0u);
    EXPECT_TRUE(p->SomeThingChanged());
}

TEST_F(QuadroLM, SuggerimentiDegliImporti) {
    ucRd4qlm01* p = ApriLM(datilm::CfConLM);
    ASSERT_TRUE(p);
    auto r = p->RecordPannello();
    const int y = p->Anno();
    // Only QCMCONTIVS1 (1234).
    const QString t = p->TestoInformazione(9, QStringLiteral("x"));
    const QStringList righe = t.split(QStringLiteral("\r\n"));
    ASSERT_EQ(righe.size(), 2);
    // The text is padded with spaces to a fixed width so that the amounts line up: the line with
    // the amount and the total are both 98 characters long.
    EXPECT_EQ(righe[0], QStringLiteral("Contributi INPS IVS a saldo %1 versato nel %2:        ").arg(y - 1).arg(y) +
                            QString(20, ' ') + QString(15, ' ') + QStringLiteral("1.234"));
    EXPECT_EQ(righe[0].size(), 98);
    EXPECT_EQ(righe[1].size(), 98);
    EXPECT_TRUE(righe[1].startsWith(QStringLiteral("Totale:")));
    // Nothing set: empty; an index not listed keeps the proposal.
    r->Field("QCMCONTIVS1").SetValue("");
    // With no contribution set there is no total line either: the text is empty, not a "Totale:"
    // of zero.
    EXPECT_EQ(p->TestoInformazione(9, QStringLiteral("x")), QString());
    EXPECT_EQ(p->TestoInformazione(0, QStringLiteral("x")), QStringLiteral("x"));
    r->Field("QCMRIPPRCASA").SetValue(50.0);
    EXPECT_EQ(p->TestoInformazione(17, QString()),
              QStringLiteral("Il credito d'imposta per riacquisto prima casa\r\nammonta a Euro 50"));
    // The sub-panel's contributions tooltip with only QCMCONTIVS2.
    r->Field("QCMCONTIVS2").SetValue(300.0);
    ucRd4qlm02* s = Sottopannello(p);
    ASSERT_TRUE(s);
    const QString u = s->TestoInformazione(49, QString());
    EXPECT_TRUE(u.contains(QStringLiteral("     - Acconti dovuti ")));
    EXPECT_FALSE(u.contains(QStringLiteral("Contributi versati")));
    const QString totale = u.split(QStringLiteral("\r\n")).last();
    EXPECT_TRUE(totale.startsWith(QStringLiteral("Totale:")));
    // The 300 of QCMCONTIVS2 is listed as an advance due but not added up. The total counts what
    // was paid, and QCMCONTIVS1 was emptied above, so it ends in 0.
    EXPECT_TRUE(totale.endsWith(QStringLiteral(" 0")));
    h_->MostraScheda(1);
    Fotografa("lm_sottopannello");
}

}  // namespace

namespace {

TEST(CoefficientiLM, DallaPercentualeAlCodice) {
    // The match is exact, with no rounding to the nearest: 40 gives 1, while 40.5 and 50 are not
    // in the table and give 0, as does an empty percentage.
    const std::pair<double, int> casi[] = {{40, 1}, {54, 2}, {62, 3}, {67, 4}, {78, 5}, {86, 6}, {40.5, 0}, {50, 0}, {0, 0}};
    for (const auto& [percentuale, codice] : casi)
        EXPECT_EQ(ucRd4qlm01::fnCodiceCoefficienteLM(percentuale), codice) << percentuale;
}

TEST_F(QuadroLM, IlRiportoCreaIlModuloDelleNuoveAttivitaUnaVolta) {
    suite::StatoBus().quadroAbilitato = true;
    suite::StatoBus().esitoShow = true;
    RigoContabile a;
    a.Key = "LM0022001002";  // row 22, column 1, module 2: new activities
    a.TipoCampo = 1;
    a.importo = 1;
    suite::StatoBus().righi = {a};
    ucRd4qlm01* p = ApriLM(datilm::CfConLM);
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->BusContabile());
    const auto& registrati = p->BusContabile()->ElabUnico().RecordS();
    // The panel registers two records with the bus at opening: its own first, then the one that
    // receives the section II amounts.
    ASSERT_EQ(registrati.size(), 2u);
    EXPECT_EQ(registrati[0], p->RecordPannello());
    Record& importi = *registrati[1];
    EXPECT_EQ(importi.buffer().size(), 422u);
    // The names of this record's fields are row, column and module, two digits each: "220102" is
    // row 22, column 1, module 2.
    importi.Field("220102").SetValue(datilm::AttivitaSenzaStudio);
    // A percentage goes in and a code comes out: 67 becomes coefficient "4" in the module, by the
    // table checked in CoefficientiLM.
    importi.Field("220202").SetValue(67.0);
    importi.Field("220302").SetValue(15000.0);
    p->sbRiportoContabileLM();
    EXPECT_EQ(p->RecordPannello()->Field("QCMREGIME").Testo(), "2");
    // The demo declarant already has module 1, of existing activities, so the module for the new
    // ones is created as number 2 and marked "X" in QCMNUOVAATT.
    auto nuovo = LeggiLM(3, "2", 2);
    ASSERT_TRUE(nuovo);
    EXPECT_EQ(nuovo->Field("QCMNUOVAATT").Testo(), "X");
    EXPECT_EQ(nuovo->Field("QCMCOATT1").Testo(), datilm::AttivitaSenzaStudio);
    EXPECT_EQ(nuovo->Field("QCMCOEFFREDD1").Testo(), "4");
    EXPECT_EQ(nuovo->Field("QCMTOTCOMPPOS1").Numero(), 15000.0);
    EXPECT_EQ(nuovo->Field("QCMSUSSIST").Testo(), "X");
    EXPECT_FALSE(kelrd4qcm02::Registro().Chiamate("WsbCalcolaQuadroCM_MUL").empty());
    // A second carry-over updates that module and creates no other.
    p->sbRiportoContabileLM();
    EXPECT_TRUE(LeggiLM(3, "2", 2));
    // The second run finds the module through its QCMNUOVAATT mark and not through a free number;
    // otherwise each carry-over would add one.
    EXPECT_FALSE(LeggiLM(3, "2", 3));
    // The record is left for the panel's save.
    EXPECT_TRUE(p->SomeThingChanged());
    EXPECT_EQ(p->RecordPannello()->Field("QCMAGGCONTFLAG").Testo(), "B");
}

TEST_F(QuadroLM, DopoLaCancellazioneDiUnQuadroRiportatoLElaborazioneVaVia) {
    suite::StatoBus().quadroAbilitato = true;
    suite::StatoBus().elaborazioneTrovata = true;
    ucRd4qlm01* p = ApriLM(datilm::CfConLM);
    ASSERT_TRUE(p);
    auto r = p->RecordPannello();
    // A copy of the buffer stands for the deleted record: the hook receives the bytes as they
    // were, because the record can no longer be read from the archive.
    std::string buffer = r->buffer();
    // Start() is used as a zero-based position in the buffer, so the flag can be changed without
    // touching the panel's record.
    buffer[static_cast<std::size_t>(r->Field("QCMAGGCONTFLAG").Start())] = 'B';
    // The opening makes bus calls of its own; they are cleared so that a "Delete" found afterwards
    // comes from the hook.
    suite::StatoBus().chiamate.clear();
    p->DopoCancellazioneConChiave(buffer, "740_CM");
    const auto& c = suite::StatoBus().chiamate;
    EXPECT_NE(std::find(c.begin(), c.end(), "Delete"), c.end());
    // A record never carried over leaves the accounting side alone.
    buffer[static_cast<std::size_t>(r->Field("QCMAGGCONTFLAG").Start())] = ' ';
    suite::StatoBus().chiamate.clear();
    p->DopoCancellazioneConChiave(buffer, "740_CM");
    EXPECT_EQ(std::find(suite::StatoBus().chiamate.begin(), suite::StatoBus().chiamate.end(), "Delete"),
              suite::StatoBus().chiamate.end());
}

TEST_F(QuadroLM, IlCollegamentoDelSottopannelloSegueLaCifraDelModulo) {
    ucRd4qlm01* p = ApriLM(datilm::CfConLM);
    ASSERT_TRUE(p);
    ucRd4qlm02* s = Sottopannello(p);
    ASSERT_TRUE(s);
    // The stored module has QCMNUOVAATT empty, so the digit is 1, and the keys built below end in
    // 001.
    EXPECT_EQ(s->fnCifraNuovaAttivitaLM2(), 1);
    // The key is "LM", four digits of row, three of column and three of module digit. The third
    // activity is on row 22 + 2 = 24, column 1, hence LM0024001001.
    EXPECT_EQ(s->fnChiaveContabileDaCampoLM2("QCMCOATT3"), "LM0024001001");
    EXPECT_EQ(s->fnChiaveContabileDaCampoLM2("QCMCONPREV1F"), "LM0035001001");
    // The way back: row 27 is the sixth activity and column 4 its QCMDIRAUTCOR, so the name ends
    // in 6. The module digit plays no part in the field's name, and an unmapped row such as 40
    // gives an empty one.
    EXPECT_EQ(ucRd4qlm02::fnCampoDaChiaveContabileLM2("LM0027004002"), "QCMDIRAUTCOR6");
    EXPECT_EQ(ucRd4qlm02::fnCampoDaChiaveContabileLM2("LM0040001001"), "");
    RigoContabile contributi, altro;
    contributi.Key = "LM0035001001";
    contributi.TipoCampo = 1;
    contributi.importo = 0;
    altro.Key = "LM0035001002";  // the module of new activities: filtered out
    altro.TipoCampo = 1;
    altro.importo = 9;
    auto* in49 = dynamic_cast<suite::ui::KelInput*>(s->Controllo("QCMCONPREV1F"));
    ASSERT_TRUE(in49);
    // The row of the other module comes first and has an amount of 9. If it were not filtered out
    // the state would be 1; the 2 shows that the zero of this module's own row was used.
    s->ImpostatoStatoCollegamento({altro, contributi}, true);
    EXPECT_EQ(in49->KelAzioni(), QString::fromUtf8("*RiportoContabilità*2"));
    contributi.importo = 30;
    s->ImpostatoStatoCollegamento({contributi}, true);
    EXPECT_EQ(in49->KelAzioni(), QString::fromUtf8("*RiportoContabilità*1"));
    // The verb from the host builds the sub-panel's own bus.
    suite::StatoBus().righi = {contributi};
    EXPECT_TRUE(s->Execute("Contabilita-SettaBusCol", 0));
    ASSERT_TRUE(s->BusCollegamento());
    // The row still carries 30, but without an elaboration the rows do not count and the state
    // goes back to 2.
    EXPECT_EQ(in49->KelAzioni(), QString::fromUtf8("*RiportoContabilità*2"));  // no elaboration found
}

TEST_F(QuadroLM, LaChiusuraNonTerminaUnCopiatoreAltrui) {
    // A process with the copier's name that this panel did not start.
    const auto cartella = radice_ / "altrui";
    std::filesystem::create_directories(cartella);
    // A process is known by the name of its executable, so a copy of sleep under the copier's name
    // looks like a running copier.
    const auto copia = cartella / "KelCopiaContabilita20.exe";
    std::filesystem::copy_file("/bin/sleep", copia);
    QProcess altro;
    // The 30 seconds are ample for the test and also a limit: the process ends by itself if the
    // kill below is not reached.
    altro.start(QString::fromStdString(copia.string()), {QStringLiteral("30")});
    ASSERT_TRUE(altro.waitForStarted());
    ucRd4qlm01* p = ApriLM(datilm::CfSenzaLM);
    ASSERT_TRUE(p);
    ASSERT_TRUE(h_->Chiudi());
    // The closing may leave work to the event loop, and QProcess too learns of a child's end
    // through it, so the state is read after the events have run.
    QApplication::processEvents();
    EXPECT_EQ(altro.state(), QProcess::Running);
    altro.kill();
    // Waits for the end of the child, because destroying a QProcess that is still running kills it
    // with a warning.
    altro.waitForFinished();
}

}  // namespace
