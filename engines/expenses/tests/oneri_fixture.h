#pragma once
// A temporary data root with the demo declarants, the individual return open on the first of
// them, the scripted message service and a stand-in of the total-income library in the bridge.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "engines/expenses/aggancio_rp.h"
#include "engines/expenses/kelrd4oneri.h"
#include "engines/expenses/tests/oneri_radice_prova.h"
#include "engines/expenses/oneri.h"
#include "engines/expenses/ponte_rn.h"
#include "isam/isam.h"
#include "records/records.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "ret/motore.h"
#include "services/kelmessaggi.h"
#include "services/messaggi.h"
#include "services/prevcomplementare.h"
#include "services/servizisuite.h"

// What the stand-in RN library saw and answers.
struct RNFinto {
    int settaAmbiente = 0;
    int calcoli = 0;
    int previdenza = 0;
    std::string importoRN1044 = "0";  // written into the RN work buffer at 1044
};
inline RNFinto g_rn;

inline void RegistraRNFinto() {
    ponte_rn::PonteRN p;
    p.WsbSettaAmbienteRd4qrn02 = [] {
        ++g_rn.settaAmbiente;
        return 2022;
    };
    p.WCalcolaRedditoComplessivoRN = [](char* lavoro, char* record) {
        ++g_rn.calcoli;
        cfstore(g_rn.importoRN1044.c_str(), lavoro, 1044, 7, 5, 12, 2);
        cfstore("40000", record, 1208, 7, 5, 12, 2);  // total income back into the caller
        return 0;
    };
    p.WCalcolaPrevidenzaComplementare = [](char*, char*) {
        ++g_rn.previdenza;
        return 0;
    };
    ponte_rn::RegistraPonteRN(p);
}

// Amount helpers over a buffer.
inline void Importo(char* rec, int off, const char* valore) { ASSERT_EQ(cfstore(valore, rec, off, 7, 5, 12, 2), 0); }
inline std::string Testo(const char* rec, int off) {
    char t[40];
    cfload(t, rec, off, 7, 5, 13, 2);
    return t;
}

class RadiceOneri : public RadiceProvaOneri {
protected:
    void SetUp() override {
        RadiceProvaOneri::SetUp();
        if (HasFatalFailure()) return;
        g_rn = RNFinto{};
        RegistraRNFinto();
        oneri740::ImpostaFonteTotaliCU(nullptr);
        oneri740::ImpostaFonteLimitiOneri(nullptr);
        oneri740::sbInitDescrittoreProspetto(&oneri740::g_DescrittoreCorrente);
        suite::AzzeraPrevComplementare();
    }
    void TearDown() override {
        UnLoadOneriW32();
        if (contesto_) {
            RilasciaPds(contesto_);
            contesto_ = nullptr;
        }
        lpPds = nullptr;
        ponte_rn::RegistraPonteRN(ponte_rn::PonteRN{});
        oneri740::ImpostaFonteTotaliCU(nullptr);
        oneri740::ImpostaFonteLimitiOneri(nullptr);
        suite::AzzeraPrevComplementare();
        WfnSetLivelloSimulazione(0);
        RadiceProvaOneri::TearDown();
    }

    // The quadro's archives opened and published as the form engine publishes them.
    void ApriArchiviRP() {
        contesto_ = pds::CreaContesto();
        std::string err;
        ASSERT_TRUE(pds::CaricaNelContesto(contesto_, "rd4quarp", true, 0, err)) << err;
        lpPds = contesto_;
        WsbSettaAmbienteQOVOneri();
    }
    int HQ() const { return contesto_ ? contesto_[693] : -1; }
    int HR() const { return contesto_ ? contesto_[694] : -1; }

    // The main record's key as the form engine takes it.
    static std::string ChiavePrincipale() { return Record('M', 1, 22); }

    void Scrivi(int h, const std::string& r) { ASSERT_EQ(isamwa(h, r.data()), 0) << get_iserrno(); }

    int32_t* contesto_ = nullptr;
};

// The yearly limits record of a year, laid the way the data-root tool lays the limits table:
// pairs of code and limit from offset 3, ended by code 0.
struct LimiteAnno {
    int codice;
    const char* importo;
};
inline void PosaLimiti(int anno, std::initializer_list<LimiteAnno> voci) {
    Pds p;
    ASSERT_TRUE(p.Load("taboneri")) << p.UltimoErrore();
    int h = p.ApriArchivio(0);
    ASSERT_GE(h, 0);
    std::string r(1024, ' ');
    r[0] = 'O';
    stint(anno, r.data() + 1);
    int o = 3;
    for (const auto& v : voci) {
        stint(v.codice, r.data() + o);
        ASSERT_EQ(cfstore(v.importo, r.data(), o + 2, 7, 5, 13, 2), 0);
        o += 9;
    }
    stint(0, r.data() + o);
    if (isamwa(h, r.data()) != 0) {
        ASSERT_EQ(isamrw(h, r.data()), 0);
    }
}

// The quadro RP as the form engine drives it: the library's own binding.
inline TabellaHook TabellaRP() { return TabellaHookRP(); }
