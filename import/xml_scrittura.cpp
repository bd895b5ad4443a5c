// ScriviArchivioXml: a working archive of the XML walk written as one record, keyed for the
// current declaration, numbered when the archive holds several records per declaration, its values
// converted by the value forms of the XML files, joined and split when longer than one block.
#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/come.h"
#include "base/cp1252.h"
#include "com/registro.h"
#include "import/dispatcher.h"
#include "import/errori.h"
#include "import/importazione.h"
#include "import/interno.h"
#include "import/mappa_xml.h"
#include "import/rapporto.h"
#include "import/routine_importazione.h"
#include "import/routine_interno.h"
#include "import/stato.h"
#include "import/testo.h"
#include "import/xml_documento.h"
#include "import/xml_scrittura.h"
#include "records/descrittore.h"
#include "isam/isam.h"
#include "records/records.h"

namespace importazione {

namespace {

const std::string kTitolo = "FrmProgress::ScriviArchivioXml";
// A value stored otherwise than the file holds it is said with a warning.
constexpr int StileAvviso = 48;

// A record of the suite's archives holds 2048 characters; a longer layout continues in blocks of
// the same size, each beginning with its own key.
constexpr long LunghezzaBlocco = 2048;
// The highest element number a 2-byte key part holds.
constexpr long MassimoElemento = 32767;

constexpr const char* kEstensore = "EXTENDER";
constexpr const char* kSN = "CASELLABARRATA(S/N)";
constexpr const char* kX = "CASELLABARRATA(X/ )";
constexpr const char* kAccorpati = "CAMPIACCORPATI";
constexpr const char* kAlternativi = "CAMPIALTERNATIVI";
// The post-import class of the health-card returns, reached only from the XML path.
constexpr const char* kClasseTessera = "cFnzTSS";

const std::string kDataNonValida = "Data non valida";
const std::string kConControllo = "Caratteri di controllo non ammessi in un testo";

// The fields of the records being written, each looked up by name once: writing one record asks
// for its key fields a dozen times, and a look-up by name costs more than the work done with the
// field. Kept for the few record objects the writing of an archive set last (the record written
// and the second record its numbers are searched with, Copia), each while that object lives (a
// record laid out again for the next write, Ricambio, keeps its fields and so their names), and
// forgotten with the records given back (DimenticaNumeriXml); any other record is asked by name
// as before. A name the record lacks is never kept, and is asked again (and refused again) each
// time.
class CampiNoti {
public:
    // Where it is asked for: a look-up is a few words compared, less than a call costs.
    [[gnu::always_inline]] ::Field& Campo(Record& r, std::string_view nome) {
        Noto* n = Di(r);
        if (!n) return CampoRecord(r, nome);
        // Told apart by their length and first bytes, in one word (CortoDa, the whole of a name of
        // fewer than eight), read once for the name asked for.
        const uint64_t parola = Parola(nome);
        for (const auto& c : n->campi)
            if (c.parola == parola && c.nome.size() == nome.size() && (nome.size() < 8 || StessiByte(c.nome, nome)))
                return *c.campo;
        return Nuovo(*n, r, nome, parola);
    }
    // From now on for `r` as well, the record set longest ago forgotten; nullptr: for none.
    void Per(const std::shared_ptr<Record>& r) {
        if (!r) {
            noti_ = {};
            return;
        }
        Noto* n = Di(*r);
        if (!n) {
            n = &noti_.back();
            *n = Noto{r.get(), r, {}};
        }
        // The last set first: the first found.
        std::rotate(noti_.begin(), noti_.begin() + (n - noti_.data()), noti_.begin() + (n - noti_.data()) + 1);
    }

private:
    struct Nome {
        std::string nome;
        uint64_t parola;  // Parola(nome)
        ::Field* campo;
    };
    static uint64_t Parola(std::string_view nome) {
        return nome.size() < 8 ? CortoDa(nome.data(), nome.size()) : OttoDa(nome.data());
    }
    struct Noto {
        Record* record = nullptr;
        std::weak_ptr<Record> vivo;  // whether record is still that record
        std::vector<Nome> campi;
    };
    // A name not known yet, asked of the record and known from now on.
    [[gnu::noinline]] static ::Field& Nuovo(Noto& n, Record& r, std::string_view nome, uint64_t parola) {
        ::Field& f = CampoRecord(r, nome);
        n.campi.push_back(Nome{std::string(nome), parola, &f});
        return f;
    }
    Noto* Di(const Record& r) {
        for (auto& n : noti_)
            if (n.record == &r && !n.vivo.expired()) return &n;
        return nullptr;
    }

