// The group import of one quadro for the current declaration: every map group of the quadro is
// paired with the found groups of the declarant that belong to it; each found group becomes one
// record of the group's archive (a stored element reused, or a new one numbered), gets its fields,
// goes through the post-import method and the host's event, and is written.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/cp1252.h"
#include "import/dispatcher.h"
#include "import/errori.h"
#include "import/importazione.h"
#include "import/interno.h"
#include "import/modcontr.h"
#include "import/oneri_importazione.h"
#include "import/rapporto.h"
#include "import/routine.h"
#include "import/testo.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace importazione {

namespace {

const std::string kTitoloElabora = "FrmProgress::ElaboraQuadro";

// Group consolidation numbers its elements across the map groups of a quadro.
constexpr const char* kModelloConsolidato = "CNM";
constexpr const char* kSezioneConsolidata = "CONSOLIDATE";

// The element number field of a record, read or written in the archive's encoding.
constexpr int LeggiNumero = 0;
constexpr int ScriviNumero = 1;

// The company code of a key: a 2-byte integer.
constexpr long LarghezzaCodiceDitta = 2;

// The record is written with the layer's mode 1: added, or replacing the stored one.
constexpr int ScritturaAggiornata = 1;

bool ArchivioDiElementi(int tipo) {
    return tipo == ArchivioMultiBlocco || tipo == ArchivioMulti || tipo == ArchivioMultiNegativo;
}

// The raw and the trimmed tax code of the current declaration's header.
std::string CodiceFiscaleGrezzo() { return DichiarazioneCorrente().RecordAnagrafico().Field("AUCODFI").RawValue(); }
std::string CodiceFiscaleValore() {
    return DichiarazioneCorrente().RecordAnagrafico().Field("AUCODFI").Value().Testo();
}

// Step 10: a record whose company code reads 0, or without one whose tax code is blank, stays
// out of the archive.
bool RecordVuoto(const DescrittoreArchivio& d) {
    const std::string& b = d.Record->buffer();
    if (d.PosCodiceDitta != -1) return ldint(Tratto(b, d.PosCodiceDitta, LarghezzaCodiceDitta).data()) == 0;
    // The code's blanks, and those its padding would add past the end, looked at where they lie.
    if (d.PosCodiceFiscale != -1)
        return VistaTrim(VistaMezzo(b, d.PosCodiceFiscale + 1, LarghezzaCodiceFiscale)).empty();
    return false;
}

// The archive's record is written; a refused write ends the run (its declaration is dropped).
// A record the archive refuses leaves the declaration without it: the declaration is refused.
void Scrivi(DescrittoreArchivio& d) {
    if (d.Record->Save(ScritturaAggiornata) == 0) return;
    const int e = d.Record->Iserrno();
    const std::string nome = d.NomiArchivio.size() > 1 ? d.NomiArchivio[1] : d.NomeScritto;
    if (e == isam::RecordBloccato) throw ArchivioBloccato(nome);
    throw DichiarazioneRifiutata(RigaRapporto{.motivo = "Impossibile scrivere nell'archivio " + suite::Cp1252ToUtf8(nome) +
                                                        ": " + isam::DescrizioneErrore(e) +
                                                        ": la dichiarazione non è stata importata"});
}

// The element number V written into the record as its element number.
void ScriviElemento(DescrittoreArchivio& d, long v) {
    CopiaDiLavoro copia(d.Record->buffer());
    std::string& buffer = copia.Testo();
    std::string valore = std::to_string(v);
    Routine().LeggiScriviNumeroElemento(ScriviNumero, d.LenNumeroElemento, d.PosNumeroElemento, valore, buffer);
    d.Record->setBuffer(buffer);
}

long LeggiElemento(DescrittoreArchivio& d) {
    CopiaDiLavoro copia(d.Record->buffer());
    std::string& buffer = copia.Testo();
    std::string valore;
    Routine().LeggiScriviNumeroElemento(LeggiNumero, d.LenNumeroElemento, d.PosNumeroElemento, valore, buffer);
    return ValIntero(valore);
}

// The groups a collection numbers under the quadro's letters (1, 2, ... up to the first number
// missing), appended to `gruppi`; each key is made over the last one in the same text, as the
// quadro's letters and the number's digits, instead of a text of its own for every number.
void AccodaNumerati(const cGestCollections& c, const std::string& quadro, std::vector<std::shared_ptr<cGruppo>>& gruppi) {
    std::string chiave = quadro;
    for (long k = 1;; ++k) {
        char cifre[24];
        chiave.resize(quadro.size());
        chiave.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, k).ptr);
        auto gruppo = c.ItemDi<cGruppo>(chiave);
        if (!gruppo) return;
        gruppi.push_back(std::move(gruppo));
    }
}

