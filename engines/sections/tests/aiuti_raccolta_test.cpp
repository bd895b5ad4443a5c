// The State-aid gathering from the other quadri, the automatic compilation and the checks of the
// State-aid rows.
#include "aiuti_fixture.h"

namespace {

using namespace aiutiprova;

class Raccolta : public RadiceRS {
protected:
    // Quadro RF's record (section "1", element 1) with the impatriates' code and the base.
    void RF(char impatriati, const char* base, const char* rf55cod67 = "0") {
        std::string f = RecordQuadro('A', '1', 1);
        f[749] = impatriati;
        Scrivi(f.data(), 361, base);
        // This amount is what makes aid code 2 admissible; its default of "0" leaves the condition
        // unmet, so tests of the impatriates' code alone are not affected by it.
        Scrivi(f.data(), 1755, rf55cod67);
        Metti("/usr/diz4/qf", f);
    }
    // A State-aid buffer laid out by the form's layout, for the exports called directly.
    std::string Buffer(int codice = 0) { return Elemento(1, codice); }
};

TEST_F(Raccolta, LaQuotaEsenteDegliImpatriatiDipendeDalCodiceEVieneDimezzata) {
    // Base 10,000: code "2" 70% (7,000), "1" 50%, "4" 90%, "3" the box alone; then halved.
    const struct {
        char codice;
        const char* dovuto;
    } casi[] = {{'2', "3500.00"}, {'1', "2500.00"}, {'4', "4500.00"}, {'3', "0.00"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        RF(c.codice, "10000");
        MotoreForm& m = ApriAiuto(1);
        EXPECT_EQ(Area()[area::ImpatriatiRF], 'X');
        // The flag and the amount are independent: code "3" still sets the X above but yields
        // 0.00, while code "2" gives 10,000 x 70% = 7,000, halved to 3,500.
        EXPECT_EQ(Importo(Area(), area::MetaRF), c.dovuto);
        // A row of code 15 typed by hand is due the sum of the halved exempt portions.
        ASSERT_EQ(m.ImmettiCampo("QSACODICEAIUTO", 20, "15"), EsitoCampo::Accettato);
        EXPECT_EQ(Importo(m.Record(), ImportoSpettante), c.dovuto);
        // The form is closed so that the next case opens it afresh and gathers the RF record just
        // rewritten with another code.
        m.Chiudi();
    }
}

TEST_F(Raccolta, RientroDallEsteroQuattroValeSetteTerzi) {
    std::string s2 = RecordQuadro('A', '2', 9999);
    Metti("/usr/diz4/qh", s2);
    std::string r1 = RecordQuadro('A', '1', 1);
    r1[191] = '4';
    Scrivi(r1.data(), 199, "3000");
    Metti("/usr/diz4/qh", r1);
    std::string r2 = RecordQuadro('A', '1', 2);
    // Element 2 carries a different code: its 800 must leave the amount checked below untouched,
    // which comes from element 1 alone.
    r2[191] = '2';
    Scrivi(r2.data(), 199, "800");
    Metti("/usr/diz4/qh", r2);
    ApriAiuto(1);
    EXPECT_EQ(Importo(Area(), area::MetaRH36), "3500.00");  // 3000 x 7 / 3 = 7000, halved
    EXPECT_EQ(Area()[area::RientroRH2], 'X');
    EXPECT_NE(Area()[area::RientroRH1], 'X');
}

// The two columns, 600 and 400, add up to the RN amount of 1,000, so column one's share is 600.
// The same figure must reach the shared area, the form's record and, once code 25 is typed, the
// amount due.
TEST_F(Raccolta, LaQuotaZesEIlRapportoDellaColonnaUnoSullImportoRN) {
    RNNoto();
    RN().a2419 = "1000";
    std::string t = RecordQuadro(TipoTotale, 'M', 1);
    Scrivi(t.data(), 22, "600");
    Scrivi(t.data(), 29, "400");
    Metti("/usr/diz4/qs", t);
    MotoreForm& m = ApriAiuto(1);
    EXPECT_EQ(Importo(Area(), area::QuotaZes), "600.00");
    EXPECT_EQ(Importo(m.Record(), area::RS493Col1), "600.00");
    ASSERT_EQ(m.ImmettiCampo("QSACODICEAIUTO", 20, "25"), EsitoCampo::Accettato);
    EXPECT_EQ(Importo(m.Record(), ImportoSpettante), "600.00");
}

TEST_F(Raccolta, UnaQuotaRP91SenzaDivisoreRNEZero) {
    RNNoto();
    RN().a1131 = "1000";
    RN().a2013 = "0";
    // The record is laid by hand because this archive's key has its own order: the letter at 21
    // comes before the numbers at 17 and 19, as the index passed to Metti declares.
    std::string p(2048, ' ');
    p[0] = 'A';
    std::memcpy(p.data() + 1, kCF, 16);
    stint(1, p.data() + 17);
    stint(0, p.data() + 19);
    p[21] = 'M';
    Scrivi(p.data(), 1983, "500");
    DefinizioneArchivio d{2048, {}};
    d.indici.push_back({{{0, 1, 0}, {1, 16, 0}, {21, 1, 0}, {17, 2, 1}, {19, 2, 1}}, false});
    Metti("/usr/diz4/qp", p, d);
    ApriAiuto(1);
    EXPECT_EQ(Area()[area::RP91], 'X');
    // A zero divisor gives a share of 0.00, yet the flag still reports that the RP91 amount is
    // present.
    EXPECT_EQ(Importo(Area(), area::QuotaRP91), "0.00");
    // With a divisor the share is RN[1131] x X / RN[2013], to the euro.
    RN().a2013 = "3000";
    // RNFinto reads RN() whenever it runs, so reopening the form is enough to pick up the new
    // divisor: 1,000 x 500 / 3,000 = 166.67, rounded to 167.
    ApriAiuto(1);
    EXPECT_EQ(Importo(Area(), area::QuotaRP91), "167.00");
}

TEST_F(Raccolta, LaCompilazioneAutomaticaElencaGliAiutiDeiQuadriScelti) {
    // With a blank impatriates' code and a zero base, only the 100 of the third argument can
    // produce an aid, so RF contributes a single entry, code 2.
    RF(' ', "0", "100");
    std::string ru = RecordQuadro('A', '1', 1);
    std::memcpy(ru.data() + 25, "C4", 2);
    Scrivi(ru.data(), 51, "5000");
    Metti("/usr/diz4/qu", ru);
    man03::WsbSettaAmbienteRd4Man03();
    std::string b = Buffer();
    // The buffer must start as an empty string, since the export appends to what it already holds.
    char uscita[4096] = {};
    const char scelta[] = "740_RF|740_RG";
    EXPECT_EQ(man03::WFnAiuti_CompilazioneAut(uscita, b.data(), scelta, static_cast<int>(std::strlen(scelta))), 0);
    EXPECT_EQ(std::string(uscita), "2@0@@@740_RF|");
    // Quadro RU was not chosen: nothing of it was gathered.
    EXPECT_NE(Area()[2946], 'X');
    // "ALL" reads every quadro; the output is extended.
    EXPECT_EQ(man03::WFnAiuti_CompilazioneAut(uscita, b.data(), "ALL", 3), 0);
    // The first entry is left from the previous call; the "ALL" call adds RF's code 2 again and
    // RU's code 51, without removing duplicates.
    EXPECT_EQ(std::string(uscita), "2@0@@@740_RF|2@0@@@740_RF|51@0@@@740_RU|");
}

const char* g_recordRS = nullptr;
int RNRecordRS(char*, char*, char* recordRS, int, int, int) {
    g_recordRS = recordRS;
    return 0;
}

TEST_F(Raccolta, IlRecordRSDelCalcoloRNStaNelBufferOAlSuoInizio) {
    man03::Vicini().WCalcolaRedditoComplessivoRN_II = RNRecordRS;
    man03::WsbSettaAmbienteRd4Man03();
    std::string b = Buffer();
    char uscita[4096] = {};
    // At the offset of 3219 while the 2145 bytes stay inside the 3221-byte buffer ...
    stint(1076, b.data() + OffsetRecordRS);
    man03::WFnAiuti_CompilazioneAut(uscita, b.data(), "ALL", 3);
    // The address is compared, not the contents: 1076 + 2145 = 3221, so the record ends exactly at
    // the end of the buffer.
    EXPECT_EQ(g_recordRS, b.data() + 1076);
    // ... and at its start when they would leave it.
    for (int fuori : {1077, 3000, -5}) {
        // 1077 would end one byte past the buffer, 3000 far past it, and -5 would begin before it;
        // all three fall back to the start.
        stint(fuori, b.data() + OffsetRecordRS);
        man03::WFnAiuti_CompilazioneAut(uscita, b.data(), "ALL", 3);
        EXPECT_EQ(g_recordRS, b.data()) << fuori;
    }
}

TEST_F(Raccolta, UnCodiceAiutoDelSettoreSbagliatoDiceISettoriAmmessi) {
    const struct {
        int codice, settore;
        const char* messaggio;
    } casi[] = {
        {12, 4, "Per il codice aiuto inserito il valore corretto da indicare nel campo Settore è 1 o 2."},
        {51, 2, "Per il codice aiuto inserito il valore corretto da indicare nel campo Settore è 1 o 4 o 5."},
        {12, 2, nullptr},
        {6, 3, nullptr},  // code 6 has no set: any sector
    };
    for (const auto& c : casi) {
        // The trace packs both values into one number: 124 is code 12 with sector 4.
        SCOPED_TRACE(c.codice * 10 + c.settore);
        MotoreForm& m = ApriAiuto(1);
        ASSERT_EQ(m.ImmettiCampo("QSACODICEAIUTO", 20, std::to_string(c.codice)), EsitoCampo::Accettato);
        ASSERT_EQ(m.ImmettiCampo("QSASETTORE", 0, std::to_string(c.settore)), EsitoCampo::Accettato);
        man03::ControlliPrimaF10W32(m.Record(), -1, -1);
        auto voci = NelLog("Per il codice aiuto inserito il valore corretto da indicare nel campo Settore è");
        if (c.messaggio) {
            ASSERT_EQ(voci.size(), 1u);
            EXPECT_EQ(voci[0].testo, c.messaggio);
            EXPECT_EQ(voci[0].livello, 0);
            EXPECT_EQ(voci[0].campo, "QSASETTORE");
        } else {
            // The allowed pairs come after two cases that did log a message, so this also requires
            // that no entry of an earlier case is still found.
            EXPECT_TRUE(voci.empty());
        }
        m.Chiudi();
    }
}

TEST_F(Raccolta, IlCodiceDueSenzaIDatiDiRFORGVieneRifiutatoENonSiScriveNulla) {
    MotoreForm& m = ApriAiuto(1);
    ASSERT_EQ(m.ImmettiCampo("QSACODICEAIUTO", 20, "2"), EsitoCampo::Accettato);
    EXPECT_NE(m.Registra(), EsitoRegistrazione::Salvato);
    auto voci = NelLog("Il codice aiuto 2 può essere indicato solo se compilato il campo RF55 cod. 67 o il campo RG22 cod. 35.");
    ASSERT_EQ(voci.size(), 1u);
    // Level 32 accompanies a refused save, whereas the reminders checked in the next test have
    // level 1.
    EXPECT_EQ(voci[0].livello, 32);
    EXPECT_EQ(voci[0].campo, "QSACODICEAIUTO");
    // The refusal must come before any write: neither the element, nor the total record of code 2,
    // nor the declarant's record may exist afterwards.
    EXPECT_TRUE(Leggi("/usr/diz4/qs", Chiave(1)).empty());
    EXPECT_TRUE(Leggi("/usr/diz4/qs", RecordQuadro(TipoTotale, SezioneAiuti, 2)).empty());
    EXPECT_TRUE(Leggi("/usr/diz4/qs", RecordQuadro(TipoDichiarante, SezioneAiuti, 1)).empty());
}

TEST_F(Raccolta, ConIlDatoDiRFUnElementoDiCodiceDueERichiestoEPoiAmmesso) {
    RF(' ', "0", "100");
    MotoreForm& m = ApriAiuto(1);
    man03::ControlliPrimaF10W32(m.Record(), -1, -1);
    auto voci = NelLog("Risulta compilato il campo RF55 cod. 67 o il campo RG22 cod. 35. In questa casistica è necessario compilare almeno un elemento con Codice aiuto 2.");
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].livello, 1);
    ASSERT_EQ(m.ImmettiCampo("QSACODICEAIUTO", 20, "2"), EsitoCampo::Accettato);
    // Nothing has been saved yet, so the request can disappear only if the check also counts the
    // element being edited in the form's record.
    man03::ControlliPrimaF10W32(m.Record(), -1, -1);
    EXPECT_TRUE(NelLog("Risulta compilato il campo RF55 cod. 67").empty());
    EXPECT_TRUE(NelLog("Il codice aiuto 2 può essere indicato solo se").empty());
    // The 50 percent reminder of the code.
    auto promemoria = NelLog("Si ricorda che, per i codici aiuto 2, 5, 6, 10, 13, 14, 15, 16, 46 l'importo dell'aiuto deve essere minore o uguale al 50% dell'importo dedotto, esente, detassato, che non ha concorso alla formazione del reddito.");
    ASSERT_EQ(promemoria.size(), 1u);
    EXPECT_EQ(promemoria[0].livello, 1);
}

