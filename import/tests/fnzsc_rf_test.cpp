// Quadri RF and RG of the three returns after the import: the main record of a module and the
// rows of the quadro's other archives, the partnership's kind of accounting, the multi-record
// rows and the main record of their module.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "classi_sc_prova.h"
#include "com/registro.h"
#include "import/dispatcher.h"
#include "import/fnzsc.h"
#include "import/importazione.h"
#include "import_fixture.h"
#include "ret/dichiarazione.h"
#include "tables/attivita/dati_lm.h"
#include "services/servizisuite.h"

namespace {

// This code and kDitta form the declarant's key: SetUp hands them to classi_sc::Prepara and the
// helpers write them into the records they lay. A row stored under another code would not be found
// by Riga.
constexpr const char* kCF = "RSSMRA80A01H501U";
constexpr int kDitta = 7;

class QuadriRF : public ::testing::Test, protected CartelleImportazione {
protected:
    // The folders come first, because the telematic file and the demo LM quadro are laid inside
    // the prepared environment. A fatal failure here makes gtest skip the test body, while
    // TearDown still runs.
    void SetUp() override {
        Prepara("fnzscrf");
        telematico = classi_sc::Prepara(kCF, kDitta).get();
        suite::AzzeraStatoServizi();
        std::string errore;
        ASSERT_TRUE(datilm::PosaQuadroLMDemo({}, &errore)) << errore;
    }
    // The service state is cleared here as well as in SetUp, so the calls recorded by one test are
    // not counted in the next.
    void TearDown() override {
        classi_sc::Rimuovi();
        suite::AzzeraStatoServizi();
        Ripristina();
    }
    // The checks are EXPECT and not ASSERT because the method returns a reference, and ASSERT
    // needs a void function; after a failure the set is returned all the same. The reference stays
    // valid when tenuti grows, since the vector moves the shared pointers and not the sets they
    // point to.
    Pds& Set(const char* nome, int archivi = 1) {
        auto p = std::make_shared<Pds>();
        EXPECT_TRUE(p->Load(nome)) << nome;
        for (int a = 0; a < archivi; ++a) EXPECT_GT(p->ApriArchivio(a), 0) << nome << " " << a;
        tenuti.push_back(p);
        return *p;
    }
    // Stores the company's front record, without which sbQuadroRF_parte1 leaves the imported
    // record as it is. The ASSERT ends this helper alone: the calling test goes on after a
    // failure.
    void DichiaranteSocieta() {
        auto r = Set("RD6ANAG6").Record(0);
        r->Field("D6TR").SetValue("A");
        r->Field("D6COFI").SetValue(kCF);
        r->Field("D6CODICE").SetValue(kDitta);
        ASSERT_EQ(r->Save(1), 0);
    }
    // The partnership's front record is in another set, under D5 field names, so it cannot stand
    // in for the company's one.
    void DichiaranteSocietaPersone() {
        auto r = Set("RD5DIC02").Record(0);
        r->Field("D5TR").SetValue("A");
        r->Field("D5COFI").SetValue(kCF);
        r->Field("D5CODICE").SetValue(kDitta);
        ASSERT_EQ(r->Save(1), 0);
    }
    // The record is taken by reference and replaced by the one the method returns, so the
    // expectations that follow read the result even if it is a different object from the one laid.
    void Chiama(const std::string& classe, const std::string& metodo, std::shared_ptr<Record>& r) {
        r = ChiamaPostImportazione(classe, metodo, r);
    }
    // The imported main record of a module in the layout 0 of a quadro's set.
    std::shared_ptr<Record> Principale(Pds& p, const char* sezione, const char* codice, int modulo, const char* attivita) {
        auto r = p.Record(0);
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCF);
        r->Field(sezione).SetValue("1");
        r->Field("QUNUQUA").SetValue(modulo);
        r->Field(codice).SetValue(kDitta);
        // Written by position, so the caller need not pass this field's name as it does for the
        // section and the code. The first test pins position 7 of RD6QA to QRACOATT07; a change of
        // layout would show there.
        r->Fields().Item(7).SetValue(attivita);  // the activity code follows the flag
        return r;
    }
    // A row of a set's layout under the declarant's key; nullptr when missing.
    std::shared_ptr<Record> Riga(Pds& p, int layout, const char* sezioneCampo, const char* sezione, int modulo) {
        auto r = p.Record(layout);
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCF);
        r->Field(sezioneCampo).SetValue(sezione);
        r->Field("QUNUQUA").SetValue(modulo);
        // Reposition gives 0 when the key is found. The key set here does not include kDitta, so a
        // test that cares about the code of the row has to check it separately, as the one on
        // PROPCODIC does.
        return r->Reposition(false) == 0 ? r : nullptr;
    }
    // Counts the stored rows without filtering by declarant, section or module. Layouts that lie
    // on the same archive are counted together: after the section 3 and section 9 rows of one
    // module, Conta(qa, 10) gives 2 although layout 34 describes the second. An empty archive
    // gives 0, because MoveFirst already returns a value other than 0.
    int Conta(Pds& p, int layout) {
        int n = 0;
        auto r = p.Record(layout);
        for (int s = r->MoveFirst(); s == 0; s = r->MoveNext()) ++n;
        return n;
    }

    // Not owned by the fixture. Its numeroGruppo is what a test sets to decide the module number
    // that the import gives to a multi-record row.
    FileTelematicoProva* telematico = nullptr;
    // Keeps the sets alive until the fixture is destroyed, which is after TearDown, so the records
    // taken from them can be used throughout the test.
    std::vector<std::shared_ptr<Pds>> tenuti;
};

