// The substitute or extinct subject dialog on the demo root: NERI FRANCESCA has three heirs
// recorded for the tax year; the other demo declarants have none. Entry and browse mode, the
// keys, the list, the code handed to the return, and a missing descriptor set.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "estinto.h"
#include "sessione_fixture.h"
#include "ui/kelinput.h"

using namespace prova_sessione;

namespace {

constexpr const char* kNeri = "NREFNC68T52A944Y";
constexpr const char* kRossi = "RSSMRA80A01H501U";

void Tasto(QWidget* w, int tasto) {
    QKeyEvent e(QEvent::KeyPress, tasto, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
    Attendi(2);
}

// What the dialog shows: mode, the shown input's text, surname and first name.
std::string Mostrato(frmEstinto& d) {
    auto* input = d.KelInput[d.ModoInserimento() ? 0 : 1];
    return std::string(d.ModoInserimento() ? "inserimento " : "scorrimento ") + input->Editor()->text().toStdString() +
           " " + d.KelDisplay3->Editor()->text().toStdString() + " " + d.KelDisplay2->Editor()->text().toStdString();
}

// Types a code into the entry input and presses Enter, as the user does.
void Digita(frmEstinto& d, const char* codice) {
    d.KelInput[0]->Editor()->setFocus();
    d.KelInput[0]->Editor()->setText(QString::fromUtf8(codice));
    d.KelInput[0]->Editor()->setModified(true);  // as typing leaves it
    Tasto(d.KelInput[0]->Editor(), Qt::Key_Return);
}

}  // namespace

class Estinto : public Sessione {
protected:
    void SetUp() override {
        Sessione::SetUp();
        Avvia();
        messaggi_->Pulisci();
    }
    void TearDown() override {
        dialogo_.reset();
        Pds::ImpostaCartellaDescrittori({});
        Sessione::TearDown();
    }
    frmEstinto& Dialogo() {
        dialogo_ = std::make_unique<frmEstinto>(*f_->m_ClMdi, f_);
        return *dialogo_;
    }
    // Shows the dialog for NERI and runs `azione` on it while it is shown.
    void Mostra(const std::function<void(frmEstinto&)>& azione) {
        ASSERT_TRUE(ApriDirettamente(kNeri));
        frmEstinto& d = Dialogo();
        RispostaModale risposta([&](QDialog& dlg) {
            if (&dlg == &d) azione(d);
        });
        d.MyShow();
        titoli_ = risposta.titoli;
    }
    std::unique_ptr<frmEstinto> dialogo_;
    std::vector<std::string> titoli_;
};

TEST_F(Estinto, AReturnThatAsksNoSubjectGoesOnAtOnce) {
    ASSERT_TRUE(ApriDirettamente(kRossi));
    bool richiesto = true;
    f_->Dichiarazione->RichiestaSoggetto(richiesto);
    EXPECT_FALSE(richiesto);
    RispostaModale risposta;
    frmEstinto& d = Dialogo();
    d.MyShow();
    EXPECT_FALSE(d.Annullato);
    EXPECT_TRUE(risposta.titoli.empty());
    EXPECT_TRUE(messaggi_->Testi().empty());
}

TEST_F(Estinto, EnterOnTheDeclarantsOwnCodeChoosesTheDeclarant) {
    std::string primo;
    Mostra([&](frmEstinto& d) {
        primo = Mostrato(d);
        Tasto(d.KelInput[0]->Editor(), Qt::Key_Return);
    });
    EXPECT_EQ(titoli_, std::vector<std::string>{"Selezione sostituto / sogg. estinto"});
    EXPECT_EQ(primo, std::string("inserimento ") + kNeri + " NERI FRANCESCA");
    EXPECT_FALSE(dialogo_->Annullato);
    EXPECT_EQ(f_->Dichiarazione->CodiceSoggetto(), "");
    EXPECT_EQ(dialogo_->RecordSostituti(), nullptr);  // the archive is closed again
}

TEST_F(Estinto, ATypedCodeBrowsesTheDeclarantsSubjectsAndEscapeGoesBack) {
    std::vector<std::string> visti;
    Mostra([&](frmEstinto& d) {
        // Nothing begins with this code: the declarant again, still in entry mode.
        Digita(d, "NREZZZ");
        visti.push_back(Mostrato(d));
        // A beginning: the first subject at or after it.
        Digita(d, "NREM");
        visti.push_back(Mostrato(d));
        Fotografa(d, "frmEstinto.png");
        Tasto(d.TxtScroll, Qt::Key_Down);
        visti.push_back(Mostrato(d));
        Tasto(d.TxtScroll, Qt::Key_Down);  // the last subject: it stays
        visti.push_back(Mostrato(d));
        d.CmdPrev->click();
        visti.push_back(Mostrato(d));
        d.CmdPrev->click();
        d.CmdPrev->click();  // the first subject: it stays
        visti.push_back(Mostrato(d));
        Tasto(d.TxtScroll, Qt::Key_Escape);
        visti.push_back(Mostrato(d));
        Tasto(d.KelInput[0]->Editor(), Qt::Key_Escape);
    });
    const std::vector<std::string> attesi = {
        std::string("inserimento ") + kNeri + " NERI FRANCESCA",
        "scorrimento NREMRC95A01H501L NERI MARCO",
        "scorrimento NREPLA01C10H501Q NERI PAOLO",
        "scorrimento NREPLA01C10H501Q NERI PAOLO",
        "scorrimento NREMRC95A01H501L NERI MARCO",
        "scorrimento NREGLI98D45H501H NERI GIULIA",
        std::string("inserimento ") + kNeri + " NERI FRANCESCA",
    };
    EXPECT_EQ(visti, attesi);
    EXPECT_TRUE(dialogo_->Annullato);
    EXPECT_TRUE(messaggi_->Testi().empty());
}

TEST_F(Estinto, EnterInBrowseModeHandsTheSubjectToTheReturn) {
    Mostra([&](frmEstinto& d) {
        Digita(d, "NREP");
        Tasto(d.TxtScroll, Qt::Key_Up);
        Tasto(d.TxtScroll, Qt::Key_Return);
    });
    EXPECT_FALSE(dialogo_->Annullato);
    EXPECT_EQ(f_->Dichiarazione->CodiceSoggetto(), "NREMRC95A01H501L");
    EXPECT_FALSE(dialogo_->isVisible());
}

TEST_F(Estinto, ThePickOfTheListConfirmsIt) {
    std::vector<std::string> righe;
    ASSERT_TRUE(ApriDirettamente(kNeri));
    frmEstinto& d = Dialogo();
    RispostaModale risposta([&](QDialog& dlg) {
        if (&dlg == &d) {
            // Posted: the list opens once this answer has returned, and is answered in turn.
            QCoreApplication::postEvent(d.KelInput[0]->Editor(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier));
            return;
        }
        auto* t = dlg.findChild<QTableWidget*>(QStringLiteral("RigheVista"));
        ASSERT_NE(t, nullptr);
        for (int i = 0; i < t->rowCount(); ++i) righe.push_back(t->item(i, 0)->text().toStdString());
        t->selectRow(2);
        dlg.accept();
    });
    d.MyShow();
    EXPECT_EQ(risposta.titoli, (std::vector<std::string>{"Selezione sostituto / sogg. estinto", "Soggetti estinti"}));
    EXPECT_EQ(righe, (std::vector<std::string>{"NREGLI98D45H501H", "NREMRC95A01H501L", "NREPLA01C10H501Q"}));
    EXPECT_FALSE(d.Annullato);
    EXPECT_EQ(f_->Dichiarazione->CodiceSoggetto(), "NREPLA01C10H501Q");
}

TEST_F(Estinto, CancelAndTheCloseBoxRefuseTheLaunch) {
    ASSERT_TRUE(ApriDirettamente(kNeri));
    frmEstinto& d = Dialogo();
    // The same dialog shown twice, as the frame keeps it: "Annulla", then the close box after
    // browsing.
    for (int modo = 0; modo < 2; ++modo) {
        RispostaModale risposta([&](QDialog& dlg) {
            if (&dlg != &d) return;
            Digita(d, "NREG");
            if (modo == 0)
                d.cmdCancel->click();
            else
                d.close();
        });
        d.MyShow();
        EXPECT_EQ(risposta.titoli.size(), 1u) << modo;
        EXPECT_TRUE(d.Annullato) << modo;
        EXPECT_FALSE(d.isVisible()) << modo;
        EXPECT_EQ(d.RecordSostituti(), nullptr) << modo;
    }
}

TEST_F(Estinto, WithoutItsDescriptorSetTheLaunchIsRefusedWithAMessage) {
    const auto cartella = base_ / "descrittori_rotti";
    std::filesystem::create_directories(cartella);
    std::ofstream(cartella / "rd7quu03.x") << "non un descrittore\n";
    Pds::ImpostaCartellaDescrittori(cartella);
    ASSERT_TRUE(ApriDirettamente(kNeri));
    RispostaModale risposta;
    frmEstinto& d = Dialogo();
    d.MyShow();
    EXPECT_TRUE(d.Annullato);
    EXPECT_TRUE(risposta.titoli.empty());
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"L'archivio dei sostituti e dei soggetti estinti non è "
                                                           "disponibile: il quadro non può essere aperto."});
    EXPECT_EQ(d.RecordSostituti(), nullptr);
}

