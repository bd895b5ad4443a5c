// The link to the accounting copier: the module test, the run and its wait, the carry-over file,
// the copier's environment, the removal start, and the end of a copier by the panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "com/colbus.h"
#include "panels/common/modimpcon.h"
#include "panels/common/tests/ritorno_fixture.h"
#include "records/records.h"
#include "services/processi.h"
#include "services/servizisuite.h"
#include "settings/impostazioni.h"

namespace fs = std::filesystem;

namespace {

// Fixture with a product folder, an archive folder and settings below the temporary root. A script
// stands in for the process service, so no copier really runs, and the bus starts out with a 740
// return on quadro RU.
class Copiatore : public RitornoProva {
protected:
    void SetUp() override {
        RitornoProva::SetUp();
        suite::ImpostaCartellaImpostazioni(radice_ / "config");
        suite::AzzeraStatoColBus();
        copione_ = suite::InstallaCopioneProcessi();
        exe_ = radice_ / "prodotto";
        arc_ = radice_ / "prodotto_arc";
        fs::create_directories(exe_ / "bin");
        fs::create_directories(exe_ / "etc");
        fs::create_directories(arc_);
        // The copier's path is checked on disk before a start, so a file must be there; its
        // content does not matter.
        std::ofstream(exe_ / "bin" / modimpcon::ProgrammaCopiatore) << "x";
        // The settings of the second product only: the first that holds a value wins.
        suite::SalvaImpostazione("Quillon", "General", "PathEXE", exe_.string());
        suite::SalvaImpostazione("Quillon", "General", "PathArc", arc_.string());
        // The copy number is part of the settings section's name: 3 leads to "DRVRedditi3", where
        // the three paths below are stored.
        suite::StatoServizi().numeroCopia = 3;
        suite::SalvaImpostazione("DRVRedditi3", "General", "PathExe", "/copia/exe");
        suite::SalvaImpostazione("DRVRedditi3", "General", "PathArc", "/copia/arc");
        suite::SalvaImpostazione("DRVRedditi3", "General", "PathSERVER", "/copia/server");
        // Takes the place of the real pause: it returns at once, counts the calls and lets a test
        // act in the middle of the wait. It captures the fixture, so the tear-down must remove it.
        modimpcon::fnPausaCopiaContabilita = [this](int) {
            ++pause_;
            if (allaPausa_) allaPausa_(pause_);
        };
        // The flag is shared by the whole process and may still be set by a test that ended its
        // copier.
        modimpcon::bCopiaContabilitaTerminata = false;
        bus_.TipoModello = 64;
        bus_.KeyQuadro = "740_RU";
        bus_.Anno = 2022;
        bus_.CodiceDichiarante = 7;
    }
    void TearDown() override {
        // A copier still running is ended first, while the scripted process service that knows it
        // is installed.
        modimpcon::sbTerminaCopiaContabilita();
        modimpcon::fnPausaCopiaContabilita = nullptr;
        modimpcon::nAttesaMassimaCopiaMs = 10 * 60 * 1000;
        suite::InstallaEsecutoreProcessi(nullptr);
        suite::AzzeraStatoColBus();
        suite::ImpostaCartellaImpostazioni({});
        RitornoProva::TearDown();
    }
    // The copier of the script: writes the carry-over file with the two lines.
    void CopiaScrive(const std::string& riga1, const std::string& riga2, int letture = 0) {
        suite::CopioneProcessi::Passo p;
        // The number of times the copier is still reported as running before it counts as
        // finished; 0 means it is done at the first look.
        p.lettureInCorso = letture;
        // The lines are captured by value, because the action runs at the start of the copier,
        // after this function has returned.
        p.azione = [riga1, riga2](const suite::AvvioProcesso& a) {
            std::ofstream(fs::path(a.cartella) / modimpcon::FileRisultato, std::ios::binary)
                << riga1 << "\r\n" << riga2 << "\r\n";
            return 0;
        };
        copione_->Accoda(p);
    }
    bool Riporto() {
        return modimpcon::fnImportaContabilita(&bus_, nullptr, nullptr, modimpcon::ModoRiporto, "2022|740_RU|7|1");
    }
    std::string Variabile(const suite::AvvioProcesso& a, const std::string& n) {
        for (const auto& [k, v] : a.ambiente)
            if (k == n) return v;
        // A mark instead of an empty text, so a variable not passed differs from one passed empty.
        return "<assente>";
    }

