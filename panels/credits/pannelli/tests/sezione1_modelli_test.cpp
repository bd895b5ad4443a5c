// The section-I panel by model kind and by credit code: the layout of the four models, the case
// numbers and buttons a code gives, the checks that read the model and the period, the F24
// comparison of the capital-goods credits, the answers to the deactivation object and the
// warnings of an emptied amount.
#include <QLabel>

#include <fstream>
#include <QPushButton>

#include "ambiente_modelli.h"
#include "ambiente_ru.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/scrittura_ru.h"
#include "com/registro.h"
#include "dialoghiru.h"
#include "registrazioneru.h"
#include "ucrusezione1.h"

using namespace suite::ui;
using namespace kelrd4man3ctl;
using prova_ru::Digita;
using prova_ru::Spunta;

namespace {

class Sezione1Modelli : public prova_ru::AmbienteModelli {
protected:
    UC_RU_Sezione1* Sezione1(const std::string& chiave, const std::string& tipo = "", const std::string& generale = "") {
        ApriModello(chiave, tipo, generale);
        return Pannello<UC_RU_Sezione1>(ProgIdSezione1RU, "RU1");
    }
    int Top(UC_RU_Sezione1* p, QWidget* w) { return p->Geometria(w).top; }
    int Left(UC_RU_Sezione1* p, QWidget* w) { return p->Geometria(w).left; }
};

TEST_F(Sezione1Modelli, TheCompanyReturnKeepsTheFormAndTheOthersCloseTheSecondCessionRow) {
    struct Caso {
        const char* chiave;
        const char* tipo;
        std::vector<int> nascoste;
        bool colonna91;   // the column label of row 91 stays
        bool irpef;       // the income-tax columns read IRPEF
        int top10, top11, top12, top13, topCheck;
        int left75;
    };
    // gap = 9210 - 8865 = 345: rows 12 and 13 go 345 below the tops rows 11 and 12 had.
    const Caso casi[] = {
        {"760", "C", {}, true, false, 7920, 8370, 9210, 9555, 8865, 3720},
        {"740", "", {77, 92}, false, true, 7470, 7920, 8715, 9555, 8370, 4875},
        {"750", "", {77, 75, 74, 92}, false, false, 7470, 7920, 8715, 9555, 8370, 3720},
        {"760", "E", {77, 92}, true, false, 7470, 7920, 8715, 9555, 8370, 4875},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.chiave) + c.tipo);
        UC_RU_Sezione1* p = Sezione1(c.chiave, c.tipo);
        ASSERT_NE(p, nullptr);
        for (int i : {2, 3, 5, 61, 62, 71, 72, 73, 74, 75, 76, 77, 8, 91, 92, 10, 11, 12, 13, 131, 133}) {
            const bool nascosta = std::find(c.nascoste.begin(), c.nascoste.end(), i) != c.nascoste.end();
            EXPECT_EQ(p->KelInput(i)->isHidden(), nascosta) << i;
        }
        EXPECT_EQ(p->lblColonna(91)->isHidden(), !c.colonna91);
        EXPECT_EQ(p->Didascalia(p->KelInput(74)), c.irpef ? QStringLiteral("IRPEF ( Acconti )") : QStringLiteral("IRES ( Acconti )"));
        EXPECT_EQ(p->Didascalia(p->KelInput(75)), c.irpef ? QStringLiteral("IRPEF ( Saldo )") : QStringLiteral("IRES ( Saldo )"));
        EXPECT_EQ(Top(p, p->KelInput(10)), c.top10);
        EXPECT_EQ(Top(p, p->KelInput(11)), c.top11);
        EXPECT_EQ(Top(p, p->KelInput(12)), c.top12);
        EXPECT_EQ(Top(p, p->KelInput(13)), c.top13);
        EXPECT_EQ(Top(p, p->KelCheck(0)), c.topCheck);
        EXPECT_EQ(Top(p, p->lblColonna(0)), c.topCheck - 180);
        EXPECT_EQ(Left(p, p->KelInput(75)), c.left75);
        // The tax code and the year stand on row 13; the quotas button 90 below it.
        EXPECT_EQ(Top(p, p->KelInput(131)), c.top13);
        EXPECT_EQ(Top(p, p->KelInput(133)), c.top13);
        EXPECT_EQ(Top(p, p->cmdRate()), c.top13 + 540 + 90);
        // Each row's label and prospect button follow its input's bottom edge.
        EXPECT_EQ(Top(p, p->cmdProsp(12)), c.top12);
        EXPECT_EQ(Top(p, p->LblDescRiga(12)), c.top12 + 315 - 195);
        EXPECT_EQ(p->Didascalia(p->KelInput(62)), QStringLiteral("Utilizzato nel 2023"));
        pannelli_.back()->TerminaUSC();
        pannelli_.clear();
        sbRilasciaStatoRU();
    }
}

