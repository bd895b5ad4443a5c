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

#include "ret/dichiarazione_interno.h"

using namespace dichiarazione_interno;

namespace {

Dichiarazione* g_corrente = nullptr;

}  // namespace

// ---- StatoQuadro -------------------------------------------------------------------------------

void StatoQuadro::Imposta(bool& campo, bool v) {
    if (campo == v) return;
    campo = v;
    Tocca();
    Salva();
}

void StatoQuadro::ImpostaCompilati(bool compilato, bool originale) {
    if (compilato_ == compilato && compilatoOriginale_ == originale) return;
    compilato_ = compilato;
    compilatoOriginale_ = originale;
    Tocca();
    Salva();
}

void StatoQuadro::Tocca() {
    if (toccato_ || !quadro_ || !dich_) return;
    toccato_ = true;
    dich_->toccati_.push_back(quadro_);
}

void StatoQuadro::DataStampa(std::string_view v) {
    std::string s = Spoglia(v);
    if (s == "0" || s == "00000000") s.clear();
    if (s == dataStampa_) return;
    dataStampa_ = s;
    Tocca();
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
    if (statoQuadro_) statoQuadro_->Tocca();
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

void DescrittoreQuadro::NellaLista(std::size_t posto) {
    posto_ = posto;
    stato_.quadro_ = this;
    if (reg_) reg_->statoQuadro_ = &stato_;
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
    s.toccato_ = false;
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
    toccati_.clear();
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
        ++versioneQuadri_;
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
    ++versioneQuadri_;
    for (const auto& q : diz_->quadri) {
        quadri_.emplace_back(new DescrittoreQuadro(this, &q));
        quadri_.back()->NellaLista(quadri_.size() - 1);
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
    auto d = CaricaNelloScope(diz_->descrittoreGenerale, records::DescrittoriFissi::Corrente(), descrittoriDelloScope_,
                              descrittoriFissi_);
    if (!d) return nullptr;
    std::string cf = dichiarante_.CodiceFiscale();
    uint64_t vista = 0;
    // The opening reads through the handle of the archive that the batch keeps for the quadri,
    // when it keeps one: the same archive, named the same, in the same batch.
    int tenuta = -1;
    const GeneraleLetto& letto = generaleLetto_;
    if (ricorda && letto.descrittore == d && letto.originale == originale && letto.posto >= 0 &&
        static_cast<std::size_t>(letto.posto) < maniglieTenute_.size() &&
        maniglieTenute_[static_cast<std::size_t>(letto.posto)] >= 0 && TenuteValgono(isam::NumeroLottoLetture()))
        tenuta = maniglieTenute_[static_cast<std::size_t>(letto.posto)];
    auto r = LeggiPerChiave(
        d, diz_->layoutGenerale, diz_->indiceGenerale,
        [&](std::string& img, const IndiceDescrittore& idx) { PosaTipoCodiceFiscale(img, idx, cf); },
        originale, ricorda ? &vista : nullptr, tenuta);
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
    return ApriDichiaranteCon(codiceFiscale, CodiceAzienda, true);
}

bool Dichiarazione::ApriDichiaranteSenzaStati(std::string_view codiceFiscale, long& codiceAzienda) {
    return ApriDichiaranteCon(codiceFiscale, codiceAzienda, false);
}

bool Dichiarazione::ApriDichiaranteCon(std::string_view codiceFiscale, long& CodiceAzienda, bool stati) {
    // The opening reads the declarant's records and the states of his quadri at one moment (one
    // read transaction per archive), with each descriptor looked for and checked once. The general
    // record read is remembered for the reading of the states only.
    isam::Letture letture;
    records::DescrittoriFissi descrittori;
    ChiudiInterno();
    bool ok = false;
    std::string cf = Spoglia(codiceFiscale);
    if (diz_ && !cf.empty() && cf.size() <= 16) {
        dichiarante_.CodiceFiscale(cf);
        auto gen = LeggiGenerale(false, stati);
        // A simulation need not copy the anagraphic archive: the declarant is the return proper's.
        if (!gen && suite::LivelloSimulazione() > 0) gen = LeggiGenerale(true, stati);
        if (gen) {
            if (!diz_->campoCodice.empty())
                if (::Field* f = gen->Fields().Trova(diz_->campoCodice))
                    CodiceAzienda = static_cast<long>(f->Intero());
            dichiarante_.CodiceAzienda(CodiceAzienda);
            generale_rec_ = gen;
            aperto_ = true;
            g_corrente = this;
            senzaStati_ = !stati;
            if (stati) LeggiStati();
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

bool Dichiarazione::SenzaRecord(int h, const char* chiave, uint64_t* vista) const {
    if (!aperto_ || assenze_ == 0 || !chiave) return false;
    const uint64_t v = isam::VistaLetture(h);
    if (!v || PostoAssenza(senzaRecord_, giroAssenze_, v, chiave)->giro != giroAssenze_) return false;
    if (vista) *vista = v;
    return true;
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
    senzaStati_ = false;
    if (!aperto_) return;
    // Every other quadro is as new already: those set are put back in the list's order, as a
    // pass over all of them would.
    std::sort(toccati_.begin(), toccati_.end(),
              [](const DescrittoreQuadro* a, const DescrittoreQuadro* b) { return a->posto_ < b->posto_; });
    for (DescrittoreQuadro* q : toccati_) {
        if (q->reg_) q->reg_->Chiudi();
        StatoQuadro& s = q->stato_;
        s.toccato_ = false;
        s.sospeso_ = true;
        s.compilato_ = s.compilatoOriginale_ = s.stampato_ = false;
        s.dataStampa_.clear();
        s.abilitato_ = q->def_->abilitato;
        s.confermato_ = s.escluso_ = s.flagAusiliario_ = s.definitivo_ = false;
        s.sospeso_ = false;
    }
    toccati_.clear();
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
    SvuotaLettiUsati();
}

void Dichiarazione::SvuotaLettiUsati() {
    // Only an entry given a key holds anything: the others are as new.
    for (const std::size_t i : lettiUsati_) {
        RecordLetti& letti = lettiPerPosto_[i];
        Libera(letti.record);
        letti.Svuota();
    }
    lettiUsati_.clear();
}

bool Dichiarazione::TenuteValgono(uint64_t vistaLotto) {
    if (!vistaLotto || vistaLotto != tenute_.vista) return false;
    // Taken after the number, the level and the root are at least as new as it.
    const unsigned long generazione = suite::GenerazioneRadici();
    if (tenute_.generazione == generazione) return true;
    if (suite::LivelloSimulazione() != tenute_.livello || suite::RadiceDati() != tenute_.radice) return false;
    tenute_.generazione = generazione;
    return true;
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
        const uint64_t posto = PostoDeiLetti(h, chiave);
        RecordLetti& letti =
            entrata >= 0 ? lettiPerPosto_[static_cast<std::size_t>(entrata)] : (*recordDerivazione_)[posto];
        if (chiave.size() != letti.lunghezzaChiave || std::memcmp(letti.chiave.data(), chiave.data(), chiave.size()) != 0) {
            Libera(letti.record);
            // An entry of the plan that held no key is counted among those to empty.
            if (entrata >= 0 && letti.lunghezzaChiave == SIZE_MAX && letti.record.empty() && !letti.tutti)
                lettiUsati_.push_back(static_cast<std::size_t>(entrata));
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
        if (!letti.tutti && (letti.record.empty() || letti.perInizio)) {
            // The declarant's records there are read on, under one lock a stretch, up to the
            // quadro's first one or the last under the key, from where the last quadro stopped
            // while the handle still stands there.
            const bool seguito = !letti.record.empty();
            const isam::Fermata fermata{fissi, &letti.spostamenti, seguito};
            const int r = isam::RecordConInizio(h, fissi.front().second, letti.record, &RecordLiberi(), fermata);
            if (r == 2) {
                letti.perInizio = true;
                return true;
            }
            if (r == 0) {
                letti.tutti = true;
                if (letti.record.empty() && isam::IndiciGuidati(h, LunghezzaChiaveDich))
                    if (const uint64_t v = isam::VistaLetture(h)) Assente(v, fissi.front().second);
                return false;
            }
            if (r < 0 && (seguito || get_iserrno() != isam::ArgomentoErrato)) {
                // A walk stopped by a failure tells nothing of the records after it: the next
                // quadro reads them again.
                Libera(letti.record);
                letti.perInizio = false;
                return false;
            }
            // No index leads with the key, or the handle was moved meanwhile: one record at a time.
        }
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
        if (suite::LivelloSimulazione() == 0) {
            s.ImpostaCompilati(*c, *c);
            return;
        }
        // In a simulation the original flag follows the return proper's archives, asked once the
        // first flag is stored.
        s.Compilato(*c);
        if (auto o = HaRecord(q, true)) s.CompilatoOriginale(*o);
    }
}
