// Writes: add, rewrite and delete by the record's primary key. Outside a batch each write is its
// own write transaction (lotti.cpp), committed before it returns; in the common batch the image
// of each record before the batch, and the one the batch leaves, are kept for the journal
// (Connessione::toccati).
#include <algorithm>
#include <mutex>
#include <tuple>

#include "isam/interno.h"

namespace isam::interno {


// The sort keys of a record into the connection's room for them.
void CalcolaChiavi(Connessione& c, const char* rec) {
    for (size_t i = 0; i < c.def.indici.size(); ++i) Chiave(c.piani[i], rec, c.chiavi[i]);
}

// Binds a record and its keys (CalcolaChiavi first) to an insert or an update, `l` what that
// statement's parameters were bound to before.
void LegaRecord(Connessione& c, sqlite3_stmt* st, const char* rec, Legami& l) {
    if (l.st != st) l = Legami{st};
    auto lega = [&](int i, const void* p, int n) {
        if (p && l.dove[i] == p && l.quanti[i] == n) return;
        const bool legato = sqlite3_bind_blob(st, i + 1, p, n, SQLITE_STATIC) == SQLITE_OK;
        l.dove[i] = legato ? p : nullptr;
        l.quanti[i] = n;
    };
    lega(0, rec, c.def.lunghezzaRecord);
    const size_t nIdx = std::min(c.def.indici.size(), static_cast<size_t>(kMaxIndici));
    for (size_t i = 0; i < nIdx; ++i)  // undefined indexes stay NULL
        lega(static_cast<int>(i) + 1, c.chiavi[i].data(), static_cast<int>(c.chiavi[i].size()));
}

// The record of primary key `k0` as the connection sees it, into `im` (its room kept): 0, or the
// error.
int LeggiDati(Connessione& c, const std::string& k0, gl::Immagine& im) {
    im.presente = false;
    im.dati.clear();
    sqlite3_stmt* st = Prepara(c, c.altre[ALeggiDati], kSqlAltre[ALeggiDati]);
    if (!st) return CodiceSqlite(sqlite3_errcode(c.conn), c.conn);
    LegaFisso(st, 1, k0);
    int errore = 0;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        im.presente = true;
        AssegnaBlob(im.dati, st, 0);
    } else if (rc != SQLITE_DONE) {
        errore = CodiceSqlite(rc, c.conn);
    }
    sqlite3_reset(st);  // its one parameter is bound at every use
    return errore;
}

// The entries of the records the batch wrote, ended with it, keep their room for the next batch.
void RendiToccati(Connessione& c) {
    while (!c.toccati.empty() && c.riserva.size() < kRiservaToccati)
        c.riserva.push_back(c.toccati.extract(c.toccati.begin()));
    c.toccati.clear();
}

void SeguiNote(Connessione& c, const std::string& k0, Scrittura tipo, int64_t prima) {
    const int64_t ora = sqlite3_total_changes64(c.conn);
    for (size_t i = 0; i < c.note.size();) {
        Nota& n = c.note[i];
        // A note already behind the connection's changes, or of an ended transaction, stays so.
        bool tieni = n.modifiche == prima && n.scrittura == c.scrittura && c.scrittura != 0;
        if (tieni && k0.size() >= n.inizio.size() + static_cast<size_t>(n.larghezza) &&
            std::memcmp(k0.data(), n.inizio.data(), n.inizio.size()) == 0) {
            if (tipo == Scrittura::Cancella) {
                tieni = false;
            } else if (tipo != Scrittura::Riscrivi) {
                // The integer as the sort key lays it: big-endian with the sign bit flipped.
                const auto* q = reinterpret_cast<const unsigned char*>(k0.data() + n.inizio.size());
                uint32_t u = 0;
                for (int b = 0; b < n.larghezza; ++b) u = (u << 8) | q[b];
                const int v = n.larghezza == 2 ? static_cast<int16_t>(static_cast<uint16_t>(u ^ 0x8000u))
                                               : static_cast<int32_t>(u ^ 0x80000000u);
                if (v <= n.minimo || v >= n.massimo) {
                    tieni = false;
                } else {
                    n.valore = std::max(n.valore, v);
                    if (k0 > n.posizione) n.posizione = k0;
                }
            }
        }
        if (tieni) {
            n.modifiche = ora;
            ++i;
        } else {
            if (i + 1 != c.note.size()) std::swap(n, c.note.back());
            c.note.pop_back();
            c.prossimaNota = 0;
        }
    }
}