TEST_F(Sezione1Modelli, TheIndividualReturnRewordsItsRows) {
    UC_RU_Sezione1* p = Sezione1("740");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->LblDescRiga(10)->Caption(), QStringLiteral("Credito d'imposta trasferito (impresa familiare)"));
    EXPECT_EQ(p->LblDescRiga(91)->Caption(), QStringLiteral("Credito d'imposta ceduto"));
    // The order of the rows from RU9 down.
    const int ordine[] = {Top(p, p->KelInput(91)), Top(p, p->KelInput(10)), Top(p, p->KelInput(11)),
                          Top(p, p->KelCheck(0)), Top(p, p->KelInput(12)), Top(p, p->KelInput(13))};
    EXPECT_TRUE(std::is_sorted(std::begin(ordine), std::end(ordine)));
    EXPECT_EQ(p->Titolatore()->Caption(), QStringLiteral("Sezione I - Prova"));
}

TEST_F(Sezione1Modelli, TheCurrentCodeWritesTheCaseNumbersAndTheButtons) {
    UC_RU_Sezione1* p = Sezione1("740");
    ASSERT_NE(p, nullptr);
    auto caso = [&](int i) { return p->KelInput(i)->KelCase(); };
    auto prosp = [&](int i) { return p->cmdProsp(i)->isEnabled(); };

    // Three F24 tax codes: the allowed rows go through their prospect.
    Digita(p->KelInput(0), QStringLiteral("85"));
    ASSERT_NE(oCodiceCorrente, nullptr);
    const cCodiceCredito& k = *oCodiceCorrente;
    ASSERT_EQ(k.nCodiceTributo, 3);
    EXPECT_EQ(caso(2), k.nfPrecedenteDich ? 7001 : 7000);
    EXPECT_EQ(prosp(2), k.nfPrecedenteDich != 0);
    EXPECT_EQ(caso(12), k.nfResiduo ? 7001 : 7000);
    // Rows that have no prospect keep their own case (or 7000 when the code does not allow them).
    for (int i : {51, 52, 53, 54, 55, 56, 76, 77, 11}) EXPECT_NE(caso(i), 7001) << i;
    EXPECT_EQ(caso(61), k.nfCompPImposta ? 7001 : 7000);
    EXPECT_EQ(caso(131), 7000);
    EXPECT_EQ(caso(0), 7000);
    EXPECT_EQ(p->cmdCrediti()->isEnabled(), k.nfCompPImposta != 0 || k.nfCompAnnoCor != 0);
    EXPECT_FALSE(p->KelInput(0)->isEnabled());

    struct Caso {
        const char* codice;
        std::vector<std::pair<int, int>> casi;  // input, case number
        int check0, check2;
        bool rate;
    };
    const Caso casi[] = {
        // One F24 tax code of its own: the default cases, the tax code locked.
        {"24", {{2, 0}, {3, 7001}, {5, 0}, {12, 7001}, {13, 7001}, {131, 7000}, {133, 0}}, 0, 7000, false},
        // No F24 tax code: typed and handled by the case-101 rule.
        {"50", {{131, 101}}, 0, 7000, false},
        // "H3": row 13 through its twelve-month prospect.
        {"H3", {{13, 7001}}, 0, 7000, false},
        // The capital-goods credits: RU5 columns 1 and 2 by the rule, the goods not interconnected.
        {"2L", {{51, 7001}, {52, 7001}, {133, 7000}}, 0, 0, true},
        {"L3", {{51, 7001}, {52, 7001}}, 0, 7000, true},
        // "R3": columns 1, 2 and B2 of RU5 by case 110.
        {"R3", {{51, 110}, {52, 110}, {53, 110}}, 0, 7000, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        ASSERT_TRUE(p->Execute("NEW", 0));
        Digita(p->KelInput(0), QString::fromLatin1(c.codice));
        ASSERT_NE(oCodiceCorrente, nullptr);
        for (const auto& [i, v] : c.casi) EXPECT_EQ(caso(i), v) << i;
        EXPECT_EQ(p->KelCheck(0)->KelCase(), c.check0);
        EXPECT_EQ(p->KelCheck(2)->KelCase(), c.check2);
        EXPECT_EQ(p->cmdRate()->isEnabled(), c.rate);
        if (std::string(c.codice) == "H3") {
            EXPECT_TRUE(prosp(13));
        }
    }
}

TEST_F(Sezione1Modelli, CodeEightyOfTheCompanyReturnPointsTheHelpOfColumnOneToTopicSix) {
    UC_RU_Sezione1* p = Sezione1("760", "C");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->KelInput(51)->KelHelp().isEmpty());
    Digita(p->KelInput(0), QStringLiteral("80"));
    ASSERT_NE(oCodiceCorrente, nullptr);
    EXPECT_EQ(p->KelInput(51)->KelHelp(), QStringLiteral("6"));
}