// Module 1 is the main module: the activity data come from the demo LM quadro laid in SetUp, and
// the rows are written by the call itself, since the test saves nothing but the front record.
TEST_F(QuadriRF, TheCompanysMainModuleGetsItsActivityAndEveryRow) {
    DichiaranteSocieta();
    Pds& qa = Set("RD6QA", 3);
    auto r = Principale(qa, "QATRSEZ", "QACODIC", 1, datilm::AttivitaModulo);
    ASSERT_EQ(r->Fields().Item(7).Name(), "QRACOATT07");
    // Set before the call so that it can be followed into the layout 42 row, which must repeat
    // this S.
    r->Field("QASTAMSN").SetValue("S");
    Chiama("cFnzUSC", "sbQuadroRF_parte1", r);
    EXPECT_EQ(r->Field("QAMODPRINCIPALE").Testo(), "X");
    EXPECT_EQ(r->Field("QRADESATT07").Testo(), "Produzione di software non connesso all'edizione");
    EXPECT_EQ(r->Field("QRACODSTUDIO07").Testo(), datilm::StudioModulo);
    auto s3 = Riga(qa, 10, "QQTRSEZ", "3", 1), s9 = Riga(qa, 34, "QQTRSEZ", "9", 1);
    ASSERT_NE(s3, nullptr);
    ASSERT_NE(s9, nullptr);
    EXPECT_EQ(s3->Field("QAINTERCM").Testo(), "S");
    EXPECT_EQ(s3->Field("PROPCODIC").Intero(), kDitta);
    EXPECT_EQ(s9->Field("QAALTRVAUM46FL").Testo(), "X");
    ASSERT_NE(Riga(qa, 40, "PRTRSEZ", "1", 1), nullptr);
    EXPECT_EQ(Riga(qa, 41, "PRTRSEZ", "2", 1)->Field("PROCALCMANPL2").Testo(), "N");
    // This row is looked up with module number 0 and not 1: it belongs to the quadro as a whole
    // and not to the module being imported.
    auto g = Riga(qa, 42, "QGTRSEZ", "", 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Field("QADEFINI").Testo(), "N");
    EXPECT_EQ(g->Field("QASTAMSN").Testo(), "S");
}

