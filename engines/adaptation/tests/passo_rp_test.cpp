// Step 13, quadro RP, on a demo root: last year's main record and prospect rows of a declarant
// become this year's by kind, the groups that live on counted and listed; a resumed simulation
// copies the rows as they stand.
#include <algorithm>

#include "adeg_fixture.h"
#include "engines/adaptation/passo_rp.h"
#include "engines/expenses/kelrd4oneri.h"

namespace prova {
namespace {

class PassoRP : public RadiceAdeguamento {
public:
    static std::string Principale(const char* cf) { return RP(cf, 'M', 1); }
    // Last year's main record with the vehicles amount entered in it and its instalment counter.
    static std::string Veicoli(const char* cf, char contatore, const char* importo) {
        std::string p = Principale(cf);
        p[57] = 'N';
        p[58] = contatore;
        Importo(p, 59, importo);
        return p;
    }
    // Detail row 1 of prospect record 1 of the kind, with the module number given.
    static std::string Dettaglio(const char* cf, char tipo, int modulo) {
        std::string r(256, ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, cf, 16);
        stint(1, r.data() + 17);
        stint(1, r.data() + 19);
        stint(modulo, r.data() + 21);
        r[23] = tipo;
        return r;
    }

protected:
    void SetUp() override {
        RadiceAdeguamento::SetUp();
        // Last year's and this year's archives of the quadro, made from their descriptors.
        for (auto [set, n] : {std::pair{"rd4annoprec", 1}, {"rd4annoprec", 2}, {"rd4quarp", 0}, {"rd4quarp", 1}}) {
            Pds p;
            ASSERT_TRUE(p.Load(set)) << p.UltimoErrore();
            ASSERT_GE(p.ApriArchivio(n), 0) << set << n;
        }
        ASSERT_EQ(adeg::fnInitAmbienteAdeg(adeg::SetLayout), 0);
        adeg::Ctx().flagRichiesta = 'N';
        adeg::Ctx().finestraFasi = adeg::Ctx().finestraLista = nullptr;
        adeg::Ctx().finestraDichiarante = &dichiarante_;
        lista_ = radice_ / "lista.txt";
        adeg::Ctx().fileMessaggi = std::fopen(lista_.c_str(), "w");
        ASSERT_NE(adeg::Ctx().fileMessaggi, nullptr);
    }
    void TearDown() override {
        if (adeg::Ctx().fileMessaggi) std::fclose(adeg::Ctx().fileMessaggi);
        adeg::Ctx().fileMessaggi = nullptr;
        adeg::Ctx().finestraDichiarante = nullptr;
        RadiceAdeguamento::TearDown();
    }
    // A record of quadro RP: "A", the tax code, number, module 1, the kind.
    static std::string RP(const char* cf, char tipo, int numero) {
        std::string r(2048, ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, cf, 16);
        stint(numero, r.data() + 17);
        stint(1, r.data() + 19);
        r[21] = tipo;
        for (int o : {59, 66, 73, 80, 87, 94, 101, 108, 22, 29, 36, 43, 50, 57, 530, 537, 572, 579, 625, 677, 684})
            if (tipo != 'Q' || o > 50) cfinit(r.data(), o, 7, 5);
        return r;
    }
    void Precedente(const std::string& r) { Metti("/usr/red422/qp", r); }
    int Passo() { return adeg::fnAdeguaQuadroRP(nullptr); }
    // This year's records of the declarant of a kind, in key order.
    std::vector<std::string> Correnti(const char* cf, char tipo) const {
        std::vector<std::string> v;
        for (auto& r : RecordsDi("/usr/diz4/qp", cf))
            if (r[21] == tipo) v.push_back(r);
        return v;
    }
    static std::string Importo7(const std::string& r, int off) {
        char t[32] = {};
        cfload(t, r.data(), off, 7, 5, 13, 2);
        return t;
    }
    fs::path lista_;
};

TEST_F(PassoRP, VeicoliNelRecordPortatiAlLimiteConIlContatoreSuccessivo) {
    Precedente(Veicoli(kRossi, '2', "20000"));
    Precedente(Veicoli(kBianchi, '4', "5000"));
    EXPECT_EQ(Passo(), 0);
    const auto m = Correnti(kRossi, 'M');
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0][58], '3');
    EXPECT_EQ(Importo7(m[0], 59), "18076.00");
    EXPECT_EQ(m[0][23], 'N');
    EXPECT_EQ(m[0][24], 'N');
    EXPECT_EQ(m[0][22], 'N');
    EXPECT_EQ(ldint(m[0].data() + 17), 1);
    // The last instalment was last year's: nothing lives on, no new quadro.
    EXPECT_TRUE(Correnti(kBianchi, 'M').empty());
    const auto& mostrati = dichiarante_.testi;
    EXPECT_NE(std::find(mostrati.begin(), mostrati.end(), std::string("Dichiarante: ") + kRossi), mostrati.end());
    std::fflush(adeg::Ctx().fileMessaggi);
    const std::string lista = Leggi(lista_);
    EXPECT_NE(lista.find("      RP4 Spese veicoli per persone con disabilità"), std::string::npos);
}

