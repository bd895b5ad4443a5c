// Keyed reads, at-or-after reads, batch writes and scans of 2048-byte records through the ISAM
// library and the record layer, beside the same work done with plain prepared statements on the
// same SQLite file. At the end it prints, for each kind of work, how many times slower each face
// is than plain SQLite.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLung = 2048;
constexpr int kRecord = 20000;
const char* kNome = "/usr/diz4/bench";

fs::path g_radice;

// The quadro key: type, tax code, section, module number.
void Chiave(char* rec, int i) {
    std::memset(rec, ' ', kLung);
    rec[0] = 'A';
    char cf[32];
    std::snprintf(cf, sizeof cf, "BNCMRA80A01H%04d", i / 8);
    std::memcpy(rec + 1, cf, 16);
    rec[17] = static_cast<char>('1' + (i % 8) / 4);
    stint(i % 4 + 1, rec + 18);
}

DefinizioneArchivio Definizione() {
    DefinizioneArchivio d;
    d.lunghezzaRecord = kLung;
    d.indici.push_back(IndiceIsam{{{0, 1, 0}, {1, 16, 0}, {17, 1, 0}, {18, 2, 1}}, false});
    return d;
}

void Prepara() {
    if (!g_radice.empty()) return;
    g_radice = fs::temp_directory_path() / ("redditi_bench_" + std::to_string(::getpid()));
    fs::remove_all(g_radice);
    fs::create_directories(g_radice / "usr/diz4");
    suite::ImpostaRadiceDati(g_radice);
    ais_build(kNome, Definizione());
    int h = isamoo(kNome, "u", "m");
    isam::InizioLotto(h);
    std::vector<char> rec(kLung);
    for (int i = 0; i < kRecord; ++i) {
        Chiave(rec.data(), i);
        std::snprintf(rec.data() + 100, 32, "riga %d", i);
        isamwa(h, rec.data());
    }
    isam::ConfermaLotto(h);
    isamcl(h);
}

std::string FileDb() { return (*suite::RisolviArchivio(kNome)).string() + ".db"; }

// The sort key plain SQLite is given: the same bytes the ISAM library stores.
std::string ChiaveOrdinamento(const char* rec) {
    std::string k(rec, 18);
    unsigned v = static_cast<unsigned short>(ldint(rec + 18)) ^ 0x8000u;
    k.push_back(static_cast<char>(v >> 8));
    k.push_back(static_cast<char>(v & 0xFF));
    return k;
}

std::vector<int> Casuali(int n) {
    std::mt19937 g(42);
    std::uniform_int_distribution<int> d(0, kRecord - 1);
    std::vector<int> v(n);
    for (auto& x : v) x = d(g);
    return v;
}

// ---- keyed reads ---------------------------------------------------------------------------
void LetturaChiave_Isam(benchmark::State& st) {
    Prepara();
    int h = isamoo(kNome, "r", "m");
    auto idx = Casuali(1024);
    std::vector<char> rec(kLung);
    size_t i = 0;
    for (auto _ : st) {
        Chiave(rec.data(), idx[i++ & 1023]);
        benchmark::DoNotOptimize(isamrk(h, rec.data(), 0));
    }
    isamcl(h);
}

void LetturaChiave_Record(benchmark::State& st) {
    Prepara();
    int h = isamoo(kNome, "r", "m");
    Record r;
    r.fdArchivio(h);
    auto idx = Casuali(1024);
    std::vector<char> rec(kLung);
    size_t i = 0;
    for (auto _ : st) {
        Chiave(rec.data(), idx[i++ & 1023]);
        r.setBuffer(std::string(rec.data(), kLung));
        r.Reposition(false);
        benchmark::DoNotOptimize(r.State());
    }
    isamcl(h);
}