    // The record written, its second record, and those of the other layout of a declaration.
    std::array<Noto, 4> noti_;
};

// Made with the library, before any write asks for it; never destroyed, as the records it names.
CampiNoti* const kNoti = new CampiNoti;
CampiNoti& Noti() { return *kNoti; }

// Records of the working archives' layouts that a write is done with, laid out again for the next
// write of the same layout instead of made anew (Pds::Record takes one only when no one else
// holds it and it is as its layout made it but for its values). Let go whenever the numbers are
// but at a new declaration (DimenticaNumeriXml, not DimenticaSoloNumeriXml), and so at the end of
// every run.
constexpr size_t kRicambiMassimi = 8;
std::vector<std::shared_ptr<Record>>& Ricambi() {
    // Room for all from the start: a record is given back by destructors, which must not throw.
    static auto* r = [] {
        auto* v = new std::vector<std::shared_ptr<Record>>;
        v->reserve(kRicambiMassimi);
        return v;
    }();
    return *r;
}

// The archive the last record was written to, left open for the next write: a declaration's rows
// go one after another to the same archive, and opening it again costs more than most of their
// values. Only the writes of the walk take it, each for one record, and one kept is closed
// whenever anything else may reach the archives: before the declaration's batch ends
// (ChiudiArchivioXml), at a new declaration and whenever the numbers are forgotten (a post-import
// function may write anything), and at the end of every run.
struct ArchivioTenuto {
    std::string nome;
    std::unique_ptr<FileIsam> file;
};
ArchivioTenuto& Tenuto() {
    static auto* t = new ArchivioTenuto;
    return *t;
}

// The archive `nome` open for update: the one kept when it is that archive, else a new one (the
// one kept, of another archive, closed). Its read key is set by the caller, as for a new one.
std::unique_ptr<FileIsam> PrendiArchivio(const std::string& nome) {
    ArchivioTenuto& t = Tenuto();
    std::unique_ptr<FileIsam> f = std::move(t.file);
    if (f && f->Handle() >= 0 && t.nome == nome) return f;
    if (f) f->Close();
    f = std::make_unique<FileIsam>();
    f->Open(nome, 3, 1);
    return f;
}

// A write done with its archive: kept open for the next write.
void TieniArchivio(const std::string& nome, std::unique_ptr<FileIsam> f) {
    ArchivioTenuto& t = Tenuto();
    if (t.file) t.file->Close();
    t.nome = nome;
    t.file = std::move(f);
}

// Pds::Record(indice), over a record given back when there is one of that layout.
std::shared_ptr<Record> Ricambio(Pds& pds, int indice) {
    auto& ricambi = Ricambi();
    const LayoutDescrittore* layout = pds.Layout(indice);
    // The last given back first: the record a write was done with is taken by the next write,
    // and the names of its fields are known still (CampiNoti).
    for (size_t i = ricambi.size(); layout && i-- > 0;) {
        if (ricambi[i]->Layout() != layout) continue;
        auto r = pds.Record(indice, ricambi[i]);
        if (!ricambi[i]) ricambi.erase(ricambi.begin() + static_cast<long>(i));
        return r;
    }
    return pds.Record(indice);
}

// A record a write is done with, for Ricambio.
void Restituisci(std::shared_ptr<Record> r) {
    if (r && r.use_count() == 1 && Ricambi().size() < kRicambiMassimi) Ricambi().push_back(std::move(r));
}

// The field `nome` of `r`, as CampoRecord gives it.
inline ::Field& Campo(Record& r, std::string_view nome) { return Noti().Campo(r, nome); }

// The template's inclusion ("I_") and exclusion ("E_") entries, which are no values.
bool Prefissata(const std::string& chiave) {
    return chiave.size() >= 2 && chiave[1] == '_' && (chiave[0] == 'E' || chiave[0] == 'I');
}

bool Numerico(int tipo) { return tipo == TipoIntero || tipo == TipoLungo || tipo == TipoImporto || tipo == 7; }

bool Contiene(const std::string& s, const char* t) { return s.find(t) != std::string::npos; }

// Whether the archive is the withholding agents' or the intermediaries', whose records are never
// written: the answer for the last archive asked about is kept, as a declaration's records go to
// the same few archives one after another.
bool DiSostitutiOIntermediari(const std::string& nome) {
    struct Risposta {
        std::string nome;
        bool si = false;
    };
    static auto* ultima = new Risposta{std::string(), false};
    if (ultima->nome.empty() || !StessiByte(ultima->nome, nome)) {
        ultima->nome = nome;
        ultima->si = Contiene(nome, "sostitu") || Contiene(nome, "intermed");
    }
    return ultima->si;
}

std::string Virgola(std::string v) {
    std::replace(v.begin(), v.end(), ',', '.');
    return v;
}

Record& Anagrafico() { return DichiarazioneCorrente().RecordAnagrafico(); }

// A date of the XML files: year-month-day with "-", else day, month and year in eight characters.
void ScriviDataXml(::Field& f, const std::string& v, bool trattini) {
    const std::string t = Trim(v);
    if (t.empty()) return;
    const auto data = trattini && t.find('-') != std::string::npos ? DataDa(Mid(t, 9, 2), Mid(t, 6, 2), Mid(t, 1, 4))
                                                                    : DataDa(Mid(t, 1, 2), Mid(t, 3, 2), Mid(t, 5, 4));
    if (!data) throw ValoreRifiutato(t, kDataNonValida);
    ScriviData(f, *data);
}

// A text of the file; one holding a control character is refused.
// A text longer than its field is stored cut, and the report says so.
void TestoXml(::Field& f, const std::string& v) {
    if (ConCaratteriDiControllo(v)) throw ValoreRifiutato(v, kConControllo);
    ScriviTestoDelFile(f, v, f.Name(), kTitolo);
}

// A value by the field's type: text unchanged, date, number with "," read as "." (one the field
// cannot hold leaves it empty, refused); other types receive nothing.
void PerTipo(::Field& f, const std::string& v, bool trattini) {
    const int tipo = f.Tipo();
    if (tipo == TipoTesto) TestoXml(f, v);
    else if (tipo == TipoData) ScriviDataXml(f, v, trattini);
    else if (Numerico(tipo) && !ScriviImportoSemplice(f, v)) ScriviNumeroDelFile(f, TestoNumero(Virgola(v), false), v);
}

// The fixed value of a key part by the field's type.
void ValoreFisso(Record& r, const cArchivioXml& w, int i) {
    const std::string& nome = w.MacroCampiChiave(i);
    if (nome.empty()) return;
    PerTipo(Campo(r, nome), w.ValoreCampiChiave(i), true);
}

bool UgualeFisso(::Field& f, const std::string& valore) {
    const int tipo = f.Tipo();
    if (tipo == TipoTesto) return f.Testo() == Trim(valore) || f.Testo() == valore;
    if (tipo == TipoData) {
        const std::string t = Trim(valore);
        auto d = t.find('-') != std::string::npos ? DataDa(Mid(t, 9, 2), Mid(t, 6, 2), Mid(t, 1, 4))
                                                  : DataDa(Mid(t, 1, 2), Mid(t, 3, 2), Mid(t, 5, 4));
        return d && f.Testo() == *d;
    }
    if (Numerico(tipo)) return f.Numero() == std::stod(TestoNumero(Virgola(valore), false));
    return true;
}

// Whether two fields read the same, as Testo gives them: texts compared where they lie, without
// their trailing blanks and without a copy of either.
bool StessoTesto(const ::Field& a, const ::Field& b) {
    if (a.Tipo() != TipoTesto || b.Tipo() != TipoTesto) return a.Testo() == b.Testo();
    return TestoGrezzo(a) == TestoGrezzo(b);
}

// Whether key part i is the element a prospect's rows go under: PreparaChiaveXml lays there the
// declarant's last stored element in place of the part's fixed value (the element-number part
// with a fixed value that a prospect's part follows), so that value says nothing of the key.
bool ElementoDelProspetto(const cArchivioXml& w, int i) {
    int k = -1;
    for (int j = 1; j <= w.NumeroCampiChiave(); ++j) {
        if (w.MacroCampiChiave(j).empty()) continue;
        if (w.TipoCampiChiave(j) == RuoloNumeroElemento) k = j;
        else if (w.TipoCampiChiave(j) == RuoloNumElemProsp) {
            if (k == i && !w.ValoreCampiChiave(k).empty()) return true;
            k = j;
        }
    }
    return false;
}

bool ChiaveRecordValida(const cArchivioXml& w, Record& r) {
    FileTelematico& t = Telematico();
    for (int i = 1; i <= w.NumeroCampiChiave(); ++i) {
        const std::string& nome = w.MacroCampiChiave(i);
        if (nome.empty() || ElementoDelProspetto(w, i)) continue;
        ::Field& f = Campo(r, nome);
        switch (w.TipoCampiChiave(i)) {
            case RuoloCodiceFiscale:
                if (!StessoTesto(f, Anagrafico().Field("AUCODFI"))) return false;
                break;
            case RuoloCodiceDitta:
                if (f.Intero() != Anagrafico().Field("AUCODNO").Intero()) return false;
                break;
            case RuoloAnnoContabile:
                if (f.Intero() != t.Anno()) return false;
                break;
            default:
                if (!w.ValoreCampiChiave(i).empty() && !UgualeFisso(f, w.ValoreCampiChiave(i))) return false;
        }
    }
    return true;
}

// A second record of the same layout on the same file, holding the buffer of `r`.
// Given back for the next write when done with (Restituisci).
class Prestito {
public:
    explicit Prestito(std::shared_ptr<Record> r) : r_(std::move(r)) {}
    ~Prestito() { Restituisci(std::move(r_)); }
    Prestito(Prestito&& p) noexcept : r_(std::move(p.r_)) {}
    Prestito& operator=(Prestito&&) = delete;
    Record* operator->() const { return r_.get(); }
    Record& operator*() const { return *r_; }

private:
    std::shared_ptr<Record> r_;
};

Prestito Copia(Record& r, const cArchivioXml& w) {
    auto copia = Ricambio(*ModContr::Stato().DescrittoriCaricati[static_cast<size_t>(w.NumPds())], w.IndiceRecord());
    if (copia) Noti().Per(copia);
    Prestito c(std::move(copia));
    c->Attach(r.fdArchivio());
    c->SetKey(r.Key());
    c->setBuffer(r.buffer());
    return c;
}

// The segments of the archive's own index that `c` reads by; nullptr when it has none.
const std::vector<SegmentoChiave>* SegmentiLettura(const Record& c) {
    const DefinizioneArchivio* d = isam::Definizione(c.fdArchivio());
    if (!d || c.Key() < 0 || static_cast<size_t>(c.Key()) >= d->indici.size()) return nullptr;
    return &d->indici[static_cast<size_t>(c.Key())].segmenti;
}

// The bytes of the buffer of `c` over the segments, in order: two records' keys are equal
// exactly when these are (an integer segment's number has one form in its bytes).
std::string ByteChiave(const Record& c, const std::vector<SegmentoChiave>& segmenti) {
    std::string k;
    const std::string& b = c.buffer();
    for (const SegmentoChiave& s : segmenti) {
        const auto inizio = static_cast<size_t>(std::max(s.inizio, 0));
        if (inizio < b.size()) k.append(b, inizio, static_cast<size_t>(std::max(s.lunghezza, 0)));
        k += '\0';
    }
    return k;
}

// The element number of the last stored record whose key is not above the key of `r` with key
// part a = 32767, when it shares the key parts before a; else 1.
long UltimoNumeroElemento(Record& r, const cArchivioXml& w, int a) {
    auto c = Copia(r, w);
    ::Field& f = Campo(*c, w.MacroCampiChiave(a));
    f.SetValue(MassimoElemento);
    // The first record at or after the key is the one sought when its key is the key itself.
    const std::vector<SegmentoChiave>* segmenti = SegmentiLettura(*c);
    const std::string cercata = segmenti ? ByteChiave(*c, *segmenti) : std::string();
    int st = c->Requery();
    if (st != 0) st = c->MoveLast();
    else if (!segmenti || ByteChiave(*c, *segmenti) != cercata) st = c->MovePrevious();
    if (st != 0) return 1;
    for (int i = 1; i < a; ++i) {
        const std::string& nome = w.MacroCampiChiave(i);
        if (!nome.empty() && Grezzo(Campo(*c, nome)) != Grezzo(Campo(r, nome))) return 1;
    }
    return static_cast<long>(f.Intero());
}

// The number last given to each key of a numbered archive in this write pass. Every number below
// it was found taken when it was given, and stays taken while only the pass itself writes: the
// next search starts there instead of at 1 (ten rows of a declaration would otherwise read
// 1 + 2 + ... + 10 records); once the record of that number is written under the same key, the
// number itself is taken too and the search starts after it. Forgotten whenever anything else
// may write or a batch is dropped.
struct NumeroDato {
    long numero = 0;
    bool scritto = false;
    // No stored record of the key holds a number past the last one taken (the number when it was
    // written, else the one before it): the next one is free without a look-up. Known from the
    // replacement that left the key with no record, and kept while the pass writes under the key
    // nothing but the records it numbered, each with its number; any other write forgets it.
    bool liberiOltre = false;
};

std::unordered_map<std::string, NumeroDato>& NumeriDati() {
    static auto* n = new std::unordered_map<std::string, NumeroDato>;
    return *n;
}

// The bytes of each key field it is made of go to `parti` too, in order: two keys of one archive
// and part a are the same exactly when those bytes are (each field's are as many as its width).
std::string ChiaveNumeri(Record& r, const cArchivioXml& w, int a, std::vector<std::string>& parti) {
    parti.clear();
    parti.reserve(static_cast<size_t>(w.NumeroCampiChiave()));
    // The fields first, then the key written once at its length.
    size_t lunghezza = 0;
    for (int i = 1; i <= w.NumeroCampiChiave(); ++i) {
        const std::string& nome = w.MacroCampiChiave(i);
        if (i != a && !nome.empty()) lunghezza += parti.emplace_back(Grezzo(Campo(r, nome))).size();
    }
    const std::string lettura = std::to_string(w.ChiaveLettura());
    const std::string parte = std::to_string(a);
    std::string k;
    k.reserve(w.Archivio(0).size() + lettura.size() + parte.size() + 2 + static_cast<size_t>(w.NumeroCampiChiave()) + lunghezza);
    k += w.Archivio(0);
    k += '\0';
    k += lettura;
    k += '\0';
    k += parte;
    size_t j = 0;
    for (int i = 1; i <= w.NumeroCampiChiave(); ++i) {
        k += '\0';
        if (i != a && !w.MacroCampiChiave(i).empty()) k += parti[j++];
    }
    return k;
}

// Any number past the last one taken may be held from now on, by what is written next.
void LiberiDimenticati() {
    for (auto& [chiave, dato] : NumeriDati()) dato.liberiOltre = false;
}

// The index of the working archive's layout that its records are read by (ChiaveLettura), as the
// descriptor describes it; nullptr when the layout or the index is not described.
const IndiceDescrittore* IndiceDiLettura(const cArchivioXml& w) {
    const auto& s = ModContr::Stato();
    const Pds& pds = *s.DescrittoriCaricati[static_cast<size_t>(w.NumPds())];
    const LayoutDescrittore* layout = pds.Layout(w.IndiceRecord());
    return layout ? pds.Descrizione().Indice(layout->archivio, w.ChiaveLettura()) : nullptr;
}

// Whether the index the numbers are looked up by is the key the replacement walks: its segments
// the whole fields of the key (all but part a), each once, then the whole field of part a. A
// replacement that walked it back from the highest number has then left the key no record.
bool IndiceDellaChiave(Record& r, const cArchivioXml& w, int a) {
    const IndiceDescrittore* x = IndiceDiLettura(w);
    if (!x || x->segmenti.empty()) return false;
    std::vector<std::string> campi;
    for (int i = 1; i <= w.NumeroCampiChiave(); ++i)
        if (i != a && !w.MacroCampiChiave(i).empty()) campi.push_back(w.MacroCampiChiave(i));
    if (x->segmenti.size() != campi.size() + 1 || x->segmenti.back().nome != w.MacroCampiChiave(a)) return false;
    try {
        for (size_t k = 0; k < x->segmenti.size(); ++k) {
            const SegmentoDescrittore& sg = x->segmenti[k];
            if (k + 1 < x->segmenti.size()) {
                const auto it = std::find(campi.begin(), campi.end(), sg.nome);
                if (it == campi.end()) return false;
                campi.erase(it);
            }
            const ::Field& f = Campo(r, sg.nome);
            if (f.Start() != sg.inizio || f.Length() != sg.lunghezza) return false;
        }
    } catch (const Errore&) {
        return false;  // a segment over a field the record lacks
    }
    return campi.empty();
}

// For a key whose index is the key (IndiceDellaChiave): whether the archive holds no record under
// the key of `r` but for part a, found in one read with `c` (its buffer then changed). The
// records of the key lie together in the index, from the lowest number part a's segment holds:
// the first at or after that is the key's first, when there is one. False (not known) unless the
// archive's own index lies over the same bytes as the one the layout describes.
bool SenzaRecord(Record& r, const cArchivioXml& w, int a, Record& c) {
    const IndiceDescrittore* x = IndiceDiLettura(w);
    const std::vector<SegmentoChiave>* letti = SegmentiLettura(c);
    if (!x || !letti) return false;
    const auto& segmenti = *letti;
    if (segmenti.size() < 2 || segmenti.size() != x->segmenti.size()) return false;
    for (size_t k = 0; k < segmenti.size(); ++k)
        if (segmenti[k].inizio != x->segmenti[k].inizio || segmenti[k].lunghezza != x->segmenti[k].lunghezza) return false;
    // Part a's lowest: an integer segment of two or four bytes orders as its number (the lowest
    // then -2^15 or -2^31, low byte first), any other as its bytes.
    const SegmentoChiave& n = segmenti.back();
    const bool intero = n.tipo == 1 || n.tipo == 2;
    if (intero && n.lunghezza != (n.tipo == 1 ? 2 : 4)) return false;
    std::string minimo(static_cast<size_t>(n.lunghezza), '\0');
    if (intero) minimo.back() = '\x80';
    c.setBuffer(r.buffer());
    Campo(c, w.MacroCampiChiave(a)).SetRawValue(minimo);
    if (c.Requery() != 0) return c.State() == 1;
    for (int i = 1; i <= w.NumeroCampiChiave(); ++i) {
        const std::string& nome = w.MacroCampiChiave(i);
        if (i != a && !nome.empty() && Grezzo(Campo(c, nome)) != Grezzo(Campo(r, nome))) return true;
    }
    return false;
}

// The keys of numbered archives whose stored records the write pass replaced: those of the batches
// committed (or written outside any batch) and those of the declaration being written, which its
// batch may still drop.
struct Sostituzioni {
    std::unordered_set<std::string> confermate, inSospeso;
};

Sostituzioni& ChiaviSostituite() {
    static auto* s = new Sostituzioni;
    return *s;
}

// The records the archive holds under the key of `r` but for its element number (part a), when
// the write pass meets that key for the first time: a run writes a declaration's rows again, it
// does not add them to those it wrote before. They go in the batch of the declaration, so a
// dropped batch keeps them. Records are taken from the last of the key backwards, as
// UltimoNumeroElemento finds the last one. `chiave`: ChiaveNumeri of `r`, empty when its key is not
// ChiaveRecordValida (nothing is replaced then).
void SostituisciRecord(Record& r, const cArchivioXml& w, int a, const std::string& chiave) {
    if (chiave.empty()) return;
    auto& s = ChiaviSostituite();
    // The declaration's own keys first: its rows meet their key again and again.
    if (s.inSospeso.count(chiave) || s.confermate.count(chiave)) return;
    auto c = Copia(r, w);
    const bool dellaChiave = IndiceDellaChiave(r, w, a);
    // A first write of a key mostly finds no record under it: where the records of the key lie
    // together in the index from its lowest number, the first of them tells in one read whether
    // there is any to walk back from the highest.
    const bool vuota = dellaChiave && SenzaRecord(r, w, a, *c);
    // Whether the record read holds the key of `r` but for part a.
    const auto sottoChiave = [&] {
        for (int i = 1; i <= w.NumeroCampiChiave(); ++i) {
            const std::string& nome = w.MacroCampiChiave(i);
            if (i != a && !nome.empty() && Grezzo(Campo(*c, nome)) != Grezzo(Campo(r, nome))) return false;
        }
        return true;
    };
    while (!vuota) {
        c->setBuffer(r.buffer());
        Campo(*c, w.MacroCampiChiave(a)).SetValue(MassimoElemento);
        int st = c->Requery();
        // The first record at or after the highest number is the key's own when it holds that
        // number (or, in a wider field, a higher one): it goes too.
        if (st != 0) st = c->MoveLast();
        else if (!sottoChiave()) st = c->MovePrevious();
        if (st != 0 || !sottoChiave()) break;
        if (c->Delete() != 0) throw Errore(c->Iserrno(), isam::DescrizioneErrore(c->Iserrno()));
    }
    // Every number of the key is free now, when the walk went over the whole key; and stays free
    // but for what this pass writes only inside the declaration's batch, which keeps the other
    // workstations' writes out of the archive until it ends.
    if (isam::LottoComuneAperto() && dellaChiave) NumeriDati()[chiave] = NumeroDato{0, true, true};
    else NumeriDati().erase(chiave);
    (isam::LottoComuneAperto() ? s.inSospeso : s.confermate).insert(chiave);
}

// The key a number of `r` is remembered under: ChiaveNumeri when the key is ChiaveRecordValida,
// else empty (no number is remembered). ChiaveNumeri is never empty.
std::string ChiaveNumeriValida(Record& r, const cArchivioXml& w, int a, std::vector<std::string>& parti) {
    if (ChiaveRecordValida(w, r)) return ChiaveNumeri(r, w, a, parti);
    parti.clear();
    return std::string();
}

// The first element number from 1 upwards that no stored record of the key uses; `chiave` the
// key the number is remembered under (ChiaveNumeriValida). `voce`: the key's entry among the
// numbers once the number is remembered (none for no key), good while none is forgotten.
long ProssimoNumeroChiave(Record& r, const cArchivioXml& w, int a, const std::string& chiave, NumeroDato*& voce) {
    // A key whose records do not belong to the declaration stops at 1, whatever is stored.
    const bool valida = !chiave.empty();
    long n = 0;
    // Found once: nothing is added to the numbers until the one given is remembered below.
    auto& numeri = NumeriDati();
    const auto dato = valida ? numeri.find(chiave) : numeri.end();
    if (dato != numeri.end()) n = dato->second.scritto ? dato->second.numero : dato->second.numero - 1;
    const bool liberi = dato != numeri.end() && dato->second.liberiOltre;
    // The number is tried on a second record, the one looked up; with no look-up, on the record's
    // own field, which the caller gives the number anyway.
    std::optional<Prestito> c;
    if (!liberi) c.emplace(Copia(r, w));
    ::Field& f = Campo(c ? **c : r, w.MacroCampiChiave(a));
    do {
        // More records than the field numbers: the declaration cannot be stored whole.
        if (++n > MassimoElemento || !f.SetValue(n))
            throw DichiarazioneRifiutata(RigaRapporto{
                .dichiarazione = CodiceDichiarazioneCorrente(),
                .campo = w.MacroCampiChiave(a),
                .valore = std::to_string(n),
                .motivo = "Il numero di elemento " + std::to_string(n) + " non entra nel campo " +
                          suite::Cp1252ToUtf8(w.MacroCampiChiave(a)) +
                          ": la dichiarazione ha più elementi di quanti l'archivio ne numeri e non è stata importata"});
    } while (!liberi && (*c)->Reposition(false) == 0 && valida);
    voce = nullptr;
    if (dato != numeri.end()) {
        dato->second = NumeroDato{n, false, liberi};
        voce = &dato->second;
    } else if (valida) {
        voce = &numeri.emplace(chiave, NumeroDato{n, false}).first->second;
    }
    return n;
}

// The key a record's element number is remembered under (ChiaveNumeriValida, empty when none) and
// the bytes of the key fields it was made of.
struct ChiaveDeiNumeri {
    std::string chiave;
    std::vector<std::string> parti;
    // How NumeroScritto tells that a written record still holds the fields of the index its number
    // was searched by: it cannot (the index is not described, so the number is never taken), each
    // field is a key field (whose bytes it compares anyway), or some are not (their bytes are kept
    // when the number is given).
    enum class Lettura { NonDescritta, NeiCampiChiave, DaTenere };
    Lettura lettura = Lettura::NonDescritta;
};

// How the records of `w` are told to hold the fields of the index they are read by; the same for
// every record of the archive's key definition, layout and reading key.
ChiaveDeiNumeri::Lettura LetturaDellaChiave(const cArchivioXml& w) {
    const IndiceDescrittore* x = IndiceDiLettura(w);
    if (!x) return ChiaveDeiNumeri::Lettura::NonDescritta;
    for (const SegmentoDescrittore& sg : x->segmenti) {
        bool chiave = false;
        for (int i = 1; !chiave && i <= w.NumeroCampiChiave(); ++i) {
            const std::string& nome = w.MacroCampiChiave(i);
            chiave = !nome.empty() && StessiByte(nome, sg.nome);
        }
        if (!chiave) return ChiaveDeiNumeri::Lettura::DaTenere;
    }
    return ChiaveDeiNumeri::Lettura::NeiCampiChiave;
}

// The key fields laid for the declaration's records of one layout and key definition, with the
// bytes they took: the next record of that archive in the declaration takes the bytes instead of
// its values converted and laid again, since nothing they come from changes within a declaration
// (its tax code and company code, the supply's year, the map's fixed values; a post-import
// function, which may change anything, forgets them with the numbers, as a new declaration
// does). Kept only when laying them said nothing and refused nothing, and never for a key with a
// prospect's element number, which is read from the archive.
struct ChiaveStesa {
    struct Parte {
        int ruolo = 0;
        std::string macro, valore;  // the key part's definition
        std::string byte;           // what its field holds once laid
    };
    const LayoutDescrittore* layout = nullptr;
    int numPds = 0, indiceRecord = 0, chiaveLettura = 0;
    // The archive's key definition the parts were copied from (cArchivioXml::DefinizioneChiavi):
    // an archive of that definition has these parts without comparing them.
    std::shared_ptr<const void> definizione;
    std::vector<Parte> parti;  // key parts 1..n
    int numeroElemento = -1;   // PreparaChiaveXml's answer
    // What ChiaveNumeriValida makes of a record holding only these key fields (it reads nothing
    // else, and nothing it reads changes within the declaration), once worked out; shared with
    // the writes that use it, which a post-import function forgetting the laid keys leaves whole.
    std::shared_ptr<const ChiaveDeiNumeri> numeri;
};
constexpr size_t kChiaviSteseMassime = 8;
std::vector<ChiaveStesa>& ChiaviStese() {
    // Room for all from the start: an entry stays where it is while the key it was asked for is used.
    static auto* v = [] {
        auto* s = new std::vector<ChiaveStesa>;
        s->reserve(kChiaviSteseMassime);
        return s;
    }();
    return *v;
}

ChiaveStesa* ChiaveStesaDi(const cArchivioXml& w, const Record& r) {
    for (ChiaveStesa& c : ChiaviStese()) {
        if (c.layout != r.Layout() || c.numPds != w.NumPds() || c.indiceRecord != w.IndiceRecord() ||
            c.chiaveLettura != w.ChiaveLettura() || c.parti.size() != static_cast<size_t>(w.NumeroCampiChiave()))
            continue;
        if (c.definizione && c.definizione.get() == w.DefinizioneChiavi()) return &c;
        bool uguale = true;
        for (int i = 1; uguale && i <= w.NumeroCampiChiave(); ++i) {
            const ChiaveStesa::Parte& p = c.parti[static_cast<size_t>(i - 1)];
            uguale = p.ruolo == w.TipoCampiChiave(i) && p.macro == w.MacroCampiChiave(i) && p.valore == w.ValoreCampiChiave(i);
        }
        if (uguale) return &c;
    }
    return nullptr;
}

ChiaveStesa* RicordaChiaveStesa(const cArchivioXml& w, Record& r, int numeroElemento) {
    auto& stese = ChiaviStese();
    if (stese.size() >= kChiaviSteseMassime) return nullptr;
    ChiaveStesa c;
    c.layout = r.Layout();
    c.numPds = w.NumPds();
    c.indiceRecord = w.IndiceRecord();
    c.chiaveLettura = w.ChiaveLettura();
    c.numeroElemento = numeroElemento;
    c.definizione = w.DefinizioneChiaviCondivisa();
    c.parti.reserve(static_cast<size_t>(w.NumeroCampiChiave()));
    for (int i = 1; i <= w.NumeroCampiChiave(); ++i) {
        const std::string& nome = w.MacroCampiChiave(i);
        c.parti.push_back({w.TipoCampiChiave(i), nome, w.ValoreCampiChiave(i), nome.empty() ? std::string() : Campo(r, nome).RawValue()});
    }
    return &stese.emplace_back(std::move(c));
}

// A fresh record of the working archive's layout with the key of the current declaration; the
// index of the last element-number key part (-1 when none). `stesa`: the key's entry among the
// laid keys, or nullptr when it has none; good until the next one is laid or they are forgotten.
int PreparaChiaveXml(const cArchivioXml& w, const FileIsam& file, std::shared_ptr<Record>& r, ChiaveStesa*& stesa) {
    stesa = nullptr;
    auto& s = ModContr::Stato();
    if (w.NumPds() < 1 || static_cast<size_t>(w.NumPds()) >= s.DescrittoriCaricati.size() ||
        !s.DescrittoriCaricati[static_cast<size_t>(w.NumPds())])
        throw Errore(ErrIndice, "Descrittore " + std::to_string(w.NumPds()) + " non caricato dalla mappa");
    r = Ricambio(*s.DescrittoriCaricati[static_cast<size_t>(w.NumPds())], w.IndiceRecord());
    if (!r) throw Errore(ErrIndice, "Tracciato " + std::to_string(w.IndiceRecord()) + " assente");
    Noti().Per(r);
    r->Attach(file);
    r->SetKey(w.ChiaveLettura());
    // A record made or renewed holds its layout's empty image already (neither attaching nor
    // choosing the key writes it): it is not cleared again.
    if (ChiaveStesa* c = ChiaveStesaDi(w, *r)) {
        for (const ChiaveStesa::Parte& p : c->parti)
            if (!p.macro.empty()) Campo(*r, p.macro).SetRawValue(p.byte);
        stesa = c;
        return c->numeroElemento;
    }
    const size_t righe = RigheRapporto().size();
    const int stato = r->State();
    bool stendibile = true;
    int k = -1;
    for (int i = 1; i <= w.NumeroCampiChiave(); ++i) {
        const std::string& nome = w.MacroCampiChiave(i);
        if (nome.empty()) continue;
        ::Field& f = Campo(*r, nome);
        switch (w.TipoCampiChiave(i)) {
            case RuoloCodiceFiscale: ScriviValore(f, Anagrafico().Field("AUCODFI").Value()); break;
            case RuoloCodiceDitta: ScriviValore(f, Anagrafico().Field("AUCODNO").Value()); break;
            case RuoloAnnoContabile: ScriviNumero(f, std::to_string(Telematico().Anno())); break;
            case RuoloNumeroElemento:
                k = i;
                ValoreFisso(*r, w, i);
                break;
            case RuoloNumElemProsp:
                stendibile = false;
                if (k >= 0 && !w.ValoreCampiChiave(k).empty())
                    Campo(*r, w.MacroCampiChiave(k)).SetValue(UltimoNumeroElemento(*r, w, k));
                k = i;
                ValoreFisso(*r, w, i);
                break;
            default: ValoreFisso(*r, w, i);
        }
    }
    if (stendibile && RigheRapporto().size() == righe && r->State() == stato) stesa = RicordaChiaveStesa(w, *r, k);
    return k;
}

void EseguiFunzionePostImport(std::shared_ptr<Record>& r, const std::string& testo) {
    // The function may write or delete records of any archive.
    DimenticaNumeriXml();
    const auto parti = Dividi(testo, '.');
    std::string tag = Parte(parti, 0);
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string classe = ClassePerTag(tag);
    if (classe.empty() && tag == "cfnztss") classe = kClasseTessera;
    if (classe.empty()) return;
    auto& s = ModContr::Stato();
    auto istanza = suite::CreaOggetto(std::string(PrefissoProgId) + classe);
    Variante telematico = s.FileTelematico ? Variante(std::shared_ptr<Oggetto>(s.FileTelematico)) : Variante::Niente();
    fnChiamaPerNome(istanza, "InitializeClass", Oggetto::TipoChiamata::Metodo, telematico);
    if (telematico.EOggetto())
        if (auto f = std::dynamic_pointer_cast<FileTelematico>(telematico.Riferimento())) s.FileTelematico = f;
    Variante record(std::make_shared<OggettoRecord>(r));
    fnChiamaPerNome(istanza, Parte(parti, 1), Oggetto::TipoChiamata::Metodo, record);
    if (record.EOggetto())
        if (auto o = std::dynamic_pointer_cast<OggettoRecord>(record.Riferimento()); o && o->record) r = o->record;
}

// The alternative columns of a repeated group: the value goes into the first free column from
// the current one, and the values of the same group before it move along with it.
void Alternativo(Record& r, cGestCollectionsXml& campi, long posizione, const cCampoXml& f, int& c) {
    const int n = f.NumMacro();
    auto colonna = [&](const cCampoXml& x, int i) -> ::Field* {
        const std::string& m = x.MacroCampo(i);
        return m.empty() ? nullptr : &Campo(r, m);
    };
    int t = c;
    while (t < n && !(colonna(f, t) && colonna(f, t)->IsEmpty())) ++t;
    if (t >= n) return;
    int v = t;
    if (t > c) {
        // The preceding alternative values, nearest first.
        std::vector<std::shared_ptr<cCampoXml>> prima;
        for (long p = posizione - 1; p >= 1; --p) {
            auto x = suite::Come<cCampoXml>(campi.Item(p));
            if (!x || x->Tipo().find(kAlternativi) == std::string::npos) break;
            prima.push_back(x);
        }
        bool occupata = true;
        while (occupata && v < n - 1) {
            occupata = false;
            for (const auto& x : prima)
                if (::Field* fx = colonna(*x, v); fx && !fx->IsEmpty()) occupata = true;
            if (occupata) ++v;
        }
        for (const auto& x : prima) {
            ::Field* da = colonna(*x, c);
            ::Field* a = colonna(*x, v);
            if (!da || !a || da == a) continue;
            a->SetRawValue(da->RawValue());
            da->SetRawValue(std::string(static_cast<size_t>(da->Length()), ' '));
        }
    }
    if (::Field* fv = colonna(f, v)) PerTipo(*fv, f.Value, false);
    c = v;
}

class ScritturaArchivio {
public:
    explicit ScritturaArchivio(cArchivioXml& w) : w_(w) {}
    ~ScritturaArchivio() { Restituisci(std::move(r_)); }
    ScritturaArchivio(const ScritturaArchivio&) = delete;
    ScritturaArchivio& operator=(const ScritturaArchivio&) = delete;
    // False when the archive's file does not open (reported).
    bool Esegui();

private:
    void Valore(cGestCollectionsXml& campi, long posizione, const cCampoXml& f);
    void Unisci();
    void ScriviBlocchi();
    // Whether the record written took its number under its key.
    // `dato`: the entry of ChiaveNumero() among the numbers (nullptr for none).
    bool NumeroScritto(NumeroDato* dato);
    void RicordaChiaveLettura();
    // What the report calls the archive's quadro: the map line's section text, else the
    // archive's file name; a view of the template's texts.
    std::string_view QuadroDellArchivio() const;

