// The post-import classes of the company, partnership and non-commercial returns, called by name
// as the import calls them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classi_sc_prova.h"
#include "com/registro.h"
#include "import/dispatcher.h"
#include "import/fnzsc.h"
#include "import/importazione.h"
#include "import/modimpte.h"
#include "import_fixture.h"
#include "kel32/kel32.h"
#include "services/servizisuite.h"

namespace {

// Fixture shared by the tests below. GoogleTest builds a new object per test, so folders, fake
// telematic file and service state are set up and taken down around each one. A test fills a
// record, runs one class method on it by name through Chiama, then reads the same record or the
// archive rows the method wrote.
class FnzSC : public ::testing::Test, protected CartelleImportazione {
protected:
    static constexpr const char* kCF = "RSSMRA80A01H501U";

    void SetUp() override {
        Prepara("fnzsc");
        // Keeps a bare pointer to an object owned elsewhere; it is valid until Rimuovi in
        // TearDown. The 7 is the company code that comes back later: the quadro RQ test expects
        // QRHCODIC 7 although its input record is empty.
        telematico = classi_sc::Prepara(kCF, 7).get();
        suite::AzzeraStatoServizi();
    }
    // The steps undo SetUp with the folders last, so nothing set up on top of them outlives them.
    // After Rimuovi the telematico pointer must not be used.
    void TearDown() override {
        classi_sc::Rimuovi();
        suite::AzzeraStatoServizi();
        Ripristina();
    }