TEST_F(Sezione1Modelli, AnElementCarriedFromTheAccountingTakesTheMarkerOfItsAmount) {
    UC_RU_Sezione1* p = Sezione1("740");
    ASSERT_NE(p, nullptr);
    Digita(p->KelInput(0), QStringLiteral("L3"));
    auto r = p->RecordElemento();
    EXPECT_EQ(p->KelInput(5)->KelAzioni(), QStringLiteral("*RiportoContabilità*0"));
    r->Field("RU1RIPCONT").SetValue("X");
    r->Field("RU1CREDSPETT").SetValue("");
    p->buffer(r->buffer());
    ASSERT_TRUE(p->Execute("SAVECONTINUE", 1));
    p->CaricaElemento();
    EXPECT_EQ(p->KelInput(5)->KelAzioni(), QStringLiteral("*RiportoContabilità*2"));
    // The save told the accounting: code 6935 in mode 0, the old image taken back.
    ASSERT_EQ(suite::StatoCedutoBNS().chiamate.size(), 1u);
    EXPECT_EQ(suite::StatoCedutoBNS().chiamate[0].codiceTributo, 6935);
    EXPECT_EQ(suite::StatoCedutoBNS().chiamate[0].modo, 0);
    suite::StatoCedutoBNS().vecchioRiscritto = "A";
    r->Field("RU1CREDSPETT").SetValue(100.0);
    ASSERT_TRUE(p->Execute("SAVECONTINUE", 1));
    EXPECT_EQ(p->BufferLetto().substr(0, 2), "A ");
    p->CaricaElemento();
    EXPECT_EQ(p->KelInput(5)->KelAzioni(), QStringLiteral("*RiportoContabilità*1"));
}

