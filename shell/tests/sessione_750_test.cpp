// The program started for the partnership return (procedure 5): "750.dic" and the demo
// partnership of the demo root, chosen in the frame's dialog, with quadri OP, DI and TR opened
// from the chooser.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QTest>

#include "records/records.h"
#include "sessione_fixture.h"
#include "suite/ui/tests/tastiera_prova.h"
#include "ui/host.h"
#include "ui/kelcontrolli.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/ucredquadrimul.h"

using namespace prova_sessione;

namespace {
constexpr const char* kSocietaPersone = "03456789019";  // EPSILON NAVI SNC, code 31
}  // namespace

class Sessione750 : public SessioneModello<5> {
protected:
    // The control of the open quadro bound to `macro` (the panels are the library's own classes):
    // the host panel's own, or the one shown by a section's sub-panel.
    template <class T = suite::ui::KelControlloBase>
    T* Controllo(const char* macro, bool soloPannello = false) const {
        suite::ui::HostQuadro* h = HostAperto();
        if (!h) return nullptr;
        for (auto* c : h->findChildren<suite::ui::KelControlloBase*>()) {
            bool sezione = false;
            for (QObject* o = c->parent(); o && !sezione; o = o->parent()) sezione = qobject_cast<suite::ui::ucRedQuadriMul*>(o);
            if (c->KelMacro() == macro && (soloPannello ? !sezione : c->isVisible())) return dynamic_cast<T*>(c);
        }
        return nullptr;
    }
    // Section I element `n` of quadro OP of the partnership `cf`, as the archive holds it; empty
    // when there is none.
    static std::shared_ptr<Record> ElementoOP(const char* cf, int n) {
        Pds set;
        if (!set.Load("rd5quaop")) return nullptr;
        auto r = set.Record(0);
        r->fdArchivio(set.Handle(0));
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf);
        r->Field("QQTRSEZ").SetValue("1");
        r->Field("QUNUQUA").SetValue(n);
        return r->Leggi(false) == 0 ? r : nullptr;
    }
};

TEST_F(Sessione750, LaSocietaDiPersoneDelDemoApreDalSceltaQuadriOPDIeTR) {
    Avvia();
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    EXPECT_EQ(f_->m_ClMdi->Procedura, 5);
    EXPECT_EQ(f_->Dichiarazione->Chiave(), "750");
    ScegliDichiarante("EPSILON");
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(CodiceFiscaleAperto(), kSocietaPersone);
    EXPECT_EQ(f_->m_ClMdi->CodiceAzienda(), 31);
    ASSERT_NE(f_->sq, nullptr);
    EXPECT_EQ(f_->sq->KeyProceduraCorrente(), "750USP");
    const auto elencati = f_->sq->QuadriElencati();
    for (const char* q : {"750_OP", "750_DI", "750_TR"}) {
        EXPECT_NE(std::find(elencati.begin(), elencati.end(), q), elencati.end()) << q;
        ASSERT_TRUE(f_->sq->LanciaQuadro(q)) << q;
        EXPECT_TRUE(messaggi_->Mostrati().empty()) << q << " " << ::testing::PrintToString(messaggi_->Testi());
        auto* h = HostAperto();
        ASSERT_NE(h, nullptr) << q;
        EXPECT_EQ(h->Chiave(), q);
        Fotografa(*f_, (std::string("sessione_750_quadro_") + q + ".png").c_str());
        ASSERT_TRUE(h->Chiudi()) << q;
        Attendi();
    }
}

// The declarant navigation of the partnership return follows the partnerships' code order.
TEST_F(Sessione750, LaNavigazioneSegueIlCodiceDelleSocietaDiPersone) {
    constexpr const char* kSeconda = "04567890128";
    ScriviRecord("rd5dic02", {{"D5TR", "A"}, {"D5COFI", kSeconda}, {"D5CODICE", "32"}, {"D5RAGSOC", "ZETA TRASPORTI SNC"}});
    Avvia();
    ScegliDichiarante("EPSILON");
    ASSERT_EQ(CodiceFiscaleAperto(), kSocietaPersone);
    f_->sbEseguiComando("MoveNext");
    EXPECT_EQ(CodiceFiscaleAperto(), kSeconda);
    EXPECT_EQ(f_->m_ClMdi->CodiceAzienda(), 32);
    f_->sbEseguiComando("MoveNext");
    EXPECT_EQ(CodiceFiscaleAperto(), kSeconda);
    f_->sbEseguiComando("MoveFirst");
    EXPECT_EQ(CodiceFiscaleAperto(), kSocietaPersone);
}

