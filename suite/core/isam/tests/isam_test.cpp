#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "isam/lotto.h"
#include "isam_fixture.h"

namespace fs = std::filesystem;

namespace {

using Isam = RadiceTemporanea;

// The database file of a logical name, where the resolver puts it.
fs::path FileDi(const char* nome) { return fs::path(suite::RisolviArchivio(nome)->string() + ".db"); }

// Reads the whole archive in the current index's order, forwards or backwards.
std::vector<std::string> Scorri(int h, bool avanti = true) {
    std::vector<std::string> v;
    std::string b(kLun, '\0');
    for (int rc = avanti ? isamrf(h, b.data(), 0) : isamrl(h, b.data(), 0); rc == 0;
         rc = avanti ? isamrn(h, b.data(), 0) : isamrp(h, b.data(), 0))
        v.push_back(b);
    EXPECT_EQ(get_iserrno(), isam::FineArchivio);
    return v;
}

// Every record read in index `i`'s order comes after the one before it by PrimaNellIndice, and a
// record never comes before itself: the order the callers compare by is the archive's own.
void OrdineDiPrimaNellIndice(int h, int i, const std::vector<std::string>& letti) {
    const IndiceIsam& ix = isam::Definizione(h)->indici[static_cast<size_t>(i)];
    for (size_t k = 0; k < letti.size(); ++k) {
        EXPECT_FALSE(isam::PrimaNellIndice(ix, letti[k].data(), letti[k].data())) << i << " " << k;
        if (k == 0) continue;
        // Equal keys of an index with duplicates compare equal both ways.
        const bool uguali = !isam::PrimaNellIndice(ix, letti[k - 1].data(), letti[k].data());
        EXPECT_FALSE(isam::PrimaNellIndice(ix, letti[k].data(), letti[k - 1].data())) << i << " " << k;
        if (uguali) { EXPECT_TRUE(ix.duplicati) << i << " " << k; }
    }
}

TEST_F(Isam, PrimaryKeyOrdersIntegersByValue) {
    int h = Nuovo();
    const int numeri[] = {300, -1, 0, 1, 255, 256, -300, 32767, -32768, 2, -256};
    for (int n : numeri) ASSERT_EQ(isamwa(h, Rec("RSSMRA80A01H501U", n).c_str()), 0);
    // A second tax code sorts after every number of the first.
    ASSERT_EQ(isamwa(h, Rec("RSSMRA80A01H501V", -32768).c_str()), 0);

    std::vector<int> attesi(std::begin(numeri), std::end(numeri));
    std::sort(attesi.begin(), attesi.end());
    auto v = Scorri(h);
    ASSERT_EQ(v.size(), attesi.size() + 1);
    for (size_t i = 0; i < attesi.size(); ++i) EXPECT_EQ(LeggiInt2(v[i], 17), attesi[i]) << i;
    EXPECT_EQ(v.back()[16], 'V');

    auto w = Scorri(h, false);
    std::reverse(w.begin(), w.end());
    EXPECT_EQ(w, v);
    OrdineDiPrimaNellIndice(h, 0, v);
    isamcl(h);
}

TEST_F(Isam, SecondaryIndexWithDuplicatesFollowsPrimaryOrder) {
    int h = Nuovo();
    struct Caso { const char* cf; int n; int32_t classe; } casi[] = {
        {"CCC", 1, 70000}, {"AAA", 2, -5}, {"BBB", 1, 70000}, {"AAA", 1, 70000},
        {"DDD", 9, -70000}, {"EEE", 1, 256}, {"AAA", 3, 256}};
    for (const auto& c : casi) ASSERT_EQ(isamwa(h, Rec(c.cf, c.n, 'P', c.classe).c_str()), 0);
    ASSERT_EQ(isamkey(h, 1), 0);

    std::vector<std::string> attesi = {"DDD9", "AAA2", "AAA3", "EEE1", "AAA1", "BBB1", "CCC1"};
    auto nome = [](const std::string& r) { return r.substr(1, 3) + std::to_string(LeggiInt2(r, 17)); };
    std::vector<std::string> visti;
    for (const auto& r : Scorri(h)) visti.push_back(nome(r));
    EXPECT_EQ(visti, attesi);
    visti.clear();
    for (const auto& r : Scorri(h, false)) visti.push_back(nome(r));
    std::reverse(visti.begin(), visti.end());
    EXPECT_EQ(visti, attesi);
    OrdineDiPrimaNellIndice(h, 1, Scorri(h));

    // isamrk on a duplicate key gives the first in primary order; isamrn walks the duplicates.
    std::string b = Rec("ZZZ", 0, 'P', 70000);
    ASSERT_EQ(isamrk(h, b.data(), 0), 0);
    EXPECT_EQ(nome(b), "AAA1");
    ASSERT_EQ(isamrn(h, b.data(), 0), 0);
    EXPECT_EQ(nome(b), "BBB1");
    ASSERT_EQ(isamrp(h, b.data(), 0), 0);
    EXPECT_EQ(nome(b), "AAA1");
    ASSERT_EQ(isamrp(h, b.data(), 0), 0);
    EXPECT_EQ(nome(b), "EEE1");
    isamcl(h);
}

TEST_F(Isam, TextIndexOrdersBytes) {
    int h = Nuovo();
    // CP1252 letters above 127 sort after the ASCII ones; blanks before letters.
    const char* descr[] = {"citt\xe0", "citta", "Citta", "cit", "\xe8 ora", "abc"};
    int n = 1;
    for (const char* d : descr) ASSERT_EQ(isamwa(h, Rec("X", n++, 'P', 0, d).c_str()), 0);
    ASSERT_EQ(isamkey(h, 2), 0);
    std::vector<std::string> visti;
    for (const auto& r : Scorri(h)) visti.push_back(r.substr(28, 10));
    std::vector<std::string> attesi;
    for (const char* d : descr) {
        std::string t(d);
        t.resize(10, ' ');
        attesi.push_back(t);
    }
    std::sort(attesi.begin(), attesi.end());  // std::string compares as unsigned bytes
    EXPECT_EQ(visti, attesi);
    EXPECT_EQ(visti.back()[0], '\xe8');
    OrdineDiPrimaNellIndice(h, 2, Scorri(h));
    isamcl(h);
}

TEST_F(Isam, AtOrAfterWithPartialKeys) {
    int h = Nuovo();
    for (const char* cf : {"BBB", "DDD"})
        for (int n : {-2, 5, 7}) ASSERT_EQ(isamwa(h, Rec(cf, n).c_str()), 0);

    struct Caso { const char* cf; int n; char tipo; int rc; const char* atteso; } casi[] = {
        {"BBB", 0, ' ', 0, "BBB5"},        // the number set to 0 finds the first at or after 0
        {"BBB", -32768, ' ', 0, "BBB-2"},  // the lowest number: the code's first record
        {"BBB", 7, ' ', 0, "BBB7"},        // equal key parts, lower kind: the record itself
        {"BBB", 7, 'Q', 0, "DDD-2"},       // past the code's last record: the next code
        {"AAA", 32767, 'P', 0, "BBB-2"},
        {"DDD", 32767, ' ', -1, ""},       // nothing at or after
    };
    for (const auto& c : casi) {
        std::string b = Rec(c.cf, c.n, c.tipo);
        std::string prima = b;
        EXPECT_EQ(isamrg(h, b.data(), 0), c.rc) << c.cf << c.n;
        if (c.rc == 0) {
            EXPECT_EQ(b.substr(1, 3) + std::to_string(LeggiInt2(b, 17)), c.atteso);
        } else {
            EXPECT_EQ(get_iserrno(), isam::FineArchivio);
            EXPECT_EQ(b, prima);  // untouched
        }
    }
    isamcl(h);
}

TEST_F(Isam, ExactReadMissLeavesTheGapAsPosition) {
    int h = Nuovo();
    for (int n : {1, 3}) ASSERT_EQ(isamwa(h, Rec("AAA", n).c_str()), 0);
    std::string b = Rec("AAA", 2);
    const std::string prima = b;
    EXPECT_EQ(isamrk(h, b.data(), 0), -1);
    EXPECT_EQ(get_iserrno(), isam::ChiaveNonTrovata);
    EXPECT_EQ(b, prima);
    ASSERT_EQ(isamrn(h, b.data(), 0), 0);
    EXPECT_EQ(LeggiInt2(b, 17), 3);

    b = Rec("AAA", 2);
    EXPECT_EQ(isamrk(h, b.data(), 0), -1);
    ASSERT_EQ(isamrp(h, b.data(), 0), 0);
    EXPECT_EQ(LeggiInt2(b, 17), 1);

    b = Rec("AAA", 3);
    ASSERT_EQ(isamrk(h, b.data(), 0), 0);
    EXPECT_EQ(get_iserrno(), 0);
    isamcl(h);
}

TEST_F(Isam, EndsOfTheArchive) {
    int h = Nuovo();
    std::string b(kLun, 'x');
    const std::string vuoto = b;
    EXPECT_EQ(isamrf(h, b.data(), 0), -1);
    EXPECT_EQ(get_iserrno(), isam::FineArchivio);
    EXPECT_EQ(isamrl(h, b.data(), 0), -1);
    EXPECT_EQ(isamrn(h, b.data(), 0), -1);
    EXPECT_EQ(isamrp(h, b.data(), 0), -1);
    EXPECT_EQ(b, vuoto);

    for (int n : {1, 2}) ASSERT_EQ(isamwa(h, Rec("AAA", n).c_str()), 0);
    // Past the end stays past the end; one step back is the last record.
    ASSERT_EQ(isamrl(h, b.data(), 0), 0);
    EXPECT_EQ(isamrn(h, b.data(), 0), -1);
    EXPECT_EQ(get_iserrno(), isam::FineArchivio);
    EXPECT_EQ(isamrn(h, b.data(), 0), -1);
    ASSERT_EQ(isamrp(h, b.data(), 0), 0);
    EXPECT_EQ(LeggiInt2(b, 17), 2);
    // Before the beginning likewise.
    ASSERT_EQ(isamrf(h, b.data(), 0), 0);
    EXPECT_EQ(isamrp(h, b.data(), 0), -1);
    EXPECT_EQ(isamrp(h, b.data(), 0), -1);
    ASSERT_EQ(isamrn(h, b.data(), 0), 0);
    EXPECT_EQ(LeggiInt2(b, 17), 1);
    // Without a position, next starts from the first record and previous from the last.
    ASSERT_EQ(isamkey(h, 0), 0);
    ASSERT_EQ(isamrn(h, b.data(), 0), 0);
    EXPECT_EQ(LeggiInt2(b, 17), 1);
    ASSERT_EQ(isamkey(h, 0), 0);
    ASSERT_EQ(isamrp(h, b.data(), 0), 0);
    EXPECT_EQ(LeggiInt2(b, 17), 2);
    isamcl(h);
}

TEST_F(Isam, AddRewriteDelete) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1, 'P', 0, "", "prima").c_str()), 0);
    EXPECT_EQ(isamwa(h, Rec("AAA", 1, 'P', 0, "altra", "seconda").c_str()), -1);
    EXPECT_EQ(get_iserrno(), isam::ChiaveDuplicata);
    std::string b = Rec("AAA", 1);
    ASSERT_EQ(isamrk(h, b.data(), 0), 0);
    EXPECT_EQ(b.substr(38, 5), "prima");

    ASSERT_EQ(isamrw(h, Rec("AAA", 1, 'P', 9, "nuova", "seconda").c_str()), 0);
    b = Rec("AAA", 1);
    ASSERT_EQ(isamrk(h, b.data(), 0), 0);
    EXPECT_EQ(b.substr(38, 7), "seconda");
    // The rewrite moved the secondary keys too.
    ASSERT_EQ(isamkey(h, 2), 0);
    b = Rec("", 0, ' ', 0, "nuova");
    ASSERT_EQ(isamrk(h, b.data(), 0), 0);
    EXPECT_EQ(LeggiInt4(b, 20), 9);

    EXPECT_EQ(isamrw(h, Rec("BBB", 1).c_str()), -1);
    EXPECT_EQ(get_iserrno(), isam::RecordAssente);

    // A unique secondary index refuses a second record with its key, on add and on rewrite.
    ASSERT_EQ(isamwa(h, Rec("CCC", 1, 'P', 0, "unica").c_str()), 0);
    EXPECT_EQ(isamwa(h, Rec("DDD", 1, 'P', 0, "unica").c_str()), -1);
    EXPECT_EQ(get_iserrno(), isam::ChiaveDuplicata);
    EXPECT_EQ(isamrw(h, Rec("AAA", 1, 'P', 0, "unica").c_str()), -1);
    EXPECT_EQ(get_iserrno(), isam::ChiaveDuplicata);

    ASSERT_EQ(isamdr(h, Rec("AAA", 1).c_str()), 0);
    EXPECT_EQ(isamdr(h, Rec("AAA", 1).c_str()), -1);
    EXPECT_EQ(get_iserrno(), isam::RecordAssente);
    ASSERT_EQ(isamkey(h, 0), 0);
    b = Rec("AAA", 1);
    EXPECT_EQ(isamrk(h, b.data(), 0), -1);
    EXPECT_EQ(get_iserrno(), isam::ChiaveNonTrovata);
    isamcl(h);
}

