// The hooks of quadro CR driven by the form-engine harness: the entry of CR1 with last year's
// amounts, the row totals, the field skips, the F24 tax code and the exit checks of the forms.
#include <string>
#include <vector>

#include "rn_fixture.h"
#include "rn_motore.h"
#include "services/kelmessaggi.h"

namespace {

using rnprova::ChiaveCR;
using rnprova::HookCR;

// Fixture that lets a test build the archives a hook reads, open a CR form on them and look at the
// raw record. Tests write into the record by byte offset and then either go through the harness in
// m_ or call the Wfn hooks directly. Archives must be filled before Apri, because the amounts of
// last year are taken while the form opens.
class QuadroCR : public RadiceRN {
protected:
    // Uses EXPECT so that it can still return a value; the caller wraps it in ASSERT_TRUE to stop
    // the test, since the tests that follow write straight into the record. The 4096 bytes are
    // needed by tests that reach offsets beyond 2048, such as 2083.
    bool Apri(const char* quadro, char sezione, int numero = 1) {
        bool ok = m_.Apri(quadro, ChiaveCR(sezione, numero), 4096);
        EXPECT_TRUE(ok) << m_.Errore();
        return ok;
    }
    // An archive of last year (or of another year's folder) with one index.
    static int Crea(const char* nome, std::vector<SegmentoChiave> chiave) {
        // The && keeps an unresolved path from being dereferenced: the expectation then fails with
        // the archive's name and nothing is created.
        auto p = suite::RisolviArchivio(nome);
        EXPECT_TRUE(p && isam::Crea(*p, DefinizioneArchivio{2048, {IndiceIsam{chiave, false}}}) == 0) << nome;
        // The handle is left open for the caller, who fills the archive and must close it with
        // isamcl.
        int h = RED_isamoo(nome, "u", "m");
        EXPECT_GE(h, 1) << nome;
        return h;
    }
    // The filled bytes match the key that the qn archives are created with: byte 0, the 16 bytes
    // at 1, the two-byte number at 17 (left zero) and the code at 19. Two records that differ just
    // in the code therefore have distinct keys. The zero fill makes an amount that a test does not
    // set read as zero.
    static std::string RecordRN(char codice) {
        std::string r(2048, '\0');
        r[0] = 'A';
        std::memcpy(r.data() + 1, kCF, 16);
        r[19] = codice;
        return r;
    }
    // Last year's credits and RN records of the declarant.
    void AnnoPrecedente() {
        // The segments cover bytes 0 to 21 (1 + 16 + 1 + 2 + 2 = 22), the same 22 bytes that the
        // padding of the record below allows for the key.
        int hc = Crea("/usr/red422/qfc", {{0, 1, 0}, {1, 16, 0}, {17, 1, 0}, {18, 2, 1}, {20, 2, 1}});
        std::string c = ChiaveCR('2') + std::string(2048 - 22, ' ');
        Importo(c.data(), 120, "100");
        Importo(c.data(), 163, "200");
        Importo(c.data(), 346, "300");
        EXPECT_EQ(isamwa(hc, c.data()), 0);
        isamcl(hc);
        int hn = Crea("/usr/red422/qn", {{0, 1, 0}, {1, 16, 0}, {17, 2, 1}, {19, 1, 0}});
        std::string n = RecordRN('N'), uno = RecordRN('1');
        // Every amount has a different value, so a test can tell from the value alone which field
        // of which record it was copied from.
        Importo(n.data(), 1578, "11");
        Importo(n.data(), 1761, "22");
        Importo(n.data(), 638, "33");
        Importo(n.data(), 1571, "66");
        Importo(uno.data(), 217, "44");
        Importo(uno.data(), 224, "55");
        Importo(uno.data(), 301, "77");
        EXPECT_EQ(isamwa(hn, n.data()), 0);
        EXPECT_EQ(isamwa(hn, uno.data()), 0);
        isamcl(hn);
    }
    // Runs the exit checks on the record as it stands in memory, without saving it. The log is
    // restarted first, so the returned entries belong to this run and a test can count them after
    // repeated calls. The group goes to the hook unchanged and selects which checks run.
    std::vector<suite::VoceLog> Controlli(int gruppo = 0) {
        KelLog_Init();
        WfnKelPadCR1_2_3(m_.Record(), gruppo);
        return suite::VociLog();
    }

