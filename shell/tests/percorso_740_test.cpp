// The main road of the individual return, walked as a user does on a freshly laid demo root:
// the declarant chosen from the menu, an employment income typed in RC, the medical expenses in
// RP, quadro RN computed from them, the yearly limit of a school fee, quadro CR. The expected
// figures are worked out apart from the engines, from the 2022 rules.
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <cstring>

#include "engines/totals/tests/regole_2022.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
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
    EXPECT_NE(messaggi_->Testi()[0].find("non può superare Euro 800"), std::string::npos) << messaggi_->Testi()[0];
    Fotografa(*rp, "percorso_rp_limite.png");
    messaggi_->Pulisci();
    Registra(rp);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

// The tenants' detraction of rigo RP71 code 1, typed in RP as a user types it (the days and the
// share in per cent, "50,00"), reaches RN: within the first income limit the 300 euro of the year,
// at half the share 150, in the total of RN12 and the detractions RN takes from the tax.
TEST_F(Percorso740, LaQuotaDelCanoneDigitataInRPDaLaDetrazioneInRN) {
    ApriRossi();
    RedditoDiLavoro(12000);
    suite::ui::FinestraMotore* rp = Apri("740_RP");
    ASSERT_NE(rp, nullptr);
    DigitaCampo(*rp, "RPN0851", QStringLiteral("365"));
    DigitaCampo(*rp, "RPI0853", QStringLiteral("50,00"));
    EXPECT_EQ(rp->TestoMostrato("RPI0853").toStdString(), "50,00");
    Fotografa(*rp, "percorso_rp_canone.png");
    messaggi_->Pulisci();
    Registra(rp);

    suite::ui::FinestraMotore* rn = Apri("740_RN");
    ASSERT_NE(rn, nullptr);
    Fotografa(*rn, "percorso_rn_canone.png");
    const ll reddito = 12000 * E;
    const ll lorda = regole2022::Imposta(reddito);       // 2,760
    const ll lavoro = regole2022::Lavoro(reddito, 365);  // 1,880
    const ll canone = 150;                               // 300 x 365 / 365 x 50%
    struct Caso {
        const char* campo;
        const char* rigo;
        ll atteso;
    } casi[] = {
        {"RNIMP1002", "RN5 imposta lorda", lorda * E},
        {"RNIMP1838", "RN12 col. 1 detrazioni per canoni", canone * E},
        {"RNIMP0456", "RN12 col. 2 detrazione fruita", canone * E},
        {"RNIMP0918", "RN22 totale detrazioni", (lavoro + canone) * E},
        {"RNIMP1030", "RN26 imposta netta", (lorda - lavoro - canone) * E},
    };
    for (const auto& c : casi) EXPECT_EQ(rn->TestoMostrato(c.campo).toStdString(), Mostrato(c.atteso)) << c.rigo;
}

// The record kinds the user chooses among in RP name each detail by its code and what it holds.
TEST_F(Percorso740, IProspettiDiRP26DiconoCosaContengono) {
    ApriRossi();
    suite::ui::FinestraMotore* rp = Apri("740_RP");
    ASSERT_NE(rp, nullptr);
    auto* tipi = rp->findChild<QComboBox*>(QStringLiteral("TipoRecord"));
    ASSERT_NE(tipi, nullptr);
    int rp26 = 0;
    for (int i = 0; i < tipi->count(); ++i) {
        const QString t = tipi->itemText(i);
        if (!t.startsWith(QStringLiteral("RP26 cod. "))) continue;
        ++rp26;
        // "RP26 cod. <n> <description>: dettaglio", never the bare code.
        EXPECT_FALSE(QRegularExpression(QStringLiteral("^RP26 cod\\. \\d+: dettaglio$")).match(t).hasMatch()) << t.toStdString();
    }
    EXPECT_EQ(rp26, 7);
    const int otto = tipi->findText(QStringLiteral("RP26 cod. 8"), Qt::MatchStartsWith);
    ASSERT_GE(otto, 0);
    tipi->setCurrentIndex(otto);
    Attendi();
    Fotografa(*rp, "percorso_rp26_codice_8.png");
    RispostaModale no([](QDialog& d) { d.reject(); });
    rp->window()->close();
}

