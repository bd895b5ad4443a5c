// The carries of quadro RS of the company return through a return object of their own: losses
// and start-up into RN, GN, TN or PN (and the import's switch of file), social housing, ACE and
// the liberal donations.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "classi_sc_prova.h"
#include "com/registro.h"
#include "import/dispatcher.h"
#include "import/fnzsc.h"
#include "import/importazione.h"
#include "import/modcontr.h"
#include "import_fixture.h"
#include "ret/dichiarazione.h"
#include "services/servizisuite.h"

namespace {

// The same code goes into the front record, the imported records and the keys used by Letto: with
// a different one in any of these the carries would not meet the rows laid by the tests.
constexpr const char* kCF = "RSSMRA80A01H501U";
constexpr int kDitta = 7;

// The front-page choices that decide where a carry goes. The tests fill it with designated
// initialisers, which must follow the order of declaration, so moving a field breaks their
// compilation.
struct Frontespizio {
    const char* cons = "";
    const char* trasp = "";
    const char* trust = "";
    const char* addires = "";
};

// Works on two kinds of input: Importato gives the double record of losses and start-up, which the
// import then saves itself, and Rec gives an RS record whose amounts the carries write into other
// quadri on their own. The outcome is read back from the archives with Letto or Set.
class Riporti : public ::testing::Test, protected CartelleImportazione {
protected:
    void SetUp() override {
        Prepara("fnzscrip");
        telematico = classi_sc::Prepara(kCF, kDitta).get();
        // The front record and the four possible targets must exist before a carry runs. The
        // archives needed by one test alone, such as RD6RSACE, are made in that test.
        for (const char* d : {"RD6ANAG6", "RD6QUARN", "RD6TN202", "RD6PN202", "RD6QGN"}) Crea(d);
        // Loaded but not opened: the set serves only to give Importato its layout, and the writing
        // goes through other sets.
        ASSERT_TRUE(rn.Load("RD6QUARN"));
    }
    void TearDown() override {
        classi_sc::Rimuovi();
        Ripristina();
    }
    // The archive is closed again at once, so the fixture holds no handle on it while the carry
    // works. UltimoErrore goes into the message because a descriptor that does not load would
    // otherwise give no reason.
    void Crea(const char* descrittore) {
        Pds p;
        ASSERT_TRUE(p.Load(descrittore)) << p.UltimoErrore();
        ASSERT_GT(p.ApriArchivio(0), 0) << descrittore;
        p.Chiudi();
    }
    // Can be called more than once in a test: the key is the same and the latest choices are the
    // ones that count, as the table of cases and the change from transparency to trust both rely
    // on.
    void Dichiarante(const Frontespizio& f) {
        Pds a;
        std::shared_ptr<Record> r;
        // Guarded because r is assigned inside the helper: if that failed, the next line would use
        // an empty pointer.
        ASSERT_NO_FATAL_FAILURE(classi_sc::AnagraficaSocieta(a, kCF, r));
        r->Field("D6CODICE").SetValue(kDitta);
        r->Field("D6TIPOCONS").SetValue(f.cons);
        r->Field("D6TIPOTRASP").SetValue(f.trasp);
        r->Field("D6RED_TRUST").SetValue(f.trust);
        r->Field("D6RED_ADDIRES").SetValue(f.addires);
        ASSERT_EQ(r->Save(1), 0);
    }
    // The imported double record of the carries (the RN layout: the four quadri share it).
    std::shared_ptr<Record> Importato() {
        // The double record also holds the fields of record 2, whose key names end in _2. They are
        // left unset here, so a test can tell whether the carry has filled them.
        auto r = rn.Record(10);
        r->Field("R6TR").SetValue("A");
        r->Field("R6COFI").SetValue(kCF);
        r->Field("R6TRSEZ").SetValue("1");
        r->Field("R6NUQUA").SetValue(1);
        r->Field("R6CODIC").SetValue(kDitta);
        return r;
    }
    // The method by name through a fresh instance, as the dispatcher calls it; its NumArchivio.
    int Chiama(const std::string& metodo, std::shared_ptr<Record>& r) {
        // The same instance must serve both calls, since NumArchivio is read from the object on
        // which the method ran. A new instance for each call keeps the choice of an earlier carry
        // from showing up as the result of this one.
        auto o = IstanzaPostImportazione("cFnzUSC");
        r = ChiamaSulRecord(o, metodo, r);
        Variante vuoto;
        return static_cast<int>(fnChiamaPerNome(o, "NumArchivio", Oggetto::TipoChiamata::Leggi, vuoto).Intero());
    }
    // Record 1 or record 2 of a target quadro's set; nullptr when missing.
    std::shared_ptr<Record> Letto(const char* descrittore, int layout, const char* sezione) {
        // A set opened for this reading, so the result is what the archive holds and not what the
        // carry has in memory.
        auto p = std::make_shared<Pds>();
        EXPECT_TRUE(p->Load(descrittore));
        EXPECT_GT(p->ApriArchivio(0), 0);
        auto r = p->Record(layout);
        const std::string s = layout == 11 ? "_2" : "";
        // The first key field of record 2 changes its stem as well as its ending: layout 11 gives
        // R6TR2_2, layout 10 plain R6TR. The other key fields just take the _2.
        r->Field((layout == 11 ? "R6TR2" : "R6TR") + s).SetValue("A");
        r->Field("R6COFI" + s).SetValue(kCF);
        // Record 1 has section 1 in the quadri read here, while record 2 has a section of its own
        // in each: 2 in RN, 8 in TN, 5 in GN.
        r->Field("R6TRSEZ" + s).SetValue(sezione);
        r->Field("R6NUQUA" + s).SetValue(1);
        r->Field("R6CODIC" + s).SetValue(kDitta);
        // Kept before returning, because the caller goes on reading the record after this function
        // has ended.
        tenuti.push_back(p);
        return r->Reposition(false) == 0 ? r : nullptr;
    }
    // An imported RS record laid in code with the fields the carries read.
    std::shared_ptr<Record> Rec() {
        auto r = std::make_shared<Record>();
        int off = 0;
        // Lays the fields one after the other, so their order decides the offsets: QQTR at 0,
        // QQCOFI at 1, QA2TRSEZ_NUM at 17, QA2SOGOPERATIVO at 19, QA2CODIC at 21. Amounts take 7
        // bytes for 13 digits with 2 decimals, long integers 4 bytes for 9 digits, and texts have
        // as many characters as bytes.
        auto add = [&](const char* n, int tipo, int dim) {
            r->Fields().Add(n, tipo, off, dim, tipo == TipoImporto ? 13 : (tipo == TipoLungo ? 9 : dim), tipo == TipoImporto ? 2 : 0);
            off += dim;
        };
        add("QQTR", TipoTesto, 1);
        add("QQCOFI", TipoTesto, 16);
        add("QA2TRSEZ_NUM", TipoTesto, 2);
        add("QA2SOGOPERATIVO", TipoTesto, 2);
        add("QA2CODIC", TipoLungo, 4);
        add("QACODIC", TipoLungo, 4);
        add("QA2DEFINI", TipoTesto, 1);
        for (const char* n : {"QA2STATOESTERO", "QA2PRINCIPALE", "QA2_CHK_ART84", "QA2_CMB_ART84"}) add(n, TipoTesto, 1);
        add("D10RSCODICEFISC", TipoTesto, 16);
        for (const char* n : {"D10RSRENDIMENTO", "QA1ECCEDENZA1", "QA1ECCEDENZA3", "QA1ECC_RIP2", "QA1ECC_RIP3",
                              "QA1ECC_IRAP", "QA1ALLSOC_RIPRT"})
            add(n, TipoImporto, 7);
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCF);
        // Both code fields are filled, under the QA and the QA2 names, so the record suits the
        // carries whichever of the two they read.
        r->Field("QACODIC").SetValue(kDitta);
        r->Field("QA2CODIC").SetValue(kDitta);
        return r;
    }
    // The transparent company's stored TN1 record (stamped "S") and its record 2 with the amounts.
    void TN1Memorizzato(std::initializer_list<std::pair<const char*, double>> importi) {
        Pds& tn = Set("RD6TN202");
        auto uno = tn.Record(10);
        // Only the first pair is given its type: the braces that follow take theirs from it.
        for (auto [campo, valore] : {std::pair{"R6TR", "A"}, {"R6COFI", kCF}, {"R6TRSEZ", "1"}, {"R6STAMSN", "S"}})
            uno->Field(campo).SetValue(valore);
        uno->Field("R6NUQUA").SetValue(1);
        uno->Field("R6CODIC").SetValue(kDitta);
        ASSERT_EQ(uno->Save(1), 0);
        // Record 2 goes into the same set as record 1, with section 8 in place of 1 and the same
        // module and code, so the carry finds it as the second half of that record.
        auto due = tn.Record(11);
        for (auto [campo, valore] : {std::pair{"R6TR2_2", "A"}, {"R6COFI_2", kCF}, {"R6TRSEZ_2", "8"}})
            due->Field(campo).SetValue(valore);
        due->Field("R6NUQUA_2").SetValue(1);
        due->Field("R6CODIC_2").SetValue(kDitta);
        for (const auto& [campo, valore] : importi) due->Field(campo).SetValue(valore);
        ASSERT_EQ(due->Save(1), 0);
    }
    // The set is kept in tenuti, so a record taken directly from the returned reference can still
    // be used in the statements that follow.
    Pds& Set(const char* nome) {
        auto p = std::make_shared<Pds>();
        EXPECT_TRUE(p->Load(nome));
        EXPECT_GT(p->ApriArchivio(0), 0);
        tenuti.push_back(p);
        return *p;
    }

