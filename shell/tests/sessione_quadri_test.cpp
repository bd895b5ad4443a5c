// The launch guard of the quadro chooser, the follow-on quadri of RN, and the checks of the
// archives at the first activation and before a declarant is chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <tuple>
#include <fstream>

#include "base/errore.h"
#include "base/resolver.h"
#include "estinto.h"
#include "menu/cltoolbar.h"
#include "generiche.h"
#include "settings/impostazioni.h"
#include "statusbar.h"
#include "sessione_fixture.h"
#include "services/servizisuite.h"

using namespace prova_sessione;
namespace fs = std::filesystem;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";
constexpr const char* kTabellaSuperata =
    "La tabella \"Priorità Debiti/Crediti\" non è aggiornata, contattare l'assistenza.";
constexpr const char* kPatchFallite =
    "Si sono verificati degli errori nella fase di aggiornamento o l'aggiornamento è in esecuzione su "
    "un altro terminale.\r\nE' necessario riavviare la procedura.";

void AnnoTabellaDebitiCrediti(int anno) {
    ScriviRecord("redtabdc", {{"DEBCRE2_TIPO", "D"}, {"DEBCRE2_ANNO", std::to_string(anno)}});
}

}  // namespace

class LancioQuadri : public Sessione {
protected:
    void Apri() {
        Avvia();
        ASSERT_TRUE(ApriDirettamente(kRossi));
        messaggi_->Pulisci();
        // Every launch the chooser starts, by the key it makes active.
        f_->sq->BeforeQuadroLanciato.Collega([this](const std::string&, std::int16_t, Variante&, const std::string&,
                                                    bool&) { lanciati_.push_back(f_->Dichiarazione->QuadroAttivo()); });
    }
    std::vector<std::string> lanciati_;
};

TEST_F(LancioQuadri, UnParametroNotActivateRifiutaIlQuadro) {
    Apri();
    f_->Dichiarazione->QuadroAttivo("740_RP");
    Variante parametri = Variante::Testi({"X", "NOT_ACTIVATE"});
    bool cancel = false;
    f_->SQ_BeforeQuadroLanciato("FormMotore.740_RP", 0, parametri, "740_RP", cancel);
    EXPECT_TRUE(cancel);
    EXPECT_FALSE(f_->bLancioQuadroInCorso);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Quadro non attivo!");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Informazione);
    // Twice in the arguments, twice the message.
    messaggi_->Pulisci();
    EXPECT_FALSE(fnVerificaQuadroAttivabile(Variante::Testi({"NOT_ACTIVATE", "NOT_ACTIVATE"})));
    EXPECT_EQ(messaggi_->Mostrati().size(), 2u);
    EXPECT_TRUE(fnVerificaQuadroAttivabile());
}

TEST_F(LancioQuadri, UnaTabellaDebitiCreditiDiUnAltroAnnoRifiutaIlQuadroCC) {
    AnnoTabellaDebitiCrediti(2022);
    Apri();
    // The check at entry has warned already.
    EXPECT_FALSE(f_->sq->LanciaQuadro("740_CC"));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{kTabellaSuperata});
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_TRUE(FinestraForm() == nullptr);
    // Quadri outside the table are not checked; the table of this release lets CC through to its
    // host (which has nothing to open it with).
    messaggi_->Pulisci();
    AnnoTabellaDebitiCrediti(rilascio::AnnoDichiarazione);
    EXPECT_FALSE(f_->fnTabellaDebCreNonAggiornata("740_CC"));
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    // Debug mode does not check.
    AnnoTabellaDebitiCrediti(2022);
    suite::AmbienteImposta("KELDEBUG", "1");
    EXPECT_FALSE(f_->fnTabellaDebCreNonAggiornata(""));
    suite::AmbienteCancella("KELDEBUG");
    EXPECT_TRUE(f_->fnTabellaDebCreNonAggiornata(""));
}

