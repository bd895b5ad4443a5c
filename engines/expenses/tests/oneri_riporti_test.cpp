// Carries from the previous year: the RN amounts from the previous 740 or 730 archives, and the
// copies of the building-works data and furniture prospects.
#include "oneri_fixture.h"

namespace {

constexpr int kLung = ponte_rn::DimensioneRecordOneri;
constexpr const char* kDichiarante730 = "BNCLRA82C45F205Z";

class Riporti : public RadiceOneri {
protected:
    void SetUp() override {
        RadiceOneri::SetUp();
        ASSERT_TRUE(prec740_.Load("rd4annoprec")) << prec740_.UltimoErrore();
        ASSERT_TRUE(prec730_.Load("rd3annoprec")) << prec730_.UltimoErrore();
        ApriArchiviRP();
    }
    // An RN record of the previous year: 'A', tax code, the letter at 19, on a cleared buffer.
    static std::string RecordRN(const char* cf, char lettera) {
        std::string r(2048, '\0');
        r[0] = 'A';
        std::memcpy(r.data() + 1, cf, 16);
        r[19] = lettera;
        return r;
    }
    Pds prec740_, prec730_;
};

struct Caso {
    const char* nome;
    std::vector<std::tuple<int, char, const char*, std::vector<std::pair<int, const char*>>>> rn;  // archive, letter, cf, amounts
    int esito;
    std::vector<std::pair<int, const char*>> attesi;
};

TEST_F(Riporti, RNAnnoPrecedente) {
    // Archive 0: the previous 740 RN; 1: the previous 730 RN.
    const Caso casi[] = {
        {"dal 740", {{0, 'N', kCF, {{687, "100"}, {41, "20"}}}, {0, '1', kCF, {{336, "7"}}}, {1, 'R', kCF, {{244, "999"}}}},
         3, {{1264, "100.00"}, {913, "20.00"}, {276, "7.00"}, {1575, "0.00"}}},
        {"dal 740 solo 1264", {{0, 'N', kCF, {{687, "100"}}}}, 1, {{1264, "100.00"}, {913, "0.00"}}},
        {"dal 730, colonna A, due importi",
         {{1, 'R', kCF, {{244, "300"}, {937, "40"}, {251, "111"}}}, {1, 'N', kCF, {{164, "5"}}}},
         3, {{1264, "300.00"}, {1575, "40.00"}, {913, "5.00"}, {276, "0.00"}}},
        {"dal 730, solo 1264", {{1, 'R', kCF, {{244, "300"}}}}, 1, {{1264, "300.00"}, {1575, "0.00"}}},
        {"nessun riporto", {}, 0, {{1264, "0.00"}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        for (Pds* p : {&prec740_, &prec730_}) {
            int h = p->ApriArchivio(0);
            std::string r(2048, '\0');
            while (isamrf(h, r.data(), 0) == 0) ASSERT_EQ(isamdr(h, r.data()), 0);
        }
        for (const auto& [archivio, lettera, cf, importi] : c.rn) {
            std::string r = RecordRN(cf, lettera);
            for (const auto& [off, v] : importi) Importo(r.data(), off, v);
            Scrivi((archivio == 0 ? prec740_ : prec730_).ApriArchivio(0), r);
        }
        std::string rec = Record('M', 1, kLung);
        EXPECT_EQ(oneri740::fnRiportoRNAnnoPrecedente(rec.data(), rec.data() + 1, "/usr/red422", 0, 1), c.esito);
        for (const auto& [off, v] : c.attesi) EXPECT_EQ(Testo(rec.data(), off), v) << off;
        EXPECT_EQ(rec.substr(1, 16), kCF);
    }
}

// The declarant was last year the spouse of a 730 declarant: column 'C' of that declarant's
// records, and the declarant's own tax code back in the record.
TEST_F(Riporti, ConiugeDiUnDichiarante730) {
    std::string a(2048, ' ');
    a[0] = 'A';
    std::memcpy(a.data() + 1, kDichiarante730, 16);
    stint(1, a.data() + 17);
    a[293] = 'X';
    std::memcpy(a.data() + 294, kCF, 16);
    Scrivi(prec730_.ApriArchivio(1), a);
    std::string r = RecordRN(kDichiarante730, 'R');
    Importo(r.data(), 244, "500");  // the declarant's own column
    Importo(r.data(), 251, "70");
    Importo(r.data(), 986, "9");
    Scrivi(prec730_.ApriArchivio(0), r);
    std::string n = RecordRN(kDichiarante730, 'N');
    Importo(n.data(), 171, "3");
    Scrivi(prec730_.ApriArchivio(0), n);

    std::string rec = Record('M', 1, kLung);
    EXPECT_EQ(oneri740::fnRiportoRNAnnoPrecedente(rec.data(), rec.data() + 1, "/usr/red422", 0, 1), 3);
    EXPECT_EQ(Testo(rec.data(), 1264), "70.00");
    EXPECT_EQ(Testo(rec.data(), 276), "9.00");
    EXPECT_EQ(Testo(rec.data(), 913), "3.00");
    EXPECT_EQ(rec.substr(1, 16), kCF);
    // Without the 730 try nothing is looked up there.
    std::string altro = Record('M', 1, kLung);
    EXPECT_EQ(oneri740::fnRiportoRNAnnoPrecedente(altro.data(), altro.data() + 1, "/usr/red422", 0, 0), 0);
    EXPECT_EQ(Testo(altro.data(), 1264), "0.00");
}

// A new quadro RP takes last year's amounts at its open.
TEST_F(Riporti, NuovoQuadroConGliImportiDellAnnoPrecedente) {
    std::string r = RecordRN(kCF, 'N');
    Importo(r.data(), 687, "1234");
    Scrivi(prec740_.ApriArchivio(0), r);
    MotoreForm m(TabellaRP());
    ASSERT_TRUE(m.Apri("740_RP", ChiavePrincipale(), kLung)) << m.Errore();
    ASSERT_FALSE(m.Esistente());
    EXPECT_EQ(Testo(m.Record(), 1264), "1234.00");
    EXPECT_EQ(m.Record()[25], 'N');  // the flags were set before the carry
}

// The furniture and building-works copies work on the layouts of the prospects' descriptor set.
class RiportiProspetti : public Riporti {
protected:
    void SetUp() override {
        Riporti::SetUp();
        set_ = pds::CreaContesto();
        std::string err;
        ASSERT_TRUE(pds::CaricaNelContesto(set_, "rd4qup02", true, 0, err)) << err;
        lpPds = set_;
        hOrigine_ = prec740_.ApriArchivio(1);
        hRigheOrigine_ = prec740_.ApriArchivio(2);
        hDestinazione_ = set_[pds::SlotArchivio(0)];
        hRigheDestinazione_ = set_[pds::SlotArchivio(1)];
    }
    void TearDown() override {
        lpPds = contesto_;
        RilasciaPds(set_);
        Riporti::TearDown();
    }
    // Last year's furniture record (one row-less record of 10 euro) carried into a new main record:
    // what the carry answers.
    int RiportaUnArredo() {
        std::string r = Record('w', 1, 2048);
        stint(1, r.data() + 67);
        Importo(r.data(), 39, "10");
        Scrivi(hOrigine_, r);
        std::string principale = Record('M', 1, kLung);
        return oneri740::fnRiportoArredo(hOrigine_, hDestinazione_, hRigheDestinazione_, hRigheOrigine_,
                                         principale.data(), nullptr, kCF, 'A', 'A', 'w');
    }
    int32_t* set_ = nullptr;
    int hOrigine_ = -1, hRigheOrigine_ = -1, hDestinazione_ = -1, hRigheDestinazione_ = -1;
};

TEST_F(RiportiProspetti, ArredoConCollegamentoDieciNonRiportato) {
    std::string principaleOrigine = Record('M', 1, 2048);
    principaleOrigine[1043] = 'X';
    auto arredo = [&](int numero, int collegamento, const char* importo) {
        std::string r = Record('w', numero, 2048);
        stint(collegamento, r.data() + 67);
        Importo(r.data(), 39, importo);
        stint(2021, r.data() + 74);
        r[69] = ' ';
        Scrivi(hOrigine_, r);
    };
    arredo(1, 10, "500");
    arredo(2, 3, "0");
    arredo(3, 3, "800");
    // One row of record 3.
    std::string riga(256, ' ');
    riga[0] = 'A';
    std::memcpy(riga.data() + 1, kCF, 16);
    stint(3, riga.data() + 17);
    stint(1, riga.data() + 19);
    stint(0, riga.data() + 21);
    riga[23] = 'w';
    Importo(riga.data(), 24, "800");
    Scrivi(hRigheOrigine_, riga);

    std::string principale = Record('M', 1, kLung);
    EXPECT_EQ(oneri740::fnRiportoArredo(hOrigine_, hDestinazione_, hRigheDestinazione_, hRigheOrigine_,
                                        principale.data(), principaleOrigine.data(), kCF, 'A', 'A', 'w'),
              1);
    // Only record 3 came over, as the first of its kind here, with its row and the mark.
    std::string letto = Record('w', 1, 2048);
    ASSERT_EQ(isamrk(hDestinazione_, letto.data(), 0), 0);
    EXPECT_EQ(Testo(letto.data(), 39), "800.00");
    EXPECT_EQ(ldint(letto.data() + 74), 2021);
    EXPECT_EQ(letto[126], 'A');
    std::string secondo = Record('w', 2, 2048);
    EXPECT_NE(isamrk(hDestinazione_, secondo.data(), 0), 0);
    std::string rigaLetta(256, ' ');
    std::memcpy(rigaLetta.data(), riga.data(), 24);
    stint(1, rigaLetta.data() + 17);
    ASSERT_EQ(isamrk(hRigheDestinazione_, rigaLetta.data(), 0), 0);
    EXPECT_EQ(rigaLetta[255], 'A');
    EXPECT_EQ(principale[1043], 'X');
}

TEST_F(RiportiProspetti, DatiEdiliziaPerNumeroImmobileUnaSolaVolta) {
    auto dato = [&](int numero, int immobile) {
        std::string r = Record('s', numero, 2048);
        stint(immobile, r.data() + 22);
        Scrivi(hOrigine_, r);
    };
    dato(1, 4);
    dato(2, 5);
    std::string nuovo = Record('N', 1, 4096);
    stint(5, nuovo.data() + 312);
    EXPECT_EQ(oneri740::fnRiportoDatiEdilizia(nuovo.data(), hDestinazione_, hOrigine_, 's', kCF, 'A', 'A'), 1);
    std::string letto = Record('s', 2, 2048);
    ASSERT_EQ(isamrk(hDestinazione_, letto.data(), 0), 0);
    EXPECT_EQ(letto[2047], 'A');
    EXPECT_EQ(ldint(letto.data() + 22), 5);
    std::string altro = Record('s', 1, 2048);
    EXPECT_NE(isamrk(hDestinazione_, altro.data(), 0), 0);
    // Again: the record is there already and is not added twice (no write error shown).
    messaggi_->Pulisci();
    EXPECT_EQ(oneri740::fnRiportoDatiEdilizia(nuovo.data(), hDestinazione_, hOrigine_, 's', kCF, 'A', 'A'), 1);
    EXPECT_TRUE(messaggi_->Testi().empty());
    // No match: 0.
    stint(9, nuovo.data() + 312);
    EXPECT_EQ(oneri740::fnRiportoDatiEdilizia(nuovo.data(), hDestinazione_, hOrigine_, 's', kCF, 'A', 'A'), 0);
}

// The instalment computation leaves 83 empty until it lands: no building-works record is copied.
TEST_F(RiportiProspetti, EdiliziaSenzaRataNonRiportata) {
    std::string r = Record('N', 1, 2048);
    stint(2019, r.data() + 153);
    Importo(r.data(), 55, "10000");
    Scrivi(hOrigine_, r);
    EXPECT_EQ(oneri740::fnRiportoEdilizia(hOrigine_, hOrigine_, hDestinazione_, 0, 0, kCF, 'A', 'A'), 0);
    std::string letto = Record('N', 1, 2048);
    EXPECT_NE(isamrk(hDestinazione_, letto.data(), 0), 0);
}

TEST_F(RiportiProspetti, LayoutMancante) {
    // A descriptor set without the furniture layout (1): the limits table's.
    int32_t* senzaArredo = pds::CreaContesto();
    std::string err;
    ASSERT_TRUE(pds::CaricaNelContesto(senzaArredo, "taboneri", true, 0, err)) << err;
    lpPds = senzaArredo;
    EXPECT_EQ(RiportaUnArredo(), 0);
    lpPds = contesto_;
    RilasciaPds(senzaArredo);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "loadrecord Prospetto Spese arredo ristrutturazione ( Oneri )");
}

// The quadro's own form set carries the prospect layouts the carries reset records by.
TEST_F(RiportiProspetti, IlFormDelQuadroHaILayoutDeiProspetti) {
    lpPds = contesto_;  // rd4quarp
    EXPECT_EQ(RiportaUnArredo(), 1);
    EXPECT_TRUE(messaggi_->Testi().empty());
}

}  // namespace