    FileTelematicoProva* telematico = nullptr;
    Pds rn;
    std::vector<std::shared_ptr<Pds>> tenuti;
};

TEST_F(Riporti, TheFrontispieceChoosesTheQuadroOfTheLossesAndOfTheStartUpValues) {
    struct Caso {
        Frontespizio f;
        // The numbers are positions in the list of archives: 1 is PN, 2 RN, 3 TN and 4 GN.
        int perdite, startUp;
    };
    // The cases differ by little on purpose. With trust 2 the addires flag moves the losses from
    // PN to RN and leaves the start-up values in PN; trust 1 gives the same result as no choice.
    const Caso casi[] = {
        {{.cons = "1", .trasp = "X"}, 3, 4},           // transparency first for losses, after consolidation for start-up
        {{.cons = "2"}, 4, 4},                         // consolidated
        {{.trust = "3"}, 2, 1},                        // trust 3: RN for losses, PN for start-up
        {{.trust = "2", .addires = "X"}, 2, 1},
        {{.trust = "2"}, 1, 1},
        {{.trust = "1"}, 2, 2},
        {{}, 2, 2},
    };
    for (const auto& c : casi) {
        Dichiarante(c.f);
        auto r = Importato();
        EXPECT_EQ(Chiama("sbQuadroRS_Perdite", r), c.perdite) << c.f.cons << c.f.trasp << c.f.trust << c.f.addires;
        // A new record for the second method, because the first has already completed the one it
        // was given.
        r = Importato();
        EXPECT_EQ(Chiama("sbQuadroRS_StartUpRN", r), c.startUp) << c.f.cons << c.f.trasp << c.f.trust << c.f.addires;
    }
}