TEST_F(QuadriRF, AnotherModuleKeepsItsActivityAndGetsOnlyTheRowsOfSections3And9) {
    DichiaranteSocieta();
    Pds& qa = Set("RD6QA", 3);
    // The activity is the same one that is completed for module 1, so the different outcome can
    // come only from the module number 2.
    auto r = Principale(qa, "QATRSEZ", "QACODIC", 2, datilm::AttivitaModulo);
    // A marker text: if the activity were looked up for this module too, the description of the
    // demo LM quadro would take its place.
    r->Field("QRADESATT07").SetValue("come importata");
    Chiama("cFnzUSC", "sbQuadroRF_parte1", r);
    // RawValue shows that the flag is a blank of one character.
    EXPECT_EQ(r->Field("QAMODPRINCIPALE").RawValue(), " ");
    EXPECT_EQ(r->Field("QRADESATT07").Testo(), "come importata");
    EXPECT_NE(Riga(qa, 10, "QQTRSEZ", "3", 2), nullptr);
    EXPECT_NE(Riga(qa, 34, "QQTRSEZ", "9", 2), nullptr);
    EXPECT_EQ(Conta(qa, 40), 0);
    EXPECT_EQ(Riga(qa, 42, "QGTRSEZ", "", 0), nullptr);
}

TEST_F(QuadriRF, TheExclusionCodeBecomesItsNumberAndAStoredRowIsReplaced) {
    DichiaranteSocieta();
    Pds& qa = Set("RD6QA", 3);
    // A stored section-3 row with a byte of its own beyond the fields the import sets.
    auto stored = qa.Record(10);
    stored->Field("QQTR").SetValue("A");
    stored->Field("QQCOFI").SetValue(kCF);
    stored->Field("QQTRSEZ").SetValue("3");
    stored->Field("QUNUQUA").SetValue(2);
    std::string b = stored->buffer();
    // The byte lies outside the fields that the import writes, so it tells a replaced row from an
    // updated one: an update in place would leave the Z, a row rebuilt from blank turns it into a
    // space, as checked after the loop.
    b[300] = 'Z';
    stored->setBuffer(b);
    ASSERT_EQ(stored->Save(1), 0);
    // The code is read as a number and written back: 007 loses its zeros, abc has no digits and
    // gives 0, and the leading blank of 12 is dropped.
    const std::pair<const char*, const char*> casi[] = {{"007", "7"}, {"abc", "0"}, {"", ""}, {" 12", "12"}};
    for (const auto& [codice, atteso] : casi) {
        // The four passes use the same module 2, so each one meets the rows left by the pass
        // before; the count at the end would exceed 2 if they were added instead of replaced.
        auto r = Principale(qa, "QATRSEZ", "QACODIC", 2, "");
        r->Field("QRAESCLUDISTUD").SetValue(codice);
        Chiama("cFnzUSC", "sbQuadroRF_parte1", r);
        EXPECT_EQ(r->Field("QRAESCLUDISTUD").Testo(), atteso) << codice;
    }
    auto riga = Riga(qa, 10, "QQTRSEZ", "3", 2);
    ASSERT_NE(riga, nullptr);
    EXPECT_EQ(riga->buffer()[300], ' ');
    EXPECT_EQ(riga->Field("QAINTERCM").Testo(), "S");
    EXPECT_EQ(Conta(qa, 10), 2);  // the sections 3 and 9 rows of module 2
}

