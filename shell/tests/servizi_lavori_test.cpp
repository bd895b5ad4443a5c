// The service job of the automatic quadri RH, RU and RS reached as a user reaches it: the menu
// line "Servizi" > "Quadri RH, RU e RS automatici" of the frame on the demo root (a MULTI run over
// the wizard), and the run on the declarant open in the shell.
#include <gtest/gtest.h>

#include "menu/clmenu.h"
#include "outside/KelRd4Mul03W32/kelrd4mul03.h"
#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"
#include "base/env.h"
#include "com/registro.h"
#include "services/jobs/cgestriportcif.h"
#include "services/jobs/cimpsocit.h"
#include "services/jobs/crd4contrrv.h"
#include "services/jobs/crd4rr4report.h"
#include "services/jobs/crd4stu01.h"
#include "settings/utilita.h"
#include "ui/kelinput.h"
#include "services/wizard/cprintwizard.h"
#include "services/jobs/crd4veicipatcher.h"
#include "services/jobs/frmrd4veicipatcher.h"
#include "ui/kelcontrolli.h"
#include "ui/kelspread.h"
#include <QTableWidget>
#include "isam/isam.h"
#include "kel32/kel32.h"
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include "services/jobs/crd4autoh.h"
#include "services/jobs/creportiiacc.h"
#include "services/jobs/finestra_avanzamento.h"
#include "services/semaforo.h"
#include "services/servizisuite.h"
#include "services/wizard/finestra_wizard.h"
#include "sessione_fixture.h"

using namespace prova_sessione;

namespace {

// The tax code of the declarant the tests open with ApriDirettamente. It comes back as the value
// handed to the withholdings routine and as the key of the payment records.
constexpr const char* kRossi = "RSSMRA80A01H501U";

// The report preview of the suite: it counts the files it was asked to show.
class AnteprimaProva : public Oggetto {
public:
    // The counter is held by reference and raised by each Show, so it must outlive every preview
    // made from it. The tests that register this class remove it before their counter goes out of
    // scope.
    explicit AnteprimaProva(int& mostrati) {
        RegistraMetodo("Show", [&mostrati](Argomenti&) {
            ++mostrati;
            return Variante();
        });
    }
    std::string NomeClasse() const override { return "cPreview"; }
};

// Runs the jobs with answers queued in messaggi_ before each launch, then reads back the messages
// shown and the calls recorded by the library registers. Those registers, the service state and
// the window hooks belong to the process and not to the fixture, so SetUp and TearDown bring back
// the ones that most tests touch.
class ServiziLavori : public Sessione {
protected:
    void SetUp() override {
        Sessione::SetUp();
        // Calls recorded by an earlier test in the same process would otherwise be counted by this
        // test's Chiamate checks.
        kelrd4ser02w32::Registro().Azzera();
        suite::StatoServizi().adeguamentoW32 = 0;
    }
    void TearDown() override {
        // The step hook and the registered routine may capture local variables of the test by
        // reference. They are emptied here because TearDown also runs when an ASSERT has ended the
        // test early.
        lavori::FinestraScelta::AdOgniPasso({});
        kelrd4ser02w32::RegistraLavoro(lavori::DescrittoreRd4autoh, {});
        suite::StatoServizi().adeguamentoW32 = 0;
        // The null checks cover a test that stopped before the frame or its modules existed.
        if (f_ && f_->m_Modules) f_->m_Modules->Clear();
        Sessione::TearDown();
    }
    // The job on the open declarant, as the shell runs a module: container, then Show.
    void EseguiSulDichiarante() {
        auto job = std::make_shared<lavori::cRd4autoh>();
        job->Contenitore(f_->m_ClMdi);
        std::int16_t modo = 0;
        Variante param = Variante::Array({Variante("0")});
        job->Show(modo, param);
        // Checked on every use of this helper, so the job must let go of the return whether it
        // refused, was answered No or ran to the end.
        EXPECT_EQ(job->DichiarazioneTenuta(), nullptr);
    }
    // Runs a menu line that opens a wizard: `osserva` reads the wizard as it appears, then the
    // wizard is cancelled (confirming the question) or taken one page on.
    // The office window as the shell opens the module: container, Show, then the event loop.
    std::shared_ptr<lavori::cRd4stu01> ApriStudio() {
        // The caller must keep the returned pointer for as long as it uses the window reached
        // through Finestra(). The tests drop it with reset() and then run the events once more.
        auto modulo = std::make_shared<lavori::cRd4stu01>();
        modulo->Contenitore(f_->m_ClMdi);
        std::int16_t modo = 0;
        Variante p;
        modulo->Show(modo, p);
        Attendi();
        return modulo;
    }
    // The hook goes in before the launch, as the wizard appears during it. `osserva` sees the
    // first page because it runs before the wizard is moved or cancelled. The hook is emptied a
    // second time after the launch for the lines that stop before opening a wizard, so that it
    // cannot fire on a later one.
    void LanciaConWizard(const cMenuItem* voce, bool annulla,
                         const std::function<void(wizard::FinestraWizard&)>& osserva) {
        wizard::FinestraWizard::AllaComparsa([&](wizard::FinestraWizard& w) {
            wizard::FinestraWizard::AllaComparsa({});
            osserva(w);
            if (annulla) {
                // Queued before Annulla, which asks its question during the call. The question's
                // text stays among the recorded messages, so callers that cancel have to drop it
                // before they compare.
                messaggi_->Accoda(suite::vbYes);
                w.Logica().Annulla();
            } else {
                w.Logica().Avanti();
            }
        });
        f_->m_oMenuBar->LanciaApplicazione(voce);
        wizard::FinestraWizard::AllaComparsa({});
        Attendi();
    }
};

// Walks the whole path of the job: the two wizard pages, the routine registered for the run, the
// library call with the chosen limits, the closing message and the release of the semaphore.
TEST_F(ServiziLavori, TheMenuLineRunsTheJobOverTheChosenDeclarants) {
    Avvia();
    auto voce = f_->m_oMenuBar->MenuItems().Item("302");
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->rClassName(), "KelRd4ser02Lib.cRd4autoh");
    messaggi_->Pulisci();
    int holds = 0, visti = 0;
    // Registered under the same name that the library call below carries as its last buffer. It
    // reads the semaphore from inside the run, the one moment at which the job's hold can be
    // observed.
    kelrd4ser02w32::RegistraLavoro("rd4autoh", [&](const std::string&) {
        holds = suite::HoldsSemaforoProcesso();
        ++visti;
        return true;
    });
    // The picture is taken while no step is done yet; the later steps pass through the hook
    // without effect.
    lavori::FinestraScelta::AdOgniPasso([&](lavori::FinestraScelta& w, int fatti) {
        if (fatti == 0) Fotografa(w, "lavori_rd4autoh_dal_menu_avanzamento.png");
    });
    std::string titolo;
    wizard::FinestraWizard::AllaComparsa([&](wizard::FinestraWizard& w) {
        wizard::FinestraWizard::AllaComparsa({});
        titolo = w.windowTitle().toStdString();
        auto& l = w.Logica();
        Fotografa(w, "lavori_rd4autoh_dal_menu_presentazione.png");
        l.Avanti();
        l.RecordFinestra()->Field("COD1").SetValue(1);
        l.RecordFinestra()->Field("COD2").SetValue(50);
        w.Aggiorna();
        Fotografa(w, "lavori_rd4autoh_dal_menu_limiti.png");
        l.Avanti();
    });
    f_->m_oMenuBar->LanciaApplicazione(voce.get());
    wizard::FinestraWizard::AllaComparsa({});
    Attendi();
    EXPECT_EQ(titolo, "Creazione automatica quadro RH, quadro RU e sezione ZFU del quadro RS");
    const auto c = kelrd4ser02w32::Registro().Chiamate("WfnSceltaTraLimiti");
    ASSERT_EQ(c.size(), 1u);
    // A limit takes 65 bytes: the code in two bytes, low byte first, then 63 blanks. Code 50 is
    // 0x32 0x00. The explicit length keeps the zero byte, which would otherwise end the text.
    const auto p1 = std::string("\x01\x00", 2) + std::string(63, ' ');
    const auto p50 = std::string("\x32\x00", 2) + std::string(63, ' ');
    EXPECT_EQ(c[0].buffer, (std::vector<std::string>{"0101", p1, p50, "sellimit", "rd4autoh"}));
    // With `visti` above 0 the routine did run, so the value of `holds` was read during the run
    // and is not the 0 it started from.
    EXPECT_GT(visti, 0);
    EXPECT_GE(holds, 1);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Creazione automatica RH,RU e RS effettuata con successo."});
    suite::Semaforo altro;
    // A new semaphore object asks after the job has ended. The answer 1 shows that the job left no
    // hold behind that would block the next request.
    EXPECT_EQ(altro.Acquisisci(1, 3, 0, 0, 512, 0, 0), 1);
}