TEST_F(PassoRP, VeicoliInProspettoContatoreESomma) {
    std::string p = Principale(kRossi);
    p[57] = 'S';
    Precedente(p);
    std::string q = RP(kRossi, 'Q', 1);
    q[58] = '1';
    Importo(q, 59, "4000");
    Importo(q, 87, "100");
    Importo(q, 94, "50");
    Precedente(q);
    std::string finita = RP(kRossi, 'Q', 2);
    finita[58] = '4';
    Importo(finita, 59, "3000");
    Precedente(finita);
    EXPECT_EQ(Passo(), 0);
    const auto righe = Correnti(kRossi, 'Q');
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0][58], '2');
    EXPECT_EQ(Importo7(righe[0], 59), "4000.00");
    EXPECT_EQ(ldint(righe[0].data() + 17), 1);
    const auto m = Correnti(kRossi, 'M');
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0][57], 'S');
}

TEST_F(PassoRP, CaniGuidaConContatore3SpostaLeRate) {
    std::string p = Principale(kRossi);
    p[73] = 'S';
    p[74] = '3';
    Precedente(p);
    std::string t = RP(kRossi, 'T', 1);
    Importo(t, 36, "900");
    Importo(t, 43, "300");
    Importo(t, 101, "250");
    Precedente(t);
    EXPECT_EQ(Passo(), 0);
    const auto m = Correnti(kRossi, 'M');
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0][74], '4');
    EXPECT_EQ(m[0][73], 'S');
    const auto r = Correnti(kRossi, 'T');
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(Importo7(r[0], 22), "900.00");
    // The engine's recomputation then makes the pair's instalment a quarter of the amount.
    EXPECT_EQ(Importo7(r[0], 29), "225.00");
}

// Last year's RP6: a new plan of the year (20000, instalment 5000), a third-year block (3000) and,
// when asked, a second-year block (4000).
static std::string Sanitarie(bool secondoAnno) {
    std::string p = PassoRP::Principale(kRossi);
    p[268] = 'X';
    Importo(p, 530, "20000");
    Importo(p, 537, "5000");
    if (secondoAnno) {
        p[667] = 'N';
        p[668] = '2';
        Importo(p, 669, "4000");
    }
    p[82] = 'N';
    p[83] = '3';
    Importo(p, 84, "3000");
    return p;
}

TEST_F(PassoRP, SpeseSanitarieRateizzateSlittanoDiUnAnno) {
    Precedente(Sanitarie(true));
    EXPECT_EQ(Passo(), 0);
    const auto m = Correnti(kRossi, 'M');
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0][668], '2');
    EXPECT_EQ(Importo7(m[0], 669), "5000.00");
    EXPECT_EQ(m[0][83], '3');
    EXPECT_EQ(Importo7(m[0], 84), "4000.00");
    EXPECT_EQ(m[0][616], '4');
    EXPECT_EQ(Importo7(m[0], 617), "3000.00");
    std::fflush(adeg::Ctx().fileMessaggi);
    const std::string lista = Leggi(lista_);
    const auto a2021 = lista.find("RP6 Totale spese sostenute nel 2021");
    const auto a2020 = lista.find("RP6 Totale spese sostenute nel 2020");
    const auto a2019 = lista.find("RP6 Totale spese sostenute nel 2019");
    ASSERT_NE(a2021, std::string::npos);
    ASSERT_NE(a2020, std::string::npos);
    ASSERT_NE(a2019, std::string::npos);
    EXPECT_LT(a2021, a2020);
    EXPECT_LT(a2020, a2019);
}

