// The pre-save checks of a prospect record: what each finding writes into the message log
// (severity, text, field), and that the caller's buffers stay as they were.
#include "oneri_fixture.h"

namespace {

// The stored record and its work area take 4096 bytes, followed by four rows of 256.
constexpr int kLung = 4096 + 256 * 4;
constexpr int kLungPrincipale = ponte_rn::DimensioneRecordOneri;

// Findings are read from the message log; the return value does not tell whether there were any.
class ControlliProspetto : public RadiceOneri {
protected:
    void SetUp() override {
        RadiceOneri::SetUp();
        ApriArchiviRP();
        // Built anew for each test and kept as a member, so that a test can lay fields in it
        // before the checks run.
        principale_ = Record('M', 1, kLungPrincipale);
        messaggi_->Pulisci();
    }
    // Chooses the kind as the form engine does, then runs the checks.
    std::vector<suite::VoceLog> Controlla(std::string& p, int posizione) {
        // The choice of the kind receives both buffers as writable, so the copies are taken after
        // it and the comparison covers the checks alone.
        sbDopoSelezioneProspW32(p.data(), 1, principale_.data(), posizione);
        std::string prima = principale_;
        std::string primaP = p;
        // The result is 0 with or without findings, even those of severity 32.
        EXPECT_EQ(fnControlliPrimaF10QuadroPMultiploW32(p.data(), principale_.data(), posizione, 0), 0);
        EXPECT_EQ(principale_, prima);
        EXPECT_EQ(p, primaP);
        // Tests that call this several times expect only the entries of the latest run in the
        // list.
        return suite::VociLog();
    }
    // Lays row n, counted from 1: row 2 starts at 4096 + 256 = 4352. The buffer has room for n up
    // to 4. The amount goes to 24 of the row and the selector to 172.
    static void Riga(std::string& p, int n, const char* importo, char riporto = ' ') {
        char* r = p.data() + 4096 + 256 * (n - 1);
        std::memset(r, ' ', 256);
        Importo(r, 24, importo);
        r[172] = riporto;
        // The row count at 2062 only ever grows, so the caller must set it to 0 first: two blanks
        // read as an integer give 8224, which no row number would exceed.
        if (ldint(p.data() + 2062) < n) stint(n, p.data() + 2062);
    }
    std::string principale_;
};

// Type 39 (code "Co8"): a one-euro tolerance over 70000.
TEST_F(ControlliProspetto, Tipo39ConTolleranzaDiUnEuro) {
    struct Caso {
        const char* totale;
        bool messaggio;
    };
    // 70001 is the last total accepted and one cent more is refused. The message still quotes the
    // limit of 70000, without the tolerance.
    for (Caso c : {Caso{"70000", false}, Caso{"70001", false}, Caso{"70001.01", true}, Caso{"80000", true}}) {
        SCOPED_TRACE(c.totale);
        std::string p = Record('A', 39, kLung);
        stint(0, p.data() + 2062);
        Riga(p, 1, c.totale);
        // A second row of zero makes the check go through more than one row without changing the
        // total.
        Riga(p, 2, "0");
        auto voci = Controlla(p, 719);
        if (!c.messaggio) {
            EXPECT_TRUE(voci.empty());
            continue;
        }
        ASSERT_EQ(voci.size(), 1u);
        EXPECT_EQ(voci[0].livello, 0);
        EXPECT_EQ(voci[0].testo, "Il limite massimo da portare in deduzione è di Euro 70.000,00.");
        EXPECT_EQ(voci[0].campo, "");
    }
}

// Only the rows of the item's sub-code add up.
TEST_F(ControlliProspetto, RigheDiUnAltroRiportoNonContano) {
    // Together the rows make 80000, which would be over the limit, but the second has selector '1'
    // while the item at 719 takes the blank one, so only 60000 counts.
    std::string p = Record('A', 39, kLung);
    stint(0, p.data() + 2062);
    Riga(p, 1, "60000");
    Riga(p, 2, "20000", '1');
    EXPECT_TRUE(Controlla(p, 719).empty());
}

TEST_F(ControlliProspetto, CodiceFiscaleDelConiugeGiaPresente) {
    // Stored in the archive as record number 1; the record under check is number 2 and is never
    // stored, so the repeated code can only be found by reading the archive.
    std::string primo = Record('L', 1, 2048);
    std::memcpy(primo.data() + 23, "BNCLRA82C45F205Z", 16);
    Scrivi(HQ(), primo);
    std::string secondo = Record('L', 2, kLung);
    std::memcpy(secondo.data() + 23, "BNCLRA82C45F205Z", 16);
    auto voci = Controlla(secondo, 322);
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].livello, 32);
    EXPECT_EQ(voci[0].testo, "Il Codice fiscale del coniuge inserito risulta già presente.");
    // The stored record itself (same number) is no other record.
    auto stesso = primo;
    // The stored form has 2048 bytes, while the checks are handed a record with its work area and
    // rows, so the copy is enlarged first.
    stesso.resize(kLung, ' ');
    EXPECT_TRUE(Controlla(stesso, 322).empty());
    // No tax code with an amount: the code is required.
    std::string terzo = Record('L', 3, kLung);
    // An amount at 39 with nothing typed in the tax code is what makes the code compulsory.
    Importo(terzo.data(), 39, "100");
    voci = Controlla(terzo, 322);
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].livello, 32);
    EXPECT_EQ(voci[0].testo, "L'indicazione del codice fiscale del coniuge è obbligatoria.");
}

