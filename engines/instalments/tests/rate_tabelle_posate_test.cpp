// The instalment tables of a root laid by the data-root tool, with and without the demo
// declarants, against the 2023 schedules of the law, and a plan computed over them. The expected
// dates and interest are those of the Revenue Agency's 2023 schedules (FAQ of 6 July 2023): 4% a
// year by 30-day months from the first instalment's due date; instalments after the first at the
// end of each month for taxpayers without VAT, on the 16th for VAT holders, counted from the
// month the first falls due in; weekend dates moved to Monday, 16 August to 21 August.
#include "engines/instalments/rat02_interno.h"
#include "engines/instalments/tests/radice_posata.h"
#include "engines/instalments/tests/rate_fixture.h"
#include "engines/totals/kelrd4qrn02.h"

namespace {

using namespace prova;
using ll = long long;

struct Voce {
    const char* data;
    const char* interesse;
};
struct Schedula {
    int codice;
    char maggiorazione;
    std::vector<Voce> voci;
};

// The schedules the changed codes must hold, and the two they copy.
const Schedula kAttese[] = {
    // without VAT, first payment on 31 July with 0.40%: the second falls due at the end of July too
    {2, 'S', {{"20230731", "0.00"}, {"20230731", "0.00"}, {"20230831", "0.33"}, {"20231002", "0.66"},
              {"20231031", "0.99"}, {"20231130", "1.32"}}},
    // VAT holders, first payment on 31 July with 0.40%: then the 16th, 16 days (0.18) to the first
    {4, 'S', {{"20230731", "0.00"}, {"20230821", "0.18"}, {"20230918", "0.51"}, {"20231016", "0.84"},
              {"20231116", "1.17"}}},
    // the deferral to 20 July: 10 days (0.11) to the end of July, 26 days (0.29) to 16 August
    {5, 'N', {{"20230720", "0.00"}, {"20230731", "0.11"}, {"20230831", "0.44"}, {"20231002", "0.77"},
              {"20231031", "1.10"}, {"20231130", "1.43"}}},
    {6, 'S', {{"20230731", "0.00"}, {"20230731", "0.00"}, {"20230831", "0.33"}, {"20231002", "0.66"},
              {"20231031", "0.99"}, {"20231130", "1.32"}}},
    {7, 'N', {{"20230720", "0.00"}, {"20230821", "0.29"}, {"20230918", "0.62"}, {"20231016", "0.95"},
              {"20231116", "1.28"}}},
    {8, 'S', {{"20230731", "0.00"}, {"20230821", "0.18"}, {"20230918", "0.51"}, {"20231016", "0.84"},
              {"20231116", "1.17"}}},
    {24, 'S', {{"20230731", "0.00"}, {"20230731", "0.00"}, {"20230831", "0.33"}, {"20231002", "0.66"},
               {"20231031", "0.99"}, {"20231130", "1.32"}}},
    {25, 'N', {{"20230720", "0.00"}, {"20230821", "0.29"}, {"20230918", "0.62"}, {"20231016", "0.95"},
               {"20231116", "1.28"}}},
    {26, 'N', {{"20230720", "0.00"}, {"20230731", "0.11"}, {"20230831", "0.44"}, {"20231002", "0.77"},
               {"20231031", "1.10"}, {"20231130", "1.43"}}},
    {1, 'N', {{"20230630", "0.00"}, {"20230731", "0.33"}, {"20230831", "0.66"}, {"20231002", "0.99"},
              {"20231031", "1.32"}, {"20231130", "1.65"}}},
    {3, 'N', {{"20230630", "0.00"}, {"20230717", "0.18"}, {"20230821", "0.51"}, {"20230918", "0.84"},
              {"20231016", "1.17"}, {"20231116", "1.50"}}},
};

// The laid root copied for the test, the individual return open on a declarant without VAT.
class RatePosate : public RadiceRate {
protected:
    void Usa(bool demo) {
        radice_ = prova_radice::Copia(demo);
        ASSERT_FALSE(radice_.empty()) << "lay_data_root";
        suite::ImpostaRadiceDati(radice_);
    }
    void SetUp() override {
        messaggi_ = suite::InstallaCopioneMessaggi();
        suite::AzzeraStatoServizi();
        suite::AzzeraStatoServiziRate();
        KelLog_Init();
    }
    void TearDown() override {
        const auto cartella = radice_.parent_path();
        RadiceRate::TearDown();
        std::error_code ec;
        if (!cartella.empty()) std::filesystem::remove_all(cartella, ec);
    }
    std::string Registrata(int codice) {
        std::string r(512, ' ');
        r[0] = 'A';
        stint(codice, r.data() + 1);
        return Leggi("/usr/diz4/tabrx", r);
    }
};

TEST_F(RatePosate, EveryLaidRootHoldsThe2023Schedules) {
    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "--demo" : "senza --demo");
        if (!radice_.empty()) TearDown();
        Usa(demo);
        for (const auto& s : kAttese) {
            const std::string r = Registrata(s.codice);
            ASSERT_FALSE(r.empty()) << s.codice;
            EXPECT_EQ(r[183], s.maggiorazione) << s.codice;
            for (size_t k = 0; k < 9; ++k) {
                const std::string data = Data(r.data(), 73 + 4 * static_cast<int>(k));
                if (k >= s.voci.size()) {
                    EXPECT_EQ(data, "") << s.codice << " data " << k + 1;
                    continue;
                }
                EXPECT_EQ(data, s.voci[k].data) << s.codice << " data " << k + 1;
                EXPECT_EQ(Testo(r.data(), 184 + 7 * static_cast<int>(k)), s.voci[k].interesse) << s.codice << " " << k + 1;
            }
        }
    }
}

