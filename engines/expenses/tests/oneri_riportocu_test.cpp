// The carry of the Certificazione Unica amounts into the prospects on a temporary data root: rows
// and records added, followed and removed, the instalment option of the earlier years' medical
// expenses, the description texts and the comparison before saving.
#include <algorithm>
#include <set>

#include "oneri_calcoli_fixture.h"

namespace {

class RiportoCU : public CalcoliOneri {
protected:
    void SetUp() override {
        CalcoliOneri::SetUp();
        // The templates the open hook loads.
        ASSERT_EQ(WfnLoadRecordLite("rd4qup02", 15, oneri740::g_RecordVuotoRigo, 256), 0);
        ASSERT_EQ(WfnLoadRecordLite("rd4qup02", 6, oneri740::g_RecordVuotoInteressi, 2048), 0);
        ASSERT_EQ(WfnLoadRecordLite("rd4qup02", 3, oneri740::g_RecordVuotoVeicoli, 2048), 0);
        ASSERT_EQ(WfnLoadRecordLite("rd4qup02", 2, oneri740::g_RecordVuotoCaniGuida, 2048), 0);
        std::memset(oneri740::RecTotaliCU, 0, sizeof oneri740::RecTotaliCU);
        std::memset(oneri740::RecOneriDaCU, 0, sizeof oneri740::RecOneriDaCU);
        LoadOneriW32(nullptr);
        m_ = Principale();
    }
    void TearDown() override {
        LoadOneriW32(nullptr);
        CalcoliOneri::TearDown();
    }
    static void CU(int offset, const char* importo) { Importo(oneri740::RecTotaliCU, offset, importo); }
    int Riporta(int ricalcolo, int opzioni) { return WRiportoAutomaticoCUD_Oneri(m_.data(), ricalcolo, opzioni); }
    // Every record of an archive, in key order.
    static std::vector<std::string> Archivio(int h) {
        std::vector<std::string> v;
        std::string r(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
        if (isamrf(h, r.data(), 0) != 0) return v;
        do v.push_back(r);
        while (isamrn(h, r.data(), 0) == 0);
        return v;
    }
    // The rows of a row type: number, sub-code, amount, mark, description.
    struct RigaLetta {
        int numero;
        char sottoCodice;
        std::string importo;
        char spunta;
        std::string descrizione;
    };
    std::vector<RigaLetta> Righe(int tipo) const {
        std::vector<RigaLetta> v;
        for (const auto& r : Archivio(HR()))
            if (ldint(r.data() + 17) == tipo && r[23] == 'A') {
                std::string d = r.substr(38, 80);
                d.erase(d.find_last_not_of(' ') + 1);
                v.push_back({ldint(r.data() + 19), r[172], Testo(r.data(), 24), r[175], d});
            }
        return v;
    }
    std::string m_;
};

TEST_F(RiportoCU, NuoveRigheERecordUnaSolaVolta) {
    CU(1126, "500");   // code 1, rows of type 2 (position 41)
    CU(1147, "3000");  // code 4, vehicles (Q)
    CU(1168, "1200");  // code 7, mortgage interest (3)
    CU(1308, "100");   // row type 45, both amounts
    CU(1329, "200");
    EXPECT_EQ(Riporta(0, 1), 0);
    const auto tipo2 = Righe(2);
    ASSERT_EQ(tipo2.size(), 1u);
    EXPECT_EQ(tipo2[0].numero, 1);
    EXPECT_EQ(tipo2[0].importo, "500.00");
    EXPECT_EQ(tipo2[0].spunta, 'X');
    EXPECT_EQ(tipo2[0].descrizione, "Importo da quadro RC (Certificazione Unica cod 1)");
    const auto tipo45 = Righe(45);
    ASSERT_EQ(tipo45.size(), 2u);
    EXPECT_EQ(tipo45[0].sottoCodice, '1');
    EXPECT_EQ(tipo45[0].importo, "100.00");
    EXPECT_EQ(tipo45[0].descrizione, "Importo da quadro RC - Detrazione borsa di studio");
    EXPECT_EQ(tipo45[1].numero, 2);
    EXPECT_EQ(tipo45[1].sottoCodice, '2');
    EXPECT_EQ(tipo45[1].importo, "200.00");
    EXPECT_EQ(tipo45[1].descrizione, "Importo da quadro RC - Detrazione Ospedale Galliera");
    std::string q = Record('Q', 1, 2048);
    ASSERT_EQ(isamrk(HQ(), q.data(), 0), 0);
    EXPECT_EQ(q[29], 'X');
    EXPECT_EQ(Testo(q.data(), 59), "3000.00");
    std::string i = Record('3', 1, 2048);
    ASSERT_EQ(isamrk(HQ(), i.data(), 0), 0);
    EXPECT_EQ(i[22], 'X');
    EXPECT_EQ(i[194], 'N');
    EXPECT_EQ(Testo(i.data(), 117), "1200.00");
    for (int p : {41, 57, 91, 513}) EXPECT_EQ(m_[static_cast<size_t>(p)], 'S') << p;
    EXPECT_EQ(m_[25], 'N');  // no CU amount: the item is left alone
    // The second run changes nothing: no row or record rewritten, added or removed.
    const auto qp = Archivio(HQ()), righe = Archivio(HR());
    const std::string principale = m_;
    EXPECT_EQ(Riporta(0, 1), 0);
    EXPECT_EQ(Archivio(HQ()), qp);
    EXPECT_EQ(Archivio(HR()), righe);
    EXPECT_EQ(m_, principale);
    EXPECT_TRUE(messaggi_->Testi().empty());
}

TEST_F(RiportoCU, RigaDopoQuelleGiaPresenti) {
    for (int n = 1; n <= 3; ++n) Scrivi(HR(), Riga(10, n, 'A', "50"));
    CU(1210, "700");  // code 13, rows of type 10
    Riporta(0, 0);    // without the options nothing is added
    EXPECT_EQ(Righe(10).size(), 3u);
    Riporta(0, 1);
    const auto v = Righe(10);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[3].numero, 4);
    EXPECT_EQ(v[3].importo, "700.00");
    EXPECT_EQ(v[3].spunta, 'X');
    EXPECT_EQ(v[0].spunta, ' ');
    EXPECT_EQ(m_[139], 'S');
}

TEST_F(RiportoCU, SoloIlSecondoImportoDel45) {
    CU(1329, "80");
    Riporta(0, 1);
    const auto v = Righe(45);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 1);
    EXPECT_EQ(v[0].sottoCodice, '2');
}

