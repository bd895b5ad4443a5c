// The telematic file reader (ApriFileTelematico): one pass over the records of a file, which
// registers the declarations met, gathers the found groups and values of the quadro being
// imported for the open declarant, and hands the declarant's ISA studies to the ISA importer.
// Nothing is written to the archives here.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/cp1252.h"
#include "com/variante.h"
#include "import/dispatcher.h"
#include "import/chiavi_corte.h"
#include "import/errori.h"
#include "import/importazione.h"
#include "import/interno.h"
#include "import/modcontr.h"
#include "import/rapporto.h"
#include "import/routine.h"
#include "import/testo.h"
#include "ret/dichiarazione.h"
#include "telem/kelredgesttelem.h"

namespace importazione {

namespace {

const std::string kTitolo = "FrmProgress::ApriFileTelematico";

// Columns of the records, from 1.
constexpr long ColonnaCodiceFiscale = 2;
constexpr long ColonnaModulo = 18;
constexpr long LarghezzaModulo = 8;
constexpr long PrimaCasella = 90;      // 75 slots of 24 characters, the last at 1866
constexpr long LarghezzaCasella = 24;
constexpr long LarghezzaCodice = 8;
// The slots of a record: as many as fit whole from the first one on.
constexpr size_t kCaselle = static_cast<size_t>((gesttelem::LunghezzaRecord - PrimaCasella) / LarghezzaCasella);
static_assert(kCaselle == 75);
// A slot's two blank letters read as one word (the same either way round).
constexpr uint16_t kBianco = ' ' | (' ' << 8);
// An ISA record is written to the study file up to and including its carriage return.
constexpr size_t LarghezzaRigaStudio = 1899;
// The header and the trailer of a file, which the progress maximum leaves out.
constexpr double DueRecord = 3800;

// Progress steps of the record kinds.
constexpr int16_t PassoDichiarazione = 79;
constexpr int16_t PassoQuadroAltrui = 79;
constexpr int16_t PassoRecordQuadro = 4;
constexpr int16_t PassoCasella = 1;
constexpr int16_t PassoIsa = 112;
constexpr int16_t PassoSezioneF24 = 6;
constexpr int16_t PassoFineF24 = 127;

constexpr const char* kProceduraDeleghe = "DEL";
// A file without declarations is said with a warning.
constexpr int StileAvviso = 48;
constexpr const char* kGruppoF24 = "VV";

// The key of a found value whose code has `ripetizioni` values before it. The key only has to be
// unique, since the code travels in the value's text: the first values of a code take the code,
// then the code with "A" appended once, twice, ...; past kAMassime the count follows the "A"s, so
// that a quadro of thousands of modules does not make keys thousands of characters long (a
// digit after the "A"s is no code's key of "A"s alone). A key taken all the same gets further "A"s.
constexpr long kAMassime = 8;

// The digits of n appended to the text, as std::to_string writes them, without a text of their own.
std::string& AggiungiNumero(std::string& testo, long n) {
    char cifre[24];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, n).ptr;
    return testo.append(cifre, static_cast<size_t>(fine - cifre));
}

// The key made in `chiave`, whose room the scan keeps from one value to the next.
void ChiaveValore(std::string& chiave, const std::string& codice, long ripetizioni) {
    chiave.assign(codice);
    if (ripetizioni <= kAMassime) {
        chiave.append(static_cast<size_t>(ripetizioni), 'A');
        return;
    }
    AggiungiNumero(chiave.append(static_cast<size_t>(kAMassime), 'A'), ripetizioni);
}

// Counts by text that hold for one log collection at a time within one scan: under another
// collection, and in another scan, each count starts again from 0. The texts stay in a table that
// the scans share one after another (the logs are made anew for every declaration, and the next
// one brings the same codes and letters), so that a new log costs no allocation; the table is
// emptied once it holds many texts. A scan started while another holds the table (from within
// it) keeps one of its own.
struct TabellaConteggi {
    struct Conteggio {
        long n = 0;
        unsigned long generazione = 0;
    };
    std::unordered_map<std::string, Conteggio, HashByte, UgualeByte> voci;
    unsigned long generazione = 0;
    bool inUso = false;
    // The items of the last log the counts were of when its scan left it, by the quadro of the
    // run: a new empty log is given room for as many at once (only its room: nothing that it holds
    // or shows changes). A declaration imported in one run per quadro fills logs of as many sizes,
    // one after the other, and each run's log is about as large as the same quadro's was for the
    // declaration before.
    std::unordered_map<std::string, size_t, HashByte, UgualeByte> ultimePerQuadro;
    size_t Ultima(const std::string& quadro) const {
        const auto it = ultimePerQuadro.find(quadro);
        return it == ultimePerQuadro.end() ? 0 : it->second;
    }
    void NotaUltima(const std::string& quadro, size_t n) {
        if (ultimePerQuadro.size() >= kQuadriNotati && !ultimePerQuadro.contains(quadro)) ultimePerQuadro.clear();
        ultimePerQuadro[quadro] = n;
    }
    static constexpr size_t kQuadriNotati = 64;
};
class ConteggiDellaLista {
public:
    ConteggiDellaLista(TabellaConteggi& comune, std::string quadro) : quadro_(std::move(quadro)) {
        if (comune.inUso) {
            propria_ = std::make_unique<TabellaConteggi>();
            t_ = propria_.get();
        } else {
            t_ = &comune;
        }
        t_->inUso = true;
        ++t_->generazione;
    }
    ~ConteggiDellaLista() {
        if (lista_) t_->NotaUltima(quadro_, static_cast<size_t>(lista_->Count()));
        t_->inUso = false;
    }
    ConteggiDellaLista(const ConteggiDellaLista&) = delete;
    ConteggiDellaLista& operator=(const ConteggiDellaLista&) = delete;

