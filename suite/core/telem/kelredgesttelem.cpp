#include "telem/kelredgesttelem.h"

#include <fcntl.h>
#include <unistd.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <memory>
#include <mutex>

#include "base/release.h"
#include "com/registro.h"
#include "isam/isam.h"
#include "isam/note.h"
#include "kel32/kel32.h"
#include "records/firma_file.h"
#include "services/campi_unica.h"
#include "services/messaggi.h"

namespace fs = std::filesystem;

namespace gesttelem {

namespace {

// Columns of the records, from 0.
constexpr size_t FineDati = 1898;      // columns 1899-1900 hold CR LF
constexpr size_t InizioFornitura = 15;  // columns 16-20 of the header
constexpr size_t LarghezzaFornitura = 5;
constexpr size_t InizioModulo = 17;  // columns 18-25 of a quadro record
constexpr size_t LarghezzaModulo = 8;
constexpr long LarghezzaCodiceFiscale = 16;

// Fields of the header record, laid as in the shared register.
constexpr int PosCodiceDitta = 1;
constexpr int PosCodiceFiscale = 3;

std::string Trim(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

bool Cifre(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Whether a record of that type, in a file of that supply, carries a module number.
bool RecordDiQuadro(char tipo, bool f24) {
    if (tipo < 'C' || tipo > 'Y') return false;
    if (tipo == 'P' || tipo == 'Q' || tipo == 'R' || tipo == 'U') return false;
    return !(f24 && (tipo == 'M' || tipo == 'V'));
}

bool LeggibileComeFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    return static_cast<bool>(in);
}

void Rifiuta(const std::string& percorso) {
    suite::MostraMessaggio(std::string(TestoFileCorrotto) + "\n" + percorso, suite::Pulsanti::OK,
                           suite::Icona::Esclamazione, "Attenzione!!");
}

}  // namespace

namespace {

// A file of more than this is checked record by record and not kept: the scan reads it again.
constexpr uintmax_t kMassimoTenuto = 64u << 20;
// A file is read this many records at a time, into room on the stack (30 KB): a declarant's
// return of a few records comes in one read.
constexpr size_t kRecordPerBlocco = 16;

// A file opened for reading, closed with it.
class Lettura {
public:
    explicit Lettura(const char* percorso) : fd_(::open(percorso, O_RDONLY | O_CLOEXEC)) {}
    ~Lettura() {
        if (fd_ >= 0) ::close(fd_);
    }
    Lettura(const Lettura&) = delete;
    Lettura& operator=(const Lettura&) = delete;
    bool Aperta() const { return fd_ >= 0; }
    // Exactly `n` bytes into `dove`; false at an error or an end of file before them.
    bool Leggi(char* dove, size_t n) {
        while (n > 0) {
            const ssize_t letti = ::read(fd_, dove, n);
            if (letti < 0 && errno == EINTR) continue;
            if (letti <= 0) return false;
            dove += letti;
            n -= static_cast<size_t>(letti);
        }
        return true;
    }

private:
    int fd_;
};

// The room of the bytes kept, handed back when their last holder lets them go, and given to the
// next file kept: one declarant's file after another takes the room of one before it instead of
// making and freeing room of its size each time. Only room of up to 1 MB (a few hundred records,
// one declarant's return) is kept, and one room at a time.
constexpr size_t kMassimoScorta = 1u << 20;
std::mutex& MutexScorta() {
    static auto* m = new std::mutex;
    return *m;
}
std::unique_ptr<std::string>& Scorta() {
    static auto* s = new std::unique_ptr<std::string>;
    return *s;
}
// The text the bytes kept are read into: the room handed back, or a new one.
std::unique_ptr<std::string> PrendiScorta() {
    const std::lock_guard<std::mutex> blocco(MutexScorta());
    std::unique_ptr<std::string> s = std::move(Scorta());
    return s ? std::move(s) : std::make_unique<std::string>();
}
void RendiScorta(std::string* s) {
    std::unique_ptr<std::string> reso(s);
    if (reso->capacity() > kMassimoScorta) return;
    const std::lock_guard<std::mutex> blocco(MutexScorta());
    Scorta().swap(reso);
}

// The lowest byte of the `n` (at least 32) bytes at `p`, 32 at a time, where the processor has
// the instructions for it.
#if defined(__x86_64__) && defined(__GNUC__)
#define REDDITI_MINIMO_AVX2 1
[[gnu::target("avx2")]] unsigned char MinimoAvx2(const char* p, size_t n) {
    // The blocks of 32 from `p`, and the last 32 bytes, which may overlap the blocks before them
    // and so stand for the bytes left over.
    const auto* blocchi = reinterpret_cast<const __m256i*>(p);
    __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + n - 32));
    const size_t interi = n / 32;
    size_t k = 0;
    for (; k + 4 <= interi; k += 4) {
        const __m256i a = _mm256_min_epu8(_mm256_loadu_si256(blocchi + k), _mm256_loadu_si256(blocchi + k + 1));
        const __m256i b = _mm256_min_epu8(_mm256_loadu_si256(blocchi + k + 2), _mm256_loadu_si256(blocchi + k + 3));
        m = _mm256_min_epu8(m, _mm256_min_epu8(a, b));
    }
    for (; k < interi; ++k) m = _mm256_min_epu8(m, _mm256_loadu_si256(blocchi + k));
    __m128i h = _mm_min_epu8(_mm256_castsi256_si128(m), _mm256_extracti128_si256(m, 1));
    h = _mm_min_epu8(h, _mm_srli_si128(h, 8));
    h = _mm_min_epu8(h, _mm_srli_si128(h, 4));
    h = _mm_min_epu8(h, _mm_srli_si128(h, 2));
    h = _mm_min_epu8(h, _mm_srli_si128(h, 1));
    return static_cast<unsigned char>(_mm_cvtsi128_si32(h) & 0xFF);
}
#endif

// Whether the record's data (the columns before its CR LF) hold a CR or an LF. Every record of a
// file is looked at whole before the import: where the processor can, the data is first brought
// down to its lowest byte in one pass, and only data with a byte no higher than CR (none in an
// Agency's file) is searched for the two, one after the other.
bool CapoRigaNeiDati(std::string_view r) {
    static_assert(FineDati >= 32);
#if defined(REDDITI_MINIMO_AVX2)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && MinimoAvx2(r.data(), FineDati) > '\r') return false;
#endif
    return std::min(r.find('\r'), r.find('\n')) < FineDati;
}

// One record of a file of `n`, the `i`-th from 0, as FileBenFormato wants it; the header tells
// `f24`.
bool RecordBuono(std::string_view r, uintmax_t i, uintmax_t n, bool& f24) {
    if (r[FineDati] != '\r' || r[FineDati + 1] != '\n') return false;
    if (CapoRigaNeiDati(r)) return false;
    if (i == 0) {
        if (r[0] != 'A') return false;
        f24 = r.compare(InizioFornitura, 3, "F24") == 0;
    }
    if (i + 1 == n && r[0] != 'Z') return false;
    return !RecordDiQuadro(r[0], f24) || Cifre(r.substr(InizioModulo, LarghezzaModulo));
}

// The check of FileBenFormato over a file whose stat is `firma`; a file it accepts that is small
// enough is left in `tenuto` (when given), so that a run does not open and read it again.
bool Controlla(const char* file, const records::FirmaFile& firma, std::shared_ptr<const std::string>* tenuto) {
    if (!firma.regolare) return false;
    const auto dimensione = static_cast<uintmax_t>(firma.dimensione);
    if (dimensione == 0 || dimensione % LunghezzaRecord != 0) return false;
    Lettura in(file);
    if (!in.Aperta()) return false;
    const uintmax_t n = dimensione / LunghezzaRecord;
    bool f24 = false;
    if (tenuto && dimensione <= kMassimoScorta) {
        // A file kept of up to the room handed back: read at once into that room (written over,
        // only what it lacks of the file's size cleared first) and checked where it lies.
        std::unique_ptr<std::string> intero = PrendiScorta();
        intero->resize(static_cast<size_t>(dimensione));
        if (!in.Leggi(intero->data(), intero->size())) {
            RendiScorta(intero.release());
            return false;
        }
        const std::string_view tutto(*intero);
        for (uintmax_t i = 0; i < n; ++i)
            if (!RecordBuono(tutto.substr(static_cast<size_t>(i) * LunghezzaRecord, LunghezzaRecord), i, n, f24)) {
                RendiScorta(intero.release());
                return false;
            }
        *tenuto = std::shared_ptr<const std::string>(intero.release(), [](const std::string* s) {
            // Made as a text that can change (PrendiScorta): its room is handed back as such.
            RendiScorta(const_cast<std::string*>(s));
        });
        return true;
    }
    // Read a block of records at a time; the records of a file kept are taken into room made
    // for the whole file at once and not cleared first (a text of the file's size would be filled
    // with zeros only to be written over).
    const bool tieni = tenuto && dimensione <= kMassimoTenuto;
    char blocco[kRecordPerBlocco * LunghezzaRecord];
    std::string intero;
    if (tieni) intero.reserve(static_cast<size_t>(dimensione));
    for (uintmax_t i = 0; i < n; ++i) {
        const size_t nelBlocco = static_cast<size_t>(i % kRecordPerBlocco);
        if (nelBlocco == 0) {
            const auto daLeggere = static_cast<size_t>(std::min<uintmax_t>(kRecordPerBlocco, n - i)) * LunghezzaRecord;
            if (!in.Leggi(blocco, daLeggere)) return false;
        }
        const std::string_view r(blocco + nelBlocco * LunghezzaRecord, LunghezzaRecord);
        if (tieni) intero.append(r);
        if (!RecordBuono(r, i, n, f24)) return false;
    }
    if (tieni) *tenuto = std::make_shared<const std::string>(std::move(intero));
    return true;
}

bool Controlla(const char* file, std::shared_ptr<const std::string>* tenuto) {
    const auto firma = records::FirmaDi(file);
    return firma && Controlla(file, *firma, tenuto);
}

// The last file ApriFile accepted and kept, of any object of this process: the individual return
// imports one declarant's file in one run per quadro, each with an object of its own, and the
// file checked for the first run is the same for the others. It stands for the file while the
// file's stat is the one taken before it was read, and only when the file had then not changed
// for long enough that any later change gives it another stat. Only a file of up to 1 MB (a few
// hundred records, one declarant's return) is held past the run that read it.
constexpr size_t kMassimoRicordato = 1u << 20;
struct FileAccettato {
    std::string percorso;
    records::FirmaFile firma;
    std::shared_ptr<const std::string> contenuto;
};
std::mutex& MutexAccettato() {
    static auto* m = new std::mutex;
    return *m;
}
std::optional<FileAccettato>& UltimoAccettato() {
    static auto* u = new std::optional<FileAccettato>;
    return *u;
}

// The bytes of the well-formed file at `percorso` when they are kept (empty for a larger one),
// nullopt for a file refused.
std::optional<std::shared_ptr<const std::string>> ControllaTenendo(const std::string& percorso) {
    const auto firma = records::FirmaDi(percorso.c_str());
    if (!firma) return std::nullopt;
    {
        const std::lock_guard<std::mutex> blocco(MutexAccettato());
        const auto& u = UltimoAccettato();
        if (u && u->percorso == percorso && u->firma == *firma) return u->contenuto;
    }
    // Whether the file can be known again by its stat, asked before it is read.
    const bool stabile = records::Stabile(*firma);
    std::shared_ptr<const std::string> tenuto;
    if (!Controlla(percorso.c_str(), *firma, &tenuto)) return std::nullopt;
    if (!tenuto) return tenuto;
    const std::lock_guard<std::mutex> blocco(MutexAccettato());
    if (stabile && tenuto->size() <= kMassimoRicordato)
        UltimoAccettato() = FileAccettato{percorso, *firma, tenuto};
    else if (UltimoAccettato() && UltimoAccettato()->percorso == percorso)
        UltimoAccettato().reset();
    return tenuto;
}

std::optional<std::string> FornituraDiTestata(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string r(LunghezzaRecord, '\0');
    if (!in.read(r.data(), LunghezzaRecord)) return std::nullopt;
    return Trim(std::string_view(r).substr(InizioFornitura, LarghezzaFornitura));
}

}  // namespace

