// Quadro E of the 730 demo declarant opened through the form-engine harness with the 730 binding:
// the declarant's quadro and the spouse's on "/usr/red3/qe", their open hook, an after-field rule
// with its 730 text, the save and the flag update, the delete; the joint return's second
// declarant in the family checks.
#include "oneri730_fixture.h"

#include "engines/expenses/e730/aggancio_e.h"
#include "engines/expenses/ponte_rn.h"
#include "ret/contesto_730.h"
#include "ret/demo730.h"
#include "ret/motore.h"

namespace {

constexpr int kLung = ponte_rn::DimensioneRecordOneri;

struct FlagRegistrato {
    std::string quadro;
    int volte = 0;
};
FlagRegistrato g_flag;

class MotoreE : public RadiceQuadroE {
protected:
    void SetUp() override {
        RadiceQuadroE::SetUp();
        if (HasFatalFailure()) return;
        std::string err;
        ASSERT_EQ(suite::PosaDichiarante730Demo(radice_ / "dati", &err), 1) << err;
        // The 730 return open on its demo declarant, filing with his spouse.
        dich_.reset();
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile("730.dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        long codice = 0;
        ASSERT_TRUE(dich_->ApriDichiarante(suite::CfDichiarante730Demo, codice)) << dich_->UltimoErrore();
        contesto::ImpostaDati730(suite::Dati730Demo());
        g_flag = {};
        e730::ImpostaFonteAggiornaFlag([](char*, char*, char* quadro, int) {
            g_flag.quadro = quadro ? quadro : "";
            ++g_flag.volte;
        });
        messaggi_->Pulisci();
    }
    void TearDown() override {
        contesto::AzzeraDati730();
        RadiceQuadroE::TearDown();
    }
    // The main record of the quadro in "/usr/red3/qe" with the kind letter at 0; empty when none.
    static std::string Letto(char tipo) {
        const int h = isamoo("/usr/red3/qe", "r", "m");
        if (h < 0) return {};
        std::string b = Record('M', 1, 2048, suite::CfDichiarante730Demo);
        b[0] = tipo;
        const bool trovato = isamkey(h, 0) == 0 && isamrk(h, b.data(), 0) == 0;
        isamcl(h);
        return trovato ? b : std::string();
    }
};

TEST_F(MotoreE, QuadroDelDichiaranteApertoRegolatoSalvatoECancellato) {
    e730::ImpostaFonteTotaliCU([](char* cu, int, int) {
        cfstore("321", cu, 1476, 7, 5, 12, 2);
        cfstore("15364.60", cu, 1315, 7, 5, 12, 2);
    });
    MotoreForm m(e730::TabellaHookE());
    ASSERT_TRUE(m.Apri("730D_E", {}, kLung)) << m.Errore();
    EXPECT_NE(isam::Percorso(m.Handle()).find("red3/qe"), std::string::npos) << isam::Percorso(m.Handle());
    ASSERT_FALSE(m.Esistente());
    const char* r = m.Record();
    EXPECT_EQ(r[0], 'A');
    EXPECT_EQ(std::string(r + 1, 16), suite::CfDichiarante730Demo);
    EXPECT_EQ(r[21], 'M');
    // A new quadro: the flag defaults, the CU amount at 2121 and 1257.
    for (int o : {25, 33, 41}) EXPECT_EQ(r[o], 'N') << o;
    EXPECT_EQ(Testo730(r, 2121), "321.00");
    EXPECT_EQ(Testo730(r, 1257), "321.00");

    // The CU medical carry below the 730 threshold: refused, naming quadro C.
    EXPECT_EQ(m.ImmettiCampo(529, 11205, "X"), EsitoCampo::Rifiutato);
    EXPECT_TRUE(Mostrato("inferiore a 15.494"));
    EXPECT_TRUE(Mostrato("quadro C "));
    EXPECT_FALSE(Mostrato("quadro RC"));
    EXPECT_EQ(m.Record()[529], ' ');

    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(g_flag.quadro, "730D_E");
    const std::string salvato = Letto('A');
    ASSERT_FALSE(salvato.empty());
    EXPECT_EQ(Testo730(salvato.data(), 1257), "321.00");  // 2121 is a work area, not stored
    const auto& traccia = m.Traccia();
    ASSERT_FALSE(traccia.empty());
    EXPECT_EQ(traccia.front(), "SettaAmbiente");
    m.Chiudi();

    // Opened again: the record on file, then deleted.
    MotoreForm di_nuovo(e730::TabellaHookE());
    ASSERT_TRUE(di_nuovo.Apri("730D_E", {}, kLung)) << di_nuovo.Errore();
    EXPECT_TRUE(di_nuovo.Esistente());
    EXPECT_EQ(di_nuovo.Cancella(), 0);
    EXPECT_TRUE(Letto('A').empty());
}

TEST_F(MotoreE, QuadroDelConiugeConIDatiAnagraficiDelConiuge) {
    MotoreForm m(e730::TabellaHookE());
    ASSERT_TRUE(m.Apri("730C_E", {}, kLung)) << m.Errore();
    EXPECT_EQ(m.Record()[0], 'C');
    // The birth data of the spouse's tax code (1982), the declarant's being 1980.
    EXPECT_EQ(e730::fnDatiNascitaDichiarante(m.Record()), 1982);
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(g_flag.quadro, "730C_E");
    EXPECT_FALSE(Letto('C').empty());
    EXPECT_TRUE(Letto('A').empty());
    m.Chiudi();
    MotoreForm d(e730::TabellaHookE());
    ASSERT_TRUE(d.Apri("730D_E", {}, kLung)) << d.Errore();
    EXPECT_EQ(e730::fnDatiNascitaDichiarante(d.Record()), 1980);
}

// An education row of the second declarant of a joint return is the declarant's own: no request
// for the months of dependency; another person's row gets it.
TEST_F(MotoreE, IstruzioneDelSecondoDichiaranteSenzaMesiACarico) {
    constexpr const char* kSecondo = "BNCLRA82B42F205X";
    contesto::ImpostaDati730({1, kSecondo, ""});
    e730::WsbSettaAmbienteRd3Oneri();
    Come730();
    const char* mesi = "non risulta indicato il numero dei mesi a carico";
    struct Caso {
        const char* cf;
        bool chiede;
    };
    for (const Caso c : {Caso{kSecondo, false}, Caso{"VRDGPP70C03L219K", true}}) {
        KelLog_Init();
        std::string riga = Record('v', 1, 2048, suite::CfDichiarante730Demo);
        std::memcpy(riga.data() + 23, c.cf, 16);
        Importo730(riga.data(), 60, "100");
        e730::g_bMesiFA = 0;
        e730::g_nRigheFA = 0;
        e730::sbControlloPercentualeFA(riga.data());
        bool trovato = false;
        for (const auto& v : suite::VociLog()) trovato = trovato || v.testo.find(mesi) != std::string::npos;
        EXPECT_EQ(trovato, c.chiede) << c.cf;
    }
}

}  // namespace
