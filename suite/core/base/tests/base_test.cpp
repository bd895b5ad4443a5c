#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "base/clock.h"
#include "base/cp1252.h"
#include "base/env.h"
#include "base/errore.h"
#include "base/evento.h"
#include "base/resolver.h"
#include "base/tabella_interi.h"

namespace fs = std::filesystem;
using namespace suite;

TEST(Cp1252, RoundTripOfEveryDefinedByte) {
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, ItalianTextsAndSymbols) {
    struct Caso { std::string cp; std::string utf8; } casi[] = {
        {"\xe8", "è"}, {"citt\xe0", "città"}, {"\x80", "€"}, {"un\x92" "altro", "un’altro"},
        {"\x93" "x\x94", "“x”"}, {"abc", "abc"}};
    for (const auto& c : casi) {
        EXPECT_EQ(Cp1252ToUtf8(c.cp), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp);
    }
    // Outside CP1252, and broken UTF-8, become '?'.
    EXPECT_EQ(Utf8ToCp1252("漢"), "?");
    EXPECT_EQ(Utf8ToCp1252("a\xff" "b"), "a?b");
    EXPECT_EQ(Utf8ToCp1252("a\xc3"), "a?");
}

TEST(Orologio, FixedAndReleased) {
    FissaOrologio(DataOra{2023, 5, 31, 12, 0, 0});
    auto d = Adesso();
    EXPECT_EQ(d.anno, 2023);
    EXPECT_EQ(d.mese, 5);
    EXPECT_EQ(d.giorno, 31);
    FissaOrologio(std::nullopt);
    EXPECT_GE(Adesso().anno, 2024);
}

TEST(Ambiente, NamesMatchWithoutCase) {
    AmbienteImposta("PathARC", "/a");
    EXPECT_EQ(AmbienteLeggi("PATHARC").value_or(""), "/a");
    EXPECT_EQ(AmbienteLeggi("patharc").value_or(""), "/a");
    AmbienteImposta("PathArc", "/b");  // replaces the other spelling
    EXPECT_EQ(AmbienteLeggi("PathARC").value_or(""), "/b");
    int count = 0;
    for (char** e = environ; *e; ++e)
        if (strncasecmp(*e, "PATHARC=", 8) == 0) ++count;
    EXPECT_EQ(count, 1);
    AmbienteCancella("PATHARC");
    EXPECT_FALSE(AmbienteLeggi("PathArc").has_value());
    AmbienteImposta("", "x");  // refused, no crash
    AmbienteImposta("A=B", "x");
    EXPECT_FALSE(AmbienteLeggi("A=B").has_value());
}

TEST(Ambiente, ExactSpellingWinsOverAnEarlierOne) {
    // Two spellings set from outside, the other one first in the environment.
    setenv("PathDoppio", "/primo", 1);
    setenv("PATHDOPPIO", "/esatto", 1);
    const std::pair<const char*, const char*> casi[] = {
        {"PATHDOPPIO", "/esatto"}, {"PathDoppio", "/primo"}, {"pathdoppio", "/primo"}, {"PATHDOPPI", ""}};
    for (auto [nome, atteso] : casi) EXPECT_EQ(AmbienteLeggi(nome).value_or(""), atteso) << nome;
    AmbienteCancella("pathdoppio");
    EXPECT_FALSE(AmbienteLeggi("PathDoppio").has_value());
}

TEST(Errore, TextOfTheErrorBoundary) {
    Errore e(429, "Impossibile creare l'oggetto");
    EXPECT_EQ(e.Testo(), "Errore: 429 - Impossibile creare l'oggetto");
    EXPECT_EQ(e.Numero(), 429);
}

TEST(Evento, RaisedInOrderWithCancelByReference) {
    Evento<bool&, long> ev;
    std::string ordine;
    ev.Collega([&](bool&, long) { ordine += "a"; });
    auto t = ev.Collega([&](bool& Cancel, long n) { ordine += "b"; Cancel = n > 1; });
    bool Cancel = false;
    ev(Cancel, 2L);
    EXPECT_EQ(ordine, "ab");
    EXPECT_TRUE(Cancel);
    ev.Scollega(t);
    Cancel = false;
    ev(Cancel, 2L);
    EXPECT_FALSE(Cancel);
}

