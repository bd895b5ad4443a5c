// The calculation with the program's own runner: the stand-in engine started as a real child
// process through the runtime laid into the root.
#include "ambiente_motore.h"
#include "base/cp1252.h"
#include "ui/processi_qt.h"

namespace {

namespace fs = std::filesystem;
using provaisa::AmbienteMotore;

// The program's runner for every child but the user's opener ("xdg-open"), which is only
// recorded: a test opens nothing on the desktop.
class EsecutoreSenzaApritore : public suite::EsecutoreProcesso {
public:
    explicit EsecutoreSenzaApritore(std::vector<suite::AvvioProcesso>& aperture) : aperture_(aperture) {}
    bool Avvia(const suite::AvvioProcesso& a) override {
        if (a.programma != "xdg-open") return (vero_ = suite::ui::NuovoEsecutoreQt())->Avvia(a);
        aperture_.push_back(a);
        return true;
    }
    suite::StatoProcesso Stato() override { return vero_ ? vero_->Stato() : suite::StatoProcesso::Terminato; }
    int CodiceUscita() const override { return vero_ ? vero_->CodiceUscita() : 0; }
    std::string UltimoErrore() const override { return vero_ ? vero_->UltimoErrore() : std::string(); }

private:
    std::vector<suite::AvvioProcesso>& aperture_;
    std::unique_ptr<suite::EsecutoreProcesso> vero_;
};

class Reale : public AmbienteMotore {
protected:
    void SetUp() override {
        AmbienteMotore::SetUp();
        suite::InstallaEsecutoreProcessi([this] { return std::make_unique<EsecutoreSenzaApritore>(aperture_); });
        // A temporary folder with a blank in its name: every argument reaches the engine whole.
        fs::create_directories(base_ / "run time");
        fs::permissions(base_ / "run time", fs::perms::owner_all);
        suite::AmbienteImposta("XDG_RUNTIME_DIR", (base_ / "run time").string());
    }
    std::vector<suite::AvvioProcesso> aperture_;
};

TEST_F(Reale, CalcoloConIlMotoreSostitutivo) {
    RegistraMotore();
    Controllo("esito = pulito\nattesa_ms = 600\npunteggio = 7,75\nversione = 030105\n");
    auto s = Nuova();
    s->NumeroElemento(3);
    ASSERT_TRUE(s->Calcola(cSchedaISA::teCalcolo)) << (messaggi_->Testi().empty() ? "" : messaggi_->Testi()[0]);
    const std::string stem = "ABCDEF80A01Z404X_3_471110_AG01U_2023";
    const std::string T = (base_ / "run time" / "redditi" / "temp").string() + "/" + stem;
    EXPECT_TRUE(fs::exists(T + ".trc"));
    EXPECT_TRUE(fs::exists(T + ".rep"));
    EXPECT_TRUE(fs::exists(s->CartellaCalcolo() + stem + ".calc"));
    EXPECT_TRUE(fs::exists(s->CartellaCalcolo() + stem + ".xml"));
    EXPECT_EQ(s->RecordS()->Item("G").Field("IIISAAFF").Testo(), "7,75");
    EXPECT_TRUE(s->SchedaCalcolata());
    // The result page, handed to the user's opener.
    ASSERT_EQ(aperture_.size(), 1u);
    EXPECT_EQ(aperture_[0].argomenti, std::vector<std::string>{(base_ / "run time" / "redditi" / "temp" / "ISACalc" / "Calcolo.html").string()});
}

TEST_F(Reale, VerificaConErrori) {
    RegistraMotore();
    Controllo("esito = errori\nerrore = Codice attività non coerente con l'ISA\n");
    auto s = Nuova();
    EXPECT_FALSE(s->Calcola(cSchedaISA::teVerifica));
    EXPECT_TRUE(messaggi_->Testi().empty());
    // The engine writes its report in the system's single-byte code page, as the sheet keeps texts.
    ASSERT_EQ(s->ErroriIsa().size(), 1u);
    EXPECT_EQ(suite::Cp1252ToUtf8(s->ErroriIsa()[0]), "Codice attività non coerente con l'ISA");
}

}  // namespace
