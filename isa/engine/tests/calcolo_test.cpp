// The engine run of a sheet, seen from outside: what is started, written, shown and stored.
#include <unistd.h>

#include <QApplication>
#include <QTimer>

#include "ambiente_motore.h"
#include "isa/engine/asynchthread.h"
#include "base/clock.h"
#include "isa/sheet/stampante.h"

namespace {

namespace fs = std::filesystem;
using provaisa::AmbienteMotore;

// Common name of a calculation's files: tax code, element number (3), activity code (471110), ISA
// code (AG01U) and year, joined by underscores. Under element 4 just the second part changes.
constexpr const char* Stem = "ABCDEF80A01Z404X_3_471110_AG01U_2023";

// The class path the engine is given, written out as the exchange fixes it.
std::string ClassPath(const std::string& motore) {
    // Only the first entry carries the engine's folder. The jar names are relative, so they
    // resolve only when the engine starts with that folder as its working folder, which the
    // complete calculation test checks. The string is compared whole, so the order of the jars
    // matters too.
    return motore + ".:gson-2.8.5.jar:commonj.sdo-2.1.1.jar:eclipselink-2.6.6.jar:javax.json-1.0.4.jar:"
                    "javax.persistence-2.1.1.jar:derby-10.12.1.1.jar:openpdf-1.3.13.jar:json-simple-1.1.1.jar:"
                    "isa23-dao.jar:isa23-dao-client.jar:isa23-dao-pos.jar:isa23-dao-pos-client.jar:isa23-dao-res.jar:"
                    "isa23-dao-res-client.jar:isa23-esito-applicazione-output.jar:isa23-esito-applicazione-xml.jar:"
                    "isa23-esito-beans.jar:isa23-esito-calcolo.jar:isa23-esito-common.jar:isa23-invisibile.jar:"
                    "isa23-common-beans.jar:isa23-lib.jar:isa23-xml-lib.jar:isa23-services.jar:isa23-risorse.jar:"
                    "isa23-xml.jar:isa23-calcolo.jar:isa23-pdf.jar";
}

// Fixture for these tests: it makes sheets with a chosen element number and counts in dopo_ how
// often they announce the end of a calculation.
class Calcolo : public AmbienteMotore {
protected:
    std::unique_ptr<cSchedaISA> Scheda(std::int16_t numero = 3) {
        auto s = Nuova();
        s->NumeroElemento(numero);
        // The handler holds the fixture's this pointer, so a sheet must not outlive the fixture;
        // the tests keep theirs in local variables.
        s->DopoEsecuzioneCalcolo.Collega([this] { ++dopo_; });
        return s;
    }
    std::string Motore() const { return CartellaMotore().string() + "/"; }
    bool Esiste(const std::string& p) const { return fs::is_regular_file(p); }
    // Shared by all sheets made with Scheda() in one test. GoogleTest builds a new fixture for
    // each test, so it starts from 0.
    int dopo_ = 0;
};

TEST_F(Calcolo, SenzaRuntimeNonParteNulla) {
    auto s = Scheda();
    EXPECT_FALSE(s->Calcola(cSchedaISA::teCalcolo));
    ASSERT_EQ(messaggi_->Testi(), std::vector<std::string>{"Il Java Runtime non risulta essere installato"});
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
    EXPECT_TRUE(processi_->Avvii().empty());
    EXPECT_FALSE(s->SchedaCalcolata());
    // The event is raised even though the calculation failed for lack of a runtime. A listener
    // must therefore look at SchedaCalcolata() and not take the event as success.
    EXPECT_EQ(dopo_, 1);
}

TEST_F(Calcolo, CalcoloCompletoConLeDueEsecuzioni) {
    RegistraMotore();
    // Steps are used up in order, one for each engine run. A calculation takes two, first
    // "-memorizza" and then "-esito"; a check takes one.
    AccodaMotore();
    AccodaMotore(2);
    // The wait window, while the second run is in progress.
    bool fotografata = false;
    // Called at each read of the process state, which is the only point where the test gets
    // control while Calcola() is waiting. The flag limits the picture to one.
    processi_->aOgniLettura = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<frmSplashForm*>(w); f && f->isVisible() && !fotografata &&
                                                          f->Message() == "Elaborazione degli indici di affidabilità in corso...") {
                provaisa::Fotografa(*f, "isa_attesa_calcolo");
                fotografata = true;
            }
    };
    auto s = Scheda();
    ASSERT_TRUE(s->Calcola(cSchedaISA::teCalcolo)) << (messaggi_->Testi().empty() ? "" : messaggi_->Testi()[0]);
    EXPECT_TRUE(fotografata);
    // GoogleTest evaluates the streamed part only on failure, so the index [0] is never read from
    // an empty list.
    EXPECT_TRUE(messaggi_->Testi().empty()) << messaggi_->Testi()[0];

    // The engine's inputs (.rep, .trc) live in the temporary folder, while a calculation's results
    // (.calc, .xml) go to the sheet's own Calcolo folder under the same stem.
    const std::string T = Temp() + Stem;
    const std::string D = s->CartellaCalcolo() + Stem;
    EXPECT_EQ(fs::path(s->CartellaCalcolo()).parent_path().filename(), "Calcolo");
    const std::string java = CartellaJava().string() + "/bin/java";
    const std::vector<std::string> prefisso = {"-Xmx256m", "-cp", ClassPath(Motore()),
                                               "it.mef.sogei.isa.a2023.invisibile.MainInvisibileIsa"};
    // Puts the fixed Java arguments before those of one mode, so each expectation below spells out
    // only what differs between the runs.
    auto con = [&prefisso](std::vector<std::string> modo) {
        std::vector<std::string> v = prefisso;
        v.insert(v.end(), modo.begin(), modo.end());
        return v;
    };
    // The two runs of the engine, then the user's opener with the result page.
    ASSERT_EQ(processi_->Avvii().size(), 3u);
    EXPECT_EQ(processi_->Avvii()[0].programma, java);
    EXPECT_EQ(processi_->Avvii()[0].argomenti, con({"-memorizza", T + ".rep", T + ".trc"}));
    EXPECT_EQ(processi_->Avvii()[1].argomenti, con({"-esito", T + ".rep", T + ".trc", D + ".calc", D + ".xml"}));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(processi_->Avvii()[static_cast<std::size_t>(i)].cartella, Motore());

    for (const char* e : {".trc", ".rep"}) EXPECT_TRUE(Esiste(T + e)) << e;
    for (const char* e : {".calc", ".xml"}) EXPECT_TRUE(Esiste(D + e)) << e;
    Record& g = s->RecordS()->Item("G");
    EXPECT_EQ(g.Field("STUCALCOLATO").Testo(), "X");
    EXPECT_EQ(g.Field("STUCALCFILENAME").Testo(), Stem);
    // The same score is kept as two different texts: "8,5" in record G and "8,500000000000000" in
    // record C. Code that compares them must compare numbers, not strings.
    EXPECT_EQ(g.Field("IIISAAFF").Testo(), "8,5");
    // After a calculation the raw value is one blank, not an empty string.
    EXPECT_EQ(g.Field("NEEDCALCOLO").RawValue(), " ");
    EXPECT_EQ(g.Field("VERSIONEMOTORE").Testo(), "030105");
    EXPECT_EQ(s->RecordS()->Item("C").Field("IIISAAFF").Testo(), "8,500000000000000");
    EXPECT_EQ(s->GetVersioneMotore(), "030105");
    EXPECT_EQ(dopo_, 1);

    // The result page, built and handed to the user's opener as its one argument.
    const std::string pagina = Temp() + "ISACalc/Calcolo.html";
    // The page goes out through the process runner as a third start, with no step queued for it;
    // the opening service stays unused, as the empty request list below shows.
    EXPECT_EQ(processi_->Avvii()[2].programma, "xdg-open");
    EXPECT_EQ(processi_->Avvii()[2].argomenti, std::vector<std::string>{pagina});
    EXPECT_TRUE(apertura_->richieste.empty());
    const std::string html = provaisa::LeggiFile(pagina);
    EXPECT_NE(html.find("ABCDEF80A01Z404X"), std::string::npos);
    EXPECT_NE(html.find("FERRARI GIULIA"), std::string::npos);
    // The stored version "030105" is shown in pairs separated by dots: "03.01.05".
    EXPECT_NE(html.find("Versione software: 03.01.05"), std::string::npos);
    EXPECT_NE(html.find("id='defaultOpen'"), std::string::npos);
    // A marker still present would mean that the page template was not filled in.
    EXPECT_EQ(html.find("@RIEPILOGO"), std::string::npos);
    EXPECT_TRUE(Esiste(Temp() + "ISACalc/IsaScr.css"));
    EXPECT_NE(provaisa::LeggiFile(Temp() + "ISACalc/IsaScr.css").find("rgba(43, 56, 144,1)"), std::string::npos);

    // A second calculation under another element number removes the first one's files.
    AccodaMotore();
    AccodaMotore();
    // The new number changes the stem, so the old files would not be overwritten. They have to be
    // found by the name kept in STUCALCFILENAME and deleted before that name is replaced.
    s->NumeroElemento(4);
    ASSERT_TRUE(s->Calcola(cSchedaISA::teCalcolo));
    EXPECT_FALSE(Esiste(D + ".calc"));
    EXPECT_FALSE(Esiste(D + ".xml"));
    EXPECT_EQ(g.Field("STUCALCFILENAME").Testo(), "ABCDEF80A01Z404X_4_471110_AG01U_2023");
}

