// The write transactions. Every write opens one (IniziaScrittura), which first settles a batch in
// doubt on the archive (sospesi.cpp). An archive's own batch (InizioLotto) joins the writes of
// every handle of the archive into one transaction; the common batch (InizioLottoComune) joins the
// writes of every archive the process writes, committed by each archive's own commit when one
// archive was written, through the journal (conferma.cpp) when more were. Both batches have a
// guard (lotto.h) that drops them unless committed.
#include <algorithm>
#include <mutex>

#include "isam/interno.h"
#include "isam/lotto.h"
#include "isam/note.h"
#include "isam/rete.h"

namespace isam::interno {


void Sincronizzate(Connessione& c) {
    if (!c.nonSincronizzata) return;
    EseguiAltra(c, APiena);
    c.nonSincronizzata = false;
}

namespace {
// Whichever statement ends a write transaction (a commit, a rollback, one SQLite makes after a
// failure), its number and its notes go with it.
int AllaConferma(void* c) {
    static_cast<Connessione*>(c)->scrittura = 0;
    return 0;
}
void AllAnnullamento(void* c) { static_cast<Connessione*>(c)->scrittura = 0; }

int Iniziata(Stato& s, Connessione& c) {
    if (!c.ganci) {
        sqlite3_commit_hook(c.conn, AllaConferma, &c);
        sqlite3_rollback_hook(c.conn, AllAnnullamento, &c);
        c.ganci = true;
    }
    c.scrittura = ++s.numeroScritture;
    c.note.clear();
    c.prossimaNota = 0;
    return 0;
}
}  // namespace

// Opens the write transaction of a write or a batch on the archive. A batch in doubt on it is
// settled (or waited for) first, with the archive's write lock let go meanwhile.
int IniziaScrittura(Stato& s, Connessione& c, bool delLottoComune) {
    // A write starts from the archive as it stands, not from a group's snapshot.
    FineLettura(c);
    if (!delLottoComune) Sincronizzate(c);
    if (c.inRete) [[unlikely]] {
        if (int e = RifiutoInRete(s, c.db)) return e;
        c.inRete = false;
    }
    // A page that was not ours is laid again once no other process holds the archive.
    if (c.paginaEstranea) [[unlikely]] {
        c.presenzaMancata = false;
        Presenza(c);
    }
    isam::Attesa attesa;
    for (;;) {
        const int rc = EseguiAltra(c, AInizio);
        if (rc != SQLITE_OK) return CodiceSqlite(rc, c.conn);
        if (s.inRisoluzione || (!Segnato(c) && !c.inDubbio)) return Iniziata(s, c);
        // Under the archive's write lock no other process sets a mark: one that cannot be read is
        // no batch's (bytes that are not ours) and does not stop the write.
        Segno sg;
        if (!c.inDubbio && !LeggiSegno(c, sg)) return Iniziata(s, c);
        EseguiAltra(c, AAnnulla);
        if (int e = LottoInSospeso(s, c, true, &attesa)) return e;
        // Another batch of another process met after this one: the same wait goes on.
        if ((Segnato(c) || c.inDubbio) && !attesa.Ancora()) return isam::RecordBloccato;
    }
}

namespace {


int SulLotto(int h, int azione) {
    ConsegnaAvvisi consegna;
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh) return Fallito(NonAperto);
    Connessione& c = *mh->c;
    FermaCursore(c);
    if (azione == 0) {
        if (!mh->scrittura) return Fallito(SolaLettura);
        if (c.lotto) return Fallito(LottoErrato);
        if (int e = IniziaScrittura(s, c)) return Fallito(e);
        c.lotto = true;
        return Riuscito();
    }
    if (!c.lotto || c.comune) return Fallito(LottoErrato);
    c.lotto = false;
    if (sqlite3_get_autocommit(c.conn)) return Fallito(LottoErrato);  // already dropped
    if (azione == 1) {
        int rc = EseguiAltra(c, AConferma);
        if (rc == SQLITE_OK) return Riuscito();
        const int e = CodiceSqlite(rc, c.conn);
        AnnullaSeAperta(c);
        return Fallito(e == DiscoPieno ? DiscoPieno : ErroreIO);
    }
    Esegui(c.conn, "ROLLBACK");
    return Riuscito();
}

// The connection holds the write transaction its number says.
bool InScrittura(const Connessione& c) { return c.scrittura != 0 && !sqlite3_get_autocommit(c.conn); }

// The length of the sort key's first `segmenti` segments of the primary key, when an integer
// segment follows them (its width in `larghezza`); 0 otherwise.
size_t LunghezzaInizio(const Connessione& c, int segmenti, int& larghezza) {
    if (c.def.indici.empty() || segmenti < 1) return 0;
    const std::vector<SegmentoChiave>& sg = c.def.indici[0].segmenti;
    if (static_cast<size_t>(segmenti) >= sg.size()) return 0;
    const SegmentoChiave& dopo = sg[static_cast<size_t>(segmenti)];
    if (dopo.tipo != 1 && dopo.tipo != 2) return 0;
    larghezza = dopo.lunghezza;
    size_t n = 0;
    for (int i = 0; i < segmenti; ++i) n += static_cast<size_t>(sg[static_cast<size_t>(i)].lunghezza);
    return n;
}

// Ends the common batch: commits every joined archive, or drops them all.
int FineLottoComune(bool conferma) {
    ConsegnaAvvisi consegna;
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    if (!s.lottoComune) return Fallito(LottoErrato);
    s.lottoComune = false;
    std::vector<Connessione*> comuni = std::move(s.comuni);
    s.comuni.clear();
    s.archiviScritti = 0;
    const bool perso = std::any_of(comuni.begin(), comuni.end(),
                                   [](Connessione* c) { return sqlite3_get_autocommit(c->conn) != 0; });
    for (Connessione* c : comuni) FermaCursore(*c);
    int esito = 0;
    if (conferma && !perso) {
        std::vector<Connessione*> membri;
        for (Connessione* c : comuni)
            if (!c->toccati.empty()) membri.push_back(c);
        if (membri.size() >= 2) {
            esito = ConfermaInsieme(s, comuni, membri);
        } else {
            // One archive written: its own commit, synced, is the batch's (the others wrote nothing).
            for (Connessione* c : comuni) {
                const int rc = EseguiAltra(*c, AConferma);
                if (rc != SQLITE_OK && !esito) esito = CodiceSqlite(rc, c->conn);
                if (rc == SQLITE_OK && !c->toccati.empty())
                    if (int e = SincronizzaLog(*c); e && !esito) esito = e;
                AnnullaSeAperta(*c);
            }
        }
    } else {
        for (Connessione* c : comuni) AnnullaSeAperta(*c);
    }
    // Each connection's commits stay unsynced until a write of its own (IniziaScrittura) or the
    // settling of a batch in doubt syncs them again: the next batch finds them as it needs them.
    for (Connessione* c : comuni) {
        RendiToccati(*c);
        c->lotto = c->comune = false;
        Rilascia(s, c);
    }
    if (conferma && perso) return Fallito(LottoErrato);
    if (esito == DiscoPieno || esito == RecordBloccato || esito == LottoErrato || esito == NomeNonValido ||
        esito == LottoNonConcluso || esito == RadiceInRete)
        return Fallito(esito);
    return esito ? Fallito(ErroreIO) : Riuscito();
}

}  // namespace

}  // namespace isam::interno