TEST_F(LancioQuadri, RNRegistratoEChiusoApreRVUnaVolta) {
    Apri();
    // The chooser shown, as the menu shows it for the open declarant.
    Variante nessuno = Variante::Mancante();
    ASSERT_TRUE(f_->RunModule("REDD", "SceltaQuadri", 0, nessuno));
    Attendi();
    Fotografa(*f_, "rn_prima.png");
    messaggi_->Pulisci();
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_RN"));
    EXPECT_EQ(fnLeggiImpostazione("Settings", "LastQuadroExitState", "?"), "NONE");
    auto* rn = FinestraForm();
    ASSERT_NE(rn, nullptr);
    ASSERT_EQ(rn->Salva(), EsitoRegistrazione::Salvato) << messaggi_->Testi().size();
    Attendi();
    // RV is launched once, in the form window (a plain quadro), and the setting is disarmed again.
    EXPECT_EQ(lanciati_, (std::vector<std::string>{"740_RN", "740_RV"}));
    EXPECT_TRUE(f_->Dichiarazione->Quadro("740_RN")->Stato().Compilato());
    EXPECT_EQ(fnLeggiImpostazione("Settings", "LastQuadroExitState", "?"), "NONE");
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    suite::ui::FinestraMotore* rv = nullptr;
    for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
        if (auto* w = qobject_cast<suite::ui::FinestraMotore*>(s->widget()); w && w->Motore().Quadro() == "740_RV")
            rv = w;
    ASSERT_NE(rv, nullptr);
    ASSERT_TRUE(rv->ChiudiQuadro());
    Attendi();
    // The chooser stays drawn.
    QMdiSubWindow* scelta = f_->MdiClient1->findChild<QMdiSubWindow*>("FinestraSceltaQuadri");
    ASSERT_NE(scelta, nullptr);
    EXPECT_TRUE(scelta->isVisible());
    EXPECT_TRUE(f_->sq->isVisible());
    Fotografa(*f_, "rn_dopo_registrazione.png");
    // A quadro that nothing in this program opens is skipped with the message that it has no
    // panel here, not offered as a workstation fault.
    messaggi_->Pulisci();
    EXPECT_FALSE(f_->fnQuadroApribile("740_PRE"));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Il quadro PRE non ha un pannello in questo programma: non viene aperto.");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Informazione);
    messaggi_->Pulisci();
    EXPECT_TRUE(f_->fnQuadroApribile("740_RV"));
    EXPECT_TRUE(messaggi_->Mostrati().empty());

    // Opened again and closed without a save, RN chains nothing.
    lanciati_.clear();
    messaggi_->Pulisci();
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_RN"));
    ASSERT_NE(FinestraForm(), nullptr);
    ASSERT_TRUE(FinestraForm()->ChiudiQuadro());
    Attendi();
    EXPECT_EQ(lanciati_, std::vector<std::string>{"740_RN"});
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
}

TEST_F(LancioQuadri, InModalitaInternaIlQuadroApertoERegistratoEIlPannelloChiusaLoSegue) {
    Apri();
    suite::AmbienteImposta("KEL", "KELPROVA");
    f_->sq->StatoChiusa("X");
    auto attivo = [] { return suite::LeggiImpostazione("KelDeactivator", "General", "QuadroAttivo", "?"); };
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_RN"));
    EXPECT_EQ(attivo(), "740_RN");
    EXPECT_TRUE(f_->m_ClMdi->ClStatusBar()->Pannello(5)->isVisibleTo(f_));
    // The quadro needs the declarant: the substitute subject dialog was asked (and asked nothing).
    ASSERT_NE(f_->m_frmEstinto, nullptr);
    EXPECT_FALSE(f_->m_frmEstinto->Annullato);
    ASSERT_TRUE(FinestraForm()->ChiudiQuadro());
    Attendi();
    EXPECT_EQ(attivo(), "");
    EXPECT_FALSE(f_->m_ClMdi->ClStatusBar()->Pannello(5)->isVisibleTo(f_));
    suite::AmbienteCancella("KEL");
}

