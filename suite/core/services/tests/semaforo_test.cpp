#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "radice_prova.h"
#include "services/semaforo.h"

extern char** environ;

using namespace suite;
namespace fs = std::filesystem;

namespace {

// The other workstation: this test binary started again with the role in the environment.
// Roles: "tieni-esclusivo" takes the exclusive hold, reports and waits to be killed;
// "chiedi-esclusivo" and "chiedi-condiviso" ask once, report and end.
pid_t AvviaFiglio(const fs::path& radice, const std::string& ruolo, const fs::path& esito) {
    setenv("SEMAFORO_FIGLIO", ruolo.c_str(), 1);
    setenv("SEMAFORO_RADICE", radice.c_str(), 1);
    setenv("SEMAFORO_ESITO", esito.c_str(), 1);
    std::string filtro = "--gtest_filter=SemaforoFiglio.Ruolo";
    char* argv[] = {const_cast<char*>("/proc/self/exe"), filtro.data(), nullptr};
    pid_t pid = -1;
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, 1, "/dev/null", O_WRONLY, 0);
    int r = posix_spawn(&pid, "/proc/self/exe", &azioni, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&azioni);
    unsetenv("SEMAFORO_FIGLIO");
    unsetenv("SEMAFORO_RADICE");
    unsetenv("SEMAFORO_ESITO");
    return r == 0 ? pid : -1;
}

// The child's answer, waiting for it up to 20 seconds ("" when none came).
std::string Esito(const fs::path& esito) {
    for (int i = 0; i < 2000; ++i) {
        std::ifstream in(esito);
        std::string s;
        if (in >> s) return s;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
}

// Kills the holding child whatever the test's outcome.
struct Figlio {
    pid_t pid;
    ~Figlio() { Termina(); }
    void Termina() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        int st = 0;
        waitpid(pid, &st, 0);
        pid = -1;
    }
};

std::string Chiedi(const fs::path& radice, const std::string& ruolo) {
    fs::path esito = radice / ("esito-" + ruolo + std::to_string(rand()));
    pid_t pid = AvviaFiglio(radice, ruolo, esito);
    if (pid < 0) return "spawn";
    int st = 0;
    waitpid(pid, &st, 0);
    return Esito(esito);
}

}  // namespace

// Runs only as the child of the tests below.
TEST(SemaforoFiglio, Ruolo) {
    const char* ruolo = getenv("SEMAFORO_FIGLIO");
    if (!ruolo) GTEST_SKIP() << "only as the other workstation of the semaphore tests";
    ImpostaRadiceDati(getenv("SEMAFORO_RADICE"));
    std::string r(ruolo);
    Semaforo s;
    int esito = s.Acquisisci(1, r == "chiedi-condiviso" ? 1 : 3, 0, 0, 512, 0, 0);
    {
        std::ofstream tmp(std::string(getenv("SEMAFORO_ESITO")) + ".tmp");
        tmp << esito << "\n";
    }
    fs::rename(std::string(getenv("SEMAFORO_ESITO")) + ".tmp", getenv("SEMAFORO_ESITO"));
    if (r == "tieni-esclusivo")
        for (;;) pause();
}

using SemaforoTest = RadiceProva;

TEST_F(SemaforoTest, ExclusiveOfAnotherProcessRefusesUntilItEnds) {
    fs::path esito = radice / "esito-tieni";
    Figlio figlio{AvviaFiglio(radice, "tieni-esclusivo", esito)};
    ASSERT_GT(figlio.pid, 0);
    ASSERT_EQ(Esito(esito), "1");

    Semaforo esclusivo, condiviso;
    EXPECT_EQ(esclusivo.Acquisisci(1, 3, 0, 0, 512, 0, 0), 0);
    EXPECT_EQ(condiviso.Acquisisci(1, 1, 0, 0, 512, 1, 0), 0);
    int env = 0;
    EXPECT_EQ(SemaforoServ32(0, 3, 0, 0, 512, 0, 1, &env), 0);
    EXPECT_FALSE(esclusivo.Tenuto());
    EXPECT_EQ(HoldsSemaforoProcesso(), 0);

    // The holder ends without releasing anything (a crash): the hold goes with it.
    figlio.Termina();
    EXPECT_EQ(esclusivo.Acquisisci(1, 3, 0, 0, 512, 0, 0), 1);
    EXPECT_TRUE(esclusivo.Esclusivo());
    esclusivo.Rilascia();
    EXPECT_EQ(HoldsSemaforoProcesso(), 0);
}

