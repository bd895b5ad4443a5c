// The module launcher RunModule: built-in commands, module creation and holders, access check
// and use log, the error reports.
#include <gtest/gtest.h>

#include <fstream>

#include "lanciatore.h"
#include "lanciatore_fixture.h"
#include <QLabel>

#include "risposta_modale.h"
#include "statusbar.h"
#include "settings/utilita.h"

using namespace prova_lanciatore;

namespace {

class Lanciatore : public FrameProva {};

// The messages are cleared on each pass, so the single one found belongs to the name just tried. A
// failed creation must also leave no holder behind, or a later launch would find a module that
// does not exist.
TEST_F(Lanciatore, UnknownClassIsNotEnabled) {
    // A built-in name in another letter case is a class name as well.
    for (const char* classe : {"Nessuna.Classe", "chiudidichiarante", "viewbar", "get_dichiarazione"}) {
        messaggi_->Pulisci();
        EXPECT_FALSE(Lancia(classe)) << classe;
        ASSERT_EQ(messaggi_->Mostrati().size(), 1u) << classe;
        const auto& m = messaggi_->Mostrati()[0];
        EXPECT_EQ(m.testo, "Programma non abilitato!");
        EXPECT_EQ(m.titolo, "Attenzione!!");
        EXPECT_EQ(m.icona, suite::Icona::Informazione);
        EXPECT_EQ(Moduli(), 0u);
        // The common end runs after the report: the sweep runs again.
        EXPECT_TRUE(frame_->tmClassKiller->isActive());
    }
}

// The same failure as for a plain unknown class, but with the debug variable set the report names
// the class and its icon goes from information to critical. The variable belongs to the whole
// process, so TearDown cancels it for the next test.
TEST_F(Lanciatore, UnknownClassInDebugModeNamesTheClass) {
    suite::AmbienteImposta("KELDEBUG", "1");
    EXPECT_FALSE(Lancia("Foo.Bar"));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Gestione Non Supportata - Foo.Bar");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Critico);
}

// Two ways to fail other than an unknown class: a factory that throws, and an object that is
// created but is not a module. Both end in the same report, built from the error's number and
// text, so the first gives "Errore: 7 - Memoria esaurita".
TEST_F(Lanciatore, OtherErrorsBeforeShowAreReportedWithTheirNumber) {
    suite::RegistraClasse("ProvaLib.cRotta", []() -> std::shared_ptr<Oggetto> { throw Errore(7, "Memoria esaurita"); });
    suite::RegistraClasse("ProvaLib.cNonModulo", [] { return std::make_shared<NonModulo>(); });
    // These factories bypass Registra, so their names are listed here by hand for TearDown to
    // remove them.
    registrati_ = {"ProvaLib.cRotta", "ProvaLib.cNonModulo"};
    struct Caso {
        const char* classe;
        const char* testo;
    } casi[] = {{"ProvaLib.cRotta", "Errore: 7 - Memoria esaurita"},
                {"ProvaLib.cNonModulo", "Errore: 13 - Tipo non corrispondente"}};
    for (const auto& c : casi) {
        messaggi_->Pulisci();
        EXPECT_FALSE(Lancia(c.classe));
        ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
        EXPECT_EQ(messaggi_->Mostrati()[0].testo, c.testo);
        EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Errore Apertura Tabella");
        EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
        EXPECT_EQ(Moduli(), 0u);
    }
}

// The second launch spells the name differently yet finds the first holder, so one object serves
// both. The holder keeps the spelling of the launch that created it.
TEST_F(Lanciatore, ModuleCreatedOnceAndKeptWithoutRegardToCase) {
    Registra("ProvaLib.cModulo");
    EXPECT_TRUE(Lancia("ProvaLib.cModulo", Variante::Testi({"a", "b"}), 0));
    EXPECT_TRUE(Lancia("provalib.CMODULO", Variante::Testi({"c"}), 0));
    ASSERT_EQ(creati_.size(), 1u);
    EXPECT_EQ(Moduli(), 1u);
    auto holder = frame_->m_Modules->Trova("PROVALIB.cmodulo");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->classname, "ProvaLib.cModulo");
    auto& m = *creati_[0];
    // Without a window the module is shown each time, with the mode and parameters of the call,
    // and gets the container again.
    EXPECT_EQ(m.mostrato, 2);
    EXPECT_EQ(m.contenitoriRicevuti, 2);
    EXPECT_EQ(m.contenitore, frame_->m_ClMdi);
    EXPECT_TRUE(m.param == Variante::Testi({"c"}));
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

// A second module opens its window in between and takes the activation. Without it the first
// window would be active anyway, and the last check would prove nothing.
TEST_F(Lanciatore, SecondLaunchWithOpenWindowOnlyBringsItForward) {
    frame_->show();
    Registra("ProvaLib.cFinestra", [this](ModuloProva& m) { m.area = area_; });
    Registra("ProvaLib.cAltra", [this](ModuloProva& m) {
        m.area = area_;
        m.titolo = "Altra";
    });
    ASSERT_TRUE(Lancia("ProvaLib.cFinestra", Variante::Testi({"primo"}), 0));
    ASSERT_TRUE(Lancia("ProvaLib.cAltra"));
    auto& m = *creati_[0];
    // The cast holds because ModuloProva::Show makes no other kind of form.
    auto* finestra = static_cast<FinestraProva*>(m.form.get());
    ASSERT_NE(finestra, nullptr);
    EXPECT_NE(area_->activeSubWindow(), finestra->sub.data());

    EXPECT_TRUE(Lancia("ProvaLib.cFinestra", Variante::Testi({"secondo"}), 1));
    EXPECT_EQ(m.mostrato, 1);  // not shown again: mode and parameters are not handed over
    EXPECT_TRUE(m.param == Variante::Testi({"primo"}));
    // The container is handed over on each launch, also when Show is skipped.
    EXPECT_EQ(m.contenitoriRicevuti, 2);
    EXPECT_EQ(area_->activeSubWindow(), finestra->sub.data());
}

// Follows one class through four launches. The first creates and shows it, the second drops it,
// the third creates a new object because "unload" is an ordinary parameter, and the fourth reuses
// that one. That leaves two objects created and one held.
TEST_F(Lanciatore, UnLoadRemovesOnlyAHeldModule) {
    Registra("ProvaLib.cModulo");
    // Not held: created and shown even with "UnLoad" first.
    EXPECT_TRUE(Lancia("ProvaLib.cModulo", Variante::Testi({"UnLoad"})));
    ASSERT_EQ(creati_.size(), 1u);
    EXPECT_EQ(creati_[0]->mostrato, 1);
    EXPECT_EQ(Moduli(), 1u);

    // Held and no longer at work: dropped, nothing else happens.
    creati_[0]->attivo = false;
    EXPECT_TRUE(Lancia("provalib.cmodulo", Variante::Testi({"UnLoad", "x"})));
    EXPECT_EQ(Moduli(), 0u);
    EXPECT_EQ(creati_[0]->mostrato, 1);
    // No "Exit" was sent, because the module already reported itself as not at work.
    EXPECT_TRUE(creati_[0]->eseguiti.empty());
    // "UnLoad" compares exactly and only as the first element.
    EXPECT_TRUE(Lancia("ProvaLib.cModulo", Variante::Testi({"unload"})));
    EXPECT_TRUE(Lancia("ProvaLib.cModulo", Variante::Testi({"x", "UnLoad"})));
    EXPECT_EQ(creati_.size(), 2u);
    EXPECT_EQ(Moduli(), 1u);
}

// The launcher sends "Exit" and then goes by whether the module is still at work, since Execute
// answers true in both cases here. The reference m stays valid after the drop because creati_
// shares the object.
TEST_F(Lanciatore, UnLoadOfAModuleStillAtWorkAsksItToExitFirst) {
    Registra("ProvaLib.cModulo", [this](ModuloProva& m) { m.area = area_; });
    ASSERT_TRUE(Lancia("ProvaLib.cModulo"));
    auto& m = *creati_[0];
    // It refuses to exit (the user kept the window open): it stays held.
    m.esceAllExit = false;
    EXPECT_FALSE(Lancia("ProvaLib.cModulo", Variante::Testi({"UnLoad"})));
    EXPECT_EQ(m.eseguiti, std::vector<std::string>{"Exit"});
    EXPECT_EQ(Moduli(), 1u);
    // It exits: dropped.
    m.esceAllExit = true;
    EXPECT_TRUE(Lancia("ProvaLib.cModulo", Variante::Testi({"UnLoad"})));
    EXPECT_EQ(Moduli(), 0u);
}

// Of the four launches only the first has an identifier and no "NO_PRIV", so one record is
// expected. The word stands second in one launch and first in another, to show that its place does
// not matter.
TEST_F(Lanciatore, UseLogUnlessNoPrivAnywhereInTheParameters) {
    Registra("ProvaLib.cUno");
    Registra("ProvaLib.cDue");
    Registra("ProvaLib.cTre");
    Registra("ProvaLib.cQuattro");
    EXPECT_TRUE(Lancia("ProvaLib.cUno", Variante::Testi({"a"}), 0, Variante("316709")));
    EXPECT_TRUE(Lancia("ProvaLib.cDue", Variante::Testi({"a", "NO_PRIV"}), 0, Variante("123")));
    EXPECT_TRUE(Lancia("ProvaLib.cTre", Variante::Testi({"NO_PRIV"}), 0, Variante("124")));
    // Without an identifier nothing is logged.
    EXPECT_TRUE(Lancia("ProvaLib.cQuattro", Variante::Testi({"a"})));
    // The switch is on again after a "NO_PRIV" launch.
    EXPECT_TRUE(frame_->oGestAccessi->Registrazione());

    auto usi = Usi();
    ASSERT_EQ(usi.size(), 1u);
    EXPECT_EQ(usi[0].tipo, '1');
    EXPECT_EQ(usi[0].identificativo, "316709");
    // The log holds the identifier both as text and as a number, so "316709" must also come back
    // as 316709.
    EXPECT_EQ(usi[0].numeroVoce, 316709);
    EXPECT_EQ(usi[0].codiceAzienda, -1);
    // The holders keep their identifiers.
    EXPECT_EQ(frame_->m_Modules->Trova("ProvaLib.cDue")->IdentificativoModulo, "123");
    EXPECT_EQ(frame_->m_Modules->Trova("ProvaLib.cQuattro")->IdentificativoModulo, "");
}

// The access check comes before creation and before the built-in commands, so a refused identifier
// leaves no object, no call and no message from the launcher. The sweep timer must run again even
// on this early way out.
TEST_F(Lanciatore, RefusedAccessCreatesNothingAndShowsNothing) {
    Registra("ProvaLib.cModulo");
    suite::StatoGestoreAccessi().negati.insert("55");
    EXPECT_FALSE(Lancia("ProvaLib.cModulo", Variante::Testi({"a"}), 0, Variante("55")));
    // Built-in commands are checked as well.
    EXPECT_FALSE(Lancia("Help", Variante::Mancante(), 0, Variante("55")));
    EXPECT_TRUE(creati_.empty());
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    EXPECT_TRUE(frame_->RegistroChiamate.empty());
    EXPECT_TRUE(frame_->tmClassKiller->isActive());
}

TEST_F(Lanciatore, LaunchQuestionOfTheUtilityObjectRefuses) {
    Registra("ProvaLib.cModulo");
    // An answer of true means that the launch is refused, not allowed.
    suite::ImpostaDomandaAvvio([](long, bool) { return true; });
    EXPECT_FALSE(Lancia("ProvaLib.cModulo"));
    // The question is global and the fixture does not reset it, so it must be removed here, or it
    // would block launches in later tests too.
    suite::ImpostaDomandaAvvio({});
    EXPECT_TRUE(creati_.empty());
    EXPECT_TRUE(Lancia("ProvaLib.cModulo"));
}

TEST_F(Lanciatore, SweepTimerStoppedWhileTheModuleShows) {
    // Starts as true so that the test fails if the hook is never called. SetUp has started the
    // timer, so a false value can come only from the launch itself.
    bool attivoDurante = true;
    Registra("ProvaLib.cModulo", [&](ModuloProva& m) {
        m.duranteShow = [&](ModuloProva&) { attivoDurante = frame_->tmClassKiller->isActive(); };
    });
    EXPECT_TRUE(Lancia("ProvaLib.cModulo"));
    EXPECT_FALSE(attivoDurante);
    EXPECT_TRUE(frame_->tmClassKiller->isActive());
}

// Runs each command through RunModule and compares four traces: the result, the routines called,
// the dialogs opened and the messages shown. The object that answers dialogs must live through the
// whole loop, since a modal dialog with nobody to close it would block the test.
TEST_F(Lanciatore, BuiltInCommandsGoToTheirRoutines) {
    // The declarant selection opens the suite's selector (no office record): it is cancelled.
    RispostaModale risposta;
    struct Caso {
        const char* nome;
        Variante param;
        bool risultato;
        std::vector<std::string> chiamate;  // of the routines not written yet
        std::size_t finestre;               // modal dialogs shown
        std::vector<std::string> testi = {};
    };
    // Printing commands take the whole number at the front of their first parameter: "77abc"
    // reaches the routine as 77 and " 12" as 12. CNT740 is the one entry that returns false,
    // although its routine is called.
    const std::vector<Caso> casi = {
        {"ViewBar", Variante::Mancante(), true, {}, 0},
        {"CNT740", Variante::Mancante(), false, {"sbAggiornaFatturatoContabilita False"}, 0},
        {"Help", Variante::Mancante(), true, {"sbEseguiComando Help"}, 0},
        {"Tabella", Variante::Mancante(), true, {"sbEseguiComando Tabella"}, 0},
        {"StampaTrasparenza", Variante::Testi({"77abc"}), true, {"fnStampaTrasparenza 77"}, 0},
        {"StampaTrust", Variante::Testi({" 12"}), true, {"fnStampaTrust 12"}, 0},
        // No declarant open: no lock to release.
        {"SbloccaDichiarante", Variante::Mancante(), true, {}, 0},
        // No declarant open: the checks before a choice (the entry patches rebuild the turnover
        // file first), then the declarant is asked for and the choice cancelled.
        // (This root holds no anagraphic archive: the selector's list says so.)
        {"SceltaQuadri", Variante::Mancante(), true, {"sbAggiornaFatturatoContabilita True"}, 1,
         {"Impossibile aprire l'archivio /usr/diz4/anag4."}},
        {"ChiudiDichiaranteIncondizionato", Variante::Mancante(), true, {"sbImpostaLivelloSimulazione 0"}, 0},
        {"SaveNote", Variante::Mancante(), true, {}, 0},
    };
    // The frame and the dialog answers serve the whole table, so every record is emptied before
    // each command. Otherwise the calls of one row would be counted in the next.
    for (const auto& c : casi) {
        frame_->RegistroChiamate.clear();
        risposta.titoli.clear();
        messaggi_->Pulisci();
        EXPECT_EQ(Lancia(c.nome, c.param), c.risultato) << c.nome;
        EXPECT_EQ(frame_->RegistroChiamate, c.chiamate) << c.nome;
        EXPECT_EQ(risposta.titoli.size(), c.finestre) << c.nome;
        EXPECT_EQ(messaggi_->Testi(), c.testi) << c.nome;
    }
    messaggi_->Pulisci();
    // Built-in commands are handled by the frame itself, so none of them may leave a module
    // holder.
    EXPECT_EQ(Moduli(), 0u);
    // The notes panel stays hidden: the procedure's notes archive holds nothing.
    EXPECT_FALSE(frame_->m_ClMdi->ClStatusBar()->Pannello(4)->isVisibleTo(frame_.get()));
    // The navigation keys step through the declarants: with none open the step says so and
    // closes.
    frame_->RegistroChiamate.clear();
    EXPECT_TRUE(Lancia("MoveNext"));
    ASSERT_EQ(messaggi_->Testi(), std::vector<std::string>{"Errore nell'apertura del dichiarante."});
    EXPECT_EQ(frame_->RegistroChiamate, std::vector<std::string>{"sbImpostaLivelloSimulazione 0"});
}

// Checks the names one by one and counts those that are also dispatcher keys: 22 of the 33, so the
// other 11 are built-in without being such keys. A command added to the table has to be added here
// too, and the count adjusted if it is a key.
TEST_F(Lanciatore, CommandTableHoldsTheThirtyThreeNames) {
    const char* nomi[] = {"CNT740", "ViewBar", "LANCIAQUADRO", "Calcolatrice", "Legenda", "Helpfull", "Help",
                          "Note", "F24Print", "F24Import", "F24PrintC", "F24ImportC", "F24Del", "F24List",
                          "Riepilogo", "Trasparenza", "Telematico", "VarUnica", "MoveNext", "MoveFirst",
                          "MoveLast", "MovePrev", "HelpSceltaQuadri", "Help_index", "Tabella",
                          "StampaTrasparenza", "StampaTrust", "SceltaQuadri", "SbloccaDichiarante",
                          "CambiaDichiarante", "ChiudiDichiarante", "ChiudiDichiaranteIncondizionato",
                          "SaveNote"};
    int dispatcher = 0;
    for (const char* n : nomi) {
        EXPECT_TRUE(EComandoInterno(n)) << n;
        dispatcher += EChiaveDispatcher(n);
    }
    EXPECT_EQ(dispatcher, 22);
    // The match is exact: another letter case, a trailing blank or an empty name makes it a class
    // name instead of a command.
    for (const char* n : {"help", "HELP", "Exit", "GET_DICHIARAZIONE", "", "Help "}) EXPECT_FALSE(EComandoInterno(n)) << n;
}

// Two windows are open, but only one belongs to a module that requires a declarant. The refusal
// must list "Quadro RP" and leave out "Tabelle", because windows that do not depend on the
// declarant do not prevent closing.
TEST_F(Lanciatore, CloseRefusedWhileWindowsOfTheDeclarantAreOpen) {
    Registra("ProvaLib.cDich", [this](ModuloProva& m) {
        m.area = area_;
        m.richiedeSelezione = true;
        m.titolo = "Quadro RP";
    });
    Registra("ProvaLib.cLibero", [this](ModuloProva& m) {
        m.area = area_;
        m.titolo = "Tabelle";
    });
    // A module needing a declarant is not shown while none is open (the selection is
    // cancelled); open its window by hand.
    RispostaModale risposta;
    // The launch succeeds even though the module is never shown: it has been created and is held,
    // and only Show was left out when the selection was cancelled.
    ASSERT_TRUE(Lancia("ProvaLib.cDich"));
    EXPECT_EQ(risposta.titoli.size(), 1u);
    EXPECT_EQ(creati_[0]->mostrato, 0);
    creati_[0]->form = std::make_shared<FinestraProva>(area_, "Quadro RP");
    ASSERT_TRUE(Lancia("ProvaLib.cLibero"));
    messaggi_->Pulisci();
    frame_->RegistroChiamate.clear();

    EXPECT_FALSE(Lancia("ChiudiDichiarante"));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "Risultano attive le seguenti finestre relative al dichiarante corrente: \r\n\r\nQuadro RP\r\n\r\n"
              "E' necessario chiuderle prima di eseguire l'operazione richiesta.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    // The refusal comes before any closing step, so the call record is still empty.
    EXPECT_TRUE(frame_->RegistroChiamate.empty());
    EXPECT_FALSE(Lancia("CambiaDichiarante"));

    // With the window closed the declarant closes and the closing tail runs.
    creati_[0]->form.reset();
    messaggi_->Pulisci();
    frame_->RegistroChiamate.clear();
    EXPECT_TRUE(Lancia("ChiudiDichiarante"));
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    EXPECT_EQ(frame_->RegistroChiamate, std::vector<std::string>{"sbImpostaLivelloSimulazione 0"});
}

TEST_F(Lanciatore, ChangeOfDeclarantWithoutChoiceClosesTheDeclarant) {
    // The choice is cancelled: the command closes through "ChiudiDichiarante". "CambiaDichiarante"
    // skips the checks before the choice (no entry patches, no turnover file).
    RispostaModale risposta;
    // The result is false because no declarant was chosen in the end, although the closing itself
    // ran.
    EXPECT_FALSE(Lancia("CambiaDichiarante"));
    EXPECT_EQ(risposta.titoli.size(), 1u);
    EXPECT_EQ(frame_->RegistroChiamate,
              (std::vector<std::string>{"sbImpostaLivelloSimulazione 0", "sbImpostaLivelloSimulazione 0"}));
}

// These classes get exactly six parameters, with positions 3 and 4 replaced by false and true.
// From "a", "b", "c" come a, b, c, false, true and a sixth element left as the resize makes it.
// From "1" to "8" come 1, 2, 3, false, true, 6, with 7 and 8 cut off.
TEST_F(Lanciatore, PropertyTaxModulesGetSixParameters) {
    Registra("KelRd4imuAcLib.cRd4ImuAc");
    Registra("ProvaLib.cAltro");
    const auto atteso = [](Variante v) {
        v.Ridimensiona(6);
        v[3] = Variante(false);
        v[4] = Variante(true);
        return v;
    };
    ASSERT_TRUE(Lancia("kelrd4imuaclib.crd4imuac", Variante::Testi({"a", "b", "c"})));
    EXPECT_EQ(creati_[0]->param.Conta(), 6u);
    EXPECT_TRUE(creati_[0]->param == atteso(Variante::Testi({"a", "b", "c"})));
    ASSERT_TRUE(Lancia("KelRd4imuAcLib.cRd4ImuAc", Variante::Testi({"1", "2", "3", "4", "5", "6", "7", "8"})));
    EXPECT_TRUE(creati_[0]->param == atteso(Variante::Testi({"1", "2", "3", "4", "5", "6"})));
    // Other classes keep their parameters.
    ASSERT_TRUE(Lancia("ProvaLib.cAltro", Variante::Testi({"a", "b", "c"})));
    // The index is 1 because the two launches before this one shared a single object, their names
    // differing only in letter case.
    EXPECT_TRUE(creati_[1]->param == Variante::Testi({"a", "b", "c"}));

    // Both halves of the name count, in any letter case. Extra characters after "imu" are
    // accepted, but a different class after the dot, a digit 7, or one more character after
    // "credstabr" is not.
    for (const char* c : {"KelRd3imuXLib.cRd3imuY", "KELRD6IMU02LIB.CRD6IMU", "kelredsticilib.credstabr",
                          "KelRd5imuLib.cRd5imu"})
        EXPECT_TRUE(EModuloIMU(c)) << c;
    for (const char* c : {"KelRd4imuLib.cAltro", "kelredsticilib.credstabr2", "KelRd7imuLib.cRd7imu"})
        EXPECT_FALSE(EModuloIMU(c)) << c;
}

// The marker is found in any position and letter case, here second and in small letters. With no
// simulation to work on, the launch stops before the module is created.
TEST_F(Lanciatore, SimulationLaunchNeedsASimulation) {
    Registra("ProvaLib.cSim");
    EXPECT_FALSE(Lancia("ProvaLib.cSim", Variante::Testi({"x", "red_sim"})));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Nessuna simulazione trovata.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_TRUE(creati_.empty());
    // Only the elements of an array are searched, so the same word as a plain value does not
    // count.
    EXPECT_FALSE(frame_->fnContieneRedSim(Variante("RED_SIM")));  // not an array
    EXPECT_TRUE(frame_->fnContieneRedSim(Variante::Testi({"Red_Sim"})));
}

TEST_F(Lanciatore, SimulationFolderMustHoldTheAnagraphicArchive) {
    const auto sim = radice_ / "REDDITI" / "SIM01";
    // The file's place comes from the resolver, so the test follows the same path rules as the
    // shell instead of spelling out the folder. At the first check below the folder exists but the
    // archive does not, which must give false.
    const std::filesystem::path archivio = *suite::RisolviArchivio("/usr/diz4/anag4|S_1");
    std::filesystem::create_directories(archivio.parent_path());
    EXPECT_FALSE(SimulazioneHaAnagrafico(sim.string(), 4));
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // next check.
    std::ofstream(archivio.string() + ".db") << "x";
    EXPECT_TRUE(SimulazioneHaAnagrafico(sim.string(), 4));
    // Procedures 4 and 8 both accept this archive, while 5 does not find one of its own in the
    // same folder.
    EXPECT_TRUE(SimulazioneHaAnagrafico(sim.string(), 8));
    EXPECT_FALSE(SimulazioneHaAnagrafico(sim.string(), 5));
    EXPECT_FALSE(SimulazioneHaAnagrafico(sim.string(), 9));  // no archive of its own
}

// Launched with mode 1. The flag is read from the sub-window, not from the widget inside, because
// the sub-window carries the title bar and its buttons.
TEST_F(Lanciatore, ModalModuleWithoutDeclarantLosesTheMinimiseBox) {
    Registra("ProvaLib.cModale", [this](ModuloProva& m) { m.area = area_; });
    ASSERT_TRUE(Lancia("ProvaLib.cModale", Variante::Mancante(), 1));
    auto* f = static_cast<FinestraProva*>(creati_[0]->form.get());
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->sub->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(creati_[0]->modo, 1);
}

// The module does not require a declarant, so the year-change flag alone keeps it from being
// shown. It is still created and held, and the launch counts as successful.
TEST_F(Lanciatore, YearChangeWithoutDeclarantKeepsTheModuleUnshown) {
    Registra("ProvaLib.cModulo");
    frame_->bCambiaAnnoQuadro = true;
    EXPECT_TRUE(Lancia("ProvaLib.cModulo"));
    EXPECT_EQ(creati_[0]->mostrato, 0);
    EXPECT_EQ(Moduli(), 1u);
    // No declarant is asked for.
    EXPECT_TRUE(frame_->RegistroChiamate.empty());
}

TEST_F(Lanciatore, NotesModuleWaitsForADeclarantWhileModulesAreAtWork) {
    Registra("KelRedNoteLib.credgnote");
    Registra("ProvaLib.cModulo");
    // No module at work: the notes module starts.
    EXPECT_TRUE(Lancia("KelRedNoteLib.credgnote"));
    ASSERT_TRUE(frame_->m_Modules->Trova("KelRedNoteLib.credgnote"));
    // The holders and the test's own list are both emptied, so that the notes module is no longer
    // held and the next launches count from zero. The second attempt then has to leave just the
    // one object of the other module.
    frame_->m_Modules->Clear();
    creati_.clear();
    ASSERT_TRUE(Lancia("ProvaLib.cModulo"));
    EXPECT_FALSE(Lancia("KelRedNoteLib.credgnote"));
    EXPECT_EQ(creati_.size(), 1u);
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

// Leading blanks are skipped, one sign is accepted, and digits are read up to the first other
// character, so "12 34" gives 12 and "+9x" gives 9. Text with no digits at the front gives 0, just
// as empty text does.
TEST(ValoreIniziale, WholeNumberAtTheFront) {
    struct Caso {
        const char* testo;
        long valore;
    } casi[] = {{"123", 123}, {"77abc", 77}, {"  -5", -5}, {"", 0}, {"abc", 0}, {"+9x", 9}, {"12 34", 12}};
    for (const auto& c : casi) EXPECT_EQ(ValoreIniziale(c.testo), c.valore) << c.testo;
}

// A procedure without a code gives an empty string and not an error, as 0, 1 and 7 show.
TEST(CodiceProceduraPrivacy, ByProcedure) {
    struct Caso {
        int procedura;
        const char* codice;
    } casi[] = {{4, "QOV"}, {5, "USP"}, {6, "USC"}, {8, "QOVR"}, {9, "M730"}, {1, ""}, {7, ""}, {0, ""}};
    for (const auto& c : casi) EXPECT_EQ(CodiceProceduraPrivacy(c.procedura), c.codice) << c.procedura;
}

}  // namespace
