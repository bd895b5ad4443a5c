// The individual-return post-import class, called by name as the import calls it: frontispiece,
// intermediary, parameters, quadro RR, the business quadri, CM/LM, RP rows, FA, RT, RU, land and
// buildings and the IRAP region.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/registro.h"
#include "import/cfnzqov.h"
#include "import/dispatcher.h"
#include "import/importazione.h"
#include "import/terreni_fabbricati_import.h"
#include "import_fixture.h"
#include "outside/KelRd4Mul03W32/kelrd4mul03.h"
#include "services/servizi730.h"
#include "services/servizisuite.h"

namespace {

// The tests call the members of cFnzQOV by name on records that are either built field by field
// with Rec or taken from the descriptor sets loaded by the fixture. A member changes the record it
// is given, writes companion records to the archives, or does both, so a test checks the record in
// memory and reads the archives back by key. Some members act differently when the declarant's
// return cannot be opened; tests that need it open store the declarant first with Dichiarante().
// Service calls and message boxes are checked through logs that the fixture clears or provides
// anew.
struct CampoProva {
    const char* nome;
    int tipo;
    int dimensione;
};

// A record laid out in code, field after field, as the imported record of a map's archive.
std::shared_ptr<Record> Rec(std::initializer_list<CampoProva> campi) {
    // Offsets are running sums of the sizes, so the fields touch without gaps: a text of 40
    // followed by an integer of 2 lie at 0 and 40. The order of the list is therefore the layout
    // of the buffer.
    auto r = std::make_shared<Record>();
    int off = 0;
    for (const auto& c : campi) {
        // The digits depend on the type: 13 with 2 decimals for an amount, 4 for an integer, 9 for
        // a long, and the size in bytes for the rest.
        r->Fields().Add(c.nome, c.tipo, off, c.dimensione,
                        c.tipo == TipoImporto ? 13 : (c.tipo == TipoIntero ? 4 : (c.tipo == TipoLungo ? 9 : c.dimensione)),
                        c.tipo == TipoImporto ? 2 : 0);
        off += c.dimensione;
    }
    return r;
}

// A second declarant, used to show that values and counters of one do not pass to the other.
constexpr const char* kAltroCf = "BNCLRA85B41F205X";

// Common ground of the tests: clean service state, two descriptor sets with their archives, one
// known province and a fresh instance of the class made through its registered name.
class Qov : public ImportProva {
protected:
    void SetUp() override {
        ImportProva::SetUp();
        // Import state, services and call logs are global to the process, so they are reset here;
        // otherwise the counts checked in one test would include the calls of another.
        importazione::AzzeraImportazione();
        suite::AzzeraStatoServizi();
        suite::AzzeraServizi730();
        kelrd4mul03::Registro().Azzera();
        auto& s = ModContr::Stato();
        // Slot 0 is a null placeholder so that the sets are counted from 1: rd4imp01 becomes set 1
        // and rd4imp02 set 2, which are the numbers passed to DelSet. Set(0) must not be used.
        s.DescrittoriCaricati.assign(1, nullptr);
        for (const char* n : {"rd4imp01", "rd4imp02"}) {
            auto p = std::make_shared<PdsLoader>();
            ASSERT_TRUE(p->Load(n)) << n << ": " << p->UltimoErrore();
            s.DescrittoriCaricati.push_back(p);
        }
        for (int n = 0; n <= 4; ++n) CreaArchivio("rd4imp01", n);
        for (int n = 1; n <= 2; ++n) CreaArchivio("rd4imp02", n);
        CreaArchivio("redprovince", 0);
        // Province MI gets region 5, the source of the "05" expected by the frontispiece test. The
        // wrapper stops the set-up if a fatal assertion fails inside the helper.
        ASSERT_NO_FATAL_FAILURE(ScriviProvincia("MI", 5));
        RegistraClassi_cFnzQOV();
        classe = suite::CreaOggetto(std::string(importazione::PrefissoProgId) + "cFnzQOV");
        ASSERT_TRUE(classe);
        // The class receives the telematic file before a test calls its members. Tests later
        // change numeroGruppo on that file to choose the module being imported.
        Variante t(std::shared_ptr<Oggetto>(ModContr::Stato().FileTelematico));
        fnChiamaPerNome(classe, "InitializeClass", Oggetto::TipoChiamata::Metodo, t);
    }
    // Undoes the set-up in reverse: the instance goes first, then the class registration and the
    // service state, and the base fixture last.
    void TearDown() override {
        classe.reset();
        // Removes the double that the land and buildings test installs, which would otherwise stay
        // in place for later tests; that same test also begins by relying on no routine being
        // installed.
        importazione::InstallaRoutineTerreniFabbricati(nullptr);
        suite::RimuoviClasse(std::string(importazione::PrefissoProgId) + "cFnzQOV");
        suite::AzzeraStatoServizi();
        ImportProva::TearDown();
    }

    // Passes the record in a wrapper that shares the pointer, so changes are visible in r after
    // the call. A failing member does not throw here; a test has to look at the record, the
    // archives or the message log.
    void Chiama(const std::string& metodo, const std::shared_ptr<Record>& r) {
        Variante v(std::make_shared<OggettoRecord>(r));
        fnChiamaPerNome(classe, metodo, Oggetto::TipoChiamata::Metodo, v);
    }
    Pds& Set(int n) { return *ModContr::Stato().DescrittoriCaricati[static_cast<size_t>(n)]; }
    // A record of layout `layout` of set `set` on its archive, cleared.
    std::shared_ptr<Record> DelSet(int set, int layout) {
        // The handle is taken from the archive number of the layout itself, so callers name just
        // the layout. Clear comes last, so that no value of an earlier use remains in the key.
        auto r = Set(set).Record(layout);
        r->fdArchivio(Set(set).Handle(r->Layout()->archivio));
        r->Clear();
        return r;
    }
    // The declarant's general record of the individual return, so that its return opens.
    void Dichiarante() {
        // The archive is created here and not in SetUp, so a test that leaves this call out runs
        // with no declarant to find. Assertions inside need the function to return void.
        CreaArchivio("rd4anag4", 0);
        Pds a;
        ASSERT_TRUE(a.Load("rd4anag4"));
        auto r = a.Record(0);
        r->fdArchivio(a.Handle(0));
        r->Clear();
        r->Field("D4TR").SetValue("A");
        r->Field("D4COFI").SetValue(kCodiceFiscale);
        r->Field("D4CODICE").SetValue(kDitta);
        r->Field("D4COGNOME").SetValue("ROSSI");
        ASSERT_EQ(r->Save(1), 0);
    }

