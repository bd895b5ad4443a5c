#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "isam/giornale.h"
#include "isam_fixture.h"

namespace {

namespace gl = isam::giornale;
namespace fs = std::filesystem;

using Conferma = RadiceTemporanea;

uint64_t Leggi64(const std::string& b, size_t p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(b[p + i])) << (8 * i);
    return v;
}

// The journal's body on the disk: each batch as its number, its length and its hash, then the
// bytes Codifica makes of it, one after the other. The hash is checked by the reading that
// follows (another opening), which takes nothing whose bytes do not match it.
TEST_F(Conferma, TheJournalLaysEachBatchAsItsHeadAndTheBodyAfterTheBatchesBeforeIt) {
    int errore = 0;
    auto f = gl::File::Prendi(gl::Cartella(radice_), errore);
    ASSERT_TRUE(f) << errore;
    auto lotto = [&](uint64_t numero, int voci) {
        gl::Lotto l;
        l.numero = numero;
        l.stato = gl::StatoLotto::InCorso;
        for (const char* nome : {"qp", "unica"}) {
            gl::Membro m;
            m.db = (radice_ / "usr" / (std::string(nome) + ".db")).string();
            for (int v = 0; v < voci; ++v)
                m.voci.push_back({"k" + std::to_string(v), {v % 2 == 0, std::string(40, 'a')}, {true, std::string(64, 'A' + v % 26)}});
            l.membri.push_back(std::move(m));
        }
        return l;
    };
    const std::vector<gl::Lotto> lotti = {lotto(1, 3), lotto(2, 200), lotto(3, 1)};
    std::string atteso;
    for (size_t i = 0; i < lotti.size(); ++i) {
        ASSERT_EQ(f->ScriviLotto(lotti[i], {}, i > 0), 0);
        std::string corpo;
        ASSERT_TRUE(gl::Codifica(lotti[i], gl::Radici{radice_.string(), ""}, corpo));
        atteso.append(20, '\0');
        atteso.append(corpo);
        std::ifstream in(f->Percorso(), std::ios::binary);
        const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_EQ(file.size(), 4096 + atteso.size());
        for (size_t p = 4096, j = 0; j <= i; ++j) {
            std::string c;
            gl::Codifica(lotti[j], gl::Radici{radice_.string(), ""}, c);
            EXPECT_EQ(Leggi64(file, p), lotti[j].numero);
            EXPECT_EQ(Leggi64(file, p + 8) & 0xffffffffu, c.size());
            EXPECT_EQ(file.compare(p + 20, c.size(), c), 0) << "batch " << j;
            p += 20 + c.size();
        }
        auto altro = gl::File::Apri(f->Percorso());
        ASSERT_TRUE(altro);
        std::vector<gl::Lotto> letti;
        ASSERT_TRUE(altro->LeggiLotti(letti, {}, nullptr));
        ASSERT_EQ(letti.size(), i + 1);
        EXPECT_EQ(letti.back().membri.size(), 2u);
        EXPECT_EQ(letti.back().membri[1].voci.size(), lotti[i].membri[1].voci.size());
    }
}

// Commits one batch that adds a record numbered `n` to each of two archives; the key of the mark
// it leaves in both: "lotto:" and the journal's generation in 16 lowercase hex digits.
std::string ConfermaDue(const fs::path& radice, int qp, int un, int n) {
    EXPECT_EQ(isam::InizioLottoComune(), 0);
    EXPECT_EQ(isamwa(qp, Rec("AAA", n)), 0);
    EXPECT_EQ(isamwa(un, Rec("BBB", n)), 0);
    EXPECT_EQ(isam::ConfermaLottoComune(), 0);
    auto g = gl::File::Apri(gl::Cartella(radice) / "giornale-01");
    if (!g) {
        ADD_FAILURE() << "no journal";
        return {};
    }
    char k[32];
    std::snprintf(k, sizeof k, "lotto:%016llx", static_cast<unsigned long long>(g->Generazione()));
    return k;
}

// The mark each archive keeps of the last batch it took, as processes of this and earlier
// releases read it: the row "lotto:" and the journal's generation in 16 lowercase hex digits,
// the batch's number in decimal. Rewritten in place at each batch.
TEST_F(Conferma, EachArchiveOfACommittedBatchKeepsTheJournalsNumberUnderItsGeneration) {
    const int qp = Nuovo("/usr/diz4/qp");
    const int un = Nuovo("/usr/base/unica");
    for (int lotto = 1; lotto <= 3; ++lotto) {
        SCOPED_TRACE(lotto);
        const std::string chiave = ConfermaDue(radice_, qp, un, lotto);
        for (int h : {qp, un}) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open_v2(isam::Percorso(h).c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
            sqlite3_stmt* st = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT chiave, valore FROM meta WHERE chiave LIKE 'lotto:%'", -1, &st, nullptr),
                      SQLITE_OK);
            std::vector<std::pair<std::string, std::string>> righe;
            while (sqlite3_step(st) == SQLITE_ROW)
                righe.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                   reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            sqlite3_finalize(st);
            sqlite3_close(db);
            ASSERT_EQ(righe.size(), 1u);
            EXPECT_EQ(righe[0].first, chiave);
            EXPECT_EQ(righe[0].second, std::to_string(lotto));
        }
    }
    isamcl(qp);
    isamcl(un);
}

