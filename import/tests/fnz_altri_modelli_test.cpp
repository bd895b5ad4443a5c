// The post-import classes of the VAT, IRAP and 770 returns, called by name as the import calls
// them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/registro.h"
#include "import/dispatcher.h"
#include "import/fnz_altri_modelli.h"
#include "import/importazione.h"
#include "import/modcontr.h"
#include "import/testo.h"
#include "import_fixture.h"
#include "isam/isam.h"
#include "ret/dichiarazione.h"
#include "ret/kelunibusarc01.h"
#include "telem/kelts_caching.h"
#include "services/librerie_altri_modelli.h"
#include "services/servizisuite.h"

namespace {

class FnzAltri : public ::testing::Test, protected CartelleImportazione {
protected:
    // Tax code and company 7 belong together: the return made in SetUp and the record written by
    // AnagraficaUnica both use this pair, and lookups from one to the other depend on it.
    static constexpr const char* kCF = "RSSMRA80A01H501U";

    void SetUp() override {
        Prepara("fnzaltri");
        auto f = std::make_shared<FileTelematicoProva>();
        f->dichiarazione = std::make_unique<DichiarazioneProva>(kCF, 7);
        // The same object is held by the fixture and by the shared state, so a test can change the
        // return's regime or append switch through telematico and the called class sees it.
        telematico = f;
        ModContr::Stato().FileTelematico = f;
        ModContr::Stato().Childapp = std::make_shared<ChildApp>();
        importazione::AzzeraImportazione();
        suite::AzzeraStatoServizi();
        suite::AzzeraLibrerieAltriModelli();
        RegistraClassi_FnzAltriModelli();
    }
    void TearDown() override {
        // Registrations are not tied to the fixture's lifetime. The names are removed in their
        // full form, prefix included.
        for (const char* c : {"cFnzIVA", "cFnzIRA", "cFnz770"})
            suite::RimuoviClasse(std::string(importazione::PrefissoProgId) + c);
        suite::AzzeraLibrerieAltriModelli();
        suite::AzzeraStatoServizi();
        telematico.reset();
        Ripristina();
    }

