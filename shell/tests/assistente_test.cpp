// The assistant link: the toolbar toggle with and without the outside assistant, the frame
// registered again by the sweep, the options, and the setting written at exit.
#include "assistente.h"
#include "lanciatore_fixture.h"
#include "menu/cltoolbar.h"
#include "settings/impostazioni.h"

namespace {

using namespace prova_lanciatore;

// The outside assistant manager: keeps the containers it was given (by window id) and records
// its calls.
struct StatoAssistente {
    // Read through the reference at each "Activated" query, so a test can change it after the
    // manager has been registered.
    bool attivato = true;
    bool conOpzioni = true;
    std::vector<std::int32_t> contenitori;
    std::vector<std::string> chiamate;
    int opzioniMostrate = 0;
};

// Holds no state of its own: the count goes into the test's StatoAssistente by reference, which
// therefore has to outlive this object.
class OpzioniProva : public Oggetto {
public:
    explicit OpzioniProva(StatoAssistente& s) {
        RegistraMetodo("ShowOption", [&s](Argomenti&) {
            ++s.opzioniMostrate;
            return Variante();
        });
    }
};

// Answers by member name, as a late-bound object does. Everything it remembers lives in the
// StatoAssistente passed in, so a test can inspect or alter it without holding the manager.
class ManagerProva : public Oggetto {
public:
    explicit ManagerProva(StatoAssistente& s) : s_(s) {
        RegistraLettura("Activated", [this] { return Variante(s_.attivato); });
        // With conOpzioni false the property yields Niente instead of an object, which is the case
        // of a manager that has no assistant to show options for.
        RegistraLettura("Assistente", [this] {
            return s_.conOpzioni ? Variante(std::make_shared<OpzioniProva>(s_)) : Variante::Niente();
        });
        RegistraMetodo("AddContainer", [this](Argomenti& a) {
            s_.chiamate.push_back("AddContainer");
            s_.contenitori.push_back(Id(a));
            return Variante();
        });
        RegistraMetodo("RemoveContainer", [this](Argomenti& a) {
            s_.chiamate.push_back("RemoveContainer");
            // Erases every equal id; an id that is not there changes nothing, though the call is
            // still recorded.
            std::erase(s_.contenitori, Id(a));
            return Variante();
        });
        RegistraMetodo("ExistContainer", [this](Argomenti& a) {
            s_.chiamate.push_back("ExistContainer");
            return Variante(std::find(s_.contenitori.begin(), s_.contenitori.end(), Id(a)) != s_.contenitori.end());
        });
    }

private:
    // The argument is the container object itself, not its id: hWnd is read from it by name and
    // narrowed to 32 bits, the same width the tests use for the expected id.
    std::int32_t Id(Argomenti& a) {
        return static_cast<std::int32_t>(CallByName(Argomento(a, 0).Riferimento(), "hWnd", TipoChiamata::Leggi).Long());
    }
    StatoAssistente& s_;
};

class Assistente : public FrameProva {
protected:
    // bAssistenteVisibile is global and outlives a test, and the stored setting could too; both
    // are reset so that each test starts hidden and with nothing written.
    void SetUp() override {
        FrameProva::SetUp();
        bAssistenteVisibile = false;
        suite::CancellaImpostazione(suite::RadiceRegistro(), "740\\General", "AssistenteVisible");
    }
    // The registered factory captures this fixture, so the class is withdrawn before the fixture
    // goes away.
    void TearDown() override {
        suite::RimuoviClasse(kClasseAssistente);
        bAssistenteVisibile = false;
        FrameProva::TearDown();
    }
    // Each creation makes a new ManagerProva over the same stato_, so the registered containers
    // survive even if the manager is created more than once.
    void Installa() {
        suite::RegistraClasse(kClasseAssistente, [this] { return std::make_shared<ManagerProva>(stato_); });
    }
    int Pulsante() { return frame_->m_ClMdi->ClToolbar()->Value("Assistente"); }
    // The default "assente" tells a setting that was never written from one written as "0".
    std::string Impostazione() {
        return suite::LeggiImpostazione(suite::RadiceRegistro(), "740\\General", "AssistenteVisible", "assente");
    }
    StatoAssistente stato_;
};

TEST_F(Assistente, WithoutTheComponentNothingIsShownAndNothingIsWritten) {
    frame_->sbEseguiComando("Assistente");
    EXPECT_FALSE(bAssistenteVisibile);
    EXPECT_EQ(Pulsante(), 0);
    frame_->sbEseguiComando("Opzioniassistente");
    EXPECT_FALSE(fnOpzioniAssistente());
    frame_->tmClassKiller_Timer();
    EXPECT_EQ(Pulsante(), 0);
    sbChiudiAssistente(*frame_);
    EXPECT_TRUE(messaggi_->Testi().empty());
    EXPECT_EQ(Impostazione(), "assente");
}

TEST_F(Assistente, TheToggleRegistersTheFrameAndTheSweepPutsItBack) {
    Installa();
    const auto id = static_cast<std::int32_t>(frame_->hWnd());
    frame_->sbEseguiComando("Assistente");
    EXPECT_TRUE(bAssistenteVisibile);
    EXPECT_EQ(Pulsante(), 1);
    EXPECT_EQ(stato_.contenitori, std::vector<std::int32_t>{id});

    // The manager lost the frame: the next tick adds it back; a tick that finds it adds nothing.
    stato_.contenitori.clear();
    frame_->tmClassKiller_Timer();
    EXPECT_EQ(stato_.contenitori, std::vector<std::int32_t>{id});
    // Emptied so that the next comparison sees the calls of one tick only.
    stato_.chiamate.clear();
    frame_->tmClassKiller_Timer();
    EXPECT_EQ(stato_.chiamate, std::vector<std::string>{"ExistContainer"});

    frame_->sbEseguiComando("Assistente");
    EXPECT_FALSE(bAssistenteVisibile);
    EXPECT_EQ(Pulsante(), 0);
    EXPECT_TRUE(stato_.contenitori.empty());
    // Hidden, the sweep does not ask the manager.
    stato_.chiamate.clear();
    frame_->tmClassKiller_Timer();
    EXPECT_TRUE(stato_.chiamate.empty());
    EXPECT_TRUE(messaggi_->Testi().empty());
}

TEST_F(Assistente, OptionsNeedTheAssistantObject) {
    Installa();
    EXPECT_TRUE(fnOpzioniAssistente());
    EXPECT_EQ(stato_.opzioniMostrate, 1);
    stato_.conOpzioni = false;
    frame_->sbEseguiComando("Opzioniassistente");
    // Both routes, the command and the direct call, leave the count at 1 from the earlier success.
    EXPECT_FALSE(fnOpzioniAssistente());
    EXPECT_EQ(stato_.opzioniMostrate, 1);
    EXPECT_TRUE(messaggi_->Testi().empty());
}

TEST_F(Assistente, ExitRecordsWhetherTheAssistantWasShown) {
    Installa();
    frame_->sbEseguiComando("Assistente");
    sbChiudiAssistente(*frame_);
    EXPECT_EQ(Impostazione(), "-1");
    EXPECT_TRUE(stato_.contenitori.empty());  // unregistered at the unload
    EXPECT_FALSE(bAssistenteVisibile);
    // The first close left the assistant hidden, so this second one records "0" where the first
    // recorded "-1".
    sbChiudiAssistente(*frame_);
    EXPECT_EQ(Impostazione(), "0");
    // A manager not activated leaves the setting as it was.
    stato_.attivato = false;
    // "7" is neither of the values written above, so finding it afterwards shows that the close
    // wrote nothing.
    suite::SalvaImpostazione(suite::RadiceRegistro(), "740\\General", "AssistenteVisible", "7");
    frame_->sbEseguiComando("Assistente");
    sbChiudiAssistente(*frame_);
    EXPECT_EQ(Impostazione(), "7");
}

}  // namespace