    // Created in SetUp and released in TearDown before its class is removed from the registry.
    std::shared_ptr<Oggetto> classe;
};

// ---- contract, frontispiece, intermediary, parameters -----------------------------------------

TEST_F(Qov, AMemberOutsideTheTableOrALookUpDoesNothingAndTheEmptyMembersLeaveTheRecord) {
    // Five names are called on one record and its whole buffer is compared after each, so a change
    // to a single byte would be noticed.
    auto r = Rec({{"D4COMDF01", TipoTesto, 40}, {"D4PROVAL0101", TipoTesto, 2}});
    r->Field("D4COMDF01").SetValue("ROMA");
    const std::string prima = r->buffer();
    for (const char* m : {"NonEsiste", "LeggiCapComune", "LeggiCodiceComune", "QuadroFDQOV", "sbQuadroRU_QOV"}) {
        Chiama(m, r);
        EXPECT_EQ(r->buffer(), prima) << m;
    }
    // The look-ups were named in the loop but must not have run: no municipality search was
    // logged.
    EXPECT_TRUE(suite::Servizi730().ricercheComuni.empty());
    // The look-ups answer their callers directly.
    auto q = std::dynamic_pointer_cast<cFnzQOV>(classe);
    ASSERT_TRUE(q);
    r->Field("D4COMDF01").SetValue("MILANO");
    r->Field("D4PROVAL0101").SetValue("MI");
    EXPECT_EQ(q->LeggiCodiceComune(*r, "D4COMDF01", "D4PROVAL0101"), "F205");
    EXPECT_EQ(q->LeggiCapComune(*r, "D4COMDF01", "D4PROVAL0101"), "20100");
    // An empty municipality gives an empty code even though the province is still filled.
    r->Field("D4COMDF01").SetValue("");
    EXPECT_EQ(q->LeggiCodiceComune(*r, "D4COMDF01", "D4PROVAL0101"), "");
}

TEST_F(Qov, FrontispieceRegionTaxDomicileAndTheSuiteCompletionInEveryCase) {
    struct Caso {
        const char* comune;
        const char* altro;
        const char* provAl;
        const char* provDf;
        const char* regione;
        const char* flag;
    };
    // The region is taken from D4PROVAL0101 if filled, otherwise from D4PRDF01; the imported "12"
    // stays when neither gives a result. The flag is "X" when both municipalities are blank, and
    // three spaces count as blank.
    const Caso casi[] = {
        {"", "   ", "", "MI", "05", "X"},          // the domicile's province
        {"MILANO", "", "MI", "RM", "05", ""},     // the other address's province first
        {"", "ROMA", "", "", "12", ""},           // no province: no look-up
        {"", "", "ZZ", "", "12", "X"},            // a province the table lacks
    };
    size_t chiamate = 0;
    for (const auto& c : casi) {
        auto r = Rec({{"D4COMDF01", TipoTesto, 40}, {"D4COMUNEAL0101", TipoTesto, 40}, {"D4PROVAL0101", TipoTesto, 2},
                      {"D4PRDF01", TipoTesto, 2}, {"D4CODREG", TipoTesto, 2}, {"D4FLAGDOMFISC", TipoTesto, 1}});
        r->Field("D4COMDF01").SetValue(c.comune);
        // Raw, so that the three spaces of the first case reach the field as they are.
        r->Field("D4COMUNEAL0101").SetRawValue(c.altro);
        r->Field("D4PROVAL0101").SetValue(c.provAl);
        r->Field("D4PRDF01").SetValue(c.provDf);
        r->Field("D4CODREG").SetValue("12");
        Chiama("QuadroFD_BBQOV", r);
        EXPECT_EQ(r->Field("D4CODREG").Testo(), c.regione) << c.comune << c.provAl << c.provDf;
        EXPECT_EQ(r->Field("D4FLAGDOMFISC").Testo(), c.flag) << c.comune << c.altro;
        // The counter grows by one per case: the suite completion must be called once for each
        // frontispiece, also when the province is missing or unknown.
        ASSERT_EQ(suite::StatoServizi().chiamateInitFD.size(), ++chiamate);
        EXPECT_EQ(std::get<0>(suite::StatoServizi().chiamateInitFD.back()), "740");
        EXPECT_EQ(std::get<2>(suite::StatoServizi().chiamateInitFD.back()), 1);
    }
}

// A frontispiece of a declarant new to the 740 archive (code 0) names it among the office's
// subjects: found in the shared register by tax code or made there with the lowest free number and
// the frontispiece's names, it takes that number as its code, or, when a 740 declarant already
// holds it, the next code after the highest. A declarant of the archive registers nobody, nor does a
// frontispiece without a surname, which only takes a code.
TEST_F(Qov, TheFrontispieceRegistersItsDeclarantAndTakesTheRegistersNumberAsItsCode) {
    CreaArchivio("redunica", 0);
    CreaArchivio("rd4anag4", 0);
    // One stored subject, used both for the register and for the 740 archive; in the second the
    // surname is not written.
    struct Soggetto {
        const char* cf;
        int numero;
        const char* cognome;
    };
    struct Caso {
        const char* nome;
        std::vector<Soggetto> registro, dichiaranti;  // before the frontispiece
        int codice;                                   // the frontispiece's own code
        const char* cognome;
        int numeroAtteso;  // in the register, 0: no subject
        int codiceAtteso;
        const char* cognomeRegistro;
    };
    // In the second case the register gives the new subject 2, the lowest free number, but a
    // declarant already holds 2, so the code becomes highest plus one, 3. In the last case the
    // missing surname prevents registration and the code is 4 + 1 = 5.
    const Caso casi[] = {
        {"nuovo", {{kAltroCf, 1, "ALTRO"}}, {}, 0, "ROSSI", 2, 2, "ROSSI"},
        {"numero del registro preso da un dichiarante", {{kAltroCf, 1, "ALTRO"}}, {{"VRDGPP75M10L219I", 2, "VERDI"}},
         0, "ROSSI", 2, 3, "ROSSI"},
        {"gia nel registro", {{kCodiceFiscale, 5, "ROSSI MARIO"}}, {}, 0, "ROSSI", 5, 5, "ROSSI MARIO"},
        {"gia tra i dichiaranti", {}, {}, 9, "ROSSI", 0, 9, ""},
        {"senza cognome", {}, {{"VRDGPP75M10L219I", 4, "VERDI"}}, 0, "", 0, 5, ""},
    };
    Pds registro, dichiaranti;
    ASSERT_TRUE(registro.Load("rd3imp01"));
    ASSERT_TRUE(dichiaranti.Load("rd4anag4"));
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The cases share the two archives, so both are emptied first. Deleting the first record
        // until none is left avoids moving on from a record that no longer exists.
        for (Pds* p : {&registro, &dichiaranti}) {
            auto r = p->Record(0);
            r->fdArchivio(p->Handle(0));
            r->Clear();
            for (int rc = r->MoveFirst(); rc == 0; rc = r->MoveFirst()) ASSERT_EQ(r->Delete(), 0);
        }
        for (const auto& s : c.registro) {
            auto u = registro.Record(0);
            u->fdArchivio(registro.Handle(0));
            u->Clear();
            u->Field("AUTR").SetValue("A");
            u->Field("AUCODFI").SetValue(s.cf);
            u->Field("AUCODNO").SetValue(s.numero);
            u->Field("AUCOGNO").SetValue(s.cognome);
            ASSERT_EQ(u->Save(1), 0);
        }
        for (const auto& s : c.dichiaranti) {
            auto a = dichiaranti.Record(0);
            a->fdArchivio(dichiaranti.Handle(0));
            a->Clear();
            a->Field("D4TR").SetValue("A");
            a->Field("D4COFI").SetValue(s.cf);
            a->Field("D4CODICE").SetValue(s.numero);
            ASSERT_EQ(a->Save(1), 0);
        }
        // The frontispiece is not saved by the test; the code is checked in this record after the
        // call.
        auto r = DelSet(1, 1);
        r->Field("D4TR").SetValue("A");
        r->Field("D4COFI").SetValue(kCodiceFiscale);
        r->Field("D4CODICE").SetValue(c.codice);
        r->Field("D4COGNOME").SetValue(c.cognome);
        r->Field("D4NOME").SetValue("MARIO");
        r->Field("D4RESTIPOL").SetValue("VIA");
        r->Field("D4RESINDIR").SetValue("DEI MILLE");
        r->Field("D4RESNUMCIV").SetValue("12");
        Chiama("QuadroFD_BBQOV", r);
        EXPECT_EQ(r->Field("D4CODICE").Intero(), c.codiceAtteso);
        auto u = registro.Record(0);
        u->fdArchivio(registro.Handle(0));
        u->Clear();
        u->Field("AUTR").SetValue("A");
        u->Field("AUCODFI").SetValue(kCodiceFiscale);
        // A result of 0 means that a record with exactly this key exists. It must be found just
        // when the case expects a number in the register.
        const bool trovato = u->Reposition(false) == 0;
        ASSERT_EQ(trovato, c.numeroAtteso != 0);
        if (!trovato) continue;
        EXPECT_EQ(u->Field("AUCODNO").Intero(), c.numeroAtteso);
        EXPECT_EQ(u->Field("AUCOGNO").Testo(), c.cognomeRegistro);
        // The address is checked when the call created the subject. In the case where the tax code
        // was already registered nothing had stored an address, and the surname must remain the
        // registered one.
        if (c.registro.empty() || std::string(c.registro[0].cf) != kCodiceFiscale) {
            EXPECT_EQ(u->Field("AUINDSE").Testo(), "VIA DEI MILLE 12");
        }
    }
}

std::shared_ptr<Record> RecordPRE() {
    // Carries the fields the intermediary step works on. They have to exist even if a test leaves
    // them empty, since a record without the fields a member asks for makes that member fail.
    return Rec({{"PRECODICEINTERM", TipoLungo, 4}, {"PREAPPCMB", TipoTesto, 1}, {"PRECODFISINT", TipoTesto, 16},
                {"PRENUMISCRCAF", TipoTesto, 5},  {"PRETELFLAG1", TipoTesto, 1}, {"PRETELFLAG2", TipoTesto, 1},
                {"NPRESTATO", TipoTesto, 1},      {"NPRECHIESACATT", TipoTesto, 1}, {"NPREUNCHIECRIST", TipoTesto, 1},
                {"NPREASSDIOITAL", TipoTesto, 1}, {"NPREUNCHIEMETOD", TipoTesto, 1}, {"NPRECHIEVANGLUT", TipoTesto, 1},
                {"NPREUNCOMEBRAIC", TipoTesto, 1}, {"NPSCENOCONT", TipoTesto, 1}, {"PRECODPARQOVST", TipoTesto, 4},
                {"NDPRE2PMFIRU", TipoTesto, 1},   {"NDPRE2PMSCNEU", TipoTesto, 1}, {"NDPRE2PMANOMU", TipoTesto, 1},
                {"PREDATARICPRE", TipoData, 4},   {"PREFLAGINVAVV", TipoTesto, 1}, {"PREFLAGRICEZ", TipoTesto, 1}});
}

