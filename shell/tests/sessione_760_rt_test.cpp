// Quadro RT of the company return in the running program: the non-resident demo company chosen,
// "760_RT" launched from the chooser, RT1 typed and the library's answer shown, saved, closed and
// found again; the revalued shareholding of the demo on its tab; a section III element with its
// RT64 prospect saved and found again, and the crypto-asset element of the demo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "outside/KelRd6Man02W32/kelrd6man02.h"
#include "panels/company/rt/pannellirt.h"
#include "records/records.h"
#include "risposta_modale.h"
#include "sessione_fixture.h"
#include "suite/ui/tests/tastiera_prova.h"
#include "ui/host.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/kelspread.h"
#include "ui/ucredquadrimul.h"

using namespace prova_sessione;

namespace {

class SessioneRT : public SessioneModello<6> {
protected:
    void SetUp() override {
        SessioneModello<6>::SetUp();
        kelrd6man02::Registro().Azzera();
    }
    kelrd6man4ctl::ucRedqrt02* Pannello() const {
        auto* h = HostAperto();
        return h ? dynamic_cast<kelrd6man4ctl::ucRedqrt02*>(h->Pannello()) : nullptr;
    }
};

TEST_F(SessioneRT, IlQuadroRTDellaSocietaNonResidenteDalSelettore) {
    Avvia();
    ScegliDichiarante("DELTA");
    ASSERT_EQ(CodiceFiscaleAperto(), "01357924685");
    ASSERT_NE(f_->sq, nullptr);
    const auto elencati = f_->sq->QuadriElencati();
    EXPECT_NE(std::find(elencati.begin(), elencati.end(), "760_RT"), elencati.end());
    ASSERT_TRUE(f_->sq->LanciaQuadro("760_RT"));
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    auto* p = Pannello();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Record()->Field("QTRT1").Numero(), 25000.0);

    // RT1 typed: the library gets the 4096-character pair with RT1's offset and case, and its
    // answer (RT2 column 3) shows in the panel.
    std::string risposta = p->Record()->buffer();
    {
        Pds d;
        ASSERT_TRUE(d.Load("rd6quart"));
        auto s = d.Record(0);
        s->setBuffer(risposta);
        s->Field("QTRT1").SetValue(10000.0);
        s->Field("QTRT2").SetValue(4321.0);
        risposta = s->buffer();
    }
    kelrd6man02::Registro().Programma("fnDopoCaseW32", 12045, outside::Risposta{0, risposta});
    prova_tastiera::Digita(dynamic_cast<suite::ui::KelInput*>(p->ControlloDi("QTRT1")), QStringLiteral("10.000"));
    const auto dopo = kelrd6man02::Registro().Chiamate("fnDopoCaseW32");
    ASSERT_EQ(dopo.size(), 1u);
    EXPECT_EQ(dopo[0].buffer[0].size(), 4096u);
    EXPECT_EQ(dopo[0].interi, (std::vector<int32_t>{p->Record()->Field("QTRT1").Start(), 12045}));
    EXPECT_EQ(dynamic_cast<suite::ui::KelInput*>(p->ControlloDi("QTRT2"))->KelValue(), QStringLiteral("4.321"));
    Fotografa(*f_, "sessione_760_quadro_RT.png");

    // The revalued shareholding of the demo on its tab.
    auto* h = HostAperto();
    const auto& m = h->SchedeMostrate();
    for (int t = 0; t < m.size(); ++t)
        if (m[t] == 7) h->MostraScheda(t);
    Attendi();
    ASSERT_NE(p->ucRedQuadriMul1(0)->Pannello(), nullptr);
    Fotografa(*f_, "sessione_760_quadro_RT_partecipazioni.png");

    // Saved and closed; opened again from the chooser the values stand.
    ASSERT_TRUE(p->Execute("SAVECONTINUE", false)) << messaggi_->Testi().front();
    ASSERT_TRUE(h->Chiudi());
    Attendi();
    ASSERT_TRUE(f_->sq->LanciaQuadro("760_RT"));
    p = Pannello();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Record()->Field("QTRT1").Numero(), 10000.0);
    EXPECT_EQ(p->Record()->Field("QTRT2").Numero(), 4321.0);
    ASSERT_TRUE(HostAperto()->Chiudi());
    Attendi();
}

