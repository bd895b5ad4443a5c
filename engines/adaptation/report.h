#pragma once
// The text reports of the library and the VAT and revenue readers they share.
//
// Report files are UTF-8 text, one line per "\n": the headings are the library's own texts,
// the declarants' data (CP1252 in the records) is laid out at the widths of each line format
// and then converted. A report that cannot be created is skipped; the progress window
// "Attenzione!!" shows what is being worked on.
//
// Archives the readers rely on (outside this system; their layouts are the suite's, positions
// are byte offsets):
//   VAT subjects "/usr/iva/aniva11" (or "/usr/iva23/aniva11"): index 0 holds the kind "A" at 0
//     and the tax code at 1 (16), as the archive's one definition has them (descriptor
//     "ivaanag"); the kind of return at 95 ("T" single, "Q" several modules).
//   VAT returns "/usr/iva/quadriva" (or "/usr/iva23/quadriva"): index 0 holds the type at 0, the
//     tax code at 1136 (16), the section at 3 (2) and the module letter at 5; byte 6 "T" marks a
//     module's total; the amount at 253 (7).
//   accounting VAT totals "/usr/diz4/cntiva": index 0 the company code (2-byte integer at 0);
//     the amount at 2 (7).
//   quadro archives "/usr/diz4/q..": index 0 "A", tax code, section at 17, 2-byte number at 18;
//     "/usr/diz4/qn": "A", tax code, 2-byte integer 0 at 17, record letter at 19.
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/adaptation/adeg_interno.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg::report {

// ---- files and layout ------------------------------------------------------------------------
// The file opened for writing ("w", emptied); nullptr when it cannot be made.
std::FILE* Crea(const std::string& percorso);
// A heading line padded with blanks to `larghezza`, or centred in it.
void Riga(std::FILE* f, const std::string& testo, int larghezza = 0);
void Centrata(std::FILE* f, const std::string& testo, int larghezza);
// A data line laid out in CP1252 (the record's bytes), written as UTF-8 with its line break.
void RigaDati(std::FILE* f, const std::string& cp1252);
std::string Trattini(int n);
// The denomination: the surname up to its last letter, one blank, the name.
std::string Denominazione(const char* cognome40, const char* nome25);
// "PathArc" is set (the report routines give 1 when it is not).
bool PathArcImpostato();
// A text with the year in it ("Elaborazione Proroga Versamenti %d").
std::string Formato(const char* formato, int anno);
// The report's file: the caller's path, or the file of that name in the 740 folder ("" when it
// cannot be had).
std::string FileReport(const char* percorso, const char* nome740);

// Calls `f(record)` for every declarant of kind "A" of the open "/usr/diz4/anag4" (handle `h`)
// in company-code order (key order 3).
template <typename F>
void PerOgniDichiarante(int h, F&& f) {
    if (h < 0 || isamkey(h, anag4::IndiceCodiceAzienda) != 0) return;
    std::string a(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    if (a.size() < LunghezzaQuadro) return;
    a[TipoRecord] = 'A';
    stint(0, a.data() + anag4::CodiceAzienda);
    // One declarant's opening after the other over the same archives: their paths are looked at
    // once, and their read transactions wait for the next declarant's while nothing changes.
    isam::LottoLetture lotto;
    for (int rc = isamrg(h, a.data(), 0); rc == 0 && a[TipoRecord] == 'A'; rc = isamrn(h, a.data(), 0))
        f(a.data());
}

// The progress window of the reports: 320 wide, centred, one text, open while the object
// lives, so that a walk that ends early (an error of the archives or of the return object)
// leaves no window behind.
class Avanzamento {
public:
    explicit Avanzamento(const char* testo);
    ~Avanzamento();
    Avanzamento(const Avanzamento&) = delete;
    Avanzamento& operator=(const Avanzamento&) = delete;
};

// Shows a report the library wrote in the suite's text viewer (`modo` 2064 or 2068) under its
// title, when it lists at least one declarant: a report with its heading alone says nothing
// and is not shown.
void MostraReport(const std::string& percorso, int modo, const char* titolo, bool elencato);

// The titles the viewer gives the reports.
inline constexpr const char* TitoloReportDeduzioni = "Deduzioni forfetarie degli autotrasportatori (RF55 e RG22)";
inline constexpr const char* TitoloReportRiconfermaRU = "Quadro RU da riconfermare (crediti dai moduli contabili)";
inline constexpr const char* TitoloReportUCC = "Versamenti con F24 ELIDE (RQ101): quadri UCC e UVR da riconfermare";
inline constexpr const char* TitoloReportProroga = "Proroga dei versamenti: quadri dei versamenti da riconfermare";
inline constexpr const char* TitoloListaIsa = "Soggetti ISA: acconti da verificare";
inline constexpr const char* TitoloReportIIACC = "Proroga dei secondi acconti";
inline constexpr const char* TitoloListaRU = "Quadro RU: dati da verificare";

// ---- amounts ---------------------------------------------------------------------------------
inline constexpr const char* SogliaFatturato = "170000";  // within: not greater
inline constexpr const char* SogliaAccontiIsa = "207";    // qualifies: 207 or more
// `totale` (7-byte amount) is within 170000.
bool EntroSoglia(const char* totale);

// ---- readers ---------------------------------------------------------------------------------
// The three VAT handles: the subjects (index 2), the returns read by key, the returns scanned.
struct ArchiviIva {
    int soggetti = -1;
    int quadri = -1;
    int scansione = -1;
};
// The current set when "iva/IVAOK23" exists under the data root, else last year's ("iva23").
ArchiviIva ApriIvaScelta();
ArchiviIva ApriIvaCorrente();
void ChiudiIva(ArchiviIva& a);
// The VAT turnover of the declarant of the anagraphic record (tax code at 1): 1 when the VAT
// archives have it (added into `accumulo`, a 7-byte amount, when given), else 0.
int FatturatoIva(const char* anagrafico, char* accumulo, const ArchiviIva& a);
// True when the VAT subjects archive has the declarant of the anagraphic record.
bool SoggettoIva(const char* anagrafico, const ArchiviIva& a);
// The accounting turnover by the company code (at 17 of the anagraphic record) into `accumulo`;
// `cntiva` a handle of "/usr/diz4/cntiva" (nothing when negative).
void FatturatoContabile(int cntiva, const char* anagrafico, char* accumulo);
// The revenues of the business quadri added into `accumulo`: 1 when any record was found.
int RicaviQuadri(const char* codiceFiscale, char* accumulo);

// The quadro record "A", tax code, section, number by its exact key into `buf` (sized to the
// archive's record); numero < 0: the first record of the section (from number 0). True when
// found; `buf` is then the record.
bool LeggiQuadro(int h, std::string& buf, const char* codiceFiscale, char sezione, int numero);
// The same in an archive opened for reading and closed again by name.
bool LeggiQuadro(const char* archivio, std::string& buf, const char* codiceFiscale, char sezione, int numero);

// The second-advance report into `percorso`: the number of returns listed, 0 when the file
// cannot be made; shown with mode 2064 when `mostra`.
int ScriviReportIIACC(const std::string& percorso, bool mostra);

}  // namespace adeg::report
