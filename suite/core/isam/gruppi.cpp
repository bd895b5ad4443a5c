// Groups of reads (isam::Letture) and batches of groups (isam::LottoLetture). In a group, the first
// read of an archive begins a read transaction that the later reads share (Connessione::lettura,
// numbered by Connessione::transazione); the group's end ends them, unless a batch of groups is
// open and the file's log index header, read around the snapshot, shows that the next group may
// read on in it (Connessione::sospesa, taken up by Riprendi or ended by the watcher thread).
#include <mutex>
#include <vector>

#include "isam/interno.h"

namespace isam::interno {


// Ends the read transaction the connection holds for the group of reads, if any.
void FineLettura(Connessione& c) {
    if (!c.lettura) return;
    c.lettura = 0;
    c.sospesa = false;
    const bool leggera = c.leggera;
    c.leggera = false;
    FermaCursore(c);
    if (leggera || c.lotto || sqlite3_get_autocommit(c.conn)) return;
    if (EseguiAltra(c, AConferma) != SQLITE_OK) AnnullaSeAperta(c);
}

// The header of the file's log index as it stands now (see Intestazione); not known when the file
// is not in write-ahead-log mode, its shared memory cannot be reached, or a commit is rewriting
// the header at this moment. The header is kept twice: a commit writes the second copy first and
// the first one last, so two equal copies read first to second are one whole header.
namespace {

// The log index's shared memory, mapped at the first call; nullptr when it cannot be reached.
const unsigned char* Indice(Connessione& c) {
    if (!c.indice) {
        if (!c.wal || !c.file) return nullptr;
        void volatile* p = nullptr;
        if (c.file->pMethods->xShmMap(c.file, 0, 32 * 1024, 0, &p) != SQLITE_OK || !p) return nullptr;
        c.indice = static_cast<const volatile unsigned char*>(p);
    }
    return const_cast<const unsigned char*>(c.indice);
}

}  // namespace

Intestazione LeggiIntestazione(Connessione& c) {
    Intestazione r;
    const unsigned char* b = Indice(c);
    if (!b) return r;
    // Copied as SQLite copies it: the fences keep the two copies apart and read afresh.
    std::array<unsigned char, 48> seconda;
    std::atomic_thread_fence(std::memory_order_seq_cst);
    std::memcpy(r.byte.data(), b, r.byte.size());
    std::atomic_thread_fence(std::memory_order_seq_cst);
    std::memcpy(seconda.data(), b + 48, seconda.size());
    // Byte 12 is set once the index is built.
    r.nota = UgualiIntestazioni(r.byte.data(), seconda.data()) && r.byte[12] != 0;
    return r;
}

// Both copies equal to a known header, read first to second as above, are that whole header.
bool IntestazioneOra(Connessione& c, const Intestazione& x) {
    if (!x.nota) return false;
    const unsigned char* b = Indice(c);
    if (!b) return false;
    std::atomic_thread_fence(std::memory_order_seq_cst);
    const bool prima = UgualiIntestazioni(b, x.byte.data());
    std::atomic_thread_fence(std::memory_order_seq_cst);
    return prima && UgualiIntestazioni(b + 48, x.byte.data());
}

// Reads the file's data version in the read transaction just begun, which takes its snapshot:
// the header `prima`, read before, is the snapshot's when it is read again unchanged. False when
// the version cannot be read.
bool LeggiVersione(Connessione& c, const Intestazione& prima) {
    sqlite3_stmt* st = Prepara(c, c.altre[AVersione], kSqlAltre[AVersione]);
    if (!st) return false;
    const bool ok = sqlite3_step(st) == SQLITE_ROW;
    if (ok) c.versione = sqlite3_column_int64(st, 0);
    sqlite3_reset(st);
    if (!ok) return false;
    c.versioneDi = c.transazione;
    if (prima.nota && LeggiIntestazione(c) == prima) {
        c.intestazione = prima;
        c.intestazioneDi = c.transazione;
    }
    return true;
}

namespace {

// Within a batch of groups: the connection's read transaction may wait for the next group, or be
// read on by it, at `ora`: its snapshot's header is known, and it is younger than a scan's
// snapshot may be, so that it does not hold back the other processes' checkpoints.
bool PuoAttendere(const Connessione& c, Orologio::time_point ora) {
    return !c.lotto && !sqlite3_get_autocommit(c.conn) && c.intestazioneDi == c.transazione &&
           ora - c.inizioTransazione < kAbbandonoCursore;
}

}  // namespace

// The first read of an archive in the group of reads begins its read transaction. One whose view
// the group holds without a transaction (Connessione::leggera) begins it now: under the same
// number when the transaction reads the state of that view (the header unchanged around the read
// that takes its snapshot), under a new one otherwise.
void IniziaLettura(Stato& s, Connessione& c) {
    if (s.letture == 0 || (c.lettura == s.numeroLetture && !c.leggera) || c.lotto ||
        !sqlite3_get_autocommit(c.conn))
        return;
    if (c.lettura == s.numeroLetture) {
        c.leggera = false;
        FermaCursore(c);
        const Intestazione prima = LeggiIntestazione(c);
        if (EseguiAltra(c, AInizioLettura) != SQLITE_OK) {
            c.lettura = 0;
            return;
        }
        // Reading the version takes the transaction's snapshot.
        sqlite3_stmt* st = Prepara(c, c.altre[AVersione], kSqlAltre[AVersione]);
        const bool ok = st && sqlite3_step(st) == SQLITE_ROW;
        if (ok) c.versione = sqlite3_column_int64(st, 0);
        if (st) sqlite3_reset(st);
        c.inizioTransazione = Orologio::now();
        if (ok && prima == c.vista && LeggiIntestazione(c) == prima) {
            c.intestazioneDi = c.transazione;
            c.intestazione = prima;
        } else {
            c.transazione = ++s.numeroTransazioni;
        }
        if (ok) c.versioneDi = c.transazione;
        return;
    }
    // Within a batch of groups the snapshot is taken here, with the header read around it: the
    // transaction may then wait for the next group, which takes it up while the file still stands
    // so.
    const Intestazione prima = s.lottoLetture > 0 ? LeggiIntestazione(c) : Intestazione{};
    if (EseguiAltra(c, AInizioLettura) != SQLITE_OK) return;
    c.lettura = c.vistaNelleLetture = s.numeroLetture;
    c.transazione = ++s.numeroTransazioni;
    c.inizioTransazione = Orologio::now();
    s.inLettura.push_back(&c);
    if (prima.nota) LeggiVersione(c, prima);
}

void ChiudiTenute(Stato& s) {
    if (s.tenute.empty()) return;
    const int errore = t_errno;
    std::vector<int> tenute;
    tenute.swap(s.tenute);
    for (int h : tenute) ChiudiSu(s, h);  // one its holder closed meanwhile is no longer open
    t_errno = errore;
}

void Riprendi(Stato& s, Connessione& c) {
    c.sospesa = false;
    // Nothing committed to the file since the snapshot (every commit of any connection rewrites
    // the header) and nothing changed by this connection: the snapshot is the file as it stands,
    // and the group reads on in it, under the same number.
    if (s.letture > 0 && PuoAttendere(c, Orologio::now()) && c.modificheSospesa == sqlite3_total_changes64(c.conn) &&
        LeggiIntestazione(c) == c.intestazione) {
        c.lettura = c.vistaNelleLetture = s.numeroLetture;
        s.inLettura.push_back(&c);
        return;
    }
    FineLettura(c);
}

}  // namespace isam::interno

