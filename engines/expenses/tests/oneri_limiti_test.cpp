// The per-expense limits: the yearly limits table, the limit check with its warning or its log
// message, the public-transport bonus and the after-field reaction of a listed amount.
#include <spawn.h>
#include <sys/wait.h>

#include "oneri_fixture.h"

// POSIX leaves the declaration of environ to the program. It is handed to posix_spawn so that the
// tool runs in the environment of the test.
extern char** environ;

namespace {

constexpr int kLung = ponte_rn::DimensioneRecordOneri;

class Limiti : public RadiceOneri {
protected:
    void SetUp() override {
        RadiceOneri::SetUp();
        ApriArchiviRP();
        // Code 136 has a different limit in each year, so that a test can tell which record was
        // read. Code 248 is left out of both years and 276 out of 2023, for the tests of codes
        // that are not listed.
        PosaLimiti(2022, {{136, "800"}, {696, "250"}, {738, "30000"}, {80, "4000"}, {276, "550"}});
        PosaLimiti(2023, {{136, "900"}});
        // Answers 1 when the year in force has a record, and sets g_ChiaveLimiti to that year. It
        // has to run after the limits are laid and again after each change of the simulation
        // level.
        ASSERT_EQ(FnEsisteLimitiOneriW32(), 1);
        messaggi_->Pulisci();
    }
};

TEST_F(Limiti, LimitePerCiascunAventeDiritto) {
    std::string r = Record('M', 1, kLung);
    Importo(r.data(), 1350, "1000");
    // Entry 0 ties the amount at 1350 to code 136, whose limit is 800. The third argument decides
    // on the box alone: with 0 the amount is still lowered, as the 900 below shows.
    oneri740::fnLimiteOnere(r.data(), 0, 1, 1);
    EXPECT_EQ(Testo(r.data(), 1350), "800.00");
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0],
              "L'importo da portare in detrazione\nper ciascun avente diritto\nnon può superare Euro 800");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
    // Within the limit, or without the warning: nothing shown.
    messaggi_->Pulisci();
    // The amount is 800 by now, left by the call above, and a value equal to the limit raises no
    // warning.
    EXPECT_EQ(oneri740::fnLimiteOnere(r.data(), 0, 1, 1), 0);
    Importo(r.data(), 1350, "900");
    EXPECT_EQ(oneri740::fnLimiteOnere(r.data(), 0, 0, 1), 0);
    EXPECT_EQ(Testo(r.data(), 1350), "800.00");
    EXPECT_TRUE(messaggi_->Testi().empty());
}

// The same row through the after-field hook (code 2000 on the main record).
TEST_F(Limiti, ReazioneDelCampoElencato) {
    std::string r = Record('M', 1, kLung);
    r[24] = 'S';
    Importo(r.data(), 1350, "1000");
    // The third argument is the offset of the field just left and the fourth selects the reaction.
    // The result must match the direct call on entry 0.
    EXPECT_EQ(fnDopoCaseW32(r.data(), 0, 1350, 2000), 0);
    EXPECT_EQ(Testo(r.data(), 1350), "800.00");
    EXPECT_EQ(messaggi_->Testi().size(), 1u);
    // A field no entry lists: nothing happens.
    messaggi_->Pulisci();
    // A million exceeds every limit laid in SetUp, so an unchanged amount proves that offset 26
    // was not matched to an entry.
    Importo(r.data(), 26, "1000000");
    EXPECT_EQ(oneri740::sbDopoCaseLimite(r.data(), 26, 1), 0);
    EXPECT_EQ(Testo(r.data(), 26), "1000000.00");
    EXPECT_TRUE(messaggi_->Testi().empty());
}

// A code the table does not list answers -2 and changes nothing; so does a missing year.
TEST_F(Limiti, CodiceNonInTabella) {
    std::string r = Record('M', 1, kLung);
    Importo(r.data(), 182, "5000");  // entry 2, code 248: not laid in this root
    EXPECT_EQ(oneri740::fnLimiteOnere(r.data(), 2, 1, 1), -2);
    EXPECT_EQ(Testo(r.data(), 182), "5000.00");
    EXPECT_EQ(oneri740::fnLimiteOnereLog(r.data(), 2, 1, 1), -2);
    EXPECT_TRUE(messaggi_->Testi().empty());
    char a[7], b[7], c[7];
    // The key is the letter 'O' followed by the year as two bytes, low byte first: 2030 becomes
    // 0xEE 0x07. It is the layout that stint produces and ldint reads.
    const char chiave2030[3] = {'O', static_cast<char>(2030 & 0xff), static_cast<char>(2030 >> 8)};
    EXPECT_EQ(oneri740::WFnNormalizzaOnere(" ", 136, chiave2030, 1, a, b, c), 0);
    EXPECT_EQ(oneri740::WFnLeggiLimitiOneri(chiave2030), 0);
}