    // Holds the open form and its record. Record() is asked for again after a form is closed and
    // reopened; a pointer from the earlier opening must not be reused.
    MotoreForm m_{HookCR()};
};

TEST_F(QuadroCR, ANewCR1TakesLastYearsAmountsInBothGroupsAnExistingOneOnlyTheReferences) {
    AnnoPrecedente();
    ASSERT_TRUE(Apri("740_CR1", '2'));
    ASSERT_FALSE(m_.Esistente());
    const char* r = m_.Record();
    struct Coppia {
        int riferimento, modificabile;
        const char* valore;
    };
    // Each row gives the reference offset, the editable offset and the value expected in both. For
    // example the 66 stored at 1571 of the 'N' record must arrive at 296 and at 28.
    const Coppia coppie[] = {{92, 99, "100.00"},  {135, 142, "200.00"}, {374, 381, "300.00"}, {56, 63, "11.00"},
                             {360, 339, "22.00"}, {367, 346, "33.00"},  {423, 430, "44.00"},  {402, 444, "55.00"},
                             {296, 28, "66.00"},  {223, 265, "77.00"}};
    for (const auto& c : coppie) {
        EXPECT_EQ(Testo(r, c.riferimento), c.valore) << c.riferimento;
        EXPECT_EQ(Testo(r, c.modificabile), c.valore) << c.modificabile;
    }
    // The user changes an editable amount and saves; at the next entry only the references move.
    Importo(m_.Record(), 99, "5");
    Importo(m_.Record(), 28, "6");
    // Saving has to come before Chiudi: the second opening must find the record in the archive,
    // otherwise it would count as new and overwrite the editable amounts.
    ASSERT_EQ(m_.Registra(), EsitoRegistrazione::Salvato);
    m_.Chiudi();
    int h = RED_isamoo("/usr/red422/qfc", "u", "m");
    std::string c = ChiaveCR('2') + std::string(2048 - 22, ' ');
    // The record is read by its key before it is rewritten, so that the rewrite changes one amount
    // and keeps the others.
    ASSERT_EQ(isamrk(h, c.data(), 0), 0);
    Importo(c.data(), 120, "101");
    ASSERT_EQ(isamrw(h, c.data()), 0);
    isamcl(h);
    ASSERT_TRUE(Apri("740_CR1", '2'));
    ASSERT_TRUE(m_.Esistente());
    // The source went from 100 to 101, so 101.00 shows that the reference was read again and not
    // just kept from the saved record. The reference at 296 stays at 66.00 because its source did
    // not change, while 5.00 and 6.00 are the user's own amounts.
    EXPECT_EQ(Testo(m_.Record(), 92), "101.00");
    EXPECT_EQ(Testo(m_.Record(), 99), "5.00");
    EXPECT_EQ(Testo(m_.Record(), 296), "66.00");
    EXPECT_EQ(Testo(m_.Record(), 28), "6.00");
}

TEST_F(QuadroCR, LastYearsRNAmountsFollowTheMarkOfItsReturn) {
    AnnoPrecedente();
    // Mark 1: the RN of the folders named by the year: "/usr/diz421/qn" in mode 0, and in mode
    // 1 "/usr/diz422/qn", which is last year's folder itself (the same archive as red422).
    int hm = Crea("/usr/red422/QVC", {{0, 1, 0}, {1, 16, 0}});
    std::string mk(2048, ' ');
    mk[0] = 'P';
    std::memcpy(mk.data() + 1, kCF, 16);
    // The mark is a two-byte integer in a record found by 'P' and the 16 bytes after it.
    stint(1, mk.data() + 393);
    EXPECT_EQ(isamwa(hm, mk.data()), 0);
    isamcl(hm);
    int h = Crea("/usr/diz421/qn", {{0, 1, 0}, {1, 16, 0}, {17, 2, 1}, {19, 1, 0}});
    std::string n = RecordRN('N'), uno = RecordRN('1');
    // 88 here against 66 in red422 tells which folder the amount came from. The '1' record is
    // stored without amounts, so reading 223 from this folder would give 0.00 instead of 77.00.
    Importo(n.data(), 1571, "88");
    EXPECT_EQ(isamwa(h, n.data()), 0);
    EXPECT_EQ(isamwa(h, uno.data()), 0);
    isamcl(h);
    ASSERT_TRUE(Apri("740_CR1", '2'));
    EXPECT_EQ(Testo(m_.Record(), 296), "88.00");
    EXPECT_EQ(Testo(m_.Record(), 223), "77.00");
}

TEST_F(QuadroCR, RowTotalsOnlyWhenComputedAndNeverNegative) {
    ASSERT_TRUE(Apri("740_CR1", '2'));
    char* r = m_.Record();
    Importo(r, 99, "100");
    Importo(r, 106, "0");
    Importo(r, 192, "100");
    Importo(r, 199, "50");
    // With 'S' in byte 26 the totals are left to the user, so the hook must not touch 113 even
    // though the amounts for it are present.
    r[26] = 'S';
    EXPECT_EQ(m_.DopoCampo(192, 13041), 0);
    EXPECT_EQ(Testo(r, 113), "0.00");
    r[26] = 'N';
    for (int caso : {13010, 13041, 13042, 13051}) {
        // The total is cleared before each case, so a case that computed nothing could not pass on
        // the result of the previous one.
        Importo(r, 113, "0");
        EXPECT_EQ(m_.DopoCampo(192, caso), 0);
        EXPECT_EQ(Testo(r, 113), "150.00") << caso;
        // The amounts at 192 and 199 give 100 + 50 = 150, more than the 100 + 0 at 99 and 106. The
        // difference of -50 is written as zero.
        EXPECT_EQ(Testo(r, 120), "0.00") << caso;
    }
    // Now 100 + 70 - 150 leaves 20, so the second total becomes positive.
    Importo(r, 106, "70");
    m_.DopoCampo(106, 13051);
    EXPECT_EQ(Testo(r, 120), "20.00");
}

TEST_F(QuadroCR, FieldSkipsTakeRecordFieldCaseAndFlag) {
    ASSERT_TRUE(Apri("740_CR1", '2'));
    char* r = m_.Record();
    struct Caso {
        const char* nome;
        int campo, caso;
        char b26;
        int atteso;
    };
    // A result of -1 skips the field and 0 lets the user in. Byte 26 works in opposite directions:
    // 13042 closes the total while it is computed ('N'), 13041 closes entry fields while it is
    // manual ('S'), with field 49 exempt. An unknown case skips nothing.
    const Caso casi[] = {
        {"13042 totale con calcolo", 113, 13042, 'N', -1}, {"13042 totale manuale", 113, 13042, 'S', 0},
        {"13042 altro campo", 99, 13042, 'N', 0},          {"13041 manuale", 192, 13041, 'S', -1},
        {"13041 campo 49", 49, 13041, 'S', 0},             {"13041 con calcolo", 192, 13041, 'N', 0},
        {"14020", 53, 14020, 'N', -1},                      {"ignoto", 113, 4242, 'N', 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        r[26] = c.b26;
        // As the form engine passes them: record, field, case, flag.
        EXPECT_EQ(WfnSaltaCampiCR1_2_3(r, c.campo, c.caso, 1), c.atteso);
    }
    // The same call with just the flag changed: 0 skips the field, 1 lets the user in.
    EXPECT_EQ(WfnSaltaCampiCR1_2_3(r, 99, 1, 0), -1);
    EXPECT_EQ(WfnSaltaCampiCR1_2_3(r, 99, 1, 1), 0);
}

TEST_F(QuadroCR, FieldSkipsByKindAndCode) {
    ASSERT_TRUE(Apri("740_CR5", '8'));
    char* r = m_.Record();
    struct Caso {
        int codice, caso;
        const char* a37;
        const char* a58;
        int atteso;
    };
    // The field number passed is the same for every row, so the result depends on the case, the
    // code at 27 and the two amounts. For code 5 a nonzero amount at 58 closes case 20003, and a
    // nonzero amount at 37 closes case 20004.
    const Caso casi[] = {
        {1, 13060, "0", "0", 0},  {2, 13060, "0", "0", -1}, {15, 20001, "0", "0", 0}, {2, 20001, "0", "0", -1},
        {21, 20002, "0", "0", 0}, {5, 20002, "0", "0", -1}, {3, 20003, "0", "0", -1}, {5, 20003, "0", "0", 0},
        {5, 20003, "0", "1", -1}, {4, 20003, "0", "0", 0},  {5, 20004, "0", "0", 0},  {5, 20004, "1", "0", -1},
        {4, 20004, "0", "0", -1}, {3, 20005, "0", "0", 0},  {4, 20006, "0", "0", -1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.codice) + " " + std::to_string(c.caso));
        stint(c.codice, r + 27);
        Importo(r, 37, c.a37);
        Importo(r, 58, c.a58);
        EXPECT_EQ(WfnSaltaCampiCR1_2_3(r, 30, c.caso, 1), c.atteso);
    }
    // Kind '1' blanks a one-character field, kind '2' clears an amount.
    r[27] = '1';
    r[45] = '2';
    // This hook also writes: when it skips the field it empties it in the record, so a value
    // entered earlier does not survive under a kind that excludes it.
    EXPECT_EQ(WfnSaltaCampiCR1_2_3(r, 45, 14010, 1), -1);
    EXPECT_EQ(r[45], ' ');
    r[27] = '2';
    Importo(r, 62, "12");
    EXPECT_EQ(WfnSaltaCampiCR1_2_3(r, 62, 14030, 1), -1);
    EXPECT_EQ(Testo(r, 62), "0.00");
    // The kind is still '2' here, and under it the case that was skipped for kind '1' is open.
    EXPECT_EQ(WfnSaltaCampiCR1_2_3(r, 45, 14010, 1), 0);
}

TEST_F(QuadroCR, AnUnknownF24TaxCodeIsRefused) {
    // The shared table of tax codes with the code 4001.
    Pds t;
    ASSERT_TRUE(t.Load("cotribu")) << t.UltimoErrore();
    std::string c(100, ' ');
    c[0] = '4';
    // The table holds the code as an integer, while the form holds four characters.
    stint(4001, c.data() + 1);
    ASSERT_EQ(isamwa(t.Handle(0), c.data()), 0);
    ASSERT_TRUE(Apri("740_CR1", '2'));
    char* r = m_.Record();
    struct Caso {
        const char* codice;
        int atteso;
        bool messaggio;
    };
    // A blank code is accepted in silence because the field may stay empty. 4002 is numeric but
    // absent from the table and 40A1 is not a number; both give the same refusal and message.
    const Caso casi[] = {{"    ", 0, false}, {"4001", 0, false}, {"4002", -1, true}, {"40A1", -1, true}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.codice);
        messaggi_->Pulisci();
        std::memcpy(r + 479, k.codice, 4);
        // As the form engine passes them: record, field, case.
        EXPECT_EQ(WfnDopoCaseCR1(r, 479, 13060), k.atteso);
        auto mostrati = messaggi_->Mostrati();
        ASSERT_EQ(mostrati.size(), k.messaggio ? 1u : 0u);
        if (k.messaggio) {
            EXPECT_EQ(mostrati[0].testo, "Tributo non trovato!");
            EXPECT_EQ(mostrati[0].icona, suite::Icona::Esclamazione);
        }
    }
    // Through the harness the refusal keeps the user on the field.
    EXPECT_EQ(m_.ImmettiCampo(479, 13060, "4002"), EsitoCampo::Rifiutato);
}

