// The IRAP credit surplus report: the lines of "report.txt", the declarants listed, the empty
// report still handed to the print service, the progress window that the user cannot close.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProgressBar>
#include <filesystem>
#include <sstream>

#include "services/jobs/crd4sci.h"
#include "services/semaforo.h"
#include "services/servizisuite.h"
#include "services/wizard/tests/ambiente_wizard.h"

using namespace prova_wizard;

namespace {

TEST(ReportIrap, AmountsAreGroupedWholeUnitsRightAlignedInFifteen) {
    struct Caso {
        double valore;
        const char* atteso;
    };
    const Caso casi[] = {
        {1000, "          1.000"}, {1500, "          1.500"}, {-500, "           -500"}, {0, "              0"},
        {1234567.49, "      1.234.567"}, {999.5, "          1.000"}, {-1000000, "     -1.000.000"},
    };
    for (const auto& c : casi) EXPECT_EQ(lavori::ImportoIrap(c.valore), c.atteso) << c.valore;
}

// The row is 8 characters for the code, 17 for the tax code, 51 for the name, 16 for each of the
// two amounts and 18 for the excess, bars included: 126 in all.
TEST(ReportIrap, RowColumnsCodeAndNameFitTheirPlaces) {
    const std::string r = lavori::RigaIrap(12, "RSSMRA80A01H501U", "  ROSSI ", "MARIO  ", 1000, 1500);
    EXPECT_EQ(r.size(), 126u);
    EXPECT_EQ(r.substr(0, 8), "|    12|");
    EXPECT_EQ(r.substr(8, 17), "RSSMRA80A01H501U|");
    // Surname and name are trimmed and joined by one blank: 11 characters, then 39 blanks up to
    // the 50 of the column.
    EXPECT_EQ(r.substr(25, 51), "ROSSI MARIO" + std::string(39, ' ') + "|");
    // The excess is compensation minus credit, here 1500 - 1000 = 500.
    EXPECT_EQ(r.substr(76), "          1.000|          1.500|              500|");
    // six characters of code fill the column; a long name is cut at 50; a lower compensation is
    // a negative excess
    const std::string lungo = lavori::RigaIrap(-12345, "X", std::string(60, 'C'), "N", 1500, 1000);
    EXPECT_EQ(lungo.size(), 126u);
    EXPECT_EQ(lungo.substr(0, 8), "|-12345|");
    EXPECT_EQ(lungo.substr(25, 51), std::string(50, 'C') + "|");
    EXPECT_EQ(lungo.substr(108), "             -500|");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lavori::TestataIrap()[i].size(), 126u) << i;
    EXPECT_EQ(lavori::TestataIrap()[1].substr(51, 23), "SITUAZIONE CREDITI IRAP");
}

// Runs the whole job against a temporary set of declarants, with the text viewer replaced by one
// that records what it was given. The recorded content matters because the job deletes the file
// before the test can open it.
class ReportIrapJob : public AmbienteWizard {
protected:
    void SetUp() override {
        AmbienteWizard::SetUp();
        suite::StatoServizi().adeguamentoW32 = 0;
        visti_ = suite::InstallaCopioneVisualizzatore();
    }
    void TearDown() override {
        // The step hook is static and may capture locals of the test body, so it must not outlive
        // the test.
        lavori::frmProgress::AdOgniPasso({});
        suite::InstallaVisualizzatoreTesto(nullptr);
        suite::StatoServizi().adeguamentoW32 = 0;
        AmbienteWizard::TearDown();
    }
    // A declarant with its section-1 credit and section-6 compensation (nullopt: no record).
    void Dichiarante(int codice, const char* cf, const char* cognome, std::optional<double> credito,
                     std::optional<double> compensazione, bool creditoVuoto = false) {
        ASSERT_NO_FATAL_FAILURE(AggiungiDichiarante(codice, cf, cognome, "ANNA"));
        Pds qrx;
        ASSERT_TRUE(qrx.Load("RD4QRX02"));
        ASSERT_GE(qrx.ApriArchivio(0), 0);
        // Writes one section record of the declarant. A missing amount writes no record at all,
        // while `vuoto` writes the record but leaves its amount as Clear set it, so the two cases
        // can be tested apart.
        const auto scrivi = [&](int layout, const char* sezione, const char* campo, std::optional<double> v,
                                bool vuoto) {
            if (!v) return;
            auto r = qrx.Record(layout);
            r->Clear();
            r->Field("QRXTIPOREC").SetValue("A");
            r->Field("QRXCODFIS").SetValue(cf);
            r->Field("QRXTIPORECSEZ").SetValue(sezione);
            r->Field("QRXNUMMOD").SetValue(1);
            if (!vuoto) r->Field(campo).SetValue(*v);
            ASSERT_EQ(r->Save(1), 0);
        };
        scrivi(0, "1", "QRXIMPCRE05", credito, creditoVuoto);
        scrivi(5, "6", "QRX6CRE06", compensazione, false);
    }
    // Every run, even one that stops early, must end with the job inactive and the process holding
    // no semaphore.
    void Esegui() {
        lavori::cRd4Sci job;
        std::int16_t modo = 0;
        Variante p;
        job.Show(modo, p);
        EXPECT_FALSE(job.IsActive());
        EXPECT_EQ(suite::HoldsSemaforoProcesso(), 0);
    }
    // Splits on CR LF and fails if text is left after the last one; an empty report gives no
    // lines.
    static std::vector<std::string> Righe(const std::string& testo) {
        std::vector<std::string> r;
        size_t a = 0;
        for (size_t b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2) r.push_back(testo.substr(a, b - a));
        EXPECT_EQ(a, testo.size()) << "every line ends with CR LF";
        return r;
    }
    std::shared_ptr<suite::VisualizzatoreTestoCopione> visti_;
};

