// Quadri NR and DI of the 740 launched from the program's chooser on the demo data root.
#include <gtest/gtest.h>

#include "sessione_fixture.h"
#include "ui/host.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"

using namespace prova_sessione;

namespace {

// The DI test relies on this declarant's demo modules: the first shown has code 1811, the next
// 1842.
constexpr const char* kRossi = "RSSMRA80A01H501U";
constexpr const char* kBianchi = "BNCLRA82C45F205Z";

class SessioneNRDI : public Sessione {
protected:
    // The control of the open panel bound to a field.
    template <class T>
    static T* Controllo(suite::ui::HostQuadro* h, const char* macro) {
        // The search covers the host's whole widget tree, so a control nested in a panel or tab is
        // found too; the first match wins.
        for (T* c : h->findChildren<T*>())
            if (c->KelMacro() == macro) return c;
        // Null means no control of type T carries that macro, so callers assert on the result
        // before using it.
        return nullptr;
    }
};

TEST_F(SessioneNRDI, IlQuadroNRSiApreDallaSceltaQuadriSuUnDichiaranteSenzaRecord) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kBianchi));
    // Drops whatever the opening reported, so the check after the launch sees only the launch's
    // own messages.
    messaggi_->Pulisci();
    const auto elencati = f_->sq->QuadriElencati();
    EXPECT_NE(std::find(elencati.begin(), elencati.end(), "740_NR1"), elencati.end());
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_NR1"));
    // The streamed front() is evaluated only when the check fails, that is when the list has at
    // least one text.
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    auto* h = HostAperto();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Pannello()->NomeClasse(), "UCRd4qnr01");
    auto* definitivo = Controllo<suite::ui::KelCheck>(h, "NRQDEFIN");
    auto* stampato = Controllo<suite::ui::KelCheck>(h, "NRQSTAMP");
    ASSERT_TRUE(definitivo && stampato);
    // Both boxes are read before any input, so these are the values the quadro opens with.
    EXPECT_TRUE(definitivo->Box()->isChecked());
    EXPECT_FALSE(stampato->Box()->isChecked());
    Fotografa(*f_, "sessione_740_quadro_NR.png");
    h->MostraScheda(1);
    Fotografa(*f_, "sessione_740_quadro_NR_sezione_IB.png");
    h->MostraScheda(3);
    Fotografa(*f_, "sessione_740_quadro_NR_sezione_III.png");
    ASSERT_TRUE(h->Chiudi());
    Attendi();
}

TEST_F(SessioneNRDI, IlQuadroDIDelDemoSfogliaISuoiModuli) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    messaggi_->Pulisci();
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_DI"));
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    auto* h = HostAperto();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Pannello()->NomeClasse(), "ucRd4qdi01");
    auto* codice = Controllo<suite::ui::KelInput>(h, "QRDICOTRIB");
    ASSERT_NE(codice, nullptr);
    EXPECT_EQ(codice->KelValue().toStdString(), "1811");
    Fotografa(*f_, "sessione_740_quadro_DI.png");
    // The control found above is kept across NEXT: the same box goes from 1811 to 1842, so moving
    // to another module must refill the panel, not rebuild it.
    EXPECT_TRUE(h->EseguiVerbo("NEXT"));
    EXPECT_EQ(codice->KelValue().toStdString(), "1842");
    ASSERT_TRUE(h->Chiudi());
    Attendi();
}

}  // namespace
