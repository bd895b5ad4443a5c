// A service job's walk whose step writes two archives per declarant, killed at random moments: every
// declarant is in both archives or in neither, and a second walk completes the missing ones without
// writing any twice. REDDITI_GIRI_GUASTI sets how many kills the test makes (a few by default).
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "isam/tests/guasti_disco.h"
#include "kel32/kel32.h"
#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"
#include "services/jobs/cornice.h"
#include "services/servizisuite.h"
#include "services/wizard/tests/ambiente_wizard.h"

using namespace prova_wizard;

namespace {

constexpr int kDichiaranti = 60;
const char* const kArchivi[] = {"/usr/prova_a", "/usr/prova_b"};

int Giri(int normali) {
    const char* v = std::getenv("REDDITI_GIRI_GUASTI");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : normali;
}

class GuastiLavori : public AmbienteWizard {
protected:
    void SetUp() override {
        AmbienteWizard::SetUp();
        ::unsetenv("KELDEBUG");
        kelrd4ser02w32::Registro().Azzera();
        kelrd4ser02w32::InstallaAvanzamento(nullptr);
        suite::StatoServizi().adeguamentoW32 = 0;
        ASSERT_NO_FATAL_FAILURE(AggiungiDichiaranti(kDichiaranti));
        kelrd4ser02w32::RegistraLavoro("rd4autoh", [](const std::string& anagrafica) { return Scrivi(anagrafica); });
        isam::RilasciaFile(radice_);
        modello_ = radice_.string() + "-modello";
        std::filesystem::copy(radice_, modello_, std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        kelrd4ser02w32::RegistraLavoro("rd4autoh", {});
        std::error_code ec;
        std::filesystem::remove_all(modello_, ec);
        AmbienteWizard::TearDown();
    }
    // The root as laid, with the two empty archives of the step.
    void Ripristina() {
        isam::RilasciaFile(radice_);
        std::filesystem::remove_all(radice_);
        std::filesystem::copy(modello_, radice_, std::filesystem::copy_options::recursive);
        const DefinizioneArchivio def{32, {IndiceIsam{{{0, 2, 1}}, false}}};
        for (const char* n : kArchivi) ASSERT_EQ(ais_build(n, def), 0) << n;
        isam::RilasciaFile(radice_);
    }
    // The step: the declarant's record into each archive.
    static bool Scrivi(const std::string& anagrafica) {
        std::string r(32, ' ');
        stint(ldint(anagrafica.data() + 17), r.data());
        bool ok = true;
        for (const char* n : kArchivi) {
            const int h = isamoo(n, "u", "m");
            ok = ok && h >= 1 && isamwa(h, r.data()) == 0;
            isamcl(h);
        }
        return ok;
    }
    // The walk over codes 1 .. kDichiaranti, through the frame as the menu starts it.
    static void Percorri() {
        wizard::cRedWizard w;
        w.Selections().Limite1(Variante(Packed(1)));
        w.Selections().Limite2(Variante(Packed(kDichiaranti)));
        lavori::ConsegnaSelezione(w.Selections(), "740MDST", "rd4autoh");
    }
    // The codes each archive holds, each as many times as it holds it.
    static std::vector<std::vector<int>> Codici() {
        std::vector<std::vector<int>> v;
        for (const char* n : kArchivi) {
            std::vector<int> c(kDichiaranti + 1, 0);
            const int h = isamoo(n, "r", "m");
            std::string r(32, ' ');
            for (int e = isamrf(h, r.data(), 0); e == 0; e = isamrn(h, r.data(), 0)) {
                const int codice = ldint(r.data());
                if (codice >= 1 && codice <= kDichiaranti) ++c[static_cast<size_t>(codice)];
            }
            isamcl(h);
            v.push_back(c);
        }
        return v;
    }

    std::filesystem::path modello_;
};

TEST_F(GuastiLavori, AWalkKilledAtRandomMomentsLeavesEachDeclarantInBothArchivesOrNeitherAndASecondWalkCompletes) {
    Ripristina();
    guasti::Imposta(guasti::Modo::Uccidi, LONG_MAX);  // counts the writes, kills no one
    const auto t = std::chrono::steady_clock::now();
    Percorri();
    const auto durata = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t);
    const long scritture = guasti::Contate();
    guasti::Togli();
    for (const auto& c : Codici())
        for (int codice = 1; codice <= kDichiaranti; ++codice) ASSERT_EQ(c[static_cast<size_t>(codice)], 1) << codice;
    std::mt19937 caso(11u);
    int inSospeso = 0;
    const int giri = Giri(6);
    for (int giro = 0; giro < giri; ++giro) {
        Ripristina();
        // Half the kills at a moment of the walk, half at one of its writes (many within a commit).
        std::string come;
        if (giro % 2 == 0) {
            const auto dopo = std::chrono::microseconds(
                std::uniform_int_distribution<long>(0, static_cast<long>(durata.count()))(caso));
            guasti::UccidiDopo(Percorri, dopo);
            come = "dopo " + std::to_string(dopo.count()) + " us";
        } else {
            const long n = std::uniform_int_distribution<long>(1, scritture)(caso);
            guasti::UccidiAllaScrittura(Percorri, n);
            come = "alla scrittura " + std::to_string(n) + " di " + std::to_string(scritture);
        }
        if (guasti::SegniPendenti(radice_) > 0) ++inSospeso;
        auto c = Codici();
        int fatti = 0;
        for (int codice = 1; codice <= kDichiaranti; ++codice) {
            const int a = c[0][static_cast<size_t>(codice)], b = c[1][static_cast<size_t>(codice)];
            ASSERT_EQ(a, b) << "dichiarante " << codice << ", ucciso " << come;
            fatti += a;
        }
        // The second walk meets the declarants already written with a duplicate key: their batch
        // is dropped, and only the missing ones are written.
        Percorri();
        for (const auto& x : Codici())
            for (int codice = 1; codice <= kDichiaranti; ++codice)
                EXPECT_EQ(x[static_cast<size_t>(codice)], 1) << "dopo la ripresa, " << codice;
        std::printf("ucciso %s: %d dichiaranti fatti\n", come.c_str(), fatti);
    }
    std::printf("%d uccisioni su %d con un lotto in sospeso\n", inSospeso, giri);
}

}  // namespace
