// Summaries of the beginnings of keys (ForseHaRecord): for an index whose leading text segments
// cover a record's first bytes, the distinct beginnings the archive holds, while they are few, as
// one read transaction saw them (Sommario). A group of reads asks "may the archive hold a record
// that starts so?" and reads only when the answer is yes; the summary holds while neither the
// file's data version nor this connection's count of changes moves, and, while the file's log
// index header is still the one it saw, without a read transaction at all.
#include <algorithm>
#include <cstring>
#include <mutex>

#include "base/impronta.h"
#include "isam/interno.h"

namespace isam::interno {

namespace {


// How many asks under one state of the archive before its summary is made, at first; an archive
// found to hold too many beginnings waits four times longer each time, up to the last figure.
constexpr int kRichiestePrimaDelSommario = 8;
constexpr int kRichiesteMassime = 1 << 16;
// The most distinct beginnings a summary keeps: an office's archive that holds every declarant of
// it, under several record kinds, at eight bytes each and a table at most half full (512 KB).
constexpr size_t kMassimoInizi = size_t{1} << 15;

// A beginning's hash as the summary keeps it: its low bits pick the slot, and 0 marks a free one.
inline uint64_t Impronta(const char* p, size_t n) {
    const uint64_t h = base::Impronta(p, n);
    return h ? h : 1;
}

// The summary's table of the beginnings' hashes `impronte` (Sommario::tabella); equal hashes
// take one slot.
void FaiTabella(Sommario& sm, const std::vector<uint64_t>& impronte) {
    size_t n = 8;
    while (n < 2 * impronte.size()) n *= 2;
    sm.tabella.assign(n, 0);
    for (const uint64_t h : impronte) {
        size_t p = h & (n - 1);
        while (sm.tabella[p] && sm.tabella[p] != h) p = (p + 1) & (n - 1);
        sm.tabella[p] = h;
    }
}

// Whether the summary may hold the beginning `inizio` (of its length): false only when no
// beginning it holds has its hash.
bool Tiene(const Sommario& sm, std::string_view inizio) {
    const size_t n = sm.tabella.size();
    if (n == 0 || inizio.size() != sm.lunghezza) return false;
    const uint64_t h = Impronta(inizio.data(), inizio.size());
    for (size_t p = h & (n - 1);; p = (p + 1) & (n - 1)) {
        const uint64_t v = sm.tabella[p];
        if (v == h) return true;
        if (!v) return false;
    }
}

// The longest beginning a several-beginnings ask lays out (ForseHaRecordTra): a record kind and a
// declarant's key are 17 bytes.
constexpr size_t kMassimoInizioTra = 64;

// Whether the summary may hold any of the beginnings `primi[k]` followed by `seguito`.
bool TieneUno(const Sommario& sm, std::string_view primi, std::string_view seguito) {
    char inizio[kMassimoInizioTra];
    const size_t n = 1 + seguito.size();
    std::memcpy(inizio + 1, seguito.data(), seguito.size());
    for (const char primo : primi) {
        inizio[0] = primo;
        if (Tiene(sm, std::string_view(inizio, n))) return true;
    }
    return false;
}

// Makes the summary by stepping from one beginning to the next: one keyed read for each.
// False when the archive holds more than the summary keeps, or a read fails.
bool FaiSommario(Connessione& c, Sommario& sm) {
    sm.tabella.clear();
    const std::string kn{'k', static_cast<char>('0' + sm.indice)};
    sqlite3_stmt* st = Prepara(c, c.salti[sm.indice],
                               ("SELECT " + kn + " FROM rec WHERE " + kn + " >= ?1 ORDER BY " + kn + " LIMIT 1").c_str());
    if (!st) return false;
    static thread_local std::vector<uint64_t> impronte;  // room kept for the next summary
    impronte.clear();
    std::string da;  // the empty key comes before every other
    for (;;) {
        sqlite3_bind_blob(st, 1, da.data(), static_cast<int>(da.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) {
            sqlite3_reset(st);
            break;
        }
        const void* k = rc == SQLITE_ROW ? sqlite3_column_blob(st, 0) : nullptr;
        const int n = k ? sqlite3_column_bytes(st, 0) : 0;
        if (!k || static_cast<size_t>(n) < sm.lunghezza || impronte.size() >= kMassimoInizi) {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            return false;
        }
        da.assign(static_cast<const char*>(k), sm.lunghezza);
        impronte.push_back(Impronta(da.data(), da.size()));
        sqlite3_reset(st);
        // Past every key with this beginning: the beginning with its last byte below 0xFF raised
        // and the bytes after it dropped.
        while (!da.empty() && static_cast<unsigned char>(da.back()) == 0xFF) da.pop_back();
        if (da.empty()) break;
        da.back() = static_cast<char>(static_cast<unsigned char>(da.back()) + 1);
    }
    sqlite3_clear_bindings(st);
    FaiTabella(sm, impronte);
    return true;
}

bool TuttiGuidati(const DefinizioneArchivio& def, size_t n) {
    return !def.indici.empty() && n > 0 &&
           std::all_of(def.indici.begin(), def.indici.end(), [&](const IndiceIsam& i) { return GuidatoDa(i, n); });
}

// ForseHaRecord on the handle's connection, with the table's lock held, for beginnings of
// `lunghezza` bytes: `cerca(summary)` tells whether the summary may hold any of those asked.
// `usato`: the summary that answered, when one did.
template <class Cerca>
bool Forse(Stato& s, Maniglia* mh, size_t lunghezza, const Cerca& cerca, Sommario*& usato) {
    if (!mh || lunghezza == 0 || s.letture == 0) return true;
    Connessione& c = *mh->c;
    // A batch of this process, or one in doubt that a read would settle first: ask the records.
    if (c.lotto || Segnato(c) || c.inDubbio) return true;
    // An index whose leading text segments are the record's first bytes, as many as asked: the
    // first such, the one a summary of beginnings of that length was made on.
    Sommario* sm = nullptr;
    for (auto& x : c.sommari)
        if (x.lunghezza == lunghezza) sm = &x;
    if (!sm) {
        int indice = -1;
        for (size_t i = 0; i < c.def.indici.size() && indice < 0; ++i)
            if (GuidatoDa(c.def.indici[i], lunghezza)) indice = static_cast<int>(i);
        if (indice < 0) return true;
        if (c.sommari.size() >= 4) return true;
        sm = &c.sommari.emplace_back();
        sm->indice = indice;
        sm->lunghezza = lunghezza;
        sm->soglia = kRichiestePrimaDelSommario;
        sm->guidati = TuttiGuidati(c.def, lunghezza);
    }
    usato = sm;
    bool turno = false;  // a full one's turn to be made again, whatever its state
    if (sm->troppi) {
        if (++sm->richieste < sm->soglia) return true;
        sm->troppi = false;
        turno = true;
    }
    // The group already holds the view this summary describes without a read transaction: it
    // answers as that view, as a read transaction of the group would answer as its snapshot. A
    // commit made since is found by the group's first read, which then begins its transaction
    // under another number (IniziaLettura).
    if (c.leggera && c.lettura == s.numeroLetture && sm->fatto && sm->vistaDi == c.transazione &&
        sqlite3_get_autocommit(c.conn) && sm->modifiche == sqlite3_total_changes64(c.conn)) {
        if (!cerca(*sm)) return false;
        IniziaLettura(s, c);
        return true;
    }
    const bool inTransazione = c.lettura == s.numeroLetture && !c.leggera;
    // A summary of the file as it still stands answers without a read transaction: nothing was
    // committed to the file since (the log index's header is the summary's) and this connection
    // changed nothing. The group then holds its view of the archive at that state.
    if (!inTransazione && sm->fatto && sqlite3_get_autocommit(c.conn) &&
        sm->modifiche == sqlite3_total_changes64(c.conn)) {
        if (IntestazioneOra(c, sm->intestazione) && (!c.leggera || sm->intestazione == c.vista)) {
            if (cerca(*sm)) {
                // The caller reads the records: their read transaction begins here.
                IniziaLettura(s, c);
                return true;
            }
            if (!c.leggera) {
                c.lettura = c.vistaNelleLetture = s.numeroLetture;
                c.leggera = true;
                // Copied as bytes: a copy of the whole struct is made a byte at a time.
                std::memcpy(c.vista.byte.data(), sm->intestazione.byte.data(), c.vista.byte.size());
                c.vista.nota = sm->intestazione.nota;
                c.transazione = ++s.numeroTransazioni;
                s.inLettura.push_back(&c);
            }
            sm->vistaDi = c.transazione;
            return false;
        }
    }
    // Begun here, the transaction takes its snapshot at the version read below: the header read
    // around it tells the state that snapshot reads.
    const uint64_t primaDi = c.transazione;
    if (!inTransazione) FermaCursore(c);
    IniziaLettura(s, c);
    if (c.lettura != s.numeroLetture || sqlite3_get_autocommit(c.conn)) return true;
    if (c.versioneDi != c.transazione) {
        // Reading the version takes the transaction's snapshot, which the later reads of the
        // group then read in.
        FermaCursore(c);
        const bool nuova = !inTransazione && c.transazione != primaDi;
        if (!LeggiVersione(c, nuova ? LeggiIntestazione(c) : Intestazione{})) return true;
    }
    const int64_t modifiche = sqlite3_total_changes64(c.conn);
    if (sm->versione != c.versione || sm->modifiche != modifiche) {
        sm->versione = c.versione;
        sm->modifiche = modifiche;
        sm->fatto = false;
        sm->richieste = 0;
        sm->tabella.clear();
        sm->intestazione = {};
    }
    // The summary describes the state this transaction reads; so does the header, when known.
    if (c.intestazioneDi == c.transazione) sm->intestazione = c.intestazione;
    if (!sm->fatto) {
        if (!turno && ++sm->richieste < kRichiestePrimaDelSommario) return true;
        sm->richieste = 0;
        FermaCursore(c);
        if (!FaiSommario(c, *sm)) {
            sm->troppi = true;
            sm->soglia = std::min(sm->soglia * 4, kRichiesteMassime);
            return true;
        }
        sm->fatto = true;
        sm->soglia = kRichiestePrimaDelSommario;
    }
    return cerca(*sm);
}

}  // namespace

bool GuidatoDa(const IndiceIsam& ix, size_t n) {
    size_t copre = 0;
    for (const auto& seg : ix.segmenti) {
        if (seg.inizio != static_cast<int>(copre) || seg.tipo != 0 || seg.lunghezza <= 0) break;
        copre += static_cast<size_t>(seg.lunghezza);
        if (copre >= n) break;
    }
    return copre >= n;
}

}  // namespace isam::interno

using namespace isam::interno;

namespace isam {

bool IndiciGuidati(int h, int lunghezza) {
    if (lunghezza <= 0) return false;
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh) return false;
    // The computations ask it of the same archives with the same length again and again: the
    // connection keeps its last answer (its definition never changes).
    Connessione& c = *mh->c;
    if (c.guidatiPer != lunghezza) {
        c.guidati = TuttiGuidati(c.def, static_cast<size_t>(lunghezza));
        c.guidatiPer = lunghezza;
    }
    return c.guidati;
}

namespace {

// A "no" leaves the group holding a view of the archive, its read transaction or the file as it
// stands (see VistaLetture): its number, where every index leads with the bytes asked; 0 otherwise.
uint64_t VistaDelNo(const Stato& s, const Connessione& c, const Sommario* sm) {
    if (sm && sm->guidati && c.lettura == s.numeroLetture && !c.lotto &&
        (c.leggera || !sqlite3_get_autocommit(c.conn)))
        return c.transazione;
    return 0;
}

}  // namespace

bool ForseHaRecord(int h, std::string_view inizio) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    t_errno = 0;
    Sommario* sm = nullptr;
    return Forse(s, Trova(s, h), inizio.size(), [&](const Sommario& x) { return Tiene(x, inizio); }, sm);
}

bool ForseHaRecord(int h, std::string_view inizio, uint64_t& vista) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    t_errno = 0;
    vista = 0;
    Maniglia* mh = Trova(s, h);
    Sommario* sm = nullptr;
    if (Forse(s, mh, inizio.size(), [&](const Sommario& x) { return Tiene(x, inizio); }, sm)) return true;
    vista = VistaDelNo(s, *mh->c, sm);
    return false;
}

bool ForseHaRecordTra(int h, std::string_view primi, std::string_view seguito, uint64_t& vista) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    t_errno = 0;
    vista = 0;
    if (primi.empty() || seguito.size() >= kMassimoInizioTra) return true;
    Maniglia* mh = Trova(s, h);
    Sommario* sm = nullptr;
    if (Forse(s, mh, 1 + seguito.size(), [&](const Sommario& x) { return TieneUno(x, primi, seguito); }, sm))
        return true;
    vista = VistaDelNo(s, *mh->c, sm);
    return false;
}

}  // namespace isam
