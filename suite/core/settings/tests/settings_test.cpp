/*
 * Exercises the settings store, the utility object and the utility library through their public
 * calls, checking both the answers and the files left on disk. Store tests run in a fixture that
 * points the store at a fresh temporary folder and resets the registry root, so the user's own
 * settings stay out of reach. The remaining tests need no store and work on hooks, paths and
 * environment variables. Hooks, root, product and active application are process-wide, so a test
 * that changes one has to put it back before the next test runs.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/errore.h"
#include "base/tests/errore_prova.h"
#include "settings/impostazioni.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"

namespace fs = std::filesystem;
using namespace suite;

namespace {

// Gives each test its own empty store folder. The process id and the test name are part of the
// folder's name, so test processes running side by side do not delete each other's files.
class Impostazioni : public ::testing::Test {
protected:
    void SetUp() override {
        cartella_ = fs::temp_directory_path() /
                    ("setcom_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left, since some tests
        // expect an empty folder.
        fs::remove_all(cartella_);
        fs::create_directories(cartella_);
        ImpostaCartellaImpostazioni(cartella_);
        ASSERT_TRUE(ImpostaRadiceRegistro(RadiceRegistroPredefinita));
    }
    void TearDown() override {
        // The override goes first, so that nothing still points at the folder when it is deleted.
        ImpostaCartellaImpostazioni({});
        ImpostaRadiceRegistro(RadiceRegistroPredefinita);
        // BuffersOfTheUtilityLibrary expects to start with no active application.
        SetKelActiveApplication(nullptr);
        fs::remove_all(cartella_);
    }
    fs::path cartella_;
};

}  // namespace

TEST_F(Impostazioni, UtilitaAndDirectPathMeetInOneStore) {
    Utilita u;
    // Saved through the utility object, read directly under the registry root...
    u.SalvaImpostazione("740\\General", "hwnd", "4242");
    EXPECT_EQ(LeggiImpostazione(RadiceRegistro(), "740\\General", "hwnd", "0"), "4242");
    // ... and the other way round.
    SalvaImpostazione(RadiceRegistro(), "740\\General", "AssistenteVisible", "-1");
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("740\\General", "AssistenteVisible", "0"), "-1");
    // Deleting on one path is seen on the other.
    EXPECT_TRUE(u.CancellaImpostazione("740\\General", "hwnd"));
    EXPECT_EQ(LeggiImpostazione(RadiceRegistro(), "740\\General", "hwnd", "0"), "0");
    EXPECT_TRUE(CancellaImpostazione(RadiceRegistro(), "740\\General", "AssistenteVisible"));
    EXPECT_EQ(u.LeggiImpostazione("740\\General", "AssistenteVisible", "x"), "x");
    EXPECT_FALSE(u.CancellaImpostazione("740\\General", "AssistenteVisible"));
    // The folder is the root's name in lower case, "Redditi" giving "redditi".
    EXPECT_TRUE(fs::exists(cartella_ / "redditi" / "registry.db"));
}

// The object is created before the root changes and must still follow it, so the root has to be
// looked up at each call and not kept from construction. The value under the old root stays where
// it was and is readable by naming that application.
TEST_F(Impostazioni, ChangingTheRootMovesTheTree) {
    Utilita u;
    u.SalvaImpostazione("General", "PathARC", "/dati/uno");
    ASSERT_TRUE(ImpostaRadiceRegistro("AltraRadice"));
    EXPECT_EQ(u.LeggiImpostazione("General", "PathARC", ""), "");
    u.SalvaImpostazione("General", "PathARC", "/dati/due");
    EXPECT_EQ(LeggiImpostazione("Redditi", "General", "PathARC"), "/dati/uno");
    // The lower-case spelling reaches the store written as "AltraRadice", because both give the
    // same folder name.
    EXPECT_EQ(LeggiImpostazione("altraradice", "General", "PathARC"), "/dati/due");
    char buf[256] = {};
    EXPECT_EQ(GetRegistryRoot(buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "AltraRadice");
}

TEST_F(Impostazioni, SectionPathsAndKeysFoldAsRegistryNames) {
    SalvaImpostazione("Redditi", "740\\General", "MenuName", "740.mew");
    // All five spellings fold to one section: case is ignored, "/" counts as "\", outer separators
    // are dropped and a doubled one counts once. The key is read in another case as well.
    const char* letture[] = {"740\\General", "740\\GENERAL", "740/general", "\\740\\General\\",
                             "740\\\\General"};
    for (const char* s : letture) {
        EXPECT_EQ(LeggiImpostazione("Redditi", s, "menuname", "-"), "740.mew") << s;
    }
    // Another suffix is another section.
    EXPECT_EQ(LeggiImpostazione("Redditi", "740_rid\\General", "MenuName", "-"), "-");
    // Writing under a folded spelling replaces the one value.
    SalvaImpostazione("Redditi", "740/GENERAL/", "MENUNAME", "740RID.mew");
    EXPECT_EQ(LeggiImpostazione("Redditi", "740\\General", "MenuName"), "740RID.mew");
    // A section path that begins with the backslash (no active application) is the section
    // directly under the root.
    SalvaImpostazione("Redditi", "\\Settings", "MainLeft", "10");
    EXPECT_EQ(LeggiImpostazione("Redditi", "Settings", "MainLeft"), "10");
}

TEST_F(Impostazioni, ReadsOfAMissingStoreCreateNothing) {
    EXPECT_EQ(LeggiImpostazione("Redditi", "740\\Settings", "MainWidth", "10000"), "10000");
    EXPECT_FALSE(CancellaImpostazione("Redditi", "740\\Settings", "MainWidth"));
    // Neither the read nor the delete may leave so much as the application's folder behind.
    EXPECT_TRUE(fs::is_empty(cartella_));
}

TEST_F(Impostazioni, ApplicationsAreSeparateStores) {
    SalvaImpostazione("KelDeactivator", "General", "QuadroAttivo", "740_RN");
    EXPECT_EQ(LeggiImpostazione("Redditi", "General", "QuadroAttivo", "-"), "-");
    EXPECT_EQ(LeggiImpostazione("KELDEACTIVATOR", "general", "quadroattivo"), "740_RN");
}

// An application name becomes a folder name, so one that is empty, made of dots or holds a
// separator of either kind must be refused before any file is touched. Reads, writes and the
// change of root are each tried with the same names.
TEST_F(Impostazioni, NamesThatCannotAddressAStoreAreRefused) {
    for (const char* app : {"", ".", "..", "../fuori", "a/b", "a\\b"}) {
        EXPECT_EQ(NumeroErrore([&] { SalvaImpostazione(app, "General", "k", "v"); }), 5) << app;
        EXPECT_EQ(NumeroErrore([&] { LeggiImpostazione(app, "General", "k"); }), 5) << app;
        EXPECT_FALSE(ImpostaRadiceRegistro(app)) << app;
    }
    // Six refused changes later, the root is still the one set by the fixture.
    EXPECT_EQ(RadiceRegistro(), "Redditi");
    EXPECT_TRUE(fs::is_empty(cartella_));
}

TEST_F(Impostazioni, ValuesAreStoredAsGiven) {
    // The last value needs its explicit length: built from the bare literal, the string would end
    // at the NUL and hold just "a". The values go under the keys k0 to k5, in this order.
    const std::string valori[] = {"", "  spazi  ", "'; DROP TABLE impostazioni; --",
                                  "C:\\Programmi\\Redditi", "città €", std::string("a\0b", 3)};
    int i = 0;
    for (const auto& v : valori) {
        std::string chiave = "k" + std::to_string(i++);
        SalvaImpostazione("Redditi", "Prova", chiave, v);
        // The default differs from all the stored values, so an empty text that was stored cannot
        // be confused with a missing one.
        EXPECT_EQ(LeggiImpostazione("Redditi", "Prova", chiave, "default"), v) << chiave;
    }
    // The keys of the hostile value are untouched.
    EXPECT_EQ(LeggiImpostazione("Redditi", "Prova", "k0", "default"), "");
}

TEST_F(Impostazioni, AStoreThatIsNotADatabaseFailsLoudlyAndIsKept) {
    fs::create_directories(cartella_ / "redditi");
    {
        std::ofstream f(cartella_ / "redditi" / "registry.db");
        f << "questo non è un database, e nemmeno uno corto: " << std::string(200, 'x');
    }
    // The size is taken before the failing calls and compared after them, to show that neither the
    // read nor the write replaced or extended the damaged file.
    auto prima = fs::file_size(cartella_ / "redditi" / "registry.db");
    EXPECT_EQ(NumeroErrore([] { LeggiImpostazione("Redditi", "General", "k", "d"); }), 75);
    EXPECT_EQ(NumeroErrore([] { SalvaImpostazione("Redditi", "General", "k", "v"); }), 75);
    EXPECT_EQ(fs::file_size(cartella_ / "redditi" / "registry.db"), prima);
    // The failure itself is established by the error number above; this further read is made for
    // the text of the description.
    try {
        LeggiImpostazione("Redditi", "General", "k");
    } catch (const Errore& e) {
        EXPECT_NE(e.Descrizione().find("Errore di accesso al percorso/file"), std::string::npos);
    }
}

TEST_F(Impostazioni, ConfigFolderFollowsXdgRules) {
    // The fixture's folder would take precedence over the environment, so it has to be lifted
    // before the variables have any effect.
    ImpostaCartellaImpostazioni({});
    std::string vecchioXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    // Keeps a variable that was unset apart from one set to an empty text, which vecchioXdg alone
    // cannot do.
    bool cera = std::getenv("XDG_CONFIG_HOME") != nullptr;
    std::string vecchioHome = std::getenv("HOME") ? std::getenv("HOME") : "";

    // This folder does not exist yet, so the write below has to create the whole path. It lies
    // inside the fixture's folder and is removed with it.
    setenv("XDG_CONFIG_HOME", (cartella_ / "xdg").c_str(), 1);
    EXPECT_EQ(CartellaImpostazioni(), cartella_ / "xdg");
    SalvaImpostazione("Redditi", "General", "PathEXE", "/opt/redditi");
    EXPECT_TRUE(fs::exists(cartella_ / "xdg" / "redditi" / "registry.db"));

    // A relative XDG_CONFIG_HOME is ignored: ~/.config.
    setenv("XDG_CONFIG_HOME", "relativa/cartella", 1);
    setenv("HOME", (cartella_ / "casa").c_str(), 1);
    EXPECT_EQ(CartellaImpostazioni(), cartella_ / "casa" / ".config");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(CartellaImpostazioni(), cartella_ / "casa" / ".config");

    // When the variable was not set at the start, the unsetenv above has already restored that
    // state.
    if (cera) setenv("XDG_CONFIG_HOME", vecchioXdg.c_str(), 1);
    setenv("HOME", vecchioHome.c_str(), 1);
}

// Parent and child write to different sections of the same application, so they compete for one
// database file but not for the same values. A write that gave up on a busy file would show as a
// child exit status of 1, an exception in the parent or a missing value at the end.
TEST_F(Impostazioni, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int kValori = 150;
    pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        int esito = 0;
        try {
            for (int i = 0; i < kValori; ++i)
                SalvaImpostazione("Redditi", "Figlio", "k" + std::to_string(i), std::to_string(i));
        } catch (...) {
            esito = 1;
        }
        // With _exit the child leaves without returning into the test framework; otherwise it
        // would go on to TearDown and delete the folder the parent is still using.
        _exit(esito);
    }
    for (int i = 0; i < kValori; ++i)
        SalvaImpostazione("Redditi", "Padre", "k" + std::to_string(i), std::to_string(i));
    int stato = 0;
    // The child must have finished before its values are read back.
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    for (int i = 0; i < kValori; ++i) {
        EXPECT_EQ(LeggiImpostazione("Redditi", "Padre", "k" + std::to_string(i)), std::to_string(i));
        EXPECT_EQ(LeggiImpostazione("Redditi", "Figlio", "k" + std::to_string(i)), std::to_string(i));
    }
}

TEST_F(Impostazioni, BuffersOfTheUtilityLibrary) {
    char root[256];
    std::fill(std::begin(root), std::end(root), '\0');
    EXPECT_EQ(GetRegistryRoot(root), 0);
    // The whole 256-byte buffer is turned into a string, padding included, and TroncaAlNull
    // reduces it to the text before the first NUL.
    EXPECT_EQ(Utilita::TroncaAlNull(std::string(root, sizeof root)), "Redditi");

    // A buffer too small gets the text cut, NUL-terminated, and code 1.
    char piccolo[4] = {'x', 'x', 'x', 'x'};
    // Four bytes leave room for three characters and the NUL, so "Redditi" becomes "Red".
    EXPECT_EQ(GetRegistryRoot(piccolo, sizeof piccolo), 1);
    EXPECT_STREQ(piccolo, "Red");
    EXPECT_EQ(GetRegistryRoot(nullptr, 256), -1);
    EXPECT_EQ(GetRegistryRoot(piccolo, 0), -1);

    char app[128];
    // Filled with a visible character, so that reading an empty text afterwards proves that the
    // call wrote the NUL itself.
    std::fill(std::begin(app), std::end(app), 'z');
    EXPECT_NE(GetKelActiveApplication(app, sizeof app), 0);  // none set yet: failure code
    EXPECT_STREQ(app, "");
    EXPECT_EQ(SetKelActiveApplication("740"), 0);
    EXPECT_EQ(GetKelActiveApplication(app, sizeof app), 0);
    EXPECT_EQ(Utilita::TroncaAlNull(std::string(app, sizeof app)), "740");
    EXPECT_EQ(ApplicazioneAttiva(), "740");
    // An empty text clears the application, so the next call reports failure again.
    SetKelActiveApplication("");
    EXPECT_NE(GetKelActiveApplication(app, sizeof app), 0);
}

// The text is cut at the first NUL and then loses its trailing spaces, while leading ones stay:
// "740   " followed by a NUL and "resto" gives "740". The explicit lengths keep the embedded NULs
// in the input.
TEST(Utilita, NulCut) {
    struct Caso { std::string dentro, fuori; } casi[] = {
        {std::string("740\0\0\0", 6), "740"},
        {std::string("740   \0resto", 12), "740"},
        {"  testo  ", "  testo"},
        {std::string("\0abc", 4), ""},
        {"", ""},
    };
    for (const auto& c : casi) EXPECT_EQ(Utilita::TroncaAlNull(c.dentro), c.fuori);
}

TEST(Utilita, WindowServicesGoThroughHooks) {
    Utilita u;
    EXPECT_FALSE(u.SendKeys("%{F4}"));  // no sender: nothing sent
    std::vector<std::pair<std::string, bool>> inviati;
    // The hook stores into a local vector by reference, so it has to be removed before the test
    // returns.
    ImpostaInvioTasti([&](std::string_view t, bool w) {
        inviati.emplace_back(std::string(t), w);
        return true;
    });
    EXPECT_TRUE(u.SendKeys("{TAB}"));
    EXPECT_TRUE(u.SendKeys("%{F4}", true));
    ImpostaInvioTasti({});
    // A fatal check, since the lines after it index the vector.
    ASSERT_EQ(inviati.size(), 2u);
    EXPECT_EQ(inviati[0], std::make_pair(std::string("{TAB}"), false));
    EXPECT_EQ(inviati[1], std::make_pair(std::string("%{F4}"), true));

    // A build without the suite's rule lets every launch pass.
    EXPECT_FALSE(u.DomandaAvvio(0, true));
    // This rule answers true for mode 0 with the check requested, the very call that gave false
    // without a rule; the true answer can therefore come from the hook alone.
    ImpostaDomandaAvvio([](long modo, bool verifica) { return modo == 0 && verifica; });
    EXPECT_TRUE(u.DomandaAvvio(0, true));
    ImpostaDomandaAvvio({});
    EXPECT_FALSE(u.DomandaAvvio(0, true));

    u.ImpostaPrefisso("KEL");
    EXPECT_EQ(u.Prefisso(), "KEL");
    EXPECT_EQ(u.PathIstruzioni(), "\\Istruzioni");
}

// The name's own file is preferred, then the default if its file exists, and failing both the
// name's path is answered although nothing is there. A name that climbs out of the folder gives an
// empty text, or the default when that exists. Backslashes count as separators, and a leading one
// does not make the name absolute.
TEST(Utilita, FilePathsStayInTheirFolder) {
    fs::path cartella = fs::temp_directory_path() / ("setcom_percorsi_" + std::to_string(::getpid()));
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    std::ofstream(cartella / "HRD6.chm") << "x";
    std::ofstream(cartella / "rd6qrt01.h") << "x";
    const std::string c = cartella.string();
    struct Caso { std::string nome, predefinito, atteso; } casi[] = {
        {"rd6qrt01.h", "", c + "/rd6qrt01.h"},
        {"\\rd6qrt01.h", "", c + "/rd6qrt01.h"},
        {"manca.h", "", c + "/manca.h"},
        {"rd6qrt01.h", "\\HRD6.chm", c + "/rd6qrt01.h"},   // the name's file exists
        {"manca.h", "\\HRD6.chm", c + "/HRD6.chm"},         // falls back to the default
        {"manca.h", "\\assente.chm", c + "/manca.h"},       // neither: the name
        {"..\\..\\etc\\passwd", "", ""},                    // climbing out is refused
        {"..\\..\\etc\\passwd", "\\HRD6.chm", c + "/HRD6.chm"},
        {"", "", ""},
    };
    Utilita u;
    for (const auto& k : casi)
        EXPECT_EQ(u.PercorsoFile(k.nome, c, k.predefinito), k.atteso) << k.nome << " | " << k.predefinito;
    // The folder's trailing backslash must not produce a doubled separator, and a missing
    // subfolder does not prevent an answer.
    EXPECT_EQ(u.PercorsoFile("sub/file.chm", c + "\\"), c + "/sub/file.chm");
    fs::remove_all(cartella);
}

TEST(KelUtility, ProductAndOfficePrograms) {
    EXPECT_EQ(KelIdProduct(), 1);
    ImpostaIdProdotto(3);
    EXPECT_EQ(KelIdProduct(), 3);
    // The identifier is process-wide, so the initial value is put back for later tests.
    ImpostaIdProdotto(1);

    ImpostaPresenzaModuloUfficio(1, true);
    ImpostaPresenzaModuloUfficio(3, false);
    EXPECT_EQ(WKelCheckPresenzaModuloMicrosoftOffice(1), 1);
    EXPECT_EQ(WKelCheckPresenzaModuloMicrosoftOffice(3), 0);
    // Kind 4 lies outside the range 1 to 3 and is answered 0 without a search.
    EXPECT_EQ(WKelCheckPresenzaModuloMicrosoftOffice(4), 0);
    // Fixed answers are consulted before PATH, so they must be lifted for the look-up below to be
    // reached.
    ImpostaPresenzaModuloUfficio(1, std::nullopt);
    ImpostaPresenzaModuloUfficio(3, std::nullopt);

    // The PATH look-up: an executable "xdg-open" in a folder on PATH counts as the browser.
    fs::path bin = fs::temp_directory_path() / ("setcom_bin_" + std::to_string(::getpid()));
    fs::create_directories(bin);
    std::string vecchio = std::getenv("PATH") ? std::getenv("PATH") : "";
    // PATH is reduced to this one folder, so programs installed on the machine cannot influence
    // the result.
    setenv("PATH", bin.c_str(), 1);
    EXPECT_EQ(WKelCheckPresenzaModuloMicrosoftOffice(3), 0);
    // A file created by a stream gets no execute permission, which makes the three steps here
    // distinct: no file, a file that cannot be run, and one that can.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\n";
    EXPECT_EQ(WKelCheckPresenzaModuloMicrosoftOffice(3), 0);  // not executable yet
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    EXPECT_EQ(WKelCheckPresenzaModuloMicrosoftOffice(3), 1);
    // The browser's program does not count for the word processor, which looks for "soffice" or
    // "libreoffice".
    EXPECT_EQ(WKelCheckPresenzaModuloMicrosoftOffice(1), 0);
    setenv("PATH", vecchio.c_str(), 1);
    fs::remove_all(bin);

    EXPECT_EQ(WKelAvviaModuloMicrosoftOffice(77, 1, 0), 0);  // no starter installed
    long visto[3] = {};
    // Records its arguments in a local array by reference, so it is removed at the end of the
    // test.
    ImpostaAvvioModuloUfficio([&](long h, long t, long o) {
        visto[0] = h, visto[1] = t, visto[2] = o;
        return 1L;
    });
    EXPECT_EQ(WKelAvviaModuloMicrosoftOffice(77, 2, 0), 1);
    EXPECT_EQ(visto[0], 77);
    EXPECT_EQ(visto[1], 2);
    // Answers 0 although a starter is installed that would return 1: the kind is checked before
    // the starter is called.
    EXPECT_EQ(WKelAvviaModuloMicrosoftOffice(77, 9, 0), 0);
    ImpostaAvvioModuloUfficio({});
}
