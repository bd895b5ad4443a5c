// Quadro RQ through the form engine: the progressive substitute tax and its instalments, the
// surtax advances, rows RQ92 and RQ93 in up to six instalments, the rows from quadro RS, the
// entry reads, and the checks of RQ3.
#include <memory>
#include <utility>
#include <vector>

#include "engines/sections/rq.h"
#include "records/records.h"
#include "sezioni_fixture.h"

namespace {

using namespace rq;
using man03::N;

class QuadroRQ : public RadiceSezioni {
protected:
    MotoreForm& ApriRQ() {
        MotoreForm& m = Apri("740_RQ1");
        EXPECT_EQ(m.LunghezzaRecord(), LunghezzaBuffer);
        return m;
    }
};

TEST_F(QuadroRQ, LImpostaProgressivaSegueGliScaglioniSulTotaleConGliAnniPrecedenti) {
    // The tax on (year + previous) less the tax on the previous years alone: 12% up to 5,000,000,
    // 14% up to 10,000,000 (600,000 on the first 5,000,000), 16% beyond (1,300,000 on 10,000,000).
    const struct {
        const char* anno;
        const char* precedenti;
        const char* imposta;
    } casi[] = {
        {"5000000", "0", "600000.00"},
        {"5000000", "5000000", "700000.00"},
        {"1000", "0", "120.00"},
        {"1000000", "9500000", "150000.00"},  // (10,500,000 -> 1,380,000) - (9,500,000 -> 1,230,000)
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.anno + std::string("/") + c.precedenti);
        MotoreForm& m = ApriRQ();
        ImmettiA(m, PrimoGruppo, 10040, c.anno);
        ImmettiA(m, ImportiPrecedentiUsati, 10250, c.precedenti);
        EXPECT_EQ(Importo(m.Record(), ImportiAnno), std::string(c.anno) + ".00");
        EXPECT_EQ(Importo(m.Record(), ImpostaProgressiva), c.imposta);
        m.Chiudi();
    }
}