// Runs the intermediary step twice, with a code that is stored and with one that is not, and
// checks the flags in the imported record and the commitment record written to the unimpegn
// archive.
TEST_F(Qov, IntermediaryOfTheDeclarantsOfficeOrNotFoundAndTheCommitmentRecord) {
    auto i = DelSet(1, 72);
    i->Field("INTERTIPOREC").SetValue("A");
    i->Field("INTERNELEM").SetValue(12);
    i->Field("INTERCODFIS").SetValue("CFCAF00000000001");
    i->Field("INTERTIPINTER").SetValue("2");
    ASSERT_EQ(i->Save(1), 0);

    // Found, of kind "2": the return counts as the declarant's own.
    auto r = RecordPRE();
    r->Field("PRECODICEINTERM").SetValue(12);
    r->Field("PRECODFISINT").SetValue("COMEIMPORTATO");
    r->Field("PRENUMISCRCAF").SetValue("123");
    // The appointment date has to reach the commitment record, where it is checked as IMPTRDATA.
    r->Field("PREDATARICPRE").SetValue("20230615");
    Chiama("QuadroFD_PREQOV", r);
    EXPECT_EQ(r->Field("PRECODFISINT").Testo(), "");
    EXPECT_EQ(r->Field("PRENUMISCRCAF").Testo(), "");
    // The code is reset to 0 in the imported record, and the commitment is then stored under
    // intermediary 0, which is why the key below uses 0 and not 12.
    EXPECT_EQ(r->Field("PRECODICEINTERM").Intero(), 0);
    EXPECT_EQ(r->Field("PREAPPCMB").RawValue(), "1");
    EXPECT_EQ(r->Field("PRETELFLAG1").RawValue(), "X");
    // RawValue shows that the flag holds one blank; with Testo the check could not tell a blank
    // from an empty text.
    EXPECT_EQ(r->Field("PRETELFLAG2").RawValue(), " ");
    // None of the choice fields was filled, so NPSCENOCONT is marked. In the second run
    // NPREUNCHIEMETOD holds "X" and the mark must give way to a blank.
    EXPECT_EQ(r->Field("NPSCENOCONT").Testo(), "X");
    // Marked because PRECODPARQOVST is empty; with "A12" in the second run the field stays empty.
    EXPECT_EQ(r->Field("NDPRE2PMSCNEU").Testo(), "X");
    Pds impegni;
    ASSERT_TRUE(impegni.Load("unimpegn"));
    ASSERT_GT(impegni.ApriArchivio(0), 0);
    auto imp = impegni.Record(0);
    // Year, procedure, tax code and intermediary form the key of the commitment, and the four must
    // be set before Reposition.
    imp->Field("IMPTRANNO").SetValue(2022);
    imp->Field("IMPTRPROC").SetValue("QOV");
    imp->Field("IMPTRCOFIDITTA").SetValue(kCodiceFiscale);
    imp->Field("IMPCODINTER").SetValue(0);
    ASSERT_EQ(imp->Reposition(false), 0);
    EXPECT_EQ(imp->Field("IMPTRPRECONTRIB").RawValue(), "X");
    EXPECT_EQ(imp->Field("IMPTRDATA").Testo(), "20230615");

    // Not found, appointment blank: prepared by the intermediary; a choice made, a party given.
    r = RecordPRE();
    r->Field("PRECODICEINTERM").SetValue(77);
    r->Field("PRECODFISINT").SetValue("COMEIMPORTATO");
    r->Field("NPREUNCHIEMETOD").SetValue("X");
    r->Field("PRECODPARQOVST").SetValue("A12");
    Chiama("QuadroFD_PREQOV", r);
    EXPECT_EQ(r->Field("PRECODFISINT").Testo(), "COMEIMPORTATO");
    EXPECT_EQ(r->Field("PRECODICEINTERM").Intero(), 77);
    EXPECT_EQ(r->Field("PREAPPCMB").RawValue(), "2");
    EXPECT_EQ(r->Field("PRETELFLAG1").RawValue(), " ");
    EXPECT_EQ(r->Field("PRETELFLAG2").RawValue(), "X");
    EXPECT_EQ(r->Field("NPSCENOCONT").RawValue(), " ");
    EXPECT_EQ(r->Field("NDPRE2PMSCNEU").Testo(), "");
    // The record still holds the first commitment. Clearing it ensures that the "X" read below
    // comes from the second one.
    imp->Clear();
    imp->Field("IMPTRANNO").SetValue(2022);
    imp->Field("IMPTRPROC").SetValue("QOV");
    imp->Field("IMPTRCOFIDITTA").SetValue(kCodiceFiscale);
    imp->Field("IMPCODINTER").SetValue(77);
    ASSERT_EQ(imp->Reposition(false), 0);
    // The mark is on IMPTRPREINTERME here, whereas the first run set IMPTRPRECONTRIB: two fields
    // for the two ways of preparing the return.
    EXPECT_EQ(imp->Field("IMPTRPREINTERME").RawValue(), "X");
}

// Codes "1", "2" and "3" replace the description; an empty or unknown code must leave the imported
// one. "PRIMA" is written before the call so that a wrongly cleared text is noticed too.
TEST_F(Qov, ParametersDescribeTheQuadroOfTheIncomeKind) {
    const std::pair<const char*, const char*> casi[] = {
        {"1", "Zelvatronquimadessura quadro RE"}, {"2", "Zelvatronquimadessura quadro RF"},
        {"3", "Zelvatronquimadessura quadro RG"}, {"", "PRIMA"}, {"4", "PRIMA"}, {"X9", "PRIMA"}};
    for (const auto& [codice, atteso] : casi) {
        auto r = Rec({{"PARREDDPROV", TipoTesto, 2}, {"PARDESCRPROV", TipoTesto, 60}});
        r->Field("PARREDDPROV").SetValue(codice);
        r->Field("PARDESCRPROV").SetValue("PRIMA");
        Chiama("ParametriQOV", r);
        EXPECT_EQ(r->Field("PARDESCRPROV").Testo(), atteso) << codice;
    }
}

// ---- quadro RR -------------------------------------------------------------------------------

TEST_F(Qov, RRModuleSpreadOverItsBRecordAndTheSection1Record) {
    auto importato = [&](const char* cf, long codice, bool righe) {
        // Builds the imported module 2 of a declarant. With righe false the amounts and the tax
        // code are left out, which lets the test check that old rows are cleared.
        auto r = DelSet(1, 90);
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf);
        r->Field("QQTRSEZ").SetValue("A");
        r->Field("QRNUQUA").SetValue(2);
        r->Field("QR1CODIC").SetValue(codice);
        if (righe) {
            // The imported rows arrive in the "B" record with seven taken off the row number: 10
            // becomes 3, 9 becomes 2, 14 becomes 7 and 8 becomes 1.
            r->Field("QR1CNTPRV2F2410").SetValue(123.45);
            r->Field("QR1CNTPRV2F24_9").SetValue(9.5);
            r->Field("QR1REDDECCMIN14").SetValue(14.0);
            r->Field("QR1CODFISC8").SetValue("AAAAAA00A01H501A");
        }
        return r;
    };
    // Reads a section record by its full key and gives null when it is missing.
    auto letto = [&](int layout, const char* cf, const char* sezione, int modulo) -> std::shared_ptr<Record> {
        auto r = DelSet(1, layout);
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf);
        r->Field("QQTRSEZ").SetValue(sezione);
        r->Field("QRNUQUA").SetValue(modulo);
        return r->Reposition(false) == 0 ? r : nullptr;
    };
    Chiama("QuadroRR1MULQOV", importato(kCodiceFiscale, 7, true));
    auto b = letto(69, kCodiceFiscale, "B", 2);
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->Field("QR1CNTPRV2F24_3").Numero(), 123.45);
    EXPECT_DOUBLE_EQ(b->Field("QR1CNTPRV2F24_2").Numero(), 9.5);
    EXPECT_DOUBLE_EQ(b->Field("QR1REDDECCMINM7").Numero(), 14.0);
    EXPECT_EQ(b->Field("QR1CODFISC1").Testo(), "AAAAAA00A01H501A");
    EXPECT_EQ(b->Field("QR1CODIC").Intero(), 7);
    EXPECT_EQ(b->Field("QR1CALCMAN1").Testo(), "S");
    EXPECT_EQ(b->Field("QR1RIPORTORR7").Testo(), "N");
    // The same call also writes a record of section "1" with the same module number and its own
    // default flags.
    auto uno = letto(42, kCodiceFiscale, "1", 2);
    ASSERT_TRUE(uno);
    EXPECT_EQ(uno->Field("QR1DEFINI").Testo(), "N");
    EXPECT_EQ(uno->Field("QR1STAMSN").Testo(), "N");
    EXPECT_EQ(uno->Field("QR1RIPORTOIVS").Testo(), "N");
    EXPECT_EQ(uno->Field("QR1RR4CLCMAN2").Testo(), "S");
    // The prospectus update and the RR update that follows from it must each run once per imported
    // module.
    ASSERT_EQ(kelrd4mul03::Registro().Chiamate("sbAggiornaBufferProspettoW32").size(), 1u);
    EXPECT_EQ(kelrd4mul03::Registro().Chiamate("sbAggiornaBufferProspettoW32")[0].interi, (std::vector<int32_t>{1}));
    EXPECT_EQ(kelrd4mul03::Registro().Chiamate("sbAggiornaQuadroRRdaProspW32").size(), 1u);

    // An existing "B" keeps its code and flags; its rows are replaced.
    b->Field("QR1CODIC").SetValue(99);
    b->Field("QR1CALCMAN1").SetValue("N");
    ASSERT_EQ(b->Save(1), 0);
    auto secondo = importato(kCodiceFiscale, 7, false);
    secondo->Field("QR1CNTPRV2F2410").SetValue(5.0);
    Chiama("QuadroRR1MULQOV", secondo);
    b = letto(69, kCodiceFiscale, "B", 2);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Field("QR1CODIC").Intero(), 99);
    EXPECT_EQ(b->Field("QR1CALCMAN1").Testo(), "N");
    EXPECT_DOUBLE_EQ(b->Field("QR1CNTPRV2F24_3").Numero(), 5.0);
    // The second import has no tax code in row 8, so row 1 of the "B" record must be emptied and
    // not keep the first import's value.
    EXPECT_TRUE(b->Field("QR1CODFISC1").IsEmpty());

    // Another declarant's records hold none of the first one's values.
    Chiama("QuadroRR1MULQOV", importato(kAltroCf, 8, false));
    b = letto(69, kAltroCf, "B", 2);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Field("QR1CODIC").Intero(), 8);
    EXPECT_TRUE(b->Field("QR1CODFISC1").IsEmpty());
    EXPECT_TRUE(b->Field("QR1CNTPRV2F24_3").IsEmpty());
}

