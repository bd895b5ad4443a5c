#include "ret/dichiarazione.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <span>

#include "base/clock.h"
#include "base/errore.h"
#include "base/impronta.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "records/istantanea_cartelle.h"
#include "services/messaggi.h"

namespace {

Dichiarazione* g_corrente = nullptr;

constexpr const char* ArchivioStati = "/usr/diz4/redstati";
constexpr const char* DescrittoreStati = "redstati";
constexpr const char* QuadroDichiarazione = "*";  // the state record of the whole declaration
constexpr int LunghezzaChiaveDich = 17;            // "A" + tax code

// std::isspace, with the ASCII bytes told apart without the call (every locale agrees on them).
inline bool Spazio(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u == ' ' || (u >= '\t' && u <= '\r') || (u >= 0x80 && std::isspace(u));
}

std::string_view SpogliaVista(std::string_view s) {
    while (!s.empty() && Spazio(s.front())) s.remove_prefix(1);
    // Fields are padded with blanks: those go first, a byte at a time without the general test.
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (!s.empty() && Spazio(s.back())) s.remove_suffix(1);
    return s;
}

std::string Spoglia(std::string_view s) { return std::string(SpogliaVista(s)); }

std::string Pad(std::string_view s, std::size_t n) {
    std::string r(s.substr(0, std::min(s.size(), n)));
    r.resize(n, ' ');
    return r;
}

void Metti(std::string& img, int offset, std::string_view testo) {
    if (offset < 0) return;
    if (img.size() < offset + testo.size()) img.resize(offset + testo.size(), ' ');
    std::memcpy(img.data() + offset, testo.data(), testo.size());
}

// A descriptor loaded through the record layer's search order, shared by the records made from it.
std::shared_ptr<const Descrittore> CaricaSet(const std::string& nome, std::string& errore) {
    return Pds::Condiviso(nome, errore);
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
std::string NomeArchivio(const std::string& logico, bool originale) {
    return originale ? logico + "|S_0" : logico;
}

// Opens an archive of a descriptor; `crea` builds it from the descriptor when it is missing.
int ApriArchivio(const Descrittore& d, int archivio, bool aggiorna, bool crea, bool originale) {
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
// `vista`, the read transaction the record was read in (isam::VistaLetture) goes there.
std::shared_ptr<Record> LeggiPerChiave(const std::shared_ptr<const Descrittore>& d, int layout,
                                       const std::string& indice,
                                       const std::function<void(std::string&,
                                                                const IndiceDescrittore&)>& posa,
                                       bool originale, uint64_t* vista = nullptr) {
    const LayoutDescrittore* l = d->Layout(layout);
    if (!l) return nullptr;
    const IndiceDescrittore* idx =
        indice.empty() ? d->Indice(l->archivio, 0) : d->IndicePerNome(indice, l->archivio);
    if (!idx) return nullptr;
    Maniglia h(ApriArchivio(*d, l->archivio, false, false, originale));
    if (h.h() < 0) return nullptr;
    auto r = std::make_shared<Record>(d, layout);
    std::string img(static_cast<std::size_t>(std::max(l->lunghezza, isam::LunghezzaRecord(h.h()))), ' ');
    posa(img, *idx);
    r->setBuffer(img);
    r->fdArchivio(h.h());
    r->SetKey(idx->numero);
    int st = r->Reposition(false);
    if (st == 0 && vista) *vista = isam::VistaLetture(h.h());
    r->fdArchivio(-1);
    if (st != 0) return nullptr;
    r->setChanged(false);
    return r;
}

// Lays "A" into the index's first segment and the tax code into its second.
void PosaTipoCodiceFiscale(std::string& img, const IndiceDescrittore& idx, const std::string& cf) {
    if (idx.segmenti.empty()) return;
    Metti(img, idx.segmenti[0].inizio, Pad("A", static_cast<std::size_t>(idx.segmenti[0].lunghezza)));
    if (idx.segmenti.size() > 1)
        Metti(img, idx.segmenti[1].inizio,
              Pad(cf, static_cast<std::size_t>(idx.segmenti[1].lunghezza)));
}

// Rooms for the records of the walks, kept from one walk to the next: the opening of a declarant
// makes dozens of walks, each of which would take a block of a record's length and give it back.
std::vector<std::vector<char>>& StanzeLibere() {
    static thread_local std::vector<std::vector<char>> v;
    return v;
}

// Rooms of the declarant's records the quadri's walks keep, from one pass to the next: every
// opening reads dozens of them, each of which would take a block of a record's length and give it
// back when its entry is emptied.
std::vector<std::string>& RecordLiberi() {
    static thread_local std::vector<std::string> v;
    return v;
}
constexpr std::size_t kMaxRecordLiberi = 512;

// A record's room given back, for the next one read.
void Rendi(std::string& r) {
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
std::string StanzaRecord() {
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
void PosaChiaveQuadro(const suite::DefinizioneQuadro& q, const std::string& cf, std::string& chiave) {
    const std::size_t lunghezzaCf = std::min<std::size_t>(cf.size(), 16);
    chiave.resize(LunghezzaChiaveDich);
    chiave[0] = 'A';
    std::memcpy(chiave.data() + 1, cf.data(), lunghezzaCf);
    std::memset(chiave.data() + 1 + lunghezzaCf, ' ', 16 - lunghezzaCf);
    for (const auto& x : q.filtro)
        if (x.offset == 0) chiave.replace(0, 1, x.testo, 0, 1);
}

// Whether a record read whole has every fixed byte of a quadro.
bool Combaciano(const std::string& r, const std::vector<std::pair<int, std::string>>& fissi) {
    for (const auto& [off, t] : fissi)
        if (off < 0 || static_cast<std::size_t>(off) + t.size() > r.size() ||
            r.compare(static_cast<std::size_t>(off), t.size(), t) != 0)
            return false;
    return true;
}

}  // namespace

// ---- StatoQuadro -------------------------------------------------------------------------------

void StatoQuadro::Imposta(bool& campo, bool v) {
    if (campo == v) return;
    campo = v;
    Salva();
}

void StatoQuadro::DataStampa(std::string_view v) {
    std::string s = Spoglia(v);
    if (s == "0" || s == "00000000") s.clear();
    if (s == dataStampa_) return;
    dataStampa_ = s;
    Salva();
}

void StatoQuadro::Salva() {
    if (!sospeso_ && dich_) dich_->SalvaStato(*this);
}

// ---- RegistroQuadro ----------------------------------------------------------------------------

RegistroQuadro::~RegistroQuadro() { Chiudi(); }

std::string RegistroQuadro::NomeArchivio() const {
    if (!def_->haArchivio || def_->descrittore.empty()) return "";
    Pds* p = dich_->Set(def_->descrittore);
    if (!p) return "";
    const ArchivioDescrittore* a = p->Descrizione().Archivio(def_->archivio);
    return a ? a->nome : "";
}

bool RegistroQuadro::Mul() const { return def_->multiplo; }
std::string RegistroQuadro::MacroNumElementi() const { return def_->macroNumElementi; }

bool RegistroQuadro::Apri(int modo, int, int, int) {
    Chiudi();
    stato_ = -1;
    fine_ = true;
    if (!dich_->DichiaranteAperto()) return false;
    Pds* p = dich_->Set(def_->descrittore);
    if (!p) return false;
    auto desc = p->DescrizioneCondivisa();
    record_ = std::make_shared<::Record>(desc, def_->layout);
    haArchivio_ = def_->haArchivio;
    if (!haArchivio_) {
        aperto_ = true;
        stato_ = 0;
        return true;
    }
    bool aggiorna = modo == 3 || (modo & 4) != 0;
    handle_ = ApriArchivio(*desc, def_->archivio, aggiorna, false, false);
    if (handle_ < 0) {
        record_.reset();
        return false;
    }
    record_->fdArchivio(handle_);
    aperto_ = true;
    stato_ = 0;
    Primo();
    return true;
}

void RegistroQuadro::Azzera() {
    Chiudi();
    pds_.reset();
    haArchivio_ = true;
    stato_ = 0;
    recordLoadMode_ = 0;
}

void RegistroQuadro::Chiudi() {
    if (record_) record_->fdArchivio(-1);
    record_.reset();
    if (handle_ >= 0) isamcl(handle_);
    handle_ = -1;
    aperto_ = false;
    fine_ = true;
}

int RegistroQuadro::Primo() {
    if (!aperto_ || handle_ < 0) {
        fine_ = true;
        return 1;
    }
    Scansione s(handle_, dich_->Fissi(*def_));
    std::string img;
    if (s.Primo(img)) {
        record_->setBuffer(img);
        fine_ = false;
        return 0;
    }
    fine_ = true;
    return 1;
}

int RegistroQuadro::Successivo() {
    if (!aperto_ || handle_ < 0 || fine_) {
        fine_ = true;
        return 1;
    }
    Scansione s(handle_, dich_->Fissi(*def_));
    std::string img;
    if (!s.Dopo(record_->buffer(), img)) {
        fine_ = true;
        return 1;
    }
    record_->setBuffer(img);
    return 0;
}

::Field& RegistroQuadro::Field(std::string_view nome) {
    if (!record_) throw Errore(91, "Variabile oggetto non impostata");
    return record_->Field(nome);
}

// ---- DescrittoreQuadro -------------------------------------------------------------------------

DescrittoreQuadro::DescrittoreQuadro(Dichiarazione* d, const suite::DefinizioneQuadro* q)
    : dich_(d), def_(q) {
    stato_.dich_ = d;
    stato_.chiave_ = q->chiave;
    stato_.abilitato_ = q->abilitato;
    if (!q->descrittore.empty()) reg_.reset(new RegistroQuadro(d, q));
}

void DescrittoreQuadro::Azzera() {
    // As the destruction: the archives first, then the record list.
    archivi_.reset();
    if (reg_) reg_->Azzera();
    // The state as the constructor makes it (its key and its object stay what they were).
    StatoQuadro& s = stato_;
    s.compilato_ = s.compilatoOriginale_ = s.stampato_ = false;
    s.dataStampa_.clear();
    s.abilitato_ = def_->abilitato;
    s.confermato_ = s.escluso_ = s.flagAusiliario_ = s.definitivo_ = false;
    s.sospeso_ = false;
}

std::string DescrittoreQuadro::NomeLayout() const {
    if (!def_->nomeLayout.empty()) return def_->nomeLayout;
    Pds* p = dich_->Set(def_->descrittore);
    if (!p) return "";
    const LayoutDescrittore* l = p->Layout(def_->layout);
    return l ? l->nome : "";
}

ArchiviQuadro& DescrittoreQuadro::Archivi() {
    if (!archivi_) archivi_.reset(new ArchiviQuadro(dich_, def_, false));
    return *archivi_;
}

RegistroQuadro* DescrittoreQuadro::Reg(int indice) {
    if (indice != 0) return nullptr;
    return reg_.get();
}

// ---- ProceduraDichiarazione --------------------------------------------------------------------

namespace {

// Whether the F24 delegations ("deldel01", archive 0, keyed by kind "A", tax code, year and month)
// hold a month of the declarant with payments to import again: a flag byte of VARIE_DIS or
// VARIE2_DIS, or the text of CED730_DA_IMP, that the delegation procedure set.
bool DelegheDaRielaborare(const std::string& cf) {
    if (cf.empty()) return false;
    std::string err;
    auto d = CaricaSet("deldel01", err);
    if (!d || !d->Layout(0)) return false;
    Maniglia h(ApriArchivio(*d, d->Layout(0)->archivio, false, false, false));
    if (h.h() < 0 || isamkey(h.h(), 0) != 0) return false;
    ::Record r(d, 0);
    r.Clear();
    r.Field("DLTR").SetValue("A");
    r.Field("DLCOFI").SetValue(cf);
    r.Field("DLANNO").SetValue(0);
    r.Field("DLMESE").SetValue(0);
    const std::string chiave = r.Field("DLCOFI").RawValue();
    std::string img = r.buffer();
    img.resize(static_cast<std::size_t>(std::max<int>(static_cast<int>(img.size()), isam::LunghezzaRecord(h.h()))), ' ');
    auto impostato = [](const std::string& v) {
        return v.find_first_not_of(std::string(" \0", 2)) != std::string::npos;
    };
    for (int st = isamrg(h.h(), img.data(), 0); st == 0; st = isamrn(h.h(), img.data(), 0)) {
        r.setBuffer(img);
        if (r.Field("DLTR").RawValue() != "A" || r.Field("DLCOFI").RawValue() != chiave) break;
        if (impostato(r.Field("VARIE_DIS").RawValue()) || impostato(r.Field("VARIE2_DIS").RawValue()) ||
            impostato(r.Field("CED730_DA_IMP").RawValue()))
            return true;
    }
    return false;
}

}  // namespace

const std::string& ProceduraDichiarazione::Flag(std::string_view nome) const {
    static const std::string vuoto;
    std::string n(nome);
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::toupper(c); });
    if (n != "FLAG_DELEGA" || def_->flagDelega.empty()) return vuoto;
    // The flag follows the open declarant's delegations: the dictionary's text while they hold a
    // month to import again, else empty; with no declarant open, the dictionary's.
    if (!dich_->DichiaranteAperto()) return def_->flagDelega;
    return DelegheDaRielaborare(dich_->dichiarante_.CodiceFiscale()) ? def_->flagDelega : vuoto;
}

std::shared_ptr<::Record> ProceduraDichiarazione::RecordProcedura() const {
    if (!dich_->DichiaranteAperto()) return nullptr;
    if (def_->recordGenerale) return dich_->RecordGenerale();
    if (def_->descrittoreRecord.empty()) return nullptr;
    if (!record_) {
        std::string err;
        auto d = CaricaSet(def_->descrittoreRecord, err);
        if (!d) return nullptr;
        std::string cf = dich_->dichiarante_.CodiceFiscale();
        record_ = LeggiPerChiave(
            d, def_->layoutRecord, "",
            [&](std::string& img, const IndiceDescrittore& idx) { PosaTipoCodiceFiscale(img, idx, cf); },
            false);
    }
    return record_;
}

// ---- Dichiarazione -----------------------------------------------------------------------------

Dichiarazione::Dichiarazione() = default;

Dichiarazione::~Dichiarazione() {
    if (g_corrente == this) g_corrente = nullptr;
    LasciaTenute();
}

void Dichiarazione::LasciaTenute() {
    // While the batch's view is the one they were kept under they are still open: closed here, so
    // that objects made and dropped within one batch do not leave their handles to its end.
    if (!maniglieTenute_.empty() && tenute_.vista != 0 && tenute_.vista == isam::NumeroLottoLetture())
        for (int h : maniglieTenute_)
            if (h >= 0) isamcl(h);
    maniglieTenute_.clear();
}

Dichiarazione* Dichiarazione::Corrente() { return g_corrente; }
void Dichiarazione::Attiva() { g_corrente = this; }

std::string Dichiarazione::Chiave() const { return diz_ ? diz_->chiave : std::string(); }

bool Dichiarazione::IncludiQuadriProcedura() const { return diz_ && diz_->includiQuadriProcedura; }

DescrittoreQuadro* Dichiarazione::Frontespizio() {
    if (generale_) return generale_;
    if (frontespizio_) return frontespizio_.get();
    if (!diz_ || diz_->descrittoreGenerale.empty()) return nullptr;
    defFrontespizio_ = std::make_unique<suite::DefinizioneQuadro>();
    defFrontespizio_->chiave = diz_->chiave + "_FD";
    defFrontespizio_->descrittore = diz_->descrittoreGenerale;
    defFrontespizio_->layout = diz_->layoutGenerale;
    defFrontespizio_->indice = diz_->indiceGenerale;
    frontespizio_.reset(new DescrittoreQuadro(this, defFrontespizio_.get()));
    return frontespizio_.get();
}

Pds* Dichiarazione::Set(const std::string& nome) {
    if (nome.empty()) return nullptr;
    auto it = set_.find(nome);
    if (it != set_.end()) return it->second.get();
    auto p = std::make_unique<Pds>();
    if (!p->Load(nome)) {
        set_.emplace(nome, nullptr);
        return nullptr;
    }
    Pds* r = p.get();
    set_.emplace(nome, std::move(p));
    return r;
}

bool Dichiarazione::Apri() {
    // The descriptors of all the quadri are loaded from the folders as they are now.
    records::IstantaneaCartelle istantanea;
    // The quadri made for the dictionary loaded so far are put back as new, in the order and with
    // the closings that their destruction would have: when the load gives that same dictionary
    // (the one shared by every object on the file), they serve again as they are.
    ChiudiInterno();
    frontespizio_.reset();
    defFrontespizio_.reset();
    for (auto& q : quadri_) q->Azzera();
    for (auto& p : procedure_) {
        p->record_.reset();
        p->attiva_ = p->def_->attiva;
    }
    set_.clear();
    studi_.clear();
    const std::shared_ptr<const suite::Dizionario> precedente = std::move(diz_);
    diz_.reset();
    errore_.clear();
    std::string err;
    auto d = suite::CaricaDizionarioCondiviso(nomeFile_, err);
    if (!d || d != precedente) {
        quadri_.clear();
        perChiave_.clear();
        procedure_.clear();
        generale_ = nullptr;
    }
    if (!d) {
        errore_ = err;
        suite::MostraMessaggio("Errore nell'apertura del dizionario \"" + nomeFile_ + "\": " + err,
                               suite::Pulsanti::OK, suite::Icona::Critico, "Dichiarazione");
        return false;
    }
    diz_ = std::move(d);
    if (quadri_.empty()) CostruisciQuadri();
    CaricaStudi();
    g_corrente = this;
    return true;
}

bool Dichiarazione::Ricicla() {
    if (!AggiornamentoDichiarante.Vuoto() || !AggiornamentoFlagDichiarazione.Vuoto() ||
        !AggiornamentoFlagQuadroManuale.Vuoto() || !AggiornamentoStatoQuadri.Vuoto() || !CambioDichiarante.Vuoto())
        return false;
    if (g_corrente == this) g_corrente = nullptr;
    LasciaTenute();
    // What the destruction gives back, in its order (the members in the reverse order of their
    // declaration): the records, the descriptor sets, the frontispiece, the procedures, the quadri.
    generale_rec_.reset();
    DimenticaAssenze();
    studi_.clear();
    set_.clear();
    frontespizio_.reset();
    defFrontespizio_.reset();
    for (auto& p : procedure_) {
        p->record_.reset();
        p->attiva_ = p->def_->attiva;
    }
    for (auto& q : quadri_) q->Azzera();
    // The rest as a new object has it. The descriptors kept for a scope of fixed descriptors stay:
    // within that scope every load of a name gives the same one.
    nomeFile_.clear();
    errore_.clear();
    dichiarante_ = ::Dichiarante();
    aperto_ = false;
    quadroAttivo_.clear();
    proceduraSelezionata_.clear();
    codiceSoggetto_.clear();
    anno_ = 0;
    mese_ = 0;
    inElaborazione_ = false;
    chiusa_ = stampata_ = definitiva_ = false;
    return true;
}

void Dichiarazione::CostruisciQuadri() {
    for (const auto& q : diz_->quadri) {
        quadri_.emplace_back(new DescrittoreQuadro(this, &q));
        perChiave_.emplace(q.chiave, quadri_.back().get());
    }
    for (const auto& p : diz_->procedure) {
        procedure_.emplace_back(new ProceduraDichiarazione(this, &p));
        auto& pr = *procedure_.back();
        if (!p.quadroGenerale.empty()) pr.generale_ = TrovaQuadro(p.quadroGenerale);
        for (const auto& q : quadri_)
            if (q->KeyProcedura() == p.chiave) pr.quadri_.push_back(q.get());
    }
    if (!diz_->quadroGenerale.empty()) generale_ = TrovaQuadro(diz_->quadroGenerale);
}

DescrittoreQuadro* Dichiarazione::TrovaQuadro(std::string_view chiave) {
    auto it = perChiave_.find(chiave);
    return it == perChiave_.end() ? nullptr : it->second;
}

DescrittoreQuadro* Dichiarazione::Quadro(std::string_view chiave) {
    DescrittoreQuadro* q = TrovaQuadro(chiave);
    if (!q) throw Errore(9, "Quadro non presente nella dichiarazione: " + std::string(chiave));
    return q;
}

ProceduraDichiarazione* Dichiarazione::Procedure(std::string_view chiave) {
    for (auto& p : procedure_)
        if (p->Chiave() == chiave) return p.get();
    return nullptr;
}

ProceduraDichiarazione* Dichiarazione::Procedure(int indice) {
    if (indice < 1 || indice > static_cast<int>(procedure_.size())) return nullptr;
    return procedure_[static_cast<std::size_t>(indice - 1)].get();
}

void Dichiarazione::CaricaStudi() {
    studi_.clear();
    if (!diz_) return;
    std::map<std::string, std::shared_ptr<const Descrittore>> letti;  // several studies share one
    for (const auto& st : diz_->studi) {
        std::string err;
        auto& d = letti[st.descrittore];
        if (!d) d = CaricaSet(st.descrittore, err);
        if (!d) continue;
        auto r = LeggiPerChiave(
            d, st.layout, "",
            [&](std::string& img, const IndiceDescrittore& idx) {
                if (!idx.segmenti.empty())
                    Metti(img, idx.segmenti[0].inizio,
                          Pad(st.chiave, static_cast<std::size_t>(idx.segmenti[0].lunghezza)));
            },
            false);
        if (r) studi_[st.numero] = r;
    }
}

std::shared_ptr<::Record> Dichiarazione::RecordStudio(int indice) {
    auto it = studi_.find(indice);
    return it == studi_.end() ? nullptr : it->second;
}

void Dichiarazione::AggiornaStudio() { CaricaStudi(); }
void Dichiarazione::PreparaAvvio() { CaricaStudi(); }

int Dichiarazione::AnnoContabile() {
    auto r = RecordStudio(0);
    if (!r) return 0;
    ::Field* f = r->Fields().Trova("REDANN4");
    return f ? static_cast<int>(f->Intero()) : 0;
}

std::shared_ptr<::Record> Dichiarazione::LeggiGenerale(bool originale, bool ricorda) {
    if (ricorda) generaleLetto_.vista = 0;
    if (!diz_ || diz_->descrittoreGenerale.empty()) return nullptr;
    std::string err;
    auto d = CaricaSet(diz_->descrittoreGenerale, err);
    if (!d) return nullptr;
    std::string cf = dichiarante_.CodiceFiscale();
    uint64_t vista = 0;
    auto r = LeggiPerChiave(
        d, diz_->layoutGenerale, diz_->indiceGenerale,
        [&](std::string& img, const IndiceDescrittore& idx) { PosaTipoCodiceFiscale(img, idx, cf); },
        originale, ricorda ? &vista : nullptr);
    const LayoutDescrittore* l = r && vista ? d->Layout(diz_->layoutGenerale) : nullptr;
    if (const ArchivioDescrittore* a = l ? d->Archivio(l->archivio) : nullptr) {
        GeneraleLetto& g = generaleLetto_;
        if (g.descrittore != d || g.originale != originale) {
            g.posto = PostoArchivio(NomeArchivio(a->nome, originale));
            g.descrittore = d;
            g.originale = originale;
        }
        g.immagine.assign(r->buffer());
        g.vista = vista;
    }
    return r;
}

bool Dichiarazione::SoloIlGenerale(int posto, int h, const std::string& chiave, RecordLetti& letti) const {
    const GeneraleLetto& g = generaleLetto_;
    if (!g.vista || posto < 0 || posto != g.posto || chiave.size() != LunghezzaChiaveDich) return false;
    const int lunghezza = isam::LunghezzaRecord(h);
    if (lunghezza <= 0 || g.immagine.size() < static_cast<std::size_t>(lunghezza) ||
        std::memcmp(g.immagine.data(), chiave.data(), chiave.size()) != 0)
        return false;
    // Only where a unique index is keyed by exactly those bytes is the general record the only
    // one under the key.
    const DefinizioneArchivio* def = isam::Definizione(h);
    if (!def) return false;
    const bool unico = std::any_of(def->indici.begin(), def->indici.end(), [](const IndiceIsam& ix) {
        if (ix.duplicati || ix.segmenti.empty()) return false;
        int copre = 0;
        for (const auto& seg : ix.segmenti) {
            if (seg.inizio != copre || seg.lunghezza <= 0) return false;
            copre += seg.lunghezza;
        }
        return copre == LunghezzaChiaveDich;
    });
    // And only while the archive is read in the transaction the general record was read in.
    if (!unico || isam::VistaLetture(h) != g.vista) return false;
    letti.record.push_back(StanzaRecord());
    letti.record.back().assign(g.immagine, 0, static_cast<std::size_t>(lunghezza));
    letti.tutti = true;
    return true;
}

std::shared_ptr<::Record> Dichiarazione::RecordFDGeneraleAssoluto() {
    if (!aperto_) return nullptr;
    if (suite::LivelloSimulazione() == 0) return generale_rec_;
    return LeggiGenerale(true);
}

std::shared_ptr<::Record> Dichiarazione::RecordUnica() {
    if (!aperto_ || !diz_ || diz_->descrittoreUnica.empty()) return nullptr;
    std::string err;
    auto d = CaricaSet(diz_->descrittoreUnica, err);
    if (!d) return nullptr;
    std::string cf = dichiarante_.CodiceFiscale();
    return LeggiPerChiave(
        d, 0, "",
        [&](std::string& img, const IndiceDescrittore& idx) { PosaTipoCodiceFiscale(img, idx, cf); },
        true);
}

bool Dichiarazione::ApriDichiarante(std::string_view codiceFiscale, long& CodiceAzienda) {
    // The opening reads the declarant's records and the states of his quadri at one moment (one
    // read transaction per archive), with each descriptor looked for and checked once.
    isam::Letture letture;
    records::DescrittoriFissi descrittori;
    ChiudiInterno();
    bool ok = false;
    std::string cf = Spoglia(codiceFiscale);
    if (diz_ && !cf.empty() && cf.size() <= 16) {
        dichiarante_.CodiceFiscale(cf);
        auto gen = LeggiGenerale(false, true);
        // A simulation need not copy the anagraphic archive: the declarant is the return proper's.
        if (!gen && suite::LivelloSimulazione() > 0) gen = LeggiGenerale(true, true);
        if (gen) {
            if (!diz_->campoCodice.empty())
                if (::Field* f = gen->Fields().Trova(diz_->campoCodice))
                    CodiceAzienda = static_cast<long>(f->Intero());
            dichiarante_.CodiceAzienda(CodiceAzienda);
            generale_rec_ = gen;
            aperto_ = true;
            g_corrente = this;
            LeggiStati();
            ok = true;
        }
    }
    AggiornamentoFlagDichiarazione();
    return ok;
}

namespace {

// The slot of (vista, chiave) in the table of absences, or the free one where it goes.
template <class V>
auto* PostoAssenza(V& t, uint32_t giro, uint64_t vista, const char* chiave) {
    const std::size_t m = t.size() - 1;
    for (std::size_t p = base::Impronta(chiave, 17, vista) & m;; p = (p + 1) & m) {
        auto& a = t[p];
        if (a.giro != giro || (a.vista == vista && std::memcmp(a.chiave.data(), chiave, 17) == 0)) return &a;
    }
}

}  // namespace

bool Dichiarazione::SenzaRecord(int h, const char* chiave) const {
    if (!aperto_ || assenze_ == 0 || !chiave) return false;
    const uint64_t v = isam::VistaLetture(h);
    if (!v) return false;
    return PostoAssenza(senzaRecord_, giroAssenze_, v, chiave)->giro == giroAssenze_;
}

void Dichiarazione::DimenticaAssenze() {
    assenze_ = 0;
    if (++giroAssenze_ == 0) {
        // After four thousand million declarants the numbers come round: every slot freed.
        for (Assenza& a : senzaRecord_) a.giro = 0;
        giroAssenze_ = 1;
    }
}

void Dichiarazione::ChiudiInterno() {
    DimenticaAssenze();
    generaleLetto_.vista = 0;
    if (!aperto_) return;
    for (auto& q : quadri_) {
        if (q->reg_) q->reg_->Chiudi();
        StatoQuadro& s = q->stato_;
        s.sospeso_ = true;
        s.compilato_ = s.compilatoOriginale_ = s.stampato_ = false;
        s.dataStampa_.clear();
        s.abilitato_ = q->def_->abilitato;
        s.confermato_ = s.escluso_ = s.flagAusiliario_ = s.definitivo_ = false;
        s.sospeso_ = false;
    }
    for (auto& p : procedure_) {
        p->record_.reset();
        p->attiva_ = p->def_->attiva;
    }
    generale_rec_.reset();
    aperto_ = false;
    chiusa_ = stampata_ = definitiva_ = false;
    quadroAttivo_.clear();
    codiceSoggetto_.clear();
}

void Dichiarazione::Chiudi() {
    bool eraAperto = aperto_;
    ChiudiInterno();
    if (eraAperto) CambioDichiarante();
}

std::vector<std::pair<int, std::string>> Dichiarazione::Fissi(const suite::DefinizioneQuadro& q) const {
    std::vector<std::pair<int, std::string>> f;
    f.reserve(1 + q.filtro.size());
    Fissi(q, f);
    return f;
}

void Dichiarazione::Fissi(const suite::DefinizioneQuadro& q, std::vector<std::pair<int, std::string>>& f,
                          bool chiavePosata) const {
    std::size_t n = 0;
    auto prossimo = [&](int offset) -> std::string& {
        if (n == f.size()) f.emplace_back();
        f[n].first = offset;
        return f[n++].second;
    };
    std::string& chiave = prossimo(0);
    if (!chiavePosata) PosaChiaveQuadro(q, dichiarante_.CodiceFiscale(), chiave);
    auto intero2 = [&](int offset, int v) {
        std::string& t = prossimo(offset);
        t.resize(2);
        t[0] = static_cast<char>(v & 0xFF);
        t[1] = static_cast<char>((v >> 8) & 0xFF);
    };
    for (const auto& x : q.filtro) {
        // Only a text of five bytes from '@' can name the year or the month.
        const bool segnaposto = x.testo.size() == 5 && x.testo[0] == '@';
        if (x.offset == 0) continue;  // the record kind, in the key
        if (segnaposto && x.testo == "@ANNO") intero2(x.offset, anno_);
        else if (segnaposto && x.testo == "@MESE") intero2(x.offset, mese_);
        else prossimo(x.offset).assign(x.testo);
    }
    f.resize(n);
}

int Dichiarazione::PostoArchivio(std::string nome) {
    auto [it, nuovo] = postiArchivi_.emplace(std::move(nome), static_cast<int>(nomiArchivi_.size()));
    if (nuovo) {
        nomiArchivi_.push_back(it->first);
        auto dopo = std::upper_bound(ordineArchivi_.begin(), ordineArchivi_.end(), it->first,
                                     [&](const std::string& n, int posto) { return n < nomiArchivi_[static_cast<std::size_t>(posto)]; });
        ordineArchivi_.insert(dopo, it->second);
    }
    return it->second;
}

const DescrittoreQuadro::Derivazione& Dichiarazione::PianoDerivazione(DescrittoreQuadro& quadro) {
    DescrittoreQuadro::Derivazione& p = quadro.derivazione_;
    if (p.piano == pianoDerivazione_) return p;
    p = {};
    p.piano = pianoDerivazione_;
    const suite::DefinizioneQuadro& q = *quadro.def_;
    auto it = descrittoriDerivazione_->find(q.descrittore);
    if (it == descrittoriDerivazione_->end()) {
        std::string err;
        it = descrittoriDerivazione_->emplace(q.descrittore, CaricaSet(q.descrittore, err)).first;
    }
    const Descrittore* d = it->second.get();
    const ArchivioDescrittore* a = d ? d->Archivio(q.archivio) : nullptr;
    if (!a) return p;
    p.descrittore = d;
    // The record kind PosaChiaveQuadro lays at byte 0: the last filter there, "A" without one; an
    // empty text there takes the byte away, which only PosaChiaveQuadro itself lays.
    p.tipo = 'A';
    for (const auto& x : q.filtro)
        if (x.offset == 0 && p.tipo >= 0) p.tipo = x.testo.empty() ? -1 : static_cast<unsigned char>(x.testo[0]);
    p.posto[0] = PostoArchivio(a->nome);
    p.posto[1] = PostoArchivio(NomeArchivio(a->nome, true));
    if (p.tipo >= 0)
        for (int k = 0; k < 2; ++k) p.letti[k] = EntrataLetti(p.posto[k], p.tipo);
    return p;
}

int Dichiarazione::EntrataLetti(int posto, int tipo) {
    if (pianoLetti_ != pianoDerivazione_) {
        postiLetti_.clear();
        pianoLetti_ = pianoDerivazione_;
    }
    const auto it = std::find(postiLetti_.begin(), postiLetti_.end(), std::pair{posto, tipo});
    if (it != postiLetti_.end()) return static_cast<int>(it - postiLetti_.begin());
    postiLetti_.emplace_back(posto, tipo);
    // A new entry, or one of an earlier plan emptied at the start of the pass: it matches no key.
    if (lettiPerPosto_.size() < postiLetti_.size()) lettiPerPosto_.resize(postiLetti_.size());
    return static_cast<int>(postiLetti_.size() - 1);
}

void Dichiarazione::DimenticaLetti() {
    if (recordDerivazione_) recordDerivazione_->clear();
    for (RecordLetti& letti : lettiPerPosto_) {
        Libera(letti.record);
        letti.Svuota();
    }
}

std::optional<bool> Dichiarazione::HaRecord(DescrittoreQuadro& quadro, bool originale) {
    const suite::DefinizioneQuadro& q = *quadro.def_;
    if (q.descrittore.empty() || !q.haArchivio) return std::nullopt;
    const Descrittore* dp = nullptr;
    int* maniglia = nullptr;  // the pass's handle of the archive
    int postoArchivio = -1;   // and the place of its name
    const DescrittoreQuadro::Derivazione* pianoQuadro = nullptr;
    if (maniglieDerivazione_) {
        // Within the pass the quadro's descriptor and archive are those its plan keeps.
        const DescrittoreQuadro::Derivazione& p = PianoDerivazione(quadro);
        pianoQuadro = &p;
        if (!p.descrittore) return std::nullopt;
        dp = p.descrittore;
        std::vector<int>& m = *maniglieDerivazione_;
        postoArchivio = p.posto[originale ? 1 : 0];
        const auto posto = static_cast<std::size_t>(postoArchivio);
        if (posto >= m.size()) m.resize(nomiArchivi_.size(), ManigliaIgnota);
        maniglia = &m[posto];
    } else if (Pds* p = Set(q.descrittore)) {
        dp = &p->Descrizione();
        if (!dp->Archivio(q.archivio)) return std::nullopt;
    }
    if (!dp) return std::nullopt;
    const Descrittore& d = *dp;
    int h = maniglia ? *maniglia : ManigliaIgnota;
    // Within one pass a missing archive stays missing: nothing of the pass creates one.
    if (h == -1) return false;
    bool aperta = false;
    if (h == ManigliaIgnota) {
        h = ApriArchivio(d, q.archivio, false, false, originale);
        if (h < 0) {
            // A missing archive holds no records; any other failure tells nothing.
            if (get_iserrno() != isam::ArchivioMancante) return std::nullopt;
            if (maniglia) *maniglia = -1;
            return false;
        }
        aperta = true;
        if (maniglia) *maniglia = h;
    }
    Maniglia propria(aperta && !maniglia ? h : -1);
    // Many quadri keep their rows in one archive, told apart by bytes after the declarant's key:
    // within the pass each of the declarant's records there is read once for all of them, and only
    // as far as a quadro needs to find one of its own.
    if (recordDerivazione_) {
        // The declarant's key with the quadro's record kind, as PosaChiaveQuadro lays it, for the
        // quadri whose plan keeps the kind: their entry is the plan's.
        const bool perTipo = pianoQuadro && pianoQuadro->tipo >= 0 && chiaveDichiarante_.size() == LunghezzaChiaveDich;
        const int entrata = perTipo ? pianoQuadro->letti[originale ? 1 : 0] : -1;
        if (entrata >= 0) {
            // Where an earlier quadro found that the archive holds nothing under the key, that
            // is the answer.
            const RecordLetti& l = lettiPerPosto_[static_cast<std::size_t>(entrata)];
            if (l.tutti && l.record.empty() && l.lunghezzaChiave == LunghezzaChiaveDich &&
                l.chiave[0] == static_cast<char>(pianoQuadro->tipo) &&
                std::memcmp(l.chiave.data() + 1, chiaveDichiarante_.data() + 1, LunghezzaChiaveDich - 1) == 0)
                return false;
        }
        std::vector<std::pair<int, std::string>>& fissi = fissiDerivazione_;
        // The declarant's key alone first: where the archive holds nothing under it, every quadro
        // kept there is answered without laying its other fixed bytes.
        if (fissi.empty()) fissi.emplace_back();
        fissi.front().first = 0;
        const std::string& chiave = fissi.front().second;
        if (perTipo) {
            fissi.front().second.assign(chiaveDichiarante_);
            fissi.front().second[0] = static_cast<char>(pianoQuadro->tipo);
        } else {
            PosaChiaveQuadro(q, dichiarante_.CodiceFiscale(), fissi.front().second);
        }
        const uint64_t posto = (static_cast<uint64_t>(static_cast<uint32_t>(h)) << 9) |
                               (chiave.empty() ? 0x100U : static_cast<unsigned char>(chiave[0]));
        RecordLetti& letti =
            entrata >= 0 ? lettiPerPosto_[static_cast<std::size_t>(entrata)] : (*recordDerivazione_)[posto];
        if (chiave.size() != letti.lunghezzaChiave || std::memcmp(letti.chiave.data(), chiave.data(), chiave.size()) != 0) {
            Libera(letti.record);
            letti.Svuota();
            letti.lunghezzaChiave = chiave.size() <= letti.chiave.size() ? chiave.size() : SIZE_MAX;
            if (letti.lunghezzaChiave != SIZE_MAX) std::memcpy(letti.chiave.data(), chiave.data(), chiave.size());
        }
        if (letti.record.empty() && !letti.tutti && postoArchivio == generaleLetto_.posto &&
            SoloIlGenerale(postoArchivio, h, chiave, letti)) {
            // The general record, read by this opening in the archive's transaction, is all the
            // declarant has under the key there (the frontispiece's quadro keeps it): not read again.
        } else if (letti.record.empty()) {
            if (letti.tutti) return false;
            // Every record of the quadro begins with the declarant's key: an archive known to hold
            // nothing under it is not read.
            uint64_t vista = 0;
            if (chiave.size() == LunghezzaChiaveDich && !isam::ForseHaRecord(h, chiave, vista)) {
                letti.tutti = true;
                if (vista) Assente(vista, chiave);
                return false;
            }
        }
        // Laying the rest may move the key's string: it is fissi's first one from here on.
        Fissi(q, fissi, true);
        for (const std::string& r : letti.record)
            if (Combaciano(r, fissi)) return true;
        std::optional<Scansione> s;
        while (!letti.tutti) {
            // The walk takes the declarant's key alone, which stays as it is until the quadro's answer.
            if (!s) s.emplace(h, std::span(fissi).first(1), true);
            std::string img = StanzaRecord();
            bool ok = false;
            if (letti.record.empty()) ok = s->Primo(img);
            else if (isam::Spostamenti(h) == letti.spostamenti) ok = s->Successivo(img);
            else ok = s->Dopo(letti.record.back(), img);  // the handle was moved meanwhile
            if (!ok) {
                const int e = get_iserrno();
                Rendi(img);  // the walk's last read, which found none
                if (e == isam::Nessuno || e == isam::FineArchivio || e == isam::ChiaveNonTrovata) {
                    letti.tutti = true;
                    if (letti.record.empty() && isam::IndiciGuidati(h, LunghezzaChiaveDich))
                        if (const uint64_t v = isam::VistaLetture(h)) Assente(v, fissi.front().second);
                } else {
                    // A scan stopped by a failure tells nothing of the records after it: the next
                    // quadro reads them again.
                    Libera(letti.record);
                }
                return false;
            }
            letti.spostamenti = isam::Spostamenti(h);
            letti.record.push_back(std::move(img));
            if (Combaciano(letti.record.back(), fissi)) return true;
        }
        return false;
    }
    std::vector<std::pair<int, std::string>> fissi;
    Fissi(q, fissi);
    Scansione s(h, std::move(fissi));
    std::string img;
    return s.Primo(img);
}

void Dichiarazione::Assente(uint64_t vista, const std::string& chiave) {
    // A key of another length is never asked for (SenzaRecord takes 17 bytes).
    if (chiave.size() != std::tuple_size_v<decltype(Assenza::chiave)>) return;
    if (2 * (assenze_ + 1) > senzaRecord_.size()) {
        std::vector<Assenza> vecchie(std::max<std::size_t>(64, 2 * senzaRecord_.size()));
        vecchie.swap(senzaRecord_);
        for (const Assenza& a : vecchie)
            if (a.giro == giroAssenze_) *PostoAssenza(senzaRecord_, giroAssenze_, a.vista, a.chiave.data()) = a;
    }
    Assenza* a = PostoAssenza(senzaRecord_, giroAssenze_, vista, chiave.data());
    if (a->giro == giroAssenze_) return;
    a->vista = vista;
    std::memcpy(a->chiave.data(), chiave.data(), a->chiave.size());
    a->giro = giroAssenze_;
    ++assenze_;
}

void Dichiarazione::Deriva(DescrittoreQuadro& q) {
    StatoQuadro& s = q.stato_;
    if (auto c = HaRecord(q, false)) {
        s.Compilato(*c);
        if (suite::LivelloSimulazione() == 0) {
            s.CompilatoOriginale(*c);
        } else if (auto o = HaRecord(q, true)) {
            s.CompilatoOriginale(*o);
        }
    }
}

namespace {

// The stored states of one declarant by quadro: of two records of one quadro the one read later
// holds, as in a table by quadro written in the order of the reads. The thread keeps the room of
// the images for the next declarant's opening.
class StatiPerQuadro {
public:
    void Azzera() {
        n_ = 0;
        ordine_.clear();
    }
    void Aggiungi(std::string_view quadro, const std::string& img) {
        if (n_ == voci_.size()) voci_.emplace_back();
        voci_[n_].first.assign(quadro);
        voci_[n_].second.assign(img);
        ++n_;
    }
    // After the last Aggiungi: the records by quadro, each quadro's last one alone.
    void Ordina() {
        ordine_.resize(n_);
        for (std::size_t i = 0; i < n_; ++i) ordine_[i] = i;
        std::sort(ordine_.begin(), ordine_.end(), [&](std::size_t a, std::size_t b) {
            const int c = voci_[a].first.compare(voci_[b].first);
            return c != 0 ? c < 0 : a > b;
        });
        ordine_.erase(std::unique(ordine_.begin(), ordine_.end(),
                                  [&](std::size_t a, std::size_t b) { return voci_[a].first == voci_[b].first; }),
                      ordine_.end());
    }
    // Each quadro's record, in the order of the names.
    template <typename F>
    void PerOgni(F&& f) const {
        for (std::size_t i : ordine_) f(std::string_view(voci_[i].first), voci_[i].second);
    }
    const std::string* Trova(std::string_view quadro) const {
        auto it = std::lower_bound(ordine_.begin(), ordine_.end(), quadro,
                                   [&](std::size_t i, std::string_view q) { return voci_[i].first < q; });
        return it != ordine_.end() && voci_[*it].first == quadro ? &voci_[*it].second : nullptr;
    }

private:
    std::vector<std::pair<std::string, std::string>> voci_;  // quadro, image; the first n_ in use
    std::size_t n_ = 0;
    std::vector<std::size_t> ordine_;
};

// The fields of a stored state, by their place in LetturaStati::campi.
enum CampoStato : std::size_t {
    cQuadro, cChiusa, cStampata, cDefinitiva, cCompilato, cCompOrig, cStampato, cDataStampa,
    cAbilitato, cConfermato, cEscluso, cFlagAux, cDefinitivo, cNumeroCampiStato
};
constexpr const char* kNomiCampiStato[cNumeroCampiStato] = {
    "STQUADRO", "STCHIUSA", "STSTAMPATA", "STDEFINITIVA", "STCOMPILATO", "STCOMPORIG", "STSTAMPATO",
    "STDATASTAMPA", "STABILITATO", "STCONFERMATO", "STESCLUSO", "STFLAGAUX", "STDEFINITIVO"};

struct StatoLetto {
    std::string flag;  // the stored bytes 49..63
    std::string data;
};

std::optional<bool> FlagDa(char c) {
    if (c == 'S' || c == 's') return true;
    if (c == 'N' || c == 'n') return false;
    return std::nullopt;
}

char FlagA(bool b) { return b ? 'S' : 'N'; }

// A field's stored bytes, read where they lie in the record's image (Field::RawValue without the copy).
std::string_view Grezzo(const ::Record& r, const ::Field& f) {
    return std::string_view(r.buffer()).substr(static_cast<size_t>(f.Start()), static_cast<size_t>(f.Length()));
}

// A state that could not be stored stays in memory for this session; the user is told.
void MostraErroreScrittura(int codice, const std::string& quadro) {
    suite::MostraMessaggio("SCRITTURA: " + std::to_string(codice) + " - " + ArchivioStati + " (" +
                               (quadro == QuadroDichiarazione ? std::string("dichiarazione")
                                                              : "quadro " + quadro) +
                               ")",
                           suite::Pulsanti::OK, suite::Icona::Critico, "Dichiarazione");
}

}  // namespace

void Dichiarazione::LeggiStati() {
    // Stored states of the declarant: their images by quadro, read through one record, which the
    // return keeps with its fields for the next declarants while the states' descriptor is the same.
    static thread_local StatiPerQuadro letti;
    letti.Azzera();
    std::string err;
    auto d = CaricaSet(DescrittoreStati, err);
    static_assert(std::tuple_size_v<decltype(LetturaStati::campi)> == cNumeroCampiStato);
    if (!letturaStati_) letturaStati_ = std::make_unique<LetturaStati>();
    LetturaStati& ls = *letturaStati_;
    if (d && d != ls.descrittore) {
        ls.record = std::make_unique<::Record>(d, 0);
        ls.campi.fill(nullptr);
        const ArchivioDescrittore* a = d->Archivio(0);
        ls.posto = a ? PostoArchivio(a->nome) : -1;
        ls.descrittore = d;
    }
    if (!d) ls.posto = -1;
    ::Record* r = d ? ls.record.get() : nullptr;
    // Each field is looked up by its name once, at its first use (every quadro reads the same ones).
    auto campo = [&](CampoStato c) -> ::Field& {
        ::Field*& f = ls.campi[c];
        if (!f) f = &r->Field(kNomiCampiStato[c]);
        return *f;
    };
    // Compiled flags that follow the archives, then the host's manual flags. Each archive is
    // opened once for the whole pass (a handle of this process sees every write made meanwhile).
    // Inside one scope of fixed descriptors every declarant's pass finds the same ones, and each
    // quadro keeps what it found of them for the next declarants' passes.
    const unsigned long scope = records::DescrittoriFissi::Corrente();
    // Within a batch of groups of reads (a recomputation over the declarants) the archives stay
    // open from one declarant's pass to the next, handed to the batch, which closes them at its
    // end or when this process lets go of files (and then gives another view: they are not taken
    // up again). A handle is an archive's name as the data root and the simulation level resolve
    // it, whatever descriptor names it. An archive found missing is looked for again at the next
    // pass.
    uint64_t vistaLotto = isam::NumeroLottoLetture();
    const int livello = suite::LivelloSimulazione();
    std::filesystem::path radice = suite::RadiceDati();
    std::vector<int> maniglie;
    if (!maniglieTenute_.empty()) {
        if (vistaLotto && vistaLotto == tenute_.vista && livello == tenute_.livello && radice == tenute_.radice) {
            maniglie.swap(maniglieTenute_);
            for (int& h : maniglie)
                if (h == -1) h = ManigliaIgnota;
        } else {
            LasciaTenute();
        }
    }
    maniglie.resize(nomiArchivi_.size(), ManigliaIgnota);
    const std::vector<int> giaTenute = maniglie;  // the batch holds these already
    std::unordered_map<std::string, std::shared_ptr<const Descrittore>> descrittori;
    // The records read, in a table the thread keeps from one pass to the next: its entries are
    // emptied rather than dropped, so that the next declarant's pass allocates nothing for them.
    // An emptied entry matches no key, and is started afresh at its first look-up, as a new one
    // is; a pass that opens another declaration meanwhile only makes this one read again.
    static thread_local std::unordered_map<uint64_t, RecordLetti> recordLettiTenuti;
    std::unordered_map<uint64_t, RecordLetti>& recordLetti = recordLettiTenuti;
    if (recordLetti.size() > 256) recordLetti.clear();  // handles of archives long closed
    for (auto& [posto, letti] : recordLetti) {
        Libera(letti.record);
        letti.Svuota();
    }
    for (RecordLetti& letti : lettiPerPosto_) {
        Libera(letti.record);
        letti.Svuota();
    }
    // Room for the archives of a return's quadri, taken at once rather than grown step by step.
    recordLetti.reserve(64);
    struct FineDerivazione {
        Dichiarazione& d;
        std::vector<int>& m;
        const std::vector<int>& gia;
        bool tieni;
        ~FineDerivazione() {
            d.maniglieDerivazione_ = nullptr;
            d.descrittoriDerivazione_ = nullptr;
            d.recordDerivazione_ = nullptr;
            // Closed in the order of their names, as always, unless the batch keeps them.
            bool tenute = false;
            for (int posto : d.ordineArchivi_) {
                if (static_cast<std::size_t>(posto) >= m.size()) continue;
                int& h = m[static_cast<std::size_t>(posto)];
                if (h < 0) continue;
                const bool tenuta = static_cast<std::size_t>(posto) < gia.size() && gia[static_cast<std::size_t>(posto)] == h;
                if (tieni && (tenuta || isam::TieniNelLottoLetture(h))) {
                    tenute = true;
                    continue;
                }
                isamcl(h);
                h = ManigliaIgnota;
            }
            if (tenute) d.maniglieTenute_.swap(m);
        }
    } fine{*this, maniglie, giaTenute, vistaLotto != 0};
    tenute_ = {vistaLotto, livello, std::move(radice)};
    maniglieDerivazione_ = &maniglie;
    if (scope == 0 || scope != descrittoriDelloScope_) {
        descrittoriFissi_.clear();
        descrittoriDelloScope_ = scope;
        ++pianoDerivazione_;
    }
    descrittoriDerivazione_ = scope ? &descrittoriFissi_ : &descrittori;
    recordDerivazione_ = &recordLetti;
    {
        const std::string& cf = dichiarante_.CodiceFiscale();
        chiaveDichiarante_.assign(1, 'A');
        chiaveDichiarante_.append(cf, 0, std::min<std::size_t>(cf.size(), 16));
        chiaveDichiarante_.resize(LunghezzaChiaveDich, ' ');
    }
    // The states' archive is one of the pass's archives: within a batch of groups of reads it stays
    // open for the next declarant as theirs do.
    if (ls.posto >= 0) {
        int& h = maniglie[static_cast<std::size_t>(ls.posto)];
        if (h == ManigliaIgnota) h = ApriArchivio(*d, 0, false, false, false);
        if (h < 0) h = -1;  // looked for again at the next pass
        if (h >= 0) {
            // The declarant's key and the dictionary's, laid into strings the thread keeps for the
            // next declarant (nothing the walk calls opens another one).
            static thread_local std::vector<std::pair<int, std::string>> fissi(2);
            fissi[0].first = 0;
            fissi[0].second.assign(chiaveDichiarante_);
            fissi[1].first = 17;
            if (diz_) fissi[1].second.assign(diz_->chiave, 0, 8);
            else fissi[1].second.clear();
            fissi[1].second.resize(8, ' ');
            Scansione s(h, std::span<const std::pair<int, std::string>>(fissi), false);
            const ::Field& quadro = campo(cQuadro);
            const auto inizio = static_cast<std::size_t>(quadro.Start()), lunghezza = static_cast<std::size_t>(quadro.Length());
            std::string img;
            // The quadro's name where the record's image holds it.
            for (bool ok = s.Primo(img); ok; ok = s.Successivo(img))
                letti.Aggiungi(SpogliaVista(std::string_view(img).substr(std::min(inizio, img.size()), lunghezza)), img);
        }
    }
    letti.Ordina();
    auto flag = [&](CampoStato c, bool def) {
        const std::string_view v = Grezzo(*r, campo(c));
        return FlagDa(v.empty() ? '\0' : v[0]).value_or(def);
    };
    if (const std::string* dich = letti.Trova(QuadroDichiarazione)) {
        r->setBuffer(*dich);
        chiusa_ = flag(cChiusa, false);
        stampata_ = flag(cStampata, false);
        definitiva_ = flag(cDefinitiva, false);
    }
    // From each record to its quadro (a dictionary names each quadro once): the return has many
    // more quadri than a declarant has states stored.
    letti.PerOgni([&](std::string_view nome, const std::string& img) {
        DescrittoreQuadro* q = TrovaQuadro(nome);
        if (!q) return;
        StatoQuadro& s = q->stato_;
        s.sospeso_ = true;
        r->setBuffer(img);
        s.compilato_ = flag(cCompilato, false);
        s.compilatoOriginale_ = flag(cCompOrig, s.compilato_);
        s.stampato_ = flag(cStampato, false);
        s.dataStampa_ = campo(cDataStampa).Testo();
        s.abilitato_ = flag(cAbilitato, q->def_->abilitato);
        s.confermato_ = flag(cConfermato, false);
        s.escluso_ = flag(cEscluso, false);
        s.flagAusiliario_ = flag(cFlagAux, false);
        s.definitivo_ = flag(cDefinitivo, false);
        s.sospeso_ = false;
    });
    for (auto& q : quadri_) q->stato_.sospeso_ = false;
    for (auto& q : quadri_) {
        Deriva(*q);
        // A handler may write the quadri's records: what was found empty is looked at again.
        if (!AggiornamentoFlagQuadroManuale.Vuoto()) {
            std::string k = q->Chiave();
            int codice = 0;
            AggiornamentoFlagQuadroManuale(k, codice);
            DimenticaLetti();
            // One that let go of files closed the handles the batch kept: they are opened again.
            if (vistaLotto && isam::NumeroLottoLetture() != vistaLotto) {
                for (std::size_t i = 0; i < maniglie.size() && i < giaTenute.size(); ++i)
                    if (giaTenute[i] >= 0 && maniglie[i] == giaTenute[i]) maniglie[i] = ManigliaIgnota;
                vistaLotto = isam::NumeroLottoLetture();
                tenute_.vista = vistaLotto;
                fine.tieni = vistaLotto != 0;
            }
        }
    }
}

void Dichiarazione::ScriviRecordStato(const std::string& quadro, const std::function<void(::Record&)>& campi) {
    if (!aperto_) return;
    if (recordDerivazione_) DimenticaLetti();
    std::string err;
    auto d = CaricaSet(DescrittoreStati, err);
    if (!d) return;
    Maniglia h(ApriArchivio(*d, 0, true, true, false));
    if (h.h() < 0) {
        MostraErroreScrittura(get_iserrno(), quadro);
        return;
    }
    ::Record r(d, 0);
    r.Clear();
    r.Field("STTR").SetRawValue("A");
    r.Field("STCOFI").SetRawValue(dichiarante_.CodiceFiscale());
    r.Field("STDIZ").SetRawValue(Chiave());
    r.Field("STQUADRO").SetRawValue(quadro);
    campi(r);
    r.fdArchivio(h.h());
    if (r.Save(1) != 0) MostraErroreScrittura(r.Iserrno(), quadro);
    r.fdArchivio(-1);
}

void Dichiarazione::SalvaStato(const StatoQuadro& s) {
    ScriviRecordStato(s.chiave_, [&](::Record& r) {
        auto f = [&](const char* campo, bool v) { r.Field(campo).SetRawValue(std::string(1, FlagA(v))); };
        f("STCOMPILATO", s.compilato_);
        f("STCOMPORIG", s.compilatoOriginale_);
        f("STSTAMPATO", s.stampato_);
        r.Field("STDATASTAMPA").SetValue(s.dataStampa_);
        f("STABILITATO", s.abilitato_);
        f("STCONFERMATO", s.confermato_);
        f("STESCLUSO", s.escluso_);
        f("STFLAGAUX", s.flagAusiliario_);
        f("STDEFINITIVO", s.definitivo_);
    });
}

void Dichiarazione::SalvaStatoDichiarazione() {
    ScriviRecordStato(QuadroDichiarazione, [&](::Record& r) {
        r.Field("STCHIUSA").SetRawValue(std::string(1, FlagA(chiusa_)));
        r.Field("STSTAMPATA").SetRawValue(std::string(1, FlagA(stampata_)));
        r.Field("STDEFINITIVA").SetRawValue(std::string(1, FlagA(definitiva_)));
    });
}

void Dichiarazione::DichiarazioneChiusa(bool v) {
    if (chiusa_ == v) return;
    chiusa_ = v;
    SalvaStatoDichiarazione();
}

void Dichiarazione::DichiarazioneStampata(bool v) {
    if (stampata_ == v) return;
    stampata_ = v;
    SalvaStatoDichiarazione();
}

void Dichiarazione::ImpostaDichiarazioneDefinitiva(bool v) {
    if (definitiva_ == v) return;
    definitiva_ = v;
    SalvaStatoDichiarazione();
}

void Dichiarazione::RileggiStati(int& esito) {
    if (!aperto_) {
        esito = -1;
        return;
    }
    LeggiStati();
    esito = 0;
    AggiornamentoStatoQuadri();
}

void Dichiarazione::AggiornaStatoQuadro(std::string& quadro, bool rileggi, bool notifica,
                                        long& risultato) {
    std::string k = quadro.empty() ? quadroAttivo_ : quadro;
    DescrittoreQuadro* q = TrovaQuadro(k);
    if (!aperto_ || !q) {
        risultato = -1;
        return;
    }
    if (rileggi) Deriva(*q);
    int codice = 0;
    AggiornamentoFlagQuadroManuale(k, codice);
    risultato = 0;
    if (notifica) AggiornamentoStatoQuadri();
}

bool Dichiarazione::ImpostaCompilato(std::string_view quadro, int valore) {
    DescrittoreQuadro* q = TrovaQuadro(quadro);
    if (!aperto_ || !q) return false;
    if (valore < 0) {
        Deriva(*q);
    } else {
        q->stato_.Compilato(valore != 0);
        if (suite::LivelloSimulazione() == 0) q->stato_.CompilatoOriginale(valore != 0);
    }
    return true;
}

bool Dichiarazione::DisattivaQuadro(std::string_view quadro) {
    DescrittoreQuadro* q = TrovaQuadro(quadro);
    if (!aperto_ || !q) return false;
    q->stato_.Confermato(false);
    return true;
}

bool Dichiarazione::MemorizzaStatoQuadri(std::string_view procedura) {
    if (!aperto_) return false;
    bool trovata = procedura.empty();
    for (auto& q : quadri_) {
        if (!procedura.empty() && q->KeyProcedura() != procedura) continue;
        trovata = true;
        SalvaStato(q->stato_);
    }
    SalvaStatoDichiarazione();
    return trovata;
}

void Dichiarazione::AggiornaDichiarante(int& esito) {
    if (!aperto_) {
        esito = -1;
        return;
    }
    if (auto g = LeggiGenerale(false)) generale_rec_ = g;
    esito = 0;
    AggiornamentoDichiarante();
}
