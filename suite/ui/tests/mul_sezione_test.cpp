#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>

#include "pannello_prova.h"
#include "pannello_prova_quadro.h"
#include "ui/host.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/ucredquadrimul.h"

using namespace suite::ui;
using prova_quadro::Campo;

namespace {

class MulSezioneTest : public prova_quadro::AmbienteQuadro {
protected:
    void Apri() {
        host_ = HostQuadro::Apri(area_, dich_.get(), "PRV_OS");
        ASSERT_NE(host_, nullptr) << (msg_->Testi().empty() ? "" : msg_->Testi().back());
        mul_ = host_->MulCorrente();
        ASSERT_NE(mul_, nullptr);
        ASSERT_TRUE(mul_->Attaccato());
    }
    void Scrivi(const std::string& macro, const QString& testo) {
        KelInput* c = Campo(mul_->Pannello(), macro);
        ASSERT_NE(c, nullptr) << macro;
        prova::Digita(c->Editor(), testo);
        prova::Invio(c->Editor());
    }
    QString Mostrato() { return Campo(mul_->Pannello(), "PRDESCR")->Editor()->text(); }

    HostQuadro* host_ = nullptr;
    ucRedQuadriMul* mul_ = nullptr;
};

TEST_F(MulSezioneTest, TheHostShowsTheSectionTabAndLeavesOutNoload) {
    Apri();
    ASSERT_EQ(host_->Schede()->count(), 1);
    EXPECT_EQ(host_->Schede()->tabText(0), QStringLiteral("Sezione I"));
    EXPECT_EQ(host_->Schede()->tabToolTip(0), QStringLiteral("Elementi della sezione I"));
    EXPECT_EQ(mul_->chiavequadro(), "PRV_OS1");
    EXPECT_EQ(mul_->dicfilename(), "PRV");
    // No element yet: a new one is prepared, numbered after the (empty) list.
    EXPECT_TRUE(mul_->ElementoNuovo());
    EXPECT_EQ(mul_->nElementi(), 0);
    EXPECT_EQ(mul_->nElemento(), 1);
    EXPECT_TRUE(host_->ChiamaPanelChanged());
}

// Three elements are added and saved, walked in key order and one is deleted.
TEST_F(MulSezioneTest, AddsSavesWalksAndDeletesThreeElements) {
    Apri();
    const QString testi[] = {QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre")};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            ASSERT_TRUE(mul_->Nuovo());
        }
        Scrivi("PRDESCR", testi[i]);
        Scrivi("PRIMPORTO", QStringLiteral("%1,00").arg(i + 1));
        ASSERT_TRUE(mul_->Salva());
        EXPECT_EQ(mul_->nElementi(), i + 1);
        EXPECT_EQ(mul_->nElemento(), i + 1);
        EXPECT_FALSE(mul_->ElementoNuovo());
        // The saved buffer handed back is the record as the archive holds it.
        std::string testo;
        std::string archivio = LeggiRecord('1', i + 1, &testo);
        EXPECT_EQ(testo, testi[i].toStdString());
        EXPECT_EQ(mul_->UltimoSalvato().substr(0, 128), archivio.substr(0, 128));
    }
    EXPECT_EQ(ContaRecord('1'), 3);
    EXPECT_EQ(ContaRecord('A'), 0);  // the section's records only

    ASSERT_TRUE(mul_->Primo());
    EXPECT_EQ(Mostrato(), QStringLiteral("Uno"));
    ASSERT_TRUE(mul_->Successivo());
    EXPECT_EQ(Mostrato(), QStringLiteral("Due"));
    EXPECT_EQ(mul_->nElemento(), 2);
    ASSERT_TRUE(mul_->Ultimo());
    EXPECT_EQ(Mostrato(), QStringLiteral("Tre"));
    EXPECT_FALSE(mul_->Successivo());
    ASSERT_TRUE(mul_->Precedente());
    EXPECT_EQ(Mostrato(), QStringLiteral("Due"));

    // Deleting the second element: confirmed, removed, the hook runs on an instance of its own.
    msg_->Pulisci();
    msg_->Accoda(suite::vbYes);
    ASSERT_TRUE(mul_->Cancella());
    ASSERT_EQ(msg_->Mostrati().size(), 1u);
    EXPECT_EQ(msg_->Mostrati()[0].pulsanti, suite::Pulsanti::SiNo);
    EXPECT_EQ(msg_->Mostrati()[0].predefinito, 1);
    EXPECT_TRUE(LeggiRecord('1', 2).empty());
    EXPECT_EQ(mul_->nElementi(), 2);
    EXPECT_EQ(Mostrato(), QStringLiteral("Tre"));
    ASSERT_EQ(prova_quadro::Cancellazioni().size(), 1u);
    const auto& c = prova_quadro::Cancellazioni()[0];
    EXPECT_EQ(c.chiave, "PRV_OS1");
    EXPECT_FALSE(c.conInitUSC);
    EXPECT_EQ(c.buffer.substr(20, 3), "Due");
    // The panel shown still has its record.
    EXPECT_FALSE(mul_->Pannello()->BufferCorrente().empty());