bool FileBenFormato(const fs::path& file) { return Controlla(file.c_str(), nullptr); }

std::optional<std::string> CodiceFornitura(const fs::path& file) {
    if (!FileBenFormato(file)) return std::nullopt;
    return FornituraDiTestata(file);
}

int AnnoDaFornitura(std::string_view fornitura) {
    if (fornitura.size() >= 5 && Cifre(fornitura.substr(3, 2)))
        return 2000 + std::stoi(std::string(fornitura.substr(3, 2))) - 1;
    return rilascio::AnnoImposta;
}

namespace {

template <size_t N>
const MappeFornitura* RigaDi(const MappeFornitura (&tabella)[N], std::string_view fornitura) {
    for (const auto& riga : tabella)
        if (fornitura.substr(0, 3) == riga.fornitura) return &riga;
    return nullptr;
}

template <size_t N>
std::vector<std::string> MappeDa(const MappeFornitura (&tabella)[N], std::string_view fornitura) {
    std::vector<std::string> mappe{""};
    if (const MappeFornitura* riga = RigaDi(tabella, fornitura)) {
        mappe.emplace_back(riga->mappa1);
        if (*riga->mappa2) mappe.emplace_back(riga->mappa2);
    }
    return mappe;
}

// Whether `mappe` is what MappeDa gives for the supply, asked without making it.
template <size_t N>
bool SonoMappeDi(const std::vector<std::string>& mappe, const MappeFornitura (&tabella)[N], std::string_view fornitura) {
    const MappeFornitura* riga = RigaDi(tabella, fornitura);
    if (!riga) return mappe.size() == 1 && mappe[0].empty();
    const size_t n = *riga->mappa2 ? 3 : 2;
    return mappe.size() == n && mappe[0].empty() && mappe[1] == riga->mappa1 && (n == 2 || mappe[2] == riga->mappa2);
}

// How much of an XML file is searched for its supply code.
constexpr size_t TestaXml = 64 * 1024;
constexpr const char* kCodiceFornitura = "CodiceFornitura";

}  // namespace

