// The frame of the service jobs and the job of the automatic quadri RH, RU and RS over many
// declarants: the hand-over to the per-declarant routines, the semaphore, the progress window and
// its Stop, and a declarant either fully written or untouched.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <unistd.h>

#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"
#include "services/jobs/cornice.h"
#include "services/jobs/crd4autoh.h"
#include "services/jobs/finestra_avanzamento.h"
#include "kel32/kel32.h"
#include "services/servizisuite.h"
#include "services/semaforo.h"
#include "services/wizard/tests/ambiente_wizard.h"

using namespace prova_wizard;

namespace {

// The packed code takes 2 bytes and the blanks the other 63, the 65 that Limite65 gives.
std::string Limite65Atteso(int codice) { return Packed(codice) + std::string(63, ' '); }

// ---- frame procedures ----------------------------------------------------------------------

TEST(CorniceLavori, LimitsArePaddedOrCutToSixtyFiveBytesKeepingZeroBytes) {
    struct Caso {
        std::string limite;
        std::string atteso;
    };
    // The length 2 is passed explicitly because a plain C string would end at the zero byte.
    // Packed codes contain such bytes, so the padding must go by length and not by terminator.
    const Caso casi[] = {
        {"ROSSI", "ROSSI" + std::string(60, ' ')},
        {std::string(70, 'X'), std::string(65, 'X')},
        {std::string("\x01\x00", 2), std::string("\x01\x00", 2) + std::string(63, ' ')},
        {"", std::string(65, ' ')},
    };
    for (const auto& c : casi) EXPECT_EQ(lavori::Limite65(c.limite), c.atteso) << c.limite.size();
}

// The comparison is case sensitive and looks at the first element only. A bare "MULTI" outside an
// array counts as well, and an omitted argument reads as an ordinary run.
TEST(CorniceLavori, OnlyMultiSpelledExactlyAsFirstArgumentSelectsTheWizardRun) {
    struct Caso {
        Variante param;
        bool multi;
    };
    const Caso casi[] = {
        {Variante::Array({Variante("MULTI")}), true},
        {Variante::Array({Variante("multi")}), false},
        {Variante::Array({Variante("X"), Variante("MULTI")}), false},
        {Variante("MULTI"), true},
        {Variante("Multi"), false},
        {Variante::Mancante(), false},
    };
    for (size_t i = 0; i < std::size(casi); ++i) EXPECT_EQ(lavori::ParametroMulti(casi[i].param), casi[i].multi) << i;
}

// A form that does nothing but remember the actions it was asked to execute, so the key handling
// can be tested without a window.
class FinestraProva : public IMainForm {
public:
    std::string NomeClasse() const override { return "FinestraProva"; }
    bool ByLink() override { return bylink; }
    void ByLink(bool v) override { bylink = v; }
    std::string Buffer() override { return {}; }
    void Buffer(const std::string&) override {}
    bool Execute(const std::string& a) override {
        azioni.push_back(a);
        return true;
    }
    void Show(std::int16_t&, Variante&) override {}
    std::string Caption() override { return {}; }
    bool Cancel() override { return false; }
    std::int32_t Flags() override { return 0; }
    void Flags(std::int32_t) override {}
    bool bylink = false;
    std::vector<std::string> azioni;
};

// Prepares the wizard environment plus the call registry and the progress window. Both are
// installed process-wide, so SetUp empties the registry for tests that count calls, and TearDown
// removes whatever a test registered.
class AmbienteLavori : public AmbienteWizard {
protected:
    void SetUp() override {
        AmbienteWizard::SetUp();
        ::unsetenv("KELDEBUG");
        kelrd4ser02w32::Registro().Azzera();
        // The fixture shares ownership so that a test can still inspect the window after the job
        // has ended.
        avanzamento_ = std::make_shared<lavori::AvanzamentoQt>();
        kelrd4ser02w32::InstallaAvanzamento(avanzamento_);
        suite::StatoServizi().adeguamentoW32 = 0;
    }
    void TearDown() override {
        lavori::FinestraScelta::AdOgniPasso({});
        kelrd4ser02w32::InstallaAvanzamento(nullptr);
        // Registering an empty function removes the routine; those of the tests capture locals by
        // reference and must not be called later.
        kelrd4ser02w32::RegistraLavoro(lavori::DescrittoreRd4autoh, {});
        suite::StatoServizi().adeguamentoW32 = 0;
        AmbienteWizard::TearDown();
    }