TEST_F(Sezione1Modelli, ChecksOfTheModelAndOfTheTaxPeriod) {
    struct Caso {
        const char* chiave;
        const char* tipo;
        const char* codice;
        std::vector<std::pair<const char*, std::string>> campi;
        std::string inizio, fine;  // the tax period in the general record
        std::vector<std::string> attesi;  // "level|field" of the messages
    };
    const std::string g = "CAMPO D6DATM1 6 20 4 8 0\nCAMPO D6DATM2 6 24 4 8 0\n"
                          "CAMPO D5DAIM1 6 28 4 8 0\nCAMPO D5DAIM2 6 32 4 8 0\n";
    const Caso casi[] = {
        // E8: a residual of a period starting on 1 January is reported in 760, not in 740.
        {"760", "C", "E8", {{"RU1RESPREC", "10"}}, "20220101", "20221231", {"1|RU1RESPREC"}},
        {"740", "", "E8", {{"RU1RESPREC", "10"}}, "", "", {}},
        {"760", "C", "E8", {{"RU1RESPREC", "10"}}, "20220701", "20230630", {}},
        // 750 reads D5DAIM1/D5DAIM2.
        {"750", "", "E8", {{"RU1RESPREC", "10"}}, "20220101", "20221231", {"1|RU1RESPREC"}},
        // G5: above 10 per thousand of revenues RU160 (0 without it).
        {"740", "", "G5", {{"RU1CREDSPETT", "1"}}, "", "", {"1|RU1CREDSPETT"}},
        // 80: an amount in column D2.
        {"760", "C", "80", {{"RU1CREDSPETT", "1"}, {"RU1CREDSPETTCU5", "1"}}, "", "", {"1|RU1CREDSPETTCU5"}},
        // withholdings above RU2 + RU3 + RU5
        {"740", "", "20", {{"RU1RESPREC", "10"}, {"RU1RITENUTE", "11"}}, "", "", {"1|RU1RITENUTE"}},
        {"740", "", "20", {{"RU1RESPREC", "10"}, {"RU1RITENUTE", "10"}}, "", "", {}},
        // the credit usable in F24 below 0
        {"740", "", "24", {{"RU1RX", "-1"}}, "", "", {"2|RU1RX"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.chiave) + c.tipo + " " + c.codice);
        UC_RU_Sezione1* p = Sezione1(c.chiave, c.tipo, g);
        ASSERT_NE(p, nullptr);
        if (auto gen = dich_->RecordGenerale()) {
            const bool sp = std::string(c.chiave) == "750";
            gen->Field(sp ? "D5DAIM1" : "D6DATM1").SetValue(c.inizio);
            gen->Field(sp ? "D5DAIM2" : "D6DATM2").SetValue(c.fine);
        }
        Digita(p->KelInput(0), QString::fromLatin1(c.codice));
        ASSERT_NE(oCodiceCorrente, nullptr);
        for (const auto& [n, v] : c.campi) p->RecordElemento()->Field(n).SetValue(v);
        ASSERT_TRUE(p->Execute("CHECKFIELDS", 0));
        std::vector<std::string> visti;
        for (const auto& m : scroller_->Log()->Messaggi())
            if (m.livello != 2 || m.campo != QLatin1String("RU1ANNO"))
                visti.push_back(std::to_string(m.livello) + "|" + m.campo.toStdString());
        EXPECT_EQ(visti, c.attesi) << ::testing::PrintToString(Log());
        pannelli_.back()->TerminaUSC();
        pannelli_.clear();
        sbRilasciaStatoRU();
    }
}

TEST_F(Sezione1Modelli, ACapitalGoodsElementFilledFromTheF24UsesGivesNoDifference) {
    // The settlement of where the F24 use of L3 sits: the copy writes slot 12, the computation
    // spreads it over the slots, and the check compares the F24 use with their sum.
    cUtilizziF24::ImpostaRigheF24Dichiarante(CodiceFiscale, {{"6935", 2022, 2022, 300.0}});
    UC_RU_Sezione1* p = Sezione1("740");
    ASSERT_NE(p, nullptr);
    oUtilizziF24->Completa(false, false);
    Digita(p->KelInput(0), QStringLiteral("L3"));
    auto r = p->RecordElemento();
    EXPECT_EQ(r->Field("RU1UTIOLDP12").Testo(), "300.00");
    EXPECT_EQ(r->Field("RU1UTIOLDP1").Testo(), "300.00");
    auto Differenze = [&] {
        scroller_->Log()->ClearMessages();
        p->Execute("CHECKFIELDS", 0);
        int n = 0;
        for (const auto& m : scroller_->Log()->Messaggi())
            if (m.testo.startsWith(QStringLiteral("Il valore del credito utilizzato diverge"))) ++n;
        return n;
    };
    EXPECT_EQ(Differenze(), 0);
    // A part of the use put on slot 5: slot 1 keeps the rest, the sum is what F24 gave.
    r->Field("RU1UTIOLDP5").SetValue(100.0);
    fnDopoCaseRU(*r, nullptr, 0, "", oCodiceCorrente.get(), dich_.get(), nullptr);
    EXPECT_EQ(r->Field("RU1UTIOLDP1").Testo(), "200.00");
    EXPECT_EQ(Differenze(), 0);
    // The F24 copy switched off and another amount typed: the difference is told once.
    r->Field("RU1F24P1").SetValue("");
    r->Field("RU1UTIOLDP1").SetValue(50.0);
    EXPECT_EQ(Differenze(), 1);
}

