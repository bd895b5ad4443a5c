#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "import/errori.h"
#include "import/stato.h"
#include "isam/isam.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "services/messaggi.h"

// The folders and services every import test starts from: a temporary folder holding the data
// root and the program folder, the fixture descriptors, a scripted message service, the report in
// interactive mode (every report is a box the test reads) and a fresh map state.
struct CartelleImportazione {
    std::filesystem::path cartella, radice, programma;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi;

    void Prepara(const char* prefisso) {
        std::string modello = std::string("/tmp/") + prefisso + "_XXXXXX";
        ASSERT_NE(mkdtemp(modello.data()), nullptr);
        cartella = modello;
        radice = cartella / "radice";
        programma = cartella / "programma";
        std::filesystem::create_directories(radice);
        std::filesystem::create_directories(programma);
        suite::ImpostaRadiceDati(radice);
        ChildApp::ImpostaCartellaProgramma(programma);
        Pds::ImpostaCartellaDescrittori(IMPORT_FIXTURE_DIR);
        messaggi = suite::InstallaCopioneMessaggi();
        ModContr::AzzeraStato();
        AzzeraErroriImportazione();
        ImpostaInterattivo(true);
    }

    // Every record of an archive, in key order.
    static std::vector<std::string> RecordDi(const char* nome) {
        std::vector<std::string> v;
        int h = isamoo(nome, "r", "m");
        if (h < 1) return v;
        std::string b(static_cast<size_t>(isam::LunghezzaRecord(h)), '\0');
        for (int rc = isamrf(h, b.data(), 0); rc == 0; rc = isamrn(h, b.data(), 0)) v.push_back(b);
        isamcl(h);
        return v;
    }

    // The province `sigla` written into the province table (already open or laid) in `regione`.
    static void ScriviProvincia(const char* sigla, int regione) {
        Pds province;
        ASSERT_TRUE(province.Load("redprovince"));
        auto p = province.Record(0);
        p->fdArchivio(province.Handle(0));
        p->Clear();
        p->Field("PRSIGLA").SetValue(sigla);
        p->Field("PRREGIONE").SetValue(regione);
        ASSERT_EQ(p->Save(1), 0);
    }

    void Ripristina() {
        ModContr::AzzeraStato();
        AzzeraErroriImportazione();
        ImpostaInterattivo(false);
        suite::InstallaServizioMessaggi(nullptr);
        Pds::ImpostaCartellaDescrittori({});
        ChildApp::ImpostaCartellaProgramma({});
        suite::ImpostaRadiceDati({});
        std::error_code ec;
        std::filesystem::remove_all(cartella, ec);
    }
};
