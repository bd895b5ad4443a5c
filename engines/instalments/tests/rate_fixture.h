#pragma once
// A temporary data root with the demo declarants and the plan's demo data, the individual return
// open on a declarant, the plan window's descriptor set "rd4qrx01" published in lpPds, the
// scripted message service, and the window's two buffers, built as the window builds them.
// Helpers read and write the buffers' fields by their names in the window's layouts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/resolver.h"
#include "engines/instalments/demo.h"
#include "engines/instalments/kelrd4rat02.h"
#include "isam/isam.h"
#include "isam/tests/archivio_prova.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "services/kelmessaggi.h"
#include "services/messaggi.h"
#include "services/servizirate.h"
#include "services/servizisuite.h"
#include "services/tests/messaggi_prova.h"

namespace prova {

inline constexpr const char* kRossi = "RSSMRA80A01H501U";    // demo debts: lines 2, 4, 5, 62
inline constexpr const char* kBianchi = "BNCLRA82C45F205Z";  // demo debts: lines 1, 2, 44, 64
inline constexpr const char* kGalli = "GLLLCU90E15D612E";    // no debts

inline std::string Testo(const char* rec, int off, int decimali = 2) {
    char t[40];
    cfload(t, rec, off, 7, 5, 13, decimali);
    return t;
}
inline std::string Data(const char* rec, int off) {
    char t[9] = {};
    lddata(rec + off, t);
    return t;
}

// The key of a record of the instalment archive.
inline std::string ChiaveRate(const char* cf, char lettera) {
    std::string k(2048, ' ');
    k[0] = 'A';
    std::memcpy(k.data() + 1, cf, 16);
    k[17] = lettera;
    stint(1, k.data() + 18);
    return k;
}

// A quadro archive's usual key: kind, tax code, section, 2-byte number.
inline DefinizioneArchivio DefinizioneQuadro(int lunghezza = 2048) {
    return {lunghezza, {{{{0, 1, 0}, {1, 16, 0}, {17, 1, 0}, {18, 2, 1}}, false}}};
}

class RadiceRate : public ::testing::Test {
protected:
    void SetUp() override {
        char modello[] = "/tmp/rate_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        radice_ = modello;
        suite::ImpostaRadiceDati(radice_);
        messaggi_ = suite::InstallaCopioneMessaggi();
        suite::AzzeraStatoServizi();
        suite::AzzeraStatoServiziRate();
        KelLog_Init();
        std::string err;
        ASSERT_EQ(suite::PosaDichiarantiDemo(radice_, &err), 5) << err;
        ASSERT_TRUE(rat02::PosaDatiRateDemo(radice_, true, &err)) << err;
        ApriDichiarante(kRossi);
    }
    void TearDown() override {
        rat02::FreeCodTribDebitiW32();
        lpPds = nullptr;
        if (contesto_) RilasciaPds(contesto_);
        contesto_ = nullptr;
        dich_.reset();
        suite::InstallaServizioMessaggi(nullptr);
        suite::AzzeraStatoServizi();
        suite::AzzeraStatoServiziRate();
        suite::ImpostaLivelloSimulazione(0);
        isam::RilasciaFile(radice_);
        std::error_code ec;
        std::filesystem::remove_all(radice_, ec);
    }