// A new plan beside a fourth-year block only (no third-year block) still gives a new quadro.
TEST_F(PassoRP, SpeseSanitarieNuovoPianoEQuartoAnno) {
    Precedente(Sanitarie(false));
    EXPECT_EQ(Passo(), 0);
    const auto m = Correnti(kRossi, 'M');
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0][616], '4');
    EXPECT_EQ(m[0][668], '2');
}

TEST_F(PassoRP, SoloUnaLocazioneWNonDaNuovoQuadro) {
    Precedente(Principale(kRossi));
    std::string w = RP(kRossi, 'W', 1);
    Importo(w, 167, "1000");
    Precedente(w);
    EXPECT_EQ(Passo(), 0);
    EXPECT_TRUE(RecordsDi("/usr/diz4/qp", kRossi).empty());
}

TEST_F(PassoRP, AssegnoAlConiugeConIlCodiceFiscale) {
    Precedente(Principale(kRossi));
    std::string l = RP(kRossi, 'L', 1);
    std::memcpy(l.data() + 23, kBianchi, 16);
    Precedente(l);
    std::string vuota = RP(kRossi, 'L', 2);
    Precedente(vuota);
    EXPECT_EQ(Passo(), 0);
    const auto r = Correnti(kRossi, 'L');
    ASSERT_EQ(r.size(), 2u);  // the second follows the first carried one
    EXPECT_EQ(r[0].substr(23, 16), kBianchi);
    EXPECT_EQ(r[0][2047], 'A');
    const auto m = Correnti(kRossi, 'M');
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0][322], 'S');
}

TEST_F(PassoRP, ConADEDICHSoloQuelDichiarante) {
    for (const char* cf : {kRossi, kBianchi}) {
        Precedente(Veicoli(cf, '1', "1000"));
    }
    suite::AmbienteImposta("ADEDICH", kBianchi);
    EXPECT_EQ(Passo(), 0);
    EXPECT_EQ(Correnti(kBianchi, 'M').size(), 1u);
    EXPECT_TRUE(Correnti(kRossi, 'M').empty());
}

TEST_F(PassoRP, RipresaCopiaLeRigheConNuoviNumeriEStatoS) {
    // Simulation 1's archives: the declarant's register record, quadro and detail rows.
    DefinizioneArchivio qp{2048, {}};
    qp.indici.push_back({{{0, 1, 0}, {1, 16, 0}, {21, 1, 0}, {17, 2, 1}, {19, 2, 1}}, false});
    DefinizioneArchivio qprow{256, {}};
    qprow.indici.push_back({{{0, 1, 0}, {1, 16, 0}, {23, 1, 0}, {17, 2, 1}, {19, 2, 1}, {21, 2, 1}}, false});
    const auto registro = RecordsDi("/usr/red422/anag4", kRossi);
    ASSERT_FALSE(registro.empty());
    Metti("/usr/red422/anag4|S_1", registro[0], DefinizioneQuadro(static_cast<int>(registro[0].size())));
    // This year's quadro already holds a record of the declarant: the resume replaces it.
    Metti("/usr/diz4/qp", RP(kRossi, 'W', 5));
    std::string p = Principale(kRossi);
    for (int i = 0; i < 44; ++i) p[1568 + i] = static_cast<char>('a' + i % 26);
    Importo(p, 283, "77");
    Metti("/usr/red422/qp|S_1", p, qp);
    std::string w = RP(kRossi, 'W', 4);
    Importo(w, 167, "1234");
    Metti("/usr/red422/qp|S_1", w, qp);
    std::string riga = Dettaglio(kRossi, 'w', 1);
    riga[254] = 'Z';
    Metti("/usr/red422/qprow|S_1", riga, qprow);
    suite::AmbienteImposta("SIMRIP", "1");
    EXPECT_EQ(Passo(), 0);
    const auto righe = Correnti(kRossi, 'W');
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(ldint(righe[0].data() + 17), 1);
    EXPECT_EQ(righe[0][2047], 'S');
    EXPECT_EQ(Importo7(righe[0], 167), "1234.00");
    const auto m = Correnti(kRossi, 'M');
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].substr(1554, 44), p.substr(1568, 44));
    EXPECT_EQ(Importo7(m[0], 283), "0.00");
    const auto dettagli = RecordsDi("/usr/diz4/qprow", kRossi);
    ASSERT_EQ(dettagli.size(), 1u);
    EXPECT_EQ(dettagli[0][255], 'S');
    EXPECT_EQ(dettagli[0][254], ' ');
}