class Risolutore : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("redditi_res_" + std::to_string(::getpid()));
        ImpostaRadiceDati(root);
        ImpostaRadiceAnnoPrecedente({});
        ImpostaLivelloSimulazione(0);
    }
    void TearDown() override { ImpostaLivelloSimulazione(0); }
    std::string R(std::string_view n, ModoNome m = ModoNome::Reindirizza) {
        auto p = RisolviArchivio(n, m);
        return p ? p->string().substr(root.string().size()) : "<rifiutato>";
    }
    fs::path root;
};

// One tree: "/usr" is the data root itself, and a path built by hand from the data root reaches
// the same folder as the logical name.
TEST_F(Risolutore, FoldsSeparatorsAndCase) {
    struct { std::string nome; std::string atteso; } casi[] = {
        {"/usr/diz4/qp", "/diz4/qp"},
        {"\\usr\\base\\cotribu", "/base/cotribu"},
        {"\\USR\\BASE\\COTRIBU", "/base/cotribu"},
        {"/USR/DIZ4/QRX", "/diz4/qrx"},
        {"usr/diz4//qp", "/diz4/qp"},
        {"/usr/diz4/qp   ", "/diz4/qp"},
        {"/usr/red422/qp", "/red422/qp"},
        {"/usr/red422/qu", "/red422/qu"},
        {"/usr/diz422/qu", "/red422/qu"},
        {"\\USR\\DIZ422\\QU", "/red422/qu"},
        {"\\USR\\RED322\\qe", "/red322/qe"},
        {"/usr/red522/qs", "/red522/qs"},
        {"/usr/red6/qr", "/red6/qr"},
        {"/usr/diz4/qs|S_1", "/REDDITI/SIM01/diz4/qs"},
        {"/usr/diz4/qs|s_12", "/REDDITI/SIM12/diz4/qs"},
        {"/usr/diz4/qs|S_0", "/diz4/qs"},
        {"/usr/red422/qs|S_0", "/red422/qs"},
        {"/usr/diz4/qu|C_21", "/CONTABILITA/C21/diz4/qu"},
        // Paths the Parts build from the data root, and names without the "/usr".
        {root.string() + "\\diz4\\rd4ok23", "/diz4/rd4ok23"},
        {root.string() + "\\red6\\qa1", "/red6/qa1"},
        {root.string() + "\\base\\intermed", "/base/intermed"},
        {root.string() + "/usr/DIZ4/qp", "/diz4/qp"},
        {root.string() + "/diz422/qu", "/red422/qu"},
        {"\\red6\\qa1", "/red6/qa1"},
        {"/diz4/qp", "/diz4/qp"},
        {"/usr/diz4/qu|X_1", "<rifiutato>"},
        {"/usr/diz4/qu|S_", "<rifiutato>"},
        {"/usr/diz4/qu|C_100", "<rifiutato>"},
        {"/usr/../../etc/passwd", "<rifiutato>"},
        {"..\\..\\x", "<rifiutato>"},
        {"/usr/diz4/../../..", "<rifiutato>"},
        {"/usr/diz4/a/../qp", "<rifiutato>"},  // never climbed, even back inside
        {"", "<rifiutato>"},
        {"/", "<rifiutato>"},
        {"/usr", "<rifiutato>"},                // the root itself is no archive
        {"/usr/usr/diz4/qp", "<rifiutato>"},    // nothing is made under <root>/usr
        {"/usr/diz4/q\np", "<rifiutato>"},
        {"/usr/diz4/q\tp", "<rifiutato>"},
        {"/usr/diz4/qp\r", "<rifiutato>"},
        {std::string("/usr/diz4/q\0p", 13), "<rifiutato>"},
        {"/usr/diz4/" + std::string(240, 'x'), "<rifiutato>"},  // no room for ".db-journal"
        {"/usr/diz4/" + std::string(4990, 'x'), "<rifiutato>"},
        {"/usr/" + std::string(200, 'x') + "/" + std::string(200, 'y'), "/" + std::string(200, 'x') + "/" + std::string(200, 'y')},
    };
    for (const auto& c : casi) EXPECT_EQ(R(c.nome), c.atteso) << c.nome;
    // The two spellings of the previous year's 740 folder are one folder.
    EXPECT_EQ(RisolviArchivio("/usr/red422/qu"), RisolviArchivio("/usr/diz422/qu"));
    EXPECT_EQ(RisolviArchivio("/usr/red422"), RisolviArchivio("/usr/diz422"));
}

