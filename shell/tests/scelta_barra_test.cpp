// The quadro chooser of the open return: status panel and groups, function bar and its refresh,
// printed status, the chooser's buttons, simulation, the accounting turnover file and the resume
// from a simulation.
#include <gtest/gtest.h>

#include <QTableWidget>

#include "adeguamento.h"
#include "base/clock.h"
#include "base/env.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "lanciatore_fixture.h"
#include "ret/contabilita.h"
#include "ret/dichiarazione_chiusa.h"
#include "ripresasim.h"
#include "services/cancella_dich.h"
#include "services/servizisuite.h"
#include "sessione_fixture.h"
#include "stato_dichiarazione.h"

using namespace prova_sessione;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";

std::vector<std::string> Chiavi(suite::ui::PulsanteBarra& p) {
    std::vector<std::string> v;
    for (int i = 0; i < p.Voci().Count(); ++i) v.push_back(p.Voci()[i].Key);
    return v;
}

class SceltaAperta : public Sessione {
protected:
    void SetUp() override {
        Sessione::SetUp();
        suite::AzzeraContabilita();
        suite::PeriodiSimulazione().clear();
        suite::ChiamateAltriModelli().clear();
        Avvia();
        ASSERT_TRUE(ApriDirettamente(kRossi));
        messaggi_->Pulisci();
    }
    void TearDown() override {
        WfnSetLivelloSimulazione(0);
        suite::FissaOrologio(std::nullopt);
        suite::AzzeraContabilita();
        Sessione::TearDown();
    }
    suite::ui::SceltaQuadri& S() { return *f_->sq; }
    std::string Etichetta(const char* nome) {
        auto* e = S().Etichette().Item(nome);
        return e ? e->Caption() : "<assente>";
    }
    bool Visibile(const char* nome) {
        auto* e = S().Etichette().Item(nome);
        return e && e->Visible();
    }
    void Aggiorna() { f_->sbAggiornaBarraFunzioni(S()); }
    // The declarant's general record with the closing fields given.
    void Chiusura(const char* flag, const char* data, int ora, int min, int sec) {
        auto g = f_->Dichiarazione->RecordGenerale();
        ASSERT_TRUE(g);
        ASSERT_TRUE(g->Field("D4DICHCOMPL").SetValue(flag));
        ASSERT_TRUE(g->Field("D4_C_DATA").SetValue(data));
        ASSERT_TRUE(g->Field("D4_C_ORA").SetValue(ora));
        ASSERT_TRUE(g->Field("D4_C_MIN").SetValue(min));
        ASSERT_TRUE(g->Field("D4_C_SEC").SetValue(sec));
    }
};

}  // namespace

TEST_F(SceltaAperta, LaCostruzioneDaGruppiPannelloEBarraDellaProcedura4) {
    auto& g = S().Gruppi();
    ASSERT_EQ(g.Count(), 3);
    EXPECT_EQ(g[0].Key, "CONIUGE");
    EXPECT_EQ(g[1].Key, "RED");
    EXPECT_EQ(g[2].Key, "CC");
    EXPECT_EQ(g[1].Caption(), "PF (F6)");
    EXPECT_EQ(g[1].ToolTipText(), "Seleziona Redditi PF (F6)");
    EXPECT_EQ(g[1].KeyProcedura(), "740QOV");
    EXPECT_EQ(g[2].KeyProcedura(), "740CC");
    EXPECT_EQ(g.Item("IRAP"), nullptr);
    EXPECT_NE(S().Etichette().Item("AGG_ADDCOM_NON_ESEGUITO"), nullptr);
    EXPECT_EQ(S().Etichette().Item("DichTrust"), nullptr);
    EXPECT_EQ(S().Opzioni() & 0x380, 0x380);
    // Without "\RED5\RD5OK23" the partnership import is there but cannot be chosen.
    auto* rip = S().Pulsanti().Item("RIP");
    ASSERT_NE(rip, nullptr);
    EXPECT_EQ(Chiavi(*rip), (std::vector<std::string>{"RIP_IMPTRASP", "RIP_IMPFAM", "RIP_IMPSOC", "RIP_IMPSTA", "RIP_IMPMCC"}));
    EXPECT_FALSE(rip->Voci().Item("RIP_IMPSOC")->Enabled());
    EXPECT_EQ(rip->Caption(), "Partecipazione   ");
    auto* imu = S().Pulsanti().Item("IMU");
    ASSERT_NE(imu, nullptr);
    EXPECT_EQ(imu->Voci().Item("IMU_SEP1")->Tipo, 2);
    EXPECT_EQ(imu->Voci().Item("IMU_ACCONTO1")->Parametri.Elementi().size(), 5u);
    EXPECT_EQ(S().Pulsanti().Item("ListTel")->Voci().Count(), 3);
    // The refresh after the opening overwrote the placeholders.
    EXPECT_EQ(Etichetta("DichVisto"), "");
    EXPECT_EQ(Etichetta("DichDataChiusura"), "");
    EXPECT_EQ(Etichetta("DichDefinitiva"), "NO");
    Variante nessuno = Variante::Mancante();
    ASSERT_TRUE(f_->RunModule("REDD", "SceltaQuadri", 0, nessuno));
    Fotografa(*S().window(), "scelta_quadri_barra.png");
}