using namespace isam::interno;

namespace isam {

void InizioLetture() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    if (s.letture++ == 0) ++s.numeroLetture;
}

void FineLetture() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    if (s.letture == 0 || --s.letture > 0) return;
    const auto ora = s.lottoLetture > 0 ? Orologio::now() : Orologio::time_point{};
    for (Connessione* c : s.inLettura) {
        if (!c || c->lettura != s.numeroLetture) continue;
        // Within a batch of groups a transaction that may wait for the next group does, instead
        // of ending (its begin and end take the file's locks); the watchdog ends it in time.
        if (s.lottoLetture > 0 && !c->leggera && PuoAttendere(*c, ora) &&
            AffidaAlCustode(s, c->inizioTransazione + kAbbandonoCursore)) {
            FermaCursore(*c);
            c->sospesa = true;
            c->modificheSospesa = sqlite3_total_changes64(c->conn);
            continue;
        }
        FineLettura(*c);
    }
    s.inLettura.clear();
}

bool TieniNelLottoLetture(int h) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* const* voce = s.lottoLetture > 0 ? s.maniglie.Trova(h) : nullptr;
    if (!voce) return false;
    if (!(*voce)->tenuta) {
        (*voce)->tenuta = true;
        s.tenute.push_back(h);
    }
    return true;
}

void InizioLottoLetture() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    if (s.lottoLetture++ == 0) ++s.numeroLottoLetture;
}

void FineLottoLetture() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    if (s.lottoLetture == 0 || --s.lottoLetture > 0) return;
    ChiudiTenute(s);
    for (auto& [p, c] : s.connessioni) {
        if (c->sospesa) FineLettura(*c);
        // The answers and walks kept for the batch's reads go with it, room and all.
        c->risposte = Risposte{};
        for (Corsa& k : c->corse) k = Corsa{};
    }
}

uint64_t NumeroLottoLetture() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    return s.lottoLetture > 0 ? s.numeroLottoLetture : 0;
}

uint64_t VistaLetture(int h) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh || s.letture == 0) return 0;
    const Connessione& c = *mh->c;
    if (c.lettura != s.numeroLetture || c.lotto || (!c.leggera && sqlite3_get_autocommit(c.conn))) return 0;
    return c.transazione;
}

}  // namespace isam