// Building works and furniture go through the expenses engine's carries: the building-works row
// with its property data, the furniture record with its detail row, all with a blank status.
TEST_F(PassoRP, EdiliziaEArrediConIRiportiDelMotore) {
    Precedente(Principale(kRossi));
    std::string n = RP(kRossi, 'N', 1);
    n[24] = 'X';  // ten yearly instalments
    stint(2019, n.data() + 153);
    stint(0, n.data() + 157);
    stint(3, n.data() + 312);
    Importo(n, 55, "10000");
    Precedente(n);
    std::string dati = RP(kRossi, 's', 1);
    stint(3, dati.data() + 22);
    Precedente(dati);
    std::string w = RP(kRossi, 'w', 1);
    stint(1, w.data() + 67);
    Importo(w, 39, "800");
    stint(2021, w.data() + 74);
    Importo(w, 60, "100");
    Precedente(w);
    std::string riga = Dettaglio(kRossi, 'w', 0);
    Importo(riga, 24, "800");
    Metti("/usr/red422/qprow", riga);
    EXPECT_EQ(Passo(), 0);
    const auto edilizia = Correnti(kRossi, 'N');
    ASSERT_EQ(edilizia.size(), 1u);
    EXPECT_EQ(edilizia[0][173], ' ');
    EXPECT_EQ(Correnti(kRossi, 's').size(), 1u);
    const auto arredi = Correnti(kRossi, 'w');
    ASSERT_EQ(arredi.size(), 1u);
    EXPECT_EQ(arredi[0][126], ' ');
    EXPECT_EQ(RecordsDi("/usr/diz4/qprow", kRossi).size(), 1u);
    ASSERT_EQ(Correnti(kRossi, 'M').size(), 1u);
    std::fflush(adeg::Ctx().fileMessaggi);
    const std::string lista = Leggi(lista_);
    EXPECT_NE(lista.find("RP41 a RP44  Spese per recupero del patrimonio edilizio"), std::string::npos);
    EXPECT_NE(lista.find("RP57  Spese arredo per immobili ristrutturati"), std::string::npos);
}

// Mortgage kinds "5" and "6" live on only while a simulation is being created.
TEST_F(PassoRP, MutuiCinqueESeiSoloInSimulazione) {
    Precedente(Principale(kRossi));
    for (char tipo : {'3', '5'}) {
        std::string m = RP(kRossi, tipo, 1);
        Importo(m, 110, "2000");
        Precedente(m);
    }
    EXPECT_EQ(Passo(), 0);
    EXPECT_EQ(Correnti(kRossi, '3').size(), 1u);
    EXPECT_TRUE(Correnti(kRossi, '5').empty());
    const auto m = Correnti(kRossi, 'M');
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0][91], 'S');
    EXPECT_EQ(Correnti(kRossi, '3')[0][194], 'N');
}

