// Opening a declarant and computing RN, as a recomputation over the declarants of an office does,
// over 5,000 declarants of the demo shape (every tenth with many modules of RC), beside the same
// reads done straight on SQLite: each archive connected once, the reads of one declarant inside
// one read transaction per archive. The reads are the ones the engine made for that declarant in
// the same run (recorded by the archives' observer), so both sides read the same records: a read
// the engine leaves out (the computation does not look again where the opening found nothing)
// is left out on both sides.
//
// Each repetition goes over every declarant on both sides, the order of the sides alternating;
// the figures are the medians over the repetitions, in microseconds per declarant, beside the
// target.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "engines/totals/kelrd4qrn02.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/istantanea_cartelle.h"
#include "records/records.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "test_support/posa_demo.h"

namespace fs = std::filesystem;

namespace {

// REDDITI_BENCH_DICHIARANTI sets another number, for a profile of a shorter run.
const int kDichiaranti = [] {
    const char* v = std::getenv("REDDITI_BENCH_DICHIARANTI");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 && n <= 9999 ? n : 5000;
}();
constexpr int kRipetizioni = 5;
constexpr int kOgniQuantiMoltiModuli = 10;  // every tenth declarant has many modules of RC
constexpr int kModuliMolti = 12;
constexpr double kObiettivoUs = 300.0;
const char* kModello = "RSSMRA80A01H501U";  // the demo declarant every one is made after

using Orologio = std::chrono::steady_clock;

fs::path g_base;
std::string g_errore;

std::string CodiceFiscale(int n) {
    char cf[17];
    std::snprintf(cf, sizeof cf, "RSSMRA80A01H%04d", n % 10000);
    return cf;
}

using posa_demo::PosaRadice;

// ---- the declarants

// The records of the model declarant in an archive: those whose bytes 1-16 are its tax code.
std::vector<std::string> RecordDelModello(int h) {
    std::vector<std::string> v;
    std::string rec(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    for (int e = isamrf(h, rec.data(), 0); e == 0; e = isamrn(h, rec.data(), 0))
        if (rec.compare(1, 16, kModello) == 0) v.push_back(rec);
    return v;
}

std::string RecordQuadro(char tipo, char sezione, int modulo, const std::string& cf) {
    std::string r(2048, ' ');
    r[0] = tipo;
    r.replace(1, 16, cf);
    r[17] = sezione;
    stint(modulo, r.data() + 18);
    return r;
}

bool Importo(std::string& r, int off, const char* valore) { return cfstore(valore, r.data(), off, 7, 5, 13, 2) == 0; }

// The demo declarant's records copied to every declarant under its own tax code and code in the
// register, with the quadri a recomputation has to go through: an employment income in RC (with
// its total) and a dependent spouse; every tenth declarant has many modules of RC.
bool PosaDichiaranti() {
    Pds anag;
    if (!anag.Load("rd4anag4") || anag.ApriArchivio(0) < 0) return (g_errore = "rd4anag4: " + anag.UltimoErrore()), false;
    auto a = anag.Record(0);
    a->Clear();
    a->Field("D4TR").SetValue("A");
    a->Field("D4COFI").SetValue(kModello);
    if (a->Reposition(false) != 0) return (g_errore = "anagrafica del dichiarante dimostrativo non trovata"), false;
    const std::string anagModello = a->buffer();

    struct Copia {
        int h;
        std::vector<std::string> record;
    };
    std::vector<Copia> copie;
    for (const char* nome : {"/usr/diz4/qnr", "/usr/diz4/qrx", "/usr/diz4/qdi", "/usr/diz4/veici"}) {
        int h = isamoo(nome, "u", "m");
        if (h < 0) return (g_errore = std::string(nome) + " non aperto"), false;
        copie.push_back({h, RecordDelModello(h)});
    }
    Pds rn;
    if (!rn.Load("rd4qrn01")) return (g_errore = rn.UltimoErrore()), false;
    const int hRC = rn.Handle(11), hFam = rn.Handle(7);
    std::string fam(2048, ' ');
    if (hRC < 0 || hFam < 0 || WfnLoadRecordLite("rd4qrn01", 5, fam.data(), 2048) != 0)
        return (g_errore = "archivi dei quadri RC e dei familiari"), false;

    // One batch for each archive written.
    std::vector<int> lotti{anag.Handle(0), hRC, hFam};
    for (const auto& c : copie) lotti.push_back(c.h);
    for (int h : lotti)
        if (isam::InizioLotto(h) != 0) return (g_errore = "lotto"), false;
    for (int n = 1; n <= kDichiaranti; ++n) {
        const std::string cf = CodiceFiscale(n);
        a->setBuffer(anagModello);
        a->Field("D4COFI").SetValue(cf);
        a->Field("D4CODICE").SetValue(1000 + n);
        a->Field("D4COGNOME").SetValue("ROSSI" + std::to_string(n));
        if (a->Save(1) != 0) return (g_errore = "anagrafica " + cf), false;
        for (const auto& c : copie)
            for (std::string r : c.record) {
                r.replace(1, 16, cf);
                if (isamwa(c.h, r.data()) != 0) return (g_errore = "copia dei record di " + cf), false;
            }
        const int moduli = n % kOgniQuantiMoltiModuli == 0 ? kModuliMolti : 1;
        for (int m = 1; m <= moduli; ++m) {
            std::string rc = RecordQuadro('A', '1', m, cf);
            rc[50] = '2';
            rc[79] = '1';
            rc[142] = ' ';
            stint(365, rc.data() + 80);
            stint(0, rc.data() + 82);
            if (!Importo(rc, 58, "2000") || isamwa(hRC, rc.data()) != 0) return (g_errore = "RC di " + cf), false;
        }
        std::string tot = RecordQuadro('A', '3', 1, cf);
        std::string f = fam;
        f[0] = 'F';
        f.replace(1, 16, cf);
        f[125] = 'C';
        stint(12, f.data() + 1385);
        if (!Importo(tot, 160, std::to_string(2000 * moduli).c_str()) || isamwa(hRC, tot.data()) != 0 ||
            isamwa(hFam, f.data()) != 0)
            return (g_errore = "quadri di " + cf), false;
    }
    for (int h : lotti)
        if (isam::ConfermaLotto(h) != 0)
            return (g_errore = std::string("conferma del lotto: ") + isam::DescrizioneErrore(get_iserrno())), false;
    for (const auto& c : copie) isamcl(c.h);
    return true;
}

// ---- the engine's side

struct Lettura {
    int db;  // index into g_file
    int sql;  // index into g_sql; -1 a further step of the scan the archive's last statement began
    std::string k1, k2;
    int legami;
};
std::vector<std::string> g_file, g_sql;
std::vector<std::vector<Lettura>> g_letture;  // per declarant
std::vector<Lettura>* g_registro = nullptr;

int Indice(std::vector<std::string>& v, const std::string& s) {
    auto it = std::find(v.begin(), v.end(), s);
    if (it != v.end()) return static_cast<int>(it - v.begin());
    v.push_back(s);
    return static_cast<int>(v.size() - 1);
}

void Registra(const isam::LetturaOsservata& o) {
    if (!g_registro) return;
    Lettura l;
    l.db = Indice(g_file, *o.db);
    l.sql = o.sql ? Indice(g_sql, o.sql) : -1;
    l.legami = o.legami;
    if (o.legami > 0) l.k1 = *o.chiavi[0];
    if (o.legami > 1) l.k2 = *o.chiavi[1];
    g_registro->push_back(std::move(l));
}

std::unique_ptr<Pds> g_set;
std::unique_ptr<Dichiarazione> g_dich;
std::string g_lavoro(rn::LunghezzaLavoroChiamante, '\0');
std::string g_rec(rn::LunghezzaRecordOneri, ' ');
long g_aperti = 0;

// One declarant of the recomputation: his opening and his computation are one group of reads, in
// one read transaction per archive (as on the direct side).
void Dichiarante(int n) {
    isam::Letture letture;
    long codice = 0;
    if (g_dich->ApriDichiarante(CodiceFiscale(n), codice)) ++g_aperti;
    WsbSettaAmbienteRd4qrn02();
    std::memset(g_lavoro.data(), 0, g_lavoro.size());
    std::memset(g_rec.data(), ' ', g_rec.size());
    WCalcolaRedditoComplessivoRN(g_lavoro.data(), g_rec.data());
}

// One pass of the engine over every declarant: microseconds per declarant. The first pass records
// the reads of every declarant for the direct side.
double Motore(bool registra) {
    if (registra) {
        g_letture.assign(kDichiaranti + 1, {});
        isam::OsservaLetture(Registra);
    }
    g_aperti = 0;
    const auto t0 = Orologio::now();
    // The descriptors are looked for and checked once for the whole recomputation, as a batch
    // job holds them: one edited meanwhile is read at the next one. So are the archives' paths,
    // and a declarant's read transactions wait for the next one's while no archive changes.
    records::DescrittoriFissi descrittori;
    isam::LottoLetture lotto;
    for (int n = 1; n <= kDichiaranti; ++n) {
        if (registra) g_registro = &g_letture[static_cast<size_t>(n)];
        Dichiarante(n);
    }
    const auto t1 = Orologio::now();
    g_registro = nullptr;
    isam::OsservaLetture(nullptr);
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / kDichiaranti;
}

// ---- the direct side

struct Diretto {
    std::vector<sqlite3*> conn;
    std::map<std::pair<int, int>, sqlite3_stmt*> st;
    std::vector<sqlite3_stmt*> begin, commit;
    std::vector<sqlite3_stmt*> ultimo;
    std::vector<char> inLettura;
    long righe = 0;

    bool Apri() {
        conn.assign(g_file.size(), nullptr);
        begin.assign(g_file.size(), nullptr);
        commit.assign(g_file.size(), nullptr);
        ultimo.assign(g_file.size(), nullptr);
        inLettura.assign(g_file.size(), 0);
        for (size_t i = 0; i < g_file.size(); ++i) {
            if (sqlite3_open_v2(g_file[i].c_str(), &conn[i], SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
                SQLITE_OK)
                return false;
            sqlite3_busy_timeout(conn[i], 5000);
            sqlite3_exec(conn[i], "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
            if (sqlite3_prepare_v3(conn[i], "BEGIN", -1, SQLITE_PREPARE_PERSISTENT, &begin[i], nullptr) != SQLITE_OK ||
                sqlite3_prepare_v3(conn[i], "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit[i], nullptr) != SQLITE_OK)
                return false;
        }
        return true;
    }
    void Chiudi() {
        for (auto& [k, s] : st) sqlite3_finalize(s);
        for (auto* s : begin) sqlite3_finalize(s);
        for (auto* s : commit) sqlite3_finalize(s);
        for (auto* c : conn) sqlite3_close(c);
    }
    sqlite3_stmt* Statement(int db, int sql) {
        auto& s = st[{db, sql}];
        if (!s) sqlite3_prepare_v3(conn[static_cast<size_t>(db)], g_sql[static_cast<size_t>(sql)].c_str(), -1,
                                   SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        return s;
    }
    void Dichiarante(const std::vector<Lettura>& letture) {
        std::vector<int> aperti;
        for (const Lettura& l : letture) {
            const auto d = static_cast<size_t>(l.db);
            if (!inLettura[d]) {
                sqlite3_step(begin[d]);
                sqlite3_reset(begin[d]);
                inLettura[d] = 1;
                aperti.push_back(l.db);
            }
            sqlite3_stmt* s = nullptr;
            if (l.sql < 0) {
                s = ultimo[d];
            } else {
                if (ultimo[d]) sqlite3_reset(ultimo[d]);
                s = Statement(l.db, l.sql);
                if (l.legami > 0) sqlite3_bind_blob(s, 1, l.k1.data(), static_cast<int>(l.k1.size()), SQLITE_STATIC);
                if (l.legami > 1) sqlite3_bind_blob(s, 2, l.k2.data(), static_cast<int>(l.k2.size()), SQLITE_STATIC);
                ultimo[d] = s;
            }
            if (s && sqlite3_step(s) == SQLITE_ROW) {
                // The record is taken, as the archives take it into the caller's buffer.
                const void* p = sqlite3_column_blob(s, 0);
                if (p) righe += sqlite3_column_bytes(s, 0) > 0;
            }
        }
        for (int d : aperti) {
            const auto i = static_cast<size_t>(d);
            if (ultimo[i]) sqlite3_reset(ultimo[i]);
            ultimo[i] = nullptr;
            sqlite3_step(commit[i]);
            sqlite3_reset(commit[i]);
            inLettura[i] = 0;
        }
    }
};

double DirettoUs(Diretto& d) {
    const auto t0 = Orologio::now();
    for (int n = 1; n <= kDichiaranti; ++n) d.Dichiarante(g_letture[static_cast<size_t>(n)]);
    const auto t1 = Orologio::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / kDichiaranti;
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool Prepara(const fs::path& radice) {
    if (!PosaRadice(radice)) return (g_errore = "lay_data_root non ha posato la radice dati"), false;
    suite::ImpostaRadiceDati(radice);
    if (!PosaDichiaranti()) return false;
    g_set = std::make_unique<Pds>();
    if (!g_set->Load("rd4qrn01")) return (g_errore = g_set->UltimoErrore()), false;
    for (int n = 0; n < g_set->NumeroArchivi(); ++n) g_set->ApriArchivio(n);
    g_dich = std::make_unique<Dichiarazione>();
    g_dich->NomeFile("740.dic");
    if (!g_dich->Apri()) return (g_errore = "dichiarazione: " + g_dich->UltimoErrore()), false;
    return true;
}

}  // namespace

int main() {
    char modello[] = "/tmp/dichiaranti_rn_bench_XXXXXX";
    if (!mkdtemp(modello)) return 1;
    g_base = modello;
    auto messaggi = suite::InstallaCopioneMessaggi();
    int esito = 0;
    if (!Prepara(g_base / "radice")) {
        std::fprintf(stderr, "dichiaranti_rn_bench: preparazione non riuscita: %s\n", g_errore.c_str());
        esito = 1;
    } else {
        messaggi->Pulisci();
        // A first pass warms the caches and records the reads of every declarant. The first opening
        // of a declarant stores the states of his quadri: one batch takes them all.
        isam::InizioLottoComune();
        Motore(true);
        if (isam::ConfermaLottoComune() != 0)
            std::fprintf(stderr, "dichiaranti_rn_bench: stati dei quadri non registrati: %s\n",
                         isam::DescrizioneErrore(get_iserrno()));
        size_t letture = 0;
        for (const auto& v : g_letture) letture += v.size();
        const long aperti = g_aperti;
        const size_t mostrati = messaggi->Mostrati().size();
        Diretto diretto;
        if (!diretto.Apri()) {
            std::fprintf(stderr, "dichiaranti_rn_bench: archivi non aperti con SQLite\n");
            esito = 1;
        } else {
            DirettoUs(diretto);
            std::vector<double> motore, base;
            for (int r = 0; r < kRipetizioni; ++r) {
                if (r % 2 == 0) {
                    motore.push_back(Motore(false));
                    base.push_back(DirettoUs(diretto));
                } else {
                    base.push_back(DirettoUs(diretto));
                    motore.push_back(Motore(false));
                }
            }
            diretto.Chiudi();
            const double m = Mediana(motore), b = Mediana(base);
            std::printf("apertura del dichiarante e calcolo RN, %d dichiaranti (uno su %d con %d moduli di RC), "
                        "%ld aperti, %.1f letture per dichiarante, mediane di %d ripetizioni alternate\n",
                        kDichiaranti, kOgniQuantiMoltiModuli, kModuliMolti, aperti,
                        static_cast<double>(letture) / kDichiaranti, kRipetizioni);
            if (mostrati) std::printf("  messaggi mostrati dal calcolo: %zu (il primo: %s)\n", mostrati,
                                      messaggi->Mostrati().front().testo.c_str());
            const bool entro = m < kObiettivoUs && aperti == kDichiaranti;
            std::printf("  motore               %7.0f us per dichiarante   obiettivo sotto %.0f us%s\n", m,
                        kObiettivoUs, entro ? "" : "   <-- fuori obiettivo");
            std::printf("  SQLite diretto       %7.0f us per dichiarante   (le letture che il motore fa, una transazione "
                        "per archivio e dichiarante)\n",
                        b);
            std::printf("  rapporto             %7.2f\n", b > 0 ? m / b : 0.0);
            std::printf("%s\n", entro ? "tutti entro l'obiettivo" : "fuori obiettivo: apertura e calcolo RN");
        }
    }
    g_set.reset();
    g_dich.reset();
    suite::InstallaServizioMessaggi(nullptr);
    std::error_code ec;
    fs::remove_all(g_base, ec);
    return esito;
}