TEST_F(QuadroCR, CR10InstalmentChecks) {
    ASSERT_TRUE(Apri("740_CR2", '3'));
    char* r = m_.Record();
    const std::string rate11 = "Per il tipo '2 - Altri immobili' non è possibile indicare un numero rate superiore a 10.";
    // Everything but the number of instalments is acceptable, so a single entry in the log can
    // come from that check alone.
    r[27] = '2';
    r[45] = '2';
    Importo(r, 46, "1000");
    stint(11, r + 60);
    auto v = Controlli();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].testo, rate11);
    EXPECT_EQ(v[0].livello, 32);
    EXPECT_EQ(v[0].campo, "QCR2NRATA");
    stint(10, r + 60);
    EXPECT_TRUE(Controlli().empty());
    // The instalment plan left blank blocks; five years with more than five instalments warns.
    r[45] = ' ';
    // The ten instalments set above are still in the record, which is why the blank plan brings
    // the second entry as well.
    v = Controlli();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].livello, 32);
    EXPECT_EQ(v[0].campo, "QCR2RATE");
    EXPECT_EQ(v[1].testo, "Il numero delle rate appare incongruente con la rateazione indicata.");
    // The residue may not exceed the total / 20 x 5: 250 of 1000.
    r[45] = '2';
    // 1000 / 20 = 50, and 50 x 5 = 250: the limit itself passes and 251 does not.
    Importo(r, 62, "250");
    EXPECT_TRUE(Controlli().empty());
    Importo(r, 62, "251");
    v = Controlli();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].campo, "QCR2RESPRECDIC");
}

