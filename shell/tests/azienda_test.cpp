// The declarant dialog "Selezione Dichiarante" on its own: its prerequisite, its buttons and
// keys, and the record lock it takes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "kel32/kel32.h"
#include "sessione_fixture.h"

using namespace prova_sessione;

class DialogoAzienda : public Sessione {
protected:
    void SetUp() override {
        Sessione::SetUp();
        Avvia();
        messaggi_->Pulisci();
        dialogo_ = std::make_unique<frmAzienda>(*f_->m_ClMdi);
    }
    void TearDown() override {
        dialogo_.reset();
        Sessione::TearDown();
    }
    std::unique_ptr<frmAzienda> dialogo_;
};

TEST_F(DialogoAzienda, SenzaPersonalizzazioneDelloStudioNonSiMostra) {
    // The office record of the income returns removed.
    EliminaRecord("rd4stu01", {{"STKEY", "redd"}});
    RispostaModale risposta;
    dialogo_->MyShow();
    EXPECT_TRUE(risposta.titoli.empty());
    EXPECT_TRUE(dialogo_->Cancel());
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Non è stata inserita la personalizzazione dello studio."});
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione");
}

TEST_F(DialogoAzienda, OKSoloSuUnaRigaEInvioCercaNellaRicerca) {
    bool okPrima = true, cercaPrima = false, okDopo = false, cercaDopo = true, defaultDopo = false;
    RispostaModale risposta([&](QDialog&) {
        okPrima = dialogo_->cmdOK->isEnabled();
        cercaPrima = dialogo_->CmdCerca->isEnabled();
        // Cerca searches what is typed, by the key chosen; the first row is selected.
        auto* testo = dialogo_->MioMReq1()->findChild<QLineEdit*>();
        auto* chiave = dialogo_->MioMReq1()->findChild<QComboBox*>();
        chiave->setCurrentIndex(1);  // "Ragione sociale"
        testo->setText(QStringLiteral("ROSSI"));
        dialogo_->CmdCerca->click();
        okDopo = dialogo_->cmdOK->isEnabled();
        cercaDopo = dialogo_->CmdCerca->isEnabled();
        defaultDopo = dialogo_->cmdOK->isDefault();
        dialogo_->cmdOK->click();
    });
    dialogo_->MyShow();
    EXPECT_TRUE(okPrima == false && cercaPrima == true);
    EXPECT_TRUE(okDopo && !cercaDopo && defaultDopo);
    EXPECT_FALSE(dialogo_->Cancel());
    EXPECT_EQ(dialogo_->NewDichiarante.CodiceFiscale(), "RSSMRA80A01H501U");
    EXPECT_EQ(dialogo_->NewDichiarante.CodiceAzienda(), 7);
    EXPECT_EQ(dialogo_->NewDichiarante.Anno(), rilascio::AnnoImposta);  // STCOO2LP of office record 2
    EXPECT_EQ(dialogo_->pbAnagrafica.substr(0, 17), "ARSSMRA80A01H501U");
    EXPECT_TRUE(dialogo_->LockAperto());
    EXPECT_EQ(StatoBlocco("RSSMRA80A01H501U"), -2);
    // The lock goes with bEndLock, once.
    EXPECT_TRUE(dialogo_->bEndLock());
    EXPECT_FALSE(dialogo_->bEndLock());
    EXPECT_EQ(StatoBlocco("RSSMRA80A01H501U"), 0);
}

TEST_F(DialogoAzienda, AnnullaEscELaChiusuraDellaFinestraAnnullano) {
    struct Caso {
        const char* come;
        std::function<void(frmAzienda&)> azione;
    } casi[] = {
        {"Annulla", [](frmAzienda& d) { d.cmdCancel->click(); }},
        {"Esc", [](frmAzienda& d) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&d, &esc);
         }},
        {"chiusura", [](frmAzienda& d) { d.close(); }},
    };
    for (const auto& c : casi) {
        RispostaModale risposta([&](QDialog&) { c.azione(*dialogo_); });
        dialogo_->MyShow();
        EXPECT_EQ(risposta.titoli.size(), 1u) << c.come;
        EXPECT_TRUE(dialogo_->Cancel()) << c.come;
        EXPECT_FALSE(dialogo_->isVisible()) << c.come;
    }
    // Esc while the search text is being typed clears it and stays with the dialog.
    bool visibileDopoEsc = false;
    RispostaModale risposta([&](QDialog&) {
        auto* testo = dialogo_->MioMReq1()->findChild<QLineEdit*>();
        testo->setFocus();
        testo->setText(QStringLiteral("ROS"));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(testo, &esc);
        visibileDopoEsc = dialogo_->isVisible() && testo->text().isEmpty();
        dialogo_->cmdCancel->click();
    });
    dialogo_->MyShow();
    EXPECT_TRUE(visibileDopoEsc);
}

