#pragma once
// What the tests of both builds of the expenses engine share: a temporary data root with the demo
// declarants, the individual return open on the first of them, the scripted message service, and
// blank records of the quadro.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "base/resolver.h"
#include "kel32/kel32.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"

inline constexpr const char* kCF = "RSSMRA80A01H501U";

class RadiceProvaOneri : public ::testing::Test {
protected:
    void SetUp() override {
        char modello[] = "/tmp/oneri_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        radice_ = modello;
        std::filesystem::create_directories(radice_ / "dati");
        suite::ImpostaRadiceDati(radice_ / "dati");
        messaggi_ = suite::InstallaCopioneMessaggi();
        std::string err;
        ASSERT_EQ(suite::PosaDichiarantiDemo(radice_ / "dati", &err), 5) << err;
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile("740.dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        long codice = 0;
        ASSERT_TRUE(dich_->ApriDichiarante(kCF, codice));
    }
    void TearDown() override {
        dich_.reset();
        suite::InstallaServizioMessaggi(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(radice_, ec);
    }

    // A blank record of the quadro: kind 'A', the declarant, number, letter.
    static std::string Record(char lettera, int numero, int lunghezza = 4096, const char* cf = kCF) {
        std::string r(static_cast<size_t>(lunghezza), ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, cf, 16);
        stint(numero, r.data() + 17);
        stint(0, r.data() + 19);
        r[21] = lettera;
        if (lunghezza >= 2064) {
            stint(0, r.data() + 2048);
            stint(0, r.data() + 2062);
        }
        return r;
    }

    bool Mostrato(const std::string& parte) const {
        for (const auto& t : messaggi_->Testi())
            if (t.find(parte) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
    std::unique_ptr<Dichiarazione> dich_;
};