    std::shared_ptr<Oggetto> Crea(const std::string& classe) { return IstanzaPostImportazione(classe); }
    // The method works on the record in place, so a test may read either the returned pointer or
    // the one it passed in. A name the class lacks is not an error here: the record simply comes
    // back as it was.
    std::shared_ptr<Record> Chiama(const std::string& classe, const std::string& metodo, std::shared_ptr<Record> r) {
        return ChiamaPostImportazione(classe, metodo, std::move(r));
    }
    // The descriptor sets of the import map, from 1.
    void Insiemi(std::initializer_list<const char*> nomi) {
        auto& s = ModContr::Stato();
        // Starts the list again with one null entry at index 0, so the first name lands at index 1
        // and anything loaded earlier is dropped.
        s.DescrittoriCaricati.assign(1, nullptr);
        for (const char* n : nomi) {
            auto p = std::make_shared<PdsLoader>();
            // A fatal assertion in a helper leaves the helper, not the calling test: after a
            // failed load the test goes on with a shorter list, already marked as failed.
            ASSERT_TRUE(p->Load(n)) << n << ": " << p->UltimoErrore();
            s.DescrittoriCaricati.push_back(p);
        }
    }
    // Creates the archives of a descriptor set, empty.
    void CreaArchivi(const char* descrittore, int archivio = 0) {
        Pds p;
        ASSERT_TRUE(p.Load(descrittore)) << p.UltimoErrore();
        // Opening is what creates the file; closing it at once leaves an empty archive that the
        // test and the class under test can each open on their own. A result of 0 or less counts
        // as a failure.
        ASSERT_GT(p.ApriArchivio(archivio), 0);
        p.Chiudi();
    }
    FileTelematicoProva* telematico = nullptr;
};

// ---- contract ----------------------------------------------------------------------------------

TEST_F(FnzSC, DispatchMakesAFreshInstanceWhenTheClassChangesAndNumArchivioStartsAt0) {
    // Holds each company instance made, so that the first stays alive after the dispatcher has
    // moved to another class and both can be counted and inspected. The factories capture these
    // locals by reference and must not run once the test has ended.
    std::vector<std::shared_ptr<cFnzUSC>> usc;
    int usp = 0;
    suite::RegistraClasse("KelRedImpTeQuaLib.cFnzUSC", [&] {
        usc.push_back(std::make_shared<cFnzUSC>());
        return usc.back();
    });
    suite::RegistraClasse("KelRedImpTeQuaLib.cFnzUSP", [&] {
        ++usp;
        return std::make_shared<cFnzUSP>();
    });
    // Each entry gives the field's name, type, byte offset and length. Offsets are written by
    // hand, so a new field must start where the previous one ends or the two share bytes.
    auto r = RecordProva({{"QRQPCODREG", TipoTesto, 0, 2}});
    ModContr::Stato().ArchivioCorrente.Record = r;
    CGestFunzioni d;
    // The order matters: USC, USC, USP, USC. The second call reuses the first instance, the third
    // replaces it and the fourth makes a new one, hence two USC and one USP. One instance per call
    // would give three USC, one kept per class would give one. The class part is in lower case and
    // still finds cFnzUSC.
    for (const char* testo : {"cfnzusc.QuadroIQRegUSC", "cfnzusc.QuadroIQRegUSC", "cfnzusp.QuadroIQRegUSP",
                              "cfnzusc.QuadroIQRegUSC"}) {
        ModContr::Stato().ArchivioCorrente.FunzionePostImportazione = testo;
        d.Elabora();
        EXPECT_EQ(d.NumArchivio(), 0) << testo;
    }
    ASSERT_EQ(usc.size(), 2u);
    EXPECT_EQ(usp, 1);
    EXPECT_EQ(usc[1]->NumArchivio(), 0);
    // An instance made halfway through the run must be tied to the same telematic file as the
    // fixture, not to a new one.
    EXPECT_EQ(usc[1]->Telematico().get(), telematico);
}

TEST_F(FnzSC, NumArchivioIsReadAndWrittenByNameOnTheCompanyClassOnly) {
    auto usc = Crea("cFnzUSC");
    Variante tre(3);
    // The write and the read go through the same by-name call and differ in the call type; the
    // value written must be found again on the same instance.
    fnChiamaPerNome(usc, "NumArchivio", Oggetto::TipoChiamata::Scrivi, tre);
    Variante vuoto;
    EXPECT_EQ(fnChiamaPerNome(usc, "NumArchivio", Oggetto::TipoChiamata::Leggi, vuoto).Intero(), 3);
    // Reading the property on a class without it gives an empty value instead of an error, which
    // is how these two classes are shown not to have it.
    for (const char* c : {"cFnzUSP", "cFnzENC"})
        EXPECT_TRUE(fnChiamaPerNome(Crea(c), "NumArchivio", Oggetto::TipoChiamata::Leggi, vuoto).EVuoto()) << c;
}

TEST_F(FnzSC, ParametriUSPNumbersTheIncomeKindAndDescribesIt) {
    struct Caso {
        const char* valore;
        long atteso;
        const char* descrizione;
    };
    // The imported number comes out lowered by 3: "4" gives 1, "5" gives 2, "6" gives 3. "7" is
    // still lowered, to 4, but has no description of its own, so the text already in the field
    // stays. \xE0 is one byte, the accented a of the Windows code page; the blank after it ends
    // the escape.
    const Caso casi[] = {{"5", 2, "Unico Societ\xE0 di persone quadro RF"},
                         {"4", 1, "Unico Societ\xE0 di persone quadro RE"},
                         {"6", 3, "Unico Societ\xE0 di persone quadro RG"},
                         {"7", 4, "com'era"}};
    for (const auto& c : casi) {
        auto r = RecordProva({{"PARREDDPROV", TipoIntero, 0, 2}, {"PARDESCRPROV", TipoTesto, 2, 60}});
        r->Field("PARREDDPROV").SetValue(c.valore);
        r->Field("PARDESCRPROV").SetValue("com'era");
        Chiama("cFnzUSP", "ParametriUSP", r);
        EXPECT_EQ(r->Field("PARREDDPROV").Intero(), c.atteso) << c.valore;
        EXPECT_EQ(r->Field("PARDESCRPROV").Testo(), c.descrizione) << c.valore;
    }
}

TEST_F(FnzSC, RegionalCodesGetTheirLeadingZero) {
    // A single digit from 1 up is padded, "3" to "03". An empty code must stay empty and "0" must
    // stay "0" rather than become "00". Each value runs through the three classes, and the ENC
    // method works on a field with another name.
    const std::pair<const char*, const char*> casi[] = {{"3", "03"}, {"12", "12"}, {"", ""}, {"0", "0"}};
    for (const auto& [valore, atteso] : casi)
        for (const auto& [classe, metodo, campo] :
             {std::tuple{"cFnzUSC", "QuadroIQRegUSC", "QRQPCODREG"}, std::tuple{"cFnzUSP", "QuadroIQRegUSP", "QRQPCODREG"},
              std::tuple{"cFnzENC", "QuadroIQRegENC", "QRQBPCODREG"}}) {
            auto r = RecordProva({{campo, TipoTesto, 0, 2}});
            r->Field(campo).SetValue(valore);
            Chiama(classe, metodo, r);
            EXPECT_EQ(r->Field(campo).Testo(), atteso) << metodo << " " << valore;
        }
}

TEST_F(FnzSC, AMethodTheClassLacksLeavesTheRecordAsImported) {
    auto r = RecordProva({{"QRQPCODREG", TipoTesto, 0, 2}});
    // "3" is a value that QuadroIQRegUSC would turn into "03" on the company class, so finding it
    // unchanged proves that no method ran on it.
    r->Field("QRQPCODREG").SetValue("3");
    Chiama("cFnzENC", "QuadroIQRegUSC", r);
    Chiama("cFnzUSC", "sbQuadroRU_USC", r);
    EXPECT_EQ(r->Field("QRQPCODREG").Testo(), "3");
}

// ---- quadro RT ---------------------------------------------------------------------------------

std::shared_ptr<Record> RecordRT() {
    // One layout for the methods of all three sections, 69 contiguous bytes with amounts of 7
    // bytes each. The fields start empty, so a test sets just those its case depends on.
    return RecordProva({{"QT1_X02_Y01", TipoTesto, 0, 3},  {"QT1_X02_Y02", TipoTesto, 3, 3},  {"QTFLAGRT2", TipoTesto, 6, 1},
                {"QTCOSRID2B", TipoTesto, 7, 1},   {"QTCOSAFF2B", TipoTesto, 8, 1},   {"QTFLAGRT22", TipoTesto, 9, 1},
                {"QTRT2", TipoImporto, 10, 7},     {"QTRT2B", TipoImporto, 17, 7},    {"QT22C32B", TipoImporto, 24, 7},
                {"QTPALTVAL2B", TipoImporto, 31, 7}, {"QTRT22C", TipoImporto, 38, 7}, {"QTRT22B", TipoImporto, 45, 7},
                {"QTFLAGRT12", TipoTesto, 52, 1},  {"QTRT12C", TipoImporto, 53, 7},   {"QTRT12B", TipoImporto, 60, 7},
                {"QTALIQUOTA", TipoTesto, 67, 1},  {"QTPART40", TipoTesto, 68, 1}});
}

TEST_F(FnzSC, SectionICodesOfTheFileBecomeTheReturnsCodes) {
    // "14" becomes "2" and "16" becomes "3"; codes already in the return's form, and those without
    // a counterpart such as "15", pass unchanged.
    const std::pair<const char*, const char*> casi[] = {{"14", "2"}, {"16", "3"}, {"2", "2"}, {"3", "3"}, {"15", "15"}, {"", ""}};
    for (const auto& [y1, atteso] : casi) {
        auto r = RecordRT();
        r->Field("QT1_X02_Y01").SetValue(y1);
        // The second column has a code to translate in each case, so the test also shows that an
        // empty or unknown first column does not stop the work on the next one.
        r->Field("QT1_X02_Y02").SetValue("16");
        Chiama("cFnzENC", "QuadroRT1ENC", r);
        EXPECT_EQ(r->Field("QT1_X02_Y01").Testo(), atteso) << y1;
        EXPECT_EQ(r->Field("QT1_X02_Y02").Testo(), "3") << y1;
    }
    // The empty code in the list must not count as a non-numeric one: it raises no error message,
    // unlike the letters in the next test.
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

TEST_F(FnzSC, ANonNumericCodeShowsTheMethodsErrorAndStopsThere) {
    for (const char* metodo : {"QuadroRT1USC", "QuadroRT1USP"}) {
        // Messages pile up over the two rounds, and the count of one below holds only if the list
        // is emptied first.
        messaggi->Pulisci();
        auto r = RecordRT();
        r->Field("QT1_X02_Y01").SetValue("ab");
        // This would become "2" if the method reached it. It must stay "14", because the error on
        // the first column ends the method before the second.
        r->Field("QT1_X02_Y02").SetValue("14");
        // The std::string makes this a comparison of characters; between two plain literals it
        // would compare addresses.
        Chiama(metodo == std::string("QuadroRT1USC") ? "cFnzUSC" : "cFnzUSP", metodo, r);
        ASSERT_EQ(messaggi->Mostrati().size(), 1u);
        EXPECT_EQ(messaggi->Mostrati()[0].testo, std::string("Errore: ") + metodo);
        EXPECT_EQ(messaggi->Mostrati()[0].icona, suite::Icona::Critico);
        EXPECT_EQ(r->Field("QT1_X02_Y02").Testo(), "14");
    }
}

TEST_F(FnzSC, SectionIIDefaultsItsFlagsAndCopiesTheChosenAmounts) {
    // First round, nothing chosen: the empty flags become "N", and with "N" the amount is not
    // copied.
    auto r = RecordRT();
    Chiama("cFnzUSC", "QuadroRT2USC", r);
    for (const char* f : {"QTFLAGRT2", "QTCOSRID2B", "QTFLAGRT22"}) EXPECT_EQ(r->Field(f).Testo(), "N") << f;
    EXPECT_TRUE(r->Field("QTRT2B").IsEmpty());

    r = RecordRT();
    r->Field("QTFLAGRT2").SetValue("S");
    // In this field a code takes the place of the flag, and "3" must come out as "S".
    r->Field("QTCOSAFF2B").SetValue("3");
    r->Field("QTFLAGRT22").SetValue("S");
    // Each amount has its own flag. QTFLAGRT2 "S" lets QTRT2 into QTRT2B and QTFLAGRT22 "S" lets
    // QTRT22C into QTRT22B; read as text, amounts carry two decimals, 1200.5 as "1200.50".
    r->Field("QTRT2").SetValue(1200.5);
    r->Field("QTRT22C").SetValue(7.0);
    r->Field("QT22C32B").SetValue(9.0);
    Chiama("cFnzUSC", "QuadroRT2USC", r);
    EXPECT_EQ(r->Field("QTCOSAFF2B").Testo(), "S");
    EXPECT_EQ(r->Field("QTRT2B").Testo(), "1200.50");
    EXPECT_EQ(r->Field("QTRT22B").Testo(), "7.00");
    EXPECT_TRUE(r->Field("QTPALTVAL2B").IsEmpty());  // QTCOSRID2B arrived empty: "N", no copy
}

TEST_F(FnzSC, SectionIIIOfThePartnershipMarksThe40ShareWithXOrOneBlank) {
    auto r = RecordRT();
    r->Field("QTALIQUOTA").SetValue("2");
    // The field starts with the mark already set, so the blank expected after rate code "2" has to
    // be written by the method.
    r->Field("QTPART40").SetValue("X");
    Chiama("cFnzUSP", "QuadroRT3USP", r);
    // The raw content is compared because the expected result is exactly one blank character.
    EXPECT_EQ(r->Field("QTPART40").RawValue(), " ");
    EXPECT_EQ(r->Field("QTFLAGRT12").Testo(), "N");
    // The same record goes round again: rate code "1" must bring the mark back, and the flag, left
    // at "N" by the first call, is set to "S" so that QTRT12C is copied to QTRT12B.
    r->Field("QTALIQUOTA").SetValue("1");
    r->Field("QTFLAGRT12").SetValue("S");
    r->Field("QTRT12C").SetValue(5.0);
    Chiama("cFnzUSP", "QuadroRT3USP", r);
    EXPECT_EQ(r->Field("QTPART40").RawValue(), "X");
    EXPECT_EQ(r->Field("QTRT12B").Testo(), "5.00");
}

// ---- quadro RU ---------------------------------------------------------------------------------

TEST_F(FnzSC, QuadroRU2SetsTheSwitchesAndTheF24Flags) {
    auto r = std::make_shared<Record>();
    int off = 0;
    // The running offset gives each field one byte of its own, so a flag written to one cannot
    // show up in its neighbour.
    auto add = [&](const std::string& n) { r->Fields().Add(n, TipoTesto, off++, 1, 1, 0); };
    for (const char* n : {"RUQSTAMP", "RUCALMAN", "RUCOMPAUTO", "RU2F24P1", "RU2F24P2", "RU3F24P1", "RU3F24P2"}) add(n);
    for (int i = 1; i <= 16; ++i) add("RU5F24P" + std::to_string(i));
    for (int i = 1; i <= 12; ++i) add("RU1F24P" + std::to_string(i));
    r->Field("RUCOMPAUTO").SetValue("M");
    Chiama("cFnzUSC", "QuadroRU2", r);
    EXPECT_EQ(r->Field("RUCOMPAUTO").Testo(), "A");
    EXPECT_EQ(r->Field("RUCALMAN").Testo(), "N");
    EXPECT_EQ(r->Field("RU5F24P16").Testo(), "X");
    // QuadroRU2 fills the RU5 flags and must leave the RU1 ones alone. Those belong to QuadroRU1,
    // called next on the same record through the partnership class.
    EXPECT_TRUE(r->Field("RU1F24P1").IsEmpty());
    Chiama("cFnzUSP", "QuadroRU1", r);
    EXPECT_EQ(r->Field("RU1F24P12").Testo(), "X");
}

TEST_F(FnzSC, CercaLastRUGivesTheNumberAfterTheLastRowOfTheKey) {
    Insiemi({"FNZSCRU", "FNZSCRU"});
    CreaArchivi("FNZSCRU");
    Pds p;
    ASSERT_TRUE(p.Load("FNZSCRU"));
    ASSERT_GT(p.ApriArchivio(0), 0);
    auto riga = [&](const char* tr, const char* cf, const char* sez, int n) {
        // Layout 56 is the one all rows of this test share. The first three fields identify the
        // series and QUNUQUA numbers the rows within it.
        auto r = p.Record(56);
        r->Field("QQTR").SetValue(tr);
        r->Field("QQCOFI").SetValue(cf);
        r->Field("QRTRSEZ").SetValue(sez);
        r->Field("QUNUQUA").SetValue(n);
        return r;
    };
    auto oRec = riga("A", kCF, "1", 1);
    // oRec is captured by reference, so giving it another record below changes the key that the
    // next search uses.
    auto cerca = [&] {
        auto o = Crea("cFnzUSC");
        Variante v(std::make_shared<OggettoRecord>(oRec));
        return fnChiamaPerNome(o, "fnCercaLastRU", Oggetto::TipoChiamata::Metodo, v).Intero();
    };
    // With the archive still empty the numbering starts at 1.
    EXPECT_EQ(cerca(), 1);
    for (int n = 1; n <= 3; ++n) ASSERT_EQ(riga("A", kCF, "1", n)->Save(1), 0);
    // Rows of another section, another type and another declarant, after and before the key.
    ASSERT_EQ(riga("A", kCF, "2", 9)->Save(1), 0);
    ASSERT_EQ(riga("B", "AAAAAA00A00A000A", "1", 9)->Save(1), 0);
    ASSERT_EQ(riga("A", "AAAAAA00A00A000A", "1", 9)->Save(1), 0);
    EXPECT_EQ(cerca(), 4);
    auto altro = riga("A", kCF, "7", 1);
    oRec = altro;
    // A section without rows starts again at 1, even though the archive now holds rows with other
    // keys on both sides of it.
    EXPECT_EQ(cerca(), 1);
}

// ---- frontispiece and intermediary -------------------------------------------------------------

std::shared_ptr<Record> RecordPRE() {
    // The frontispiece fields the three PRE methods work on, 36 contiguous bytes. The date takes 4
    // bytes in the record but is set and read as yyyymmdd text.
    return RecordProva({{"PRECODICEINTERM", TipoLungo, 0, 4}, {"PREAPPCMB", TipoTesto, 4, 1},     {"PRETELFLAG1", TipoTesto, 5, 1},
                {"PRETELFLAG2", TipoTesto, 6, 1},     {"PRECODFISINT", TipoTesto, 7, 16}, {"PRENISCRALBOCAF", TipoTesto, 23, 5},
                {"PREDATARICPRE", TipoData, 28, 4},   {"PREINVAVTEL", TipoTesto, 32, 1},  {"PRERICEZTEL", TipoTesto, 33, 1},
                {"PREINAVTEL", TipoTesto, 34, 1},     {"PRERIAVTEL", TipoTesto, 35, 1}});
}

TEST_F(FnzSC, TheIntermediaryOfTheArchiveSetsTheFlagsAndTheCommitmentRecord) {
    Insiemi({"FNZSCPRE"});
    CreaArchivi("FNZSCPRE");
    {
        // The inner block ends the life of this handle before the classes under test open the same
        // archive.
        Pds p;
        ASSERT_TRUE(p.Load("FNZSCPRE"));
        ASSERT_GT(p.ApriArchivio(0), 0);
        const std::pair<int, const char*> intermediari[] = {{12, "1"}, {40, "4"}};
        for (const auto& [n, tipo] : intermediari) {
            auto i = p.Record(82);
            i->Field("INTERTIPOREC").SetValue("A");
            i->Field("INTERNELEM").SetValue(n);
            // The last digit keeps the two codes apart: 12 gives CFINTERMEDIARIO2 and 40 gives
            // CFINTERMEDIARIO0, 16 characters each, the full length of PRECODFISINT.
            i->Field("INTERCODFIS").SetValue("CFINTERMEDIARIO" + std::to_string(n % 10));
            i->Field("INTERTIPINTER").SetValue(tipo);
            ASSERT_EQ(i->Save(1), 0);
        }
    }
    struct Caso {
        const char* classe;
        const char* metodo;
        const char* procedura;
        int intermediario;
        int codiceAtteso;
        const char* cmbAtteso;
        const char* flag1;
        const char* flag2;
        const char* cfAtteso;
        const char* precontrib;
        const char* preinterme;
    };
    // Three outcomes of the lookup. Intermediary 12, of type "1", is taken off the record: code 0,
    // tax code emptied, first flag set. Intermediary 40, of type "4", stays, gets its tax code
    // from the archive and sets the second flag. Number 77 is not in the archive: the flags come
    // out as for 40, but the tax code stays as imported.
    const Caso casi[] = {
        {"cFnzUSC", "QuadroFD_PREUSC", "USC", 12, 0, "1", "X", " ", "", "X", " "},
        {"cFnzENC", "QuadroFD_PREENC", "UENC", 40, 40, "2", " ", "X", "CFINTERMEDIARIO0", " ", "X"},
        {"cFnzUSP", "QuadroFD_PREUSP", "USP", 77, 77, "2", " ", "X", "COMEIMPORTATO", " ", "X"},
    };
    for (const auto& c : casi) {
        auto r = RecordPRE();
        r->Field("PRECODICEINTERM").SetValue(c.intermediario);
        // "3" is neither of the expected results, so the "1" or "2" found afterwards must have
        // been written by the method.
        r->Field("PREAPPCMB").SetValue("3");
        r->Field("PRECODFISINT").SetValue("COMEIMPORTATO");
        r->Field("PRENISCRALBOCAF").SetValue("123");
        r->Field("PREDATARICPRE").SetValue("20230615");
        r->Field("PREINVAVTEL").SetValue("X");
        r->Field("PREINAVTEL").SetValue("X");
        Chiama(c.classe, c.metodo, r);
        EXPECT_EQ(r->Field("PRECODICEINTERM").Intero(), c.codiceAtteso) << c.metodo;
        EXPECT_EQ(r->Field("PREAPPCMB").RawValue(), c.cmbAtteso) << c.metodo;
        EXPECT_EQ(r->Field("PRETELFLAG1").RawValue(), c.flag1) << c.metodo;
        EXPECT_EQ(r->Field("PRETELFLAG2").RawValue(), c.flag2) << c.metodo;
        EXPECT_EQ(r->Field("PRECODFISINT").Testo(), c.cfAtteso) << c.metodo;

        // The commitment is a second result of the same call, stored in an archive of its own. It
        // is read back from there because the imported record does not show whether it was
        // written.
        Pds impegni;
        ASSERT_TRUE(impegni.Load("unimpegn"));
        ASSERT_GT(impegni.ApriArchivio(0), 0);
        auto i = impegni.Record(0);
        i->Field("IMPTRANNO").SetValue(2022);
        i->Field("IMPTRPROC").SetValue(c.procedura);
        i->Field("IMPTRCOFIDITTA").SetValue(kCF);
        // The key holds the intermediary code after the method's change. For the company case the
        // row is therefore filed under 0, not under the imported 12.
        i->Field("IMPCODINTER").SetValue(c.codiceAtteso);
        ASSERT_EQ(i->Reposition(false), 0) << c.metodo;
        // The two marks repeat PRETELFLAG1 and PRETELFLAG2 of the imported record: for the company
        // "X" and blank, for the other two blank and "X".
        EXPECT_EQ(i->Field("IMPTRPRECONTRIB").RawValue(), c.precontrib) << c.metodo;
        EXPECT_EQ(i->Field("IMPTRPREINTERME").RawValue(), c.preinterme) << c.metodo;
        EXPECT_EQ(i->Field("IMPTRANNODICH").Intero(), 2023) << c.metodo;
        EXPECT_EQ(i->Field("IMPAVVTEL").Testo(), "2") << c.metodo;
        EXPECT_EQ(i->Field("IMPTRDATA").Testo(), "20230615") << c.metodo;
    }
}

TEST_F(FnzSC, WithoutTheIntermediariesArchiveTheFlagsAndTheCommitmentStillComeAndWithoutMapSetsNothing) {
    // This half has to come first: once CreaArchivi has made the file, the case without an archive
    // can no longer be reached in this test.
    auto r = RecordPRE();
    r->Field("PRECODICEINTERM").SetValue(12);
    r->Field("PREAPPCMB").SetValue("1");
    Chiama("cFnzUSC", "QuadroFD_PREUSC", r);  // no archive: the lookup is skipped
    // Compare with the test above, where 12 was found with type "1" and cleared to 0. With no
    // lookup the number stays, and the flag follows the imported PREAPPCMB.
    EXPECT_EQ(r->Field("PRECODICEINTERM").Intero(), 12);
    EXPECT_EQ(r->Field("PRETELFLAG1").RawValue(), "X");

    CreaArchivi("FNZSCPRE");
    r = RecordPRE();
    r->Field("PREAPPCMB").SetValue("1");
    Chiama("cFnzUSC", "QuadroFD_PREUSC", r);  // archive but no map set: the method ends
    EXPECT_EQ(r->Field("PRETELFLAG1").RawValue(), " ");
}

TEST_F(FnzSC, TheCompanyFrontispieceIsPreparedThenHandedToTheInitialisation) {
    // Stands in for the service that rewrites the frontispiece. It marks byte 40 with the model it
    // was called for, and SEGNO lies on that byte, so "I" or "P" tells which model each class
    // passed. The record must be at least 41 bytes long for this.
    suite::StatoServizi().riscriviFrontespizio = [](const std::string& modello, std::string& b) {
        b[40] = modello == "760" ? 'I' : 'P';
    };
    auto r = RecordProva({{"D6TIPOCONS", TipoTesto, 0, 1}, {"D6TIPOCONS2", TipoTesto, 1, 1}, {"D6DTCESSGRUP", TipoData, 2, 4},
                  {"D6FL760NI", TipoTesto, 6, 1},  {"D6QUADRONI", TipoTesto, 7, 1},  {"SEGNO", TipoTesto, 40, 1}});
    r->Field("D6TIPOCONS").SetValue("1");
    r->Field("D6DTCESSGRUP").SetValue("20221231");
    Chiama("cFnzUSC", "QuadroFD_BBUSC", r);
    EXPECT_EQ(r->Field("D6TIPOCONS2").Testo(), "2");
    EXPECT_TRUE(r->Field("D6QUADRONI").IsEmpty());  // D6FL760NI empty
    EXPECT_EQ(r->Field("SEGNO").Testo(), "I");
    // Checked before the partnership call, so the one call recorded comes from the company method.
    // It must have been given the whole record buffer, not a part of it.
    ASSERT_EQ(suite::StatoServizi().chiamateInitFD.size(), 1u);
    EXPECT_EQ(std::get<2>(suite::StatoServizi().chiamateInitFD[0]), 1);
    EXPECT_EQ(std::get<1>(suite::StatoServizi().chiamateInitFD[0]).size(), r->buffer().size());
    Chiama("cFnzUSP", "QuadroFD_BBUSP", r);
    EXPECT_EQ(r->Field("SEGNO").Testo(), "P");
}

// ---- quadro RS in the record -------------------------------------------------------------------

TEST_F(FnzSC, TheColumn2AChecksFollowTheValuesOnlyInSectionY) {
    auto fai = [](const char* sezione) {
        auto r = RecordProva({{"QQTR", TipoTesto, 0, 1}, {"QQCOFI", TipoTesto, 1, 16}, {"QATRSEZ", TipoTesto, 17, 1}});
        // The names are shifted by one: column 9 drives check 10, and so on up to column 12 and
        // check 13. Columns take bytes 47 to 58 and checks 69 to 72, clear of each other and of
        // the key.
        for (int n = 9; n <= 12; ++n) {
            r->Fields().Add("D6RS2COL2A_" + std::to_string(n), TipoTesto, 20 + 3 * n, 3, 3, 0);
            r->Fields().Add("D6RS2CHECK" + std::to_string(n + 1), TipoTesto, 60 + n, 1, 1, 0);
            // Starting from "0" makes an untouched check visible when the section is not the right
            // one.
            r->Field("D6RS2CHECK" + std::to_string(n + 1)).SetValue("0");
        }
        r->Field("QATRSEZ").SetValue(sezione);
        // 90 gives check "1", 110 gives "2" and 100 leaves "0"; the second 90 shows that the last
        // column is handled like the first.
        const char* valori[] = {"90", "110", "100", "90"};
        for (int n = 9; n <= 12; ++n) r->Field("D6RS2COL2A_" + std::to_string(n)).SetValue(valori[n - 9]);
        return r;
    };
    auto r = Chiama("cFnzUSC", "QuadroRS_SezMul_USC", fai("Y"));
    EXPECT_EQ(r->Field("D6RS2CHECK10").Testo(), "1");
    EXPECT_EQ(r->Field("D6RS2CHECK11").Testo(), "2");
    EXPECT_EQ(r->Field("D6RS2CHECK12").Testo(), "0");
    EXPECT_EQ(r->Field("D6RS2CHECK13").Testo(), "1");
    // The section letter is compared with its case: a lower-case "y" is skipped just like "X".
    for (const char* s : {"y", "X"}) {
        r = Chiama("cFnzUSC", "QuadroRS_SezMul_USC", fai(s));
        for (int n = 10; n <= 13; ++n) EXPECT_EQ(r->Field("D6RS2CHECK" + std::to_string(n)).Testo(), "0") << s;
    }
}

TEST_F(FnzSC, CodesBeginningWith0AreCutToTheirSecondCharacter) {
    // A leading 0 leaves just the second character, so "012" gives "1" and not "12", and a lone
    // "0" gives an empty field. "10" is kept because its 0 is not in front.
    const std::pair<const char*, const char*> casi[] = {{"05", "5"}, {"012", "1"}, {"0", ""}, {"10", "10"}, {"", ""}};
    for (const auto& [valore, atteso] : casi) {
        auto r = RecordProva({{"D8RSTIPORAPPORT", TipoTesto, 0, 3}});
        r->Field("D8RSTIPORAPPORT").SetValue(valore);
        Chiama("cFnzUSC", "QuadroRS_RappFin", r);
        EXPECT_EQ(r->Field("D8RSTIPORAPPORT").Testo(), atteso) << valore;
    }
}

TEST_F(FnzSC, ColumnsFourToSixMoveToOneToThreeInModuleOneOnly) {
    auto fai = [] {
        auto r = std::make_shared<Record>();
        int off = 0;
        // Six groups of six numbered columns, 4 bytes each, one after the other.
        for (const char* s : {"RB1TIPOAGE", "RB1STATO", "RB1AANNODE", "RB1AANNORI", "RB1PROVINCIA", "RB1REDDESE"})
            for (int i = 1; i <= 6; ++i) r->Fields().Add(s + std::to_string(i), TipoTesto, 4 * off++, 4, 4, 0);
        r->Field("RB1STATO1").SetValue("IT");
        r->Field("RB1TIPOAGE5").SetValue("Z");
        return r;
    };
    // The module is read from the telematic file, not from the record, so the same input is tried
    // under both numbers.
    telematico->numeroGruppo = 2;
    auto r = Chiama("cFnzUSC", "QuadroRS2", fai());
    EXPECT_EQ(r->Field("RB1STATO1").Testo(), "IT");
    EXPECT_EQ(r->Field("RB1TIPOAGE5").Testo(), "Z");
    telematico->numeroGruppo = 1;
    r = Chiama("cFnzUSC", "QuadroRS2", fai());
    // The move copies empty columns as well: RB1STATO4 is empty and wipes the "IT" of RB1STATO1.
    // RB1TIPOAGE5 goes to column 2 and is emptied behind it.
    EXPECT_TRUE(r->Field("RB1STATO1").IsEmpty());
    EXPECT_EQ(r->Field("RB1TIPOAGE2").Testo(), "Z");
    EXPECT_TRUE(r->Field("RB1TIPOAGE5").IsEmpty());
}

TEST_F(FnzSC, TheZfuRowTakesTheDataOfItsSecondRecord) {
    auto r = std::make_shared<Record>();
    // Two halves of 2048 bytes. The letters show where each byte comes from: K for the first 22, a
    // for the rest of the first half, b for the second half.
    std::string b(4096, 'a');
    b.replace(0, 22, std::string(22, 'K'));
    b.replace(2048, 2048, std::string(2048, 'b'));
    r->setBuffer(b);
    Chiama("cFnzUSC", "QuadroRS_ElebZFU_Man", r);
    EXPECT_EQ(r->buffer().substr(0, 22), std::string(22, 'K'));
    // The copy starts after the 22 leading bytes and is 2025 long, so it ends at byte 2046. Byte
    // 2047 keeps its "a", and the second half is not changed.
    EXPECT_EQ(r->buffer().substr(22, 2025), std::string(2025, 'b'));
    EXPECT_EQ(r->buffer().substr(2047), "a" + std::string(2048, 'b'));
    // 2070 is 2048 plus 22: a second half with room for its leading bytes and no data after them.
    // Content and length must come back as they were.
    r->setBuffer(std::string(2070, 'c'));
    Chiama("cFnzUSC", "QuadroRS_ElebZFU_Man", r);
    EXPECT_EQ(r->buffer(), std::string(2070, 'c'));
}

// ---- quadro RS rows of their own -----------------------------------------------------------------

class FnzSCRighe : public FnzSC {
protected:
    void SetUp() override {
        // The base comes first because the archive is created in the folders it prepares.
        FnzSC::SetUp();
        CreaArchivi("RD6QA101");
        ASSERT_TRUE(rs.Load("RD6QA101"));
        ASSERT_GT(rs.ApriArchivio(0), 0);
    }
    // Looks a row up by its full key: type, declarant, section and number. The layout has to be
    // the one the row was written with, or its fields are read from the wrong places. The null
    // returned when there is no such row is what the tests use to prove that nothing was written.
    std::shared_ptr<Record> Letta(const char* tr, const char* sez, int n, int layout) {
        auto r = rs.Record(layout);
        r->Field("QQTR").SetValue(tr);
        r->Field("QQCOFI").SetValue(kCF);
        r->Field("QATRSEZ").SetValue(sez);
        r->Field("QUNUQUA").SetValue(n);
        return r->Reposition(false) == 0 ? r : nullptr;
    }
    Pds rs;
};

TEST_F(FnzSCRighe, StateAidWritesOneTotalsRowPerCodeAndCode999StaysInTheRecord) {
    auto aiuto = [&](const char* codice, double importo) {
        // The imported row has type "A" and layout 17; the total goes to a row of type "T" and
        // layout 18, whose number is the aid code itself, so code "12" is found under 12.
        auto r = rs.Record(17);
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCF);
        r->Field("QATRSEZ").SetValue("F");
        r->Field("QUNUQUA").SetValue(1);
        r->Field("QACODIC").SetValue(7);
        r->Field("QACODICEAIUTO").SetValue(codice);
        r->Field("QATOT_AIUTOSPET").SetValue(importo);
        return Chiama("cFnzUSC", "QuadroRS_AiutiStato", r);
    };
    auto r = aiuto("999", 50);
    // Code 999 has its total in a field of the imported record and gets no row.
    EXPECT_EQ(r->Field("QATOT_A_SPET999").Testo(), "50.00");
    EXPECT_EQ(Letta("T", "F", 999, 18), nullptr);
    aiuto("12", 100);
    auto riga = Letta("T", "F", 12, 18);
    ASSERT_NE(riga, nullptr);
    EXPECT_EQ(riga->Field("QAIMP_AIUTOSPET").Testo(), "100.00");
    EXPECT_EQ(riga->Field("QACODIC").Intero(), 7);
    aiuto("12", 30);
    // A second aid with the same code replaces the total: 30.00, not the sum 130.00.
    EXPECT_EQ(Letta("T", "F", 12, 18)->Field("QAIMP_AIUTOSPET").Testo(), "30.00");
}

TEST_F(FnzSCRighe, RowsJoinTheDeclarationsBatchAndANonNumericCodeEndsTheMethodSilently) {
    // Section and number are left unset here, yet the totals row is looked up in section "F": the
    // method sets the row's section itself.
    auto aiuto = [&](const char* codice) {
        auto r = rs.Record(17);
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCF);
        r->Field("QACODICEAIUTO").SetValue(codice);
        r->Field("QATOT_AIUTOSPET").SetValue(5.0);
        Chiama("cFnzUSC", "QuadroRS_AiutiStato", r);
    };
    importazione::InizioDichiarazione();
    aiuto("12");
    importazione::FineDichiarazione(false);  // the declaration dropped: its rows with it
    EXPECT_EQ(Letta("T", "F", 12, 18), nullptr);
    importazione::InizioDichiarazione();
    aiuto("12");
    // This comes after a good row in the same batch: the failure must neither undo that row nor
    // leave one numbered 0, and unlike the quadro RT methods it shows no message.
    aiuto("abc");
    importazione::FineDichiarazione(true);
    EXPECT_NE(Letta("T", "F", 12, 18), nullptr);
    EXPECT_EQ(Letta("T", "F", 0, 18), nullptr);
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

TEST_F(FnzSCRighe, GrandfatheringWritesACountryRowPerCodeAndClearsTheImportedRecord) {
    // The method takes the country names from this table, so it has to be in place before the
    // calls.
    ASSERT_TRUE(importazione::PosaTabellaPaesiDemo(nullptr));
    auto fai = [&] {
        auto r = rs.Record(20);
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCF);
        r->Field("QATRSEZ").SetValue("G");
        r->Field("QUNUQUA").SetValue(5);
        r->Field("QA1_COD_EST_PB5").SetValue("029");
        // A code that is not in the table: its row is still written, with the description left
        // empty.
        r->Field("QA1_COD_EST_PB7").SetValue("ZZZZ");
        return r;
    };
    // Under module 1 the method does nothing: the record keeps its number 5 and no country row
    // appears.
    telematico->numeroGruppo = 1;
    auto r = Chiama("cFnzUSC", "QuadroRS_GrandFathering", fai());
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 5);
    EXPECT_EQ(Letta("A", "h", 6, 19), nullptr);

    telematico->numeroGruppo = 2;
    r = Chiama("cFnzUSC", "QuadroRS_GrandFathering", fai());
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 0);  // not saved by the import
    EXPECT_TRUE(r->Field("QA1_COD_EST_PB5").IsEmpty());
    // The rows go to section "h", in lower case, with a number one above the column's: PB5 is
    // stored as 6 and PB7 as 8. Columns without a code give no row.
    auto sei = Letta("A", "h", 6, 19), otto = Letta("A", "h", 8, 19);
    ASSERT_NE(sei, nullptr);
    ASSERT_NE(otto, nullptr);
    EXPECT_EQ(sei->Field("QA1_COD_EST_PB").Testo(), "029");
    EXPECT_EQ(sei->Field("QA1DESCRSTESPB").Testo(), "FRANCIA");
    EXPECT_FALSE(sei->Field("QA1DESCRSTESPB").IsEmpty());
    EXPECT_TRUE(otto->Field("QA1DESCRSTESPB").IsEmpty());
    EXPECT_EQ(Letta("A", "h", 5, 19), nullptr);
    EXPECT_EQ(Letta("A", "h", 7, 19), nullptr);
}