namespace {

// ---------------------------------------------------------------------------------------------
// Writes


int Scrivi(int h, const char* rec, Scrittura tipo) {
    ConsegnaAvvisi consegna;
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh) return Fallito(isam::NonAperto);
    if (!rec) return Fallito(isam::ArgomentoErrato);
    if (!mh->scrittura) return Fallito(isam::SolaLettura);
    Connessione& c = *mh->c;
    // No write starts from a scan's snapshot, and no scan goes on across a write.
    FermaCursore(c);
    // A batch that the database dropped after a failure must not go on as single writes.
    if (c.lotto && sqlite3_get_autocommit(c.conn)) return Fallito(isam::LottoErrato);
    // The first write on an archive joins the common batch, which keeps the archive connected.
    if (s.lottoComune && !c.lotto) {
        // Its commit is synced by the batch's end, where it must be (conferma.cpp).
        FineLettura(c);
        if (!c.nonSincronizzata) {
            EseguiAltra(c, ANormale);
            c.nonSincronizzata = true;
        }
        if (int e = IniziaScrittura(s, c, true)) return Fallito(e);
        c.lotto = c.comune = true;
        ++c.usi;
        s.comuni.push_back(&c);
    }
    // A single write is a transaction of its own, committed before it returns: opened explicitly,
    // so that it holds the archive's write lock when it looks for a batch in doubt.
    const bool singola = !c.lotto;
    if (singola)
        if (int e = IniziaScrittura(s, c)) return Fallito(e);

    CalcolaChiavi(c, rec);
    const std::string& k0 = c.chiavi[0];
    if (tipo != Scrittura::Aggiungi && ForseBloccato(c) && BloccatoDaAltri(*mh, k0)) {
        if (singola) AnnullaSeAperta(c);
        return Fallito(isam::RecordBloccato);
    }
    // In the common batch the record as it stood before the batch is kept at its first write, for
    // the journal of a commit over several archives, and so is the record each write leaves. Its
    // entry is made here, with the one look-up of the key, and taken away if the write fails.
    auto toccato = c.toccati.end();
    bool registra = false;
    if (c.comune) {
        if (c.riserva.empty()) {
            std::tie(toccato, registra) = c.toccati.try_emplace(k0);
        } else {
            auto& libera = c.riserva.back();
            libera.key().assign(k0);
            auto messa = c.toccati.insert(std::move(libera));
            toccato = messa.position;
            registra = messa.inserted;
            if (registra)
                c.riserva.pop_back();
            else
                libera = std::move(messa.node);
        }
    }
    auto fallisce = [&](int e) {
        if (registra) c.riserva.push_back(c.toccati.extract(toccato));
        if (singola) AnnullaSeAperta(c);
        return Fallito(e);
    };
    // The record before the batch, read into its entry: only a record new to the batch is read.
    gl::Immagine nessuna;
    gl::Immagine& prima = registra ? toccato->second.prima : nessuna;
    prima.presente = false;
    prima.dati.clear();
    // A save runs the rewrite, and the add when that finds no record; in the common batch a save
    // of a record the batch has not written either knows from the read below which one to run,
    // or, after a save that added (a run of new records: an import into an empty archive), tries
    // the add first: that it goes in says the record was absent, and a refusal is looked into.
    bool aggiunta = tipo == Scrittura::Aggiungi;
    const bool provaAggiunta = tipo == Scrittura::Salva && registra && c.salvaAggiunse;
    if (provaAggiunta) {
        aggiunta = true;
    } else if (registra && tipo != Scrittura::Aggiungi) {
        if (int e = LeggiDati(c, k0, prima)) return fallisce(e);
        // The batch's write lock is held since its first write: a record absent now is absent to
        // the statement too, which would change nothing. A save of a new record so reads it once
        // and adds it.
        if (!prima.presente) {
            if (tipo != Scrittura::Salva) return fallisce(isam::RecordAssente);
            aggiunta = true;
        }
    }