// The import is module 3, and sections "A" and "B" are stored as module 3, but the totals of
// section "T" belong to module 1.
TEST_F(Qov, RRSectionRecordsOfAModuleAndTheTotalsOfModule1AreWrittenEveryTime) {
    auto r = DelSet(1, 90);
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(kCodiceFiscale);
    r->Field("QQTRSEZ").SetValue("A");
    r->Field("QRNUQUA").SetValue(3);
    r->Field("QR1CODIC").SetValue(7);
    // The second round proves that existing records are rewritten: the first one leaves code 1 in
    // the archives, and the call must bring back 7.
    for (int volta = 0; volta < 2; ++volta) {
        Chiama("QuadroRR1QOV", r);
        for (const auto& [layout, sezione, modulo] : {std::tuple{43, "A", 3}, std::tuple{69, "B", 3}, std::tuple{48, "T", 1}}) {
            auto s = DelSet(1, layout);
            s->Field("QQTR").SetValue("A");
            s->Field("QQCOFI").SetValue(kCodiceFiscale);
            s->Field("QQTRSEZ").SetValue(sezione);
            s->Field("QRNUQUA").SetValue(modulo);
            ASSERT_EQ(s->Reposition(false), 0) << sezione;
            EXPECT_EQ(s->Field("QR1CODIC").Intero(), 7) << sezione;
            // The totals record has one flag of its own; for the other two sections the two flags
            // are joined, so "SN" checks both at once.
            if (layout == 48)
                EXPECT_EQ(s->Field("QR1TOTCALMAN").Testo(), "S");
            else
                EXPECT_EQ(s->Field("QR1CALCMAN4").Testo() + s->Field("QR1RIPORTORR4").Testo(), "SN") << sezione;
            // the next write stores the flags again over a changed record
            s->Field("QR1CODIC").SetValue(1);
            ASSERT_EQ(s->Save(1), 0);
        }
    }
}

// ---- business quadri ----------------------------------------------------------------------------

TEST_F(Qov, ExclusionCodesAreCleanedEvenWhenTheReturnDoesNotOpen) {
    // The code is reduced to the number it begins with: "07" gives "7", "3A" gives "3", and "AB",
    // which has no digits, gives "0". An empty code stays empty and does not become "0".
    const std::pair<const char*, const char*> casi[] = {{"07", "7"}, {"3A", "3"}, {"", ""}, {"12", "12"}, {"AB", "0"}};
    for (const auto& [da, a] : casi) {
        auto r = Rec({{"QECAUESC2", TipoTesto, 2}, {"QECAUESC3", TipoTesto, 2}});
        r->Field("QECAUESC2").SetValue(da);
        r->Field("QECAUESC3").SetValue("03");
        // No declarant is stored in this test, so the return cannot open; the cleaning therefore
        // has to come before that attempt.
        Chiama("QuadroREQOV", r);
        EXPECT_EQ(r->Field("QECAUESC2").Testo(), a) << da;
        EXPECT_EQ(r->Field("QECAUESC3").Testo(), "3");
    }
}

std::shared_ptr<Record> RecordRF() {
    // The fields of the RF quadro used by the method, including the module number that decides
    // between the main module and the others.
    return Rec({{"QFCAUESC", TipoTesto, 2},     {"QFESCLUDISTUD", TipoTesto, 2}, {"QUNUQUA", TipoIntero, 2},
                {"QFCOATTN07", TipoTesto, 6},   {"QQCODICE", TipoLungo, 4},      {"QFMODPRINC", TipoTesto, 1},
                {"QFDESATT07", TipoTesto, 100}, {"QFSCSTSET07", TipoTesto, 5},   {"QFANNOSTUD07", TipoIntero, 2},
                {"QFCISONOSTUDI", TipoTesto, 1}});
}

// One record passes through three calls: without a declarant, as module 2, and as module 1. The
// "07" left alone by the first call is what the second one cleans.
TEST_F(Qov, RFMarksItsMainModuleOnlyWhenTheReturnOpens) {
    // No declarant: the method stops before cleaning and marking.
    auto r = RecordRF();
    r->Field("QFCAUESC").SetValue("07");
    r->Field("QUNUQUA").SetValue(1);
    Chiama("QuadroRF", r);
    EXPECT_EQ(r->Field("QFCAUESC").Testo(), "07");
    EXPECT_EQ(r->Field("QFMODPRINC").Testo(), "");

    // From here on the return opens, which is the one thing that changes for the next call apart
    // from the module number and description.
    Dichiarante();
    // Module 2: one blank and no look-up (the description stays).
    r->Field("QUNUQUA").SetValue(2);
    r->Field("QFDESATT07").SetValue("COME IMPORTATA");
    Chiama("QuadroRF", r);
    EXPECT_EQ(r->Field("QFCAUESC").Testo(), "7");
    EXPECT_EQ(r->Field("QFMODPRINC").RawValue(), " ");
    EXPECT_EQ(r->Field("QFDESATT07").Testo(), "COME IMPORTATA");
    // Module 1: marked, and the look-up clears a description it cannot find.
    r->Field("QUNUQUA").SetValue(1);
    // A code with no entry: in module 1 the search runs, finds nothing and must empty the
    // description instead of leaving an outdated one.
    r->Field("QFCOATTN07").SetValue("999999");
    Chiama("QuadroRF", r);
    EXPECT_EQ(r->Field("QFMODPRINC").Testo(), "X");
    EXPECT_EQ(r->Field("QFDESATT07").Testo(), "");
}

// Contrasts the two second parts: for RF an existing module record is refreshed, for RG it is left
// as it is.
TEST_F(Qov, ModuleRecordsOfRFAreCreatedOrRefreshedAndThoseOfRGAreLeft) {
    // The module number comes from the telematic file, not from the record: 3 is written to
    // QFMUNUQUA and is also the key of the records read below.
    telematico->numeroGruppo = 3;
    auto rf = Rec({{"QFMUNUQUA", TipoIntero, 2}, {"QFMCOFI", TipoTesto, 16}, {"QFMCODIC", TipoLungo, 4},
                   {"QFMCODSTATESTFF", TipoTesto, 3}});
    rf->Field("QFMCOFI").SetValue(kCodiceFiscale);
    rf->Field("QFMCODIC").SetValue(7);
    rf->Field("QFMCODSTATESTFF").SetValue("040");
    Chiama("sbQuadroRF_QOV_parte2", rf);
    EXPECT_EQ(rf->Field("QFMUNUQUA").Intero(), 3);
    // Reports a missing record but still returns it, cleared apart from its key, so the later
    // checks fail with readable values.
    auto letto = [&](int layout) {
        auto q = DelSet(1, layout);
        q->Field("QQTR").SetValue("A");
        q->Field("QQCOFI").SetValue(kCodiceFiscale);
        q->Field("QQTRSEZ").SetValue("1");
        q->Field("QUNUQUA").SetValue(3);
        EXPECT_EQ(q->Reposition(false), 0) << layout;
        return q;
    };
    auto q = letto(19);
    EXPECT_EQ(q->Field("QQCODICE").Intero(), 7);
    // Four one-letter flags joined into one text, in the order in which the fields are listed.
    EXPECT_EQ(q->Field("QFSTAMSN").Testo() + q->Field("QFDEFINI").Testo() + q->Field("QFCALMAN").Testo() +
                  q->Field("QFCISONOSTUDI").Testo(),
              "NNSN");
    EXPECT_EQ(q->Field("QFCODSTATEST").Testo(), "040");
    // Stands for a flag changed after the first import. The refresh must replace the code "040"
    // with "050" and keep this "S".
    q->Field("QFSTAMSN").SetValue("S");
    ASSERT_EQ(q->Save(1), 0);
    rf->Field("QFMCODSTATESTFF").SetValue("050");
    Chiama("sbQuadroRF_QOV_parte2", rf);
    q = letto(19);
    EXPECT_EQ(q->Field("QFCODSTATEST").Testo(), "050");
    EXPECT_EQ(q->Field("QFSTAMSN").Testo(), "S");

    auto rg = Rec({{"QGMUNUQUA", TipoIntero, 2}, {"QGMCOFI", TipoTesto, 16}, {"QGMCODIC", TipoLungo, 4}});
    rg->Field("QGMCOFI").SetValue(kCodiceFiscale);
    rg->Field("QGMCODIC").SetValue(7);
    Chiama("sbQuadroRG_QOV_parte2", rg);
    auto g = letto(20);
    EXPECT_EQ(g->Field("QGCALCMAN").Testo(), "S");
    g->Field("QGSTAMSN").SetValue("S");
    ASSERT_EQ(g->Save(1), 0);
    // The second call brings code 8, but the stored record must keep 7 and the "S" set above.
    rg->Field("QGMCODIC").SetValue(8);
    Chiama("sbQuadroRG_QOV_parte2", rg);
    g = letto(20);
    EXPECT_EQ(g->Field("QGSTAMSN").Testo(), "S");
    EXPECT_EQ(g->Field("QQCODICE").Intero(), 7);
}

// ---- CM, LM and the losses ------------------------------------------------------------------

