// The commit of a common batch that wrote more than one archive, whole or not at all, and where
// each of its syncs falls:
//
//   1. the journal of the data root (giornale.h): every record written, before and after, added
//      after the batches of the journal whose archives have not synced them yet; one sync;
//   2. a mark in each archive's shared page naming the journal (pagina.h); no sync: the page lives
//      as long as the machine, and a power cut is met by the look at the root's journals;
//   3. each archive's commit, storing in the archive (its meta table) that it took the batch; the
//      archives of a common batch commit without a sync of their own (scritture.cpp), and the last
//      one's log is synced after its commit (one sync). The journal holds what the others lack
//      should their logs lose their last frames, and the last archive's mark is what tells the
//      settling that the batch was committed, and must be completed, rather than never begun;
//   4. the marks go; after a failed commit the batch is undone where it was committed (the marks
//      say so first, then the journal), and the caller is told that nothing was stored.
//
// Every kLottiPerSincronia batches (or once the journal has grown past kMassimoCorpo, and before
// an archive is deleted, and at the end of the process) the logs of the archives committed without
// a sync are synced, one sync each, and then the journal's state, one more: it then begins again
// with the next batch. Over a run of batches of the same n archives that is 2 + n / 16 syncs a
// batch. A batch of one archive needs no journal: its commit is synced before the caller is told
// (lotti.cpp).
//
// A process stopped anywhere in between leaves marks that the next reader or writer settles
// (sospesi.cpp); the machine stopping leaves the journal, which the first look at the root settles:
// each archive is brought from the batches it holds to the last the journal holds.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>

#include "isam/interno.h"