    // Takes the path of the import itself: class and method are texts, resolved at run time. Many
    // tests go on reading the record they passed in, so changes have to arrive in that same object
    // as well as in the returned one.
    std::shared_ptr<Record> Chiama(const std::string& classe, const std::string& metodo, std::shared_ptr<Record> r) {
        return ChiamaPostImportazione(classe, metodo, std::move(r));
    }
    // The declarant (company code 7) in the shared anagraphic archive.
    void AnagraficaUnica() {
        Pds u;
        // An ASSERT leaves only this helper, not the test that called it. Callers that depend on
        // the record wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(u.Load("REDUNICA"));
        ASSERT_GT(u.ApriArchivio(0), 0);
        auto r = u.Record(0);
        r->Field("AUTR").SetValue("A");
        r->Field("AUCODNO").SetValue(7);
        r->Field("AUCODFI").SetValue(kCF);
        ASSERT_EQ(r->Save(1), 0);
    }
    // An archive of a descriptor, created empty (also one of an outside procedure).
    void CreaArchivio(const char* descrittore) {
        Pds p;
        ASSERT_TRUE(p.Load(descrittore)) << p.UltimoErrore();
        const ArchivioDescrittore* a = p.Descrizione().Archivio(0);
        ASSERT_NE(a, nullptr);
        // The file is built from the definition of the descriptor's first archive and is not left
        // open. Its path is the one named in the descriptor, so the class under test finds it
        // there.
        ASSERT_EQ(ais_build(a->nome.c_str(), Pds::DefinizioneDa(p.Descrizione(), 0)), 0);
    }
    std::shared_ptr<FileTelematicoProva> telematico;
};

// ---- VAT -----------------------------------------------------------------------------------------

TEST_F(FnzAltri, VatFrontispieceSetsThePersonTypeThenHandsTheBufferToTheVatLibrary) {
    // Offset 10 lies inside ALTRO, which covers 6 to 15, so the mark cannot disturb the two fields
    // checked and proves that the library's changes come back into the record.
    suite::StatoLibrerieAltriModelli_().riscriviFrontespizioIva = [](std::string& b) { b[10] = 'Z'; };
    // A first name gives F, an empty one G. Both start from "Q", so a type that was never written
    // would show.
    for (auto [nome, tipo] : {std::pair{"MARIO", "F"}, std::pair{"", "G"}}) {
        auto r = RecordProva({{"FRDNOMEC", TipoTesto, 0, 5}, {"FRDTPERS", TipoTesto, 5, 1}, {"ALTRO", TipoTesto, 6, 10}});
        r->Field("FRDNOMEC").SetValue(nome);
        r->Field("FRDTPERS").SetValue("Q");
        r = Chiama("cFnzIVA", "QuadroFDIVA", r);
        EXPECT_EQ(r->Field("FRDTPERS").Testo(), tipo) << nome;
        EXPECT_EQ(r->buffer()[10], 'Z');
    }
    const auto& c = suite::StatoLibrerieAltriModelli_().chiamateInitFDIva;
    ASSERT_EQ(c.size(), 2u);
    // Character 5 of the buffer is FRDTPERS. Finding G there shows that the type was set before
    // the library was called.
    EXPECT_EQ(std::get<0>(c[1]).substr(5, 1), "G");
    EXPECT_EQ(std::get<1>(c[1]), 0);
    EXPECT_EQ(std::get<2>(c[1]), 1);
}

TEST_F(FnzAltri, VatCommitmentCodeBecomesTheTwoFlags) {
    // The code arrives in QAFLAGCONTR, which is also the first of the two flags, so the method has
    // to read it before overwriting it.
    struct Caso {
        const char* codice;
        const char* contr;
        const char* sogg;
    };
    // Code 1 gives X and blank, code 2 blank and X. Codes "0" and blank leave both fields alone,
    // which is why the second one keeps its "Q".
    for (const Caso& k : {Caso{"1", "X", " "}, Caso{"2", " ", "X"}, Caso{"0", "0", "Q"}, Caso{" ", " ", "Q"}}) {
        auto r = RecordProva({{"QAFLAGCONTR", TipoTesto, 0, 1}, {"QAFLAGSOGGTRAS", TipoTesto, 1, 1}});
        // Raw values are used on both sides, because the difference between a blank and another
        // character is what is being tested.
        r->Field("QAFLAGCONTR").SetRawValue(k.codice);
        r->Field("QAFLAGSOGGTRAS").SetRawValue("Q");
        Chiama("cFnzIVA", "QuadroPREIVA", r);
        EXPECT_EQ(r->Field("QAFLAGCONTR").RawValue(), k.contr) << k.codice;
        EXPECT_EQ(r->Field("QAFLAGSOGGTRAS").RawValue(), k.sogg) << k.codice;
    }
}

TEST_F(FnzAltri, VatQuadroVaUpdatesOnlyAStoredQuadroDaOfRegimeQ) {
    // Passes one imported row to the method. The regime is not part of the row: it is taken from
    // the return, so it has to be set before the call.
    auto va = [&](const char* tipo, const char* codice) {
        auto r = RecordProva({{"CODATT2004", TipoTesto, 0, 6}, {"QCODFIS", TipoTesto, 6, 16}, {"QTIPOREC", TipoTesto, 22, 1}});
        r->Field("CODATT2004").SetValue(codice);
        r->Field("QCODFIS").SetValue(kCF);
        r->Field("QTIPOREC").SetValue(tipo);
        Chiama("cFnzIVA", "QuadroVAIVA", r);
    };
    // No VAT archive (the procedure holds no return): nothing is laid in its place.
    telematico->dichiarazione->regime = "Q";
    va("1", "471110");
    EXPECT_FALSE(std::filesystem::exists(radice / "iva" / "quadriva.db"));

    CreaArchivio("IVADAEQU");
    Pds da;
    ASSERT_TRUE(da.Load("IVADAEQU"));
    ASSERT_GT(da.ApriArchivio(0), 0);
    auto r = da.Record(0);
    r->Field("QREGIIVA").SetValue("Q");
    r->Field("QCODFIS").SetValue(kCF);
    r->Field("QLETQUAD").SetValue("DA");
    r->Field("QTIPOREC").SetValue("1");
    // The value "000000" marks the stored row as untouched. The checks below can then tell a
    // skipped update from one that wrote something.
    r->Field("QDAECATT08").SetValue("000000");
    ASSERT_EQ(r->Save(1), 0);
    // Reads the row afresh by its four key fields, where Reposition returning 0 means found. A
    // missing row gives "assente", so it cannot be confused with a row whose code is empty.
    auto letto = [&](const char* tipo) -> std::string {
        auto l = da.Record(0);
        l->Field("QREGIIVA").SetValue("Q");
        l->Field("QCODFIS").SetValue(kCF);
        l->Field("QLETQUAD").SetValue("DA");
        l->Field("QTIPOREC").SetValue(tipo);
        return l->Reposition(false) == 0 ? l->Field("QDAECATT08").Testo() : "assente";
    };

    // From here one condition is broken at a time: another regime, then an empty code, then a type
    // without a stored row. The last must not insert one. Only the final call meets them all and
    // changes the code.
    telematico->dichiarazione->regime = "N";
    va("1", "111111");
    EXPECT_EQ(letto("1"), "000000");
    telematico->dichiarazione->regime = "Q";
    va("1", "");
    EXPECT_EQ(letto("1"), "000000");
    va("2", "222222");
    EXPECT_EQ(letto("2"), "assente");
    va("1", "471110");
    EXPECT_EQ(letto("1"), "471110");
}

TEST_F(FnzAltri, VatQuadriVeAndVhAndTheDispatcherTag) {
    auto r = RecordProva({{"X", TipoTesto, 0, 4}});
    r->Field("X").SetValue("abcd");
    // The dispatcher takes no arguments. Record and function name have to be placed in the current
    // archive before Elabora is called.
    ModContr::Stato().ArchivioCorrente.Record = r;
    CGestFunzioni d;
    // The three names cover a changed letter case and a method that does not exist. None of them
    // may raise an error, set an archive number or touch the buffer.
    for (const char* f : {"cFnzIVA.QuadroVEIVA", "CFNZIVA.QuadroVHIVA", "cfnziva.NonEsiste"}) {
        ModContr::Stato().ArchivioCorrente.FunzionePostImportazione = f;
        d.Elabora();
        EXPECT_EQ(d.NumArchivio(), 0);
    }
    EXPECT_EQ(ModContr::Stato().ArchivioCorrente.Record->buffer(), "abcd");
}

// ---- IRAP ----------------------------------------------------------------------------------------

std::shared_ptr<Record> FrontespizioIrap() {
    // The record is 10 bytes long. ALTRO reaches to offset 9, the byte that the library hook below
    // marks.
    return RecordProva({{"IRFDUNICODISP", TipoTesto, 0, 1}, {"IRFDUNICO", TipoTesto, 1, 1}, {"IRFDNATGIU", TipoIntero, 2, 2},
                {"ALTRO", TipoTesto, 4, 6}});
}

TEST_F(FnzAltri, IrapFrontispieceConvertsTheCodeAndCallsTheModelsLibrary) {
    struct Caso {
        const char* disp;
        const char* unico;
    };
    // Codes 1, 2 and 3 become 2, 3 and 4, and 4 stays 4. An empty code or 7 leaves the preset "9"
    // in the target.
    for (const Caso& k : {Caso{"1", "2"}, Caso{"2", "3"}, Caso{"3", "4"}, Caso{"4", "4"}, Caso{"", "9"}, Caso{"7", "9"}}) {
        auto r = FrontespizioIrap();
        r->Field("IRFDUNICODISP").SetValue(k.disp);
        r->Field("IRFDUNICO").SetValue("9");
        Chiama("cFnzIRA", "QuadroFD_FDIRA", r);
        EXPECT_EQ(r->Field("IRFDUNICO").Testo(), k.unico) << k.disp;
    }
    // "RPF23" is neither 750 nor 760: no library, the buffer is still written back.
    EXPECT_TRUE(suite::StatoLibrerieAltriModelli_().chiamateAggiornaIR.empty());

    suite::StatoLibrerieAltriModelli_().riscriviIR = [](const std::string&, std::string& t) { t[9] = 'L'; };
    struct Modello {
        const char* kind;
        const char* libreria;
    };
    // The library is chosen by the file's model text, so this file returns whatever text a case
    // assigns. "750" and "760B" are both expected to be recognised.
    class FileModello : public FileTelematicoProva {
    public:
        std::string modello;
        std::string Modello() const override { return modello; }
    };
    for (const Modello& m : {Modello{"750", "KelRd5IRAPW32"}, Modello{"760B", "KelRd6IRAPW32"}}) {
        auto f = std::make_shared<FileModello>();
        f->modello = m.kind;
        f->dichiarazione = std::make_unique<DichiarazioneProva>(kCF, 7);
        // Replaces the file that the fixture placed in the shared state. From here on, telematico
        // is no longer the one the class reads.
        ModContr::Stato().FileTelematico = f;
        auto r = FrontespizioIrap();
        r->Field("IRFDUNICODISP").SetValue("3");
        Chiama("cFnzIRA", "QuadroFD_FDIRA", r);
        const auto& c = suite::StatoLibrerieAltriModelli_().chiamateAggiornaIR.back();
        EXPECT_EQ(std::get<0>(c), m.libreria);
        // The library works on 4096 bytes although the record has 10. What comes back has to be
        // cut to the record's own length, as the size check further down requires.
        EXPECT_EQ(std::get<1>(c).size(), 4096u);
        EXPECT_EQ(std::get<1>(c)[1], '4');  // the library sees the converted code
        EXPECT_EQ(std::get<2>(c), 1);
        EXPECT_EQ(r->buffer().size(), 10u);
        EXPECT_EQ(r->buffer()[9], 'L');
        EXPECT_EQ(r->Field("IRFDUNICO").Testo(), "4");
    }
}

TEST_F(FnzAltri, IrapLegalNature15Or55TurnsTheAppendSwitchOffAndNothingTurnsItOn) {
    for (auto [natura, atteso] : {std::pair{55, false}, std::pair{15, false}, std::pair{14, true}}) {
        // Set to true on each pass, because natures 55 and 15 switch it off and would otherwise
        // hide that 14 leaves it on.
        telematico->dichiarazione->accoda = true;
        auto r = FrontespizioIrap();
        r->Field("IRFDNATGIU").SetValue(natura);
        Chiama("cFnzIRA", "QuadroFD_FDIRA", r);
        EXPECT_EQ(telematico->dichiarazione->accoda, atteso) << natura;
    }
    // The opposite direction: starting from false, a frontispiece without any nature must not
    // switch it on again.
    telematico->dichiarazione->accoda = false;
    Chiama("cFnzIRA", "QuadroFD_FDIRA", FrontespizioIrap());
    EXPECT_FALSE(telematico->dichiarazione->accoda);
}

TEST_F(FnzAltri, IrapPresentationTakesTheIntermediaryWritesTheCommitmentAndRenamesTheProcedure) {
    auto& s = ModContr::Stato();
    auto p = std::make_shared<PdsLoader>();
    ASSERT_TRUE(p->Load("FNZIRAPRE")) << p->UltimoErrore();
    // The method finds the intermediaries through the loaded descriptor sets of the shared state.
    // The next test leaves this step out and so runs without the table.
    s.DescrittoriCaricati.push_back(p);
    ASSERT_GT(p->ApriArchivio(0), 0);
    for (auto [n, cf, tipo] : {std::tuple{11, "CAFCAF00A01H501U", "1"}, std::tuple{12, "PRFPRF00A01H501U", "3"}}) {
        // Layout number and archive number are separate: layout 4 describes a record in archive 0,
        // so the record has to be attached to that handle before it is saved.
        auto i = p->Record(4);
        i->Attach(p->Handle(0));
        i->Field("INTERTIPOREC").SetValue("A");
        // The element number is the code by which a return names its intermediary in
        // IPRECODINTERM. Number 11 is stored with kind "1", number 12 with kind "3", and this kind
        // decides which way the return goes below.
        i->Field("INTERNELEM").SetValue(n);
        i->Field("INTERCODFIS").SetValue(cf);
        i->Field("INTERTIPINTER").SetValue(tipo);
        ASSERT_EQ(i->Save(1), 0);
    }
    // Builds a presentation that already carries a registration number, a date and a notice flag.
    // The checks can then see what is kept and what is cleared for each kind of intermediary.
    auto pre = [&](int codice, int impegno) {
        auto r = RecordProva({{"IPRECODINTERM", TipoLungo, 0, 4}, {"IPREFFCFINT", TipoTesto, 4, 16},
                      {"IPREFFNISCAL", TipoTesto, 20, 5}, {"IPREIMPTRA", TipoIntero, 25, 2},
                      {"IPREDATIMP", TipoTesto, 27, 8}, {"IPREINVAVV", TipoTesto, 35, 1},
                      {"PRECODFI", TipoTesto, 36, 16}, {"PRETELFLAG1", TipoTesto, 52, 1},
                      {"PRETELFLAG2", TipoTesto, 53, 1}});
        r->Field("IPRECODINTERM").SetValue(codice);
        r->Field("IPREFFNISCAL").SetValue("12345");
        r->Field("IPREIMPTRA").SetValue(impegno);
        r->Field("IPREDATIMP").SetValue("20230615");
        r->Field("IPREINVAVV").SetValue("X");
        r->Field("PRECODFI").SetValue(kCF);
        return Chiama("cFnzIRA", "QuadroFD_PREIRA", r);
    };
    // The name is changed by the first call, from 750 to IRA5. Further calls meet the changed name
    // and must leave it as it is, which the repeated check after the third call covers.
    importazione::Importazione().Procedura = "750";
    // A CAF of the declarant's own: the return counts as the declarant's.
    auto caf = pre(11, 2);
    EXPECT_EQ(caf->Field("IPREIMPTRA").Intero(), 1);
    EXPECT_EQ(caf->Field("IPRECODINTERM").Intero(), 0);
    EXPECT_TRUE(caf->Field("IPREFFCFINT").IsEmpty());
    EXPECT_TRUE(caf->Field("IPREFFNISCAL").IsEmpty());
    EXPECT_EQ(caf->Field("PRETELFLAG1").RawValue(), "X");
    EXPECT_EQ(caf->Field("PRETELFLAG2").RawValue(), " ");
    EXPECT_EQ(importazione::Importazione().Procedura, "IRA5");
    // An outside professional, and an unknown code: the intermediary prepared it.
    auto prof = pre(12, 2);
    EXPECT_EQ(prof->Field("IPREFFCFINT").Testo(), "PRFPRF00A01H501U");
    EXPECT_EQ(prof->Field("IPRECODINTERM").Intero(), 12);
    EXPECT_EQ(prof->Field("PRETELFLAG1").RawValue(), " ");
    EXPECT_EQ(prof->Field("PRETELFLAG2").RawValue(), "X");
    auto ignoto = pre(99, 0);
    EXPECT_TRUE(ignoto->Field("IPREFFCFINT").IsEmpty());
    EXPECT_EQ(ignoto->Field("IPREFFNISCAL").Testo(), "12345");
    EXPECT_EQ(importazione::Importazione().Procedura, "IRA5");

    Pds imp;
    ASSERT_TRUE(imp.Load("UNIMPEGN"));
    ASSERT_GT(imp.ApriArchivio(0), 0);
    // Looks up one commitment by its full key. The procedure part is the changed name IRA5, and
    // the year is 2022, not the 2023 of the commitment date. A null result means there is no such
    // record.
    auto letto = [&](int intermediario) {
        auto r = imp.Record(0);
        r->Field("IMPTRANNO").SetValue(2022);
        r->Field("IMPTRPROC").SetValue("IRA5");
        r->Field("IMPTRCOFIDITTA").SetValue(kCF);
        r->Field("IMPCODINTER").SetValue(intermediario);
        return r->Reposition(false) == 0 ? r : nullptr;
    };
    // The first return lost its intermediary code, so its commitment is filed under 0. The second
    // is under 12.
    auto c0 = letto(0), c12 = letto(12);
    ASSERT_NE(c0, nullptr);
    ASSERT_NE(c12, nullptr);
    EXPECT_EQ(c0->Field("IMPTRPRECONTRIB").Testo(), "X");
    EXPECT_EQ(c12->Field("IMPTRPRECONTRIB").Testo(), "");
    EXPECT_EQ(c12->Field("IMPTRPREINTERME").Testo(), "X");
    // The X given in IPREINVAVV is expected in IMPRICAVVTEL, while IMPINVTELINT stays empty.
    EXPECT_EQ(c12->Field("IMPRICAVVTEL").Testo(), "X");
    EXPECT_TRUE(c12->Field("IMPINVTELINT").IsEmpty());
}

TEST_F(FnzAltri, IrapPresentationWithoutTheTableStillSetsTheFlags) {
    auto r = RecordProva({{"IPRECODINTERM", TipoLungo, 0, 4}, {"IPREFFCFINT", TipoTesto, 4, 16},
                  {"IPREFFNISCAL", TipoTesto, 20, 5}, {"IPREIMPTRA", TipoIntero, 25, 2},
                  {"IPREDATIMP", TipoTesto, 27, 8}, {"IPREINVAVV", TipoTesto, 35, 1},
                  {"PRECODFI", TipoTesto, 36, 16}, {"PRETELFLAG1", TipoTesto, 52, 1},
                  {"PRETELFLAG2", TipoTesto, 53, 1}});
    // Commitment 1 without an intermediary code needs no lookup, so the flags and the procedure
    // name, here 740 to IRA4, can be set although no descriptor set is loaded.
    r->Field("IPREIMPTRA").SetValue(1);
    importazione::Importazione().Procedura = "740";
    Chiama("cFnzIRA", "QuadroFD_PREIRA", r);
    EXPECT_EQ(r->Field("PRETELFLAG1").RawValue(), "X");
    EXPECT_EQ(importazione::Importazione().Procedura, "IRA4");
}

TEST_F(FnzAltri, IrapRegionDataOfQuadriIrAndIs) {
    struct Caso {
        const char* codice;
        const char* codiceDopo;
        const char* nome;
        const char* numero;
        const char* numeroDopo;
    };
    // Region codes are filled to two digits and numbers to three: "3" gives "03", "7" gives "007",
    // and "100" already fits. "A1" is not a number and stays as it is. Code 22 has no region name,
    // so the description is blanks.
    for (const Caso& k : {Caso{"3", "03", "Bolzano", "7", "007"}, Caso{"21", "21", "Veneto", "45", "045"},
                          Caso{"22", "22", "                     ", "100", "100"},
                          Caso{"5", "05", "Campania", "A1", "A1"}}) {
        auto r = RecordProva({{"QIRAPCODREG_P", TipoTesto, 0, 2}, {"QIRAPDESCREG_P", TipoTesto, 2, 21},
                      {"QIRAPNORREG_P", TipoTesto, 23, 3}});
        r->Field("QIRAPCODREG_P").SetValue(k.codice);
        r->Field("QIRAPNORREG_P").SetValue(k.numero);
        Chiama("cFnzIRA", "QuadroIR_IRA", r);
        EXPECT_EQ(r->Field("QIRAPCODREG_P").RawValue(), k.codiceDopo);
        // The raw field is compared, blanks included. The expected name is therefore padded and
        // cut to the field's 21 characters: "Veneto" is followed by 15 blanks.
        EXPECT_EQ(r->Field("QIRAPDESCREG_P").RawValue(), (std::string(k.nome) + std::string(21, ' ')).substr(0, 21)) << k.codice;
        EXPECT_EQ(importazione::Trim(r->Field("QIRAPNORREG_P").RawValue()), k.numeroDopo);
    }
    // This quadro has a region code only, so nothing but the padding is expected: "8" becomes
    // "08".
    auto is = RecordProva({{"QIS3REGIONI", TipoTesto, 0, 2}});
    is->Field("QIS3REGIONI").SetValue("8");
    Chiama("cFnzIRA", "QuadroIS2_B", is);
    EXPECT_EQ(is->Field("QIS3REGIONI").RawValue(), "08");
}

TEST_F(FnzAltri, IrapActivitySectionsInactiveOnesLoseTheirIdAndCode) {
    auto& st = suite::StatoLibrerieAltriModelli_();
    // Quadro IC: sections 1, 2, 3, 5; section 2 inactive; the walk stops at the first empty ID.
    st.sezioniAttive["KelRd6IRAPW32|2"] = 0;
    // The field table keeps plain character pointers, and these names are temporary strings. They
    // are duplicated with strdup and must stay allocated as long as the record is in use; the last
    // line of the test frees them.
    std::vector<CampoRecordProva> campi;
    int o = 0;
    for (const char* s : {"1", "2", "3", "4", "5"}) {
        campi.push_back({strdup((std::string("QRQIDSEZIONE") + s).c_str()), TipoTesto, o, 2});
        campi.push_back({strdup((std::string("QRQCODATTSEZ") + s).c_str()), TipoTesto, o + 2, 6});
        // Each section takes 8 bytes, two for the ID and six for the code, so section 2 starts at
        // offset 8 and its code at 10. The check on the third library call reads exactly those six
        // characters.
        o += 8;
    }
    auto r = RecordProva(campi);
    r->Field("QRQIDSEZIONE1").SetValue(1);
    r->Field("QRQCODATTSEZ1").SetValue("111111");
    r->Field("QRQIDSEZIONE2").SetValue(2);
    r->Field("QRQCODATTSEZ2").SetValue("222222");
    // Sections 3 to 5 have an ID but no code. The ID alone decides whether a section is visited.
    r->Field("QRQIDSEZIONE3").SetValue(3);
    r->Field("QRQIDSEZIONE4").SetValue(4);
    r->Field("QRQIDSEZIONE5").SetValue(5);
    Chiama("cFnzIRA", "QuadroIC", r);
    // Collects the section numbers in the order in which the library was asked, so both the set of
    // sections and their sequence are checked.
    std::vector<int32_t> viste;
    for (const auto& c : st.chiamateSezioneAttiva) {
        EXPECT_EQ(std::get<0>(c), "KelRd6IRAPW32");
        viste.push_back(std::get<2>(c));
    }
    EXPECT_EQ(viste, (std::vector<int32_t>{1, 2, 3, 5}));  // no section 4 in quadro IC
    // An inactive section loses its ID and its code, while section 1, which was not switched off,
    // keeps its code.
    EXPECT_EQ(r->Field("QRQIDSEZIONE2").Intero(), 0);
    EXPECT_TRUE(r->Field("QRQCODATTSEZ2").IsEmpty());
    EXPECT_EQ(r->Field("QRQCODATTSEZ1").Testo(), "111111");
    // the library of section 3 saw section 2 already zeroed
    EXPECT_EQ(std::get<1>(st.chiamateSezioneAttiva[2]).substr(10, 6), "      ");

    // The log is emptied so that the next check counts only the calls made for quadro IQ. Its
    // first ID is empty, so the walk ends before the library is asked at all.
    st.chiamateSezioneAttiva.clear();
    auto vuoto = RecordProva({{"QIQIDSEZIONE1", TipoTesto, 0, 2}, {"QIQCODATTSEZ1", TipoTesto, 2, 6}});
    Chiama("cFnzIRA", "QuadroIQ", vuoto);
    EXPECT_TRUE(st.chiamateSezioneAttiva.empty());
    for (auto& c : campi) free(const_cast<char*>(c.nome));
}

TEST_F(FnzAltri, IrapTaskHasNoOwnCommitmentWrite) {
    // The object is created and called by name, as a script host would do it. The commitment
    // function answers false on this class, and NumArchivio is empty before any method has run,
    // not 0.
    auto o = suite::CreaOggetto(std::string(importazione::PrefissoProgId) + "cFnzIRA");
    Variante vuoto;
    EXPECT_FALSE(fnChiamaPerNome(o, "fnAggiornaTabellaImpegno", Oggetto::TipoChiamata::Metodo, vuoto).Booleano());
    EXPECT_TRUE(fnChiamaPerNome(o, "NumArchivio", Oggetto::TipoChiamata::Leggi, vuoto).EVuoto());
}

// ---- 770 -----------------------------------------------------------------------------------------

// The imported quadro SX record: key, then the 30 rows of six amounts, manual field and flag.
std::shared_ptr<Record> QuadroSX(bool totale2Testo = false) {
    // The field table holds pointers into these strings, so they have to outlive the record. The
    // list is static and filled completely before the first pointer is taken, because later growth
    // could move the strings.
    static std::vector<std::string> nomi;
    std::vector<CampoRecordProva> c{{"QSY1TIRE1", TipoTesto, 0, 1},
                              {"QSY1COFIS", TipoTesto, 1, 16},
                              {"QSY1CODAZI", TipoLungo, 17, 4},
                              {"QSY1ANNOC", TipoIntero, 21, 2},
                              {"QSY1CODFISSOS", TipoTesto, 23, 16}};
    if (nomi.empty())
        for (int n = 1; n <= 30; ++n) {
            // Row numbers are written with two digits, but the flag of a row bears the next number
            // without padding: row 1 has QSYPR01TOTALE and QSYFLAGSY2, row 30 has QSYPR30TOTALE
            // and QSYFLAGSY31.
            const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
            for (const char* p : {"TOTALE", "F24", "VERS", "AMMUTIL", "CREDITO1", "IMPORTO"})
                nomi.push_back("QSYPR" + nn + p);
            nomi.push_back("QSYPR" + nn + "CALMAN");
            nomi.push_back("QSYFLAGSY" + std::to_string(n + 1));
        }
    int o = 40;
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        // Eight names make up one row: six amounts of 7 bytes, then the manual field and the flag
        // of 1 byte each. That is 44 bytes a row, starting at offset 40 behind the key.
        const bool importo = i % 8 < 6;
        if (totale2Testo && nomi[i] == "QSYPR02TOTALE") {
            // As text of 20 characters, the total of row 2 can hold values that an amount field
            // would not accept. The failure tests depend on this.
            c.push_back({nomi[i].c_str(), TipoTesto, o, 20});
            o += 20;
            continue;
        }
        c.push_back({nomi[i].c_str(), importo ? TipoImporto : TipoTesto, o, importo ? 7 : 1});
        o += importo ? 7 : 1;
    }
    auto r = RecordProva(c);
    r->Field("QSY1TIRE1").SetValue("A");
    r->Field("QSY1COFIS").SetValue("RSSMRA80A01H501U");
    r->Field("QSY1CODAZI").SetValue(7);
    r->Field("QSY1ANNOC").SetValue(2022);
    return r;
}