// Without a front record no target can be chosen: 0 is the value of an instance that has not
// decided, and the amount of 10 must not reach RN.
TEST_F(Riporti, AnUnknownDeclarantLeavesNumArchivio0AndWritesNoRecord2) {
    auto r = Importato();
    r->Field("R6PERDA").SetValue(10.0);
    EXPECT_EQ(Chiama("sbQuadroRS_Perdite", r), 0);
    EXPECT_TRUE(r->Field("R6TRSEZ_2").IsEmpty());
    EXPECT_EQ(Letto("RD6QUARN", 11, "2"), nullptr);
}

TEST_F(Riporti, AMissingTargetGetsRecord2FromTheImportedValuesWithItsKey) {
    Dichiarante({});
    auto r = Importato();
    r->Field("R6PERDA").SetValue(100.0);
    r->Field("R6STARTUPRSRIP").SetValue(7.0);
    EXPECT_EQ(Chiama("sbQuadroRS_Perdite", r), 2);
    // The key of record 2 is completed in the returned record too, with declarant, code and module
    // taken from record 1 and the section of the target, 2 for RN.
    EXPECT_EQ(r->Field("R6TRSEZ_2").Testo(), "2");
    EXPECT_EQ(r->Field("R6COFI_2").Testo(), kCF);
    EXPECT_EQ(r->Field("R6CODIC_2").Intero(), kDitta);
    // The test does not save r, so finding this row proves that the method writes record 2 itself;
    // record 1 is left to the import.
    auto due = Letto("RD6QUARN", 11, "2");
    ASSERT_NE(due, nullptr);
    EXPECT_EQ(due->Field("R6PERDA").Testo(), "100.00");
    EXPECT_EQ(due->Field("R6STARTUPRSRIP").Testo(), "7.00");
    EXPECT_EQ(due->Field("R6NUQUA_2").Intero(), 1);
}