// Takes the job through its checks one at a time: the closed mark of the general record, the
// closed flag of the return, the question, the run and the adaptation check. Each closed state is
// undone before the next block, otherwise the earlier check would answer in place of the one being
// tested.
TEST_F(ServiziLavori, OnTheOpenDeclarantAClosedReturnIsRefusedAndAnOpenOneAsked) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    auto* d = f_->Dichiarazione;
    ASSERT_NE(d, nullptr);
    // the general record's closed mark comes first, with its own text and title
    auto g = d->RecordGenerale();
    ASSERT_NE(g, nullptr);
    // The raw value is kept so that the record can be put back exactly as it was before the closed
    // flag is tried.
    const std::string prima = g->Field("D4DICHCOMPL").RawValue();
    g->Field("D4DICHCOMPL").SetValue("X");
    messaggi_->Pulisci();
    EseguiSulDichiarante();
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    // The two refusals differ only in small things: this one has no final full stop and the title
    // "Importazione", the next one ends with a full stop under "Attenzione". The exact comparison
    // therefore tells which of the two checks spoke.
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Impossibile effettuare l'importazione in quanto la dichiarazione risulta chiusa");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Importazione");
    g->Field("D4DICHCOMPL").SetValue(prima);
    // then the return's closed flag
    d->DichiarazioneChiusa(true);
    messaggi_->Pulisci();
    EseguiSulDichiarante();
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Impossibile effettuare l'importazione in quanto la dichiarazione risulta chiusa.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione");
    d->DichiarazioneChiusa(false);
    // The register has not been emptied since SetUp, so this covers both refusals at once.
    EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate().empty());
    // open: No ends it, Yes runs the routine with the busy flag set
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    EseguiSulDichiarante();
    EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate().empty());
    kelrd4ser02w32::Registro().Azzera();
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    EseguiSulDichiarante();
    EXPECT_EQ(kelrd4ser02w32::Registro().Chiamate("WsbCreaRH").size(), 1u);
    // The question is message 0 and the outcome message 1. An answer of Yes therefore leaves two
    // entries, where a refusal leaves one.
    ASSERT_EQ(messaggi_->Mostrati().size(), 2u);
    EXPECT_EQ(messaggi_->Mostrati()[1].testo, "Importazione eseguita.");
    // The busy flag must be down again once the run is over.
    EXPECT_FALSE(d->InElaborazione());
    // an adaptation check of 99 ends it silently
    suite::StatoServizi().adeguamentoW32 = lavori::NonAdeguato;
    kelrd4ser02w32::Registro().Azzera();
    messaggi_->Pulisci();
    EseguiSulDichiarante();
    // Empty texts mean that neither a refusal nor the question appeared, so this check ends the
    // job before it says anything.
    EXPECT_TRUE(messaggi_->Testi().empty());
    EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate().empty());
}

