#pragma once
// The per-user places of a test or bench program (the settings store, the runtime folder) moved
// into a temporary folder of the run, so that no run touches the user's own: "config" and "run"
// (mode 0700) under a new folder "/tmp/<prefisso>_XXXXXX", XDG_CONFIG_HOME and XDG_RUNTIME_DIR on
// them and the settings folder set. The folder, for the program to remove at its end;
// std::nullopt when it cannot be made.
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "settings/impostazioni.h"

inline std::optional<std::filesystem::path> CartellaUtenteTemporanea(const std::string& prefisso) {
    std::string modello = "/tmp/" + prefisso + "_XXXXXX";
    if (!mkdtemp(modello.data())) return std::nullopt;
    const std::filesystem::path base = modello;
    std::filesystem::create_directories(base / "config");
    std::filesystem::create_directories(base / "run");
    chmod((base / "run").c_str(), 0700);
    setenv("XDG_CONFIG_HOME", (base / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (base / "run").c_str(), 1);
    suite::ImpostaCartellaImpostazioni(base / "config");
    return base;
}