// n x p / 10000 (p in hundredths of a percent) to the cent, halves away from zero.
ll Percento(ll cents, ll centesimiDiPunto) { return (cents * centesimiDiPunto + 5000) / 10000; }
std::string Euro(ll cents) {
    char t[32];
    std::snprintf(t, sizeof t, "%lld.%02lld", cents / 100, cents % 100);
    return t;
}

// 1,000.00 of IRPEF balance in three instalments from 31 July, taxpayer without VAT (code 2):
// the surcharge 0.40% = 4.00 on the whole debt; shares 333.33, 333.33, 333.34 and 1.33, 1.33,
// 1.34 of the surcharge; the first two fall due on 31 July without interest, the third on 31
// August at 0.33% of its share and surcharge share.
TEST_F(RatePosate, AThousandInThreeFromThe31stOfJulyWithoutVat) {
    Usa(true);
    ApriDichiarante(kRossi);
    NuoviRecord();
    Debiti({{2, "1000.00"}});
    MettiN(riep_, 0, "QRTCODTABRAT", 2);
    MettiN(riep_, 0, "QRTNRATEUNICO", 3);
    ASSERT_EQ(Carica(), 1);

    const ll debito = 100000, maggiorazione = Percento(debito, 40);
    EXPECT_EQ(Testo(riep_.data(), R("QRTMAGGIOR_02")), Euro(maggiorazione));  // 4.00
    const ll quota[] = {debito / 3, debito / 3, debito - 2 * (debito / 3)};
    const ll quotaMagg[] = {133, 133, maggiorazione - 2 * 133};  // 4.00 / 3 = 1.3333 -> 1.33
    const char* scadenze[] = {"20230731", "20230731", "20230831"};
    const ll interesse[] = {0, 0, 33};  // hundredths of a point
    ll totale = 0;
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("rata " + std::to_string(k));
        const std::string r = Rata(k);
        const ll i = Percento(quota[k - 1] + quotaMagg[k - 1], interesse[k - 1]);
        EXPECT_EQ(Data(r.data(), T("QRTDATASCAD")), scadenze[k - 1]);
        EXPECT_EQ(Testo(r.data(), T("QRTRATA_02")), Euro(quota[k - 1]));
        EXPECT_EQ(Testo(r.data(), T("QRTMAGG_02")), Euro(quotaMagg[k - 1]));
        EXPECT_EQ(Testo(r.data(), T("QRTINT_02")), Euro(i));  // the third: 334.68 x 0.33% = 1.10
        EXPECT_EQ(Testo(r.data(), T("QRTVERS_02")), Euro(quota[k - 1] + quotaMagg[k - 1] + i));
        totale += quota[k - 1] + quotaMagg[k - 1] + i;
    }
    EXPECT_EQ(Euro(totale), "1005.10");
    EXPECT_EQ(Data(Rata(4).data(), T("QRTDATASCAD")), "");

    // six instalments fit the schedule, the last on 30 November at 1.32%
    messaggi_->Pulisci();
    EXPECT_EQ(DigitaN("QRTNRATEUNICO", 6, 50), 0);
    EXPECT_TRUE(messaggi_->Testi().empty());
    const std::string sesta = Rata(6);
    EXPECT_EQ(Data(sesta.data(), T("QRTDATASCAD")), "20231130");
    EXPECT_EQ(Testo(sesta.data(), T("QRTPERCRATA")), "1.32");
}