    long& Di(std::string_view testo, const std::shared_ptr<cGestCollections>& lista) {
        TabellaConteggi& t = *t_;
        if (lista != lista_) {
            if (lista_) t.NotaUltima(quadro_, static_cast<size_t>(lista_->Count()));
            lista_ = lista;
            ++t.generazione;
            if (t.voci.size() >= kMassimi) t.voci.clear();
            if (lista && lista->Count() == 0) lista->Prenota(std::min(t.Ultima(quadro_), kMassimi));
        }
        auto it = t.voci.find(testo);
        if (it == t.voci.end()) it = t.voci.emplace(std::string(testo), TabellaConteggi::Conteggio{}).first;
        TabellaConteggi::Conteggio& c = it->second;
        if (c.generazione != t.generazione) c = TabellaConteggi::Conteggio{0, t.generazione};
        return c.n;
    }

private:
    static constexpr size_t kMassimi = 4096;
    const std::string quadro_;  // the quadro of the run (empty: every quadro)
    TabellaConteggi* t_ = nullptr;
    std::unique_ptr<TabellaConteggi> propria_;
    // The collection the counts are of, held so that no other one takes its address meanwhile.
    std::shared_ptr<cGestCollections> lista_;
};
TabellaConteggi& ConteggiDeiValori() {
    static auto* t = new TabellaConteggi;
    return *t;
}
TabellaConteggi& ConteggiDeiGruppi() {
    static auto* t = new TabellaConteggi;
    return *t;
}

// Whether no byte of the text is above 0x7F, looked at eight bytes at a time: a slot's 24 in three
// words.
bool SoloAscii(std::string_view testo) {
    const char* const p = testo.data();
    const size_t n = testo.size();
    uint64_t o = 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t otto;
        std::memcpy(&otto, p + i, 8);
        o |= otto;
    }
    for (; i < n; ++i) o |= static_cast<unsigned char>(p[i]);
    return (o & 0x8080808080808080ULL) == 0;
}

// Whether the file's text is UTF-8: every byte above 0x7F belongs to a well-formed UTF-8 sequence,
// and there is at least one. Files of the Agency are single-byte; one written by a program that
// speaks UTF-8 would otherwise reach the archives byte for byte, each accented letter as two.
// Read in blocks, a sequence may cross from one block to the next.
class ControlloUtf8 {
public:
    // False at the first byte that belongs to no well-formed sequence.
    bool Blocco(const char* blocco, size_t letti) {
        for (size_t i = 0; i < letti; ++i) {
            // Plain ASCII, the whole of most files, is passed over 128 bytes at a time, then 64,
            // 32 and eight.
            if (seguito_ == 0) {
                // Each word read on its own, straight into the test.
                const auto parola = [&](size_t k) {
                    uint64_t w;
                    std::memcpy(&w, blocco + i + 8 * k, 8);
                    return w;
                };
#if defined(__SSE2__)
                // Sixteen bytes a load where the processor has them: 128 bytes under one mask.
                const auto sedici = [&](size_t k) {
                    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(blocco + i + 16 * k));
                };
                while (i + 128 <= letti) {
                    const __m128i o = _mm_or_si128(_mm_or_si128(_mm_or_si128(sedici(0), sedici(1)), _mm_or_si128(sedici(2), sedici(3))),
                                                   _mm_or_si128(_mm_or_si128(sedici(4), sedici(5)), _mm_or_si128(sedici(6), sedici(7))));
                    if (_mm_movemask_epi8(o) != 0) break;
                    i += 128;
                }
#endif
                while (i + 64 <= letti) {
                    if ((parola(0) | parola(1) | parola(2) | parola(3) | parola(4) | parola(5) | parola(6) | parola(7)) &
                        0x8080808080808080ULL)
                        break;
                    i += 64;
                }
                while (i + 32 <= letti) {
                    if ((parola(0) | parola(1) | parola(2) | parola(3)) & 0x8080808080808080ULL) break;
                    i += 32;
                }
                while (i + 8 <= letti) {
                    uint64_t otto;
                    std::memcpy(&otto, blocco + i, 8);
                    if (otto & 0x8080808080808080ULL) break;
                    i += 8;
                }
                if (i >= letti) break;
            }
            const auto b = static_cast<unsigned char>(blocco[i]);
            if (seguito_ > 0) {
                if ((b & 0xC0) == 0x80) {
                    --seguito_;
                    continue;
                }
                // A character that the end of its field slot cut short is the slot's, not the
                // file's: the rest of the file is judged as it is.
                if (!InizioCasella(letto_ + i)) return false;
                seguito_ = 0;
            }
            if (b < 0x80) continue;
            if (b >= 0xC2 && b <= 0xDF) seguito_ = 1;
            else if (b >= 0xE0 && b <= 0xEF) seguito_ = 2;
            else if (b >= 0xF0 && b <= 0xF4) seguito_ = 3;
            else return false;
            multibyte_ = true;
        }
        letto_ += letti;
        return true;
    }
    bool Esito() const { return multibyte_ && seguito_ == 0; }

private:
    // Whether the byte at `posizione` of the file begins a field slot of its record, or follows
    // the last one.
    static bool InizioCasella(size_t posizione) {
        const size_t colonna = posizione % static_cast<size_t>(gesttelem::LunghezzaRecord);
        const size_t prima = static_cast<size_t>(PrimaCasella - 1), fine = prima + 75 * static_cast<size_t>(LarghezzaCasella);
        return colonna >= prima && colonna <= fine && (colonna - prima) % static_cast<size_t>(LarghezzaCasella) == 0;
    }

    int seguito_ = 0;  // continuation bytes still due
    bool multibyte_ = false;
    size_t letto_ = 0;  // the bytes of the file before the block
};

bool TestoUtf8(const std::string& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    if (!in) return false;
    // Not zero-filled: only the bytes read are looked at.
    constexpr size_t kBlocco = 16 * 1024;
    std::unique_ptr<char[]> blocco(new char[kBlocco]);
    ControlloUtf8 controllo;
    while (in) {
        in.read(blocco.get(), static_cast<std::streamsize>(kBlocco));
        if (!controllo.Blocco(blocco.get(), static_cast<size_t>(in.gcount()))) return false;
    }
    return controllo.Esito();
}

bool TestoUtf8(std::string_view testo) {
    ControlloUtf8 controllo;
    return controllo.Blocco(testo.data(), testo.size()) && controllo.Esito();
}

// The bytes at the end of the text that begin a UTF-8 character and stop before its end (0 when
// the text ends on a whole character).
size_t CodaInterrotta(std::string_view t) {
    for (size_t k = 1; k <= 3 && k <= t.size(); ++k) {
        const auto b = static_cast<unsigned char>(t[t.size() - k]);
        if ((b & 0xC0) == 0x80) continue;  // a continuation byte: the lead is further back
        const size_t serve = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 1;
        return serve > k ? k : 0;
    }
    return 0;
}

