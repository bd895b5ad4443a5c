// Discovery of the runtime and the engine from the settings store; the window-less timers.
#include <QEventLoop>
#include <QTimer>

#include "ambiente_motore.h"
#include "isa/engine/isaservices.h"
#include "isa/engine/timer.h"

namespace {

namespace fs = std::filesystem;
using provaisa::AmbienteMotore;

// Checks how cISAServices finds the Java runtime and the engine's folder in the settings store,
// which message it shows in each mode, and when it declares a calculation possible. The helpers
// write the two registrations, and Servizi then runs the service through its fixed order of calls.
// Messages, answers and started processes are recorded by the fixture, so each test can compare
// them exactly. The timer tests at the end need no store, but they share one table of slots, which
// has to be left empty.
class Scoperta : public AmbienteMotore {
protected:
    // The version is the name of the key and the folder a value under it. Acceptance rests on that
    // name: the tests register the same folder under refused and accepted versions.
    void RegistraJava(const std::string& versione, const std::string& home) {
        suite::SalvaImpostazione(cISAServices::ApplicazioneSistema,
                                 std::string(cISAServices::SezioneJava) + "\\" + versione, "JavaHome", home);
    }
    void RegistraIsa(const std::string& luogo) {
        suite::SalvaImpostazione(cISAServices::ApplicazioneSistema,
                                 std::string(cISAServices::SezioneDisinstallazione) + "\\ISA2023", "InstallLocation", luogo);
    }
    // Messages are off while the year is set, because AnnoISA already runs a discovery, and on for
    // Init, so that a problem is reported once. The mode is set before both, since it decides the
    // wording and the icon.
    cISAServices Servizi(long tipo) {
        cISAServices s;
        s.DaiMessaggi(false);
        s.TipoElab(tipo);
        s.AnnoISA(2023);
        s.DaiMessaggi(true);
        s.Init();
        s.DaiMessaggi(false);
        return s;
    }
};

TEST(VersioniJava, NumeroPrincipale) {
    struct Caso {
        const char* nome;
        int principale;
    };
    // Names that begin with "1." carry the main version in second place, so 1.8.0_301 is 8;
    // otherwise it is the first number, so 11.0.2 is 11. A lone "1" is 1, and a name without a
    // number gives -1.
    const Caso casi[] = {{"1.7.0_80", 7}, {"1.8", 8}, {"1.8.0_301", 8}, {"11.0.2", 11}, {"17", 17},
                         {"17.0.15", 17}, {"1.6", 6},  {"1", 1},          {"jre", -1}};
    for (const auto& c : casi) EXPECT_EQ(cISAServices::VersionePrincipaleJava(c.nome), c.principale) << c.nome;
}

TEST_F(Scoperta, VersioniAccettateERifiutate) {
    RegistraMotore();
    const std::string home = CartellaJava().string();
    struct Caso {
        const char* versione;
        bool accettata;
    };
    // The limit lies between 7 and 8: 1.7.0_80 is refused, and 1.8 and every later one in the list
    // is accepted.
    const Caso casi[] = {{"1.7.0_80", false}, {"1.8", true}, {"1.8.0_301", true}, {"11.0.2", true}, {"17", true}};
    int n = 0;
    for (const auto& c : casi) {
        // Each case in a settings store of its own, with only that runtime.
        suite::ImpostaCartellaImpostazioni(base_ / ("config" + std::to_string(n++)));
        // The registrations are written after the store is switched, because the new store starts
        // without any, not even those RegistraMotore made.
        RegistraIsa(CartellaMotore().string());
        RegistraJava(c.versione, home);
        // The recorded messages add up from case to case, so they are cleared before the service
        // runs.
        messaggi_->Pulisci();
        cISAServices s = Servizi(cISAServices::teCalcolo);
        // A refused runtime leaves its path empty, which is enough to make the calculation
        // impossible although the engine is registered correctly.
        EXPECT_EQ(!s.PathJava().empty(), c.accettata) << c.versione;
        EXPECT_EQ(s.IsCalcolabile(), c.accettata) << c.versione;
        if (!c.accettata)
            EXPECT_EQ(messaggi_->Testi(),
                      std::vector<std::string>{"La versione di Java installata non è compatibile con ISA2023"});
        else
            EXPECT_TRUE(messaggi_->Testi().empty()) << c.versione << ": " << messaggi_->Testi()[0];
    }
}

TEST_F(Scoperta, PrimaVersioneCheQualifica) {
    RegistraMotore();
    // The refused 1.7 entry points to a folder that is not there; the search has to pass over it
    // and go on to 1.8 without stopping.
    RegistraJava("1.7", "/nessuna");
    RegistraJava("1.8", CartellaJava().string());
    cISAServices s = Servizi(cISAServices::teVerifica);
    // The folders are registered without a closing slash and come back with one, so a file name
    // can be appended directly.
    EXPECT_EQ(s.PathJava(), CartellaJava().string() + "/");
    EXPECT_EQ(s.PathISA(), CartellaMotore().string() + "/");
}

TEST_F(Scoperta, MessaggiDelMotorePerModo) {
    RegistraMotore();
    struct Caso {
        long tipo;
        const char* luogo;  // nullptr: no registration of the engine
        std::string messaggio;
        suite::Icona icona;
    };
    // A missing engine is a warning when a calculation was asked for and a plain notice when the
    // sheet is checked. A registered folder that does not exist has a text of its own, distinct
    // from that of a missing registration.
    const Caso casi[] = {
        {cISAServices::teCalcolo, nullptr,
         "Il software ISA2023 non risulta essere installato\r\nImpossibile eseguire il calcolo del maggior ricavo.",
         suite::Icona::Esclamazione},
        {cISAServices::teVerifica, nullptr,
         "Il software ISA non risulta installato, pertanto non saranno effettuati i controlli di congruità sulla "
         "corretta compilazione della scheda studio",
         suite::Icona::Informazione},
        {cISAServices::teCalcolo, "/cartella/che/non/esiste",
         "Il software ISA 2023 non è installato correttamente\r\nImpossibile eseguire il calcolo del maggior ricavo.",
         suite::Icona::Esclamazione},
    };
    int n = 0;
    for (const auto& c : casi) {
        suite::ImpostaCartellaImpostazioni(base_ / ("config" + std::to_string(n++)));
        // Java is valid in each case, so the one message can come from nothing but the engine.
        RegistraJava("17", CartellaJava().string());
        if (c.luogo) RegistraIsa(c.luogo);
        messaggi_->Pulisci();
        cISAServices s = Servizi(c.tipo);
        // A registered location is not taken on trust: without the folder on disk the path stays
        // empty.
        EXPECT_TRUE(s.PathISA().empty());
        EXPECT_FALSE(s.IsCalcolabile());
        // The silent discovery of AnnoISA shows nothing: one message, from Init.
        ASSERT_EQ(messaggi_->Testi(), std::vector<std::string>{c.messaggio}) << n;
        EXPECT_EQ(messaggi_->Mostrati()[0].icona, c.icona);
        EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    }
}

TEST_F(Scoperta, SenzaCartellaDbLaDomandaEBastaCosi) {
    RegistraMotore();
    // The engine's folder exists but lacks "db", which the service takes as an engine never
    // started by the user.
    fs::remove_all(CartellaMotore() / "db");
    // The answer is queued before the service runs, because the question is put during Init.
    messaggi_->Accoda(suite::vbYes);
    cISAServices s = Servizi(cISAServices::teCalcolo);
    EXPECT_TRUE(s.PathISA().empty());
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    const auto& m = messaggi_->Mostrati()[0];
    EXPECT_EQ(m.testo, "Anche se l'applicazione ISA2023 risulta già installata, è comunque necessario lanciare, \r\n"
                       "solo la prima volta, l'applicativo ISA2023 visuale e successivamente rieseguire il calcolo.\r\n"
                       "Si vuole lanciarlo adesso?");
    EXPECT_EQ(m.pulsanti, suite::Pulsanti::SiNo);
    EXPECT_EQ(m.titolo, "ATTENZIONE!!!");
    // Even after a Yes no process is started, and the engine's path stays empty.
    EXPECT_TRUE(processi_->Avvii().empty());
}

TEST_F(Scoperta, JavaSenzaProgramma) {
    RegistraMotore();
    // The registered folder is still there, so the version and the path qualify; it is the missing
    // bin/java that stops the calculation.
    fs::remove(CartellaJava() / "bin" / "java");
    cISAServices s = Servizi(cISAServices::teCalcolo);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Java Runtime non installato correttamente"});
    EXPECT_FALSE(s.IsCalcolabile());
}

// A settings store that cannot be read is the registry read that fails.
TEST_F(Scoperta, ArchivioImpostazioniIlleggibile) {
    const fs::path file = suite::FileImpostazioni(cISAServices::ApplicazioneSistema);
    // The folder has to exist first, since opening a stream for writing does not create it.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "non è un archivio di impostazioni";
    cISAServices s = Servizi(cISAServices::teVerifica);
    // Both messages come in this order: the failed read first, then the engine reported as absent.
    // The second ends in "scheda", not in "scheda studio" as it does when the store is readable
    // and the engine unregistered.
    EXPECT_EQ(messaggi_->Testi(),
              (std::vector<std::string>{
                  "Errore imprevisto nella lettura del Registry, impossibile effettuare il calcolo dell'ISA",
                  "Il software ISA non risulta installato, pertanto non saranno effettuati i controlli di congruità "
                  "sulla corretta compilazione della scheda"}));
    EXPECT_FALSE(s.IsCalcolabile());
}

// ---- timers -------------------------------------------------------------------------------------

TEST(Timer, IntervalloEAvvio) {
    auto t = std::make_shared<CTimer>();
    int battiti = 0;
    t->ThatTime.Collega([&] { ++battiti; });
    t->Interval(0);  // stopped: nothing happens
    EXPECT_EQ(t->IdTimer(), 0);
    t->Interval(20);
    const long id = t->IdTimer();
    EXPECT_NE(id, 0);
    // Setting the same interval again must not restart the timer, or a caller repeating it often
    // would keep putting off the next tick.
    t->Interval(20);  // the same value: the same system timer
    EXPECT_EQ(t->IdTimer(), id);
    // Ticks arrive only while an event loop runs. In 150 ms a 20 ms timer has room for about
    // seven; asking for more than two leaves a margin for a slow machine.
    QEventLoop ciclo;
    QTimer::singleShot(150, &ciclo, &QEventLoop::quit);
    ciclo.exec();
    EXPECT_GT(battiti, 2);
    t->DestroyTimer();
    // DestroyTimer also sets the interval back to 0, the value that means stopped.
    EXPECT_EQ(t->Interval(), 0);
    const int prima = battiti;
    // The loop runs again for the time of four ticks, to show that the counter no longer moves.
    QTimer::singleShot(80, &ciclo, &QEventLoop::quit);
    ciclo.exec();
    EXPECT_EQ(battiti, prima);
}

TEST(Timer, CentoPostiENonDiPiu) {
    std::vector<std::shared_ptr<CTimer>> timer;
    // The timers are kept in the vector so that they hold their slots; the long interval keeps
    // them from ticking during the test.
    for (int i = 0; i < MTimer::NumeroSlot; ++i) {
        timer.push_back(std::make_shared<CTimer>());
        timer.back()->Interval(1000);
    }
    EXPECT_EQ(MTimer::TimerAttivi(), 100);
    auto ultimo = std::make_shared<CTimer>();
    try {
        ultimo->Interval(1000);
        FAIL();
    } catch (const Errore& e) {
        // The error number has its top bit set and is negative as a signed value, so it is
        // compared as unsigned.
        EXPECT_EQ(static_cast<unsigned>(e.Numero()), 0x80043553u);
        EXPECT_EQ(e.Descrizione(), "No more than 10 timers allowed per class");
    }
    // Stopping frees a slot; the highest slot ever filled stays.
    timer[10]->DestroyTimer();
    EXPECT_EQ(MTimer::TimerAttivi(), 99);
    EXPECT_EQ(MTimer::SlotMassimo(), 100);
    // The timer refused before can be started now: the failed attempt left it usable, and it takes
    // the freed slot.
    ultimo->Interval(1000);
    EXPECT_EQ(MTimer::TimerAttivi(), 100);
    // The slots are shared by all timers of the process, so they are given back here. Timer 10 is
    // stopped a second time, and the count still ends at 0.
    for (auto& t : timer) t->DestroyTimer();
    ultimo->DestroyTimer();
    EXPECT_EQ(MTimer::TimerAttivi(), 0);
}

}  // namespace