    // Declarants with every code 1..n: the demo root's, and new ones for the codes it lacks.
    void Dichiaranti(int n) { AggiungiDichiaranti(n, "NOME"); }

    // The MULTI run, limits by code 1..50 given on the wizard's limits page.
    void EseguiMulti(int da = 1, int a = 50, bool annulla = false) {
        lavori::cRd4autoh job;
        std::int16_t modo = 0;
        Variante param = Variante::Array({Variante("MULTI")});
        // The wizard is driven from its own appearance, because Show doesn't return until the run
        // is over. The limits are captured by value.
        wizard::FinestraWizard::AllaComparsa([=](wizard::FinestraWizard& f) {
            wizard::FinestraWizard::AllaComparsa({});
            if (annulla) {
                f.Logica().Annulla();
                return;
            }
            auto& l = f.Logica();
            // The first Avanti reaches the limits page and the second confirms it. The codes go
            // into the record instead of being typed, so the window is refreshed between the two.
            l.Avanti();
            l.RecordFinestra()->Field("COD1").SetValue(da);
            l.RecordFinestra()->Field("COD2").SetValue(a);
            f.Aggiorna();
            l.Avanti();
        });
        job.Show(modo, param);
        // Needed when the wizard never appeared and the handler could not remove itself.
        wizard::FinestraWizard::AllaComparsa({});
        // Whether confirmed or cancelled, the job must let go of its container.
        EXPECT_FALSE(job.IsActive());
        EXPECT_EQ(job.ContenitoreTenuto(), nullptr);
    }

    std::shared_ptr<lavori::AvanzamentoQt> avanzamento_;
};

// Without ByLink and without KELDEBUG the key must come out untouched. Otherwise a recognised pair
// of key and shift runs its action and is zeroed, both arguments being references, so that nobody
// handles it again.
TEST_F(AmbienteLavori, KeysActOnlyByLinkOrInDebugAndThenGoNoFurther) {
    FinestraProva f;
    std::int16_t k = 123, s = 1;
    lavori::sbGestioneTastiForm(k, s, f);
    EXPECT_EQ(k, 123);
    EXPECT_EQ(s, 1);
    EXPECT_TRUE(f.azioni.empty());
    f.bylink = true;
    struct Caso {
        std::int16_t tasto, shift;
        const char* azione;
    };
    const Caso casi[] = {{123, 1, "Save"}, {113, 0, "Delete"}, {113, 2, "Delete"}, {123, 0, nullptr}, {65, 1, nullptr}};
    for (const auto& c : casi) {
        f.azioni.clear();
        // Emptied before each case, so a DOSCROLL read afterwards was written by that case and not
        // by an earlier one.
        Utilita::Istanza().SalvaImpostazione("740\\Settings", "LastQuadroExitState", "");
        k = c.tasto;
        s = c.shift;
        lavori::sbGestioneTastiForm(k, s, f);
        if (c.azione) {
            EXPECT_EQ(f.azioni, std::vector<std::string>{c.azione});
            EXPECT_EQ(k, 0);
            EXPECT_EQ(s, 0);
            EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("740\\Settings", "LastQuadroExitState"), "DOSCROLL");
        } else {
            EXPECT_TRUE(f.azioni.empty()) << c.tasto;
            // An unrecognised pair, such as 123 without shift, passes on unchanged even with
            // ByLink set.
            EXPECT_EQ(k, c.tasto);
        }
    }
    f.bylink = false;
    ::setenv("KELDEBUG", "1", 1);
    // KELDEBUG alone must be enough now that ByLink is off. The last case of the loop left the
    // list empty, so back() is the action of this call.
    k = 113;
    s = 0;
    lavori::sbGestioneTastiForm(k, s, f);
    ::unsetenv("KELDEBUG");
    EXPECT_EQ(f.azioni.back(), "Delete");
}

// A double ampersand is not kept as a literal one: both go, which leaves two blanks between the
// words.
TEST_F(AmbienteLavori, MessageTextsLoseEveryAmpersand) {
    lavori::fnMostraMessaggio("&Salva && chiudi&", suite::Pulsanti::OK, suite::Icona::Informazione, "T");
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "Salva  chiudi");
}

// ---- the MULTI run --------------------------------------------------------------------------