TEST_F(Sezione1Modelli, TheAnswersToTheDeactivationObjectByModelAndCode) {
    struct Caso {
        const char* chiave;
        const char* quadro;
        const char* codice;
        bool escluso;
    };
    const Caso casi[] = {
        {"740", "740_RQ1", "17", false}, {"740", "740_RQ1", "03", true},  {"760", "760_RQ122", "M8", true},
        {"760", "760_RQ122", "17", false}, {"740", "IR_IR", "94", false}, {"740", "IR_IR", "24", true},
        {"750", "IR_IR", "B1", false},   {"740", "740_XX", "03", false},  {"740", "740_CC", "24", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.chiave) + " " + c.quadro + " " + c.codice);
        UC_RU_Sezione1* p = Sezione1(c.chiave, "C");
        ASSERT_NE(p, nullptr);
        p->RecordElemento()->Field("RU1CODCRED").SetValue(c.codice);
        bool escludi = false;
        p->ClassDisattivazione_ControllaDisattivazione("", c.quadro, {p->RecordElemento()->buffer()}, escludi);
        EXPECT_EQ(escludi, c.escluso);
        pannelli_.back()->TerminaUSC();
        pannelli_.clear();
        sbRilasciaStatoRU();
    }
    // The capital-goods rule of quadri CC and VR: 2L with both F24 amounts unchanged stays out.
    UC_RU_Sezione1* p = Sezione1("740");
    auto r = p->RecordElemento();
    r->Field("RU1CODCRED").SetValue("2L");
    r->Field("RU1RXP1").SetValue(10.0);
    const std::string prima = r->buffer();
    Oggetto::Argomenti a{Variante(""), Variante("740_VR"), Variante::Testi({prima}), Variante(false)};
    p->Chiama("ControllaDisattivazione", Oggetto::TipoChiamata::Metodo, a);
    EXPECT_TRUE(a[3].Booleano());
    r->Field("RU1RXP2").SetValue(5.0);
    bool escludi = false;
    p->ClassDisattivazione_ControllaDisattivazione("", "740_CC", {prima}, escludi);
    EXPECT_FALSE(escludi);
    // L3: out only while RU1BENINTSEL is "X".
    r->Field("RU1CODCRED").SetValue("L3");
    p->ClassDisattivazione_ControllaDisattivazione("", "740_CC", {prima}, escludi);
    EXPECT_FALSE(escludi);
    r->Field("RU1BENINTSEL").SetValue("X");
    p->ClassDisattivazione_ControllaDisattivazione("", "740_CC", {prima}, escludi);
    EXPECT_TRUE(escludi);
}

