// The land and buildings jobs: the renumbering of either archive and the update of quadri RA/RB,
// both under the workstation semaphore from before their question to the end.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "com/registro.h"
#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"
#include "services/jobs/cgestriportcif.h"
#include "services/jobs/cimpsocit.h"
#include "services/jobs/crinumterrfabbr.h"
#include "services/semaforo.h"
#include "services/servizisuite.h"
#include "services/wizard/kelrd4ser02lib.h"
#include "services/wizard/tests/ambiente_wizard.h"

using namespace prova_wizard;

namespace {

// Another workstation holding the semaphore exclusively: a child process that keeps the hold
// until it is dropped.
class AltraPostazione {
public:
    AltraPostazione() {
        int pronto[2], fine[2];
        if (::pipe(pronto) != 0 || ::pipe(fine) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pronto[0]);
            ::close(fine[1]);
            suite::Semaforo s;
            const char esito = s.Acquisisci(1, 3, 0, 0, 512, 0, 0) > 0 ? 'S' : 'N';
            (void)!::write(pronto[1], &esito, 1);
            char c;
            (void)!::read(fine[0], &c, 1);
            ::_exit(0);
        }
        ::close(pronto[1]);
        ::close(fine[0]);
        fine_ = fine[1];
        char c = 'N';
        (void)!::read(pronto[0], &c, 1);
        ::close(pronto[0]);
        tiene_ = c == 'S';
    }
    ~AltraPostazione() {
        if (fine_ >= 0) ::close(fine_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    bool Tiene() const { return tiene_; }

private:
    pid_t pid_ = -1;
    int fine_ = -1;
    bool tiene_ = false;
};

class TerreniFabbricati : public AmbienteWizard {
protected:
    void SetUp() override {
        AmbienteWizard::SetUp();
        kelrd4ser02w32::Registro().Azzera();
        suite::StatoServizi().adeguamentoW32 = 0;
    }
    void TearDown() override {
        suite::StatoServizi().adeguamentoW32 = 0;
        AmbienteWizard::TearDown();
    }
    template <class J>
    void Esegui(J& job, const std::string& argomento) {
        std::int16_t modo = 0;
        Variante param = Variante::Array({Variante(argomento)});
        job.Show(modo, param);
    }
};

TEST_F(TerreniFabbricati, RenumberingTextsFollowTheArgumentSpelledExactlyAndTheArgumentGoesOnUnchanged) {
    struct Caso {
        const char* argomento;
        const char* titolo;
        const char* riga2;
    };
    const Caso casi[] = {
        {"TERRENI", "Rinumerazione Terreni", "degli  elementi  dell'archivio  dei  Terreni.   "},
        {"terreni", "Rinumerazione Fabbricati", "degli  elementi  dell'archivio  dei  Fabbricati."},
        {"FABBRICATI", "Rinumerazione Fabbricati", "degli  elementi  dell'archivio  dei  Fabbricati."},
    };
    for (const auto& c : casi) {
        kelrd4ser02w32::Registro().Azzera();
        messaggi_->Pulisci();
        int holds = -1;
        lavori::cRinumTerrFabbr job;
        messaggi_->Accoda(suite::vbOK);
        Esegui(job, c.argomento);
        ASSERT_EQ(messaggi_->Mostrati().size(), 2u) << c.argomento;
        const auto& q = messaggi_->Mostrati()[0];
        EXPECT_EQ(q.titolo, c.titolo);
        EXPECT_EQ(q.testo, std::string("Il seguente  lavoro  consente  la  rinumerazione\r\n") + c.riga2 +
                               "\r\nPer una  corretta  esecuzione  della gestione e'\r\n"
                               "consigliabile effettuare una copia degli archivi.");
        EXPECT_EQ(q.pulsanti, suite::Pulsanti::OKAnnulla);
        EXPECT_EQ(q.icona, suite::Icona::Esclamazione);
        const auto& esito = messaggi_->Mostrati()[1];
        EXPECT_EQ(esito.testo, "Rinumerazione effettuata con successo");
        EXPECT_EQ(esito.titolo, c.titolo);
        EXPECT_EQ(esito.icona, suite::Icona::Informazione);
        const auto chiamate = kelrd4ser02w32::Registro().Chiamate("WfnRinumerazione");
        ASSERT_EQ(chiamate.size(), 1u);
        EXPECT_EQ(chiamate[0].buffer, std::vector<std::string>{c.argomento});
        EXPECT_FALSE(job.IsActive());
        EXPECT_EQ(suite::HoldsSemaforoProcesso(), 0);
        (void)holds;
    }
}

TEST_F(TerreniFabbricati, RenumberingFailureCancelAndUnreachableUserPath) {
    // any answer but 1 is a failure
    kelrd4ser02w32::Registro().Programma("WfnRinumerazione", outside::NessunCaso, 0);
    {
        lavori::cRinumTerrFabbr job;
        messaggi_->Accoda(suite::vbOK);
        Esegui(job, "TERRENI");
        ASSERT_EQ(messaggi_->Mostrati().size(), 2u);
        EXPECT_EQ(messaggi_->Mostrati()[1].testo, "Si è verificato un errore nella copia degli archivi.");
        EXPECT_EQ(messaggi_->Mostrati()[1].icona, suite::Icona::Esclamazione);
    }
    // Cancel: nothing called, the semaphore free at once
    kelrd4ser02w32::Registro().Azzera();
    messaggi_->Pulisci();
    {
        lavori::cRinumTerrFabbr job;
        messaggi_->Accoda(suite::vbCancel);
        Esegui(job, "TERRENI");
        EXPECT_EQ(messaggi_->Mostrati().size(), 1u);
        EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate().empty());
        EXPECT_EQ(suite::HoldsSemaforoProcesso(), 0);
    }
    // OK with the user path unreachable: nothing shown, nothing called
    messaggi_->Pulisci();
    // a file where the user's folder should be
    const char* utente = std::getenv("USER");
    const std::string vecchio = utente ? utente : "";
    ::setenv("USER", "irraggiungibile", 1);
    std::filesystem::create_directories(radice_ / "utenti");
    { std::ofstream(radice_ / "utenti" / "irraggiungibile") << "x"; }
    {
        lavori::cRinumTerrFabbr job;
        messaggi_->Accoda(suite::vbOK);
        Esegui(job, "TERRENI");
        EXPECT_EQ(messaggi_->Mostrati().size(), 1u);
        EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate().empty());
    }
    if (utente)
        ::setenv("USER", vecchio.c_str(), 1);
    else
        ::unsetenv("USER");
}

