// The after-field switch of quadro E in the 730 build: the energy-saving instalment number, the
// medical-expense carry from the CU naming quadro C with the 730 threshold, the religious
// institutions' cap, and the codes whose 740 steps the 730 build leaves out (beside the 740 build
// run on the same buffer).
#include <functional>
#include <utility>
#include <vector>

#include "engines/expenses/kelrd4oneri.h"
#include "engines/expenses/ponte_rn.h"
#include "oneri730_fixture.h"

// The 740 build's RN work buffer, which its ten-percent rule reads, the birth year its age checks
// read, and its totals of the prospect rows.
namespace oneri740 {
extern char RecRNOneri[ponte_rn::DimensioneLavoroRN];
extern int g_nAnnoNascita;
void sbTotalizzaRigheProspetti(char* record, char marca);
}

namespace {

class DopoCampoE : public RadiceQuadroE {
protected:
    void SetUp() override {
        RadiceQuadroE::SetUp();
        ApriArchiviE();
        Come730();
    }
    int Volte(const std::string& parte) const {
        int n = 0;
        for (const auto& t : messaggi_->Testi())
            for (size_t p = t.find(parte); p != std::string::npos; p = t.find(parte, p + 1)) ++n;
        return n;
    }
};

TEST_F(DopoCampoE, NumeroRataDel2008) {
    struct Caso {
        int rata;
        int esito;
    };
    for (const Caso c : {Caso{6, 0}, Caso{12, 0}, Caso{5, -1}, Caso{13, -1}}) {
        messaggi_->Pulisci();
        std::string r = Record('k', 1);
        stint(2008, r.data() + 24);
        stint(c.rata, r.data() + 120);
        EXPECT_EQ(e730::fnDopoCaseW32(r.data(), 0, 120, 140), c.esito) << c.rata;
        EXPECT_EQ(Mostrato("Numero rata non valido."), c.esito != 0) << c.rata;
    }
}

TEST_F(DopoCampoE, RiportoDallaCUSottoSogliaNominaIlQuadroC) {
    std::string r = Record('M', 1);
    r[529] = 'X';
    cfstore("15364.60", e730::RecTotaliCU, 1315, 7, 5, 12, 2);  // 15365 once rounded to the euro
    EXPECT_EQ(e730::fnDopoCaseW32(r.data(), 0, 529, 11205), -1);
    EXPECT_EQ(TestCampo(r.data(), 572, 7, 5), 0);
    EXPECT_EQ(r[529], ' ');
    EXPECT_EQ(Volte("quadro C "), 2);
    EXPECT_EQ(Volte("quadro RC"), 0);
    EXPECT_TRUE(Mostrato("inferiore a 15.494"));
}

TEST_F(DopoCampoE, RiportoDallaCUASogliaResta) {
    std::string r = Record('M', 1);
    r[529] = 'X';
    cfstore("15366", e730::RecTotaliCU, 1315, 7, 5, 12, 2);
    EXPECT_EQ(e730::fnDopoCaseW32(r.data(), 0, 529, 11205), 0);
    EXPECT_EQ(Testo730(r.data(), 572), "15366.00");
    EXPECT_EQ(r[529], 'X');
    EXPECT_FALSE(Mostrato("inferiore a 15.494"));
}

TEST_F(DopoCampoE, IstituzioniReligioseEntro103291) {
    const int campo = 24, importo = 4096 + 256 + campo;  // row 2
    std::string r = Record('M', 1, 4096 + 4 * 256);
    Importo730(r.data(), importo, "1032.92");
    EXPECT_EQ(e730::fnDopoCaseW32(r.data(), 2, campo, 11310), 0);
    EXPECT_EQ(Testo730(r.data(), importo), "1032.91");
    EXPECT_TRUE(Mostrato("1.032,91"));
    messaggi_->Pulisci();
    Importo730(r.data(), importo, "1032.91");
    EXPECT_EQ(e730::fnDopoCaseW32(r.data(), 2, campo, 11310), 0);
    EXPECT_EQ(Testo730(r.data(), importo), "1032.91");
    EXPECT_FALSE(Mostrato("1.032,91"));
}

// Both builds in one process, each over its own quadro: the 730 build on quadro E of the return
// taken as a 730, the 740 build on quadro RP of the individual return, with a stand-in of the
// total-income library that counts the supplementary-pension computations it is asked for.
class DopoCampoDueBuild : public RadiceQuadroE {
protected:
    void SetUp() override {
        RadiceQuadroE::SetUp();
        if (HasFatalFailure()) return;
        ApriArchiviE();
        contesto730_ = contesto_;
        previdenza_ = 0;
        ponte_rn::PonteRN p;
        p.WsbSettaAmbienteRd4qrn02 = [] { return 2022; };
        reddito_ = 0;
        p.WCalcolaRedditoComplessivoRN = [](char*, char*) {
            ++reddito_;
            return 0;
        };
        p.WCalcolaPrevidenzaComplementare = [](char*, char*) {
            ++previdenza_;
            return 0;
        };
        ponte_rn::RegistraPonteRN(p);
        contesto740_ = pds::CreaContesto();
        std::string err;
        ASSERT_TRUE(pds::CaricaNelContesto(contesto740_, "rd4quarp", true, 0, err)) << err;
        lpPds = contesto740_;
        WsbSettaAmbienteQOVOneri();
        lpPds = contesto730_;
        Come730();
    }
    void TearDown() override {
        lpPds = contesto740_;
        UnLoadOneriW32();
        if (contesto740_) RilasciaPds(contesto740_);
        contesto740_ = nullptr;
        lpPds = contesto730_;
        ponte_rn::RegistraPonteRN(ponte_rn::PonteRN{});
        RadiceQuadroE::TearDown();
    }
    // The switch of one build over the buffer, with that build's archives published.
    int Dopo730(char* r, int campo, int caso) {
        lpPds = contesto730_;
        return e730::fnDopoCaseW32(r, 0, campo, caso);
    }
    int Dopo740(char* r, int campo, int caso) {
        lpPds = contesto740_;
        const int esito = fnDopoCaseW32(r, 0, campo, caso);
        lpPds = contesto730_;
        return esito;
    }