TEST_F(LancioQuadri, InSimulazioneSiOffreIlRiportoDalQuadroDellaDichiarazione) {
    Apri();
    // RP carries over into a simulation; compiled in the return proper, not in the simulation.
    DescrittoreQuadro* rp = f_->Dichiarazione->Quadro("740_RP");
    rp->Stato().Compilato(false);
    rp->Stato().CompilatoOriginale(true);
    f_->Dichiarazione->QuadroAttivo("740_RP");
    std::vector<std::tuple<int, std::string, std::string>> simulazioni;
    Adeguamento().creaSimulazione = [&](std::int32_t p, const char* cf, const char* q) {
        simulazioni.emplace_back(p, cf, q);
        return 1;
    };
    WfnSetLivelloSimulazione(1);
    messaggi_->Accoda(suite::vbYes);
    Variante parametri = Variante::Mancante();
    bool cancel = false;
    f_->SQ_BeforeQuadroLanciato("FormMotore.740_RP", 0, parametri, "740_RP", cancel);
    WfnSetLivelloSimulazione(0);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(f_->bLancioQuadroInCorso);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Si desidera effettuare il riporto dei dati dalla dichiarazione 2023 ?"});
    EXPECT_EQ(simulazioni, (std::vector<std::tuple<int, std::string, std::string>>{{4, kRossi, "740_RP"}}));
    EXPECT_EQ(suite::AmbienteLeggi("ADETEFA").value_or("?"), "");
    EXPECT_FALSE(f_->Dichiarazione->InElaborazione());
    // Answered No: nothing is carried, the launch goes on all the same.
    simulazioni.clear();
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    WfnSetLivelloSimulazione(1);
    f_->SQ_BeforeQuadroLanciato("FormMotore.740_RP", 0, parametri, "740_RP", cancel);
    WfnSetLivelloSimulazione(0);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(simulazioni.empty());
    f_->SQ_AfterQuadroLanciato("FormMotore.740_RP", 0, parametri, "740_RP", true);
    EXPECT_FALSE(f_->bLancioQuadroInCorso);
}

class ControlliIngresso : public Sessione {
protected:
    // The entry patches answer `fallite` (or raise `errore`), and their calls are counted.
    void Patch(int fallite, std::optional<Errore> errore = std::nullopt) {
        Adeguamento().patchIngresso = [this, fallite, errore](std::int32_t) {
            ++chiamatePatch_;
            if (errore) throw *errore;
            return fallite;
        };
    }
    int chiamatePatch_ = 0;
};

TEST_F(ControlliIngresso, IlModuloBaseRicostruitoLoDice) {
    suite::StatoServizi().adeguamentoBase = 1;
    Patch(0);
    messaggi_->Accoda(suite::vbYes);
    Avvia();
    ASSERT_EQ(messaggi_->Mostrati().size(), 2u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "E' necessario eseguire un adeguamento modulo base.\r\nSi vuole procedere?");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, kTitolo);
    EXPECT_EQ(messaggi_->Mostrati()[0].pulsanti, suite::Pulsanti::SiNo);
    EXPECT_EQ(messaggi_->Mostrati()[0].predefinito, 1);
    EXPECT_EQ(messaggi_->Mostrati()[1].testo, "Adeguamento effettuato con successo.");
    EXPECT_EQ(messaggi_->Mostrati()[1].titolo, "Adeguamento Modulo Base");
    EXPECT_EQ(messaggi_->Mostrati()[1].icona, suite::Icona::Informazione);
    // The exclusive hold is given up; the suite still reports the base module not adapted, so
    // the later checks do not run.
    EXPECT_EQ(suite::HoldsSemaforoProcesso(), 0);
    EXPECT_EQ(f_->m_oSemaforo, nullptr);
    EXPECT_EQ(chiamatePatch_, 0);
    EXPECT_FALSE(f_->Scaricato());
}

TEST_F(ControlliIngresso, LePatchFalliteRifiutanoLaSceltaSeguente) {
    Patch(2);
    Avvia();
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{kPatchFallite});
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Critico);
    // The next choice runs the patches again and is refused: no dialog.
    messaggi_->Pulisci();
    EXPECT_FALSE(ScegliDichiarante("ROSSI") && !CodiceFiscaleAperto().empty());
    EXPECT_TRUE(finestre_.empty());
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{kPatchFallite});
    EXPECT_EQ(CodiceFiscaleAperto(), "");
    EXPECT_EQ(chiamatePatch_, 2);
    // The patches done, the choice goes on.
    Patch(0);
    messaggi_->Pulisci();
    ScegliDichiarante("ROSSI");
    EXPECT_EQ(CodiceFiscaleAperto(), kRossi);
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