    // One statement: 0, or the error code; `cambiati` the records it changed.
    int cambiati = 0;
    auto esegui = [&](bool aggiungi) {
        const Scrittura t = aggiungi ? Scrittura::Aggiungi : tipo == Scrittura::Cancella ? Scrittura::Cancella : Scrittura::Riscrivi;
        const int posto = t == Scrittura::Aggiungi   ? kScritturaAggiungi
                          : t == Scrittura::Riscrivi ? kScritturaRiscrivi
                                                     : kScritturaCancella;
        const char* sql = t == Scrittura::Aggiungi ? kSqlAggiungi : t == Scrittura::Riscrivi ? kSqlRiscrivi : kSqlCancella;
        sqlite3_stmt* st = Prepara(c, c.scritture[posto], sql);
        if (!st) return CodiceSqlite(sqlite3_errcode(c.conn), c.conn);
        if (t == Scrittura::Cancella)
            LegaFisso(st, 1, k0);
        else
            LegaRecord(c, st, rec, c.legami[posto]);
        const int passo = sqlite3_step(st);
        const int errore = passo == SQLITE_DONE ? 0 : sqlite3_extended_errcode(c.conn);
        cambiati = sqlite3_changes(c.conn);
        // Not unbound: every use of the statement binds each parameter it steps with (LegaRecord
        // leaves the undefined indexes' unbound, so NULL, on every use).
        sqlite3_reset(st);
        return passo == SQLITE_DONE ? 0 : CodiceSqlite(errore, c.conn);
    };
    const int64_t modificheAllInizio = c.note.empty() ? 0 : sqlite3_total_changes64(c.conn);
    int e = esegui(aggiunta);
    if (provaAggiunta && e == isam::ChiaveDuplicata) {
        // The key is there, or the record takes a key of a unique secondary index: the read tells
        // which, as the rewrite first would have.
        if ((e = LeggiDati(c, k0, prima))) return fallisce(e);
        if (!prima.presente) return fallisce(isam::ChiaveDuplicata);
        aggiunta = false;
        e = esegui(false);
    } else if (e == 0 && tipo == Scrittura::Salva && !aggiunta && cambiati == 0) {
        aggiunta = true;
        e = esegui(true);
    }
    if (e) return fallisce(e);
    if (!aggiunta && cambiati == 0) return fallisce(isam::RecordAssente);
    // What a save of a record new to the batch did says what the next such save will likely do;
    // a save of a record the batch wrote already says nothing of them.
    if (tipo == Scrittura::Salva && registra) c.salvaAggiunse = aggiunta;
    if (singola) {
        const int rc = EseguiAltra(c, AConferma);
        if (rc != SQLITE_OK) return fallisce(CodiceSqlite(rc, c.conn));
    }
    if (!c.note.empty()) SeguiNote(c, k0, tipo, modificheAllInizio);
    if (c.comune) {
        Toccato& t = toccato->second;
        if (registra && c.toccati.size() == 1) ++s.archiviScritti;
        t.dopoNoto = s.archiviScritti >= 2;
        t.dopo.presente = t.dopoNoto && tipo != Scrittura::Cancella;
        if (t.dopo.presente)
            t.dopo.dati.assign(rec, static_cast<size_t>(c.def.lunghezzaRecord));
        else
            t.dopo.dati.clear();
    }
    return Riuscito();
}

// The key copy and the stored image read the archive's whole record length from `rec`.
int ScriviStringa(int h, const std::string& rec, Scrittura tipo) {
    const int lunghezza = isam::LunghezzaRecord(h);
    if (lunghezza < 0) return Fallito(isam::NonAperto);
    if (rec.size() < static_cast<size_t>(lunghezza)) return Fallito(isam::ArgomentoErrato);
    return Scrivi(h, rec.data(), tipo);
}
}  // namespace

}  // namespace isam::interno

using namespace isam::interno;

int isamwa(int h, const char* rec) { return Scrivi(h, rec, Scrittura::Aggiungi); }
int isamrw(int h, const char* rec) { return Scrivi(h, rec, Scrittura::Riscrivi); }
int isamdr(int h, const char* rec) { return Scrivi(h, rec, Scrittura::Cancella); }
int isamsv(int h, const char* rec) { return Scrivi(h, rec, Scrittura::Salva); }

int isamwa(int h, const std::string& rec) { return ScriviStringa(h, rec, Scrittura::Aggiungi); }
int isamrw(int h, const std::string& rec) { return ScriviStringa(h, rec, Scrittura::Riscrivi); }
int isamdr(int h, const std::string& rec) { return ScriviStringa(h, rec, Scrittura::Cancella); }
