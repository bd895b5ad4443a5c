// The stored states of a declarant's quadri: read at the opening, written back as they change.
#include "ret/dichiarazione.h"

#include <array>
#include <utility>

#include "records/campo_noto.h"
#include "ret/dichiarazione_interno.h"

using namespace dichiarazione_interno;

namespace dichiarazione_interno {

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
        // A walk in the order of the key reads them by quadro already, each once: nothing to sort.
        bool crescenti = true;
        for (std::size_t i = 1; i < n_ && crescenti; ++i) crescenti = voci_[i - 1].first < voci_[i].first;
        if (crescenti) return;
        std::sort(ordine_.begin(), ordine_.end(), [&](std::size_t a, std::size_t b) {
            const int c = voci_[a].first.compare(voci_[b].first);
            return c != 0 ? c < 0 : a > b;
        });
        ordine_.erase(std::unique(ordine_.begin(), ordine_.end(),
                                  [&](std::size_t a, std::size_t b) { return voci_[a].first == voci_[b].first; }),
                      ordine_.end());
    }
    // Each quadro's record, in the order of the names, with the place it was added at.
    template <typename F>
    void PerOgni(F&& f) const {
        for (std::size_t i : ordine_) f(i, std::string_view(voci_[i].first), voci_[i].second);
    }
    std::size_t Quanti() const { return n_; }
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

}  // namespace dichiarazione_interno

