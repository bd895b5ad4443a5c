// The menu's import of whole returns as an office meets it at the start of the season: a telematic
// file of 1,500 individual returns of declarants new to the office (frontispiece, a quadro RU
// credit and a quadro RR row each; import/tests/dichiarazioni_generate.h), imported from
// "Telematico" > "Importazione da file telematico" of the real frame, offscreen, on a freshly laid
// demo root, timed from "Ok" in the file choice to the report on screen; beside it the import
// engine alone on the same file over a fresh copy of the same root (the run as the entry class
// sets it up, with a progress that shows nothing). Each repetition runs both, each side first in
// turn; the medians of the times and of the repetitions' ratios are printed, the ratio beside the
// target 1.5, on the wall clock and, beside it, on the process's processor time (every
// declaration's batch ends in a sync, so on a busy disk the wall time of both sides swings with
// it). The exit code is 1 when a run did not import every declaration or showed a message.
//
// REDDITI_BENCH_DICHIARANTI sets a smaller number of declarations (for a profile), and
// REDDITI_BENCH_RIPETIZIONI the repetitions.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "com/registro.h"
#include "import/dispatcher.h"
#include "import/errori.h"
#include "import/importazione.h"
#include "import/rapporto.h"
#include "import/stato.h"
#include "import/tests/dichiarazioni_generate.h"
#include "importazione_menu.h"
#include "percorso_fixture.h"
#include "ret/childapp.h"
#include "settings/tests/utente_temporaneo.h"
#include "telem/kelredgesttelem.h"

namespace fs = std::filesystem;