TEST_F(Sezione1Modelli, EmptyingAnAmountThatFeedsSectionFourOrFourBAsksFirst) {
    UC_RU_Sezione1* p = Sezione1("740");
    ASSERT_NE(p, nullptr);
    const std::string ivb = " e la Sezione IV-B - Titolare Effettivo (Righi RU150 e RU151).";
    struct Caso {
        const char* codice;
        int indice;
        std::string domanda;  // empty: nothing asked
    };
    const Caso casi[] = {
        {"L3", 51, "Confermando l'operazione verrà cancellata la Sezione IV - Investimenti beni strumentali 2022 (Righi "
                   "RU130 colonna da 1 a 3)" + ivb},
        {"G5", 5, "Confermando l'operazione verrà cancellata la Sezione IV - Bonus Bonifica ambientale (Rigo RU160)"},
        {"F7", 2, ""},
        {"L1", 2, "Confermando l'operazione verrà cancellata la Sezione IV-B - Titolare Effettivo (Righi RU150 e RU151)."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        ASSERT_TRUE(p->Execute("NEW", 0));
        Digita(p->KelInput(0), QString::fromLatin1(c.codice));
        ASSERT_NE(oCodiceCorrente, nullptr);
        Digita(p->KelInput(c.indice), QStringLiteral("100"));
        messaggi_->Pulisci();
        messaggi_->Accoda(suite::vbNo);
        Digita(p->KelInput(c.indice), QString());
        if (c.domanda.empty()) {
            EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
            EXPECT_TRUE(p->RecordElemento()->Field(p->KelInput(c.indice)->KelMacro()).IsEmpty());
            continue;
        }
        ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
        EXPECT_EQ(messaggi_->Mostrati()[0].testo, c.domanda);
        EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!");
        // No keeps the amount.
        EXPECT_EQ(p->RecordElemento()->Field(p->KelInput(c.indice)->KelMacro()).Testo(), "100.00");
    }
}

TEST_F(Sezione1Modelli, TheLossOfTheCreditClearsWhatWouldBeCarriedForward) {
    UC_RU_Sezione1* p = Sezione1("740");
    ASSERT_NE(p, nullptr);
    Digita(p->KelInput(0), QStringLiteral("03"));
    ASSERT_EQ(oCodiceCorrente->nCodiceTributo, 12);
    auto r = p->RecordElemento();
    r->Field("RUCALMAN").SetValue("S");
    for (int i = 1; i <= 12; ++i) r->Field("RU1RESSUCCP" + std::to_string(i)).SetValue(10.0);
    p->BufferCorrente(r->buffer());
    prova_ru::Spunta(p->KelCheck(0), true);
    EXPECT_EQ(r->Field("RU1PERCRED").Testo(), "X");
    for (int i = 1; i <= 12; ++i) EXPECT_TRUE(r->Field("RU1RESSUCCP" + std::to_string(i)).IsEmpty()) << i;
}

TEST_F(Sezione1Modelli, WithoutItsDescriptorThePanelShowsWhyAndDoesNothing) {
    Apri("740", "", "rdmancante");
    auto p = std::dynamic_pointer_cast<UC_RU_Sezione1>(suite::CreaOggetto(ProgIdSezione1RU));
    dich_->QuadroAttivo("740_RU");
    p->Dichiarazione(dich_.get());
    p->ucScroller(scroller_.get());
    messaggi_->Pulisci();
    p->InitUSC();
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Errore nel caricamento del descrittore <rdmancante.x>");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Critico);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);  // the hourglass stays
    EXPECT_FALSE(p->Inizializzato());
    EXPECT_FALSE(p->Execute("SAVE", 1));
    EXPECT_TRUE(p->Execute("NEW", 0));
    p->CaricaElemento();
    EXPECT_EQ(p->BufferCorrente(), "");
    EXPECT_FALSE(p->Changed());
    p->TerminaUSC();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Sezione1Modelli, TheHiddenInstanceTellsTheDeactivationOfAnElementChangedByProgram) {
    Dichiarazione* d = ApriModello("740");
    auto nascosto = suite::CreaOggetto(ProgIdSezione1RU);
    oSezione1RU = nascosto;
    Pds p;
    ASSERT_TRUE(p.Load("rd4quaru"));
    auto r = p.Record(0);
    r->Clear();
    r->Field("RU1CODCRED").SetValue("24");
    const std::string prima = r->buffer();
    r->Field("RU1RESPREC").SetValue(10.0);
    d->ImpostaCompilato("740_RU1", 1);
    d->Quadro("740_RU1")->Stato().Confermato(true);
    sbDisattivazioneSezIRU(r->buffer(), prima, d, "740_RU1");
    EXPECT_FALSE(d->Quadro("740_RU1")->Stato().Confermato());
    // It needs no InitUSC and keeps nothing.
    EXPECT_EQ(std::dynamic_pointer_cast<UC_RU_Sezione1>(nascosto)->RecordElemento(), nullptr);
}

}  // namespace