TEST_F(SceltaAperta, LAggiornamentoSegueSimulazioneECopia) {
    WfnSetLivelloSimulazione(1);
    Aggiorna();
    auto* f24 = S().Pulsanti().Item("F24");
    auto* sta = S().Pulsanti().Item("STA");
    EXPECT_EQ(f24->Caption(), "Tabelle");
    EXPECT_EQ(Chiavi(*f24), (std::vector<std::string>{"TAB_1", "TAB_2", "TAB_3", "TAB_4"}));
    EXPECT_EQ(sta->Caption(), "Stampe               ");
    EXPECT_EQ(sta->Voci().Count(), 2);
    EXPECT_EQ(S().Opzioni() & 0x380, 0x300);
    EXPECT_EQ(S().StatoChiusa(), " ");
    for (const char* p : {"IMU", "ListTel", "RIP"}) EXPECT_FALSE(S().Pulsanti().Item(p)->Enabled()) << p;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(S().Bottone(i)->isEnabled()) << i;
    EXPECT_FALSE(Visibile("DichStampata"));
    EXPECT_FALSE(Visibile("DichVistoLabel"));
    EXPECT_EQ(Etichetta("DichInviata"), "");

    WfnSetLivelloSimulazione(0);
    f_->bSiCopia = true;
    Aggiorna();
    EXPECT_EQ(f24->Caption(), "Gestione F24");
    EXPECT_EQ(Chiavi(*f24), (std::vector<std::string>{"F24_LIST", "F24_PRINT", "F24_DEL"}));
    EXPECT_EQ(sta->Voci().Count(), 8);
    EXPECT_EQ(S().Opzioni() & 0x380, 0x380);
    EXPECT_TRUE(Visibile("DichStampata"));
}

TEST_F(SceltaAperta, LAggiornamentoMostraChiusuraVistoEQuadriDaRiconfermare) {
    struct Caso {
        const char* flag;
        const char* data;
        int ora;
        bool riconferme;
        const char* attesa;
    };
    const Caso casi[] = {
        {"X", "20240605", 9, false, "05/06/2024 - 09:07:03"},
        {"X", "20090605", 9, false, ""},  // a year before 2010
        {"X", "20240605", 24, false, ""},  // an hour out of range
        {" ", "20240605", 9, false, ""},  // not closed
        {"X", "20240605", 9, true, ""},  // quadri waiting for re-confirmation
    };
    for (const Caso& c : casi) {
        Chiusura(c.flag, c.data, c.ora, 7, 3);
        for (const char* q : {"740_RN", "740_RV"}) {
            auto& st = f_->Dichiarazione->TrovaQuadro(q)->Stato();
            st.Compilato(c.riconferme);
            st.Abilitato(true);
            st.Confermato(false);
        }
        Aggiorna();
        EXPECT_EQ(Etichetta("DichDataChiusura"), c.attesa) << c.data << " " << c.ora;
        EXPECT_EQ(Etichetta("DichDataChiusuraLabel"), *c.attesa ? "Data chiusura:" : "");
        EXPECT_EQ(Etichetta("QUADRI_DA_CONF"), c.riconferme ? "Quadri da riconfermare: RN RV " : "");
        EXPECT_EQ(S().StatoChiusa(), std::string(c.flag) == "X" ? "X" : " ");
        EXPECT_EQ(S().Pulsanti().Item("RIP")->Voci().Item("RIP_IMPMCC")->Enabled(), std::string(c.flag) != "X");
    }
    struct Visto {
        int v740, v770;
        const char* testo;
    };
    for (const Visto& v : {Visto{-2, 1, "Esonero ISA Redditi, 770"}, Visto{0, 1, "770"}, Visto{1, 0, "Redditi"},
                           Visto{2, 0, ""}}) {
        auto& visti = suite::StatoServizi().vistoConformita;
        visti[std::string(kRossi) + "|740"] = v.v740;
        visti[std::string(kRossi) + "|770"] = v.v770;
        Aggiorna();
        EXPECT_EQ(Etichetta("DichVisto"), v.testo);
    }
}

