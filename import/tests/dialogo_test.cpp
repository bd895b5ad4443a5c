// The dialog, the file choice and the browser, offscreen, with their screenshots.
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <fstream>

#include "import/credimpte.h"
#include "import/filebrowser.h"
#include "import/frmprogress.h"
#include "import/ucredimpte.h"
#include "motore_fixture.h"
#include "settings/impostazioni.h"
#include "settings/utilita.h"
#include "ui/puntatore.h"

using namespace telematico_prova;

namespace {

// Two RU modules of the open declarant.
std::vector<std::string> Moduli() {
    // The two D records carry different codes, C1 and C2, so a complete import of this set raises
    // the host's event twice and writes two records.
    return {Riga('B', MotoreProva::kDichiarante, 1), Riga('D', MotoreProva::kDichiarante, 1, {{"RU001001", "C1"}}),
            Riga('D', MotoreProva::kDichiarante, 2, {{"RU001001", "C2"}})};
}

void Fotografa(QWidget* w, const char* nome) {
    // REDDITI_ARTEFATTI is a string literal joined to the file name at compile time. mkpath makes
    // missing parent folders too and succeeds when the folder is already there, so every caller
    // may run first.
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    const QString file = QStringLiteral(REDDITI_ARTEFATTI "/") + QString::fromLatin1(nome);
    // grab() renders the widget even when it is not on the screen, and the suffix of the name
    // picks the image format. A failed save is reported without stopping the test.
    EXPECT_TRUE(w->grab().save(file)) << nome;
}

// Gives each test its own settings folder and an empty "tele" folder under the root. The settings
// matter because the file choice reads its starting folder from them and writes the confirmed one
// back.
class Dialogo : public MotoreProva {
protected:
    void SetUp() override {
        MotoreProva::SetUp();
        suite::ImpostaCartellaImpostazioni(cartella / "config");
        tele = radice / "tele";
        std::filesystem::create_directories(tele);
    }
    void TearDown() override {
        // Done before the base teardown, so that the settings no longer point into this test's
        // folder once the fixture is gone.
        suite::ImpostaCartellaImpostazioni({});
        MotoreProva::TearDown();
    }
    std::string Salvato() const {
        // The last argument is what comes back when nothing was saved. It cannot be mistaken for a
        // folder, so a test can tell "never saved" from "saved empty".
        return Utilita::Istanza().LeggiImpostazione(importazione::SezioneFileTelematico, importazione::ChiavePathFile,
                                                    "(nessuno)");
    }
    // The row of a file in the browser's grid.
    static int RigaDi(FileBrowser* b, const QString& nome) {
        // Column 1 holds the bare file name, compared exactly and with its case.
        for (int r = 0; r < b->Griglia()->rowCount(); ++r)
            if (b->Griglia()->item(r, 1)->text() == nome) return r;
        // A negative row means the file is not listed; callers that go on to toggle the row check
        // for it where the listing itself is in question.
        return -1;
    }
    std::filesystem::path tele;
};

TEST_F(Dialogo, TheSupplyCodeCheckTakesTheFilesOfTheProcedureOnly) {
    std::string irap3 = Riga('B', kDichiarante, 1), irap2 = irap3;
    // The two IRA23 files differ only in column 242 of their B record. For 760BI the one with "3"
    // is accepted and the one with "2" is refused, so the supply code alone does not decide.
    Colonna(irap3, 242, "3");
    Colonna(irap2, 242, "2");
    ScriviFile(tele / "rpf", "RPF23", {});
    ScriviFile(tele / "rsc", "RSC23", {});
    ScriviFile(tele / "irap3", "IRA23", {irap3});
    ScriviFile(tele / "irap2", "IRA23", {irap2});
    // Only the header line is written. Its code, RPF23, is one that 740 accepts, so the refusal of
    // this file comes from its structure and not from its code.
    Scrivi(tele / "rotto", {Testata("RPF23")});
    struct Caso {
        const char* procedura;
        const char* file;
        const char* messaggio;  // "" when accepted
    };
    const char* kNonAppartenente = "Il file selezionato non è appartenente alla procedura corrente";
    // "rsc" is a well-formed file refused only because of its supply code, while "rotto" has the
    // right code and a broken body: the two messages must not be confused.
    const Caso casi[] = {
        {"740", "rpf", ""},
        {"740", "rsc", kNonAppartenente},
        {"760BI", "irap3", ""},
        {"760BI", "irap2", kNonAppartenente},
        {"740", "rotto", "Il file selezionato è corrotto"},
    };
    for (const auto& c : casi) {
        // A new control for each case, so that a file checked in one case does not add to the
        // count of the next.
        UCRedImpTe uc;
        uc.Procedura(c.procedura);
        uc.Load();
        messaggi->Pulisci();
        const int r = RigaDi(uc.Browser(), QString::fromLatin1(c.file));
        ASSERT_GE(r, 0) << c.file;
        // Load lists files of every supply code, which is why the row of a refused file is found
        // above. The check runs here, when the row is toggled.
        uc.Browser()->Commuta(r);
        const bool preso = std::string(c.messaggio).empty();
        // SelectedItems starts with an empty entry, so 2 means one file checked and 1 means none.
        EXPECT_EQ(uc.Browser()->SelectedItems().size(), preso ? 2 : 1) << c.procedura << " " << c.file;
        if (preso) {
            EXPECT_TRUE(messaggi->Mostrati().empty()) << c.file;
        } else {
            ASSERT_EQ(messaggi->Mostrati().size(), 1u) << c.file;
            EXPECT_EQ(messaggi->Mostrati()[0].testo, c.messaggio);
            EXPECT_EQ(messaggi->Mostrati()[0].titolo, "Attenzione!!");
            EXPECT_EQ(messaggi->Mostrati()[0].icona, suite::Icona::Esclamazione);
        }
    }
    // A file removed after the listing is refused as corrupt.
    UCRedImpTe uc;
    uc.Procedura("740");
    uc.Load();
    // The grid was filled by Load and still has the row. Toggling it has to open the file again,
    // and that is where the absence is noticed.
    std::filesystem::remove(tele / "rpf");
    messaggi->Pulisci();
    uc.Browser()->Commuta(RigaDi(uc.Browser(), QStringLiteral("rpf")));
    EXPECT_EQ(messaggi->Testi(), std::vector<std::string>{"Il file selezionato è corrotto"});
}

TEST_F(Dialogo, EveryMalformedFileIsRefusedAsCorrupt) {
    // Each stream is a temporary closed at the end of its statement, so the contents are on disk
    // before the browser lists them.
    for (const auto& [nome, contenuto] : FileMalformati("RPF23")) std::ofstream(tele / nome, std::ios::binary) << contenuto;
    std::ofstream(tele / "vuoto", std::ios::binary);
    UCRedImpTe uc;
    uc.Procedura("740");
    uc.Load();
    // Five malformed files and the empty one; a file missing from the grid would otherwise go
    // untested without notice.
    ASSERT_EQ(uc.Browser()->Griglia()->rowCount(), 6);
    for (int r = 0; r < 6; ++r) {
        // Cleared for each row, so that the comparison below shows exactly one message per file
        // and not the sum of those before.
        messaggi->Pulisci();
        uc.Browser()->Commuta(r);
        EXPECT_EQ(messaggi->Testi(), std::vector<std::string>{"Il file selezionato è corrotto"})
            << uc.Browser()->Griglia()->item(r, 1)->text().toStdString();
    }
    // After six refusals only the leading empty entry is left: no refused file stays checked.
    EXPECT_EQ(uc.Browser()->SelectedItems().size(), 1);
}

TEST_F(Dialogo, TheChoiceStartsAtTheTelematicFolderListsEveryFileAndRemembersTheConfirmedFolder) {
    // The suite's telematic folder, in whatever letter case the root has it.
    const auto maiuscola = radice / "TELE";
    // With the folder renamed, a file system that tells case apart finds it only through a lookup
    // that ignores case.
    std::filesystem::rename(tele, maiuscola);
    UCRedImpTe uc;
    uc.Procedura("740");
    uc.Load();
    EXPECT_EQ(uc.Browser()->SourcePath().toStdString(), maiuscola.string());
    // "Ok" with nothing checked.
    EXPECT_FALSE(uc.Validate());
    EXPECT_EQ(messaggi->Testi(), std::vector<std::string>{"Nessun file selezionato"});
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "Attenzione!!");
    // A refused confirmation must not save the folder; the default coming back shows that nothing
    // was written.
    EXPECT_EQ(Salvato(), "(nessuno)");