// The second-advance list from its menu line: the checks before the wizard, the introduction
// page, the rebuild and the report function, then the message or the preview.
TEST_F(ServiziLavori, TheSecondAdvanceListRunsFromItsMenuLine) {
    Avvia();
    auto voce = f_->m_oMenuBar->MenuItems().Item("310");
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->rClassName(), "KelRd4ser02Lib.cReportIIACC");
    int anteprime = 0;
    // Asserted because the test ends by removing the class, which would not bring back an earlier
    // registration under the same name.
    ASSERT_FALSE(suite::ClasseRegistrata("KelPreviewLib.cPreview"));
    suite::RegistraClasse("KelPreviewLib.cPreview", [&] { return std::make_shared<AnteprimaProva>(anteprime); });
    const std::string homePrima = suite::AmbienteLeggi("HOME").value_or(""),
                      patharc = suite::AmbienteLeggi("PATHARC").value_or("");
    // HOME names a folder that does not exist. If the job used HOME for its list, the folder
    // "manca" would turn up, and its absence is checked further down.
    suite::AmbienteImposta("HOME", (radice_ / "manca").string());
    struct Caso {
        int adeguamento, annoStudio;
        bool annulla, senzaPathArc;
        std::vector<std::string> messaggi;
        bool wizard;
    };
    // Each row changes one condition: the adaptation check fails without a word, the accounting
    // year is 0, the wizard is cancelled, the archive path is absent. The first two stop before
    // the wizard, the last two get to it. The picture in the loop is tied to row index 2, so the
    // order of the rows matters.
    const Caso casi[] = {
        {lavori::NonAdeguato, 2023, false, false, {}, false},
        {0, 0, false, false, {"E' necessario inserire l'anno contabile nella personalizzazione procedura."}, false},
        {0, 2023, true, false, {}, true},
        // a count without its list (no archive path, so no file): said, not passed over
        {0, 2023, false, true, {"L'elaborazione non ha prodotto il report " + ChildApp().PathUtente() + "ReportIIACC.TXT."},
         true},
    };
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        suite::StatoServizi().adeguamentoW32 = c.adeguamento;
        suite::StatoServizi().anniStudio["740"] = c.annoStudio;
        // The variable is missing only during this launch. It is set again straight after it,
        // before the checks, so that no case depends on the one before.
        if (c.senzaPathArc) suite::AmbienteCancella("PATHARC");
        messaggi_->Pulisci();
        bool mostrato = false;
        std::string titolo, descrizione;
        LanciaConWizard(voce.get(), c.annulla, [&](wizard::FinestraWizard& w) {
            mostrato = true;
            titolo = w.windowTitle().toStdString();
            if (i == 2) Fotografa(w, "lavori_reportiiacc_introduzione.png");
        });
        suite::AmbienteImposta("PATHARC", patharc);
        EXPECT_EQ(mostrato, c.wizard) << i;
        if (c.wizard) {
            EXPECT_EQ(titolo, lavori::TitoloReportIIACC) << i;
        }
        auto testi = messaggi_->Testi();
        // On a cancelled wizard the only text left is the exit question. Once it is dropped the
        // list is empty, which matches the expected {} of that case.
        if (c.annulla && !testi.empty()) testi.erase(testi.begin());  // the wizard's own exit question
        EXPECT_EQ(testi, c.messaggi) << i;
        suite::Semaforo altro;
        EXPECT_EQ(altro.Acquisisci(1, 3, 0, 0, 512, 0, 0), 1) << i;
    }
    // None of the four cases may open the preview: two end before the wizard, one is cancelled and
    // one has no list to show.
    EXPECT_EQ(anteprime, 0);
    // the list is written into the user's folder whatever HOME names (the archive path in the
    // environment, as the program's start puts it)
    suite::AmbienteImposta("PathARC", radice_.string());
    suite::StatoServizi().adeguamentoW32 = 0;
    suite::StatoServizi().anniStudio["740"] = 2023;
    std::error_code ec;
    // An older list is deleted first, so that finding the file afterwards proves that this run
    // wrote it. The overload with an error code does not throw when there is nothing to delete.
    std::filesystem::remove(ChildApp().PathUtente() + "ReportIIACC.TXT", ec);
    messaggi_->Pulisci();
    LanciaConWizard(voce.get(), false, [](wizard::FinestraWizard&) {});
    EXPECT_TRUE(std::filesystem::exists(ChildApp().PathUtente() + "ReportIIACC.TXT"));
    EXPECT_FALSE(std::filesystem::exists(radice_ / "manca"));  // the HOME of the process untouched
    EXPECT_EQ(suite::AmbienteLeggi("HOME"), (radice_ / "manca").string());
    // the demo root lists nobody
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Elaborazione completata, nessun elemento trovato."});
    // The environment, the class register and the study years outlive the test, and the fixture's
    // TearDown resets only adeguamentoW32 of the service state. They are put back here for the
    // tests that follow.
    suite::AmbienteImposta("PATHARC", patharc);
    suite::RimuoviClasse("KelPreviewLib.cPreview");
    suite::AmbienteImposta("HOME", homePrima);
    suite::StatoServizi().anniStudio.erase("740");
}

// The carry-over of the collaborators' withholdings from its menu line on the open declarant:
// a question with No preselected, the tax code handed over on Yes, a closed return not refused.
TEST_F(ServiziLavori, TheWithholdingsCarryOverAsksAndHandsOverTheTaxCode) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    auto voce = f_->m_oMenuBar->MenuItems().Item("303");
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->rClassName(), "KelRd4ser02Lib.CGestRiportCif");
    kelrd4mul03::Registro().Azzera();
    // The return stays closed for both answers. Getting the question each time, and the call on
    // Yes, shows that the closed flag does not stop this job.
    f_->Dichiarazione->DichiarazioneChiusa(true);
    for (int risposta : {suite::vbNo, suite::vbYes}) {
        messaggi_->Pulisci();
        messaggi_->Accoda(risposta);
        f_->m_oMenuBar->LanciaApplicazione(voce.get());
        Attendi();
        ASSERT_EQ(messaggi_->Mostrati().size(), 1u) << risposta;
        const auto& m = messaggi_->Mostrati()[0];
        EXPECT_EQ(m.titolo, "Attenzione!!");
        EXPECT_EQ(m.pulsanti, suite::Pulsanti::SiNo);
        EXPECT_EQ(m.icona, suite::Icona::Nessuna);
        // Buttons are counted from 0, so 1 on a Yes/No question is No.
        EXPECT_EQ(m.predefinito, 1);
        EXPECT_NE(m.testo.find("quadro RN.. L'importazione può essere ripetuta più volte"), std::string::npos);
    }
    f_->Dichiarazione->DichiarazioneChiusa(false);
    const auto c = kelrd4mul03::Registro().Chiamate("WRipresaCollaboratori");
    // The register is not emptied between the two answers. One call in total means that No handed
    // nothing over and Yes did so once.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].buffer, std::vector<std::string>{kRossi});
    // Once it has finished, the job must no longer be found among the child windows.
    EXPECT_FALSE(lavori::ContestoLavoro::FinestraFiglia("KelRd4Ser02Lib.CGestRiportCif"));
    // without a return object the job stops at once
    lavori::CGestRiportCif job;
    job.Contenitore(nullptr);
    messaggi_->Pulisci();
    std::int16_t modo = 0;
    Variante param = Variante::Mancante();
    job.Show(modo, param);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Errore: impostazioni oggetto Dichiarazione non valide."});
    // Still the single call made by the earlier Yes: the job without a return object added none.
    EXPECT_EQ(kelrd4mul03::Registro().Chiamate().size(), 1u);
}

// The Abruzzo prospect of the company return: rows by company tax code.
class ProspettoProva : public Oggetto {
public:
    class Riga : public Oggetto {
    public:
        explicit Riga(std::string b) : b_(std::move(b)) {
            // The reading goes through `this`, so a row must stay at the address where it was
            // built. Item creates it with make_shared and hands on the pointer, without copying
            // the row.
            RegistraLettura("buffer", [this] { return Variante(b_); });
        }
        std::string b_;
    };
    // The calculation selects the rows that count and Item then serve, so it has to be called
    // first. `righe` and `chiesti` belong to the test and are held by reference; they must outlive
    // the object. Each request is noted as "code/number/number", for example "01234567890
    // /3/0".
    explicit ProspettoProva(std::map<std::string, std::vector<std::string>>& righe, std::vector<std::string>& chiesti) {
        RegistraMetodo("CalcolaProspettoCorrenteManutenzione", [&, this](Argomenti& a) {
            chiesti.push_back(a.at(0).Testo() + "/" + std::to_string(a.at(1).Intero()) + "/" +
                              std::to_string(a.at(2).Intero()));
            // For a tax code that is not in the map, operator[] adds an empty list. The second
            // company therefore gets a count of 0 and no error.
            correnti_ = righe[a.at(0).Testo()];
            return Variante();
        });
        RegistraLettura("count", [this] { return Variante(static_cast<int>(correnti_.size())); });
        RegistraMetodo("Item", [this](Argomenti& a) {
            // Item counts from 1 and the vector from 0. An index out of range makes at() throw
            // where [] would read past the end.
            return Variante(std::make_shared<Riga>(correnti_.at(a.at(0).Intero() - 1)));
        });
    }
    std::vector<std::string> correnti_;
};

