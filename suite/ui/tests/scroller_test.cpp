/*
 * Exercises the message boxes, progress window, text viewer, message log, info panel and cell grid
 * as a user would, then reads back widgets and record fields. Modal dialogs block the caller, so
 * those tests arm a timer beforehand and answer from within the dialog's own event loop. The
 * message services are process-wide, which is why tests that install them hand nullptr back at the
 * end. Grid and form tests share the fixture's record rec_: an edited cell writes its field, and a
 * changed field refreshes its cell. The last test fills a whole form and saves two pictures of it
 * for a person to look at.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/cp1252.h"
#include "pannello_prova.h"
#include "ui/kelcontrolli.h"
#include "ui/kelspread.h"
#include "ui/messaggi_qt.h"
#include "ui/scroller.h"

using namespace suite::ui;

namespace {

// ---- message boxes ------------------------------------------------------------------------------

struct CasoBox {
    suite::Pulsanti pulsanti;
    // Zero-based position of the default button within captions: OKAnnulla with 1 makes "Annulla"
    // the default.
    int predefinito;
    // Captions in the order of the button set, the order that both predefinito and clic count in,
    // whatever order the dialog lays them out in.
    QStringList captions;
    QString predefinita;
    int clic;  // index of the button clicked
    // What MostraMessaggio must return for that click: SiNoAnnulla with clic 2 presses "Annulla"
    // and gives vbCancel.
    int risposta;
};

TEST(MessaggiQt, BoxesHaveTheItalianButtonsTheDefaultAndTheAnswer) {
    suite::InstallaServizioMessaggi(std::make_shared<ServizioMessaggiQt>());
    const CasoBox casi[] = {
        {suite::Pulsanti::OK, 0, {"OK"}, "OK", 0, suite::vbOK},
        {suite::Pulsanti::OKAnnulla, 1, {"OK", "Annulla"}, "Annulla", 0, suite::vbOK},
        {suite::Pulsanti::SiNo, 1, {"Sì", "No"}, "No", 0, suite::vbYes},
        {suite::Pulsanti::SiNoAnnulla, 0, {"Sì", "No", "Annulla"}, "Sì", 2, suite::vbCancel},
        {suite::Pulsanti::RiprovaAnnulla, 0, {"Riprova", "Annulla"}, "Riprova", 0, suite::vbRetry},
        {suite::Pulsanti::InterrompiRiprovaIgnora, 2, {"Interrompi", "Riprova", "Ignora"}, "Ignora", 1, suite::vbRetry},
    };
    // The box is expected to take the active window as its parent, so a shown and activated window
    // has to exist before the first message.
    QWidget finestra;
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.predefinita.toStdString());
        QStringList visti;
        QString predefinita, titolo, testo;
        // The starting values differ from the expected ones, so a callback that did not run fails
        // the checks below instead of passing unnoticed.
        QMessageBox::Icon icona = QMessageBox::NoIcon;
        QWidget* padre = nullptr;
        // A zero timer fires once the box's nested event loop runs. Capturing the locals by
        // reference works because MostraMessaggio returns after the click, while they are still
        // alive.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Inside a lambda this assertion leaves the lambda alone, not the test; the checks
            // after the call still run.
            ASSERT_NE(box, nullptr);
            for (auto* b : box->buttons()) visti << b->text();
            predefinita = box->defaultButton() ? box->defaultButton()->text() : QString();
            titolo = box->windowTitle();
            testo = box->text();
            icona = box->icon();
            padre = box->parentWidget();
            // Buttons in the order of the set, whatever the style's layout.
            QList<QAbstractButton*> ordinati;
            // Walking the captions in the outer loop sorts the buttons into set order: for
            // InterrompiRiprovaIgnora, index 1 is then "Riprova", which answers vbRetry.
            for (const QString& cap : c.captions)
                for (auto* b : box->buttons())
                    if (b->text() == cap) ordinati << b;
            // The click comes last because it closes the box and lets the blocked call return;
            // everything to be checked has been copied out by then.
            ordinati[c.clic]->click();
        });
        // The text carries a CR LF and a tag on purpose: the line break must arrive as a plain LF
        // and the tag must stay visible as typed, not turn into bold.
        int r = suite::MostraMessaggio("Riga uno\r\nriga <b>due</b>", c.pulsanti, suite::Icona::Domanda,
                                       "Quadro NR", c.predefinito);
        EXPECT_EQ(r, c.risposta);
        // Both lists are sorted so that the comparison is about which buttons exist, not where the
        // platform style puts them.
        visti.sort();
        QStringList attesi = c.captions;
        attesi.sort();
        EXPECT_EQ(visti, attesi);
        EXPECT_EQ(predefinita, c.predefinita);
        EXPECT_EQ(titolo, QStringLiteral("Quadro NR"));
        EXPECT_EQ(testo, QStringLiteral("Riga uno\nriga <b>due</b>"));
        EXPECT_EQ(icona, QMessageBox::Question);
        EXPECT_EQ(padre, &finestra);
    }
    suite::InstallaServizioMessaggi(nullptr);
}

// CreaMessageBox builds the box without showing it, so its properties can be read with no event
// loop, and RispostaDi is asked about a box on which no button was clicked.
TEST(MessaggiQt, EscapeAndEmptyTitle) {
    suite::Messaggio m;
    m.testo = "x";
    m.pulsanti = suite::Pulsanti::SiNoAnnulla;
    m.icona = suite::Icona::Critico;
    // The test owns the returned box and deletes it through the unique_ptr.
    std::unique_ptr<QMessageBox> box(CreaMessageBox(m));
    // The message was given no title, so the box falls back to this one.
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Redditi"));
    ASSERT_NE(box->escapeButton(), nullptr);
    EXPECT_EQ(box->escapeButton()->text(), QStringLiteral("Annulla"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    // Closed without a button: Cancel when the set has it, else the default.
    EXPECT_EQ(RispostaDi(*box, m), suite::vbCancel);
    // SiNo has no cancel button, so closing falls to the default: index 1 of Sì, No is No, hence
    // vbNo.
    m.pulsanti = suite::Pulsanti::SiNo;
    m.predefinito = 1;
    std::unique_ptr<QMessageBox> box2(CreaMessageBox(m));
    EXPECT_EQ(RispostaDi(*box2, m), suite::vbNo);
}

TEST(MessaggiQt, ProgressWindowShowsItsRows) {
    InstallaServiziQt();
    auto& f = suite::FinestraAvanzamentoCorrente();
    f.Apri(5, 10, 3, 40, "Elaborazione");
    // Stampa counts rows from 1 while the label list below counts from 0, so row 2 is read back as
    // righe[1].
    f.Stampa(2, 1, 0, "Dichiarante 12 di 40");
    f.Stampa(99, 1, 0, "ultima");  // past the last row: the last row
    QDialog* d = nullptr;
    // Apri returns with the window still open, so no timer is needed; the dialog is found by title
    // among the visible top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Elaborazione")) d = qobject_cast<QDialog*>(w);
    // A fatal check, since the following lines dereference d; the size check after it likewise
    // guards the indexing.
    ASSERT_NE(d, nullptr);
    auto righe = d->findChildren<QLabel*>();
    ASSERT_EQ(righe.size(), 3);
    EXPECT_EQ(righe[1]->text(), QStringLiteral("Dichiarante 12 di 40"));
    EXPECT_EQ(righe[2]->text(), QStringLiteral("ultima"));
    f.Chiudi();
    // Lets events left over from closing the window be handled before the services are taken away.
    QApplication::processEvents();
    suite::InstallaServizioMessaggi(nullptr);
    suite::InstallaFinestraAvanzamento(nullptr);
    suite::InstallaVisualizzatoreTesto(nullptr);
}

// The text viewer: a report under its writer's title (the path when it gives none), read as UTF-8
// when its bytes are UTF-8 (this system's reports) and as CP1252 otherwise (the suite's files).
TEST(MessaggiQt, TextViewerTitleAndEncoding) {
    InstallaServiziQt();
    char cartella[] = "/tmp/visualizzatore_XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so the path has to be a writable array
    // and not a pointer to a literal.
    ASSERT_NE(mkdtemp(cartella), nullptr);
    const std::string utf8 = std::string(cartella) + "/utf8.txt", cp1252 = std::string(cartella) + "/cp1252.txt";
    // The two escaped bytes are "è" in UTF-8. The temporary stream closes at the end of the
    // statement, so the file is complete before the viewer opens it.
    std::ofstream(utf8) << "Di seguito la lista per cui \xC3\xA8 necessario riconfermare\n";
    // E0 is "à" in CP1252. In UTF-8 it would open a three-byte sequence, and the space after it
    // cannot continue one, so the file is not valid UTF-8 and must take the CP1252 path.
    std::ofstream(cp1252) << "Societ\xE0 agricola\n";
    struct Caso {
        std::string percorso, titolo, titoloAtteso, testoAtteso;
    };
    const Caso casi[] = {
        {utf8, "Quadro RU da riconfermare", "Quadro RU da riconfermare", "Di seguito la lista per cui è necessario riconfermare"},
        {cp1252, "", cp1252, "Società agricola"},
    };
    for (const auto& c : casi) {
        QString titolo, testo;
        QTimer t;
        // Unlike a single shot, this timer keeps ticking: a tick that comes before the dialog is
        // modal returns and the next one tries again. Accepting the dialog ends Mostra.
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            titolo = d->windowTitle();
            // If the dialog had no text widget, testo would stay empty and the comparison below
            // would fail.
            if (auto* e = d->findChild<QPlainTextEdit*>()) testo = e->toPlainText();
            d->accept();
        });
        t.start(5);
        EXPECT_EQ(suite::VisualizzatoreTestoCorrente().Mostra(c.percorso, 2064, c.titolo), 0);
        EXPECT_EQ(titolo.toStdString(), c.titoloAtteso);
        // Trimmed because the files end with a newline that the expected texts leave out.
        EXPECT_EQ(testo.trimmed().toStdString(), c.testoAtteso);
    }
    std::filesystem::remove_all(cartella);
    suite::InstallaServizioMessaggi(nullptr);
    suite::InstallaFinestraAvanzamento(nullptr);
    suite::InstallaVisualizzatoreTesto(nullptr);
}

// ---- message log ---------------------------------------------------------------------------------

TEST(LogMessaggi, ShowStopsASaveOnlyForErrors) {
    // Levels 1 and 2 stop the save, while 0, 3 and 7 let it through. One stopping level is enough
    // wherever it stands: {7, 2} and {3, 1, 7} both answer false.
    struct Caso {
        std::vector<int> livelli;
        bool risposta;
    };
    const Caso casi[] = {
        {{}, true}, {{3}, true}, {{7, 3, 0}, true}, {{1}, false}, {{2}, false}, {{7, 2}, false}, {{3, 1, 7}, false},
    };
    for (const auto& c : casi) {
        Log log;
        for (int l : c.livelli) log.AddMessaggio(l, QStringLiteral("messaggio"));
        EXPECT_EQ(log.Show(), c.risposta);
        // Show also lists the messages still waiting, so the count is right here without a call to
        // SynchMessages.
        EXPECT_EQ(log.Mostrati(), static_cast<int>(c.livelli.size()));
        log.ClearMessages();
        // An emptied log has nothing to object to, even when the same log answered false a moment
        // earlier.
        EXPECT_TRUE(log.Show());
        EXPECT_EQ(log.Mostrati(), 0);
    }
}

// AddMessaggio queues a message without touching the list: until SynchMessages the count stays 0
// and the panel stays on page 0.
TEST(LogMessaggi, MessagesAreFiledAndShownAfterSynch) {
    ucScroller s;
    Log* log = s.InfoPanel()->Log();
    // The list shows the part of the section name ahead of the "@", so the top row reads "Sezione
    // IA" without the range in brackets.
    log->setActiveSection(QStringLiteral("Sezione IA@(NR1 - NR4)"));
    log->setKelPadOutput(true);
    log->AddMessaggio(2, QStringLiteral("Rigo NR1 - Indicare la tipologia"), QStringLiteral("NRTIPOCONT"));
    log->AddMessaggio(1, QStringLiteral("Anno errato"));
    EXPECT_EQ(log->Mostrati(), 0);
    EXPECT_EQ(s.InfoPanel()->Pagina(), 0);
    log->SynchMessages();
    EXPECT_EQ(log->Mostrati(), 2);
    EXPECT_EQ(s.InfoPanel()->Pagina(), 1);  // KelPadOutput brings the list forward
    EXPECT_EQ(log->Lista()->topLevelItem(0)->text(0), QStringLiteral("Sezione IA"));
    EXPECT_EQ(log->Messaggi()[0].campo, QStringLiteral("NRTIPOCONT"));
    // Levels 2 and 1 are both errors, so a save would be stopped.
    EXPECT_FALSE(log->Show());
}

// The first message has no field and the second has one, so clicking both rows must raise the
// signal once, with the field of the second.
TEST(LogMessaggi, AClickOnAMessageNamesItsField) {
    ucScroller s;
    s.resize(600, 400);
    s.show();
    Log* log = s.Log();
    QStringList scelti;
    QObject::connect(&s, &ucScroller::MessaggioScelto, [&](const QString& m) { scelti << m; });
    log->AddMessaggio(1, QStringLiteral("Senza campo"));
    log->AddMessaggio(2, QStringLiteral("Con campo"), QStringLiteral("NRCODFISC"));
    log->Show();
    // The list's page has to be in front and the pending layout done before row positions can be
    // asked for.
    s.InfoPanel()->MostraPagina(1);
    QApplication::processEvents();
    for (int riga : {0, 1}) {
        QTreeWidget* l = log->Lista();
        QRect r = l->visualItemRect(l->topLevelItem(riga));
        // An empty rectangle would mean the row is not laid out, and the click would land on
        // nothing.
        ASSERT_FALSE(r.isEmpty());
        QPoint p = r.center();
        // Item views take mouse input on their viewport, so the events go there in viewport
        // coordinates. The press and the release are both needed: Qt reports a click on release,
        // if the press was on the same item.
        QMouseEvent giu(QEvent::MouseButtonPress, p, l->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(l->viewport(), &giu);
        QMouseEvent su(QEvent::MouseButtonRelease, p, l->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(l->viewport(), &su);
    }
    EXPECT_EQ(scelti, QStringList{QStringLiteral("NRCODFISC")});
    // Enter on the selected message does the same.
    log->Lista()->setCurrentItem(log->Lista()->topLevelItem(1));
    prova::Tasto(log->Lista(), Qt::Key_Return);
    // The count grows from one to two: one from the mouse, one from the key.
    EXPECT_EQ(scelti.size(), 2);
}

// Covers the forms with the field first (field, text, level) and with no field (text, level). A
// message without a field counts as a general one.
TEST(LogMessaggi, OtherCallFormsAndGeneralMessages) {
    Log log;
    log.AddMessaggio(QStringLiteral("TN2PARTUTIL"), QStringLiteral("Quote oltre il 100%"), 7);
    log.AddMessaggio(QStringLiteral("Il totale delle quote di partecipazione è maggiore al 100%."), 1);
    log.SynchMessages();
    ASSERT_EQ(log.Messaggi().size(), 2);
    EXPECT_EQ(log.Messaggi()[0].livello, 7);
    EXPECT_EQ(log.Messaggi()[0].campo, QStringLiteral("TN2PARTUTIL"));
    EXPECT_FALSE(log.Show());
    // Drops the level 1 message, which has no field. The level 7 one stays and does not stop a
    // save, so Show turns from false to true.
    log.ClearMessaggiGenerali();
    ASSERT_EQ(log.Messaggi().size(), 1);
    EXPECT_EQ(log.Mostrati(), 1);
    EXPECT_TRUE(log.Show());
}

// The help area shows the text of the control's topic in the help file's pages, never the file's
// name; a field without a topic, a topic the pages lack or a missing help file says the guide is
// not there; a control without help shows nothing. The help text itself is kept as it was given.
TEST(InfoPanel, HelpAreaShowsTheTopicsText) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder; a leftover from an earlier process with the same id is removed first.
    const std::filesystem::path cartella =
        std::filesystem::temp_directory_path() / ("guida_info_" + std::to_string(::getpid()));
    std::filesystem::remove_all(cartella);
    // The pages live in a folder beside the help file and named like it without the extension, one
    // page per topic number. The .chm itself is not written: the folder is enough for topic 12 to
    // be found.
    std::filesystem::create_directories(cartella / "HRD6");
    {
        std::ofstream(cartella / "HRD6" / "12.html") << "<html><body><p>Indicare l'anno dell'opzione.</p></body></html>";
        std::ofstream(cartella / "HRD6" / "13.html") << "<html><body></body></html>";
    }
    const QString file = QString::fromStdString((cartella / "HRD6.chm").string());
    // No HRD4 folder is created, so this path stands for a missing help file.
    const QString manca = QString::fromStdString((cartella / "HRD4.chm").string());
    const QString nonDisponibile = QString::fromUtf8(InfoPanel::GuidaNonDisponibile);
    struct Caso {
        // Zero and negative differ: 0 is a field that lacks a topic and gets the notice, while -1
        // is a control without help and leaves the area empty.
        double contesto;
        QString file;
        QString mostrato;
    };
    const Caso casi[] = {
        {12, file, QStringLiteral("Indicare l'anno dell'opzione.")},
        {13, file, nonDisponibile},   // a page without text
        {14, file, nonDisponibile},   // no page for the topic
        {12, manca, nonDisponibile},  // no help file
        {12, QString(), nonDisponibile},
        {0, file, nonDisponibile},  // a field without a topic
        {-1, file, QString()},      // a control without help
    };
    ucScroller s;
    InfoPanel* ip = s.InfoPanel();
    for (const auto& c : casi) {
        // One panel serves all the cases, so each call must also replace what the one before left:
        // the final case has to clear the notice shown for context 0.
        ip->ShowHelp(c.contesto, c.file);
        EXPECT_EQ(ip->TestoMostrato(), c.mostrato) << c.contesto << " " << c.file.toStdString();
        EXPECT_EQ(ip->HelpText(), c.file);
        EXPECT_EQ(ip->HelpContext(), c.contesto);
    }
    // The table compares against the constant itself, so the wording is pinned here separately.
    EXPECT_EQ(nonDisponibile, QStringLiteral("Guida non disponibile per questo quadro"));
    std::filesystem::remove_all(cartella);
}

TEST(InfoPanel, PadHelpAndInformationText) {
    ucScroller s;
    InfoPanel* ip = s.InfoPanel();
    // Every entry closed by "|" becomes a button, so this text gives two; pressing the second
    // reports "F4".
    ip->SetLinkPad(CreaKelPad(QStringLiteral("F5;Lista;F5;True|F4;Ricerca;F4;False|")));
    QStringList premute;
    QObject::connect(ip, &InfoPanel::AzionePad, [&](const QString& a) { premute << a; });
    auto bottoni = ip->findChildren<QPushButton*>();
    ASSERT_EQ(bottoni.size(), 2);
    bottoni[1]->click();
    EXPECT_EQ(premute, QStringList{QStringLiteral("F4")});
    // A null pad takes the buttons away at once: the check follows with no event processing in
    // between.
    ip->SetLinkPad(nullptr);
    EXPECT_TRUE(ip->findChildren<QPushButton*>().isEmpty());
    ip->ShowHelp(1234, QStringLiteral("HRD4.chm"));
    EXPECT_EQ(ip->HelpContext(), 1234);
    ip->setMacroActiveCtlF1(QStringLiteral("NRTIPOCONT"));
    EXPECT_EQ(ip->MacroActiveCtlF1(), QStringLiteral("NRTIPOCONT"));
    QString t = QStringLiteral("Prima riga\r\nseconda");
    // The panel turns CR LF into LF in what it keeps and leaves the caller's string as it was, as
    // the two checks below show.
    s.ShowInfoToolTip(t, nullptr);
    EXPECT_EQ(ip->InfoText(), QStringLiteral("Prima riga\nseconda"));
    EXPECT_EQ(t, QStringLiteral("Prima riga\r\nseconda"));
    s.setCurrentSection(QStringLiteral("Sezione II"));
    EXPECT_EQ(s.GetCurrentSection(), QStringLiteral("Sezione II"));
}

// ---- grid ------------------------------------------------------------------------------------------

class Griglia : public prova::Ambiente {};

// Cells are defined with coordinates from 1, while the table widget counts from 0: cell (2, 1) is
// item(1, 0). The grid's size follows from the cells defined, here 2 by 2.
TEST_F(Griglia, CellsWriteTheirFieldsAndACancelRestores) {
    KelSpread sp;
    sp.setIntestazioni({QStringLiteral("Importo"), QStringLiteral("Quota")});
    auto& c1 = sp.DefinisciCella(1, 1, "UGRIGLIA1");
    c1.setKelControlProperty(QStringLiteral("KelCase"), 7001);
    c1.setKelControlProperty(QStringLiteral("KelAzioni"), QStringLiteral("F5;Lista;F5;True|"));
    sp.DefinisciCella(1, 2, "UQUOTA");
    sp.DefinisciCella(2, 1, "UGRIGLIA2");
    sp.DefinisciCella(2, 2, "UCHECK", QStringLiteral("KelCheck"));
    sp.Attach(rec_);
    EXPECT_EQ(sp.KelGrid().Rows(), 2);
    EXPECT_EQ(sp.KelGrid().Columns(), 2);
    // The property was set as "KelCase" and is read as "kelcase": property names, like the field
    // name on the next line, are matched without regard to case.
    EXPECT_EQ(sp.FieldFromCoords(1, 1)->KelControlProperty("kelcase").toInt(), 7001);
    EXPECT_EQ(sp.Field("ugriglia2")->Row(), 2);

    // Captured by reference, so setting it later makes the handler that is already connected
    // refuse the next edit.
    bool rifiuta = false;
    QStringList cambiate;
    QObject::connect(&sp, &KelSpread::CellChange, [&](int, const QString& m, bool& Cancel) {
        cambiate << m;
        Cancel = rifiuta;
    });
    // The cell takes the Italian form and the field stores the plain one: "2.500,10" becomes
    // "2500.10", then is shown again with its separators.
    sp.Tabella()->item(0, 0)->setText(QStringLiteral("2.500,10"));
    EXPECT_EQ(rec_->Field("UGRIGLIA1").Testo(), "2500.10");
    EXPECT_EQ(sp.Tabella()->item(0, 0)->text(), QStringLiteral("2.500,10"));
    sp.Tabella()->item(0, 1)->setText(QStringLiteral("0,125"));
    EXPECT_EQ(rec_->Field("UQUOTA").Testo(), "0.125");
    // A "KelCheck" cell is edited through its check state, and a tick is stored as "X".
    sp.Tabella()->item(1, 1)->setCheckState(Qt::Checked);
    EXPECT_EQ(rec_->Field("UCHECK").Testo(), "X");

    rifiuta = true;
    // The edits above may have marked the record as changed; clearing the mark lets the check
    // below prove that a cancelled edit does not set it.
    rec_->setChanged(false);
    sp.Tabella()->item(0, 0)->setText(QStringLiteral("1,00"));
    EXPECT_EQ(rec_->Field("UGRIGLIA1").Testo(), "2500.10");
    EXPECT_EQ(sp.Tabella()->item(0, 0)->text(), QStringLiteral("2.500,10"));
    EXPECT_FALSE(rec_->Changed());
    // The cancelled edit is in the list too, because the signal is what gives the handler its
    // chance to refuse; that is why UGRIGLIA1 appears twice.
    EXPECT_EQ(cambiate, (QStringList{"UGRIGLIA1", "UQUOTA", "UCHECK", "UGRIGLIA1"}));

    // A refused value: message, old value.
    sp.Tabella()->item(1, 0)->setText(QStringLiteral("1,234"));
    EXPECT_TRUE(rec_->Field("UGRIGLIA2").IsEmpty());
    EXPECT_EQ(msg_->Mostrati().size(), 1u);

    // The record refreshes the cells; a disabled cell is not editable.
    rec_->Field("UGRIGLIA2").SetValue("3");
    EXPECT_EQ(sp.Tabella()->item(1, 0)->text(), QStringLiteral("3,00"));
    sp.Field("UGRIGLIA2")->setEnabled(false);
    EXPECT_FALSE(sp.Tabella()->item(1, 0)->flags() & Qt::ItemIsEditable);

    // Action key of the selected cell.
    QStringList azioni;
    QObject::connect(&sp, &KelSpread::CellAzione,
                     [&](int, const QString& m, const QString& a) { azioni << m + ":" + a; });
    // Select counts from 1 like DefinisciCella. The key goes to the table, which reports it for
    // the current cell, so the selection has to come first.
    sp.KelGrid().Select(1, 1);
    prova::Tasto(sp.Tabella(), Qt::Key_F5);
    EXPECT_EQ(azioni, QStringList{QStringLiteral("UGRIGLIA1:F5")});
}

// A cell whose property "RiportoContabilità" is 1 or 2 is tinted, says so in its tip and raises
// the accounting action on its key besides its own actions; at 0 it goes back to a plain cell.
TEST_F(Griglia, ACellFedByTheAccountingOffersTheDetail) {
    KelSpread sp;
    auto& c = sp.DefinisciCella(1, 1, "UGRIGLIA1");
    c.setKelControlProperty(QStringLiteral("KelAzioni"), QStringLiteral("F5;Lista;F5;True|"));
    sp.Attach(rec_);
    QStringList azioni;
    QObject::connect(&sp, &KelSpread::CellAzione, [&](int, const QString& m, const QString& a) { azioni << m + ":" + a; });
    const QString nome = QString::fromUtf8("RiportoContabilità");
    // Taken before the property is set, as the plain background that the later states are compared
    // with.
    const QBrush normale = sp.Tabella()->item(0, 0)->background();
    struct Caso {
        const char* stato;
        bool collegata;
    };
    // State 0 comes last on purpose: the cell has been tinted twice by then, so the pass proves
    // that the tint, the tip and the extra action are removed.
    for (const Caso k : {Caso{"1", true}, Caso{"2", true}, Caso{"0", false}}) {
        SCOPED_TRACE(k.stato);
        azioni.clear();
        c.setKelControlProperty(nome, QString::fromLatin1(k.stato));
        QTableWidgetItem* it = sp.Tabella()->item(0, 0);
        EXPECT_EQ(it->toolTip().isEmpty(), !k.collegata);
        EXPECT_EQ(it->background() != normale, k.collegata);
        sp.KelGrid().Select(1, 1);
        // F8 raises the accounting action while the cell is linked and nothing otherwise. F5 is
        // the cell's own action and must work in all three states.
        prova::Tasto(sp.Tabella(), Qt::Key_F8);
        prova::Tasto(sp.Tabella(), Qt::Key_F5);
        EXPECT_EQ(azioni, k.collegata ? (QStringList{QStringLiteral("UGRIGLIA1:") + nome, QStringLiteral("UGRIGLIA1:F5")})
                                      : QStringList{QStringLiteral("UGRIGLIA1:F5")});
    }
}

// A cell getting the focus names itself: when the grid gets the focus and when the current cell
// moves while the grid has it; a move made from outside while the grid has no focus is silent.
TEST_F(Griglia, ACellThatGetsTheFocusNamesItself) {
    QWidget finestra;
    auto* l = new QVBoxLayout(&finestra);
    // Holds the focus at the start, so that the grid can be moved first without the focus and then
    // with it.
    auto* prima = new QLineEdit;
    l->addWidget(prima);
    auto* sp = new KelSpread;
    l->addWidget(sp);
    // The index travels with the signal, which is why the collected names start with "3:".
    sp->setIndex(3);
    sp->DefinisciCella(1, 1, "UGRIGLIA1");
    sp->DefinisciCella(1, 2, "UQUOTA");
    sp->DefinisciCella(2, 1, "UGRIGLIA2");
    sp->Attach(rec_);
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    prima->setFocus();
    QApplication::processEvents();

    QStringList celle;
    QObject::connect(sp, &KelSpread::CellGotFocus, [&](int i, const QString& m) { celle << QString::number(i) + ":" + m; });
    // Silent, yet it does move the current cell: when the focus arrives below, the grid names
    // UQUOTA and not the first cell.
    sp->KelGrid().Select(1, 2);
    EXPECT_TRUE(celle.isEmpty());
    sp->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(celle, QStringList{QStringLiteral("3:UQUOTA")});
    // From (1, 2) the left arrow goes to (1, 1), so UGRIGLIA1 is named; the Select that follows
    // names UGRIGLIA2 because the grid now has the focus.
    prova::Tasto(sp->Tabella(), Qt::Key_Left);
    sp->KelGrid().Select(2, 1);
    EXPECT_EQ(celle, (QStringList{"3:UQUOTA", "3:UGRIGLIA1", "3:UGRIGLIA2"}));
    // A position without a defined cell raises nothing.
    sp->KelGrid().Select(2, 2);
    EXPECT_EQ(celle.size(), 3);
}

// A combo cell shows the shown text of its code, edits with the list's entries and writes the
// chosen code at once; a typed code or shown text is taken, another text refused; a new list shows
// at once; a "KelCombo" cell without a list stays typed.
TEST_F(Griglia, ACellWithAValueListIsAComboThatWritesItsCode) {
    QWidget finestra;
    auto* l = new QVBoxLayout(&finestra);
    auto* sp = new KelSpread;
    l->addWidget(sp);
    auto& tipo = sp->DefinisciCella(1, 1, "UTIPO", QStringLiteral("KelCombo"));
    // Entries end with "|" and put the shown text before the ";" and the code after it: "2 -
    // Secondo;2" shows "2 - Secondo" and stores "2". The first entry is the blank one.
    tipo.setKelControlProperty(QStringLiteral("KelValoriDesc"), QStringLiteral("; |1 - Primo;1|2 - Secondo;2|"));
    sp->DefinisciCella(1, 2, "UCHECK", QStringLiteral("KelCombo"));  // no list: typed
    // Set before Attach, so the first display already has to turn the code into its text.
    rec_->Field("UTIPO").SetValue("2");
    sp->Attach(rec_);
    finestra.show();
    QApplication::processEvents();
    QStringList cambiate;
    QObject::connect(sp, &KelSpread::CellChange, [&](int, const QString& m, bool&) { cambiate << m; });
    QTableWidget* t = sp->Tabella();
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("2 - Secondo"));

    // The editor lists the entries at the current code; a choice is written at once.
    t->setCurrentCell(0, 0);
    t->edit(t->model()->index(0, 0));
    // Qt creates a cell's editor as a child of the viewport, so it is looked for there once edit
    // has opened it.
    auto* editor = t->viewport()->findChild<QComboBox*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->count(), 3);
    EXPECT_EQ(editor->currentText(), QStringLiteral("2 - Secondo"));
    EXPECT_EQ(editor->itemText(1), QStringLiteral("1 - Primo"));
    editor->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user,
    // so the test emits it to stand for the click.
    emit editor->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(rec_->Field("UTIPO").Testo(), "1");
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("1 - Primo"));
    // One choice gives one change signal, even though the editor also closes afterwards.
    EXPECT_EQ(cambiate, QStringList{QStringLiteral("UTIPO")});

    // Typed: a code or a shown text; the blank entry empties; anything else is refused.
    t->item(0, 0)->setText(QStringLiteral("2"));
    EXPECT_EQ(rec_->Field("UTIPO").Testo(), "2");
    // The shown text is matched without regard to case: "1 - primo" finds "1 - Primo" and stores
    // 1.
    t->item(0, 0)->setText(QStringLiteral("1 - primo"));
    EXPECT_EQ(rec_->Field("UTIPO").Testo(), "1");
    t->item(0, 0)->setText(QString());
    EXPECT_EQ(rec_->Field("UTIPO").Testo(), "");
    // Earlier steps may have left messages, so the check is on the increase by one and not on a
    // total.
    const auto mostrati = msg_->Mostrati().size();
    t->item(0, 0)->setText(QStringLiteral("7"));
    EXPECT_EQ(rec_->Field("UTIPO").Testo(), "");
    EXPECT_EQ(msg_->Mostrati().size(), mostrati + 1);
    EXPECT_EQ(t->item(0, 0)->text(), QString());

    // A new list shows at once; a code the list lacks is shown as it is.
    rec_->Field("UTIPO").SetValue("3");
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("3"));
    // Replacing the list redraws the cell without a new value: the stored 3 goes from "3" to "3 -
    // Terzo".
    tipo.setKelControlProperty(QStringLiteral("KelValoriDesc"), QStringLiteral("3 - Terzo;3|"));
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("3 - Terzo"));

    // Without a list the cell is typed as before (the dialogs' display-only cells carry "Lista").
    EXPECT_TRUE(t->item(0, 1)->flags() & Qt::ItemIsEditable);
    t->item(0, 1)->setText(QStringLiteral("Z"));
    EXPECT_EQ(rec_->Field("UCHECK").Testo(), "Z");
    EXPECT_TRUE(t->item(0, 1)->data(Qt::UserRole + 2).isNull());
}

// ---- a form to look at ---------------------------------------------------------------------------

class Vista : public prova::Ambiente {};

TEST_F(Vista, RendersAFormWithEveryControl) {
    ucScroller s;
    auto* corpo = new QWidget;
    // The style sheet's "#corpo" selector matches this name, which keeps the background off the
    // child controls.
    corpo->setObjectName("corpo");
    corpo->setStyleSheet(QStringLiteral("#corpo { background: #eef3fa; }"));
    auto* v = new QVBoxLayout(corpo);
    auto* titolo = new SectionTitler;
    titolo->setCaption(QStringLiteral("Sezione IA - Dati generali"));
    // The height is given in twips and Qt wants pixels, hence the division.
    titolo->setFixedHeight(765 / TwipPerPixel);
    v->addWidget(titolo);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(8);
    int riga = 0;
    std::vector<KelControlloBase*> controlli;
    // Adds one row: label on the left, control on the right. A null macro is for controls that
    // bind their own fields, and a width of 0 leaves the natural size. The control is also
    // collected, so that all can be attached together once the record is filled.
    auto metti = [&](const QString& etichetta, KelControlloBase* c, const char* macro, int larghezza = 0) {
        auto* l = new KelLabel;
        l->setCaption(etichetta);
        l->setKelControl(c);
        g->addWidget(l, riga, 0);
        if (macro) c->setKelMacro(macro);
        if (larghezza) c->setFixedWidth(larghezza);
        g->addWidget(c, riga, 1, Qt::AlignLeft);
        controlli.push_back(c);
        ++riga;
    };
    auto* combo = new KelCombo;
    combo->setLista(QStringLiteral("1 - il soggetto esercita l'opzione in veste di contribuente principale;1|"
                                   "2 - il soggetto intende confermare o modificare l'opzione per un altro contribuente;2|"));
    metti(QStringLiteral("Tipologia contribuente"), combo, "UTIPO", 520);
    metti(QStringLiteral("Codice fiscale"), new KelCF, "UCF", 180);
    metti(QStringLiteral("Denominazione"), new KelInput, "UTESTO", 300);
    metti(QStringLiteral("Importo"), new KelInput, "UIMPORTO", 140);
    metti(QStringLiteral("Data"), new KelInput, "UDATA", 110);
    metti(QStringLiteral("I° anno di esercizio dell'opzione"), new KelInput, "UANNO", 70);
    // Bound to the same field as the input above, so one value is seen both editable and
    // read-only.
    metti(QStringLiteral("Importo (sola lettura)"), new KelDisplay, "UIMPORTO", 140);
    auto* ck = new KelCheck;
    ck->setCaption(QStringLiteral("Revoca dell'opzione"));
    metti(QStringLiteral(""), ck, "UCHECK");
    auto* sn = new KelCheck;
    sn->setCaption(QStringLiteral("Definitivo"));
    // This box stores "S" and "N" in place of the default mark, so its field is filled with "S"
    // below.
    sn->setValoreAttivo("S");
    sn->setValoreNonAttivo("N");
    metti(QStringLiteral(""), sn, "UFLAGSN");
    auto* com = new KelComune;
    // One control spans four fields, bound by part number; part 1, the name of the town, is made
    // read-only.
    com->setkelmacro(0, "UCOMCOD");
    com->setkelmacro(1, "UCOMDES");
    com->setkelmacro(2, "UCOMPRV");
    com->setkelmacro(3, "UCOMCAP");
    com->setParteSoloLettura(1, true);
    metti(QStringLiteral("Comune"), com, nullptr, 520);
    auto* sp = new KelSpread;
    sp->setIntestazioni({QStringLiteral("Importo"), QStringLiteral("Quota"), QStringLiteral("Ripreso")});
    sp->DefinisciCella(1, 1, "UGRIGLIA1");
    sp->DefinisciCella(1, 2, "UQUOTA");
    sp->DefinisciCella(1, 3, "UCHECK", QStringLiteral("KelCheck"));
    // Row 2 has just its first cell defined, so the picture also shows positions without a field.
    sp->DefinisciCella(2, 1, "UGRIGLIA2");
    sp->setIntestazioniRighe({QStringLiteral("RU5"), QStringLiteral("RU6")});
    sp->setFixedSize(520, 110);
    metti(QStringLiteral("Prospetto"), sp, nullptr);
    g->setColumnStretch(2, 1);
    g->setColumnMinimumWidth(0, 210);
    v->addLayout(g);
    v->addStretch(1);
    s.setCorpo(corpo);

    rec_->Field("UTIPO").SetValue("1");
    rec_->Field("UCF").SetValue("RSSMRA85T10A562S");
    // Record text is held in CP1252, so the accented literal is converted before it is stored.
    rec_->Field("UTESTO").SetValue(suite::Utf8ToCp1252("Società Agricola Sàrl"));
    rec_->Field("UIMPORTO").SetValue("1234567.89");
    rec_->Field("UDATA").SetValue("20221231");
    rec_->Field("UANNO").SetValue(2021);
    rec_->Field("UFLAGSN").SetValue("S");
    rec_->Field("UCOMCOD").SetValue("H501");
    rec_->Field("UCOMDES").SetValue("ROMA");
    rec_->Field("UCOMPRV").SetValue("RM");
    rec_->Field("UCOMCAP").SetValue("00100");
    rec_->Field("UGRIGLIA1").SetValue("2500.10");
    rec_->Field("UQUOTA").SetValue("0.125");
    rec_->Field("UCHECK").SetValue("X");
    // Attached after the values are set, so the controls take their first display from a filled
    // record.
    for (auto* c : controlli) c->Attach(rec_);

    Log* log = s.Log();
    log->setActiveSection(QStringLiteral("Sezione IA@(NR1 - NR4)"));
    log->AddMessaggio(2, QStringLiteral("Rigo NR1 - Indicare l'anno di acquisizione della residenza"), QStringLiteral("UANNO"));
    log->AddMessaggio(3, QStringLiteral("Verificare il codice dello stato estero"));
    log->AddMessaggio(7, QStringLiteral("Nel caso di dichiarazione presentata dall'erede, gli acconti non devono essere indicati."));
    s.InfoPanel()->SetLinkPad(CreaKelPad(QStringLiteral("Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|"
                                                         "ListAnagCom;Lista Anagrafica Comune;F5;True|")));
    s.InfoPanel()->ShowHelp(1234, QStringLiteral("Codice fiscale del contribuente principale che esercita l'opzione."));
    QString info = QStringLiteral("Indicare il codice fiscale del contribuente principale.");
    s.ShowInfoToolTip(info, nullptr);

    s.resize(760, 820);
    s.show();
    log->Refresh();
    QApplication::processEvents();

    const QString cartella = QStringLiteral(REDDITI_ARTEFATTI);
    QDir().mkpath(cartella);
    // Taken before Show, so the two pictures differ: the first has the panel as the help and
    // information calls left it, the second is taken after the messages are shown.
    QImage aiuto = s.grab().toImage();
    ASSERT_TRUE(aiuto.save(cartella + "/suite_ui_modulo.png"));
    log->Show();
    QApplication::processEvents();
    ASSERT_TRUE(s.grab().toImage().save(cartella + "/suite_ui_modulo_messaggi.png"));
    // Image width counts device pixels, so it equals the 760 asked for when the device pixel ratio
    // is 1.
    EXPECT_EQ(aiuto.width(), 760);
}

}  // namespace