// A text of the file in the archives' CP1252, as wide as it was (blank-padded).
std::string DaUtf8(const std::string& testo) {
    std::string t = suite::Utf8ToCp1252(testo);
    if (t.size() < testo.size()) t.resize(testo.size(), ' ');
    return t;
}

// The study's tax code: its key without the 12 characters of the study's own key before it.
std::string CodiceFiscaleStudio(const std::string& chiave) { return Mid(chiave, 13); }

// The tax code the ISA importer is given: the header's "AUCODFI" of the declaration.
std::string AnagraficoDi(const std::string& codiceFiscale) {
    DichiarazioneTelematica* d = Telematico().DatiDichiarazione(std::string_view(codiceFiscale));
    if (!d) throw Errore(ErrOggetto, "Nessuna dichiarazione per il codice fiscale " + codiceFiscale);
    return d->RecordAnagrafico().Field("AUCODFI").Value().Testo();
}

// The characters of a record from column `colonna` (from 1), at most `n`, as Mid takes them,
// looked at where they lie.
std::string_view CampoDi(std::string_view record, long colonna, long n) {
    if (colonna < 1 || static_cast<size_t>(colonna) > record.size()) return {};
    return record.substr(static_cast<size_t>(colonna - 1), static_cast<size_t>(n));
}

void Passo(StatoImportazione& r, int16_t n) {
    if (auto* p = r.Progresso) p->AggiungiCampo(n);
}
void Passo(int16_t n) { Passo(Importazione(), n); }

// Whether a slot's quadro letters are read by this run: those of the quadro of the call, or,
// when the call names none (the import of whole returns), those of any quadro (blank letters,
// an empty slot, never).
bool DelQuadroElaborato(std::string_view lettere) {
    const std::string& q = Importazione().QuadroElaborato;
    if (!q.empty()) return lettere == q;
    return lettere.size() == 2 && lettere != "  ";
}

// DelQuadroElaborato of the quadro of a call made ready once for a record's 75 slots: a slot's two
// letters are compared as one word.
class LettereDelQuadro {
public:
    explicit LettereDelQuadro(std::string_view q)
        : ogni_(q.empty()), nessuno_(!q.empty() && q.size() != 2), parola_(Parola(q.size() == 2 ? q.data() : "  ")) {}
    // The word of the letters a slot is read with, when that is all that decides it (a quadro
    // of two letters named).
    std::optional<uint16_t> UnaParola() const {
        if (ogni_ || nessuno_) return std::nullopt;
        return parola_;
    }
    // Whether the slot whose letters begin at `lettere` is read.
    bool Letta(const char* lettere) const {
        const uint16_t w = Parola(lettere);
        return ogni_ ? w != parola_ : !nessuno_ && w == parola_;
    }

private:
    static uint16_t Parola(const char* p) {
        uint16_t w;
        std::memcpy(&w, p, 2);
        return w;
    }
    bool ogni_;     // no quadro named: any but blank letters
    bool nessuno_;  // a quadro of other than two letters: none
    uint16_t parola_;
};

// Whether the bytes are UTF-8 text (TestoUtf8). A declaration imported in several runs, one per
// quadro, has its file read and checked by each: the answer for the bytes of the last run is kept
// while that declaration is open, and a run whose bytes are the same takes it instead of checking
// them all again.
struct Utf8Tenuto {
    std::shared_ptr<const std::string> contenuto;
    bool utf8 = false;
};
Utf8Tenuto& Utf8DellUnita() {
    static auto* u = new Utf8Tenuto;
    return *u;
}
bool TestoUtf8Tenuto(const std::shared_ptr<const std::string>& contenuto) {
    Utf8Tenuto& u = Utf8DellUnita();
    if (!DichiarazioneInPiuRunAperta()) {
        u = Utf8Tenuto{};
        return TestoUtf8(std::string_view(*contenuto));
    }
    if (u.contenuto && (u.contenuto == contenuto || *u.contenuto == *contenuto)) {
        u.contenuto = contenuto;
        return u.utf8;
    }
    u.utf8 = TestoUtf8(std::string_view(*contenuto));
    u.contenuto = contenuto;
    return u.utf8;
}

// The slots of a file's records that carry letters (any but blank), found once for bytes kept in
// memory. The individual return reads one declarant's file in one run per quadro, and the
// telematic-file object hands every run the very same kept bytes while the file is unchanged: each
// run after the first goes over the few lettered slots of a record instead of all 75. The slots
// depend on the bytes alone, so the index holds while they are the ones it was made of (the same
// owner: the bytes are never changed). Only bytes of up to 1 MB, which the object keeps past a
// run, are indexed.
class CaselleConLettere {
public:
    struct Voce {
        uint16_t parola;  // the slot's two letters as one word
        uint8_t k;        // the slot, from 0
    };
    static constexpr size_t kMassimo = 1u << 20;

    // Whether the records of the bytes are indexed.
    static bool Indicizzati(const std::shared_ptr<const std::string>& contenuto) {
        return contenuto && contenuto->size() <= kMassimo;
    }
    // The lettered slots of record `n` (from 0) of the bytes (indexed ones), whose slots begin at
    // `testo`, in their order; found in the record the first time it is asked for. The index is of
    // one file's bytes at a time: a scan of other bytes started meanwhile (from within this one)
    // makes it anew, and this one's again when it goes on.
    std::pair<const Voce*, const Voce*> Di(const std::shared_ptr<const std::string>& contenuto, size_t n, const char* testo) {
        if (!Stesso(contenuto)) {
            contenuto_ = contenuto;
            tratti_.assign(contenuto->size() / static_cast<size_t>(gesttelem::LunghezzaRecord), Tratto{});
            voci_.clear();
        }
        Tratto& t = tratti_[n];
        if (!t.fatto) {
            // Gathered in place first, so that the look at the 75 slots costs no more than the
            // scan's own look at them.
            Voce trovate[kCaselle];
            size_t quante = 0;
            const char* const fine = testo + kCaselle * LarghezzaCasella;
            for (const char* p = testo; p != fine; p += LarghezzaCasella) {
                uint16_t w;
                std::memcpy(&w, p, 2);
                if (w != kBianco) trovate[quante++] = Voce{w, static_cast<uint8_t>((p - testo) / LarghezzaCasella)};
            }
            t.inizio = static_cast<uint32_t>(voci_.size());
            voci_.insert(voci_.end(), trovate, trovate + quante);
            t.fine = static_cast<uint32_t>(voci_.size());
            t.fatto = true;
        }
        return {voci_.data() + t.inizio, voci_.data() + t.fine};
    }

private:
    struct Tratto {
        uint32_t inizio = 0, fine = 0;
        bool fatto = false;
    };
    // Whether the bytes are those indexed: the same owner, which the index's weak hold keeps from
    // being taken by other bytes.
    bool Stesso(const std::shared_ptr<const std::string>& contenuto) const {
        return !contenuto_.expired() && !contenuto_.owner_before(contenuto) && !contenuto.owner_before(contenuto_);
    }