TEST_F(PassoRP, SenzaLayoutDelPrincipaleMenoUno) {
    Precedente(Principale(kRossi));
    lpPds[pds::SlotLayout(adeg::layout_rp::Principale)] = 0;
    EXPECT_EQ(Passo(), -1);
    EXPECT_TRUE(Mostrato("loadrecord RP"));
    EXPECT_TRUE(RecordsDi("/usr/diz4/qp", kRossi).empty());
    EXPECT_EQ(lpPds[pds::SlotArchivioQuadro], pds::NessunHandle);
}

TEST_F(PassoRP, SenzaQuadroCorrenteNienteDaFare) {
    Precedente(Veicoli(kRossi, '1', "1000"));
    isam::Elimina("/usr/diz4/qp");
    EXPECT_EQ(Passo(), 0);
    for (const auto& t : messaggi_->Testi()) ADD_FAILURE() << t;
}

// While a simulation is created the step's current archives are the simulation's: the return's
// own quadro stays as it was. Inside the simulation the expenses engine's count, which opens the
// quadro's archive by its current name, counts the simulation's records.
TEST_F(PassoRP, InSimulazioneIlQuadroEIConteggiSonoQuelliDellaSimulazione) {
    Precedente(Veicoli(kRossi, '2', "20000"));
    Metti("/usr/diz4/qp", RP(kRossi, 'N', 1));
    const auto propri = Records("/usr/diz4/qp");
    ASSERT_EQ(WfnCreaStrutturaSimulazione("740", 1), 0);
    WfnSetLivelloSimulazione(1);
    for (int n : {0, 1}) {
        Pds p;
        ASSERT_TRUE(p.Load("rd4quarp")) << p.UltimoErrore();
        ASSERT_GE(p.ApriArchivio(n), 0) << n;
    }
    suite::AmbienteImposta("ADEDICH", kRossi);
    EXPECT_EQ(Passo(), 0);
    EXPECT_EQ(Records("/usr/diz4/qp|S_0"), propri);
    std::vector<std::string> principali;
    for (const auto& r : RecordsDi("/usr/diz4/qp|S_1", kRossi))
        if (r[21] == 'M') principali.push_back(r);
    ASSERT_EQ(principali.size(), 1u);
    EXPECT_EQ(principali[0][58], '3');

    for (int numero : {1, 2}) Metti("/usr/diz4/qp|S_1", RP(kRossi, 'N', numero));
    std::string chiave = Principale(kRossi);
    char lettera = 'N';
    EXPECT_EQ(FnConta_ProspW32(chiave.data(), &lettera, 0), 2);
    WfnSetLivelloSimulazione(0);
    EXPECT_EQ(FnConta_ProspW32(chiave.data(), &lettera, 0), 1);
}

// Both layout sets carry the listing's form in its slot, and the listing prints through the form
// the slot names: a form that does not open is reported by its number and nothing is listed.
TEST_F(PassoRP, IlModuloDellaListaEQuelloDelSuoSlot) {
    for (const char* set : {adeg::SetLayoutRL, adeg::SetLayout}) {
        ASSERT_EQ(adeg::fnInitAmbienteAdeg(set), 0) << set;
        EXPECT_EQ(lpPds[pds::SlotModuloStampaRP], adeg::ModuloListaRP) << set;
    }
    Precedente(Veicoli(kRossi, '2', "20000"));
    lpPds[pds::SlotModuloStampaRP] = -7;
    EXPECT_EQ(Passo(), 0);
    EXPECT_TRUE(Mostrato("Errore in FORM -7"));
    std::fflush(adeg::Ctx().fileMessaggi);
    EXPECT_EQ(Leggi(lista_).find("RP4 Spese veicoli"), std::string::npos);
    EXPECT_EQ(Correnti(kRossi, 'M').size(), 1u);  // the quadro is written all the same
}

TEST_F(PassoRP, LaListaSegueLOrdineDelleMarche) {
    char marche[24] = {};
    for (int i : {22, 21, 1, 17}) marche[i] = 'X';
    const auto v = adeg::RigheListaRP(marche);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].marca, 1);
    EXPECT_EQ(v[1].marca, 21);
    EXPECT_EQ(v[2].marca, 17);
    EXPECT_EQ(v[3].marca, 22);
}

}  // namespace
}  // namespace prova
