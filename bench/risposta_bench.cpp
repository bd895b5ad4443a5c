// The program's response times on a freshly laid demo root, offscreen, as a user meets them: the
// start of the program to its frame (the real start-up, in a process of its own), then in the
// frame the declarant ROSSI opened from the menu, quadro RP opened from the chooser, an amount
// typed and saved with F10, quadro RN opened. Every step is timed from the user's action to the
// moment the program has handled it (its events processed); the figures are medians over the
// repetitions, each beside its target.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "avvio.h"
#include "percorso_fixture.h"
#include "programma.h"
#include "registrazione.h"
#include "settings/impostazioni.h"
#include "settings/tests/utente_temporaneo.h"
#include "ui/messaggi_qt.h"

using namespace prova_percorso;

namespace {

constexpr int kRipetizioni = 5;
constexpr double kObiettivoAvvioMs = 1000.0;
constexpr double kObiettivoPassoMs = 150.0;

using Orologio = std::chrono::steady_clock;

double Ms(Orologio::time_point da, Orologio::time_point a) {
    return std::chrono::duration<double, std::milli>(a - da).count();
}

int64_t MonotonoNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

double Mediana(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Riga {
    const char* nome;
    std::vector<double> ms;
    double obiettivo;
};
std::vector<Riga> g_righe;

void Aggiungi(const char* nome, double ms, double obiettivo) {
    for (auto& r : g_righe)
        if (std::string(r.nome) == nome) {
            r.ms.push_back(ms);
            return;
        }
    g_righe.push_back({nome, {ms}, obiettivo});
}

// The program's own start in this process (started again with "--avvio <config>"): the steps of
// the program's main up to its frame shown and its first events handled; the moment on the
// system's monotonic clock goes to standard output.
int Avvio(int argc, char** argv, const char* config) {
    suite::ImpostaCartellaImpostazioni(config);
    QApplication app(argc, argv);
    QApplication::setApplicationName("qov");
    suite::ui::InstallaServiziQt();
    ImpostaProgramma(ProceduraDaRigaComando("DEBUG"));
    RegistraLibrerieProgramma();
    const bool frame = Main("DEBUG") == EsitoAvvio::Continua;
    QApplication::processEvents();
    const int64_t fine = MonotonoNs();
    std::printf("%lld\n", static_cast<long long>(frame ? fine : -1));
    std::fflush(stdout);
    QApplication::closeAllWindows();
    QApplication::processEvents();
    RilasciaIstanzaUnica();
    return 0;
}

class Risposta : public Percorso {
protected:
    // Start of the program to its frame, in a process of its own on this data root and settings.
    double Avvio() {
        char exe[4096];
        ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0) return -1;
        exe[n] = '\0';
        QProcess p;
        p.setProgram(QString::fromLocal8Bit(exe));
        p.setArguments({QStringLiteral("--avvio"), QString::fromStdString((base_ / "config").string())});
        const int64_t inizio = MonotonoNs();
        p.start();
        if (!p.waitForFinished(30000) || p.exitCode() != 0) return -1;
        const long long fine = std::atoll(p.readAllStandardOutput().constData());
        if (fine <= 0) return -1;
        return static_cast<double>(fine - inizio) / 1e6;
    }

    suite::ui::FinestraMotore* Apri(const std::string& quadro) {
        EXPECT_TRUE(DoppioClicQuadro(quadro)) << quadro;
        suite::ui::FinestraMotore* f = FinestraForm();
        EXPECT_NE(f, nullptr) << quadro << ": " << ::testing::PrintToString(messaggi_->Testi());
        return f;
    }
};

TEST_F(Risposta, TempiDelPercorsoPrincipale) {
    // The start, in processes of their own on this root, before any frame of this process.
    for (int r = 0; r < kRipetizioni; ++r) {
        const double ms = Avvio();
        ASSERT_GT(ms, 0) << "il programma non è arrivato alla cornice";
        Aggiungi("avvio fino alla cornice", ms, kObiettivoAvvioMs);
    }
    for (int r = 0; r < kRipetizioni; ++r) {
        Avvia();
        f_->resize(1280, 900);
        QApplication::setActiveWindow(f_);
        Attendi();
        auto t0 = Orologio::now();
        ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                             CercaDichiarante(QStringLiteral("ROSSI"))));
        auto t1 = Orologio::now();
        ASSERT_EQ(CodiceFiscaleAperto(), "RSSMRA80A01H501U") << ::testing::PrintToString(dialoghi_);
        Aggiungi("apertura di ROSSI", Ms(t0, t1), kObiettivoPassoMs);

        t0 = Orologio::now();
        suite::ui::FinestraMotore* rp = Apri("740_RP");
        t1 = Orologio::now();
        ASSERT_NE(rp, nullptr);
        Aggiungi("apertura del quadro RP", Ms(t0, t1), kObiettivoPassoMs);

        t0 = Orologio::now();
        DigitaCampo(*rp, "RPI0026", QString::number(1000 + r) + QStringLiteral(",00"));
        Attiva(*rp);
        QTest::keyClick(rp, Qt::Key_F10);
        Attendi(10);
        t1 = Orologio::now();
        ASSERT_EQ(FinestraForm(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
        Aggiungi("importo digitato e registrato", Ms(t0, t1), kObiettivoPassoMs);

        t0 = Orologio::now();
        suite::ui::FinestraMotore* rn = Apri("740_RN");
        t1 = Orologio::now();
        ASSERT_NE(rn, nullptr);
        Aggiungi("apertura del quadro RN", Ms(t0, t1), kObiettivoPassoMs);
        if (r == 0) Fotografa(*rn, "risposta_rn.png");
        ChiudiFrame();
        f_ = nullptr;
    }
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::string(argv[1]) == "--avvio") return Avvio(argc, argv, argv[2]);
    const auto cartella = CartellaUtenteTemporanea("risposta_bench");
    if (!cartella) return 1;
    const std::filesystem::path base = *cartella;
    int r = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationDisplayName(QStringLiteral("Redditi"));
        ::testing::InitGoogleTest(&argc, argv);
        ::testing::GTEST_FLAG(brief) = true;
        r = RUN_ALL_TESTS();
    }
    std::printf("\nTempi di risposta del programma sulla radice dimostrativa (offscreen), mediane di %d ripetizioni\n",
                kRipetizioni);
    std::vector<std::string> fuori;
    for (const auto& riga : g_righe) {
        const double m = Mediana(riga.ms);
        const bool entro = m >= 0 && m < riga.obiettivo;
        if (!entro) fuori.push_back(riga.nome);
        std::printf("  %-32s %7.1f ms   obiettivo sotto %.0f ms%s\n", riga.nome, m, riga.obiettivo,
                    entro ? "" : "   <-- fuori obiettivo");
    }
    if (r != 0 || g_righe.empty())
        std::printf("percorso non riuscito: i tempi mancano o sono incompleti\n");
    else if (fuori.empty())
        std::printf("tutti entro l'obiettivo\n");
    else {
        std::printf("fuori obiettivo:");
        for (const auto& f : fuori) std::printf(" %s;", f.c_str());
        std::printf("\n");
    }
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
    return r;
}
