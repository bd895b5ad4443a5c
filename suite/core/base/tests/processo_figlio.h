#pragma once
// A second process for the tests that need one (record locks, a writer that dies): the running
// test program started again with only one of its tests (`test`, "Suite.Nome"), the given
// variables added to its environment, its standard output to /dev/null and the write end of a
// report pipe as descriptor DescrittoreRapporto. The child's test reads its role from the
// environment, reports lines on that descriptor and, in an ordinary run, skips itself.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

class ProcessoFiglio {
public:
    static constexpr int DescrittoreRapporto = 99;

    ProcessoFiglio(const std::string& test, const std::vector<std::string>& ambiente) {
        int p[2];
        if (::pipe2(p, O_CLOEXEC) != 0) return;
        char exe[4096];
        ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0) {
            ::close(p[0]);
            ::close(p[1]);
            return;
        }
        exe[n] = '\0';
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.insert(env.end(), ambiente.begin(), ambiente.end());
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string filtro = "--gtest_filter=" + test;
        char* argv[] = {exe, filtro.data(), nullptr};
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, p[1], DescrittoreRapporto);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        // Started through /proc/self/exe, which names this very program even when a build has
        // replaced its file since it started (the path read above then no longer exists).
        if (posix_spawn(&pid, "/proc/self/exe", &fa, nullptr, argv, envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(p[1]);
        fd = p[0];
    }
    ~ProcessoFiglio() {
        Uccidi();
        if (fd >= 0) ::close(fd);
    }
    ProcessoFiglio(const ProcessoFiglio&) = delete;
    ProcessoFiglio& operator=(const ProcessoFiglio&) = delete;

    // The next line the child reports; "" when it said nothing within the time.
    std::string Riga(int secondi = 30) {
        auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(secondi);
        for (;;) {
            if (auto a = resto.find('\n'); a != std::string::npos) {
                std::string r = resto.substr(0, a);
                resto.erase(0, a + 1);
                return r;
            }
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                          fine - std::chrono::steady_clock::now()).count();
            if (ms <= 0 || fd < 0) return "";
            pollfd pf{fd, POLLIN, 0};
            if (::poll(&pf, 1, static_cast<int>(ms)) <= 0) return "";
            char b[256];
            ssize_t n = ::read(fd, b, sizeof b);
            if (n <= 0) return "";
            resto.append(b, static_cast<size_t>(n));
        }
    }
    // Waits for the child to end; its wait status.
    int Attendi() {
        int st = 0;
        if (pid > 0 && ::waitpid(pid, &st, 0) == pid) pid = -1;
        return st;
    }
    // Ends the child by its own id and waits for it.
    void Uccidi() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        Attendi();
    }

    pid_t pid = -1;
    int fd = -1;

private:
    std::string resto;
};