// The demo declarants with debts have quadri CC and AI, so their plans open; the others have
// neither. Verdi's second advances come from his quadri: the flat-rate tax on rents from quadro
// LC's own record (row 0) as its form writes it, 240.00; his IRPEF from quadro RN, 1,407.00, the
// figure the redetermination shows for his second instalment.
TEST_F(RatePosate, TheDemoDeclarantsWithDebtsHaveQuadriCCAndAIAndTheirSecondAdvances) {
    Usa(true);
    struct Caso {
        const char* cf;
        bool compilati;
    } casi[] = {{kRossi, true}, {kBianchi, true}, {"VRDGPP75M10L219I", true}, {kGalli, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cf);
        ApriDichiarante(c.cf);
        for (const char* q : {"740_CC", "740_AI"}) {
            DescrittoreQuadro* d = dich_->TrovaQuadro(q);
            ASSERT_NE(d, nullptr) << q;
            EXPECT_EQ(d->Stato().Compilato(), c.compilati) << q;
        }
    }
    ApriDichiarante("VRDGPP75M10L219I");
    ASSERT_EQ(Carica(), 1);
    EXPECT_EQ(Testo(riep_.data(), R("QRTIIACCCED")), "240.00");
    EXPECT_EQ(Testo(riep_.data(), R("QRTIIACCIRPEF")), "1407.00");
    EXPECT_EQ(Testo(riep_.data(), R(Nn("QRTDEB", 2))), "2345.00");
    EXPECT_EQ(Testo(riep_.data(), R(Nn("QRTDEB", 63))), "160.00");
    EXPECT_EQ(Testo(riep_.data(), R("QRTTOTALI")), "3743.00");  // 2345 + 300 + 938 + 160
}