    std::weak_ptr<const std::string> contenuto_;
    std::vector<Tratto> tratti_;
    std::vector<Voce> voci_;
};
static_assert(kCaselle <= 255);
CaselleConLettere& CaselleIndicizzate() {
    static auto* c = new CaselleConLettere;
    return *c;
}

// The per-record work ignores errors: a failing step is passed over and the next one runs.
template <typename F>
void Ignora(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
        // the scan goes on with the next step of the same record
    }
}

// The file the scan reads from memory, for the declarants' checks (FileInLettura).
struct InLettura {
    std::string percorso;
    std::shared_ptr<const std::string> contenuto;
};
InLettura& LetturaCorrente() {
    static auto* l = new InLettura;
    return *l;
}

// The scan's file offered to FileInLettura while the scan lasts, whatever ends it.
class OffertaFile {
public:
    OffertaFile(const std::string& percorso, std::shared_ptr<const std::string> contenuto)
        : prima_(std::exchange(LetturaCorrente(), InLettura{percorso, std::move(contenuto)})) {}
    ~OffertaFile() { LetturaCorrente() = std::move(prima_); }
    OffertaFile(const OffertaFile&) = delete;
    OffertaFile& operator=(const OffertaFile&) = delete;

private:
    InLettura prima_;
};

// One scan of one file.
class Scansione {
public:
    explicit Scansione(std::string percorso) : percorso_(std::move(percorso)) {
        auto& r = Importazione();
        procedura_ = r.Procedura;
        // The open return's declarant, blank-padded to the 16 columns the file compares.
        if (r.Dichiarazione && !r.Dichiarazione->Dichiarante().CodiceFiscale().empty()) {
            dichiarante_ = Larghezza(r.Dichiarazione->Dichiarante().CodiceFiscale(), LarghezzaCodiceFiscale);
            conDichiarante_ = true;
        }
        dichiaranteSenzaSpazi_ = Trim(dichiarante_);
        // A run of whole returns (no quadro named, no open return) takes every declaration of the
        // file, each under its own declarant.
        ogniDichiarante_ = !conDichiarante_ && !r.Dichiarazione && r.QuadroElaborato.empty();
    }

    void Esegui();

private:
    bool DelDichiarante(std::string_view record) const {
        return !conDichiarante_ || CampoDi(record, ColonnaCodiceFiscale, LarghezzaCodiceFiscale) == dichiarante_;
    }
    // Whether the record belongs to a declaration met again in the run, whose records are passed
    // over.
    bool DellaRipetuta(std::string_view record) const {
        return !ripetuta_.empty() && CampoDi(record, ColonnaCodiceFiscale, LarghezzaCodiceFiscale) == ripetuta_;
    }
    // The declarant the found groups and studies of a record carry: the open return's, trimmed
    // (empty when the return has none, so that the driver matches them with no declaration), or
    // in a run of whole returns the record's own.
    std::string CodiceFiscaleDi(std::string_view record) const {
        return ogniDichiarante_ ? Trim(Mid(record, ColonnaCodiceFiscale, LarghezzaCodiceFiscale)) : dichiaranteSenzaSpazi_;
    }
    // The same, lent when it is the open return's; `proprio` holds a record's own.
    const std::string& CodiceFiscaleDi(std::string_view record, std::string& proprio) const {
        if (!ogniDichiarante_) return dichiaranteSenzaSpazi_;
        proprio = Trim(Mid(record, ColonnaCodiceFiscale, LarghezzaCodiceFiscale));
        return proprio;
    }
    // A record of the file: a quadro's is looked at where it lies, the others are copied.
    void Record(std::string_view record);
    void Dichiarazione(const std::string& record);
    void Isa(const std::string& record);
    // Made on its own, as the slots' loop is kept at hand (CasellaLetta).
    [[gnu::noinline]] void Quadro(std::string_view record);
    // A slot whose letters in the record are of the quadro of the call. Not made part of the loop
    // over a record's slots, which takes a step for each of them: the loop keeps its few values at
    // hand for the 75 slots, most of them blank.
    [[gnu::noinline]] void CasellaLetta(std::string_view record, const char* inizio);
    // A slot of the quadro of the call.
    void Casella(std::string_view record, std::string_view casella);
    void SezioneF24(const std::string& record);
    void FineFile();
    void ConsegnaStudio(const std::string& codiceFiscale);

    // A new found group of the letters for the map group, numbered after the last one: the last
    // of the found groups of the letters numbered 1, 2, ... without a gap, as
    // ModContr::TrovaUltimoGruppo counts them. Groups are never removed from the group log during
    // a scan, so the count only grows and is taken up where it was left (ultimiGruppi_): a
    // declaration of many modules would otherwise count all its groups again for each new one.
    long NuovoGruppo(std::string_view lettere, const std::string& gruppoMappa, const std::string& codiceFiscale);
    // A found value under its code ("A" appended while the key is taken).
    void NuovoValore(const std::string& codice, std::string_view riga, const std::string& gruppo);
    // The key of the log group the slot's value joins: the letters and the current group's number.
    const std::string& ChiaveGruppoCorrente(std::string_view lettere);

    // Whether a text of the file is converted from UTF-8: only one with a byte above 0x7F, as a
    // text of ASCII alone is its own conversion. The file's bytes kept in memory are checked at the
    // first such text, which most files never have; a file read from disk is checked when the
    // scan opens it, as its bytes are read then.
    bool Convertito(std::string_view testo) { return !SoloAscii(testo) && FileUtf8(); }
    bool FileUtf8();  // whether the file is UTF-8, found once