TEST_F(ReportIrapJob, OneDeclarantWithADifferenceGivesEightLinesPrintedThenDeleted) {
    Dichiarante(12, "DCHDDD80A01H501X", "DODICI", 1000, 1500);
    bool fotografata = false, chiusa = false;
    int holds = 0;
    // The semaphore can only be observed from inside the walk, since it is released by the time
    // Show returns.
    lavori::frmProgress::AdOgniPasso([&](lavori::frmProgress& w, int) {
        holds = suite::HoldsSemaforoProcesso();
        if (!fotografata) {
            fotografata = true;
            Fotografa(w, "lavori_irap_avanzamento.png");
            w.close();  // the title bar's close: refused
            chiusa = !w.isVisible();
        }
    });
    Esegui();
    EXPECT_TRUE(fotografata);
    EXPECT_FALSE(chiusa);
    EXPECT_GE(holds, 1);
    // One message means the opening notice alone: the "Nessuna anomalia" box must not follow when
    // a row was listed.
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_EQ(messaggi_->Mostrati()[0].pulsanti, suite::Pulsanti::OK);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo.rfind("Con la presente stampa verranno elencati i dichiaranti \r\n", 0),
              0u);
    ASSERT_EQ(visti_->visti.size(), 1u);
    // Mode 4 prints, unlike ModoMostraTesto, which opens the window.
    EXPECT_EQ(visti_->visti[0].modo, 4);
    EXPECT_EQ(std::filesystem::path(visti_->visti[0].percorso).filename(), "report.txt");
    EXPECT_FALSE(std::filesystem::exists(visti_->visti[0].percorso));
    const auto righe = Righe(visti_->visti[0].contenuto);
    // Six heading lines, one declarant and the closing column line.
    ASSERT_EQ(righe.size(), 8u);
    for (const auto& r : righe) EXPECT_EQ(r.size(), 126u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(righe[i], lavori::TestataIrap()[i]);
    EXPECT_EQ(righe[6], lavori::RigaIrap(12, "DCHDDD80A01H501X", "DODICI", "ANNA", 1000, 1500));
    EXPECT_NE(righe[6].find("          1.000|          1.500|              500|"), std::string::npos);
    EXPECT_EQ(righe[7], lavori::RigaColonneIrap());
    // No override cursor may remain once the job is over.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Five declarants are added out of order and two qualify. Code 13 has equal amounts, 14 has a
// blank credit and 17 has no section 6 record, so all three are left out although 14 and 17 have
// an amount on one side. Code 16 was added first yet comes after 12.
TEST_F(ReportIrapJob, OnlyDifferencesAreListedInTheArchiveOrder) {
    Dichiarante(16, "ZZZMNO80A01H501X", "MINORE", 1500, 1000);
    Dichiarante(13, "UGLUGL80A01H501X", "UGUALE", 800, 800);
    Dichiarante(14, "VUOVUO80A01H501X", "VUOTO", 0, 300, true);
    Dichiarante(17, "SENSEI80A01H501X", "SENZASEI", 700, std::nullopt);
    Dichiarante(12, "DCHDDD80A01H501X", "DODICI", 1000, 1500);
    Esegui();
    ASSERT_EQ(visti_->visti.size(), 1u);
    const auto righe = Righe(visti_->visti[0].contenuto);
    ASSERT_EQ(righe.size(), 9u);
    EXPECT_EQ(righe[6].substr(0, 8), "|    12|");
    EXPECT_EQ(righe[7].substr(0, 8), "|    16|");
    EXPECT_EQ(righe[7].substr(108), "             -500|");
}

// With nothing to list not even the heading is written, so the viewer gets an empty text; the file
// is still deleted afterwards.
TEST_F(ReportIrapJob, NoDifferenceSaysSoAndStillHandsTheEmptyFileOver) {
    Dichiarante(13, "UGLUGL80A01H501X", "UGUALE", 800, 800);
    Esegui();
    ASSERT_EQ(messaggi_->Mostrati().size(), 2u);
    EXPECT_EQ(messaggi_->Mostrati()[1].testo, "Nessuna anomalia riscontrata");
    EXPECT_EQ(messaggi_->Mostrati()[1].titolo, "Situazione Crediti Irap");
    EXPECT_EQ(messaggi_->Mostrati()[1].icona, suite::Icona::Informazione);
    ASSERT_EQ(visti_->visti.size(), 1u);
    EXPECT_EQ(visti_->visti[0].contenuto, "");
    EXPECT_FALSE(std::filesystem::exists(visti_->visti[0].percorso));
}

// The first run stops at the adaptation check, and the state is reset so that the second can stop
// only because of the answer to the box.
TEST_F(ReportIrapJob, NotAdaptedHeldElsewhereOrCancelledDoNothing) {
    Dichiarante(12, "DCHDDD80A01H501X", "DODICI", 1000, 1500);
    suite::StatoServizi().adeguamentoW32 = lavori::NonAdeguato;
    Esegui();
    suite::StatoServizi().adeguamentoW32 = 0;
    EXPECT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_TRUE(visti_->visti.empty());
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbCancel);  // an answer other than OK (the box has OK only)
    Esegui();
    EXPECT_TRUE(visti_->visti.empty());
}

// Without the declarants' archive the count is 0 instead of an error, and the job ends after its
// opening notice, without the "Nessuna anomalia" message.
TEST_F(ReportIrapJob, NoDeclarantRecordWritesShowsAndPrintsNothing) {
    isam::Elimina("/usr/diz4/anag4");
    Esegui();
    EXPECT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_TRUE(visti_->visti.empty());
    EXPECT_EQ(lavori::fnContaDichiaranti(), 0);
}

}  // namespace