TEST_F(AmbienteLavori, MultiRunHandsLimitsByCodeToTheRoutinesUnderTheSemaphore) {
    Dichiaranti(50);
    int holdsDurante = -1, visti = 0;
    // The hold count is taken inside the per-declarant routine, where the semaphore must be held;
    // after the run it must be back to 0.
    kelrd4ser02w32::RegistraLavoro("rd4autoh", [&](const std::string&) {
        holdsDurante = suite::HoldsSemaforoProcesso();
        ++visti;
        return true;
    });
    bool fotografata = false;
    lavori::FinestraScelta::AdOgniPasso([&](lavori::FinestraScelta& w, int fatti) {
        if (fatti == 25 && !fotografata) {
            fotografata = true;
            Fotografa(w, "lavori_avanzamento_rd4autoh.png");
        }
    });
    EseguiMulti();
    EXPECT_TRUE(fotografata);
    const auto chiamate = kelrd4ser02w32::Registro().Chiamate("WfnSceltaTraLimiti");
    ASSERT_EQ(chiamate.size(), 1u);
    const auto& b = chiamate[0].buffer;
    // The buffers arrive in the order the routine expects: a fixed code, the two 65-byte limits,
    // the selection name and the job name.
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[0], "0101");
    EXPECT_EQ(b[1], Limite65Atteso(1));
    EXPECT_EQ(b[2], Limite65Atteso(50));
    EXPECT_EQ(b[3], "sellimit");
    EXPECT_EQ(b[4], "rd4autoh");
    // The result is the number of declarants done, which must match the calls the registered
    // routine saw.
    EXPECT_EQ(chiamate[0].risultato, 50);
    EXPECT_EQ(visti, 50);
    EXPECT_GE(holdsDurante, 1);
    EXPECT_EQ(suite::HoldsSemaforoProcesso(), 0);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Creazione automatica RH,RU e RS effettuata con successo."});
}

TEST_F(AmbienteLavori, OutcomeFollowsTheCallWhateverItAnsweredAndCancelTouchesNothing) {
    // Forces the routine's answer to -1: the closing message must still be the success one, since
    // it does not depend on that value.
    kelrd4ser02w32::Registro().Programma("WfnSceltaTraLimiti", outside::NessunCaso, -1);
    EseguiMulti();
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Creazione automatica RH,RU e RS effettuata con successo."});
    kelrd4ser02w32::Registro().Azzera();
    messaggi_->Pulisci();
    // Answers the wizard's question about leaving; without the confirmation the cancel would not
    // go through.
    messaggi_->Accoda(suite::vbYes);
    EseguiMulti(1, 50, true);
    EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate().empty());
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Uscire da 'Creazione automatica quadro RH, quadro RU e sezione ZFU del quadro RS'?"});
    EXPECT_EQ(suite::HoldsSemaforoProcesso(), 0);
}

// No declarant has a code from 90 to 95. The routine is called all the same, so the empty outcome
// is found from the walk, and both the message and the window's state line report it.
TEST_F(AmbienteLavori, AChoiceThatTakesNoDeclarantSaysSoInsteadOfASuccess) {
    EseguiMulti(90, 95);
    EXPECT_EQ(kelrd4ser02w32::Registro().Chiamate("WfnSceltaTraLimiti").size(), 1u);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Nessun dichiarante compreso nella selezione."});
    auto* w = avanzamento_->Finestra();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Elenco()->topLevelItemCount(), 0);
    EXPECT_EQ(w->Stato()->text().toStdString(), "Nessun dichiarante compreso nella selezione.");
}

TEST_F(AmbienteLavori, AdaptationCheckNinetyNineEndsTheRunSilently) {
    suite::StatoServizi().adeguamentoW32 = lavori::NonAdeguato;
    bool wizardMostrato = false;
    // The wizard is not expected. If it did appear, this handler would cancel it, so the test
    // would fail on the flag instead of waiting on a modal window.
    wizard::FinestraWizard::AllaComparsa([&](wizard::FinestraWizard& f) {
        wizardMostrato = true;
        messaggi_->Accoda(suite::vbYes);
        f.Logica().Annulla();
    });
    lavori::cRd4autoh job;
    std::int16_t modo = 0;
    Variante param = Variante::Array({Variante("MULTI")});
    job.Show(modo, param);
    wizard::FinestraWizard::AllaComparsa({});
    EXPECT_FALSE(wizardMostrato);
    EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate().empty());
    // Not even a message may appear: the run ends before any step the user could see.
    EXPECT_TRUE(messaggi_->Testi().empty());
    EXPECT_EQ(suite::HoldsSemaforoProcesso(), 0);
}