    std::string percorso_;
    std::optional<bool> utf8_;  // the file's text is UTF-8: its values are converted
    std::shared_ptr<const std::string> tenuto_;  // the bytes the check is made on, when kept
    bool indicizzato_ = false;  // the lettered slots of the kept bytes' records are indexed
    long dichiarazioni_ = 0;  // the declaration records met
    std::string ripetuta_;    // columns 2-17 of a declaration met again, until the next one
    std::string procedura_;
    std::string dichiarante_;
    std::string dichiaranteSenzaSpazi_;  // Trim(dichiarante_), which the scan never changes
    bool conDichiarante_ = false;
    bool ogniDichiarante_ = false;
    std::string riga_;  // the last record processed, for the reports after the scan
    // How many values each code has in the value log: the next one's key is made from that count
    // (ChiaveValore) instead of being searched along the code's keys.
    ConteggiDellaLista ripetizioni_{ConteggiDeiValori(), Importazione().QuadroElaborato};
    // The last found group of each quadro's letters in the group log, as NuovoGruppo counted it.
    ConteggiDellaLista ultimiGruppi_{ConteggiDeiGruppi(), Importazione().QuadroElaborato};
    long numeroRecord_ = 0;
    long recordPrecedente_ = 0;
    std::string dichiarantePrecedente_;  // the declarant of the previous slot's group
    std::string codicePrecedente_;
    int16_t discostamentoPrecedente_ = 0;
    long gruppoCorrente_ = 0;
    // ChiaveGruppoCorrente's last answer, kept while the letters and the group are the same; and
    // the working text of the keys tried for a new group.
    std::string lettereChiaveGruppo_, chiaveGruppo_;
    long numeroChiaveGruppo_ = -1;
    std::string chiaveNuovoGruppo_;
    // The working text of a new value's key (NuovoValore).
    std::string chiaveValore_;
    // The slot converted from UTF-8, when the file is; the slot as the file holds it when the
    // conversion left out a character its end cut short.
    std::string casellaConvertita_, interrotta_;
    std::string fileStudi_;
    // Whether the map has the quadro of the last letters asked for: the slots of a record are of
    // one quadro, mostly. The answer holds while the map's quadri are the collection it was found
    // in with the same version (a new collection, or any change, takes a version never seen).
    struct QuadroNellaMappa {
        const cGestCollections* quadri = nullptr;
        uint64_t versione = 0;
        char lettere[2] = {0, 0};
        bool esito = false;
    } quadroNellaMappa_;
    bool MappaConQuadro(std::string_view lettere);
};

bool Scansione::MappaConQuadro(std::string_view lettere) {
    const cGestCollections& quadri = *ModContr::Stato().colQuadri;
    QuadroNellaMappa& q = quadroNellaMappa_;
    if (lettere.size() != 2) return quadri.Contiene(lettere);
    if (q.quadri != &quadri || q.versione != quadri.Versione() || lettere[0] != q.lettere[0] || lettere[1] != q.lettere[1]) {
        q = QuadroNellaMappa{&quadri, quadri.Versione(), {lettere[0], lettere[1]}, quadri.Contiene(lettere)};
    }
    return q.esito;
}

long Scansione::NuovoGruppo(std::string_view lettere, const std::string& gruppoMappa, const std::string& cf) {
    auto& log = ModContr::Stato().colGruppiLog;
    // The log refuses a group (its key for description) only when its key is taken: the adding
    // itself passes over the numbers taken since the count was left, none looked up first.
    long& ultimo = ultimiGruppi_.Di(lettere, log);
    long n = ultimo + 1;
    std::shared_ptr<ElementoMappa> e;
    std::string& chiave = chiaveNuovoGruppo_;
    for (;; ++n) {
        AggiungiNumero(chiave.assign(lettere), n);
        if ((e = log->Add(TipoGruppo, chiave, cf, log, chiave))) break;
        if (!log->Contiene(chiave)) return n;  // refused for another reason
    }
    // The groups numbered 1 to n are all there now (those passed over were taken): the count goes
    // on from n, as a count of the log from 1 would find it.
    ultimo = n;
    auto g = std::static_pointer_cast<cGruppo>(e);
    g->GruppoLst = gruppoMappa;
    g->GruppoRif.clear();
    AggiungiNumero(g->GruppoRif, numeroRecord_);
    Ignora([&] {
        DichiarazioneTelematica& d = DichiarazioneCorrente();
        d.NumeroGruppiTrovati(d.NumeroGruppiTrovati() + 1);
    });
    return n;
}

const std::string& Scansione::ChiaveGruppoCorrente(std::string_view lettere) {
    if (numeroChiaveGruppo_ != gruppoCorrente_ || lettereChiaveGruppo_ != lettere) {
        lettereChiaveGruppo_.assign(lettere);
        AggiungiNumero(chiaveGruppo_.assign(lettere), gruppoCorrente_);
        numeroChiaveGruppo_ = gruppoCorrente_;
    }
    return chiaveGruppo_;
}

void Scansione::NuovoValore(const std::string& codice, std::string_view riga, const std::string& gruppo) {
    auto& log = ModContr::Stato().colCampiLog;
    long& ripetizioni = ripetizioni_.Di(codice, log);
    std::string& chiave = chiaveValore_;
    ChiaveValore(chiave, codice, ripetizioni);
    while (!log->Add(TipoCampo, chiave, riga, log, gruppo)) {
        if (!log->Contiene(chiave)) return;
        chiave += 'A';
    }
    ++ripetizioni;
}

bool Scansione::FileUtf8() {
    if (!utf8_) utf8_ = tenuto_ && TestoUtf8Tenuto(tenuto_);
    return *utf8_;
}