TEST_F(QuadriRF, AClosedReturnGetsItsRecordCompletedAndNoRowUntilItIsOpenedAgain) {
    DichiaranteSocieta();
    Pds& qa = Set("RD6QA", 3);
    // Opens the return through an object of its own, which is gone before the import runs. The
    // ASSERTs leave only the lambda, hence the ASSERT_NO_FATAL_FAILURE around its calls: without
    // it the test would go on with the closing flag in an unknown state.
    auto chiudi = [](bool chiusa) {
        Dichiarazione d;
        d.NomeFile("760.dic");
        ASSERT_TRUE(d.Apri());
        ASSERT_TRUE(d.ApriDichiarante(kCF));
        d.DichiarazioneChiusa(chiusa);
    };
    ASSERT_NO_FATAL_FAILURE(chiudi(true));
    auto r = Principale(qa, "QATRSEZ", "QACODIC", 1, datilm::AttivitaModulo);
    Chiama("cFnzUSC", "sbQuadroRF_parte1", r);
    // Completing the record in memory does not depend on the closing flag; only the writing of
    // rows does.
    EXPECT_EQ(r->Field("QAMODPRINCIPALE").Testo(), "X");
    EXPECT_EQ(r->Field("QRACODSTUDIO07").Testo(), datilm::StudioModulo);
    EXPECT_EQ(Conta(qa, 10), 0);
    EXPECT_EQ(Conta(qa, 34), 0);
    EXPECT_EQ(Riga(qa, 42, "QGTRSEZ", "", 0), nullptr);

    ASSERT_NO_FATAL_FAILURE(chiudi(false));
    // Laid anew, because the first call has already completed the previous record and the second
    // would not start from imported data.
    r = Principale(qa, "QATRSEZ", "QACODIC", 1, datilm::AttivitaModulo);
    Chiama("cFnzUSC", "sbQuadroRF_parte1", r);
    EXPECT_NE(Riga(qa, 10, "QQTRSEZ", "3", 1), nullptr);
    EXPECT_NE(Riga(qa, 42, "QGTRSEZ", "", 0), nullptr);
}

// No front record is stored here. The company's RF needs it and stops before touching the record,
// whereas the body's RG completes its record without it.
TEST_F(QuadriRF, AnUnknownDeclarantLeavesTheCompanyRecordAsImportedButTheBodysRGIsCompleted) {
    Pds& qa = Set("RD6QA", 3);
    auto r = Principale(qa, "QATRSEZ", "QACODIC", 1, datilm::AttivitaModulo);
    r->Field("QRAESCLUDISTUD").SetValue("007");
    // The comparison is on the whole buffer, so it also catches the conversion of 007 into 7,
    // which must not take place here.
    const std::string prima = r->buffer();
    Chiama("cFnzUSC", "sbQuadroRF_parte1", r);
    EXPECT_EQ(r->buffer(), prima);
    EXPECT_EQ(Conta(qa, 10), 0);

    Pds& qd = Set("RD6QDBIS");
    auto g = Principale(qd, "QQTRSEZ", "QACODIC", 1, datilm::AttivitaModulo);
    g->Field("QDESCLUSIONE").SetValue("02");
    Chiama("cFnzENC", "QuadroRGENC", g);
    EXPECT_EQ(g->Field("QDESCLUSIONE").Testo(), "2");
    EXPECT_EQ(g->Field("QDMODPRINC").Testo(), "X");
    EXPECT_EQ(g->Field("QDSCSTSET07").Testo(), datilm::StudioModulo);
    // The RG record is completed, but no row is written to the set.
    EXPECT_EQ(Conta(qd, 1), 0);
}

TEST_F(QuadriRF, TheBodysRFOfAnotherModuleWritesOnlyItsSection4Row) {
    DichiaranteSocieta();
    Pds& qb = Set("RD6QABIS", 3);
    auto r = Principale(qb, "QATRSEZ", "QACODIC", 2, "");
    // Imported with the main-module flag on although the module is 2: the call has to clear it, so
    // the number of the module prevails over the imported value.
    r->Field("QABMODPRINCIPAL").SetValue("X");
    Chiama("cFnzENC", "QuadroRF_ENC", r);
    EXPECT_EQ(r->Field("QABMODPRINCIPAL").RawValue(), " ");
    // A field that holds just a blank counts as empty, which is why both forms are checked.
    EXPECT_TRUE(r->Field("QABMODPRINCIPAL").IsEmpty());
    auto s4 = Riga(qb, 16, "QATRSEZ", "4", 2);
    ASSERT_NE(s4, nullptr);
    EXPECT_EQ(s4->Field("QBINTERCM").Testo(), "S");
    EXPECT_TRUE(s4->Field("QBINTMODPRINC").IsEmpty());
    EXPECT_EQ(Conta(qb, 20), 0);
    EXPECT_EQ(Conta(qb, 22), 0);
}