// The carried rows and records follow the CU: a new amount, then zero.
TEST_F(RiportoCU, ImportiCUCambiati) {
    CU(1126, "500");
    CU(1175, "900");  // code 8, mortgage interest (4)
    Riporta(0, 1);
    CU(1126, "650");
    CU(1175, "950");
    Riporta(0, 0);
    ASSERT_EQ(Righe(2).size(), 1u);
    EXPECT_EQ(Righe(2)[0].importo, "650.00");
    std::string r = Record('4', 1, 2048);
    ASSERT_EQ(isamrk(HQ(), r.data(), 0), 0);
    EXPECT_EQ(Testo(r.data(), 117), "950.00");
    // A zero CU amount deletes the row at once; the record is first brought to zero, then deleted.
    CU(1126, "0");
    CU(1175, "0");
    Riporta(0, 0);
    EXPECT_TRUE(Righe(2).empty());
    ASSERT_EQ(isamrk(HQ(), r.data(), 0), 0);
    EXPECT_EQ(Testo(r.data(), 117), "0.00");
    Riporta(0, 0);
    EXPECT_NE(isamrk(HQ(), r.data(), 0), 0);
    // A zero CU amount never creates anything.
    Riporta(0, 1);
    EXPECT_NE(isamrk(HQ(), r.data(), 0), 0);
    EXPECT_TRUE(Righe(2).empty());
}

