#pragma once
// A temporary data root with the ISA library's tables and demo declarant, a program folder of its
// own whose work folder WSTU/<year> is a copy of data/isa (tests change its version folders), and
// a scripted message service.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "base/env.h"
#include "base/errore.h"
#include "base/release.h"
#include "base/resolver.h"
#include "isa/demo.h"
#include "isa/sheet/schedaisa.h"
#include "isa/window/modstudi.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "settings/impostazioni.h"
#include "settings/utilita.h"

namespace provaisa {

inline constexpr const char* Cf = "ABCDEF80A01Z404X";

class AmbienteIsa : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> n{0};
        base_ = std::filesystem::temp_directory_path() /
                ("isa_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        std::filesystem::remove_all(base_);
        radice_ = base_ / "radice";
        programma_ = base_ / "programma";
        std::filesystem::create_directories(radice_);
        lavoro_ = programma_ / "WSTU" / std::to_string(rilascio::AnnoImposta);
        std::filesystem::create_directories(lavoro_);
        std::filesystem::copy(std::filesystem::path(REDDITI_DATA_DIR) / "isa", lavoro_,
                              std::filesystem::copy_options::recursive);
        suite::ImpostaRadiceDati(radice_);
        suite::ImpostaLivelloSimulazione(0);
        suite::ImpostaCartellaImpostazioni(base_ / "config");
        Pds::ImpostaCartellaDescrittori({});
        ChildApp::ImpostaCartellaProgramma(programma_);
        suite::AzzeraStatoServizi();
        suite::AmbienteCancella("DATICONTABILIDASIM");
        messaggi_ = suite::InstallaCopioneMessaggi();
        std::string err;
        ASSERT_TRUE(isa::PosaDatiIsa(radice_, std::filesystem::path(REDDITI_DATA_DIR) / "isa", true, &err)) << err;
        ModStudi::g_bAdeguamentoInCorso = false;
        ModStudi::g_sTitoloISA = "ISA 2023";
    }
    void TearDown() override {
        ChildApp::ImpostaCartellaProgramma({});
        suite::ImpostaCartellaImpostazioni({});
        suite::InstallaServizioMessaggi(nullptr);
        suite::ImpostaRadiceDati({});
        std::filesystem::remove_all(base_);
    }

    // A sheet of the demo declarant for the ISA code, loaded and ready (procedure 4).
    std::unique_ptr<cSchedaISA> Nuova(const char* codice = "AG01U", long quadro = 2, const char* attivita = "471110",
                                      const char* cf = Cf, long procedura = 4) {
        auto s = std::make_unique<cSchedaISA>();
        s->Init(procedura, rilascio::AnnoImposta, 0, cf, rilascio::AnnoImposta);
        EXPECT_TRUE(s->CaricaScheda(attivita, codice, quadro, true));
        return s;
    }
    // A stored sheet read back into a new object.
    std::unique_ptr<cSchedaISA> Letta(std::int16_t numero, const char* codice = "AG01U", long quadro = 2,
                                      const char* attivita = "471110", const char* cf = Cf, long procedura = 4,
                                      cSchedaISA::enReadFrom da = cSchedaISA::rfDichiarativo, bool* esito = nullptr) {
        auto s = std::make_unique<cSchedaISA>();
        s->Init(procedura, rilascio::AnnoImposta, 0, cf, rilascio::AnnoImposta);
        s->CaricaScheda(attivita, codice, quadro, true);
        const bool e = s->Read(numero, da);
        if (esito) *esito = e;
        return s;
    }

    // The record types stored for a sheet (tax code and element number), in archive order.
    std::multiset<std::string> Tipi(const std::string& cf, int numero, const std::string& archivio = "") {
        std::multiset<std::string> t;
        const std::string nome = archivio.empty() ? (radice_ / "STUDI" / "2022" / "isa").string() : archivio;
        int h = isamoo(nome.c_str(), "r", "m");
        if (h < 0) return t;
        std::string b(2048, ' ');
        for (int r = isamrf(h, b.data(), 0); r == 0; r = isamrn(h, b.data(), 0)) {
            std::string c = b.substr(2, 16);
            while (!c.empty() && c.back() == ' ') c.pop_back();
            if (c == cf && ldint(b.data() + 20) == numero) t.insert(b.substr(0, 2));
        }
        isamcl(h);
        return t;
    }
    // Every stored record image, for comparisons.
    std::string Immagine() {
        std::string tutto;
        int h = isamoo((radice_ / "STUDI" / "2022" / "isa").string().c_str(), "r", "m");
        if (h < 0) return tutto;
        std::string b(2048, ' ');
        for (int r = isamrf(h, b.data(), 0); r == 0; r = isamrn(h, b.data(), 0)) tutto += b;
        isamcl(h);
        return tutto;
    }
    // A new record of the shared register "/usr/base/unica" for the tax code, on its archive (kept
    // open by `p`), not yet saved.
    void RecordUnica(Pds& p, const std::string& cf, std::shared_ptr<Record>& r) {
        ASSERT_TRUE(p.Load("redunica"));
        ASSERT_GE(p.ApriArchivio(0), 0);
        r = p.Record(0);
        r->Clear();
        r->Field("AUTR").SetValue("A");
        r->Field("AUCODFI").SetValue(cf);
    }
    void Testo(const std::filesystem::path& f, const std::string& da, const std::string& a) {
        std::ifstream in(f);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string s = ss.str();
        auto p = s.find(da);
        ASSERT_NE(p, std::string::npos) << f << ": " << da;
        s.replace(p, da.size(), a);
        std::ofstream(f, std::ios::trunc) << s;
    }

    std::filesystem::path base_, radice_, programma_, lavoro_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
};

}  // namespace provaisa