// Adds the two prospect archives, simplified and ordinary. The helpers below open them
// independently of the class under test, so they see what was really stored.
class Fnz770 : public FnzAltri {
protected:
    void SetUp() override {
        FnzAltri::SetUp();
        for (const char* d : {"RD7QSY02", "RD7QSXOR"}) {
            Pds p;
            ASSERT_TRUE(p.Load(d)) << p.UltimoErrore();
            ASSERT_GT(p.ApriArchivio(0), 0);
            p.Chiudi();
        }
    }
    // The stored rows of the prospect archive, as "code:numele:first amount".
    std::vector<std::string> Righe(const char* descrittore, const char* cf = kCF, int anno = 2022) {
        Pds p;
        // EXPECT is used because the function returns a value: the ASSERT macros need a function
        // returning void.
        EXPECT_TRUE(p.Load(descrittore));
        EXPECT_GT(p.ApriArchivio(0), 0);
        auto r = p.Record(0);
        std::vector<std::string> v;
        // An entry joins QSYTIRE2, QSYRIPECC_PR, QSYRIMBORSO_PR and QSYCALMAN with colons, such as
        // "2:10.00:0.00:S". Rows are filtered by tax code and year only; the company code is not
        // looked at.
        for (int s = r->MoveFirst(); s == 0; s = r->MoveNext())
            if (r->Field("QSY1COFIS").Testo() == cf && r->Field("QSY1ANNOC").Intero() == anno)
                v.push_back(r->Field("QSYTIRE2").Testo() + ":" + r->Field("QSYRIPECC_PR").Testo() + ":" +
                            r->Field("QSYRIMBORSO_PR").Testo() + ":" + r->Field("QSYCALMAN").Testo());
        return v;
    }
    void RigaVecchia(const char* descrittore, const char* codice, const char* cf = kCF, int anno = 2022) {
        Pds p;
        ASSERT_TRUE(p.Load(descrittore));
        ASSERT_GT(p.ApriArchivio(0), 0);
        auto r = p.Record(0);
        r->Field("QSY1TIRE1").SetValue("A");
        r->Field("QSY1COFIS").SetValue(cf);
        r->Field("QSY1CODAZI").SetValue(7);
        r->Field("QSY1ANNOC").SetValue(anno);
        r->Field("QSYTIRE2").SetValue(codice);
        r->Field("QSY1NUMELE").SetValue(1);
        // The amount 99 and the empty manual field set an old row apart from an imported one: it
        // reads as "3:99.00:0.00:".
        r->Field("QSYRIPECC_PR").SetValue(99.0);
        ASSERT_EQ(r->Save(1), 0);
    }
};

TEST_F(Fnz770, SimplifiedSxReplacesTheDeclarantsRowsWithTheCarriedOnes) {
    // One row belongs to the declarant and year being imported, one to another tax code and one to
    // 2021. Only the first may disappear.
    RigaVecchia("RD7QSY02", "3");
    RigaVecchia("RD7QSY02", "3", "ALTRO00A01H501UX");
    RigaVecchia("RD7QSY02", "5", kCF, 2021);
    auto sx = QuadroSX();
    sx->Field("QSYPR30IMPORTO").SetValue(-4.5);
    sx->Field("QSYPR01TOTALE").SetValue(10.0);
    Chiama("cFnz770", "QuadroSX770S", sx);
    // The total of row 1 arrives under code 2 in the first amount, the final amount of row 30
    // under code J in the second. Rows whose amounts are all zero are not stored.
    const std::vector<std::string> attese{"2:10.00:0.00:S", "J:0.00:-4.50:S"};
    EXPECT_EQ(Righe("RD7QSY02"), attese);
    EXPECT_EQ(Righe("RD7QSY02", "ALTRO00A01H501UX").size(), 1u);
    EXPECT_EQ(Righe("RD7QSY02", kCF, 2021).size(), 1u);
    // The simplified form does not ask the library which archive applies; that question belongs to
    // the ordinary one.
    EXPECT_TRUE(suite::StatoLibrerieAltriModelli_().chiamateSTSXOrdinario.empty());
    // The imported record is marked as well: row 30 through flag 31 and its own manual field, row
    // 1 through flag 2. Rows without amounts stay unmarked.
    EXPECT_EQ(sx->Field("QSYFLAGSY31").Testo(), "S");
    EXPECT_EQ(sx->Field("QSYPR30CALMAN").Testo(), "S");
    EXPECT_EQ(sx->Field("QSYFLAGSY2").Testo(), "S");
    EXPECT_EQ(sx->Field("QSYPR01CALMAN").Testo(), "S");
    EXPECT_TRUE(sx->Field("QSYFLAGSY3").IsEmpty());
    EXPECT_TRUE(sx->Field("QSYPR09CALMAN").IsEmpty());
    // Imported again: the same rows.
    Chiama("cFnz770", "QuadroSX770S", sx);
    EXPECT_EQ(Righe("RD7QSY02"), attese);
    // All zero: the rows go, none is written and nothing is marked.
    auto zero = QuadroSX();
    Chiama("cFnz770", "QuadroSX770S", zero);
    EXPECT_TRUE(Righe("RD7QSY02").empty());
    EXPECT_EQ(Righe("RD7QSY02", kCF, 2021).size(), 1u);
    // Thirty rows have the flags 2 to 31, so the loop starts at 2.
    for (int n = 2; n <= 31; ++n) EXPECT_TRUE(zero->Field("QSYFLAGSY" + std::to_string(n)).IsEmpty());
}