// An item of the limit table checked at F10 gives its limit message and nothing else.
TEST_F(ControlliProspetto, VoceDellaTabellaLimiti) {
    // The limit must be laid before the existence check below, and that check must succeed, or the
    // item would have no limit to exceed.
    PosaLimiti(2022, {{738, "30000"}});
    ASSERT_EQ(FnEsisteLimitiOneriW32(), 1);
    std::string p = Record('A', 35, kLung);
    stint(0, p.data() + 2062);
    // 35000 is over the limit of 30000. The check only reports it: Controlla also requires this
    // row to be unchanged afterwards.
    Riga(p, 1, "35000");
    auto voci = Controlla(p, 1331);
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].livello, 0);
    EXPECT_EQ(voci[0].testo,
              "L'importo da portare in detrazione, non può superare Euro 30.000, pertanto il valore del rigo è stato "
              "ricondotto al suddetto valore limite.");
}

// Rows 2 and 3 both lack the selector, yet a single entry is expected: the message is given once
// for the prospect, not once for each row.
TEST_F(ControlliProspetto, Tipo45RigaSenzaCodiceDiRiporto) {
    std::string p = Record('A', 45, kLung);
    stint(0, p.data() + 2062);
    Riga(p, 1, "10", '1');
    Riga(p, 2, "20", ' ');
    Riga(p, 3, "30", ' ');
    auto voci = Controlla(p, 513);
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].livello, 32);
    EXPECT_EQ(voci[0].testo, "E' necessario definire il codice all'interno della colonna riporto.");
}

// Missing fields are gathered into one message, one line for each. With only the amount at 117
// filled, two are listed.
TEST_F(ControlliProspetto, MutuoConCampiMancanti) {
    std::string p = Record('4', 1, kLung);
    Importo(p.data(), 117, "100");
    auto voci = Controlla(p, 99);
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].testo,
              "Non risultano compilati i seguenti campi necessari per la determinazione automatica degli interessi "
              "passivi detraibili:\n - Importo complessivo mutuo erogato\n - Valore dell'immobile indicato nel rogito.");
    std::string c = Record('C', 1, kLung);
    // With these three amounts given, the only field left to list is the expenses one.
    for (int o : {110, 117, 124}) Importo(c.data(), o, "1");
    voci = Controlla(c, 107);
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].testo,
              "Non risultano compilati i seguenti campi necessari per la determinazione automatica degli interessi "
              "passivi detraibili:\n - Spese sostenute per la manutenzione, il restauro e la ristrutturazione degli "
              "edifici.");
}