// The row of an archive's mark as another process may leave it between two batches: taken away,
// laid again at another row, its row given to another key. Each next batch leaves the one mark of
// its journal with its own number, and every other row of the table as it was.
TEST_F(Conferma, TheNextBatchsMarkIsWrittenWhereverAnotherProcessLeftItsRow) {
    const int qp = Nuovo("/usr/diz4/qp");
    const int un = Nuovo("/usr/base/unica");
    std::string chiave;
    auto lotto = [&](int n) { chiave = ConfermaDue(radice_, qp, un, n); };
    // The archive of qp through a connection of its own, as another process has it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(isam::Percorso(qp).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    auto esegui = [&](const std::string& sql) { ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; };
    auto righe = [&] {
        std::vector<std::pair<std::string, std::string>> r;
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT chiave, valore FROM meta WHERE chiave LIKE 'lotto:%' OR chiave = 'altra' ORDER BY chiave", -1, &st, nullptr),
                  SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW)
            r.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                           reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        sqlite3_finalize(st);
        return r;
    };
    lotto(1);
    const struct {
        const char* nome;
        std::vector<std::string> sql;
        bool altra;  // a row of another key stands after it
    } casi[] = {
        {"untouched", {}, false},
        {"taken away", {"DELETE FROM meta WHERE chiave = '" + chiave + "'"}, false},
        {"laid again at another row",
         {"CREATE TEMP TABLE t AS SELECT * FROM meta WHERE chiave = '" + chiave + "'", "DELETE FROM meta WHERE chiave = '" + chiave + "'",
          "INSERT INTO meta(rowid, chiave, valore) SELECT (SELECT max(rowid) FROM meta) + 7, chiave, valore FROM t", "DROP TABLE t"},
         false},
        {"its row given to another key",
         {"CREATE TEMP TABLE t AS SELECT rowid AS r, * FROM meta WHERE chiave = '" + chiave + "'", "DELETE FROM meta WHERE chiave = '" + chiave + "'",
          "INSERT INTO meta(rowid, chiave, valore) SELECT r, 'altra', 'ferma' FROM t",
          "INSERT INTO meta(chiave, valore) SELECT chiave, valore FROM t", "DROP TABLE t"},
         true},
        {"its row given to another key, the mark gone",
         {"DELETE FROM meta WHERE chiave = 'altra'",
          "CREATE TEMP TABLE t AS SELECT rowid AS r FROM meta WHERE chiave = '" + chiave + "'", "DELETE FROM meta WHERE chiave = '" + chiave + "'",
          "INSERT INTO meta(rowid, chiave, valore) SELECT r, 'altra', 'ferma' FROM t", "DROP TABLE t"},
         true},
    };
    int n = 1;
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        for (const std::string& sql : caso.sql) esegui(sql);
        lotto(++n);
        lotto(++n);  // and the batch after it, from the row the one before wrote
        std::vector<std::pair<std::string, std::string>> attese;
        if (caso.altra) attese.emplace_back("altra", "ferma");
        attese.emplace_back(chiave, std::to_string(n));
        EXPECT_EQ(righe(), attese);
    }
    sqlite3_close(db);
    isamcl(qp);
    isamcl(un);
}

// A process whose batches go to one root, then another, then the first again: each batch is
// journalled in its own root's folder, after the batches of that root's journal alone (also in the
// second root, whose two archives lie in one folder of it: the journal is the root's, not that
// folder's).
TEST_F(Conferma, BatchesOfTwoRootsInTurnAreEachJournalledInTheirOwnRoot) {
    const fs::path radici[2] = {radice_ / "uno", radice_ / "due"};
    uint64_t lotti[2] = {0, 0};
    for (int giro : {0, 1, 0, 0, 1}) {
        SCOPED_TRACE(giro);
        const fs::path& r = radici[giro];
        suite::ImpostaRadiceDati(r);
        const bool primo = lotti[giro] == 0;
        const int qp = primo ? Nuovo("/usr/diz4/qp") : isamoo("/usr/diz4/qp", "u", "m");
        const char* seconda = giro == 0 ? "/usr/base/unica" : "/usr/diz4/qq";
        const int un = primo ? Nuovo(seconda) : isamoo(seconda, "u", "m");
        ASSERT_GE(qp, 1);
        ASSERT_GE(un, 1);
        ++lotti[giro];
        ASSERT_EQ(isam::InizioLottoComune(), 0);
        ASSERT_EQ(isamwa(qp, Rec("AAA", static_cast<int>(lotti[giro]))), 0);
        ASSERT_EQ(isamwa(un, Rec("BBB", static_cast<int>(lotti[giro]))), 0);
        ASSERT_EQ(isam::ConfermaLottoComune(), 0);
        isamcl(qp);
        isamcl(un);
        for (int k : {0, 1}) {
            auto g = gl::File::Apri(gl::Cartella(radici[k]) / "giornale-01");
            ASSERT_EQ(static_cast<bool>(g), lotti[k] > 0) << k;
            if (g) {
                EXPECT_EQ(g->Numero(), lotti[k]) << k;
            }
        }
        EXPECT_FALSE(fs::exists(gl::Cartella(radice_)));
    }
}

