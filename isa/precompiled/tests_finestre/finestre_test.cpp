// The precompiled-data windows on a laid data root: the acquired list with its deletion and
// print, the bulk import of a folder, the import into an open sheet and the declarant's print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>

#include "base/cp1252.h"
#include "com/registro.h"
#include "isa/precompiled/finestre.h"
#include "isa/precompiled/stampa_precompilati.h"
#include "isa/registrazione.h"
#include "isa/sheet/collezione.h"
#include "isa/sheet/tests/ambiente_isa.h"
#include "isa/window/frmschedaisa.h"
#include "isa/window/servizi_scheda.h"
#include "services/processi.h"
#include "settings/kelutility.h"
#include "ui/kelpdfsrv32.h"

namespace provaisa {
namespace {

namespace fs = std::filesystem;
using namespace isa;

std::string Elemento(const std::string& nome, const std::string& valore) {
    return "<Elemento><ns2:Nome>" + nome + "</ns2:Nome><ns2:Valore>" + valore + "</ns2:Valore></Elemento>";
}

// Gives the Isa block alone, so that several can be joined under one heading: Esito puts the whole
// string inside a single ISAPrecompilato, which is how X gets two sheets.
std::string Scheda(const std::string& cf, const std::string& isa, const std::string& elementi, const std::string& tipo = "1") {
    return "<Isa><CodiceFiscale>" + cf + "</CodiceFiscale><CodiceIsa>" + isa + "</CodiceIsa><TipoReddito>" + tipo +
           "</TipoReddito><Elementi>" + elementi + "</Elementi></Isa>";
}

std::string Esito(const std::string& cf, const std::string& nomi, const std::string& schede, const std::string& anno = "2022") {
    return "<isa:EsitoRichiesta><isa:Stato>1</isa:Stato><isa:CodiceFiscaleRichiesta>" + cf +
           "</isa:CodiceFiscaleRichiesta><isa:CodiceFiscale>" + cf + "</isa:CodiceFiscale>" + nomi +
           "<ISAPrecompilato><Intestazione><Anno>" + anno + "</Anno></Intestazione>" + schede +
           "</ISAPrecompilato></isa:EsitoRichiesta>";
}

std::string Riepilogo(const std::string& esiti) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><isa:Riepilogo><isa:TotaleDocRichiesti>1</isa:TotaleDocRichiesti>"
           "</isa:Riepilogo><isa:Esiti>" +
           esiti + "</isa:Esiti>";
}

constexpr const char* X = "RSSMRA70A01H501U";
constexpr const char* Y = "01234567890";

class FinestrePrecompilati : public AmbienteIsa {
protected:
    void SetUp() override {
        AmbienteIsa::SetUp();
        // The code list lies in the program folder's work folder (a copy of data/isa).
        ASSERT_TRUE(fs::exists(lavoro_ / "PCCod.txt"));
        cartella_ = base_ / "precompilati";
        fs::create_directories(cartella_);
        processi_ = suite::InstallaCopioneProcessi();
        kelpdfsrv32::AzzeraStato();
        // The lambda reads scelta_ when the folder is asked for, not now, so a test can change the
        // answer after SetUp. An empty scelta_ stands for a cancelled browser.
        InstallaSceltaCartella([this](QWidget*, const std::string&, const std::string&) { return scelta_; });
    }
    // The chooser's lambda holds a pointer to this fixture, and the process script and the class
    // registration also live outside it, so they are taken down here or they would reach the next
    // test. The class is removed after each test, though just two of them register it.
    void TearDown() override {
        InstallaSceltaCartella(nullptr);
        suite::InstallaEsecutoreProcessi({});
        suite::RimuoviClasse("KelRedIsa23Lib.cGestPrecompilati");
        AmbienteIsa::TearDown();
    }
    void Scrivi(const std::string& nome, const std::string& testo) {
        std::ofstream(cartella_ / nome, std::ios::binary) << testo;
    }
    // X with two sheets, Y (a company) with one, the demo declarant with one.
    void Fornitura() {
        // The demo declarant has no name tags, so the name in the windows has to come from the
        // register. X's sheets carry kinds 1 and 2, and its first lists the elements out of key
        // order. IDF00999 is not described in the code list: the grid keeps its row with a blank
        // description.
        Scrivi("fornitura.xml",
               Riepilogo(Esito(X, "<isa:Cognome>ROSSI</isa:Cognome><isa:Nome>MARIO</isa:Nome>",
                               Scheda(X, "AK00U", Elemento("IDF00201", "2") + Elemento("IDF00101", "150")) +
                                   Scheda(X, "AZ99U", Elemento("IDF00101", "9"), "2")) +
                         Esito(Y, "<isa:Denominazione>BETA SRL</isa:Denominazione>",
                               Scheda(Y, "AG01U", Elemento("IDF00101", "7"))) +
                         Esito(Cf, "", Scheda(Cf, "AG01U", Elemento("IDF00101", "1234.56") + Elemento("IDF00999", "1")))));
    }
    // Fills the store straight from the file, without a window, so Fornitura must have run. An
    // ASSERT that fails in here leaves this function but not the calling test, which goes on.
    void Acquisisci() {
        cPrecompilatoFile f;
        ASSERT_TRUE(f.ReadXMLFile((cartella_ / "fornitura.xml").string()));
        ASSERT_TRUE(f.UpdateIsamDatabase());
    }
    // Printed texts are held in CP1252; converting them lets the tests compare with the UTF-8
    // literals of this source.
    std::vector<std::string> Stampati() {
        std::vector<std::string> t;
        for (const auto& v : Printer().Registro()) t.push_back(suite::Cp1252ToUtf8(v.testo));
        return t;
    }
    static void Salva(QWidget& w, const char* nome) {
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QString::fromUtf8(REDDITI_ARTEFATTI) + QLatin1Char('/') + QString::fromUtf8(nome)));
    }

    fs::path cartella_;
    std::optional<std::string> scelta_;
    // The files handed to the user's opener, in order.
    std::vector<std::string> Aperti() const {
        std::vector<std::string> v;
        for (const auto& a : processi_->Avvii())
            if (a.programma == "xdg-open" && !a.argomenti.empty()) v.push_back(a.argomenti[0]);
        return v;
    }
    std::shared_ptr<suite::CopioneProcessi> processi_;
};