TEST_F(FnzSCRighe, EveryConsortiumPairKeepsARowOfItsOwn) {
    // A row stored under the number after the imported one.
    auto stored = rs.Record(5);
    stored->Field("QQTR").SetValue("A");
    stored->Field("QQCOFI").SetValue(kCF);
    stored->Field("QATRSEZ").SetValue("K");
    // Number 3 is the one that would follow the imported record's 2. Taking it without looking
    // would overwrite this row.
    stored->Field("QUNUQUA").SetValue(3);
    stored->Field("D7RSCNCODFISC").SetValue("GIASCRITTO");
    ASSERT_EQ(stored->Save(1), 0);

    auto r = rs.Record(5);
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(kCF);
    r->Field("QATRSEZ").SetValue("K");
    r->Field("QUNUQUA").SetValue(2);
    const char* coppie[][2] = {{"PRIMA", "1"}, {"SECONDA", "2"}, {"TERZA", "3"}, {"", ""}};
    for (int k = 1; k <= 4; ++k) {
        // The first pair has no number in its field names; the others carry 2, 3 and 4.
        const std::string s = k == 1 ? "" : std::to_string(k);
        r->Field("D7RSCNCODFISC" + s).SetValue(coppie[k - 1][0]);
        r->Field("D7RSCNRITENUTE" + s).SetValue(coppie[k - 1][1]);
    }
    r = Chiama("cFnzUSC", "QuadroRS1_Consorzi", r);
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 2);
    // The first pair stays in the imported record under its own number. The second and third go to
    // the first free numbers, 4 and 5, since 3 is taken; the fourth is empty and gets no row.
    EXPECT_EQ(r->Field("D7RSCNCODFISC").Testo(), "PRIMA");
    EXPECT_EQ(Letta("A", "K", 3, 5)->Field("D7RSCNCODFISC").Testo(), "GIASCRITTO");
    auto quattro = Letta("A", "K", 4, 5), cinque = Letta("A", "K", 5, 5);
    ASSERT_NE(quattro, nullptr);
    ASSERT_NE(cinque, nullptr);
    EXPECT_EQ(quattro->Field("D7RSCNCODFISC").Testo(), "SECONDA");
    EXPECT_EQ(quattro->Field("D7RSCNRITENUTE").Testo(), "2.00");
    EXPECT_EQ(cinque->Field("D7RSCNCODFISC").Testo(), "TERZA");
    EXPECT_EQ(Letta("A", "K", 6, 5), nullptr);
}

