// The main road on the demo data root: the program starts, the user opens the quadro chooser, looks
// a declarant up in "Selezione Dichiarante", opens its return and launches a quadro; another
// workstation on the same root cannot take that declarant until it is closed.
#include <gtest/gtest.h>

#include <QSysInfo>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/tests/processo_figlio.h"
#include "sessione_fixture.h"
#include "services/messaggi.h"
#include "menu/kelmenuctl.h"
#include "menu/menu.h"
#include "settings/impostazioni.h"
#include "ui/outlbar.h"

using namespace prova_sessione;
namespace fs = std::filesystem;

namespace {

constexpr const char* kCfRossi = "RSSMRA80A01H501U";

// The other workstation's report line: "<what> aperto=<0|1> cf=<tax code> semafori=<n> messaggi=<n>",
// then the first message shown, in brackets.
void Riferisci(const std::string& cosa, frmMdiDravonWindows& f, suite::ServizioMessaggiCopione& m) {
    const bool aperto = !f.m_ClMdi->DichiaranteCorrente().CodiceFiscale().empty();
    std::string riga = cosa + " aperto=" + (aperto ? "1" : "0") + " cf=" + f.m_ClMdi->DichiaranteCorrente().CodiceFiscale() +
                       " semafori=" + std::to_string(suite::HoldsSemaforoProcesso()) +
                       " messaggi=" + std::to_string(m.Mostrati().size()) +
                       (m.Mostrati().empty() ? std::string() : " [" + m.Mostrati().front().testo + "]") + "\n";
    [[maybe_unused]] auto n = ::write(ProcessoFiglio::DescrittoreRapporto, riga.data(), riga.size());
}

bool AttendiFile(const fs::path& p, int secondi) {
    for (int i = 0; i < secondi * 100; ++i) {
        if (fs::exists(p)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QApplication::processEvents();
    }
    return false;
}

}  // namespace

class Percorso : public Sessione {};

// The other workstation: a frame of its own on the root the first one names (SESSIONE_RADICE),
// with settings of its own. It chooses ROSSI, reports, waits for SESSIONE_PROSEGUI, chooses
// ROSSI again and reports again.
class Postazione : public Sessione {
public:
    void TestBody() override {}
    void Esegui(const fs::path& r, const fs::path& prosegui) {
        AmbienteShell::SetUp();
        RegistraLibrerieProgramma();
        radice_ = r;
        suite::SalvaImpostazione(suite::RadiceRegistro(), "General", "PathARC", radice_.string());
        suite::ImpostaRadiceDati(radice_);
        auto* f = Avvia();
        ScegliDichiarante("ROSSI");
        Riferisci("primo", *f, *messaggi_);
        messaggi_->Pulisci();
        if (AttendiFile(prosegui, 60)) {
            ScegliDichiarante("ROSSI");
            Riferisci("secondo", *f, *messaggi_);
        }
        Sessione::TearDown();
    }
};

TEST(SessioneFiglio, Esegui) {
    const char* radice = std::getenv("SESSIONE_RADICE");
    if (!radice) GTEST_SKIP() << "the second workstation of Percorso.*";
    Postazione p;
    p.Esegui(radice, std::getenv("SESSIONE_PROSEGUI"));
}

TEST_F(Percorso, DallAvvioAlQuadroApertoConIlDichiaranteBloccato) {
    // Start: the first activation asks nothing.
    Avvia();
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    EXPECT_FALSE(f_->bPrimaAttivazione);
    EXPECT_EQ(Caption(), kTitolo);

    // "SceltaQuadri" asks for a declarant in the frame's own dialog; ROSSI is searched and chosen.
    ScegliDichiarante("ROSSI", "sessione_selezione_dichiarante.png");
    EXPECT_EQ(finestre_, std::vector<std::string>{"Selezione Dichiarante"});
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    EXPECT_EQ(CodiceFiscaleAperto(), kCfRossi);
    EXPECT_EQ(Caption(), "Diduzud Aderere Rudazuv - [7] RSSMRA80A01H501U - ROSSI MARIO");
    // Locked against the other workstations, and the workstation's hold taken.
    EXPECT_EQ(StatoBlocco(kCfRossi), -2);
    ASSERT_NE(f_->m_oSemaforo, nullptr);
    EXPECT_TRUE(f_->m_oSemaforo->Tenuto());

    // The chooser lists the quadri of the individual return.
    ASSERT_NE(f_->sq, nullptr);
    EXPECT_TRUE(f_->sq->Visibile());
    EXPECT_EQ(f_->sq->KeyProceduraCorrente(), "740QOV");
    const auto elencati = f_->sq->QuadriElencati();
    for (const char* q : {"740_FD", "740_RP", "740_RN", "740_RV"})
        EXPECT_NE(std::find(elencati.begin(), elencati.end(), q), elencati.end()) << q;
    for (const auto& q : elencati) EXPECT_EQ(f_->Dichiarazione->Quadro(q)->KeyProcedura(), "740QOV") << q;
    Fotografa(*f_, "sessione_scelta_quadri.png");

    // Launching "740_RN" opens its form window.
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_RN"));
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    auto* rn = FinestraForm();
    ASSERT_NE(rn, nullptr);
    EXPECT_TRUE(rn->Aperta());
    EXPECT_EQ(rn->Motore().Quadro(), "740_RN");
    EXPECT_FALSE(f_->bLancioQuadroInCorso);
    Fotografa(*f_, "sessione_quadro_740_RN.png");
    ASSERT_TRUE(rn->ChiudiQuadro());
    Attendi();

    // Another workstation choosing ROSSI is refused and told who holds him; it holds nothing.
    const fs::path prosegui = base_ / "prosegui";
    ProcessoFiglio altro("SessioneFiglio.Esegui",
                         {"SESSIONE_RADICE=" + radice_.string(), "SESSIONE_PROSEGUI=" + prosegui.string()});
    ASSERT_GT(altro.pid, 0);
    EXPECT_EQ(altro.Riga(60), "primo aperto=0 cf= semafori=0 messaggi=1 [Il dichiarante è in uso su un'altra postazione "
                              "(postazione " + QSysInfo::machineHostName().toStdString() + ", utente " +
                              suite::GestoreAccessi().NomeUtente(0) + ").]");

    // "ChiudiDichiarante" releases the lock and the hold; the other workstation takes ROSSI.
    Variante nessuno = Variante::Mancante();
    EXPECT_TRUE(f_->RunModule("REDD", "ChiudiDichiarante", 0, nessuno));
    EXPECT_EQ(CodiceFiscaleAperto(), "");
    EXPECT_EQ(Caption(), kTitolo);
    EXPECT_EQ(f_->m_oSemaforo, nullptr);
    EXPECT_FALSE(f_->m_frmAzienda->LockAperto());
    std::ofstream(prosegui) << "1\n";
    EXPECT_EQ(altro.Riga(60), "secondo aperto=1 cf=RSSMRA80A01H501U semafori=1 messaggi=0");
    altro.Attendi();
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
}

// A declarant deleted by another workstation after the search listed it: OK says that its record
// was not found, and nothing opens.
TEST_F(Percorso, UnDichiaranteCancellatoDopoLaRicercaLoDice) {
    Avvia();
    RispostaModale risposta([](QDialog& d) {
        auto* a = qobject_cast<frmAzienda*>(&d);
        if (!a || !a->MioMReq1()) {
            d.reject();
            return;
        }
        a->MioMReq1()->Cerca(1, QStringLiteral("ROSSI"));
        a->MioMReq1()->SelezionaRiga(0);
        EliminaRecord("rd4anag4", {{"D4TR", "A"}, {"D4COFI", kCfRossi}});
        a->cmdOK->click();
    });
    Variante nessuno = Variante::Mancante();
    EXPECT_FALSE(f_->RunModule("REDD", "SceltaQuadri", 0, nessuno) && !CodiceFiscaleAperto().empty());
    EXPECT_EQ(risposta.titoli, std::vector<std::string>{"Selezione Dichiarante"});
    EXPECT_EQ(CodiceFiscaleAperto(), "");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Il record anagrafico del dichiarante non è stato trovato: il "
                                                           "dichiarante potrebbe essere stato cancellato da un'altra "
                                                           "postazione."});
    EXPECT_FALSE(f_->sq && f_->sq->Visibile());
}

