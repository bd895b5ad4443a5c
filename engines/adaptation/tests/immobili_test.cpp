// Land (quadro RA) and buildings (quadro RB) carried into the new year with their IMU data, the
// report lines of both steps, and the re-registration with quadro LC afterwards.
#include <algorithm>

#include "adeg_fixture.h"
#include "engines/adaptation/immobili.h"
#include "engines/adaptation/passi_immobili.h"
#include "services/quadro_lc.h"
#include "services/terreni_fabbricati.h"

namespace prova {
namespace {

namespace im = adeg::immobili;
using Immobili = RadiceAdeguamento;

std::string Importo(const std::string& r, int off, int len = 11) {
    char t[64] = "";
    cfload(t, r.data(), off, len, 5, 20, 2);
    return t;
}
std::string Data(const std::string& r, int off) {
    char t[16] = "";
    lddata(r.data() + off, t);
    return t;
}
std::string Testo(const std::string& r, int off, int n) { return r.substr(static_cast<size_t>(off), static_cast<size_t>(n)); }

// The record of the kind, tax code and number ("" when missing).
std::string Numero(const std::vector<std::string>& v, char tipo, const char* cf, int numero) {
    for (const auto& r : v)
        if (r[0] == tipo && r.compare(1, 16, cf) == 0 && ldint(r.data() + im::Numero) == numero) return r;
    return {};
}
std::string Chiave(const char* cf) { return std::string("A") + cf; }

// A building as one logical record: the first half, and the second half's bytes 128-2047 at 2176.
std::string Logico(const std::vector<std::string>& v, const char* cf, int numero) {
    const std::string a = Numero(v, 'A', cf, numero), s = Numero(v, 'S', cf, numero);
    if (a.empty() || s.empty()) return {};
    std::string l(4096, ' ');
    l.replace(0, 2048, a);
    l.replace(2176, 1920, s, 128, 1920);
    return l;
}

TEST_F(Immobili, ITerreniConIlComuneAssorbitoEIlPrimoPeriodoImu) {
    ASSERT_EQ(CorsaCompleta(), 0);
    const auto qa = Records("/usr/diz4/qa");
    // 1: its municipality was absorbed in 2022 -> the absorbing one; the particular case "1" goes.
    const std::string t1 = Numero(qa, 'A', kRossi, 1);
    ASSERT_FALSE(t1.empty());
    EXPECT_EQ(Testo(t1, im::ter::Comune1Codice, 4), "M998");
    EXPECT_EQ(Testo(t1, im::ter::Comune1Nome, 10), "MONTEFONDO");
    EXPECT_EQ(t1[im::ter::CasoParticolare], ' ');
    EXPECT_EQ(ldint(t1.data() + im::ter::Giorni), 365);
    EXPECT_EQ(Data(t1, im::ter::PeriodoInizio), "20220101");
    EXPECT_EQ(Data(t1, im::ter::PeriodoFine), "20221231");
    EXPECT_FALSE(Numero(qa, 'I', kRossi, 1).empty());
    // 2 had no companion "I": not carried.
    EXPECT_TRUE(Numero(qa, 'A', kRossi, 2).empty());
    EXPECT_TRUE(Numero(qa, 'I', kRossi, 2).empty());
    // 3: absorbed only in 2023, keeps its own; its second IMU period closed the year.
    const std::string t3 = Numero(qa, 'A', kRossi, 3);
    ASSERT_FALSE(t3.empty());
    EXPECT_EQ(Testo(t3, im::ter::Comune1Codice, 4), "M997");
    EXPECT_EQ(Data(t3, im::ter::ImuInizio), "20230101");
    EXPECT_EQ(Data(t3, im::ter::ImuFine), "20231231");
    EXPECT_EQ(ldint(t3.data() + im::ter::ImuMesi), 12);
    EXPECT_EQ(Importo(t3, im::ter::ImuImporto), "230.00");
    EXPECT_EQ(Testo(t3, im::ter::ImuTitolo, 2), "2 ");
    const std::string i3 = Numero(qa, 'I', kRossi, 3);
    ASSERT_FALSE(i3.empty());
    // Last year's IMU totals of the companion: 40.25 + 41.75.
    EXPECT_EQ(Importo(t3, im::ter::ImuAnnoPrecedente), "82.00");
    // No variation records without the option.
    for (const auto& r : qa) EXPECT_NE(r[im::ter::MarcaVariazioneImu], 'X');
}

TEST_F(Immobili, IFabbricatiConIPeriodiImuICodiciTributoEIlComune) {
    ASSERT_EQ(CorsaCompleta(), 0);
    const auto qb = Records("/usr/diz4/qb");
    struct Caso {
        int numero;
        const char* comune;
        int tributo;
        const char* fineImu;
        int mesi;
    };
    // 1 main dwelling, 3 group D without "M", 4 for sale; 5-7 with the second period closing
    // the year, the end of possession on 15 and 16 June 2023 for 6 and 7.
    for (const Caso& c : {Caso{1, "H501", 3912, "20231231", 12}, Caso{3, "M997", 3930, "20231231", 12},
                          Caso{4, "M998", 3939, "20231231", 12}, Caso{5, "F205", 3918, "20231231", 12},
                          Caso{6, "F205", 3918, "20230615", 5}, Caso{7, "F205", 3918, "20230616", 6}}) {
        SCOPED_TRACE(c.numero);
        const std::string f = Logico(qb, kBianchi, c.numero);
        ASSERT_FALSE(f.empty());
        EXPECT_EQ(Testo(f, im::fab::Comune1Codice, 4), c.comune);
        EXPECT_EQ(ldint(f.data() + im::fab::CodiceTributo), c.tributo);
        EXPECT_EQ(Data(f, im::fab::ImuInizio), "20230101");
        EXPECT_EQ(Data(f, im::fab::ImuFine), c.fineImu);
        EXPECT_EQ(ldint(f.data() + im::fab::ImuMesi), c.mesi);
        EXPECT_EQ(f[im::fab::Stato200], 'N');
        EXPECT_EQ(f[im::fab::Stato201], 'N');
    }
    EXPECT_EQ(Testo(Logico(qb, kBianchi, 4), im::fab::Comune1Nome, 10), "MONTEFONDO");
    // The A/2 at disposal in Rome, where her main dwelling is: exemption code "3".
    EXPECT_EQ(Logico(qb, kBianchi, 2)[im::fab::EsenzioneImu], '3');
    EXPECT_EQ(Logico(qb, kBianchi, 5)[im::fab::EsenzioneImu], ' ');
    // The first instalment of the main dwelling: last year's 120.50 of the period.
    EXPECT_EQ(Importo(Logico(qb, kBianchi, 1), im::fab::ImuNuovoAcconto), "120.50");
    // Verdi's building "C" only opens his report: nothing of his is written.
    for (const auto& r : qb) EXPECT_NE(r.compare(1, 16, kVerdi), 0);
}

TEST_F(Immobili, ICostiImuDelGruppoDRivalutatiELaGrigliaMensile) {
    ASSERT_EQ(CorsaCompleta(), 0);
    const auto qb = Records("/usr/diz4/qb");
    // The D/1's 41 yearly costs 1000 + 10i, revalued by 1 + i/100 and rounded to the euro.
    const std::string e = Numero(qb, 'E', kBianchi, 3);
    ASSERT_FALSE(e.empty());
    long totale = 0;
    for (int i = 0; i < 41; ++i) {
        const long decimi = 10000 + 200L * i + static_cast<long>(i) * i;  // ten times the value
        const long euro = (decimi + 5) / 10;
        totale += euro;
        EXPECT_EQ(Importo(e, 390 + 22 * i), std::to_string(1000 + 10 * i) + ".00") << i;
        EXPECT_EQ(Importo(e, 401 + 22 * i), std::to_string(euro) + ".00") << i;
    }
    EXPECT_EQ(Importo(e, 1468), std::to_string(totale) + ".00");
    EXPECT_EQ(Importo(e, 1479), std::to_string((totale + 25) / 50) + ".00");
    EXPECT_FALSE(Numero(qb, 'F', kBianchi, 3).empty());
    // The main dwelling's monthly grid follows it.
    const std::string g = Numero(qb, 'I', kBianchi, 1);
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(Importo(g, 128), "75.00");
    EXPECT_EQ(ldint(g.data() + 1797), 1);
    EXPECT_EQ(ldint(g.data() + 1797 + 4), 2);
    // The lease contract of the building held with a contract.
    bool contratto = false;
    for (const auto& r : Records("/usr/diz4/fabmul")) contratto |= r.compare(3, 16, kBianchi) == 0;
    EXPECT_TRUE(contratto);
}

TEST_F(Immobili, IlReportDiTerreniEFabbricati) {
    ASSERT_EQ(CorsaCompleta(), 0);
    const std::string report = Leggi(File740("rd4ade23.txt"));
    for (const char* t : {"Proprietario del terreno.", "Terr. non coltivato (R.D.=30%  R.A.=0)",
                          "U.I. adibita ad abitazione principale.", "U.I. che non rientra nei casi da 1 a 15"})
        EXPECT_NE(report.find(t), std::string::npos) << t;
}

TEST_F(Immobili, LaRiregistrazioneEIlQuadroLC) {
    ASSERT_EQ(CorsaCompleta(), 0);
    // The declarants of the new year's register (the frontispiece step carries them), then the
    // re-registration as the dispatcher runs it after steps 5 and 6.
    for (const char* cf : {kRossi, kBianchi}) {
        std::string a = Trova("/usr/red422/anag4", Chiave(cf));
        ASSERT_FALSE(a.empty()) << cf;
        Metti("/usr/diz4/anag4", a);
    }
    suite::AzzeraStatoLC();
    suite::ChiamateTerreniFabbricati().clear();
    suite::StatoLC().importi[{kBianchi, 2}] = {"1200", "210.50"};
    EXPECT_EQ(adeg::sbRiregistraTerreni(nullptr), 0);
    EXPECT_EQ(adeg::sbRiregistraFabbricati(nullptr), 0);
    const auto& chiamate = suite::ChiamateTerreniFabbricati();
    auto chiamato = [&](const std::string& c) { return std::find(chiamate.begin(), chiamate.end(), c) != chiamate.end(); };
    EXPECT_TRUE(chiamato(std::string("fnRegistraTerQOVW32 ") + kRossi + " 3")) << ::testing::PrintToString(chiamate);
    EXPECT_TRUE(chiamato(std::string("fnRegistraFabQOVW32 ") + kBianchi + " 7"));
    // Only the building with rental amounts has a quadro LC.
    const auto lc = Records(quadrolc::Archivio);
    ASSERT_EQ(lc.size(), 1u);
    EXPECT_EQ(lc[0].substr(1, 16), kBianchi);
    EXPECT_EQ(ldint(lc[0].data() + quadrolc::Riga), 2);
    EXPECT_EQ(Importo(lc[0], quadrolc::Importo279, 7), "210.50");
    EXPECT_EQ(lc[0][quadrolc::Flag491], 'X');
}

}  // namespace
}  // namespace prova