// The year follows the simulation: 2023's record.
TEST_F(Limiti, AnnoDellaSimulazione) {
    // Level 1 moves the year from 2022 to 2023. The limits must be looked up again afterwards, and
    // the 1000 is then held at 900 instead of 800.
    WfnSetLivelloSimulazione(1);
    ASSERT_EQ(FnEsisteLimitiOneriW32(), 1);
    EXPECT_EQ(ldint(oneri740::g_ChiaveLimiti + 1), 2023);
    std::string r = Record('M', 1, kLung);
    Importo(r.data(), 1350, "1000");
    oneri740::fnLimiteOnere(r.data(), 0, 0, 1);
    EXPECT_EQ(Testo(r.data(), 1350), "900.00");
}

TEST_F(Limiti, BonusTrasporti) {
    std::string r = Record('M', 1, kLung);
    Importo(r.data(), 1452, "800");
    // The yearly ceiling is 60 x 12 = 720. As with fnLimiteOnere, the second argument governs the
    // message and not the reduction.
    oneri740::sbBonusTrasporti(r.data(), 1, HQ());
    EXPECT_EQ(Testo(r.data(), 1452), "720.00");
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "Il Bonus trasporti spetta fino ad un massimo di 60 euro al mese");
    messaggi_->Pulisci();
    Importo(r.data(), 1452, "800");
    oneri740::sbBonusTrasporti(r.data(), 0, HQ());
    EXPECT_EQ(Testo(r.data(), 1452), "720.00");
    EXPECT_TRUE(messaggi_->Testi().empty());
}

// The passes: the amount paid is copied to 190 and held within the limit less the bonus.
TEST_F(Limiti, AbbonamentiMenoIlBonus) {
    std::string r = Record('M', 1, kLung);
    Importo(r.data(), 1445, "300");
    Importo(r.data(), 1452, "250");
    // The copy at 190 becomes 300 - 250 = 50, which is also the figure quoted in the message. The
    // amount paid at 1445 must survive, because the second call starts from it again.
    oneri740::fnLimiteOnere(r.data(), 6, 1, 1);
    EXPECT_EQ(Testo(r.data(), 190), "50.00");
    EXPECT_EQ(Testo(r.data(), 1445), "300.00");
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "L'importo da portare in detrazione\nnon può superare Euro 50");
    // A bonus above the amount paid leaves nothing.
    Importo(r.data(), 1452, "400");
    // 300 - 400 would be negative, so the result is held at zero.
    oneri740::fnLimiteOnere(r.data(), 6, 0, 1);
    EXPECT_EQ(Testo(r.data(), 190), "0.00");
}

TEST_F(Limiti, LogDelLimiteNonCambiaNulla) {
    std::string r = Record('M', 1, kLung);
    Importo(r.data(), 1332, "30000.01");
    KelLog_Init();
    // This variant reports the excess of one cent and leaves the field alone, whereas
    // fnLimiteOnere would write 30000.00 into it.
    EXPECT_EQ(oneri740::fnLimiteOnereLog(r.data(), 10, 1, 1), 0);
    EXPECT_EQ(Testo(r.data(), 1332), "30000.01");
    auto voci = suite::VociLog();
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].livello, 0);
    EXPECT_EQ(voci[0].testo,
              "L'importo da portare in detrazione, non può superare Euro 30.000, pertanto il valore del rigo è stato "
              "ricondotto al suddetto valore limite.");
}

TEST_F(Limiti, MinMaxImportoPerModo) {
    struct Caso {
        const char* importo;
        int modo;
        int confronto;
        const char* dopo;
    };
    // Modes 0 and 1 raise an amount below 100 to 100, modes 2 and 3 lower one above it, and mode 7
    // changes nothing. The result compares the value as it was on entry: 50 in mode 0 answers -1
    // although the field holds 100 afterwards.
    const Caso casi[] = {
        {"50", 0, -1, "100.00"}, {"150", 0, 1, "150.00"},  {"100", 1, 0, "100.00"}, {"50", 1, -1, "100.00"},
        {"150", 1, 1, "150.00"}, {"150", 2, 1, "100.00"},  {"100", 2, 0, "100.00"}, {"50", 2, -1, "50.00"},
        {"100", 3, 0, "100.00"}, {"150", 3, 1, "100.00"},  {"50", 3, -1, "50.00"},  {"150", 7, 1, "150.00"},
    };
    for (const auto& c : casi) {
        char a[7];
        ASSERT_EQ(cfstore(c.importo, a, 0, 7, 5, 12, 2), 0);
        EXPECT_EQ(oneri740::fnMinMaxImporto(a, DecConst("100"), 5, 7, c.modo), c.confronto) << c.importo << c.modo;
        EXPECT_EQ(Testo(a, 0), c.dopo) << c.importo << " mode " << c.modo;
    }
}