TEST_F(Calcolo, ErroriDelReport) {
    RegistraMotore();
    Controllo("esito = errori\nerrore = Numero degli addetti non indicato\n");
    auto s = Scheda();
    AccodaMotore();
    // A check that finds errors returns false without a message box; the errors are left in
    // ErroriIsa() and in the log group. A calculation with the same errors does show a box.
    EXPECT_FALSE(s->Calcola(cSchedaISA::teVerifica));
    EXPECT_TRUE(messaggi_->Testi().empty());
    EXPECT_EQ(s->ErroriIsa(), std::vector<std::string>{"Numero degli addetti non indicato"});
    EXPECT_EQ(s->KelLog()->Gruppo(), "ISA - Risultati Verifica Elementi Specifici");
    // A check does not raise the event; the calculation further down brings the count to 1.
    EXPECT_EQ(dopo_, 0);
    ASSERT_EQ(processi_->Avvii().size(), 1u);
    const std::string T = Temp() + Stem;
    const auto& a = processi_->Avvii()[0].argomenti;
    // A check uses the single mode "-elabora" and writes its .calc to the temporary folder, so the
    // sheet's stored results are not touched.
    EXPECT_EQ(std::vector<std::string>(a.end() - 4, a.end()),
              (std::vector<std::string>{"-elabora", T + ".rep", T + ".trc", T + ".calc"}));

    AccodaMotore();
    AccodaMotore();
    EXPECT_FALSE(s->Calcola(cSchedaISA::teCalcolo));
    ASSERT_EQ(messaggi_->Testi(), std::vector<std::string>{"Sono presenti errori nella compilazione della scheda ISA."});
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "ATTENZIONE!");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
    EXPECT_FALSE(s->SchedaCalcolata());
    EXPECT_EQ(dopo_, 1);
}