TEST_F(Qov, LossesMoveToSelfEmploymentWhenQuadroCMIsFlagged) {
    // Each pair is target first, source second. It is static so that the lambda below, which
    // captures nothing, can use it.
    static const std::pair<const char*, const char*> kMosse[] = {
        {"QPERLAV_AUT_LM1", "QPERD_IMP_LM1"},   {"QPERLAV_AUTLM1B", "QPERPER_IMP_LM1"},
        {"QPERLAV_AUT_LM2", "QPERD_IMP_LM2"},   {"QPERLAV_AUTLM2B", "QPERPER_IMP_LM2"},
        {"QPERLAVAUT_LM2D", "QPERPERIMP_LM2D"}, {"QPERLAVAUT_LM2C", "QPERPERIMP_LM2C"},
        {"QPERLAV_AUT_LM4", "QPERD_IMP_LM4"},   {"QPERLAV_AUT_LM5", "QPERD_IMP_LM5"}};
    // Builds the eight pairs side by side and gives the sources the values 10 to 17. Distinct
    // amounts would reveal a value moved to the wrong target.
    auto perdite = [] {
        auto r = std::make_shared<Record>();
        int off = 0;
        for (const auto& [a, da] : kMosse) {
            r->Fields().Add(a, TipoImporto, off, 7, 13, 2);
            r->Fields().Add(da, TipoImporto, off + 7, 7, 13, 2);
            off += 14;
        }
        double v = 10;
        for (const auto& m : kMosse) r->Field(m.second).SetValue(v++);
        r->Field("QPERD_IMP_LM5").SetValue("");  // an empty source leaves its target empty
        return r;
    };
    Dichiarante();
    // The flag that decides the move is not in the losses record but in the stored CM module 1, so
    // that record must be in the archive before the call.
    CreaArchivio("rd4qcm02", 0);
    Pds cm;
    ASSERT_TRUE(cm.Load("rd4qcm02"));
    auto q = cm.Record(0);
    q->fdArchivio(cm.Handle(0));
    q->Clear();
    q->Field("QQTR").SetValue("A");
    q->Field("QQCOFI").SetValue(kCodiceFiscale);
    q->Field("QQTRSEZ").SetValue("1");
    q->Field("QUNUQUA").SetValue(1);
    q->Field("QCMFLAGAUT").SetValue("X");
    ASSERT_EQ(q->Save(1), 0);
    auto r = perdite();
    Chiama("QuadroPERDQOV", r);
    // The counter also advances for the pair whose source was emptied, to keep it in step with the
    // values given above.
    double v = 10;
    for (const auto& [a, da] : kMosse) {
        if (std::string(da) == "QPERD_IMP_LM5")
            EXPECT_TRUE(r->Field(a).IsEmpty());
        else
            EXPECT_DOUBLE_EQ(r->Field(a).Numero(), v) << a;
        // The amounts are moved and not copied: the sources must be empty afterwards.
        EXPECT_TRUE(r->Field(da).IsEmpty()) << da;
        ++v;
    }
    // Neither flag "X": nothing moves.
    q->Field("QCMFLAGAUT").SetValue("");
    // The second flag is filled, but with "S". Just "X" counts, so the buffer must come back
    // unchanged byte for byte.
    q->Field("QCMFLAGAUT2").SetValue("S");
    ASSERT_EQ(q->Save(1), 0);
    r = perdite();
    const std::string prima = r->buffer();
    Chiama("QuadroPERDQOV", r);
    EXPECT_EQ(r->buffer(), prima);
}

TEST_F(Qov, RegimeOfQuadroLMFromItsSectionIIAndTheCoefficientCodes) {
    Dichiarante();
    auto r = Rec({{"QCMCOATT", TipoTesto, 6}, {"QCMREGIME", TipoTesto, 1}});
    // Sets the regime to "9" before the call, so that "9" afterwards means the method did not
    // touch it.
    auto regime = [&](const char* attivita) {
        r->Field("QCMCOATT").SetValue(attivita);
        r->Field("QCMREGIME").SetValue("9");
        Chiama("QuadroLM", r);
        return r->Field("QCMREGIME").Testo();
    };
    // The section II archive does not open (there is none yet).
    EXPECT_EQ(regime("741000"), "1");
    // Four combinations are checked. While the archive does not open, an activity code gives "1"
    // and no code leaves the regime alone; once it opens, the results are "3" and "2".
    EXPECT_EQ(regime(""), "9");
    CreaArchivio("rd4qcm02", 0);
    EXPECT_EQ(regime("741000"), "3");
    EXPECT_EQ(regime(""), "2");
    // The return closed its archives: nothing holds the quadro's archive open.
    EXPECT_EQ(isam::Elimina("/usr/diz4/qcm"), 0) << get_iserrno();

    auto c = Rec({{"QCMCOEFFREDD1", TipoIntero, 2}, {"QCMCOEFFREDD2", TipoIntero, 2}, {"QCMCOEFFREDD3", TipoIntero, 2},
                  {"QCMCOEFFREDD4", TipoIntero, 2}, {"QCMCOEFFREDD5", TipoIntero, 2}, {"QCMCOEFFREDD6", TipoIntero, 2}});
    // 40, 54, 62 and 86 are replaced by 1, 2, 3 and 6, while 63 is not a known coefficient and
    // stays 63. The loop stops after five values, so the sixth field remains as built.
    const int valori[] = {40, 54, 62, 63, 86, -1};
    for (int i = 0; i < 5; ++i) c->Field("QCMCOEFFREDD" + std::to_string(i + 1)).SetValue(valori[i]);
    Chiama("QuadroLM2", c);
    const int attesi[] = {1, 2, 3, 63, 6};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c->Field("QCMCOEFFREDD" + std::to_string(i + 1)).Intero(), attesi[i]) << i;
    // Compared with the raw content of an integer in a new record, to show that an unset
    // coefficient is not turned into a number.
    EXPECT_EQ(c->Field("QCMCOEFFREDD6").RawValue(), Rec({{"X", TipoIntero, 2}})->Field("X").RawValue());
}

// ---- FA, RT, RU, IQ, land and buildings ------------------------------------------------------

std::shared_ptr<Record> RecordFA() {
    auto r = std::make_shared<Record>();
    // Each of the 26 rows takes 16 bytes: two one-character fields at 0 and 1, then two amounts of
    // seven bytes at 2 and 9.
    int off = 0;
    for (int i = 1; i <= 26; ++i) {
        const std::string n = std::to_string(i);
        r->Fields().Add("FAMREPA" + n, TipoTesto, off, 1, 1, 0);
        r->Fields().Add("FAMFLAG_C" + n, TipoTesto, off + 1, 1, 1, 0);
        r->Fields().Add("FAMECADETRFAM" + n, TipoImporto, off + 2, 7, 13, 2);
        r->Fields().Add("FAMECADETRCON" + n, TipoImporto, off + 9, 7, 13, 2);
        off += 16;
    }
    return r;
}

// Rows 2 and 3 have the same relation and flag, yet just the last filled row is handled: its 50
// moves to the spouse's amount, while the 30 in row 2 stays.
TEST_F(Qov, DependantsLastFilledRowMovesTheSpouseAmountAndRecodesTheFirstChild) {
    auto r = RecordFA();
    r->Field("FAMREPA1").SetValue("C");
    r->Field("FAMREPA2").SetValue("F");
    r->Field("FAMFLAG_C2").SetValue("C");
    r->Field("FAMECADETRFAM2").SetValue(30.0);
    r->Field("FAMREPA3").SetValue("F");
    r->Field("FAMFLAG_C3").SetValue("C");
    r->Field("FAMECADETRFAM3").SetValue(50.0);
    Chiama("QuadroFAQOV", r);
    EXPECT_DOUBLE_EQ(r->Field("FAMECADETRCON3").Numero(), 50);
    EXPECT_DOUBLE_EQ(r->Field("FAMECADETRFAM3").Numero(), 0);
    EXPECT_DOUBLE_EQ(r->Field("FAMECADETRFAM2").Numero(), 30);
    EXPECT_EQ(r->Field("FAMREPA3").Testo(), "F");
    // The first child: "D" becomes "I", without moving amounts when the flag is not "C".
    r->Field("FAMREPA5").SetValue("D");  // row 4 left empty: the highest filled row counts
    r->Field("FAMECADETRFAM5").SetValue(20.0);
    Chiama("QuadroFAQOV_PrimoFiglio", r);
    EXPECT_EQ(r->Field("FAMREPA5").Testo(), "I");
    EXPECT_DOUBLE_EQ(r->Field("FAMECADETRFAM5").Numero(), 20);
    // A relation other than "D" must pass through without being recoded.
    r->Field("FAMREPA5").SetValue("A");
    Chiama("QuadroFAQOV_PrimoFiglio", r);
    EXPECT_EQ(r->Field("FAMREPA5").Testo(), "A");
    // Only row 1: nothing but the spouse's own flag.
    auto solo = RecordFA();
    // With row 1 alone the first two methods have no dependant to work on and must leave the
    // buffer identical; the third then sets the flag on row 1.
    solo->Field("FAMREPA1").SetValue("C");
    solo->Field("FAMECADETRCON1").SetValue(10.0);
    const std::string prima = solo->buffer();
    Chiama("QuadroFAQOV", solo);
    Chiama("QuadroFAQOV_PrimoFiglio", solo);
    EXPECT_EQ(solo->buffer(), prima);
    Chiama("QuadroFAQOV_PrimoRigo", solo);
    EXPECT_EQ(solo->Field("FAMFLAG_C1").Testo(), "C");
}

