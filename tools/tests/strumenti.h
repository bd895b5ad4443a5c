#pragma once
// The tools of the build run by the tests as a user runs them: a child process with its argument
// list (no shell), its standard output into a file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/resolver.h"

extern char** environ;

namespace strumenti {

// Runs the tool of the build with the arguments, its output into `uscita` ("/dev/null" to drop
// it); its exit code, -1 when it could not be started or did not end by itself.
inline int Esegui(const std::string& strumento, std::vector<std::string> argomenti,
                  const std::filesystem::path& uscita = "/dev/null") {
    const std::string exe = std::string(REDDITI_BIN_DIR) + "/" + strumento;
    argomenti.insert(argomenti.begin(), exe);
    std::vector<char*> argv;
    for (auto& s : argomenti) argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, uscita.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int r = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (r != 0) return -1;
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// A folder of the test's own under /tmp, where the tools lay their roots; the tools' settings (the
// ISA engine the laying registers) stay in it too. Removed at the end with what it holds.
class CartellaProva : public ::testing::Test {
protected:
    void SetUp() override {
        char modello[] = "/tmp/strumenti_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        base_ = modello;
        setenv("XDG_CONFIG_HOME", (base_ / "config").c_str(), 1);
    }
    void TearDown() override {
        suite::ImpostaRadiceDati({});
        std::error_code ec;
        std::filesystem::remove_all(base_, ec);
    }
    std::filesystem::path base_;
};

}  // namespace strumenti