TEST_F(Raccolta, LeDateDelProgettoVannoInsieme) {
    const struct {
        const char* inizio;
        const char* fine;
        const char* messaggio;
    } casi[] = {
        {"20220101", "", "Non è stata compilata la Data fine progetto."},
        {"", "20220101", "Non è stata compilata la Data inizio progetto."},
        {"20220301", "20220101", "La Data inizio progetto è maggiore della Data fine progetto."},
        {"20220301", "20220301", nullptr},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.inizio) + "-" + c.fine);
        MotoreForm& m = ApriAiuto(1);
        // An empty string means the date is never typed and the field stays as the form laid it
        // out.
        if (*c.inizio) { ASSERT_EQ(m.ImmettiCampo("QSADT_INITPROG", 0, c.inizio), EsitoCampo::Accettato); }
        if (*c.fine) { ASSERT_EQ(m.ImmettiCampo("QSADT_ENDPROG", 0, c.fine), EsitoCampo::Accettato); }
        man03::ControlliPrimaF10W32(m.Record(), -1, 1);
        // Counting both message families together proves that the expected message is the only one
        // about dates; equal start and end dates must give none.
        size_t n = 0;
        for (const char* t : {"Non è stata compilata la Data", "La Data inizio progetto è maggiore"}) n += NelLog(t).size();
        EXPECT_EQ(n, c.messaggio ? 1u : 0u);
        if (c.messaggio) { EXPECT_EQ(NelLog(c.messaggio).size(), 1u); }
        m.Chiudi();
    }
}

}  // namespace