// ---- quadri NI and RI ----------------------------------------------------------------------------

TEST_F(FnzSC, QuadroRIWritesTheArt9RowThenTheArt13RowInModuleOne) {
    CreaArchivi("RD6QRI03");
    Pds ri;
    ASSERT_TRUE(ri.Load("RD6QRI03"));
    ASSERT_GT(ri.ApriArchivio(0), 0);
    auto fai = [&] {
        auto r = ri.Record(0);
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCF);
        r->Field("QUNUQUA").SetValue(1);
        r->Field("QRICODIC").SetValue(7);
        r->Field("QRI3RPART9").SetValue(10.0);
        r->Field("QRI3RNNCART9").SetValue(4.0);
        r->Field("QRI3IMPSART13").SetValue(13.0);
        return r;
    };
    telematico->numeroGruppo = 2;
    Chiama("cFnzUSC", "QuadroRIUSC", fai());
    // Used for both modules. It returns null when the row is missing, which is the expected result
    // under module 2.
    auto riga = [&](int n) {
        auto r = ri.Record(0);
        r->Field("QQCOFI").SetValue(kCF);
        r->Field("QUNUQUA").SetValue(n);
        return r->Reposition(false) == 0 ? r : nullptr;
    };
    EXPECT_EQ(riga(1), nullptr);
    telematico->numeroGruppo = 1;
    Chiama("cFnzUSC", "QuadroRIUSC", fai());
    // One imported record becomes two rows, numbered 1 and 2, and QRI3ART_9_13 holds the same 1 or
    // 2 to tell them apart.
    auto art9 = riga(1), art13 = riga(2);
    ASSERT_NE(art9, nullptr);
    ASSERT_NE(art13, nullptr);
    EXPECT_EQ(art9->Field("QRI3ART_9_13").Testo(), "1");
    EXPECT_EQ(art9->Field("QRI3RISPOSMAT").Testo(), "10.00");
    EXPECT_EQ(art9->Field("QRI3NONCOMP").Testo(), "4.00");
    EXPECT_EQ(art13->Field("QRI3ART_9_13").Testo(), "2");
    EXPECT_EQ(art13->Field("QRI3IMPSOST").Testo(), "13.00");
    // The second row must not inherit the amounts written for the first.
    EXPECT_TRUE(art13->Field("QRI3RISPOSMAT").IsEmpty());
    for (auto& r : {art9, art13}) {
        EXPECT_EQ(r->Field("QRI3DEF").Testo(), "N");
        EXPECT_EQ(r->Field("QRI3CALCMAN").Testo(), "S");
        EXPECT_EQ(r->Field("QRICODIC").Intero(), 7);
    }
}

