#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/release.h"
#include "base/resolver.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/kelrd4qrn02.h"
#include "engines/totals/rn_interno.h"
#include "engines/totals/tabelle_annuali.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "ret/dizionario.h"
#include "services/messaggi.h"

// A temporary data root with the demo declarants, the 740 dictionary and the shipped
// descriptors; the declarant ROSSI MARIO open on the current return. The archives that the
// gathering opens by name exist (empty), so that no open error is shown.
class RadiceRN : public ::testing::Test {
public:
    static constexpr const char* kCF = "RSSMRA80A01H501U";

protected:

    void SetUp() override { Prepara(true); }
    void Prepara(bool tabelle) {
        char modello[] = "/tmp/rn_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        radice_ = modello;
        std::filesystem::create_directories(radice_ / "dati");
        suite::ImpostaRadiceDati(radice_ / "dati");
        Pds::ImpostaCartellaDescrittori(std::filesystem::path(REDDITI_DATA_DIR) / "descriptors");
        suite::ImpostaCartellaDizionari(std::filesystem::path(REDDITI_DATA_DIR) / "dictionaries");
        messaggi_ = suite::InstallaCopioneMessaggi();
        std::string err;
        ASSERT_EQ(suite::PosaDichiarantiDemo(radice_ / "dati", &err), 5) << err;
        for (const char* nome : {"/usr/diz4/qrq", "/usr/diz4/qce", "/usr/diz4/qtr", "/usr/diz4/qdi",
                                 "/usr/diz4/qcm", "/usr/diz4/qi1", "/usr/diz4/qa1", "/usr/diz4/qlc"}) {
            DefinizioneArchivio d{2048, {IndiceIsam{{{0, 1, 0}, {1, 16, 0}, {17, 1, 0}, {18, 2, 1}}, false}}};
            ASSERT_EQ(isam::Crea(*suite::RisolviArchivio(nome, suite::ModoNome::Semplice), d), 0) << nome;
        }
        DefinizioneArchivio s1{2048, {IndiceIsam{{{0, 1, 0}, {1, 16, 0}, {17, 2, 1}, {19, 2, 1}, {21, 2, 1}}, false}}};
        ASSERT_EQ(isam::Crea(*suite::RisolviArchivio("/usr/diz4/qs1", suite::ModoNome::Semplice), s1), 0);
        set_ = std::make_unique<Pds>();
        ASSERT_TRUE(set_->Load("rd4qrn01")) << set_->UltimoErrore();
        for (int n = 0; n < 20; ++n) ASSERT_GE(set_->ApriArchivio(n), 0) << n;
        if (tabelle) {
            ASSERT_EQ(rn::ScriviTabelleAnnuali(std::filesystem::path(REDDITI_DATA_DIR) / "tables", &err), 2) << err;
        }
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile("740.dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        long codice = 0;
        ASSERT_TRUE(dich_->ApriDichiarante(kCF, codice));
        messaggi_->Pulisci();
    }
    void TearDown() override {
        set_.reset();
        dich_.reset();
        suite::ImpostaCartellaDizionari({});
        Pds::ImpostaCartellaDescrittori({});
        suite::InstallaServizioMessaggi(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(radice_, ec);
    }

    // A blank record of the declarant: type, tax code, section and module (2048 bytes).
    static std::string Record(char tipo, char sezione, int modulo) {
        std::string r(2048, ' ');
        r[0] = tipo;
        r.replace(1, 16, kCF);
        r[17] = sezione;
        stint(modulo, r.data() + 18);
        return r;
    }
    // The days (2-byte integer) and the share in per cent (amount) of each rent kind in the main
    // record of quadro RP: tenants, agreed rent, transfer for work, young tenants.
    struct LocazioneRP {
        int giorni, quota;
    };
    static constexpr LocazioneRP kLocazioniRP[] = {
        {rn::oneri::GiorniInquilini, rn::oneri::RP71Cod1Percentuale},
        {rn::oneri::GiorniCanoneConvenzionale, rn::oneri::RP71Cod2Percentuale},
        {rn::oneri::GiorniTrasferimentoLavoro, rn::oneri::RP72Percentuale},
        {rn::oneri::GiorniGiovaniInquilini, rn::oneri::RP71Cod4Percentuale}};
    // The declarant's main record of quadro RP (archive 9), with none of the leases' days and
    // shares written in it.
    static std::string PrincipaleRP() {
        std::string r(2048, ' ');
        r[0] = 'A';
        r.replace(1, 16, kCF);
        stint(1, r.data() + 17);
        stint(0, r.data() + 19);
        r[21] = 'M';
        for (auto [giorni, quota] : kLocazioniRP) {
            stint(0, r.data() + giorni);
            std::memset(r.data() + quota, 0, 7);  // the zero amount, as the form lays it
        }
        return r;
    }
    static void Importo(std::string& r, int off, const char* valore) { Importo(r.data(), off, valore); }
    static void Importo(char* r, int off, const char* valore) {
        ASSERT_EQ(cfstore(valore, r, off, 7, 5, 13, 2), 0) << off << " " << valore;
    }
    void Aggiungi(int archivio, const std::string& r) {
        int h = set_->Handle(archivio);
        ASSERT_EQ(isamwa(h, r.data()), 0) << archivio;
        scritti_.push_back({archivio, r});
    }
    // Deletes what Aggiungi wrote (each case starts from an empty declarant).
    void Svuota() {
        for (auto& [a, r] : scritti_) isamdr(set_->Handle(a), r.data());
        scritti_.clear();
    }

    // An employment ('2') or pension ('1') income of quadro RC with its days, and the section-3
    // record with the total of the quadro.
    void RedditoRC(char tipo, const char* importo, int giorni, int modulo = 1) {
        std::string r = Record('A', '1', modulo);
        r[50] = tipo;
        r[79] = '1';
        r[142] = ' ';
        stint(tipo == '1' ? 0 : giorni, r.data() + 80);
        stint(tipo == '1' ? giorni : 0, r.data() + 82);
        Importo(r, 58, importo);
        Aggiungi(11, r);
    }
    void AltroRedditoRC(const char* importo) {
        std::string r = Record('A', '2', 1);
        r[142] = ' ';
        r[176] = ' ';
        Importo(r, 58, importo);
        Aggiungi(11, r);
    }
    void TotaleRC(const char* importo) {
        std::string r = Record('A', '3', 1);
        Importo(r, 160, importo);
        Aggiungi(11, r);
    }
    // The family record with a dependent spouse for the months given (the whole year unless told).
    void Coniuge(int mesi = 12) {
        std::string r(2048, ' ');
        ASSERT_EQ(WfnLoadRecordLite("rd4qrn01", 5, r.data(), 2048), 0);
        r[0] = 'F';
        r.replace(1, 16, kCF);
        r[125] = 'C';
        stint(mesi, r.data() + 1385);
        Aggiungi(7, r);
    }

    // The RN computation asked by another quadro, as the other libraries ask it.
    std::string Calcola(std::string* chiamante = nullptr) {
        WsbSettaAmbienteRd4qrn02();
        std::string lavoro(rn::LunghezzaLavoroChiamante, '\0');
        std::string rec(rn::LunghezzaRecordOneri, ' ');
        WCalcolaRedditoComplessivoRN(lavoro.data(), rec.data());
        if (chiamante) *chiamante = rec;
        return lavoro;
    }
    static std::string Testo(const char* r, int off) {
        char t[40];
        cfload(t, r, off, 7, 5, 13, 2);
        return t;
    }
    static std::string Testo(const std::string& r, int off) { return Testo(r.data(), off); }

    std::filesystem::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
    std::unique_ptr<Pds> set_;
    std::unique_ptr<Dichiarazione> dich_;
    std::vector<std::pair<int, std::string>> scritti_;
};
