// The host panel of quadro DI: its checks for the reference year 2022, the tax-code test of
// column 1, the numbering of a new module through the host's key record, the paging verbs, a
// failed write, and the deletion follow-up on the key handed over.
#include "ambiente740.h"
#include "panels/common/tests/modulo_di.h"
#include "panels/individual/di/pannellidi.h"
#include "records/records.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

using namespace suite::ui;
using namespace kelrd4man3ctl;
using namespace prova740;

namespace {

// The fixture holds the host of the panel a test opens. Typing goes through the controls with
// Digita, and the results are then read from the record, the host's log and the messages kept in
// messaggi_.
class QuadroDI : public Ambiente740 {
protected:
    // Opens the declarant's return and then quadro "740_DI". The result is null when the host did
    // not open or its panel is of another class, so each caller asserts on it before going on.
    ucRd4qdi01* ApriDI(const std::string& cf) {
        Apri(cf);
        h_ = ApriQuadro("740_DI");
        return h_ ? dynamic_cast<ucRd4qdi01*>(h_->Pannello()) : nullptr;
    }
    // Stores one module directly through the record, without the panel, for the tax code in cf_. A
    // failed ASSERT leaves this helper only; the test that called it goes on.
    void ScriviModulo(int n, const char* codice) {
        Pds p;
        ASSERT_TRUE(p.Load("rd4quadi"));
        auto r = RecordDichiarante(p, cf_);
        r->Field("QDINUQUA").SetValue(n);
        r->Field("QRDICOTRIB").SetValue(codice);
        ASSERT_EQ(r->Save(1), 0);
    }
    HostQuadro* h_ = nullptr;
};

// One row of the table: the four columns of a module and the messages expected. A period of 0 and
// empty amount texts stand for columns left blank.
struct CasoDI {
    const char* codice;
    int periodo;
    const char* errori;
    const char* credito;
    std::vector<std::string> attesi;  // the texts, in order
};

const std::string kPrima = "Il codice tributo indicato nella col. 1 può essere presente ";
const std::string kNonValido = "L'anno indicato nella col. 2 \"Periodo d'imposta\" non è valido.";
const std::string kObbligoPeriodo = "La compilazione della col. 2 \"Periodo d'imposta\" è obbligatoria.";
const std::string kImporti =
    "La compilazione di almeno una tra la col.3 \"Errori contabili\" o la col.4 \"Credito\" è obbligatoria.";

// Each row goes through the static check with 2022 as reference year, so the period window is 2016
// to 2020: 2015 and 2021 fall just outside it, 2016 and 2020 sit on its edges. No host or
// declarant is needed.
TEST(ControlliDI, TabellaDeiCasiConAnno2022) {
    Pds p;
    ASSERT_TRUE(p.Load("rd4quadi"));
    const std::vector<CasoDI> casi = {
        {"1842", 2016, "", "10", {}},
        {"1842", 2018, "", "10", {}},
        {"1842", 2020, "5", "", {}},
        {"1842", 2015, "", "10", {kNonValido}},
        {"1842", 2021, "", "10", {kNonValido}},
        {"1842", 0, "", "10", {kObbligoPeriodo}},
        {"", 2019, "", "10", {"La compilazione della col. 1 \"Codice tributo\" è obbligatoria."}},
        {"1811", 2017, "", "10", {kPrima + "solo per gli anni \"2018\" o \"2019\" o \"2020\"."}},
        {"1811", 2015, "", "10", {kNonValido}},
        {"1127", 2018, "", "10", {kPrima + "solo per gli anni \"2017\" o \"2019\" o \"2020\"."}},
        {"1856", 2018, "", "10", {kPrima + "solo per gli anni \"2019\" o \"2020\"."}},
        {"1858", 2019, "", "10", {kPrima + "solo per l'anno \"2020\"."}},
        {"1858", 0, "", "10", {kObbligoPeriodo}},
        {"1842", 2019, "", "", {kImporti}},
        {"2728", 2019, "", "10",
         {"Si ricorda che, in base alla risoluzione n. 76 del 22/06/2017, a decorrere dal 20/07/2017, il codice "
          "tributo 2728, non potrà più essere utilizzato per esporre importi a credito."}},
    };
    for (const auto& c : casi) {
        auto r = ModuloDI(p, c.codice, c.periodo, c.errori, c.credito);
        Log log;
        ucRd4qdi01::sbControlliDI(*r, 2022, log);
        std::vector<std::string> testi;
        for (const auto& m : log.Messaggi()) {
            testi.push_back(m.testo.toStdString());
            EXPECT_EQ(m.livello, 1);
        }
        // Comparing the whole vector checks number, wording and order at once: 1811 with 2015, for
        // example, must give the window message alone and not the year message too.
        EXPECT_EQ(testi, c.attesi) << c.codice << " " << c.periodo;
    }
}

// Modules 1 and 3 are stored, so the new one must take 4: numbering goes on from the highest and
// does not fill the gap at 2.
TEST_F(QuadroDI, UnModuloNuovoSiNumeraSiControllaESiSalva) {
    Apri(CfBianchi);
    ScriviModulo(1, "1842");
    ScriviModulo(3, "1811");
    // The return opened to write the modules is let go before ApriDI opens it again.
    dich_.reset();
    ucRd4qdi01* p = ApriDI(CfBianchi);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(Tag(p->fratab(0)).toStdString(), "Quadro DI@Dichiarazione integrativa|Dichiarazione integrativa|MAN");
    // Module 1, the host's key, is shown.
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_EQ(p->RecordPannello()->Field("QRDICOTRIB").Testo(), "1842");
    EXPECT_TRUE(p->KelCheck(0)->isEnabled());
    ASSERT_TRUE(h_->EseguiVerbo("NEW"));
    EXPECT_EQ(h_->reckey()->Field("QDINUQUA").Intero(), 4);
    auto r = p->RecordPannello();
    EXPECT_EQ(r->Field("QDINUQUA").Intero(), 4);
    EXPECT_EQ(r->Field("QQTR").Testo(), "A");
    EXPECT_EQ(r->Field("QRDISTAMP").Testo(), "N");
    EXPECT_EQ(r->Field("QRDIDEFINI").Testo(), "S");
    EXPECT_EQ(r->Field("QRDICODIC").Intero(), 8);
    // "Quadro stampato" is off because the new module is not stored yet: its state is 0.
    EXPECT_FALSE(p->KelCheck(0)->isEnabled());

    // A code with a letter: told at once, kept.
    Digita(p->KelInput(0), QStringLiteral("18A1"));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Codice tributo non valido");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!!");
    EXPECT_EQ(r->Field("QRDICOTRIB").Testo(), "18A1");
    // A code outside the list as well; one inside passes.
    Digita(p->KelInput(0), QStringLiteral("9999"));
    EXPECT_EQ(messaggi_->Mostrati().size(), 2u);
    Digita(p->KelInput(0), QStringLiteral("1858"));
    EXPECT_EQ(messaggi_->Mostrati().size(), 2u);
    Digita(p->KelInput(1), QStringLiteral("2019"));
    ASSERT_TRUE(h_->EseguiVerbo("CHECKFIELDS"));
    const auto& log = h_->Scroller()->Log()->Messaggi();
    // 1858 with 2019 lies in the window but is allowed for 2020 alone, and both amounts are blank:
    // two rules, two messages, in the order of the checks.
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].testo.toStdString(), kPrima + "solo per l'anno \"2020\".");
    EXPECT_EQ(log[0].sezione.toStdString(), "Quadro DI@Dichiarazione integrativa");
    EXPECT_EQ(log[1].testo.toStdString(), kImporti);
    Digita(p->KelInput(3), QStringLiteral("120,50"));
    Fotografa("di_modulo_nuovo");
    // The credit typed above settles the amounts rule. The year rule is still broken, yet the save
    // goes through.
    ASSERT_TRUE(p->Execute("SAVECONTINUE", false)) << ::testing::PrintToString(messaggi_->Testi());
    auto salvato = LeggiDI(4);
    ASSERT_NE(salvato, nullptr);
    EXPECT_EQ(salvato->Field("QRDICOTRIB").Testo(), "1858");
    // The saved module counts: the next "NEW" gives 5, not 1.
    EXPECT_EQ(p->fnProssimoNumeroModuloDI(), 5);
    ASSERT_NE(LeggiDI(1), nullptr);
    EXPECT_EQ(LeggiDI(1)->Field("QRDICOTRIB").Testo(), "1842");
}