TEST_F(QuadriRF, ThePartnershipsRFAndRGRecordTheirAccountingAndAddABlankRowOnce) {
    DichiaranteSocietaPersone();
    auto& s = ModContr::Stato();
    // Slot 0 is left null, so the set pushed below takes index 1. The assign also drops whatever
    // an earlier test left in this shared state.
    s.DescrittoriCaricati.assign(1, nullptr);
    auto insieme = std::make_shared<PdsLoader>();
    ASSERT_TRUE(insieme->Load("FNZSCUSP"));
    s.DescrittoriCaricati.push_back(insieme);
    Pds& qa = Set("RD5QA");
    Pds& qb = Set("RD5QB");
    // Opens a new set at each call, so it reads the accounting kind as stored and not a copy held
    // in memory. RF and RG write the same field: it holds O after RF and S once RG has run.
    auto letto = [&] {
        auto a = Set("FNZSCUSP").Record(59);
        a->Field("D5TIRE").SetValue("A");
        a->Field("D5COFI").SetValue(kCF);
        EXPECT_EQ(a->Reposition(false), 0);
        return a->Field("D5CONT").Testo();
    };
    auto rf = Principale(qa, "QQTRSEZ", "QQCODICE", 1, datilm::AttivitaModulo);
    Chiama("cFnzUSP", "sbQuadroRF_USP", rf);
    EXPECT_EQ(letto(), "O");
    EXPECT_EQ(rf->Field("QAMODPRINC").Testo(), "X");
    // The test does not save rf, so the one row counted is the blank one added by the call.
    EXPECT_EQ(Conta(qa, 1), 1);
    rf = Principale(qa, "QQTRSEZ", "QQCODICE", 1, datilm::AttivitaModulo);
    Chiama("cFnzUSP", "sbQuadroRF_USP", rf);
    EXPECT_EQ(Conta(qa, 1), 1);  // a stored row: none added
    auto rg = Principale(qb, "QQTRSEZ", "QQCODICE", 1, datilm::AttivitaModulo);
    Chiama("cFnzUSP", "QuadroRG", rg);
    EXPECT_EQ(letto(), "S");
    EXPECT_EQ(rg->Field("QGCODICESTU07").Testo(), datilm::StudioModulo);
    // The list starts empty thanks to AzzeraStatoServizi in SetUp, so its size is exactly the
    // number of calls made by this test.
    ASSERT_EQ(suite::StatoServizi().chiamateInitFD.size(), 3u);  // RF twice, RG once
    EXPECT_EQ(std::get<0>(suite::StatoServizi().chiamateInitFD[0]), "750");
}

// ---- multi-record rows ---------------------------------------------------------------------------

std::shared_ptr<Record> RigaImportata(const char* numero, const char* cf, const char* codice, const char* stato) {
    // The layout is built by hand, with field names as parameters so that it serves both the
    // company's and the body's rows. The offsets must follow on from the sizes: 4 bytes at 0, 16
    // at 4, 4 at 20 and 3 at 24, 27 in all.
    auto r = std::make_shared<Record>();
    r->Fields().Add(numero, TipoLungo, 0, 4, 9, 0);
    r->Fields().Add(cf, TipoTesto, 4, 16, 16, 0);
    r->Fields().Add(codice, TipoLungo, 20, 4, 9, 0);
    r->Fields().Add(stato, TipoTesto, 24, 3, 3, 0);
    // A number that no test expects: finding 3 or 1 afterwards proves that the call replaced it
    // with the group's number.
    r->Field(numero).SetValue(99);
    r->Field(cf).SetValue(kCF);
    r->Field(codice).SetValue(kDitta);
    r->Field(stato).SetValue("029");
    return r;
}