// Batch after batch on the same archives, each journals the images of its own records alone: a
// record added has no image before, a record deleted none after, one written twice the last
// write after, one there before the batch its committed bytes before; the archive written first
// (its images after read at the commit) and the one after it alike.
TEST_F(Conferma, EachBatchOfARunJournalsTheImagesOfItsOwnRecordsAlone) {
    const int a = Nuovo("/usr/diz4/qp");
    const int b = Nuovo("/usr/base/unica");
    std::map<std::string, std::map<std::string, std::string>> archivi;  // db -> name -> record
    const std::map<std::string, int> maniglie = {{isam::Percorso(a), a}, {isam::Percorso(b), b}};
    constexpr int kPer = 5;  // records of each kind in a batch
    for (const auto& [db, h] : maniglie)
        for (int n = 0; n < kPer; ++n) {
            archivi[db]["E" + std::to_string(n)] = Rec("E", n, 'P', 0, "", "prima di tutto");
            ASSERT_EQ(isamwa(h, archivi[db]["E" + std::to_string(n)].c_str()), 0);
        }
    using Coppia = std::pair<std::string, std::string>;  // before and after, "-" when absent
    for (int giro = 1; giro <= 4; ++giro) {
        SCOPED_TRACE(giro);
        const std::string g = std::to_string(giro);
        std::map<std::string, std::vector<Coppia>> attese;
        ASSERT_EQ(isam::InizioLottoComune(), 0);
        for (const auto& [db, h] : maniglie) {
            auto& arch = archivi[db];
            auto& attesa = attese[db];
            // New records first: they take the entries the last batch gave back, of every kind.
            for (int n = 0; n < kPer; ++n) {
                const std::string nuovo = Rec("N" + g, n);
                ASSERT_EQ(isamwa(h, nuovo.c_str()), 0);
                attesa.push_back({"-", nuovo});
                arch["N" + g + "." + std::to_string(n)] = nuovo;
            }
            for (int n = 0; n < kPer; ++n) {
                const std::string e = Rec("E", n, 'P', 0, "", "giro " + g);
                ASSERT_EQ(isamrw(h, e.c_str()), 0);
                attesa.push_back({arch["E" + std::to_string(n)], e});
                arch["E" + std::to_string(n)] = e;
            }
            if (giro > 1) {
                const std::string via = "N" + std::to_string(giro - 1) + ".0";
                ASSERT_EQ(isamdr(h, arch[via].c_str()), 0);
                attesa.push_back({arch[via], "-"});
                arch.erase(via);
            }
            const std::string due = Rec("S" + g, 1, 'P', 0, "", "seconda " + g);
            ASSERT_EQ(isamsv(h, Rec("S" + g, 1, 'P', 0, "", "prima " + g).c_str()), 0);
            ASSERT_EQ(isamsv(h, due.c_str()), 0);
            attesa.push_back({"-", due});
            arch["S" + g] = due;
        }
        ASSERT_EQ(isam::ConfermaLottoComune(), 0) << get_iserrno();
        const auto file = gl::File::Elenco(gl::Cartella(radice_));
        ASSERT_EQ(file.size(), 1u);
        auto f = gl::File::Apri(file.front());
        ASSERT_TRUE(f);
        std::vector<gl::Lotto> lotti;
        ASSERT_TRUE(f->LeggiLotti(lotti, {}, nullptr));
        ASSERT_FALSE(lotti.empty());
        ASSERT_EQ(lotti.back().membri.size(), 2u);
        for (const gl::Membro& m : lotti.back().membri) {
            std::vector<Coppia> lette;
            for (const gl::Voce& v : m.voci)
                lette.push_back({v.prima.presente ? v.prima.dati : "-", v.dopo.presente ? v.dopo.dati : "-"});
            std::vector<Coppia> attesa = attese[m.db];
            std::sort(lette.begin(), lette.end());
            std::sort(attesa.begin(), attesa.end());
            EXPECT_EQ(lette, attesa) << m.db;
        }
    }
    isamcl(b);
    isamcl(a);
}

}  // namespace