namespace {

// The fields of a stored state, by their place in LetturaStati::campi.
enum CampoStato : std::size_t {
    cQuadro, cChiusa, cStampata, cDefinitiva, cCompilato, cCompOrig, cStampato, cDataStampa,
    cAbilitato, cConfermato, cEscluso, cFlagAux, cDefinitivo, cNumeroCampiStato
};
constexpr const char* kNomiCampiStato[cNumeroCampiStato] = {
    "STQUADRO", "STCHIUSA", "STSTAMPATA", "STDEFINITIVA", "STCOMPILATO", "STCOMPORIG", "STSTAMPATO",
    "STDATASTAMPA", "STABILITATO", "STCONFERMATO", "STESCLUSO", "STFLAGAUX", "STDEFINITIVO"};

// The fields a state write sets: those read, then the key's others.
enum CampoScritto : std::size_t { cTipo = cNumeroCampiStato, cCodiceFiscale, cDizionario, cNumeroCampiScritti };
constexpr const char* kNomiCampiScritti[] = {"STTR", "STCOFI", "STDIZ"};
static_assert(std::size(kNomiCampiScritti) == cNumeroCampiScritti - std::size_t{cNumeroCampiStato});

const char* NomeCampoScritto(std::size_t c) {
    return c < cNumeroCampiStato ? kNomiCampiStato[c] : kNomiCampiScritti[c - std::size_t{cNumeroCampiStato}];
}

// A field of a state record being written, kept by its name for the states' layout.
::Field& CampoScritto(::Record& r, std::size_t c) {
    static thread_local std::array<CampoNoto, cNumeroCampiScritti> campi =
        []<std::size_t... i>(std::index_sequence<i...>) {
            return std::array<CampoNoto, cNumeroCampiScritti>{CampoNoto(NomeCampoScritto(i))...};
        }(std::make_index_sequence<cNumeroCampiScritti>{});
    return campi[c](r);
}

void PosaFlag(::Record& r, std::size_t c, bool v) {
    const char flag = v ? 'S' : 'N';
    CampoScritto(r, c).SetRawValue(std::string_view(&flag, 1));
}

// What a pass read of one archive alone let go of: the entries of the plan `perPosto` whose place
// (`posti`) is the archive's name `posto`, taken off the used ones `usati`, and the records the
// table `tabella` keeps by the handle `h` of that archive (PostoDeiLetti).
template <class Letti, class Tabella>
void DimenticaLettiDi(int posto, int h, std::vector<Letti>& perPosto, const std::vector<std::pair<int, int>>& posti,
                      std::vector<std::size_t>& usati, Tabella& tabella) {
    std::erase_if(usati, [&](std::size_t i) {
        if (i >= posti.size() || posti[i].first != posto) return false;
        Libera(perPosto[i].record);
        perPosto[i].Svuota();
        return true;
    });
    if (h < 0) return;
    for (auto it = tabella.begin(); it != tabella.end();) {
        if (!PostoDellArchivio(it->first, h)) {
            ++it;
            continue;
        }
        Libera(it->second.record);
        it = tabella.erase(it);
    }
}

struct StatoLetto {
    std::string flag;  // the stored bytes 49..63
    std::string data;
};

std::optional<bool> FlagDa(char c) {
    if (c == 'S' || c == 's') return true;
    if (c == 'N' || c == 'n') return false;
    return std::nullopt;
}

// A field's stored bytes, read where they lie in an image at least as long as the record's
// (Field::RawValue without the copy).
std::string_view Grezzo(std::string_view img, const ::Field& f) {
    return img.substr(static_cast<size_t>(f.Start()), static_cast<size_t>(f.Length()));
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
    const unsigned long scope = records::DescrittoriFissi::Corrente();
    auto d = CaricaNelloScope(DescrittoreStati, scope, descrittoriDelloScope_, descrittoriFissi_);
    static_assert(std::tuple_size_v<decltype(LetturaStati::campi)> == cNumeroCampiStato);
    if (!letturaStati_) letturaStati_ = std::make_unique<LetturaStati>();
    LetturaStati& ls = *letturaStati_;
    if (d && d != ls.descrittore) {
        ls.record = std::make_unique<::Record>(d, 0);
        ls.campi.fill(nullptr);
        ls.fineCampi = 0;
        ls.dataLetta.reset();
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
    // Where the fields end in the record: an image read at least that long holds each field's bytes
    // where the record would once the image is laid into it. (A field the descriptor lacks is
    // still refused where it is read, as before.)
    if (r && ls.fineCampi == 0) {
        std::size_t fine = 1;
        for (const char* nome : kNomiCampiStato)
            if (const ::Field* f = r->Fields().Trova(nome))
                fine = std::max(fine, static_cast<std::size_t>(f->Start()) + static_cast<std::size_t>(f->Length()));
        ls.fineCampi = fine;
    }
    // Compiled flags that follow the archives, then the host's manual flags. Each archive is
    // opened once for the whole pass (a handle of this process sees every write made meanwhile).
    // Inside one scope of fixed descriptors every declarant's pass finds the same ones, and each
    // quadro keeps what it found of them for the next declarants' passes.
    // Within a batch of groups of reads (a recomputation over the declarants) the archives stay
    // open from one declarant's pass to the next, handed to the batch, which closes them at its
    // end or when this process lets go of files (and then gives another view: they are not taken
    // up again). A handle is an archive's name as the data root and the simulation level resolve
    // it, whatever descriptor names it. An archive found missing is looked for again at the next
    // pass.
    uint64_t vistaLotto = isam::NumeroLottoLetture();
    std::vector<int> maniglie;
    if (!maniglieTenute_.empty()) {
        if (TenuteValgono(vistaLotto)) {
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
    SvuotaLettiUsati();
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
    // The level and the root the handles are kept under, looked at again only when set meanwhile.
    tenute_.vista = vistaLotto;
    if (const unsigned long generazione = suite::GenerazioneRadici(); tenute_.generazione != generazione) {
        tenute_.livello = suite::LivelloSimulazione();
        tenute_.radice = suite::RadiceDati();
        tenute_.generazione = generazione;
    }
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
            const ::Field& quadro = campo(cQuadro);
            const auto inizio = static_cast<std::size_t>(quadro.Start()), lunghezza = static_cast<std::size_t>(quadro.Length());
            // The quadro's name where the record's image holds it.
            auto aggiungi = [&](const std::string& img) {
                letti.Aggiungi(SpogliaVista(std::string_view(img).substr(std::min(inizio, img.size()), lunghezza)), img);
            };
            // The declarant's states of the dictionary lead the key: read under one lock, in the
            // order of the key, where an index leads with those bytes; else one record at a time.
            // The archive is not asked first whether it may hold any: after his first opening a
            // declarant has states stored, and the walk that finds them answers that too.
            static thread_local std::vector<std::string> stati, stanze;
            static thread_local std::string chiave;
            for (std::string& r : stati) stanze.push_back(std::move(r));
            stati.clear();
            chiave.assign(fissi[0].second).append(fissi[1].second);
            if (isam::RecordConInizio(h, chiave, stati, &stanze) != 0 && get_iserrno() == isam::ArgomentoErrato) {
                Scansione s(h, std::span<const std::pair<int, std::string>>(fissi), false);
                std::string img;
                for (bool ok = s.Primo(img); ok; ok = s.Successivo(img)) aggiungi(img);
            }
            for (const std::string& img : stati) aggiungi(img);
        }
    }
    letti.Ordina();
    PosaStatiLetti(letti, ls);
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

// The states read laid into the declaration's and each quadro's flags.
void Dichiarazione::PosaStatiLetti(const StatiPerQuadro& letti, LetturaStati& ls) {
    ::Record* r = ls.record.get();
    auto campo = [&](CampoStato c) -> ::Field& {
        ::Field*& f = ls.campi[c];
        if (!f) f = &r->Field(kNomiCampiStato[c]);
        return *f;
    };
    // The record's image as laid into the record: the image read itself when it is long enough
    // for every field (laying it changes none of those bytes), else the record's buffer.
    std::string_view immagine;
    auto posa = [&](const std::string& img) {
        if (img.size() >= ls.fineCampi) {
            immagine = img;
        } else {
            r->setBuffer(img);
            immagine = r->buffer();
        }
    };
    auto flag = [&](CampoStato c, bool def) {
        const std::string_view v = Grezzo(immagine, campo(c));
        return FlagDa(v.empty() ? '\0' : v[0]).value_or(def);
    };
    if (const std::string* dich = letti.Trova(QuadroDichiarazione)) {
        posa(*dich);
        chiusa_ = flag(cChiusa, false);
        stampata_ = flag(cStampata, false);
        definitiva_ = flag(cDefinitiva, false);
    }
    // The print date's text follows from its bytes alone: the last bytes' text serves again.
    auto dataStampa = [&](std::string& testo) {
        const ::Field& f = campo(cDataStampa);
        const std::string_view grezzo = Grezzo(immagine, f);
        if (!ls.dataLetta || ls.dataLetta->first != grezzo) {
            if (immagine.data() != r->buffer().data()) r->setBuffer(immagine);
            ls.dataLetta.emplace(std::string(grezzo), f.Testo());
        }
        testo.assign(ls.dataLetta->second);
    };
    // From each record to its quadro (a dictionary names each quadro once): the return has many
    // more quadri than a declarant has states stored. A place that held the same name at the last
    // pass, over the same quadri, has its quadro already.
    if (ls.risolti.size() < letti.Quanti()) ls.risolti.resize(letti.Quanti());
    letti.PerOgni([&](std::size_t i, std::string_view nome, const std::string& img) {
        LetturaStati::Risolto& risolto = ls.risolti[i];
        if (risolto.versione != versioneQuadri_ || risolto.nome != nome) {
            risolto.nome.assign(nome);
            risolto.quadro = TrovaQuadro(nome);
            risolto.versione = versioneQuadri_;
        }
        DescrittoreQuadro* q = risolto.quadro;
        if (!q) return;
        StatoQuadro& s = q->stato_;
        s.Tocca();
        s.sospeso_ = true;
        posa(img);
        s.compilato_ = flag(cCompilato, false);
        s.compilatoOriginale_ = flag(cCompOrig, s.compilato_);
        s.stampato_ = flag(cStampato, false);
        dataStampa(s.dataStampa_);
        s.abilitato_ = flag(cAbilitato, q->def_->abilitato);
        s.confermato_ = flag(cConfermato, false);
        s.escluso_ = flag(cEscluso, false);
        s.flagAusiliario_ = flag(cFlagAux, false);
        s.definitivo_ = flag(cDefinitivo, false);
        s.sospeso_ = false;
    });
}

void Dichiarazione::ScriviRecordStato(const std::string& quadro, const std::function<void(::Record&)>& campi) {
    // A declarant opened without the states would write the as-new ones over those stored.
    if (!aperto_ || senzaStati_) return;
    // The write changes the states' archive alone: what the pass read of the other archives
    // stands, and only what it read of that one (a quadro kept there) is read again.
    if (recordDerivazione_) {
        const int posto = letturaStati_ ? letturaStati_->posto : -1;
        const std::vector<int>* m = maniglieDerivazione_;
        if (posto < 0 || !m) {
            DimenticaLetti();
        } else {
            const int h = static_cast<std::size_t>(posto) < m->size() ? (*m)[static_cast<std::size_t>(posto)] : -1;
            DimenticaLettiDi(posto, h, lettiPerPosto_, postiLetti_, lettiUsati_, *recordDerivazione_);
        }
    }
    std::string err;
    auto d = CaricaSet(DescrittoreStati, err);
    if (!d) return;
    Maniglia h(ApriArchivio(*d, 0, true, true, false));
    if (h.h() < 0) {
        MostraErroreScrittura(get_iserrno(), quadro);
        return;
    }
    // The record the writes lay, kept for the next one while the states' descriptor is the same
    // (a replaced descriptor file is loaded as another) and laid afresh from blank at every write.
    static thread_local std::shared_ptr<const Descrittore> descrittoreScritto;
    static thread_local std::unique_ptr<::Record> scritto;
    if (!scritto || descrittoreScritto != d) {
        scritto = std::make_unique<::Record>(d, 0);
        descrittoreScritto = d;
    }
    ::Record& r = *scritto;
    r.Clear();
    CampoScritto(r, cTipo).SetRawValue("A");
    CampoScritto(r, cCodiceFiscale).SetRawValue(dichiarante_.CodiceFiscale());
    CampoScritto(r, cDizionario).SetRawValue(Chiave());
    CampoScritto(r, cQuadro).SetRawValue(quadro);
    campi(r);
    r.fdArchivio(h.h());
    if (r.Save(1) != 0) MostraErroreScrittura(r.Iserrno(), quadro);
    r.fdArchivio(-1);
}

void Dichiarazione::SalvaStato(const StatoQuadro& s) {
    ScriviRecordStato(s.chiave_, [&](::Record& r) {
        PosaFlag(r, cCompilato, s.compilato_);
        PosaFlag(r, cCompOrig, s.compilatoOriginale_);
        PosaFlag(r, cStampato, s.stampato_);
        CampoScritto(r, cDataStampa).SetValue(s.dataStampa_);
        PosaFlag(r, cAbilitato, s.abilitato_);
        PosaFlag(r, cConfermato, s.confermato_);
        PosaFlag(r, cEscluso, s.escluso_);
        PosaFlag(r, cFlagAux, s.flagAusiliario_);
        PosaFlag(r, cDefinitivo, s.definitivo_);
    });
}

void Dichiarazione::SalvaStatoDichiarazione() {
    ScriviRecordStato(QuadroDichiarazione, [&](::Record& r) {
        PosaFlag(r, cChiusa, chiusa_);
        PosaFlag(r, cStampata, stampata_);
        PosaFlag(r, cDefinitiva, definitiva_);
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
    } else if (suite::LivelloSimulazione() == 0) {
        q->stato_.ImpostaCompilati(valore != 0, valore != 0);
    } else {
        q->stato_.Compilato(valore != 0);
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