TEST_F(SceltaAperta, LoStatoStampatoEIFlagManualiDiCR) {
    auto& d = *f_->Dichiarazione;
    for (const auto& q : d.Quadri()) q->Stato().Compilato(false);
    EXPECT_FALSE(fnDichiarazioneStampata(d));
    Aggiorna();
    EXPECT_EQ(Etichetta("DichStampata"), "NO");
    // A compiled, enabled quadro with a record list must be printed.
    auto* fa = d.TrovaQuadro("740_FA");
    fa->Stato().Compilato(true);
    fa->Stato().Abilitato(true);
    fa->Stato().Stampato(false);
    EXPECT_FALSE(fnDichiarazioneStampata(d));
    fa->Stato().Stampato(true);
    EXPECT_TRUE(fnDichiarazioneStampata(d));
    // Excluded: left out whatever its parent says; not enabled but through an enabled parent: in.
    auto* ra1 = d.TrovaQuadro("740_RA1");
    ra1->Stato().Escluso(true);
    EXPECT_FALSE(fnQuadroStampabile(d, *ra1));
    ra1->Stato().Escluso(false);
    ra1->Stato().Abilitato(false);
    d.TrovaQuadro("740_RA")->Stato().Abilitato(true);
    EXPECT_TRUE(fnQuadroStampabile(d, *ra1));

    // Quadro CR without a record: every manual flag false and the date empty; the code is 1.
    suite::FissaOrologio(suite::DataOra{2024, 6, 5, 9, 7, 3});
    auto& cr = d.TrovaQuadro("740_CR")->Stato();
    cr.Stampato(true);
    cr.Escluso(true);
    std::string chiave = "740_CR";
    int codice = 0;
    d.AggiornamentoFlagQuadroManuale(chiave, codice);
    EXPECT_EQ(codice, 1);
    EXPECT_FALSE(cr.Stampato());
    EXPECT_FALSE(cr.Escluso());
    EXPECT_FALSE(cr.Compilato());
    EXPECT_EQ(cr.DataStampa(), "");
}

TEST_F(SceltaAperta, IlPulsanteZeroChiudeERiapreLaDichiarazione) {
    suite::FissaOrologio(suite::DataOra{2024, 6, 5, 9, 7, 3});
    S().PremiPulsante(0);  // "Chiudi Dichiarazione" asks to close: flag "X"
    Attendi();
    EXPECT_TRUE(f_->Dichiarazione->DichiarazioneChiusa());
    EXPECT_EQ(S().StatoChiusa(), "X");
    EXPECT_EQ(S().Bottone(0)->text().toStdString(), "Dichiarazione Chiusa");
    EXPECT_FALSE(S().Pulsanti().Item("RIP")->Voci().Item("RIP_IMPMCC")->Enabled());
    EXPECT_EQ(Etichetta("DichDataChiusura"), "05/06/2024 - 09:07:03");
    // Kept in the archive: a new opening reads it closed.
    long c = 0;
    ASSERT_TRUE(f_->Dichiarazione->ApriDichiarante(kRossi, c));
    EXPECT_EQ(f_->Dichiarazione->RecordGenerale()->Field("D4DICHCOMPL").Testo(), "X");

    S().PremiPulsante(0);  // reopen: flag " "
    Attendi();
    EXPECT_FALSE(f_->Dichiarazione->DichiarazioneChiusa());
    EXPECT_EQ(S().StatoChiusa(), " ");
    EXPECT_TRUE(S().Pulsanti().Item("RIP")->Voci().Item("RIP_IMPMCC")->Enabled());

    // A procedure without a closing routine refuses: Cancel, and the states are not read again.
    f_->m_ClMdi->Procedura = 7;
    bool cancel = false;
    f_->sq_BTNClick(0, "X", cancel);
    EXPECT_TRUE(cancel);
    f_->m_ClMdi->Procedura = 4;
    // Buttons 2 and 3 reach the frame's commands: the cadastre import (no module installed: only
    // the quadri states are updated, with no quadro current afterwards); the declarant has no ISA
    // sheet, so the popup's item designates none and nothing opens. The group selection puts
    // procedure 4 back.
    cancel = false;
    f_->Dichiarazione->QuadroAttivo("740_FD");
    f_->sq_BTNClick(2, "", cancel);
    EXPECT_EQ(f_->Dichiarazione->QuadroAttivo(), "");
    {
        RispostaModale nessuna;
        f_->m_MenuSQ_PopUpClick(3, "", "ISA|8.5");
        EXPECT_TRUE(nessuna.titoli.empty());
    }
    f_->Dichiarazione->QuadroAttivo("740_FD");
    f_->m_MenuSQ_PopUpClick(1, "", "CATASTO|2");
    EXPECT_EQ(f_->Dichiarazione->QuadroAttivo(), "");
    f_->m_ClMdi->ProceduraAttiva = 9;
    f_->sq_SelezioneProcedura("740CC");
    EXPECT_EQ(f_->m_ClMdi->ProceduraAttiva, 4);
}