void Scansione::Esegui() {
    auto& r = Importazione();
    // 1. - 3. The studies file, the caption and the studies object. The file is written only for
    // the ISA importer, made before the scan when the run acquires studies: a run without one
    // asks nothing of the user's folder.
    if (r.ImportatoreIsa) fileStudi_ = ModContr::ContestoApp().PathUtente() + "studi";
    if (r.Progresso) r.Progresso->Didascalia("Scansione file: " + percorso_);
    FileInEsame(percorso_);
    DichiarazioneInEsame("");
    r.Studi = std::make_shared<cStudi>();
    // The bytes the telematic-file object read when it checked the file, if it kept them.
    const std::shared_ptr<const std::string> tenuto = Telematico().PrendiContenuto(percorso_);
    const OffertaFile offerta(percorso_, tenuto);
    // 4. The progress maximum: one step per slot of the records between header and trailer.
    std::error_code ec;
    const auto dimensione = tenuto ? tenuto->size() : std::filesystem::file_size(percorso_, ec);
    if (r.Progresso) {
        if (!ec && dimensione > 0)
            r.Progresso->NumCampi(static_cast<double>(
                ArrotondaPari((static_cast<double>(dimensione) - DueRecord) / LarghezzaCasella)));
        else
            r.Progresso->NumCampi(1);
    }
    // 5. The records, 1900 characters at a time.
    // A stream only for a file whose bytes were not kept.
    std::optional<std::ifstream> in;
    if (!tenuto) {
        in.emplace(percorso_, std::ios::binary);
        if (!*in) {
            fnSegnalaErrore(ErrFileAssente, "Impossibile aprire il file " + percorso_, StileCritico, kTitolo, "Riga: ");
            return;
        }
    }
    tenuto_ = tenuto;
    indicizzato_ = CaselleConLettere::Indicizzati(tenuto);
    if (!tenuto) utf8_ = TestoUtf8(percorso_);
    // The records read from the file, or looked at in the bytes kept, where they lie.
    std::string record;
    if (!tenuto) record.assign(gesttelem::LunghezzaRecord, ' ');
    std::string_view corrente;
    constexpr auto kLunghezza = static_cast<size_t>(gesttelem::LunghezzaRecord);
    size_t letti = 0;
    const auto prossimo = [&] {
        if (!tenuto) {
            if (!in->read(record.data(), gesttelem::LunghezzaRecord)) return false;
            corrente = record;
            return true;
        }
        if (tenuto->size() - letti < kLunghezza) return false;
        corrente = std::string_view(*tenuto).substr(letti, kLunghezza);
        letti += kLunghezza;
        return true;
    };
    {
        // The group decisions of the slots look the same archive lines up again and again, and
        // lend the descriptors they keep: only the slots read them until a record of another
        // kind, or the scan's end, gives ArchivioCorrente the last one.
        ModContr::RicordoArchivi ricordo;
        ModContr::PrestitoArchivio prestito;
        // Only the reports after the scan name a record, the last one processed: a short read at
        // the end of the file writes over the buffer, the bytes kept stay as they are.
        while (!r.Interrompi && prossimo()) {
            Record(corrente);
            if (!tenuto) riga_ = record;
        }
        if (tenuto) riga_.assign(corrente);
    }
    FineFile();
    DichiarazioneInEsame("");
    // A file of a header and a trailer alone would import nothing without a word.
    if (dichiarazioni_ == 0 && !r.Interrompi)
        Segnala(kTitolo, RigaRapporto{.file = percorso_, .motivo = kNessunaDichiarazione}, StileAvviso);
}

void Scansione::Record(std::string_view record) {
    const char tipo = record[0];
    if (tipo == 'A') return;
    if (tipo == 'B' || (tipo == 'M' && procedura_ == kProceduraDeleghe)) return Dichiarazione(std::string(record));
    if (tipo == 'P' || tipo == 'Q' || tipo == 'R') return Isa(std::string(record));
    if (tipo == 'V' && procedura_ == kProceduraDeleghe) return SezioneF24(std::string(record));
    if (tipo >= 'C' && tipo <= 'Y') return Quadro(record);
}

void Scansione::Dichiarazione(const std::string& record) {
    ModContr::RendiArchivio();
    ++dichiarazioni_;
    numeroRecord_ = recordPrecedente_ = 0;
    const std::string cf = Mid(record, ColonnaCodiceFiscale, LarghezzaCodiceFiscale);
    ripetuta_.clear();
    if (DelDichiarante(record)) {
        const std::string codice = Trim(cf);
        DichiarazioneInEsame(codice);
        // A declarant met again in the run (later in the file, in another file, or the same
        // file under another name) would be merged into the first: its records are passed over
        // up to the next declaration, and said. The F24 delegations of one payer, one "M" record
        // each, are the sections of one declaration of the import, as they always were.
        const PostoDichiarazione qui{percorso_, dichiarazioni_};
        const auto prima = RegistraDichiarante(codice, qui);
        if (prima && procedura_ != kProceduraDeleghe) {
            ripetuta_ = CampoDi(record, ColonnaCodiceFiscale, LarghezzaCodiceFiscale);
            Segnala(kTitolo, RigaDichiarazioneRipetuta(codice, *prima, qui), StileAvviso);
            // The report counts it among the declarations of the run, not imported.
            ApriRiepilogo(codice);
            ChiudiRiepilogo(EsitoDichiarazione::Ripetuta);
        } else {
            Ignora([&] {
                if (!Telematico().DatiDichiarazione(std::string_view(cf))) Routine().AggiungiDichiarante(cf, record, percorso_);
            });
        }
    }
    Ignora([&] { InizializzaStrutture(); });
    Passo(PassoDichiarazione);
}

void Scansione::Isa(const std::string& record) {
    ModContr::RendiArchivio();
    auto& r = Importazione();
    if (r.ImportatoreIsa && DelDichiarante(record) && !DellaRipetuta(record))
        Ignora([&] { AggiungiRecordStudio(*r.Studi, record, CodiceFiscaleDi(record)); });
    Passo(PassoIsa);
}