// A row of the 54-byte layout: IMPPROF, CODFISC, RATEAZI, TOTCRED, QUOTANN, QUOSOCI, NUMRATA.
std::string RigaAbruzzo(const std::string& cf, int rata) {
    // The lengths add up to 54: one character and the code padded to 17, two bytes for the 10,
    // three amounts of 11 characters, two bytes for the instalment number. The binary numbers are
    // appended with an explicit length because one of their bytes can be zero.
    std::string r = "X" + cf;
    r.resize(17, ' ');
    char n[2];
    stint(10, n);
    r.append(n, 2);
    for (const char* imp : {"   10000,00", "    1000,00", "     500,00"}) r += imp;
    stint(rata, n);
    r.append(n, 2);
    return r;
}

// Follows the order in which the job decides: the partner check, the closed return, the question,
// then the import. The last part reads the exchanged file while the import is running, because
// file and folder are gone when it ends.
TEST_F(ServiziLavori, TheTransparencyImportChecksAsksAndWritesTheAbruzzoRowsInAPrivateFolder) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    auto voce = f_->m_oMenuBar->MenuItems().Item("301");
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->rClassName(), "KelRd4ser02Lib.cImpSociT");
    kelrd4mul03::Registro().Azzera();
    // The answers are queued before the launch because the job asks during it. An empty list
    // stands for a launch that must end without asking.
    const auto lancia = [&](std::initializer_list<int> risposte) {
        messaggi_->Pulisci();
        for (int r : risposte) messaggi_->Accoda(r);
        f_->m_oMenuBar->LanciaApplicazione(voce.get());
        Attendi();
    };
    // a partner of no transparent company; 99 stops without a word
    for (int tipo : {0, -3}) {
        // Programma sets what the library function will answer. Both 0 and -3 must give the same
        // notice; further down, 99 ends the job in silence and 1 lets it go on.
        kelrd4mul03::Registro().Programma("WfnTipoSocietaTrasp", outside::NessunCaso, tipo);
        lancia({});
        ASSERT_EQ(messaggi_->Mostrati().size(), 1u) << tipo;
        EXPECT_EQ(messaggi_->Mostrati()[0].testo,
                  "Il dichiarante non risulta presente, in qualità di socio, in nessuna società trasparente.");
        EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
        EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Informazione);
    }
    kelrd4mul03::Registro().Programma("WfnTipoSocietaTrasp", outside::NessunCaso, 99);
    lancia({});
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    // a closed return is refused only after the partner check passed
    kelrd4mul03::Registro().Programma("WfnTipoSocietaTrasp", outside::NessunCaso, 1);
    f_->Dichiarazione->DichiarazioneChiusa(true);
    lancia({});
    f_->Dichiarazione->DichiarazioneChiusa(false);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "Impossibile effettuare l'importazione in quanto la dichiarazione risulta chiusa.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione");
    // No: nothing imported
    lancia({suite::vbNo});
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    const auto& q = messaggi_->Mostrati()[0];
    EXPECT_EQ(q.pulsanti, suite::Pulsanti::SiNo);
    EXPECT_EQ(q.predefinito, 1);
    EXPECT_EQ(q.icona, suite::Icona::Nessuna);
    EXPECT_EQ(q.testo.rfind("Il presente lavoro riporta i dati imputati al socio", 0), 0u);
    // The text is checked across its line breaks, which are a carriage return followed by a line
    // feed. The order of the paragraphs is pinned in this way too.
    EXPECT_NE(q.testo.find("estere.\r\nIn automatico"), std::string::npos);
    EXPECT_NE(q.testo.find("\r\n - quadro CE sez. I-A (Dati relativi al credito d'imposta).\r\nSi fa presente"),
              std::string::npos);
    // The register was emptied at the start of the test, so none of the refusals nor the No
    // reached the import routine.
    EXPECT_TRUE(kelrd4mul03::Registro().Chiamate("WsbLeggixTrasparenzaW32").empty());

    // Yes: two companies of the register, the first with two rows, the second with none
    // the companies in the suite's register of subjects, keyed by "A" and the tax code
    {
        // The inner block destroys the archive object before the job is launched, so the job meets
        // the companies as saved records.
        Pds unica;
        ASSERT_TRUE(unica.Load("redunica"));
        ASSERT_GE(unica.ApriArchivio(0), 0);
        auto u = unica.Record(0);
        for (auto [codice, cf] : {std::pair{905, "01234567890"}, std::pair{906, "09876543210"}}) {
            // Cleared for each company so that the second record carries nothing over from the
            // first.
            u->Clear();
            u->Field("AUTR").SetValue("A");
            u->Field("AUCODNO").SetValue(codice);
            u->Field("AUCODFI").SetValue(cf);
            ASSERT_EQ(u->Save(1), 0);
        }
    }
    // The keys are tax codes padded to 16 characters, here 11 digits and 5 blanks, the form in
    // which the job asks for them. A key without the blanks would not be matched and the first
    // company would have no rows.
    std::map<std::string, std::vector<std::string>> righe{
        {"01234567890     ", {RigaAbruzzo("01234567890", 1), RigaAbruzzo("01234567890", 2)}}};
    std::vector<std::string> chiesti;
    suite::RegistraClasse(lavori::ClasseProspettoAbruzzo,
                          [&] { return std::make_shared<ProspettoProva>(righe, chiesti); });
    // Each pair gives a company and a number. The number comes back as the middle part of the
    // requests checked below: 905 with 3 gives ".../3/0", 906 with 4 gives ".../4/0".
    kelrd4mul03::ImpostaElementiAbruzzo({{905, 3}, {906, 4}});
    std::vector<std::string> contenuti;
    std::string cartella;
    unsigned permessi = 0;
    // Called during the import, once for each company, while the private folder still exists.
    // Permissions and contents have to be taken here, since nothing is left to read once the
    // launch returns.
    kelrd4mul03::DopoCallback([&](int32_t, int32_t) {
        const std::string p = lavori::PercorsoElaboraAbruzzo();
        cartella = std::filesystem::path(p).parent_path().string();
        struct stat st {};
        if (::stat(cartella.c_str(), &st) == 0) permessi = st.st_mode & 0777;
        // The mask keeps only the permission bits. If stat fails, the value stays 0 and the
        // comparison with 0700 reports it.
        std::ifstream f(p, std::ios::binary);
        contenuti.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    });
    lancia({suite::vbYes});
    // Taken away as soon as the import is over: the hook and the registered class both refer to
    // local variables, and the companies would be met by the next import.
    kelrd4mul03::DopoCallback({});
    kelrd4mul03::ImpostaElementiAbruzzo({});
    suite::RimuoviClasse(lavori::ClasseProspettoAbruzzo);
    EXPECT_EQ(messaggi_->Mostrati().size(), 1u);  // no message after the import
    const auto set = kelrd4mul03::Registro().Chiamate("WSetIDElaboraAbruzzo");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].interi, std::vector<int32_t>{1});
    EXPECT_EQ(kelrd4mul03::Registro().Chiamate("WsbLeggixTrasparenzaW32").size(), 1u);
    EXPECT_EQ(chiesti, (std::vector<std::string>{"01234567890     /3/0", "09876543210     /4/0"}));
    // One reading for each company, asserted before the two entries are indexed.
    ASSERT_EQ(contenuti.size(), 2u);
    const std::string due = RigaAbruzzo("01234567890", 1) + RigaAbruzzo("01234567890", 2);
    // Two rows of 54 bytes with nothing between or after them make 108.
    EXPECT_EQ(due.size(), 108u);
    EXPECT_EQ(contenuti[0], due);
    EXPECT_EQ(contenuti[1], due);  // no rows: the earlier file as it was
    // 0700 gives access to the owner alone, which keeps the tax data in the folder from other
    // users of the machine.
    EXPECT_EQ(permessi, 0700u);
    EXPECT_NE(cartella, std::filesystem::temp_directory_path().string());
    EXPECT_FALSE(std::filesystem::exists(cartella));  // removed after the import
    EXPECT_FALSE(lavori::ContestoLavoro::FinestraFiglia("KelRd4ser02Lib.cImpSociT"));
    // a company missing from the register passes an empty tax code on
    EXPECT_EQ(lavori::fnCodiceFiscaleDitta(905), "01234567890     ");
    // Code 907 was never saved in the register above, unlike 905.
    EXPECT_EQ(lavori::fnCodiceFiscaleDitta(907), "");
}