    // A declined confirmation deletes nothing.
    msg_->Accoda(suite::vbNo);
    EXPECT_FALSE(mul_->Cancella());
    EXPECT_EQ(ContaRecord('1'), 2);

    // The other two go as well; the section is left with a new element.
    msg_->Accoda(suite::vbYes);
    ASSERT_TRUE(mul_->Cancella());
    EXPECT_EQ(Mostrato(), QStringLiteral("Uno"));
    msg_->Accoda(suite::vbYes);
    ASSERT_TRUE(mul_->Cancella());
    EXPECT_EQ(ContaRecord('1'), 0);
    EXPECT_EQ(prova_quadro::Cancellazioni().size(), 3u);
    EXPECT_TRUE(mul_->ElementoNuovo());
    EXPECT_EQ(mul_->nElementi(), 0);
    EXPECT_EQ(Mostrato(), QString());
}

// The host's CHECKFIELDS on a section checks every element, each message under its number.
TEST_F(MulSezioneTest, CheckFieldsChecksEveryElementOfTheSection) {
    ScriviRecord('1', 1, "Completo");
    ScriviRecord('1', 2, "");
    ScriviRecord('1', 3, "Anche questo");
    Apri();
    EXPECT_EQ(Mostrato(), QStringLiteral("Completo"));
    EXPECT_FALSE(host_->EseguiVerbo("CHECKFIELDS"));
    Log* log = host_->Scroller()->Log();
    ASSERT_EQ(log->Messaggi().size(), 1);
    EXPECT_EQ(log->Messaggi()[0].elemento, 2);
    EXPECT_EQ(log->Messaggi()[0].campo, QStringLiteral("PRDESCR"));
    // The element shown is still the one loaded, its record untouched by the checks.
    EXPECT_EQ(Mostrato(), QStringLiteral("Completo"));
    EXPECT_FALSE(mul_->Pannello()->Changed());
}

TEST_F(MulSezioneTest, ABlockingLogStopsTheSubPanelsSave) {
    Apri();
    Scrivi("PRIMPORTO", QStringLiteral("5,00"));  // no description: an error of the checks
    EXPECT_FALSE(mul_->Salva());
    EXPECT_EQ(ContaRecord('1'), 0);
    Log* log = host_->Scroller()->Log();
    ASSERT_EQ(log->Messaggi().size(), 1);
    EXPECT_EQ(log->Messaggi()[0].campo, QStringLiteral("PRDESCR"));
    EXPECT_TRUE(mul_->ElementoNuovo());
    // Through the host too: nothing written, the quadro stays open.
    EXPECT_FALSE(host_->EseguiVerbo("SAVE"));
    EXPECT_FALSE(host_->Chiuso());
    // With the description the host's SAVE writes through the section and closes.
    Scrivi("PRDESCR", QStringLiteral("Completo"));
    EXPECT_TRUE(host_->EseguiVerbo("SAVE"));
    EXPECT_EQ(ContaRecord('1'), 1);
    EXPECT_TRUE(host_->Chiuso());
}

TEST_F(MulSezioneTest, LeavingAChangedElementAsks) {
    ScriviRecord('1', 1, "Primo");
    ScriviRecord('1', 2, "Secondo");
    Apri();
    EXPECT_EQ(Mostrato(), QStringLiteral("Primo"));
    Scrivi("PRDESCR", QStringLiteral("Modificato"));
    msg_->Accoda(suite::vbCancel);
    EXPECT_FALSE(mul_->Successivo());
    EXPECT_EQ(Mostrato(), QStringLiteral("Modificato"));
    EXPECT_EQ(msg_->Mostrati().back().testo, "I dati risultano essere variati. Si desidera effettuare il salvataggio?");
    msg_->Accoda(suite::vbYes);
    EXPECT_TRUE(mul_->Successivo());
    EXPECT_EQ(Mostrato(), QStringLiteral("Secondo"));
    std::string testo;
    LeggiRecord('1', 1, &testo);
    EXPECT_EQ(testo, "Modificato");
}