    // Every file is listed, one with an extension too; the XML files of an XML run only.
    const auto altrove = cartella / "p";
    ScriviFile(altrove / "f2", "RPF23", {});
    ScriviFile(altrove / "f1.rpf", "RPF23", {});
    std::ofstream(altrove / "d.xml") << "<Fornitura/>";
    // Saved before the next control is built, because Load is what reads the remembered folder.
    Utilita::Istanza().SalvaImpostazione(importazione::SezioneFileTelematico, importazione::ChiavePathFile,
                                         altrove.string());
    UCRedImpTe dopo;
    dopo.Procedura("740");
    dopo.Load();
    ASSERT_EQ(dopo.Browser()->Griglia()->rowCount(), 3);
    dopo.Browser()->Commuta(RigaDi(dopo.Browser(), QStringLiteral("f2")));
    dopo.Browser()->Commuta(RigaDi(dopo.Browser(), QStringLiteral("f1.rpf")));
    EXPECT_TRUE(dopo.Validate());
    // The files come back in the order of the grid, not in that of the clicks: "f2" was checked
    // first and is returned second.
    EXPECT_EQ(dopo.NomeFile(), (std::vector<std::string>{(altrove / "f1.rpf").string(), (altrove / "f2").string()}));
    EXPECT_EQ(Salvato(), altrove.string());
    Fotografa(&dopo, "import_scelta_file.png");
    // The flag belongs to the import's shared state and not to the control, so it has to be set
    // before Load makes the list.
    importazione::Importazione().Xml = true;
    {
        UCRedImpTe xml;
        xml.Procedura("740");
        xml.Load();
        ASSERT_EQ(xml.Browser()->Griglia()->rowCount(), 1);
        EXPECT_EQ(xml.Browser()->Griglia()->item(0, 1)->text().toStdString(), "d.xml");
    }
    // Put back at once: left on, it would filter the lists of the controls that follow.
    importazione::Importazione().Xml = false;

