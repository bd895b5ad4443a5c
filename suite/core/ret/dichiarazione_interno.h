#pragma once
// What the opening of a declaration and its stored states share inside the return layer: the
// states archive's names, text helpers, the archives' handles and the walks over a declarant's
// records. Not for use outside suite/core/ret.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string_view>

#include "base/clock.h"
#include "base/errore.h"
#include "base/impronta.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "records/istantanea_cartelle.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"

namespace dichiarazione_interno {


constexpr const char* ArchivioStati = "/usr/diz4/redstati";
constexpr const char* DescrittoreStati = "redstati";
constexpr const char* QuadroDichiarazione = "*";  // the state record of the whole declaration
constexpr int LunghezzaChiaveDich = 17;            // "A" + tax code

// The place of the records a derivation read under a key outside the opening's plan: the
// archive's handle in the high bits, the key's first byte (0x100 for no key) in the low nine.
inline uint64_t PostoDeiLetti(int h, std::string_view chiave) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(h)) << 9) |
           (chiave.empty() ? 0x100U : static_cast<unsigned char>(chiave[0]));
}
// Whether such a place is one of handle `h`.
inline bool PostoDellArchivio(uint64_t posto, int h) { return (posto >> 9) == static_cast<uint32_t>(h); }

// std::isspace, with the ASCII bytes told apart without the call (every locale agrees on them).
inline bool Spazio(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u == ' ' || (u >= '\t' && u <= '\r') || (u >= 0x80 && std::isspace(u));
}

inline std::string_view SpogliaVista(std::string_view s) {
    while (!s.empty() && Spazio(s.front())) s.remove_prefix(1);
    // Fields are padded with blanks: those go first, a byte at a time without the general test.
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (!s.empty() && Spazio(s.back())) s.remove_suffix(1);
    return s;
}

inline std::string Spoglia(std::string_view s) { return std::string(SpogliaVista(s)); }

inline std::string Pad(std::string_view s, std::size_t n) {
    std::string r(s.substr(0, std::min(s.size(), n)));
    r.resize(n, ' ');
    return r;
}

inline void Metti(std::string& img, int offset, std::string_view testo) {
    if (offset < 0) return;
    if (img.size() < offset + testo.size()) img.resize(offset + testo.size(), ' ');
    std::memcpy(img.data() + offset, testo.data(), testo.size());
}

// A descriptor loaded through the record layer's search order, shared by the records made from it.
inline std::shared_ptr<const Descrittore> CaricaSet(const std::string& nome, std::string& errore) {
    return Pds::Condiviso(nome, errore);
}

// A descriptor by its name. Within one scope of fixed descriptors every load of a name gives the
// same one: `scope` (records::DescrittoriFissi::Corrente()) being `scopeFissi`, the one the table
// `fissi` was filled in, the table's serves. One that did not load is looked for again, and the
// table keeps only what loaded (what it holds already stays as it is).
inline std::shared_ptr<const Descrittore> CaricaNelloScope(
    const std::string& nome, unsigned long scope, unsigned long scopeFissi,
    std::unordered_map<std::string, std::shared_ptr<const Descrittore>>& fissi) {
    std::string err;
    if (scope == 0 || scope != scopeFissi) return CaricaSet(nome, err);
    const auto it = fissi.find(nome);
    if (it != fissi.end() && it->second) return it->second;
    std::shared_ptr<const Descrittore> d = CaricaSet(nome, err);
    if (d && it == fissi.end()) fissi.emplace(nome, d);
    return d;
}

// An ISAM handle closed at the end of the scope.
class Maniglia {
public:
    explicit Maniglia(int h = -1) : h_(h) {}
    ~Maniglia() {
        if (h_ >= 0) isamcl(h_);
    }
    Maniglia(const Maniglia&) = delete;
    Maniglia& operator=(const Maniglia&) = delete;
    int h() const { return h_; }

private:
    int h_;
};

// The name of an archive as RED_isamoo takes it: the return proper's with "|S_0".
inline std::string NomeArchivio(const std::string& logico, bool originale) {
    return originale ? logico + "|S_0" : logico;
}

