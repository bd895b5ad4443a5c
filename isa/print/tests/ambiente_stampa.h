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
        // A private temporary folder of this test's own: the tests run side by side and the
        // print and the package use fixed names there.
        runtime_ = suite::AmbienteLeggi("XDG_RUNTIME_DIR");
        fs::create_directories(base_ / "run");
        fs::permissions(base_ / "run", fs::perms::owner_all, fs::perm_options::replace);
        suite::AmbienteImposta("XDG_RUNTIME_DIR", (base_ / "run").string());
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
        if (runtime_) {
            suite::AmbienteImposta("XDG_RUNTIME_DIR", *runtime_);
        } else {
            suite::AmbienteCancella("XDG_RUNTIME_DIR");
        }
        AmbienteIsa::TearDown();
    }

    // A master record of the register "/usr/base/unica" for the tax code.
    void Anagrafica(const std::string& cf, const std::string& cognome, const std::string& nome,
                    const std::string& email = "", const std::string& codiceCorrente = "") {
        Pds p;
        std::shared_ptr<Record> r;
        ASSERT_NO_FATAL_FAILURE(RecordUnica(p, cf, r));
        r->Field("AUCOGNO").SetValue(cognome);
        r->Field("AUNOME").SetValue(nome);
        r->Field("AUEMAIL").SetValue(email);
        if (!codiceCorrente.empty()) {
            r->Field("AUCODFIATT").SetValue(codiceCorrente);
            r->Field("AUFLAGCF").SetValue("X");
        }
        ASSERT_EQ(r->Save(1), 0);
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
    std::optional<std::string> runtime_;
};

}  // namespace provaisa