using namespace isam::interno;

namespace isam {

int InizioLottoComune() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    if (s.lottoComune) return Fallito(LottoErrato);
    s.lottoComune = true;
    ++s.numeroLotto;  // the names found missing by earlier batches are looked at again
    return Riuscito();
}
int ConfermaLottoComune() { return FineLottoComune(true); }
int AnnullaLottoComune() { return FineLottoComune(false); }
bool LottoComuneAperto() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    return s.lottoComune;
}

MomentoScrittura Momento(int h) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh || !InScrittura(*mh->c)) return {};
    return {mh->c->scrittura, sqlite3_total_changes64(mh->c->conn)};
}

bool Annota(int h, const MomentoScrittura& momento, const char* rec, int segmenti, int valore, int minimo,
            int massimo) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh || !rec || mh->indice != 0 || momento.transazione == 0) return false;
    Connessione& c = *mh->c;
    if (!InScrittura(c) || c.scrittura != momento.transazione ||
        sqlite3_total_changes64(c.conn) != momento.modifiche)
        return false;
    if (c.cursore.mh == mh) PrendiChiave(c);
    if (mh->pos != Posizione::Su) return false;
    int larghezza = 0;
    const size_t n = LunghezzaInizio(c, segmenti, larghezza);
    if (n == 0) return false;
    std::string& k = c.chiavi[0];
    Chiave(c.piani[0], rec, k);
    Nota* nota = nullptr;
    for (Nota& x : c.note)
        if (x.inizio.size() == n && std::memcmp(x.inizio.data(), k.data(), n) == 0) nota = &x;
    if (!nota && c.note.size() < kMaxNote) nota = &c.note.emplace_back();
    if (!nota) {
        nota = &c.note[c.prossimaNota];
        c.prossimaNota = (c.prossimaNota + 1) % kMaxNote;
    }
    nota->scrittura = c.scrittura;
    nota->modifiche = momento.modifiche;
    nota->inizio.assign(k.data(), n);
    nota->larghezza = larghezza;
    nota->valore = valore;
    nota->minimo = minimo;
    nota->massimo = massimo;
    nota->posizione = mh->kn;
    return true;
}

