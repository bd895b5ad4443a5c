/*
 * Checks the suite's service functions against a temporary data root and a shared state object.
 * Simple functions are called once for their default and once after the state has been changed.
 * Others work on small archives that the tests build, fill and close themselves, or on the
 * simulation level, which moves archive names to another folder. Fixed-width buffers are often
 * filled with a marker or reused between calls, so that padding, blanking and adding can be told
 * from a buffer left alone. The fixture resets the state around each test, while environment names
 * other than SIM_PATH are removed by the test that sets them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "base/env.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "radice_prova.h"
#include "services/servizisuite.h"

using namespace suite;

class Servizi : public RadiceProva {
protected:
    void SetUp() override {
        RadiceProva::SetUp();
        AzzeraStatoServizi();
    }
    void TearDown() override {
        AzzeraStatoServizi();
        // Setting a simulation level also writes SIM_PATH, so a test that ends at a level other
        // than 0 must not hand that path on to the next one.
        AmbienteCancella("SIM_PATH");
        RadiceProva::TearDown();
    }
};

// Each declared function answers its default, then what the state says.
TEST_F(Servizi, DeclaredFunctionsAnswerFromSettableState) {
    // Each row holds a call, its answer on fresh state, a change to the state and the answer after
    // it. Two rows expect no change: an empty model name answers -1 even with a default year of
    // 2021 set, and a null one answers -1 too.
    struct Caso {
        const char* nome;
        std::function<int()> chiama;
        int predefinito;
        std::function<void(StatoServiziSuite&)> imposta;
        int impostato;
    } casi[] = {
        {"WIsInCopia", [] { return WIsInCopia(); }, 0, [](auto& s) { s.numeroCopia = 2; }, 2},
        {"WfnGetAnnoStudio 740", [] { return WfnGetAnnoStudio("740"); }, 2022,
         [](auto& s) { s.anniStudio["740"] = 0; }, 0},
        {"WfnGetAnnoStudio vuoto", [] { return WfnGetAnnoStudio(""); }, -1,
         [](auto& s) { s.annoStudioPredefinito = 2021; }, -1},
        {"WfnGetAnnoStudio null", [] { return WfnGetAnnoStudio(nullptr); }, -1, [](auto&) {}, -1},
        {"WfnSetAnnoStudio", [] { return WfnSetAnnoStudio("740", 1); }, 0,
         [](auto& s) { s.rispostaSetAnnoStudio = 9999; }, 9999},
        {"WfnAttivazioneSimulazione 740", [] { return WfnAttivazioneSimulazione("740"); }, 1,
         [](auto& s) { s.modelliSimulabili.clear(); }, 0},
        {"WfnAttivazioneSimulazione 730", [] { return WfnAttivazioneSimulazione("730"); }, 0,
         [](auto& s) { s.modelliSimulabili.insert("730"); }, 1},
        {"ControllaAdeguamentoBaseW32", [] { return ControllaAdeguamentoBaseW32(0); }, 0,
         [](auto& s) { s.adeguamentoBase = 1; }, 1},
        {"ControllaAdeguamentoU740", [] { return ControllaAdeguamentoU740(); }, 0,
         [](auto& s) { s.adeguamentoU740 = 1; }, 1},
        {"WfnControllaAdeguamento_SQ_740", [] { return WfnControllaAdeguamento_SQ_740(); }, 0,
         [](auto& s) { s.adeguamentoSQ740 = 1; }, 1},
        {"WfnControllaAdeguamento_SQ_740_STUDI",
         [] { return WfnControllaAdeguamento_SQ_740_STUDI(); }, 0,
         [](auto& s) { s.adeguamentoSQ740Studi = 3; }, 3},
        {"ControllaAdeguamentoW32", [] { return ControllaAdeguamentoW32(); }, 0,
         [](auto& s) { s.adeguamentoW32 = 99; }, 99},
        {"WfnControllaAdeguamentoIVAdaContab", [] { return WfnControllaAdeguamentoIVAdaContab(0); },
         0, [](auto& s) { s.adeguamentoIVAdaContab = 1; }, 1},
        {"WfnRicostruzioneModuloBase", [] { return WfnRicostruzioneModuloBase(); }, 0,
         [](auto& s) { s.ricostruzioneModuloBase = 1; }, 1},
        {"WfnControllaEsistenzaFileTAddCom", [] { return WfnControllaEsistenzaFileTAddCom(); }, 1,
         [](auto& s) { s.tabellaAddizionaleComunale = 0; }, 0},
        {"WfnStatoTelematicoPRE", [] { return int(WfnStatoTelematicoPRE("740", "RSSMRA80A01H501U", 2022)); },
         ' ', [](auto& s) { s.statoTelematico["RSSMRA80A01H501U"] = 'I'; }, 'I'},
        {"WIsCompilatoISA", [] { return WIsCompilatoISA("740", "RSSMRA80A01H501U", -1); }, 0,
         [](auto& s) { s.compilatoISA["RSSMRA80A01H501U"] = 1; }, 1},
        {"WfnVistoConfPresente", [] { return WfnVistoConfPresente("RSSMRA80A01H501U", "740", 0); },
         0, [](auto& s) { s.vistoConformita["RSSMRA80A01H501U"] = -2; }, -2},
        {"WfnChkUnicaQuadriLog",
         [] {
             // The caller's area for the call, rebuilt blank each time, so the second call does
             // not see what the first may have written.
             char b[100];
             std::memset(b, ' ', sizeof b);
             return WfnChkUnicaQuadriLog("740", 0, "RSSMRA80A01H501U", 0, b);
         },
         0, [](auto& s) { s.differenzeUnica["RSSMRA80A01H501U"] = 3; }, 3},
    };
    for (const auto& c : casi) {
        // Reset for each row: the rows share one state, and clearing modelliSimulabili in one
        // would otherwise alter the default expected by a later one.
        AzzeraStatoServizi();
        EXPECT_EQ(c.chiama(), c.predefinito) << c.nome;
        c.imposta(StatoServizi());
        EXPECT_EQ(c.chiama(), c.impostato) << c.nome;
    }
}

// The notes indicator answers from the notes archive: a record that begins with "A" and the
// declarant's tax code, whatever its kind.
TEST_F(Servizi, NotesAreLookedUpInTheNotesArchive) {
    // Builds a blank 2048-byte record with the type at 0 and the tax code from 1. A code shorter
    // than 16 characters stays padded with blanks.
    auto anagrafica = [](const char* cf) {
        std::string r(2048, ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, cf, std::strlen(cf));
        return r;
    };
    // No archive yet: no notes.
    EXPECT_EQ(WVerificaSeCiSonoNote(anagrafica("RSSMRA80A01H501U").c_str(), "/usr/diz4/annot", 1), 0);
    // The key covers the first 18 bytes in order, so a search can start from type and tax code and
    // leave the kind at 17 open.
    DefinizioneArchivio def{64, {IndiceIsam{{{0, 1, 0}, {1, 16, 0}, {17, 1, 0}}, false}}};
    ASSERT_EQ(ais_build("/usr/diz4/annot", def), 0);
    int h = isamoo("/usr/diz4/annot", "u", "m");
    ASSERT_GE(h, 0);
    std::string nota(64, ' ');
    // 18 bytes are the type, the 16 of the tax code and the kind, 2 here and 1 in the next record;
    // both must count as notes.
    std::memcpy(nota.data(), "ABNCLRA82C45F205Z2", 18);  // an element's note
    ASSERT_EQ(isamwa(h, nota.data()), 0);
    std::memcpy(nota.data(), "AVRDGPP75M10L219I1", 18);
    ASSERT_EQ(isamwa(h, nota.data()), 0);
    isamcl(h);
    // RSSMRA sorts between the two stored codes and ZZZZZZ after both, so landing on a
    // neighbouring key is not enough for an answer of 1. The 15-character code is padded with a
    // blank and does not match the full one it begins.
    struct Caso {
        const char* cf;
        int atteso;
    } casi[] = {{"BNCLRA82C45F205Z", 1}, {"VRDGPP75M10L219I", 1}, {"RSSMRA80A01H501U", 0},
                {"BNCLRA82C45F205", 0}, {"ZZZZZZ99Z99Z999Z", 0}};
    for (const auto& c : casi)
        EXPECT_EQ(WVerificaSeCiSonoNote(anagrafica(c.cf).c_str(), "/usr/diz4/annot", 1), c.atteso) << c.cf;
    // A missing archive name and a null record count as no notes, not as errors.
    EXPECT_EQ(WVerificaSeCiSonoNote(anagrafica("BNCLRA82C45F205Z").c_str(), "", 1), 0);
    EXPECT_EQ(WVerificaSeCiSonoNote(nullptr, "/usr/diz4/annot", 1), 0);
}

TEST_F(Servizi, SimulationLevelMovesArchiveNamesAndSimPath) {
    EXPECT_EQ(WfnIsSimulazione(), 0);
    EXPECT_EQ(WfnSetLivelloSimulazione(3), 0);
    EXPECT_EQ(WfnGetLivelloSimulazione(), 3);
    EXPECT_EQ(WfnIsSimulazione(), 1);
    // The level is written with two digits, so 3 gives SIM03 and 12 gives SIM12.
    EXPECT_EQ(AmbienteLeggi("SIM_PATH").value_or("?"), "REDDITI/SIM03");
    // The leading usr is dropped, and the level's folder is put between the root and the rest of
    // the name.
    EXPECT_EQ(RisolviArchivio("/usr/diz4/qp").value(), radice / "REDDITI/SIM03/diz4/qp");
    WfnSetLivelloSimulazione(12);
    EXPECT_EQ(AmbienteLeggi("SIM_PATH").value_or("?"), "REDDITI/SIM12");
    // A negative level is taken as 0. SIM_PATH is then present but empty: the fallback text would
    // show if it had been removed.
    WfnSetLivelloSimulazione(-4);
    EXPECT_EQ(WfnGetLivelloSimulazione(), 0);
    EXPECT_EQ(AmbienteLeggi("SIM_PATH").value_or("?"), "");
    EXPECT_EQ(RisolviArchivio("/usr/diz4/qp").value(), radice / "diz4/qp");
}

TEST_F(Servizi, SimulationStructureIsMadeUnderTheRoot) {
    EXPECT_EQ(WfnCreaStrutturaSimulazione("740", 1), 0);
    // The suffix S_1 after the bar asks for the name as it resolves in simulation 1, without
    // changing the current level.
    EXPECT_TRUE(std::filesystem::is_directory(RisolviArchivio("/usr/diz4/qp|S_1")->parent_path()));
    EXPECT_FALSE(std::filesystem::exists(radice / "REDDITI/SIM01/usr"));
    EXPECT_EQ(WfnCreaStrutturaSimulazione("750", 2), 0);
    EXPECT_TRUE(std::filesystem::is_directory(radice / "REDDITI/SIM02"));
    // Levels outside the two-digit range are refused with 1, as are an unknown model and a null
    // one below.
    for (int l : {0, -1, 100}) EXPECT_EQ(WfnCreaStrutturaSimulazione("740", l), 1) << l;
    EXPECT_EQ(WfnCreaStrutturaSimulazione("730", 1), 1);
    EXPECT_EQ(WfnCreaStrutturaSimulazione(nullptr, 1), 1);
    // A set error is returned before anything is made on disk, which the missing SIM04 folder
    // confirms.
    StatoServizi().erroreStrutturaSimulazione = 5;
    EXPECT_EQ(WfnCreaStrutturaSimulazione("740", 4), 5);
    EXPECT_FALSE(std::filesystem::exists(radice / "REDDITI/SIM04"));
    ImpostaRadiceDati({});
    // The forced error is cleared so that the 1 expected next can come only from the empty root.
    StatoServizi().erroreStrutturaSimulazione = 0;
    EXPECT_EQ(WfnCreaStrutturaSimulazione("740", 4), 1);
}

TEST_F(Servizi, OfficeRecordFillsTheCallersBuffer) {
    char buf[2048];
    // Filled with x so that the blanks checked at both ends prove the whole buffer was rewritten.
    std::memset(buf, 'x', sizeof buf);
    ASSERT_EQ(RedLeggiStudioW32("740", buf, 0, sizeof buf), 0);
    EXPECT_EQ(ldint(buf + 97), 2022);  // the customisation year where the ISA library reads it (98 from 1)
    EXPECT_EQ(buf[0], ' ');
    EXPECT_EQ(buf[2047], ' ');

    char piccolo[128];
    // 200 characters into 128 bytes: the record is cut and no terminator is added, so the text is
    // compared by length.
    StatoServizi().recordStudio["760B"] = std::string(200, 'S');
    ASSERT_EQ(RedLeggiStudioW32("760B", piccolo, 1, sizeof piccolo), 0);
    EXPECT_EQ(std::string(piccolo, 128), std::string(128, 'S'));  // cut to the buffer
    // A record shorter than the buffer is padded with blanks, which also removes the S characters
    // left by the call before.
    StatoServizi().recordStudio["740"] = "STUDIO";
    ASSERT_EQ(RedLeggiStudioW32("740", piccolo, 1, sizeof piccolo), 0);
    EXPECT_EQ(std::string(piccolo, 8), "STUDIO  ");

    // An unreadable record answers 1 and still blanks the buffer, so the caller cannot go on with
    // the 2022 record read earlier.
    StatoServizi().studioLeggibile = false;
    EXPECT_EQ(RedLeggiStudioW32("740", buf, 0, sizeof buf), 1);
    EXPECT_EQ(std::string(buf, 2048), std::string(2048, ' '));
    EXPECT_EQ(RedLeggiStudioW32("740", nullptr, 0, 10), 1);
}

TEST_F(Servizi, ContextSetupsAndDelegationsAreRecorded) {
    WsbSettaAmbienteSrvRed02("QOV");
    WsbSettaAmbienteSrvRd4();
    WsbSettaAmbienteSrvRd4();
    // The name kept is that of the procedure passed, while the setups themselves are counted, two
    // for the second kind.
    EXPECT_EQ(StatoServizi().proceduraSrvRed02, "QOV");
    EXPECT_EQ(StatoServizi().settaAmbienteSrvRed02, 1);
    EXPECT_EQ(StatoServizi().settaAmbienteSrvRd4, 2);
    EXPECT_EQ(DisattivaDelegaUnica("RSSMRA80A01H501U", 2023, 11, "740-II_ACCONTI"), 0);
    ASSERT_EQ(StatoServizi().delegheDisattivate.size(), 1u);
    EXPECT_EQ(StatoServizi().delegheDisattivate[0],
              std::make_tuple(std::string("RSSMRA80A01H501U"), 2023, 11,
                              std::string("740-II_ACCONTI")));
    // The switch to simulation 1 for a reading, and back to the level of before.
    for (int prima : {0, 2}) {
        // Level 1 is entered from 0 and from 2. In this function a level of 0 means going back:
        // starting from 2, the level goes 2, 1, 2 and not 2, 1, 0.
        suite::ImpostaLivelloSimulazione(prima);
        WfnSetLivelloSimulazioneAP(1, 2022);
        EXPECT_EQ(StatoServizi().livelloSimulazioneAP, 1);
        EXPECT_EQ(StatoServizi().annoSimulazioneAP, 2022);
        EXPECT_EQ(WfnGetLivelloSimulazione(), 1);
        WfnSetLivelloSimulazioneAP(0, 0);
        EXPECT_EQ(WfnGetLivelloSimulazione(), prima);
    }
    // The last pass leaves level 2 in force, so it is put back to 0 here.
    suite::ImpostaLivelloSimulazione(0);
}

TEST_F(Servizi, EnvironmentThroughWPutEnvAndKelGetEnv32) {
    EXPECT_EQ(WPutEnv("REDPROC=QOV"), 0);
    // The name was stored in capitals and is asked for in lower and mixed case: names are matched
    // without regard to case.
    ASSERT_NE(KelGetEnv32("redproc"), nullptr);
    EXPECT_STREQ(KelGetEnv32("RedProc"), "QOV");
    EXPECT_EQ(WPutEnv("KELTEST=a=b"), 0);  // the value keeps its own '='
    EXPECT_STREQ(KelGetEnv32("KELTEST"), "a=b");
    // An empty value is still a defined name and gives an empty string; after the removal below
    // the same name gives a null pointer.
    EXPECT_EQ(WPutEnv("KELTEST="), 0);
    EXPECT_STREQ(KelGetEnv32("KELTEST"), "");
    // A text without an equals sign, with nothing before it, empty or null is refused.
    for (const char* m : {"SENZAUGUALE", "=x", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(WPutEnv(m), -1);
    AmbienteCancella("KELTEST");
    AmbienteCancella("REDPROC");
    EXPECT_EQ(KelGetEnv32("KELTEST"), nullptr);
    EXPECT_EQ(KelGetEnv32(nullptr), nullptr);
}

TEST_F(Servizi, PathsStayUnderTheDataRoot) {
    EXPECT_EQ(PathRTools("/etc/del.mew"), (radice / "etc/del.mew").string());
    // Backslashes count as separators, and both spellings, with and without usr, lead to the same
    // diz4 folder.
    EXPECT_EQ(PathRTools("\\usr\\diz4\\x"), (radice / "diz4/x").string());
    EXPECT_EQ(PathRTools("\\diz4\\x"), (radice / "diz4/x").string());
    // A path that climbs out of the root gives an empty string instead of a path.
    EXPECT_EQ(PathRTools("../fuori"), "");
    EXPECT_EQ(PathRTools(nullptr), "");

    Scrivi(radice / "etc/del.mew", "x");
    char cartella[4096];
    // The folder is made where RED_NomeDirAdeg places it; the cases below then ask for it with and
    // without usr and with either kind of slash.
    ASSERT_EQ(RED_NomeDirAdeg("/usr/red422", cartella, sizeof cartella), 0);
    std::filesystem::create_directories(cartella);
    // Absolute paths are accepted both when they already begin with the root and when they must be
    // put under it. One that starts at the root but climbs out of it answers 0, whatever exists
    // there.
    struct Caso { std::string p; int e; } casi[] = {
        {(radice / "etc/del.mew").string(), 1},
        {PathRTools("/etc/del.mew"), 1},
        {"/etc/del.mew", 1},                 // taken under the root
        {"\\usr\\red422", 1},
        {(radice / "usr/red422").string(), 1},
        {(radice / "red422").string(), 1},
        {"\\red422", 1},
        {(radice / "manca").string(), 0},
        {"/etc/passwd", 0},                  // <root>/etc/passwd does not exist
        {(radice / "../../etc/passwd").string(), 0},
        {"", 0},
    };
    for (const auto& c : casi) EXPECT_EQ(Exists(c.p.c_str()), c.e) << c.p;
    EXPECT_EQ(Exists(nullptr), 0);
}

namespace {
// An archive of 64-byte records: type (0), tax code (1-16), section (17), element number as a
// 2-byte integer (18-19), with the primary key in byte order of those fields.
int CreaArchivioElementi(const char* nome, bool chiaveInOrdine) {
    // The second layout puts the element number first in the key, so the elements of one tax code
    // and section are no longer next to each other. A search must then find the highest number
    // without relying on key order.
    DefinizioneArchivio d{64, {}};
    if (chiaveInOrdine)
        d.indici.push_back({{{0, 1, 0}, {1, 16, 0}, {17, 1, 0}, {18, 2, 1}}, false});
    else
        d.indici.push_back({{{18, 2, 1}, {0, 18, 0}}, false});
    if (ais_build(nome, d) != 0) return -1;
    return isamoo(nome, "u", "m");
}

std::string Elemento(const std::string& cf, char sezione, int numero) {
    std::string r(64, ' ');
    r[0] = 'A';
    // Adding 16 blanks before cutting to 16 pads a short code such as X and trims a long one, so
    // the record keeps its 64 bytes.
    r.replace(1, 16, (cf + std::string(16, ' ')).substr(0, 16));
    r[17] = sezione;
    stint(numero, r.data() + 18);
    return r;
}
}  // namespace

TEST_F(Servizi, CercaLastGivesTheNextElementNumber) {
    // The same records and answers are expected under both key layouts.
    for (bool ordine : {true, false}) {
        const char* nome = ordine ? "/usr/diz4/qs" : "/usr/diz4/qt";
        int h = CreaArchivioElementi(nome, ordine);
        ASSERT_GT(h, 0);
        const std::string a = "RSSMRA80A01H501U", b = "BNCLCU70B02F205X";
        auto nuovo = Elemento(a, 'A', 0);
        EXPECT_EQ(cerca_last(nuovo.data(), h), 1) << nome;  // none yet
        // Number 3 is written after 7, so the last record written is not the highest. For the
        // first code, section A gives 7 + 1 = 8 and section B 20 + 1 = 21; the second code has no
        // section C, so its numbering starts at 1.
        for (auto [cf, sez, n] : {std::tuple{a, 'A', 1}, {a, 'A', 7}, {a, 'B', 20}, {b, 'A', 30},
                                   {a, 'A', 3}})
            ASSERT_EQ(isamwa(h, Elemento(cf, sez, n).data()), 0);
        // The caller's position is not moved by the search.
        std::string corrente = Elemento(a, 'A', 3);
        // The position is set on element 3. The read-next after the four searches must give 7,
        // which follows 3 in both key orders; a search that moved the position would give
        // something else.
        ASSERT_EQ(isamrk(h, corrente.data(), 0), 0);
        EXPECT_EQ(cerca_last(nuovo.data(), h), 8) << nome;
        EXPECT_EQ(cerca_last(Elemento(a, 'B', 0).data(), h), 21) << nome;
        EXPECT_EQ(cerca_last(Elemento(b, 'A', 0).data(), h), 31) << nome;
        EXPECT_EQ(cerca_last(Elemento(b, 'C', 0).data(), h), 1) << nome;
        std::string dopo(64, ' ');
        ASSERT_EQ(isamrn(h, dopo.data(), 0), 0);
        EXPECT_EQ(ldint(dopo.data() + 18), 7) << nome;
        isamcl(h);
    }
    // A handle that is not open gives -1, distinct from the 1 that means no element yet.
    EXPECT_EQ(cerca_last(Elemento("X", 'A', 0).data(), 9999), -1);
}

TEST_F(Servizi, MasterRecordByTaxCode) {
    DefinizioneArchivio d{1024, {}};
    // Here the tax code starts at 3, not at 1 as in the other archives, and the key skips the two
    // bytes between.
    d.indici.push_back({{{0, 1, 0}, {3, 16, 0}}, false});
    ASSERT_EQ(ais_build("/usr/base/unica", d), 0);
    int h = isamoo("/usr/base/unica", "u", "m");
    ASSERT_GT(h, 0);
    std::string r(1024, ' ');
    r[0] = 'A';
    r.replace(3, 16, "RSSMRA80A01H501U");
    r.replace(19, 5, "ROSSI");
    ASSERT_EQ(isamwa(h, r.data()), 0);
    isamcl(h);

    char buf[2048];
    // The archive was closed above and the handle passed is -1, so the function has to reach the
    // archive by itself. It answers 1 for found and 0 for not found.
    EXPECT_EQ(fnLeggiUnicaxKeyW32(-1, "RSSMRA80A01H501U", "1", "1", buf, 1, sizeof buf), 1);
    EXPECT_EQ(std::string(buf + 19, 5), "ROSSI");
    EXPECT_EQ(buf[1500], ' ');  // past the register's record: blanks
    EXPECT_EQ(fnLeggiUnicaxKeyW32(-1, "RSSMRA80A01H501U        ", nullptr, nullptr, buf, 1,
                                  sizeof buf), 1);
    // The buffer still holds the record found before; a miss must blank it all.
    EXPECT_EQ(fnLeggiUnicaxKeyW32(-1, "BNCLCU70B02F205X", "1", "1", buf, 1, sizeof buf), 0);
    EXPECT_EQ(std::string(buf, 2048), std::string(2048, ' '));
    EXPECT_EQ(fnLeggiUnicaxKeyW32(-1, "", "1", "1", buf, 1, sizeof buf), 0);
    EXPECT_EQ(fnLeggiUnicaxKeyW32(-1, "RSSMRA80A01H501U", "1", "1", nullptr, 1, 10), 0);
}

TEST_F(Servizi, F24CreditsAndPaymentsComeFromTheDelegationState) {
    char importo[7];
    char testo[32];
    std::memset(importo, 'x', sizeof importo);
    EXPECT_EQ(WfnRedUtilizzatoCreditiF24(importo, 2022, 2023, 6830, "DR", 0, 2021, 0, 0), 0);
    cfload(testo, importo, 0, 7, 5, 13, 2);
    EXPECT_STREQ(testo, "0.00");  // nothing used: the amount is written as zero
    StatoServizi().creditiUtilizzatiF24[6830] = "123.45";
    WfnRedUtilizzatoCreditiF24(importo, 2022, 2023, 6830, "DR", 0, 2021, 0, 0);
    cfload(testo, importo, 0, 7, 5, 13, 2);
    EXPECT_STREQ(testo, "123.45");

    // Payments are added to what the amount already holds.
    StatoServizi().versatoF24["1798"] = "10.50";
    WfnRedLeggiVersatoInF24("RSSMRA80A01H501U", importo, "1798", 2022, 1, 2023, 1, 2022, 2, 0, 0);
    WfnRedLeggiVersatoInF24("RSSMRA80A01H501U", importo, "1799", 2022, 1, 2023, 1, 2022, 2, 0, 0);
    cfload(testo, importo, 0, 7, 5, 13, 2);
    EXPECT_STREQ(testo, "133.95");

    WfnRedEsclusioneCreditiF24('N', 2022, 2023, 6830, "DR", 0, 2022, 0, 0);
    ASSERT_EQ(StatoServizi().esclusioniCreditiF24.size(), 1u);
    EXPECT_EQ(StatoServizi().esclusioniCreditiF24[0], std::make_pair('N', 6830));
}
