// The 730 build's own steps: the supplementary pension from quadro C, the section computations
// of the import, the open hook of quadro E, and the main record's delete.
#include "oneri730_fixture.h"

namespace {

class QuadroC : public RadiceQuadroE {
protected:
    // A record of section "1" of the declarant's quadro C: pension code and amounts.
    void ScriviQC(int modulo, char codice, std::initializer_list<std::pair<int, const char*>> importi) {
        if (qc_ < 0) {
            ASSERT_TRUE(pqc_.Load("rd3lav01")) << pqc_.UltimoErrore();
            qc_ = pqc_.ApriArchivio(0);
            ASSERT_GE(qc_, 0);
        }
        std::string r(2048, ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, kCF730, 16);
        r[17] = '1';
        stint(modulo, r.data() + 18);
        r[180] = codice;
        for (const auto& [o, v] : importi) Importo730(r.data(), o, v);
        ASSERT_EQ(isamwa(qc_, r.data()), 0) << get_iserrno();
    }
    void TearDown() override {
        if (qc_ >= 0) isamcl(qc_);
        qc_ = -1;
        RadiceQuadroE::TearDown();
    }
    Pds pqc_;
    int qc_ = -1;
};

TEST_F(QuadroC, DueCodiciDiversiAzzeranoGliImporti) {
    ScriviQC(1, '1', {{482, "1000"}, {489, "500"}});
    ScriviQC(2, '2', {{482, "300"}});
    std::string r = Record('M', 1);
    for (int o : {2051, 2058, 2065, 2072, 2079, 2086, 2093}) Importo730(r.data(), o, "77");
    e730::sbPrevidenzaComplementareDaQCW32(r.data());
    EXPECT_EQ(ldint(r.data() + 2048), 2);
    for (int o : {2051, 2058, 2065, 2072, 2079, 2086, 2093}) EXPECT_EQ(TestCampo(r.data(), o, 7, 5), 0) << o;
}

TEST_F(QuadroC, CodiceUnoConUlterioriImportiRiempieIlRigo) {
    // 2051 = 1000.40, 2058 = 500, 2065 = 100, 2072 = 50.60, 2093 = 10.
    ScriviQC(1, '1', {{482, "1000.40"}, {489, "500"}, {496, "100"}, {503, "50.60"}, {510, "10"}});
    std::string r = Record('M', 1);
    e730::sbPrevidenzaComplementareDaQCW32(r.data());
    EXPECT_EQ(ldint(r.data() + 2048), 1);
    EXPECT_EQ(r[2050], '1');
    EXPECT_EQ(Testo730(r.data(), 368), "900.00");  // 900.40 rounded to the euro
    EXPECT_EQ(Testo730(r.data(), 375), "449.00");  // 449.40 rounded to the euro
}

TEST_F(RadiceQuadroE, SenzaQuadroCMessaggioArchivioQC) {
    isam::Elimina("/usr/red3/qc");  // absent or removed: either way it cannot be opened
    std::string r = Record('M', 1);
    const std::string prima = r;
    e730::sbPrevidenzaComplementareDaQCW32(r.data());
    EXPECT_TRUE(Mostrato("Archivio QC"));
    EXPECT_EQ(r, prima);
}

TEST_F(RadiceQuadroE, SezioniConHandleNegativoNonFannoNulla) {
    std::string r = Record('M', 1);
    std::string p = Record('N', 1);
    stint(2021, p.data() + 153);
    stint(16, p.data() + 157);
    Importo730(p.data(), 62, "1000");
    const std::string primaR = r, primaP = p;
    for (int tipo : {0, 2}) {
        EXPECT_EQ(e730::WFnSez_Calcola_Oneri(r.data(), p.data(), tipo, -1), 0) << tipo;
        EXPECT_EQ(r, primaR) << tipo;
        EXPECT_EQ(p, primaP) << tipo;
    }
}

class AperturaE : public RadiceQuadroE {
protected:
    void SetUp() override {
        RadiceQuadroE::SetUp();
        ApriArchiviE();
        Come730();
    }
};

TEST_F(AperturaE, NuovoRecordPrendeIValoriIniziali) {
    e730::ImpostaFonteTotaliCU([](char* totali, int, int) {
        cfstore("250", totali, 1469, 7, 5, 12, 2);
        cfstore("1234.56", totali, 1476, 7, 5, 12, 2);
    });
    std::string r = Record('M', 1, 4096);
    e730::sbChiamateW32(r.data(), 0);
    EXPECT_EQ(Testo730(r.data(), 2121), "1234.56");
    EXPECT_EQ(Testo730(r.data(), 1257), "1234.56");
    EXPECT_EQ(Testo730(r.data(), 2114), "250.00");
    for (int o : {2150, 2157, 2164, 2178}) EXPECT_EQ(TestCampo(r.data(), o, 7, 5), 0) << o;
    // flag defaults of a new main record
    EXPECT_EQ(r[25], 'N');
    EXPECT_EQ(r[463], 'S');
    EXPECT_EQ(r[58], ' ');
    EXPECT_EQ(r[512], ' ');  // nothing at 1301 of the CU totals
    // nothing carried from an empty previous year
    for (int o : {276, 913, 1264, 1568, 1575}) EXPECT_EQ(TestCampo(r.data(), o, 7, 5), 0) << o;
}

TEST_F(AperturaE, DueAperturaLascianoUnSoloQuadroCAperto) {
    Pds qc;  // the archive of quadro C laid
    ASSERT_TRUE(qc.Load("rd3lav01")) << qc.UltimoErrore();
    const int h = qc.ApriArchivio(0);
    ASSERT_GE(h, 0);
    isamcl(h);
    std::string r = Record('M', 1, 4096);
    e730::sbChiamateW32(r.data(), 0);
    const int primo = e730::g_hArchivioRC;
    ASSERT_GE(primo, 0);
    e730::sbChiamateW32(r.data(), 1);
    const int secondo = e730::g_hArchivioRC;
    ASSERT_GE(secondo, 0);
    EXPECT_TRUE(secondo == primo || !isam::Aperto(primo));
    e730::UnLoadOneriW32();
    EXPECT_FALSE(isam::Aperto(secondo));
}

TEST_F(AperturaE, CancellazioneFallitaMostraDr3ERimuoveIProspetti) {
    // A prospect record saved while the main record was never written.
    std::string p = Record('v', 1, 2048);
    ASSERT_EQ(isamwa(HQ(), p.data()), 0) << get_iserrno();
    std::string r = Record('M', 1, 4096);
    e730::sbCancellazioneW32(r.data());
    EXPECT_TRUE(Mostrato("dr3"));
    std::string letto = Record('v', 1, 2048);
    EXPECT_NE(isamrk(HQ(), letto.data(), 0), 0);
}

}  // namespace