    cArchivioXml& w_;
    std::unique_ptr<FileIsam> file_;
    std::shared_ptr<Record> r_;
    bool letto_ = false;
    long l_ = LunghezzaBlocco;
    int c_ = 0;
    // The target being written, for the report: a field name of the entry written, which the
    // working archive holds while it is written.
    const std::string* campo_ = &Vuota();
    // The element number given to the record: its key part, the number, the field's bytes and
    // the key it is remembered under (empty when it is not).
    int parteNumero_ = -1;
    long numero_ = 0;
    std::string numeroGrezzo_;
    // The entry of ChiaveNumero() among the numbers that the number was given under, as
    // ProssimoNumeroChiave left it (nullptr for none): no step of the write forgets a number
    // but a post-import function.
    NumeroDato* voceNumero_ = nullptr;
    std::shared_ptr<const ChiaveDeiNumeri> numeri_;
    const std::string& ChiaveNumero() const { return numeri_ ? numeri_->chiave : Vuota(); }
    static const std::string& Vuota() {
        static const std::string v;
        return v;
    }
    // The fields of the reading key with their bytes when the number was given.
    std::vector<std::pair<std::string, std::string>> chiaveLettura_;
    bool chiaveNota_ = false;
};

bool ScritturaArchivio::Esegui() {
    auto campi = w_.Campi();
    if (campi->Count() == w_.NumCampiFissi()) return true;
    const std::string& nome = w_.Archivio(0);
    // 2. An archive that does not open loses its values: said, and the declaration is dropped.
    file_ = PrendiArchivio(nome);
    if (file_->Handle() < 0 || !file_->SetKey(w_.ChiaveLettura())) {
        const int e = file_->Errore() ? file_->Errore() : isam::NonAperto;
        file_->Close();
        fnSegnalaErrore(Errore(e, isam::DescrizioneErrore(e)), StileCritico, kTitolo, "Archivio: " + nome);
        return false;
    }
    try {
        // 3. - 4. The key prepared and the record replaced or added.
        ChiaveStesa* stesa = nullptr;
        const int a = PreparaChiaveXml(w_, *file_, r_, stesa);
        if (w_.isMul() == 1) {
            if (a >= 0) {
                // The key stays as it is while the stored records are replaced: read once for both,
                // and once for the declaration's records of the archive whose key fields were laid
                // once (the record holds nothing else yet).
                if (stesa && stesa->numeri) {
                    numeri_ = stesa->numeri;
                } else {
                    auto numeri = std::make_shared<ChiaveDeiNumeri>();
                    numeri->chiave = ChiaveNumeriValida(*r_, w_, a, numeri->parti);
                    numeri->lettura = LetturaDellaChiave(w_);
                    numeri_ = numeri;
                    if (stesa) stesa->numeri = numeri_;
                }
                SostituisciRecord(*r_, w_, a, ChiaveNumero());
                ::Field& fa = Campo(*r_, w_.MacroCampiChiave(a));
                numero_ = ProssimoNumeroChiave(*r_, w_, a, ChiaveNumero(), voceNumero_);
                fa.SetValue(numero_);
                parteNumero_ = a;
                numeroGrezzo_ = fa.RawValue();
                RicordaChiaveLettura();
            }
        } else {
            letto_ = r_->Reposition(false) == 0;
        }
        // Nothing below adds to the collection or takes from it: its entries are read where they
        // are, without a shared pointer copied for each.
        long p = 0;
        for (const auto& voce : *campi) {
            ++p;
            const cCampoXml* f = suite::Come<cCampoXml>(voce.get());
            if (!f || Prefissata(f->Key) || f->MacroCampo(0).empty()) continue;
            campo_ = &f->MacroCampo(0);
            // Letters the archives cannot hold reach the field as "?": said.
            if (f->Value.find('?') != std::string::npos)
                if (const std::string* nelFile = TestoNonRappresentabile(f->Value))
                    Segnala(kTitolo,
                            RigaRapporto{.dichiarazione = CodiceDichiarazioneCorrente(), .campo = *campo_,
                                         .motivo = kLettereNonLatine, .valoreUtf8 = *nelFile},
                            StileAvviso);
            try {
                Valore(*campi, p, *f);
            } catch (const ValoreRifiutato& e) {
                // A line of the report; the other values are written.
                Segnala(kTitolo, RigaRapporto{.dichiarazione = CodiceDichiarazioneCorrente(),
                                              .campo = *campo_,
                                              .valore = e.Valore(),
                                              .motivo = e.Motivo()});
            } catch (const Errore& e) {
                // A value the field refuses is left out; the others are written.
                fnSegnalaErrore(e, StileCritico, kTitolo, "Campo: " + *campo_);
            }
        }
        if (!DiSostitutiOIntermediari(nome)) {
            bool postImport = false;
            if (!w_.FunzionePostImpor().empty()) {
                EseguiFunzionePostImport(r_, w_.FunzionePostImpor());
                // It forgot the numbers, and may have given some again: the key's entry is looked
                // up anew.
                voceNumero_ = nullptr;
                postImport = true;
                // The function may have given another record.
                Noti().Per(r_);
            }
            // Whether a key field holds anything. Every key field of the record was laid when its
            // key was prepared, so the first one found is the answer; a record a post-import
            // function gave has its key fields asked for all, as any record of unknown layout.
            bool chiave = false;
            for (int i = 1; i <= w_.NumeroCampiChiave() && !(chiave && !postImport); ++i) {
                const std::string& m = w_.MacroCampiChiave(i);
                if (!m.empty() && !Campo(*r_, m).IsEmpty()) chiave = true;
            }
            if (chiave) {
                // Whatever this write puts under a numbered key, only the record numbered as
                // given keeps its key's numbers past it free.
                const std::string& chiaveNumero = ChiaveNumero();
                NumeroDato* dato = voceNumero_;
                if (postImport && !chiaveNumero.empty()) {
                    const auto it = NumeriDati().find(chiaveNumero);
                    if (it != NumeriDati().end()) dato = &it->second;
                }
                const bool liberi = dato && dato->liberiOltre;
                LiberiDimenticati();
                ScriviBlocchi();
                // Neither writing the record nor the checks take a number or forget one: the entry
                // found is the key's still.
                if (NumeroScritto(dato) && liberi && l_ <= LunghezzaBlocco) dato->liberiOltre = true;
                ContaRecordScritto(QuadroDellArchivio());
            }
        }
    } catch (...) {
        file_->Close();
        throw;
    }
    TieniArchivio(nome, std::move(file_));
    return true;
}

void ScritturaArchivio::Valore(cGestCollectionsXml& campi, long posizione, const cCampoXml& f) {
    Record& r = *r_;
    // The node's value, or what a check box makes of it.
    std::string casella;
    const std::string* valore = &f.Value;
    const std::string& m = *campo_;
    Record& an = Anagrafico();
    // The words a value may be, compared at their length first.
    auto e = [&f](std::string_view parola) { return f.Value == parola; };
    if (e(kEstensore)) {
        ::Field& fm = Campo(r, m);
        l_ = fm.Start() != 0 ? fm.Start() : fm.Length();
        if (letto_ && l_ > LunghezzaBlocco) Unisci();
        return;
    }
    if (e("CODICEDITTA")) return ScriviValore(Campo(r, m), an.Field("AUCODNO").Value());
    if (e("CODICEFISCALE") || e("CODICEESTINTO")) return ScriviValore(Campo(r, m), an.Field("AUCODFI").Value());
    if (e("REGIME")) return ScriviTesto(Campo(r, m), DichiarazioneCorrente().Regime());
    if (e("LIQUIDAZIONE")) return ScriviTesto(Campo(r, m), DichiarazioneCorrente().Liquidazione());
    if (e("DEFINITIVO")) return ScriviTesto(Campo(r, m), Importazione().Definitivo ? "S" : "N");
    const std::string& tipo = f.Tipo();
    // Most values have no type, and so none of its words.
    const bool conTipo = !tipo.empty();
    if (conTipo && Contiene(tipo, kSN)) valore = &(casella = f.Value == "1" ? "S" : "N");
    else if (conTipo && Contiene(tipo, kX)) valore = &(casella = f.Value == "1" ? "X" : "");
    const std::string& v = *valore;
    if (conTipo && Contiene(tipo, kAccorpati)) {
        long s = 1;
        for (int i = 0; i < f.NumMacro(); ++i) {
            const std::string& mi = f.MacroCampo(i);
            if (mi.empty()) continue;
            campo_ = &mi;
            ::Field& fi = Campo(r, mi);
            const long w = fi.Length();
            const bool resto = static_cast<long>(v.size()) < s + w;
            const std::string parte = resto ? Mid(v, s) : Mid(v, s, w);
            if (fi.Tipo() == TipoTesto) TestoXml(fi, parte);
            else PerTipo(fi, parte, true);
            if (resto) break;
            s += w;
        }
        c_ = 0;
        return;
    }
    if (conTipo && Contiene(tipo, kAlternativi)) return Alternativo(r, campi, posizione, f, c_);
    PerTipo(Campo(r, m), v, true);
    c_ = 0;
}

// The record written holds the number it was given under the key it was given for (the values
// or the post-import function may have changed either): that number is taken from now on.
bool ScritturaArchivio::NumeroScritto(NumeroDato* dato) {
    if (parteNumero_ < 0 || ChiaveNumero().empty() || !chiaveNota_) return false;
    const std::vector<std::string>& partiNumero = numeri_->parti;
    if (Grezzo(Campo(*r_, w_.MacroCampiChiave(parteNumero_))) != numeroGrezzo_) return false;
    // The key it was given for (ChiaveNumeri), compared field by field; every field is asked for,
    // as building the key asks for them all.
    size_t j = 0;
    bool stessa = true;
    for (int i = 1; i <= w_.NumeroCampiChiave(); ++i) {
        const std::string& nome = w_.MacroCampiChiave(i);
        if (i == parteNumero_ || nome.empty()) continue;
        const std::string_view grezzo = Grezzo(Campo(*r_, nome));
        if (j >= partiNumero.size() || grezzo != partiNumero[j]) stessa = false;
        ++j;
    }
    if (!stessa || j != partiNumero.size()) return false;
    for (const auto& [nome, grezzo] : chiaveLettura_)
        if (Grezzo(Campo(*r_, nome)) != grezzo) return false;
    if (!dato || dato->numero != numero_) return false;
    dato->scritto = true;
    return true;
}

// The fields of the index the number was searched by, as they stood: the written record takes that
// number only when they still hold the same.
void ScritturaArchivio::RicordaChiaveLettura() {
    using Lettura = ChiaveDeiNumeri::Lettura;
    chiaveLettura_.clear();
    chiaveNota_ = numeri_->lettura == Lettura::NeiCampiChiave;
    // The key fields hold the bytes the number was given under, which NumeroScritto compares.
    if (numeri_->lettura != Lettura::DaTenere) return;
    const IndiceDescrittore* x = IndiceDiLettura(w_);
    if (!x) return;
    try {
        chiaveLettura_.reserve(x->segmenti.size());
        for (const auto& sg : x->segmenti) chiaveLettura_.emplace_back(sg.nome, Campo(*r_, sg.nome).RawValue());
    } catch (const Errore&) {
        // A key over a field the record lacks: the number is not known to be taken.
        chiaveLettura_.clear();
        return;
    }
    chiaveNota_ = true;
}

std::string_view ScritturaArchivio::QuadroDellArchivio() const {
    const std::string_view sezione = VistaTrim(w_.SezQuadro());
    if (!sezione.empty()) return sezione;
    const std::string_view nome = w_.Archivio(0);
    const size_t barra = nome.find_last_of("/\\");
    return barra == std::string_view::npos ? nome : nome.substr(barra + 1);
}

void ScritturaArchivio::Unisci() {
    std::string j = r_->buffer();
    if (static_cast<long>(j.size()) < l_) j.resize(static_cast<size_t>(l_), ' ');
    for (long o = LunghezzaBlocco + 1; o <= l_; o += LunghezzaBlocco) {
        r_->setBuffer(Mid(j, o, LunghezzaBlocco));
        if (r_->Reposition(false) == 0) j.replace(static_cast<size_t>(o - 1), LunghezzaBlocco, Left(r_->buffer(), LunghezzaBlocco));
    }
    r_->setBuffer(j);
}

// A record the archive refuses leaves the declaration without it: the declaration is refused.
void ScritturaArchivio::ScriviBlocchi() {
    const auto rifiuto = [&] {
        const int e = r_->Iserrno();
        if (e == isam::RecordBloccato) return ArchivioBloccato(w_.Archivio(0));
        return DichiarazioneRifiutata(RigaRapporto{.motivo = "Impossibile scrivere nell'archivio " +
                                                             suite::Cp1252ToUtf8(w_.Archivio(0)) + ": " +
                                                             isam::DescrizioneErrore(e) +
                                                             ": la dichiarazione non è stata importata"});
    };
    // A record of one block is saved from its buffer as it stands; a longer one's blocks each
    // from a copy of the whole.
    if (l_ <= LunghezzaBlocco) {
        if (r_->Save(ScritturaAggiornata) != 0) throw rifiuto();
        return;
    }
    const std::string j = r_->buffer();
    if (r_->Save(ScritturaAggiornata) != 0) throw rifiuto();
    for (long o = LunghezzaBlocco + 1; o <= l_; o += LunghezzaBlocco) {
        r_->setBuffer(Mid(j, o, LunghezzaBlocco));
        if (r_->Save(ScritturaAggiornata) != 0) throw rifiuto();
    }
    r_->setBuffer(j);
}

}  // namespace

bool ScriviArchivioXml(cArchivioXml& archivio) { return ScritturaArchivio(archivio).Esegui(); }

void ChiudiArchivioXml() {
    ArchivioTenuto& t = Tenuto();
    if (t.file) t.file->Close();
    t.file.reset();
    t.nome.clear();
}

void DimenticaSoloNumeriXml() {
    ChiudiArchivioXml();
    NumeriDati().clear();
    ChiaviStese().clear();
}

void DimenticaNumeriXml() {
    ChiudiArchivioXml();
    NumeriDati().clear();
    ChiaviStese().clear();
    Ricambi().clear();
    Noti().Per(nullptr);
}

void AzzeraSostituzioniXml() {
    ChiaviSostituite().confermate.clear();
    ChiaviSostituite().inSospeso.clear();
}

void RicordaSostituzioniXml(bool confermata) {
    auto& s = ChiaviSostituite();
    if (confermata) s.confermate.insert(s.inSospeso.begin(), s.inSospeso.end());
    s.inSospeso.clear();
}

}  // namespace importazione