TEST_F(MulSezioneTest, ControllaCancellazioneCanRefuse) {
    ScriviRecord('1', 1, "Collegato");
    Apri();
    prova_quadro::TestoBloccato() = "Collegato";
    msg_->Pulisci();
    EXPECT_FALSE(mul_->Cancella());
    ASSERT_EQ(msg_->Mostrati().size(), 1u);  // the panel's own message, no confirmation
    EXPECT_EQ(msg_->Mostrati()[0].testo, "Elemento collegato: impossibile cancellarlo.");
    EXPECT_EQ(ContaRecord('1'), 1);
}

TEST_F(MulSezioneTest, SubPanelChangesReachTheHostingPanelAndVerbsRoute) {
    ScriviRecord('1', 1, "Primo");
    Apri();
    prova_quadro::Diario().clear();
    Scrivi("PRDESCR", QStringLiteral("Altro"));
    auto& d = prova_quadro::Diario();
    EXPECT_NE(std::find(d.begin(), d.end(), "ucProvaOsp.AggiornaDati"), d.end());
    EXPECT_GT(host_->ChiamateIcona(), 0);
    // The host's verbs on a section tab go to the section's sub-panel.
    d.clear();
    EXPECT_TRUE(host_->EseguiVerbo("SAVECONTINUE"));
    EXPECT_NE(std::find(d.begin(), d.end(), "ucProvaSez.Execute SAVECONTINUE 0"), d.end());
    EXPECT_NE(std::find(d.begin(), d.end(), "ucProvaOsp.Execute SAVECONTINUE"), d.end());
    EXPECT_NE(std::find(d.begin(), d.end(), "ucProvaOsp.PanelChanged"), d.end());
    // The command member hands a verb and a Boolean to the sub-panel.
    d.clear();
    EXPECT_TRUE(mul_->Execute("ABILITADISABILITACAMPI", true));
    EXPECT_EQ(d.back(), "ucProvaSez.Execute ABILITADISABILITACAMPI -1");
}

TEST_F(MulSezioneTest, DeletingTheWholeSection) {
    ScriviRecord('1', 1, "Uno");
    ScriviRecord('1', 2, "Due");
    ScriviRecord('A', 1, "Del quadro");
    Apri();
    msg_->Accoda(suite::vbYes);
    EXPECT_TRUE(mul_->CancellaSezione());
    EXPECT_EQ(ContaRecord('1'), 0);
    EXPECT_EQ(ContaRecord('A'), 1);
    EXPECT_EQ(prova_quadro::Cancellazioni().size(), 2u);
    EXPECT_TRUE(mul_->ElementoNuovo());
}

TEST_F(MulSezioneTest, ExternalTableDescription) {
    Apri();
    mul_->ExternTables(1);
    mul_->Table(1).Archivio.sNomeArchivio = "/usr/red6/qop";
    mul_->Table(1).RecordKeys.Item(4).sValore = std::string("\0\1", 2);
    mul_->Table(1).RecordKeys.Item(2).sMacro = "QQCOFI";
    mul_->Table(1).IndiceCampi.Item(3).nSpiazAlt = 26;
    EXPECT_EQ(mul_->ExternTables(), 1);
    EXPECT_EQ(mul_->Table(1).RecordKeys.Count(), 4);
    EXPECT_EQ(mul_->Table(1).RecordKeys.Item(4).sValore.size(), 2u);
    EXPECT_EQ(mul_->Table(1).IndiceCampi.Item(3).nSpiazAlt, 26);
}

TEST_F(MulSezioneTest, ScreenshotOfAHostedSection) {
    ScriviRecord('1', 1, "Nave Aurora", "15000.00");
    ScriviRecord('1', 2, "Nave Borea", "8200.50");
    Apri();
    host_->showMaximized();
    ASSERT_TRUE(mul_->Successivo());
    QApplication::processEvents();
    // The hosting panel's bar is a colour band of its own: the host writes the quadro's caption.
    auto* titolo = host_->findChild<QLabel*>(QStringLiteral("TitoloQuadro"));
    ASSERT_NE(titolo, nullptr);
    EXPECT_EQ(titolo->text().toStdString(), "Quadro OS - Opzioni e sezioni");
    EXPECT_EQ(titolo->text().toStdString(), host_->Titolo());
    EXPECT_TRUE(titolo->isVisible());
    EXPECT_EQ(titolo->palette().color(QPalette::WindowText), QColor(Qt::white));
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    ASSERT_TRUE(frame_->grab().save(QStringLiteral(REDDITI_ARTEFATTI "/host_sezione.png")));
}

}  // namespace
