// The prior-year losses prospect through the form engine: the categories carried forward from
// last year's return, the losses that the quadri used, the allocation and the checks.
#include "sezioni_fixture.h"

namespace {

// Where the carried-forward record keeps the available amount of each category, by order: the
// self-employment ones, then the separate business category and the eight business orders.
const int kRiportoAutonomo[] = {130, 649, 663, 1098, 123, 102, 109, 1112};
const int kRiportoImpresa[] = {782, 144, 642, 635, 1105, 116, 873, 151, 1119};
// The prospect's used and residue amounts of the same categories.
const int kUsataAutonomo[] = {235, 281, 1342, 1657, 1772, 288, 1377, 1447};
const int kResiduoAutonomo[] = {459, 1210, 1384, 1678, 1779, 295, 1398, 1454};
const int kUsataImpresa[] = {898, 912, 919, 926, 1608, 1692, 1231, 1629, 1531};

const char* const kMessaggioSuperiore =
    "Il totale delle perdite di anni precedenti portate in compensazione dei redditi dei singoli quadri risulta essere superiore ...";

class Perdite : public RadiceSezioni {
protected:
    // The carried-forward record (in "/usr/diz4/qs", section "B", number 1): every category
    // available for 100, the first self-employment one for `primo`.
    void Riporto(const char* primo) {
        std::string r = RecordQuadro('A', 'B', 1);
        for (int off : kRiportoAutonomo) Scrivi(r.data(), off, "100");
        for (int off : kRiportoImpresa) Scrivi(r.data(), off, "100");
        Scrivi(r.data(), kRiportoAutonomo[0], primo);
        Metti("/usr/diz4/qs", r);
    }
    // Prior-year losses used by quadro RE (self-employment).
    void QuadroRE(const char* perdite) {
        std::string r = RecordQuadro('A', '1', 1);
        Scrivi(r.data(), 455, perdite);
        Metti("/usr/diz4/qe", r);
    }
    // Prior-year losses (second group) used by the business quadro of row A (RF).
    void RigaA(const char* perdite) {
        std::string r = RecordQuadro('A', '1', 1);
        Scrivi(r.data(), 693, perdite);
        Metti("/usr/diz4/qf", r);
    }
    std::string Messaggio() const {
        std::string m = kMessaggioSuperiore;
        return m.substr(0, m.size() - 4);
    }
};

TEST_F(Perdite, LePerditeUsatePariAllaPrimaCategoriaUsanoSoloQuella) {
    Riporto("200");
    QuadroRE("200");
    MotoreForm& m = Apri("740_PERD");
    const char* p = m.Record();
    EXPECT_EQ(Importo(p, 452), "200.00");
    EXPECT_EQ(Importo(p, kUsataAutonomo[0]), "200.00");
    EXPECT_EQ(Importo(p, kResiduoAutonomo[0]), "0.00");
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(Importo(p, kUsataAutonomo[i]), "0.00") << i;
        EXPECT_EQ(Importo(p, kResiduoAutonomo[i]), "100.00") << i;
    }
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_TRUE(NelLog(Messaggio()).empty());
}

TEST_F(Perdite, PerditeOltreTutteLeCategorieLeUsanoTutteEIlControlloLoSegnala) {
    Riporto("100");
    QuadroRE("1000");  // 800 available in all: 200 too many
    MotoreForm& m = Apri("740_PERD");
    const char* p = m.Record();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Importo(p, kUsataAutonomo[i]), "100.00") << i;
        EXPECT_EQ(Importo(p, kResiduoAutonomo[i]), "0.00") << i;
    }
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    auto voci = NelLog(Messaggio());
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].livello, 4);
    EXPECT_EQ(voci[0].campo, "");
    // The prospect is stored under its own key, beside the carried-forward record.
    std::string k = RecordQuadro('A', 'P', 1);
    EXPECT_FALSE(Leggi("/usr/diz4/qs", k).empty());
}

TEST_F(Perdite, LePerditeDImpresaPassanoGliOrdiniInCascata) {
    const struct {
        const char* usate;
        std::vector<const char*> attese;  // used parts of orders 1 to 8
        bool segnalato;
    } casi[] = {
        {"0", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, false},
        {"250", {"100.00", "100.00", "50.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, false},
        {"650", {"100.00", "100.00", "100.00", "100.00", "100.00", "100.00", "50.00", "0.00"}, false},
        {"900", {"100.00", "100.00", "100.00", "100.00", "100.00", "100.00", "100.00", "100.00"}, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.usate);
        Riporto("100");
        RigaA(c.usate);
        MotoreForm& m = Apri("740_PERD");
        for (int i = 0; i < 8; ++i) EXPECT_EQ(Importo(m.Record(), kUsataImpresa[i + 1]), c.attese[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Importo(m.Record(), 1870), std::string(c.usate) + ".00");
        ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
        EXPECT_EQ(NelLog(Messaggio()).size(), c.segnalato ? 1u : 0u);
        m.Chiudi();
        int h = isamoo("/usr/diz4/qs", "u", "m");
        ASSERT_GE(h, 0);
        std::string k = RecordQuadro('A', 'P', 1);
        isamdr(h, k.data());
        isamcl(h);
    }
}

TEST_F(Perdite, SenzaRecordRiportatoGliImportiDisponibiliSonoZero) {
    QuadroRE("300");
    MotoreForm& m = Apri("740_PERD");
    EXPECT_EQ(Importo(m.Record(), 200), "0.00");
    // Nothing is available: no category takes anything, and the check reports the excess.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Importo(m.Record(), kUsataAutonomo[i]), "0.00") << i;
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_EQ(NelLog(Messaggio()).size(), 1u);
}

TEST_F(Perdite, LeQuoteManualiSiApronoSoloConIlLoroFlag) {
    Riporto("100");
    MotoreForm& m = Apri("740_PERD");
    EXPECT_EQ(m.Abilitato(828, 1570), -1);
    EXPECT_EQ(m.Abilitato(517, 1590), 0);
    ASSERT_EQ(m.ImmettiCampo("PE0517", 1590, "S"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Abilitato(828, 1570), 0);
    EXPECT_EQ(m.ImmettiCampo("PE0828", 1570, "55"), EsitoCampo::Accettato);
    EXPECT_EQ(Importo(m.Record(), 828), "55.00");
}

}  // namespace