TEST_F(AmbienteLavori, ASelectiveChoicePassesOnlyTheArchiveAndTheJobName) {
    Dichiaranti(50);
    const std::string sel = wizard::NomeArchivioSelezione("740MDST");
    ASSERT_TRUE(wizard::CreaArchivioSelezione(sel));
    {
        const int h = isamoo(sel.c_str(), "u", "m");
        ASSERT_GE(h, 1);
        int prog = 1;
        // Code 40 is given the lower progressive number, so the walk must visit it before 20. That
        // separates the order of the selection from the order of the codes.
        for (int c : {40, 20}) {
            std::string r(wizard::LunghezzaSelezione, ' ');
            // The selection record starts with the code in 2 bytes, followed by the progressive
            // number at offset 2.
            stint(c, r.data());
            stlong(prog++, r.data() + 2);
            ASSERT_EQ(isamwa(h, r.data()), 0);
        }
        isamcl(h);
    }
    std::vector<std::string> visti;
    kelrd4ser02w32::RegistraLavoro("rd4autoh", [&](const std::string& a) {
        // The surname follows the 2-byte code stored at 17, hence offset 19; "COGNOME40" is nine
        // characters long.
        visti.push_back(a.substr(19, 9));
        return true;
    });
    wizard::cRedWizard w;
    // This value sends ConsegnaSelezione to WfnSceltaSelettiva instead of the call by limits, with
    // no limits passed.
    w.Selections().TipoSelezione = 1;
    lavori::ConsegnaSelezione(w.Selections(), "740MDST", "rd4autoh");
    EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate("WfnSceltaTraLimiti").empty());
    const auto c = kelrd4ser02w32::Registro().Chiamate("WfnSceltaSelettiva");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].buffer, (std::vector<std::string>{"740MDST", "rd4autoh"}));
    EXPECT_EQ(visti, (std::vector<std::string>{"COGNOME40", "COGNOME20"}));
}

// Two archives that the per-declarant work of the tests writes, one record in each per declarant.
class LavoriScritture : public AmbienteLavori {
protected:
    void SetUp() override {
        AmbienteLavori::SetUp();
        Dichiaranti(50);
        PosaArchivi();
    }
    void PosaArchivi() {
        // Records of 32 bytes with a single key on the first two, where the tests store the
        // declarant's code.
        const DefinizioneArchivio def{32, {IndiceIsam{{{0, 2, 1}}, false}}};
        for (const char* n : {"prova_a", "prova_b"}) ASSERT_EQ(isam::Crea(radice_ / (std::string(n) + ".db"), def), 0);
    }
    // Writes the declarant's record into the first archive, then (unless `morte` matches the
    // code) into the second.
    static bool Scrivi(const std::string& anagrafica, int morte = -1) {
        // The declarant's code is read from the record at offset 17, the same place the selective
        // test relies on.
        const int codice = ldint(anagrafica.data() + 17);
        std::string r(32, ' ');
        stint(codice, r.data());
        const int a = isamoo("/usr/prova_a", "u", "m"), b = isamoo("/usr/prova_b", "u", "m");
        bool ok = a >= 1 && b >= 1 && isamwa(a, r.data()) == 0;
        // Ends the process between the two writes, with no destructor run and no archive closed:
        // the worst moment for a declarant that must be in both or in neither. Status 3 lets the
        // parent tell this exit from a normal one.
        if (codice == morte) ::_exit(3);
        // Skipped when the first write failed, so the result is true only if both records were
        // written.
        ok = ok && isamwa(b, r.data()) == 0;
        isamcl(a);
        isamcl(b);
        return ok;
    }
    static int Conta(const char* nome) {
        const int h = isamoo(nome, "r", "m");
        // An archive that can't be opened gives -1, so it is not mistaken for an empty one.
        if (h < 1) return -1;
        std::string r(32, ' ');
        int n = 0;
        for (int e = isamrf(h, r.data(), 0); e == 0; e = isamrn(h, r.data(), 0)) ++n;
        isamcl(h);
        return n;
    }
};