TEST_F(TerreniFabbricati, BothJobsEndSilentlyWhenTheSemaphoreIsHeldElsewhereOrTheArchivesAreNotAdapted) {
    // Both jobs run: nothing shown, no library called.
    const auto eseguiAmbedue = [this](lavori::cRinumTerrFabbr& r, lavori::cRd4Fabb& f) {
        Esegui(r, "TERRENI");
        Esegui(f, "");
        EXPECT_TRUE(messaggi_->Mostrati().empty());
        EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate().empty());
    };
    {
        AltraPostazione altra;
        ASSERT_TRUE(altra.Tiene());
        lavori::cRinumTerrFabbr r;
        lavori::cRd4Fabb f;
        eseguiAmbedue(r, f);
        EXPECT_FALSE(r.IsActive());
        EXPECT_FALSE(f.IsActive());
    }
    suite::StatoServizi().adeguamentoW32 = lavori::NonAdeguato;
    lavori::cRinumTerrFabbr r;
    lavori::cRd4Fabb f;
    eseguiAmbedue(r, f);
    EXPECT_EQ(suite::HoldsSemaforoProcesso(), 0);
}

TEST_F(TerreniFabbricati, UpdateOfRaRbAsksUnderTheSemaphoreAndClosesWhateverTheLibraryDid) {
    kelrd4ser02w32::Registro().Programma("WfnAggiornaFabbricatiTerreni", outside::NessunCaso, -5);
    int holdsAllaDomanda = -1;
    lavori::cRd4Fabb job;
    // the question is asked with the hold taken
    class Spia : public suite::ServizioMessaggi {
    public:
        explicit Spia(int& h) : h_(h) {}
        int Mostra(const suite::Messaggio& m) override {
            mostrati.push_back(m);
            if (mostrati.size() == 1) h_ = suite::HoldsSemaforoProcesso();
            return suite::vbOK;
        }
        std::vector<suite::Messaggio> mostrati;
        int& h_;
    };
    auto spia = std::make_shared<Spia>(holdsAllaDomanda);
    suite::InstallaServizioMessaggi(spia);
    Esegui(job, "X");
    ASSERT_EQ(spia->mostrati.size(), 2u);
    EXPECT_EQ(spia->mostrati[0].testo,
              "Il seguente lavoro consente l'aggiornamento di alcuni campi dei quadri RA/RB di QOV. Si vuole "
              "proseguire?");
    EXPECT_EQ(spia->mostrati[0].titolo, "Aggiornamento Terreni e Fabbricati");
    EXPECT_EQ(spia->mostrati[1].testo, "Elaborazione conclusa.");
    EXPECT_EQ(spia->mostrati[1].icona, suite::Icona::Informazione);
    EXPECT_GE(holdsAllaDomanda, 1);
    EXPECT_EQ(kelrd4ser02w32::Registro().Chiamate("WfnAggiornaFabbricatiTerreni").at(0).buffer,
              std::vector<std::string>{"X"});
    EXPECT_EQ(suite::HoldsSemaforoProcesso(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    suite::InstallaServizioMessaggi(messaggi_);
}

TEST_F(TerreniFabbricati, AnErrorReachesTheShellButLeavesTheSemaphoreFree) {
    kelrd4ser02w32::Registro().Manca("WfnRinumerazione");
    lavori::cRinumTerrFabbr job;
    messaggi_->Accoda(suite::vbOK);
    EXPECT_ANY_THROW(Esegui(job, "TERRENI"));
    EXPECT_EQ(suite::HoldsSemaforoProcesso(), 0);
    EXPECT_FALSE(job.IsActive());
    suite::Semaforo altro;
    EXPECT_EQ(altro.Acquisisci(1, 3, 0, 0, 512, 0, 0), 1);
}

TEST_F(TerreniFabbricati, MembersWithoutJobLogicGoToTheGenericManager) {
    lavori::cRd4Fabb job;
    job.Buffer("abc");
    job.Flags(7);
    EXPECT_EQ(job.Buffer(), "abc");
    EXPECT_EQ(job.Flags(), 7);
    EXPECT_FALSE(job.Execute("Save"));  // the manager holds no window
    EXPECT_FALSE(job.RequireSelection());
    EXPECT_EQ(job.frmGestione(), nullptr);
    std::int16_t modo = 0;
    Variante p = Variante::Array({Variante("TERRENI")});
    job.ShowGestore(modo, p);
    EXPECT_EQ(job.UltimoParam().Elementi().at(0).Testo(), "TERRENI");
    EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate().empty());
}

TEST_F(TerreniFabbricati, TheJobsOnTheOpenReturnRefuseToBeDrivenByLink) {
    lavori::cImpSociT a;
    lavori::CGestRiportCif b;
    std::int16_t modo = 0;
    Variante p;
    a.ShowClasse(modo, p);
    b.ShowClasse(modo, p);
    EXPECT_FALSE(a.ExecuteClasse("Save"));
    EXPECT_FALSE(b.ExecuteClasse("Save"));
    ASSERT_EQ(messaggi_->Mostrati().size(), 2u);
    for (const auto& m : messaggi_->Mostrati()) {
        EXPECT_EQ(m.testo, "Impossibile richiamare la gestione in modalità bylink");
        EXPECT_EQ(m.titolo, "Attenzione!");
        EXPECT_EQ(m.icona, suite::Icona::Critico);
    }
}

// The same two members reached as a late-bound caller reaches them: by name, on the object the
// ProgID creates. Show refuses, with or without its optional arguments, and runs nothing of the
// job; Execute answers False whatever the action.
TEST_F(TerreniFabbricati, ByNameTheShowAndExecuteOfTheJobsOnTheOpenReturnRefuse) {
    RegistraClassi_KelRd4ser02Lib();
    for (const char* progid : {"KelRd4ser02Lib.cImpSociT", "KelRd4ser02Lib.CGestRiportCif"}) {
        SCOPED_TRACE(progid);
        const auto job = suite::CreaOggetto(progid);
        ASSERT_TRUE(job);
        messaggi_->Pulisci();
        CallByName(job, "Show");
        Oggetto::Argomenti a{Variante(1), Variante::Array({Variante("MULTI")})};
        CallByName(job, "show", Oggetto::TipoChiamata::Metodo, a);
        ASSERT_EQ(messaggi_->Mostrati().size(), 2u);
        for (const auto& m : messaggi_->Mostrati()) {
            EXPECT_EQ(m.testo, "Impossibile richiamare la gestione in modalità bylink");
            EXPECT_EQ(m.titolo, "Attenzione!");
        }
        for (const char* azione : {"Save", "EXIT", ""})
            EXPECT_FALSE(CallByName(job, "Execute", Oggetto::TipoChiamata::Metodo, {Variante(azione)}).Booleano());
        EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate().empty());
    }
}

}  // namespace