TEST_F(FnzSC, QuadroNIMarksTheCompanysAnagraphicRecordInModuleOne) {
    CreaArchivi("RD6ANAG6");
    Pds a;
    std::shared_ptr<Record> r;
    // The helper reports trouble through fatal assertions of its own, which would not stop this
    // test; the wrapper does, before r is used.
    ASSERT_NO_FATAL_FAILURE(classi_sc::AnagraficaSocieta(a, kCF, r));
    ASSERT_EQ(r->Save(1), 0);
    auto segno = [&] {
        auto l = a.Record(0);
        l->Field("D6TR").SetValue("A");
        l->Field("D6COFI").SetValue(kCF);
        EXPECT_EQ(l->Reposition(false), 0);
        // The mark is read straight from the stored bytes, at offset 179 counted from 0.
        return l->buffer().substr(179, 1);
    };
    telematico->numeroGruppo = 2;
    // The record passed is empty, so the company to mark cannot come from it; the fixture's
    // telematic file is what names it.
    Chiama("cFnzUSC", "sbQuadroNI", std::make_shared<Record>());
    EXPECT_EQ(segno(), " ");
    telematico->numeroGruppo = 1;
    Chiama("cFnzUSC", "sbQuadroNI", std::make_shared<Record>());
    EXPECT_EQ(segno(), "X");
}

}  // namespace