TEST_F(Estinto, ADeclarantWithoutYearTakesTheOfficeYearFirst) {
    ASSERT_TRUE(ApriDirettamente(kNeri));
    f_->m_ClMdi->DichiaranteCorrente().Anno(0);
    RispostaModale risposta([](QDialog& dlg) { dlg.reject(); });
    frmEstinto& d = Dialogo();
    d.MyShow();
    EXPECT_EQ(f_->m_ClMdi->DichiaranteCorrente().Anno(), rilascio::AnnoImposta);
    EXPECT_EQ(f_->Dichiarazione->Anno(), rilascio::AnnoImposta);
    // With the year back, the return asks for NERI's subjects: the dialog was shown.
    EXPECT_EQ(risposta.titoli, std::vector<std::string>{"Selezione sostituto / sogg. estinto"});
    EXPECT_TRUE(d.Annullato);
}

TEST_F(Estinto, TheQuadroLaunchWaitsForTheChoice) {
    ASSERT_TRUE(ApriDirettamente(kNeri));
    {
        RispostaModale annulla([](QDialog& d) {
            if (auto* e = qobject_cast<frmEstinto*>(&d)) e->cmdCancel->click();
        });
        EXPECT_FALSE(f_->sq->LanciaQuadro("740_RN"));
        EXPECT_EQ(annulla.titoli, std::vector<std::string>{"Selezione sostituto / sogg. estinto"});
    }
    EXPECT_EQ(FinestraForm(), nullptr);
    {
        RispostaModale sceglie([](QDialog& d) {
            auto* e = qobject_cast<frmEstinto*>(&d);
            if (!e) return;
            Digita(*e, "NREM");
            e->CmdOKEs->click();
        });
        EXPECT_TRUE(f_->sq->LanciaQuadro("740_RN"));
        Attendi();
    }
    EXPECT_EQ(f_->Dichiarazione->CodiceSoggetto(), "NREMRC95A01H501L");
    EXPECT_NE(FinestraForm(), nullptr);
}
