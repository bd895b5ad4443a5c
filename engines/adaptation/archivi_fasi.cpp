// Archive reset, rebuild and copy that open a whole-archive run.
#include "engines/adaptation/archivi_fasi.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engines/adaptation/adeg_interno.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "services/archivi_copia.h"
#include "services/kelmessaggi.h"

namespace fs = std::filesystem;

namespace adeg::fasi {
namespace {

// ---- the office personalisation record ------------------------------------------------------
namespace studio {
inline constexpr int Anno = 97;             // 2-byte integer
inline constexpr int Percentuale = 112;     // 7-byte amount, 5 digits, 2 decimals
inline constexpr int OpzioneStint = 74;     // set blank
inline constexpr int Opzioni[] = {102, 71, 72};  // "1" unless already "1" or "2"
}  // namespace studio

constexpr const char* CartellaSetup = "diz4/arc23";
// Staging folder: CopiaArchivi empties it, fills it from the setup folder, copies from it into
// "diz4", then reads it again as the list of names to keep there.
constexpr const char* CartellaAppoggio = "diz4/idx";

// Compared with the result of Estensione, so every entry must be upper case and start with the
// dot.
const char* const EstensioniFiltro[] = {".DAT", ".IDX", ".LOG", ".INF", ".DEL", ".CIR",
                                        ".CFG", ".TXT", ".740", ".SPI", ".DB"};
constexpr const char* EstensioneArchivio = ".DB";

// The archives whose indexes the rebuild phase checks, by base name in upper case.
const char* const ArchiviRicostruiti[] = {
    "ANAG4", "ANNOT", "BOLLICI", "CCIAA", "COICI", "DEN", "ICI", "PARAM", "QA", "QA1",
    "QAC", "QB", "QC", "QCP", "QE", "QF", "QFAM", "QFC", "QG", "QH",
    "QI", "QI1", "QIQ", "QIVS", "QJ", "QL", "QM", "QMI", "QN", "QP",
    "QR", "QRPROS", "QRQ", "QRX", "QRXVE", "QS", "QT", "QU", "QV", "QVC",
    "QVE", "QW", "RD4COL", "SQ740CC", "SQQOV", "TAB", "TABP", "TSAL", "VEICI", "RD4ESCR",
};
static_assert(sizeof ArchiviRicostruiti / sizeof ArchiviRicostruiti[0] == 50);

// The lambda takes unsigned char because std::toupper is undefined for negative values, which
// accented letters give where char is signed.
std::string Maiuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::string Estensione(const fs::path& p) { return Maiuscolo(p.extension().string()); }

bool NelFiltro(const fs::path& p, bool stretto) {
    const std::string e = Estensione(p);
    if (stretto && (e.empty() || e == ".TXT" || e == ".CIR")) return false;
    if (e.empty()) return true;
    return std::find(std::begin(EstensioniFiltro), std::end(EstensioniFiltro), e) != std::end(EstensioniFiltro);
}

bool Archivio(const fs::path& p) { return Estensione(p) == EstensioneArchivio; }

// The filtered files of a folder of the data root, in name order; sub-folders are never touched.
std::vector<fs::path> FileFiltrati(const std::string& cartella, bool stretto) {
    // The whole list is built before the caller acts on it, so deleting or copying files cannot
    // disturb the directory walk.
    std::vector<fs::path> v;
    auto dir = PercorsoDati(cartella);
    std::error_code ec;
    if (!dir || !fs::is_directory(*dir, ec)) return v;
    for (fs::directory_iterator it(*dir, ec), fine; !ec && it != fine; it.increment(ec))
        if (it->is_regular_file(ec) && NelFiltro(it->path(), stretto)) v.push_back(it->path());
    // directory_iterator gives no fixed order; sorting makes every run handle the files in the
    // same sequence.
    std::sort(v.begin(), v.end());
    return v;
}

// The isam calls name an archive by its path without extension; the folder part is kept.
std::string SenzaEstensione(const fs::path& p) { return (p.parent_path() / p.stem()).string(); }

void MostraFile(const fs::path& p) { sbInviaTesto(Ctx().finestraDichiarante, p.string()); }

// Every record of an open archive in primary order; false when the scan fails.
bool Records(int h, std::vector<std::string>& out) {
    if (isamkey(h, 0) != 0) return false;
    std::string r(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    for (int rc = isamrf(h, r.data(), 0); rc == 0; rc = isamrn(h, r.data(), 0)) out.push_back(r);
    // The loop stops on any non-zero code, so only the end-of-archive error proves that every
    // record was read.
    return get_iserrno() == isam::FineArchivio;
}

// Compares record length, then indexes and their segments position by position: the same indexes
// in another order count as different. The size checks come first, so b is never indexed past its
// end.
bool StessaDefinizione(const DefinizioneArchivio& a, const DefinizioneArchivio& b) {
    if (a.lunghezzaRecord != b.lunghezzaRecord || a.indici.size() != b.indici.size()) return false;
    for (size_t i = 0; i < a.indici.size(); ++i) {
        const auto& x = a.indici[i];
        const auto& y = b.indici[i];
        if (x.duplicati != y.duplicati || x.segmenti.size() != y.segmenti.size()) return false;
        for (size_t s = 0; s < x.segmenti.size(); ++s)
            if (x.segmenti[s].inizio != y.segmenti[s].inizio || x.segmenti[s].lunghezza != y.segmenti[s].lunghezza ||
                x.segmenti[s].tipo != y.segmenti[s].tipo)
                return false;
    }
    return true;
}

// Compares content as the archive engine sees it, definition and records in primary order, instead
// of file bytes. Both archives are held in memory in full while compared.
bool ArchiviUguali(const std::string& a, const std::string& b) {
    int ha = isamoo(a.c_str(), "r", "m");
    int hb = isamoo(b.c_str(), "r", "m");
    // The short circuit matters: Definizione is dereferenced only when both archives are open.
    bool uguali = ha >= 0 && hb >= 0 && StessaDefinizione(*isam::Definizione(ha), *isam::Definizione(hb));
    if (uguali) {
        std::vector<std::string> ra, rb;
        uguali = Records(ha, ra) && Records(hb, rb) && ra == rb;
    }
    if (ha >= 0) isamcl(ha);
    if (hb >= 0) isamcl(hb);
    return uguali;
}

long Dimensione(const std::string& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return -1;
    long n = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    std::fclose(f);
    return n;
}

// An archive is removed through the isam library, any other file directly. A plain file already
// gone gives -1, since fs::remove then returns false.
int Elimina(const fs::path& p) {
    std::error_code ec;
    if (Archivio(p)) return isam::Elimina(SenzaEstensione(p).c_str()) == 0 ? 0 : -1;
    return fs::remove(p, ec) && !ec ? 0 : -1;
}

std::string Cartella(const std::string& relativo) {
    auto p = PercorsoDati(relativo);
    return p ? p->string() : std::string();
}

}  // namespace

// Archives are compared record by record, other files by size alone.
bool CopiaUguale(const std::string& sorgente, const std::string& copia) {
    if (Archivio(sorgente)) return ArchiviUguali(SenzaEstensione(sorgente), SenzaEstensione(copia));
    long a = Dimensione(sorgente);
    // Without the first test two unreadable files would match, as both sizes would be -1.
    return a >= 0 && a == Dimensione(copia);
}

void MostraErroreTrasferimento(const char* file) {
    std::string t = "Si è verificato un errore nella fase di trasferimento dati RPF\n";
    if (file) t += std::string(file) + "\n";
    t += "(verificare lo spazio disponibile su disco) ";
    KelMessaggio(0, 0, 0, TipoMessaggioInfo, t.c_str());
}

// Returns a count whose meaning depends on the mode: files attempted when copying or deleting,
// files found equal when verifying. CopiaArchivi relies on the difference: with 12 files and one
// failed copy, the copy gives 12 and the verification 11.
int OperazioneCartella(int modo, bool stretto, const std::string& sorgente, const std::string& destinazione) {
    // Deleting works on the source folder alone, so its destination may be empty.
    const std::string dest = modo == ModoCancella ? std::string() : Cartella(destinazione);
    if (modo != ModoCancella && dest.empty()) return 0;
    int contati = 0;
    for (const auto& f : FileFiltrati(sorgente, stretto)) {
        MostraFile(f);
        switch (modo) {
            case ModoCopia: {
                int rc = MCopy(f.c_str(), dest.c_str());
                if (rc != 0) {
                    char t[4200];
                    std::snprintf(t, sizeof t, "copia di:%s:errore %d", f.c_str(), rc);
                    errdisp(99, t);
                }
                ++contati;  // counted all the same: the verification tells
                break;
            }
            case ModoVerifica: {
                const std::string copia = dest + "/" + f.filename().string();
                if (!CopiaUguale(f.string(), copia)) {
                    MostraErroreTrasferimento(f.c_str());
                    // Leaves the switch, not the loop: the remaining files are still verified, and
                    // each mismatch shows its own message.
                    break;
                }
                ++contati;
                break;
            }
            case ModoCancella:
                if (Elimina(f) != 0) errdisp(99, ("Impossibile cancellare " + f.string()).c_str());
                ++contati;
                break;
            default: break;
        }
    }
    return contati;
}

// Reads the "redd" record, changes a few fields in place and rewrites it, so the other bytes stay
// as they were.
void AggiornaPersonalizzazione() {
    int h = isamoo("/usr/base/studio", "u", "a");
    if (h < 0) {
        errdisp(2, "/usr/base/studio");
        return;
    }
    std::string r(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    // Four bytes without a terminator; the rest of the buffer stays blank for the key read.
    std::memcpy(r.data(), "redd", 4);
    // With no such record there is nothing to update, and the function ends without a message.
    if (isamrk(h, r.data(), 0) != 0) {
        isamcl(h);
        return;
    }
    stint(AnnoPrecedente, r.data() + studio::Anno);
    cfstore("0.40", r.data(), studio::Percentuale, 7, 5, 5, 2);
    r[studio::OpzioneStint] = ' ';
    // A choice of "1" or "2" is kept; a blank or any other value becomes "1".
    for (int o : studio::Opzioni)
        if (r[o] != '1' && r[o] != '2') r[o] = '1';
    if (isamrw(h, r.data()) != 0)
        errdisp(2, "/usr/base/studio");
    else
        WAggiornaStudio();
    isamcl(h);
}

// Can run on any root, since removing a missing file is no error. "rd4spi23", which
// RicostruisciIndici tests, is not among the names.
void CancellaMarcatoriVecchi() {
    for (const char* f : {"rd4spi01", "rd4ok01", "rd4con01", "rd4ade01.txt", "rd4ade01.txt", "rd4spi02",
                          "rd4ok02", "rd4con02", "rd4ade02.txt", "rd4ade02.txt"})
        RimuoviFile740(f);
}

void RicostruisciIndici() {
    // Once this marker exists in the 740 folder the whole phase is skipped, the "anagra" check
    // included.
    if (fnEsisteFileArchivi("rd4spi23")) return;
    kel32::KelCheck("\\usr\\base\\anagra", "\\usr\\base\\anagra");
    for (const auto& f : FileFiltrati(Cartella740, false)) {
        if (!Archivio(f)) continue;
        // The table is in upper case, so "anag4.db" is looked up as "ANAG4".
        const std::string base = Maiuscolo(f.stem().string());
        if (std::find(std::begin(ArchiviRicostruiti), std::end(ArchiviRicostruiti), base) ==
            std::end(ArchiviRicostruiti))
            continue;
        const std::string nome = SenzaEstensione(f);
        kel32::KelCheck(nome.c_str(), nome.c_str());
    }
}

// Uses the same wide filter as the first copy of CopiaArchivi, so true means that copy has at
// least one file to take; a missing folder gives false.
bool SorgenteSetupPresente() { return !FileFiltrati(CartellaSetup, false).empty(); }

// Works in two stages so that "diz4" is not touched until the staged files have been verified
// against the setup folder. Gives 0, or -1 when a verification count falls short.
int CopiaArchivi() {
    FinestraTesto* fasi = Ctx().finestraFasi;
    // 1-3. the setup archives into the staging folder, verified
    OperazioneCartella(ModoCancella, false, CartellaAppoggio, "");
    sbInviaTesto(fasi, "Copia archivi Setup");
    const int copiati = OperazioneCartella(ModoCopia, false, CartellaSetup, CartellaAppoggio);
    const int verificati = OperazioneCartella(ModoVerifica, false, CartellaSetup, CartellaAppoggio);
    // The zero test is needed because an empty setup folder would give 0 copied and 0 verified,
    // which match.
    if (copiati == 0 || verificati != copiati) {
        MostraErroreTrasferimento(nullptr);
        return -1;
    }
    // 4-5. each archive of "diz4" replaced by its staged copy (one transaction each), verified;
    // only then the files the new year does not have are removed
    sbInviaTesto(fasi, "Copia archivi...");
    const int nuovi = OperazioneCartella(ModoCopia, true, CartellaAppoggio, Cartella740);
    const int buoni = OperazioneCartella(ModoVerifica, true, CartellaAppoggio, Cartella740);
    // Returning here leaves the old files in place: removal starts only when every copy has been
    // verified.
    if (buoni != nuovi) {
        MostraErroreTrasferimento(nullptr);
        return -1;
    }
    sbInviaTesto(fasi, "Cancella archivi...");
    std::set<std::string> tenuti;
    // Names are folded to upper case on both sides, so "Qa.db" in staging keeps "QA.DB" in "diz4".
    for (const auto& f : FileFiltrati(CartellaAppoggio, true)) tenuti.insert(Maiuscolo(f.filename().string()));
    for (const auto& f : FileFiltrati(Cartella740, true)) {
        if (tenuti.count(Maiuscolo(f.filename().string()))) continue;
        MostraFile(f);
        // A file that cannot be deleted is reported, but the result stays 0.
        if (Elimina(f) != 0) errdisp(99, ("Impossibile cancellare " + f.string()).c_str());
    }
    return 0;
}

}  // namespace adeg::fasi