// The found groups of a quadro in the log, as the log numbers them under the quadro's letters
// (1, 2, ... up to the first number missing), by the declarant they were found for (RigaLst), each
// declarant's in the log's order. Every map group of the quadro goes over the declarant's twice,
// for every declaration of the run: a walk of the quadro's whole log each time would make a file
// of many declarations cost the square of their number. Each quadro's are gathered at its first
// asking and kept while the log asked for is the one they were gathered from and has not grown
// (the log is only filled by the scan of the files, before the import). Every run has a log of
// its own: the gathering of each quadro is made again over the room the last run's left (the
// groups in one list, ordered by declarant, each declarant's a stretch of it with the names of
// the map groups it holds), not in new lists and nodes.
class GruppiDelQuadro {
public:
    using Gruppi = std::span<const std::shared_ptr<cGruppo>>;
    // The declarant's groups of the quadro; good until the next call.
    Gruppi Di(const std::string& quadro, std::string_view dichiarante) {
        const Tratto* t = TrattoDi(quadro, dichiarante);
        return t ? Gruppi(ultimo_->gruppi).subspan(t->inizio, t->fine - t->inizio) : Gruppi();
    }
    // Whether the declarant has a group of the quadro found for the map group `nome`; `nessuno`
    // (when given) is set when the declarant has no group of the quadro at all.
    bool Ha(const std::string& quadro, std::string_view dichiarante, std::string_view nome, bool* nessuno = nullptr) {
        const Tratto* t = TrattoDi(quadro, dichiarante);
        if (!t) {
            if (nessuno) *nessuno = true;
            return false;
        }
        const auto a = ultimo_->nomi.begin() + static_cast<std::ptrdiff_t>(t->primoNome);
        const auto b = ultimo_->nomi.begin() + static_cast<std::ptrdiff_t>(t->fineNomi);
        return std::binary_search(a, b, nome);
    }

    // True when no declarant has a group of the quadro in the log, known without the quadro's
    // gathering or any declarant's code: a quadro of two letters that begin no group's key.
    bool SenzaGruppi(const std::string& quadro) {
        NotaLog();
        return quadro.size() == 2 && !std::binary_search(lettere_.begin(), lettere_.end(), Parola(quadro));
    }

private:
    // One declarant's groups, gruppi[inizio, fine), and the names of their map groups,
    // nomi[primoNome, fineNomi), ordered and each once. The texts lie in the groups the list holds.
    struct Tratto {
        std::string_view dichiarante;
        size_t inizio, fine, primoNome, fineNomi;
    };
    struct DelQuadro {
        unsigned long generazione = 0;
        std::vector<std::shared_ptr<cGruppo>> gruppi;
        std::vector<Tratto> tratti;  // ordered by declarant
        std::vector<std::string_view> nomi;
    };

    // What was gathered let go when the log is not the one taken.
    void NotaLog() {
        const auto& log = ModContr::Stato().colGruppiLog;
        // The same log while the one taken is alive at the same address (asked without taking it).
        if (log_.expired() || indirizzo_ != log.get() || conteggio_ != log->Count()) {
            log_ = log;
            indirizzo_ = log.get();
            conteggio_ = log->Count();
            ++generazione_;
            // The groups of the log gone go with it; the room stays.
            if (perQuadro_.size() > 4096) perQuadro_.clear();
            for (auto& [chiave, q] : perQuadro_) {
                q.gruppi.clear();
                q.tratti.clear();
                q.nomi.clear();
            }
            ultimo_ = nullptr;
            NotaLettere(*log);
        }
    }

    const Tratto* TrattoDi(const std::string& quadro, std::string_view dichiarante) {
        // Most quadri of a map have no group in a declaration's log: a quadro of two letters that
        // begin no group's key has none numbered under them either.
        if (SenzaGruppi(quadro)) return nullptr;
        const auto& log = ModContr::Stato().colGruppiLog;
        // Every map group of a quadro asks for the same quadro's: the one asked last is at hand.
        if (!ultimo_ || ultimoQuadro_ != quadro) {
            auto [it, nuovo] = perQuadro_.try_emplace(quadro);
            DelQuadro& q = it->second;
            if (q.generazione != generazione_) Raccogli(*log, quadro, q);
            ultimo_ = &q;
            ultimoQuadro_ = quadro;
        }
        const auto& tratti = ultimo_->tratti;
        const auto t = std::lower_bound(tratti.begin(), tratti.end(), dichiarante,
                                        [](const Tratto& a, std::string_view d) { return a.dichiarante < d; });
        return t != tratti.end() && t->dichiarante == dichiarante ? &*t : nullptr;
    }

