// Quadri IVS and VE carried into the new year: last year's records kept under the history
// letters, the new calculation record of IVS, the VE instalment rows the plan does not cover and
// the VE library loaded by name.
#include "adeg_fixture.h"
#include "services/librerie.h"
#include "services/qve02.h"

namespace prova {
namespace {

using IvsVe = RadiceAdeguamento;

std::string Importo(const std::string& r, int off, int len = 7) {
    char t[64] = "";
    cfload(t, r.data(), off, len, 5, 20, 2);
    return t;
}

std::string Chiave(char tipo, const char* cf) {
    std::string k(1, tipo);
    k += cf;
    return k;
}

// The record of the kind and tax code ("" when missing).
std::string Di(const std::vector<std::string>& v, char tipo, const char* cf) {
    for (const auto& r : v)
        if (r[0] == tipo && r.compare(1, 16, cf) == 0) return r;
    return {};
}

TEST_F(IvsVe, IlNuovoRecordIvsDelTitolareEDelCollaboratore) {
    const auto prima = Records("/usr/red422/qivs");
    ASSERT_EQ(CorsaCompleta(), 0);
    const auto dopo = Records("/usr/diz4/qivs");

    const std::string r = Di(dopo, 'A', kRossi);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[21], 'T');
    EXPECT_EQ(r[354], '1');
    EXPECT_EQ(r[870], 'X');
    EXPECT_EQ(ldint(r.data() + 230), 1);
    EXPECT_EQ(ldint(r.data() + 232), 12);
    // 3850.45 due (nothing paid in its place) + 1200.30 paid, to the euro.
    EXPECT_EQ(Importo(r, 1087), "5051.00");
    EXPECT_EQ(Importo(r, 978), "5051.00");
    EXPECT_EQ(Importo(r, 908), "7.00");  // 946 set last year
    // Halved contributions last year: the months of the reduction and "50%".
    EXPECT_EQ(r[1141], 'X');
    EXPECT_EQ(ldint(r.data() + 1115), 12);
    EXPECT_EQ(ldint(r.data() + 1127), 1);
    EXPECT_EQ(r.substr(1273, 3), "50%");
    EXPECT_EQ(r[945], 'A');
    EXPECT_EQ(r.substr(1208, 9), "ARTIGIANO");
    EXPECT_EQ(r[22], 'N');

    const std::string c = Di(dopo, 'A', kBianchi);
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c[354], '2');
    EXPECT_EQ(c[870], ' ');
    EXPECT_EQ(c.substr(878, 16), kRossi);  // the holder of a collaborator
    EXPECT_EQ(c[946], ' ');                // "3" is not carried
    // 800 paid in place of the amount due + 150.50 due, to the euro.
    EXPECT_EQ(Importo(c, 1087), "951.00");
    EXPECT_EQ(ldint(c.data() + 88), 12);   // no reduction, not under 21
    EXPECT_EQ(ldint(c.data() + 152), 12);

    // Last year's records stay whole under the history letters; each "A" has a new, blank "B".
    for (auto [da, a] : {std::pair{'A', 'E'}, std::pair{'B', 'F'}, std::pair{'1', '3'}, std::pair{'2', '4'}}) {
        std::string vecchio = Di(prima, da, kRossi);
        ASSERT_FALSE(vecchio.empty()) << da;
        vecchio[0] = a;
        EXPECT_EQ(Di(dopo, a, kRossi), vecchio) << a;
    }
    const std::string b = Di(dopo, 'B', kBianchi);
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.substr(17, 6), std::string(6, ' '));
    EXPECT_EQ(Importo(b, 1087), "0.00");
}

