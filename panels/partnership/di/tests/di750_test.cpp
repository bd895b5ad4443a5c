// Quadro DI of the partnership return in the quadro host: its four checks for a reference year,
// the tax-code warning (numeric codes only), the numbering of a new module after the last one,
// the F4 look-up and the F5 list of column 2, and a module saved and found again.
#include <QDialog>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTimer>

#include "ambiente750.h"
#include "panels/common/tests/modulo_di.h"
#include "panels/partnership/di/pannellidi750.h"
#include "records/records.h"
#include "ui/codicitributo.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"

using namespace suite::ui;
using namespace kelrd5man3ctl;
using prova750::Digita;

namespace {

constexpr const char* kDI = "rd5quadi";

class QuadroDI750 : public prova750::Ambiente750 {
protected:
    ucRd5qdi01* ApriDI() {
        h_ = ApriQuadro("750_DI");
        return h_ ? dynamic_cast<ucRd5qdi01*>(h_->Pannello()) : nullptr;
    }
    void ScriviModulo(int n, const char* codice) {
        Pds p;
        ASSERT_TRUE(p.Load(kDI));
        auto r = RecordDichiarante(p, dati750::CfSocietaPersone);
        r->Field("QDINUQUA").SetValue(n);
        r->Field("QRDICOTRIB").SetValue(codice);
        ASSERT_EQ(r->Save(1), 0);
    }
    void CancellaModulo(int n) {
        Pds p;
        ASSERT_TRUE(p.Load(kDI));
        auto r = RecordDichiarante(p, dati750::CfSocietaPersone);
        r->Field("QDINUQUA").SetValue(n);
        r->Delete();
    }
    std::string Modulo(int n, const char* campo) {
        Pds p;
        if (!p.Load(kDI)) return {};
        auto r = RecordDichiarante(p, dati750::CfSocietaPersone);
        r->Field("QDINUQUA").SetValue(n);
        return r->Leggi(false) == 0 ? r->Field(campo).Testo() : std::string("<assente>");
    }
    static void Premi(KelInput* c, Qt::Key k) {  // KelCF is a KelInput too
        c->Editor()->setFocus();
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(c->Editor(), &e);
        QApplication::processEvents();
    }
    HostQuadro* h_ = nullptr;
};

TEST(ControlliDI750, TheFourChecksForTheReferenceYear) {
    const int Y = 2022;
    struct Caso {
        const char* codice;
        int periodo;
        const char* errori;
        const char* credito;
        std::vector<std::string> attesi;  // "field|text", in order
    };
    const std::string periodo = std::string("QRDIPERIMP|") + MessaggioPeriodoDI750;
    const std::string importi = std::string("QRDIDICERRCO|") + MessaggioImportiDI750;
    const std::vector<Caso> casi = {
        {"1811", Y - 6, "", "10", {}},
        {"1811", Y - 2, "5", "", {}},
        {"1811", Y - 7, "", "10", {periodo}},
        {"1811", Y - 1, "", "10", {periodo}},
        {"1811", 2019, "", "", {importi}},
        {"1811", 2019, "0", "0", {importi}},
        {"", 2019, "", "10", {std::string("QRDICOTRIB|") + MessaggioTributoDI750}},
        {"1811", 0, "", "10", {std::string("QRDIPERIMP|") + MessaggioObbligoPeriodoDI750}},
        {"", 0, "", "", {importi, std::string("QRDICOTRIB|") + MessaggioTributoDI750,
                         std::string("QRDIPERIMP|") + MessaggioObbligoPeriodoDI750}},
    };
    Pds p;
    ASSERT_TRUE(p.Load(kDI));
    for (const auto& c : casi) {
        auto r = ModuloDI(p, c.codice, c.periodo, c.errori, c.credito);
        Log log;
        ucRd5qdi01::sbControlliDI750(*r, Y, log);
        std::vector<std::string> visti;
        for (const auto& m : log.Messaggi()) {
            visti.push_back(m.campo.toStdString() + "|" + m.testo.toStdString());
            EXPECT_EQ(m.livello, 1);
        }
        EXPECT_EQ(visti, c.attesi) << c.codice << " " << c.periodo;
    }
}

TEST_F(QuadroDI750, TheDemoModuleTheCodeWarningAndANewModuleSaved) {
    ucRd5qdi01* p = ApriDI();
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(Tag(p->fratab(0)).toStdString(), "Quadro DI@Dichiarazione integrativa|Dichiarazione integrativa|MAN");
    ASSERT_NE(p->KelCF(), nullptr);
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_EQ(p->RecordPannello()->Field("QRDICOTRIB").Testo(), "1811");
    EXPECT_EQ(p->RecordPannello()->Field("QRDICOFISO").Testo(), dati750::CfSoggettoOP1);
    EXPECT_TRUE(p->KelCheck(0)->isEnabled());
    Fotografa("750_di_modulo_1");

    // Modules 1 and 2: "NEW" gives 3, keyed "A", not stored yet.
    ASSERT_TRUE(h_->EseguiVerbo("NEW"));
    EXPECT_EQ(h_->reckey()->Field("QDINUQUA").Intero(), 3);
    auto r = p->RecordPannello();
    EXPECT_EQ(r->Field("QQTR").Testo(), "A");
    EXPECT_EQ(r->Field("QRDISTAMP").Testo(), "N");
    EXPECT_EQ(r->Field("QRDIDEFINI").Testo(), "S");
    EXPECT_EQ(r->Field("QRDICODIC").Intero(), dati750::CodiceSocietaPersone);
    EXPECT_FALSE(p->KelCheck(0)->isEnabled());

    // A numeric code outside the nineteen warns and stays; a code with a letter passes unwarned;
    // a listed code passes.
    messaggi_->Pulisci();
    Digita(p->KelInput(0), QStringLiteral("9999"));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Codice tributo non valido");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!!");
    EXPECT_EQ(r->Field("QRDICOTRIB").Testo(), "9999");
    Digita(p->KelInput(0), QStringLiteral("18A1"));
    EXPECT_EQ(messaggi_->Mostrati().size(), 1u);
    Digita(p->KelInput(0), QStringLiteral("1126"));
    EXPECT_EQ(messaggi_->Mostrati().size(), 1u);