    void Raccogli(const cGestCollections& log, const std::string& quadro, DelQuadro& q) {
        q.generazione = generazione_;
        q.gruppi.clear();
        q.tratti.clear();
        q.nomi.clear();
        AccodaNumerati(log, quadro, q.gruppi);
        auto& g = q.gruppi;
        // By declarant, each one's in the log's order; the groups of a run are mostly one
        // declarant's, already in order.
        auto prima = [](const std::shared_ptr<cGruppo>& a, const std::shared_ptr<cGruppo>& b) {
            return a->RigaLst < b->RigaLst;
        };
        if (!std::is_sorted(g.begin(), g.end(), prima)) std::stable_sort(g.begin(), g.end(), prima);
        for (size_t i = 0; i < g.size();) {
            size_t j = i + 1;
            while (j < g.size() && g[j]->RigaLst == g[i]->RigaLst) ++j;
            const size_t primoNome = q.nomi.size();
            for (size_t k = i; k < j; ++k) q.nomi.push_back(g[k]->GruppoLst);
            const auto a = q.nomi.begin() + static_cast<std::ptrdiff_t>(primoNome);
            std::sort(a, q.nomi.end());
            q.nomi.erase(std::unique(a, q.nomi.end()), q.nomi.end());
            q.tratti.push_back({g[i]->RigaLst, i, j, primoNome, q.nomi.size()});
            i = j;
        }
    }

    // A text's first two bytes as one word.
    static uint16_t Parola(std::string_view t) {
        uint16_t w;
        std::memcpy(&w, t.data(), 2);
        return w;
    }
    // The first two letters of the keys of the log's groups (keys longer than two), ordered and
    // each once.
    void NotaLettere(const cGestCollections& log) {
        lettere_.clear();
        for (const auto& e : log)
            if (const auto* g = Come<const cGruppo>(e.get()); g && g->Key.size() > 2) lettere_.push_back(Parola(g->Key));
        std::sort(lettere_.begin(), lettere_.end());
        lettere_.erase(std::unique(lettere_.begin(), lettere_.end()), lettere_.end());
    }

    std::weak_ptr<cGestCollections> log_;
    const cGestCollections* indirizzo_ = nullptr;
    long conteggio_ = -1;
    unsigned long generazione_ = 0;
    std::vector<uint16_t> lettere_;  // NotaLettere of the log taken
    std::unordered_map<std::string, DelQuadro> perQuadro_;
    // The quadro asked for last, where perQuadro_ holds it (none once the log changes).
    DelQuadro* ultimo_ = nullptr;
    std::string ultimoQuadro_;
};

GruppiDelQuadro& Trovati() {
    static auto* g = new GruppiDelQuadro;
    return *g;
}

// The map groups of each quadro, as the map numbers them under the quadro's letters (1, 2, ... up
// to the first number missing): every declaration of every run goes over all of them, and the
// maps a run reads stay loaded for the next runs. Made again when the map's groups are another
// collection or have grown; groups are only added to a map's collection, when it is read. The
// quadro asked for last is kept at hand: every map group of a quadro asks for the same one.
class GruppiDellaMappa {
public:
    // The map group `j` (from 1) of the quadro; nullptr past the last.
    std::shared_ptr<cGruppo> Gruppo(const std::string& quadro, int j) {
        const auto& mappa = ModContr::Stato().colGruppi;
        // The same collection while the one taken is alive at the same address.
        if (mappa_.expired() || indirizzo_ != mappa.get() || conteggio_ != mappa->Count()) {
            mappa_ = mappa;
            indirizzo_ = mappa.get();
            conteggio_ = mappa->Count();
            gruppi_.clear();
            ultimi_ = nullptr;
        }
        if (!ultimi_ || ultimoQuadro_ != quadro) {
            auto [it, nuovo] = gruppi_.try_emplace(quadro);
            if (nuovo) AccodaNumerati(*mappa, quadro, it->second);
            ultimi_ = &it->second;
            ultimoQuadro_ = quadro;
        }
        const auto& gruppi = *ultimi_;
        return j >= 1 && static_cast<size_t>(j) <= gruppi.size() ? gruppi[static_cast<size_t>(j) - 1] : nullptr;
    }
    // Whether Gruppo would answer again as it did last, for the quadro asked last: the map's
    // groups are the same collection, not grown.
    bool Invariati() const {
        const auto& mappa = ModContr::Stato().colGruppi;
        return ultimi_ && !mappa_.expired() && indirizzo_ == mappa.get() && conteggio_ == mappa->Count();
    }

private:
    std::weak_ptr<cGestCollections> mappa_;
    const cGestCollections* indirizzo_ = nullptr;
    long conteggio_ = -1;
    std::unordered_map<std::string, std::vector<std::shared_ptr<cGruppo>>> gruppi_;
    // The groups of the quadro asked for last, where gruppi_ holds them (none once it is emptied).
    const std::vector<std::shared_ptr<cGruppo>>* ultimi_ = nullptr;
    std::string ultimoQuadro_;
};

GruppiDellaMappa& DellaMappa() {
    static auto* g = new GruppiDellaMappa;
    return *g;
}

// The text without its leading and trailing blanks, as Trim gives it, without a copy.
std::string_view SenzaBianchi(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return s.substr(a, b - a);
}