TEST_F(Qov, CapitalGainsCodesFlagsAndThe40PercentMark) {
    // Code 14 becomes 2 and code 13 is kept, each in its own column.
    auto rt1 = Rec({{"QT1_X02_Y01", TipoIntero, 2}, {"QT1_X02_Y02", TipoIntero, 2}});
    rt1->Field("QT1_X02_Y01").SetValue(14);
    rt1->Field("QT1_X02_Y02").SetValue(13);
    Chiama("QuadroRT1QOV", rt1);
    EXPECT_EQ(rt1->Field("QT1_X02_Y01").Intero(), 2);
    EXPECT_EQ(rt1->Field("QT1_X02_Y02").Intero(), 13);
    // A code that is no number: the method's own box.
    auto testo = Rec({{"QT1_X02_Y01", TipoTesto, 2}, {"QT1_X02_Y02", TipoTesto, 2}});
    testo->Field("QT1_X02_Y01").SetValue("14");
    testo->Field("QT1_X02_Y02").SetValue("ZZ");
    Chiama("QuadroRT1QOV", testo);
    EXPECT_EQ(testo->Field("QT1_X02_Y01").Testo(), "2");
    ASSERT_FALSE(messaggi->Mostrati().empty());
    // The method reports the error in its own message box, so the failure is found in the message
    // log and not as an exception.
    EXPECT_EQ(messaggi->Mostrati().back().testo, "Errore: QuadroRT1QOV");

    auto rt3 = Rec({{"QTFLAGRT12", TipoTesto, 1}, {"QTPART40", TipoTesto, 1}, {"QTALIQUOTA", TipoTesto, 1},
                    {"QTRT12B", TipoImporto, 7}, {"QTRT12C", TipoImporto, 7}});
    // The mark survives just with rate "1"; "2" and an empty rate turn it into a blank. It is set
    // again on each turn because the previous call may have removed it.
    for (const auto& [aliquota, segno] : {std::pair{"2", " "}, std::pair{"", " "}, std::pair{"1", "X"}}) {
        rt3->Field("QTPART40").SetValue("X");
        rt3->Field("QTALIQUOTA").SetValue(aliquota);
        Chiama("QuadroRT3QOV", rt3);
        EXPECT_EQ(rt3->Field("QTPART40").RawValue(), segno) << aliquota;
        EXPECT_EQ(rt3->Field("QTFLAGRT12").Testo(), "N");
    }
    auto rt2 = Rec({{"QTFLAGRT2", TipoTesto, 1}, {"QTCOSRID2B", TipoTesto, 1}, {"QTCOSAFF2B", TipoTesto, 1},
                    {"QTFLAGRT22", TipoTesto, 1}, {"QTRT2B", TipoImporto, 7}, {"QTRT2", TipoImporto, 7},
                    {"QTPALTVAL2B", TipoImporto, 7}, {"QT22C32B", TipoImporto, 7}, {"QTRT22B", TipoImporto, 7},
                    {"QTRT22C", TipoImporto, 7}});
    // With this flag on, the 8 in QTRT22C must be copied to QTRT22B. The flag of the other group
    // is not set, and the 4 in QTRT2 must not reach QTRT2B.
    rt2->Field("QTFLAGRT22").SetValue("S");
    rt2->Field("QTRT22C").SetValue(8.0);
    rt2->Field("QTRT2").SetValue(4.0);
    // A filled cost field becomes "S", while the empty QTCOSRID2B becomes "N".
    rt2->Field("QTCOSAFF2B").SetValue("3");
    Chiama("QuadroRT2QOV", rt2);
    EXPECT_EQ(rt2->Field("QTFLAGRT2").Testo() + rt2->Field("QTCOSRID2B").Testo() + rt2->Field("QTCOSAFF2B").Testo(), "NNS");
    EXPECT_TRUE(rt2->Field("QTRT2B").IsEmpty());
    EXPECT_DOUBLE_EQ(rt2->Field("QTRT22B").Numero(), 8);
}

TEST_F(Qov, CreditRowsMarksAndTheNextExcessModuleAndTheIrapRegion) {
    // Prepares a credit record with its full key, section and module included, without saving it.
    auto ru = [&](const char* cf, const char* sezione, int modulo) {
        auto r = DelSet(2, 21);
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf);
        r->Field("QRTRSEZ").SetValue(sezione);
        r->Field("QUNUQUA").SetValue(modulo);
        return r;
    };
    // The imported module number 9 must be ignored: with an empty archive the first excess module
    // is 1.
    auto nuovo = ru(kCodiceFiscale, "E", 9);
    Chiama("QuadroRUEcc", nuovo);
    EXPECT_EQ(nuovo->Field("QUNUQUA").Intero(), 1);
    for (int m = 1; m <= 3; ++m) ASSERT_EQ(ru(kCodiceFiscale, "E", m)->Save(1), 0);
    // A record of another section with a higher number. If the search did not stop at section "E",
    // the next module would be 8 instead of 4.
    ASSERT_EQ(ru(kCodiceFiscale, "F", 7)->Save(1), 0);
    nuovo = ru(kCodiceFiscale, "E", 9);
    Chiama("QuadroRUEcc", nuovo);
    EXPECT_EQ(nuovo->Field("QUNUQUA").Intero(), 4);
    nuovo = ru(kAltroCf, "E", 9);  // the last record found is another declarant's
    Chiama("QuadroRUEcc", nuovo);
    EXPECT_EQ(nuovo->Field("QUNUQUA").Intero(), 1);

    auto m = std::make_shared<Record>();
    int off = 0;
    // Twelve marks of one byte, followed directly by a field that is not a mark. "Q" in that field
    // shows that the marking stops at the twelfth.
    for (int i = 1; i <= 12; ++i) m->Fields().Add("RU1F24P" + std::to_string(i), TipoTesto, off++, 1, 1, 0);
    m->Fields().Add("ALTRO", TipoTesto, off, 1, 1, 0);
    m->Field("ALTRO").SetValue("Q");
    Chiama("QuadroRU1", m);
    EXPECT_EQ(m->Field("RU1F24P12").Testo(), "X");
    EXPECT_EQ(m->Field("ALTRO").Testo(), "Q");

    // One digit is padded with a zero, two digits stay, and an empty region must stay empty and
    // not become "00".
    for (const auto& [da, a] : {std::pair{"5", "05"}, std::pair{"12", "12"}, std::pair{"", ""}}) {
        auto iq = Rec({{"QIRAPCODREG_P", TipoTesto, 2}});
        iq->Field("QIRAPCODREG_P").SetValue(da);
        Chiama("QuadroIQRegQOV", iq);
        EXPECT_EQ(iq->Field("QIRAPCODREG_P").Testo(), a) << da;
    }
}

// Stands in for the shared land and buildings routines: instead of importing, it notes which one
// was called and with which index.
class TerreniDoppio : public importazione::RoutineTerreniFabbricati {
public:
    void sbImportaTerreniRA(Variante& risultato, int& indice, Record&) override {
        chiamate.emplace_back("RA", indice);
        // The land routine has a result for its caller, so the double fills it in; the other two
        // leave theirs untouched.
        risultato = Variante(1);
    }
    void sbImportaFabbricatiRB(Variante&, int& indice, Record&) override { chiamate.emplace_back("RB", indice); }
    void sbImportaContrattiRB(int& indice, Record&) override { chiamate.emplace_back("CRB", indice); }
    // Calls in the order of arrival, so the test can compare names, indexes and order in one step.
    std::vector<std::pair<std::string, int>> chiamate;
};

TEST_F(Qov, LandBuildingsAndLeasesGoToTheSharedRoutinesWithTheModelIndex) {
    auto r = Rec({{"REDACODIC", TipoTesto, 4}});
    // Not installed yet: the call fails quietly and the record is as imported.
    Chiama("QuadroRAQOV", r);
    EXPECT_TRUE(r->Field("REDACODIC").IsEmpty());
    auto doppio = std::make_shared<TerreniDoppio>();
    // The routines are looked up when a member runs, so installing them after the class was
    // created is enough.
    importazione::InstallaRoutineTerreniFabbricati(doppio);
    for (const char* m : {"QuadroRAQOV", "QuadroRBQOV", "ContrattiRBPF"}) Chiama(m, r);
    // Land is passed with index 6, buildings and leases with 1. The first call, made before the
    // installation, must not appear in the list.
    EXPECT_EQ(doppio->chiamate, (std::vector<std::pair<std::string, int>>{{"RA", 6}, {"RB", 1}, {"CRB", 1}}));
}

// ---- quadro RP ---------------------------------------------------------------------------------