TEST_F(Riporti, AStoredRecord2KeepsWhatTheImportLeavesEmpty) {
    Dichiarante({.trasp = "X"});
    // The two stored amounts are the ones the imported record will leave empty. Merging gives 100
    // and 3 from the archive and 50 from the import, where a plain overwrite would have lost the
    // first two.
    ASSERT_NO_FATAL_FAILURE(TN1Memorizzato({{"R6PERDA", 100.0}, {"R6PERDILLIM", 3.0}}));

    auto r = Importato();
    r->Field("R64PERIM").SetValue(50.0);
    EXPECT_EQ(Chiama("sbQuadroRS_Perdite", r), 3);
    // The record the import saves in the TN file is the stored record 1 with the merged record 2.
    EXPECT_EQ(r->Field("R6STAMSN").Testo(), "S");
    EXPECT_EQ(r->Field("R6PERDA").Testo(), "100.00");
    auto letto = Letto("RD6TN202", 11, "8");
    ASSERT_NE(letto, nullptr);
    EXPECT_EQ(letto->Field("R6PERDA").Testo(), "100.00");
    EXPECT_EQ(letto->Field("R64PERIM").Testo(), "50.00");
    EXPECT_EQ(letto->Field("R6PERDILLIM").Testo(), "3.00");
}

TEST_F(Riporti, AFieldThatRefusesItsValueEndsTheCopyOnlyAndRecord2IsWrittenAllTheSame) {
    Dichiarante({.trasp = "X"});
    ASSERT_NO_FATAL_FAILURE(TN1Memorizzato({{"R6PERDILLIM", 3.0}}));

    auto r = Importato();
    r->Field("R64PERIM").SetValue(50.0);
    // The three amounts are copied in the order in which they are set here, so the refusal of the
    // second splits the copy: the 50 gets through, the 9 does not, and the stored 3 remains.
    r->Field("R6PERDILLIMDCUI").SetValue(7.0);
    r->Field("R6PERDILLIM").SetValue(9.0);
    // The third carried field refuses what it is given.
    r->FieldChange.Collega([](::Field& f) {
        if (f.Name() == "R6PERDILLIMDCUI") throw Errore(6, "Overflow");
    });
    // The error does not come out of the method, and the choice of file, made from the front
    // record, is still 3.
    EXPECT_EQ(Chiama("sbQuadroRS_Perdite", r), 3);
    auto letto = Letto("RD6TN202", 11, "8");
    ASSERT_NE(letto, nullptr);
    // Copied up to the refused field; the one after it keeps what record 2 held.
    EXPECT_EQ(letto->Field("R64PERIM").Testo(), "50.00");
    EXPECT_EQ(letto->Field("R6PERDILLIM").Testo(), "3.00");
}