// The quadro letters of a group, as QuadroAppartenenza gives them, without a copy.
std::string_view Quadro(const cGruppo& g) { return std::string_view(g.NomeGruppo).substr(0, 2); }

// The declarant's tax code without its blanks, asked of the declaration the first time its found
// groups are looked up: the code comes as a copy made at every asking.
class CodiceDichiarante {
public:
    explicit CodiceDichiarante(const DichiarazioneTelematica& d) : dichiarazione_(d) {}
    std::string_view operator()() {
        if (!letto_) {
            codice_ = dichiarazione_.CodiceFiscale();
            senzaBianchi_ = SenzaBianchi(codice_);
            letto_ = true;
        }
        return senzaBianchi_;
    }
    // Set once the declarant was found to have no group of the quadro in the log: a quadro's
    // groups without instances import nothing, so the log stays so until the quadro ends.
    bool nessunGruppo = false;

private:
    const DichiarazioneTelematica& dichiarazione_;
    std::string codice_;
    std::string_view senzaBianchi_;
    bool letto_ = false;
};

// The declarant's code for the map groups of one quadro: every group asks for the same
// declaration's, and a declaration's code is its own, made with it. A group that meets another
// declaration asks that one.
class CodiceDelQuadro {
public:
    CodiceDichiarante& Di(const DichiarazioneTelematica& d) {
        if (!codice_ || dichiarazione_ != &d) {
            codice_.emplace(d);
            dichiarazione_ = &d;
        }
        return *codice_;
    }

private:
    const DichiarazioneTelematica* dichiarazione_ = nullptr;
    std::optional<CodiceDichiarante> codice_;
};

// The header's tax code field for the map groups of one quadro, looked up by name at the first
// group that reads it: every group of the quadro reads it of the same declaration, and a record
// answers a name with the same field while it lives (its fields are made with it and only added
// to, never under a name it holds). A group that meets another header record looks it up again.
class CampoCodiceFiscale {
public:
    ::Field& Di(Record& anagrafico) {
        if (record_ != &anagrafico) {
            campo_ = &anagrafico.Field("AUCODFI");
            record_ = &anagrafico;
        }
        return *campo_;
    }

private:
    const Record* record_ = nullptr;
    ::Field* campo_ = nullptr;
};

// The map groups whose line went once the whole way of a group without instances, saying
// nothing: the mark of the line's kept reading then, and what that way leaves for the groups
// after it. Most map groups of a declaration have no instance in it, and their line's load,
// opening and key would be made again in every declaration only to be thrown away: while the
// kept reading is the same (same roots, same accepted name) the same way says nothing again and
// leaves the same. A group's line is loaded again the first time it has instances, which reports
// what is wrong with it then.
struct PassoSenzaIstanze {
    unsigned long segno = 0;
    bool righeNumerate = false;
    int16_t posNumElemProsp = -1;
};

std::unordered_map<const cGruppo*, PassoSenzaIstanze>& PassiSenzaIstanze() {
    static auto* m = new std::unordered_map<const cGruppo*, PassoSenzaIstanze>;
    return *m;
}

// Whether two archive lines name the same archives, index and key parts ("name;index;parts;
// part 1;...;part n", the line's head): the records their groups read first are the same.
bool StessaChiave(std::string_view a, std::string_view b) {
    // The end of the head of `s`, npos when it has none.
    auto testa = [](std::string_view s) -> size_t {
        size_t p = 0;
        long parti = -1;
        for (int campo = 0;; ++campo) {
            const size_t q = s.find(';', p);
            if (campo == 2) {
                const std::string_view n = SenzaBianchi(s.substr(p, q == std::string_view::npos ? q : q - p));
                if (std::from_chars(n.data(), n.data() + n.size(), parti).ec != std::errc() || parti < 0)
                    return std::string_view::npos;
            }
            if (parti >= 0 && campo == 2 + parti) return q;
            if (q == std::string_view::npos) return q;
            p = q + 1;
        }
    };
    const size_t n = testa(a);
    return n != std::string_view::npos && testa(b) == n && a.substr(0, n) == b.substr(0, n);
}

// One map group's pass over the found groups of the declarant.
class ImportazioneGruppo {
public:
    // `prossimo`: the quadro's next map group, nullptr after the last.
    ImportazioneGruppo(const cQuadro& q, const std::shared_ptr<cGruppo>& g, CampoCodiceFiscale& c,
                       CodiceDelQuadro& codici, const cGruppo* prossimo)
        : quadro_(q), mappa_(g), gruppo_(*g), campoCodiceFiscale_(c), codici_(codici),
          prossimo_(gruppo_.EsisteExt ? nullptr : prossimo) {}
    // `ultimo`: the quadro's last map group, whose descriptor stays in ArchivioCorrente after the
    // quadro (the next quadro reads it), so it is always loaded (or its kept reading taken up).
    void Esegui(int j, bool ultimo);

private:
    // The way of a group without instances already gone by its line, when it can be taken
    // without the load: true when taken.
    bool SenzaIstanzeGiaPassato(bool ultimo);
    // The quadro's last group, whose descriptor stays for the next quadro, when its way without
    // instances went before by its line: its kept reading taken up into ArchivioCorrente without
    // the archive (true when taken). The way then goes on without opening it, as it would have
    // done after the opening: it reads and writes nothing of the archive, but for the main record
    // held, which is why none may be held.
    bool UltimoSenzaIstanzeRipreso();
    void Istanza(const cGruppo& trovato);
    // Whether the declarant's found group is one of this map group.
    bool DelGruppo(const cGruppo& trovato) const { return trovato.GruppoLst == gruppo_.NomeGruppo; }
    // Whether the declarant has a found group of this map group.
    bool HaIstanze(CodiceDichiarante& dichiarante) const;