TEST_F(Fnz770, SxThatFailsHalfwayLeavesTheOldRows) {
    RigaVecchia("RD7QSY02", "3");
    RigaVecchia("RD7QSY02", "B");
    // Row 2's total does not fit the row record's amount: the failure comes after row 1 is written.
    auto sx = QuadroSX(true);
    sx->Field("QSYPR01TOTALE").SetValue(10.0);
    // Seventeen digits are accepted by the text field here but not by the amount of the stored
    // row. Row 1 has been written by then, so the method must be able to undo its work.
    sx->Field("QSYPR02TOTALE").SetValue("99999999999999999");
    Chiama("cFnz770", "QuadroSX770S", sx);
    // Both old rows are back with their 99.00 and the new row 1 is gone: the replacement counts as
    // a whole or not at all. The marks in the imported record follow the same rule, as the next
    // check shows.
    EXPECT_EQ(Righe("RD7QSY02"), (std::vector<std::string>{"3:99.00:0.00:", "B:99.00:0.00:"}));
    EXPECT_TRUE(sx->Field("QSYFLAGSY2").IsEmpty());
    // A text that is no amount fails before anything changes.
    sx->Field("QSYPR02TOTALE").SetValue("abc");
    Chiama("cFnz770", "QuadroSX770S", sx);
    EXPECT_EQ(Righe("RD7QSY02").size(), 2u);
}

// Sets up the current archive as the import would have it, with the simplified prospect open and
// the ordinary one listed next to it. The tests then watch which of the two the method leaves
// open.
class Fnz770Ordinario : public Fnz770 {
protected:
    void SetUp() override {
        Fnz770::SetUp();
        auto& a = ModContr::Stato().ArchivioCorrente;
        const std::string dati = ModContr::ContestoApp().PathDati();
        // Entry 1 is the simplified archive and entry 2 the ordinary one. The choice between them
        // is a change of this index.
        a.NomiArchivio = {"\\red7\\qst1|\\red7\\qst2", dati + "\\red7\\qy", dati + "\\red7\\qsxo"};
        Pds p;
        ASSERT_TRUE(p.Load("RD7QSY02"));
        a.Record = p.Record(0);
        a.FunzionePostImportazione = "cfnz770.QuadroST770O";
        // Starting on path 1 makes a switch to path 2 visible, and a test that expects no switch
        // finds qy.
        ASSERT_TRUE(ModContr::ApriArchivio(1, a, true));
    }
    // Where the current archive's record is saved now.
    std::string Salvato() {
        // Finds the open archive by its effect: a marker row is saved through the current record
        // and then looked for in both files. The year is blank after Clear, hence the 0 in the
        // lookups. Markers stay stored and qy is examined first, so a test calling this twice has
        // to expect qsxo before qy.
        auto& a = ModContr::Stato().ArchivioCorrente;
        a.Record->Clear();
        a.Record->Field("QSY1TIRE1").SetValue("A");
        a.Record->Field("QSY1COFIS").SetValue("SALVATO0A01H501U");
        a.Record->Field("QSYTIRE2").SetValue("Q");
        EXPECT_EQ(a.Record->Save(1), 0);
        if (!Righe("RD7QSY02", "SALVATO0A01H501U", 0).empty()) return "qy";
        if (!Righe("RD7QSXOR", "SALVATO0A01H501U", 0).empty()) return "qsxo";
        return "";
    }
};

TEST_F(Fnz770Ordinario, StGoesToTheOrdinaryArchiveUnlessTheCompanyKeepsItInTheSimplifiedOne) {
    auto st = RecordProva({{"QLCODAZI", TipoLungo, 0, 4}});
    st->Field("QLCODAZI").SetValue(7);
    Chiama("cFnz770", "QuadroST770O", st);
    // The library is asked once, with the company code of the row. Without an entry for company 7
    // it leaves the choice at the ordinary archive.
    EXPECT_EQ(suite::StatoLibrerieAltriModelli_().chiamateSTSXOrdinario, (std::vector<int32_t>{7}));
    EXPECT_EQ(Salvato(), "qsxo");

    // The first call left path 2 open. Path 1 is opened again so that the result for company 8
    // does not depend on it.
    ASSERT_TRUE(ModContr::ApriArchivio(1, ModContr::Stato().ArchivioCorrente, true));
    suite::StatoLibrerieAltriModelli_().stsxNelSemplificato[8] = 1;
    st->Field("QLCODAZI").SetValue(8);
    Chiama("cFnz770", "QuadroST770O", st);
    EXPECT_EQ(Salvato(), "qy");
}

TEST_F(Fnz770Ordinario, OrdinarySxRowsFollowTheArchiveChoiceWithTheOrdinaryLayout) {
    auto sx = QuadroSX();
    // Row 9 is stored under code A. It must appear in the ordinary prospect alone, and the record
    // is marked just as in the simplified form.
    sx->Field("QSYPR09IMPORTO").SetValue(3.0);
    Chiama("cFnz770", "QuadroSX770O", sx);
    EXPECT_EQ(Righe("RD7QSXOR"), (std::vector<std::string>{"A:0.00:3.00:S"}));
    EXPECT_TRUE(Righe("RD7QSY02").empty());
    EXPECT_EQ(sx->Field("QSYPR09CALMAN").Testo(), "S");
    EXPECT_EQ(sx->Field("QSYFLAGSY10").Testo(), "S");
    EXPECT_EQ(Salvato(), "qsxo");

    // Path 2 missing: back on path 1, and the rows go to the simplified prospect.
    auto& a = ModContr::Stato().ArchivioCorrente;
    // A name without a file behind it makes opening path 2 fail. The method has to return to path
    // 1 and store the rows there, not lose them.
    a.NomiArchivio[2] = ModContr::ContestoApp().PathDati() + "\\red7\\manca";
    ASSERT_TRUE(ModContr::ApriArchivio(1, a, true));
    Chiama("cFnz770", "QuadroSX770O", sx);
    EXPECT_EQ(Righe("RD7QSY02"), (std::vector<std::string>{"A:0.00:3.00:S"}));
    EXPECT_EQ(Salvato(), "qy");

    // A company that keeps them in the simplified archives: "\\red7\\qy" with the ordinary layout.
    suite::StatoLibrerieAltriModelli_().stsxNelSemplificato[7] = 1;
    // Row 9 becomes zero and row 12 gets an F24 amount, so code A is replaced by D. Both printed
    // amounts are 0.00 because the F24 value goes to a field that Righe does not show.
    sx->Field("QSYPR09IMPORTO").SetValue(0.0);
    sx->Field("QSYPR12F24").SetValue(1.0);
    Chiama("cFnz770", "QuadroSX770O", sx);
    EXPECT_EQ(Righe("RD7QSY02"), (std::vector<std::string>{"D:0.00:0.00:S"}));
}

TEST_F(Fnz770Ordinario, ACompanyCodeThatIsNoNumberChangesNothing) {
    // The company code is laid out as text here so that "AB" can be stored at all. The method has
    // to give up before it asks the library, leaving the archive open on path 1.
    auto st = RecordProva({{"QLCODAZI", TipoTesto, 0, 4}});
    st->Field("QLCODAZI").SetValue("AB");
    Chiama("cFnz770", "QuadroST770O", st);
    EXPECT_TRUE(suite::StatoLibrerieAltriModelli_().chiamateSTSXOrdinario.empty());
    EXPECT_EQ(Salvato(), "qy");
}

}  // namespace

// ---- IRI -----------------------------------------------------------------------------------------

namespace {

// The shared anagraphic record ties the tax code to company 7 before any method runs. Archive 0 of
// the set holds section one, archive 1 the rows of section two.
class FnzIRI : public FnzAltri {
protected:
    void SetUp() override {
        FnzAltri::SetUp();
        ASSERT_NO_FATAL_FAILURE(AnagraficaUnica());
        ASSERT_TRUE(ri.Load("IRIQRI01"));
        ASSERT_GT(ri.ApriArchivio(0), 0);
        ASSERT_GT(ri.ApriArchivio(1), 0);
    }
    // The record is returned unsaved. The same builder thus serves for stored records, passed on
    // to Salva, and for imported ones, passed to the method.
    std::shared_ptr<Record> Sezione1(int elemento, const char* inizio, const char* fine) {
        auto r = ri.Record(0);
        r->Field("RITR").SetValue("A");
        r->Field("RICOFI").SetValue(kCF);
        r->Field("RINUMELEM").SetValue(elemento);
        r->Field("RIDATINIZPERIMP").SetValue(inizio);
        r->Field("RIDATFINEPERIMP").SetValue(fine);
        return r;
    }
    void Salva(const std::shared_ptr<Record>& r, int archivio) {
        // The handle is attached only here, so a record that is merely imported has no archive of
        // its own.
        r->Attach(ri.Handle(archivio));
        ASSERT_EQ(r->Save(1), 0);
    }
    std::shared_ptr<Record> RigaRI(int elemento, const char* sez, double casa, double estero = 0) {
        auto r = ri.Record(1);
        r->Field("RITR").SetValue("A");
        r->Field("RICOFI").SetValue(kCF);
        r->Field("RINUMELEM").SetValue(elemento);
        r->Field("RITRSEZ").SetValue(sez);
        r->Field("RICREDIMPCASA").SetValue(casa);
        r->Field("RIREDDPRODESTER").SetValue(estero);
        return r;
    }
    Pds ri;
};

}  // namespace

TEST_F(FnzIRI, SectionOneWithDataTakesTheNextElementWithoutDataTheStoredPeriod) {
    auto primo = Sezione1(1, "20220101", "20221231");
    primo->Field("RIREDDITOIMPR").SetValue(500.0);
    primo->Field("RIDESCRATT").SetValue("PRIMA");
    Salva(primo, 0);
    auto secondo = Sezione1(2, "20230101", "20231231");
    secondo->Field("RIDESCRATT").SetValue("SECONDA");
    Salva(secondo, 0);

    // Elements 1 and 2 are stored, so a record with data gets 3, whatever number the file gave it.
    auto conDati = Sezione1(1, "20240101", "20241231");
    conDati->Field("RIREDDITOIMPR").SetValue(10.0);
    Chiama("cFunzIRI", "QuadroRISezI", conDati);
    EXPECT_EQ(conDati->Field("RINUMELEM").Intero(), 3);

    // Nothing but key and period is filled, and the period equals that of stored element 1. The
    // number 9 is replaced by 1 and the stored data are copied in.
    auto soloChiave = Sezione1(9, "20220101", "20221231");
    Chiama("cFunzIRI", "QuadroRISezI", soloChiave);
    EXPECT_EQ(soloChiave->Field("RINUMELEM").Intero(), 1);
    EXPECT_EQ(soloChiave->Field("RIDESCRATT").Testo(), "PRIMA");
    EXPECT_EQ(soloChiave->Field("RIREDDITOIMPR").Testo(), "500.00");

    // Another declarant, with no stored records: the number stays as imported.
    telematico->dichiarazione = std::make_unique<DichiarazioneProva>("BNCLGU70A01F205X", 8);
    // The append rule needs stored records of the same declarant. Here there are none, so 4 stays
    // 4.
    auto altro = Sezione1(4, "20240101", "20241231");
    altro->Field("RIREDDITOIMPR").SetValue(1.0);
    Chiama("cFunzIRI", "QuadroRISezI", altro);
    EXPECT_EQ(altro->Field("RINUMELEM").Intero(), 4);
}