TEST_F(Calcolo, EsitiSenzaRisultatiOSenzaReport) {
    RegistraMotore();
    struct Caso {
        const char* controllo;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"esito = senza_risultati\n", "Il motore di calcolo non ha prodotto alcun file con i risultati dell'elaborazione."},
        {"esito = senza_report\n", "Sono presenti errori nella compilazione della scheda ISA."},
    };
    for (const auto& c : casi) {
        Controllo(c.controllo);
        // The message recorder lives through the whole loop; without this the second case would
        // also see the first one's text.
        messaggi_->Pulisci();
        auto s = Scheda();
        AccodaMotore();
        AccodaMotore();
        EXPECT_FALSE(s->Calcola(cSchedaISA::teCalcolo)) << c.controllo;
        EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{c.messaggio}) << c.controllo;
        EXPECT_FALSE(s->SchedaCalcolata());
    }
}

// The errors of an earlier run are not those of a run that reads no report.
TEST_F(Calcolo, GliErroriSiAzzeranoAOgniEsecuzione) {
    RegistraMotore();
    Controllo("esito = errori\nerrore = Primo errore\n");
    auto s = Scheda();
    AccodaMotore();
    s->Calcola(cSchedaISA::teVerifica);
    ASSERT_EQ(s->ErroriIsa().size(), 1u);
    suite::CopioneProcessi::Passo rifiutato;
    // The start itself fails, so no report is written. Errors still listed after this run could
    // only be left over from the first one.
    rifiutato.avvia = false;
    processi_->Accoda(rifiutato);
    EXPECT_FALSE(s->Calcola(cSchedaISA::teVerifica));
    EXPECT_TRUE(s->ErroriIsa().empty());
}