TEST_F(QuadriRF, ACompanyRowMakesTheMainRecordOfItsModuleWithTheRowsOfSections3And9) {
    auto& s = ModContr::Stato();
    s.DescrittoriCaricati.assign(1, nullptr);
    auto insieme = std::make_shared<PdsLoader>();
    ASSERT_TRUE(insieme->Load("RD6QA"));
    s.DescrittoriCaricati.push_back(insieme);
    // This becomes the module number of the row, and with it the key of the main record and of the
    // rows of sections 3 and 9.
    telematico->numeroGruppo = 3;
    auto r = RigaImportata("QFMUNUQUA", "QFMCOFI", "QFMCODIC", "QFMCODSTATESTFF");
    Chiama("cFnzUSC", "sbQuadroRF_parte2", r);  // no archive yet: only the module number
    EXPECT_EQ(r->Field("QFMUNUQUA").Intero(), 3);

    // The archive is opened only now, after the first call; the same call with the same record can
    // then write.
    Pds& qa = Set("RD6QA");
    Chiama("cFnzUSC", "sbQuadroRF_parte2", r);
    auto m = Riga(qa, 9, "QATRSEZ", "1", 3);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Field("QASTAMSN").Testo(), "N");
    EXPECT_EQ(m->Field("QACALCSN").Testo(), "S");
    EXPECT_EQ(m->Field("QACISONOSTUDI").Testo(), "N");
    EXPECT_EQ(m->Field("QADEFINI").Testo(), "N");
    EXPECT_EQ(m->Field("QACODSTATEST").Testo(), "029");
    EXPECT_EQ(m->Field("QACODIC").Intero(), kDitta);
    EXPECT_EQ(Riga(qa, 10, "QQTRSEZ", "3", 3)->Field("QAINTERCM").Testo(), "S");
    EXPECT_EQ(Riga(qa, 34, "QQTRSEZ", "9", 3)->Field("QAFLGALVARDI27").Testo(), "X");

    // The main record there: only its foreign state follows.
    m->Field("QASTAMSN").SetValue("S");
    // Saved with S where the import's default is N, so a second call that rebuilt the main record
    // would be noticed.
    ASSERT_EQ(m->Save(1), 0);
    r->Field("QFMCODSTATESTFF").SetValue("011");
    Chiama("cFnzUSC", "sbQuadroRF_parte2", r);
    m = Riga(qa, 9, "QATRSEZ", "1", 3);
    EXPECT_EQ(m->Field("QACODSTATEST").Testo(), "011");
    EXPECT_EQ(m->Field("QASTAMSN").Testo(), "S");
    // The main record and the rows of sections 3 and 9 share the archive: 1 + 2 = 3, so the second
    // call has added none.
    EXPECT_EQ(Conta(qa, 10), 3);
}

TEST_F(QuadriRF, TheBodysRowAddsItsSection4RowOnlyWhenMissing) {
    auto& s = ModContr::Stato();
    s.DescrittoriCaricati.assign(1, nullptr);
    auto insieme = std::make_shared<PdsLoader>();
    ASSERT_TRUE(insieme->Load("RD6QABIS"));
    s.DescrittoriCaricati.push_back(insieme);
    Pds& qb = Set("RD6QABIS");
    auto s4 = qb.Record(16);
    s4->Field("QQTR").SetValue("A");
    s4->Field("QQCOFI").SetValue(kCF);
    s4->Field("QATRSEZ").SetValue("4");
    s4->Field("QUNUQUA").SetValue(1);
    // The import gives this field S when it makes the row, so the N still found at the end proves
    // that the stored row was left alone.
    s4->Field("QBINTERCM").SetValue("N");
    ASSERT_EQ(s4->Save(1), 0);
    auto r = RigaImportata("RFBUNUQUA", "RFBCOFI", "RFBCODIC", "RFBCODSTATEST");
    Chiama("cFnzENC", "QuadroRF_MUL_ENC", r);
    // The test does not set numeroGruppo, and the row goes to module 1, the one whose section 4
    // row is already stored.
    auto m = Riga(qb, 15, "QATRSEZ", "1", 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Field("QABRIPSTUDIX").Testo(), "X");
    EXPECT_EQ(Riga(qb, 16, "QATRSEZ", "4", 1)->Field("QBINTERCM").Testo(), "N");
}

}  // namespace
