#pragma once
// A temporary data root with an open return of a chosen model: a small dictionary per model
// ("Chiave" 740, 750, 760, or any other key), one declarant in a general-record archive of its
// own with the subject type D6TISO, the quadro RU of the model as the active quadro, and a
// scripted message service.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/resolver.h"
#include "panels/common/tests/radice_prova.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ret/dizionario.h"
#include "ret/tests/dichiarazione_fixture.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

// Record `layout` of `p` cleared and keyed on module `modulo` of section `sezione` of the
// declarant `cf` (QQTR "A").
inline std::shared_ptr<Record> ChiaveRU(Pds& p, int layout, const std::string& cf, const std::string& sezione,
                                        int modulo) {
    auto r = p.Record(layout);
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(cf);
    r->Field("QRTRSEZ").SetValue(sezione);
    r->Field("QUNUQUA").SetValue(modulo);
    return r;
}

class RitornoProva : public ::testing::Test {
protected:
    static constexpr const char* CodiceFiscale = "RSSMRA80A01H501U";

    void SetUp() override {
        radice_ = NuovaRadiceProva("panelsru");
        std::filesystem::create_directories(radice_ / "descrittori");
        std::filesystem::create_directories(radice_ / "dizionari");
        messaggi_ = ImpostaAmbienteProva(radice_);
        Scrivi("descrittori/ruanagt.x", DescrittoreAnagrafica());
    }
    // The descriptor of the declarants' general records, with further CAMPO lines when a test
    // needs more of the general record (free from offset 20).
    static std::string DescrittoreAnagrafica(const std::string& altriCampi = "") {
        return "DESCRITTORE RUANAGT\nVERSIONE 1.0\n"
               "ARCHIVIO 0 /usr/diz4/ruanagt 256\n"
               "INDICE 0 0 ruanagtv0 D6TR:0:1:0 D6COFI:1:16:0\n"
               "LAYOUT 0 RUANAGT 0 256\n"
               "CAMPO D6TR 0 0 1 1 0\nCAMPO D6COFI 0 1 16 16 0\n"
               "CAMPO D6CODICE 1 17 2 4 0\nCAMPO D6TISO 0 19 1 1 0\n" +
               altriCampi;
    }
    void TearDown() override {
        dich_.reset();
        suite::AzzeraStatoServizi();
        ChiudiRadiceProva(radice_);
    }

    void Scrivi(const std::string& relativo, const std::string& testo) { ScriviInRadice(radice_, relativo, testo); }

    // Opens the declarant's return of the model `chiave` with subject type `tipo`. The RU quadro
    // ("<chiave>_RU", descriptor `descrittoreRU`) is the active quadro. `altriQuadri`: further
    // dictionary sections ("[QUADRO ...]") of the return.
    Dichiarazione* Apri(const std::string& chiave, const std::string& tipo = "",
                        const std::string& descrittoreRU = "", const std::string& altriQuadri = "") {
        std::string ru = descrittoreRU;
        if (ru.empty()) ru = chiave == "740" ? "rd4quaru" : chiave == "750" ? "rd5quaru" : "rd6quaru";
        const std::string pref = ru.substr(0, 3);
        const std::string nome = "ru" + std::to_string(++aperti_) + "_" + chiave;
        Scrivi("dizionari/" + nome + ".dic",
               "[DIZIONARIO]\nChiave = " + chiave +
                   "\nDescrizione = Prova\nDescrittoreGenerale = ruanagt\nLayoutGenerale = 0\n"
                   "IndiceGenerale = ruanagtv0\nCampoCodice = D6CODICE\n\n"
                   "[PROCEDURA P" + chiave + "]\nDescrizione = Prova\nAttiva = S\nRecord = GENERALE\n\n"
                   "[QUADRO " + chiave + "_RU]\nProcedura = P" + chiave +
                   "\nDescrizioneBreve = Quadro RU\nDescrizione = Crediti d'imposta\n"
                   "Descrittore = " + ru + "\nArchivio = 0\nLayout = 0\nIndice = " + pref +
                   "ruv0\nVista = " + pref + "ru1v0\n" + altriQuadri);
        {
            Pds p;
            EXPECT_TRUE(p.Load("ruanagt")) << p.UltimoErrore();
            EXPECT_GE(p.ApriArchivio(0), 0) << p.UltimoErrore();
            auto r = p.Record(0);
            r->Clear();
            r->Field("D6TR").SetValue("A");
            r->Field("D6COFI").SetValue(CodiceFiscale);
            r->Field("D6CODICE").SetValue(7);
            r->Field("D6TISO").SetValue(tipo);
            EXPECT_EQ(r->Save(1), 0) << r->Iserrno();
        }
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile(nome);
        EXPECT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        dich_->Dichiarante().CodiceFiscale(CodiceFiscale);
        EXPECT_TRUE(dich_->ApriDichiarante(CodiceFiscale)) << dich_->UltimoErrore();
        dich_->QuadroAttivo(chiave + "_RU");
        return dich_.get();
    }

    std::filesystem::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
    std::unique_ptr<Dichiarazione> dich_;
    int aperti_ = 0;
};
