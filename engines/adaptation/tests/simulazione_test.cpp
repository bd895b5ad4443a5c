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

// The structure of a simulation: the tables of the return's 740 folder with their records, the
// declarants' archives empty; what the simulation's folder holds already stays.
TEST_F(Simulazione, LaStrutturaPortaLeTabelleEGliArchiviVuotiDeiDichiaranti) {
    const auto tabella = Records("/usr/diz4/tsal");
    ASSERT_FALSE(tabella.empty());
    Metti("/usr/diz4/qc", RecordQuadro(kRossi, '1', 1));
    ASSERT_EQ(WfnCreaStrutturaSimulazione("740", 1), 0);
    EXPECT_EQ(Records("/usr/diz4/tsal|S_1"), tabella);
    EXPECT_TRUE(Records("/usr/diz4/qc|S_1").empty());
    for (const auto& a : suite::ArchiviCartella740(0))
        EXPECT_TRUE(fs::exists(Percorso("REDDITI/SIM01/diz4/" + a + ".db"))) << a;
    Metti("/usr/diz4/qc|S_1", RecordQuadro(kBianchi, '1', 1));
    ASSERT_EQ(WfnCreaStrutturaSimulazione("740", 1), 0);
    EXPECT_EQ(RecordsDi("/usr/diz4/qc|S_1", kBianchi).size(), 1u);
}

// The create copies the declarant's return into the simulation as it stands: every record of
// his in every declarants' archive, and nobody else's; the return's own archives stay as they
// were. A second create gives a fresh copy.
TEST_F(Simulazione, LaCreazioneCopiaLaDichiarazioneDelDichiarante) {
    adeg::Routine().fnAdeguaFrontespizio = adeg::RoutinePredefinite().fnAdeguaFrontespizio;
    std::string rp = RecordQuadro(kRossi, ' ', 1);
    Importo(rp, 26, "1000.00");
    Metti("/usr/diz4/qp", rp);
    Metti("/usr/diz4/qc", RecordQuadro(kRossi, '1', 1));
    Metti("/usr/diz4/qc", RecordQuadro(kRossi, '2', 3, 2048, 'T'));
    Metti("/usr/diz4/qc", RecordQuadro(kBianchi, '1', 1));
    Metti("/usr/diz4/qprow", RecordQuadro(kRossi, 'A', 4, 256), DefinizioneQuadro(256));
    const auto propri = Records("/usr/diz4/qc");
    suite::AmbienteImposta("ADETEFA", "IMU");
    InSimulazione();
    EXPECT_EQ(WfnCreaSimulazione_740(kRossi, nullptr), 0);
    for (const char* a : {"qc", "qp", "qprow"}) {
        const std::string nome = std::string("/usr/diz4/") + a;
        EXPECT_FALSE(RecordsDi(nome.c_str(), kRossi).empty()) << a;
        EXPECT_EQ(RecordsDi(nome.c_str(), kRossi), RecordsDi((nome + "|S_0").c_str(), kRossi)) << a;
    }
    EXPECT_TRUE(RecordsDi("/usr/diz4/qc", kBianchi).empty());
    EXPECT_EQ(Records("/usr/diz4/qc|S_0"), propri);
    // The frontispiece: the return's record, marked as simulated in both.
    const std::string fd = Trova("/usr/diz4/anag4", std::string("A") + kRossi);
    const std::string proprio = Trova("/usr/diz4/anag4|S_0", std::string("A") + kRossi);
    ASSERT_FALSE(fd.empty());
    EXPECT_EQ(fd[282], 'X');
    EXPECT_EQ(proprio[282], 'X');
    EXPECT_FALSE(suite::AmbienteLeggi("ADETEFA"));  // consumed by the create
    EXPECT_FALSE(suite::AmbienteLeggi("ADEDICH"));
    // Without a key the declarant is opened for its states and closed again.
    EXPECT_NE(std::find(statiAggiornati_.begin(), statiAggiornati_.end(), "740_FD"), statiAggiornati_.end());
    EXPECT_FALSE(dich_->DichiaranteAperto());

    Metti("/usr/diz4/qc", RecordQuadro(kRossi, '5', 9));
    EXPECT_EQ(WfnCreaSimulazione_740(kRossi, nullptr), 0);
    EXPECT_EQ(RecordsDi("/usr/diz4/qc", kRossi), RecordsDi("/usr/diz4/qc|S_0", kRossi));
}