struct Plain {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    Plain(const char* sql) {
        sqlite3_open_v2(FileDb().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    }
    ~Plain() {
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
};

void LetturaChiave_SQLite(benchmark::State& st) {
    Prepara();
    Plain p("SELECT data FROM rec WHERE k0 = ?");
    auto idx = Casuali(1024);
    std::vector<char> rec(kLung);
    size_t i = 0;
    for (auto _ : st) {
        Chiave(rec.data(), idx[i++ & 1023]);
        std::string k = ChiaveOrdinamento(rec.data());
        sqlite3_bind_blob(p.st, 1, k.data(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(p.st) == SQLITE_ROW)
            std::memcpy(rec.data(), sqlite3_column_blob(p.st, 0), kLung);
        sqlite3_reset(p.st);
    }
}

// ---- at-or-after reads ---------------------------------------------------------------------
void LetturaDopo_Isam(benchmark::State& st) {
    Prepara();
    int h = isamoo(kNome, "r", "m");
    auto idx = Casuali(1024);
    std::vector<char> rec(kLung);
    size_t i = 0;
    for (auto _ : st) {
        Chiave(rec.data(), idx[i++ & 1023]);
        stint(0, rec.data() + 18);
        benchmark::DoNotOptimize(isamrg(h, rec.data(), 0));
    }
    isamcl(h);
}

void LetturaDopo_Record(benchmark::State& st) {
    Prepara();
    int h = isamoo(kNome, "r", "m");
    Record r;
    r.fdArchivio(h);
    auto idx = Casuali(1024);
    std::vector<char> rec(kLung);
    size_t i = 0;
    for (auto _ : st) {
        Chiave(rec.data(), idx[i++ & 1023]);
        stint(0, rec.data() + 18);
        r.setBuffer(std::string(rec.data(), kLung));
        r.Requery();
        benchmark::DoNotOptimize(r.State());
    }
    isamcl(h);
}

void LetturaDopo_SQLite(benchmark::State& st) {
    Prepara();
    Plain p("SELECT data FROM rec WHERE k0 >= ? ORDER BY k0 LIMIT 1");
    auto idx = Casuali(1024);
    std::vector<char> rec(kLung);
    size_t i = 0;
    for (auto _ : st) {
        Chiave(rec.data(), idx[i++ & 1023]);
        stint(0, rec.data() + 18);
        std::string k = ChiaveOrdinamento(rec.data());
        sqlite3_bind_blob(p.st, 1, k.data(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(p.st) == SQLITE_ROW)
            std::memcpy(rec.data(), sqlite3_column_blob(p.st, 0), kLung);
        sqlite3_reset(p.st);
    }
}

// ---- scans ---------------------------------------------------------------------------------
void Scansione_Isam(benchmark::State& st) {
    Prepara();
    int h = isamoo(kNome, "r", "m");
    std::vector<char> rec(kLung);
    for (auto _ : st) {
        int n = 0;
        for (int rc = isamrf(h, rec.data(), 0); rc == 0; rc = isamrn(h, rec.data(), 0)) ++n;
        benchmark::DoNotOptimize(n);
    }
    st.SetItemsProcessed(st.iterations() * kRecord);
    isamcl(h);
}

void Scansione_Record(benchmark::State& st) {
    Prepara();
    int h = isamoo(kNome, "r", "m");
    Record r;
    r.fdArchivio(h);
    for (auto _ : st) {
        int n = 0;
        for (r.MoveFirst(); r.State() == 0; r.MoveNext()) ++n;
        benchmark::DoNotOptimize(n);
    }
    st.SetItemsProcessed(st.iterations() * kRecord);
    isamcl(h);
}

void Scansione_SQLite(benchmark::State& st) {
    Prepara();
    Plain p("SELECT data FROM rec ORDER BY k0");
    std::vector<char> rec(kLung);
    for (auto _ : st) {
        int n = 0;
        while (sqlite3_step(p.st) == SQLITE_ROW) {
            std::memcpy(rec.data(), sqlite3_column_blob(p.st, 0), kLung);
            ++n;
        }
        sqlite3_reset(p.st);
        benchmark::DoNotOptimize(n);
    }
    st.SetItemsProcessed(st.iterations() * kRecord);
}

// ---- batch writes (rewrites of existing records, 1000 per batch) ---------------------------
// Every face runs the same batches over the same records (each record rewritten twice), from
// the same state of the write-ahead log: the work of a write depends on what the log holds.
constexpr int kLotto = 1000;
constexpr int kGiriScrittura = 2 * kRecord / kLotto;

void SvuotaLog() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(FileDb().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void ScritturaLotto_Isam(benchmark::State& st) {
    Prepara();
    SvuotaLog();
    int h = isamoo(kNome, "u", "m");
    std::vector<char> rec(kLung);
    int giro = 0;
    for (auto _ : st) {
        isam::InizioLotto(h);
        for (int i = 0; i < kLotto; ++i) {
            Chiave(rec.data(), (giro * kLotto + i) % kRecord);
            rec[200] = static_cast<char>('a' + giro % 26);
            isamrw(h, rec.data());
        }
        isam::ConfermaLotto(h);
        ++giro;
    }
    st.SetItemsProcessed(st.iterations() * kLotto);
    isamcl(h);
}

void ScritturaLotto_Record(benchmark::State& st) {
    Prepara();
    SvuotaLog();
    int h = isamoo(kNome, "u", "m");
    Record r;
    r.fdArchivio(h);
    std::vector<char> rec(kLung);
    int giro = 0;
    for (auto _ : st) {
        isam::InizioLotto(h);
        for (int i = 0; i < kLotto; ++i) {
            Chiave(rec.data(), (giro * kLotto + i) % kRecord);
            rec[200] = static_cast<char>('a' + giro % 26);
            r.setBuffer(std::string(rec.data(), kLung));
            r.Save(1);
        }
        isam::ConfermaLotto(h);
        ++giro;
    }
    st.SetItemsProcessed(st.iterations() * kLotto);
    isamcl(h);
}

void ScritturaLotto_SQLite(benchmark::State& st) {
    Prepara();
    SvuotaLog();
    Plain p("UPDATE rec SET data = ? WHERE k0 = ?");
    sqlite3_exec(p.db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    std::vector<char> rec(kLung);
    int giro = 0;
    for (auto _ : st) {
        sqlite3_exec(p.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kLotto; ++i) {
            Chiave(rec.data(), (giro * kLotto + i) % kRecord);
            rec[200] = static_cast<char>('a' + giro % 26);
            std::string k = ChiaveOrdinamento(rec.data());
            sqlite3_bind_blob(p.st, 1, rec.data(), kLung, SQLITE_STATIC);
            sqlite3_bind_blob(p.st, 2, k.data(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
            sqlite3_step(p.st);
            sqlite3_reset(p.st);
        }
        sqlite3_exec(p.db, "COMMIT", nullptr, nullptr, nullptr);
        ++giro;
    }
    st.SetItemsProcessed(st.iterations() * kLotto);
}

// Each kind of work runs three times and the median counts: a machine that is busy elsewhere
// for a moment then weighs on no face more than on another.
void Ripeti(benchmark::internal::Benchmark* b) { b->Repetitions(3)->ReportAggregatesOnly(true); }
void Scrittura(benchmark::internal::Benchmark* b) {
    Ripeti(b);
    b->Unit(benchmark::kMillisecond)->Iterations(kGiriScrittura);
}
void Scansione(benchmark::internal::Benchmark* b) {
    Ripeti(b);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(LetturaChiave_SQLite)->Apply(Ripeti);
BENCHMARK(LetturaChiave_Isam)->Apply(Ripeti);
BENCHMARK(LetturaChiave_Record)->Apply(Ripeti);
BENCHMARK(LetturaDopo_SQLite)->Apply(Ripeti);
BENCHMARK(LetturaDopo_Isam)->Apply(Ripeti);
BENCHMARK(LetturaDopo_Record)->Apply(Ripeti);
BENCHMARK(Scansione_SQLite)->Apply(Scansione);
BENCHMARK(Scansione_Isam)->Apply(Scansione);
BENCHMARK(Scansione_Record)->Apply(Scansione);
BENCHMARK(ScritturaLotto_SQLite)->Apply(Scrittura);
BENCHMARK(ScritturaLotto_Isam)->Apply(Scrittura);
BENCHMARK(ScritturaLotto_Record)->Apply(Scrittura);

// Keeps each run's time so the ratios can be printed at the end.
class Rapporti : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            // The median of the repetitions, or the single run when there are none.
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (mediana || (r.run_type == Run::RT_Iteration && r.repetitions <= 1))
                tempi_[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Stampa() const {
        std::printf("\nRapporto rispetto a SQLite con istruzioni preparate (obiettivo: entro 1,5)\n");
        for (const char* lavoro : {"LetturaChiave", "LetturaDopo", "Scansione", "ScritturaLotto"}) {
            auto base = tempi_.find(std::string(lavoro) + "_SQLite");
            if (base == tempi_.end() || base->second <= 0) continue;
            for (const char* faccia : {"Isam", "Record"}) {
                auto t = tempi_.find(std::string(lavoro) + "_" + faccia);
                if (t == tempi_.end()) continue;
                std::printf("  %-15s %-7s %5.2f\n", lavoro, faccia, t->second / base->second);
            }
        }
    }

private:
    std::map<std::string, double> tempi_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Rapporti rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    rep.Stampa();
    benchmark::Shutdown();
    if (!g_radice.empty()) fs::remove_all(g_radice);
    return 0;
}