TEST_F(QuadroRQ, MilleEuroDiImpostaSiPaganoInTreRateConGliInteressi) {
    MotoreForm& m = ApriRQ();
    // By hand: the rates are not applied, the instalments still are.
    ASSERT_EQ(m.ImmettiCampo("RQ0257", 10010, "S"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Record()[Manuale241], 'X');
    EXPECT_EQ(m.Record()[Manuale612], 'X');
    EXPECT_EQ(m.Record()[Manuale619], 'X');
    ImmettiA(m, ImpostaProgressiva, 10020, "1000");
    const char* r = m.Record();
    // 30% to the euro; 40% with 2.5% interest; the rest with 5% interest, to the cent.
    EXPECT_EQ(Importo(r, PrimaRata), "300.00");
    EXPECT_EQ(Importo(r, PrimaRataCopia), "300.00");
    EXPECT_EQ(Importo(r, SecondaRata), "400.00");
    EXPECT_EQ(Importo(r, InteressiSecondaRata), "10.00");
    EXPECT_EQ(Importo(r, TotaleSecondaRata), "410.00");
    EXPECT_EQ(Importo(r, TerzaRata), "300.00");
    EXPECT_EQ(Importo(r, InteressiTerzaRata), "15.00");
    EXPECT_EQ(Importo(r, TotaleTerzaRata), "315.00");
}

TEST_F(QuadroRQ, GliAccontiDellaTassaEticaSecondoSogliaEQuota) {
    // The base 136 at 25% gives the surtax 227; below 52 no advance, below the threshold the
    // whole into the second, above it 40/60 (threshold 258) or 50/50 with 464 "X" (threshold 207).
    const struct {
        const char* base;
        char meta;
        const char* primo;
        const char* secondo;
    } casi[] = {
        {"204", ' ', "0.00", "0.00"},      // surtax 51
        {"400", ' ', "0.00", "100.00"},    // surtax 100
        {"1200", ' ', "120.00", "180.00"}, // surtax 300
        {"1200", 'X', "150.00", "150.00"},
        {"1000", 'X', "125.00", "125.00"}, // surtax 250: above 207, below 258
        {"1000", ' ', "0.00", "250.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.base + std::string(1, c.meta));
        MotoreForm& m = ApriRQ();
        m.Record()[Acconti5050] = c.meta;
        ImmettiA(m, BaseTassaEtica, 10200, c.base);
        EXPECT_EQ(Importo(m.Record(), PrimoAcconto), c.primo);
        EXPECT_EQ(Importo(m.Record(), SecondoAcconto), c.secondo);
        m.Chiudi();
    }
}

TEST_F(QuadroRQ, IlRigoRQ92SiDivideNelNumeroDiRateIndicato) {
    const struct {
        const char* rate;
        std::vector<const char*> slot;
        const char* prima;
    } casi[] = {
        {"3", {"300.00", "300.00", "300.00", "0.00", "0.00", "0.00"}, "300.00"},
        {"1", {"900.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, "900.00"},
        {"6", {"150.00", "150.00", "150.00", "150.00", "150.00", "150.00"}, "150.00"},
        {"4", {"225.00", "225.00", "225.00", "225.00", "0.00", "0.00"}, "225.00"},
        {"7", {"150.00", "150.00", "150.00", "150.00", "150.00", "150.00"}, "150.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.rate);
        MotoreForm& m = ApriRQ();
        // Nothing to pay, no instalments: the count stays closed.
        EXPECT_EQ(m.Abilitato(RateRQ92, 400), -1);
        ImmettiA(m, 633, 10200, "7500");  // 12%: 900
        EXPECT_EQ(Importo(m.Record(), TotaleRQ92), "900.00");
        EXPECT_EQ(N(m.Record(), RateRQ92), 1);
        ASSERT_EQ(m.Abilitato(RateRQ92, 400), 0);
        ASSERT_EQ(m.ImmettiCampo("QRQ92RATE", 400, c.rate), EsitoCampo::Accettato);
        for (int i = 0; i < NumeroSlot; ++i) EXPECT_EQ(Importo(m.Record(), SlotRQ92 + 7 * i), c.slot[i]) << i;
        EXPECT_EQ(Importo(m.Record(), PrimaRataRQ92), c.prima);
        m.Chiudi();
    }
}

TEST_F(QuadroRQ, UnNumeroDiRateOltreSeiNonScriveNeiCampiDelRigoSeguenteEVieneSegnalato) {
    MotoreForm& m = ApriRQ();
    ImmettiA(m, BaseRQ93, 10200, "3000");  // 10%: 300 in one instalment
    ASSERT_EQ(Importo(m.Record(), SlotRQ93), "300.00");
    ImmettiA(m, 633, 10200, "7500");
    ASSERT_EQ(m.ImmettiCampo("QRQ92RATE", 400, "9"), EsitoCampo::Accettato);
    const char* r = m.Record();
    EXPECT_EQ(N(r, RateRQ92), 9);
    for (int i = 0; i < NumeroSlot; ++i) EXPECT_EQ(Importo(r, SlotRQ92 + 7 * i), "150.00") << i;
    // The fields after the six slots (row RQ93) are untouched.
    EXPECT_EQ(Importo(r, SlotRQ93), "300.00");
    EXPECT_EQ(Importo(r, SlotRQ93 + 7), "0.00");
    EXPECT_EQ(Importo(r, SlotRQ93 + 14), "0.00");
    // At most 3 instalments up to 3,000,000 euro.
    man03::ControlliPrimaF10W32(m.Record(), -1, 7);
    auto voci = NelLog("RQ92 col. 1 - Per importi inferiori o uguali a 3.000.000 euro è consentita la rateizzazione in un massimo di 3 rate.");
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].livello, 32);
    EXPECT_EQ(voci[0].campo, "QRQ92RATE");
}

TEST_F(QuadroRQ, ICreditiOltreLImpostaDovutaSonoSegnalatiSuRQ3) {
    MotoreForm& m = ApriRQ();
    ImmettiA(m, Imponibile19, 10200, "1000");
    ASSERT_EQ(Importo(m.Record(), Imposta19), "190.00");
    ImmettiA(m, CreditiUsati, 10202, "190");
    man03::ControlliPrimaF10W32(m.Record(), -1, 0);
    EXPECT_TRUE(NelLog("RQ3 - I crediti utilizzati non possono eccedere l'imposta dovuta in RQ2.").empty());
    ImmettiA(m, CreditiUsati, 10202, "200");
    man03::ControlliPrimaF10W32(m.Record(), -1, 0);
    auto voci = NelLog("RQ3 - I crediti utilizzati non possono eccedere l'imposta dovuta in RQ2.");
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].livello, 0);
    EXPECT_EQ(voci[0].campo, "QRQ03");
    // No RU credit is available either: the message gives the amount available.
    auto ru = NelLog("L'importo del credito d'imposta utilizzato in RQ3 non può essere superiore al credito disponibile risultante dal quadro RU, pari a euro ");
    ASSERT_EQ(ru.size(), 1u);
    EXPECT_EQ(ru[0].campo, "QRQ03");
    EXPECT_EQ(Importo(m.Record(), Imposta19DaVersare), "0.00");
}

TEST_F(QuadroRQ, IRighiDalQuadroRSSonoIlRecordBAlNettoDelleSueDetrazioni) {
    std::string b = RecordQuadro('A', SezioneRSB, 1);
    Scrivi(b.data(), RSPrimoGruppo, "1000");
    Scrivi(b.data(), RSPrimoGruppoMeno, "200");
    Scrivi(b.data(), RSTerzoGruppo + 7 * 4, "50");
    Metti("/usr/diz4/qs", b);
    MotoreForm& m = ApriRQ();
    ASSERT_EQ(m.ImmettiCampo("RQ0257", 10010, "N"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Abilitato(PrimoGruppo, 10040), 0);
    ASSERT_EQ(m.ImmettiCampo("RQ0259", 10206, "X"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Abilitato(PrimoGruppo, 10040), -1);
    const char* r = m.Record();
    EXPECT_EQ(Importo(r, PrimoGruppo), "800.00");
    EXPECT_EQ(Importo(r, TerzoGruppo + 7 * 4), "50.00");
    EXPECT_EQ(Importo(r, ImportiAnno), "850.00");
    EXPECT_EQ(Importo(r, ImpostaProgressiva), "102.00");
}

TEST_F(QuadroRQ, LIngressoLeggeICreditiRUELAnnoPrecedente) {
    std::string ru = RecordQuadro('A', '1', 1);
    std::memcpy(ru.data() + 25, "17", 2);
    Scrivi(ru.data(), 29, "100");
    Scrivi(ru.data(), 40, "20");
    Scrivi(ru.data(), 51, "3");
    Metti("/usr/diz4/qu", ru);
    std::string altro = RecordQuadro('A', '1', 2);
    std::memcpy(altro.data() + 25, "C4", 2);
    Scrivi(altro.data(), 29, "999");
    Metti("/usr/diz4/qu", altro);
    // Last year's RQ: the amounts of the year and of the years before become this year's previous.
    std::string prec = RecordQuadro('A', '1', 0);
    Scrivi(prec.data(), ImportiAnno, "4000");
    Scrivi(prec.data(), ImportiPrecedentiUsati, "1000");
    Metti("/usr/red422/qrq", prec);
    MotoreForm& m = ApriRQ();
    const char* r = m.Record();
    EXPECT_EQ(Importo(r, CreditiRU), "123.00");
    EXPECT_EQ(Importo(r, ImportiPrecedenti), "5000.00");
    // A new record takes them as the previous years' amounts it uses.
    EXPECT_EQ(Importo(r, ImportiPrecedentiUsati), "5000.00");
}

// Quadro LM laid through the record layer by the descriptor's field names, as its panels write it:
// the entry counts the RU credits LM used for the balance and for the advances, and no other amount.
TEST_F(QuadroRQ, LIngressoContaICreditiRUUsatiNelQuadroLM) {
    Pds pds;
    ASSERT_TRUE(pds.Load("rd4qcm02")) << pds.UltimoErrore();
    std::shared_ptr<Record> lm = pds.Record(0);
    lm->Clear();
    const std::vector<std::pair<const char*, const char*>> valori = {
        {"QCM40C15SALIRP", "1000"}, {"QCM40C19SALIRP", "200"}, {"QCM40C15ACCIRP", "30"},
        {"QCM40C19ACCIRP", "4"},    {"QCMRIPF24D_1_1", "50000"}, {"QCMCREIMPBONIF", "60000"},
    };
    for (const auto& [campo, valore] : valori) ASSERT_TRUE(lm->Field(campo).SetValue(valore)) << campo;
    std::string b = lm->buffer();
    b.resize(2048, ' ');
    const std::string chiave = RecordQuadro('A', '1', 1, 20);
    std::memcpy(b.data(), chiave.data(), chiave.size());
    Metti("/usr/diz4/qcm", b);
    MotoreForm& m = ApriRQ();
    EXPECT_EQ(Importo(m.Record(), ImportiLM), "1234.00");
}

TEST(QuadroRQSenzaLayout, SenzaIlTracciatoDelRecordRSIlProcessoTermina) {
    // Kept as the library always did: the RS work record cannot be laid out, the process ends.
    char r[LunghezzaBuffer];
    std::memset(r, ' ', sizeof r);
    EXPECT_EXIT(
        {
            suite::InstallaCopioneMessaggi();
            lpPds = nullptr;
            man03::fnLeggiRecordRSB(r);
        },
        ::testing::ExitedWithCode(255), "");
}

}  // namespace