    // Both amounts empty: the amounts message, and the period's.
    ASSERT_TRUE(h_->EseguiVerbo("CHECKFIELDS"));
    std::vector<std::string> testi;
    for (const auto& m : h_->Scroller()->Log()->Messaggi()) testi.push_back(m.testo.toStdString());
    EXPECT_EQ(testi, (std::vector<std::string>{MessaggioImportiDI750, MessaggioObbligoPeriodoDI750}));
    Digita(p->KelInput(1), QStringLiteral("2018"));
    Digita(p->KelInput(3), QStringLiteral("300"));
    Fotografa("750_di_modulo_nuovo");
    ASSERT_TRUE(p->Execute("SAVECONTINUE", false)) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_TRUE(dich_->Quadro("750_DI")->Stato().Compilato());
    // Closed and reopened on module 3: it stands.
    ASSERT_TRUE(h_->Chiudi());
    delete h_;
    EXPECT_EQ(Modulo(3, "QRDICOTRIB"), "1126");
    EXPECT_EQ(Modulo(3, "QRDIPERIMP"), "2018");
    p = ApriDI();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(h_->EseguiVerbo("LAST"));
    EXPECT_EQ(p->RecordPannello()->Field("QDINUQUA").Intero(), 3);
    EXPECT_EQ(p->KelInput(0)->KelValue().toStdString(), "1126");
}

TEST_F(QuadroDI750, NumberingFollowsTheLastModuleWhateverTheGaps) {
    CancellaModulo(2);
    ScriviModulo(5, "1811");
    ucRd5qdi01* p = ApriDI();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(h_->EseguiVerbo("NEW"));
    EXPECT_EQ(h_->reckey()->Field("QDINUQUA").Intero(), 6);
    EXPECT_EQ(p->RecordPannello()->Field("QDINUQUA").Intero(), 6);
    CancellaModulo(1);
    CancellaModulo(5);
    EXPECT_EQ(p->fnProssimoNumeroModuloDI(), 1);
}

TEST_F(QuadroDI750, F4LooksUpTheCodeAndF5ListsTheModelsCodes) {
    ucRd5qdi01* p = ApriDI();
    ASSERT_NE(p, nullptr);
    auto r = p->RecordPannello();
    // F4 on the view, which lists from the field's code on: the line after "1811" is "1813";
    // cancelled, nothing changes.
    ScegliDallaLista(-1);
    Premi(p->KelInput(0), Qt::Key_F4);
    EXPECT_EQ(r->Field("QRDICOTRIB").Testo(), "1811");
    ScegliDallaLista(1);
    Premi(p->KelInput(0), Qt::Key_F4);
    EXPECT_EQ(r->Field("QRDICOTRIB").Testo(), "1813");
    // F4 on another input does nothing.
    ScegliDallaLista(3);
    Premi(p->KelInput(1), Qt::Key_F4);
    EXPECT_EQ(r->Field("QRDICOTRIB").Testo(), "1813");
    QApplication::processEvents();
    // F5 on column 1: the registry of subjects from the code in the field; the next one chosen.
    ScegliDallaLista(1);
    Premi(p->KelCF(), Qt::Key_F5);
    EXPECT_EQ(r->Field("QRDICOFISO").Testo(), "01357924685");
    // F5 on column 2: the list object holds the nineteen codes.
    ASSERT_NE(p->ListaTributi(), nullptr);
    EXPECT_TRUE(p->ListaTributi()->EsisteCodiceTributo("4043"));
    EXPECT_FALSE(p->ListaTributi()->EsisteCodiceTributo("1842"));
}

}  // namespace