    // A remembered folder that is gone, or a setting of one character, falls back to the
    // telematic folder; a root without one starts at the data folder itself.
    std::filesystem::remove_all(altrove);
    // The empty string saves nothing: that pass still finds the path of "altrove", just deleted,
    // in the settings. The second pass overwrites it with the single character.
    for (const char* salvata : {"", "x"}) {
        if (*salvata)
            Utilita::Istanza().SalvaImpostazione(importazione::SezioneFileTelematico, importazione::ChiavePathFile,
                                                 salvata);
        UCRedImpTe corto;
        corto.Load();
        EXPECT_EQ(corto.Browser()->SourcePath().toStdString(), maiuscola.string()) << salvata;
    }
    // The setting still holds "x" here, so neither it nor a telematic folder can give the starting
    // point.
    std::filesystem::remove_all(maiuscola);
    UCRedImpTe senza;
    senza.Load();
    EXPECT_EQ(senza.Browser()->SourcePath().toStdString(), radice.string());
}

// A click on a folder of the list moves there and lists its files, as a double click or Enter
// does; the second click of a double click, which falls on the new list, moves no further.
TEST_F(Dialogo, AClickOnAFolderListsItsFilesAtOnce) {
    std::filesystem::create_directories(tele / "INVII" / "RPF");
    std::ofstream(tele / "INVII" / "x1") << "x";
    FileBrowser b;
    b.resize(600, 300);
    b.SourcePath(QString::fromStdString(tele.string()));
    // The text is trimmed before the comparison, so blanks around a folder's name in the list do
    // not matter. A name not listed gives nullptr.
    auto voce = [&b](const QString& nome) -> QListWidgetItem* {
        for (int i = 0; i < b.Cartelle()->count(); ++i)
            if (b.Cartelle()->item(i)->text().trimmed() == nome) return b.Cartelle()->item(i);
        return nullptr;
    };
    QListWidgetItem* invii = voce(QStringLiteral("INVII"));
    ASSERT_NE(invii, nullptr);
    // The signal is raised directly instead of through a mouse event; processEvents then runs
    // whatever the browser put off before the result is read.
    emit b.Cartelle()->itemClicked(invii);
    QApplication::processEvents();
    EXPECT_EQ(b.SourcePath().toStdString(), (tele / "INVII").string());
    ASSERT_EQ(b.Griglia()->rowCount(), 1);
    EXPECT_EQ(b.Griglia()->item(0, 1)->text().toStdString(), "x1");
    // The double click on "RPF": its first click moves there, the activation that follows on the
    // rebuilt list is not a move of its own.
    QListWidgetItem* rpf = voce(QStringLiteral("RPF"));
    ASSERT_NE(rpf, nullptr);
    emit b.Cartelle()->itemClicked(rpf);
    QApplication::processEvents();
    // The item now first in the new list is activated, as the second click would do. Were it taken
    // as a move, the path would no longer be INVII/RPF.
    emit b.Cartelle()->itemActivated(b.Cartelle()->item(0));
    QApplication::processEvents();
    EXPECT_EQ(b.SourcePath().toStdString(), (tele / "INVII" / "RPF").string());
    EXPECT_TRUE(b.IsEmpty());
}