TEST_F(Qov, RenovationAndFurnitureRowTakesFreeModulesForBothLines) {
    Pds rp;
    ASSERT_TRUE(rp.Load("RD4QUP02")) << rp.UltimoErrore();
    // A row of section "R" with its key filled; the module number is the one part of the key that
    // changes.
    auto riga = [&](int modulo) {
        auto r = rp.Record(1);
        r->fdArchivio(rp.Handle(0));
        r->Clear();
        r->Field("REDTR").SetValue("A");
        r->Field("REDCOFI").SetValue(kCodiceFiscale);
        r->Field("REDTRSEZ").SetValue("R");
        r->Field("REDNUQUA").SetValue(modulo);
        return r;
    };
    // Reads a stored row by module number, or gives null when that module is free.
    auto letto = [&](int modulo) -> std::shared_ptr<Record> {
        auto r = riga(modulo);
        return r->Reposition(false) == 0 ? r : nullptr;
    };
    struct Caso {
        std::vector<int> presenti;
        int primo, secondo;
    };
    // The first line takes the lowest free module and the second the next free one. With 1, 2 and
    // 4 stored they are 3 and 5, because 4 is skipped.
    const Caso casi[] = {{{1, 2}, 3, 4}, {{1, 2, 4}, 3, 5}};
    for (const auto& c : casi) {
        for (int m = 1; m <= 6; ++m)
            if (auto r = letto(m)) { ASSERT_EQ(r->Delete(), 0); }
        for (int m : c.presenti) {
            auto r = riga(m);
            // Each stored row carries its own module number as amount, so an overwritten row can
            // be recognised at the end.
            r->Field("RED_SPESADETRAI").SetValue(static_cast<double>(m));
            ASSERT_EQ(r->Save(1), 0);
        }
        // One imported record holds two lines: row 3 with amounts 1 and 2, row 4 with amounts 3
        // and 4. It starts as module 1, which is taken.
        auto imp = riga(1);
        imp->Field("REDNUMRIGA_FA").SetValue(3);
        imp->Field("RED_RATA_MUL1").SetValue(1000.0);
        imp->Field("RED_RATA_MUL2").SetValue(100.0);
        imp->Field("REDNUMRIGHE").SetValue(4);
        imp->Field("RED_RATA_MUL3").SetValue(2000.0);
        imp->Field("RED_RATA_MUL4").SetValue(200.0);
        Chiama("QuadroRP_SpeseRistrutturazArredo", imp);
        // The first line stays in the imported record, which gets the free module and the amounts
        // in their own fields.
        EXPECT_EQ(imp->Field("REDNUQUA").Intero(), c.primo);
        EXPECT_DOUBLE_EQ(imp->Field("RED_SPESADETRAI").Numero(), 1000);
        EXPECT_DOUBLE_EQ(imp->Field("RED_IMPORTORATA").Numero(), 100);
        EXPECT_EQ(imp->Field("REDFLAGMAN").Testo(), "X");
        // The second line does not fit in the imported record, so the method must have saved it
        // itself; it is therefore read from the archive.
        auto seconda = letto(c.secondo);
        ASSERT_TRUE(seconda) << c.secondo;
        EXPECT_EQ(seconda->Field("REDNUMRIGA_FA").Intero(), 4);
        EXPECT_DOUBLE_EQ(seconda->Field("RED_SPESADETRAI").Numero(), 2000);
        EXPECT_DOUBLE_EQ(seconda->Field("RED_IMPORTORATA").Numero(), 200);
        EXPECT_EQ(seconda->Field("REDFLAGMAN").Testo(), "X");
        // no stored row is overwritten
        for (int m : c.presenti) EXPECT_DOUBLE_EQ(letto(m)->Field("RED_SPESADETRAI").Numero(), m) << m;
    }
    // Second line empty: no second row; first line empty: the amounts stay as imported.
    for (int m = 1; m <= 6; ++m)
        if (auto r = letto(m)) { ASSERT_EQ(r->Delete(), 0); }
    // Both lines are empty here. The record keeps module 1 and its amount of 7, and no second row
    // may be saved.
    auto imp = riga(1);
    imp->Field("RED_SPESADETRAI").SetValue(7.0);
    Chiama("QuadroRP_SpeseRistrutturazArredo", imp);
    EXPECT_EQ(imp->Field("REDNUQUA").Intero(), 1);
    EXPECT_DOUBLE_EQ(imp->Field("RED_SPESADETRAI").Numero(), 7);
    EXPECT_FALSE(letto(2));
}

TEST_F(Qov, ManualMultiRowAmountsGatherInTheRecordOfTheirKind) {
    // Builds a manual row. With secondo true it also has a second amount, which marks it as a row
    // that must not be gathered.
    auto importato = [&](double importo, bool secondo) {
        auto r = Rec({{"REDTR", TipoTesto, 1}, {"REDCOFI", TipoTesto, 16}, {"REDNUQUA", TipoIntero, 2},
                      {"REDTRSEZ", TipoTesto, 1}, {"REDCODIC", TipoIntero, 2}, {"RED_MT1R1", TipoImporto, 7},
                      {"RED_MT1R2", TipoImporto, 7}});
        r->Field("REDTR").SetValue("A");
        r->Field("REDCOFI").SetValue(kCodiceFiscale);
        r->Field("REDNUQUA").SetValue(53);
        r->Field("REDTRSEZ").SetValue("q");
        r->Field("REDCODIC").SetValue(7);
        r->Field("RED_MT1R1").SetValue(importo);
        if (secondo) r->Field("RED_MT1R2").SetValue(1.0);
        return r;
    };
    // The gathered amounts are expected under section "s" and module 3, while the imported rows
    // carry section "q" and module 53.
    auto letto = [&]() -> std::shared_ptr<Record> {
        auto m = DelSet(1, 88);
        m->Field("REDTR").SetValue("A");
        m->Field("REDCOFI").SetValue(kCodiceFiscale);
        m->Field("REDTRSEZ").SetValue("s");
        m->Field("REDNUQUA").SetValue(3);
        return m->Reposition(false) == 0 ? m : nullptr;
    };
    auto r = importato(100, false);
    Chiama("QuadroRPQOV_ManMultiRiga", r);
    auto m = letto();
    ASSERT_TRUE(m);
    EXPECT_DOUBLE_EQ(m->Field("RED_MT1R1").Numero(), 100);
    EXPECT_EQ(m->Field("REDCODIC").Intero(), 7);
    // After an amount has been placed it is set to zero in the imported row, so it does not count
    // in both records.
    EXPECT_DOUBLE_EQ(r->Field("RED_MT1R1").Numero(), 0);
    r = importato(200, false);
    Chiama("QuadroRPQOV_ManMultiRiga", r);
    // The second amount goes to the next free slot and the first keeps its place.
    EXPECT_DOUBLE_EQ(letto()->Field("RED_MT1R2").Numero(), 200);
    // A row with a second amount is left alone.
    r = importato(300, true);
    const std::string prima = r->buffer();
    Chiama("QuadroRPQOV_ManMultiRiga", r);
    EXPECT_EQ(r->buffer(), prima);
    EXPECT_TRUE(letto()->Field("RED_MT1R3").IsEmpty());
    // Ten slots full: nothing placed, the amount stays.
    m = letto();
    for (int i = 1; i <= 10; ++i) m->Field("RED_MT1R" + std::to_string(i)).SetValue(1.0);
    ASSERT_EQ(m->Save(1), 0);
    // With the ten slots taken there is no place for 400. It must remain in the imported row,
    // since clearing it would lose the amount.
    r = importato(400, false);
    Chiama("QuadroRPQOV_ManMultiRiga", r);
    EXPECT_DOUBLE_EQ(r->Field("RED_MT1R1").Numero(), 400);
}

// An empty total must not overwrite the 5 already present; once the total is 80, it replaces that
// value.
TEST_F(Qov, StartUpCopiesTheTotalOnlyWhenThereIsOne) {
    auto r = Rec({{"RED_SPESETOTALE", TipoImporto, 7}, {"RED_MT1R1", TipoImporto, 7}});
    r->Field("RED_MT1R1").SetValue(5.0);
    Chiama("QuadroRP_StartUp", r);
    EXPECT_DOUBLE_EQ(r->Field("RED_MT1R1").Numero(), 5);
    r->Field("RED_SPESETOTALE").SetValue(80.0);
    Chiama("QuadroRP_StartUp", r);
    EXPECT_DOUBLE_EQ(r->Field("RED_MT1R1").Numero(), 80);
}

}  // namespace