// The school fee typed as the user does with the mouse: the number of pupils can be typed, and
// one click away from the amount over the limit brings its warning at once (the click lands on
// a field the user may enter). Saved and opened again, both stay.
TEST_F(Percorso740, LaRettaScolasticaConIlNumeroDegliAlunniEUnSoloClic) {
    ApriRossi();
    suite::ui::FinestraMotore* rp = Apri("740_RP");
    ASSERT_NE(rp, nullptr);
    messaggi_->Pulisci();
    DigitaCampo(*rp, "RPN1348", QStringLiteral("2"));
    EXPECT_EQ(rp->TestoMostrato("RPN1348").toStdString(), "2");
    QLineEdit* importo = rp->Editor("RPI1350");
    QLineEdit* alunni = rp->Editor("RPN1348");
    ASSERT_TRUE(importo && alunni);
    MostraPaginaDi(*rp, importo);
    QTest::mouseClick(importo, Qt::LeftButton);
    QTest::keyClick(importo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(importo, QStringLiteral("1000"));
    QTest::mouseClick(alunni, Qt::LeftButton);
    Attendi();
    ASSERT_EQ(messaggi_->Testi().size(), 1u) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_NE(messaggi_->Testi()[0].find("per ciascun avente diritto"), std::string::npos) << messaggi_->Testi()[0];
    EXPECT_EQ(rp->TestoMostrato("RPI1350").toStdString(), "800,00");
    EXPECT_TRUE(alunni->hasFocus());
    Fotografa(*rp, "percorso_rp_alunni.png");
    messaggi_->Pulisci();
    Registra(rp);
    rp = Apri("740_RP");
    ASSERT_NE(rp, nullptr);
    EXPECT_EQ(rp->TestoMostrato("RPN1348").toStdString(), "2");
    EXPECT_EQ(rp->TestoMostrato("RPI1350").toStdString(), "800,00");
}

// The detail of RP1 col. 2 chosen from the list of kinds without setting its switch first: its
// page shows the rows to type, and once saved the row is the detail's total, its switch "S",
// in the window and in the archive.
TEST_F(Percorso740, IlDettaglioDiRP1MostraLeRigheEAccendeIlProspetto) {
    ApriRossi();
    suite::ui::FinestraMotore* rp = Apri("740_RP");
    ASSERT_NE(rp, nullptr);
    EXPECT_EQ(rp->Motore().Testo("RPF0025"), "N");
    ASSERT_NO_FATAL_FAILURE(ScegliTipo(*rp, QStringLiteral("RP1 col. 2 Spese sanitarie: dettaglio")));
    ASSERT_TRUE(rp->Motore().InProspetto());
    QTabWidget* pagine = rp->Pagine();
    ASSERT_EQ(pagine->count(), 1);
    EXPECT_EQ(pagine->tabText(0), QStringLiteral("RP1 dettaglio"));
    auto* aggiungi = pagine->currentWidget()->findChild<QPushButton*>(QStringLiteral("AggiungiRiga"));
    ASSERT_NE(aggiungi, nullptr);
    EXPECT_TRUE(aggiungi->isVisible());
    QTest::mouseClick(aggiungi, Qt::LeftButton);
    Attendi();
    QLineEdit* riga = rp->EditorRiga(1, "RRIMPORTO");
    ASSERT_NE(riga, nullptr);
    EXPECT_TRUE(riga->isVisible());
    QTest::mouseClick(riga, Qt::LeftButton);
    QTest::keyClicks(riga, QStringLiteral("600"));
    QTest::keyClick(riga, Qt::Key_Tab);
    Attendi();
    Fotografa(*rp, "percorso_rp1_dettaglio.png");
    Attiva(*rp);
    QTest::keyClick(rp, Qt::Key_F10);
    Attendi(10);
    ASSERT_FALSE(rp->Motore().InProspetto()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(rp->Motore().Testo("RPF0025"), "S");
    EXPECT_EQ(rp->TestoMostrato("RPI0026").toStdString(), "600,00");
    Registra(rp);
    rp = Apri("740_RP");
    ASSERT_NE(rp, nullptr);
    EXPECT_EQ(rp->Motore().Testo("RPF0025"), "S");
    EXPECT_EQ(rp->TestoMostrato("RPI0026").toStdString(), "600,00");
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


// Rows RP1-RP3 typed as the model has them: RP1 col. 1 (exempt pathologies) 200, col. 2 1,000,
// RP2 300, RP3 400. The franchise of 129 comes off col. 2 and RP2: 1,171 + RP3 400 = 1,571 detracted
// this year at 19 % in RN13; col. 1 apart, at 19 % in RN23 (38), as quadro RN keeps it.
TEST_F(Percorso740, IRighiRP1RP3ComeIlModelloFinoARN) {
    ApriRossi();
    RedditoDiLavoro(30000);
    suite::ui::FinestraMotore* rp = Apri("740_RP");
    ASSERT_NE(rp, nullptr);
    for (const auto& [campo, etichetta] :
         {std::pair{"RPI0042", "col. 1 Spese patologie esenti"}, {"RPI0026", "col. 2 Spese sanitarie"},
          {"RPI0034", "RP2 Spese sanitarie per familiari non a carico affetti da patologie esenti"},
          {"RPI0050", "RP3 Spese sanitarie per persone con disabilità"}}) {
        const suite::ui::CampoForm* c = nullptr;
        for (const auto& x : rp->Descrizione().record.front().campi)
            if (!x.testo && x.nome == campo) c = &x;
        ASSERT_NE(c, nullptr) << campo;
        EXPECT_EQ(c->etichetta.toStdString(), etichetta);
    }
    DigitaCampo(*rp, "RPI0042", QStringLiteral("200,00"));
    DigitaCampo(*rp, "RPI0026", QStringLiteral("1000,00"));
    DigitaCampo(*rp, "RPI0034", QStringLiteral("300,00"));
    DigitaCampo(*rp, "RPI0050", QStringLiteral("400,00"));
    EXPECT_EQ(rp->TestoMostrato("RPI0269").toStdString(), "1.571,00");
    Fotografa(*rp, "percorso_rp1_rp3.png");
    Registra(rp);
    suite::ui::FinestraMotore* rn = Apri("740_RN");
    ASSERT_NE(rn, nullptr);
    const ll lorda = regole2022::Imposta(30000 * E), lavoro = regole2022::Lavoro(30000 * E, 365);
    const ll oneri = regole2022::Arr(19 * 1571 * E, 100 * E), patologie = 38;  // 298.49: 298
    EXPECT_EQ(rn->TestoMostrato("RNIMP0146").toStdString(), Mostrato(oneri * E));
    EXPECT_EQ(rn->TestoMostrato("RNIMP1642").toStdString(), Mostrato(patologie * E));
    EXPECT_EQ(rn->TestoMostrato("RNIMP1030").toStdString(), Mostrato((lorda - lavoro - oneri - patologie) * E));
    Fotografa(*rn, "percorso_rn23.png");
}

// The land totals of quadro RA (rigo RA23) typed in their window reach quadro RP whole (11-byte
// amounts): 1,000.00 and 250.50 give RP's land income 1,250.50, which holds the interest of the
// agricultural loans of code 11.
TEST_F(Percorso740, ITotaliDeiTerreniDiRAArrivanoInteriInRP) {
    ApriRossi();
    suite::ui::FinestraMotore* ra = Apri("740_RA2");
    ASSERT_NE(ra, nullptr);
    DigitaCampo(*ra, "RAIMP0065", QStringLiteral("1000,00"));
    DigitaCampo(*ra, "RAIMP0076", QStringLiteral("250,50"));
    Fotografa(*ra, "percorso_ra_totali.png");
    Registra(ra);
    suite::ui::FinestraMotore* rp = Apri("740_RP");
    ASSERT_NE(rp, nullptr);
    EXPECT_EQ(rp->TestoMostrato("RPI2185").toStdString(), "1.250,50");
    DigitaCampo(*rp, "RPI0124", QStringLiteral("2000,00"));
    EXPECT_EQ(rp->TestoMostrato("RPI1243").toStdString(), "1.250,50");
    Registra(rp);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

// A new State-aid element of quadro RS shows no amount due before anything is typed.
TEST_F(Percorso740, UnNuovoAiutoDiStatoNonHaImportoSpettante) {
    ApriRossi();
    suite::ui::FinestraMotore* rs = Apri("740_RS5");
    ASSERT_NE(rs, nullptr);
    EXPECT_FALSE(rs->Motore().Esistente());
    EXPECT_EQ(rs->TestoMostrato("QSAIMPSPETTANTE").toStdString(), "");
    EXPECT_NE(rs->Editor("QSAIMPSPETTANTE"), nullptr);
    if (QLineEdit* e = rs->Editor("QSAIMPSPETTANTE")) { EXPECT_EQ(e->text().toStdString(), ""); }
    Fotografa(*rs, "percorso_rs_aiuti.png");
}

// The declarant's stored RN record of the code at byte 19 ("N", "1": the first pair; "Q", "2":
// the second), read as every reader reads it: 2048 bytes, empty when there is none.
std::string RecordRN(const char* cf, char codice) {
    std::string r(2048, ' ');
    r[0] = 'A';
    std::memcpy(r.data() + 1, cf, 16);
    stint(0, r.data() + 17);
    r[19] = codice;
    const int h = isamoo("/usr/diz4/qn", "r", "m");
    if (h < 0) return {};
    const bool letto = isamrk(h, r.data(), 0) == 0;
    isamcl(h);
    return letto ? r : std::string();
}
std::string ImportoRN(const std::string& r, int off) {
    char t[40] = "";
    cfload(t, r.data(), off, 7, 5, 13, 2);
    return t;
}

// F10 in quadro RN saves it: the status no longer asks to confirm RN again, also once the
// declarant is opened anew, and the stored records hold the figures the window showed, each at
// its place: RN5, RN7 and RN26 in the first record "N", RN7 again where the second record "1"
// keeps it (buffer byte 2454, its byte 406); what lies past the two records is never stored.
TEST_F(Percorso740, RNRegistratoNonEDaRiconfermareEIRecordTengonoICalcoli) {
    ApriRossi();
    RedditoDiLavoro(30000);
    suite::ui::FinestraMotore* rp = Apri("740_RP");
    ASSERT_NE(rp, nullptr);
    DigitaCampo(*rp, "RPI0026", QStringLiteral("1000,00"));
    Registra(rp);
    suite::ui::FinestraMotore* rn = Apri("740_RN");
    ASSERT_NE(rn, nullptr);
    Attiva(*rn);
    QTest::keyClick(rn, Qt::Key_F10);
    Attendi(10);
    // The shell opens the follow-on quadro RV after RN: closed without a change.
    if (suite::ui::FinestraMotore* rv = FinestraForm()) {
        EXPECT_EQ(rv->Motore().Quadro(), "740_RV");
        Attiva(*rv);
        QTest::keyClick(rv, Qt::Key_Escape);
        Attendi(10);
    }
    EXPECT_EQ(FinestraForm(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    auto etichetta = [&] {
        auto* e = f_->sq ? f_->sq->Etichette().Item("QUADRI_DA_CONF") : nullptr;
        return e ? e->Caption() : std::string("<assente>");
    };
    EXPECT_EQ(etichetta(), "");
    EXPECT_TRUE(f_->Dichiarazione->Quadro("740_RN")->Stato().Compilato());

    const char* cf = "RSSMRA80A01H501U";
    const std::string n = RecordRN(cf, 'N'), uno = RecordRN(cf, '1');
    ASSERT_FALSE(n.empty());
    ASSERT_FALSE(uno.empty());
    EXPECT_FALSE(RecordRN(cf, 'Q').empty());
    EXPECT_FALSE(RecordRN(cf, '2').empty());
    EXPECT_EQ(ImportoRN(n, 890), "30000.00");
    EXPECT_EQ(ImportoRN(n, 1002), "7400.00");
    EXPECT_EQ(ImportoRN(n, 1924), "1801.00");
    EXPECT_EQ(ImportoRN(n, 1030), "5434.00");
    EXPECT_EQ(ImportoRN(uno, 2454 - 2048), "1801.00");
    // The amounts the dump of the second record once showed as 202020202020.00 and 180100.00
    // are the first record's and hold no blank behind a first byte (which would read as digits):
    // a reader of the right record reads each as the number it is.
    for (int off : {83, 118, 407, 442}) {
        const std::string b = n.substr(static_cast<size_t>(off), 7);
        EXPECT_TRUE(b == std::string(7, ' ') || b.find(' ') == std::string::npos) << off;
        EXPECT_EQ(ImportoRN(n, off), "0.00") << off;
    }

    // The confirmation is the declarant's: it stays when the return is opened again.
    Variante nessuno = Variante::Mancante();
    ASSERT_TRUE(f_->RunModule("REDD", "ChiudiDichiarante", 0, nessuno));
    Attendi(10);
    ASSERT_NO_FATAL_FAILURE(ScegliDichiarante(QStringLiteral("ROSSI"), cf));
    EXPECT_FALSE(f_->Dichiarazione->Quadro("740_RN")->Stato().Compilato() &&
                 !f_->Dichiarazione->Quadro("740_RN")->Stato().Confermato());
    EXPECT_EQ(etichetta(), "");
}

}  // namespace