TEST_F(Calcolo, IlMotoreCheNonParteChiudeLAttesa) {
    RegistraMotore();
    auto s = Scheda();
    suite::CopioneProcessi::Passo rifiutato;
    rifiutato.avvia = false;
    processi_->Accoda(rifiutato);
    EXPECT_FALSE(s->Calcola(cSchedaISA::teCalcolo));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Il motore di calcolo non si è avviato correttamente."});
    // The refused start is counted, and the second run is not attempted after it.
    EXPECT_EQ(processi_->Avvii().size(), 1u);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(dynamic_cast<frmSplashForm*>(w) && w->isVisible());
    EXPECT_EQ(dopo_, 1);
}

TEST_F(Calcolo, LoStatoIlleggibileSiMostraUnaVoltaEFinisceLAttesa) {
    RegistraMotore();
    auto s = Scheda();
    suite::CopioneProcessi::Passo p;
    p.lettureInCorso = 1;
    p.statoIlleggibile = true;
    processi_->Accoda(p);
    EXPECT_FALSE(s->Calcola(cSchedaISA::teVerifica));
    ASSERT_EQ(messaggi_->Testi(), std::vector<std::string>{"Failed: Stato del processo non leggibile."});
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Critico);
    // Two reads and one message in all: an unreadable state is not reported again at each read,
    // and it ends the wait.
    EXPECT_EQ(processi_->Letture(), 2);
}

TEST_F(Calcolo, NumeroDiElementoPerModo) {
    RegistraMotore();
    // -1 marks a sheet without a number. A check uses it as it is in the file name, while teSave
    // changes it to 1 before naming the files.
    auto s = Scheda(-1);
    AccodaMotore();
    EXPECT_TRUE(s->Calcola(cSchedaISA::teVerifica));
    // Index 5 is the .rep path: four fixed Java arguments (0 to 3), then the mode (4), then the
    // path.
    EXPECT_NE(processi_->Avvii()[0].argomenti[5].find("ABCDEF80A01Z404X_-1_471110_AG01U_2023.rep"), std::string::npos);
    EXPECT_EQ(s->NumeroElemento(), -1);
    EXPECT_FALSE(s->SchedaCalcolata());
    AccodaMotore();
    EXPECT_TRUE(s->Calcola(cSchedaISA::teSave));
    EXPECT_EQ(s->NumeroElemento(), 1);
    EXPECT_NE(processi_->Avvii()[1].argomenti[5].find("ABCDEF80A01Z404X_1_471110_AG01U_2023.rep"), std::string::npos);
}

