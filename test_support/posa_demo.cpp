/*
 * Finds the tool through the running program's own path and runs it to lay a demo root.
 */
#include "test_support/posa_demo.h"

#include <unistd.h>

#include <string>

#include "test_support/radice_modello.h"

namespace posa_demo {

bool PosaRadice(const std::filesystem::path& radice) {
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return false;
    // readlink writes no terminator; the size passed above left one byte free for it.
    exe[n] = '\0';
    const std::string tool = (std::filesystem::path(exe).parent_path() / "lay_data_root").string();
    return radice_modello::EseguiStrumento({tool, "--demo", radice.string()}, {}) == 0;
}

}  // namespace posa_demo