// The guide dogs' CU amount lands in the record's amount whole: the year's instalment and the
// detraction column follow it, and a later carry with the same amount finds the record as it is.
TEST_F(RiportoCU, CaniGuidaConLImportoIntero) {
    CU(1154, "500");  // code 5, guide dogs (T)
    Riporta(0, 1);
    std::string t = Record('T', 1, 2048);
    ASSERT_EQ(isamrk(HQ(), t.data(), 0), 0);
    EXPECT_EQ(t[71], 'X');
    EXPECT_EQ(Testo(t.data(), 101), "500.00");
    EXPECT_EQ(Testo(t.data(), 108), "500.00");
    EXPECT_EQ(Testo(t.data(), 72), "500.00");
    EXPECT_EQ(m_[73], 'S');
    CU(1154, "650");
    Riporta(0, 0);
    ASSERT_EQ(isamrk(HQ(), t.data(), 0), 0);
    EXPECT_EQ(Testo(t.data(), 101), "650.00");
    EXPECT_EQ(Testo(t.data(), 108), "650.00");
    const auto qp = Archivio(HQ());
    Riporta(0, 1);
    EXPECT_EQ(Archivio(HQ()), qp);
}

TEST_F(RiportoCU, SogliaDellaRateizzazione) {
    struct Caso {
        const char* cu;
        char opzione, spunta;
        const char* importo;
    };
    // Position 82 (CU amount 1315, prospect amount 572).
    const Caso casi[] = {{"15494", 'S', 'X', "15494.00"}, {"15493.99", 'N', ' ', "0.00"}, {"20000.40", 'S', 'X', "20000.00"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cu);
        m_ = Principale();
        m_[529] = 'X';  // an earlier option, to see it cleared
        CU(1315, c.cu);
        Riporta(0, 1);
        EXPECT_EQ(m_[82], c.opzione);
        EXPECT_EQ(m_[529], c.spunta);
        EXPECT_EQ(Testo(m_.data(), 572), c.importo);
    }
}

TEST_F(RiportoCU, DescrizioniDelleRighe) {
    char b[600];
    // Vehicles (position 57): no rows, nothing written but with mode 1000.
    std::memset(b, 0, sizeof b);
    EXPECT_EQ(WFnDescProspRipCud_Oneri(57, b, 0), 0);
    EXPECT_EQ(std::string(b), "");
    EXPECT_EQ(WFnDescProspRipCud_Oneri(57, b, 1000), 0);
    EXPECT_EQ(std::string(b), "Importo da quadro RC (Certificazione Unica codice 4)");
    // Row type 10, 740 and 730.
    std::memset(b, 0, sizeof b);
    EXPECT_EQ(WFnDescProspRipCud_Oneri(139, b, 0), 1);
    EXPECT_EQ(std::string(b), "Importo da quadro RC (Certificazione Unica codice 13)");
    {
        ComeModello730 m730;
        std::memset(b, 0, sizeof b);
        EXPECT_EQ(WFnDescProspRipCud_Oneri(139, b, 0), 1);
        EXPECT_EQ(std::string(b), "Importo da quadro C (Certificazione Unica codice 13)");
    }
    // The earlier years' medical expenses: the year, one more in a simulation.
    std::memset(b, 0, sizeof b);
    EXPECT_EQ(WFnDescProspRipCud_Oneri(82, b, 1000), 0);
    EXPECT_EQ(std::string(b), "Importo da quadro RC (Certificazione Unica codice 6 - Anno 2020)");
    WfnSetLivelloSimulazione(1);
    WsbSettaAmbienteQOVOneri();
    std::memset(b, 0, sizeof b);
    WFnDescProspRipCud_Oneri(82, b, 1000);
    EXPECT_EQ(std::string(b), "Importo da quadro RC (Certificazione Unica codice 6 - Anno 2021)");
    WfnSetLivelloSimulazione(0);
    WsbSettaAmbienteQOVOneri();
    // Row type 45 in another mode: each part at 38 of its row.
    std::memset(b, 0, sizeof b);
    EXPECT_EQ(WFnDescProspRipCud_Oneri(513, b, 1), 2);
    EXPECT_EQ(std::string(b + 38), "Importo da quadro RC - Detrazione borsa di studio");
    EXPECT_EQ(std::string(b + 256 + 38), "Importo da quadro RC - Detrazione Ospedale Galliera");
    // Every prospect with a CU amount has its text.
    for (int i = 0; oneri740::g_TabellaProspetti[i].Lettera != ' '; ++i) {
        const auto& d = oneri740::g_TabellaProspetti[i];
        if (d.CampoCU1 < 0 && d.CampoCU2 < 0) continue;
        std::memset(b, 0, sizeof b);
        WFnDescProspRipCud_Oneri(d.Posizione, b, 1000);
        EXPECT_EQ(std::string(b).rfind("Importo da quadro RC", 0), 0u) << d.Posizione;
    }
}