TEST_F(Limiti, LimiteCorrente) {
    oneri740::fnLimiteCorrente(1);
    EXPECT_EQ(Testo(oneri740::g_LimiteCorrente, 0), "14461.00");
    oneri740::fnLimiteCorrente(2);
    EXPECT_EQ(Testo(oneri740::g_LimiteCorrente, 0), "10000.00");
    // Argument 3 takes its figure from the limits of the year, here the 550 of code 276; an
    // argument with no case of its own, such as 9, gives zero.
    oneri740::fnLimiteCorrente(3);
    EXPECT_EQ(Testo(oneri740::g_LimiteCorrente, 0), "550.00");
    oneri740::fnLimiteCorrente(9);
    EXPECT_EQ(Testo(oneri740::g_LimiteCorrente, 0), "0.00");
    // Without the limits of the year code 276 brings nothing down.
    WfnSetLivelloSimulazione(1);
    // The 2023 record lists code 136 alone, so 276 is not found and the limit becomes an amount so
    // large that it caps nothing.
    FnEsisteLimitiOneriW32();
    oneri740::fnLimiteCorrente(3);
    EXPECT_EQ(Testo(oneri740::g_LimiteCorrente, 0), "9999999999.99");
    // The veterinary row with the limit (11630).
    WfnSetLivelloSimulazione(0);
    // Going back to level 0 is not enough: the 2022 limits must be read again before the 550
    // applies.
    FnEsisteLimitiOneriW32();
    std::string r = Record('M', 1, kLung);
    Importo(r.data(), 245, "600");
    EXPECT_EQ(fnDopoCaseW32(r.data(), 0, 245, 11630), 0);
    EXPECT_EQ(Testo(r.data(), 245), "550.00");
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "L'importo del rigo non può superare Euro 550 \ncomprensivo della franchigia di Euro 129.");
}

TEST_F(Limiti, SogliaRateizzazioneCU) {
    EXPECT_EQ(Testo(oneri740::fnSogliaRateizzazioneCU(), 0), "15494.00");
}

// The table the data-root tool lays: the law's 2022 values, the same for 2023.
TEST(LimitiPosati, LayDataRootPosaIValoriDellAnno) {
    // mkdtemp writes the final name over the six X characters, so this must be a writable array
    // and not a pointer to a literal.
    char modello[] = "/tmp/oneri_limiti_XXXXXX";
    ASSERT_NE(mkdtemp(modello), nullptr);
    const std::filesystem::path base = modello;
    const std::string radice = (base / "radice").string();
    const std::string programma = std::string(REDDITI_BIN_DIR) + "/lay_data_root";
    // The argument list must end with a null pointer. The casts are needed because posix_spawn
    // takes non-const pointers, though it does not modify the strings.
    std::vector<char*> argv = {const_cast<char*>(programma.c_str()), const_cast<char*>(radice.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself and searches no PATH, hence the full path of the
    // tool and the comparison with zero.
    ASSERT_EQ(posix_spawn(&pid, programma.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    int stato = 0;
    // The tables may be read only once the tool has ended.
    ASSERT_EQ(waitpid(pid, &stato, 0), pid);
    ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    suite::ImpostaRadiceDati(radice);
    struct Atteso {
        int codice;
        const char* limite;
    };
    const Atteso attesi[] = {
        {136, "800.00"},     {178, "210.00"},     {248, "1291.14"},  {304, "530.00"},  {668, "750.00"},
        {318, "1291.14"},    {276, "550.00"},     {696, "250.00"},   {822, "1000.00"}, {738, "30000.00"},
        {745, "30000.00"},   {80, "4000.00"},     {871, "4000.00"},  {94, "2065.83"},  {122, "2582.28"},
        {843, "2582.28"},    {710, "9999999999.99"}, {724, "9999999999.99"}, {437, "9999999999.99"},
        {444, "9999999999.99"}, {857, "9999999999.99"}, {759, "9999999999.99"},
    };
    for (int anno : {2022, 2023}) {
        char chiave[3] = {'O'};
        stint(anno, chiave + 1);
        EXPECT_EQ(oneri740::WFnLeggiLimitiOneri(chiave), 1) << anno;
        for (const auto& a : attesi) {
            char u1[7], u2[7], u3[7];
            // An answer of 2 means the code was found: the limit arrives in the third buffer, and
            // the first is zero for all these codes.
            ASSERT_EQ(oneri740::WFnNormalizzaOnere(" ", a.codice, chiave, 1, u1, u2, u3), 2) << a.codice;
            EXPECT_EQ(Testo(u3, 0), a.limite) << a.codice << " " << anno;
            EXPECT_EQ(Testo(u1, 0), "0.00");
        }
        char u1[7], u2[7], u3[7];
        // The filler shows that an unknown code leaves the caller's buffer untouched, so callers
        // must look at the result before using the amount.
        std::memset(u3, 'z', 7);
        EXPECT_EQ(oneri740::WFnNormalizzaOnere(" ", 999, chiave, 1, u1, u2, u3), 0);
        EXPECT_EQ(std::string(u3, 7), std::string(7, 'z'));
    }
    // This test has no fixture to look after the data root, so it resets the root itself before
    // the directory goes. The error_code overload keeps a failed removal from throwing.
    suite::ImpostaRadiceDati({});
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
}

}  // namespace