TEST_F(SceltaAperta, LaSimulazioneSiCreaSiLasciaEFallisceVersoLaDichiarazione) {
    std::vector<std::string> create;
    Adeguamento().creaSimulazione = [&](std::int32_t, const char* cf, const char*) {
        create.emplace_back(cf);
        return 0;
    };
    bool cancel = false;
    f_->sq_AzioniSimulazione(1, 1, cancel);
    EXPECT_EQ(WfnGetLivelloSimulazione(), 1);
    EXPECT_EQ(suite::AmbienteLeggi("SIM_PATH").value_or("?"), "REDDITI/SIM01");
    EXPECT_EQ(create, std::vector<std::string>{kRossi});
    EXPECT_EQ(f_->Dichiarazione->Dichiarante().CodiceFiscale(), kRossi);
    EXPECT_TRUE(f_->Dichiarazione->DichiaranteAperto());
    EXPECT_EQ(S().Pulsanti().Item("F24")->Caption(), "Tabelle");
    Fotografa(*S().window(), "scelta_quadri_simulazione.png");

    // Back to the return proper.
    f_->sq_AzioniSimulazione(0, 0, cancel);
    EXPECT_EQ(WfnGetLivelloSimulazione(), 0);
    EXPECT_EQ(suite::AmbienteLeggi("SIM_PATH").value_or("?"), "");
    EXPECT_TRUE(f_->Dichiarazione->DichiaranteAperto());

    // Deleting at level 0 deletes nothing and stays where it is.
    f_->RegistroChiamate.clear();
    f_->sq_AzioniSimulazione(2, 0, cancel);
    EXPECT_TRUE(f_->RegistroChiamate.empty());

    // A failing structure step: the message, level 0, the library never called.
    create.clear();
    suite::StatoServizi().erroreStrutturaSimulazione = 5;
    f_->sq_AzioniSimulazione(1, 2, cancel);
    EXPECT_TRUE(create.empty());
    EXPECT_EQ(WfnGetLivelloSimulazione(), 0);
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Si è verificato un errore durante la creazione di simulazione."});
    suite::StatoServizi().erroreStrutturaSimulazione = 0;

    // The questions of the chooser.
    f_->sq_AzioniSimulazione(3, 0, cancel);
    EXPECT_TRUE(cancel);
    cancel = false;
    f_->sq_AzioniSimulazione(4, 0, cancel);
    EXPECT_TRUE(cancel);
}

TEST_F(SceltaAperta, LaDomandaIMUUnaVoltaConITerreniCompilati) {
    Adeguamento().creaSimulazione = [](std::int32_t, const char*, const char*) { return 0; };
    bool cancel = false;
    // Neither RA1 nor RB1 compiled: no question, ADETEFA empty.
    f_->Dichiarazione->TrovaQuadro("740_RA1")->Stato().Compilato(false);
    f_->Dichiarazione->TrovaQuadro("740_RB1")->Stato().Compilato(false);
    f_->sq_AzioniSimulazione(1, 1, cancel);
    EXPECT_TRUE(messaggi_->Testi().empty());
    EXPECT_EQ(suite::AmbienteLeggi("ADETEFA").value_or("?"), "");
    f_->sq_AzioniSimulazione(0, 0, cancel);
    // RA1 compiled: one question; Yes takes the "IMU" section.
    f_->Dichiarazione->TrovaQuadro("740_RA1")->Stato().Compilato(true);
    messaggi_->Accoda(suite::vbYes);
    f_->sq_AzioniSimulazione(1, 1, cancel);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_EQ(suite::AmbienteLeggi("ADETEFA").value_or("?"), "IMU");
}