namespace {

// ---- quadro RQ of the carries --------------------------------------------------------------------

TEST_F(FnzSC, TheLossesCarryMakesTheTwoSection3RecordsOfQuadroRQOnce) {
    CreaArchivi("RD6RQ01");
    Pds rq;
    ASSERT_TRUE(rq.Load("RD6RQ01"));
    ASSERT_GT(rq.ApriArchivio(0), 0);
    auto letto = [&](int modulo) {
        auto r = rq.Record(0);
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCF);
        r->Field("QRHTRSEZ").SetValue("3");
        r->Field("QUNUQUA").SetValue(modulo);
        return r->Reposition(false) == 0 ? r : nullptr;
    };
    // The input record has no fields: declarant and company code in the new rows come from the
    // fixture's file.
    Chiama("cFnzUSC", "sbQuadroRS_PerditeAdd", std::make_shared<Record>());
    auto zero = letto(0), uno = letto(1);
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(uno, nullptr);
    EXPECT_EQ(zero->Field("QRQCALMAN").Testo(), "S");
    EXPECT_EQ(zero->Field("QRQDEFINI").Testo(), "N");
    EXPECT_EQ(zero->Field("QRHCODIC").Intero(), 7);
    EXPECT_TRUE(uno->Field("QRQCALMAN").IsEmpty());
    EXPECT_EQ(uno->Field("QRHCODIC").Intero(), 7);