TEST_F(FnzIRI, SectionTwoTotalCountsTheImportedElementWithTheFilesValues) {
    // An element counts with its home credit less the foreign income: element 1 gives 100 - 20 =
    // 80 and element 2 gives 50.
    Salva(RigaRI(1, "2", 100, 20), 1);
    Salva(RigaRI(2, "2", 50), 1);
    telematico->dichiarazione->accoda = true;
    // The stored 50 of element 2 is replaced by the imported 70, so the total is 80 + 70 = 150 and
    // not 200.
    auto imp = RigaRI(2, "2", 70);
    Chiama("cFunzIRI", "QuadroRISezII", imp);
    EXPECT_EQ(imp->Field("RITOTALERIMBTOT").Testo(), "150.00");
    // A "T" record is not a section 2 row and adds nothing itself. Its 70 is ignored and the
    // stored rows give 80 + 50 = 130.
    auto t = RigaRI(2, "T", 70);
    Chiama("cFunzIRI", "QuadroRISezII", t);
    EXPECT_EQ(t->Field("RITOTALERIMBTOT").Testo(), "130.00");
    // Not appending: the file's value stays.
    telematico->dichiarazione->accoda = false;
    auto fermo = RigaRI(2, "2", 70);
    fermo->Field("RITOTALERIMBTOT").SetValue(1.0);
    Chiama("cFunzIRI", "QuadroRISezII", fermo);
    EXPECT_EQ(fermo->Field("RITOTALERIMBTOT").Testo(), "1.00");
    // The host's return is not left on the method's own.
    EXPECT_EQ(Dichiarazione::Corrente(), nullptr);
}

TEST_F(FnzIRI, FrontispieceGoesThroughTheIriLibrary) {
    suite::StatoLibrerieAltriModelli_().riscriviFrontespizioIri = [](std::string& b) { b[0] = 'F'; };
    auto r = RecordProva({{"FDX", TipoTesto, 0, 4}});
    r->Field("FDX").SetValue("abcd");
    Chiama("cFunzIRI", "QuadroFD", r);
    EXPECT_EQ(r->buffer(), "Fbcd");
    ASSERT_EQ(suite::StatoLibrerieAltriModelli_().chiamatePersonaFisica.size(), 1u);
    // The log holds "abcd", the buffer as it was before the library wrote its F. The record shows
    // "Fbcd", so the text went out unchanged and the result came back.
    EXPECT_EQ(suite::StatoLibrerieAltriModelli_().chiamatePersonaFisica[0].first, "abcd");
    EXPECT_EQ(suite::StatoLibrerieAltriModelli_().chiamatePersonaFisica[0].second, 1);
}

TEST_F(FnzIRI, AreaCodeSplit) {
    struct Caso {
        const char* prefisso;
        const char* numero;
        const char* prefissoDopo;
        const char* numeroDopo;
    };
    // With an empty prefix the area code is split off the number: "0411234567" gives 041,
    // "0421123456" gives 0421. A number starting with 333 is left whole. "99" with "1234567890" is
    // joined and cut to ten digits, leaving the prefix empty. The prefixes 06 and 0041 stay where
    // they are.
    for (const Caso& k : {Caso{"06", "12345678", "06", "12345678"}, Caso{"", "0411234567", "041", "1234567"},
                          Caso{"", "0421123456", "0421", "123456"}, Caso{"", "3331234567", "", "3331234567"},
                          Caso{"99", "1234567890", "", "9912345678"}, Caso{"0041", "123456789", "0041", "123456789"},
                          Caso{"", "", "", ""}}) {
        // Phone and fax get the same input, so one expected pair serves for both. QuadroAnagra has
        // only one pair of fields and must follow the same rules.
        auto u = RecordProva({{"AUPRATEL", TipoTesto, 0, 4}, {"AUTELSE", TipoTesto, 4, 12}, {"AUPREFAX1", TipoTesto, 16, 4},
                      {"AUNUMFAX1", TipoTesto, 20, 12}});
        u->Field("AUPRATEL").SetValue(k.prefisso);
        u->Field("AUTELSE").SetValue(k.numero);
        u->Field("AUPREFAX1").SetValue(k.prefisso);
        u->Field("AUNUMFAX1").SetValue(k.numero);
        Chiama("cFunzIRI", "QuadroUnica", u);
        EXPECT_EQ(u->Field("AUPRATEL").Testo(), k.prefissoDopo) << k.prefisso << k.numero;
        EXPECT_EQ(u->Field("AUTELSE").Testo(), k.numeroDopo) << k.prefisso << k.numero;
        EXPECT_EQ(u->Field("AUPREFAX1").Testo(), k.prefissoDopo);
        EXPECT_EQ(u->Field("AUNUMFAX1").Testo(), k.numeroDopo);
        auto a = RecordProva({{"ANPREFTE", TipoTesto, 0, 4}, {"ANNUMTE", TipoTesto, 4, 12}});
        a->Field("ANPREFTE").SetValue(k.prefisso);
        a->Field("ANNUMTE").SetValue(k.numero);
        Chiama("cFunzIRI", "QuadroAnagra", a);
        EXPECT_EQ(a->Field("ANPREFTE").Testo(), k.prefissoDopo);
        EXPECT_EQ(a->Field("ANNUMTE").Testo(), k.numeroDopo);
    }
}

// ---- health-card data ----------------------------------------------------------------------------

namespace {

// Uses two descriptor sets: the frontispiece set with the general register in archive 0 and the
// anagraphic data in archive 1, and the expense set whose archive 2 lists the assisted persons.
class FnzTSS : public FnzAltri {
protected:
    void SetUp() override {
        FnzAltri::SetUp();
        ASSERT_TRUE(fd.Load("TSSACQTE"));
        ASSERT_GT(fd.ApriArchivio(0), 0);
        ASSERT_GT(fd.ApriArchivio(1), 0);
        ASSERT_TRUE(df.Load("TSSQDF01"));
        ASSERT_GT(df.ApriArchivio(2), 0);
        // The cache is shared with the import state. The fixture keeps its own pointer, so
        // documents can still be inspected after a test takes the cache away from the import.
        cache = std::make_shared<cCacheGest>();
        importazione::Importazione().Cache = cache;
    }
    // Saving again under the same key has to replace the record: one test calls this twice to
    // empty the surname.
    void Generale(const char* cognome, const char* comune) {
        auto g = fd.Record(0);
        g->Attach(fd.Handle(0));
        g->Field("AUTR").SetValue("A");
        g->Field("AUCODFI").SetValue(kCF);
        g->Field("AUCOGNO").SetValue(cognome);
        g->Field("AULOCFI").SetValue(comune);
        ASSERT_EQ(g->Save(1), 0);
    }
    std::shared_ptr<Record> LeggiGenerale() {
        auto g = fd.Record(0);
        g->Attach(fd.Handle(0));
        g->Field("AUTR").SetValue("A");
        g->Field("AUCODFI").SetValue(kCF);
        return g->Reposition(false) == 0 ? g : nullptr;
    }
    // Only the tax code and perhaps the surname are filled, so anything found in the other fields
    // was put there by the method.
    std::shared_ptr<Record> Frontespizio(const char* ragsoc = "") {
        auto r = RecordProva({{"TSSFDCODFIS", TipoTesto, 0, 16},    {"TSSFDRAGSOC", TipoTesto, 16, 40},
                      {"TSSFDNOME", TipoTesto, 56, 25},      {"TSSFDCOMUNENAS", TipoTesto, 81, 40},
                      {"TSSFDPRONAS", TipoTesto, 121, 2},    {"TSSFDDATANAS", TipoData, 123, 4},
                      {"TSSFDSESSO", TipoTesto, 127, 1},     {"TSSFDCOMUNERES", TipoTesto, 128, 40},
                      {"TSSFDPRORES", TipoTesto, 168, 2},    {"TSSFDCAPRES", TipoTesto, 170, 5},
                      {"TSSFDINDIRES", TipoTesto, 175, 60}});
        r->Field("TSSFDCODFIS").SetValue(kCF);
        r->Field("TSSFDRAGSOC").SetValue(ragsoc);
        return r;
    }
    // An empty document number makes this a continuation row; any other starts a document. The key
    // fields are filled so that a test can see whether they get cleared.
    std::shared_ptr<Record> Riga(const char* documento, const char* assistito) {
        auto r = df.Record(0);
        r->Field("DFTIPOREC").SetValue("A");
        r->Field("DFCODFISC").SetValue(kCF);
        r->Field("DFANNO").SetValue(2022);
        r->Field("DFTRSEZ").SetValue("1");
        r->Field("DFNUQUA").SetValue(1);
        r->Field("DFNUMDOCUMENTO").SetValue(documento);
        r->Field("DFCOFIASS").SetValue(assistito);
        return r;
    }
    // Lists code and tax code in the archive's own order, not in the order of saving.
    std::vector<std::pair<long, std::string>> Assistiti() {
        auto a = df.Record(2);
        a->Attach(df.Handle(2));
        std::vector<std::pair<long, std::string>> v;
        for (int s = a->MoveFirst(); s == 0; s = a->MoveNext())
            v.emplace_back(static_cast<long>(a->Field("ASSCODIC").Intero()), a->Field("ASSCOFI").Testo());
        return v;
    }
    void Assistito(long codice, const char* cf) {
        auto a = df.Record(2);
        a->Attach(df.Handle(2));
        a->Field("ASSCODIC").SetValue(codice);
        a->Field("ASSCOFI").SetValue(cf);
        ASSERT_EQ(a->Save(1), 0);
    }
    Pds fd, df;
    std::shared_ptr<cCacheGest> cache;
};

}  // namespace

TEST_F(FnzTSS, FrontispieceWithASurnameIsLeftAlone) {
    Generale("VERDI", "ROMA");
    auto r = Chiama("cFnzTSS", "Frontespizio", Frontespizio("ROSSI"));
    EXPECT_EQ(r->Field("TSSFDRAGSOC").Testo(), "ROSSI");
    // The residence stays empty although the register has ROMA: a surname in the file stops the
    // whole completion, not just that of the name.
    EXPECT_TRUE(r->Field("TSSFDCOMUNERES").IsEmpty());
}

TEST_F(FnzTSS, FrontispieceFromTheRegisterCompletedFromTheAnagraphicArchive) {
    // No register record: the frontispiece stays as imported.
    auto niente = Chiama("cFnzTSS", "Frontespizio", Frontespizio());
    EXPECT_TRUE(niente->Field("TSSFDRAGSOC").IsEmpty());

    Generale("VERDI", "ROMA");
    auto r = Chiama("cFnzTSS", "Frontespizio", Frontespizio());
    EXPECT_EQ(r->Field("TSSFDRAGSOC").Testo(), "VERDI");
    EXPECT_EQ(r->Field("TSSFDCOMUNERES").Testo(), "ROMA");

    // With an empty surname the register alone is not enough, and the method has to turn to the
    // anagraphic archive.
    Generale("", "ROMA");
    auto an = fd.Record(1);
    an->Attach(fd.Handle(1));
    an->Field("ANCOFI").SetValue(kCF);
    an->Field("ANCOGNO").SetValue("BIANCHI");
    an->Field("ANCORE").SetValue("MILANO");
    an->Field("ANDATNAS").SetValue("19800101");
    ASSERT_EQ(an->Save(1), 0);
    r = Chiama("cFnzTSS", "Frontespizio", Frontespizio());
    EXPECT_EQ(r->Field("TSSFDRAGSOC").Testo(), "BIANCHI");
    // The municipality of the anagraphic archive wins over ROMA, although the register did have
    // one.
    EXPECT_EQ(r->Field("TSSFDCOMUNERES").Testo(), "MILANO");
    EXPECT_EQ(r->Field("TSSFDDATANAS").Value(), an->Field("ANDATNAS").Value());
    // The completion also goes back into the register, so the stored record is read again instead
    // of trusting the frontispiece alone.
    auto g = LeggiGenerale();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Field("AUCOGNO").Testo(), "BIANCHI");
    EXPECT_EQ(g->Field("AULOCFI").Testo(), "MILANO");
}