TEST_F(Risolutore, SimulationLevelRedirectsCurrentNamesOnly) {
    ImpostaLivelloSimulazione(3);
    EXPECT_EQ(R("/usr/diz4/qp"), "/REDDITI/SIM03/diz4/qp");
    // isamoo's names reach the simulation too; only the suffixes are RED_isamoo's alone.
    EXPECT_EQ(R("/usr/diz4/qp", ModoNome::Semplice), "/REDDITI/SIM03/diz4/qp");
    EXPECT_EQ(R("/usr/diz4/qp|S_0", ModoNome::Semplice), "<rifiutato>");
    EXPECT_EQ(R("/usr/base/cotribu", ModoNome::Semplice), "/base/cotribu");
    EXPECT_EQ(R("/usr/red/redzfu", ModoNome::Semplice), "/red/redzfu");
    EXPECT_EQ(R("/usr/base/cotribu"), "/base/cotribu");
    EXPECT_EQ(R("/usr/red422/qp"), "/red422/qp");
    EXPECT_EQ(R("/usr/diz422/qp"), "/red422/qp");
    EXPECT_EQ(R("/usr/diz4/qp|S_0"), "/diz4/qp");
    EXPECT_EQ(R("/usr/diz4/qp|S_1"), "/REDDITI/SIM01/diz4/qp");
    EXPECT_EQ(CartellaSimulazione(3), "REDDITI/SIM03");
    EXPECT_EQ(CartellaSimulazione(0), "");
}

TEST_F(Risolutore, PathsItGaveAreAcceptedAgain) {
    ImpostaLivelloSimulazione(2);
    for (const char* n : {"/usr/diz4/qs|S_1", "/usr/diz4/qu|C_21", "/usr/diz4/qp", "/usr/base/cotribu"}) {
        auto p = RisolviArchivio(n);
        ASSERT_TRUE(p) << n;
        EXPECT_EQ(RisolviArchivio(p->string()), p) << n;
    }
    EXPECT_EQ(R(root.string() + "/redditi/sim01/USR/DIZ4/QS"), "/REDDITI/SIM01/diz4/qs");
    EXPECT_EQ(R(root.string() + "/REDDITI/SIM01/diz4/qs"), "/REDDITI/SIM01/diz4/qs");
    EXPECT_EQ(R(root.string() + "/REDDITI/SIM01/../../../x"), "<rifiutato>");
    fs::path prec = root.parent_path() / ("prec_" + std::to_string(::getpid()));
    ImpostaRadiceAnnoPrecedente(prec);
    auto p = RisolviArchivio("/usr/red422/qn");
    ASSERT_TRUE(p);
    EXPECT_EQ(RisolviArchivio(p->string()), p);
    EXPECT_EQ(RisolviArchivio(p->string() + "/../../../.."), std::nullopt);
}

TEST_F(Risolutore, PlainModeRefusesSuffixes) {
    EXPECT_EQ(R("/usr/diz4/qs|S_1", ModoNome::Semplice), "<rifiutato>");
}

TEST_F(Risolutore, PreviousYearRoot) {
    for (fs::path prec : {root / "anno2021", root.parent_path() / ("anno2021_" + std::to_string(::getpid()))}) {
        ImpostaRadiceAnnoPrecedente(prec);
        for (const char* n : {"/usr/red422/qp", "/usr/diz422/qp", "\\USR\\DIZ422\\QP"}) {
            auto p = RisolviArchivio(n);
            ASSERT_TRUE(p) << n;
            EXPECT_EQ(p->string(), prec.string() + "/red422/qp") << n;
            EXPECT_EQ(RisolviArchivio(p->string()), p) << n;
        }
        EXPECT_EQ(RisolviArchivio((prec / "diz422/qp").string())->string(), prec.string() + "/red422/qp");
        EXPECT_EQ(RisolviArchivio("/usr/red322/qe")->string(), prec.string() + "/red322/qe");
        // The previous year's 750 and 760 folders (quadro RT's carry-over) go there too; other
        // year-named folders stay under the data root.
        EXPECT_EQ(RisolviArchivio("/usr/red522/qs")->string(), prec.string() + "/red522/qs");
        EXPECT_EQ(RisolviArchivio("\\usr\\red622\\QROB")->string(), prec.string() + "/red622/qrob");
        EXPECT_EQ(RisolviArchivio("/usr/red521/qs")->string(), root.string() + "/red521/qs");
        EXPECT_FALSE(RisolviArchivio("/usr/red422/../../../x"));
    }
}