TEST_F(Simulazione, UnaCreazioneFallitaTogliLaSimulazioneDelDichiarante) {
    adeg::Routine().fnAdeguaFrontespizio = adeg::RoutinePredefinite().fnAdeguaFrontespizio;
    Metti("/usr/diz4/qc", RecordQuadro(kRossi, '1', 1));
    InSimulazione();
    ASSERT_EQ(WfnCreaSimulazione_740(kRossi, nullptr), 0);
    ASSERT_EQ(RecordsDi("/usr/diz4/qc", kRossi).size(), 1u);
    adeg::Routine().fnAdeguaFrontespizio = Registra<FD>;
    g_fallisce = "FD";
    statiAggiornati_.clear();
    EXPECT_EQ(WfnCreaSimulazione_740(kRossi, nullptr), -1);
    EXPECT_TRUE(RecordsDi("/usr/diz4/qc", kRossi).empty());
    EXPECT_TRUE(RecordsDi("/usr/diz4/anag4", kRossi).empty());
    EXPECT_EQ(SimulazioniDelDichiarante("740", kRossi), std::vector<int>{});
    EXPECT_TRUE(statiAggiornati_.empty());  // the quadro states are not touched
    EXPECT_EQ(RecordsDi("/usr/diz4/qc|S_0", kRossi).size(), 1u);
}

// With a key (the carry offered when a quadro opens in the simulation) only that quadro's
// records come, with those of the quadri below it and the rows of its prospects; the declarant
// the shell has open stays open. A key the return does not know copies nothing.
TEST_F(Simulazione, UnaChiaveCopiaSoloIlSuoQuadro) {
    adeg::Routine().fnAdeguaFrontespizio = adeg::RoutinePredefinite().fnAdeguaFrontespizio;
    InSimulazione();
    ASSERT_EQ(WfnCreaSimulazione_740(kRossi, nullptr), 0);
    Metti("/usr/diz4/qp|S_0", RecordQuadro(kRossi, ' ', 1));
    Metti("/usr/diz4/qprow|S_0", RecordQuadro(kRossi, 'A', 4, 256), DefinizioneQuadro(256));
    Metti("/usr/diz4/qc|S_0", RecordQuadro(kRossi, '1', 1));
    ASSERT_TRUE(Apri(kRossi));
    const auto rcPrima = RecordsDi("/usr/diz4/qc", kRossi);
    EXPECT_EQ(WfnCreaSimulazione_740(kRossi, "740_RP"), 0);
    for (const char* a : {"qp", "qprow"}) {
        const std::string nome = std::string("/usr/diz4/") + a;
        EXPECT_FALSE(RecordsDi(nome.c_str(), kRossi).empty()) << a;
        EXPECT_EQ(RecordsDi(nome.c_str(), kRossi), RecordsDi((nome + "|S_0").c_str(), kRossi)) << a;
    }
    EXPECT_EQ(RecordsDi("/usr/diz4/qc", kRossi), rcPrima);
    ASSERT_FALSE(statiAggiornati_.empty());
    EXPECT_EQ(statiAggiornati_.front(), "740_FD");
    EXPECT_TRUE(dich_->DichiaranteAperto());
    EXPECT_EQ(WfnCreaSimulazione_740(kRossi, "740_XX"), 0);
    EXPECT_EQ(RecordsDi("/usr/diz4/qc", kRossi), rcPrima);
}