TEST_F(Calcolo, RifiutiPrimaDelMotore) {
    // Built without the fixture's helper, so no ISA sheet is selected. No engine is registered
    // either: getting this message and not the one about Java shows that the preconditions are
    // checked first.
    auto s = std::make_unique<cSchedaISA>();
    s->Init(4, 2022, 0, provaisa::Cf, 2022);
    EXPECT_FALSE(s->Calcola(cSchedaISA::teVerifica));
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Non è possibile effettuare la verifica della scheda in quanto non è stata "
                                       "ancora selezionata la scheda ISA da elaborare"});
    messaggi_->Pulisci();
    auto e = Scheda();
    e->CauseEsclusione(3);
    EXPECT_FALSE(e->Calcola(cSchedaISA::teCalcolo));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Non è possibile effettuare il calcolo della scheda in quanto "
                                                           "esistono delle cause di esclusione dalla compilazione della stessa."});
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "ATTENZIONE!!!");
    // Refusals on preconditions end before the event, unlike a missing runtime or an invalid
    // activity code, where it is raised once.
    EXPECT_EQ(dopo_, 0);
}

// Codes that would name files outside the folders are refused before any file is named.
TEST_F(Calcolo, CodiciCheNonNominanoFile) {
    RegistraMotore();
    auto s = Scheda();
    s->RecordS()->Item("G").Field("STUCODATT").SetValue("../x");
    EXPECT_FALSE(s->Calcola(cSchedaISA::teCalcolo));
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Il codice attività della scheda ISA non è valido (sono ammesse solo cifre): ../x"});
    EXPECT_TRUE(processi_->Avvii().empty());
    // is_empty throws on a path that does not exist, so existence is tested first; the folder may
    // not have been made yet.
    EXPECT_TRUE(!fs::exists(Temp()) || fs::is_empty(Temp()));
    EXPECT_FALSE(fs::exists(radice_ / "studi" / "x_AG01U_2023.trc"));
    EXPECT_EQ(dopo_, 1);
}

TEST_F(Calcolo, NomeDiCalcoloCheEsceDallaCartella) {
    RegistraMotore();
    auto s = Scheda();
    // The folder name ends with a slash, so the first parent_path only drops that slash. From
    // STUDI/2022/Calcolo/ the three steps reach STUDI, the same place as "../../a" seen from
    // Calcolo, so this is the file that name would hit.
    const fs::path fuori = fs::path(s->CartellaCalcolo()).parent_path().parent_path().parent_path() / "a.calc";
    // The folder has to exist for ".." to be resolved through it. Without it a deletion by that
    // name would fail by itself and the test would prove nothing.
    fs::create_directories(s->CartellaCalcolo());
    std::ofstream(fuori) << "da non toccare";
    Record& g = s->RecordS()->Item("G");
    g.Field("STUCALCOLATO").SetValue("X");
    g.Field("STUCALCFILENAME").SetValue("../../a");
    // Gives "N/D" silently: the one message checked below comes from AzzeraDatiCalcolo().
    EXPECT_EQ(s->GetVersioneMotore(), "N/D");
    s->AzzeraDatiCalcolo();
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Il nome dei file di calcolo della scheda ISA non è valido e non viene usato: ../../a"});
    EXPECT_TRUE(fs::exists(fuori));
    EXPECT_EQ(g.Field("STUCALCFILENAME").Testo(), "");

    // A calculation does not delete by such a name either, and names its own files.
    messaggi_->Pulisci();
    // The reset above has cleared both fields, so the bad name is set again to try the path of a
    // new calculation.
    g.Field("STUCALCOLATO").SetValue("X");
    g.Field("STUCALCFILENAME").SetValue("../../a");
    AccodaMotore();
    AccodaMotore();
    EXPECT_TRUE(s->Calcola(cSchedaISA::teCalcolo));
    // The bad name costs one warning but does not stop the calculation, which ends by storing its
    // own stem.
    EXPECT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_TRUE(fs::exists(fuori));
    EXPECT_EQ(provaisa::LeggiFile(fuori), "da non toccare");
    EXPECT_EQ(g.Field("STUCALCFILENAME").Testo(), Stem);
}