    const cQuadro& quadro_;
    const std::shared_ptr<cGruppo>& mappa_;  // the map's own group
    const cGruppo& gruppo_;
    CampoCodiceFiscale& campoCodiceFiscale_;
    CodiceDelQuadro& codici_;
    // The record written is kept for the next map group when that one reads the same archive
    // under the same key parts (another part of the same record); an extension is written after
    // the record, elsewhere, and then nothing is kept.
    bool Tieni();
    const cGruppo* prossimo_;
    bool esiste_ = false;  // a stored element is being reused
    long v_ = -1;          // the element number of this group's instances
    std::string codiceGruppo_;  // the current tax code of the group
};

bool ImportazioneGruppo::SenzaIstanzeGiaPassato(bool ultimo) {
    if (ultimo || gruppo_.EsisteExt) return false;
    auto& m = PassiSenzaIstanze();
    const auto it = m.find(&gruppo_);
    if (it == m.end()) return false;
    DichiarazioneTelematica& dichiarazione = DichiarazioneCorrente();
    CodiceDichiarante& dichiarante = codici_.Di(dichiarazione);
    if (HaIstanze(dichiarante) || dichiarazione.AccodaElementi()) return false;
    auto& r = Importazione();
    auto& d = ModContr::Stato().ArchivioCorrente;
    if (!ModContr::PassaLineaTenuta(quadro_.NumeroLst, gruppo_.RigaLst, it->second.segno, d)) {
        m.erase(it);
        return false;
    }
    // What the way leaves, in its order: the header's tax code field looked up (a header without
    // it is refused here as there), the group's numbering and parent.
    r.ArchivioCaricato = true;
    campoCodiceFiscale_.Di(dichiarazione.RecordAnagrafico());
    r.Progressivo = 0;
    if (r.GruppoPadre && Quadro(*r.GruppoPadre) != Quadro(gruppo_)) r.GruppoPadre.reset();
    r.MacroCorrente = 1;
    if (!it->second.righeNumerate) {
        r.GruppoPadre = mappa_;
        r.ArchivioPadre.PosNumElemProsp = it->second.posNumElemProsp;
        r.PadreRicordato = true;
    }
    return true;
}

bool ImportazioneGruppo::UltimoSenzaIstanzeRipreso() {
    if (gruppo_.EsisteExt || ModImpTeOneri::HaPrincipaleInSospeso()) return false;
    auto& m = PassiSenzaIstanze();
    const auto it = m.find(&gruppo_);
    if (it == m.end()) return false;
    DichiarazioneTelematica& dichiarazione = DichiarazioneCorrente();
    if (HaIstanze(codici_.Di(dichiarazione)) || dichiarazione.AccodaElementi()) return false;
    return ModContr::RiprendiLineaTenuta(quadro_.NumeroLst, gruppo_.RigaLst, it->second.segno,
                                         ModContr::Stato().ArchivioCorrente);
}

