#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/clock.h"
#include "base/cp1252.h"
#include "base/env.h"
#include "base/errore.h"
#include "base/evento.h"
#include "base/resolver.h"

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

TEST_F(Risolutore, FoldsSeparatorsAndCase) {
    struct { const char* nome; const char* atteso; } casi[] = {
        {"/usr/diz4/qp", "/usr/diz4/qp"},
        {"\\usr\\base\\cotribu", "/usr/base/cotribu"},
        {"/USR/DIZ4/QRX", "/usr/diz4/qrx"},
        {"usr/diz4//qp", "/usr/diz4/qp"},
        {"/usr/diz4/qp   ", "/usr/diz4/qp"},
        {"/usr/red422/qp", "/usr/red422/qp"},
        {"\\USR\\RED322\\qe", "/usr/red322/qe"},
        {"/usr/diz4/qs|S_1", "/REDDITI/SIM01/usr/diz4/qs"},
        {"/usr/diz4/qs|s_12", "/REDDITI/SIM12/usr/diz4/qs"},
        {"/usr/diz4/qs|S_0", "/usr/diz4/qs"},
        {"/usr/red422/qs|S_0", "/usr/red422/qs"},
        {"/usr/diz4/qu|C_21", "/CONTABILITA/C21/usr/diz4/qu"},
        {"/usr/diz4/qu|X_1", "<rifiutato>"},
        {"/usr/diz4/qu|S_", "<rifiutato>"},
        {"/usr/diz4/qu|C_100", "<rifiutato>"},
        {"/usr/../../etc/passwd", "<rifiutato>"},
        {"..\\..\\x", "<rifiutato>"},
        {"/usr/diz4/../../..", "<rifiutato>"},
        {"", "<rifiutato>"},
        {"/", "<rifiutato>"},
        {"/usr/diz4/a/../qp", "/usr/diz4/qp"},
    };
    for (const auto& c : casi) EXPECT_EQ(R(c.nome), c.atteso) << c.nome;
    // A name that already carries the data root.
    EXPECT_EQ(R(root.string() + "/usr/DIZ4/qp"), "/usr/diz4/qp");
    EXPECT_EQ(R(std::string("/usr/diz4/q\0p", 13)), "<rifiutato>");
}

TEST_F(Risolutore, SimulationLevelRedirectsCurrentNamesOnly) {
    ImpostaLivelloSimulazione(3);
    EXPECT_EQ(R("/usr/diz4/qp"), "/REDDITI/SIM03/usr/diz4/qp");
    EXPECT_EQ(R("/usr/diz4/qp", ModoNome::Semplice), "/usr/diz4/qp");
    EXPECT_EQ(R("/usr/base/cotribu"), "/usr/base/cotribu");
    EXPECT_EQ(R("/usr/red422/qp"), "/usr/red422/qp");
    EXPECT_EQ(R("/usr/diz4/qp|S_0"), "/usr/diz4/qp");
    EXPECT_EQ(R("/usr/diz4/qp|S_1"), "/REDDITI/SIM01/usr/diz4/qp");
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
    EXPECT_EQ(R(root.string() + "/redditi/sim01/USR/DIZ4/QS"), "/REDDITI/SIM01/usr/diz4/qs");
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
    fs::path prec = root / "anno2021";
    ImpostaRadiceAnnoPrecedente(prec);
    auto p = RisolviArchivio("/usr/red422/qp");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->string(), (prec / "usr/red422/qp").string());
    EXPECT_FALSE(RisolviArchivio("/usr/red422/../../../x"));
}

TEST_F(Risolutore, PathsUnderTheRoot) {
    auto p = RisolviPercorso("diz4\\ADEDICH.TXT");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->string(), (root / "diz4/ADEDICH.TXT").string());
    EXPECT_FALSE(RisolviPercorso("../fuori.txt"));
}