// Opens an archive of a descriptor; `crea` builds it from the descriptor when it is missing.
inline int ApriArchivio(const Descrittore& d, int archivio, bool aggiorna, bool crea, bool originale) {
    const ArchivioDescrittore* a = d.Archivio(archivio);
    if (!a) return -1;
    // The name is copied only for the return proper's archive (every quadro opens one).
    std::string proprio;
    const std::string& nome = originale ? (proprio = NomeArchivio(a->nome, true)) : a->nome;
    int h = RED_isamoo(nome.c_str(), aggiorna ? "u" : "r", "m");
    if (h < 0 && crea && get_iserrno() == isam::ArchivioMancante) {
        if (ais_build(nome.c_str(), Pds::DefinizioneDa(d, archivio)) == 0 ||
            get_iserrno() == isam::ArchivioEsistente)
            h = RED_isamoo(nome.c_str(), aggiorna ? "u" : "r", "m");
    }
    return h;
}

// Reads the record of `layout` whose key on `indice` is laid by `posa` into a fresh image. With
// `vista`, the read transaction the record was read in (isam::VistaLetture) goes there. `tenuta`:
// a read handle of the same archive that the caller keeps open, read through instead of opening
// one (the record takes nothing of where the handle stood).
inline std::shared_ptr<Record> LeggiPerChiave(const std::shared_ptr<const Descrittore>& d, int layout,
                                       const std::string& indice,
                                       const std::function<void(std::string&,
                                                                const IndiceDescrittore&)>& posa,
                                       bool originale, uint64_t* vista = nullptr, int tenuta = -1) {
    const LayoutDescrittore* l = d->Layout(layout);
    if (!l) return nullptr;
    const IndiceDescrittore* idx =
        indice.empty() ? d->Indice(l->archivio, 0) : d->IndicePerNome(indice, l->archivio);
    if (!idx) return nullptr;
    Maniglia propria(tenuta >= 0 ? -1 : ApriArchivio(*d, l->archivio, false, false, originale));
    const int h = tenuta >= 0 ? tenuta : propria.h();
    if (h < 0) return nullptr;
    auto r = std::make_shared<Record>(d, layout);
    std::string img(static_cast<std::size_t>(std::max(l->lunghezza, isam::LunghezzaRecord(h))), ' ');
    posa(img, *idx);
    r->setBuffer(img);
    r->fdArchivio(h);
    r->SetKey(idx->numero);
    int st = r->Reposition(false);
    if (st == 0 && vista) *vista = isam::VistaLetture(h);
    r->fdArchivio(-1);
    if (st != 0) return nullptr;
    r->setChanged(false);
    return r;
}

// Lays "A" into the index's first segment and the tax code into its second.
inline void PosaTipoCodiceFiscale(std::string& img, const IndiceDescrittore& idx, const std::string& cf) {
    if (idx.segmenti.empty()) return;
    Metti(img, idx.segmenti[0].inizio, Pad("A", static_cast<std::size_t>(idx.segmenti[0].lunghezza)));
    if (idx.segmenti.size() > 1)
        Metti(img, idx.segmenti[1].inizio,
              Pad(cf, static_cast<std::size_t>(idx.segmenti[1].lunghezza)));
}

// Rooms for the records of the walks, kept from one walk to the next: the opening of a declarant
// makes dozens of walks, each of which would take a block of a record's length and give it back.
inline std::vector<std::vector<char>>& StanzeLibere() {
    static thread_local std::vector<std::vector<char>> v;
    return v;
}

// Rooms of the declarant's records the quadri's walks keep, from one pass to the next: every
// opening reads dozens of them, each of which would take a block of a record's length and give it
// back when its entry is emptied.
inline std::vector<std::string>& RecordLiberi() {
    static thread_local std::vector<std::string> v;
    return v;
}
constexpr std::size_t kMaxRecordLiberi = 512;

// A record's room given back, for the next one read.
inline void Rendi(std::string& r) {
    if (std::vector<std::string>& liberi = RecordLiberi(); liberi.size() < kMaxRecordLiberi)
        liberi.push_back(std::move(r));
}