TEST_F(Isam, DeletingTheCurrentRecordKeepsTheScanGoing) {
    int h = Nuovo();
    for (int n = 1; n <= 4; ++n) ASSERT_EQ(isamwa(h, Rec("AAA", n).c_str()), 0);
    std::string b(kLun, ' ');
    std::vector<int> visti;
    for (int rc = isamrf(h, b.data(), 0); rc == 0; rc = isamrn(h, b.data(), 0)) {
        visti.push_back(LeggiInt2(b, 17));
        if (LeggiInt2(b, 17) % 2 == 0) {
            ASSERT_EQ(isamdr(h, b.data()), 0);
        }
    }
    EXPECT_EQ(visti, (std::vector<int>{1, 2, 3, 4}));
    visti.clear();
    for (const auto& r : Scorri(h)) visti.push_back(LeggiInt2(r, 17));
    EXPECT_EQ(visti, (std::vector<int>{1, 3}));
    isamcl(h);
}

TEST_F(Isam, NamesInAnyCaseAndSeparatorReachOneFile) {
    int h = Nuovo("/usr/diz4/qp");
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    const std::string atteso = FileDi("/usr/diz4/qp").string();
    EXPECT_EQ(isam::Percorso(h), atteso);
    for (const char* nome : {"\\USR\\DIZ4\\QP", "/USR/diz4/Qp   ", "usr//diz4\\qp"}) {
        int h2 = isamoo(nome, "r", "m");
        ASSERT_GE(h2, 1) << nome;
        EXPECT_EQ(isam::Percorso(h2), atteso);
        std::string b = Rec("AAA", 1);
        EXPECT_EQ(isamrk(h2, b.data(), 0), 0);
        isamcl(h2);
    }
    // The full path as the resolver gives it is accepted too, and so are the paths built from
    // the data root, with or without the "usr" that stands for it.
    for (const std::string& nome : {suite::RisolviArchivio("/usr/diz4/qp")->string(),
                                    radice_.string() + "\\DIZ4\\qp", radice_.string() + "/usr/diz4/qp"}) {
        int h3 = isamoo(nome.c_str(), "r", "m");
        ASSERT_GE(h3, 1) << nome;
        EXPECT_EQ(isam::Percorso(h3), atteso) << nome;
        isamcl(h3);
    }
    isamcl(h);
}