TEST_F(SceltaAperta, IlFileDelFatturatoDaContabilita) {
    // Declarant 7 (ROSSI) has two agricultural activities: one record, the sum of both.
    auto leggi = [] {
        std::map<int, std::string> v;
        int h = isamoo("/usr/diz4/cntiva", "r", "m");
        if (h < 0) return v;
        std::string r(128, ' ');
        for (int st = isamrf(h, r.data(), 0); st == 0; st = isamrn(h, r.data(), 0)) {
            char t[32];
            cfload(t, r.data(), 2, 7, 5, 12, 0);
            v[ldint(r.data())] = t;
        }
        isamcl(h);
        return v;
    };
    suite::ContabilitaCorrente().aziende[3] = {{"011300", true, 400, false}};
    f_->Dichiarazione->Chiudi();
    f_->Dichiarazione->Dichiarante().CodiceAzienda(0);
    f_->sbAggiornaFatturatoContabilita(false);
    EXPECT_EQ(leggi(), (std::map<int, std::string>{{3, "400"}, {7, "3500"}}));
    // With declarant 7 open only its record stays.
    ASSERT_TRUE(ApriDirettamente(kRossi));
    f_->sbAggiornaFatturatoContabilita(false);
    EXPECT_EQ(leggi(), (std::map<int, std::string>{{7, "3500"}}));
    // A calculation that fails for one activity gives that company no record.
    suite::ContabilitaCorrente().aziende[7][1].calcoloFallisce = true;
    f_->sbAggiornaFatturatoContabilita(false);
    EXPECT_TRUE(leggi().empty());
    // An error in the middle of the run leaves the old content whole.
    suite::ContabilitaCorrente().aziende[7][1].calcoloFallisce = false;
    f_->sbAggiornaFatturatoContabilita(false);
    suite::ContabilitaCorrente().letturaInErrore = true;
    f_->sbAggiornaFatturatoContabilita(false);
    EXPECT_EQ(leggi(), (std::map<int, std::string>{{7, "3500"}}));
    // Asked once, with the adaptation's marker present: not even looked at.
    suite::ContabilitaCorrente().letturaInErrore = false;
    std::ofstream(*suite::RisolviPercorso("\\DIZ4\\rd4uv223")) << "x";
    suite::ContabilitaCorrente().letture.clear();
    f_->sbAggiornaFatturatoContabilita(true);
    EXPECT_TRUE(suite::ContabilitaCorrente().letture.empty());
}