    std::shared_ptr<suite::CopioneProcessi> copione_;
    cColBus bus_;
    fs::path exe_, arc_;
    int pause_ = 0;
    std::function<void(int)> allaPausa_;
};

// The empty file cnt.mew in the etc folder is enough to make the check answer true; its content is
// not needed.
TEST_F(Copiatore, TheModuleMarkerTellsWhetherTheAccountingIsPresent) {
    EXPECT_FALSE(modimpcon::fnImportaContabilita(&bus_, nullptr, nullptr, modimpcon::ModoVerifica, ""));
    std::ofstream(exe_ / "etc" / "cnt.mew") << "";
    EXPECT_TRUE(modimpcon::fnImportaContabilita(&bus_, nullptr, nullptr, modimpcon::ModoVerifica, ""));
    EXPECT_EQ(modimpcon::fnLeggiPercorsoProdotto("PathEXE"), exe_.string());
    // A value under the product asked first wins over the one the fixture stored, so the path
    // changes although the old setting is still there.
    suite::SalvaImpostazione("Dravonex", "General", "PathEXE", "/altrove");
    EXPECT_EQ(modimpcon::fnLeggiPercorsoProdotto("PathEXE"), "/altrove");
}

TEST_F(Copiatore, ACarryOverRunsTheCopierByItsPathWithOneArgumentAndItsOwnEnvironment) {
    // A PATH longer than any fixed buffer reaches the copier whole.
    const std::string lungo = "/usr/bin:" + std::string(3000, 'p');
    setenv("PATH", lungo.c_str(), 1);
    CopiaScrive("1", "", 2);
    suite::StatoBus().elaborazioneTrovata = true;
    ASSERT_TRUE(Riporto());
    ASSERT_EQ(copione_->Avvii().size(), 1u);
    const auto& a = copione_->Avvii()[0];
    EXPECT_EQ(a.programma, fs::weakly_canonical(exe_ / "bin" / modimpcon::ProgrammaCopiatore).string());
    ASSERT_EQ(a.argomenti.size(), 1u);
    // The four fields of the request arrive unchanged, and the data root with a closing slash is
    // added as a fifth.
    EXPECT_EQ(a.argomenti[0], "2022|740_RU|7|1|" + radice_.string() + "/");
    EXPECT_EQ(a.cartella, fs::weakly_canonical(arc_).string());
    EXPECT_EQ(Variabile(a, "WPATHRTOOLS"), "/copia/exe");
    EXPECT_EQ(Variabile(a, "PATHEXE"), "/copia/exe");
    EXPECT_EQ(Variabile(a, "PATHARC"), "/copia/arc");
    EXPECT_EQ(Variabile(a, "PATHSERVER"), "/copia/server");
    // The bin folder of the copy goes in front of the inherited PATH and replaces nothing of it.
    EXPECT_EQ(Variabile(a, "PATH"), "/copia/exe/bin:" + lungo);
    // This process's own environment is left alone.
    EXPECT_EQ(std::getenv("PATHARC"), nullptr);
    EXPECT_EQ(std::string(std::getenv("PATH")), lungo);
    // The file was applied (replace: mode 2), then deleted; the processing resumed.
    EXPECT_EQ(bus_.ElabUnico().ModalitaRipresa, 2);
    EXPECT_FALSE(fs::exists(arc_ / modimpcon::FileRisultato));
    EXPECT_TRUE(bus_.ElabUnico().SilentMode);
    EXPECT_EQ(suite::StatoBus().chiamate.back(), "Riprendi|2|False");
    EXPECT_GE(pause_, 3);
}

// The file is applied first, its "0" giving mode 4, and the search for the processing comes after.
// When that fails the result is false and no resume is called, but the mode stays set.
TEST_F(Copiatore, WithoutTheProcessingTheBusFindsTheCarryOverFails) {
    CopiaScrive("0", "");
    suite::StatoBus().elaborazioneTrovata = false;
    EXPECT_FALSE(Riporto());
    EXPECT_EQ(bus_.ElabUnico().ModalitaRipresa, 4);
    // rfind with position 0 asks whether the text starts with "Riprendi"; the recorded calls carry
    // their arguments after it.
    for (const auto& c : suite::StatoBus().chiamate) EXPECT_NE(c.rfind("Riprendi", 0), 0u) << c;
}

TEST_F(Copiatore, AnOldCarryOverFileIsDeletedBeforeTheStartAndNeverRead) {
    // A leftover with a valid first line: if it were read, the mode would become 2 instead of
    // staying 0.
    std::ofstream(arc_ / modimpcon::FileRisultato) << "1\r\n\r\n";
    copione_->Accoda({});  // the copier writes nothing
    suite::StatoBus().elaborazioneTrovata = true;
    EXPECT_FALSE(Riporto());
    EXPECT_FALSE(fs::exists(arc_ / modimpcon::FileRisultato));
    EXPECT_EQ(bus_.ElabUnico().ModalitaRipresa, 0);
}

TEST_F(Copiatore, ACopierOutsideTheProgramFolderIsNotStarted) {
    fs::remove(exe_ / "bin" / modimpcon::ProgrammaCopiatore);
    // The link lies in the right folder but leads to a program outside it, so the check has to go
    // by the resolved path.
    fs::create_symlink("/bin/sh", exe_ / "bin" / modimpcon::ProgrammaCopiatore);
    EXPECT_EQ(modimpcon::fnPercorsoCopiatore(), "");
    EXPECT_FALSE(Riporto());
    EXPECT_TRUE(copione_->Avvii().empty());
    // A relative program folder is no folder.
    suite::SalvaImpostazione("Quillon", "General", "PathEXE", "prodotto");
    EXPECT_EQ(modimpcon::fnPercorsoCopiatore(), "");
}

TEST_F(Copiatore, ThePanelEndingTheCopierStopsTheWaitAndNothingIsRead) {
    // With 1000 readings still to come, the wait can stop at the third pause only because the
    // panel ended the copier.
    CopiaScrive("1", "", 1000);
    suite::StatoBus().elaborazioneTrovata = true;
    allaPausa_ = [](int n) {
        if (n == 3) {
            EXPECT_TRUE(modimpcon::sbTerminaCopiaContabilita());
        }
    };
    EXPECT_FALSE(Riporto());
    EXPECT_TRUE(modimpcon::bCopiaContabilitaTerminata);
    EXPECT_EQ(pause_, 3);
    EXPECT_FALSE(modimpcon::fnCopiaInCorso());
    EXPECT_EQ(bus_.ElabUnico().ModalitaRipresa, 0);
}

TEST_F(Copiatore, ACopierThatNeverEndsIsEndedAtTheTimeLimit) {
    CopiaScrive("1", "", 1000000);
    // The pause of the test does not sleep, so the limit has to be counted from the pauses asked
    // for. By the clock, far more than six would pass before 5000 ms.
    modimpcon::nAttesaMassimaCopiaMs = 5000;
    EXPECT_FALSE(Riporto());
    EXPECT_FALSE(modimpcon::fnCopiaInCorso());
    EXPECT_LE(pause_, 6);
}

TEST_F(Copiatore, TheCarryOverFileWritesOnlyIntoTheRecordsGivenAndNeverTheirKeys) {
    Pds p;
    ASSERT_TRUE(p.Load("RD4QUARU"));
    auto r = p.Record(1);
    r->Clear();
    r->Field("QQCOFI").SetValue("RSSMRA80A01H501U");
    r->Field("RU5TUIR").SetValue(5.0);
    const std::string s = "\xC2\xA7";
    // Entries are record|field|value, each closed by "§", and a first line "0" fills empty fields
    // only. 1.234,50 is read as 1234.5, while the 5 in RU5TUIR, the key QQCOFI, a value of 0 and
    // the text "abc" change nothing. The entry for record 1 has no target, as that pointer is
    // null.
    EXPECT_TRUE(modimpcon::sbApplicaRisultatoCopia(
        &bus_, "0", "0|RU5CREDSPETT|1.234,50" + s + "0|RU5TUIR|9" + s + "0|QQCOFI|1" + s + "0|RU5RIVER|0" + s +
                        "0|RU5RESPREC|abc" + s + "1|RU5RIVER|4" + s + "0|RU5IVA|7",
        r.get(), nullptr));
    EXPECT_EQ(bus_.ElabUnico().ModalitaRipresa, 4);
    EXPECT_EQ(r->Field("RU5CREDSPETT").Numero(), 1234.5);
    EXPECT_EQ(r->Field("RU5TUIR").Numero(), 5.0);  // filled, not replaced
    EXPECT_EQ(r->Field("QQCOFI").Testo(), "RSSMRA80A01H501U");
    EXPECT_TRUE(r->Field("RU5RIVER").IsEmpty());
    EXPECT_TRUE(r->Field("RU5IVA").IsEmpty());  // after the last "§": ignored
    // With "1" the same entry replaces what the field holds: 5 becomes 9.
    EXPECT_TRUE(modimpcon::sbApplicaRisultatoCopia(&bus_, "1", "0|RU5TUIR|9" + s, r.get(), nullptr));
    EXPECT_EQ(r->Field("RU5TUIR").Numero(), 9.0);
    // A first line that is no number: nothing applied.
    bus_.ElabUnico().ModalitaRipresa = 0;
    EXPECT_FALSE(modimpcon::sbApplicaRisultatoCopia(&bus_, "uno", "", r.get(), nullptr));
    EXPECT_EQ(bus_.ElabUnico().ModalitaRipresa, 0);
}

TEST_F(Copiatore, ARemovalInSimulationIsSentAsOperationSixWithoutWaiting) {
    suite::ImpostaLivelloSimulazione(1);
    Dichiarazione* d = Apri("740");
    copione_->Accoda({});
    // The request ends in operation 3 and is sent with 6 in its place. The result is false
    // although the copier was started, so a caller cannot read it as a failed start.
    EXPECT_FALSE(modimpcon::fnImportaContabilita(&bus_, nullptr, d, modimpcon::ModoAvvio, "2022|740_RU|3|3"));
    ASSERT_EQ(copione_->Avvii().size(), 1u);
    const std::string& c = copione_->Avvii()[0].argomenti[0];
    EXPECT_EQ(c.rfind("2022|740_RU|3|6|", 0), 0u) << c;
    EXPECT_EQ(pause_, 0);
}

}  // namespace