TEST_F(FinestrePrecompilati, GestioneAcquisiti) {
    {
        // The window reads the store while it is built, so this one, built over the empty store,
        // has its own block and a new one is made after the import.
        frmDeleteIdf vuota;
        EXPECT_EQ(vuota.lstPrecompilati->count(), 0);
        EXPECT_FALSE(vuota.cmdSel->isEnabled());
        EXPECT_FALSE(vuota.cmdDelete->isEnabled());
        vuota.Seleziona(true);  // nothing to tick
        EXPECT_EQ(StampaListaAcquisiti(&vuota), "");
        EXPECT_EQ(messaggi_->Testi().back(), "Nessun precompilato risulta ancora acquisito.");
    }
    Fornitura();
    Acquisisci();
    frmDeleteIdf f;
    ASSERT_EQ(f.lstPrecompilati->count(), 3);
    // Key order; the company's 11 characters fill the column to 21; names and code come from the
    // register (the store keeps none): a company it lacks has a blank name and no code.
    const std::string y = f.lstPrecompilati->item(0)->text().toStdString();
    // The code column is 21 wide and the name column 50: the 11 characters of Y, 10 blanks to fill
    // the first column and 50 for the missing name make 71. A 16-character code takes 5 blanks
    // instead, so the name starts at position 21 either way.
    EXPECT_EQ(y, std::string(Y) + std::string(10 + 50, ' '));
    EXPECT_EQ(f.lstPrecompilati->item(1)->text().toStdString().substr(21, 14), "FERRARI GIULIA");
    EXPECT_NE(f.lstPrecompilati->item(1)->text().toStdString().find("     31"), std::string::npos);

    // The caption follows each change of the ticks, with a singular for one. With nothing ticked
    // it loses its number and the button is disabled.
    f.lstPrecompilati->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(f.cmdDelete->text().toStdString(), "Elimina 1 precompilato selezionato");
    f.Seleziona(true);
    EXPECT_EQ(f.cmdDelete->text().toStdString(), "Elimina 3 precompilati selezionati");
    f.Seleziona(false);
    EXPECT_FALSE(f.cmdDelete->isEnabled());
    EXPECT_EQ(f.cmdDelete->text().toStdString(), "Elimina precompilati");
    Salva(f, "precompilati_acquisiti.png");

    // Items 0 and 2 are Y and X, so the demo declarant between them is the record that must
    // survive.
    f.lstPrecompilati->item(0)->setCheckState(Qt::Checked);
    f.lstPrecompilati->item(2)->setCheckState(Qt::Checked);
    // The deletion is asked first: No deletes nothing, Yes the two ticked.
    messaggi_->Pulisci();
    // The answer is queued before the click because the question is asked and answered inside
    // cmdDelete_Click.
    messaggi_->Accoda(suite::vbNo);
    f.cmdDelete_Click();
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "Eliminare i dati precompilati acquisiti dei 2 dichiaranti selezionati?");
    EXPECT_EQ(f.lstPrecompilati->count(), 3);
    EXPECT_EQ(RecordIsaIdf().size(), 3u);
    messaggi_->Accoda(suite::vbYes);
    f.cmdDelete_Click();
    ASSERT_EQ(f.lstPrecompilati->count(), 1);
    EXPECT_EQ(RecordIsaIdf().size(), 1u);
    EXPECT_EQ(RecordIsaIdf()[0].first, Cf);
}