TEST(ImportazioneTrasparenti, TheTemporaryFolderLosesOneTrailingSeparatorAndItsBlanks) {
    struct Caso {
        std::string buffer, atteso;
    };
    // The text ends at the first zero byte, so the 14 bytes of the third case give "/var/tmp".
    // Blanks go from both ends. Just one slash or backslash is removed, which is why "/tmp//"
    // becomes "/tmp/" and not "/tmp".
    const Caso casi[] = {
        {"/tmp/", "/tmp"},
        {"C:\\TEMP\\", "C:\\TEMP"},
        {std::string("/var/tmp\0resto", 14), "/var/tmp"},
        {"  /tmp  ", "/tmp"},
        {"/tmp//", "/tmp/"},
    };
    for (const auto& c : casi) EXPECT_EQ(lavori::PulisciCartellaTemporanea(c.buffer), c.atteso) << c.buffer;
    // The folder comes without its final separator, so adding "/ElaboraAbruzzo" gives a single
    // slash at the joint.
    EXPECT_EQ(lavori::PercorsoElaboraAbruzzo(), lavori::fnCartellaTemporanea() + "/ElaboraAbruzzo");
    EXPECT_EQ(lavori::PercorsoElaboraAbruzzo().find("//"), std::string::npos);
}

TEST_F(ServiziLavori, TheIrapReportAndTheLandJobsRunFromTheirMenuLines) {
    Avvia();
    struct Voce {
        const char* chiave;
        const char* classe;
    };
    for (const auto& v : {Voce{"304", "KelRd4Ser02Lib.cRinumTerrFabbr"}, Voce{"311", "KelRd4Ser02Lib.cRinumTerrFabbr"},
                          Voce{"312", "KelRd4Ser02Lib.cRd4Fabb"}, Voce{"313", "KelRd4ser02Lib.cRd4Sci"}}) {
        auto voce = f_->m_oMenuBar->MenuItems().Item(v.chiave);
        ASSERT_NE(voce, nullptr) << v.chiave;
        EXPECT_EQ(voce->rClassName(), v.classe);
    }
    // the IRAP report on the demo root: NERI is listed, VERDI (no difference) is not
    auto visti = suite::InstallaCopioneVisualizzatore();
    messaggi_->Pulisci();
    f_->m_oMenuBar->LanciaApplicazione(f_->m_oMenuBar->MenuItems().Item("313").get());
    Attendi();
    // Asserted before the entry is read: the report must have been shown exactly once.
    ASSERT_EQ(visti->visti.size(), 1u);
    const std::string& testo = visti->visti[0].contenuto;
    EXPECT_NE(testo.find("|    11|NREFNC68T52A944Y|NERI FRANCESCA"), std::string::npos) << testo;
    EXPECT_NE(testo.find("          1.000|          1.500|              500|"), std::string::npos);
    EXPECT_EQ(testo.find("VRDGPP75M10L219I"), std::string::npos);
    // The report is made of fixed records, 8 of 128 bytes or 1024 in all. A column that changed
    // its width would show up here even if the fragments above still matched.
    EXPECT_EQ(testo.size(), 8u * 128u);
    suite::InstallaVisualizzatoreTesto(nullptr);
    // the land renumbering asks with the land texts
    kelrd4ser02w32::Registro().Azzera();
    messaggi_->Pulisci();
    // Cancel must end the renumbering at its question. The register emptied just before shows that
    // no library routine was called.
    messaggi_->Accoda(suite::vbCancel);
    f_->m_oMenuBar->LanciaApplicazione(f_->m_oMenuBar->MenuItems().Item("304").get());
    Attendi();
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Rinumerazione Terreni");
    EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate().empty());
    EXPECT_EQ(suite::HoldsSemaforoProcesso() <= 1, true);  // at most the shell's own shared hold
}