// The CU amounts are the offsets of the CU record as its layout declares them.
TEST_F(RiportoCU, OffsetDelRecordCU) {
    Pds cu;
    ASSERT_TRUE(cu.Load("rd4lav01")) << cu.UltimoErrore();
    auto r = cu.Record(0);
    std::set<int> importi;
    for (int k = 0; k < r->Fields().Count(); ++k) {
        const Field& f = r->Fields().Item(k);
        if (f.Tipo() == 5 && f.Length() == 7) importi.insert(f.Start());
    }
    int voci = 0;
    for (int i = 0; oneri740::g_TabellaProspetti[i].Lettera != ' '; ++i) {
        const auto& d = oneri740::g_TabellaProspetti[i];
        for (int o : {d.CampoCU1, d.CampoCU2})
            if (o >= 0) {
                EXPECT_TRUE(importi.count(o)) << o;
            }
        if (d.CampoCU1 >= 0 || d.CampoCU2 >= 0) ++voci;
    }
    EXPECT_EQ(voci, 52);
}

struct Descrizione {
    static inline std::string testo;
    static int Callback(int, int dimensione, char* buffer) {
        std::memset(buffer, 0, static_cast<size_t>(dimensione));
        std::memcpy(buffer, testo.data(), std::min(testo.size(), static_cast<size_t>(dimensione)));
        return 0;
    }
};

TEST_F(RiportoCU, ConfrontoPrimaDelSalvataggio) {
    // No callback registered: the entries are named by their position.
    CU(1126, "500");  // carried, nothing in the prospects
    CU(1490, "300");  // compared ('v'): more than the prospects hold
    oneri740::sbControlloRiportoCU(m_.data());
    const auto righi = Voce("Per il seguente rigo: \n41\n I valori presenti nel prospetto \"Oneri detraibili e "
                            "deducibili\", del quadro RC non coincidono quelli inseriti all'interno dei prospetti del "
                            "quadro RP.");
    ASSERT_NE(righi, nullptr);
    EXPECT_EQ(righi->livello, 0);
    EXPECT_EQ(righi->campo, "");
    EXPECT_TRUE(Registrato("Per il seguente codice: \n1347\nI valori presenti, nei corrispondenti prospetti, del "
                           "quadro \"RP\" risultano di valore inferiore"));
    // A zero CU amount beside a prospect amount is not named; two rows are "righi".
    KelLog_Init();
    CU(1490, "0");
    CU(1119, "40");
    Importo(oneri740::RecOneriDaCU, 1133, "70");
    oneri740::sbControlloRiportoCU(m_.data());
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].testo.rfind("Per i seguenti righi: \n41\n25\n", 0), 0u);
    // With the host's texts: "label|name 1#name 2", and a text that does not end within the
    // 1000 bytes ends there.
    KelLog_Init();
    std::memset(oneri740::RecTotaliCU, 0, sizeof oneri740::RecTotaliCU);
    CU(1308, "10");
    CU(1329, "20");
    Descrizione::testo = "RP8 cod. 45|borsa#Galliera";
    LoadOneriW32(&Descrizione::Callback);
    oneri740::sbControlloRiportoCU(m_.data());
    EXPECT_TRUE(Registrato("Per i seguenti righi: \nRP8 cod. 45 borsa\nRP8 cod. 45 Galliera\n"));
    KelLog_Init();
    Descrizione::testo = std::string(1200, 'x');
    oneri740::sbControlloRiportoCU(m_.data());
    EXPECT_TRUE(Registrato("Per i seguenti righi: \n" + std::string(1000, 'x') + "\n" + std::string(1000, 'x') + "\n I"));
}

}  // namespace