TEST_F(Riporti, TheImportSavesTheCarriedRecordInTheFileNumArchivioChose) {
    Dichiarante({.trasp = "X"});
    auto& s = ModContr::Stato();
    auto& a = s.ArchivioCorrente;
    const std::string dati = ChildApp().PathDati();
    // The position in this list is what NumArchivio refers to: 1 for qpn, 2 for qrn, 3 for qtn, 4
    // for qgn. Changing the order would send the record to another quadro.
    a.NomiArchivio = {"\\usr\\red6\\qrn", dati + "red6/qpn", dati + "red6/qrn", dati + "red6/qtn", dati + "red6/qgn"};
    a.Record = Importato();
    a.Record->Field("R6PERDA").SetValue(5.0);
    // The class is spelt in lower case here and cFnzUSC in Chiama: both spellings have to lead to
    // the same class.
    a.FunzionePostImportazione = "cfnzusc.sbQuadroRS_Perdite";
    // Opened on RN on purpose: transparency asks for TN, so ElaboraQuadro has to move the archive
    // from 2 to 3 before the record is saved.
    ASSERT_TRUE(ModContr::ApriArchivio(2, a, true));
    // Must be in place before ElaboraQuadro, which leaves the chosen number in it. It belongs to
    // the shared import state and outlives the fixture, so the test drops it at the end.
    importazione::Importazione().Dispatcher = std::make_unique<CGestFunzioni>();
    importazione::ElaboraQuadro(a);
    EXPECT_EQ(importazione::Importazione().Dispatcher->NumArchivio(), 3);
    ASSERT_EQ(a.Record->Save(1), 0);
    // Closed before Letto opens the same files to read them back.
    a.FileArchivio->Close();
    EXPECT_NE(Letto("RD6TN202", 10, "1"), nullptr);
    EXPECT_EQ(Letto("RD6QUARN", 10, "1"), nullptr);

    // NumArchivio 1 (PN) leaves the file the archive stands on.
    Dichiarante({.trust = "2"});
    a.Record = Importato();
    // Opened on GN, which is not what the trust choice gives, so that staying put can be told from
    // a move to RN or PN: the record must turn up in GN even though NumArchivio says 1.
    ASSERT_TRUE(ModContr::ApriArchivio(4, a, true));
    importazione::ElaboraQuadro(a);
    EXPECT_EQ(importazione::Importazione().Dispatcher->NumArchivio(), 1);
    ASSERT_EQ(a.Record->Save(1), 0);
    a.FileArchivio->Close();
    EXPECT_NE(Letto("RD6QGN", 10, "1"), nullptr);
    EXPECT_EQ(Letto("RD6PN202", 10, "1"), nullptr);
    importazione::Importazione().Dispatcher.reset();
}

TEST_F(Riporti, SocialHousingWritesRecord2ThenANewRecord1WithItsDefaults) {
    Dichiarante({.trasp = "X"});
    auto r = Rec();
    r->Field("QA1ALLSOC_RIPRT").SetValue(12.0);
    const std::string prima = r->buffer();
    // The result 0 means that the import has no file to change. Together with the unchanged buffer
    // it shows that this carry works wholly on the target quadro and leaves the imported row
    // alone.
    EXPECT_EQ(Chiama("sbQuadroRS_PerditeIrap", r), 0);
    EXPECT_EQ(r->buffer(), prima);
    auto due = Letto("RD6TN202", 11, "8");
    ASSERT_NE(due, nullptr);
    EXPECT_EQ(due->Field("R6ALLOGSOCIALRS").Testo(), "12.00");
    EXPECT_EQ(due->Field("R6CODIC_2").Intero(), kDitta);
    auto uno = Letto("RD6TN202", 10, "1");
    ASSERT_NE(uno, nullptr);
    // These values are not in the imported record: they are the defaults given to a record 1 that
    // did not exist yet.
    EXPECT_EQ(uno->Field("R6CALCMAN").Testo(), "S");
    EXPECT_EQ(uno->Field("R6UTIPRIORPERD").Testo(), "1");
    EXPECT_EQ(uno->Field("R63PERIMPO").Testo(), "4");
}

