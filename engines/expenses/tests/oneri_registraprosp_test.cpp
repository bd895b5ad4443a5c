// Saving and deleting prospect records on a temporary data root: the mortgage question, the
// written records, the main record's bytes, the quadro's compiled mark and the linked deletes.
#include "oneri_fixture.h"

namespace {

constexpr int kLungPrincipale = ponte_rn::DimensioneRecordOneri;
constexpr int kLung = 4096;

class RegistraProspetto : public RadiceOneri {
protected:
    void SetUp() override {
        RadiceOneri::SetUp();
        motore_ = std::make_unique<MotoreForm>(TabellaRP());
        ASSERT_TRUE(motore_->Apri("740_RP", ChiavePrincipale(), kLungPrincipale)) << motore_->Errore();
        messaggi_->Pulisci();
    }
    void TearDown() override {
        motore_.reset();
        RadiceOneri::TearDown();
    }
    char* Principale() { return motore_->Record(); }
    int H() { return motore_->Handle(); }
    bool Esiste(char tipo, int numero) {
        std::string r = Record(tipo, numero, kLung);
        return isamrk(H(), r.data(), 0) == 0;
    }
    std::unique_ptr<MotoreForm> motore_;
};

TEST_F(RegistraProspetto, DomandaSulSecondoMutuo) {
    // The first record of its kind asks nothing.
    std::string p1 = Record('3', 1, kLung);
    Scrivi(H(), p1);
    ASSERT_EQ(WIsCompilato("740_RP"), 0);
    std::string p2 = Record('3', 2, kLung);
    Principale()[761] = 'N';
    // Cancel: nothing written, the quadro left unmarked, the result -1.
    messaggi_->Accoda(suite::vbCancel);
    EXPECT_EQ(fnRegistraQuadroPMultiploW32(p2.data(), 1, Principale()), -1);
    EXPECT_FALSE(Esiste('3', 2));
    EXPECT_EQ(Principale()[761], 'N');
    EXPECT_EQ(WIsCompilato("740_RP"), 0);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    const auto& d = messaggi_->Mostrati()[0];
    EXPECT_EQ(d.pulsanti, suite::Pulsanti::SiNoAnnulla);
    EXPECT_EQ(d.icona, suite::Icona::Domanda);
    EXPECT_EQ(d.titolo, "Attenzione!!");
    EXPECT_EQ(d.testo,
              "Nelle ipotesi di contemporanea presenza di più mutui\nsi consiglia di rivedere il totale degli interessi "
              "passivi\ndetraibili ricondotti al limite da indicare sul campo.\nSi desidera il riporto sul rigo RP7 col. "
              "1?");
    // Yes: written, "S" at 761, the quadro marked.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    EXPECT_EQ(fnRegistraQuadroPMultiploW32(p2.data(), 1, Principale()), 0);
    EXPECT_TRUE(Esiste('3', 2));
    EXPECT_EQ(Principale()[761], 'S');
    EXPECT_EQ(WIsCompilato("740_RP"), 1);
    // No on a rewrite: "N".
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    EXPECT_EQ(fnRegistraQuadroPMultiploW32(p2.data(), 0, Principale()), 0);
    EXPECT_EQ(Principale()[761], 'N');
}

TEST_F(RegistraProspetto, PrimoMutuoEColonnaDue) {
    std::string p1 = Record('5', 1, kLung);
    EXPECT_EQ(fnRegistraQuadroPMultiploW32(p1.data(), 1, Principale()), 0);
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    EXPECT_TRUE(Esiste('5', 1));
    std::string p2 = Record('5', 2, kLung);
    messaggi_->Accoda(suite::vbYes);
    EXPECT_EQ(fnRegistraQuadroPMultiploW32(p2.data(), 1, Principale()), 0);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_NE(messaggi_->Testi()[0].find("RP7 col. 2?"), std::string::npos);
    EXPECT_EQ(Principale()[788], 'S');
}

TEST_F(RegistraProspetto, ScritturaFallitaNonMarca) {
    std::string p = Record('Q', 1, kLung);
    Scrivi(H(), p);
    ASSERT_EQ(WIsCompilato("740_RP"), 0);
    sbDopoSelezioneProspW32(p.data(), 1, Principale(), 57);
    EXPECT_EQ(oneri740::g_DescrittoreCorrente.Lettera, 'Q');
    EXPECT_EQ(fnRegistraQuadroPMultiploW32(p.data(), 1, Principale()), -1);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "Errore nell'accesso all'archivio: wa2");
    EXPECT_EQ(WIsCompilato("740_RP"), 0);
    EXPECT_EQ(oneri740::g_DescrittoreCorrente.Lettera, ' ');  // reset after every save
    // Mode -1 writes nothing and marks the quadro.
    messaggi_->Pulisci();
    std::string q = Record('Q', 2, kLung);
    EXPECT_EQ(fnRegistraQuadroPMultiploW32(q.data(), -1, Principale()), 0);
    EXPECT_FALSE(Esiste('Q', 2));
    EXPECT_TRUE(messaggi_->Testi().empty());
}