TEST_F(DialogoAzienda, IlBloccoRifiutaUnDichiaranteTenutoAltroveOMancante) {
    ::Dichiarante d;
    d.CodiceFiscale("RSSMRA80A01H501U");
    // Held by another workstation (another handle, for the record layer).
    frmAzienda altro(*f_->m_ClMdi);
    ASSERT_EQ(altro.fnControllaLock(d), 0);
    EXPECT_EQ(dialogo_->fnControllaLock(d), -2);
    EXPECT_EQ(dialogo_->BloccoCorrente().MotivoRifiuto().rfind("Il dichiarante è in uso su un'altra postazione (postazione ", 0),
              0u);
    // Missing.
    d.CodiceFiscale("XXXXXX00X00X000X");
    EXPECT_EQ(dialogo_->fnControllaLock(d), -2);
    EXPECT_EQ(dialogo_->BloccoCorrente().MotivoRifiuto().rfind("Il record anagrafico del dichiarante non è stato trovato", 0),
              0u);
    // A procedure without a lock: 0, nothing open, nothing to release.
    f_->m_ClMdi->Procedura = 7;
    EXPECT_EQ(dialogo_->fnControllaLock(d), 0);
    EXPECT_FALSE(dialogo_->LockAperto());
    EXPECT_FALSE(dialogo_->bEndLock());
    // A lock archive that does not open refuses the declarant (the company archive is
    // removed from this root).
    f_->m_ClMdi->Procedura = 6;
    std::filesystem::remove(*suite::RisolviArchivio("/usr/red6/anag6", suite::ModoNome::Semplice) += ".db");
    d.CodiceFiscale("01234567897");
    EXPECT_NE(dialogo_->fnControllaLock(d), 0);
    EXPECT_FALSE(dialogo_->LockAperto());
    f_->m_ClMdi->Procedura = 4;
}

TEST_F(DialogoAzienda, UnaRigaColCodiceZeroRiproponeIlDialogo) {
    // A declarant of the archive whose record holds the code 0.
    ScriviRecord("rd4anag4", {{"D4TR", "A"}, {"D4COFI", "ZZZZZZ00Z00Z000Z"}, {"D4CODICE", "0"}, {"D4COGNOME", "ZETA"}});
    int mostrato = 0;
    RispostaModale risposta([&](QDialog& d) {
        auto* a = qobject_cast<frmAzienda*>(&d);
        const char* nome = ++mostrato == 1 ? "ZETA" : "ROSSI";
        a->MioMReq1()->Cerca(1, QString::fromUtf8(nome));
        a->MioMReq1()->SelezionaRiga(0);
        a->cmdOK->click();
    });
    Variante nessuno = Variante::Mancante();
    f_->RunModule("REDD", "SceltaQuadri", 0, nessuno);
    EXPECT_EQ(mostrato, 2);
    EXPECT_EQ(f_->m_ClMdi->DichiaranteCorrente().CodiceFiscale(), "RSSMRA80A01H501U");
}

// The search list shows its columns whole (headings, tax codes, names) and the dialog is wide
// enough for them; the notice shows its sign.
TEST_F(DialogoAzienda, LeColonneDellaRicercaSiVedonoIntere) {
    std::vector<std::string> tagliate;
    int larghezzaColonne = 0, vista = 0;
    bool icona = false;
    RispostaModale risposta([&](QDialog& d) {
        dialogo_->MioMReq1()->findChild<QComboBox*>()->setCurrentIndex(1);  // "Ragione sociale"
        dialogo_->MioMReq1()->findChild<QLineEdit*>()->setText(QStringLiteral("R"));
        dialogo_->CmdCerca->click();
        QApplication::processEvents();
        auto* t = dialogo_->MioMReq1()->findChild<QTableWidget*>();
        for (int c = 0; c < t->columnCount(); ++c) {
            larghezzaColonne += t->columnWidth(c);
            const QString testa = t->horizontalHeaderItem(c) ? t->horizontalHeaderItem(c)->text() : QString();
            if (t->horizontalHeader()->fontMetrics().horizontalAdvance(testa) > t->columnWidth(c))
                tagliate.push_back("heading " + testa.toStdString());
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, c) && t->fontMetrics().horizontalAdvance(t->item(r, c)->text()) > t->columnWidth(c))
                    tagliate.push_back(t->item(r, c)->text().toStdString());
        }
        vista = t->viewport()->width();
        if (auto* img = dialogo_->findChild<QLabel*>(QStringLiteral("Image1"))) icona = !img->pixmap().isNull();
        Fotografa(*dialogo_, "selezione_dichiarante_colonne.png");
        d.reject();
    });
    dialogo_->MyShow();
    EXPECT_EQ(tagliate, std::vector<std::string>{});
    EXPECT_LE(larghezzaColonne, vista);
    EXPECT_TRUE(icona);
}