// Stop is pressed when nine are done, and the tenth must not be started. The counts agree in both
// archives and the routine returns 9.
TEST_F(LavoriScritture, StopAtTheTenthDeclarantLeavesNineWholeAndTheSemaphoreFree) {
    kelrd4ser02w32::RegistraLavoro("rd4autoh", [](const std::string& a) { return Scrivi(a); });
    lavori::FinestraScelta::AdOgniPasso([&](lavori::FinestraScelta& w, int fatti) {
        if (fatti == 9) {
            Fotografa(w, "lavori_avanzamento_stop.png");
            w.PulsanteStop()->click();
        }
    });
    EseguiMulti();
    EXPECT_EQ(Conta("/usr/prova_a"), 9);
    EXPECT_EQ(Conta("/usr/prova_b"), 9);
    EXPECT_EQ(kelrd4ser02w32::Registro().Chiamate("WfnSceltaTraLimiti").at(0).risultato, 9);
    EXPECT_EQ(suite::HoldsSemaforoProcesso(), 0);
    suite::Semaforo altro;
    // A second semaphore object obtains the same lock, which shows that the stopped run really
    // released it.
    EXPECT_EQ(altro.Acquisisci(1, 3, 0, 0, 512, 0, 0), 1);
}

TEST_F(LavoriScritture, AFailedDeclarantIsDroppedWholeAndTheWalkGoesOn) {
    kelrd4ser02w32::RegistraLavoro("rd4autoh", [](const std::string& a) {
        // Code 7 writes both records and only then throws. Neither may survive, so the walk has to
        // undo writes that succeeded, then carry on with 8, 9 and 10.
        if (ldint(a.data() + 17) == 7) {
            Scrivi(a);
            throw std::runtime_error("guasto");
        }
        return Scrivi(a);
    });
    EseguiMulti(1, 10);
    EXPECT_EQ(Conta("/usr/prova_a"), 9);
    EXPECT_EQ(Conta("/usr/prova_b"), 9);
    // the walk's window, left open as the run's report, lists the failed declarant as untouched,
    // and the closing words do not call the run a success
    auto* w = avanzamento_->Finestra();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Conclusa());
    // The failed declarant keeps its row: ten rows for nine processed, with code i + 1 at row i.
    ASSERT_EQ(w->Elenco()->topLevelItemCount(), 10);
    for (int i = 0; i < 10; ++i) {
        const QTreeWidgetItem* r = w->Elenco()->topLevelItem(i);
        EXPECT_EQ(r->text(0).toInt(), i + 1);
        EXPECT_EQ(r->text(2).toStdString(), i + 1 == 7 ? "non elaborato: errore, dati lasciati invariati" : "elaborato");
    }
    EXPECT_EQ(w->Stato()->text().toStdString(), "Elaborazione conclusa con errori: dichiaranti non elaborati 1.");
    Fotografa(*w, "lavori_avanzamento_errore.png");
    // The closing message counts 9 out of 10, unlike the run with the forced -1, where no
    // declarant had failed.
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Creazione automatica RH,RU e RS non completata: dichiaranti elaborati 9 su 10."});
    // The record of the last walk must agree with the window, since it can be read without any
    // interface.
    const auto& p = kelrd4ser02w32::UltimoPercorso();
    EXPECT_EQ(p.lavoro, "rd4autoh");
    EXPECT_EQ(p.Conta(kelrd4ser02w32::StatoDichiarante::NonRiuscito), 1);
    EXPECT_FALSE(p.Completo());
}

TEST_F(LavoriScritture, ARunKilledAtTheTenthDeclarantLeavesNineWhole) {
    // the child is a fork of this process: it works on this data root, with no connection of ours
    isam::RilasciaFile(radice_);
    // The fast style forks without starting the test program again, so the child finds the data
    // root and the declarants already laid.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The child runs without the progress window and dies at code 10. Were it to finish the walk,
    // it would leave with 0 and the expected status 3 would not match.
    EXPECT_EXIT(
        {
            kelrd4ser02w32::InstallaAvanzamento(nullptr);
            kelrd4ser02w32::RegistraLavoro("rd4autoh", [](const std::string& a) { return Scrivi(a, 10); });
            wizard::cRedWizard w;
            w.Selections().Limite1(Variante(Packed(1)));
            w.Selections().Limite2(Variante(Packed(50)));
            lavori::ConsegnaSelezione(w.Selections(), "740MDST", "rd4autoh");
            ::_exit(0);
        },
        ::testing::ExitedWithCode(3), "");
    // The tenth declarant had reached the first archive only. A count of 9 there shows that its
    // half-done batch is not visible after the kill.
    EXPECT_EQ(Conta("/usr/prova_a"), 9);
    EXPECT_EQ(Conta("/usr/prova_b"), 9);
    suite::Semaforo altro;
    // The semaphore held by the dead process must not block a later run.
    EXPECT_EQ(altro.Acquisisci(1, 3, 0, 0, 512, 0, 0), 1);
}

}  // namespace
