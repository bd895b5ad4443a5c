// The main road of the individual return, walked as a user does on a freshly laid demo root:
// the declarant chosen from the menu, an employment income typed in RC, the medical expenses in
// RP, quadro RN computed from them, the yearly limit of a school fee, quadro CR. The expected
// figures are worked out apart from the engines, from the 2022 rules.
#include <QComboBox>

#include "engines/totals/tests/regole_2022.h"
#include "percorso_fixture.h"

using namespace prova_percorso;
using regole2022::E;
using regole2022::ll;

namespace {

// An amount as the form shows it: Italian grouping, two decimals ("5.434,00"); empty for 0.
std::string Mostrato(ll centesimi) {
    if (centesimi == 0) return "";
    std::string intero = std::to_string(centesimi / 100);
    for (int i = static_cast<int>(intero.size()) - 3; i > 0; i -= 3) intero.insert(static_cast<size_t>(i), ".");
    char dec[4];
    std::snprintf(dec, sizeof dec, "%02lld", centesimi % 100);
    return intero + "," + dec;
}

class Percorso740 : public Percorso {
protected:
    // F10 on the form window: saved, the window goes and leaves no frame behind.
    void Registra(suite::ui::FinestraMotore* f) {
        Attiva(*f);
        QTest::keyClick(f, Qt::Key_F10);
        Attendi(10);
        EXPECT_EQ(FinestraForm(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
        EXPECT_EQ(FinestreMdi(), std::vector<std::string>{});
    }

    // The form window's kind of record chosen in its list of kinds by its name, with the keys.
    void ScegliTipo(suite::ui::FinestraMotore& f, const QString& nome) {
        auto* tipi = f.findChild<QComboBox*>();
        ASSERT_NE(tipi, nullptr);
        const int i = tipi->findText(nome, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << nome.toStdString();
        Attiva(f);
        QTest::mouseClick(tipi, Qt::LeftButton);
        while (tipi->currentIndex() < i) QTest::keyClick(tipi, Qt::Key_Down);
        QTest::keyClick(tipi, Qt::Key_Return);
        Attendi();
        ASSERT_EQ(tipi->currentIndex(), i);
    }

    // An employment income of `euro` for the whole year, typed in RC: the row RC1 and the total
    // of rigo RC5 in the record of Section III.
    void RedditoDiLavoro(ll euro) {
        suite::ui::FinestraMotore* rc = Apri("740_RC");
        ASSERT_NE(rc, nullptr);
        DigitaCampo(*rc, "RCFLAG0050", QStringLiteral("2"));
        DigitaCampo(*rc, "RCFLAG0079", QStringLiteral("1"));
        DigitaCampo(*rc, "RCIMP0058", QString::number(euro) + QStringLiteral(",00"));
        DigitaCampo(*rc, "RCNUM0080", QStringLiteral("365"));
        Fotografa(*rc, "percorso_rc.png");
        Registra(rc);
        rc = Apri("740_RC");
        ASSERT_NE(rc, nullptr);
        ScegliTipo(*rc, QStringLiteral("Sezione III"));
        DigitaCampo(*rc, "RCIMP0160", QString::number(euro) + QStringLiteral(",00"));
        Registra(rc);
    }
};

TEST_F(Percorso740, IlRedditoDiRCELeSpeseSanitarieDiRPDannoRN) {
    ApriRossi();
    RedditoDiLavoro(30000);

    suite::ui::FinestraMotore* rp = Apri("740_RP");
    ASSERT_NE(rp, nullptr);
    DigitaCampo(*rp, "RPI0026", QStringLiteral("1000,00"));
    // The expenses above the franchise of 129 euro are the ones detracted this year.
    EXPECT_EQ(rp->TestoMostrato("RPI0269").toStdString(), "871,00");
    Fotografa(*rp, "percorso_rp.png");
    Registra(rp);

    suite::ui::FinestraMotore* rn = Apri("740_RN");
    ASSERT_NE(rn, nullptr);
    Fotografa(*rn, "percorso_rn.png");
    const ll reddito = 30000 * E;
    const ll lorda = regole2022::Imposta(reddito);                 // 7,400
    const ll lavoro = regole2022::Lavoro(reddito, 365);            // 1,801
    const ll sanitarie = regole2022::Arr(19 * (1000 * E - 12911), 100 * E);  // 19% of 870.89: 165
    struct Caso {
        const char* campo;
        const char* rigo;
        ll atteso;
    } casi[] = {
        {"RNIMP0890", "RN1 col. 5 reddito complessivo", reddito},
        {"RNIMP1201", "RN4 reddito imponibile", reddito},
        {"RNIMP1002", "RN5 imposta lorda", lorda * E},
        {"RNIMP1924", "RN7 col. 1 detrazione lavoro dipendente", lavoro * E},
        {"RNIMP0146", "RN13 detrazione oneri sez. I", sanitarie * E},
        {"RNIMP0918", "RN22 totale detrazioni", (lavoro + sanitarie) * E},
        {"RNIMP1030", "RN26 imposta netta", (lorda - lavoro - sanitarie) * E},
    };
    for (const auto& c : casi) EXPECT_EQ(rn->TestoMostrato(c.campo).toStdString(), Mostrato(c.atteso)) << c.rigo;
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

TEST_F(Percorso740, UnaRettaScolasticaOltreIlLimiteETrattenutaAlLimite) {
    ApriRossi();
    suite::ui::FinestraMotore* rp = Apri("740_RP");
    ASSERT_NE(rp, nullptr);
    messaggi_->Pulisci();
    DigitaCampo(*rp, "RPI1350", QStringLiteral("1000,00"));
    // One student: the yearly limit of 800 euro, with its warning.
    EXPECT_EQ(rp->TestoMostrato("RPI1350").toStdString(), "800,00");
    ASSERT_EQ(messaggi_->Testi().size(), 1u) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_NE(messaggi_->Testi()[0].find("800"), std::string::npos) << messaggi_->Testi()[0];
    Fotografa(*rp, "percorso_rp_limite.png");
    messaggi_->Pulisci();
    Registra(rp);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

TEST_F(Percorso740, IlQuadroCRSiApreEITotaliSeguonoLImportoDigitato) {
    ApriRossi();
    suite::ui::FinestraMotore* cr = Apri("740_CR1");
    ASSERT_NE(cr, nullptr);
    // Rigo CR30: the credit carried and the credit accrued, less what went into F24, is the
    // residual; the library computes the totals while the automatic calculation is on.
    DigitaCampo(*cr, "CR1CALCOLO", QStringLiteral("N"));
    DigitaCampo(*cr, "CR1IMP0099", QStringLiteral("500,00"));
    DigitaCampo(*cr, "CR1IMP0106", QStringLiteral("100,00"));
    DigitaCampo(*cr, "QCR10DICUI1", QStringLiteral("200,00"));
    EXPECT_EQ(cr->TestoMostrato("CR1IMP0113").toStdString(), "200,00");
    EXPECT_EQ(cr->TestoMostrato("CR1IMP0120").toStdString(), "400,00");
    Fotografa(*cr, "percorso_cr.png");
    Registra(cr);
    EXPECT_TRUE(f_->Dichiarazione->Quadro("740_CR1")->Stato().Compilato());
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

}  // namespace
