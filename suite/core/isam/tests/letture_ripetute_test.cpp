// Reads of one record asked again within a batch of groups of reads: answered without the
// database while the batch's read transaction lasts, and leaving the handle, the result and the
// error exactly as a read of the database leaves them.
#include <dlfcn.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "isam_fixture.h"

namespace fs = std::filesystem;

// Every step of a statement in this program, counted: a read answered from what the batch's
// transaction already found takes none.
std::atomic<long> g_passi{0};
extern "C" int sqlite3_step(sqlite3_stmt* st) {
    using Passo = int (*)(sqlite3_stmt*);
    static const auto vero = reinterpret_cast<Passo>(dlsym(RTLD_NEXT, "sqlite3_step"));
    g_passi.fetch_add(1, std::memory_order_relaxed);
    return vero(st);
}

namespace {

// What a read leaves: its result, the error, the buffer.
struct Esito {
    int rc = 0, errore = 0;
    std::string buf;
    bool operator==(const Esito&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Esito& e) {
    return o << "rc " << e.rc << " errore " << e.errore << " \"" << e.buf.substr(0, 38) << "\"";
}

using Lettura = int (*)(int, char*, int);

Esito Leggi(Lettura f, int h, const std::string& chiave) {
    Esito e{0, 0, chiave};
    e.rc = f(h, e.buf.data(), 0);
    e.errore = get_iserrno();
    return e;
}

class LettureRipetute : public RadiceTemporanea {
protected:
    void SetUp() override {
        RadiceTemporanea::SetUp();
        h_ = Nuovo();
        // Index 1 holds class 7 twice: its order among them is the primary key's.
        for (const auto& r : {Rec("AAA", 1, 'P', 7), Rec("AAA", 2, 'P', 3), Rec("AAA", 3, 'P', 7),
                              Rec("BBB", 1, 'P', 9), Rec("CCC", 5, 'P', 1)})
            ASSERT_EQ(isamwa(h_, r), 0);
    }
    void TearDown() override {
        isamcl(h_);
        RadiceTemporanea::TearDown();
    }
    // A second connection to the archive's file, as another workstation has.
    void AltraPostazione(const std::string& sql, const std::string& dati = {}) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(isam::Percorso(h_).c_str(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        if (!dati.empty()) sqlite3_bind_blob(st, 1, dati.data(), static_cast<int>(dati.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(db);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    // What `leggi` (a handle, where to count its steps of the database) leaves through another
    // handle of the archive on index `indice`: with no step of the database when `dallaMemoria`,
    // with some otherwise.
    template <class F>
    auto DaUnAltra(int indice, bool dallaMemoria, F&& leggi) {
        const int altra = isamoo("/usr/diz4/qp", "r", "m");
        EXPECT_GT(altra, 0);
        EXPECT_EQ(isamkey(altra, indice), 0);
        long passi = -1;
        auto esito = leggi(altra, &passi);
        if (dallaMemoria) {
            EXPECT_EQ(passi, 0);
        } else {
            EXPECT_GT(passi, 0);
        }
        isamcl(altra);
        return esito;
    }
    // The description field of AAA 1 as a read of it finds it now through `h`.
    std::string Aaa1(int h) {
        std::string b = Rec("AAA", 1);
        if (isamrk(h, b.data(), 0) != 0) return "<" + std::to_string(get_iserrno()) + ">";
        const std::string testo = b.substr(38);
        return testo.substr(0, testo.find_last_not_of(' ') + 1);
    }
    // A saved copy of the archive holding the one record `r`, made beside it and let go of.
    fs::path Salvataggio(const std::string& r) {
        const int altro = Nuovo("/usr/diz4/qq");
        EXPECT_EQ(isamwa(altro, r), 0);
        const fs::path origine = isam::Percorso(altro);
        isamcl(altro);
        return origine;
    }
    // The archive let go of and replaced by the saved copy (a restore), then opened again.
    void Ripristina(const fs::path& origine) {
        const fs::path meta = isam::Percorso(h_);
        isamcl(h_);
        ASSERT_EQ(isam::RilasciaFile(origine), 0);
        ASSERT_EQ(isam::RilasciaFile(meta), 0);
        fs::rename(origine, meta);
        h_ = isamoo("/usr/diz4/qp", "u", "m");
        ASSERT_GT(h_, 0);
    }
    int h_ = 0;
};

// A read of one record after another in the batch, through another handle: answered without a
// step of the database when the first read's answer gives it (the same question; on an index
// without duplicates, also what the order of the keys gives), and in every case leaving what the
// database leaves, the walk from there on both ways included (for a miss, from the gap it found).
TEST_F(LettureRipetute, AReadAnsweredFromAnEarlierOneLeavesWhatTheDatabaseLeaves) {
    struct Lett {
        Lettura f;
        std::string chiave;
    };
    struct Caso {
        const char* nome;
        int indice;
        Lett prima, poi;
        bool dallaMemoria;
    };
    const std::string vuoto(kLun, ' ');
    const Caso casi[] = {
        {"exact, found, again", 0, {isamrk, Rec("AAA", 2)}, {isamrk, Rec("AAA", 2)}, true},
        {"exact, missing, again", 0, {isamrk, Rec("AAA", 9)}, {isamrk, Rec("AAA", 9)}, true},
        {"at or after the key an exact read found", 0, {isamrk, Rec("AAA", 2)}, {isamrg, Rec("AAA", 2)}, true},
        {"exact, of the record found at or after", 0, {isamrg, Rec("AAA", 9)}, {isamrk, Rec("BBB", 1)}, true},
        {"at or after, a key between", 0, {isamrg, Rec("AAA", 9)}, {isamrg, Rec("AZZ", 1)}, true},
        {"exact, a key between: missing", 0, {isamrg, Rec("AAA", 4)}, {isamrk, Rec("AZZ", 1)}, true},
        {"at or after, from before the key asked", 0, {isamrg, Rec("AAA", 9)}, {isamrg, Rec("AAA", 2)}, false},
        {"exact, before the key asked", 0, {isamrg, Rec("AAA", 9)}, {isamrk, Rec("AAA", 3)}, false},
        {"at or after, past the record found", 0, {isamrg, Rec("AAA", 9)}, {isamrg, Rec("BBB", 2)}, false},
        {"exact, past the record found", 0, {isamrg, Rec("AAA", 9)}, {isamrk, Rec("CCC", 5)}, false},
        {"at or after, past the end, again", 0, {isamrg, Rec("ZZZ", 1)}, {isamrg, Rec("ZZZ", 1)}, true},
        {"past the end, a later key", 0, {isamrg, Rec("CCC", 6)}, {isamrg, Rec("ZZZ", 1)}, true},
        {"exact past the end", 0, {isamrg, Rec("CCC", 6)}, {isamrk, Rec("ZZZ", 1)}, true},
        {"at or after an exact miss", 0, {isamrk, Rec("AAA", 9)}, {isamrg, Rec("AAA", 9)}, false},
        {"first", 0, {isamrf, vuoto}, {isamrf, vuoto}, true},
        {"last", 0, {isamrl, vuoto}, {isamrl, vuoto}, true},
        {"at or after, after first", 0, {isamrf, vuoto}, {isamrg, Rec("AAA", 1)}, false},
        {"exact on duplicates", 1, {isamrk, Rec("", 0, 'P', 7)}, {isamrk, Rec("", 0, 'P', 7)}, true},
        {"exact on duplicates, missing", 1, {isamrk, Rec("", 0, 'P', 8)}, {isamrk, Rec("", 0, 'P', 8)}, true},
        {"at or after on duplicates", 1, {isamrg, Rec("", 0, 'P', 4)}, {isamrg, Rec("", 0, 'P', 4)}, true},
        // With duplicates the order of the keys alone does not tell which record comes first.
        {"exact on duplicates after at or after", 1, {isamrg, Rec("", 0, 'P', 4)}, {isamrk, Rec("", 0, 'P', 7)}, false},
        {"first on duplicates", 1, {isamrf, vuoto}, {isamrf, vuoto}, true},
        {"last on duplicates", 1, {isamrl, vuoto}, {isamrl, vuoto}, true},
        {"exact on text", 2, {isamrk, Rec("BBB", 1)}, {isamrk, Rec("BBB", 1)}, true},
        {"at or after on text, a key between", 2, {isamrg, Rec("AAA", 4)}, {isamrg, Rec("AZZ", 1)}, true},
    };
    // The read, then the walk from where it leaves the handle, both ways.
    auto percorso = [](const Lett& l, int h, long* passi) {
        std::vector<Esito> v;
        const long prima = g_passi.load();
        v.push_back(Leggi(l.f, h, l.chiave));
        if (passi) *passi = g_passi.load() - prima;
        v.push_back(Leggi(isamrn, h, v.back().buf));
        v.push_back(Leggi(isamrn, h, v.back().buf));
        v.push_back(Leggi(l.f, h, l.chiave));
        v.push_back(Leggi(isamrp, h, v.back().buf));
        return v;
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(isamkey(h_, c.indice), 0);
        // No batch: the database answers.
        const Esito primo = Leggi(c.prima.f, h_, c.prima.chiave);
        const std::vector<Esito> atteso = percorso(c.poi, h_, nullptr);
        isam::LottoLetture lotto;
        isam::Letture gruppo;
        ASSERT_EQ(Leggi(c.prima.f, h_, c.prima.chiave), primo);
        EXPECT_EQ(DaUnAltra(c.indice, c.dallaMemoria, [&](int h, long* passi) { return percorso(c.poi, h, passi); }),
                  atteso);
    }
}

// A walk forward taken again in a group of the batch through another handle, as a computation
// walks what the declarant's opening walked: once the archive was seen walked twice in one group
// (the first declarant's), on an index without duplicates the steps the first walk of a group took
// are answered without a step of the database, from the same key or from one between (an exact
// read and a miss among them included), and in every case each answer, and where the walk goes
// on and back from there, is the database's.
TEST_F(LettureRipetute, AWalkTakenAgainInTheBatchReadsNoneOfItsRecordsAgain) {
    struct Cammino {
        Lettura f;
        std::string chiave;
        int passi;  // steps forward after the read
    };
    struct Caso {
        const char* nome;
        int indice;
        Cammino prima, poi;
        bool dallaMemoria;
    };
    const std::string vuoto(kLun, ' ');
    const Caso casi[] = {
        {"the same walk", 0, {isamrg, Rec("AAA", 0), 3}, {isamrg, Rec("AAA", 0), 3}, true},
        {"from a key between", 0, {isamrg, Rec("AAA", 0), 3}, {isamrg, Rec("AAA", 2), 2}, true},
        {"to the end", 0, {isamrg, Rec("BBB", 1), 2}, {isamrg, Rec("CCC", 0), 1}, true},
        {"an exact read of a walked record, and on", 0, {isamrg, Rec("AAA", 0), 2}, {isamrk, Rec("AAA", 2), 1}, true},
        {"an exact miss between walked records, and on", 0, {isamrg, Rec("AAA", 0), 3}, {isamrk, Rec("AAA", 4), 1}, true},
        {"on text", 2, {isamrg, Rec("AAA", 0), 3}, {isamrg, Rec("AAA", 2), 2}, true},
        {"past where the walk stopped", 0, {isamrg, Rec("AAA", 0), 1}, {isamrg, Rec("AAA", 2), 2}, false},
        {"from before where the walk began", 0, {isamrg, Rec("AAA", 2), 2}, {isamrg, Rec("AAA", 0), 1}, false},
        // A walk from the first record scans a whole register: not kept.
        {"after a walk from the first record", 0, {isamrf, vuoto, 2}, {isamrg, Rec("AAA", 2), 1}, false},
        // With duplicates a step's place is the key with the primary key: not kept.
        {"on duplicates", 1, {isamrf, vuoto, 3}, {isamrf, vuoto, 3}, false},
    };
    // The read and its steps (counted), then one step more and one back.
    auto cammina = [](const Cammino& w, int h, long* passi) {
        std::vector<Esito> v;
        const long prima = g_passi.load();
        v.push_back(Leggi(w.f, h, w.chiave));
        for (int n = 0; n < w.passi; ++n) v.push_back(Leggi(isamrn, h, v.back().buf));
        if (passi) *passi = g_passi.load() - prima;
        v.push_back(Leggi(isamrn, h, v.back().buf));
        v.push_back(Leggi(isamrp, h, v.back().buf));
        return v;
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(isamkey(h_, c.indice), 0);
        // No batch: the database answers.
        const std::vector<Esito> atteso = cammina(c.poi, h_, nullptr);
        {
            // The first declarant: the archive is walked twice in his group.
            isam::LottoLetture lotto;
            isam::Letture gruppo;
            cammina(c.prima, h_, nullptr);
            cammina(c.prima, h_, nullptr);
        }
        isam::LottoLetture lotto;
        isam::Letture gruppo;
        cammina(c.prima, h_, nullptr);
        EXPECT_EQ(DaUnAltra(c.indice, c.dallaMemoria, [&](int h, long* passi) { return cammina(c.poi, h, passi); }),
                  atteso);
    }
}

// More questions than are kept: the oldest give way, and every answer stays the database's.
TEST_F(LettureRipetute, ManyQuestionsInOneBatchKeepTheirOwnAnswers) {
    for (int n = 10; n < 50; ++n) ASSERT_EQ(isamwa(h_, Rec("DDD", n)), 0);
    isam::LottoLetture lotto;
    isam::Letture gruppo;
    for (int giro = 0; giro < 2; ++giro)
        for (int n = 8; n < 52; ++n) {
            SCOPED_TRACE(n);
            std::string b = Rec("DDD", n);
            const bool c = n >= 10 && n < 50;
            ASSERT_EQ(isamrk(h_, b.data(), 0), c ? 0 : -1);
            if (c) {
                EXPECT_EQ(b, Rec("DDD", n));
            } else {
                EXPECT_EQ(get_iserrno(), isam::ChiaveNonTrovata);
            }
        }
}

// Writes of this process through another handle, and a locked read, end what the batch kept:
// the next read finds the archive as it stands (and a locked read takes its lock).
TEST_F(LettureRipetute, AWriteOrALockedReadOfThisProcessIsFoundByTheNextRead) {
    int altra = isamoo("/usr/diz4/qp", "u", "m");
    ASSERT_GT(altra, 0);
    isam::LottoLetture lotto;
    isam::Letture gruppo;
    std::string b = Rec("AAA", 1);
    EXPECT_EQ(Aaa1(h_), "");
    ASSERT_EQ(isamrw(altra, Rec("AAA", 1, 'P', 7, "", "riscritto")), 0);
    EXPECT_EQ(Aaa1(h_), "riscritto");
    ASSERT_EQ(isamdr(altra, Rec("AAA", 1)), 0);
    EXPECT_EQ(Aaa1(h_), "<" + std::to_string(isam::ChiaveNonTrovata) + ">");
    ASSERT_EQ(isamwa(altra, Rec("AAA", 1, 'P', 7, "", "di nuovo")), 0);
    EXPECT_EQ(Aaa1(h_), "di nuovo");
    // A first or last read too: the record added before all the others is the first.
    ASSERT_EQ(isamrf(h_, b.data(), 0), 0);
    ASSERT_EQ(isamwa(altra, Rec("A00", 1)), 0);
    ASSERT_EQ(isamrf(h_, b.data(), 0), 0);
    EXPECT_EQ(b, Rec("A00", 1));

    // The locked read asks the database and holds its lock against the other handle.
    b = Rec("BBB", 1);
    ASSERT_EQ(isamrk(h_, b.data(), 0), 0);
    const long prima = g_passi.load();
    ASSERT_EQ(isamrk(h_, b.data(), 1), 0);
    EXPECT_GT(g_passi.load(), prima);
    std::string c = Rec("BBB", 1);
    EXPECT_EQ(isamrk(altra, c.data(), 1), -1);
    EXPECT_EQ(get_iserrno(), isam::RecordBloccato);
    EXPECT_EQ(isam::Sblocca(h_), 0);
    isamcl(altra);
}

// Another workstation's commit is not seen inside the group whose transaction read the archive
// before it (its snapshot), and is seen by the next group, whether the batch held that
// transaction for it or not.
TEST_F(LettureRipetute, AnotherWorkstationsCommitIsFoundByTheNextGroup) {
    const std::string k0 = "(SELECT k0 FROM rec ORDER BY k0 LIMIT 1)";
    int giro = 0;
    for (const bool nelLotto : {true, false}) {
        SCOPED_TRACE(nelLotto ? "in a batch of groups" : "groups on their own");
        const std::string testo = "altrove " + std::to_string(++giro);
        std::optional<isam::LottoLetture> lotto;
        if (nelLotto) lotto.emplace();
        const std::string prima = Aaa1(h_);
        {
            isam::Letture gruppo;
            EXPECT_EQ(Aaa1(h_), prima);
            AltraPostazione("UPDATE rec SET data = ?1 WHERE k0 = " + k0, Rec("AAA", 1, 'P', 7, "", testo));
            EXPECT_EQ(Aaa1(h_), prima);
        }
        {
            isam::Letture gruppo;
            EXPECT_EQ(Aaa1(h_), testo);
            // A record deleted elsewhere is missing for the next group.
            AltraPostazione("DELETE FROM rec WHERE k0 = " + k0);
            EXPECT_EQ(Aaa1(h_), testo);
        }
        {
            isam::Letture gruppo;
            EXPECT_EQ(Aaa1(h_), "<" + std::to_string(isam::ChiaveNonTrovata) + ">");
        }
        ASSERT_EQ(isamwa(h_, Rec("AAA", 1, 'P', 7)), 0);
    }
}

// A file let go of and replaced inside the batch (a restore) is read as the new file.
TEST_F(LettureRipetute, AFileReplacedInsideTheBatchIsReadAfresh) {
    const fs::path origine = Salvataggio(Rec("AAA", 1, 'P', 7, "", "dal salvataggio"));
    isam::LottoLetture lotto;
    {
        isam::Letture gruppo;
        EXPECT_EQ(Aaa1(h_), "");
    }
    ASSERT_NO_FATAL_FAILURE(Ripristina(origine));
    isam::Letture gruppo;
    EXPECT_EQ(Aaa1(h_), "dal salvataggio");
}

}  // namespace

namespace {

// The records that begin with `inizio` read one at a time, as a caller without the prefix walk
// reads them (index 0 leads with the letter and the tax code), then a step on and one back.
struct Cammino {
    int rc = 0, errore = 0;
    std::vector<std::string> record;
    std::vector<Esito> dopo;
    bool operator==(const Cammino&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Cammino& c) {
    o << "rc " << c.rc << " errore " << c.errore << " [";
    for (const auto& r : c.record) o << r.substr(1, 3) << LeggiInt2(r, 17) << r.substr(19, 1) << " ";
    o << "]";
    for (const auto& e : c.dopo) o << " / " << e;
    return o;
}
void Dopo(int h, Cammino& c) {
    c.dopo.push_back(Leggi(isamrn, h, std::string(kLun, ' ')));
    c.dopo.push_back(Leggi(isamrp, h, c.dopo.back().buf));
}
Cammino UnoAllaVolta(int h, const std::string& inizio) {
    Cammino c;
    std::string b(kLun, '\0');
    b.replace(0, inizio.size(), inizio);
    if (inizio.size() <= 17) Int2(b, 17, -32768);
    c.rc = isamkey(h, 0);
    for (int rc = c.rc == 0 ? isamrg(h, b.data(), 0) : -1; rc == 0 && b.compare(0, inizio.size(), inizio) == 0;
         rc = isamrn(h, b.data(), 0))
        c.record.push_back(b);
    const int e = get_iserrno();
    c.errore = e == isam::FineArchivio ? 0 : e;
    c.rc = c.errore ? -1 : 0;
    Dopo(h, c);
    return c;
}
Cammino InUnaVolta(int h, const std::string& inizio) {
    Cammino c;
    std::vector<std::string> stanze(2, std::string(200, 'x'));  // rooms of another length
    c.rc = isam::RecordConInizio(h, inizio, c.record, &stanze);
    c.errore = get_iserrno();
    Dopo(h, c);
    return c;
}

// The same walk stopping at each record of class 7, as the reads one at a time go: each stretch
// up to one of them (the last ends with the last record of the beginning), then a step on and back.
std::vector<std::string> Fissi7() {
    std::string classe(4, '\0');
    Int4(classe, 0, 7);
    return {classe};
}
Cammino ATrattiUnoAllaVolta(int h, const std::string& inizio) {
    Cammino c = UnoAllaVolta(h, inizio);
    std::vector<std::string> tratti(1);
    for (const std::string& r : c.record) {
        tratti.back() += r.substr(1, 3) + std::to_string(LeggiInt2(r, 17)) + " ";
        if (r.compare(20, 4, Fissi7()[0]) == 0) tratti.emplace_back();
    }
    c.record = tratti;
    return c;
}
Cammino ATrattiInUnaVolta(int h, const std::string& inizio) {
    Cammino c;
    const std::vector<std::pair<int, std::string>> fissi = {{20, Fissi7()[0]}};
    uint64_t spostamenti = 0;
    std::vector<std::string> letti;
    c.record.emplace_back();
    for (bool seguito = false;; seguito = true) {
        const size_t prima = letti.size();
        c.rc = isam::RecordConInizio(h, inizio, letti, nullptr, {fissi, &spostamenti, seguito});
        c.errore = get_iserrno();
        EXPECT_EQ(spostamenti, isam::Spostamenti(h));
        for (size_t i = prima; i < letti.size(); ++i)
            c.record.back() += letti[i].substr(1, 3) + std::to_string(LeggiInt2(letti[i], 17)) + " ";
        if (c.rc != 2) break;
        c.record.emplace_back();
    }
    Dopo(h, c);
    return c;
}

// The prefix walk finds what the reads one at a time find, and leaves the handle where they
// leave it, whatever the archive's state: in a group or not, in a batch of groups that keeps
// walks, with the common batch's writes pending, after another workstation's commit inside a
// group and between groups, and over a file replaced in the batch.
TEST_F(LettureRipetute, APrefixWalkReadsWhatTheReadsOneAtATimeRead) {
    ASSERT_EQ(isamwa(h_, Rec("AAA", -5, 'P', 2)), 0);  // a negative number sorts first
    ASSERT_EQ(isamwa(h_, Rec("AAB", 1, 'P', 2)), 0);   // right after AAA's records
    ASSERT_EQ(isamwa(h_, Rec("AAA", 6, 'P', 7 + 256)), 0);  // not class 7, whose first byte it has
    const std::string a = std::string(1, 'A');
    auto cf = [&](const std::string& t) { return Rec(t, 0).substr(0, 17); };
    const std::vector<std::string> inizi = {cf("AAA"), cf("BBB"), cf("ABC"), cf("CCC"), cf("ZZZ"), a, "AAA", ""};
    auto confronta = [&](const char* quando) {
        SCOPED_TRACE(quando);
        const int h1 = isamoo("/usr/diz4/qp", "r", "m"), h2 = isamoo("/usr/diz4/qp", "r", "m");
        ASSERT_GT(h1, 0);
        ASSERT_GT(h2, 0);
        for (const std::string& inizio : inizi) {
            SCOPED_TRACE("\"" + inizio + "\"");
            for (int prima : {0, 1}) {  // the index the handles were on
                isamkey(h1, prima);
                isamkey(h2, prima);
                const Cammino atteso = UnoAllaVolta(h1, inizio);
                EXPECT_EQ(InUnaVolta(h2, inizio), atteso);
                EXPECT_EQ(InUnaVolta(h1, inizio), atteso);  // after the same walk on its own handle
                isamkey(h1, prima);
                isamkey(h2, prima);
                const Cammino tratti = ATrattiUnoAllaVolta(h1, inizio);
                EXPECT_EQ(ATrattiInUnaVolta(h2, inizio), tratti);
            }
        }
        isamcl(h1);
        isamcl(h2);
    };
    // Beginnings that no index leads with: refused, nothing read.
    {
        std::vector<std::string> v;
        EXPECT_EQ(isam::RecordConInizio(h_, cf("AAA") + "x", v), -1);
        EXPECT_EQ(get_iserrno(), isam::ArgomentoErrato);
        EXPECT_EQ(isam::RecordConInizio(h_, std::string(kLun + 1, 'A'), v), -1);
        EXPECT_EQ(get_iserrno(), isam::ArgomentoErrato);
        EXPECT_TRUE(v.empty());
        EXPECT_EQ(isam::RecordConInizio(0, cf("AAA"), v), -1);
        EXPECT_EQ(get_iserrno(), isam::NonAperto);
        // A walk goes on only from where the handle stood when it stopped.
        const std::vector<std::pair<int, std::string>> fissi = {{20, Fissi7()[0]}};
        uint64_t spostamenti = 0;
        ASSERT_EQ(isam::RecordConInizio(h_, cf("AAA"), v, nullptr, {fissi, &spostamenti, false}), 2);
        ASSERT_EQ(v.size(), 2U);
        ASSERT_EQ(isamkey(h_, 0), 0);
        EXPECT_EQ(isam::RecordConInizio(h_, cf("AAA"), v, nullptr, {fissi, &spostamenti, true}), 1);
        EXPECT_EQ(v.size(), 2U);
        EXPECT_EQ(isam::RecordConInizio(h_, cf("AAA"), v, nullptr, {fissi, nullptr, true}), -1);
        EXPECT_EQ(get_iserrno(), isam::ArgomentoErrato);
        v.clear();
    }
    confronta("outside a group");
    {
        isam::Letture gruppo;
        confronta("in a group");
        AltraPostazione("DELETE FROM rec WHERE k0 = (SELECT k0 FROM rec ORDER BY k0 LIMIT 1 OFFSET 1)");
        confronta("after another workstation's delete inside the group");
    }
    for (int giro = 0; giro < 2; ++giro) {
        isam::LottoLetture lotto;
        {
            isam::Letture gruppo;
            confronta("in a batch of groups");
        }
        AltraPostazione("UPDATE rec SET data = ?1 WHERE k0 = (SELECT k0 FROM rec ORDER BY k0 LIMIT 1)",
                        Rec("AAA", -5, 'P', 2, "", "altrove"));
        isam::Letture gruppo;
        confronta("after another workstation's commit between groups");
    }
    {
        ASSERT_EQ(isam::InizioLottoComune(), 0);
        ASSERT_EQ(isamwa(h_, Rec("AAA", 7)), 0);
        ASSERT_EQ(isamdr(h_, Rec("BBB", 1)), 0);
        ASSERT_EQ(isamrw(h_, Rec("AAA", 2, 'P', 3, "", "riscritto")), 0);
        isam::Letture gruppo;
        confronta("with the common batch's writes pending");
        ASSERT_EQ(isam::AnnullaLottoComune(), 0);
    }
    {
        // A file let go of and replaced inside the batch of groups (a restore).
        const fs::path origine = Salvataggio(Rec("AAA", 4, 'P', 7, "", "dal salvataggio"));
        isam::LottoLetture lotto;
        {
            isam::Letture gruppo;
            confronta("before the restore");
        }
        ASSERT_NO_FATAL_FAILURE(Ripristina(origine));
        isam::Letture gruppo;
        confronta("after the restore");
        std::vector<std::string> v;
        ASSERT_EQ(isam::RecordConInizio(h_, cf("AAA"), v), 0);
        ASSERT_EQ(v.size(), 1U);
        EXPECT_EQ(v[0].substr(38, 15), "dal salvataggio");
    }
}

}  // namespace