bool Annotato(int h, const char* rec, int segmenti, int& valore) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh || !rec || mh->c->note.empty() || mh->indice != 0) return false;
    Connessione& c = *mh->c;
    if (!InScrittura(c)) return false;
    int larghezza = 0;
    const size_t n = LunghezzaInizio(c, segmenti, larghezza);
    if (n == 0) return false;
    std::string& k = c.chiavi[0];
    Chiave(c.piani[0], rec, k);
    const int64_t modifiche = sqlite3_total_changes64(c.conn);
    for (const Nota& x : c.note) {
        if (x.scrittura != c.scrittura || x.modifiche != modifiche || x.inizio.size() != n ||
            std::memcmp(x.inizio.data(), k.data(), n) != 0)
            continue;
        // Where the reads would leave the handle: on that record, the connection's scan stopped.
        FermaCursore(c);
        mh->pos = Posizione::Su;
        Copia(mh->kn, x.posizione.data(), x.posizione.size());
        mh->chiaveNelCursore = false;
        ++mh->spostamenti;
        valore = x.valore;
        Riuscito();
        return true;
    }
    return false;
}

int InizioLotto(int h) { return SulLotto(h, 0); }
int ConfermaLotto(int h) { return SulLotto(h, 1); }
int AnnullaLotto(int h) { return SulLotto(h, 2); }

Lotto::Lotto(int h) : h_(h), aperto_(InizioLotto(h) == 0) {}

Lotto::~Lotto() {
    if (!aperto_) return;
    const int e = t_errno;
    AnnullaLotto(h_);
    t_errno = e;
}

int Lotto::Conferma() {
    if (!aperto_) return Fallito(LottoErrato);
    aperto_ = false;
    return ConfermaLotto(h_);
}

int Lotto::Annulla() {
    if (!aperto_) return Fallito(LottoErrato);
    aperto_ = false;
    return AnnullaLotto(h_);
}

LottoComune::LottoComune() : aperto_(InizioLottoComune() == 0) {}

LottoComune::~LottoComune() {
    if (!aperto_) return;
    const int e = t_errno;
    AnnullaLottoComune();
    t_errno = e;
}

int LottoComune::Conferma() {
    if (!aperto_) return Fallito(LottoErrato);
    aperto_ = false;
    return ConfermaLottoComune();
}

int LottoComune::Annulla() {
    if (!aperto_) return Fallito(LottoErrato);
    aperto_ = false;
    return AnnullaLottoComune();
}

}  // namespace isam