// Days at 22 and an amount at 24 must be given together. Kinds 'x' and 'h' have just one of them
// and get a message; 'g' has both and 'y' has neither, and both pass.
TEST_F(ControlliProspetto, LocazioniConUnSoloCampo) {
    struct Caso {
        char tipo;
        int giorni;
        const char* importo;
        const char* atteso;
    };
    const Caso casi[] = {
        {'x', 100, "0", "Per calcolare la detrazione d'imposta spettante agli inquilini, prevista dalla sezione V del "
                        "presente quadro, occorre compilare entrambi i campi RP71 codice 1."},
        {'h', 0, "50", "Per calcolare la detrazione d'imposta spettante ai lavoratori, prevista dalla sezione V del "
                       "presente quadro, occorre compilare entrambi i campi RP72."},
        {'g', 100, "50", nullptr},
        {'y', 0, "0", nullptr},
    };
    // The main record holds no days of rent of its own (its day fields are integers, 0).
    for (int o : {493, 503, 851, 861}) stint(0, principale_.data() + o);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        std::string p = Record(c.tipo, 1, kLung);
        stint(c.giorni, p.data() + 22);
        Importo(p.data(), 24, c.importo);
        // Each kind is checked at its own position: 'x' at 850, 'g' at 492, 'y' at 860 and 'h' at
        // 502. The day fields zeroed above are one byte further on, at 851, 493, 861 and 503.
        auto voci = Controlla(p, c.tipo == 'x' ? 850 : c.tipo == 'g' ? 492 : c.tipo == 'y' ? 860 : 502);
        // A null expected text stands for a case that must log nothing.
        if (!c.atteso) {
            EXPECT_TRUE(voci.empty());
            continue;
        }
        ASSERT_EQ(voci.size(), 1u);
        EXPECT_EQ(voci[0].testo, c.atteso);
    }
}

TEST_F(ControlliProspetto, AsiliNidoSenzaDatiFamiliari) {
    // A child born in 2010 (not after 2014) and no quadro FA lookup: both errors.
    std::string p = Record('e', 1, kLung);
    std::memcpy(p.data() + 23, "RSSLCU10A01H501R", 16);
    // A code with a wrong check character yields birth year 0, as the last test shows, so a
    // mistyped code here would no longer test the year 2010.
    ASSERT_EQ(cod_fis("RSSLCU10A01H501R"), 0) << "the test's tax code must be valid";
    auto voci = Controlla(p, 743);
    // Looks an entry up by part of its text, so the order of the messages does not matter. The
    // pointer refers into voci, which must not change while it is in use.
    auto trova = [&](const std::string& parte) -> const suite::VoceLog* {
        for (const auto& v : voci)
            if (v.testo.find(parte) != std::string::npos) return &v;
        return nullptr;
    };
    const auto* famiglia = trova("non spetta la detrazione per le spese sostenute dai genitori");
    ASSERT_NE(famiglia, nullptr);
    EXPECT_EQ(famiglia->livello, 32);
    const auto* eta = trova("antecedente al 31/12/2014");
    ASSERT_NE(eta, nullptr);
    EXPECT_EQ(eta->testo,
              "Per il figlio o familiare a carico, immesso non è possibile usufruire delle detrazioni relative alle "
              "spese per la frequenza degli asili nido, in quanto in base al codice fiscale indicato la data di "
              "nascita è antecedente al 31/12/2014. Controllare i dati immessi.");
    // Without quadro FA the person's checks say so too: no percentage, not in FA, no months.
    EXPECT_NE(trova("Non è stata indicata la percentuale di detrazione spettante"), nullptr);
    EXPECT_NE(trova("non risulta presente nel quadro FA"), nullptr);
    EXPECT_NE(trova("il numero dei mesi a carico"), nullptr);
    // The two errors and the three remarks on the person make five, so any further message fails
    // the test.
    EXPECT_EQ(voci.size(), 5u);
}

// The two digits after the six letters give the year: 80 becomes 1980 and 10 becomes 2010. No
// fixture is needed, as the function is called on the text alone.
TEST(AnnoNascita, DalCodiceFiscale) {
    EXPECT_EQ(oneri740::fnAnnoNascitaCodiceFiscale("RSSMRA80A01H501U"), 1980);
    EXPECT_EQ(oneri740::fnAnnoNascitaCodiceFiscale("RSSLCU10A01H501R"), 2010);
    EXPECT_EQ(oneri740::fnAnnoNascitaCodiceFiscale("RSSMRA80A01H501X"), 0);  // check character wrong
}

}  // namespace
