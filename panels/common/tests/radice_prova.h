#pragma once
// A data root of its own for each test, and the process-wide settings every panel test starts
// from over it.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "base/resolver.h"
#include "records/records.h"
#include "ret/dizionario.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

// An empty folder under the temporary directory, named after `prefisso`, the process and a
// counter.
inline std::filesystem::path NuovaRadiceProva(const std::string& prefisso) {
    static std::atomic<int> n{0};
    auto radice = std::filesystem::temp_directory_path() /
                  (prefisso + "_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    std::filesystem::remove_all(radice);
    std::filesystem::create_directories(radice);
    return radice;
}

// The simulation level 0, `radice` the data root, the descriptors and dictionaries from it, the
// services reset; the scripted message service installed and answered.
inline std::shared_ptr<suite::ServizioMessaggiCopione> ImpostaAmbienteProva(const std::filesystem::path& radice) {
    suite::ImpostaLivelloSimulazione(0);
    suite::ImpostaRadiceDati(radice);
    Pds::ImpostaCartellaDescrittori({});
    suite::ImpostaCartellaDizionari({});
    suite::AzzeraStatoServizi();
    return suite::InstallaCopioneMessaggi();
}
