// Simulation create and resume: which steps run, in which order and layout set, with which
// options and environment, what is deleted on failure and which quadro states are set.
#include "adeg_fixture.h"
#include "ret/contesto.h"
#include "ret/dichiarazione.h"
#include "services/cancella_dich.h"

namespace prova {
namespace {

// A step routine that records its call: which routine, the options, the layout set in use and
// the two environment variables of the one-declarant modes.
struct Chiamata {
    std::string routine;
    std::string opzioni;
    std::string set;
    std::string adedich;
    std::string simrip;
};
std::vector<Chiamata> g_chiamate;
std::string g_fallisce;  // the routine that gives -1

std::string SetAttivo() {
    const Pds* p = pds::PdsDelContesto(lpPds);
    return p ? p->Descrizione().nome : "";
}

template <const char* Nome>
int Registra(const char* opzioni) {
    g_chiamate.push_back({Nome, opzioni ? opzioni : "(null)", SetAttivo(),
                          suite::AmbienteLeggi("ADEDICH").value_or("-"), suite::AmbienteLeggi("SIMRIP").value_or("-")});
    return g_fallisce == Nome ? -1 : 0;
}
template <const char* Nome>
int RegistraRipresa(const char* cf) {
    return Registra<Nome>(cf);
}

#define ROUTINE(n) constexpr char n[] = #n;
ROUTINE(FD) ROUTINE(PRE) ROUTINE(AC) ROUTINE(FA) ROUTINE(RA) ROUTINE(RRA) ROUTINE(RB) ROUTINE(RRB)
ROUTINE(RC) ROUTINE(RD) ROUTINE(RE) ROUTINE(RF) ROUTINE(RG) ROUTINE(RH) ROUTINE(RP) ROUTINE(VE)
ROUTINE(CIF) ROUTINE(IVS) ROUTINE(RL) ROUTINE(RS) ROUTINE(FC) ROUTINE(RIP) ROUTINE(CR) ROUTINE(RW)
ROUTINE(RIPRF) ROUTINE(RIPRG)
#undef ROUTINE

class Simulazione : public RadiceAdeguamento {
protected:
    void SetUp() override {
        RadiceAdeguamento::SetUp();
        g_chiamate.clear();
        g_fallisce.clear();
        adeg::RoutineQuadri& r = adeg::Routine();
        r.fnAdeguaFrontespizio = Registra<FD>;
        r.fnAdeguaQuadroPRE = Registra<PRE>;
        r.fnAdeguaQuadroAC = Registra<AC>;
        r.fnAdeguaQuadroFA = Registra<FA>;
        r.fnAdeguaTerreni = Registra<RA>;
        r.sbRiregistraTerreni = Registra<RRA>;
        r.fnAdeguaFabbricati = Registra<RB>;
        r.sbRiregistraFabbricati = Registra<RRB>;
        r.fnAdeguaQuadroRC = Registra<RC>;
        r.fnAdeguaQuadroRD = Registra<RD>;
        r.fnAdeguaQuadroRE = Registra<RE>;
        r.fnAdeguaQuadroRF = Registra<RF>;
        r.fnAdeguaQuadroRG = Registra<RG>;
        r.fnAdeguaQuadroRH = Registra<RH>;
        r.fnAdeguaQuadroRP = Registra<RP>;
        r.fnAdeguaQuadroVE = Registra<VE>;
        r.fnAdeguaQuadroCIF = Registra<CIF>;
        r.fnAdeguaQuadroIVS = Registra<IVS>;
        r.fnAdeguaQuadroRL = Registra<RL>;
        r.fnAdeguaQuadroRS = Registra<RS>;
        r.fnAdeguaQuadroFC = Registra<FC>;
        r.fnAdeguaQuadroRIP = Registra<RIP>;
        r.fnAdeguaQuadroCR = Registra<CR>;
        r.fnAdeguaQuadroRW = Registra<RW>;
        r.fnRipresaSimulazioneRF = RegistraRipresa<RIPRF>;
        r.fnRipresaSimulazioneRG = RegistraRipresa<RIPRG>;

        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile("740.dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        dich_->AggiornamentoFlagQuadroManuale.Collega([this](std::string& k, int&) { statiAggiornati_.push_back(k); });
    }
    void TearDown() override {
        dich_.reset();
        RadiceAdeguamento::TearDown();
    }
    // The simulation the shell prepares before a create: its folders and level 1.
    void InSimulazione() {
        ASSERT_EQ(WfnCreaStrutturaSimulazione("740", 1), 0);
        WfnSetLivelloSimulazione(1);
    }
    // Opens the declarant as the shell has it open; the states read on opening are not counted.
    bool Apri(const char* cf) {
        const bool ok = dich_->ApriDichiarante(cf);
        statiAggiornati_.clear();
        return ok;
    }
    std::vector<std::string> Routine() const {
        std::vector<std::string> v;
        for (const auto& c : g_chiamate) v.push_back(c.routine);
        return v;
    }

    std::unique_ptr<Dichiarazione> dich_;
    std::vector<std::string> statiAggiornati_;
};

TEST_F(Simulazione, UnaCreazioneConLaChiaveRLEsegueSoloRLNelSecondoSet) {
    InSimulazione();
    ASSERT_TRUE(Apri(kRossi));
    EXPECT_EQ(WfnCreaSimulazione_740(kRossi, "740_RL"), 0);
    ASSERT_EQ(g_chiamate.size(), 1u);
    EXPECT_EQ(g_chiamate[0].routine, "RL");
    EXPECT_EQ(g_chiamate[0].set, "RD4ADEG2");
    EXPECT_EQ(g_chiamate[0].adedich, kRossi);
    EXPECT_FALSE(suite::AmbienteLeggi("ADEDICH"));
}

TEST_F(Simulazione, UnaCreazioneCompletaSegueLaTabellaEPoiRL) {
    InSimulazione();
    EXPECT_EQ(WfnCreaSimulazione_740(kRossi, nullptr), 0);
    const std::vector<std::string> attese = {"FD", "RIP", "CR", "RA", "RB", "RF", "RG", "RE", "RH",
                                             "CIF", "RS", "RP", "FA", "RC", "RD", "CR", "RL"};
    EXPECT_EQ(Routine(), attese);
    for (const auto& c : g_chiamate) {
        EXPECT_EQ(c.set, c.routine == "RL" ? "RD4ADEG2" : "RD4ADEGU") << c.routine;
        EXPECT_EQ(c.adedich, kRossi) << c.routine;
        EXPECT_EQ(c.simrip, "-") << c.routine;
    }
    // Without a key the declarant is opened for its states and closed again.
    EXPECT_NE(std::find(statiAggiornati_.begin(), statiAggiornati_.end(), "740_FD"), statiAggiornati_.end());
    EXPECT_FALSE(dich_->DichiaranteAperto());
}

TEST_F(Simulazione, UnPassoFallitoFermaLaCreazioneECancellaIDatiDelDichiarante) {
    InSimulazione();
    Metti("/usr/diz4/qc", RecordQuadro(kRossi, '1', 1));
    Metti("/usr/diz4/qc", RecordQuadro(kBianchi, '1', 1));
    g_fallisce = "RF";
    EXPECT_EQ(WfnCreaSimulazione_740(kRossi, nullptr), -1);
    EXPECT_EQ(Routine(), (std::vector<std::string>{"FD", "RIP", "CR", "RA", "RB", "RF"}));
    EXPECT_TRUE(RecordsDi("/usr/diz4/qc", kRossi).empty());
    EXPECT_EQ(RecordsDi("/usr/diz4/qc", kBianchi).size(), 1u);
    EXPECT_TRUE(statiAggiornati_.empty());  // the quadro states are not touched
    EXPECT_FALSE(suite::AmbienteLeggi("ADEDICH"));
}

TEST_F(Simulazione, UnaChiaveSenzaRigaNonEsegueNullaMaAggiornaGliStati) {
    ASSERT_TRUE(Apri(kRossi));
    EXPECT_EQ(WfnCreaSimulazione_740(kRossi, "740_XX"), 0);
    EXPECT_TRUE(g_chiamate.empty());
    ASSERT_FALSE(statiAggiornati_.empty());
    EXPECT_EQ(statiAggiornati_.front(), "740_FD");
    EXPECT_TRUE(dich_->DichiaranteAperto());  // the shell's declarant stays open
}

TEST_F(Simulazione, LOpzioneDiTerreniEFabbricatiVieneDaADETEFA) {
    struct Caso {
        const char* adetefa;
        const char* opzioni;
    };
    for (const Caso& c : {Caso{nullptr, "010"}, Caso{"IMU", "110"}}) {
        SCOPED_TRACE(c.opzioni);
        g_chiamate.clear();
        if (c.adetefa) suite::AmbienteImposta("ADETEFA", c.adetefa);
        EXPECT_EQ(WfnCreaSimulazione_740(kRossi, "740_RA1"), 0);
        ASSERT_FALSE(g_chiamate.empty());
        EXPECT_EQ(g_chiamate[0].routine, "RA");
        EXPECT_EQ(g_chiamate[0].opzioni, c.opzioni);  // two characters, the missing third read as "0"
        EXPECT_FALSE(suite::AmbienteLeggi("ADETEFA"));  // consumed by the create
    }
}

TEST_F(Simulazione, LaRipresaEsegueIPassiDellaListaEAggiornaIQuadri) {
    ASSERT_TRUE(Apri(kRossi));
    EXPECT_EQ(WfnRipresaSimulazione_740(kRossi, "740_RS1|740_IVSP|"), 0);
    EXPECT_EQ(Routine(), (std::vector<std::string>{"RS", "IVS"}));
    EXPECT_EQ(statiAggiornati_, (std::vector<std::string>{"740_RS1", "740_IVS"}));
    for (const auto& c : g_chiamate) {
        EXPECT_EQ(c.simrip, "1");
        EXPECT_EQ(c.adedich, kRossi);
    }
    EXPECT_EQ(adeg::Ctx().flagRichiesta, 'N');
    EXPECT_EQ(adeg::Ctx().flagSelezione, 'N');
    EXPECT_FALSE(suite::AmbienteLeggi("ADEDICH"));
    EXPECT_FALSE(suite::AmbienteLeggi("SIMRIP"));
}

TEST_F(Simulazione, LaRipresaSiFermaAlPrimoQuadroFallitoDopoAverneAggiornatoLoStato) {
    ASSERT_TRUE(Apri(kRossi));
    g_fallisce = "RIPRF";
    EXPECT_EQ(WfnRipresaSimulazione_740(kRossi, "740_RC|740_RF|740_FA|740_RG|"), -1);
    EXPECT_EQ(Routine(), (std::vector<std::string>{"FA", "RIPRF"}));
    EXPECT_EQ(statiAggiornati_, (std::vector<std::string>{"740_FA", "740_RF"}));
}

TEST_F(Simulazione, UnaListaDiAltriModelliNonFaNulla) {
    ASSERT_TRUE(Apri(kRossi));
    EXPECT_EQ(WfnRipresaSimulazione_740(kRossi, "IR_FD|"), 0);
    EXPECT_TRUE(g_chiamate.empty());
    EXPECT_TRUE(statiAggiornati_.empty());
    // A key counts only when "|" follows it.
    EXPECT_EQ(WfnRipresaSimulazione_740(kRossi, "740_RC"), 0);
    EXPECT_TRUE(g_chiamate.empty());
}

TEST_F(Simulazione, LAmbienteCheNonSiCaricaDaUno) {
    const fs::path cartella = radice_.parent_path() / "descrittori_guasti";
    Scrivi(cartella / "rd4adegu.x", "DESCRITTORE RD4ADEGU\nLAYOUT x\n");
    Pds::ImpostaCartellaDescrittori(cartella);
    EXPECT_EQ(WfnCreaSimulazione_740(kRossi, nullptr), 1);
    EXPECT_EQ(WfnRipresaSimulazione_740(kRossi, "740_RC|"), 1);
    EXPECT_TRUE(g_chiamate.empty());
    EXPECT_TRUE(Mostrato("Errore in WInitRtools - 740"));
}

// The create copies the declarant's zone records from the return's own archive into the
// simulation's, made for it: the return's archive stays as it was, other declarants stay out.
TEST_F(Simulazione, LaCreazioneCopiaLeZoneDelDichiaranteNellaSimulazione) {
    Metti("/usr/red/redzfu", Zona(kRossi, 1, 5), DefinizioneZone());
    Metti("/usr/red/redzfu", Zona(kRossi, 2, 7), DefinizioneZone());
    Metti("/usr/red/redzfu", Zona(kBianchi, 1, 5), DefinizioneZone());
    const auto proprie = Records("/usr/red/redzfu");
    InSimulazione();
    ASSERT_TRUE(Records("/usr/red/redzfu|S_1").empty());
    EXPECT_EQ(WfnCreaSimulazione_740(kRossi, nullptr), 0);
    const auto copiate = Records("/usr/red/redzfu|S_1");
    ASSERT_EQ(copiate.size(), 2u);
    for (const auto& z : copiate) EXPECT_EQ(z.compare(1, 16, kRossi), 0);
    EXPECT_EQ(Records("/usr/red/redzfu"), proprie);
    // A second create finds the simulation's archive made and rewrites the records.
    EXPECT_EQ(WfnCreaSimulazione_740(kRossi, nullptr), 0);
    EXPECT_EQ(Records("/usr/red/redzfu|S_1"), copiate);
    EXPECT_FALSE(Mostrato("REDZFU"));
}

// ---- the deletion of a declarant's data --------------------------------------------------------

TEST_F(Simulazione, LaCancellazioneTogliSoloIRecordDelDichiaranteDagliArchiviDeiDichiaranti) {
    Metti("/usr/diz4/qc", RecordQuadro(kRossi, '1', 1));
    Metti("/usr/diz4/qc", RecordQuadro(kRossi, '2', 3, 2048, 'T'));
    Metti("/usr/diz4/qc", RecordQuadro(kVerdi, '1', 1));
    const auto tabella = Records("/usr/diz4/tsal");
    ASSERT_FALSE(tabella.empty());
    EXPECT_EQ(WfnCancellaDich740(kRossi), 0);
    EXPECT_TRUE(RecordsDi("/usr/diz4/qc", kRossi).empty());
    EXPECT_EQ(RecordsDi("/usr/diz4/qc", kVerdi).size(), 1u);
    EXPECT_EQ(RecordsDi("/usr/diz4/anag4", kRossi).size(), 1u);
    EXPECT_EQ(Records("/usr/diz4/tsal"), tabella);
    EXPECT_EQ(WfnCancellaDich740("                "), -1);
    EXPECT_EQ(WfnCancellaDich740(nullptr), -1);
}

// ---- the short quadro keys of the return object ---------------------------------------------------

TEST_F(Simulazione, UnaChiaveSenzaModelloEIlQuadroDelModelloAperto) {
    ASSERT_TRUE(Apri(kRossi));
    ASSERT_TRUE(dich_->ImpostaCompilato("740_CC", 1));
    EXPECT_EQ(WIsCompilato("CC"), 1);
    EXPECT_EQ(WIsCompilato("740_CC"), 1);
    EXPECT_EQ(WIsCompilato("XX"), 0);
}

}  // namespace
}  // namespace prova
