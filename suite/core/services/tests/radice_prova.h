/*
 * Gives a test its own data root and a scripted message service, then undoes both, so that tests
 * sharing the process do not see each other's files or settings.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/resolver.h"
#include "services/messaggi.h"

// A fresh data root in a temporary folder and a scripted message service, for each test.
class RadiceProva : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char modello[] = "/tmp/servizi_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        radice = modello;
        suite::ImpostaRadiceDati(radice);
        messaggi = suite::InstallaCopioneMessaggi();
    }
    void TearDown() override {
        suite::InstallaServizioMessaggi(nullptr);
        suite::ImpostaLivelloSimulazione(0);
        suite::ImpostaRadiceDati({});
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(radice, ec);
    }
    void Scrivi(const std::filesystem::path& p, const std::string& testo) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << testo;
    }

    std::filesystem::path radice;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi;
};