// The bulk window, drawn wider than the frame's first size, opens inside the frame; its buttons
// and those of the acquired list show their whole captions side by side.
TEST_F(FinestrePrecompilati, FinestreNelTelaioConIPulsantiInteri) {
    Fornitura();
    Acquisisci();
    QMainWindow telaio;
    telaio.setCentralWidget(new QMdiArea);
    telaio.resize(1024, 768);
    telaio.show();
    QApplication::processEvents();
    frmPrecompMassivi modulo;
    std::int16_t modo = 0;
    Variante nessuno;
    modulo.Show(modo, nessuno);
    QApplication::processEvents();
    FinestraPrecompMassivi& w = modulo.Finestra();
    EXPECT_TRUE(telaio.frameGeometry().contains(w.frameGeometry()))
        << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width() << "x"
        << w.frameGeometry().height();
    frmDeleteIdf gestione;
    gestione.show();
    QApplication::processEvents();
    gestione.Seleziona(true);  // the deletion's caption at its longest
    for (auto [sel, desel] : {std::pair{w.cmdSel, w.cmdDesel}, std::pair{gestione.cmdSel, gestione.cmdDesel},
                              std::pair{gestione.cmdDelete, gestione.cmdListaAcquisiti}}) {
        // A button narrower than its size hint would cut its caption, so the hint is compared with
        // the width that the layout gave.
        for (QPushButton* b : {sel, desel})
            EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
        EXPECT_FALSE(sel->geometry().intersects(desel->geometry()));
    }
    Salva(w, "precompilati_massivi_1024.png");
    Salva(gestione, "precompilati_acquisiti_pulsanti.png");
    w.close();
}

TEST_F(FinestrePrecompilati, StampaDellElencoSuDuePagine) {
    // Thirty-six declarants are one more than a page of the list holds, so the last falls alone on
    // page 2. The two-digit counter makes 16-character codes whose key order is the counting
    // order, with 35 at the end.
    for (int i = 0; i < 36; ++i) {
        auto d = std::make_shared<DichiarantePrecompilato>();
        char cf[17];
        std::snprintf(cf, sizeof cf, "AAAAAA70A01H5%02dU", i);
        d->codiceFiscale = cf;
        // A declarant of another year would be left out of the store, so the year has to be set.
        d->anno = 2022;
        for (const char* isa : {"AK00U", "AZ99U", "AG01U"}) {
            auto s = std::make_shared<SchedaPrecompilata>();
            s->codiceIsa = isa;
            s->tipoReddito = 1;
            d->schede.push_back(s);
        }
        cPrecompilatoFile f;
        f.DichiarantiIDF.push_back(d);
        ASSERT_TRUE(f.UpdateIsamDatabase());
    }
    const std::string pdf = StampaListaAcquisiti(nullptr);
    ASSERT_FALSE(pdf.empty());
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ(fs::path(pdf).filename(), "PRECOMPILATI_ACQUISITI.PDF");
    EXPECT_EQ(Aperti(), std::vector<std::string>{pdf});
    int titoli = 0;
    // Each row prints the same three codes, so the pointer, overwritten at each match, ends on the
    // row printed last. The codes stand in the order in which the sheets were added, not sorted.
    const VoceStampata* ultima = nullptr;
    for (const auto& v : Printer().Registro()) {
        if (v.testo == "ELENCO PRECOMPILATI ISA 2023 ACQUISITI") ++titoli;
        if (v.testo == "AK00U AZ99U AG01U") ultima = &v;
    }
    EXPECT_EQ(titoli, 2);
    ASSERT_NE(ultima, nullptr);
    EXPECT_EQ(ultima->pagina, 2);
    EXPECT_DOUBLE_EQ(ultima->y, 1210);
    // A second print while the first file stays: the earlier one is replaced; where no viewer
    // can be started the user is told where the list was written.
    messaggi_->Pulisci();
    // Makes the next process start fail. The file is already written when the viewer is tried, so
    // the path is still returned, and it is the same name as before, not a numbered one.
    processi_->Accoda({.avvia = false});
    EXPECT_EQ(StampaListaAcquisiti(nullptr), pdf);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "La stampa dei precompilati acquisiti è stata salvata nel file:\r\n" + pdf +
                                         "\r\nNon è stato possibile aprirla con il visualizzatore PDF.");
}