namespace {

using CalcoliE = QuadroEAperto;

// The detractable items of a 730 return held at their limits; code 15 has no cap in the 730.
TEST_F(CalcoliE, VociDettagliateNel730) {
    struct Caso {
        const char* nome;
        int posizione, sottoTipo, importo;
        const char* riga;
        const char* atteso;
    };
    const Caso casi[] = {
        {"cod. 62 sotto 30", 157, 34, 158, "29.99", "0.00"},
        {"cod. 62 oltre 30000", 157, 34, 158, "30000.01", "30000.00"},
        {"cod. 15 senza limite nel 730", 735, 11, 736, "2500", "2500.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string m = Principale();
        m[c.posizione] = 'S';
        std::string riga = Riga(c.sottoTipo, 1, 'A', c.riga);
        ASSERT_EQ(isamwa(HR(), riga.data()), 0) << get_iserrno();
        e730::sbCalcolaOneriDetraz(m.data(), HQ(), 0);
        EXPECT_EQ(Testo730(m.data(), c.importo), c.atteso);
        std::string conFlag = Principale();
        conFlag[c.posizione] = 'S';
        e730::sbCalcolaOneriDetraz(conFlag.data(), HQ(), 1);  // the flag changes nothing in the 730
        EXPECT_EQ(Testo730(conFlag.data(), c.importo), c.atteso);
        ASSERT_EQ(isamdr(HR(), riga.data()), 0);
    }
}

}  // namespace

namespace {

class EdiliziaE : public CalcoliE {
protected:
    void ScriviRigoN(int numero, int anno, int codice, const char* importo) {
        std::string n = Record('N', numero, 2048);
        stint(anno, n.data() + 153);
        stint(codice, n.data() + 157);
        Importo730(n.data(), 62, importo);
        ASSERT_EQ(isamwa(HQ(), n.data()), 0) << get_iserrno();
    }
    static std::vector<int> TotaliClassi() {
        std::vector<int> o = {1068, 1082, 1096};
        for (int k = 0; k < 7; ++k) o.push_back(1773 + 14 * k);
        return o;
    }
};

TEST_F(EdiliziaE, SuperbonusDel2021ENonDel2020) {
    struct Caso {
        int anno;
        char marca;
    };
    for (const Caso c : {Caso{2021, 'X'}, Caso{2020, ' '}}) {
        SCOPED_TRACE(c.anno);
        ScriviRigoN(1, c.anno, 16, "1000");
        std::string m = Principale();
        m[2418] = '?';
        e730::sbCalcolaE21_E22(m.data(), HQ());
        EXPECT_EQ(m[2418], c.marca);
        std::string n = Record('N', 1, 2048);
        ASSERT_EQ(isamdr(HQ(), n.data()), 0);
    }
}

// Without a simulation year a row of the year after the reference year has no class.
TEST_F(EdiliziaE, RigoDel2023SenzaClasse) {
    ScriviRigoN(1, 2023, 1, "1000");
    std::string m = Principale();
    e730::sbCalcolaE21_E22(m.data(), HQ());
    for (int o : TotaliClassi()) EXPECT_EQ(TestCampo(m.data(), o, 7, 5), 0) << o;
}

}  // namespace

namespace {

// The archives of the 730 build open from their descriptors, with the record sizes the engine reads.
TEST_F(RadiceQuadroE, ArchiviDel730) {
    struct Caso {
        const char* set;
        int archivio;
        const char* nome;
        int lunghezza;
    };
    const Caso casi[] = {
        {"rd3que02", 0, "/usr/red3/qe", 2048},        {"rd3que02", 1, "/usr/red3/qerow", 256},
        {"rd3lav01", 0, "/usr/red3/qc", 2048},        {"rd3anag3", 0, "/usr/red3/anag3", 2048},
        {"rd3annoprecqe", 0, "/usr/red322/qe", 2048}, {"rd3annoprecqe", 1, "/usr/red322/qerow", 256},
        {"redunica", 0, "/usr/base/unica", 2048},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Pds p;
        ASSERT_TRUE(p.Load(c.set)) << p.UltimoErrore();
        const int h = p.ApriArchivio(c.archivio);
        ASSERT_GE(h, 0);
        EXPECT_EQ(isam::LunghezzaRecord(h), c.lunghezza);
        isamcl(h);
        const int g = isamoo(c.nome, "r", "m");
        EXPECT_GE(g, 0);
        if (g >= 0) isamcl(g);
    }
}

}  // namespace

namespace {

// A total of 0 leaves nothing to share out: the other income amounts stay as they are.
TEST_F(RadiceQuadroE, CampioneConTotaleZeroNonRipartisce) {
    std::string r = Record('M', 1);
    Importo730(r.data(), 2348, "100");
    Importo730(r.data(), 2355, "-100");
    e730::sbCalcolaRedditoCampione(r.data(), kCF730, -1, nullptr, nullptr);
    EXPECT_EQ(TestCampo(r.data(), 2243, 7, 5), 0);
    EXPECT_EQ(Testo730(r.data(), 2348), "100.00");
    EXPECT_EQ(Testo730(r.data(), 2355), "-100.00");
}

}  // namespace