// The resume copies the chosen quadri of simulation 1 back into the return, replacing the
// declarant's records of those quadri there, and sets their states; the others stay.
TEST_F(Simulazione, LaRipresaCopiaIQuadriSceltiDallaSimulazione) {
    ASSERT_EQ(WfnCreaStrutturaSimulazione("740", 1), 0);
    std::string rp = RecordQuadro(kRossi, ' ', 1);
    Importo(rp, 26, "2500.00");
    Metti("/usr/diz4/qp|S_1", rp);
    Metti("/usr/diz4/qc|S_1", RecordQuadro(kRossi, '1', 1));
    Metti("/usr/diz4/qp", RecordQuadro(kRossi, ' ', 1));
    Metti("/usr/diz4/qp", RecordQuadro(kRossi, ' ', 2));
    Metti("/usr/diz4/qp", RecordQuadro(kBianchi, ' ', 1));
    const auto rcPrima = RecordsDi("/usr/diz4/qc", kRossi);
    ASSERT_TRUE(Apri(kRossi));
    EXPECT_EQ(WfnRipresaSimulazione_740(kRossi, "740_RP|IR_FD|"), 0);
    EXPECT_EQ(RecordsDi("/usr/diz4/qp", kRossi), std::vector<std::string>{rp});
    EXPECT_EQ(RecordsDi("/usr/diz4/qp", kBianchi).size(), 1u);
    EXPECT_EQ(RecordsDi("/usr/diz4/qc", kRossi), rcPrima);
    EXPECT_EQ(statiAggiornati_, std::vector<std::string>{"740_RP"});
    EXPECT_EQ(adeg::Ctx().flagRichiesta, 'N');
    EXPECT_EQ(adeg::Ctx().flagSelezione, 'N');
    EXPECT_FALSE(suite::AmbienteLeggi("ADEDICH"));
    // The IVS prospect sets the state of IVS.
    statiAggiornati_.clear();
    EXPECT_EQ(WfnRipresaSimulazione_740(kRossi, "740_IVSP|"), 0);
    EXPECT_EQ(statiAggiornati_, std::vector<std::string>{"740_IVS"});
}

TEST_F(Simulazione, LaRipresaDiUnQuadroIgnotoFallisceEUnaListaDiAltriModelliNonFaNulla) {
    ASSERT_TRUE(Apri(kRossi));
    EXPECT_NE(WfnRipresaSimulazione_740(kRossi, "740_XX|740_RC|"), 0);
    EXPECT_EQ(WfnRipresaSimulazione_740(kRossi, "IR_FD|"), 0);
    // A key counts only when "|" follows it.
    EXPECT_EQ(WfnRipresaSimulazione_740(kRossi, "740_RC"), 0);
    // Another declarant than the one open cannot be taken back into his return.
    EXPECT_EQ(WfnRipresaSimulazione_740(kBianchi, "740_RC|"), 1);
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
    // A record whose key sorts before the declarant's lowest positioning (a negative number).
    Metti("/usr/diz4/qc", RecordQuadro(kRossi, '\0', -3));
    Metti("/usr/diz4/qc", RecordQuadro(kVerdi, '1', 1));
    Metti("/usr/diz4/qc", RecordQuadro(kVerdi, '1', 1, 2048, 'T'));
    const auto tabella = Records("/usr/diz4/tsal");
    ASSERT_FALSE(tabella.empty());
    EXPECT_EQ(WfnCancellaDich740(kRossi), 0);
    EXPECT_TRUE(RecordsDi("/usr/diz4/qc", kRossi).empty());
    EXPECT_EQ(RecordsDi("/usr/diz4/qc", kVerdi).size(), 2u);
    EXPECT_EQ(RecordsDi("/usr/diz4/anag4", kRossi).size(), 1u);
    EXPECT_EQ(Records("/usr/diz4/tsal"), tabella);
    // In a simulation the register record goes too: the declarant has no simulation left.
    InSimulazione();
    Metti("/usr/diz4/anag4", RecordQuadro(kRossi, ' ', 0));
    Metti("/usr/diz4/qc", RecordQuadro(kRossi, '1', 1));
    ASSERT_EQ(SimulazioniDelDichiarante("740", kRossi), std::vector<int>{1});
    EXPECT_EQ(WfnCancellaDich740(kRossi), 0);
    EXPECT_TRUE(RecordsDi("/usr/diz4/anag4", kRossi).empty());
    EXPECT_TRUE(RecordsDi("/usr/diz4/qc", kRossi).empty());
    EXPECT_EQ(SimulazioniDelDichiarante("740", kRossi), std::vector<int>{});
    EXPECT_EQ(RecordsDi("/usr/diz4/anag4|S_0", kRossi).size(), 1u);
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