TEST_F(FinestrePrecompilati, ImportazioneMassiva) {
    Fornitura();
    Scrivi("altro.rel", Riepilogo(Esito("BBBBBB70A01H501U", "<isa:Cognome>BIANCHI</isa:Cognome>",
                                        Scheda("BBBBBB70A01H501U", "AK00U", Elemento("IDF00101", "12@X")))));
    Scrivi("note.txt", "non un file di dati");
    // The bulk window takes its folder from this setting while it is built, so the setting must be
    // stored first.
    Utilita::Istanza().SalvaImpostazione("Settings", "PathPrecompilati", cartella_.string());

    FinestraPrecompMassivi w;
    // The .txt file is not listed, and the .xml file comes ahead of the .rel one although "altro"
    // sorts before "fornitura".
    ASSERT_EQ(w.lstfile->count(), 2);
    EXPECT_EQ(w.lstfile->item(0)->text().toStdString(), "fornitura.xml");
    EXPECT_EQ(w.lstfile->item(1)->text().toStdString(), "altro.rel");
    ASSERT_EQ(w.TV->topLevelItemCount(), 3);
    EXPECT_EQ(w.lblConta->text().toStdString(), "3");
    // The first file is read and its first declarant shown without a click. Nothing is in the
    // store yet, hence the false; after the import the same node's text contains "(acquisito)".
    EXPECT_EQ(w.TV->topLevelItem(0)->text(0).toStdString(),
              FinestraPrecompMassivi::TestoNodo(*w.FileCorrente()->DichiarantiIDF[0], false));
    EXPECT_TRUE(w.cmdImporta->isVisibleTo(&w));
    // X's two sheets have a tab each; the first is shown, in code order.
    EXPECT_TRUE(w.btnPrecomp[1]->isVisibleTo(w.picScheda));
    EXPECT_FALSE(w.btnPrecomp[2]->isVisibleTo(w.picScheda));
    EXPECT_EQ(w.btnPrecomp[0]->text().toStdString(), "AK00U (Impr.)");
    EXPECT_EQ(w.btnPrecomp[1]->text().toStdString(), "AZ99U (Prof.)");
    // The rows follow key order though the file has IDF00201 first, and the description is looked
    // up in the code list, since the data file carries none.
    ASSERT_EQ(w.Griglia->rowCount(), 2);
    EXPECT_EQ(w.Griglia->item(0, 0)->text().toStdString(), "IDF00101");
    EXPECT_EQ(w.Griglia->item(0, 1)->text().toStdString(), "Valore dei beni strumentali (dato precompilato)");
    EXPECT_EQ(w.lblTipo->text().toStdString(), "Tipologia: Impresa");

    // The filter matches in any case; nothing matched hides "Stampa".
    w.txtFilter->setText(QStringLiteral("beta"));
    EXPECT_EQ(w.TV->topLevelItemCount(), 1);
    w.txtFilter->setText(QStringLiteral("nessuno"));
    EXPECT_EQ(w.lblConta->text().toStdString(), "0");
    EXPECT_FALSE(w.cmdStampa->isVisibleTo(&w));
    EXPECT_FALSE(w.cmdImporta->isVisibleTo(&w));
    w.txtFilter->setText(QString());

    w.ImportaDati();
    EXPECT_EQ(messaggi_->Testi().back(),
              "Acquisizione completata.\r\nSi raccomanda di entrare nelle dichiarazioni di riferimento e lanciare il "
              "calcolo della congruità.");
    EXPECT_EQ(RecordIsaIdf().size(), 3u);
    EXPECT_NE(w.TV->topLevelItem(0)->text(0).toStdString().find(" (acquisito)"), std::string::npos);
    Salva(w, "precompilati_massivi.png");

    // The ticked ".rel" file: its declarant's value holds a separator and is refused by name.
    w.lstfile->item(1)->setCheckState(Qt::Checked);
    messaggi_->Pulisci();
    w.ImportaDati();
    // The refusal comes first and names the declarant, and a further message follows. The count
    // stays at 3 because the refused subject is not stored.
    ASSERT_EQ(messaggi_->Testi().size(), 2u);
    EXPECT_NE(messaggi_->Testi()[0].find("BIANCHI"), std::string::npos);
    EXPECT_EQ(RecordIsaIdf().size(), 3u);

    // The folder browser cancelled: the same folder listed again and stored again.
    Utilita::Istanza().SalvaImpostazione("Settings", "PathPrecompilati", "");
    scelta_.reset();
    w.ScegliCartella();
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("Settings", "PathPrecompilati", ""), cartella_.string());
    // The per-sheet window's setting lies elsewhere (below the active application).
    SetKelActiveApplication("740");
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione(suite::ApplicazioneAttiva() + "\\Settings", "PathPrecompilati", ""), "");
    SetKelActiveApplication(nullptr);

    // The declarant's print: every sheet, the second from a new page at 200.
    w.TV->setCurrentItem(w.TV->topLevelItem(0));
    w.SelezionaDichiarante(w.TV->topLevelItem(0));
    w.Stampa();
    ASSERT_EQ(Aperti().size(), 1u);
    EXPECT_EQ(fs::path(Aperti()[0]).filename(), std::string("PRECOMPILATO_") + X + ".PDF");
    // X has two sheets, so the title is printed twice. Kind 2 appears as "(Professionisti)" in the
    // heading of the second sheet.
    int titoli = 0;
    for (const auto& v : Printer().Registro())
        if (v.testo == std::string("Stampa precompilato ISA - ROSSI MARIO [") + X + "]") {
            ++titoli;
            if (titoli == 2) {
                EXPECT_EQ(v.pagina, 2);
                EXPECT_DOUBLE_EQ(v.y, 200);
            }
        }
    EXPECT_EQ(titoli, 2);
    const auto testi = Stampati();
    EXPECT_NE(std::find(testi.begin(), testi.end(), "Posizione relativa alla scheda: AZ99U (Professionisti)"), testi.end());
    EXPECT_NE(std::find(testi.begin(), testi.end(), "Pagina 2"), testi.end());
}