    // The return open on the declarant, the window's descriptor set, the back end's context and
    // the window's new records with their keys.
    void ApriDichiarante(const char* cf) {
        lpPds = nullptr;
        if (contesto_) RilasciaPds(contesto_);
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile("740.dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        long codice = 0;
        ASSERT_TRUE(dich_->ApriDichiarante(cf, codice));
        cf_ = cf;
        contesto_ = pds::CreaContesto();
        std::string err;
        ASSERT_TRUE(pds::CaricaNelContesto(contesto_, "rd4qrx01", true, 0, err)) << err;
        lpPds = contesto_;
        rat02::WsbSettaAmbienteRd4Rat02();
        NuoviRecord();
    }
    // sbNuovoRecord of the window: blank records of layouts 0 and 2 with their keys.
    void NuoviRecord() {
        riep_.assign(2100, ' ');
        rata_.assign(4100, ' ');
        ASSERT_EQ(WfnLoadRecordLite("rd4qrx01", 0, riep_.data(), 2100), 0);
        ASSERT_EQ(WfnLoadRecordLite("rd4qrx01", 2, rata_.data(), 4100), 0);
        for (auto [buf, suffisso, lettera] : {std::tuple{&riep_, "", "A"}, {&rata_, "", "B"}, {&rata_, "2", "B"}}) {
            const std::string s = suffisso;
            const int layout = buf == &riep_ ? 0 : 2;
            Metti(*buf, layout, "QQTR" + s, "A");
            Metti(*buf, layout, "QQCOFI" + s, cf_);
            Metti(*buf, layout, "QQRTTIPOREC" + s, lettera);
            MettiN(*buf, layout, "QUNUQUA" + s, 1);
        }
        Metti(riep_, 0, "QRTCALCMAN", "N");
    }

    // ---- fields by name ---------------------------------------------------------------------
    int Campo(int layout, const std::string& nome) {
        const LayoutDescrittore* l = pds::PdsDelContesto(contesto_)->Layout(layout);
        for (const auto& c : l->campi)
            if (c.nome == nome) return c.offset;
        ADD_FAILURE() << "campo sconosciuto " << nome;
        return 0;
    }
    int R(const std::string& nome) { return Campo(0, nome); }
    int T(const std::string& nome) { return Campo(2, nome); }
    void Metti(std::string& buf, int layout, const std::string& nome, const std::string& valore) {
        const LayoutDescrittore* l = pds::PdsDelContesto(contesto_)->Layout(layout);
        for (const auto& c : l->campi)
            if (c.nome == nome) {
                ASSERT_EQ(cfstore(valore.c_str(), buf.data(), c.offset, c.dimensione, c.tipo, c.cifre, c.decimali), 0)
                    << nome << "=" << valore;
                return;
            }
        ADD_FAILURE() << "campo sconosciuto " << nome;
    }
    void MettiN(std::string& buf, int layout, const std::string& nome, int valore) {
        stint(valore, buf.data() + Campo(layout, nome));
    }
    static std::string Nn(const char* nome, int n) {
        char t[32];
        std::snprintf(t, sizeof t, "%s_%02d", nome, n);
        return t;
    }

    // ---- the archives ------------------------------------------------------------------------
    // Writes (adds or replaces) a record of an archive, made from the definition when missing.
    void Scrivi(const char* archivio, const std::string& rec, const DefinizioneArchivio& def = DefinizioneQuadro()) {
        int h = RED_isamoo(archivio, "u", "m");
        if (h < 0) {
            ASSERT_EQ(ais_build(archivio, def), 0) << archivio;
            h = RED_isamoo(archivio, "u", "m");
        }
        ASSERT_GE(h, 1) << archivio;
        if (isamwa(h, rec.data()) != 0) {
            ASSERT_EQ(isamrw(h, rec.data()), 0) << archivio;
        }
        isamcl(h);
    }
    std::string Leggi(const char* archivio, std::string chiave) { return suite::prova::LeggiRecord(archivio, chiave); }
    std::string LeggiRata(char lettera) { return Leggi("/usr/diz4/qrx", ChiaveRate(cf_.c_str(), lettera)); }
    // The letters of the declarant's stored plan records ("A"-"O"), in key order.
    std::string LettereSalvate() {
        std::string lettere;
        for (char l = 'A'; l <= 'O'; ++l)
            if (!LeggiRata(l).empty()) lettere += l;
        return lettere;
    }
    void EliminaRata(char lettera) {
        int h = lpPds[pds::SlotArchivioQuadro];
        std::string k = ChiaveRate(cf_.c_str(), lettera);
        ASSERT_EQ(isamdr(h, k.data()), 0) << lettera;
    }
    // The declarant's debts in the debts-and-credits record (replacing it).
    void Debiti(std::initializer_list<std::pair<int, const char*>> debiti) {
        std::string r = ChiaveRate(cf_.c_str(), '1');
        for (auto [linea, importo] : debiti)
            EXPECT_EQ(cfstore(importo, r.data(), suite::sezione1::Debito(linea), 7, 5, 13, 2), 0);
        ASSERT_EQ(isamwa(lpPds[pds::SlotArchivioQuadro], r.data()) == 0 ||
                      isamrw(lpPds[pds::SlotArchivioQuadro], r.data()) == 0,
                  true);
    }
    // An instalment table (replacing the demo one of the code).
    void Tabella(int codice, char maggiorazione, std::initializer_list<std::pair<const char*, const char*>> voci) {
        std::string r(512, ' ');
        r[0] = 'A';
        stint(codice, r.data() + 1);
        ststring("TABELLA DI PROVA", r.data() + 3, 60);
        int k = 0;
        for (int i = 0; i < 9; ++i) {
            cfinit(r.data(), 73 + 4 * i, 4, 6);
            cfinit(r.data(), 184 + 7 * i, 7, 5);
        }
        for (auto [data, perc] : voci) {
            EXPECT_EQ(stdata(data, r.data() + 73 + 4 * k, 8), 0) << data;
            EXPECT_EQ(cfstore(perc, r.data(), 184 + 7 * k, 7, 5, 13, 2), 0);
            ++k;
        }
        r[183] = maggiorazione;
        Scrivi("/usr/diz4/tabrx", r);
    }

    // ---- the window's calls ------------------------------------------------------------------
    // The load sequence: read the summary, prepare or load the instalments, initialise.
    int Carica() {
        const int letto = rat02::fnLeggiQuadroW32(riep_.data());
        if (letto == 1) rat02::sbInizializzaRateW32(rata_.data());
        else if (letto == 0) rat02::fnCaricaRateW32(rata_.data());
        rat02::WIsTitolarePIva(riep_.data());
        rat02::fnInizializzaW32(riep_.data(), rata_.data(), letto == 0 ? 1 : 0);
        rat02::SetChangedW32(0);
        return letto;
    }
    // A summary field typed by the user, then its after-field hook.
    int Digita(const std::string& nome, const std::string& valore, int caso) {
        Metti(riep_, 0, nome, valore);
        return rat02::WfnDopoCase(riep_.data(), caso, R(nome), rata_.data());
    }
    int DigitaN(const std::string& nome, int valore, int caso) {
        MettiN(riep_, 0, nome, valore);
        return rat02::WfnDopoCase(riep_.data(), caso, R(nome), rata_.data());
    }
    // Instalment k as the window shows it.
    std::string Rata(int k) {
        std::string b = rata_;
        EXPECT_EQ(rat02::fnCambioMeseW32(b.data(), k), 0);
        rata_ = b;
        return b;
    }

    bool Mostrato(const std::string& parte) const { return suite::prova::MostratoTesto(*messaggi_, parte); }
    std::vector<suite::VoceLog> NelLog(const std::string& parte) const { return suite::prova::VociLogCon(parte); }

    std::filesystem::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
    std::unique_ptr<Dichiarazione> dich_;
    int32_t* contesto_ = nullptr;
    std::string cf_;
    std::string riep_, rata_;
};

}  // namespace prova
