// The ISA benefits: the index string of the declarant's sheets, the choice of a sheet and the
// benefits dialog with its bands, texts and print-out.
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <fstream>
#include <sstream>

#include "base/cp1252.h"
#include "benefici_isa.h"
#include "impostazioni.h"
#include "lanciatore_fixture.h"
#include "risposta_modale.h"
#include "ui/popup.h"

namespace {

using namespace prova_lanciatore;

// Stands in for one sheet as the frame reads it: two named properties plus GetFieldValue, which is
// looked up by record and field name. The lambdas capture by value, so the answers stay fixed
// after construction.
class SchedaProva : public Oggetto {
public:
    SchedaProva(double punteggio, std::string e57, std::string e53, long quadro, std::string att, std::string isa) {
        RegistraLettura("ValoreAffidabilita", [=] { return Variante(punteggio); });
        RegistraLettura("QuadroImpresa", [=] { return Variante(quadro); });
        RegistraMetodo("GetFieldValue", [=](Argomenti& a) {
            const std::string r = Argomento(a, 0).Testo(), c = Argomento(a, 1).Testo();
            if (r == "E" && c == "IDF05701") return Variante(e57);
            if (r == "E" && c == "IDF05301") return Variante(e53);
            if (r == "G" && c == "STUCODATT") return Variante(att);
            if (r == "G" && c == "STUCODSTUDIO") return Variante(isa);
            // Any other record or field reads as empty text, so a test that depends on a new field
            // must add it here first.
            return Variante("");
        });
    }
};

// Stands in for the declarant's ISA library object. What the frame writes is kept in public
// members for the tests to check.
class IsaProva : public Oggetto {
public:
    IsaProva() {
        RegistraScrittura("anno", [this](const Variante& v) { anno = v.Long(); });
        RegistraScrittura("Procedura", [this](const Variante& v) { procedura = v.Long(); });
        RegistraScrittura("CodiceFiscale", [this](const Variante& v) { cf = v.Testo(); });
        // The list is rebuilt on every read, so sheets added after the object is registered are
        // still seen.
        RegistraLettura("Schede", [this] {
            std::vector<Variante> v;
            for (const auto& s : schede) v.emplace_back(s);
            return Variante(v);
        });
    }
    std::vector<std::shared_ptr<Oggetto>> schede;
    long anno = 0, procedura = 0;
    std::string cf;
};

class BeneficiIsa : public FrameProva {
protected:
    void SetUp() override {
        FrameProva::SetUp();
        // The library name follows the study year: 2022 gives KelRedISA23Lib.cIsaDichiarante. It
        // needs frame_, so the base SetUp runs first, and it is stored so that TearDown removes
        // the same name.
        progid_ = "KelRedISA" + std::to_string(fnAnnoStudio(frame_->Dichiarazione) - 1999) + "Lib.cIsaDichiarante";
        isa_ = std::make_shared<IsaProva>();
        // The factory hands out the same object each time, which lets a test fill isa_ beforehand
        // and inspect it afterwards. It captures this, so the registration must not outlive the
        // fixture.
        suite::RegistraClasse(progid_, [this] { return isa_; });
        // The trailing space is deliberate input: the index string test expects the code to reach
        // the library without it.
        frame_->Dichiarazione->Dichiarante().CodiceFiscale("RSSMRA80A01H501U ");
    }
    void TearDown() override {
        suite::RimuoviClasse(progid_);
        FrameProva::TearDown();
    }
    // The text arguments become std::string, so pass "" for an empty field, never a null pointer.
    void Scheda(double p, const char* e57, const char* e53, long q, const char* att = "691200", const char* isa = "DK04U") {
        isa_->schede.push_back(std::make_shared<SchedaProva>(p, e57, e53, q, att, isa));
    }
    std::string progid_;
    std::shared_ptr<IsaProva> isa_;
};

TEST_F(BeneficiIsa, IndexStringOfTheSheets) {
    Scheda(7.5, "5", "3.5", 2);
    Scheda(-1, "", "", 1, "702200", "DG31U");
    Scheda(7.5, "0", "", 10, "1", "2");
    // Sheets are joined by @ and their fields by |: activity, ISA code, score, quadro, average.
    // Quadro 1, 2 and 10 come out as RE, RF and RG, and a score of -1 as 0. The first sheet's 5
    // and 3.5 with score 7.5 give an average of 8; empty or zero fields give 0.
    EXPECT_EQ(frame_->fnGeneraIndiceISA(), "691200|DK04U|7.5|RF|8@702200|DG31U|0|RE|0@1|2|7.5|RG|0");
    EXPECT_EQ(isa_->procedura, 4);
    EXPECT_EQ(isa_->cf, "RSSMRA80A01H501U");
    // Another procedure sets none, and a missing library gives nothing.
    suite::RimuoviClasse(progid_);
    EXPECT_EQ(frame_->fnGeneraIndiceISA(), "");
}

TEST_F(BeneficiIsa, TwoSheetsGiveAPopupAndNoDialog) {
    Scheda(7.5, "5", "3.5", 2);
    Scheda(9, "", "", 1, "702200", "DG31U");
    std::vector<std::string> tags, captions;
    {
    RispostaModale risposta;
    // Queued before the call because the popup has to be read and closed while sbBeneficiISA is
    // still running; the checks on tags right after the call rely on this having happened.
    QTimer::singleShot(50, [&] {
        if (frame_->m_MenuSQ)
            for (int i = 1; i <= frame_->m_MenuSQ->Count(); ++i) {
                // Menu items count from 1, and so does the index passed to m_MenuSQ_PopUpClick
                // below.
                tags.push_back(frame_->m_MenuSQ->Item(i).tag);
                captions.push_back(frame_->m_MenuSQ->Item(i).caption);
            }
        if (QWidget* w = QApplication::activePopupWidget()) w->close();
    });
    frame_->sbBeneficiISA(Variante(-1), 0);
    EXPECT_EQ(tags, (std::vector<std::string>{"ISA|7.5", "ISA|9"}));
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0], "1 - Quadro: \"RF\", Codice Attività: \"691200\", Codice ISA: \"DK04U\"");
    EXPECT_TRUE(risposta.titoli.empty());
    }

    // The second item chosen: its sheet's score and average.
    double indice = -1, media = -1;
    RispostaModale scelta([&](QDialog& d) {
        if (auto* b = qobject_cast<frmBeneficiISA*>(&d)) {
            indice = b->Indice();
            media = b->Media();
        }
        d.accept();
    });
    frame_->m_MenuSQ_PopUpClick(2, "", "ISA|9");
    EXPECT_EQ(indice, 9);
    EXPECT_EQ(media, 0);
    // An item past the sheets (they changed since the popup) opens nothing.
    indice = -1;
    frame_->m_MenuSQ_PopUpClick(5, "", "ISA|9");
    EXPECT_EQ(indice, -1);
}

