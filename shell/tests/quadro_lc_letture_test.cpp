// Quadro LC typed once in its form, on the demo root, reaches every engine that reads the quadro's
// record (its row 0): the instalment plan takes its second advance, the second-advance
// redetermination its figures and the adaptation's list of ISA subjects its advance check. Quadro
// RN's own read is tried in engines/totals/tests.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThread>

#include <filesystem>
#include <fstream>

#include "engines/adaptation/kelrd4adeg.h"
#include "kel32/kel32.h"
#include "instalments/ridacc/frmredridacc.h"
#include "instalments/ridacc/ridacc.h"
#include "services/selettiva.h"
#include "sessione_fixture.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"

using namespace prova_sessione;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";

class QuadroLCLetture : public SessioneRossi {
protected:
    void TearDown() override {
        if (f_ && f_->m_Modules) f_->m_Modules->Clear();
        Sessione::TearDown();
    }
    template <typename W>
    W* Finestra() const {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (auto* w = qobject_cast<W*>(s->widget()); w && s->isVisible()) return w;
        return nullptr;
    }
};

TEST_F(QuadroLCLetture, IlQuadroDigitatoRaggiungeIlPianoLaRideterminazioneELaListaIsa) {
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_LC"));
    auto* lc = FinestraForm();
    ASSERT_NE(lc, nullptr);
    const std::pair<const char*, const char*> campi[] = {
        {"LC0064", "1.000,00"}, {"LC0209", "300,00"}, {"LC0272", "400,00"}, {"LC0178", "X"}};
    for (const auto& [campo, valore] : campi)
        EXPECT_EQ(lc->Digita(campo, QString::fromUtf8(valore)), EsitoCampo::Accettato) << campo;
    ASSERT_EQ(lc->Salva(), EsitoRegistrazione::Salvato);
    Attendi(10);
    for (const auto& t : messaggi_->Testi()) ADD_FAILURE() << t;
    messaggi_->Pulisci();

    // The redetermination: 95 per cent of the tax as its base, the first advance paid.
    EXPECT_FALSE(f_->sq->LanciaQuadro("740_RIDACC"));
    frmRedRidAcc* rid = nullptr;
    AttendiFinche([&] { return (rid = Finestra<frmRedRidAcc>()) != nullptr; });
    ASSERT_NE(rid, nullptr);
    int n = -1;
    for (size_t i = 0; i < ridacc::m_sImposte.size() && n < 0; ++i)
        if (ridacc::m_sImposte[i] == "Cedolare secca") n = static_cast<int>(i);
    ASSERT_GT(n, 0);
    // Ticking the tax takes its figures from its quadro.
    auto* abilita = dynamic_cast<suite::ui::KelCheck*>(rid->Controllo("RIDABILITA" + std::to_string(n)));
    ASSERT_NE(abilita, nullptr);
    abilita->Box()->click();
    EXPECT_DOUBLE_EQ(rid->RecordRid()->Field("RIDIMPONIB" + std::to_string(n)).Numero(), 950);
    EXPECT_DOUBLE_EQ(rid->RecordRid()->Field("RID1RATAACC" + std::to_string(n)).Numero(), 300);
    messaggi_->Accoda(suite::vbYes);  // leaving without saving the redetermination
    EXPECT_TRUE(rid->Execute("EXIT"));
    messaggi_->Pulisci();
    Attendi(10);

    // The instalment plan: the second advance due.
    ASSERT_TRUE(f_->Dichiarazione->ImpostaCompilato("740_CC", 1));
    ASSERT_TRUE(f_->Dichiarazione->ImpostaCompilato("740_AI", 1));
    Variante nessuno = Variante::Mancante();
    ASSERT_TRUE(f_->RunModule("REDD", "KelRd4rat02Lib.cRd4rat02", 0, nessuno));
    QWidget* piano = nullptr;
    AttendiFinche([&] {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (s->widget() && s->widget()->objectName() == QLatin1String("frmRd4rat02")) piano = s->widget();
        return piano != nullptr;
    });
    ASSERT_NE(piano, nullptr);
    QString acconto;
    for (auto* c : piano->findChildren<suite::ui::KelControlloBase*>())
        if (c->KelMacro() == "QRTIIACCCED") acconto = c->KelValue();
    EXPECT_EQ(acconto, QStringLiteral("400,00"));
    for (const auto& t : messaggi_->Testi()) ADD_FAILURE() << t;

    // The list of ISA subjects: ROSSI is none, so the checked advance box with 1,000.00 lists him.
    char zero[2];
    stint(0, zero);
    // The adaptation library finds the data root by the environment, as the suite starts it.
    suite::AmbienteImposta("PATHARC", radice_.string());
    ASSERT_EQ(WfnCreaSelettiva(nullptr, nullptr, 0, "RD4SEL", nullptr, nullptr), 0);
    ASSERT_GT(WfnCreaSelettiva("740", " ", 1, "RD4SEL", zero, zero), 0);
    const std::filesystem::path uscita = base_ / "isa.txt";
    EXPECT_GE(WfnListaSoggettiISA_740("RD4SEL", uscita.c_str()), 1);  // the declarants listed
    std::ifstream in(uscita);
    std::string riga, rossi;
    while (std::getline(in, riga))
        if (riga.find(kRossi) != std::string::npos) rossi = riga;
    ASSERT_FALSE(rossi.empty());
    // The columns after the name: RN, LM, LC.
    const size_t lc_ = rossi.find('[');
    ASSERT_NE(lc_, std::string::npos);
    EXPECT_EQ(rossi.substr(lc_ + 8, 3), "[X]") << rossi;
}

}  // namespace