TEST_F(QuadroDI, IVerbiDelHostSfoglianoIModuli) {
    ucRd4qdi01* p = ApriDI(CfRossi);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    // This declarant has modules 1 and 2, so NEXT and LAST both end on 2, PREVIOUS and FIRST on 1.
    auto r = p->RecordPannello();
    EXPECT_EQ(r->Field("QDINUQUA").Intero(), 1);
    EXPECT_EQ(p->KelInput(0)->KelValue().toStdString(), "1811");
    Fotografa("di_modulo_1");
    EXPECT_TRUE(h_->EseguiVerbo("NEXT"));
    EXPECT_EQ(r->Field("QDINUQUA").Intero(), 2);
    EXPECT_EQ(p->KelInput(0)->KelValue().toStdString(), "1842");
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_TRUE(h_->EseguiVerbo("PREVIOUS"));
    EXPECT_EQ(r->Field("QDINUQUA").Intero(), 1);
    EXPECT_TRUE(h_->EseguiVerbo("LAST"));
    EXPECT_EQ(r->Field("QDINUQUA").Intero(), 2);
    EXPECT_TRUE(h_->EseguiVerbo("FIRST"));
    EXPECT_EQ(r->Field("QDINUQUA").Intero(), 1);
    Fotografa("di_modulo_2");
}

