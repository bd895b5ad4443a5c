#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/resolver.h"
#include "records/records.h"
#include "services/messaggi.h"

// A temporary data root with a descriptor folder of its own holding "testform.x": a form of two
// archives (the quadro's main archive of 2048-byte records and a rows archive of 256) and two
// layouts, the first longer than its record (a work area, as the engines' forms have).
inline const char* kTestForm =
    "DESCRITTORE TESTFORM\n"
    "VERSIONE 1.0\n"
    "ARCHIVIO 0 /usr/diz4/qts 2048\n"
    "ARCHIVIO 1 /usr/diz4/qtsr 256\n"
    "INDICE 0 0 tsk0 QQTR:0:1:0 QQCOFI:1:16:0 QQTRSEZ:17:1:0 QUNUQUA:18:2:1\n"
    "INDICE 0 1 tsk1 DUPLICATI QQCOFI:1:16:0\n"
    "INDICE 1 0 tsr0 RRTR:0:1:0 RRCOFI:1:16:0 RRNUM:17:2:1\n"
    "LAYOUT 0 TSMAIN 0 2200\n"
    "CAMPO QQTR      0 0 1 1 0\n"
    "CAMPO QQCOFI    0 1 16 16 0\n"
    "CAMPO QQTRSEZ   0 17 1 1 0\n"
    "CAMPO QUNUQUA   1 18 2 4 0\n"
    "CAMPO TSFLAG    0 24 1 1 0\n"
    "CAMPO TSIMPORTO 5 30 7 13 2\n"
    "CAMPO TSDATA    6 40 4 8 0\n"
    "CAMPO TSNUM     2 44 4 9 0\n"
    "CAMPO TSNOTE    0 48 20 20 0\n"
    "CAMPO TSLAVORO  5 2100 7 13 2\n"
    "LAYOUT 2 TSRIGA 1 256\n"
    "CAMPO RRTR      0 0 1 1 0\n"
    "CAMPO RRCOFI    0 1 16 16 0\n"
    "CAMPO RRNUM     1 17 2 4 0\n"
    "CAMPO RRIMPORTO 5 24 7 13 2\n";

class RadiceProva : public ::testing::Test {
protected:
    void SetUp() override {
        char modello[] = "/tmp/retctx_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        radice_ = modello;
        std::filesystem::create_directories(radice_ / "dati");
        std::filesystem::create_directories(radice_ / "desc");
        suite::ImpostaRadiceDati(radice_ / "dati");
        Pds::ImpostaCartellaDescrittori(radice_ / "desc");
        Scrivi("desc/testform.x", kTestForm);
        messaggi_ = suite::InstallaCopioneMessaggi();
    }
    void TearDown() override {
        Pds::ImpostaCartellaDescrittori({});
        suite::InstallaServizioMessaggi(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(radice_, ec);
    }
    void Scrivi(const std::string& relativo, const std::string& testo) {
        std::ofstream f(radice_ / relativo, std::ios::binary);
        f << testo;
    }

    std::filesystem::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
};