TEST_F(ControlliIngresso, UnErroreDellaChiamataDellePatchContaComeFallita) {
    Patch(0, Errore(53, "Impossibile trovare il file"));
    Avvia();
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{kPatchFallite});
    messaggi_->Pulisci();
    ScegliDichiarante("ROSSI");
    EXPECT_TRUE(finestre_.empty());
    EXPECT_EQ(CodiceFiscaleAperto(), "");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{kPatchFallite});
    // The return is not left busy.
    EXPECT_FALSE(f_->Dichiarazione->InElaborazione());
}

TEST_F(ControlliIngresso, GliArchiviCopiatiChiedonoSeProseguire) {
    auto posa = [this](const fs::path& relativo) {
        fs::create_directories((radice_ / relativo).parent_path());
        std::ofstream(radice_ / relativo) << "1\n";
    };
    posa("REDDITI/DDRR22/SPICOPIA");
    posa("diz4/RD4SPI23");
    messaggi_->Accoda(suite::vbNo);
    Avvia();
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    const auto& m = messaggi_->Mostrati()[0];
    EXPECT_EQ(m.testo,
              "E’ stata effettuata la copia degli archivi redditi, pertanto nuovi inserimenti e/o modifiche da "
              "effettuare in archivio devono essere effettuati nei programmi di Copia, in quanto i dati riportati a "
              "nuovo nei prodotti del 2023 saranno letti proprio dagli archivi Copia Redditi.\r\n\r\n"
              "Si vuole proseguire?");
    EXPECT_EQ(m.titolo, "Attenzione!!");
    EXPECT_EQ(m.icona, suite::Icona::Esclamazione);
    EXPECT_EQ(m.pulsanti, suite::Pulsanti::SiNo);
    EXPECT_EQ(m.predefinito, 1);
    // No ends the program.
    EXPECT_TRUE(f_->Scaricato());
}

TEST_F(ControlliIngresso, LaCopiaConfermataNonAvvisa) {
    // (The copy-confirmed marker also tells the adaptation library that the archives are
    // adapted, and its entry patches would then run on this root: they are not the subject.)
    Patch(0);
    for (const char* relativo : {"REDDITI/DDRR22/SPICOPIA", "diz4/RD4SPI23", "diz4/RD4OK23"}) {
        fs::create_directories((radice_ / relativo).parent_path());
        std::ofstream(radice_ / relativo) << "1\n";
    }
    Avvia();
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    EXPECT_FALSE(f_->Scaricato());
}

TEST_F(ControlliIngresso, PrimaDellaSceltaGliArchiviNonAdeguatiLaRifiutano) {
    Avvia();
    struct Caso {
        const char* nome;
        std::function<void(suite::StatoServiziSuite&)> imposta;
        std::vector<std::string> testi;
    } casi[] = {
        {"modulo base", [](auto& s) { s.adeguamentoBase = 1; },
         {"Eseguire l'adeguamento di Modulo Base dai lavori di servizio."}},
        // The suite's own checks speak for themselves: no message of the frame.
        {"archivi 740", [](auto& s) { s.adeguamentoU740 = 1; }, {}},
        {"studio illeggibile", [](auto& s) { s.studioLeggibile = false; }, {}},
    };
    for (const auto& c : casi) {
        suite::AzzeraStatoServizi();
        c.imposta(suite::StatoServizi());
        messaggi_->Pulisci();
        ScegliDichiarante("ROSSI");
        EXPECT_TRUE(finestre_.empty()) << c.nome;
        EXPECT_EQ(CodiceFiscaleAperto(), "") << c.nome;
        EXPECT_EQ(messaggi_->Testi(), c.testi) << c.nome;
        EXPECT_EQ(f_->m_ClToolbar->Pulsante("AttivaNuovoMenu")->isEnabled(), true) << c.nome;
    }
    // "CambiaDichiarante" opens the choice without the checks.
    messaggi_->Pulisci();
    {
        RispostaModale risposta(Scelta("ROSSI"));
        Variante nessuno = Variante::Mancante();
        f_->RunModule("REDD", "CambiaDichiarante", 0, nessuno);
        EXPECT_EQ(risposta.titoli.size(), 1u);
    }
    EXPECT_EQ(CodiceFiscaleAperto(), kRossi);
    EXPECT_FALSE(f_->m_ClToolbar->Pulsante("AttivaNuovoMenu")->isEnabled());
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}