TEST_F(Calcolo, VersioneSenzaRisultatiEAzzeramento) {
    RegistraMotore();
    auto s = Scheda();
    EXPECT_EQ(s->GetVersioneMotore(), "N/D");
    AccodaMotore();
    AccodaMotore();
    ASSERT_TRUE(s->Calcola(cSchedaISA::teCalcolo));
    const std::string D = s->CartellaCalcolo() + Stem;
    fs::remove(D + ".calc");
    // The version is not answered from the sheet's records: with the .calc file gone the result is
    // "N/D" even after a successful calculation.
    EXPECT_EQ(s->GetVersioneMotore(), "N/D");
    s->AzzeraDatiCalcolo();
    // The .xml is removed although the .calc was already missing, so one absent file does not stop
    // the clean-up.
    EXPECT_FALSE(fs::exists(D + ".xml"));
    EXPECT_FALSE(s->SchedaCalcolata());
    EXPECT_EQ(s->RecordS()->Item("C").Field("IIISAAFF").Testo(), "");
    EXPECT_EQ(s->RecordS()->Item("G").Field("IIISAAFF").Testo(), "");
    // The reset empties the calculated fields but keeps what identifies the declarant.
    EXPECT_EQ(s->RecordS()->Item("C").Field("STUCODFISC").Testo(), provaisa::Cf);
}

class StampanteProva : public StampanteScheda {
public:
    // Notes the file name and the flag, then writes a token file in place of a real print. The
    // parameter hides the member of the same name, hence this->note.
    bool PrintScheda(cSchedaISA&, const std::string& file, bool note) override {
        richieste.push_back(file);
        this->note = note;
        std::ofstream(file) << "%PDF-1.4\n";
        return true;
    }
    std::vector<std::string> richieste;
    bool note = false;
};

TEST_F(Calcolo, NomiDellaStampa) {
    auto stampante = std::make_shared<StampanteProva>();
    InstallaStampanteScheda(stampante);
    auto s = Scheda();
    char vecchia[4096];
    ASSERT_NE(getcwd(vecchia, sizeof vecchia), nullptr);
    // Relative names such as "x" are written in the working folder, so the test moves to its own.
    // That folder belongs to the whole process and has to be put back below.
    ASSERT_EQ(chdir(base_.c_str()), 0);
    // A name without an extension gets ".PDF"; "y.pdf" is kept as given, so the lower-case form is
    // accepted too.
    EXPECT_EQ(s->PrintScheda("x"), "x.PDF");
    EXPECT_EQ(s->PrintScheda("y.pdf", true), "y.pdf");
    EXPECT_TRUE(stampante->note);
    ASSERT_EQ(chdir(vecchia), 0);
    // With no name given, the file is named after the clock: 5 March 2023, 14:07:09 becomes
    // "20230305140709", with each part padded by zeros.
    suite::FissaOrologio(suite::DataOra{2023, 3, 5, 14, 7, 9});
    EXPECT_EQ(s->PrintScheda(), Temp() + "20230305140709.PDF");
    // Releases the fixed clock, which later tests would otherwise read as the current time.
    suite::FissaOrologio(std::nullopt);
    InstallaStampanteScheda(nullptr);
    // Without the printing part nothing is written, and the user is told.
    EXPECT_EQ(s->PrintScheda((base_ / "z").string()), "");
    EXPECT_EQ(messaggi_->Testi().size(), 1u);
}

}  // namespace
