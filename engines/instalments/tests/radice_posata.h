#pragma once
// A data root laid by the data-root tool itself, with or without the demo declarants, for the
// tests over the yearly tables every root holds (the instalment tables here, the contribution
// table in engines/sections/tests). Laying a root syncs every archive, copying one does not: the
// first test process of a build of the tool lays each kind once (under a lock) beside the test
// programs, and every test copies it into a folder of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace prova_radice {

namespace fs = std::filesystem;

// Runs the tool on `radice`; false when it fails.
inline bool Posa(const fs::path& radice, bool demo) {
    const std::string exe = std::string(REDDITI_BIN_DIR) + "/lay_data_root";
    std::string r = radice.string();
    char* con[] = {const_cast<char*>(exe.c_str()), const_cast<char*>("--demo"), r.data(), nullptr};
    char* senza[] = {const_cast<char*>(exe.c_str()), r.data(), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int esito = posix_spawn(&pid, exe.c_str(), &fa, nullptr, demo ? con : senza, environ);
    posix_spawn_file_actions_destroy(&fa);
    int st = 0;
    return esito == 0 && waitpid(pid, &st, 0) == pid && WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

// The model root of the kind asked, laid when this build of the tool has not laid it yet; empty
// when the tool fails.
inline fs::path Modello(bool demo) {
    const std::string exe = std::string(REDDITI_BIN_DIR) + "/lay_data_root";
    std::error_code ec;
    const auto quando = fs::last_write_time(exe, ec).time_since_epoch().count();
    if (ec) return {};
    const fs::path cartella = fs::path(REDDITI_BIN_DIR).parent_path() / "prove_tabelle_posate";
    fs::create_directories(cartella, ec);
    const std::string tipo = demo ? "demo_" : "vuota_";
    const fs::path modello = cartella / (tipo + std::to_string(quando));
    const int blocco = ::open((cartella / "posa.lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (blocco < 0) return {};
    ::flock(blocco, LOCK_EX);
    const fs::path pronta = modello.string() + ".pronta";
    bool ok = fs::exists(pronta);
    if (!ok) {
        // The roots of earlier builds of the tool go.
        for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
            if (it->path().filename().string().rfind(tipo, 0) == 0) fs::remove_all(it->path(), ec);
        ok = Posa(modello, demo);
        if (ok) std::ofstream(pronta) << "\n";
    }
    ::close(blocco);
    return ok ? modello : fs::path();
}

// A copy of the model root of the kind asked in a new temporary folder; empty on failure.
inline fs::path Copia(bool demo) {
    const fs::path modello = Modello(demo);
    if (modello.empty()) return {};
    char cartella[] = "/tmp/posata_XXXXXX";
    if (!mkdtemp(cartella)) return {};
    const fs::path radice = fs::path(cartella) / "radice";
    std::error_code ec;
    fs::copy(modello, radice, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    return ec ? fs::path() : radice;
}

}  // namespace prova_radice