// Names no file system should get: refused with 154 by every call, and nothing is made.
TEST_F(Isam, UnusableNamesAre154AndCreateNothing) {
    Nuovo();
    auto albero = [&] {
        std::vector<std::string> v;
        for (const auto& e : fs::recursive_directory_iterator(radice_)) v.push_back(e.path().string());
        std::sort(v.begin(), v.end());
        return v;
    };
    const auto prima = albero();
    const std::string nomi[] = {
        "/usr/diz4/q\np", "/usr/diz4/q\tp", "/usr/diz4/qp\n", "\n", "/usr/diz4/\x1b[2Jqp",
        "/usr/diz4/../diz4/qp", "/usr/diz4/a/../qp", "..", "/usr/red422/../qn",
        "/usr/diz4/" + std::string(5000, 'x'), "/usr/" + std::string(5000, 'x') + "/qp",
        "/usr/diz4/" + std::string(300, 'x'), "/usr/diz4/q\np|S_1", "/usr/diz4/" + std::string(300, 'x') + "|S_1",
        radice_.string() + "/diz4/q\tp", "/usr/usr/diz4/qp",
    };
    char arc[8192];
    for (const auto& n : nomi) {
        EXPECT_EQ(ais_build(n.c_str(), DefinizioneProva()), -1) << n;
        EXPECT_EQ(get_iserrno(), isam::NomeNonValido) << n;
        EXPECT_LT(isamoo(n.c_str(), "u", "m"), 0) << n;
        EXPECT_EQ(get_iserrno(), isam::NomeNonValido) << n;
        EXPECT_LT(RED_isamoo(n.c_str(), "u", "m"), 0) << n;
        EXPECT_EQ(get_iserrno(), isam::NomeNonValido) << n;
        EXPECT_EQ(RED_NomeArcAdeg(n.c_str(), arc, sizeof arc), -1) << n;
        EXPECT_EQ(get_iserrno(), isam::NomeNonValido) << n;
    }
    EXPECT_EQ(albero(), prima);
}

TEST_F(Isam, RefusedNames) {
    Nuovo();
    ASSERT_TRUE(fs::create_directories(radice_ / "fuori"));
    const char* nomi[] = {"/usr/../../fuori/qp", "../qp", "", "   ", "/usr/diz4/qp|S_1",
                          "/usr/diz4/qp|X_1"};
    for (const char* n : nomi) {
        EXPECT_LT(isamoo(n, "r", "m"), 0) << n;
        EXPECT_EQ(get_iserrno(), isam::NomeNonValido) << n;
    }
    EXPECT_LT(isamoo(nullptr, "r", "m"), 0);
    EXPECT_LT(ais_build("/../fuori", DefinizioneProva()), 0);
    EXPECT_EQ(get_iserrno(), isam::NomeNonValido);
    // A path under the root that climbs out of it.
    std::string p = (radice_ / "diz4/../../x").string();
    EXPECT_LT(isamoo(p.c_str(), "r", "m"), 0);
    EXPECT_LT(RED_isamoo("/usr/diz4/qp|S_x", "r", "m"), 0);
}

TEST_F(Isam, SimulationAndPreviousYearNames) {
    char modello[] = "/tmp/isam-prec-XXXXXX";
    ASSERT_NE(mkdtemp(modello), nullptr);
    fs::path prec = modello;
    suite::ImpostaRadiceAnnoPrecedente(prec);

    ASSERT_EQ(ais_build("/usr/diz4/qs|S_1", DefinizioneProva()), 0);
    EXPECT_TRUE(fs::exists(FileDi("/usr/diz4/qs|S_1")));
    EXPECT_LT(isamoo("/usr/diz4/qs|S_1", "r", "m"), 0);  // suffixes are for RED_isamoo
    int hs = RED_isamoo("/usr/diz4/qs|S_1", "u", "m");
    ASSERT_GE(hs, 1);
    ASSERT_EQ(isamwa(hs, Rec("SIM", 1).c_str()), 0);

    // Inside simulation 1 the current name reaches the simulation's archive.
    suite::ImpostaLivelloSimulazione(1);
    int hc = RED_isamoo("/usr/diz4/qs", "r", "m");
    ASSERT_GE(hc, 1);
    EXPECT_EQ(isam::Percorso(hc), isam::Percorso(hs));
    isamcl(hc);
    // The path RED_NomeArcAdeg gives opens the same archive, whatever the level.
    char arc[260];
    ASSERT_EQ(RED_NomeArcAdeg("/usr/diz4/qs", arc, sizeof arc), 0);
    EXPECT_EQ(std::string(arc) + ".db", FileDi("/usr/diz4/qs|S_1").string());
    suite::ImpostaLivelloSimulazione(0);
    for (auto apri : {&isamoo, &RED_isamoo}) {
        int h = apri(arc, "r", "m");
        ASSERT_GE(h, 1) << arc;
        EXPECT_EQ(isam::Percorso(h), isam::Percorso(hs));
        isamcl(h);
    }
    isamcl(hs);

    // The previous year's archives live under their own root.
    ASSERT_EQ(ais_build("/usr/red422/qn", DefinizioneProva()), 0);
    EXPECT_TRUE(fs::exists(FileDi("/usr/red422/qn")));
    EXPECT_EQ(FileDi("/usr/red422/qn").parent_path().parent_path(), prec);
    char dir[260];
    ASSERT_EQ(RED_NomeDirAdeg("/usr/red422", dir, sizeof dir), 0);
    EXPECT_EQ(std::string(dir), FileDi("/usr/red422/qn").parent_path().string());
    std::string nome = std::string(dir) + "/qn";
    int hp = RED_isamoo(nome.c_str(), "u", "m");
    ASSERT_GE(hp, 1) << nome;
    EXPECT_EQ(isam::Percorso(hp), FileDi("/usr/red422/qn").string());
    int hp2 = isamoo("\\USR\\RED422\\QN", "r", "m");
    ASSERT_GE(hp2, 1);
    EXPECT_EQ(isam::Percorso(hp2), isam::Percorso(hp));
    isamcl(hp2);
    isamcl(hp);

    // A buffer too small gives an empty text and a failure.
    char corto[8] = "xxxxxxx";
    EXPECT_EQ(RED_NomeDirAdeg("/usr/red422", corto, sizeof corto), -1);
    EXPECT_EQ(corto[0], '\0');
    EXPECT_EQ(RED_NomeArcAdeg("/../x", arc, sizeof arc), -1);
    EXPECT_EQ(arc[0], '\0');
    std::error_code ec;
    fs::remove_all(prec, ec);
}

