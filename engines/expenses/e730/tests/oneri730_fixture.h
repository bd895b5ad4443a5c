#pragma once
// The shared temporary data root with the return open on the first demo declarant, taken as a
// 730, and the archives of quadro E published as the form engine publishes them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "base/resolver.h"
#include "engines/expenses/tests/oneri_radice_prova.h"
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

inline constexpr const char* kCF730 = kCF;

inline void Importo730(char* rec, int off, const char* valore) {
    ASSERT_EQ(cfstore(valore, rec, off, 7, 5, 12, 2), 0);
}
inline std::string Testo730(const char* rec, int off) {
    char t[40];
    cfload(t, rec, off, 7, 5, 13, 2);
    return t;
}

class RadiceQuadroE : public RadiceProvaOneri {
protected:
    void SetUp() override {
        RadiceProvaOneri::SetUp();
        if (HasFatalFailure()) return;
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
        RadiceProvaOneri::TearDown();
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

    std::string struttura_;
    int32_t* contesto_ = nullptr;
};

// The same root with the archives of quadro E published and an empty message log.
class QuadroEAperto : public RadiceQuadroE {
protected:
    void SetUp() override {
        RadiceQuadroE::SetUp();
        if (HasFatalFailure()) return;
        ApriArchiviE();
        Come730();
        KelLog_Init();
    }
};
