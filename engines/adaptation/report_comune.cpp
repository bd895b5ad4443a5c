// What the reports share: files, headings, denominations, the progress window, the VAT and
// revenue readers.
#include <cstring>
#include <string>

#include "base/cp1252.h"
#include "base/env.h"
#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/report.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"

namespace adeg::report {
namespace {

// The screen the progress window is centred on (the original's coordinates).
inline constexpr int AltezzaSchermo = 768;
inline constexpr int LarghezzaSchermo = 1024;
inline constexpr int AltezzaFinestra = 75;
inline constexpr int LarghezzaFinestra = 320;

// Width of every amount these readers copy, add or compare; the buffers handed to them as
// `accumulo` must have this many bytes.
inline constexpr int LunghezzaImporto = 7;
// The subjects are read by kind and tax code: the primary key of the archive's definition.
inline constexpr int IndiceSoggettiIva = 0;

namespace soggetto {
inline constexpr int CodiceFiscale = 1;
inline constexpr int Tipo = 95;   // "T" one return, "Q" several modules
}  // namespace soggetto
namespace quadroIva {
inline constexpr int Sezione = 3;        // 2
inline constexpr int Modulo = 5;         // 1
inline constexpr int Totale = 6;         // "T": the module's total
inline constexpr int Importo = 253;      // 7
inline constexpr int CodiceFiscale = 1136;
}  // namespace quadroIva
inline constexpr int ImportoCntiva = 2;

// Revenues read from the quadri: archive, section, number and the amounts added.
struct Ricavo {
    const char* archivio;
    char sezione;
    int numero;
    // Byte offset of a 7-byte amount, so a record must have at least `importo + 7` bytes, which
    // RicaviQuadri checks before adding it.
    int importo;
};
// Each entry is looked up on its own and the ones found are summed, so a declarant with several of
// these quadri gets the total of all of them.
constexpr Ricavo RicaviSingoli[] = {
    {.archivio = "/usr/diz4/qs", .sezione = 'A', .numero = 1, .importo = 452},
    {.archivio = "/USR/DIZ4/QG", .sezione = '1', .numero = 1, .importo = 108},
    {.archivio = "/USR/DIZ4/QE", .sezione = '1', .numero = 1, .importo = 231},
};
constexpr const char* ArchivioLM = "/USR/DIZ4/QCM";
// Six amounts for each record of section '2', 22 bytes apart (36, 58, 80 and so on); all six are
// added for every record of the section.
constexpr int RicaviLMSezione2[] = {36, 58, 80, 102, 124, 146};
constexpr int RicavoLMSezione1 = 33;

// A null `accumulo` means that the caller only wants the found or not found result. The
// destination is also the first operand, so the amount is added in place.
void Somma(char* accumulo, const char* importo) {
    if (accumulo) piu_dec(accumulo, importo, accumulo);
}

// Builds the index 0 key on a blank record and reads it exactly; `r` is the record found only when
// this returns true. The parts of the key are far apart, so the record must reach byte 1152 (1136
// + 16) before they can be written.
bool QuadroIva(int h, std::string& r, char tipo, const char* sezione, char modulo, const char* cf) {
    r.assign(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    if (r.size() < quadroIva::CodiceFiscale + LunghezzaCodice) return false;
    r[0] = tipo;
    std::memcpy(r.data() + quadroIva::Sezione, sezione, 2);
    r[quadroIva::Modulo] = modulo;
    std::memcpy(r.data() + quadroIva::CodiceFiscale, cf, LunghezzaCodice);
    return isamrk(h, r.data(), 0) == 0;
}

// Opens the returns twice because FatturatoIva walks them on `scansione` while it reads single
// records by key on `quadri`; with one handle the keyed read would move the walk. An archive that
// does not open leaves a negative handle, which the readers test for themselves.
ArchiviIva Apri(const char* soggetti, const char* quadri) {
    ArchiviIva a;
    a.soggetti = RED_isamoo(soggetti, "r", "m");
    // Subjects that cannot be set to their index are treated like an archive that did not open, so
    // that no lookup runs on another key.
    if (a.soggetti >= 0 && isamkey(a.soggetti, IndiceSoggettiIva) != 0) {
        isamcl(a.soggetti);
        a.soggetti = -1;
    }
    a.quadri = RED_isamoo(quadri, "r", "m");
    a.scansione = RED_isamoo(quadri, "r", "m");
    return a;
}

}  // namespace

// The empty path is how FileReport says that it has no file; turning it into nullptr sends it down
// the same way as a failed creation.
std::FILE* Crea(const std::string& percorso) { return percorso.empty() ? nullptr : std::fopen(percorso.c_str(), "w"); }

// Only pads: a text longer than `larghezza` is written whole, which is why `resize` is guarded,
// since it would otherwise cut it. With the default width of 0 the text goes out as it is.
void Riga(std::FILE* f, const std::string& testo, int larghezza) {
    std::string t = testo;
    if (static_cast<int>(t.size()) < larghezza) t.resize(static_cast<size_t>(larghezza), ' ');
    std::fputs(t.c_str(), f);
    std::fputc('\n', f);
}

// Adds only the left margin and leaves the right one to Riga. A text of 35 in a width of 80 gets
// (80 - 35) / 2 = 22 blanks before it and 23 after; a text that is too long gets no margin.
void Centrata(std::FILE* f, const std::string& testo, int larghezza) {
    const int n = static_cast<int>(testo.size());
    const int sinistra = n < larghezza ? (larghezza - n) / 2 : 0;
    Riga(f, std::string(static_cast<size_t>(sinistra), ' ') + testo, larghezza);
}

// The conversion comes after the layout because the printf widths count bytes: in CP1252 an
// accented letter is one byte, in UTF-8 it is two, and the columns after it would shift.
void RigaDati(std::FILE* f, const std::string& cp1252) {
    std::fputs(suite::Cp1252ToUtf8(cp1252).c_str(), f);
    std::fputc('\n', f);
}

std::string Trattini(int n) { return std::string(static_cast<size_t>(n), '-'); }

// The record fields have fixed widths and no terminator, so the lengths come from `contalettere`.
// Without a name no blank is added after the surname.
std::string Denominazione(const char* cognome40, const char* nome25) {
    std::string c(cognome40, static_cast<size_t>(contalettere(cognome40, 40)));
    std::string n(nome25, static_cast<size_t>(contalettere(nome25, 25)));
    return n.empty() ? c : c + " " + n;
}

bool PathArcImpostato() { return suite::AmbienteLeggi("PathArc").has_value(); }

// `formato` must take exactly one int; a text beyond 255 bytes is cut.
std::string Formato(const char* formato, int anno) {
    char t[256];
    std::snprintf(t, sizeof t, formato, anno);
    return t;
}

std::string FileReport(const char* percorso, const char* nome740) {
    if (percorso) return percorso;
    auto p = File740(nome740);
    return p ? p->string() : std::string();
}

Avanzamento::Avanzamento(const char* testo) {
    // Row (768 - 75) / 2 = 346 and column (1024 - 320) / 2 = 352, with integer division.
    WfnOpenWin((AltezzaSchermo - AltezzaFinestra) / 2, (LarghezzaSchermo - LarghezzaFinestra) / 2, 3,
               LarghezzaFinestra);
    WPrintat(1, 1, 0, testo);
}

Avanzamento::~Avanzamento() { WfnCloseWin(); }

void MostraReport(const std::string& percorso, int modo, const char* titolo, bool elencato) {
    if (elencato) WKelPrintTextFile(modo, 0, percorso.c_str(), titolo);
}

bool EntroSoglia(const char* totale) {
    // The comparison includes the limit: 170000 exactly is within, 170000.01 is not.
    return cfcmp(totale, DecConst(SogliaFatturato, LunghezzaImporto), 5, LunghezzaImporto) <= 0;
}

ArchiviIva ApriIvaScelta() {
    auto marcatore = PercorsoDati("iva/IVAOK23");
    std::error_code ec;
    // The error code keeps `exists` from throwing; a marker that cannot be checked counts as
    // absent and selects last year's archives.
    if (marcatore && std::filesystem::exists(*marcatore, ec)) return ApriIvaCorrente();
    return Apri("/usr/iva23/aniva11", "/usr/iva23/quadriva");
}

ArchiviIva ApriIvaCorrente() { return Apri("/usr/iva/aniva11", "/usr/iva/quadriva"); }

// Takes a set that is only partly open, and resets each handle to -1 so that a second call closes
// nothing twice.
void ChiudiIva(ArchiviIva& a) {
    for (int* h : {&a.soggetti, &a.quadri, &a.scansione}) {
        if (*h >= 0) isamcl(*h);
        *h = -1;
    }
}

namespace {

// On success `s` holds the whole subject record, from which FatturatoIva reads the kind of return.
// The size check makes sure that byte 95 exists.
bool LeggiSoggetto(const char* anagrafico, const ArchiviIva& a, std::string& s) {
    if (a.soggetti < 0) return false;
    s.assign(static_cast<size_t>(isam::LunghezzaRecord(a.soggetti)), ' ');
    if (s.size() <= soggetto::Tipo) return false;
    s[0] = 'A';
    std::memcpy(s.data() + soggetto::CodiceFiscale, anagrafico + CodiceFiscale, LunghezzaCodice);
    return isamrk(a.soggetti, s.data(), 0) == 0;
}

}  // namespace

bool SoggettoIva(const char* anagrafico, const ArchiviIva& a) {
    std::string s;
    return LeggiSoggetto(anagrafico, a, s);
}

int FatturatoIva(const char* anagrafico, char* accumulo, const ArchiviIva& a) {
    if (a.quadri < 0) return 0;
    const char* cf = anagrafico + CodiceFiscale;
    std::string s;
    if (!LeggiSoggetto(anagrafico, a, s)) return 0;

    char fatturato[LunghezzaImporto] = {};
    int esito = 0;
    std::string r;
    // A single return has its turnover in one record, section "E " of module A. For several
    // modules the totals of section "DA" tell which modules exist, and the "E " amount of each is
    // added.
    if (s[soggetto::Tipo] == 'T') {
        if (QuadroIva(a.quadri, r, 'T', "E ", 'A', cf)) {
            std::memcpy(fatturato, r.data() + quadroIva::Importo, LunghezzaImporto);
            esito = 1;
        }
    } else if (s[soggetto::Tipo] == 'Q' && a.scansione >= 0) {
        std::string m(static_cast<size_t>(isam::LunghezzaRecord(a.scansione)), ' ');
        m[0] = 'Q';
        std::memcpy(m.data() + quadroIva::Sezione, "DA", 2);
        // The blank module letter makes the walk start before the lettered modules of this
        // declarant.
        m[quadroIva::Modulo] = ' ';
        std::memcpy(m.data() + quadroIva::CodiceFiscale, cf, LunghezzaCodice);
        for (int rc = isamrg(a.scansione, m.data(), 0); rc == 0; rc = isamrn(a.scansione, m.data(), 0)) {
            // `isamrg` and `isamrn` go on into other keys, so the walk ends as soon as type, tax
            // code or section changes.
            if (m[0] != 'Q' || std::memcmp(m.data() + quadroIva::CodiceFiscale, cf, LunghezzaCodice) != 0 ||
                std::memcmp(m.data() + quadroIva::Sezione, "DA", 2) != 0)
                break;
            // Rows that are not a module's total are passed over; otherwise a module with several
            // rows would be added several times.
            if (m[quadroIva::Totale] != 'T') continue;
            if (QuadroIva(a.quadri, r, 'Q', "E ", m[quadroIva::Modulo], cf)) {
                piu_dec(fatturato, r.data() + quadroIva::Importo, fatturato);
                esito = 1;
            }
        }
    }
    // The amounts are gathered in `fatturato` first, so `accumulo` is touched once and keeps what
    // the caller already had in it.
    Somma(accumulo, fatturato);
    return esito;
}

void FatturatoContabile(int cntiva, const char* anagrafico, char* accumulo) {
    if (cntiva < 0) return;
    std::string r(static_cast<size_t>(isam::LunghezzaRecord(cntiva)), ' ');
    if (r.size() < ImportoCntiva + LunghezzaImporto) return;
    // The company code is copied as its two raw bytes, since both records hold it in the same
    // form.
    std::memcpy(r.data(), anagrafico + anag4::CodiceAzienda, 2);
    if (isamrk(cntiva, r.data(), 0) == 0) Somma(accumulo, r.data() + ImportoCntiva);
}

bool LeggiQuadro(int h, std::string& buf, const char* cf, char sezione, int numero) {
    buf.assign(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    if (buf.size() < NumeroModulo + 2) return false;
    buf[TipoRecord] = 'A';
    std::memcpy(buf.data() + CodiceFiscale, cf, LunghezzaCodice);
    buf[Sottotipo] = sezione;
    stint(numero < 0 ? 0 : numero, buf.data() + NumeroModulo);
    if (numero >= 0) return isamrk(h, buf.data(), 0) == 0;
    // Kept before the read, which overwrites `buf`. The read finds the first key at or after the
    // one asked for, which may belong to another section or declarant, so the first 18 bytes are
    // compared again.
    const std::string prefisso = buf.substr(0, NumeroModulo);
    return isamrg(h, buf.data(), 0) == 0 && buf.compare(0, NumeroModulo, prefisso) == 0;
}

bool LeggiQuadro(const char* archivio, std::string& buf, const char* cf, char sezione, int numero) {
    int h = isamoo(archivio, "r", "m");
    if (h < 0) return false;
    const bool trovato = LeggiQuadro(h, buf, cf, sezione, numero);
    isamcl(h);
    return trovato;
}

int RicaviQuadri(const char* cf, char* accumulo) {
    int esito = 0;
    std::string r;
    for (const auto& q : RicaviSingoli) {
        if (LeggiQuadro(q.archivio, r, cf, q.sezione, q.numero) && r.size() >= static_cast<size_t>(q.importo + 7)) {
            Somma(accumulo, r.data() + q.importo);
            esito = 1;
        }
    }
    int h = isamoo(ArchivioLM, "r", "m");
    if (h >= 0) {
        // This read also positions the handle, and the `isamrn` of the loop goes on from there.
        if (LeggiQuadro(h, r, cf, '2', -1)) {
            const std::string prefisso = r.substr(0, NumeroModulo);
            do {
                if (r.compare(0, NumeroModulo, prefisso) != 0) break;
                for (int off : RicaviLMSezione2) Somma(accumulo, r.data() + off);
                esito = 1;
            } while (isamrn(h, r.data(), 0) == 0);
        }
        // Comes after the walk of section '2' because it uses the same handle and would move its
        // position.
        if (LeggiQuadro(h, r, cf, '1', 1)) {
            Somma(accumulo, r.data() + RicavoLMSezione1);
            esito = 1;
        }
        isamcl(h);
    }
    return esito;
}

}  // namespace adeg::report