std::vector<std::string> MappeDi(std::string_view fornitura) { return MappeDa(MappeImportazione, fornitura); }
std::vector<std::string> MappeXmlDi(std::string_view fornitura) { return MappeDa(MappeImportazioneXml, fornitura); }

std::optional<std::string> CodiceFornituraXml(const fs::path& file) {
    if (!LeggibileComeFile(file)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string testa(TestaXml, '\0');
    in.read(testa.data(), static_cast<std::streamsize>(testa.size()));
    testa.resize(static_cast<size_t>(in.gcount()));
    const std::string_view t(testa);
    const size_t n = std::char_traits<char>::length(kCodiceFornitura);
    for (size_t i = t.find(kCodiceFornitura); i != std::string_view::npos; i = t.find(kCodiceFornitura, i + n)) {
        size_t j = i + n;
        std::string_view valore;
        if (j < t.size() && t[j] == '>') {
            // An element: its text, up to the next tag.
            const size_t fine = t.find('<', j + 1);
            if (fine == std::string_view::npos) break;
            valore = t.substr(j + 1, fine - j - 1);
        } else {
            // An attribute: name, "=", a quoted value.
            while (j < t.size() && t[j] == ' ') ++j;
            if (j >= t.size() || t[j] != '=') continue;
            ++j;
            while (j < t.size() && t[j] == ' ') ++j;
            if (j >= t.size() || (t[j] != '"' && t[j] != '\'')) continue;
            const size_t fine = t.find(t[j], j + 1);
            if (fine == std::string_view::npos) break;
            valore = t.substr(j + 1, fine - j - 1);
        }
        const std::string codice = Trim(valore);
        if (!codice.empty()) return codice;
    }
    return std::nullopt;
}

namespace {

// The last answer the register gave inside a write transaction of this process on it (a common
// batch that wrote it, as a declaration imported in several runs does in its first run): while
// that transaction is still open and nothing was written to the register since, no one else can
// have changed it (the transaction holds its write lock), so the same key has the same answer.
// Each run of the declaration asks it again.
struct UltimoCodice {
    std::string chiave;  // the tax code as the key lays it
    long codice = 0;
    isam::MomentoScrittura momento;
};

bool StessoMomento(const isam::MomentoScrittura& a, const isam::MomentoScrittura& b) {
    return a.transazione != 0 && a.transazione == b.transazione && a.modifiche == b.modifiche;
}

UltimoCodice& Ultimo() {
    thread_local UltimoCodice ultimo;
    return ultimo;
}

// Whether the register's primary key is the one CodiceDittaDi reads by: the record type, then the
// tax code, both text.
bool ChiaveDelRegistro(int h) {
    const DefinizioneArchivio* d = isam::Definizione(h);
    if (!d || d->indici.empty() || d->indici[0].segmenti.size() != 2) return false;
    const std::vector<SegmentoChiave>& s = d->indici[0].segmenti;
    return s[0].inizio == static_cast<int>(unica::AUTR) && s[0].lunghezza == 1 && s[0].tipo == 0 &&
           s[1].inizio == static_cast<int>(unica::AUCODFI) &&
           s[1].lunghezza == static_cast<int>(unica::LarCodiceFiscale) && s[1].tipo == 0;
}

}  // namespace

void CodiceDittaAggiunto(int h, std::string_view record) {
    UltimoCodice& ultimo = Ultimo();
    ultimo.momento = {};
    // The record a read by its key would give, once nothing else was written: a subject's record
    // of the register whose key is the one read by.
    if (record.size() < unica::AUCODFI + unica::LarCodiceFiscale || record[unica::AUTR] != unica::TipoContribuente ||
        static_cast<size_t>(isam::LunghezzaRecord(h)) < unica::AUCODFI + unica::LarCodiceFiscale || !ChiaveDelRegistro(h))
        return;
    ultimo.chiave.assign(record.substr(unica::AUCODFI, unica::LarCodiceFiscale));
    ultimo.codice = ldint(record.data() + unica::AUCODNO);
    ultimo.momento = isam::Momento(h);
}

long CodiceDittaDi(std::string_view codiceFiscale) {
    try {
        // Read-only: a register that is not there is not created. Read straight by its key ("A"
        // and the tax code, the register's first index) at the offsets the register's file keeps
        // (campi_unica.h), as the service jobs read it: every declaration a file registers reads
        // it, and the descriptor's reading, a record laid out and its fields looked up by name
        // cost more than the read itself.
        FileIsam file;
        if (!file.Open("/usr/base/unica", 1, 1)) return 0;
        const int lunghezza = file.LunghezzaRecord();
        if (lunghezza < static_cast<int>(unica::AUCODFI + unica::LarCodiceFiscale)) return 0;
        // The key laid as a text field takes the code (blanks after a shorter one, a longer one
        // cut), in room of the thread that the record found is read into.
        thread_local std::string immagine;
        immagine.assign(static_cast<size_t>(lunghezza), ' ');
        immagine[unica::AUTR] = unica::TipoContribuente;
        const std::string_view cf = codiceFiscale.substr(0, unica::LarCodiceFiscale);
        immagine.replace(unica::AUCODFI, cf.size(), cf);
        const std::string_view chiave(immagine.data() + unica::AUCODFI, unica::LarCodiceFiscale);
        UltimoCodice& ultimo = Ultimo();
        const isam::MomentoScrittura momento = isam::Momento(file.Handle());
        if (StessoMomento(momento, ultimo.momento) && ultimo.chiave == chiave) return ultimo.codice;
        // Nothing is kept until the reading has been made and is kept whole.
        ultimo.momento = {};
        ultimo.chiave.assign(chiave);
        const bool trovato = isamrk(file.Handle(), immagine.data(), 0) == 0;
        const long codice = trovato ? ldint(immagine.data() + unica::AUCODNO) : 0;
        // Only a reading that found the record, or found it missing, is an answer to keep.
        ultimo.momento = trovato || get_iserrno() == isam::ChiaveNonTrovata ? momento : isam::MomentoScrittura{};
        ultimo.codice = codice;
        file.Close();
        return codice;
    } catch (const std::exception&) {
        // a register that cannot be read gives no company code, as a missing one does
        return 0;
    }
}

DichiarazioneSuite::DichiarazioneSuite(std::string codiceFiscale) : codiceFiscale_(std::move(codiceFiscale)) {
    // A field added in code keeps its place while others are added after it: the two are set
    // through what Add gives back, with no search of the list by name.
    Field& ditta = anagrafico_.Fields().Add("AUCODNO", 1, PosCodiceDitta, 2, 4, 0);
    Field& fiscale =
        anagrafico_.Fields().Add("AUCODFI", 0, PosCodiceFiscale, LarghezzaCodiceFiscale, LarghezzaCodiceFiscale, 0);
    fiscale.SetValue(codiceFiscale_);
    ditta.SetValue(CodiceDittaDi(Trim(codiceFiscale_)));
}

std::string DichiarazioneSuite::RegimeModulo(long modulo) const {
    auto it = regimeModulo_.find(modulo);
    return it == regimeModulo_.end() ? std::string() : it->second;
}

std::string DichiarazioneSuite::LiquidazioneModulo(long modulo) const {
    auto it = liquidazioneModulo_.find(modulo);
    return it == liquidazioneModulo_.end() ? std::string() : it->second;
}

FileTelematicoSuite::FileTelematicoSuite() : anno_(rilascio::AnnoImposta) {}

DichiarazioneTelematica* FileTelematicoSuite::DatiDichiarazione(long chiave) {
    if (chiave != -1 || corrente_ < 1 || corrente_ > NumeroDichiarazioni()) return nullptr;
    return dichiarazioni_[static_cast<size_t>(corrente_ - 1)].get();
}

DichiarazioneTelematica* FileTelematicoSuite::DatiDichiarazione(std::string_view codiceFiscale) {
    auto it = perCodice_.find(Trim(codiceFiscale));
    return it == perCodice_.end() ? nullptr : dichiarazioni_[it->second].get();
}

void FileTelematicoSuite::NuovaImportazione(bool& nuova) {
    if (!nuova) return;
    dichiarazioni_.clear();
    perCodice_.clear();
    corrente_ = 0;
    numeroGruppo_ = 0;
    anno_ = rilascio::AnnoImposta;
    modello_.clear();
    mappe_.assign(1, "");
    aperto_.reset();
}

std::shared_ptr<const std::string> FileTelematicoSuite::PrendiContenuto(const std::string& percorso) {
    if (!aperto_ || aperto_->percorso != percorso) return nullptr;
    std::shared_ptr<const std::string> c = std::move(aperto_->contenuto);
    aperto_.reset();
    return c;
}

void FileTelematicoSuite::DimenticaDichiarazioni() {
    dichiarazioni_.clear();
    perCodice_.clear();
    corrente_ = 0;
}

DichiarazioneTelematica& FileTelematicoSuite::AggiungiDichiarazione(std::string_view codiceFiscale) {
    dichiarazioni_.push_back(std::make_unique<DichiarazioneSuite>(std::string(codiceFiscale)));
    perCodice_.emplace(Trim(dichiarazioni_.back()->CodiceFiscale()), dichiarazioni_.size() - 1);
    corrente_ = NumeroDichiarazioni();
    return *dichiarazioni_.back();
}

bool FileTelematicoSuite::ApriFile(const std::string& percorso, bool primoFile) {
    // The bytes kept are those of the file this call accepts, or none.
    aperto_.reset();
    // The XML files are read by the XML import; here they only have to be there.
    if (xml_) {
        if (!LeggibileComeFile(percorso)) {
            Rifiuta(percorso);
            return false;
        }
        if (primoFile) {
            modello_ = CodiceFornituraXml(percorso).value_or("");
            anno_ = AnnoDaFornitura(modello_);
            mappe_ = MappeXmlDi(modello_);
        }
        return true;
    }
    // Checked and, when it is small enough, read once: the scan of the run takes the bytes.
    const auto tenuto = ControllaTenendo(percorso);
    std::optional<std::string> fornitura;
    if (tenuto)
        fornitura = !*tenuto ? FornituraDiTestata(percorso)
                             : Trim(std::string_view(**tenuto).substr(InizioFornitura, LarghezzaFornitura));
    if (!fornitura) {
        Rifiuta(percorso);
        return false;
    }
    if (*tenuto) aperto_ = {percorso, *tenuto};
    if (primoFile) {
        modello_ = *fornitura;
        anno_ = AnnoDaFornitura(modello_);
        mappe_ = MappeDi(modello_);
    }
    return true;
}

void FileTelematicoSuite::ImpostaRegime(std::string_view /*regime*/) {
    // Asked at every declaration: the maps are mostly those already named.
    if (xml_ ? SonoMappeDi(mappe_, MappeImportazioneXml, modello_) : SonoMappeDi(mappe_, MappeImportazione, modello_))
        return;
    mappe_ = xml_ ? MappeXmlDi(modello_) : MappeDi(modello_);
}

}  // namespace gesttelem

void RegistraClassi_KelRedGestTelem() {
    suite::RegistraClasse(gesttelem::ProgIdFileTelematico,
                          [] { return std::make_shared<gesttelem::FileTelematicoSuite>(); });
}