TEST_F(Risolutore, OldLayoutRootIsRefused) {
    fs::path r = root.parent_path() / ("vecchia_" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(r, ec);
    EXPECT_EQ(RifiutoRadiceVecchia(r), "");  // missing
    EXPECT_EQ(RifiutoRadiceVecchia({}), "");
    fs::create_directories(r / "diz4");
    fs::create_directories(r / "usr");
    EXPECT_EQ(RifiutoRadiceVecchia(r), "");  // an empty "usr" holds no archives
    fs::create_directories(r / "usr/diz4");
    const std::string m = RifiutoRadiceVecchia(r);
    EXPECT_NE(m.find("La radice dati " + r.string() + " è nella disposizione delle versioni precedenti"),
              std::string::npos) << m;
    EXPECT_NE(m.find("lay_data_root --demo " + r.string()), std::string::npos) << m;
    EXPECT_NE(m.find("./do run"), std::string::npos) << m;
    fs::remove_all(r / "usr/diz4");
    fs::create_directories(r / "usr/BASE");
    EXPECT_NE(RifiutoRadiceVecchia(r), "");
    fs::remove_all(r, ec);
}

TEST_F(Risolutore, PathsUnderTheRoot) {
    struct { std::string rel; const char* atteso; } casi[] = {
        {"diz4\\ADEDICH.TXT", "/diz4/ADEDICH.TXT"},
        {"\\usr\\diz4\\reportat.txt", "/diz4/reportat.txt"},
        {"USR/diz4/x", "/diz4/x"},
        {root.string() + "\\diz4\\rd4ok23", "/diz4/rd4ok23"},
        {"REDDITI/SIM01/usr/diz4", "/REDDITI/SIM01/diz4"},
        {"../fuori.txt", "<rifiutato>"},
        {"diz4/../base/x", "<rifiutato>"},
        {"diz4/a\nb", "<rifiutato>"},
        {"diz4/a\tb", "<rifiutato>"},
        {"usr/usr/x", "<rifiutato>"},
        {"diz4/" + std::string(256, 'x'), "<rifiutato>"},
        {std::string(5000, 'x'), "<rifiutato>"},
    };
    for (const auto& c : casi) {
        auto p = RisolviPercorso(c.rel);
        EXPECT_EQ(p ? p->string().substr(root.string().size()) : "<rifiutato>", c.atteso) << c.rel;
    }
}

// The shell's "\DIZ4\RD4OK23" and the adaptation's "%s\diz4\rd4ok23" are one marker.
TEST_F(Risolutore, PathsInAnotherCaseReachWhatExists) {
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(root / "diz4");
    std::ofstream(root / "diz4" / "rd4ok23") << "x";
    struct { const char* rel; const char* atteso; } casi[] = {
        {"\\DIZ4\\RD4OK23", "/diz4/rd4ok23"},
        {"\\usr\\Diz4\\rd4OK23", "/diz4/rd4ok23"},
        {"\\DIZ4\\RD4SPI23", "/diz4/RD4SPI23"},  // not there: a new file keeps its spelling
        {"\\RED6\\QA1", "/RED6/QA1"},
    };
    for (const auto& c : casi) {
        auto p = RisolviPercorso(c.rel);
        ASSERT_TRUE(p) << c.rel;
        EXPECT_EQ(p->string(), root.string() + c.atteso) << c.rel;
    }
    // The marker path built from the data root is the same file.
    EXPECT_EQ(RisolviPercorso(root.string() + "\\DIZ4\\RD4OK23"), RisolviPercorso("\\diz4\\rd4ok23"));
    fs::remove_all(root, ec);
}

// A symbolic link planted in the root does not carry an archive name out of it; one that stays
// inside is followed, and a root that is itself a link is the folder it names.
TEST_F(Risolutore, LinksThatLeadOutOfTheRootRefuseTheName) {
    std::error_code ec;
    fs::remove_all(root, ec);
    const fs::path fuori = root.string() + "-fuori";
    const fs::path vera = root.string() + "-vera";
    fs::remove_all(fuori, ec);
    fs::remove_all(vera, ec);
    fs::create_directories(fuori / "diz4");
    std::ofstream(fuori / "altrui.db") << "x";
    fs::create_directories(vera / "base");
    fs::create_directories(vera / "red6vera");
    fs::create_directory_symlink(fuori / "diz4", vera / "diz4");             // a folder that leads out
    fs::create_symlink(fuori / "altrui.db", vera / "base" / "cotribu.db");   // an archive file that does
    fs::create_symlink("/nonexistent-redditi/x.db", vera / "base" / "vuoto.db");  // one that leads nowhere
    fs::create_directory_symlink(vera / "red6vera", vera / "red6");          // a folder that stays inside
    fs::create_symlink(vera / "red6vera", vera / "base" / "dentro");
    fs::create_directory_symlink(vera, root);                                // the root is a link itself
    ImpostaRadiceDati(root);
    struct { const char* nome; const char* atteso; } casi[] = {
        {"/usr/diz4/qp", "<rifiutato>"},
        {"/usr/diz4", "<rifiutato>"},
        {"/usr/base/cotribu", "<rifiutato>"},
        {"/usr/base/vuoto", "<rifiutato>"},
        {"/usr/base/intermed", "/base/intermed"},
        {"/usr/red6/qa1", "/red6/qa1"},
        {"/usr/base/dentro/x", "/base/dentro/x"},
        {"/usr/red6/qa1|S_1", "/REDDITI/SIM01/red6/qa1"},
    };
    for (const auto& c : casi) EXPECT_EQ(R(c.nome), c.atteso) << c.nome;
    EXPECT_FALSE(LegamiDentroLeRadici(root / "diz4" / "qp.db"));
    EXPECT_TRUE(LegamiDentroLeRadici(root / "red6" / "qa1.db"));
    EXPECT_TRUE(LegamiDentroLeRadici(fuori / "altrui.db"));  // under no root: not the resolver's to judge
    // The previous year's root is confined the same way.
    ImpostaRadiceAnnoPrecedente(fuori);
    fs::create_directory_symlink(vera / "base", fuori / "red422");
    EXPECT_EQ(R("/usr/red422/qp"), "<rifiutato>");
    ImpostaRadiceAnnoPrecedente({});
    fs::remove(root, ec);
    fs::remove_all(vera, ec);
    fs::remove_all(fuori, ec);
}

// Keys that share their slot and runs that wrap past the last slot of the table's first 64: whatever
// is put in and taken out, in any order, every key is found exactly when a plain map holds it, with
// its value.
TEST(TabellaPerIntero, RimozioniInCorseCheGiranoOltreLUltimoPosto) {
    // Four keys of the last slot, three of the first, two each of the one before the last and of
    // the second, one of the third.
    std::vector<int> chiavi;
    for (auto [posto, quante] : {std::pair{63, 4}, {0, 3}, {62, 2}, {1, 2}, {2, 1}})
        for (int k = 0, trovate = 0; trovate < quante; ++k)
            if (suite::TabellaPerIntero<int>::Casella(k, 64) == static_cast<size_t>(posto)) {
                chiavi.push_back(k);
                ++trovate;
            }
    suite::TabellaPerIntero<int> t;
    std::map<int, int> atteso;
    std::mt19937 caso(7);
    for (int passo = 0; passo < 20000; ++passo) {
        const int k = chiavi[caso() % chiavi.size()];
        if (caso() % 2) {
            t.Metti(k, passo);
            atteso[k] = passo;
        } else {
            int v = -1;
            const bool tolto = t.Togli(k, &v);
            ASSERT_EQ(tolto, atteso.count(k) == 1) << passo;
            if (tolto) { EXPECT_EQ(v, atteso[k]); }
            atteso.erase(k);
        }
        for (int c : chiavi) {
            const int* v = t.Trova(c);
            const auto it = atteso.find(c);
            ASSERT_EQ(v != nullptr, it != atteso.end()) << "passo " << passo << ", chiave " << c;
            if (v) { ASSERT_EQ(*v, it->second); }
        }
    }
}
