#pragma once
// What the menu tests share: a temporary program folder with the menu files in etc/, a settings
// store of their own and the scripted message service.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "services/messaggi.h"
#include "settings/impostazioni.h"
#include "settings/kelutility.h"

namespace menu_prova {

namespace fs = std::filesystem;

inline fs::path CartellaDati() { return fs::path(REDDITI_DATA_DIR) / ".." / "shell" / "tests" / "dati"; }
inline fs::path MenuProgramma() { return fs::path(REDDITI_DATA_DIR) / "740.mew"; }

class AmbienteMenu : public ::testing::Test {
protected:
    void SetUp() override {
        radice_ = fs::temp_directory_path() /
                  ("menu_prova_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(radice_);
        fs::create_directories(radice_ / "etc");
        fs::create_directories(radice_ / "config");
        suite::ImpostaCartellaImpostazioni(radice_ / "config");
        suite::SalvaImpostazione(suite::RadiceRegistro(), "General", "PathEXE", radice_.string());
        SetKelActiveApplication("740");
        fs::copy_file(CartellaDati() / "prova.mew", radice_ / "etc" / "prova.mew");
        if (fs::exists(MenuProgramma())) fs::copy_file(MenuProgramma(), radice_ / "etc" / "740.mew");
        messaggi = suite::InstallaCopioneMessaggi();
    }
    void TearDown() override {
        suite::InstallaServizioMessaggi(nullptr);
        suite::ImpostaCartellaImpostazioni({});
        std::error_code ec;
        fs::remove_all(radice_, ec);
    }
    void ScriviMenu(const std::string& nome, const std::string& contenuto) {
        std::ofstream(radice_ / "etc" / nome, std::ios::binary) << contenuto;
    }

    fs::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi;
};

}  // namespace menu_prova