void ImportazioneGruppo::Esegui(int j, bool ultimo) {
    auto& r = Importazione();
    auto& s = ModContr::Stato();
    auto& d = s.ArchivioCorrente;
    if (SenzaIstanzeGiaPassato(ultimo)) return;
    const long segnalazioniPrima = NumeroSegnalazioni();
    // 2. - 5. The group's archive loaded and the declarant's key read. Loaded for the opening for
    // writing below, which nothing in between reaches: what it leaves open is closed when the
    // opening is not reached.
    const bool ripreso = ultimo && UltimoSenzaIstanzeRipreso();
    const bool caricato = ripreso || ModContr::GetArchivioDaScrivere(quadro_.NumeroLst, gruppo_.RigaLst, d);
    struct NonAperto {
        DescrittoreArchivio& d;
        ~NonAperto() { ModContr::LasciaArchivioDaScrivere(d); }
    } nonAperto{d};
    r.ArchivioCaricato = true;
    if (!caricato) return;
    // The header's tax code, read here and again for the key below: nothing in between touches
    // the declaration (nor changes which one is current), so it is asked for once, and its field
    // is the one the quadro's groups looked up before when the header record is the same.
    DichiarazioneTelematica& dichiarazione = DichiarazioneCorrente();
    ::Field& codiceFiscale = campoCodiceFiscale_.Di(dichiarazione.RecordAnagrafico());
    // The group's tax code is read only for a line with the ceased subject's part, which no step
    // of the group changes; most groups have none and no instance.
    if (d.PosCodiceEstinto != -1) codiceGruppo_ = codiceFiscale.Value().Testo();
    // The line's section first: the model comes as a copy of its text.
    const bool consolidato =
        d.Sezione().find(kSezioneConsolidata) != std::string::npos && Telematico().Modello() == kModelloConsolidato;
    if (!consolidato) r.Progressivo = 0;
    if (r.GruppoPadre && Quadro(*r.GruppoPadre) != Quadro(gruppo_)) r.GruppoPadre.reset();
    if (!ripreso && !ModContr::ApriArchivio(1, d, true)) return;
    // A main record the expense rows hold on this archive, of the layout this group reads and
    // writes, is stored first: the group reads and writes the stored one. The archive is written,
    // so a record kept as written last is let go.
    if (!ripreso && d.Record->Layout() &&
        ModImpTeOneri::ScriviPrincipaleSe(d.FileArchivio->Handle(), d.Record->Layout()->numero))
        ModContr::LasciaScritto();
    // 7. The declarant's stored elements. When the declarant has no instance of the group, the
    // group has no extension and elements are not appended, what is stored would not be used:
    // the archive is not read, and the key is only made, for its refusals: no instance reads or
    // writes the record, and the next load lays it out anew.
    esiste_ = false;
    bool senzaIstanze = false;
    CodiceDichiarante& dichiarante = codici_.Di(dichiarazione);
    if (!consolidato) {
        std::string regime = dichiarazione.Regime();
        // A line that leaves the section letter to its post-import member ("TIPORECORDSEZIONE"
        // without a value) cannot tell its own stored rows from the declarant's rows of every
        // other section: the first of those would be taken over and overwritten. Its rows are
        // always new ones, numbered by the member.
        const bool sezioneDalMembro = d.PosTipoRecordSezione >= 0 && d.ValTipoRecordSezione == " ";
        if (!gruppo_.EsisteExt && !HaIstanze(dichiarante) && !dichiarazione.AccodaElementi()) {
            // A key only made is written nowhere, the tax code's part included: its text is not
            // taken out of the header for it (the field was looked up above, with its refusal).
            static const std::string nessunCodice;
            ModContr::ControllaChiavePrimoElemento(nessunCodice, d, regime);
            // Only the key was made (and a report, when it said one) since the log was found to
            // hold no instance of the group: the walk below would find none.
            senzaIstanze = true;
        } else if (sezioneDalMembro && !gruppo_.EsisteExt) {
            ModContr::ScriviChiavePrimoElemento(codiceFiscale.RawValue(), d, regime);
        } else if (ModContr::LeggiPrimoElemento(codiceFiscale.RawValue(), d, regime) &&
            ModContr::ControllaChiave(d.Record->buffer(), d, "", 0, regime) == 0) {
            if (gruppo_.EsisteExt) Routine().CaricaExtender(gruppo_, j);
            if (DichiarazioneCorrente().AccodaElementi())
                r.Progressivo = Routine().ProssimoNumeroElemento(std::to_string(d.PosNumeroElemento), d) - 1;
            else
                esiste_ = true;
        }
    }
    // 8. - 9. The groups of the quadro in the log, in their order.
    r.MacroCorrente = 1;
    v_ = -1;
    // Asked again at each step, as the log was: what an instance's import did to it is seen.
    for (size_t i = 0; !senzaIstanze; ++i) {
        const auto trovati = Trovati().Di(quadro_.Key, dichiarante());
        if (i >= trovati.size()) break;
        const std::shared_ptr<cGruppo> trovato = trovati[i];
        if (DelGruppo(*trovato)) Istanza(*trovato);
    }
    if (d.FileArchivio) d.FileArchivio->Close();
    // The way without instances gone whole, saying nothing, for a line whose section cannot make
    // it a consolidated one: taken again without the load while the line's reading is kept.
    const unsigned long segno =
        senzaIstanze && NumeroSegnalazioni() == segnalazioniPrima && d.Sezione().find(kSezioneConsolidata) == std::string::npos
            ? ModContr::SegnoLineaTenuta(quadro_.NumeroLst, gruppo_.RigaLst)
            : 0;
    if (segno != 0) {
        // Maps read again make groups anew: past this many the notes all go.
        auto& passi = PassiSenzaIstanze();
        if (passi.size() >= 4096) passi.clear();
        passi[&gruppo_] = {segno, RigheNumerate(d), d.PosNumElemProsp};
    }
    if (!RigheNumerate(d)) {
        // The map's group itself, not a copy of it (every map group of every declaration would
        // make one): the parent is only read, for its name, quadro and archive line, which a
        // group is given when it is added to its map and keeps.
        r.GruppoPadre = mappa_;
        // Of the parent's archive only the position of its prospect element number is read
        // afterwards; a copy of the whole descriptor would also hold on to its record.
        r.ArchivioPadre.PosNumElemProsp = d.PosNumElemProsp;
        r.PadreRicordato = true;
    }
}