TEST_F(Dialogo, TheBrowserListsChecksSortsAndRaisesItsEvents) {
    std::ofstream(tele / "b") << "x";
    std::ofstream(tele / "a") << "x";
    std::ofstream(tele / "c.dat") << "x";
    FileBrowser b;
    b.resize(600, 300);
    b.ShowCheck(true);
    // The mask "*." takes names without an extension, so "c.dat" is left out and two rows remain.
    // The mask is set before the path because setting the path fills the grid.
    b.FileMask(QStringLiteral("*."));
    b.SourcePath(QString::fromStdString(tele.string()));
    ASSERT_EQ(b.Griglia()->rowCount(), 2);
    EXPECT_EQ(b.Griglia()->item(0, 1)->text(), QStringLiteral("a"));
    // Column widths: 0.1, 0.7 and 0.2 of the width less 400 twips.
    const double a = b.Griglia()->width() - 400 / 15;
    EXPECT_EQ(b.Griglia()->columnWidth(0), static_cast<int>(0.1 * a));
    EXPECT_EQ(b.Griglia()->columnWidth(1), static_cast<int>(0.7 * a));
    EXPECT_EQ(b.Griglia()->columnWidth(2), static_cast<int>(0.2 * a));
    EXPECT_TRUE(b.Griglia()->isColumnHidden(3));
    // KeyDown on every row but the last.
    std::vector<QString> tasti;
    QObject::connect(&b, &FileBrowser::KeyDown, [&](int, int, const QString& f) { tasti.push_back(f); });
    // Row 0 raises the event with the full path of "a", the row the key was pressed on; row 1 is
    // the last and raises none, so one path is collected.
    for (int r : {0, 1}) {
        b.Griglia()->setCurrentCell(r, 1);
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(b.Griglia(), &k);
    }
    EXPECT_EQ(tasti, std::vector<QString>{QString::fromStdString((tele / "a").string())});
    // The space bar toggles the current row.
    b.Griglia()->setCurrentCell(1, 1);
    QKeyEvent spazio(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(b.Griglia(), &spazio);
    EXPECT_EQ(b.SelectedItems(), (QStringList{QString(), QString::fromStdString((tele / "b").string())}));
    b.SelectDeselectAll(true);
    // The empty entry, "a" and "b": a file already checked by the space bar is not listed twice.
    EXPECT_EQ(b.SelectedItems().size(), 3);
    // SelectItem takes the bare name, while SelectedItems returns full paths.
    b.SelectItem(QStringLiteral("a"), false);
    EXPECT_EQ(b.SelectedItems().size(), 2);

    // A veto of every file found leaves the grid empty.
    FileBrowser vuoto;
    // Connected before the path is set, because the files are found, and the question asked, while
    // the path is being set.
    QObject::connect(&vuoto, &FileBrowser::ValidateFoundFile, [](const QString&, bool& cancel) { cancel = true; });
    vuoto.SourcePath(QString::fromStdString(tele.string()));
    EXPECT_TRUE(vuoto.IsEmpty());
    // Without check boxes toggling does nothing, after the event.
    FileBrowser senza;
    int domande = 0;
    QObject::connect(&senza, &FileBrowser::ValidateFileSelection, [&](const QString&, bool&) { ++domande; });
    senza.SourcePath(QString::fromStdString(tele.string()));
    // ShowCheck was not called on this browser. The selection event is still raised once, yet
    // nothing becomes selected.
    senza.Commuta(0);
    EXPECT_EQ(domande, 1);
    EXPECT_EQ(senza.SelectedItems(), QStringList{QString()});
    // A path of one character is no path.
    senza.SourcePath(QStringLiteral("/"));
    EXPECT_TRUE(senza.SourcePath().isEmpty());
}

// The import dialog on the screen, nullptr when none is.
FrmProgress* DialogoAperto() {
    // A dialog built but not yet shown is also among the top-level widgets; the visibility test
    // keeps it from being taken too early.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<FrmProgress*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// Runs `azione` on the import dialog once it is shown (the dialog lets window messages run
// while it is being built, before it shows).
void QuandoAperto(std::function<void(FrmProgress*)> azione, int tentativi = 500) {
    // The import call blocks in the dialog's own event loop, so the action must be scheduled
    // before it and runs from inside that loop. The lambda copies its captures because it fires
    // after this function has returned.
    QTimer::singleShot(10, [azione, tentativi] {
        FrmProgress* d = DialogoAperto();
        // Each miss schedules one more try 10 ms later, so the default of 500 waits about five
        // seconds. When the tries run out, the assertion below fails and the action is not run.
        if (!d && tentativi > 0) return QuandoAperto(azione, tentativi - 1);
        ASSERT_NE(d, nullptr);
        azione(d);
    });
}

// Stands in for the host program: it creates the entry object, listens to its record event and
// starts the import. Tests set suHost to act while a record is being handled.
class DialogoImportazione : public Dialogo {
protected:
    void SetUp() override {
        Dialogo::SetUp();
        RegistraClassi_KelRedImpTeQuaLib();
        // Registered under the same ProgId the import asks for, so that it receives the test's
        // object without knowing it.
        suite::RegistraClasse(gesttelem::ProgIdFileTelematico, [] { return std::make_shared<TelematicoProva>(); });
        imp = std::make_shared<cRedImpte>();
        imp->ElaboraQuadro.Collega([this](Record& r) {
            // The buffer is copied before suHost runs, so inside suHost eventiHost already counts
            // the current record: its size is 1 at the first one.
            eventiHost.push_back(r.buffer());
            if (suHost) suHost(r);
        });
    }
    void TearDown() override {
        // Registers the library's own classes again, since tests here replace or remove the
        // telematic-file class.
        RegistraClassi_KelRedGestTelem();
        Dialogo::TearDown();
    }
    // The host's calls: the three objects, then the import of quadro RU for the 740.
    void Avvia() {
        imp->Childapp(std::make_shared<ChildApp>());
        imp->Dichiarazione(&dichiarazione);
        imp->isXml(false);
        imp->ImpStudi(false);
        // Returns only after the dialog has closed. Whatever must happen inside the dialog is
        // scheduled with QuandoAperto before this call.
        imp->AvviaImportazione("740", "RU");
    }
    std::shared_ptr<cRedImpte> imp;
    std::vector<std::string> eventiHost;
    std::function<void(Record&)> suHost;
};

TEST_F(DialogoImportazione, AnnullaBeforeOkAsksAndYesReturnsWithNoEvent) {
    ScriviFile(tele / "rpf", "RPF23", Moduli());
    QuandoAperto([this](FrmProgress* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Importazione da telematico"));
        Fotografa(d, "import_dialogo_scelta.png");
        // The close box does not close it; "Ok" with nothing checked warns and stays.
        d->close();
        EXPECT_TRUE(d->isVisible());
        d->Ok()->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(d->Ok()->isHidden());
        // The answer is queued before the click, because the question is asked and answered within
        // click() itself.
        messaggi->Accoda(suite::vbNo);
        d->Annulla()->click();
        EXPECT_TRUE(d->isVisible());
        messaggi->Accoda(suite::vbYes);
        d->Annulla()->click();
    });
    Avvia();
    // Three messages for five gestures: the close box says nothing, the empty "Ok" warns once and
    // each "Annulla" asks once.
    EXPECT_EQ(messaggi->Testi(), (std::vector<std::string>{"Nessun file selezionato", "Si vuole abbandonare l'importazione?",
                                                           "Si vuole abbandonare l'importazione?"}));
    EXPECT_EQ(messaggi->Mostrati()[1].titolo, "Attenzione!");
    EXPECT_EQ(messaggi->Mostrati()[1].icona, suite::Icona::Domanda);
    EXPECT_EQ(messaggi->Mostrati()[1].pulsanti, suite::Pulsanti::SiNo);
    EXPECT_TRUE(eventiHost.empty());
    EXPECT_TRUE(RecordDi("/usr/prova/elementi").empty());
}

TEST_F(DialogoImportazione, OkRunsTheImportAndTheHostSeesEveryRecordBeforeItIsWritten) {
    ScriviFile(tele / "rpf", "RPF23", Moduli());
    QString titolo;
    suHost = [&](Record& r) {
        FrmProgress* d = DialogoAperto();
        ASSERT_NE(d, nullptr);
        titolo = d->windowTitle();
        // The screenshot is taken at the second record, with the run already under way.
        if (eventiHost.size() == 2) Fotografa(d, "import_dialogo_elaborazione.png");
        // What the host leaves in the record is written.
        r.Field("ELDESCR").SetValue("DAL HOST");
    };
    QuandoAperto([](FrmProgress* d) {
        d->SceltaFile()->Browser()->Commuta(0);
        d->Ok()->click();
    });
    Avvia();
    EXPECT_EQ(titolo, QStringLiteral("Elaborazione in corso ..."));
    EXPECT_EQ(eventiHost.size(), 2u);
    const auto scritti = RecordDi("/usr/prova/elementi");
    ASSERT_EQ(scritti.size(), 2u);
    EXPECT_EQ(scritti[0].substr(29, 8), "DAL HOST");
    // The streamed operand is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    // The call released the host's objects.
    EXPECT_EQ(importazione::Importazione().Dichiarazione, nullptr);
    EXPECT_EQ(ModContr::Stato().FileTelematico, nullptr);
}

TEST_F(DialogoImportazione, ACheckedFileIsImportedWhateverItsNameAndFolderHold) {
    // A folder and a name holding the old separator, beside files named like its pieces.
    const auto cartellaScelta = cartella / "dati;altri";
    ScriviFile(cartellaScelta / "semi;colon", "RPF23",
               {Riga('B', kDichiarante, 1), Riga('D', kDichiarante, 1, {{"RU001001", "SC"}})});
    // The decoys carry the code XX. An import that cut the path at ";" and reached one of them
    // would show in the written record, where SC is expected.
    for (const char* pezzo : {"semi", "colon"})
        ScriviFile(cartellaScelta / pezzo, "RPF23", {Riga('B', kDichiarante, 1), Riga('D', kDichiarante, 1, {{"RU001001", "XX"}})});
    Utilita::Istanza().SalvaImpostazione(importazione::SezioneFileTelematico, importazione::ChiavePathFile,
                                         cartellaScelta.string());
    QuandoAperto([cartellaScelta](FrmProgress* d) {
        FileBrowser* b = d->SceltaFile()->Browser();
        const int riga = RigaDi(b, QStringLiteral("semi;colon"));
        ASSERT_GE(riga, 0);
        b->Commuta(riga);
        EXPECT_EQ(d->SceltaFile()->NomeFile(), std::vector<std::string>{(cartellaScelta / "semi;colon").string()});
        d->Ok()->click();
    });
    Avvia();
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    const auto scritti = RecordDi("/usr/prova/elementi");
    ASSERT_EQ(scritti.size(), 1u);
    EXPECT_EQ(scritti[0].substr(20, 2), "SC");
}

TEST_F(DialogoImportazione, AFileWhoseNameIsNotUtf8IsListedAndImported) {
    // A name written by a machine of another code page: "CAFF" and a CP1252 "È", no UTF-8.
    const std::string nativo = "CAFF\xC8";
    ScriviFile(tele / nativo, "RPF23", {Riga('B', kDichiarante, 1), Riga('D', kDichiarante, 1, {{"RU001001", "NU"}})});
    Utilita::Istanza().SalvaImpostazione(importazione::SezioneFileTelematico, importazione::ChiavePathFile, tele.string());
    QuandoAperto([&](FrmProgress* d) {
        FileBrowser* b = d->SceltaFile()->Browser();
        // The byte C8 is "È" in CP1252, and the grid shows it as the same letter, whose UTF-8 form
        // is C3 88.
        const int riga = RigaDi(b, QString::fromUtf8("CAFF\xC3\x88"));
        // An assertion would leave only this lambda, with the dialog still open and the import
        // call waiting on it. The dialog is therefore closed by hand after the failure is
        // recorded.
        if (riga < 0) {
            ADD_FAILURE() << "il file non è elencato";
            d->done(QDialog::Rejected);
            return;
        }
        b->Commuta(riga);
        // The displayed name is converted, but the path handed to the import must keep the
        // original byte, or the file could not be opened.
        EXPECT_EQ(d->SceltaFile()->NomeFile(), std::vector<std::string>{(tele / nativo).string()});
        d->Ok()->click();
    });
    Avvia();
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    const auto scritti = RecordDi("/usr/prova/elementi");
    ASSERT_EQ(scritti.size(), 1u);
    EXPECT_EQ(scritti[0].substr(20, 2), "NU");
}

TEST_F(DialogoImportazione, AStopDuringTheRunLeavesTheDeclarationsArchivesAsTheyWere) {
    ScriviFile(tele / "rpf", "RPF23", Moduli());
    Aggiungi("/usr/prova/elementi", Elemento(kDichiarante, '1', 1, "S1"));
    // Taken after the existing element is added, so the comparison at the end also covers a record
    // the import would have replaced or removed.
    const auto prima = Archivi();
    suHost = [&](Record&) {
        FrmProgress* d = DialogoAperto();
        ASSERT_NE(d, nullptr);
        // Only the first event asks to stop. Here "Annulla" is clicked from inside the host's
        // handler, while the run is waiting for it to return.
        if (eventiHost.size() != 1) return;
        messaggi->Accoda(suite::vbYes);
        d->Annulla()->click();
    };
    QuandoAperto([](FrmProgress* d) {
        d->SceltaFile()->Browser()->Commuta(0);
        d->Ok()->click();
    });
    Avvia();
    // Once the run has started the question differs from the one asked before "Ok", which speaks
    // of abandoning the import.
    EXPECT_EQ(messaggi->Testi(), std::vector<std::string>{"Si vuole interrompere l'elaborazione?"});
    EXPECT_EQ(Archivi(), prima);
}

TEST_F(DialogoImportazione, AnObjectThatCannotBeCreatedShowsShowAndReturns) {
    // No action is scheduled for the dialog in this test: the failure comes before it is shown,
    // and the call returns by itself.
    suite::RimuoviClasse(gesttelem::ProgIdFileTelematico);
    Avvia();
    ASSERT_EQ(messaggi->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi->Mostrati()[0].testo, "Show: Il componente ActiveX non può creare l'oggetto");
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "ATTENZIONE!!");
    EXPECT_EQ(messaggi->Mostrati()[0].icona, suite::Icona::Critico);
}

// The entry remembers the pointer before its steps: a step that fails with the hourglass on (the
// telematic-file object showing it and then refusing to be made) leaves, after the "Show: " box,
// the pointer the host showed; a run that ends well leaves it as the dialog left it.
TEST_F(DialogoImportazione, AFailureToStartPutsTheMousePointerBackAsItWas) {
    // Puts one pointer on Qt's override stack, as a host would; the depth of 1 checked below is
    // this entry.
    QApplication::setOverrideCursor(Qt::PointingHandCursor);
    struct Caso {
        const char* nome;
        bool fallisce;
    };
    for (const Caso& c : {Caso{"fallita", true}, Caso{"riuscita", false}}) {
        SCOPED_TRACE(c.nome);
        messaggi->Pulisci();
        if (c.fallisce) {
            suite::RegistraClasse(gesttelem::ProgIdFileTelematico, []() -> std::shared_ptr<Oggetto> {
                // The stack is two deep when the error is thrown, so the entry has to take off the
                // hourglass and leave the host's pointer.
                QApplication::setOverrideCursor(Qt::WaitCursor);
                throw Errore(429, "Il componente ActiveX non può creare l'oggetto");
            });
        } else {
            // The failing case ran first and left its throwing factory registered; this replaces
            // it.
            suite::RegistraClasse(gesttelem::ProgIdFileTelematico, [] { return std::make_shared<TelematicoProva>(); });
            ScriviFile(tele / "rpf", "RPF23", Moduli());
            QuandoAperto([](FrmProgress* d) {
                d->SceltaFile()->Browser()->Commuta(0);
                d->Ok()->click();
            });
        }
        Avvia();
        EXPECT_EQ(messaggi->Testi().size(), c.fallisce ? 1u : 0u) << ::testing::PrintToString(messaggi->Testi());
        // Depth and shape are checked together: a depth of 1 rules out a leftover hourglass, and
        // the shape shows that the remaining pointer is the host's.
        EXPECT_EQ(suite::ui::ProfonditaPuntatore(), 1);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    }
    // Takes off the pointer pushed at the start, so the application-wide stack is empty again for
    // the next test.
    QApplication::restoreOverrideCursor();
}

TEST_F(DialogoImportazione, TheEntryClassIsCreatedByItsProgId) {
    auto o = suite::CreaOggetto("KelRedImpTeQuaLib.cRedImpte");
    ASSERT_NE(std::dynamic_pointer_cast<cRedImpte>(o), nullptr);
    // The property is written and read by name, the late-bound way a host uses when it knows only
    // the ProgId.
    CallByName(o, "isXml", Oggetto::TipoChiamata::Scrivi, {Variante(true)});
    EXPECT_TRUE(CallByName(o, "isXml", Oggetto::TipoChiamata::Leggi).Booleano());
    CallByName(o, "isXml", Oggetto::TipoChiamata::Scrivi, {Variante(false)});
    EXPECT_NE(suite::CreaOggetto("KelRedImpTeQuaLib.CGestFunzioni"), nullptr);
}

}  // namespace