namespace prova {
namespace {

// With the option "1" every IMU period after the first that has months becomes a record of its
// own, numbered after the declarant's last one, with the origin and the mark "X".
TEST_F(Immobili, ConLOpzioneIPeriodiImuDiventanoRecordPropri) {
    ASSERT_EQ(CorsaCompleta(), 0);
    ASSERT_EQ(adeg::fnInitAmbienteAdeg(adeg::SetLayout), 0);
    adeg::Ctx().flagRichiestaTerreni = 'N';
    EXPECT_EQ(WfnAdeguaQuadriRd4(5, "10"), 0);
    EXPECT_EQ(WfnAdeguaQuadriRd4(6, "10"), 0);
    const auto qa = Records("/usr/diz4/qa");
    // Rossi's land 3: the second period, 1 June - 31 December 2022, as land 4 (his last was 3).
    const std::string v = Numero(qa, 'A', kRossi, 4);
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v[im::ter::MarcaVariazioneImu], 'X');
    EXPECT_EQ(ldint(v.data() + im::ter::NumeroOrigine), 3);
    EXPECT_EQ(Data(v, im::ter::PeriodoInizio), "20220601");
    EXPECT_EQ(Data(v, im::ter::PeriodoFine), "20221231");
    EXPECT_EQ(ldint(v.data() + im::ter::Giorni), 214);
    EXPECT_EQ(Importo(v, im::ter::Importo217), "230.00");
    EXPECT_FALSE(Numero(qa, 'I', kRossi, 4).empty());
    // Bianchi's buildings 5, 6 and 7 (her last was 7): one record each for their second period.
    const auto qb = Records("/usr/diz4/qb");
    for (int n = 8; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const std::string f = Logico(qb, kBianchi, n);
        ASSERT_FALSE(f.empty());
        EXPECT_EQ(f[im::fab::MarcaVariazioneImu], 'X');
        EXPECT_EQ(ldint(f.data() + im::fab::NumeroOrigine), n - 3);
        EXPECT_EQ(Data(f, im::fab::PeriodoInizio), "20220701");
        EXPECT_EQ(Importo(f, im::fab::Importo189), "140.00");
    }
    EXPECT_TRUE(Logico(qb, kBianchi, 11).empty());
}

// A layout that does not load ends the step with -1 and its text; what was written stays.
TEST_F(Immobili, UnLayoutMancanteFermaIlPassoELasciaIlResto) {
    ASSERT_EQ(CorsaCompleta(), 0);
    const auto qa = Records("/usr/diz4/qa"), qb = Records("/usr/diz4/qb");
    ASSERT_FALSE(qb.empty());
    // The set without its layouts of land and buildings (from layout 13 on).
    std::string set = Leggi(radice_ / "descrittori" / "rd4adegu.x");
    const auto taglio = set.find("# Layout 13:");
    ASSERT_NE(taglio, std::string::npos);
    set.resize(taglio);
    const fs::path cartella = radice_ / "prova_descrittori";
    Scrivi(cartella / "rd4adegu.x", set);
    Pds::ImpostaCartellaDescrittori(cartella);
    ASSERT_EQ(adeg::fnInitAmbienteAdeg(adeg::SetLayout), 0);
    messaggi_->Pulisci();
    EXPECT_EQ(WfnAdeguaQuadriRd4(5, nullptr), -1);
    EXPECT_TRUE(Mostrato("loadrecord RA"));
    EXPECT_EQ(WfnAdeguaQuadriRd4(6, nullptr), -1);
    EXPECT_TRUE(Mostrato("loadrecord RB"));
    EXPECT_EQ(Records("/usr/diz4/qa"), qa);
    EXPECT_EQ(Records("/usr/diz4/qb"), qb);
}

}  // namespace
}  // namespace prova
