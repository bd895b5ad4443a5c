// Stepping through the declarants as the user does on the demo root: the toolbar's first, previous,
// next and last while the chooser is in front (grey without a declarant), and the lines of the
// "Dichiarante" menu, in the 740, 750 and 760 programs; never while a window of the declarant is
// open.
#include <QToolBar>
#include <QToolButton>

#include "menu/cltoolbar.h"
#include "percorso_fixture.h"

using namespace prova_percorso;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";
constexpr const char* kBianchi = "BNCLRA82C45F205Z";
constexpr const char* kVerdi = "VRDGPP75M10L219I";

template <int programma>
class Navigazione : public Percorso {
protected:
    void SetUp() override {
        ImpostaProgramma(programma);
        Percorso::SetUp();
    }
    // The toolbar's button of `chiave` ("First", "Previous", "Next", "Last").
    QToolButton* Bottone(const char* chiave) const {
        QAction* a = f_->m_ClToolbar ? f_->m_ClToolbar->Pulsante(chiave) : nullptr;
        QToolBar* barra = f_->m_ClToolbar ? f_->m_ClToolbar->BandObject() : nullptr;
        return a && barra ? qobject_cast<QToolButton*>(barra->widgetForAction(a)) : nullptr;
    }
    bool Abilitati() const {
        for (const char* k : {"First", "Previous", "Next", "Last"})
            if (!Bottone(k) || !Bottone(k)->isEnabled()) return false;
        return true;
    }
    bool Grigi() const {
        for (const char* k : {"First", "Previous", "Next", "Last"})
            if (!Bottone(k) || Bottone(k)->isEnabled()) return false;
        return true;
    }
    void Clic(const char* chiave) {
        QToolButton* b = Bottone(chiave);
        ASSERT_NE(b, nullptr) << chiave;
        QTest::mouseClick(b, Qt::LeftButton);
        Attendi(10);
    }
};

using Navigazione740 = Navigazione<4>;
using Navigazione750 = Navigazione<5>;
using Navigazione760 = Navigazione<6>;

// From ROSSI to the next declarant and back with the toolbar, then the last and the first with the
// menu; the chooser follows each step and the buttons stay live.
TEST_F(Navigazione740, DaRossiAlSuccessivoEIndietro) {
    AvviaInPrimoPiano(1280, 900);
    EXPECT_TRUE(Grigi());
    ScegliDichiarante(QStringLiteral("ROSSI"), kRossi);
    Attendi(10);
    ASSERT_TRUE(Abilitati());
    Fotografa(*f_, "percorso_navigazione_rossi.png");

    Clic("Next");
    EXPECT_EQ(CodiceFiscaleAperto(), kBianchi);
    EXPECT_EQ(Caption(), "Diduzud Aderere Rudazuv - [8] BNCLRA82C45F205Z - BIANCHI LAURA");
    EXPECT_TRUE(f_->sq->Visibile());
    EXPECT_NE(f_->sq->findChild<QLabel*>()->text().indexOf(QStringLiteral("BIANCHI")), -1);
    EXPECT_EQ(StatoBlocco(kBianchi), -2);
    EXPECT_EQ(StatoBlocco(kRossi), 0);
    EXPECT_TRUE(Abilitati());
    Clic("Previous");
    EXPECT_EQ(CodiceFiscaleAperto(), kRossi);
    EXPECT_EQ(StatoBlocco(kRossi), -2);
    EXPECT_EQ(StatoBlocco(kBianchi), 0);

    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Primo dichiarante")));
    EXPECT_EQ(CodiceFiscaleAperto(), kVerdi);
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Dichiarante successivo")));
    EXPECT_EQ(CodiceFiscaleAperto(), kRossi);
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Ultimo dichiarante")));
    const std::string ultimo = CodiceFiscaleAperto();
    EXPECT_NE(ultimo, kRossi);
    Clic("Last");
    EXPECT_EQ(CodiceFiscaleAperto(), ultimo);
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Dichiarante precedente")));
    EXPECT_NE(CodiceFiscaleAperto(), ultimo);
    Clic("First");
    EXPECT_EQ(CodiceFiscaleAperto(), kVerdi);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});

    // Closed, the buttons go grey.
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Chiudi dichiarante")));
    Attendi(10);
    EXPECT_TRUE(Grigi());
}

// A quadro open in front: the buttons are the quadro's; the menu's step is refused naming the
// quadro, and the declarant stays.
TEST_F(Navigazione740, ConUnQuadroApertoNonSiCambiaDichiarante) {
    AvviaInPrimoPiano(1280, 900);
    ScegliDichiarante(QStringLiteral("ROSSI"), kRossi);
    ASSERT_TRUE(DoppioClicQuadro("740_DI"));
    ASSERT_NE(HostAperto(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    messaggi_->Pulisci();
    if (Bottone("Next")->isEnabled()) Clic("Next");
    EXPECT_EQ(CodiceFiscaleAperto(), kRossi);
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Dichiarante successivo")));
    EXPECT_EQ(CodiceFiscaleAperto(), kRossi);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0].rfind("Risultano attive le seguenti finestre relative al dichiarante corrente", 0), 0u);
    EXPECT_NE(messaggi_->Testi()[0].find("Quadro DI"), std::string::npos) << messaggi_->Testi()[0];
    messaggi_->Accoda(suite::vbNo);
    ASSERT_TRUE(HostAperto()->Chiudi());
    Attendi(10);
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Dichiarante successivo")));
    EXPECT_EQ(CodiceFiscaleAperto(), kBianchi);
}

// The partnership and company programs carry the same lines and buttons.
TEST_F(Navigazione750, IlMenuEIPulsantiScorronoLeSocietaDiPersone) {
    AvviaInPrimoPiano(1280, 900);
    // A second partnership after EPSILON NAVI SNC (code 31) in code order.
    ScriviRecord("rd5dic02", {{"D5TR", "A"}, {"D5COFI", "04567890128"}, {"D5CODICE", "32"}, {"D5RAGSOC", "ZETA TRASPORTI SNC"}});
    ScegliDichiarante(QStringLiteral("EPSILON"), "03456789019");
    ASSERT_TRUE(Abilitati());
    Clic("Next");
    EXPECT_EQ(CodiceFiscaleAperto(), "04567890128");
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Ultimo dichiarante")));
    Clic("First");
    EXPECT_EQ(CodiceFiscaleAperto(), "03456789019");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

TEST_F(Navigazione760, IlMenuEIPulsantiScorronoLeSocieta) {
    AvviaInPrimoPiano(1280, 900);
    ScegliDichiarante(QStringLiteral("ALFA"), "01234567897");
    ASSERT_TRUE(Abilitati());
    Clic("Next");
    EXPECT_EQ(CodiceFiscaleAperto(), "09876543217");
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Dichiarante precedente")));
    EXPECT_EQ(CodiceFiscaleAperto(), "01234567897");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

}  // namespace