TEST_F(FinestrePrecompilati, ModuloSempreModale) {
    RegistraClassi_KelRedISA23Lib();
    auto m = std::dynamic_pointer_cast<IMainGest>(suite::ProvaCreaOggetto("KelRedIsa23Lib.cGestPrecompilati"));
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->RequireSelection());
    EXPECT_FALSE(m->IsActive());
    bool attivo = false, modale = false;
    // Show does not return until the modal window closes, so the checks and the closing are queued
    // beforehand and run inside its event loop. IsActive is read before the close because it turns
    // false afterwards; without the close, the test would hang.
    QTimer::singleShot(0, [&] {
        attivo = m->IsActive();
        QWidget* w = QApplication::activeModalWidget();
        modale = w != nullptr;
        if (w) w->close();
    });
    // With the same mode 0 the bulk form's Show returns while its window is open in the frame test
    // above, whereas this module still opens modal.
    std::int16_t modo = 0;
    Variante param(std::string("x"));
    m->Show(modo, param);
    EXPECT_TRUE(modale);
    EXPECT_TRUE(attivo);
    EXPECT_FALSE(m->IsActive());
}

TEST_F(FinestrePrecompilati, ImportazioneNellaScheda) {
    Fornitura();
    Scrivi("estraneo.xml", Riepilogo(Esito(X, "", Scheda(X, "AK00U", Elemento("IDF00101", "1")))));
    auto scheda = Nuova("AG01U");
    // This window reads its folder from the key below the active application, not from the plain
    // "Settings" that the bulk window uses.
    Utilita::Istanza().SalvaImpostazione(suite::ApplicazioneAttiva() + "\\Settings", "PathPrecompilati", cartella_.string());
    frmPrecompilati w;
    // The window keeps the raw pointer, since ImportaDati later writes to the sheet without
    // receiving it again. The sheet is declared before w and so outlives it.
    w.schedaisa(scheda.get());
    EXPECT_EQ(w.windowTitle().toStdString(), std::string("Importazione Dati precompilati ISA - FERRARI GIULIA [") + Cf + "]");
    EXPECT_EQ(w.CodiceCercato(), Cf);
    ASSERT_EQ(w.FileList->count(), 2);
    EXPECT_EQ(w.FileList->item(0)->text().toStdString(), "estraneo.xml");

    // This file can be read but holds just X, while the sheet belongs to the demo declarant, so it
    // offers nothing to import.
    w.ClickFile(0);
    EXPECT_TRUE(w.lblNotFound->isVisibleTo(&w));
    EXPECT_FALSE(w.cmdImporta->isVisibleTo(&w));

    w.ClickFile(1);
    EXPECT_FALSE(w.lblNotFound->isVisibleTo(&w));
    ASSERT_NE(w.SchedaMostrata(), nullptr);
    EXPECT_EQ(w.SchedaMostrata()->codiceIsa, "AG01U");
    EXPECT_FALSE(w.btnPrecomp[0]->isVisibleTo(w.picScheda));  // the tabs end hidden
    ASSERT_EQ(w.Griglia->rowCount(), 2);
    EXPECT_EQ(w.Griglia->item(1, 0)->text().toStdString(), "IDF00999");
    EXPECT_EQ(w.Griglia->item(1, 1)->text().toStdString(), "");
    EXPECT_EQ(w.lblAnnoContabile->text().toStdString(), "Anno Contabile: 2022");
    Salva(w, "precompilati_scheda.png");

    // The print of what is shown.
    w.Stampa();
    ASSERT_EQ(Aperti().size(), 1u);
    const auto testi = Stampati();
    EXPECT_NE(std::find(testi.begin(), testi.end(), std::string("Stampa precompilato ISA - FERRARI GIULIA [") + Cf + "]"),
              testi.end());
    // The bulk print adds the kind in brackets after the code; here the code stands alone.
    EXPECT_NE(std::find(testi.begin(), testi.end(), "Posizione relativa alla scheda: AG01U"), testi.end());

    // Data already acquired: No leaves the store and the sheet as they were.
    Acquisisci();
    // Taken after the direct import, which is what makes the window find acquired data and ask.
    // The 5 put in the sheet below would turn into 1235 if the No were ignored.
    const auto prima = RecordIsaIdf();
    Record& e = scheda->RecordS()->Item("E");
    e.Field("IDF00101").SetValue(5.0);
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    w.ImportaDati();
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    // Searching backwards from position 0 can match at the start or not at all, so this checks the
    // beginning of the message and leaves its remainder free.
    EXPECT_EQ(messaggi_->Testi()[0].rfind("Esistono già dati importati da un file precompilato.", 0), 0u);
    EXPECT_EQ(e.Field("IDF00101").Intero(), 5);
    EXPECT_EQ(RecordIsaIdf(), prima);

    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    w.ImportaDati();
    EXPECT_EQ(messaggi_->Testi().back(), "Importazione completata");
    // The file's 1234.56 is rounded because the field has no decimals, and the kind is tpSpecifico
    // because the imported sheet has the same code as the open one.
    EXPECT_EQ(e.Field("IDF00101").Intero(), 1235);
    EXPECT_EQ(scheda->TipoPrecompilato(), cSchedaISA::tpSpecifico);
}

TEST_F(FinestrePrecompilati, DallaFinestraDellaScheda) {
    RegistraClassi_KelRedISA23Lib();
    Fornitura();
    auto scheda = Nuova("AG01U");
    bool mostrata = false;
    // Mostra also blocks until its window closes, so the check is queued first. The cast leaves
    // mostrata false if the active modal window is of another type, and closing the window lets
    // Mostra return.
    QTimer::singleShot(0, [&] {
        if (auto* w = dynamic_cast<frmPrecompilati*>(QApplication::activeModalWidget())) {
            mostrata = w->CodiceCercato() == Cf;
            w->close();
        }
    });
    FinestraPrecompilatiCorrente().Mostra(*scheda);
    EXPECT_TRUE(mostrata);
}

}  // namespace
}  // namespace provaisa