// Empties the records an entry keeps, their rooms kept for the next ones.
// Most entries hold none when emptied (every write of this process empties them all).
inline void Libera(std::vector<std::string>& record) {
    if (record.empty()) return;
    for (std::string& r : record) Rendi(r);
    record.clear();
}

// A record's room: a kept one (its old bytes are to be laid over whole), or a new one.
inline std::string StanzaRecord() {
    std::vector<std::string>& liberi = RecordLiberi();
    if (liberi.empty()) return {};
    std::string r = std::move(liberi.back());
    liberi.pop_back();
    return r;
}

// Walks the records of an open archive whose bytes match a set of fixed bytes (the first
// `lunghezzaFissa` of them lead the key of a suitable index when there is one).
class Scansione {
public:
    // `chiesto`: the caller already asked the archive whether it may hold the declarant's key.
    Scansione(int h, std::vector<std::pair<int, std::string>> fissi, bool chiesto = false)
        : Scansione(h, std::span<const std::pair<int, std::string>>(), chiesto) {
        propri_ = std::move(fissi);
        fissi_ = propri_;
    }
    // Over fixed bytes the caller keeps unchanged for the whole walk.
    Scansione(int h, std::span<const std::pair<int, std::string>> fissi, bool chiesto)
        : h_(h), fissi_(fissi), chiesto_(chiesto) {
        if (auto& libere = StanzeLibere(); !libere.empty()) {
            buf_ = std::move(libere.back());
            libere.pop_back();
            buf_.clear();  // as a new room: what a walk reads first is laid over zeros
        }
        // The archive's definition, asked once for the walk (the handle stays open through it).
        def_ = isam::Definizione(h);
        const DefinizioneArchivio* def = def_;
        lung_ = def ? def->lunghezzaRecord : -1;
        // An index whose leading segments cover bytes 0-16 in order.
        if (def) {
            for (std::size_t i = 0; i < def->indici.size() && indice_ < 0; ++i) {
                int copre = 0;
                for (const auto& s : def->indici[i].segmenti) {
                    if (s.inizio != copre || s.tipo != 0) break;
                    copre += s.lunghezza;
                    if (copre >= LunghezzaChiaveDich) break;
                }
                if (copre >= LunghezzaChiaveDich) indice_ = static_cast<int>(i);
            }
        }
    }

    bool Primo(std::string& img) {
        if (lung_ <= 0) return false;
        // An archive known to hold nothing under the declarant's key is not read.
        if (indice_ >= 0 && !chiesto_ && !fissi_.empty() && fissi_.front().first == 0 &&
            fissi_.front().second.size() == LunghezzaChiaveDich && !isam::ForseHaRecord(h_, fissi_.front().second))
            return false;
        std::vector<char>& buf = buf_;
        buf.assign(static_cast<std::size_t>(lung_), '\0');
        if (indice_ >= 0) {
            if (isamkey(h_, indice_) != 0) return false;
            for (const auto& [off, t] : fissi_)
                if (off + static_cast<int>(t.size()) <= lung_) std::memcpy(buf.data() + off, t.data(), t.size());
            // Integer segments after the fixed bytes start from their smallest value.
            for (const auto& s : def_->indici[static_cast<std::size_t>(indice_)].segmenti)
                if ((s.tipo == 1 || s.tipo == 2) && s.inizio >= LunghezzaChiaveDich && !Fisso(s.inizio)) {
                    std::memset(buf.data() + s.inizio, 0, static_cast<std::size_t>(s.lunghezza));
                    buf[static_cast<std::size_t>(s.inizio + s.lunghezza - 1)] = static_cast<char>(0x80);
                }
            if (isamrg(h_, buf.data(), 0) != 0) return false;
        } else {
            if (isamkey(h_, 0) != 0 || isamrf(h_, buf.data(), 0) != 0) return false;
        }
        return Cerca(buf, img);
    }

    bool Successivo(std::string& img) {
        // A read that succeeds fills the whole record; one that fails leaves nothing to look at.
        std::vector<char>& buf = buf_;
        if (lung_ > 0) buf.resize(static_cast<std::size_t>(lung_));
        if (isamrn(h_, buf.data(), 0) != 0) return false;
        return Cerca(buf, img);
    }