namespace {

class Sezione1Controlli : public prova_ru::AmbienteModelli {};

TEST_F(Sezione1Controlli, ACheckThatFailsIsToldOnceAndTheOthersStillRun) {
    // A section-I layout without one of the fields of check 23.
    std::ifstream in(std::string(REDDITI_DATA_DIR) + "/descriptors/rd4quaru.x");
    std::string testo, riga;
    while (std::getline(in, riga))
        if (riga.rfind("CAMPO RU1CREINT1_4 ", 0) != 0) testo += riga + "\n";
    Scrivi("descrittori/rd4quaru.x", testo);
    ApriModello("740");
    auto* p = Pannello<UC_RU_Sezione1>(ProgIdSezione1RU, "RU1");
    ASSERT_NE(p, nullptr);
    auto r = p->RecordElemento();
    r->Field("RU1CODCRED").SetValue("2L");
    r->Field("RU1CREINT2_5").SetValue(100.0);
    messaggi_->Pulisci();
    ASSERT_TRUE(p->Execute("CHECKFIELDS", 0));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(messaggi_->Mostrati()[0].testo.rfind(" sbControlliPrimaF10 - Errore: 9 - ", 0), 0u) << messaggi_->Mostrati()[0].testo;
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
    // Check 24, after the one that failed, still speaks.
    bool ventiquattro = false;
    for (const auto& m : scroller_->Log()->Messaggi())
        ventiquattro = ventiquattro || m.testo.startsWith(QStringLiteral("Il valore del bene interconnesso nel 2023"));
    EXPECT_TRUE(ventiquattro) << ::testing::PrintToString(Log());
}

TEST_F(Sezione1Controlli, InstalmentYearsBeyondTheFiveTheElementKeepsArePassedOver) {
    ApriModello("740");
    auto* p = Pannello<UC_RU_Sezione1>(ProgIdSezione1RU, "RU1");
    ASSERT_NE(p, nullptr);
    auto k = fnRigaCatalogoRU("L3");
    ASSERT_NE(k, nullptr);
    k->nAnnoInizioRateizzazione = 2017;  // index -1 and 0 for 2017 and 2018
    auto r = p->RecordElemento();
    r->Field("RU1CODCRED").SetValue("L3");
    r->Field("RU1CFRAT4_1").SetValue(10.0);
    messaggi_->Pulisci();
    ASSERT_TRUE(p->Execute("CHECKFIELDS", 0));
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    int anni = 0;
    for (const auto& m : scroller_->Log()->Messaggi())
        if (m.testo.startsWith(QStringLiteral("Codice credito L3 - Non è stato compilato l'anno da riportare in F24 ("))) ++anni;
    EXPECT_EQ(anni, 1) << ::testing::PrintToString(Log());
}

TEST_F(Sezione1Controlli, TheLastFormationCreditWithoutAmountDueGoesWithoutQuestion) {
    ApriModello("740");
    auto* p = Pannello<UC_RU_Sezione1>(ProgIdSezione1RU, "RU1");
    ASSERT_NE(p, nullptr);
    // F7 with a previous residual but no credit due: section IV-B is not named (kept as the rule is).
    auto r = pds_->Record(0);
    r->Clear();
    r->Field("RU1CODCRED").SetValue("F7");
    r->Field("RU1RESPREC").SetValue(10.0);
    messaggi_->Pulisci();
    EXPECT_TRUE(p->ControllaCancellazione(r->buffer()).EVuoto());
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    // L1 in the same case asks for IV-B alone.
    r->Field("RU1CODCRED").SetValue("L1");
    messaggi_->Accoda(suite::vbYes);
    EXPECT_EQ(p->ControllaCancellazione(r->buffer()).Intero(), 2);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0],
              "Confermando l'operazione verrà cancellata la Sezione IV-B - Titolare Effettivo (Righi RU150 e RU151).");
}

TEST_F(Sezione1Controlli, WithoutTheManagersRecordTheSaveTakesTheQuadroAsNotTelematic) {
    Dichiarazione* d = ApriModello("740");
    oRecordQuadroRU.reset();
    auto* p = Pannello<UC_RU_Sezione1>(ProgIdSezione1RU, "RU1");
    ASSERT_NE(p, nullptr);
    prova_ru::Digita(p->KelInput(0), QStringLiteral("24"));
    d->Quadro("740_RU1")->Stato().Confermato(true);
    ASSERT_TRUE(p->Execute("SAVECONTINUE", 1)) << ::testing::PrintToString(messaggi_->Testi());
    // The deactivation ran: the quadro is to be confirmed again.
    EXPECT_FALSE(d->Quadro("740_RU1")->Stato().Confermato());
    EXPECT_TRUE(d->Quadro("740_RU1")->Stato().Compilato());
}

}  // namespace