TEST_F(SemaforoTest, SharedHoldsTogetherButNotWithExclusive) {
    {
        Semaforo dichiarante;
        ASSERT_EQ(dichiarante.Acquisisci(1, 1, 0, 0, 512, 1, 0), 1);
        EXPECT_EQ(Chiedi(radice, "chiedi-condiviso"), "1");
        EXPECT_EQ(Chiedi(radice, "chiedi-esclusivo"), "0");
    }  // the object's end releases the hold
    EXPECT_EQ(Chiedi(radice, "chiedi-esclusivo"), "1");
}

TEST_F(SemaforoTest, HoldsOfOneProcessDoNotRefuseEachOther) {
    Semaforo dichiarante, lavoro;
    ASSERT_EQ(dichiarante.Acquisisci(1, 1, 0, 0, 512, 1, 0), 1);
    // A service job of the same workstation takes the exclusive hold over the shell's one.
    ASSERT_EQ(lavoro.Acquisisci(1, 3, 0, 0, 512, 0, 0), 1);
    EXPECT_EQ(HoldsSemaforoProcesso(), 2);
    EXPECT_EQ(Chiedi(radice, "chiedi-condiviso"), "0");
    // The job ends: the shell's shared hold stays, and is shared again.
    lavoro.Rilascia();
    EXPECT_TRUE(dichiarante.Tenuto());
    EXPECT_EQ(Chiedi(radice, "chiedi-condiviso"), "1");
    EXPECT_EQ(Chiedi(radice, "chiedi-esclusivo"), "0");
    // Asking again replaces the object's hold rather than adding one.
    ASSERT_EQ(dichiarante.Acquisisci(1, 1, 0, 0, 512, 1, 0), 1);
    EXPECT_EQ(HoldsSemaforoProcesso(), 1);
    dichiarante.Rilascia();
    dichiarante.Rilascia();
    EXPECT_EQ(HoldsSemaforoProcesso(), 0);
}

TEST_F(SemaforoTest, DeclaredFormHoldsPerEnvironmentUntilReleased) {
    int env = 0;
    // The entry patches ask again and again with the same environment: one hold.
    EXPECT_EQ(SemaforoServ32(0, 3, 0, 0, 512, 0, 1, &env), 1);
    EXPECT_EQ(SemaforoServ32(0, 3, 0, 0, 512, 0, 1, &env), 1);
    EXPECT_EQ(HoldsSemaforoProcesso(), 1);
    EXPECT_EQ(Chiedi(radice, "chiedi-condiviso"), "0");
    SemaforoServ32Rilascia(&env);
    SemaforoServ32Rilascia(&env);  // nothing more to release
    EXPECT_EQ(HoldsSemaforoProcesso(), 0);
    EXPECT_EQ(Chiedi(radice, "chiedi-esclusivo"), "1");
}

TEST(Semaforo, WithoutDataRootIsAnError) {
    ImpostaRadiceDati({});
    Semaforo s;
    EXPECT_EQ(s.Acquisisci(1, 3, 0, 0, 512, 0, 0), -1);
    EXPECT_FALSE(s.Tenuto());
    EXPECT_EQ(SemaforoServ32(0, 3, 0, 0, 512, 0, 1, nullptr), -1);
    EXPECT_EQ(HoldsSemaforoProcesso(), 0);
}
