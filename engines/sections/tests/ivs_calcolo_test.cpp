// IVS: the contributions of the calculation record through the form engine, as the user enters
// position, category, flags and income. Expected values are worked out from the laid table: the
// balance from 2022's figures (INPS circular no. 22/2022: minimal 16,243, threshold 48,279,
// ceiling 80,465, rates 24.00 artisans and 24.48 traders), the advances from 2023's (circular
// no. 19/2023: minimal 17,504, threshold 52,190, the same rates).
#include "engines/campi/lm.h"
#include "sezioni_fixture.h"

namespace {

using namespace ivs;
using man03::N;

struct Voce {
    const char* campo;
    int caso;
    const char* valore;
};
struct Atteso {
    int offset;
    const char* valore;
};
struct Caso {
    const char* nome;
    std::vector<Voce> voci;  // after the position "T"
    const char* reddito;
    std::vector<Atteso> attesi;
};

class IVS : public RadiceSezioni {
protected:
    MotoreForm& Titolare(const std::vector<Voce>& voci, const char* reddito) {
        MotoreForm& m = Apri("740_IVS");
        EXPECT_FALSE(m.Esistente());
        EXPECT_EQ(m.ImmettiCampo("IV0021", 20, "T"), EsitoCampo::Accettato);
        for (const auto& v : voci) EXPECT_EQ(m.ImmettiCampo(v.campo, v.caso, v.valore), EsitoCampo::Accettato) << v.campo;
        EXPECT_EQ(m.ImmettiCampo("IV1982", 45, reddito), EsitoCampo::Accettato);
        return m;
    }
};

// Minimal fields of the balance that "minimal not due" clears.
const int kCampiMinimale[] = {MinimaleMesi, ContributoMinimale, QuoteAssociative, DovutoMinimale, DedottoMinimale,
                              CreditoPrecMinimale, CreditoPrecMinimaleF24, SaldoMinimale, CreditoMinimale,
                              CreditoMinimaleUsato, VersatoMinimale, Maternita, CreditoPrecMinimaleResiduo};

TEST_F(IVS, ContributiPerCasi) {
    const Caso casi[] = {
        // 12 ordinary months, income at 2022's threshold: band 1 = 48279 - 16243, no band 2;
        // contribution 32036 x 24% = 7688.64. The advances against 2023's minimal: 48279 - 17504
        // = 30775 x 24% = 7386.00, in two halves.
        {"titolare alla soglia", {{"IV1271", 33, "2"}}, "48279",
         {{F1RedditoOrd, "32036.00"}, {F2RedditoOrd, "0.00"}, {F1ContributoOrd, "7688.64"},
          {AccF1RedditoOrd, "30775.00"}, {TotaleContributiAcconti, "7386.00"}, {PrimoAcconto, "3693.00"},
          {SecondoAcconto, "3693.00"}}},
        // A trader's 24.48% at 65%, the 0.48 points excluded: (24.48 - 0.48) x 65% + 0.48 = 16.08%;
        // band 1 = 30000 - 16243 = 13757, at 16.08% = 2212.1256; the advances' band 1 = 30000 -
        // 17504 = 12496, at 16.08% = 2009.3568.
        {"commerciante con riduzione del 35%", {{"IV1271", 33, "3"}, {"IV0406", 36, "X"}}, "30000",
         {{F1RedditoOrd, "13757.00"}, {F1ContributoOrd, "2212.13"}, {AccF1ContributoOrd, "2009.36"}}},
        // Minimal not due: the whole income up to the threshold is band 1 and no minimal is owed.
        {"minimale non dovuto", {{"IV1271", 33, "2"}, {"IV0946", 230, "1"}}, "30000",
         {{F1RedditoOrd, "30000.00"}, {F2RedditoOrd, "0.00"}, {F1ContributoOrd, "7200.00"}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        MotoreForm& m = Titolare(c.voci, c.reddito);
        EXPECT_EQ(N(m.Record(), MesiOrd), 12);
        for (const auto& a : c.attesi) EXPECT_EQ(Importo(m.Record(), a.offset), a.valore) << a.offset;
        m.Chiudi();
    }
}

// A flat-rate business in quadro LM with RU credits used: whatever their cents, the advances of
// the percentage contributions are those of the IVS record's own terms (30775 x 24%).
TEST_F(IVS, ICreditiRUDelQuadroLMNonRiduconoGliAcconti) {
    for (const char* credito : {"100.00", "100.58", "158.00"}) {
        SCOPED_TRACE(credito);
        std::string l = RecordQuadro('A', '1', 1);
        l[quadri::lm::Impresa] = 'X';
        l[quadri::lm::Regime] = '2';
        Scrivi(l.data(), quadri::lm::CreditiRUSaldo, credito);
        Scrivi(l.data(), quadri::lm::CreditiRUAcconti, credito);
        Metti("/usr/diz4/qcm", l);
        MotoreForm& m = Titolare({{"IV1271", 33, "2"}}, "48279");
        EXPECT_EQ(Importo(m.Record(), TotaleContributiAcconti), "7386.00");
        m.Chiudi();
    }
}

TEST_F(IVS, SenzaMinimaleDovutoOgniCampoDelMinimaleEAzzerato) {
    MotoreForm& m = Titolare({{"IV1271", 33, "2"}}, "30000");
    // 16242.99 at 24% to the euro (3898) and 0.62 x 12 of maternity to the euro (7)
    ASSERT_EQ(Importo(m.Record(), DovutoMinimale), "3905.00");
    ASSERT_EQ(m.ImmettiCampo("IV0946", 230, "1"), EsitoCampo::Accettato);
    for (int off : kCampiMinimale) EXPECT_EQ(Importo(m.Record(), off), "0.00") << off;
}

TEST_F(IVS, UnCodiceAccontiSetteLasciaGliAccontiAZeroMaCalcolaIlTotale) {
    // The declarant's return filed by the heir: advance code 7 in the frontispiece record.
    int h = isamoo("/usr/diz4/anag4", "u", "m");
    ASSERT_GE(h, 0);
    std::string a(2048, ' ');
    a[0] = 'A';
    std::memcpy(a.data() + 1, kCF, 16);
    ASSERT_EQ(isamrk(h, a.data(), 0), 0);
    stint(7, a.data() + strproc::G_TipoDichiarazione);
    ASSERT_EQ(isamrw(h, a.data()), 0);
    isamcl(h);
    ApriDichiarazione();
    MotoreForm& m = Titolare({{"IV1271", 33, "2"}}, "48279");
    EXPECT_EQ(Importo(m.Record(), TotaleContributiAcconti), "7386.00");  // (48279 - 17504) x 24%
    EXPECT_EQ(Importo(m.Record(), PrimoAcconto), "0.00");
    EXPECT_EQ(Importo(m.Record(), SecondoAcconto), "0.00");
}

TEST_F(IVS, IlProspettoDellaVariazioneDiCategoriaDivideIlRedditoPerMesi) {
    // Main record: 8 months (January to August) of an income of 36000.
    MotoreForm& m = Titolare({{"IV1271", 33, "2"}}, "36000");
    ASSERT_EQ(m.ImmettiCampo("IV0232", 31, "8"), EsitoCampo::Accettato);
    ASSERT_EQ(N(m.Record(), MesiOrd), 8);
    char* a = m.Record();
    a[VariazioneCategoria] = 'S';
    // The prospect: September to December, 4 ordinary months, the same income.
    std::string p(LunghezzaBuffer, ' ');
    ASSERT_EQ(WfnLoadRecordLite("rd4quaiv", 2, p.data(), LunghezzaBuffer), 0);
    p[0] = ivs::Prospetto;
    std::memcpy(p.data() + 1, kCF, 16);
    p[Posizione] = 'T';
    p[Categoria] = '2';
    p[Manuale] = 'N';
    man03::MettiN(p.data(), PeriodoDa, 9);
    man03::MettiN(p.data(), PeriodoA, 12);
    man03::MettiN(p.data(), MesiOrd, 4);
    Scrivi(p.data(), AltriRedditi, "36000");
    ASSERT_EQ(man03::fnVariazioneCategoriaIVSW32(a, p.data(), 1), 0);
    EXPECT_TRUE(Mostrato("Su questo prospetto  vanno  inseriti"));
    ASSERT_EQ(man03::fnVariazioneCategoriaIVSW32(a, p.data(), 0), 0);
    // 36000 x 4/12 = 12000 against a minimal of 16243 x 4/12 = 5414.33...: band 1 6585.67.
    EXPECT_EQ(Importo(p.data(), F1RedditoOrd), "6585.67");
    // 36000 x 8/12 = 24000 against 16243 x 8/12 = 10828.66...: band 1 13171.33.
    EXPECT_EQ(Importo(a, F1RedditoOrd), "13171.33");
}

TEST_F(IVS, UnRecordPrincipaleDiDodiciMesiNonAmmetteIlProspetto) {
    MotoreForm& m = Titolare({{"IV1271", 33, "2"}}, "36000");
    m.Record()[VariazioneCategoria] = 'S';
    std::string p(LunghezzaBuffer, ' ');
    EXPECT_EQ(man03::fnVariazioneCategoriaIVSW32(m.Record(), p.data(), 1), -1);
    EXPECT_TRUE(Mostrato("i mesi indicati sono inferiori a 12."));
}

}  // namespace
