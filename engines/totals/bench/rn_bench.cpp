// The RN computation of one declarant, as the other quadri ask for it: the gathering of the
// declarant's quadri from the archives and the computation, on a demo data root laid by the
// lay_data_root tool. The declarant's context (the RN descriptor set, the return, the open
// declarant) is set up once, as the form engine has it while the declarant is open; every
// iteration is one whole computation.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "engines/campi/rc.h"
#include "engines/totals/campi_chiave.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/kelrd4qrn02.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "test_support/posa_demo.h"

namespace fs = std::filesystem;

namespace {

constexpr double kObiettivoUs = 1000.0;  // under 1 ms a computation
const char* kCF = "RSSMRA80A01H501U";    // the first demo declarant

fs::path g_radice;
std::unique_ptr<Pds> g_set;
std::unique_ptr<Dichiarazione> g_dich;
std::shared_ptr<suite::ServizioMessaggiCopione> g_messaggi;

using posa_demo::PosaRadice;

// The records the bench writes: a row of Section I of quadro RC and its Section III totals, by the
// shared record header, and the family record (layout 5 of "rd4qrn01") by the totals engine's names.
namespace rc = quadri::rc;
namespace rc3 = quadri::rc3;
namespace fa = rn::familiari;

std::string Record(char tipo, char sezione, int modulo) {
    std::string r(2048, ' ');
    r[rn::chiave::Tipo] = tipo;
    r.replace(rn::chiave::CodiceFiscale, 16, kCF);
    r[rn::chiave::Sezione] = sezione;
    stint(modulo, r.data() + rn::chiave::Modulo);
    return r;
}

bool Importo(std::string& r, int off, const char* valore) { return cfstore(valore, r.data(), off, 7, 5, 13, 2) == 0; }

bool Aggiungi(int archivio, const std::string& r) {
    int h = g_set->Handle(archivio);
    return h >= 0 && isamwa(h, r.data()) == 0;
}

// The declarant's quadri: an employment income of 24,000 for the whole year with the total of
// quadro RC, and a dependent spouse.
bool Quadri() {
    std::string riga = Record('A', '1', 1);
    riga[rc::TipoReddito] = '2';
    riga[rc::Contratto] = '1';
    riga[rc::Casella] = ' ';
    stint(365, riga.data() + rc::Giorni1);
    stint(0, riga.data() + rc::Giorni2);
    std::string tot = Record('A', '3', 1);
    std::string fam(2048, ' ');
    if (!Importo(riga, rc::Reddito, "24000") || !Importo(tot, rc3::TotaleRedditi, "24000")) return false;
    if (WfnLoadRecordLite("rd4qrn01", 5, fam.data(), 2048) != 0) return false;
    fam[rn::chiave::Tipo] = 'F';
    fam.replace(rn::chiave::CodiceFiscale, 16, kCF);
    fam[fa::FACONIUGE] = 'C';
    stint(12, fam.data() + fa::FAMESICONIUGE);
    return Aggiungi(11, riga) && Aggiungi(11, tot) && Aggiungi(7, fam);
}

std::string g_errore;

bool Prepara() {
    char modello[] = "/tmp/rn_bench_XXXXXX";
    if (!mkdtemp(modello)) return false;
    g_radice = modello;
    fs::path radice = g_radice / "radice";
    if (!PosaRadice(radice)) {
        g_errore = "lay_data_root non ha posato la radice dati";
        return false;
    }
    suite::ImpostaRadiceDati(radice);
    g_messaggi = suite::InstallaCopioneMessaggi();
    g_set = std::make_unique<Pds>();
    if (!g_set->Load("rd4qrn01")) {
        g_errore = g_set->UltimoErrore();
        return false;
    }
    for (int n = 0; n < g_set->NumeroArchivi(); ++n) g_set->ApriArchivio(n);
    g_dich = std::make_unique<Dichiarazione>();
    g_dich->NomeFile("740.dic");
    long codice = 0;
    if (!g_dich->Apri() || !g_dich->ApriDichiarante(kCF, codice)) {
        g_errore = "dichiarazione: " + g_dich->UltimoErrore();
        return false;
    }
    if (!Quadri()) {
        g_errore = "quadri del dichiarante non scritti";
        return false;
    }
    g_messaggi->Pulisci();
    return true;
}

double g_tempoUs = -1;

void CalcoloRN(benchmark::State& st) {
    WsbSettaAmbienteRd4qrn02();
    std::string lavoro(rn::LunghezzaLavoroChiamante, '\0');
    std::string rec(rn::LunghezzaRecordOneri, ' ');
    for (auto _ : st) {
        std::memset(lavoro.data(), 0, lavoro.size());
        std::memset(rec.data(), ' ', rec.size());
        benchmark::DoNotOptimize(WCalcolaRedditoComplessivoRN(lavoro.data(), rec.data()));
    }
}
BENCHMARK(CalcoloRN)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

class Rapporto : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                g_tempoUs = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!Prepara()) {
        std::fprintf(stderr, "rn_bench: preparazione non riuscita: %s\n", g_errore.c_str());
        return 1;
    }
    Rapporto rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    if (!g_messaggi->Mostrati().empty())
        std::printf("\nMessaggi mostrati dal calcolo: %zu (il primo: %s)\n", g_messaggi->Mostrati().size(),
                    g_messaggi->Mostrati().front().testo.c_str());
    std::printf("\nCalcolo RN di un dichiarante dimostrativo, mediana di una sola esecuzione\n");
    const bool entro = g_tempoUs >= 0 && g_tempoUs < kObiettivoUs;
    std::printf("  CalcoloRN  %6.0f us   obiettivo sotto %.0f us%s\n", g_tempoUs, kObiettivoUs,
                entro ? "" : "   <-- fuori obiettivo");
    std::printf("%s\n", entro ? "tutti entro l'obiettivo" : "fuori obiettivo: CalcoloRN");
    benchmark::Shutdown();
    g_set.reset();
    g_dich.reset();
    suite::InstallaServizioMessaggi(nullptr);
    std::error_code ec;
    fs::remove_all(g_radice, ec);
    return 0;
}