TEST_F(QuadroDI, UnaScritturaFallitaRestaDaSalvare) {
    ucRd4qdi01* p = ApriDI(CfRossi);
    ASSERT_NE(p, nullptr);
    Digita(p->KelInput(3), QStringLiteral("99"));
    ASSERT_TRUE(p->SomeThingChanged());
    // Writing through this second handle is expected to fail. The file object stays in scope to
    // the end of the test, as the record goes on holding its handle.
    FileIsam solaLettura;
    ASSERT_TRUE(solaLettura.Open("/usr/diz4/qdi", 1, 1));
    p->RecordPannello()->fdArchivio(solaLettura.Handle());
    EXPECT_FALSE(p->Execute("SAVE", false));
    EXPECT_EQ(messaggi_->Testi().back().rfind("SCRITTURA:", 0), 0u) << messaggi_->Testi().back();
    EXPECT_TRUE(p->SomeThingChanged());
    // The answer is queued before Chiudi, because the question comes up while that call runs.
    messaggi_->Accoda(suite::vbNo);
    const size_t prima = messaggi_->Mostrati().size();
    EXPECT_TRUE(h_->Chiudi());
    ASSERT_EQ(messaggi_->Mostrati().size(), prima + 1);
    EXPECT_EQ(messaggi_->Mostrati().back().testo, "I dati risultano essere variati. Si desidera effettuare il salvataggio?");
}

TEST_F(QuadroDI, DopoLaCancellazioneLaDisattivazioneSuLaChiavePassata) {
    std::vector<std::shared_ptr<Cdisattivazione>> creati;
    // The factory keeps each object it makes, so the test can see what the panel passed to it.
    suite::RegistraClasse("KelRd4DisattivaLib.Cdisattivazione", [&creati] {
        creati.push_back(std::make_shared<Cdisattivazione>("740"));
        return creati.back();
    });
    // This panel is not loaded: it gets the declaration and nothing else, so its record must come
    // from the descriptor of the key passed.
    Apri(CfRossi);
    auto pannello = std::make_shared<ucRd4qdi01>();
    pannello->Dichiarazione(dich_.get());
    auto cancellato = LeggiDI(2);
    ASSERT_NE(cancellato, nullptr);
    // Text 0 is the deleted record's buffer and text 1 the quadro key, the order in which the
    // registered method reads them.
    Variante m = Variante::Testi({cancellato->buffer(), "740_DI"});
    Oggetto::Argomenti a{m};
    pannello->Chiama("DopoCancellazioneConChiave", Oggetto::TipoChiamata::Metodo, a);
    ASSERT_EQ(creati.size(), 1u);
    EXPECT_EQ(creati[0]->Quadri(), std::vector<std::string>{"740_DI"});
    ASSERT_EQ(creati[0]->Records().size(), 1u);
    EXPECT_EQ(creati[0]->Records()[0]->buffer(), cancellato->buffer());
    EXPECT_EQ(pannello->RecordPannello(), nullptr);
}

}  // namespace
