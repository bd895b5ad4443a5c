// The syncs of the common batches, and what a machine that stops keeps of them. A file layer in
// front of SQLite's own counts every sync that the archives, their logs and the journal of the
// batches ask for; and, while a test wants it, it copies each file as it stands at each of its
// syncs into a second folder: that folder is what the disk holds when the machine stops, every
// write after a file's last sync being lost.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "guasti_disco.h"
#include "isam/pagina.h"
#include "isam_fixture.h"

namespace fs = std::filesystem;

namespace {

// ---- the file layer in front of SQLite's

namespace strato {

sqlite3_vfs* vero = nullptr;
sqlite3_vfs proprio{};
std::atomic<long> sincronie{0};
// While set: the files under `radice` are copied under `disco` at each of their syncs.
std::string radice, disco;

struct File {
    sqlite3_file base;
    sqlite3_file* vero;
    char nome[512];
};
sqlite3_file* V(sqlite3_file* f) { return reinterpret_cast<File*>(f)->vero; }

// The file as it stands, into the folder of what the disk holds.
void Copia(File* f) {
    if (radice.empty() || !isam::pagina::Sotto(f->nome, radice)) return;
    const std::string rel = std::string(f->nome).substr(radice.size());
    sqlite3_int64 n = 0;
    if (f->vero->pMethods->xFileSize(f->vero, &n) != SQLITE_OK) return;
    std::string b(static_cast<size_t>(n), '\0');
    for (sqlite3_int64 p = 0; p < n;) {
        const int pezzo = static_cast<int>(std::min<sqlite3_int64>(n - p, 65536));
        if (f->vero->pMethods->xRead(f->vero, b.data() + p, pezzo, p) != SQLITE_OK) return;
        p += pezzo;
    }
    const fs::path dove = fs::path(disco + rel);
    fs::create_directories(dove.parent_path());
    std::ofstream o(dove, std::ios::binary | std::ios::trunc);
    o.write(b.data(), static_cast<std::streamsize>(b.size()));
}

int Close(sqlite3_file* f) {
    const int rc = V(f)->pMethods ? V(f)->pMethods->xClose(V(f)) : SQLITE_OK;
    return rc;
}
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 p) { return V(f)->pMethods->xRead(V(f), b, n, p); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 p) { return V(f)->pMethods->xWrite(V(f), b, n, p); }
int Truncate(sqlite3_file* f, sqlite3_int64 n) { return V(f)->pMethods->xTruncate(V(f), n); }
int Sync(sqlite3_file* f, int flags) {
    ++sincronie;
    const int rc = V(f)->pMethods->xSync(V(f), flags);
    if (rc == SQLITE_OK) Copia(reinterpret_cast<File*>(f));
    return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* n) { return V(f)->pMethods->xFileSize(V(f), n); }
int Lock(sqlite3_file* f, int l) { return V(f)->pMethods->xLock(V(f), l); }
int Unlock(sqlite3_file* f, int l) { return V(f)->pMethods->xUnlock(V(f), l); }
int CheckReservedLock(sqlite3_file* f, int* r) { return V(f)->pMethods->xCheckReservedLock(V(f), r); }
int FileControl(sqlite3_file* f, int op, void* a) { return V(f)->pMethods->xFileControl(V(f), op, a); }
int SectorSize(sqlite3_file* f) { return V(f)->pMethods->xSectorSize(V(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return V(f)->pMethods->xDeviceCharacteristics(V(f)); }
int ShmMap(sqlite3_file* f, int i, int n, int w, void volatile** p) {
    return V(f)->pMethods->xShmMap ? V(f)->pMethods->xShmMap(V(f), i, n, w, p) : SQLITE_IOERR_SHMMAP;
}
int ShmLock(sqlite3_file* f, int o, int n, int fl) {
    return V(f)->pMethods->xShmLock ? V(f)->pMethods->xShmLock(V(f), o, n, fl) : SQLITE_IOERR_SHMLOCK;
}
void ShmBarrier(sqlite3_file* f) {
    if (V(f)->pMethods->xShmBarrier) V(f)->pMethods->xShmBarrier(V(f));
}
int ShmUnmap(sqlite3_file* f, int d) { return V(f)->pMethods->xShmUnmap ? V(f)->pMethods->xShmUnmap(V(f), d) : SQLITE_OK; }
int Fetch(sqlite3_file* f, sqlite3_int64 p, int n, void** pp) {
    *pp = nullptr;
    return V(f)->pMethods->iVersion >= 3 && V(f)->pMethods->xFetch ? V(f)->pMethods->xFetch(V(f), p, n, pp) : SQLITE_OK;
}
int Unfetch(sqlite3_file* f, sqlite3_int64 p, void* q) {
    return V(f)->pMethods->iVersion >= 3 && V(f)->pMethods->xUnfetch ? V(f)->pMethods->xUnfetch(V(f), p, q) : SQLITE_OK;
}

const sqlite3_io_methods kMetodi = {3,         Close,       Read,     Write,      Truncate,   Sync,
                                    FileSize,  Lock,        Unlock,   CheckReservedLock, FileControl, SectorSize,
                                    DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename nome, sqlite3_file* f, int flags, int* uscita) {
    auto* p = reinterpret_cast<File*>(f);
    p->vero = reinterpret_cast<sqlite3_file*>(p + 1);
    std::memset(p->vero, 0, static_cast<size_t>(vero->szOsFile));
    std::snprintf(p->nome, sizeof p->nome, "%s", nome ? nome : "");
    const int rc = vero->xOpen(vero, nome, p->vero, flags, uscita);
    p->base.pMethods = p->vero->pMethods ? &kMetodi : nullptr;
    return rc;
}

// Made the default file layer of the process; its calls go on to the one it stands in front of.
void Installa() {
    if (vero) return;
    vero = sqlite3_vfs_find(nullptr);
    proprio = *vero;
    proprio.szOsFile = static_cast<int>(sizeof(File)) + vero->szOsFile;
    proprio.zName = "sincronie-contate";
    proprio.pNext = nullptr;
    proprio.xOpen = Open;
    proprio.xDelete = [](sqlite3_vfs*, const char* n, int d) { return vero->xDelete(vero, n, d); };
    proprio.xAccess = [](sqlite3_vfs*, const char* n, int fl, int* r) { return vero->xAccess(vero, n, fl, r); };
    proprio.xFullPathname = [](sqlite3_vfs*, const char* n, int l, char* o) { return vero->xFullPathname(vero, n, l, o); };
    proprio.xSetSystemCall = [](sqlite3_vfs*, const char* n, sqlite3_syscall_ptr p) { return vero->xSetSystemCall(vero, n, p); };
    proprio.xGetSystemCall = [](sqlite3_vfs*, const char* n) { return vero->xGetSystemCall(vero, n); };
    proprio.xNextSystemCall = [](sqlite3_vfs*, const char* n) { return vero->xNextSystemCall(vero, n); };
    sqlite3_vfs_register(&proprio, 1);
}

}  // namespace strato

class Sincronie : public RadiceTemporanea {
protected:
    void SetUp() override {
        strato::Installa();
        RadiceTemporanea::SetUp();
    }
    void TearDown() override {
        strato::radice.clear();
        RadiceTemporanea::TearDown();
    }
    // The archives of a batch of `n` archives: the register and quadri as the 730 import writes them.
    static std::vector<std::string> Archivi(int n) {
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i) v.push_back((i % 2 ? "/usr/base/sinc_" : "/usr/diz4/sinc_") + std::to_string(i));
        return v;
    }
    void Posa(const std::vector<std::string>& archivi) {
        for (const auto& a : archivi) ASSERT_EQ(ais_build(a.c_str(), DefinizioneProva()), 0) << a << " " << get_iserrno();
    }
    // Batch `k`: one record in each archive (in a common batch when there are more than one). 0, or
    // the error.
    static int Lotto(const std::vector<std::string>& archivi, int k) {
        if (isam::InizioLottoComune() != 0) return get_iserrno();
        for (const auto& a : archivi) {
            const int h = isamoo(a.c_str(), "u", "m");
            if (h < 1 || isamwa(h, Rec("LOTTO", k).c_str()) != 0) {
                const int e = get_iserrno();
                if (h >= 1) isamcl(h);
                isam::AnnullaLottoComune();
                return e;
            }
            isamcl(h);
        }
        return isam::ConfermaLottoComune() == 0 ? 0 : get_iserrno();
    }
    // The batches each archive holds.
    static std::vector<std::set<int>> Presenti(const std::vector<std::string>& archivi) {
        std::vector<std::set<int>> v;
        for (const auto& a : archivi) {
            std::set<int> s;
            const int h = isamoo(a.c_str(), "r", "m");
            EXPECT_GE(h, 1) << a << " " << get_iserrno();
            std::string b(kLun, '\0');
            for (int rc = h >= 1 ? isamrf(h, b.data(), 0) : -1; rc == 0; rc = isamrn(h, b.data(), 0)) s.insert(LeggiInt2(b, 17));
            if (h >= 1) isamcl(h);
            v.push_back(std::move(s));
        }
        return v;
    }
};

// A common batch over several archives is stored with at most three syncs, over a run of batches
// as an import writes them; a batch of one archive has its commit synced before it is told stored.
TEST_F(Sincronie, ABatchOverSeveralArchivesTakesAtMostThreeSyncsAndOneOfOneArchiveSyncsItsCommit) {
    struct Caso {
        int archivi;
        double massimo, minimo;  // syncs per batch
    };
    const Caso casi[] = {{2, 3.0, 1.0}, {5, 3.0, 1.0}, {1, 2.0, 1.0}};
    constexpr int kLotti = 48;
    int giro = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.archivi);
        suite::ImpostaRadiceDati(radice_ / ("giro" + std::to_string(giro++)));
        const auto archivi = Archivi(c.archivi);
        Posa(archivi);
        ASSERT_EQ(Lotto(archivi, 0), 0);  // the journal and the logs made
        const long prima = strato::sincronie.load();
        for (int k = 1; k <= kLotti; ++k) ASSERT_EQ(Lotto(archivi, k), 0) << k;
        const double per = static_cast<double>(strato::sincronie.load() - prima) / kLotti;
        EXPECT_LE(per, c.massimo);
        EXPECT_GE(per, c.minimo);
        for (const auto& s : Presenti(archivi)) EXPECT_EQ(s.size(), static_cast<size_t>(kLotti + 1));
    }
}