    int32_t* contesto730_ = nullptr;
    int32_t* contesto740_ = nullptr;
    static inline int previdenza_ = 0;
    static inline int reddito_ = 0;
};

// What one build leaves in the buffer: amounts, the exclusion byte of the supplementary pension,
// the one message shown ("" none), the pension computations and (unless -1) the total-income
// computations asked of the total-income library.
struct Dopo {
    std::vector<std::pair<int, const char*>> importi;
    char byte870;
    const char* messaggio;
    int previdenza;
    int reddito = -1;
};

TEST_F(DopoCampoDueBuild, CodiciCheIl730NonEsegue) {
    constexpr int Escluso = 870;
    struct Caso {
        const char* nome;
        int caso;
        int campo;
        std::function<void(char*)> prepara;
        Dopo in730;
        Dopo in740;
    };
    // Code 260: the 740 takes ten per cent of the total income (40000 in the RN buffer), kept
    // within the amount at 1358, into 920, and adds it to 962 into 927.
    const auto dieciPerCento = [](char* r) {
        r[24] = 'N';
        Importo730(r, 920, "555");
        Importo730(r, 927, "777");
        Importo730(r, 962, "11");
        Importo730(r, 1358, "5000");
    };
    const auto pensioneManuale = [](char* r) {
        r[24] = 'S';
        r[Escluso] = ' ';
    };
    const auto pensioneCalcolata = [](char* r) {
        r[24] = 'N';
        r[Escluso] = ' ';
    };
    const Caso casi[] = {
        {"10 per cento", 260, 920, dieciPerCento,
         {{{920, "555.00"}, {927, "777.00"}}, ' ', "", 0},
         {{{920, "4000.00"}, {927, "4011.00"}}, ' ', "", 0}},
        {"10 per cento oltre il rigo 1358", 260, 920,
         [&](char* r) {
             dieciPerCento(r);
             Importo730(r, 1358, "2500");
         },
         {{{920, "555.00"}, {927, "777.00"}}, ' ', "", 0},
         {{{920, "2500.00"}, {927, "2511.00"}}, ' ', "", 0}},
        {"rigo 83 cod. 3", 350, 2004, [](char* r) { Importo730(r, 2004, "150"); },
         {{{2004, "100.00"}}, ' ', "L'importo del rigo E83 cod. 3 non può essere superiore a 100 euro", 0},
         {{{2004, "100.00"}}, ' ', "L'importo del rigo RP83 cod. 3 non può essere superiore a 100 euro", 0}},
        {"rigo 83 cod. 4", 350, 2011, [](char* r) { Importo730(r, 2011, "400.01"); },
         {{{2011, "400.00"}}, ' ', "L'importo del rigo E83 cod. 4 non può essere superiore a 400 euro", 0},
         {{{2011, "400.00"}}, ' ', "L'importo del rigo RP83 cod. 4 non può essere superiore a 400 euro", 0}},
        {"rigo 83 cod. 4 nel limite", 350, 2011, [](char* r) { Importo730(r, 2011, "400"); },
         {{{2011, "400.00"}}, ' ', "", 0},
         {{{2011, "400.00"}}, ' ', "", 0}},
        {"fondi pensione, calcolo manuale", 11020, 375, pensioneManuale,
         {{}, ' ', "", 0}, {{}, 'X', "", 0}},
        {"fondi pensione, calcolo automatico", 11020, 375, pensioneCalcolata,
         {{}, ' ', "", 0}, {{}, ' ', "", 1}},
        {"previdenza 11790, calcolo manuale", 11790, 389, pensioneManuale,
         {{}, ' ', "", 0}, {{}, 'X', "", 0}},
        {"previdenza 11790, calcolo automatico", 11790, 389, pensioneCalcolata,
         {{}, ' ', "", 0}, {{}, ' ', "", 1}},
        {"previdenza 11795, calcolo manuale", 11795, 403, pensioneManuale,
         {{}, ' ', "", 0}, {{}, 'X', "", 0}},
        {"previdenza 11795, calcolo automatico", 11795, 403, pensioneCalcolata,
         {{}, ' ', "", 0}, {{}, ' ', "", 1}},
        // Code 2000 on the amount of an entry of the expense table: the ten-percent limit of entry
        // 14 (1358) and the total income after entry 9 (1308) are the 740 build's. (After entry 5,
        // 1738, the 740 asks the recomputation by field too, which 1738 does not start.)
        {"voce 14, tetto del dieci per cento", 2000, 1358, dieciPerCento,
         {{{920, "555.00"}, {927, "777.00"}}, ' ', "", 0, 0},
         {{{920, "4000.00"}, {927, "4011.00"}}, ' ', "", 0}},
        {"voce 9, conservatori", 2000, 1308, [](char* r) { r[24] = 'N'; },
         {{}, ' ', "", 0, 0}, {{}, ' ', "", 0, 2}},
    };
    cfstore("40000", oneri740::RecRNOneri, 1044, 7, 5, 12, 2);
    const auto verifica = [&](const char* build, const std::string& r, const Dopo& atteso) {
        SCOPED_TRACE(build);
        for (const auto& [off, importo] : atteso.importi) EXPECT_EQ(Testo730(r.data(), off), importo) << off;
        EXPECT_EQ(r[Escluso], atteso.byte870);
        const auto testi = messaggi_->Testi();
        if (*atteso.messaggio) {
            ASSERT_EQ(testi.size(), 1u);
            EXPECT_EQ(testi[0], atteso.messaggio);
        } else {
            EXPECT_TRUE(testi.empty()) << testi[0];
        }
        EXPECT_EQ(previdenza_, atteso.previdenza);
        if (atteso.reddito >= 0) { EXPECT_EQ(reddito_, atteso.reddito); }
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string base = Record('M', 1, ponte_rn::DimensioneRecordOneri);
        c.prepara(base.data());

        std::string r730 = base;
        messaggi_->Pulisci();
        previdenza_ = reddito_ = 0;
        EXPECT_EQ(Dopo730(r730.data(), c.campo, c.caso), 0);
        verifica("730", r730, c.in730);

        std::string r740 = base;
        messaggi_->Pulisci();
        previdenza_ = reddito_ = 0;
        EXPECT_EQ(Dopo740(r740.data(), c.campo, c.caso), 0);
        verifica("740", r740, c.in740);
    }
}

// The field rule of the amounts the total-income library computes (934, 941, 948, 955): closed
// while the calculation is automatic in the 740 build; the 730 build has no such rule.
TEST_F(DopoCampoDueBuild, CampiDellaPrevidenzaChiusiSoloNel740) {
    for (char calcolo : {'N', 'S'})
        for (int campo : {934, 941, 948, 955}) {
            SCOPED_TRACE(std::string("calcolo ") + calcolo + ", campo " + std::to_string(campo));
            std::string r = Record('M', 1, ponte_rn::DimensioneRecordOneri);
            r[24] = calcolo;
            r[870] = 'X';
            lpPds = contesto730_;
            EXPECT_EQ(e730::fnAbilitaDisabilitaCampoW32(r.data(), campo, 11795, 1), 0);
            lpPds = contesto740_;
            EXPECT_EQ(fnAbilitaDisabilitaCampoW32(r.data(), campo, 11795, 1), calcolo == 'N' ? -1 : 0);
            lpPds = contesto730_;
        }
}

// The pre-save checks and the totals that only the 740 build makes: the "Superbonus" reminder,
// the reference income of the conservatories, the young farmers' age (in its own page in the 740,
// after the RP80 message in the 730), the grand totals of the quotas at 1316 and 1997.
TEST_F(DopoCampoDueBuild, ControlliETotaliDelSolo740) {
    constexpr const char* Superbonus = "Risultano compilate le spese che danno diritto";
    constexpr const char* Conservatori = "Il reddito di riferimento per le agevolazioni fiscali";
    constexpr const char* Agricoltori = "spetta per le spese sostenute dai coltivatori diretti";
    struct Caso {
        const char* nome;
        int pagina;
        std::function<void(char*)> prepara;
        const char* in730;  // the start of the one message logged, "" none
        const char* in740;
    };
    const Caso casi[] = {
        {"promemoria Superbonus", 9, [](char* r) { r[2418] = 'X'; }, "", Superbonus},
        {"reddito di riferimento dei conservatori", 0, [](char* r) { Importo730(r, 1308, "500"); }, "",
         Conservatori},
        {"eta dei giovani agricoltori, pagina 12", 12, [](char* r) { Importo730(r, 970, "300"); }, "", Agricoltori},
        {"eta dei giovani agricoltori, pagina 13", 13, [](char* r) { Importo730(r, 970, "300"); }, Agricoltori, ""},
    };
    for (auto* rn : {oneri740::RecRNOneri, e730::RecRNOneri}) cfstore("40000", rn, 1044, 7, 5, 12, 2);
    oneri740::g_nAnnoNascita = e730::g_nAnnoNascita = 1950;
    const auto messaggio = [](const char* atteso) {
        std::string trovato;
        for (const auto& v : suite::VociLog())
            if (v.testo.find(Superbonus) != std::string::npos || v.testo.find(Conservatori) != std::string::npos ||
                v.testo.find(Agricoltori) != std::string::npos)
                trovato = trovato.empty() ? v.testo : trovato + " | " + v.testo;
        if (!*atteso) return trovato.empty() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << trovato;
        return trovato.find(atteso) != std::string::npos ? ::testing::AssertionSuccess()
                                                         : ::testing::AssertionFailure() << "\"" << trovato << "\"";
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string base = Principale();
        c.prepara(base.data());
        std::string r = base;
        lpPds = contesto730_;
        KelLog_Init();
        e730::fnControlliPrimaF10W32(r.data(), c.pagina);
        EXPECT_TRUE(messaggio(c.in730)) << "730";
        r = base;
        lpPds = contesto740_;
        KelLog_Init();
        fnControlliPrimaF10W32(r.data(), c.pagina);
        EXPECT_TRUE(messaggio(c.in740)) << "740";
        lpPds = contesto730_;
    }
    std::string r = Principale();
    Importo730(r.data(), 1316, "123");
    Importo730(r.data(), 1997, "456");
    std::string r740 = r;
    e730::sbTotalizzaRigheProspetti(r.data(), 'X');
    EXPECT_EQ(Testo730(r.data(), 1316), "123.00");
    EXPECT_EQ(Testo730(r.data(), 1997), "456.00");
    lpPds = contesto740_;
    oneri740::sbTotalizzaRigheProspetti(r740.data(), 'X');
    lpPds = contesto730_;
    EXPECT_EQ(Testo730(r740.data(), 1316), "0.00");
    EXPECT_EQ(Testo730(r740.data(), 1997), "0.00");
}

}  // namespace

namespace {

TEST_F(RadiceQuadroE, DescrizioneDelRigoDallaCU) {
    char uscita[512] = {};
    e730::WFnDescProspRipCud_Oneri(82, uscita, 1000);
    EXPECT_STREQ(uscita, "Importo da quadro C (Certificazione Unica codice 6 - Anno 2020)");
}

}  // namespace