bool ImportazioneGruppo::Tieni() {
    if (!prossimo_) return false;
    // By the pair of map groups, whose lines stay as they were read: a pair met again (another
    // declaration, a map read again at the same places) is answered at once. The answer only
    // chooses whether a write is kept: a read takes the kept record only where it is the answer.
    static auto* risposte = new std::unordered_map<const cGruppo*, std::pair<const cGruppo*, bool>>;
    auto [it, nuovo] = risposte->try_emplace(&gruppo_);
    if (nuovo || it->second.first != prossimo_) {
        if (risposte->size() > 4096) {
            risposte->clear();
            it = risposte->try_emplace(&gruppo_).first;
        }
        it->second = {prossimo_, StessaChiave(gruppo_.RigaLst, prossimo_->RigaLst)};
    }
    return it->second.second;
}

bool ImportazioneGruppo::HaIstanze(CodiceDichiarante& dichiarante) const {
    if (dichiarante.nessunGruppo) return false;
    // Asked before the declarant's code is read for it.
    if (Trovati().SenzaGruppi(quadro_.Key)) {
        dichiarante.nessunGruppo = true;
        return false;
    }
    return Trovati().Ha(quadro_.Key, dichiarante(), gruppo_.NomeGruppo, &dichiarante.nessunGruppo);
}

void ImportazioneGruppo::Istanza(const cGruppo& trovato) {
    auto& r = Importazione();
    auto& s = ModContr::Stato();
    auto& d = s.ArchivioCorrente;
    FileTelematico& f = Telematico();
    // What the element's routines, post-import and event may write is not known: the record
    // kept as written last is no longer the answer to a read.
    ModContr::LasciaScritto();
    // 1. - 2. The group's number on the telematic file and the ceased subjects' codes.
    f.NumeroGruppo(ValIntero(trovato.GruppoRif));
    const long m = f.NumeroGruppo();
    if (d.PosCodiceEstinto != -1 && m >= 0 && static_cast<long>(r.CodiciEstinto.size()) <= m) {
        r.CodiciEstinto.resize(static_cast<size_t>(m) + 1);
        r.CodiciEstinto[static_cast<size_t>(m)] = CodiceFiscaleGrezzo();
    }
    auto codiceDelGruppo = [&]() -> std::string {
        return m >= 0 && m < static_cast<long>(r.CodiciEstinto.size()) ? r.CodiciEstinto[static_cast<size_t>(m)] : "";
    };
    Routine().EsisteElementoIVA_770(esiste_, gruppo_.QuadroAppartenenza(), trovato.GruppoRif);
    // 4. Rows numbered under their parent element.
    const bool numerate = RigheNumerate(d);
    if (numerate) {
        v_ = r.GruppoPadre ? Routine().TrovaNumeroElementoPadre(*r.GruppoPadre, trovato.GruppoRif, CodiceFiscaleGrezzo()) : 1;
        if ((!r.PadreRicordato || r.ArchivioPadre.PosNumElemProsp != -1) && v_ != r.UltimoNumeroElemento) r.Progressivo = 0;
        if (esiste_ && LeggiElemento(d) != v_) {
            esiste_ = false;
            d.Record->Clear();
            Routine().InizializzaChiave(d);
            r.Progressivo = 0;
            ScriviElemento(d, v_);
            // The parent's stored element, when there is one, is reused.
            std::string regime = DichiarazioneCorrente().Regime();
            if (d.Record->Reposition(false) == 0 && ModContr::ControllaChiave(d.Record->buffer(), d, "", 0, regime) == 0 &&
                LeggiElemento(d) == v_)
                esiste_ = true;
        }
    }
    if (d.PosCodiceEstinto != -1 && Trim(codiceGruppo_) != Trim(codiceDelGruppo())) r.Progressivo = 0;
    // 6. A stored element keeps its number; a new one is numbered.
    if (esiste_) {
        r.Progressivo = Routine().RitornaProgressivo(d.Record->buffer());
    } else {
        d.Record->Clear();
        Routine().InizializzaChiave(d);
        if (ArchivioDiElementi(d.TipoArchivio))
            Routine().ImpostaProgressivo(quadro_.Key, !d.Sezione().empty() ? d.Sezione() : gruppo_.NomeGruppo);
        if (numerate) ScriviElemento(d, v_);
    }
    // 7. - 9. The fields imported, the progress advanced, the post-import run.
    Routine().ImportaCampi(DichiarazioneCorrente().CodiceFiscale(), quadro_.Key, trovato.NomeGruppo, gruppo_.NomeGruppo);
    if (r.Progresso) r.Progresso->AggiungiElemento();
    ElaboraQuadro(d);
    // 10. - 11. A record with data stored and counted.
    if (!RecordVuoto(d)) {
        Scrivi(d);
        ContaRecordScritto(quadro_.Key);
        // The next map group over the same record reads it back: until this quadro's next
        // element, nothing else of the import writes.
        if (Tieni()) ModContr::TieniScritto(*d.Record);
    }
    if (gruppo_.EsisteExt) Routine().ScriviExtender(d.Record->buffer(), gruppo_);
    // 12. The next stored element, or the next row of the same record.
    if (ArchivioDiElementi(d.TipoArchivio)) {
        if (esiste_) esiste_ = Routine().LeggiSuccessivoElemento(CodiceFiscaleGrezzo(), d);
    } else if (d.TipoArchivio == ArchivioManBlocco) {
        ++r.MacroCorrente;
        esiste_ = true;
    }
    // 13. - 14. The group's code and the last element number kept for the next group.
    if (d.PosCodiceEstinto != -1) codiceGruppo_ = codiceDelGruppo();
    r.UltimoNumeroElemento = v_;
}