// The commits of a common batch are synced by its end, not one by one; an archive's next write of
// its own after such a batch, a single write or the archive's own batch, has its commit synced
// again before it is told stored, and the common batch after it is as few syncs as ever.
TEST_F(Sincronie, AfterACommonBatchAnArchivesOwnWriteIsSyncedAgain) {
    struct Caso {
        const char* nome;
        bool lottoProprio;  // the archive's own batch instead of a single write
    };
    const Caso casi[] = {{"scrittura singola", false}, {"lotto dell'archivio", true}};
    int giro = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        suite::ImpostaRadiceDati(radice_ / ("proprio" + std::to_string(giro++)));
        const auto archivi = Archivi(2);
        Posa(archivi);
        ASSERT_EQ(Lotto(archivi, 0), 0);
        ASSERT_EQ(Lotto(archivi, 1), 0);
        const int h = isamoo(archivi[0].c_str(), "u", "m");
        ASSERT_GE(h, 1) << get_iserrno();
        const long prima = strato::sincronie.load();
        if (c.lottoProprio) {
            ASSERT_EQ(isam::InizioLotto(h), 0) << get_iserrno();
            ASSERT_EQ(isamwa(h, Rec("PROPRIO", 2).c_str()), 0) << get_iserrno();
            ASSERT_EQ(isam::ConfermaLotto(h), 0) << get_iserrno();
        } else {
            ASSERT_EQ(isamwa(h, Rec("PROPRIO", 2).c_str()), 0) << get_iserrno();
        }
        EXPECT_GE(strato::sincronie.load() - prima, 1);
        isamcl(h);
        const long dopo = strato::sincronie.load();
        ASSERT_EQ(Lotto(archivi, 3), 0);
        EXPECT_LE(strato::sincronie.load() - dopo, 3);
        const auto presenti = Presenti(archivi);
        EXPECT_EQ(presenti[0], (std::set<int>{0, 1, 2, 3}));
        EXPECT_EQ(presenti[1], (std::set<int>{0, 1, 3}));
    }
}