TEST_F(FnzTSS, NewDocumentsGoToTheCacheAndRegisterTheAssistedPerson) {
    // The higher code is stored first. The new person must get the highest code plus one, 41 + 1 =
    // 42, not one more than the record saved last.
    Assistito(41, "ZZZZZZ00A01H501U");
    Assistito(7, "YYYYYY00A01H501U");
    auto r = Chiama("cFnzTSS", "QuadroDF", Riga("D1", "FGLMRA10A01H501U"));
    // Emptied key fields mark the row as dealt with, since the cache now holds it. The row handled
    // without a cache in the next test keeps its key.
    for (const char* c : {"DFTIPOREC", "DFANNO", "DFTRSEZ", "DFCODFISC", "DFNUQUA"}) EXPECT_TRUE(r->Field(c).IsEmpty()) << c;
    Chiama("cFnzTSS", "QuadroDF", Riga("D2", "FGLMRA10A01H501U"));
    auto v = Assistiti();
    // Two documents name the same person, who is registered once: two stored persons and one new
    // make three.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v.back(), (std::pair<long, std::string>{42, "FGLMRA10A01H501U"}));
    ASSERT_EQ(cache->Documenti().size(), 2u);
    EXPECT_EQ(cache->Documenti()[0].righe.size(), 1u);
    // The document number sits at offset 48 of the row. The cache must receive the row as it was
    // before its key was cleared.
    EXPECT_EQ(cache->Documenti()[0].righe[0].substr(48, 2), "D1");
    // The order matters here: the document is added first, then filled with the old buffer, then
    // given its default values.
    EXPECT_EQ(cache->Chiamate()[0], "AddElem");
    EXPECT_EQ(cache->Chiamate()[1], "BufferLegacy");
    EXPECT_EQ(cache->Chiamate()[2], "SetDefaultValues");

    // A continuation row joins the current document.
    r = Chiama("cFnzTSS", "QuadroDF", Riga("", "FGLMRA10A01H501U"));
    // Index 1 is the document D2, opened last. It now has two rows, and no third document was
    // begun.
    EXPECT_EQ(cache->Documenti()[1].righe.size(), 2u);
    EXPECT_TRUE(r->Field("DFNUQUA").IsEmpty());
    EXPECT_EQ(Assistiti().size(), 3u);
}

TEST_F(FnzTSS, EmptyTableGivesCode1AndAContinuationWithoutDocumentChangesNothing) {
    // There is no open document to continue. The row is still cleared, but neither the cache nor
    // the table of persons receives anything.
    auto r = Chiama("cFnzTSS", "QuadroDF", Riga("", "X"));
    EXPECT_TRUE(cache->Documenti().empty());
    EXPECT_TRUE(r->Field("DFTIPOREC").IsEmpty());
    Chiama("cFnzTSS", "QuadroDF", Riga("D1", "FGLMRA10A01H501U"));
    // An empty table starts at 1, and the earlier continuation row with person "X" left no entry.
    EXPECT_EQ(Assistiti(), (std::vector<std::pair<long, std::string>>{{1, "FGLMRA10A01H501U"}}));
    // Without a cache the row keeps its key, so the import writes it as imported.
    importazione::Importazione().Cache.reset();
    r = Chiama("cFnzTSS", "QuadroDF", Riga("D3", "FGLMRA10A01H501U"));
    EXPECT_EQ(r->Field("DFTIPOREC").Testo(), "A");
}

// ---- group consolidation -------------------------------------------------------------------------

namespace {

// The anagraphic record links the consolidating company's tax code to company 7. The methods start
// from the tax code in the row, which differs from the one in the fixture's return.
class FnzCNM : public FnzAltri {
protected:
    void SetUp() override {
        FnzAltri::SetUp();
        Pds a;
        ASSERT_TRUE(a.Load("RD6ANAG6"));
        ASSERT_GT(a.ApriArchivio(0), 0);
        auto r = a.Record(0);
        r->Field("D6TR").SetValue("A");
        r->Field("D6COFI").SetValue(kConsolidante);
        r->Field("D6CODICE").SetValue(7);
        ASSERT_EQ(r->Save(1), 0);
        ASSERT_TRUE(cnm.Load("RD6CNM01"));
        for (int n : {0, 1, 2}) ASSERT_GT(cnm.ApriArchivio(n), 0);
    }
    static constexpr const char* kConsolidante = "01234567890";
    // An empty company together with the flag X means the consolidating company itself. The
    // section letter is A unless a test needs another.
    std::shared_ptr<Record> RigaNX(const char* azienda, const char* flag, const char* sezione = "A") {
        auto r = RecordProva({{"CNMCODFIS", TipoTesto, 0, 16}, {"NXCFAZIENDA", TipoTesto, 16, 16},
                      {"NXCONSOLIDANTE", TipoTesto, 32, 1}, {"CNMTRSEZ", TipoTesto, 33, 1}});
        r->Field("CNMCODFIS").SetValue(kConsolidante);
        r->Field("NXCFAZIENDA").SetValue(azienda);
        r->Field("NXCONSOLIDANTE").SetValue(flag);
        r->Field("CNMTRSEZ").SetValue(sezione);
        return r;
    }
    // The list as "element:company:own flag".
    std::vector<std::string> Elenco() {
        auto r = cnm.Record(0);
        r->Attach(cnm.Handle(0));
        std::vector<std::string> v;
        // An entry has four parts, the last being the company code: "1:01234567890:X:7" is element
        // 1, the tax code, the own flag and company 7.
        for (int s = r->MoveFirst(); s == 0; s = r->MoveNext())
            v.push_back(std::to_string(r->Field("CNMNUMELE").Intero()) + ":" + r->Field("ACCFCONSOLIDATA").Testo() +
                        ":" + r->Field("ACSOCENTCONS").Testo() + ":" + std::to_string(r->Field("CNMCODIC").Intero()));
        return v;
    }
    // Returns one text per stored record, so an empty list means the setting was never written and
    // two entries would show a duplicate.
    std::vector<std::string> CalcoloManuale() {
        auto r = cnm.Record(2);
        r->Attach(cnm.Handle(2));
        std::vector<std::string> v;
        for (int s = r->MoveFirst(); s == 0; s = r->MoveNext()) v.push_back(r->Field("NXCALCMAN").Testo());
        return v;
    }
    Pds cnm;
};

}  // namespace

TEST_F(FnzCNM, RowsEnterTheirCompaniesInTheConsolidatingCompanysList) {
    auto own = Chiama("cFnzCNM", "QuadroNXCNM", RigaNX("", "X"));
    // The blank company of a flagged row is filled with the consolidating company's tax code, and
    // this also becomes element 1 of the list.
    EXPECT_EQ(own->Field("NXCFAZIENDA").Testo(), kConsolidante);
    Chiama("cFnzCNM", "QuadroNXCNM", RigaNX("11111111111", ""));
    Chiama("cFnzCNM", "QuadroNXCNM", RigaNX("22222222222", ""));
    Chiama("cFnzCNM", "QuadroNXCNM", RigaNX("11111111111", ""));  // listed already
    Chiama("cFnzCNM", "QuadroNXCNM", RigaNX("", ""));             // no company
    // Five rows leave three entries. New companies are numbered in order of arrival, while the
    // repeated one and the blank one take no number.
    EXPECT_EQ(Elenco(), (std::vector<std::string>{"1:01234567890:X:7", "2:11111111111::7", "3:22222222222::7"}));

    auto nf = RecordProva({{"CNMCODFIS", TipoTesto, 0, 16}, {"NFCFCONSOLIDATA", TipoTesto, 16, 16},
                   {"NFCONSOLIDANTE", TipoTesto, 32, 1}, {"NFPERDILL", TipoTesto, 33, 1}});
    nf->Field("CNMCODFIS").SetValue(kConsolidante);
    nf->Field("NFCFCONSOLIDATA").SetValue("33333333333");
    nf->Field("NFPERDILL").SetValue("1");
    Chiama("cFnzCNM", "QuadroNF1QOV", nf);
    // The code "1" is turned into the flag X, in addition to the company being entered in the
    // list.
    EXPECT_EQ(nf->Field("NFPERDILL").Testo(), "X");
    auto mf = RecordProva({{"CNMCODFIS", TipoTesto, 0, 16}, {"CNMMFCOFIDI", TipoTesto, 16, 16}, {"CNMMFCHKCON", TipoTesto, 32, 1}});
    mf->Field("CNMCODFIS").SetValue(kConsolidante);
    mf->Field("CNMMFCHKCON").SetValue("X");
    Chiama("cFnzCNM", "QuadroMF1CNM", mf);
    // The filled-in tax code is already listed, so the list grows only by the company of the
    // previous row, from three entries to four.
    EXPECT_EQ(mf->Field("CNMMFCOFIDI").Testo(), kConsolidante);
    EXPECT_EQ(Elenco().size(), 4u);
    EXPECT_EQ(Elenco().back(), "4:33333333333::7");
    EXPECT_EQ(Dichiarazione::Corrente(), nullptr);
}

TEST_F(FnzCNM, SectionLSwitchesManualCalculationOnOnce) {
    Chiama("cFnzCNM", "QuadroNXCNM", RigaNX("11111111111", "", "L"));
    EXPECT_EQ(CalcoloManuale(), (std::vector<std::string>{"S"}));
    // The setting is changed to N by hand, as a user could do it. Importing section L again must
    // find the record and leave it, not write S a second time.
    auto r = cnm.Record(2);
    r->Attach(cnm.Handle(2));
    ASSERT_EQ(r->MoveFirst(), 0);
    r->Field("NXCALCMAN").SetValue("N");
    ASSERT_EQ(r->Save(1), 0);
    Chiama("cFnzCNM", "QuadroNXCNM", RigaNX("11111111111", "", "L"));
    EXPECT_EQ(CalcoloManuale(), (std::vector<std::string>{"N"}));
}

TEST_F(FnzCNM, ADeclarantWithoutACompanyReturnChangesNoOtherArchive) {
    auto r = RigaNX("", "X", "L");
    // This tax code has no anagraphic record and so no company. The row itself is still completed,
    // but neither the list nor the manual setting is written, despite section L.
    r->Field("CNMCODFIS").SetValue("99999999999");
    Chiama("cFnzCNM", "QuadroNXCNM", r);
    EXPECT_EQ(r->Field("NXCFAZIENDA").Testo(), "99999999999");
    EXPECT_TRUE(Elenco().empty());
    EXPECT_TRUE(CalcoloManuale().empty());
}

TEST_F(FnzCNM, TheTelematicTagIsTheSixLetterCfnzcn) {
    // A function rather than a single record, because the accepted call changes the record and the
    // cases must not influence each other.
    auto mf = [] {
        auto r = RecordProva({{"CNMCODFIS", TipoTesto, 0, 16}, {"CNMMFCOFIDI", TipoTesto, 16, 16}, {"CNMMFCHKCON", TipoTesto, 32, 1}});
        r->Field("CNMCODFIS").SetValue(kConsolidante);
        r->Field("CNMMFCHKCON").SetValue("X");
        return r;
    };
    CGestFunzioni d;
    // Through the dispatcher, the tag "cFnzCNM" is not accepted and the field stays empty, while
    // "CFNZCN" reaches the method. The tests above use the longer name because they address the
    // class directly.
    for (auto [funzione, atteso] : {std::pair{"cFnzCNM.QuadroMF1CNM", ""}, std::pair{"CFNZCN.QuadroMF1CNM", kConsolidante}}) {
        ModContr::Stato().ArchivioCorrente.Record = mf();
        ModContr::Stato().ArchivioCorrente.FunzionePostImportazione = funzione;
        d.Elabora();
        EXPECT_EQ(ModContr::Stato().ArchivioCorrente.Record->Field("CNMMFCOFIDI").Testo(), atteso) << funzione;
    }
}

// ---- F24 delegation: frontispiece and bank account ------------------------------------------------