// A copy of a name in a text the thread keeps for it, handed from one holder to the next: every
// element's post-import holds its archive's name for a report that almost never comes, and a text
// of its own would be made and let go each time. A holder met while another holds the room (a
// post-import that imports in turn) makes a text of its own.
class NomeDiParte {
public:
    explicit NomeDiParte(const std::string& nome) : t_(std::move(Stanza())) { t_.assign(nome); }
    ~NomeDiParte() {
        if (t_.capacity() >= Stanza().capacity()) Stanza() = std::move(t_);
    }
    NomeDiParte(const NomeDiParte&) = delete;
    NomeDiParte& operator=(const NomeDiParte&) = delete;
    const std::string& Testo() const { return t_; }

private:
    static std::string& Stanza() {
        static thread_local std::string stanza;
        return stanza;
    }
    std::string t_;
};

}  // namespace

void ImportaQuadro(const cQuadro& quadro) {
    auto& r = Importazione();
    auto& s = ModContr::Stato();
    // 1. - 3. The ceased subjects' codes and the VAT selection of the quadro.
    if (r.Interrompi) return;
    if (!r.ArchivioCaricato || s.ArchivioCorrente.PosCodiceEstinto != -1)
        r.CodiciEstinto.assign(2, CodiceFiscaleValore());
    Routine().SelectIVA_770(quadro.NumeroLst);
    // 4. The map groups of the quadro, in order. A header without the tax code field is refused
    // at the first group that looks it up, which ends the quadro. A record kept as written last
    // holds only within the quadro's groups, however the quadro ends.
    struct Scritti {
        Scritti() { ModContr::LasciaScritto(); }
        ~Scritti() { ModContr::LasciaScritto(); }
    } scritti;
    CampoCodiceFiscale campoCodiceFiscale;
    CodiceDelQuadro codici;
    // Each group is asked for twice, as the next of the one before and then as the current one:
    // the second answer is the first while the map's groups are as they were.
    std::shared_ptr<cGruppo> prossimo;
    for (int j = 1; !r.Interrompi; ++j) {
        auto gruppo = j > 1 && DellaMappa().Invariati() ? std::move(prossimo) : DellaMappa().Gruppo(quadro.Key, j);
        if (!gruppo) break;
        prossimo = DellaMappa().Gruppo(quadro.Key, j + 1);
        ImportazioneGruppo(quadro, gruppo, campoCodiceFiscale, codici, prossimo.get()).Esegui(j, !prossimo);
    }
    // The individual return's expense rows hold their main record no further than their quadro:
    // the next quadri's steps read it stored.
    ModImpTeOneri::ScriviPrincipaleDelModello(ModImpTeOneri::ModelloPF);
}

void ElaboraQuadro(DescrittoreArchivio& d) {
    ModContr::LasciaScritto();
    auto& r = Importazione();
    // The archive a report names, as the element's start has it (the method may move the
    // descriptor): kept in the thread's room for it, not in a text made for every element.
    const NomeDiParte archivio(d.NomiArchivio.size() > 1 ? d.NomiArchivio[1] : d.NomeScritto);
    // 1. The post-import method, and the archive it moves the record to.
    try {
        if (!d.FunzionePostImpor().empty() && r.Dispatcher) {
            r.Dispatcher->Elabora();
            if (r.Dispatcher->NumArchivio() > 1) {
                if (d.FileArchivio) d.FileArchivio->Close();
                ModContr::ApriArchivio(r.Dispatcher->NumArchivio(), d, true);
            }
        }
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, kTitoloElabora, "Archivio: " + archivio.Testo());
        return;
    }
    // 2. The host's event.
    try {
        if (r.EventoElaboraQuadro && d.Record) r.EventoElaboraQuadro(*d.Record);
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, kTitoloElabora, "Archivio: " + archivio.Testo());
    }
}

}  // namespace importazione
