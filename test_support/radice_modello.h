#pragma once
// Test support: a data root laid by `lay_data_root` once for every test process of a build, and a
// fresh copy of it for each test.
//
// Laying a root syncs every archive it creates (seconds, many more when several test programs lay
// at once); copying one does not. The first test process that asks for a root of a kind (the
// tool's options, "--demo" or none) lays it, under a lock, into a folder beside the test programs;
// the others wait for the lock and find it ready. The model is keyed by the tool's build and by the
// shipped data it copies (the newest change under the data folder): a rebuilt tool or a changed
// descriptor, dictionary or table lays a new one, and the models of earlier keys are removed.
// A model counts as ready only after the tool ended successfully: a failed lay leaves nothing
// behind that a later test would take for a root, and the next test tries again.
//
// The tool runs with a settings folder of its own (it records the stand-in ISA engine there), so a
// test's settings are the test's alone. Copies keep symbolic links as links (the root's ISA engine
// points at the program built beside the tool).
//
// Part of the `test_support` library, which every test program links (cmake/Tests.cmake); the
// library knows where the tool is built and where the shipped data lie. The tool itself must be
// built before the tests run: a test target that lays roots depends on `lay_data_root`.
#include <filesystem>
#include <string>
#include <vector>

// The headers this file carried while it was defined inline: tests written against it may rely
// on them.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>

namespace radice_modello {

// The newest change among the files under a folder.
long long UltimaModifica(const std::filesystem::path& cartella);

// Runs a program (`argomenti[0]`, a path) with its arguments and the environment of the calling
// process, the settings folder replaced by `config` unless it is empty; its standard output goes
// nowhere. The program's exit status, -1 when it could not run or did not end normally.
int EseguiStrumento(const std::vector<std::string>& argomenti, const std::filesystem::path& config);

// The model root of the kind `opzioni` (the tool's options before the folder: {"--demo"}, or
// none), laid when this build and this data have none yet. Empty, with the reason in `errore`,
// when the tool is missing or fails.
std::filesystem::path Modello(const std::vector<std::string>& opzioni, std::string& errore);

// A fresh copy of the model root of the kind `opzioni` at `destinazione`, which must not exist
// yet (its parent is created). False, with the reason in `errore`, when the model cannot be laid
// or copied.
bool Copia(const std::vector<std::string>& opzioni, const std::filesystem::path& destinazione, std::string& errore);

// The settings the tool recorded while laying the model of the kind `opzioni` (the stand-in ISA
// engine's paths, relative to the root, so they hold for every copy), copied into the settings
// folder `impostazioni`, where a test's own settings live. False, with the reason in `errore`,
// when the model cannot be laid or its settings copied.
bool CopiaImpostazioni(const std::vector<std::string>& opzioni, const std::filesystem::path& impostazioni,
                       std::string& errore);

// The demo root (`lay_data_root --demo`) copied to `destinazione`.
bool CopiaDemo(const std::filesystem::path& destinazione, std::string& errore);

}  // namespace radice_modello