TEST_F(Isam, MissingAndDamagedArchives) {
    EXPECT_LT(isamoo("/usr/diz4/nessuno", "r", "m"), 0);
    EXPECT_EQ(get_iserrno(), isam::ArchivioMancante);
    EXPECT_FALSE(fs::exists(FileDi("/usr/diz4/nessuno")));  // no silent creation

    const fs::path cartella = FileDi("/usr/diz4/x").parent_path();
    fs::create_directories(cartella);
    auto scrivi = [&](const char* nome, const std::string& contenuto) {
        std::ofstream(cartella / nome, std::ios::binary) << contenuto;
    };
    scrivi("vuoto.db", "");
    scrivi("testo.db", std::string(5000, 'z'));
    {
        // A sound SQLite database that is not an archive.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(FileDi("/usr/diz4/altro").c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    fs::create_directories(FileDi("/usr/diz4/cartella"));
    for (const char* nome : {"vuoto", "testo", "altro", "cartella"}) {
        std::string n = std::string("/usr/diz4/") + nome;
        const fs::path file = FileDi(n.c_str());
        auto prima = fs::is_regular_file(file) ? fs::file_size(file) : 0;
        EXPECT_LT(isamoo(n.c_str(), "u", "m"), 0) << nome;
        EXPECT_EQ(get_iserrno(), isam::ArchivioNonValido) << nome;
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(fs::file_size(file), prima) << nome;
        }
    }
    // ais_build does not replace what is there.
    EXPECT_LT(ais_build("/usr/diz4/testo", DefinizioneProva()), 0);
    EXPECT_EQ(get_iserrno(), isam::ArchivioEsistente);
    EXPECT_EQ(fs::file_size(FileDi("/usr/diz4/testo")), 5000u);
}

TEST_F(Isam, RecordsStoredShorterThanTheLengthAreDamage) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    std::string db = isam::Percorso(h);
    isamcl(h);
    sqlite3* c = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &c), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(c, "UPDATE rec SET data = x'4142'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(c);
    h = isamoo("/usr/diz4/qp", "r", "m");
    ASSERT_GE(h, 1);
    std::string b(kLun, '#');
    EXPECT_EQ(isamrf(h, b.data(), 0), -1);
    EXPECT_EQ(get_iserrno(), isam::ArchivioNonValido);
    EXPECT_EQ(b, std::string(kLun, '#'));
    isamcl(h);
}

TEST_F(Isam, ReadOnlyHandleRefusesWrites) {
    int hu = Nuovo();
    ASSERT_EQ(isamwa(hu, Rec("AAA", 1).c_str()), 0);
    int hr = isamoo("/usr/diz4/qp", "r", "m");
    ASSERT_GE(hr, 1);
    std::string r = Rec("AAA", 2);
    EXPECT_EQ(isamwa(hr, r.c_str()), -1);
    EXPECT_EQ(get_iserrno(), isam::SolaLettura);
    EXPECT_EQ(isamrw(hr, Rec("AAA", 1).c_str()), -1);
    EXPECT_EQ(get_iserrno(), isam::SolaLettura);
    EXPECT_EQ(isamdr(hr, Rec("AAA", 1).c_str()), -1);
    EXPECT_EQ(isam::InizioLotto(hr), -1);
    EXPECT_EQ(get_iserrno(), isam::SolaLettura);
    std::string b = Rec("AAA", 1);
    EXPECT_EQ(isamrk(hr, b.data(), 0), 0);
    isamcl(hr);
    isamcl(hu);
}

TEST_F(Isam, BadArguments) {
    int h = Nuovo();
    std::string b(kLun, ' ');
    EXPECT_EQ(isamrf(h + 1000, b.data(), 0), -1);
    EXPECT_EQ(get_iserrno(), isam::NonAperto);
    EXPECT_EQ(isamrf(h, nullptr, 0), -1);
    EXPECT_EQ(get_iserrno(), isam::ArgomentoErrato);
    EXPECT_EQ(isamwa(h, nullptr), -1);
    EXPECT_EQ(isamkey(h, 3), -1);
    EXPECT_EQ(get_iserrno(), isam::ArgomentoErrato);
    EXPECT_EQ(isamkey(h, -1), -1);
    EXPECT_EQ(isamkey(h, 2), 0);
    for (const char* modo : {"w", "", "ru"}) {
        EXPECT_LT(isamoo("/usr/diz4/qp", modo, "m"), 0) << modo;
        EXPECT_EQ(get_iserrno(), isam::ArgomentoErrato);
    }
    int hu = isamoo("/usr/diz4/qp", "U", nullptr);
    EXPECT_GE(hu, 1);
    isamcl(hu);
    // A closed handle stays closed: handles are not given out again.
    EXPECT_EQ(isamcl(h), 0);
    EXPECT_EQ(isamcl(h), -1);
    EXPECT_EQ(get_iserrno(), isam::NonAperto);
    int h2 = isamoo("/usr/diz4/qp", "u", "m");
    EXPECT_GT(h2, h);
    EXPECT_FALSE(isam::Aperto(h));
    EXPECT_EQ(isam::Definizione(h), nullptr);
    EXPECT_EQ(isam::LunghezzaRecord(h), -1);
    EXPECT_EQ(isam::LunghezzaRecord(h2), kLun);
    ASSERT_NE(isam::Definizione(h2), nullptr);
    EXPECT_EQ(isam::Definizione(h2)->indici.size(), 3u);
    EXPECT_TRUE(isam::Definizione(h2)->indici[1].duplicati);
    EXPECT_EQ(isam::Definizione(h2)->indici[0].segmenti[2].tipo, 1);
}

TEST_F(Isam, DefinitionsThatCannotWork) {
    auto base = DefinizioneProva();
    struct Caso { const char* nome; DefinizioneArchivio d; } casi[] = {
        {"nessun indice", {kLun, {}}},
        {"segmento oltre il record", {kLun, {{{{60, 5, 0}}, false}}}},
        {"intero di 3 byte", {kLun, {{{{0, 3, 1}}, false}}}},
        {"lungo di 2 byte", {kLun, {{{{0, 2, 2}}, false}}}},
        {"tipo ignoto", {kLun, {{{{0, 2, 9}}, false}}}},
        {"indice senza segmenti", {kLun, {{{}, false}}}},
        {"lunghezza nulla", {0, {{{{0, 1, 0}}, false}}}},
        {"sei indici", {kLun, std::vector<IndiceIsam>(6, base.indici[0])}},
        {"inizio negativo", {kLun, {{{{-1, 2, 0}}, false}}}},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(ais_build("/usr/diz4/x", c.d), -1) << c.nome;
        EXPECT_EQ(get_iserrno(), isam::ArgomentoErrato) << c.nome;
    }
    EXPECT_FALSE(fs::exists(FileDi("/usr/diz4/x")));
    // A primary index marked with duplicates is unique all the same.
    auto d = base;
    d.indici[0].duplicati = true;
    ASSERT_EQ(isam::Crea(FileDi("/usr/diz4/y"), d), 0);
    int h = isamoo("/usr/diz4/y", "u", "m");
    ASSERT_GE(h, 1);
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    EXPECT_EQ(isamwa(h, Rec("AAA", 1, 'P', 0, "altra").c_str()), -1);
    EXPECT_EQ(get_iserrno(), isam::ChiaveDuplicata);
    EXPECT_FALSE(isam::Definizione(h)->indici[0].duplicati);
    isamcl(h);
    EXPECT_EQ(isam::Crea(*suite::RisolviArchivio("/usr/diz4/y"), d), -1);
    EXPECT_EQ(get_iserrno(), isam::ArchivioEsistente);
}

