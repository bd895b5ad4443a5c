#pragma once
// The ISA test root (isa/sheet/tests/ambiente_isa.h) with what the print and the offline exchange
// find in the program folder: the print pictures and the offline template; the PDF service
// fresh, the clock free, no tax simulation, a scripted opener.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include "base/clock.h"
#include "isa/print/cisaprinter.h"
#include "isa/sheet/tests/ambiente_isa.h"
#include "services/apertura.h"
#include "ui/kelpdfsrv32.h"

namespace provaisa {

class AmbienteStampa : public AmbienteIsa {
protected:
    void SetUp() override {
        AmbienteIsa::SetUp();
        namespace fs = std::filesystem;
        const fs::path img = programma_ / "laser" / "st_stu" / "img22";
        fs::create_directories(img);
        fs::copy(fs::path(REDDITI_DATA_DIR) / "laser" / "st_stu" / "img", img, fs::copy_options::recursive);
        fs::copy_file(fs::path(REDDITI_DATA_DIR) / "offline" / "StudiOffLineSE.bin", programma_ / "StudiOffLineSE.bin");
        kelpdfsrv32::AzzeraStato();
        suite::FissaOrologio(std::nullopt);
        ModStudi::m_nMeseSimulazione = 0;
        ModStudi::m_nAnnoSimulazione = 0;
        apertura_ = suite::InstallaCopioneApertura();
        InstallaStampanteScheda(std::make_shared<StampanteSchedaPdf>());
    }
    void TearDown() override {
        InstallaStampanteScheda(nullptr);
        suite::InstallaServizioApertura(nullptr);
        kelpdfsrv32::AzzeraStato();
        suite::FissaOrologio(std::nullopt);
        suite::ImpostaLivelloSimulazione(0);
        AmbienteIsa::TearDown();
    }

    // A master record of the register "/usr/base/unica" for the tax code.
    void Anagrafica(const std::string& cf, const std::string& cognome, const std::string& nome,
                    const std::string& email = "", const std::string& codiceCorrente = "") {
        Pds p;
        ASSERT_TRUE(p.Load("redunica"));
        ASSERT_GE(p.ApriArchivio(0), 0);
        auto r = p.Record(0);
        r->Clear();
        r->Field("AUTR").SetValue("A");
        r->Field("AUCODFI").SetValue(cf);
        r->Field("AUCOGNO").SetValue(cognome);
        r->Field("AUNOME").SetValue(nome);
        r->Field("AUEMAIL").SetValue(email);
        if (!codiceCorrente.empty()) {
            r->Field("AUCODFIATT").SetValue(codiceCorrente);
            r->Field("AUFLAGCF").SetValue("X");
        }
        if (r->Save(1) != 0) ASSERT_EQ(r->Save(0), 0);
    }

    // The texts the printer printed in its last document.
    static std::vector<std::string> Stampati() {
        std::vector<std::string> t;
        for (const auto& v : Printer().Registro()) t.push_back(v.testo);
        return t;
    }
    static bool Contiene(const std::vector<std::string>& t, const std::string& s) {
        return std::find(t.begin(), t.end(), s) != t.end();
    }
    static int Pagine(const std::string& pdf) {
        QPDF q;
        q.processFile(pdf.c_str());
        return static_cast<int>(QPDFPageDocumentHelper(q).getAllPages().size());
    }

    std::shared_ptr<suite::ServizioAperturaCopione> apertura_;
};

}  // namespace provaisa
