#pragma once
// A temporary data root with the demo declarants, the return open on the first of them and taken
// as a 730, the archives of quadro E published as the form engine publishes them, and the
// scripted message service.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "base/resolver.h"
#include "engines/expenses/e730/kelrd3oneri.h"
#include "engines/expenses/e730/oneri730.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "services/kelmessaggi.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

namespace e730 = oneri730;

inline constexpr const char* kCF730 = "RSSMRA80A01H501U";

inline void Importo730(char* rec, int off, const char* valore) {
    ASSERT_EQ(cfstore(valore, rec, off, 7, 5, 12, 2), 0);
}
inline std::string Testo730(const char* rec, int off) {
    char t[40];
    cfload(t, rec, off, 7, 5, 13, 2);
    return t;
}

class RadiceQuadroE : public ::testing::Test {
protected:
    void SetUp() override {
        char modello[] = "/tmp/oneri730_XXXXXX";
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
        ASSERT_TRUE(dich_->ApriDichiarante(kCF730, codice));
        e730::ImpostaFonteTotaliCU(nullptr);
        e730::ImpostaFonteLimitiOneri(nullptr);
        e730::ImpostaFonteAggiornaFlag(nullptr);
        e730::sbInitDescrittoreProspetto(&e730::g_DescrittoreCorrente);
        e730::WsbSettaAmbienteRd3Oneri();
        Come730();
    }
    void TearDown() override {
        e730::UnLoadOneriW32();
        if (contesto_) {
            RilasciaPds(contesto_);
            contesto_ = nullptr;
        }
        lpPds = nullptr;
        e730::g_StructDichiarazione = nullptr;
        e730::ImpostaFonteTotaliCU(nullptr);
        e730::ImpostaFonteAggiornaFlag(nullptr);
        WfnSetLivelloSimulazione(0);
        dich_.reset();
        suite::InstallaServizioMessaggi(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(radice_, ec);
    }

    // The open return taken as a 730: a copy of its structure with the model code "730".
    void Come730() {
        const char* p = e730::g_StructDichiarazione;
        struttura_.assign(static_cast<size_t>(strdich::Lunghezza), '\0');
        if (p) std::memcpy(struttura_.data(), p, static_cast<size_t>(strdich::Lunghezza));
        std::memset(struttura_.data() + strdich::CodiceModello, 0, strdich::LunghezzaCodiceModello);
        std::memcpy(struttura_.data() + strdich::CodiceModello, "730", 3);
        e730::g_StructDichiarazione = struttura_.data();
    }

    // The archives of quadro E published as the form engine publishes them.
    void ApriArchiviE() {
        contesto_ = pds::CreaContesto();
        std::string err;
        ASSERT_TRUE(pds::CaricaNelContesto(contesto_, "rd3que02", true, 0, err)) << err;
        lpPds = contesto_;
    }
    int HQ() const { return contesto_ ? contesto_[693] : -1; }
    int HR() const { return contesto_ ? contesto_[694] : -1; }

    // The main record of a new quadro: flags as a new quadro has them, the counts at 0.
    static std::string Principale() {
        std::string m = Record('M', 1, ponte_rn::DimensioneRecordOneri);
        e730::sbInizializzaFlagW32(m.data());
        for (int o : {148, 493, 503, 744, 851, 861, 1025, 1027, 1414, 2048}) stint(0, m.data() + o);
        m[24] = 'N';
        return m;
    }
    // A row of the rows archive: sub-kind at 17, row number at 19, letter at 23, amount at 24.
    static std::string Riga(int sottoTipo, int numero, char lettera, const char* importo) {
        std::string r(256, ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, kCF730, 16);
        stint(sottoTipo, r.data() + 17);
        stint(numero, r.data() + 19);
        stint(0, r.data() + 21);
        r[23] = lettera;
        Importo730(r.data(), 24, importo);
        return r;
    }

    // A blank record of quadro E: kind 'A', the declarant, number, letter.
    static std::string Record(char lettera, int numero, int lunghezza = 4096, const char* cf = kCF730) {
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
    std::string struttura_;
    int32_t* contesto_ = nullptr;
};