TEST_F(QuadroCR, CR12TheYearOfTheAdvance) {
    ASSERT_TRUE(Apri("740_CR3", '4'));
    char* r = m_.Record();
    r[29] = 'X';
    Importo(r, 30, "100");
    Importo(r, 37, "100");
    // The table below keeps pointers into this string, so it must outlive the loop.
    const std::string fuori = "L'anno di anticipazione deve essere compreso tra 2007 e 2022.";
    struct Caso {
        int anno;
        const char* testo;  // nullptr: nothing
    };
    // Both ends of the range are accepted. Year 0 counts as not filled in and gets its own message
    // in place of the range one, not in addition to it.
    const Caso casi[] = {{2006, fuori.c_str()},
                         {2007, nullptr},
                         {2022, nullptr},
                         {2023, fuori.c_str()},
                         {0, "Non è stato compilato il campo CR12 col.1 (Anno anticipazione)."}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.anno);
        stint(c.anno, r + 27);
        auto v = Controlli();
        ASSERT_EQ(v.size(), c.testo ? 1u : 0u);
        if (c.testo) {
            EXPECT_EQ(v[0].testo, c.testo);
            EXPECT_EQ(v[0].campo, "QCR3ANNOANT");
        }
    }
}

TEST_F(QuadroCR, CR12CompensatedInF24AgainstTheDeclarantsOtherRecords) {
    // Another record of the section with 50 compensated in F24; this one 100.
    std::string altro = ChiaveCR('4', 2) + std::string(2048 - 22, ' ');
    Importo(altro.data(), 44, "50");
    Pds cr;
    ASSERT_TRUE(cr.Load("rd4quacr")) << cr.UltimoErrore();
    // The other record goes into the archive before the form opens, while the 100 of this one
    // exists just in memory. The check has to add the two: 100 + 50 = 150, so 149.99 is reported
    // and 150 is not.
    ASSERT_EQ(isamwa(cr.Handle(0), altro.data()), 0);
    ASSERT_TRUE(Apri("740_CR3", '4'));
    char* r = m_.Record();
    stint(2010, r + 27);
    r[29] = 'X';
    Importo(r, 30, "100");
    Importo(r, 37, "100");
    Importo(r, 44, "100");
    const std::string testo =
        "L'importo del campo \"Col.6 - di cui compensato in F24\" diverge dal campo \"Totale credito\". Controllare i dati immessi";
    Importo(r, 2083, "149.99");
    auto v = Controlli();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].testo, testo);
    Importo(r, 2083, "150");
    EXPECT_TRUE(Controlli().empty());
}