// The machine stops after a run of batches, or at a write of one's commit: what the disk holds
// then (each file as at its last sync) brings every batch that was told stored back whole, in every
// archive, when the root is next opened; the one being committed is whole or absent.
TEST_F(Sincronie, WhenTheMachineStopsEveryBatchToldStoredIsWholeAtTheNextOpen) {
    struct Caso {
        const char* nome;
        int archivi, lotti;
        long uccidi;  // the write of the commits of the last batch at which the machine stops; 0: after it
    };
    const Caso casi[] = {
        {"pochi lotti", 2, 3, 0},
        {"oltre la sincronia dei registri", 5, 21, 0},
        {"al punto della sincronia", 3, 16, 0},
        {"durante il commit", 3, 6, 2},
        {"durante il commit, piu' avanti", 5, 6, 9},
    };
    int giro = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const fs::path r = radice_ / ("giro" + std::to_string(giro)), disco = radice_ / ("disco" + std::to_string(giro)),
                       rapporto = radice_ / ("rapporto" + std::to_string(giro));
        ++giro;
        suite::ImpostaRadiceDati(r);
        const auto archivi = Archivi(c.archivi);
        Posa(archivi);
        isam::RilasciaFile(r);
        // The laid archives reached the disk when they were made.
        fs::copy(r, disco, fs::copy_options::recursive);
        const int st = guasti::UccidiDopo(
            [&] {
                strato::radice = r.string();
                strato::disco = disco.string();
                std::ofstream detti(rapporto);
                for (int k = 1; k <= c.lotti; ++k) {
                    if (k == c.lotti && c.uccidi) guasti::Imposta(guasti::Modo::Uccidi, c.uccidi);
                    if (Lotto(archivi, k) != 0) ::_exit(3);
                    detti << k << std::endl;
                }
                ::_exit(0);  // without the end of the process: its state goes with the machine
            },
            std::chrono::minutes(2));
        ASSERT_TRUE(WIFEXITED(st) || WIFSIGNALED(st));
        if (WIFEXITED(st)) {
            ASSERT_EQ(WEXITSTATUS(st), 0);
        }
        int detti = 0;
        {
            std::ifstream f(rapporto);
            for (int k; f >> k;) detti = k;
        }
        ASSERT_GE(detti, c.lotti - 1);
        // What the disk holds: no shared memory, no marks of the shared pages.
        std::error_code ec;
        for (fs::recursive_directory_iterator it(disco, ec), fine; !ec && it != fine; it.increment(ec))
            if (it->path().string().ends_with("-shm")) fs::remove(it->path(), ec);
        guasti::CancellaSegni(disco);
        suite::ImpostaRadiceDati(disco);
        const auto presenti = Presenti(archivi);
        for (size_t a = 0; a < presenti.size(); ++a) {
            SCOPED_TRACE(archivi[a]);
            for (int k = 1; k <= detti; ++k) EXPECT_TRUE(presenti[a].count(k)) << k;
            // The batch being committed: in every archive or in none.
            EXPECT_EQ(presenti[a].count(c.lotti), presenti[0].count(c.lotti));
            EXPECT_LE(presenti[a].size(), static_cast<size_t>(c.lotti));
        }
        isam::RilasciaFile(disco);
    }
}

}  // namespace
