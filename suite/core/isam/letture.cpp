// Reads and scans. Each index has its read statements (Forma), kept by the connection; a read of
// one record asks with one of the first four, a scan steps on with one of the others and keeps it
// stepping in its snapshot (Connessione::cursore) while the same handle goes on the same way,
// for at most kVitaCursore. The handle's position (Posizione) says where the next step starts. A
// keyed read of a key the common batch wrote is answered from the batch's image of it; within a
// batch of groups of reads, a read of one record asked again in the same read transaction is
// answered from what it found there (Risposte).
#include <algorithm>
#include <mutex>

#include "isam/interno.h"

namespace isam::interno {

namespace {


// The SQL of a read statement of index i.
std::string SqlLettura(const DefinizioneArchivio& d, int i, Forma f) {
    const std::string kn{'k', static_cast<char>('0' + i)};  // at most 5 indexes
    // Index 0 and the unique indexes order by their own key; the others by (key, primary key).
    const bool doppia = i > 0 && d.indici[static_cast<size_t>(i)].duplicati;
    const std::string ord = doppia ? kn + ", k0" : kn;
    const std::string ordDesc = doppia ? kn + " DESC, k0 DESC" : kn + " DESC";
    // Index 0 gives its key once: k0 is then both columns 1 and 2 of the reads.
    const std::string sel = i == 0 ? "SELECT data, k0 FROM rec " : "SELECT data, " + kn + ", k0 FROM rec ";
    switch (f) {
        case FEsatta: return sel + "WHERE " + kn + " = ?1 ORDER BY " + ord + " LIMIT 1";
        case FDaChiave: return sel + "WHERE " + kn + " >= ?1 ORDER BY " + ord + " LIMIT 1";
        case FPrima: return sel + "ORDER BY " + ord + " LIMIT 1";
        case FUltima: return sel + "ORDER BY " + ordDesc + " LIMIT 1";
        case FAvanti:
            return sel + (doppia ? "WHERE (" + kn + ", k0) > (?1, ?2)" : "WHERE " + kn + " > ?1") +
                   " ORDER BY " + ord;
        case FAvantiVarco: return sel + "WHERE " + kn + " >= ?1 ORDER BY " + ord;
        case FAvantiInizio: return sel + "ORDER BY " + ord;
        case FIndietro:
            return sel + (doppia ? "WHERE (" + kn + ", k0) < (?1, ?2)" : "WHERE " + kn + " < ?1") +
                   " ORDER BY " + ordDesc;
        case FIndietroVarco: return sel + "WHERE " + kn + " < ?1 ORDER BY " + ordDesc;
        case FIndietroFine: return sel + "ORDER BY " + ordDesc;
        case kForme: break;
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Reads


isam::OsservatoreLetture g_osservatore = nullptr;  // set and read with the table locked

void Osserva(const Connessione& c, sqlite3_stmt* st, const std::string* k1, const std::string* k2) {
    isam::LetturaOsservata o{&c.db, st ? sqlite3_sql(st) : nullptr, {k1, k2}, (k1 ? 1 : 0) + (k2 ? 1 : 0)};
    g_osservatore(o);
}

int LeggiSu(Stato& s, Maniglia* mh, int h, char* buf, int lock, Lettura tipo);

// The record of primary key `k0` as the common batch's last write of it left it, when the batch
// keeps that image (Toccato::dopo, kept once the batch writes a second archive): the batch's
// transaction holds the archive's write lock, and every write of this process to it goes through
// Scrivi, which keeps the image, so the database holds exactly that record under that key (none,
// after a delete). nullptr when it is not known so: the read asks the database.
const gl::Immagine* ScrittoNelLotto(const Connessione& c, const std::string& k0) {
    if (!c.comune || sqlite3_get_autocommit(c.conn)) return nullptr;  // no batch, or one lost
    const auto t = c.toccati.find(k0);
    if (t == c.toccati.end() || !t->second.dopoNoto) return nullptr;
    const gl::Immagine& im = t->second.dopo;
    if (im.presente && im.dati.size() != static_cast<size_t>(c.def.lunghezzaRecord)) return nullptr;
    return &im;
}

// The read transaction of the batch of groups of reads in which a read of the connection without
// a lock reads now (see Risposte), 0 when it reads in none: no batch or group, a batch of writes,
// no transaction begun (or one the database dropped).
uint64_t TransazioneNelLotto(const Stato& s, const Connessione& c) {
    if (s.lottoLetture == 0 || s.letture == 0 || c.lettura != s.numeroLetture || c.leggera || c.lotto ||
        sqlite3_get_autocommit(c.conn))
        return 0;
    return c.transazione;
}

// Keys in the order of the database's index: their bytes, then their length.
int Confronta(const std::string& a, const std::string& b) {
    if (int r = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()))) return r;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// What the kept answers tell of a read of kind `tipo` of `chiave` on index `indice`: the answer
// that found its record (`trovata`), or that it finds none; nullptr when they do not tell. Besides
// the same question, on an index without duplicates (`ordinato`) the order of the keys tells
// more: a read at or after K' that found the record of key R says that no record lies between K'
// and R, so that a read at or after any K between them finds that record and an exact read of
// any K before R finds none; one that found none says so of every key from K' on; an exact read
// that found a record, that a read at or after its key finds it.
const Risposta* Cerca(const Risposte& r, Lettura tipo, int indice, bool ordinato, const std::string& chiave,
                      bool& trovata) {
    const bool perChiave = tipo == Lettura::Esatta || tipo == Lettura::DaChiave;
    for (size_t n = 0; n < r.usate; ++n) {
        const Risposta& v = r.voci[n];
        if (v.indice != indice) continue;
        if (v.tipo == tipo && v.chiave == chiave) {
            trovata = v.trovata;
            return &v;
        }
        if (!ordinato || !perChiave || (v.tipo != Lettura::Esatta && v.tipo != Lettura::DaChiave)) continue;
        if (v.tipo == Lettura::Esatta) {
            // Only its own key: found, a read at or after it finds it too.
            if (v.trovata && v.kn == chiave) {
                trovata = true;
                return &v;
            }
            continue;
        }
        if (Confronta(v.chiave, chiave) > 0) continue;  // asked from a later key
        if (!v.trovata) {
            trovata = false;  // nothing from its key on
            return &v;
        }
        const int c = Confronta(chiave, v.kn);
        if (c > 0) continue;  // past the record it found
        trovata = c == 0 || tipo == Lettura::DaChiave;
        return &v;
    }
    return nullptr;
}

// The place of a new answer: a free one, or the oldest.
Risposta& Posto(Risposte& r) {
    if (r.usate < r.voci.size()) return r.voci[r.usate++];
    if (r.voci.size() < kMaxRisposte) {
        ++r.usate;
        return r.voci.emplace_back();
    }
    Risposta& v = r.voci[r.prossima];
    r.prossima = (r.prossima + 1) % kMaxRisposte;
    return v;
}

// A read of one record that found none leaves the handle where the read left off.
int NonTrovato(Maniglia& mh, Lettura tipo, const std::string& chiave) {
    switch (tipo) {
        case Lettura::Esatta:
        case Lettura::DaChiave:
            mh.pos = Posizione::PrimaDi;
            mh.kn = chiave;
            mh.k0.clear();
            break;
        case Lettura::Successiva: mh.pos = Posizione::Fine; break;
        case Lettura::Precedente: mh.pos = Posizione::Inizio; break;
        case Lettura::Prima:
        case Lettura::Ultima: mh.pos = Posizione::Nessuna; break;
    }
    return Fallito(tipo == Lettura::Esatta ? isam::ChiaveNonTrovata : isam::FineArchivio);
}

int Leggi(int h, char* buf, int lock, Lettura tipo) {
    ConsegnaAvvisi consegna;
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    return LeggiSu(s, Trova(s, h), h, buf, lock, tipo);
}

// What a read statement binds: nothing, one key (the buffer's or the position's), or the
// position's key with its primary key (an index with duplicates).
enum class Legami { Nulla, Chiave1, Posizione2 };

// The read statement that a read of kind `tipo` takes from the handle's position `pos`.
Forma FormaDellaLettura(Lettura tipo, Posizione pos, bool doppia, Legami& legami) {
    const bool avanti = tipo == Lettura::Successiva;
    switch (tipo) {
        case Lettura::Esatta: legami = Legami::Chiave1; return FEsatta;
        case Lettura::DaChiave: legami = Legami::Chiave1; return FDaChiave;
        case Lettura::Prima: return FPrima;
        case Lettura::Ultima: return FUltima;
        case Lettura::Successiva:
        case Lettura::Precedente:
            switch (pos) {
                case Posizione::Nessuna:
                case Posizione::Inizio:
                case Posizione::Fine: return avanti ? FAvantiInizio : FIndietroFine;
                case Posizione::PrimaDi:
                    legami = Legami::Chiave1;
                    return avanti ? FAvantiVarco : FIndietroVarco;
                case Posizione::Su:
                    legami = doppia ? Legami::Posizione2 : Legami::Chiave1;
                    return avanti ? FAvanti : FIndietro;
            }
            break;
    }
    return FPrima;
}

// The statement a read of one record of kind `tipo` (at or after a key, first, last) reads with
// when a walk may follow it: the walk's own from the key (or the start, or the end), whose first
// row is the record the read finds.
Forma FormaDelCammino(Lettura tipo) {
    switch (tipo) {
        case Lettura::DaChiave: return FAvantiVarco;
        case Lettura::Prima: return FAvantiInizio;
        case Lettura::Ultima: return FIndietroFine;
        case Lettura::Esatta:
        case Lettura::Successiva:
        case Lettura::Precedente: break;
    }
    return FAvantiInizio;
}

// What the walks kept in read transaction `t` (Corsa) tell of a read of index `indice` of kind
// `domanda`: exact or at or after the key `chiave`, or a step forward from the record of key
// `chiave` (Successiva). True when they tell, with `passo` the record it finds and `trovata`
// whether it finds one: a walk tells of every key from where it started to its last record, and
// past it when it ended there.
bool DaCorse(const Connessione& c, uint64_t t, int indice, Lettura domanda, const std::string& chiave,
             const PassoNoto*& passo, bool& trovata) {
    const bool dopo = domanda == Lettura::Successiva;
    for (const Corsa& k : c.corse) {
        if (k.transazione != t || k.indice != indice) continue;
        // The walk's stretch begins at or before the question's.
        const int da = Confronta(k.da, chiave);
        if (da > 0 || (da == 0 && !k.daIncluso && !dopo)) continue;
        // Its records in the index's order, each key after the one before (the index has no
        // duplicates): the first one at (or past) the question's key is searched by halves.
        const auto inizio = k.passi.begin();
        const size_t j = static_cast<size_t>(
            std::partition_point(inizio, inizio + static_cast<std::ptrdiff_t>(k.usati), [&](const PassoNoto& p) {
                const int r = Confronta(p.kn, chiave);
                return dopo ? r <= 0 : r < 0;
            }) -
            inizio);
        if (j == k.usati) {
            if (!k.fine) continue;
            passo = nullptr;
            trovata = false;
            return true;
        }
        passo = &k.passi[j];
        trovata = domanda != Lettura::Esatta || Confronta(passo->kn, chiave) == 0;
        if (!trovata) passo = nullptr;
        return true;
    }
    return false;
}

// A walk of the archive (a read that opens one) begins in group `gruppo`: whether the archive's
// walks are kept, as they are once it was walked more than once in a group.
bool CamminoRipreso(Connessione& c, uint64_t gruppo) {
    if (c.camminoDi == gruppo) c.riCammina = true;
    c.camminoDi = gruppo;
    return c.riCammina;
}

// The kept walk the statement that the connection's read transaction `t` begins on index `i`
// adds its records to: the walk whose last record is the one it starts after (`da`, not
// `daIncluso`), or a new one from `da` in place of the oldest.
int IniziaCorsa(Connessione& c, uint64_t t, int i, const std::string& da, bool daIncluso) {
    if (!daIncluso)
        for (size_t n = 0; n < kMaxCorse; ++n) {
            const Corsa& k = c.corse[n];
            if (k.transazione == t && k.indice == i && !k.fine && k.usati > 0 && k.passi[k.usati - 1].kn == da)
                return static_cast<int>(n);
        }
    const size_t n = c.prossimaCorsa;
    c.prossimaCorsa = (n + 1) % kMaxCorse;
    Corsa& k = c.corse[n];
    k.transazione = t;
    k.indice = i;
    Copia(k.da, da.data(), da.size());
    k.daIncluso = daIncluso;
    k.usati = 0;
    k.fine = false;
    return static_cast<int>(n);
}

// The walk `n` finds the record in `buf`, whose key is column 1 of `st`, or its end (`buf` null).
// False once it is kept no further.
bool AggiungiPasso(Connessione& c, int n, const char* buf, sqlite3_stmt* st) {
    Corsa& k = c.corse[static_cast<size_t>(n)];
    if (!buf) {
        k.fine = true;
        return false;
    }
    if (k.usati == kMaxPassiCorsa) return false;
    if (k.usati == k.passi.size()) k.passi.emplace_back();
    PassoNoto& p = k.passi[k.usati++];
    Copia(p.dati, buf, static_cast<size_t>(c.def.lunghezzaRecord));
    AssegnaBlob(p.kn, st, 1);
    return true;
}

// What the answers kept in read transaction `t` tell of this read of one record (see Cerca): true
// when they tell, with `esito` the read's answer and the handle and `buf` left as the database's
// answer leaves them. The read's key is laid into the connection's first key first (Esatta,
// DaChiave), as a read that reaches the database lays it; it stops another handle's scan as
// that read does.
bool DaRisposte(Risposte& r, uint64_t t, Maniglia& mh, char* buf, Lettura tipo, bool doppia, int& esito) {
    Connessione& c = *mh.c;
    std::string& chiave = c.chiavi[0];
    FermaCursore(c);
    // A step forward asks from the handle's position, which the stop of its walk just took: the
    // record it stands on, or the gap before a key (the first record at or after it).
    Lettura domanda = tipo;
    if (tipo == Lettura::Esatta || tipo == Lettura::DaChiave) {
        Chiave(c.piani[mh.indice], buf, chiave);
    } else if (tipo == Lettura::Successiva) {
        Copia(chiave, mh.kn.data(), mh.kn.size());
        if (mh.pos == Posizione::PrimaDi) domanda = Lettura::DaChiave;
    } else {
        chiave.clear();
    }
    if (r.transazione != t) {
        r.transazione = t;
        r.usate = r.prossima = 0;
        return false;
    }
    bool trovata = false;
    const std::string* dati = nullptr;
    const std::string* kn = nullptr;
    const std::string* k0 = nullptr;
    if (tipo != Lettura::Successiva)
        if (const Risposta* v = Cerca(r, tipo, mh.indice, !doppia, chiave, trovata)) {
            dati = &v->dati;
            kn = &v->kn;
            k0 = &v->k0;
        }
    if (!dati && !doppia && c.riCammina && domanda != Lettura::Prima && domanda != Lettura::Ultima) {
        const PassoNoto* p = nullptr;
        if (!DaCorse(c, t, mh.indice, domanda, chiave, p, trovata)) return false;
        if (p) {
            dati = &p->dati;
            kn = &p->kn;
        }
    } else if (!dati) {
        return false;
    }
    if (!trovata) {
        esito = NonTrovato(mh, tipo, chiave);
        return true;
    }
    std::memcpy(buf, dati->data(), dati->size());
    mh.pos = Posizione::Su;
    Copia(mh.kn, kn->data(), kn->size());
    if (doppia) Copia(mh.k0, k0->data(), k0->size());
    esito = Riuscito();
    return true;
}

// The common batch's image of the record of key `chiave` answers an exact read of it.
int DallImmagine(const gl::Immagine& im, Maniglia& mh, char* buf, const std::string& chiave) {
    mh.kn = chiave;
    if (im.presente) {
        std::memcpy(buf, im.dati.data(), im.dati.size());
        mh.pos = Posizione::Su;
        return Riuscito();
    }
    mh.pos = Posizione::PrimaDi;
    mh.k0.clear();
    return Fallito(isam::ChiaveNonTrovata);
}

// Statement `st` goes on as the connection's scan, for handle `h` in the direction given, watched
// so that a scan left standing gives its snapshot up.
void Continua(Stato& s, Connessione& c, sqlite3_stmt* st, int h, Maniglia* mh, bool avanti) {
    Cursore& k = c.cursore;
    k.st = st;
    k.maniglia = h;
    k.mh = mh;
    k.avanti = avanti;
    k.inizio = Orologio::now();
    k.corsa = -1;  // its records are not kept unless its caller says so
    if (!AffidaAlCustode(s, k.inizio + kAbbandonoCursore)) FermaCursore(c);
}

// Whether the read is answered from what the batch of groups of reads keeps (see DaRisposte): a
// read of one record asked again in the batch's read transaction finds what it found, and leaves
// the handle as it did; so does a step forward on an index without duplicates that does not go on
// with its walk's statement (`continua`), from what a kept walk found. Not while reads are
// observed: each read there is a statement. A read in the batch's read transaction learns it
// (`transazione`) and where it keeps what it finds (`risposte`), and lays its key into the
// connection's first key (`chiaveFatta`) when it has one.
bool DallaMemoria(Stato& s, Maniglia& mh, char* buf, int lock, Lettura tipo, bool doppia, bool continua,
                  Risposte*& risposte, uint64_t& transazione, bool& chiaveFatta, int& esito) {
    const bool scorre = tipo == Lettura::Successiva || tipo == Lettura::Precedente;
    const bool passoNoto = tipo == Lettura::Successiva && !doppia && !continua &&
                           (mh.pos == Posizione::Su || mh.pos == Posizione::PrimaDi);
    if ((scorre && !passoNoto) || lock || g_osservatore) return false;
    Connessione& c = *mh.c;
    const uint64_t t = TransazioneNelLotto(s, c);
    if (!t) return false;
    transazione = t;
    risposte = &c.risposte;
    chiaveFatta = tipo == Lettura::Esatta || tipo == Lettura::DaChiave;
    // A read that opens a walk forward from a key, wherever its answer comes from.
    if (tipo == Lettura::DaChiave && !doppia) CamminoRipreso(c, s.numeroLetture);
    return DaRisposte(*risposte, t, mh, buf, tipo, doppia, esito);
}

// The step of the scan that goes on found the record in column 0 of `st`: when it is whole, it is
// all there is to take, into `buf`, and a kept walk keeps it. False for a damaged record, which the
// read then takes as any other answer.
bool PresoDalCursore(Connessione& c, Maniglia& mh, char* buf, sqlite3_stmt* st) {
    sqlite3_value* v = sqlite3_column_value(st, 0);
    const void* dati = sqlite3_value_blob(v);
    if (!dati || sqlite3_value_bytes(v) != c.def.lunghezzaRecord) return false;
    std::memcpy(buf, dati, static_cast<size_t>(c.def.lunghezzaRecord));
    mh.chiaveNelCursore = true;  // a read of one record that opened the walk took its own
    Cursore& k = c.cursore;
    if (k.corsa >= 0 && !AggiungiPasso(c, k.corsa, buf, st)) k.corsa = -1;
    return true;
}

// The read statement of the handle's index that a read of kind `tipo` asks the database with, its
// keys bound, once the connection's scan stopped: from the handle's position, or the statement a
// walk steps on when the read opens one (`apreCammino`). The read's key is laid into the
// connection's first key unless it is there already (`chiaveFatta`). nullptr when it cannot be
// prepared.
sqlite3_stmt* Interrogazione(Connessione& c, Maniglia& mh, const char* buf, Lettura tipo, bool doppia,
                             bool apreCammino, bool chiaveFatta) {
    const int i = mh.indice;
    std::string& chiave = c.chiavi[0];
    FermaCursore(c);
    Legami legami = Legami::Nulla;
    const Forma f = apreCammino ? FormaDelCammino(tipo) : FormaDellaLettura(tipo, mh.pos, doppia, legami);
    sqlite3_stmt* st = c.letture[i][f];
    if (!st) st = Prepara(c, c.letture[i][f], SqlLettura(c.def, i, f).c_str());
    if (!st) return nullptr;
    if (tipo == Lettura::Esatta || tipo == Lettura::DaChiave) {
        if (!chiaveFatta) Chiave(c.piani[i], buf, chiave);
        // Bound where it lies: a read of one record is reset before the key changes, and the
        // statement a walk steps on goes on only as the connection's scan, which every call
        // that lays another key here stops first (its bindings cleared with it).
        LegaFisso(st, 1, chiave);
        if (g_osservatore) Osserva(c, st, &chiave, nullptr);
    } else if (legami == Legami::Chiave1) {
        Lega(st, 1, mh.kn);
        if (g_osservatore) Osserva(c, st, &mh.kn, nullptr);
    } else if (legami == Legami::Posizione2) {
        Lega(st, 1, mh.kn);
        Lega(st, 2, mh.k0);
        if (g_osservatore) Osserva(c, st, &mh.kn, &mh.k0);
    } else if (g_osservatore) {
        Osserva(c, st, nullptr, nullptr);
    }
    return st;
}

// Ends the read's statement unless it is the scan that goes on. A read of one record keeps its
// binding: every read with that statement binds its key again before its step.
void Chiudi(Connessione& c, sqlite3_stmt* st) {
    if (st == c.cursore.st)
        FermaCursore(c);
    else
        sqlite3_reset(st);
}

// The read found a damaged record in `st`: a scan stands on it, so that its next step goes past it.
int Danneggiato(Connessione& c, Maniglia& mh, sqlite3_stmt* st, bool scorre, bool doppia) {
    if (scorre) {
        mh.chiaveNelCursore = false;
        AssegnaBlob(mh.kn, st, 1);
        if (doppia) AssegnaBlob(mh.k0, st, mh.indice == 0 ? 1 : 2);
        mh.pos = Posizione::Su;
    }
    Chiudi(c, st);
    return Fallito(isam::ArchivioNonValido);
}

// What a read of one record of kind `tipo` of `chiave` found is kept for the same question in the
// same transaction: the record in `buf` and the keys the handle took, or that it found none.
void Serba(Risposte& risposte, const Maniglia& mh, const char* buf, Lettura tipo, bool doppia,
           const std::string& chiave, bool trovata) {
    Risposta& r = Posto(risposte);
    r.tipo = tipo;
    r.indice = mh.indice;
    Copia(r.chiave, chiave.data(), chiave.size());
    r.trovata = trovata;
    if (!trovata) return;
    Copia(r.dati, buf, static_cast<size_t>(mh.c->def.lunghezzaRecord));
    Copia(r.kn, mh.kn.data(), mh.kn.size());
    if (doppia) Copia(r.k0, mh.k0.data(), mh.k0.size());
}

// The kept walk that a step of its own from the handle's place (its record, or the gap before its
// key when `posPrima` was PrimaDi) goes on, or begins: -1 when the read keeps no walk.
int CorsaDelPasso(Connessione& c, const Risposte* risposte, uint64_t transazione, const Maniglia& mh,
                  Posizione posPrima) {
    if (!risposte || !c.riCammina) return -1;
    return IniziaCorsa(c, transazione, mh.indice, mh.kn, posPrima == Posizione::PrimaDi);
}

// A read through the handle, with the table locked.
int LeggiSu(Stato& s, Maniglia* mh, int h, char* buf, int lock, Lettura tipo) {
    if (!mh) return Fallito(isam::NonAperto);
    if (!buf) return Fallito(isam::ArgomentoErrato);
    Connessione& c = *mh->c;
    // No read finds half of a batch that stays half.
    if (Segnato(c) || c.inDubbio) [[unlikely]]
        if (int e = LottoInSospeso(s, c, false)) return Fallito(e);
    // A locked read reads the record as it stands; the others of a group read in its transaction.
    // Most reads are in a group whose transaction the connection holds already: asked here,
    // without the call.
    if (lock)
        FineLettura(c);
    else if (s.letture > 0 && (c.lettura != s.numeroLetture || c.leggera))
        IniziaLettura(s, c);
    const int i = mh->indice;
    const IndiceIsam& ix = c.def.indici[static_cast<size_t>(i)];
    const bool doppia = i > 0 && ix.duplicati;

    if (tipo == Lettura::Successiva && mh->pos == Posizione::Fine) return Fallito(isam::FineArchivio);
    if (tipo == Lettura::Precedente && mh->pos == Posizione::Inizio)
        return Fallito(isam::FineArchivio);
    ++mh->spostamenti;

    // Next and previous step on a statement that stays open while the same handle keeps going
    // the same way; every other read asks for one record.
    const bool scorre = tipo == Lettura::Successiva || tipo == Lettura::Precedente;
    const bool avanti = tipo == Lettura::Successiva;
    std::string& chiave = c.chiavi[0];
    bool chiaveFatta = false;

    Cursore& k = c.cursore;
    bool continua = scorre && k.st && k.maniglia == h && k.avanti == avanti &&
                    mh->pos == Posizione::Su && Orologio::now() - k.inizio < kVitaCursore;
    // Where what the read finds is kept, when it is (a read in the batch's read transaction).
    Risposte* risposte = nullptr;
    uint64_t transazione = 0;
    const Posizione posPrima = mh->pos;
    int esito = 0;
    if (DallaMemoria(s, *mh, buf, lock, tipo, doppia, continua, risposte, transazione, chiaveFatta, esito))
        return esito;
    // A refused lock leaves the position where it was: its keys are taken before the step.
    if (continua && lock) PrendiChiave(c);
    sqlite3_stmt* st = continua ? k.st : nullptr;
    if (continua && g_osservatore) Osserva(c, nullptr, nullptr, nullptr);
    int rc = continua ? sqlite3_step(st) : SQLITE_OK;
    // The scan goes on: the next record is all there is to take.
    if (continua && !lock && rc == SQLITE_ROW && PresoDalCursore(c, *mh, buf, st)) return Riuscito();
    // A step of a kept walk that found no record ends it; one that found a damaged record, or
    // failed, leaves nothing after it kept.
    const int corsaFinita = continua && rc == SQLITE_DONE ? k.corsa : -1;
    if (continua) k.corsa = -1;
    // An exact read of the primary index in the common batch, of a key the batch wrote: the batch's
    // image of the record answers, with the same effects on the handle as the database's answer
    // (the key found is the key asked). Not while reads are observed: each read there is a
    // statement.
    if (tipo == Lettura::Esatta && i == 0 && !lock && c.comune && !g_osservatore) {
        FermaCursore(c);
        Chiave(c.piani[i], buf, chiave);
        chiaveFatta = true;
        if (const gl::Immagine* im = ScrittoNelLotto(c, chiave)) return DallImmagine(*im, *mh, buf, chiave);
    }
    // A read without a lock at or after a key, or of the first or last record, that a walk may
    // follow (the next or previous reads of the same handle) reads with the statement the walk
    // would step on, and leaves it there as the handle's scan: the walk's first step goes on from
    // it instead of seeking again. Exact reads are mostly not followed by one, and keep their
    // statement of one record.
    const bool apreCammino = !lock && !scorre && tipo != Lettura::Esatta;
    for (bool primo = true;; primo = false) {
        if (!(primo && continua)) {
            st = Interrogazione(c, *mh, buf, tipo, doppia, apreCammino, chiaveFatta);
            if (!st) return Fallito(CodiceSqlite(sqlite3_errcode(c.conn)));
            rc = sqlite3_step(st);
        }
        if (continua && rc != SQLITE_ROW && mh->chiaveNelCursore) {
            // The statement left the record whose keys it held for the handle.
            mh->chiaveNelCursore = false;
            if (rc != SQLITE_DONE) {
                // They went with the failed statement: the next step starts afresh.
                FermaCursore(c);
                mh->pos = Posizione::Nessuna;
                return Fallito(CodiceSqlite(rc));
            }
        }
        // A statement kept from an earlier call that fails is given one fresh try.
        if (continua && rc != SQLITE_ROW && rc != SQLITE_DONE) {
            continua = false;
            continue;
        }
        break;
    }
    if (rc == SQLITE_DONE) {
        if (corsaFinita >= 0) AggiungiPasso(c, corsaFinita, nullptr, nullptr);
        Chiudi(c, st);
        if (risposte && !scorre) Serba(*risposte, *mh, buf, tipo, doppia, chiave, false);
        // A step of its own from the handle's place that found none: nothing lies after it.
        if (scorre)
            if (const int n = CorsaDelPasso(c, risposte, transazione, *mh, posPrima); n >= 0)
                AggiungiPasso(c, n, nullptr, nullptr);
        return NonTrovato(*mh, tipo, chiave);
    }
    if (rc != SQLITE_ROW) {
        Chiudi(c, st);
        if (scorre) mh->pos = Posizione::Nessuna;
        return Fallito(CodiceSqlite(rc));
    }
    sqlite3_value* valore = sqlite3_column_value(st, 0);
    const void* dati = sqlite3_value_blob(valore);
    int nd = sqlite3_value_bytes(valore);
    const int colonnaK0 = i == 0 ? 1 : 2;
    if (!dati || nd != c.def.lunghezzaRecord) return Danneggiato(c, *mh, st, scorre, doppia);
    if (lock) {
        // A refused lock leaves the position where it was.
        std::string rk0;
        AssegnaBlob(rk0, st, colonnaK0);
        if (int e = Blocca(*mh, rk0)) {
            Chiudi(c, st);
            return Fallito(e);
        }
    }
    std::memcpy(buf, dati, static_cast<size_t>(nd));
    mh->pos = Posizione::Su;
    if (!scorre) {
        AssegnaBlob(mh->kn, st, 1);
        if (doppia) AssegnaBlob(mh->k0, st, colonnaK0);
        if (risposte) Serba(*risposte, *mh, buf, tipo, doppia, chiave, true);
        if (!apreCammino) {
            Chiudi(c, st);
            return Riuscito();
        }
        // The handle has its keys: the walk's steps leave theirs in the statement.
        mh->chiaveNelCursore = false;
        Continua(s, c, st, h, mh, tipo != Lettura::Ultima);
        // A walk forward from a key begins: kept on an archive walked more than once in a group.
        // One from the first record is a scan of the whole archive (a register), which no later
        // walk takes again.
        if (risposte && tipo == Lettura::DaChiave && !doppia && c.riCammina && k.st == st) {
            const int n = IniziaCorsa(c, transazione, i, chiave, true);
            if (AggiungiPasso(c, n, buf, st)) k.corsa = n;
        }
        return Riuscito();
    }
    // The scan goes on with this statement: the keys stay in it until it stops.
    mh->chiaveNelCursore = true;
    if (!continua) {
        // A step of its own from the handle's record (or at or after the gap's key) goes on a kept
        // walk that ended on that record, or begins one.
        const int n = CorsaDelPasso(c, risposte, transazione, *mh, posPrima);
        Continua(s, c, st, h, mh, avanti);
        if (n >= 0 && AggiungiPasso(c, n, buf, st) && k.st == st) k.corsa = n;
    }
    return Riuscito();
}

// A room of `lunghezza` bytes at the back of `record`, taken from the back of `stanze` when it holds
// one: each read of a walk lands in the record it appends, without a copy from a buffer of its own.
std::string& Stanza(std::vector<std::string>& record, std::vector<std::string>* stanze, size_t lunghezza) {
    if (stanze && !stanze->empty()) {
        record.push_back(std::move(stanze->back()));
        stanze->pop_back();
    } else {
        record.emplace_back();
    }
    std::string& r = record.back();
    if (r.size() != lunghezza) r.resize(lunghezza);
    return r;
}

// The room at the back of `record` held no record of the walk: it goes back where it came from.
void RendiStanza(std::vector<std::string>& record, std::vector<std::string>* stanze) {
    stanze->push_back(std::move(record.back()));
    record.pop_back();
}

// Whether the record `r` holds each text of `fissi` at its offset.
bool HaIFissi(std::span<const std::pair<int, std::string>> fissi, const std::string& r) {
    return std::all_of(fissi.begin(), fissi.end(), [&](const std::pair<int, std::string>& f) {
        return f.first >= 0 && static_cast<size_t>(f.first) + f.second.size() <= r.size() &&
               std::memcmp(r.data() + f.first, f.second.data(), f.second.size()) == 0;
    });
}

// The first read of a walk from the smallest key that begins with `inizio`, as isamkey on the first
// index that leads with those bytes and isamrg: into `buf`, the room of the first record. -1 with
// ArgomentoErrato, the handle untouched, when no index leads with them.
int PrimaDelCammino(Stato& s, Maniglia& mh, int h, std::string_view inizio, std::string& buf) {
    Connessione& c = *mh.c;
    const size_t lunghezza = buf.size();
    const size_t n = inizio.size();
    int indice = -1;
    for (size_t i = 0; n <= lunghezza && i < c.def.indici.size() && indice < 0; ++i)
        if (GuidatoDa(c.def.indici[i], n)) indice = static_cast<int>(i);
    if (indice < 0) return Fallito(isam::ArgomentoErrato);
    // As isamkey: the handle on that index, with no position.
    if (c.cursore.maniglia == h) FermaCursore(c);
    ++mh.spostamenti;
    mh.indice = indice;
    mh.pos = Posizione::Nessuna;
    mh.kn.clear();
    mh.k0.clear();
    // The smallest key with that beginning: the bytes after it zero, integer segments after
    // it at their smallest value. The bytes past every key are left as they are: the read
    // fills the whole room, or the room goes back.
    std::memset(buf.data(), 0, std::min(lunghezza, c.fineChiavi));
    std::memcpy(buf.data(), inizio.data(), n);
    for (const SegmentoChiave& seg : c.def.indici[static_cast<size_t>(indice)].segmenti)
        if ((seg.tipo == 1 || seg.tipo == 2) && seg.inizio >= static_cast<int>(n) &&
            static_cast<size_t>(seg.inizio + seg.lunghezza) <= lunghezza)
            buf[static_cast<size_t>(seg.inizio + seg.lunghezza - 1)] = static_cast<char>(0x80);
    return LeggiSu(s, &mh, h, buf.data(), 0, Lettura::DaChiave);
}

}  // namespace

}  // namespace isam::interno

using namespace isam::interno;

int isamrk(int h, char* buf, int lock) { return Leggi(h, buf, lock, Lettura::Esatta); }
int isamrg(int h, char* buf, int lock) { return Leggi(h, buf, lock, Lettura::DaChiave); }
int isamrn(int h, char* buf, int lock) { return Leggi(h, buf, lock, Lettura::Successiva); }
int isamrp(int h, char* buf, int lock) { return Leggi(h, buf, lock, Lettura::Precedente); }
int isamrf(int h, char* buf, int lock) { return Leggi(h, buf, lock, Lettura::Prima); }
int isamrl(int h, char* buf, int lock) { return Leggi(h, buf, lock, Lettura::Ultima); }

namespace isam {

int Passo(int h, char* buf, int verso, uint64_t& spostamenti) {
    ConsegnaAvvisi consegna;
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (mh && mh->spostamenti != spostamenti) return 1;
    int r = LeggiSu(s, mh, h, buf, 0, verso < 0 ? Lettura::Precedente : Lettura::Successiva);
    if (mh) spostamenti = mh->spostamenti;
    return r;
}

int RecordConInizio(int h, std::string_view inizio, std::vector<std::string>& record,
                    std::vector<std::string>* stanze, const Fermata& fermata) {
    ConsegnaAvvisi consegna;
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh) return Fallito(isam::NonAperto);
    const auto lunghezza = static_cast<size_t>(mh->c->def.lunghezzaRecord);
    const size_t n = inizio.size();
    if (fermata.seguito) {
        // On from the record the last walk stopped at, while the handle stands there.
        if (!fermata.spostamenti) return Fallito(isam::ArgomentoErrato);
        if (mh->spostamenti != *fermata.spostamenti) return 1;
        if (n > lunghezza) return Fallito(isam::ArgomentoErrato);
    }
    // Each read lands in the room of the record it may append; a room that gets no record of the
    // walk goes back (for a caller that keeps none, to the thread's own, for its next walk).
    static thread_local std::vector<std::string> proprie;
    if (!stanze) stanze = &proprie;
    std::string* r = &Stanza(record, stanze, lunghezza);
    int rc = fermata.seguito ? LeggiSu(s, mh, h, r->data(), 0, Lettura::Successiva)
                             : PrimaDelCammino(s, *mh, h, inizio, *r);
    if (rc != 0 && !fermata.seguito && t_errno == isam::ArgomentoErrato) {
        RendiStanza(record, stanze);
        return -1;
    }
    for (;; r = &Stanza(record, stanze, lunghezza), rc = LeggiSu(s, mh, h, r->data(), 0, Lettura::Successiva)) {
        if (fermata.spostamenti) *fermata.spostamenti = mh->spostamenti;
        if (rc != 0 || std::memcmp(r->data(), inizio.data(), n) != 0) {
            RendiStanza(record, stanze);
            return rc != 0 && t_errno != isam::FineArchivio ? -1 : Riuscito();
        }
        if (!fermata.fissi.empty() && HaIFissi(fermata.fissi, *r)) {
            t_errno = 0;
            return 2;
        }
    }
}

void OsservaLetture(OsservatoreLetture f) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    g_osservatore = f;
}

}  // namespace isam