    // Both exist: module 0 keeps its stored fields and gets the switch again; module 1 untouched.
    zero->Field("QRQCALMAN").SetValue("N");
    zero->Field("QRQDEFINI").SetValue("S");
    zero->Field("QRQ2RSART84").SetValue("X");
    ASSERT_EQ(zero->Save(1), 0);
    uno->Field("QRQ2RSART84").SetValue("Y");
    ASSERT_EQ(uno->Save(1), 0);
    Chiama("cFnzUSC", "sbQuadroRS_PerditeAdd", std::make_shared<Record>());
    zero = letto(0);
    EXPECT_EQ(zero->Field("QRQCALMAN").Testo(), "S");
    EXPECT_EQ(zero->Field("QRQDEFINI").Testo(), "S");
    EXPECT_EQ(zero->Field("QRQ2RSART84").Testo(), "X");
    EXPECT_EQ(letto(1)->Field("QRQ2RSART84").Testo(), "Y");
    int n = 0;
    // Counts the whole archive: MoveFirst while n is 0, MoveNext afterwards, until one returns
    // non-zero. Two rows mean that the second call added no duplicates.
    for (auto r = rq.Record(0); n == 0 ? r->MoveFirst() == 0 : r->MoveNext() == 0;) ++n;
    EXPECT_EQ(n, 2);
}

TEST_F(FnzSC, TheRQRecordsNeedTheirFileAndTheOtherCarryMembersDoNothing) {
    Chiama("cFnzUSC", "sbQuadroRS_PerditeAdd", std::make_shared<Record>());  // no "\red6\qrh"
    // The method must not create the folder or the archive when they are missing.
    EXPECT_FALSE(std::filesystem::exists(radice / "red6"));
    auto r = RecordProva({{"X", TipoTesto, 0, 2}});
    r->Field("X").SetValue("AB");
    for (const char* m : {"sbQuadroRS_PerditeAdd_2", "sbQuadroRS_PerditeAdd_3", "sbQuadroRS_PerditeAdd_4"})
        EXPECT_EQ(Chiama("cFnzUSC", m, r)->Field("X").Testo(), "AB") << m;
}

}  // namespace