TEST_F(Isam, TwoHandlesSeeEachOthersWrites) {
    int h1 = Nuovo();
    int h2 = isamoo("/usr/diz4/qp", "u", "m");
    ASSERT_GE(h2, 1);
    ASSERT_EQ(isamwa(h1, Rec("AAA", 1).c_str()), 0);
    std::string b = Rec("AAA", 1);
    ASSERT_EQ(isamrk(h2, b.data(), 0), 0);
    ASSERT_EQ(isamrw(h2, Rec("AAA", 1, 'P', 0, "", "da h2").c_str()), 0);
    b = Rec("AAA", 1);
    ASSERT_EQ(isamrk(h1, b.data(), 0), 0);
    EXPECT_EQ(b.substr(38, 5), "da h2");
    // Positions are the handles' own.
    ASSERT_EQ(isamwa(h2, Rec("AAA", 2).c_str()), 0);
    ASSERT_EQ(isamrf(h1, b.data(), 0), 0);
    ASSERT_EQ(isamrl(h2, b.data(), 0), 0);
    ASSERT_EQ(isamrn(h1, b.data(), 0), 0);
    EXPECT_EQ(LeggiInt2(b, 17), 2);
    EXPECT_EQ(isamrn(h2, b.data(), 0), -1);
    isamcl(h1);
    // The other handle keeps working after the first closed.
    ASSERT_EQ(isamrf(h2, b.data(), 0), 0);
    isamcl(h2);
}

// The print a cache keeps an archive's contents by: the same while nothing is written, another
// after a record of this process is added (in a batch too, before its commit) and after another
// connection commits anything; unknown for a handle that is not open.
TEST_F(Isam, TheArchivesPrintFollowsItsWrites) {
    const int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    const isam::Impronta prima = isam::ImprontaArchivio(h);
    ASSERT_NE(prima.connessione, 0u);
    EXPECT_EQ(isam::ImprontaArchivio(h), prima);
    ASSERT_EQ(isamwa(h, Rec("AAA", 2).c_str()), 0);
    const isam::Impronta aggiunto = isam::ImprontaArchivio(h);
    EXPECT_FALSE(aggiunto == prima);
    EXPECT_EQ(aggiunto.versione, prima.versione);
    {
        isam::LottoComune lotto;
        ASSERT_EQ(isamwa(h, Rec("AAA", 3).c_str()), 0);
        EXPECT_GT(isam::ImprontaArchivio(h).ultimo, aggiunto.ultimo);
        ASSERT_EQ(lotto.Conferma(), 0);
    }
    const isam::Impronta confermato = isam::ImprontaArchivio(h);
    EXPECT_GT(confermato.ultimo, aggiunto.ultimo);
    // Another connection's commit changes no record this process would count as added.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(isam::Percorso(h).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO meta VALUES('prova', 'x')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const isam::Impronta altrui = isam::ImprontaArchivio(h);
    EXPECT_FALSE(altrui == confermato);
    EXPECT_EQ(altrui.ultimo, confermato.ultimo);
    EXPECT_EQ(isam::ImprontaArchivio(h), altrui);
    isamcl(h);
    EXPECT_FALSE(isam::ImprontaArchivio(h) == isam::ImprontaArchivio(h));
}

// Asked again inside one batch, the print stays while nothing is written and moves with every
// record added; a dropped batch's additions taken back move it too, also for a later batch whose
// first write was refused and so changed nothing.
TEST_F(Isam, TheArchivesPrintInABatchFollowsItsWritesAndItsEnd) {
    const int h = Nuovo();
    EXPECT_NE(isam::ImprontaArchivio(h).connessione, 0u);  // known before any write as well
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    const isam::Impronta prima = isam::ImprontaArchivio(h);
    isam::Impronta nelLotto;
    {
        isam::LottoComune lotto;
        ASSERT_EQ(isamwa(h, Rec("AAA", 2).c_str()), 0);
        nelLotto = isam::ImprontaArchivio(h);
        EXPECT_GT(nelLotto.ultimo, prima.ultimo);
        EXPECT_EQ(isam::ImprontaArchivio(h), nelLotto);
        ASSERT_EQ(isamwa(h, Rec("AAA", 3).c_str()), 0);
        EXPECT_GT(isam::ImprontaArchivio(h).ultimo, nelLotto.ultimo);
        ASSERT_EQ(lotto.Annulla(), 0);
    }
    EXPECT_EQ(isam::ImprontaArchivio(h).ultimo, prima.ultimo);
    {
        isam::LottoComune lotto;
        EXPECT_EQ(isamwa(h, Rec("AAA", 1).c_str()), -1);
        EXPECT_EQ(get_iserrno(), isam::ChiaveDuplicata);
        EXPECT_EQ(isam::ImprontaArchivio(h).ultimo, prima.ultimo);
        ASSERT_EQ(lotto.Annulla(), 0);
    }
    isamcl(h);
}

TEST_F(Isam, BatchCommitAndRollback) {
    int h = Nuovo();
    int h2 = isamoo("/usr/diz4/qp", "u", "m");
    ASSERT_EQ(isam::InizioLotto(h), 0);
    EXPECT_EQ(isam::InizioLotto(h2), -1);  // one batch per archive
    EXPECT_EQ(get_iserrno(), isam::LottoErrato);
    for (int n = 1; n <= 3; ++n) ASSERT_EQ(isamwa(h, Rec("AAA", n).c_str()), 0);
    ASSERT_EQ(isamwa(h2, Rec("BBB", 1).c_str()), 0);  // joins the batch
    EXPECT_EQ(Scorri(h).size(), 4u);                   // visible inside the process
    // A failed write inside the batch leaves the rest of it alone.
    EXPECT_EQ(isamwa(h, Rec("AAA", 1).c_str()), -1);
    EXPECT_EQ(get_iserrno(), isam::ChiaveDuplicata);
    ASSERT_EQ(isam::AnnullaLotto(h), 0);
    EXPECT_TRUE(Scorri(h).empty());

    ASSERT_EQ(isam::InizioLotto(h), 0);
    for (int n = 1; n <= 3; ++n) ASSERT_EQ(isamwa(h, Rec("AAA", n).c_str()), 0);
    ASSERT_EQ(isam::ConfermaLotto(h2), 0);
    EXPECT_EQ(isam::ConfermaLotto(h), -1);
    EXPECT_EQ(get_iserrno(), isam::LottoErrato);
    EXPECT_EQ(isam::AnnullaLotto(h), -1);
    isamcl(h);
    isamcl(h2);
    h = isamoo("/usr/diz4/qp", "u", "m");
    EXPECT_EQ(Scorri(h).size(), 3u);

    // A batch left open when the archive closes is dropped.
    ASSERT_EQ(isam::InizioLotto(h), 0);
    ASSERT_EQ(isamwa(h, Rec("ZZZ", 1).c_str()), 0);
    isamcl(h);
    h = isamoo("/usr/diz4/qp", "r", "m");
    EXPECT_EQ(Scorri(h).size(), 3u);
    isamcl(h);
}