// Quadro TR of the demo partnership: under "Calcoli manuali", TR1 column 2 above column 1 is told
// as soon as it is typed, in the messages of the quadro and on its section's tab.
TEST_F(Sessione750, LaColonnaRateizzabileDiTR1OltreLaPrimaSiSegnalaQuandoSiDigita) {
    Avvia();
    ScegliDichiarante("EPSILON");
    ASSERT_EQ(CodiceFiscaleAperto(), kSocietaPersone);
    ASSERT_TRUE(f_->sq->LanciaQuadro("750_TR"));
    auto* h = HostAperto();
    ASSERT_NE(h, nullptr);
    messaggi_->Pulisci();
    prova_tastiera::Spunta(Controllo<suite::ui::KelCheck>("QTRCALCMA", true), true);
    prova_tastiera::Digita(Controllo<suite::ui::KelInput>("QTRPLUSUNI1", true), QStringLiteral("12000"));
    suite::ui::Log* log = h->Scroller()->Log();
    EXPECT_EQ(log->Mostrati(), 0);
    prova_tastiera::Digita(Controllo<suite::ui::KelInput>("QTRPLUSSOS1", true), QStringLiteral("15000"));
    ASSERT_EQ(log->Mostrati(), 1);
    EXPECT_EQ(log->Messaggi()[0].testo.toStdString(),
              "L'ammontare dei redditi rateizzabili non può eccedere l'importo indicato in colonna 1");
    EXPECT_EQ(log->Messaggi()[0].campo.toStdString(), "QTRPLUSSOS1");
    Fotografa(*f_, "sessione_750_tr1_rateizzabili.png");
    // Typed once more: the one message, not two.
    prova_tastiera::Digita(Controllo<suite::ui::KelInput>("QTRPLUSSOS1", true), QStringLiteral("14000"));
    EXPECT_EQ(log->Mostrati(), 1);
    // Brought back within column 1, the message goes.
    prova_tastiera::Digita(Controllo<suite::ui::KelInput>("QTRPLUSSOS1", true), QStringLiteral("12000"));
    EXPECT_EQ(log->Mostrati(), 0);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

// Quadro OP of the demo partnership, section I: its element holds the first subject; a second one
// written by name alone (no tax code) is stored as typed.
TEST_F(Sessione750, UnSoggettoDiOPConLaSolaDenominazioneSiRegistra) {
    Avvia();
    ScegliDichiarante("EPSILON");
    ASSERT_EQ(CodiceFiscaleAperto(), kSocietaPersone);
    ASSERT_TRUE(f_->sq->LanciaQuadro("750_OP"));
    auto* h = HostAperto();
    ASSERT_NE(h, nullptr);
    messaggi_->Pulisci();
    auto* opzione = Controllo<suite::ui::KelCheck>("D5OP1OPZIONE");
    ASSERT_NE(opzione, nullptr);
    prova_tastiera::Spunta(opzione, true);
    auto* nome = Controllo<suite::ui::KelInput>("D5OP1RAGSOC2");
    ASSERT_NE(nome, nullptr);
    // Typed and saved with F10 at once, the focus still on the name.
    QApplication::setActiveWindow(h->window());
    nome->Editor()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(nome->Editor(), QStringLiteral("ARMATORI ASSOCIATI"));
    Fotografa(*f_, "sessione_750_op_denominazione.png");
    QTest::keyClick(nome->Editor(), Qt::Key_F10);
    Attendi(10);
    EXPECT_EQ(HostAperto(), nullptr);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
    // The archive holds the name.
    auto r = ElementoOP(kSocietaPersone, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Field("D5OP1RAGSOC2").Testo(), "ARMATORI ASSOCIATI");
    EXPECT_EQ(r->Field("D5OP1CODFIS2").Testo(), "");
    // Opened again, the element shows it.
    ASSERT_TRUE(f_->sq->LanciaQuadro("750_OP"));
    h = HostAperto();
    ASSERT_NE(h, nullptr);
    nome = Controllo<suite::ui::KelInput>("D5OP1RAGSOC2");
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->Editor()->text().toStdString(), "ARMATORI ASSOCIATI");
}

// The same for a partnership without quadro OP: its first element, a name alone, saved with F10
// from the field it was typed in.
TEST_F(Sessione750, IlPrimoElementoOPDiUnAltraSocietaConLaSolaDenominazione) {
    constexpr const char* kSeconda = "04567890128";
    ScriviRecord("rd5dic02", {{"D5TR", "A"}, {"D5COFI", kSeconda}, {"D5CODICE", "32"}, {"D5RAGSOC", "ZETA TRASPORTI SNC"}});
    Avvia();
    ScegliDichiarante("ZETA");
    ASSERT_EQ(CodiceFiscaleAperto(), kSeconda);
    ASSERT_TRUE(f_->sq->LanciaQuadro("750_OP"));
    auto* h = HostAperto();
    ASSERT_NE(h, nullptr);
    messaggi_->Pulisci();
    prova_tastiera::Spunta(Controllo<suite::ui::KelCheck>("D5OP1OPZIONE"), true);
    auto* nome = Controllo<suite::ui::KelInput>("D5OP1RAGSOC1");
    ASSERT_NE(nome, nullptr);
    prova_tastiera::Digita(nome, QStringLiteral("ARMATORI ASSOCIATI"));
    QApplication::setActiveWindow(h->window());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    Attendi(10);
    EXPECT_EQ(HostAperto(), nullptr);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
    auto r = ElementoOP(kSeconda, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Field("D5OP1RAGSOC1").Testo(), "ARMATORI ASSOCIATI");
}
