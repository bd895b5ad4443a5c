// Row RP26 codes 6 and 13 within 3615.20 with the certificate's point 441, and the links of the
// family-related rows with quadro FA.
#include "oneri_calcoli_fixture.h"

namespace {

// The same code goes into quadro FA and into the expense rows, which is how the search finds the
// member. It has 16 characters, the length both helpers copy.
constexpr const char* kFiglio = "RSSLCU10A01H501R";

// Adds the quadro FA archive to the base fixture. QuadroFA stores the family record and
// RigaFamiliare builds an expense row in memory. fnLeggiDatiFA joins the two, and the message
// checks then work on its outcome.
class Familiari : public CalcoliOneri {
protected:
    void SetUp() override {
        // The base comes first, since it prepares the data root from which rd4quafa is loaded. A
        // fatal failure here keeps the test body from running.
        CalcoliOneri::SetUp();
        ASSERT_TRUE(fa_.Load("rd4quafa")) << fa_.UltimoErrore();
        hFA_ = fa_.ApriArchivio(0);
        ASSERT_GE(hFA_, 0);
    }
    // The declarant's quadro FA with one member.
    void QuadroFA(int membro, char parentela, const char* codiceFiscale, int mesi, const char* percentuale) {
        // Member data lie in parallel arrays of 30 places, so membro runs from 0 to 29 and each
        // offset grows by its own width: 1 byte for the kinship, 16 for the tax code, 2 for the
        // months, 7 for the percentage.
        std::string r(2048, ' ');
        r[0] = 'F';
        std::memcpy(r.data() + 1, kCF, 16);
        // The numeric places of all 30 members are set to zero, because the record starts as
        // blanks and two blanks read as an integer give 8224, not 0.
        for (int j = 0; j < 30; ++j) {
            for (int o : {1325, 1385, 1712}) stint(0, r.data() + o + 2 * j);
            Importo(r.data(), 1475 + 7 * j, "0");
        }
        r[125 + membro] = parentela;
        std::memcpy(r.data() + 155 + 16 * membro, codiceFiscale, 16);
        stint(mesi, r.data() + 1325 + 2 * membro);
        Importo(r.data(), 1475 + 7 * membro, percentuale);
        // When the insert is refused because the declarant's record is already there, it is
        // rewritten. A test can therefore call this in a loop, and only the member of the last
        // call remains.
        if (isamwa(hFA_, r.data()) != 0) {
            ASSERT_EQ(isamrw(hFA_, r.data()), 0);
        }
    }
    static std::string RigaFamiliare(char lettera, const char* codiceFiscale) {
        std::string r = Prospetto(lettera, 1);
        std::memcpy(r.data() + 23, codiceFiscale, 16);
        Importo(r.data(), 39, "500");
        Importo(r.data(), 60, "0");
        // Minus one means that the row names no member, so the search goes by tax code. Zero would
        // not do, being the index of the first member.
        stint(-1, r.data() + 67);
        return r;
    }
    Pds fa_;
    int hFA_ = -1;
};

TEST_F(Familiari, LimiteRP26) {
    struct Caso {
        const char* nome;
        const char* cu;
        const char* codice6;
        const char* codice13;
        const char* dedotto6;
        const char* dedotto13;
        std::vector<std::pair<const char*, const char*>> messaggi;  // text, field
    };
    // Code 13 gets what the certificate and code 6 leave of the limit: 3615 - 1000 - 2000 = 615 in
    // the last case. Code 6 is served first, so 4000 is cut to 3615 and nothing is left for code
    // 13. The results are in whole euros, without the 20 cents of the limit.
    const Caso casi[] = {
        {"senza CU, 3000 e 1000", "0", "3000", "1000", "3000.00", "615.00",
         {{"Il limite massimo da portare in deduzione nel rigo RP26 cod. 13 non può eccedere Euro 615, avendo già "
           "indicato nel rigo RP26 cod. 6 importi pari a Euro:3.000.",
           "REDIMPCONTRLAV1"}}},
        {"senza CU, cod. 6 oltre il limite", "0", "4000", "500", "3615.00", "0.00",
         {{"L'importo del rigo RP26 cod. 6 non può superare Euro 3.615, pertanto lo stesso è stato ricondotto al "
           "suddetto limite.",
           "REDSSNIMP_COMPL"},
          {"La somma degli importi indicati in RP26 cod. 6 e RP26 cod. 13 non può superare Euro 3.615, pertanto "
           "l'importo del rigo RP26 cod. 13 è stato azzerato.",
           "REDIMPCONTRLAV1"}}},
        {"CU al limite", "3615.20", "1000", "0", "0.00", "0.00",
         {{"Gli importi provenienti dal punto 441 della Certificazione Unica ammontano a Euro:3.615, pertanto avendo "
           "raggiunto il limite di 3.615 euro nel quadro RP non potranno essere indicati altri oneri deducibili "
           "inerenti il rigo RP26 cod. 6 ed inerenti il rigo RP26 cod. 13, pertanto i suddetti righi sono stati "
           "opportunamente ridotti.",
           "REDSSNIMP_COMPL"}}},
        {"CU 1000, 2000 e 1000", "1000", "2000", "1000", "2000.00", "615.00",
         {{"Il limite massimo da portare in deduzione nel rigo RP26 cod. 13 non può eccedere Euro 615, avendo già "
           "indicato nel punto 441 della Certificazione Unica importi pari a Euro:1.000 e nel rigo RP26 cod. 6 "
           "l'importo di euro: 2.000.",
           "REDIMPCONTRLAV1"}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string m = Principale();
        Importo(m.data(), 2114, c.cu);
        Importo(m.data(), 433, c.codice6);
        Importo(m.data(), 836, c.codice13);
        // Through the pre-save checks of page 5, which run the cap with its messages.
        fnControlliPrimaF10W32(m.data(), 5);
        // The entered amounts are at 433 and 836, the deductible ones at 426 and 843. For code 6
        // the result comes before the entry, for code 13 after it.
        EXPECT_EQ(Testo(m.data(), 426), c.dedotto6);
        EXPECT_EQ(Testo(m.data(), 843), c.dedotto13);
        const auto voci = Log();
        // Number and order both count: when both codes are reduced, the message on code 6 comes
        // before the one on code 13. Messages of an earlier case must not remain in the log.
        ASSERT_EQ(voci.size(), c.messaggi.size());
        for (size_t i = 0; i < voci.size(); ++i) {
            EXPECT_EQ(voci[i].testo, c.messaggi[i].first);
            EXPECT_EQ(voci[i].campo, c.messaggi[i].second);
            EXPECT_EQ(voci[i].livello, 4);
        }
    }
}

TEST_F(Familiari, RicercaNelQuadroFA) {
    struct Caso {
        const char* nome;
        char parentela;
        const char* percentuale;
        int esito;
        int tipo;
    };
    // For a child the outcome follows the percentage: 100 gives 0, 50 gives 2 and 0 gives 1, that
    // is, dependent on the spouse. A spouse at 0 gives 0, so the kinship has to be weighed before
    // the percentage.
    const Caso casi[] = {
        {"figlio al 50 %", 'F', "50", 2, 1},
        {"figlio al 100 %", 'F', "100", 0, 1},
        {"figlio a carico del coniuge", 'F', "0", 1, 1},
        {"coniuge", 'C', "0", 0, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        QuadroFA(2, c.parentela, kFiglio, 12, c.percentuale);
        std::string r = RigaFamiliare('e', kFiglio);
        EXPECT_EQ(oneri740::fnLeggiDatiFA(r.data(), 1), c.esito);
        EXPECT_EQ(oneri740::g_nTipoFamiliare, c.tipo);
        EXPECT_EQ(oneri740::g_bMesiFA, 1);
        EXPECT_EQ(oneri740::g_nRigheFA, 1);
        // The row starts with 0 at 60 and index -1, so the search itself has to bring the
        // percentage from quadro FA into the row. The 50 and 100 cases show it.
        EXPECT_EQ(Testo(r.data(), 60), Testo(oneri740::g_PercentualeFA, 0));
    }
    // Not in quadro FA.
    std::string r = RigaFamiliare('e', "RSSMRA80A01H501U");
    // A code that quadro FA lacks gives -1, distinct from the outcomes 0 to 2 of a member found.
    EXPECT_EQ(oneri740::fnLeggiDatiFA(r.data(), 1), -1);
}

// A member index in the row names the member: its result, and the row's percentage untouched.
TEST_F(Familiari, IndiceDelMembroNellaRiga) {
    QuadroFA(0, 'F', kFiglio, 12, "100");
    std::string r = RigaFamiliare('e', kFiglio);
    stint(0, r.data() + 67);
    // The 30 differs from the 100 in quadro FA on purpose: the result 0 comes from the member's
    // 100, while the row keeps its own 30.
    Importo(r.data(), 60, "30");
    EXPECT_EQ(oneri740::fnLeggiDatiFA(r.data(), 1), 0);
    EXPECT_EQ(Testo(r.data(), 60), "30.00");
}

TEST_F(Familiari, MessaggiDellaRigaFamiliare) {
    QuadroFA(2, 'F', kFiglio, 12, "0");
    std::string r = RigaFamiliare('e', kFiglio);
    // The checks below receive only the row, so the outcome of the search has to be in g_nEsitoFA
    // before they run.
    oneri740::g_nEsitoFA = oneri740::fnLeggiDatiFA(r.data(), 1);
    ASSERT_EQ(oneri740::g_nEsitoFA, 1);
    oneri740::sbControlloCodFisFamiliare(r.data());
    oneri740::sbControlloPercentualeFA(r.data());
    EXPECT_TRUE(Registrato("risulta essere a carico del coniuge, verificare se lo stesso debba essere indicato nel "
                           "quadro RP del coniuge."));
    EXPECT_TRUE(Registrato("Non è stata indicata la percentuale di detrazione spettante"));
    // The member has 12 months, so only the missing percentage is reported.
    EXPECT_FALSE(Registrato("numero dei mesi a carico"));
    // Without tax code, the row with an expense needs one.
    KelLog_Init();
    // The row keeps the expense of 500 from RigaFamiliare, and that is what makes the blank tax
    // code an error. Its level is 32, against 4 for the reductions of RP26.
    std::string senza = RigaFamiliare('8', "                ");
    oneri740::sbControlloCodFisFamiliare(senza.data());
    const auto* v = Voce("L'indicazione del codice fiscale del soggetto deceduto è obbligatoria.");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->livello, 32);
    EXPECT_EQ(v->campo, "REDCODFISCALPRO");
    // The person's tax code twice among the rows of the kind.
    KelLog_Init();
    Scrivi(HQ(), RigaFamiliare('r', kFiglio));
    std::string secondo = RigaFamiliare('r', kFiglio);
    // Number 2 makes this a different row from the stored number 1, so the match counts as a
    // duplicate and not as the row meeting its own saved copy. The second row itself is not
    // stored.
    stint(2, secondo.data() + 17);
    oneri740::sbControlloCodFisFamiliare(secondo.data());
    EXPECT_TRUE(Registrato("per cui sono state sostenute spese per attività sportive, risulta già presente."));
}

}  // namespace