TEST_F(IvsVe, LeRateDelVeOltreIlPianoSonoAzzerate) {
    suite::ChiamateTotaliVE().clear();
    ASSERT_EQ(CorsaCompleta(), 0);
    const auto ve = Records("/usr/diz4/qve");
    // Rossi's instalments 1-4 ("A"-"D") under "L"-"O" with their second parts; "H" under "S",
    // alone. Row 0 is in 3 instalments, row 1 in 7, rows 42 and 62 in 3 and 2 (IVS counts).
    const char nuove[] = "LMNO";
    for (int k = 1; k <= 4; ++k) {
        const std::string t = Di(ve, nuove[k - 1], kRossi);
        const std::string s = Di(ve, static_cast<char>(nuove[k - 1] - 'A' + 'a'), kRossi);
        ASSERT_FALSE(t.empty()) << k;
        ASSERT_FALSE(s.empty()) << k;
        auto riga = [&](int i) {
            return Importo(t, 19 + 7 * i) + " " + Importo(t, 600 + 7 * i) + " " + Importo(t, 1181 + 7 * i) + " " +
                   Importo(s, 19 + 7 * i);
        };
        auto attesa = [&](int i, bool dovuta) {
            if (!dovuta) return std::string("0.00 0.00 0.00 0.00");
            const int v = 100 * k + i;
            return std::to_string(v) + ".00 " + std::to_string(v) + ".00 " + std::to_string(v) + ".00 " +
                   std::to_string(v + 50) + ".00";
        };
        EXPECT_EQ(riga(0), attesa(0, k <= 3)) << k;
        EXPECT_EQ(riga(1), attesa(1, true)) << k;
        EXPECT_EQ(riga(42), attesa(42, k <= 3)) << k;
        EXPECT_EQ(riga(62), attesa(62, k <= 2)) << k;
    }
    EXPECT_FALSE(Di(ve, 'S', kRossi).empty());
    EXPECT_TRUE(Di(ve, 's', kRossi).empty());
    EXPECT_EQ(Importo(Di(ve, 'S', kRossi), 19), "800.00");
    // Bianchi has no plan: only rows 42 and 62 go, by her IVS counts (none).
    const std::string l = Di(ve, 'L', kBianchi);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(Importo(l, 19), "100.00");
    EXPECT_EQ(Importo(l, 19 + 7), "101.00");
    EXPECT_EQ(Importo(l, 19 + 7 * 42), "0.00");
    EXPECT_EQ(Importo(l, 19 + 7 * 62), "0.00");
    // Last year's letters are not written into this year's archive.
    for (char c : std::string("ABCDEFGHabcdefgh")) EXPECT_TRUE(Di(ve, c, kRossi).empty()) << c;
    // The library's totals: once per instalment record, not for "H".
    std::vector<std::string> chiamate;
    for (const auto& c : suite::ChiamateTotaliVE()) chiamate.push_back(std::string(1, c.tipo) + c.codiceFiscale);
    EXPECT_EQ(chiamate, (std::vector<std::string>{Chiave('L', kBianchi), Chiave('L', kRossi), Chiave('M', kRossi),
                                                  Chiave('N', kRossi), Chiave('O', kRossi)}));
    EXPECT_EQ(suite::LibrerieCaricate(), 0);
}

TEST_F(IvsVe, SenzaLaLibreriaDelVeIRecordPassanoComeSono) {
    struct Caso {
        bool senzaLibreria;
        const char* messaggio;
    };
    for (const Caso& c : {Caso{true, "Errore nel caricamento della KelRd4Qve02W32.dll"},
                          Caso{false, "Errore nel caricamento della funzione di calcolo quadro UVE QOV"}}) {
        SCOPED_TRACE(c.messaggio);
        TearDown();
        SetUp();
        if (c.senzaLibreria) suite::RimuoviLibreria("KelRd4Qve02W32");
        else {
            // The library is there with another function only.
            suite::RegistraFunzioneLibreria("KelRd4Qve02W32", "sbAltraFunzione", [] {});
            suite::RimuoviFunzioneLibreria("KelRd4Qve02W32", "sbCalcolaTotaliAnnoPrec");
        }
        suite::ChiamateTotaliVE().clear();
        ASSERT_EQ(CorsaCompleta(), 0);
        suite::RipristinaLibrerie();
        EXPECT_TRUE(Mostrato(c.messaggio));
        const auto ve = Records("/usr/diz4/qve");
        const std::string o = Di(ve, 'O', kRossi);
        ASSERT_FALSE(o.empty());
        // No rows cleared without the library; without the function only the totals are missing.
        EXPECT_EQ(Importo(o, 19), c.senzaLibreria ? "400.00" : "0.00");
        EXPECT_FALSE(Di(ve, 'o', kRossi).empty());
        EXPECT_TRUE(suite::ChiamateTotaliVE().empty());
        EXPECT_EQ(suite::LibrerieCaricate(), 0);
    }
}

TEST_F(IvsVe, UnLayoutIvsMancanteDaMenoUnoELasciaIlResto) {
    ASSERT_EQ(CorsaCompleta(), 0);
    const auto ve = Records("/usr/diz4/qve"), ivs = Records("/usr/diz4/qivs");
    ASSERT_FALSE(ivs.empty());
    // The root's IVS set has lost its layouts: the step shows its text and fails; what was
    // written stays.
    const fs::path cartella = radice_ / "prova_descrittori";
    fs::create_directories(cartella);
    Scrivi(cartella / "rd4quaiv.x", "DESCRITTORE RD4QUAIV\nVERSIONE 1.0\n");
    Pds::ImpostaCartellaDescrittori(cartella);
    messaggi_->Pulisci();
    EXPECT_EQ(WfnAdeguaQuadriRd4(17, nullptr), -1);
    EXPECT_TRUE(Mostrato("loadrecord IVS"));
    EXPECT_EQ(Records("/usr/diz4/qve"), ve);
    EXPECT_EQ(Records("/usr/diz4/qivs"), ivs);
}

}  // namespace
}  // namespace prova