// The main record keeps the status bytes of the leasing row computed last: a contract signed
// after the declarant's 35th birthday (1 January 2015) with a fee of 5000 at 100 percent is held
// at the 4000 of that age class ('4' at 2119).
TEST_F(RegistraProspetto, LeasingCopiaIFlagNelPrincipale) {
    std::string p = Record('[', 1, kLung);
    p[2118] = 'A';
    p[2119] = 'B';
    p[2120] = 'C';
    ASSERT_EQ(cfstore("20160301", p.data(), 195, 4, 6, 8, 0), 0);
    Importo(p.data(), 24, "100");
    Importo(p.data(), 167, "5000");
    Importo(p.data(), 174, "0");
    EXPECT_EQ(fnRegistraQuadroPMultiploW32(p.data(), 1, Principale()), 0);
    EXPECT_EQ(Principale()[1051], ' ');
    EXPECT_EQ(Principale()[2046], '4');
    EXPECT_EQ(Principale()[2047], ' ');
    sbCancellazioneQuadroPMultiploW32(p.data(), Principale(), 0);
    EXPECT_EQ(Principale()[1051], ' ');
    EXPECT_EQ(Principale()[2046], ' ');
    EXPECT_EQ(Principale()[2047], ' ');
    EXPECT_FALSE(Esiste('[', 1));
}

// A building-works row takes along the first linked records of the kinds its selector names.
TEST_F(RegistraProspetto, CancellazioneDeiDatiCollegati) {
    struct Caso {
        char selettore;
        bool s1, t1, w1;  // deleted
    };
    for (Caso c : {Caso{'X', true, true, true}, Caso{'B', true, true, false}, Caso{'C', false, false, true},
                   Caso{' ', false, false, false}}) {
        SCOPED_TRACE(std::string(1, c.selettore));
        oneri740::sbEliminaProspetti(Principale());
        std::string n = Record('N', 1, kLung);
        stint(7, n.data() + 312);
        Scrivi(H(), n);
        auto dato = [&](char tipo, int numero, int off, int valore) {
            std::string r = Record(tipo, numero, 2048);
            stint(valore, r.data() + off);
            Scrivi(H(), r);
        };
        dato('s', 1, 22, 7);
        dato('s', 2, 22, 7);
        dato('s', 3, 22, 8);
        dato('t', 1, 22, 7);
        dato('w', 1, 67, 1);
        dato('w', 2, 67, 2);
        n[2048] = c.selettore;
        sbCancellazioneQuadroPMultiploW32(n.data(), Principale(), 0);
        EXPECT_FALSE(Esiste('N', 1));
        EXPECT_EQ(Esiste('s', 1), !c.s1);
        EXPECT_TRUE(Esiste('s', 2));
        EXPECT_TRUE(Esiste('s', 3));
        EXPECT_EQ(Esiste('t', 1), !c.t1);
        EXPECT_EQ(Esiste('w', 1), !c.w1);
        EXPECT_TRUE(Esiste('w', 2));
    }
}

TEST_F(RegistraProspetto, CancellazioneDiUnMutuoRiportaLaColonna) {
    for (int n : {1, 2, 3}) Scrivi(H(), Record('5', n, 2048));
    Principale()[788] = 'N';
    std::string p1 = Record('5', 1, kLung);
    sbCancellazioneQuadroPMultiploW32(p1.data(), Principale(), 0);
    EXPECT_EQ(Principale()[788], 'N');  // two left
    std::string p2 = Record('5', 2, kLung);
    sbCancellazioneQuadroPMultiploW32(p2.data(), Principale(), 0);
    EXPECT_EQ(Principale()[788], 'S');  // one left
    EXPECT_EQ(WIsCompilato("740_RP"), 1);
}

TEST_F(RegistraProspetto, CancellazioneGiovaniCoppie) {
    struct Caso {
        int record;      // stored before the delete
        char principale; // byte 1043 afterwards
    };
    for (Caso c : {Caso{1, ' '}, Caso{2, 'X'}, Caso{3, ' '}}) {
        SCOPED_TRACE(c.record);
        oneri740::sbEliminaProspetti(Principale());
        for (int n = 1; n <= c.record; ++n) Scrivi(H(), Record('*', n, 2048));
        Principale()[1043] = 'X';
        std::string p = Record('*', 1, kLung);
        sbCancellazioneQuadroPMultiploW32(p.data(), Principale(), 0);
        EXPECT_EQ(Principale()[1043], c.principale);
    }
}

TEST_F(RegistraProspetto, CancellazioneFallitaNonRicalcola) {
    std::string p = Record('5', 9, kLung);
    Principale()[788] = 'N';
    sbCancellazioneQuadroPMultiploW32(p.data(), Principale(), 0);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "Errore nell'accesso all'archivio: dr3");
    EXPECT_EQ(Principale()[788], 'N');
    EXPECT_EQ(WIsCompilato("740_RP"), 0);
    // With the skip switch only the recomputation runs.
    messaggi_->Pulisci();
    sbCancellazioneQuadroPMultiploW32(p.data(), Principale(), 1);
    EXPECT_TRUE(messaggi_->Testi().empty());
    EXPECT_EQ(Principale()[788], 'S');
}

TEST_F(RegistraProspetto, EsportazioniNellaTabella) {
    for (const char* nome : {"sbDopoSelezioneProspW32", "fnControlliPrimaF10QuadroPMultiploW32",
                             "fnRegistraQuadroPMultiploW32", "sbCancellazioneQuadroPMultiploW32"})
        EXPECT_NE(KelRd4OneriW32_Esportazione(nome), nullptr) << nome;
}

}  // namespace
