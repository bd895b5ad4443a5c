#pragma once
// A temporary data root with the demo declarants and the demo tables, the individual return open
// on the first declarant, the scripted message service, and helpers to read and write amounts
// and records of the archives the IVS and losses quadri read.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "engines/sections/hook_form.h"
#include "engines/sections/kelrd4man03.h"
#include "engines/sections/man03_interno.h"
#include "engines/sections/tabelle_demo.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "ret/motore.h"
#include "services/kelmessaggi.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

inline constexpr const char* kCF = "RSSMRA80A01H501U";

// Amounts of a buffer as text with two decimals ("3600.00"), and stored from text.
inline std::string Importo(const char* rec, int off) {
    char t[40];
    cfload(t, rec, off, 7, 5, 13, 2);
    return t;
}
inline void Scrivi(char* rec, int off, const char* valore) { ASSERT_EQ(cfstore(valore, rec, off, 7, 5, 13, 2), 0) << valore; }

// The index most quadro archives share: kind, tax code, section, 2-byte number.
inline DefinizioneArchivio DefinizioneQuadro(int lunghezza = 2048) {
    DefinizioneArchivio d{lunghezza, {}};
    d.indici.push_back({{{0, 1, 0}, {1, 16, 0}, {17, 1, 0}, {18, 2, 1}}, false});
    return d;
}
// The IVS archive's key: kind, tax code, bytes 17-18.
inline DefinizioneArchivio DefinizioneIVS() {
    DefinizioneArchivio d{4096, {}};
    d.indici.push_back({{{0, 1, 0}, {1, 16, 0}, {17, 2, 0}}, false});
    return d;
}

// A blank record of a quadro archive: kind, tax code, section and number.
inline std::string RecordQuadro(char tipo, char sezione, int numero, int lunghezza = 2048, const char* cf = kCF) {
    std::string r(static_cast<size_t>(lunghezza), ' ');
    r[0] = tipo;
    std::memcpy(r.data() + 1, cf, 16);
    r[17] = sezione;
    stint(numero, r.data() + 18);
    return r;
}

class RadiceSezioni : public ::testing::Test {
protected:
    void SetUp() override {
        char modello[] = "/tmp/sezioni_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        radice_ = modello;
        std::filesystem::create_directories(radice_ / "dati");
        suite::ImpostaRadiceDati(radice_ / "dati");
        messaggi_ = suite::InstallaCopioneMessaggi();
        suite::AzzeraStatoServizi();
        std::string err;
        ASSERT_EQ(suite::PosaDichiarantiDemo(radice_ / "dati", &err), 5) << err;
        ASSERT_GT(man03::PosaTabelleDemo(radice_ / "dati", &err), 0) << err;
        ApriDichiarazione();
    }
    void TearDown() override {
        motore_.reset();
        dich_.reset();
        lpPds = nullptr;
        suite::InstallaServizioMessaggi(nullptr);
        suite::AzzeraStatoServizi();
        suite::ImpostaLivelloSimulazione(0);
        // The library's engine context and IVS state live for the whole process, and tests set
        // them directly (a category-change mode, a main record that never went through the
        // form): the next test starts from them as a fresh process does.
        man03::C() = man03::Contesto{};
        man03::S() = man03::StatoIVS{};
        std::error_code ec;
        std::filesystem::remove_all(radice_, ec);
    }

    void ApriDichiarazione() {
        motore_.reset();
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile("740.dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        long codice = 0;
        ASSERT_TRUE(dich_->ApriDichiarante(kCF, codice));
    }

    // Opens a quadro of the library through the form-engine driver with the library's hooks.
    MotoreForm& Apri(const std::string& quadro, std::string_view chiave = {}) {
        motore_ = std::make_unique<MotoreForm>(man03::TabellaHookMan03(quadro));
        EXPECT_TRUE(motore_->Apri(quadro, chiave)) << motore_->Errore();
        return *motore_;
    }

    // An archive of the data root with a record, made when missing.
    void Metti(const char* archivio, const std::string& record, const DefinizioneArchivio& def = DefinizioneQuadro()) {
        if (int h = RED_isamoo(archivio, "u", "m"); h >= 0) {
            if (isamwa(h, record.data()) != 0) {
                ASSERT_EQ(isamrw(h, record.data()), 0) << archivio;
            }
            isamcl(h);
            return;
        }
        ASSERT_EQ(ais_build(archivio, def), 0) << archivio;
        int h = RED_isamoo(archivio, "u", "m");
        ASSERT_GE(h, 0) << archivio;
        ASSERT_EQ(isamwa(h, record.data()), 0) << archivio;
        isamcl(h);
    }
    // The stored record of the key laid in `chiave`; "" when missing.
    std::string Leggi(const char* archivio, std::string chiave) {
        int h = RED_isamoo(archivio, "r", "m");
        if (h < 0) return {};
        chiave.resize(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
        const bool trovato = isamrk(h, chiave.data(), 0) == 0;
        isamcl(h);
        return trovato ? chiave : std::string();
    }
    std::string LeggiIVS(char tipo, const char* cf = kCF) {
        std::string k(19, ' ');
        k[0] = tipo;
        std::memcpy(k.data() + 1, cf, 16);
        return Leggi("/usr/diz4/qivs", k);
    }

    // A value typed into the field of the first layout at `offset`, with its case code.
    void ImmettiA(MotoreForm& m, int offset, int caso, const char* valore) {
        const CampoDescrittore* c = nullptr;
        for (const auto& f : m.Layout()->campi)
            if (f.offset == offset) c = &f;
        ASSERT_NE(c, nullptr) << offset;
        ASSERT_EQ(m.ImmettiCampo(c->nome, caso, valore), EsitoCampo::Accettato) << c->nome;
    }
    // The fields the quadro's form description names, each checked against the open layout.
    int CampiDescrizione(MotoreForm& m, const std::string& quadro) {
        std::ifstream f(std::filesystem::path(REDDITI_DATA_DIR) / "forms" / (quadro + ".frm"));
        EXPECT_TRUE(f.good()) << quadro;
        std::string riga;
        int campi = 0;
        while (std::getline(f, riga)) {
            std::istringstream s(riga);
            std::string parola, nome;
            s >> parola >> nome;
            if (parola != "CAMPO") continue;
            ++campi;
            EXPECT_NE(m.Campo(nome), nullptr) << nome;
        }
        return campi;
    }

    bool Mostrato(const std::string& parte) const {
        for (const auto& t : messaggi_->Testi())
            if (t.find(parte) != std::string::npos) return true;
        return false;
    }
    // The entries of the message log with that text (any part of it).
    std::vector<suite::VoceLog> NelLog(const std::string& parte) const {
        std::vector<suite::VoceLog> v;
        for (const auto& e : suite::VociLog())
            if (e.testo.find(parte) != std::string::npos) v.push_back(e);
        return v;
    }

    std::filesystem::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
    std::unique_ptr<Dichiarazione> dich_;
    std::unique_ptr<MotoreForm> motore_;
};
