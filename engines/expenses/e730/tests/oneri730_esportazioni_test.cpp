// The table of entry points of the 730 build, and the two builds side by side in one process.
#include <dlfcn.h>

#include <set>

#include "engines/expenses/kelrd4oneri.h"
#include "oneri730_fixture.h"

// The 740 build's limits key, beside the 730 build's.
namespace oneri740 {
extern char g_ChiaveLimiti[3];
}

namespace {

const char* const kNomi730[] = {
    "WsbSettaAmbienteRd3Oneri", "sbChiamateW32", "fnDopoCaseW32", "fnAbilitaDisabilitaCampoW32",
    "sbDopoSelezioneProspW32", "fnControlliPrimaF10W32", "fnControlliPrimaF10QuadroPMultiploW32",
    "fnRegistrazioneW32", "sbCancellazioneW32", "fnRegistraQuadroPMultiploW32",
    "sbCancellazioneQuadroPMultiploW32", "sbEliminaVerificaProspettiW32", "fnCerca_Last_ProspW32",
    "FnConta_ProspW32", "FnNumOrdineImmobileW32", "WOneriCerca_lastMultiRiga", "WInfoProspetti_Oneri",
    "WInfoRigaMan_Oneri", "FnCodFisErratoW32", "LoadOneriW32", "UnLoadOneriW32", "sbRedArrotEuroW32",
    "sbInizializzaFlagW32", "sbProspRateizzazioneW32", "fnPassaggioAnaliticoNormaleW32",
    "sbCalcProspettoRateizzazioneEdiliziaW32", "FnRipAnnoPrec_Edilizia_W32", "sbCalcolaE21_E22W32",
    "sbCalcolaE21_E22MulW32", "sbCalcoloVeicoliAdattW32", "sbCalcoloSpeseCaniGuidaW32",
    "sbCalcInteressiPassiviW32", "sbInitDetrRispEnergW32", "sbCalcoliDetrRispEnergW32",
    "sbCalcolaAcquistoMobiliW32", "WFnDescProspRipCud_Oneri", "WRiportoAutomaticoCUD_Oneri",
    "FnEsisteLimitiOneriW32", "sbLeggiFillerW32", "WFnSez_Calcola_Oneri", "sbCalcolaOneriDetrazW32",
    "sbCalcolaOneriDeducibiliW32", "sbProspRateizzazioneAnnoPrecW32", "sbPrevidenzaComplementareDaQCW32",
    "sbValorizzaPrevidenzaComplementareW32", "WFnControlli_Oneri",
};

const char* const kSolo740[] = {
    "WsbSettaAmbienteQOVOneri", "WsbCalcolOneriQOV", "WsbTotalizzaRP18", "sbCalcolaTotaleOneriDeducibiliW32",
    "sbCalcAbbatimentoRNW32", "sbChiamateByLinkW32", "sbCalcRateizz_AbitazLocatW32",
    "FnControlloResidenteEsteroW32", "Reddito_CampioneItalia_W32", "WValorizzaRP_DaAltriQuadri",
    "_WsbAggiornaFlag740Oneri@16", "_sbLeggiFillerW32@4", "WsbAggiornaFlag740Oneri",
};

TEST(Esportazioni730, QuarantaseiNomiSuQuarantacinqueIngressi) {
    EXPECT_EQ(std::size(kNomi730), 46u);
    std::set<void*> ingressi;
    for (const char* n : kNomi730) {
        void* f = KelRd3OneriW32_Esportazione(n);
        EXPECT_NE(f, nullptr) << n;
        ingressi.insert(f);
    }
    EXPECT_EQ(ingressi.size(), 45u);
    EXPECT_EQ(KelRd3OneriW32_Esportazione("sbCalcolaE21_E22MulW32"),
              KelRd3OneriW32_Esportazione("sbCalcolaE21_E22W32"));
    EXPECT_EQ(KelRd3OneriW32_Esportazione(nullptr), nullptr);
    EXPECT_EQ(KelRd3OneriW32_Esportazione("sbchiamatew32"), nullptr);  // exact case
}

TEST(Esportazioni730, NessunNomeDelSolo740) {
    for (const char* n : kSolo740) EXPECT_EQ(KelRd3OneriW32_Esportazione(n), nullptr) << n;
}

// The library leaves no C name of its own in the process but its table: the same names of the
// 740 build, loaded beside it, stay the 740 build's.
TEST(Esportazioni730, NessunNomeCFuoriDallaTabella) {
    void* lib = dlopen("libKelRd3OneriW32.so", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(lib, nullptr) << dlerror();
    for (const char* n : kNomi730) {
        EXPECT_EQ(dlsym(lib, n), nullptr) << n;
        void* nel740 = KelRd4OneriW32_Esportazione(n);
        if (nel740) {
            EXPECT_NE(KelRd3OneriW32_Esportazione(n), nel740) << n;
        }
    }
    EXPECT_NE(dlsym(lib, "KelRd3OneriW32_Esportazione"), nullptr);
    dlclose(lib);
}

class DueBuild : public RadiceQuadroE {};

// Each build keeps its own state: the limits key of the 740 build follows the simulation, the
// 730 build's asks for 2022 always; the 740 context set-up leaves the 730 return structure alone.
TEST_F(DueBuild, OgniBuildTieneIlSuoStato) {
    WfnSetLivelloSimulazione(1);
    using Limiti = int (*)();
    auto limiti730 = reinterpret_cast<Limiti>(KelRd3OneriW32_Esportazione("FnEsisteLimitiOneriW32"));
    ASSERT_NE(limiti730, nullptr);
    limiti730();
    EXPECT_EQ(e730::g_ChiaveLimiti[0], 'O');
    EXPECT_EQ(ldint(e730::g_ChiaveLimiti + 1), 2022);

    char* struttura730 = e730::g_StructDichiarazione;
    WsbSettaAmbienteQOVOneri();  // the 740 build's own set-up
    FnEsisteLimitiOneriW32();    // the 740 build: 2023 in a simulation
    EXPECT_EQ(ldint(oneri740::g_ChiaveLimiti + 1), 2023);
    EXPECT_EQ(e730::g_StructDichiarazione, struttura730);
    EXPECT_EQ(e730::fnIsModello("730"), 1);
    limiti730();
    EXPECT_EQ(ldint(e730::g_ChiaveLimiti + 1), 2022);
    EXPECT_EQ(e730::g_bSimulazione, 0);
}

TEST(Tabella730, LaVoceDelCampo820NonHaPassoSeguente) {
    EXPECT_EQ(e730::g_TabellaLimiti[12].CampoImporto, 820);
    EXPECT_EQ(e730::g_TabellaLimiti[12].CodiceOnere, 437);
    EXPECT_EQ(e730::g_TabellaLimiti[12].Azione, -1);
    EXPECT_EQ(e730::ArchivioOneri, std::string("/usr/red3/qe"));
    EXPECT_EQ(e730::ArchivioRigheOneri, std::string("/usr/red3/qerow"));
}

}  // namespace
