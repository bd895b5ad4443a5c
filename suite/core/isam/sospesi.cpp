// Batches in doubt, and their settling. A common batch over several archives leaves two kinds of
// mark while it is committed (conferma.cpp):
//
//   the archive's own   meta "lotto:<generation of the journal file>" = the last batch it took,
//                       written in the batch's own transaction, so never apart from its records;
//   the shared page's   in the ".lck" file: the journal and the batch in doubt on the archive,
//                       looked at by every read (one load) and every write transaction.
//
// A read or write that meets a page mark settles the batch first (LottoInSospeso): completed in
// the archives that do not hold it when its process died committing it, undone in those that do
// when its commit failed. The first archive a process opens under a root has the root's journals
// looked through (EsaminaCartelle) for batches whose page marks went with the machine. A journal
// that cannot be read is never applied: the office is told once, and it is kept aside.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <system_error>

#include "isam/interno.h"
#include "isam/rete.h"

namespace isam::interno {

namespace {


// ---- the archive's own mark: in its meta table, per journal file (by the file's generation),
// the number of the last batch of that file it holds. A batch's numbers grow within a file, and a
// file takes a batch only once the one before is settled, so an archive holds the batch a journal
// names exactly when its number there is at least the batch's. Written in the same transaction as
// the batch's records, so that the two are never apart.

// "lotto:" and the generation in 16 lowercase hex digits; laid by hand into room of the caller's,
// as every archive of every batch writes it.
constexpr size_t kChiaveSegno = 6 + 16;
std::string_view ChiaveSegno(uint64_t generazione, char (&k)[kChiaveSegno]) {
    std::memcpy(k, "lotto:", 6);
    for (size_t i = kChiaveSegno; i > 6; --i, generazione >>= 4) k[i - 1] = "0123456789abcdef"[generazione & 15];
    return {k, kChiaveSegno};
}

int LeggiSegnoArchivio(Connessione& c, uint64_t generazione, uint64_t& numero) {
    numero = 0;
    sqlite3_stmt* st = Prepara(c, c.altre[ALeggiSegno], kSqlAltre[ALeggiSegno]);
    if (!st) return CodiceSqlite(sqlite3_errcode(c.conn), c.conn);
    char chiave[kChiaveSegno];
    const std::string_view k = ChiaveSegno(generazione, chiave);
    sqlite3_bind_text(st, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        numero = t ? std::strtoull(reinterpret_cast<const char*>(t), nullptr, 10) : 0;
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? 0 : CodiceSqlite(rc, c.conn);
}

}  // namespace

// The mark of a journal file is rewritten in place once the archive holds one (after its first
// batch of that file): a rewrite of the value costs half what replacing the row would. The row is
// reached by the rowid the connection last wrote it at, which skips the key's index; the key is
// still asked of the row, so a row that moved (taken away and laid again by another process, a
// file replaced or restored, the table rebuilt) changes nothing there and is written by its key.
int ScriviSegnoArchivio(Connessione& c, uint64_t generazione, uint64_t numero) {
    // Both texts in room of the call's own: one is written at every commit of every archive.
    char chiave[kChiaveSegno], valore[20];
    const std::string_view k = ChiaveSegno(generazione, chiave);
    const int lunghezza = static_cast<int>(std::to_chars(valore, valore + sizeof valore, numero).ptr - valore);
    const int64_t riga = c.rigaSegnoDi == generazione ? c.rigaSegno : 0;
    c.rigaSegno = 0;
    for (Altra a : {ASegnaRiga, ASegna, AAggiungiSegno}) {
        if (a == ASegnaRiga && riga == 0) continue;
        sqlite3_stmt* st = Prepara(c, c.altre[a], kSqlAltre[a]);
        if (!st) return CodiceSqlite(sqlite3_errcode(c.conn), c.conn);
        sqlite3_bind_text(st, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 2, valore, lunghezza, SQLITE_STATIC);
        if (a == ASegnaRiga) sqlite3_bind_int64(st, 3, riga);
        const int rc = sqlite3_step(st);
        const int cambiati = sqlite3_changes(c.conn);
        sqlite3_reset(st);  // each of the three binds all its parameters at every use
        if (rc != SQLITE_DONE) return CodiceSqlite(rc, c.conn);
        if (cambiati == 0) continue;
        c.rigaSegnoDi = generazione;
        if (a == ASegnaRiga) {
            c.rigaSegno = riga;
        } else if (a == AAggiungiSegno) {
            c.rigaSegno = sqlite3_last_insert_rowid(c.conn);
        } else if (sqlite3_stmt* r = Prepara(c, c.altre[ARigaSegno], kSqlAltre[ARigaSegno])) {
            // Written by its key: where the row lies, asked once, for the next batches.
            sqlite3_bind_text(r, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
            if (sqlite3_step(r) == SQLITE_ROW) c.rigaSegno = sqlite3_column_int64(r, 0);
            sqlite3_reset(r);
            sqlite3_clear_bindings(r);
        }
        break;
    }
    return 0;
}

// ---- the mark in the shared page of the archive's ".lck" file: the batch in doubt on it and its
// journal file. Set, under the archive's write lock, by the process that commits the batch before
// it commits anything; taken away once the batch is settled. Every read looks at it (one load),
// and every write transaction once it holds the archive's write lock: no other process can set it
// then, and none can write the archive while it stands.


char* Pagina(Connessione& c) { return reinterpret_cast<char*>(c.presenza); }

// The mark as it stands; false when there is none (or it cannot be read).
bool LeggiSegno(Connessione& c, Segno& sg) { return c.presenza && isam::pagina::LeggiSegno(Pagina(c), sg); }

void Segna(Connessione& c, uint64_t generazione, uint64_t numero, const std::string& testo) {
    isam::pagina::Segna(Pagina(c), generazione, numero, testo);
}

void TogliSegno(Connessione& c, uint64_t generazione, uint64_t numero) {
    if (c.presenza && !c.presenzaSolaLettura) isam::pagina::Togli(Pagina(c), generazione, numero);
}

RadiciProcesso Radici() {
    RadiciProcesso r{suite::RadiceDati(), suite::RadiceAnnoPrecedente()};
    if (r.precedente == r.dati) r.precedente.clear();
    return r;
}
namespace {

// The previous year's root against which a journal of root `radice` names databases: the
// process's, for the journal of its data root only.
fs::path PrecedenteDi(const fs::path& radice) {
    const RadiciProcesso r = Radici();
    return !r.dati.empty() && radice == r.dati ? r.precedente : fs::path();
}

// ---- settling a batch in doubt

// While a batch is settled, its own reads and writes look for no other batch and no folder.
struct InRisoluzione {
    Stato& s;
    bool prima;
    explicit InRisoluzione(Stato& st) : s(st), prima(st.inRisoluzione) { s.inRisoluzione = true; }
    ~InRisoluzione() { s.inRisoluzione = prima; }
    InRisoluzione(const InRisoluzione&) = delete;
    InRisoluzione& operator=(const InRisoluzione&) = delete;
};

// Brings one archive of the batch to the batch's images of one side (`avanti`: after; otherwise
// before) with its mark, in one transaction, unless its mark says it is there already.
int Applica(Connessione& c, const gl::Membro& m, const gl::Lotto& l, bool avanti) {
    FineLettura(c);
    FermaCursore(c);
    if (c.lotto || !sqlite3_get_autocommit(c.conn)) return isam::RecordBloccato;  // a batch of ours is on it
    Sincronizzate(c);
    int rc = EseguiAltra(c, AInizio);
    if (rc != SQLITE_OK) return CodiceSqlite(rc, c.conn);
    auto fallisce = [&](int e) {
        AnnullaSeAperta(c);
        return e;
    };
    uint64_t preso = 0;
    if (int e = LeggiSegnoArchivio(c, l.generazione, preso)) return fallisce(e);
    if ((preso >= l.numero) != avanti) {
        sqlite3_stmt* cancella = Prepara(c, c.scritture[kScritturaCancella], kSqlCancella);
        sqlite3_stmt* aggiungi = Prepara(c, c.scritture[kScritturaAggiungi], kSqlAggiungi);
        if (!cancella || !aggiungi) return fallisce(CodiceSqlite(sqlite3_errcode(c.conn), c.conn));
        // Every record of the batch goes first, then the images come back: an image's unique keys
        // never meet a record that another image replaces.
        for (const auto& v : m.voci) {
            LegaFisso(cancella, 1, v.k0);
            rc = sqlite3_step(cancella);
            sqlite3_reset(cancella);
            sqlite3_clear_bindings(cancella);
            if (rc != SQLITE_DONE) return fallisce(CodiceSqlite(rc, c.conn));
        }
        for (const auto& v : m.voci) {
            const gl::Immagine& im = avanti ? v.dopo : v.prima;
            if (!im.presente) continue;
            if (im.dati.size() != static_cast<size_t>(c.def.lunghezzaRecord)) return fallisce(isam::ArchivioNonValido);
            CalcolaChiavi(c, im.dati.data());
            LegaRecord(c, aggiungi, im.dati.data(), c.legami[kScritturaAggiungi]);
            rc = sqlite3_step(aggiungi);
            sqlite3_reset(aggiungi);  // bound again at every use (LegaRecord)
            if (rc != SQLITE_DONE) return fallisce(CodiceSqlite(rc, c.conn));
        }
        if (int e = ScriviSegnoArchivio(c, l.generazione, avanti ? l.numero : l.numero - 1)) return fallisce(e);
    }
    rc = EseguiAltra(c, AConferma);
    if (rc != SQLITE_OK) return fallisce(CodiceSqlite(rc, c.conn));
    return 0;
}

// The archive of a database a journal names, connected for settling its batch (and held: the
// caller lets it go with Rilascia); nullptr with `errore` 0 when it is gone from the disk. A
// database that a link carries out of the journal's roots is never reached.
Connessione* ArchivioDelLotto(Stato& s, const std::string& db, const gl::Radici& radici, int& errore) {
    errore = 0;
    if (db.size() <= 3 || db.compare(db.size() - 3, 3, ".db") != 0) {
        errore = isam::ArchivioNonValido;
        return nullptr;
    }
    if (!gl::DentroLaRadice(db, radici.propria) && (radici.precedente.empty() || !gl::DentroLaRadice(db, radici.precedente))) {
        errore = isam::NomeNonValido;
        return nullptr;
    }
    Connessione* c = Connetti(s, fs::path(db.substr(0, db.size() - 3)), db, HashDi(db));
    if (!c) {
        if (t_errno != isam::ArchivioMancante) errore = t_errno;
        return nullptr;
    }
    ++c->usi;
    FermaCursore(*c);
    return c;
}

}  // namespace

// Settles a batch, with its journal file's byte 1 held: a batch being committed when its process
// ended (InCorso) is completed in the archives that do not hold it, one whose commit failed
// (Annullato, or InCorso with a mark saying that its commit failed when the journal could not) is
// undone in those that do; a batch that no archive holds was never committed anywhere and is left
// as it is. An archive gone from the disk is passed over. 0 when every archive of the batch is
// settled (their marks then go); otherwise the error of the first that could not be, and the batch
// stays in doubt.
int RisolviLotto(Stato& s, const gl::Lotto& l, const gl::Radici& radici) {
    InRisoluzione guardia(s);
    std::vector<Connessione*> archivi(l.membri.size(), nullptr);
    std::vector<bool> presi(l.membri.size(), false);
    bool qualcuno = false, annullato = l.stato == gl::StatoLotto::Annullato;
    int errore = 0;
    for (size_t i = 0; i < l.membri.size() && !errore; ++i) {
        Connessione* c = ArchivioDelLotto(s, l.membri[i].db, radici, errore);
        if (!c) continue;
        archivi[i] = c;
        Segno sg;
        if (LeggiSegno(*c, sg) && sg.generazione == l.generazione && sg.numero == l.numero && sg.annullato) annullato = true;
        uint64_t preso = 0;
        errore = LeggiSegnoArchivio(*c, l.generazione, preso);
        presi[i] = preso >= l.numero;
        qualcuno = qualcuno || presi[i];
    }
    const bool avanti = !annullato;
    if (!errore && qualcuno)
        for (size_t i = 0; i < l.membri.size() && !errore; ++i)
            if (archivi[i] && presi[i] != avanti) errore = Applica(*archivi[i], l.membri[i], l, avanti);
    for (Connessione* c : archivi) {
        if (!c) continue;
        if (!errore) TogliSegno(*c, l.generazione, l.numero);
        Rilascia(s, c);
    }
    return errore;
}

namespace {

// ---- journals that cannot be read, and journals lost
//
// A journal whose header or body cannot be read, one that is gone while marks still name its batch
// (deleted by hand, its folder removed), or one that an earlier release named by a path outside the
// root being opened: its batch cannot be settled, and nothing of it is applied. The office is told
// once which archives it touched (those its marks and what can still be read of it name) and that
// their last unit of work may be incomplete; a damaged journal is kept aside for inspection, the
// marks go, and work goes on.

using Guasto = isam::avvisi::Guasto;

std::string ChiaveGuasto(const fs::path& giornale, uint64_t generazione, uint64_t numero) {
    return giornale.string() + "|" + std::to_string(generazione) + "|" + std::to_string(numero);
}

// An archive as a notice names it: its path without extension.
std::string NomeArchivio(std::string p) {
    if (p.size() > 3 && p.compare(p.size() - 3, 3, ".db") == 0) p.resize(p.size() - 3);
    return p;
}

// Tells the office of a journal whose batch cannot be settled (see above) and lets work go on: the
// marks of its batch under its root (and the previous year's) go, found by the batch (`segno`, when
// a mark led here) or by the journal they name, and a damaged journal is moved aside. Told once:
// by the process that moved the journal aside or, for one that is not there, took away the first
// of its marks; in this process, once for each journal and batch.
void TrattaGuasto(Stato& s, Guasto g, const fs::path& giornale, const fs::path& radice, const Segno* segno,
                  std::vector<std::string> archivi) {
    const std::string chiave = ChiaveGuasto(giornale, segno ? segno->generazione : 0, segno ? segno->numero : 0);
    if (s.giornaliDetti.count(chiave)) return;
    const RadiciProcesso radici = Radici();
    const fs::path precedente = PrecedenteDi(radice);
    auto tieni = [&](const isam::pagina::Trovato& t) {
        if (segno) return t.segno.generazione == segno->generazione && t.segno.numero == segno->numero;
        isam::pagina::Luogo l;
        return isam::pagina::Risolvi(t.segno.testo, t.base, radici.dati, radici.precedente, l) && l.giornale == giornale;
    };
    std::vector<isam::pagina::Trovato> segni = isam::pagina::SegniSotto(radice, tieni);
    if (!precedente.empty()) {
        auto altri = isam::pagina::SegniSotto(precedente, tieni);
        segni.insert(segni.end(), altri.begin(), altri.end());
    }
    std::sort(segni.begin(), segni.end(), [](const auto& a, const auto& b) { return a.base < b.base; });
    bool primo = false;
    for (size_t i = 0; i < segni.size(); ++i) {
        archivi.push_back(segni[i].base);
        const bool tolto = isam::pagina::TogliSegnoDi(segni[i].base, segni[i].segno.generazione, segni[i].segno.numero);
        if (i == 0) primo = tolto;
    }
    for (std::string& a : archivi) a = NomeArchivio(std::move(a));
    std::sort(archivi.begin(), archivi.end());
    archivi.erase(std::unique(archivi.begin(), archivi.end()), archivi.end());
    std::string aParte;
    bool dire = false;
    std::error_code ec;
    if ((g == Guasto::Danneggiato || g == Guasto::ArchiviFuori) && !gl::File::Tenuto(giornale)) {
        aParte = gl::File::MettiDaParte(giornale);
        // Not moved: gone meanwhile (another process moved it, and tells), or a folder that cannot
        // be written (this process tells, once).
        dire = !aParte.empty() || fs::exists(fs::symlink_status(giornale, ec));
    } else {
        dire = segni.empty() || primo;
    }
    s.giornaliDetti.insert(chiave);
    if (dire) isam::avvisi::Accoda({"Registrazione forse incompleta", isam::avvisi::TestoGuasto(g, giornale.string(), archivi, aParte)});
}

// Whether every database named is there and holds nothing of the batch.
bool NessunoLoHa(Stato& s, const std::vector<std::string>& archivi, const gl::Radici& radici, uint64_t generazione,
                 uint64_t numero) {
    InRisoluzione guardia(s);
    bool nessuno = true;
    for (const std::string& db : archivi) {
        int errore = 0;
        Connessione* c = nessuno ? ArchivioDelLotto(s, db, radici, errore) : nullptr;
        if (!c) {
            nessuno = false;
            continue;
        }
        uint64_t preso = 0;
        nessuno = LeggiSegnoArchivio(*c, generazione, preso) == 0 && preso < numero;
        Rilascia(s, c);
    }
    return nessuno;
}

}  // namespace

// Settles the batch a journal file holds, with the file's byte 1 held. 0 when none is in doubt
// any longer (a journal that cannot be read is told and kept aside: see above). `membri`, when
// given, gets the databases of a batch that stays in doubt.
int RisolviGiornale(Stato& s, gl::File& f, std::vector<std::string>* membri) {
    if (!f.LeggiIntestazione()) {
        TrattaGuasto(s, Guasto::Danneggiato, f.Percorso(), f.Radice(), nullptr,
                     gl::File::RestiDi(f.Percorso(), PrecedenteDi(f.Radice())).archivi);
        return 0;
    }
    if (f.Stato() == gl::StatoLotto::Concluso) return 0;
    const gl::Radici radici{f.Radice().string(), PrecedenteDi(f.Radice()).string()};
    std::vector<gl::Lotto> lotti;
    gl::Resti resti;
    bool ultimoGuasto = true;
    if (!f.LeggiLotti(lotti, radici.precedente, &resti, &ultimoGuasto)) {
        // A last batch that is not whole while every database it names is still without it never
        // reached the disk before its sync (the machine stopped): nothing of it was committed, and
        // the batches before it are settled as they stand.
        const bool mai = !resti.fuori && resti.tutti && ultimoGuasto &&
                         NessunoLoHa(s, resti.archivi, radici, f.Generazione(), f.Numero());
        if (!mai) {
            for (const auto& l : lotti)
                for (const auto& m : l.membri) resti.archivi.push_back(m.db);
            Segno sg;
            sg.generazione = f.Generazione();
            sg.numero = f.Numero();
            TrattaGuasto(s, resti.fuori ? Guasto::ArchiviFuori : Guasto::Danneggiato, f.Percorso(), f.Radice(), &sg, resti.archivi);
            return 0;
        }
    }
    // Oldest first: an archive holds a prefix of the batches it took (its log, when it lost
    // frames, lost its last ones), and each is brought to the next from there.
    for (const gl::Lotto& l : lotti) {
        if (int e = RisolviLotto(s, l, radici)) {
            if (membri)
                for (const auto& m : l.membri) membri->push_back(m.db);
            return e;
        }
    }
    // The archives' commits of the batches, and of their settling, may not be synced: the file
    // lets go of them (and may be written again) once they are.
    std::set<std::string> archivi;
    for (const auto& l : lotti)
        for (const auto& m : l.membri) archivi.insert(m.db);
    for (const std::string& db : archivi)
        if (int e = SincronizzaLog(db)) {
            if (membri) membri->insert(membri->end(), archivi.begin(), archivi.end());
            return e;
        }
    // The archives' own marks say it already; this spares the next reader a look at them.
    f.ScriviStato(gl::StatoLotto::Concluso, true);
    return 0;
}

namespace {

// The batches found in doubt without marks that could not be settled: their archives' reads and
// writes try again first.
void RegistraDubbi(Stato& s, const std::string& giornale, const std::vector<std::string>& membri) {
    for (const std::string& db : membri) {
        s.dubbi[db] = giornale;
        if (auto c = s.perFile.find(ChiaveDi(db)); c != s.perFile.end()) c->second->inDubbio = true;
    }
}
void TogliDubbi(Stato& s, const std::string& giornale) {
    for (auto it = s.dubbi.begin(); it != s.dubbi.end();) {
        if (it->second != giornale) {
            ++it;
            continue;
        }
        if (auto c = s.perFile.find(ChiaveDi(it->first)); c != s.perFile.end()) c->second->inDubbio = false;
        it = s.dubbi.erase(it);
    }
}

// What a reader or writer answers for a batch that could not be settled: a root that cannot be
// written says that its archive holds a unit of work left half done.
int ErroreDiSospeso(int e) { return e == isam::SolaLettura ? isam::LottoNonConcluso : e; }

// The root of the process that holds the archive `base`; its folder for an archive under neither.
fs::path RadiceDi(const std::string& base) {
    const RadiciProcesso r = Radici();
    for (const fs::path& radice : {r.precedente, r.dati})
        if (!radice.empty() && isam::pagina::Sotto(base, radice.string())) return radice;
    return fs::path(base).parent_path();
}

// The batch found without marks on the archive of `c` (Stato::dubbi), settled now if it can be.
int SaldaDubbio(Stato& s, Connessione& c) {
    const auto it = s.dubbi.find(c.db);
    if (it == s.dubbi.end()) {
        c.inDubbio = false;
        return 0;
    }
    const std::string giornale = it->second;
    auto f = gl::File::Apri(giornale);
    int e = 0;
    if (f) {
        if (!f->BloccaLotto(0)) return isam::RecordBloccato;  // being settled by another process
        e = RisolviGiornale(s, *f);
        f->SbloccaLotto();
    } else {
        // Gone or damaged since it was found: its batch cannot be settled any longer.
        std::vector<std::string> archivi;
        for (const auto& [db, g] : s.dubbi)
            if (g == giornale) archivi.push_back(db);
        std::error_code ec;
        TrattaGuasto(s, fs::exists(fs::symlink_status(giornale, ec)) ? Guasto::Danneggiato : Guasto::Mancante, giornale,
                     fs::path(giornale).parent_path().parent_path(), nullptr, archivi);
    }
    if (e) return ErroreDiSospeso(e);
    TogliDubbi(s, giornale);
    return 0;
}

// Whether the mark that led to a journal still stands (a page that cannot be written keeps it).
bool AncoraSegnato(Connessione& c, const Segno& sg) {
    Segno ora;
    return LeggiSegno(c, ora) && ora.generazione == sg.generazione && ora.numero == sg.numero;
}

}  // namespace

// A batch in doubt on the archive of `c` (its mark stands, or Stato::dubbi names it): settled here,
// unless its process is still committing it or someone else is settling it; a writer
// (`scrittura`) then waits for that (`attesa`, isam::Attesa), a reader goes on. 0 when the archive
// holds no batch in doubt any longer (or a reader goes on); RecordBloccato when a writer waited in
// vain; the error that kept the batch from being settled (LottoNonConcluso where its root cannot be
// written).
int LottoInSospeso(Stato& s, Connessione& c, bool scrittura, isam::Attesa* attesa) {
    if (s.inRisoluzione) return 0;
    isam::Attesa propria;
    isam::Attesa& a = attesa ? *attesa : propria;
    const RadiciProcesso radici = Radici();
    for (;;) {
        Segno sg;
        if (!LeggiSegno(c, sg)) return c.inDubbio ? SaldaDubbio(s, c) : 0;
        // A batch found settled whose mark could not be taken away (a page for reading only).
        if (sg.generazione == c.segnoSaldatoGenerazione && sg.numero == c.segnoSaldato) return 0;
        isam::pagina::Luogo luogo;
        if (!isam::pagina::Risolvi(sg.testo, c.base, radici.dati, radici.precedente, luogo)) {
            // A batch of another data root (the previous year's archive of a root this process
            // does not have as its data root): that root settles it.
            if (sg.testo.front() == '1') return isam::LottoNonConcluso;
            TrattaGuasto(s, Guasto::Fuori, fs::path(sg.testo.substr(0, sg.testo.find('\0'))), RadiceDi(c.base), &sg, {});
            TogliSegno(c, sg.generazione, sg.numero);
            if (AncoraSegnato(c, sg)) return 0;
            continue;
        }
        // Journals behind a link out of their root are never read: the archive is refused as one
        // reached through such a link.
        if (!gl::CartellaDentro(gl::Cartella(luogo.radice), luogo.radice)) return isam::NomeNonValido;
        if (s.giornaliDetti.count(ChiaveGuasto(luogo.giornale, sg.generazione, sg.numero))) {
            TogliSegno(c, sg.generazione, sg.numero);
            if (AncoraSegnato(c, sg)) return 0;
            continue;
        }
        std::error_code ec;
        auto f = gl::File::Apri(luogo.giornale);
        // Gone, another journal in its place, or one that no longer holds the batch: it cannot be
        // settled from there.
        if (!f || f->Generazione() != sg.generazione || f->Numero() < sg.numero) {
            // A file there that cannot be read, or that no longer holds the batch (an older copy
            // of its header, a file restored from elsewhere), is a damaged journal.
            const bool danneggiato = f ? f->Generazione() == sg.generazione : fs::exists(fs::symlink_status(luogo.giornale, ec));
            TrattaGuasto(s, danneggiato ? Guasto::Danneggiato : Guasto::Mancante, luogo.giornale, luogo.radice, &sg, {});
            TogliSegno(c, sg.generazione, sg.numero);
            if (AncoraSegnato(c, sg)) return 0;
            continue;
        }
        if (!f->BloccaLotto(0)) {
            if (!scrittura) return 0;
            if (!a.Ancora()) return isam::RecordBloccato;
            continue;
        }
        int e = 0;
        if (!f->LeggiIntestazione() || f->Numero() == sg.numero) e = RisolviGiornale(s, *f);
        f->SbloccaLotto();
        if (e) return ErroreDiSospeso(e);
        TogliSegno(c, sg.generazione, sg.numero);
        if (AncoraSegnato(c, sg)) {
            c.segnoSaldatoGenerazione = sg.generazione;
            c.segnoSaldato = sg.numero;
            return 0;
        }
    }
}

namespace {

// The refusal of a write on an archive of a network share (rete.h), told once for its folder.
void DiCartella(Stato& s, const std::string& chiave, const std::string& titolo, const std::string& testo) {
    if (s.cartelleDette.insert(chiave).second) isam::avvisi::Accoda({titolo, testo});
}
}  // namespace

// The journal folder `cartella` cannot be used (a link out of its root, a folder that cannot be
// written): the office is told which, once.
void DiCartellaGiornali(Stato& s, const fs::path& cartella, int errore) {
    if (errore == isam::NomeNonValido || errore == isam::ErroreIO)
        DiCartella(s, "giornali:" + cartella.string(), "Cartella dei giornali delle registrazioni",
                   isam::avvisi::TestoCartellaGiornali(cartella.string(), errore == isam::NomeNonValido));
}
int RifiutoInRete(Stato& s, const std::string& file) {
    if (isam::rete::ScritturaConsentita()) return 0;
    const RadiciProcesso r = Radici();
    fs::path cartella = fs::path(file).parent_path();
    for (const fs::path& radice : {r.dati, r.precedente})
        if (!radice.empty() && isam::pagina::Sotto(file, radice.string())) cartella = radice;
    DiCartella(s, "rete:" + cartella.string(), "Cartella dei dati su un disco di rete",
               isam::rete::Spiegazione(cartella, isam::rete::FileSystemDiRete(file)));
    return isam::RadiceInRete;
}

// The first archive this process opens under a root: the root's journals are looked through for
// batches left in doubt whose marks went with the machine (a power cut), so that no archive of the
// root is read before they are settled. A journal file that a live process holds is that
// process's to settle (its marks still stand). A batch that cannot be settled now (a root that
// cannot be written, a full disk) is kept in Stato::dubbi: its archives' reads and writes try
// again, and fail while it cannot be.
void EsaminaCartelle(Stato& s) {
    if (s.inRisoluzione) return;
    const RadiciProcesso radici = Radici();
    for (const fs::path& r : {radici.dati, radici.precedente}) {
        if (r.empty()) continue;
        const fs::path cartella = gl::Cartella(r);
        if (!s.cartelleEsaminate.insert(cartella.string()).second) continue;
        std::error_code ec;
        if (!fs::is_directory(cartella, ec)) continue;
        if (!gl::CartellaDentro(cartella, r)) {
            DiCartellaGiornali(s, cartella, isam::NomeNonValido);
            continue;
        }
        for (const auto& p : gl::File::Elenco(cartella)) {
            auto f = gl::File::Apri(p);
            if (!f) {
                // No header that can be read: a damaged journal when the file holds a body (a file
                // laid just now holds none).
                if (gl::File::HaCorpo(p) && !gl::File::Tenuto(p))
                    TrattaGuasto(s, Guasto::Danneggiato, p, r, nullptr, gl::File::RestiDi(p, PrecedenteDi(r)).archivi);
                continue;
            }
            if (f->Stato() == gl::StatoLotto::Concluso || f->TenutoDaAltri() || !f->BloccaLotto(0)) continue;
            std::vector<std::string> membri;
            if (RisolviGiornale(s, *f, &membri) != 0) RegistraDubbi(s, f->Percorso(), membri);
            f->SbloccaLotto();
        }
    }
}

}  // namespace isam::interno
