#pragma once
// Bench support: a demo data root laid by `lay_data_root --demo` into a folder, with the tool built
// beside the running program and its standard output going nowhere. The benches lay their own
// root, apart from the tests' shared model roots (radice_modello.h).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

extern char** environ;

namespace posa_demo {

// True when the tool ran and ended successfully.
inline bool PosaRadice(const std::filesystem::path& radice) {
    char exe[4096];
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return false;
    exe[n] = '\0';
    std::string tool = (std::filesystem::path(exe).parent_path() / "lay_data_root").string();
    std::string demo = "--demo", dest = radice.string();
    char* argv[] = {tool.data(), demo.data(), dest.data(), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int r = posix_spawn(&pid, tool.c_str(), &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    if (r != 0) return false;
    int st = 0;
    if (::waitpid(pid, &st, 0) != pid) return false;
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

}  // namespace posa_demo
