// The error boundary of the handlers: what it shows for each kind of failure, what it answers,
// and what it leaves to the boundary around it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/errore.h"
#include "services/messaggi.h"
#include "ui/frontiera.h"

namespace {

using suite::Icona;
using suite::Pulsanti;
using suite::ui::Avviso;
using suite::ui::Cattura;
using suite::ui::Frontiera;

// Runs small throwing and non-throwing lambdas through Frontiera and checks the bool it gives back
// and the messages it shows. A scripted message service is installed as each fixture is built, and
// the tests read what was shown from its Mostrati() list. The first tests give only a title; later
// ones pass an Avviso, which also sets the icon, which exceptions are caught and how the text is
// made. The nested case shows how an inner boundary passes on what it doesn't catch.
class FrontieraErrori : public ::testing::Test {
protected:
    void TearDown() override { suite::InstallaServizioMessaggi(nullptr); }
    // GoogleTest builds a new fixture for each test, so this initializer runs before each body and
    // no test sees another's messages.
    std::shared_ptr<suite::ServizioMessaggiCopione> copione = suite::InstallaCopioneMessaggi();
};

TEST_F(FrontieraErrori, AnErrorIsShownOnceWithItsNumberAndTheHandlerAnswersFalse) {
    struct Caso {
        const char* nome;
        // A plain function pointer accepts only lambdas without captures, so each case must carry
        // its number and text inside its own body.
        void (*lancia)();
        const char* testo;
    };
    const Caso casi[] = {
        {"Errore", [] { throw Errore(3021, "Nessun record corrente."); }, "Errore: 3021 - Nessun record corrente."},
        {"std::runtime_error", [] { throw std::runtime_error("file illeggibile"); }, "Errore: 0 - file illeggibile"},
        {"std::out_of_range", [] { throw std::out_of_range("indice"); }, "Errore: 0 - indice"},
    };
    for (const auto& c : casi) {
        // The three cases share one fixture; without this the second pass would find two messages
        // and fail the size check below.
        copione->Pulisci();
        bool dopo = false;
        const bool esito = Frontiera("Quadro RP", [&] {
            c.lancia();
            dopo = true;
        });
        EXPECT_FALSE(esito) << c.nome;
        EXPECT_FALSE(dopo) << c.nome;
        // Stops the test here on a wrong count, because the next line takes element 0.
        ASSERT_EQ(copione->Mostrati().size(), 1u) << c.nome;
        const auto& m = copione->Mostrati()[0];
        EXPECT_EQ(m.testo, c.testo) << c.nome;
        EXPECT_EQ(m.titolo, "Quadro RP") << c.nome;
        EXPECT_EQ(m.icona, Icona::Critico) << c.nome;
        EXPECT_EQ(m.pulsanti, Pulsanti::OK) << c.nome;
    }
}

TEST_F(FrontieraErrori, AHandlerThatDoesNotThrowRunsAndItsAnswerComesBack) {
    int chiamate = 0;
    EXPECT_TRUE(Frontiera("Quadro RP", [&] { ++chiamate; }));
    // A handler that returns bool decides the answer: the count goes from 1 to 2, so this gives
    // true, and the next call makes it 3, which is not 0, and gives false. False alone therefore
    // doesn't mean that an error was shown.
    EXPECT_TRUE(Frontiera("Quadro RP", [&] { return ++chiamate == 2; }));
    EXPECT_FALSE(Frontiera("Quadro RP", [&] { return ++chiamate == 0; }));
    EXPECT_EQ(chiamate, 3);
    EXPECT_TRUE(copione->Mostrati().empty());
}

TEST_F(FrontieraErrori, SomethingThatIsNotAStandardExceptionGoesOnUnshown) {
    // An int doesn't derive from std::exception, so with the default setting it leaves the
    // boundary with its type intact, and no message is recorded.
    EXPECT_THROW(Frontiera("Quadro RP", [] { throw 42; }), int);
    struct Rifiuto {};
    EXPECT_THROW(Frontiera(Avviso{"Quadro RP", Icona::Esclamazione}, [] { throw Rifiuto{}; }), Rifiuto);
    EXPECT_TRUE(copione->Mostrati().empty());
}

TEST_F(FrontieraErrori, TheTitleIconAndTextAreThePlacesOwn) {
    const std::string titolo = "Gestione Main Principale";
    Frontiera(Avviso{titolo, Icona::Esclamazione}, [] { throw Errore(5, "Chiamata non valida"); });
    // The fourth field replaces the text function: a runtime_error reads "Errore: archivio
    // occupato" with no "0 - ", while Errore 70 keeps its number.
    const Avviso senzaNumero{titolo, Icona::Esclamazione, Cattura::Eccezioni, suite::ui::TestoErroreSenzaNumero};
    Frontiera(senzaNumero, [] { throw std::runtime_error("archivio occupato"); });
    Frontiera(senzaNumero, [] { throw Errore(70, "Permesso negato"); });
    ASSERT_EQ(copione->Mostrati().size(), 3u);
    const char* attesi[] = {"Errore: 5 - Chiamata non valida", "Errore: archivio occupato", "Errore: 70 - Permesso negato"};
    for (int i = 0; i < 3; ++i) {
        const auto& m = copione->Mostrati()[static_cast<std::size_t>(i)];
        EXPECT_EQ(m.testo, attesi[i]);
        EXPECT_EQ(m.titolo, titolo) << attesi[i];
        EXPECT_EQ(m.icona, Icona::Esclamazione) << attesi[i];
    }
}

TEST_F(FrontieraErrori, ANestedBoundaryForErrorsAloneLeavesOtherExceptionsToTheOuterOne) {
    const std::string titolo = "Quadro LM";
    const Avviso interno{titolo, Icona::Critico, Cattura::SoloErrori};
    bool esterno = Frontiera("Dichiarazione", [&] {
        EXPECT_FALSE(Frontiera(interno, [] { throw Errore(91, "Variabile oggetto non impostata"); }));
        Frontiera(interno, [] { throw std::logic_error("stato del quadro"); });
        // Reached only if the inner boundary swallowed the logic_error instead of letting it
        // unwind this lambda.
        ADD_FAILURE() << "the standard exception should have left the inner boundary";
    });
    EXPECT_FALSE(esterno);
    // One message per boundary, in the order thrown: the inner one shows 91 under its own title,
    // then the outer one shows the logic_error under "Dichiarazione".
    ASSERT_EQ(copione->Mostrati().size(), 2u);
    EXPECT_EQ(copione->Mostrati()[0].titolo, "Quadro LM");
    EXPECT_EQ(copione->Mostrati()[0].testo, "Errore: 91 - Variabile oggetto non impostata");
    EXPECT_EQ(copione->Mostrati()[1].titolo, "Dichiarazione");
    EXPECT_EQ(copione->Mostrati()[1].testo, "Errore: 0 - stato del quadro");
}

TEST_F(FrontieraErrori, CatchingEverythingShowsTheSystemsErrorsAndPassesOverTheRest) {
    const std::string titolo = "Quadro RT";
    const Avviso tutto{titolo, Icona::Critico, Cattura::Tutto};
    EXPECT_FALSE(Frontiera(tutto, [] { throw Errore(3022, "Chiave duplicata"); }));
    EXPECT_FALSE(Frontiera(tutto, [] { throw std::runtime_error("campo assente"); }));
    // With Cattura::Tutto even an int is stopped and answered with false, but like the
    // runtime_error above it adds no message, so the count below stays at 1.
    EXPECT_FALSE(Frontiera(tutto, [] { throw 7; }));
    EXPECT_TRUE(Frontiera(tutto, [] { return true; }));
    ASSERT_EQ(copione->Mostrati().size(), 1u);
    EXPECT_EQ(copione->Mostrati()[0].testo, "Errore: 3022 - Chiave duplicata");
    EXPECT_EQ(copione->Mostrati()[0].titolo, titolo);
}

}  // namespace