void Scansione::Quadro(std::string_view record) {
    if (!DelDichiarante(record) || DellaRipetuta(record)) return Passo(PassoQuadroAltrui);
    // 2. - 3. The structures reset and the module number taken from the record.
    Ignora([&] { InizializzaStrutture(); });
    numeroRecord_ = record[0] == 'U' ? numeroRecord_ + 1 : ValInteroCifre(CampoDi(record, ColonnaModulo, LarghezzaModulo));
    Ignora([&] { Telematico().NumeroGruppo(numeroRecord_); });
    Passo(PassoRecordQuadro);
    // 4. The slots.
    auto& r = Importazione();
    const LettereDelQuadro quadro(r.QuadroElaborato);
    // A record is always the full length, which holds every slot.
    const char* const testo = record.data() + (PrimaCasella - 1);
    // Each slot is a step of the progress; the steps of the slots passed over are taken together,
    // before the next slot looked at and at the record's end, as they came.
    size_t dopo = 0;  // the slots before this one, stepped over already
    const auto letta = [&](size_t k) {
        if (r.Progresso) r.Progresso->AggiungiCampi(static_cast<long>(k + 1 - dopo), PassoCasella);
        dopo = k + 1;
        CasellaLetta(record, testo + k * LarghezzaCasella);
    };
    // A slot of another quadro, a blank one among them, is not looked at further (Casella takes
    // only slots of the quadro of the call); most slots of a record are blank. With a quadro
    // named, a slot's letters are one word compared with its letters' word.
    const std::optional<uint16_t> parola = quadro.UnaParola();
    if (indicizzato_ && (!parola || *parola != kBianco)) {
        // Only the record's lettered slots: a blank one is never read (with a quadro named its
        // letters are not blank, with none named blank letters are passed over).
        const size_t n = static_cast<size_t>(record.data() - tenuto_->data()) / static_cast<size_t>(gesttelem::LunghezzaRecord);
        // The slots to read are taken out of the index before any is read, which may let another
        // scan make the index anew.
        uint8_t daLeggere[kCaselle];
        size_t quante = 0;
        const auto [da, a] = CaselleIndicizzate().Di(tenuto_, n, testo);
        for (const auto* v = da; v != a; ++v)
            if (parola ? v->parola == *parola : quadro.Letta(testo + v->k * LarghezzaCasella)) daLeggere[quante++] = v->k;
        for (size_t i = 0; i < quante; ++i) letta(daLeggere[i]);
    } else if (parola) {
        for (size_t k = 0; k < kCaselle; ++k) {
            uint16_t w;
            std::memcpy(&w, testo + k * LarghezzaCasella, 2);
            if (w == *parola) letta(k);
        }
    } else {
        for (size_t k = 0; k < kCaselle; ++k)
            if (quadro.Letta(testo + k * LarghezzaCasella)) letta(k);
    }
    if (r.Progresso) r.Progresso->AggiungiCampi(static_cast<long>(kCaselle - dopo), PassoCasella);
}

void Scansione::CasellaLetta(std::string_view record, const char* inizio) {
    // Looked at where it lies in the record, unless its text is converted; then its letters are
    // the converted ones, which are asked about again. A character the slot's end cut short is
    // left out of the conversion (the report says so once the value is known to be taken).
    std::string_view casella(inizio, static_cast<size_t>(LarghezzaCasella));
    interrotta_.clear();
    if (Convertito(casella)) {
        const size_t coda = CodaInterrotta(casella);
        if (coda > 0) interrotta_.assign(casella);
        casella = casellaConvertita_ = DaUtf8(std::string(casella.substr(0, casella.size() - coda)));
        casellaConvertita_.resize(static_cast<size_t>(LarghezzaCasella), ' ');
        casella = casellaConvertita_;
        if (!DelQuadroElaborato(casella.substr(0, 2))) return;
    }
    Ignora([&] { Casella(record, casella); });
}

void Scansione::Casella(std::string_view record, std::string_view casella) {
    auto& s = ModContr::Stato();
    // A slot is at least as wide as its code.
    const std::string codice(casella.data(), static_cast<size_t>(LarghezzaCodice));
    const std::string_view lettere = casella.substr(0, 2);
    // 4.2 Slots of a quadro the map lacks, of a code the map does not take (those of another
    // quadro were left by Quadro).
    if (!MappaConQuadro(lettere) || !ModContr::EsisteCampoinLst(codice)) return;
    // A value whose last character the slot's end cut short is stored without it.
    if (!interrotta_.empty()) {
        const std::string_view grezzo = std::string_view(interrotta_).substr(static_cast<size_t>(LarghezzaCodice));
        const size_t coda = CodaInterrotta(grezzo);
        std::string leggibile(grezzo.substr(0, grezzo.size() - coda));
        while (!leggibile.empty() && leggibile.back() == ' ') leggibile.pop_back();
        for (size_t k = grezzo.size() - coda; k < grezzo.size(); ++k) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", static_cast<unsigned char>(grezzo[k]));
            leggibile += esc;
        }
        Segnala(kTitolo,
                RigaRapporto{.dichiarazione = CodiceFiscaleDi(record), .campo = codice, .motivo = kCarattereTroncato,
                             .valoreUtf8 = leggibile},
                StileAvviso);
    }
    // 4.3 A value with no target joins the current group without a decision.
    const auto& macro = s.CampoCorrente.Macro();
    bool conDestinazione = false;
    for (int i = 1; !conDestinazione && i <= s.CampoCorrente.NumeroMacro() && i < static_cast<int>(macro.size()); ++i)
        conDestinazione = !StessiByte(macro[static_cast<size_t>(i)], "-1");
    int16_t discostamento = discostamentoPrecedente_;
    if (conDestinazione) {
        // 4.4 The group decision.
        std::string chiaveGruppo = " ";
        const std::string gruppoMappa = ModContr::TrovaArchivioDellaCasella(codice, chiaveGruppo);
        discostamento = s.DiscostamentoCorrente;
        const int16_t inizioRiga = s.CampoCorrente.InizioRiga;
        const DescrittoreArchivio& trovato = ModContr::ArchivioTrovato();
        const auto tipo = trovato.TipoArchivio;
        const auto righe = trovato.RigheElemento();
        std::string proprio;
        const std::string& dichiarante = CodiceFiscaleDi(record, proprio);
        bool nuovo = !StessiByte(lettere, std::string_view(codicePrecedente_).substr(0, 2)) ||
                     numeroRecord_ != recordPrecedente_ || !StessiByte(dichiarante, dichiarantePrecedente_);
        if (!nuovo) {
            bool stesso = true;
            Ignora([&] { stesso = ModContr::StessoGruppo(codicePrecedente_, chiaveGruppo, 0, 0); });
            nuovo = !stesso;
            if (stesso) {
                if (tipo != ArchivioMultiNegativo && righe != 1 &&
                    !StessiByte(VistaMezzo(codicePrecedente_, inizioRiga, 3), VistaMezzo(codice, inizioRiga, 3)))
                    nuovo = true;
                if (discostamento != discostamentoPrecedente_) nuovo = true;
            }
        }
        if (nuovo) gruppoCorrente_ = NuovoGruppo(lettere, gruppoMappa, dichiarante);
        // Mostly the same declarant slot after slot: copied only when it is another.
        if (!StessiByte(dichiarantePrecedente_, dichiarante)) dichiarantePrecedente_ = dichiarante;
    }
    // 4.5 - 4.6
    NuovoValore(codice, casella, ChiaveGruppoCorrente(lettere));
    // The codes are all as wide: written over the previous one.
    if (codicePrecedente_.size() == codice.size()) std::memcpy(codicePrecedente_.data(), codice.data(), codice.size());
    else codicePrecedente_ = codice;
    recordPrecedente_ = numeroRecord_;
    discostamentoPrecedente_ = discostamento;
}