namespace {

// A dialog of the library as the section-I panel opens it: it keeps what it was handed and
// changes the panel's record as the real one would.
class DialogoFinto : public IDialogoProspettoRU {
public:
    static inline std::vector<std::string> diario;
    static inline int codTributo = -1;
    void sbParamSetting_Prospetto(ParametriProspettoRU& p) override {
        p_ = p;
        codTributo = p.CodTributo;
        diario.push_back("param riga " + std::to_string(p.eRigo) + (p.oTestata && *p.oTestata ? " testata" : ""));
    }
    void Show(int stile) override {
        diario.push_back("Show " + std::to_string(stile));
        (*p_.oRecordMan)->Field("RU1RESPREC").SetValue(200.0);
    }

private:
    ParametriProspettoRU p_;
};

class Sezione1Dialoghi : public prova_ru::AmbienteModelli {
protected:
    void TearDown() override {
        for (const char* f : {FormAltriCreditiRU, FormCreditiCompRU, FormRateRU}) suite::RimuoviClasse(ProgIdDialogoRU(f));
        DialogoFinto::diario.clear();
        prova_ru::AmbienteModelli::TearDown();
    }
};

TEST_F(Sezione1Dialoghi, TheButtonsOpenTheDialogsOfTheLibraryAndTheElementIsRecomputedAfterwards) {
    ApriModello("740");
    auto* p = Pannello<UC_RU_Sezione1>(ProgIdSezione1RU, "RU1");
    ASSERT_NE(p, nullptr);
    prova_ru::Digita(p->KelInput(0), QStringLiteral("24"));
    p->RecordElemento()->Field("RUCALMAN").SetValue("N");  // automatic calculation, as the manager keeps it
    ASSERT_TRUE(p->cmdCrediti()->isEnabled());
    // No dialog in the library: nothing opens, nothing is said.
    suite::RimuoviClasse(ProgIdDialogoRU(FormCreditiCompRU));
    messaggi_->Pulisci();
    p->cmdCrediti()->click();
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    EXPECT_TRUE(p->RecordElemento()->Field("RU1RESPREC").IsEmpty());
    // With the dialog: prepared with the code's F24 tax code, shown modally, and the element
    // recomputed with what it changed.
    suite::RegistraClasse(ProgIdDialogoRU(FormCreditiCompRU), [] { return std::make_shared<DialogoFinto>(); });
    p->cmdCrediti()->click();
    EXPECT_EQ(DialogoFinto::diario, (std::vector<std::string>{"param riga 0 testata", "Show 1"}));
    EXPECT_EQ(DialogoFinto::codTributo, 6858);
    EXPECT_EQ(p->RecordElemento()->Field("RU1RESSUCC").Testo(), "200.00");
}

}  // namespace

namespace {

class Sezione1Periodo : public prova_ru::AmbienteModelli {};

TEST_F(Sezione1Periodo, ACompanyPeriodNotStartingOnTheFirstOfJanuaryIsMarkedAtEveryLoad) {
    struct Caso {
        const char* chiave;
        const char* tipo;
        const char* inizio;
        const char* atteso;
    };
    const Caso casi[] = {{"760", "C", "20220101", ""}, {"760", "C", "20220701", "X"}, {"760", "E", "20220301", "X"},
                         {"760", "C", "", ""},         {"740", "", "20220701", ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.chiave) + c.tipo + " " + c.inizio);
        ApriModello(c.chiave, c.tipo, "CAMPO D6DATM1 6 20 4 8 0\nCAMPO D6DATM2 6 24 4 8 0\n");
        dich_->RecordGenerale()->Field("D6DATM1").SetValue(c.inizio);
        auto* p = Pannello<UC_RU_Sezione1>(ProgIdSezione1RU, "RU1");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->RecordElemento()->Field("RU1ISCAVALLO").Testo(), c.atteso);
        EXPECT_FALSE(p->Changed());
        pannelli_.back()->TerminaUSC();
        pannelli_.clear();
        sbRilasciaStatoRU();
    }
}

}  // namespace