TEST_F(BeneficiIsa, OneSheetOpensTheDialog) {
    Scheda(7.5, "8.5", "", 5);
    // The score is 7.5 and the E fields hold 8.5 and nothing; the average expected below is 8, as
    // for 5 and 3.5 in the index string test.
    double indice = -1, media = -1;
    RispostaModale risposta([&](QDialog& d) {
        if (auto* b = qobject_cast<frmBeneficiISA*>(&d)) {
            indice = b->Indice();
            media = b->Media();
        }
        d.accept();
    });
    frame_->sbBeneficiISA(Variante(-1), 0);
    EXPECT_EQ(risposta.titoli, std::vector<std::string>{"Benefici Preliminari Applicazione ISA"});
    EXPECT_EQ(indice, 7.5);
    EXPECT_EQ(media, 8);
}

TEST_F(BeneficiIsa, BandsAndTextsByScore) {
    struct Caso {
        double valore;
        QColor colore;
    };
    // The values sit on both sides of the limits: 8.5 and 8 belong to the higher band, 8.49 and
    // 7.99 to the one below. 9 and 10 share a colour, while 7 and 7.99 do not.
    for (const Caso& c : std::vector<Caso>{{10, {64, 240, 64}}, {9, {64, 240, 64}}, {8.5, {128, 240, 128}},
                                           {8.49, {160, 240, 160}}, {8, {160, 240, 160}}, {7.99, {255, 255, 32}},
                                           {7, {255, 128, 32}}, {6.99, {255, 32, 32}}, {0, {255, 32, 32}}})
        EXPECT_EQ(frmBeneficiISA::ColoreFascia(c.valore), c.colore) << c.valore;

    const std::string b0 = frmBeneficiISA::TestoBenefici(7.99);
    EXPECT_EQ(b0, "Per coloro che non raggiungono un punteggio almeno pari a 8 non sono previsti benefici ");
    const std::string t8 = frmBeneficiISA::TestoBenefici(8);
    // rfind with position 0 tests only the start of the text, so E) must come first, with B) after
    // a blank line.
    EXPECT_EQ(t8.rfind("E) ", 0), 0u);
    EXPECT_NE(t8.find("\r\n\r\nB) "), std::string::npos);
    EXPECT_EQ(t8.find("C) "), std::string::npos);
    const std::string t85 = frmBeneficiISA::TestoBenefici(8.5);
    EXPECT_EQ(t85.substr(t85.size() - 4), "\r\n\r\n");
    EXPECT_EQ(t85.find("F) "), std::string::npos);
    const std::string t9 = frmBeneficiISA::TestoBenefici(9);
    // Four CR LF in a row leave three blank lines before F), which appears at 9 but not at 8.5.
    EXPECT_NE(t9.find("724/1994\r\n\r\n\r\n\r\nF) "), std::string::npos);

    EXPECT_EQ(frmBeneficiISA::Formatta(10), "10.00");
    EXPECT_EQ(frmBeneficiISA::Formatta(9.5), "9.50");
}