TEST_F(FnzAltri, DelegationFrontispieceKeepsTheEarliestImportPeriod) {
    // The first pair is the period already in the frontispiece, the second that of the import, and
    // the third what must remain.
    struct Caso {
        int aa, mm, annoImp, meseImp, aaDopo, mmDopo;
    };
    // Year and month count together: 2022/12 is earlier than 2023/5 despite the larger month, and
    // 2024/1 is later despite the smaller one. A year of 0 stands for an empty field, and then the
    // import period is taken.
    for (const Caso& k : {Caso{2023, 5, 2023, 3, 2023, 3}, Caso{2023, 5, 2022, 12, 2022, 12}, Caso{2023, 5, 2024, 1, 2023, 5},
                          Caso{0, 5, 2024, 1, 2024, 1}}) {
        auto r = RecordProva({{"DUANACODIDENTIF", TipoTesto, 0, 4}, {"DUANAFLAGVER", TipoTesto, 4, 1}, {"DUANANNOIMP", TipoIntero, 5, 2},
                      {"DUANMESEIMP", TipoIntero, 7, 2}, {"DUANAEREAA", TipoTesto, 9, 4}, {"DUANAEREMM", TipoTesto, 13, 2}});
        r->Field("DUANACODIDENTIF").SetValue("ID");
        r->Field("DUANANNOIMP").SetValue(k.annoImp);
        r->Field("DUANMESEIMP").SetValue(k.meseImp);
        // An empty field is left empty here, not filled with the text "0", so the case covers a
        // period that was never set.
        if (k.aa) r->Field("DUANAEREAA").SetValue(std::to_string(k.aa));
        r->Field("DUANAEREMM").SetValue(std::to_string(k.mm));
        Chiama("cFnzDEL", "QuadroFD", r);
        EXPECT_EQ(r->Field("DUANAFLAGVER").Testo(), "X");
        EXPECT_EQ(r->Field("DUANAEREAA").Intero(), k.aaDopo) << k.annoImp << "/" << k.meseImp;
        EXPECT_EQ(r->Field("DUANAEREMM").Intero(), k.mmDopo) << k.annoImp << "/" << k.meseImp;
    }
    // Without an identifying code the method stops at once: the flag stays empty, and the period
    // fields are not even laid out.
    auto vuoto = RecordProva({{"DUANACODIDENTIF", TipoTesto, 0, 4}, {"DUANAFLAGVER", TipoTesto, 4, 1}});
    Chiama("cFnzDEL", "QuadroFD", vuoto);
    EXPECT_TRUE(vuoto->Field("DUANAFLAGVER").IsEmpty());
}

namespace {

// Adds what the bank account import needs: the account library as a registered class, the bank
// table in the loaded descriptor sets and the frontispiece archive, which is opened separately for
// checking.
class FnzDEL : public FnzAltri {
protected:
    void SetUp() override {
        FnzAltri::SetUp();
        suite::AzzeraContiCorrenti();
        RegistraClassi_KelUniBusArc01Lib();
        ASSERT_NO_FATAL_FAILURE(AnagraficaUnica());
        set = std::make_shared<PdsLoader>();
        ASSERT_TRUE(set->Load("DELIMP01")) << set->UltimoErrore();
        ASSERT_GT(set->ApriArchivio(0), 0);
        ASSERT_GT(set->ApriArchivio(1), 0);
        ModContr::Stato().DescrittoriCaricati.push_back(set);
        ASSERT_TRUE(fd.Load("DELDELFD"));
        ASSERT_GT(fd.ApriArchivio(0), 0);
    }
    void TearDown() override {
        // The class and state added here go first. The base TearDown follows, because it also
        // restores the folders.
        suite::RimuoviClasse("KelUniBusArc01Lib.cUniBusUNITCC");
        suite::AzzeraContiCorrenti();
        FnzAltri::TearDown();
    }
    // Saving replaces the frontispiece with an almost empty one. Tests call it again between two
    // imports, because an account number already present stops the next one.
    void Frontespizio(const char* numero = "") {
        auto f = fd.Record(0);
        f->Attach(fd.Handle(0));
        f->Field("DUTR").SetValue("A");
        f->Field("DUCOFI").SetValue(kCF);
        f->Field("DUCCNUMERO").SetValue(numero);
        ASSERT_EQ(f->Save(1), 0);
    }
    std::shared_ptr<Record> Letto() {
        auto f = fd.Record(0);
        f->Attach(fd.Handle(0));
        f->Field("DUTR").SetValue("A");
        f->Field("DUCOFI").SetValue(kCF);
        return f->Reposition(false) == 0 ? f : nullptr;
    }
    // Stores a bank under a chosen code. Layout 9 describes a record in archive 0, so the handle
    // is attached explicitly.
    void Banca(int codice, const char* abi, const char* cab) {
        auto b = set->Record(9);
        b->Attach(set->Handle(0));
        b->Field("TBCODE").SetValue(codice);
        b->Field("TBCOAZ").SetValue(abi);
        b->Field("TBCODIPE").SetValue(cab);
        b->Field("TBNOME").SetValue("BANCA " + std::to_string(codice));
        ASSERT_EQ(b->Save(1), 0);
    }
    std::vector<int> CodiciBanche() {
        auto b = set->Record(9);
        b->Attach(set->Handle(0));
        std::vector<int> v;
        for (int s = b->MoveFirst(); s == 0; s = b->MoveNext()) v.push_back(static_cast<int>(b->Field("TBCODE").Intero()));
        return v;
    }
    // Only the two bank codes and the kind vary. The account number is the same throughout, so two
    // imports of the same bank are equal accounts.
    std::shared_ptr<Record> Conto(const char* abi, const char* cab, const char* tipo = "") {
        auto r = RecordProva({{"UNITCCTIPOREC", TipoTesto, 0, 1},    {"UNITCCPROGRESS", TipoTesto, 1, 4},
                      {"UNITCCCODUNICA", TipoTesto, 5, 4},   {"UNITCCCODABI", TipoTesto, 9, 5},
                      {"UNITCCCODCAB", TipoTesto, 14, 5},    {"UNITCCCODPAESE", TipoTesto, 19, 2},
                      {"UNITCCCHECKDIGI", TipoTesto, 21, 2}, {"UNITCCCODCIN", TipoTesto, 23, 1},
                      {"UNITCCCONTOCORR", TipoTesto, 24, 12}, {"UNITCCTPTRRIBA", TipoTesto, 36, 2}});
        r->Field("UNITCCTIPOREC").SetValue("C");
        r->Field("UNITCCPROGRESS").SetValue("12");
        r->Field("UNITCCCODABI").SetValue(abi);
        r->Field("UNITCCCODCAB").SetValue(cab);
        r->Field("UNITCCCODPAESE").SetValue("IT");
        r->Field("UNITCCCHECKDIGI").SetValue("60");
        r->Field("UNITCCCODCIN").SetValue("X");
        r->Field("UNITCCCONTOCORR").SetValue("000000123456");
        r->Field("UNITCCTPTRRIBA").SetValue(tipo);
        return r;
    }
    std::shared_ptr<PdsLoader> set;
    Pds fd;
};

}  // namespace

TEST_F(FnzDEL, EmptyAbiAndCabClearTheKeyOnly) {
    Frontespizio();
    // Without bank codes there is no account to place. The key is emptied so the row is not kept,
    // and neither the bank table nor the account library is touched.
    auto r = Chiama("cFnzDEL", "Banche", Conto("", ""));
    EXPECT_TRUE(r->Field("UNITCCTIPOREC").IsEmpty());
    EXPECT_TRUE(r->Field("UNITCCPROGRESS").IsEmpty());
    EXPECT_TRUE(CodiciBanche().empty());
    EXPECT_TRUE(suite::StatoContiCorrenti_().chiamate.empty());
}

TEST_F(FnzDEL, NewBankGetsTheNextCodeTheAccountGoesIntoTheFrontispieceAndIsFiled) {
    Frontespizio();
    // Empty table: code 1.
    Chiama("cFnzDEL", "Banche", Conto("05428", "11101"));
    EXPECT_EQ(CodiciBanche(), (std::vector<int>{1}));
    auto f = Letto();
    ASSERT_NE(f, nullptr);
    // The frontispiece gets the account number, the bank's code and codes, and the progressive
    // under which the library filed the account.
    EXPECT_EQ(f->Field("DUCCNUMERO").Testo(), "000000123456");
    EXPECT_EQ(f->Field("DUANRIPCC").Testo(), "2");
    EXPECT_EQ(f->Field("DUANACODBANCA").Intero(), 1);
    EXPECT_EQ(f->Field("DUANAABI").Testo(), "05428");
    EXPECT_EQ(f->Field("DUANBCOD").Intero(), 1);
    ASSERT_EQ(suite::StatoContiCorrenti_().conti.size(), 1u);
    // The company is 7, from the anagraphic record: the imported row does not carry it.
    EXPECT_EQ(suite::StatoContiCorrenti_().conti.begin()->second.ditta, 7);
    EXPECT_EQ(suite::StatoContiCorrenti_().conti.begin()->second.banca, 1);

    // Highest code 41: the next bank gets 42; a known pair keeps its code and adds nothing.
    Banca(41, "03069", "09606");
    Frontespizio();
    Chiama("cFnzDEL", "Banche", Conto("01030", "03200"));
    EXPECT_EQ(CodiciBanche(), (std::vector<int>{1, 41, 42}));
    Chiama("cFnzDEL", "Banche", Conto("03069", "09606"));
    EXPECT_EQ(CodiciBanche().size(), 3u);
}

TEST_F(FnzDEL, AnEqualFiledAccountGivesItsProgressiveAndNoSave) {
    // Tells the account library which codes belong to bank 1, so it can recognise the second
    // account as equal to the filed one.
    suite::StatoContiCorrenti_().abiCabBanca[1] = {"05428", "11101"};
    Frontespizio();
    Chiama("cFnzDEL", "Banche", Conto("05428", "11101"));
    Frontespizio();
    // The first import does save. Its calls are removed from the log so that the loop below judges
    // only the second one.
    suite::StatoContiCorrenti_().chiamate.clear();
    Chiama("cFnzDEL", "Banche", Conto("05428", "11101"));
    EXPECT_EQ(Letto()->Field("DUANBCOD").Intero(), 1);
    EXPECT_EQ(suite::StatoContiCorrenti_().conti.size(), 1u);
    for (const auto& c : suite::StatoContiCorrenti_().chiamate) EXPECT_NE(c, "Save");
}

TEST_F(FnzDEL, KindEightyOnlySetsTheAlternativeProgressiveAndAFilledAccountStops) {
    Frontespizio("999");
    Chiama("cFnzDEL", "Banche", Conto("05428", "11101", "80"));
    // Kind 80 leaves the account number 999 and the bank alone and writes only its progressive,
    // into DUANCOIBAC.
    auto f = Letto();
    EXPECT_EQ(f->Field("DUCCNUMERO").Testo(), "999");
    EXPECT_TRUE(f->Field("DUANACODBANCA").IsEmpty());
    EXPECT_EQ(f->Field("DUANCOIBAC").Intero(), 1);
    // Another kind with the frontispiece's own account filled: nothing filed.
    suite::StatoContiCorrenti_().conti.clear();
    Chiama("cFnzDEL", "Banche", Conto("05428", "11101"));
    EXPECT_TRUE(suite::StatoContiCorrenti_().conti.empty());
    EXPECT_TRUE(Letto()->Field("DUANBCOD").IsEmpty());
}

TEST_F(FnzDEL, BankCodesBeyond32767AreRefusedWithAReport) {
    Frontespizio();
    // The highest code is already the largest signed 16-bit number, so the next would be 32768.
    // The import has to stop with a report rather than wrap or reuse a code.
    Banca(32767, "03069", "09606");
    // The reports are counted from here, so the check does not depend on any that came earlier.
    const long prima = NumeroSegnalazioni();
    Chiama("cFnzDEL", "Banche", Conto("05428", "11101"));
    EXPECT_EQ(NumeroSegnalazioni(), prima + 1);
    EXPECT_EQ(CodiciBanche(), (std::vector<int>{32767}));
    // The refusal comes before the frontispiece is changed; otherwise it would name an account
    // without a valid bank.
    EXPECT_TRUE(Letto()->Field("DUCCNUMERO").IsEmpty());
}

// ---- F24 delegation: payment records --------------------------------------------------------------