namespace isam::interno {

namespace {


// The journal file of this process in the folder, taken at its first batch there, with its byte 1
// held (BloccaLotto) and its header read once under it. A batch it left in doubt (a commit that
// failed and could not be undone) is settled before the next one.
gl::File* GiornaleDelProcesso(Stato& s, const fs::path& cartella, int& errore) {
    errore = 0;
    auto it = s.giornali.find(cartella.native());
    if (it == s.giornali.end()) it = s.giornali.emplace(cartella.native(), nullptr).first;
    auto& g = it->second;
    if (!g) g = gl::File::Prendi(cartella, errore);
    if (!g) {
        s.giornali.erase(cartella.string());
        if (!errore) errore = isam::ErroreIO;
        DiCartellaGiornali(s, cartella, errore);
        return nullptr;
    }
    if (!g->BloccaLotto(static_cast<int>(isam::kAttesaScrittore.count()))) {
        errore = isam::RecordBloccato;
        return nullptr;
    }
    // A process settling a batch of this file meanwhile (a mark it met) ends the run of batches
    // (LeggiIntestazione). A journal whose batches this process committed, waiting for their
    // archives' syncs, is in no doubt: the next batch is added after them.
    if (g->LeggiIntestazione() && g->Stato() != gl::StatoLotto::Concluso &&
        !(g->Accodati() > 0 && g->Stato() == gl::StatoLotto::InCorso)) {
        errore = RisolviGiornale(s, *g);
        if (errore) {
            g->SbloccaLotto();
            return nullptr;
        }
        // A journal that could not be read was moved aside: the next batch takes another file.
        if (!g->AlSuoPosto()) {
            g->SbloccaLotto();
            s.giornali.erase(cartella.string());
            return GiornaleDelProcesso(s, cartella, errore);
        }
    }
    return g.get();
}

// The journals' folder of a root: the one of the last batch's root, named once while batch after
// batch goes to the same root.
const fs::path& CartellaGiornali(const fs::path& radice) {
    thread_local fs::path ultima, cartella;
    if (cartella.empty() || ultima.native() != radice.native()) {
        ultima = radice;
        cartella = gl::Cartella(radice);
    }
    return cartella;
}

// The process's roots (Radici), read again only once either of them, or the simulation level, is
// set anew: every batch asks for them. Never destroyed, as the table of the process: a batch may
// still be committed by an object that outlives static destruction.
const RadiciProcesso& RadiciDelProcesso() {
    static RadiciProcesso& radici = *new RadiciProcesso;  // NOLINT: never destroyed
    static unsigned long generazione = 0;
    static bool lette = false;
    const unsigned long ora = suite::GenerazioneRadici();
    if (!lette || ora != generazione) {
        radici = Radici();
        generazione = ora;
        lette = true;
    }
    return radici;
}

// The folder that holds every archive of `membri`.
fs::path CartellaComune(const std::vector<Connessione*>& membri) {
    fs::path comune = fs::path(membri.front()->db).parent_path();
    for (Connessione* c : membri)
        while (!isam::pagina::Sotto(c->db, comune.string()) && comune.has_parent_path() && comune.parent_path() != comune)
            comune = comune.parent_path();
    return comune;
}

// The batch written to the journal, as the settling undoes it after a failed commit.
gl::Lotto Annullato(const gl::LottoDaScrivere& d, uint64_t generazione) {
    gl::Lotto l;
    l.generazione = generazione;
    l.numero = d.numero;
    l.stato = gl::StatoLotto::Annullato;
    size_t j = 0;
    for (size_t i = 0; i < d.db.size(); ++i) {
        gl::Membro& m = l.membri.emplace_back();
        m.db = d.db[i];
        for (; j < d.fine[i]; ++j) {
            const gl::VoceDaScrivere& v = d.voci[j];
            m.voci.push_back({std::string(v.k0), *v.prima, *v.dopo});
        }
    }
    return l;
}

// The journal's batches whose archives are synced after this many, or once its body is this long.
constexpr uint32_t kLottiPerSincronia = 16;
constexpr uint64_t kMassimoCorpo = 8ull << 20;

}  // namespace

// Syncs the log of the archive `db` (and with it every commit of the archive up to now): 0, or
// isam::ErroreIO. A log that is gone was checkpointed into its database, synced, when it went.
// Through SQLite's file layer, as the journal's own I/O, so that both meet the same disk.
int SincronizzaLog(const std::string& db) {
    const std::string log = db + "-wal";
    sqlite3_vfs* v = sqlite3_vfs_find(nullptr);
    if (!v) return isam::ErroreIO;
    auto* f = static_cast<sqlite3_file*>(sqlite3_malloc(v->szOsFile));
    if (!f) return isam::ErroreIO;
    std::memset(f, 0, static_cast<size_t>(v->szOsFile));
    int uscita = 0;
    int rc = v->xOpen(v, log.c_str(), f, SQLITE_OPEN_READWRITE | SQLITE_OPEN_SUPER_JOURNAL, &uscita);
    if (rc == SQLITE_OK) rc = f->pMethods->xSync(f, SQLITE_SYNC_NORMAL);
    if (f->pMethods) f->pMethods->xClose(f);
    sqlite3_free(f);
    if (rc == SQLITE_OK) return 0;
    return ::access(log.c_str(), F_OK) != 0 && errno == ENOENT ? 0 : isam::ErroreIO;
}

// The same for an archive at hand: through the log file its connection holds open (a file looked
// up by its path would cost an open and a close at every commit), or by its path when the
// connection has none open.
int SincronizzaLog(Connessione& c) {
    sqlite3_file* f = nullptr;
    if (sqlite3_file_control(c.conn, "main", SQLITE_FCNTL_JOURNAL_POINTER, &f) != SQLITE_OK || !f || !f->pMethods)
        return SincronizzaLog(c.db);
    return f->pMethods->xSync(f, SQLITE_SYNC_NORMAL) == SQLITE_OK ? 0 : isam::ErroreIO;
}

// Syncs the archives that took batches of the journal without a sync, then the journal's state:
// its body then begins again. 0, or the error (the journal then keeps its batches, and the
// settling still finds them).
int RendiDurevoli(gl::File& g) {
    if (g.Accodati() == 0) return 0;
    Stato& s = S();
    for (const std::string& db : g.NonDurevoli()) {
        // An archive still connected syncs the log its commits went into; one let go of, by its path.
        const auto c = s.connessioni.find(db);
        if (int e = c != s.connessioni.end() && c->second->conn ? SincronizzaLog(*c->second) : SincronizzaLog(db)) return e;
    }
    return g.ScriviStato(gl::StatoLotto::Concluso, true);
}

// Every journal of the process whose batches an archive at or under `dove` took without a sync
// (every one, for ""): before archives are deleted or replaced, and at the end of the process.
void RendiDurevoliTutti(Stato& s, const std::string& dove) {
    const auto tocca = [&](const gl::File& g) {
        if (dove.empty()) return true;
        const auto& v = g.NonDurevoli();
        return std::any_of(v.begin(), v.end(), [&](const std::string& db) { return isam::pagina::Sotto(db, dove); });
    };
    for (auto& [cartella, g] : s.giornali) {
        if (!g || g->Accodati() == 0 || !tocca(*g)) continue;
        if (!g->BloccaLotto(static_cast<int>(isam::kAttesaScrittore.count()))) continue;
        RendiDurevoli(*g);
        g->SbloccaLotto();
    }
}

// Commits a common batch that wrote more than one archive (`membri`, in the order they joined;
// `comuni` every archive joined), whole or not at all. Every joined archive's transaction is ended.
// 0, or the error of the commit (the batch is then undone where it was committed, or left for the
// next reader to undo when even that cannot be written now).
int ConfermaInsieme(Stato& s, const std::vector<Connessione*>& comuni, const std::vector<Connessione*>& membri) {
    auto annullaAperte = [&] {
        for (Connessione* c : comuni) AnnullaSeAperta(*c);
    };
    auto rinuncia = [&](int e) {
        annullaAperte();
        return e;
    };
    // The journal's root: the data root, which every process of the office looks through, when
    // every archive lies under it or under its previous year's root; otherwise (a process without a
    // data root) the folder that holds them all. The journal and the marks name the archives
    // relative to the root that holds them.
    const RadiciProcesso& delProcesso = RadiciDelProcesso();
    const auto sotto = [](const fs::path& r, const std::string& db) {
        return !r.empty() && isam::pagina::Sotto(db, r.native()) && db.size() > r.native().size();
    };
    RadiciProcesso comune;
    const RadiciProcesso* scelte = &delProcesso;
    if (delProcesso.dati.empty() || !std::all_of(membri.begin(), membri.end(), [&](Connessione* c) {
            return sotto(delProcesso.dati, c->db) || sotto(delProcesso.precedente, c->db);
        })) {
        comune.dati = CartellaComune(membri);
        scelte = &comune;
    }
    const RadiciProcesso& radici = *scelte;
    int errore = 0;
    gl::File* g = GiornaleDelProcesso(s, CartellaGiornali(radici.dati), errore);
    if (!g) return rinuncia(errore);
    auto lascia = [&](int e) {
        g->SbloccaLotto();
        return rinuncia(e);
    };
    std::vector<std::string> testi;
    testi.reserve(membri.size());
    const std::string& giornale = g->NomeNellaRadice();
    for (Connessione* c : membri) {
        const bool propria = sotto(radici.dati, c->db);
        testi.push_back(isam::pagina::Testo(
            {propria ? '0' : '1', giornale, isam::pagina::Relativo(c->base, (propria ? radici.dati : radici.precedente).native())}));
        if (testi.back().size() > isam::pagina::kMassimoTesto) return lascia(isam::ErroreIO);
    }
    // Every archive needs its shared page for the mark (one that could not be made before is tried
    // again: the disk may have room now).
    for (Connessione* c : membri) {
        c->presenzaMancata = false;
        if (!Presenza(*c) || c->presenzaSolaLettura) return lascia(c->presenzaPiena ? isam::DiscoPieno : isam::ErroreIO);
    }

    // 1. the journal: every record written, before and after, synced before any commit. Its bytes
    // are laid from the batch's entries where they stand (they go back to the room kept for the
    // next batch when the batch ends, RendiToccati); the list of them is kept from batch to batch
    // (every call holds the table's lock), and never destroyed (RadiciDelProcesso).
    static gl::LottoDaScrivere& l = *new gl::LottoDaScrivere;  // NOLINT: never destroyed
    l.Svuota();
    const uint64_t generazione = g->Generazione();
    l.numero = g->Numero() + 1;
    l.stato = gl::StatoLotto::InCorso;
    for (Connessione* c : membri) {
        l.db.push_back(c->db);
        // The image after, when kept, is the one the batch's last write of the record left: the
        // batch's transaction holds the archive's write lock, so nothing else changed it since.
        for (auto& [k0, t] : c->toccati) {
            if (!t.dopoNoto)
                if ((errore = LeggiDati(*c, k0, t.dopo))) return lascia(errore);
            l.voci.push_back({k0, &t.prima, &t.dopo});
        }
        l.fine.push_back(l.voci.size());
    }
    if (int e = g->ScriviLotto(l, radici.precedente, true)) return lascia(e);
    // 2. the marks, then 3. the commits, each with the archive's own mark of the batch
    for (size_t i = 0; i < membri.size(); ++i) Segna(*membri[i], generazione, l.numero, testi[i]);
    int fallito = 0;
    // The archives of a common batch commit without a sync of their own (scritture.cpp): the
    // last one's log is synced here, the others' when the journal lets go of the batch.
    for (size_t i = 0; i < membri.size() && !fallito; ++i) {
        Connessione* c = membri[i];
        fallito = ScriviSegnoArchivio(*c, generazione, l.numero);
        if (!fallito) {
            const int rc = EseguiAltra(*c, AConferma);
            if (rc != SQLITE_OK) fallito = CodiceSqlite(rc, c->conn);
        }
        if (fallito) break;
        if (i + 1 < membri.size())
            g->NonDurevoli().insert(c->db);
        else
            fallito = SincronizzaLog(*c);
    }
    annullaAperte();  // the archives that wrote nothing, and after a failure those not committed
    if (!fallito) {
        for (Connessione* c : membri) TogliSegno(*c, generazione, l.numero);
        // The journal keeps the batch until its archives are synced; a failed sync leaves it
        // there for the next time.
        if (g->Accodati() >= kLottiPerSincronia || g->Lunghezza() >= kMassimoCorpo) RendiDurevoli(*g);
        g->SbloccaLotto();
        return 0;
    }
    // 4. a failed commit: the batch is undone where it was committed, as its caller is told. The
    // marks say so first (their pages need no room on the disk), then the journal, so that whoever
    // settles it after this process undoes it too, even when the disk refused the journal's word.
    for (Connessione* c : membri) {
        isam::pagina::Annulla(Pagina(*c), generazione, l.numero);
        ::msync(c->presenza, kPaginaPresenza, MS_SYNC);
    }
    g->ScriviStato(gl::StatoLotto::Annullato, true);
    // Every archive's transaction is ended: the settling writes them as archives of no batch (it
    // refuses one that a batch still holds).
    for (Connessione* c : comuni) c->lotto = c->comune = false;
    // Settled, and every archive of the journal synced, it begins again; otherwise the next batch
    // settles it first.
    if (RisolviLotto(s, Annullato(l, generazione), gl::Radici{radici.dati.string(), radici.precedente.string()}) == 0) {
        for (Connessione* c : membri) g->NonDurevoli().insert(c->db);
        RendiDurevoli(*g);
    }
    // Not settled: the next batch settles every batch the journal holds first.
    if (g->Stato() != gl::StatoLotto::Concluso) g->Interrompi();
    g->SbloccaLotto();
    return fallito;
}

}  // namespace isam::interno