TEST_F(Riporti, TheAceExcessAloneWritesOnlyRecord2OfTheStandardTarget) {
    // Consolidation makes GN the target, hence section 5 for record 2.
    Dichiarante({.cons = "2"});
    auto r = Rec();
    r->Field("QA1ECCEDENZA3").SetValue(9.0);
    r->Field("QA2TRSEZ_NUM").SetValue(1);
    r->Field("QA2SOGOPERATIVO").SetValue(2);
    Chiama("sbQuadroRS_ACE", r);
    EXPECT_EQ(r->Field("QA2PRINCIPALE").Testo(), "X");
    auto due = Letto("RD6QGN", 11, "5");
    ASSERT_NE(due, nullptr);
    EXPECT_EQ(due->Field("R6ACERSINCREDIR").Testo(), "9.00");
    // The third excess concerns record 2 alone, so no record 1 may appear. The second call, with
    // the first excess set to 4, is the one that makes it.
    EXPECT_EQ(Letto("RD6QGN", 10, "1"), nullptr);

    r->Field("QA1ECCEDENZA1").SetValue(4.0);
    Chiama("sbQuadroRS_ACE", r);
    auto uno = Letto("RD6QGN", 10, "1");
    ASSERT_NE(uno, nullptr);
    EXPECT_EQ(uno->Field("R6ACERSRIPORTAB").Testo(), "4.00");
}

TEST_F(Riporti, AceSectionsAndSubjectsOutsideTheTableDoNothing) {
    Dichiarante({});
    // One value at a time leaves the table: sections 2 and 3 with subject 2, which is valid in
    // section 1, then subject 4 in section 1. The amount of 9 is there so that a carry made by
    // mistake would leave a trace.
    for (auto [sezione, soggetto] : {std::pair{2, 2}, {3, 2}, {1, 4}}) {
        auto r = Rec();
        r->Field("QA1ECCEDENZA3").SetValue(9.0);
        r->Field("QA2TRSEZ_NUM").SetValue(sezione);
        r->Field("QA2SOGOPERATIVO").SetValue(soggetto);
        Chiama("sbQuadroRS_ACE", r);
        EXPECT_TRUE(r->Field("QA2PRINCIPALE").IsEmpty()) << sezione << " " << soggetto;
    }
    EXPECT_EQ(Letto("RD6QUARN", 11, "2"), nullptr);
}

TEST_F(Riporti, TheAceReturnOfModule1GoesIntoTheAceQuadroAndTheImportedRowIsNotSaved) {
    Dichiarante({});
    Crea("RD6RSACE");
    auto r = Rec();
    r->Field("QA2TRSEZ_NUM").SetValue(4);
    r->Field("D10RSRENDIMENTO").SetValue(321.0);
    r->Field("QA2CODIC").SetValue(kDitta);
    // Module 2 comes first because it must leave the record intact; the same record can then be
    // used for module 1, which empties it.
    telematico->numeroGruppo = 2;
    Chiama("sbQuadroRS_ACE", r);
    EXPECT_EQ(r->Field("D10RSRENDIMENTO").Testo(), "321.00");
    telematico->numeroGruppo = 1;
    Chiama("sbQuadroRS_ACE", r);
    // The amount is taken away from the imported row once it has been written in the ACE quadro;
    // the empty row is what keeps the import from saving it.
    EXPECT_TRUE(r->Field("D10RSRENDIMENTO").IsEmpty());
    Pds& ace = Set("RD6RSACE");
    auto letto = ace.Record(0);
    letto->Field("QQTR").SetValue("A");
    letto->Field("QQCOFI").SetValue(kCF);
    // The key changes on the way: the imported row has section 4, the one written in the ACE
    // quadro section 1, module 1 and sub-number 0.
    letto->Field("QA2TRSEZ_NUM").SetValue(1);
    letto->Field("QUNUMQUA").SetValue(1);
    letto->Field("QUSOTTONUQUA").SetValue(0);
    ASSERT_EQ(letto->Reposition(false), 0);
    EXPECT_EQ(letto->Field("QA2REC_ACE_INN").Testo(), "321.00");
    EXPECT_EQ(letto->Field("QA1CALC_MAN").Testo(), "S");
}