// Four runs of one menu line, told apart by the adaptation check, by cancelling and by the
// presence of the report file. The preview opens only if the file exists after the run; otherwise
// the user gets a message with its path.
TEST_F(ServiziLavori, TheRv11CheckConfirmsOnTheWizardRunsWithoutTheSemaphoreAndShowsTheReport) {
    Avvia();
    auto voce = f_->m_oMenuBar->MenuItems().Item("314");
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->rClassName(), "KelRd4ser02Lib.cRd4contrRV");
    int anteprime = 0;
    suite::RegistraClasse("KelPreviewLib.cPreview", [&] { return std::make_shared<AnteprimaProva>(anteprime); });
    const auto report = radice_ / "diz4" / "repve1rv.txt";
    struct Caso {
        int adeguamento;
        bool annulla, file;
        bool wizard;
        int chiamate, anteprime;
        std::vector<std::string> messaggi;
    };
    const std::string senzaReport = "L'elaborazione non ha prodotto il report " + report.string() + ".";
    // The last two rows differ only in whether the file is there. The library is called in both,
    // so the preview depends on the report and not on the call alone.
    const Caso casi[] = {
        {lavori::NonAdeguato, false, true, false, 0, 0, {}},
        {0, true, true, true, 0, 0, {}},
        {0, false, false, true, 1, 0, {senzaReport}},  // no report written: no preview, the user told
        {0, false, true, true, 1, 1, {}},
    };
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        kelrd4ser02w32::Registro().Azzera();
        suite::StatoServizi().adeguamentoW32 = c.adeguamento;
        std::error_code ec;
        // Deleted before every case: the file written for the second row would otherwise still be
        // there for the third, which expects none.
        std::filesystem::remove(report, ec);
        if (c.file) {
            std::filesystem::create_directories(report.parent_path());
            // The test writes the report itself, since the routine called here leaves none, as the
            // third row shows.
            std::ofstream(report) << "RV11\r\n";
        }
        anteprime = 0;
        messaggi_->Pulisci();
        bool mostrato = false;
        // Starts at -1 so that a wizard that was never observed cannot pass for one with no holds.
        int holdsAperto = -1;
        std::string titolo, descrizione;
        LanciaConWizard(voce.get(), c.annulla, [&](wizard::FinestraWizard& w) {
            mostrato = true;
            holdsAperto = suite::HoldsSemaforoProcesso();
            titolo = w.windowTitle().toStdString();
            descrizione = w.Logica().Descrizione(w.Logica().PassoCorrente());
            if (i == 3) Fotografa(w, "lavori_rv11_introduzione.png");
        });
        EXPECT_EQ(mostrato, c.wizard) << i;
        if (c.wizard) {
            EXPECT_EQ(holdsAperto, 0) << i;  // released when the wizard window activated
            EXPECT_EQ(titolo, lavori::TitoloRV11) << i;
            EXPECT_NE(descrizione.find("rigo RV11 da mod.F24"), std::string::npos) << descrizione;
        }
        const auto chiamate = kelrd4ser02w32::Registro().Chiamate("WfnControllaVE1RV");
        // Asserted, because the first call is read just below when there is one.
        ASSERT_EQ(static_cast<int>(chiamate.size()), c.chiamate) << i;
        if (!chiamate.empty()) {
            EXPECT_EQ(chiamate[0].buffer.at(0), suite::RadiceDati().string() + "/diz4/repve1rv.txt");
        }
        EXPECT_EQ(anteprime, c.anteprime) << i;
        auto testi = messaggi_->Testi();
        if (c.annulla && !testi.empty()) testi.erase(testi.begin());  // the wizard's own exit question
        EXPECT_EQ(testi, c.messaggi) << i;
        EXPECT_FALSE(lavori::ContestoLavoro::FinestraFiglia("KelRd4Ser02Lib.cRd4contrRV")) << i;
        suite::Semaforo altro;
        EXPECT_EQ(altro.Acquisisci(1, 3, 0, 0, 512, 0, 0), 1) << i;
    }
    suite::RimuoviClasse("KelPreviewLib.cPreview");
    suite::StatoServizi().adeguamentoW32 = 0;
    // The progress window is shown on its own, with no job behind it, just to take its picture.
    lavori::frmElaborazione f;
    f.show();
    Fotografa(f, "lavori_rv11_elaborazione.png");
}

// The property-tax payment method from its menu line on the open declarant: the wizard's
// introduction and the job's own step, then the payment rows window.
TEST_F(ServiziLavori, ThePaymentMethodJobListsTheRowsOfTheChosenMunicipalityAndWritesTheTicks) {
    // The job goes through two windows in one launch: the wizard, where the municipality is
    // chosen, and the rows window, where the ticks are changed. Each has its own hook, and the
    // archive is read directly at the end to see what was written.
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    auto voce = f_->m_oMenuBar->MenuItems().Item("306");
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->rClassName(), "KelRd4ser02Lib.cRd4VEICIpatcher");
    messaggi_->Pulisci();
    std::vector<int> passi;
    std::vector<std::string> testiAlPasso4;
    wizard::FinestraWizard::AllaComparsa([&](wizard::FinestraWizard& w) {
        wizard::FinestraWizard::AllaComparsa({});
        auto& l = w.Logica();
        passi.push_back(l.PassoCorrente());
        l.Avanti();
        passi.push_back(l.PassoCorrente());
        // The page is looked up by its object name and comes back as a plain QWidget. The
        // static_cast does not check the type, so the name must go on belonging to this widget
        // class.
        auto* passo = static_cast<lavori::usrRd4VEICIpatcherWidget*>(w.findChild<QWidget*>("CtlUDStep4"));
        ASSERT_NE(passo, nullptr);
        // untouched: every municipality, advance and balance
        EXPECT_EQ(passo->Tutti()->KelValue(), "X");
        EXPECT_FALSE(passo->KelComune1()->isEnabled());
        // no municipality and not every one: the step refuses
        passo->Tutti()->Box()->setChecked(false);
        EXPECT_TRUE(passo->KelComune1()->isEnabled());
        l.Avanti();
        // Copied now because the hook of the rows window empties the recorded messages before its
        // own checks.
        testiAlPasso4 = messaggi_->Testi();
        EXPECT_EQ(l.PassoCorrente(), 4);
        passo->KelComune1()->Parte(1)->setKelValue("ROMA");
        // Called directly after the name is set. The code field must then show H501 for ROMA, and
        // it is by this code that the records are looked up at the end.
        passo->ComuneCambiato();
        EXPECT_EQ(passo->txtCodice()->text(), "H501");
        Fotografa(w, "lavori_veici_passo_comune.png");
        l.Avanti();
    });
    bool finestra = false;
    std::vector<std::string> righe;
    // Must be in place before the launch, like the wizard's hook, since the rows window opens
    // within the same launch.
    lavori::frmRd4VEICIpatcher::AllaComparsa([&](lavori::frmRd4VEICIpatcher& f) {
        lavori::frmRd4VEICIpatcher::AllaComparsa({});
        finestra = true;
        auto* t = f.Griglia()->Tabella();
        for (int r = 0; r < t->rowCount(); ++r) {
            std::string riga;
            // A row is written as columns 1, 3 and 5, each followed by a bar, then B if column 6
            // is ticked and F if column 7 is, for example "...|ROMA|A|B". A cell without an item
            // counts as empty text.
            for (int c : {1, 3, 5}) riga += (t->item(r, c) ? t->item(r, c)->text().toStdString() : "") + "|";
            riga += t->item(r, 6)->checkState() == Qt::Checked ? "B" : "";
            riga += t->item(r, 7)->checkState() == Qt::Checked ? "F" : "";
            righe.push_back(riga);
        }
        Fotografa(f, "lavori_veici_righe.png");
        messaggi_->Pulisci();
        f.cmdOK_Click();  // nothing changed
        EXPECT_TRUE(f.isVisible());
        // The two ticks exclude each other: setting column 7 must clear column 6 without any
        // further call.
        t->item(0, 7)->setCheckState(Qt::Checked);  // F24 on row 1
        EXPECT_EQ(t->item(0, 6)->checkState(), Qt::Unchecked);
        // Queued only now, because the first OK found no change and asked nothing. The second one
        // asks before it writes.
        messaggi_->Accoda(suite::vbYes);
        f.cmdOK_Click();
    });
    f_->m_oMenuBar->LanciaApplicazione(voce.get());
    Attendi();
    wizard::FinestraWizard::AllaComparsa({});
    lavori::frmRd4VEICIpatcher::AllaComparsa({});
    // The refused Avanti on page 4 leaves the wizard where it is and adds no entry.
    EXPECT_EQ(passi, (std::vector<int>{7, 4}));
    EXPECT_EQ(testiAlPasso4, std::vector<std::string>{"Comune non selezionato."});
    ASSERT_TRUE(finestra);
    EXPECT_EQ(righe, (std::vector<std::string>{"RSSMRA80A01H501U|ROMA|A|B", "RSSMRA80A01H501U|ROMA|S|F"}));
    EXPECT_EQ(messaggi_->Testi(),
              (std::vector<std::string>{
                  "Non è stato variato nessun elemento, quindi non è stata eseguita alcuna operazione.",
                  "Apportare le modifiche?",
                  "Operazione eseguita correttamente. Modificati  1  elementi del quadro Gestione Versamenti ICI."}));
    // row 1 rewritten "F", the others as they were
    Pds p;
    ASSERT_TRUE(p.Load("rd4veicp"));
    auto r = p.Record(0);
    r->Attach(p.Handle(0));
    // Fills in the whole key after a Clear and positions on the record. It gives "?" when there is
    // no such record, so a missing row shows as a plain difference in the comparison and is not
    // taken for an empty method.
    const auto metodo = [&](const char* salacc, const char* comune) {
        r->Clear();
        r->Field("ICITIPO").SetValue("A");
        r->Field("ICICOFI").SetValue(kRossi);
        r->Field("ICISALACC").SetValue(salacc);
        r->Field("ICICODCOM").SetValue(comune);
        r->Field("ICIEXRURA").SetValue("N");
        return r->Reposition(false) == 0 ? r->Field("ICIMETSTAMPA").Testo() : std::string("?");
    };
    EXPECT_EQ(metodo("A", "H501"), "F");
    EXPECT_EQ(metodo("S", "H501"), "F");
    EXPECT_EQ(metodo("A", "F205"), "B");
    EXPECT_FALSE(lavori::ContestoLavoro::FinestraFiglia("KelRd4ser02Lib.cRd4VEICIpatcher"));
}