TEST_F(QuadroCR, CR31CodeFiveCapsAt750) {
    ASSERT_TRUE(Apri("740_CR5", '8'));
    char* r = m_.Record();
    stint(5, r + 27);
    const std::string testo =
        "CR31 - L'importo del credito di imposta per acquisto di monopattini e servizi di mobilità non può eccedere Euro 750.";
    Importo(r, 37, "750");
    EXPECT_TRUE(Controlli().empty());
    Importo(r, 37, "750.01");
    auto v = Controlli();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].testo, testo);
    EXPECT_EQ(v[0].campo, "QCR8CREDITSPETT");
    // The first amount is cleared so that the one entry expected next can come from the second
    // amount, which has the same limit of its own.
    Importo(r, 37, "0");
    Importo(r, 58, "750.01");
    v = Controlli();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].campo, "QCR8RESIDUOAP1");
}

TEST_F(QuadroCR, CR1ChecksByGroup) {
    ASSERT_TRUE(Apri("740_CR1", '2'));
    char* r = m_.Record();
    Importo(r, 35, "10");
    Importo(r, 42, "10.01");
    // Group 3 leaves out the comparison of 42 with 35, so the excess of 0.01 goes unreported until
    // group 0 runs.
    EXPECT_TRUE(Controlli(3).empty());
    auto v = Controlli(0);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].testo, "L'ammontare del Credito d'imposta già utilizzato non può essere maggiore del Credito d'imposta spettante.");
    Importo(r, 430, "180000.01");
    // The wrong amounts at 35 and 42 are still there, yet group 3 reports just the one at 430.
    v = Controlli(3);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].campo, "QCSCHBONRAT1I");
}

}  // namespace