TEST_F(SceltaAperta, LaRipresaDaSimulazione) {
    // The declarant's simulation 1: his register record, and RF and RH with records of their
    // own, from which their state there is derived. The return itself has neither.
    ASSERT_EQ(WfnCreaStrutturaSimulazione("740", 1), 0);
    {
        std::string a(2048, ' ');
        a[0] = 'A';
        a.replace(1, 16, kRossi);
        const int proprio = RED_isamoo("/usr/diz4/anag4|S_0", "r", "m");
        ASSERT_GE(proprio, 0);
        ASSERT_EQ(isamrk(proprio, a.data(), 0), 0);
        isamcl(proprio);
        const int h = RED_isamoo("/usr/diz4/anag4|S_1", "u", "m");
        ASSERT_GE(h, 0);
        EXPECT_EQ(isamwa(h, a.data()), 0);
        isamcl(h);
    }
    for (const char* archivio : {"/usr/diz4/qf|S_1", "/usr/diz4/qh|S_1"}) {
        std::string r(2048, ' ');
        r[0] = 'A';
        r.replace(1, 16, kRossi);
        r[17] = '1';
        stint(1, r.data() + 18);
        const int h = RED_isamoo(archivio, "u", "m");
        ASSERT_GE(h, 0) << archivio;
        EXPECT_EQ(isamwa(h, r.data()), 0) << archivio;
        isamcl(h);
    }
    std::vector<std::string> passate;
    int esito = 0;
    Adeguamento().ripresaSimulazione = [&](const std::string& m, const char* cf, const char* lista) {
        passate.push_back(m + " " + cf + " " + lista);
        return esito;
    };
    {
        frmRipresaSIM dialogo(f_);
        dialogo.show();
        Attendi();
        ASSERT_TRUE(dialogo.Caricato());
        std::vector<std::string> chiavi;
        for (const auto& v : dialogo.Elenco()) chiavi.push_back(v.chiave);
        for (const char* mai : {"740_RN", "740_RV", "740_RR", "740_RA", "740_RB"})
            EXPECT_EQ(std::count(chiavi.begin(), chiavi.end(), mai), 0) << mai;
        // Compiled quadri come chosen; unchecking them all disables "Elabora".
        int rh = -1, rf = -1;
        for (int i = 0; i < static_cast<int>(chiavi.size()); ++i) {
            if (chiavi[static_cast<size_t>(i)] == "740_RH") rh = i;
            if (chiavi[static_cast<size_t>(i)] == "740_RF") rf = i;
        }
        ASSERT_GE(rh, 0);
        ASSERT_GE(rf, 0);
        EXPECT_TRUE(dialogo.Elenco()[static_cast<size_t>(rh)].s);
        for (int i = 0; i < static_cast<int>(chiavi.size()); ++i)
            if (dialogo.Elenco()[static_cast<size_t>(i)].s) dialogo.Commuta(i);
        EXPECT_FALSE(dialogo.PulsanteElabora()->isEnabled());
        // A quadro not compiled cannot be chosen.
        for (int i = 0; i < static_cast<int>(chiavi.size()); ++i)
            if (dialogo.Elenco()[static_cast<size_t>(i)].d) {
                dialogo.Commuta(i);
                EXPECT_FALSE(dialogo.Elenco()[static_cast<size_t>(i)].s);
                break;
            }
        dialogo.Commuta(std::min(rh, rf));
        dialogo.Commuta(std::max(rh, rf));
        EXPECT_TRUE(dialogo.PulsanteElabora()->isEnabled());
        Fotografa(dialogo, "ripresa_simulazione.png");
        esito = 1;
        dialogo.Elabora();
    }
    // Rows follow the dictionary's order: RF before RH.
    ASSERT_EQ(passate.size(), 1u);
    EXPECT_EQ(passate[0], "740 " + std::string(kRossi) + " 740_RF|740_RH|");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Elaborazione interrotta per errore."});
    // The simulation was read at its level, and the suite is back in the return.
    EXPECT_EQ(WfnGetLivelloSimulazione(), 0);
    EXPECT_FALSE(f_->Dichiarazione->Quadro("740_RF")->Stato().Compilato());
    // A resume that succeeds says which quadri it took back.
    messaggi_->Pulisci();
    esito = 0;
    {
        frmRipresaSIM dialogo(f_);
        dialogo.show();
        Attendi();
        for (int i = 0; i < static_cast<int>(dialogo.Elenco().size()); ++i)
            if (dialogo.Elenco()[static_cast<size_t>(i)].s != (dialogo.Elenco()[static_cast<size_t>(i)].chiave == "740_RH"))
                dialogo.Commuta(i);
        dialogo.Elabora();
    }
    EXPECT_EQ(passate.back(), "740 " + std::string(kRossi) + " 740_RH|");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Elaborazione eseguita con successo.\n\n"
                                                           "Quadri ripresi dalla simulazione:\n"
                                                           "Quadro RH - Redditi di partecipazione"});
    // Without a simulation of the declarant the list is empty.
    messaggi_->Pulisci();
    WfnSetLivelloSimulazione(1);
    WfnCancellaDich740(kRossi);
    WfnSetLivelloSimulazione(0);
    {
        frmRipresaSIM senza(f_);
        senza.show();
        Attendi();
        EXPECT_TRUE(senza.Elenco().empty());
        EXPECT_FALSE(senza.PulsanteElabora()->isEnabled());
    }
    // A studies year before 2021 lists nothing.
    suite::StatoServizi().anniStudio["740"] = 2020;
    suite::StatoServizi().anniStudio["QOV"] = 2020;
    frmRipresaSIM vuoto(f_);
    vuoto.show();
    Attendi();
    EXPECT_TRUE(vuoto.Elenco().empty());
    EXPECT_FALSE(vuoto.PulsanteElabora()->isEnabled());
}
