// Keyed reads, at-or-after reads, scans and batch writes of 2048-byte records through the ISAM
// library and the record layer, beside the same work done with plain prepared statements on the
// same SQLite file, through a connection set up as the library sets up its own; and the open and
// close of an archive beside one keyed read.
//
// The faces of one kind of work take turns inside every iteration (the one that goes first
// changes from one iteration to the next), so that a machine busy elsewhere for a while weighs on
// them alike; each iteration gives the ratio of each face's time to plain SQLite's, and the median
// over the repetitions counts. At the end the program prints each ratio beside its target and
// which lines miss it (a benchmark is no test: it ends with 0 either way).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "records/stati.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLung = 2048;
constexpr int kRecord = 20000;
constexpr int kLetture = 1024;  // keyed reads (and opens) in one turn of a face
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

std::string FileDb() { return (*suite::RisolviArchivio(kNome)).string() + ".db"; }

void Prepara() {
    if (!g_radice.empty()) return;
    char modello[] = "/tmp/redditi_bench_XXXXXX";
    if (!mkdtemp(modello)) std::abort();
    g_radice = modello;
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
    // Every face starts from the same file: the records in the database, the log empty.
    isam::RilasciaFile(FileDb());
}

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

// Plain SQLite with the library's settings: the same open flags, wait on a busy file, log mode,
// durability and log size.
struct Plain {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    explicit Plain(const char* sql) {
        sqlite3_open_v2(FileDb().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_busy_timeout(db, 5000);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA journal_size_limit=16777216",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    }
    ~Plain() {
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    Plain(const Plain&) = delete;
    Plain& operator=(const Plain&) = delete;
};

// One face of a kind of work: a turn of its work.
struct Faccia {
    const char* nome;
    std::function<void()> turno;
};

// The faces take turns in every iteration; the first of them is plain SQLite, the one the
// others are measured against. Each iteration's ratio goes into the counter "<face>/SQLite".
void Confronta(benchmark::State& st, std::vector<Faccia> facce) {
    using Orologio = std::chrono::steady_clock;
    const size_t n = facce.size();
    std::vector<double> tempi(n, 0.0);
    std::vector<std::vector<double>> rapporti(n);
    size_t primo = 0;
    for (auto _ : st) {
        std::vector<double> giro(n, 0.0);
        for (size_t j = 0; j < n; ++j) {
            const size_t f = (primo + j) % n;
            auto a = Orologio::now();
            facce[f].turno();
            giro[f] = std::chrono::duration<double, std::micro>(Orologio::now() - a).count();
            tempi[f] += giro[f];
        }
        primo = (primo + 1) % n;
        for (size_t f = 1; f < n; ++f) rapporti[f].push_back(giro[f] / giro[0]);
    }
    const double it = static_cast<double>(st.iterations());
    for (size_t f = 0; f < n; ++f) {
        st.counters[std::string(facce[f].nome) + "_us"] = tempi[f] / it;
        if (f == 0) continue;
        auto& r = rapporti[f];
        std::nth_element(r.begin(), r.begin() + static_cast<long>(r.size() / 2), r.end());
        st.counters[std::string(facce[f].nome) + "/SQLite"] = r[r.size() / 2];
    }
}

// ---- keyed and at-or-after reads -----------------------------------------------------------
// Plain SQLite's reads of the records `idx` by the key the record buffer builds (from the first
// module of the section when `dopo`).
void LettureSQLite(Plain& p, const std::vector<int>& idx, std::vector<char>& rec, bool dopo) {
    for (int i : idx) {
        Chiave(rec.data(), i);
        if (dopo) stint(0, rec.data() + 18);
        std::string k = ChiaveOrdinamento(rec.data());
        sqlite3_bind_blob(p.st, 1, k.data(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(p.st) == SQLITE_ROW) std::memcpy(rec.data(), sqlite3_column_blob(p.st, 0), kLung);
        sqlite3_reset(p.st);
    }
}

// Keyed reads (isamrk, Reposition) or at-or-after reads (isamrg, Requery) of random records.
void Letture(benchmark::State& st, bool dopo) {
    Prepara();
    const auto idx = Casuali(kLetture);
    std::vector<char> rec(kLung);
    Plain p(dopo ? "SELECT data FROM rec WHERE k0 >= ? ORDER BY k0 LIMIT 1" : "SELECT data FROM rec WHERE k0 = ?");
    int h = isamoo(kNome, "r", "m");
    Record r;
    r.fdArchivio(h);
    auto chiave = [&](int i) {
        Chiave(rec.data(), i);
        if (dopo) stint(0, rec.data() + 18);
    };
    Confronta(st, {
        {"SQLite", [&] { LettureSQLite(p, idx, rec, dopo); }},
        {"Isam", [&] {
             for (int i : idx) {
                 chiave(i);
                 benchmark::DoNotOptimize(dopo ? isamrg(h, rec.data(), 0) : isamrk(h, rec.data(), 0));
             }
         }},
        {"Record", [&] {
             for (int i : idx) {
                 chiave(i);
                 r.setBuffer(std::string_view(rec.data(), kLung));
                 benchmark::DoNotOptimize(dopo ? r.Requery() : r.Reposition(false));
             }
         }},
    });
    isamcl(h);
}
void LetturaChiave(benchmark::State& st) { Letture(st, false); }
void LetturaDopo(benchmark::State& st) { Letture(st, true); }

// ---- scans ---------------------------------------------------------------------------------
void Scansione(benchmark::State& st) {
    Prepara();
    std::vector<char> rec(kLung);
    Plain p("SELECT data FROM rec ORDER BY k0");
    int h = isamoo(kNome, "r", "m");
    Record r;
    r.fdArchivio(h);
    int n = 0;
    Confronta(st, {
        {"SQLite", [&] {
             n = 0;
             while (sqlite3_step(p.st) == SQLITE_ROW) {
                 std::memcpy(rec.data(), sqlite3_column_blob(p.st, 0), kLung);
                 ++n;
             }
             sqlite3_reset(p.st);
             benchmark::DoNotOptimize(n);
         }},
        {"Isam", [&] {
             n = 0;
             for (int rc = isamrf(h, rec.data(), 0); rc == 0; rc = isamrn(h, rec.data(), 0)) ++n;
             benchmark::DoNotOptimize(n);
         }},
        {"Record", [&] {
             n = 0;
             for (r.MoveFirst(); r.State() == records::StatoFatto; r.MoveNext()) ++n;
             benchmark::DoNotOptimize(n);
         }},
    });
    isamcl(h);
}

// ---- batch writes (rewrites of existing records, 1000 per batch) ---------------------------
// Every face rewrites the same records in turn, so that each meets the log as the others do.
constexpr int kLotto = 1000;

void ScritturaLotto(benchmark::State& st) {
    Prepara();
    std::vector<char> rec(kLung);
    Plain p("UPDATE rec SET data = ? WHERE k0 = ?");
    int h = isamoo(kNome, "u", "m");
    Record r;
    r.fdArchivio(h);
    // The three turns of one iteration rewrite the same records with the same bytes.
    int turni = 0;
    auto prossimo = [&](int i) {
        const int giro = turni / 3;
        Chiave(rec.data(), (giro * kLotto + i) % kRecord);
        rec[200] = static_cast<char>('a' + giro % 26);
    };
    Confronta(st, {
        {"SQLite", [&] {
             sqlite3_exec(p.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
             for (int i = 0; i < kLotto; ++i) {
                 prossimo(i);
                 std::string k = ChiaveOrdinamento(rec.data());
                 sqlite3_bind_blob(p.st, 1, rec.data(), kLung, SQLITE_STATIC);
                 sqlite3_bind_blob(p.st, 2, k.data(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
                 sqlite3_step(p.st);
                 sqlite3_reset(p.st);
             }
             sqlite3_exec(p.db, "COMMIT", nullptr, nullptr, nullptr);
             ++turni;
         }},
        {"Isam", [&] {
             isam::InizioLotto(h);
             for (int i = 0; i < kLotto; ++i) {
                 prossimo(i);
                 isamrw(h, rec.data());
             }
             isam::ConfermaLotto(h);
             ++turni;
         }},
        {"Record", [&] {
             isam::InizioLotto(h);
             for (int i = 0; i < kLotto; ++i) {
                 prossimo(i);
                 r.setBuffer(std::string_view(rec.data(), kLung));
                 r.Save(1);
             }
             isam::ConfermaLotto(h);
             ++turni;
         }},
    });
    isamcl(h);
}

// ---- open and close of an archive ----------------------------------------------------------
// What the engines do with every archive of every computation, beside one keyed read.
void AperturaChiusura(benchmark::State& st) {
    Prepara();
    const auto idx = Casuali(kLetture);
    std::vector<char> rec(kLung);
    Plain p("SELECT data FROM rec WHERE k0 = ?");
    Confronta(st, {
        {"SQLite", [&] { LettureSQLite(p, idx, rec, false); }},
        {"Isam", [&] {
             for (int i = 0; i < kLetture; ++i) {
                 int h = isamoo(kNome, "r", "m");
                 benchmark::DoNotOptimize(h);
                 isamcl(h);
             }
         }},
    });
}

constexpr int kRipetizioni = 5;
void Ripeti(benchmark::internal::Benchmark* b) {
    b->Repetitions(kRipetizioni)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

BENCHMARK(LetturaChiave)->Apply(Ripeti);
BENCHMARK(LetturaDopo)->Apply(Ripeti);
BENCHMARK(Scansione)->Apply(Ripeti)->MinTime(1.0);  // a scan takes a tenth of a second
BENCHMARK(ScritturaLotto)->Apply(Ripeti)->Iterations(12);
BENCHMARK(AperturaChiusura)->Apply(Ripeti);

// One printed ratio: the counter `faccia`/SQLite of the work `lavoro`.
struct Riga {
    const char* lavoro;
    const char* faccia;
    double obiettivo;
};
constexpr double kObiettivoFacce = 1.2;
constexpr double kObiettivoApertura = 3.0;
const Riga kRighe[] = {
    {"LetturaChiave", "Isam", kObiettivoFacce},  {"LetturaChiave", "Record", kObiettivoFacce},
    {"LetturaDopo", "Isam", kObiettivoFacce},    {"LetturaDopo", "Record", kObiettivoFacce},
    {"Scansione", "Isam", kObiettivoFacce},      {"Scansione", "Record", kObiettivoFacce},
    {"ScritturaLotto", "Isam", kObiettivoFacce}, {"ScritturaLotto", "Record", kObiettivoFacce},
    {"AperturaChiusura", "Isam", kObiettivoApertura},
};

std::string Virgola(double v, int decimali) {
    char t[32];
    std::snprintf(t, sizeof t, "%.*f", decimali, v);
    std::string s = t;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Keeps the median ratios of every kind of work so they can be printed at the end.
class Rapporti : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            // The median of the repetitions, or the single run when there are none.
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (!mediana && !(r.run_type == Run::RT_Iteration && r.repetitions <= 1)) continue;
            for (const auto& [nome, c] : r.counters)
                if (nome.size() > 7 && nome.compare(nome.size() - 7, 7, "/SQLite") == 0)
                    rapporti_[r.run_name.function_name + " " + nome.substr(0, nome.size() - 7)] = c.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Stampa() const {
        std::printf("\nQuante volte il tempo di SQLite con istruzioni preparate, mediana di una sola esecuzione\n");
        std::printf("(l'apertura e chiusura di un archivio rispetto a una lettura per chiave)\n");
        std::vector<std::string> fuori;
        int stampate = 0;
        for (const Riga& r : kRighe) {
            auto t = rapporti_.find(std::string(r.lavoro) + " " + r.faccia);
            if (t == rapporti_.end()) continue;
            ++stampate;
            const bool entro = t->second <= r.obiettivo;
            std::printf("  %-17s %-7s %5s   obiettivo %s%s\n", r.lavoro, r.faccia, Virgola(t->second, 2).c_str(),
                        Virgola(r.obiettivo, 1).c_str(), entro ? "" : "   <-- fuori obiettivo");
            if (!entro) fuori.push_back(std::string(r.lavoro) + " " + r.faccia);
        }
        if (stampate == 0) {
            std::printf("nessun rapporto misurato\n");
        } else if (fuori.empty()) {
            std::printf("tutti entro l'obiettivo\n");
        } else {
            std::string elenco;
            for (const auto& f : fuori) elenco += (elenco.empty() ? "" : ", ") + f;
            std::printf("fuori obiettivo: %s\n", elenco.c_str());
        }
    }

private:
    std::map<std::string, double> rapporti_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Rapporti rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    rep.Stampa();
    benchmark::Shutdown();
    if (!g_radice.empty()) {
        isam::RilasciaFile(g_radice);
        std::error_code ec;
        fs::remove_all(g_radice, ec);
    }
    return 0;
}
