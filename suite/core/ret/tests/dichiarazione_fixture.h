#pragma once
// A temporary data root with the demo declarants and office records, the shipped dictionaries
// and descriptors, and a scripted message service.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/resolver.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"

// Writes a file under the data root `radice` (folders created).
inline void ScriviInRadice(const std::filesystem::path& radice, const std::string& relativo, const std::string& testo) {
    auto p = radice / relativo;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << testo;
}

// The end of a test over the data root `radice`: the simulation level, descriptors, dictionaries
// and message service a test set put back, then the root removed.
inline void ChiudiRadiceProva(const std::filesystem::path& radice) {
    suite::ImpostaLivelloSimulazione(0);
    Pds::ImpostaCartellaDescrittori({});
    suite::ImpostaCartellaDizionari({});
    suite::InstallaServizioMessaggi(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(radice, ec);
}

class RadiceDemo : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> n{0};
        radice_ = std::filesystem::temp_directory_path() /
                  ("retdich_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        std::filesystem::remove_all(radice_);
        std::filesystem::create_directories(radice_);
        suite::ImpostaLivelloSimulazione(0);
        suite::ImpostaRadiceDati(radice_);
        Pds::ImpostaCartellaDescrittori({});
        suite::ImpostaCartellaDizionari({});
        messaggi_ = suite::InstallaCopioneMessaggi();
        std::string err;
        ASSERT_EQ(suite::PosaDichiarantiDemo(radice_, &err), 5) << err;
    }
    void TearDown() override { ChiudiRadiceProva(radice_); }
    // Writes a file under the data root (folders created).
    void Scrivi(const std::string& relativo, const std::string& testo) { ScriviInRadice(radice_, relativo, testo); }

    std::filesystem::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
};