// The IRPEF second advance comes from quadro RN's second pair, whose first record the RN
// computation writes with the advances; without it, from record "N", which holds their copy. The
// amount at 1103 counts when above zero, else the one at 1407.
TEST_F(RatePosate, TheIrpefSecondAdvanceComesFromTheSecondPairOfQuadroRN) {
    struct Record {
        char codice;
        const char* a1103;
        const char* a1407;
    };
    struct Caso {
        const char* nome;
        std::vector<Record> record;
        const char* atteso;
    };
    const Caso casi[] = {
        {"second pair", {{'N', "", "500.00"}, {rn::CodiceSecondaCoppia, "", "700.00"}}, "700.00"},
        {"record N alone", {{'N', "", "500.00"}}, "500.00"},
        {"1103 above zero", {{rn::CodiceSecondaCoppia, "300.00", "700.00"}}, "300.00"},
        {"1103 at zero", {{rn::CodiceSecondaCoppia, "0.00", "700.00"}}, "700.00"},
        {"1103 below zero", {{rn::CodiceSecondaCoppia, "-10.00", "700.00"}}, "700.00"},
        {"no RN", {}, "0.00"},
        // an unknown record code is nobody's advance
        {"another record", {{'A', "", "900.00"}}, "0.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        if (!radice_.empty()) TearDown();
        SetUp();
        Usa(true);
        ApriDichiarante(kGalli);
        std::string uno = ChiaveRate(kGalli, '1');
        uno.resize(2048, ' ');
        Scrivi("/usr/diz4/qrx", uno);
        const int h = isamoo("/usr/diz4/qn", "u", "m");
        ASSERT_GE(h, 1);
        for (const auto& r : c.record) {
            std::string k(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
            k[0] = 'A';
            std::memcpy(k.data() + 1, kGalli, 16);
            stint(0, k.data() + 17);
            k[19] = r.codice;
            cfinit(k.data(), 1103, 7, 5);
            cfinit(k.data(), 1407, 7, 5);
            if (*r.a1103) { ASSERT_EQ(cfstore(r.a1103, k.data(), 1103, 7, 5, 13, 2), 0); }
            ASSERT_EQ(cfstore(r.a1407, k.data(), 1407, 7, 5, 13, 2), 0);
            ASSERT_EQ(isamwa(h, k.data()), 0);
        }
        isamcl(h);
        Carica();
        EXPECT_EQ(Testo(riep_.data(), R("QRTIIACCIRPEF")), c.atteso);
    }
}

// The collaborators that the plan adds up come from the prospect of quadro RR, an archive every
// root holds with its key: the rows of the declarant's section 1 in row order, an empty row
// skipped, another declarant's rows left out.
TEST_F(RatePosate, TheRrProspectOfEveryLaidRootListsTheCollaboratorsOfSectionOne) {
    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "--demo" : "senza --demo");
        if (!radice_.empty()) TearDown();
        Usa(demo);
        const int qr = isamoo("/usr/diz4/qr", "u", "m");
        const int pros = isamoo("/usr/diz4/qrpros", "u", "m");
        ASSERT_GE(qr, 1);
        ASSERT_GE(pros, 1) << "the root lacks the RR prospect";
        ASSERT_EQ(isam::LunghezzaRecord(pros), 2048);
        std::string sezione = ChiaveRate(kRossi, '1');
        sezione.resize(static_cast<size_t>(isam::LunghezzaRecord(qr)), ' ');
        ASSERT_EQ(isamwa(qr, sezione.data()), 0);
        struct Riga {
            const char* cf;
            int numero;
            const char* collaboratore;
        };
        const Riga righe[] = {{kRossi, 2, "BNCLRA80A41H501X"},
                              {kRossi, 1, "VRDGPP70A01F205Y"},
                              {kRossi, 3, "                "},
                              {kBianchi, 1, "NRIFNC75A41L219Z"}};
        for (const auto& r : righe) {
            std::string p = ChiaveRate(r.cf, '1');
            stint(r.numero, p.data() + 20);
            std::memcpy(p.data() + 24, r.collaboratore, 16);
            ASSERT_EQ(isamwa(pros, p.data()), 0) << r.numero;
        }
        isamcl(qr);
        isamcl(pros);
        std::vector<std::string> elenco;
        std::string riepilogo = ChiaveRate(kRossi, 'A');
        ASSERT_TRUE(rat02::PerOgniCollaboratore(riepilogo.data(), [&](const std::string& cf, char) { elenco.push_back(cf); }));
        EXPECT_EQ(elenco, (std::vector<std::string>{"VRDGPP70A01F205Y", "BNCLRA80A41H501X"}));
    }
}

}  // namespace