// The user's ways to the chooser: the menu item "Dichiarante" > "Scelta Quadri", and the side
// bar's group "Scelta Quadri".
TEST_F(Percorso, IlMenuDichiaranteELaBarraLateraleApronoLaScelta) {
    Avvia();
    KelMenuCtl* menu = f_->m_oMenuBar->MenuComponent();
    ASSERT_NE(menu, nullptr);
    const auto voce = menu->FindItem("Scelta Quadri");
    ASSERT_GE(voce, 0);
    {
        RispostaModale risposta(Scelta("BIANCHI"));
        menu->Clicca(voce);
        EXPECT_EQ(risposta.titoli, std::vector<std::string>{"Selezione Dichiarante"});
    }
    EXPECT_EQ(CodiceFiscaleAperto(), "BNCLRA82C45F205Z");
    EXPECT_TRUE(f_->sq->Visibile());
    const auto chiudi = menu->FindItem("Chiudi dichiarante");
    ASSERT_GE(chiudi, 0);
    menu->Clicca(chiudi);
    EXPECT_EQ(CodiceFiscaleAperto(), "");

    // The side bar (in side-bar mode) has the chooser's group; its header asks for a declarant.
    f_->bMenuDesk = false;
    f_->sbMostraMenuLaterale(true);
    auto* barra = f_->OutLookBar->findChild<suite::ui::KelOutLBar*>();
    ASSERT_NE(barra, nullptr);
    auto* gruppo = barra->Groups().Item("b900");
    ASSERT_NE(gruppo, nullptr);
    EXPECT_TRUE(gruppo->Visible());
    {
        RispostaModale risposta(Scelta("VERDI"));
        bool annulla = false;
        MenuDelFrame(*f_).OutLookBar_HeaderClick(*gruppo, annulla);
        EXPECT_EQ(risposta.titoli.size(), 1u);
    }
    EXPECT_EQ(CodiceFiscaleAperto(), "VRDGPP75M10L219I");
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
}