namespace {

// Adds the payment archive, number 2 of the same set. Its rows are grouped by record type, tax
// code, year and month, and numbered within the group.
class FnzDELRighe : public FnzDEL {
protected:
    void SetUp() override {
        FnzDEL::SetUp();
        ASSERT_GT(set->ApriArchivio(2), 0);
    }
    // A stored payment record of layout 3 (or a "Z" record).
    void Riga(const char* trec, int ne, const char* cf = kCF, int mese = 5, const char* paese = "") {
        auto r = set->Record(3);
        r->Attach(set->Handle(2));
        r->Field("DURIETREC").SetValue(trec);
        r->Field("DURIECOFIS").SetValue(cf);
        r->Field("DURIEANNO").SetValue(2023);
        r->Field("DURIEMESE").SetValue(mese);
        r->Field("DURIENE").SetValue(ne);
        r->Field("DURIEBPAESE").SetValue(paese);
        // The check digits are written only together with a country, so a row without one is empty
        // in both fields.
        r->Field("DURIEBDIGIT").SetValue(paese[0] ? "60" : "");
        ASSERT_EQ(r->Save(1), 0);
    }
    // An imported record of a kind, on the payment archive, with further fields laid in code.
    std::shared_ptr<Record> Importato(const char* tipo, const char* trec, std::vector<CampoRecordProva> altri = {}) {
        // These fields take offsets 0 to 23, so further ones have to start at 24 or later.
        std::vector<CampoRecordProva> c{{"DURIETREC", TipoTesto, 0, 1}, {"DURIECOFIS", TipoTesto, 1, 16},
                                  {"DURIEANNO", TipoIntero, 17, 2}, {"DURIEMESE", TipoIntero, 19, 2},
                                  {"DURIENE", TipoIntero, 21, 2}, {"DURIETIPO", TipoTesto, 23, 1}};
        c.insert(c.end(), altri.begin(), altri.end());
        auto r = RecordProva(c);
        // The record is attached to the payment archive, the one whose stored rows decide the new
        // number.
        r->Attach(set->Handle(2));
        r->Field("DURIETREC").SetValue(trec);
        r->Field("DURIECOFIS").SetValue(kCF);
        r->Field("DURIEANNO").SetValue(2023);
        r->Field("DURIEMESE").SetValue(5);
        // The number 99 stands for what the file brought. It must give way to the computed number,
        // and it shows when a method ended early.
        r->Field("DURIENE").SetValue(99);
        r->Field("DURIETIPO").SetValue(tipo);
        return r;
    }
};

}  // namespace

TEST_F(FnzDELRighe, RowNumberFollowsTheGroupsLastRow) {
    EXPECT_EQ(Chiama("cFnzDEL", "QuadroSFTEMP", Importato("2", "F"))->Field("DURIENE").Intero(), 1);
    for (int n : {1, 2, 3}) Riga("F", n);
    // Rows 7 and 9 belong to another tax code and to another month. They are higher than 3, so a
    // search crossing the group's border would not give 4.
    Riga("F", 7, "ALTRO00A01H501UX");
    Riga("F", 9, kCF, 6);
    EXPECT_EQ(Chiama("cFnzDEL", "QuadroSFTEMP", Importato("4", "F"))->Field("DURIENE").Intero(), 4);
    // The type is part of the group: no "Z" row is stored, so counting starts at 1 in spite of the
    // three "F" rows.
    EXPECT_EQ(Chiama("cFnzDEL", "QuadroSFTEMP", Importato("2", "Z"))->Field("DURIENE").Intero(), 1);
    // A kind outside 2-6 ends the method: the number stays as imported.
    EXPECT_EQ(Chiama("cFnzDEL", "QuadroSFTEMP", Importato("7", "F"))->Field("DURIENE").Intero(), 99);
}

TEST_F(FnzDELRighe, InstalmentCodesGiveTheReferenceMonthAndTheBalanceSumsEveryRow) {
    std::vector<CampoRecordProva> campi{{"DURIESALFIN", TipoImporto, 24, 7}};
    // The names must live as long as the record that points to them, so they are static and
    // completed before the first pointer is taken.
    static std::vector<std::string> nomi;
    if (nomi.empty())
        for (int i = 1; i <= 28; ++i)
            for (const char* p : {"DURIE2TRIBUTO", "DURIE2ANNO", "DURIE2IMPDEB", "DURIE2MESEV", "DURIE2ANNOV"})
                nomi.push_back(p + std::to_string(i));
    int o = 31;
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        // A row consists of code, year, amount, month and reference year, with widths 4, 4, 7, 2
        // and 4, together 21 bytes. The first starts at 31, behind the balance.
        const int k = static_cast<int>(i % 5);
        const int w = k == 0 ? 4 : k == 2 ? 7 : k == 3 ? 2 : 4;
        campi.push_back({nomi[i].c_str(), k == 2 ? TipoImporto : TipoTesto, o, w});
        o += w;
    }
    auto r = Importato("4", "F", campi);
    // Codes 6201 to 6212 stand for a month, so 6212 gives 12. Codes 6231 to 6234 stand for a
    // quarter and give its last month: 6231 gives 3, 6234 gives 12. The neighbours 6200, 6213,
    // 6230 and 6235 test the borders and give none.
    const std::vector<std::pair<const char*, const char*>> casi = {
        {"6201", "1"}, {"6212", "12"}, {"6231", "3"}, {"6234", "12"}, {"6200", ""},
        {"6213", ""},  {"6230", ""},   {"6235", ""},  {"1001", ""},   {"", ""}};
    for (std::size_t i = 0; i < casi.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        r->Field("DURIE2TRIBUTO" + n).SetValue(casi[i].first);
        r->Field("DURIE2ANNO" + n).SetValue("2022");
        // The month is preset to 77 so that a code outside the ranges is seen to clear it, not
        // merely to leave it.
        r->Field("DURIE2MESEV" + n).SetValue("77");
        r->Field("DURIE2IMPDEB" + n).SetValue(10.0);
    }
    // An amount in the very last row, without a code: ten rows of 10.00 and this 0.50 make 100.50.
    // The sum must not stop at the first empty row.
    r->Field("DURIE2IMPDEB28").SetValue(0.5);
    Chiama("cFnzDEL", "QuadroSFA", r);
    for (std::size_t i = 0; i < casi.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(r->Field("DURIE2MESEV" + n).Testo(), casi[i].second) << casi[i].first;
        EXPECT_EQ(r->Field("DURIE2ANNOV" + n).Testo(), casi[i].second[0] ? "2022" : "") << casi[i].first;
    }
    EXPECT_EQ(r->Field("DURIESALFIN").Testo(), "100.50");
    EXPECT_EQ(r->Field("DURIENE").Intero(), 1);
}

TEST_F(FnzDELRighe, EpRowsAreTypedAndTotalledAndTheFrontispieceMarked) {
    // The frontispiece has to be stored first, since the method marks it at the end.
    Frontespizio();
    std::vector<CampoRecordProva> campi{{"DURIESALFIN", TipoImporto, 24, 7}, {"DUREP3TOTX", TipoImporto, 31, 7},
                                  {"DUREP3TOTY", TipoImporto, 38, 7}, {"DUREPANNOSOLAR", TipoTesto, 45, 4}};
    static std::vector<std::string> nomi;
    if (nomi.empty())
        for (int i = 1; i <= 22; ++i)
            for (const char* p : {"DUREP3IMPDEB", "DUREP3IMPCRE", "DUREP3TIPO"}) nomi.push_back(p + std::to_string(i));
    int o = 49;
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        // A row has two amounts of 7 bytes and one letter, 15 bytes in all, starting at offset 49.
        const bool tipo = i % 3 == 2;
        campi.push_back({nomi[i].c_str(), tipo ? TipoTesto : TipoImporto, o, tipo ? 1 : 7});
        o += tipo ? 1 : 7;
    }
    auto r = Importato("5", "F", campi);
    // Row 1 has both amounts and counts as a debit, row 2 has only a credit. Row 3 has neither and
    // keeps its letter Q.
    r->Field("DUREP3IMPDEB1").SetValue(5.0);
    r->Field("DUREP3IMPCRE1").SetValue(2.0);
    r->Field("DUREP3IMPCRE2").SetValue(20.0);
    r->Field("DUREP3TIPO3").SetValue("Q");
    Chiama("cFnzDEL", "QuadroSFE", r);
    EXPECT_EQ(r->Field("DUREP3TIPO1").Testo(), "D");
    EXPECT_EQ(r->Field("DUREP3TIPO2").Testo(), "C");
    EXPECT_EQ(r->Field("DUREP3TIPO3").Testo(), "Q");
    // Debits are 5, credits 2 + 20 = 22, and the balance is 5 - 22 = -17. The credit of row 1 is
    // counted although the row is typed as a debit.
    EXPECT_EQ(r->Field("DUREP3TOTX").Testo(), "5.00");
    EXPECT_EQ(r->Field("DUREP3TOTY").Testo(), "22.00");
    EXPECT_EQ(r->Field("DURIESALFIN").Testo(), "-17.00");
    EXPECT_EQ(Letto()->Field("DUANEPFLAG").Testo(), "X");
}

TEST_F(FnzDELRighe, TheMonthsZRecordIsCarriedAndTheSummaryLibraryRecomputes) {
    // The country is given, so this record also has the check digits 60. Both are what the two
    // methods have to carry over.
    Riga("Z", 1, kCF, 5, "IT");
    // These fields are common to both imported records below. They fill offsets 28 to 82, leaving
    // 24 to 27 free for the fields of layout 4 and 83 onwards for the other layout.
    const std::vector<CampoRecordProva> riporto{{"DURIECODDUB", TipoTesto, 28, 16}, {"DURIECFSUB", TipoTesto, 44, 16},
                                          {"DURICCIN", TipoTesto, 60, 1},     {"DURIEABI3", TipoTesto, 61, 5},
                                          {"DURIECAB3", TipoTesto, 66, 5},    {"DURIECONTOC", TipoTesto, 71, 12}};
    std::vector<CampoRecordProva> campi4{{"DURIE2PAESE", TipoTesto, 24, 2}, {"DURIE2DIGIT", TipoTesto, 26, 2}};
    campi4.insert(campi4.end(), riporto.begin(), riporto.end());
    auto r = Importato("4", "F", campi4);
    r->Field("DURIENE").SetValue(3);  // no "Z" record of number 3: the month's first stands in
    Chiama("cFnzDEL", "RiportaDatiDaRecM", r);
    // The target depends on the kind: a record of kind 4 receives country and digits in the DURIE2
    // fields, the other one in the DURIEB fields.
    EXPECT_EQ(r->Field("DURIE2PAESE").Testo(), "IT");
    EXPECT_EQ(r->Field("DURIE2DIGIT").Testo(), "60");

    // Offset 23 is DURIETIPO, so the library's answer turns the imported kind 2 into 3. Seeing 3
    // in the record proves that its buffer was taken over.
    suite::StatoLibrerieAltriModelli_().riscriviRiepilogo = [](std::string& b) { b[23] = '3'; };
    std::vector<CampoRecordProva> campiSF{{"DURIEBPAESE", TipoTesto, 83, 2}, {"DURIEBDIGIT", TipoTesto, 85, 2}};
    campiSF.insert(campiSF.end(), riporto.begin(), riporto.end());
    auto sf = Importato("2", "F", campiSF);
    Chiama("cFnzDEL", "QuadroSF", sf);
    ASSERT_EQ(suite::StatoLibrerieAltriModelli_().chiamateRiepilogo.size(), 1u);
    EXPECT_EQ(sf->Field("DURIETIPO").Testo(), "3");
    EXPECT_EQ(sf->Field("DURIENE").Intero(), 1);  // the only row of the month is the "Z" record
    EXPECT_EQ(sf->Field("DURIEBPAESE").Testo(), "IT");
}

TEST_F(FnzDEL, WithoutTheBankTableTheAccountGoesOnWithBankZeroAndNoName) {
    Frontespizio();
    // The table is closed before its file is removed, so no open handle still refers to it.
    // Requiring remove to return true makes sure the file was there and the test really runs
    // without it.
    set->Chiudi();
    ASSERT_TRUE(std::filesystem::remove(radice / "base" / "banche.db"));
    Chiama("cFnzDEL", "Banche", Conto("05428", "11101"));
    auto f = Letto();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Field("DUCCNUMERO").Testo(), "000000123456");
    EXPECT_TRUE(f->Field("DUANABANCA").IsEmpty());
    // The account is still filed and gets its progressive. Only the bank is missing: its name is
    // empty and its code in the filed account is 0.
    EXPECT_EQ(f->Field("DUANBCOD").Intero(), 1);
    ASSERT_EQ(suite::StatoContiCorrenti_().conti.size(), 1u);
    EXPECT_EQ(suite::StatoContiCorrenti_().conti.begin()->second.banca, 0);
}
