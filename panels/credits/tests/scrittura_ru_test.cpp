// A write that fails during the carry or the grid write-back is shown and ends the run. The
// failure is real: another process (this test program run again as FiglioRU.Esegui) holds the
// record locked, as another workstation would, so the rewrite is refused.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "isam/isam.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/griglione.h"
#include "panels/credits/riporto_ru.h"
#include "panels/credits/tests/riporto_fixture.h"

extern char** environ;

namespace {

// The child: locks the RU record RU_SEZIONE / RU_MODULO of the declarant RU_CF in the company
// return's RU archive, tells the result through descriptor RU_FD and waits to be ended.
TEST(FiglioRU, Esegui) {
    const char* ruolo = std::getenv("RU_FIGLIO");
    if (!ruolo) GTEST_SKIP() << "solo come processo figlio";
    const int fd = std::atoi(std::getenv("RU_FD"));
    suite::ImpostaRadiceDati(std::getenv("RU_RADICE"));
    std::string esito = "apertura";
    const int h = isamoo("/usr/red6/qr", "u", "m");
    if (h > 0) {
        std::string chiave(2048, ' ');
        chiave[0] = 'A';
        const std::string cf = std::getenv("RU_CF");
        std::memcpy(&chiave[1], cf.data(), std::min<size_t>(cf.size(), 16));
        chiave[17] = std::getenv("RU_SEZIONE")[0];
        const int modulo = std::atoi(std::getenv("RU_MODULO"));
        chiave[18] = static_cast<char>(modulo & 0xff);
        chiave[19] = static_cast<char>((modulo >> 8) & 0xff);
        esito = std::to_string(isamrk(h, chiave.data(), 1));
    }
    esito += "\n";
    ssize_t n = ::write(fd, esito.data(), esito.size());
    (void)n;
    for (;;) ::pause();
}

// A running child holding one record locked.
struct Blocco {
    pid_t pid = -1;
    int fd = -1;

    Blocco(const std::filesystem::path& radice, const char* cf, char sezione, int modulo) {
        int p[2];
        if (::pipe2(p, O_CLOEXEC) != 0) return;
        char exe[4096];
        ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0) return;
        exe[n] = '\0';
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.push_back("RU_FIGLIO=blocca");
        env.push_back("RU_FD=99");
        env.push_back("RU_RADICE=" + radice.string());
        env.push_back(std::string("RU_CF=") + cf);
        env.push_back(std::string("RU_SEZIONE=") + sezione);
        env.push_back("RU_MODULO=" + std::to_string(modulo));
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string filtro = "--gtest_filter=FiglioRU.Esegui";
        char* argv[] = {exe, filtro.data(), nullptr};
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, p[1], 99);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, exe, &fa, nullptr, argv, envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(p[1]);
        fd = p[0];
    }
    ~Blocco() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            int st = 0;
            ::waitpid(pid, &st, 0);
        }
        if (fd >= 0) ::close(fd);
    }
    // What the child told: "0" once it holds the lock; "" when it said nothing in time.
    std::string Esito() {
        std::string r;
        pollfd pf{fd, POLLIN, 0};
        while (r.find('\n') == std::string::npos && ::poll(&pf, 1, 30000) > 0) {
            char b[64];
            ssize_t n = ::read(fd, b, sizeof b);
            if (n <= 0) break;
            r.append(b, static_cast<size_t>(n));
        }
        return r.substr(0, r.find('\n'));
    }
};

class ScritturaFallita : public RiportoRU {
protected:
    void SetUp() override {
        RiportoRU::SetUp();
        Apri760();
        sTitoloQuadro = "Quadro RU - Crediti d'imposta";
        // Three elements holding a received amount that the carry would empty, and a row of
        // the third code that it would carry.
        for (auto [modulo, codice] : {std::pair{1, "62"}, {2, "H9"}, {3, "17"}}) {
            auto e = Elemento(codice, modulo);
            Metti(*e, {{"RU1TUIR", 999}});
            SalvaElemento(*e);
        }
        Riga3({"7", 1, "17", "6701", 2022, 10});
    }
    void TearDown() override {
        sTitoloQuadro.clear();
        RiportoRU::TearDown();
    }
    std::vector<std::string> Mostrati() const { return messaggi_->Testi(); }
};

TEST_F(ScritturaFallita, ElementWriteStopsTheCarryAfterWhatWasWritten) {
    Blocco b(radice_, CodiceFiscale, '1', 2);
    ASSERT_EQ(b.Esito(), "0");
    auto q = Quadro();
    std::string buffer;
    EXPECT_FALSE(sbRiportaCreditiRicevutiRU(q.get(), dich_.get(), *pds_, "", "", buffer));

    EXPECT_EQ(Mostrati(), std::vector<std::string>{"SCRITTURA: 107"});
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, sTitoloQuadro);
    EXPECT_EQ(V(*Letto(1), "RU1TUIR"), 0);    // cleared and written before the failure
    EXPECT_EQ(V(*Letto(2), "RU1TUIR"), 999);  // refused
    EXPECT_EQ(V(*Letto(3), "RU1TUIR"), 999);  // neither cleared nor carried
    EXPECT_EQ(sezione1_->chiamate.size(), 1u);
}

TEST_F(ScritturaFallita, LinkedRecordWriteStopsTheCarryToo) {
    Blocco b(radice_, CodiceFiscale, '2', 1);  // the section "2" record of element 1
    ASSERT_EQ(b.Esito(), "0");
    auto q = Quadro();
    std::string buffer;
    EXPECT_FALSE(sbRiportaCreditiRicevutiRU(q.get(), dich_.get(), *pds_, "", "", buffer));
    EXPECT_EQ(Mostrati(), std::vector<std::string>{"SCRITTURA: 107"});
    EXPECT_EQ(V(*Letto(1), "RU1TUIR"), 0);    // the element itself was written
    EXPECT_EQ(V(*Letto(2), "RU1TUIR"), 999);
    EXPECT_TRUE(sezione1_->chiamate.empty());  // no deactivation for a half-written element
}

TEST_F(ScritturaFallita, GridWriteBackStopsAtTheFailedElement) {
    // Usable credit on elements 1 and 2, and a balance to spread over both.
    for (int modulo : {1, 2}) {
        auto e = Letto(modulo);
        Metti(*e, {{"RU1TUIR", 0}, {"RU1RESPREC", 50}});
        fnDopoCaseRU(*e, nullptr, 0, "", fnRigaCatalogoRU(e->Field("RU1CODCRED").Testo()).get(), dich_.get());
        Salva(*e);
    }
    auto q = Quadro();
    Metti(*q, {{"RU6RIPRN", 80}});
    std::string buffer;
    sbCaricaGriglioneRU(*q, dich_.get(), *pds_, buffer);
    ASSERT_EQ(nRigheGriglioneRU, 2);
    sbCompensazioneAutomaticaRU();

    Blocco b(radice_, CodiceFiscale, '1', 1);
    ASSERT_EQ(b.Esito(), "0");
    EXPECT_FALSE(sbRiportaGriglioneRU(*q, dich_.get(), *pds_, buffer));
    EXPECT_EQ(Mostrati(), std::vector<std::string>{"SCRITTURA: 107"});
    EXPECT_EQ(V(*Letto(1), "RU1IRPEF"), 0);
    EXPECT_EQ(V(*Letto(2), "RU1IRPEF"), 0);  // its row (30) is not written after the failure
}

}  // namespace