    // The first match after the record `corrente` (the handle may have moved since).
    bool Dopo(const std::string& corrente, std::string& img) {
        if (lung_ <= 0 || static_cast<int>(corrente.size()) < lung_) return false;
        std::vector<char>& buf = buf_;
        buf.assign(corrente.begin(), corrente.begin() + lung_);
        if (isamkey(h_, std::max(indice_, 0)) != 0) return false;
        if (isamrg(h_, buf.data(), 0) != 0) return false;
        // Records with an equal key on an index with duplicates: step up to the current one.
        for (int guardia = 0; guardia < 1'000'000; ++guardia) {
            if (std::memcmp(buf.data(), corrente.data(), static_cast<std::size_t>(lung_)) == 0) break;
            if (!Combacia(buf, indice_ >= 0)) break;  // it is gone: buf is already the next one
            if (isamrn(h_, buf.data(), 0) != 0) return false;
        }
        if (std::memcmp(buf.data(), corrente.data(), static_cast<std::size_t>(lung_)) != 0)
            return Cerca(buf, img);
        return Successivo(img);
    }

private:
    bool Fisso(int off) const {
        for (const auto& [o, t] : fissi_)
            if (off >= o && off < o + static_cast<int>(t.size())) return true;
        return false;
    }
    bool Combacia(const std::vector<char>& b, bool soloChiave) const {
        for (const auto& [off, t] : fissi_) {
            if (soloChiave && off >= LunghezzaChiaveDich) continue;
            if (off + static_cast<int>(t.size()) > lung_) return false;
            if (std::memcmp(b.data() + off, t.data(), t.size()) != 0) return false;
        }
        return true;
    }
    // From the record in `buf` on, the first one that matches; stops when an ordered index
    // has left the declarant's range.
    bool Cerca(std::vector<char>& buf, std::string& img) {
        for (int guardia = 0; guardia < 10'000'000; ++guardia) {
            if (Combacia(buf, false)) {
                img.assign(buf.data(), buf.size());
                return true;
            }
            if (indice_ >= 0 && !Combacia(buf, true)) return false;
            if (isamrn(h_, buf.data(), 0) != 0) return false;
        }
        return false;
    }

    int h_;
    std::vector<std::pair<int, std::string>> propri_;
    std::span<const std::pair<int, std::string>> fissi_;  // propri_, or the caller's
    bool chiesto_ = false;
    const DefinizioneArchivio* def_ = nullptr;
    int lung_ = 0;
    int indice_ = -1;
    // Room for one record, taken once for the whole walk.
    std::vector<char> buf_;

public:
    Scansione(const Scansione&) = delete;
    Scansione& operator=(const Scansione&) = delete;
    ~Scansione() {
        if (auto& libere = StanzeLibere(); libere.size() < 8 && buf_.capacity() > 0) libere.push_back(std::move(buf_));
    }
};

// The key every record of a quadro begins with: "A" and the tax code padded to 16, with the
// record kind the quadro's filter gives at byte 0 (every quadro of a derivation lays it: the
// string keeps its room, and the bytes go in without temporaries).
inline void PosaChiaveQuadro(const suite::DefinizioneQuadro& q, const std::string& cf, std::string& chiave) {
    const std::size_t lunghezzaCf = std::min<std::size_t>(cf.size(), 16);
    chiave.resize(LunghezzaChiaveDich);
    chiave[0] = 'A';
    std::memcpy(chiave.data() + 1, cf.data(), lunghezzaCf);
    std::memset(chiave.data() + 1 + lunghezzaCf, ' ', 16 - lunghezzaCf);
    for (const auto& x : q.filtro)
        if (x.offset == 0) chiave.replace(0, 1, x.testo, 0, 1);
}

// Whether a record read whole has every fixed byte of a quadro.
inline bool Combaciano(const std::string& r, const std::vector<std::pair<int, std::string>>& fissi) {
    for (const auto& [off, t] : fissi)
        if (off < 0 || static_cast<std::size_t>(off) + t.size() > r.size() ||
            r.compare(static_cast<std::size_t>(off), t.size(), t) != 0)
            return false;
    return true;
}

}  // namespace dichiarazione_interno
