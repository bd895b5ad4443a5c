// The main-panel contract with a record of its own, on a small panel over the RU archive of a
// test return: the record read at the start, the tab labelled for the host, a save, the exit
// state, and Enter moving on inside the panel.
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QVBoxLayout>

#include <filesystem>

#include "com/registro.h"
#include "panels/common/supporto/pannello_principale.h"
#include "panels/common/tests/ritorno_fixture.h"
#include "settings/impostazioni.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"
#include "ui/host.h"
#include "ui/kelinput.h"

using namespace kelrd6man4ctl;
using namespace suite::ui;

namespace {

class ucProvaRecord : public ucPannelloConRecord {
public:
    ucProvaRecord() {
        QWidget* f = AggiungiScheda();
        auto* l = new QVBoxLayout(f);
        descrizione = new KelInput(f);
        descrizione->setKelMacro("RU1DESCSEZ");
        anno = new KelInput(f);
        anno->setKelMacro("RU1ANNO");
        l->addWidget(descrizione);
        l->addWidget(anno);
    }
    std::string NomeClasse() const override { return "ucProvaRecord"; }
    // A help object on `file`, as a descriptor set naming a help document gives one.
    void ImpostaAiuto(const std::string& file) {
        m_oHelp = std::make_unique<AiutoPannello>();
        m_oHelp->HelpFile(file);
    }
    KelInput* descrizione;
    KelInput* anno;
};

class ContrattoPrincipale : public RitornoProva {
protected:
    void SetUp() override {
        RitornoProva::SetUp();
        suite::RegistraClassi_Disattivazione();
        suite::RegistraClasse("KelProva760.ucProvaRecord", [] { return std::make_shared<ucProvaRecord>(); });
        suite::ImpostaCartellaImpostazioni(radice_ / "config");
        SetKelActiveApplication("760");
        frame_ = std::make_unique<QMainWindow>();
        area_ = new QMdiArea;
        frame_->setCentralWidget(area_);
        frame_->resize(800, 600);
        frame_->show();
    }
    void TearDown() override {
        for (QMdiSubWindow* w : area_->subWindowList()) delete w;
        frame_.reset();
        SetKelActiveApplication("");
        suite::ImpostaCartellaImpostazioni({});
        suite::RimuoviClasse("KelProva760.ucProvaRecord");
        RitornoProva::TearDown();
    }
    HostQuadro* ApriPannello() {
        Dichiarazione* d = Apri("760", "C");
        OpzioniHost o;
        o.progid = "KelProva760.ucProvaRecord";
        return HostQuadro::Apri(area_, d, "760_RU", o);
    }
    std::unique_ptr<QMainWindow> frame_;
    QMdiArea* area_ = nullptr;
};

TEST_F(ContrattoPrincipale, APanelWithARecordReadsSavesAndRecordsTheExitState) {
    HostQuadro* h = ApriPannello();
    ASSERT_NE(h, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    auto* p = dynamic_cast<ucProvaRecord*>(h->Pannello());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Tag(p->fratab(0)).toStdString(), "Quadro RU|Crediti d'imposta|MAN");
    EXPECT_EQ(p->StatoRecord(), 0);  // nothing stored yet: a new record
    EXPECT_TRUE(p->RetAsTab());
    EXPECT_FALSE(p->SomeThingChanged());
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("760\\ucProvaRecord\\Run", "Grassetto"), "1");

    p->RecordPannello()->Field("RU1DESCSEZ").SetValue("CREDITO DI PROVA");
    EXPECT_TRUE(p->SomeThingChanged());
    ASSERT_TRUE(p->Execute("SaveContinue", false)) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_FALSE(p->SomeThingChanged());
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("760\\Settings", "LastQuadroExitState"), "DOSCROLL");

    // Enter on the first input moves to the second one, inside the panel.
    p->descrizione->Editor()->setFocus();
    QApplication::processEvents();
    std::int16_t tasto = vbKeyReturn;
    p->GestioneTasti(tasto, 0);
    EXPECT_EQ(tasto, 0);
    EXPECT_TRUE(p->anno->Editor()->hasFocus() || p->anno->hasFocus());

    // The record is there when the quadro opens again.
    h->Chiudi();
    delete h;
    h = ApriPannello();
    ASSERT_NE(h, nullptr);
    p = dynamic_cast<ucProvaRecord*>(h->Pannello());
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_EQ(p->RecordPannello()->Field("RU1DESCSEZ").Testo(), "CREDITO DI PROVA");
}

// F1 (key-up) and Ctrl+M, Ctrl+Shift+M (key-down) on a control of the panel ask the help at the
// control's topic (its KelHelp): here the help file has no page for it, so the guide says so.
TEST_F(ContrattoPrincipale, APanelWithARecordAnswersF1AndCtrlMForItsControls) {
    HostQuadro* h = ApriPannello();
    ASSERT_NE(h, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    auto* p = dynamic_cast<ucProvaRecord*>(h->Pannello());
    ASSERT_NE(p, nullptr);
    const std::filesystem::path guida = radice_ / "Guida" / "HRD6.chm";
    std::filesystem::create_directories(radice_ / "Guida" / "HRD6");
    p->ImpostaAiuto(guida.string());
    p->descrizione->setKelHelp(QStringLiteral("13"));
    p->descrizione->Editor()->setFocus();
    QApplication::processEvents();
    // The help file lacks topic 13: said in words, without the file's path.
    const std::string atteso = "Guida non disponibile per questo quadro";
    struct Caso {
        const char* nome;
        QEvent::Type tipo;
        Qt::KeyboardModifiers modificatori;
        Qt::Key tasto;
    };
    const Caso casi[] = {
        {"F1", QEvent::KeyRelease, Qt::NoModifier, Qt::Key_F1},
        {"Ctrl+M", QEvent::KeyPress, Qt::ControlModifier, Qt::Key_M},
        {"Ctrl+Shift+M", QEvent::KeyPress, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_M},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        messaggi_->Pulisci();
        p->descrizione->setHelpContextID(0);
        QKeyEvent tasto(c.tipo, c.tasto, c.modificatori);
        QApplication::sendEvent(p->descrizione->Editor(), &tasto);
        QApplication::processEvents();
        ASSERT_EQ(messaggi_->Testi().size(), 1u) << ::testing::PrintToString(messaggi_->Testi());
        EXPECT_EQ(messaggi_->Testi()[0], atteso);
        // F1 sets the control's HelpContextID from its KelHelp first.
        if (c.tasto == Qt::Key_F1) {
            EXPECT_EQ(p->descrizione->HelpContextID(), 13);
        }
    }
}

}  // namespace