void Scansione::SezioneF24(const std::string& record) {
    ModContr::RendiArchivio();
    auto& s = ModContr::Stato();
    Ignora([&] {
        // 1. - 2. A record of the declarant that the routine classifies, counted.
        if (!DelDichiarante(record) || DellaRipetuta(record)) return;
        const int k = Routine().ClassificaRecordV(record);
        if (k == 0) return;
        ++numeroRecord_;
        Telematico().NumeroGruppo(numeroRecord_);
        const std::string gruppoMappa = kGruppoF24 + std::to_string(k);
        const long n = NuovoGruppo(kGruppoF24, gruppoMappa, CodiceFiscaleDi(record));
        Passo(PassoSezioneF24);
        // 4. The archive of the section's map group.
        auto mappa = s.colGruppi->ItemDi<cGruppo>(gruppoMappa);
        if (!mappa) return;
        ModContr::GetArchivio(1, mappa->RigaLst, s.ArchivioCorrente);
        // 5. The block of the section's map fields, in map order.
        bool nelBlocco = false;
        for (const auto& e : *s.colCampi) {
            auto campo = std::dynamic_pointer_cast<cCampo>(e);
            if (!campo) continue;
            if (campo->GruppoAppartenenza != gruppoMappa) {
                if (nelBlocco) break;
                continue;
            }
            nelBlocco = true;
            Passo(PassoCasella);
            Ignora([&] {
                ModContr::GetCampo(campo->RigaLst, s.CampoCorrente);
                const auto& c = s.CampoCorrente;
                const std::string primo = c.Macro().size() > 1 ? c.Macro()[1] : "";
                if (primo == "*" || primo == "**" || Parte(c.Codici, 0).find("OOOOOO") != std::string::npos) return;
                const std::string codice = c.Codici[0];
                const long inizio = ValIntero(Mid(codice, 3, 4));
                const long lunghezza = ValIntero(Mid(codice, 7, 2));
                std::string testo = Mid(record, inizio, lunghezza);
                if (Convertito(testo)) testo = DaUtf8(testo);
                if (testo.find_first_not_of('0') == std::string::npos || testo.find_first_not_of(' ') == std::string::npos)
                    return;
                // Amounts carry their decimals after a comma.
                std::string valore = codice + testo;
                if (s.ArchivioCorrente.Record)
                    if (::Field* f = s.ArchivioCorrente.Record->Fields().Trova(primo)) {
                        const long d = f->Decimali();
                        if ((f->Tipo() == 5 || f->Tipo() == 7) && d > 0 && d < static_cast<long>(testo.size()))
                            valore = codice + testo.substr(0, testo.size() - static_cast<size_t>(d)) + "," +
                                     testo.substr(testo.size() - static_cast<size_t>(d));
                    }
                NuovoValore(codice, valore, kGruppoF24 + std::to_string(n));
            });
        }
    });
    Passo(PassoFineF24);
}

void Scansione::ConsegnaStudio(const std::string& codiceFiscale) {
    auto& r = Importazione();
    try {
        Variante cf(AnagraficoDi(codiceFiscale));
        Variante anno(static_cast<short>(Telematico().Anno()));
        Variante procedura(r.Procedura);
        Variante file(fileStudi_);
        Variante contesto(std::make_shared<OggettoContesto>(ModContr::Stato().Childapp));
        Variante definitivo(r.Definitivo);
        Oggetto::Argomenti a{cf, anno, procedura, file, contesto, definitivo};
        // The study's writes are kept only when the importer takes it whole.
        InizioDichiarazione();
        try {
            CallByName(r.ImportatoreIsa, "AcquisisciStudi", Oggetto::TipoChiamata::Metodo, a);
            FineDichiarazione(true);
        } catch (...) {
            FineDichiarazione(false);
            throw;
        }
        if (auto c = a[4].RiferimentoCome<OggettoContesto>(); c && c->contesto) ModContr::Stato().Childapp = c->contesto;
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, kTitolo, "Riga: " + riga_);
    }
}

void Scansione::FineFile() {
    auto& r = Importazione();
    if (!r.ImportatoreIsa || !r.Studi) return;
    std::ofstream studio;
    bool aperto = false;
    std::string codiceStudio;
    for (const auto& s : *r.Studi) {
        for (const auto& rec : *s->RecStudi()) {
            const char tipo = rec->Key.empty() ? ' ' : rec->Key[0];
            if (tipo == 'P') {
                if (aperto) {
                    studio.close();
                    ConsegnaStudio(codiceStudio);
                }
                studio.open(fileStudi_, std::ios::binary | std::ios::trunc);
                aperto = static_cast<bool>(studio);
                if (!aperto)
                    fnSegnalaErrore(ErrFileAssente, "Impossibile scrivere il file " + fileStudi_, StileCritico, kTitolo,
                                    "Riga: " + riga_);
                codiceStudio = CodiceFiscaleStudio(s->Key);
            }
            if (aperto && (tipo == 'P' || tipo == 'Q' || tipo == 'R'))
                studio << rec->Key.substr(0, LarghezzaRigaStudio) << "\r\n";
        }
    }
    if (aperto) {
        studio.close();
        if (!codiceStudio.empty()) ConsegnaStudio(codiceStudio);
    }
}

}  // namespace

void DimenticaFileDellUnita() { Utf8DellUnita() = Utf8Tenuto{}; }

std::shared_ptr<const std::string> FileInLettura(const std::string& percorso) {
    const InLettura& l = LetturaCorrente();
    return l.contenuto && l.percorso == percorso ? l.contenuto : nullptr;
}

void ApriFileTelematico(const std::string& percorso) {
    try {
        Scansione(percorso).Esegui();
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, kTitolo, "Riga: ");
    }
}

}  // namespace importazione