TEST_F(Isam, LocksBetweenHandlesOfOneProcess) {
    int h1 = Nuovo();
    int h2 = isamoo("/usr/diz4/qp", "u", "m");
    for (int n = 1; n <= 2; ++n) ASSERT_EQ(isamwa(h1, Rec("AAA", n).c_str()), 0);
    std::string b = Rec("AAA", 1);
    ASSERT_EQ(isamrk(h1, b.data(), 1), 0);
    b = Rec("AAA", 2);
    ASSERT_EQ(isamrk(h1, b.data(), 1), 0);  // locks accumulate
    ASSERT_EQ(isamrk(h1, b.data(), 1), 0);  // and may be taken again

    for (int n = 1; n <= 2; ++n) {
        std::string c = Rec("AAA", n);
        const std::string prima = c;
        EXPECT_EQ(isamrk(h2, c.data(), 1), -1);
        EXPECT_EQ(get_iserrno(), isam::RecordBloccato);
        EXPECT_EQ(c, prima);
        EXPECT_EQ(isamrk(h2, c.data(), 0), 0);  // a plain read ignores locks
    }
    // The scan with lock stops on the locked record and does not move.
    ASSERT_EQ(isamrf(h2, b.data(), 0), 0);
    EXPECT_EQ(isamrn(h2, b.data(), 1), -1);
    EXPECT_EQ(get_iserrno(), isam::RecordBloccato);
    // The process's own writes are not stopped by its own locks.
    EXPECT_EQ(isamrw(h2, Rec("AAA", 1, 'P', 0, "", "scritto").c_str()), 0);

    ASSERT_EQ(isam::Sblocca(h1), 0);
    b = Rec("AAA", 1);
    ASSERT_EQ(isamrk(h2, b.data(), 1), 0);
    b = Rec("AAA", 1);
    EXPECT_EQ(isamrk(h1, b.data(), 1), -1);
    isamcl(h2);  // closing releases
    EXPECT_EQ(isamrk(h1, b.data(), 1), 0);
    isamcl(h1);
}

// A scan keeps stepping on one statement between calls: every write through any handle of the
// process must still show up in it, in a batch or not, on either kind of index.
TEST_F(Isam, AScanSeesTheWritesMadeThroughAnotherHandleOnTheWay) {
    struct Caso {
        bool lotto;
        int indice;  // 0 unique primary key, 1 with duplicates (all records in one class)
    };
    for (Caso c : {Caso{false, 0}, Caso{true, 0}, Caso{false, 1}, Caso{true, 1}}) {
        SCOPED_TRACE("lotto " + std::to_string(c.lotto) + " indice " + std::to_string(c.indice));
        int h1 = Nuovo();
        int h2 = isamoo("/usr/diz4/qp", "u", "m");
        for (int n : {1, 3, 5, 7, 9}) ASSERT_EQ(isamwa(h1, Rec("AAA", n, 'P', 4).c_str()), 0);
        ASSERT_EQ(isamkey(h1, c.indice), 0);
        if (c.lotto) {
            ASSERT_EQ(isam::InizioLotto(h2), 0);
        }
        std::string b(kLun, ' ');
        ASSERT_EQ(isamrf(h1, b.data(), 0), 0);
        ASSERT_EQ(isamrn(h1, b.data(), 0), 0);
        EXPECT_EQ(LeggiInt2(b, 17), 3);
        ASSERT_EQ(isamwa(h2, Rec("AAA", 4, 'P', 4).c_str()), 0);
        ASSERT_EQ(isamdr(h2, Rec("AAA", 5).c_str()), 0);
        ASSERT_EQ(isamrw(h2, Rec("AAA", 7, 'P', 4, "", "nuovo").c_str()), 0);
        ASSERT_EQ(isamrn(h1, b.data(), 0), 0);
        EXPECT_EQ(LeggiInt2(b, 17), 4);
        ASSERT_EQ(isamrn(h1, b.data(), 0), 0);
        EXPECT_EQ(LeggiInt2(b, 17), 7);
        EXPECT_EQ(b.substr(38, 5), "nuovo");
        // A write between two steps backwards as well.
        ASSERT_EQ(isamrn(h1, b.data(), 0), 0);
        EXPECT_EQ(LeggiInt2(b, 17), 9);
        ASSERT_EQ(isamrp(h1, b.data(), 0), 0);
        EXPECT_EQ(LeggiInt2(b, 17), 7);
        ASSERT_EQ(isamwa(h2, Rec("AAA", 6, 'P', 4).c_str()), 0);
        ASSERT_EQ(isamdr(h2, Rec("AAA", 4).c_str()), 0);
        std::vector<int> indietro;
        while (isamrp(h1, b.data(), 0) == 0) indietro.push_back(LeggiInt2(b, 17));
        EXPECT_EQ(get_iserrno(), isam::FineArchivio);
        EXPECT_EQ(indietro, (std::vector<int>{6, 3, 1}));
        if (c.lotto) {
            ASSERT_EQ(isam::ConfermaLotto(h2), 0);
        }
        isamcl(h2);
        isamcl(h1);
        std::error_code ec;
        fs::remove_all(FileDi("/usr/diz4/qp").parent_path(), ec);
    }
}

