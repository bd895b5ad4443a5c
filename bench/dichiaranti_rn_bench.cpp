// Opening a declarant and computing RN, as a recomputation over the declarants of an office does,
// over 5,000 declarants of the demo shape (every tenth with many modules of RC), beside the same
// reads done straight on SQLite: each archive connected once, the reads of one declarant inside
// one read transaction per archive. The reads are the ones the engine made for that declarant in
// the same run (recorded by the archives' observer), so both sides read the same records: a read
// the engine leaves out (the computation does not look again where the opening found nothing)
// is left out on both sides.
//
// Two direct sides: the engine's reads as it issues them, each archive in a read transaction of
// its own for every declarant; and the floor that does what the product must and no more: each
// distinct read of a declarant issued once (a scan stepped as far as the engine stepped it at
// most), the read transactions held across declarants as a batch of groups of reads holds them,
// ended and begun again for a declarant only when the archive's log index header shows a commit
// of another connection (the check that lets the next declarant see another workstation's write).
//
// Each repetition goes over every declarant on every side, the order of the sides turning; the
// figures are the medians over the repetitions, in microseconds per declarant, beside the target.
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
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
constexpr double kObiettivoRapporto = 1.5;  // the engine against the floor that holds its transactions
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

// A connection of the direct side to an archive's file, as the archives connect (write-ahead log,
// full sync), with its statements that begin and end a read transaction.
bool Connetti(const std::string& file, sqlite3*& conn, sqlite3_stmt*& begin, sqlite3_stmt*& commit) {
    if (sqlite3_open_v2(file.c_str(), &conn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(conn, 5000);
    sqlite3_exec(conn, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(conn, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return sqlite3_prepare_v3(conn, "BEGIN", -1, SQLITE_PREPARE_PERSISTENT, &begin, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(conn, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit, nullptr) == SQLITE_OK;
}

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
            if (!Connetti(g_file[i], conn[i], begin[i], commit[i])) return false;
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

// The floor: a declarant's distinct reads, each once, in the order of their first issue.
struct LetturaDistinta {
    int db, sql;
    std::string k1, k2;
    int legami;
    int passi;  // further steps of the scan it begins, the most any issue of it took
};
std::vector<std::vector<LetturaDistinta>> g_distinte;  // per declarant
size_t g_numeroDistinte = 0;

void Distingui() {
    g_distinte.assign(g_letture.size(), {});
    g_numeroDistinte = 0;
    for (size_t n = 0; n < g_letture.size(); ++n) {
        std::vector<LetturaDistinta>& v = g_distinte[n];
        std::map<std::tuple<int, int, std::string, std::string>, size_t> viste;
        std::map<int, std::pair<size_t, int>> inCorso;  // per archive: its scan's read and steps so far
        for (const Lettura& l : g_letture[n]) {
            if (l.sql < 0) {
                auto it = inCorso.find(l.db);
                if (it == inCorso.end()) continue;
                LetturaDistinta& d = v[it->second.first];
                d.passi = std::max(d.passi, ++it->second.second);
                continue;
            }
            auto [it, nuova] = viste.try_emplace({l.db, l.sql, l.k1, l.k2}, v.size());
            if (nuova) v.push_back({l.db, l.sql, l.k1, l.k2, l.legami, 0});
            inCorso[l.db] = {it->second, 0};
        }
        g_numeroDistinte += v.size();
    }
}

struct Tenuto {
    std::vector<sqlite3*> conn;
    std::map<std::pair<int, int>, sqlite3_stmt*> st;
    std::vector<sqlite3_stmt*> begin, commit;
    std::vector<sqlite3_file*> file;
    std::vector<const volatile unsigned char*> indice;
    std::vector<std::array<unsigned char, 48>> vista;  // the header the transaction began under
    std::vector<char> vistaNota, inLettura;
    long righe = 0;
    long riprese = 0;  // transactions begun again because the file had changed

    bool Apri() {
        const size_t n = g_file.size();
        conn.assign(n, nullptr);
        begin.assign(n, nullptr);
        commit.assign(n, nullptr);
        file.assign(n, nullptr);
        indice.assign(n, nullptr);
        vista.assign(n, {});
        vistaNota.assign(n, 0);
        inLettura.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            if (!Connetti(g_file[i], conn[i], begin[i], commit[i])) return false;
            if (sqlite3_file_control(conn[i], "main", SQLITE_FCNTL_FILE_POINTER, &file[i]) != SQLITE_OK ||
                !file[i]->pMethods->xShmMap)
                return false;
        }
        return true;
    }
    void Chiudi() {
        Fine();
        for (auto& [k, s] : st) sqlite3_finalize(s);
        for (auto* s : begin) sqlite3_finalize(s);
        for (auto* s : commit) sqlite3_finalize(s);
        for (auto* c : conn) sqlite3_close(c);
    }
    // The log index header as it stands (its first copy, when the two agree); false when unknown.
    bool Intestazione(size_t d, std::array<unsigned char, 48>& out) {
        if (!indice[d]) {
            void volatile* p = nullptr;
            if (file[d]->pMethods->xShmMap(file[d], 0, 32 * 1024, 0, &p) != SQLITE_OK || !p) return false;
            indice[d] = static_cast<const volatile unsigned char*>(p);
        }
        const auto* b = const_cast<const unsigned char*>(indice[d]);
        std::array<unsigned char, 48> seconda;
        std::atomic_thread_fence(std::memory_order_seq_cst);
        std::memcpy(out.data(), b, out.size());
        std::atomic_thread_fence(std::memory_order_seq_cst);
        std::memcpy(seconda.data(), b + 48, seconda.size());
        return out == seconda && out[12] != 0;
    }
    void Termina(size_t d) {
        sqlite3_step(commit[d]);
        sqlite3_reset(commit[d]);
        inLettura[d] = 0;
    }
    // Ends the transactions held, at the end of a pass (as the end of the batch of groups does).
    void Fine() {
        for (size_t d = 0; d < inLettura.size(); ++d)
            if (inLettura[d]) Termina(d);
    }
    sqlite3_stmt* Statement(int db, int sql) {
        auto& s = st[{db, sql}];
        if (!s) sqlite3_prepare_v3(conn[static_cast<size_t>(db)], g_sql[static_cast<size_t>(sql)].c_str(), -1,
                                   SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        return s;
    }
    void Dichiarante(const std::vector<LetturaDistinta>& letture, std::vector<char>& viste) {
        viste.assign(inLettura.size(), 0);
        for (const LetturaDistinta& l : letture) {
            const auto d = static_cast<size_t>(l.db);
            if (!viste[d]) {
                // The declarant's first read of the archive: the held transaction reads on while no
                // commit touched the file since it began.
                viste[d] = 1;
                std::array<unsigned char, 48> ora;
                const bool nota = Intestazione(d, ora);
                if (inLettura[d] && !(nota && vistaNota[d] && ora == vista[d])) {
                    Termina(d);
                    ++riprese;
                }
                if (!inLettura[d]) {
                    // The header is read before the snapshot (taken by the first read): a commit in
                    // between makes the next declarant begin again, never read a stale one.
                    vistaNota[d] = Intestazione(d, vista[d]);
                    sqlite3_step(begin[d]);
                    sqlite3_reset(begin[d]);
                    inLettura[d] = 1;
                }
            }
            sqlite3_stmt* s = Statement(l.db, l.sql);
            if (!s) continue;
            if (l.legami > 0) sqlite3_bind_blob(s, 1, l.k1.data(), static_cast<int>(l.k1.size()), SQLITE_STATIC);
            if (l.legami > 1) sqlite3_bind_blob(s, 2, l.k2.data(), static_cast<int>(l.k2.size()), SQLITE_STATIC);
            for (int p = 0; p <= l.passi && sqlite3_step(s) == SQLITE_ROW; ++p) {
                // The record is taken, as the archives take it into the caller's buffer.
                const void* b = sqlite3_column_blob(s, 0);
                if (b) righe += sqlite3_column_bytes(s, 0) > 0;
            }
            sqlite3_reset(s);
        }
    }
};

double TenutoUs(Tenuto& t) {
    std::vector<char> viste;
    const auto t0 = Orologio::now();
    for (int n = 1; n <= kDichiaranti; ++n) t.Dichiarante(g_distinte[static_cast<size_t>(n)], viste);
    t.Fine();
    const auto t1 = Orologio::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / kDichiaranti;
}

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
        // A first pass warms the caches. The first opening of a declarant stores the states of his
        // quadri (one batch takes them all), and each write makes the opening read again what it had
        // read: the reads of every declarant are recorded in a second pass, as every later one
        // makes them.
        isam::InizioLottoComune();
        Motore(false);
        if (isam::ConfermaLottoComune() != 0)
            std::fprintf(stderr, "dichiaranti_rn_bench: stati dei quadri non registrati: %s\n",
                         isam::DescrizioneErrore(get_iserrno()));
        Motore(true);
        size_t letture = 0;
        for (const auto& v : g_letture) letture += v.size();
        const long aperti = g_aperti;
        const size_t mostrati = messaggi->Mostrati().size();
        Distingui();
        Diretto diretto;
        Tenuto tenuto;
        if (!diretto.Apri() || !tenuto.Apri()) {
            std::fprintf(stderr, "dichiaranti_rn_bench: archivi non aperti con SQLite\n");
            esito = 1;
        } else {
            DirettoUs(diretto);
            TenutoUs(tenuto);
            // The three sides take turns at going first.
            std::vector<double> motore, base, fondo;
            for (int r = 0; r < kRipetizioni; ++r)
                for (int k = 0; k < 3; ++k) switch ((r + k) % 3) {
                        case 0: motore.push_back(Motore(false)); break;
                        case 1: base.push_back(DirettoUs(diretto)); break;
                        default: fondo.push_back(TenutoUs(tenuto)); break;
                    }
            diretto.Chiudi();
            tenuto.Chiudi();
            const double m = Mediana(motore), b = Mediana(base), f = Mediana(fondo);
            const double rapportoFondo = f > 0 ? m / f : 0.0;
            std::printf("apertura del dichiarante e calcolo RN, %d dichiaranti (uno su %d con %d moduli di RC), "
                        "%ld aperti, %.1f letture per dichiarante (%.1f distinte), mediane di %d ripetizioni "
                        "alternate\n",
                        kDichiaranti, kOgniQuantiMoltiModuli, kModuliMolti, aperti,
                        static_cast<double>(letture) / kDichiaranti,
                        static_cast<double>(g_numeroDistinte) / kDichiaranti, kRipetizioni);
            if (mostrati) std::printf("  messaggi mostrati dal calcolo: %zu (il primo: %s)\n", mostrati,
                                      messaggi->Mostrati().front().testo.c_str());
            const bool entroTempo = m < kObiettivoUs && aperti == kDichiaranti;
            const bool entroRapporto = f > 0 && rapportoFondo <= kObiettivoRapporto;
            std::printf("  motore               %7.0f us per dichiarante   obiettivo sotto %.0f us%s\n", m,
                        kObiettivoUs, entroTempo ? "" : "   <-- fuori obiettivo");
            std::printf("  SQLite diretto       %7.0f us per dichiarante   (le letture che il motore fa, una transazione "
                        "per archivio e dichiarante)\n",
                        b);
            std::printf("  rapporto             %7.2f\n", b > 0 ? m / b : 0.0);
            std::printf("  SQLite, fondo        %7.0f us per dichiarante   (ogni lettura distinta una volta, transazioni "
                        "tenute tra i dichiaranti)\n",
                        f);
            std::printf("  rapporto sul fondo   %7.2f                      obiettivo entro %.1f%s\n", rapportoFondo,
                        kObiettivoRapporto, entroRapporto ? "" : "   <-- fuori obiettivo");
            const bool entro = entroTempo && entroRapporto;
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