namespace {

int DaAmbiente(const char* variabile, int n) {
    const char* v = std::getenv(variabile);
    const int x = v ? std::atoi(v) : 0;
    return x > 0 ? x : n;
}

const int kDichiarazioni = DaAmbiente("REDDITI_BENCH_DICHIARANTI", 1500);
const int kRipetizioni = DaAmbiente("REDDITI_BENCH_RIPETIZIONI", 5);
constexpr double kRapportoMassimo = 1.5;
constexpr const char* kNomeFile = "RPF23_NUOVI";

using Orologio = std::chrono::steady_clock;
double Secondi(Orologio::time_point a, Orologio::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The processor time of the process, its threads included.
double Cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Misura {
    double parete = -1, cpu = -1;
};

class ProgressoMuto : public importazione::Avanzamento {};

// The walk tests' program on a fresh copy of the laid demo root, for one run of either side.
class Banco : public prova_percorso::Percorso {
public:
    void TestBody() override {}
    bool Apri(const fs::path& file) {
        SetUp();
        std::error_code ec;
        const auto tele = suite::RisolviPercorso("TELE");
        if (radice_.empty() || !tele) return false;
        fs::copy_file(file, *tele / kNomeFile, fs::copy_options::overwrite_existing, ec);
        file_ = (*tele / kNomeFile).string();
        return !ec;
    }
    void Chiudi() { TearDown(); }

    // The menu's import from "Ok" to the report, and the report.
    Misura DalMenu(std::string& esito) {
        AvviaInPrimoPiano();
        prova_importazione::Passi passi;
        double cpuOk = 0, cpuRapporto = 0;
        passi.AllOk = [&] { cpuOk = Cpu(); };
        passi.AlRapporto = [&] { cpuRapporto = Cpu(); };
        const bool cliccato =
            ClicMenu(QStringLiteral("Telematico"), QStringLiteral("Importazione da file telematico"),
                     prova_importazione::Importa("740", false, QString::fromLatin1(kNomeFile), passi));
        esito = passi.esito;
        if (!cliccato || passi.rapporto <= passi.ok) return {};
        return {Secondi(passi.ok, passi.rapporto), cpuRapporto - cpuOk};
    }

    // The engine alone over the same file, set up as the entry class and the dialog set it up
    // for the menu's import.
    Misura Motore() {
        using namespace importazione;
        auto& r = Importazione();
        auto& s = ModContr::Stato();
        ImpostaInterattivo(true);
        r.Procedura = "740";
        r.Xml = false;
        r.Dichiarazione = nullptr;
        r.Contenitore.reset();
        s.FileTelematico = suite::CreaOggettoCome<FileTelematico>(gesttelem::ProgIdFileTelematico);
        s.Descrittori.resize(2);
        s.Childapp = std::make_shared<ChildApp>();
        bool xml = false;
        s.FileTelematico->FormatoXml(xml);
        r.QuadroElaborato = "";
        r.Lettere = LettereElementi();
        r.RegimeMappa = " ";
        r.Progresso = &progresso_;
        r.Dispatcher = std::make_unique<CGestFunzioni>();
        const double c0 = Cpu();
        const auto t0 = Orologio::now();
        StartImportazione({file_});
        const auto t1 = Orologio::now();
        const double c1 = Cpu();
        RilasciaDialogo();
        s.FileTelematico.reset();
        s.Childapp.reset();
        return {Secondi(t0, t1), c1 - c0};
    }

    // Every declaration imported, nothing shown.
    bool Riuscita(const std::string& esito) const {
        const std::string atteso = "Dichiarazioni importate: " + std::to_string(kDichiarazioni) + " su " +
                                   std::to_string(kDichiarazioni);
        return esito.find(atteso) != std::string::npos && messaggi_->Mostrati().empty();
    }
    static std::string EsitoMotore() { return importazione::TestoRapporto(); }

private:
    std::string file_;
    ProgressoMuto progresso_;
};

fs::path g_file;
std::vector<Misura> g_menu, g_motore;
std::string g_errore;

// One side on a fresh copy of the root; false with g_errore set when it did not import everything.
bool DalMenu(Misura& m) {
    Banco b;
    std::string esito;
    if (!b.Apri(g_file)) g_errore = "radice dimostrativa non preparata";
    else if (m = b.DalMenu(esito); m.parete < 0 || !b.Riuscita(esito))
        g_errore = "importazione dal menu non riuscita:\n" + esito.substr(0, 400);
    b.Chiudi();
    return g_errore.empty();
}
bool DelMotore(Misura& m) {
    Banco b;
    if (!b.Apri(g_file)) g_errore = "radice dimostrativa non preparata";
    else if (m = b.Motore(); !b.Riuscita(Banco::EsitoMotore()))
        g_errore = "motore non riuscito:\n" + Banco::EsitoMotore().substr(0, 400);
    b.Chiudi();
    return g_errore.empty();
}

void ImportazioneDalMenu(benchmark::State& st) {
    for (auto _ : st) {
        Misura menu, motore;
        // The two sides take turns at going first: a disk that gets busier within a repetition
        // weighs on each alike.
        const bool primoIlMenu = g_menu.size() % 2 == 0;
        const bool fatti = primoIlMenu ? DalMenu(menu) && DelMotore(motore) : DelMotore(motore) && DalMenu(menu);
        if (!fatti) return st.SkipWithError(g_errore.c_str());
        g_menu.push_back(menu);
        g_motore.push_back(motore);
        st.counters["menu_s"] = menu.parete;
        st.counters["motore_s"] = motore.parete;
        st.counters["rapporto"] = motore.parete > 0 ? menu.parete / motore.parete : 0;
        st.counters["rapporto_cpu"] = motore.cpu > 0 ? menu.cpu / motore.cpu : 0;
    }
}
BENCHMARK(ImportazioneDalMenu)->Iterations(1)->Repetitions(kRipetizioni)->Unit(benchmark::kSecond)->UseRealTime();

double Mediana(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
double Mediana(const std::vector<Misura>& m, double Misura::*quale) {
    std::vector<double> v;
    for (const auto& x : m) v.push_back(x.*quale);
    return Mediana(v);
}
// The median of the repetitions' ratios of the menu's figure to the engine's.
double RapportoMediano(double Misura::*quale) {
    std::vector<double> v;
    for (size_t i = 0; i < g_menu.size() && i < g_motore.size(); ++i)
        if (g_motore[i].*quale > 0) v.push_back(g_menu[i].*quale / (g_motore[i].*quale));
    return Mediana(v);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto cartella = CartellaUtenteTemporanea("importazione_menu_bench");
    if (!cartella) return 1;
    g_file = fs::path(*cartella) / kNomeFile;
    dichiarazioni_generate::Scrivi(g_file, kDichiarazioni);
    int esito = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationDisplayName(QStringLiteral("Redditi"));
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    const double menu = Mediana(g_menu, &Misura::parete), motore = Mediana(g_motore, &Misura::parete);
    const double cpuMenu = Mediana(g_menu, &Misura::cpu), cpuMotore = Mediana(g_motore, &Misura::cpu);
    if (!g_errore.empty() || menu < 0 || motore <= 0 || cpuMotore <= 0) {
        std::printf("importazione_menu_bench: NON RIUSCITO (%s)\n", g_errore.c_str());
        esito = 1;
    } else {
        const double rapporto = RapportoMediano(&Misura::parete), rapportoCpu = RapportoMediano(&Misura::cpu);
        const auto fuori = [](double r) { return r <= kRapportoMassimo ? "" : " <-- fuori obiettivo"; };
        std::printf("importazione_menu_bench: %d dichiarazioni di dichiaranti nuovi, dal menu (da \"Ok\" al rapporto) "
                    "%.2f s, motore da solo %.2f s, rapporto %.2f (obiettivo <= %.1f)%s; cpu %.2f s e %.2f s, "
                    "rapporto cpu %.2f (obiettivo <= %.1f)%s; mediane di %zu ripetizioni\n",
                    kDichiarazioni, menu, motore, rapporto, kRapportoMassimo, fuori(rapporto), cpuMenu, cpuMotore,
                    rapportoCpu, kRapportoMassimo, fuori(rapportoCpu), g_menu.size());
    }
    std::error_code ec;
    fs::remove_all(*cartella, ec);
    return esito;
}