// Runs the line twice, cancelled and then confirmed. Unlike the RV11 check, this job keeps its
// semaphore while the wizard is open.
TEST_F(ServiziLavori, TheRr15ListConfirmsOnTheIntroductionPageAndHandsTheStartingChoiceOver) {
    Avvia();
    auto voce = f_->m_oMenuBar->MenuItems().Item("315");
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->rClassName(), "KelRd4ser02Lib.cRd4RR4report");
    for (bool annulla : {true, false}) {
        kelrd4ser02w32::Registro().Azzera();
        messaggi_->Pulisci();
        // The starting values are all ones that the checks below reject, so a wizard that never
        // appeared cannot pass.
        int passo = -1, holds = -1;
        bool passo4 = true, passo2 = true;
        std::string titolo;
        LanciaConWizard(voce.get(), annulla, [&](wizard::FinestraWizard& w) {
            auto& l = w.Logica();
            passo = l.PassoCorrente();
            titolo = l.Titolo(7);
            holds = suite::HoldsSemaforoProcesso();
            passo4 = l.PrintWizard()->StepEnabled(4);
            passo2 = l.PrintWizard()->StepEnabled(2);
            if (!annulla) Fotografa(w, "lavori_rr15_introduzione.png");
        });
        EXPECT_EQ(passo, 7);
        EXPECT_EQ(titolo, "Controllo rigo RR15");
        EXPECT_FALSE(passo4);
        EXPECT_FALSE(passo2);
        EXPECT_GE(holds, 1);  // held through the wizard
        const auto c = kelrd4ser02w32::Registro().Chiamate("WfnSceltaTraLimiti");
        if (annulla) {
            EXPECT_TRUE(c.empty());
            // After a cancel there is no call to look at, and the checks below would index an
            // empty list.
            continue;
        }
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].buffer.at(0), "0101");
        // 65 bytes is the size of a limit in the RH job too: a 2-byte code and 63 blanks. The
        // limits are not typed in here, so only the size is checked.
        EXPECT_EQ(c[0].buffer.at(1).size(), 65u);
        EXPECT_EQ(c[0].buffer.at(3), "sellimit");
        EXPECT_EQ(c[0].buffer.at(4), "RD4QR402");
        EXPECT_TRUE(messaggi_->Testi().empty());  // no outcome message
        suite::Semaforo altro;
        EXPECT_EQ(altro.Acquisisci(1, 3, 0, 0, 512, 0, 0), 1);
    }
    // the module stays: IsActive answers True even with no run in progress
    lavori::cRd4RR4report job;
    EXPECT_TRUE(job.IsActive());
}

TEST_F(ServiziLavori, TheOfficeWindowOpensOnTheOfficeRecordAndSavesOnlyWithTheRequiredFields) {
    Avvia();
    auto voce = f_->m_oMenuBar->MenuItems().Item("305");
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->rClassName(), "KelRd4ser02Lib.cRd4stu01");
    // no return object: nothing opens
    {
        // The block destroys the module before a declarant is opened, so the second half starts
        // from a new one.
        lavori::cRd4stu01 modulo;
        modulo.Contenitore(nullptr);
        std::int16_t modo = 0;
        Variante p;
        modulo.Show(modo, p);
        EXPECT_FALSE(modulo.Finestra()->Caricata());
        EXPECT_FALSE(modulo.IsActive());
    }
    ASSERT_TRUE(ApriDirettamente(kRossi));
    kelrd4ser02w32::Registro().Azzera();
    messaggi_->Pulisci();
    // Removed before the window opens because it decides whether the accounting year can be
    // edited. The next test sets it to KELSVILUPPO and finds the field open.
    suite::AmbienteCancella("KEL");
    auto modulo = ApriStudio();
    // The reference points into the module, so `w` must not be used after modulo.reset() at the
    // end.
    auto& w = *modulo->Finestra();
    ASSERT_TRUE(w.Caricata());
    EXPECT_TRUE(modulo->IsActive());
    EXPECT_EQ(w.Caption(), "Personalizzazione Redditi PF");
    // the demo office record is there: modification, Delete and Save offered
    EXPECT_EQ(w.Stato(), 1);
    EXPECT_EQ(w.TestoStato(), "Variazione");
    EXPECT_EQ(w.RecordStudio()->Field("REDCOSTU").Testo(), "0001");
    EXPECT_TRUE(w.BarraPulsanti()->Test(StdToolBar::Delete | StdToolBar::Save));
    EXPECT_EQ(kelrd4ser02w32::Registro().Chiamate("WSbFunzioneDopoLetturaRecordRD").size(), 1u);
    // the accounting year is read-only outside the house
    auto* anno = dynamic_cast<suite::ui::KelInput*>(w.Controllo("REDANN4"));
    ASSERT_NE(anno, nullptr);
    EXPECT_TRUE(anno->Editor()->isReadOnly());
    Fotografa(w, "lavori_personalizzazione_studio.png");
    // Save with the office code empty: the captions listed, nothing written, True, "DOSCROLL"
    Utilita::Istanza().SalvaImpostazione("740\\Settings", "LastQuadroExitState", "");
    // The exit state was set to an empty text just above, so the "DOSCROLL" read below can only
    // come from this Save.
    w.RecordStudio()->Field("REDCOSTU").SetValue("");
    // True here does not mean that the record was written. The window still being loaded and the
    // exit state are what tell a stopped Save from a finished one.
    EXPECT_TRUE(w.Execute("Save"));
    ASSERT_FALSE(messaggi_->Mostrati().empty());
    EXPECT_EQ(messaggi_->Mostrati().back().testo,
              "I seguenti campi obbligatori non sono stati compilati : \r\nCodice\r\n");
    EXPECT_EQ(messaggi_->Mostrati().back().titolo, "Attenzione!!");
    EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate("WSbRegistra").empty());
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("740\\Settings", "LastQuadroExitState"), "DOSCROLL");
    EXPECT_TRUE(w.Caricata());
    // a refused write keeps the window open
    w.RecordStudio()->Field("REDCOSTU").SetValue("0002");
    // An answer of 0 makes the library refuse the write; the same function is set to 1 further
    // down to accept it.
    kelrd4ser02w32::Registro().Programma("WSbRegistra", outside::NessunCaso, 0);
    messaggi_->Pulisci();
    EXPECT_FALSE(w.Execute("SaveContinue"));
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(messaggi_->Testi().back().rfind("SCRITTURA:", 0), 0u);
    EXPECT_TRUE(w.Caricata());
    // written: the window closes, "SaveContinue" as "Save"
    kelrd4ser02w32::Registro().Programma("WSbRegistra", outside::NessunCaso, 1);
    EXPECT_TRUE(w.Execute("SaveContinue"));
    const auto c = kelrd4ser02w32::Registro().Chiamate("WSbRegistra");
    // One refused write and one accepted. The Save stopped by the empty office code never reached
    // the library.
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c.back().interi, std::vector<int32_t>{1});
    // The record is handed over as a whole image of 2048 bytes, the same size as the image the
    // office list works with.
    EXPECT_EQ(c.back().buffer.at(0).size(), 2048u);
    EXPECT_FALSE(w.Caricata());
    modulo.reset();
    Attendi();
}