TEST_F(Isam, AScanGoesOnWhenAnotherHandleDeletesTheRecordItStandsOn) {
    int h1 = Nuovo();
    int h2 = isamoo("/usr/diz4/qp", "u", "m");
    for (int n = 1; n <= 6; ++n) ASSERT_EQ(isamwa(h1, Rec("AAA", n).c_str()), 0);
    std::string b(kLun, ' ');
    std::vector<int> visti;
    for (int rc = isamrf(h1, b.data(), 0); rc == 0; rc = isamrn(h1, b.data(), 0)) {
        visti.push_back(LeggiInt2(b, 17));
        ASSERT_EQ(isamdr(h2, b.data()), 0);
    }
    EXPECT_EQ(get_iserrno(), isam::FineArchivio);
    EXPECT_EQ(visti, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(isamrf(h2, b.data(), 0), -1);
    isamcl(h2);
    isamcl(h1);
}

// A locked read that is refused in the middle of a scan leaves the position where it was.
TEST_F(Isam, ARefusedLockInAScanKeepsThePosition) {
    int h1 = Nuovo();
    int h2 = isamoo("/usr/diz4/qp", "r", "m");
    for (int n = 1; n <= 4; ++n) ASSERT_EQ(isamwa(h1, Rec("AAA", n).c_str()), 0);
    std::string b = Rec("AAA", 3);
    ASSERT_EQ(isamrk(h1, b.data(), 1), 0);
    ASSERT_EQ(isamrf(h2, b.data(), 0), 0);
    ASSERT_EQ(isamrn(h2, b.data(), 1), 0);
    EXPECT_EQ(LeggiInt2(b, 17), 2);
    EXPECT_EQ(isamrn(h2, b.data(), 1), -1);
    EXPECT_EQ(get_iserrno(), isam::RecordBloccato);
    EXPECT_EQ(LeggiInt2(b, 17), 2);
    ASSERT_EQ(isamrn(h2, b.data(), 0), 0);
    EXPECT_EQ(LeggiInt2(b, 17), 3);
    ASSERT_EQ(isamrn(h2, b.data(), 1), 0);
    EXPECT_EQ(LeggiInt2(b, 17), 4);
    isamcl(h2);
    isamcl(h1);
}

// A scan left standing gives its snapshot back: another connection can then empty the log.
TEST_F(Isam, AScanLeftStandingDoesNotHoldBackTheLog) {
    int h = Nuovo();
    for (int n = 1; n <= 3; ++n) ASSERT_EQ(isamwa(h, Rec("AAA", n).c_str()), 0);
    std::string b(kLun, ' ');
    ASSERT_EQ(isamrf(h, b.data(), 0), 0);
    ASSERT_EQ(isamrn(h, b.data(), 0), 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(isam::Percorso(h).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // A commit after the scan's snapshot: the log cannot be emptied while someone reads before it.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO meta VALUES('prova', 'x')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    int rc = SQLITE_BUSY;
    for (int i = 0; i < 100 && rc != SQLITE_OK; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    EXPECT_EQ(rc, SQLITE_OK);
    sqlite3_close(db);
    // And the scan goes on from where it stood.
    ASSERT_EQ(isamrn(h, b.data(), 0), 0);
    EXPECT_EQ(LeggiInt2(b, 17), 3);
    isamcl(h);
}

// However the watcher stands when a snapshot is left standing (asleep after a quiet while, going
// round after scans that ended by themselves, or meant to look later than a transaction that a
// batch of reads holds for its next group must end), the snapshot is given back: another
// connection can empty the log soon after the hold, and the reads then go on as before.
TEST_F(Isam, EverySnapshotLeftStandingIsGivenBackWhateverTheWatcherWasWaitingFor) {
    int h = Nuovo();
    int altra = Nuovo("/usr/diz4/qq");
    for (int n = 1; n <= 3; ++n) {
        ASSERT_EQ(isamwa(h, Rec("AAA", n).c_str()), 0);
        ASSERT_EQ(isamwa(altra, Rec("AAA", n).c_str()), 0);
    }
    using Ms = std::chrono::milliseconds;
    // Until `db` lets another connection empty its log: the time taken, or -1 past two seconds.
    auto liberato = [](const std::string& file) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "INSERT OR REPLACE INTO meta VALUES('prova', 'x')", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        const auto inizio = std::chrono::steady_clock::now();
        long ms = -1;
        while (std::chrono::steady_clock::now() - inizio < std::chrono::seconds(2)) {
            if (sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK) {
                ms = static_cast<long>(std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - inizio).count());
                break;
            }
            std::this_thread::sleep_for(Ms(2));
        }
        sqlite3_close(db);
        return ms;
    };
    std::string b(kLun, ' ');
    struct Caso {
        const char* nome;
        std::function<void()> prima;  // how the watcher stands before the snapshot is left
        bool nelLotto;                // a transaction held for the next group, or a scan
    };
    const std::vector<Caso> casi = {
        {"asleep after a quiet while", [] { std::this_thread::sleep_for(Ms(120)); }, false},
        {"going round after scans that ended",
         [&] {
             for (int i = 0; i < 5; ++i) {
                 ASSERT_EQ(isamrf(altra, b.data(), 0), 0);
                 ASSERT_EQ(isamrn(altra, b.data(), 0), 0);
                 ASSERT_EQ(isamrk(altra, b.data(), 0), 0);  // a read by key ends the scan
                 std::this_thread::sleep_for(Ms(3));
             }
         },
         false},
        {"a transaction held for the next group, begun before a later scan", [] {}, true},
        {"a transaction held for the next group, the watcher asleep", [] { std::this_thread::sleep_for(Ms(120)); },
         true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        caso.prima();
        if (!caso.nelLotto) {
            ASSERT_EQ(isamrf(h, b.data(), 0), 0);
            ASSERT_EQ(isamrn(h, b.data(), 0), 0);
            EXPECT_GE(liberato(isam::Percorso(h)), 0);
            ASSERT_EQ(isamrn(h, b.data(), 0), 0);
            EXPECT_EQ(LeggiInt2(b, 17), 3);
            continue;
        }
        // A group held on by the next one (on a machine so loaded that the moment passes, a few
        // tries) leaves its transaction, begun by the first, to wait again: its deadline comes
        // before that of a scan of another archive begun in the second and left standing.
        isam::LottoLetture lotto;
        bool ripresa = false;
        for (int prova = 0; prova < 5 && !ripresa; ++prova) {
            uint64_t vista = 0;
            {
                isam::Letture gruppo;
                ASSERT_EQ(isamrf(h, b.data(), 0), 0);
                ASSERT_EQ(isamrn(h, b.data(), 0), 0);
                vista = isam::VistaLetture(h);
            }
            isam::Letture gruppo;
            ASSERT_EQ(isamrf(h, b.data(), 0), 0);
            ripresa = isam::VistaLetture(h) == vista;
            ASSERT_EQ(isamrf(altra, b.data(), 0), 0);
            ASSERT_EQ(isamrn(altra, b.data(), 0), 0);
        }
        EXPECT_TRUE(ripresa);
        EXPECT_GE(liberato(isam::Percorso(h)), 0);
        EXPECT_GE(liberato(isam::Percorso(altra)), 0);
        isam::Letture gruppo;
        std::string k = Rec("AAA", 3);
        ASSERT_EQ(isamrk(h, k.data(), 0), 0);
        EXPECT_EQ(LeggiInt2(k, 17), 3);
    }
    isamcl(altra);
    isamcl(h);
}

// A transaction that a batch of reads holds for its next group, begun on an emptied log, reads the
// database file alone: another connection's TRUNCATE checkpoint then empties the log under it
// whenever nothing was committed since (there is nothing in the log it could read), and is refused
// once something was, until the transaction ends. Whatever the other connection did in between,
// the next group reads the archive as it now stands.
TEST_F(Isam, AnotherConnectionsCheckpointUnderAHeldTransactionLeavesTheNextGroupReadingTheArchiveAsItStands) {
    int h = Nuovo();
    for (int n = 1; n <= 3; ++n) ASSERT_EQ(isamwa(h, Rec("AAA", n).c_str()), 0);
    std::string b(kLun, ' ');
    auto contati = [&] {
        int n = 0;
        for (int rc = isamrf(h, b.data(), 0); rc == 0; rc = isamrn(h, b.data(), 0)) ++n;
        return n;
    };
    sqlite3* altra = nullptr;
    ASSERT_EQ(sqlite3_open_v2(isam::Percorso(h).c_str(), &altra, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    auto tronca = [&] { return sqlite3_wal_checkpoint_v2(altra, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr); };
    auto togli = [&] { ASSERT_EQ(sqlite3_exec(altra, "DELETE FROM rec WHERE k0 = (SELECT max(k0) FROM rec)", nullptr, nullptr, nullptr), SQLITE_OK); };
    struct Caso {
        const char* nome;
        bool prima, togliere, dopo;  // a checkpoint before the other connection's delete, the delete, one after
        int attesi;
    };
    const Caso casi[] = {
        {"a checkpoint alone", true, false, false, 3},
        {"a delete, then a checkpoint", false, true, true, 2},
        {"a checkpoint, a delete, another checkpoint", true, true, true, 1},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ASSERT_EQ(tronca(), SQLITE_OK);  // nothing reads: the log is emptied
        const int primi = contati();
        isam::LottoLetture lotto;
        bool tenuta = false;
        for (int prova = 0; prova < 5 && !tenuta; ++prova) {
            uint64_t vista = 0;
            {
                isam::Letture gruppo;
                EXPECT_EQ(contati(), primi);
                vista = isam::VistaLetture(h);
            }
            // Held: the next group, begun at once, reads on in the same transaction.
            isam::Letture gruppo;
            ASSERT_EQ(isamrf(h, b.data(), 0), 0);
            tenuta = isam::VistaLetture(h) == vista;
        }
        ASSERT_TRUE(tenuta);
        {
            isam::Letture gruppo;
            ASSERT_EQ(isamrf(h, b.data(), 0), 0);
        }
        if (caso.prima) EXPECT_EQ(tronca(), SQLITE_OK);
        if (caso.togliere) togli();
        if (caso.dopo && caso.togliere) EXPECT_EQ(tronca(), SQLITE_BUSY);  // the held transaction reads the file
        isam::Letture gruppo;
        EXPECT_EQ(contati(), caso.attesi);
    }
    sqlite3_close(altra);
    isamcl(h);
}

// A child forked while a scan is open, with the thread that ends scans running, gets an
// archive table of its own and works; what it writes is seen by the parent's scan.
TEST_F(Isam, AForkDuringAScanLeavesTheChildWorking) {
    int h = Nuovo();
    int h2 = isamoo("/usr/diz4/qp", "r", "m");
    for (int n = 1; n <= 3; ++n) ASSERT_EQ(isamwa(h, Rec("AAA", n).c_str()), 0);
    std::string b(kLun, ' ');
    // The child adds record n and ends.
    auto figlio = [&](int n) {
        pid_t pid = fork();
        if (pid == 0) {
            int esito = 1;
            if (isamrn(h, b.data(), 0) == -1 && get_iserrno() == isam::NonAperto) {
                int hf = isamoo("/usr/diz4/qp", "u", "m");
                int contati = 0;
                for (int r = isamrf(hf, b.data(), 0); r == 0; r = isamrn(hf, b.data(), 0)) ++contati;
                if (contati == n - 1 && isamwa(hf, Rec("AAA", n).c_str()) == 0) esito = 0;
                isamcl(hf);
            }
            ::_exit(esito);
        }
        int st = 0;
        return pid > 0 && waitpid(pid, &st, 0) == pid && WIFEXITED(st) && WEXITSTATUS(st) == 0;
    };
    ASSERT_EQ(isamrf(h, b.data(), 0), 0);
    ASSERT_EQ(isamrn(h, b.data(), 0), 0);
    ASSERT_TRUE(figlio(4));
    // Another handle's read does not run in the scan's snapshot.
    std::string c = Rec("AAA", 4);
    EXPECT_EQ(isamrk(h2, c.data(), 0), 0);
    for (int n : {3, 4}) {
        ASSERT_EQ(isamrn(h, b.data(), 0), 0);
        EXPECT_EQ(LeggiInt2(b, 17), n);
    }
    // A scan that goes on by itself sees the other process's write a moment later.
    ASSERT_EQ(isamrf(h, b.data(), 0), 0);
    ASSERT_EQ(isamrn(h, b.data(), 0), 0);
    ASSERT_TRUE(figlio(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::vector<int> visti;
    while (isamrn(h, b.data(), 0) == 0) visti.push_back(LeggiInt2(b, 17));
    EXPECT_EQ(visti, (std::vector<int>{3, 4, 5}));
    isamcl(h2);
    isamcl(h);
}

TEST(IsamDescrizioni, EveryCodeHasItsText) {
    for (int c : {0, 100, 101, 102, 107, 111, 131, 141, 142, 150, 151, 152, 153, 154, 155})
        EXPECT_STRNE(isam::DescrizioneErrore(c), "Errore sconosciuto") << c;
    EXPECT_STREQ(isam::DescrizioneErrore(142), "Fine archivio");
}

}  // namespace

namespace {

TEST_F(Isam, ThreadsShareTheHandleTable) {
    int h0 = Nuovo();
    isamcl(h0);
    constexpr int kThread = 4, kPerThread = 50;
    std::vector<std::thread> tt;
    std::vector<int> errori(kThread, 0);
    for (int t = 0; t < kThread; ++t) {
        tt.emplace_back([t, &errori] {
            int h = isamoo("/usr/diz4/qp", "u", "m");
            if (h < 1) {
                ++errori[static_cast<size_t>(t)];
                return;
            }
            std::string cf(1, 'T');
            cf += std::to_string(t);
            for (int n = 0; n < kPerThread; ++n) {
                if (isamwa(h, Rec(cf, n).c_str()) != 0) ++errori[static_cast<size_t>(t)];
                std::string b = Rec(cf, n);
                if (isamrk(h, b.data(), 0) != 0 || get_iserrno() != 0) ++errori[static_cast<size_t>(t)];
                // Each thread sees its own last error.
                b = Rec(cf, -1);
                if (isamrk(h, b.data(), 0) != -1 || get_iserrno() != isam::ChiaveNonTrovata)
                    ++errori[static_cast<size_t>(t)];
            }
            isamcl(h);
        });
    }
    for (auto& t : tt) t.join();
    EXPECT_EQ(errori, std::vector<int>(kThread, 0));
    int h = isamoo("/usr/diz4/qp", "r", "m");
    EXPECT_EQ(Scorri(h).size(), static_cast<size_t>(kThread * kPerThread));
    isamcl(h);
}

// Threads that open, key and close handles at once, each call a short hold of the table's lock,
// never get the same number nor lose or find one another's handles.
TEST_F(Isam, ThreadsOpeningAndClosingAtOnceKeepTheirOwnHandles) {
    isamcl(Nuovo());
    ASSERT_EQ(ais_build("/usr/diz4/altro", DefinizioneProva()), 0);
    constexpr int kThread = 8, kGiri = 1500;
    std::vector<std::vector<int>> presi(kThread);
    std::vector<int> errori(kThread, 0);
    std::vector<std::thread> tt;
    for (int t = 0; t < kThread; ++t) {
        tt.emplace_back([t, &presi, &errori] {
            auto& mie = presi[static_cast<size_t>(t)];
            int& e = errori[static_cast<size_t>(t)];
            for (int n = 0; n < kGiri; ++n) {
                const int h = isamoo(n % 3 ? "/usr/diz4/qp" : "/usr/diz4/altro", n % 2 ? "u" : "r", "m");
                if (h < 1) {
                    ++e;
                    continue;
                }
                mie.push_back(h);
                if (isamkey(h, 1) != 0 || isamkey(h, 0) != 0) ++e;
                if (isamcl(h) != 0) ++e;
                if (isamcl(h) != -1 || get_iserrno() != isam::NonAperto) ++e;
            }
        });
    }
    for (auto& t : tt) t.join();
    EXPECT_EQ(errori, std::vector<int>(kThread, 0));
    std::vector<int> tutti;
    for (const auto& mie : presi) tutti.insert(tutti.end(), mie.begin(), mie.end());
    std::sort(tutti.begin(), tutti.end());
    EXPECT_EQ(std::adjacent_find(tutti.begin(), tutti.end()), tutti.end()) << "a handle given twice";
}

// Many handles open at once, closed in a scrambled order while new ones open: every open handle
// keeps reaching its archive and every closed one stays closed.
TEST_F(Isam, ManyHandlesOpenAndCloseInAnyOrder) {
    isamcl(Nuovo());
    std::vector<int> aperte, chiuse;
    unsigned seme = 12345;
    auto caso = [&seme](size_t n) {
        seme = seme * 1103515245u + 12345u;
        return static_cast<size_t>(seme >> 8) % n;
    };
    auto controlla = [&] {
        for (int h : aperte) ASSERT_EQ(isam::LunghezzaRecord(h), kLun) << h;
        for (int h : chiuse) ASSERT_FALSE(isam::Aperto(h)) << h;
    };
    for (const auto& [apri, chiudi] : std::vector<std::pair<int, int>>{{300, 200}, {200, 250}, {90, 140}}) {
        for (int i = 0; i < apri; ++i) {
            const int h = isamoo("/usr/diz4/qp", i % 2 ? "r" : "u", "m");
            ASSERT_GE(h, 1);
            aperte.push_back(h);
        }
        controlla();
        for (int i = 0; i < chiudi; ++i) {
            const size_t k = caso(aperte.size());
            ASSERT_EQ(isamcl(aperte[k]), 0);
            chiuse.push_back(aperte[k]);
            aperte.erase(aperte.begin() + static_cast<std::ptrdiff_t>(k));
            if (i % 16 == 0) controlla();
        }
        controlla();
    }
    EXPECT_TRUE(aperte.empty());
    EXPECT_EQ(isamcl(chiuse.front()), -1);
    EXPECT_EQ(get_iserrno(), isam::NonAperto);
}

}  // namespace
