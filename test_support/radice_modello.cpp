/*
 * Keeps one laid data root per kind, named by the times of the tool and the data, and serves
 * copies of it. Modello does the work under a file lock: it looks for the ready marker, clears
 * older keys, runs the tool through EseguiStrumento and writes the marker last. Copia and
 * CopiaImpostazioni call Modello first, so asking for a copy is enough to have the root laid.
 * Their failures come back as false with `errore` filled.
 */
#include "test_support/radice_modello.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>

extern char** environ;

namespace radice_modello {

namespace fs = std::filesystem;

long long UltimaModifica(const fs::path& cartella) {
    long long ultima = std::numeric_limits<long long>::min();
    std::error_code ec;
    for (fs::recursive_directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // A file whose time cannot be read yields the smallest time and so never wins; a folder
        // without files returns the starting minimum.
        ultima = std::max<long long>(ultima, fs::last_write_time(it->path(), ec).time_since_epoch().count());
    }
    return ultima;
}

int EseguiStrumento(const std::vector<std::string>& argomenti, const fs::path& config) {
    if (argomenti.empty()) return -1;
    std::vector<std::string> ambiente;
    // An inherited XDG_CONFIG_HOME is dropped before the new one is added, so the child sees one
    // value; 16 is the length of that name with its equals sign.
    for (char** e = environ; e && *e; ++e)
        if (config.empty() || std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0) ambiente.emplace_back(*e);
    if (!config.empty()) ambiente.push_back("XDG_CONFIG_HOME=" + config.string());
    std::vector<char*> env;
    // The pointers lead into `ambiente`, which must not grow from here on: a reallocation would
    // leave them dangling.
    for (auto& a : ambiente) env.push_back(a.data());
    env.push_back(nullptr);
    std::vector<char*> argv;
    for (const auto& a : argomenti) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int avvio = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&fa);
    if (avvio != 0) return -1;
    int stato = 0;
    if (waitpid(pid, &stato, 0) != pid) return -1;
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

fs::path Modello(const std::vector<std::string>& opzioni, std::string& errore) {
    const std::string strumento = std::string(REDDITI_BIN_DIR) + "/lay_data_root";
    std::error_code ec;
    const auto costruito = fs::last_write_time(strumento, ec).time_since_epoch().count();
    if (ec) {
        errore = "manca " + strumento;
        return {};
    }
    std::string tipo = "radice";
    for (const auto& o : opzioni) tipo += o;
    // The file clock's counts may be negative: both go into the name as they are.
    const std::string chiave = std::to_string(costruito) + "_" + std::to_string(UltimaModifica(REDDITI_DATA_DIR));
    const fs::path cartella = fs::path(REDDITI_BIN_DIR).parent_path() / "prove_radici";
    fs::create_directories(cartella, ec);
    const fs::path modello = cartella / (tipo + "_" + chiave);
    const fs::path pronto = modello.string() + ".pronta";
    // The lock holds as long as this descriptor is open, so each return below closes it first.
    // O_CLOEXEC keeps it out of the spawned tool, which would otherwise share the lock.
    const int blocco = ::open((cartella / "posa.lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (blocco < 0 || ::flock(blocco, LOCK_EX) != 0) {
        if (blocco >= 0) ::close(blocco);
        errore = "impossibile bloccare " + (cartella / "posa.lck").string();
        return {};
    }
    if (!fs::exists(pronto)) {
        // The models of earlier keys of this kind go, and whatever a failed lay left.
        for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
            const std::string nome = it->path().filename().string();
            // The underscore keeps the kinds apart: "radice_" does not match "radice--demo_". It
            // does match this kind's own "_impostazioni" folder, so that folder has to be created
            // after the loop.
            if (nome.rfind(tipo + "_", 0) == 0) fs::remove_all(it->path(), ec);
        }
        const fs::path config = cartella / (tipo + "_impostazioni");
        fs::create_directories(config, ec);
        std::vector<std::string> argomenti{strumento};
        argomenti.insert(argomenti.end(), opzioni.begin(), opzioni.end());
        argomenti.push_back(modello.string());
        const int esito = EseguiStrumento(argomenti, config);
        if (esito != 0) {
            fs::remove_all(modello, ec);
            ::close(blocco);
            errore = "lay_data_root non ha posato la radice (esito " + std::to_string(esito) + ")";
            return {};
        }
        // Written last, and beside the model instead of in it: a lay cut short has no marker and
        // is redone, and copies do not carry it.
        std::ofstream(pronto) << "\n";
    }
    ::close(blocco);
    return modello;
}

bool Copia(const std::vector<std::string>& opzioni, const fs::path& destinazione, std::string& errore) {
    const fs::path modello = Modello(opzioni, errore);
    if (modello.empty()) return false;
    std::error_code ec;
    fs::create_directories(destinazione.parent_path(), ec);
    fs::copy(modello, destinazione, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) {
        errore = "copia di " + modello.string() + " in " + destinazione.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool CopiaImpostazioni(const std::vector<std::string>& opzioni, const fs::path& impostazioni, std::string& errore) {
    const fs::path modello = Modello(opzioni, errore);
    if (modello.empty()) return false;
    std::string tipo = "radice";
    for (const auto& o : opzioni) tipo += o;
    // The name has to be built as in Modello: {"--demo"} gives "radice--demo_impostazioni".
    const fs::path origine = modello.parent_path() / (tipo + "_impostazioni");
    std::error_code ec;
    if (!fs::exists(origine, ec)) return true;
    fs::create_directories(impostazioni, ec);
    // Files of the same name in `impostazioni` are replaced and others stay; Copia, without that
    // option, fails on an existing file.
    fs::copy(origine, impostazioni, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        errore = "copia di " + origine.string() + " in " + impostazioni.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool CopiaDemo(const fs::path& destinazione, std::string& errore) {
    return Copia({"--demo"}, destinazione, errore);
}

}  // namespace radice_modello