TEST_F(Riporti, TheDonationsBecomeTheSection1RecordThatTheImportSaves) {
    Dichiarante({});
    Crea("RD6QA101");
    auto r = Rec();
    r->Field("QQCOFI").SetValue(kCF);
    r->Field("QA2CODIC").SetValue(kDitta);
    r->Field("D10RSRENDIMENTO").SetValue(45.0);
    Chiama("QuadroRS_ErogLib", r);
    Pds& rs = Set("RD6QA101");
    auto s1 = rs.Record(21);
    // The returned record is read through layout 21 of the target set by pouring its bytes into
    // it, so the section 1 field names can be used whatever layout the record itself carries.
    s1->setBuffer(r->buffer());
    EXPECT_EQ(s1->Field("QATRSEZ").Testo(), "1");
    EXPECT_EQ(s1->Field("QUNUQUA").Intero(), 1);
    EXPECT_EQ(s1->Field("QACODIC").Intero(), kDitta);
    EXPECT_EQ(s1->Field("QA1EROGLIBERALI").Testo(), "45.00");
    // The test saves nothing, so the key is found only if the method has already stored the
    // section 1 record.
    ASSERT_EQ(s1->Reposition(false), 0);
}

TEST_F(Riporti, Art84GoesToQuadroRNWhateverTheFrontispieceSays) {
    // Transparency would send the losses to TN, so the records found in RN, and the missing one in
    // TN, show that this carry does not look at that choice.
    Dichiarante({.trasp = "X"});
    auto r = Rec();
    r->Field("QA2TRSEZ_NUM").SetValue(1);
    r->Field("QA2SOGOPERATIVO").SetValue(1);
    Chiama("sbQuadroRS_ACE", r);  // QA2_CHK_ART84 empty: nothing
    EXPECT_EQ(Letto("RD6QUARN", 10, "1"), nullptr);
    r->Field("QA2_CHK_ART84").SetValue("X");
    Chiama("sbQuadroRS_ACE", r);
    auto due = Letto("RD6QUARN", 11, "2");
    ASSERT_NE(due, nullptr);
    EXPECT_EQ(due->Field("R6FLGRS113").Testo(), "X");
    auto uno = Letto("RD6QUARN", 10, "1");
    ASSERT_NE(uno, nullptr);
    EXPECT_EQ(uno->Field("R6PERDITEM").Testo(), "S");
    // TN was created in SetUp and can be opened, so a missing record here means that nothing was
    // written to it.
    EXPECT_EQ(Letto("RD6TN202", 10, "1"), nullptr);
}

TEST_F(Riporti, TheArt84ChoiceAloneMakesTheRQRecords) {
    Dichiarante({});
    Crea("RD6QRH05");
    auto r = Rec();
    r->Field("QA2TRSEZ_NUM").SetValue(1);
    r->Field("QA2SOGOPERATIVO").SetValue(3);
    // No amount is set, so the records that follow come from this choice alone.
    r->Field("QA2_CMB_ART84").SetValue("2");
    Chiama("sbQuadroRS_ACE", r);
    EXPECT_EQ(r->Field("QA2PRINCIPALE").Testo(), "X");
    // The RQ records have module number 0. This one, section X, is stored with its excess field
    // empty, since there was nothing to carry into it.
    auto x = Set("RD6QRH05").Record(0);
    x->Field("QQTR").SetValue("A");
    x->Field("QQCOFI").SetValue(kCF);
    x->Field("QRQ_TRSEZ").SetValue("X");
    x->Field("QUNUQUA").SetValue(0);
    ASSERT_EQ(x->Reposition(false), 0);
    EXPECT_TRUE(x->Field("QRQ_RS_ECCRIP2").IsEmpty());
    // The choice itself ends up in this second record, section 3 of another set, together with the
    // S of QRQCALMAN.
    auto zero = Set("RD6RQ01").Record(0);
    zero->Field("QQTR").SetValue("A");
    zero->Field("QQCOFI").SetValue(kCF);
    zero->Field("QRHTRSEZ").SetValue("3");
    zero->Field("QUNUQUA").SetValue(0);
    ASSERT_EQ(zero->Reposition(false), 0);
    EXPECT_EQ(zero->Field("QRQ2RSART84").Testo(), "2");
    EXPECT_EQ(zero->Field("QRQCALMAN").Testo(), "S");
}

}  // namespace