TEST_F(BeneficiIsa, LinesOfTheprint) {
    // Every line at most 80 characters plus its CR LF, a long word cut rather than looping.
    const std::string lungo(200, 'x');
    const std::string r = frmBeneficiISA::fnSpezzaRighe("uno due " + lungo + " tre");
    std::istringstream in(r);
    std::string riga;
    std::string tutto;
    while (std::getline(in, riga)) {
        // getline stops at the line feed, so the carriage return is still at the end and would
        // count towards the length.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        EXPECT_LE(riga.size(), 81u) << riga;
        tutto += riga;
    }
    // Spaces are dropped before comparing because the splitter may add them at line ends; what
    // remains proves that no character of the 200-letter word was lost or repeated.
    std::string senza;
    for (char c : tutto)
        if (c != ' ') senza += c;
    EXPECT_EQ(senza, "unodue" + lungo + "tre");

    // After a paragraph break the new line keeps the second line feed at its head.
    EXPECT_EQ(frmBeneficiISA::fnSpezzaRighe("a.\r\n\r\nb"), "a.\r\n\nb ");
}

TEST_F(BeneficiIsa, DialogShowsBoxesAndPrints) {
    frmBeneficiISA d(frame_.get());
    // The properties are set before Form_Load, whose labels are checked straight after. An average
    // of 0 shows as N.D., and year 2022 gives the pair 2022/2021.
    d.Indice(8);
    d.Media(0);
    d.anno(2022);
    d.Form_Load();
    EXPECT_EQ(d.lPoint[0]->text(), QStringLiteral("8.00"));
    EXPECT_EQ(d.lPoint[1]->text(), QStringLiteral("N.D."));
    EXPECT_EQ(d.lText[0]->text(), QStringLiteral("Punteggio ISA P.I. 2022"));
    EXPECT_EQ(d.lText[1]->text(), QStringLiteral("Media Punteggio ISA P.I. 2022/2021"));
    d.show();
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    // A few rounds of the event loop let the pending layout and painting finish before the picture
    // is taken.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(d.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/frmBeneficiISA.png")));

    std::error_code ec;
    // An earlier print-out must go, or the checks could pass on old text. The error code keeps a
    // missing file from throwing.
    std::filesystem::remove(frmBeneficiISA::FileStampa(), ec);
    d.cmdBut[0]->click();
    std::ifstream in(frmBeneficiISA::FileStampa(), std::ios::binary);
    ASSERT_TRUE(in.good());
    std::string testo((std::istreambuf_iterator<char>(in)), {});
    // The print-out is written in Windows-1252, so it is converted before being compared with the
    // UTF-8 literals here.
    testo = suite::Cp1252ToUtf8(testo);
    EXPECT_NE(testo.find("\r\n" + std::string(22, ' ') + "Benefici Preliminari Applicazione ISA\r\n"), std::string::npos);
    EXPECT_NE(testo.find("Punteggio ISA P.I. 2022 # 8.00 #"), std::string::npos);
    EXPECT_NE(testo.find("I vantaggi previsti sono:\r\n"), std::string::npos);
    EXPECT_EQ(testo.substr(0, testo.find("\r\n")).size(), 79u);
}

}  // namespace
