#pragma once
// A second process for the tests: this test program run again with only one test (by default
// FiglioIsam.Esegui), which does what ISAM_FIGLIO says on the data root ISAM_RADICE and reports
// lines through the descriptor ISAM_FD.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

inline void Riferisci(int fd, const std::string& riga) {
    std::string r = riga + "\n";
    ssize_t n = ::write(fd, r.data(), r.size());
    (void)n;
}

[[noreturn]] inline void Aspetta() {
    for (;;) ::pause();
}

// A running child with the read end of its report pipe.
struct Figlio {
    pid_t pid = -1;
    int fd = -1;
    std::string resto;

    Figlio(const std::string& ruolo, const std::filesystem::path& radice,
           const std::string& test = "FiglioIsam.Esegui") {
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
        env.push_back("ISAM_FIGLIO=" + ruolo);
        env.push_back("ISAM_FD=99");
        env.push_back("ISAM_RADICE=" + radice.string());
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string filtro = "--gtest_filter=" + test;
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
    ~Figlio() {
        Uccidi();
        if (fd >= 0) ::close(fd);
    }
    Figlio(const Figlio&) = delete;
    Figlio& operator=(const Figlio&) = delete;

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
            if (ms <= 0) return "";
            pollfd pf{fd, POLLIN, 0};
            if (::poll(&pf, 1, static_cast<int>(ms)) <= 0) return "";
            char b[256];
            ssize_t n = ::read(fd, b, sizeof b);
            if (n <= 0) return "";
            resto.append(b, static_cast<size_t>(n));
        }
    }
    int Attendi() {
        int st = 0;
        if (pid > 0 && ::waitpid(pid, &st, 0) == pid) pid = -1;
        return st;
    }
    void Uccidi() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        Attendi();
    }
};