TEST_F(ServiziLavori, TheOfficeWindowAsksBeforeLosingChangesAndDeletesOnlyAfterTheQuestion) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    kelrd4ser02w32::Registro().Azzera();
    suite::AmbienteImposta("KEL", "KELSVILUPPO");
    auto modulo = ApriStudio();
    // The variable is needed only while the window opens. It is removed at once, and the year
    // field must still be editable afterwards.
    suite::AmbienteCancella("KEL");
    auto& w = *modulo->Finestra();
    ASSERT_TRUE(w.Caricata());
    EXPECT_FALSE(dynamic_cast<suite::ui::KelInput*>(w.Controllo("REDANN4"))->Editor()->isReadOnly());
    // a changed field offers Save; closing asks text 4100 and No keeps the window and the change
    w.RecordStudio()->Field("REDLASCOL").SetValue("X");
    EXPECT_TRUE(w.BarraPulsanti()->Test(StdToolBar::Save));
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    // A No must leave both the window and the typed value in place, so that nothing is lost by
    // declining.
    w.Execute("Exit");
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].pulsanti, suite::Pulsanti::SiNo);
    EXPECT_EQ(messaggi_->Mostrati()[0].predefinito, 1);
    EXPECT_TRUE(w.Caricata());
    EXPECT_EQ(w.RecordStudio()->Field("REDLASCOL").Testo(), "X");
    // Delete: No gives False and calls nothing; Yes deletes through the library and closes
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    EXPECT_FALSE(w.Execute("Delete"));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Conferma cancellazione?"});
    EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate("WFnCancellaRecord").empty());
    messaggi_->Accoda(suite::vbYes);
    EXPECT_TRUE(w.Execute("Delete"));
    // The earlier No was checked to make no call, so this single one belongs to the Yes.
    EXPECT_EQ(kelrd4ser02w32::Registro().Chiamate("WFnCancellaRecord").size(), 1u);
    EXPECT_FALSE(w.Caricata());
    modulo.reset();
    Attendi();
}

// The list is replaced by a function that returns 1 for leaving without a choice and 0 for a
// chosen row, so no list window has to be driven.
TEST_F(ServiziLavori, TheOfficeListFillsCodeTaxCodeAndNameFromTheChosenRow) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    kelrd4ser02w32::Registro().Azzera();
    auto modulo = ApriStudio();
    auto& w = *modulo->Finestra();
    ASSERT_TRUE(w.Caricata());
    // leaving the list without a choice changes nothing
    std::vector<std::string> viste;
    // Notes the name of the view it is asked for. With 1 returned, the record must keep its code
    // "0001".
    lavori::frmRd4stu01::ImpostaListaStudi([&](const std::string& v, std::string&) {
        viste.push_back(v);
        return 1;
    });
    w.sbListaStudi();
    EXPECT_EQ(viste, std::vector<std::string>{"uniuniv0"});
    EXPECT_EQ(w.RecordStudio()->Field("REDCOSTU").Testo(), "0001");
    // a row chosen: the library turns it into a record image
    std::string immagine(2048, ' ');
    // Office code at offset 4 for 4 bytes, tax code at 8 for 16, name from 24. Each replacement is
    // as long as what it covers, so the image stays at 2048 bytes and the later fields do not
    // move.
    immagine.replace(4, 4, "0042");
    immagine.replace(8, 16, "09876543210     ");
    immagine.replace(24, 11, "STUDIO NOVE");
    kelrd4ser02w32::Registro().Programma("WSbVistaRdPersProc", outside::NessunCaso, outside::Risposta{0, immagine});
    lavori::frmRd4stu01::ImpostaListaStudi([](const std::string&, std::string&) { return 0; });
    w.sbListaStudi();
    // Emptied because the function is static and would otherwise stay in force for the tests that
    // follow.
    lavori::frmRd4stu01::ImpostaListaStudi({});
    EXPECT_EQ(w.RecordStudio()->Field("REDCOSTU").Testo(), "0042");
    // The image holds 16 characters, and the field gives the code back without the 5 blanks of
    // padding.
    EXPECT_EQ(w.RecordStudio()->Field("COMCOFIC").Testo(), "09876543210");
    EXPECT_EQ(w.RecordStudio()->Field("COMDESTU").Testo(), "STUDIO NOVE");
    const auto c = kelrd4ser02w32::Registro().Chiamate("WSbVistaRdPersProc");
    // The abandoned list makes one call and the second list two: 1 + 2 = 3. Entries 1 and 2
    // therefore belong to the list in which a row was chosen.
    ASSERT_EQ(c.size(), 3u);  // direction 1 for each list, direction 0 for the chosen row
    EXPECT_EQ(c[1].interi.back(), 1);
    EXPECT_EQ(c[2].interi.back(), 0);
    EXPECT_EQ(c[2].buffer.at(1).size(), 2048u);
    modulo.reset();
    Attendi();
}

}  // namespace