TEST_F(SessioneRT, ElementoDellaSezioneIIIConIlProspettoRT64) {
    Avvia();
    ScegliDichiarante("DELTA");
    ASSERT_TRUE(f_->sq->LanciaQuadro("760_RT"));
    auto* p = Pannello();
    ASSERT_NE(p, nullptr);
    auto mostra = [&](int frame) {
        auto* h = HostAperto();
        const auto& m = h->SchedeMostrate();
        for (int t = 0; t < m.size(); ++t)
            if (m[t] == frame) h->MostraScheda(t);
        Attendi();
    };
    // The crypto-asset element of the demo, three instalments.
    mostra(8);
    auto* cripto = dynamic_cast<kelrd6man4ctl::ucRedqrt03*>(p->ucRedQuadriMul1(2)->Pannello());
    ASSERT_NE(cripto, nullptr);
    EXPECT_EQ(cripto->RecordElemento()->Field("QT1_X09_Y01").Testo(), "3");
    Fotografa(*f_, "sessione_760_quadro_RT_cripto.png");

    // Section III: a new element with rate code "2".
    mostra(3);
    auto* s = dynamic_cast<kelrd6man4ctl::ucRedqrt04*>(p->ucRedQuadriMul1(1)->Pannello());
    ASSERT_NE(s, nullptr);
    auto r = s->RecordElemento();
    prova_tastiera::Scegli(dynamic_cast<suite::ui::KelCombo*>(s->ControlloDi("QTALIQUOTA")), QStringLiteral("2"));
    EXPECT_EQ(r->Field("QTRTDESCRAL").Testo(), " 2 - 49,72%");
    EXPECT_EQ(r->Field("QTPART40").Testo(), "");
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<kelrd6man4ctl::frmProspRT_III*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        visto = true;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("RT64 - Eccedenza minusvalenze anni precedenti"));
        auto* g = d->KelSpread(0);
        for (int anno = 1; anno <= 4; ++anno) g->Tabella()->item(anno - 1, 3)->setText(QString::number(anno * 10));
        g->Tabella()->item(4, 6)->setText(QStringLiteral("5"));
        d->CmdOk()->click();
    });
    s->cmdProspetti()->click();
    ASSERT_TRUE(visto);
    EXPECT_EQ(r->Field("QTRT14B").Numero(), 100.0);
    Fotografa(*f_, "sessione_760_quadro_RT_sezione3.png");
    ASSERT_TRUE(s->Execute("SAVECONTINUE", 1)) << messaggi_->Testi().front();
    ASSERT_TRUE(p->Execute("SAVECONTINUE", false)) << messaggi_->Testi().front();
    ASSERT_TRUE(HostAperto()->Chiudi());
    Attendi();

    // Launched again: the element and the prospect amounts stand.
    ASSERT_TRUE(f_->sq->LanciaQuadro("760_RT"));
    p = Pannello();
    ASSERT_NE(p, nullptr);
    s = dynamic_cast<kelrd6man4ctl::ucRedqrt04*>(p->ucRedQuadriMul1(1)->Pannello());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->RecordElemento()->Field("QTALIQUOTA").Testo(), "2");
    EXPECT_EQ(s->RecordElemento()->Field("QTRT14B").Numero(), 100.0);
    EXPECT_EQ(s->RecordElemento()->Field("QTRTUTI00").Numero(), 40.0);
    EXPECT_EQ(p->Record()->Field("QTMRTUTI01").Numero(), 5.0);
    ASSERT_TRUE(HostAperto()->Chiudi());
    Attendi();
}

// The prospect buttons of RT4 and RT5: clicked as a user does, the dialog closed, the focus
// moves off the button to the next field, so that Enter goes on with the quadro instead of opening
// the dialog again.
TEST_F(SessioneRT, DopoIlProspettoIlFuocoLasciaIlPulsante) {
    Avvia();
    ScegliDichiarante("DELTA");
    ASSERT_TRUE(f_->sq->LanciaQuadro("760_RT"));
    auto* p = Pannello();
    ASSERT_NE(p, nullptr);
    auto* h = HostAperto();
    QApplication::setActiveWindow(h->window());
    for (QPushButton* b : {p->cmdProspetti(0), p->cmdProspettiInt(0)}) {
        ASSERT_NE(b, nullptr);
        SCOPED_TRACE(b->toolTip().toStdString());
        // Its section shown.
        for (int t = 0; t < h->SchedeMostrate().size() && !b->isVisible(); ++t) {
            h->MostraScheda(t);
            Attendi();
        }
        ASSERT_TRUE(b->isVisible());
        RispostaModale chiudi;
        QApplication::setActiveWindow(h->window());
        b->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), b);
        QTest::mouseClick(b, Qt::LeftButton);
        Attendi();
        EXPECT_EQ(chiudi.titoli.size(), 1u);
        // The frame's own focus, where the focus comes back once the dialog has closed.
        QWidget* f = h->window()->focusWidget();
        ASSERT_NE(f, nullptr);
        EXPECT_NE(f, b);
        EXPECT_FALSE(qobject_cast<QPushButton*>(f)) << f->metaObject()->className();
    }
    ASSERT_TRUE(HostAperto()->Chiudi());
    Attendi();
}

}  // namespace