namespace {

TEST_F(Qov, ReferenceQuadroOfTheRSModuleWithTheSameNumber) {
    // Writes a small map that describes an RS archive with one field, so the class can find the
    // reference quadro through the loaded descriptors.
    ScriviMappa("telqov", {"DESCRITTORE: IMPQOVRS", "NOSTUDI", "QUADRO RS",
                           "ARCHIVIO \\prova\\qovrs;0;3;TIPORECORD-A;CODICEFISCALE;NUMEROELEMENTO;1;1;0;;MUL;;",
                           "RS001001;1;RSQUADRO;0"});
    // The list is counted from 1, so the first entry is a blank filler and the map opened below
    // with index 1 is the second.
    telematico->mappe = {"", "telqov"};
    CreaArchivio("IMPQOVRS", 0);
    ASSERT_TRUE(ModContr::ApriFileLst(1));
    // The steps build on one another: the map must be written before its archive is created, and
    // the list opened before the descriptors are loaded.
    CaricaDescrittori();
    Pds rs;
    ASSERT_TRUE(rs.Load("IMPQOVRS"));
    // Two modules with different quadri, so that reading the wrong one shows. The trailing blanks
    // of the second are stored on purpose.
    for (const auto& [modulo, quadro] : {std::pair{1, "RF"}, std::pair{2, "RG   "}}) {
        auto r = rs.Record(0);
        r->fdArchivio(rs.Handle(0));
        r->Clear();
        r->Field("RSTR").SetValue("A");
        r->Field("RSCF").SetValue(kCodiceFiscale);
        r->Field("RSNUM").SetValue(modulo);
        r->Field("RSQUADRO").SetRawValue(quadro);
        ASSERT_EQ(r->Save(1), 0);
    }
    // The test closes its own handles before the members open the same archive.
    rs.Chiudi();
    // Four members do the same search and differ in the field that receives the result.
    const std::pair<const char*, const char*> metodi[] = {{"QuadroRSAQOV", "QSARS1"},
                                                          {"QuadroCIFQOV", "D4COLQRIF"},
                                                          {"QuadroRS1IQOV", "QS1QUADRIFRS1"},
                                                          {"QuadroRS1IIQOV", "QRS1QUADRORIF"}};
    for (const auto& [metodo, campo] : metodi) {
        auto r = Rec({{campo, TipoTesto, 6}});
        // The RS module is chosen by the group number of the telematic file: 2 must give "RG",
        // filled with blanks to the six characters of the target field.
        telematico->numeroGruppo = 2;
        Chiama(metodo, r);
        EXPECT_EQ(r->Field(campo).RawValue(), "RG    ") << metodo;
        // No RS module 3: the imported value gives way to an empty text.
        r->Field(campo).SetValue("XX");
        telematico->numeroGruppo = 3;
        Chiama(metodo, r);
        EXPECT_EQ(r->Field(campo).Testo(), "") << metodo;
    }
    // A missing RS module is an ordinary case and must not bring up a message box.
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

}  // namespace

namespace {

// A return dictionary whose business quadri have a second archive (the test descriptor's).
void DizionarioConSecondoArchivio(const std::filesystem::path& radice) {
    // The four quadri share one descriptor and list archives 0 and 1. The folder must be created
    // first, as opening the output file does not create it.
    std::filesystem::create_directories(radice / "dizionari");
    std::ofstream d(radice / "dizionari" / "740.dic");
    d << "[DIZIONARIO]\nChiave = 740\nDescrizione = Prova\nDescrittoreGenerale = rd4anag4\nLayoutGenerale = 0\n"
         "IndiceGenerale = rd4000v0\nCampoCodice = D4CODICE\n\n"
         "[PROCEDURA 740QOV]\nDescrizione = Prova\nAttiva = S\nPercorso = \\usr\\diz4\\dic23\\\nRecord = GENERALE\n";
    for (const char* q : {"740_RE", "740_RF1", "740_RG1", "740_CM"})
        d << "\n[QUADRO " << q << "]\nProcedura = 740QOV\nDescrittore = impqovsec\nArchivio = 0\nLayout = 0\n"
          << "Indice = qovq0\nFiltro = 17:1\nListaArchivi = 0 1\nRichiedeDichiarante = S\n";
}

TEST_F(Qov, TheSecondArchiveOfTheQuadroGetsARecordOnceAndCMAlwaysAFreshOne) {
    // The dictionary has to be in place before a member opens a return, and the declarant must
    // exist because the quadri are described as requiring one.
    DizionarioConSecondoArchivio(radice);
    Dichiarante();
    Pds sec;
    ASSERT_TRUE(sec.Load("IMPQOVSEC"));
    // The test opens both archives itself, because it reads and changes the records between the
    // calls.
    ASSERT_GT(sec.ApriArchivio(0), 0);
    ASSERT_GT(sec.ApriArchivio(1), 0);
    // Reads the record of the second archive through layout 1, by record type and tax code, with
    // no module number in the key.
    auto letto = [&]() -> std::shared_ptr<Record> {
        auto r = sec.Record(1);
        r->fdArchivio(sec.Handle(1));
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCodiceFiscale);
        return r->Reposition(false) == 0 ? r : nullptr;
    };
    // RF: none there, so one is written with the imported code; a second import leaves it.
    auto rf = RecordRF();
    rf->Field("QUNUQUA").SetValue(2);
    rf->Field("QQCODICE").SetValue(9);
    Chiama("QuadroRF", rf);
    auto s = letto();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Field("PROCODIC").Intero(), 9);
    // The code is changed to 5 so that a second import which rewrote the record would bring back
    // 9.
    s->Field("PROCODIC").SetValue(5);
    ASSERT_EQ(s->Save(1), 0);
    Chiama("QuadroRF", rf);
    EXPECT_EQ(letto()->Field("PROCODIC").Intero(), 5);

    // CM: the record the archive stands on is deleted and a new one carries the code.
    auto cm = Rec({{"QCMCODIC", TipoLungo, 4}});
    cm->Field("QCMCODIC").SetValue(12);
    Chiama("QuadroCMQOV", cm);
    s = letto();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Field("QCMCODIC").Intero(), 12);
    // PROCODIC held 5 before. Finding it empty proves that the record was deleted and created
    // anew, not updated.
    EXPECT_TRUE(s->Field("PROCODIC").IsEmpty());
    cm->Field("QCMCODIC").SetValue(13);
    Chiama("QuadroCMQOV", cm);
    EXPECT_EQ(letto()->Field("QCMCODIC").Intero(), 13);

    // RE on a declarant with no record there: one is written (without a code).
    ASSERT_EQ(letto()->Delete(), 0);
    auto re = Rec({{"QECAUESC2", TipoTesto, 2}, {"QECAUESC3", TipoTesto, 2}});
    Chiama("QuadroREQOV", re);
    EXPECT_TRUE(letto());
}

}  // namespace

namespace {

TEST_F(Qov, AddressOfTheDeclarantFromTheDeclarantsArchive) {
    auto r = Rec({{"ANINDRE", TipoTesto, 80}});
    r->Field("ANINDRE").SetValue("COME IMPORTATO");
    // No archive yet, then a declarant missing from it: the imported value stays.
    Chiama("QuadroFD_ANQOV", r);
    EXPECT_EQ(r->Field("ANINDRE").Testo(), "COME IMPORTATO");
    CreaArchivio("rd4anag4", 0);
    // The street of the residence where the frontispiece keeps it (layout 73 of the import's set).
    auto scrivi = [&](const char* cf, int codice) {
        Pds a;
        ASSERT_TRUE(a.Load("rd4anag4"));
        auto d = a.Record(0);
        d->fdArchivio(a.Handle(0));
        d->Clear();
        d->Field("D4TR").SetValue("A");
        d->Field("D4COFI").SetValue(cf);
        d->Field("D4CODICE").SetValue(codice);
        // The address is written by position into the raw image, after the named fields, so the
        // copy includes them. Texts are padded to 25, 33 and 4 characters, the lengths replaced,
        // and the buffer keeps its size.
        std::string b = d->buffer();
        b.replace(490, 25, std::string("VIA").append(22, ' '));
        b.replace(546, 33, std::string("ROMA").append(29, ' '));
        b.replace(1370, 4, std::string("12").append(2, ' '));
        d->setBuffer(b);
        ASSERT_EQ(d->Save(1), 0) << d->Iserrno();
    };
    // First another declarant: the archive now opens but holds no record for the imported tax
    // code, so the address must not be taken from this one.
    scrivi(kAltroCf, 8);
    Chiama("QuadroFD_ANQOV", r);
    EXPECT_EQ(r->Field("ANINDRE").Testo(), "COME IMPORTATO");
    scrivi(kCodiceFiscale, kDitta);
    Chiama("QuadroFD_ANQOV", r);
    // The padding has to be removed from the three parts, which are then joined with single
    // blanks.
    EXPECT_EQ(r->Field("ANINDRE").Testo(), "VIA ROMA 12");
}

}  // namespace

namespace {

TEST_F(Qov, MainRecordFlagsInstalmentOptionsAndEnergySavingLeaveTheMainRecordToLaterRows) {
    // The main record handed in: its flags set, the instalment amounts under their codes.
    auto m = DelSet(1, 7);
    m->Field("REDCMBRATDIC03").SetValue("3");
    m->Field("REDIMPRATDIC03").SetValue(30.0);
    // The imported "N" has to be overwritten with "S", while the other three flags start out
    // empty.
    m->Field("REDCHKRECEDIL").SetValue("N");
    Chiama("QuadroRP6QOV", m);
    EXPECT_EQ(m->Field("REDQUAST").Testo() + m->Field("REDQUADEF").Testo() + m->Field("REDCALMAN").Testo() +
                  m->Field("REDCHKRECEDIL").Testo(),
              "NNSS");
    // Code "3" and amount 30 move to the REDCMBRATPREDIC and REDRATPREDICTOT pair, and the
    // imported code field is emptied.
    EXPECT_EQ(m->Field("REDCMBRATPREDIC").Testo(), "3");
    EXPECT_DOUBLE_EQ(m->Field("REDRATPREDICTOT").Numero(), 30);
    EXPECT_TRUE(m->Field("REDCMBRATDIC03").IsEmpty());

    auto e = DelSet(2, 8);
    e->Field("REDTR").SetValue("A");
    e->Field("REDCOFI").SetValue(kCodiceFiscale);
    e->Field("REDTRSEZ").SetValue("5");
    e->Field("REDNUQUA").SetValue(1);
    // The deductible expense of 500 is copied to REDSPESE_ENERG, and the yearly amount is a tenth
    // of it, 50.
    e->Field("REDSPEDET_ENERG").SetValue(500.0);
    Chiama("QuadroRP_Detraz55_QOV", e);
    EXPECT_DOUBLE_EQ(e->Field("REDSPESE_ENERG").Numero(), 500);
    EXPECT_DOUBLE_EQ(e->Field("REDIMPORTO_ENER").Numero(), 50);
    // no main record was written for it
    auto principale = DelSet(1, 7);
    principale->Field("REDTR").SetValue("A");
    principale->Field("REDCOFI").SetValue(kCodiceFiscale);
    principale->Field("REDTRSEZ").SetValue("M");
    principale->Field("REDNUQUA").SetValue(1);
    EXPECT_NE(principale->Reposition(false), 0);
}

}  // namespace
