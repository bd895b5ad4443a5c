// The CR forms open in the form engine's window with their descriptions (every field of a
// description is a field of its layout), and a value typed in CR1 runs the library's hooks.
#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include "rn_fixture.h"
#include "rn_motore.h"
#include "ui/formmotore.h"

namespace {

using rnprova::ChiaveCR;
using rnprova::HookCR;

// One application for the whole test program, made at the first window test. It is never
// destroyed: at exit Qt's own statics may already be gone.
QApplication& Applicazione() {
    static int argc = 1;
    static char nome[] = "KelRd4qrn02W32_tests";
    static char* argv[] = {nome, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class FinestraCR : public RadiceRN {
protected:
    void SetUp() override {
        Applicazione();
        RadiceRN::SetUp();
    }
};

TEST_F(FinestraCR, EveryCRFormOpensWithItsDescription) {
    const std::pair<const char*, char> forme[] = {
        {"740_CR1", '2'}, {"740_CR2", '3'}, {"740_CR3", '4'}, {"740_CR4", '6'}, {"740_CR5", '8'}};
    for (auto [quadro, sezione] : forme) {
        SCOPED_TRACE(quadro);
        suite::ui::FinestraMotore f(HookCR());
        ASSERT_TRUE(f.Apri(quadro, ChiaveCR(sezione))) << f.Errore();
        EXPECT_EQ(f.Descrizione().quadro, quadro);
        EXPECT_EQ(f.Motore().LunghezzaRecord(), 4096);
        EXPECT_TRUE(messaggi_->Testi().empty());
        f.ChiudiQuadro();
    }
}

TEST_F(FinestraCR, TypingInCR1ComputesTheRowTotals) {
    Pds tributi;  // the shared table of tax codes, empty
    ASSERT_TRUE(tributi.Load("cotribu") && tributi.Handle(0) >= 0) << tributi.UltimoErrore();
    suite::ui::FinestraMotore f(HookCR());
    ASSERT_TRUE(f.Apri("740_CR1", ChiaveCR('2'))) << f.Errore();
    ASSERT_EQ(f.Digita("CR1CALCOLO", QStringLiteral("N")), EsitoCampo::Accettato);
    ASSERT_EQ(f.Digita("CR1IMP0099", QStringLiteral("100")), EsitoCampo::Accettato);
    ASSERT_EQ(f.Digita("QCR10DICUI1", QStringLiteral("30")), EsitoCampo::Accettato);
    ASSERT_EQ(f.Digita("CR1IMP0199", QStringLiteral("20")), EsitoCampo::Accettato);
    EXPECT_EQ(f.Motore().Testo("CR1IMP0113"), "50.00");
    EXPECT_EQ(f.Motore().Testo("CR1IMP0120"), "50.00");
    // The computed totals are closed while the quadro computes them.
    EXPECT_FALSE(f.Entra("CR1IMP0113"));
    EXPECT_EQ(f.Digita("CR1CODTRIB", QStringLiteral("9999")), EsitoCampo::Rifiutato);
    auto testi = messaggi_->Testi();
    ASSERT_FALSE(testi.empty());
    EXPECT_EQ(testi.back(), "Tributo non trovato!");
    // The page with the row totals.
    if (auto* pagine = f.findChild<QTabWidget*>()) pagine->setCurrentIndex(1);
    f.resize(640, 620);
    f.show();
    QApplication::processEvents();
    const QString cartella = QStringLiteral(REDDITI_BIN_DIR "/../artefatti");
    QDir().mkpath(cartella);
    ASSERT_TRUE(f.grab().save(cartella + QStringLiteral("/quadro_cr1.png")));
    f.hide();
}

}  // namespace
